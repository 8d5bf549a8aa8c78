#pragma once
// The tax computation: print parts 9 "Aanslagen" (Dutch), 10 "Aanslagen Engels" and 11 "Aanslagen Duits".
// For the print person it shows how the last recalculation reached its result: the taxable income per box,
// the aggregate income, tax and premium with the levy rebates and the balance with their follow-up
// explanations, the Zvw contribution, the total of the assessments and the allowance comparisons. It
// computes almost nothing itself; it reads the value table, the person block and the codes.
//
// The jobs of the three parts are the print framework's standard job (the part started for the person,
// then the content procedure in a job of its own). English is switched on and off by the English content
// procedure itself; German has no switch and keeps the Dutch print notation.
//
// Every section is one table of lines: condition, amount, builder and column, with a text cell per
// language (TAanslagDrukregel); the differences between the languages are cells of the table. Sections take
// (variant, person) unless their declaration says otherwise and end their own block.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

// ---- the content procedures of parts 9, 10 and 11, for AfdrukPersoon
void DrukAanslagen();
void DrukAanslagenEngels();
void DrukAanslagenDuits();

// ---- line routines
// A plus rule at the column when the value is not 0.
void SchrijfPlusStreepNietNul(int Kolom, rt::Int64 Waarde);
// A minus rule at the column when the value is not 0.
void SchrijfMinStreepAls(int Kolom, rt::Int64 Waarde);
// A negative balance as the amount to be refunded at Kolom3 with a rule under it; nothing otherwise. The
// negation is checked: -2147483648 raises the overflow error.
void SchrijfTerugTeOntvangen(rt::Int32 Saldo);
void SchrijfTerugTeOntvangenEngels(rt::Int32 Saldo);
void SchrijfTerugTeOntvangenDuits(rt::Int32 Saldo);
// How many of the five values are not 0.
int AantalWaardenNietNul(rt::Int32 a, rt::Int32 b, rt::Int32 c, rt::Int32 d, rt::Int32 e);

// ---- the line tables
enum TAanslagTaal : uint8_t { atNederlands = 0, atEngels = 1, atDuits = 2 };

// What a line of a section reads: the variant, the person and the language being printed.
struct TAanslagStand {
    int v = 0;
    int p = 0;
    TAanslagTaal Taal = atNederlands;
    // A second entity that some sections read beside p: the joint entity of the care-cost refund, the
    // person itself in the premium parts read from entity p + 4, the person printed in the allowance
    // comparison that reads the entity its test chose.
    int q = 0;
};
using TAanslagToets = bool (*)(const TAanslagStand&);
using TAanslagWaarde = rt::Int64 (*)(const TAanslagStand&);
using TAanslagLabel = rt::AnsiString (*)(const TAanslagStand&);

// The builder of a line: Geen leaves the line out in that language. The rule builders draw at the line's
// column; PlusStreepNietNul and MinStreepAls only when the line's amount is not 0.
enum class TAanslagBouw : uint8_t {
    Geen,
    Kop1,
    Regel,
    Leeg,
    Bedrag,
    NietNul,
    Nihil,
    TweeBedragen,
    TweeNietNul,
    TweeNihil,
    PlusStreep,
    MinStreep,
    Streep,
    PlusStreepNietNul,
    MinStreepAls,
    // The amount as a balance: "Terug te ontvangen" (or its twin) when it is negative.
    TerugTeOntvangen,
};
// A rule after the line, at NaKolom (0: the line's column).
enum class TAanslagNa : uint8_t { Geen, PlusStreep, MinStreep, Streep, MinStreepAls, Leeg, StreepEnLeeg };

struct TAanslagDrukregel {
    // Not set: always.
    TAanslagToets Als = nullptr;
    // Dutch, English, German.
    std::array<TAanslagBouw, 3> Bouw{};
    // 1..5 for Kolom1..Kolom5; KolomDuits 0 is Kolom.
    uint8_t Kolom = 4;
    uint8_t KolomDuits = 0;
    TAanslagWaarde Bedrag = nullptr;
    TAanslagWaarde Bedrag2 = nullptr;
    // Dutch, English, German; Dutch and English go through TaalTekst.
    std::array<std::string_view, 3> Tekst{};
    // A label with figures in it, built when printed; replaces Tekst.
    TAanslagLabel Label = nullptr;
    TAanslagNa Na = TAanslagNa::Geen;
    uint8_t NaKolom = 0;
};

// The same builder in every language; in Dutch only; in English and German only; and so on.
constexpr std::array<TAanslagBouw, 3> AanslagAlle(TAanslagBouw b) { return {b, b, b}; }
constexpr std::array<TAanslagBouw, 3> AanslagNL(TAanslagBouw b) { return {b, TAanslagBouw::Geen, TAanslagBouw::Geen}; }
constexpr std::array<TAanslagBouw, 3> AanslagEN(TAanslagBouw b) { return {TAanslagBouw::Geen, b, TAanslagBouw::Geen}; }
constexpr std::array<TAanslagBouw, 3> AanslagDE(TAanslagBouw b) { return {TAanslagBouw::Geen, TAanslagBouw::Geen, b}; }
constexpr std::array<TAanslagBouw, 3> AanslagENDE(TAanslagBouw b) { return {TAanslagBouw::Geen, b, b}; }
constexpr std::array<TAanslagBouw, 3> AanslagNLEN(TAanslagBouw b) { return {b, b, TAanslagBouw::Geen}; }

// Item n of (v, p).
rt::Int32 AanslagItem(const TAanslagStand& s, int n);
template <int N>
rt::Int64 AanslagPost(const TAanslagStand& s) {
    return AanslagItem(s, N);
}
// The negated item: "-item n".
template <int N>
rt::Int64 AanslagMinPost(const TAanslagStand& s) {
    return -static_cast<rt::Int64>(AanslagItem(s, N));
}
template <int N>
bool AanslagPostNietNul(const TAanslagStand& s) {
    return AanslagItem(s, N) != 0;
}
// The text of the language: German as it stands, Dutch and English through TaalTekst.
rt::AnsiString AanslagTaalTekst(const TAanslagStand& s, std::string_view NL, std::string_view EN, std::string_view DE);
// A percentage or ratio with its decimals in the print notation (FloatMetPunten); a value that is not a
// finite number prints as "NAN", "INF" or "-INF".
rt::AnsiString AanslagGetalTekst(int Veldlengte, int Decimalen, long double Waarde);
// The column of 1..5.
int AanslagKolom(int k);
// The lines of a table in order, into the running block (the caller ends it).
void DrukAanslagRegels(std::span<const TAanslagDrukregel> Regels, const TAanslagStand& s);

// ---- taxable income per box and the aggregate income
void DrukBox1(int v, int p);
void DrukBox1Engels(int v, int p);
void DrukBox1Duits(int v, int p);
void DrukBox2(int v, int p);
void DrukBox2Engels(int v, int p);
void DrukBox2Duits(int v, int p);
void DrukBox3(int v, int p);
void DrukBox3Engels(int v, int p);
void DrukBox3Duits(int v, int p);
// Dutch or English by the English switch.
void DrukVerzamelinkomen(int v, int p);

// ---- tax and premium with the levy rebates and the balance, and their follow-up sections
// Dutch: when the rebates and the balance do not fit on the rest of the page, they start the next page
// under the combined income levy once more.
void DrukBelastingEnPremie(int v, int p);
void DrukBelastingEnPremieEngels(int v, int p);
void DrukBelastingEnPremieDuits(int v, int p);
// The Dutch rebates and balance into the running block, which stays open.
void DrukHeffingskortingenEnSaldo(int v, int p);
// The box-3 marker of the Dutch box-3 tax line: "*" when the shadow computation of the entered yield
// follows, else empty.
rt::AnsiString Box3Markering(int v, int p);
// The follow-up sections of the Dutch or English tax section, in their order: the increase of the levy
// rebate, the preserved income, the care-cost refund, the rate adjustment, the expiring substantial-
// interest loss (Dutch), the deviating rate, the premium parts, the premium income, the rebate
// explanation (Dutch, code 12096 "j"), the foreign-property relief and the box-3 shadow computation
// (Dutch, with the box-3 marker).
void DrukBelastingVervolg(const TAanslagStand& s);
// Dutch or English by the English switch.
void DrukVerhogingHeffingskorting(int v, int p);
void DrukTeConserverenInkomen(int v, int p);
void DrukPremiedelenHeffingskorting(int v, int p);
void DrukAftrekEldersOnroerend(int v, int p);
// The premium income of a person whose premium liability deviates from the year.
void DrukPremieInkomen(int v, int p);
void DrukPremieInkomenEngels(int v, int p);
// Box 3 on the yield the user entered (item 6156): benefit and tax beside those of the rules in force.
void DrukSchaduwberekeningBox3(int v, int p);

// ---- the sections after the tax section
void DrukOvergangsregelingDuitsland(int p);
void DrukZvwBijdrage(int v, int p);
void DrukZvwBijdrageEngels(int v, int p);
void DrukZvwBijdrageDuits(int v, int p);
void DrukTotaalAanslagen(int v, int p);
void DrukTotaalAanslagenEngels(int v, int p);
void DrukTotaalAanslagenDuits(int v, int p);
void DrukTeVeelZvw(int v, int p);
void DrukTeVeelZvwEngels(int v, int p);
void DrukTeVeelZvwDuits(int v, int p);
// The person's report screens 5000.10, 5001.00, 5020.00 and 5025.00 when the person's code 12095 is "j".
void DrukRapportRubrieken(int p);

// ---- the allowances: the person (the child budget also 2 through the checklist) and the answer code,
// of which only the first character counts
void DrukZorgtoeslag(int p, std::string_view Code);
void DrukZorgtoeslagEngels(int p, std::string_view Code);
void DrukZorgtoeslagDuits(int p, std::string_view Code);
void DrukKindgebondenBudget(int p, std::string_view Code);
