// The treaty questions of the return form: the double-tax relief with the foreign income per kind, the
// income the Netherlands may not tax with its reduced treaty rates, the Belgian compensation schemes and
// the German treaty.
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

bool VerdragKop(int Variant, int Soort, int Persoon, int Rij, std::string_view NL, std::string_view EN) {
    if (!Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                     [static_cast<size_t>(Rij + 1)])
        return false;
    SchrijfKop2(rt::AnsiString(Vraagnummer(Rij, Soort)) + TaalTekst(NL, EN));
    return true;
}
void VerdragRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
void VerdragJaNee(std::string_view NL, std::string_view EN, bool Ja) { SchrijfLabelJaNee(TaalTekst(NL, EN), Ja, K4()); }
bool VerdragVraag(int Persoon, int k) { return KopVlag(Persoon, k) == "j"; }

}  // namespace

rt::AnsiString VerdragPercentageTekst(long double Tarief) {
    if (Tarief == 0) return {};
    return VulLinksMetSpaties(FloatMetPunten(4, 2, static_cast<double>(Tarief)), 8) + "%";
}

void DrukVraagDubbeleBelasting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!VerdragKop(Variant, Soort, p, 55, " Aftrek om dubbele belasting te voorkomen", " Double tax relief")) return;
    const int f = Variant == 1 ? 2 : p;
    const int E = KiesEntiteit(Variant, p);
    const bool negentig = VerdragVraag(p, 16);
    // 2.
    VerdragRegel("a_Ontving u 90% van uw verzamelinkomen in een ander land",
                 "a_Did you receive 90% of your total income in another country");
    VerdragJaNee(" _dan Nederland?", " _than the Netherlands?", negentig);
    SchrijfLegeRegel();
    // 3.
    VerdragRegel("b_Ontving u in een ander land dan Nederland belastingaftrek voor",
                 "b_Did you receive tax deduction for person-related deductions or");
    VerdragRegel(" _persoonsgebonden aftrek of uitgaven voor inkomensvoorzieningen?",
                 " _expenses for income provisions in another country than the Netherlands?");
    if (negentig)
        VerdragRegel(" _(beantwoorden indien vraag a niet van toepassing was)", " _(answer if question a did not apply)");
    else
        VerdragJaNee(" _(en was vraag a niet van toepassing)", " _(and question a did not apply)", VerdragVraag(p, 17));
    SchrijfLegeRegel();
    // 4.
    const struct {
        std::string_view NL, EN;
        std::vector<std::string_view> Rubrieken;
        bool Gezamenlijk, ZonderBronbelasting;
    } blokken[] = {
        {"c_Loon, pensioen of uitkeringen", "c_Wages, pension or benefits", {"4110.00", "4110.05"}, false, false},
        {"d_Inkomsten als artiest of beroepssporter", "d_Income as artist or sports professional", {"4110.10"}, false,
         false},
        {"e_Rente-inkomsten, dividend of royalty's", "e_Interest, dividend or royalties", {"4110.20"}, false, false},
        {"f_Overige inkomsten", "f_Other income", {"4110.30"}, false, true},
        {"g_Inkomsten box 2", "g_Box 2 income", {"4120.00"}, true, false},
        {"h_Aandelen/spaartegoeden box 3", "h_Shares, saving accounts box 3", {"4130.00"}, true, false},
    };
    for (const auto& b : blokken) {
        SchrijfLabelMet3Teksten(TaalTekst(b.NL, b.EN), TaalTekst("Landcode", "Country    "), K2(),
                                b.ZonderBronbelasting ? rt::AnsiString() : TaalTekst("Bronbelast.", "With.tax"),
                                TaalTekst("Inkomsten", "Income"));
        const rt::AnsiString letter = PersoonLetter(b.Gezamenlijk ? f : p);
        for (std::string_view r : b.Rubrieken)
            DrukVeldenMetOverig(p, r, letter, {3, K2() + 3, K4(), b.ZonderBronbelasting ? 0 : K3(), 0, 0});
        SchrijfLegeRegel();
    }
    // 5.
    SchrijfLabelMet4Teksten(TaalTekst("i_Onroerende zaken box 3", "i_Immovable property box 3"),
                            TaalTekst("Landcode", "Country    "), K2() - 12, TaalTekst("Bezit", "Property"),
                            TaalTekst("Schuld", "Debt"), TaalTekst("Waarde 1-1", "Value 1-1"));
    const int eigen = Persoonsvariant[static_cast<size_t>(p)];
    if (T(eigen, E, 533) != 0 &&
        (T(eigen, E, 279) > 0 || (IsMBiljet[static_cast<size_t>(p)] && T(eigen, E + 4, 279) > 0)))
        DrukVeldenMetOverig(p, "4131.00", PersoonLetter(E), {3, K2() - 5, K3(), K2(), K4(), 0});
    SchrijfLegeRegel();
    // 6. Printed in Dutch on the English form as well.
    SchrijfRegel("j_Hebt u een 'Doorschuifbeschikking' over 2019 gekregen?");
    SchrijfRegel(" _Vul dan het bedrag aan doorgeschoven buitenlands inkomen in");
    SchrijfLabelBedragGearceerd(" _dat op de beschikking staat. ", K4(), T(Variant, p, 633));
    // 7.
    EindeBlok();
}
