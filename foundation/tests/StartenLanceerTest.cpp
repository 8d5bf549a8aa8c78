// Launching through the desktop's tools, with stand-in tools on PATH so nothing real is opened or printed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "foundation/VitUtils.h"

namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, so a test can name a file in a folder that does not exist yet.
// Binary mode keeps "\r\n" and other bytes as given. The stream is a temporary that closes at the
// end of its own statement, so a script is complete and closed before it gets its execute bits and
// is run.
void schrijfBestand(const fs::path& p, const std::string& inhoud, bool uitvoerbaar = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << inhoud;
    if (uitvoerbaar) ::chmod(p.c_str(), 0755);
}

std::string leesBestand(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Lancering : ::testing::Test {
    fs::path tmp;
    std::string oudPad;
    std::vector<AnsiString> getoond;

    void SetUp() override {
        // A random number in the name keeps runs that happen at the same time out of each other's
        // folder and log.
        tmp = fs::temp_directory_path() / ("starten-" + std::to_string(std::random_device{}()));
        const fs::path bin = tmp / "bin";
        const std::string log = (tmp / "log").string();
        // Each stand-in writes its name, its working folder and its arguments to the log.
        const std::string kop = "#!/bin/sh\necho \"$(basename \"$0\") [$(pwd)] $*\" >> '" + log + "'\n";
        // Fails with 2 when its argument is neither an existing path nor holds "://", which lets a
        // test see how a refusal by the opener is reported.
        schrijfBestand(bin / "xdg-open", kop + "[ -e \"$1\" ] || case \"$1\" in *://*) ;; *) exit 2;; esac\nexit 0\n", true);
        // The only place the name Kantoor comes from, so "-d Kantoor" in the log shows that the
        // system default was asked for and used.
        schrijfBestand(bin / "lpstat", kop + "echo 'system default destination: Kantoor'\n", true);
        // Succeeds unless LP_RC is set in the environment, so a test can make printing fail
        // without replacing the script.
        schrijfBestand(bin / "lp", kop + "exit ${LP_RC:-0}\n", true);
        // Knows one type with a program: a name ending in .pdf gives application/pdf, and that
        // gives lezer.desktop. Any other name gets a type for which the default query prints
        // nothing, which is how brief.rtf ends up without a program.
        schrijfBestand(bin / "xdg-mime", kop +
                                      "case \"$2\" in filetype) case \"$3\" in *.pdf) echo application/pdf;; "
                                      "*) echo application/x-onbekend;; esac;;\n"
                                      "default) [ \"$3\" = application/pdf ] && echo lezer.desktop;; esac\nexit 0\n",
                true);
        // Does not log and is not run by these tests. It has to be executable to count as a
        // program on PATH, since the desktop entry below names it without a folder.
        schrijfBestand(bin / "lezer", "#!/bin/sh\n", true);
        // Sits under share/applications because XDG_DATA_HOME is pointed at share below.
        // XDG_DATA_DIRS points at a folder that is not made, so entries of the machine itself
        // cannot get in the way.
        schrijfBestand(tmp / "share" / "applications" / "lezer.desktop",
                "[Desktop Entry]\nName=Lezer\nExec=lezer %f\nType=Application\n");
        schrijfBestand(tmp / "docs" / "brief.pdf", "%PDF-1.4\nrest");
        schrijfBestand(tmp / "docs" / "notitie.txt", "gewone tekst\r\n");
        schrijfBestand(tmp / "docs" / "brief.rtf", "{\\rtf1 hallo}");

        // Copied before PATH is changed, both to build the new value and to put it back later. An
        // unset PATH becomes "", as a std::string may not be built from a null pointer.
        oudPad = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (bin.string() + ":" + oudPad).c_str(), 1);
        ::setenv("XDG_DATA_HOME", (tmp / "share").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (tmp / "leeg").c_str(), 1);
        ::setenv("VIT_DIR_LOCAL_APPDATA", (tmp / "appdata").c_str(), 1);
        // The lambda holds a pointer to this fixture, so it must be taken out again before the
        // fixture is destroyed. Answering mrOk lets the calling code go on as if the user had
        // closed the box.
        ZetMeldingPresenter([this](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
            getoond.push_back(t);
            return mrOk;
        });
    }
    // Takes out every hook, including those only some tests set. Their lambdas refer to locals of
    // the test body, which are already gone here, so a hook left behind would touch dead variables
    // in the next test.
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        ZetSysteemMeldingPresenter(nullptr);
        ZetBerichtVerwerker(nullptr);
        ZetPrinterKeuze(nullptr);
        ZetBestandKiezer(nullptr);
        ::setenv("PATH", oudPad.c_str(), 1);
        // LP_RC is among them because the print test sets it; left in place it would make lp fail
        // in later tests.
        for (const char* v : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "VIT_DIR_LOCAL_APPDATA", "LP_RC"}) ::unsetenv(v);
        fs::remove_all(tmp);
    }
    // Reads the file anew at each call, so the result grows while a test runs. A check that a tool
    // was not called has to come before the step that does call it.
    std::string log() const { return leesBestand(tmp / "log"); }
    std::string doc(const char* naam) const { return (tmp / "docs" / naam).string(); }
};

}  // namespace

// The return value says whether the process could be started, not whether it succeeded: an exit
// code of 3 still gives true and no message. The quotes must keep "exit 3" together as one
// argument, or sh would not end with 3.
TEST_F(Lancering, StartEnWachtGivesTheExitCode) {
    Int32 code = -1;
    EXPECT_TRUE(StartEnWacht("sh -c \"exit 3\"", code));
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(getoond.empty());
    EXPECT_FALSE(StartEnWacht("/bestaat/niet/programma arg", code));
    ASSERT_EQ(getoond.size(), 1u);
    // The message repeats the whole command line, arguments included, not just the program.
    EXPECT_EQ(getoond[0], "Could not create process:\r\n/bestaat/niet/programma arg");
}

// The number is 0 after a start and 2 for a program that does not exist, the same 2 that
// ShellFoutTekst turns into "Bestand niet gevonden". The message itself does not carry that text,
// only the heading and the command line.
TEST_F(Lancering, StartProgrammaReportsTheSystemError) {
    Int32 fout = -1;
    EXPECT_TRUE(StartProgramma("true", fout));
    EXPECT_EQ(fout, 0);
    EXPECT_FALSE(StartProgramma("/bestaat/niet/programma", fout));
    EXPECT_EQ(fout, 2);
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "Kan het programma niet uitvoeren\r\n/bestaat/niet/programma");
}

// With a system presenter set, a failure goes there in two parts: what the other tests see before
// the line break becomes the caption, and the command line alone becomes the text. Without one,
// both parts arrive joined in getoond.
TEST_F(Lancering, LaunchFailuresShowTheCommandLineUnderTheSystemBoxsCaption) {
    struct Getoond {
        AnsiString tekst, titel;
        TMsgDlgType soort;
    };
    std::vector<Getoond> vensters;
    ZetSysteemMeldingPresenter([&](const AnsiString& t, const AnsiString& titel, TMsgDlgType s) {
        vensters.push_back({t, titel, s});
    });
    Int32 n = 0;
    EXPECT_FALSE(StartProgramma("/bestaat/niet/programma -x", n));
    EXPECT_FALSE(StartEnWacht("/bestaat/niet/ander", n));
    ASSERT_EQ(vensters.size(), 2u);
    EXPECT_EQ(vensters[0].tekst, "/bestaat/niet/programma -x");
    EXPECT_EQ(vensters[0].titel, "Kan het programma niet uitvoeren");
    EXPECT_EQ(vensters[0].soort, mtError);
    EXPECT_EQ(vensters[1].tekst, "/bestaat/niet/ander");
    EXPECT_EQ(vensters[1].titel, "Could not create process:");
    EXPECT_TRUE(getoond.empty());  // not the program's own message box
}

// Both hooks add to one list, so their order can be compared. The first start gives one
// "berichten"; the failing one gives "berichten" and then "melding", which shows that messages are
// handled before the attempt, whether or not it succeeds.
TEST_F(Lancering, StartProgrammaLetsPendingWindowMessagesRunFirst) {
    std::vector<std::string> volgorde;
    ZetBerichtVerwerker([&] { volgorde.push_back("berichten"); });
    ZetSysteemMeldingPresenter([&](const AnsiString&, const AnsiString&, TMsgDlgType) { volgorde.push_back("melding"); });
    Int32 fout = -1;
    EXPECT_TRUE(StartProgramma("true", fout));
    EXPECT_FALSE(StartProgramma("/bestaat/niet/programma", fout));
    EXPECT_EQ(volgorde, (std::vector<std::string>{"berichten", "berichten", "melding"}));
}

TEST_F(Lancering, PrintUsesThePrinterChosenInTheProgram) {
    AnsiString gekozen = "Werkplek";
    // Captured by reference, so clearing gekozen further on changes the answer for the second
    // print; the choice is asked for again at each print.
    ZetPrinterKeuze([&] { return gekozen; });
    EXPECT_TRUE(OpenOfDrukDocument(false, doc("brief.pdf")));
    // The search starts at "] " to leave the working folder out of it. The "--" ends the options
    // of lp, so a document whose name starts with a dash is still taken as a file.
    EXPECT_NE(log().find("] -d Werkplek -- " + doc("brief.pdf") + "\n"), std::string::npos) << log();
    EXPECT_EQ(log().find("lpstat"), std::string::npos) << "the system default is not asked for";
    gekozen.clear();  // nothing chosen: the system's default printer
    EXPECT_TRUE(OpenOfDrukDocument(false, doc("notitie.txt")));
    EXPECT_NE(log().find("] -d Kantoor -- " + doc("notitie.txt") + "\n"), std::string::npos) << log();
}

// An empty name is refused silently: no tool runs, and the single message at the end belongs to
// the missing file.
TEST_F(Lancering, OpenUsesTheDesktopOpenerInTheFilesFolder) {
    EXPECT_FALSE(OpenOfDrukDocument(true, ""));
    EXPECT_EQ(log(), "");
    EXPECT_TRUE(OpenOfDrukDocument(true, doc("brief.rtf")));
    // Compares the whole log, so it also proves that the opener ran once, with the folder of the
    // document as its working folder.
    EXPECT_EQ(log(), "xdg-open [" + (tmp / "docs").string() + "] " + doc("brief.rtf") + "\n");
    EXPECT_FALSE(OpenOfDrukDocument(true, doc("weg.pdf")));
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "Bestand niet gevonden");
}

TEST_F(Lancering, PrintSendsPdfAndTextToTheDefaultPrinter) {
    EXPECT_TRUE(OpenOfDrukDocument(false, doc("brief.pdf")));
    EXPECT_TRUE(OpenOfDrukDocument(false, doc("notitie.txt")));
    const std::string l = log();
    EXPECT_NE(l.find("lp [") , std::string::npos);
    EXPECT_NE(l.find("] -d Kantoor -- " + doc("brief.pdf") + "\n"), std::string::npos) << l;
    EXPECT_NE(l.find("] -d Kantoor -- " + doc("notitie.txt") + "\n"), std::string::npos) << l;
    EXPECT_TRUE(getoond.empty());

    // Neither lp nor xdg-mime may receive this file: both would have logged its name, and the last
    // check of this step finds none.
    EXPECT_FALSE(OpenOfDrukDocument(false, doc("brief.rtf")));
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "Er is geen programmma verbonden met bestand");
    EXPECT_EQ(log().find("brief.rtf"), std::string::npos);

    ::setenv("LP_RC", "1", 1);
    // Shows that the call waits for lp and looks at its exit code: with 1 the result is false and
    // the general failure text appears.
    EXPECT_FALSE(OpenOfDrukDocument(false, doc("brief.pdf")));
    ASSERT_EQ(getoond.size(), 2u);
    EXPECT_EQ(getoond[1], "Fout bij opstarten programma");
}

TEST_F(Lancering, AssociatedProgram) {
    AnsiString programma;
    EXPECT_TRUE(ZoekProgrammaVoorBestand(doc("brief.pdf"), programma));
    EXPECT_EQ(programma, (tmp / "bin" / "lezer").string());
    EXPECT_TRUE(getoond.empty());

    // A recognisable value, to prove that a failed search leaves the caller's variable as it was
    // instead of clearing it.
    programma = "ongewijzigd";
    EXPECT_FALSE(ZoekProgrammaVoorBestand(doc("brief.rtf"), programma));
    EXPECT_EQ(programma, "ongewijzigd");
    EXPECT_FALSE(ZoekProgrammaVoorBestand(doc("weg.pdf"), programma));
    ASSERT_EQ(getoond.size(), 2u);
    EXPECT_EQ(getoond[0], "Fout bij openen " + doc("brief.rtf") + ":  \r\nEr is geen programmma verbonden met bestand");
    EXPECT_EQ(getoond[1], "Fout bij openen " + doc("weg.pdf") + ":  \r\nBestand niet gevonden");
}

TEST_F(Lancering, LinksAndShellOpen) {
    // Text that is no link is refused before the opener runs, and without a message, as the empty
    // getoond below confirms.
    EXPECT_FALSE(OpenLink("abcd"));
    EXPECT_EQ(log(), "");
    EXPECT_TRUE(OpenLink("https://example.org/pagina"));
    EXPECT_NE(log().find("xdg-open ["), std::string::npos);
    EXPECT_NE(log().find("] https://example.org/pagina\n"), std::string::npos);
    EXPECT_TRUE(getoond.empty());
    // A link the opener cannot open says why, as the shell does: a missing file, no opener at all.
    EXPECT_FALSE(OpenLink(doc("weg.pdf")));
    EXPECT_EQ(getoond, (std::vector<AnsiString>{"Bestand niet gevonden"}));
    ::setenv("PATH", "/nergens", 1);
    // With PATH pointing nowhere there is no xdg-open to be found. PATH is put back right after,
    // because the OpenMetShell calls below need the opener again.
    EXPECT_FALSE(OpenLink("mailto:helpdesk@example.org"));
    ::setenv("PATH", ((tmp / "bin").string() + ":" + oudPad).c_str(), 1);
    EXPECT_EQ(getoond, (std::vector<AnsiString>{"Bestand niet gevonden", "Er is geen programmma verbonden met bestand"}));

    // Gives a number instead of showing a box: 0 for success, 2 for a missing file.
    EXPECT_EQ(OpenMetShell(doc("brief.pdf")), 0);
    EXPECT_EQ(OpenMetShell(doc("weg.pdf")), 2);
    EXPECT_EQ(OpenMetShell(AnsiString(256, 'x')), 123);  // longer than the shell's buffer: refused
}

// Whatever the variable held before, it ends as the accepted file or as "". The first call proves
// it with "oud", which is cleared even though no dialog could be shown.
TEST_F(Lancering, KiesBestand) {
    AnsiString bestand = "oud";
    KiesBestand("", "Tekstbestanden", ".txt", 0, "/tmp", bestand);
    EXPECT_EQ(bestand, "");  // no dialog registered

    TOpenDialoog gezien;
    AnsiString antwoord;
    bool bevestigd = true;
    // Keeps a copy of the dialog settings for the checks, fills in the prepared file and returns
    // whether the user confirmed.
    ZetBestandKiezer([&](const TOpenDialoog& d, AnsiString& g) {
        gezien = d;
        g = antwoord;
        return bevestigd;
    });
    antwoord = "/data/a.txt";
    KiesBestand("", "Tekstbestanden", ".txt", 0, "/data", bestand);
    // Without a fixed file name the filter is made from the extension. The ".txt" passed in gives
    // "*.txt" in the filter but "txt", without the point, as the default extension.
    EXPECT_EQ(gezien.Filter, "Tekstbestanden (*.txt) |*.txt");
    EXPECT_EQ(gezien.StandaardExtensie, "txt");
    EXPECT_EQ(gezien.StartMap, "/data");
    EXPECT_EQ(gezien.HelpContext, 0);
    EXPECT_EQ(bestand, "/data/a.txt");

    antwoord = "/data/ANDER.INI";
    KiesBestand("Korvalin.ini", "Instellingen", "ini", 12, "/data", bestand);
    // With a fixed file name the filter shows that name, yet the user can still type another. The
    // choice is therefore compared afterwards, and ANDER.INI is refused with a message.
    EXPECT_EQ(gezien.Filter, "Instellingen (Korvalin.ini) |Korvalin.ini");
    EXPECT_EQ(gezien.HelpContext, 12);
    EXPECT_EQ(bestand, "");
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "U kunt hier alleen het bestand Korvalin.ini selecteren.");

    antwoord = "/data/KORVALIN.INI";
    KiesBestand("Korvalin.ini", "Instellingen", "ini", 0, "/data", bestand);
    // The comparison ignores case, and the path keeps the spelling the user chose.
    EXPECT_EQ(bestand, "/data/KORVALIN.INI");

    // The prepared answer is still filled in here, so the empty result proves that a cancelled
    // dialog's file is ignored.
    bevestigd = false;
    KiesBestand("", "Tekstbestanden", "txt", 0, "/data", bestand);
    EXPECT_EQ(bestand, "");
}

namespace {
rt::MemoryStream streamVan(const std::string& s) {
    rt::MemoryStream m;
    m.write(s.data(), static_cast<std::int64_t>(s.size()));
    return m;
}
}  // namespace

TEST_F(Lancering, SaveDocumentUnderTheExtensionOfItsType) {
    const std::string map = (tmp / "opslag" / "nieuw").string();
    const rt::MemoryStream rtf = streamVan("{\\rtf1 brief}");
    // No stream and an empty stream are both turned down before anything is done: no folder is
    // made and no message shown.
    EXPECT_FALSE(SaveDocumentnaarBestand(nullptr, map, "a"));
    const rt::MemoryStream leeg;
    EXPECT_FALSE(SaveDocumentnaarBestand(&leeg, map, "a"));
    EXPECT_FALSE(fs::exists(map));
    EXPECT_TRUE(getoond.empty());

    EXPECT_FALSE(SaveDocumentnaarBestand(&rtf, map, ""));
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0], "SaveDocumentnaarBestand: documentnaam niet opgegeven");

    // The extension follows from the content, here rtf. It is left off when the name already ends
    // in it, whatever the case. Another extension is not replaced but added to, so "brief.doc"
    // becomes "brief.doc.rtf".
    struct Case { const char* naam; const char* bestand; } cases[] = {
        {"brief.RTF", "brief.RTF"}, {"brief", "brief.rtf"}, {"brief.doc", "brief.doc.rtf"}};
    for (const auto& c : cases) {
        // The first of these saves also has to create the folder, two levels deep.
        EXPECT_TRUE(SaveDocumentnaarBestand(&rtf, map, c.naam)) << c.naam;
        EXPECT_EQ(leesBestand(fs::path(map) / c.bestand), "{\\rtf1 brief}") << c.naam;
    }
    // The character \x07 makes the content an unknown type, as the DocumentTypes test shows, and
    // that type has no extension to add.
    const rt::MemoryStream vreemd = streamVan("bel\x07");
    EXPECT_TRUE(SaveDocumentnaarBestand(&vreemd, map, "onbekend"));
    EXPECT_TRUE(fs::exists(fs::path(map) / "onbekend"));  // a type without extension adds nothing

    rt::StringList lijst;
    lijst.add("regel 1");
    lijst.add("regel 2");
    EXPECT_TRUE(SaveLijstnaarBestand(lijst, map, "lijst"));
    // Each line ends in "\r\n", the last one too.
    EXPECT_EQ(leesBestand(fs::path(map) / "lijst.txt"), "regel 1\r\nregel 2\r\n");
    EXPECT_EQ(getoond.size(), 1u);
}

TEST_F(Lancering, SaveDocumentInAnUnusableFolderIsReported) {
    const fs::path bestand = tmp / "docs" / "notitie.txt";  // a file where a folder should be
    const rt::MemoryStream pdf = streamVan("%PDF-1.4");
    EXPECT_FALSE(SaveDocumentnaarBestand(&pdf, bestand.string(), "x"));
    ASSERT_EQ(getoond.size(), 1u);
    const std::string doel = bestand.string() + "/x.pdf";
    // Only the start and the end of the message are fixed; the text in between is left free, as it
    // may differ per system.
    EXPECT_EQ(getoond[0].rfind("Fout bij opslaan document:\r\n", 0), 0u) << getoond[0];
    // Takes the last doel.size() + 2 characters, the 2 being the line break in front of the path.
    // The ".pdf" in that path shows that the type was worked out before the write failed.
    EXPECT_EQ(getoond[0].substr(getoond[0].size() - doel.size() - 2), "\r\n" + doel) << getoond[0];
}
