/*
 * Asks for the data of a usufruct or benefit and shows its computed value. Controls and
 * calculation meet in the one state of Kapitalisatietoestand: RegistreerControls binds the
 * controls to it, Bereken works on it, and ToonToestand adjusts the caption and the second age to
 * it. Each showing first resets that state and remembers the modified flag, which hiding puts
 * back.
 */
#include "tools/qt/bbKapi.h"

#include <QPushButton>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "tools/FiscVrgt.h"
#include "tools/qt/Calculatorhulp.h"

namespace {

// Tekens has one character per item, in the same order, such as "vu" for "vruchtgebruik" and
// "uitkering". H covers title and items together: at Y 8 and H 44 the group starts at 24, is 28
// high and ends at 52.
TVitRadioGroup* KapiGroep(QWidget* Ouder, const char* Naam, const AnsiString& Titel, std::vector<AnsiString> Items,
                          const char* Tekens, int X, int Y, int B, int H) {
    // The group's title as a label over its items.
    calculator::Label(Ouder, "", Titel, X, Y);
    auto* G = vq::create<TVitRadioGroup>(Ouder, Ouder);
    G->setObjectName(Naam);
    G->SetItems(std::move(Items));
    G->SetReturnedChars(Tekens);
    G->setGeometry(X, Y + 16, B, H - 16);
    return G;
}

}  // namespace

TFrmKapitalisatie::TFrmKapitalisatie(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("FrmKapitalisatie");
    setWindowTitle(vq::qs("Vruchtgebruik"));
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(470, 330);
    using calculator::Grid;
    using calculator::Label;
    rgVruchtOfUitk = KapiGroep(this, "rgVruchtOfUitk", "Vruchtgebruik of uitkering", {"vruchtgebruik", "uitkering"},
                               "vu", 10, 8, 300, 44);
    lbUitkering = Label(this, "lbUitkering", "Waarde van ...", 10, 64);
    kgUitkering = Grid(this, "kgUitkering", 220, 61, valPosInt, 10);
    ergAfhang = KapiGroep(this, "ergAfhang", "Afhankelijk van het leven van: ", {"1", "2", "3", "4"}, "1234", 10, 88,
                          200, 44);
    Label(this, "", "1 = 1 persoon", 220, 88);
    Label(this, "", "2 = Langstlevende van meer personen", 220, 104);
    Label(this, "", "3 = Vervalt bij overlijden van eerste persoon", 220, 120);
    Label(this, "", "4 = Niet afhankelijk", 220, 136);
    Label(this, "", "Leeftijd", 10, 160);
    kgLeeftijd1 = Grid(this, "kgLeeftijd1", 220, 157, valPosInt, 3, 1, 50);
    rgGeslag = KapiGroep(this, "rgGeslag", "Geslacht", {"man", "vrouw"}, "mv", 10, 182, 200, 44);
    lbLeeftijdAnder = Label(this, "lbLeeftijdAnder", "Leeftijd ander ", 10, 238);
    kgLeeftijd2 = Grid(this, "kgLeeftijd2", 220, 235, valPosInt, 3, 1, 50);
    Label(this, "", "Vervalt na", 10, 262);
    kgVervaltNa = Grid(this, "kgVervaltNa", 220, 259, valPosInt, 3, 1, 50);
    Label(this, "", "jaar  (leeg = vervalt niet)", 280, 262);
    auto* Waarde = Label(this, "", "Waarde vruchtgebruik:", 10, 294);
    Waarde->SetFontKleur(0x800000);  // navy
    clKapitTotaal = calculator::Uitkomst(this, "clKapitTotaal", 220, 294, valInt);
    clKapitTotaal->SetFontKleur(0x800000);
    bbOK = vq::create<QPushButton>(this, this);
    bbOK->setObjectName("bbOK");
    bbOK->setText(vq::qs("OK"));
    bbOK->setGeometry(370, 290, 80, 26);
    QObject::connect(bbOK, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    // Makes Enter in the dialog work as a click on OK.
    setDefaultButton(bbOK);
}

void TFrmKapitalisatie::doShow() {
    // The flag is saved before the base class shows the dialog, so that no change made during or
    // after that is taken for the earlier value.
    gewijzigdBijTonen_ = Gewijzigd;
    // The state outlives the showing, so without this reset the previous entries would come back.
    Kapitalisatietoestand() = {};
    TVitDlgForm::doShow();
}

void TFrmKapitalisatie::hideEvent(QHideEvent* E) {
    TVitDlgForm::hideEvent(E);
    // Restored after the base class has handled the hiding, so this value is the one that remains.
    Gewijzigd = gewijzigdBijTonen_;
}

void TFrmKapitalisatie::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    TKapitalisatieToestand& T = Kapitalisatietoestand();
    KoppelRadioGroupTekst(*rgVruchtOfUitk, T.VruchtOfUitkering);
    KoppelGridCelGetal(0, 0, *kgUitkering, T.Bedrag);
    KoppelRadioGroupTekst(*ergAfhang, T.Afhankelijk);
    KoppelGridCelGetal(0, 0, *kgLeeftijd1, T.Leeftijd);
    KoppelRadioGroupTekst(*rgGeslag, T.Geslacht);
    KoppelGridCelGetal(0, 0, *kgLeeftijd2, T.LeeftijdAnder);
    KoppelGridCelGetal(0, 0, *kgVervaltNa, T.VervaltNa);
    KoppelCalcLabelGetal(*clKapitTotaal, T.Uitkomst);
    ToonWaarden();
}

void TFrmKapitalisatie::Bereken() { BerekenKapitalisatie(Kapitalisatietoestand()); }

void TFrmKapitalisatie::ToonToestand() {
    TVitDlgForm::ToonToestand();
    const TKapitalisatieToestand& T = Kapitalisatietoestand();
    lbUitkering->SetCaption(T.BedragOpschrift);
    // Only kind 2 uses a second life; for the other kinds the other person's age is greyed out and
    // its grid made inactive.
    const bool TweeLevens = T.KapitalisatieSoort == 2;
    lbLeeftijdAnder->setEnabled(TweeLevens);
    kgLeeftijd2->SetActief(TweeLevens);
    ToonWaarden();
}

void TFrmKapitalisatie::activate() {
    TVitDlgForm::activate();
    // At activation the result and the enabled fields are brought in line with the state before
    // the user enters anything.
    vq::guarded([this] {
        Bereken();
        ToonToestand();
    });
}
