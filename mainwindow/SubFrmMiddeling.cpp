/*
 * Shows and edits income averaging for one person over three consecutive years. The constructor
 * makes only the notebook and its scrolled page; Bouw fills that page when it is first needed, so
 * the inherited operations that reach a control call ZorgVoorControls first. Jaar holds the three
 * years, and bindings, statuses, captions and buttons index it with 0..2. RegistreerControls ties
 * the cells to the stored elements of those years, Bereken renews the averaging and its warning
 * marks, and ToonToestand decides what is shown and open. The button handlers leave the current
 * field first, change the stored values, and end with HerstelStatus.
 */
#include "mainwindow/SubFrmMiddeling.h"

#include <QGroupBox>
#include <algorithm>
#include <cstdlib>
#include <QPushButton>

#include "calculation/Rekenstaat.h"
#include "calculation/Biljetsoort.h"
#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "framework/KolSGrid32.h"
#include "framework/SchermBouw.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelVjStream.h"

namespace {

// The position of a letter is the index of its period: "a" is the period that starts in
// MiddelingEersteJaar, "b" the one a year later. StartSubForm and the click handler both count on
// five letters.
constexpr const char* PeriodeLetters = "abcde";
// The person code that holds the chosen period letter; the radio group is bound to it and
// ergPeriodeMiddelingClick writes it.
constexpr int CodePeriode = 12075;

// Owner and parent are separate because a control can stand inside a group box while the form
// still owns it. X and Y count from the parent's corner.
template <class T>
T* Maak(TSubFrmMiddeling* Eigenaar, QWidget* Ouder, const char* Naam, int X, int Y) {
    auto* C = vq::create<T>(Eigenaar, Ouder);
    C->setObjectName(Naam);
    C->move(X, Y);
    return C;
}

TNewLabel* Label(TSubFrmMiddeling* E, QWidget* O, const char* Naam, const AnsiString& Tekst, int X, int Y) {
    auto* L = Maak<TNewLabel>(E, O, Naam, X, Y);
    L->SetCaption(Tekst);
    return L;
}

// A right-aligned figure the user cannot type in. The default kind is a whole number; the year
// headings pass valJaarInt.
TCalcLabel* Waarde(TSubFrmMiddeling* E, QWidget* O, const AnsiString& Naam, int X, int Y, TvalType Soort = valInt) {
    auto* L = Maak<TCalcLabel>(E, O, Naam.c_str(), X, Y);
    L->SetHetType(Soort);
    L->SetAlignment(taRightJustify);
    L->SetLabelOpmaak(loGetal);
    return L;
}

// A grid of a single cell, used as an entry field. Soort and Lengte apply to column 0, the only
// one there is.
TKolomGrid* Grid(TSubFrmMiddeling* E, QWidget* O, const AnsiString& Naam, int X, int Y, TvalType Soort = valInt,
                 Int32 Lengte = 9) {
    auto* G = Maak<TKolomGrid>(E, O, Naam.c_str(), X, Y);
    G->ZetAfmetingen(1, 1, 1, 1);
    G->ZetValidatie(0, Soort);
    G->ZetMaxKars(0, static_cast<std::int16_t>(Lengte));
    return G;
}

// From index to the number in a control's name: Nr(0) gives "1", so clJaar[0] is named "clJaar1".
AnsiString Nr(int N) { return std::to_string(N + 1); }

}  // namespace

// Leaves the control pointers null: only the notebook and the empty page exist afterwards, and
// Bouw is handed over to be run later.
TSubFrmMiddeling::TSubFrmMiddeling(QWidget* Parent) : TZelSubForm(Parent) {
    setObjectName(vq::qs(SpatieNaarUnderscore(SchermMiddeling)));
    resize(760, 560);
    VitNb1 = Maak<TVitNb>(this, this, "VitNb1", 0, 0);
    VitNb1->setGeometry(0, 0, 760, 560);
    // The person tabs stand over the page's top and stay there: the page scrolls below them.
    VitNb1->MetVasteBand();
    // The page scrolls on a panel smaller than its fields; the notebook follows the screen's size. Its
    // controls come when the screen is first shown.
    blad_ = VitNb1->VoegScrollPaginaToe("Middeling");
    PaginaBoek = VitNb1;
    VitNb1->PasVlakkenAan();
    VitNb1->ZetBoekBouwer([this] { Bouw(); });
}

void TSubFrmMiddeling::ZorgVoorControls() { VitNb1->ZorgVoorPagina(0); }

// Two blocks hang from one base each: the year table from Rij0 = 200 and the results from Rij1 =
// 200 + 222 = 422. Moving Rij0 moves both.
void TSubFrmMiddeling::Bouw() {
    QWidget* P = blad_;
    LMidTitel = Label(this, P, "LMidTitel", "Middeling : ", 24, 64);
    LMidTitel->SetLabelOpmaak(loGroteKop);
    ergPeriodeMiddeling = Maak<TVitRadioGroup>(this, P, "ergPeriodeMiddeling", 24, 92);
    ergPeriodeMiddeling->SetReturnedChars(PeriodeLetters);
    ergPeriodeMiddeling->OnClick = [this] { ergPeriodeMiddelingClick(); };

    const int Rij0 = 200;
    LInkomen = Label(this, P, "LInkomen", "Belastbaar inkomen box 1", 24, Rij0 + 26);
    LGeheven = Label(this, P, "LGeheven", "Geheven belasting en premie", 24, Rij0 + 50);
    LAftrek = Label(this, P, "LAftrek", "Aftrek buitenlands inkomen", 24, Rij0 + 74);
    VitEtiket2 = Label(this, P, "VitEtiket2", "[herrekend ivm midd]", 24, Rij0 + 98);
    Label(this, P, "LInkomBel", "Inkomstenbelasting na middeling", 24, Rij0 + 122);
    Label(this, P, "LPremie", "Premie na middeling", 24, Rij0 + 146);
    Label(this, P, "LHerrekend", "Herrekend na middeling", 24, Rij0 + 170);
    // The year columns start at 250, 380 and 510; the totals at XT = 640 are the fourth step of
    // the same 130 pixels.
    for (int N = 0; N < 3; ++N) {
        const int X = 250 + N * 130;
        clJaar[N] = Waarde(this, P, "clJaar" + Nr(N), X, Rij0, valJaarInt);
        clJaarNM[N] = Waarde(this, P, "clJaar" + Nr(N) + "NM", X, Rij0 + 196, valJaarInt);
        kgBel_InkomenBox1Jaar[N] = Grid(this, P, "kgBel_InkomenBox1Jaar" + Nr(N), X, Rij0 + 22);
        kgBel_GehevenBox1Jaar[N] = Grid(this, P, "kgBel_GehevenBox1Jaar" + Nr(N), X, Rij0 + 46);
        kgAftrekBuitInk_jaar[N] = Grid(this, P, "kgAftrekBuitInk_jaar" + Nr(N), X, Rij0 + 70);
        sbGehevenBelasting[N] = Maak<QPushButton>(this, P, ("sbGehevenBelasting" + Nr(N)).c_str(), X + 100, Rij0 + 46);
        sbGehevenBelasting[N]->setText("...");
        sbGehevenBelasting[N]->resize(26, 22);  // wide enough for its dots
        sbGehevenBelasting[N]->setToolTip(vq::qs("Berekening van de belasting en premie uit belastbaar inkomen"));
        // The handler passes the button itself as sender, and KnopJaar finds the year from its
        // place in the array.
        QObject::connect(sbGehevenBelasting[N], &QPushButton::clicked, this,
                         [this, B = sbGehevenBelasting[N]] { sbIBPH1Click(B); });
        ClHerrekend[N] = Waarde(this, P, "ClHerrekend" + Nr(N), X, Rij0 + 98);
        clE_InkomBelJaar[N] = Waarde(this, P, "clE_InkomBelJaar" + Nr(N), X, Rij0 + 122);
        clE_PremieJaar[N] = Waarde(this, P, "clE_PremieJaar" + Nr(N), X, Rij0 + 146);
        clE_HerrekendJaar[N] = Waarde(this, P, "clE_HerrekendJaar" + Nr(N), X, Rij0 + 170);
    }
    const int XT = 640;
    clBel_InkomenBox1Tot = Waarde(this, P, "clBel_InkomenBox1Tot", XT, Rij0 + 26);
    clBel_GehevenBox1Tot = Waarde(this, P, "clBel_GehevenBox1Tot", XT, Rij0 + 50);
    clAftrekBuitInk_totaal = Waarde(this, P, "clAftrekBuitInk_totaal", XT, Rij0 + 74);
    clE_InkomBelTot = Waarde(this, P, "clE_InkomBelTot", XT, Rij0 + 122);
    clE_PremieTot = Waarde(this, P, "clE_PremieTot", XT, Rij0 + 146);
    clE_HerrekendTot = Waarde(this, P, "clE_HerrekendTot", XT, Rij0 + 170);

    const int Rij1 = Rij0 + 222;
    Label(this, P, "LGemBelSom", "Gemiddeld belastbaar inkomen", 24, Rij1);
    clE_GemBelSom = Waarde(this, P, "clE_GemBelSom", 250, Rij1);
    Label(this, P, "LGehevenTot", "Totaal geheven", 24, Rij1 + 20);
    clGeheven = Waarde(this, P, "clGeheven", 250, Rij1 + 20);
    Label(this, P, "LHerrekendTot", "Totaal herrekend", 24, Rij1 + 40);
    clHerrekend = Waarde(this, P, "clHerrekend", 250, Rij1 + 40);
    Label(this, P, "LDrempel", "Drempel", 24, Rij1 + 60);
    clDrempel = Waarde(this, P, "clDrempel", 250, Rij1 + 60);
    Label(this, P, "LTeruggaaf", "Teruggaaf", 24, Rij1 + 80);
    clE_Teruggaaf = Waarde(this, P, "clE_Teruggaaf", 250, Rij1 + 80);
    LTerugNaarElders =
        Label(this, P, "LTerugNaarElders", "Teruggaaf na verrekening aftrek elders belast ", 24, Rij1 + 100);
    clTerugNaElders = Waarde(this, P, "clTerugNaElders", 250, Rij1 + 100);

    gbOvernemen = Maak<QGroupBox>(this, P, "gbOvernemen", 400, Rij1);
    gbOvernemen->setTitle(vq::qs("Overnemen uit aangifte"));
    gbOvernemen->resize(330, 56);
    for (int N = 0; N < 3; ++N) {
        // The parent is the group box, so the buttons stand at 10, 115 and 220 within it. Their
        // text is set in ToonToestand, once the years are known.
        sbJaar[N] = Maak<QPushButton>(this, gbOvernemen, ("sbJaar" + Nr(N)).c_str(), 10 + N * 105, 22);
        sbJaar[N]->resize(95, 24);
        QObject::connect(sbJaar[N], &QPushButton::clicked, this, [this, B = sbJaar[N]] { sbHaalUitAangifte1Click(B); });
    }
    cbxMiddelingUitgevoerd = Maak<TVitCheckBox>(this, P, "cbxMiddelingUitgevoerd", 24, Rij1 + 130);
    cbxMiddelingUitgevoerd->resize(400, 20);
    // Stands on nearly the same spot as the check box: ToonToestand shows one of the two at a
    // time.
    LMiddelingUitgevoerd = Label(this, P, "LMiddelingUitgevoerd", "", 24, Rij1 + 132);
    LMiddelingUitgevoerd->SetLabelOpmaak(loAttentie);
    LEigenOmschrijving = Label(this, P, "LEigenOmschrijving", "Eigen omschrijving", 24, Rij1 + 158);
    KgMidOmsch = Grid(this, P, "KgMidOmsch", 250, Rij1 + 154, valTekst, 40);
    // Each caption level with its row of cells, whatever height the cells take.
    schermbouw::HoudLevel(*kgBel_InkomenBox1Jaar[0], {{LInkomen, 0}});
    schermbouw::HoudLevel(*kgBel_GehevenBox1Jaar[0], {{LGeheven, 0}});
    schermbouw::HoudLevel(*kgAftrekBuitInk_jaar[0], {{LAftrek, 0}});
    schermbouw::HoudLevel(*KgMidOmsch, {{LEigenOmschrijving, 0}});
    Loverleden = Label(this, P, "Loverleden", "", 24, 160);
    Loverleden->SetLabelOpmaak(loAttentie);
    NLWOrdt65 = Label(this, P, "NLWOrdt65",
                      "De belastingplichtige bereikt de pensioenleeftijd in deze 3 jaar; herreken de geheven "
                      "belasting/premie ",
                      24, 178);
    NlZieF1Help = Label(this, P, "NlZieF1Help", "Zie F1 voor help", 500, 64);
}

void TSubFrmMiddeling::resizeEvent(QResizeEvent* E) {
    TZelSubForm::resizeEvent(E);
    // A resize can arrive before the constructor has made the notebook.
    if (VitNb1) VitNb1->setGeometry(rect());
}

// Any answer other than 1 counts as the filer, so the result is a valid index 0 or 1 for the
// tables kept per person.
Int32 TSubFrmMiddeling::Persoon() const { return HuidigePersoon() == 1 ? 1 : 0; }

Int32 TSubFrmMiddeling::Status(int N) const { return MiddelingsElement(Jaar[N], Persoon(), 29); }

void TSubFrmMiddeling::ZetJaren() {
    const Int32 P = Persoon();
    ZetMiddelingsperiode(P);
    // Item 6428 is read after ZetMiddelingsperiode has run for this person. The upper limit leaves
    // room for two more years: with the range 2015-2021 a stored 2021 becomes 2019, and a stored 0
    // becomes 2015.
    const Int32 Eerste = std::clamp<Int32>(PersoonsItem(P, 6428), MiddelingEersteJaar, MiddelingLaatsteJaar - 2);
    for (int N = 0; N < 3; ++N) Jaar[N] = Eerste + N;
}

// Two signs count: a date of death in the year, or value 674 equal to BiljetF. The date goes
// first, and without a value table the answer rests on the date alone.
bool TSubFrmMiddeling::Overleden() const {
    const Int32 P = Persoon();
    if (HeeftDatumInJaar(P)) return true;
    return Waardetabel && (*Waardetabel)(BerekeningsVariant[P], P, 674) == BiljetF;
}

// One year of the three with 64 in element 7 is enough to show the notice. Bereken reads its
// visibility afterwards as the outcome of this rule.
void TSubFrmMiddeling::PensioenleeftijdRegel() {
    bool Tonen = false;
    for (int N = 0; N < 3; ++N) Tonen = Tonen || MiddelingsElement(Jaar[N], Persoon(), 7) == 64;
    NLWOrdt65->setVisible(Tonen);
}

// The years are settled before any binding, since each cell is tied to the element of one
// particular year. A change of period therefore needs the bindings made anew.
void TSubFrmMiddeling::RegistreerControls() {
    ZorgVoorControls();
    ZetJaren();
    TZelSubForm::RegistreerControls();
    const Int32 P = Persoon();
    KoppelRadioGroupTekst(*ergPeriodeMiddeling, PersoonsCode(P, CodePeriode));
    for (int N = 0; N < 3; ++N) {
        const int J = Jaar[N];
        KoppelCalcLabelGetal(*clJaar[N], Jaar[N]);
        // Elements 1, 2 and 3 are the cells the user fills; 8 and 4 to 6 below are shown as
        // computed figures.
        schermbouw::KoppelGetal(LInkomen, *kgBel_InkomenBox1Jaar[N], 0, 0, MiddelingsElement(J, P, 1));
        schermbouw::KoppelGetal(LGeheven, *kgBel_GehevenBox1Jaar[N], 0, 0, MiddelingsElement(J, P, 2));
        schermbouw::KoppelGetal(LAftrek, *kgAftrekBuitInk_jaar[N], 0, 0, MiddelingsElement(J, P, 3));
        KoppelCalcLabelGetal(*ClHerrekend[N], MiddelingsElement(J, P, 8));
        KoppelCalcLabelGetal(*clE_InkomBelJaar[N], MiddelingsElement(J, P, 4));
        KoppelCalcLabelGetal(*clE_PremieJaar[N], MiddelingsElement(J, P, 5));
        KoppelCalcLabelGetal(*clE_HerrekendJaar[N], MiddelingsElement(J, P, 6));
        KoppelCalcLabelGetal(*clJaarNM[N], Jaar[N]);
    }
    KoppelCalcLabelGetal(*clBel_InkomenBox1Tot, PersoonsItem(P, 6422));
    KoppelCalcLabelGetal(*clBel_GehevenBox1Tot, PersoonsItem(P, 6423));
    // The same item as the column total above it, shown again in the list of results; item 6427 is
    // likewise shown twice.
    KoppelCalcLabelGetal(*clGeheven, PersoonsItem(P, 6423));
    KoppelCalcLabelGetal(*clAftrekBuitInk_totaal, PersoonsItem(P, 6424));
    KoppelCalcLabelGetal(*clE_InkomBelTot, PersoonsItem(P, 6425));
    KoppelCalcLabelGetal(*clE_PremieTot, PersoonsItem(P, 6426));
    KoppelCalcLabelGetal(*clE_HerrekendTot, PersoonsItem(P, 6427));
    KoppelCalcLabelGetal(*clHerrekend, PersoonsItem(P, 6427));
    KoppelCalcLabelGetal(*clE_GemBelSom, PersoonsItem(P, 6420));
    KoppelCalcLabelGetal(*clDrempel, PersoonsItem(P, 6419));
    KoppelCalcLabelGetal(*clE_Teruggaaf, PersoonsItem(P, 6421));
    KoppelCalcLabelGetal(*clTerugNaElders, PersoonsItem(P, 6430));
    // The box belongs to the period's first year: with 2015 as the first year, 2018 gives index 3.
    // The clamp in ZetJaren keeps this index from going below 0.
    KoppelCheckBoxTekst(*cbxMiddelingUitgevoerd,
                        MiddelingsJaarkeuze[P][static_cast<std::size_t>(Jaar[0] - MiddelingEersteJaar)]);
    schermbouw::KoppelTekst(LEigenOmschrijving, *KgMidOmsch, 0, 0, 40, PersoonsTekst(P, 10140));
    PensioenleeftijdRegel();
}

// The years are read again after the averaging, then the marks go back to normal before they are
// judged anew; otherwise a warning would outlive the difference that caused it.
void TSubFrmMiddeling::Bereken() {
    ZorgVoorControls();
    BerekenMiddeling(Persoon());
    ZetJaren();
    PensioenleeftijdRegel();
    NLWOrdt65->SetLabelOpmaak(loInfo);
    VitEtiket2->SetLabelOpmaak(loNormaal);
    for (TCalcLabel* L : ClHerrekend) L->SetLabelOpmaak(loGetal);
    // isHidden tells whether the notice itself was hidden by the rule. isVisible would also be
    // false while the whole screen is not on display.
    if (NLWOrdt65->isHidden()) return;
    for (int N = 0; N < 3; ++N) {
        const Int32 Geheven = MiddelingsElement(Jaar[N], Persoon(), 2);
        const Int32 Herrekend = MiddelingsElement(Jaar[N], Persoon(), 8);
        // A difference of 10 is still accepted: 5000 against 5010 gets no mark, 5000 against 5011
        // does. The subtraction is done in long long, so two extreme values cannot overflow.
        if (std::abs(static_cast<long long>(Geheven) - Herrekend) > 10) {
            NLWOrdt65->SetLabelOpmaak(loAttentie);
            VitEtiket2->SetLabelOpmaak(loAttentie);
            ClHerrekend[N]->SetLabelOpmaak(loAttentie);
        }
    }
}

// Works from the stored values towards visibility. The steps build on each other: the outcome of
// Overleden in step 4 also decides whether step 6 closes the page and skips the rest.
void TSubFrmMiddeling::ToonToestand() {
    ZorgVoorControls();
    TZelSubForm::ToonToestand();
    // 1
    ToonPersoonTabs(PartnerAanwezig != 0);
    PlaatsVasteBand(*VitNb1);
    // 2
    const Int32 P = Persoon();
    const bool Elders = PersoonsItem(P, 6424) > 0 && PersoonsItem(P, 6423) > 0;
    LTerugNaarElders->setVisible(Elders);
    clTerugNaElders->setVisible(Elders);
    NlZieF1Help->setVisible(false);
    // 3
    for (int N = 0; N < 3; ++N) sbJaar[N]->setText(vq::qs(std::to_string(Jaar[N])));
    // 4
    Loverleden->setVisible(false);
    const bool Dood = Overleden();
    // 2020 as the last of the three years gives a conditional remark; as the middle year it rules
    // averaging out, and step 6 then locks the entry cells.
    if (Dood && Jaar[2] == 2020) {
        Loverleden->SetCaption("Overleden in 2020; middeling alleen onder voorwaarden (zie help)");
        Loverleden->setVisible(true);
    } else if (Dood && Jaar[1] == 2020) {
        Loverleden->SetCaption("Overleden in 2020; middeling niet mogelijk");
        Loverleden->setVisible(true);
    }
    // 5
    cbxMiddelingUitgevoerd->setText(
        vq::qs("Over " + std::to_string(Jaar[0]) + "-" + std::to_string(Jaar[2]) + " heeft middeling plaatsgevonden"));
    // 6
    if (Dood && Jaar[1] == 2020) {
        cbxMiddelingUitgevoerd->setVisible(true);
        cbxMiddelingUitgevoerd->setEnabled(false);
        LMiddelingUitgevoerd->setVisible(false);
        for (int N = 0; N < 3; ++N) {
            kgBel_InkomenBox1Jaar[N]->setEnabled(false);
            kgBel_GehevenBox1Jaar[N]->setEnabled(false);
            kgAftrekBuitInk_jaar[N]->setEnabled(false);
            sbGehevenBelasting[N]->setEnabled(false);
        }
        // Going on would let step 8 open the cells again by their status.
        return;
    }
    // 7
    cbxMiddelingUitgevoerd->setEnabled(true);
    // The box is shown when this period itself was chosen (first status 1) or when no other chosen
    // period starts in its later years. Statuses 0, 0, 0 show the box; 0, 1, 2 show the text
    // instead, because another period begins in the second year; so do 2, 3, 0.
    const bool Vinkje = Status(0) == 1 || (Status(0) == 0 && Status(1) != 1 && Status(2) != 1);
    cbxMiddelingUitgevoerd->setVisible(Vinkje);
    LMiddelingUitgevoerd->setVisible(!Vinkje);
    AnsiString Jaren;
    // Statuses 2, 3, 0 for 2018-2020 give "2018 en 2019".
    for (int N = 0; N < 3; ++N)
        if (Status(N) != 0) Jaren += (Jaren.empty() ? "" : " en ") + std::to_string(Jaar[N]);
    LMiddelingUitgevoerd->SetCaption("Over " + Jaren + " heeft al middeling plaatsgevonden");
    // 8
    for (int N = 0; N < 3; ++N) {
        const bool Open = Status(N) == 0;
        kgBel_InkomenBox1Jaar[N]->setEnabled(Open);
        kgBel_GehevenBox1Jaar[N]->setEnabled(Open);
        sbGehevenBelasting[N]->setEnabled(Open);
        kgAftrekBuitInk_jaar[N]->setEnabled(Open);
        sbJaar[N]->setEnabled(Open);
    }
}

void TSubFrmMiddeling::ZetHelpOnderwerp() { HelpOnderwerp = "Middeling"; }

void TSubFrmMiddeling::ZetInfoOnderwerp() { InfoOnderwerp = SpatieNaarUnderscore("Middelingen en uitsmeringen"); }

// The period handler is switched off during the cycle and on again on both ways out, also when the
// cycle throws; otherwise the period choice would stay dead.
void TSubFrmMiddeling::HerstelStatus() {
    PeriodeKlikAan = false;
    try {
        TZelSubForm::HerstelStatus();
    } catch (...) {
        PeriodeKlikAan = true;
        throw;
    }
    PeriodeKlikAan = true;
}

void TSubFrmMiddeling::ZetAlleenLezen(bool Waarde) {
    // A return that is only locked stays editable here.
    TVitHoofdForm* H = HoofdForm();
    // Only BestandsStatus 0 overrules the request; with another status, or without a main form,
    // Waarde is passed on unchanged.
    TZelSubForm::ZetAlleenLezen(H && H->BestandsStatus == 0 ? false : Waarde);
}

void TSubFrmMiddeling::ToonPagina() {
    ZorgVoorControls();
    VitNb1->setCurrentIndex(0);
}

void TSubFrmMiddeling::VerversKop() {
    ZorgVoorControls();
    TZelSubForm::VerversKop();
    AnsiString Naam;
    VolledigeNaam(Persoon(), Naam);
    LMidTitel->SetCaption("Middeling : " + Naam);
    gbOvernemen->setTitle(vq::qs("Overnemen uit aangifte"));
}

// A missing file is no error, but one that exists and cannot be read is. What was read before is
// cleared in both cases.
void TSubFrmMiddeling::LeesBestand() {
    auto* H = dynamic_cast<TZelHoofdForm*>(HoofdForm());
    if (!H) return;
    // The destructor puts the cursor back on the throwing way out too.
    struct Cursor {
        Cursor() { vq::setCursor(vq::Cursor::Wait); }
        ~Cursor() { vq::setCursor(vq::Cursor::Default); }
    } Wacht;
    const AnsiString Bestand = H->MiddelingBestandsnaam();
    // Without a file the years and the indication stay as the reset left them.
    WisGelezenVolgendJaar();
    if (rt::files::fileExists(Bestand) && !LeesMiddelingsbestand(Bestand))
        throw EOpenFout("Fout bij lezen middelingsbestand: " + Bestand);
}

void TSubFrmMiddeling::SchrijfBestand() {
    auto* H = dynamic_cast<TZelHoofdForm*>(HoofdForm());
    if (!H) return;
    // The failure travels to where the save was asked for, which shows it once.
    AnsiString Melding;
    if (!SchrijfMiddelingsbestand(H->MiddelingBestandsnaam(), &Melding)) throw EVitFouten(Melding);
}

void TSubFrmMiddeling::StartSubForm(Int32 Pagina) {
    ZorgVoorControls();
    PeriodeKlikAan = false;
    try {
        std::vector<AnsiString> Items;
        // With 2015 as the first year the items run from "a. 2015-2017" to "e. 2019-2021", in step
        // with PeriodeLetters.
        for (int I = 0; I < 5; ++I) {
            const int Eerste = MiddelingEersteJaar + I;
            Items.push_back(AnsiString(1, PeriodeLetters[I]) + ". " + std::to_string(Eerste) + "-" +
                            std::to_string(Eerste + 2));
        }
        ergPeriodeMiddeling->SetItems(Items);
        ergPeriodeMiddeling->SetReturnedChars(PeriodeLetters);
        TZelSubForm::StartSubForm(Pagina);
    } catch (...) {
        PeriodeKlikAan = true;
        throw;
    }
    PeriodeKlikAan = true;
}

void TSubFrmMiddeling::ergPeriodeMiddelingClick() {
    // The cycle showing the period is no choice of the user.
    if (!PeriodeKlikAan || WaardenTonen()) return;
    const Int32 I = ergPeriodeMiddeling->ItemIndex();
    // No choice gives a negative index; the test keeps the letter table from being read outside
    // its five entries.
    if (I < 0 || I > 4) return;
    PersoonsCode(Persoon(), CodePeriode) = AnsiString(1, PeriodeLetters[I]);
    Gewijzigd = true;
    // The cells are still tied to the former years, so the screen is built up again rather than
    // merely refreshed.
    Herbouw();
}

int TSubFrmMiddeling::KnopJaar(const std::array<QPushButton*, 3>& Knoppen, QObject* Sender) {
    for (int N = 0; N < 3; ++N)
        if (Knoppen[N] == Sender) return N;
    return -1;
}

// Takes the recalculated amount (element 8) over as the levied amount (element 2), the two figures
// Bereken compares. If the current field may not be left, nothing changes.
void TSubFrmMiddeling::sbIBPH1Click(QObject* Sender) {
    const int N = KnopJaar(sbGehevenBelasting, Sender);
    if (N < 0) throw EVitFouten("Foutieve Sender in sbIBPH1Click");
    const int J = Jaar[N];
    if (!VerlaatVeld()) return;
    try {
        MiddelingsElement(J, Persoon(), 2) = MiddelingsElement(J, Persoon(), 8);
        Gewijzigd = true;
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

// The return counts as changed only when something was taken over. The message about the source is
// collected in between and shown last, when the screen already has the new figures.
void TSubFrmMiddeling::sbHaalUitAangifte1Click(QObject* Sender) {
    const int N = KnopJaar(sbJaar, Sender);
    if (N < 0) throw EVitFouten("Foutieve Sender in sbHaalUitAangifte1Click");
    const int J = Jaar[N];
    if (!VerlaatVeld()) return;
    AnsiString Melding;
    try {
        const Int32 P = Persoon();
        if (HaalMiddelingsjaar(P, J)) Gewijzigd = true;
        MiddelingsBronTekst(P, J, Melding);
        BerekenMiddeling(P);
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
    ToonMelding(Melding, mtInformation, mbOK);
}
