/*
 * Divides six tax items between partners in shares per mille and searches for the division with
 * the lowest amount to pay. The shares being tried stand in Aandeel(0, i) and the best found so
 * far in Aandeel(1, i). A trial in Probeer applies the shares, recalculates through Evalueer and
 * keeps them if the outcome is lower. Zoek first tries a grid of combinations over the items that
 * the user allows and then runs each of those items through all its values. During a run
 * btnVerdeelClick holds Interactievlag off, which keeps Bereken from interfering, and a local
 * guard puts the state back at the end.
 */
#include "mainwindow/FrmVerdeel.h"

#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "calculation/Aanslagstappen.h"
#include "calculation/Diensten.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Verdeling.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Rounding.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"

namespace {

// The index i means the same item in these arrays, in Aandeel and in the codes from 11041 on: i =
// 2 is the third caption, item 6336 and code 11043. A new item has to be added in each of them at
// the same place.
constexpr std::array<const char*, TfrmVerdeel::AantalPosten> Captions{
    "Specifieke zorgkosten",  "Eigen woning",           "Overige persoonsgeb.aftrek",
    "Aanmerkelijk belang",    "Grondslag sparen box 3", "Dividendbelasting box 2/3"};
constexpr std::array<const char*, TfrmVerdeel::AantalPosten> GridNamen{
    "KgVerdZiektekost", "kgVerdEigWon", "kgVerdPGA", "kgVerdAB", "kgVerdBox3bezit", "kgVerdDivBel"};
constexpr std::array<const char*, TfrmVerdeel::AantalPosten> BoxNamen{
    "Cbxverdziektekost", "cbxVerdEigWon", "cbxVerdPGA", "cbxVerdAB", "cbxVerdBox3bezit", "cbxVerdDivBel"};

// The first argument tells which set of shares is meant, 0 for the one being tried and 1 for the
// best so far, and not whose share it is.
Int32& Aandeel(int Persoon, int i) { return PersoonsItem(Persoon, 6334 + i); }
// Item of the filer (0), the partner (1) or the pair (2) in variant 1, where the couple's split stands.
Int32 W(int e, int Item) {
    const TVerdeelPlaats P = VerdeelPlaats();
    return (*Waardetabel)(1, e == 0 ? P.Aangever : e == 1 ? P.Partner : P.Samen, Item);
}
// Added as long double, because the sum of two 32-bit items may not fit in 32 bits.
long double Som(int Item) { return static_cast<long double>(W(0, Item)) + W(1, Item); }
// A sum of two items as the argument of a tax table: held inside 32 bits.
Int32 Begrensd(long double X) {
    return static_cast<Int32>(std::clamp<long double>(X, -2147483647.0L, 2147483647.0L));
}
long double Rond(long double X) { return static_cast<long double>(rt::roundHalfEven(X)); }

// The hourglass for the time of a run, put back however the run ends.
struct TVerdeelWachtCursor {
    // The initialiser runs before the constructor's body, so the old cursor is read before the
    // hourglass replaces it.
    vq::Cursor Oud = vq::cursor();
    TVerdeelWachtCursor() { vq::setCursor(vq::Cursor::Wait); }
    ~TVerdeelWachtCursor() { vq::setCursor(Oud); }
};

}  // namespace

// Returned by reference, so that another recalculation can be put in its place. With an empty
// function Evalueer skips the recalculation and reads the result as it stands.
std::function<void()>& VerdeelHerberekening() {
    static std::function<void()> Herberekening = [] { HerberekenAanslagNaVerdeling(); };
    return Herberekening;
}

TfrmVerdeel::TfrmVerdeel(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("frmVerdeel");
    setWindowTitle(vq::qs("Verdeling fiscale posten"));
    resize(620, 470);
    auto* Kop1 = vq::create<TNewLabel>(this, this);
    Kop1->SetCaption("Deel");
    Kop1->move(300, 12);
    auto* Kop2 = vq::create<TNewLabel>(this, this);
    Kop2->SetCaption("partner");
    Kop2->move(300, 28);
    auto* Kop3 = vq::create<TNewLabel>(this, this);
    Kop3->SetCaption("Wijzigen toestaan");
    Kop3->move(400, 28);
    for (int i = 0; i < AantalPosten; ++i) {
        const int Y = 52 + 30 * i;
        Kopjes[i] = vq::create<TNewLabel>(this, this);
        Kopjes[i]->setObjectName(QString("LVerd%1").arg(i));
        Kopjes[i]->SetCaption(Captions[i]);
        Kopjes[i]->move(16, Y + 3);
        Grids[i] = vq::create<TKolomGrid>(this, this);
        Grids[i]->setObjectName(GridNamen[i]);
        Grids[i]->move(300, Y);
        Grids[i]->ZetAfmetingen(1, 1, 1, 1);
        Grids[i]->ZetValidatie(0, valPosInt);
        Grids[i]->ZetMaxKars(0, 4);
        // Shares are per mille, so 1000 is the whole item and four characters are enough.
        Grids[i]->Kol(0).SetMaxValueStr("1000");
        Grids[i]->ZetDisplayNul(0, true);
        auto* Promille = vq::create<TNewLabel>(this, this);
        // The per mille sign in Windows-1252.
        Promille->SetCaption("\x89");
        Promille->move(370, Y + 3);
        Boxen[i] = vq::create<TVitCheckBox>(this, this);
        Boxen[i]->setObjectName(BoxNamen[i]);
        Boxen[i]->move(420, Y + 2);
        Boxen[i]->resize(20, 20);
    }
    LGering = vq::create<TNewLabel>(this, this);
    LGering->setObjectName("LGering");
    LGering->SetCaption("I.v.m. aftrek geen/geringe woningschuld niet zinvol");
    LGering->move(450, 85);
    auto* LVeilig = vq::create<TNewLabel>(this, this);
    LVeilig->SetCaption("Veilige (afrondings)grens");
    LVeilig->move(16, 240);
    Afronding = vq::create<TVitRadioGroup>(this, this);
    Afronding->setObjectName("Afronding");
    Afronding->SetItems({"0", "1", "2", "3"});
    Afronding->SetReturnedChars("0123");
    Afronding->setGeometry(200, 232, 200, 30);
    auto* LEuro = vq::create<TNewLabel>(this, this);
    LEuro->SetCaption("Euro");
    LEuro->move(410, 240);
    auto* LWeken = vq::create<TNewLabel>(this, this);
    LWeken->SetCaption("Aantal weken eventueel te betalen belastingrente =");
    LWeken->move(16, 274);
    KgWekenBelrente = vq::create<TKolomGrid>(this, this);
    KgWekenBelrente->setObjectName("KgWekenBelrente");
    KgWekenBelrente->move(330, 270);
    KgWekenBelrente->ZetAfmetingen(1, 1, 1, 1);
    KgWekenBelrente->ZetValidatie(0, valInt);
    KgWekenBelrente->ZetMaxKars(0, 3);
    auto* LTot = vq::create<TNewLabel>(this, this);
    LTot->SetCaption("Te betalen belasting");
    LTot->move(16, 306);
    clTotBelasting1 = vq::create<TCalcLabel>(this, this);
    clTotBelasting1->setObjectName("clTotBelasting1");
    clTotBelasting1->SetHetType(valInt);
    clTotBelasting1->setGeometry(300, 306, 90, 18);
    ClBelrente = vq::create<TCalcLabel>(this, this);
    ClBelrente->setObjectName("ClBelrente");
    ClBelrente->SetHetType(valInt);
    ClBelrente->setGeometry(400, 306, 90, 18);

    auto* LSnel = vq::create<TNewLabel>(this, this);
    LSnel->SetCaption("snel");
    LSnel->move(16, 346);
    TrackBar1 = vq::create<QSlider>(this, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setOrientation(Qt::Horizontal);
    // The eleven positions are the indexes of the table in Budget; the starting position 5 allows
    // fewer than 11200 combinations.
    TrackBar1->setRange(0, 10);
    TrackBar1->setValue(5);
    TrackBar1->setGeometry(60, 340, 200, 26);
    auto* LNauw = vq::create<TNewLabel>(this, this);
    LNauw->SetCaption("nauwkeurig");
    LNauw->move(270, 346);
    ProgressBar1 = vq::create<QProgressBar>(this, this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(16, 380, 580, 18);
    ProgressBar1->hide();

    btnVerdeel = vq::create<QPushButton>(this, this);
    btnVerdeel->setObjectName("btnVerdeel");
    btnVerdeel->setText(vq::qs("Optimaliseer"));
    btnVerdeel->setGeometry(16, 420, 110, 28);
    QObject::connect(btnVerdeel, &QPushButton::clicked, this, [this] { vq::guarded([this] { btnVerdeelClick(); }); });
    bbStop = vq::create<QPushButton>(this, this);
    bbStop->setObjectName("bbStop");
    bbStop->setText(vq::qs("Stop"));
    bbStop->setGeometry(140, 420, 90, 28);
    bbStop->hide();
    // The search runs on the thread of the window, so during a run this click arrives only when
    // the search processes messages.
    QObject::connect(bbStop, &QPushButton::clicked, this, [this] { bbStopClick(); });
    bbTerug = vq::create<QPushButton>(this, this);
    bbTerug->setObjectName("bbTerug");
    bbTerug->setText(vq::qs("Sluiten"));
    bbTerug->setGeometry(400, 420, 90, 28);
    QObject::connect(bbTerug, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    bbHelp = vq::create<QPushButton>(this, this);
    bbHelp->setObjectName("bbHelp");
    bbHelp->setText(vq::qs("Help"));
    bbHelp->setGeometry(500, 420, 90, 28);
    QObject::connect(bbHelp, &QPushButton::clicked, this, [this] { vq::guarded([this] { ToonHelp(); }); });
}

// ---- first show

void TfrmVerdeel::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    VerdelingNaarVerhouding();
    // No item may be changed until the user ticks it: an empty code makes Toegestaan false, which
    // keeps the grid read-only and the item out of the search.
    for (int i = 0; i < AantalPosten; ++i) AlgemeneCode(11041 + i).clear();
    LaatsteTotaal = Evalueer();
    BesteTotaal = Onbekend;
    // Makes the shares found at opening the first best set, so HaalBesteTerug has something to
    // return to before a search has run.
    BewaarBeste();
}

void TfrmVerdeel::doShow() {
    // Read before the base call, so that the answer tells the state from before this show;
    // FormShow belongs to the first show only.
    const bool Eerste = !Getoond;
    TVitDlgForm::doShow();
    if (Eerste) FormShow();
}

// Keeps a copy of the division unless one exists already, and enables a row only when there is
// something to divide. This stands apart from the tick boxes, which decide whether an enabled
// share can be edited.
void TfrmVerdeel::FormShow() {
    if (!VerdelingBewaard()) BewaarVerdeling();
    const auto Rij = [this](int i, bool Aan) {
        Kopjes[i]->setEnabled(Aan);
        Grids[i]->setEnabled(Aan);
        Boxen[i]->setEnabled(Aan);
    };
    const bool GeenWoning = W(2, 149) == 0 && W(2, 138) == 0;
    // A couple computed together over their one Dutch period divide their personal deductions and their box-3
    // base; the own home, box 2 and the dividend tax stay each person's own for them.
    const bool Jaar = !PaarOverNLDPeriode();
    Rij(0, W(2, 363) != 0);
    Rij(1, Jaar && !GeenWoning);
    // Item 363 has a row of its own, the first. This row is of use only when the deductions of
    // both persons together differ from it: with 5000 in both, nothing is left to divide here.
    Rij(2, Som(424) != W(2, 363));
    Rij(3, Jaar && W(2, 193) != 0);
    Rij(4, W(2, 279) != 0);
    Rij(5, Jaar && Som(583) != 0);
    LGering->setVisible(W(2, 139) != 0 && GeenWoning);
}

// ---- the update cycle

void TfrmVerdeel::RegistreerControls() {
    // The grids show the set being tried, index 0. The two totals come from the variant that
    // VerdeelPlaats() names for the tax, which need not be variant 1, where W reads.
    TVitDlgForm::RegistreerControls();
    for (int i = 0; i < AantalPosten; ++i) {
        KoppelGridCelGetal(0, 0, *Grids[i], Aandeel(0, i));
        KoppelCheckBoxTekst(*Boxen[i], AlgemeneCode(11041 + i));
    }
    KoppelRadioGroupTekst(*Afronding, AlgemeneCode(11040));
    KoppelGridCelGetal(0, 0, *KgWekenBelrente, PersoonsItem(0, 6124));
    const int v = VerdeelPlaats().Belastingvariant;
    KoppelCalcLabelGetal(*clTotBelasting1, (*Waardetabel)(v, 2, 659));
    KoppelCalcLabelGetal(*ClBelrente, (*Waardetabel)(v, 2, 593));
}

// Does nothing while Interactievlag is off, as during a search. Otherwise it applies the shares as
// entered and keeps them as the best set if the amount to pay is lower; an equal amount leaves the
// earlier set in place.
void TfrmVerdeel::Bereken() {
    if (!Interactievlag) return;
    bool Eentje = false;
    for (int i = 0; i < AantalPosten; ++i) Eentje = Eentje || Toegestaan(i);
    btnVerdeel->setEnabled(Eentje);
    PasVerdelingToe();
    LaatsteTotaal = Evalueer();
    if (LaatsteTotaal < BesteTotaal) {
        BewaarBeste();
        BesteTotaal = LaatsteTotaal;
    }
}

// Sets the read-only state again from the ticks, so a share can be typed only while its item is
// allowed.
void TfrmVerdeel::ToonToestand() {
    TVitDlgForm::ToonToestand();
    ControleerAfrondingsgrens();
    for (int i = 0; i < AantalPosten; ++i) Grids[i]->ZetAlleenLezen(!Toegestaan(i));
}

void TfrmVerdeel::ZetHelpOnderwerp() { HelpOnderwerp = "verdeling"; }

bool TfrmVerdeel::closeQuery() {
    if (Zoekt) {
        // The run is on the stack below this request: the dialog closes once it has ended.
        SluitenNaZoeken = true;
        return false;
    }
    return TVitDlgForm::closeQuery();
}

// ---- the search

bool TfrmVerdeel::Toegestaan(int i) { return AlgemeneCode(11041 + i) == "j"; }

void TfrmVerdeel::BewaarBeste() {
    for (int i = 0; i < AantalPosten; ++i) Aandeel(1, i) = Aandeel(0, i);
}

// Restores only the shares. PasVerdelingToe has to follow before a recalculation works with them.
void TfrmVerdeel::HaalBesteTerug() {
    for (int i = 0; i < AantalPosten; ++i) Aandeel(0, i) = Aandeel(1, i);
}

// Gives the limit on the number of combinations in the grid, doubling with every two positions:
// 2000 at 0, 4000 at 2, 8000 at 4. A position outside 0 to 10 takes the nearest end.
Int32 TfrmVerdeel::Budget(int Positie) {
    static constexpr std::array<Int32, 11> Budgetten{2000, 2800, 4000, 5600, 8000, 11200,
                                                    16000, 22400, 32000, 44800, 64000};
    return Budgetten[static_cast<std::size_t>(std::clamp(Positie, 0, 10))];
}

// Estimates how much tax each item can move, so that the grid is finest where most is at stake.
// Deductions count at the higher of the two marginal rates: at 40 percent a deduction of 5000
// weighs 2000. The home and the dividend tax go by absolute value, while a negative amount of the
// other deductions weighs 0.
std::array<long double, TfrmVerdeel::AantalPosten> TfrmVerdeel::Gewichten() {
    const long double Tarief =
        std::max(MarginaalTarief(W(0, 109), AowLeeftijd[0] >= 65), MarginaalTarief(W(1, 109), AowLeeftijd[1] >= 65)) /
        100.0L;
    std::array<long double, AantalPosten> G{};
    G[0] = Rond(Tarief * std::max<long double>(W(2, 363), 0));
    G[1] = Rond(Tarief * std::fabs(Som(139)));
    G[2] = Rond(Tarief * std::max<long double>(Som(424) - W(2, 363), 0));
    G[3] = BelastingBox2(Begrensd(Som(193)));
    G[4] = BelastingBox3(ForfaitairRendementTotaal2020(std::max<Int32>(W(2, 279), 0)));
    G[5] = std::fabs(Som(583));
    return G;
}

// Chooses the shares to try for each allowed item, with more steps for a heavier weight, and keeps
// the number of combinations below the budget. It also sets the shares under index 0 to zero, so
// the caller must have saved the best set first. ProductA stays 0 when there is no grid.
void TfrmVerdeel::BouwKandidaten(int Positie, const std::array<long double, AantalPosten>& G) {
    Teller = {};
    Stappen = {};
    Stapgrootte = {};
    for (auto& K : Kandidaat) K.fill(0);
    for (int i = 0; i < AantalPosten; ++i) Aandeel(0, i) = 0;
    ProductA = 0;
    int n = 0;
    long double S = 0, P = 1;
    for (int i = 0; i < AantalPosten; ++i)
        if (Toegestaan(i) && G[i] > 0) {
            ++n;
            S += G[i];
            P *= G[i];
        }
    int Toegestane = 0;
    for (int i = 0; i < AantalPosten; ++i) Toegestane += Toegestaan(i) ? 1 : 0;
    // With fewer than two weighted items a grid adds nothing, since the later pass in Zoek tries
    // every value of each allowed item anyway.
    if (n >= 2) {
        const long double B = Budget(Positie);
        // Solves for g so that the product of the steps g * G[i] / S comes to about c. Two equal
        // weights of 100 give S = 200, E = 40000 and P = 10000; with c = 100, g is 20 and each
        // item gets 10 steps, or 11 * 11 = 121 combinations.
        const long double E = std::pow(S, static_cast<long double>(n));
        long double c = 32.0L * B;
        // Starts far above the budget and lowers c by 5 percent a pass until the real count fits.
        // It ends because the steps fall to 1 at the least, and six items with two values each
        // make 64, below the smallest budget of 2000.
        do {
            c = c * 0.95L;
            const long double g = std::exp(std::log(c * E / P) / n);
            ProductA = 1;
            for (int i = 0; i < AantalPosten; ++i) {
                if (!Toegestaan(i)) continue;
                // An allowed item with weight 0 still gets one step and is tried at 0 and 1000.
                // The upper limit of 1000 means that a row of Kandidaat needs 1001 places.
                Stappen[i] = static_cast<Int32>(std::clamp<long double>(Rond(g * G[i] / S), 1, 1000));
                Stapgrootte[i] = 1000.0L / Stappen[i];
                // The sum keeps its fraction and only the stored value is rounded, so rounding
                // errors do not add up: 3 steps give 0, 333, 667 and 1000.
                long double Loper = 0;
                for (int j = 0; j <= Stappen[i]; ++j) {
                    Kandidaat[i][j] = static_cast<Int32>(rt::roundHalfEven(Loper));
                    Loper += Stapgrootte[i];
                }
                ProductA *= Stappen[i] + 1;
            }
        } while (ProductA >= B);
    }
    // One tick for each combination, plus 1001 for each allowed item in the second pass: 121
    // combinations and two items give 2123.
    ProgressBar1->setMaximum(static_cast<int>(ProductA) + 1001 * Toegestane);
}

// Recalculates for the division as it was last applied and returns the amount to pay; it does not
// apply the shares itself. Optimalisatievlag is on only during the recalculation and goes off
// after an exception too, since otherwise later calculations would run with it set.
Int32 TfrmVerdeel::Evalueer() {
    Optimalisatievlag = true;
    try {
        if (VerdeelHerberekening()) VerdeelHerberekening()();
    } catch (...) {
        Optimalisatievlag = false;
        throw;
    }
    Optimalisatievlag = false;
    return VerdeeldTeBetalen();
}

// Tries the shares under index 0 once. Only a strictly lower outcome replaces the best, so of
// equal divisions the first one found stays, and the window is rebuilt only on an improvement.
void TfrmVerdeel::Probeer() {
    PasVerdelingToe();
    const Int32 Uitkomst = Evalueer();
    ++Evaluaties;
    if (Uitkomst < BesteTotaal) {
        LaatsteTotaal = BesteTotaal = Uitkomst;
        BewaarBeste();
        Herbouw();
    }
    // Processing the messages costs more than an evaluation: it runs at most every 10 ms, often enough
    // for "Stop" and a close request to be seen at once.
    const auto Nu = std::chrono::steady_clock::now();
    if (Nu - LaatsteVerwerking >= std::chrono::milliseconds(10)) {
        LaatsteVerwerking = Nu;
        vq::processMessages();
    }
}

// Ends on the best shares, with the figures recalculated for them. The current shares get a last
// trial first, so they are not lost if they are better. BesteTotaal then takes the outcome of the
// final recalculation even if it is higher than before, so that it agrees with the figures shown.
void TfrmVerdeel::Vereffen() {
    Probeer();
    for (int k = 0; k < 2; ++k) {
        HaalBesteTerug();
        PasVerdelingToe();
        LaatsteTotaal = Evalueer();
    }
    VerdelingNaarVerhouding();
    BesteTotaal = LaatsteTotaal;
    Herbouw();
    vq::processMessages();
}

void TfrmVerdeel::VolgendeVoortgang() { ProgressBar1->setValue(std::min(ProgressBar1->value() + 1, ProgressBar1->maximum())); }

void TfrmVerdeel::Zoek() {
    // Fout starts as true and is cleared just before the normal settle, so the destructor acts
    // only when an exception cut the search short. It must not let a second exception out: during
    // unwinding that would end the program.
    struct TVereffenAanEinde {
        TfrmVerdeel* D;
        bool Fout = true;
        ~TVereffenAanEinde() {
            // After an error the settle still runs; a second error there gives way to the first.
            if (!Fout) return;
            try {
                D->Vereffen();
            } catch (...) {
            }
        }
    } Slot{this};
    // Records the starting shares and their outcome as the best, before BouwKandidaten sets the
    // current ones to zero.
    Vereffen();
    BouwKandidaten(TrackBar1->value(), Gewichten());
    bool Gestopt = false;
    if (ProductA > 0) {
        Teller = {};
        for (;;) {
            for (int i = 0; i < AantalPosten; ++i)
                if (Toegestaan(i)) Aandeel(0, i) = Kandidaat[i][Teller[i]];
            Probeer();
            VolgendeVoortgang();
            // A stop leaves the grid and skips the second pass, but the settle below still runs,
            // so the best division found so far is the one that remains.
            if (StopVlag) {
                Gestopt = true;
                break;
            }
            // The odometer over the allowed items, lowest first.
            int i = 0;
            // With 2 steps for the first item and 1 for the second, the order is 0-0, 1-0, 2-0,
            // 0-1, 1-1, 2-1. After that every counter has gone back to 0, i reaches AantalPosten
            // and the loop ends after the 3 * 2 combinations counted in ProductA.
            for (; i < AantalPosten; ++i) {
                if (!Toegestaan(i)) continue;
                if (++Teller[i] <= Stappen[i]) break;
                Teller[i] = 0;
            }
            if (i == AantalPosten) break;
        }
    }
    if (!Gestopt) {
        // Refines one item at a time in steps of one per mille while the others stay at their
        // best, so a later item builds on what an earlier one gained.
        for (int i = 0; i < AantalPosten; ++i) {
            if (!Toegestaan(i)) continue;
            // Needed for each item, because the item before it was left at its last trial of 1000
            // and not at its best share.
            HaalBesteTerug();
            for (Int32 k = 0; k <= 1000; ++k) {
                Aandeel(0, i) = k;
                Probeer();
                VolgendeVoortgang();
            }
        }
    }
    // Cleared before the settle, so an exception from that call goes straight to the caller
    // without a second attempt in the destructor.
    Slot.Fout = false;
    Vereffen();
}

void TfrmVerdeel::btnVerdeelClick() {
    // Messages are processed during a run, so a second start could arrive while the first is still
    // on the stack; Zoekt turns it away.
    if (Zoekt || !VerlaatVeld()) return;
    // Has to come before Interactievlag goes off, since Bereken returns at once after that; this
    // way the shares last entered are applied before the search begins.
    Bereken();
    Interactievlag = false;
    StopVlag = false;
    Evaluaties = 0;
    bbStop->show();
    btnVerdeel->hide();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    TVitHoofdForm* H = VitHoofdform;
    struct THerstel {
        TfrmVerdeel* D;
        // A guarded pointer, because messages are handled during the run and the main form may be
        // gone at its end; it then reads as null and the counter is left alone.
        QPointer<TVitHoofdForm> H;
        TVerdeelWachtCursor Cursor;
        THerstel(TfrmVerdeel* Dlg, TVitHoofdForm* Hoofd) : D(Dlg), H(Hoofd) {
            D->Zoekt = true;
            // A half-tried split is no state to save: the autosave waits for the end of the run.
            if (H) ++H->AutomatischOpslaanVastgehouden;
        }
        // Runs after a normal end, a stop and an exception alike. Zoekt goes off before the
        // postponed close is carried out, because closeQuery refuses as long as it is on. The
        // cursor is a member and returns last.
        ~THerstel() {
            D->btnVerdeel->setEnabled(true);
            D->btnVerdeel->show();
            D->ProgressBar1->hide();
            D->bbStop->hide();
            Interactievlag = true;
            D->Zoekt = false;
            if (H) --H->AutomatischOpslaanVastgehouden;
            if (D->SluitenNaZoeken) {
                D->SluitenNaZoeken = false;
                D->setModalResult(mrOk);
            }
        }
    };
    {
        // The inner block has the guard finish before the code and the changed mark are set. An
        // exception skips those two lines, whereas a stopped run does reach them.
        THerstel Herstel(this, H);
        Zoek();
    }
    AlgemeneCode(11047) = "u";
    Gewijzigd = true;
}
