#include "calculation/VolgendJaarPosities.h"

#include <algorithm>
#include <array>

#include "platform/rt/Exceptions.h"

namespace {

constexpr bool In = true, Calc = false, Aangever = true, Elk = false;

// Where the indication gives no caption the printout's label stands in (13, 14, 102, 107, 108, 111, 123,
// 152, 167, 173, 504, 506), or none at all.
constexpr std::array<TIndPositie, 157> Posities{{
    {0, "Winst als ondernemer", In, Elk},
    {1, "Winst als medegerechtigde (dwz commanditair vennoot )", In, Elk},
    {2, "Fiscale winst", Calc, Elk},
    {3, "Zelfstandigenaftrek", Calc, Elk},
    {4, "Meewerkaftrek", In, Elk},
    {5, "Aftrek speur- en ontwikkelingswerk", In, Elk},
    {6, "Stakingsaftrek", In, Elk},
    {7, "Startersaftrek arbeidsongeschiktheid", In, Elk},
    {8, "Doorgeschoven niet-gerealiseerde zelfstandigenaftrek", In, Elk},
    {9, "Ondernemersaftrek", Calc, Elk},
    {10, "Belastbare winst uit onderneming", Calc, Elk},
    {11, "Inkomsten uit tegenwoordige arbeid", In, Elk},
    {12, "Inkomsten uit vroegere arbeid", In, Elk},
    {13, "Buitenlandse inkomsten uit tegenwoordige arbeid", In, Elk},
    {14, "Buitenlandse inkomsten uit vroegere arbeid", In, Elk},
    {15, "Resultaat uit overige werkzaamheden ", In, Elk},
    {16, "Inkomsten uit ter beschikking stellen van vermogen", In, Elk},
    {17, "Periodieke uitkeringen en verstrekkingen", In, Elk},
    {18, "Overige inkomsten", In, Elk},
    // Entered, then capped by the calculation.
    {21, "Reisaftrek", In, Elk},
    {24, "- vermindering premies over", In, Elk},
    {25, "Indicatie zorgtoeslag", Calc, Aangever},
    {26, "Overige ondernemersaftrek", In, Elk},
    // The self-employed deduction plus the SME profit exemption.
    {27, "", Calc, Elk},
    {28, "Door te schuiven niet-gerealiseerde zelfstandigenaftrek", Calc, Elk},
    // The income from work.
    {29, "", Calc, Elk},
    {30, "MKB-winstvrijstelling", Calc, Elk},
    // The WOZ value of the own home.
    {31, "", In, Aangever},
    {32, "Eigenwoningforfait", Calc, Aangever},
    {33, "Hypotheekrente e.d. voor eigen woning", In, Aangever},
    // The working income.
    {35, "", Calc, Elk},
    {36, "In aftrek gebrachte hypotheekrente eigen woning", Calc, Elk},
    {37, "Uitgaven voor inkomensvoorzieningen", In, Elk},
    // The increase of the specific care costs.
    {38, "", Calc, Aangever},
    {39, "Genees/heel/reiskosten", In, Aangever},
    // The person's share of the notional income.
    {40, "", Calc, Elk},
    // The income from work and home before personal deductions.
    {43, "", Calc, Elk},
    // The threshold of the education costs.
    {44, "", Calc, Aangever},
    {45, "Rest spec.zorgkosten", In, Aangever},
    // The threshold of the specific care costs.
    {46, "", Calc, Aangever},
    {47, "Scholingsuitgaven", In, Aangever},
    // The part of the other gifts that is not deductible.
    {48, "", Calc, Aangever},
    {49, "Giften in de vorm van lijfrenten", In, Aangever},
    {50, "Overige giften", In, Aangever},
    // The deductible part of the other gifts.
    {52, "", Calc, Aangever},
    // Made non-negative by the calculation.
    {53, "Te verrekenen verlies", In, Elk},
    // The person's personal deductions: all, set off against box 1, left after box 1.
    {54, "", Calc, Elk},
    {55, "", Calc, Elk},
    {56, "", Calc, Elk},
    {57, "Inkomen uit werk en woning", Calc, Elk},
    {59, "Belastbaar inkomen uit werk en woning", Calc, Elk},
    // The specific care costs with the increase.
    {60, "", Calc, Aangever},
    // The personal deductions left unused after box 2, and those set off against box 2.
    {67, "", Calc, Elk},
    {68, "", Calc, Elk},
    {69, "Belastbaar inkomen uit aanmerkelijk belang", Calc, Elk},
    {70, "Bezittingen voor box 3", In, Aangever},
    {72, "Schulden voor box 3", In, Aangever},
    {73, "Pensioenaangroei", In, Elk},
    {74, "Verrekenbare schulden per 1-1-2021", Calc, Aangever},
    {75, "For-toename", In, Elk},
    {76, "Jaarruimte", Calc, Elk},
    {77, "Premieinkomen voor jaarruimteberekening", In, Elk},
    {78, "Rendementsgrondslag", Calc, Aangever},
    {79, "Heffingvrij vermogen", Calc, Aangever},
    // The state-pension age figure of 2021 and the month in which the age is reached.
    {80, "", Calc, Elk},
    {81, "", Calc, Elk},
    {83, "Aftrek wegens geen/geringe eigenwoningschuld", Calc, Aangever},
    {84, "Voordeel uit sparen en beleggen", Calc, Elk},
    {85, "Voordeel uit sparen en beleggen", Calc, Elk},
    // The personal deductions set off against box 3, and those left after it.
    {86, "", Calc, Elk},
    {87, "", Calc, Elk},
    {88, "Belastbaar inkomen uit sparen en beleggen", Calc, Elk},
    // The combined income.
    {89, "", Calc, Elk},
    // The filer's percentage of the joint deductions (default 100).
    {91, "", In, Aangever},
    // The age of the youngest child, the person's age on 1 January 2021 and month of birth.
    {97, "", Calc, Aangever},
    {98, "", Calc, Elk},
    {99, "", Calc, Elk},
    {100, "Inkomstenbelasting en premieheffing box 1", Calc, Elk},
    {101, "Inkomstenbelasting box 2", Calc, Elk},
    {102, "Inkomstenbelasting box 3 (31%)", Calc, Elk},
    {103, "Totale belasting en premies", Calc, Elk},
    {104, "Totale heffingskorting", Calc, Elk},
    // The tax after the credits that fit in it.
    {105, "", Calc, Elk},
    {106, "Tariefsaanpassing grondslagverminderende posten", Calc, Elk},
    {107, "In te houden loonheffing tegenwoordige arbeid", In, Elk},
    {108, "In te houden dividendbelasting", In, Elk},
    {109, "Saldo", Calc, Elk},
    // The balance of filer and partner together.
    {110, "", Calc, Aangever},
    {111, "In te houden loonheffing afrekening levensloop", In, Elk},
    {113, "Af i.v.m. te weinig verschuldigde belasting", Calc, Elk},
    // The payable combination credit.
    {119, "", Calc, Elk},
    {120, "Bij in verband met voldoende belasting partner", Calc, Elk},
    // The credits that fit in the tax.
    {121, "", Calc, Elk},
    {122, "Verschuldigde belasting", Calc, Elk},
    {123, "In te houden loonheffing vroegere arbeid", In, Elk},
    // The payable earned-income credit, general credit, all payable credits.
    {125, "", Calc, Elk},
    {127, "", Calc, Elk},
    {128, "", Calc, Elk},
    {131, "Inkomstenbelasting box 1", Calc, Elk},
    {132, "Premie volksverzekeringen", Calc, Elk},
    {133, "Zvw-inkomen", Calc, Elk},
    {134, "Zvw-bijdrage", Calc, Elk},
    // The total of the credits.
    {135, "", Calc, Elk},
    // The box-3 brackets of the person's share: brackets 1, 2 and 3, the savings and investment parts of
    // brackets 1 and 2, and their returns with the return of bracket 3.
    {139, "", Calc, Elk},
    {140, "", Calc, Elk},
    {141, "", Calc, Elk},
    {142, "", Calc, Elk},
    {143, "", Calc, Elk},
    {144, "", Calc, Elk},
    {145, "", Calc, Elk},
    {147, "", Calc, Elk},
    {148, "", Calc, Elk},
    {149, "", Calc, Elk},
    {150, "", Calc, Elk},
    {151, "", Calc, Elk},
    {152, "Aftrek in verband met buitenlands bezit", Calc, Elk},
    {153, "Saldo belasting box 3", Calc, Elk},
    {154, "Hierin begrepen aftrek elders belast box 1", Calc, Elk},
    {155, "Overige aftrek elders belast box 1", In, Elk},
    // All box-1 income taxed abroad.
    {156, "", Calc, Elk},
    {157, "Aftrek in verband met buitenlands inkomen", Calc, Elk},
    {158, "Saldo belasting en premies box 1", Calc, Elk},
    {159, "A Totaal grondslagverminderende posten", Calc, Elk},
    {160, "Terbeschikkingsvrijstelling", Calc, Elk},
    // The box-1 tax plus premiums.
    {161, "", Calc, Elk},
    {162, "B Maximaal bedrag waarvoor tariefsaanpassing geldt", Calc, Elk},
    {163, "C Het minimum van deze bedragen (A en B)", Calc, Elk},
    {164, "Grens waarboven tariefsaanpassing geldt", Calc, Elk},
    {165, "Inkomen uit aanmerkelijk belang", Calc, Elk},
    // Made non-negative by the calculation.
    {166, "Te verrekenen verliezen box 2", In, Elk},
    {167, "Verlies uit aanmerkelijk belang", Calc, Elk},
    {168, "Niet verrekenbaar verlies uit aanmerkelijk belang", Calc, Elk},
    // The loss set off against box 1, and what is left of it.
    {169, "", Calc, Elk},
    {170, "", Calc, Elk},
    // The box-3 tax after the deduction for foreign property.
    {171, "", Calc, Elk},
    {173, "Inkomen waarop Zvw is ingehouden", Calc, Elk},
    {174, "A Inkomen waarover Zvw kan worden berekend", Calc, Elk},
    {175, "Maximaal Zvw-inkomen 2021", Calc, Elk},
    {176, "B Maximaal bedrag waarover Zvw kan worden berekend", Calc, Elk},
    {178, "Verplichte afrekening levensloop (op 1 november 2021)", In, Elk},
    {179, "Levensloopverlofkorting", In, Elk},
    // The joint items.
    {500, "Restant persoonsgebonden aftrek vorig jaar", In, Elk},
    {501, "Gezamenlijk bedrag inkomsten uit eigen woning", Calc, Elk},
    // The box-3 base after the tax-free capital.
    {502, "", Calc, Elk},
    {503, "Vrijgestelde groene beleggingen", In, Elk},
    {504, "Specifieke zorgkosten", Calc, Elk},
    {505, "Aftrekbare uitgaven tijdelijk verblijf thuis gehandicapten", In, Elk},
    {506, "Studiekosten en scholingsuitgaven", Calc, Elk},
    {507, "Aftrekbare giften", Calc, Elk},
    {508, "Buitenlandse onroerende zaken in grondslag", In, Elk},
    {509, "Voordeel uit aanmerkelijk belang", In, Elk},
    {510, "Grondslag berekening voordeel sparen en beleggen", Calc, Elk},
    // The threshold income: the combined income of both.
    {511, "", Calc, Elk},
    {512, "Onderhoudsverplichtingen (alimentatie)", In, Elk},
    {513, "Gezamenlijk bedrag persoonsgebonden aftrek", Calc, Elk},
    // The healthcare allowance.
    {514, "", Calc, Elk},
    {515, "Verrekenbare buitenlandse bronbelasting", In, Elk},
}};

constexpr bool Oplopend() {
    for (std::size_t i = 1; i < Posities.size(); ++i)
        if (Posities[i - 1].Positie >= Posities[i].Positie) return false;
    return true;
}
static_assert(Oplopend(), "the positions are looked up by a binary search");

}  // namespace

std::span<const TIndPositie> IndPositieTabel() { return Posities; }

const TIndPositie* ZoekIndPositie(int Positie) {
    const auto it = std::lower_bound(Posities.begin(), Posities.end(), Positie,
                                     [](const TIndPositie& p, int n) { return p.Positie < n; });
    return it != Posities.end() && it->Positie == Positie ? &*it : nullptr;
}

const TIndPositie& IndPositie(int Positie) {
    const TIndPositie* p = ZoekIndPositie(Positie);
    if (!p) throw rt::ERangeError();
    return *p;
}
