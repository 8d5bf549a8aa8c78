/*
 * Shows a mortgage calculator whose fields are bound to one state object held outside the dialog.
 * The constructor lays out the controls, RegistreerControls ties them to that state, Bereken
 * recalculates it in place and ToonToestand renews the captions that depend on the calculation
 * year. A showing is bracketed by doShow and hideEvent, which save and restore Gewijzigd.
 */
#include "tools/qt/DlgAnnuiteit.h"

#include <QPushButton>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "tools/Annuiteitberekening.h"
#include "tools/qt/Calculatorhulp.h"

TfAnnuiteit::TfAnnuiteit(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("fAnnuiteit");
    // The escape is the single byte for ï; it ends at the t, which is no hex digit.
    setWindowTitle(vq::qs("Annu\xEFteitenberekening"));
    resize(470, 250);
    using calculator::Grid;
    using calculator::Label;
    using calculator::Uitkomst;
    Label(this, "", "Startdatum hypotheek", 10, 12);
    kgStartDatum = Grid(this, "kgStartDatum", 300, 9, valDatumEE, 8);
    Label(this, "", "Hypotheekschuld", 10, 36);
    kgLening = Grid(this, "kgLening", 300, 33, valPosInt, 10);
    Label(this, "", "Rentepercentage ", 10, 60);
    kgRentepercentage = Grid(this, "kgRentepercentage", 300, 57, valPosExt, 4);
    kgRentepercentage->Kol(0).SetDecs(2);
    Label(this, "", "Berekening over het jaar", 10, 84);
    kgBerekeningsjaar = Grid(this, "kgBerekeningsjaar", 300, 81, valJaarInt, 4);
    kgBerekeningsjaar->Kol(0).SetMinValueStr("2013");
    kgBerekeningsjaar->Kol(0).SetMaxValueStr("2099");
    Label(this, "", "Annu\xEFteit (rente + aflossing) per maand", 10, 116);
    Label(this, "", "(bij 30-jarige hypotheek)", 10, 132);
    clAnnuiteit = Uitkomst(this, "clAnnuiteit", 300, 116, valExt, 2);
    // This caption and the two below start empty because their text comes from the calculation
    // year; ToonToestand fills them.
    lblAflossingInJaar = Label(this, "lblAflossingInJaar", "", 10, 156);
    clAflossingInJaar = Uitkomst(this, "clAflossingInJaar", 300, 156, valExt, 2);
    lblAflossingTmJaar = Label(this, "lblAflossingTmJaar", "", 10, 176);
    clAflossingTmJaar = Uitkomst(this, "clAflossingTmJaar", 300, 176, valExt, 2);
    lblMaxHypotheekschuld = Label(this, "lblMaxHypotheekschuld", "", 10, 196);
    clMaxHypotheekschuld = Uitkomst(this, "clMaxHypotheekschuld", 300, 196, valPosExt, 2);
    for (TCalcLabel* L : {clAnnuiteit, clAflossingInJaar, clAflossingTmJaar, clMaxHypotheekschuld})
        L->SetValutaDisp(vdNormaal);
    bbSluiten = vq::create<QPushButton>(this, this);
    bbSluiten->setObjectName("bbSluiten");
    bbSluiten->setText(vq::qs("&Sluiten"));
    bbSluiten->setGeometry(370, 216, 90, 26);
    // The dialog has no cancel button: what was entered already sits in the shared state, so
    // closing has nothing left to store.
    QObject::connect(bbSluiten, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
}

void TfAnnuiteit::doShow() {
    // Saved before the base class shows the dialog, so a change to the flag during that step is
    // undone on hiding as well.
    gewijzigdBijTonen_ = Gewijzigd;
    TVitDlgForm::doShow();
}

void TfAnnuiteit::hideEvent(QHideEvent* E) {
    TVitDlgForm::hideEvent(E);
    // Restored after the base handler, so that a change made there does not survive either.
    Gewijzigd = gewijzigdBijTonen_;
}

void TfAnnuiteit::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    // Taken by reference: the fields bound here must be the very ones that Bereken works on, not
    // those of a copy.
    TAnnuiteitToestand& T = Annuiteittoestand();
    // The 8 matches the length the constructor gave this grid; change them together.
    KoppelGridCelTekst(0, 0, *kgStartDatum, 8, T.Startdatum);
    KoppelGridCelGetal(0, 0, *kgLening, T.Hypotheekschuld);
    KoppelGridCelExtended(0, 0, *kgRentepercentage, T.Rentepercentage);
    KoppelGridCelGetal(0, 0, *kgBerekeningsjaar, T.Berekeningsjaar);
    KoppelCalcLabelExtended(*clAnnuiteit, T.Annuiteit);
    KoppelCalcLabelExtended(*clAflossingInJaar, T.AflossingInJaar);
    KoppelCalcLabelExtended(*clAflossingTmJaar, T.AflossingTmJaar);
    KoppelCalcLabelExtended(*clMaxHypotheekschuld, T.MaxHypotheekschuld);
}

void TfAnnuiteit::Bereken() {
    TVitDlgForm::Bereken();
    BerekenAnnuiteit(Annuiteittoestand());
}

void TfAnnuiteit::ToonToestand() {
    TVitDlgForm::ToonToestand();
    // The captions are derived anew from the current year each time, so they can't lag behind the
    // figures beside them.
    const TAnnuiteitOpschriften O = AnnuiteitOpschriften(Annuiteittoestand().Berekeningsjaar);
    lblAflossingInJaar->SetCaption(O.AflossingInJaar);
    lblAflossingTmJaar->SetCaption(O.AflossingTmJaar);
    lblMaxHypotheekschuld->SetCaption(O.MaxHypotheekschuld);
}
