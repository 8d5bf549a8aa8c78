/*
 * Prints the send report into a stream and, where wanted, into a file. MaakVerzendverslagBestand
 * takes the name from VerzendverslagBasis, adds the extension and hands over to the PDF or the RTF
 * maker. Both read the print settings, set the engine's output kind and run DrukVerzendverslag;
 * the RTF lines are gathered in memory first, while the PDF is made as a file and read back.
 * Changes made for one report, to the settings or on disk, are undone by small guard objects, also
 * when an error is raised.
 */
#include "print/Verzendverslagbestanden.h"

#include <cstdio>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/StringList.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Uitvoernamen.h"
#include "print/VitPdfWriter.h"
#include "print/WinPrinterCalc.h"
#include "print/WinRtf.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

TVerzendverslagHooks& VerslagHooks() {
    // Built at the first call, so a registration from another file's static initialiser already
    // finds it.
    static TVerzendverslagHooks h;
    return h;
}

[[noreturn]] void OpslaggebiedFout(const AnsiString& Melding) {
    throw EVitFouten("Probleem opslaggebied verzendverslagen:\r\n" + Melding);
}

// A folder of its own in the temporary folder, made new (a folder that is already there is never used),
// so that nobody else can have put a file under the PDF's name.
AnsiString EigenTijdelijkeMap() {
    const AnsiString temp = MetBackslash(GetTempDir());
    for (int poging = 0; poging < 10; ++poging) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", rt::files::randomNumber(0xFFFFFFFFu));
        const AnsiString map = temp + "~verslag-" + hex;
        // A refusal for whatever reason costs one of the ten tries. The path returned ends in a
        // backslash, so a file name can be put straight behind it.
        if (rt::files::createDirectory(map)) return MetBackslash(map);
    }
    throw EVitFouten("Fout in MaakAkkoordKlantBestandPdf\r\nGeen tijdelijke map in " + temp);
}

}  // namespace

void RegistreerVerzendverslagHooks(TVerzendverslagHooks H) { VerslagHooks() = std::move(H); }

AnsiString HoeAkkoordKlant() {
    if (VerslagHooks().HoeAkkoordKlant) return VerslagHooks().HoeAkkoordKlant();
    return AlgemeneCode(11028);
}

AnsiString VerzendverslagBasis(uint8_t Persoon) {
    // Trimming comes last, so blanks the filter leaves at the ends go too, and a reference of
    // nothing but blanks counts as empty.
    const AnsiString kenmerk = TrimSpaties(AlleenNaamTekens(PersoonsTekst(Persoon, 10031)));
    if (kenmerk.empty())
        throw EVitFouten("Verzendverslag niet gemaakt: de aangifte heeft geen kenmerk voor de bestandsnaam");
    return MetBackslash(GetVerzendVerslagDir()) + kenmerk;
}

void MaakVerzendverslagRtf(uint8_t Persoon, rt::MemoryStream& Stroom, const AnsiString& Bestand, bool Tijdelijk) {
    WinPrinterLees();
    TWinRtf& rtf = WinRtf();
    // The shading is left out for this report only: the user's value comes back afterwards, also after an
    // error, so later printouts keep it.
    struct Herstel {
        TWinRtf& Rtf;
        bool NaarBestand;
        Int32 RasterZ;
        ~Herstel() {
            Rtf.SetNaarBestand(NaarBestand);
            // The shading goes back into the global record first, because that record is what the
            // writer is handed next.
            Afdrukinstellingen.RasterZ = RasterZ;
            Rtf.ZetInstellingen(Afdrukinstellingen);
        }
    } herstel{rtf, rtf.NaarBestand(), Afdrukinstellingen.RasterZ};
    // The global record is changed and not just the writer's, since WinPrinterCalc derives the
    // engine's shading from it: RasterZ 0 becomes Arcering 255.
    if (const AnsiString akkoord = HoeAkkoordKlant(); akkoord == "d" || akkoord == "h") Afdrukinstellingen.RasterZ = 0;
    AfdrukEngine().Uitvoersoort = usRtf;
    rtf.WisDocumenten();
    // With file output on, KopieerRegels returns without filling the list and the stream would
    // stay empty.
    rtf.SetNaarBestand(false);
    rtf.ZetInstellingen(Afdrukinstellingen);
    DrukVerzendverslag(Persoon);
    rt::StringList regels;
    rtf.KopieerRegels(regels);
    const AnsiString tekst = regels.text();
    Stroom.clear();
    Stroom.write(tekst.data(), static_cast<int64_t>(tekst.size()));
    Stroom.setPosition(0);
    // The stream is complete here; a temporary report needs no storage area and leaves Bestand
    // untouched.
    if (Tijdelijk) return;
    AnsiString melding;
    if (!EnsureDir(GetVerzendVerslagDir(), melding)) OpslaggebiedFout(melding);
    if (rt::files::fileExists(Bestand)) rt::files::deleteFile(Bestand, true);
    regels.saveToFile(Bestand);
}

void MaakAkkoordKlantBestandPdf(uint8_t Persoon, rt::MemoryStream& Stroom, AnsiString& Bestand, bool Tijdelijk) {
    WinPrinterLees();
    WinPrinterCalc();
    TAfdrukEngine& e = AfdrukEngine();
    e.Uitvoersoort = usPdf;
    // Stays empty when the storage area can be used, and then the guard deletes nothing. It is
    // declared before the guard, which refers to it while cleaning up.
    AnsiString eigenMap;
    struct Opruimen {
        AnsiString& Map;
        ~Opruimen() {
            if (!Map.empty()) rt::files::deleteTree(Map);
        }
    } opruimen{eigenMap};
    AnsiString melding;
    if (!EnsureDir(GetVerzendVerslagDir(), melding)) {
        if (!Tijdelijk) OpslaggebiedFout(melding);
        eigenMap = EigenTijdelijkeMap();
        Bestand = eigenMap + "~0001.pdf";
    }
    if (rt::files::fileExists(Bestand)) rt::files::deleteFile(Bestand, true);
    // Must be set before the printing starts, after Bestand may have been moved to the temporary
    // folder.
    e.Uitvoerbestand = Bestand;
    DrukVerzendverslag(Persoon);
    if (!WaitForFile(Bestand, melding, 100)) throw EVitFouten("Fout in MaakAkkoordKlantBestandPdf\r\n" + melding);
    Stroom.loadFromFile(Bestand);
    if (Tijdelijk) rt::files::deleteFile(Bestand, true);
}

void MaakVerzendverslagBestand(uint8_t Persoon, rt::MemoryStream& Stroom, AnsiString& Bestand, bool Tijdelijk) {
    Bestand = VerzendverslagBasis(Persoon);
    // KanPdfPrinten reports a missing PDF writer and answers false instead of raising, so the
    // report is then made as RTF.
    if (KanPdfPrinten() && VVbestandsformaat() == "p") {
        Bestand += ".pdf";
        MaakAkkoordKlantBestandPdf(Persoon, Stroom, Bestand, Tijdelijk);
    } else {
        Bestand += ".RTF";
        MaakVerzendverslagRtf(Persoon, Stroom, Bestand, Tijdelijk);
    }
}
