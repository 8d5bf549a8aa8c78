#pragma once
// One enterprise's investments, worked by hand, for the tests of the enterprise record and of the
// recalculation that carries its figures to the persons. Header only: the calculation's tests use it too.
//
// A sole proprietorship of the filer, book year 2020 (the enterprise's texts 1 and 2), four cards:
//  - card 1: 10000, small-scale deduction asked, taken into use 01-06-2020, paid 10000;
//  - card 2: 5000, energy category "4", not yet in use, paid 2000;
//  - card 301 (earlier year): deduction 5000, taken before 1000, paid 2500, not yet in use;
//  - the filer's special investment 101: 1000, no deduction asked, own share 100 %.
// The filer owns all of it; the partner has no share.
//  - small-scale: 10000 x 28 % = 2800, all this year (in use);
//  - energy: 5000 x 45 % = 2250; not in use, so this year 2250 x 2000 / 2250 = 2000, later 250;
//  - earlier card: this year min(2500, 5000 - 1000) = 2500, later 5000 - 1000 - 2500 = 1500, taken
//    before 5000 - 2500 - 1500 = 1000;
//  - all regulations: counted 10000 + 5000 + 1000 = 16000, deduction 2800 + 2250 = 5050, later 250,
//    paid on assets not in use 2000.
#include "platform/rt/Bytes.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"

namespace investeringvoorbeeld {

// The figures of the result rows (figure, value) that the example gives; all others are 0. The whole
// amounts (figure 2) count for every person; the recalculation gives them to the owners only.
struct Cijfer {
    int figuur;
    Int32 waarde;
};
inline constexpr Cijfer FilerCijfers[] = {
    {1, 16000}, {2, 16000}, {3, 2000}, {4, 5050}, {5, 2000},  {6, 250},   {7, 2800},   {8, 0},
    {12, 2500}, {14, 1000}, {15, 5000}, {16, 1500}, {17, 2500}, {18, 10000}, {19, 1000}, {20, 5000},
};
inline constexpr Cijfer PartnerCijfers[] = {{2, 15000}};
inline constexpr Int32 FilerDerdeRij = 2250;  // the energy deduction, this year and later

inline void VulInvesteringen(TBijzondereKaarten& bijzonder) {
    JaarstukTekst(0) = "1";
    JaarstukTekst(1) = "01012020";
    JaarstukTekst(2) = "31122020";
    InitOndernemingsInvesteringen();
    TOndernemingsKaart& kia = OndernemingsKaart(1);
    kia.ZetOmschrijving("Bestelauto");
    rt::bytes::putShortString(kia.Bytes.data() + 25, 8, "15032020");
    rt::bytes::putShortString(kia.Bytes.data() + 34, 8, "01062020");
    kia.ZetGetal(TOndernemingsKaart::Bedrag, 2, 10000);
    kia.ZetGetal(TOndernemingsKaart::Betaald, 2, 10000);
    kia.ZetTekst(TOndernemingsKaart::KiaVlag, "j");
    kia.ZetTekst(TOndernemingsKaart::Categorie, "5");
    TOndernemingsKaart& eia = OndernemingsKaart(2);
    eia.ZetOmschrijving("Warmtepomp");
    rt::bytes::putShortString(eia.Bytes.data() + 25, 8, "01052020");
    eia.ZetGetal(TOndernemingsKaart::Bedrag, 2, 5000);
    eia.ZetGetal(TOndernemingsKaart::Betaald, 2, 2000);
    eia.ZetTekst(TOndernemingsKaart::KiaVlag, "n");
    eia.ZetTekst(TOndernemingsKaart::Categorie, "4");
    TOndernemingsKaart& eerder = OndernemingsKaart(301);
    eerder.ZetOmschrijving("Machine 2019");
    eerder.ZetGetal(TOndernemingsKaart::Aftrek, 2, 5000);
    eerder.ZetGetal(TOndernemingsKaart::EerderAfgetrokken, 2, 1000);
    eerder.ZetGetal(TOndernemingsKaart::Betaald, 2, 2500);
    InitJaarstukInvesteringen(bijzonder);
    TPriveKaart& eigen = bijzonder[0][0];
    eigen.ZetOmschrijving("Laptop");
    rt::bytes::putShortString(eigen.Bytes.data() + 25, 8, "01022020");
    eigen.ZetGetal(TPriveKaart::Bedrag, 1000);
    eigen.ZetTekst(TPriveKaart::KiaVlag, "n");
    eigen.ZetTekst(TPriveKaart::Categorie, "5");
    eigen.ZetTekst(TPriveKaart::Soortcode, "b");
}

}  // namespace investeringvoorbeeld
