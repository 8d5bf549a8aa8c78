// The enterprise set of the return message: situation and form, shares, discontinuation, property rows,
// the balance sheet with its start facts, the reinvestment reserve, the VAT parts, the asset groups, the
// notes, and the current enterprise after a failed message.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "platform/rt/Bytes.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/ICompDJ.h"
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace {

class ICompDJTest : public ::testing::Test {
protected:
    void SetUp() override {
        xbrlfixtures::XbrlLegeAangifte();
        WisJaarstukken();
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10114) = "J.";
        PersoonsTekst(0, 10027) = "01021970";
        PersoonsTekst(0, 10028) = "123456782";
        PersoonsCode(0, 12010) = "w";
        TWbStream& o = Ondernemingen.GetOnderneming(Ondernemingen.NieuweOnderneming());
        o.Ondernemingsrecord.ZetEigenaar(0);
        o.Ondernemingsrecord.ZetEigenaarLetter("a");
        o.Ondernemingsrecord.ZetSoort(2);
        o.Bestandsstatus = BestandGeladen;
        JaarstukTekst(wbtekst::Boekjaarbegin) = "01012020";
        JaarstukTekst(wbtekst::Boekjaareinde) = "31122020";
        JaarstukTekst(wbtekst::Naam) = "Jansen Bouw";
        JaarstukTekst(wbtekst::Rechtsvorm) = "1";
        if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
        JaarstukKaartVulteller = 1;
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        WisJaarstukken();
        xbrlfixtures::XbrlRuimAangifteOp();
    }
    static TOndernemingsrecord& Record() { return Ondernemingen.HuidigeOnderneming().Ondernemingsrecord; }
    static void Kaart(const char* code, std::initializer_list<std::pair<int, Int32>> bedragen, const char* omschrijving,
                      const char* tekstB = "", const char* veldA = "") {
        TKaartPositie& pos = JaarstukKaartOp(JaarstukKaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart = {};
        pos.Kaart.KaartCode = code;
        pos.Kaart.Omschrijving = omschrijving;
        pos.Kaart.TekstB = tekstB;
        pos.Kaart.VeldA = veldA;
        for (const auto& [k, b] : bedragen) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = b;
    }
    // A property record of list B or C: street, place, country, house number and amounts, in use.
    static void Pand(std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst>& lijst, int nr, const char* land,
                     const char* taxateur = "") {
        std::uint8_t* b = lijst.at(static_cast<std::size_t>(nr - 1)).Bytes.data();
        rt::bytes::putShortString(b + 0, 40, "Kerkstraat");
        rt::bytes::putShortString(b + 41, 40, taxateur);
        rt::bytes::putShortString(b + 82, 40, "Gouda");
        rt::bytes::putShortString(b + 164, 3, land);
        rt::bytes::putShortString(b + 123, 4, "7");
        rt::bytes::putShortString(b + 128, 4, "a");
        rt::bytes::putShortString(b + 133, 9, "2801AB");
        rt::bytes::putI32(b + 243, 1000);
        rt::bytes::putI32(b + 247, 400);
        rt::bytes::putI32(b + 251, 600);
        b[264] = 1;
    }
    // The enterprise set's facts as "name context value", tuples as "<name" and ">". Exceptions of the
    // fill pass through.
    std::vector<std::string> Feiten(bool* Goed = nullptr) {
        xbrlfixtures::XbrlSetBouw s(false);
        s.b.AddTuple(std::make_unique<TICompDJ>(), "", 1);
        const bool goed = s.Bouw(false);
        if (Goed) *Goed = goed;
        rt::StringList feiten;
        s.b.Holders.front()->TaxData()->WriteXML(feiten);
        std::vector<std::string> r;
        for (int i = 0; i < feiten.count(); ++i) {
            const auto l = xbrlfixtures::XbrlLeesRegel(feiten[i]);
            if (l.soort == xbrlfixtures::XbrlRegel::Soort::Sluit) r.push_back(">");
            if (l.soort == xbrlfixtures::XbrlRegel::Soort::Open) r.push_back("<" + l.naam);
            if (l.soort == xbrlfixtures::XbrlRegel::Soort::Feit)
                r.push_back(l.naam + " " + l.Attribuut("contextRef") + " " + l.waarde);
        }
        return r;
    }
    static bool Heeft(const std::vector<std::string>& f, const std::string& regel) {
        return std::find(f.begin(), f.end(), regel) != f.end();
    }
    static std::vector<std::string> Met(const std::vector<std::string>& f, const std::string& deel) {
        return xbrlfixtures::XbrlMet(f, deel);
    }
    static std::ptrdiff_t Plek(const std::vector<std::string>& f, const std::string& regel) {
        const auto it = std::find(f.begin(), f.end(), regel);
        return it == f.end() ? -1 : it - f.begin();
    }
};

TEST_F(ICompDJTest, SituatieEnMedegerechtigdheid) {
    struct Geval {
        const char *s, *d;
        std::vector<std::string> verwacht;
    };
    const std::string k = "bd-i:BusinessKeepAtOwnExpenseRisk IComp01 true";
    const std::string sv = "bd-i:BusinessCollaborationExists IComp01 true";
    const std::string film = "bd-i:ProfitOnBaseOffAnualStatementFilmShippingLimitedPartnershipExists IComp01 true";
    const auto mede = [](bool a, bool b) {
        return std::vector<std::string>{std::string("bd-i:JoinEntitlementProfitClaim IComp01 ") + (a ? "true" : "false"),
                                         std::string("bd-i:ProfitClaim IComp01 ") + (b ? "true" : "false")};
    };
    const auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<Geval> gevallen = {
        {"1", "s", {k}},
        {"2", "n", plus(plus({sv}, mede(true, false)), {film})},
        {"2", "s", plus(plus({sv}, mede(true, true)), {film})},
        {"3", "a", plus({sv}, mede(true, false))},
        {"3", "s", plus({sv}, mede(true, true))},
        {"3", "n", plus({sv}, mede(false, false))},
    };
    for (const Geval& g : gevallen) {
        JaarstukTekst(wbtekst::Rechtsvorm) = g.s;
        JaarstukTekst(wbtekst::Jaarstuksoort) = "4";
        Record().ZetKeuze1(g.d);
        Record().ZetKeuze2(g.d == std::string("s") ? "n" : "s");  // the other person's code does not count
        const auto f = Feiten();
        std::vector<std::string> gevonden;
        for (const char* n : {"KeepAtOwn", "bd-i:BusinessCollaborationExists", "JoinEntitlement", "bd-i:ProfitClaim ", "FilmShipping"})
            for (const auto& l : Met(f, n)) gevonden.push_back(l);
        std::vector<std::string> verwacht = g.verwacht;
        // The order of the expectation lists follows the write order.
        EXPECT_EQ(gevonden.size(), verwacht.size()) << g.s << g.d;
        for (const auto& v : verwacht) EXPECT_TRUE(Heeft(f, v)) << g.s << g.d << " " << v;
        EXPECT_EQ(Heeft(f, "bd-i:BalanceAndIncomestatementCollaborationExists IComp01 true"), g.s == std::string("3"));
    }
}

TEST_F(ICompDJTest, OntbrekendeSituatieOfVormStoptHetBericht) {
    struct Geval {
        const char *s, *f, *melding;
    };
    for (const Geval& g : {Geval{"", "4", "Situatie ondernemer niet ingevuld"}, Geval{"3", "", "Vorm jaarstuk niet ingevuld"},
                           Geval{"3", "6", "Vorm jaarstuk niet ingevuld"}}) {
        JaarstukTekst(wbtekst::Rechtsvorm) = g.s;
        JaarstukTekst(wbtekst::Jaarstuksoort) = g.f;
        try {
            Feiten();
            ADD_FAILURE() << "geen uitzondering bij " << g.s << "/" << g.f;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), g.melding);
        }
    }
}

TEST_F(ICompDJTest, DeHuidigeOndernemingBlijftNaHetBericht) {
    // A second enterprise of the filer, with a situation; the first stays without one.
    JaarstukTekst(wbtekst::Rechtsvorm) = "";
    TWbStream& o = Ondernemingen.GetOnderneming(Ondernemingen.NieuweOnderneming());
    o.Ondernemingsrecord.ZetEigenaar(0);
    o.Ondernemingsrecord.ZetWinstaandeel(0, 10000);
    o.Bestandsstatus = BestandGeladen;
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    JaarstukTekst(wbtekst::Rechtsvorm) = "1";
    JaarstukTekst(wbtekst::Boekjaarbegin) = "01012020";
    JaarstukTekst(wbtekst::Boekjaareinde) = "31122020";
    Ondernemingen.GetOnderneming(0).Ondernemingsrecord.ZetWinstaandeel(0, 10000);
    RekenAllesDoor();
    ASSERT_TRUE(IsWinstaangifte(0));
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    TXbrl_Zel z;
    std::vector<TXbrlMelding> meldingen;
    try {
        MaakXbrlAangifte(z, 0, &meldingen);
        ADD_FAILURE() << "de eerste onderneming heeft geen situatie";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "Situatie ondernemer niet ingevuld");
    }
    EXPECT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_EQ(JaarstukTekst(wbtekst::Rechtsvorm), "1");
}

TEST_F(ICompDJTest, AandelenNietBijSoort1En3) {
    Record().ZetEindvermogen(0, 5000);
    Record().ZetWinstaandeel(0, 3000);
    ZetWbRegelBedrag(EersteAandeelRegel + 4, 1, 700);  // allowance for labour
    ZetWbRegelBedrag(EersteAandeelRegel + 6, 1, 20);   // the two remainder parts
    ZetWbRegelBedrag(EersteAandeelRegel + 7, 1, 30);
    for (const Int32 soort : {1, 2, 3}) {
        // The accounts kind as the recalculation stores it; the screens' own kind field does not decide.
        Record().ZetRekeningsoort(soort);
        Record().ZetSoort(2);
        const auto f = Feiten();
        const std::vector<std::string> aandelen = {
            "bd-i:BusinessCapitalAmountForIncomeTax IComp01 5000",
            "bd-i:BusinessCapitalTaxpayerPartAccordingContractAmountForIncomeTax IComp01 0",
            "bd-i:ProfitShareAmountTaxpayerIncomeTax IComp01 3000",
            "bd-i:ProfitShareAllowanceWagesTaxpayerIncomeTax IComp01 700",
            "bd-i:ProfitShareDivisionRemainderAmountTaxpayerIncomeTax IComp01 50",
        };
        std::vector<std::string> gevonden;
        for (const char* n : {"BusinessCapital", "ProfitShare"})
            for (const auto& l : Met(f, n)) gevonden.push_back(l);
        EXPECT_EQ(gevonden, soort == 2 ? aandelen : std::vector<std::string>{}) << soort;
    }
}

TEST_F(ICompDJTest, StakingAlleenMetDatum) {
    JaarstukTekst(wbtekst::OnroerendBijStaken) = "j";
    JaarstukTekst(wbtekst::NaarBv) = "j";
    ZetWbRegelBedrag(72, 1, 250);
    ZetWbRegelBedrag(81, 1, 250);
    EXPECT_TRUE(Met(Feiten(), "Discontinuation").empty());
    JaarstukTekst(wbtekst::DatumStaken) = "30062020";
    const std::vector<std::string> verwacht = {
        "bd-i:DiscontinuationOrContinuationBusinessDate IComp01 2020-06-30",
        "bd-i:ImmovablePropertyTransferTransitionDiscontinuationExists IComp01 true",
        "bd-i:DiscontinuationBusinessTransferToPrivateExists IComp01 false",
        "bd-i:DiscontinuationBusinessTransferToCompanyExists IComp01 true",
        "bd-i:ImmovablePropertyBookResultBecauseOfDiscontinuation IComp01 0",
        "bd-i:IntangibleAssetsResultBecauseOfDiscontinuation IComp01 250",
        "bd-i:ProfitDiscontinuationBusinessTotal IComp01 250",
    };
    const auto f = Feiten();
    std::vector<std::string> gevonden;
    for (const auto& l : f)
        if (l.find("Discontinuation") != std::string::npos || l.find("TransferringBusiness") != std::string::npos)
            gevonden.push_back(l);
    EXPECT_EQ(gevonden, verwacht);
}

TEST_F(ICompDJTest, PandenMetLandEnGaten) {
    Pand(JaarstuklijstC, 1, "NLD", "Taxa BV");
    Pand(JaarstuklijstC, 2, "");
    Pand(JaarstuklijstC, 4, "BEL");
    JaarstukItem(17640) = 3;
    Pand(JaarstuklijstB, 3, "nld");
    JaarstukItem(17647) = 1;
    JaarstukItem(17641) = 0;
    const auto f = Feiten();
    // The house letter is the marker: only a sample message writes it.
    const std::vector<std::string> nl = {"<bd-t:AddressPresentation",
                                         "nl-cd:HouseNumberAddition IComp01 a",
                                         "nl-cd:HouseNumberNL IComp01 7",
                                         "nl-cd:PlaceOfResidenceNL IComp01 Gouda",
                                         "nl-cd:PostalCodeNL IComp01 2801AB",
                                         "nl-cd:StreetNameNL IComp01 Kerkstraat",
                                         ">"};
    std::vector<std::string> inbreng1 = {"<bd-t:ImmovablePropertyContributionSpecification"};
    inbreng1.insert(inbreng1.end(), nl.begin(), nl.end());
    for (const char* l : {"bd-i:ImmovablePropertyContributionEstimationValuer IComp01 true",
                          "bd-i:ImmovablePropertyContributionValueOfTrade IComp01 1000",
                          "bd-i:ImmovablePropertyContributionValuerName IComp01 Taxa BV", ">"})
        inbreng1.push_back(l);
    const auto begin = Plek(f, "<bd-t:ImmovablePropertyContributionSpecification");
    ASSERT_GE(begin, 0);
    EXPECT_EQ(std::vector<std::string>(f.begin() + begin, f.begin() + begin + static_cast<std::ptrdiff_t>(inbreng1.size())),
              inbreng1);
    EXPECT_EQ(Met(f, "<bd-t:ImmovablePropertyContributionSpecification").size(), 3u);
    EXPECT_EQ(Met(f, "<bd-t:AddressPresentation").size(), 3u);  // records 1, 2 and the withdrawn record 3
    EXPECT_EQ(Met(f, "<bd-t:AddressAbroadPresentation").size(), 1u);
    EXPECT_TRUE(Heeft(f, "nl-cd:CountryCodeISO IComp01 BEL"));
    EXPECT_TRUE(Heeft(f, "bd-i:HouseNumberAbroad IComp01 7a"));
    // The withdrawal rows hang on the complete records, their yes/no on those not transferred on cessation.
    EXPECT_TRUE(Heeft(f, "bd-i:ImmovablePropertyWithdrawal IComp01 false"));
    EXPECT_EQ(Met(f, "<bd-t:ImmovablePropertyWithdrawalSpecification").size(), 1u);
    EXPECT_TRUE(Heeft(f, "bd-i:ImmovablePropertyWithdrawelTransferToThird IComp01 false"));
    EXPECT_TRUE(Heeft(f, "bd-i:ImmovablePropertyProfitsAndLossesWithdrawal IComp01 600"));
    JaarstukItem(17647) = 0;
    JaarstukItem(17641) = 1;
    const auto g = Feiten();
    EXPECT_TRUE(Heeft(g, "bd-i:ImmovablePropertyWithdrawal IComp01 true"));
    EXPECT_TRUE(Met(g, "<bd-t:ImmovablePropertyWithdrawalSpecification").empty());
}

TEST_F(ICompDJTest, BeginstandenAlleenMetSchakelaar) {
    JaarstukItem(NrFiscBegin(17054)) = 0;
    JaarstukItem(NrFiscBegin(17006)) = 0;
    Post(21020, 6) = 900;
    auto f = Feiten();
    EXPECT_TRUE(Met(f, "VJI").empty());
    EXPECT_TRUE(Heeft(f, "bd-i:AssetsTotalAmountFiscal IComp01DJI 0"));
    EXPECT_TRUE(Heeft(f, "bd-i:GoodwillFiscal IComp01DJI 0"));
    EXPECT_TRUE(Met(f, "bd-i:OldAgeTaxAllowanceFiscal").empty());  // end only when non-zero
    PersoonsCode(0, 12085) = "j";
    RekenAllesDoor();
    f = Feiten();
    EXPECT_TRUE(Heeft(f, "bd-i:AssetsTotalAmountFiscal IComp01VJI 900"));
    EXPECT_TRUE(Heeft(f, "bd-i:GoodwillFiscal IComp01VJI 0"));
    EXPECT_TRUE(Heeft(f, "bd-i:OldAgeTaxAllowanceFiscal IComp01VJI 0"));
    EXPECT_TRUE(Heeft(f, "bd-i:ReinvestmentReserveFiscal IComp01VJI 0"));
    EXPECT_TRUE(Met(f, "bd-i:MachinesAndInstallationsFiscal IComp01VJI").empty());
    // The 36 rows with a start fact, less the machines at zero.
    EXPECT_EQ(Met(f, "VJI").size(), 35u);
    // The end fact before the start fact.
    EXPECT_EQ(Plek(f, "bd-i:AssetsTotalAmountFiscal IComp01DJI 0") + 1, Plek(f, "bd-i:AssetsTotalAmountFiscal IComp01VJI 900"));
}

TEST_F(ICompDJTest, HerinvesteringsreserveEnDebiteuren) {
    auto f = Feiten();
    EXPECT_TRUE(Met(f, "ReinvestmentReserve").empty());
    EXPECT_TRUE(Met(f, "TradeAccountsReceivableFiscal").empty());
    Kaart("1110.50", {{1, 10}, {2, 300}, {3, 1200}}, "Loods", "", "2018");
    ZetWbRegelBedrag(49, 1, 5000);
    f = Feiten();
    const std::vector<std::string> reserve = {
        "bd-i:ReinvestmentReserveFiscal IComp01DJI 0",
        "<bd-t:ReinvestmentReserveSpecification",
        "bd-i:ReinvestmentReserveDisposedBusinessAssetBookProfit IComp01 300",
        "bd-i:ReinvestmentReserveDisposedBusinessAssetBookValueAtTransferTime IComp01 1200",
        "bd-i:ReinvestmentReserveDisposedBusinessAssetDepreciationPercentage IComp01 010.00",
        "bd-i:ReinvestmentReserveDisposedBusinessAssetDescription IComp01 Loods",
        "bd-i:ReinvestmentReserveDisposedBusinessAssetYear IComp01 2018",
        ">",
    };
    const auto r = Plek(f, reserve.front());
    ASSERT_GE(r, 0);
    EXPECT_EQ(std::vector<std::string>(f.begin() + r, f.begin() + r + 8), reserve);
    const auto d = Plek(f, "bd-i:TradeAccountsReceivableFiscal IComp01DJI 0");
    ASSERT_GE(d, 0);
    EXPECT_EQ(f.at(static_cast<std::size_t>(d + 1)), "bd-i:TradeReceivablesNominal IComp01DJI 5000");
    EXPECT_EQ(f.at(static_cast<std::size_t>(d + 2)), "bd-i:ValueAddedTaxReceivablesFiscal IComp01DJI 0");
}

TEST_F(ICompDJTest, BtwDelenBedrijfsterreinenEnToelichting) {
    ZetBtwControle(506, 1, 11);
    ZetBtwControle(504, 1, 22);
    ZetBtwControle(505, 1, 33);
    // Company sites whose value and purchase costs cancel out: only the non-zero facts.
    JaarstukItem(NrFiscEind(17048)) = 500;
    ZetWbRegelBedrag(12, 1, -500);
    ZetWbRegelBedrag(12, 2, 0);
    for (const char* t : {"a", "b", "c"}) Kaart("1000.00", {}, t);
    auto f = Feiten();
    EXPECT_TRUE(Met(f, "ValueAddedTaxPayableOrReceivablePart").empty());
    EXPECT_EQ(Met(f, "CompanySites"), (std::vector<std::string>{"bd-i:CompanySitesFiscal IComp01DJI 500",
                                                                 "bd-i:CompanySitesPurchaseCostsFiscal IComp01DJI -500"}));
    EXPECT_TRUE(Heeft(f, "bd-i:BalanceSheetAssetsDescription IComp01 a b c"));
    EXPECT_TRUE(Met(f, "BalanceSheetLiabilitiesDescription").empty());
    JaarstukItem(NrFiscEind(17258)) = 66;
    ZetWbRegelBedrag(12, 1, 0);
    f = Feiten();
    EXPECT_EQ(Met(f, "ValueAddedTaxPayableOrReceivablePart"),
              (std::vector<std::string>{"bd-i:ValueAddedTaxPayableOrReceivablePartThisFinancialyear IComp01 11",
                                        "bd-i:ValueAddedTaxPayableOrReceivablePartPreviousFinancialyear IComp01 22",
                                        "bd-i:ValueAddedTaxPayableOrReceivablePartPrecedingPreviousFinancialyear IComp01 33"}));
    EXPECT_EQ(Met(f, "CompanySites"), (std::vector<std::string>{"bd-i:CompanySitesFiscal IComp01DJI 500",
                                                                 "bd-i:CompanySitesPurchaseCostsFiscal IComp01DJI 0",
                                                                 "bd-i:CompanySitesResidualValueFiscal IComp01DJI 0"}));
    // A result row has the duration context, a balance row the instant one.
    JaarstukItem(NrFiscEind(17510)) = 4000;
    f = Feiten();
    EXPECT_TRUE(Heeft(f, "bd-i:AccommodationCostsFiscal IComp01 4000"));
    EXPECT_TRUE(Heeft(f, "bd-i:AssetsTotalAmountFiscal IComp01DJI 0"));
}

TEST_F(ICompDJTest, OnttrekkingenEnInbrengMetAchtervoegsel) {
    Kaart("035.00", {{3, 500}}, "Auto");
    Kaart("038.00", {{3, 200}}, "Pc");
    Kaart("038.00", {{3, 0}}, std::string(79, 'x').c_str());
    JaarstukItem(17613) = 500;
    auto f = Feiten();
    EXPECT_EQ(Met(f, "BusinessAssetsWithdrawalOrContribution"),
              (std::vector<std::string>{"<bd-t:BusinessAssetsWithdrawalOrContributionSpecification",
                                        "bd-i:BusinessAssetsWithdrawalOrContributionDescription IComp01 Auto (onttr)",
                                        "bd-i:BusinessAssetsWithdrawalOrContributionTransferPrice IComp01 500"}));
    JaarstukItem(17618) = 200;
    f = Feiten();
    const auto rijen = Met(f, "WithdrawalOrContributionDescription");
    ASSERT_EQ(rijen.size(), 3u);
    EXPECT_EQ(rijen[1], "bd-i:BusinessAssetsWithdrawalOrContributionDescription IComp01 Pc (inbr)");
    // The description keeps at most 79 characters: the appended text is cut off.
    EXPECT_EQ(rijen[2], "bd-i:BusinessAssetsWithdrawalOrContributionDescription IComp01 " + std::string(79, 'x'));
}

TEST_F(ICompDJTest, HonderdPostenStoppenHetBericht) {
    for (int i = 0; i < 100; ++i) Kaart("026.00", {{3, 1}}, "Schade");
    JaarstukItem(17619) = 100;
    try {
        Feiten();
        ADD_FAILURE() << "honderd posten";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "026.00: Niet meer dan 99 specificaties toegestaan");
    }
}

}  // namespace
