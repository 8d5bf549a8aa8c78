/*
 * Turns letter templates into merged files by choosing a path, settling what happens to a file
 * already there, and leaving the merge itself to VoegBriefSamen. A result code other than 0
 * becomes an exception through BriefFout. TijdelijkBrief and the flag tijdelijkVanOns belong
 * together: the name says where the temporary letter lies, the flag whether it may be deleted, so
 * they change in step. DrukBrief enters through the registered hook and leads to BriefNaarUitvoer,
 * while the editor's list goes through MaakBriefBestand.
 */
#include "print/Brieven.h"

#include <unistd.h>

#include <cstdio>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Briefveldcodes.h"
#include "print/Uitvoernamen.h"
#include "print/VitPdfWriter.h"
#include "print/WinRtf.h"
#include "returndata/AangifteTabellen.h"

namespace {

// Whether the file under TijdelijkBrief is one this process made (only that one is ever deleted).
bool tijdelijkVanOns = false;

AnsiString NieuweTijdelijkeNaam() {
    char hex[9];
    // Each number is padded to four hex digits, so two numbers below 0x10000 and the closing zero
    // fill the nine bytes exactly.
    std::snprintf(hex, sizeof hex, "%04x%04x", rt::files::randomNumber(0x10000), rt::files::randomNumber(0x10000));
    return MetBackslash(Dir_Teksten) + "~brief-" + std::to_string(::getpid()) + "-" + hex + ".rtf";
}

// Anything but an explicit yes counts as a refusal, closing the question included.
bool Overschrijven(const AnsiString& Pad) {
    return ToonMelding("Editor bestand " + Pad + " bestaat al.\r\nOverschrijven ?", mtConfirmation, mbYesNo) == mrYes;
}

}  // namespace

void ZetTijdelijkBriefBestand() {
    // Must come before the new name is set: the deletion finds the old letter through
    // TijdelijkBrief, and the flag has to be off for a name under which nothing was made yet.
    WisTijdelijkBriefBestand();
    TijdelijkBrief = NieuweTijdelijkeNaam();
}

void WisTijdelijkBriefBestand() {
    if (tijdelijkVanOns && !TijdelijkBrief.empty()) rt::files::deleteFile(TijdelijkBrief, true);
    tijdelijkVanOns = false;
    TijdelijkBrief.clear();
}

// Tries at most ten names. Only the collision code leads to another round; success and every other
// error return at once, and the tenth collision is returned to the caller as an ordinary failure
// code.
int VoegSamenInTijdelijkBrief(uint8_t Persoon, const AnsiString& Sjabloon) {
    if (TijdelijkBrief.empty()) ZetTijdelijkBriefBestand();
    for (int poging = 1;; ++poging) {
        // The letter of the previous part goes first: the file is always made new.
        if (tijdelijkVanOns) {
            rt::files::deleteFile(TijdelijkBrief, true);
            tijdelijkVanOns = false;
        }
        const int code = VoegBriefSamen(Persoon, Sjabloon, TijdelijkBrief, TBriefAanmaak::Nieuw);
        // Set only after success: when the name turned out to be taken, the file there belongs to
        // someone else and a later clean-up must leave it alone.
        if (code == 0) tijdelijkVanOns = true;
        // Someone else's file under this name: another name.
        if (code != 1000 + rt::winerr::kFileExists || poging == 10) return code;
        TijdelijkBrief = NieuweTijdelijkeNaam();
    }
}

void BriefFout(int Code, const AnsiString& Sjabloon, const AnsiString& Uitvoer) {
    AnsiString melding;
    // Codes from 1000 up are errors on the output with 1000 added, so 3 names the template and
    // 1003 the output's folder.
    switch (Code) {
    case 2:
    case 3: melding = Sjabloon + " niet gevonden"; break;
    case 5: melding = Sjabloon + " is een alleen-lezen bestand"; break;
    case 100: melding = "Fout bij lezen " + Sjabloon; break;
    case 101:
    case 1101: melding = "disk is vol"; break;
    case 1003: melding = "Opslaggebied " + MapVanPad(Uitvoer) + " niet gevonden"; break;
    case 1005: melding = Uitvoer + " is een alleen-lezen bestand"; break;
    default:
        melding = "Fout " + std::to_string(Code) + " bij aanmaken brief " + Uitvoer + " uit bestand " + Sjabloon;
        break;
    }
    throw rt::EInOutError(melding, Code);
}

bool MaakBriefBestand(uint8_t Persoon, const AnsiString& Sjabloon, bool NaarTijdelijk, AnsiString& Pad) {
    // Emptied first, so a refusal or an exception never leaves the caller with the path of an
    // earlier letter.
    Pad.clear();
    if (!rt::files::fileExists(Sjabloon)) BriefFout(2, Sjabloon, {});
    const AnsiString naam = BriefNaam(Persoon, Sjabloon);
    AnsiString pad;
    if (NaarTijdelijk) {
        TWinRtf& rtf = WinRtf();
        rtf.SetBestandsnaam(MetBackslash(Dir_Teksten) + "tijdelijke bestanden/");
        pad = MetBackslash(rtf.GetBestandsnaam()) + naam;
    } else {
        pad = MetBackslash(Dir_Teksten) + naam;
        // Only this branch asks; in the editor files' folder an existing letter is replaced
        // silently, because the merge below runs in its default overwriting mode.
        if (rt::files::fileExists(pad) && !Overschrijven(pad)) return false;
    }
    AnsiString melding;
    if (!OKdir(MapVanPad(pad), melding, false, true))
        throw rt::EInOutError("Fout bij het aanmaken brief " + naam + "\r\n" + melding, rt::lastError());
    if (const int code = VoegBriefSamen(Persoon, Sjabloon, pad); code != 0) BriefFout(code, Sjabloon, pad);
    Pad = pad;
    return true;
}

void LaadEditorBestanden(uint8_t Persoon, const rt::StringList& Sjablonen, int Soort) {
    for (int i = 0; i < Sjablonen.count(); ++i) {
        AnsiString pad;
        // A refusal skips just this template. An exception ends the whole loop, and the documents
        // added before it stay in the list.
        if (!MaakBriefBestand(Persoon, Sjablonen[i], Soort != 0, pad)) continue;
        TRTFDocInfo& document = WinRtf().NieuwDocument(ZonderExtensie(NaamVanPad(pad)));
        document.LaadUitBestand(pad);
        document.Soort = Soort;
    }
}

void BriefNaarUitvoer(uint8_t Persoon, const AnsiString& Sjabloon, const AnsiString& pad) {
    if (!rt::files::fileExists(Sjabloon)) BriefFout(2, Sjabloon, {});
    // Here pad is not used and no question is asked; the temporary letter stays in place for
    // whoever builds the document list.
    if (EditorModus) {
        if (const int code = VoegSamenInTijdelijkBrief(Persoon, Sjabloon); code != 0)
            BriefFout(code, Sjabloon, TijdelijkBrief);
        return;
    }
    if (rt::files::fileExists(pad) && !Overschrijven(pad)) return;
    if (AfdrukEngine().Uitvoersoort == usPdf) {
        // Starts from a fresh name, so a temporary letter left from an earlier run is removed
        // first.
        ZetTijdelijkBriefBestand();
        try {
            if (const int code = VoegSamenInTijdelijkBrief(Persoon, Sjabloon); code != 0)
                BriefFout(code, Sjabloon, TijdelijkBrief);
            // A failed conversion is reported by the conversion itself.
            RtfToPdf(TijdelijkBrief, pad);
        } catch (...) {
            // Covers a failed merge as well as an exception from the conversion: the temporary
            // letter goes, then the same error travels on.
            WisTijdelijkBriefBestand();
            throw;
        }
        WisTijdelijkBriefBestand();
        return;
    }
    if (const int code = VoegBriefSamen(Persoon, Sjabloon, pad); code != 0) BriefFout(code, Sjabloon, pad);
}

AnsiString OnderdeelBestand(uint8_t Persoon, uint8_t Soort) {
    if (Soort == 12)
        return MetBackslash(Dir_Teksten) + BriefNaam(Persoon, AanbiedingsbriefSjabloon(PersoonsItem(Persoon, 6542)));
    // The own text's template already carries the return's name: named after its template, the name would
    // stand in the file twice ("Jansen 2020 Jansen Eigen tekst").
    return UitvoerPad(Persoon, Soort);
}

// A part other than 12 or 13 prints nothing and raises nothing. For part 12 the template is looked
// up here and again in OnderdeelBestand, both from item 6542; if the two lookups differed, the
// letter would be filed under another template's name.
void DrukBrief(uint8_t Persoon, uint8_t Soort) {
    if (Soort == 12)
        BriefNaarUitvoer(Persoon, AanbiedingsbriefSjabloon(PersoonsItem(Persoon, 6542)), OnderdeelBestand(Persoon, 12));
    else if (Soort == 13) BriefNaarUitvoer(Persoon, EigenTekstBestandsnaam(), OnderdeelBestand(Persoon, 13));
}

void RegistreerBrieven() { RegistreerAfdrukOnderdeelHooks({DrukBrief}); }
