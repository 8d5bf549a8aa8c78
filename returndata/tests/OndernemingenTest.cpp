#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "TestJaarstukken.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Files.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelStream.h"

using namespace testaangifte;
using namespace testjaarstukken;
namespace fs = std::filesystem;

namespace {

// Adds an enterprise with filled annual accounts, linked to the file, as the new-annual-accounts dialog
// leaves it.
Int32 VoegOndernemingToe(Omgeving& o, int seed, Int32 eigenaar, const std::string& bestand) {
    const Int32 i = Ondernemingen.NieuweOnderneming();
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    w.Ondernemingsrecord.ZetEigenaar(eigenaar);
    w.Ondernemingsrecord.ZetEigenaarLetter(eigenaar == 2 ? "b" : eigenaar == 1 ? "p" : "a");
    for (std::size_t b = 600; b < 620; ++b) w.Ondernemingsrecord.Bytes[b] = static_cast<uint8_t>(seed + b);
    if (!bestand.empty()) ZetJaarstukkenbestand(o.pad(bestand), w.Ondernemingsrecord);
    w.Bestandsstatus = BestandGeladen;
    VulJaarstukken(seed);
    return i;
}

std::vector<JaarstukFoto> FotoVanAlle() {
    std::vector<JaarstukFoto> r;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        EXPECT_TRUE(Ondernemingen.WisselOnderneming(i));
        r.push_back(NeemJaarstukken());
    }
    return r;
}

void Herlees(Omgeving& o) {
    WisAlles();
    BeginLeeg();
    RegistreerOndernemingenHooks(&OndernemingenRecords());
    ASSERT_TRUE(LeesAangifte(o.aangifte()));
}

std::vector<uint8_t> Bytes(const std::string& pad) {
    const auto d = rt::files::readFile(pad);
    return d ? std::vector<uint8_t>(d->begin(), d->end()) : std::vector<uint8_t>{};
}

// The first enterprise record of a written return, changed in place.
void WijzigEersteOndernemingsrecord(std::vector<uint8_t>& data, const std::function<void(TOndernemingsrecord&)>& wijzig) {
    std::size_t pos = 0;
    for (const Record& r : Loop(data)) {
        if (r.tag == 1025) break;
        pos += 8 + static_cast<std::size_t>(r.grootte);
    }
    TOndernemingsrecord record;
    std::copy_n(data.begin() + static_cast<long>(pos + 8), record.Bytes.size(), record.Bytes.begin());
    wijzig(record);
    std::copy(record.Bytes.begin(), record.Bytes.end(), data.begin() + static_cast<long>(pos + 8));
}

// The return with two enterprises: the filer's (beside the return under its name) and a shared one.
struct TweeOndernemingen : ::testing::Test {
    Omgeving omgeving;
    void SetUp() override {
        VulAangifte(25);
        VoegOndernemingToe(omgeving, 1, 0, "Klant.a21w");
        VoegOndernemingToe(omgeving, 2, 2, "Winkel.a21w");
        VulPriveKaarten();
    }
};

TEST_F(TweeOndernemingen, RoundTripKeepsTheEnterprisesTheirAnnualAccountsAndCards) {
    omgeving.stub.percentages = {{0, 60}, {1, 40}};
    ASSERT_TRUE(SlaAangifteOp(omgeving.aangifte()));
    const auto voor = FotoVanAlle();
    const auto aangifteVoor = Neem();
    const auto priveVoor = PriveInvesteringen;
    ASSERT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Bestandsnaam(), "*");
    ASSERT_EQ(Ondernemingen.GetOnderneming(1).Ondernemingsrecord.Bestandsnaam(), "Winkel.a21w");

    Herlees(omgeving);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_TRUE(omgeving.meldingen.empty());
    EXPECT_TRUE(Neem() == aangifteVoor);
    EXPECT_TRUE(PriveInvesteringen == priveVoor);
    const auto na = FotoVanAlle();
    ASSERT_EQ(na.size(), voor.size());
    for (std::size_t i = 0; i < voor.size(); ++i) {
        EXPECT_TRUE(na[i].teksten == voor[i].teksten) << "teksten " << i;
        EXPECT_TRUE(na[i].posten == voor[i].posten) << "posten " << i;
        EXPECT_TRUE(na[i].a == voor[i].a) << "a " << i;
        EXPECT_TRUE(na[i].lijstA == voor[i].lijstA) << "lijstA " << i;
        EXPECT_TRUE(na[i].lijstB == voor[i].lijstB) << "lijstB " << i;
        EXPECT_TRUE(na[i].lijstC == voor[i].lijstC) << "lijstC " << i;
        EXPECT_TRUE(na[i].kaarten == voor[i].kaarten) << "kaarten " << i;
        EXPECT_TRUE(na[i].investeringen == voor[i].investeringen) << "investeringen " << i;
        EXPECT_TRUE(na[i].record == voor[i].record) << "record " << i;
        EXPECT_TRUE(na[i].bijzonder == voor[i].bijzonder) << "bijzonder " << i;
        EXPECT_TRUE(na[i].totalen == voor[i].totalen) << "totalen " << i;
        EXPECT_TRUE(na[i].b == voor[i].b && na[i].c == voor[i].c && na[i].vulteller == voor[i].vulteller) << i;
        EXPECT_TRUE(na[i].investeringsblok == voor[i].investeringsblok) << i;
        EXPECT_TRUE(na[i] == voor[i]) << i;
    }
    // The last slot of each list came back.
    EXPECT_TRUE(na[0].lijstA.back().Gevuld());
    EXPECT_TRUE(na[1].lijstB.back().Gevuld());
    // The shared enterprise's share of 60% travels as a 10-byte extended real.
    Ondernemingen.WisselOnderneming(1);
    std::array<uint8_t, 10> zestig{};
    rt::bytes::putExtended(zestig.data(), 60.0L);
    EXPECT_EQ((std::array<uint8_t, 10>{0, 0, 0, 0, 0, 0, 0, 0xF0, 0x04, 0x40}), zestig);
    EXPECT_TRUE(std::equal(zestig.begin(), zestig.end(), OndernemingsKaart(1).Bytes.begin() + 361));
    EXPECT_EQ(OndernemingsKaart(1).Reeel(TOndernemingsKaart::EigendomsPercentage, 1), 40.0L);
}

// The guard makes the enterprise that was current at its making current again when it ends, on the
// normal way out and when an exception passes.
TEST_F(TweeOndernemingen, TheGuardMakesTheEnterpriseOfItsMakingCurrentAgain) {
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    {
        const TOndernemingTerug terug;
        ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
        EXPECT_EQ(Ondernemingen.Huidig, 1);
    }
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    try {
        const TOndernemingTerug terug;
        ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
        throw std::runtime_error("afgebroken");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Ondernemingen.Huidig, 0);
}

TEST_F(TweeOndernemingen, LayoutOfTheEnterpriseRecordsAndOfAnAnnualAccountsFile) {
    ASSERT_TRUE(SlaAangifteOp(omgeving.aangifte()));
    const auto gelopen = Loop(Bytes(omgeving.aangifte()));
    // After the 726 fixed records: per enterprise 1025 and its 1027 cards, the cards, the persons'
    // investment cards and block, one summary per enterprise, the slot lists, the two paths.
    std::vector<Record> staart(gelopen.begin() + 726, gelopen.end());
    std::vector<Record> verwacht = {{1025, 832}, {1027, 205}, {1027, 205}, {1025, 832}, {1027, 205}, {1027, 205}};
    for (int i = 0; i < 25; ++i) verwacht.push_back({1043, 311});
    for (int i = 0; i < 8; ++i) verwacht.push_back({1024, 205});
    verwacht.push_back({1016, 180});
    verwacht.push_back({1018, 144});
    verwacht.push_back({1018, 144});
    ASSERT_GE(staart.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) EXPECT_EQ(staart[i], verwacht[i]) << i;

    const auto jaarstukken = Loop(Bytes(omgeving.pad("Winkel.a21w")));
    std::vector<Record> wb = {{1029, 2460}, {1021, 4800}};
    for (int i = 0; i < 30; ++i) wb.push_back({1042, 311});
    wb.push_back({1022, 1414});
    wb.push_back({1023, 960});
    for (int i = 0; i < 50; ++i) wb.push_back({1025, 192});
    wb.push_back({1040, 300});
    for (int i = 0; i < 50; ++i) wb.push_back({1041, 265});
    for (int i = 0; i < 26; ++i) wb.push_back({1043, 265});
    for (int i = 0; i < 4; ++i) wb.push_back({1026, 449});
    wb.push_back({1016, 180});
    EXPECT_EQ(jaarstukken, wb);
    // The person byte and the card number lead each special-investment card.
    const auto data = Bytes(omgeving.aangifte());
    std::size_t pos = 0;
    int gezien = 0;
    while (pos + 8 <= data.size()) {
        const int32_t tag = rt::bytes::getI32(&data[pos]), grootte = rt::bytes::getI32(&data[pos + 4]);
        if (tag == 1027) {
            EXPECT_EQ(data[pos + 8], gezien % 2);
            EXPECT_EQ(rt::bytes::get16(&data[pos + 9]), 101);  // sorted first, renumbered from 101
            ++gezien;
        }
        pos += 8 + static_cast<std::size_t>(grootte);
    }
    EXPECT_EQ(gezien, 4);
}

TEST(Ondernemingen, AnEnterpriseWhoseFileIsMissingStaysWithItsSummaryAndCanBeRelinked) {
    Omgeving o;
    VulAangifte(3);
    VoegOndernemingToe(o, 1, 0, "Eerste.a21w");
    VoegOndernemingToe(o, 2, 1, "Tweede.a21w");
    VoegOndernemingToe(o, 3, 0, "Derde.a21w");
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    const auto voor = FotoVanAlle();
    const auto tweede = Bytes(o.pad("Tweede.a21w"));
    fs::create_directories(o.pad("elders"));
    fs::rename(o.pad("Tweede.a21w"), o.pad("elders/Tweede.a21w"));

    Herlees(o);
    ASSERT_EQ(Ondernemingen.Count(), 3);
    ASSERT_EQ(o.meldingen.size(), 1u);
    EXPECT_EQ(o.meldingen[0].rfind("Jaarstukkenbestand niet gevonden:\n\r" + o.pad("Tweede.a21w") + "\r\nU kunt op zoek", 0), 0u);
    TWbStream& ontbrekend = Ondernemingen.GetOnderneming(1);
    EXPECT_EQ(ontbrekend.Bestandsstatus, BestandNietGevonden);
    EXPECT_TRUE(ontbrekend.Ontbreekt);
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ondernemingen.GetOnderneming(i).Ondernemingstotalen, voor[i].totalen) << i;
    EXPECT_EQ(ontbrekend.Ondernemingsrecord, voor[1].record);
    // Its filled special-investment cards (the others are not stored).
    for (int p = 0; p < 2; ++p) EXPECT_TRUE(ontbrekend.Bijzondere[p][0] == voor[1].bijzonder[p][0]) << p;
    EXPECT_FALSE(Ondernemingen.WisselOnderneming(1));

    // Saved again without the file: the enterprise, its cards and its summary stay in the return.
    o.meldingen.clear();
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    Herlees(o);
    ASSERT_EQ(Ondernemingen.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ondernemingen.GetOnderneming(i).Ondernemingstotalen, voor[i].totalen) << i;
    EXPECT_EQ(Ondernemingen.GetOnderneming(1).Ondernemingsrecord.Bestandsnaam(), "Tweede.a21w");

    // Linked again to the file where it now lies.
    o.meldingen.clear();
    ASSERT_TRUE(HerkoppelJaarstukken(Ondernemingen.GetOnderneming(1), o.pad("elders/Tweede.a21w")));
    EXPECT_EQ(o.meldingen.size(), 1u);  // the note on another storage area
    EXPECT_EQ(Ondernemingen.GetOnderneming(1).Bestandsstatus, BestandGeladen);
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    const JaarstukFoto terug = NeemJaarstukken();
    EXPECT_EQ(terug.teksten, voor[1].teksten);
    EXPECT_EQ(terug.kaarten, voor[1].kaarten);
    EXPECT_EQ(Bytes(o.pad("elders/Tweede.a21w")), tweede);
}

TEST(Ondernemingen, RemovingTheFirstOfThreeWithTheSecondMissingMakesTheThirdCurrent) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    VoegOndernemingToe(o, 2, 0, "B.a21w");
    VoegOndernemingToe(o, 3, 0, "C.a21w");
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    fs::remove(o.pad("B.a21w"));
    Herlees(o);
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    Ondernemingen.VerwijderOnderneming(0);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    EXPECT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_EQ(JaarstukTekst(3), "Onderneming 3");
}

TEST(Ondernemingen, RemovingTheOnlyEnterpriseLeavesANewEmptyCurrentOne) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    Ondernemingen.VerwijderOnderneming(0);
    ASSERT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(Ondernemingen.HuidigeOnderneming().Bestandsstatus, GeenBestand);
    EXPECT_EQ(JaarstukTekst(1), "01012020");
    EXPECT_EQ(JaarstukKaartVulteller, 1);
}

TEST(Ondernemingen, AReadWithoutEnterprisesMakesAnEmptyOneCurrent) {
    Omgeving o;
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    Herlees(o);
    ASSERT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_FALSE(Ondernemingen.HeeftJaarstukken());
}

TEST(Ondernemingen, AFailedAnnualAccountsSaveFailsTheSaveOfTheReturn) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    VoegOndernemingToe(o, 2, 0, "B.a21w");
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    const auto aangifte = Bytes(o.aangifte());
    // Someone made the file read-only behind the program's back: it cannot be saved.
    ASSERT_TRUE(rt::files::setReadOnly(o.pad("A.a21w"), true));
    o.meldingen.clear();
    EXPECT_FALSE(SlaAangifteOp(o.aangifte()));
    EXPECT_EQ(Bytes(o.aangifte()), aangifte);
    ASSERT_FALSE(o.meldingen.empty());
    EXPECT_EQ(o.meldingen[0].rfind("Fout bij opslaan jaarstukken:\r\n", 0), 0u);
    TWbStream& a = Ondernemingen.GetOnderneming(0);
    EXPECT_EQ(a.Bestandsstatus, BestandGeladen);
    EXPECT_EQ(a.Opslaanvlag, 0);
    // Once it can be written again, the next save keeps both enterprises.
    ASSERT_TRUE(rt::files::setReadOnly(o.pad("A.a21w"), false));
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    Herlees(o);
    EXPECT_EQ(Ondernemingen.Count(), 2);
}

TEST(Ondernemingen, TheUsersNoDropsTheAnnualAccountsFromTheReturn) {
    Omgeving o;
    // An enterprise without a file name while a file of the return's name exists: the dialog is offered,
    // and the user declines to save.
    VoegOndernemingToe(o, 1, 0, "");
    rt::files::atomicSave(o.pad("Klant.a21w"), "iets");
    o.antwoord = mrNo;
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    EXPECT_EQ(o.stub.dialogen, 1);
    EXPECT_EQ(o.meldingen.back(), "De jaarstukken bevatten gegevens.\r\nWilt u de jaarstukken opslaan?");
    Herlees(o);
    ASSERT_EQ(Ondernemingen.Count(), 1);
    EXPECT_FALSE(Ondernemingen.HeeftJaarstukken());
}

TEST(Ondernemingen, ARenamedFileIsSavedUnderTheNewNameBeforeTheOldOneGoes) {
    Omgeving o;
    const Int32 i = VoegOndernemingToe(o, 1, 0, "");
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    w.Ondernemingsrecord.ZetBestandsnaam("Oud.wbk");
    rt::files::atomicSave(o.pad("Oud.wbk"), "oude jaarstukken");
    ASSERT_TRUE(w.SchrijfStream());
    rt::files::setAtomicSaveFaultForTesting(EIO);
    EXPECT_FALSE(w.SlaJaarstukkenOp());
    EXPECT_TRUE(w.OpslagMislukt);
    EXPECT_EQ(rt::files::readFile(o.pad("Oud.wbk")), std::optional<std::string>("oude jaarstukken"));
    rt::files::setAtomicSaveFaultForTesting(0);
    EXPECT_TRUE(w.SlaJaarstukkenOp());
    EXPECT_EQ(w.Ondernemingsrecord.Bestandsnaam(), "Oud.a21w");
    EXPECT_FALSE(rt::files::fileExists(o.pad("Oud.wbk")));
    EXPECT_TRUE(rt::files::fileExists(o.pad("Oud.a21w")));
}

// The hidden temporary files of saves left in the folder.
std::size_t TijdelijkeBestanden(const Omgeving& o) {
    std::size_t n = 0;
    for (const auto& e : rt::files::findEntries(o.map(), "*")) n += !e.name.empty() && e.name[0] == '.';
    return n;
}

TEST(Ondernemingen, TheReturnsFilesAreAllWrittenBeforeTheFirstRenameAndTheReturnComesLast) {
    Omgeving o;
    VulAangifte(3);
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    VoegOndernemingToe(o, 2, 0, "B.a21w");
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    const auto a0 = Bytes(o.pad("A.a21w")), b0 = Bytes(o.pad("B.a21w")), r0 = Bytes(o.aangifte());
    // New annual accounts for both enterprises and a new return.
    for (Int32 i : {0, 1}) {
        ASSERT_TRUE(Ondernemingen.WisselOnderneming(i));
        JaarstukTekst(5) = "gewijzigd " + std::to_string(i);
    }
    PersoonsTekst(0, 10001) = "Gewijzigd";

    // The return cannot be written: no annual-accounts file is touched either.
    ASSERT_TRUE(rt::files::setReadOnly(o.aangifte(), true));
    EXPECT_FALSE(SlaAangifteOp(o.aangifte()));
    ASSERT_TRUE(rt::files::setReadOnly(o.aangifte(), false));
    EXPECT_EQ(Bytes(o.pad("A.a21w")), a0);
    EXPECT_EQ(Bytes(o.pad("B.a21w")), b0);
    EXPECT_EQ(Bytes(o.aangifte()), r0);
    EXPECT_EQ(TijdelijkeBestanden(o), 0u);

    // The second annual-accounts file cannot be written: the first stays as it was.
    ASSERT_TRUE(rt::files::setReadOnly(o.pad("B.a21w"), true));
    EXPECT_FALSE(SlaAangifteOp(o.aangifte()));
    ASSERT_TRUE(rt::files::setReadOnly(o.pad("B.a21w"), false));
    EXPECT_EQ(Bytes(o.pad("A.a21w")), a0);
    EXPECT_EQ(Bytes(o.aangifte()), r0);
    EXPECT_EQ(TijdelijkeBestanden(o), 0u);

    // Stopped before the second rename, as a power loss would stop it: the first annual accounts are
    // new, the second and the return still old.
    o.meldingen.clear();
    rt::files::setAtomicSaveFaultForTesting(EIO, 1);
    EXPECT_FALSE(SlaAangifteOp(o.aangifte()));
    rt::files::setAtomicSaveFaultForTesting(0);
    EXPECT_NE(Bytes(o.pad("A.a21w")), a0);
    EXPECT_EQ(Bytes(o.pad("B.a21w")), b0);
    EXPECT_EQ(Bytes(o.aangifte()), r0);
    EXPECT_EQ(TijdelijkeBestanden(o), 0u);
    ASSERT_FALSE(o.meldingen.empty());
    EXPECT_EQ(o.meldingen.back(), "Fout bij het opslaan van " + o.aangifte() + "\r\n" + o.pad("B.a21w"));

    // Stopped before the last rename: every annual-accounts file is new, the return is renamed last.
    rt::files::setAtomicSaveFaultForTesting(EIO, 2);
    EXPECT_FALSE(SlaAangifteOp(o.aangifte()));
    rt::files::setAtomicSaveFaultForTesting(0);
    EXPECT_NE(Bytes(o.pad("B.a21w")), b0);
    EXPECT_EQ(Bytes(o.aangifte()), r0);

    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    EXPECT_NE(Bytes(o.aangifte()), r0);
    Herlees(o);
    EXPECT_EQ(PersoonsTekst(0, 10001), "Gewijzigd");
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    EXPECT_EQ(JaarstukTekst(5), "gewijzigd 1");
}

TEST(Ondernemingen, AFileUnderAnOldNameGoesOnlyOnceTheReturnThatNamesTheNewOneIsInPlace) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "Oud.a21w");
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    // A return that names its annual accounts by an older name: the record in the file changed, the
    // file renamed.
    auto data = Bytes(o.aangifte());
    AnsiString gelezen;
    WijzigEersteOndernemingsrecord(data, [&](TOndernemingsrecord& record) {
        gelezen = record.Bestandsnaam();
        record.ZetBestandsnaam("Oud.wbk");
    });
    ASSERT_EQ(gelezen, "Oud.a21w");
    ASSERT_TRUE(rt::files::atomicSave(o.aangifte(), std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
    fs::rename(o.pad("Oud.a21w"), o.pad("Oud.wbk"));
    const auto oud = Bytes(o.pad("Oud.wbk"));
    Herlees(o);
    ASSERT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandGeladen);
    JaarstukTekst(5) = "gewijzigd";

    // The annual accounts are renamed, the return is not: the old file stays for the old return, which
    // still names it.
    rt::files::setAtomicSaveFaultForTesting(EIO, 1);
    EXPECT_FALSE(SlaAangifteOp(o.aangifte()));
    rt::files::setAtomicSaveFaultForTesting(0);
    EXPECT_TRUE(rt::files::fileExists(o.pad("Oud.a21w")));
    EXPECT_EQ(Bytes(o.pad("Oud.wbk")), oud);
    Herlees(o);
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Bestandsnaam(), "Oud.wbk");
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandGeladen);
    // Saved through: the old file goes once the return that names the new one is in place. The file
    // that the failed save left under the new name is no longer known as this one's: it stays, and the
    // annual accounts take a free name.
    const auto achtergelaten = Bytes(o.pad("Oud.a21w"));
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    EXPECT_FALSE(rt::files::fileExists(o.pad("Oud.wbk")));
    EXPECT_EQ(Bytes(o.pad("Oud.a21w")), achtergelaten);
    Herlees(o);
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Bestandsnaam(), "Oud_2.a21w");
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandGeladen);
}

TEST(Ondernemingen, NamesAndLinking) {
    Omgeving o;
    EXPECT_EQ(KortBestandsnaam(std::string(60, 'x') + ".a21w", 40), std::string(35, 'x') + ".a21w");
    EXPECT_EQ(KortBestandsnaam("  Bakkerij.A21W ", 40), "Bakkerij.a21w");
    TOndernemingsrecord r;
    r.ZetBestandsnaam("*");
    EXPECT_EQ(JaarstukkenbestandNaam(r), o.pad("Klant.a21w"));
    r.ZetBestandsnaam("");
    EXPECT_EQ(JaarstukkenbestandNaam(r), "");

    // A file in another folder: its folder stored, with the note on the storage area. The file holds the
    // investment block alone, the smallest annual-accounts file: 1016, 180 bytes.
    fs::create_directories(o.pad("B"));
    std::string klein(8 + 180, '\0');
    rt::bytes::putI32(reinterpret_cast<uint8_t*>(klein.data()), 1016);
    rt::bytes::putI32(reinterpret_cast<uint8_t*>(klein.data()) + 4, 180);
    rt::files::atomicSave(o.pad("B/y.a21w"), klein);
    const Int32 i = Ondernemingen.NieuweOnderneming();
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    ZetJaarstukkenbestand(o.pad("B/y.a21w"), w.Ondernemingsrecord);
    EXPECT_EQ(w.Ondernemingsrecord.Bestandsnaam(), "y.a21w");
    EXPECT_EQ(w.Ondernemingsrecord.PadOpgeslagen(), 1);
    EXPECT_EQ(w.Ondernemingsrecord.Pad(), o.pad("B/"));
    ASSERT_EQ(o.meldingen.size(), 1u);
    EXPECT_EQ(o.meldingen[0], "Het jaarstukkenbestand staat in een ander opslaggebied als de \r\naangifte. Als u de aangifte plus "
                              "jaarstukkenbestand op een \r\nandere plaats neerzet dient u het jaarstukkenbestand opnieuw \r\nte koppelen.");
    EXPECT_EQ(w.JaarstukkenbestandNaam(), o.pad("B/y.a21w"));
    EXPECT_TRUE(w.KoppelJaarstukken());
    EXPECT_EQ(ZoekOnderneming(w.Ondernemingsrecord), i);

    // The return's own name.
    ZetJaarstukkenbestand(o.pad("Klant.a21w"), w.Ondernemingsrecord);
    EXPECT_EQ(w.Ondernemingsrecord.Bestandsnaam(), "*");
    EXPECT_EQ(w.Ondernemingsrecord.PadOpgeslagen(), 0);
    EXPECT_EQ(w.OndernemingNaam(), "(naam onderneming = [niet gevuld])");
}

TEST(Ondernemingen, TwoLongNamesThatShortenAlikeNeverShareAFile) {
    Omgeving o;
    const std::string stam(38, 'k');
    rt::files::atomicSave(o.pad(stam + "Eerste.a21w"), "eerste");
    rt::files::atomicSave(o.pad(stam + "Tweede.a21w"), "tweede");
    const Int32 a = Ondernemingen.NieuweOnderneming();
    ZetJaarstukkenbestand(o.pad(stam + "Eerste.a21w"), Ondernemingen.GetOnderneming(a).Ondernemingsrecord);
    const Int32 b = Ondernemingen.NieuweOnderneming();
    ZetJaarstukkenbestand(o.pad(stam + "Tweede.a21w"), Ondernemingen.GetOnderneming(b).Ondernemingsrecord);
    const AnsiString naamA = Ondernemingen.GetOnderneming(a).JaarstukkenbestandNaam();
    const AnsiString naamB = Ondernemingen.GetOnderneming(b).JaarstukkenbestandNaam();
    EXPECT_NE(naamA, naamB);
    EXPECT_EQ(Ondernemingen.GetOnderneming(b).Ondernemingsrecord.Bestandsnaam().size(), 40u);
    EXPECT_EQ(rt::files::readFile(naamA), std::optional<std::string>("eerste"));
    EXPECT_EQ(rt::files::readFile(naamB), std::optional<std::string>("tweede"));
}

TEST(Ondernemingen, ReadOnlyFilesAndTheMainWindowsFlags) {
    Omgeving o;
    struct Stub : JaarstukStub {
        bool opheffen = false, alleenLezen = false;
        bool AlleenLezenOpheffen() override { return opheffen; }
        bool JaarstukkenAlleenLezen() override { return alleenLezen; }
    } stub;
    stub.aangifte = o.aangifte();
    RegistreerJaarstukHooks(&stub);
    const Int32 i = VoegOndernemingToe(o, 1, 0, "A.a21w");
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    ASSERT_TRUE(w.SchrijfStream());
    // Saved while released: read-only on disk, state 3.
    stub.alleenLezen = true;
    ASSERT_TRUE(w.SlaJaarstukkenOp());
    EXPECT_EQ(w.Bestandsstatus, BestandAlleenLezen);
    EXPECT_TRUE(rt::files::isReadOnly(o.pad("A.a21w")));
    // A read-only file is linked in state 3 and not saved over.
    stub.alleenLezen = false;
    const auto inhoud = Bytes(o.pad("A.a21w"));
    ASSERT_TRUE(w.KoppelJaarstukken());
    EXPECT_EQ(w.Bestandsstatus, BestandAlleenLezen);
    VulJaarstukken(5);
    ASSERT_TRUE(w.SchrijfStream());
    EXPECT_TRUE(w.SlaJaarstukkenOp());
    EXPECT_EQ(Bytes(o.pad("A.a21w")), inhoud);
    // While saving and reading again the attribute is lifted.
    stub.opheffen = true;
    ASSERT_TRUE(w.KoppelJaarstukken());
    EXPECT_EQ(w.Bestandsstatus, BestandGeladen);
    EXPECT_FALSE(rt::files::isReadOnly(o.pad("A.a21w")));
    RegistreerJaarstukHooks(&o.stub);
}

TEST(Ondernemingen, SequenceNumbersAndTheDocumentIdFlag) {
    Omgeving o;
    struct Stub : JaarstukStub {
        bool DocumentIdVlag() override { return true; }
    } stub;
    stub.aangifte = o.aangifte();
    RegistreerJaarstukHooks(&stub);
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    VoegOndernemingToe(o, 2, 0, "B.a21w");
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Ondernemingen.GetOnderneming(i).Ondernemingsrecord.Volgnummer(), i + 1);
        EXPECT_EQ(Ondernemingen.GetOnderneming(i).Ondernemingsrecord.DocumentIdVlag(), 1);
    }
    RegistreerJaarstukHooks(&o.stub);
}

TEST(Ondernemingen, ACorruptedAnnualAccountsFileGivesTheMessageAndLeavesTheTablesCleared) {
    Omgeving o;
    const Int32 i = VoegOndernemingToe(o, 1, 0, "A.a21w");
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    ASSERT_TRUE(w.SchrijfStream());
    std::vector<uint8_t> data = w.bytes();
    rt::bytes::putI32(&data[4], 2000);  // the text block claims another size
    TWbStream kapot;
    kapot.assign(data);
    o.meldingen.clear();
    EXPECT_FALSE(kapot.LeesStream());
    ASSERT_EQ(o.meldingen.size(), 1u);
    EXPECT_EQ(o.meldingen[0].rfind("Fout bij lezen van stream\r\n", 0), 0u);
    EXPECT_EQ(JaarstukTekst(3), "");
    EXPECT_EQ(JaarstukKaartVulteller, 1);
    for (std::size_t n : {std::size_t{0}, std::size_t{7}, data.size() - 3}) {
        TWbStream afgekapt;
        afgekapt.assign(std::vector<uint8_t>(data.begin(), data.begin() + static_cast<long>(n)));
        EXPECT_FALSE(afgekapt.LeesStream()) << n;
    }
}

TEST(Ondernemingen, DamagedAnnualAccountsAreRefusedWithTheReadMessage) {
    Omgeving o;
    const Int32 i = VoegOndernemingToe(o, 1, 0, "A.a21w");
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    ASSERT_TRUE(w.SchrijfStream());
    const std::vector<uint8_t> goed = w.bytes();
    const auto lijst = Loop(goed);
    std::size_t kaart = 0, pos = 0;
    while (lijst[kaart].tag != 1042) pos += 8 + lijst[kaart++].grootte;

    struct Geval {
        const char* naam;
        std::vector<uint8_t> data;
        const char* melding;
    };
    std::vector<Geval> gevallen;
    {
        auto d = goed;
        d.insert(d.end(), {0, 0, 0, 0, 0});
        gevallen.push_back({"five bytes after the last record", d, recordhulp::EindeInRecord});
    }
    gevallen.push_back({"cut inside the header of a card", std::vector<uint8_t>(goed.begin(), goed.begin() + pos + 6),
                        recordhulp::EindeInRecord});
    {
        auto d = goed;
        rt::bytes::putI32(&d[pos + 4], -311);
        gevallen.push_back({"a card of a negative size", d, "Grootte opgeslagen record wijkt af van grootte in te lezen record"});
    }
    {
        auto d = goed;
        d.resize(recordhulp::MaxBestandsgrootte + 1, 0);
        gevallen.push_back({"larger than 16 MB", d, recordhulp::TeGroot});
    }
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        VulJaarstukken(7);
        TWbStream kapot;
        kapot.assign(g.data);
        o.meldingen.clear();
        EXPECT_FALSE(kapot.LeesStream());
        EXPECT_EQ(kapot.Foutmelding(), AnsiString("Fout bij lezen van stream\r\n") + g.melding);
        EXPECT_EQ(o.meldingen.size(), 1u);
        EXPECT_EQ(JaarstukTekst(3), "");
        EXPECT_EQ(JaarstukKaartVulteller, 1);
    }
}

TEST_F(TweeOndernemingen, DamagedEnterpriseRecordsFailTheReturnAndLeaveOneEmptyEnterprise) {
    ASSERT_TRUE(SlaAangifteOp(omgeving.aangifte()));
    const auto goed = Bytes(omgeving.aangifte());
    const auto lijst = Loop(goed);
    auto offsetVan = [&](int32_t tag) {
        std::size_t pos = 0, i = 0;
        while (lijst[i].tag != tag) pos += 8 + lijst[i++].grootte;
        return pos;
    };
    struct Geval {
        const char* naam;
        std::vector<uint8_t> data;
        const char* melding;
    };
    std::vector<Geval> gevallen;
    {
        auto d = goed;
        rt::bytes::putI32(&d[offsetVan(1027) + 4], 204);
        gevallen.push_back({"an investment card of another size", d,
                            "Grootte opgeslagen record wijkt af van grootte in te lezen record"});
    }
    gevallen.push_back({"cut inside the header of a summary",
                        std::vector<uint8_t>(goed.begin(), goed.begin() + offsetVan(1018) + 4), recordhulp::EindeInRecord});
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(rt::files::atomicSave(omgeving.aangifte(),
                                          std::string_view(reinterpret_cast<const char*>(g.data.data()), g.data.size())));
        WisAlles();
        BeginLeeg();
        RegistreerOndernemingenHooks(&OndernemingenRecords());
        TZelStream s;
        EXPECT_FALSE(LeesBestand(s, omgeving.aangifte()));
        EXPECT_EQ(s.Foutmelding(), AnsiString("Fout bij lezen van stream\r\n") + g.melding);
        ASSERT_EQ(Ondernemingen.Count(), 1);
        EXPECT_FALSE(Ondernemingen.HeeftJaarstukken());
        EXPECT_EQ(JaarstukTekst(3), "");
    }
}

TEST(Ondernemingen, AnAnnualAccountsFileLargerThan16MBIsNeitherLoadedNorSavedOver) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    VoegOndernemingToe(o, 2, 0, "B.a21w");
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    auto groot = Bytes(o.pad("A.a21w"));
    groot.resize(recordhulp::MaxBestandsgrootte + 1, 0);
    ASSERT_TRUE(rt::files::atomicSave(o.pad("A.a21w"), std::string_view(reinterpret_cast<const char*>(groot.data()), groot.size())));

    Herlees(o);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    TWbStream& a = Ondernemingen.GetOnderneming(0);
    EXPECT_EQ(a.Bestandsstatus, BestandNietGevonden);
    EXPECT_TRUE(a.Ontbreekt);
    EXPECT_EQ(a.size(), 0);
    ASSERT_EQ(o.meldingen.size(), 1u);
    EXPECT_EQ(o.meldingen[0], AnsiString("Fout bij lezen van stream\r\n") + recordhulp::TeGroot + "\r\n" + o.pad("A.a21w"));
    EXPECT_EQ(Ondernemingen.Huidig, 1);

    // Saved again: the file stays as it was and the enterprise keeps its place in the return.
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    EXPECT_EQ(Bytes(o.pad("A.a21w")), groot);
    Herlees(o);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Bestandsnaam(), "A.a21w");
}

TEST(Ondernemingen, OlderLayoutsAreConverted) {
    Omgeving o;
    Ondernemingen.NieuweOnderneming();
    TWbStream w;
    w.Clear();
    // An old text block, the old posts and an old card, then the current blocks.
    std::array<AnsiString, AantalOudeJaarstukteksten> oud;
    for (int t = 0; t < AantalOudeJaarstukteksten; ++t) oud[t] = "oud " + std::to_string(t);
    recordhulp::SchrijfBlok(w, 1027, 1640, [&](uint8_t* p) {
        for (int t = 0; t < AantalOudeJaarstukteksten; ++t) rt::bytes::putShortString(p + t * 41, 40, oud[t]);
    });
    recordhulp::SchrijfBlok(w, 1021, 4800, [](uint8_t* p) { rt::bytes::putI32(p, 42); });
    recordhulp::SchrijfBlok(w, 1020, 2400, [](uint8_t* p) { p[0] = 9; p[2399] = 8; });
    recordhulp::SchrijfBlok(w, 1028, 166, [](uint8_t* p) {
        rt::bytes::putShortString(p, 7, "1301.00");
        rt::bytes::putShortString(p + 10, 1, "E");
        rt::bytes::putI32(p + 12, 123);
    });
    recordhulp::SchrijfBlok(w, 1042, 311, [](uint8_t* p) {
        TKaart k;
        k.KaartCode = "1306.00";
        k.Persoonsletter = "E";
        k.Bedrag[1] = 7;
        SchrijfKaart(k, p);
    });
    recordhulp::SchrijfBlok(w, 1026, 449, [](uint8_t* p) {
        rt::bytes::put16(p + 1, 5);
        rt::bytes::putShortString(p + 3, 21, "a_b~c");
    });
    recordhulp::SchrijfBlok(w, 1026, 449, [](uint8_t* p) { rt::bytes::put16(p + 1, 351); });
    ASSERT_TRUE(w.LeesStream()) << w.Foutmelding();
    EXPECT_EQ(JaarstukTekst(1), "oud 0");
    EXPECT_EQ(JaarstukTekst(40), "oud 39");
    EXPECT_EQ(Post(21001, 1), 42);
    EXPECT_EQ(OudeSpecificatieposten[0], 9);
    EXPECT_EQ(OudeSpecificatieposten[2399], 8);
    ASSERT_EQ(JaarstukKaartVulteller, 3);
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.KaartCode, "1301.00");
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.Bedrag[1], 123);
    EXPECT_EQ(JaarstukKaartOp(2).Kaart.Persoonsletter, "A");
    // The only card with a description sorts first.
    EXPECT_EQ(OndernemingsKaart(1).Omschrijving(), "a-b-c");
}

TEST(Ondernemingen, PreviousEditionSummariesMoveAYear) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    auto& w = Ondernemingen.GetOnderneming(0).Ondernemingstotalen;
    for (int j = 0; j < 36; ++j) w[j] = 100 + j;
    PersoonsItem(0, 6708) = 1;
    PersoonsItem(0, 6703) = 1;
    PersoonsItem(0, 6082) = 555;
    ASSERT_TRUE(SlaAangifteOp(o.aangifte()));
    // Last year's return is read with its annual accounts under last year's extension.
    fs::copy_file(o.pad("A.a21w"), o.pad("A.a20w"));
    WisAlles();
    BeginLeeg();
    RegistreerOndernemingenHooks(&OndernemingenRecords());
    ASSERT_TRUE(LeesAangifte(o.aangifte(), true));
    ASSERT_GE(Ondernemingen.Count(), 1);
    const auto& t = Ondernemingen.GetOnderneming(0).Ondernemingstotalen;
    EXPECT_EQ(t[0], 101);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[4], 105);
    EXPECT_EQ(t[5], 0);
    EXPECT_EQ(t[13], 0);
    EXPECT_EQ(t[32], 555);
    EXPECT_EQ(t[2], 103);
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandGeladen);
}

}  // namespace

namespace {

TEST(Ondernemingen, NewAnnualAccountsThroughTheDialog) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    // Not completed: the enterprise that was added goes again and the first one is current.
    o.stub.dialoogResultaat = 0;
    EXPECT_EQ(NieuweJaarstukken(), 0);
    EXPECT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(JaarstukTekst(3), "Onderneming 1");
    EXPECT_EQ(o.stub.aangifteOpgeslagen, 0);
    // Completed: a new enterprise in state 1, and the return is saved.
    o.stub.dialoogResultaat = 1;
    EXPECT_EQ(NieuweJaarstukken(), 1);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    EXPECT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_EQ(Ondernemingen.HuidigeOnderneming().Bestandsstatus, BestandGeladen);
    EXPECT_EQ(o.stub.aangifteOpgeslagen, 1);
    EXPECT_EQ(o.stub.dialogen, 2);
}

TEST(Ondernemingen, SwitchingToAMissingEnterpriseFailsAndKeepsTheCurrentOne) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    const Int32 b = VoegOndernemingToe(o, 2, 0, "B.a21w");
    Ondernemingen.WisselOnderneming(0);
    Ondernemingen.GetOnderneming(b).Ondernemingsrecord.ZetNaam("Winkel");
    Ondernemingen.GetOnderneming(b).Bestandsstatus = BestandNietGevonden;
    o.meldingen.clear();
    EXPECT_FALSE(Ondernemingen.WisselOnderneming(b));
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    ASSERT_EQ(o.meldingen.size(), 1u);
    EXPECT_EQ(o.meldingen[0], "Fout bij wisselen onderneming: \r\nJaarstukkenbestand Winkel niet gevonden.");
    EXPECT_EQ(JaarstukTekst(3), "Onderneming 1");
}

TEST(Ondernemingen, AConversionAsksBeforeItOverwritesAFile) {
    Omgeving o;
    NotitieStub notities;
    RegistreerNotitieHooks(&notities);
    const Int32 i = VoegOndernemingToe(o, 1, 0, "A.a21w");
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    ASSERT_TRUE(w.SchrijfStream());
    rt::files::atomicSave(o.pad("A.a21w"), "bestaand");
    notities.bezig = true;
    o.antwoord = mrNo;
    EXPECT_TRUE(w.SlaJaarstukkenOp());
    EXPECT_EQ(rt::files::readFile(o.pad("A.a21w")), std::optional<std::string>("bestaand"));
    ASSERT_FALSE(o.meldingen.empty());
    EXPECT_EQ(o.meldingen.back(), "Het jaarstukkenbestand A.a21w is al aanwezig:\r\n" + o.pad("A.a21w") +
                                      "\r\nWilt u dit jaarstukkenbestand overschrijven? ");
    o.antwoord = mrYes;
    EXPECT_TRUE(w.SlaJaarstukkenOp());
    EXPECT_NE(rt::files::readFile(o.pad("A.a21w")), std::optional<std::string>("bestaand"));
    RegistreerNotitieHooks(nullptr);
}

TEST(Ondernemingen, ReloadingAllRefreshesEveryRecordAndKeepsTheCurrentTables) {
    Omgeving o;
    VoegOndernemingToe(o, 1, 0, "A.a21w");
    VoegOndernemingToe(o, 2, 0, "B.a21w");
    JaarstukTekst(3) = "Nieuwe naam";
    Ondernemingen.GetOnderneming(0).Ondernemingsrecord.ZetNaam("");
    Ondernemingen.HerlaadAlle();
    EXPECT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_EQ(JaarstukTekst(3), "Nieuwe naam");
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Naam(), "Onderneming 1");
    EXPECT_EQ(Ondernemingen.GetOnderneming(1).Ondernemingsrecord.Naam(), "Nieuwe naam");
}

}  // namespace

namespace {

TEST(Ondernemingen, SequenceNumbersRunTo999AndThenStayZero) {
    Omgeving o;
    for (int i = 0; i < 1001; ++i) {
        TOndernemingsrecord r;
        r.ZetBestandsnaam("E" + std::to_string(i) + ".a21w");
        TWbStream& w = Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r));
        // Files that are missing: no file is written, but every record is.
        w.Bestandsstatus = BestandNietGevonden;
        w.Ontbreekt = true;
    }
    TZelStream s;
    ASSERT_TRUE(s.SchrijfStream()) << s.Foutmelding();
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Volgnummer(), 1);
    EXPECT_EQ(Ondernemingen.GetOnderneming(998).Ondernemingsrecord.Volgnummer(), 999);
    EXPECT_EQ(Ondernemingen.GetOnderneming(999).Ondernemingsrecord.Volgnummer(), 0);
    EXPECT_EQ(Ondernemingen.GetOnderneming(1000).Ondernemingsrecord.Volgnummer(), 0);
    int records = 0, totalen = 0;
    for (const Record& r : Loop(s.bytes())) {
        records += r.tag == 1025;
        totalen += r.tag == 1018;
    }
    EXPECT_EQ(records, 1001);
    EXPECT_EQ(totalen, 1001);
}

}  // namespace

namespace {

TEST(Ondernemingen, AnEnterpriseFromARecordOfTheConversion) {
    Omgeving o;
    // A file of annual accounts as last year's conversion finds it.
    VoegOndernemingToe(o, 4, 0, "Oud.a21w");
    ASSERT_TRUE(Ondernemingen.HuidigeOnderneming().SchrijfStream());
    ASSERT_TRUE(Ondernemingen.HuidigeOnderneming().SlaJaarstukkenOp());
    const TOndernemingsrecord gevonden = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord;
    WisAlles();
    Ondernemingen.NieuweOnderneming();
    // The empty enterprise is used for it.
    ASSERT_TRUE(NieuweJaarstukkenVanRecord(gevonden));
    EXPECT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(JaarstukTekst(3), "Onderneming 4");
    // A record whose file is missing: nothing is added and the tables stay those of the current one.
    TOndernemingsrecord weg;
    weg.ZetBestandsnaam("Weg.a21w");
    o.meldingen.clear();
    EXPECT_FALSE(NieuweJaarstukkenVanRecord(weg));
    EXPECT_EQ(Ondernemingen.Count(), 1);
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(JaarstukTekst(3), "Onderneming 4");
    EXPECT_EQ(o.meldingen.size(), 1u);
}

}  // namespace

namespace {

// A tree with the return in its own folder ("aangifte") beside a folder of other people's files
// ("buiten"), and everything needed to tell whether anything outside the return's folder changed.
struct VreemdeBestandenBoom {
    Omgeving o;
    std::vector<uint8_t> aangifteBytes;  // the return as the program wrote it
    std::vector<uint8_t> jaarstukken;    // its annual-accounts file

    std::string map() const { return o.pad("aangifte"); }
    std::string buiten() const { return o.pad("buiten"); }

    VreemdeBestandenBoom() {
        fs::create_directories(map());
        fs::create_directories(buiten());
        o.stub.aangifte = o.pad("aangifte/Klant.A21a");
        VulAangifte(3);
        VoegOndernemingToe(o, 1, 0, "aangifte/Klant.a21w");
        EXPECT_TRUE(SlaAangifteOp(o.aangifte()));
        aangifteBytes = Bytes(o.aangifte());
        jaarstukken = Bytes(o.pad("aangifte/Klant.a21w"));
        const std::string tekst = "Dit is geen jaarstukkenbestand, maar een brief aan de klant.";  // 60 bytes
        EXPECT_EQ(tekst.size(), 60u);
        rt::files::atomicSave(buiten() + "/Doc.txt", tekst);
        rt::files::atomicSave(buiten() + "/AlleenLezen.txt", tekst);
        rt::files::setReadOnly(buiten() + "/AlleenLezen.txt", true);
        // Another client's annual accounts, and one kept read-only.
        rt::files::atomicSave(buiten() + "/Jansen.a21w",
                              std::string_view(reinterpret_cast<const char*>(jaarstukken.data()), jaarstukken.size()));
        fs::copy_file(buiten() + "/Jansen.a21w", buiten() + "/Pietersen.a21w");
        rt::files::setReadOnly(buiten() + "/Pietersen.a21w", true);
        // Links inside the return's folder that lead out of it.
        fs::create_directory_symlink("../buiten", map() + "/link");
        fs::create_symlink("../buiten/Jansen.a21w", map() + "/Gelinkt.a21w");
        // In the return's folder: a text under a name of its own, beside another client's annual accounts
        // of the name it would get.
        rt::files::atomicSave(map() + "/Notitie.txt", tekst);
        fs::copy_file(buiten() + "/Jansen.a21w", map() + "/Notitie.a21w");
        o.meldingen.clear();
    }

    // Every entry under the tree's top, the return's folder left out except for the files of others
    // in it: kind, permission bits and contents (or the target of a link).
    std::map<std::string, std::string> Foto() const {
        std::map<std::string, std::string> r;
        for (auto it = fs::recursive_directory_iterator(o.map()); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path p = it->path();
            const std::string rel = fs::relative(p, o.map()).string();
            const bool inAangifte = rel.rfind("aangifte/", 0) == 0;
            if (inAangifte && rel != "aangifte/link" && rel != "aangifte/Gelinkt.a21w" && rel != "aangifte/Notitie.txt" &&
                rel != "aangifte/Notitie.a21w")
                continue;
            const fs::file_status st = fs::symlink_status(p);
            std::string v = std::to_string(static_cast<int>(st.type())) + ":" + std::to_string(static_cast<int>(st.permissions())) + ":";
            if (fs::is_symlink(st)) v += fs::read_symlink(p).string();
            else if (fs::is_regular_file(st)) {
                const auto d = Bytes(p.string());
                v.append(d.begin(), d.end());
            }
            r[rel] = v;
            if (fs::is_symlink(st)) it.disable_recursion_pending();
        }
        return r;
    }

    // The return written again with its enterprise record altered.
    void SchrijfMetRecord(const std::function<void(TOndernemingsrecord&)>& wijzig) {
        std::vector<uint8_t> data = aangifteBytes;
        WijzigEersteOndernemingsrecord(data, wijzig);
        ASSERT_TRUE(rt::files::atomicSave(o.aangifte(), std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
    }
};

std::string NietGevondenMelding(const std::string& pad) {
    return "Jaarstukkenbestand niet gevonden:\n\r" + pad +
           "\r\nU kunt op zoek gaan naar het juiste jaarstukkenbestand en dit \r\nmet de hand koppelen in de rubriek "
           "Overzicht jaarstukken. ";
}

TEST(Ondernemingen, ACraftedReturnNeverReadsOrChangesAFileOutsideItsFolder) {
    VreemdeBestandenBoom boom;
    const std::string map = boom.map() + "/", buiten = boom.buiten();
    struct Geval {
        const char* omschrijving;
        std::string naam;
        uint8_t padOpgeslagen;
        std::string pad;
        std::string melding;
    };
    const Geval gevallen[] = {
        {"a way up to a text", "../buiten/Doc.txt", 0, "", NietGevondenMelding(map + "../buiten/Doc.txt")},
        {"a way up with backslashes", "..\\buiten\\Doc.txt", 0, "", NietGevondenMelding(map + "..\\buiten\\Doc.txt")},
        {"a way up to a read-only file", "../buiten/AlleenLezen.txt", 0, "", NietGevondenMelding(map + "../buiten/AlleenLezen.txt")},
        {"a way up to another client's annual accounts", "../buiten/Jansen.a21w", 0, "",
         NietGevondenMelding(map + "../buiten/Jansen.a21w")},
        {"the parent folder itself", "..", 0, "", NietGevondenMelding(map + "..")},
        {"a drive", "C:Doc.txt", 0, "", NietGevondenMelding(map + "C:Doc.txt")},
        {"a control character", "Doc\x01.a21w", 0, "", NietGevondenMelding(map + "Doc\x01.a21w")},
        {"a stored folder elsewhere, a text", "Doc.txt", 1, buiten, NietGevondenMelding(buiten + "/Doc.txt")},
        {"a stored folder elsewhere, annual accounts", "Jansen.a21w", 1, buiten, NietGevondenMelding(buiten + "/Jansen.a21w")},
        {"a stored folder elsewhere, read-only annual accounts", "Pietersen.a21w", 1, buiten,
         NietGevondenMelding(buiten + "/Pietersen.a21w")},
        {"a stored folder with a way up", "Jansen.a21w", 1, map + "../buiten", NietGevondenMelding(map + "../buiten/Jansen.a21w")},
        {"a stored folder that is a link out", "Jansen.a21w", 1, map + "link", NietGevondenMelding(map + "link/Jansen.a21w")},
        {"a file that is a link out", "Gelinkt.a21w", 0, "", NietGevondenMelding(map + "Gelinkt.a21w")},
        // Stream bevat meer records dan verwacht: the text's first eight bytes are no record the reader takes.
        {"a text in the return's folder beside another client's annual accounts of its new name", "Notitie.txt", 0, "",
         "Fout bij lezen van stream\r\nStream bevat meer records dan verwacht\r\n" + map + "Notitie.txt"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        boom.SchrijfMetRecord([&](TOndernemingsrecord& r) {
            r.ZetBestandsnaam(g.naam);
            r.ZetPadOpgeslagen(g.padOpgeslagen);
            r.ZetPad(g.pad);
        });
        const auto voor = boom.Foto();
        boom.o.meldingen.clear();
        Herlees(boom.o);
        ASSERT_EQ(Ondernemingen.Count(), 2);  // the enterprise kept, and an empty one made current
        const TWbStream& w = Ondernemingen.GetOnderneming(0);
        EXPECT_EQ(w.Bestandsstatus, BestandNietGevonden);
        EXPECT_TRUE(w.Ontbreekt);
        EXPECT_EQ(w.size(), 0);
        ASSERT_EQ(boom.o.meldingen.size(), 1u);
        EXPECT_EQ(boom.o.meldingen[0], g.melding);

        // Saved (and autosaved) again: the record stays as it came, no file is written for it.
        ASSERT_TRUE(SlaAangifteOp(boom.o.aangifte()));
        ASSERT_TRUE(SlaAangifteOp(boom.o.aangifte()));
        EXPECT_TRUE(boom.Foto() == voor);
        Herlees(boom.o);
        EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Bestandsnaam(), g.naam);
        EXPECT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandNietGevonden);
    }
}

// A return copied from Windows with its annual accounts beside it: the record names a folder of Windows
// (a drive path or a share), which is no folder here. The file beside the return is read, no message is
// shown, and a save writes it there; the record keeps the folder for the program on Windows. Where the file is
// not beside the return either, the message names the place it was looked for beside the return.
TEST(Ondernemingen, AWindowsFolderOfTheAnnualAccountsFallsBackToTheFileBesideTheReturn) {
    VreemdeBestandenBoom boom;
    const std::string bakkerij = boom.map() + "/Bakkerij.a21w";
    // The annual accounts the file holds, as the enterprise of the return was filled.
    VulJaarstukken(1);
    const JaarstukFoto verwacht = NeemJaarstukken();
    for (const char* windowsMap : {"C:\\Zel\\IB2020", "\\\\kantoor\\zel\\IB2020\\"}) {
        SCOPED_TRACE(windowsMap);
        rt::files::atomicSave(bakkerij, std::string_view(reinterpret_cast<const char*>(boom.jaarstukken.data()),
                                                         boom.jaarstukken.size()));
        boom.SchrijfMetRecord([&](TOndernemingsrecord& r) {
            r.ZetBestandsnaam("Bakkerij.a21w");
            r.ZetPadOpgeslagen(1);
            r.ZetPad(windowsMap);
        });
        boom.o.meldingen.clear();
        Herlees(boom.o);
        ASSERT_EQ(Ondernemingen.Count(), 1);
        TWbStream& w = Ondernemingen.GetOnderneming(0);
        EXPECT_EQ(w.Bestandsstatus, BestandGeladen);
        EXPECT_FALSE(w.Ontbreekt);
        EXPECT_EQ(w.JaarstukkenbestandNaam(), bakkerij);
        EXPECT_EQ(boom.o.meldingen, std::vector<std::string>{});
        EXPECT_EQ(NeemJaarstukken().teksten, verwacht.teksten);

        // Saved: into the file beside the return, which the next read finds again; the record as it came.
        fs::remove(bakkerij);
        ASSERT_TRUE(SlaAangifteOp(boom.o.aangifte()));
        EXPECT_TRUE(fs::exists(bakkerij));
        Herlees(boom.o);
        const TWbStream& weer = Ondernemingen.GetOnderneming(0);
        EXPECT_EQ(weer.Bestandsstatus, BestandGeladen);
        EXPECT_EQ(weer.Ondernemingsrecord.PadOpgeslagen(), 1);
        EXPECT_EQ(weer.Ondernemingsrecord.Pad(), windowsMap);
        EXPECT_EQ(NeemJaarstukken().teksten, verwacht.teksten);
    }
    // Not beside the return either.
    fs::remove(bakkerij);
    boom.SchrijfMetRecord([&](TOndernemingsrecord& r) {
        r.ZetBestandsnaam("Bakkerij.a21w");
        r.ZetPadOpgeslagen(1);
        r.ZetPad("C:\\Zel\\IB2020");
    });
    boom.o.meldingen.clear();
    Herlees(boom.o);
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandNietGevonden);
    ASSERT_EQ(boom.o.meldingen.size(), 1u);
    EXPECT_EQ(boom.o.meldingen[0], NietGevondenMelding(bakkerij));
}

TEST(Ondernemingen, AReturnWithMoreThanAHundredEnterprisesIsRefusedBeforeAnyFileIsLookedAt) {
    VreemdeBestandenBoom boom;
    for (const int aantal : {100, 101}) {
        SCOPED_TRACE(aantal);
        // Written by the program: enterprises whose files are missing keep their records.
        WisAlles();
        VulAangifte(3);
        for (int i = 0; i < aantal; ++i) {
            TOndernemingsrecord r;
            r.ZetBestandsnaam("../buiten/Doc.txt");
            TWbStream& w = Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r));
            w.Bestandsstatus = BestandNietGevonden;
            w.Ontbreekt = true;
        }
        ASSERT_TRUE(SlaAangifteOp(boom.o.aangifte()));
        const auto voor = boom.Foto();
        boom.o.meldingen.clear();
        WisAlles();
        BeginLeeg();
        RegistreerOndernemingenHooks(&OndernemingenRecords());
        if (aantal == 100) {
            ASSERT_TRUE(LeesAangifte(boom.o.aangifte()));
            EXPECT_EQ(Ondernemingen.Count(), 101);  // with the empty one made current
            EXPECT_EQ(boom.o.meldingen.size(), 100u);
            EXPECT_EQ(boom.o.meldingen[99], NietGevondenMelding(boom.map() + "/../buiten/Doc.txt"));
        } else {
            EXPECT_FALSE(LeesAangifte(boom.o.aangifte()));
            ASSERT_EQ(boom.o.meldingen.size(), 1u);
            EXPECT_EQ(boom.o.meldingen[0], "Fout bij lezen van stream\r\nStream bevat meer dan 100 ondernemingen");
            EXPECT_EQ(Ondernemingen.Count(), 1);
            EXPECT_FALSE(Ondernemingen.HeeftJaarstukken());
        }
        EXPECT_TRUE(boom.Foto() == voor);
    }
}

TEST(Ondernemingen, TwoEnterprisesThatNameOneFileLoadAndSaveItOnce) {
    VreemdeBestandenBoom boom;
    // The second record names the first one's file.
    std::vector<uint8_t> data = boom.aangifteBytes;
    std::size_t pos = 0, lengte = 0;
    for (const Record& r : Loop(data)) {
        if (r.tag == 1025) {
            lengte = 8 + static_cast<std::size_t>(r.grootte);
            break;
        }
        pos += 8 + static_cast<std::size_t>(r.grootte);
    }
    data.insert(data.begin() + static_cast<long>(pos), data.begin() + static_cast<long>(pos),
                data.begin() + static_cast<long>(pos + lengte));
    ASSERT_TRUE(rt::files::atomicSave(boom.o.aangifte(), std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
    Herlees(boom.o);
    ASSERT_EQ(Ondernemingen.Count(), 2);
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandGeladen);
    EXPECT_EQ(Ondernemingen.GetOnderneming(1).Bestandsstatus, BestandNietGevonden);
    ASSERT_EQ(boom.o.meldingen.size(), 1u);
    EXPECT_EQ(boom.o.meldingen[0], NietGevondenMelding(boom.map() + "/Klant.a21w"));

    // Two enterprises loaded with one file (as no read leaves them): the save writes the first one's image.
    TWbStream& tweede = Ondernemingen.GetOnderneming(1);
    tweede.Bestandsstatus = BestandGeladen;
    tweede.Ontbreekt = false;
    tweede.Clear();
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    const JaarstukFoto eerste = NeemJaarstukken();
    ASSERT_TRUE(SlaAangifteOp(boom.o.aangifte()));
    Herlees(boom.o);
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(NeemJaarstukken().teksten, eerste.teksten);
    EXPECT_EQ(Ondernemingen.GetOnderneming(1).Ondernemingsrecord.Bestandsnaam(), "*");
}

TEST(Ondernemingen, RenamingAnAnnualAccountsFileNeverReplacesOrDeletesAnotherFile) {
    VreemdeBestandenBoom boom;
    const std::string map = boom.map() + "/";
    const std::string_view beeld(reinterpret_cast<const char*>(boom.jaarstukken.data()), boom.jaarstukken.size());
    const auto anderen = Bytes(map + "Notitie.a21w");

    // Linked under another extension while a file of its new name is there: a free name, renamed, not copied.
    ASSERT_TRUE(rt::files::atomicSave(map + "Notitie.wbk", beeld));
    rt::files::setReadOnly(map + "Notitie.wbk", true);
    WisAlles();
    const Int32 i = Ondernemingen.NieuweOnderneming();
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    ASSERT_TRUE(HerkoppelJaarstukken(w, map + "Notitie.wbk"));
    EXPECT_EQ(w.Ondernemingsrecord.Bestandsnaam(), "Notitie_2.a21w");
    EXPECT_EQ(Bytes(map + "Notitie.a21w"), anderen);
    EXPECT_FALSE(fs::exists(map + "Notitie.wbk"));
    EXPECT_EQ(Bytes(map + "Notitie_2.a21w"), boom.jaarstukken);
    EXPECT_TRUE(rt::files::isReadOnly(map + "Notitie_2.a21w"));
    EXPECT_EQ(w.Bestandsstatus, BestandAlleenLezen);

    // A return that names a read-only file of another extension: saved under a free name; the read-only
    // file is not deleted, the other client's file not replaced.
    boom.SchrijfMetRecord([](TOndernemingsrecord& r) { r.ZetBestandsnaam("Oud.wbk"); });
    ASSERT_TRUE(rt::files::atomicSave(map + "Oud.wbk", beeld));
    rt::files::setReadOnly(map + "Oud.wbk", true);
    ASSERT_TRUE(rt::files::atomicSave(map + "Oud.a21w", "van een ander"));
    Herlees(boom.o);
    ASSERT_EQ(Ondernemingen.GetOnderneming(0).Bestandsstatus, BestandAlleenLezen);
    ASSERT_TRUE(SlaAangifteOp(boom.o.aangifte()));
    EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Bestandsnaam(), "Oud_2.a21w");
    EXPECT_EQ(Bytes(map + "Oud.a21w"), std::vector<uint8_t>({'v', 'a', 'n', ' ', 'e', 'e', 'n', ' ', 'a', 'n', 'd', 'e', 'r'}));
    EXPECT_TRUE(fs::exists(map + "Oud.wbk"));
    EXPECT_TRUE(rt::files::isReadOnly(map + "Oud.wbk"));
    EXPECT_TRUE(rt::files::isReadOnly(map + "Oud_2.a21w"));
}

}  // namespace

// What an enterprise brings into each person's capital comparison, by the accounts kind and the owner. The
// owner's own accounts (kinds 1 and 3) give their fiscal capital and profit balance to the owner, of an
// enterprise of both the partner half toward zero and the filer the rest (capital 50001: 25000 and 25001;
// profit -7: -3 and -4); accounts divided on the share screen (kind 2), a partnership's whole accounts
// without reduction (type 4, legal-form kind 34) and a record no recalculation marked (kind 0) give what
// the share screen holds for the person.
TEST(Ondernemingen, EachPersonsPartComesFromTheOwnAccountsOrFromTheShareScreen) {
    using D = TOndernemingsrecord::TPersoonsdeel;
    struct Geval {
        Int32 soort, rechtsvorm, eigenaar;
        D aangever, partner;
    };
    const D Scherm0{900, 800, 700}, Scherm1{90, 80, 70};
    const Geval gevallen[] = {
        {1, 1, 0, {50001, 40000, -7}, {}},
        {3, 1, 1, {}, {50001, 40000, -7}},
        {3, 33, 0, {50001, 40000, -7}, {}},
        {1, 1, 2, {25001, 20000, -4}, {25000, 20000, -3}},
        {2, 31, 2, Scherm0, Scherm1},
        {3, 34, 2, Scherm0, Scherm1},
        {0, 0, 0, Scherm0, Scherm1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("soort " + std::to_string(g.soort) + ", rechtsvorm " + std::to_string(g.rechtsvorm) + ", eigenaar " +
                     std::to_string(g.eigenaar));
        TOndernemingsrecord r;
        r.ZetRekeningsoort(g.soort);
        r.ZetResultaat(58, g.rechtsvorm);
        r.ZetEigenaar(g.eigenaar);
        rt::bytes::putI32(r.Bytes.data() + 244, 50001);  // post 21035, fiscal end
        rt::bytes::putI32(r.Bytes.data() + 240, 40000);  // post 21035, fiscal start
        rt::bytes::putI32(r.Bytes.data() + 300, -7);     // post 21022, this year
        for (int p = 0; p < 2; ++p) {
            const D& s = p == 0 ? Scherm0 : Scherm1;
            r.ZetEindvermogen(p, s.Eindvermogen);
            r.ZetBeginvermogen(p, s.Beginvermogen);
            r.ZetWinstaandeel(p, s.Winst);
        }
        for (int p = 0; p < 2; ++p) {
            const D verwacht = p == 0 ? g.aangever : g.partner;
            const D deel = r.Persoonsdeel(p);
            EXPECT_EQ(deel.Eindvermogen, verwacht.Eindvermogen) << p;
            EXPECT_EQ(deel.Beginvermogen, verwacht.Beginvermogen) << p;
            EXPECT_EQ(deel.Winst, verwacht.Winst) << p;
        }
    }
}

// The result array as the return's calculation counts it starts 44 bytes before the result slots: its
// element k is the int32 at 264 + 4k, so that element 6 is the old-age reserve at the start (record offset
// 288) and element 11 + s is result slot s. The accounts' recalculation fills them from the posts and items:
// capital at the end 60.000 (post 21035), other reserves 4.000 (21031 less 21030), the old-age reserve 12.000
// at the start (21030).
TEST(Ondernemingen, TheCalculationsResultArrayLiesOverTheRecordsFieldsAndResultSlots) {
    Omgeving o;
    TWbStream& w = Ondernemingen.GetOnderneming(Ondernemingen.NieuweOnderneming());
    Post(21035, 3) = 60000;
    Post(21031, 3) = 4000 + 15000;
    Post(21030, 3) = 15000;
    Post(21030, 6) = 12000;
    w.SchrijfStream();
    const TOndernemingsrecord& r = w.Ondernemingsrecord;
    EXPECT_EQ(r.FiscaalVermogenEind(), 60000);
    EXPECT_EQ(r.OverigeReservesEind(), 4000);
    EXPECT_EQ(r.Rekenresultaat(6), 12000);
    EXPECT_EQ(r.Rekenresultaat(7), 15000);  // the old-age reserve at the end (292)
    TOndernemingsrecord t;
    for (int s = 0; s <= 52; ++s) t.ZetResultaat(s, 1000 + s);
    for (int s = 0; s <= 52; ++s) EXPECT_EQ(t.Rekenresultaat(11 + s), 1000 + s) << s;
    rt::bytes::putI32(t.Bytes.data() + 264, 7);
    EXPECT_EQ(t.Rekenresultaat(0), 7);
}
