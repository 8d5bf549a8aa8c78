/*
 * Writes the checklist of points to check in a return and the page notes, and registers these
 * parts together with the comparison of assets. A job entry starts its part and passes a content
 * procedure to VoerAfdrukUit; a composite job can use the same content procedure directly. The
 * content writes headings, lines and amounts, with EindeBlok closing the blocks. Amounts are
 * fetched by item number, through T for a variant and person or through P for a person, so the
 * item numbers decide what is printed.
 */
#include "print/Aandachtspunten.h"

#include "calculation/Namenkaart.h"
#include "calculation/Persoonshulp.h"
#include "foundation/Controles.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "platform/rt/Checked.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Afdrukhulp.h"
#include "print/DrukToeslagen.h"
#include "print/InvoerHulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/Toelichtingen.h"
#include "print/Vermogensvergelijking.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Persoonsgegevens.h"

using rt::AnsiString;
using rt::Int32;

using afdrukhulp::K3;

namespace {


AnsiString Naam(int p) {
    AnsiString naam;
    VolledigeNaam(p, naam);
    return AfdrukbareTekst(naam);
}

// The BSN with its first six digits hidden.
AnsiString Bsn(int p) { return BsnOpmaak(BsnAfgeschermd(AfdrukbareTekst(persoonshulp::Tekst(p, 10028)))); }

// The two conditions exclude each other, so at most one block is printed. An unanswered question
// is reported when PartnerSituatie is not 1, and the answer "j" when it is 1; other combinations
// print nothing.
void AlleenstaandeOuderenkorting(int p) {
    using namespace persoonshulp;
    const bool eenPersoon = PartnerSituatie == 1;
    const AnsiString& antwoord = Code(p, 12066);
    if (!eenPersoon && antwoord.empty()) {
        SchrijfKop1("Alleenstaande ouderenkorting");
        SchrijfRegel("U heeft de vraag over alleenstaande ouderenkorting niet beantwoord.");
        SchrijfRegel("Zie Aanslagen: Heffingskortingen.");
        EindeBlok();
    }
    if (eenPersoon && antwoord == "j") {
        SchrijfKop1("Alleenstaande ouderenkorting");
        SchrijfRegel("U heeft de vraag over alleenstaande ouderenkorting met JA beantwoord,");
        SchrijfRegel("controleer deze vraag (een voorwaarde is dat er recht bestaat op een AOW-");
        SchrijfRegel("uitkering voor alleenstaanden of voor alleenstaande ouders).");
        SchrijfRegel("Zie Aanslagen: Heffingskortingen");
        EindeBlok();
    }
}

// The items 538, 554, 537 and 599, 613, 621 of the boxes 1, 2 and 3.
constexpr int NoemerItem[3] = {538, 554, 537};
// These items do not follow each other from box to box, so they need a table. The other items in
// the functions below do, and are found as a first number plus the box index.
constexpr int BelastingItem[3] = {599, 613, 621};

// Prints, for each box with unsettled withholding tax, how that remainder came about. The index i
// runs from 0 while the box number runs from 1: box 2 has i = 1 and reads items 562, 542 and 559,
// and its tax from item 613.
void TeVerrekenenBronbelasting(int v, int p) {
    const auto I = [v, p](int Item) { return T(v, p, Item); };
    for (int b = 1; b <= 3; ++b) {
        const int i = b - 1;
        // An item of zero means nothing is left over in this box, and the earlier year's amounts
        // are then skipped too.
        if (I(561 + i) == 0) continue;
        const AnsiString box = IntNaarStr(b);
        SchrijfKop1("Verrekening bronbelasting");
        // The earlier year gets its own sum only when something of it remains. With 500 brought
        // forward and 300 set off, the block shows 500, 300 and the difference of 200. That
        // remainder is calculated here, whereas the remainder of the current sum below is an item
        // of its own.
        if (I(575 + i) != I(550 + i)) {
            SchrijfLabelBedrag("Te verrekenen bronbelasting eerder jaar box " + box, K3(), I(575 + i));
            SchrijfLabelBedrag("Verrekenbaar met belasting in box " + box, K3(), I(550 + i));
            SchrijfMinStreep(K3());
            SchrijfLabelBedrag("Onverrekende bronbelasting eerder jaar box " + box, K3(),
                               rt::checked::sub(I(575 + i), I(550 + i)));
        }
        SchrijfLabelBedrag("Te verrekenen bronbelasting box " + box, K3(), I(541 + i));
        SchrijfLabelBedrag("Verrekenbaar met belasting in box " + box, K3(), I(558 + i));
        SchrijfMinStreep(K3());
        SchrijfLabelBedrag("Onverrekende bronbelasting box " + box, K3(), I(561 + i));
        SchrijfLegeRegel();
        SchrijfLabelBedrag("A Inkomen met bronbelasting", K3(), I(555 + i));
        SchrijfLabelBedrag("B Noemer voor maximering", K3(), I(NoemerItem[i]));
        SchrijfLabelBedrag("C Inkomstenbelasting", K3(), I(BelastingItem[i]));
        SchrijfRegel("Aftrek altijd maximaal A * C / B ");
        EindeBlok();
    }
}

// Reads variant 0 whatever variant was chosen for the person, unlike the function above. A box is
// printed only when its part that cannot be set off is not zero; box 3 uses items 570, 543 and
// 573.
void IngehoudenBronbelasting(int p) {
    const auto I = [p](int Item) { return T(0, p, Item); };
    for (int b = 1; b <= 3; ++b) {
        const int i = b - 1;
        if (I(571 + i) == 0) continue;
        const AnsiString box = IntNaarStr(b);
        SchrijfKop1("Ingehouden/verrekenbare bronbelasting");
        SchrijfLabelBedrag("Ingehouden bronbelasting box " + box, K3(), I(568 + i));
        SchrijfLabelBedrag("Verrekenbare bronbelasting box " + box, K3(), I(541 + i));
        SchrijfMinStreep(K3());
        SchrijfLabelBedrag("Niet te verrekenen bronbelasting box " + box, K3(), I(571 + i));
        EindeBlok();
    }
}

}  // namespace

void DrukAandachtspunten() {
    // The part number must be the one under which RegistreerToelichtingAfdrukken registers this
    // content.
    StartAfdrukOnderdeel(3, AfdrukPersoon);
    VoerAfdrukUit(AandachtspuntenInhoud);
}

void AandachtspuntenInhoud() {
    // 1.
    SchrijfKop1("Algemene checklist");
    SchrijfRegel("Zie ook altijd de waarschuwingenlijst in het programma (F7)");
    SchrijfLegeRegel();
    // 2. The underscores start the values in a field of their own, in line with each other.
    SchrijfRegel("Naam aangever       _" + Naam(0));
    SchrijfRegel("Burgerservicenummer _" + Bsn(0));
    SchrijfLegeRegel();
    EindeBlok();
    // 3.
    DrukAandachtspuntenPersoon(0);
    // 4.
    if (FiscaalPartner != 0) {
        SchrijfLegeRegel();
        AnsiString woord;
        // The word for the partner comes back through the argument and becomes part of the
        // heading.
        PartnerOmschrijving(woord);
        SchrijfKop1("Checklist " + EersteLetterHoofdletter(AfdrukbareTekst(woord)));
        SchrijfRegel("Naam                _" + Naam(1));
        SchrijfRegel("Burgerservicenummer _" + Bsn(1));
        DrukAandachtspuntenPersoon(1);
    }
    // 5.
    DrukFiscalePartnersituatie();
    // Printed for person 0 only, also when there is a fiscal partner.
    DrukVerhuurderheffing(0);
    DrukToeslagen();
    // 6. Two lines or fewer stay in the buffer: in a job of their own they are not printed, inside a
    // combined document they go out with the next part's first block.
    if (HeapTeller() > 2) EindeBlok();
}

// Called for person 0 and, with a fiscal partner, again for person 1. The person's own chosen
// variant is used, so the two checklists can rest on different variants.
void DrukAandachtspuntenPersoon(int Persoon) {
    using namespace persoonshulp;
    // Checked before use, because p indexes the arrays with one entry for each person.
    const int p = rt::checked::index(Persoon, 0, 1);
    const int v = GekozenVariant[static_cast<size_t>(p)];
    // 1.-2.
    DrukHeffingskortingen(v, p);
    DrukKortingNulMelding(v, p, 469, "combinatiekorting", 484);
    // 3.
    if (PersoonLeeftijd[static_cast<size_t>(p)] >= 64) {
        AlleenstaandeOuderenkorting(p);
        DrukKortingNulMelding(v, p, 472, "alleenstaande ouderenkorting", 489);
        // Item 92 at zero brings up the reminder about income from former work; it is tested only
        // for persons of 64 and older.
        if (T(v, p, 92) == 0) {
            SchrijfKop1("Vroegere arbeid");
            SchrijfRegel("Controleer of u de inkomsten uit vroegere arbeid (bijv. AOW-uitkering,");
            SchrijfRegel("en pensioenen wel op de juiste plaats heeft ingevuld. Er is hiervoor");
            SchrijfRegel("een aparte rubriek.");
            EindeBlok();
        }
    }
    // 4.
    if (P(p, 6192) != 0) {
        // Item 6192 alone decides whether this block appears. The separate amounts are not tested
        // here, so a new line whose amount is not covered by that item would stay hidden while it
        // is zero.
        SchrijfKop1("Resterende verliezen");
        SchrijfLabelBedragNietNul("Verlies inkomen uit werk en woning dit jaar", K3(), P(p, 6187));
        SchrijfLabelBedragNietNul("Dit jaar nog niet verrekend verlies voorgaande jaren", K3(), P(p, 6188));
        SchrijfLabelBedragNietNul("Volgend jaar niet meer verrekenbaar ", K3(), P(p, 6148));
        SchrijfLabelBedragNietNul("Onverrekende persoonsgebonden aftrek na dit jaar", K3(), P(p, 6189));
        SchrijfLabelBedragNietNul("Verlies uit aanmerkelijk belang dit jaar", K3(), P(p, 6190));
        SchrijfLabelBedragNietNul("Te verrekenen verlies aflopend aanmerkelijk belang", K3(), P(p, 6191));
        // This loss is taken from the chosen variant; the other amounts in the block come from the
        // person's items.
        SchrijfLabelBedragNietNul("Nu nog te verrekenen verlies aanmerkelijk belang", K3(), T(v, p, 198));
        SchrijfLabelBedragNietNul("Nu nog in aanmerking te nemen zelfstandigenaftrek", K3(), P(p, 6757));
        EindeBlok();
    }
    // 5.
    SchrijfLegeRegel();
    // 6.-7.
    TeVerrekenenBronbelasting(v, p);
    IngehoudenBronbelasting(p);
    // 8.
    EindeBlok();
    DrukCompensatieregelingen(p, false);
    SchrijfLegeRegel();
}

void DrukKortingNulMelding(int Variant, int Persoon, int VoorwaardeItem, std::string_view Naam, int KortingItem) {
    const int p = rt::checked::index(Persoon, 0, 1);
    // Both tests must hold: with the condition item at 1 and the credit at 0 the notice is
    // printed, but with the credit at 250, or the condition at 0 or below, nothing is written.
    if (T(Variant, p, VoorwaardeItem) <= 0 || T(Variant, p, KortingItem) != 0) return;
    // Cuts the name to 40 characters; a shorter one stays whole. The heading gets a capital, the
    // sentence keeps the name as passed.
    const AnsiString naam(Naam.substr(0, 40));
    SchrijfKop1(EersteLetterHoofdletter(naam));
    SchrijfRegel("Voldoet aan de situatie-voorwaarden voor " + naam + ",");
    SchrijfRegel("maar de heffingskorting is nul i.v.m. het inkomen.");
    EindeBlok();
}

void DrukNotities() {
    // 1.
    if (!NotitieHooks().HeeftPaginaNotities()) {
        // Tested before StartAfdrukOnderdeel, so that without notes the user gets a message and no
        // print job is begun.
        ToonMelding("Geen notities aanwezig", mtInformation, mbOK);
        return;
    }
    // 2.
    StartAfdrukOnderdeel(2, 0);
    VoerAfdrukUit(NotitiesInhoud);
}

void NotitiesInhoud() {
    // The list goes on by reference and its lines are changed while printing, so the hook must
    // pass lines that may be altered.
    NotitieHooks().VoorAllePaginaNotities(
        [](const AnsiString& Kop, rt::StringList& Regels) { DrukNotitie(Kop, Regels); });
}

void DrukNotitie(const AnsiString& Kop, rt::StringList& Regels) {
    SchrijfKop1(AfdrukbareTekst(Kop));
    SchrijfTekstLijst(Regels);
}

// Each part gets two routes: a job entry that receives the person, and a content procedure for use
// inside a running job. Parts 2 and 3 ignore the person they receive; part 14 passes it on.
void RegistreerToelichtingAfdrukken() {
    RegistreerAfdrukOnderdeel(2, [](uint8_t) { DrukNotities(); }, NotitiesInhoud);
    RegistreerAfdrukOnderdeel(3, [](uint8_t) { DrukAandachtspunten(); }, AandachtspuntenInhoud);
    RegistreerAfdrukOnderdeel(14, [](uint8_t Persoon) { DrukVermogensvergelijkingOnderdeel(Persoon); },
                              DrukVermogensvergelijking);
}
