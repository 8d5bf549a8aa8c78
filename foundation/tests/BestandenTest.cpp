/*
 * Tests the file helpers against real files in a temporary tree: copying, deleting, extensions,
 * waiting, searching and attributes. The fixture builds on Omgeving, whose root and pad name the
 * tree and whose getoond holds the messages shown to the user. Hooks that a test installs are
 * global, so each is reset before the locals it captures go out of scope.
 */
#include "foundation/Bestanden.h"
#include "foundation/VitUtils.h"

#include "Omgeving.h"
#include "platform/rt/Files.h"

namespace {

namespace fs = omgeving::fs;

struct Bestanden : omgeving::Omgeving {
    void SetUp() override {
        Omgeving::SetUp();
        // Replaces the poll wait by one that returns at once, so that retries cost no time;
        // TearDown takes it out again.
        rt::files::setPollWaitForTesting([](std::chrono::milliseconds) {});
    }
    void TearDown() override {
        rt::files::setPollWaitForTesting(nullptr);
        Omgeving::TearDown();
    }
};

TEST_F(Bestanden, CopyKeepsTheDate) {
    schrijf(root / "a.txt", "inhoud");
    rt::files::setFileAgeSeconds(pad("a.txt"), 1600000000);
    EXPECT_TRUE(KopieerBestand(pad("a.txt"), pad("b.txt")));
    EXPECT_EQ(lees(root / "b.txt"), "inhoud");
    EXPECT_EQ(*rt::files::fileAgeSeconds(pad("b.txt")), 1600000000);
    // A missing source fails without a message, whereas the missing target folder below does show
    // one.
    EXPECT_FALSE(KopieerBestand(pad("weg.txt"), pad("c.txt")));
    EXPECT_TRUE(getoond.empty());
    EXPECT_FALSE(KopieerBestand(pad("a.txt"), pad("geen/map/c.txt")));
    ASSERT_EQ(getoond.size(), 1u);
    // rfind with position 0 tests for a prefix only, as further text may follow the fixed part of
    // the message.
    EXPECT_EQ(getoond[0].rfind("Fout bij kopi\xEBren bestand:\r\n" + pad("a.txt") + "\r\n", 0), 0u);
}

TEST_F(Bestanden, CopyOnlyWhenNewer) {
    schrijf(root / "bron" / "help.chm", "nieuw");
    rt::files::setFileAgeSeconds(pad("bron/help.chm"), 1600000000);
    // The help folder by default, made when missing.
    EXPECT_EQ(KopieerNieuwerBestand(pad("bron/help.chm"), ""), GetHelpDir() + "help.chm");
    // GetHelpDir gives a Cp1252 string, while lees takes a file system path, hence the conversion.
    EXPECT_EQ(lees(rt::cp1252::toUtf8(GetHelpDir() + "help.chm")), "nieuw");
    schrijf(root / "doel" / "help.chm", "lokaal");
    // The target is now newer than the source (1700000000 against 1600000000), so its content
    // stays, yet its path is still returned.
    rt::files::setFileAgeSeconds(pad("doel/help.chm"), 1700000000);
    EXPECT_EQ(KopieerNieuwerBestand(pad("bron/help.chm"), pad("doel")), pad("doel") + "/help.chm");
    EXPECT_EQ(lees(root / "doel" / "help.chm"), "lokaal");
    // Now the target is older, and the same call does replace it.
    rt::files::setFileAgeSeconds(pad("doel/help.chm"), 1500000000);
    KopieerNieuwerBestand(pad("bron/help.chm"), pad("doel"));
    EXPECT_EQ(lees(root / "doel" / "help.chm"), "nieuw");
    EXPECT_EQ(KopieerNieuwerBestand(pad("bron/weg.chm"), pad("doel")), "");
}

TEST_F(Bestanden, Deleting) {
    schrijf(root / "ro.txt", "x");
    rt::files::setReadOnly(pad("ro.txt"), true);
    // Starts non-empty to show that a successful delete clears it.
    AnsiString melding = "x";
    EXPECT_TRUE(VerwijderBestandMetMelding(pad("ro.txt"), melding));
    EXPECT_EQ(melding, "");
    EXPECT_FALSE(fs::exists(root / "ro.txt"));
    // A file that is already gone counts as deleted; a missing tree, at the end of this test, does
    // not.
    EXPECT_TRUE(VerwijderBestand(pad("weg.txt")));

    schrijf(root / "boom" / "a.txt", "a");
    schrijf(root / "boom" / "sub" / "b.txt", "b");
    // A read-only file deep in the tree must not stop the removal.
    rt::files::setReadOnly(pad("boom/sub/b.txt"), true);
    schrijf(root / "buiten" / "blijft.txt", "c");
    fs::create_directory_symlink(root / "buiten", root / "boom" / "link");
    EXPECT_TRUE(VerwijderMapBoom(pad("boom"), melding));
    EXPECT_FALSE(fs::exists(root / "boom"));
    EXPECT_TRUE(fs::exists(root / "buiten" / "blijft.txt"));  // a link is removed, not followed
    EXPECT_FALSE(VerwijderMapBoom(pad("weg")));
}

TEST_F(Bestanden, ForceerExtensie) {
    // An extension that differs only in case is kept as written, one that merely starts with the
    // wanted text ("rtfx") is kept too, an empty one changes nothing, and the dot in the folder
    // "m.d" is not taken for an extension.
    struct Case {
        const char* naam;
        const char* ext;
        const char* uit;
    } cases[] = {
        {"a.txt", "rtf", "a.rtf"}, {"a.TXT", ".txt", "a.TXT"}, {"a", "rtf", "a.rtf"},
        {"a.rtfx", "rtf", "a.rtfx"}, {"a.b", "", "a.b"}, {"/m.d/a", ".x", "/m.d/a.x"},
    };
    for (const auto& c : cases) EXPECT_EQ(ForceerExtensie(c.naam, c.ext), c.uit) << c.naam;
}

TEST_F(Bestanden, WaitForFile) {
    AnsiString melding;
    EXPECT_FALSE(WaitForFile(pad("komt.niet"), melding, 2));
    EXPECT_EQ(melding, "Bestand niet gevonden: \r\n" + pad("komt.niet"));
    // A file that exists but is empty also fails, with a message of its own.
    schrijf(root / "leeg", "");
    EXPECT_FALSE(WaitForFile(pad("leeg"), melding, 1));
    EXPECT_EQ(melding, "Bestand bevat geen gegevens: \r\n" + pad("leeg"));
    schrijf(root / "vol", "gegevens");
    EXPECT_TRUE(WaitForFile(pad("vol"), melding, 1));
    EXPECT_TRUE(BestandHeeftGegevens(pad("vol"), melding));
    EXPECT_FALSE(BestandHeeftGegevens(pad("weg"), melding));
    EXPECT_FALSE(melding.empty());
}

TEST_F(Bestanden, WaitForFileWaitsInStepsOf300MsThroughTheReplaceableWait) {
    std::vector<Int32> wachten;
    ZetWachtFunctie([&](Int32 ms) { wachten.push_back(ms); });
    AnsiString melding;
    // Ten tries: the first look and nine waits between the looks.
    EXPECT_FALSE(WaitForFile(pad("komt.niet"), melding, 10));
    EXPECT_EQ(wachten, std::vector<Int32>(9, 300));
    // A file that appears during the wait is found at the next look.
    wachten.clear();
    ZetWachtFunctie([&](Int32 ms) {
        wachten.push_back(ms);
        // Written during the third wait, so the fourth look finds it and no further wait follows.
        if (wachten.size() == 3) schrijf(root / "later", "gegevens");
    });
    EXPECT_TRUE(WaitForFile(pad("later"), melding, 10)) << melding;
    EXPECT_EQ(wachten.size(), 3u);
    // The installed function refers to the local wachten and must not outlive it.
    ZetWachtFunctie(nullptr);
}

TEST_F(Bestanden, Searching) {
    // Four files and two folders in "z" plus one file in each folder make the eight entries
    // counted below. The mixed case of "x.A21V" tests that masks ignore case, and "x.a21v.bak"
    // that a mask must match the whole name.
    schrijf(root / "z" / "x.A21V", "1");
    schrijf(root / "z" / "x.a21v.bak", "1");
    schrijf(root / "z" / "ab.txt", "1");
    schrijf(root / "z" / "a.txt", "1");
    schrijf(root / "z" / "sub" / "y.a21v", "1");
    schrijf(root / "z" / "map.a21v" / "w.a21v", "1");

    rt::StringList lijst;
    lijst.add("al");
    int verwerkt = 0;  // pending window messages run before each of the eight entries
    ZetBerichtVerwerker([&] { ++verwerkt; });
    GetFileList(pad("z"), lijst, "*.a21v", true);
    ZetBerichtVerwerker(nullptr);
    EXPECT_EQ(verwerkt, 8);
    // The search adds to the list: "al" stays at index 0 and three finds follow. Here "sub" is
    // entered although it does not match the mask, and the folder "map.a21v" itself is not listed.
    ASSERT_EQ(lijst.count(), 4);
    EXPECT_EQ(lijst[1], pad("z") + "/map.a21v/w.a21v");
    EXPECT_EQ(lijst[2], pad("z") + "/sub/y.a21v");
    EXPECT_EQ(lijst[3], pad("z") + "/x.A21V");
    lijst.clear();
    // "?" stands for exactly one character, so "ab.txt" is left out.
    GetFileList(pad("z"), lijst, "?.txt", false);
    ASSERT_EQ(lijst.count(), 1);
    EXPECT_EQ(lijst[0], pad("z") + "/a.txt");

    // Folders are filtered by the mask too: "sub" is not entered, "map.a21v" is and is reported itself.
    std::vector<AnsiString> gevonden;
    const auto verzamel = [&](const AnsiString& naam, int, const AnsiString& start, void* gegevens) {
        EXPECT_EQ(start, "start");
        EXPECT_EQ(gegevens, &gevonden);
        gevonden.push_back(naam);
        return true;
    };
    // The result is 0 after a full search with finds, 2 when nothing matched and 1 when the
    // callback stopped it.
    EXPECT_EQ(ZoekBestanden(pad("z") + "/*.a21v", true, verzamel, &gevonden, "start"), 0);
    EXPECT_EQ(gevonden, (std::vector<AnsiString>{pad("z") + "/map.a21v", pad("z") + "/map.a21v/w.a21v", pad("z") + "/x.A21V"}));
    EXPECT_EQ(ZoekBestanden(pad("z") + "/*.xyz", true, verzamel, nullptr), 2);
    int n = 0;
    EXPECT_EQ(ZoekBestanden(pad("z") + "/*.a21v", true, [&](const AnsiString&, int, const AnsiString& start, void*) {
                  // Without a start argument the callback receives the search path itself.
                  EXPECT_EQ(start, pad("z") + "/*.a21v");
                  // True on the first find and false on the second, which ends the search with n
                  // at 2 although three entries match.
                  return ++n < 2;
              }, nullptr),
              1);
    EXPECT_EQ(n, 2);
}

TEST_F(Bestanden, Attributes) {
    schrijf(root / "k.txt", "x");
    EXPECT_TRUE(PlaatsBestandsKenmerken(pad("k.txt"), {rt::files::kAttrReadOnly}));
    EXPECT_TRUE(rt::files::isReadOnly(pad("k.txt")));
    // Taking away an attribute that was not set along with one that was is no failure.
    EXPECT_TRUE(VerwijderBestandsKenmerken(pad("k.txt"), {rt::files::kAttrReadOnly, rt::files::kAttrSystem}));
    EXPECT_FALSE(rt::files::isReadOnly(pad("k.txt")));
    // A missing file fails with exactly one message, which names the function and the path.
    EXPECT_FALSE(PlaatsBestandsKenmerken(pad("weg.txt"), {rt::files::kAttrReadOnly}));
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].rfind("PlaatsBestandsKenmerken(" + pad("weg.txt") + ")\r\nKon bestandseigenschappen niet plaatsen\r\n", 0), 0u);
}

}  // namespace
