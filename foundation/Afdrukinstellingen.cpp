/*
 * Keeps the print settings record in step with an ini file. Reading fills the global record key by
 * key, with a newly made record as the source of defaults, and brings numbers into range and texts
 * to length. Writing stores the record as it stands, leaving out groups that are switched off.
 * Both build the path at the moment of use, so the folder and name have to be set first. The small
 * write helpers turn a refused write into an exception, which ends the writing and is shown to the
 * user there.
 */
#include "foundation/Afdrukinstellingen.h"

#include <algorithm>
#include <exception>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"

namespace {

// Reader and writer share this name; with another one the values in existing files would no longer
// be found and the defaults would apply.
constexpr const char* Sectie = "Printer";

// The static inside the function is made at the first call, so registering also works while other
// global objects are still being initialised.
TWinPrinterHooks& PrinterHooks() {
    static TWinPrinterHooks h;
    return h;
}

// A damaged file must not break the page: every number is held within what the dialog accepts.
Int32 LeesGetal(const rt::IniFile& Ini, const char* Sleutel, Int32 Standaard, Int32 Laagste, Int32 Hoogste) {
    // With bounds 0 and 15 a stored 40 becomes 15 and -3 becomes 0. The default passes through the
    // same clamp, so it must lie within the bounds itself.
    return std::clamp(Ini.readInteger(Sectie, Sleutel, Standaard), Laagste, Hoogste);
}
Int32 LeesGrootte(const rt::IniFile& Ini, const char* Sleutel, Int32 Standaard) {
    return LeesGetal(Ini, Sleutel, Standaard, 6, 14);
}
// Numbers above 1 count as on and negative ones as off: 5 gives 1, -2 gives 0.
Int32 LeesSchakelaar(const rt::IniFile& Ini, const char* Sleutel, Int32 Standaard) {
    return LeesGetal(Ini, Sleutel, Standaard, 0, 1);
}
// Cuts by bytes, which are whole characters in Windows-1252. Starting at position 0, substr
// accepts a text that is shorter than Lengte, even an empty one.
AnsiString LeesTekst(const rt::IniFile& Ini, const char* Sleutel, const AnsiString& Standaard, size_t Lengte) {
    return Ini.readString(Sectie, Sleutel, Standaard).substr(0, Lengte);
}

// Throws at the first key that cannot be written, so WinPrinterSchrijf does not go on to the keys
// after it.
void Schrijf(rt::IniFile& Ini, const char* Sleutel, Int32 Waarde) {
    if (!Ini.writeInteger(Sectie, Sleutel, Waarde)) throw EVitFouten("Kan " + PrsPad() + " niet schrijven");
}
// The type of the field chooses between the two overloads. The reader has no such choice: there a
// field that changes type needs another call.
void Schrijf(rt::IniFile& Ini, const char* Sleutel, const AnsiString& Waarde) {
    if (!Ini.writeString(Sectie, Sleutel, Waarde)) throw EVitFouten("Kan " + PrsPad() + " niet schrijven");
}

}  // namespace

// Replaces the whole set; registering an empty one ends the tracing.
void RegistreerWinPrinterHooks(TWinPrinterHooks H) { PrinterHooks() = std::move(H); }

// Only sets the two variables. Afdrukinstellingen keeps its old contents until WinPrinterLees is
// called.
void ZetPrinterOpslag(const AnsiString& Map, const AnsiString& Bestand) {
    PrsMap = Map;
    PrsBestand = Bestand;
}

AnsiString PrsPad() { return MetBackslash(PrsMap) + PrsBestand; }

// The record is not reset beforehand. After a failure halfway, the fields not yet read keep what
// they held before the call, not their defaults.
void WinPrinterLees() {
    // Calling an empty std::function throws, and this line stands outside the try block.
    if (PrinterHooks().LogOpstartStap) PrinterHooks().LogOpstartStap("WinPrinterLees");
    TAfdrukinstellingen& a = Afdrukinstellingen;
    // Defaults come from this new record, not from the current settings: a key missing from the
    // file puts its field back to the default.
    const TAfdrukinstellingen d;
    try {
        const AnsiString pad = PrsPad();
        if (!rt::files::fileExists(pad)) {
            // A missing file is no error and gives no message, but it does replace settings read
            // earlier from another file.
            a = d;
            return;
        }
        const rt::IniFile ini(pad);
        a.Wysiwyg = LeesSchakelaar(ini, "Wysiwyg", d.Wysiwyg);
        a.HetFont = LeesTekst(ini, "HetFont", d.HetFont, 40);
        a.EuroSymbool = LeesTekst(ini, "EuroSymbool", d.EuroSymbool, 1);
        a.GuldenSymbool = LeesTekst(ini, "GuldenSymbool", d.GuldenSymbool, 1);
        a.LinkerM = LeesGetal(ini, "LinkerM", d.LinkerM, 0, 15);
        a.BovenM = LeesGetal(ini, "BovenM", d.BovenM, 0, 10);
        a.OnderM = LeesGetal(ini, "OnderM", d.OnderM, 0, 10);
        // Starts at -1, a value the record knows beside 0; read as a switch it would be lost.
        a.LijnSoort = LeesGetal(ini, "LijnSoort", d.LijnSoort, -1, 2);
        a.LijnOnderGetal = LeesGetal(ini, "LijnOnderGetal", d.LijnOnderGetal, 0, 2);
        a.RasterZ = LeesGetal(ini, "RasterZ", d.RasterZ, 0, 3);
        a.StandaardGr = LeesGrootte(ini, "StandaardGr", d.StandaardGr);
        a.Kop1Gr = LeesGrootte(ini, "Kop1Gr", d.Kop1Gr);
        a.Kop2Gr = LeesGrootte(ini, "Kop2Gr", d.Kop2Gr);
        a.SubKopGr = LeesGrootte(ini, "SubKopGr", d.SubKopGr);
        a.PaginaKopGr = LeesGrootte(ini, "PaginaKopGr", d.PaginaKopGr);
        a.Kop1Vet = LeesSchakelaar(ini, "Kop1Vet", d.Kop1Vet);
        a.Kop2Vet = LeesSchakelaar(ini, "Kop2Vet", d.Kop2Vet);
        a.SubKopVet = LeesSchakelaar(ini, "SubKopVet", d.SubKopVet);
        a.PaginaKopVet = LeesSchakelaar(ini, "PaginaKopVet", d.PaginaKopVet);
        a.Kop1Cursief = LeesSchakelaar(ini, "Kop1Cursief", d.Kop1Cursief);
        a.Kop2Cursief = LeesSchakelaar(ini, "Kop2Cursief", d.Kop2Cursief);
        a.SubKopCursief = LeesSchakelaar(ini, "SubKopCursief", d.SubKopCursief);
        a.PaginaKopCursief = LeesSchakelaar(ini, "PaginaKopCursief", d.PaginaKopCursief);
        a.Kop1Onderstreept = LeesSchakelaar(ini, "Kop1Onderstreept", d.Kop1Onderstreept);
        a.Kop2Onderstreept = LeesSchakelaar(ini, "Kop2Onderstreept", d.Kop2Onderstreept);
        a.SubKopOnderstreept = LeesSchakelaar(ini, "SubKopOnderstreept", d.SubKopOnderstreept);
        a.PaginaKopOnderstreept = LeesSchakelaar(ini, "PaginaKopOnderstreept", d.PaginaKopOnderstreept);
        a.SubKopRechts = LeesSchakelaar(ini, "SubKopRechts", d.SubKopRechts);
        a.SubKopKapitaal = LeesSchakelaar(ini, "SubKopKapitaal", d.SubKopKapitaal);
        // Three values, so not a switch: LeesSchakelaar would turn the default 2 into 1.
        a.ValSymAfdruk = LeesGetal(ini, "ValSymAfdruk", d.ValSymAfdruk, 0, 2);
        a.NulAfdruk = LeesSchakelaar(ini, "NulAfdruk", d.NulAfdruk);
        a.Nihilprint = LeesSchakelaar(ini, "Nihilprint", d.Nihilprint);
        a.KantNaamErboven = LeesSchakelaar(ini, "KantNaamErboven", d.KantNaamErboven);
        // The stored default comes first: it is the default of the report title.
        a.defRKopIB = LeesTekst(ini, "defRKopIB", d.defRKopIB, 40);
        // With defRKopIB "Toelichting A" in the file and no RKopIB, the title becomes "Toelichting
        // A".
        a.RKopIB = LeesTekst(ini, "RKopIB", a.defRKopIB, 40);
        a.RKopVB = LeesTekst(ini, "RKopVB", d.RKopVB, 40);
    } catch (const std::exception& e) {
        ToonMelding(AnsiString("Fout bij inlezen afdrukinstellingen:\r\n") + e.what(), mtError, mbOK);
    }
}

// Ranges are not checked here: a LinkerM of 20 in the record is stored as 20 and comes back as 15
// at the next read.
void WinPrinterSchrijf() {
    const TAfdrukinstellingen& a = Afdrukinstellingen;
    const TAfdrukGroepen& g = AfdrukGroepen;
    try {
        AnsiString melding;
        // The folder must exist before the file can be made in it. Its message is thrown so that
        // it reaches the user through the same catch as a failed write.
        if (!EnsureDir(PrsMap, melding)) throw EVitFouten(melding);
        rt::IniFile ini(PrsPad());
        // The key names must match those in WinPrinterLees; a key renamed on one side only reads
        // as its default.
        Schrijf(ini, "Wysiwyg", a.Wysiwyg);
        if (g.Lettertype) Schrijf(ini, "HetFont", a.HetFont);
        if (g.LinkerM) Schrijf(ini, "LinkerM", a.LinkerM);
        if (g.BovenM) Schrijf(ini, "BovenM", a.BovenM);
        if (g.OnderM) Schrijf(ini, "OnderM", a.OnderM);
        if (g.Valuta) {
            Schrijf(ini, "ValSymAfdruk", a.ValSymAfdruk);
            Schrijf(ini, "EuroSymbool", a.EuroSymbool);
            Schrijf(ini, "GuldenSymbool", a.GuldenSymbool);
        }
        if (g.NulAfdruk) Schrijf(ini, "NulAfdruk", a.NulAfdruk);
        if (g.KantNaamErboven) Schrijf(ini, "KantNaamErboven", a.KantNaamErboven);
        if (g.Nihilprint) Schrijf(ini, "Nihilprint", a.Nihilprint);
        if (g.Lijnen) Schrijf(ini, "LijnSoort", a.LijnSoort);
        if (g.LijnOnderGetal) Schrijf(ini, "LijnOnderGetal", a.LijnOnderGetal);
        // The order of these keys is free, since the reader looks them up by name and takes
        // defRKopIB first itself.
        if (g.RapportKoppen) {
            Schrijf(ini, "RKopIB", a.RKopIB);
            Schrijf(ini, "RKopVB", a.RKopVB);
            Schrijf(ini, "defRKopIB", a.defRKopIB);
        }
        if (g.Raster) Schrijf(ini, "RasterZ", a.RasterZ);
        if (g.StandaardGr) Schrijf(ini, "StandaardGr", a.StandaardGr);
        if (g.Kop1) {
            Schrijf(ini, "Kop1Gr", a.Kop1Gr);
            Schrijf(ini, "Kop1Vet", a.Kop1Vet);
            Schrijf(ini, "Kop1Cursief", a.Kop1Cursief);
            Schrijf(ini, "Kop1Onderstreept", a.Kop1Onderstreept);
        }
        if (g.Kop2) {
            Schrijf(ini, "Kop2Gr", a.Kop2Gr);
            Schrijf(ini, "Kop2Vet", a.Kop2Vet);
            Schrijf(ini, "Kop2Cursief", a.Kop2Cursief);
            Schrijf(ini, "Kop2Onderstreept", a.Kop2Onderstreept);
        }
        if (g.SubKop) {
            Schrijf(ini, "SubKopGr", a.SubKopGr);
            Schrijf(ini, "SubKopVet", a.SubKopVet);
            Schrijf(ini, "SubKopCursief", a.SubKopCursief);
            Schrijf(ini, "SubKopOnderstreept", a.SubKopOnderstreept);
            Schrijf(ini, "SubKopRechts", a.SubKopRechts);
            Schrijf(ini, "SubKopKapitaal", a.SubKopKapitaal);
        }
        if (g.PaginaKop) {
            Schrijf(ini, "PaginaKopGr", a.PaginaKopGr);
            Schrijf(ini, "PaginaKopVet", a.PaginaKopVet);
            Schrijf(ini, "PaginaKopCursief", a.PaginaKopCursief);
            Schrijf(ini, "PaginaKopOnderstreept", a.PaginaKopOnderstreept);
        }
    } catch (const std::exception& e) {
        // The caller gets no result: the record in memory stays as it is and the program continues
        // with it.
        ErrorMessage(AnsiString("Fout bij opslag afdrukinstellingen:\r\n") + e.what(), mtError, mbOK, 0, false);
    }
}
