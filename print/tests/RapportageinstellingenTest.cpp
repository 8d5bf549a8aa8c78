// The office's report settings: the five integers of section "RapportageInstellingen" read with their
// default 0 and written back beside the section's other keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "platform/rt/IniFile.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Rapportageinstellingen.h"
#include "returndata/AangifteTabellen.h"
#include "print/tests/AfdrukTestHulp.h"

namespace {

namespace fs = std::filesystem;

// Each test works on a zel.ini in the inherited directory map and on global state: the report
// settings, the persons' codes and the general codes. SetUp and TearDown both reset these globals,
// because a value left behind would change what the next test reads or keeps.
class Rapportage : public afdruktest::AfdrukTest {
protected:
    void SetUp() override {
        AfdrukTest::SetUp();
        RapportageInstellingen = {};
        for (auto& p : Persoonscodes) p.fill({});
        AlgemeneCodes.fill({});
    }
    void TearDown() override {
        RapportageInstellingen = {};
        // Registering an empty set drops the hooks a test installed. Their lambdas point at locals
        // of the test body, such as a NepVerzending or a counter, which no longer exist once the
        // body has returned.
        RegistreerRapportageHooks({});
        for (auto& p : Persoonscodes) p.fill({});
        AlgemeneCodes.fill({});
        AfdrukTest::TearDown();
    }
    // Replaces the whole file. Binary mode keeps every \r\n as written, and the temporary stream
    // closes at the end of the statement, so the text is on disk before an IniFile is opened on
    // it.
    void Bestand(const std::string& Inhoud) { std::ofstream(map / "zel.ini", std::ios::binary) << Inhoud; }
    // Returns the raw bytes, so that a comparison also covers key order and line endings. A file
    // that does not exist gives an empty string.
    std::string Inhoud() const {
        std::ifstream f(map / "zel.ini", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(Rapportage, AMissingSectionReadsAsZeroes) {
    // Starting from values other than 0 shows that reading overwrites all five settings instead of
    // skipping the absent ones.
    RapportageInstellingen = {1, 1, 1, 1, 2};
    rt::IniFile ini(Pad("zel.ini"));
    LeesRapportageInstellingen(ini);
    EXPECT_EQ(RapportageInstellingen, TRapportageInstellingen{});
}

TEST_F(Rapportage, TheFiveKeysAreReadAndAnUnreadableOneIsZero) {
    // The lower-case "metfor" must still be found, and the MetSpecs=1 under [Andere] must not
    // stand in for the unreadable "x" of the section itself.
    Bestand("[RapportageInstellingen]\r\nMetVoorblad=1\r\nmetfor=1\r\nMetSpecs=x\r\nMetBtw=1\r\nWelkeVorm=2\r\n"
            "[Andere]\r\nMetSpecs=1\r\n");
    rt::IniFile ini(Pad("zel.ini"));
    LeesRapportageInstellingen(ini);
    // The members stand in the order MetVoorblad, MetFor, MetSpecs, MetBtw, WelkeVorm, so the
    // third one, 0, is the unreadable key.
    EXPECT_EQ(RapportageInstellingen, (TRapportageInstellingen{1, 1, 0, 1, 2}));
}

TEST_F(Rapportage, WritingKeepsTheSectionsOtherKeys) {
    Bestand("[RapportageInstellingen]\r\nNultoerekening=j\r\nWelkeVorm=0\r\n");
    RapportageInstellingen = {0, 1, 0, 1, 1};
    rt::IniFile ini(Pad("zel.ini"));
    EXPECT_TRUE(SchrijfRapportageInstellingen(ini));
    // A key that exists is changed where it stands: WelkeVorm goes from 0 to 1 on its own line.
    // The four missing keys are appended after it, and Nultoerekening is left alone.
    EXPECT_EQ(Inhoud(), "[RapportageInstellingen]\r\nNultoerekening=j\r\nWelkeVorm=1\r\nMetVoorblad=0\r\nMetFor=1\r\n"
                        "MetSpecs=0\r\nMetBtw=1\r\n");
    // Cleared first, so the values compared below can come only from reading them back.
    RapportageInstellingen = {};
    LeesRapportageInstellingen(ini);
    EXPECT_EQ(RapportageInstellingen, (TRapportageInstellingen{0, 1, 0, 1, 1}));
}

TEST_F(Rapportage, AFileThatCannotBeWrittenIsReported) {
    // The directory "ontbrekend" does not exist. Writing must return false and must not create it.
    rt::IniFile ini(Pad("ontbrekend/zel.ini"));
    EXPECT_FALSE(SchrijfRapportageInstellingen(ini));
    EXPECT_FALSE(fs::exists(map / "ontbrekend"));
}

// ---- the return's choices and the office's defaults

TEST_F(Rapportage, TheRoomChoicesComeFromTheSavedKeysAndThePartnersFromTheFilers) {
    struct Geval {
        const char* regel;
        const char* opgeslagen;  // the saved key's value, nullptr: no key
        const char* aangever;
        const char* partner;
        const char* aangeverNa;
        const char* partnerNa;
    };
    // Jaarruimte takes "n" and "j"; reserveringsruimte also "d".
    const Geval jaarruimte[] = {
        {"empty from the key", "j", "", "", "j", "j"},
        {"invalid from the key", "n", "x", "", "n", "n"},
        {"a valid choice stays", "j", "n", "", "n", "n"},
        {"the partner's own choice stays", "j", "", "n", "j", "n"},
        {"a key without a valid value leaves it", "d", "", "", "", ""},
        {"no key leaves it", nullptr, "", "j", "", "j"},
    };
    // Here "d" is a valid choice, while the same saved value in the table above leaves the codes
    // empty. The second row shows that an invalid partner code takes the filer's "j", not the
    // saved "n".
    const Geval reserveringsruimte[] = {
        {"deels from the key", "d", "", "", "d", "d"},
        {"invalid partner from the filer", "n", "j", "?", "j", "j"},
    };
    // Runs one table against one item and its key. Person 0 is the filer and person 1 the partner.
    // Each row rewrites the file, sets both codes and opens a new IniFile, so no row depends on
    // the one before it.
    const auto loop = [this](const Geval* Gevallen, size_t Aantal, int Item, const char* Sleutel) {
        for (size_t i = 0; i < Aantal; ++i) {
            const Geval& g = Gevallen[i];
            Bestand(g.opgeslagen ? std::string("[RapportageInstellingen]\r\n") + Sleutel + "=" + g.opgeslagen + "\r\n"
                                 : std::string());
            PersoonsCode(0, Item) = g.aangever;
            PersoonsCode(1, Item) = g.partner;
            rt::IniFile ini(Pad("zel.ini"));
            VulStandaardRuimteKeuzes(ini);
            EXPECT_EQ(PersoonsCode(0, Item), g.aangeverNa) << Sleutel << ": " << g.regel;
            EXPECT_EQ(PersoonsCode(1, Item), g.partnerNa) << Sleutel << ": " << g.regel;
        }
    };
    loop(jaarruimte, std::size(jaarruimte), 12025, "AfdrukSettingJaarruimte");
    loop(reserveringsruimte, std::size(reserveringsruimte), 12103, "AfdrukSettingReserveringsruimte");
}

TEST_F(Rapportage, TheReportChoicesTakeTheSectionsKeysOrTheirDefaults) {
    Bestand("[RapportageInstellingen]\r\nMetBtw=1\r\nafdrukkenverschilZVW=a\r\n");
    // The replacing test below ends with "j" for this item when its key is absent, so the "n"
    // checked here shows that an answer was kept and not filled in.
    PersoonsCode(0, 12048) = "n";  // answered: stays
    PersoonsCode(1, 12104) = "j";  // answered: stays
    PersoonsCode(1, 12044) = "x";  // invalid: the filer's
    rt::IniFile ini(Pad("zel.ini"));
    ZetStandaardRapportKeuzes(ini);
    EXPECT_EQ(RapportageInstellingen, (TRapportageInstellingen{0, 0, 0, 1, 0}));
    // Items 12104 and 12088 have no key in the file and fall back to "n"; 12044 takes the "a" of
    // afdrukkenverschilZVW.
    EXPECT_EQ(PersoonsCode(0, 12104), "n");
    EXPECT_EQ(PersoonsCode(0, 12088), "n");
    EXPECT_EQ(PersoonsCode(0, 12044), "a");
    EXPECT_EQ(PersoonsCode(0, 12048), "n");
    EXPECT_EQ(PersoonsCode(1, 12104), "j");
    EXPECT_EQ(PersoonsCode(1, 12044), "a");
    // Only the filer has the last two.
    EXPECT_EQ(PersoonsCode(1, 12088), "");
    EXPECT_EQ(PersoonsCode(1, 12048), "");
}

// The sending settings as a fake keeps them.
struct NepVerzending {
    bool leesbaar = true;
    TVerzendStandaarden opgeslagen{0, 1, 0, "r", "n", "s", "j"};
    int geschreven = 0;
    // The hooks hold a pointer to this object, so it has to outlive their use. When leesbaar is
    // false the read hook returns false and leaves its argument as it was.
    TRapportageHooks Hooks() {
        TRapportageHooks h;
        h.LeesVerzendInstellingen = [this](TVerzendStandaarden& v) {
            if (leesbaar) v = opgeslagen;
            return leesbaar;
        };
        h.SchrijfVerzendInstellingen = [this](const TVerzendStandaarden& v) {
            opgeslagen = v;
            ++geschreven;
        };
        return h;
    }
};

TEST_F(Rapportage, SavingAsDefaultsStoresTheGermanComputationAsItsOwnSwitch) {
    NepVerzending verzending;
    RegistreerRapportageHooks(verzending.Hooks());
    HoeBiljetPrint() = "e";
    HoeSpecPrint() = "r";
    HoeJaarstukkenprint() = "c";
    VVbestandsformaat() = "p";
    Aanslagberekening() = "d";
    RapportageInstellingen = {1, 0, 1, 0, 2};
    PersoonsCode(0, 12025) = "j";
    PersoonsCode(0, 12103) = "d";
    PersoonsCode(0, 12104) = "n";
    PersoonsCode(0, 12088) = "j";
    PersoonsCode(0, 12044) = "a";
    PersoonsCode(0, 12048) = "n";
    PersoonsCode(1, 12025) = "n";  // the partner's choices are not saved
    rt::IniFile ini(Pad("zel.ini"));
    EXPECT_TRUE(BewaarRapportKeuzesAlsStandaard(ini));
    EXPECT_EQ(verzending.geschreven, 1);
    // Exactly one of the three switches is on: "d" gives 0, 0, 1.
    EXPECT_EQ(verzending.opgeslagen.MetAanslag, 0);
    EXPECT_EQ(verzending.opgeslagen.MetAanslagGB, 0);
    EXPECT_EQ(verzending.opgeslagen.MetAanslagDE, 1);
    EXPECT_EQ(verzending.opgeslagen.HoeBiljetPrint, "e");
    EXPECT_EQ(verzending.opgeslagen.HoeSpecPrint, "r");
    EXPECT_EQ(verzending.opgeslagen.HoeJaarstukkenprint, "c");
    EXPECT_EQ(verzending.opgeslagen.VVbestandsformaat, "p");
    // The file did not exist before. The five report settings come first, then the filer's six
    // choices, each under its own key: 12104 is investoprapport, 12088 Nultoerekening, 12044
    // afdrukkenverschilZVW and 12048 afdrukkenZorgwijktaf.
    EXPECT_EQ(Inhoud(), "[RapportageInstellingen]\r\nMetVoorblad=1\r\nMetFor=0\r\nMetSpecs=1\r\nMetBtw=0\r\n"
                        "WelkeVorm=2\r\nAfdrukSettingJaarruimte=j\r\nAfdrukSettingReserveringsruimte=d\r\n"
                        "investoprapport=n\r\nNultoerekening=j\r\nafdrukkenverschilZVW=a\r\n"
                        "afdrukkenZorgwijktaf=n\r\n");
    // Each language has its own switch.
    for (const auto& [taal, n, gb, de] : {std::tuple{"n", 1, 0, 0}, {"e", 0, 1, 0}, {"g", 0, 0, 0}}) {
        // Each round saves over the previous one, so a switch set earlier must be cleared again.
        // With "g" all three end at 0.
        Aanslagberekening() = taal;
        EXPECT_TRUE(BewaarRapportKeuzesAlsStandaard(ini));
        EXPECT_EQ(verzending.opgeslagen.MetAanslag, n) << taal;
        EXPECT_EQ(verzending.opgeslagen.MetAanslagGB, gb) << taal;
        EXPECT_EQ(verzending.opgeslagen.MetAanslagDE, de) << taal;
    }
}

TEST_F(Rapportage, UnreadableSendingSettingsSaveNothing) {
    NepVerzending verzending;
    verzending.leesbaar = false;
    RegistreerRapportageHooks(verzending.Hooks());
    Aanslagberekening() = "d";
    RapportageInstellingen = {1, 1, 1, 1, 1};
    rt::IniFile ini(Pad("zel.ini"));
    EXPECT_FALSE(BewaarRapportKeuzesAlsStandaard(ini));
    EXPECT_EQ(verzending.geschreven, 0);
    // No file at all means that the failed read stopped the saving before the report settings were
    // written.
    EXPECT_FALSE(fs::exists(map / "zel.ini"));
}

TEST_F(Rapportage, ReplacingByTheDefaultsKeepsTheAddressAndFillsTheRoomChoicesOfBothPersons) {
    Bestand("[RapportageInstellingen]\r\nAfdrukSettingJaarruimte=j\r\nAfdrukSettingReserveringsruimte=d\r\n"
            "investoprapport=j\r\nWelkeVorm=1\r\n");
    int gevuld = 0;
    TRapportageHooks h;
    // The main form's filling: the report part as it does it, and a general code from the sending settings.
    h.ZetStandaardKeuzes = [this, &gevuld] {
        ++gevuld;
        rt::IniFile ini(Pad("zel.ini"));
        ZetStandaardRapportKeuzes(ini);
        HoeBiljetPrint() = "n";
    };
    RegistreerRapportageHooks(std::move(h));
    AdresInHeader() = "j";
    HoeBiljetPrint() = "g";
    Aanslagberekening() = "e";
    // These are valid answers, which plain filling would keep. The "j" and "d" expected below
    // therefore require the old choices to be dropped first.
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12025) = "n";
        PersoonsCode(p, 12103) = "n";
        PersoonsCode(p, 12104) = "n";
        PersoonsCode(p, 12044) = "n";
    }
    PersoonsCode(0, 12088) = "j";
    PersoonsCode(0, 12048) = "a";
    RapportageInstellingen = {1, 1, 1, 1, 2};
    rt::IniFile ini(Pad("zel.ini"));
    VervangRapportKeuzesDoorStandaard(ini);
    EXPECT_EQ(gevuld, 1);
    EXPECT_EQ(AdresInHeader(), "j");
    EXPECT_EQ(HoeBiljetPrint(), "n");
    EXPECT_EQ(Aanslagberekening(), "");  // no sending settings to fill it from
    for (int p = 0; p <= 1; ++p) {
        EXPECT_EQ(PersoonsCode(p, 12025), "j") << p;
        EXPECT_EQ(PersoonsCode(p, 12103), "d") << p;
        EXPECT_EQ(PersoonsCode(p, 12104), "j") << p;
        EXPECT_EQ(PersoonsCode(p, 12044), "j") << p;
    }
    EXPECT_EQ(PersoonsCode(0, 12088), "n");
    // The section has no key for 12088 or 12048, so both take their defaults, which differ: "n"
    // and "j".
    EXPECT_EQ(PersoonsCode(0, 12048), "j");
    // The section's report settings were read again, not changed.
    EXPECT_EQ(RapportageInstellingen, (TRapportageInstellingen{0, 0, 0, 0, 1}));
    // The file held no MetVoorblad, so finding one would mean that the settings had been written
    // back.
    EXPECT_EQ(Inhoud().find("MetVoorblad"), std::string::npos);
}

TEST_F(Rapportage, WithoutTheMainFormTheStandInFillsTheReportChoicesFromTheUsersSettings) {
    // The settings file that is read when no hook is registered. The stream does not create
    // directories, so this path must already exist under map.
    const fs::path lokaal = map / "local" / "Korvalin" / "Instellingen" / "KorvalinLokaal.ini";
    std::ofstream(lokaal, std::ios::binary) << "[RapportageInstellingen]\r\nMetFor=1\r\nNultoerekening=j\r\n";
    // This relies on no ZetStandaardKeuzes hook being registered, which TearDown takes care of
    // after the other tests.
    ZetStandaardKeuzes();
    EXPECT_EQ(RapportageInstellingen, (TRapportageInstellingen{0, 1, 0, 0, 0}));
    EXPECT_EQ(PersoonsCode(0, 12088), "j");
    EXPECT_EQ(PersoonsCode(0, 12104), "n");
}

}  // namespace
