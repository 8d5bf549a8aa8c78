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

    // The tax computation's follow-up sections: a W return with a high wage and the own business (the
    // Zvw contribution on the profit), a home with a mortgage (the rate adjustment of the deduction),
    // savings with an entered yield and code 12093 (the box-3 shadow computation), a provisional
    // assessment on screen 5000.10, and codes 12095, 12096 and 12044 "a" (report screens, the rebate
    // explanation and the excess Zvw withholding).
    void BouwAanslagVervolg() {
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
        Kind(0, "w");
        AlgemeneCode(11036) = "4";
        Ondertekening();
        PersoonsCode(0, 12050) = "j";
        TOndernemingsrecord& eigen = Onderneming("a", "1", "Jansen Advies");
        eigen.ZetEindvermogen(0, 50000);
        eigen.ZetBeginvermogen(0, 40000);
        eigen.ZetWinstaandeel(0, 10000);
        Kaart("0110.00", "A", {{3, 100000}, {2, 40000}}, "Bouwbedrijf De Vries");
        Kaart("1110.00", "A", {{1, 400000}, {2, 100}}, "Dorpsstraat 12");
        Kaart("1150.00", "A", {{1, 300000}, {3, 9000}}, "Hypotheek");
        Kaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
        Kaart("5000.10", "A", {{2, 2000}, {3, 300}}, "Voorlopige aanslag");
        PersoonsItem(0, 6156) = 1500;
        PersoonsCode(0, 12093) = "j";
        PersoonsCode(0, 12095) = "j";
        PersoonsCode(0, 12096) = "j";
        PersoonsCode(0, 12044) = "a";
        RekenAllesDoor();
    }
};

}  // namespace aangiftefixtures
