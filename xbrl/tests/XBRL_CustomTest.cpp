// The fact writers of a tuple holder: rounding, dates, markers and original currencies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xbrl/Burg_Custom.h"
#include "xbrl/XBRL_Custom.h"

namespace {

constexpr auto HolderBedrag = XbrlEl::AssetsTotalAmountFiscal;  // amount, instant
constexpr auto HolderDatum = XbrlEl::DeceasedDate;

// A holder that accepts every letter but Q.
class ProefHolderXbrlCustom : public TXBRL_Custom {
public:
    explicit ProefHolderXbrlCustom(char Cube) : TXBRL_Custom(Cube) { MaakAf(); }
    bool Fill() override { return true; }

protected:
    void DefineTaxData() override {
        if (Cube != 'Q') TaxData_ = std::make_unique<TBurg_Custom>();
    }
};

class XbrlCustomTest : public ::testing::Test {
protected:
    XbrlCustomTest() : params(2) {
        params.DeclarantNummer = "123456782";
        params.Start = params.VorigStart = "2020-01-01";
        params.Eind = params.VorigEind = "2020-12-31";
        bouwer.Params = &params;
        auto h = std::make_unique<ProefHolderXbrlCustom>('A');
        holder = h.get();
        holder->TaxData()->SetContextPrefix("IDecl");
        bouwer.AddTuple(std::move(h), "", -1);
    }

    std::string waarden() const {
        std::string s;
        for (const auto& k : holder->TaxData()->Root->Kinderen) s += k->Value + ";";
        return s;
    }
    std::string units() {
        bouwer.PrepareContexts();
        rt::StringList feiten, lijst;
        holder->TaxData()->WriteXML(feiten);
        bouwer.WriteUnits(lijst);
        std::string s;
        for (int i = 0; i < feiten.count(); ++i) {
            const auto& r = feiten[i];
            const auto p = r.find("unitRef=\"");
            s += p == std::string::npos ? "-" : r.substr(p + 9, r.find('"', p + 9) - p - 9);
            s += ";";
        }
        s += "|";
        for (int i = 0; i < lijst.count(); ++i) s += lijst[i].substr(16, 3) + ";";
        return s;
    }
    bool heeftMelding(int level, const std::string& tekst) const {
        for (const auto& m : bouwer.Meldingen)
            if (m.Level == level && m.Tekst == tekst) return true;
        return false;
    }

    TXParams params;
    TXBuilderCust bouwer;
    ProefHolderXbrlCustom* holder = nullptr;
};

TEST_F(XbrlCustomTest, BedragenAfgerondHelftNaarEven) {
    for (long double w : {2.5L, 3.5L, -2.5L, 2.4999L, 1000.5L}) EXPECT_TRUE(holder->WriteInt(true, HolderBedrag, w, false));
    EXPECT_TRUE(holder->WriteIntVJ(true, HolderBedrag, 0.5L, true));  // 0, written because forced
    EXPECT_EQ(waarden(), "2;4;-2;2;1000;0;");
    EXPECT_TRUE(holder->TaxData()->Root->Kinderen.back()->VorigJaar);
}

TEST_F(XbrlCustomTest, Datums) {
    EXPECT_TRUE(holder->WriteDate("31122020", true, HolderDatum));
    EXPECT_TRUE(holder->WriteDate("1700-01-01", true, HolderDatum));
    EXPECT_TRUE(holder->WriteDate("", true, HolderDatum));
    EXPECT_TRUE(holder->WriteDate("31022020", true, HolderDatum));  // no such day: message, no fact
    EXPECT_TRUE(holder->WriteDate("bad", false, HolderDatum));
    EXPECT_EQ(waarden(), "2020-12-31;");
    EXPECT_EQ(bouwer.Markers, (std::vector<AnsiString>{XbrlNaam(HolderDatum)}));
    EXPECT_TRUE(heeftMelding(0, XbrlLabel(HolderDatum) + " bevat ongeldige datum 31-02-2020"));
    // A text that is no date of eight digits (a date of six digits among them) is a message as well, no fact
    // and no end of the build.
    for (const char* Tekst : {"2020-12-31", "010820"}) {
        SCOPED_TRACE(Tekst);
        EXPECT_TRUE(holder->WriteDate(Tekst, true, HolderDatum));
        EXPECT_TRUE(heeftMelding(0, XbrlLabel(HolderDatum) + " bevat ongeldige datum " + Tekst));
    }
    EXPECT_EQ(waarden(), "2020-12-31;");
}

TEST_F(XbrlCustomTest, OorspronkelijkeValuta) {
    holder->OriginalCurrencyStart(" CHF ");
    EXPECT_TRUE(holder->WriteInt(true, HolderBedrag, 1, false));
    EXPECT_TRUE(holder->WriteInt(true, HolderBedrag, 2, false));
    holder->OriginalCurrencyEnd();
    EXPECT_TRUE(holder->WriteInt(true, HolderBedrag, 3, false));
    holder->OriginalCurrencyStart("");  // changes nothing
    EXPECT_EQ(bouwer.OrigineleValuta, "");
    EXPECT_EQ(units(), "CHF;CHF;EUR;|EUR;CHF;");
}

// A typed date or currency code is named in the message without its control bytes, every other character as
// typed: the date of eight characters, the text that is no date of eight characters, the code.
TEST_F(XbrlCustomTest, TypedTextsAreNamedWithoutTheirControlBytes) {
    EXPECT_TRUE(holder->WriteDate("1503\x1b[2J", true, HolderDatum));
    EXPECT_TRUE(heeftMelding(0, XbrlLabel(HolderDatum) + " bevat ongeldige datum 15-03-[2J"));
    EXPECT_TRUE(holder->WriteDate("2020\x1b-12-31", true, HolderDatum));
    EXPECT_TRUE(heeftMelding(0, XbrlLabel(HolderDatum) + " bevat ongeldige datum 2020-12-31"));
    holder->OriginalCurrencyStart("C\x01&F");
    EXPECT_TRUE(heeftMelding(0, "Onbekende valutacode [C&F]"));
    EXPECT_EQ(waarden(), "");
}

// A date of eight characters whose parts only read as numbers (a control byte or a blank beside a digit, which
// the date check reads past) is no date of the message, which takes digits only: the message of an impossible
// date, the typed text without its control bytes, and no fact. A date of digits is written.
TEST_F(XbrlCustomTest, ADateWithAByteThatIsNoDigitIsNoDate) {
    EXPECT_TRUE(holder->WriteDate("01\x01" "12020", true, HolderDatum));
    EXPECT_TRUE(heeftMelding(0, XbrlLabel(HolderDatum) + " bevat ongeldige datum 01-1-2020"));
    EXPECT_TRUE(holder->WriteDate("01 12020", true, HolderDatum));
    EXPECT_TRUE(heeftMelding(0, XbrlLabel(HolderDatum) + " bevat ongeldige datum 01- 1-2020"));
    EXPECT_EQ(waarden(), "");
    EXPECT_TRUE(holder->WriteDate("01012020", true, HolderDatum));
    EXPECT_EQ(waarden(), "2020-01-01;");
}

TEST_F(XbrlCustomTest, OnbekendeValutaGeeftMeldingEnGeenBedragen) {
    holder->OriginalCurrencyStart("C&F");
    EXPECT_TRUE(heeftMelding(0, "Onbekende valutacode [C&F]"));
    EXPECT_TRUE(holder->WriteInt(true, HolderBedrag, 1, false));
    EXPECT_TRUE(holder->WriteText("blijft", true, XbrlEl::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName, false));
    try {
        holder->OriginalCurrencyStart("USD");
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "OriginalCurrencyStart is called but OriginalCurrency is not yet reset.");
    }
    holder->OriginalCurrencyEnd();
    EXPECT_TRUE(holder->WriteInt(true, HolderBedrag, 2, false));
    EXPECT_EQ(waarden(), "blijft;2;");
    EXPECT_EQ(units(), "-;EUR;|EUR;");
}

TEST(XbrlCustomCube, OnbekendeCubeLaatGeenBelastinggegevens) {
    try {
        ProefHolderXbrlCustom h('Q');
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "TXBRL_Custom.Create: Zie DefineTaxData. Cube is onbekend =[Q].");
    }
    ProefHolderXbrlCustom h('E');
    EXPECT_EQ(h.TaxData()->Cube, 'E');
    EXPECT_EQ(h.TaxData()->Holder, &h);
    EXPECT_EQ(h.SerialNumber(), -1);
}

}  // namespace
