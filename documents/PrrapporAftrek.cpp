// The report's sections of the personal deductions, per period for a person with a Dutch period, and of
// the maintenance obligations with their payees and the entries of the related screens.
#include <algorithm>

#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekentabbladen.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Datums.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Specificaties.h"

namespace {

// Nine digits with leading zeros, grouped 4, 2 and 3 with points between the groups.
AnsiString AftrekBsnTekst(std::string_view Bsn) {
    // Cuts to nine characters first and then fills up on the left, so the three groups below
    // always exist: "12345678" becomes "012345678" and prints as "0123.45.678".
    AnsiString t(Bsn.substr(0, 9));
    if (t.size() < 9) t.insert(0, 9 - t.size(), '0');
    return t.substr(0, 4) + "." + t.substr(4, 2) + "." + t.substr(6, 3);
}

// Prints one payee. Name, address, place and date of birth keep their line even when empty; the
// number and the country appear only when filled in.
void AftrekOntvangerBlok(const TAdresblok& A) {
    const auto veld = [](std::string_view Tekst) { return RapportDrukTekst(Tekst, 40); };
    SchrijfSectieKop("Gegevens van degene aan wie alimentatie e.d. is betaald ");
    SchrijfLegeRegel();
    SchrijfLabelTekst("Voorletters(s) en naam", veld(A.Naam), 30);
    // The three parts are joined before the cut to 40, so the limit holds for the whole line:
    // parts of 30, 5 and 10 characters make 47 with the blanks, and the last 7 are dropped.
    SchrijfLabelTekst("Straat en huisnummer", veld(A.Adresregel1 + " " + A.Adresregel2 + " " + A.Adresregel3), 30);
    SchrijfLabelTekst("Postcode en plaats  ", veld(A.Postcode + "  " + A.Plaats), 30);
    SchrijfLabelTekst("Geboortedatum       ", DatumMetScheiding(veld(A.Geboortedatum), '-'), 30);
    if (!A.Bsn.empty()) SchrijfLabelTekst("Burgerservicenummer", AftrekBsnTekst(veld(A.Bsn)), 30);
    if (!A.Landcode.empty()) SchrijfLabelTekst("Land               ", veld(A.Landcode), 30);
}

}  // namespace

void DrukAftrekPerPeriode(std::string_view Label, int Variant, int Persoon, int Item) {
    const int p = Pers(Persoon);
    // The period figures of a person are kept under entities of their own, 4 higher for the Dutch
    // and 8 higher for the foreign period. For p = 1 the columns are entities 5, 9 and 1, in the
    // order of the heading.
    SchrijfLabel3BedragenNietNul(Label, afdrukhulp::K2(), T(Variant, p + 4, Item), T(Variant, p + 8, Item), T(Variant, p, Item));
}

void DrukPersoonsgebondenAftrek(int Variant, int Persoon) {
    using afdrukhulp::K2;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const auto it = [v, p](int n) { return T(v, p, n); };
    // 1.
    if (it(424) == 0) return;
    // Reached only with a deduction (item 424) other than 0, so the headings never stand without a
    // total below them.
    SchrijfSubKop("Persoonsgebonden aftrek");
    SchrijfSectieKop("Persoonsgebonden aftrek");
    // A person with this mark gets three columns by period; anyone else gets the same items as one
    // column of year amounts.
    if (IsMBiljet[static_cast<size_t>(p)]) {
        // 2.
        SchrijfLabelMet3Teksten("", "Nederlandse", K2(), "Buitenl.", "Jaar-");
        SchrijfLabelMet3Teksten("", "periode", K2(), "periode", "totaal");
        DrukAftrekPerPeriode("Onderhoudsverplichtingen", v, p, 397);
        DrukAftrekPerPeriode("Uitgaven voor specifieke zorgkosten", v, p, 363);
        DrukAftrekPerPeriode("Tijdelijk verblijf thuis gehandicapten", v, p, 338);
        DrukAftrekPerPeriode("Studiekosten en scholingsuitgaven", v, p, 384);
        DrukAftrekPerPeriode("Giften", v, p, 392);
        // The remainder of last year has no split by period, so it stands at K4, under the year
        // totals, where the sum line and the total follow.
        SchrijfLabelBedragNietNul("Restant persoonsgebonden aftrek vorig jaar", K4(), it(399));
        SchrijfPlusStreep(K4());
        SchrijfLabelBedragNietNul("Persoonsgebonden aftrek", K4(), it(424));
        SchrijfStreep(K4());
        if (v == 2) {
            SchrijfRegel("Aftrek over de buitenlandse periode is zonder kwalificeren als");
            SchrijfRegel("binnenlandse belastingplichtige veelal niet mogelijk.");
        }
    } else {
        // 3.
        SchrijfLabelBedragNietNul("Onderhoudsverplichtingen", K4(), it(397));
        SchrijfLabelBedragNietNul("Uitgaven voor specifieke zorgkosten", K4(), it(363));
        SchrijfLabelBedragNietNul("Uitgaven tijdelijk verblijf thuis gehandicapten", K4(), it(338));
        SchrijfLabelBedragNietNul("Studiekosten en scholingsuitgaven", K4(), it(384));
        SchrijfLabelBedragNietNul("Giften", K4(), it(392));
        SchrijfLabelBedragNietNul("Restant persoonsgebonden aftrek vorig jaar", K4(), it(399));
        SchrijfPlusStreep(K4());
        SchrijfLabelBedragNietNul("Persoonsgebonden aftrek", K4(), it(424));
        SchrijfStreep(K4());
    }
    EindeBlok();
}

// The second payee is looked at only after a filled first one, so the list has to be filled from
// the front.
void DrukAlimentatieOntvangers(int Persoon) {
    const auto& ontvangers = Alimentatieontvangers[static_cast<size_t>(Pers(Persoon))];
    if (!ontvangers[0].Gevuld) return;
    AftrekOntvangerBlok(ontvangers[0]);
    if (ontvangers[1].Gevuld) AftrekOntvangerBlok(ontvangers[1]);
}

// Prints the payees, a breakdown with the partner's share, and then the entries of the related
// screens. In the specifications (report kind 1) only the screens are printed, and nothing at all
// when item 397 differs per variant.
void DrukOnderhoudsverplichtingen(int Variant, int Persoon, int Index) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    // The pair's alimony divided between them: over the year, or over their one Dutch period.
    const bool paar = PaarInVariant(v);
    const bool paarNLD = paar && v == 2;
    // Entity 2 is the pair together. The letters follow from it, so tot() adds the columns of both
    // partners, and the partner's share must be taken off again to reach this person's amount.
    const int e = paar ? 2 : p;
    const int q = 1 - p;
    const AnsiString letters = PersoonLetters(e, MaandenBinnenland(e), true);
    const auto tot = [&letters](int n) { return TotaalVanKolommen(letters, n); };
    const bool specificaties = Rapportsoort == 1;
    // 1.
    if (specificaties && VerschiltPerVariant(p, 2, 397)) return;
    // The question flag of this person and variant decides for payees, breakdown and screens
    // alike, before anything is printed.
    if (!Vraagvlaggen[static_cast<size_t>(v)][static_cast<size_t>(p)][36]) return;
    // 2.
    int delen = 0;
    for (int n : {1253, 1161, 1255, 1256})
        if (tot(n) != 0) ++delen;
    // The lump sum and the payments as housing or mortgage interest count as one part together;
    // the sum serves as a test, not as an amount. With 1253 = 5000, 1257 = 3000 and 1258 = 2000,
    // afkoop is 2 and delen becomes 2, enough for a breakdown.
    const rt::Int64 afkoop = static_cast<rt::Int64>(tot(1254)) + (tot(1257) != 0 ? 1 : 0) + (tot(1258) != 0 ? 1 : 0);
    if (afkoop != 0) ++delen;
    const bool uitsplitsing = delen > 1;
    const bool partnerdeel = paar && T(v, q, 397) != 0;
    // 3.
    if (!specificaties) {
        DrukAlimentatieOntvangers(p);
        // One kind of payment without a partner's share needs no calculation; its entries still
        // appear with the screens at the end.
        if (uitsplitsing || partnerdeel) {
            SchrijfSectieKop("Onderhoudsverplichtingen");
            SchrijfLabelBedragNietNul("Alimentatie betaald aan vroegere echtgenoot", K4(), tot(1253));
            SchrijfLabelBedragNietNul("Alimentatie betaald in vorm van woongenot", K4(), tot(1257));
            SchrijfLabelBedragNietNul("Alimentatie betaald in vorm van hypotheekrente", K4(), tot(1258));
            SchrijfLabelBedragNietNul("Alimentatie in de vorm van afkoopsom", K4(), tot(1254));
            SchrijfLabelBedragNietNul("Doorberekende bijstand", K4(), tot(1161));
            SchrijfLabelBedragNietNul("Betaalde pensioenpremie", K4(), tot(1256));
            SchrijfLabelBedragNietNul("Overige onderhoudsverplichtingen", K4(), tot(1255));
            if (uitsplitsing) SchrijfPlusStreep(K4());
            if (partnerdeel) {
                // The pair's total is needed under the sum line only when several parts were
                // added; a single part already shows it. Parts of 5000 and 3000 give 8000, and a
                // partner's share of 2000 leaves 6000 for this person.
                if (uitsplitsing) SchrijfBedrag(K4(), T(v, 2, 397));
                SchrijfLabelBedrag("Deel partner", K4(), T(v, q, 397));
                SchrijfMinStreep(K4());
            }
            // The amount of variant 0 goes first, so that the closing line reads as the part of it
            // deductible over the Dutch period. A pair in variant 2 is left out, as its division
            // already concerns that period.
            if (!paarNLD && VerschiltPerVariant(p, 2, 397)) {
                SchrijfLabelBedragNihil("Onderhoudsverplichtingen", K4(), T(0, p, 397));
                SchrijfRegel("Waarvan aftrekbaar over Nederlandse periode");
            }
            SchrijfLabelBedragNihil("Onderhoudsverplichtingen", K4(), T(v, p, 397));
            if (Rapportsoort == 2) SchrijfStreep(K4());
            EindeBlok();
        }
    }
    // 4. The walker's screen and the six that follow it, as far as the code table goes.
    ZorgVoorCodeTabel();
    // The number of codes is read after the table has been set up. Index 40 in a table of 43 codes
    // prints 40 to 43 instead of running on to 46.
    const int laatste = std::min<int>(Index + 6, CodeAantal);
    // The table counts from 1, and the starting index is checked against its slots before the
    // first code is read. The screens use the same letters as the totals above, so a pair's
    // entries appear together.
    for (int i = rt::checked::index(Index, 1, CodeTabelSlots); i <= laatste; ++i) DrukCodeBlok(letters, CodeOp(i));
}
