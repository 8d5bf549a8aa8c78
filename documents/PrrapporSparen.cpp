// The report's sections of box 3: the assets and debts on 1 January (and 31 December), per period for a
// person with a C or M return, the benefit from savings and investments with the bracket lines, and in
// the qualifying variant the attribution of withholding tax and of box-2 income taxed elsewhere.
#include <array>

#include "calculation/Namenkaart.h"
#include "calculation/Rekentabbladen.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Specificaties.h"
#include "returndata/Toelichtingcijfers.h"

namespace {

using afdrukhulp::K1;
using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

// DrukBox3Overzicht uses both items of a row; DrukBox3Periode reads only Begin, since a period
// shows one value date.
struct TSparenRegel {
    const char* Label;
    int Begin, Einde;  // the items on 1 January and 31 December
};

// The asset and debt lines of the overview, in printed order.
constexpr std::array<TSparenRegel, 13> SparenBezittingen{{
    {"Bank- en spaartegoeden, premiedepots in Nederland", 229, 249},
    {"Bank- en spaartegoeden, premiedepots in het buitenland", 230, 250},
    {"Groene beleggingen", 231, 251},
    {"Andere aandelen, obligaties e.d.", 232, 252},
    {"Contant geld", 233, 253},
    {"Vorderingen", 234, 254},
    {"Onroerende zaken in Nederland", 235, 255},
    {"Onroerende zaken in het buitenland", 236, 256},
    {"Niet-vrijgesteld deel kapitaalverzekeringen", 237, 257},
    {"Rechten op periodieke uitkeringen", 238, 258},
    {"Overige bezittingen", 239, 259},
    {"Winstrechten", 875, 876},
    {"Afkoopwaarde netto lijfrente of pensioenregeling", 287, 288},
}};
// The order is that of the overview. DrukBox3Periode does not read this array but writes its own
// debt lines, so a new debt item has to be added in both places.
constexpr std::array<TSparenRegel, 5> SparenSchulden{{
    {"Schulden voor onroerende zaken in Nederland", 861, 871},
    {"Schulden voor onroerende zaken in het buitenland", 862, 872},
    {"Schulden op overige bezittingen", 863, 873},
    {"Schulden op winstrechten", 878, 879},
    {"Andere schulden", 864, 874},
}};

// The code is read under index 0 and not under a person, so the answer is the same whichever
// person is being printed.
bool SparenCode(int Code, std::string_view Waarde) { return PersoonsCode(0, Code) == Waarde; }

// Callers pass the second amount in either case; it is ignored unless Tweede is set.
void SchrijfBox3Peildatumregel(std::string_view Label, Int32 A, int Kolom, bool Tweede, Int32 B) {
    if (Tweede)
        SchrijfLabel2BedragenNietNul(Label, Kolom, A, B);
    else
        SchrijfLabelBedragNietNul(Label, Kolom, A);
}

// The counterpart for totals uses the Nihil writers instead of the NietNul ones, so it must not be
// merged with the line writer above.
void SchrijfBox3Totaal(std::string_view Label, Int32 A, int Kolom, bool Tweede, Int32 B) {
    if (Tweede)
        SchrijfLabel2BedragenNihil(Label, Kolom, A, B);
    else
        SchrijfLabelBedragNihil(Label, Kolom, A);
}

// The owner line must follow the same test as the entity choice in DrukBox3Overzicht: with code
// 12091 at "j" the amounts are the person's own, otherwise those of entity 2. Changing one without
// the other would put the wrong owner above the amounts.
void DrukBox3Kop(int Variant, bool Tweede) {
    if (Variant == 1) SchrijfRegel(SparenCode(12091, "j") ? "Van uzelf" : "Van u en uw fiscale partner");
    const int b = AfdrukEngine().Bedraglengte;
    if (Tweede) {
        // The two column templates are joined into one, and the "~" in the texts below separates
        // the part for the first column from the part for the second.
        const AnsiString sjabloon = SjabloonRechts(K3(), b) + SjabloonRechts(K4(), b);
        SchrijfSjabloonRegel("Waarde op~Waarde op", sjabloon);
        SchrijfSjabloonRegel("1 januari~31 december", sjabloon);
    } else {
        SchrijfSjabloonRegel("Waarde op", SjabloonRechts(K3(), b));
        SchrijfSjabloonRegel("1 januari", SjabloonRechts(K3(), b));
    }
}

// Soort is the period offset: 4 and 8 have their own sentence, and another value, such as 0 for a
// C return, leaves the label empty while the value-date lines still print. Partner matters only
// when the document includes the partner.
void DrukBox3PeriodeKop(int Soort, int Persoon, bool Partner) {
    if (InclusiefPartner(Persoon)) SchrijfRegel(Partner ? "Van uw partner" : "Van uzelf");
    const char* periode = Soort == 4   ? "Voor de periode dat u in Nederland woonde"
                          : Soort == 8 ? "Voor de periode dat u in het buitenland woonde"
                                       : "";
    SchrijfLabelMetTekst(periode, "Waarde op", K3());
    SchrijfLabelMetTekst("", "1 januari", K3());
}

// The rules under the amounts of the overview, in the 31 December column too when it is shown.
void SparenStrepen(bool Tweede, bool Plus) {
    // Plus selects the rule above a total, otherwise the closing rule below it is written. Both
    // use the columns K3 and K4 in which the amounts stand.
    if (Plus) {
        if (Tweede)
            SchrijfPlusStrepen2(K3(), K4());
        else
            SchrijfPlusStreep(K3());
    } else {
        if (Tweede)
            SchrijfStrepen2(K3(), K4());
        else
            SchrijfStreep(K3());
    }
}

// The entity and variant of the person's record for a period kind.
const TVariantRecord& SparenPeriodeRecord(int p, int Soort) {
    // The second table index starts at period index 10, hence the subtraction. A smaller period
    // index would become a huge unsigned number, so PeriodeIndex has to give at least 10 for the
    // kinds used here.
    return Periodetabel[static_cast<size_t>(Pers(p))][static_cast<size_t>(PeriodeIndex(Soort) - 10)];
}

// Deel is the share of the bracket that is counted at this rate, and Rendement is the rate itself;
// both are already percentages and are not multiplied by 100.
AnsiString SparenSchijfLabel(int Deel, int Schijf, long double Rendement) {
    return FloatNaarKommaStr(3, 0, Deel) + "% van schijf " + IntNaarStr(Schijf) + " a " +
           FloatNaarKommaStr(3, 2, static_cast<double>(Rendement)) + "%";
}

}  // namespace

// Prints the assets and then the debts of one entity as two separate blocks, or nothing when the
// totals on 1 January come to zero. Apart forces the person's own figures and the single column,
// which DrukSparenEnBeleggen needs when one of the two has a C or M return.
void DrukBox3Overzicht(int Variant, int Persoon, bool Apart) {
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    // In variant 1 without "j" at code 12091 the joint entity 2 is read. With "j", with Apart, or
    // in variants 0 and 2, it is the person's own entity.
    const int e = Apart ? p : (v == 1 && !SparenCode(12091, "j") ? 2 : p);
    const auto it = [v, e](int n) { return T(v, e, n); };
    // The second column needs a non-zero sum of the 31 December totals and code 12090 other than
    // "j". The sum is made in 64 bits because two large 32-bit amounts could overflow.
    const bool tweede =
        !Apart && static_cast<rt::Int64>(it(294)) + it(260) != 0 && !SparenCode(12090, "j");
    // 1.
    if (static_cast<rt::Int64>(it(293)) + it(240) == 0) return;
    SchrijfSubKop("Inkomen uit sparen en beleggen");
    // 2., 3.
    const auto lijst = [&](const char* Kop, const auto& Regels, int Begin, int Einde) {
        // A list whose 1 January total is zero still prints if the second column is shown and has
        // a total. With 0 and 500, it prints with both columns but is skipped when only 1 January
        // is shown.
        if (it(Begin) == 0 && !(tweede && it(Einde) != 0)) return;
        SchrijfSectieKop(Kop);
        DrukBox3Kop(v, tweede);
        for (const TSparenRegel& r : Regels) SchrijfBox3Peildatumregel(r.Label, it(r.Begin), K3(), tweede, it(r.Einde));
        SparenStrepen(tweede, true);
        // The total is the stored item, not a sum of the lines above. A row added to the arrays
        // must therefore also be part of that item, or the column will not add up.
        SchrijfBox3Totaal("", it(Begin), K3(), tweede, it(Einde));
        SparenStrepen(tweede, false);
        EindeBlok();
    };
    lijst("Bezittingen", SparenBezittingen, 293, 294);
    lijst("Schulden", SparenSchulden, 240, 260);
}

// The period figures live under their own entity, the person plus the period offset: person 1 with
// Soort 8 reads entity 9. With Soort 0 this is simply the person's own entity. Assets and debts
// each print only if their own total is not zero.
void DrukBox3Periode(int Variant, int Persoon, int Soort, bool Partner) {
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const int f = p + Soort;
    const auto it = [v, f](int n) { return T(v, f, n); };
    if (static_cast<rt::Int64>(it(293)) + it(240) == 0) return;
    SchrijfSubKop("Inkomen uit sparen en beleggen");
    // 1. The eleven kinds of 229..239, then the annuity and the profit rights.
    if (it(293) != 0) {
        SchrijfSectieKop("Bezittingen");
        DrukBox3PeriodeKop(Soort, p, Partner);
        // Stops after the first eleven rows because the last two of the array are written below in
        // the opposite order. A row inserted among the first eleven would push "Overige
        // bezittingen" out of this loop.
        for (size_t i = 0; i < 11; ++i) SchrijfLabelBedragNietNul(SparenBezittingen[i].Label, K3(), it(SparenBezittingen[i].Begin));
        SchrijfLabelBedragNietNul("Afkoopwaarde netto lijfrente of pensioenregeling", K3(), it(287));
        SchrijfLabelBedragNietNul("Winstrechten", K3(), it(875));
        SchrijfPlusStreep(K3());
        SchrijfLabelBedrag("", K3(), it(293));
        SchrijfStreep(K3());
        EindeBlok();
    }
    // 2.
    if (it(240) != 0) {
        SchrijfSectieKop("Schulden");
        DrukBox3PeriodeKop(Soort, p, Partner);
        // The lines are written out instead of taken from SparenSchulden, because the last two
        // stand in another order here and the label for item 878 differs.
        SchrijfLabelBedragNietNul("Schulden voor onroerende zaken in Nederland", K3(), it(861));
        SchrijfLabelBedragNietNul("Schulden voor onroerende zaken in het buitenland", K3(), it(862));
        SchrijfLabelBedragNietNul("Schulden op overige bezittingen", K3(), it(863));
        SchrijfLabelBedragNietNul("Andere schulden", K3(), it(864));
        SchrijfLabelBedragNietNul("Schulden voor winstrechten", K3(), it(878));
        SchrijfPlusStreep(K3());
        SchrijfLabelBedrag("", K3(), it(240));
        SchrijfStreep(K3());
        EindeBlok();
    }
}

// Each line shows the amount in the bracket, the part of it counted at this rate and the resulting
// return. Brackets 1 and 2 are split over savings and investments, so their base, 844 or 845,
// appears on two lines. The rates and shares in the labels come from the same constants that name
// the bracket.
void DrukRendementPerSchijf(int Variant, int Entiteit) {
    const int v = rt::checked::index(Variant, 0, 2);
    const auto it = [v, Entiteit](int n) { return T(v, Entiteit, n); };
    SchrijfLabel3Bedragen(SparenSchijfLabel(Box3Schijf1DeelSparen, 1, Box3RendementSparen), K1(), it(844), it(847), it(851));
    SchrijfLabel3Bedragen(SparenSchijfLabel(Box3Schijf1DeelBeleggen, 1, Box3RendementBeleggen), K1(), it(844), it(848),
                          it(852));
    // From the second bracket on the NietNul writer is used, while the two lines of the first
    // bracket use the plain one.
    SchrijfLabel3BedragenNietNul(SparenSchijfLabel(Box3Schijf2DeelSparen, 2, Box3RendementSparen), K1(), it(845), it(849),
                                 it(853));
    SchrijfLabel3BedragenNietNul(SparenSchijfLabel(Box3Schijf2DeelBeleggen, 2, Box3RendementBeleggen), K1(), it(845),
                                 it(850), it(854));
    // The third bracket has an investment share only, so item 846 serves both as the bracket
    // amount and as the part counted.
    SchrijfLabel3BedragenNietNul(SparenSchijfLabel(Box3Schijf3DeelBeleggen, 3, Box3RendementBeleggen), K1(), it(846),
                                 it(846), it(855));
    SchrijfPlusStreep(K3());
}

// Two sources are mixed on purpose: W fetches the figures of the calculation for the person and
// period, while it reads the person's own part under entity p + Soort. The section is left out
// when the assets, item 293, are zero, even if there are debts. Nothing is computed here, so the
// printed subtraction is right only if the stored items agree with each other.
void DrukVoordeelSparenBeleggen(int Variant, int Persoon, int Soort) {
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const int f = p + Soort;
    const auto W = [p, Soort](int n) { return WaardeVoorPeriode(p, n, Soort); };
    const auto it = [v, f](int n) { return T(v, f, n); };
    // 1.
    if (W(293) == 0) return;
    SchrijfSectieKop("Voordeel uit sparen en beleggen");
    // This Soort is a field of the period record, where 2 means that the calculation covers both
    // partners. It is unrelated to the parameter Soort, which is the period offset 0, 4 or 8.
    const bool samen = SparenPeriodeRecord(p, Soort).Soort == 2;
    if (samen) SchrijfRegel("Van u en uw fiscale partner");
    if (Soort == 4) {
        SchrijfRegel("Alleen voor de periode dat u in Nederland woonde");
        SchrijfLegeRegel();
    } else if (Soort == 8) {
        SchrijfRegel("Alleen voor de periode dat u in het buitenland woonde");
        SchrijfLegeRegel();
    }
    // 2.
    SchrijfLabelBedrag("Waarde van de bezittingen op 1 januari", K3(), W(293));
    SchrijfLabelBedragNietNul("Vrijgesteld deel groene beleggingen", K3(), W(242));
    // The debts and their threshold stand one column to the left, in K2. Only their result, the
    // deductible debts, moves to K3, where it is subtracted from the assets along with the exempt
    // green investments.
    SchrijfLabelBedrag("Waarde van de schulden op 1 januari ", K2(), W(240));
    SchrijfLabelBedrag("Drempel schulden ", K2(), W(244));
    SchrijfMinStreep(K2());
    SchrijfLabelBedrag("Aftrekbare schulden ", K3(), W(241));
    SchrijfMinStreep(K3());
    SchrijfLabelBedrag("Rendementsgrondslag", K3(), W(273));
    SchrijfLabelBedrag("Heffingvrij vermogen", K3(), W(274));
    SchrijfLabelBedragNietNul("Heffingvrij vermogen partner", K3(), W(290));
    SchrijfMinStreep(K3());
    SchrijfLabelBedrag("Grondslag sparen en beleggen", K3(), W(279));
    // 3.
    if (samen) {
        // The partner's share is the same item under the partner's entity for the same period. For
        // person 0 and Soort 4 that is entity 5, while the own share below comes from entity 4.
        SchrijfLabelBedragNihil("Aandeel van uw fiscale partner in de grondslag", K3(), T(v, Soort + AnderePersoon(p), 279));
        SchrijfMinStreep(K3());
        SchrijfLabelBedrag("Uw aandeel in de grondslag", K3(), it(279));
    }
    // 4.
    SchrijfLegeRegel();
    // The bracket lines are skipped when the person's own share of the base is not positive; the
    // benefit line after them prints in either case.
    if (it(279) > 0) DrukRendementPerSchijf(v, f);
    SchrijfLabelBedrag("Voordeel uit sparen en beleggen", K3(), it(278));
    // 5. The correction for a sale applies to the foreign period and to C returns only.
    if ((IsCBiljet[static_cast<size_t>(p)] || Soort == 8) && W(228) != 0) {
        SchrijfLabelBedrag("Correctie bezit wegens verkoop", K2(), W(228));
        SchrijfLabelBedrag("Bezittingen minus schulden", K2(), W(269));
        // From here on the amounts are the person's own, read through it, while the two lines
        // above come from the period calculation through W.
        SchrijfLabelBedrag("Vermindering voordeel", K3(), it(284));
        SchrijfMinStreep(K3());
        SchrijfLabelBedrag("Het voordeel uit sparen en beleggen na correctie", K3(), it(268));
    }
    // 6.
    if (Soort != 0) {
        // A whole-year calculation has Soort 0 and ends with the benefit itself, so the line for
        // the period is added only for 4 and 8.
        SchrijfLegeRegel();
        SchrijfLabelBedrag("Het voordeel uit sparen en beleggen voor deze periode", K3(), it(280));
    }
    // 7.
    SchrijfStreep(K3());
    EindeBlok();
}

// Chooses between one common overview and separate ones. If neither person has a C or M return,
// the overview and the benefit follow the variant passed in. As soon as one of them has, the
// overviews are printed person by person from variant 0, and the benefit for the person of the
// report only.
void DrukSparenEnBeleggen(int Variant, int Persoon) {
    const int p = Pers(Persoon);
    const int q = AnderePersoon(p);
    const auto cOfM = [](int x) { return IsCofMBiljet[static_cast<size_t>(x)]; };
    // 1.
    if (!cOfM(p) && !cOfM(q)) {
        DrukBox3Overzicht(Variant, p, false);
        DrukVoordeelSparenBeleggen(Variant, p, 0);
        return;
    }
    // 2., 3. Every overview with the 1 January column only.
    const auto perPersoon = [&cOfM](int x, bool Partner) {
        // A person without a C or M return still gets a full-year overview, but with Apart set, so
        // that no joint figures appear beside the partner's separate ones.
        if (!cOfM(x)) DrukBox3Overzicht(0, x, true);
        if (IsMBiljet[static_cast<size_t>(x)]) {
            // An M return is split into two periods, offsets 4 and 8. Each call returns without
            // output if that period has no assets or debts.
            DrukBox3Periode(0, x, 4, Partner);
            DrukBox3Periode(0, x, 8, Partner);
        }
        if (IsCBiljet[static_cast<size_t>(x)]) DrukBox3Periode(0, x, 0, Partner);
    };
    perPersoon(p, false);
    // The partner's status has already decided the layout above, but the partner's own overview
    // prints only when the document includes the partner.
    if (InclusiefPartner(p)) perPersoon(q, true);
    // 4.
    const int eigen = Persoonsvariant[static_cast<size_t>(p)];
    // The variant used here is the one stored for the person, not the Variant argument, which
    // serves only the common layout above.
    if (IsMBiljet[static_cast<size_t>(p)]) {
        DrukVoordeelSparenBeleggen(eigen, p, 4);
        DrukVoordeelSparenBeleggen(eigen, p, 8);
    } else {
        DrukVoordeelSparenBeleggen(eigen, p, 0);
    }
}

// Prints only in variant 1 and when the withholding tax is treated jointly. The amounts are read
// in variant 1 under the person's own entity, so each partner's document shows that partner's
// part. DrukRapport calls this between two withholding-tax screens, and the section ends its own
// block.
void DrukToerekeningBronbelasting(int Persoon) {
    const int p = Pers(Persoon);
    if (Persoonsvariant[static_cast<size_t>(p)] != 1 || !GezamenlijkeBronbelasting) return;
    SchrijfKop1("Toerekening bronbelasting");
    SchrijfRegel("In verband met verdeling van de rendementsgrondslag");
    SchrijfLabelBedragNihil("Toegerekend inkomen", K4(), T(1, p, 557));
    SchrijfLabelBedragNihil("Toegerekende bronbelasting", K4(), T(1, p, 543));
    EindeBlok();
}

// The box-2 counterpart of the section above, with items 556 and 542 in place of 557 and 543.
// Because it closes its block itself, DrukRapport checks the heap count straight after the call.
void DrukToerekeningBox2EldersBelast(int Persoon) {
    const int p = Pers(Persoon);
    if (Persoonsvariant[static_cast<size_t>(p)] != 1 || !GezamenlijkBox2EldersBelast()) return;
    SchrijfKop1("Toerekening box 2 elders belast");
    SchrijfRegel("In verband met verdeling van het inkomen van box 2");
    SchrijfLabelBedragNihil("Toegerekend inkomen", K4(), T(1, p, 556));
    SchrijfLabelBedragNihil("Toegerekende bronbelasting", K4(), T(1, p, 542));
    EindeBlok();
}
