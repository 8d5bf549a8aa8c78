// The report's sections of the specific care costs and the temporary stay at home of severely disabled
// persons, and the care-cost thresholds of the input printout.
#include "calculation/Aftrek.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekentabbladen.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "print/Afdrukhulp.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/FiscDat.h"
#include "returndata/Specificaties.h"

namespace {

// The person letters of the care-cost rubrics: twelve months for a person with a Dutch period.
AnsiString ZorgLetters(int p, int e) { return PersoonLetters(e, IsMBiljet[static_cast<size_t>(p)] ? 12 : 0, true); }

}  // namespace

// The percentage is what SchijfCode makes of the threshold income in field 420, so the caller must
// pass the variant and entity whose computation is being printed. A result of 2 gives "(2% van
// drempelinkomen)".
AnsiString DrempelGezinshulpTekst(int Variant, int Entiteit) {
    return "(" + AnsiString(std::to_string(SchijfCode(T(Variant, Entiteit, 420)))) + "% van drempelinkomen)";
}

// The variant comes from Persoonsvariant, and variant 1 makes the pair the entity. Both sections
// still receive the person as well, because the amounts are the entity's but the final deduction
// is the person's share.
void DrukZorgkosten(int Persoon) {
    const int p = Pers(Persoon);
    const int v = Persoonsvariant[static_cast<size_t>(p)];
    const int e = v == 1 ? 2 : p;
    if (Rapportsoort == 1) {
        if (T(v, p, 363) != 0) DrukSpecifiekeZorgkosten(v, p, e);
    } else if (T(v, p, 363) != 0 || (T(v, e, 357) != 0 && (p == 0 || T(0, 1 - p, 357) == 0))) {
        DrukSpecifiekeZorgkosten(v, p, e);
    }
    // The weekend stays of a pair who divide them are the pair's, of both persons' cards.
    if (T(v, p, 338) != 0) DrukVerblijfThuisGehandicapten(v, p, PaarInVariant(v) ? 2 : e);
}

// Components are read through it at the place RapportAftrekPlaats gives (w, r), while the person's
// own deduction is read at (v, p). Keep these apart: for a Dutch period the two places differ, and
// mixing them would put one computation's lines above another's result.
void DrukSpecifiekeZorgkosten(int Variant, int Persoon, int Entiteit) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const int e = rt::checked::index(Entiteit, 0, 2);
    // A migrant's Dutch period shows its own computation, threshold texts included, and no year beside it; a
    // couple computed together over one Dutch period the pair's over it.
    const TAftrekPlaats plaats = RapportAftrekPlaats(v, p, e);
    const int w = plaats.Variant;
    const int r = plaats.Entiteit;
    const bool nldPeriode = r != e;
    TAftrekPlaats eigen, ander;
    // The second call runs only if the first succeeds, so ander may be read only where paardeel is
    // true.
    const bool paardeel = PaardeelPlaats(v, p, eigen) && PaardeelPlaats(v, 1 - p, ander);
    // The threshold texts must follow the variant of the printed amounts, or a percentage from
    // another computation would stand beside them.
    const int tv = nldPeriode ? w : v;
    const auto it = [w, r](int n) { return T(w, r, n); };
    if (Rapportsoort == 1 && nldPeriode) return;
    // Without expenses nothing is printed, not even the heading, so callers need not test for
    // this.
    if (it(357) == 0) return;
    SchrijfSectieKop("Aftrek specifieke zorgkosten");
    SchrijfLabelBedragNietNul("Voorgeschreven medicijnen", K3(), it(340));
    SchrijfLabelBedragNietNul("Hulpmiddelen", K3(), it(341));
    SchrijfLabelBedragNietNul("Uitgaven voor vervoer van een zieke of invalide", K3(), it(343));
    // This is a small computation of its own in column K2, of which only the result moves on to
    // K3: 1000 with a threshold of 300 carries over 700.
    if (it(344) != 0) {
        SchrijfLabelBedrag("Totaal uitgaven voor extra gezinshulp", K2(), it(344));
        SchrijfLabelBedragNihil("Drempel " + DrempelGezinshulpTekst(tv, r), K2(), -static_cast<rt::Int64>(it(350)));
        SchrijfMinStreep(K2());
        SchrijfLabelBedrag("Uitgaven voor extra gezinshulp", K3(), it(351));
    }
    SchrijfLabelBedragNietNul("Dieet op doktersvoorschrift", K3(), it(345));
    SchrijfLabelBedragNietNul("Extra uitgaven voor kleding of beddengoed", K3(), it(346));
    // The base is shown only if there is an increase. It is printed before medical help and travel
    // costs, because those two do not count towards it.
    const bool grondslag = it(360) >= 1;
    if (grondslag) {
        SchrijfPlusStreep(K3());
        SchrijfLabelBedrag("Grondslag verhoging specifieke zorgkosten", K3(), it(359));
    }
    SchrijfLabelBedragNietNul("Genees- en heelkundige hulp", K3(), it(347));
    SchrijfLabelBedragNietNul("Reiskosten ziekenbezoek", K3(), it(348));
    // When the base was printed and neither later item followed, this subtotal would come straight
    // after it with nothing added, so it is skipped.
    if (static_cast<rt::Int64>(it(347)) + it(348) != 0 || !grondslag) {
        SchrijfPlusStreep(K3());
        SchrijfLabelBedrag("Specifieke zorgkosten", K3(), it(358));
    }
    SchrijfLabelBedragNihil("Verhoging specifieke zorgkosten ", K3(), it(360));
    SchrijfPlusStreep(K3());
    SchrijfLabelBedrag("Totaal specifieke zorgkosten", K4(), it(361));
    SchrijfLabelBedrag("Drempelinkomen uitgaven zorgkosten", K2(), it(420));
    AnsiString drempel;
    OmschrijvingDrempelTarief(tv, r, drempel);
    SchrijfLabelBedrag("Drempel " + drempel, K4(), it(362));
    SchrijfMinStreep(K4());
    // The unlabelled amount is the joint deduction. Taking off the partner's part leaves the
    // person's own, printed further down: 900 less 400 gives 500.
    if (paardeel && T(ander.Variant, ander.Entiteit, 363) != 0) {
        SchrijfLabelBedrag("", K4(), it(363));
        SchrijfLabelBedrag("Deel partner", K4(), T(ander.Variant, ander.Entiteit, 363));
        SchrijfMinStreep(K4());
    }
    // The amount of variant 0 goes first as a comparison, and the line after it announces that the
    // deduction below covers the Dutch period only. A Dutch-period computation has no such
    // comparison.
    if (!nldPeriode && VerschiltPerVariant(p, 2, 363)) {
        SchrijfLabelBedragNihil("Totaal", K4(), T(0, p, 363));
        SchrijfRegel("Over Nederlandse periode:");
    }
    SchrijfLabelBedrag("Aftrek specifieke zorgkosten", K4(), T(v, p, 363));
    if (Rapportsoort == 2) SchrijfStreep(K4());
    EindeBlok();
    // The underlying rubrics belong to report type 2 only. They are looked up for the caller's
    // entity e, not for r.
    if (Rapportsoort == 2) {
        const AnsiString letters = ZorgLetters(p, e);
        for (const char* code : {"1430.10", "1430.15", "1430.25", "1430.30", "1430.35", "1430.40", "1430.50", "1430.55"})
            DrukRubriekBlok(e, letters, code);
    }
}

// The amounts come in two optional blocks, the division between partners and the comparison with
// variant 0. The rubric at the end does not depend on either.
void DrukVerblijfThuisGehandicapten(int Variant, int Persoon, int Entiteit) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const int e = rt::checked::index(Entiteit, 0, 2);
    constexpr std::string_view kop = "Aftrek tijdelijk verblijf thuis ernstig gehandicapten van 21 jaar en ouder";
    // The pair's divided between them: over the year, or over their one Dutch period (Entiteit the pair's, 2).
    const bool paar = PaarInVariant(v);
    // A pair in variant 2 has its division printed above, so the comparison with variant 0 is left
    // out for it.
    const bool paarNLD = paar && v == 2;
    // 1.
    if (paar && T(v, 1 - p, 338) != 0) {
        SchrijfSectieKop(kop);
        SchrijfLabelBedrag("Aftrek wegens verblijf en halen en brengen", K4(), T(v, e, 338));
        SchrijfLabelBedrag("Deel partner", K4(), T(v, 1 - p, 338));
        SchrijfMinStreep(K4());
        SchrijfLabelBedrag("Aftrek wegens tijdelijk verblijf thuis gehandicapten", K4(), T(v, p, 338));
        if (Rapportsoort == 2) SchrijfStreep(K4());
        EindeBlok();
    }
    // 2.
    if (!paarNLD && VerschiltPerVariant(p, 2, 338)) {
        SchrijfSectieKop(kop);
        SchrijfLabelBedragNihil("Totaal aftrek tijdelijk verblijf thuis gehandicapten ", K4(), T(0, p, 338));
        SchrijfRegel("Over Nederlandse periode:");
        SchrijfLabelBedrag("Aftrek wegens tijdelijk verblijf thuis gehandicapten", K4(), T(v, p, 338));
        EindeBlok();
    }
    // 3.
    DrukRubriekBlok(e, ZorgLetters(p, e), "1433.00");
}

// Variant 2 is read from variant 0 here, and the heading lines say that the figures assume a
// choice for resident tax liability. Variant 1 prints one joint section, under the first person.
void DrukDrempelZorgkosten(int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int variant = Persoonsvariant[static_cast<size_t>(p)];
    const int u = variant == 2 ? 0 : variant;
    // 1.
    if (Rapportsoort == 1 && IsMBiljet[static_cast<size_t>(p)] && variant == 2) return;
    // The second person gets no section without a partner present, nor in variant 1, where the
    // first person's section already holds both threshold incomes.
    if (p == 1 && (PartnerAanwezig == 0 || u == 1)) return;
    // 2.
    SchrijfSectieKop("Specifieke zorgkosten");
    if (u == 1) SchrijfRegel("Gezamenlijk");
    if (variant == 2) SchrijfRegel("Indien gekozen wordt voor binnenlandse belastingplicht");
    SchrijfLegeRegel();
    SchrijfLabelBedrag("Drempelinkomen specifieke zorgkosten/giften", K4(), T(u, p, 420));
    // A joint computation has one threshold, held by the pair (entity 2), so the return below
    // skips the lines per person.
    if (u == 1) {
        // 3.
        if (p == 0) {
            SchrijfLabelBedrag("Drempelinkomen partner specifieke zorgkosten/giften", K4(), T(1, 1, 420));
            SchrijfLabelBedrag("Gez. drempel specifieke zorgkosten", K4(), T(1, 2, 362));
            if (T(1, 2, 360) > 0) {
                SchrijfLabelBedrag("Grondslag eventuele verhoging specifieke zorgkosten", K4(), T(1, 2, 359));
                SchrijfLabelBedrag("Verhoging specifieke zorgkosten", K4(), T(1, 2, 360));
            }
        }
        EindeBlok();
        return;
    }
    // 4.
    SchrijfLabelBedrag("Drempel specifieke zorgkosten", K4(), T(u, p, 362));
    SchrijfLabelBedragNietNul("Specifieke uitgaven totaal", K4(), T(u, p, 357));
    // Base and increase appear together or not at all; a base without an increase would have no
    // effect to explain.
    if (T(u, p, 360) > 0) {
        SchrijfLabelBedrag("Grondslag eventuele verhoging specifieke zorgkosten", K4(), T(u, p, 359));
        SchrijfLabelBedrag("Verhoging specifieke zorgkosten", K4(), T(u, p, 360));
    }
    EindeBlok();
}
