/*
 * Runs the copy, move, delete and rename of a return's files on real temporary folders and
 * compares the folder listings and the recorded messages afterwards. Each operation gets the
 * folder, the names to handle and the list of known returns, and works out from these which files
 * go along. The later fixtures first scan the folder into a list, select rows from it and hand the
 * selected names to the same operation, so that selection and file handling are tested as one
 * chain. Listings come back sorted by byte value, which puts blanks and capitals before small
 * letters in the expected lists.
 */
#include "returns/BestandsOperatie.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/Bestanden.h"
#include "platform/rt/Files.h"

#include "returns/Aangiftebeheer.h"
#include "returns/tests/BeheerTestHulp.h"

namespace {

namespace fs = std::filesystem;
using beheertest::BeheerMap;
using Namen = std::vector<std::string>;

struct BestandsOperatieTest : BeheerMap {
    // Jansen's return of four files beside the return "jansen.oud", whose files start with "jansen." too.
    void Jansen() {
        Aangifte("jansen.A21a", {"J. Jansen", "1", "", "0", "", ""});
        Bestand("jansen.A21v", "notities");
        Bestand("jansen.A21m", "middeling");
        Bestand("jansen.A21a.bak", "oud");
        Aangifte("jansen.oud.A21a", {"J. Jansen", "1", "", "0", "", ""});
        Bestand("jansen.oud.A21v", "notities oud");
    }
    // The returns known in the folder. A longer listed name takes its files away from a shorter
    // one: "jansen.oud.A21a" also begins with "jansen." but goes to "jansen.oud" because that name
    // is listed.
    const std::vector<AnsiString> Lijst{"jansen", "jansen.oud"};
    // The path of a name in the folder as the program's text. The name need not exist, which the
    // test of the missing target uses.
    AnsiString Sub(const char* Naam) const { return rt::cp1252::fromUtf8((Map / Naam).string()); }
};

TEST_F(BestandsOperatieTest, AReturnsFilesAreItsNameAndAPoint) {
    Jansen();
    // Three near misses: no point after the name, a capital in the name, and a folder instead of a
    // file.
    Bestand("jansenx.A21a");
    Bestand("Jansen.txt");
    fs::create_directories(Map / "jansen.map");
    const std::vector<AnsiString> B = BestandenVanAangifte(MapTekst(), "jansen", Lijst);
    // The files come in name order, four of the six; the second call finds all six, 4 + 2.
    EXPECT_EQ(B, (std::vector<AnsiString>{"jansen.A21a", "jansen.A21a.bak", "jansen.A21m", "jansen.A21v"}));
    // Without "jansen.oud" listed its files belong to "jansen".
    EXPECT_EQ(BestandenVanAangifte(MapTekst(), "jansen", {"jansen"}).size(), 6u);
}

TEST_F(BestandsOperatieTest, DeleteTakesTheWholeReturnToTheTrash) {
    Jansen();
    // The lock file goes along with a delete, so the trash receives 4 + 1 = 5 files. A copy leaves
    // it behind.
    Bestand("jansen.A21$");
    EXPECT_EQ(BestandsOperatie(OperatieVerwijderen, MapTekst(), {"jansen"}, "", Lijst), 0);
    EXPECT_EQ(Inhoud(), (Namen{"jansen.oud.A21a", "jansen.oud.A21v"}));
    // The fixture points XDG_DATA_HOME at this data folder, so the trash of the user running the
    // tests stays untouched.
    const fs::path Prullenbak = Omgeving->root / "data" / "Trash" / "files";
    EXPECT_EQ(Inhoud(Prullenbak).size(), 5u);
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(BestandsOperatieTest, CopyIntoItsOwnFolderRenamesTheWholeReturn) {
    Jansen();
    // With the source as its own target every name is taken. One new name is chosen for the whole
    // return and the number goes before the point, so "jansen.A21a.bak" becomes "jansen
    // (2).A21a.bak" and the copies still belong together.
    EXPECT_EQ(BestandsOperatie(OperatieKopieren, MapTekst(), {"jansen"}, MapTekst(), Lijst), 0);
    EXPECT_EQ(Inhoud(), (Namen{"jansen (2).A21a", "jansen (2).A21a.bak", "jansen (2).A21m", "jansen (2).A21v",
                               "jansen.A21a", "jansen.A21a.bak", "jansen.A21m", "jansen.A21v", "jansen.oud.A21a",
                               "jansen.oud.A21v"}));
    // A second copy takes the next free name.
    EXPECT_EQ(BestandsOperatie(OperatieKopieren, MapTekst(), {"jansen"}, MapTekst(), Lijst), 0);
    EXPECT_TRUE(Er("jansen (3).A21m"));
}

// A return a colleague has open is copied without the colleague's lock file: the copy is nobody's, and the
// overview would otherwise show it "In gebruik". The original keeps its lock.
TEST_F(BestandsOperatieTest, ACopyOfAReturnInUseLeavesTheLockBehind) {
    Jansen();
    Bestand("jansen.A21$", "Collega\r\n");
    const fs::path Doel = Omgeving->root / "elders";
    fs::create_directories(Doel);
    EXPECT_EQ(BestandsOperatie(OperatieKopieren, MapTekst(), {"jansen"}, rt::cp1252::fromUtf8(Doel.string()), Lijst), 0);
    EXPECT_EQ(Inhoud(Doel), (Namen{"jansen.A21a", "jansen.A21a.bak", "jansen.A21m", "jansen.A21v"}));
    EXPECT_TRUE(Er("jansen.A21$"));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(BestandsOperatieTest, ACollisionOfAnyCaseRenamesTheCopy) {
    Jansen();
    const fs::path Doel = Omgeving->root / "elders";
    // Only the notes collide, and only when letter case is ignored. Still all four files get the
    // new name; renaming just the notes would split the copy over two returns.
    Schrijf(Doel / "Jansen.A21v", "andere notities");
    const AnsiString DoelTekst = rt::cp1252::fromUtf8(Doel.string());
    EXPECT_EQ(BestandsOperatie(OperatieKopieren, MapTekst(), {"jansen"}, DoelTekst, Lijst), 0);
    EXPECT_EQ(Inhoud(Doel), (Namen{"Jansen.A21v", "jansen (2).A21a", "jansen (2).A21a.bak", "jansen (2).A21m",
                                   "jansen (2).A21v"}));
    // The new name is for the copy alone; the source folder keeps its six files.
    EXPECT_EQ(Inhoud().size(), 6u);
}

TEST_F(BestandsOperatieTest, MoveRemovesTheSourcesAfterTheCopies) {
    Jansen();
    const fs::path Doel = Omgeving->root / "elders";
    fs::create_directories(Doel);
    const AnsiString DoelTekst = rt::cp1252::fromUtf8(Doel.string());
    // Both names go in one call. As the list holds them both, each file is moved with its own
    // return and arrives under its old name.
    EXPECT_EQ(BestandsOperatie(OperatieVerplaatsen, MapTekst(), {"jansen", "jansen.oud"}, DoelTekst, Lijst), 0);
    EXPECT_EQ(Inhoud(), Namen{});
    EXPECT_EQ(Inhoud(Doel), (Namen{"jansen.A21a", "jansen.A21a.bak", "jansen.A21m", "jansen.A21v", "jansen.oud.A21a",
                                   "jansen.oud.A21v"}));
}

TEST_F(BestandsOperatieTest, AFailedCopyLeavesNoPartOfTheReturn) {
    Jansen();
    // The second file (in name order) cannot be read: a link to nothing.
    fs::create_symlink(Map / "nergens", Map / "jansen.A21b");
    const fs::path Doel = Omgeving->root / "elders";
    fs::create_directories(Doel);
    const AnsiString DoelTekst = rt::cp1252::fromUtf8(Doel.string());
    // "jansen.A21a" comes before the broken link in name order. The failure at "jansen.A21b" must
    // therefore also leave no copy of that first file, and a move may not remove a source before
    // the whole return is copied.
    EXPECT_EQ(BestandsOperatie(OperatieVerplaatsen, MapTekst(), {"jansen"}, DoelTekst, Lijst), -1);
    EXPECT_EQ(Inhoud(Doel), Namen{});
    EXPECT_TRUE(Er("jansen.A21a"));
    ASSERT_EQ(Meldingen.size(), 1u);
    // The one message names the file that stopped the operation.
    EXPECT_NE(Meldingen[0].find("jansen.A21b"), std::string::npos);
}

TEST_F(BestandsOperatieTest, ATargetFolderThatIsGoneFails) {
    Jansen();
    EXPECT_EQ(BestandsOperatie(OperatieKopieren, MapTekst(), {"jansen"}, Sub("weg"), Lijst), -1);
    // One message for the operation, not one for each of the four files.
    EXPECT_EQ(Meldingen.size(), 1u);
    // The missing target lies inside this folder, so a seventh entry here would mean that the
    // operation had created it.
    EXPECT_EQ(Inhoud().size(), 6u);
}

TEST_F(BestandsOperatieTest, FreeNameWithinTheLockPathLimit) {
    const AnsiString M = MapTekst();
    EXPECT_EQ(VrijeAangifteNaam(M, "jansen"), "jansen");
    // Name and extension both differ in case from "jansen.A21a", and the name still counts as
    // taken.
    Bestand("JANSEN.a21a");
    EXPECT_EQ(VrijeAangifteNaam(M, "jansen"), "jansen (2)");
    // M + "/" + name + ".A21$" may hold 260 characters.
    const std::size_t Ruimte = 260 - M.size() - 1 - 5;
    // Exactly at the limit: folder, separator, name and five characters of extension make 260. A
    // folder of 60 characters leaves 260 - 60 - 1 - 5 = 194 for the name.
    EXPECT_EQ(VrijeAangifteNaam(M, AnsiString(Ruimte, 'a')), AnsiString(Ruimte, 'a'));
    // One character more and the answer is an empty name, which a caller must take as a refusal.
    EXPECT_EQ(VrijeAangifteNaam(M, AnsiString(Ruimte + 1, 'a')), "");
    Bestand(std::string(Ruimte - 4, 'b') + ".A21a");
    // The suffix " (2)" takes four characters, so a taken name of Ruimte - 4 just fits with it:
    // Ruimte - 4 + 4 = Ruimte.
    EXPECT_EQ(VrijeAangifteNaam(M, AnsiString(Ruimte - 4, 'b')), AnsiString(Ruimte - 4, 'b') + " (2)");
    Bestand(std::string(Ruimte - 3, 'c') + ".A21a");
    // One character longer, the numbered name would need Ruimte + 1, so no free name is left
    // although the name itself would fit.
    EXPECT_EQ(VrijeAangifteNaam(M, AnsiString(Ruimte - 3, 'c')), "");
}

TEST_F(BestandsOperatieTest, RenameTakesEveryFile) {
    Jansen();
    EXPECT_TRUE(HernoemAangifte(MapTekst(), "jansen", "Klaassen", Lijst));
    EXPECT_EQ(Inhoud(), (Namen{"Klaassen.A21a", "Klaassen.A21a.bak", "Klaassen.A21m", "Klaassen.A21v",
                               "jansen.oud.A21a", "jansen.oud.A21v"}));
    // Only the letter case differs: nothing happens.
    EXPECT_TRUE(HernoemAangifte(MapTekst(), "Klaassen", "klaassen", {"Klaassen"}));
    // The call above reports success, yet the capital is still there: a change of case alone
    // leaves the files as they are.
    EXPECT_TRUE(Er("Klaassen.A21a"));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(BestandsOperatieTest, RefusedRenamesRenameNothing) {
    // Every case starts from "jansen.A21a" and "jansen.A21v"; Zet then adds its obstacle or takes
    // files away. In the third case "jansen.A21a" and "jansen.a21a" would end up as names that
    // differ in case only.
    struct Geval {
        const char* Naam;
        // The fixture is passed in, as the lambdas capture nothing.
        std::function<void(BestandsOperatieTest&)> Zet;
        const char* Nieuw;
    } Gevallen[] = {
        {"onto an existing return", [](BestandsOperatieTest& T) { T.Bestand("pieters.A21a"); }, "pieters"},
        {"onto one of another case", [](BestandsOperatieTest& T) { T.Bestand("PIETERS.a21v"); }, "pieters"},
        {"two files into one name", [](BestandsOperatieTest& T) { T.Bestand("jansen.a21a"); }, "klaassen"},
        {"a folder among the files", [](BestandsOperatieTest& T) { fs::create_directories(T.Map / "jansen.map"); },
         "klaassen"},
        {"an empty name", [](BestandsOperatieTest&) {}, ""},
        {"a return without files", [](BestandsOperatieTest& T) {
             // With both files gone the folder is empty before and after, and the rename must
             // still fail with the message.
             fs::remove(T.Map / "jansen.A21a");
             fs::remove(T.Map / "jansen.A21v");
         },
         "x"},
    };
    for (const Geval& G : Gevallen) {
        // The folder is rebuilt for each case, because a "pieters.A21a" left by an earlier one
        // would refuse the next rename for the wrong reason.
        fs::remove_all(Map);
        fs::create_directories(Map);
        Bestand("jansen.A21a");
        Bestand("jansen.A21v");
        G.Zet(*this);
        // Taken after the obstacle is in place, so that the comparison covers the obstacle as well
        // as the return.
        const Namen Voor = Inhoud();
        Meldingen.clear();
        EXPECT_FALSE(HernoemAangifte(MapTekst(), "jansen", G.Nieuw, {"jansen"})) << G.Naam;
        EXPECT_EQ(Inhoud(), Voor) << G.Naam;
        EXPECT_EQ(Meldingen, (std::vector<std::string>{"Fout bij het wijzigen van de naam"})) << G.Naam;
    }
}

TEST_F(BestandsOperatieTest, ARenameFailingAtTheThirdFileIsUndone) {
    // The third file's new name would be longer than a name may be.
    const std::string Lang = "." + std::string(248, 'z');
    Bestand("j.A21a");
    Bestand("j.A21v");
    // Lang has 249 characters. With "j" the name has 250 and fits in the usual limit of 255 bytes;
    // with "klaassen" it would have 8 + 249 = 257, so renaming this file fails.
    Bestand("j" + Lang);
    EXPECT_FALSE(HernoemAangifte(MapTekst(), "j", "klaassen", {"j"}));
    // "j.A21a" and "j.A21v" come first in name order and must have their old names back after the
    // failure.
    EXPECT_EQ(Inhoud(), (Namen{"j.A21a", "j.A21v", "j" + Lang}));
    EXPECT_EQ(Meldingen, (std::vector<std::string>{"Fout bij het wijzigen van de naam"}));
}

// ---- which rows an operation takes

struct BestandsOperatieSelectie : BeheerMap {
    TAangifteOverzicht Lijst;
    // Folder, mode and kinds are set before the scan, which works from them. The sort comes last
    // because the tests address rows by their index.
    void Scan(int Modus) {
        Lijst.Map = MapTekst();
        Lijst.Modus = Modus;
        Lijst.Soorten = SoortBit(SoortDitJaar);
        Lijst.MaakBestandsoverzicht();
        Lijst.Sorteer();
    }
};

TEST_F(BestandsOperatieSelectie, ReturnsInUsePerMode) {
    // The partner state "2" with a partner name gives this return a second row in the series
    // print, but not in management.
    Aangifte("a.A21a", {"A", "1", "", "2", "P", "2"});
    Aangifte("b.A21a", {"B", "1", "", "0", "", ""});
    Bestand("b.A21$");
    Aangifte("c.A21a", {"C", "1", "", "0", "", ""});
    // Series print: a, a's partner, b (in use), c.
    Scan(ModusSerieAfdruk);
    ASSERT_EQ(Lijst.Lijst.Count(), 4);
    // Row numbers start at 0 and both ends count. The two rows of "a" give its name once.
    EXPECT_EQ(Lijst.GeselecteerdeNamen(0, 3), (std::vector<AnsiString>{"a", "b", "c"}));
    // The third argument asks for names that may be changed, which leaves out "b" because of its
    // lock file.
    EXPECT_EQ(Lijst.GeselecteerdeNamen(0, 3, true), (std::vector<AnsiString>{"a", "c"}));
    EXPECT_TRUE(Lijst.GeselecteerdeNamen(2, 2, true).empty());
    // Deleting through the selection leaves the colleague's return and its lock.
    EXPECT_EQ(BestandsOperatie(OperatieVerwijderen, MapTekst(), Lijst.GeselecteerdeNamen(0, 3, true), "", Lijst.AlleNamen()),
              0);
    EXPECT_EQ(Inhoud(), (std::vector<std::string>{"b.A21$", "b.A21a"}));

    // Management: the locked row is disabled until the user enables it.
    Aangifte("c.A21a", {"C", "1", "", "0", "", ""});
    Scan(ModusBeheer);
    ASSERT_EQ(Lijst.Lijst.Count(), 2);
    EXPECT_EQ(Lijst.GeselecteerdeNamen(0, 1, true), (std::vector<AnsiString>{"c"}));
    // Switching row 0 over enables the locked return, and from here on it counts as chosen by the
    // user.
    Lijst.Uitschakelen(0, 0);
    EXPECT_EQ(Lijst.GeselecteerdeNamen(0, 1, true), (std::vector<AnsiString>{"b", "c"}));
    EXPECT_EQ(BestandsOperatie(OperatieVerwijderen, MapTekst(), Lijst.GeselecteerdeNamen(0, 0, true), "", Lijst.AlleNamen()),
              0);
    // Once enabled, "b" is deleted together with its lock.
    EXPECT_EQ(Inhoud(), (std::vector<std::string>{"c.A21a"}));
}

TEST_F(BestandsOperatieSelectie, DisablingTogglesButReadOnlyStaysDisabled) {
    Aangifte("a.A21a", {"A", "1", "", "0", "", ""});
    Aangifte("b.A21a", {"B", "1", "", "0", "", ""});
    ASSERT_TRUE(rt::files::setReadOnly(rt::cp1252::fromUtf8((Map / "b.A21a").string()), true));
    Scan(ModusBeheer);
    // The first round disables "a" and the second enables it again, while the read-only "b" is
    // disabled after both.
    for (int Keer = 1; Keer <= 2; ++Keer) {
        Lijst.Uitschakelen(0, 1);
        EXPECT_EQ(Lijst.Lijst.GetdataList(0).Uitgeschakeld, Keer == 1);
        EXPECT_TRUE(Lijst.Lijst.GetdataList(1).Uitgeschakeld);
    }
    EXPECT_EQ(ToestandTekst(Lijst.Lijst.GetdataList(1)), "Alleen-lezen");
}

}  // namespace

namespace {

// What another machine or a colleague's tool may leave under a return's name in a shared folder: a link to another
// client's return elsewhere, a pipe and a link to a device that never ends.
struct VreemdeNamen : BestandsOperatieSelectie {
    // Lies outside the scanned folder; whatever an operation does to the links, the return in here
    // must survive.
    fs::path Elders;
    void SetUp() override {
        // The base has to run first: it creates the temporary area and the folder in which the
        // names below are made.
        BestandsOperatieSelectie::SetUp();
        Elders = Omgeving->root / "elders";
        fs::create_directories(Elders);
        std::ofstream(Elders / "Klant.A21a", std::ios::binary) << beheertest::KopBytes({"K. Klant", "2", "", "0", "", ""});
        Aangifte("a.A21a", {"A", "1", "", "0", "", ""});
        Aangifte("b.A21a", {"B", "1", "", "0", "", ""});
        // Gives "b" a second file, so that the copy and the move can show that a return goes
        // whole.
        Bestand("b.A21v", "volgend jaar");
        fs::create_symlink(Elders / "Klant.A21a", Map / "anders.A21a");
        // Opening a pipe without a writer blocks the reader, so a scan that tried to read this
        // header would hang the test.
        ASSERT_EQ(::mkfifo((Map / "pijp.A21a").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", Map / "nullen.A21a");
    }
};

}  // namespace

// Listed with the reason, disabled in every mode and kept so, so that no copy, move, delete, conversion or series
// print reaches them; selecting every row copies and moves every other return whole, without a message.
TEST_F(VreemdeNamen, LinksPipesAndDevicesAreNeverOfferedAndEveryOtherRowIsCopiedAndMoved) {
    const std::string Koppeling = BestandIsKoppeling, GeenBestand = BestandIsGeenBestand;
    for (int Modus : {ModusBeheer, ModusSerieAfdruk}) {
        SCOPED_TRACE(Modus);
        Scan(Modus);
        ASSERT_EQ(Lijst.Lijst.Count(), 5);
        struct Rij {
            const char* Bestand;
            std::string Opmerking;  // empty: a return of the folder
        } const Verwacht[] = {{"a", ""}, {"anders", Koppeling}, {"b", ""}, {"nullen", Koppeling}, {"pijp", GeenBestand}};
        for (int I = 0; I < 5; ++I) {
            const Toverzicht& R = Lijst.Lijst.GetdataList(I);
            EXPECT_EQ(R.Bestand, Verwacht[I].Bestand);
            const bool Vreemd = !Verwacht[I].Opmerking.empty();
            EXPECT_EQ(R.Opmerking, Verwacht[I].Opmerking) << R.Bestand;
            EXPECT_EQ(R.Uitgeschakeld, Vreemd) << R.Bestand;
            if (Vreemd) {
                EXPECT_EQ(R.Naam, FoutBijLezen);
            }
        }
        // Enabling the whole list twice leaves them disabled.
        Lijst.Uitschakelen(0, 4);
        // The second call also enables "a" and "b" again; after one call the selection below would
        // be empty.
        Lijst.Uitschakelen(0, 4);
        for (bool Wijzigt : {false, true})
            EXPECT_EQ(Lijst.GeselecteerdeNamen(0, 4, Wijzigt), (std::vector<AnsiString>{"a", "b"}));
    }
    const fs::path Kopie = Omgeving->root / "kopie", Verplaatst = Omgeving->root / "verplaatst";
    fs::create_directories(Kopie);
    fs::create_directories(Verplaatst);
    // The list is still that of the last round, the series print. A copy leaves the folder as it
    // was, so the same list can serve the move after it.
    EXPECT_EQ(BestandsOperatie(OperatieKopieren, MapTekst(), Lijst.GeselecteerdeNamen(0, 4), rt::cp1252::fromUtf8(Kopie.string()),
                               Lijst.AlleNamen()),
              0);
    EXPECT_EQ(Inhoud(Kopie), (Namen{"a.A21a", "b.A21a", "b.A21v"}));
    EXPECT_EQ(BestandsOperatie(OperatieVerplaatsen, MapTekst(), Lijst.GeselecteerdeNamen(0, 4, true),
                               rt::cp1252::fromUtf8(Verplaatst.string()), Lijst.AlleNamen()),
              0);
    EXPECT_EQ(Inhoud(Verplaatst), (Namen{"a.A21a", "b.A21a", "b.A21v"}));
    EXPECT_EQ(Inhoud(), (Namen{"anders.A21a", "nullen.A21a", "pijp.A21a"}));
    EXPECT_TRUE(Meldingen.empty());
    // The return behind the link has not been moved along.
    EXPECT_EQ(Inhoud(Elders), (Namen{"Klant.A21a"}));
}

// A return of the folder with a link among its files: a copy or move is refused with the reason and leaves no part
// of it anywhere; deleting it takes the link away, never the file it names.
TEST_F(VreemdeNamen, AReturnWithALinkAmongItsFilesIsNotCopiedAndItsDeleteRemovesTheLinkOnly) {
    // The link is the notes file. The return file itself is an ordinary one, so the refusal has to
    // come from looking at each of its files.
    fs::create_symlink(Elders / "Klant.A21a", Map / "a.A21v");
    const fs::path Doel = Omgeving->root / "doel";
    fs::create_directories(Doel);
    for (int Functie : {OperatieKopieren, OperatieVerplaatsen}) {
        Meldingen.clear();
        EXPECT_EQ(BestandsOperatie(Functie, MapTekst(), {"a"}, rt::cp1252::fromUtf8(Doel.string()), {"a", "b"}), -1);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0], MapTekst() + "/a.A21v\r\n" + BestandIsKoppeling);
        EXPECT_TRUE(Inhoud(Doel).empty());
        // This matters for the move: the source may not lose its first file when the second is
        // refused.
        EXPECT_TRUE(Er("a.A21a"));
    }
    Meldingen.clear();
    EXPECT_EQ(BestandsOperatie(OperatieVerwijderen, MapTekst(), {"a"}, "", {"a", "b"}), 0);
    EXPECT_FALSE(Er("a.A21a"));
    // symlink_status looks at the link itself. A plain exists follows it, and would also say no
    // for a link left behind whose file had been deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Map / "a.A21v")));
    EXPECT_EQ(Inhoud(Elders), (Namen{"Klant.A21a"}));
    EXPECT_TRUE(Meldingen.empty());
}
