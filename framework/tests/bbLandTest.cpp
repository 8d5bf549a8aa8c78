// The country picker: its lists, the preselection, the letter keys and the arrows, its size.
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

#include "foundation/VitUtils.h"
#include "framework/bbLand.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/Application.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

AnsiString Naam(const TdlgLand& D, Int32 I) { return rt::trim(D.Lijst()[static_cast<std::size_t>(I)].Naam); }
// Without a selection the index is -1, which must not reach Naam; "-" stands for that case.
AnsiString Gekozen(const TdlgLand& D) { return D.Geselecteerd() < 0 ? AnsiString("-") : Naam(D, D.Geselecteerd()); }

TEST(Landen, TheListKinds) {
    struct Geval {
        Int32 soort;
        std::size_t aantal;
        const char* eerste;
        const char* laatste;
    };
    // A nullptr skips the check of that name. Kind 3 needs it twice, because front and back of an
    // empty list are undefined.
    const Geval Gevallen[] = {{1, 250, "(geen)", nullptr}, {2, 1, "Nvt", "Nvt"}, {4, 96, "(geen)", "(geen)"}, {3, 0, nullptr, nullptr}};
    for (const auto& G : Gevallen) {
        TLanden L;
        StandaardVulLanden(G.soort, L);
        // An assertion that ends the test, so that a list of the wrong size is not read further.
        ASSERT_EQ(L.size(), G.aantal) << G.soort;
        if (G.eerste) {
            EXPECT_EQ(rt::trim(L.front().Naam), G.eerste);
        }
        if (G.laatste) {
            EXPECT_EQ(rt::trim(L.back().Naam), G.laatste);
        }
    }
    TLanden L;
    StandaardVulLanden(2, L);
    EXPECT_EQ(L[0].Naam, "Nvt               ");  // padded to 18
    EXPECT_EQ(L[0].Code, "xxx");
    // Refills the list that still held the xxx entry; the empty code in front shows that it no
    // longer stands there.
    StandaardVulLanden(4, L);
    EXPECT_EQ(L.front().Code, "");
    EXPECT_EQ(L.back().Code, "");
}

TEST(Landen, ThePreselection) {
    struct Geval {
        Int32 soort;
        const char* code;
        const char* naam;
    };
    // A code that is not in the list falls back to the first entry, and the comparison is
    // case-sensitive. \xEB is the single Latin-1 byte for e with diaeresis.
    const Geval Gevallen[] = {{1, "NLD", "Nederland"}, {1, "XYZ", "(geen)"}, {1, "nld", "(geen)"},  // the caller upper-cases
                              {1, "", "(geen)"},       {2, "", "Nvt"},       {4, "BEL", "Belgi\xEB"}};
    for (const auto& G : Gevallen) {
        TdlgLand D;
        D.VulLijst(G.soort);
        D.KiesCode(G.code);
        EXPECT_EQ(Gekozen(D), G.naam) << G.code;
    }
    TdlgLand D;
    D.VulLijst(3);
    D.KiesCode("NLD");  // an empty list selects nothing
    // A filled but empty list gives -1 and an empty code without an exception, unlike a list that
    // was never filled.
    EXPECT_EQ(D.Geselecteerd(), -1);
    EXPECT_EQ(D.GeefCode(), "");
}

TEST(Landen, TheCodeOfAListNeverFilledIsAnError) {
    TdlgLand D;
    try {
        D.GeefCode();
        ADD_FAILURE();
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "Landenlijst niet geset");
    }
}

TEST(Landen, TheListProviderIsReplaceable) {
    // VulLanden is shared by the dialogs, so the former provider is kept and put back for the
    // tests that follow.
    const TLandenVuller Vorige = VulLanden;
    VulLanden = [](Int32, TLanden& L) { L = {{"Atlantis", "ATL", {}}}; };
    TdlgLand D;
    // The replacement ignores the kind, yet the dialog still records the 7 it was asked for.
    D.VulLijst(7);
    D.KiesCode("ATL");
    EXPECT_EQ(D.GeefCode(), "ATL");
    EXPECT_EQ(D.LijstSoort(), 7);
    VulLanden = Vorige;
    TdlgLand Zonder;
    VulLanden = nullptr;
    Zonder.VulLijst(1);  // no provider: the list stays unfilled
    EXPECT_EQ(Zonder.LijstSoort(), 0);
    VulLanden = Vorige;
}

TEST(Landen, TheSizeFollowsTheListAndTheScreen) {
    const QRect Werkgebied = vq::monitorWorkArea();
    TdlgLand D;
    D.VulLijst(1);
    // 250 entries in 10 columns: 250 div 10 x 24 + 136 = 736 pixels, or the work area's height - 70.
    const int Verwacht = std::min(736, Werkgebied.height() - 70);
    EXPECT_EQ(D.height(), Verwacht);
    EXPECT_EQ(D.width(), std::min(1200, Werkgebied.width()));
    // The scroll bar belongs only to a list that the work area cuts short: with 700 pixels of
    // height the dialog gets 630, less than 736, and the bar is on.
    EXPECT_EQ(D.Schuifvlak->verticalScrollBarPolicy(),
              Verwacht < 736 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    TdlgLand Kort;
    Kort.VulLijst(2);
    EXPECT_EQ(Kort.width(), 678);  // the design width
    EXPECT_EQ(Kort.height(), 136);  // 1 div 4 x 24 + 136
}

TEST(Landen, ALetterSelectsTheFirstNameAndTheArrowsMoveOn) {
    auto D = std::make_unique<TdlgLand>();
    D->VulLijst(1);
    D->KiesCode("NLD");
    // Filled by the callback while showModal runs and checked after it returns. They are captured
    // by reference, so they must outlive the dialog's run.
    Int32 NaLetter = -1, NaPijl = -1;
    AnsiString NaamNaLetter;
    TdlgLand* P = D.get();
    vqtest::onNextModal([&](QWidget*) {
        QTest::keyClick(P->bbOk, Qt::Key_B);  // a letter pressed anywhere in the dialog
        NaLetter = P->Geselecteerd();
        NaamNaLetter = Naam(*P, NaLetter);
        // The arrow goes to the button of the entry just selected, and Return to the one the arrow
        // reached, which closes the dialog with Ok.
        QTest::keyClick(P->Knop(NaLetter), Qt::Key_Down);
        NaPijl = P->Geselecteerd();
        QTest::keyClick(P->Knop(NaPijl), Qt::Key_Return);
    });
    EXPECT_EQ(D->showModal(), vq::mr::Ok);
    EXPECT_EQ(NaamNaLetter.substr(0, 1), "B");
    // The entry before it has another first letter. That index exists because "(geen)" opens the
    // list, so a name with B is never at 0.
    EXPECT_NE(Naam(*D, NaLetter - 1).substr(0, 1), "B");  // the first B
    // Down moves one place in list order, although the entries are laid out in columns.
    EXPECT_EQ(NaPijl, NaLetter + 1);
    EXPECT_EQ(D->GeefCode(), D->Lijst()[static_cast<std::size_t>(NaPijl)].Code);
}

}  // namespace
