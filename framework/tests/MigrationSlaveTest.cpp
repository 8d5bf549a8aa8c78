// The migration slave on its own: the command line's items, the copy-data message, the command table and
// the routines for the files of a run.
#include "framework/MigrationSlave.h"

#include <QWidget>
#include <regex>
#include <stdexcept>

#include "foundation/VitUtils.h"
#include "foundation/tests/Omgeving.h"
#include "platform/qt/Application.h"
#include "platform/qt/LocalSocket.h"
#include "platform/qt/Messages.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"

namespace {

// Both parts of the file build command lines on this; the comparison is case-sensitive, so the
// table below writes the lower-case form out in full.
const AnsiString Sig = MigratieSignatuur;

// Base of both fixtures here. The wait function and the terminated flag outlive a test, so they
// are put back before the environment itself is torn down.
struct MigrationSlave : omgeving::Omgeving {
    void TearDown() override {
        // A test may have installed a lambda that captures its own locals by reference. Those
        // locals are gone by now, so the lambda must not stay installed for the next test.
        ZetWachtFunctie(nullptr);
        vq::resetTerminated();
        omgeving::Omgeving::TearDown();
    }
};

// ---- the command line

struct RegelGeval {
    const char* naam;
    AnsiString tekst;
    // When this is false only errorText is compared; zipFile and params of a refused line are left
    // out of the check.
    bool actief;
    AnsiString errorText;
    AnsiString zipFile;
    std::array<AnsiString, 4> params;
};

TEST_F(MigrationSlave, ParseParametersFollowsTheItemsOfTheCommandLine) {
    // An item counts only once a ; closes it: Sig;002;path;p4;p5; holds five cuts and so five
    // items, while dropping the last ; leaves four. A wrong signature or a too high version fills
    // the error text, but too few items do not. The version is an upper bound, which is why 001
    // passes.
    const RegelGeval Gevallen[] = {
        {"five items, the blanks of the path written as ~", Sig + ";002;/data/mijn~map/m.zip;p4;p5;", true, "",
         "/data/mijn map/m.zip", {"p4", "p5", "", ""}},
        {"without the last ; only four items: refused without a text", Sig + ";002;/m.zip;p4;p5", false, "", "", {}},
        {"signature in lower case", "{3c9e5f20-7b14-4d86-a0f2-95e1b7c34d6a};002;/m.zip;a;b;", false,
         "SignatureGuid verwacht is {3C9E5F20-7B14-4D86-A0F2-95E1B7C34D6A} in plaats van "
         "{3c9e5f20-7b14-4d86-a0f2-95e1b7c34d6a}",
         "", {}},
        {"version 001", Sig + ";001;/m.zip;a;b;", true, "", "/m.zip", {"a", "b", "", ""}},
        {"version 003", Sig + ";003;/m.zip;a;b;", false, "MigrationVersion verwacht is 002 in plaats van 003", "", {}},
        // Compared character by character: a longer text with the same start is greater.
        {"version 0021", Sig + ";0021;/m.zip;a;b;", false, "MigrationVersion verwacht is 002 in plaats van 0021", "",
         {}},
        {"seven items, each trimmed", Sig + ";002; /m.zip ; a ; b ; c ; d ;rest", true, "", "/m.zip",
         {"a", "b", "c", "d"}},
        {"six items", Sig + ";002;/m.zip;a;b;c;", true, "", "/m.zip", {"a", "b", "c", ""}},
        {"more than 21 cuts: the rest is never an item", Sig + ";002;/m.zip;a;b" + std::string(40, ';'), true, "",
         "/m.zip", {"a", "b", "", ""}},
    };
    for (const RegelGeval& G : Gevallen) {
        // The empty command text keeps the constructor from parsing or listening, so each case
        // starts from a fresh slave and sees only its own ParseParameters call.
        TMigrationSlave S(nullptr, "", {});
        EXPECT_EQ(S.ParseParameters(G.tekst), G.actief) << G.naam;
        EXPECT_EQ(S.ErrorText, G.errorText) << G.naam;
        if (!G.actief) continue;
        EXPECT_EQ(S.ZipFile, G.zipFile) << G.naam;
        EXPECT_EQ(S.Params, G.params) << G.naam;
    }
}

TEST_F(MigrationSlave, AnEmptyCommandTextLeavesEverythingEmptyAndListensNowhere) {
    QWidget Venster;
    TMigrationSlave S(&Venster, "", {});
    EXPECT_FALSE(S.Active);
    EXPECT_FALSE(S.Ready);
    EXPECT_EQ(S.Cancel, 0);
    EXPECT_EQ(S.Progress, 0);
    EXPECT_TRUE(S.ErrorText.empty());
    EXPECT_TRUE(S.ServerPad().empty());
    // A refused command line listens nowhere either.
    TMigrationSlave Geweigerd(&Venster, Sig + ";003;/m.zip;a;b;", {});
    EXPECT_FALSE(Geweigerd.Active);
    EXPECT_TRUE(Geweigerd.ServerPad().empty());
}

TEST_F(MigrationSlave, AnAcceptedCommandLineListensUnderTheNameOfTheProcess) {
    QWidget Venster;
    TMigrationSlave S(&Venster, Sig + ";002;/m.zip;a;b;", {});
    EXPECT_TRUE(S.Active);
    // The socket name is derived from the process id, so whoever knows the id of this process can
    // work out the path. Here the slave runs in the test process itself, hence getpid.
    EXPECT_EQ(S.ServerPad(), vq::localSocketPath(MigratieServerNaam(::getpid())));
    EXPECT_TRUE(rt::files::fileExists(S.ServerPad()));
}

// ---- the copy-data message

// Records what Received is given.
class TOpnemer : public TMigrationComm {
public:
    using TMigrationComm::TMigrationComm;
    // No test sends this mode, so finding it unchanged proves that Received was not called.
    rt::Int32 Modus = -99;
    std::vector<AnsiString> Regels;
    rt::Int32 Received(rt::Int32 Mode, const rt::StringList& Lines) override {
        Modus = Mode;
        Regels = Lines.toVector();
        // Differs from the -1 that the base answers, so seeing 77 in the message shows that the
        // answer of the override was passed on.
        return 77;
    }
};

// The message carries only the address of Cds. Both Cds and the text it points to must therefore
// live until WMCopyData has returned.
vq::Message KopieBericht(rt::msg::CopyDataStruct& Cds) {
    return vq::Message{vq::msg::WM_COPYDATA, 0, reinterpret_cast<intptr_t>(&Cds), 0};
}

TEST_F(MigrationSlave, WMCopyDataSplitsTheTextUpToItsZeroByteIntoLines) {
    struct Geval {
        const char* naam;
        // Built with an explicit length, because a plain literal would be cut off at its first
        // zero byte and the case with a zero in the middle would be lost.
        std::string data;  // as it arrives, its zero byte included
        std::vector<AnsiString> regels;
    };
    const Geval Gevallen[] = {
        {"CR LF, CR and LF", std::string("a\r\nb\rc\nd\0", 9), {"a", "b", "c", "d"}},
        {"a last line break adds no line", std::string("a\r\n\0", 4), {"a"}},
        {"an empty line in between stays", std::string("a\r\n\r\nb\0", 7), {"a", "", "b"}},
        {"a zero byte ends the text", std::string("a\r\nb\0c\r\nd\0", 10), {"a", "b"}},
        {"no text", std::string("\0", 1), {}},
    };
    for (const Geval& G : Gevallen) {
        TOpnemer C(nullptr);
        // The size passed leaves out the closing zero: 9 bytes of data give 8. In the case with a
        // zero in the middle the size is 9, yet the lines stop after b, so the zero byte decides
        // and not the size.
        rt::msg::CopyDataStruct Cds{1020, static_cast<std::uint32_t>(G.data.size() - 1), G.data.data()};
        vq::Message M = KopieBericht(Cds);
        C.WMCopyData(M);
        EXPECT_EQ(M.result, 77) << G.naam;
        EXPECT_EQ(C.Modus, 1020) << G.naam;
        EXPECT_EQ(C.Regels, G.regels) << G.naam;
    }
}

TEST_F(MigrationSlave, ANegativeModeIsARangeErrorAndTheResultStaysMinusOne) {
    TOpnemer C(nullptr);
    const std::string Data("x\0", 2);
    rt::msg::CopyDataStruct Cds{-1, 1, Data.data()};
    vq::Message M = KopieBericht(Cds);
    EXPECT_THROW(C.WMCopyData(M), rt::ERangeError);
    // The result is already -1 when the exception leaves the method, so a sender that reads it
    // sees a failure.
    EXPECT_EQ(M.result, -1);
    EXPECT_EQ(C.Modus, -99);  // never reached
    // The base answers -1 to every mode.
    TMigrationComm Basis(nullptr);
    Cds.dwData = 1010;
    // Building the message anew drops the -1 left by the first call; otherwise the last check
    // could pass without the base having answered.
    M = KopieBericht(Cds);
    Basis.WMCopyData(M);
    EXPECT_EQ(M.result, -1);
}

// ---- the commands

struct Commando : MigrationSlave {
    QWidget Venster;
    int Runs = 0;
    AnsiString ZipGegeven, LijstGegeven;
    bool Antwoord = true;
    // Called from inside the run, so a test can act on the slave while a run is in progress.
    std::function<void(TMigrationSlave&)> TijdensRun;
    std::unique_ptr<TMigrationSlave> S;

    void SetUp() override {
        MigrationSlave::SetUp();
        // The callback reads S through this, which works because it is called only after
        // make_unique has returned and S has been assigned. Called during construction it would
        // find S still null.
        S = std::make_unique<TMigrationSlave>(
            &Venster, Sig + ";002;/data/m.zip;a;b;",
            [this](const AnsiString& Zip, const AnsiString& Lijst, AnsiString& Resultaat, std::uint16_t& Voortgang,
                   std::uint8_t&) {
                ++Runs;
                ZipGegeven = Zip;
                LijstGegeven = Lijst;
                // Voortgang refers to the slave's own counter: after a run the tests read this 3
                // back from Progress.
                Voortgang = 3;
                if (TijdensRun) TijdensRun(*S);
                if (!Antwoord) Resultaat = "X Geen migratiebestanden aangemaakt\r\n";
                return Antwoord;
            });
        ASSERT_TRUE(S->Active);
    }
    void TearDown() override {
        // The slave holds a pointer to the window and listens on a socket, so it goes first, while
        // the window and the environment still exist.
        S.reset();
        MigrationSlave::TearDown();
    }
    // Hands the command straight to Received, without a message or a socket in between, so
    // exceptions reach the test as they were thrown.
    rt::Int32 Opdracht(rt::Int32 Modus, const std::vector<AnsiString>& Regels = {}) {
        rt::StringList L;
        for (const AnsiString& R : Regels) L.add(R);
        return S->Received(Modus, L);
    }
};

TEST_F(Commando, ReadinessProgressAndCancel) {
    EXPECT_EQ(Opdracht(1010), -1);
    S->Ready = true;
    EXPECT_EQ(Opdracht(1010), 1);
    // The highest value of 16 bits. Read as signed it would become -1, which is also the answer
    // for not ready or failed.
    S->Progress = 65535;
    EXPECT_EQ(Opdracht(1030), 65535);  // unsigned 16-bit
    EXPECT_EQ(Opdracht(1040), 1);
    EXPECT_EQ(S->Cancel, 1);
    // Never reset: a later run still sees it.
    EXPECT_EQ(Opdracht(1020, {"/d/a.A21a"}), 1);
    EXPECT_EQ(S->Cancel, 1);
}

TEST_F(Commando, TheRunGetsTheZipFileAndTheLinesJoinedAndItsOutcomeIsTheAnswer) {
    EXPECT_EQ(Opdracht(1020, {"/d/a.A21a", "", "/d/b.A21a"}), 1);
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(ZipGegeven, "/data/m.zip");
    // Every line gets its own CR LF, the last one and the empty one included, so three lines give
    // three line ends.
    EXPECT_EQ(LijstGegeven, "/d/a.A21a\r\n\r\n/d/b.A21a\r\n");
    EXPECT_EQ(S->Progress, 3);
    EXPECT_TRUE(getoond.empty());
    // A failed run: -1, the window restored, the error text shown and logged.
    Venster.setWindowState(Qt::WindowMinimized);
    Antwoord = false;
    EXPECT_EQ(Opdracht(1020, {"/d/a.A21a"}), -1);
    EXPECT_FALSE(Venster.isMinimized());
    ASSERT_EQ(getoond.size(), 1u);
    // The message shown is a fixed heading followed by the error text; ErrorText itself keeps only
    // the part that came from the run.
    EXPECT_EQ(getoond[0], "Fout bij aanmaken migratiebestand: \r\nX Geen migratiebestanden aangemaakt\r\n");
    EXPECT_EQ(S->ErrorText, "X Geen migratiebestanden aangemaakt\r\n");
}

TEST_F(Commando, AListLongerThanTheProgressCanCountIsRefusedBeforeTheRun) {
    // 65,535 lines number 0 .. 65,534 in 16 bits; one more would wrap.
    std::vector<AnsiString> Regels(65535, "/d/a.A21a");
    EXPECT_EQ(Opdracht(1020, Regels), 1);
    EXPECT_EQ(Runs, 1);
    Regels.push_back("/d/b.A21a");
    EXPECT_EQ(Opdracht(1020, Regels), -1);
    // Still 1 from the accepted list, so the refusal came before the callback was called.
    EXPECT_EQ(Runs, 1);
    EXPECT_EQ(S->ErrorText, "De lijst bevat 65536 regels; er kunnen er hoogstens 65535 worden gemigreerd.");
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "Fout bij aanmaken migratiebestand: \r\n" + S->ErrorText);
}

TEST_F(Commando, ASecondRunWhileOneIsInProgressIsRefusedAndLeavesItAlone) {
    rt::Int32 Binnen = 0;
    // The inner command arrives while the outer one is still inside its callback. ErrorText is
    // filled first to show that the refusal neither clears nor replaces it, and the empty getoond
    // shows that it displays nothing either.
    TijdensRun = [&](TMigrationSlave& Slave) {
        Slave.ErrorText = "van de run";
        rt::StringList L;
        L.add("/d/ander.A21a");
        Binnen = Slave.Received(1020, L);
    };
    EXPECT_EQ(Opdracht(1020, {"/d/a.A21a"}), 1);
    EXPECT_EQ(Binnen, -1);
    EXPECT_EQ(Runs, 1);
    // Still the list of the outer run; the one with ander never reached the callback.
    EXPECT_EQ(LijstGegeven, "/d/a.A21a\r\n");
    EXPECT_EQ(S->ErrorText, "van de run");
    EXPECT_TRUE(getoond.empty());
    // After the run a new one may start.
    TijdensRun = nullptr;
    EXPECT_EQ(Opdracht(1020, {"/d/b.A21a"}), 1);
    EXPECT_EQ(Runs, 2);
}

TEST_F(Commando, HideWaitsForReadinessAtMost21TimesAndHidesOnlyWhenReady) {
    std::vector<rt::Int32> Wachten;
    // The replacement only records the time asked for and returns at once, so the 21 waits of 300
    // ms, 6.3 seconds in all, cost the test nothing.
    ZetWachtFunctie([&](rt::Int32 Ms) { Wachten.push_back(Ms); });
    Venster.show();
    // The answer is 1 even though the window stays visible, so a sender cannot tell from it
    // whether the window was hidden.
    EXPECT_EQ(Opdracht(1050), 1);
    EXPECT_EQ(Wachten, std::vector<rt::Int32>(21, 300));
    EXPECT_TRUE(Venster.isVisible());
    // Becoming ready during the waits ends them and hides the window.
    Wachten.clear();
    ZetWachtFunctie([&](rt::Int32 Ms) {
        Wachten.push_back(Ms);
        // Readiness is looked at again after each wait: set during the second one, it prevents a
        // third.
        if (Wachten.size() == 2) S->Ready = true;
    });
    EXPECT_EQ(Opdracht(1050), 1);
    EXPECT_EQ(Wachten.size(), 2u);
    EXPECT_FALSE(Venster.isVisible());
}

TEST_F(Commando, EndAndUnknownModes) {
    EXPECT_FALSE(vq::isTerminated());
    EXPECT_EQ(Opdracht(1100), 1);
    EXPECT_TRUE(vq::isTerminated());
    // Cleared here so that the unknown modes below run without the flag that 1100 left behind.
    vq::resetTerminated();
    // Values next to and between the known modes, plus the largest 32-bit one: modes are matched
    // exactly and not by range.
    for (rt::Int32 Modus : {0, 1000, 1060, 1011, 2147483647}) {
        try {
            Opdracht(Modus);
            ADD_FAILURE() << Modus;
        } catch (const rt::Exception& E) {
            EXPECT_EQ(E.message(), "TMigrationSlave.Received: Onbekend mode.") << Modus;
        }
    }
}

// ---- the files of a run

TEST_F(MigrationSlave, PadNaarBestandsnaamMakesOneFlatNamePart) {
    const std::pair<AnsiString, AnsiString> Gevallen[] = {
        {"D:\\Aangiften\\IB2020\\Jansen", "D#~Aangiften~IB2020~Jansen"},
        {"/home/kantoor/aangiften 2020/Jansen", "~home~kantoor~aangiften 2020~Jansen"},
        {" a:b/c\\d ", " a#b~c~d "},  // the caller trims
        {"", ""},
    };
    for (const auto& [Pad, Naam] : Gevallen) EXPECT_EQ(PadNaarBestandsnaam(Pad), Naam) << Pad;
}

TEST_F(MigrationSlave, TheRunLogIsTheZipFileWithTheExtensionLog) {
    // Only the last extension of the file name is replaced, and a name without one gets .log
    // added.
    const std::pair<AnsiString, AnsiString> Gevallen[] = {
        {"/data/m.zip", "/data/m.log"},
        {"/data.v2/m", "/data.v2/m.log"},  // a point in the folder is no extension
        {"/data/m.tar.zip", "/data/m.tar.log"},
    };
    for (const auto& [Zip, Log] : Gevallen) {
        TZipInfo Info;
        Info.ZipNaam = Zip;
        EXPECT_EQ(MigratieLogBestandsnaam(Info), Log) << Zip;
    }
}

TEST_F(MigrationSlave, TheMetaFileHasItsSevenLines) {
    const AnsiString Bestand = pad(root / "meta.txt");
    AnsiString Fout;
    ASSERT_TRUE(MaakMetaBestand(Bestand, MigratieSoortZel, "Korvalin ZelWin 2021 Classic", Fout, "21.1.0")) << Fout;
    EXPECT_TRUE(Fout.empty());
    const auto Inhoud = rt::files::readFile(Bestand);
    ASSERT_TRUE(Inhoud);
    // The creation time differs per run, so only its shape is checked: day-month-year and then the
    // time, with a year in 20xx. The match covers the whole content, so an extra line or a missing
    // CR LF at the end fails.
    const std::regex Vorm(
        "<\\?xml version=\"1.0\" encoding=\"ISO-8859-1\"\\?>\r\n"
        "<metabestand>\r\n"
        "<programma>Korvalin ZelWin 2021 Classic</programma>\r\n"
        "<versienummer>21.1.0</versienummer>\r\n"
        "<migrationtype>zel</migrationtype>\r\n"
        "<aanmaakdatum>[0-3][0-9]-[01][0-9]-20[0-9][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]</aanmaakdatum>\r\n"
        "</metabestand>\r\n");
    EXPECT_TRUE(std::regex_match(*Inhoud, Vorm)) << *Inhoud;
    // A folder that is not there: the error names the file.
    const AnsiString Weg = pad(root / "weg" / "meta.txt");
    EXPECT_FALSE(MaakMetaBestand(Weg, MigratieSoortZel, "P", Fout, "1"));
    // Only the start of the text is compared; what follows the colon is the reason for the failure
    // and is left open.
    EXPECT_EQ(Fout.rfind("Fout bij aanmaken " + Weg + ": ", 0), 0u) << Fout;
}

TEST_F(MigrationSlave, ThePasswordIsTheFixed97Characters) {
    const std::string W = MigratieWachtwoord;
    EXPECT_EQ(W.size(), 97u);
    // Accepts codes 33 to 126 only, so a blank, a control character or anything outside ASCII
    // fails.
    for (char C : W) EXPECT_TRUE(C > ' ' && C < 127) << C;
}

}  // namespace
