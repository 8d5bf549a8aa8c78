// The "Aanslagen" screen's pages 16-19, "Wereld/PH" 1/4 to 4/4: the world income and premium income of a
// non-resident taxpayer, for the person the tabs choose. The figures are the person's world-income table of
// the calculation (the qualifying test): per item what the Netherlands taxes, the rest and the world. The
// rest column is the user's where the calculation leaves it to him; it is kept in the return with the
// table, and the recalculation makes the world column, the Dutch share and the qualifying status from it.
#include <array>
#include <vector>

#include "calculation/Belastingplicht.h"
#include "calculation/Kwalificatie.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "framework/KolSGrid32.h"
#include "framework/SchermBouw.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"

namespace {

using schermbouw::Label;
using schermbouw::Maak;

// The 31 row captions of the world-income pages.
constexpr std::array<const char*, 31> WereldKoppen{
    "Winst uit onderneming", "Loon en ziektewetuitkering NLD", "Fooien e.d.", "Aow, pensioen e.d. NLD",
    "Afkoopsommen lijfrenten", "Buitenlands loon tegenw. arbeid", "Pensioen/uitkeringen buitenland",
    "Inkomsten overig werk", "Ter beschikkingstelling", "Alimentatie inkomsten", "Periodieke uitkeringen",
    "Bredeherwaarderingskapitaalverz.", "Reisaftrek openbaar vervoer", "Voordeel aanmerkelijk belang",
    "Voordeel sparen en beleggen", "Vrijgesteld internat.org.tegenw", "Vrijgesteld pensioen EU",
    "Aftrek inkomen box 1 buit.per.", "Aftrek inkomen box 2 buit.per.", "Terugontvangen pers.geb.aftrek",
    "Afkoop lijfrente/neg.premies ", "Uitgaven premies inkomensvoorz", "Saldo inkomsten eigen woning",
    "Aftrek geen/kleine woningschuld", "Box 3: heffingsvrij x 4%", "Totaal", "Totaal met partner",
    "Subtotaal volgend scherm", "Subtotaal vorig scherm", "Elders belast NLD.per. box 1",
    "Elders belast NLD.per. box 2"};

// A row of a world-income grid: its caption (an index in WereldKoppen) and its item of the table. The user
// types the rest of the rows the calculation's table of typed rests names (WereldRest); the calculation makes
// the rest of the others (a Dutch-only item has none, box 3 and the subtotals are computed).
struct TWereldRij {
    int Kop;
    Int32 Item;
};

// The main grid of pages 16, 17 and 19; page 18 has the box-3 grids instead. Page 17 holds the three
// further income rows the user types (substantial interest and the two exempt incomes) and two subtotal rows
// the calculation makes: the subtotal carried from page 16 and the box-3 benefit that page 18 works out.
const std::array<std::vector<TWereldRij>, 4> WereldRijen{
    std::vector<TWereldRij>{{0, 101},
                            {1, 102},
                            {2, 103},
                            {3, 104},
                            {4, 105},
                            {5, 106},
                            {6, 107},
                            {7, 108},
                            {8, 109},
                            {9, 110},
                            {10, 111},
                            {11, 112},
                            {12, 113},
                            {27, 142}},
    std::vector<TWereldRij>{{28, 142}, {13, 114}, {14, 115}, {15, 116}, {16, 117}},
    std::vector<TWereldRij>{},
    std::vector<TWereldRij>{{19, 122}, {20, 123}, {21, 124}, {22, 125}, {23, 126}}};
// Page 19: the personal deductions, a grid of their own.
constexpr TWereldRij PgaRij{0, 139};

// Page 17: what the Dutch column takes off before the percentage (the Dutch column only).
constexpr std::array<TWereldRij, 4> AftrekRijen{{{17, 118}, {18, 119}, {29, 128}, {30, 129}}};

// Page 18: box 3 for the 90 % rule, the same rows for the Dutch period, the foreign period and the world.
struct TBox3Rij {
    const char* Kop;
    Int32 Item;
};
constexpr std::array<TBox3Rij, 11> Box3Rijen{{{"Bezittingen", 152},
                                              {"Schulden  (-/-)", 153},
                                              {"Schuldendrempel", 154},
                                              {"Heffingvrij vermogen (-/-)", 157},
                                              {"Grondslag  sparen en beleggen", 158},
                                              {"Voordeel volgens tabel", 159},
                                              {"Correctie wegens verkoop (C/M -/-) ", 160},
                                              {"Voordeel na correctie verkoop", 161},
                                              {"Voordeel na tijdsevenredigheid (M)", 162},
                                              {"Aftrek elders belast (M/P  -/-)", 133},
                                              {"Voordeel voor 90%-berekening", 130}}};

// Page 19: the totals beneath the inputs, each the person's cell of the table in a column.
struct TWereldTotaal {
    const char* Naam;
    const char* Kop;
    Int32 Kolom;
    Int32 Item;
};
constexpr std::array<TWereldTotaal, 4> WereldTotalen{
    {{"clWereldWerkWoning", "Wereldinkomen uit werk en woning (v\xf3\xf3r persoonsgebonden aftrek)", 2, 137},
     {"clWereldCorrectie", "Correctie drempelinkomen met  Inkomen Rest", 1, 138},
     {"clWereldVerzamel", "Wereldverzamelinkomen", 2, 141},
     {"clWereldPremie", "Premie-inkomen", 2, 146}}};

// A grid of the world-income pages: the caption column of 35 characters, read-only, then amount columns.
TKolomGrid* WereldGrid(QWidget* E, QWidget* O, const AnsiString& Naam, int X, int Y, Int32 Kolommen, Int32 Rijen,
                       std::initializer_list<AnsiString> Koppen) {
    auto* R = Maak<TKolomGrid>(E, O, Naam, X, Y);
    R->ZetAfmetingen(Kolommen, Rijen, Kolommen, Rijen);
    R->ZetValidatie(0, valTekst);
    R->ZetMaxKars(0, 35);
    R->ZetKolomReadonly(0, true);
    for (Int32 K = 1; K < Kolommen; ++K) {
        R->ZetValidatie(K, valInt);
        R->ZetMaxKars(K, 9);
        R->ZetKolomReadonly(K, true);
    }
    schermbouw::Koppen(*R, Koppen);
    return R;
}

Int32 Persoon(Int32 HuidigePersoon) { return HuidigePersoon == 1 ? 1 : 0; }

// The rest cell of a row (Rij a grid row) takes what the row's income can be: nothing where the calculation
// makes it, no minus where the income cannot be below zero.
void ZetRestCel(TKolomGrid& G, Int32 Rij, Int32 Item) {
    const TWereldRest* Rest = WereldRest(Item);
    G.ZetCelGesloten(2, Rij, Rest == nullptr);
    G.ZetCelAlleenPositief(2, Rij, Rest != nullptr && !Rest->MagNegatief);
}

}  // namespace

void TsubfrmAanslagen::BouwWereld(const std::array<QWidget*, 4>& B) {
    // The pages show the person tabs: their grids stand below them.
    for (std::size_t I : {0u, 1u, 3u}) {
        const auto& Rijen = WereldRijen[I];
        // The partner lines of page 17 are named the fourth.
        static const char* Namen[] = {"KgWereldInkomen1", "KgWereldInkomen2", "", "KgWereldInkomen5"};
        auto* G = WereldGrid(this, B[I], Namen[I], 24, PaginaBoven, 4, static_cast<Int32>(Rijen.size()),
                             {"Inkomen", "Belast NLD", "Rest", "Wereld"});
        // The rest column takes input; the cells the calculation makes take none.
        G->ZetKolomReadonly(2, false);
        for (std::size_t R = 0; R < Rijen.size(); ++R) {
            const Int32 Rij = static_cast<Int32>(R) + G->FixedRows();
            G->ZetCel(0, Rij, WereldKoppen[static_cast<std::size_t>(Rijen[R].Kop)]);
            ZetRestCel(*G, Rij, Rijen[R].Item);
        }
        KgWereld[I] = G;
    }
    // Pages 16 and 17: the total with its Dutch share, the couple's under it.
    for (std::size_t I = 0; I < 2; ++I) {
        int Y = schermbouw::Onder(*KgWereld[I], 12);
        if (I == 1) {
            KgWereldAftrek = WereldGrid(this, B[1], "KgWereldAftrek", 24, Y, 2, static_cast<Int32>(AftrekRijen.size()),
                                        {"Af", "Belast NLD"});
            for (std::size_t R = 0; R < AftrekRijen.size(); ++R)
                KgWereldAftrek->ZetCel(0, static_cast<Int32>(R) + KgWereldAftrek->FixedRows(),
                                       WereldKoppen[static_cast<std::size_t>(AftrekRijen[R].Kop)]);
            Y = schermbouw::Onder(*KgWereldAftrek, 12);
        }
        const char* Namen[2][2] = {{"KgWereldinkomen3a", "KgWereldinkomen4a"}, {"KgWereldInkomen3", "KgWereldInkomen4"}};
        for (int P = 0; P < 2; ++P) {
            auto* G = WereldGrid(this, B[I], Namen[I][P], 24, Y, 4, 1, {"Inkomen", "Belast NLD", "Aandeel", "Wereld"});
            G->ZetValidatie(2, valTekst);
            G->ZetMaxKars(2, 13);
            G->ZetCel(0, G->FixedRows(), WereldKoppen[P == 0 ? 25 : 26]);
            (P == 0 ? KgWereldTotaal : KgWereldTotaalPartner)[I] = G;
            Y = schermbouw::Onder(*G, 6);
        }
        if (I == 1) {
            LAlleenPensioen = Label(this, B[1], "LAlleenPensioen",
                                    "Nederlands inkomen bestond uitsluitend uit pensioen, lijfrente, e.d. \n"
                                    "waarover in woonland geen inkomstenbelasting werd betaald",
                                    24, Y + 8);
            ergAlleenPensioen = Maak<TVitRadioGroup>(this, B[1], "ergAlleenPensioen", 480, Y + 8);
            ergAlleenPensioen->SetItems({"Ja", "Nee"});
            ergAlleenPensioen->SetReturnedChars("jn");
            ergAlleenPensioen->resize(120, 26);
            schermbouw::Vraag(*LAlleenPensioen, {ergAlleenPensioen});
        }
    }
    // Page 18: the captions, then the Dutch period, the foreign period and the world side by side.
    for (std::size_t K = 0; K < 3; ++K) {
        static const char* Namen[] = {"KgWereldBox3NLD", "KgWereldBox3Buit", "KgWereldBox3Wereld"};
        auto* G = schermbouw::Grid(this, B[2], Namen[K], 330 + 100 * static_cast<int>(K), PaginaBoven, valInt, 9, 1,
                                   static_cast<Int32>(Box3Rijen.size()));
        G->ZetKolomReadonly(0, true);
        schermbouw::Koppen(*G, {K == 0 ? "Belast NLD" : K == 1 ? "Rest" : "Wereld"});
        KgWereldBox3[K] = G;
    }
    std::vector<AnsiString> Box3Namen;
    for (std::size_t R = 0; R < Box3Rijen.size(); ++R) Box3Namen.push_back("LWereldBox3Kop" + std::to_string(R));
    std::vector<schermbouw::TRijKop> Box3Koppen;
    for (std::size_t R = 0; R < Box3Rijen.size(); ++R) Box3Koppen.push_back({Box3Namen[R].c_str(), Box3Rijen[R].Kop});
    schermbouw::RijKoppen(this, *KgWereldBox3[2], 24, Box3Koppen);
    KgWereld[2] = KgWereldBox3[2];
    // Page 19: the personal deductions in the columns of the grid above, the inputs and the totals.
    int Y = schermbouw::Onder(*KgWereld[3], 12);
    KgWereldPga = WereldGrid(this, B[3], "KgWereldPga", 24, Y, 4, 1, {"Aftrek", "Belast NLD", "Rest", "Wereld"});
    KgWereldPga->ZetKolomReadonly(2, false);
    KgWereldPga->ZetCel(0, KgWereldPga->FixedRows(), "Persoonsgebonden aftrek");
    ZetRestCel(*KgWereldPga, KgWereldPga->FixedRows(), PgaRij.Item);
    Y = schermbouw::Onder(*KgWereldPga, 12);
    KgLoonheffingBuitenlander = schermbouw::Grid(this, B[3], "KgLoonheffingBuitenlander", 480, Y, valPosInt, 9);
    const schermbouw::TRijKop LoonheffingKop[] = {
        {"LLoonheffingBuitenlander", "Ingehouden loonheffing buitenlander (indien niet eerder ingevuld)"}};
    schermbouw::RijKoppen(this, *KgLoonheffingBuitenlander, 24, LoonheffingKop);
    Y = schermbouw::Onder(*KgLoonheffingBuitenlander, 8);
    KgLijfrentenFor = schermbouw::Grid(this, B[3], "KgLijfrentenFor", 480, Y, valPosInt, 9, 1, 2);
    const schermbouw::TRijKop LijfrentenKoppen[] = {
        {"LLijfrentenForGeenStaking", "In kolom rest begrepen premies lijfrenten voor afname for (geen staking)"},
        {"LLijfrentenForStaking", "In kolom rest begrepen premies lijfrenten voor afname for (staking)"}};
    schermbouw::RijKoppen(this, *KgLijfrentenFor, 24, LijfrentenKoppen);
    Y = schermbouw::Onder(*KgLijfrentenFor, 16);
    for (std::size_t T = 0; T < WereldTotalen.size(); ++T) {
        Label(this, B[3], AnsiString("L") + (WereldTotalen[T].Naam + 2), WereldTotalen[T].Kop, 24, Y);
        clWereldTotaal[T] = WaardeLabel(B[3], WereldTotalen[T].Naam, 480, Y);
        Y += 20;
    }
    Label(this, B[3], "LWereldDrempel", "Werelddrempelinkomen", 24, Y);
    clWereldDrempel = WaardeLabel(B[3], "clWereldDrempel", 480, Y);
}

void TsubfrmAanslagen::KoppelWereld() {
    const Int32 p = Persoon(HuidigePersoon());
    const Int32 Pagina = HuidigePagina - 16;
    // A row of the table in the three columns from Kolom on; the rest where the row takes it, typed, and
    // elsewhere the calculation's figure, as a subtotal shows what its rests add up to.
    const auto Rij = [p](TKolomGrid& G, Int32 R, const TWereldRij& W, Int32 Kolom) {
        KoppelGridCelGetal(Kolom, R, G, K(p, 0, W.Item));
        if (WereldRest(W.Item)) schermbouw::KoppelGetal(nullptr, G, Kolom + 1, R, K(p, 1, W.Item));
        else KoppelGridCelGetal(Kolom + 1, R, G, K(p, 1, W.Item));
        KoppelGridCelGetal(Kolom + 2, R, G, K(p, 2, W.Item));
    };
    if (Pagina == 2) {
        for (std::size_t C = 0; C < 3; ++C)
            for (std::size_t R = 0; R < Box3Rijen.size(); ++R)
                KoppelGridCelGetal(0, static_cast<Int32>(R), *KgWereldBox3[C],
                                   K(p, static_cast<int>(C), Box3Rijen[R].Item));
        return;
    }
    const auto& Rijen = WereldRijen[static_cast<std::size_t>(Pagina)];
    for (std::size_t R = 0; R < Rijen.size(); ++R) Rij(*KgWereld[static_cast<std::size_t>(Pagina)], static_cast<Int32>(R), Rijen[R], 1);
    if (Pagina <= 1) {
        // The total of the person, with the Dutch share of it, and the couple's.
        TKolomGrid& Eigen = *KgWereldTotaal[static_cast<std::size_t>(Pagina)];
        KoppelGridCelGetal(1, 0, Eigen, K(p, 0, 135));
        // The calculation's text is bound whole ("    = 100% van " is longer than the 13 characters the column
        // shows, which it shows without the leading blanks).
        KoppelGridCelTekst(2, 0, Eigen, 40, PercentageTekst[static_cast<std::size_t>(p)]);
        KoppelGridCelGetal(3, 0, Eigen, K(p, 2, 135));
        TKolomGrid& Paar = *KgWereldTotaalPartner[static_cast<std::size_t>(Pagina)];
        KoppelGridCelGetal(1, 0, Paar, K(2, 0, 135));
        KoppelGridCelTekst(2, 0, Paar, 40, PercentageTekst[2]);
        KoppelGridCelGetal(3, 0, Paar, K(2, 2, 135));
    }
    if (Pagina == 1) {
        for (std::size_t R = 0; R < AftrekRijen.size(); ++R)
            KoppelGridCelGetal(1, static_cast<Int32>(R), *KgWereldAftrek, K(p, 0, AftrekRijen[R].Item));
        schermbouw::KoppelKeuze(LAlleenPensioen, *ergAlleenPensioen, PersoonsCode(p, 12072));
    }
    if (Pagina == 3) {
        Rij(*KgWereldPga, 0, PgaRij, 1);
        schermbouw::KoppelGetal(Kop("LLoonheffingBuitenlander"), *KgLoonheffingBuitenlander, 0, 0, PersoonsItem(p, 6123));
        schermbouw::KoppelGetal(Kop("LLijfrentenForGeenStaking"), *KgLijfrentenFor, 0, 0, PersoonsItem(p, 6151));
        schermbouw::KoppelGetal(Kop("LLijfrentenForStaking"), *KgLijfrentenFor, 0, 1, PersoonsItem(p, 6152));
        for (std::size_t T = 0; T < WereldTotalen.size(); ++T)
            KoppelCalcLabelGetal(*clWereldTotaal[T], K(p, WereldTotalen[T].Kolom, WereldTotalen[T].Item));
        if (Waardetabel) KoppelCalcLabelGetal(*clWereldDrempel, (*Waardetabel)(0, p, 420));
    }
}

void TsubfrmAanslagen::RegelsWereld() {
    const Int32 p = Persoon(HuidigePersoon());
    const bool Partner = FiscaalPartnerschap != 0;
    for (TKolomGrid* G : KgWereldTotaalPartner) G->setVisible(Partner);
    // Box 3 by the calculation's flags of the person: a year that is a foreign period (the C form) has no
    // Dutch part of it; the person who may qualify (a C or M form) has a foreign one; a person with a Dutch
    // period names the two periods.
    const bool Periode = KanBinnBuit(p, 4);
    KgWereldBox3[0]->setVisible(!HeeftBuitenlandsePeriode(p));
    KgWereldBox3[1]->setVisible(KanBinnBuit(p, 2));
    KgWereldBox3[0]->ZetKopRegel(0, Periode ? "Ned.per." : "Belast NLD");
    KgWereldBox3[1]->ZetKopRegel(0, Periode ? "Buit.per." : "Rest");
}
