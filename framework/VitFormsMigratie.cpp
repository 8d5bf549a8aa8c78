// The main form's side of the migration link: the slave made at start-up from the command line, and the
// migration run that writes every listed return as XML, adds the meta file, packs them into one
// password-protected zip and writes the run log beside it.
#include <algorithm>

#include "foundation/Bestanden.h"
#include "foundation/Compressie.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/rt/Files.h"
#include "platform/rt/Process.h"
#include "platform/rt/WinError.h"

namespace {

// An old file in the way of a new one is removed, also when it is read-only; anything else of that name
// (a folder) stays and is reported.
bool VerwijderOudBestand(const AnsiString& Naam, AnsiString& Reden) {
    Reden.clear();
    if (!rt::files::fileExists(Naam) && !rt::files::directoryExists(Naam)) return true;
    if (rt::files::deleteFile(Naam, true)) return true;
    Reden = rt::winErrorText(rt::lastError());
    return false;
}

}  // namespace

bool TVitHoofdForm::IsMigrationSlave() const { return MigrationSlave && MigrationSlave->Active; }

void TVitHoofdForm::CreateMigrationSlave() {
    LogOpstartStap("TVitHoofdForm.CreateMigrationSlave");
    AnsiString Parameters;
    for (const AnsiString& P : rt::process::programParameters()) Parameters += P + "\r\n";
    const AnsiString Opdrachtregel = rt::trim(Parameters);
    const std::size_t N = std::char_traits<char>::length(MigratieSignatuur);
    const bool MetSignatuur = Opdrachtregel.size() >= N && rt::sameText(Opdrachtregel.substr(0, N), MigratieSignatuur);
    MigrationSlave = std::make_unique<TMigrationSlave>(
        this, Opdrachtregel,
        [this](const AnsiString& ZipNaam, const AnsiString& Lijst, AnsiString& Resultaat, std::uint16_t& Voortgang,
               std::uint8_t& Annuleren) { return MaakMigratieBestand(ZipNaam, Lijst, Resultaat, Voortgang, Annuleren); });
    if (IsMigrationSlave()) {
        NieuwsUit();
        ParameterOpenen = false;
    } else if (MetSignatuur) {
        ToonFout("MigrationSlave is NIET geactiveerd:\r\n" + MigrationSlave->ErrorText + "\r\n" + Parameters);
    }
}

bool TVitHoofdForm::MaakMigratieBestand(const AnsiString& ZipNaam, const AnsiString& Lijst, AnsiString& Resultaat,
                                        std::uint16_t& Voortgang, std::uint8_t& Annuleren) {
    try {
        TZipInfo Info;
        Info.Wachtwoord = MigratieWachtwoord;
        Info.Product = Inibestand().ProductTitel;
        Info.Versie = Inibestand().pc_Versienummer;
        Info.Lijst = Lijst;
        Info.ZipNaam = ZipNaam;
        Info.Annuleren = &Annuleren;
        Info.Voortgang = &Voortgang;
        const bool Gelukt = MaakMigratieZip(Info);
        const AnsiString LogNaam = MigratieLogBestandsnaam(Info);
        AnsiString Melding;
        if (!WaitForFile(LogNaam, Melding, 10)) {
            Resultaat = "Onbekende fout bij aanmaken migratiebestand\r\n" + Melding;
            return false;
        }
        if (!Gelukt) {
            const auto Inhoud = rt::files::readFile(LogNaam);
            Resultaat = Inhoud ? *Inhoud : AnsiString();
        }
        return Gelukt;
    } catch (...) {
        Resultaat = "TVitHoofdForm.MaakMigratieBestand: \r\n" + FoutTekst(std::current_exception());
        return false;
    }
}

bool TVitHoofdForm::MaakMigratieZip(TZipInfo& Info) {
    std::uint8_t GeenAnnulering = 0;
    std::uint16_t GeenVoortgang = 0;
    std::uint8_t& Annuleren = Info.Annuleren ? *Info.Annuleren : GeenAnnulering;
    std::uint16_t& Voortgang = Info.Voortgang ? *Info.Voortgang : GeenVoortgang;
    rt::StringList Log;
    const AnsiString LogNaam = MigratieLogBestandsnaam(Info);
    bool Resultaat = false;
    try {
        // 1
        const AnsiString ZipMap = MetBackslash(MapVanPad(Info.ZipNaam));
        AnsiString Reden;
        if (!OKdir(ZipMap, Reden, true, false)) throw EVitFouten("Opslaggebied ZIPdir:\r\n" + Reden);
        // 2
        if (!VerwijderOudBestand(LogNaam, Reden)) throw EVitFouten("Kon Logfile niet verwijderen:\n\r" + Reden);
        // 3
        rt::StringList Regels;
        Regels.setText(Info.Lijst);
        std::vector<AnsiString> Bestanden;
        bool Geannuleerd = false;
        for (rt::Int32 I = 0; I < Regels.count(); ++I) {
            // The progress is a 16-bit index: a longer list is refused before the run.
            Voortgang = static_cast<std::uint16_t>(std::min<rt::Int32>(I, 65535));
            vq::processMessages();
            if (Annuleren) {
                Log.add("X Proces is geannuleerd.");
                VerwijderBestand(Info.ZipNaam);
                vq::processMessages();
                Geannuleerd = true;
                break;
            }
            const AnsiString Aangifte = rt::trim(Regels[I]);
            if (Aangifte.empty()) continue;
            // Only the return's own extension goes: a name with a point listed without it keeps its whole name.
            const AnsiString Basisnaam = rt::trim(PadNaarBestandsnaam(ZonderAangifteExtensie(Aangifte)));
            const AnsiString Doel = ZipMap + Basisnaam + ".SaaS.xml";
            if (!VerwijderOudBestand(Doel, Reden)) {
                Log.add("X Kan bestand " + Doel + " niet overschrijven.");
                continue;
            }
            // A return listed twice (with and without its extension) is one file in the zip: a second entry
            // of one name would make the packing fail.
            const auto Gelijst = std::find(Bestanden.begin(), Bestanden.end(), Doel);
            AnsiString Fout;
            if (SchrijfMigratieXML(Aangifte, ZipMap, Fout, Basisnaam)) {
                if (Gelijst == Bestanden.end()) Bestanden.push_back(Doel);
            } else {
                if (Gelijst != Bestanden.end()) Bestanden.erase(Gelijst);  // its earlier file was removed above
                Log.add("X " + Basisnaam + ": " + Fout);
            }
        }
        // 4
        AnsiString Fout;
        const AnsiString Meta = ZipMap + "meta.txt";
        if (Geannuleerd) {
            // no meta file, no zip
        } else if (Bestanden.empty()) {
            Log.add("X Geen migratiebestanden aangemaakt");
        } else if (!MaakMetaBestand(Meta, MigratieSoortZel, Info.Product, Fout, Info.Versie)) {
            Log.add("X " + Fout);
        } else {
            Bestanden.push_back(Meta);
            if (!ZipMigratieBestanden(Bestanden, Info.Wachtwoord, ZipMap, NaamVanPad(Info.ZipNaam), Fout)) {
                Log.add("X Fout bij comprimeren: " + Fout);
            } else {
                Log.add("O zipbestand " + Info.ZipNaam + " is aangemaakt.");
                vq::processMessages();
                Resultaat = true;
            }
        }
    } catch (...) {
        // 5: the log is saved also now; a failing save does not hide the error that ended the run.
        try {
            Log.saveToFile(LogNaam);
        } catch (...) {
        }
        throw;
    }
    // 5
    Log.saveToFile(LogNaam);
    return Resultaat;
}

bool TVitHoofdForm::ZipMigratieBestanden(const std::vector<AnsiString>& Bestanden, const AnsiString& Wachtwoord,
                                         const AnsiString& Map, const AnsiString& ZipNaam, AnsiString& Melding) {
    try {
        TCompressie Compressie;
        // A zip that was not written is a failure with the packer's own reason, never a success.
        const bool Gelukt = Compressie.AppendFiles(ZipNaam, Map, Melding, Wachtwoord, Bestanden);
        for (const AnsiString& Bestand : Bestanden) VerwijderBestand(Bestand);
        return Gelukt;
    } catch (...) {
        Melding = "Zip: " + FoutTekst(std::current_exception());
        return false;
    }
}
