/*
 * Lets the user edit the note of a page and, where asked, a status mark with a title and a
 * deadline. BewerkPaginaNotitie starts it for the current page; BewerkNotitie fills a TNoteRec,
 * runs the dialog on its address and stores the result on the page. Within the dialog
 * EersteKeerTonen fills the controls, RegistreerControls binds them, and closeQuery checks the
 * input and writes text and status back. The flag vullen_ is up while the code itself fills
 * controls, so that this does not count as a change by the user.
 */
#include "framework/Notitie.h"

#include <QGroupBox>
#include <QPalette>

#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/FormGrootte.h"
#include "framework/KolSGrid32.h"
#include "framework/Kleurtabel.h"
#include "framework/VitComps.h"
#include "framework/VitFormsHulp.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/DateTime.h"

namespace {

constexpr const char* FormSectie = "NotitieScherm";
constexpr int MemoHoogteZonderMarkering = 240;
constexpr int MemoHoogteMetMarkering = 150;
constexpr std::size_t TitelVanTekst = 35;

using vitforms::Kort;

// A date below 0.1, which includes the 0 that stands for none, gives an empty text instead of a
// date near day zero.
AnsiString DatumTekst(rt::TDateTime Datum) {
    return Datum >= 0.1 ? AnsiString(rt::formatDateTime("dd/mm/yyyy", Datum, '/')) : AnsiString();
}

// A grid of one cell serves as a text field. The limit of 255 characters is the same one
// RegistreerControls passes when it binds the cell.
TKolomGrid* MaakCel(QWidget* Form) {
    auto* Cel = vq::create<TKolomGrid>(Form, Form);
    Cel->ZetAfmetingen(1, 1, 1, 1);
    Cel->ZetValidatie(0, valTekst);
    Cel->ZetMaxKars(0, 255);
    return Cel;
}

TNewLabel* MaakLabel(QWidget* Form, const char* Tekst) {
    auto* L = vq::create<TNewLabel>(Form, Form);
    L->setText(Tekst);
    return L;
}

// The last lines of the note that hold nothing above blank go.
AnsiString ZonderLegeSlotregels(AnsiString Tekst) {
    // Each round looks at the last line and cuts it off with its line break if it is blank. From
    // "a", CR LF, a space, CR LF, the first round removes the empty last line, the second the line
    // with the space, and the third returns "a". A text of blank lines only becomes empty.
    for (;;) {
        const std::size_t Plek = Tekst.rfind('\n');
        const std::size_t Begin = Plek == AnsiString::npos ? 0 : Plek + 1;
        if (BevatTekens(Tekst.substr(Begin))) return Tekst;
        if (Plek == AnsiString::npos) return {};
        Tekst.resize(Plek > 0 && Tekst[Plek - 1] == '\r' ? Plek - 1 : Plek);
    }
}

}  // namespace

// The offset of 5 relies on the order of the items in rgStatus: status 8 is index 3,
// "Waarschuwing", and index 3 gives 8 again. A status such as 3 shows as "(geen)" and is therefore
// saved as 0 when the dialog closes.
Int32 StatusNaarIndex(Int32 Status) { return Status >= 6 && Status <= 9 ? Status - 5 : 0; }
Int32 IndexNaarStatus(Int32 Index) { return Index >= 1 && Index <= 4 ? Index + 5 : 0; }

// Only creates and connects the controls. Placing and filling them waits for EersteKeerTonen,
// because both depend on the record.
TfrmNotitie::TfrmNotitie(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("frmNotitie");
    setWindowTitle("Aantekening");
    LNotitie = MaakLabel(this, "Notitie");
    Memo1 = vq::create<TVitMemo>(this, this);
    Memo1->setObjectName("Memo1");
    gbMarkering = vq::create<QGroupBox>(this, this);
    gbMarkering->setTitle("Eigen markering");
    rgStatus = vq::create<TVitRadioGroup>(this, gbMarkering);
    rgStatus->setObjectName("rgStatus");
    rgStatus->SetItems({"(geen)", "Nog niet gereed", "Opmerking", "Waarschuwing", "Showstopper"});
    rgStatus->SetArrangement(baVertical);
    for (int I = 0; I < 5; ++I) {
        sbStatus[I] = vq::create<TVitSpeedButton>(this, gbMarkering);
        sbStatus[I]->setObjectName(QString("sbStatus%1").arg(I));
        sbStatus[I]->setText(QString::number(I));
        QObject::connect(sbStatus[I], &QAbstractButton::clicked, this, [this, I] { rgStatus->SetItemIndex(I); });
    }
    LTitel = MaakLabel(this, "Titel");
    TitelCel = MaakCel(this);
    TitelCel->setObjectName("TitelCel");
    LDatumInvoer = MaakLabel(this, "Datum invoer");
    DatumInvoer = MaakLabel(this, "");
    LDatumWijziging = MaakLabel(this, "Datum wijziging");
    DatumWijziging = MaakLabel(this, "");
    LOplossenVoor = MaakLabel(this, "Oplossen voor");
    OplossenVoorCel = MaakCel(this);
    OplossenVoorCel->setObjectName("OplossenVoorCel");
    bbOk = vq::create<TVitBitBtn>(this, this);
    bbOk->setObjectName("bbOk");
    bbOk->SetKind(bkOK);
    bbOk->setText("OK");
    // Any change of the note or the status while the dialog is open changes the return.
    QObject::connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!vullen_) Gewijzigd = true;
    });
    rgStatus->OnClick = [this] { StatusGekozen(); };
}

// Keeps the bound radioIndex_ in step with the group, and shows the deadline only for a real
// status in a dialog with details. Choosing "(geen)" hides it, and closeQuery then empties it.
void TfrmNotitie::StatusGekozen() {
    if (vullen_) return;
    Gewijzigd = true;
    radioIndex_ = rgStatus->ItemIndex();
    const bool Deadline = rec_ && rec_->ToonDetails && rgStatus->ItemIndex() > 0;
    LOplossenVoor->setVisible(Deadline);
    OplossenVoorCel->setVisible(Deadline);
}

// Stacks the parts from top to bottom, with Y as the next free position, and sizes the form to
// fit; rec_ must be set. With marking and details Y runs 8, 26, 184, 312, 416, so the form becomes
// 454 high; with neither it stops at 274 and the height is 312.
void TfrmNotitie::Schik() {
    const int Breedte = 430;
    int Y = 8;
    LNotitie->setGeometry(8, Y, 200, 16);
    Y += 18;
    const int MemoHoogte = rec_->ToonMarkering ? MemoHoogteMetMarkering : MemoHoogteZonderMarkering;
    Memo1->setGeometry(8, Y, Breedte - 16, MemoHoogte);
    Y += MemoHoogte + 8;
    if (rec_->ToonMarkering) {
        gbMarkering->setGeometry(8, Y, Breedte - 16, 120);
        rgStatus->setGeometry(8, 18, 200, 96);
        for (int I = 0; I < 5; ++I) sbStatus[I]->setGeometry(220 + 24 * I, 18, 22, 22);
        Y += 128;
    }
    if (rec_->ToonDetails) {
        // The deadline row gets its place even while it is hidden, so StatusGekozen can show it
        // later without a new layout.
        for (auto [Label, Veld] : {std::pair<QWidget*, QWidget*>{LTitel, TitelCel}, {LDatumInvoer, DatumInvoer},
                                   {LDatumWijziging, DatumWijziging}, {LOplossenVoor, OplossenVoorCel}}) {
            Label->setGeometry(8, Y + 3, 110, 16);
            Veld->setGeometry(120, Y, Breedte - 128, 22);
            Y += 26;
        }
    }
    bbOk->setGeometry(Breedte - 88, Y + 4, 80, 26);
    resize(Breedte, Y + 38);
}

void TfrmNotitie::EersteKeerTonen(std::intptr_t Parameter) {
    rec_ = reinterpret_cast<TNoteRec*>(Parameter);
    if (!rec_) {
        // Nothing to edit: the run ends at once instead of showing an empty dialog that cannot close.
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        throw EVitFouten("TfrmNotitie.initialiseer: aStructure niet gevuld");
    }
    // Stays up until the base class has bound the controls; without it, loading the note would
    // already mark the return as changed.
    vullen_ = true;
    // 1
    if (!rec_->Titel.empty()) setWindowTitle(vq::qs(rec_->Titel));
    // 2: dark blue on light yellow, or the other way round on a dark scheme
    const bool Donker = IsDonkereKleur(KleurAchtergrond);
    // A TColor has blue in its high byte and red in its low byte, so 0x8B0000 is dark blue and
    // 0xB0F0F0 light yellow.
    const TColor Achter = Donker ? 0x8B0000 : 0xB0F0F0, Voor = Donker ? 0xB0F0F0 : 0x8B0000;
    QPalette P = Memo1->palette();
    P.setColor(QPalette::Base, vq::toQColor(Achter));
    P.setColor(QPalette::Text, vq::toQColor(Voor));
    Memo1->setPalette(P);
    // 3
    gbMarkering->setVisible(rec_->ToonMarkering);
    for (QWidget* W : std::initializer_list<QWidget*>{LTitel, TitelCel, LDatumInvoer, DatumInvoer, LDatumWijziging,
                                                      DatumWijziging})
        W->setVisible(rec_->ToonDetails);
    LOplossenVoor->setVisible(rec_->ToonDetails && rec_->Status != 0);
    OplossenVoorCel->setVisible(rec_->ToonDetails && rec_->Status != 0);
    // Comes before the stored form size is read, because Schik ends with a resize that would
    // otherwise replace that size.
    Schik();
    // 4
    if (VitHoofdform && VitHoofdform->HeeftInibestand()) LeesFormGrootte(this, VitHoofdform->Inibestand(), FormSectie);
    // 5
    Memo1->ZetTekst(rec_->Tekst);
    // Must be set before the base class call below, which binds the radio group to this field.
    radioIndex_ = StatusNaarIndex(rec_->Status);
    rgStatus->SetItemIndexStil(radioIndex_);
    DatumInvoer->setText(vq::qs(DatumTekst(rec_->Invoerdatum)));
    DatumWijziging->setText(vq::qs(DatumTekst(rec_->Wijzigingsdatum)));
    // 6: the first cycle binds the controls
    TVitDlgForm::EersteKeerTonen(Parameter);
    vullen_ = false;
}

// Title and deadline are bound to the fields of the caller's record itself, which is why
// closeQuery does not copy them. The record must therefore live as long as the dialog uses it.
void TfrmNotitie::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    if (!rec_) return;
    KoppelControl(*Memo1);
    KoppelRadioGroupGetal(*rgStatus, radioIndex_);
    KoppelGridCelTekst(0, 0, *TitelCel, 255, rec_->Titel);
    KoppelGridCelTekst(0, 0, *OplossenVoorCel, 255, rec_->OplossenVoor);
}

bool TfrmNotitie::closeQuery() {
    if (!rec_) return TVitDlgForm::closeQuery();
    // 1
    if (rgStatus->ItemIndex() > 0 && rt::trim(Memo1->Tekst()).empty()) {
        ToonMelding("Geef een omschrijving voor uw waarschuwing in de notitie ", mtWarning, mbOK);
        return false;
    }
    // The base class can still refuse to close, so text and status go to the record only after it
    // agrees.
    if (!TVitDlgForm::closeQuery()) return false;
    // 2
    vullen_ = true;
    // Removing the blank last lines changes the memo, so vullen_ is raised around it to keep this
    // from counting as an edit.
    Memo1->ZetTekst(ZonderLegeSlotregels(Memo1->Tekst()));
    vullen_ = false;
    if (VitHoofdform && VitHoofdform->HeeftInibestand())
        SchrijfFormGrootte(this, VitHoofdform->Inibestand(), FormSectie);
    rec_->Status = IndexNaarStatus(rgStatus->ItemIndex());
    rec_->Tekst = Memo1->Tekst();
    // A deadline belongs to a status; without one, an earlier deadline is dropped.
    if (rec_->Status == 0) rec_->OplossenVoor.clear();
    // A note without a title takes the first 35 characters of its text, or the whole text if that
    // is shorter.
    if (rec_->Titel.empty()) rec_->Titel = rec_->Tekst.substr(0, TitelVanTekst);
    if (rec_->Status != 0 && rec_->Tekst.empty()) rec_->Tekst = rec_->Titel;
    return true;
}

// ---- the note editor of the pages

void BewerkNotitie(bool Markeren, const AnsiString& SubformNaam, const AnsiString& Kenmerk) {
    TVitHoofdForm* H = VitHoofdform;
    if (!H) return;
    // 1
    TNoteRec Rec;
    // A request to mark always shows the status group; in marking mode the group also appears for
    // an ordinary note, but without title, dates and deadline.
    Rec.ToonMarkering = Markeren || H->MarkeringModus;
    Rec.ToonDetails = Markeren;
    Rec.Titel = Kort(Kenmerk);
    // 2
    if (H->MarkeringModus) {
        Int32 Niveau = 0;
        AnsiString Tekst;
        if (H->ZoekNotitie(SubformNaam, Kenmerk, Tekst, Niveau)) {
            Rec.Tekst = Tekst;
            Rec.Status = Niveau;
        }
    }
    // 3
    if (rt::StringList* Notitie = nullptr; H->ZoekPaginaNotitie(SubformNaam, Kenmerk, Notitie)) {
        AnsiString Tekst;
        for (Int32 I = 0; I < Notitie->count(); ++I) Tekst += (I ? "\r\n" : "") + (*Notitie)[I];
        Rec.Tekst = Tekst;
    }
    // 4
    TVitDlgForm* Dialoog = nullptr;
    // The dialog gets the address of the local record as an integer, which EersteKeerTonen casts
    // back. An answer of 0 leaves the page note and the marking as they were.
    if (H->DoeModaleDialoog(Dialoog, DlgKlasse<TfrmNotitie>(), reinterpret_cast<std::intptr_t>(&Rec)) == 0) return;
    // 5, 6: only on the page the note was asked for; the user may have moved on meanwhile
    TVitSubForm* Scherm = H->HuidigeSubForm;
    // The screen name is compared without regard to case, the page name exactly.
    if (!Scherm || !rt::sameText(Scherm->GeefNaam(), SubformNaam) || Scherm->HuidigePaginaNaam() != Kenmerk) return;
    rt::StringList Regels;
    Regels.setText(Rec.Tekst);
    Scherm->ZetPaginaNotitie(Regels);
    // Without the status group the user had no status to choose, so no marking is written.
    if (Rec.ToonMarkering) {
        // The index may point at no entry of the table of contents; the marking then gets an empty
        // key instead of a read outside the list.
        const bool MetToc = H->HuidigeToc >= 0 && H->HuidigeToc < H->TocList.Count();
        const AnsiString Sleutel = MetToc ? H->TocList[H->HuidigeToc]->Sleutel : AnsiString();
        H->ZetNotitie(Rec.Status, Kort("Eigen markering via notitie bij " + Sleutel + "\r\n" + Rec.Tekst));
    }
}

void TVitHoofdForm::BewerkPaginaNotitie() {
    // The field being edited must be left first; if VerlaatVeld refuses, the dialog does not open.
    if (!NotitieControl || !HuidigeSubForm || !HuidigeSubForm->VerlaatVeld()) return;
    TVitSubForm* Scherm = HuidigeSubForm;
    BewerkNotitie(GeefNotitieSoort() != 0, Scherm->GeefNaam(), Scherm->HuidigePaginaNaam());
    // Reads HuidigeSubForm again instead of using Scherm, because the current screen may have
    // changed or gone while the dialog was open.
    if (HuidigeSubForm) HuidigeSubForm->Herbouw();
}
