// Print parts 16 "Investeringen" and 17 "Desinvesteringen" and the energy/environment list: the sections per
// enterprise, the numbering, the summary, the question without a deduction, the templates, bad cards,
// and the engine's settings and the current enterprise back after a failing printer.
#include "print/Investeringsafdruk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>

#include "calculation/Rekenstaat.h"
#include "calculation/Winst.h"
#include "calculation/WinstOndernemingen.h"
#include "platform/rt/Bytes.h"
#include "print/tests/AfdrukGolden.h"
#include "print/tests/KaderTestHulp.h"
#include "returndata/FiscDat.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"

namespace {

using namespace kadertest;
using afdrukgolden::Heeft;
using afdrukgolden::Lijst;
using afdrukgolden::Vanaf;
using afdrukgolden::VergelijkGolden;
using OK = TOndernemingsKaart;
using PK = TPriveKaart;
using S = std::vector<std::string>;

// An enterprise card of this year.
OK& DitJaar(int I, const char* Omschrijving, const char* Datum, const char* InGebruik, Int32 Bedrag, Int32 Betaald,
            const char* Kia, const char* Categorie, const char* Melding = "") {
    OK& k = OndernemingsKaart(I);
    k.ZetOmschrijving(Omschrijving);
    rt::bytes::putShortString(k.Bytes.data() + 25, 8, Datum);
    rt::bytes::putShortString(k.Bytes.data() + 34, 8, InGebruik);
    k.ZetGetal(OK::Bedrag, 2, Bedrag);
    k.ZetGetal(OK::Betaald, 2, Betaald);
    k.ZetTekst(OK::KiaVlag, Kia);
    k.ZetTekst(OK::Categorie, Categorie);
    k.ZetTekst(OK::Meldingsnummer, Melding);
    return k;
}

// An enterprise card of an earlier year: the deduction, what was taken of it before, paid this year.
OK& Eerder(int I, const char* Omschrijving, const char* InGebruik, Int32 Aftrek, Int32 Eerder, Int32 Betaald) {
    OK& k = OndernemingsKaart(I);
    k.ZetOmschrijving(Omschrijving);
    rt::bytes::putShortString(k.Bytes.data() + 34, 8, InGebruik);
    k.ZetGetal(OK::Aftrek, 2, Aftrek);
    k.ZetGetal(OK::EerderAfgetrokken, 2, Eerder);
    k.ZetGetal(OK::Betaald, 2, Betaald);
    return k;
}

class Investeringen : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        FiscDatInitialisatie();
        MaakAangifteWaarden();
        WisAangifteWaarden();
        MaakPriveKaarten();
        InitPriveInvesteringen();
        WisInvesteringsTotalen();
        RegistreerInvesteringsafdrukken();
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(1, 10021) = "Dam";
        PersoonsTekst(0, 10023) = "Utrecht";
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        InitPriveInvesteringen();
        InitOndernemingsInvesteringen();
        WisInvesteringsTotalen();
        KaderTest::TearDown();
    }

    // An enterprise with annual accounts of 2020: owner "a" filer, "p" partner, "b" both (50 % each);
    // legal form "1" sole proprietorship, "3" partnership. Its cards are filled, then it is written as
    // the program writes it, which computes its investments and its results per person.
    static Int32 Onderneming(const char* Naam, const char* Eigenaar, const char* Vorm,
                             const std::function<void(TBijzondereKaarten&)>& Kaarten = {}) {
        const Int32 i = Ondernemingen.NieuweOnderneming();
        TWbStream& o = Ondernemingen.HuidigeOnderneming();
        JaarstukTekst(0) = Vorm;
        if (AnsiString(Vorm) == "3") JaarstukTekst(13) = "1";
        JaarstukTekst(1) = "01012020";
        JaarstukTekst(2) = "31122020";
        JaarstukTekst(3) = Naam;
        o.Ondernemingsrecord.ZetEigenaarLetter(Eigenaar);
        o.Ondernemingsrecord.ZetEigenaar(AnsiString(Eigenaar) == "b" ? 2 : AnsiString(Eigenaar) == "p" ? 1 : 0);
        o.Ondernemingsrecord.ZetBestandsnaam(AnsiString(Naam) + ".a21w");
        o.Bestandsstatus = BestandGeladen;
        if (Kaarten) Kaarten(o.Bijzondere);
        o.SchrijfStream();
        return i;
    }
    // The persons' figures as the recalculation gives them: the investment screen's computation of the
    // person cards, then the enterprises' results and the person's deduction.
    static void Herbereken() {
        for (int p = 0; p < 2; ++p) {
            BerekenDesinvesteringen(p);
            BerekenVoorgaandeJarenPrive(p);
        }
        HerberekenWinstOndernemingen();
        for (int p = 0; p < 2; ++p) BerekenWinstPersoon(p);
    }
    static TAfdrukOpname Druk(uint8_t Persoon, uint8_t Soort) {
        return VangTaak([=] { DrukAfdrukOnderdeel(Persoon, Soort); });
    }
    // A partnership of both with this year's and earlier investments (worked below).
    static void Maatschap() {
        Onderneming("Maatschap De Eik", "b", "3", [](TBijzondereKaarten&) {
            DitJaar(1, "Bestelauto", "15032020", "01062020", 20000, 20000, "j", "5");
            DitJaar(2, "Zonnepanelen", "01052020", "", 10000, 4000, "j", "4", "E123456789");
            DitJaar(3, "Gereedschap", "", "", 449, 0, "j", "5");
            Eerder(301, "Machine 2019", "", 5000, 1000, 2500);
            Eerder(303, "Heftruck 2018", "01032020", 3000, 1000, 0);
        });
        Herbereken();
    }
};

// The partnership, the filer's half. Worked by hand:
//  this year: 20000 and 10000 qualify (449 is below the minimum of 450: " (*)"), the filer's shares
//  10000 and 5000 (a total of 15000: 28 %); the car is in use: KIA 2800, all this year; the panels are
//  not: KIA 1400 and EIA 45 % = 2250, paid 2000 of 3650, so this year 1400 x 2000 / 3650 = 767 and
//  2250 x 2000 / 3650 = 1233 (2000), next year 1650;
//  earlier cards, the filer's half: the machine 5000 - 1000, not in use, this year min(2500, 4000) =
//  2500 -> 1250, next 1500 -> 750, paid 1250, left at the start 2500 - 500 = 2000; the fork-lift in use
//  this year: 2000 -> 1000, left 1500 - 500 = 1000; numbered by their places 1 and 3 after the three
//  cards of this year: 4 and 6;
//  the summary: deduction of 2020 of this year's investments 2800 + 767 + 1233 = 4800, of the earlier
//  ones 2250; paid 2000 + 1250 = 3250; next year 1650 + 750 = 2400; in all 7050.
TEST_F(Investeringen, APartnershipWithThisYearsAndEarlierInvestments) {
    Maatschap();
    EXPECT_EQ(PersoonsItem(0, 6247), 7050);
    const TAfdrukOpname op = Druk(0, 16);
    const S l = Lijst(op);
    EXPECT_EQ(Vanaf(l, "1 Bestelauto", 4),
              (S{"1 Bestelauto 150320 20.000 50,00% 10.000 010620", "2 Zonnepanelen 010520 10.000 50,00% 5.000 2.000",
                 "E123456789", "3 Gereedschap (*) 449 50,00% 225"}));
    EXPECT_EQ(Vanaf(l, "Totaal 30.000", 3), (S{"Totaal 30.000 15.000 2.000", "Kleinschaligheid NL 30.000 15.000",
                                               "Kleinsch.in gebruik 20.000 10.000"}));
    EXPECT_EQ(Vanaf(l, "1 28,00%", 5), (S{"1 28,00% 2.800 2.800 0,0", "2 28,00% 1.400 767 45,0% 2.250 1.233 1.650",
                                          "3 0,00 0,0", "[=]", "Totaal 3.567 1.233 1.650"}));
    EXPECT_EQ(Vanaf(l, "Uit eerder boekjaar Maatschap De Eik", 9),
              (S{"Uit eerder boekjaar Maatschap De Eik", "Nr Omschrijving per Datum Betaald Rest Aftrek Aftrek Car.dl",
                 "bedrijfsmiddel in bedrag aftrek in volgend konink-",
                 "Aandeel = 50,00% gebr. in 2020 2019 2020 jaar rijk", "4 Machine 2019 1.250 2.000 1.250 750",
                 "6 Heftruck 2018 010320 1.000 1.000", "[+]", "Totaal 1.250 3.000 2.250 750", "Investeringsaftrek"}));
    EXPECT_EQ(Vanaf(l, "Maatschap De Eik 30.000", 4),
              (S{"Maatschap De Eik 30.000 15.000 2.000 6.450 4.800 1.650", "Maatschap De Eik 1.250 2.250 750", "[+]",
                 "Totaal 30.000 15.000 3.250 6.450 7.050 2.400"}));
    EXPECT_FALSE(Heeft(l, "Oude investeringen"));
    VergelijkGolden(op, "investeringen_maatschap");
}

// A sole proprietorship with a long name, one investment this year, and the filer's own earlier cards
// (person item 6231 not 0): the section of other investments and the "Oude investeringen" line.
//  The oven: 8000 x 28 % = 2240, in use. The person's cards: the dough machine 2000 - 500 not in use,
//  paid 800: this year 800, next 700; the cold store in use: 1000 this year. Left to claim 1500 + 1000
//  = 2500; numbered after the oven, by their places after the calculation's sort: 2 and 3.
//  Summary: paid 800, deduction of 2020 2240 + 1800 = 4040, next year 700.
TEST_F(Investeringen, OldInvestmentsAndALongName) {
    Onderneming("Bakkerij en Banketbakkerij Van der Meer", "a", "1",
                [](TBijzondereKaarten&) { DitJaar(1, "Oven", "10022020", "01032020", 8000, 8000, "j", "5"); });
    PK& deeg = PriveKaart(0, 251);
    deeg.ZetOmschrijving("Deegmachine 2018");
    deeg.ZetGetal(PK::Aftrek, 2000);
    deeg.ZetGetal(PK::EerderAfgetrokken, 500);
    deeg.ZetGetal(PK::Betaald, 800);
    PK& koel = PriveKaart(0, 253);
    koel.ZetOmschrijving("Koelcel");
    rt::bytes::putShortString(koel.Bytes.data() + 34, 8, "01022020");
    koel.ZetGetal(PK::Aftrek, 1000);
    Herbereken();
    EXPECT_EQ(PersoonsItem(0, 6231), 2500);
    const TAfdrukOpname op = Druk(0, 16);
    const S l = Lijst(op);
    EXPECT_EQ(Vanaf(l, "Overige eerder nog niet in gebruik genomen bedrijfsmiddelen", 8),
              (S{"Overige eerder nog niet in gebruik genomen bedrijfsmiddelen",
                 "Nr Omschrijving per Datum Betaald Rest Aftrek Aftrek Car.dl",
                 "bedrijfsmiddel in bedrag aftrek in volgend konink-", "gebr. in 2020 2019 2020 jaar rijk",
                 "2 Deegmachine 2018 800 1.500 800 700", "3 Koelcel 010220 1.000 1.000", "[+]",
                 "Totaal 800 2.500 1.800 700"}));
    EXPECT_EQ(Vanaf(l, "Bakkerij en Banketbakkerij Van der Meer", 5),
              (S{"Bakkerij en Banketbakkerij Van der Meer", "- 8.000 8.000 0 2.240 2.240 0",
                 "Oude investeringen 800 1.800 700", "[+]", "Totaal 8.000 8.000 800 2.240 4.040 700"}));
    VergelijkGolden(op, "investeringen_oude_investeringen");
}

TEST_F(Investeringen, OneSectionHasNoSummary) {
    Onderneming("Winkel", "a", "1",
                [](TBijzondereKaarten&) { DitJaar(1, "Kassa", "10022020", "01032020", 3000, 3000, "j", "5"); });
    // Earlier cards with only a description leave nothing to claim: no section of other investments.
    PriveKaart(0, 251).ZetOmschrijving("Alleen een naam");
    Herbereken();
    const S l = Lijst(Druk(0, 16));
    EXPECT_TRUE(Heeft(l, "Investeringen in dit boekjaar Winkel"));
    EXPECT_FALSE(Heeft(l, "Overige eerder"));
    EXPECT_FALSE(Heeft(l, "Investeringsaftrek"));
    EXPECT_FALSE(Heeft(l, "Oude investeringen"));
}

TEST_F(Investeringen, WithoutADeductionTheUserIsAskedFirst) {
    Onderneming("Winkel", "a", "1");
    Herbereken();
    antwoord = mrNo;
    EXPECT_TRUE(Druk(0, 16).Paginas.empty());
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Geen investeringsaftrek, toch afdrukken?"}));
    EXPECT_TRUE(Druk(0, 17).Paginas.empty());
    EXPECT_EQ(Teksten().back(), "Geen desinvesteringsbijtelling, toch afdrukken?");
    EXPECT_EQ(meldingen.back().Knoppen, mbYesNo);
    antwoord = mrYes;
    EXPECT_FALSE(Druk(0, 17).Paginas.empty());
}

// The partner's printout lists the partnership and the partner's own enterprise, not the filer's; the
// enterprise that was current is current again.
TEST_F(Investeringen, OnlyTheEnterprisesOfThePerson) {
    // (The sewing machine, 5000, is above the 2400 below which no small-scale deduction is given.)
    Onderneming("Van de aangever", "a", "1",
                [](TBijzondereKaarten&) { DitJaar(1, "Kassa", "10022020", "01032020", 3000, 3000, "j", "5"); });
    Onderneming("Van de partner", "p", "1",
                [](TBijzondereKaarten&) { DitJaar(1, "Naaimachine", "10022020", "01032020", 5000, 5000, "j", "5"); });
    Herbereken();
    Ondernemingen.WisselOnderneming(0);
    const S l = Lijst(Druk(1, 16));

    EXPECT_TRUE(Heeft(l, "Investeringen in dit boekjaar Van de partner"));
    EXPECT_FALSE(Heeft(l, "Investeringen in dit boekjaar Van de aangever"));
    EXPECT_EQ(Ondernemingen.Huidig, 0);
}

// An enterprise that cannot be made current (its stored image unreadable) is skipped with the switch's
// message; the others print, and the enterprise current before is current again.
TEST_F(Investeringen, AnEnterpriseThatCannotBeMadeCurrentIsSkipped) {
    Onderneming("Winkel", "a", "1",
                [](TBijzondereKaarten&) { DitJaar(1, "Kassa", "10022020", "01032020", 3000, 3000, "j", "5"); });
    const Int32 kapot = Onderneming("Atelier", "a", "1", [](TBijzondereKaarten&) {
        DitJaar(1, "Warmtepomp", "01052020", "", 5000, 2000, "n", "4", "E123456789");
    });
    const Int32 partner = Onderneming("Van de partner", "p", "1");
    Herbereken();
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(partner));
    // The text block of the image claims another size.
    rt::bytes::putI32(Ondernemingen.GetOnderneming(kapot).data() + 4, 2000);
    for (void (*druk)() : {&DrukInvesteringen, &DrukMilieuEnergieAftrek}) {
        meldingen.clear();
        const S l = Lijst(VangInhoud(druk));
        EXPECT_FALSE(Heeft(l, "Investeringen in dit boekjaar Atelier"));
        EXPECT_FALSE(Heeft(l, "Warmtepomp"));
        ASSERT_FALSE(meldingen.empty());
        EXPECT_EQ(Teksten().front().rfind("Fout bij lezen van stream", 0), 0u) << Teksten().front();
        EXPECT_EQ(Teksten().back().rfind("Fout bij wisselen onderneming: ", 0), 0u) << Teksten().back();
        EXPECT_EQ(Ondernemingen.Huidig, partner);
    }
    EXPECT_TRUE(Heeft(Lijst(VangInhoud(DrukInvesteringen)), "Investeringen in dit boekjaar Winkel"));
}

// Disinvestments as the calculation leaves them: sorted by year, numbered by their slots.
//  The bus: min(30000, 10000) x 28 % = 2800; the printer min(5000, 500) x 28 % = 140; 2940 in all.
TEST_F(Investeringen, Disinvestments) {
    PK& printer = PriveKaart(0, 201);
    printer.ZetOmschrijving("Printer");
    rt::bytes::putShortString(printer.Bytes.data() + 25, 8, "2017");
    printer.ZetGetal(PK::Volgnummer, 3);
    printer.ZetGetal(PK::Bedrag, 5000);
    printer.ZetReeel(PK::Percentage, 0, 28);
    printer.ZetGetal(PK::Overdrachtsprijs, 500);
    PK& bus = PriveKaart(0, 202);
    bus.ZetOmschrijving("Oude bus");
    rt::bytes::putShortString(bus.Bytes.data() + 25, 8, "16");
    bus.ZetGetal(PK::Volgnummer, 12);
    bus.ZetGetal(PK::Bedrag, 30000);
    bus.ZetReeel(PK::Percentage, 0, 28);
    bus.ZetGetal(PK::Overdrachtsprijs, 10000);
    Herbereken();
    EXPECT_EQ(PersoonsItem(0, 6238), 2940);
    const TAfdrukOpname op = Druk(0, 17);
    const S l = Lijst(op);
    EXPECT_EQ(Vanaf(l, "Nr Omschrijving per", 7), (S{"Nr Omschrijving per Jaar Invest. Perc. Over- Desinv.",
                                                     "bedrijfsmiddel en nr bedrag aftrek drchts- bijtel.",
                                                     "prijs- bedrag", "1 Oude bus 16-12 30.000 28,0 10.000 2.800",
                                                     "2 Printer 17-3 5.000 28,0 500 140", "[+]", "Totaal 2.940"}));
    VergelijkGolden(op, "desinvesteringen");
}

// Cards as stored: the slots with gaps; fifty cards end their block after more than 50 lines.
TEST_F(Investeringen, DisinvestmentsNumberedBySlot) {
    for (int i : {1, 3, 4}) {
        PK& k = PriveKaart(0, 200 + i);
        k.ZetOmschrijving("Kaart " + std::to_string(i));
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, "2018");
        k.ZetGetal(PK::Volgnummer, i);
        k.ZetGetal(PK::Overdrachtsprijs, 100 * i);
        k.ZetGetal(PK::Desinvestering, 10 * i);
    }
    // Neither a description nor an amount: not listed.
    rt::bytes::putShortString(PriveKaart(0, 205).Bytes.data() + 25, 8, "2018");
    PersoonsItem(0, 6238) = 80;
    const S l = Lijst(VangInhoud(DrukDesinvesteringen));
    EXPECT_EQ(Vanaf(l, "1 Kaart 1", 5), (S{"1 Kaart 1 18-1 0,0 100 10", "3 Kaart 3 18-3 0,0 300 30",
                                           "4 Kaart 4 18-4 0,0 400 40", "[+]", "Totaal 80"}));
    EXPECT_EQ(e->BedragLengte, 11);

    for (int i = 1; i <= 50; ++i) {
        PK& k = PriveKaart(0, 200 + i);
        k.ZetOmschrijving("Kaart " + std::to_string(i));
        k.ZetGetal(PK::Desinvestering, i);
    }
    // Three captions and a small blank line, then 47 cards make 51 lines and end the block; the last three
    // cards, the rule and the total form the next. Pages of 60 lines leave 52 for blocks after the top and
    // bottom margins: the first block fills page 1, the second goes whole to page 2. (Without the block
    // end, one block of 56 lines would be split elsewhere.)
    const TAfdrukOpname op = VangInhoud(DrukDesinvesteringen, {.RegelsPerPagina = 60});
    ASSERT_EQ(op.Paginas.size(), 2u);
    const S blad2 = Lijst(TAfdrukOpname{{op.Paginas[1]}, {}, {}, {}});
    EXPECT_EQ(blad2.front().rfind("48 Kaart 48", 0), 0u) << blad2.front();
}

// The energy/environment list of each of the filer's enterprises with such investments, the current
// enterprise current again afterwards.
//  The bakery's heat pump: 5000 x 45 % = 2250, paid 2000 not in use, so 2000 this year; the
//  partnership's electric bus (environment I, 36 %) on the filer's half 20000: 7200, in use.
TEST_F(Investeringen, TheEnergyAndEnvironmentList) {
    Onderneming("Bakkerij", "a", "1", [](TBijzondereKaarten&) {
        DitJaar(1, "Warmtepomp", "01052020", "", 5000, 2000, "n", "4", "E123456789");
        DitJaar(2, "Oven", "01052020", "01062020", 5000, 5000, "j", "5");
    });
    Onderneming("Van de partner", "p", "1",
                [](TBijzondereKaarten&) { DitJaar(1, "Zonneboiler", "01052020", "", 5000, 0, "n", "4"); });
    Onderneming("Maatschap", "b", "3", [](TBijzondereKaarten&) {
        DitJaar(1, "Elektrische bus", "01042020", "01042020", 40000, 40000, "n", "1", "M123456789");
    });
    Herbereken();
    Ondernemingen.WisselOnderneming(1);
    e->ValutaAfdruk = true;
    const TAfdrukOpname op = VangInhoud(DrukMilieuEnergieAftrek);
    EXPECT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_TRUE(e->ValutaAfdruk);
    const S l = Lijst(op);
    EXPECT_EQ(Vanaf(l, "Investeringsaftrek milieu/energie", 5),
              (S{"Investeringsaftrek milieu/energie", "Omschrijving Totaal Betaald Berekende Aftrek",
                 "Meldingsnummer/in gebr./% investeringen in jaar m/e-aftrek dit jaar",
                 "Warmtepomp 5.000 2.000 2.250 2.000", "E123456789//45,00"}));
    EXPECT_EQ(Vanaf(l, "Elektrische bus", 2), (S{"Elektrische bus 40.000 0 7.200 7.200", "M123456789/010420/36,00"}));
    EXPECT_EQ(std::count(l.begin(), l.end(), "Investeringsaftrek milieu/energie"), 2);
    EXPECT_FALSE(Heeft(l, "Zonneboiler"));
    EXPECT_FALSE(Heeft(l, "Oven"));
    VergelijkGolden(op, "milieu_energie");
}

TEST_F(Investeringen, TheTemplatesFitTheLine) {
    const auto sjablonen = InvesteringsSjablonen();
    ASSERT_EQ(sjablonen.size(), 7u);
    EXPECT_EQ(sjablonen[0], "L1-27R30-37R38-45R46-53R54-61R62-69R70-77");
    EXPECT_EQ(sjablonen[3], "L1-29R32-37R38-45R46-53R54-61R62-69R70-77");
    for (const AnsiString& s : sjablonen) EXPECT_LE(s.size(), 79u) << s;
}

// Subsystem 7's names are second names of the same routines; each leaves the currency switch as it was.
TEST_F(Investeringen, TheNamesOfTheReports) {
    EXPECT_EQ(&DrukInvesteringenOndernemingen, &DrukInvesteringen);
    EXPECT_EQ(&DrukInvesteringsaftrekOndernemingen, &DrukMilieuEnergieAftrek);
    Maatschap();
    const S viaNaam = Lijst(VangInhoud(DrukInvesteringenOndernemingen));
    EXPECT_EQ(viaNaam, Lijst(VangInhoud(DrukInvesteringen)));
    EXPECT_TRUE(Heeft(viaNaam, "Investeringen in dit boekjaar Maatschap De Eik"));
    for (bool valuta : {true, false})
        for (void (*druk)() :
             {&DrukInvesteringenOndernemingen, &DrukInvesteringsaftrekOndernemingen, &DrukDesinvesteringen}) {
            e->ValutaAfdruk = valuta;
            VangInhoud(druk);
            EXPECT_EQ(e->ValutaAfdruk, valuta);
        }
}

// A printer that fails in the middle of each printout (at its first new page, on pages of a few lines):
// the amount width, the currency switch and the current enterprise are as before.
TEST_F(Investeringen, AFailingPrinterLeavesNothingChanged) {
    Maatschap();
    for (int i = 1; i <= 20; ++i) {
        PK& k = PriveKaart(0, 200 + i);
        k.ZetOmschrijving("Kaart " + std::to_string(i));
        k.ZetGetal(PK::Desinvestering, 100);
    }
    Onderneming("Van de partner", "p", "1");
    Onderneming("Energie", "a", "1",
                [](TBijzondereKaarten&) { DitJaar(1, "Warmtepomp", "01052020", "", 5000, 2000, "n", "4"); });
    Herbereken();
    printer->Meting.Hoogte = 1500;
    printer->NieuwePaginaFout = "Papier op";
    for (void (*druk)() : {&DrukInvesteringen, &DrukDesinvesteringen, &DrukMilieuEnergieAftrek}) {
        Ondernemingen.WisselOnderneming(1);
        e->Uitvoersoort = usPrinter;
        e->ValutaAfdruk = true;
        e->BedragLengte = 11;
        EXPECT_THROW(VoerAfdrukUit(druk), EPrinter);
        EXPECT_EQ(e->BedragLengte, 11);
        EXPECT_TRUE(e->ValutaAfdruk);
        EXPECT_EQ(Ondernemingen.Huidig, 1);
    }
    EXPECT_EQ(Teksten(), (std::vector<AnsiString>{"Papier op", "Papier op", "Papier op"}));
}

// Invalid dates, descriptions of 21 characters, notification numbers with letters and amounts of nine
// digits: printed without a failure, and no line goes past the 79 columns after the margin.
TEST_F(Investeringen, BadCardsStayWithinTheLine) {
    Onderneming("Maatschap", "b", "3", [](TBijzondereKaarten& b) {
        DitJaar(1, "Omschrijving van 21 t", "31132020", "abc", 123456789, 123456789, "j", "4", "EABCDEFGHI");
        DitJaar(2, "Nog een van 21 tekens", "xx", "9999999", 987654321, 5, "j", "1", "M12345678Z");
        Eerder(301, "Eerder van 21 tekens.", "3113202", 999999999, 5, 999999999);
        PK& k = b[0][0];
        k.ZetOmschrijving("Bijzonder met 21 tkns");
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, "00000000");
        k.ZetGetal(PK::Bedrag, 123456789);
        k.ZetTekst(PK::Categorie, "4");
        k.ZetTekst(PK::Meldingsnummer, "E~_\x18x");
        k.ZetTekst(PK::Soortcode, "b");
    });
    for (int i : {201, 202}) {
        PK& k = PriveKaart(0, i);
        k.ZetOmschrijving("Desinvest. 21 tekens~");
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, "abcd");
        k.ZetGetal(PK::Volgnummer, 1234567890);
        k.ZetGetal(PK::Bedrag, 999999999);
        k.ZetReeel(PK::Percentage, 0, 28);
        k.ZetGetal(PK::Overdrachtsprijs, 999999999);
        k.ZetGetal(PK::Desinvestering, -999999999);
    }
    PK& oud = PriveKaart(0, 251);
    oud.ZetOmschrijving("Oud met 21 tekens....");
    oud.ZetGetal(PK::Aftrek, 999999999);
    oud.ZetGetal(PK::Betaald, 999999999);
    Herbereken();
    // Stored bytes of no meaning as a percentage.
    PriveKaart(0, 201).ZetReeel(PK::Percentage, 0, 1e30L);
    PriveKaart(0, 202).ZetReeel(PK::Percentage, 0, std::numeric_limits<long double>::quiet_NaN());
    PersoonsItem(0, 6238) = -999999999;
    for (void (*druk)() : {&DrukInvesteringen, &DrukDesinvesteringen, &DrukMilieuEnergieAftrek}) {
        TAfdrukOpname op;
        ASSERT_NO_THROW(op = VangInhoud(druk));
        EXPECT_FALSE(op.Paginas.empty());
        for (const auto& p : op.Paginas)
            for (const AnsiString& r : p.Regels)
                EXPECT_LE(afdrukgolden::ZonderCodes(r).size(), e->MargeTekst.size() + 79) << r;
    }
}

}  // namespace
