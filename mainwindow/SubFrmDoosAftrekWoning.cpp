/*
 * Builds and binds four pages of the return: the own-home overview, the former partners who get
 * maintenance, the borrowing rule and the gifts. Each page has a table of binding rows made once
 * on first use, a routine that creates the controls and a routine that binds them; two pages also
 * have rules for captions, limits and visibility. Table and controls meet only through the object
 * names, so both sides derive these from the same arrays or repeat them literally. The tables must
 * be registered before a page is bound, because KoppelTabel quietly returns when its code has no
 * table. Captions and visibility also follow shared state of the return, such as IsMBiljet,
 * FiscaalPartnerschap and DrempelTekst.
 */
#include "mainwindow/SubFrmDoosAftrekDelen.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <span>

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
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

namespace aftrekpaginas {

// ---------------------------------------------------------------------------------------------------
// "1100.00": the own home overview of the current person

namespace {

// One line of the own-home overview, from which both the controls and the binding rows are made.
struct TWoningRij {
    // The core of two object names: "EWF" gives the caption LEWF and the amount clEWF.
    const char* Naam;
    // May be empty when the text is only known at binding, as for SchuldEinde, whose caption
    // KoppelWoning sets.
    const char* Kop;
    Int32 Item;
    // The rubric a click leads to. An empty string, not a null pointer, means no link, since
    // BouwWoning reads its first character.
    const char* Link;
};
// The order is the order on the screen, and the index also pairs each row with its name in
// WoningNamen. The size is fixed at 11, so it must change with the number of rows: an entry left
// out would hold null pointers, which the build routine dereferences.
constexpr std::array<TWoningRij, 11> WoningRijen{{
    {"EWF", "Eigenwoningforfait", 131, ""},
    {"KapVerz", "Belast deel uit een kapitaalsverzekering eigen woning", 132, ""},
    {"Verhuur", "Inkomsten uit tijdelijk verhuur van de eigen woning", 133, ""},
    {"RenteBank", "Aftrekbare rente eigenwoningschuld bij Nederlandse bank e.d.", 150, ""},
    {"RenteDerden", "Aftrekbare rente eigenwoningschuld bij anderen", 831, "1180.00"},
    {"FinKosten", "Financieringskosten eigen woning", 151, ""},
    {"Restschuld", "Rente restschuld vroegere eigen woning", 136, ""},
    {"Erfpacht", "Periodieke betalingen voor erfpacht, opstal en beklemming", 137, ""},
    {"TotaalEW", "Totaal inkomsten uit eigen woning", 139, ""},
    {"KleineSchuld", "Aftrek wegens geen of een kleine eigenwoningschuld", 148, ""},
    {"SchuldEinde", "", 140, ""},
}};

// The amount names, index for index with WoningRijen. They are kept in a static vector that never
// changes after it is built, because WoningTabel passes on c_str() pointers into these strings and
// they must stay valid.
const std::vector<AnsiString>& WoningNamen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TWoningRij& W : WoningRijen) R.push_back(Naam("cl", W.Naam, ""));
        return R;
    }();
    return N;
}

// The overview lines are display items (Item passes false for input); the two rows added after
// them are the page's input fields. With the default column Huidig they follow the person whose
// tab is current.
const TKoppelTabel& WoningTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        // Index 4, for example, binds clRenteDerden to item 831 with caption LRenteDerden. The
        // caption name is assembled in a temporary string, so it goes through BewaarNaam rather
        // than being passed as a pointer into that temporary.
        for (std::size_t I = 0; I < WoningRijen.size(); ++I)
            R.push_back(MetKop(Item(WoningNamen()[I].c_str(), WoningRijen[I].Item, EigenVariant, KolomEntiteit,
                                    WoningRijen[I].Item == 140
                                        ? "own-home debt at the year end: item 140 (capital comparison \"Schuld "
                                          "eigen woning\")"
                                        : "own-home overview: the line DrukEigenWoning prints with this item",
                                    K::Huidig),
                               BewaarNaam(std::string("L") + WoningRijen[I].Naam)));
        R.push_back(MetKop(Ctl("ErgHelftUItkeringWoning", V::Code, "", 12119, true,
                               "person code 12119 jn_KapVerzWoningOvergedragen: half of the capital-insurance payment "
                               "to the other person"),
                           "LHelftUitkering"));
        TKoppelRij Nld = MetKop(Cel("kgNLDPeriodeLening", 0, 0, V::PB, "", 6197, true,
                                    "P6197 b_LdBetaaldeRenteNLD: the Dutch-period part of the interest to other "
                                    "lenders, held inside 0..P6196 by VerdeelEigenWoningSchuld"),
                                "LNLDPeriodeLening");
        // Of this table's rows only this one sets the flag: the user enters the figure, and
        // according to its source text the calculation also holds it within 0 and P6196.
        Nld.InEnBerekend = true;
        R.push_back(Nld);
        return R;
    }();
    return T;
}

// Y runs down the page, so a row added to WoningRijen moves everything below it. With 11 rows of
// 18 pixels plus 10, the question about the insurance payment stands 208 pixels below PaginaBoven
// and the Dutch-period grid 236 pixels below it.
void BouwWoning(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    int Y = PaginaBoven;
    for (std::size_t I = 0; I < WoningRijen.size(); ++I) {
        const TWoningRij& W = WoningRijen[I];
        const AnsiString Kop = Naam("L", W.Naam, "");
        TNewLabel* L = *W.Link ? B.Link(Kop.c_str(), W.Kop, W.Link, 10, Y) : B.Label(Kop.c_str(), W.Kop, 10, Y);
        (void)L;
        // The name comes from WoningNamen at the same index as in WoningTabel, which is what ties
        // this label to its item.
        TCalcLabel* Bedrag = B.Bedrag(WoningNamen()[I], 420, Y);
        // The amount gets the same link as its caption, so a click on either leads to the rubric.
        // The handler keeps a reference to the form, which must therefore outlive the label.
        if (*W.Link) {
            Bedrag->Hyperlink = W.Link;
            Bedrag->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
        }
        Y += 18;
    }
    Y += 10;
    B.Label("LHelftUitkering", "Helft uitkering kapitaalsverzekering eigen woning overdragen", 10, Y);
    B.Label("LAanPartner", "aan partner", 360, Y);
    // The characters follow the order of the items: 'n' belongs to Nee and 'j' to Ja. Reordering
    // one without the other would turn the answers round.
    B.Groep("ErgHelftUItkeringWoning", {"&Nee", "&Ja"}, "nj", 460, Y);
    Y += 28;
    B.Label("LNLDPeriodeLening", "Waarvan rente leningen derden tijdens Nederlandse periode", 10, Y);
    B.Grid("kgNLDPeriodeLening", 420, Y, 1, 1, valPosInt, 9);
}

// Sets what depends on the year and the current person before the values are bound. The
// Dutch-period row is bound whether or not it shows; only its visibility depends on the person.
void KoppelWoning(TSubFrmDoos& F) {
    ZetTekst(F, "LSchuldEinde", "Schuld op " + JaareindeTekst());
    // PersoonVan turns every value other than 1 into 0, so the index stays within the two persons.
    const bool Nld = IsMBiljet[Ix(PersoonVan(F.HuidigePersoon()))];
    Toon(F, "LNLDPeriodeLening", Nld);
    Toon(F, "kgNLDPeriodeLening", Nld);
    KoppelTabel(F, "1100.00");
}

// The caption names the receiver of the half, who is the other person: on the partner's tab
// (person 1) that is the filer, otherwise the partner.
void RegelsWoning(TSubFrmDoos& F) {
    ZetTekst(F, "LAanPartner", F.HuidigePersoon() == 1 ? "aan aangever" : "aan partner");
    // The Dutch-period share of the interest to other lenders is held within that interest: a larger figure is
    // refused, with the reason, not set back without a word (to nothing when no such interest is entered).
    if (auto* G = Kind<TKolomGrid>(F, "kgNLDPeriodeLening")) {
        // P6196 is the interest to other lenders of the same person whose share the grid holds. It
        // is read at each run, so the limit follows the amount entered at that moment.
        const Int32 Rente = PersoonsItem(PersoonVan(F.HuidigePersoon()), 6196);
        // With interest of 1200 a share of 1500 is refused and 1200 is still allowed; with
        // interest 0 only 0 fits, and the message then points to the rubric where the interest is
        // entered. The row is counted past the grid's fixed rows.
        G->ZetCelMaximum(0, G->FixedRows(), Rente,
                         Rente == 0 ? "Er is geen rente voor leningen bij anderen ingevuld (1180.00): het deel "
                                      "daarvan tijdens de Nederlandse periode is 0."
                                    : "Het deel tijdens de Nederlandse periode is ten hoogste de rente voor leningen "
                                      "bij anderen (1180.00).");
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1400.00": the two former partners to whom maintenance is paid

namespace {

// One particular of a former partner, being one row of the grid with a text item for each of its
// two columns.
struct TExPartnerRij {
    const char* Naam;  // of the caption
    const char* Kop;
    Int32 Eerste, Tweede;  // the text items of the first and the second former partner
};
// The position is the grid row. The second item can't be computed from the first: the initials
// differ by +2 (10105 and 10107), the surname by -37 (10100 and 10063), so both are listed.
constexpr std::array<TExPartnerRij, 11> ExPartnerRijen{{
    {"LExVoorletters", "Voorletters", 10105, 10107},
    {"LExTussenvoegsel", "Tussenvoegsel", 10106, 10108},
    {"LExAchternaam", "Achternaam", 10100, 10063},
    {"LExGeboortedatum", "Geboortedatum", 10099, 10062},
    {"LExBsn", "BSN", 10092, 10070},
    {"LExStraat", "Straat", 10101, 10064},
    {"LExHuisnummer", "Huisnummer", 10093, 10068},
    {"LExToevoeging", "Toevoeging", 10094, 10069},
    {"LExPostcode", "Postcode", 10102, 10065},
    {"LExPlaats", "Plaats", 10103, 10066},
    {"LExLand", "Land", 10104, 10067},
}};

// Fills the table column by column, 2 times 11 input cells. Column 1, row 4 gives item 10070, the
// BSN of the second former partner. The caption names are literals and need no BewaarNaam.
const TKoppelTabel& AlimentatieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Kol = 0; Kol < 2; ++Kol)
            for (Int32 Rij = 0; Rij < static_cast<Int32>(ExPartnerRijen.size()); ++Rij) {
                const TExPartnerRij& E = ExPartnerRijen[Ix(Rij)];
                R.push_back(MetKop(Cel("kgExPartners", Kol, Rij, V::Tekst, "", Kol == 0 ? E.Eerste : E.Tweede, true,
                                       "former partner's particulars as RubriekAlimentatie prints them (BSN: "
                                       "p_BSNAlim, p_BSNAlim2)"),
                                   E.Naam));
            }
        return R;
    }();
    return T;
}

// The grid comes first because the row captions are placed by its rows, which are laid out by
// then. Its row count, captions and binding rows all come from ExPartnerRijen, so they stay in
// step; the column headings must keep the order Eerste, Tweede that the table uses.
void BouwAlimentatie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    TKolomGrid* G =
        B.Grid("kgExPartners", 200, PaginaBoven, 2, static_cast<Int32>(ExPartnerRijen.size()), valTekst, 40);
    schermbouw::Koppen(*G, {"Eerste ex-partner", "Tweede ex-partner"});
    std::vector<schermbouw::TRijKop> Koppen;
    for (const TExPartnerRij& E : ExPartnerRijen) Koppen.push_back({E.Naam, E.Kop});
    B.RijKoppen(*G, 10, Koppen);
}

void KoppelAlimentatie(TSubFrmDoos& F) { KoppelTabel(F, "1400.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1200.00": the borrowing rule; "4500.00": foreign specialities

namespace {

// The figures of the home sold, the home bought, maintenance and renovation and the own-home reserve, in the
// order and with the captions of the report's borrowing-rule section; each block's caption leads to the card
// rubric its figures come from.
struct TBijleenRij {
    // The full name of the amount, starting with "cl". Table and build routine drop those two
    // characters to name the caption, so clVerkoopprijs gets LBijleenVerkoopprijs. An empty name
    // marks a filler row.
    const char* Naam;
    const char* Kop;
    Int32 Item;
};
// A heading with up to four amounts. A shorter block is filled up with rows whose name is "",
// which the loops skip; leaving them out would give null names, and the loops read the first
// character.
struct TBijleenBlok {
    const char* Naam;
    const char* Kop;
    const char* Link;
    std::array<TBijleenRij, 4> Rijen;
};
// Twelve real amounts in four blocks (4, 3, 3 and 2). The reserve has an empty link, so its
// heading is drawn as a plain column heading instead of a link.
constexpr std::array<TBijleenBlok, 4> BijleenBlokken{{
    {"LVerkochteWoning", "Verkochte woning", "1210.00",
     {{{"clVerkoopprijs", "Verkoopprijs van de verkochte woning", 156},
       {"clVerkoopkosten", "Verkoopkosten van de verkochte woning", 157},
       {"clSchuldVerkocht", "Eigenwoningschuld van de verkochte woning", 158},
       {"clOverwaarde", "Overwaarde van de verkochte woning", 175}}}},
    {"LGekochteWoning", "Gekochte woning", "1220.00",
     {{{"clAankoopprijs", "Aankoopprijs van de gekochte woning", 160},
       {"clAankoopkosten", "Aankoopkosten van de gekochte woning", 161},
       {"clSchuldGekocht", "Eigenwoningschuld van de gekochte woning", 162},
       {"", "", 0}}}},
    {"LOnderhoud", "Onderhoud of verbouwing", "1230.00",
     {{{"clOnderhoudskosten", "Kosten onderhoud of verbouwing van eigen woning", 163},
       {"clSchuldOnderhoud", "Schulden i.v.m. onderhoud/verbetering van de eigen woning", 164},
       {"clAflossing", "Aflossing op eigenwoningschuld van de eigen woning", 165},
       {"", "", 0}}}},
    {"LEigenwoningreserve", "Eigenwoningreserve", "",
     {{{"clVervreemdingssaldo", "Vervreemdingssaldo eigen woning", 167},
       {"clReserveEinde", "Eigenwoningreserve eind jaar", 155},
       {"", "", 0},
       {"", "", 0}}}},
}};

// The reserve at the start of the year, the year of sale and the reserve entered for the end, one grid each:
// the year is no amount and shows without a thousands point.
constexpr std::array<const char*, 3> BijleenGrids{"kgBijleen", "kgVerkoopjaar", "kgBijleenEinde"};

// Three input cells, one question and the twelve amounts. The first three belong to the current
// person, whereas the question is bound to the filer's column whoever is current.
const TKoppelTabel& BijleenTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        // Runs parallel to BijleenGrids and to the caption names below: index 1 is kgVerkoopjaar,
        // P6604 and LVerkoopjaar. Each figure has a grid of its own, so the cell is 0,0 for all
        // three.
        static constexpr std::array<std::pair<Int32, const char*>, 3> Rijen{{
            {6461, "P6461 b_EigenWOningResBJ: \"Eigen woning reserve begin jaar\" (RubriekBijleenregeling; item 172)"},
            {6604, "P6604 b_VerkoopjaarWoningZel: \"Verkoopjaar woning\" (RubriekBijleenregeling; item 174)"},
            {6458, "P6458 b_EigenWOningResIngevuld: \"Zelf ingevuld eigen woning reserve eind jaar\" (item 171)"},
        }};
        static constexpr std::array<const char*, 3> Koppen{"LReserveBegin", "LVerkoopjaar", "LReserveEinde"};
        for (Int32 Rij = 0; Rij < 3; ++Rij)
            R.push_back(MetKop(Cel(BijleenGrids[Ix(Rij)], 0, 0, V::PB, "", Rijen[Ix(Rij)].first, true,
                                   Rijen[Ix(Rij)].second),
                               Koppen[Ix(Rij)]));
        R.push_back(MetKop(Ctl("ErgKeusBijleen", V::Code, "", 12027, true,
                               "the filer's code 12027 JN_BijleenLos: \"Bijleenregeling niet gezamenlijk verwerkt\" "
                               "(item 173 of the pair)",
                               K::A),
                           "LKeusBijleen"));
        // Walks the blocks as BouwBijleen does, with the same test for filler rows and the same
        // way of forming the caption name. Change either in both places, or a row would name a
        // control the page does not have.
        for (const TBijleenBlok& Blok : BijleenBlokken)
            for (const TBijleenRij& Rij : Blok.Rijen)
                if (*Rij.Naam)
                    R.push_back(MetKop(Item(Rij.Naam, Rij.Item, EigenVariant, KolomEntiteit,
                                            "borrowing rule: the line DrukBijleenregeling prints with this item (card "
                                            "totals 1490-1498 of 1210.00-1230.00 and the reserve, "
                                            "BerekenAfgeleidItems152)",
                                            K::Huidig),
                                       BewaarNaam(std::string("LBijleen") + (Rij.Naam + 2))));
        return R;
    }();
    return T;
}

// The column of the page's fields and amounts: right of its longest caption.
constexpr int BijleenKolom = 360;

// Places the three input grids, the question and then the blocks from top to bottom. The height of
// the grids is measured, while the rest uses fixed steps.
void BouwBijleen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    // Same order as BijleenGrids, because the loop takes grid and caption by one index.
    const std::array<schermbouw::TRijKop, 3> Koppen{{{"LReserveBegin", "Eigen woning reserve begin jaar"},
                                                     {"LVerkoopjaar", "Verkoopjaar woning"},
                                                     {"LReserveEinde", "Zelf ingevuld eigen woning reserve eind jaar"}}};
    int Y = PaginaBoven;
    for (std::size_t I = 0; I < BijleenGrids.size(); ++I) {
        const bool Jaar = I == 1;
        TKolomGrid* G = B.Grid(BijleenGrids[I], BijleenKolom, Y, 1, 1, Jaar ? valJaarInt : valInt, Jaar ? 4 : 9);
        // RijKoppen takes a range of captions; each of these grids has one row, so it gets a view
        // of one element.
        B.RijKoppen(*G, 10, std::span(&Koppen[I], 1));
        // The next grid starts from the bottom of this one. This works because Grid settles the
        // size at once.
        Y = schermbouw::Onder(*G);
    }
    B.Label("LKeusBijleen", "Bijleenregeling niet gezamenlijk verwerkt? ", 10, Y + 24);
    B.Groep("ErgKeusBijleen", {"&Nee", "&Ja"}, "nj", BijleenKolom, Y + 24);
    // The question stands 24 pixels below the grids and the first block 60 below, which leaves 36
    // pixels from the top of the question to that block.
    Y += 60;
    for (const TBijleenBlok& Blok : BijleenBlokken) {
        if (*Blok.Link) B.Link(Blok.Naam, Blok.Kop, Blok.Link, 10, Y);
        else B.Label(Blok.Naam, Blok.Kop, 10, Y, loKolomKop);
        Y += 18;
        for (const TBijleenRij& Rij : Blok.Rijen) {
            // Skipped before Y moves, so filler rows leave no gap: the block of the home bought
            // takes 18 + 3 * 18 + 8 = 80 pixels, that of the home sold 98.
            if (!*Rij.Naam) continue;
            B.Label(Naam("LBijleen", Rij.Naam + 2, "").c_str(), Rij.Kop, 20, Y);
            B.Bedrag(Rij.Naam, BijleenKolom, Y);
            Y += 18;
        }
        Y += 8;
    }
}

void KoppelBijleen(TSubFrmDoos& F) { KoppelTabel(F, "1200.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1448.00": gifts of both persons and together

namespace {

// The rows with the same treatment in all three columns of the page, subtotals included. The
// deduction itself, item 392, is not among them because its columns take their figures in
// different ways; table and build routine add it separately.
constexpr std::array<TDrempelRij, 10> GiftRijen{{
    {"PeriodiekCultureel", "Periodieke giften aan culturele instellingen", 365},
    {"VerhogingPeriodiek", "Verhoging aftrek periodieke giften culturele instellingen ", 371},
    {"PeriodiekOverig", "Periodieke giften aan niet-culturele instellingen", 366},
    {"TotaalPeriodiek", "Totaal aftrekbare periodieke giften", 391},
    {"GewoonCultureel", "Gewone giften aan culturele instellingen", 367},
    {"VerhogingGewoon", "Verhoging aftrek gewone giften culturele instellingen ", 372},
    {"GewoonSBBI", "Gewone giften aan SBBI-instellingen", 368},
    {"GewoonOverig", "Gewone giften, geen culturele of SBBI-instellingen ", 369},
    {"TotaalGewoon", "Totaal gewone giften", 390},
    {"DrempelGiften", "Drempel giften", 388},
}};

// Gives 33 names: ten rows of A, E and Sam, then the three of the deduction. GiftTabel takes them
// one after another, so the order is binding: index 0 is clPeriodiekCultureelA, 27 is
// clDrempelGiftenA and 30 is clAftrekGiftenA. The strings stay in the static vector for the
// pointers the table takes.
const std::vector<AnsiString>& GiftNamen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TDrempelRij& G : GiftRijen)
            for (const char* Kol : {"A", "E", "Sam"}) R.push_back(Naam("cl", G.Naam, Kol));
        for (const char* Kol : {"A", "E", "Sam"}) R.push_back(Naam("clAftrekGiften", "", Kol));
        return R;
    }();
    return N;
}

// Binds three columns: A for the filer, E for the partner and S for both together. Two text rows
// for the threshold lines follow the 33 amounts.
const TKoppelTabel& GiftTabel() {
    static const TKoppelTabel T = [] {
        const auto& N = GiftNamen();
        TKoppelTabel R;
        // Running index into GiftNamen. Every Item row below must use it exactly once, as one
        // skipped would shift all later amounts to the wrong control.
        std::size_t I = 0;
        const char* Bron = "gifts: the line DrukGiften prints with this item; the person's gifts as variant 0 "
                           "totals them (a migrant's Dutch period when the return takes it: PaginaAftrekPlaats), "
                           "the pair in variant 1, or the persons' sum in variant 0 of a pair computed each on his "
                           "own (ZetPaarApartSommen)";
        const char* DrempelBron = "gifts: the person's threshold in the variant the return was computed in for him "
                                  "(BerekenAlleGiften; a migrant's Dutch period when the return takes it), the "
                                  "pair's in variant 1";
        for (const TDrempelRij& G : GiftRijen) {
            const char* Kop = BewaarNaam(std::string("L") + G.Naam);
            // The gifts are the person's in every variant; his threshold follows his threshold income there.
            const bool Drempel = G.Item == 388;
            // Applies to the columns of the two persons; the joint column takes variant 1 for
            // every row. Item 365 is thus read in variants 0, 0 and 1, item 388 in EigenVariant,
            // EigenVariant and 1.
            const Int32 Variant = Drempel ? EigenVariant : 0;
            const char* Van = Drempel ? DrempelBron : Bron;
            R.push_back(MetKop(Item(N[I++].c_str(), G.Item, Variant, AftrekKolomEntiteit, Van, K::A), Kop));
            R.push_back(MetKop(Item(N[I++].c_str(), G.Item, Variant, AftrekKolomEntiteit, Van, K::E), Kop));
            R.push_back(MetKop(Item(N[I++].c_str(), G.Item, 1, AftrekKolomEntiteit, Van, K::S), Kop));
        }
        // The deduction as the return form and the message have it: the person's own, or his part of the pair's.
        R.push_back(MetKop(Item(N[I++].c_str(), 392, EigenVariant, KolomEntiteit,
                                "gifts: \"Aftrekbaar bedrag giften\", item 392 in the person's variant", K::A),
                           "LAftrekGiften"));
        // The partner's part is found through KolomEntiteit, like the filer's above it, while the
        // other rows and the joint deduction use AftrekKolomEntiteit.
        R.push_back(MetKop(Item(N[I++].c_str(), 392, EigenVariant, KolomEntiteit,
                                "gifts: \"Deel partner\", item 392 in the person's variant", K::E),
                           "LAftrekGiften"));
        // The pair's deduction as the joint column's other rows compute it: variant 1, over the pair's one Dutch
        // period when the return computes them together over it; the two parts above add up to it then. Partners
        // all year whom the return computes each on his own have the sum of their own deductions.
        R.push_back(MetKop(Item(N[I++].c_str(), 392, 1, AftrekKolomEntiteit,
                                "gifts: \"Aftrekbaar bedrag giften\" of the pair, item 392 in variant 1, or the "
                                "persons' sum in variant 0 (PaginaAftrekPlaats, ZetPaarApartSommen)",
                                K::S),
                           "LAftrekGiften"));
        // A composed text rather than an item, hence number 0 and the name DrempelTekst; the
        // column tells the first line from the second. The lines have no caption beside them, so
        // MetKop is left out.
        R.push_back(Ctl("clDrempelGiftTekstA", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the first threshold line", K::A));
        R.push_back(Ctl("clDrempelGiftTekstE", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the second threshold line", K::E));
        return R;
    }();
    return T;
}

// The column headings stand one row above ZorgBoven, at 42, and the first gifts at 60. Ten rows of
// 18 put the deduction at 240, the threshold lines at 268 and 286 and the note at 310.
void BouwGiften(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAangeverGiften", "Aangever", ZorgA, ZorgBoven - ZorgRegel, loKolomKop);
    // Tag 1 marks the controls of the partner and joint columns; those of the filer stay untagged.
    // Label takes no tag, so it is set afterwards, whereas Bedrag gets it as its last argument.
    vq::setTag(B.Label("LpartnerPGA", "Echtgenoot", ZorgE, ZorgBoven - ZorgRegel, loKolomKop), 1);
    vq::setTag(B.Label("LSamenGiften", "Samen", ZorgSam, ZorgBoven - ZorgRegel, loKolomKop), 1);
    int Y = ZorgBoven;
    // The names formed here must equal those of GiftNamen, with the suffixes A, E and Sam.
    for (const TDrempelRij& G : GiftRijen) {
        B.Label(Naam("L", G.Naam, "").c_str(), G.Kop, 10, Y);
        B.Bedrag(Naam("cl", G.Naam, "A"), ZorgA, Y);
        B.Bedrag(Naam("cl", G.Naam, "E"), ZorgE, Y, 1);
        B.Bedrag(Naam("cl", G.Naam, "Sam"), ZorgSam, Y, 1);
        Y += ZorgRegel;
    }
    B.Label("LAftrekGiften", "Aftrekbaar bedrag giften", 10, Y);
    B.Bedrag("clAftrekGiftenA", ZorgA, Y);
    B.Bedrag("clAftrekGiftenE", ZorgE, Y, 1);
    B.Bedrag("clAftrekGiftenSam", ZorgSam, Y, 1);
    Y += ZorgRegel + 10;
    // Bedrag makes text labels 360 wide; these lines may hold up to DrempelTekstLengte characters
    // and are therefore widened after they are created.
    B.Tekstregel("clDrempelGiftTekstA", 10, Y, 0, DrempelTekstLengte)->setFixedWidth(600);
    B.Tekstregel("clDrempelGiftTekstE", 10, Y + ZorgRegel, 1, DrempelTekstLengte)->setFixedWidth(600);
    B.Label("NlBijKeuzeBBP", "Aftrekbedragen i.h.a.  bij kwalificerende buitenlandse belastingplichtige", 10,
            Y + 2 * ZorgRegel + 6, loAttentie);
}

void KoppelGiften(TSubFrmDoos& F) { KoppelTabel(F, "1448.00"); }

// Sets only the visibility of the deduction amounts, the note and the threshold lines; the other
// amounts are not touched here.
void RegelsGiften(TSubFrmDoos& F) {
    // The deduction stands in every column the page shows, as the gifts and the threshold above it do: with
    // partners all year too, whose parts of the pair's deduction the return takes.
    const Int32 Staat = FiscaalPartnerschap;
    Toon(F, "clAftrekGiftenA", true);
    // State 0 leaves only the filer's deduction; any other state also shows the partner's and the
    // joint one.
    Toon(F, "clAftrekGiftenE", Staat != 0);
    Toon(F, "clAftrekGiftenSam", Staat != 0);
    // The note shows as soon as either of the two persons is marked foreign, whichever tab is
    // current.
    Toon(F, "NlBijKeuzeBBP", IsBuitenlands[0] || IsBuitenlands[1]);
    Toon(F, "clDrempelGiftTekstA", !DrempelTekst[0].empty());
    // When both persons have the same threshold text it is shown once, on the first line. The
    // second line appears only when it has a text of its own.
    Toon(F, "clDrempelGiftTekstE", !DrempelTekst[1].empty() && DrempelTekst[1] != DrempelTekst[0]);
}

}  // namespace

// The codes must be the same as those the bind routines pass to KoppelTabel. The tables are
// function statics, so references to them stay valid until the program ends.
void RegistreerWoningTabellen() {
    RegistreerKoppelTabel("1100.00", WoningTabel());
    RegistreerKoppelTabel("1400.00", AlimentatieTabel());
    RegistreerKoppelTabel("1200.00", BijleenTabel());
    RegistreerKoppelTabel("1448.00", GiftTabel());
}

// The maintenance and borrowing-rule pages have no rules, and none of the four has a write-back
// step. These come in as empty functions, which the receiver must test before calling: calling an
// empty std::function throws std::bad_function_call.
void VulWoningPaginas(const TZetPagina& Zet) {
    Zet("1100.00", BouwWoning, KoppelWoning, RegelsWoning, {});
    Zet("1400.00", BouwAlimentatie, KoppelAlimentatie, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("1200.00", BouwBijleen, KoppelBijleen, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("1448.00", BouwGiften, KoppelGiften, RegelsGiften, {});
}

}  // namespace aftrekpaginas
