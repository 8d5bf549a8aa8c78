#include "tools/qt/KwoRSSReader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QThread>
#include <filesystem>
#include <fstream>

#include "foundation/Meldingen.h"
#include "framework/VitForms.h"
#include "platform/rt/TestPaths.h"
#include "tools/tests/RSSProeffeed.h"

namespace {

namespace fs = std::filesystem;

// A program folder with a download program, the feed as a file and the feed address pointing at it.
class NieuwsLezer : public ::testing::Test {
protected:
    fs::path Map = fs::temp_directory_path() / ("kworss-" + std::to_string(::getpid()));
    AnsiString OudAdres = NieuwsFeedAdres;
    struct Melding {
        AnsiString Titel;
        int Modus;
        bool OpVensterThread;
    };
    std::vector<Melding> Meldingen;
    TRSSReader::StopVlag Stop = std::make_shared<std::atomic<bool>>(false);

    void SetUp() override {
        fs::remove_all(Map);
        fs::create_directories(Map / "prog");
        ::setenv("VIT_PROGRAM_PATH", (Map / "prog" / "ZelWin2021").c_str(), 1);
        std::ofstream(Map / "feed.xml", std::ios::binary) << ProefFeed();
        NieuwsFeedAdres = "file:" + (Map / "feed.xml").string();
        TKwoRSSReader::Tijdslimiet() = std::chrono::milliseconds(60000);
    }
    void TearDown() override {
        ::unsetenv("VIT_PROGRAM_PATH");
        NieuwsFeedAdres = OudAdres;
        TKwoRSSReader::Tijdslimiet() = std::chrono::milliseconds(60000);
        fs::remove_all(Map);
    }
    void Programma(const std::string& Script) {
        const fs::path P = Map / "prog" / "KwoRssReader.exe";
        std::ofstream(P, std::ios::binary) << Script;
        ::chmod(P.c_str(), 0755);
    }
    void GeleverdProgramma() {
        fs::copy_file(fs::path(rt::testpaths::SourceDir()) / "tools" / "KwoRssReader.sh",
                      Map / "prog" / "KwoRssReader.exe");
    }
    std::unique_ptr<TKwoRSSReader> Lezer() {
        return std::make_unique<TKwoRSSReader>(Stop, [this](const AnsiString& T, int M) {
            Meldingen.push_back({T, M, QThread::currentThread() == qApp->thread()});
        }, nullptr);
    }
    // Lets the window's thread take the reports until N have come (or a generous bound passed).
    void WachtOp(size_t N) {
        for (int I = 0; I < 3000 && Meldingen.size() < N; ++I) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
};

TEST_F(NieuwsLezer, ShippedProgramReadsAFileAddress) {
    GeleverdProgramma();
    auto L = Lezer();
    L->ZetAutomatisch(false);
    L->StartProduct("ZelWin2021 Classic ", "");
    WachtOp(1);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Modus, 2);
    EXPECT_EQ(Meldingen[0].Titel, "Nieuw in box 3");
    EXPECT_TRUE(Meldingen[0].OpVensterThread);
    ASSERT_EQ(L->Gegevens().size(), 4u);
    EXPECT_EQ(L->Gegevens()[1].DateText, "25 dec 2020");
    EXPECT_EQ(L->Items().size(), 4u);
    EXPECT_TRUE(L->IsNewestVersion("2021.4.0"));
    EXPECT_FALSE(L->IsNewestVersion("2021.3.9"));
}

TEST_F(NieuwsLezer, OutputIsTakenAsTheProgramWroteIt) {
    struct Geval {
        const char* Script;
        int Modus;
    };
    const Geval Gevallen[] = {
        {"#!/bin/sh\nprintf x; cat \"${1#file:}\"\n", 2},  // the first character that is not "<" goes
        // Asked for by the user, a fetch that brings no feed is reported as no connection.
        {"#!/bin/sh\necho 'geen xml'\n", RSSGeenVerbinding},
        {"#!/bin/sh\nexit 1\n", RSSGeenVerbinding},
        {"#!/bin/sh\necho '<rss><channel></channel></rss>'\n", 0},  // a whole feed without news
    };
    for (const Geval& G : Gevallen) {
        Programma(G.Script);
        Meldingen.clear();
        Stop = std::make_shared<std::atomic<bool>>(false);  // the last reader set the flag when it went
        auto L = Lezer();
        L->Start();
        WachtOp(1);
        ASSERT_EQ(Meldingen.size(), 1u) << G.Script;
        EXPECT_EQ(Meldingen[0].Modus, G.Modus) << G.Script;
    }
}

// The start-up fetch that fails stays silent; the same failure asked for by the user is reported, and the
// main window can name the feed's address.
TEST_F(NieuwsLezer, AFailedFetchIsReportedOnlyWhenTheUserAskedForIt) {
    Programma("#!/bin/sh\nexit 6\n");  // as the shipped program ends when the host is not found
    NieuwsServer.clear();
    for (const bool Automatisch : {true, false}) {
        Meldingen.clear();
        Stop = std::make_shared<std::atomic<bool>>(false);
        auto L = Lezer();
        L->ZetAutomatisch(Automatisch);
        L->Start();
        WachtOp(1);
        ASSERT_EQ(Meldingen.size(), 1u) << Automatisch;
        EXPECT_EQ(Meldingen[0].Modus, Automatisch ? 0 : RSSGeenVerbinding) << Automatisch;
    }
    EXPECT_EQ(NieuwsServer, NieuwsFeedAdres);
    NieuwsServer.clear();
}

// The shipped program's own errors (no such host, nobody at the address, no such file) stay out of the
// terminal the program was started from, which the program passes on to it: the fetch the user asked for is
// reported as no connection, and the main window says what it could not fetch.
TEST_F(NieuwsLezer, TheShippedProgramsErrorsStayOutOfTheTerminal) {
    GeleverdProgramma();
    const std::string Adressen[] = {"http://nieuws.invalid/feed.xml", "http://127.0.0.1:1/feed.xml",
                                    "file:" + (Map / "geen.xml").string()};
    for (const std::string& Adres : Adressen) {
        NieuwsFeedAdres = Adres;
        Meldingen.clear();
        Stop = std::make_shared<std::atomic<bool>>(false);
        ::testing::internal::CaptureStderr();  // this process's standard error, which the program inherits
        {
            auto L = Lezer();
            L->ZetAutomatisch(false);
            L->Start();
            WachtOp(1);
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << Adres;
        ASSERT_EQ(Meldingen.size(), 1u) << Adres;
        EXPECT_EQ(Meldingen[0].Modus, RSSGeenVerbinding) << Adres;
    }
}

TEST_F(NieuwsLezer, HungProgramIsKilledAtTheLimit) {
    Programma("#!/bin/sh\nsleep 60\n");
    TKwoRSSReader::Tijdslimiet() = std::chrono::milliseconds(1000);
    auto L = Lezer();
    L->Start();
    WachtOp(1);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Modus, RSSGeenVerbinding);  // asked for, and no feed came
    for (int I = 0; I < 1000 && RSSDownloadBezig(); ++I) QThread::msleep(5);
    EXPECT_FALSE(RSSDownloadBezig());
}

// A program that writes without end is killed at the limit; the user who asked is told, the start-up fetch
// stays silent.
TEST_F(NieuwsLezer, OutputBeyondTheLimitIsNotReadAndTheUserIsTold) {
    Programma("#!/bin/sh\nexec yes '<item><title>x</title></item>'\n");
    std::vector<AnsiString> Getoond;
    ZetMeldingPresenter([&Getoond](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) -> Int32 {
        Getoond.push_back(T);
        return mrOk;
    });
    for (const bool Automatisch : {true, false}) {
        Meldingen.clear();
        Getoond.clear();
        Stop = std::make_shared<std::atomic<bool>>(false);
        auto L = Lezer();
        L->ZetAutomatisch(Automatisch);
        L->Start();
        WachtOp(1);
        ASSERT_EQ(Meldingen.size(), 1u) << Automatisch;
        EXPECT_EQ(Meldingen[0].Modus, 0) << Automatisch;
        EXPECT_TRUE(L->Gegevens().empty());
        if (Automatisch) EXPECT_TRUE(Getoond.empty());
        else EXPECT_EQ(Getoond, std::vector<AnsiString>{"De nieuwsfeed van " + NieuwsFeedAdres + " is groter dan 8 MB en is niet gelezen."});
    }
    // The shipped program passes a 9 MB feed file on only as far as the limit and one byte beyond.
    fs::remove(Map / "prog" / "KwoRssReader.exe");
    GeleverdProgramma();
    std::ofstream(Map / "feed.xml", std::ios::binary | std::ios::trunc) << std::string(9 * 1024 * 1024, ' ');
    Meldingen.clear();
    Getoond.clear();
    Stop = std::make_shared<std::atomic<bool>>(false);
    auto L = Lezer();
    L->Start();
    WachtOp(1);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Getoond.size(), 1u);
    ZetMeldingPresenter(nullptr);
}

TEST_F(NieuwsLezer, StopFlagEndsAHungProgramAndNoReportFollows) {
    Programma("#!/bin/sh\nsleep 60\n");
    {
        auto L = Lezer();
        L->Start();
        for (int I = 0; I < 1000 && !RSSDownloadBezig(); ++I) QThread::msleep(5);
        Stop->store(true);
        // Destroying the reader waits for its worker, which the flag has ended.
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_FALSE(RSSDownloadBezig());
}

TEST_F(NieuwsLezer, RequestDuringAFetchRunsAfterIt) {
    // The program waits for a file the test writes, so the second request certainly comes during the first.
    Programma("#!/bin/sh\nwhile [ ! -e " + (Map / "ga").string() + " ]; do sleep 0.01; done\ncat \"${1#file:}\"\n");
    auto L = Lezer();
    L->ZetAutomatisch(true);
    L->ZetLaatsteTitel("Nieuw in box 3");
    L->Start();
    L->ZetAutomatisch(false);
    L->ZetLaatsteTitel("");
    L->Start();
    std::ofstream(Map / "ga") << "";
    WachtOp(2);
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Modus, 0);  // the start-up fetch: nothing new
    EXPECT_EQ(Meldingen[1].Modus, 2);  // the menu's request
}

// The program goes between a request and its run: the user is told, on the window's thread, and the
// report still comes, so that the reader is free for the next request.
TEST_F(NieuwsLezer, ProgramGoneBeforeAWaitingRequestRunsIsReported) {
    const fs::path Prog = Map / "prog" / "KwoRssReader.exe";
    Programma("#!/bin/sh\ntouch " + (Map / "loopt").string() + "\nwhile [ ! -e " + (Map / "ga").string() +
              " ]; do sleep 0.01; done\ncat \"${1#file:}\"\n");
    std::vector<std::pair<AnsiString, bool>> Getoond;
    ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType Soort, TMsgDlgButtons, Int32) {
        Getoond.emplace_back(T, Soort == mtInformation && QThread::currentThread() == qApp->thread());
        return mrOk;
    });
    auto L = Lezer();
    L->ZetAutomatisch(false);
    L->Start();
    L->Start();  // waits for the first
    for (int I = 0; I < 1000 && !fs::exists(Map / "loopt"); ++I) QThread::msleep(5);
    // The running script is already read by its shell: removing the file ends only the next run.
    fs::remove(Prog);
    std::ofstream(Map / "ga") << "";
    WachtOp(2);
    ZetMeldingPresenter(nullptr);
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[1].Modus, 0);
    ASSERT_EQ(Getoond.size(), 1u) << Getoond.back().first;
    EXPECT_EQ(Getoond[0].first, "DownloadRSS() \r\nKwoRssReader (" + (Map / "prog" / "KwoRssReader.exe").string() +
                                    ") niet gevonden \r\ntbv de RSS van " + NieuwsFeedAdres);
    EXPECT_TRUE(Getoond[0].second);
}

TEST_F(NieuwsLezer, MissingProgramStartsNothing) {
    auto L = Lezer();
    L->ZetAutomatisch(true);
    L->Start();
    QCoreApplication::processEvents();
    EXPECT_FALSE(L->WerkerLoopt());
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(NieuwsLezer, TenthReleaseIsNewerThanTheFourth) {
    Programma("#!/bin/sh\necho '<rss><channel><item><title>Update 2021.10.0 ZelWin2021 Classic</title>"
              "<link>l</link></item></channel></rss>'\n");
    auto L = Lezer();
    L->StartProduct("ZelWin2021 Classic", "");
    WachtOp(1);
    EXPECT_FALSE(L->IsNewestVersion("2021.4.0"));
    EXPECT_TRUE(L->IsNewestVersion("2021.10.0"));
}

}  // namespace
