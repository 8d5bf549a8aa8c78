// The office's sending settings: read through the main window's setting access with their defaults and
// the rules for bad values, written back in the same key order.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/Hooks.h"
#include "foundation/Meldingen.h"
#include "sending/Verzendinstellingen.h"

namespace {

// Runs the reader and writer of the settings record against an in-memory map instead of a real
// main window. SetUp registers hooks that serve reads and writes from the map and log each key,
// plus a presenter that collects message texts. A test fills the map or a record, calls
// LeesVerzendInstellingen or SchrijfVerzendInstellingen, then compares fields, stored values, key
// logs and messages. The hooks and the presenter capture the fixture itself, so TearDown has to
// remove them before it is destroyed.
struct VerzendinstellingenTest : ::testing::Test {
    // The settings as the main window holds them, and the keys in the order asked or written.
    std::map<std::string, std::string> Opgeslagen;
    // Both logs only grow during a test, so comparing one with Volgorde() works after a single
    // read or write.
    std::vector<std::string> Gelezen, Geschreven;
    std::vector<AnsiString> Meldingen;
    // Makes only the read of HoeSpecPrint throw, the eighth of fourteen keys, so seven values have
    // been read by then.
    bool LeesFaalt = false;
    void SetUp() override {
        HoofdvensterHooks H;
        H.LeesInstelling = [this](const AnsiString& S, const AnsiString& K, const AnsiString& D) -> AnsiString {
            EXPECT_EQ(S, "VerzendInstellingen");
            Gelezen.push_back(K);
            if (LeesFaalt && K == "HoeSpecPrint") throw std::runtime_error("schijf weg");
            const auto I = Opgeslagen.find(K);
            // A key stored as empty text comes back empty, not as D; a default for an empty value
            // therefore has to come from the reader.
            return I == Opgeslagen.end() ? D : AnsiString(I->second);
        };
        H.SchrijfInstelling = [this](const AnsiString& S, const AnsiString& K, const AnsiString& W) {
            EXPECT_EQ(S, "VerzendInstellingen");
            Geschreven.push_back(K);
            Opgeslagen[K] = W;
            return true;
        };
        RegistreerHoofdvenster(std::move(H));
        // Answers mrOk at once, so a reported error leaves its text here and no dialog waits for a
        // user.
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            Meldingen.push_back(T);
            return mrOk;
        });
    }
    void TearDown() override {
        VerwijderHoofdvenster();
        ZetMeldingPresenter(nullptr);
    }
    // Reading and writing are held to this one order. MetAanslagGB stands before HoeBiljetPrint,
    // whose default depends on it.
    static std::vector<std::string> Volgorde() {
        return {"MetAanslag",   "MetAanslagGB",        "MetAanslagDE",   "Vergrendelen",        "MetVerzendVerslag",
                "VVbestandsformaat", "HoeBiljetPrint", "HoeSpecPrint",   "HoeJaarstukkenprint", "WachtOpAkkoord",
                "StatusWaarschuwingen", "HoeInzenden", "HoeElektronisch", "HoeAkkoordKlant"};
    }
};

TEST_F(VerzendinstellingenTest, EmptySettingsReadAsTheDefaultsInTheKeyOrder) {
    TVerzendInstellingen I;
    I.HoeAkkoordKlant = "x";  // what the caller had is overwritten
    ASSERT_TRUE(LeesVerzendInstellingen(I));
    EXPECT_EQ(Gelezen, Volgorde());
    EXPECT_EQ(I.MetAanslag, 0);
    EXPECT_EQ(I.MetAanslagGB, 0);
    EXPECT_EQ(I.MetAanslagDE, 0);
    EXPECT_EQ(I.Vergrendelen, 1);
    EXPECT_EQ(I.MetVerzendVerslag, 1);
    EXPECT_EQ(I.StatusWaarschuwingen, 1);
    EXPECT_EQ(I.VVbestandsformaat, "r");
    EXPECT_EQ(I.HoeBiljetPrint, "n");
    EXPECT_EQ(I.HoeSpecPrint, "s");
    EXPECT_EQ(I.HoeJaarstukkenprint, "a");
    EXPECT_EQ(I.WachtOpAkkoord, "v");
    EXPECT_EQ(I.HoeInzenden, "e");
    EXPECT_EQ(I.HoeElektronisch, "r");
    EXPECT_EQ(I.HoeAkkoordKlant, "");
    EXPECT_TRUE(Meldingen.empty());
}

// Text fields keep the first character of what is stored, so "pdf" reads as "p". An integer field
// whose text is no 32-bit number falls back to its own default: 99999999999 exceeds 2147483647, so
// MetVerzendVerslag reads as 1.
TEST_F(VerzendinstellingenTest, StoredValuesAndBadOnes) {
    const std::string Lang(300, 'q');
    struct Geval {
        const char* Sleutel;
        std::string Waarde;
        // What the field then reads as: an integer's text or the one-character text.
        const char* Verwacht;
    } Gevallen[] = {
        {"Vergrendelen", "x", "1"},
        {"Vergrendelen", "0", "0"},
        {"MetVerzendVerslag", Lang, "1"},
        {"MetVerzendVerslag", "99999999999", "1"},  // beyond 32 bits: no number
        {"StatusWaarschuwingen", "0", "0"},
        {"MetAanslagDE", "1", "1"},
        {"VVbestandsformaat", "pdf", "p"},
        {"VVbestandsformaat", "", "r"},
        {"HoeSpecPrint", Lang, "q"},
        {"WachtOpAkkoord", "a", "a"},
        {"HoeElektronisch", "c", "c"},  // an old letter is kept as it is
        {"HoeAkkoordKlant", "email", "e"},
    };
    for (const Geval& G : Gevallen) {
        // Replaces the whole map, so no value of an earlier case remains.
        Opgeslagen = {{G.Sleutel, G.Waarde}};
        TVerzendInstellingen I;
        ASSERT_TRUE(LeesVerzendInstellingen(I)) << G.Sleutel;
        // Integers are turned into text so that one comparison serves both kinds of field. A case
        // with a new key needs an entry here too, or at() throws.
        const std::map<std::string, AnsiString> Velden = {
            {"Vergrendelen", std::to_string(I.Vergrendelen)},
            {"MetVerzendVerslag", std::to_string(I.MetVerzendVerslag)},
            {"StatusWaarschuwingen", std::to_string(I.StatusWaarschuwingen)},
            {"MetAanslagDE", std::to_string(I.MetAanslagDE)},
            {"VVbestandsformaat", I.VVbestandsformaat},
            {"HoeSpecPrint", I.HoeSpecPrint},
            {"WachtOpAkkoord", I.WachtOpAkkoord},
            {"HoeElektronisch", I.HoeElektronisch},
            {"HoeAkkoordKlant", I.HoeAkkoordKlant},
        };
        EXPECT_EQ(Velden.at(G.Sleutel), G.Verwacht) << G.Sleutel << "=" << G.Waarde.substr(0, 20);
    }
}

// With MetAanslagGB at 1, a missing or empty HoeBiljetPrint becomes "e", while a stored "g" wins.
// An "x" is no number, so MetAanslagGB falls back to 0 and the form default to "n".
TEST_F(VerzendinstellingenTest, TheFormPrintDefaultFollowsTheEnglishAssessment) {
    struct Geval {
        const char* MetAanslagGB;  // nullptr: missing
        const char* HoeBiljetPrint;
        const char* Verwacht;
    } Gevallen[] = {{"1", nullptr, "e"}, {"1", "", "e"}, {"0", nullptr, "n"}, {nullptr, nullptr, "n"},
                    {"1", "g", "g"},     {"x", nullptr, "n"}};
    for (const Geval& G : Gevallen) {
        Opgeslagen.clear();
        // A nullptr leaves the key out of the map, so the hook returns the caller's default; "" is
        // stored and returned as it is.
        if (G.MetAanslagGB) Opgeslagen["MetAanslagGB"] = G.MetAanslagGB;
        if (G.HoeBiljetPrint) Opgeslagen["HoeBiljetPrint"] = G.HoeBiljetPrint;
        TVerzendInstellingen I;
        ASSERT_TRUE(LeesVerzendInstellingen(I));
        EXPECT_EQ(I.HoeBiljetPrint, G.Verwacht) << (G.MetAanslagGB ? G.MetAanslagGB : "-");
    }
}

TEST_F(VerzendinstellingenTest, WritingStoresEveryFieldInTheKeyOrder) {
    TVerzendInstellingen I;
    I.MetAanslagGB = 1;
    I.Vergrendelen = 0;
    // A negative value shows that the integer is stored in full, not reduced to 0 or 1.
    I.StatusWaarschuwingen = -12;
    I.VVbestandsformaat = "p";
    I.HoeElektronisch = "d";
    SchrijfVerzendInstellingen(I);
    EXPECT_EQ(Geschreven, Volgorde());
    EXPECT_EQ(Opgeslagen["MetAanslag"], "0");
    EXPECT_EQ(Opgeslagen["MetAanslagGB"], "1");
    EXPECT_EQ(Opgeslagen["Vergrendelen"], "0");
    EXPECT_EQ(Opgeslagen["StatusWaarschuwingen"], "-12");
    EXPECT_EQ(Opgeslagen["VVbestandsformaat"], "p");
    EXPECT_EQ(Opgeslagen["HoeElektronisch"], "d");
    EXPECT_EQ(Opgeslagen["HoeAkkoordKlant"], "");
    // Read back, the record is the same.
    TVerzendInstellingen Terug;
    ASSERT_TRUE(LeesVerzendInstellingen(Terug));
    EXPECT_EQ(Terug.StatusWaarschuwingen, -12);
    // MetAanslagGB was stored as 1, so a missing or empty value would read as "e" here; "n" shows
    // that the record's untouched field was written too.
    EXPECT_EQ(Terug.HoeBiljetPrint, "n");
    EXPECT_EQ(Terug.HoeElektronisch, "d");
}

// Vergrendelen comes before the failing key and keeps its stored 0. HoeSpecPrint keeps the
// caller's "g" instead of taking the default "s".
TEST_F(VerzendinstellingenTest, AFailedReadIsReportedAndKeepsWhatWasRead) {
    Opgeslagen = {{"Vergrendelen", "0"}};
    LeesFaalt = true;
    TVerzendInstellingen I;
    I.HoeSpecPrint = "g";
    EXPECT_FALSE(LeesVerzendInstellingen(I));
    EXPECT_EQ(I.Vergrendelen, 0);
    EXPECT_EQ(I.HoeSpecPrint, "g");
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_NE(Meldingen[0].find("Fout bij lezen verzendinstellingen: \r\nschijf weg"), AnsiString::npos) << Meldingen[0];
}

TEST_F(VerzendinstellingenTest, WithoutAMainWindowNothingIsReadOrWritten) {
    VerwijderHoofdvenster();
    TVerzendInstellingen I;
    // Differs from the default of 1, so a 0 afterwards proves that the failed read did not fill in
    // defaults either.
    I.Vergrendelen = 0;
    EXPECT_FALSE(LeesVerzendInstellingen(I));
    EXPECT_EQ(I.Vergrendelen, 0);
    SchrijfVerzendInstellingen(I);
    EXPECT_TRUE(Gelezen.empty());
    EXPECT_TRUE(Geschreven.empty());
}

}  // namespace
