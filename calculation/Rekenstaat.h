#pragma once
// The calculation state of the open return: which variant and which entity apply to each person, the
// form flags and residence periods, the per-person blocks of the recalculation and the side tables the
// steps keep for printouts and the return message. Process globals for the whole run; the driver sets
// the state at the start of every recalculation, the steps read it.
//
// Value table layout: [variant][entity][item]. Variants: 0 "Buitenl.periode", 1 "Bij kwalificeren",
// 2 "NLD periode". Entity = 4 x group + role; groups 0 whole year, 1 Dutch period, 2 foreign period;
// roles 0 filer, 1 partner, 2 joint, 3 allocation column (entity 3 also holds return-wide values; item
// 590 of entity 3 in variant 1 switches the ratio split). The credit steps use the groups otherwise:
// entity p the credit, p + 4 its premium part, p + 8 its state-pension part.
#include <array>
#include <string_view>

#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"

// ---------------------------------------------------------------------------------------------------
// State set by the driver (PartnerAanwezig itself lives with the return's tables).

extern Int32 PartnerStatus;                   // 0..6
extern std::array<Int32, 2> BerekeningsVariant;
extern std::array<bool, 3> IsMBiljet;         // index 2: both persons
extern std::array<bool, 3> IsCBiljet;
extern std::array<bool, 3> IsBuitenlands;
// In a foreign situation, the person's own answers exclude the Dutch-period variant: the person is
// computed in variant 0 instead of 2, and the foreign-period cards count with the person's own.
extern std::array<bool, 2> ZonderNLDPeriodeVariant;
// A person files the non-resident or the migration form (set by the liability step).
extern bool BuitenlandseSituatie;
// Both persons file the migration form, both confirmed it and both have the same Dutch period (set by the
// migration step).
extern bool ZelfdeNLDPeriode;
// The personal deductions are split over the Dutch and the foreign period: true at program start, and
// rebuilt by the liability step of every recalculation (a person files the migration form).
extern bool SplitsAftrekPerPeriode;
extern bool GezamenlijkeCijfers;
extern bool HerberekenVlag;
extern bool Emigratie;
extern Int32 NieuweAangifteVlag;
extern std::array<Int32, 2> AowLeeftijd;
extern std::array<Int32, 2> AowMaand;
// Elements 0, 1: age on 1 January 2020; element 2: the preferred person of the pair (0 or 1), who takes
// an item when both persons' figures are equal.
extern std::array<Int32, 3> Leeftijd;
// A per-person flag the qualifying step reads; no step of the recalculation sets it, so it stays false.
extern std::array<bool, 3> Vlag91E;
// The person's top-rate part is taxed separately (45 % on the lump-sum annuity settlement): set by the card
// totals step from the filer's answer to code 12118, for both persons, and read by the box-1 tax step.
extern std::array<bool, 2> ToptariefVlag;
// The same flags under the name the card totals step gives them.
inline auto& Vraag12118 = ToptariefVlag;
extern bool AanslagSoort;                     // the special-case flag of the assessment status
extern AnsiString AanslagCode;                // one character
// The person qualifies as a foreign taxpayer; both persons answered code 12077 with "j".
extern std::array<bool, 2> Kwalificeert;
extern bool BeideCode12077;
// The comparison of the two persons' forms that the form step makes: 0 when both file the same form
// kind (or there is no partner), 1 when they differ. With 0 the filer keeps code 12065, the
// household's youngest child, when the persons are swapped.
extern uint8_t BiljetVergelijking;

// The person's periods for premiums and the health-insurance contribution.
struct TPeriodeblok {
    AnsiString Periode1;     // ddmm-ddmm, old-age and survivors' premiums
    AnsiString Periode2;     // long-term-care premium
    AnsiString Van, Tot;     // the contribution period
    bool DeelJaar = false;   // the contribution period counts in days of a 366-day year
    Int32 Dagen1 = 0;
    Int32 Dagen2 = 0;
    Int32 DagenVoorAow = 0;
    Int32 DagenTotaal = 0;
};
extern std::array<TPeriodeblok, 2> Periodeblok;

// The dates that the credits and the premium step read, filled from the person data by the situation
// step of every run.
struct TKortingsblok {
    AnsiString Geboortedatum;  // ddmmyyyy, as the calculation takes it (code 12032)
    AnsiString Peildatum;      // the date of death (text 10020); empty for a whole year
};
extern std::array<TKortingsblok, 2> Kortingsblok;

// The recalculation's 40 texts per person, numbered from 0 here: RekenTeksten[p][n] is "text n".
// The header records of the printouts number the same texts from 1, so header text k is
// RekenTeksten[p][k - 1] (text 15, the date of death, is header text 16).
inline constexpr int AantalRekenTeksten = 40;
extern std::array<std::array<AnsiString, AantalRekenTeksten>, 2> RekenTeksten;
AnsiString& RekenTekst(int persoon, int n);
// The recalculation's twenty one-character codes per person ("code n", from 0).
extern std::array<std::array<AnsiString, 20>, 2> RekenCodes;
const AnsiString& RekenCode(int persoon, int n);

// One entry of a person's variant record: the variant, a kind (the entity the box-3 comparison reads)
// and an entity offset. Entry 0 is the whole year, 1 the Dutch period, 2 the foreign period.
struct TVariantRecord {
    Int32 Variant = 0;
    Int32 Soort = 0;
    Int32 EntiteitOffset = 0;
};
extern std::array<std::array<TVariantRecord, 3>, 2> Variantrecords;

// The period list of the screens.
struct TPeriodelijstRegel {
    Int32 Soort = 0;
    Int32 Variant = 0;
    AnsiString Label;
    AnsiString PeriodeLabel;
};
extern std::array<TPeriodelijstRegel, 4> Periodelijst;

// Captions by BoB kind (variant = kind / 2).
inline constexpr std::array<std::string_view, 5> BoBNamen = {"Buitenl.periode", "", "Bij kwalificeren", "",
                                                              "NLD periode"};

// ---------------------------------------------------------------------------------------------------
// Side tables of the steps.

// Identity and address block.
struct TAdresblok {
    AnsiString Voorletters, Tussenvoegsel, Achternaam, Naam;
    AnsiString Adresregel1, Adresregel2, Adresregel3;
    AnsiString Postcode, Plaats, Geboortedatum, Landcode, Bsn;
    bool Gevuld = false;
    bool Geldig = false;
    Int32 Foutcode = 0;
};
using TAdresblokken = std::array<std::array<TAdresblok, 2>, 2>;
extern TAdresblokken Adresblokken;
extern TAdresblokken AdresblokkenAangifte;

// Ratio splits of variant 1.
extern long double FactorItem193;
extern bool FactorItem193Gezet;
extern long double FactorItem279;
extern bool FactorItem279Gezet;
extern bool Verdeeld542;
extern bool Verdeeld543;

// Qualifying test.
extern std::array<AnsiString, 3> PercentageTekst;
extern std::array<std::array<Int32, 11>, 2> PartnerKerncijfers;

// Tax and premiums: the sum of the three premium percentages, then AOW, ANW and Wlz (64-bit).
struct TPremiePercentages {
    double Som = 0, Aow = 0, Anw = 0, Wlz = 0;
};
extern std::array<TPremiePercentages, 2> PremiePercentages;
extern std::array<std::array<std::array<long double, 18>, 2>, 3> BoxVerhoudingen;
extern std::array<std::array<bool, 2>, 3> Box1Berekend;

// Credits as computed, per variant and person.
extern std::array<std::array<THeffingskortingRecord, 2>, 3> Kortingstabel;

// Form parts in use, per variant and entity 0-9.
using TBiljetOnderdelen = std::array<bool, 68>;
extern std::array<std::array<TBiljetOnderdelen, 10>, 3> BiljetOnderdelen;
extern std::array<std::array<bool, 6>, 2> PersoonControles;
extern std::array<bool, 2> PartnerVlag;
extern std::array<bool, 2> KeuzePartnerVlag;

// ---------------------------------------------------------------------------------------------------
// Access. Every index is range-checked; the value table is allocated (zero-filled) when absent.

// Inline: every step reads the tables thousands of times, and the optimiser runs the steps thousands of times.
void MaakAangifteWaarden();
[[gnu::always_inline]] inline TWaardetabel& Tabel() {
    // Allocated on first use instead of ending the program when a step or a reset comes first.
    if (!Waardetabel) [[unlikely]]
        MaakAangifteWaarden();
    return *Waardetabel;
}
// Forced inline: left to itself the compiler calls it out of line from the larger steps, and the call
// costs more than the three bound checks it holds.
[[gnu::always_inline]] inline Int32& T(int v, int e, int i) { return Tabel()(v, e, i); }
// The items of one variant and entity by number, for a step that reads and writes many of them: each
// call is T(v, e, n), in line (a lambda for it was called out of line, every check of v and e again).
struct TItems {
    int v, e;
    [[gnu::always_inline]] Int32& operator()(int n) const { return T(v, e, n); }
};
// KorteWaardetabel element of person p (2 = the pair), column c, item n (101..170).
[[gnu::always_inline]] inline Int32& K(int p, int c, int n) {
    using rt::checked::index;
    return KorteWaardetabel[index(p, 0, 2)][index(c, 0, 2)][index(n, 101, 170) - 101];
}
inline int Pers(int p) { return rt::checked::index(p, 0, 1); }

// ---------------------------------------------------------------------------------------------------
// Small operations on the state.

bool IsKwalificerendGekozen(int p);
bool IsBuitenlandseLandcode(std::string_view Code);
int GroepTotaalEntiteit(int e);
int RolInGroep(int e);
bool IsPartnerEntiteit(int e);
int KiesGroepEntiteit(int v, int e);
int KiesEntiteit(int v, int p);
// Another kind than 0, 2 or 4 raises EVitFouten("Foute waarde nweBob in KanBinnBuit").
bool KanBinnBuit(int p, int BoB);
bool BeideNLDPeriode(int p);
bool HeelJaarPartners();
int AnderePersoon(int p);
void SplitsPeriode(std::string_view Periode, AnsiString& Van, AnsiString& Tot);
void MaakPeriode(std::string_view Van, std::string_view Tot, AnsiString& Periode);
Int32 GeefWaarde(bool UitTabel, int Item, int KortItem, int p);
// Item 2 of filer plus partner (variant 0) is not 0: the pair shares its figures.
bool HeeftItem2();
// The fiscal partnership as the printed form and the return message read it: PartnerStatus when it is
// 0..3 (3: the whole year at the pair's request), else 0 (4-6: not both qualify).
Int32 FiscaalPartnerschapStatus();
// The pair is treated as tax partners for some regulations only: partners of whom not both qualify
// (PartnerStatus 4-6).
bool RegelingPartnerVlag();

// Lifecycle of the value tables and the side tables.
void MaakAangifteWaarden();
void WisAangifteWaarden();
void WisRekenBlokken();
// The header texts and codes and the address blocks, cleared (part of WisRekenBlokken).
void WisKopTeksten();
void VrijAangifteWaarden();

// Registers the calculation's side of the return-data hooks (table allocation and reset, the new-return
// flag, the next-year reset, the person's variant). Called once at start-up.
void RegistreerRekenstaat();
