// The help-desk mail handed to a captured desktop opener, and the error log as a list.
#include <filesystem>

#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "framework/tests/AchtergrondHulp.h"

// Runs the main form against files written under a temporary root and reads back what it produced:
// the error log as a list, and the help-desk mail as the link handed to a captured opener. Each
// test starts its own form, prepares the log, settings or answers first, and then calls the form.
// The mail tests depend on shared state such as the storage area, the queued answers and the
// captured link, so these are set or cleared before the call that reads them.
TEST_F(Achtergrond, TheErrorLogIsListedNewestEntryFirst) {
    TTestHoofdForm& H = StartAchtergrond();
    const std::filesystem::path Log = LogBestandsNaam();
    schrijf(Log, "01-01-2026 10:00:00 zelwin 21.1.0\r\nA regel\r\n\r\n02-01-2026 11:00:00 zelwin 21.1.0\r\nB een\r\n"
                 "  B twee\r\n\r\n");
    rt::StringList Lijst;
    H.VerzamelFoutmeldingen(Lijst);
    std::vector<AnsiString> Regels;
    for (Int32 I = 0; I < Lijst.count(); ++I) Regels.push_back(Lijst[I]);
    // Entries change places but the lines inside one keep their order, and each entry keeps its
    // closing blank line. With the heading that makes 1 + 4 + 3 = 8 lines, the size expected of
    // the shown result below.
    EXPECT_EQ(Regels, (std::vector<AnsiString>{"FOUTMELDINGEN", "02-01-2026 11:00:00 zelwin 21.1.0", "B een", "  B twee",
                                               "", "01-01-2026 10:00:00 zelwin 21.1.0", "A regel", ""}));
    H.ToonFoutmeldingen();
    ASSERT_FALSE(Resultaten.empty());
    EXPECT_EQ(Resultaten.back().first, "zelwin.log");
    EXPECT_EQ(Resultaten.back().second.size(), 8u);
    std::filesystem::remove(Log);
    // With the log gone even the heading must be absent, so an empty list means there is nothing
    // to report.
    Lijst.clear();
    H.VerzamelFoutmeldingen(Lijst);
    EXPECT_EQ(Lijst.count(), 0);
}

TEST_F(Achtergrond, TheMailCarriesTheSendingProgramsFacts) {
    TTestHoofdForm& H = StartAchtergrond();
    const std::filesystem::path Qtr = root / "qtr";
    std::filesystem::create_directories(Qtr);
    H.Inibestand().writeString("Bapi", "Bapi_DIR_PROG", pad(Qtr));
    // Read back through the form, so the expected texts hold the folder exactly as the form spells
    // it; the last case appends a file name directly, which needs the closing separator.
    const AnsiString Map = H.LeesDirectory("Bapi", "Bapi_DIR_PROG", "");
    ASSERT_FALSE(Map.empty());
    struct Geval {
        const char* Ini;  // nullptr: no QTR.INI
        bool Programma;
        // The expected line before URL encoding.
        AnsiString Regel;
    };
    // One case per outcome: no settings file, no mode, a mode without its program, and both
    // present. With mode 2, version 94.1 is reported as 4.1; a missing version becomes 0.0.
    const std::vector<Geval> Gevallen{
        {nullptr, false, "QTR.INI niet gevonden in " + Map},
        {"[QTR]\r\nVersie=9.4.1\r\n", false, "QTR (9.4.1) - QTRmodus niet in QTR.INI"},
        {"[QTR]\r\nQtrMode=2\r\nVersie=94.1\r\n", false, "QTR 2 (4.1) - programmabestand niet gevonden"},
        {"[QTR]\r\nQtrMode=2\r\n", true, "QTR 2 (0.0): " + Map + "QTR2.exe"},
    };
    ASSERT_EQ(H.NetwerkIni(), nullptr);
    Opslaggebied.clear();
    for (const Geval& G : Gevallen) {
        // Both files go first, so that only the current case decides what exists.
        std::filesystem::remove(Qtr / "QTR.INI");
        std::filesystem::remove(Qtr / "QTR2.exe");
        if (G.Ini) schrijf(Qtr / "QTR.INI", G.Ini);
        if (G.Programma) schrijf(Qtr / "QTR2.exe", "");
        // Without this, a call that opened nothing could pass on the link of the previous round.
        std::filesystem::remove(root / "geopend");
        EXPECT_TRUE(H.MailHelpDesk());
        const std::string Link = Geopend();
        // A search from position 0 can only match at the start, so this tests a prefix.
        EXPECT_EQ(Link.rfind("mailto:" + HelpDeskAdres + "?Subject=ZelWin2021Classic 21.1.0&Body=%0D%0A%0D%0A%0D%0A%0D%0A", 0), 0u)
            << Link;
        // The encoded line breaks on both sides prove that the text is a whole line, not part of a
        // longer one.
        EXPECT_NE(Link.find("%0D%0A" + UrlCodeer(G.Regel) + "%0D%0A"), std::string::npos) << G.Regel << "\n" << Link;
        // Without a network settings file or a storage area their lines are absent.
        EXPECT_EQ(Link.find(UrlCodeer("Netwerkinstellingen: ")), std::string::npos);
        EXPECT_EQ(Link.find(UrlCodeer("Opslaggebied: ")), std::string::npos);
        EXPECT_NE(Link.find(UrlCodeer("Lokale instellingen: " + GetLokaalIniNaam())), std::string::npos);
    }
    Opslaggebied = pad(root / "data") + "/";
    EXPECT_TRUE(H.MailHelpDesk());
    EXPECT_NE(Geopend().find("%0D%0A" + UrlCodeer("Opslaggebied: " + Opslaggebied) + "%0D%0A"), std::string::npos);
}

TEST_F(Achtergrond, LogBytesAbove127AreEncodedAndTheLinkIsCutAtALineBreak) {
    TTestHoofdForm& H = StartAchtergrond();
    // The single byte E9 must arrive as the two UTF-8 bytes C3 A9.
    schrijf(std::filesystem::path(LogBestandsNaam()), "01-01-2026 10:00:00 zelwin\r\nFout bij caf\xE9\r\n\r\n");
    EXPECT_TRUE(H.MailHelpDesk());
    EXPECT_NE(Geopend().find("%0D%0AFout%20bij%20caf%C3%A9%0D%0A"), std::string::npos) << Geopend();
    // 300 lines "regel 001" .. "regel 300", each "regel%20NNN%0D%0A" of 17 characters.
    rt::StringList Extra;
    // Zero padding keeps every line equally long, which the bounds below rely on; together the
    // lines take 5100 characters, far over the limit.
    for (int I = 1; I <= 300; ++I) Extra.add("regel " + std::string(I < 10 ? "00" : I < 100 ? "0" : "") + std::to_string(I));
    EXPECT_TRUE(H.MailHelpDesk(&Extra));
    const std::string Link = Geopend();
    // Kept: the text before a line break that begins at or before position 2001; the next line would not
    // have fitted, and the last line kept is whole.
    // The link opened is one shorter than the link cut: "mailto:" in place of "Mailto: ".
    EXPECT_LE(Link.size() + 1, 2000u) << Link.size();
    // Together the two bounds allow a link of 1983 to 1999 characters.
    EXPECT_GT(Link.size() + 1 + 17, 2000u) << Link.size();
    const std::size_t Laatste = Link.rfind("regel%20");
    ASSERT_NE(Laatste, std::string::npos);
    // "regel%20" is 8 characters and the number 3, so the link ends right after a complete number,
    // without a trailing line break.
    EXPECT_EQ(Link.size(), Laatste + 11);
}

TEST_F(Achtergrond, NoToTheNewerVersionQuestionOpensNoMail) {
    TTestHoofdForm& H = StartAchtergrond();
    Nieuws.Nieuwste = false;
    // The first call takes the No; the Yes stays queued for the last call, because the presenter
    // installed in between answers by itself.
    Antwoorden = {mrNo, mrYes};
    EXPECT_FALSE(H.MailHelpDesk());
    EXPECT_FALSE(std::filesystem::exists(root / "geopend"));
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst,
              "Uw huidige versie (21.1.0) is NIET de nieuwste versie.\r\nMogelijk is uw probleem met de nieuwste "
              "versie verholpen.\r\nDownload en installeer daarom eerst de nieuwste versie !\r\n\r\nWilt u nu toch een "
              "e-mail aan onze Service Desk sturen?");
    EXPECT_EQ(Meldingen[0].Knoppen, mbYes | mbNo);
    // Asked in a box of its own caption, with No as the button Enter chooses.
    AnsiString Titel;
    Int32 Standaard = 0;
    ZetVraagPresenter([&](const AnsiString&, const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32 S) {
        Titel = T;
        Standaard = S;
        return mrNo;
    });
    EXPECT_FALSE(H.MailHelpDesk());
    // The presenter refers to local variables, so it must be removed before they go out of scope.
    ZetVraagPresenter(nullptr);
    EXPECT_EQ(Titel, "Helpdesk e-mailen");
    EXPECT_EQ(Standaard, mrNo);
    EXPECT_TRUE(H.MailHelpDesk());
    EXPECT_TRUE(std::filesystem::exists(root / "geopend"));
}
