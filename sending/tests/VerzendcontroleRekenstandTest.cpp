// The findings that rest on what the recalculation keeps (the annuity-room text, the box-3 split, the
// health-care allowance), on returns entered as the program enters them and checked through the view
// the running program fills.
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "calculation/AangeverPartner.h"
#include "calculation/Lijfrente.h"
#include "calculation/Toeslagen.h"
#include "returndata/AangifteTabellen.h"
#include "sending/tests/VerzendcontroleHulp.h"

namespace {

class VerzendcontroleRekenstandTest : public VerzendcontroleTest {
public:
    // One fresh quiet couple, the entries, the full recalculation and the check in review mode.
    template <class I>
    void Voer(I Invoer) {
        SituatieTest::SetUp();
        Stel();
        LijfrentePremieRecord = {};
        Inhaalruimtetabel = {};
        WisToeslagInvoer();
        Invoer();
        RekenAllesDoor();
        Bron = StandaardVerzendControleBron("Jansen", &Toc);
        Controleer(false);
    }
    // The person's premium-screen income and the room left of 2015 (the year records run from 2012).
    static void Premieruimte(int p, Int32 Inkomen, Int32 Ruimte2015) {
        LijfrentePremieRecord[static_cast<std::size_t>(p)][0] = Inkomen;
        TJaarruimteRij R = LeesJaarruimte(p, 3);
        R.IngevuldeBeschikbareRuimte = Ruimte2015;
        SchrijfJaarruimte(p, 3, R);
    }
    // A single filer on the M form who moved on the date ("e" left, "i" came), answering the foreign questions.
    static void AlleenMigrant(const char* Richting, const char* Datum) {
        AlgemeneCode(11036) = "4";
        Code(0, 12010) = "m";
        Code(0, 12080) = Richting;
        Tekst(0, 10155) = Datum;
        Tekst(0, 10156) = "NLD";
        Tekst(0, 10151) = "BEL";
        Code(0, 12076) = "j";
    }
    void VerwachtEen(const std::string& Melding, Int32 Soort, Int32 Persoon, const char* Rubriek, const char* Anker) {
        ASSERT_EQ(Aantal(Melding), 1) << Alles();
        const TWaarschuwing& W = *Zoek(Melding);
        EXPECT_EQ(W.Soort, Soort);
        EXPECT_EQ(W.Waarde, Persoon);
        EXPECT_EQ(W.Rubriek, Rubriek);
        EXPECT_EQ(W.Extra, Anker);
    }
};

// Premium-screen income 13472 less the franchise 12472 is a premium base of 1000; 17 % of it, 170, is
// below the 1000 of room left, so the carry-forward room is capped at 17 % (status 1). Of premiums of
// 1000 at most 170 + 13.3 % of 1000 can be deducted, so paid premiums stay above the deduction; premiums
// of 100 fit in the carry-forward room and give no finding.
TEST_F(VerzendcontroleRekenstandTest, AnnuityRoomTextOfTheRecalculation) {
    const std::string Tekst =
        "Reserveringsruimte = maximaal 17% van premiegrondslag (1000) voor 2020 zie ook afdruk Rapport";
    struct Geval {
        int Persoon;
        const char* Letter;
        Int32 Premie;
        std::string Melding;
    } Gevallen[] = {
        {0, "A", 1000, "Aangever - " + Tekst},
        {1, "E", 1000, "Echtgenoot - " + Tekst},
        {0, "A", 100, ""},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Letter) + " " + std::to_string(G.Premie));
        Voer([&G] {
            Premieruimte(G.Persoon, 13472, 1000);
            NieuweKaart("0610.20", G.Letter, 3, G.Premie);
        });
        if (G.Melding.empty()) {
            for (const auto& M : Meldingen()) EXPECT_EQ(M.find("Reserveringsruimte"), std::string::npos) << M;
            continue;
        }
        VerwachtEen(G.Melding, 8, G.Persoon, "0601.00", "Persoonlijke_premies#ZeventienProcent");
    }
}

// A pension accrual of "0601.00" below zero, which typing refuses and the rooms count as none, kept from a file: the
// check names it by the row that shows it under the person's answer to "Jaarruimte met gegevens van dit jaar?"
// ("Ja": factor A is this year's accrual; "Nee": factor A is the record's, and this year's has a row of its own),
// blocking. The deepest a file can hold, -2,147,483,648, is named as -50,000 is and computes without a range
// error. A figure the page does not show under the answer is not named: the user could not mend it there.
TEST_F(VerzendcontroleRekenstandTest, ANegativePensionAccrualIsNamedByTheRowThatShowsIt) {
    const std::string FactorA = "Pensioenaangroei (factor A) mag niet negatief zijn";
    const std::string DitJaar = "Pensioenaangroei 2020 mag niet negatief zijn";
    constexpr Int32 Diepst = std::numeric_limits<Int32>::min();
    struct Geval {
        int Persoon;
        const char* Antwoord;  // "Jaarruimte met gegevens van dit jaar?"
        Int32 Record, Aangroei;
        std::string Melding;  // empty: none
    } Gevallen[] = {
        {0, "j", 0, -50000, "Aangever - " + FactorA},   {0, "j", 0, Diepst, "Aangever - " + FactorA},
        {1, "j", 0, -50000, "Echtgenoot - " + FactorA}, {0, "n", 0, -50000, "Aangever - " + DitJaar},
        {0, "n", 0, Diepst, "Aangever - " + DitJaar},   {0, "n", -500, 0, "Aangever - " + FactorA},
        {0, "j", -500, 0, ""},                          {0, "n", 0, 3000, ""},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::to_string(G.Persoon) + G.Antwoord + " " + std::to_string(G.Record) + " " +
                     std::to_string(G.Aangroei));
        Voer([&G] {
            PersoonsCode(G.Persoon, 12053) = G.Antwoord;
            LijfrentePremieRecord[static_cast<std::size_t>(G.Persoon)][1] = G.Record;
            PersoonsItem(G.Persoon, 6385) = G.Aangroei;
        });
        if (G.Melding.empty()) {
            for (const auto& M : Meldingen()) EXPECT_EQ(M.find("Pensioenaangroei"), std::string::npos) << M;
            continue;
        }
        VerwachtEen(G.Melding, 9, G.Persoon, "0601.00", "");
        EXPECT_FALSE(Lijst.MagDoorgaan);
    }
}

// A single filer whose return still holds what was entered for a partner: the quiet couple's situation turned to
// single keeps the partner's name, and a file can hold more (the premium record and this year's accrual at the
// 32-bit limit, a wage card of the partner's letter of 2,000,000,000). The recalculation ends without a range error,
// the partner's figures count for nothing of the filer's (every item of the filer's entity in every variant as
// without them), and the check names them once, with their rubrics, at the situation page where the partner's data
// are removed: a warning, since the return as it stands is right. With the partner in the return nothing is named;
// after "Partnergegevens verwijderen" ("Niet opslaan, alleen verwijderen") nothing is left to name.
TEST_F(VerzendcontroleRekenstandTest, AnAbsentPartnersRecordsCountForNothingAndAreNamed) {
    constexpr Int32 Grens = std::numeric_limits<Int32>::max();
    const std::string Melding = "Gegevens partner tellen niet mee zonder fiscale partner: ";
    const auto Alleen = [] { AlgemeneCode(11036) = "4"; };
    Voer(Alleen);
    ASSERT_EQ(PartnerAanwezig, 0);
    const std::vector<std::string> Zonder = Meldingen();
    const bool MagZonder = Lijst.MagDoorgaan;
    std::vector<Int32> Aangever;
    for (int v = 0; v < AantalVarianten; ++v)
        for (int i = 1; i <= AantalWaardeItems; ++i) Aangever.push_back(T(v, 0, i));

    const auto Loon = [] { NieuweKaart("0110.00", "E", 3, 25000).Kaart.Omschrijving = "Werkgever"; };
    const auto Aangroei = [] { PersoonsItem(1, 6385) = 3000; };
    const auto Grenzen = [] {
        for (std::size_t n : {0u, 1u, 2u, 17u}) LijfrentePremieRecord[1][n] = Grens;
        PersoonsItem(1, 6385) = Grens;
        NieuweKaart("0110.00", "E", 3, 2000000000).Kaart.Omschrijving = "Werkgever";
        NieuweKaart("1471.00", "G", 2, 400).Kaart.Omschrijving = "Dierenasiel";
    };
    const struct {
        const char* Naam;
        std::function<void()> Partner;
        std::string Rubrieken;
    } Gevallen[] = {
        {"loon", Loon, "0110.00"},
        {"aangroei", Aangroei, "0601.00"},
        {"grenzen", Grenzen, "0110.00, 1471.00, 0601.00"},
    };
    for (const auto& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Voer(G.Partner);
        ASSERT_NE(PartnerAanwezig, 0);
        EXPECT_EQ(Aantal(Melding + G.Rubrieken), 0) << Alles();

        Voer([&G, &Alleen] {
            Alleen();
            G.Partner();
        });
        ASSERT_EQ(PartnerAanwezig, 0);
        std::size_t k = 0;
        for (int v = 0; v < AantalVarianten; ++v)
            for (int i = 1; i <= AantalWaardeItems; ++i) EXPECT_EQ(T(v, 0, i), Aangever[k++]) << v << " " << i;
        const TWaarschuwing* W = Zoek(Melding + G.Rubrieken);
        ASSERT_NE(W, nullptr) << Alles();
        VerwachtEen(Melding + G.Rubrieken, 8, 0, "", "");
        EXPECT_EQ(W->PaginaIndex, 2);  // the situation page
        std::vector<std::string> Rest = Meldingen();
        std::erase(Rest, Melding + G.Rubrieken);
        EXPECT_EQ(Rest, Zonder);
        EXPECT_EQ(Lijst.MagDoorgaan, MagZonder);

        WisPartnerGegevens(true);
        EXPECT_EQ(LijfrentePremieRecord[1], TLijfrentePremieRecord{});
        Controleer(false);
        EXPECT_EQ(Meldingen(), Zonder);
    }
}

// Savings of 80000 give the couple a box-3 base of 80000 - 2 x 30846 = 18308. Without an allocation it
// all stays with the filer (share 1); 9154 to the partner is half; 18000 leaves the filer 308 / 18308,
// below 0.02. The quiet couple has no box-3 base and so no split.
TEST_F(VerzendcontroleRekenstandTest, Box3SplitOfTheRecalculation) {
    const std::string Gering =
        "Aangever - Bij geringe verdeling van box 3 kan het zinvol zijn om de bronbelasting niet mee te verdelen";
    struct Geval {
        Int32 Spaargeld;
        Int32 NaarPartner;
        bool Melding;
    } Gevallen[] = {{80000, 0, true}, {80000, 9154, false}, {80000, 18000, true}, {0, 0, false}};
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::to_string(G.Spaargeld) + " " + std::to_string(G.NaarPartner));
        Voer([&G] {
            if (G.Spaargeld != 0) NieuweKaart("3010.00", "A", 2, G.Spaargeld);
            PersoonsItem(0, 6327) = G.NaarPartner;
        });
        if (G.Spaargeld != 0) { ASSERT_EQ(T(1, 2, 279), 18308); }
        if (G.Melding)
            VerwachtEen(Gering, 2, 0, "4100.00", "");
        else
            EXPECT_EQ(Aantal(Gering), 0) << Alles();
    }
}

// The quiet couple has neither income nor assets: the couple's health-care allowance of 2020 and the
// indication for 2021 are both above 0, and nothing was received (item 705 is 0). An answered question
// "Is zorgtoeslag tijdig aangevraagd?" silences only the first finding; allowance checks switched off
// silence both; a wage of 100000 leaves no allowance in either year.
TEST_F(VerzendcontroleRekenstandTest, HealthCareAllowanceOfTheRecalculation) {
    const std::string Recht = "Bij deze aangiftecijfers (inkomen en vermogen) is er mogelijk recht op zorgtoeslag\r\n"
                              "Vul voor correcte afdruk van brief en aanslag de vraag in Is zorgtoeslag tijdig "
                              "aangevraagd?";
    const std::string VolgendJaar = "Bij dit inkomen en vermogen is er volgend jaar mogelijk recht op zorgtoeslag";
    struct Geval {
        const char* Naam;
        std::function<void()> Invoer;
        bool MetRecht, MetVolgendJaar;
    } Gevallen[] = {
        {"stil", [] {}, true, true},
        {"aangevraagd", [] { Algemeen(4) = "j"; }, false, true},
        {"niet gekoppeld", [] { Algemeen(19) = "n"; }, false, false},
        {"loon", [] { NieuweKaart("0110.00", "A", 3, 100000).Kaart.Omschrijving = "Werkgever"; }, false, false},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Voer(G.Invoer);
        EXPECT_TRUE(ZorgtoeslagBerekend);
        if (G.MetRecht)
            VerwachtEen(Recht, 8, 0, "\\Aanslagen\\Zorgtoeslag", "");
        else
            EXPECT_EQ(Aantal(Recht), 0) << Alles();
        if (G.MetVolgendJaar)
            VerwachtEen(VolgendJaar, 2, 0, "\\Aanslagen\\Zorgtoeslag", "");
        else
            EXPECT_EQ(Aantal(VolgendJaar), 0) << Alles();
    }
}

// The recalculation makes no message of the rent allowance: a rent that gives an allowance adds none.
TEST_F(VerzendcontroleRekenstandTest, NoRentAllowanceMessage) {
    Voer([] { HuurtoeslagRecord[1] = 600; });
    EXPECT_GT(HuurtoeslagRecord[11], 0);
    EXPECT_TRUE(Bron.HuurtoeslagMelding.empty());
    for (int I = 0; I < Lijst.Count(); ++I)
        EXPECT_NE(Lijst.GetWaarschuwing(I).Rubriek, "\\Aanslagen\\Huurtoeslag") << Lijst.GetWaarschuwing(I).Melding;
}

// The view's rent-allowance amount is above 0 for any allowance, also one of less than a euro a month.
TEST_F(VerzendcontroleRekenstandTest, RentAllowanceOfLessThanAEuroCounts) {
    const long double Bedragen[] = {0, 0.01L, 0.65L, 243.5L};
    const Int32 Verwacht[] = {0, 1, 1, 244};
    for (std::size_t I = 0; I < 4; ++I) {
        HuurtoeslagRecord[11] = Bedragen[I];
        EXPECT_EQ(StandaardVerzendControleBron("Jansen", &Toc).HuurtoeslagBedrag, Verwacht[I]);
    }
    HuurtoeslagRecord = {};
}

// A couple who both left on 1 August 2020 (M forms, emigration), entered as the program enters them: wages of
// 45.000 in the filer's Dutch period (letter C), wages of 25.000 and a gift of 400 in the partner's (letter G).
// While she files the M form her cards count and nothing is said of them. Her form switched to P on the person
// screen: a card of the Dutch period counts only for a person on the M form, so her two cards count nowhere
// (her box-1 income is 0) and the check names them, once, with their rubrics, at her wages' rubric; his cards
// still count.
TEST_F(VerzendcontroleRekenstandTest, CardsThatStopCountingWhenAFormChangesAreNamed) {
    const std::string Melding =
        "Echtgenoot - Kaarten Nederlandse periode tellen niet mee zonder M-biljet: 0110.00, 1471.00";
    const auto Migranten = [] {
        for (int p = 0; p <= 1; ++p) {
            Code(p, 12010) = "m";
            Tekst(p, 10155) = "01082020";
        }
        Code(0, 12080) = "e";
        NieuweKaart("0110.00", "C", 3, 45000).Kaart.Omschrijving = "Werkgever";
        NieuweKaart("0110.00", "G", 3, 25000).Kaart.Omschrijving = "Gemeente";
        NieuweKaart("1471.00", "G", 2, 400).Kaart.Omschrijving = "Dierenasiel";
    };
    Voer(Migranten);
    ASSERT_TRUE(IsMBiljet[1]);
    EXPECT_EQ(T(BerekeningsVariant[1], 1, 449), 25000);
    for (const auto& M : Meldingen()) EXPECT_EQ(M.find("Kaarten "), std::string::npos) << M;

    Voer([&Migranten] {
        Migranten();
        Code(1, 12010) = "p";
    });
    ASSERT_FALSE(IsMBiljet[1]);
    EXPECT_EQ(T(BerekeningsVariant[1], 1, 449), 0);
    VerwachtEen(Melding, 8, 1, "0110.00", "");
    for (const auto& M : Meldingen()) {
        if (M == Melding) continue;
        EXPECT_EQ(M.find("Kaarten "), std::string::npos) << M;
    }
}

// An emigrant of 1 January was not resident a single day: the migration step leaves his Dutch period empty, and what
// was typed for it (the wage and gift cards of his Dutch period, letter C) is named with its rubrics, at the first
// of them, and holds the return back. The same cards of an emigrant of 1 August, who had a Dutch period, and the
// emigrant of 1 January with those cards on his foreign period (letter B) give nothing.
TEST_F(VerzendcontroleRekenstandTest, WhatWasTypedForTheDutchPeriodOfAnEmigrantOfTheFirstOfJanuaryIsNamed) {
    const std::string Melding = "Vertrokken op 1 januari, dus geen Nederlandse periode: zet de bedragen van "
                                "de Nederlandse periode bij de buitenlandse periode: 0110.00, 1471.00";
    struct Geval {
        const char *Datum, *Letter;
        bool Genoemd;
    };
    for (const Geval& G : {Geval{"01012020", "C", true}, Geval{"01082020", "C", false}, Geval{"01012020", "B", false}}) {
        SCOPED_TRACE(std::string(G.Datum) + " " + G.Letter);
        Voer([&G] {
            AlleenMigrant("e", G.Datum);
            NieuweKaart("0110.00", G.Letter, 3, 30000).Kaart.Omschrijving = "Werkgever";
            NieuweKaart("1471.00", G.Letter, 2, 1000).Kaart.Omschrijving = "Stichting Goede Doelen";
        });
        ASSERT_TRUE(IsMBiljet[0]);
        if (G.Genoemd) {
            EXPECT_EQ(Tekst(0, 10050), "");
            VerwachtEen(Melding, 9, 0, "0110.00", "");
        } else {
            EXPECT_EQ(Aantal(Melding), 0) << Alles();
        }
    }
}

// An immigrant of 1 January who answered "Deels" to both insurance questions and typed the whole year keeps that
// period: the check does not ask for it.
TEST_F(VerzendcontroleRekenstandTest, TheWholeYearTypedAsTheInsuredPeriodOfAnImmigrantOfTheFirstOfJanuaryStands) {
    Voer([] {
        AlleenMigrant("i", "01012020");
        for (const auto& [code, tekst] : {std::pair{12014, 10109}, std::pair{12015, 10110}}) {
            Code(0, code) = "d";
            Tekst(0, tekst) = "0101-3112";
        }
        NieuweKaart("0110.00", "C", 3, 30000).Kaart.Omschrijving = "Werkgever";
    });
    EXPECT_EQ(Tekst(0, 10109), "0101-3112");
    EXPECT_EQ(Tekst(0, 10110), "0101-3112");
    for (const auto& M : Meldingen()) EXPECT_EQ(M.find("verzekeringsplicht nog niet ingevuld"), std::string::npos) << M;
}

// A filer who chose no form, beside a partner who left on 1 August on the M form, follows her form without a
// migration date of his own: the finding that asks for the date (on the page of the foreign situation) says that
// the P form lets him through, and with "P" chosen no date is asked of him.
TEST_F(VerzendcontroleRekenstandTest, AFilerOnThePartnersMFormIsToldThatThePFormLetsHimThrough) {
    const auto Invoer = [](const char* Biljet) {
        return [Biljet] {
            Code(0, 12010) = Biljet;
            Code(1, 12010) = "m";
            Code(0, 12080) = "e";
            Tekst(1, 10155) = "01082020";
        };
    };
    Voer(Invoer(""));
    ASSERT_TRUE(IsMBiljet[0]);
    const std::string Melding =
        "Aangever - Vul de migratiedatum in, of kies biljet P: zonder eigen keuze volgt het M-biljet dat van de partner";
    VerwachtEen(Melding, 9, 0, "", "");
    EXPECT_EQ(Zoek(Melding)->PaginaIndex, 3);
    Voer(Invoer("p"));
    ASSERT_FALSE(IsMBiljet[0]);
    for (const auto& M : Meldingen()) EXPECT_EQ(M.find("migratiedatum"), std::string::npos) << M;
}

}  // namespace
