#include "returns/Converteerbedragen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calculation/AbRegel.h"
#include "calculation/Lijfrente.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Toeslagen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Bytes.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/RekenToestand.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/ZelStream.h"
#include "returndata/ZelVjStream.h"
#include "returns/tests/BeheerTestHulp.h"
#include "returns/tests/VorigJaarSchrijver.h"

namespace conversietest {

namespace vj = vorigjaar;

// The return's file name for the annual accounts beside it.
struct ConversieJaarstukHooks : TJaarstukHooks {
    AnsiString Aangifte;
    AnsiString AangifteBestand() override { return Aangifte; }
};

// Last year's return written by the independent writer into a storage area, read as the conversion reads
// it, converted, saved as this year's return and read back.
class ConversieTest : public beheertest::BeheerMap {
protected:
    void SetUp() override {
        BeheerMap::SetUp();
        RegistreerOndernemingenHooks(&OndernemingenRecords());
        RegistreerJaarstukHooks(&hooks_);
        if (KaartAantal == 0) MaakKaartenbak();
        LeegKaartenbak();
        NieuweAangifte();
        OudeJaartabel = {};
        WisVorigeWaardetabel();
        InitPriveInvesteringen();
        ZorgVoorCodeTabel();
    }
    void TearDown() override {
        RegistreerOndernemingenHooks(nullptr);
        RegistreerJaarstukHooks(nullptr);
        BeheerMap::TearDown();
    }

    AnsiString Pad(const std::string& naam) const { return MapTekst() + "/" + naam; }

    // Writes last year's return and reads it as last year's edition.
    void LeesVorigJaar(const vj::TAangifte& a, const std::string& naam = "Jansen") {
        vj::SchrijfBytes((Map / (naam + ".A20A")).string(), a.Bytes());
        hooks_.Aangifte = Pad(naam + ".A20A");
        LeegKaartenbak();
        NieuweAangifte();
        ASSERT_TRUE(LeesAangifte(Pad(naam + ".A20A"), true));
    }
    void Converteer(int L) {
        ConverteerAangifteVariabelen(L);
        if (L > 0) ConverteerPriveInvesteringen();
    }
    // Saves as this year's return and reads it back into emptied tables.
    void SlaOpEnLeesTerug(const std::string& naam = "Jansen") {
        hooks_.Aangifte = Pad(naam + ".A21a");
        ASSERT_TRUE(SlaAangifteOp(Pad(naam + ".A21a")));
        LeegKaartenbak();
        NieuweAangifte();
        InitPriveInvesteringen();
        ASSERT_TRUE(LeesAangifte(Pad(naam + ".A21a")));
    }

    struct TKaartBeeld {
        std::string Code, Letter, Merk, Codeteken, Omschrijving, Periode;
        std::vector<int32_t> Bedragen;  // 1..8
        bool operator==(const TKaartBeeld&) const = default;
        friend void PrintTo(const TKaartBeeld& k, std::ostream* o) {
            *o << k.Code << "/" << k.Letter << "/" << k.Merk << "/" << k.Codeteken << "/" << k.Omschrijving << "/"
               << k.Periode << "/";
            for (int32_t b : k.Bedragen) *o << b << ",";
        }
    };
    static std::vector<TKaartBeeld> ActieveKaarten() {
        std::vector<TKaartBeeld> uit;
        for (Int32 n = 1; n < KaartVulteller; ++n) {
            const TKaartPositie& pos = KaartOp(n);
            if (pos.Status != KaartInGebruik) continue;
            const TKaart& k = pos.Kaart;
            uit.push_back({k.KaartCode, k.Persoonsletter, k.Conversiemerk, k.Codeteken, k.Omschrijving, k.VeldA,
                           std::vector<int32_t>(k.Bedrag.begin() + 1, k.Bedrag.begin() + 9)});
        }
        return uit;
    }

    ConversieJaarstukHooks hooks_;
};

vj::TKaart Kaart(const char* code, const char* letter, std::vector<int32_t> bedragen, const char* omschrijving = "",
                 const char* periode = "", const char* codeteken = "") {
    vj::TKaart k;
    k.Code = code;
    k.Letter = letter;
    for (std::size_t i = 0; i < bedragen.size(); ++i) k.Bedrag[i + 1] = bedragen[i];
    k.Omschrijving = omschrijving;
    k.Periode = periode;
    k.Codeteken = codeteken;
    return k;
}

// A filer with a partner: texts, codes, figures of last year and cards of every rule.
vj::TAangifte Voorbeeld() {
    vj::TAangifte a;
    a.Kop = {"P. Jansen", "123456782", "", "2", "M. Jansen", ""};
    for (int p = 0; p < 2; ++p) {
        a.T(p, 10001) = "Voornaam";     // level 0 clears 10001-10019
        a.T(p, 10016) = "0101-3112";    // cleared at every level
        a.T(p, 10021) = "Jansen";       // kept at every level
        a.T(p, 10022) = "Dorpsstraat";
        a.T(p, 10040) = "notitie";      // level 0 clears it; the filer's always
        a.K(p, 12007) = p == 0 ? "m" : "v";
        a.K(p, 12008) = "x";            // kept at levels 1 and 2
        a.K(p, 12020) = "z";            // in no keep list
        a.K(p, 12050) = "j";            // becomes 12035 (levels 1 and 2 keep it)
        a.P(p, 6082) = 900;             // becomes 6598
        a.P(p, 6400) = 1200;
        a.P(p, 6085) = 2000;
        a.P(p, 6087) = 300;
        a.P(p, 6273) = 200;
        a.P(p, 6500) = 77;              // cleared at level 1 only
        a.W(0, p, 41) = 30000;
        a.W(0, p, 43) = 1000;
        a.W(0, p, 55) = 500;
    }
    a.K(0, 12009) = "g";
    a.K(0, 12006) = "j";
    a.K(0, 12053) = "j";                // the annual room with this year: 6379 less 6273
    a.T(0, 10180) = "15062019";         // before 2020: 10180, 10179 and 12059 cleared
    a.T(0, 10179) = "afspraak";
    a.K(0, 12059) = "j";
    a.T(1, 10180) = "15062020";
    a.T(1, 10179) = "afspraak";
    a.K(1, 12059) = "j";
    a.G(11001) = "q";
    a.G(11035) = "a";
    a.G(11036) = "3";
    a.Kaarten = {
        Kaart("1160.00", "A", {0, 20}, "Aandelen", "", "j"),
        Kaart("0410.00", "A", {0, 0, 500}, "Loon"),
        Kaart("1110.00", "A", {1, 2, 3, 4, 5}, "Pand kort", "0101-3006"),
        Kaart("1110.00", "E", {1, 2, 3, 4, 5}, "Pand heel", "0107-3112", "n"),
        Kaart("5025.00", "A", {0, 7}, "Vervalt"),
        Kaart("0640.00", "A", {0, 8}, "Alleen niveau 2"),
        Kaart("9999.00", "A", {1}, "Onbekend"),
        // Its calculation puts 1 in column 3 for a card with a text.
        Kaart("0801.00", "A", {}, "Een uitspraak van de inspecteur over de waardering van het pand"),
    };
    return a;
}

// 6379 = 30000 + 1000 + P6085 2000 - 500 - P6087 300 = 32200, less P6273 200 for the filer ("j" in 12053).
constexpr int32_t Inkomen6379Aangever = 32000;

TEST_F(ConversieTest, LevelsDecideWhatIsCarried) {
    using B = std::vector<int32_t>;
    const std::string lang = "Een uitspraak van de inspecteur over de waardering van het pand";
    struct Geval {
        int L;
        std::vector<TKaartBeeld> kaarten;
        int32_t p6379, p6598, p6579, p6500;
        const char* k12008;
        const char* k12035;
        const char* t10001;
        const char* g11035;
    } gevallen[] = {
        {0, {}, 0, 0, 0, 0, "", "", "", ""},
        {1,
         {{"1160.00", "A", "*", "j", "Aandelen", "", B{0, 20, 0, 0, 0, 0, 0, 0}},
          {"0410.00", "A", "*", "", "Loon", "", B(8, 0)},
          // 2 <- 2, 1 <- 5, 4 <- 1
          {"1110.00", "E", "*", "n", "Pand heel", "0101-3112", B{5, 2, 0, 1, 0, 0, 0, 0}},
          {"0801.00", "A", "*", "", lang, "", B{0, 0, 1, 0, 0, 0, 0, 0}}},
         0, 0, 0, 0, "x", "j", "Voornaam", "a"},
        {2,
         {{"1160.00", "A", "*", "j", "Aandelen", "", B{0, 20, 0, 0, 0, 0, 0, 0}},
          {"0410.00", "A", "*", "", "Loon", "", B{0, 0, 500, 0, 0, 0, 0, 0}},
          {"1110.00", "E", "*", "n", "Pand heel", "0101-3112", B{5, 2, 0, 1, 0, 0, 0, 0}},
          {"0640.00", "A", "*", "", "Alleen niveau 2", "", B{0, 8, 0, 0, 0, 0, 0, 0}},
          {"0801.00", "A", "*", "", lang, "", B{0, 0, 1, 0, 0, 0, 0, 0}}},
         Inkomen6379Aangever, 900, 12, 77, "x", "j", "Voornaam", "a"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.L);
        LeesVorigJaar(Voorbeeld());
        Converteer(g.L);
        SlaOpEnLeesTerug();
        EXPECT_EQ(ActieveKaarten(), g.kaarten);
        EXPECT_EQ(PersoonsItem(0, 6379), g.p6379);
        EXPECT_EQ(PersoonsItem(0, 6598), g.p6598);
        EXPECT_EQ(PersoonsItem(0, 6579), g.p6579);
        EXPECT_EQ(PersoonsItem(0, 6500), g.p6500);
        EXPECT_EQ(PersoonsItem(0, 6082), 0);
        EXPECT_EQ(PersoonsCode(0, 12008), g.k12008);
        EXPECT_EQ(PersoonsCode(0, 12035), g.k12035);
        EXPECT_EQ(PersoonsCode(0, 12007), "m");
        EXPECT_EQ(PersoonsCode(1, 12007), "v");
        EXPECT_EQ(PersoonsCode(0, 12020), "");
        EXPECT_EQ(PersoonsCode(0, 12101), "g");
        EXPECT_EQ(PersoonsCode(0, 12102), "j");
        EXPECT_EQ(PersoonsTekst(0, 10001), g.t10001);
        EXPECT_EQ(PersoonsTekst(0, 10016), "");
        EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
        EXPECT_EQ(PersoonsTekst(0, 10022), "Dorpsstraat");
        EXPECT_EQ(PersoonsTekst(0, 10040), "");
        EXPECT_EQ(PersoonsTekst(1, 10040), g.L == 0 ? "" : "notitie");
        // A date before 2020 in 10180 goes with its two companions; a later one stays.
        EXPECT_EQ(PersoonsTekst(0, 10180), "");
        EXPECT_EQ(PersoonsTekst(0, 10179), "");
        EXPECT_EQ(PersoonsCode(0, 12059), "");
        EXPECT_EQ(PersoonsTekst(1, 10180), "15062020");
        EXPECT_EQ(PersoonsCode(1, 12059), g.L == 0 ? "" : "j");
        EXPECT_EQ(AlgemeneCode(11001), "");
        EXPECT_EQ(AlgemeneCode(11035), g.g11035);
        // With a partner: 11029 "j"; 11018 "j" for the choice "3" at levels that keep 11036.
        EXPECT_EQ(AlgemeneCode(11029), "j");
        EXPECT_EQ(AlgemeneCode(11018), g.L == 0 ? "" : "j");
        EXPECT_TRUE(ConversiePartner);
        EXPECT_EQ(PartnerAanwezig, 2);
    }
}

// The premium screen of the annual room ("0601.00") and the residence factor of the allowances are entries the
// calculation keeps beside the tables, in the items the file stores them in: last year's premium income 25.000
// (6144), pension accrual 300 (6378), reserve increase 400 (6142) and factor 0,75 (6024 as 7.500). Level 1
// clears 6001-6025 and 6100-6169 but not 6378, level 2 carries them all: the screens show what the level
// carried of the items, also in the converted return saved and opened again.
TEST_F(ConversieTest, ThePremiumScreenAndTheResidenceFactorShowWhatTheLevelCarries) {
    // The calculation's entries beside the tables, registered as the program registers them.
    RegistreerRekenstaat();
    struct TTerug {
        ~TTerug() {
            ToeslagInvoerHooks() = {};
            RegistreerRekenHooks(nullptr);
            RegistreerRekenToestandHooks(nullptr);
            LijfrentePremieRecord = {};
            Woonlandfactor = {1.0L, 1.0L};
        }
    } terug;
    struct Geval {
        int L;
        Int32 inkomen, aangroei, dotatie;
        long double factor;
    };
    for (const Geval& g : {Geval{1, 0, 300, 0, 1.0L}, Geval{2, 25000, 300, 400, 0.75L}}) {
        SCOPED_TRACE(g.L);
        vj::TAangifte a = Voorbeeld();
        a.P(0, 6144) = 25000;
        a.P(0, 6378) = 300;
        a.P(0, 6142) = 400;
        a.P(0, 6024) = 7500;
        LeesVorigJaar(a);
        ASSERT_EQ(LijfrentePremieRecord[0][0], 25000);
        ASSERT_EQ(Woonlandfactor[0], 0.75L);
        Converteer(g.L);
        for (int keer = 1; keer <= 2; ++keer) {
            EXPECT_EQ(LijfrentePremieRecord[0][0], g.inkomen) << keer;
            EXPECT_EQ(LijfrentePremieRecord[0][1], g.aangroei) << keer;
            EXPECT_EQ(LijfrentePremieRecord[0][2], g.dotatie) << keer;
            EXPECT_EQ(Woonlandfactor[0], g.factor) << keer;
            SlaOpEnLeesTerug();
        }
    }
}

TEST_F(ConversieTest, TheLongDescriptionSpansBothTextLinesOfTheFile) {
    LeesVorigJaar(Voorbeeld());
    Converteer(1);
    SlaOpEnLeesTerug();
    // The converted file, walked by its own layout: the card of "0801.00" holds the 63 characters at 86..149.
    std::ifstream f(Map / "Jansen.A21a", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    const std::string lang = "Een uitspraak van de inspecteur over de waardering van het pand";
    const std::size_t plaats = bytes.find(std::string("\x07") + "0801.00");
    ASSERT_NE(plaats, std::string::npos);
    EXPECT_EQ(static_cast<unsigned char>(bytes[plaats + 86]), lang.size());
    EXPECT_EQ(bytes.substr(plaats + 87, lang.size()), lang);
}

TEST_F(ConversieTest, YearTablesRollOnAndTheLossIsSetOff) {
    vj::TAangifte a = Voorbeeld();
    // Filer: a loss of 5000 set off against 1000 and 1500 of the set-off table and 1200 of P6400.
    a.W(0, 0, 430) = -5000;
    a.Verreken[0][1][5] = 1000;
    a.Verreken[0][2][5] = 1500;
    // Partner: variant 2 (item 3 is 12), income 7000 there; 99 in variant 0 is not hers.
    a.W(0, 1, 3) = 12;
    a.W(2, 1, 430) = 7000;
    a.W(0, 1, 430) = 99;
    a.Verreken[1][2][5] = 800;
    a.P(1, 6400) = 400;
    for (int r = 0; r < 10; ++r) {
        a.NietGerZA[0][r][5] = 100 + r;
        a.VerliesRecAB[0][r][5] = 200 + r;
        a.VerliesOudeJaren[0][r][5] = 300 + r;
    }
    a.W(0, 0, 23) = 777;
    for (int j = 0; j < 8; ++j) {
        a.Inhaal[0][static_cast<std::size_t>(j)][0] = j + 1;
        a.Inhaal[0][static_cast<std::size_t>(j)][10] = 10 + j;
        a.Inhaal[0][static_cast<std::size_t>(j)][12] = 1000 * j;
    }
    a.P(0, 6385) = 55;
    a.P(0, 6310) = 500;
    a.W(0, 0, 118) = 66;
    LeesVorigJaar(a);
    Converteer(1);
    SlaOpEnLeesTerug();
    // a = 5000 - 1000 - 1500 - 1200 = 1300 left: P6400 = -1300; nothing left of b2 and b3.
    EXPECT_EQ(PersoonsItem(0, 6400), -1300);
    EXPECT_EQ(PersoonsItem(0, 6397), 1200);
    EXPECT_EQ(InkomensverliesTabel[0][0][1], 0);
    EXPECT_EQ(InkomensverliesTabel[0][1][1], 0);
    EXPECT_EQ(PersoonsItem(1, 6400), 7000);
    EXPECT_EQ(InkomensverliesTabel[1][0][1], 800);
    EXPECT_EQ(InkomensverliesTabel[1][1][1], 400);
    for (int r = 0; r <= 7; ++r) {
        EXPECT_EQ(NietGerZATabel[0][r][1], 101 + r) << r;
        EXPECT_EQ(VerliesRecABTabel[0][r][1], 201 + r) << r;
        EXPECT_EQ(PersoonsItem(0, 6711 + r), 301 + r) << r;
    }
    EXPECT_EQ(NietGerZATabel[0][8][1], 777);
    for (int j = 0; j <= 6; ++j) {
        const auto& rij = Inhaalruimtetabel[0][static_cast<std::size_t>(j)];
        EXPECT_EQ(rij[0], j + 2) << j;
        EXPECT_EQ(rij[10], 0) << j;
        EXPECT_EQ(rij[12], 1000 * (j + 1) + 11 + j) << j;
    }
    // 2019 from the figures before level 1 cleared them: P6379, P6385, P6085 - P6310 and P6417 (= V118).
    const auto& rij2019 = Inhaalruimtetabel[0][7];
    EXPECT_EQ(rij2019[0], Inkomen6379Aangever);
    EXPECT_EQ(rij2019[1], 55);
    EXPECT_EQ(rij2019[2], 1500);
    EXPECT_EQ(rij2019[3], 66);
    EXPECT_EQ(rij2019[10], 0);
    EXPECT_EQ(PersoonsItem(0, 6379), 0);
    EXPECT_EQ(PersoonsItem(0, 6385), 0);
}

TEST_F(ConversieTest, MigrationFormMovesForeignCards) {
    struct Geval {
        const char* migratie;
        const char* biljetNa;
        const char* code12014;
        std::vector<std::pair<std::string, std::string>> kaarten;   // code and owner of the active cards
    } gevallen[] = {
        // Not "e": the "M" rubric's "A" card inactive, "B" to "A", "C" inactive; the form kind cleared.
        {"i", "", "", {{"0941.00", "A"}, {"0941.00", "E"}}},
        // Emigration: the Dutch-period cards go; the form becomes "c". The foreign-period cards of a
        // rubric without a Dutch-period column are then switched off by the recalculation.
        {"e", "c", "n", {{"0410.00", "A"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.migratie);
        vj::TAangifte a = Voorbeeld();
        a.Kaarten = {
            Kaart("0410.00", "A", {0, 0, 100}, "Loon"),     // rubric marked "M"
            Kaart("0941.00", "B", {1}, "Buitenland"),
            Kaart("0941.00", "F", {}, ""),                   // not filled
            Kaart("0941.00", "F", {2}, "Partner"),
            Kaart("0941.00", "C", {3}, "NL-periode"),
        };
        a.K(0, 12010) = "m";
        a.K(1, 12010) = "m";
        a.K(0, 12080) = g.migratie;
        a.K(0, 12014) = "d";
        a.T(0, 10155) = "01072019";
        LeesVorigJaar(a);
        Converteer(2);
        SlaOpEnLeesTerug();
        std::vector<std::pair<std::string, std::string>> actief;
        for (const TKaartBeeld& k : ActieveKaarten()) actief.emplace_back(k.Code, k.Letter);
        EXPECT_EQ(actief, g.kaarten);
        EXPECT_EQ(PersoonsCode(0, 12010), g.biljetNa);
        EXPECT_EQ(PersoonsCode(1, 12010), "");
        EXPECT_EQ(PersoonsCode(0, 12014), g.code12014);
        EXPECT_EQ(PersoonsCode(0, 12080), "");
        EXPECT_EQ(PersoonsTekst(0, 10155), "");
    }
}

TEST_F(ConversieTest, CarriedPersonInvestmentCardsAreCompacted) {
    vj::TAangifte a = Voorbeeld();
    auto kaart = [](uint16_t nr, const char* omschr, int32_t b107, int32_t betaald, int32_t voor, int32_t tot) {
        vj::TPriveKaart k;
        k.Nummer = nr;
        k.Omschr = omschr;
        k.DatInvest = "01022018";
        k.Bedrag107 = b107;
        k.Betaald = betaald;
        k.VoorAftrek = voor;
        k.TotAftrek = tot;
        k.Bedrag139 = 9;
        k.Antillen = "n";
        return k;
    };
    a.Investeringen = {kaart(10, "Dit jaar", 5, 1, 1, 1), kaart(251, "Op", 0, 100, 0, 100),
                       kaart(252, "Bus", 500, 300, 100, 1000), kaart(253, "Kraan", 50, 2000, 900, 1000)};
    LeesVorigJaar(a);
    Converteer(1);
    EXPECT_EQ(VoorgaandeInvesteringenAantal, (std::array<Int32, 2>{252, 250}));
    SlaOpEnLeesTerug();
    EXPECT_EQ(PriveKaart(0, 10).Omschrijving(), "");
    const TPriveKaart& bus = PriveKaart(0, 251);
    EXPECT_EQ(bus.Omschrijving(), "Bus");
    EXPECT_EQ(bus.Nummer(), 251);
    EXPECT_EQ(rt::bytes::getI32(bus.Bytes.data() + 107), 500);
    EXPECT_EQ(rt::bytes::getI32(bus.Bytes.data() + 139), 9);
    EXPECT_EQ(rt::bytes::getShortString(bus.Bytes.data() + 179, 1), "n");
    EXPECT_EQ(rt::bytes::getI32(bus.Bytes.data() + 47), 0);          // Betaald is not carried
    EXPECT_EQ(rt::bytes::getI32(bus.Bytes.data() + 67), 400);        // 100 + min(300, 1000 - 100)
    const TPriveKaart& kraan = PriveKaart(0, 252);
    EXPECT_EQ(kraan.Omschrijving(), "Kraan");
    EXPECT_EQ(rt::bytes::getI32(kraan.Bytes.data() + 67), 1000);     // 900 + min(2000, 100)
    EXPECT_EQ(PriveKaart(0, 253).Omschrijving(), "");
}

TEST_F(ConversieTest, LevelZeroEmptiesThePersonInvestmentCards) {
    vj::TAangifte a = Voorbeeld();
    vj::TPriveKaart k;
    k.Nummer = 251;
    k.Omschr = "Bus";
    k.Bedrag107 = 500;
    a.Investeringen = {k};
    LeesVorigJaar(a);
    Converteer(0);
    SlaOpEnLeesTerug();
    for (int i = 1; i <= 300; ++i) ASSERT_EQ(PriveKaart(0, i).Omschrijving(), "") << i;
    EXPECT_EQ(VoorgaandeInvesteringenAantal, (std::array<Int32, 2>{300, 300}));
}

TEST_F(ConversieTest, SharesTakeTheirEndValuesAsStartValues) {
    vj::TAangifte a = Voorbeeld();
    a.Aandelen = {{0, {1, 10, 20, 30, 40}}};
    LeesVorigJaar(a);
    Converteer(2);
    SlaOpEnLeesTerug();
    TAbRegel r{ABlijst[0][0]};
    EXPECT_EQ(r.Bedrag(0), 1);
    EXPECT_EQ(r.Bedrag(1), 20);
    EXPECT_EQ(r.Bedrag(2), 0);
    EXPECT_EQ(r.Bedrag(3), 40);
    EXPECT_EQ(r.Bedrag(4), 0);
}

TEST_F(ConversieTest, AReturnWithoutPartnerGetsNoPartnerCodes) {
    vj::TAangifte a = Voorbeeld();
    a.Kop[3] = "0";
    LeesVorigJaar(a);
    Converteer(2);
    EXPECT_EQ(AlgemeneCode(11029), "");
    EXPECT_EQ(AlgemeneCode(11018), "");
    EXPECT_FALSE(ConversiePartner);
}

TEST_F(ConversieTest, BadLevelsAndVariantsRaise) {
    LeesVorigJaar(Voorbeeld());
    for (int L : {-1, 3}) {
        try {
            ConverteerAangifteVariabelen(L);
            ADD_FAILURE() << L;
        } catch (const EVitFouten& e) {
            EXPECT_EQ(e.message(), "foutieve SoortConversie in Converteerbedragen");
        }
    }
    vj::TAangifte a = Voorbeeld();
    a.W(0, 0, 3) = 17;   // variant 7
    LeesVorigJaar(a);
    EXPECT_THROW(ConverteerAangifteVariabelen(1), rt::Exception);
}

TEST_F(ConversieTest, PersonsWhoDiedBeforeTheYearLeaveTheReturn) {
    struct Geval {
        int L;
        int overleden;   // -1 nobody, 0 the filer, 1 the partner
        const char* aangever;
        const char* partner;
        Int32 partnerAanwezig;
    } gevallen[] = {
        {1, -1, "Jansen", "Pietersen", 2},
        {1, 0, "Pietersen", "", 0},     // the partner becomes the filer
        {2, 1, "Jansen", "", 0},
        {0, 0, "Jansen", "Pietersen", 2},  // level 0 skips the rule
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.L << " " << g.overleden);
        vj::TAangifte a = Voorbeeld();
        a.T(1, 10021) = "Pietersen";
        if (g.overleden >= 0) a.T(g.overleden, 10020) = "31122019";
        LeesVorigJaar(a);
        // Averaging data of last year are never carried.
        vj::TMiddeling m;
        m.Indicatie0 = 5;
        vj::SchrijfBytes((Map / "Jansen.A20v").string(), m.Bytes());
        ASSERT_TRUE(LeesMiddelingsbestand(Pad("Jansen.A20v"), true));
        ASSERT_EQ(IndPersoon[0][0], 5);
        ConverteerVorigJaar(g.L);
        EXPECT_EQ(PersoonsTekst(0, 10021), g.aangever);
        EXPECT_EQ(PersoonsTekst(1, 10021), g.partner);
        EXPECT_EQ(PartnerAanwezig, g.partnerAanwezig);
        EXPECT_EQ(IndPersoon[0][0], 0);
    }
}

TEST_F(ConversieTest, AReturnWithoutPartnerLosesThePartnersData) {
    vj::TAangifte a = Voorbeeld();
    a.Kop[3] = "0";
    a.T(1, 10021) = "Pietersen";
    LeesVorigJaar(a);
    ConverteerVorigJaar(2);
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
    EXPECT_EQ(PersoonsItem(1, 6598), 0);   // 900 from 6082 at level 2, then cleared with the partner
    EXPECT_EQ(PersoonsItem(0, 6598), 900);
}

TEST(ConversieOvernameTest, LevelOneKeepsAFewRubrics) {
    struct Geval {
        const char* code;
        bool niveau1;
    } gevallen[] = {{"0941.00", true}, {"0820.40", true}, {"1160.00", true}, {"1470.00", true},
                    {"1470.50", true}, {"0410.00", false}, {"1471.00", false}};
    for (const Geval& g : gevallen) {
        EXPECT_FALSE(HoortBijOvername(g.code, 0)) << g.code;
        EXPECT_EQ(HoortBijOvername(g.code, 1), g.niveau1) << g.code;
        EXPECT_TRUE(HoortBijOvername(g.code, 2)) << g.code;
    }
}

}  // namespace conversietest
