#pragma once
// The return form: print parts 4 "Aangifte" and 6 "Aangifte Engels". One content procedure prints one
// person's return question by question in the order of the official form of the person's return kind;
// the language follows the engine's English switch, every text being a Dutch/English pair (TaalTekst).
// Each section decides for itself whether it prints (most by their question flag) and ends its block.
//
// Sections take (variant, kind, person) unless their declaration says otherwise; the box-3 sections
// take a period code (0 whole year, 4 Dutch period, 8 foreign period) as well. Kinds are 3 P, 4 W, 5 F,
// 6 C, 7 M.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

// Appended to the wage and pension headings of C and M returns; cleared at every start of the form and
// when the unit is finalised, and otherwise kept until the next form clears it.
extern rt::AnsiString UitNederlandTekst;
// The unit's finalisation: clears UitNederlandTekst. Runs at program end.
void BeeindigAangifteEenheid();

// The content procedure of parts 4 and 6, for AfdrukPersoon.
void DrukAangifte();
// The job entries of parts 4 and 6.
void DrukAangifteOnderdeel(int Persoon);
void DrukAangifteEngelsOnderdeel(int Persoon);

// The kind the form prints: item 674 of the person, with 3..7 kept and any other value printed as W (4).
int AangifteBiljetsoort(rt::Int32 Opgeslagen);

// One step of the form after its opening: a section with the period it is given (0 when it takes none).
struct TAangifteStap {
    std::string_view Naam;
    int Periode = 0;
    void (*Druk)(int Variant, int Soort, int Persoon, int Periode) = nullptr;
};
// The questions of a kind (3..7; another kind gives the W list) in print order.
const std::vector<TAangifteStap>& AangifteVolgorde(int Soort);

// ---- shared routines of the form
// The lines of one question text as the form gives them, kept within the page: a line wider than the page
// hands its last words on to the front of the next line (after its letter column), so that the text
// breaks at a word without a line of its own. Every line but the last is written; the last is returned,
// for the caller to write with its answer or amount (whose label breaks itself) or SchrijfRegelGebroken.
rt::AnsiString SchrijfVraagregels(std::initializer_list<rt::AnsiString> Regels);
void SchrijfLabelJaNee(std::string_view Label, bool Ja, int Kolom);
rt::AnsiString VolgendVraagnummer(std::string_view Nummer, int N);
rt::AnsiString PeildatumTekst(bool Overleden);
rt::AnsiString DatumVeld2020(std::string_view DagMaand);
rt::AnsiString PeriodeTekst(int Periode);
rt::AnsiString GezamenlijkTekst(int Code);
// A text in a shaded field of the width, cut to it, so that long entries keep the line's layout.
rt::AnsiString BiljetVeld(std::string_view Tekst, int Breedte);
void DrukAangifteVoorblad(int Variant, int Soort, int Persoon);
void DrukVraagVertegenwoordiger();

// ---- living abroad and tax partnership
void DrukVraagBuitenNederland(int Variant, int Soort, int Persoon);
void DrukVraagFiscaalPartner(int Soort, int Persoon);
void DrukVraagPartnerVervolg(int Soort, int Persoon);
void DrukPartnerGegevens(int Soort, int Persoon);
void DrukHeelJaarPartners();
void DrukDeelJaarPartners();
void DrukGeenPartner();
void DrukSamenwoonVoorwaarden();
void DrukPartnerNederlandsePeriode(int Persoon);

// ---- profit, wages and work
void DrukVraagWinst(int Soort, int Persoon);
void DrukVraagLoon(int Variant, int Soort, int Persoon);
void DrukVraagPensioen(int Variant, int Soort, int Persoon);
void DrukAfkoopsommenLijfrente(int Variant, int Persoon, std::string_view Letter);
void DrukVraagInternationaleOrganisatie(int Soort, int Persoon);
void DrukVraagBuitenlandsLoon(int Variant, int Soort, int Persoon);
void DrukVraagBuitenlandseUitkeringen(int Variant, int Soort, int Persoon);
void DrukVraagReisaftrek(int Variant, int Soort, int Persoon);
void DrukVraagOverigWerk(int Variant, int Soort, int Persoon);
void DrukVraagTerBeschikkingstelling(int Variant, int Soort, int Persoon);
void DrukVraagWaardeBezittingen(int Variant, int Soort, int Persoon);

// ---- own home
void DrukVraagMutatieEigenWoning(int Variant, int Soort, int Persoon);
void DrukVraagEigenWoning(int Variant, int Soort, int Persoon);
void DrukLeningRegels(int Soort, int Persoon, int Nummer, bool MetSchuld);
void DrukVraagKleineEigenwoningschuld(int Variant, int Soort, int Persoon);
void DrukEigenwoningschuldTotaal(int Variant, int Soort, int Persoon);

// ---- the later sections: income provisions, box 3, deductions, credits, treaties, insurance and Zvw
void DrukVraagAlimentatie(int Variant, int Soort, int Persoon);
void DrukVraagPeriodiekeUitkeringen(int Variant, int Soort, int Persoon);
void DrukVraagSaldolijfrente(int Variant, int Soort, int Persoon);
void DrukVraagKapitaalverzekering(int Variant, int Soort, int Persoon);
void DrukVraagNegatievePersoonsgebondenAftrek(int Variant, int Soort, int Persoon);
void DrukVraagInkomensvoorzieningen(int Variant, int Soort, int Persoon);
void DrukVraagNegatieveInkomensvoorzieningen(int Variant, int Soort, int Persoon);
void DrukVraagVerzekeringsplicht(int Soort, int Persoon);
void DrukVraagZvwBijdrage(int Soort, int Persoon);
void DrukVraagAanmerkelijkBelang(int Variant, int Soort, int Persoon);
// The person's filled company records of the substantial interest; the block is not ended.
void DrukAanmerkelijkBelangVennootschappen(int Persoon);
void DrukVraagBezittingen(int Variant, int Soort, int Persoon, int Periode);
void DrukVraagSchulden(int Variant, int Soort, int Persoon, int Periode);
void DrukVraagVoordeelSparenBeleggen(int Variant, int Soort, int Persoon, int Periode);
void DrukVraagBox3Tijdsevenredig(int Variant, int Soort, int Persoon);
void DrukVraagBuitenlandseBanktegoeden(int Variant, int Soort, int Persoon);
// The label with three shaded amounts side by side from the column, only when amount 2 or 3 is not 0.
void SchrijfSchijfRegel(std::string_view Label, rt::Int32 Bedrag1, int Kolom, rt::Int32 Bedrag2, rt::Int32 Bedrag3);
void DrukVraagBetaaldeAlimentatie(int Variant, int Soort, int Persoon);
void DrukVraagZorgkosten(int Variant, int Soort, int Persoon);
void DrukVraagVerblijfGehandicapten(int Variant, int Soort, int Persoon);
void DrukVraagStudiekosten(int Variant, int Soort, int Persoon);
void DrukVraagGiften(int Variant, int Soort, int Persoon);
void DrukVraagRestantAftrek(int Variant, int Soort, int Persoon);
void DrukVraagArbeidsinkomen(int Variant, int Soort, int Persoon);
void DrukVraagUitbetalingHeffingskorting(int Variant, int Soort, int Persoon);
void DrukVraagBijzondereVerhoging(int Variant, int Soort, int Persoon);
void DrukVraagArbeidskorting(int Variant, int Soort, int Persoon);
void DrukVraagCombinatiekorting(int Variant, int Soort, int Persoon);
void DrukVraagLevensloopverlofkorting(int Variant, int Soort, int Persoon);
void DrukVraagOuderenkorting(int Variant, int Soort, int Persoon);
void DrukVraagJonggehandicaptenkorting(int Variant, int Soort, int Persoon);
void DrukVraagGroeneBeleggingen(int Variant, int Soort, int Persoon);
void DrukVraagAfgezonderdVermogen(int Variant, int Soort, int Persoon);
void DrukVraagDividendbelasting(int Variant, int Soort, int Persoon);
void DrukVraagRevisierente(int Variant, int Soort, int Persoon);
void DrukVraagTeConserverenInkomen(int Variant, int Soort, int Persoon);
void DrukVraagTeConserverenInkomenF(int Variant, int Soort, int Persoon);
void DrukVraagTeConserverenInkomenC(int Persoon);
void DrukVraagTeConserverenInkomenM(int Persoon);
// The collected "4580.00" rows 1..Regels whose second further text is the code, one line each.
void DrukPensioenAanspraken(std::string_view Code, int Regels);
// "E" for 1, "W" for 2, "P" for 3, else empty.
rt::AnsiString PensioenVormLetter(int Code);
void DrukVraagDubbeleBelasting(int Variant, int Soort, int Persoon);
void DrukVraagBelgie(int Variant, int Soort, int Persoon);
void DrukVraagDuitsland(int Variant, int Soort, int Persoon);
void DrukVraagNietBelasteInkomsten(int Variant, int Soort, int Persoon);
// The reduced-rate block of the person, its first line starting with the letter.
void DrukVerlaagdTarief(int Persoon, std::string_view Letter);
// A treaty rate: empty for 0, else two decimals in the print notation right-aligned in 8, then "%".
rt::AnsiString VerdragPercentageTekst(long double Tarief);
void DrukSpecificatieWereldinkomen(int Persoon);
// ---- the parts of the world-income specification
void DrukInkomstenWereldinkomen(int Entiteit);
void DrukVraagUitsluitendPensioen(int Persoon, bool Partner);
// The box-3 computation of the entity; its caption reads "Van uw partner" when the entity is not the
// form's person.
void DrukBox3Wereldinkomen(int Entiteit, int Persoon);
void DrukPercentageInkomen(int Persoon);
void DrukPercentageInkomenPartner(int Partner);
// Two shaded amounts, B twelve columns after A, only when one of them is not 0.
void SchrijfLabel2BedragenAlsGevuld(std::string_view Label, rt::Int64 A, int Kolom, rt::Int64 B);
void SchrijfLabelBedragAlsGevuld(std::string_view Label, rt::Int64 Bedrag, int Kolom);
// A box-3 row of the entity's world-income computation: with a Dutch period three amounts from column
// 43, else two from 55 (the foreign block on a C form); filled when the amounts it prints add up to
// something.
bool Box3RegelGevuld(int Entiteit, int n);
void SchrijfBox3Regel(int Entiteit, std::string_view Label, int n);
void DrukVerplichtVerzekerdC(int Persoon);
void DrukVerplichtVerzekerdM(int Persoon);
// ---- the parts of the insurance questions
void DrukCorrectiePremieInkomen(int Persoon, int Soort);
void DrukVraagVerplichtVerzekerdInkomsten(int Persoon, int Soort);
void DrukVraagVerplichtVerzekerdAftrekposten(int Persoon, int Soort);
void DrukVraagVerplichtVerzekerdPremieInkomen(int Persoon, int Soort);
