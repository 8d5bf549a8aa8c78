// The report's sections on premiums for income provisions and on amounts received back that were deducted
// earlier: the premiums, the negative expenses for income provisions and the negative personal deduction.
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "print/Afdrukhulp.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"

namespace {

// An item of the person in the variant in force.
rt::Int32 VoorzieningItem(int p, int n) { return T(Persoonsvariant[static_cast<size_t>(Pers(p))], p, n); }

}  // namespace

// Tells whether the person has anything to report on income provisions. A filled premium total
// decides at once; after that a "j" answer counts only while its matching amount is still zero,
// and the negative expenses of item 102 come last. A true result does not mean that
// DrukPremiesInkomensvoorzieningen prints something, since that method asks for two kinds of
// premium.
bool HeeftPremiesInkomensvoorzieningen(int Persoon) {
    const int p = Pers(Persoon);
    if (VoorzieningItem(p, 116) != 0) return true;
    if (PersoonsItem(p, 6362) == 0 && PersoonsCode(p, 12025) == "j") return true;
    if (PersoonsItem(p, 6363) == 0 && PersoonsCode(p, 12103) == "j") return true;
    return VoorzieningItem(p, 102) != 0;
}

void DrukPremiesInkomensvoorzieningen(int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto it = [p](int n) { return VoorzieningItem(p, n); };
    if (Rapportsoort == 4 || it(116) == 0) return;
    // With premiums of one kind only the box 1 overview already shows the total.
    int soorten = 0;
    // These seven items are the same ones printed below. A new kind of premium has to be added in
    // both places, or the count and the specification drift apart. With 118 at 3,000 and 121 at
    // 500 the count is 2 and the section prints; with 118 alone it stops.
    for (int n : {118, 119, 121, 98, 122, 99, 100})
        if (it(n) != 0) ++soorten;
    if (soorten < 2) return;
    SchrijfSectieKop("Premies voor inkomensvoorzieningen");
    SchrijfLabelBedragNietNul("Premies lijfrenten bij gebruik van de jaarruimte", K4(), it(118));
    SchrijfLabelBedragNietNul("Premies lijfrenten bij gebruik van de reserveringsruimte", K4(), it(119));
    SchrijfLabelBedragNietNul("Premies lijfrenten bij afneming oudedagsreserve (niet bij staking)", K4(), it(99));
    SchrijfLabelBedragNietNul("Premies lijfrenten bij afneming oudedagsreserve (bij staking)", K4(), it(98));
    SchrijfLabelBedragNietNul("Premies lijfrenten i.v.m. stakingswinst (niet oudedagsreserve)", K4(), it(100));
    SchrijfLabelBedragNietNul("Premies lijfrenten meerderjarige invalide kinderen", K4(), it(121));
    // The label takes two lines, so the amount is tested here; otherwise the first half of the
    // label would remain when there is no premium.
    if (it(122) != 0) {
        SchrijfRegel("Premies voor periodieke uitkeringen bij invaliditeit,");
        SchrijfLabelBedrag("ziekte of ongeval", K4(), it(122));
    }
    SchrijfPlusStreep(K4());
    // The total is item 116 as stored, not a sum made from the lines above.
    SchrijfLabelBedrag("Premies voor inkomensvoorzieningen", K4(), it(116));
    SchrijfStreep(K4());
    EindeBlok();
}

// Prints the split of the negative expenses into two parts. It needs the total and both parts to
// be filled, because with one part the split would only repeat the total.
void DrukNegatieveUitgavenInkomensvoorzieningen(int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto it = [p](int n) { return VoorzieningItem(p, n); };
    // After this test the three amounts are known to be nonzero, which is why the lines below need
    // no test of their own.
    if (it(102) == 0 || it(129) == 0 || it(127) == 0) return;
    SchrijfSectieKop("Negatieve uitgaven voor inkomensvoorzieningen");
    SchrijfRegel("Afkoopsommen van lijfrenten die niet onder de loonheffing vielen");
    SchrijfLabelBedrag("en andere negatieve uitgaven voor inkomensvoorzieningen", K4(), it(129));
    SchrijfRegel("Terugontvangen premies voor lijfrenten of");
    SchrijfLabelBedrag("particuliere arbeidsongeschiktheidsverzekering", K4(), it(127));
    SchrijfPlusStreep(K4());
    SchrijfLabelBedrag("Negatieve uitgaven voor inkomensvoorzieningen", K4(), it(102));
    SchrijfStreep(K4());
    EindeBlok();
}

// Prints the parts from the person's totals (cTotS), but takes the closing amount from item 101 in
// the variant in force.
void DrukNegatievePersoonsgebondenAftrek(int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    if (VoorzieningItem(p, 101) == 0 || IsCofMBiljet[static_cast<size_t>(p)]) return;
    const auto tot = [p](int n) { return cTotS(p, n); };
    // Gifts received back count only when positive, but are printed whenever the section prints.
    int delen = tot(1109) > 0 ? 1 : 0;
    // With 1102 at 500 and 1109 at -200 only one part counts and nothing prints. Add 1103 at 100
    // and the count is 2, so the section prints and the -200 appears in it too.
    for (int n : {1102, 1103, 1104, 1106, 1105})
        if (tot(n) != 0) ++delen;
    if (delen < 2) return;
    SchrijfSectieKop("Negatieve persoonsgebonden aftrek");
    SchrijfLabelBedragNietNul("Terugontvangen bedrag onderhoudsverplichtingen", K4(), tot(1102));
    SchrijfLabelBedragNietNul("Terugontvangen bedrag kwijtschelding durfkapitaal", K4(), tot(1103));
    SchrijfLabelBedragNietNul("Terugontvangen bedrag uitgaven monumentenpanden", K4(), tot(1104));
    SchrijfLabelBedragNietNul("Terugontvangen bedrag buitengewone uitgaven/zorgkosten", K4(), tot(1106));
    SchrijfLabelBedragNietNul("Terugontvangen bedrag studie/scholing", K4(), tot(1105));
    SchrijfLabelBedragNietNul("Terugontvangen bedrag giften", K4(), tot(1109));
    SchrijfPlusStreep(K4());
    SchrijfLabelBedrag("Negatieve persoonsgebonden aftrek", K4(), VoorzieningItem(p, 101));
    SchrijfStreep(K4());
    EindeBlok();
}
