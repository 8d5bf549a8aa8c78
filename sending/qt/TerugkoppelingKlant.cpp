/*
 * Records the client's answer on waiting send files and reports it as the modal result. FormShow
 * resets the dialog and takes today's date, a click on a choice explains what Ok will do, and
 * bbZetStatusClick stores the answer through ZetAkkoord before Sluit ends the dialog. The files
 * themselves are not touched here: the caller acts on Yes or No. The flag Getoond keeps the
 * explanation from being built while the dialog is still being reset.
 */
#include "sending/qt/TerugkoppelingKlant.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <exception>

#include "foundation/Datums.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Verzendmedium.h"
#include "sending/qt/VerzendBesturing.h"

namespace {

// The person's answer and date, the return's approval.
constexpr int TerugkoppelingAntwoord = 12034;
constexpr int TerugkoppelingDatum = 10136;
constexpr int TerugkoppelingAkkoordKlant = 11033;
constexpr int TerugkoppelingBreedte = 480;

}  // namespace

TdlgTerugkoppelingKlant::TdlgTerugkoppelingKlant(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgTerugkoppelingKlant");
    setWindowTitle(vq::qs("Terugkoppeling klant"));
    const auto label = [this](const char* Naam, const char* Tekst, int X, int Y, TLabelOpmaak Opmaak = loNormaal) {
        return VerzendLabel(this, this, Naam, Tekst, X, Y, Opmaak);
    };
    const auto knop = [this](const char* Naam, const char* Tekst, int X, int Y, int B) {
        return VerzendKnop(this, this, Naam, Tekst, X, Y, B);
    };
    // y is the top of the next row. The rows start at 12, 44, 68, 124 and 204, which makes the
    // dialog 242 high. Labels beside a button stand 4 lower, to line up with its caption.
    int y = 12;
    LDatumKop = label("LDatumKop", "Datum", 12, y + 4);
    Ldatum = label("Ldatum", "", 110, y + 4, loInfo);
    bbWijzigDatum = knop("bbWijzigDatum", "wijzigen...", 300, y, 80);
    LDatumBuiten = label("LDatumBuiten", "??", 390, y + 4, loAlarm);
    y += 32;
    // The user and the client's reason are not asked in this program: they stay hidden, in place.
    LGebruikerKop = label("LGebruikerKop", "Gebruiker", 12, y + 4);
    LGebruiker = label("LGebruiker", "", 110, y + 4, loInfo);
    LRedenKop = label("LRedenKop", "Reden klant", 12, y + 4);
    mOpmerking = vq::create<vq::PlainTextEdit>(this, this);
    mOpmerking->setObjectName("mOpmerking");
    mOpmerking->setGeometry(110, y, TerugkoppelingBreedte - 122, 60);
    for (QWidget* W : {static_cast<QWidget*>(bbWijzigDatum), static_cast<QWidget*>(LDatumBuiten),
                       static_cast<QWidget*>(LGebruikerKop), static_cast<QWidget*>(LGebruiker),
                       static_cast<QWidget*>(LRedenKop), static_cast<QWidget*>(mOpmerking)})
        W->hide();
    LNieuweStatus = label("LNieuweStatus", "Te verzenden aangifte(n)", 12, y, loSubKop);
    y += 24;
    rgNieuweStatus = vq::create<TVitRadioGroup>(this, this);
    rgNieuweStatus->setObjectName("rgNieuweStatus");
    rgNieuweStatus->SetGapHorz(5);
    rgNieuweStatus->SetItems({"Klant gaat akkoord", "Klant gaat niet akkoord"});
    rgNieuweStatus->SetArrangement(baVertical);
    rgNieuweStatus->setGeometry(20, y, TerugkoppelingBreedte - 40, 48);
    y += 56;
    // The explanation starts empty and grows with its lines; the 80 pixels below its top are kept
    // free for it, so the buttons need not move.
    eeAkkoord = vq::create<TVitEtiket>(this, this);
    eeAkkoord->setObjectName("eeAkkoord");
    eeAkkoord->move(24, y);
    y += 80;
    // Placed from the right edge: with a width of 480 the buttons start at 204, 292 and 388, with
    // gaps of 8 and a margin of 12 at the right.
    bbZetStatus = knop("bbZetStatus", "Ok", TerugkoppelingBreedte - 276, y, 80);
    bbZetStatus->setDefault(true);
    bbAnnuleren = knop("bbAnnuleren", "Annuleren", TerugkoppelingBreedte - 188, y, 88);
    bbHelp = knop("bbHelp", "Help", TerugkoppelingBreedte - 92, y, 80);
    y += 38;
    resize(TerugkoppelingBreedte, y);
    setMinimumSize(TerugkoppelingBreedte, y);

    rgNieuweStatus->OnClick = [this] { vq::guarded([this] { rgNieuweStatusClick(); }); };
    QObject::connect(bbZetStatus, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbZetStatusClick(); }); });
    QObject::connect(bbAnnuleren, &QPushButton::clicked, this, [this] { Sluit(vq::mr::Cancel); });
    QObject::connect(bbHelp, &QPushButton::clicked, this, [this] {
        ZetHelpOnderwerp();
        ToonHelp();
    });
}

void TdlgTerugkoppelingKlant::ZetHelpOnderwerp() { HelpOnderwerp = "Akkoord_en_verzend"; }

void TdlgTerugkoppelingKlant::EersteKeerTonen(std::intptr_t Parameter) {
    // The reset comes before the base class's own first showing, so that step already finds the
    // date and the empty explanation in place.
    FormShow();
    TVitDlgForm::EersteKeerTonen(Parameter);
}

void TdlgTerugkoppelingKlant::FormShow() {
    // While this is false rgNieuweStatusClick returns at once, so a click event raised during the
    // reset cannot write an explanation.
    Getoond = false;
    LDatumBuiten->hide();
    LRedenKop->hide();
    mOpmerking->hide();
    mOpmerking->clear();
    Opmerking.clear();
    AkkoordDatum = Vandaag();
    // The label shows the date in words; AkkoordDatum keeps the "ddmmyyyy" form that ZetAkkoord
    // stores.
    Ldatum->SetCaption(DatumVoluit(AkkoordDatum));
    Ldatum->adjustSize();
    eeAkkoord->SetLines({});
    Getoond = true;
}

// Only explains the choice; nothing is stored until Ok. The lines are built anew at each click, so
// with no item chosen the explanation is emptied.
void TdlgTerugkoppelingKlant::rgNieuweStatusClick() {
    if (!Getoond) return;
    rt::StringList Regels;
    const auto Regel = [&Regels](const char* Tekst) { Regels.add(AnsiString(Tekst) + " "); };
    switch (rgNieuweStatus->ItemIndex()) {
        case 0:
            Regel("De klant gaat akkoord met het inzenden van de aangiften");
            // The two tests stand apart because both can hold, in which case the user sees both
            // the line on the send files and the one on printing.
            if (VerzendingViaQTR())
                Regel(QTRDatabaseModus ? "Na een klik op Ok worden de verzendbestand(en) naar Te verzenden verplaatst"
                                       : "Na een klik op Ok worden de verzendbestand(en) in QTR geplaatst");
            if (VerzendingOpPapier()) Regel("Druk de aangifte(n) af via het afdrukscherm");
            break;
        case 1:
            Regel("De klant gaat NIET akkoord met het inzenden van de aangiften");
            Regel("Na een klik op Ok worden de verzendbestanden verwijderd");
            Regel("en de aangifte ontgrendeld. ");
            break;
        default: break;
    }
    // The label fits itself to its lines.
    eeAkkoord->SetLines(Regels);
}

void TdlgTerugkoppelingKlant::ZetAkkoord(const char* Antwoord, const char* AkkoordKlant) {
    // Person 0 is handled in any case, person 1 only when PartnerAanwezig is not zero. The bound
    // matters because the body writes: without it a return with no partner would get a partner's
    // answer and date.
    for (int Wie = 0; Wie <= (PartnerAanwezig != 0 ? 1 : 0); ++Wie) {
        // A return sent before keeps the answer it had.
        if (Aangiftemedium(Wie) == "a") continue;
        PersoonsCode(Wie, TerugkoppelingAntwoord) = Antwoord;
        PersoonsTekst(Wie, TerugkoppelingDatum) = AkkoordDatum;
    }
    // Set once for the whole return, even when the loop skipped each person. An empty AkkoordKlant
    // clears an earlier approval.
    AlgemeneCode(TerugkoppelingAkkoordKlant) = AkkoordKlant;
    Gewijzigd = true;
}

void TdlgTerugkoppelingKlant::bbZetStatusClick() {
    // The dialog is closed only after ZetAkkoord has returned. If storing throws a standard
    // exception, the message appears and the dialog stays open for another try or for Annuleren.
    try {
        switch (rgNieuweStatus->ItemIndex()) {
            case 0:
                ZetAkkoord("j", "j");
                Sluit(vq::mr::Yes);
                return;
            case 1:
                // Refusing has heavy results, so it is confirmed first. Abort returns before
                // anything is stored and leaves the dialog open with the choice still made.
                if (ToonMelding("De klant gaat NIET akkoord  \r\nmet de in te sturen aangifte: \r\n" + Opmerking,
                                mtWarning, mbOK | mbAbort) == vq::mr::Abort)
                    return;
                // The person gets "n" as answer while the return's approval is emptied, not set to
                // "n".
                ZetAkkoord("n", "");
                Sluit(vq::mr::No);
                return;
            default:
                ToonMelding("Geen keuze tussen akkoord/niet akkoord gemaakt", mtInformation, mbOK);
                return;
        }
    } catch (const std::exception& E) {
        ToonFout(AnsiString("Fout bij het zetten van de status: \r\n") + E.what());
    }
}

void TdlgTerugkoppelingKlant::Sluit(int Resultaat) {
    // A modal result means something only to a caller waiting in a modal run; shown in any other
    // way, the dialog is simply closed.
    if (inModalRun()) setModalResult(Resultaat);
    else close();
}
