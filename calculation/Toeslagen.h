#pragma once
// What the allowance pages are fed with: the entity and the assets of a person for the allowance
// tests, the months that count for the healthcare allowance, and the small rules of the rent allowance.
#include <array>
#include <string_view>

#include "calculation/Rekenstaat.h"

// The allowance page's setting that the household has an allowance partner without a fiscal partner;
// set by that page, off at start.
extern bool ToeslagPartner;

// The rent-allowance figures, numbered from 1: 1 bare rent and 2 service costs per month (entered on
// the allowance page), 3 the basic rent, 4 the rent counted, 11 the allowance per month for 2020, 27 the
// indication per month for 2021.
extern std::array<long double, 28> HuurtoeslagRecord;

// The healthcare allowance was calculated by the last recalculation (items 700-711 and the filer's
// 2021 indication); cleared at the start of every recalculation and for a new or another return.
extern bool ZorgtoeslagBerekend;

// The residence-country factor of each person for the healthcare allowance (a treaty-entitled person
// gets this share of the standard premium), entered on the allowance page; 1 until it is entered.
extern std::array<long double, 2> Woonlandfactor;

// One child of the child-care allowance page: what is entered on the page and what the allowance
// calculation makes of it. Amounts are per month.
struct TKinderopvangRecord {
    // Entered.
    Int32 UrenOpvangMaand = 0;      // hours of care per month
    long double KostenUur = 0;      // price per hour
    AnsiString TypeOpvang;          // kind of care: "d", "b", "g" or "h"
    // Computed, 2020.
    long double KostenUurGebruikt = 0;  // price per hour counted (capped at the kind's maximum rate)
    long double UrenGebruikt = 0;       // hours counted (capped by the hours worked and at 230)
    Int32 KostenMaandIngevuld = 0;      // hours x price as entered
    Int32 KostenMaand = 0;              // costs counted: hours counted x price counted
    long double Percentage = 0;         // share of the costs paid, in percent
    Int32 ToeslagMaand = 0;
    bool IsEersteKind = false;
    // Computed, 2021 indication.
    Int32 KostenMaandVJ = 0;
    long double PercentageVJ = 0;
    Int32 ToeslagMaandVJ = 0;
};
// The five children of the child-care allowance page; cleared for a new or another return.
extern std::array<TKinderopvangRecord, 5> KinderopvangTabel;
void WisKinderopvangTabel();
// Everything the allowance page enters (the allowance partner, the residence factors, the rent figures,
// the child-care rows):
// cleared for a new or another return, so no client's entries show in the next return.
void WisToeslagInvoer();
// The return file keeps these entries in its stored tables, which a write packs into items: each person's
// residence factor in `Tariefpercentages`[p][0] (person item 6024), the children's hours, price per hour
// and kind of care in `Vijfregels` (the filer's items 6646-6655, general codes 11009-11013), and the bare
// rent and service costs in hundredths in the filer's items 6658 and 6659, which hold no other figure.
inline constexpr Int32 KaleHuurItem = 6658;
inline constexpr Int32 ServicekostenItem = 6659;
void BewaarToeslagInvoer();
// The reverse after a read; a factor that was never entered (0) is the default 1 again.
void HaalToeslagInvoerTerug();

// 0 or 4: the entity offset of the person's assets (the Dutch period when it is the household's).
int BepaalToeslagPersoon(int p);
// max(0, item 273 + item 242) of variant p (0 filer, 1 partner), entity p + verschuiving.
Int32 BerekenToeslagVermogen(int p, int verschuiving);

// The months without healthcare allowance from the person's age s on 1 January (1-16: the whole year;
// 17: up to the month of the 18th birthday, from the date item 10027), item 2 of the person, the month of
// death (item 6022) and the date item 10020; GeenPartner tells whether s took the whole year.
struct TZorgMaanden {
    Int32 Maanden = 0;
    bool GeenPartner = false;   // code 12089 "n"
    bool Overleden = false;     // code 12105 "j"
};
TZorgMaanden BerekenZorgMaanden(Int32 s, std::string_view datum10027, Int32 item2, Int32 maandOverlijden,
                                std::string_view datum10020);
// Item 700: the income of the months without allowance counted up to the year.
Int32 InkomenOverigeMaanden(Int32 maanden, bool overleden, Int32 inkomen);

// min(max(0, a - b), max(0, c - b)).
long double DeelTussen(long double a, long double b, long double c);
long double Centen(long double x);
bool IsJongHuishouden(Int32 leeftijd, Int32 leeftijdPartner, bool heeftJong);
