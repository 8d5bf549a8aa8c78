// The world income typed on the "Wereld/PH" pages of the "Aanslagen" screen, followed to what leaves the
// office: the return message with its Dutch-income and world-income sets, checked as the send step checks
// it; the printed return form's specification of Dutch and world income; and the return saved, opened
// again and checked before sending. Every figure is worked by hand in the comment above its test.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "documents/Documentafdrukken.h"
#include "mainwindow/tests/SubfrmAanslagenHulp.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"
#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

// Rows of the world-income grids, as the pages list them (data rows from 0).
constexpr Int32 RijWinst = 0, RijLoonBuitenland = 5, RijPensioenBuitenland = 6, RijAlimentatie = 9;  // 1/4
constexpr Int32 RijAanmerkelijkBelang = 1, RijPensioenEU = 4;                                          // 2/4
constexpr Int32 RijPremiesInkomensvoorziening = 2, RijEigenWoning = 3, RijGeenWoningschuld = 4;       // 4/4
// The rest column of every grid.
constexpr Int32 KolomRest = 2;

struct WereldBerichtTest : WereldinkomenTest {
    // A person living in Germany on the C or M form, as the Persoon screen keeps the answers: the country
    // and its period, the nationality, liable to Dutch tax, the statement of the country of residence and
    // whether the person asks to qualify, with the qualifying period. The M person emigrated on 15 March
    // 2020 and kept the Dutch nationality.
    static void Buitenlander(int p, const char* Biljet, bool Kwalificeren) {
        const bool M = std::string_view(Biljet) == "m";
        PersoonsCode(p, 12010) = Biljet;
        PersoonsTekst(p, 10151) = "DEU";
        PersoonsTekst(p, 10156) = M ? "NLD" : "DEU";
        PersoonsTekst(p, 10159) = M ? "1603-3112" : "0101-3112";
        PersoonsTekst(p, 10015) = M ? "1603-3112" : "0101-3112";
        for (int Ja : {12076, 12064}) PersoonsCode(p, Ja) = "j";
        PersoonsCode(p, 12079) = Kwalificeren ? "j" : "n";
        if (M) {
            PersoonsCode(p, 12080) = "e";
            PersoonsTekst(p, 10155) = "15032020";
        }
    }
    // A single filer of the C form who asks to qualify (or not), with Dutch wages of 45,000 and a savings account
    // of 60,000 (box 3 of the world income only: a non-resident's savings are not taxed in the Netherlands).
    static void BouwC(bool Kwalificeren = true) {
        xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
        AlgemeneCode(11036) = "4";
        Buitenlander(0, "c", Kwalificeren);
        xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 45000}}, "Werkgever");
        xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 60000}}, "Spaarrekening");
        RekenAllesDoor();
    }
    // The C filer's foreign income, typed into the rest column: profit 1,000, foreign wages 2,000, a foreign
    // pension 500 and alimony 300 on page 1/4, a substantial interest 200 on page 2/4, where the answer that
    // the Dutch income was only a pension untaxed abroad is "Ja".
    void TypCWereld() {
        TsubfrmAanslagen& S = Toon(16);
        TypOver(*S.KgWereld[0], KolomRest, RijWinst, "1000");
        TypOver(*S.KgWereld[0], KolomRest, RijLoonBuitenland, "2000");
        TypOver(*S.KgWereld[0], KolomRest, RijPensioenBuitenland, "500");
        TypOver(*S.KgWereld[0], KolomRest, RijAlimentatie, "300");
        TsubfrmAanslagen& T = Toon(17);
        TypOver(*T.KgWereld[1], KolomRest, RijAanmerkelijkBelang, "200");
        KiesItem(T.ergAlleenPensioen, "Ja");
    }
    // Partners all year, both of the C form and asking to qualify, married the whole year: the filer as
    // BouwC, the partner with Dutch wages of 20,000.
    static void BouwPaar() {
        xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
        xbrlfixtures::XbrlPersoon(1, "A.", "Jansen-Peeters", "01011972", "111222333");
        AlgemeneCode(11036) = "1";
        PersoonsTekst(0, 10016) = "0101-3112";
        for (int p = 0; p < 2; ++p) Buitenlander(p, "c", true);
        xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 45000}}, "Werkgever");
        xbrlfixtures::XbrlKaart("0110.00", "E", {{3, 20000}}, "Stichting");
        xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 60000}}, "Spaarrekening");
        RekenAllesDoor();
    }
    // The couple's foreign income: the filer's foreign wages 2,000 on page 1/4; then, on the partner's
    // tab, the partner's foreign wages 1,000 on page 1/4 and an exempt pension of the EU of 400 on 2/4.
    void TypPaarWereld() {
        TsubfrmAanslagen& S = Toon(16);
        TypOver(*S.KgWereld[0], KolomRest, RijLoonBuitenland, "2000");
        KlikTab(*S.PersoonTabs, 1);
        EXPECT_EQ(S.HuidigePersoon(), 1);
        TypOver(*S.KgWereld[0], KolomRest, RijLoonBuitenland, "1000");
        TsubfrmAanslagen& T = Toon(17);
        KlikTab(*T.PersoonTabs, 1);
        TypOver(*T.KgWereld[1], KolomRest, RijPensioenEU, "400");
    }
    // A single filer of the M form, emigrated on 15 March 2020: wages of the Dutch period 12,000 (a
    // "0110.00" card of the Dutch period, letter C), a Dutch pension of the foreign period 9,000 (a
    // "0111.00" card, letter A) and a savings account of 80,000 on 1 January.
    static void BouwM(bool Kwalificeren) {
        xbrlfixtures::XbrlPersoon(0, "E.", "Jansen", "01011985", "123456782");
        AlgemeneCode(11036) = "4";
        Buitenlander(0, "m", Kwalificeren);
        xbrlfixtures::XbrlKaart("0110.00", "C", {{3, 12000}}, "Bakkerij");
        xbrlfixtures::XbrlKaart("0111.00", "A", {{2, 9000}}, "Pensioenfonds");
        xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
        RekenAllesDoor();
    }
    // On page 4/4 of an M filer who asks for the deductions outside the Netherlands: in the rest column the
    // premiums for income provisions 1,500, the balance of an own home abroad 3,000, its deduction for
    // little or no home debt 200 and personal deductions 400.
    void TypMAftrek() {
        TsubfrmAanslagen& S = Toon(19);
        TypOver(*S.KgWereld[3], KolomRest, RijPremiesInkomensvoorziening, "1500");
        TypOver(*S.KgWereld[3], KolomRest, RijEigenWoning, "3000");
        TypOver(*S.KgWereld[3], KolomRest, RijGeenWoningschuld, "200");
        TypOver(*S.KgWereldPga, KolomRest, 0, "400");
    }

    // The person's message as the send step builds it; it must pass the send step's own check.
    static std::string Bericht(int Persoon) {
        TXbrl_Zel Z;
        std::vector<TXbrlMelding> Meldingen;
        EXPECT_TRUE(MaakXbrlAangifte(Z, static_cast<std::uint8_t>(Persoon), &Meldingen));
        for (const TXbrlMelding& M : Meldingen) ADD_FAILURE() << M.Tekst;
        EXPECT_EQ(XbrlBerichtAfkeuring(Z.Tekst), "");
        return Z.Tekst;
    }
    // The facts of a message in the contexts whose id starts with one of the prefixes, in the message's
    // order, as "context name value" (the tuple sets share the contexts of the declarant's and the
    // partner's sets: "IDeclNL", "IDeclWorld", "IPartNL", "IPartWorld", ...).
    static std::vector<std::string> Feiten(const std::string& Tekst, std::initializer_list<const char*> Prefixen) {
        std::vector<std::string> R;
        std::istringstream In(Tekst);
        for (std::string Regel; std::getline(In, Regel);) {
            // A fact stands on a line of its own: <name contextRef="..." ...>value</name>.
            const std::size_t Begin = Regel.find('<'), Ref = Regel.find("contextRef=\"");
            if (Begin == std::string::npos || Ref == std::string::npos) continue;
            const std::string Naam = Regel.substr(Begin + 1, Regel.find(' ', Begin) - Begin - 1);
            const std::string Context = Regel.substr(Ref + 12, Regel.find('"', Ref + 12) - Ref - 12);
            const std::size_t Waarde = Regel.find('>', Ref) + 1;
            for (const char* P : Prefixen)
                if (Context.rfind(P, 0) == 0)
                    R.push_back(Context + " " + Naam + " " + Regel.substr(Waarde, Regel.rfind("</") - Waarde));
        }
        return R;
    }
    // The Dutch-income and world-income facts of the person's message.
    static std::vector<std::string> WereldFeiten(int Persoon) {
        return Feiten(Bericht(Persoon), {"IDeclNL", "IDeclWorld", "IPartNL", "IPartWorld"});
    }
    // The findings of the check before sending that refuse the return.
    std::vector<std::string> Weigeringen() {
        std::vector<std::string> R;
        for (const TWaarschuwing& W : Bevindingen())
            if (W.Soort >= TWarningList::SoortBlokkerend) R.push_back(W.Melding);
        return R;
    }

    // The specification of Dutch and world income on the person's return form, as the print dispatch prints
    // the form: from its heading to the next question, every blank in place, without the page heads of a
    // page break.
    static std::vector<std::string> Specificatie(int Persoon) {
        RegistreerDocumentAfdrukken();
        const auto Regels =
            afdrukgolden::Kolomregels(VangTaak([&] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), 4); }));
        std::vector<std::string> R;
        bool Binnen = false;
        for (const AnsiString& Regel : Regels) {
            if (Regel == "Specificatie inkomsten belast in Nederland en wereldinkomen" && !Binnen) Binnen = true;
            else if (Binnen && !Regel.empty() && Regel[0] >= '1' && Regel[0] <= '9') break;
            if (!Binnen || Regel.find("Burgerservicenummer: ") != AnsiString::npos || Regel.find("Blad: ") != AnsiString::npos)
                continue;
            R.push_back(Regel);
        }
        return R;
    }
};

// The form's lines, written from the columns of the specification (counted from 0 after the margin): the
// amount fields (a euro sign and ten places) stand at Kolom2 42, Kolom3 54 and Kolom4 66, and 30 for the
// corrections of box 3; the column heads stand right-aligned in the same fields of eleven places.
constexpr std::size_t K2 = 42, K3 = 54, K4 = 66, K2Min12 = 30;

std::string Links(std::string Tekst, std::size_t Kolom) {
    Tekst.resize(std::max(Tekst.size(), Kolom), ' ');
    return Tekst;
}
std::string Rechts(const std::string& Tekst, std::size_t Breedte) {
    return std::string(Breedte > Tekst.size() ? Breedte - Tekst.size() : 0, ' ') + Tekst;
}
// A label and amounts in fields side by side from the column on.
std::string Bedragen(const std::string& Label, std::size_t Kolom, std::initializer_list<const char*> Waarden) {
    std::string R = Links(Label, Kolom);
    for (const char* W : Waarden) R += (R.size() > Kolom ? " \x80" : "\x80") + Rechts(W, 10);
    return R;
}
// A rule of '+' or '-' under fields from the column on.
std::string Streep(char Teken, std::size_t Kolom, int Velden) {
    std::string R(Kolom, ' ');
    for (int I = 0; I < Velden; ++I) R += std::string(I ? " " : "") + Teken + " ---------";
    return R;
}
// Column heads right-aligned in fields from the column on.
std::string Koppen(const std::string& Label, std::size_t Kolom, std::initializer_list<const char*> Teksten) {
    std::string R = Links(Label, Kolom);
    for (const char* T : Teksten) R += (R.size() > Kolom ? " " : "") + Rechts(T, 11);
    return R;
}
// A label with a text in the field at Kolom4 (a percentage or an answer).
std::string Antwoord(const std::string& Label, const std::string& Tekst) { return Links(Label, K4) + Tekst; }

const std::vector<std::string> SpecificatieKop{
    "Specificatie inkomsten belast in Nederland en wereldinkomen",
    Koppen("Inkomen", K3, {"Belast in", "Wereld-"}),
    Koppen("", K3, {"Nederland", "inkomen"}),
};
std::vector<std::string> PensioenVraag(const char* Antwoordtekst) {
    return {"Bestond het Nederlands inkomen uitsluitend uit een pensioen, lijfrente of",
            "of een soortgelijke uitkering? En is er in het woonland wegens geringe",
            Antwoord("hoogte van het inkomen geen inkomstenbelasting verschuldigd?", Antwoordtekst)};
}
// The corrections of box 3 for a sale, none here. The first label does not fit before its amount's column
// and runs over two lines.
const std::vector<std::string> GeenVerkoop{
    "Bezitscorrectie i.v.m.",
    Bedragen("verkoop", K2Min12, {"0"}),
    Bedragen("Vermindering wegens verkoop", K3, {"0"}),
    Streep('-', K3, 1),
    Bedragen("Voordeel na vermindering wegens verkoop", K3, {"0"}),
};
// Box 3 in world income of the C filer's savings of 60,000 (base 29,154, benefit 520): a C person's own
// column is the rest, as the savings are not taxed in the Netherlands.
const std::vector<std::string> Box3SpaarrekeningC{
    "Berekening voordeel sparen en beleggen in wereldinkomen",
    Koppen("", K3, {"NLD", "Wereld"}),
    Bedragen("Bezittingen", K3, {"0", "60.000"}),
    Bedragen("Schulden (-/-)", K3, {"0", "0"}),
    Bedragen("Drempel schulden", K3, {"0", "0"}),
    Streep('+', K3, 2),
    Bedragen("Rendementsgrondslag", K3, {"0", "60.000"}),
    Bedragen("Heffingvrij vermogen", K3, {"30.846", "30.846"}),
    Streep('-', K3, 2),
    Bedragen("Grondslag sparen en beleggen", K3, {"0", "29.154"}),
    Bedragen("Voordeel sparen en beleggen", K3, {"0", "520"}),
};
// The threshold computation of a person without income or deductions outside the world columns: the
// world income is the threshold and the aggregate income.
std::vector<std::string> DrempelZonderAftrek(const char* Wereld, bool Partner = false) {
    const std::string P = Partner ? " partner" : "";
    return {std::string("Berekening drempel- en verzamelinkomen") + (Partner ? " van uw partner" : ""),
            Bedragen("Inkomen voor percentageberekening", K4, {Wereld}), Streep('+', K4, 1),
            Bedragen("Drempelinkomen" + P, K4, {Wereld}), Bedragen("Verzamelinkomen" + P, K4, {Wereld})};
}
std::vector<std::string> Samen(std::initializer_list<std::vector<std::string>> Delen) {
    std::vector<std::string> R;
    for (const auto& D : Delen) R.insert(R.end(), D.begin(), D.end());
    return R;
}

}  // namespace

// ---- the return message

// A qualifying taxpayer of the C form (art. 7.8 Wet IB 2001) whose foreign income is typed into the rest
// column of the world-income pages. By hand:
//   box 3 of the world income: savings 60,000 - the tax-free capital 30,846 = base 29,154; 67 % of it,
//     19,533, at 0.07 % = 13 (13.67, cut) and the other 9,621 at 5.28 % = 507 (507.98, cut): 520
//   world income: wages 45,000 + profit 1,000 + foreign wages 2,000 + foreign pension 500 + alimony 300
//     + substantial interest 200 + box 3 520 = 49,520; taxed in the Netherlands the wages 45,000:
//     45,000 / 49,520 = 90.87 %, 90 % whole: qualifies (status 1)
// The world set writes the person's world components in its order 9, 6, 8, 15, 16, 2, 7, 11, 10, 4, 57,
// 14, 13, 0, 12, 5 where not zero: alimony 300, foreign pension 500, the box-3 base 29,154, the box-3
// benefit 520, the substantial interest 200, profit 1,000 and foreign wages 2,000 (the Dutch wages,
// component 1, are no component of this set); then the answer on the untaxed pension. The Dutch set
// (components 14 and 13 of the Dutch column) stays empty: nothing of box 2 or 3 is taxed in the
// Netherlands. There is no partner, so neither partner set.
TEST_F(WereldBerichtTest, TheMessageOfAQualifyingTaxpayerOfTheCFormCarriesTheWorldIncomeTypedOnThePages) {
    BouwC();
    TypCWereld();
    TsubfrmAanslagen& S = Toon(17);
    EXPECT_EQ(Cel(*S.KgWereldTotaal[1], 1, 0), "45.000");
    EXPECT_EQ(Cel(*S.KgWereldTotaal[1], 2, 0), "= 90% van");
    EXPECT_EQ(Cel(*S.KgWereldTotaal[1], 3, 0), "49.520");
    EXPECT_EQ((*Waardetabel)(0, 0, 478), 1);
    EXPECT_EQ(WereldFeiten(0), (std::vector<std::string>{
                                   "IDeclWorld bd-i:AlimonyRedemption 300",
                                   "IDeclWorld bd-i:AowPensionAllowancesOtherAbroad 500",
                                   "IDeclWorld bd-i:SavingsAndInvestmentsTaxBasePartyShare 29154",
                                   "IDeclWorld bd-i:SavingsAndInvestmentsBenefits 520",
                                   "IDeclWorld bd-i:SubstantialInterestBenefitsSharePartyFilingTaxReturn 200",
                                   "IDeclWorld bd-i:TaxableProfit 1000",
                                   "IDeclWorld bd-i:WageHealthInsurancePaymentsAbroad 2000",
                                   "IDeclWorld bd-i:NoIncomeTaxMinorIncomeResidenceCountry true",
                               }));
    EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
}

// Partners all year, both on the C form and asking to qualify; the partner's foreign income typed on the
// partner's tab. By hand:
//   filer: wages 45,000, foreign wages 2,000, box 3 520 (base 29,154, as above): world 47,520,
//     45,000 / 47,520 = 94.70 %, 94 %
//   partner: wages 20,000, foreign wages 1,000, exempt pension of the EU 400: world 21,400,
//     20,000 / 21,400 = 93.46 %, 93 %
//   together: 65,000 / 68,920 = 94.31 %, 94 %
// Each message carries the person's own world set and, as both qualify and are fiscal partners, the
// other's Dutch set (order 12, 1, 9, 3, 8, 2, 7, 10, 4, 14, 13, 0, 17, 18, 11, 6, 5, 15, 16: only the
// Dutch wages; components 17 and 18 add the income taxed elsewhere, of which there is none) and world set
// (order 9, 6, 8, 15, 16, 2, 7, 11, 10, 4, 14, 57, 13, 0, 12, 5, 38).
TEST_F(WereldBerichtTest, EachPartnersMessageCarriesTheOthersWorldIncomeTypedOnThePartnersTab) {
    BouwPaar();
    TypPaarWereld();
    TsubfrmAanslagen& S = Toon(16);
    ASSERT_TRUE(S.KgWereldTotaalPartner[0]->isVisibleTo(&S));
    EXPECT_EQ(Cel(*S.KgWereldTotaalPartner[0], 1, 0), "65.000");
    EXPECT_EQ(Cel(*S.KgWereldTotaalPartner[0], 2, 0), "= 94% van");
    EXPECT_EQ(Cel(*S.KgWereldTotaalPartner[0], 3, 0), "68.920");
    EXPECT_EQ((*Waardetabel)(0, 0, 478), 1);
    EXPECT_EQ((*Waardetabel)(0, 1, 478), 1);
    EXPECT_EQ(WereldFeiten(0), (std::vector<std::string>{
                                   "IDeclWorld bd-i:SavingsAndInvestmentsTaxBasePartyShare 29154",
                                   "IDeclWorld bd-i:SavingsAndInvestmentsBenefits 520",
                                   "IDeclWorld bd-i:WageHealthInsurancePaymentsAbroad 2000",
                                   "IPartNL bd-i:WageHealthInsurancePayments 20000",
                                   "IPartWorld bd-i:ExemptedWagesInternationalOrganisationPreviousWork 400",
                                   "IPartWorld bd-i:WageHealthInsurancePaymentsAbroad 1000",
                               }));
    EXPECT_EQ(WereldFeiten(1), (std::vector<std::string>{
                                   "IDeclWorld bd-i:ExemptedWagesInternationalOrganisationPreviousWork 400",
                                   "IDeclWorld bd-i:WageHealthInsurancePaymentsAbroad 1000",
                                   "IPartNL bd-i:WageHealthInsurancePayments 45000",
                                   "IPartWorld bd-i:SavingsAndInvestmentsBenefits 520",
                                   "IPartWorld bd-i:SavingsAndInvestmentsTaxBasePartyShare 29154",
                                   "IPartWorld bd-i:WageHealthInsurancePaymentsAbroad 2000",
                               }));
    EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
}

// A taxpayer of the M form who asks to qualify, with foreign wages of 500 typed on page 1/4. By hand:
//   box 3: savings 80,000 - 30,846 = base 49,154; 67 %, 32,933, at 0.07 % = 23 (23.05) and 16,221 at
//     5.28 % = 856 (856.47): 879 for the year; over the Dutch period of 2 full months 879 x 2 / 12 =
//     146.5, with the nudge 0.05 cut: 146
//   taxed in the Netherlands: wages 12,000 + pension 9,000 + box 3 146 = 21,146; world: 12,000 + 9,000
//     + foreign wages 500 + box 3 879 = 22,379; 21,146 / 22,379 = 94.49 %, 94 %: qualifies
// The Dutch set writes the Dutch box-3 benefit 146, the world set the world base 49,154, the world benefit
// 879 and the foreign wages 500. The declarant's box-1 rows take the cards of both periods (the period
// sign of an M form): the wages of the Dutch period and the pension of the foreign period; the aggregate
// income is the Dutch 21,146, the threshold income the world 22,379 his thresholds are worked against.
TEST_F(WereldBerichtTest, TheMessageOfAQualifyingMigrantCarriesTheWorldIncomeAndTheBox1RowsOfBothPeriods) {
    BouwM(true);
    TsubfrmAanslagen& S = Toon(16);
    TypOver(*S.KgWereld[0], KolomRest, RijLoonBuitenland, "500");
    EXPECT_EQ(Cel(*S.KgWereldTotaal[0], 1, 0), "21.146");
    EXPECT_EQ(Cel(*S.KgWereldTotaal[0], 2, 0), "= 94% van");
    EXPECT_EQ(Cel(*S.KgWereldTotaal[0], 3, 0), "22.379");
    EXPECT_EQ((*Waardetabel)(0, 0, 478), 1);
    const std::string B = Bericht(0);
    EXPECT_EQ(Feiten(B, {"IDeclNL", "IDeclWorld"}), (std::vector<std::string>{
                                                        "IDeclNL bd-i:SavingsAndInvestmentsBenefits 146",
                                                        "IDeclWorld bd-i:SavingsAndInvestmentsTaxBasePartyShare 49154",
                                                        "IDeclWorld bd-i:SavingsAndInvestmentsBenefits 879",
                                                        "IDeclWorld bd-i:WageHealthInsurancePaymentsAbroad 500",
                                                    }));
    // The declarant's own context is "IDecl".
    const std::vector<std::string> Box1 = Feiten(B, {"IDecl"});
    for (const char* F : {"IDecl bd-i:IncomeThresholdTaxpayer 22379", "IDecl bd-i:OverallIncome 21146",
                          "IDecl bd-i:PresentWorkEmployerOrBenefitsAgencyName Bakkerij", "IDecl bd-i:PresentWorkWages 12000",
                          "IDecl bd-i:PreviousWorkBenefitsAgencyName Pensioenfonds",
                          "IDecl bd-i:PreviousWorkIncomeAmount 9000"})
        EXPECT_NE(std::find(Box1.begin(), Box1.end(), F), Box1.end()) << F;
    EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
}

// A migrant who does not qualify but gives world income on page 4/4, deductions outside the Netherlands: the
// world set then carries the world components without qualification (here box 3: base 49,154 and benefit 879,
// worked out above), and what page 4/4 takes in its rest column:
// the premiums for income provisions (entry 54, 1,500) and the personal deductions (entry 69, 400); the set
// of the foreign period carries the own home abroad (entries 55 and 56, 3,000 and 200). The annuity premiums
// for the old-age reserve typed on the same page ("In kolom rest begrepen premies lijfrenten voor afname
// for", person items 6151 and 6152) may not exceed the premiums in the rest column (entry 54): 1,000 does
// not; 1,000 + 800 = 1,800 does, and the check refuses the return.
TEST_F(WereldBerichtTest, TheDeductionsOutsideTheNetherlandsTypedOnTheLastPageReachTheMessageAndTheCheck) {
    BouwM(false);
    TypMAftrek();
    EXPECT_EQ(Feiten(Bericht(0), {"IDeclWorld", "IDeclBuit"}),
              (std::vector<std::string>{
                  "IDeclBuit bd-i:TaxableIncomeOwnerOccupiedHouseMainResidence 3000",
                  "IDeclBuit bd-i:OwnerOccupiesHouseDeductibleNonOrMinorAcquisitionDebt 200",
                  "IDeclWorld bd-i:SavingsAndInvestmentsTaxBasePartyShare 49154",
                  "IDeclWorld bd-i:SavingsAndInvestmentsBenefits 879",
                  "IDeclWorld bd-i:IncomeProvisionsDeductibleExpensesTotal 1500",
                  "IDeclWorld bd-i:PersonDependentDeductionOther 400",
              }));
    const std::string LijfrenteFor = "Wereld/Premie-inkomen 4/4 premies lijfrente FOR hoger dan in wereldinkomen";
    TsubfrmAanslagen& S = Toon(19);
    TypOver(*S.KgLijfrentenFor, 0, 0, "1000");
    EXPECT_EQ(PersoonsItem(0, 6151), 1000);
    EXPECT_FALSE(Bevinding(LijfrenteFor).has_value());
    TypOver(*S.KgLijfrentenFor, 0, 1, "800");
    EXPECT_EQ(PersoonsItem(0, 6152), 800);
    const std::optional<TWaarschuwing> W = Bevinding(LijfrenteFor);
    ASSERT_TRUE(W.has_value());
    EXPECT_EQ(W->Soort, TWarningList::SoortBlokkerend);
    EXPECT_EQ(Pagina(*W), "Wereld/PH (4) buitenlander");
}

// The migrant of the M form who asks to qualify (above) types on page 4/4, in the rest column, the balance of
// his own home abroad: -3,000; or 3,000 with a deduction for little or no home debt of 200. A qualifying person's
// own home abroad counts in his world threshold income and reaches both the message and the form's threshold
// computation: the set of the foreign period carries it (entries 55 and 56), and the form prints it as "(buiten
// NLD)" between the income and the threshold income it makes. By hand, in world income (the year's figures,
// whatever the Dutch period counts): income for the percentage: wages 12,000 + pension 9,000 + box 3 879 = 21,879;
//   threshold income 21,879 - 3,000 = 18,879, or 21,879 + 3,000 - 200 = 24,679; the aggregate income the same
//   (no personal deductions).
TEST_F(WereldBerichtTest, AQualifyingMigrantsOwnHomeAbroadReachesTheMessageAndTheForm) {
    struct Geval {
        const char* Woning;
        const char* Aftrek;  // for little or no home debt
        std::vector<std::string> Buitenland;
        std::vector<std::string> Regels;  // the form's lines between the income and the rule
        const char* Drempel;         // as the message sends it
        const char* DrempelAfdruk;   // as the form prints it
    };
    const Geval Gevallen[] = {
        {"-3000", "0", {"IDeclBuit bd-i:TaxableIncomeOwnerOccupiedHouseMainResidence -3000"},
         {Bedragen("Saldo inkomsten eigen woning (buiten NLD)", K4, {"-3.000"})}, "18879", "18.879"},
        {"3000", "200",
         {"IDeclBuit bd-i:TaxableIncomeOwnerOccupiedHouseMainResidence 3000",
          "IDeclBuit bd-i:OwnerOccupiesHouseDeductibleNonOrMinorAcquisitionDebt 200"},
         {Bedragen("Saldo inkomsten eigen woning (buiten NLD)", K4, {"3.000"}),
          Bedragen("Aftrek wegens geen of kleine eigenwoningschuld  (buiten NLD)", K4, {"-200"})},
         "24679", "24.679"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Woning);
        WisAangifteGegevens();
        BouwM(true);
        TsubfrmAanslagen& S = Toon(19);
        TypOver(*S.KgWereld[3], KolomRest, RijEigenWoning, G.Woning);
        TypOver(*S.KgWereld[3], KolomRest, RijGeenWoningschuld, G.Aftrek);
        ASSERT_EQ((*Waardetabel)(0, 0, 478), 1);
        const std::string B = Bericht(0);
        EXPECT_EQ(Feiten(B, {"IDeclBuit"}), G.Buitenland);
        const std::vector<std::string> Eigen = Feiten(B, {"IDecl"});
        const std::string Drempel = std::string("IDecl bd-i:IncomeThresholdTaxpayer ") + G.Drempel;
        EXPECT_NE(std::find(Eigen.begin(), Eigen.end(), Drempel), Eigen.end()) << Drempel;
        const std::vector<std::string> Formulier = Specificatie(0);
        const auto Blok = std::find(Formulier.begin(), Formulier.end(), "Berekening drempel- en verzamelinkomen");
        ASSERT_NE(Blok, Formulier.end());
        std::vector<std::string> Verwacht{Bedragen("Inkomen voor percentageberekening", K4, {"21.879"})};
        Verwacht.insert(Verwacht.end(), G.Regels.begin(), G.Regels.end());
        Verwacht.insert(Verwacht.end(), {Streep('+', K4, 1), Bedragen("Drempelinkomen", K4, {G.DrempelAfdruk}),
                                         Bedragen("Verzamelinkomen", K4, {G.DrempelAfdruk})});
        EXPECT_EQ(std::vector<std::string>(Blok + 1, Formulier.end()), Verwacht);
        EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
    }
}

// ---- the printed return form

// The specification of Dutch and world income on the C form of the qualifying taxpayer above (figures
// worked out there): the income lines with what the Netherlands taxes and the world income, the share, the
// answer on the untaxed pension, box 3 in world income (a C person's own column is the rest: the savings are
// not taxed in the Netherlands) and the threshold and aggregate income, which are the world income's.
TEST_F(WereldBerichtTest, TheCFormSpecifiesTheWorldIncomeTypedOnThePages) {
    BouwC();
    TypCWereld();
    EXPECT_EQ(Specificatie(0),
              Samen({SpecificatieKop,
                     {Bedragen("Winst uit onderneming", K3, {"0", "1.000"}),
                      Bedragen("Loon en ziektewetuitkeringen", K3, {"45.000", "45.000"}),
                      Bedragen("Loon uit buitenland, tegenwoordige arbeid", K3, {"0", "2.000"}),
                      Bedragen("Pensioen e.d. uit buitenland", K3, {"0", "500"}),
                      Bedragen("Partneralimentatie en afkoopsommen daarvan", K3, {"0", "300"}),
                      Bedragen("Voordeel uit aanmerkelijk belang", K3, {"0", "200"}),
                      Bedragen("Voordeel uit sparen en beleggen", K3, {"0", "520"}),
                      Streep('+', K3, 2),
                      Bedragen("Inkomen voor percentageberekening", K3, {"45.000", "49.520"}),
                      Antwoord("Aandeel in Nederland belast inkomen van wereldinkomen", " 90%")},
                     PensioenVraag("Ja"),
                     Box3SpaarrekeningC, GeenVerkoop, DrempelZonderAftrek("49.520")}));
}

// The C form of the filer of partners all year (as in the partners' messages above), whose partner has
// typed foreign wages of 3,000 and an exempt pension of the EU of 400. By hand:
//   filer: 45,000 of a world income of 47,520 (box 3 520), 94 %
//   partner: 20,000 of 20,000 + 3,000 + 400 = 23,400: 85.47 %, 85 %, below 90
//   together: 65,000 of 70,920: 91.65 %, 91 %: the partner qualifies together with the filer (status 3)
// The filer's form specifies the partner's income after the filer's own, then, as one of the two shares is
// below 90 %, the joint income and share, and, for partners all year, the partner's threshold income.
TEST_F(WereldBerichtTest, TheCFormOfAPartnerSpecifiesThePartnersWorldIncomeAndTheJointShare) {
    BouwPaar();
    TsubfrmAanslagen& S = Toon(16);
    TypOver(*S.KgWereld[0], KolomRest, RijLoonBuitenland, "2000");
    KlikTab(*S.PersoonTabs, 1);
    TypOver(*S.KgWereld[0], KolomRest, RijLoonBuitenland, "3000");
    TsubfrmAanslagen& T = Toon(17);
    KlikTab(*T.PersoonTabs, 1);
    TypOver(*T.KgWereld[1], KolomRest, RijPensioenEU, "400");
    EXPECT_EQ((*Waardetabel)(0, 1, 478), 3);
    EXPECT_EQ(Specificatie(0),
              Samen({SpecificatieKop,
                     {Bedragen("Loon en ziektewetuitkeringen", K3, {"45.000", "45.000"}),
                      Bedragen("Loon uit buitenland, tegenwoordige arbeid", K3, {"0", "2.000"}),
                      Bedragen("Voordeel uit sparen en beleggen", K3, {"0", "520"}),
                      Streep('+', K3, 2),
                      Bedragen("Inkomen voor percentageberekening", K3, {"45.000", "47.520"}),
                      Antwoord("Aandeel in Nederland belast inkomen van wereldinkomen", " 94%")},
                     PensioenVraag("Nee"),
                     Box3SpaarrekeningC, GeenVerkoop, DrempelZonderAftrek("47.520"),
                     // The partner's part; the partner has no box 3.
                     {"Specificatie inkomsten belast in Nederland en wereldinkomen",
                      Koppen("Het inkomen", K3, {"Belast in", "Wereld-"}),
                      Koppen("van uw partner", K3, {"Nederland", "inkomen"}),
                      Bedragen("Loon en ziektewetuitkeringen", K3, {"20.000", "20.000"}),
                      Bedragen("Loon uit buitenland, tegenwoordige arbeid", K3, {"0", "3.000"}),
                      Bedragen("Vrijgesteld pensioen van de EU", K3, {"0", "400"}),
                      Streep('+', K3, 2),
                      Bedragen("Inkomen voor percentageberekening", K3, {"20.000", "23.400"}),
                      Antwoord("Aandeel in Nederland belast inkomen van wereldinkomen", " 85%"),
                      "Bestond het Nederlands inkomen van uw partner uitsluitend uit een pensioen,",
                      "lijfrente of een soortgelijke uitkering? En is er in het woonland wegens",
                      "geringe hoogte van het inkomen geen inkomstenbelasting",
                      Antwoord("verschuldigd?", "Nee"),
                      Bedragen("Gezamenlijk inkomen voor percentageberekening", K3, {"65.000", "70.920"}),
                      Antwoord("Gezamenlijk aandeel Nederlands inkomen van Wereldinkomen", " 91%")},
                     DrempelZonderAftrek("23.400", true)}));
    EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
}

// Partners all year, both of the C form and asking to qualify: the filer has no Dutch income, only foreign wages
// of 5,000 typed on page 1/4; the partner Dutch wages of 60,000. By hand: the filer 0 of 5,000, 0 %; the partner
// 60,000 of 60,000, 100 %; together 60,000 of 65,000 = 92.31 %, 92 %: the filer qualifies with the partner
// (status 3). His form prints his share of 0 %, and his message sends it as it sends any share, 0.00 beside the
// joint 92.00; the partner's message sends it in its partner part (written as a whole number, 0).
TEST_F(WereldBerichtTest, AQualifyingPersonsShareOfNothingIsSentAsTheFormPrintsIt) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "A.", "Jansen-Peeters", "01011972", "111222333");
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10016) = "0101-3112";
    for (int p = 0; p < 2; ++p) Buitenlander(p, "c", true);
    xbrlfixtures::XbrlKaart("0110.00", "E", {{3, 60000}}, "Stichting");
    RekenAllesDoor();
    TypOver(*Toon(16).KgWereld[0], KolomRest, RijLoonBuitenland, "5000");
    ASSERT_EQ((*Waardetabel)(0, 0, 478), 3);
    const std::vector<std::string> Formulier = Specificatie(0);
    EXPECT_NE(std::find(Formulier.begin(), Formulier.end(),
                        Antwoord("Aandeel in Nederland belast inkomen van wereldinkomen", " 0%")),
              Formulier.end());
    const auto Verhoudingen = [](int Persoon) {
        std::vector<std::string> R;
        for (const std::string& F : Feiten(Bericht(Persoon), {"IDecl", "IPart"}))
            if (F.find("IncomeRatio") != std::string::npos) R.push_back(F);
        return R;
    };
    EXPECT_EQ(Verhoudingen(0), (std::vector<std::string>{"IDecl bd-i:IncomeRatioNetherlandsWorld 0.00",
                                                         "IDecl bd-i:IncomeRatioJoinedNetherlandsWorld 92.00",
                                                         "IPart bd-i:IncomeRatioNetherlandsWorld 100"}));
    EXPECT_EQ(Verhoudingen(1), (std::vector<std::string>{"IDecl bd-i:IncomeRatioNetherlandsWorld 100.00",
                                                         "IDecl bd-i:IncomeRatioJoinedNetherlandsWorld 92.00",
                                                         "IPart bd-i:IncomeRatioNetherlandsWorld 0"}));
    EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
}

// The M form of the qualifying migrant above (figures worked out there): box 3 in three columns, the Dutch
// period, the foreign period and the world, with the benefit over the Dutch period.
// And a migrant who does not qualify but gives world income, so that it is specified: the inputs of page 4/4
// typed as above and the foreign wages of 500. The income lines end with the world income; no share, no question
// and no box 3; the threshold computation takes the figures outside the Netherlands. By hand, in world income:
//   income 12,000 + 9,000 + 500 + box 3 879 = 22,379
//   threshold income of the world computation: income from work and home 21,500 + home abroad 3,000 -
//     premiums 1,500 - deduction for little home debt 200 = 22,800, + box 3 879 = 23,679; it is not the one his
//     thresholds were worked against, so it stands as the world threshold income
//   aggregate income: 23,679 - personal deductions abroad 400 = 23,279, the world collective income
//   his threshold income, over the Dutch period he is computed over: the wages 12,000 + box 3 146 = 12,146
//     (the pension and what page 4/4 takes are the foreign period's), on a line of its own below
TEST_F(WereldBerichtTest, TheMFormSpecifiesTheWorldIncomeOfTheMigrant) {
    const std::vector<std::string> Inkomsten{
        Bedragen("Loon en ziektewetuitkeringen", K3, {"12.000", "12.000"}),
        Bedragen("AOW, pensioen en andere uitkeringen", K3, {"9.000", "9.000"}),
        Bedragen("Loon uit buitenland, tegenwoordige arbeid", K3, {"0", "500"}),
        Bedragen("Voordeel uit sparen en beleggen", K3, {"146", "879"})};
    BouwM(true);
    TypOver(*Toon(16).KgWereld[0], KolomRest, RijLoonBuitenland, "500");
    EXPECT_EQ(Specificatie(0),
              Samen({SpecificatieKop, Inkomsten,
                     {Streep('+', K3, 2), Bedragen("Inkomen voor percentageberekening", K3, {"21.146", "22.379"}),
                      Antwoord("Aandeel in Nederland belast inkomen van wereldinkomen", " 94%")},
                     PensioenVraag("Nee"),
                     {"Berekening voordeel sparen en beleggen in wereldinkomen",
                      Koppen("", K2, {"NLD-periode", "BTL-periode", "Wereld"}),
                      Bedragen("Bezittingen", K2, {"80.000", "0", "80.000"}),
                      Bedragen("Schulden (-/-)", K2, {"0", "0", "0"}),
                      Bedragen("Drempel schulden", K2, {"0", "0", "0"}),
                      Streep('+', K2, 3),
                      Bedragen("Rendementsgrondslag", K2, {"80.000", "0", "80.000"}),
                      Bedragen("Heffingvrij vermogen", K2, {"30.846", "30.846", "30.846"}),
                      Streep('-', K2, 3),
                      Bedragen("Grondslag sparen en beleggen", K2, {"49.154", "0", "49.154"}),
                      Bedragen("Voordeel sparen en beleggen", K2, {"879", "0", "879"})},
                     GeenVerkoop,
                     {Bedragen("Voordeel over periode", K2, {"146", "0"}),
                      Bedragen("Elders belast bezit", K2Min12, {"0"}),
                      Bedragen("Aftrek elders belast", K2, {"0"}),
                      Streep('-', K2, 1),
                      Bedragen("Voordeel na aftrek elders belast", K2, {"146"})},
                     DrempelZonderAftrek("22.379")}));

    WisAangifteGegevens();
    BouwM(false);
    TypOver(*Toon(16).KgWereld[0], KolomRest, RijLoonBuitenland, "500");
    TypMAftrek();
    EXPECT_EQ(Specificatie(0),
              Samen({SpecificatieKop, Inkomsten,
                     {Streep('+', K4, 1), Bedragen("Inkomen", K4, {"22.379"}),
                      "Berekening drempel- en verzamelinkomen",
                      Bedragen("Inkomen voor percentageberekening", K4, {"22.379"}),
                      Bedragen("Uitgaven inkomensvoorzieningen (buiten NLD)", K4, {"-1.500"}),
                      Bedragen("Saldo inkomsten eigen woning (buiten NLD)", K4, {"3.000"}),
                      Bedragen("Aftrek wegens geen of kleine eigenwoningschuld  (buiten NLD)", K4, {"-200"}),
                      Streep('+', K4, 1),
                      Bedragen("Werelddrempelinkomen", K4, {"23.679"}),
                      Bedragen("Persoonsgebonden aftrek buiten Nederland", K4, {"-400"}),
                      Streep('-', K4, 1),
                      Bedragen("Wereldverzamelinkomen", K4, {"23.279"}),
                      Bedragen("Drempelinkomen", K4, {"12.146"})}}));
}

// ---- one decision for the form and the message

// Whether the world income is specified is one decision for the printed form and the message: for every kind of
// foreign taxpayer the form's specification of Dutch and world income and the message's world-income set come
// together or not at all. A qualifying person has both. A person who does not qualify has both when world income
// was given on the pages (foreign wages of 2,000 on 1/4; premiums for income provisions abroad of 1,500 on 4/4,
// which then stand on the form as "(buiten NLD)" and in the message as the expenses for income provisions), and
// neither without. The answer on the double-tax relief of "4100.00" ("1" or "2"), whose page says "Niet van
// toepassing bij een C-biljet", has no say in it. Every person has savings, so that a world set that is made is
// never empty (box 3 in world income).
TEST_F(WereldBerichtTest, TheFormAndTheMessageSpecifyTheWorldIncomeTogetherForEveryKind) {
    struct Geval {
        const char* Naam;
        const char* Biljet;
        bool Kwalificeren;
        const char* Code12026;
        Int32 Pagina;  // the page of the rest typed, 0 for none
        Int32 Rij;
        bool Gespecificeerd;
    };
    const Geval Gevallen[] = {
        {"C, qualifying", "c", true, "", 0, 0, true},
        {"C, not qualifying, nothing typed", "c", false, "", 0, 0, false},
        {"C, not qualifying, answer 1, nothing typed", "c", false, "1", 0, 0, false},
        {"C, not qualifying, foreign wages", "c", false, "", 16, RijLoonBuitenland, true},
        {"C, not qualifying, answer 2, foreign wages", "c", false, "2", 16, RijLoonBuitenland, true},
        {"M, qualifying", "m", true, "", 0, 0, true},
        {"M, not qualifying, premiums abroad", "m", false, "", 19, RijPremiesInkomensvoorziening, true},
        {"M, not qualifying, answer 1, premiums abroad", "m", false, "1", 19, RijPremiesInkomensvoorziening, true},
        {"M, not qualifying, answer 2, nothing typed", "m", false, "2", 0, 0, false},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        WisAangifteGegevens();
        if (*G.Biljet == 'c') BouwC(G.Kwalificeren);
        else BouwM(G.Kwalificeren);
        PersoonsCode(0, 12026) = G.Code12026;
        RekenAllesDoor();
        if (G.Pagina) {
            TKolomGrid& Grid = *Toon(G.Pagina).KgWereld[static_cast<std::size_t>(G.Pagina - 16)];
            TypOver(Grid, KolomRest, G.Rij, G.Pagina == 19 ? "1500" : "2000");
        }
        const std::vector<std::string> Formulier = Specificatie(0);
        const std::vector<std::string> Feiten = WereldFeiten(0);
        const auto Wereldfeit = [&Feiten](const std::string& F) {
            return std::find(Feiten.begin(), Feiten.end(), "IDeclWorld " + F) != Feiten.end();
        };
        EXPECT_EQ(!Formulier.empty(), G.Gespecificeerd);
        const auto IsWereld = [](const std::string& F) { return F.rfind("IDeclWorld", 0) == 0; };
        EXPECT_EQ(std::any_of(Feiten.begin(), Feiten.end(), IsWereld), G.Gespecificeerd);
        if (!G.Gespecificeerd) continue;
        // The world income's box 3 in both.
        EXPECT_TRUE(Wereldfeit("bd-i:SavingsAndInvestmentsBenefits " + std::string(*G.Biljet == 'c' ? "520" : "879")));
        EXPECT_NE(std::find(Formulier.begin(), Formulier.end(),
                            Bedragen("Voordeel uit sparen en beleggen", K3, {*G.Biljet == 'c' ? "0" : "146",
                                                                             *G.Biljet == 'c' ? "520" : "879"})),
                  Formulier.end());
        if (G.Pagina == 19) {
            EXPECT_TRUE(Wereldfeit("bd-i:IncomeProvisionsDeductibleExpensesTotal 1500"));
            EXPECT_NE(std::find(Formulier.begin(), Formulier.end(),
                                Bedragen("Uitgaven inkomensvoorzieningen (buiten NLD)", K4, {"-1.500"})),
                      Formulier.end());
        }
        if (G.Pagina == 16) {
            EXPECT_TRUE(Wereldfeit("bd-i:WageHealthInsurancePaymentsAbroad 2000"));
            EXPECT_NE(std::find(Formulier.begin(), Formulier.end(),
                                Bedragen("Loon uit buitenland, tegenwoordige arbeid", K3, {"0", "2.000"})),
                      Formulier.end());
        }
    }
}

// ---- typed, saved, opened again and checked before sending

namespace {

// What a world-income page shows of the person of its tab: every cell of its grids but the captions.
std::vector<std::string> WereldStand(TsubfrmAanslagen& S, Int32 Pagina) {
    std::vector<TKolomGrid*> Grids;
    if (Pagina == 18) {
        Grids.assign(S.KgWereldBox3.begin(), S.KgWereldBox3.end());
    } else {
        const std::size_t I = static_cast<std::size_t>(Pagina - 16);
        Grids.push_back(S.KgWereld[I]);
        if (I < 2) Grids.insert(Grids.end(), {S.KgWereldTotaal[I], S.KgWereldTotaalPartner[I]});
        if (I == 1) Grids.push_back(S.KgWereldAftrek);
        if (I == 3) Grids.push_back(S.KgWereldPga);
    }
    std::vector<std::string> R;
    for (TKolomGrid* G : Grids) {
        if (!G->isVisibleTo(&S)) continue;
        for (Int32 Rij = 0; Rij < G->RowCount(); ++Rij)
            for (Int32 Kolom = Pagina == 18 ? 0 : 1; Kolom < G->KolomCount(); ++Kolom)
                R.push_back(G->objectName().toStdString() + "[" + std::to_string(Kolom) + "," + std::to_string(Rij) +
                            "] " + std::string(rt::trim(G->GetCel(Kolom, Rij))));
    }
    return R;
}

}  // namespace

// The couple of the partners' messages above, in a return file opened by the main form: the world income
// typed on the partner's tab shows there, the box-3 page of a C person names its columns "Rest" and
// "Wereld" (no Dutch column: the savings are not taxed in the Netherlands), and after saving, closing and
// opening the return again every page shows the same for each person and the messages are the same, also
// after a second recalculation; the check before sending refuses nothing.
TEST_F(WereldBerichtTest, TheWorldIncomeTypedOnThePartnersTabSurvivesSavingAndOpeningTheReturn) {
    const AnsiString Aangifte = SchrijfAangifte("IB2020", "Wereld", "Jansen");
    ASSERT_TRUE(Zel->OpenBestand(Aangifte + ".A21a"));
    BouwPaar();
    TypPaarWereld();
    const auto Stand = [this] {
        std::map<std::string, std::vector<std::string>> R;
        for (Int32 Pagina = 16; Pagina <= 19; ++Pagina)
            for (std::size_t Persoon : {0u, 1u}) {
                TsubfrmAanslagen& S = Toon(Pagina);
                KlikTab(*S.PersoonTabs, Persoon);
                R[std::to_string(Pagina) + "/" + std::to_string(Persoon)] = WereldStand(S, Pagina);
            }
        return R;
    };
    TsubfrmAanslagen& S = Toon(16);
    KlikTab(*S.PersoonTabs, 1);
    EXPECT_EQ(Cel(*S.KgWereld[0], KolomRest, RijLoonBuitenland), "1.000");
    EXPECT_EQ(Cel(*S.KgWereldTotaal[0], 3, 0), "21.400");
    TsubfrmAanslagen& B = Toon(18);
    for (std::size_t Persoon : {0u, 1u}) {
        KlikTab(*B.PersoonTabs, Persoon);
        EXPECT_FALSE(B.KgWereldBox3[0]->isVisibleTo(&B));
        EXPECT_EQ(Cel(*B.KgWereldBox3[1], 0, -1), "Rest");
        EXPECT_EQ(Cel(*B.KgWereldBox3[2], 0, -1), "Wereld");
    }
    // The filer's savings in world income only: base 29,154, benefit 520, as worked out above.
    KlikTab(*B.PersoonTabs, 0);
    EXPECT_EQ(Cel(*B.KgWereldBox3[2], 0, 0), "60.000");
    EXPECT_EQ(Cel(*B.KgWereldBox3[2], 0, 4), "29.154");
    EXPECT_EQ(Cel(*B.KgWereldBox3[2], 0, 10), "520");
    const auto Voor = Stand();
    const std::string Bericht0 = Bericht(0), Bericht1 = Bericht(1);

    ASSERT_TRUE(Zel->Opslaan());
    ASSERT_TRUE(Zel->SluitBestand());
    EXPECT_EQ(KorteWaardetabel[1][1][106 - 101], 0);
    ASSERT_TRUE(Zel->OpenBestand(Aangifte + ".A21a"));
    EXPECT_EQ(KorteWaardetabel[1][1][106 - 101], 1000);
    EXPECT_EQ(Stand(), Voor);
    EXPECT_EQ(Bericht(0), Bericht0);
    EXPECT_EQ(Bericht(1), Bericht1);
    RekenAllesDoor();
    EXPECT_EQ(Bericht(0), Bericht0);
    EXPECT_EQ(Bericht(1), Bericht1);
    EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
}

// The qualifying migrant above in a return file: the box-3 page names its columns for the two periods,
// "Ned.per." and "Buit.per.", beside "Wereld", with box 3 worked out above: the Dutch period's savings
// 80,000, base 49,154, benefit 879 for the year and 146 over the Dutch period; nothing in the foreign
// period but the tax-free capital; the world the year's 879. Saved, closed and opened again, the pages and
// the message are the same and the check refuses nothing.
TEST_F(WereldBerichtTest, AMigrantsWorldIncomeShowsThePeriodsAndSurvivesSavingAndOpeningTheReturn) {
    const AnsiString Aangifte = SchrijfAangifte("IB2020", "Migrant", "Jansen");
    ASSERT_TRUE(Zel->OpenBestand(Aangifte + ".A21a"));
    BouwM(true);
    TypOver(*Toon(16).KgWereld[0], KolomRest, RijLoonBuitenland, "500");
    TsubfrmAanslagen& B = Toon(18);
    const std::array<const char*, 3> Koppen{"Ned.per.", "Buit.per.", "Wereld"};
    // A zero shows as an empty cell.
    const std::array<std::vector<const char*>, 3> Kolommen{
        std::vector<const char*>{"80.000", "", "", "30.846", "49.154", "879", "", "879", "146", "", "146"},
        std::vector<const char*>{"", "", "", "30.846", "", "", "", "", "", "", ""},
        std::vector<const char*>{"80.000", "", "", "30.846", "49.154", "879", "", "879", "879", "", "879"}};
    for (std::size_t K = 0; K < 3; ++K) {
        ASSERT_TRUE(B.KgWereldBox3[K]->isVisibleTo(&B)) << K;
        EXPECT_EQ(Cel(*B.KgWereldBox3[K], 0, -1), Koppen[K]);
        for (std::size_t R = 0; R < Kolommen[K].size(); ++R)
            EXPECT_EQ(Cel(*B.KgWereldBox3[K], 0, static_cast<Int32>(R)), Kolommen[K][R]) << K << " " << R;
    }
    std::map<Int32, std::vector<std::string>> Voor;
    for (Int32 Pagina = 16; Pagina <= 19; ++Pagina) Voor[Pagina] = WereldStand(Toon(Pagina), Pagina);
    const std::string Bericht0 = Bericht(0);

    ASSERT_TRUE(Zel->Opslaan());
    ASSERT_TRUE(Zel->SluitBestand());
    ASSERT_TRUE(Zel->OpenBestand(Aangifte + ".A21a"));
    for (Int32 Pagina = 16; Pagina <= 19; ++Pagina) EXPECT_EQ(WereldStand(Toon(Pagina), Pagina), Voor[Pagina]) << Pagina;
    EXPECT_EQ(Bericht(0), Bericht0);
    EXPECT_EQ(Weigeringen(), std::vector<std::string>{});
}
