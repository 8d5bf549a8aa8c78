/*
 * Works on the two lists shared with the sending program: it shows the waiting list as text and
 * carries the status list over into the register behind TUitstelbestand. For the second task
 * WerkUitstelbestandBij first locates the register, then VerwerkVerzonden reads the list,
 * VerwerkStatuslijst walks it and VerwerkStatusRecord decides per record. Records that are
 * finished leave the list and the others stay for a later run. Dir_Uitstel is shared state:
 * ZoekUitstelbestand may replace it, and the record step tests it again.
 */
#include "sending/QtrVerwerking.h"

#include <exception>
#include <string>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Hooks.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/VoortgangVensters.h"
#include "platform/rt/Files.h"
#include "sending/Aangiftesoorten.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sending/UitstelClient.h"
#include "sending/Uitstelbestand.h"

namespace {

// A static inside the function is constructed on first use, so a window can be registered at any
// moment, even during the start-up of other static objects.
KlaarstaandeAangiftenVenster& verwerkingVenster() {
    static KlaarstaandeAangiftenVenster Venster;
    return Venster;
}

// The register's state for a processed status; 0 when the record is not handled.
Int32 verwerkingRegisterStaat(uint8_t Status) {
    // The values left over, such as 0, 12 and 15, give 0, on which VerwerkStatusRecord leaves the
    // record in the list.
    if (Status >= 1 && Status <= 7) return 2;
    if (Status == 8 || Status == 14) return 1;
    if (Status == 9 || Status == 10 || Status == 11 || Status == 13) return 3;
    return 0;
}

// The year the returns of this tax year are filed in.
constexpr Int32 VerwerkingIndieningsJaar = 2021;

}  // namespace

void ZetKlaarstaandeAangiftenVenster(KlaarstaandeAangiftenVenster Venster) { verwerkingVenster() = std::move(Venster); }

// An empty list still gives the heading and the dashes. The 65 dashes are the five column widths,
// 11 + 25 + 10 + 4 + 11 = 61, plus the four spaces between them; change them together. The error
// text or " Ok" follows after the last column.
rt::StringList KlaarstaandeAangiftenRegels(const TStatuslijst& Lijst) {
    rt::StringList Regels;
    Regels.add(VasteVeldlengteMinEen("Soort", 11) + " " + VasteVeldlengteMinEen("Naam", 25) + " " +
               VasteVeldlengteMinEen("Fisc.Nr", 10) + " " + VasteVeldlengteMinEen("Run", 4) + " " +
               VasteVeldlengteMinEen("Datum", 11));
    Regels.add(AnsiString(65, '-'));
    for (Int32 i = 0; i < Lijst.Aantal(); ++i) {
        const TStatusRec& R = Lijst.GeefRecord(i);
        AnsiString Regel = VasteVeldlengteMinEen(AangifteSoortNaam(R.ProgramID()), 11) + " " +
                           VasteVeldlengteMinEen(R.Tekst(TStatusIndeling::Naam), 25) + " " +
                           VasteVeldlengteMinEen(R.Tekst(TStatusIndeling::FiNummer), 10) + " " +
                           VasteVeldlengteMinEen(std::to_string(R.Getal(TStatusIndeling::Runnummer)), 4) + " " +
                           VasteVeldlengteMinEen(DatumMetScheiding(R.Tekst(TStatusIndeling::StatusDatum), '-'), 11);
        Regel += R.Getal(TStatusIndeling::Foutcode) != 0 ? R.Tekst(TStatusIndeling::Foutmelding) : AnsiString(" Ok");
        Regels.add(Regel);
    }
    return Regels;
}

rt::StringList LeesKlaarstaandeAangiften() {
    TStatuslijst Lijst;
    try {
        // Naming a list checks (and makes) its folder: a missing list shows empty without that. A list that
        // cannot be read shows empty as well.
        if (rt::files::fileExists(GeefWachtlijstNaam())) {
            Lijst.SetFileNaam(GeefWachtlijstNaam());
            if (!Lijst.ReadLijst(2, false)) Lijst.Leegmaken();
        }
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in ToonKlaarstaandeAangiften: ") + e.what(), true);
        Lijst.Leegmaken();
    }
    return KlaarstaandeAangiftenRegels(Lijst);
}

// Does nothing as long as no window has been registered.
void ToonKlaarstaandeAangiften(const rt::StringList& Regels) {
    if (verwerkingVenster()) verwerkingVenster()(Regels, "Voor verzending gereedstaande aangiften");
}

void ToonKlaarstaandeAangiften() { ToonKlaarstaandeAangiften(LeesKlaarstaandeAangiften()); }

// A folder that already holds the register is accepted without opening the settings. Otherwise the
// main window must exist, and Dir_Uitstel is replaced by the value from section
// "PumWin2021Classic", cut to 255 characters, even if the register turns out not to be there
// either. When the settings cannot be had, the old value is simply tested again.
bool ZoekUitstelbestand() {
    if (!Dir_Uitstel.empty() && rt::files::fileExists(UitstelBestandsnaamIn(Dir_Uitstel))) return true;
    if (!HeeftHoofdvenster()) return false;
    KorvalinIniRef Ini = GeefKorvalinINI();
    if (Ini) Dir_Uitstel = Ini->ReadDirectory("PumWin" + std::to_string(VerwerkingIndieningsJaar) + "Classic", "Dir_Uitstel")
                               .substr(0, 255);
    VrijgevenKorvalinINI(Ini);
    return !Dir_Uitstel.empty() && rt::files::fileExists(UitstelBestandsnaamIn(Dir_Uitstel));
}

// The two results are independent: the return value says that the register was updated, Klaar that
// the record may leave the list. An unknown BSN gives false with Klaar true, so it is not retried;
// another tax year, an unhandled status or a missing register gives false with Klaar false, and
// the record is kept.
bool VerwerkStatusRecord(TUitstelbestand& Register, const TStatusRec& Rec, bool& Klaar) {
    Klaar = false;
    const Int32 Id = Rec.ProgramID();
    // 1, 2
    if (!HeeftBerichtIDNaam(Id) || IndieningsJaar(Id) != VerwerkingIndieningsJaar) return false;
    // 3
    const Int32 Staat = verwerkingRegisterStaat(Rec.Status());
    if (Staat == 0) return false;
    // 4
    if (Dir_Uitstel.empty() || !rt::files::fileExists(Register.UitstelBestandsnaam())) return false;
    // 5
    const AnsiString Bsn = Rec.Tekst(TStatusIndeling::FiNummer);
    const AnsiString Datum = Rec.Tekst(TStatusIndeling::VerwerkDatum);
    Int32 Antwoord;
    if (IsIBOfVpbSoort(Id)) Antwoord = Register.MeldAangifteVerzonden(Bsn, Datum);
    else if (IsVANieuwSoort(Id)) Antwoord = Register.MeldVerzendingInUitstelbestand(Bsn, Datum, 1, Staat);
    else if (IsVASoort(Id)) Antwoord = Register.MeldVerzendingInUitstelbestand(Bsn, Datum, 2, Staat);
    else if (IsSchattingSoort(Id)) Antwoord = Register.MeldVerzendingInUitstelbestand(Bsn, Datum, 3, Staat);
    else {
        // A kind without a register entry is dropped.
        Klaar = true;
        return false;
    }
    // 6
    if (Antwoord == UitstelStatus::Klaar) {
        Klaar = true;
        return true;
    }
    // Any other answer leaves Klaar false, so the record is offered again in a later run.
    if (Antwoord == UitstelStatus::BsnNietGevonden) Klaar = true;
    return false;
}

// True when at least one record updated the register; records dropped without an update do not
// count.
bool VerwerkStatuslijst(TUitstelbestand& Register, TStatuslijst& Lijst) {
    if (Lijst.Aantal() == 0) return false;
    bool Resultaat = false;
    InitVoortgang("Bijwerken " + NaamVanPad(Lijst.FileNaam), Lijst.Aantal(), false);
    try {
        // Runs from the end because Verwijder shifts the records behind it: removing index 1 of
        // three moves index 2 to 1, which was already handled, and index 0 is still in place.
        for (Int32 i = Lijst.Aantal() - 1; i >= 0; --i) {
            bool Klaar = false;
            if (VerwerkStatusRecord(Register, Lijst.GeefRecord(i), Klaar)) Resultaat = true;
            if (Klaar) Lijst.Verwijder(i);
            ZetVoortgang(0);
        }
    } catch (...) {
        // The progress display has to be closed here too, before the exception goes on to
        // VerwerkVerzonden, which still saves the list.
        SluitVoortgang();
        throw;
    }
    SluitVoortgang();
    return Resultaat;
}

// False covers a missing or unreadable list and an error, but also a run in which nothing in the
// register changed.
bool VerwerkVerzonden(TUitstelbestand& Register) {
    try {
        if (!rt::files::fileExists(GeefStatuslijstNaam())) return false;
        TStatuslijst Lijst;
        Lijst.SetFileNaam(GeefStatuslijstNaam());
        if (!Lijst.ReadLijst(1, true)) return false;
        bool Resultaat = false;
        try {
            Resultaat = VerwerkStatuslijst(Register, Lijst);
        } catch (...) {
            // Saves the removals made before the error, so that records already entered in the
            // register are not processed a second time; the outer handler then reports the error.
            Lijst.WriteLijst();
            throw;
        }
        // Written whatever Resultaat is, since records can be dropped without a change to the
        // register.
        Lijst.WriteLijstOfVerwijder();
        return Resultaat;
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout bij verwerken statuslijst:\n\r") + e.what());
        return false;
    }
}

// The search has to come first: without a valid Dir_Uitstel every record would be kept and the run
// would achieve nothing.
bool WerkUitstelbestandBij(TUitstelbestand& Register) {
    if (!ZoekUitstelbestand()) return false;
    return VerwerkVerzonden(Register);
}
