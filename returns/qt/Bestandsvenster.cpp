/*
 * Runs the file window in one of three modes: managing returns, printing a selection in series, or
 * converting last year's returns. ToonBestandsvenster builds the form, sets the mode and shows it
 * modally. What the user picks is only noted in GekozenAangifte while the window is up, and
 * BijVerbergen does the reading afterwards. Both runs work through the selected rows and share
 * HuidigBestand and the main form's Onbewaakt and SerieBezig flags, which they set back at their
 * end. Dialogs and conversion come in through hooks, and a run whose hook is missing says so and
 * stops.
 */
#include "returns/qt/Bestandsvenster.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <stdexcept>

#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/FormGrootte.h"
#include "foundation/ui/bbResults.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/rt/Files.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Brieven.h"
#include "print/RtfDocumenten.h"
#include "print/WinRtf.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Kantoor.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"

namespace {

constexpr int BestandsvensterDatumItem = 10029, BestandsvensterPlaatsItem = 10030;

// Two paths without extension name one return: the same folder and the name as on disk.
bool ZelfdeAangifte(const AnsiString& A, const AnsiString& B) {
    return !A.empty() && !B.empty() && ZelfdePad(MapVanPad(A), MapVanPad(B)) && NaamVanPad(A) == NaamVanPad(B);
}

// A local static is built at the first call, so hooks can be registered during start-up whatever
// the order in which source files are initialised.
TBestandsvensterHooks& BestandsvensterHooksOpslag() {
    static TBestandsvensterHooks Hooks;
    return Hooks;
}

}  // namespace

// Replaces the whole set: a hook left empty here is empty afterwards, even if an earlier
// registration had filled it.
void RegistreerBestandsvensterHooks(TBestandsvensterHooks Hooks) { BestandsvensterHooksOpslag() = std::move(Hooks); }

const TBestandsvensterHooks& BestandsvensterHooks() { return BestandsvensterHooksOpslag(); }

// Tries four sources in order and stops at the first that yields a folder. Instelling is true just
// for the first, the user's own setting. With Dir_ZelVrgJaar empty and Dir_DitJaar naming D:\Oud,
// the result is D:\Oud with Instelling false, which later keeps BijVerbergen from saving a folder
// the user did not pick.
TVorigJaarMap VorigJaarOpslaggebied(TVitHoofdForm& Hoofdform) {
    TVorigJaarMap Vorig;
    if (Hoofdform.HeeftInibestand()) {
        Vorig.Map = Hoofdform.Inibestand().ReadDirectory(Hoofdform.Sectie(), "Dir_ZelVrgJaar");
        Vorig.Instelling = !Vorig.Map.empty();
        if (Vorig.Map.empty()) Vorig.Map = Hoofdform.Inibestand().ReadDirectory("ZelWin2020Classic", "Dir_DitJaar");
    }
    // Neither names a folder that is there (no edition of last year on this machine).
    if (Vorig.Map.empty()) Vorig.Map = OpslaggebiedMetSlash(Dir_VorigJaar);
    if (Vorig.Map.empty()) Vorig.Map = OpslaggebiedMetSlash(Opslaggebied);
    return Vorig;
}

// The hooks are copied into the form, so a later registration does not reach a window that already
// exists.
TfrmFile::TfrmFile(TVitHoofdForm& Hoofdform, TBestandsvensterHooks Hooks, QWidget* Owner)
    : TfrmBeheer(Owner), hoofd_(Hoofdform), hooks_(std::move(Hooks)) {
    setObjectName("frmFile");
}

// The kinds of return are set before SetDirectory shows the start folder, so that the list is
// filled for the new mode. Call this before Toon, which sets neither a mode nor a folder.
void TfrmFile::ZetModus(int Modus) {
    Overzicht.Modus = Modus;
    AnsiString Titel, Start;
    bool StartGevonden = false;  // the start folder is not the user's own setting
    switch (Modus) {
        case ModusConversie: {
            Overzicht.Soorten = SoortBit(SoortVorigJaar);
            Overzicht.StandaardSoort = SoortVorigJaar;
            PlaatsKnoppen({sbConverteer, sbUitschakelen, sbZoek, sbPrint, sbHelp});
            Titel = "Converteren uit ZelWin2020";
            const TVorigJaarMap Vorig = VorigJaarOpslaggebied(hoofd_);
            Start = Vorig.Map;
            StartGevonden = !Vorig.Instelling;
            HelpContext = 2004;
            break;
        }
        case ModusSerieAfdruk:
            Overzicht.Soorten = SoortBit(SoortDitJaar);
            Overzicht.StandaardSoort = SoortDitJaar;
            PlaatsKnoppen({sbAfdrukken, sbUitschakelen, sbZoek, sbPrint, sbHelp});
            Titel = "Serie afdrukken";
            Start = Opslaggebied;
            HelpContext = 2005;
            break;
        default:
            Overzicht.Soorten = SoortBit(SoortDitJaar);
            Overzicht.StandaardSoort = SoortDitJaar;
            PlaatsKnoppen({sbKopieer, sbVerwijder, sbRename, sbOpenen, sbUitschakelen, sbZoek, sbPrint, sbHelp});
            Titel = "Bestandsbeheer";
            Start = Opslaggebied;
            HelpContext = 2021;
            break;
    }
    ZetTitel(Titel);
    SetDirectory(Start);
    // Taken from Overzicht.Map after SetDirectory, so that BijVerbergen compares with the folder
    // the window really showed. It stays empty when the start came from the user's setting.
    gevondenStart_ = StartGevonden ? Overzicht.Map : AnsiString();
    Model->ZetKoppen({"Bestand", "Naam", "BSN/sofi", "Partner", "BSN part.", "Verzonden", ""});
    QHeaderView* Kop = sgLijstOverzicht->horizontalHeader();
    // The partner columns copy the widths of the matching columns of the first person: 3 follows 1
    // for the name, 4 follows 2 for the number.
    Kop->resizeSection(3, Kop->sectionSize(1));
    Kop->resizeSection(4, Kop->sectionSize(2));
    // Last year's returns carry no sent date.
    if (!(Overzicht.Soorten & SoortBit(SoortDitJaar))) Kop->hideSection(5);
    else Kop->showSection(5);
}

// Reads nothing itself: it notes the path, and BijVerbergen opens it once the window is closed.
// The kind is checked on the grid's current row, not on Pad, so the caller must pass the path of
// that row.
bool TfrmFile::OpenAangifte(const AnsiString& Pad) {
    if (Overzicht.Modus != ModusBeheer) return false;
    const QModelIndex Huidig = sgLijstOverzicht->currentIndex();
    if (!Huidig.isValid() || Overzicht.Lijst.GetdataList(Huidig.row()).Soort != SoortDitJaar) return false;
    GekozenAangifte = Pad;
    GekozenDocument = 0;
    return true;
}

// Turns a failed read into an exception, so that the handler around each return in SerieAfdrukken
// reports it and the run goes on with the next.
void TfrmFile::OpenDocument(const AnsiString& Pad) {
    if (!hoofd_.Leesgegevens(Pad)) throw std::runtime_error("Kon document " + Pad + " niet inlezen");
}

// The kind is compared too: a last-year return with the same name in the same folder is not the
// open one. With geopend_ empty the answer is false for each row.
bool TfrmFile::IsGeopend(const Toverzicht& Rij) const {
    return Rij.Soort == SoortDitJaar && ZelfdeAangifte(geopend_, MetBackslash(Overzicht.Map) + Rij.NaamOpSchijf);
}

void TfrmFile::GeopendeVerwijderd() {
    // While the file is still on disk the return stays open, for instance when its deletion did
    // not succeed.
    if (rt::files::fileExists(hoofd_.AangifteBestandVan(geopend_))) return;
    // Its files are gone: the program closes it at once, so that no screen shows it and nothing writes it back.
    if (ZelfdeAangifte(HuidigBestand, geopend_)) hoofd_.ResetAlles();
    geopend_.clear();
}

// ---- show and hide

void TfrmFile::BijTonen() {
    // Both start as the return now open: geopend_ to recognise it in the list, GekozenAangifte so
    // that closing the window without a choice reads it again.
    geopend_ = HuidigBestand;
    GekozenAangifte = HuidigBestand;
    GekozenDocument = 0;
    HelpSleutel = "Bestandsbeheer";
}

void TfrmFile::BijVerbergen() {
    // 1
    SetDirectory(OpslaggebiedMetSlash(Overzicht.Map));
    const AnsiString Map = ZonderBackslash(Overzicht.Map);
    // 2
    if (Overzicht.Modus == ModusBeheer && !Map.empty() && !ZelfdePad(Map, Opslaggebied)) {
        // With no storage area set yet the folder is taken over without a question; otherwise the
        // user must confirm the change.
        bool Wijzigen = Opslaggebied.empty();
        if (!Wijzigen)
            Wijzigen = ToonMelding("Opslaggebied aangiften dit jaar wijzigen van \r\n" + Opslaggebied + "\r\nnaar\r\n" + Map +
                                       " ?",
                                   mtConfirmation, mbYes | mbNo) == mrYes;
        if (Wijzigen) {
            Opslaggebied = Map;
            if (hoofd_.HeeftInibestand()) hoofd_.Inibestand().WriteDirectory(hoofd_.Sectie(), "Dir_DitJaar", Map);
        }
    }
    // 3
    if (Overzicht.Modus == ModusConversie) {
        // Only a folder the user chose becomes the setting: one found elsewhere, written, would hide a later
        // setting of last year's edition or a move of its folder behind a setting nobody made.
        if (!Map.empty() && !ZelfdePad(Map, gevondenStart_) && hoofd_.HeeftInibestand())
            hoofd_.Inibestand().WriteDirectory(hoofd_.Sectie(), "Dir_ZelVrgJaar", Map);
        // Must come before step 4 empties HuidigBestand. It replaces what Converteren left in
        // GekozenAangifte, so the return in memory at this moment is the one read again.
        GekozenAangifte = HuidigBestand;
    }
    // 4
    HuidigBestand.clear();
    hoofd_.ZetDocumentID(0);
    // 5, 6
    if (!GekozenAangifte.empty()) {
        // Kept across the read and put back after it, so that the folder settled in step 2 stands
        // whatever reading or resetting does to Opslaggebied.
        const AnsiString Bewaard = Opslaggebied;
        // GekozenAangifte can still name a return deleted from this window, since
        // GeopendeVerwijderd clears geopend_ and not this path. In that case the program ends up
        // with no return open.
        if (rt::files::fileExists(hoofd_.AangifteBestandVan(GekozenAangifte))) hoofd_.Leesgegevens(GekozenAangifte);
        else hoofd_.ResetAlles();
        Opslaggebied = Bewaard;
    } else {
        hoofd_.ResetAlles();
    }
    // The first entry screen once the chosen return is read: shown before, it would leave its page over what
    // a run left in memory under no name, which the Persoon screen takes for a new return to be named.
    hoofd_.ToonEersteSubForm();
}

// The hide step runs after the modal loop has ended, because it may ask a question and reads a
// return into the main form. The window's size is saved before that.
int TfrmFile::Toon() {
    BijTonen();
    if (hoofd_.HeeftInibestand()) LeesFormGrootte(this, hoofd_.Inibestand(), "BestandsbeheerClassic");
    const int Resultaat = showModal();
    if (hoofd_.HeeftInibestand()) SchrijfFormGrootte(this, hoofd_.Inibestand(), "BestandsbeheerClassic");
    BijVerbergen();
    return Resultaat;
}

// ---- series printing

void TfrmFile::SerieAfdrukken() {
    int Van, Tot;
    Selectie(Van, Tot);
    // 1
    const std::vector<int> Rijen = Overzicht.GeselecteerdeRijen(Van, Tot);
    GeselecteerdAantal = static_cast<int>(Rijen.size());
    if (Rijen.empty()) {
        ToonMelding("Er zijn geen bestanden geselecteerd", mtInformation, mbOK);
        return;
    }
    if (!hooks_.SerieAfdrukDialoog) {
        ToonMelding("Serie afdrukken is nog niet beschikbaar.", mtInformation, mbOK);
        return;
    }
    // 2
    if (IsGeldigOpslaggebied(OpslaggebiedKantoor, false)) LeesKantoor();
    // 3
    TSerieAfdrukKeuze Keuze;
    // Cancelling, or choosing neither parts nor texts, leaves before any flag of the run is set,
    // so these returns have nothing to restore.
    if (!hooks_.SerieAfdrukDialoog(this, Keuze)) return;
    if (Keuze.Onderdelen.empty() && Keuze.Teksten.empty()) return;
    rt::StringList Teksten;
    for (const AnsiString& T : Keuze.Teksten) Teksten.add(T);
    // Judged by the range, not by the rows left to print: rows 3 to 5 are a series even when two
    // are disabled, row 3 alone is not.
    const bool Serie = Tot > Van;
    try {
        // 4
        hoofd_.Onbewaakt = true;
        hoofd_.SerieBezig = Serie;
        SerieAfdrukBezig = true;
        StartVoortgang("Afdrukken aangiften");
        bbStop->show();
        // 5
        TAfdrukEngine& E = AfdrukEngine();
        // Afdrukwijze 1 gives RTF output, 2 the printer in text mode, and other values the printer
        // without text mode.
        E.Uitvoersoort = hoofd_.Afdrukwijze == 1 ? usRtf : usPrinter;
        E.TekstModus = hoofd_.Afdrukwijze == 2;
        ZetTijdelijkBriefBestand();
        WinRtf().WisDocumenten();
        WinRtf().SetNaarBestand(false);
        // 6
        for (int I = Van; I <= Tot && I < Overzicht.Lijst.Count(); ++I) {
            // Lets a click on the stop button through, which sets Stoppen. The flag is tested
            // here, between two returns, so the return being printed is finished first.
            vq::processMessages();
            if (Stoppen) break;
            // A copy, so the row's values hold for the whole pass even if the list changes while
            // messages are handled.
            const Toverzicht Rij = Overzicht.Lijst.GetdataList(I);
            if (Rij.Uitgeschakeld) continue;
            const AnsiString Naam = MetBackslash(Overzicht.Map) + Rij.NaamOpSchijf;
            try {
                // a: a colleague's open return is only read, without the question of a return in use, so
                // that its lock stays the colleague's
                const bool Bezet = rt::files::entryExists(Naam + "." + SoortSlotCode(SoortDitJaar));
                // Put back on both paths, so that reading without a lock applies to this return
                // and does not carry over to the next.
                const bool Was = hoofd_.HeropenAlleenLezen;
                hoofd_.HeropenAlleenLezen = Bezet;
                try {
                    OpenDocument(Naam);
                } catch (...) {
                    hoofd_.HeropenAlleenLezen = Was;
                    throw;
                }
                hoofd_.HeropenAlleenLezen = Was;
                // b
                const uint8_t Persoon = Rij.IsPartner;
                if (hooks_.SetHuidigePersoon) hooks_.SetHuidigePersoon(Persoon);
                // c
                if (Keuze.Onderdelen.count(4)) {
                    // Written after OpenDocument, into the return just read, and under person 0
                    // even when the partner's parts are printed. Longer text is cut: of a place of
                    // 45 characters the last 5 are dropped.
                    PersoonsTekst(0, BestandsvensterDatumItem) = Keuze.Datum.substr(0, 40);
                    PersoonsTekst(0, BestandsvensterPlaatsItem) = Keuze.Plaats.substr(0, 40);
                }
                // d
                for (int Soort : Keuze.Onderdelen) {
                    // The range is checked before the cast to uint8_t, which would turn 256 into 0
                    // and print a different part.
                    if (Soort < 0 || Soort > 26) continue;
                    // Part 12 goes through the editor in each print mode. With Afdrukwijze 2, part
                    // 3 goes to DrukAfdrukOnderdeel and part 12 to DrukOnderdeelInEditor.
                    if (hoofd_.Afdrukwijze == 1 || Soort == 12) DrukOnderdeelInEditor(Persoon, static_cast<uint8_t>(Soort));
                    else DrukAfdrukOnderdeel(Persoon, static_cast<uint8_t>(Soort));
                }
                // e
                if (Teksten.count() > 0) LaadEditorBestanden(Persoon, Teksten, 1);
                // f
                VolgendeStap();
            } catch (...) {
                // Caught per return, so one that cannot be read or printed costs a message and not
                // the rest of the run.
                ErrorMessage("Fout bij afdrukken\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
            }
            // Each return the run opened gives its lock back before the next.
            if (!HuidigBestand.empty()) hoofd_.BestandVrijgeven(HuidigBestand);
        }
        StopVoortgang();
    } catch (...) {
        ErrorMessage("Fout bij afdrukken\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
    // 7: nor does the last return read stay open, its lock given back: nothing may write it any more. The
    // hide step reads the return that was open before.
    if (!HuidigBestand.empty()) hoofd_.ResetAlles();
    // From here on the steps stand behind the outer catch and also run after a failure. A Stoppen
    // left true would end the next run at its first row.
    SerieAfdrukBezig = false;
    bbStop->hide();
    hoofd_.Onbewaakt = false;
    hoofd_.SerieBezig = false;
    Stoppen = false;
    WisTijdelijkBriefBestand();
    // 8
    if (hooks_.ToonRtfDocumenten) hooks_.ToonRtfDocumenten(2, hoofd_.GebruikWord);
}

// ---- bulk conversion

void TfrmFile::Converteren() {
    int Van, Tot;
    Selectie(Van, Tot);
    const std::vector<int> Rijen = Overzicht.GeselecteerdeRijen(Van, Tot);
    GeselecteerdAantal = static_cast<int>(Rijen.size());
    // 1
    if (Rijen.empty()) {
        ToonMelding("Er zijn geen converteerbare aangiften geselecteerd", mtInformation, mbOK);
        return;
    }
    // 2
    bool Standaard = false;
    // One row of the standard kind is enough to go on; the loop below passes over rows of another
    // kind.
    for (int I : Rijen) Standaard = Standaard || Overzicht.Lijst.GetdataList(I).Soort == Overzicht.StandaardSoort;
    if (!Standaard) {
        ToonMelding("Geen converteerbare aangiften geselecteerd ", mtInformation, mbOK);
        return;
    }
    if (!hooks_.MaakConversieVenster) {
        ToonMelding("Converteren is nog niet beschikbaar.", mtInformation, mbOK);
        return;
    }
    // 3
    GekozenAangifte.clear();
    GekozenDocument = 0;
    const bool Serie = Tot > Van;
    hoofd_.Onbewaakt = true;
    hoofd_.SerieBezig = Serie;
    rt::StringList Resultaten;
    try {
        std::unique_ptr<TConversieVenster> Conversie = hooks_.MaakConversieVenster();
        // 4
        if (Conversie && Conversie->Toon(this)) {
            // 5
            if (Serie) bbStop->show();
            // Declared outside the loop so that its value carries over from one return to the
            // next. When it is 1 after a conversion the run ends, with that return's result
            // already in the list.
            int Overschrijven = 0;
            StartVoortgang("Bezig met conversie");
            for (int I : Rijen) {
                vq::processMessages();
                if (Stoppen) break;
                const Toverzicht Rij = Overzicht.Lijst.GetdataList(I);
                if (Rij.Soort == SoortVorigJaar) {
                    const AnsiString Resultaat =
                        Conversie->ConverteerAangifte(Overzicht.Map, Opslaggebied, Overschrijven, Rij.Soort, Rij.NaamOpSchijf);
                    if (!Serie) GekozenAangifte = HuidigBestand;
                    // The name and the result text each in their column of the result list.
                    Resultaten.add(Rij.Bestand + "\t" + TrimSpaties(Resultaat));
                }
                if (Overschrijven == 1) break;
                VolgendeStap();
            }
            // 6
            StopVoortgang();
            bbStop->hide();
            // Also reached after a stop, and then lists the returns handled up to that point.
            ToonResultaten(Resultaten, "Resultaten conversie", "Naam", "Resultaat");
        }
    } catch (...) {
        ErrorMessage("Fout bij conversie\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
    // 7
    hoofd_.Onbewaakt = false;
    hoofd_.SerieBezig = false;
    Stoppen = false;
}

// Uses the hooks it is given, not the registered ones, and ignores the kind. The form lives on the
// stack, so it is gone on return and what remains is the modal result and the state BijVerbergen
// left in the main form.
int ToonBestandsvenster(TVitHoofdForm& Hoofdform, const TBestandsvensterHooks& Hooks, int /*Soort*/, int Modus) {
    TfrmFile Venster(Hoofdform, Hooks, &Hoofdform);
    Venster.ZetModus(Modus);
    return Venster.Toon();
}
