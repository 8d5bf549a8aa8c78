// The personal-deduction questions of the return form: alimony paid with its recipients, specific care
// costs, stay at home of the seriously disabled, study costs, gifts and the remainder of earlier years.
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"

namespace {

using afdrukhulp::K4;

// The opening of a deduction question: its flag, then the numbered heading. False when it does not print.
bool AftrekKop(int Variant, int Soort, int Persoon, int Rij, std::string_view NL, std::string_view EN) {
    // One row number drives both tables: Vraagnummer takes Rij itself, the flags take Rij + 1. The
    // care costs pass 36 and so test flag 37. On false nothing has been written, so the caller
    // must return without ending a block.
    if (!Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                     [static_cast<size_t>(Rij + 1)])
        return false;
    SchrijfKop2(rt::AnsiString(Vraagnummer(Rij, Soort)) + TaalTekst(NL, EN));
    return true;
}
void AftrekRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
// The column is fixed at K4, since the questions here print finished amounts and build no sum on
// the page.
void AftrekBedrag(std::string_view NL, std::string_view EN, Int32 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), K4(), Bedrag);
}
// The period lines of a person with a Dutch and a foreign period, after a blank line.
void AftrekPerioden(int Variant, int Persoon, int Item, std::string_view NederlandNL, std::string_view NederlandEN,
                    std::string_view BuitenlandNL, std::string_view BuitenlandEN, std::string_view KopNL = {},
                    std::string_view KopEN = {}) {
    // Persoon indexes the table directly, so callers must pass a number that has already been
    // through Pers. Leaving before the blank line keeps other returns free of an empty gap.
    if (!IsMBiljet[static_cast<size_t>(Persoon)]) return;
    SchrijfLegeRegel();
    // Only the Dutch heading is tested, so the two languages must be given together. A heading is
    // passed where the period labels, such as " _over de Nederlandse periode ", do not name the
    // expense themselves.
    if (!KopNL.empty()) AftrekRegel(KopNL, KopEN);
    // The item is the same as in the question's main amount; only the entity shifts. Person 0
    // reads entity 4 for the Dutch period and 8 for the foreign one.
    AftrekBedrag(NederlandNL, NederlandEN, T(Variant, Persoon + 4, Item));
    AftrekBedrag(BuitenlandNL, BuitenlandEN, T(Variant, Persoon + 8, Item));
}
// Recipient details start at column 30 instead of K4, as they are texts of up to 35 characters
// rather than amounts.
void AftrekOntvangerRegel(std::string_view NL, std::string_view EN, std::string_view Waarde) {
    SchrijfLabelTekst(TaalTekst(NL, EN), Waarde, 30);
}
// Starts with its own blank line, so that two recipients in a row stay apart. Every label prints
// even when its field is empty, except that of the country.
void AftrekOntvanger(const TAdresblok& A) {
    SchrijfLegeRegel();
    AftrekRegel(" _Gegevens van de persoon aan wie alimentatie e.d. is betaald ",
                " _Data of the person to whom the alimony etc. was paid ");
    AftrekOntvangerRegel(" _Voorletters(s) en naam", " _Initial(s) and name", BiljetVeld(A.Naam, 35));
    // The three address parts are joined first and then cut as one text, so a long first part can
    // push out the others. An empty part still leaves its space.
    AftrekOntvangerRegel(" _Straat en huisnummer", " _Address",
                         BiljetVeld(A.Adresregel1 + " " + A.Adresregel2 + " " + A.Adresregel3, 35));
    // The fields of 12 and 20 with the three characters between them make 35, the width of the
    // name and address fields.
    AftrekOntvangerRegel(" _Postcode en plaats  ", " _Zip-code and place",
                         BiljetVeld(A.Postcode, 12) + "  _" + BiljetVeld(A.Plaats, 20));
    if (!A.Landcode.empty()) AftrekOntvangerRegel(" _Land  ", " _Country", BiljetVeld(A.Landcode, 12));
    // The date, like the number below it, is formatted before it enters the field, so its
    // separators count towards the width of 12.
    AftrekOntvangerRegel(" _Geboortedatum ", " _Date of birth ", BiljetVeld(DatumMetScheiding(A.Geboortedatum, '-'), 12));
    AftrekOntvangerRegel(" _Burgerservicenummer ", " _Citizen service number ", BiljetVeld(BsnOpmaak(A.Bsn), 12));
}

}  // namespace

// The amounts depend on the variant, but the recipients are taken from the person's own list
// whatever the variant is.
void DrukVraagBetaaldeAlimentatie(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!AftrekKop(Variant, Soort, p, 35, " Betaalde partneralimentatie en andere onderhoudsverplichtingen",
                   " Alimony paid and other obligations for maintenance support"))
        return;
    // The question text takes two lines; the amount belongs to the second, so the first is written
    // as plain text.
    AftrekRegel("a_Aftrek betaalde partneralimentatie of andere", "a_Deductible alimony paid or other obligations");
    AftrekBedrag(" _onderhoudsverplichtingen voor de ex-partner", " _for maintenance support of the ex-partner",
                 T(Variant, p, 397));
    AftrekPerioden(Variant, p, 397, " _Betaalde partneralimentatie e.d. over de Nederlandse periode ",
                   " _Alimony paid etc. for maintenance support (Dutch period)",
                   " _Betaalde partneralimentatie e.d. over de buitenlandse periode ",
                   " _Alimony paid etc. for maintenance support (foreign period)");
    const auto& ontvangers = Alimentatieontvangers[static_cast<size_t>(p)];
    // Once the question prints, the first recipient's block follows without a look at Gevuld; only
    // the second depends on it.
    AftrekOntvanger(ontvangers[0]);
    if (ontvangers[1].Gevuld) AftrekOntvanger(ontvangers[1]);
    // The block ends after the recipients, so they stay in the same block as the amount they
    // explain.
    EindeBlok();
}

void DrukVraagZorgkosten(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!AftrekKop(Variant, Soort, p, 36, " Uitgaven voor specifieke zorgkosten", " Expenses for specific health care"))
        return;
    AftrekBedrag("a_Aftrek specifieke zorgkosten", "a_Deduction for specific health care", T(Variant, p, 363));
    // These labels name the care costs in full, so no heading is passed and the two lines follow
    // the blank line directly.
    AftrekPerioden(Variant, p, 363, " _Uitgaven specifieke zorgkosten over de Nederlandse periode ",
                   " _Expenses for specific health care over the Dutch period",
                   " _Uitgaven specifieke zorgkosten over de buitenlandse periode ",
                   " _Expenses for specific health care over the foreign period");
    EindeBlok();
}

void DrukVraagVerblijfGehandicapten(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!AftrekKop(Variant, Soort, p, 37, " Uitgaven tijdelijk verblijf thuis van ernstig gehandicapten",
                   " Expenses temporary stay at home of seriously disabled persons"))
        return;
    AftrekRegel("a_Aftrek uitgaven voor tijdelijk verblijf thuis van ernstig",
                "a_Deductible expenses for temporary stay at home of seriously");
    // Both languages state the same limit in whole years: 21 or older is the same as over 20. A
    // change to one text needs the other changed too.
    AftrekBedrag(" _gehandicapten van 21 jaar of ouder", " _disabled persons exceeding 20 years of age", T(Variant, p, 338));
    AftrekPerioden(Variant, p, 338, " _over de Nederlandse periode ", " _over the Dutch period",
                   " _over de buitenlandse periode ", " _over the foreign period",
                   " _Uitgaven tijdelijk verblijf thuis van ernstig gehandicapten ",
                   " _Expenses temporary stay at home of seriously disabled persons ");
    EindeBlok();
}

void DrukVraagStudiekosten(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!AftrekKop(Variant, Soort, p, 38, " Studiekosten en andere scholingsuitgaven",
                   " Study costs and other educational expenses"))
        return;
    AftrekBedrag("a_Aftrek studiekosten of andere scholingsuitgaven", "a_Deductible costs for study or other education",
                 T(Variant, p, 384));
    // The short period labels are shared in wording with the question on temporary stay, so the
    // heading passed last is what tells the reader which expense is meant.
    AftrekPerioden(Variant, p, 384, " _over de Nederlandse periode ", " _over the Dutch period",
                   " _over de buitenlandse periode ", " _over the foreign period",
                   " _Studiekosten en andere scholingsuitgaven ", " _Study costs and other educational expenses");
    EindeBlok();
}

void DrukVraagGiften(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // The rows do not run on from the previous question: study costs use 38, gifts 41, which means
    // flag 42.
    if (!AftrekKop(Variant, Soort, p, 41, " Giften", " Donations")) return;
    AftrekBedrag("a_Aftrek giften", "a_Deductible donations to charity organizations", T(Variant, p, 392));
    AftrekPerioden(Variant, p, 392, " _Giften over de Nederlandse periode ", " _Donations over the Dutch period",
                   " _Giften over de buitenlandse periode ", " _Donations over the foreign period");
    EindeBlok();
}

// Unlike the other deductions here, the remainder has no period lines, so a person with a Dutch
// and a foreign period also gets just the one amount.
void DrukVraagRestantAftrek(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!AftrekKop(Variant, Soort, p, 42, " Restant persoonsgebonden aftrek over vorige jaren",
                   " Remainder of the personal allowance for previous years"))
        return;
    AftrekBedrag("a_Restant persoonsgebonden aftrek over vorige jaren", "a_Remainder person-related deduction previous years",
                 T(Variant, p, 399));
    EindeBlok();
}
