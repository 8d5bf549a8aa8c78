// Every figure that leaves the program equals its source: for five realistic returns, each entered as the
// program enters it and recalculated once, the tax computation, the return form and the report are
// printed and the return message is built, and one table says where each item of the value table appears
// (a printed line's label, an element of the message). Each appearance must carry the item's value; a
// figure that is not zero must appear wherever the table places it. A figure under another label, or left
// out, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/tests/MigratieAangiften.h"
#include "documents/Documentafdrukken.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/DrempelBlokken.h"
#include "jaarstukken/JaarstukBerekening.h"
#include "print/Investeringsafdruk.h"
#include "print/tests/AfdrukGolden.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlInstantieControle.h"

namespace {

using namespace aangiftefixtures;

// Where an item of the person's calculation variant appears: the label of its line in the tax
// computation, on the return form and in the report (nullptr: the output does not carry it), the element of
// the declarant's sets in the message, and where the M form and its report show it under a label of their
// own (their time-proportional layout), that label. A deduction the tax computation prints as a negative
// amount has Af set. Geheel says which of the form (G_B) and the report (G_R) show the figure of the home
// or box 3 as a whole: the pair's (entity 2) in the qualifying variant, the Dutch period's (entity 4 +
// person) for an M return; the tax computation and the message carry the person's own.
struct TVindplaats {
    int Item;
    const char* Aanslag;
    const char* Biljet;
    const char* Rapport;
    const char* Xbrl;
    const char* BiljetM = nullptr;
    const char* RapportM = nullptr;
    bool Af = false;
    int Geheel = 0;
    // The item is a card total of the person (items 1000-1800, the totals table), printed on the line of
    // the rubric's card, whose description and country stand as the label.
    bool Kaarttotaal = false;
};
constexpr bool Kaart_ = true;
constexpr int G_B = 1, G_R = 2, G_BR = 3;

// clang-format off
const TVindplaats Vindplaatsen[] = {
    // Box 1.
    {41,  "Loon of ziektewetuitkering", nullptr, "Loon of uitkering Ziektewet", nullptr},
    {92,  "AOW, pensioen en andere uitkeringen", nullptr, "Pensioen en uitkeringen", nullptr},
    {131, nullptr, "b Eigenwoningforfait", "Eigenwoningforfait", nullptr, nullptr, nullptr, false, G_B},
    {139, "Totaal inkomsten uit eigen woning", "l Inkomsten en aftrekposten eigen woning die u zelf aangeeft",
          "Totaal inkomsten uit eigen woning", nullptr},
    {836, nullptr, "g Tel op. Totaal eigenwoningschuld op 31 december 2020", nullptr, nullptr, nullptr, nullptr, false,
          G_B},
    {430, "Box 1: uw belastbaar inkomen uit werk en woning", nullptr, "Belastbaar inkomen uit werk en woning", nullptr},
    {449, nullptr, nullptr, nullptr, "bd-i:IncomeBeforePersonAttachedDeductionBox1"},
    {427, nullptr, nullptr, nullptr, "bd-i:IncomeAfterPersonAttachedDeductionBox1"},
    // Box 2.
    {193, nullptr, "h Tel op: d plus g. Voordeel uit aanmerkelijk belang", nullptr,
          "bd-i:IncomeBeforePersonAttachedDeductionBox2", nullptr, nullptr, false, G_B},
    {435, nullptr, nullptr, nullptr, "bd-i:IncomeAfterPersonAttachedDeductionBox2"},
    {439, "Box 2: uw belastbaar inkomen uit aanmerkelijk belang", nullptr,
          "Box 2: uw belastbaar inkomen uit aanmerkelijk belang", nullptr},
    // Box 3.
    {271, nullptr, "a Waarde van de bezittingen", nullptr, nullptr, nullptr, nullptr, false, G_B},
    {293, nullptr, nullptr, "Waarde van de bezittingen op 1 januari", nullptr, nullptr, nullptr, false, G_R},
    {273, nullptr, "c Trek af: a min b. Rendementsgrondslag", "Rendementsgrondslag", nullptr, nullptr, nullptr, false,
          G_BR},
    {274, nullptr, "d Heffingvrij vermogen", "Heffingvrij vermogen", nullptr, nullptr, nullptr, false, G_BR},
    {277, nullptr, "g Trek af: c min f", nullptr, nullptr, nullptr, nullptr, false, G_B},
    {279, nullptr, nullptr, "Grondslag sparen en beleggen", nullptr, nullptr, nullptr, false, G_R},
    {280, nullptr, "i Het voordeel uit sparen en beleggen", "Voordeel uit sparen en beleggen",
          "bd-i:IncomeBeforePersonAttachedDeductionBox3",
          "g Tel op: c plus f. Uw totale voordeel uit sparen en beleggen",
          "Het voordeel uit sparen en beleggen voor deze periode"},
    {443, "Box 3: uw belastbaar inkomen uit sparen en beleggen", nullptr, nullptr,
          "bd-i:IncomeAfterPersonAttachedDeductionBox3"},
    // Totals, tax and prepayments.
    {444, "Verzamelinkomen", nullptr, nullptr, "bd-i:OverallIncome"},
    {422, nullptr, nullptr, nullptr, "bd-i:IncomeThresholdTaxpayer"},
    {546, "Aftrek wegens elders belast inkomen", nullptr, nullptr, nullptr, nullptr, nullptr, true},
    {558, "Aftrek buitenlandse bronbelasting", nullptr, nullptr, nullptr, nullptr, nullptr, true},
    {481, "Algemene heffingskorting", nullptr, nullptr, nullptr},
    {581, "Ingehouden loonheffing", nullptr, nullptr, nullptr},
    {584, "Ingehouden dividendbelasting", "en te verrekenen Nederlandse kansspelbelasting", nullptr,
          "bd-i:AdvanceLeviedGamblingTaxAndDividendTaxPartyShare"},
    {580, "Totaal voorheffingen", nullptr, nullptr, nullptr},
    // The foreign income of the double-tax relief, one card per rubric: the amount that stands last on its
    // line under the form's "Inkomsten" (or "Waarde 1-1") and in the report's list of the rubric.
    {1475, nullptr, "Loon Duitsland DEU", "Loon Duitsland DEU", nullptr, nullptr, nullptr, false, 0, Kaart_},
    {1094, nullptr, "Dividend Apple USA", nullptr, nullptr, nullptr, nullptr, false, 0, Kaart_},
    {1092, nullptr, nullptr, "Dividend Apple USA", nullptr, nullptr, nullptr, false, 0, Kaart_},
    {1095, nullptr, "Huur Frankrijk FRA", "Huur Frankrijk FRA", nullptr, nullptr, nullptr, false, 0, Kaart_},
    {1284, nullptr, "Dividend BV Belgie BEL", "Dividend BV Belgie BEL", nullptr, nullptr, nullptr, false, 0, Kaart_},
    {1287, nullptr, "Huis Spanje ESP", "Huis Spanje ESP", nullptr, nullptr, nullptr, false, 0, Kaart_},
};
// clang-format on

// An amount as printed ("1.234", "-500", "Nihil") or as the message writes it ("1234"); false when the
// word is no amount.
bool LeesBedrag(std::string W, long long& Uit) {
    if (W == "Nihil" || W == "nihil") {
        Uit = 0;
        return true;
    }
    bool negatief = false;
    if (!W.empty() && W[0] == '-') {
        negatief = true;
        W.erase(0, 1);
    }
    std::string cijfers;
    for (size_t i = 0; i < W.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(W[i]))) cijfers += W[i];
        else if (W[i] != '.' || i == 0 || i + 4 > W.size()) return false;
    }
    if (cijfers.empty() || cijfers.size() > 12) return false;
    Uit = std::stoll(cijfers) * (negatief ? -1 : 1);
    return true;
}

// The amounts printed after the label on the lines that are the label followed by amounts only: the last
// amount of each such line (the figure; a tax computation line may carry its base before it).
std::vector<long long> BedragenNa(const std::vector<std::string>& Regels, std::string_view Label) {
    std::vector<long long> r;
    for (const std::string& regel : Regels) {
        if (regel.size() <= Label.size() || regel.compare(0, Label.size(), Label) != 0 || regel[Label.size()] != ' ')
            continue;
        std::string rest = regel.substr(Label.size() + 1);
        std::vector<long long> bedragen;
        bool alleenBedragen = true;
        for (size_t b = 0; b <= rest.size();) {
            const size_t e = std::min(rest.find(' ', b), rest.size());
            long long w = 0;
            if (e > b) {
                if (LeesBedrag(rest.substr(b, e - b), w)) bedragen.push_back(w);
                else alleenBedragen = false;
            }
            b = e + 1;
        }
        if (alleenBedragen && !bedragen.empty()) r.push_back(bedragen.back());
    }
    return r;
}

// The values of the element's facts in the declarant's sets (contexts "IDecl", "IDeclDom", "IDeclNed",
// "IDeclFor"), or in the sets of another context prefix ("IPart"); the elements of the table are totals, outside
// the sets' rows.
std::vector<long long> XbrlFeiten(const std::string& Doc, std::string_view Element, std::string_view Sets = "IDecl") {
    std::vector<long long> r;
    const std::string open = "<" + std::string(Element) + " contextRef=\"" + std::string(Sets);
    for (size_t p = Doc.find(open); p != std::string::npos; p = Doc.find(open, p + 1)) {
        const size_t begin = Doc.find('>', p) + 1;
        const size_t eind = Doc.find('<', begin);
        long long w = 0;
        if (LeesBedrag(Doc.substr(begin, eind - begin), w)) r.push_back(w);
    }
    return r;
}

// The threshold incomes of the report's gift thresholds ("Drempel giften 1% van 45.000 450": 45.000).
std::vector<long long> GiftenDrempelinkomens(const std::vector<std::string>& Regels) {
    std::vector<long long> r;
    for (const std::string& regel : Regels) {
        const size_t van = regel.find(" van ");
        if (regel.rfind("Drempel giften ", 0) != 0 || van == std::string::npos) continue;
        const size_t begin = van + 5;
        long long w = 0;
        if (LeesBedrag(regel.substr(begin, regel.find(' ', begin) - begin), w)) r.push_back(w);
    }
    return r;
}

class Samenhang : public AangifteFixture {
protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        e->ValutaAfdruk = false;
        RegistreerDocumentAfdrukken();
    }
    // A printed part of the person through the dispatch: its lines with blanks run together.
    std::vector<std::string> Onderdeel(int Persoon, uint8_t Soort) {
        const TAfdrukOpname op = VangTaak([&] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), Soort); });
        EXPECT_TRUE(op.Achtergebleven.empty());
        return afdrukgolden::Lijst(op);
    }
    // The person's message as the send step builds it, checked as an instance.
    static std::string Bericht(int Persoon) {
        TXbrl_Zel x;
        std::vector<TXbrlMelding> meldingen;
        const bool goed = MaakXbrlAangifte(x, static_cast<uint8_t>(Persoon), &meldingen);
        std::string alle;
        for (const auto& m : meldingen) alle += m.Tekst + "\n";
        EXPECT_TRUE(goed) << alle;
        const std::string doc = x.Tekst;
        const InstantieInstellingen inst = xbrltest::InstantieInstellingenVoor("http://www.nltaxonomie.nl");
        const auto uitslag = ControleerInstantie(doc, inst);
        EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
        return doc;
    }
    // The figure on the lines of the label: each line carries it, or (the M form's Dutch and foreign
    // period) the lines add up to it; a figure that is not zero must be printed.
    void ControleerRegels(const std::vector<std::string>& Regels, const char* Waar, const char* Label,
                          long long Verwacht) {
        const auto gevonden = BedragenNa(Regels, Label);
        getoetst += static_cast<int>(gevonden.size());
        if (Verwacht != 0) { EXPECT_FALSE(gevonden.empty()) << Waar << ": \"" << Label << "\" ontbreekt"; }
        if (gevonden.empty()) return;
        long long som = 0;
        bool elk = true;
        for (long long g : gevonden) {
            som += g;
            elk = elk && g == Verwacht;
        }
        EXPECT_TRUE(elk || som == Verwacht)
            << Waar << ": \"" << Label << "\" " << ::testing::PrintToString(gevonden) << ", verwacht " << Verwacht;
    }
    // The figures found and compared: a return whose outputs carried next to none would prove nothing.
    int getoetst = 0;
    // Every place of the table against the item, for each person of the return; returns the number of
    // figures found and compared.
    int ControleerOveral(const char* Naam, std::initializer_list<int> Personen) {
        getoetst = 0;
        for (int p : Personen) {
            const std::map<std::string, std::vector<std::string>> uitvoer = {
                {"berekening", Onderdeel(p, 9)}, {"biljet", Onderdeel(p, 4)}, {"rapport", Onderdeel(p, 8)}};
            const std::string bericht = Bericht(p);
            const int v = BerekeningsVariant[static_cast<size_t>(Pers(p))];
            for (const TVindplaats& r : Vindplaatsen) {
                const long long waarde = r.Kaarttotaal ? TotaalItem(p, r.Item) : T(v, p, r.Item);
                SCOPED_TRACE(std::string(Naam) + ", persoon " + std::to_string(p) + ", item " + std::to_string(r.Item) +
                             " = " + std::to_string(waarde));
                const bool m = IsMBiljet[static_cast<size_t>(Pers(p))];
                const long long geheel = r.Kaarttotaal ? waarde : T(v, v == 1 ? 2 : m ? 4 + p : p, r.Item);
                const struct {
                    const char* Waar;
                    const char* Label;
                    long long Verwacht;
                } gedrukt[] = {{"berekening", r.Aanslag, r.Af ? -waarde : waarde},
                               {"biljet", m && r.BiljetM ? r.BiljetM : r.Biljet, r.Geheel & G_B ? geheel : waarde},
                               {"rapport", m && r.RapportM ? r.RapportM : r.Rapport, r.Geheel & G_R ? geheel : waarde}};
                for (const auto& g : gedrukt) {
                    if (!g.Label) continue;
                    ControleerRegels(uitvoer.at(g.Waar), g.Waar, g.Label, g.Verwacht);
                }
                if (r.Xbrl) {
                    const auto feiten = XbrlFeiten(bericht, r.Xbrl);
                    getoetst += static_cast<int>(feiten.size());
                    if (waarde != 0) { EXPECT_FALSE(feiten.empty()) << "bericht: " << r.Xbrl << " ontbreekt"; }
                    for (long long f : feiten) EXPECT_EQ(f, waarde) << "bericht: " << r.Xbrl;
                }
            }
        }
        return getoetst;
    }
};

// Each person has one threshold income, the one his thresholds were worked against, and every message and
// printout gives that one: his own message, the partner part of the other person's message, the return form's
// threshold computation (his own and, on the other's form, as the partner's), the list of what is sent for the
// partner ("Specificaties"), the report's care-cost and gift thresholds (the pair's, the sum of both persons',
// where a couple is computed together) and the deduction pages' threshold line. Every message passes the check
// the send step runs. Worked by hand:
//  - the qualifying immigrant: his Dutch period's wages 27.464 plus the 1.498 of wages abroad typed on his
//    world-income page: 28.962 (not the Dutch 27.464 alone);
//  - the qualifying emigrant and his partner in the Netherlands, computed together: his 45.000 + 1.498 =
//    46.498, her wages 25.000; the pair's 71.498;
//  - the emigrant who does not qualify, with wages of 30.000 in the Dutch period and 12.000 after it: his care
//    costs are worked over the Dutch period, against its 30.000 (threshold 1,65 % = 495), not against the
//    year's 42.000;
//  - the qualifying C person: 40.000 from his Dutch employer plus the 3.000 of Belgian wages typed on his
//    world-income page: 43.000;
//  - the same C person who does not qualify: taxed on his Dutch income alone, the 40.000 his form's boxes make (his
//    world threshold income of 43.000 stands on his form as such);
//  - the resident: wages 30.000 + 12.000, a pension of 8.000, and the yield of 80.000 of savings less the
//    allowance of 30.846: 49.154 in the first bracket, 67 % at 0,07 % (32.933: 23) and 33 % at 5,28 %
//    (16.221: 856), 879; together 50.879;
//  - the couple who both left on 1 August, computed together over their one Dutch period, with 100.000 of savings
//    on the filer's account: the pair's box 3 over that period 100.000 - 61.692 = 38.308, 67 % (25.666) at 0,07 %
//    = 17 and 12.642 at 5,28 % = 667, 684 for the year, 7 / 12 of it 399, all the filer's: his 45.000 + 399 =
//    45.399, her 25.000; the report prints the pair's 70.399, the sum (no figure depends on the day count);
//  - the emigrant who does not qualify, with wages of 30.000 in the Dutch period, 12.000 after it and 5.000 of
//    world income typed: his gift is worked over the Dutch period, against its 30.000, and his return form, which
//    specifies his world income, gives that one; the world computation's own 47.000 stands as the world threshold
//    income.
// Every threshold computation of the return forms adds up: the lines above each rule make the figure below it.
class SamenhangDrempelinkomen;
struct TDrempelGeval {
    const char* Naam;
    void (*Bouw)(SamenhangDrempelinkomen&);
    std::vector<long long> Drempelinkomen;  // per person
    // The report prints a computation of care costs or gifts against it (none for a C person who does not qualify:
    // he has no such deduction).
    bool Rapport = true;
};
void PrintTo(const TDrempelGeval& Geval, std::ostream* Uit) { *Uit << Geval.Naam; }

class SamenhangDrempelinkomen : public Samenhang, public ::testing::WithParamInterface<TDrempelGeval> {
public:
    static std::vector<TDrempelGeval> Gevallen() {
        using F = SamenhangDrempelinkomen;
        return {
            {"QualifyingImmigrantWithWorldIncome",
             [](F&) { migratieaangiften::BouwKwalificerendeImmigrantMetWereldinkomen(); }, {28962}},
            {"QualifyingEmigrantWithAPartnerInTheNetherlands",
             [](F&) { migratieaangiften::BouwKwalificerendeEmigrantMetPartnerInNederland(); }, {46498, 25000}},
            {"EmigrantOverHisDutchPeriod", [](F&) { migratieaangiften::BouwEmigrantMetMedicijnenEnBuitenlandsLoon(); },
             {30000}},
            {"QualifyingCPersonWithWorldIncome", [](F& f) { f.BouwKwalificerendeCMetWereldinkomenEnGift(); }, {43000}},
            {"CPersonWhoDoesNotQualify",
             [](F& f) {
                 f.BouwKwalificerendeCMetWereldinkomenEnGift();
                 PersoonsCode(0, 12079) = "n";
                 RekenAllesDoor();
             },
             {40000},
             false},
            {"Resident", [](F& f) { f.BouwPMetGift(); }, {50879}},
            {"CoupleOverOneDutchPeriodWithSavings",
             [](F&) { migratieaangiften::BouwEchtpaarBeideGeemigreerdMetSpaargeld(); }, {45399, 25000}},
            {"EmigrantWithWorldIncome", [](F&) { migratieaangiften::BouwEmigrantMetWereldinkomen(); }, {30000}},
        };
    }
};

TEST_P(SamenhangDrempelinkomen, EachPersonHasOneThresholdIncomeInEveryMessageAndPrintout) {
    GetParam().Bouw(*this);
    const auto& d = GetParam().Drempelinkomen;
    ASSERT_EQ(d.size(), PartnerAanwezig != 0 ? 2u : 1u);
    const bool partnerdeel = FiscaalPartnerschapStatus() == 2 || FiscaalPartnerschapStatus() == 3;
    long long paar = 0;
    for (long long x : d) paar += x;
    const auto een = [](long long x) { return std::vector<long long>{x}; };
    int rapportregels = 0;
    for (size_t p = 0; p < d.size(); ++p) {
        SCOPED_TRACE(p == 0 ? "filer" : "partner");
        const int persoon = static_cast<int>(p);
        const size_t q = 1 - p;
        // The messages: his own, and the partner part of the other's.
        const std::string bericht = Bericht(persoon);
        EXPECT_EQ(XbrlBerichtAfkeuring(bericht), "");
        EXPECT_EQ(XbrlFeiten(bericht, "bd-i:IncomeThresholdTaxpayer"), een(d[p]));
        if (d.size() == 2) {
            EXPECT_EQ(XbrlFeiten(bericht, "bd-i:IncomeThreshold", "IPart"),
                      partnerdeel ? een(d[q]) : std::vector<long long>{});
        }
        // The return form: the threshold computation of a foreign taxpayer who qualifies or whose world income is
        // specified, and his partner's; each adds up.
        const auto biljet = Onderdeel(persoon, 4);
        const bool wereld = IsCofMBiljet[p] && (IsKwalificerend[p] || WereldinkomenVlag[p]);
        EXPECT_EQ(BedragenNa(biljet, "Drempelinkomen"), wereld ? een(d[p]) : std::vector<long long>{});
        for (long long g : BedragenNa(biljet, "Drempelinkomen partner")) EXPECT_EQ(g, d[q]);
        for (long long g : BedragenNa(Onderdeel(persoon, 5), "Drempelinkomen partner")) EXPECT_EQ(g, d[q]);
        const auto blokken = drempelblokken::Blokken(biljet);
        EXPECT_EQ(blokken.empty(), !wereld);
        for (const auto& blok : blokken) EXPECT_EQ(drempelblokken::Fouten(blok), std::vector<std::string>{});
        // The report: the person's own thresholds, or the pair's computed together.
        const long long rapport = BerekeningsVariant[p] == 1 || PaarOverNLDPeriode() ? paar : d[p];
        const auto rapportlijst = Onderdeel(persoon, 8);
        for (const auto& gevonden :
             {BedragenNa(rapportlijst, "Drempelinkomen uitgaven zorgkosten"), GiftenDrempelinkomens(rapportlijst)})
            for (long long g : gevonden) {
                EXPECT_EQ(g, rapport);
                ++rapportregels;
            }
    }
    if (GetParam().Rapport) {
        EXPECT_GE(rapportregels, 1);
    }
    // The input printout's personal-deductions block of each person, filer then partner: "Drempelinkomen", and
    // after a world correction "Werelddrempelinkomen", the figure the thresholds were worked against.
    std::vector<long long> invoer;
    for (const std::string& regel : Onderdeel(0, 1)) {
        for (std::string_view label : {"Drempelinkomen", "Werelddrempelinkomen"}) {
            const auto gevonden = BedragenNa({regel}, label);
            if (gevonden.empty()) continue;
            if (label == "Drempelinkomen") invoer.push_back(gevonden[0]);
            else if (!invoer.empty()) invoer.back() = gevonden[0];
        }
    }
    EXPECT_EQ(invoer, d);
    // The deduction pages' threshold line of a person without a partner: "Drempel e 289 / Drempelinkomen e 28.962".
    if (d.size() == 1) {
        const std::string& regel = DrempelTekst1;
        long long w = 0;
        EXPECT_NE(regel.find("/ Drempelinkomen "), std::string::npos) << regel;
        EXPECT_TRUE(LeesBedrag(regel.substr(regel.rfind(' ') + 1), w) && w == d[0]) << regel;
    }
}

INSTANTIATE_TEST_SUITE_P(Aangiften, SamenhangDrempelinkomen, ::testing::ValuesIn(SamenhangDrempelinkomen::Gevallen()),
                         [](const ::testing::TestParamInfo<TDrempelGeval>& Info) {
                             return std::string(Info.param.Naam);
                         });

TEST_F(Samenhang, WerknemerMetWoningEnSpaargeld) {
    BouwWerknemerMetWoning();
    EXPECT_GE(ControleerOveral("werknemer", {0}), 25);
}

// The couple of the report's W return (the filer's business with two cars, a partnership of both, a
// home) with the partner's savings besides, so that box 3 goes above the pair's allowances.
TEST_F(Samenhang, PartnersMetOndernemingenEnAuto) {
    Kaart("3010.00", "E", {{2, 80000}}, "Spaarrekening partner");
    BouwWRapport();
    EXPECT_GE(ControleerOveral("ondernemers", {0, 1}), 25);
}

// Each of the couple's enterprises, with its annual accounts, goes into the filer's message under its own
// name and serial number: the accounts of each are read in turn, none takes the name of the one before.
TEST_F(Samenhang, ElkeOndernemingVanHetPaarStaatOnderHaarEigenNaamInHetBericht) {
    BouwWRapport();
    const std::string bericht = Bericht(0);
    std::vector<std::pair<std::string, std::string>> namen;
    const std::string open = "<bd-i:BusinessName contextRef=\"";
    for (size_t p = bericht.find(open); p != std::string::npos; p = bericht.find(open, p + 1)) {
        const size_t context = p + open.size();
        const size_t begin = bericht.find('>', context) + 1;
        namen.emplace_back(bericht.substr(context, bericht.find('"', context) - context),
                           bericht.substr(begin, bericht.find('<', begin) - begin));
    }
    EXPECT_EQ(namen, (std::vector<std::pair<std::string, std::string>>{
                         {"IComp01", "Jansen Advies"}, {"IComp02", "Maatschap Jansen en De Vries"}, {"IComp03", "Winkel"}}));
}

TEST_F(Samenhang, AanmerkelijkBelangEnBox3MetDividendbelasting) {
    BouwBox2EnBox3();
    EXPECT_GE(ControleerOveral("box 2 en box 3", {0}), 25);
}

TEST_F(Samenhang, Emigrant) {
    BouwMVolledig();
    EXPECT_GE(ControleerOveral("emigrant", {0}), 25);
}

TEST_F(Samenhang, BuitenlandsInkomenMetAftrekDubbeleBelasting) {
    BouwBuitenlandsInkomen();
    EXPECT_GE(ControleerOveral("buitenland", {0}), 25);
}

// The investment deduction of three enterprises, one a partnership of both (worked in the builder's
// comment): the printout's rows and total, the return form's question on the investment schemes and the
// message carry the same figures. The printout's total adds the rows: 44.000 invested, 42.000 the filer's
// share, 11.760 deducted.
TEST_F(Samenhang, InvesteringsaftrekVanDrieOndernemingen) {
    BouwDrieOndernemingenMetInvesteringen();
    RegistreerInvesteringsafdrukken();
    const auto investeringen = Onderdeel(0, 16);
    const auto vanaf = afdrukgolden::Vanaf(investeringen, "Zaak A 20.000", 5);
    EXPECT_EQ(vanaf, (std::vector<std::string>{"Zaak A 20.000 20.000 0 5.600 5.600 0",
                                               "Maatschap B 4.000 2.000 0 560 560 0",
                                               "Zaak C 20.000 20.000 0 5.600 5.600 0", "[+]",
                                               "Totaal 44.000 42.000 0 11.760 11.760 0"}));
    const struct {
        int Persoon;
        long long Aftrek;
    } personen[] = {{0, 11760}, {1, 560}};
    for (const auto& p : personen) {
        SCOPED_TRACE(p.Persoon);
        EXPECT_EQ(PersoonsItem(p.Persoon, 6249), p.Aftrek);
        EXPECT_EQ(BedragenNa(Onderdeel(p.Persoon, 4), "Sint Maarten"), std::vector<long long>{p.Aftrek});
        EXPECT_EQ(XbrlFeiten(Bericht(p.Persoon), "bd-i:InvestmentAllowanceThisFinancialYearTotal"),
                  std::vector<long long>{p.Aftrek});
    }
    EXPECT_GE(ControleerOveral("investeringen", {0, 1}), 25);
}

// The annual-accounts calculation itself, as the main window registers it, with the fixture's return.
class JaarstukRekenaar : public TJaarstukBerekening {
public:
    AnsiString Bestand;
    AnsiString AangifteBestand() override { return Bestand; }
};

class SamenhangMetJaarstukken : public Samenhang {
protected:
    void SetUp() override {
        Samenhang::SetUp();
        rekenaar.Bestand = hooks.Bestand;
        RegistreerJaarstukHooks(&rekenaar);
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        LeegWbKaartenbak();
        WisJaarstukken();
        Samenhang::TearDown();
    }
    JaarstukRekenaar rekenaar;
};

// A baker, born in 1975, alone, who meets the hours criterion and adds to his old-age reserve, with his
// own annual accounts typed on the accounts' screens and an oven of 70.000 bought and taken into use
// this year. The accounts: the bank 20.000 at the start and 21.000 at the end, the capital (all reserves
// included) the same, of which the old-age reserve 20.000 at the start and 21.000 after the addition of
// 1.000; the turnover 30.000; the withdrawals in the return 29.000. Savings in box 3 besides.
//  - Capital comparison: 21.000 + 29.000 - 20.000 = 30.000.
//  - Small-scale investment deduction, scale of 2020: 70.000 lies between 58.239 and 107.848: 16.307.
//  - Old-age reserve: the profit 30.000 - 16.307 = 13.693, 9,44 % of it 1.292,62, rounded up 1.293; the
//    room is the capital at the end 21.000 less the reserve at the start 20.000 = 1.000: 1.000 is added,
//    293 not.
//  - Profit before the entrepreneur's deduction 13.693 - 1.000 = 12.693; less the self-employed deduction
//    7.030: 5.663; the SME exemption 14 % = 792,82, rounded up 793; taxable 4.870.
TEST_F(SamenhangMetJaarstukken, EenmanszaakMetKleinschaligheidsaftrekEnOudedagsreserve) {
    Persoon(0, "J.", "Jansen", "01021975", "123456782");
    Kind(0, "w");
    AlgemeneCode(11036) = "4";
    Ondertekening();
    PersoonsCode(0, 12050) = "j";
    PersoonsCode(0, 12023) = "j";
    Kaart("0814.00", "A", {{2, 29000}}, "Opnamen bank");
    Kaart("3010.00", "A", {{2, 40000}}, "Spaarrekening");
    OndernemingMetInvestering("a", "1", "Bakkerij Jansen", "Oven", "15032020", 70000);
    // The lines of the accounts: "Einde jr" (column 4) and "Begin jr" (column 2); the reserve's "Vorig jaar"
    // (column 4) and "Voeg toe" (column 1); the turnover of this year (column 4).
    JaarstukKaart("901.00", {{4, 21000}, {2, 20000}});
    JaarstukKaart("1101.00", {{4, 21000}, {2, 20000}});
    JaarstukKaart("1111.00", {{4, 20000}, {1, 1000}});
    JaarstukKaart("1601.00", {{4, 30000}});
    Ondernemingen.HuidigeOnderneming().SchrijfStream();
    RekenAllesDoor();

    const struct {
        int Item;
        Int32 Waarde;
    } items[] = {{6244, 30000}, {6250, 16307}, {6303, 13693}, {6305, 1293}, {6581, 21000}, {6582, 0},
                 {6583, 20000}, {6600, 21000}, {6066, 1000},  {6085, 1000},  {6149, 293},   {6550, 1000},
                 {6071, 21000}, {6266, 12693}, {6059, 7030},  {6608, 793},   {6267, 4870}};
    for (const auto& i : items) EXPECT_EQ(PersoonsItem(0, i.Item), i.Waarde) << i.Item;

    const auto biljet = Onderdeel(0, 4);
    for (const char* regel : {"Sint Maarten 16.307", "d Saldo investeringsregelingen 16.307", "c Oudedagsreserve 1.000 0",
                              "e Totaal toevoegingen 1.000", "f Saldo wijziging toelaatbare reserves -1.000",
                              "a Ondernemingsvermogen aan het einde van het boekjaar 21.000",
                              "b Priv\xE9-onttrekkingen 29.000",
                              "d Ondernemingsvermogen aan het begin van het boekjaar 20.000",
                              "g Saldo fiscale winstberekening 30.000",
                              "Winst uit onderneming voor ondernemersaftrek 12.693", "a Zelfstandigenaftrek 7.030",
                              "a MKB-winstvrijstelling 793", "b Belastbare winst uit onderneming 4.870"})
        EXPECT_NE(std::find(biljet.begin(), biljet.end(), regel), biljet.end()) << regel;

    const auto rapport = Onderdeel(0, 8);
    EXPECT_TRUE(afdrukgolden::Heeft(rapport, "Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar 16.307"));
    EXPECT_EQ(afdrukgolden::Vanaf(rapport, "Oudedagsreserve voor ondernemers (FOR)", 15),
              (std::vector<std::string>{"Oudedagsreserve voor ondernemers (FOR)",
                                        "Winst waarover oudedagsreserve wordt berekend 13.693",
                                        "Berekende toevoeging aan oudedagsreserve 1.293",
                                        "Wegens het ontbreken van dotatieruimte -293", "[+]",
                                        "Toevoeging aan oudedagsreserve 1.000",
                                        "Stand oudedagsreserve op 01/01/2020 20.000", "[+]",
                                        "Stand oudedagsreserve na toevoeging 21.000", "[=]",
                                        "Ondernemingsvermogen per 31/12/2020 incl. FOR 21.000",
                                        "Stand oudedagsreserve op 01/01/2020 20.000", "[-]",
                                        "Dotatieruimte in ondernemingsvermogen per 31/12/2020 1.000", "[=]"}));
    EXPECT_TRUE(afdrukgolden::Heeft(rapport, "Belastbare winst uit onderneming 4.870"));

    const std::string bericht = Bericht(0);
    EXPECT_EQ(XbrlFeiten(bericht, "bd-i:InvestmentAllowanceSmallScaleNetherlandsThisFinancialYear"),
              std::vector<long long>{16307});
    EXPECT_EQ(XbrlFeiten(bericht, "bd-i:OldAgeTaxAllowanceAddition"), std::vector<long long>{1000});
    EXPECT_EQ(XbrlFeiten(bericht, "bd-i:ProfitExemptionAmountSmallMediumSizedCompanies"), std::vector<long long>{793});
    EXPECT_EQ(XbrlFeiten(bericht, "bd-i:TaxableProfit"), std::vector<long long>{4870});
    EXPECT_GE(ControleerOveral("eenmanszaak", {0}), 20);
}

}  // namespace
