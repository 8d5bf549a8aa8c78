/*
 * Lets the user pick one of a set of radio choices described in a record, and writes the picked
 * index back to it. KiesMetSelecteer passes the record's address to the dialog runner;
 * EersteKeerTonen gets it back, fills the controls and fits the dialog's height to them. The
 * record is reached through a pointer up to the moment of OK, so it must outlive the dialog.
 */
#include "mainwindow/FrmSelecteer.h"

#include <QApplication>
#include <QPushButton>

#include "foundation/ui/VitScherm.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

TfrmSelecteer::TfrmSelecteer(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("frmSelecteer");
    setWindowTitle(vq::qs("Selecteer"));
    resize(360, 200);
    eeToelichting = vq::create<TNewLabel>(this, this);
    eeToelichting->setObjectName("eeToelichting");
    eeToelichting->SetLabelOpmaak(loInfo);
    eeToelichting->setWordWrap(true);
    eeToelichting->setGeometry(10, 10, 340, 40);
    radioGroup = vq::create<TVitRadioGroup>(this, this);
    radioGroup->setObjectName("radioGroup");
    radioGroup->SetSoortgroep(sgGeen);
    radioGroup->SetArrangement(baVertical);
    radioGroup->setGeometry(10, 60, 340, 80);
    // Gets no place here; EersteKeerTonen sets it once the group's own position is known.
    lbGroep = vq::create<TNewLabel>(this, this);
    lbGroep->setObjectName("lbGroep");
    const auto Knop = [this](const char* Naam, const char* Tekst, int X) {
        auto* B = vq::create<QPushButton>(this, this);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->setGeometry(X, 160, 80, 26);
        return B;
    };
    bbOk = Knop("bbOk", "OK", 90);
    bbOk->setDefault(true);
    bbHelp = Knop("bbHelp", "&Help", 180);
    bbCancel = Knop("bbCancel", "Annuleren", 270);
    connect(bbOk, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOkClick(); }); });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
    connect(bbHelp, &QPushButton::clicked, this, [this] { vq::guarded([this] { ToonHelp(); }); });
}

void TfrmSelecteer::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    // A show without a record keeps the record it was given.
    auto* Rec = reinterpret_cast<TfrmSelecteerRec*>(Parameter);
    if (!Rec) return;
    rec_ = Rec;
    // The vertical step, used both for the gap below the explanation and for the height of each
    // choice; 18 pixels if there is no main form.
    const int U = VitHoofdform ? 2 * SchermEenheid() : 18;
    bbHelp->setVisible(!rec_->HelpOnderwerp.empty());
    bbCancel->setVisible(rec_->CancelToegestaan);
    if (!rec_->Caption.empty()) setWindowTitle(vq::qs(rec_->Caption));
    // Both heights are noted before anything changes, because the growth further down is measured
    // against them.
    const int OudToelichting = eeToelichting->height();
    const int OudGroep = radioGroup->height();
    if (!rec_->Toelichting.empty()) {
        eeToelichting->setText(vq::qs(rec_->Toelichting));
        eeToelichting->adjustSize();
        radioGroup->move(radioGroup->x(), eeToelichting->y() + eeToelichting->height() + U);
    } else {
        // The group moves up to where the explanation stood, from 60 to 10 in the design. Setting
        // the height to 0 makes the freed 40 pixels count in the growth.
        radioGroup->move(radioGroup->x(), eeToelichting->y());
        eeToelichting->hide();
        eeToelichting->resize(eeToelichting->width(), 0);
    }
    std::vector<AnsiString> Regels;
    AnsiString Regel;
    // "A\r\nB" gives the choices "A" and "B". A line break at the end adds no empty choice, but an
    // empty line in between does become one and takes up an index.
    for (char C : rec_->Items) {
        if (C == '\r') continue;
        if (C == '\n') {
            Regels.push_back(Regel);
            Regel.clear();
        } else {
            Regel += C;
        }
    }
    if (!Regel.empty()) Regels.push_back(Regel);
    radioGroup->SetItems(Regels);
    if (rec_->ItemIndex >= 0 && rec_->ItemIndex < static_cast<Int32>(Regels.size()))
        radioGroup->SetItemIndex(rec_->ItemIndex);
    // The group's caption stands on its top edge.
    lbGroep->setText(vq::qs(rec_->GroepCaption));
    lbGroep->adjustSize();
    // Needs the group's final position. Half the label's height above the edge lets the edge run
    // through the middle of the caption, and raise keeps the caption on top.
    lbGroep->move(radioGroup->x(), radioGroup->y() - lbGroep->height() / 2);
    lbGroep->raise();
    radioGroup->resize(radioGroup->width(), U * (static_cast<int>(Regels.size()) + 2));
    if (rec_->Breedte > 0) resize(rec_->Breedte, height());
    // Three choices at a step of 18 need 18 * (3 + 2) = 90 pixels, 10 more than the design's 80.
    // With an empty explanation the growth is 10 - 40 = -30: the dialog shrinks from 200 to 170
    // and the buttons move from 160 up to 130.
    const int Groei = (radioGroup->height() - OudGroep) + (eeToelichting->height() - OudToelichting);
    resize(width(), height() + Groei);
    for (QPushButton* B : {bbOk, bbHelp, bbCancel}) B->move(B->x(), B->y() + Groei);
}

void TfrmSelecteer::ZetHelpOnderwerp() {
    // Without a topic in the record HelpOnderwerp keeps the value it had.
    if (rec_ && !rec_->HelpOnderwerp.empty()) HelpOnderwerp = rec_->HelpOnderwerp;
}

void TfrmSelecteer::bbOkClick() {
    // With nothing picked OK does nothing and the dialog stays open. Only this method writes to
    // the record, so after a cancel ItemIndex is still the preselected one.
    if (radioGroup->ItemIndex() < 0) return;
    if (rec_) rec_->ItemIndex = radioGroup->ItemIndex();
    if (inModalRun()) setModalResult(vq::mr::Ok);
    else close();
}

bool TfrmSelecteer::closeQuery() {
    // If cancelling is not allowed, the form refuses to close until a choice is picked. isHidden
    // looks at the button's own state, where isVisible would also depend on its window being
    // shown.
    if (bbCancel->isHidden() && radioGroup->ItemIndex() < 0) return false;
    return TVitDlgForm::closeQuery();
}

int KiesMetSelecteer(TfrmSelecteerRec& Rec) {
    TVitDlgForm* D = nullptr;
    // The start parameter is an integer, so the record travels as its address; EersteKeerTonen
    // casts it back to the same type.
    const auto Data = reinterpret_cast<std::intptr_t>(&Rec);
    if (VitHoofdform) return VitHoofdform->DoeModaleDialoog(D, DlgKlasse<TfrmSelecteer>(), Data);
    return DraaiModaleDialoog(QApplication::activeWindow(), D, DlgKlasse<TfrmSelecteer>(), Data);
}
