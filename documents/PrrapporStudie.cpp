// The report's sections of the study costs: the deduction with its threshold, the performance grant not
// converted into a gift with its study-year loans, and the split between partners in the qualifying variant.
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/StudieRegel.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Datums.h"
#include "print/Afdrukhulp.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/FiscDat.h"
#include "returndata/Specificaties.h"

// Prints a person's study-cost calculation and, for partners, how the deduction is shared.
// DrukStudiekosten is the entry: it picks the variant in force for the person, decides whose
// calculation appears, and calls DrukStudiekostenPersoon for that person and then, if needed, for
// the partner. The calculation itself is read from variant 0, while the shared amounts come from
// the variant in force. Amounts are stored results that are laid out here and not recalculated, so
// a line that changes must still agree with the stored subtotal below it.
void DrukStudiekostenPersoon(int Variant, int Wie, int Persoon, int Soort) {
    using afdrukhulp::K1;
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int q = Pers(Wie);
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const auto it = [q](int n) { return T(0, q, n); };
    const AnsiString suffix = q == p ? "" : " voor uw partner";
    // 1., 2.
    SchrijfKop1("Aftrek studiekosten en scholingsuitgaven" + suffix);
    SchrijfLabelBedragNietNul("Werkelijke kosten zonder studiefinanciering", K4(), it(804));
    // Widened to 64 bits before the sign is turned, because the lowest 32-bit value has no
    // positive counterpart.
    SchrijfLabelBedragNietNul("Vergoeding scholingsuitgaven, niet studiefinanciering", K4(), -static_cast<rt::Int64>(it(805)));
    SchrijfLabelBedragNietNul("Prestatiebeurs die definitief niet wordt omgezet in een gift", K4(), it(809));
    SchrijfPlusStreep(K4());
    // Item 382 is the stored sum of the lines above. With costs of 3,000, a reimbursement of 500
    // and a grant of 200, the column reads 3,000 - 500 + 200, so 382 should hold 2,700.
    SchrijfBedrag(K4(), it(382));
    SchrijfLabelBedrag("Drempel", K4(), it(381));
    SchrijfMinStreep(K4());
    SchrijfLabelBedrag("Aftrekbaar bedrag studiekosten" + suffix, K4(), it(384));
    // 3. A couple computed together over one Dutch period divide the pair's: the division below says it.
    if (!(v == 2 && PaarInVariant(v)) && VerschiltPerVariant(q, v, 384)) {
        SchrijfRegel("Waarvan aftrekbaar over Nederlandse periode");
        SchrijfLabelBedrag("Aftrek studiekosten", K4(), T(v, q, 384));
    }
    // 4.
    SchrijfStreep(K4());
    if (PersoonsCode(q, 12112) == "j") SchrijfRegel("N.B. Maximering aangezet");
    EindeBlok();
    // 5.
    if (static_cast<rt::Int64>(it(804)) + it(805) > 0) DrukRubriekBlok(q, PersoonLetter(q), "1440.30");
    // 6.
    if (it(811) != 0) {
        SchrijfKop1("Opgave prestatiebeurs die definitief niet wordt omgezet in een gift");
        for (int r = 0; r < StudiePeriodenPerPersoon; ++r) {
            const TStudieRij rij = LeesStudiePeriode(q, r);
            AnsiString opleiding;
            OpleidingTekst(rij.Code, opleiding);
            SchrijfLabelBedragNietNul(DatumMetScheiding(RapportDrukTekst(rij.Begindatum, 10), '-') + "  _" +
                                          DatumMetScheiding(RapportDrukTekst(rij.Einddatum, 10), '-') + "  _" + opleiding,
                                      K3(), rij.Bedrag);
        }
        SchrijfPlusStreep(K3());
        SchrijfBedrag(K3(), it(811));
        SchrijfKop1("Gegevens per studiejaar definitieve lening");
        const int b = AfdrukEngine().Bedraglengte;
        // The heading has three pieces separated by a tilde and the template three right-aligned
        // fields; the two must stay equal in number.
        SchrijfSjabloonRegel("Forfait~Lening~Aftrekbaar", SjabloonRechts(K1(), b) + SjabloonRechts(K2(), b) + SjabloonRechts(K3(), b));
        for (int g = 0; g < StudieJarenPerPersoon; ++g) {
            const TStudiejaarTotaal jaar = LeesStudieJaar(q, g);
            SchrijfLabel3BedragenNietNul(RapportDrukTekst(jaar.JaarTekst, 9), K1(), jaar.SomBedragen, jaar.SomIngevuld, jaar.Kleinste);
        }
        SchrijfPlusStreep(K3());
        // The year table closes with item 809, the same amount that entered the calculation above
        // as the grant line, so the reader can trace it back.
        SchrijfBedrag(K4(), it(809));
        if (Soort == 2) SchrijfStreep(K4());
    }
    // 7.
    EindeBlok();
}

void DrukStudiekosten(int Soort, int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    // The partner's index is the other one of 0 and 1, so this holds only while p is a single
    // person and not the pair index 2.
    const int q = 1 - p;
    const int v = Persoonsvariant[static_cast<size_t>(p)];
    // 1.
    if (Rapportsoort == 1 && IsMBiljet[static_cast<size_t>(p)] && v == 2) return;
    // 2.
    if (T(0, p, 384) >= 1 || (Soort == 2 && T(0, p, 383) != 0)) DrukStudiekostenPersoon(v, p, p, Soort);
    // 3. The pair's divided between them: over the year, or over their one Dutch period.
    if (T(v, p, 384) < 1 || !PaarInVariant(v)) return;
    // The partner is tested on variant 0 but printed with this person's variant v. Passing p as
    // the last person makes the headings say that it concerns the partner.
    if (T(0, q, 384) > 0) DrukStudiekostenPersoon(v, q, p, Soort);
    // 4.
    if (T(v, q, 384) < 1) return;
    SchrijfKop1("Verdeling aftrek studiekosten fiscale jaarpartners");
    // Index 2 holds the pair's joint amount. With 1,000 jointly and 400 for the partner, the
    // subtraction shown should end at this person's stored 600.
    SchrijfLabelBedrag("Totaal gezamenlijke aftrek studiekosten", K4(), T(v, 2, 384));
    SchrijfLabelBedrag("Toegerekend aan partner", K4(), T(v, q, 384));
    SchrijfMinStreep(K4());
    SchrijfLabelBedrag("Aftrek studiekosten", K4(), T(v, p, 384));
    SchrijfStreep(K4());
    EindeBlok();
}
