// The binding tables of the Aangifte screen's fixed pages: the generic binder and the walk over every
// registered table (kind ranges, no editable control on what the page's own step writes, the partner's
// Tag, hyperlinks that the contents search finds).
#include <QWidget>

#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "mainwindow/tests/SubFrmDoosHulp.h"
#include "platform/qt/Component.h"

namespace {

// Checks the binding tables that tie the controls of each fixed page to stored variables, and
// proves that the checks themselves catch faults. Loop shows a page, then gathers the faults of
// the range, input, tag, grid and link checks into one list, so an empty list means the page
// passed. The first test runs Loop over the registered tables; the later ones feed single checks a
// hand-made row or widget with one deliberate fault beside a correct twin. The last test binds a
// small table to real controls and reads back what they show. Variables, the name registry and the
// variable list are shared global state, so tests set or clear what they rely on.
struct SubFrmDoosKoppelingTest : AangifteSchermTest {
    // The contents search as the main form's ToonTocRecOpNaam does it, with its own three names.
    bool Vindbaar(const AnsiString& Link) const {
        // These names are accepted before the contents are consulted, so they pass whatever the
        // contents list holds.
        if (Link == "AltF1" || Link == "AltF7" || Link == "Kantoorgegevens") return true;
        const AnsiString Gezocht = rt::trim(Link);
        Int32 Index = -1;
        // A link that is empty after trimming is refused outright. Otherwise the key is tried
        // first and the text only when no key matches; Index merely receives the position and is
        // not used here.
        return !Gezocht.empty() && (Zel->ZoekTocRecOpSleutel(Gezocht, Index) || Zel->ZoekTocRecOpTekst(Gezocht, Index));
    }
    std::vector<std::string> Loop(const std::string& Code, const TKoppelTabel& T) {
        // On the page, bound as the user sees it.
        if (S->Paginas.indexOf(Code) >= 0) Ga(Code.c_str());
        // The range and input checks work from the table alone, so they run even for a code
        // without a page; the checks that need widgets wait for the page lookup below.
        std::vector<std::string> F = ControleerBereik(Code, T);
        // Answers whether the page's own step writes the row's variable for person P, with the
        // second context value fixed at 0. It holds Code by reference, which is fine because it is
        // used only during this call.
        const auto Schrijft = [this, &Code](const TKoppelRij& R, Int32 P) {
            return StapSchrijft(*S, Code, R, TKoppelContext{P, 0});
        };
        for (auto& Fout : ControleerInvoer(Code, T, Schrijft)) F.push_back(Fout);
        if (QWidget* Blad = S->RubriekPagina(Code)) {
            for (auto& Fout : ControleerTags(Code, T, *Blad)) F.push_back(Fout);
            for (auto& Fout : ControleerGrids(Code, T, *Blad)) F.push_back(Fout);
            for (auto& Fout : ControleerLinks(Code, *Blad, [this](const AnsiString& L) { return Vindbaar(L); }))
                F.push_back(Fout);
        } else {
            // A missing page is reported as a fault, so a table registered under a code without a
            // page cannot pass by having its widget checks skipped.
            F.push_back(Code + ": no page");
        }
        return F;
    }
};

TEST_F(SubFrmDoosKoppelingTest, EveryRegisteredTablePassesTheWalk) {
    Open("0100.00");
    PartnerAanwezig = 2;
    for (const auto& [Code, Tabel] : KoppelTabellen()) {
        EXPECT_FALSE(Tabel.empty()) << Code;
        const std::vector<std::string> Fouten = Loop(Code, Tabel);
        // The message gives the first fault and the number of others: three faults print the first
        // and (+2). The size is unsigned, so an empty list is answered with 0 before 1 is
        // subtracted.
        EXPECT_TRUE(Fouten.empty()) << Code << ": " << (Fouten.empty() ? "" : Fouten.front()) << " (+"
                                    << (Fouten.empty() ? 0 : Fouten.size() - 1) << ")";
    }
}

TEST_F(SubFrmDoosKoppelingTest, AVariableOutsideItsKindsRangeFailsTheWalk) {
    struct Geval {
        TKoppelRij Rij;
        bool Fout;
    };
    const auto Rij = [](TVarSoort S, Int32 N, TKoppelKolom K = TKoppelKolom::A) {
        TKoppelRij R;
        R.Control = "x";
        R.Kolom = K;
        R.Soort = S;
        R.Nummer = N;
        return R;
    };
    // Number 11 lies inside the range of Waarde, so here and in the next row only the variant or
    // the entity can cause the fault.
    TKoppelRij Variant3 = Rij(TVarSoort::Waarde, 11);
    Variant3.Variant = 3;
    TKoppelRij Entiteit12 = Rij(TVarSoort::Waarde, 11);
    Entiteit12.Entiteit = 12;
    TKoppelRij EigenSamen = Rij(TVarSoort::Waarde, 149, TKoppelKolom::S);
    EigenSamen.Variant = EigenVariant;
    // The deduction entity is accepted for column A and column S alike, unlike the S row above,
    // whose own variant is refused.
    TKoppelRij AftrekAangever = Rij(TVarSoort::Waarde, 388);
    AftrekAangever.Entiteit = AftrekKolomEntiteit;
    TKoppelRij AftrekSamen = Rij(TVarSoort::Waarde, 388, TKoppelKolom::S);
    AftrekSamen.Entiteit = AftrekKolomEntiteit;
    TKoppelRij Onbekend = Rij(TVarSoort::Berekend, 0);
    Onbekend.Naam = "GeenBerekening";
    // Most limits are tested from both sides: Waarde accepts 1 and 1000 but refuses 0 and 1001, PB
    // accepts 6001 and 6800 but refuses 6000 and 6801. The last row has a valid PB number, so its
    // fault comes from column S.
    const std::vector<Geval> Gevallen{
        {Rij(TVarSoort::Waarde, 1), false},
        {Rij(TVarSoort::Waarde, 1000), false},
        {Rij(TVarSoort::Waarde, 1001), true},
        {Rij(TVarSoort::Waarde, 0), true},
        {Rij(TVarSoort::PB, 6001), false},
        {Rij(TVarSoort::PB, 6800), false},
        {Rij(TVarSoort::PB, 6801), true},
        {Rij(TVarSoort::PB, 6000), true},
        {Rij(TVarSoort::Code, 12125), false},
        {Rij(TVarSoort::Code, 12126), true},
        {Rij(TVarSoort::Tekst, 10200), false},
        {Rij(TVarSoort::Tekst, 10201), true},
        {Rij(TVarSoort::AlgemeneCode, 50), false},
        {Rij(TVarSoort::AlgemeneCode, 51), true},
        {Rij(TVarSoort::Kaarttotaal, 1800), false},
        {Rij(TVarSoort::Kaarttotaal, 999), true},
        {Variant3, true},
        {Entiteit12, true},
        {EigenSamen, true},
        {AftrekAangever, false},
        {AftrekSamen, false},
        {Onbekend, true},
        {Rij(TVarSoort::PB, 6001, TKoppelKolom::S), true},
    };
    // Each row is checked as a table of its own, so a fault cannot come from a neighbouring row.
    for (const Geval& G : Gevallen)
        EXPECT_EQ(!ControleerBereik("t", {G.Rij}).empty(), G.Fout)
            << int(G.Rij.Soort) << " " << G.Rij.Nummer << " v" << G.Rij.Variant << " e" << G.Rij.Entiteit;
}

TEST_F(SubFrmDoosKoppelingTest, ATableIndexOutsideItsTableFailsTheWalk) {
    // The series has 8 entries, so indexes 0 to 7 are valid. Its accessor does no bounds check,
    // which is why both the walk and the binder must refuse an index before calling it.
    RegistreerKoppelNaam("TestReeks",
                         {TVarSoort::Tabel, 8, [](Int32 P, Int32 I) -> TVariabele {
                              return &Inhaalruimtetabel[static_cast<std::size_t>(P)][static_cast<std::size_t>(I)][0];
                          }});
    TKoppelRij R;
    R.Control = "x";
    R.Soort = TVarSoort::Tabel;
    R.Naam = "TestReeks";
    R.Nummer = 7;
    EXPECT_TRUE(ControleerBereik("t", {R}).empty());
    R.Nummer = 8;
    EXPECT_FALSE(ControleerBereik("t", {R}).empty());
    // The binder does not reach outside the table either.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(KoppelVariabele(R, {})));
    // The name registry outlives the test, so the entry is taken out again to keep it from later
    // tests.
    KoppelNamen().erase("TestReeks");
}

TEST_F(SubFrmDoosKoppelingTest, AnEditableControlOnWhatThePagesStepWritesFailsTheWalk) {
    Open("0970.00");
    // The profit step writes PB 6450 (the profit after the correction); 6438 is what it reads.
    TKoppelRij Uit;
    Uit.Control = "x";
    Uit.Soort = TVarSoort::PB;
    Uit.Nummer = 6450;
    Uit.Invoer = true;
    // A copy that differs in its number only, so a different outcome can rest on nothing but which
    // variable the step writes.
    TKoppelRij In = Uit;
    In.Nummer = 6438;
    const auto Schrijft = [this](const TKoppelRij& R, Int32 P) {
        return StapSchrijft(*S, "0970.00", R, TKoppelContext{P, 0});
    };
    EXPECT_EQ(ControleerInvoer("0970.00", {Uit}, Schrijft).size(), 1u);
    EXPECT_TRUE(ControleerInvoer("0970.00", {In}, Schrijft).empty());
    // Marked as typed and recalculated, or read-only: no fault.
    Uit.InEnBerekend = true;
    EXPECT_TRUE(ControleerInvoer("0970.00", {Uit}, Schrijft).empty());
    // The flag is cleared again so that read-only alone has to excuse the row.
    Uit.InEnBerekend = false;
    Uit.Invoer = false;
    EXPECT_TRUE(ControleerInvoer("0970.00", {Uit}, Schrijft).empty());
    // The check leaves the variable as it was.
    PersoonsItem(0, 6450) = 77;
    // StapSchrijft still answers true for the read-only row: it tells what the step writes, and
    // ControleerInvoer decides whether that is a fault. The 77 must survive the probe.
    EXPECT_TRUE(StapSchrijft(*S, "0970.00", Uit, {0, 0}));
    EXPECT_EQ(PersoonsItem(0, 6450), 77);
}

TEST_F(SubFrmDoosKoppelingTest, ThePartnersControlsAndOnlyThoseCarryTagOne) {
    QWidget Blad;
    auto* A = new TCalcLabel(&Blad);
    A->setObjectName("clA");
    auto* E = new TCalcLabel(&Blad);
    E->setObjectName("clE");
    TKoppelRij RA;
    RA.Control = "clA";
    RA.Kolom = TKoppelKolom::A;
    TKoppelRij RE = RA;
    RE.Control = "clE";
    RE.Kolom = TKoppelKolom::E;
    // Neither label has been tagged yet, so the one fault is the partner's label in column E.
    EXPECT_EQ(ControleerTags("t", {RA, RE}, Blad).size(), 1u);
    vq::setTag(E, 1);
    EXPECT_TRUE(ControleerTags("t", {RA, RE}, Blad).empty());
    // Now the filer's label carries the partner's tag, which is the opposite fault; E is still
    // right.
    vq::setTag(A, 1);
    EXPECT_EQ(ControleerTags("t", {RA, RE}, Blad).size(), 1u);
}

TEST_F(SubFrmDoosKoppelingTest, AGridWithACellLeftOutOrBoundTwiceFailsTheWalk) {
    QWidget Blad;
    auto* G = new TKolomGrid(&Blad);
    G->setObjectName("kgX");
    G->ZetAfmetingen(2, 2, 2, 2);
    // All cells name the same variable, because this check looks at the places in the grid and not
    // at what is stored there.
    const auto Cel = [](Int32 K, Int32 R) {
        TKoppelRij X;
        X.Control = "kgX";
        X.Kol = K;
        X.Rij = R;
        X.Soort = TVarSoort::PB;
        X.Nummer = 6001;
        return X;
    };
    // In any order, once each: right.
    EXPECT_TRUE(ControleerGrids("t", {Cel(1, 1), Cel(0, 0), Cel(0, 1), Cel(1, 0)}, Blad).empty());
    EXPECT_EQ(ControleerGrids("t", {Cel(1, 1), Cel(0, 0), Cel(0, 1)}, Blad).size(), 1u);
    // All four cells are covered here, so the single fault is the second binding of column 1, row
    // 0.
    EXPECT_EQ(ControleerGrids("t", {Cel(1, 1), Cel(0, 0), Cel(0, 1), Cel(1, 0), Cel(1, 0)}, Blad).size(), 1u);
}

TEST_F(SubFrmDoosKoppelingTest, AHyperlinkThatTheContentsDoNotKnowOrWithoutHandlerFailsTheWalk) {
    Open("0100.00");
    QWidget Blad;
    auto* L = new TNewLabel(&Blad);
    L->setObjectName("LLoon");
    L->Hyperlink = "0110.00";
    // An empty handler is enough, since the check asks only whether one is set.
    L->OnClick = [](TVitCustomLabel&) {};
    const auto Vind = [this](const AnsiString& T) { return Vindbaar(T); };
    EXPECT_TRUE(ControleerLinks("t", Blad, Vind).empty());
    L->Hyperlink = "0110.99";
    EXPECT_EQ(ControleerLinks("t", Blad, Vind).size(), 1u);
    // The good link is put back first, leaving the missing handler as the only fault.
    L->Hyperlink = "0110.00";
    L->OnClick = nullptr;
    EXPECT_EQ(ControleerLinks("t", Blad, Vind).size(), 1u);
}

TEST_F(SubFrmDoosKoppelingTest, TheBinderBindsEachRowByTheControlsTypeForThePersonOfItsColumn) {
    Open("0100.00");
    QWidget Blad;
    auto* Grid = new TKolomGrid(&Blad);
    Grid->setObjectName("kgX");
    Grid->ZetAfmetingen(2, 1, 2, 1);
    Grid->ZetValidatie(0, valInt);
    Grid->ZetValidatie(1, valInt);
    auto* Label = new TCalcLabel(&Blad);
    Label->setObjectName("clX");
    auto* Groep = new TVitRadioGroup(&Blad);
    Groep->setObjectName("rgX");
    Groep->SetItems({"&Nee", "&Ja"});
    Groep->SetEnabledChars("nj");
    vq::loaded(Groep);
    const auto Rij = [](const char* C, Int32 K, TKoppelKolom Kol, TVarSoort S, Int32 N) {
        TKoppelRij R;
        R.Control = C;
        R.Kol = K;
        // A negative column marks a control that is not a grid, and its row is then -1 too; grid
        // cells here all lie in row 0.
        R.Rij = K < 0 ? -1 : 0;
        R.Kolom = Kol;
        R.Soort = S;
        R.Nummer = N;
        return R;
    };
    // Columns A and E fix the person, while Huidig takes the one in the context, here person 1.
    // The last row names a control that does not exist and must come back as unbound.
    const TKoppelTabel T{Rij("kgX", 0, TKoppelKolom::A, TVarSoort::PB, 6438),
                         Rij("kgX", 1, TKoppelKolom::E, TVarSoort::PB, 6438),
                         Rij("clX", -1, TKoppelKolom::Huidig, TVarSoort::Waarde, 11),
                         Rij("rgX", -1, TKoppelKolom::Huidig, TVarSoort::Code, 12050),
                         Rij("geen", -1, TKoppelKolom::A, TVarSoort::PB, 6438)};
    // The two persons get different amounts under the same number, so a column bound to the wrong
    // person would show.
    PersoonsItem(0, 6438) = 100;
    PersoonsItem(1, 6438) = 200;
    (*Waardetabel)(0, 1, 11) = 4321;
    PersoonsCode(1, 12050) = "j";
    // Emptied first so that the count below covers this table's bindings alone.
    VarList()->Leegmaken();
    const auto Niet = KoppelTabelControls(Blad, T, TKoppelContext{1, 0});
    ASSERT_EQ(Niet.size(), 1u);
    EXPECT_STREQ(Niet.front()->Control, "geen");
    // Four rows are bound yet five entries are in use, so entries do not map one to one onto rows.
    ASSERT_EQ(VarList()->AantalInGebruik(), 5);
    ToonWaarden();
    EXPECT_EQ(rt::trim(Grid->GetCel(0, Grid->FixedRows())), "100");
    EXPECT_EQ(rt::trim(Grid->GetCel(1, Grid->FixedRows())), "200");
    EXPECT_NE(vq::ansi(Label->text()).find("4.321"), std::string::npos) << vq::ansi(Label->text());
    // The stored "j" is the second of the enabled characters "nj", hence index 1.
    EXPECT_EQ(Groep->ItemIndex(), 1);
    // The global list refers to controls that are destroyed with Blad when the test returns, so it
    // is emptied while they still exist.
    VarList()->Leegmaken();
}

}  // namespace
