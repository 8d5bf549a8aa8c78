/*
 * Tests how a field's value travels between typed text, stored form and shown text for the
 * different kinds of value. StringToType reads text into a TVeldWaarde and MaakTypeToStr turns one
 * back into plain text; FormatteerWaarde lays text out for display, while SchoonInvoer and
 * ControleerWaarde filter and judge input. The kind decides which rules apply and which field of
 * the value counts. Most tests are tables that touch no shared state. The last two work on global
 * edit state and put back what they change, because the start values are themselves tested.
 */
#include "foundation/UsrData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "foundation/Meldingen.h"

namespace {

// Collects what would be shown; nothing is shown in tests, and the log goes to a temporary folder.
struct MeldingenVanger : ::testing::Test {
    std::vector<AnsiString> getoond;
    std::filesystem::path tmp;
    void SetUp() override {
        // Only the name is chosen here; the folder itself is not made. TearDown can still remove
        // it, as remove_all does nothing for a path that does not exist.
        tmp = std::filesystem::temp_directory_path() / ("usrdata-" + std::to_string(std::random_device{}()));
        ::setenv("VIT_DIR_LOCAL_APPDATA", tmp.c_str(), 1);
        ZetMeldingPresenter([this](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
            getoond.push_back(t);
            return mrOk;
        });
    }
    // The presenter holds a pointer to this fixture, so it has to go before the fixture does.
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        ::unsetenv("VIT_DIR_LOCAL_APPDATA");
        std::filesystem::remove_all(tmp);
    }
};

}  // namespace

using UsrDataStringToType = MeldingenVanger;

TEST_F(UsrDataStringToType, TextKinds) {
    // Missing leading zeros are worked out: "315 3112" is read as day 31, month 5, and gives
    // "3105-3112". A date that does not exist becomes empty, without a message. Two-digit years
    // get a century: 29 becomes 2029 and 35 becomes 1935. A year of three digits, as in "jaar
    // 198", is left at "198".
    struct Case { const char* in; TvalType soort; const char* uit; } cases[] = {
        {"  Jansen ", val1KarStr, "j"},
        {"Ja", valJN, "j"},
        {"", valJN, ""},
        {"  een tekst  ", valTekst, "een tekst"},
        {"1/1 - 31/12", valPeriode, "0101-3112"},
        {"315 3112", valPeriode, "3105-3112"},
        {"01013112", valPeriode, "0101-3112"},
        {"0101-3112", valPeriode, "0101-3112"},
        {"1 7", valPeriode, "0107"},  // incomplete: kept as typed
        {"1-2-21", valDatumEE, "01022021"},
        {"010221", valDatum, "010221"},
        {"1-2-2021", valDatum, "010221"},
        {"29-2-21", valDatumEE, ""},  // 2021 is no leap year
        {"29/2/24", valDatumEE, "29022024"},
        {"31-4-2021", valDatumEE, ""},
        {"1-2-35", valDatumEE, "01021935"},
        {"1-2-29", valDatumEE, "01022029"},
        {"21", valJaarStr, "2021"},
        {"35", valJaarStr, "1935"},
        {"2020", valJaarStr, "2020"},
        {"jaar 198", valJaarStr, "198"},
    };
    for (const auto& c : cases) {
        TVeldWaarde w;
        StringToType(c.in, c.soort, 0, w);
        EXPECT_EQ(w.Soort, c.soort);
        EXPECT_EQ(w.Tekst, c.uit) << c.in;
    }
    // Bad dates and incomplete periods are among the cases, so this shows that text kinds do not
    // report them.
    EXPECT_TRUE(getoond.empty());
}

TEST_F(UsrDataStringToType, Numbers) {
    // Text that cannot be read gives 0 and a message with the text trimmed, so " 12-3 " is
    // reported as "12-3". Empty text and a lone "-" also give 0, but silently. 2147483648 is one
    // more than a signed 32-bit integer can hold and counts as unreadable, not as wrapped around.
    struct Case { const char* in; TvalType soort; int dec; long double uit; const char* melding; } cases[] = {
        {" 12-3 ", valInt, 0, 0, "Conversiefout in StringToType: 12-3"},
        {"1.234", valInt, 0, 1234, nullptr},
        {"-", valInt, 0, 0, nullptr},
        {"", valPosInt, 0, 0, nullptr},
        {"-1.234", valInt, 0, -1234, nullptr},
        {"2147483648", valInt, 0, 0, "Conversiefout in StringToType: 2147483648"},
        {"21", valJaarInt, 0, 2021, nullptr},
        {"35", valJaarInt, 0, 1935, nullptr},
        {"2,346", valExt, 2, 2.35L, nullptr},
        {"2,6", valExt, 0, 3, nullptr},
        {"-2,345", valExt, 2, -2.35L, nullptr},  // halves away from zero
        {"12,5%", valPercExt, 2, 12.5L, nullptr},
        {"1,2,3", valPosExt, 2, 0, "Conversiefout in StringToType: 1,2,3"},
        {"12.345.678.901", valInt64, 0, 12345678901.0L, nullptr},
        {"5-", valPosInt64, 0, 0, "Conversiefout in StringToType: 5-"},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so that the count below concerns this case alone.
        getoond.clear();
        TVeldWaarde w;
        StringToType(c.in, c.soort, c.dec, w);
        // The kind decides which field was filled. The 64-bit kinds must be tested first: their
        // numbers lie above valPercExt, so the second test would otherwise send them to ExtWaarde.
        long double waarde = c.soort == valInt64 || c.soort == valPosInt64 ? static_cast<long double>(w.Int64Waarde)
                             : c.soort >= valPercExt                     ? w.ExtWaarde
                                                                         : static_cast<long double>(w.IntWaarde);
        // Compared with a small margin, since a decimal fraction such as 2,35 has no exact binary
        // form.
        EXPECT_NEAR(static_cast<double>(waarde), static_cast<double>(c.uit), 1e-12) << c.in;
        if (c.melding) {
            ASSERT_EQ(getoond.size(), 1u) << c.in;
            EXPECT_EQ(getoond[0], c.melding);
        } else {
            EXPECT_TRUE(getoond.empty()) << c.in;
        }
    }
}

// Zero is written as empty text for the number kinds, and so is an extended value as small as
// 0.000000001. There are no thousands points here: 1234.5 gives "1234,50".
TEST(UsrData, PlainTextOfAValue) {
    TVeldWaarde w;
    w.Soort = valExt;
    w.ExtWaarde = 0.000000001L;
    EXPECT_EQ(MaakTypeToStr(w, 2), "");
    w.ExtWaarde = 1234.5L;
    EXPECT_EQ(MaakTypeToStr(w, 2), "1234,50");
    w.Soort = valInt;
    // Still empty although ExtWaarde holds 1234.5: only the field belonging to the kind is read,
    // and IntWaarde has not been set yet.
    EXPECT_EQ(MaakTypeToStr(w, 0), "");
    w.IntWaarde = -12;
    EXPECT_EQ(MaakTypeToStr(w, 0), "-12");
    w.Soort = valInt64;
    EXPECT_EQ(MaakTypeToStr(w, 0), "");
    w.Int64Waarde = 12345678901;
    EXPECT_EQ(MaakTypeToStr(w, 0), "12345678901");
    w.Soort = valTekst;
    w.Tekst = "  abc ";
    EXPECT_EQ(MaakTypeToStr(w, 0), "abc");
    // A retired kind gives empty text, even with the other fields filled.
    w.Soort = valReal_;
    EXPECT_EQ(MaakTypeToStr(w, 0), "");
}

TEST(UsrData, FormatteerWaarde) {
    // The field nul asks for a zero to be shown where the text is empty. Numbers come out
    // right-aligned and one position wider than ruimte: 1234567 with 11 gives 12 characters. With
    // 8 there is room for one point, giving "1234.567"; the second would need a length below 8.
    // Percentages and years take no currency symbol, even when valuta is set.
    struct Case {
        const char* in; bool nul; int dec; TvalType soort; int ruimte; bool valuta; const char* vt; const char* uit;
    } cases[] = {
        {"1234567", false, 0, valInt, 11, false, "", "   1.234.567"},
        {"1234567", false, 0, valInt, 7, false, "", " 1234567"},
        {"1234567", false, 0, valInt, 8, false, "", " 1234.567"},  // a point only while shorter than Ruimte
        {"-1234,5", false, 2, valExt, 10, false, "", "  -1.234,50"},
        {"12,5", false, 2, valPercExt, 8, true, "e", "   12,50%"},
        {"", false, 2, valExt, 6, false, "", ""},
        {"", true, 2, valExt, 6, false, "", "   0,00"},
        {"1234", false, 0, valInt, 9, true, "e", "e    1.234"},
        {"123456789", false, 0, valInt, 9, true, "EUR", " 123456789"},  // no room for the symbol
        {"12,5", false, 2, valInt, 6, false, "", "     12"},   // whole kinds drop decimals
        {"2021", false, 0, valJaarInt, 4, true, "e", " 2021"},
        {"20211", false, 0, valJaarStr, 8, false, "", "    20211"},
        {"", false, 0, valDatum, 8, false, "", "  /  /  "},
        {"", false, 0, valDatumEE, 10, false, "", "  /  /    "},
        {"", false, 0, valPeriode, 11, false, "", "  /  -  /  "},
        {"010221", false, 0, valDatum, 8, false, "", "01/02/21"},
        {"01022021", false, 0, valDatumEE, 10, false, "", "01/02/2021"},
        {"31042021", false, 0, valDatumEE, 10, false, "", "31042021"},
        {"0101-3112", false, 0, valPeriode, 11, false, "", "01/01-31/12"},
        {"3112-0101", false, 0, valPeriode, 11, false, "", "3112-0101"},
        {"j", false, 0, valJN, 3, false, "", "Ja"},
        {"n", false, 0, valJN, 3, false, "", "Nee"},
        {"a", false, 0, val1KarStr, 1, false, "", "A"},
        {"Caf\xE9 cr\xE8me", false, 0, valTekst, 6, false, "", "Cafe c"},
        {"Caf\xE9 cr\xE8me", false, 0, valTekstMetAcc, 6, false, "", "Caf\xE9 c"},
        {"5", true, 2, valReal_, 6, false, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatteerWaarde(c.in, c.nul, c.dec, c.soort, c.ruimte, c.valuta, c.vt), c.uit)
            << c.in << " kind " << int(c.soort);
}

TEST(UsrData, ControleerWaarde) {
    // An empty mask such as "  /  /  " counts as nothing entered and gives 0. Thousands points are
    // not accepted here, so "1.234" gives 5 where StringToType reads 1234. A period must not end
    // before it starts: 29/02-28/02 gives 6. The lowest integer allowed is -2147483647, one above
    // the lowest a 32-bit integer can hold.
    struct Case { const char* in; TvalType soort; int code; } cases[] = {
        {"", valInt, 0},
        {"  /  -  /  ", valPeriode, 0},
        {"  /  /  ", valDatum, 0},
        {"31/04/21", valDatum, 2},
        {"30/04/21", valDatum, 0},
        {"32/13-01/01", valPeriode, 3},
        {"1/1", valPeriode, 3},
        {"-1", valPosInt, 4},
        {"-1,5", valPosExt, 4},
        {"-3", valPosInt64, 4},
        {"-1,5", valExt, 0},
        {"abc", valInt, 5},
        {"1.234", valInt, 5},
        {"1,5", valInt, 5},
        {"1,5", valInt64, 5},
        {"01/07-30/06", valPeriode, 6},
        {"01/01-31/12", valPeriode, 0},
        {"29/02-28/02", valPeriode, 6},
        {"2147483648", valPosInt, 7},
        {"-2147483648", valInt, 7},
        {"-2147483647", valInt, 0},
        {"99999999999", valInt64, 0},       // no range test of its own
        {"-3000000000", valPosInt, 4},      // range, then sign: the last decides
        {"3000000000,5", valInt, 5},        // range, then the comma
        {"31/04/2021", valDatumEE, 9},
        {"1-2", valDatumEE, 9},
        {"29/02/2024", valDatumEE, 0},
        {"whatever", valTekst, 0},
        {"x", valJaarStr, 0},
        {"x", valPerc_, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ControleerWaarde(c.in, c.soort), c.code) << c.in << " kind " << int(c.soort);
}

TEST(UsrData, SchoonInvoer) {
    // Whole kinds round halves to even, so 2,5 gives 2 and 3,5 gives 4, unlike the extended kinds
    // in StringToType. An "e" in front is dropped, but between digits it is an exponent: "1E3"
    // gives 1000. The field lengte cuts off what is too long, and a minus sign does not count
    // towards it.
    struct Case { const char* in; const char* toegestaan; TvalType soort; int lengte, dec; const char* uit; } cases[] = {
        {"2,5", "", valInt, 9, 0, "2"},
        {"3,5", "", valInt, 9, 0, "4"},
        {"-2,5", "", valInt, 9, 0, "-2"},
        {"\x80 1.234,567", "", valExt, 11, 2, "1234,57"},
        {"e12", "", valInt, 9, 0, "12"},
        {"1E3", "", valPosInt, 9, 0, "1000"},
        {"-5", "", valPosInt, 9, 0, "5"},           // no sign in a field of 0 or more
        {"12a", "", valPosInt, 9, 0, "12"},
        {"1234567890123", "", valPosInt, 9, 0, "123456789"},
        {"-123456789", "", valInt, 9, 0, "-123456789"},  // one more for the sign
        {"R\xE9sum\xE9 {x}", "", valTekst, 40, 0, "Resume x"},
        {" 1/2/2021 ", "", valDatumEE, 8, 0, "1/2/2021"},
        {"12345", "", valJaarStr, 4, 0, "1234"},
        {"abc", "ab", val1KarStr, 1, 0, "a"},
        {"", "", valInt, 9, 0, ""},
        // A figure with cents in a whole column is rounded as any other, halves to even: never 100 times it.
        {"1.250,50", "", valInt, 9, 0, "1250"},
        {"1250,50", "", valPosInt, 9, 0, "1250"},
        {"1250.50", "", valPosInt, 9, 0, "1250"},
        {"1251.50", "", valPosInt, 9, 0, "1252"},
        {"1.250", "", valPosInt, 9, 0, "1250"},
        {"\x80 1.250,-", "", valPosInt, 9, 0, "1250"},
        {"1.250,50", "", valPosInt64, 10, 0, "1250"},
        {"-12.345.678,49", "", valInt64, 10, 0, "-12345678"},
        {"1,250.50", "", valExt, 11, 2, "1250,50"},
        {"0.5", "", valPosExt, 11, 2, "0,50"},
    };
    for (const auto& c : cases) EXPECT_EQ(SchoonInvoer(c.in, c.toegestaan, c.soort, c.lengte, c.dec), c.uit) << c.in;
}

// A point is a thousands separator only where the digits stand in groups of three around it; otherwise a lone
// point is the decimal mark, as the comma is.
TEST(UsrData, DecimaleKomma) {
    // "1250.500" has four digits before the point, so they form no groups of three and the point
    // becomes a comma. "0.500" is a fraction for its leading zero. With both marks present the
    // last one is the decimal mark: "1,250.50" gives "1250,50". Text that fits neither reading,
    // such as "1.234.5", comes back unchanged, and a closing ",-" is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"1.250", "1250"},         {"12.500.000", "12500000"}, {"-1.250", "-1250"},
        {"1.250,50", "1250,50"},   {"1250,50", "1250,50"},     {"1250.50", "1250,50"},
        {"1.25", "1,25"},          {"0.500", "0,500"},         {"1250.500", "1250,500"},
        {"1,250.50", "1250,50"},   {"1.234.5", "1.234.5"},     {"1.2.3", "1.2.3"},
        {"1.250,-", "1250"},       {"1.250,-- ", "1250"},      {"\x80 1.250", "\x80 1250"},
        {"1,2,3", "1,2,3"},        {"", ""},
    };
    for (const auto& [in, uit] : cases) EXPECT_EQ(DecimaleKomma(in), uit) << in;
}

TEST(UsrData, CharacterSetsAndLengths) {
    // Positions count from 1 and the last wrong character is the one given: in "12a4b" that is the
    // b at 5, not the a at 3. This leaves 0 free to mean that nothing is wrong, which also holds
    // for empty text.
    EXPECT_EQ(LaatsteOngeldigTeken("12a4b", "", valPosInt), 5);
    EXPECT_EQ(LaatsteOngeldigTeken("12a4", "", valPosInt), 3);
    EXPECT_EQ(LaatsteOngeldigTeken("", "", valPosInt), 0);
    // Here the characters passed in decide what is allowed; the numeric cases above pass none and
    // use the set of their kind.
    EXPECT_EQ(LaatsteOngeldigTeken("abc", "abc", val1KarStr), 0);
    EXPECT_EQ(LaatsteOngeldigTeken("-1,5", "", valExt), 0);
    EXPECT_EQ(LaatsteOngeldigTeken("\xE9t\xE9", "", valTekstMetAcc), 0);
    EXPECT_EQ(LaatsteOngeldigTeken("\xE9t\xE9", "", valTekst), 3);
    EXPECT_EQ(ToegestaneTekens[valTekst].size(), 88u);
    EXPECT_EQ(ToegestaneTekens[valTekstMetAcc].size(), 88u + 70u);

    // A length of 0 asks for the default of the kind. A length given is kept for text and whole
    // numbers, but dates and years have a fixed one: 20 becomes 8 and 7 becomes 4.
    EXPECT_EQ(StandaardLengte(0, valTekst), 40);
    EXPECT_EQ(StandaardLengte(20, valTekst), 20);
    EXPECT_EQ(StandaardLengte(20, valDatumEE), 8);
    EXPECT_EQ(StandaardLengte(12, valInt), 12);
    EXPECT_EQ(StandaardLengte(0, valPercExt), 6);
    EXPECT_EQ(StandaardLengte(7, valJaarInt), 4);

    // The sums spell out the parts: 9 digits, 1 for the symbol "e", and 2 thousands points, as
    // nine digits form three groups. With vdGeen the symbol falls away, even if one is passed.
    EXPECT_EQ(WeergaveLengte(valInt, vdNormaal, "e", 9, 0), 9 + 1 + 2);
    EXPECT_EQ(WeergaveLengte(valInt, vdGeen, "EUR", 9, 0), 11);
    // 7 digits, 3 for "EUR", 2 points, and 3 for the comma with two decimals. The percentage below
    // has one point and ends with 1 for the percent sign.
    EXPECT_EQ(WeergaveLengte(valExt, vdSpeciaal, "EUR", 7, 2), 7 + 3 + 2 + 3);
    EXPECT_EQ(WeergaveLengte(valPercExt, vdGeen, "", 6, 2), 6 + 1 + 3 + 1);
    EXPECT_EQ(WeergaveLengte(valJN, vdGeen, "", 1, 0), 2);
    EXPECT_EQ(WeergaveLengte(valPerc_, vdGeen, "", 1, 0), 10);
    EXPECT_EQ(WeergaveLengte(valDatum, vdNormaal, "e", 6, 0), 6);

    // Kinds that differ in rules can share a stored form, as a year and a whole number do. Text of
    // one character and longer text do not, nor do 32-bit and 64-bit integers.
    EXPECT_TRUE(ZelfdeOpslagsoort(valJN, val1KarStr));
    EXPECT_TRUE(ZelfdeOpslagsoort(valDatumEE, valTekstMetAcc));
    EXPECT_TRUE(ZelfdeOpslagsoort(valJaarInt, valInt));
    EXPECT_TRUE(ZelfdeOpslagsoort(valPercExt, valPosExt));
    EXPECT_TRUE(ZelfdeOpslagsoort(valPosInt64, valInt64));
    EXPECT_FALSE(ZelfdeOpslagsoort(valInt, valInt64));
    EXPECT_FALSE(ZelfdeOpslagsoort(valJN, valTekst));
}

TEST(UsrData, TheFormOfEachKindsValue) {
    // t text, i 32-bit integer, e extended, l 64-bit integer, - retired (10, 11, 12 and 14).
    const char vorm[AantalValTypes + 1] = "tttttttiii---e-eellt";
    // The letter at position k describes kind number k, so a new or moved kind needs its letter in
    // the same place. Each kind may answer to one of the four questions at most, and a retired
    // kind to none.
    for (int k = 0; k < AantalValTypes; ++k) {
        const auto soort = static_cast<TvalType>(k);
        EXPECT_EQ(IsTekstSoort(soort), vorm[k] == 't') << k;
        EXPECT_EQ(IsIntSoort(soort), vorm[k] == 'i') << k;
        EXPECT_EQ(IsExtSoort(soort), vorm[k] == 'e') << k;
        EXPECT_EQ(IsInt64Soort(soort), vorm[k] == 'l') << k;
        // The first test must come before the one for 't': the kinds up to valJN are text as well,
        // but are stored as a single character. A retired kind is its own stored form.
        const TvalType verwacht = k <= valJN        ? val1KarStr
                                  : vorm[k] == 't' ? valTekst
                                  : vorm[k] == 'i' ? valInt
                                  : vorm[k] == 'e' ? valExt
                                  : vorm[k] == 'l' ? valInt64
                                                   : soort;
        EXPECT_EQ(Opslagsoort(soort), verwacht) << k;
    }
}

TEST(UsrData, CurrencyConversion) {
    // At the fixed rate of 2.20371 guilders to the euro, 100 gives 220.371, rounded to 220,37.
    // Back again, 220.37 gives about 99.9995, which rounds to 100,00. Text that is not a number is
    // returned as it came.
    EXPECT_EQ(EuroNaarGulden("100", 2), "220,37");
    EXPECT_EQ(GuldenNaarEuro("220,37", 2), "100,00");
    EXPECT_EQ(GuldenNaarEuro("abc", 2), "abc");
    EXPECT_EQ(GuldenNaarEuro("", 2), "");
}

TEST(UsrData, EditStateStartsAndAliases) {
    // These are the values at program start, so this part only holds as long as other tests leave
    // the globals as they found them.
    EXPECT_EQ(Valutasymbool, "e");
    EXPECT_EQ(HuidigForm, nullptr);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_TRUE(BijwerkenNodig);
    EXPECT_TRUE(WaardeGeaccepteerd);
    EXPECT_TRUE(MeldWijzigingen);
    EXPECT_EQ(Focusrichting, 0);
    EXPECT_FALSE(HerbouwNodig);

    // Several of these globals go by two names. Writing through one and reading through the other
    // shows that both are the same variable, not copies; each is then set back to its start value.
    WaardeVeranderd = false;
    EXPECT_FALSE(BijwerkenNodig);
    BijwerkenNodig = true;
    EXPECT_TRUE(WaardeVeranderd);
    VeldGeaccepteerd = false;
    EXPECT_FALSE(WaardeGeaccepteerd);
    WaardeGeaccepteerd = true;
    LaatsteVerlaatRichting = 2;
    EXPECT_EQ(Focusrichting, 2);
    Focusrichting = 0;
    // Equal addresses prove the same without changing a value.
    EXPECT_EQ(&HuidigeForm, &HuidigForm);
    EXPECT_EQ(&MeldWijzigingAan, &MeldWijzigingen);
}

TEST(UsrData, MeldWijzigingSendsToTheCurrentForm) {
    struct Bericht { TVitForm* form; std::uint32_t msg; std::uintptr_t w; std::intptr_t l; };
    std::vector<Bericht> verzonden;
    // The sender refers to the local list, so it has to be taken out before this test ends.
    ZetFormZender([&](TVitForm* f, std::uint32_t m, std::uintptr_t w, std::intptr_t l) {
        verzonden.push_back({f, m, w, l});
    });
    int plek = 0;
    // Serves only as a recognisable address. The sender above passes it on and the test compares
    // it; it may not be used as a form, since an int lies behind it.
    auto* form = reinterpret_cast<TVitForm*>(&plek);

    MeldWijziging(6001);  // no current form yet
    EXPECT_TRUE(verzonden.empty());

    HuidigForm = form;
    MeldWijziging(6001);
    ASSERT_EQ(verzonden.size(), 1u);
    EXPECT_EQ(verzonden[0].form, form);
    EXPECT_EQ(verzonden[0].msg, 0x594u);
    EXPECT_EQ(verzonden[0].w, 0u);
    // The number travels in the bits from 16 upwards: 6001 becomes 6001 * 65536 = 393281536.
    EXPECT_EQ(verzonden[0].l, std::intptr_t{6001} << 16);

    // Switched off under one name and on again under the other, which works because both are the
    // same variable. The count staying at 1 shows that 6002 is dropped, not kept for later.
    MeldWijzigingAan = false;
    MeldWijziging(6002);
    EXPECT_EQ(verzonden.size(), 1u);
    MeldWijzigingen = true;
    MeldWijziging(65535);
    ASSERT_EQ(verzonden.size(), 2u);
    // 65535 shifted by 16 is 4294901760, more than a signed 32-bit integer can hold, so the number
    // must be widened before the shift to stay positive.
    EXPECT_EQ(verzonden[1].l, std::intptr_t{65535} << 16);

    HuidigForm = nullptr;
    ZetFormZender(nullptr);
    MeldWijziging(1);  // no sender: nothing happens
}
