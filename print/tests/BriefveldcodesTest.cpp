// The letter merge with the return's values: the code table, the value rules, the values of filer and
// partner, and templates merged with them (the edge cases of fields, conditional parts and formatting
// inside fields, values that hold RTF's own characters).
#include <gtest/gtest.h>

#include <set>

#include "calculation/Rekenstaat.h"
#include "calculation/Toeslagen.h"
#include "platform/rt/DateTime.h"
#include "print/Briefveldcodes.h"
#include "print/tests/KaderTestHulp.h"

namespace {

using namespace kadertest;

// ---- the code table

TEST(Briefveldcodes, TheCodeTableHas120CodesThatStayApartInNormalForm) {
    TBriefveldcodes t;
    t.VulCodes();
    std::set<AnsiString> normaal;
    std::vector<int> leeg;
    for (int i = 1; i < BriefSlots; ++i) {
        if (Briefveldcode(i).empty()) {
            leeg.push_back(i);
            EXPECT_EQ(t.Codes[static_cast<size_t>(i)], "") << i;
            continue;
        }
        EXPECT_FALSE(t.Codes[static_cast<size_t>(i)].empty()) << i;
        EXPECT_TRUE(normaal.insert(t.Codes[static_cast<size_t>(i)]).second) << "collision at slot " << i;
    }
    EXPECT_EQ(normaal.size(), 120u);
    EXPECT_EQ(leeg, (std::vector<int>{58,  59,  94,  95,  97,  99,  100, 106, 107, 108, 109, 110, 111, 112, 113,
                                      114, 115, 116, 117, 118, 119, 120, 127, 128, 129, 146, 147, 148, 149, 150}));
    EXPECT_EQ(Briefveldcode(0), "");
    // A few stored forms: the hyphen, the slash and the blanks are gone.
    EXPECT_EQ(t.Codes[3], "pcplaats");
    EXPECT_EQ(t.Codes[5], "heermevr");
    EXPECT_EQ(t.Codes[28], "indienzvw");
    EXPECT_EQ(t.Codes[80], "indienteveelzvw");
    EXPECT_EQ(t.Codes[55], "teveelzvw");
}

// ---- the value rules

TEST(Briefveldcodes, AmountsAndTheirTexts) {
    EXPECT_EQ(BriefBedrag(0), "0");
    EXPECT_EQ(BriefBedrag(7), "7");
    EXPECT_EQ(BriefBedrag(1234567), "1.234.567");
    EXPECT_EQ(BriefBedrag(-1234), "-1.234");
    // The print notation of width 11: ten digits leave room for one point. 2147483648, a negated smallest
    // amount, does not overflow.
    EXPECT_EQ(BriefBedrag(2147483648LL), "2147483.648");
    EXPECT_EQ(BriefBedrag(-12345678), "-12.345.678");

    struct Geval {
        const char* naam;
        TBriefPaar paar;
        const char* tekst;
        const char* bedrag;
    } gevallen[] = {
        {"payable +", TeBetalenPaar(1500, "partner"), "Te betalen partner", "1.500"},
        {"payable 0", TeBetalenPaar(0, "partner"), "Terug te ontvangen partner", "0"},
        {"payable -", TeBetalenPaar(-1500, "partner"), "Terug te ontvangen partner", "1.500"},
        {"payable, empty label", TeBetalenPaar(20, ""), "Te betalen ", "20"},
        {"allowance + received", ToeslagPaar(300, true, "zorgtoeslag"), "Te ontvangen zorgtoeslag", "300"},
        {"allowance + not received", ToeslagPaar(300, false, "zorgtoeslag"), "Niet ontvangen zorgtoeslag", "300"},
        {"allowance 0", ToeslagPaar(0, true, "zorgtoeslag"), "Terug te betalen zorgtoeslag", "0"},
        {"allowance -", ToeslagPaar(-300, false, "zorgtoeslag"), "Terug te betalen zorgtoeslag", "300"},
        // Extended: rounded half up, 2.5 -> 3, and the negated -2.5 (2.5) -> 3 as well.
        {"extended +", ToeslagPaarExtended(1234.5L, true, "huurtoeslag"), "Te ontvangen huurtoeslag", "1.235"},
        {"extended + not received", ToeslagPaarExtended(2.4L, false, "huurtoeslag"), "Niet ontvangen huurtoeslag", "2"},
        {"extended just above 0", ToeslagPaarExtended(0.0002L, true, "huurtoeslag"), "Te ontvangen huurtoeslag", "0"},
        {"extended at the threshold", ToeslagPaarExtended(0.0001L, true, "huurtoeslag"), "Terug te betalen huurtoeslag", "0"},
        {"extended 0", ToeslagPaarExtended(0, true, "huurtoeslag"), "Terug te betalen huurtoeslag", "0"},
        {"extended -", ToeslagPaarExtended(-2.5L, true, "huurtoeslag"), "Terug te betalen huurtoeslag", "3"},
        {"extended - below a half", ToeslagPaarExtended(-7.4L, true, "huurtoeslag"), "Terug te betalen huurtoeslag", "7"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.paar.Tekst, g.tekst) << g.naam;
        EXPECT_EQ(g.paar.Bedrag, g.bedrag) << g.naam;
    }
}

// ---- the return's values

// What the allowance tests answered, and what they were asked.
struct NepToetsen {
    bool zorg = false;
    int zorgVariant = 0, zorgPositie = 0;
    bool kgb = false, huur = false, handtekening = false;
    std::vector<std::string> kgbKeuzes, huurKeuzes;
};

class Brieven : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        WisRekenToestand();
        vorigeKlok = rt::setClock([] { return rt::encodeDate(2021, 3, 5); });
        TBriefToetsHooks h;
        h.MoetZorgtoeslagAfdrukken = [this](int, int& v, int& e) {
            v = toetsen.zorgVariant;
            e = toetsen.zorgPositie;
            return toetsen.zorg;
        };
        h.MoetKgbAfdrukken = [this](int, std::string_view k) {
            toetsen.kgbKeuzes.emplace_back(k);
            return toetsen.kgb;
        };
        h.MoetHuurtoeslagAfdrukken = [this](int p, std::string_view k) {
            toetsen.huurKeuzes.emplace_back(k);
            return toetsen.huur && p == 0;
        };
        h.PartnerHandtekeningNodig = [this](int) { return toetsen.handtekening; };
        RegistreerBriefToetsHooks(std::move(h));

        // The filer: J. van Dam, Kerkstraat 12A, 1234 AB Utrecht.
        PersoonsTekst(0, 10114) = "J.";
        PersoonsTekst(0, 10115) = "van";
        PersoonsTekst(0, 10021) = "Dam";
        PersoonsTekst(0, 10022) = "Kerkstraat";
        PersoonsTekst(0, 10119) = "12";
        PersoonsTekst(0, 10120) = "A";
        PersoonsTekst(0, 10026) = " 1234 AB";
        PersoonsTekst(0, 10023) = "Utrecht";
        PersoonsTekst(0, 10028) = "123456782";
        PersoonsTekst(0, 10027) = "01021970";
        PersoonsCode(0, 12007) = "m";
        // The partner: A. de Vries, living at the filer's address (general code 49).
        PersoonsTekst(1, 10114) = "A.";
        PersoonsTekst(1, 10115) = "de";
        PersoonsTekst(1, 10021) = "Vries";
        PersoonsTekst(1, 10028) = "111222333";
        PersoonsCode(1, 12007) = "V";
    }
    void TearDown() override {
        RegistreerBriefToetsHooks({});
        rt::setClock(vorigeKlok);
        WisRekenToestand();
        KaderTest::TearDown();
    }
    static void WisRekenToestand() {
        Waardetabel.reset();
        BerekeningsVariant = {0, 0};
        HuurtoeslagRecord.fill(0);
        ToeslagPartner = false;
    }
    TBriefveldcodes Tabellen(int persoon) {
        TBriefveldcodes t;
        t.VulWaarden(persoon);
        t.VulCodes();
        return t;
    }
    AnsiString Waarde(int persoon, int slot) { return Tabellen(persoon).Waarden[static_cast<size_t>(slot)]; }
    AnsiString Merge(int persoon, std::string_view sjabloon) {
        const TBriefveldcodes t = Tabellen(persoon);
        return VerwerkSjabloon(sjabloon, [&](std::string_view c) { return t.ZoekOp(c); });
    }

    NepToetsen toetsen;
    rt::Clock vorigeKlok;
};

TEST_F(Brieven, NamesAddressAndSalutation) {
    const TBriefveldcodes f = Tabellen(0);
    EXPECT_EQ(f.Waarden[1], "J. van Dam");
    EXPECT_EQ(f.Waarden[2], "Kerkstraat 12A");
    EXPECT_EQ(f.Waarden[3], "1234 AB Utrecht");  // the postcode's leading blank dropped
    EXPECT_EQ(f.Waarden[63], "1234 AB UTRECHT");
    // The BSN with points, as the letter gives it (the printouts' blanks read as three numbers).
    EXPECT_EQ(f.Waarden[4], "1234.56.782");
    EXPECT_EQ(f.Waarden[60], "1234.56.782");
    EXPECT_EQ(f.Waarden[37], "Van Dam");
    EXPECT_EQ(f.Waarden[38], "J. ");
    EXPECT_EQ(f.Waarden[39], "");  // no title
    EXPECT_EQ(f.Waarden[40], "");
    EXPECT_EQ(f.Waarden[5], "heer");
    EXPECT_EQ(f.Waarden[70], "de heer");
    EXPECT_EQ(f.Waarden[77], "De heer");
    EXPECT_EQ(f.Waarden[96], "A. de Vries");
    EXPECT_EQ(f.Waarden[136], "1112.22.333");
    EXPECT_EQ(f.Waarden[135], "01-02-1970");
    EXPECT_EQ(f.Waarden[26], "e ");  // the currency sign of the preferences and a blank
    EXPECT_EQ(f.Waarden[65], "2020");
    EXPECT_EQ(f.Waarden[105], "2021");
    EXPECT_EQ(f.Waarden[10], "Jansen.A21a");
    // Today, 5 March 2021.
    EXPECT_EQ(f.Waarden[7], "05032021            ");
    EXPECT_EQ(f.Waarden[9], "5 maart 2021");

    // The partner: "V" is a woman too; without an address of her own she gets the filer's
    // only when her address is marked as the filer's.
    const TBriefveldcodes p = Tabellen(1);
    EXPECT_EQ(p.Waarden[5], "mevrouw");
    EXPECT_EQ(p.Waarden[70], "mevrouw");
    EXPECT_EQ(p.Waarden[77], "Mevrouw");
    EXPECT_EQ(p.Waarden[2], "");
    EXPECT_EQ(p.Waarden[96], "J. van Dam");
    AlgemeneCode(11049) = "j";
    EXPECT_EQ(Waarde(1, 2), "Kerkstraat 12A");
    EXPECT_EQ(Waarde(1, 71), "Utrecht");
    EXPECT_EQ(Waarde(1, 3), "1234 AB Utrecht");
}

TEST_F(Brieven, AmountsComeFromThePersonsVariant) {
    BerekeningsVariant = {2, 0};
    T(2, 0, 625) = 12500;    // inkhef
    T(2, 0, 626) = 4000;     // voorhef = 626 - 656 = 4000 - 1500
    T(2, 0, 656) = 1500;
    T(2, 0, 655) = 4;        // "een" above 3
    T(2, 0, 658) = -2345;    // tekib / bedib
    T(0, 0, 625) = 999;      // another variant: not read
    T(0, 1, 444) = 31000;    // VerzInkPart: the partner's in the partner's variant
    T(0, 0, 732) = 77;       // BijdrageInk: variant 0
    T(2, 0, 11) = 8;         // BelasteWinst, the last of the 17
    PersoonsItem(0, 6037) = 450;  // factuur
    const TBriefveldcodes t = Tabellen(0);
    EXPECT_EQ(t.Waarden[11], "12.500");
    EXPECT_EQ(t.Waarden[13], "2.500");
    EXPECT_EQ(t.Waarden[14], "1.500");
    EXPECT_EQ(t.Waarden[15], "een");
    EXPECT_EQ(t.Waarden[16], "Terug te ontvangen ");
    EXPECT_EQ(t.Waarden[17], "2.345");
    EXPECT_EQ(t.Waarden[12], "0");  // 0 gives "0"
    EXPECT_EQ(t.Waarden[67], "31.000");
    EXPECT_EQ(t.Waarden[68], "77");
    EXPECT_EQ(t.Waarden[57], "8");
    EXPECT_EQ(t.Waarden[32], "450");
    T(2, 0, 655) = 3;
    EXPECT_EQ(Waarde(0, 15), "geen");
}

TEST_F(Brieven, ConditionalValuesSwitch) {
    // Nothing holds: every "indien" switches off; "einde indien" on.
    TBriefveldcodes t = Tabellen(0);
    for (int slot : {27, 28, 29, 30, 64, 66, 69, 76, 80, 90, 91, 132, 137, 140})
        EXPECT_EQ(t.Waarden[static_cast<size_t>(slot)], "!uit!") << slot;
    EXPECT_EQ(t.Waarden[31], "!aan!");
    EXPECT_EQ(t.Waarden[20], "");  // the contribution texts only with a contribution
    EXPECT_EQ(t.Waarden[24], "");

    T(0, 0, 746) = 300;
    T(0, 0, 659) = 1000;
    T(0, 0, 798) = 900;  // provisional: 900 - 200 - 100 = 600
    T(0, 0, 652) = 200;
    T(0, 0, 773) = 100;
    T(0, 0, 657) = 1;    // 657 differs from 656
    PersoonsCode(0, 12050) = "j";
    PersoonsCode(0, 12044) = "a";
    PartnerAanwezig = 2;
    toetsen.handtekening = true;
    t = Tabellen(0);
    for (int slot : {28, 29, 30, 64, 66, 80, 90, 91, 132}) EXPECT_EQ(t.Waarden[static_cast<size_t>(slot)], "!aan!") << slot;
    EXPECT_EQ(t.Waarden[27], "!uit!");
    EXPECT_EQ(t.Waarden[20], "Te betalen bijdrage Zvw");
    EXPECT_EQ(t.Waarden[21], "300");
    EXPECT_EQ(t.Waarden[22], "Te betalen (totaal)");
    EXPECT_EQ(t.Waarden[23], "1.000");
    EXPECT_EQ(t.Waarden[24], "Nog te verrekenen aanslagen e.d.");
    EXPECT_EQ(t.Waarden[25], "600");
    EXPECT_EQ(t.Waarden[92], "100");
}

TEST_F(Brieven, RealEstateInVariant1ReadsTheCouple) {
    BerekeningsVariant = {1, 1};
    T(1, 0, 279) = 10;
    T(1, 0, 235) = 5000;  // the filer's own: not read in variant 1
    EXPECT_EQ(Waarde(0, 76), "!uit!");
    T(1, 2, 236) = 800;
    EXPECT_EQ(Waarde(0, 76), "!aan!");
    BerekeningsVariant = {0, 0};
    T(0, 0, 279) = 10;
    T(0, 0, 235) = 5000;
    EXPECT_EQ(Waarde(0, 76), "!aan!");
}

TEST_F(Brieven, PartnerTotals) {
    PartnerAanwezig = 1;
    BerekeningsVariant = {0, 2};
    T(0, 0, 659) = 500;
    T(2, 1, 659) = -800;  // the partner's, in the partner's variant
    const TBriefveldcodes t = Tabellen(0);
    EXPECT_EQ(t.Waarden[133], "Terug te ontvangen partner");
    EXPECT_EQ(t.Waarden[130], "800");
    // 500 - 800 = -300 together.
    EXPECT_EQ(t.Waarden[134], "Terug te ontvangen gezamenlijk ");
    EXPECT_EQ(t.Waarden[131], "300");
    PartnerAanwezig = 0;
    EXPECT_EQ(Waarde(0, 130), "");
    EXPECT_EQ(Waarde(0, 134), "");
}

TEST_F(Brieven, AllowancesFollowTheTests) {
    // The care allowance of the couple in variant 1.
    toetsen.zorg = true;
    toetsen.zorgVariant = 1;
    toetsen.zorgPositie = 2;
    T(1, 2, 706) = 240;
    T(1, 2, 705) = 0;
    TBriefveldcodes t = Tabellen(0);
    EXPECT_EQ(t.Waarden[69], "!aan!");
    EXPECT_EQ(t.Waarden[18], "Niet ontvangen zorgtoeslag");
    EXPECT_EQ(t.Waarden[19], "240");
    // Received: by the answer "tijdig aangevraagd", or by an amount received.
    AlgemeneCode(11004) = "j";
    EXPECT_EQ(Waarde(0, 18), "Te ontvangen zorgtoeslag");
    AlgemeneCode(11004) = "n";
    T(1, 2, 705) = 1000;
    EXPECT_EQ(Waarde(0, 18), "Te ontvangen zorgtoeslag");
    T(1, 2, 706) = -75;
    EXPECT_EQ(Waarde(0, 18), "Terug te betalen zorgtoeslag");
    EXPECT_EQ(Waarde(0, 19), "75");

    // The child budget: the filer's difference and choice; the rent allowance: twelve months.
    toetsen.kgb = true;
    toetsen.huur = true;
    PersoonsCode(0, 12110) = "j";
    PersoonsItem(0, 6473) = 130;
    PersoonsItem(0, 6699) = 0;
    HuurtoeslagRecord[11] = 210.25L;  // 12 x 210.25 = 2523
    HuurtoeslagRecord[27] = 100.0833333L;  // 12 x = 1200.9999996, + 0.0001, rounded down: 1201
    PersoonsItem(0, 6617) = 1100;
    PersoonsItem(1, 6472) = 900;
    toetsen.kgbKeuzes.clear();
    toetsen.huurKeuzes.clear();
    t = Tabellen(1);
    EXPECT_EQ(toetsen.kgbKeuzes, std::vector<std::string>{"j"});
    EXPECT_EQ(toetsen.huurKeuzes, std::vector<std::string>{"a"});
    EXPECT_EQ(t.Waarden[137], "!aan!");
    EXPECT_EQ(t.Waarden[138], "Niet ontvangen kindgebonden budget");
    EXPECT_EQ(t.Waarden[139], "130");
    EXPECT_EQ(t.Waarden[140], "!uit!");  // the fake answers for the filer only
    EXPECT_EQ(t.Waarden[141], "Te ontvangen huurtoeslag");
    EXPECT_EQ(t.Waarden[142], "2.523");
    EXPECT_EQ(t.Waarden[143], "1.100");
    EXPECT_EQ(t.Waarden[144], "900");
    EXPECT_EQ(t.Waarden[145], "1.201");
    EXPECT_EQ(Waarde(0, 140), "!aan!");
}

TEST_F(Brieven, RepresentativeAndOffice) {
    PersoonsTekst(0, 10124) = "mr.";
    PersoonsTekst(0, 10121) = "K.";
    PersoonsTekst(0, 10122) = "van der";
    PersoonsTekst(0, 10123) = "Berg";
    PersoonsTekst(0, 10131) = "Laan";
    PersoonsTekst(0, 10132) = "3";
    PersoonsTekst(0, 10133) = "2";
    PersoonsTekst(0, 10134) = "9999 ZZ";
    PersoonsTekst(0, 10135) = "Gouda";
    PersoonsCode(0, 12029) = "v";
    Kantoorgegevens.KantoorNaam1 = "Kantoor Noord";
    Kantoorgegevens.KantoorBecon = "123456";
    Kantoorgegevens.Straat2 = "Postbus";
    Kantoorgegevens.HuisNr2 = "100";
    Kantoorgegevens.Postcode2 = "1000 AA";
    Kantoorgegevens.Plaats2 = "Amsterdam";
    const TBriefveldcodes t = Tabellen(1);  // the representative is the filer's, also in the partner's letter
    EXPECT_EQ(t.Waarden[101], "mr. K. van der Berg");
    EXPECT_EQ(t.Waarden[102], "Laan 3 2");
    EXPECT_EQ(t.Waarden[103], "9999 ZZ Gouda");
    EXPECT_EQ(t.Waarden[104], "mevrouw van der Berg");
    EXPECT_EQ(t.Waarden[62], "K. van der Berg");
    EXPECT_EQ(t.Waarden[81], "Kantoor Noord");
    EXPECT_EQ(t.Waarden[82], "123456");
    EXPECT_EQ(t.Waarden[83], "Postbus 100 ");
    EXPECT_EQ(t.Waarden[84], "1000 AA Amsterdam");
}

TEST_F(Brieven, ValuesAreCutTo40ThenEscaped) {
    // 37 characters of surname: "J. van " + 37 = 44, cut to 40; the brace at 41 is gone.
    PersoonsTekst(0, 10021) = std::string(33, 'x') + "{\\}{";
    EXPECT_EQ(Waarde(0, 1), "J. van " + std::string(33, 'x'));
    PersoonsTekst(0, 10021) = "Dam{\\x}";
    PersoonsTekst(0, 10023) = "M\xFCnster";
    EXPECT_EQ(Merge(0, "[naam]/[woonplaats]/[E]"), "J. van Dam\\{\\\\x\\}/M\\'fcnster/e ");
}

TEST_F(Brieven, TemplatesAgainstLetters) {
    const std::string negentien = "naam               ";  // 4 + 15 blanks
    const std::string twintig = negentien + " ";
    struct Geval {
        const char* naam;
        std::string sjabloon, brief;
        int waarschuwingen;
    } gevallen[] = {
        {"the code in capitals", "Beste [NAAM],", "Beste J. van Dam,", 0},
        {"a hyphen inside the code", "[na-am]", "J. van Dam", 0},
        {"nineteen code bytes are a field", "[" + negentien + "]", "J. van Dam", 0},
        {"twenty code bytes are copied", "[" + twintig + "]", "[" + twintig + "]", 0},
        {"twenty letters without a bracket", "[abcdefghijklmnopqrstuvw", "[abcdefghijklmnopqrstuvw", 0},
        {"two brackets before the code", "[[naam]", "[J. van Dam", 0},
        {"an empty field", "a[]b", "ab", 0},
        {"a field of blanks", "a[   ]b", "ab", 0},
        {"the template ends in a field", "x [naa", "x [naa", 0},
        {"formatting before an unknown code", "[{\\b onbe}kend]", "{\\b }[onbekend]", 1},
        {"an unknown code per occurrence", "[wie] [wie]", "[wie] [wie]", 2},
        {"pc-plaats with its second half bold", "{\\rtf1 [adres]\\par [pc-{\\b plaats}]\\par}",
         "{\\rtf1 Kerkstraat 12A\\par {\\b }1234 AB Utrecht\\par}", 0},
        {"a conditional part without contribution", "a[indien Zvw]Bijdrage [bedzvw]. [einde indien]b", "ab", 0},
        {"a conditional part keeps its formatting", "a[indien Zvw]{\\b x}[{\\i einde} indien]b", "a{\\i }b", 0},
    };
    for (const Geval& g : gevallen) {
        meldingen.clear();
        EXPECT_EQ(Merge(0, g.sjabloon), g.brief) << g.naam;
        EXPECT_EQ(static_cast<int>(meldingen.size()), g.waarschuwingen) << g.naam;
        for (const auto& m : meldingen) EXPECT_EQ(m.Soort, mtWarning) << g.naam;
    }
    meldingen.clear();
    Merge(0, "[{\\b onbe}kend] en [onbe kend]");
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Code niet herkend: onbekend", "Code niet herkend: onbe kend"}));

    // With a contribution the conditional part is written.
    T(0, 0, 746) = 1234;
    EXPECT_EQ(Merge(0, "a[indien Zvw]Bijdrage [bedzvw]. [einde indien]b"), "aBijdrage 1.234. b");
}

TEST_F(Brieven, ThroughFilesWithTheResultCode) {
    fs::create_directories(map / "sjablonen");
    std::ofstream(map / "sjablonen" / "brief.rtf", std::ios::binary) << "{\\rtf1 [naam]}";
    EXPECT_EQ(VoegBriefSamen(0, Pad("sjablonen/brief.rtf"), Pad("brief.rtf")), 0);
    EXPECT_EQ(Lees(map / "brief.rtf"), "{\\rtf1 J. van Dam}");
    EXPECT_EQ(VoegBriefSamen(0, Pad("sjablonen/weg.rtf"), Pad("b.rtf")), 2);
    EXPECT_EQ(VoegBriefSamen(0, Pad("sjablonen/brief.rtf"), Pad("weg/b.rtf")), 1003);
}

// Texts kept with control bytes (a file of the previous version: an escape sequence, a line break, a byte 1)
// reach the letter as the printouts print them, a blank for each such byte: the merged letter holds no byte
// below 32 but the template's own, and its groups still close, so that any word processor opens it.
TEST_F(Brieven, ControlBytesInTheValuesReachTheLetterAsBlanks) {
    fs::create_directories(map / "sjablonen");
    std::ofstream(map / "sjablonen" / "brief.rtf", std::ios::binary)
        << "{\\rtf1 [naam]\\par\r\n[adres]\\par\r\n[woonplaats]}";
    PersoonsTekst(0, 10021) = "Dam\x1b{\\b1";
    PersoonsTekst(0, 10022) = "Kerk\r\nstraat";
    PersoonsTekst(0, 10023) = "Utr\x01" "echt\x1b[2J";
    ASSERT_EQ(VoegBriefSamen(0, Pad("sjablonen/brief.rtf"), Pad("brief.rtf")), 0);
    const std::string brief = Lees(map / "brief.rtf");
    // "Dam" with the escape a blank and the brace and backslash escaped; "Kerk  straat 12A"; "Utr echt [2J".
    EXPECT_EQ(brief, "{\\rtf1 J. van Dam \\{\\\\b1\\par\r\nKerk  straat 12A\\par\r\nUtr echt [2J}");
    int diepte = 0;
    for (std::size_t i = 0; i < brief.size(); ++i) {
        const char c = brief[i];
        if (c == '\\') {
            ++i;  // an escaped character counts for nothing
            continue;
        }
        if (c == '{') ++diepte;
        if (c == '}') --diepte;
        EXPECT_GE(diepte, 0) << i;
        if (c != '\r' && c != '\n') {
            EXPECT_GE(static_cast<unsigned char>(c), 32) << i;
        }
    }
    EXPECT_EQ(diepte, 0);
}

TEST_F(Brieven, NoMergeWithoutTheAllowanceTests) {
    RegistreerBriefToetsHooks({});
    std::ofstream(map / "brief.rtf", std::ios::binary) << "[naam]";
    EXPECT_THROW(VoegBriefSamen(0, Pad("brief.rtf"), Pad("b.rtf")), EVitFouten);
    EXPECT_FALSE(fs::exists(map / "b.rtf"));
}

}  // namespace
