/*
 * Works out the derived amounts and check flags of one card of the return. RekenKaartDoor picks
 * the calculation by its kind number, and the helpers reach the card through the global
 * KaartInBewerking, so inputs and results share one Bedrag array. A calculation typically tidies
 * the typed fields in place, clears old results and then fills them from the amounts and the
 * outside tax functions. The order of statements therefore matters: a later step often reads an
 * amount that an earlier one has just limited or written. VerkoopjaarCorrectie also depends on the
 * shared RekenToestand and Waardetabel.
 */
#include "returndata/RekenKaart.h"

#include <algorithm>
#include <cmath>

#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Verzendwijze.h"
#include "platform/rt/NumFormat.h"
#include "platform/rt/Rounding.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/KaartRecords.h"
#include "returndata/RekenToestand.h"
#include "returndata/Specificaties.h"

namespace {

// A card's figures are worked out wider than 32 bits and held within them: a file's amounts, or several columns
// typed to their width, can make a sum beyond them, which the card totals bound and the check before sending names.
Int32 Som(Int64 a, Int64 b) { return Binnen32Bits(static_cast<long double>(a + b)); }
Int32 Verschil(Int64 a, Int64 b) { return Binnen32Bits(static_cast<long double>(a - b)); }

}  // namespace

// The product is formed in long double, so a large amount cannot overflow before Binnen32Bits
// holds it. The added 0.01 keeps a product that falls just under a whole number from losing a
// unit: 200 at 50 percent goes in as 100.01.
Int32 DeelVan(Int32 bedrag, Int32 percentage) {
    return Binnen32Bits(static_cast<long double>(bedrag) * 0.01L * percentage + 0.01L);
}

// An empty (zero), negative or too large percentage counts as the whole; 1 to 100 stay as typed.
void Percentage100(Int32& b) {
    if (b <= 0 || b > 100) b = 100;
}

namespace {

// KaartInBewerking must point to a card before any helper here runs; it is dereferenced without a
// test.
TKaart& HuidigK() { return *KaartInBewerking; }
// Returns a reference, so an assignment to B(n) changes the card itself and a later read in the
// same calculation sees the new value.
Int32& B(int n) { return HuidigK().Bedrag[static_cast<std::size_t>(n)]; }
// By view: the literal's length is known where it is written, so no strlen per card.
bool Code(std::string_view c) { return HuidigK().Codeteken == c; }
Int32 Vlag(bool b) { return b ? 1 : 0; }

void NaarHoofdletters(AnsiString& veld, std::size_t lengte) {
    veld = KortTekst(Hoofdletters(veld), static_cast<int>(lengte));
}
void AlleenCijfersHouden(AnsiString& veld) { veld = AlleenTekens(veld, TTekenSet::Bereik('0', '9')); }
// A WOZ object number keeps its digits, the blanks, points and hyphens between its groups dropped. A text with
// anything else (a letter) is no number: it stays as it was typed or read, not erased without a word, and the
// check before sending names it.
void ObjectnummerHouden(AnsiString& veld) {
    const auto InNummer = [](char c) { return (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == '-'; };
    if (std::all_of(veld.begin(), veld.end(), InNummer)) AlleenCijfersHouden(veld);
}
bool Bevat(const AnsiString& s, char c) { return s.find(c) != AnsiString::npos; }

// Both marks are cleared first, so a corrected address loses its old "?". The house number is
// reduced to digits before the test for completeness: one typed as letters only becomes empty and
// marks the address incomplete.
void AdresControle() {
    TKaart& k = HuidigK();
    k.PostcodeFout.clear();
    k.AdresOnvolledig.clear();
    AlleenCijfersHouden(k.Huisnummer);
    NaarHoofdletters(k.Postcode, 10);
    if (!k.Postcode.empty() && NormaliseerNummer(k.Postcode).empty()) k.PostcodeFout = "?";
    if (k.Straat.empty() || k.Huisnummer.empty() || k.Postcode.empty() || k.Plaats.empty()) k.AdresOnvolledig = "?";
}

// The value at 1 January and at 31 December, each less the part of another.
void Box3Splitsing() {
    B(8) = NietNegatief(Verschil(B(6), B(7)));
    B(13) = NietNegatief(Verschil(B(11), B(12)));
    // The total takes the full values, before the parts in B(7) and B(12) come off: with B(6) 100,
    // B(7) 30 and B(11) 50, B(8) is 70 but B(3) is 150.
    B(3) = Som(B(6), B(11));
}

// Box3Splitsing must run first, because code j copies its fresh B(8) and B(13). The three copies
// are zeroed beforehand, so that a card whose code changes from j keeps none of them.
void Box3SplitsingMetSchuldBV() {
    Box3Splitsing();
    B(14) = B(15) = B(16) = 0;
    if (Code("j")) {
        B(14) = B(5);
        B(15) = B(8);
        B(16) = B(13);
    }
}

void Soort5() {
    TKaart& k = HuidigK();
    NaarHoofdletters(k.VeldC, 9);
    NaarHoofdletters(k.Land, 3);
    // Any text containing T becomes "T", otherwise one containing L becomes "L", and anything else
    // is emptied; T wins when both occur. The capitals made above let small letters count too.
    k.VeldC = Bevat(k.VeldC, 'T') ? "T" : Bevat(k.VeldC, 'L') ? "L" : "";
    B(3) = 0;
    B(6) = 0;
    // Without a value or a period both results stay 0 and the percentage is left as typed. For L
    // no amount is worked out, only the mark in B(6).
    if (B(1) > 0 && !k.VeldA.empty()) {
        Percentage100(B(2));
        if (k.VeldC == "T")
            B(3) = DeelVan(BijtellingPriveGebruikWoning2020(B(1), k.VeldA), B(2));
        else if (k.VeldC == "L")
            B(6) = 1;
        else
            B(3) = DeelVan(Eigenwoningforfait2020(B(1), KalenderdagenInPeriode(k.VeldA, "2020")), B(2));
    }
    ObjectnummerHouden(k.TekstB);
    // With a country filled in, the Dutch address check is skipped, so the house number and
    // postcode stay as typed.
    if (!k.Land.empty())
        k.PostcodeFout.clear();
    else
        AdresControle();
}

void Soort15() {
    TKaart& k = HuidigK();
    NaarHoofdletters(k.Land, 3);
    NaarHoofdletters(k.TekstB, 40);
    k.TekstB = Bevat(k.TekstB, 'X') ? "X" : "";
    // Code j takes both the rate and the days from 2019, other codes from 2020; the year of the
    // days must go with that of the rate. Without a value or period the percentage is cleared
    // along with the result.
    if (B(1) > 0 && !k.VeldA.empty()) {
        Percentage100(B(2));
        if (Code("j"))
            B(3) = DeelVan(WoningForfaitTariefC2019(B(1), KalenderdagenInPeriode(k.VeldA, "2019")), B(2));
        else
            B(3) = DeelVan(WoningForfaitTariefB2020(B(1), KalenderdagenInPeriode(k.VeldA, "2020")), B(2));
    } else {
        B(2) = 0;
        B(3) = 0;
    }
}

void Soort27() {
    TKaart& k = HuidigK();
    // The days go to amount 4 and the rate (cents a day) to amount 10: the report prints amount 4 as the
    // days and amount 10 / 100 as the rate, and the return message sends them so.
    const Int32 r = BedragPerDuizendVoorPeriode(k.Codeteken, B(2), k.VeldA, B(4), B(10));
    NaarHoofdletters(k.TekstB, 40);
    B(5) = r;
    if (B(1) > 1000) B(1) = 1000;
    // B(1) is a share in thousandths, capped at 1000 just above; zero means the whole amount. With
    // r 800 and B(1) 250, 200.01 goes to Binnen32Bits. The next line keeps the result between 0
    // and r.
    B(3) = B(1) != 0 ? Binnen32Bits(r / 1000.0L * B(1) + 0.01L) : r;
    B(3) = NietNegatief(Kleinste(r, B(3)));
    B(11) = B(12) = B(13) = B(14) = 0;
}

void Soort29() {
    TKaart& k = HuidigK();
    k.Omschrijving = KortTekst(k.Omschrijving, 20);
    if (Som(B(5), B(1)) != 0 || !k.Omschrijving.empty()) {
        Percentage100(B(4));
    } else {
        B(4) = 0;
        B(3) = 0;
    }
    // B(4) divides this net amount: its percentage goes through WaardeVerhuurdeWoning, and the
    // rest is added to B(3) unreduced. With B(8) 1000 and B(4) 60, the function is given the part
    // from 600.01 and B(3) gains the part from 400.01.
    B(8) = Verschil(B(5), B(7));
    const Int32 v = B(4) != 100 ? Binnen32Bits(B(4) / 100.0L * B(8) + 0.01L) : B(8);
    B(2) = WaardeVerhuurdeWoning(B(1), v, k.Codeteken, B(6));
    B(3) = B(2);
    if (B(4) < 100) B(3) = Som(Binnen32Bits((100 - B(4)) / 100.0L * B(8) + 0.01L), B(2));
}

void Soort30() {
    TKaart& k = HuidigK();
    Box3SplitsingMetSchuldBV();
    B(4) = 0;
    // The date is read as day, month, year without separators, so the year starts at the fifth
    // character. An invalid date or another year leaves month 0, for which VerkoopjaarCorrectie
    // returns 0.
    if (IsGeldigeDatum(k.VeldA) && k.VeldA.size() >= 8 && k.VeldA.substr(4, 4) == "2020") B(4) = MaandVanDatum(k.VeldA);
    B(9) = VerkoopjaarCorrectie(B(8), B(4), k.Persoonsletter);
    if (k.KaartCode == "3040.00") ObjectnummerHouden(k.TekstB);
    B(17) = 0;
    B(18) = 0;
}

void Soort36() {
    TKaart& k = HuidigK();
    AnsiString t = KortTekst(AlleenTekens(k.VeldA, TTekenSet{',', '-', '.'} + TTekenSet::Bereik('0', '9')), 9);
    for (char& c : t)
        if (c == ',') c = '.';
    // A text that is no number is cleared and leaves the factor 0, so B(2) becomes 0 as well. A
    // usable one stays as typed; only the copy has its comma changed to a point: "1,25" times 200
    // gives 250.
    long double r = 0;
    if (auto v = rt::num::parseFloat(t, '.'))
        r = *v;
    else
        k.VeldA.clear();
    const long double x = B(1) * r;
    // A product outside the 32-bit range gives 0 here, not the nearest limit, and must be tested
    // before round32.
    B(2) = std::fabs(x) < 2147483647.0L ? rt::round32(x) : 0;
}

void Soort46() {
    TKaart& k = HuidigK();
    NaarHoofdletters(k.VeldA, 9);
    B(3) = Vlag(!k.Omschrijving.empty() && !k.VeldA.empty());
    B(10) = Vlag(!k.Plaats.empty());
    B(6) = 0;
    Int32 som = 0;
    // Amounts 3, 6 and 10 are left out because they are this card's own flags; adding them would
    // make an empty card look filled.
    for (int n : {1, 2, 4, 5, 7, 8, 9}) som = Som(som, B(n));
    if (som > 0 && (B(10) > 0 || Code("j"))) B(6) = 1;
}

void Soort47() {
    for (int n = 3; n <= 8; ++n) B(n) = 0;
    B(4) = NietNegatief(B(2));
    // The country is compared in a capitalised copy, so the field keeps its typed case. Countries
    // other than BEL and DEU leave amounts 5 to 8 at zero.
    const AnsiString land = Hoofdletters(HuidigK().TekstB);
    if (land == "BEL") {
        B(5) = B(4);
        B(6) = B(1);
    } else if (land == "DEU") {
        B(7) = B(4);
        B(8) = B(1);
    }
}

void Soort52() {
    B(4) = B(5) = B(6) = B(7) = 0;
    HuidigK().TekstB.clear();
    // Code j and a positive B(3) exclude each other: with j the amount goes to B(4) alone and the
    // norm is not tested.
    if (Code("j")) {
        B(4) = B(2);
    } else if (B(3) > 0) {
        B(5) = B(3);
        B(6) = B(2);
        B(7) = Vlag(InhoudingBovenNorm(B(2), B(3)));
    }
}

void Soort54() {
    TKaart& k = HuidigK();
    B(4) = 0;
    AlleenCijfersHouden(k.TekstB);
    B(5) = 0;
    if (B(3) != 0) {
        B(4) = Vlag(k.TekstB.empty());
        // Code j lifts the eleven test on the number but not the demand that it be filled in.
        B(5) = Vlag(k.VeldA.empty() || (!Code("j") && !IsElfProefNummer(k.VeldA)));
    }
}

// Private use of a business car.
void Soort55() {
    TKaart& k = HuidigK();
    KentekenOpmaak(k.VeldA);
    NaarHoofdletters(k.TekstB, 40);
    if (k.TekstB != "J" && k.TekstB != "N") k.TekstB.clear();
    // TekstB "J" moves the whole calculation to 2019; "N" or empty means 2020. The days in the
    // period and the length of the year must both use this year, or the fraction f is wrong.
    const char* jaar = k.TekstB == "J" ? "2019" : "2020";
    B(6) = KalenderdagenInPeriode(k.VeldC, jaar);
    const Int32 n = DagenInJaar(jaar);
    // Code 1 is blanked in both years, code 2 only outside 2019. This comes before the percentage
    // is looked up, which depends on the code.
    if (k.TekstB != "J" && Code("2"))
        k.Codeteken = " ";
    else if (Code("1"))
        k.Codeteken = " ";
    B(7) = B(5) = B(10) = B(11) = B(12) = 0;
    B(8) = Kleinste(1, B(8));
    B(4) = NietNegatief(Kleinste(B(4), 5));
    if (Som(B(6), B(1)) > 0) {
        B(7) = Vlag(B(2) == 0);
        const long double f = static_cast<long double>(B(6)) / n;
        B(10) = PercentagePriveGebruikAuto(B(4), k.Codeteken);
        // The percentage of the value, for the part of the year used: B(10) 22, B(1) 30000 and 183
        // of 366 days give 3300.
        B(5) = NietNegatief(Binnen32Bits(B(10) / 100.0L * B(1) * f));
        // For codes 6 and 7 this replaces the plain percentage result, unless B(8) is 1; the same
        // fraction of the year applies.
        if (B(4) == 1 && B(8) != 1) {
            if (Code("6")) B(5) = Binnen32Bits(PriveGebruikAutoMetGrens(2019, B(1), B(12)) * f);
            if (Code("7")) B(5) = Binnen32Bits(PriveGebruikAutoMetGrens(2020, B(1), B(12)) * f);
        }
        const auto tekens = AlleenTekens(k.VeldA, TTekenSet::Bereik('0', '9') + TTekenSet::Bereik('A', 'Z') +
                                                     TTekenSet::Bereik('a', 'z'));
        // Separators are not counted, so AB-12-CD has its six characters.
        B(11) = Vlag(tekens.size() != 6 || B(6) == 0 || B(1) == 0);
    }
    B(9) = NietNegatief(Verschil(B(5), B(3)));
}

}  // namespace

// Returns the part of Bedrag for the months from Maand on, out of d months. With 1200, month 4 and
// d 12, three months have passed and 900.05 goes to Binnen32Bits.
Int32 VerkoopjaarCorrectie(Int32 Bedrag, Int32 Maand, const AnsiString& Persoonsletter) {
    auto& t = RekenToestand();
    const int p = Persoonsletter == "E" ? 1 : 0;
    if (!t.IsBuitenlands(p) || Maand == 0) return 0;
    Int32 c = Maand - 1;
    Int32 d = 12;
    if (t.IsMBiljet(p)) {
        d = Waardetabel ? (*Waardetabel)(2, 8 + p, 204) : 0;
        // With emigration the d months are the last of the year, otherwise the first. For d 8 and
        // month 7, 7 + 8 - 13 leaves 2 months passed.
        c = t.Emigratie() ? NietNegatief(Verschil(Som(Maand, d), 13)) : NietNegatief(Kleinste(Maand - 1, d));
    }
    // A missing table or an empty entry gives d 0, which must return before the division below.
    if (d == 0) return 0;
    return Binnen32Bits(static_cast<long double>(Bedrag) * Verschil(d, Kleinste(c, d)) / d + 0.05L);
}

// Changes the current card in place and returns nothing; a kind without a case leaves it
// untouched.
void RekenKaartDoor(uint8_t Rekensoort) {
    TKaart& k = HuidigK();
    switch (Rekensoort) {
        case 1:
            B(1) = Kleinste(NietNegatief(B(1)), 7);
            B(2) = NietNegatief(B(2));
            B(3) = BedragVolgensPercentageschaal(B(2), B(1), k.VeldA, B(4), B(5));
            break;
        case 2: B(8) = Verschil(Som(Som(Som(B(4), B(5)), B(6)), B(7)), B(1)); break;
        case 5: Soort5(); break;
        // A negative amount counts in full, a positive one for 70 percent: 1000 gives 700.
        case 7: B(3) = B(2) < 0 ? B(2) : Binnen32Bits(B(2) * 0.7L); break;
        case 11: B(3) = Verschil(B(2), B(1)); break;
        case 14:
            B(3) = Som(Som(B(2), B(1)), B(4));
            B(0) = Code("j") ? B(3) : 0;
            break;
        case 15: Soort15(); break;
        case 17:
            B(3) = Som(WeekendDagbedrag(B(1)), WeekendKilometerbedrag(B(2)));
            if (LeeftijdOpEenJanuari(k.VeldA, 2020) < 20) B(3) = 0;
            break;
        case 20:
            B(4) = NietNegatief(B(4));
            B(1) = NietNegatief(B(1));
            // B(2) can give back no more than B(1) took off, so both are floored first: with B(4)
            // 1000, B(1) 300 and B(2) 400, B(2) becomes 300 and B(3) 1000.
            B(2) = Kleinste(NietNegatief(B(2)), B(1));
            B(3) = NietNegatief(Som(Verschil(B(4), B(1)), B(2)));
            break;
        case 22:
        case 45: B(3) = RestNaAftrek(B(4), B(1), B(2)); break;
        case 25: B(3) = Vlag(!k.Omschrijving.empty()); break;
        case 26:
            B(3) = Code("j") ? B(2) : 0;
            B(4) = Code("s") ? B(2) : 0;
            // What neither code j nor code s claims stays in B(5), so the three parts add up to
            // B(2).
            B(5) = Verschil(Verschil(B(2), B(3)), B(4));
            break;
        case 27: Soort27(); break;
        case 28:
            B(3) = B(1);
            if (Code("j")) B(3) = NietNegatief(Verschil(B(1), Binnen32Bits(B(1) * 0.8L + 0.99L)));
            B(4) = Vlag(!k.Omschrijving.empty());
            B(2) = 0;
            break;
        case 29: Soort29(); break;
        case 30: Soort30(); break;
        case 31: B(3) = Code("j") ? Verschil(B(2), B(1)) : 0; break;
        case 33:
            Box3SplitsingMetSchuldBV();
            k.PostcodeFout.clear();
            k.AdresOnvolledig.clear();
            // Only street and town are asked for here, and only when B(8) is not zero, so it must
            // follow the split above.
            B(18) = Vlag(B(8) != 0 && (k.Straat.empty() || k.Plaats.empty()));
            break;
        case 34:
            B(4) = Vlag(B(1) != 0 && (k.Omschrijving.empty() || k.TekstB.empty() || k.Codeteken.empty()));
            B(2) = (Code("a") || Code("b") || Code("c") || Code("d")) ? B(1) : 0;
            break;
        case 35:
            k.Codeteken.clear();
            NaarHoofdletters(k.TekstB, 40);
            B(6) = k.TekstB == "BEL" ? B(2) : 0;
            B(7) = k.TekstB == "DEU" ? B(2) : 0;
            break;
        case 36: Soort36(); break;
        case 39:
            B(4) = NietNegatief(B(2));
            B(3) = BronbelastingVolgensVerdrag(NietNegatief(B(2)), B(1), k.TekstB, k.Codeteken);
            // Flags a tax amount that stands against no positive income.
            B(5) = Vlag(B(4) == 0 && B(3) > 0);
            break;
        case 40:
            B(3) = 0;
            B(4) = NietNegatief(B(2));
            B(5) = NietNegatief(Kleinste(B(1), BelastingBox2(B(2))));
            break;
        case 41: B(3) = Code("j") ? Som(B(1), B(2)) : 0; break;
        case 43: Box3Splitsing(); break;
        case 44:
            B(2) = NietNegatief(B(2));
            if (Code("j")) {
                B(4) = NietNegatief(Binnen32Bits(B(2) * 0.2L + 0.01L));
                B(3) = B(2);
            } else {
                B(3) = 0;
                B(4) = 0;
            }
            break;
        case 46: Soort46(); break;
        case 47: Soort47(); break;
        case 48: {
            const AnsiString land = Hoofdletters(k.TekstB);
            B(4) = land == "BEL" ? B(2) : 0;
            B(3) = land == "DEU" ? B(2) : 0;
            break;
        }
        case 49: NaarHoofdletters(k.TekstB, 40); break;
        case 50:
            k.Codeteken.clear();
            NaarHoofdletters(k.TekstB, 40);
            B(5) = B(1);
            B(6) = Vlag(B(2) == 0 && B(1) != 0);
            break;
        case 51: B(2) = Vlag(B(3) != 0 && (k.TekstB.empty() || k.Omschrijving.empty())); break;
        case 52: Soort52(); break;
        case 53:
            B(5) = 0;
            NaarHoofdletters(k.TekstB, 40);
            // An empty country is not flagged, only a filled one other than NLD with a positive
            // B(4).
            B(5) = Vlag(!k.TekstB.empty() && k.TekstB != "NLD" && B(4) > 0);
            break;
        case 54: Soort54(); break;
        case 55: Soort55(); break;
        case 58: B(5) = Vlag(Som(Som(B(1), B(2)), B(3)) != 0 && k.TekstB.empty()); break;
        case 59: B(4) = Vlag(B(1) != 0 && k.Codeteken.empty()); break;
        case 60: Box3SplitsingMetSchuldBV(); break;
        case 61: B(4) = Code("j") ? Verschil(B(3), B(2)) : 0; break;
        case 62:
            B(1) = 0;
            B(4) = 0;
            if (Code("j")) {
                B(1) = B(2);
                B(4) = B(3);
            }
            break;
        default: break;  // no calculation of its own
    }
}
