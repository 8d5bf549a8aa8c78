/*
 * Sets up the pages for box 2, box 3, the asset comparison, two kinds of losses and the revision
 * interest. Each page rests on a coupling table that ties named controls or grid cells to a figure
 * and a caption, a Bouw function that makes the controls under those names, and a Koppel function
 * that hands the page code to KoppelTabel. RegistreerBoxTabellen registers the tables and
 * VulBoxPaginas passes on the functions, both by page code. Names and codes are plain text on both
 * sides, so a change in one place has to be repeated in the other. The tables are function-local
 * statics, built once at first use and shared afterwards.
 */
#include "mainwindow/SubFrmDoosAftrekDelen.h"

#include <QWidget>
#include <algorithm>
#include <array>

#include "calculation/AbRegel.h"
#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/StudieRegel.h"
#include "foundation/Getallen.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosAftrek.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "print/Rubriekprinters.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

namespace aftrekpaginas {

// ---------------------------------------------------------------------------------------------------
// "2000.00": box 2 of both persons

namespace {

// The item number does more than find the amount: Box2Tabel compares it with 193 to choose the
// source text. The row order is also the order of the lines on the page and of the names in
// Box2Namen.
constexpr std::array<TZorgRij, 4> Box2Rijen{{
    {"VoordeelAB", "Voordeel aanmerkelijk belang", "2010.00", 193},
    {"VerliesAB", "Verlies aanmerkelijk belang", "2040.00", 196},
    {"WaardeAB0101", "Waarde aandelen aanmerkelijk belang 1 januari", "2010.00", 184},
    {"WaardeAB3112", "Waarde aandelen aanmerkelijk belang 31 december", "2010.00", 185},
}};

// Gives two names per row, A before E, so row r has its names at 2r and 2r + 1: VerliesAB, row 1,
// stands at 2 and 3. The vector is static and is not changed once built, so c_str() pointers into
// it stay valid for as long as the coupling table is in use.
const std::vector<AnsiString>& Box2Namen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TZorgRij& B : Box2Rijen)
            for (const char* Kol : {"A", "E"}) R.push_back(Naam("cl", B.Naam, Kol));
        return R;
    }();
    return N;
}

const TKoppelTabel& Box2Tabel() {
    static const TKoppelTabel T = [] {
        const auto& N = Box2Namen();
        TKoppelTabel R;
        std::size_t I = 0;
        for (const TZorgRij& B : Box2Rijen) {
            // Items 193 and 196 get the first text, 184 and 185 the second. A row added with a
            // higher item gets the first text whatever its real source, so look at this test again
            // when Box2Rijen grows.
            const char* Bron = B.Item >= 193 ? "box 2: the assessment screen's line with this item and link"
                                             : "box 2: the capital comparison's \"Aandelen aanmerkelijk belang\" pair "
                                               "(P6748, P6749 via NeemAbOver)";
            // The joined name is a temporary that ends with this statement, while the pointer from
            // BewaarNaam is used in the two entries below, as both persons' amounts share one
            // caption. BouwBox2 makes that caption with Naam("L", ..., ""), and the two spellings
            // have to agree.
            const char* Kop = BewaarNaam(std::string("L") + B.Naam);
            R.push_back(MetKop(Item(N[I++].c_str(), B.Item, EigenVariant, KolomEntiteit, Bron, K::A), Kop));
            R.push_back(MetKop(Item(N[I++].c_str(), B.Item, EigenVariant, KolomEntiteit, Bron, K::E), Kop));
        }
        for (const char* Kol : {"A", "E"}) {
            const K Wie = Kol[0] == 'A' ? K::A : K::E;
            // The true before the source text marks an answer that the user enters; VerliesTabel
            // passes Invoer in the same place. Both persons' answers have the same code number, so
            // only Wie keeps them apart.
            R.push_back(MetKop(Ctl(Kol[0] == 'A' ? "ERgSchuifABA" : "ERgSchuifABE", V::Code, "", 12115, true,
                                   "person code 12115 jn_doorschuifab (RubriekBox2; item 292)", Wie),
                               "LSchuifAB"));
            R.push_back(MetKop(Ctl(Kol[0] == 'A' ? "ErgDOorschuifBelegA" : "ErgDOorschuifBelegE", V::Code, "", 12116,
                                   true, "person code 12116 jn_doorschuifBelegab (RubriekBox2; item 295)", Wie),
                               "LDoorschuifBeleg"));
        }
        return R;
    }();
    return T;
}

// The persons' columns: right of the longest question of the page ("Verzoek doorschuiven ...").
constexpr int Box2A = 400, Box2E = Box2A + ZorgE - ZorgA;

// Puts the headings one ZorgRegel above the first amount and lets Y carry the next free line
// downwards: after four rows the first question stands at ZorgBoven + 4 * ZorgRegel + 10 and the
// second one 24 lower. The partner's controls carry a 1, set with vq::setTag or passed to Bedrag.
void BouwBox2(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAangeverAB", "Aangever", Box2A, ZorgBoven - ZorgRegel, loKolomKop);
    vq::setTag(B.Label("LechtAB", "Echtgenoot", Box2E, ZorgBoven - ZorgRegel, loKolomKop), 1);
    int Y = ZorgBoven;
    for (const TZorgRij& R : Box2Rijen) {
        B.Link(Naam("L", R.Naam, "").c_str(), R.Kop, R.Link, 10, Y);
        TCalcLabel* La = B.Bedrag(Naam("cl", R.Naam, "A"), Box2A, Y);
        TCalcLabel* Le = B.Bedrag(Naam("cl", R.Naam, "E"), Box2E, Y, 1);
        La->Hyperlink = Le->Hyperlink = R.Link;
        // The two amounts of a row share their link but not their handler: the form learns from
        // the method called whose amount was clicked. The lambdas hold F by reference, so F has to
        // outlive these labels.
        La->OnClick = [&F](TVitCustomLabel& S) { F.LinkAangeverClick(&S); };
        Le->OnClick = [&F](TVitCustomLabel& S) { F.LinkEchtgenootClick(&S); };
        Y += ZorgRegel;
    }
    Y += 10;
    B.Label("LSchuifAB", "Verzoek doorschuiven verkrijgingsprijs bij overlijden/schenken?", 10, Y);
    // The letters in "nj" run parallel to the captions, "n" for the first button and "j" for the
    // second. Reorder both together, or the stored answer turns into its opposite.
    B.Groep("ERgSchuifABA", {"&Nee", "&Ja"}, "nj", Box2A, Y);
    vq::setTag(B.Groep("ERgSchuifABE", {"&Nee", "&Ja"}, "nj", Box2E + 40, Y), 1);
    Y += 24;
    B.Label("LDoorschuifBeleg", "Indien ja, is sprake van beleggingsvermogen?", 10, Y);
    B.Groep("ErgDOorschuifBelegA", {"&Nee", "&Ja"}, "nj", Box2A, Y);
    vq::setTag(B.Groep("ErgDOorschuifBelegE", {"&Nee", "&Ja"}, "nj", Box2E + 40, Y), 1);
}

// The code has to be the one under which RegistreerBoxTabellen registers Box2Tabel; nothing else
// links this call to that table.
void KoppelBox2(TSubFrmDoos& F) { KoppelTabel(F, "2000.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "3000.00": box 3 assets and debts of both persons, one row per card rubric

namespace {

// The card rubric, its title and the card totals of its value at the start and the end of the year (the
// two totals the box-3 transfer takes into the items of the first and of the second set).
struct TBox3Rij {
    const char* Code;
    const char* Kop;
    Int32 Begin, Einde;
};
// The position in this array is the row number in both grids, for Box3Tabel as well as BouwBox3,
// so a rubric inserted halfway moves its figures and its caption together. The totals follow no
// fixed step (1429, then 1502, then 1437) and cannot be worked out from the row, which is why each
// pair is written out.
constexpr std::array<TBox3Rij, 18> Box3Rijen{{
    {"3010.00", "Bank- en spaartegoeden, premiedepots in Nederland", 1429, 1430},
    {"3010.10", "Bank- en spaartegoeden, premiedepots in het buitenland", 1502, 1503},
    {"3022.00", "Groene beleggingen ", 1437, 1438},
    {"3024.00", "Andere aandelen, obligaties e.d.", 1445, 1446},
    {"3030.00", "Contant geld", 1447, 1448},
    {"3031.00", "Vorderingen", 1450, 1451},
    {"3040.00", "Onroerende zaken in Nederland", 1453, 1454},
    {"3050.00", "Onroerende zaken in het buitenland", 1456, 1457},
    {"3060.00", "Niet-vrijgesteld deel kapitaalverzekeringen", 1458, 1459},
    {"3070.00", "Rechten op periodieke uitkeringen", 1460, 1461},
    {"3080.00", "Overige bezittingen (o.a. bitcoins)", 1463, 1464},
    {"3080.50", "Winstrechten (alleen buitenlandse belastingplichtige)", 1516, 1517},
    {"3090.00", "Belastbare afkoopwaarde netto lijfrente/pensioenregeling", 1476, 1477},
    {"3110.00", "Schulden i.v.m. onroerende zaken in Nederland", 1466, 1467},
    {"3120.00", "Schulden i.v.m. onroerende zaken in het buitenland", 1469, 1470},
    {"3130.00", "Schulden i.v.m. overige bezittingen", 1472, 1473},
    {"3140.00", "Andere schulden", 1432, 1433},
    {"3150.00", "Schulden i.v.m. winstrechten (alleen buitenlandse belastingplichtige)", 1519, 1520},
}};

// Makes 72 entries: two grids, eighteen rows, two columns. Both persons' cells name the same card
// totals and only Kolom tells them apart. None of them is typed, in line with the read-only
// columns that BouwBox3 sets.
const TKoppelTabel& Box3Tabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (const char* Grid : {"kgBox3A", "kgBox3E"}) {
            // Index 6 is the last letter of "kgBox3A" and "kgBox3E". A grid name of another length
            // needs another index, here and in BouwBox3.
            const K Kolom = Grid[6] == 'A' ? K::A : K::E;
            for (Int32 Rij = 0; Rij < static_cast<Int32>(Box3Rijen.size()); ++Rij) {
                const TBox3Rij& B = Box3Rijen[Ix(Rij)];
                const char* Kop = BewaarNaam(std::string("L") + B.Code);
                R.push_back(MetKop(Cel(Grid, 0, Rij, V::Kaarttotaal, "", B.Begin, false,
                                       "the rubric's card total of the first set (NeemBox3KaartenOver: items 229-239 "
                                       "...)",
                                       Kolom),
                                   Kop));
                R.push_back(MetKop(Cel(Grid, 1, Rij, V::Kaarttotaal, "", B.Einde, false,
                                       "the rubric's card total of the second set (NeemBox3KaartenOver: items 249-259 "
                                       "...)",
                                       Kolom),
                                   Kop));
            }
        }
        return R;
    }();
    return T;
}

// Makes the filer's grid and then the partner's, both with their heading row in the 18 pixels
// above Boven. With Boven at 60 the grids start at 42 and the persons' headings stand at 24.
void BouwBox3(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    // The grids' heading rows stand above their first rubric, which stands at Boven; the persons' grids right
    // of the longest caption ("Schulden i.v.m. winstrechten ...").
    constexpr int Boven = 60, KolomA = 400, KolomE = 600;
    // Set in the loop by the grid that is not the partner's, and dereferenced at the end of the
    // method. The list of names must therefore keep "kgBox3A", or this stays null.
    TKolomGrid* Filer = nullptr;
    for (const char* Naam : {"kgBox3A", "kgBox3E"}) {
        const bool Partner = Naam[6] == 'E';
        TKolomGrid* G = B.Grid(Naam, Partner ? KolomE : KolomA, Boven - 18, 2, static_cast<Int32>(Box3Rijen.size()),
                               valInt, 9);
        for (Int32 K = 0; K < 2; ++K) {
            G->ZetKolomReadonly(K, true);
            G->ZetDisplayNul(K, false);
        }
        schermbouw::Koppen(*G, {"1/1", "31/12"});
        if (Partner) vq::setTag(G, 1);
        else Filer = G;
    }
    B.Label("LAangeverBox3", "Aangever", KolomA, Boven - 36, loKolomKop);
    vq::setTag(B.Label("LechtBox3", "Echtgenoot", KolomE, Boven - 36, loKolomKop), 1);
    // Each rubric's caption follows its hyperlink, level with the rubric's row of both grids.
    std::vector<std::pair<QWidget*, Int32>> Koppen;
    // Every caption is made at the height of the first row; the row number stored beside it is
    // what lets HoudLevel place it further down.
    for (std::size_t R = 0; R < Box3Rijen.size(); ++R)
        Koppen.emplace_back(B.Link(("L" + AnsiString(Box3Rijen[R].Code)).c_str(), Box3Rijen[R].Kop, Box3Rijen[R].Code,
                                   10, Boven),
                            static_cast<Int32>(R));
    // The filer's grid alone serves as the measure. Both grids start at the same height and have
    // the same number of rows, so the captions stand right for the partner's too. The list is
    // moved away here, so Koppen is not to be used after this call.
    schermbouw::HoudLevel(*Filer, std::move(Koppen));
}

void KoppelBox3(TSubFrmDoos& F) { KoppelTabel(F, "3000.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "8000.00": the asset comparison's entered data of the current person, one line per rubric with the
// card totals of its amount columns

namespace {

// A rubric has one to three amounts. A column with 0 gets no name, no table entry and no control,
// so VermogenNamen, VermogenTabel and BouwVermogen have to apply the same test.
struct TVermogenRij {
    const char* Code;
    const char* Kop;
    std::array<Int32, 3> Totalen;  // card totals of the rubric's columns 1-3, 0 for a column without one
};
// Of the 36 places 23 hold a total, which is also the number of names and controls on the page. In
// the last two captions the escape \xE9 ends at the hyphen; a digit or a letter a to f directly
// after it would be read as part of the escape.
constexpr std::array<TVermogenRij, 12> VermogenRijen{{
    {"8001.00", "Niet in aangifte opgenomen inkomen en vermogen", {1211, 1212, 1213}},
    {"8003.00", "Waarde van de eigen woning", {0, 1218, 1219}},
    {"8010.00", "Niet in aangifte opgenomen kosten en schulden", {1214, 1215, 1216}},
    {"8012.00", "Aan- en verkopen van effecten", {0, 1225, 1226}},
    {"8014.00", "Aan- en verkopen eigen woningen", {0, 1227, 1228}},
    {"8016.00", "Aan- en verkopen overige onroerende zaken", {0, 1229, 1230}},
    {"8018.00", "Aan- en verkopen overige bezittingen", {0, 1231, 1232}},
    {"8020.00", "Aan- en verkopen kapitaalverzekeringen", {0, 1233, 1234}},
    {"8023.00", "Benoemde vermogensmutaties", {0, 1220, 1221}},
    {"8026.00", "Op aanslag betaalde belastingen", {1217, 0, 0}},
    {"8027.00", "Priv\xE9-uitgaven", {0, 1222, 0}},
    {"8028.00", "Priv\xE9-ontvangsten", {0, 1223, 0}},
}};

// Names only the columns that have a total: 8001 takes places 0 to 2, and 8003 takes 3 and 4 with
// cl8003K2 and cl8003K3. The digit after K is the column, not a running count. VermogenTabel and
// BouwVermogen repeat these loops with a counter of their own, so another order or test in one of
// them shifts every later name.
const std::vector<AnsiString>& VermogenNamen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TVermogenRij& V2 : VermogenRijen)
            for (std::size_t K = 0; K < 3; ++K)
                if (V2.Totalen[K]) R.push_back("cl" + AnsiString(V2.Code).substr(0, 4) + "K" + IntNaarStr(static_cast<Int32>(K + 1)));
        return R;
    }();
    return N;
}

// The first four characters of the code name the caption, L8003 for "8003.00", and the amounts of
// one rubric share it. BouwVermogen gives its links the same shortened name, whereas box 3 uses
// the full code.
const TKoppelTabel& VermogenTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        std::size_t I = 0;
        for (const TVermogenRij& V2 : VermogenRijen)
            for (std::size_t K = 0; K < 3; ++K)
                if (V2.Totalen[K])
                    R.push_back(MetKop(Ctl(VermogenNamen()[I++].c_str(), V::Kaarttotaal, "", V2.Totalen[K], false,
                                           "the rubric's card total of this column (the return code table's column "
                                           "totals)"),
                                       BewaarNaam("L" + AnsiString(V2.Code).substr(0, 4))));
        return R;
    }();
    return T;
}

void BouwVermogen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    int Y = PaginaBoven;
    std::size_t I = 0;
    for (const TVermogenRij& V2 : VermogenRijen) {
        B.Link(("L" + AnsiString(V2.Code).substr(0, 4)).c_str(), V2.Kop, V2.Code, 10, Y);
        for (std::size_t K = 0; K < 3; ++K)
            if (V2.Totalen[K]) {
                // The column number sets the position, not the count of amounts made, so a missing
                // column leaves a gap: 8003 has amounts at 460 and 560 and nothing at 360, while
                // the only amount of 8026 stands at 360.
                TCalcLabel* L = B.Bedrag(VermogenNamen()[I++], 360 + 100 * static_cast<int>(K), Y);
                L->Hyperlink = V2.Code;
                L->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
            }
        Y += 18;
    }
}

void KoppelVermogen(TSubFrmDoos& F) { KoppelTabel(F, "8000.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "2040.00" and "3850.00": the loss grids, one row per year of the year tables

namespace {

// The grids show the eight loss years 2011-2018: the caption column comes from the first label set, each
// cell from the row of the year table that its caption names (row = year - 2011), or for the box-1 losses
// from the person item of that year (6711 for 2011 to 6718 for 2018).
constexpr Int32 EersteVerliesjaar = 2011, Verliesjaren = 8;
// Describes a column once for both sides: VerliesTabel takes the figure, BouwVerliesGrid the
// heading, and both take Invoer, so a cell can be typed in just where the table expects input.
struct TVerliesKolom {
    const char* Kop;
    Int32 Figuur;  // the year table's figure; -1: the year caption
    bool Invoer;
};
constexpr std::array<TVerliesKolom, 4> VerliesKolommen{{
    {"Jaar", -1, false},
    {"Verlies", 1, true},
    {"Verrekend", 4, false},
    {"Restant", 5, false},
}};

// Makes the entries row by row. A year table holds six figures per year, so the index is (year -
// 2011) * 6 + figure: "Verrekend" of 2013 is 2 * 6 + 4 = 16, and the last cell, "Restant" of 2018,
// is 7 * 6 + 5 = 47. The year captions have one element per year and use 0 to 7. The literal 2011
// is the first year of the tables themselves and must stay when EersteVerliesjaar moves.
TKoppelTabel VerliesTabel(const char* Grid, const char* Tabel, const char* Bron) {
    TKoppelTabel R;
    for (Int32 Rij = 0; Rij < Verliesjaren; ++Rij) {
        const Int32 Jaar = EersteVerliesjaar + Rij;
        for (Int32 Kol = 0; Kol < static_cast<Int32>(VerliesKolommen.size()); ++Kol) {
            const TVerliesKolom& K = VerliesKolommen[Ix(Kol)];
            if (K.Figuur < 0)
                R.push_back(Cel(Grid, Kol, Rij, V::Tabel, "Jaarlabels", Jaar - 2011, false,
                                "Jaarlabels: the years 2011-2019 the calculation writes"));
            else
                R.push_back(Cel(Grid, Kol, Rij, V::Tabel, Tabel, (Jaar - 2011) * 6 + K.Figuur, K.Invoer, Bron));
        }
    }
    return R;
}

// The grid is made with one validation for all columns, after which column 0 gets that of a year.
// Read-only is the reverse of Invoer, which leaves only "Verlies" open.
void BouwVerliesGrid(TSubFrmDoos& F, QWidget* Pagina, const char* Naam, const char* Titel) {
    TBouwer B{F, Pagina};
    B.Label((AnsiString("L") + Naam).c_str(), Titel, 10, PaginaBoven, loKolomKop);
    TKolomGrid* G =
        B.Grid(Naam, 10, PaginaBoven + 20, static_cast<Int32>(VerliesKolommen.size()), Verliesjaren, valInt, 9);
    G->ZetValidatie(0, valJaarInt);
    std::vector<AnsiString> Koppen;
    for (Int32 K = 0; K < static_cast<Int32>(VerliesKolommen.size()); ++K) {
        Koppen.emplace_back(VerliesKolommen[Ix(K)].Kop);
        G->ZetKolomReadonly(K, !VerliesKolommen[Ix(K)].Invoer);
    }
    schermbouw::Koppen(*G, Koppen);
}

// The question and last year's income stand at fixed distances from PaginaBoven and do not follow
// the grid's height, so more loss years mean moving them by hand. The letters "njw" follow the
// three captions in order.
void BouwVerliezenAB(TSubFrmDoos& F, QWidget* Pagina) {
    BouwVerliesGrid(F, Pagina, "KgVerliezenAB", "Te verrekenen verliezen uit aanmerkelijk belang");
    TBouwer B{F, Pagina};
    B.Label("LAflopendBelang", "Aflopend aanmerkelijk belang? ", 10, PaginaBoven + 210);
    B.Groep("ErgAflopendBElang", {"&Nee", "&Ja", "&Wachtjaar"}, "njw", 250, PaginaBoven + 210);
    B.Label("LInkomenVorigJaarAB", "Belastbaar inkomen uit aanmerkelijk belang vorig jaar", 10, PaginaBoven + 240);
    B.Grid("kgInkomenVorigJaarAB", 350, PaginaBoven + 240, 1, 1, valInt, 9);
}

// Of the box-1 loss grid only the year and its loss have a source: two columns.
void BouwVerliesOud(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LVerliesOud", "Te verrekenen verliezen uit werk en woning", 10, PaginaBoven, loKolomKop);
    // This grid does not use VerliesKolommen, so its headings, year validation and read-only
    // column are set here. Column 1 is left open because VerliesOudTabel marks the loss as typed.
    TKolomGrid* G = B.Grid("KgVerliesOud", 10, PaginaBoven + 20, 2, Verliesjaren, valInt, 9);
    G->ZetValidatie(0, valJaarInt);
    G->ZetKolomReadonly(0, true);
    schermbouw::Koppen(*G, {"Jaar", "Verlies"});
    // The amounts right of the longest caption ("Verlies dit jaar na verrekening ...").
    constexpr int Kolom = 380;
    B.Label("LTeVerrekenenVerlies", "In 2020 nog te verrekenen", 10, PaginaBoven + 190);
    B.Bedrag("clTeVerrekenenVerlies", Kolom, PaginaBoven + 190);
    B.Label("LInkomenVorigJaar", "Belastbaar inkomen uit werk en woning vorig jaar", 10, PaginaBoven + 220);
    B.Grid("kgInkomenVorigJaar", Kolom, PaginaBoven + 220, 1, 1, valInt, 9);
    B.Label("LVerliesNaTerugwenteling", "Verlies dit jaar na verrekening met de drie voorgaande jaren", 10,
            PaginaBoven + 250);
    B.Bedrag("clVerliesNaTerugwenteling", Kolom, PaginaBoven + 250);
}

void KoppelVerliezenAB(TSubFrmDoos& F) { KoppelTabel(F, "2040.00"); }
void KoppelVerliesOud(TSubFrmDoos& F) { KoppelTabel(F, "3850.00"); }

// Starts from the 32 cells of VerliesTabel, eight years by four columns, and adds the two typed
// controls that stand below the grid.
const TKoppelTabel& VerliezenABTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R = VerliesTabel("KgVerliezenAB", "VerliesRecABTabel",
                                      "VerliesRecABTabel: the box-2 losses per year the loss step sets off");
        R.push_back(MetKop(Ctl("ErgAflopendBElang", V::Code, "", 12117, true,
                               "person code 12117 Jn_aflopendAb: j/w/other chooses items 194 and 195 (NeemAbOver)"),
                           "LAflopendBelang"));
        R.push_back(MetKop(Cel("kgInkomenVorigJaarAB", 0, 0, V::PB, "", 6402, true,
                        "P6402 b_VJ_belInk_AB: last year's taxable income from a substantial interest, the conversion "
                        "takes it from last year's return; its negative part is the current-year loss of the box-2 "
                        "year table (NeemAbOver), its positive part P6741 takes this year's loss back "
                        "(VerrekenVerliezen)"),
                           "LInkomenVorigJaarAB"));
        return R;
    }();
    return T;
}

// The losses are person items and not cells of a year table: row 0 is 6711 for 2011 and row 7 is
// 6718 for 2018. The item counts from the row and the caption from EersteVerliesjaar, so if that
// year moves the first item number has to be changed with it.
const TKoppelTabel& VerliesOudTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Rij = 0; Rij < Verliesjaren; ++Rij) {
            R.push_back(Cel("KgVerliesOud", 0, Rij, V::Tabel, "Jaarlabels", EersteVerliesjaar + Rij - 2011, false,
                            "Jaarlabels: the years 2011-2019 the calculation writes"));
            TKoppelRij Verlies = Cel("KgVerliesOud", 1, Rij, V::PB, "", 6711 + Rij, true,
                                     "PB 6711-6718: the loss of each of the eight loss years, printed as \"Verlies \" "
                                     "+ the year (RubriekTeVerrekenenVerliezen); made non-negative by BerekenVerliesJaren");
            // Marks an item that is both typed and written by the calculation, so a loss may come
            // back different from what was entered.
            Verlies.InEnBerekend = true;
            R.push_back(Verlies);
        }
        R.push_back(MetKop(Ctl("clTeVerrekenenVerlies", V::PB, "", 6193, false,
                               "P6193 b_teVerrekenenVerlies: \"In 2020 nog te verrekenen\" "
                               "(RubriekTeVerrekenenVerliezen)"),
                           "LTeVerrekenenVerlies"));
        R.push_back(MetKop(Cel("kgInkomenVorigJaar", 0, 0, V::PB, "", 6400, true,
                        "P6400 b_VJ_belInk_werk_woning: last year's taxable income from work and home, the conversion "
                        "takes it from last year's return; its positive part takes this year's loss back (row 2 of "
                        "the carry-back table, VerrekenVerliezen), its negative part is the loss P6719 "
                        "(BerekenVerliesJaren)"),
                           "LInkomenVorigJaar"));
        // The index is 3 * 6 + 5 = 23, with six figures per row as in VerliesTabel. Here the 3 is
        // a place in the carry-back table and not a number of years since 2011.
        R.push_back(MetKop(Ctl("clVerliesNaTerugwenteling", V::Tabel, "Verliestabel", 3 * 6 + 5, false,
                               "carry-back table row 3 (this year), the part left: this year's loss P6187 less what "
                               "the three years before it took (VerrekenVerliezen)"),
                           "LVerliesNaTerugwenteling"));
        return R;
    }();
    return T;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "3860.00": revision interest

namespace {

// Soort and Kars describe the cell on the screen, Soort2 and Eerste the place where its value is
// kept. Each column needs consecutive numbers from Eerste on, one per row.
struct TRevisieKolom {
    const char* Kop;
    TvalType Soort;
    std::int16_t Kars;
    V Soort2;
    Int32 Eerste;  // the number of the first row's variable
    bool Invoer;
};
// The number ranges adjoin. With three rows "Uitkering" uses texts 10141 to 10143 and "Polisdatum"
// starts at 10144; "Bedrag" uses P6562 to P6564, "Rente" P6565 to P6567, and P6568 is already the
// total. A fourth row would land on the next column's first variable.
constexpr std::array<TRevisieKolom, 5> RevisieKolommen{{
    {"Uitkering", valTekst, 40, V::Tekst, 10141, true},
    {"Polisdatum", valTekst, 10, V::Tekst, 10144, true},
    {"Uitkeerdatum", valTekst, 10, V::Tekst, 10147, true},
    {"Bedrag", valPosInt, 9, V::PB, 6562, true},
    {"Rente", valInt, 9, V::PB, 6565, false},
}};

const TKoppelTabel& RevisieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Rij = 0; Rij < 3; ++Rij)
            for (Int32 Kol = 0; Kol < static_cast<Int32>(RevisieKolommen.size()); ++Kol) {
                const TRevisieKolom& K = RevisieKolommen[Ix(Kol)];
                R.push_back(Cel("KgRevisie", Kol, Rij, K.Soort2, "", K.Eerste + Rij, K.Invoer,
                                K.Invoer ? "payment within ten years: DrukRevisierente's line, read by BerekenRenterijen"
                                         : "interest of the payment: BerekenRenterijen (P6565 + row)"));
            }
        R.push_back(MetKop(Ctl("ERgRevisieReken", V::Code, "", 12028, true,
                               "person code 12028 jn_revisieRente: \"j\" takes item 791 into item 798"),
                           "LRevisieReken"));
        // The own payment and its interest are two grids of one cell on the same line, so both
        // entries name the same caption; the two totals below do likewise.
        R.push_back(MetKop(Cel("kgRevisieOverigBedrag", 0, 0, V::PB, "", 6549, true,
                               "own revision interest, payment: P6549, read by BerekenRevisierente into P6573"),
                           "LRevisieOverig"));
        R.push_back(MetKop(Cel("kgRevisieOverigRente", 0, 0, V::PB, "", 6577, true,
                               "own revision interest: P6577, read by BerekenRevisierente into P6568"),
                           "LRevisieOverig"));
        R.push_back(MetKop(Ctl("clRevisieTotaalBedrag", V::PB, "", 6573, false, "total of the payments: P6573"),
                           "LRevisieTotaal"));
        R.push_back(MetKop(Ctl("clRevisieTotaalRente", V::PB, "", 6568, false, "total revision interest: P6568"),
                           "LRevisieTotaal"));
        return R;
    }();
    return T;
}

void BouwRevisie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LRevisie", "Uitkeringen binnen 10 jaar", 10, PaginaBoven, loKolomKop);
    // The type and width given to Grid hold for the whole grid, after which Kolommen receives the
    // description of each column. The 5 has to equal the size of RevisieKolommen and the 3 the
    // number of rows in RevisieTabel.
    schermbouw::Kolommen(*B.Grid("KgRevisie", 10, PaginaBoven + 20, 5, 3, valTekst, 40), RevisieKolommen);
    B.Label("LRevisieOverig", "Overige revisierente", 10, PaginaBoven + 110);
    // The own amounts are typed: the revision interest sums them with the three payments.
    B.Grid("kgRevisieOverigBedrag", 300, PaginaBoven + 110, 1, 1, valPosInt, 9);
    B.Grid("kgRevisieOverigRente", 400, PaginaBoven + 110, 1, 1, valInt, 9);
    B.Label("LRevisieTotaal", "Totaal", 10, PaginaBoven + 130);
    B.Bedrag("clRevisieTotaalBedrag", 300, PaginaBoven + 130);
    B.Bedrag("clRevisieTotaalRente", 400, PaginaBoven + 130);
    B.Label("LRevisieReken", "Revisierente berekenen? ", 10, PaginaBoven + 160);
    B.Groep("ERgRevisieReken", {"&Nee", "&Ja"}, "nj", 300, PaginaBoven + 160);
}

void KoppelRevisie(TSubFrmDoos& F) { KoppelTabel(F, "3860.00"); }

}  // namespace

// Has to run before a page is coupled, since the Koppel functions pass only a code. Each call also
// builds its table if nothing has asked for it yet.
void RegistreerBoxTabellen() {
    RegistreerKoppelTabel("2000.00", Box2Tabel());
    RegistreerKoppelTabel("3000.00", Box3Tabel());
    RegistreerKoppelTabel("8000.00", VermogenTabel());
    RegistreerKoppelTabel("2040.00", VerliezenABTabel());
    RegistreerKoppelTabel("3850.00", VerliesOudTabel());
    RegistreerKoppelTabel("3860.00", RevisieTabel());
}

// These pages have no rules step, so the fourth argument is an empty std::function. Calling an
// empty one throws std::bad_function_call, so the receiver has to test it first.
void VulBoxPaginas(const TZetPagina& Zet) {
    Zet("2000.00", BouwBox2, KoppelBox2, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("3000.00", BouwBox3, KoppelBox3, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("8000.00", BouwVermogen, KoppelVermogen, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("2040.00", BouwVerliezenAB, KoppelVerliezenAB, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("3850.00", BouwVerliesOud, KoppelVerliesOud, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("3860.00", BouwRevisie, KoppelRevisie, std::function<void(TSubFrmDoos&)>{}, {});
}

}  // namespace aftrekpaginas
