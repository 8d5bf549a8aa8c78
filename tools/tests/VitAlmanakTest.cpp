/*
 * Tests how TVitAlmanak picks up the .eal link files beside the program, reads them into TEALInfo
 * objects with their links, and opens a link in the reader, the outside viewer or the knowledge
 * service. The fixture lays out a program folder and a registry folder under a temporary
 * directory. A test first writes its link files and registry values there, then calls Maak and
 * looks at the almanacs found. TProefVensters stands in for the program's windows, and link files
 * are built as bytes with TEalSchrijver or LinkBestand, so damaged ones can be made as well.
 */
#include "tools/VitAlmanak.h"
#include "tools/tests/EalSchrijver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "foundation/Meldingen.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Registry.h"

namespace {

namespace fs = std::filesystem;
using rt::AnsiString;

// Shows the almanacs named; remembers what it was asked to show.
class TProefVensters : public TAlmanakVensters {
public:
    // Data names for which KanTonen answers yes; the tests fill it before Maak, because
    // PdfBeschikbaar is checked straight after construction.
    std::vector<AnsiString> Toonbaar;
    // One pair of data name and full link name per ToonOnderwerp call, in call order.
    std::vector<std::pair<AnsiString, AnsiString>> Getoond;
    bool KanTonen(const AnsiString& DataNaam) override {
        return std::find(Toonbaar.begin(), Toonbaar.end(), DataNaam) != Toonbaar.end();
    }
    bool ToonOnderwerp(const AnsiString& DataNaam, const AnsiString& LinkNaam) override {
        Getoond.emplace_back(DataNaam, LinkNaam);
        return true;
    }
};

class Almanak : public ::testing::Test {
protected:
    // The process id keeps test programs that run side by side apart. Tests within one process
    // share this path, so SetUp has to empty it.
    fs::path Map = fs::temp_directory_path() / ("vitalmanak-" + std::to_string(::getpid()));
    // The fixture never creates this file; the path alone gives the folder to search and the
    // program key "zelwin".
    fs::path Programma = Map / "prog" / "ZelWin2021Classic.exe";

    void SetUp() override {
        fs::remove_all(Map);
        fs::create_directories(Map / "prog");
        fs::create_directories(Map / "registry");
        ::setenv("VIT_REGISTRY_DIR", (Map / "registry").c_str(), 1);
        // This is a global, cleared before and after a test so that an address set in one does not
        // reach the next.
        KennisdienstAdres.clear();
    }
    void TearDown() override {
        ::unsetenv("VIT_REGISTRY_DIR");
        KennisdienstAdres.clear();
        // With an error code, remove_all reports a failed clean-up here instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(Map, ec);
    }
    void Schrijf(const fs::path& Pad, const std::string& Bytes) {
        fs::create_directories(Pad.parent_path());
        std::ofstream(Pad, std::ios::binary) << Bytes;
    }
    // An ASSERT that fails in here ends only this helper: the failure is recorded, but the calling
    // test runs on.
    static void Registreer(rt::Registry::RootKey Hive, const std::string& Sleutel, const std::string& Naam,
                           const std::string& Waarde) {
        rt::Registry Reg(Hive);
        ASSERT_TRUE(Reg.openKey(Sleutel, true));
        ASSERT_TRUE(Reg.writeString(Naam, Waarde));
    }
    // The almanac's edition installed in a folder of its own, as the almanac's set-up registers it.
    fs::path Installeer(const std::string& DataNaam) {
        // The folder starts empty, and its path becomes the unnamed value of the almanac's key
        // under the current user. The caller puts the edition's own files in the folder returned.
        const fs::path Inst = Map / ("inst-" + DataNaam);
        fs::create_directories(Inst);
        Registreer(rt::Registry::RootKey::CurrentUser, "\\Software\\Korvalin\\NfoPath\\" + DataNaam, "", Inst.string());
        return Inst;
    }
    std::unique_ptr<TVitAlmanak> Maak(std::shared_ptr<TAlmanakVensters> V = nullptr) {
        return std::make_unique<TVitAlmanak>(std::move(V), Programma.string());
    }
};

}  // namespace

TEST(AlmanakSleutel, TheProgramKeyIsTheNameBeforeItsFirstDigitsLowerCased) {
    // A dot in a folder name does not count, and a dot in the file name ends the key even before a
    // digit: "/a.b/Prog.v2.exe" gives "prog". A name that starts with digits gives an empty key.
    const std::vector<std::pair<std::string, std::string>> Gevallen = {
        {"/opt/zel/ZelWin2021Classic.exe", "zelwin"}, {"ZelWin2021Classic", "zelwin"}, {"/a.b/Prog.v2.exe", "prog"},
        {"Korvalin", "korvalin"},                     {"2021Zel.exe", ""},           {"Ab1c2", "ab"},
    };
    for (const auto& [Bestand, Sleutel] : Gevallen) EXPECT_EQ(BepaalProgrammaSleutel(Bestand), Sleutel) << Bestand;
}

TEST_F(Almanak, NoLinkFileBesideTheProgramFindsNoAlmanac) {
    // Two near misses that must not count: a valid link file whose name only contains .eal, and a
    // folder whose name ends in it.
    Schrijf(Map / "prog" / "ib2021.eal.bak", LinkBestand("ib2021", "IB_", {{"a", "b"}}));
    fs::create_directories(Map / "prog" / "map.eal");
    const auto A = Maak();
    EXPECT_EQ(A->Aantal(), 0);
    EXPECT_EQ(A->ProgrammaSleutel, "zelwin");
    EXPECT_EQ(A->ServerPath(), "Z:\\Almanak link server");
    EXPECT_EQ(A->XMLInhoudName(), "inhoud7.xml");
    // An empty path does not blank the setting: the default is still what ServerPath returns.
    A->SetServerPath("");
    EXPECT_EQ(A->ServerPath(), "Z:\\Almanak link server");
}

TEST_F(Almanak, EveryTagOfTheLinkFileIsRead) {
    // Texts in all four forms, integers in all three sizes, the date as a double, a Boolean of another tag.
    TEalSchrijver S;
    S.Tekst("EAL2", 12).Tekst("2021", 18);
    S.Getal(44000, 4);  // the date given as an integer
    S.Tekst("IbAlm2021", 20).Tekst("Almanak IB \xC3\xA9\xC3\xA9n", 20).Tekst("", 6).Tekst("IB_", 12);
    S.Tekst("").Tekst("").Tekst("");
    S.Getal(-2, 3).Getal(7, 2).Getal(-1, 4);
    // Lists are written as a count followed by that many items: two program names here, then the
    // count of two for the links below.
    S.Getal(2, 2).Tekst("zelwin").Tekst("bewin", 18);
    S.Getal(2, 3);
    // A link is a Boolean, five texts (key, explanation, link name part, search text, KVN
    // reference) and a counted list of topics. The order matters, since the fields are told apart
    // by position alone.
    S.Tag(8).Tekst("Eigen woning").Tekst("art. 3.111").Tekst("EW_1").Tekst("eigen woning").Tekst("KVN-1");
    S.Getal(2).Tekst("Persoon").Tekst("Woning");
    S.Tag(2);  // a Boolean under another tag counts as false: only its tag is read
    S.Tekst("Box 3").Tekst("").Tekst("B3").Tekst("").Tekst("").Getal(0, 2);
    Schrijf(Map / "prog" / " IB2021 .eal", S.Bytes);

    const auto A = Maak();
    ASSERT_EQ(A->Aantal(), 1);
    EXPECT_EQ(A->Naam(0), "ib2021");  // the file " IB2021 .eal": lower-cased and trimmed
    const TEALInfo& I = A->Almanak(0);
    EXPECT_EQ(I.Editie, "2021");
    EXPECT_EQ(I.DataNaam, "IbAlm2021");
    EXPECT_EQ(I.Weergavenaam, "Almanak IB \xE9\xE9n");  // UTF-8 in the file, code page 1252 in the program
    EXPECT_EQ(I.LinkPrefix, "IB_");
    EXPECT_EQ(I.Kleur, -2);
    EXPECT_EQ(I.Programmas, (std::vector<AnsiString>{"zelwin", "bewin"}));
    ASSERT_EQ(I.Links.size(), 2u);
    const TEalRecord& L = *I.Links[0];
    // The Id is the link's place in the file counted from 0, so the second link gets 1.
    EXPECT_EQ(L.Id, 0);
    EXPECT_EQ(L.Sleutel, "Eigen woning");
    EXPECT_EQ(L.Toelichting, "art. 3.111");
    // The almanac's prefix is put before the link's own part: "IB_" and "EW_1" give "IB_EW_1".
    EXPECT_EQ(L.LinkNaam(), "IB_EW_1");
    EXPECT_EQ(L.Zoektekst, "eigen woning");
    EXPECT_EQ(L.KvnVerwijzing, "KVN-1");
    EXPECT_EQ(L.Onderwerpen, (std::vector<AnsiString>{"Persoon", "Woning"}));
    EXPECT_EQ(I.Links[1]->Id, 1);
    EXPECT_EQ(I.Links[1]->LinkNaam(), "IB_B3");
    EXPECT_TRUE(I.Links[1]->Onderwerpen.empty());
    EXPECT_TRUE(I.Bibliotheek.empty());
    EXPECT_FALSE(static_cast<bool>(I.ExecuteAlmanak));
}

TEST_F(Almanak, ADamagedLinkFileKeepsItsAlmanacWithoutLinksAndTheProgramStarts) {
    const std::string Goed = LinkBestand("ib2021", "IB_", {{"Eigen woning", "EW"}});
    TEalSchrijver OnbekendeSoort;
    OnbekendeSoort.Kop("x2021", "").Tag(5);
    TEalSchrijver TeLang;
    // A text that claims a length of 0x7FFFFFF0 bytes with nothing behind it; the next case claims
    // a negative length.
    TeLang.Tekst("EAL2").Tag(12).I32(0x7FFFFFF0);
    TEalSchrijver Negatief;
    Negatief.Tekst("EAL2").Tag(12).I32(-5);
    TEalSchrijver VeelLinks;  // a count of two milliard links in a file of a few bytes
    // Kop is followed by the count of programs, 0, and then the count of links, so the huge number
    // is taken as the link count.
    VeelLinks.Kop("v2021", "").Getal(0).Getal(0x7FFFFFFF);
    const std::vector<std::pair<std::string, std::string>> Gevallen = {
        {"afgebroken", Goed.substr(0, Goed.size() - 3)},
        {"onbekendesoort", OnbekendeSoort.Bytes},
        {"telang", TeLang.Bytes},
        {"negatief", Negatief.Bytes},
        {"veellinks", VeelLinks.Bytes},
        {"geeneal2", TEalSchrijver().Tekst("EAL1").Bytes},
        {"leeg", ""},
    };
    for (const auto& [Naam, Bytes] : Gevallen) Schrijf(Map / "prog" / (Naam + ".eal"), Bytes);
    Schrijf(Map / "prog" / "goed.eal", Goed);

    const auto A = Maak();
    ASSERT_EQ(A->Aantal(), static_cast<int32_t>(Gevallen.size()) + 1);
    for (int32_t I = 0; I < A->Aantal(); ++I) {
        SCOPED_TRACE(A->Naam(I));
        // The intact file is recognised by name, so the check does not depend on the order in
        // which the files are found.
        EXPECT_EQ(A->Almanak(I).Links.size(), A->Naam(I) == "goed" ? 1u : 0u);
    }
    // Read directly, the damaged file raises the read error.
    TEALInfo Los(*A);
    Los.EalBestand = (Map / "prog" / "onbekendesoort.eal").string();
    EXPECT_THROW(Los.LeesLinkBestand(), rt::EStreamError);
    // A first text other than "EAL2" is not a read error: the method returns false where the
    // unknown tag above throws.
    Los.EalBestand = (Map / "prog" / "geeneal2.eal").string();
    EXPECT_FALSE(Los.LeesLinkBestand());
}

TEST_F(Almanak, ANewerLinkFileInTheInstalledEditionReplacesTheOneBesideTheProgram) {
    for (const bool Nieuwer : {true, false}) {
        SCOPED_TRACE(Nieuwer);
        // The framework has already run SetUp once; running it again gives the second round empty
        // folders and an empty registry.
        SetUp();
        const fs::path Naast = Map / "prog" / "ib2021.eal";
        Schrijf(Naast, LinkBestand("ib2021", "IB_", {{"oud", "O"}}));
        const fs::path Inst = Installeer("ib2021");
        Schrijf(Inst / "ib2021.eal", LinkBestand("ib2021", "IB_", {{"nieuw", "N"}, {"tweede", "T"}}));
        const long long Nu = 1'700'000'000;
        // Both file times are set by hand, because files written right after each other could
        // carry the same time. The installed file is then 60 seconds newer or older.
        ASSERT_TRUE(rt::files::setFileAgeSeconds(Naast.string(), Nu));
        ASSERT_TRUE(rt::files::setFileAgeSeconds((Inst / "ib2021.eal").string(), Nieuwer ? Nu + 60 : Nu - 60));
        const auto A = Maak();
        ASSERT_EQ(A->Aantal(), 1);
        const TEALInfo& I = A->Almanak(0);
        // The installed file holds two links and the other one, so the count shows which file was
        // read.
        EXPECT_EQ(I.Links.size(), Nieuwer ? 2u : 1u);
        EXPECT_EQ(I.LinkBestand(), Nieuwer ? (Inst / "ib2021.eal").string() : Naast.string());
    }
}

TEST_F(Almanak, OnlyTheFirstAlmanacTheReaderCanShowIsMarkedForIt) {
    Schrijf(Map / "prog" / "a.eal", LinkBestand("alm2021", "", {{"x", "X"}}));
    Schrijf(Map / "prog" / "b.eal", LinkBestand("blm2021", "", {{"y", "Y"}}));
    Schrijf(Map / "prog" / "c.eal", LinkBestand("clm2021", "", {{"z", "Z"}}));
    auto V = std::make_shared<TProefVensters>();
    // Both b and c could be shown, so a mark on b alone proves that the search stops at the first
    // match.
    V->Toonbaar = {"blm2021", "clm2021"};
    const auto A = Maak(V);
    ASSERT_EQ(A->Aantal(), 3);
    EXPECT_FALSE(A->Almanak(0).PdfBeschikbaar);
    EXPECT_TRUE(A->Almanak(1).PdfBeschikbaar);
    EXPECT_FALSE(A->Almanak(2).PdfBeschikbaar);
    // The local edition is the reader's: it is asked for the almanac at the link's full name.
    TEALInfo& B = A->Almanak(1);
    EXPECT_TRUE(B.Execute(*B.Links[0], 0));
    ASSERT_EQ(V->Getoond.size(), 1u);
    EXPECT_EQ(V->Getoond[0], (std::pair<AnsiString, AnsiString>{"blm2021", "Y"}));
    // Without the reader's edition the local route finds nothing to show, and reports success all the same.
    EXPECT_TRUE(A->Almanak(0).Execute(*A->Almanak(0).Links[0], 0));
    EXPECT_EQ(V->Getoond.size(), 1u);
}

TEST_F(Almanak, TheOutsideViewerGetsTheGroupOrTheQueryFormOfItsCommandLine) {
    // A viewer script registered as the outside viewer writes the arguments it was given.
    const fs::path Viewer = Map / "viewer" / "views.sh";
    // Each argument is followed by a bar, which makes the splitting visible. The output is written
    // under another name and then renamed, so the waiting loop below cannot read a half-written
    // file.
    Schrijf(Viewer, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\nmv \"$(dirname \"$0\")/args.tmp\" "
                    "\"$(dirname \"$0\")/args\"\n");
    fs::permissions(Viewer, fs::perms::owner_all);
    Registreer(rt::Registry::RootKey::LocalMachine, "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\views.Exe",
               "Path", (Map / "viewer").string());
    Registreer(rt::Registry::RootKey::LocalMachine, "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\views.Exe",
               "", Viewer.string());
    TEalSchrijver S;
    S.Kop("ib2021", "").Getal(1).Tekst("zelwin").Getal(2);
    // The first link has a link name part and gets the group form. The second has none, only a
    // search text, and gets the query form.
    S.Link("groep", "EW_1", {"Persoon"}).Link("vraag", "", {"Persoon"}, "eigen woning");
    Schrijf(Map / "prog" / "ib2021.eal", S.Bytes);
    const fs::path Inst = Installeer("ib2021");
    Schrijf(Inst / "ib2021.sdw", "infobase");
    auto V = std::make_shared<TProefVensters>();
    V->Toonbaar = {"ib2021"};
    const auto A = Maak(V);
    ASSERT_EQ(A->Aantal(), 1);
    TEALInfo& I = A->Almanak(0);
    EXPECT_TRUE(I.ViewerBeschikbaar);
    EXPECT_EQ(I.InfobaseBestand, (Inst / "ib2021.sdw").string());

    const std::string Ib = (Inst / "ib2021.sdw").string();
    EXPECT_EQ(ViewsOpdrachtregel(I, *I.Links[0]), " -q [groep EW_1] -i" + Ib + " -l1043 -cSoftware\\zovodi");
    EXPECT_EQ(ViewsOpdrachtregel(I, *I.Links[1]), " -q\"eigen woning\" -i" + Ib + " -l1043 -cSoftware\\zovodi");
    // The same command lines as the viewer receives them: the blank inside the brackets splits the
    // group into two arguments, while the quotes keep "eigen woning" in one and disappear.
    const std::vector<std::pair<int, std::string>> Verwacht = {
        {0, "-q|[groep|EW_1]|-i" + Ib + "|-l1043|-cSoftware\\zovodi|"},
        {1, "-qeigen woning|-i" + Ib + "|-l1043|-cSoftware\\zovodi|"},
    };
    for (const auto& [Index, Argumenten] : Verwacht) {
        // Without this the wait below would end at once on the arguments of the previous round.
        fs::remove(Map / "viewer" / "args");
        ASSERT_TRUE(I.ExecuteViews(*I.Links[static_cast<std::size_t>(Index)]));
        EXPECT_GT(A->ViewerProces, 0);
        std::string Gelezen;
        // The viewer runs as a process of its own, so its file appears some time later. The loop
        // waits at most 3000 times 10 ms, 30 seconds; after that the text stays empty and the
        // comparison fails.
        for (int Poging = 0; Poging < 3000 && !fs::exists(Map / "viewer" / "args"); ++Poging)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream In(Map / "viewer" / "args");
        Gelezen.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
        EXPECT_EQ(Gelezen, Argumenten);
    }
}

TEST_F(Almanak, TheKnowledgeServiceAddressAndTheShortDataNameError) {
    const auto A = Maak();
    TEALInfo I(*A);
    I.Editie = "2021";
    I.LinkPrefix = "IB_";
    TEalRecord L;
    L.LinkNaamDeel = "EW";
    // This link does not come from a link file, so it is tied to its almanac by hand.
    L.Info = &I;
    I.DataNaam = "IbA21";
    // A try block instead of EXPECT_THROW, so that the message text can be compared too. The
    // service address is still empty here, so the name is checked before the address.
    try {
        RombelnetAdres(I, L);
        ADD_FAILURE() << "no error for a data name of five characters";
    } catch (const rt::Exception& E) {
        EXPECT_STREQ(E.what(), "TEALInfo.ExecuteRombelnet(): Fout in almanak link 1");
    }
    I.DataNaam = "IBALM2021";
    EXPECT_EQ(RombelnetAdres(I, L), "");  // no address in this build: nothing opens
    EXPECT_FALSE(I.ExecuteRombelnet(L));
    KennisdienstAdres = "kennis.example";
    // IBALM2021 is lower-cased and loses its year, which becomes a folder of its own; prefix and
    // link part name the page.
    EXPECT_EQ(RombelnetAdres(I, L), "http://kennis.example/content/almanakken/ibalm/2021/IB_EW.aspx");
    // An entry in this table replaces the folder "ibalm" by "ib". The table is global and the
    // fixture does not reset it, hence the clear() after the check.
    AlmanakVakgebieden = {{"ibalm", "ib"}};
    EXPECT_EQ(RombelnetAdres(I, L), "http://kennis.example/content/almanakken/ib/2021/IB_EW.aspx");
    AlmanakVakgebieden.clear();
    L.KvnVerwijzing = "H3.1";
    EXPECT_EQ(KvnParameters(L), "/CIM:\"H3.1\"");
    // Without the maker's almanac program the route is not offered.
    EXPECT_FALSE(I.KvnBeschikbaar);
    EXPECT_FALSE(I.ExecuteKVN(L));
}

TEST_F(Almanak, WithoutItsWindowsTheTopicDialogSaysItIsNotAvailable) {
    Schrijf(Map / "prog" / "ib2021.eal", LinkBestand("ib2021", "IB_", {{"x", "X"}}));
    std::vector<AnsiString> Meldingen;
    // Collects the messages instead of showing them. The function refers to the local list, so it
    // is taken out again before the list goes away.
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        Meldingen.push_back(Tekst);
        return Int32(1);
    });
    const auto A = Maak();
    ASSERT_EQ(A->Aantal(), 1);
    A->ToonOnderwerpen();
    A->BewerkLinks();
    ZetMeldingPresenter(nullptr);
    EXPECT_EQ(Meldingen, (std::vector<AnsiString>{"Het onderwerpenvenster van de almanak is nog niet beschikbaar.",
                                                   "Only available when Project Conditional TESTFASE is defined"}));
}
