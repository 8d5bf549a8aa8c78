/*
 * Turns one send request into the files the sending program works from. ZetInQTR validates the
 * request and then writes in a fixed order: the send file, the optional report, and last the
 * status record, so that a record is stored only after its send file. BerichtID ties them
 * together, as both files are saved under it and the record carries it. CheckQTR runs before
 * anything is saved and refreshes the shared folder settings that the later steps read. Exceptions
 * derived from std::exception end as false with a text in Melding, in CheckQTR as well as in
 * ZetInQTR.
 */
#include "sending/QtrOverdracht.h"

#include <exception>
#include <string>

#include "foundation/Bestanden.h"
#include "foundation/LogFile.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Starten.h"
#include "foundation/VitSHFolder.h"
#include "platform/rt/Exceptions.h"
#include "sending/Aangiftesoorten.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"

namespace {

// Builds the number from the form that ZetInQTR has settled in step 5. With FiNummer "123456789"
// and Volgnummer 3, form 2 gives "123456789L03", forms 3 and 5 give "123456789B03", and form 4
// gives "123456789V" without the Volgnummer. A form without a case gives an empty text.
AnsiString overdrachtBelastingNummer(const TVerzendOpdracht& O) {
    switch (O.NummerVorm) {
        case 0:
        case 1:
        case 10:
        case 11:
            return O.FiNummer;
        case 2:
            return O.FiNummer + "L" + VulLinksAan(std::to_string(O.Volgnummer), '0', 2);
        case 3:
        case 5:
            return O.FiNummer + "B" + VulLinksAan(std::to_string(O.Volgnummer), '0', 2);
        case 4:
            return O.FiNummer + "V";
        default:
            return {};
    }
}

}  // namespace

// Compares against plain ASCII ranges, so the locale has no influence. Dots, slashes, backslashes
// and colons fail, which keeps folder parts and endings out of the identifier.
bool IsGeldigBerichtID(std::string_view Tekst) {
    for (const char C : Tekst) {
        const bool Goed = C == '-' || C == '_' || (C >= '0' && C <= '9') || (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
        if (!Goed) return false;
    }
    return true;
}

// A failed settings read is not final: as long as a send folder is known, the result depends on
// whether that folder can be opened or made. Melding is not cleared again on that second route, so
// read it only when the result is false.
bool CheckQTR(AnsiString& Melding) {
    Melding.clear();
    try {
        if (HaalQTRdirsUitINI(Melding)) return true;
        if (rt::trim(GeefVerzendMap()).empty()) {
            if (Melding.empty()) Melding = "Opslaggebied te verzenden bestanden niet opgegeven";
            return false;
        }
        // Made and tested in the folder held open: never through a link a colleague put in the data area.
        rt::files::Folder Verzendmap;
        return OpenOpslagMap(GeefVerzendMap(), Verzendmap, Melding, true) && EnsureDir(Verzendmap, Melding);
    } catch (const std::exception& e) {
        Melding = AnsiString("Fout in CheckQTR:\r\n") + e.what();
        return false;
    }
}

// Opdracht is taken by value, so the corrections to its status and number form below stay local
// and the caller's request is unchanged.
bool ZetInQTR(TVerzendOpdracht Opdracht, const rt::StringList& Verzendbestand, const rt::MemoryStream* Verzendverslag,
              AnsiString& Melding) {
    try {
        // 1
        Melding.clear();
        // This throw is caught at the end of this same function: the caller gets false, and
        // Melding holds the text behind "Fout bij plaatsen in QTR:".
        if (rt::trim(Verzendbestand.text()).empty()) throw rt::Exception("Verzendbestand niet gevuld");
        // 2
        if (!CheckQTR(Melding)) {
            if (Melding.empty()) Melding = "Check QTR faalt";
            return false;
        }
        // 3: the callers discard a note on success, so it is logged.
        if (Opdracht.VerzendStatus != VerzendStatusWachtOpAkkoord && Opdracht.VerzendStatus != VerzendStatusVerzenden) {
            ToonFout("foutieve verzendStatus " + std::to_string(Opdracht.VerzendStatus), true);
            Opdracht.VerzendStatus = VerzendStatusVerzenden;
        }
        // 4: the identifier becomes a file name; one with a folder in it would land outside the send folder.
        if (!IsGeldigBerichtID(Opdracht.BerichtID)) {
            Melding = "Bericht identificatie niet Ok (" + Opdracht.BerichtID + ")";
            return false;
        }
        // 5
        if (Opdracht.NummerVorm == 0) {
            // Only a request with form 0 gets one derived from its kind, and the first match wins;
            // a kind that matches none keeps 0, which yields the bare FiNummer. This has to come
            // before the record is filled, because both NummerVorm and BelastingNummer are taken
            // from the result.
            if (IsLoonSoort(Opdracht.ProgramID)) Opdracht.NummerVorm = 2;
            else if (IsOBSUPSoort(Opdracht.ProgramID)) Opdracht.NummerVorm = 9;
            else if (IsICPSoort(Opdracht.ProgramID)) Opdracht.NummerVorm = 5;
            else if (IsOBSoort(Opdracht.ProgramID)) Opdracht.NummerVorm = 3;
        }
        // 6, 7
        using S = TStatusIndeling;
        TStatusRec Rec;
        Rec.ZetTekst(S::BerichtID, Opdracht.BerichtID);
        Rec.ZetTekst(S::Naam, Opdracht.Naam);
        Rec.ZetTekst(S::Achternaam, Opdracht.Achternaam);
        Rec.ZetTekst(S::FiNummer, Opdracht.FiNummer);
        Rec.ZetGetal(S::NummerVorm, Opdracht.NummerVorm);
        Rec.ZetGetal(S::Jaar, Opdracht.Jaar);
        Rec.ZetGetal(S::Periode, Opdracht.Periode);
        Rec.ZetGetal(S::Volgnummer, Opdracht.Volgnummer);
        Rec.ZetGetal(S::KlantAkkoordVia, Opdracht.KlantAkkoordVia);
        Rec.ZetGetal(S::ProgramID, Opdracht.ProgramID);
        Rec.ZetGetal(S::Runnummer, Opdracht.Runnummer);
        // At most the first character is stored; an empty text stays empty.
        Rec.ZetTekst(S::VerzendMedium, Opdracht.VerzendMedium.substr(0, 1));
        Rec.ZetTekst(S::GebruikPin, Opdracht.GebruikPin.substr(0, 1));
        Rec.ZetTekst(S::ExtraKenmerk, Opdracht.ExtraKenmerk);
        Rec.ZetTekst(S::Bestandsnaam, Opdracht.Bestandsnaam);
        Rec.ZetTekst(S::StatusDatum, Vandaag());
        Rec.ZetTekst(S::AanmaakDatum, Vandaag());
        Rec.ZetTekst(S::StatusTijd, TijdNu());
        Rec.ZetTekst(S::AanmaakTijd, TijdNu());
        // The record starts at status 1 whatever VerzendStatus holds; that field only picks the
        // route in step 10.
        Rec.ZetStatus(1);
        Rec.ZetTekst(S::BelastingNummer, overdrachtBelastingNummer(Opdracht));
        // 8: into the folder opened once, never through a link that a colleague put in the data area.
        rt::files::Folder Verzendmap;
        AnsiString MapFout;
        if (!OpenOpslagMap(GeefVerzendMap(), Verzendmap, MapFout, true))
            ToonFout("Fout bij opslaan document:\r\n" + MapFout + "\r\n" + GeefVerzendMap() + Opdracht.BerichtID);
        // A folder that did not open and a save that failed end alike, with false and no record
        // made; the detail about the folder goes to ToonFout and not into Melding.
        if (!Verzendmap.isOpen() || !SaveLijstnaarBestand(Verzendbestand, Verzendmap, Opdracht.BerichtID)) {
            Melding = "Kon verzendbestand " + Opdracht.BerichtID + " niet opslaan in: " + GeefVerzendMap();
            return false;
        }
        // 9: a report that cannot be saved does not stop the hand-over.
        if (Verzendverslag && Verzendverslag->size() > 0) {
            rt::files::Folder Verslagmap;
            if (OpenOpslagMap(GeefVerzendverslagMap(), Verslagmap, MapFout, true))
                SaveDocumentnaarBestand(Verzendverslag, Verslagmap, Opdracht.BerichtID);
            else
                ToonFout("Fout bij opslaan document:\r\n" + MapFout + "\r\n" + GeefVerzendverslagMap() + Opdracht.BerichtID);
        }
        // 10
        if (Opdracht.VerzendStatus == VerzendStatusWachtOpAkkoord && QTRDatabaseModus) {
            // Both conditions are needed for this route. A request awaiting approval without the
            // database mode goes into the waiting list below, like one that is to be sent.
            SchrijfStatusbestand(Rec, Opdracht.BerichtIDPartner);
            return true;
        }
        if (StatusRecInStatusLijstZetten(Rec)) return true;
        // Without its record the send file would never be sent, nor cleared by a later run: it goes again.
        if (auto B = VindVerzendbestand(Opdracht.BerichtID)) B->Map.deleteFile(B->Naam, true);
        if (auto B = VindVerzendverslag(Opdracht.BerichtID)) B->Map.deleteFile(B->Naam, true);
        Melding = "Kon Statusrec niet in Statuslijst zetten";
        return false;
    } catch (const std::exception& e) {
        Melding = AnsiString("Fout bij plaatsen in QTR:\r\n") + e.what();
        return false;
    }
}
