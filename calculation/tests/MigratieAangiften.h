#pragma once
// Returns of migrants with personal deductions, entered as the program enters them: the person screen's
// particulars and its migration fields (form M, emigration or immigration, the date), the card box's cards
// with the period letters C (the filer's Dutch period) and G (the partner's), the deduction screen's
// Dutch-period share of the study costs, the world-income page's rest column; each recalculated once with
// RekenAllesDoor. Everyone moves on 1 August 2020 and, but for the qualifying returns that say so, nobody asks
// to be treated as a resident taxpayer (code 12079 left empty), so each migrant is computed over the Dutch
// period ("NLD periode").
#include "calculation/RekenAllesDoor.h"
#include "calculation/tests/Proefaangiften.h"
#include "calculation/tests/Proefregister.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace migratieaangiften {

// Person p on the M form, moved on the date (ddmmyyyy).
inline void Migrant(int p, const char* Naam, const char* Datum) {
    proefaangiften::VulBuitenlandsePersoon(p, "m", Naam);
    PersoonsTekst(p, 10155) = Datum;
}

// A periodic gift of 1.200 to a church, on the card of the person letter given, with the institution's RSIN and
// the gift's transaction number.
inline void PeriodiekeGiftKerk(const char* Letter) {
    TKaart& periodiek = proefaangiften::ProefKaart("1470.50", Letter, {{3, 1200}}, "Kerk");
    periodiek.VeldA = "123456782";
    periodiek.TekstB = "2020123";
}

// A new return of a single filer who left the Netherlands ("e") or came ("i") on 1 August 2020, with
// wages of the Dutch period.
inline void Alleenstaande(const char* Richting, Int32 Loon) {
    proefaangiften::NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "4";
    Migrant(0, "Jansen", "01082020");
    PersoonsCode(0, 12080) = Richting;
    proefaangiften::ProefKaart("0110.00", "C", {{3, Loon}}, "Werkgever");
}

// A couple, partners all year (situation 1 married, 3 cohabiting with the whole-year answer "a" and the
// partner conditions answered yes), who both left on 1 August 2020; wages 45.000 and 25.000 and gifts
// 1.000 and 400 in their Dutch periods, and the wages each earned in the foreign period from the same
// Dutch employer, entered on the wage rubric's foreign-period tab ("Buitenl.periode": the own letters A
// and E); qualifying, both ask to be treated as resident taxpayers (code 12079 "j").
// The couple without their gifts: partners all year who both left on 1 August 2020, with wages of 45.000 and
// 25.000 (or those given) in their Dutch periods; not recalculated yet.
inline void PaarBeideVertrokken(const char* Situatie, bool Kwalificerend = false, Int32 Loon = 45000,
                                Int32 LoonPartner = 25000) {
    proefaangiften::NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = Situatie;
    if (AnsiString(Situatie) == "3") {
        AlgemeneCode(11037) = "a";
        AlgemeneCode(11038) = "j";
    }
    Migrant(0, "Jansen", "01082020");
    Migrant(1, "de Vries", "01082020");
    PersoonsCode(0, 12080) = "e";
    if (Kwalificerend)
        for (int p = 0; p <= 1; ++p) PersoonsCode(p, 12079) = "j";
    proefaangiften::ProefKaart("0110.00", "C", {{3, Loon}}, "Werkgever");
    proefaangiften::ProefKaart("0110.00", "G", {{3, LoonPartner}}, "Gemeente");
}

inline void PaarBeideGeemigreerd(const char* Situatie, Int32 BuitenlandsLoon = 0, Int32 BuitenlandsLoonPartner = 0,
                                 bool Kwalificerend = false) {
    PaarBeideVertrokken(Situatie, Kwalificerend);
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    proefaangiften::ProefKaart("1471.00", "G", {{2, 400}}, "Dierenasiel");
    if (BuitenlandsLoon != 0) proefaangiften::ProefKaart("0110.00", "A", {{3, BuitenlandsLoon}}, "Werkgever");
    if (BuitenlandsLoonPartner != 0)
        proefaangiften::ProefKaart("0110.00", "E", {{3, BuitenlandsLoonPartner}}, "Gemeente");
    RekenAllesDoor();
}

// An emigrant with wages of 30.000 and an ordinary gift of 1.000 to a charity in the Dutch period.
PROEFAANGIFTE(BouwEmigrantMetGift, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    RekenAllesDoor();
}

// The emigrant with the gift who kept working for his Dutch employer after leaving: wages of 12.000 in the
// foreign period, taxed as a non-resident's, entered on the wage rubric's foreign-period tab
// ("Buitenl.periode", the own letter A).
PROEFAANGIFTE(BouwEmigrantMetGiftEnBuitenlandsLoon, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("0110.00", "A", {{3, 12000}}, "Werkgever");
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    RekenAllesDoor();
}

// An emigrant with wages of 30.000 and an ordinary gift of 1.000 in the Dutch period, and wages of 3.000 from
// the same employer and an ordinary gift of 500 in the foreign period (the rubrics' foreign-period tab, the
// own letter A).
PROEFAANGIFTE(BouwEmigrantMetGiftenInBeidePerioden, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("0110.00", "A", {{3, 3000}}, "Werkgever");
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    proefaangiften::ProefKaart("1471.00", "A", {{2, 500}}, "Dierenasiel");
    RekenAllesDoor();
}

// A single migrant living in Germany who does not qualify and was liable to Dutch tax in his foreign period
// ("in Nederland belastingplichtig", code 12076 "j"), as his wages from his Dutch employer there make him: moved
// ("e" left, "i" came) on the date, with wages of the Dutch period and of the foreign period (the rubric's
// foreign-period tab, the own letter A); not recalculated yet.
inline void BelastingplichtigeMigrant(const char* Richting, const char* Datum, Int32 Loon, Int32 LoonBuitenland) {
    proefaangiften::NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "4";
    Migrant(0, "Jansen", Datum);
    PersoonsCode(0, 12080) = Richting;
    PersoonsTekst(0, 10151) = "DEU";
    PersoonsTekst(0, 10156) = "NLD";
    PersoonsCode(0, 12076) = "j";
    PersoonsCode(0, 12079) = "n";
    if (Loon != 0) proefaangiften::ProefKaart("0110.00", "C", {{3, Loon}}, "Werkgever");
    if (LoonBuitenland != 0) proefaangiften::ProefKaart("0110.00", "A", {{3, LoonBuitenland}}, "Werkgever");
}

// The migrant who left on 29 February 2020, with wages of 9.000 in his Dutch period and 30.084 in his foreign
// period.
PROEFAANGIFTE(BouwBelastingplichtigeEmigrant, true) {
    BelastingplichtigeMigrant("e", "29022020", 9000, 30084);
    RekenAllesDoor();
}

// An immigrant with wages of 20.000, a periodic gift of 1.200 and an ordinary gift of 500 in the Dutch
// period.
PROEFAANGIFTE(BouwImmigrantMetGiften, true) {
    Alleenstaande("i", 20000);
    PeriodiekeGiftKerk("C");
    proefaangiften::ProefKaart("1471.00", "C", {{2, 500}}, "Stichting Goede Doelen");
    RekenAllesDoor();
}

// An emigrant with wages of 30.000 and 1.500 of prescribed medicines in the Dutch period.
PROEFAANGIFTE(BouwEmigrantMetMedicijnen, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("1430.10", "C", {{3, 1500}}, "Apotheek");
    RekenAllesDoor();
}

// The emigrant with the medicines and wages of 12.000 from his Dutch employer in the foreign period.
PROEFAANGIFTE(BouwEmigrantMetMedicijnenEnBuitenlandsLoon, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("0110.00", "A", {{3, 12000}}, "Werkgever");
    proefaangiften::ProefKaart("1430.10", "C", {{3, 1500}}, "Apotheek");
    RekenAllesDoor();
}

// An emigrant with wages of 30.000 and 1.500 of medical fees in the Dutch period.
PROEFAANGIFTE(BouwEmigrantMetDoktersrekening, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("1430.50", "C", {{3, 1500}}, "Tandarts");
    RekenAllesDoor();
}

// An emigrant with wages of 30.000 and study costs of 3.000, all paid in the Dutch period (the study-cost
// rubric has no period letters: the card is the year's, the deduction screen takes the Dutch share).
PROEFAANGIFTE(BouwEmigrantMetStudiekosten, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("1440.30", "A", {{2, 3000}}, "Opleiding");
    PersoonsItem(0, 6021) = 3000;
    RekenAllesDoor();
}

// An emigrant with wages of 30.000 who drove 2.500 km in the Dutch period for the weekend stays of a
// severely disabled son born 15 June 1995.
PROEFAANGIFTE(BouwEmigrantMetWeekendkosten, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("1433.00", "C", {{2, 2500}}, "Zoon").VeldA = "15061995";
    RekenAllesDoor();
}

// An emigrant with wages of 30.000 who paid 3.000 alimony in the Dutch period.
PROEFAANGIFTE(BouwEmigrantMetAlimentatie, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("1410.00", "C", {{2, 3000}}, "Vroegere echtgenote");
    RekenAllesDoor();
}

PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerd, true) { PaarBeideGeemigreerd("1"); }

PROEFAANGIFTE(BouwSamenwonendenBeideGeemigreerd, true) { PaarBeideGeemigreerd("3"); }

// The married couple who both left, of whom only the filer gave: an ordinary gift of 1.000 in his Dutch period.
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdGiftAangever, true) {
    PaarBeideVertrokken("1");
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    RekenAllesDoor();
}

// The married couple who both left, of whom only the filer had care costs: a doctor's bill of 3.000 in his
// Dutch period.
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdZorgAangever, true) {
    PaarBeideVertrokken("1");
    proefaangiften::ProefKaart("1430.50", "C", {{3, 3000}}, "Ziekenhuis");
    RekenAllesDoor();
}

// The married couple who both left, of whom only the partner had care costs: a doctor's bill of 3.000 in her
// Dutch period.
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdZorgPartner, true) {
    PaarBeideVertrokken("1");
    proefaangiften::ProefKaart("1430.50", "G", {{3, 3000}}, "Ziekenhuis");
    RekenAllesDoor();
}

// The married couple who both left, each driving a severely disabled child to and from its weekend stays in the
// Dutch period (the filer 2.500 km for a son born 15 June 1995, the partner 1.000 km for a daughter born 3 March
// 1997), the partner with study costs of 3.000 (the rubric's own card, all paid in her Dutch period as the
// deduction screen's share says).
inline void EchtpaarMetWeekendkosten() {
    PaarBeideVertrokken("1");
    proefaangiften::ProefKaart("1433.00", "C", {{2, 2500}}, "Zoon").VeldA = "15061995";
    proefaangiften::ProefKaart("1433.00", "G", {{2, 1000}}, "Dochter").VeldA = "03031997";
    proefaangiften::ProefKaart("1440.30", "E", {{2, 3000}}, "Opleiding");
    PersoonsItem(1, 6021) = 3000;
}

PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdMetWeekendkosten, true) {
    EchtpaarMetWeekendkosten();
    RekenAllesDoor();
}

// The same couple, who moved the partner's own weekend costs and study costs to her on the split page
// ("Verdeling", the partner's column of "Weekendbezoek gehandicapt kind" and "Studiekosten": 190 and 2.750).
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdMetWeekendkostenVerdeeld, true) {
    EchtpaarMetWeekendkosten();
    PersoonsItem(0, 6345) = 190;
    PersoonsItem(0, 6346) = 2750;
    RekenAllesDoor();
}

// The filer's periodic gift of 1.200 to his church, the partner's ordinary gift of 400 and her alimony of 3.000
// paid to her former husband, on the cards of the person letters given.
inline void GiftenEnAlimentatie(const char* Aangever, const char* Partner) {
    PeriodiekeGiftKerk(Aangever);
    proefaangiften::ProefKaart("1471.00", Partner, {{2, 400}}, "Dierenasiel");
    proefaangiften::ProefKaart("1410.00", Partner, {{2, 3000}}, "Vroegere echtgenoot");
}

// The married couple who both left, with those gifts and that alimony in their Dutch periods.
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdMetGiftenEnAlimentatie, true) {
    PaarBeideVertrokken("1");
    GiftenEnAlimentatie("C", "G");
    RekenAllesDoor();
}

// The same couple, who moved the alimony to the partner on the split page ("Alimentatie e.d.": 3.000).
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdMetGiftenEnAlimentatieVerdeeld, true) {
    PaarBeideVertrokken("1");
    GiftenEnAlimentatie("C", "G");
    PersoonsItem(0, 6343) = 3000;
    RekenAllesDoor();
}

// The married couple who both left, the filer with wages of 3.000 and the partner with 60.000 in their Dutch
// periods, the partner with a doctor's bill of 10.000 in hers; of the pair's care costs the part typed on the
// split page ("Specifieke zorgkosten") is moved to her.
inline void PaarZorgPartnerHoogInkomen(Int32 DeelPartner) {
    PaarBeideVertrokken("1", false, 3000, 60000);
    proefaangiften::ProefKaart("1430.50", "G", {{3, 10000}}, "Ziekenhuis");
    PersoonsItem(0, 6344) = DeelPartner;
    RekenAllesDoor();
}

PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdZorgPartnerHoogInkomen, true) { PaarZorgPartnerHoogInkomen(0); }

PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdZorgNaarPartner, true) { PaarZorgPartnerHoogInkomen(8090); }

// The same couple resident all year: wages 45.000 and 25.000, the gifts and the alimony on the year's cards.
PROEFAANGIFTE(BouwIngezetenEchtpaarMetGiftenEnAlimentatie, true) {
    proefaangiften::NieuweAangifteMetPartner();
    proefaangiften::ProefKaart("0110.00", "A", {{3, 45000}}, "Werkgever");
    proefaangiften::ProefKaart("0110.00", "E", {{3, 25000}}, "Gemeente");
    GiftenEnAlimentatie("A", "E");
    RekenAllesDoor();
}

// The married couple who both left, with savings of 100.000 on the filer's bank account on 1 January (box 3 has no
// period tabs: the year's card, letter A), an ordinary gift of 2.000 to a charity and a hospital bill of 3.000 in
// his Dutch period.
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdMetSpaargeld, true) {
    PaarBeideVertrokken("1");
    proefaangiften::ProefKaart("3010.00", "A", {{2, 100000}}, "Spaarrekening");
    proefaangiften::ProefKaart("1471.00", "C", {{2, 2000}}, "Stichting Goede Doelen");
    proefaangiften::ProefKaart("1430.50", "C", {{3, 3000}}, "Ziekenhuis");
    RekenAllesDoor();
}

// The married couple who both left, with wages of 10.000 and 5.000 in their foreign periods.
PROEFAANGIFTE(BouwEchtpaarBeideGeemigreerdMetBuitenlandsLoon, true) { PaarBeideGeemigreerd("1", 10000, 5000); }

// The emigrant with the gift and the foreign period's wages who asks to be treated as a resident taxpayer
// (code 12079 "j"): he qualifies and is computed over the whole year.
PROEFAANGIFTE(BouwKwalificerendeEmigrantMetGift, true) {
    Alleenstaande("e", 30000);
    PersoonsCode(0, 12079) = "j";
    proefaangiften::ProefKaart("0110.00", "A", {{3, 12000}}, "Werkgever");
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    RekenAllesDoor();
}

// The married couple who both left, with the foreign periods' wages, who both ask to be treated as resident
// taxpayers: they qualify together and are computed together over the whole year.
PROEFAANGIFTE(BouwKwalificerendEchtpaarBeideGeemigreerd, true) { PaarBeideGeemigreerd("1", 10000, 5000, true); }

// An immigrant of 1 August 2020 with wages of 27.464 and 1.500 of prescribed medicines in his Dutch period and
// 1.498 of wages earned abroad before he came, typed on the world-income page (the rest column of "Buitenlands
// loon tegenw. arbeid": the cell of item 106 in the rest block of his table, which the page binds); he asks to be
// treated as a resident taxpayer (code 12079 "j") and qualifies: 27.464 of 28.962 is 94 % Dutch.
PROEFAANGIFTE(BouwKwalificerendeImmigrantMetWereldinkomen, true) {
    Alleenstaande("i", 27464);
    PersoonsCode(0, 12079) = "j";
    K(0, 1, 106) = 1498;
    proefaangiften::ProefKaart("1430.10", "C", {{3, 1500}}, "Apotheek");
    RekenAllesDoor();
}

// An emigrant of 1 August 2020 who does not qualify, with wages of 30.000 in the Dutch period and 12.000 from the
// same employer in the foreign period (the wage rubric's foreign-period tab, the own letter A), an ordinary gift of
// 1.000 in the Dutch period and 5.000 of wages he earned abroad after leaving, typed on his world-income page (the
// rest column of "Buitenlands loon tegenw. arbeid", item 106 of his table's rest block), so that his world income
// is specified.
PROEFAANGIFTE(BouwEmigrantMetWereldinkomen, true) {
    Alleenstaande("e", 30000);
    proefaangiften::ProefKaart("0110.00", "A", {{3, 12000}}, "Werkgever");
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    K(0, 1, 106) = 5000;
    RekenAllesDoor();
}

// A couple married all year of whom only the filer left on 1 August 2020 (the partner files the P form), with
// wages of 45.000 in the filer's Dutch period and 25.000 of the partner; not recalculated yet.
inline void EchtpaarEenVertrokken() {
    proefaangiften::NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    Migrant(0, "Jansen", "01082020");
    proefaangiften::VulBuitenlandsePersoon(1, "p", "de Vries");
    PersoonsCode(0, 12080) = "e";
    proefaangiften::ProefKaart("0110.00", "C", {{3, 45000}}, "Werkgever");
    proefaangiften::ProefKaart("0110.00", "E", {{3, 25000}}, "Gemeente");
}

// That couple: the filer asks to be treated as a resident taxpayer (code 12079 "j"), with 1.500 of prescribed
// medicines in his Dutch period and 1.498 of wages he earned abroad after leaving, typed on his world-income
// page as above. Both qualify and are fiscal partners all year: they are computed together.
PROEFAANGIFTE(BouwKwalificerendeEmigrantMetPartnerInNederland, true) {
    EchtpaarEenVertrokken();
    PersoonsCode(0, 12079) = "j";
    proefaangiften::ProefKaart("1430.10", "C", {{3, 1500}}, "Apotheek");
    K(0, 1, 106) = 1498;
    RekenAllesDoor();
}

// That couple with gifts of 1.000 of the filer and 400 of the partner.
PROEFAANGIFTE(BouwEchtpaarEenGeemigreerd, true) {
    EchtpaarEenVertrokken();
    proefaangiften::ProefKaart("1471.00", "C", {{2, 1000}}, "Stichting Goede Doelen");
    proefaangiften::ProefKaart("1471.00", "E", {{2, 400}}, "Dierenasiel");
    RekenAllesDoor();
}

// A single filer with 20.000 (or the amount given, none for 0) from other work, insured for the national
// insurances and the Zvw over the period given (ddmm-ddmm) as the premium page "4000.00" enters it: "Deels" for
// both with the period typed beside it. The person screen's migration fields make him an emigrant ("e") or an
// immigrant ("i") on the date (ddmmyyyy); without a date he is a resident all year. The work and the wages
// fall in the Dutch period (letter C) of a migrant and in the year (letter A) of a resident.
inline void VerzekerdDeelVanHetJaar(const char* Richting, const char* Datum, const char* Periode,
                                    Int32 OverigWerk, Int32 Loon = 0) {
    proefaangiften::NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "4";
    const bool Migrerend = *Datum != 0;
    if (Migrerend) {
        Migrant(0, "Jansen", Datum);
        PersoonsCode(0, 12080) = Richting;
    } else {
        proefaangiften::VulBuitenlandsePersoon(0, "p", "Jansen");
    }
    if (*Periode != 0)
        for (const auto& [code, tekst] : {std::pair{12014, 10109}, std::pair{12015, 10110}}) {
            PersoonsCode(0, code) = "d";
            PersoonsTekst(0, tekst) = Periode;
        }
    const char* Letter = Migrerend ? "C" : "A";
    if (OverigWerk != 0) proefaangiften::ProefKaart("0310.00", Letter, {{3, OverigWerk}}, "Opdrachtgever");
    if (Loon != 0) proefaangiften::ProefKaart("0110.00", Letter, {{3, Loon}}, "Werkgever");
    RekenAllesDoor();
}

// An emigrant on 1 August 2020, insured January to July, with 20.000 from other work in the Dutch period.
PROEFAANGIFTE(BouwEmigrantMetOverigWerk, true) { VerzekerdDeelVanHetJaar("e", "01082020", "0101-3107", 20000); }

// The same emigrant with Dutch wages of 30.000 besides.
PROEFAANGIFTE(BouwEmigrantMetOverigWerkEnLoon, true) {
    VerzekerdDeelVanHetJaar("e", "01082020", "0101-3107", 20000, 30000);
}

// An immigrant on 1 April 2020, insured from his arrival, with 50.000 from other work in the Dutch period.
PROEFAANGIFTE(BouwImmigrantMetOverigWerk, true) { VerzekerdDeelVanHetJaar("i", "01042020", "0104-3112", 50000); }

// An emigrant who left on 1 July 2020, insured January to June, with 40.000 from other work in the Dutch
// period.
PROEFAANGIFTE(BouwEmigrantEenJuliMetOverigWerk, true) {
    VerzekerdDeelVanHetJaar("e", "01072020", "0101-3006", 40000);
}

// An immigrant on 1 January 2020, resident the whole year, with wages of 30.000; asked whether he was insured he
// answered "Deels" and typed the whole year.
PROEFAANGIFTE(BouwImmigrantEenJanuariVerzekerd, true) {
    VerzekerdDeelVanHetJaar("i", "01012020", "0101-3112", 0, 30000);
}

// An immigrant on 31 December 2020, insured from that day, with wages of 1.000 in his one Dutch day.
PROEFAANGIFTE(BouwImmigrantOudejaarsdag, true) { VerzekerdDeelVanHetJaar("i", "31122020", "3112-3112", 0, 1000); }

// A resident all year with 20.000 from other work.
PROEFAANGIFTE(BouwIngezeteneMetOverigWerk, true) { VerzekerdDeelVanHetJaar("", "", "", 20000); }

// A resident serviceman exempt from the Zvw from January to June as a soldier in active service (the
// premium page's third period), with 50.000 from other work.
PROEFAANGIFTE(BouwMilitairMetOverigWerk, true) {
    VerzekerdDeelVanHetJaar("", "", "", 50000);
    PersoonsTekst(0, 10112) = "0101-3006";
    RekenAllesDoor();
}

}  // namespace migratieaangiften
