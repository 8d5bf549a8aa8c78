#pragma once
// The returns the printed documents' tests print: each entered as the program enters it (person fields,
// cards in the card table, loans on the loan page) and recalculated with RekenAllesDoor. Later documents
// add their data here; a test that prints a return reads only what its own document prints.
//
// P: two employers (one name wider than its column), a pension, a bank account in box 3.
// W: the filer's own business (reserves, entrepreneur's deduction) and a partnership of both; a home
//    bought in 2020 with a WOZ number of 12 characters at 50 %, a bank debt and private loans (one in
//    USD, one the partner's, one left at -1 by the calculation), a partner all year.
// F: died 15-06-2020.
// C: a resident of Belgium, married.
// M: emigrated 1 August 2020.
#include "calculation/LeningRegel.h"
#include "calculation/RekenAllesDoor.h"
#include "platform/rt/Bytes.h"
#include "print/tests/InvoerTestHulp.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Jaarstukken.h"

namespace aangiftefixtures {

using namespace invoertest;

class AangifteFixture : public InvoerTest {
protected:
    void TearDown() override {
        for (auto& p : Leningenlijst) p.fill({});
        Ondernemingen.WisAlles();
        InvoerTest::TearDown();
    }

    static void Kind(int p, const char* letter) { PersoonsCode(p, 12010) = letter; }
    static void Ondertekening() {
        PersoonsTekst(0, 10029) = "15-03-2021";
        PersoonsTekst(0, 10030) = "Utrecht";
    }
    // A loan from a private lender as the loan page enters it. A lender without a postcode leaves the
    // loan at -1 after the calculation (its hint asks for the postcode).
    static void Lening(int p, int n, const char* Omschrijving, Int32 Schuld, Int32 Rente, const char* Munt,
                       const char* Postcode = "3511AB") {
        TLening& slot = Leningenlijst[static_cast<size_t>(p)][static_cast<size_t>(n - 1)];
        TLeningRegel L{slot};
        using R = TLeningRegel;
        L.ZetTekst(R::Omschrijving, R::OmschrijvingLengte, Omschrijving);
        L.ZetTekst(R::Naam, R::NaamLengte, "Pietersen");
        L.ZetTekst(R::Voorletters, R::VoorlettersLengte, "K.");
        L.ZetTekst(R::Adres, R::AdresLengte, "Kerkstraat 1");
        L.ZetTekst(R::Plaats, R::PlaatsLengte, "Utrecht");
        L.ZetTekst(R::Postcode, R::PostcodeLengte, Postcode);
        L.ZetTekst(R::Bsn, R::BsnLengte, "100000009");
        L.ZetTekst(R::Begindatum, R::DatumLengte, "01022020");
        L.ZetTekst(R::Einddatum, R::DatumLengte, "01022050");
        L.ZetTekst(R::Vorm, 1, "a");
        L.ZetTekst(R::Munt, R::CodeLengte, Munt);
        L.ZetBedrag(R::Hoofdsom, Schuld);
        L.ZetBedrag(R::StandEinde, Schuld);
        L.ZetBedrag(R::Eigenwoningschuld, Schuld);
        L.ZetBedrag(R::BetaaldeRente, Rente);
        slot.ZetPersoon(p);
        slot.ZetGevuld(true);
    }

    // An enterprise as the enterprise screen leaves it with its annual accounts loaded: the owner's letter
    // ("a" the filer, "b" both), the kind ("3" a partnership) and the share screen's capital and profit.
    static TOndernemingsrecord& Onderneming(const char* Eigenaar, const char* Soort, const char* Naam) {
        TWbStream& o = Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(TOndernemingsrecord{}));
        o.Bestandsstatus = BestandGeladen;
        o.Ondernemingsrecord.ZetEigenaarLetter(Eigenaar);
        o.Ondernemingsrecord.ZetSoortcode(Soort);
        o.Ondernemingsrecord.ZetNaam(Naam);
        return o.Ondernemingsrecord;
    }

    void BouwP() {
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
        Kind(0, "p");
        AlgemeneCode(11036) = "4";
        Ondertekening();
        Kaart("0110.00", "A", {{3, 30000}, {2, 9000}}, "Bouwbedrijf De Vries");
        Kaart("0110.00", "A", {{3, 12000}, {2, 3000}}, "Stichting Zorg en Welzijn Midden-Nederland");
        Kaart("0111.00", "A", {{2, 8000}, {1, 1500}}, "Pensioenfonds Zorg");
        Kaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
        RekenAllesDoor();
    }
    void BouwW() {
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
        Persoon(1, "M.", "de Vries", "05051972", "111222333");
        Kind(0, "w");
        Kind(1, "p");
        AlgemeneCode(11036) = "1";
        Ondertekening();
        // The filer's own business, meeting the hours criterion: capital 40.000 to 50.000, an addition
        // of 1.000 to the equalisation reserve and a release of 400 from the reinvestment reserve.
        PersoonsCode(0, 12050) = "j";
        TOndernemingsrecord& eigen = Onderneming("a", "1", "Jansen Advies");
        eigen.ZetEindvermogen(0, 50000);
        eigen.ZetBeginvermogen(0, 40000);
        eigen.ZetWinstaandeel(0, 10000);
        eigen.ZetResultaat(12, 1000);
        eigen.ZetResultaat(17, 400);
        // A partnership of both: each partner's capital and share.
        TOndernemingsrecord& maatschap = Onderneming("b", "3", "Maatschap Jansen en De Vries");
        maatschap.ZetEindvermogen(0, 10000);
        maatschap.ZetBeginvermogen(0, 8000);
        maatschap.ZetWinstaandeel(0, 2000);
        maatschap.ZetEindvermogen(1, 9000);
        maatschap.ZetBeginvermogen(1, 7000);
        maatschap.ZetWinstaandeel(1, 2000);
        Kaart("0110.00", "E", {{3, 25000}, {2, 7000}}, "Gemeente Utrecht");
        auto& woz = Kaart("1110.00", "A", {{1, 300000}, {2, 50}}, "Dorpsstraat 12");
        woz.VeldA = "0102-3112";
        woz.TekstB = "034400012345";
        auto& schuld = Kaart("1150.00", "A", {{1, 200000}, {3, 5000}}, "Hypotheek");
        schuld.TekstB = "H-2020-1";
        Lening(0, 1, "Lening ouders", 40000, 800, "EUR");
        Lening(0, 2, "Lening oom", 20000, 400, "USD");
        {
            // The principal and the balance in the loan's own currency.
            TLeningRegel oom{Leningenlijst[0][1]};
            oom.ZetBedrag(TLeningRegel::HoofdsomMunt, 24000);
            oom.ZetBedrag(TLeningRegel::StandMunt, 23000);
        }
        Lening(1, 1, "Lening zus", 10000, 200, "EUR");
        Lening(0, 3, "Lening vriend", 5000, 100, "EUR", "");
        RekenAllesDoor();
    }
    void BouwF() {
        Persoon(0, "J.", "Jansen", "01021950", "123456782");
        Kind(0, "f");
        AlgemeneCode(11036) = "4";
        PersoonsTekst(0, 10020) = "15062020";
        Ondertekening();
        Kaart("0111.00", "A", {{2, 9000}, {1, 2000}}, "Sociale Verzekeringsbank");
        RekenAllesDoor();
    }
    void BouwC() {
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
        Kind(0, "c");
        AlgemeneCode(11036) = "1";
        PersoonsTekst(0, 10151) = "BEL";
        PersoonsTekst(0, 10159) = "0101-3112";
        PersoonsCode(0, 12077) = "j";
        Kaart("0110.00", "A", {{3, 40000}, {2, 12000}}, "Transport Nederland BV");
        RekenAllesDoor();
    }
    void BouwM() {
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
        Kind(0, "m");
        AlgemeneCode(11036) = "4";
        PersoonsCode(0, 12080) = "e";
        PersoonsTekst(0, 10155) = "010820";
        // Wages of the Dutch period: the period letter of the filer.
        Kaart("0110.00", "C", {{3, 21000}, {2, 6000}}, "Bouwbedrijf De Vries");
        RekenAllesDoor();
    }

    // ---- the annual accounts of W's two enterprises, entered as the Jaarstukken screen enters them (texts,
    // cards, per-line records, slot lists) and written with the annual-accounts calculation that the
    // test registered. E1 "Jansen Advies": own account, a title that wraps, cessation on 30-09-2020 with a
    // withdrawn and a contributed building, VAT declared monthly. E2 the partnership (kind "3", method
    // "1", the filer's participation "s"): both persons' shares, agrarian with two plots, a wage subsidy,
    // a reinvestment reserve that differs from its specification, VAT declared quarterly.
    static void JaarstukKaart(const char* Code, std::initializer_list<std::pair<int, Int32>> Bedragen,
                              const char* Omschrijving = "") {
        TKaartPositie& p = JaarstukKaartOp(JaarstukKaartVulteller++);
        p.Status = KaartInGebruik;
        p.Kaart = TKaart{};
        p.Kaart.KaartCode = Code;
        p.Kaart.Persoonsletter = "A";
        p.Kaart.Omschrijving = Omschrijving;
        for (const auto& [k, b] : Bedragen) p.Kaart.Bedrag[static_cast<size_t>(k)] = b;
    }
    // A building of list B (withdrawn) or C (contributed) in its first slot.
    static void JaarstukPand(bool Ingebracht, const char* Straat, const char* Nummer, Int32 Waarde, Int32 Boekwaarde,
                             const char* Taxateur) {
        auto& slot = (Ingebracht ? JaarstuklijstC : JaarstuklijstB)[0];
        uint8_t* b = slot.Bytes.data();
        rt::bytes::putShortString(b + 0, 40, Straat);
        rt::bytes::putShortString(b + 41, 40, Taxateur);
        rt::bytes::putShortString(b + 82, 40, "Utrecht");
        rt::bytes::putShortString(b + 123, 4, Nummer);
        rt::bytes::putShortString(b + 133, 9, "3511AB");
        rt::bytes::putShortString(b + 164, 3, "NLD");
        rt::bytes::putI32(b + 243, Waarde);
        rt::bytes::putI32(b + 247, Boekwaarde);
        rt::bytes::putI32(b + 251, Waarde - Boekwaarde);
        rt::bytes::putShortString(b + 203, 1, "j");
        slot.ZetGevuld(true);
    }
    static void JaarstukPerceel(int N, const char* Gemeente, const char* Datum, Int32 Prijs, Int32 Boekwaarde) {
        uint8_t* b = JaarstuklijstA[static_cast<size_t>(N)].Bytes.data();
        rt::bytes::putShortString(b + 0, 40, Gemeente);
        rt::bytes::putShortString(b + 41, 40, "B 771");
        rt::bytes::putShortString(b + 82, 40, "1 ha 20 a");
        rt::bytes::putShortString(b + 123, 8, Datum);
        rt::bytes::putI32(b + 180, Prijs);
        rt::bytes::putI32(b + 172, Boekwaarde);
        JaarstuklijstA[static_cast<size_t>(N)].ZetGevuld(true);
    }
    static void BegintJaarstukken(Int32 Index) {
        if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
        LeegWbKaartenbak();
        WisJaarstukken();
        Ondernemingen.Huidig = Index;
        JaarstukTekst(wbtekst::Boekjaarbegin) = "01012020";
        JaarstukTekst(wbtekst::Boekjaareinde) = "31122020";
    }
    void BouwWJaarstukken() {
        // E1.
        BegintJaarstukken(0);
        JaarstukTekst(wbtekst::Rechtsvorm) = "1";
        JaarstukTekst(wbtekst::Naam) = "Jansen Advies";
        JaarstukTekst(wbtekst::Activiteit) = "Advies aan ondernemers";
        JaarstukTekst(wbtekst::DatumStaken) = "30092020";
        JaarstukTekst(wbtekst::Overdracht) = "j";
        JaarstukTekst(wbtekst::OnroerendBijStaken) = "j";
        JaarstukTekst(wbtekst::Aangifteperiode) = "m";
        JaarstukKaart("301.00", {{4, 20000}, {2, 25000}});
        JaarstukKaart("303.00", {{4, 5000}, {1, 500}, {2, 6000}, {3, 500}});
        JaarstukKaart("401.50", {{4, 50000}, {2, 50000}});
        JaarstukKaart("901.00", {{4, 15000}, {2, 9000}});
        JaarstukKaart("1101.00", {{4, 70000}, {2, 75000}});
        JaarstukKaart("1301.00", {{4, 3000}, {2, 2000}, {7, 1500}, {8, 500}});
        JaarstukKaart("1301.00", {{1, 3000}, {2, 2000}, {4, 1000}}, "Garantie op advieswerk");
        JaarstukKaart("1405.00", {{4, 4000}, {2, 3000}});
        JaarstukKaart("1406.00", {{4, 1200}, {2, 1000}});
        JaarstukKaart("1601.00", {{4, 120000}, {2, 100000}});
        JaarstukKaart("1901.00", {{4, 5000}, {2, 5000}});
        JaarstukKaart("2002.00", {{4, 12000}, {2, 11000}});
        JaarstukKaart("1000.00", {}, "Goodwill wordt in vijf jaar afgeschreven.");
        ZetWbRegelBedrag(1, 1, 30000);  // the goodwill's cost
        ZetWbRegelBedrag(71, 1, 3000);  // the cessation result
        ZetWbRegelBedrag(76, 1, 2000);
        JaarstukPand(false, "Dorpsstraat", "12", 250000, 180000, "Makelaardij Utrecht");
        JaarstukPand(true, "Kerkstraat", "3", 90000, 90000, "");
        ZetBtwTarief(1, 21.0L);
        ZetBtwControle(512, 2, 120000);
        ZetBtwControle(522, 1, 15000);
        for (int m = 0; m < 12; ++m) {
            ZetBtwControle(532 + m, 1, 2100);
            ZetBtwControle(532 + m, 2, 1250);
        }
        ZetBtwControle(528, 1, 300);
        Ondernemingen.GetOnderneming(0).SchrijfStream();
        // E2.
        BegintJaarstukken(1);
        JaarstukTekst(wbtekst::Rechtsvorm) = "3";
        JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
        JaarstukTekst(wbtekst::Rsin) = "123456782";
        JaarstukTekst(wbtekst::Naam) = "Maatschap Jansen en De Vries";
        JaarstukTekst(wbtekst::Activiteit) = "Akkerbouw";
        JaarstukTekst(wbtekst::Agrarisch) = "j";
        JaarstukTekst(wbtekst::Sectorcode1) = "1";
        JaarstukTekst(wbtekst::Aangifteperiode) = "k";
        Ondernemingen.GetOnderneming(1).Ondernemingsrecord.ZetKeuze1("s");
        JaarstukKaart("405.10", {{4, 8000}, {2, 7000}});
        JaarstukKaart("402.00", {{4, 30000}, {2, 35000}});
        JaarstukKaart("702.00", {{4, 6000}, {2, 5000}});
        JaarstukKaart("1101.00", {{4, 30000}, {2, 30000}});
        JaarstukKaart("1110.00", {{4, 4000}, {2, 4000}});
        JaarstukKaart("1110.50", {{1, 20}, {2, 2500}, {3, 1000}}, "Trekker");
        JaarstukKaart("1400.10", {{4, 12000}, {2, 15000}});
        JaarstukKaart("1601.00", {{4, 90000}, {2, 85000}});
        JaarstukKaart("1613.20", {{4, 6000}, {2, 4000}});
        JaarstukKaart("1801.00", {{4, 40000}, {2, 38000}});
        JaarstukKaart("1806.00", {{4, -3000}, {2, -2000}});
        JaarstukKaart("1903.00", {{4, 5000}, {2, 5000}});
        ZetWbRegelBedrag(49, 1, 6500);  // nominal value of the debtors
        // The shares: 60 % and 40 %, per person the typed lines of 010.10.
        ZetWbRegelBedrag(90, 1, 6000);
        ZetWbRegelBedrag(90, 2, 4000);
        struct Aandeel {
            int Regel;
            Int32 Aangever, Partner;
        };
        for (const Aandeel& a : {Aandeel{91, 15000, 10000}, Aandeel{93, 3000, 2000}, Aandeel{95, 12000, 8000},
                                 Aandeel{96, 1000, 0}, Aandeel{97, 9000, 6000}, Aandeel{98, 500, 300}}) {
            ZetWbRegelBedrag(a.Regel, 1, a.Aangever);
            ZetWbRegelBedrag(a.Regel, 2, a.Partner);
        }
        JaarstukPerceel(0, "Houten", "01032020", 40000, 25000);
        // Sold to a farmer, with the buildings demolished.
        rt::bytes::putShortString(JaarstuklijstA[0].Bytes.data() + 148, 1, "j");
        rt::bytes::putShortString(JaarstuklijstA[0].Bytes.data() + 150, 1, "j");
        JaarstukPerceel(1, "Bunnik", "15062020", 0, 12000);
        ZetBtwTarief(2, 9.0L);
        ZetBtwControle(513, 2, 90000);
        ZetBtwControle(522, 1, 4000);
        for (int q = 0; q < 4; ++q) {
            ZetBtwControle(532 + q, 1, 2000);
            ZetBtwControle(532 + q, 2, 1000);
        }
        Ondernemingen.GetOnderneming(1).SchrijfStream();
    }
};

}  // namespace aangiftefixtures
