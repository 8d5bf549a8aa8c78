/*
 * Shows what one set of box-1 inputs leads to in each plan year, as a table with a column per
 * year. The inputs and results live in Belastingplantoestand(), outside the dialog: the first
 * showing fills the inputs and empties the results, RegistreerControls binds the cells to them and
 * Bereken replaces the results. The scheme colours are applied after the base class has shown or
 * activated the window, and Gewijzigd is put back when it hides.
 */
#include "tools/qt/DlgBelastingplan20192020.h"

#include <QPushButton>

#include "foundation/Getallen.h"
#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "tools/qt/Calculatorhulp.h"

TfBelastingPlan2019::TfBelastingPlan2019(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("fBelastingPlan2019");
    setWindowTitle(vq::qs("Belastingplan 2019 / 2020"));
    resize(820, 420);
    // Its colours come from the scheme letter, not from the main form.
    OuderKleur = false;
    using calculator::Grid;
    using calculator::Label;
    Label(this, "", "Inkomensgegevens ", 10, 8);
    struct Invoer {
        const char* Naam;
        const char* Opschrift;
    };
    // The order here decides which grid each member gets further down, where Grids is read by
    // index. A row moved or inserted here has to be moved there too, and the array size of 5 kept
    // equal.
    static constexpr Invoer Invoeren[] = {
        {"kgInkomenbox1", "Inkomen box 1"},
        {"kgWOZwaarde", "WOZ-waarde, of"},
        {"kgEwf", "Eigenwoningforfait"},
        {"kgHypotheekrente", "Af te trekken hypotheekrente"},
        {"kgPersoonsgebondenAftrek", "Andere grondslagverminderende posten"},
    };
    std::array<TKolomGrid*, 5> Grids{};
    for (std::size_t i = 0; i < Grids.size(); ++i) {
        // Rows are 24 pixels apart: the last one, i = 4, comes at 32 + 96 = 128, just above the
        // note at 152.
        const int Y = 32 + 24 * static_cast<int>(i);
        Label(this, "", Invoeren[i].Opschrift, 10, Y + 3);
        Grids[i] = Grid(this, Invoeren[i].Naam, 330, Y, valPosInt, 10);
    }
    Label(this, "", "(w.o. ondernemersaftrek, MKB-winstvrijstelling, persoonsgebonden aftrek) ", 10, 152);
    kgInkomenbox1 = Grids[0];
    kgWOZwaarde = Grids[1];
    kgEwf = Grids[2];
    kgHypotheekrente = Grids[3];
    kgPersoonsgebondenAftrek = Grids[4];
    Label(this, "", "Box 1 belasting in 2019 t/m 2023 volgens Belastingplan 2019 / 2020", 10, 184);
    Label(this, "", "Belastingberekening volgens Belastingplan 2019 / 2020 voor niet-AOW-gerechtigden", 10, 200);
    static constexpr const char* Rijen[] = {"Belastbaar inkomen box 1", "IB / PH  box 1", "Tariefsaanpassing",
                                            "Belasting na tariefsaanpassing"};
    for (int r = 0; r < 4; ++r) Label(this, "", Rijen[r], 10, 248 + 22 * r);
    for (int j = 0; j < AantalPlanjaren; ++j) {
        // For j = 2 the column starts at 250 + 220 = 470 and JJ is "21", which gives object names
        // such as LJaar21 and clBelastingBox1Puur21.
        const int X = 250 + 110 * j;
        const AnsiString JJ = IntNaarStr(19 + j);
        Label(this, ("LJaar" + JJ).c_str(), IntNaarStr(EersteplanJaar + j), X + 50, 226);
        // Pointers to the member arrays, so the loop below fills the members themselves. Kolom,
        // Namen and Rijen share the row index r and must keep the same order.
        std::array<std::array<TCalcLabel*, AantalPlanjaren>*, 4> Kolom{&clInkomenBox1, &clBelastingBox1Puur,
                                                                      &clTariefsaanpassing, &clBelastingNaAanpassing};
        static constexpr const char* Namen[] = {"clInkomenBox1", "clBelastingBox1Puur", "clTariefsaanpassing",
                                                "clBelastingNaAanpassing"};
        for (int r = 0; r < 4; ++r)
            (*Kolom[r])[j] = calculator::Uitkomst(this, (AnsiString(Namen[r]) + JJ).c_str(), X, 248 + 22 * r, valPosInt);
    }
    Label(this, "", "In deze tool wordt geen rekening gehouden met heffingskortingen", 10, 342);
    pnlKnop = vq::create<QWidget>(this, this);
    pnlKnop->setObjectName("pnlKnop");
    pnlKnop->setGeometry(0, 370, 820, 50);
    spbTerug = vq::create<QPushButton>(this, pnlKnop);
    spbTerug->setObjectName("spbTerug");
    spbTerug->setText(vq::qs("Terug"));
    spbTerug->setToolTip(vq::qs("Deze dialoog sluiten"));
    // These coordinates count from the panel, not from the dialog: y = 12 fits the panel's height
    // of 50.
    spbTerug->setGeometry(700, 12, 100, 26);
    QObject::connect(spbTerug, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
}

void TfBelastingPlan2019::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    TBelastingplanToestand& T = Belastingplantoestand();
    // Replaces whatever inputs the shared state still held, and the next line empties the results
    // that belonged to them. Both are assigned in place, so the addresses of the fields don't
    // change.
    T.Invoer = BelastingplanUitIndicatie();
    T.Uitkomst = {};
}

void TfBelastingPlan2019::doShow() {
    // Read before the base class shows the dialog; hideEvent writes this value back.
    gewijzigdBijTonen_ = Gewijzigd;
    TVitDlgForm::doShow();
    // Comes after the base showing so that the scheme's colours have the last word.
    calculator::KleurNaarSchema(*this, pnlKnop);
}

// The activation paints the window in the program's colours; the scheme's own go over them.
void TfBelastingPlan2019::activate() {
    TVitDlgForm::activate();
    calculator::KleurNaarSchema(*this, pnlKnop);
}

void TfBelastingPlan2019::hideEvent(QHideEvent* E) {
    TVitDlgForm::hideEvent(E);
    // Set after the base handler has run, which also covers a change made in there.
    Gewijzigd = gewijzigdBijTonen_;
}

void TfBelastingPlan2019::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    TBelastingplanToestand& T = Belastingplantoestand();
    KoppelGridCelGetal(0, 0, *kgInkomenbox1, T.Invoer.Inkomenbox1);
    KoppelGridCelGetal(0, 0, *kgWOZwaarde, T.Invoer.WOZwaarde);
    KoppelGridCelGetal(0, 0, *kgEwf, T.Invoer.Ewf);
    KoppelGridCelGetal(0, 0, *kgHypotheekrente, T.Invoer.Hypotheekrente);
    KoppelGridCelGetal(0, 0, *kgPersoonsgebondenAftrek, T.Invoer.PersoonsgebondenAftrek);
    // Ties column j of the table to element j of the result arrays, the same index the constructor
    // used for placing the labels.
    for (std::size_t j = 0; j < AantalPlanjaren; ++j) {
        KoppelCalcLabelGetal(*clInkomenBox1[j], T.Uitkomst.InkomenBox1[j]);
        KoppelCalcLabelGetal(*clBelastingBox1Puur[j], T.Uitkomst.BelastingBox1Puur[j]);
        KoppelCalcLabelGetal(*clTariefsaanpassing[j], T.Uitkomst.Tariefsaanpassing[j]);
        KoppelCalcLabelGetal(*clBelastingNaAanpassing[j], T.Uitkomst.BelastingNaAanpassing[j]);
    }
}

void TfBelastingPlan2019::Bereken() {
    TVitDlgForm::Bereken();
    TBelastingplanToestand& T = Belastingplantoestand();
    // Computed aside: an overflow leaves the figures shown as they were.
    TBelastingplanUitkomst U;
    BerekenBelastingplan(T.Invoer, U);
    // Copied into the existing object, so the labels bound to its fields need no new binding.
    T.Uitkomst = U;
}
