/*
 * Checks the message layer and the helpers around it: cutting texts, version numbers, lists with
 * IDs and printing. Messages pass through replaceable global hooks: a presenter gives the answer,
 * without one a cautious answer comes back and the text goes to the trace, and an active
 * TMeldingenVasthouden takes precedence over the presenter. Because the hooks outlive a test, each
 * test that sets one has to clear it.
 */
#include "foundation/Meldingen.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/VitUtils.h"
#include "platform/rt/Exceptions.h"

namespace {

// Captures the trace hook for the duration of a test.
struct MetTrace : ::testing::Test {
    std::vector<AnsiString> trace;
    void SetUp() override {
        ZetDebugMeldingSink([this](const AnsiString& t) { trace.push_back(t); });
    }
    // The sink captures this object, which is gone after the test.
    void TearDown() override {
        ZetDebugMeldingSink(nullptr);
        ZetMeldingPresenter(nullptr);
    }
};

// Cancel is preferred when offered, then No, and otherwise mrOk, even for sets without an OK
// button such as Yes alone.
TEST_F(MetTrace, WithoutPresenterTheSafeAnswerComesBack) {
    struct Case {
        TMsgDlgButtons knoppen;
        Int32 antwoord;
    } cases[] = {
        {mbYesNoCancel, mrCancel}, {mbYesNo, mrNo}, {mbOK, mrOk}, {mbOKCancel, mrCancel},
        {mbYes, mrOk},             {0, mrOk},       {mbAbort | mbRetry | mbIgnore, mrOk},
    };
    for (const auto& c : cases) EXPECT_EQ(ToonMelding("vraag", mtConfirmation, c.knoppen), c.antwoord) << c.knoppen;
    ASSERT_EQ(trace.size(), std::size(cases));
    EXPECT_EQ(trace[0], "vraag");
}

TEST_F(MetTrace, PresenterGetsTheArgumentsAndAnswers) {
    AnsiString tekst;
    TMsgDlgType soort = mtCustom;
    TMsgDlgButtons knoppen = 0;
    Int32 help = 0;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType s, TMsgDlgButtons k, Int32 h) {
        tekst = t;
        soort = s;
        knoppen = k;
        help = h;
        return mrYes;
    });
    EXPECT_EQ(ToonMelding("Doorgaan?\r\nJa of nee", mtWarning, mbYesNo, 205), mrYes);
    EXPECT_EQ(tekst, "Doorgaan?\r\nJa of nee");
    EXPECT_EQ(soort, mtWarning);
    EXPECT_EQ(knoppen, mbYesNo);
    EXPECT_EQ(help, 205);
    // With a presenter in place the trace stays empty.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(mbOK, 4);
}

TEST_F(MetTrace, AFailingPresenterDoesNotReachTheCaller) {
    // Throws an int on purpose: errors outside the exception classes must be caught too, and the
    // answer then is the same as without a presenter.
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) -> Int32 { throw 1; });
    EXPECT_EQ(ToonMelding("x", mtError, mbYesNo), mrNo);
}

TEST(Meldingen, CodeStringCutsAtTheSeparator) {
    // A separator closes a part, so one at the end adds nothing: "a;b;" has two parts and ";" has
    // one empty part. An empty text has none.
    struct Case {
        const char* tekst;
        std::vector<AnsiString> delen;
    } cases[] = {
        {"a;b;", {"a", "b"}}, {"a;;b", {"a", "", "b"}}, {"", {}}, {";", {""}}, {"abc", {"abc"}},
    };
    for (const auto& c : cases) {
        TcodeString cs;
        cs.Scheidingsteken = ';';
        cs.ZetTekst(c.tekst);
        std::vector<AnsiString> delen;
        bool einde = false;
        AnsiString deel;
        // Fetches before testing, because einde becomes true on the call after the last part, and
        // that call's empty text must not be collected.
        for (cs.Volgende(einde, deel); !einde; cs.Volgende(einde, deel)) delen.push_back(deel);
        EXPECT_EQ(delen, c.delen) << c.tekst;
        EXPECT_EQ(deel, "");
    }
}

TEST(Meldingen, VersionTexts) {
    // The two decimals are read as separate version digits: 2.15 is 2.1.5 and 2.05 is 2.0.5. A
    // zero at the end is dropped, but one digit after the point remains, as in 3.0.
    EXPECT_EQ(VersieTekst(2.15L), "2.1.5");
    EXPECT_EQ(VersieTekst(2.10L), "2.1");
    EXPECT_EQ(VersieTekst(12.34L), "12.3.4");
    EXPECT_EQ(VersieTekst(3), "3.0");
    EXPECT_EQ(VersieTekst(2.05L), "2.0.5");

    // Letters are removed, an empty part between or before points becomes 0, and a fourth part is
    // cut off.
    struct Norm {
        const char* in;
        const char* out;
    } norm[] = {{"v2.1", "2.1"}, {"1..3", "1.0.3"}, {"1.2.3.4", "1.2.3"}, {".5", "0.5"}, {"abc", ""}, {"7", "7"}};
    for (const auto& n : norm) EXPECT_EQ(NormaliseerVersie(n.in), n.out) << n.in;

    Int32 a, b, c, d;
    VersieDelen("2.1.5b", a, b, c, d);
    // Packs the four parts into one number: 2, 1, 5 and 0 give 2150, so the letter after the 5 is
    // ignored.
    EXPECT_EQ(a * 1000 + b * 100 + c * 10 + d, 2150);
    VersieDelen("x.3", a, b, c, d);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);

    // Parts are compared as numbers, so 5 comes before 10, and missing parts count as 0.
    struct Cmp {
        const char* a;
        const char* b;
        Int32 r;
    } cmp[] = {{"2.1.5", "2.1.10", -1}, {"3", "2.9.9", 1}, {"", "0", 0}, {"2.10", "2.9", 1}, {"2.1", "2.1.0.0", 0}};
    for (const auto& x : cmp) EXPECT_EQ(VergelijkVersies(x.a, x.b), x.r) << x.a << " " << x.b;
}

}  // namespace

namespace {

TEST(Meldingen, IdStringList) {
    // Levend counts the ID objects alive. Differences from this starting value show whether the
    // list frees what it owns.
    const int voor = TIDobj::Levend;
    {
        TIDstringlist l;
        l.VoegToe("een", 11);
        l.VoegToe("twee", 22);
        // Added without an ID object, so the count does not rise. The entry answers with ID 0, the
        // same as an index out of range.
        l.add("zonder");
        l.VoegToe("drie", 22);
        EXPECT_EQ(TIDobj::Levend, voor + 3);
        EXPECT_EQ(l.GeefID(-1), 0);
        EXPECT_EQ(l.GeefID(4), 0);
        EXPECT_EQ(l.GeefID(2), 0);
        EXPECT_EQ(l.GeefID(1), 22);
        // Two entries have ID 22; the first one is found.
        EXPECT_EQ(l.IndexVanID(22), 1);
        EXPECT_EQ(l.IndexVanID(0), 2);
        EXPECT_EQ(l.IndexVanID(99), -1);
        l.Delete(0);
        EXPECT_EQ(TIDobj::Levend, voor + 2);
        // An index out of range is ignored.
        l.Delete(9);
        l.Delete(-1);
        EXPECT_EQ(l.count(), 3);
        l.Clear();
        EXPECT_EQ(TIDobj::Levend, voor);
        // Left in the list on purpose: the destructor has to free it.
        l.VoegToe("blijft", 1);
    }
    EXPECT_EQ(TIDobj::Levend, voor);
}

TEST(Meldingen, SplitsOpTekenAndTextLines) {
    rt::StringList l;
    // Only characters 32 to 126 are kept, which removes the line feed after each carriage return.
    // Parts are trimmed and empty ones skipped, so the two closing carriage returns add no lines.
    SplitsOpTeken("eerste regel\r\n tweede \r\r", '\r', l, TTekenSet::Bereik(32, 126));
    ASSERT_EQ(l.count(), 2);
    EXPECT_EQ(l[0], "eerste regel");
    EXPECT_EQ(l[1], "tweede");
    EXPECT_TRUE(HeeftTekstRegels(l));
    rt::StringList leeg;
    leeg.add("  ");
    leeg.add("");
    EXPECT_FALSE(HeeftTekstRegels(leeg));
}

TEST(Meldingen, PrintStringsHandsLinesToThePrinter) {
    rt::StringList l;
    l.add("regel 1");
    l.add("~~~");
    l.add("regel 2");
    AnsiString gemeld;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
        gemeld = t;
        return mrOk;
    });
    // Without a printer the call returns false and reports through the presenter.
    EXPECT_FALSE(PrintStrings(l));
    EXPECT_EQ(gemeld.rfind("StrTypes.PrintStrings()\r\n", 0), 0u);
    std::vector<AnsiString> gedrukt;
    ZetPrinterService([&](const std::vector<AnsiString>& r) { gedrukt = r; });
    EXPECT_TRUE(PrintStrings(l));
    // The line ~~~ is a page break and reaches the printer as a form feed.
    EXPECT_EQ(gedrukt, (std::vector<AnsiString>{"regel 1", "\f", "regel 2"}));
    // An error from the printer does not escape either: it becomes a message and a false result.
    ZetPrinterService([](const std::vector<AnsiString>&) { throw rt::Exception("papier op"); });
    EXPECT_FALSE(PrintStrings(l));
    EXPECT_EQ(gemeld, "StrTypes.PrintStrings()\r\npapier op");
    // There is no fixture here to clear the hooks, and both have held references to local
    // variables.
    ZetPrinterService(nullptr);
    ZetMeldingPresenter(nullptr);
}

}  // namespace

namespace {

TEST_F(MetTrace, AHoldRecordsEveryTextAndAnswersWithoutThePresenter) {
    int getoond = 0;
    ZetMeldingPresenter([&](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) {
        ++getoond;
        return mrYes;
    });
    ZetVraagPresenter([&](const AnsiString&, const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) {
        ++getoond;
        return mrYes;
    });
    {
        // Holds can be nested. The innermost records the texts, and when it ends the one around it
        // takes over, so "een" and "vier" land in buiten.
        TMeldingenVasthouden buiten;
        EXPECT_EQ(ToonMelding("een", mtWarning, mbYesNoCancel), mrCancel);
        {
            TMeldingenVasthouden binnen;
            EXPECT_EQ(TMeldingenVasthouden::Actief(), &binnen);
            // The answer follows from the buttons, not from the mrYes passed along. The title is
            // not recorded either, whereas ToonSysteemMelding puts its heading above the text.
            EXPECT_EQ(ToonVraag("twee", "Titel", mtConfirmation, mbYesNo, mrYes), mrNo);
            ToonSysteemMelding("drie", "Kop", mtError);
            EXPECT_EQ(binnen.Teksten.count(), 2);
            EXPECT_EQ(binnen.Teksten[0], "twee");
            EXPECT_EQ(binnen.Teksten[1], "Kop\r\ndrie");
        }
        EXPECT_EQ(TMeldingenVasthouden::Actief(), &buiten);
        EXPECT_EQ(ToonMelding("vier", mtInformation, mbOK), mrOk);
        ASSERT_EQ(buiten.Teksten.count(), 2);
        EXPECT_EQ(buiten.Teksten[1], "vier");
    }
    EXPECT_EQ(TMeldingenVasthouden::Actief(), nullptr);
    EXPECT_EQ(getoond, 0);
    // Ended: the presenter answers again.
    EXPECT_EQ(ToonMelding("vijf", mtWarning, mbYesNo), mrYes);
    EXPECT_EQ(getoond, 1);
    // The fixture clears the other two hooks but not this one, which refers to a local counter.
    ZetVraagPresenter(nullptr);
}

}  // namespace
