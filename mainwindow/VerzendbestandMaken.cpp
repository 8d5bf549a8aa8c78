/*
 * Makes, keeps, removes and places the electronic message of the filer (index 0) and the partner
 * (index 1). MaakVerzendbestanden wipes the old files, takes a new run number and builds, checks
 * and saves each message, putting the old numbers back when anything throws.
 * PlaatsVerzendbestanden hands the result over, straight after making or, once the client has
 * approved, after LaadVerzendbestand has read the kept file back and VraagNaEerderePlaatsing has
 * asked about duplicates. The steps share TVerzendWerk for texts and outcomes, the status records,
 * and the name, run number and fingerprint stored in the return.
 */
#include "mainwindow/VerzendbestandMaken.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/Belastingplicht.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Namenkaart.h"
#include "foundation/Controles.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/VoortgangVensters.h"
#include "foundation/Verzendwijze.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/Sha256.h"
#include "platform/rt/WinError.h"
#include "print/Uitvoernamen.h"
#include "print/Verzendverslagbestanden.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"
#include "foundation/UsrData.h"
#include "returndata/Persoonsrecords.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sending/UitstelClient.h"
#include "sending/Verzendmedium.h"
#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

// Returns a reference, so the same call reads and writes: VerzendCode(48) is AlgemeneCode(11048),
// the code the window's actions test under its full number.
AnsiString& VerzendCode(int N) { return AlgemeneCode(11000 + N); }

AnsiString VerzendVolleNaam(int Persoon) {
    AnsiString Naam;
    VolledigeNaam(Persoon, Naam);
    return rt::trim(Naam);
}

// The approval kind of the request while the client's approval is awaited.
rt::Int32 VerzendAkkoordSoort() {
    // 0 means no approval is awaited. While one is, any code not named below, an empty one
    // included, falls through to 100.
    if (VerzendCode(48) != "j") return 0;
    const AnsiString& Hoe = VerzendCode(28);
    if (Hoe == "d" || Hoe == "h") return 200;
    if (Hoe == "e") return 120;
    if (Hoe == "a") return 50;
    return 100;
}

// The kept send file's name without folder; empty without a send-file name. Only the characters a file name
// may hold: a name edited in the file cannot point outside the folder.
AnsiString VerzendbestandBasis(int Persoon) {
    // The characters are filtered before the trim and the dot test, so a name that only becomes
    // empty, "." or ".." by the filtering is refused too. VerzendbestandNaam turns the empty
    // result into "*".
    const AnsiString Naam = TrimSpaties(AlleenNaamTekens(PersoonsTekst(Persoon, VerzendNaamTekst)));
    if (Naam.empty() || Naam == "." || Naam == "..") return {};
    return Naam + ".xbrl";
}

// The folder of the kept send file: the web folder for "w" outside the database edition.
AnsiString VerzendbestandMap(int Persoon) {
    return Aangiftemedium(Persoon) == "w" && !QTRDatabaseModus ? GeefVerzendMapWeb() : GeefVerzendMap();
}

// The kept send file's folder held open, and its name in it: what is made, read and deleted there happens in
// that folder, never in one elsewhere that a link a colleague put in the data area leads to. False with the
// Dutch reason, naming the folder (Map.failedOnLink() tells a link); Maken makes a missing folder.
bool OpenBewaardVerzendbestand(int Persoon, bool Maken, TQtrBestand& Bewaard, AnsiString& Melding) {
    // The name is set before the folder is looked at, so an empty Melding with a false result
    // means that there was no name. Callers test for "*" themselves to tell that case.
    Bewaard.Naam = VerzendbestandBasis(Persoon);
    const AnsiString Map = VerzendbestandMap(Persoon);
    if (rt::trim(Map).empty()) {
        Melding = "Opslaggebied te verzenden bestanden niet opgegeven";
        return false;
    }
    return !Bewaard.Naam.empty() && OpenOpslagMap(Map, Bewaard.Map, Melding, Maken);
}

// The check of a message before its send file is saved or placed. With a local copy of the taxonomy its schema
// step runs as a program of its own, for seconds: meanwhile the progress window stands with "Annuleren", the
// other windows keep painting but take no command, and the autosave waits. Geannuleerd: the user (or the
// program's end) stopped the step.
AnsiString VerzendberichtAfkeuring(std::string_view Inhoud, bool& Geannuleerd) {
    // Set on both paths, so a caller can read it after the short check as well.
    Geannuleerd = false;
    // Without a local taxonomy there is no separate schema program to wait for, so no window is
    // shown and nothing can be cancelled.
    if (XbrlTaxonomieMap().empty()) return XbrlBerichtAfkeuring(Inhoud);
    // The bar counts tenths of a second up to the step's bound.
    const auto Tienden = static_cast<int>(std::clamp<long long>(XbrlSchemaStapStandaard().grenzen.duur.count() / 100, 1, 65534));
    // Shared with the stop handler, which holds its own copy of the pointer: the flag stays valid
    // even if the handler outlives this call.
    const auto Gestopt = std::make_shared<bool>(false);
    struct TWachten {
        // Messages are processed during the wait, so the main form could go away meanwhile. The
        // QPointer is then null and the destructor leaves the counter alone.
        QPointer<TVitHoofdForm> H = VitHoofdform;
        TWachten(int Maximum, const std::shared_ptr<bool>& Gestopt) {
            InitWachtVoortgang("XBRL-bericht controleren met de taxonomie", Maximum, "Annuleren");
            ZetStopHandler([Gestopt] { *Gestopt = true; });
            // A counter and not a switch, so that holds on the autosave can overlap. The
            // destructor takes off the one added here.
            if (H) ++H->AutomatischOpslaanVastgehouden;
        }
        // Runs when the check throws too, so neither the window nor the hold on the autosave can
        // stay behind.
        ~TWachten() {
            SluitVoortgang();
            if (H) --H->AutomatischOpslaanVastgehouden;
        }
        TWachten(const TWachten&) = delete;
        TWachten& operator=(const TWachten&) = delete;
    } const Wachten(Tienden, Gestopt);
    // The steady clock keeps the bar right when the system time is changed during the check.
    const auto Begin = std::chrono::steady_clock::now();
    int Stand = 0;
    // The check calls this function repeatedly while it waits; returning false makes it stop.
    const AnsiString Afkeuring = XbrlBerichtAfkeuring(Inhoud, XbrlBouwInstellingen(), [&] {
        const auto Verstreken = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Begin);
        // Elapsed time in whole tenths, kept between 1 and the bar's maximum: 2350 ms gives 23.
        // The window is updated only when that number changes, not at every call.
        if (const int Nu = static_cast<int>(std::clamp<long long>(Verstreken.count() / 100, 1, Tienden)); Nu != Stand) {
            Stand = Nu;
            ZetVoortgang(Nu);
        }
        // This lets a click on "Annuleren" reach the stop handler, so it has to come before the
        // flag is read below.
        VerwerkBerichten();
        return !*Gestopt && !vq::isTerminated();
    });
    // Only says why a rejection came about. Callers look at the returned text first, so a stop
    // that arrives after the check has passed, with an empty text, does not hold the message back.
    Geannuleerd = *Gestopt || vq::isTerminated();
    return Afkeuring;
}

}  // namespace

// VulStatusrec replaces a person's record whole, LaadVerzendbestand then lifts its waiting state,
// and PlaatsVerzendbestanden passes it on with the message. The records live in memory only and
// must be filled again before a later placing.
std::array<TVerzendOpdracht, 2>& VerzendStatusrecs() {
    static std::array<TVerzendOpdracht, 2> Recs;
    PERSOONSRECORD(Persoon, Recs);
    return Recs;
}

// The paths of the reports made in this run of the program. WisVerzendbestand and MarkeerAfgekeurd
// use them to find the file, and must reckon with an empty name or a file that is gone.
std::array<AnsiString, 2>& VerzendverslagBestanden() {
    static std::array<AnsiString, 2> Namen;
    PERSOONSRECORD(Persoon, Namen);
    return Namen;
}

// Empty unless something sets it; when set, MaakVerzendbestand calls it in place of
// MaakXbrlAangifte.
TXbrlBouwer& VerzendXbrlBouwer() {
    static TXbrlBouwer Bouwer;
    return Bouwer;
}

// The run number, a colon and the first 32 of the 64 hex digits of the SHA-256: run 7 gives "7:"
// and 32 digits. The number in front lets LaadVerzendbestand see whether a fingerprint belongs to
// the return's present run.
AnsiString VerzendVingerafdruk(rt::Int32 Run, std::string_view Bytes) {
    return std::to_string(Run) + ":" + rt::sha256Hex(Bytes).substr(0, 32);
}

// The first test that holds decides the letter, so the order of the tests matters, and "-" is left
// when none does. Nine digits, "M" and run 7 give a name ending in "M07-20".
AnsiString MaakVerzendNaam(int Persoon, const AnsiString& Bsn, rt::Int32 Run) {
    const char* Soort = IsMBiljetMetWinst(Persoon) ? "Q"
                        : HeeftNLDPeriode(Persoon)  ? "M"
                        : IsWBiljetOfWinst(Persoon) ? "W"
                                                    : "-";
    const AnsiString Kop = (BsnNegenCijfers(Bsn) + Soort).substr(0, 16);
    return Kop + VulLinksAan(std::to_string(Run), '0', 2) + "-20";
}

// Both persons get the same number, one above the higher of the two: 4 and 6 make 7 for both. The
// message names are derived from it, so this must run before a message or status record is made.
void NieuwRunnummer() {
    rt::Int32 Run = PersoonsItem(0, RunnummerItem);
    if (PersoonsItem(1, RunnummerItem) > 0) Run = std::max(Run, PersoonsItem(1, RunnummerItem));
    ++Run;
    // Tested before anything is written, so the return is unchanged when the numbers have run out.
    if (Run > 999) throw EVitFouten("Runnummer > 999!");
    const int Aantal = VerzendMetPartner() ? 2 : 1;
    for (int P = 0; P < Aantal; ++P) {
        PersoonsItem(P, RunnummerItem) = Run;
        // The name goes into a text field of the return and is cut to what that field holds.
        PersoonsTekst(P, VerzendNaamTekst) = MaakVerzendNaam(P, PersoonsTekst(P, 10028), Run).substr(0, TekstveldLengte);
    }
    Gewijzigd = true;
}

// "*" stands for "no name". It cannot be a file name on Windows, so it is never mistaken for a
// real path. The folder and the name are joined as they are, so the folder text has to bring its
// own separator.
AnsiString VerzendbestandNaam(int Persoon) {
    const AnsiString Naam = VerzendbestandBasis(Persoon);
    return Naam.empty() ? AnsiString("*") : VerzendbestandMap(Persoon) + Naam;
}

bool VerzendMetPartner() { return FiscaalPartnerschap != 0; }

// A message that waits for approval is placed later, by reading this file back. For "w" the file
// is kept whether or not approval is awaited.
bool BewaarVerzendbestand(int Persoon) { return VerzendCode(48) == "j" || Aangiftemedium(Persoon) == "w"; }

// Uses the name and run number as they stand in the return, so NieuwRunnummer must have set them.
// The record is built apart and assigned whole, which leaves no field of an earlier message
// behind.
void VulStatusrec(const TVerzendWerk& Werk, int Persoon) {
    TVerzendOpdracht O;
    const AnsiString& Medium = Aangiftemedium(Persoon);
    // The message ID equals the kept file's name without its extension, and
    // VraagNaEerderePlaatsing looks it up in the status lists.
    O.BerichtID = PersoonsTekst(Persoon, VerzendNaamTekst);
    O.FiNummer = BsnNegenCijfers(PersoonsTekst(Persoon, 10028));
    O.Jaar = 2020;
    O.NummerVorm = 1;
    O.Periode = 40;
    O.Runnummer = PersoonsItem(Persoon, RunnummerItem);
    O.VerzendMedium = Medium;
    O.KlantAkkoordVia = VerzendAkkoordSoort();
    const int Ander = 1 - Persoon;
    const AnsiString& AnderMedium = Aangiftemedium(Ander);
    // Stays empty when the partner's return was sent before ("a") or is not to be sent ("g"), as
    // no message of the partner goes along then.
    if (VerzendMetPartner() && AnderMedium != "a" && AnderMedium != "g")
        O.BerichtIDPartner = PersoonsTekst(Ander, VerzendNaamTekst);
    O.Achternaam = PersoonsTekst(Persoon, 10021);
    O.Naam = VerzendVolleNaam(Persoon).substr(0, 255);
    O.Bestandsnaam = NaamVanPad(Werk.Aangiftebestand).substr(0, 255);
    O.ProgramID = 192;
    O.AanmaakMoment = rt::now();
    // While approval is awaited the record is marked as waiting; LaadVerzendbestand sets it to
    // sending once the client has agreed.
    O.VerzendStatus = VerzendCode(48) == "j" ? VerzendStatusWachtOpAkkoord : VerzendStatusVerzenden;
    O.GebruikPin = Medium == "n" ? "j" : "";
    VerzendStatusrecs()[static_cast<std::size_t>(Persoon)] = O;
}

// False means there is nothing to make and no error; a choice that cannot be carried out throws.
// MaakVerzendbestanden calls it up front for its checks alone and ignores the answer.
bool VerzendbestandTeMaken(int Persoon) {
    // 2, 3
    const AnsiString Medium = Aangiftemedium(Persoon);
    if (Medium == "a") return false;
    if (Medium.empty()) throw EVitFouten("Aangiftemedium niet ingevuld");
    if (Medium == "i") throw EVitFouten("Verzending via DigiD vanaf IB2015 niet meer mogelijk");
    // 4, 5
    AnsiString& Bsn = PersoonsTekst(Persoon, 10028);
    // Bsn is a reference, so the nine-digit form is stored in the return as well.
    Bsn = BsnNegenCijfers(Bsn);
    if (!IsGeldigBSN(Bsn)) {
        // A wrong BSN stops only an electronic return. For the other media the person is passed
        // over without a report or status record.
        if (IsElektronischMedium(Persoon))
            throw EVitFouten(VerzendVolleNaam(Persoon) + "\r\nBSN niet correct (" + Bsn + ")");
        return false;
    }
    return true;
}

// Works under the run number and name already in the return, so LaadVerzendbestand can use it to
// make a lost file again under the same name. The message is checked, then saved, then
// fingerprinted, and the status record comes last, so a failure on the way leaves the earlier
// record standing.
void MaakVerzendbestand(TVerzendWerk& Werk, int Persoon) {
    const auto P = static_cast<std::size_t>(Persoon);
    // 1
    Werk.Bestanden[P].clear();
    Werk.Stromen[P].clear();
    // 2 to 5
    if (!VerzendbestandTeMaken(Persoon)) return;
    // 6
    if (IsElektronischMedium(Persoon)) {
        TXbrl_Zel Bericht;
        std::vector<TXbrlMelding> Meldingen;
        const std::uint8_t Wie = static_cast<std::uint8_t>(Persoon);
        // The builder reports failure by returning false and puts the reasons in Meldingen, which
        // are joined below into one error, a line each.
        const bool Gelukt = VerzendXbrlBouwer() ? VerzendXbrlBouwer()(Bericht, Wie, &Meldingen)
                                                : MaakXbrlAangifte(Bericht, Wie, &Meldingen);
        if (!Gelukt) {
            AnsiString Tekst;
            for (const TXbrlMelding& M : Meldingen) Tekst += (Tekst.empty() ? "" : "\r\n") + M.Tekst;
            throw EVitFouten("Fout bij aanmaken verzendbestand: \r\n" + Tekst);
        }
        Werk.Bestanden[P].add(Bericht.Tekst);
        // The bytes that are saved and placed. What the receiver would reject is refused here, before a file
        // exists, with the rule and the element.
        const AnsiString Inhoud = Werk.Bestanden[P].text();
        bool Geannuleerd = false;
        if (const AnsiString Afkeuring = VerzendberichtAfkeuring(Inhoud, Geannuleerd); !Afkeuring.empty()) {
            // Emptied before throwing, so that a rejected text does not stay in Werk for a later
            // placing.
            Werk.Bestanden[P].clear();
            if (Geannuleerd) throw EVerzendGeannuleerd("Het verzendbestand is niet aangemaakt: \r\n" + Afkeuring);
            throw EVitFouten("Fout bij aanmaken verzendbestand: \r\n" + Afkeuring);
        }
        if (BewaarVerzendbestand(Persoon)) {
            // The full path serves the "*" test and the error texts; the writing itself goes
            // through the opened folder.
            const AnsiString Pad = VerzendbestandNaam(Persoon);
            TQtrBestand Bewaard;
            AnsiString Melding;
            if (Pad == "*" || !OpenBewaardVerzendbestand(Persoon, true, Bewaard, Melding) || !EnsureDir(Bewaard.Map, Melding))
                throw EVitFouten("Opslaggebied verzendbestanden niet in orde: \r\n" + Melding);
            // Whole or not at all: a half file would be placed later as if it were the return.
            if (!rt::files::atomicSave(Bewaard.Map, Bewaard.Naam, Inhoud))
                throw EVitFouten("Kon verzendbestand niet opslaan: " + Pad);
            // Stored only after the save has succeeded and taken over the same bytes, so it
            // describes the file on disk. LaadVerzendbestand refuses a file that no longer matches
            // it.
            PersoonsTekst(Persoon, VerzendVingerafdrukTekst) = VerzendVingerafdruk(PersoonsItem(Persoon, RunnummerItem), Inhoud);
        }
    }
    // 7
    if (VerzendCode(34) == "j")
        MaakVerzendverslagBestand(static_cast<std::uint8_t>(Persoon), Werk.Stromen[P], VerzendverslagBestanden()[P], false);
    // 8
    PersoonsCode(Persoon, OpnieuwGemaaktCode).clear();
    VulStatusrec(Werk, Persoon);
}

// Finds the file by the name now in the return. It must therefore run before NieuwRunnummer to
// remove the previous file, and before the old name is put back to remove one just made.
void WisVerzendbestand(TVerzendWerk& Werk, int Persoon) {
    const auto P = static_cast<std::size_t>(Persoon);
    // A folder that is a link is refused before anything changes: the kept file, if any, is not the one there.
    TQtrBestand Bewaard;
    AnsiString Melding;
    // Opened without making the folder. A missing folder or name is no error here, as there is
    // then nothing on disk to remove; only a link stops the work.
    const bool Open = OpenBewaardVerzendbestand(Persoon, false, Bewaard, Melding);
    if (!Open && Bewaard.Map.failedOnLink()) throw EVitFouten(Melding);
    Werk.Bestanden[P].clear();
    Werk.Stromen[P].clear();
    PersoonsTekst(Persoon, VerzendVingerafdrukTekst).clear();
    // A link under the file's name goes itself; what it names stays.
    if (Open && Bewaard.Map.info(Bewaard.Naam)) Bewaard.Map.deleteFile(Bewaard.Naam, true);
    const AnsiString& Verslag = VerzendverslagBestanden()[P];
    if (!Verslag.empty() && rt::files::fileExists(Verslag)) rt::files::deleteFile(Verslag, true);
}

bool WijzigingNaAanslagNodig() { return PersoonsItem(1, RunnummerItem) >= 1; }

void ToonWijzigingNaAanslag() {
    ToonMelding("Als u een gewijzigde aangifte instuurt \r\nnadat de AANSLAG voor dit belastingjaar al is "
                "vastgesteld,\r\nzal de Belastingdienst deze wijziging als \"verzoek ambtshalve vermindering\" "
                "behandelen.\r\n\r\nTegen een eventuele (gedeeltelijke) afwijzing daarvan kunt u bezwaar maken."
                "\r\n\r\nAls u direct bezwaar wil maken voor dit belastingjaar moet u dat op de gebruikelijke "
                "wijze doen;\r\nen GEEN wijziging insturen.",
                mtInformation, mbOK);
}

// Old files go first, under their old names, then the number is raised and the messages are made.
// If making fails, the new files are removed and the old numbers restored, but the wiped files do
// not come back. Both outcomes end with a save.
void MaakVerzendbestanden(TVerzendWerk& Werk, bool Aangever, bool Partner) {
    ToonBezigMet("Verzendbestanden aanmaken");
    // Shared by the normal end and the error path, so cleared codes and restored numbers reach the
    // return's file too.
    auto Afsluiten = [&Werk] {
        if (Werk.Opslaan) Werk.Opslaan();
        SluitBezigMet();
    };
    try {
        // 1, 2
        VerzendCode(50).clear();
        VerzendCode(33).clear();
        if (Aangever) WisVerzendbestand(Werk, 0);
        if (Partner) WisVerzendbestand(Werk, 1);
        // 3
        const rt::Int32 RunAangever = PersoonsItem(0, RunnummerItem), RunPartner = PersoonsItem(1, RunnummerItem);
        const AnsiString NaamAangever = PersoonsTekst(0, VerzendNaamTekst),
                         NaamPartner = PersoonsTekst(1, VerzendNaamTekst);
        // Taken after the wiping, so a person whose file was removed has an empty fingerprint
        // here. With only the filer being made, the partner's fingerprint is still the old one and
        // is put back unchanged.
        const AnsiString AfdrukAangever = PersoonsTekst(0, VerzendVingerafdrukTekst),
                         AfdrukPartner = PersoonsTekst(1, VerzendVingerafdrukTekst);
        // 4
        if (Werk.WijzigingNaAanslag) Werk.WijzigingNaAanslag();
        else if (WijzigingNaAanslagNodig()) ToonWijzigingNaAanslag();
        // 5, 6
        try {
            NieuwRunnummer();
            // Both persons' media and BSNs before either message is built: the filer's message carries the
            // partner's BSN too, and the check of the message would refuse it without naming the person.
            if (Aangever) VerzendbestandTeMaken(0);
            if (Partner) VerzendbestandTeMaken(1);
            if (Aangever) MaakVerzendbestand(Werk, 0);
            if (Partner) MaakVerzendbestand(Werk, 1);
        } catch (...) {
            // The error of the making is the one to report; a file that cannot be removed is logged.
            const auto Wis = [&Werk](int Persoon) {
                try {
                    // The return still carries the new name at this point, so this finds the file
                    // that was just made. Restoring the names first would leave it behind.
                    WisVerzendbestand(Werk, Persoon);
                } catch (...) {
                    Werk.Bestanden[static_cast<std::size_t>(Persoon)].clear();
                    Werk.Stromen[static_cast<std::size_t>(Persoon)].clear();
                    ToonFout(FoutTekst(std::current_exception()), true);
                }
            };
            if (Aangever) Wis(0);
            if (Partner) Wis(1);
            // Restored for both persons, since NieuwRunnummer writes both even when one message is
            // made. A failed attempt thus uses up no run number.
            PersoonsItem(0, RunnummerItem) = RunAangever;
            PersoonsItem(1, RunnummerItem) = RunPartner;
            PersoonsTekst(0, VerzendNaamTekst) = NaamAangever;
            PersoonsTekst(1, VerzendNaamTekst) = NaamPartner;
            PersoonsTekst(0, VerzendVingerafdrukTekst) = AfdrukAangever;
            PersoonsTekst(1, VerzendVingerafdrukTekst) = AfdrukPartner;
            Gewijzigd = true;
            throw;
        }
        // 7
        if (VerzendCode(48) == "j") VerzendCode(50) = "j";
    } catch (...) {
        // The error of the making is the one to report; a failing save is logged.
        try {
            Afsluiten();
        } catch (...) {
            ToonFout(FoutTekst(std::current_exception()), true);
        }
        throw;
    }
    // 8
    Afsluiten();
}

// A person who cannot be placed yields an error line, not an exception, so the other person is
// still handled. The joined lines are shown to the user and returned.
AnsiString PlaatsVerzendbestanden(TVerzendWerk& Werk) {
    // The hourglass while the lines are made, also when a line fails.
    struct TZandloper {
        TVerzendWerk& W;
        explicit TZandloper(TVerzendWerk& Werk) : W(Werk) {
            if (W.Zandloper) W.Zandloper(true);
        }
        ~TZandloper() {
            if (W.Zandloper) W.Zandloper(false);
        }
    };
    auto Regel = [&Werk](int Persoon) -> AnsiString {
        const AnsiString Naam = VerzendVolleNaam(Persoon);
        const AnsiString Medium = Aangiftemedium(Persoon);
        const auto P = static_cast<std::size_t>(Persoon);
        if (Medium.empty()) return Naam + " - Fout: geen aangiftemedium gekozen";
        if (Medium == "a") return Naam + " - Aangifte is eerder verzonden";
        if (Medium == "d" || Medium == "v" || Medium == "w") {
            if (Werk.EerderGeplaatst[P]) {
                // The user chose not to place it again, but the message is there already, so it
                // counts as placed for the text of OpslagNaPlaatsenGevolg.
                Werk.InQtr[P] = true;
                return Naam + " - Aangifte is al eerder ter verzending in QTR geplaatst";
            }
            AnsiString Melding;
            if (ZetInQTR(VerzendStatusrecs()[P], Werk.Bestanden[P], &Werk.Stromen[P], Melding)) {
                Werk.InQtr[P] = true;
                return Naam + " - Aangifte ter verzending in QTR geplaatst";
            }
            return Naam + " - FOUT: " + Melding;
        }
        if (Medium == "g") return Naam + " - Aangifte niet verzenden";
        AnsiString Tekst;
        if (Medium == "p") Tekst = Naam + " - Inzenden op papier (Pdf-biljet)";
        else if (Medium == "q") Tekst = Naam + " - Overschrijven op uitgereikte biljet";
        else if (Medium == "z") Tekst = Naam + " - Klant stuurt de aangifte zelf in.";
        else return {};
        // Reached only for "p", "q" and "z", where nothing goes through QTR: the sent date is
        // recorded here. An unknown medium has already returned an empty line.
        UitstelClient().ZetDatumVerzonden(Persoon);
        return Tekst;
    };
    AnsiString Tekst;
    {
        // The block ends before the result is shown, so the hourglass is gone by the time the user
        // has to answer the message.
        const TZandloper Zandloper(Werk);
        Tekst = Regel(0);
        if (VerzendMetPartner()) Tekst += "\r\n" + Regel(1);
    }
    VerzendCode(33).clear();
    Gewijzigd = true;
    ToonMelding(Tekst, mtInformation, mbOK);
    if (VerzendingViaQTR() && Werk.Geplaatst) Werk.Geplaatst();
    return Tekst;
}

// Needs the texts and status records that LaadVerzendbestand fills, so it comes between loading
// and placing. One question covers both persons; unless the answer is yes, their messages are
// marked and PlaatsVerzendbestanden skips them.
void VraagNaEerderePlaatsing(TVerzendWerk& Werk) {
    std::vector<int> Eerder;
    for (int P = 0; P < (VerzendMetPartner() ? 2 : 1); ++P) {
        const AnsiString Medium = Aangiftemedium(P);
        const bool ViaQtr = Medium == "d" || Medium == "v" || Medium == "w";
        // An empty text means the user declined this person during loading, so there is nothing to
        // ask about.
        if (ViaQtr && !Werk.Bestanden[static_cast<std::size_t>(P)].empty() &&
            BerichtInStatuslijsten(VerzendStatusrecs()[static_cast<std::size_t>(P)].BerichtID))
            Eerder.push_back(P);
    }
    if (Eerder.empty()) return;
    AnsiString Tekst = Eerder.size() == 1 ? "Dit verzendbestand is al eerder ter verzending in QTR geplaatst:"
                                          : "Deze verzendbestanden zijn al eerder ter verzending in QTR geplaatst:";
    for (int P : Eerder)
        Tekst += "\r\n" + VerzendVolleNaam(P) + " (" + VerzendStatusrecs()[static_cast<std::size_t>(P)].BerichtID + ")";
    Tekst += Eerder.size() == 1 ? "\r\n\r\nWilt u het nogmaals plaatsen?" : "\r\n\r\nWilt u ze nogmaals plaatsen?";
    if (ToonMelding(Tekst, mtConfirmation, mbYesNo) == mrYes) return;
    for (int P : Eerder) Werk.EerderGeplaatst[static_cast<std::size_t>(P)] = true;
}

AnsiString OpslagNaPlaatsenGevolg(const TVerzendWerk& Werk, bool Vergrendelen) {
    const int Geplaatst = (Werk.InQtr[0] ? 1 : 0) + (Werk.InQtr[1] ? 1 : 0);
    const AnsiString NietOpgeslagen = AnsiString("het akkoord van de klant is niet opgeslagen") +
                                      (Vergrendelen ? " en de aangifte is niet vergrendeld." : ".");
    // Swaps the small "h" for a capital, as the clause now opens the sentence: with nothing placed
    // and no locking the text is "Het akkoord van de klant is niet opgeslagen."
    if (Geplaatst == 0) return "H" + NietOpgeslagen.substr(1);
    return (Geplaatst == 1 ? "Het verzendbestand is" : "De verzendbestanden zijn") +
           AnsiString(" ter verzending in QTR geplaatst, maar ") + NietOpgeslagen;
}

// Prepares one person for placing after approval. False means the user chose not to place it; a
// file that is refused or unreadable throws, which keeps the caller from placing anything for
// either person.
bool LaadVerzendbestand(TVerzendWerk& Werk, int Persoon) {
    const auto P = static_cast<std::size_t>(Persoon);
    const AnsiString Pad = VerzendbestandNaam(Persoon);
    const AnsiString NietGeplaatst = "Het verzendbestand " + Pad + " wordt niet geplaatst: \r\n";
    const auto Opnieuw = [&Werk, Persoon] {
        // MaakVerzendbestand clears the remade mark, so the mark can only be set after it.
        MaakVerzendbestand(Werk, Persoon);
        PersoonsCode(Persoon, OpnieuwGemaaktCode) = "j";
    };
    const auto NietPlaatsen = [&Werk, P] {
        // Nothing to place: the placement reports this person's error line.
        Werk.Bestanden[P].clear();
        Werk.Stromen[P].clear();
        return false;
    };
    TQtrBestand Bewaard;
    AnsiString Melding;
    std::optional<rt::files::EntryInfo> Info;
    if (Pad != "*") {
        // A folder that cannot be opened for another reason than a link leaves Info empty, and the
        // user is then asked whether to make the file again.
        if (OpenBewaardVerzendbestand(Persoon, false, Bewaard, Melding)) Info = Bewaard.Map.info(Bewaard.Naam);
        else if (Bewaard.Map.failedOnLink()) throw EVitFouten(NietGeplaatst + Melding);
    }
    if (Info) {
        if (Info->isLink)
            throw EVitFouten(NietGeplaatst + "Het verzendbestand is een koppeling naar een ander bestand en wordt niet gebruikt");
        if (!Info->isRegular) throw EVitFouten("Kon verzendbestand niet lezen: " + Pad);
        // The records are not kept between runs of the program, so the record is built again from
        // the return before the file is read.
        VulStatusrec(Werk, Persoon);
        Werk.Bestanden[P].clear();
        // The saved file is input like any other: read only when it can be a message at all, compared with
        // the file made under this run number before anything parses it (a file the program did not make is
        // refused unread), and checked again.
        const auto Bytes = rt::files::readFileBytes(Bewaard.Map, Bewaard.Naam, static_cast<std::int64_t>(XbrlBerichtMaxBytes));
        // A file over the limit is let through without bytes, so that it gets the proper refusal
        // about its size further on instead of a read error.
        if (!Bytes && rt::lastError() != rt::winerr::kFileTooLarge)
            throw EVitFouten("Kon verzendbestand niet lezen: " + Pad);
        const std::optional<std::string> Inhoud =
            Bytes ? std::optional<std::string>(std::in_place, Bytes->begin(), Bytes->end()) : std::nullopt;
        const AnsiString& Gemaakt = PersoonsTekst(Persoon, VerzendVingerafdrukTekst);
        const rt::Int32 Run = PersoonsItem(Persoon, RunnummerItem);
        // The colon belongs to the comparison: without it run 1 would also match a fingerprint
        // that starts with "12:".
        const bool MetVingerafdruk = Gemaakt.rfind(std::to_string(Run) + ":", 0) == 0;
        if (MetVingerafdruk && (!Inhoud || VerzendVingerafdruk(Run, *Inhoud) != Gemaakt))
            throw EVitFouten(NietGeplaatst + "Het verzendbestand is gewijzigd nadat het is aangemaakt.");
        const auto Grootte = static_cast<std::uint64_t>(std::max<std::int64_t>(Info->size, 0));
        bool Geannuleerd = false;
        // An oversized file has no content to check, so its size is reported, raised to at least
        // one byte over the limit in case the size noted earlier was smaller.
        const AnsiString Afkeuring = Inhoud ? VerzendberichtAfkeuring(*Inhoud, Geannuleerd)
                                            : XbrlBerichtGrootteAfkeuring(std::max<std::uint64_t>(Grootte, XbrlBerichtMaxBytes + 1));
        if (!Afkeuring.empty()) {
            if (Geannuleerd) throw EVerzendGeannuleerd(NietGeplaatst + Afkeuring);
            throw EVitFouten(NietGeplaatst + Afkeuring);
        }
        if (MetVingerafdruk) {
            Werk.Bestanden[P].setText(*Inhoud);
        } else {
            // Made by an earlier version, or under another run (an older copy of the return): nothing tells
            // whether the file is still as it was made, so the user decides.
            const rt::Int32 Antwoord = ToonMelding(
                "Het verzendbestand kan niet worden vergeleken met het bestand dat is aangemaakt:\r\n" + Pad + "\r\n" +
                    "Het kan na het aanmaken zijn gewijzigd." + "\r\n" + "\r\n" + "Ja " + "\t" + " Opnieuw aanmaken" +
                    "\r\n" + "Nee " + "\t" + " Plaatsen zoals het is" + "\r\n" + "Annuleren " + "\t" + " Niet plaatsen",
                mtConfirmation, mbYesNoCancel);
            if (Antwoord == mrYes) Opnieuw();
            else if (Antwoord == mrNo) Werk.Bestanden[P].setText(*Inhoud);
            else return NietPlaatsen();
        }
    } else {
        if (ToonMelding("Het verzendbestand is niet gevonden:\r\n" + Pad + "\r\nWilt u dit opnieuw aanmaken?",
                        mtConfirmation, mbYesNo) != mrYes)
            return NietPlaatsen();
        Opnieuw();
    }
    // Filling the record marks it as waiting while approval is on, also when the file was made
    // again just now. The client has agreed by this point, so both fields are overwritten for
    // either route.
    VerzendStatusrecs()[P].KlantAkkoordVia = 0;
    VerzendStatusrecs()[P].VerzendStatus = VerzendStatusVerzenden;
    return true;
}

// Puts "AFGEKEURD-" before the report's name in its own folder: "X.pdf" becomes "AFGEKEURD-X.pdf".
// The kept send file and the status record are not touched.
void MarkeerAfgekeurd(int Persoon) {
    try {
        AnsiString Bestand = VerzendverslagBestanden()[static_cast<std::size_t>(Persoon)];
        // After a restart the name is not known: the report of the return's name in the report folder.
        if (Bestand.empty() || !rt::files::fileExists(Bestand)) {
            const AnsiString Basis = VerzendverslagBasis(static_cast<std::uint8_t>(Persoon));
            Bestand = rt::files::fileExists(Basis + ".pdf") ? Basis + ".pdf" : Basis + ".RTF";
        }
        if (!rt::files::fileExists(Bestand)) return;
        // A report may be read-only; that is lifted first so that it cannot stand in the way of
        // the renaming.
        rt::files::setReadOnly(Bestand, false);
        rt::files::renameFile(Bestand, MapVanPad(Bestand) + "AFGEKEURD-" + NaamVanPad(Bestand));
    } catch (...) {
        // Silent: a report that cannot be marked stays as it is.
    }
}

// Expects at least one person to be true, as the caller makes sure; both false would read as one
// file made. The closing lines depend on whether sending goes through QTR.
AnsiString AangemaaktTekst(bool Aangever, bool Partner) {
    const bool Verslagen = VerzendCode(34) == "j";
    const AnsiString Map = Dir_Verzendverslag;
    AnsiString Tekst;
    if (Aangever && Partner) {
        if (!Verslagen) {
            Tekst = "De verzendbestanden zijn aangemaakt";
        } else {
            Tekst = "De verzendbestanden en verzendverslagen zijn aangemaakt";
            Tekst += "\n\r";
            Tekst += "\n\rVerzendverslag aangever: \t" + NaamVanPad(VerzendverslagBestanden()[0]);
            Tekst += "\n\rVerzendverslag partner:  \t" + NaamVanPad(VerzendverslagBestanden()[1]);
            Tekst += "\n\rOpslaggebied: \t" + Map;
        }
    } else if (!Verslagen) {
        Tekst = "Het verzendbestand is aangemaakt";
    } else {
        Tekst = "Het verzendbestand en het verzendverslag zijn aangemaakt.";
        Tekst += "\n\r";
        // Just one person is true in this branch, so the loop adds a single report line, for
        // whichever person that is.
        for (int P = 0; P < 2; ++P)
            if (P == 0 ? Aangever : Partner)
                Tekst += "\n\rVerzendverslag: \t" + NaamVanPad(VerzendverslagBestanden()[static_cast<std::size_t>(P)]);
        Tekst += "\n\rOpslaggebied: \t" + Map;
    }
    if (VerzendingViaQTR())
        Tekst += "\n\r\n\rNadat de klant akkoord heeft gegeven wordt de aangifte \n\rin de Communicatie Module geplaatst";
    else
        Tekst += "\n\r\n\rWacht met inzenden tot akkoord klant";
    return Tekst;
}
