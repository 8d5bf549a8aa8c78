// The duplicate-tuple check on hand-written instances and on a built return message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation/RekenAllesDoor.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/XbrlDblZel.h"
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/XbrlGetalTeksten.h"
#include "xbrl/XbrlDubbel.h"
#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlAangifteBouw.h"
#include "xbrl/tests/XbrlFixtures.h"

namespace {

const std::string BankLabelDubbel = "Vermogen op bankrekeningen, spaarbewijzen etc, specificatie";

std::string bankRijDubbel(const std::string& nummer, const std::string& waarde) {
    return "<bd-t:AssetBankAccountSavingsCertificateEtcSpecification>"
           "<bd-i:AssetBankAccountSavingsAccountnumberBox3 contextRef=\"IDeclNed\">" + nummer +
           "</bd-i:AssetBankAccountSavingsAccountnumberBox3>"
           "<bd-i:AssetBankAccountSavingsCertificateEtcValue contextRef=\"IDeclNed\" unitRef=\"EUR\" decimals=\"INF\">" +
           waarde + "</bd-i:AssetBankAccountSavingsCertificateEtcValue>"
           "</bd-t:AssetBankAccountSavingsCertificateEtcSpecification>";
}

std::string pensioenRijDubbel(const std::string& naam) {
    return "<bd-t:PreservedIncomePensionClaimSpecification><bd-i:PreservedIncomePensionClaimInsuranceCompanyName "
           "contextRef=\"IDeclNed\">" + naam + "</bd-i:PreservedIncomePensionClaimInsuranceCompanyName>"
           "</bd-t:PreservedIncomePensionClaimSpecification>";
}

std::string instantieDubbel(const std::string& inhoud) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\">\r\n" +
           inhoud + "\r\n</xbrli:xbrl>";
}

std::vector<std::string> teksten(const TXbrlDubbelCust& c) {
    std::vector<std::string> r;
    for (const auto& m : c.Meldingen) r.push_back(m.Tekst);
    return r;
}

TEST(XbrlDubbel, GevallenVanRijen) {
    const std::string a = bankRijDubbel("NL01", "100"), b = bankRijDubbel("NL02", "200");
    const std::string regel = "Meerdere regels met dezelfde inhoud (NL01100) in " + BankLabelDubbel;
    const std::string pensioen = "Meerdere regels met dezelfde inhoud (Verz) in PreservedIncomePensionClaimSpecification";
    struct Geval {
        const char* naam;
        std::string inhoud;
        std::vector<std::string> verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"twee gelijke", a + a, {regel}},
        {"drie gelijke", a + b + a + a, {regel}},
        {"twee namen", a + pensioenRijDubbel("Verz") + a + pensioenRijDubbel("Verz"), {regel, pensioen}},
        {"een rij", a, {}},
        {"verschillend", a + b, {}},
    };
    for (const Geval& g : gevallen) {
        TXbrlDubbelCust c;
        ASSERT_TRUE(c.LaadXml(instantieDubbel(g.inhoud))) << g.naam;
        EXPECT_TRUE(c.ControleerDubbel()) << g.naam;
        EXPECT_EQ(teksten(c), g.verwacht) << g.naam;
        for (const auto& m : c.Meldingen) EXPECT_FALSE(m.Niveau.has_value());
    }
}

TEST(XbrlDubbel, OudertekstteltMee) {
    // The same address under parents A, B and B: only the second B is a duplicate.
    const auto adres = std::string("<bd-t:AddressPresentation><nl-cd:StreetNameNL contextRef=\"c\">Kerkstraat"
                                   "</nl-cd:StreetNameNL></bd-t:AddressPresentation>");
    const auto ouder = [&](const std::string& t) {
        return "<bd-t:ImmovablePropertyNetherlandsSpecification>" + adres +
               "<bd-i:ImmovablePropertyValueNetherlands contextRef=\"c\">" + t +
               "</bd-i:ImmovablePropertyValueNetherlands></bd-t:ImmovablePropertyNetherlandsSpecification>";
    };
    TXbrlDubbelCust c;
    ASSERT_TRUE(c.LaadXml(instantieDubbel(ouder("1") + ouder("2") + ouder("2"))));
    EXPECT_TRUE(c.ControleerDubbel());
    // The identical parent rows are one line, their identical addresses another (in table order).
    EXPECT_EQ(teksten(c), (std::vector<std::string>{
                              "Meerdere regels met dezelfde inhoud (Kerkstraat) in AddressPresentation",
                              "Meerdere regels met dezelfde inhoud (Kerkstraat2) in ImmovablePropertyNetherlandsSpecification"}));
    TXbrlDubbelCust d;
    ASSERT_TRUE(d.LaadXml(instantieDubbel(ouder("1") + ouder("2"))));
    EXPECT_TRUE(d.ControleerDubbel());
    EXPECT_TRUE(d.Meldingen.empty());
}

TEST(XbrlDubbel, SlechteInvoer) {
    const std::string a = bankRijDubbel("NL01", "100");
    for (const std::string& tekst : {std::string(), std::string("<a><b></a>"), instantieDubbel(a) + "<tweede/>",
                                     std::string(50 * 1024 * 1024, 'x')}) {
        TXbrlDubbelCust c;
        if (c.LaadXml(tekst)) c.ControleerDubbel();
        EXPECT_TRUE(c.Meldingen.empty());
    }
    TXbrlDubbelCust c;
    EXPECT_FALSE(c.LaadXml("<a><b></a>"));
    EXPECT_FALSE(c.ControleerDubbel());
}

TEST(XbrlDubbel, StoppenEnVoortgang) {
    std::string rijen;
    for (int i = 0; i < 25; ++i) rijen += bankRijDubbel("NL" + std::to_string(i), "1");
    TXbrlDubbelCust c;
    ASSERT_TRUE(c.LaadXml(instantieDubbel(rijen)));
    std::vector<std::pair<int, int>> stappen;
    c.OnVoortgang = [&](bool& Stop, std::uint16_t Total, std::uint16_t Done) {
        stappen.emplace_back(Total, Done);
        Stop = Done >= 20;
    };
    EXPECT_FALSE(c.ControleerDubbel());
    EXPECT_EQ(stappen, (std::vector<std::pair<int, int>>{{25, 10}, {25, 20}}));
    EXPECT_EQ(teksten(c), std::vector<std::string>{"Check op dubbele tuples is gestopt."});
}

class XbrlDblZelTest : public xbrlfixtures::XbrlFixture {};

TEST_F(XbrlDblZelTest, EigenBerichtEnPersonen) {
    BouwPartners();
    TXbrlDblZEL c;
    EXPECT_FALSE(c.ControleerDubbeleTuples(2));
    // Two identical wage cards: the declarant's wage rows repeat.
    xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 60000}}, "Gemeente Utrecht");
    EXPECT_TRUE(c.ControleerDubbeleTuples(0));
    std::vector<std::string> dubbel;
    for (const auto& m : c.Meldingen)
        if (!m.Niveau) dubbel.push_back(m.Tekst);
    ASSERT_EQ(dubbel.size(), 1u);
    EXPECT_EQ(dubbel[0].rfind("Meerdere regels met dezelfde inhoud (Gemeente Utrecht60000", 0), 0u) << dubbel[0];
    // Two identical savings cards are numbered before they are written: no line.
    xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    EXPECT_TRUE(c.ControleerDubbeleTuples(1));
    for (const auto& m : c.Meldingen) EXPECT_TRUE(m.Niveau.has_value()) << m.Tekst;
}

// The check before sending reads the message build's own findings: the migrant's residence-country period read
// reversed from a file (typing refuses it) comes back named at level 0, which the check makes a refusal.
TEST_F(XbrlDblZelTest, OmgekeerdeWoonlandperiodeKomtInDeControle) {
    BouwMigrant();
    PersoonsTekst(0, 10159) = "3112-1503";
    TXbrlDblZEL c;
    EXPECT_TRUE(c.ControleerDubbeleTuples(0));
    std::vector<std::string> gemeld;
    for (const auto& m : c.Meldingen)
        if (m.Niveau == 0) gemeld.push_back(m.Tekst);
    EXPECT_EQ(gemeld, std::vector<std::string>{"ResidenceForeignCountrySpecification bevat periode 31-12-2020 t/m "
                                               "15-03-2020 (DEU): de tweede datum valt voor de eerste datum"});
}

// A residence-country period kept with a control byte in its month (a file: typing keeps digits only) reads as a
// date by its parts, but the message's date takes digits only. The build names the date without its control
// byte, at the level that refuses sending, and leaves it out: the message stays well formed, passes the send
// step's own check and is checked for duplicates.
TEST_F(XbrlDblZelTest, EenWoonlanddatumMetStuurtekenIsEenOngeldigeDatumInDeControle) {
    BouwMigrant();
    PersoonsTekst(0, 10159) = "15\x01" "3-3112";
    TXbrlDblZEL c;
    EXPECT_TRUE(c.ControleerDubbeleTuples(0));
    std::vector<std::string> gemeld;
    for (const auto& m : c.Meldingen)
        if (m.Niveau == 0) gemeld.push_back(m.Tekst);
    EXPECT_EQ(gemeld, std::vector<std::string>{
                          XbrlLabel(XbrlEl::ResidenceForeignCountrySpecification_CountryResidenceStartDate) +
                          " bevat ongeldige datum 15-3-2020"});
    TXbrl_Zel bericht;
    ASSERT_TRUE(MaakXbrlAangifte(bericht, 0, nullptr));
    EXPECT_EQ(bericht.Tekst.find('\x01'), std::string::npos);
    EXPECT_EQ(XbrlBerichtAfkeuring(bericht.Tekst), "");
}

// A hundred wage cards, one more than the message takes of a rubric (99 are built): the build ends in the collector's error,
// which the check reads as a line without a level (a refusal) that names the rubric and carries it, so that the
// check leads the user there. The message is not checked for duplicates.
TEST_F(XbrlDblZelTest, MeerKaartenVanEenRubriekDanHetBerichtNeemtIsEenRegelMetDeRubriek) {
    BouwMigrant();  // his one wage card
    TXbrlDblZEL c;
    for (int i = 2; i <= 99; ++i)
        xbrlfixtures::XbrlKaart("0110.00", "C", {{3, 100 + i}}, ("Werkgever " + std::to_string(i)).c_str());
    ASSERT_TRUE(c.ControleerDubbeleTuples(0));
    xbrlfixtures::XbrlKaart("0110.00", "C", {{3, 200}}, "Werkgever 100");
    EXPECT_FALSE(c.ControleerDubbeleTuples(0));
    ASSERT_FALSE(c.Meldingen.empty());
    const TXbrlDubbelRegel& fout = c.Meldingen.back();
    EXPECT_EQ(fout.Tekst, "0110.00: Niet meer dan 99 specificaties toegestaan");
    EXPECT_FALSE(fout.Niveau.has_value());
    EXPECT_EQ(fout.Rubriek, "0110.00");
    for (std::size_t i = 0; i + 1 < c.Meldingen.size(); ++i) EXPECT_EQ(c.Meldingen[i].Rubriek, "") << i;
}

// A text the message sends as a number, kept by a file beyond what typing lets in (a WOZ object number of 20 digits,
// a periodic gift's transaction number of 16): the build refuses it, and the check reads a line without a level (a
// refusal) that names the field and the rubric in Dutch and carries the rubric, never the run-time layer's own
// English words. Within its digits the message is built.
TEST_F(XbrlDblZelTest, EenTekstDieAlsGetalGaatEnTeVeelCijfersHeeftIsEenRegelMetDeRubriek) {
    struct Geval {
        const char* Rubriek;
        int Kolom;
        const char* Te;
        const char* Past;
        std::string Melding;
    };
    const Geval Gevallen[] = {
        {"1110.00", 1, "12345678901234567890", "123456789012",
         "WOZ-objectnr. bij 1110.00 heeft meer dan 12 cijfers (12345678901234567890): vul opnieuw in"},
        {"1470.00", 3, "1234567890123456", "123456789012345",
         "Transactienummer bij 1470.00 heeft meer dan 15 cijfers (1234567890123456): vul opnieuw in"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Rubriek);
        BouwAlleenstaande();
        TKaart& K = xbrlfixtures::XbrlKaart(G.Rubriek, "A", {{G.Kolom, 300000}}, "Omschrijving");
        K.VeldA = std::string(G.Rubriek) == "1110.00" ? "0101-3112" : "002345678";
        if (std::string(G.Rubriek) == "1110.00") K.Bedrag[2] = 100;
        K.TekstB = G.Te;
        RekenAllesDoor();
        TXbrlDblZEL c;
        EXPECT_FALSE(c.ControleerDubbeleTuples(0));
        ASSERT_FALSE(c.Meldingen.empty());
        EXPECT_EQ(c.Meldingen.back().Tekst, G.Melding);
        EXPECT_FALSE(c.Meldingen.back().Niveau.has_value());
        EXPECT_EQ(c.Meldingen.back().Rubriek, G.Rubriek);
        TXbrl_Zel bericht;
        EXPECT_THROW(MaakXbrlAangifte(bericht, 0, nullptr), EXbrlGetalTekst);
        K.TekstB = G.Past;
        EXPECT_TRUE(MaakXbrlAangifte(bericht, 0, nullptr));
        EXPECT_NE(bericht.Tekst.find(std::string(">") + G.Past + "<"), std::string::npos);
    }
}

}  // namespace
