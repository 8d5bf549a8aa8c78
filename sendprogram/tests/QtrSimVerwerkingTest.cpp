/*
 * Runs processing passes on status lists and send files in a temporary data area and compares what
 * is left on disk. A pass reads the waiting list, appends the outcome to the processed list, moves
 * the send file to the delivered or refused folder and only then takes the record out of the
 * waiting list. Many tests break that chain at one point, with a lock, a full disk, a link or a
 * damaged file, and check that no record is lost or doubled. The storage areas, wait functions and
 * message handler are process-wide, so the fixture sets them before each test and resets them
 * afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/tests/TestFolder.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/RecordLocks.h"
#include "sending/Statuslijst.h"
#include "sending/tests/QtrGolden.h"
#include "sendprogram/QtrSimVerwerking.h"

namespace {

namespace simqg = qtrgolden;

// The smallest kind of file that a pass accepts here: well-formed XML whose root is xbrl in the
// XBRL namespace. The prefix is free, as the library test uses the same root without one.
constexpr const char* SimGoedeInstantie =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\"><xbrli:unit "
    "id=\"EUR\"/></xbrli:xbrl>\n";

// A file that does not exist gives an empty string, and simLeesLijst then gives no records. Where
// a missing list differs from an empty one, the tests ask fileExists as well.
std::string simBytes(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

// A waiting record as the hand-over leaves it: the golden record with status 1 and no processing fields.
TStatusRec simWachtend(const std::string& BerichtID, rt::Int32 Run) {
    TStatusRec R;
    const std::string G = simqg::VerwerktIB2020();
    // The golden record fills the fields that the tests do not care about; the lines below replace
    // the ones that differ for a waiting record.
    std::copy(G.begin(), G.end(), R.Bytes.begin());
    R.ZetStatus(1);
    R.ZetTekst(TStatusIndeling::VerwerkDatum, "");
    R.ZetTekst(TStatusIndeling::BerichtID, BerichtID);
    R.ZetGetal(TStatusIndeling::Runnummer, Run);
    return R;
}

// A status list on disk is nothing but its records one after another, without header or separator.
std::string simLijstBytes(const std::vector<TStatusRec>& Recs) {
    std::string B;
    for (const TStatusRec& R : Recs) B.append(R.Bytes.begin(), R.Bytes.end());
    return B;
}

std::vector<TStatusRec> simLeesLijst(const std::string& Pad) {
    const std::string B = simBytes(Pad);
    // The division drops an incomplete record at the end: a file of two records and 100 bytes
    // gives two.
    std::vector<TStatusRec> Recs(B.size() / StatusRecGrootte);
    for (size_t i = 0; i < Recs.size(); ++i)
        std::copy_n(B.data() + i * StatusRecGrootte, StatusRecGrootte, Recs[i].Bytes.begin());
    return Recs;
}

// 16 March 2021 11:02 local time.
std::time_t simNu() {
    std::tm T{};
    // tm_year counts from 1900 and tm_mon from 0, so 121 and 2 stand for March 2021.
    T.tm_year = 121;
    T.tm_mon = 2;
    T.tm_mday = 16;
    T.tm_hour = 11;
    T.tm_min = 2;
    // -1 lets mktime find out whether summer time applies. As the time is given and shown as local
    // time, a pass writes "16032021 1102" in whatever time zone the tests run.
    T.tm_isdst = -1;
    return std::mktime(&T);
}

class QtrSimVerwerkingTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.path().c_str(), 1);
        // Set directly, without a settings file: these tests call the pass itself and not the
        // program around it.
        Bapi_DIR = Data.path();
        Uit_dir.clear();
        Web_dir.clear();
        std::filesystem::create_directories(Data / "Status");
        std::filesystem::create_directories(Data / "Verzenden/EDIfact");
        // The waits do nothing, so a test that meets a taken lock is not held up by it.
        ZetLockWachtVoorTest([](rt::Int32) {});
        ZetWachtFunctie([](rt::Int32) {});
        // Messages are collected instead of shown, so that a test can check that none came up. The
        // handler holds a pointer to this fixture, which is why TearDown must remove it before the
        // fixture is gone.
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, rt::Int32) {
            Meldingen.push_back(T);
            return mrOk;
        });
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        ZetWachtFunctie(nullptr);
        ZetLockWachtVoorTest(nullptr);
        Bapi_DIR.clear();
    }
    std::string Wachtlijst() const { return Data / "Status/Waiting.bpi"; }
    std::string Verwerktlijst() const { return Data / "Status/Processing.bpi"; }
    // Ends in a slash, so that a file name can be appended with a plain +.
    std::string Verzendmap() const { return Data / "Verzenden/EDIfact/"; }

    rt::testing::TempFolder Thuis, Data;
    std::vector<AnsiString> Meldingen;
};

TEST_F(QtrSimVerwerkingTest, GoodFileIsDeliveredAndLeavesTheWaitingList) {
    Data.write("Verzenden/EDIfact/100000009I03-20.xbrl", SimGoedeInstantie);
    // Identifier and run number are those of the golden record. With others, the comparison of all
    // bytes below would fail.
    Data.write("Status/Waiting.bpi", simLijstBytes({simWachtend("100000009I03-20", 3)}));
    // The fixed time matters as well, because the pass writes it into the record and the golden
    // record holds the same moment.
    const TQtrSimRonde R = QtrSimVerwerkingsronde(simNu());
    EXPECT_EQ(R.Gelezen, 1);
    EXPECT_EQ(R.Toegevoegd, 1);
    EXPECT_EQ(R.Verplaatst, 1);
    EXPECT_EQ(R.Verwijderd, 1);
    const auto Verwerkt = simLeesLijst(Verwerktlijst());
    ASSERT_EQ(Verwerkt.size(), 1u);
    // Every byte as the golden processed record: status 8, dates of the pass, no error.
    EXPECT_EQ(std::string(Verwerkt[0].Bytes.begin(), Verwerkt[0].Bytes.end()), simqg::VerwerktIB2020());
    EXPECT_TRUE(simLeesLijst(Wachtlijst()).empty());
    EXPECT_TRUE(rt::files::fileExists(Data / "Afgeleverd/100000009I03-20.xbrl"));
    // The file must be gone from the send folder as well: it is moved, not copied.
    EXPECT_FALSE(rt::files::fileExists(Verzendmap() + "100000009I03-20.xbrl"));
    EXPECT_TRUE(Meldingen.empty());
}

// One bad send file with the error code and message that the processed record must carry.
struct SimFoutGeval {
    const char* Naam;
    const char* Inhoud;  // nullptr: no file
    rt::Int32 Code;
    const char* Melding;
};

// Takes the folders and handlers from the ordinary fixture and adds the parameter, so each case
// starts with a fresh data area.
class QtrSimFoutTest : public QtrSimVerwerkingTest, public ::testing::WithParamInterface<SimFoutGeval> {};

TEST_P(QtrSimFoutTest, BadOrMissingFileIsRefusedWithItsCode) {
    const SimFoutGeval& G = GetParam();
    // nullptr writes no file at all, while "" writes an empty one; the two lead to different
    // codes, 1 and 2.
    if (G.Inhoud) Data.write(std::string("Verzenden/EDIfact/100000009I03-20") + ".xbrl", G.Inhoud);
    Data.write("Status/Waiting.bpi", simLijstBytes({simWachtend("100000009I03-20", 3)}));
    QtrSimVerwerkingsronde(simNu());
    const auto Verwerkt = simLeesLijst(Verwerktlijst());
    ASSERT_EQ(Verwerkt.size(), 1u);
    EXPECT_EQ(Verwerkt[0].Status(), 12);
    EXPECT_EQ(Verwerkt[0].Getal(TStatusIndeling::Foutcode), G.Code);
    EXPECT_EQ(Verwerkt[0].Tekst(TStatusIndeling::Foutmelding), G.Melding);
    // Day, month and year without separators, then a space, hour and minute. A refused record is
    // dated just like a delivered one.
    EXPECT_EQ(Verwerkt[0].Tekst(TStatusIndeling::VerwerkDatum), "16032021 1102");
    // A refusal settles the record too: it leaves the waiting list and is not tried again.
    EXPECT_TRUE(simLeesLijst(Wachtlijst()).empty());
    // A refused file is moved aside. Where there was none, nothing may appear in the refused
    // folder.
    EXPECT_EQ(rt::files::fileExists(Data / "Geweigerd/100000009I03-20.xbrl"), G.Inhoud != nullptr);
}

// A cut-off instance, a page of HTML and random bytes stand for what a broken hand-over or a wrong file leaves.
constexpr const char* SimAfgebroken =
    "<?xml version=\"1.0\"?>\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\"><xbrli:unit";
// Well-formed XML with the wrong root, so it passes the XML check and must be stopped by the check
// on the root element. Hence its message differs from that of the cut-off file, though the code is
// the same.
constexpr const char* SimHtml = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>fout</body></html>";

// The last argument turns the case name into the end of the test name, for which googletest
// accepts only letters, digits and underscores. In the random bytes the escape \x13 ends before
// "garbage" because g is not a hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(Gevallen, QtrSimFoutTest,
                         ::testing::Values(SimFoutGeval{"Ontbreekt", nullptr, 1, "Verzendbestand niet gevonden"},
                                           SimFoutGeval{"Leeg", "", 2, "Verzendbestand is leeg"},
                                           SimFoutGeval{"Afgebroken", SimAfgebroken, 2,
                                                        "Verzendbestand is geen geldig XML-bestand"},
                                           SimFoutGeval{"Html", SimHtml, 2, "Verzendbestand is geen XBRL-instantie"},
                                           SimFoutGeval{"Willekeurig", "\x01\xff\x13garbage\x80", 2,
                                                        "Verzendbestand is geen geldig XML-bestand"}),
                         [](const ::testing::TestParamInfo<SimFoutGeval>& I) { return std::string(I.param.Naam); });

TEST_F(QtrSimVerwerkingTest, LockedProcessedListLeavesEverythingInPlace) {
    Data.write("Verzenden/EDIfact/100000009I03-20.xbrl", SimGoedeInstantie);
    const std::string Wacht = simLijstBytes({simWachtend("100000009I03-20", 3)});
    Data.write("Status/Waiting.bpi", Wacht);
    // A lock file that marks the processed list as taken by another user, in place before the pass
    // begins.
    Data.write("Status/Processing.inf", simqg::LockBezet42());
    const TQtrSimRonde R = QtrSimVerwerkingsronde(simNu());
    // The pass needs the processed list first. Without it nothing may change: going on would move
    // the file and drop the record with no outcome written anywhere.
    EXPECT_TRUE(R.VerwerktGeweigerd);
    EXPECT_EQ(simBytes(Wachtlijst()), Wacht);
    EXPECT_FALSE(rt::files::fileExists(Verwerktlijst()));
    EXPECT_TRUE(rt::files::fileExists(Verzendmap() + "100000009I03-20.xbrl"));
    // The other user's lock is still there byte for byte; the pass neither frees it nor takes it
    // over.
    EXPECT_EQ(simBytes(Data / "Status/Processing.inf"), simqg::LockBezet42());
}

TEST_F(QtrSimVerwerkingTest, LockedWaitingListKeepsItsRecordsForTheNextPass) {
    Data.write("Verzenden/EDIfact/100000009I03-20.xbrl", SimGoedeInstantie);
    const std::string Wacht = simLijstBytes({simWachtend("100000009I03-20", 3)});
    Data.write("Status/Waiting.bpi", Wacht);
    // Now the waiting list is the one that is taken, which the pass finds out only at its last
    // step.
    Data.write("Status/Waiting.inf", simqg::LockBezet42());
    const TQtrSimRonde Eerste = QtrSimVerwerkingsronde(simNu());
    EXPECT_TRUE(Eerste.WachtlijstGeweigerd);
    // The record is in both lists for now. That is the accepted in-between state, because a record
    // shown twice can be cleared up later and a lost one cannot.
    EXPECT_EQ(simBytes(Wachtlijst()), Wacht);
    EXPECT_EQ(simLeesLijst(Verwerktlijst()).size(), 1u);
    EXPECT_TRUE(rt::files::fileExists(Data / "Afgeleverd/100000009I03-20.xbrl"));
    // Freed: the next pass finds the file among the delivered ones and removes the record, adding nothing.
    Data.write("Status/Waiting.inf", simqg::LockVrij42());
    const TQtrSimRonde Tweede = QtrSimVerwerkingsronde(simNu());
    EXPECT_EQ(Tweede.Toegevoegd, 0);
    EXPECT_EQ(Tweede.Verwijderd, 1);
    EXPECT_TRUE(simLeesLijst(Wachtlijst()).empty());
    const auto Verwerkt = simLeesLijst(Verwerktlijst());
    ASSERT_EQ(Verwerkt.size(), 1u);
    // The second pass left the record of the first one as it was, without a second entry or a new
    // outcome.
    EXPECT_EQ(std::string(Verwerkt[0].Bytes.begin(), Verwerkt[0].Bytes.end()), simqg::VerwerktIB2020());
}

TEST_F(QtrSimVerwerkingTest, RecordOfAnEarlierBrokenPassIsOnlyRemoved) {
    // The earlier pass appended and moved, then lost the waiting list's lock.
    std::filesystem::create_directories(Data / "Afgeleverd");
    Data.write("Afgeleverd/100000009I03-20.xbrl", SimGoedeInstantie);
    Data.write("Status/Processing.bpi", simqg::VerwerktIB2020());
    // The list holds one record that is already handled and one new one, so the pass has to decide
    // for each record and not for the list as a whole.
    Data.write("Status/Waiting.bpi",
               simLijstBytes({simWachtend("100000009I03-20", 3), simWachtend("100000009I04-20", 4)}));
    Data.write("Verzenden/EDIfact/100000009I04-20.xbrl", SimGoedeInstantie);
    const TQtrSimRonde R = QtrSimVerwerkingsronde(simNu());
    // Only I04 is added, but both records leave the waiting list, hence 1 here and 2 below.
    EXPECT_EQ(R.Toegevoegd, 1);
    EXPECT_EQ(R.Verwijderd, 2);
    const auto Verwerkt = simLeesLijst(Verwerktlijst());
    ASSERT_EQ(Verwerkt.size(), 2u);
    // The older record keeps its place and its bytes; the new one is appended after it.
    EXPECT_EQ(std::string(Verwerkt[0].Bytes.begin(), Verwerkt[0].Bytes.end()), simqg::VerwerktIB2020());
    EXPECT_EQ(Verwerkt[1].Tekst(TStatusIndeling::BerichtID), "100000009I04-20");
    EXPECT_EQ(Verwerkt[1].Status(), 8);
    EXPECT_TRUE(rt::files::fileExists(Data / "Afgeleverd/100000009I03-20.xbrl"));
    EXPECT_TRUE(rt::files::fileExists(Data / "Afgeleverd/100000009I04-20.xbrl"));
    EXPECT_TRUE(simLeesLijst(Wachtlijst()).empty());
}

TEST_F(QtrSimVerwerkingTest, IdentifierLeadingOutOfTheFolderCountsAsMissing) {
    // A file that the name would reach must stay untouched.
    Data.write("Verzenden/geheim.xbrl", SimGoedeInstantie);
    // Joined to the send folder, this identifier would lead from Verzenden/EDIfact to
    // Verzenden/geheim.xbrl, the file written above. It must get the same answer as a file that
    // does not exist.
    Data.write("Status/Waiting.bpi", simLijstBytes({simWachtend("../geheim", 3)}));
    QtrSimVerwerkingsronde(simNu());
    const auto Verwerkt = simLeesLijst(Verwerktlijst());
    ASSERT_EQ(Verwerkt.size(), 1u);
    EXPECT_EQ(Verwerkt[0].Status(), 12);
    EXPECT_EQ(Verwerkt[0].Getal(TStatusIndeling::Foutcode), 1);
    EXPECT_TRUE(rt::files::fileExists(Data / "Verzenden/geheim.xbrl"));
}

TEST_F(QtrSimVerwerkingTest, OutgoingFolderHoldsTheListsAndFiles) {
    rt::testing::TempFolder Uit;
    // With an outgoing folder set, the lists and the send files are looked for there directly,
    // without the Status and EDIfact subfolders, and the waiting list is called Waiting2.bpi.
    Uit_dir = Uit.path();
    Uit.write("100000009I03-20.xbrl", SimGoedeInstantie);
    Uit.write("Waiting2.bpi", simLijstBytes({simWachtend("100000009I03-20", 3)}));
    QtrSimVerwerkingsronde(simNu());
    // Reset before the assertions, since TearDown does not clear this variable and a failing
    // ASSERT leaves the test at once.
    Uit_dir.clear();
    const auto Verwerkt = simLeesLijst(Uit / "Processing.bpi");
    ASSERT_EQ(Verwerkt.size(), 1u);
    EXPECT_EQ(Verwerkt[0].Status(), 8);
    EXPECT_TRUE(simLeesLijst(Uit / "Waiting2.bpi").empty());
    // Handled files still go to the data area, not to the outgoing folder.
    EXPECT_TRUE(rt::files::fileExists(Data / "Afgeleverd/100000009I03-20.xbrl"));
}

TEST_F(QtrSimVerwerkingTest, DamagedWaitingListDoesNotCrash) {
    // Two whole records and 100 bytes of a third.
    std::string Rommel(StatusRecGrootte * 2 + 100, '\0');
    // A fixed pattern instead of real random numbers, so that a failure can be repeated: 7, 138,
    // 13 and so on. As 131 is odd, all 256 byte values occur.
    for (size_t i = 0; i < Rommel.size(); ++i) Rommel[i] = static_cast<char>((i * 131 + 7) % 256);
    Data.write("Status/Waiting.bpi", Rommel);
    const TQtrSimRonde R = QtrSimVerwerkingsronde(simNu());
    // The incomplete third record is not counted.
    EXPECT_EQ(R.Gelezen, 2);
    // Whatever the pass makes of such records, none may end up as sent. The loop also accepts that
    // fewer than two are shown.
    for (const TStatusRec& V : simLeesLijst(Verwerktlijst())) EXPECT_EQ(V.Status(), 12);
}

TEST_F(QtrSimVerwerkingTest, LargeFilesAreCheckedWhole) {
    // Several MB of random bytes, and an instance of several MB that is cut off only at its very end.
    std::string Rommel(6 * 1024 * 1024, '\0');
    // Bytes that look random but are the same in each run.
    for (size_t i = 0; i < Rommel.size(); ++i) Rommel[i] = static_cast<char>((i * 2654435761u) >> 13);
    std::string Groot = "<?xml version=\"1.0\"?>\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\">";
    while (Groot.size() < 5 * 1024 * 1024) Groot += "<xbrli:unit id=\"U" + std::to_string(Groot.size()) + "\"/>\n";
    // The same text ends in two ways: complete here, and without the last characters of the
    // closing tag in the file below. A check that looked only at the beginning would accept both.
    const std::string Heel = Groot + "</xbrli:xbrl>\n";
    Data.write("Verzenden/EDIfact/100000009I01-20.xbrl", Rommel);
    Data.write("Verzenden/EDIfact/100000009I02-20.xbrl", Groot + "</xbrli:xbr");
    Data.write("Verzenden/EDIfact/100000009I03-20.xbrl", Heel);
    Data.write("Status/Waiting.bpi",
               simLijstBytes({simWachtend("100000009I01-20", 1), simWachtend("100000009I02-20", 2),
                              simWachtend("100000009I03-20", 3)}));
    QtrSimVerwerkingsronde(simNu());
    const auto Verwerkt = simLeesLijst(Verwerktlijst());
    // The processed records come in the order of the waiting list, so the index tells which file
    // each belongs to.
    ASSERT_EQ(Verwerkt.size(), 3u);
    EXPECT_EQ(Verwerkt[0].Status(), 12);
    EXPECT_EQ(Verwerkt[0].Getal(TStatusIndeling::Foutcode), 2);
    EXPECT_EQ(Verwerkt[1].Status(), 12);
    EXPECT_EQ(Verwerkt[1].Getal(TStatusIndeling::Foutcode), 2);
    EXPECT_EQ(Verwerkt[2].Status(), 8);
    // A file of over 5 MB must arrive whole, so its contents are compared and not just its
    // presence.
    EXPECT_EQ(simBytes(Data / "Afgeleverd/100000009I03-20.xbrl"), Heel);
    EXPECT_TRUE(rt::files::fileExists(Data / "Geweigerd/100000009I01-20.xbrl"));
}

// A send file on the share is input: a sparse one of 50 GB is refused unread (reading it would not fit in
// memory), and a send file that is a link counts as missing, its target left where it is. A return's message
// is well under 1 MB: one of 20 MB, even a well-formed instance, is no return and is refused before it is read,
// not parsed after its 20 MB were taken into memory.
TEST_F(QtrSimVerwerkingTest, AHugeOrLinkedSendFileIsRefused) {
    rt::testing::TempFolder Buiten;
    const std::string Elders = Buiten.write("Elders.xbrl", SimGoedeInstantie);
    Data.write("Verzenden/EDIfact/100000009I01-20.xbrl", "");
    // Growing an empty file leaves a hole, so the 50 GB (50 times 2 to the power 30 bytes) take
    // hardly any disk space.
    std::filesystem::resize_file(Verzendmap() + "100000009I01-20.xbrl", uintmax_t{50} << 30);
    // The target is a good instance that would be delivered as an ordinary file, so only its being
    // a link can lead to the refusal.
    std::filesystem::create_symlink(Elders, Verzendmap() + "100000009I02-20.xbrl");
    std::string Groot = "<?xml version=\"1.0\"?>\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\">";
    // Spaces inside the root element keep the file well-formed, so its size is the only ground
    // left for refusing it.
    Groot += std::string(20 * 1024 * 1024, ' ');
    Groot += "</xbrli:xbrl>\n";
    Data.write("Verzenden/EDIfact/100000009I03-20.xbrl", Groot);
    Data.write("Status/Waiting.bpi", simLijstBytes({simWachtend("100000009I01-20", 1), simWachtend("100000009I02-20", 2),
                                                    simWachtend("100000009I03-20", 3)}));
    QtrSimVerwerkingsronde(simNu());
    const auto Verwerkt = simLeesLijst(Verwerktlijst());
    ASSERT_EQ(Verwerkt.size(), 3u);
    // Records 0 and 2 are the oversized files; record 1 is the link and is checked apart below.
    for (size_t I : {0u, 2u}) {
        EXPECT_EQ(Verwerkt[I].Status(), 12) << I;
        EXPECT_EQ(Verwerkt[I].Getal(TStatusIndeling::Foutcode), 2) << I;
        EXPECT_EQ(Verwerkt[I].Tekst(TStatusIndeling::Foutmelding), "Verzendbestand is te groot") << I;
    }
    EXPECT_EQ(Verwerkt[1].Getal(TStatusIndeling::Foutcode), 1);
    EXPECT_EQ(Verwerkt[1].Tekst(TStatusIndeling::Foutmelding), "Verzendbestand niet gevonden");
    // The file behind the link is unchanged, and the link itself has not been moved to the refused
    // folder.
    EXPECT_EQ(simBytes(Elders), SimGoedeInstantie);
    EXPECT_TRUE(std::filesystem::is_symlink(Verzendmap() + "100000009I02-20.xbrl"));
}

// A folder of the data area that a colleague replaced by a link is neither read nor moved into: a send folder
// that is a link counts as no send file at all, and a folder of handled files that is a link leaves the file
// waiting where it is. The folder the link names keeps what it had and gets nothing.
TEST_F(QtrSimVerwerkingTest, AFolderOfTheDataAreaThatIsALinkIsNeitherReadNorMovedInto) {
    // The link, the status that the record must get, and whether the send file has to stay. With a
    // linked delivered folder the status is still 8: the file was good and only moving it is held
    // back.
    struct Geval {
        const char* link;
        uint8_t status;
        bool blijft;  // the send file waits in the send folder
    } const Gevallen[] = {{"Verzenden/EDIfact", 12, false}, {"Verzenden", 12, false}, {"Afgeleverd", 8, true}};
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.link);
        // Stands for the folder outside the data area. It holds a good file under the very name
        // the record asks for, so following the link would lead to a delivery.
        rt::testing::TempFolder Buiten;
        std::filesystem::create_directories(Buiten / "EDIfact");
        const std::string Elders = Buiten.write("EDIfact/100000009I01-20.xbrl", SimGoedeInstantie);
        // Each round rebuilds the folders. remove_all on a link removes the link and not what it
        // points to, so the link of the round before goes too.
        std::filesystem::remove_all(Data / "Verzenden");
        std::filesystem::remove_all(Data / "Afgeleverd");
        std::filesystem::remove_all(Data / "Geweigerd");
        // Without this the records of earlier rounds would still be listed and the count of 1
        // below would fail.
        std::filesystem::remove(Verwerktlijst());
        std::filesystem::create_directories(Data / "Verzenden/EDIfact");
        Data.write("Verzenden/EDIfact/100000009I01-20.xbrl", SimGoedeInstantie);
        std::filesystem::remove_all(Data / G.link);
        // Taking away a folder leaves its parent in place, so this normally finds it there; the
        // link cannot be made without it.
        std::filesystem::create_directories(std::filesystem::path(Data / G.link).parent_path());
        // For "Verzenden" the link names the outer folder itself, so that Verzenden/EDIfact still
        // leads to the good file through it. The other two links name its EDIfact folder directly.
        std::filesystem::create_directory_symlink(std::string(G.link) == "Verzenden" ? Buiten.path() : Buiten / "EDIfact",
                                                  Data / G.link);
        Data.write("Status/Waiting.bpi", simLijstBytes({simWachtend("100000009I01-20", 1)}));
        QtrSimVerwerkingsronde(simNu());
        const auto Verwerkt = simLeesLijst(Verwerktlijst());
        ASSERT_EQ(Verwerkt.size(), 1u);
        EXPECT_EQ(Verwerkt[0].Status(), G.status);
        if (G.status == 12) { EXPECT_EQ(Verwerkt[0].Tekst(TStatusIndeling::Foutmelding), "Verzendbestand niet gevonden"); }
        if (G.blijft) { EXPECT_TRUE(std::filesystem::is_regular_file(Verzendmap() + "100000009I01-20.xbrl")); }
        EXPECT_EQ(simBytes(Elders), SimGoedeInstantie);
        std::vector<std::string> Daar;
        for (const auto& E : std::filesystem::recursive_directory_iterator(Buiten.path())) Daar.push_back(E.path());
        // The count is recursive, so a file moved into the linked folder or a new subfolder would
        // show up.
        EXPECT_EQ(Daar.size(), 2u);  // EDIfact and the file in it
        EXPECT_TRUE(std::filesystem::is_symlink(Data / G.link));
    }
}

// A processed list that cannot be written (a full disk) leaves the waiting records and their files for the
// next pass: a pass that went on would take them out of the waiting list with nowhere to show them.
TEST_F(QtrSimVerwerkingTest, AProcessedListThatCannotBeWrittenKeepsTheWaitingRecords) {
    Data.write("Verzenden/EDIfact/100000009I03-20.xbrl", SimGoedeInstantie);
    const std::string Wachtend = simLijstBytes({simWachtend("100000009I03-20", 3)});
    Data.write("Status/Waiting.bpi", Wachtend);
    // Makes atomic saves fail as on a full disk. Everything up to the save of the processed list
    // runs as usual.
    rt::files::setAtomicSaveFaultForTesting(ENOSPC);
    const TQtrSimRonde R = QtrSimVerwerkingsronde(simNu());
    // Switched off before the assertions, because the fault is process-wide and a failing
    // assertion must not carry it into later tests.
    rt::files::setAtomicSaveFaultForTesting(0);
    // Reported with the same flag as a locked processed list, since for the records it comes to
    // the same: they wait for the next pass.
    EXPECT_TRUE(R.VerwerktGeweigerd);
    EXPECT_EQ(R.Verplaatst, 0);
    EXPECT_EQ(R.Verwijderd, 0);
    EXPECT_EQ(simBytes(Wachtlijst()), Wachtend);
    EXPECT_TRUE(rt::files::fileExists(Verzendmap() + "100000009I03-20.xbrl"));
    EXPECT_FALSE(rt::files::fileExists(Verwerktlijst()));
}

// Several processes place records while passes run: every record is processed once and every file
// delivered, whatever the interleaving of the two lists' locks.
TEST_F(QtrSimVerwerkingTest, RecordsPlacedByOtherProcessesAreNeitherLostNorDoubled) {
    // Four writers of 50 records each, 200 in all, against the passes run by the parent.
    constexpr int SimProcessen = 4, SimPerProces = 50;
    std::vector<pid_t> Kinderen;
    for (int P = 0; P < SimProcessen; ++P) {
        const pid_t Pid = ::fork();
        // The child leaves through _exit, so it never returns into googletest and does not run the
        // destructors that would delete the parent's temporary folders.
        if (Pid == 0) {
            // A taken list is asked about again at once, never shown: without waits a lock file caught
            // half-written would be read as free.
            ZetWachtFunctie([](rt::Int32) {});
            // Retry keeps the writer asking until the list is free. The fixture's answer, mrOk,
            // does not ask for another attempt.
            ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, rt::Int32) { return mrRetry; });
            // A forked child inherits the parent's random state; separate programs each draw their own names.
            rt::files::setRandomSeed(static_cast<uint64_t>(::getpid()) * 7919u + static_cast<uint64_t>(P));
            int Fout = 0;
            for (int i = 0; i < SimPerProces; ++i) {
                char Bsn[16];
                // Nine digits that are unique over all writers: a 9, the number of the process and
                // a counter of seven digits. Process 2 with counter 7 gives 920000007.
                std::snprintf(Bsn, sizeof Bsn, "9%d%07d", P, i);
                TStatusRec Rec = simWachtend(std::string(Bsn) + "I01-20", 1);
                Rec.ZetTekst(TStatusIndeling::FiNummer, Bsn);
                Rec.ZetGetal(TStatusIndeling::NummerVorm, 0);
                // The file must be complete before its record is placed, or a pass in between
                // would refuse the record as missing its file. The temporary stream is flushed and
                // closed at the end of this statement.
                std::ofstream(Verzendmap() + Bsn + "I01-20.xbrl", std::ios::binary) << SimGoedeInstantie;
                if (!StatusRecInStatusLijstZetten(Rec)) ++Fout;
            }
            ::_exit(Fout == 0 ? 0 : 1);
        }
        // fork gives -1 on failure, and waiting for that number later would mean waiting for any
        // child.
        ASSERT_GT(Pid, 0);
        Kinderen.push_back(Pid);
    }
    // The parent has real waits replaced as well, while its pause between passes comes from usleep
    // below.
    ZetWachtFunctie([](rt::Int32) {});
    int Lopend = SimProcessen;
    // The bound makes a record that never gets processed end in a failure below and not in an
    // endless loop.
    for (int Ronde = 0; Ronde < 100000; ++Ronde) {
        for (pid_t& Pid : Kinderen) {
            int Status = 0;
            // WNOHANG returns at once while the child still runs, so passes go on alongside the
            // writers. A finished child is set to 0 and skipped from then on.
            if (Pid > 0 && ::waitpid(Pid, &Status, WNOHANG) == Pid) {
                EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
                Pid = 0;
                --Lopend;
            }
        }
        QtrSimVerwerkingsronde(simNu());
        // A writer has placed its records before it ends. Once all have been collected, no new
        // record can arrive, so an empty list then means that the work is done.
        if (Lopend == 0 && simLeesLijst(Wachtlijst()).empty()) break;
        ::usleep(2000);
    }
    EXPECT_TRUE(simLeesLijst(Wachtlijst()).empty());
    std::set<std::string> Berichten;
    for (const TStatusRec& R : simLeesLijst(Verwerktlijst())) {
        EXPECT_EQ(R.Status(), 8) << R.Tekst(TStatusIndeling::BerichtID);
        // insert reports false in second when the identifier was there already, which shows a
        // record that was processed twice.
        EXPECT_TRUE(Berichten.insert(R.Tekst(TStatusIndeling::BerichtID)).second) << R.Tekst(TStatusIndeling::BerichtID);
    }
    // The set holds each identifier once, so a lost record makes this count fall short of 200.
    EXPECT_EQ(Berichten.size(), static_cast<size_t>(SimProcessen * SimPerProces));
    for (const std::string& B : Berichten)
        EXPECT_TRUE(rt::files::fileExists(Data / ("Afgeleverd/" + B + ".xbrl"))) << B;
    // With the check on the delivered files above, this shows that each file was moved and none
    // left behind.
    EXPECT_TRUE(std::filesystem::is_empty(Verzendmap()));
}

}  // namespace

// Covers each wording with the codes that lead to it, along with codes outside the known ones: 0
// and 15 for the status, 7 for the error.
TEST(QtrSimTekstTest, StatusAndErrorCodesReadAsWords) {
    const std::pair<int, const char*> Staten[] = {
        {1, "Klaar voor verzending"}, {2, "In behandeling"}, {7, "In behandeling"}, {8, "Verzonden"},
        {14, "Verzonden"},           {9, "Geweigerd"},      {12, "Geweigerd"},      {13, "Geweigerd"},
        {0, "Onbekend (0)"},         {15, "Onbekend (15)"},
    };
    for (const auto& [Code, Tekst] : Staten)
        EXPECT_EQ(QtrSimStatusTekst(static_cast<uint8_t>(Code)), Tekst) << Code;
    EXPECT_EQ(QtrSimFoutcodeTekst(0), "Geen fout");
    EXPECT_EQ(QtrSimFoutcodeTekst(QtrSimFoutOntbreekt), "Bestand ontbreekt");
    EXPECT_EQ(QtrSimFoutcodeTekst(QtrSimFoutGeenInstantie), "Geen XBRL-instantie");
    // An unknown code keeps its number in the text, so that the user can still report it.
    EXPECT_EQ(QtrSimFoutcodeTekst(7), "Onbekend (7)");
}
