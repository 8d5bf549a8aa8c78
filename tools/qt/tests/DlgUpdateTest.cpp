/*
 * Tests the update window, its e-mail alert page and the update notice without starting a real
 * browser. The fixture puts a small xdg-open script first in PATH that appends each address to a
 * file, which Geopend reads back. The show calls block until the window closes, so TerwijlModaal
 * must be called first to queue the work done inside it. The notice test instead checks what is
 * stored in the settings.
 */
#include "tools/qt/DlgUpdate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "foundation/KorvalinIni.h"
#include "foundation/tests/Omgeving.h"

namespace {

namespace fs = std::filesystem;

// Links "opened" by a stand-in xdg-open that writes them to a file.
class UpdateVensters : public omgeving::Omgeving {
protected:
    // Read when the fixture is constructed, so before SetUp changes PATH; an unset PATH becomes an
    // empty string, since a std::string cannot be built from null.
    std::string OudPad = ::getenv("PATH") ? ::getenv("PATH") : "";
    void SetUp() override {
        omgeving::Omgeving::SetUp();
        fs::create_directories(root / "xdg");
        // The script appends, so a file left from before would add its lines to this test's
        // result.
        fs::remove(root / "geopend");
        const fs::path P = root / "xdg" / "xdg-open";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before it is made executable. Its echo ends each address with a newline, which the
        // expected strings include.
        std::ofstream(P) << "#!/bin/sh\necho \"$1\" >> " + (root / "geopend").string() + "\n";
        ::chmod(P.c_str(), 0755);
        ::setenv("PATH", ((root / "xdg").string() + ":" + OudPad).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", OudPad.c_str(), 1);
        omgeving::Omgeving::TearDown();
    }
    std::string Geopend() {
        std::ifstream In(root / "geopend");
        // If no link was opened the file does not exist; the failed stream then yields an empty
        // string.
        return std::string(std::istreambuf_iterator<char>(In), {});
    }
    // Runs Doe on the modal window once it is up, then closes it with "Sluiten".
    template <class F>
    void TerwijlModaal(F Doe) {
        // The timer fires only once the window's own event loop runs, after this method has
        // returned. Doe is therefore captured by copy, and whatever it refers to must live until
        // the show call returns.
        QTimer::singleShot(0, [Doe] {
            auto* D = dynamic_cast<TDlgUpdate*>(QApplication::activeModalWidget());
            ASSERT_TRUE(D);
            Doe(*D);
            (D->Notebook1->currentIndex() == 0 ? D->sbTerug1 : D->sbTerug2)->click();
        });
    }
};

TEST_F(UpdateVensters, UpdateCheckShowsItsTextAndOpensTheAddress) {
    TDlgUpdate D(nullptr, {"https://www.maker.example", 0, "DI21", 1, "2021.3.0", "ZelWin2021 Classic"});
    // Declared outside the lambda because the window's contents are compared after it has closed.
    QString Titel, Tekst, Link;
    std::vector<std::pair<qreal, qreal>> Marges;
    TerwijlModaal([&](TDlgUpdate& V) {
        Titel = V.windowTitle();
        Tekst = V.REUpdate->toPlainText();
        Link = V.lHomepage2->text();
        // Empty blocks are skipped, so only the three paragraphs with text give a pair of margins.
        for (QTextBlock B = V.REUpdate->document()->begin(); B.isValid(); B = B.next())
            if (!B.text().isEmpty()) Marges.emplace_back(B.blockFormat().topMargin(), B.blockFormat().bottomMargin());
        EXPECT_EQ(V.Notebook1->currentIndex(), 1);
        EXPECT_TRUE(V.REUpdate->isReadOnly());
        V.sbCheckUpdate->click();
    });
    D.ToonUpdateCheck();
    EXPECT_EQ(Titel, "Online updatecheck");
    EXPECT_TRUE(Tekst.startsWith("Om snel te achterhalen of er een nieuwe update van dit programma beschikbaar is"));
    EXPECT_EQ(Tekst.count(QChar(0x2022)), 2);  // the two bullets
    EXPECT_TRUE(Link.contains("https://www.maker.example"));
    // 100 twips before and after each paragraph: 5 points.
    ASSERT_EQ(Marges.size(), 3u);
    for (const auto& [Voor, Na] : Marges) {
        EXPECT_DOUBLE_EQ(Voor, 5.0);
        EXPECT_DOUBLE_EQ(Na, 5.0);
    }
    // The product code, version and module number in the address are the values passed to the
    // constructor.
    EXPECT_EQ(Geopend(), "https://www.maker.example/Default.asp?pagetype=service&doc=/service/SoftwareUpdate.asp"
                         "&ProdID=DI21&Versie=2021.3.0&ModuleID=1\n");
}

TEST_F(UpdateVensters, EmailAlertNamesTheProductAndOpensItsAddress) {
    TDlgUpdate D(nullptr, {"https://www.maker.example", 0, "DI21", 1, "2021.3.0", "ZelWin2021 Classic"});
    QString Titel, Tekst;
    TerwijlModaal([&](TDlgUpdate& V) {
        Titel = V.windowTitle();
        Tekst = V.reEmailAlert->toPlainText();
        EXPECT_EQ(V.Notebook1->currentIndex(), 0);
        V.sbEmailAlert->click();
    });
    D.ToonEmailAlert();
    EXPECT_EQ(Titel, "E-mail alertservice");
    EXPECT_TRUE(Tekst.contains("nieuws over ZelWin2021 Classic?"));
    EXPECT_TRUE(Tekst.contains("eindigt in beginsel op 31-12-2021."));
    EXPECT_FALSE(Tekst.contains('~'));
    // This page sends the number 0 as ProdID, where the update check sends the code DI21.
    EXPECT_EQ(Geopend(),
              "https://www.maker.example/Default.asp?pagetype=service&doc=/service/EmailAlert.asp&ProdID=0\n");
}

TEST_F(UpdateVensters, WithoutAWebsiteTheButtonOpensNothing) {
    TDlgUpdate D(nullptr, {"", 0, "DI21", 1, "2021.3.0", ""});
    TerwijlModaal([](TDlgUpdate& V) { V.sbCheckUpdate->click(); });
    D.ToonUpdateCheck();
    EXPECT_EQ(Geopend(), "");
    EXPECT_FALSE(OpenPagina(""));
    EXPECT_FALSE(OpenPagina("http"));
}

TEST_F(UpdateVensters, NoticeTickedWritesZero) {
    EXPECT_EQ(LeesUpdateMelding("ZelWin2021"), -1);
    {
        TdlgUpdateMelding M(nullptr);
        EXPECT_EQ(M.windowTitle(), "Update informatie");
        M.show();
        // The block destroys this window before the second one is made, so the -1 read after it
        // reflects a complete open and close.
        M.btnAfsluiten->click();  // not ticked: nothing written
    }
    EXPECT_EQ(LeesUpdateMelding("ZelWin2021"), -1);
    TdlgUpdateMelding M(nullptr);
    M.show();
    // Clicks near the left edge at half height, on the box itself; a real click also proves the
    // box can be reached by mouse.
    QTest::mouseClick(M.cbxMeldingWeergeven, Qt::LeftButton, {}, QPoint(5, M.cbxMeldingWeergeven->height() / 2));
    EXPECT_TRUE(M.cbxMeldingWeergeven->isChecked());
    M.btnAfsluiten->click();
    // The default of 5 differs both from the expected 0 and from the -1 seen earlier, so a 0 can
    // only have been read from the settings.
    EXPECT_EQ(TKorvalinINI().readInteger("ZelWin2021", "UpdateMelding", 5), 0);
}

}  // namespace
