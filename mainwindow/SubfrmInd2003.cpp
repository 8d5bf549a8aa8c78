/*
 * Builds an eight-page screen for an estimate of next year's tax and ties its fields to the shared
 * arrays IndPersoon, IndGezamenlijk, IndCodes, IndDatums and IndKortingsdelen. The constructor
 * makes the first page at once and leaves a builder method with the notebook for each later one.
 * While a page is built, TIndBouwer stores its bindings and partner controls under the page's
 * number; RegistreerControls runs those bindings and ToonToestand shows or hides those controls,
 * so both first make sure that the page exists. BerekenHook recalculates, and the computed labels
 * are bound to the variables that hold the results. Copying from the return and optimising leave
 * the field being edited first and, once started, end with HerstelStatus whether they succeed or
 * fail.
 */
#include "mainwindow/SubfrmInd2003.h"

#include <QFrame>
#include <QPushButton>
#include <QStyle>

#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "calculation/VolgendJaarPosities.h"
#include "calculation/WinstOndernemingen.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "framework/KolSGrid32.h"
#include "framework/SchermBouw.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/IndOptimalisatie.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatV.h"

namespace {

// The filer's and the partner's columns, and the height of a row of computed amounts.
constexpr int KolAang = 330, KolEcht = 450, RijHoogte = 22;
// Between a grid and what follows it.
constexpr int BlokRuimte = 6;

// A position of a person's array; the position table decides whether it exists.
Int32* Pos(int Persoon, int Positie) {
    // The result is dropped: the lookup is made for its check alone, before the position serves as
    // an array index below.
    IndPositie(Positie);
    return &IndPersoon[static_cast<std::size_t>(Persoon)][static_cast<std::size_t>(Positie)];
}
AnsiString Bijschrift(int Positie) { return IndPositie(Positie).Bijschrift; }
// Joint item i: its total, the filer's and the partner's parts, the filer's percentage.
Int32* GezT(int i) { return &IndGezamenlijk.T[TIndGezamenlijk::Index(i)]; }
// Item numbers such as 501 or 509 are not array indexes themselves; Index turns one into its
// place, which is the same in T, A, B and Pct.
Int32* GezA(int i) { return &IndGezamenlijk.A[TIndGezamenlijk::Index(i)]; }
Int32* GezB(int i) { return &IndGezamenlijk.B[TIndGezamenlijk::Index(i)]; }
Int32* GezPct(int i) { return &IndGezamenlijk.Pct[TIndGezamenlijk::Index(i)]; }

// The order goes with the answer characters "jn" passed to Keuze: the first caption stands for j,
// the second for n.
const char* KeuzeJaNee[] = {"Ja", "Nee"};

}  // namespace

// Builds the pages: every control at its place, its binding kept for the page's registration. The captions
// of a grid's rows take their places from the grid's rows (the layout helpers), and every caption that takes
// a value is bound with the cell or choice beside it and recorded in the page's definition.
struct TIndBouwer {
    // The screen owns what is built; the builder itself lives only while a page is being made.
    TsubfrmInd2003& S;
    // Selects the lists in which Partner and Koppel store, so it must be the number of the page
    // that Blad belongs to.
    int Pagina = 0;
    QWidget* Blad = nullptr;
    // The running height on the page. Grid and Keuze place at Y without moving it; the caller goes
    // on with Onder or adds the height itself.
    int Y = 0;

    void NieuwePagina(int P, const char* Naam) {
        Pagina = P;
        // Each page scrolls on a panel smaller than its fields.
        Blad = S.nbSchatting->VoegScrollPaginaToe(Naam);
        Y = 70;
    }
    template <class T>
    T* Maak(QWidget* Ouder, const AnsiString& Naam, int X, int Yp) {
        return schermbouw::Maak<T>(&S, Ouder, Naam, X, Yp);
    }
    // Only notes the control. ToonToestand sets the visibility of the noted ones from
    // IndPartnerVlag each time it describes the page.
    void Partner(QWidget* W) { S.PartnerControls[static_cast<std::size_t>(Pagina)].push_back(W); }
    // Stores the binding without running it; RegistreerControls runs it at each registration of
    // the page. By then the builder is gone, so a binding must capture controls and variable
    // addresses by value, never the builder or a local by reference.
    void Koppel(std::function<void()> K) { S.koppelingen_[static_cast<std::size_t>(Pagina)].push_back(std::move(K)); }

    TNewLabel* Tekst(const AnsiString& Naam, const AnsiString& Caption, int X, int Yp, QWidget* Ouder = nullptr) {
        return schermbouw::Label(&S, Ouder ? Ouder : Blad, Naam, Caption, X, Yp);
    }
    // A grid of one column and Rijen rows of that kind at (X, Y), with the size its rows take.
    TKolomGrid* Grid(const AnsiString& Naam, int X, Int32 Rijen, TvalType Soort = valInt, std::int16_t Lengte = 9) {
        auto* G = schermbouw::Grid(&S, Blad, Naam, X, Y, Soort, Lengte, 1, Rijen);
        // Sized at once, because Onder, Deel and the date rows read the grid's width or height
        // straight after this to place what comes next.
        G->Herschik();
        return G;
    }
    // The next row of the page starts below the grid.
    void Onder(const QWidget& G) { Y = G.y() + G.height() + BlokRuimte; }
    // The captions of a grid's rows at the left margin, kept level with their rows.
    std::vector<TNewLabel*> RijTeksten(TKolomGrid& G, const AnsiString& Naam, const std::vector<AnsiString>& Teksten) {
        std::vector<AnsiString> Namen;
        // The names are complete before the first c_str() is taken below: a vector that still grew
        // could move its strings and leave earlier pointers dangling.
        for (std::size_t I = 0; I < Teksten.size(); ++I) Namen.push_back(Naam + "Tekst" + std::to_string(I));
        std::vector<schermbouw::TRijKop> Koppen;
        for (std::size_t I = 0; I < Teksten.size(); ++I) Koppen.push_back({Namen[I].c_str(), Teksten[I]});
        return schermbouw::RijKoppen(&S, G, 20, Koppen);
    }
    // Binds each row of a grid of one column to its variable, beside its caption; a row marked Begrensd is
    // written again by the calculation after it is typed.
    void KoppelRijen(TKolomGrid* G, std::vector<Int32*> Rijen, std::vector<TNewLabel*> Koppen,
                     std::vector<bool> Begrensd = {}) {
        // Rows without a mark count as not limited, so callers may leave Begrensd out; the binding
        // can then index it for each row.
        Begrensd.resize(Rijen.size());
        Koppel([G, Rijen, Koppen, Begrensd] {
            // A row beyond the last caption is bound without one, and the index into Begrensd is
            // valid because of the resize above.
            for (std::size_t I = 0; I < Rijen.size(); ++I)
                schermbouw::KoppelGetal(I < Koppen.size() ? Koppen[I] : nullptr, *G, 0, static_cast<Int32>(I),
                                        *Rijen[I], Begrensd[I]);
        });
    }
    // A grid of one column whose rows are bound to the given variables, each beside its caption.
    TKolomGrid* Invoer(const AnsiString& Naam, std::vector<Int32*> Rijen, const std::vector<AnsiString>& Teksten) {
        // The row count is read here, before Rijen is moved into KoppelRijen on the next line.
        auto* G = Grid(Naam, KolAang, static_cast<Int32>(Rijen.size()));
        KoppelRijen(G, std::move(Rijen), RijTeksten(*G, Naam, Teksten));
        Onder(*G);
        return G;
    }
    // The filer's and partner's grids of the same positions, side by side, the captions left of the filer's.
    std::pair<TKolomGrid*, TKolomGrid*> InvoerPaar(const AnsiString& NaamA, const AnsiString& NaamE,
                                                   std::vector<int> Posities, std::vector<AnsiString> Teksten = {}) {
        std::vector<Int32*> A, E;
        std::vector<bool> Begrensd;
        for (int P : Posities) {
            A.push_back(Pos(0, P));
            E.push_back(Pos(1, P));
            // Given captions serve the first positions and the table fills in the rest. With two
            // captions for three positions, the first two passes add nothing and the third finds 2
            // < 3 and adds its own; with none given, each pass adds one.
            if (Teksten.size() < A.size()) Teksten.push_back(Bijschrift(P));
            // The travel deduction is capped at the wage and at its maximum by the calculation.
            Begrensd.push_back(P == 21);
        }
        auto* GA = Grid(NaamA, KolAang, static_cast<Int32>(A.size()));
        const std::vector<TNewLabel*> Koppen = RijTeksten(*GA, NaamA, Teksten);
        KoppelRijen(GA, A, Koppen, Begrensd);
        // Placed at the same Y as the filer's grid, so Onder may be called only after both exist.
        // They have equally many rows, so the filer's grid can stand for both there.
        auto* GE = Grid(NaamE, KolEcht, static_cast<Int32>(E.size()));
        // The partner's rows are bound with the filer's captions, since both grids share the one
        // set of texts on the left.
        KoppelRijen(GE, E, Koppen, Begrensd);
        Partner(GE);
        Onder(*GA);
        return {GA, GE};
    }
    // Leaves Y alone, so that two amounts can stand on one line; BedragPaar and BedragRij move on
    // after placing theirs.
    TCalcLabel* Bedrag(const AnsiString& Naam, int X, int Yp, Int32* Waarde, QWidget* Ouder = nullptr) {
        auto* L = Maak<TCalcLabel>(Ouder ? Ouder : Blad, Naam, X, Yp);
        L->SetAlignment(taRightJustify);
        L->SetLabelOpmaak(loGetal);
        Koppel([L, Waarde] { KoppelCalcLabelGetal(*L, *Waarde); });
        return L;
    }
    // A computed position of both persons on one row.
    std::pair<TCalcLabel*, TCalcLabel*> BedragPaar(const AnsiString& NaamA, const AnsiString& NaamE, int Positie,
                                                   const AnsiString& Caption = {}) {
        // An empty caption means the one from the position table.
        Tekst(NaamA + "Tekst", Caption.empty() ? Bijschrift(Positie) : Caption, 20, Y);
        auto* A = Bedrag(NaamA, KolAang, Y, Pos(0, Positie));
        auto* E = Bedrag(NaamE, KolEcht, Y, Pos(1, Positie));
        Partner(E);
        Y += RijHoogte;
        return {A, E};
    }
    TCalcLabel* BedragRij(const AnsiString& Naam, const AnsiString& Caption, Int32* Waarde) {
        Tekst(Naam + "Tekst", Caption, 20, Y);
        auto* L = Bedrag(Naam, KolAang, Y, Waarde);
        Y += RijHoogte;
        return L;
    }
    // The two column captions, shown only with the partner.
    void Koppen() {
        // The page number in the name keeps these captions apart from those of the other pages
        // that call this.
        Partner(Tekst("LAangever" + std::to_string(Pagina), "aangever ", KolAang, Y));
        Partner(Tekst("LPartner" + std::to_string(Pagina), "partner ", KolEcht, Y));
        Y += RijHoogte;
    }
    // "Deel hiervan van de aangever" with its percentage grid and "%" after it.
    TKolomGrid* Deel(const AnsiString& Naam, Int32* Percentage) {
        auto* G = Grid(Naam, KolAang, 1);
        // A share in percent: the partner has the rest, which a swap makes the filer's share.
        G->Kol(0).SetMinValueStr("0");
        G->Kol(0).SetMaxValueStr("100");
        auto* Kop = Tekst(Naam + "Deel", "Deel hiervan van de aangever", 20, Y);
        // Placed from the grid's real width, which Grid has already settled.
        auto* Procent = Tekst(Naam + "Procent", "%", G->x() + G->width() + 4, Y);
        // Ties the caption and the percent sign to row 0, so that they stay level with the cell.
        schermbouw::HoudLevel(*G, {{Kop, 0}, {Procent, 0}});
        KoppelRijen(G, {Percentage}, {Kop});
        // Without a partner there is nothing to divide, so the caption, the sign and the grid
        // itself disappear together.
        Partner(Kop);
        Partner(Procent);
        Partner(G);
        Onder(*G);
        return G;
    }
    // A choice bound to a one-character answer and recorded with its caption (none where its choices say
    // what they are).
    TVitRadioGroup* Keuze(const AnsiString& Naam, int X, std::vector<AnsiString> Items, const AnsiString& Tekens,
                          AnsiString* Waarde, QWidget* Ouder = nullptr, TNewLabel* Kop = nullptr) {
        auto* R = Maak<TVitRadioGroup>(Ouder ? Ouder : Blad, Naam, X, Y);
        R->SetItems(std::move(Items));
        R->SetReturnedChars(Tekens);
        // Its buttons and size now, not when first shown: what follows it on the page stands below it.
        R->Loaded();
        // Kop may be null; the choice is then bound without a caption. Waarde is kept as an
        // address, so it must outlive the screen's bindings.
        Koppel([R, Waarde, Kop] { schermbouw::KoppelKeuze(Kop, *R, *Waarde); });
        return R;
    }
    QPushButton* Knop(const AnsiString& Naam, const AnsiString& Caption, int X, int Yp, std::function<void()> Klik) {
        auto* B = Maak<QPushButton>(Blad, Naam, X, Yp);
        B->setText(vq::qs(Caption));
        B->adjustSize();
        // The caption with the style's margin and frame on both sides: the size hint can be a few pixels short.
        const int Rand = B->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, B) +
                         B->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, B);
        // The margin and frame count on both sides. With a margin of 6 and a frame of 2, a caption
        // 100 pixels wide needs 100 + 2 * 8 = 116; a narrower button is widened to that and a
        // wider one is left as it is.
        const int Nodig = B->fontMetrics().size(Qt::TextShowMnemonic, B->text()).width() + 2 * Rand;
        if (B->width() < Nodig) B->resize(Nodig, B->height());
        // The screen is the context of the connection, so the click handler, which captures the
        // screen, is dropped when the screen is destroyed.
        QObject::connect(B, &QPushButton::clicked, &S, std::move(Klik));
        return B;
    }
};

// Returns a reference to one function shared by all screens, so a caller can put another in its
// place; until then the copy goes to KopieerAangifteNaarIndicatie.
std::function<void(bool)>& TsubfrmInd2003::KopieerHook() {
    static std::function<void(bool)> Hook = [](bool Overnemen) { KopieerAangifteNaarIndicatie(Overnemen); };
    return Hook;
}

// The calculation behind the screen, replaceable in the same way. Herbereken calls it and the
// optimiser receives it, so a replacement takes effect in both.
std::function<void()>& TsubfrmInd2003::BerekenHook() {
    static std::function<void()> Hook = [] { BerekenIndicatieVolgendJaar(); };
    return Hook;
}

TsubfrmInd2003::TsubfrmInd2003(QWidget* Parent) : TZelSubForm(Parent) {
    setObjectName(vq::qs(SpatieNaarUnderscore(SchermVolgendJaar)));
    resize(760, 640);
    // Made before the builder starts, because NieuwePagina adds its pages to this notebook.
    nbSchatting = vq::create<TVitNb>(this, this);
    nbSchatting->setObjectName("nbSchatting");
    nbSchatting->setGeometry(0, 0, 760, 640);
    TIndBouwer B{*this};

    // 0 "Situatie"
    B.NieuwePagina(0, "Situatie");
    // Stands at a fixed 40, above the 70 at which the rows of a page begin.
    B.Tekst("LVereenvoudigd",
            "Dit onderdeel doet een vereenvoudigde berekening en is niet bedoeld voor C-biljetten e.d. ", 20, 40);
    // The birth dates are texts of the block, each beside its caption with the age after it.
    struct TDatumRij {
        // Kop, Grid and Leeftijd are names of controls; Tekst is the caption on the screen.
        const char* Kop;
        const char* Tekst;
        const char* Grid;
        const char* Leeftijd;
    };
    // The order is that of IndDatums: the index of a row here is also the index of its date, 0 for
    // the filer, 1 for the partner and 2 for the youngest child.
    static constexpr TDatumRij Datums[] = {
        {"LGeboortedatumA", "Geboortedatum aangever", "kgDatGebaang", "LLeeftijdAang"},
        {"LdatGebEcht", "Geboortedatum partner", "kgDatGebEcht", "LLeeftijdEcht"},
        {"LGeboortedatumKind", "Geboortedatum jongste kind", "kgDatGebKind", "LLeeftijdKind"}};
    std::array<TKolomGrid*, 3> DatumGrids{};
    std::array<TNewLabel*, 3> Leeftijden{};
    for (std::size_t I = 0; I < 3; ++I) {
        TKolomGrid* G = B.Grid(Datums[I].Grid, KolAang, 1, valDatumEE, 8);
        TNewLabel* Kop = B.Tekst(Datums[I].Kop, Datums[I].Tekst, 20, B.Y);
        // Kept because ToonToestand disables this caption together with its grid when there is no
        // partner.
        if (I == 1) LdatGebEcht = Kop;
        // At least 110 right of the column, so at 440, or 10 past the grid when that is further: a
        // grid ending at 450 puts the age at 460.
        Leeftijden[I] = B.Tekst(Datums[I].Leeftijd, "", std::max(KolAang + 110, G->x() + G->width() + 10), B.Y);
        schermbouw::HoudLevel(*G, {{Kop, 0}, {Leeftijden[I], 0}});
        // Captures the index by value: the loop is long finished when the binding runs.
        B.Koppel([G, Kop, I] { schermbouw::KoppelTekst(Kop, *G, 0, 0, 15, IndDatums[I]); });
        DatumGrids[I] = G;
        B.Onder(*G);
        B.Y += 4;
    }
    kgDatGebaang = DatumGrids[0];
    kgDatGebEcht = DatumGrids[1];
    kgDatGebKind = DatumGrids[2];
    LLeeftijdAang = Leeftijden[0];
    LLeeftijdEcht = Leeftijden[1];
    LLeeftijdKind = Leeftijden[2];
    B.Y += 4;
    // The answer, j or n, is kept among the date texts, at its own index IndDatumGetrouwd.
    ergGehuwd =
        B.Keuze("ergGehuwd", 20,
                {"Getrouwd of samenwonend met een fiscale partner", "Niet getrouwd of samenwonend met fiscale partner"},
                "jn", &IndDatums[IndDatumGetrouwd]);
    ergGehuwd->SetArrangement(baVertical);
    // Keuze does not move Y, so this leaves room for the two choices, which stand one under the
    // other.
    B.Y += 60;
    // Empty for now; ToonToestand fills in PensioenmaandTekst whenever this page is described.
    NlPensioenmaand = B.Tekst("NlPensioenmaand", "", 20, B.Y);
    B.Y += RijHoogte + 8;
    sbOvernemen =
        B.Knop("sbOvernemen", "Overnemen (eind)gegevens uit aangifte", 20, B.Y, [this] { sbOvernemenGegevensClick(); });
    SBKopieerAangifte = B.Knop("SBKopieerAangifte", "Kopieer aangifte", 320, B.Y, [this] { SBKopieerAangifteClick(); });
    B.Y += 34;
    B.Tekst("LOvernemenUitleg",
            "Bij overnemen uit de aangifte gebruiken we zowel eindejaarsgegevens (box 3) en stallingen, als "
            "jaarcijfers. ",
            20, B.Y);
    B.Tekst("LKopierenUitleg", "Bij kopi\xEBren van aangifte worden begincijfers (box 3) en jaarcijfers overgenomen", 20,
            B.Y + 18);
    B.Tekst("LVaVt", "Zie voor het sturen van een Va/Vt ###+ PumWin ###+. ", 20, B.Y + 36);
    B.Tekst("imNietVerzonden", "Vul op de volgende schermen de inkomsten in. Dit onderdeel kan niet worden verzonden. ",
            20, B.Y + 54);

    // The other pages exist with the screen; each gets its controls when first shown or asked for.
    using TBouw = void (TsubfrmInd2003::*)(TIndBouwer&);
    // The place in this table fixes the page number: entry 0 is page 1. The cases in ToonToestand
    // and the help topics count on the same numbers, so a page cannot be moved here alone.
    static constexpr std::pair<const char*, TBouw> Later[] = {
        {"Persoonlijk", &TsubfrmInd2003::BouwPersoonlijk},   {"Winst", &TsubfrmInd2003::BouwWinst},
        {"Gezamenlijk", &TsubfrmInd2003::BouwGezamenlijk},   {"Box 2 / 3", &TsubfrmInd2003::BouwBox23},
        {"Heffingskortingen", &TsubfrmInd2003::BouwKortingen}, {"Belasting", &TsubfrmInd2003::BouwBelasting},
        {"Toeslagen", &TsubfrmInd2003::BouwToeslagen}};
    for (int P = 1; P <= 7; ++P) {
        // Copied per turn of the loop, as each builder must keep the method of its own page.
        const TBouw Bouw = Later[P - 1].second;
        B.NieuwePagina(P, Later[P - 1].first);
        // The page's panel is captured by value, because B.Blad points to another panel after the
        // next turn and B itself ends with the constructor.
        nbSchatting->ZetPaginaBouwer(P, [this, P, Blad = B.Blad, Bouw] {
            // A fresh builder for the moment the page is made, with the page's own number and
            // panel and the same starting height of 70 that NieuwePagina sets.
            TIndBouwer Pb{*this, P, Blad, 70};
            (this->*Bouw)(Pb);
        });
    }
    PaginaBoek = nbSchatting;
    nbSchatting->PasVlakkenAan();
}

void TsubfrmInd2003::BouwPersoonlijk(TIndBouwer& B) {
    B.Koppen();
    // The last caption differs from the table's. Because InvoerPaar fills in only at the end of
    // the list, the four before it have to be written out too.
    B.InvoerPaar("kgLoon", "kgLoonEcht", {11, 13, 14, 178, 12},
                 {Bijschrift(11), Bijschrift(13), Bijschrift(14), Bijschrift(178),
                  "Pensioen en uitkeringen AOW, WAO, Anw, WW, bijstand"});
    B.InvoerPaar("kgNietLoon", "kgNietLoonEcht", {15, 16, 17, 18});
    // Contains position 21, which InvoerPaar marks as limited, so its cell is written again after
    // the calculation.
    B.InvoerPaar("kgAf", "kgAfEcht", {21, 37, 53});
    // Position 73 is the second of the three. Rows are counted with the fixed ones included, hence
    // FixedRows() + 1 below.
    const auto [JaarruimteA, JaarruimteE] = B.InvoerPaar("KgJaarruimteA", "KgJaarruimteE", {77, 73, 75});
    // The pension accrual, the second row, is never negative.
    for (TKolomGrid* G : {JaarruimteA, JaarruimteE}) G->ZetCelAlleenPositief(0, G->FixedRows() + 1, true);
    B.BedragPaar("clJaarruimteA", "clJaarruimteE", 76);
    B.InvoerPaar("kgEldersA", "kgEldersE", {155});
    B.BedragPaar("clEldersBegrepenA", "clEldersBegrepenE", 154);
    B.BedragPaar("clTbsA", "clTbsE", 160);
}

void TsubfrmInd2003::BouwWinst(TIndBouwer& B) {
    B.Koppen();
    B.InvoerPaar("KgWinstA", "KgwinstE", {0, 1});
    B.InvoerPaar("KgOndAfA", "KgOndAfE", {4, 5, 6, 7, 8});
    // The number in front of each choice is also the character stored for it in the person's code
    // 1.
    const std::vector<AnsiString> Zelfstandig{"1= Zelfstandigenaftrek ", "2= Zelfstandigenaftrek + startersaftrek",
                                              "3= Niet"};
    // The choices stand one under the other, the partner's right of the filer's: side by side on one line the
    // partner's would lie over the filer's last choices.
    auto* KeuzeA = B.Keuze("rg_zelfstandiga", KolAang - 200, Zelfstandig, "123", &IndCodes[0][1]);
    // The arrangement is set before the width and height are read below, as it decides how much
    // room the choices take.
    KeuzeA->SetArrangement(baVertical);
    // Normally at KolEcht + 20 = 470, but never over the filer's choices: those start at 130, so a
    // group 350 wide moves this one to 130 + 350 + 12 = 492.
    auto* KeuzeE = B.Keuze("rg_zelfstandigE", std::max(KolEcht + 20, KeuzeA->x() + KeuzeA->width() + 12), Zelfstandig,
                           "123", &IndCodes[1][1]);
    KeuzeE->SetArrangement(baVertical);
    B.Partner(KeuzeE);
    // Both groups start at the same Y, so the taller one decides where the page goes on.
    B.Y += std::max(KeuzeA->height(), KeuzeE->height()) + BlokRuimte;
    auto* Lijn = B.Maak<QFrame>(B.Blad, "LijnWinstE", KolEcht, B.Y);
    Lijn->setFrameShape(QFrame::HLine);
    Lijn->resize(100, 2);
    B.Partner(Lijn);
    B.Y += 6;
    // Each name yields a pair of controls, such as clFiscaalA and clFiscaalE for position 2.
    for (auto [Naam, Positie] :
         {std::pair{"Fiscaal", 2}, std::pair{"Zelfstandig", 3}, std::pair{"Doorschuif", 28}, std::pair{"Mkb", 30},
          std::pair{"Belastbaar", 10}, std::pair{"ZvwInkomen", 133}, std::pair{"ZvwBijdrage", 134}})
        B.BedragPaar(AnsiString("cl") + Naam + "A", AnsiString("cl") + Naam + "E", Positie);
}

// Joint amounts are typed once. Some are kept in the filer's own array, through Pos(0, ...),
// others as the total of a joint item, through GezT; the divided results for both persons follow
// at the bottom.
void TsubfrmInd2003::BouwGezamenlijk(TIndBouwer& B) {
    B.Invoer("kgWOZ1999", {Pos(0, 31)}, {"WOZ-waarde eigen woning"});
    B.Invoer("kgRente", {Pos(0, 33)}, {Bijschrift(33)});
    // The share for item 501, whose two parts are shown further down as clEigenWoningA and
    // clEigenWoningE.
    kgPercWon = B.Deel("kgPercWon", GezPct(501));
    B.Invoer("kgLeven", {Pos(0, 39), Pos(0, 45), Pos(0, 47)}, {Bijschrift(39), Bijschrift(45), Bijschrift(47)});
    B.Invoer("kgUit", {GezT(512), GezT(505), GezT(500)}, {Bijschrift(512), Bijschrift(505), Bijschrift(500)});
    B.Invoer("kgGift", {Pos(0, 49), Pos(0, 50)}, {Bijschrift(49), Bijschrift(50)});
    // Unlike the other shares, this percentage is kept in the filer's position 91 and not in
    // IndGezamenlijk.Pct.
    kgPercAf = B.Deel("kgPercAf", Pos(0, 91));
    B.BedragRij("clForfait", Bijschrift(32), Pos(0, 32));
    B.BedragRij("clGeringeSchuld", Bijschrift(83), Pos(0, 83));
    B.BedragRij("clEigenWoning", Bijschrift(501), GezT(501));
    // The column captions come only here, because the rows above have a single column.
    B.Koppen();
    B.Tekst("LEigenWoningDelen", "Inkomsten uit eigen woning", 20, B.Y);
    B.Bedrag("clEigenWoningA", KolAang, B.Y, GezA(501));
    B.Partner(B.Bedrag("clEigenWoningE", KolEcht, B.Y, GezB(501)));
    B.Y += RijHoogte;
    B.BedragRij("clAftrekbaar", Bijschrift(513), GezT(513));
    B.Tekst("LGezamenlijk", "Gezamenlijke bedragen", 20, B.Y);
    clGezAang = B.Bedrag("clGezAang", KolAang, B.Y, Pos(0, 54));
    clGezEcht = B.Bedrag("clGezEcht", KolEcht, B.Y, Pos(1, 54));
    B.Partner(clGezEcht);
    B.Y += RijHoogte;
    // Bound to the sum that Herbereken makes of position 54 of both persons, the two amounts on
    // the line above.
    clTot = B.BedragRij("clTot", "Totaal", &TotaalGezamenlijk);
}

void TsubfrmInd2003::BouwBox23(TIndBouwer& B) {
    kgAB = B.Invoer("kgAB", {GezT(509)}, {Bijschrift(509)});
    kgPercAB = B.Deel("kgPercAB", GezPct(509));
    B.InvoerPaar("kgVerliesA", "kgVerliesE", {166});
    B.Invoer("kgBox3", {Pos(0, 70), Pos(0, 72)}, {Bijschrift(70), Bijschrift(72)});
    kgPErcBox3 = B.Deel("kgPErcBox3", GezPct(510));
    B.Invoer("kgBox3Overig", {GezT(503), GezT(508), GezT(515)}, {Bijschrift(503), Bijschrift(508), Bijschrift(515)});
    B.BedragRij("clGrondslag", Bijschrift(78), Pos(0, 78));
    B.BedragRij("clHeffingvrij", Bijschrift(79), Pos(0, 79));
    // The same total of item 502 that ToonBox3Melding compares with zero.
    clSaldoGrond = B.BedragRij("clSaldoGrond", "Saldo grondslag", GezT(502));
    B.Koppen();
    // The suffixes keep these names apart from those on the tax page: here clABDeel, there clAB.
    for (auto [Naam, Item] : {std::pair{"clAB", 509}, std::pair{"clGrondslagDeel", 510}}) {
        B.Tekst(AnsiString(Naam) + "DeelTekst", Bijschrift(Item), 20, B.Y);
        B.Bedrag(AnsiString(Naam) + "Deel", KolAang, B.Y, GezA(Item));
        B.Partner(B.Bedrag(AnsiString(Naam) + "DeelE", KolEcht, B.Y, GezB(Item)));
        B.Y += RijHoogte;
    }
    B.BedragPaar("clRendementA", "clRendementE", 85);
    lblGeenInkbox3WelAangifte = B.Tekst("lblGeenInkbox3WelAangifte", "U moet wel t.z.t. aangifte doen", 20, B.Y);
    lblGeenInkbox3WelAangifte->SetLabelOpmaak(loAttentie);
    // Hidden first; the call below decides at once whether it should show, since a calculation may
    // have run before this page was made.
    lblGeenInkbox3WelAangifte->hide();
    ToonBox3Melding();
}

void TsubfrmInd2003::BouwKortingen(TIndBouwer& B) {
    // Holds the partner's side of this page, so ToonToestand can show or hide it as one piece;
    // these controls are therefore not passed to Partner. A child's place counts from the panel's
    // corner: x 10 is 440 + 10 = 450 on the page, which is KolEcht.
    epEcht = B.Maak<TVitPanel>(B.Blad, "epEcht", KolEcht - 10, 60);
    epEcht->resize(300, 560);
    // The number is the credit's index in IndKortingsdelen, not its row on the page; Rij counts
    // the rows.
    const std::pair<const char*, int> Kortingen[] = {{"Algemene heffingskorting", 0},
                                                     {"Arbeidskorting", 1},
                                                     {"Inkomensafhankelijke combinatiekorting", 3},
                                                     {"Ouderenkorting", 7},
                                                     {"Alleenstaande ouderenkorting", 8},
                                                     {"Jonggehandicaptenkorting", 9},
                                                     {"Korting groene beleggingen", 10},
                                                     {"Levensloopverlofkorting", 12}};
    int Rij = 0;
    for (auto [Caption, R] : Kortingen) {
        const int Yp = B.Y + Rij * RijHoogte;
        B.Tekst("LKorting" + std::to_string(R), Caption, 20, Yp);
        B.Bedrag("clKortingA" + std::to_string(R), KolAang, Yp,
                 &IndKortingsdelen[0][static_cast<std::size_t>(R)].Totaal);
        // Takes off the panel's top of 60 to reach the filer's line: the first row is at 70 on the
        // page and so at 10 on the panel.
        B.Bedrag("clKortingE" + std::to_string(R), 10, Yp - 60,
                 &IndKortingsdelen[1][static_cast<std::size_t>(R)].Totaal, epEcht);
        ++Rij;
    }
    B.Y += Rij * RijHoogte + 8;
    B.BedragRij("clTeWeinig", Bijschrift(113), Pos(0, 113));
    // BedragRij has already gone one row down, so that row is taken off along with the panel's
    // top. The filer's amount is at 254 and Y is now 276; 276 - 22 - 60 = 194 on the panel is 254
    // on the page.
    B.Bedrag("clTeWeinigE", 10, B.Y - RijHoogte - 60, Pos(1, 113), epEcht);
    B.BedragRij("clKortingTotaal", Bijschrift(104), Pos(0, 104));
    B.Bedrag("clKortingTotaalE", 10, B.Y - RijHoogte - 60, Pos(1, 104), epEcht);
    // The questions, each answered per person: the filer's beside its caption, the partner's on the panel on
    // the same line.
    struct TVraag {
        const char* Kop;
        const char* Tekst;
        const char* Keuze;
        // Index of the answer in each person's IndCodes; the filer's and the partner's choices use
        // the same one.
        std::size_t Code;
    };
    // The single elderly credit is asked as the return asks it (code 12066): a single person at the state-pension
    // age has it only when he answers that he claims it.
    static constexpr TVraag Vragen[] = {{"LJongeHand", "Jonggehandicaptenkorting", "rg_jongehandjanee", 0},
                                        {"LVrijPremie", "- vrijstelling premies WLZ/Zvw?", "rg_vrij_premie_janee", 2},
                                        {"LHefBuit", "- vrijstelling premies AOW/Anw?", "rghef_buit_belast", 3},
                                        {"LAlleenOuder", "Alleenstaande ouderenkorting", "rg_alleenouderjanee",
                                         IndCodeAlleenstaandeOuderen}};
    constexpr std::size_t AantalVragen = std::size(Vragen);
    std::array<TNewLabel*, AantalVragen> Koppen{};
    // Remembered so that the partner's answers can start on the line of the first question.
    const int Boven = B.Y;
    for (std::size_t I = 0; I < AantalVragen; ++I) {
        Koppen[I] = B.Tekst(Vragen[I].Kop, Vragen[I].Tekst, 20, B.Y + 4);
        auto* A = B.Keuze(Vragen[I].Keuze, KolAang, {KeuzeJaNee[0], KeuzeJaNee[1]}, "jn", &IndCodes[0][Vragen[I].Code],
                          nullptr, Koppen[I]);
        // Only the choice of the first question is kept, because ToonToestand enables or disables
        // it; the row must therefore stay first in Vragen.
        if (I == 0) rg_jongehandjanee = A;
        B.Y += 30;
    }
    // From here Y counts from the panel's top: the questions start at 298 on the page, so at 238
    // on the panel.
    B.Y = Boven - epEcht->y();
    for (std::size_t I = 0; I < AantalVragen; ++I) {
        // Bound with the same caption as the filer's answer; only the stored code is the
        // partner's.
        auto* E = B.Keuze(AnsiString(Vragen[I].Keuze) + "E", 10, {KeuzeJaNee[0], KeuzeJaNee[1]}, "jn",
                          &IndCodes[1][Vragen[I].Code], epEcht, Koppen[I]);
        if (I == 0) rg_jongehandjaneeE = E;
        B.Y += 30;
    }
    // Y now counts from the panel's top and does not fit the page, so the button has a fixed
    // height.
    esbLevensloop = B.Knop("esbLevensloop", "LL 2021", 20, 600, [this] { esbLevensloopClick(); });
}

void TsubfrmInd2003::BouwBelasting(TIndBouwer& B) {
    // The filer's caption is not passed to Partner, so unlike the one from Koppen it stays visible
    // for a single person.
    B.Tekst("LAangever6", "aangever ", KolAang, B.Y);
    B.Partner(B.Tekst("LPartner6", "partner ", KolEcht, B.Y));
    B.Y += RijHoogte;
    // The pairs assigned with std::tie stay reachable as members of the screen; the others are
    // reached through their bindings alone.
    std::tie(clInkWerk, clInkWerkEcht) = B.BedragPaar("clInkWerk", "clInkWerkEcht", 43, "Inkomen uit werk en woning");
    std::tie(clAf, clAfEcht) = B.BedragPaar("clAf", "clAfEcht", 55, "Persoonsgebonden aftrek");
    std::tie(clVerlies, clVerliesEcht) = B.BedragPaar("clVerlies", "clVerliesEcht", 169, "Verliezen");
    for (auto [Naam, Positie] :
         {std::pair{"Box1", 59}, std::pair{"BelBox1", 100}, std::pair{"Tarief", 106}, std::pair{"Buitenland", 157}})
        B.BedragPaar(AnsiString("cl") + Naam, AnsiString("cl") + Naam + "Echt", Positie);
    std::tie(clAB, clABEcht) = B.BedragPaar("clAB", "clABEcht", 69);
    B.BedragPaar("clBelBox2", "clBelBox2Echt", 101);
    std::tie(clSpaar, clSpaarEcht) = B.BedragPaar("clSpaar", "clSpaarEcht", 88);
    for (auto [Naam, Positie] : {std::pair{"BelBox3", 153}, std::pair{"Totaal", 103}, std::pair{"Kortingen", 104},
                                 std::pair{"Verschuldigd", 122}, std::pair{"Saldo", 109}})
        B.BedragPaar(AnsiString("cl") + Naam, AnsiString("cl") + Naam + "Echt", Positie);
    B.InvoerPaar("KgLoonhef", "KgELoonhef", {107, 123, 111, 108});
    // Bound to a variable of its own rather than to a position of one person.
    B.BedragRij("clTotaalVerschuldigd", "Totaal verschuldigd voor verrekening voorheffingen", &TotaalVerschuldigd);
    B.BedragRij("clZorgtoeslag", Bijschrift(25), Pos(0, 25));
    lbltariefBox2 = B.Tekst("lbltariefBox2", "Tarief box 2: 26,9%", 20, B.Y);
    B.Y += RijHoogte;
    sbOptimalizeer = B.Knop("sbOptimalizeer", "Optimaliseer", 20, B.Y, [this] { sbOptimalizeerClick(); });
    sbLoonheffing = B.Knop("sbLoonheffing", "xxIndicatie LH", 200, B.Y, [this] { sbLoonheffingClick(); });
    sbLoonheffing->hide();
    // The text names the dialog's class; CalculatorClick checks that it is available before it
    // opens anything.
    sbPlanBox3 = B.Knop("sbPlanBox3", "Rechtsherstel box 3", 380, B.Y, [this] { CalculatorClick("TfPlanBox3"); });
    sbBelastingplan =
        B.Knop("sbBelastingplan", "Belastingplan 2019 / 2020", 560, B.Y, [this] { CalculatorClick("TfBelastingPlan2019"); });
}

// Holds two texts at fixed places and binds nothing, which is why registration can pass this page
// over.
void TsubfrmInd2003::BouwToeslagen(TIndBouwer& B) {
    B.Tekst("LToeslagen", "Toeslagen ###+", 20, 70);
    B.Tekst("LToeslagenPumWin", "Het aanvragen van toeslagen is mogelijk met PumWin###+.", 20, 100);
}

void TsubfrmInd2003::resizeEvent(QResizeEvent* E) {
    TZelSubForm::resizeEvent(E);
    // The notebook follows the screen's size.
    if (nbSchatting) nbSchatting->setGeometry(rect());
}

void TsubfrmInd2003::RegistreerControls() {
    TZelSubForm::RegistreerControls();
    // Pages 0 to 6 have bindings to run; with any other page number only the base class does its
    // part.
    if (HuidigePagina < 0 || HuidigePagina > 6) return;
    // Must come before the loop: building the page is what fills its list of bindings, and an
    // unbuilt page would register nothing.
    nbSchatting->ZorgVoorPagina(HuidigePagina);
    for (const auto& K : koppelingen_[static_cast<std::size_t>(HuidigePagina)]) K();
}

void TsubfrmInd2003::Herbereken() {
    BerekenHook()();
    // Added after the calculation, so that the total agrees with the parts it leaves in position
    // 54: 1200 and 800 give 2000.
    TotaalGezamenlijk = static_cast<Int32>(rt::checked::add(IndPersoon[0][54], IndPersoon[1][54]));
}

void TsubfrmInd2003::Bereken() {
    Herbereken();
    ToonBox3Melding();
}

void TsubfrmInd2003::ToonBox3Melding() {
    // The warning stands on page 4; a page not made yet takes it up when made.
    if (!lblGeenInkbox3WelAangifte) return;
    // Two people have twice the threshold of one.
    const Int32 Drempel = IndPartnerVlag ? 2 * VrijVermogenToeslagen2021 : VrijVermogenToeslagen2021;
    // Both conditions must hold: position 70 of the filer is above the threshold and item 502
    // comes to zero. An amount exactly equal to the threshold gives no warning.
    lblGeenInkbox3WelAangifte->setVisible(IndPersoon[0][70] > Drempel && *GezT(502) == 0);
}

void TsubfrmInd2003::HerberekenScherm() { Herbereken(); }

void TsubfrmInd2003::ToonLeeftijd(TNewLabel* Label, const AnsiString& Datum) {
    // Negative results are codes: -3 for a date still to be filled in, -2 for a wrong one and -1
    // for a birth in 2021; from 0 up it is the age. The check below starts at -1, so an empty date
    // keeps its request to fill it in instead of becoming a wrong one.
    Int32 L = LeeftijdOpEenJanuari(Datum, 2021);
    // A date that does not exist (31 February) is as wrong as one after 2021: the indication gives it no age.
    if (L >= -1 && !IsGeldigeDatum(Datum)) L = -2;
    switch (L) {
        case -3:
            Label->SetCaption(" << invullen ");
            Label->SetLabelOpmaak(loAlarm);
            break;
        case -2:
            Label->SetCaption("Foutieve datum");
            Label->SetLabelOpmaak(loAttentie);
            break;
        case -1:
            Label->SetCaption("Geboren in 2021");
            Label->SetLabelOpmaak(loAttentie);
            break;
        default:
            Label->SetCaption("Leeftijd op 01-01-2021 is " + std::to_string(L) + " jaar ");
            Label->SetLabelOpmaak(loInfo);
            break;
    }
    // ToonToestand may have hidden the label earlier, so it is shown again with each new text.
    Label->setVisible(true);
}

void TsubfrmInd2003::ToonToestand() {
    TZelSubForm::ToonToestand();
    // The page described is the one in view, so made; asked for all the same, as its controls are read here.
    nbSchatting->ZorgVoorPagina(std::clamp(HuidigePagina, 0, 7));
    const bool Partner = IndPartnerVlag;
    // Clamped because the page number serves as an index here; a number outside 0 to 7 falls back
    // on the nearest page.
    for (QWidget* W : PartnerControls[static_cast<std::size_t>(std::clamp(HuidigePagina, 0, 7))])
        W->setVisible(Partner);
    switch (HuidigePagina) {
        case 0:
            NlPensioenmaand->SetCaption(PensioenmaandTekst);
            // The partner's date stays in view but cannot be typed in; its age text is hidden
            // altogether.
            LdatGebEcht->setEnabled(Partner);
            kgDatGebEcht->setEnabled(Partner);
            ToonLeeftijd(LLeeftijdAang, IndDatums[0]);
            if (Partner)
                ToonLeeftijd(LLeeftijdEcht, IndDatums[1]);
            else
                LLeeftijdEcht->hide();
            // The child's date may be left out, so an empty one hides the label instead of asking
            // for it as the filer's does.
            if (!IndDatums[2].empty())
                ToonLeeftijd(LLeeftijdKind, IndDatums[2]);
            else
                LLeeftijdKind->hide();
            break;
        case 5:
            epEcht->setVisible(Partner);
            // The question is open while position 98 is below 64: 63 leaves it open, 64 closes it.
            // For the partner there must be a partner as well.
            rg_jongehandjanee->setEnabled(IndPersoon[0][98] < 64);
            rg_jongehandjaneeE->setEnabled(Partner && IndPersoon[1][98] < 64);
            break;
        case 6:
            // One joint total or one person's part other than zero is enough; with all five at
            // zero there is nothing to divide.
            sbOptimalizeer->setEnabled(*GezT(509) != 0 || *GezT(502) != 0 || *GezT(501) != 0 ||
                                       IndPersoon[0][54] != 0 || IndPersoon[1][54] != 0);
            break;
        default:
            break;
    }
}

void TsubfrmInd2003::ZetHelpOnderwerp() {
    // One topic for each of pages 0 to 6, in page order; pages 3 and 4 share theirs.
    static const char* Onderwerpen[] = {
        "Situatie_volgend_jaar",    "Box_1_volgend_jaar",     "Winst_volgend_jaar",    "Gezamenlijk_volgend_jaar",
        "Gezamenlijk_volgend_jaar", "Heffingsk_volgend_jaar", "Belasting_volgend_jaar"};
    // On page 7 HelpOnderwerp keeps the value it had.
    if (HuidigePagina >= 0 && HuidigePagina <= 6) HelpOnderwerp = Onderwerpen[HuidigePagina];
}

void TsubfrmInd2003::ZetInfoOnderwerp() { InfoOnderwerp = SpatieNaarUnderscore("Indicatie 2021"); }

void TsubfrmInd2003::ZetAlleenLezen(bool Waarde) {
    // A return that is only locked stays editable here.
    TVitHoofdForm* H = HoofdForm();
    // With a main form whose status is 0 the screen is made editable whatever Waarde says; with
    // another status, or without a main form, Waarde is passed on unchanged.
    TZelSubForm::ZetAlleenLezen(H && H->BestandsStatus == 0 ? false : Waarde);
}

bool TsubfrmInd2003::HeeftResultaten() {
    // Sums sizes without their sign, so amounts cannot cancel out: 500 and -500 give 1000, not 0.
    // The wide type also holds the absolute value of the lowest Int32 and the sum of all ten
    // amounts.
    std::int64_t Som = 0;
    for (const auto& P : IndPersoon)
        for (int Positie : {43, 55, 169, 69, 88})
            Som += std::abs(static_cast<std::int64_t>(P[static_cast<std::size_t>(Positie)]));
    return Som != 0;
}

void TsubfrmInd2003::Kopieer(bool Overnemen) {
    // Asks only when a result would be lost; on a screen without results the copy starts without a
    // question.
    if (HeeftResultaten()) {
        const char* Vraag = Overnemen ? "Bij het overnemen van gegevens uit de aangifte\n\rworden eerder ingevulde "
                                        "gegevens overschreven.\n\rDoorgaan?"
                                      : "Bij het kopi\xEBren van de aangifte\n\rworden eerder ingevulde gegevens "
                                        "overschreven.\n\rDoorgaan?";
        // Any answer but yes ends here, with nothing changed and the field still being edited.
        if (ToonMelding(Vraag, mtWarning, mbYesNo) != mrYes) return;
    }
    // The field is left before the copy, so that text still being typed cannot land on top of the
    // copied values; if it cannot be left, nothing is copied.
    if (!VerlaatVeld()) return;
    try {
        KopieerHook()(Overnemen);
        // Reached only when the copy has finished, so a failed one does not set the mark here.
        Gewijzigd = true;
    } catch (...) {
        // The screen is brought up to date after a failure too, as part of the values may already
        // have been replaced; the error then goes on to the caller.
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

void TsubfrmInd2003::SBKopieerAangifteClick() { Kopieer(false); }

void TsubfrmInd2003::sbOvernemenGegevensClick() { Kopieer(true); }

void TsubfrmInd2003::CalculatorClick(const AnsiString& Klasse) {
    // The order matters: the field is not left when the dialog is unavailable, and the main form
    // is tested last because it is dereferenced below.
    if (!DialoogBeschikbaar(Klasse) || !VerlaatVeld() || !VitHoofdform) return;
    // The lambda refers to Klasse by reference, so it has to run before this method returns.
    vq::guarded([&] { DoeModaleDialoog(*VitHoofdform, Klasse); });
}

void TsubfrmInd2003::sbOptimalizeerClick() {
    if (!VerlaatVeld()) return;
    // Restores the cursor in its destructor, so an exception from the optimiser cannot leave the
    // wait cursor on. It ends with the try block, before HerstelStatus runs on either path.
    struct Cursor {
        Cursor() { vq::setCursor(vq::Cursor::Wait); }
        ~Cursor() { vq::setCursor(vq::Cursor::Default); }
    };
    try {
        Cursor Wacht;
        // Kept for comparison: the optimiser may end on the division it started from, and then
        // Gewijzigd is left as it was.
        const TIndVerdeling Oud = HuidigeIndVerdeling();
        // Receives the same calculation that Herbereken uses, so the divisions it tries are judged
        // by the figures the screen would show.
        OptimaliseerIndVerdeling(BerekenHook());
        if (HuidigeIndVerdeling() != Oud) Gewijzigd = true;
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

void TsubfrmInd2003::sbLoonheffingClick() {
    if (!VerlaatVeld()) return;
    HerstelStatus();
}
