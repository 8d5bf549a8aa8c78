#pragma once
// Amounts, rates and tables of tax year 2020, and the formulas built on them: box 1 and the
// national-insurance premiums, the tax credits, ages and the state-pension age, the annual-premium
// room, box 2 and box 3, the deductions, the business and home formulas, the allowances, the
// health-insurance contribution, the child budget and the assessment status.
//
// Every formula is a pure function of its arguments and the constants below. Rounding follows one
// convention throughout: "rounded down" adds 0.0001 before truncating, "rounded up" 0.9999 (or the
// nudge named beside it), "rounded" 0.5; the nudges are part of the results.
#include <array>
#include <string>
#include <string_view>

#include "foundation/Getallen.h"

// ---------------------------------------------------------------------------------------------------
// Scalar constants of 2020. Process globals, all written by InitFiscDat (and already holding their
// values before its first call, so a formula is never computed with a zero).
// ---------------------------------------------------------------------------------------------------

// Business.
extern Int32 MaxToevoegingOudedagsreserve;       // 9218
extern Int32 ZelfstandigenaftrekBedrag;          // 7030
extern Int32 StartersaftrekBedrag;               // 2123
extern Int32 StartersaftrekVerminderd;           // 1062
extern Int32 SpeurEnOntwikkelingsaftrekBedrag;   // 12980
extern Int32 SpeurEnOntwikkelingsaftrekStarters; // 6494
extern Int32 StakingsaftrekBedrag;               // 3630
extern Int32 ResultaatgrensEenmanszaak;          // 5000
// Investments.
extern Int32 KiaBovengrens2020;                  // 318449: the scale of investments before 2020
extern Int32 KiaBovengrens2021;                  // 323544: the scale of investments of 2020
extern Int32 KiaOndergrens;                      // 2400: total investments must exceed it
extern Int32 KiaMinimumPerBedrijfsmiddel;        // 450
extern Int32 MinimumMilieuEnergieBedrag;         // 2500
// Travel deduction (distances above 90 km with fewer than 4 days a week).
extern Int32 ReisaftrekCentPerKilometer;         // 24
extern Int32 ReisaftrekMaximum;                  // 2150
// Premium room.
extern Int32 FranchiseBedrag;                    // 12472
extern Int32 MaximumPremiegrondslag;             // 97639
extern Int32 InhaalruimteMaximum;                // 7371
extern Int32 InhaalruimteMaximumOuderen;         // 14552: from ten years before state-pension age
// Care costs.
extern Int32 DrempelverminderingPerPersoon;      // 136
extern Int32 GrensZorgkostenDrempel;             // 41765: between the 1.65% and the 5.75% part
// Study costs.
extern Int32 ScholingsuitgavenDrempel;           // 250
extern Int32 ScholingsuitgavenMaximum;           // 15000
// Bracket code of the threshold income.
extern std::array<Int32, 3> SchijfCodeGrenzen;   // 32252, 48377, 64495
// Care costs: raising percentages.
extern Int32 VerhogingspercentageNormaal;        // 40
extern Int32 VerhogingspercentageAow;            // 113
extern Int32 VerhogingInkomensgrens;             // 35375
// Weekend costs of disabled persons.
extern Int32 WeekendBedragPerDag;                // 11
extern Int32 WeekendCentPerKilometer;            // 19
// Gifts.
extern Int32 GiftenMinimumDrempel;               // 60
// Green investments.
extern Int32 VrijstellingGroenPerPersoon;        // 59477
// Assessment.
extern Int32 AanslaggrensBedrag;                 // 47
extern Int32 TeruggaafDrempelBedrag;             // 15
extern Int32 AanslaggrensVlakBoven;              // 51
// Box 3.
extern Int32 SchuldendrempelPerPersoon;          // 3100
extern Int32 HeffingvrijVermogenPersoon;         // 30846
extern Int32 HeffingvrijVermogenPartners;        // 61692 (twice the amount of one person)
// Box 1.
extern Int32 EersteSchijfGrens;                  // 34712 (born from 1946)
extern Int32 TweedeSchijfBreedte;                // 33795
extern Int32 EersteSchijfGrensVoor1946;          // 35375
extern Int32 TweedeSchijfBreedteVoor1946;        // 33132
// Tax credits.
extern Int32 AlgemeneHeffingskortingMaximum;     // 2711
extern Int32 ArbeidskortingStap1Maximum;         // 279
extern Int32 ArbeidskortingStap2Drempel;         // 9921
extern Int32 ArbeidskortingStap2Maximum;         // 3595
extern Int32 ArbeidskortingStap3Drempel;         // 21430
extern Int32 ArbeidskortingMaximumBedrag;        // 3819
extern Int32 CombinatiekortingDrempel;           // 5072
extern Int32 CombinatiekortingBasis;             // 0
extern Int32 CombinatiekortingMaximum;           // 2881
extern long double CombinatiekortingPercentage;  // 0.1145 (a fraction)
extern Int32 JonggehandicaptenkortingBedrag;     // 749
extern Int32 OuderenkortingInkomensgrens;        // 37372
extern Int32 OuderenkortingBedrag;               // 1622
extern Int32 AlleenstaandeOuderenkortingBedrag;  // 436
extern Int32 LevensloopkortingPerJaar;           // 219
// Tonnage scale: cents per day per 1000 net tons in the tiers up to 50000 tons.
extern std::array<Int32, 4> TonnageBedragen;     // 908, 681, 454, 227

// Premium-room tables by year, 2000 first.
inline constexpr Int32 PremieruimteEersteJaar = 2000;
inline constexpr Int32 PremieruimteLaatsteJaar = 2020;
using TPremieruimteJaren = std::array<Int32, 21>;
using TPremieruimteReeksen = std::array<long double, 21>;
extern TPremieruimteJaren PremieruimteFranchise;
extern TPremieruimteJaren PremieruimteMaximum;
extern TPremieruimteReeksen PremieruimtePercentage;      // a fraction (0.133)
extern TPremieruimteReeksen PremieruimteFactorAMaal;     // the factor-A multiplier (6.27)
// Net-to-gross factors of 2016 to 2020.
extern std::array<long double, 5> NettoBrutoFactoren;

// Travel-deduction table: the first row whose upper one-way distance is at least the distance applies;
// the last row has no upper bound.
struct TReisaftrekRij {
    Int32 TotKilometer;
    Int32 Bedrag;
};
using TReisaftrekTabel = std::array<TReisaftrekRij, 10>;
extern TReisaftrekTabel ReisaftrekTabel;

// Notional rental value tiers: upper value and three percentages in hundredths of a percent (own home;
// living in a business building in 2020; the same in 2019). The first row whose upper value is at
// least the value applies.
struct TForfaitRij {
    Int32 TotWaarde;
    Int32 Promillage;       // own home
    Int32 PromillageB2020;  // business building, 2020
    Int32 PromillageC2019;  // business building, 2019
};
using TForfaitTabel = std::array<TForfaitRij, 5>;
extern TForfaitTabel EigenwoningforfaitTabel;

// ---------------------------------------------------------------------------------------------------
// Fixed tables.
// ---------------------------------------------------------------------------------------------------

struct TAowLeeftijd {
    Int32 Jaren;
    Int32 Maanden;
};
inline constexpr Int32 AowTabelEersteJaar = 2012;
inline constexpr Int32 AowTabelLaatsteJaar = 2024;
extern const std::array<TAowLeeftijd, 13> AowLeeftijdTabel;

// Rent per mille of the value, and the percentage that applies up to it (85 above the last bound).
struct THuurWaardeRij {
    Int32 TotPromille;
    Int32 Percentage;
};
extern const std::array<THuurWaardeRij, 7> HuurWaardeTabel;

// Childcare: income upper limit, percentage for the first child and for each further child, both in
// hundredths of a percent. The last limit is the largest 32-bit integer.
struct TKinderopvangRij {
    Int32 Inkomensgrens;
    Int32 EersteKind;
    Int32 VolgendKind;
};
using TKinderopvangTabel = std::array<TKinderopvangRij, 69>;
extern const TKinderopvangTabel KinderopvangTabel2020;
extern const TKinderopvangTabel KinderopvangTabel2021;

extern const std::array<AnsiString, 8> AanslagStatusTeksten;

// ---------------------------------------------------------------------------------------------------
// Shared year values, set once by the unit's initialisation.
// ---------------------------------------------------------------------------------------------------

// The program constant that the main window sets ("A"); copied into ProgrammaSoort by the unit's
// initialisation and by the reset of the return's tables.
extern char ProgrammaSoortConstante;
extern char ProgrammaSoort;
extern AnsiString VolgendJaarKort;      // "21"
extern AnsiString BelastingjaarKort;    // "20"
extern AnsiString BelastingjaarTekst;   // "2020"
extern AnsiString VolgendJaarTekst;     // "2021"
extern AnsiString JaarDaarnaTekst;      // "2022"
extern AnsiString VorigJaarTekst;       // "2019"
extern AnsiString BelastingjaarKort2;   // "20"
extern AnsiString VorigJaarKort;        // "19"
extern AnsiString VolgendJaarKort2;     // "21"
extern Int32 VolgendJaar;               // 2021
extern Int32 VorigJaar;                 // 2019
// The last shared year value is Belastingjaar of the date helpers, set to 2020 here.

// Software identification, set by the main window at start: package, version, kind, code, version.
extern AnsiString SoftwarePakket;       // "ZAVA"
extern AnsiString SoftwareVersie;
extern AnsiString SoftwareSoort;        // "W"
extern AnsiString SoftwareCode;         // "XBZEL"
extern AnsiString SoftwareCodeVersie;

// The unit's initialisation: fills the shared year values. Runs once (a count keeps further calls from
// doing anything); it also runs by itself when the program starts.
void FiscDatInitialisatie();
// Sets the program constant (the main window's InitIniConst) and copies it into ProgrammaSoort
// (the unit's initialisation and the reset of the return's tables).
void ZetProgrammaSoortConstante(char Soort);
void KopieerProgrammaSoort();
// The main window's start-up (StartHetProgramma).
void ZetSoftwareIdentificatie(const AnsiString& Pakket, const AnsiString& Versie, const AnsiString& Soort,
                              const AnsiString& Code, const AnsiString& CodeVersie);

// Writes every constant and the premium-room tables. A failure is logged and shown as
// "Fout in InitFiscDat: " with the message; the constants written before it keep their values.
void InitFiscDat();

// ---------------------------------------------------------------------------------------------------
// A year's parameters. Where 2021 computes as 2020 with other amounts, the formula is written once and
// reads the year's amounts and rates from a record; each year's functions pass their own (those of 2021
// are made in FiscDatV). A rate is written in its year's record only; the formulas, the texts and the
// split ratios read it there.
// ---------------------------------------------------------------------------------------------------

// Box 1: the bracket limits of the two birth groups, and the rates in percent.
struct TBox1Jaar {
    Int32 EersteSchijf;        // first-bracket limit, born from 1946
    Int32 TweedeSchijf;        // second-bracket width, born from 1946
    Int32 EersteSchijfOud;     // the same, born before 1946
    Int32 TweedeSchijfOud;
    Int32 LeeftijdOud;         // the older group's limits apply above this age on 1 January
    long double Belasting;     // the first bracket's tax part
    long double Aow;           // the national-insurance premiums of the first bracket
    long double Anw;
    long double Wlz;
    long double TweedeSchijfTarief;
    long double Toptarief;
    long double AftrekbeperkingTarief;    // the deductions that reach the top bracket lose this rate
    long double AftrekbeperkingAfronding; // the nudge with which that loss is rounded down
    bool operator==(const TBox1Jaar&) const = default;

    // The first bracket's rate with the premiums, and without the AOW premium.
    long double EersteSchijfTarief() const { return Belasting + Aow + Anw + Wlz; }
    long double ZonderAowTarief() const { return Belasting + Anw + Wlz; }
    Int32 GrensEersteSchijf(Int32 Leeftijd) const { return Leeftijd > LeeftijdOud ? EersteSchijfOud : EersteSchijf; }
    // Where the top bracket starts for a person born from 1946.
    Int32 GrensToptarief() const;
};
TBox1Jaar Box1Jaar2020();

Int32 BerekenBelastingBox1Volgens(const TBox1Jaar& Jaar, Int32 Inkomen, Int32 Leeftijd, Int32& Bedrag1,
                                  Int32& Bedrag2, Int32& Bedrag3, Int32& Belasting1, Int32& Belasting2,
                                  Int32& Belasting3);
Int32 AftrekbeperkingVolgens(const TBox1Jaar& Jaar, Int32 Inkomen, Int32 Aftrekposten, Int32& DeelBoven,
                             Int32& Beperkt);

// The tax credits' amounts and rates (rates as fractions).
struct THeffingskortingenJaar {
    Int32 AlgemeenMaximum;
    Int32 AlgemeenAfbouwgrens;
    long double AlgemeenAfbouw;
    long double ArbeidStap1;
    Int32 ArbeidStap1Maximum;
    Int32 ArbeidStap2Drempel;
    long double ArbeidStap2;
    Int32 ArbeidStap2Maximum;
    Int32 ArbeidStap3Drempel;
    long double ArbeidStap3;
    Int32 ArbeidMaximum;
    Int32 ArbeidAfbouwgrens;
    long double ArbeidAfbouw;
    Int32 CombinatieDrempel;
    Int32 CombinatieBasis;
    Int32 CombinatieMaximum;
    long double CombinatiePercentage;
    Int32 Jonggehandicapten;
    Int32 OuderenInkomensgrens;
    Int32 Ouderen;
    Int32 AlleenstaandeOuderen;
    Int32 LevensloopPerJaar;
    bool operator==(const THeffingskortingenJaar&) const = default;
};
THeffingskortingenJaar Heffingskortingen2020();

Int32 AlgemeneHeffingskortingVolgens(const THeffingskortingenJaar& Jaar, Int32 Inkomen, Int32& Afbouw);
Int32 ArbeidskortingVolgens(const THeffingskortingenJaar& Jaar, Int32 Inkomen, Int32 Maximum, Int32& Afbouw);

// The child-related budget's amounts.
struct TKindgebondenBudgetJaar {
    Int32 VrijVermogenPersoon;    // assets free of the asset test, per person
    Int32 Vermogensgrens;
    Int32 EenKind, TweeKinderen, DrieKinderen, PerVolgendKind;
    Int32 Drempel;                // the income above which the budget is reduced, for a single parent
    Int32 DrempelPartnerErbij;    // added to it for a couple
    Int32 Per12Tot16, Per16Tot18;
    Int32 Alleenstaande;          // the single parent's addition
};
Int32 KindgebondenBudgetVolgens(const TKindgebondenBudgetJaar& Jaar, Int32 Inkomen, Int32 Vermogen,
                                Int32 KinderenOnder12, Int32 Kinderen12Tot16, Int32 Kinderen16Tot18,
                                bool Alleenstaand, Int32& Basis, Int32& Bedrag12Tot16, Int32& Bedrag16Tot18,
                                Int32& Alleenstaandebedrag, Int32& Vermindering);

// Own contribution to rent allowance: a x income^2 + b x income + 16.94 between the income limits,
// at least the minimum, nothing above a multiple of the upper limit. Sets: one person under 65, one
// person 65 and over, several under 65, several 65 and over.
struct THuurtoeslagCoefficienten {
    long double A;
    long double B;
    long double Minimum;
    Int32 OndergrensInkomen;
    Int32 BovengrensInkomen;
};
using THuurtoeslagTabel = std::array<THuurtoeslagCoefficienten, 4>;
long double HuurtoeslagEigenBijdrageVolgens(const THuurtoeslagTabel& Tabel, Int32 Afkapfactor, Int32 Huishouden,
                                            Int32 Inkomen, Int32 Leeftijd);

// Health-care allowance: the standard premium of a person by the insurance code, and the allowance
// after the norm premium, which is rounded down with the year's nudge.
Int32 StandaardpremieVolgens(Int32 Standaardpremie, std::string_view Code, long double Fractie);
Int32 ZorgtoeslagNaNormpremieVolgens(Int32 Standaardpremie, Int32 Inkomen, Int32 Drempel, long double TariefTot,
                                     long double TariefBoven, long double NormpremieAfronding, Int32& Normpremie);
// The health-care allowance's amounts and rates (percent) of a year.
struct TZorgtoeslagJaar {
    Int32 Standaardpremie;
    Int32 Drempel;                     // the income up to which the lower rate applies
    long double TariefEen;             // the lower rate, one person
    long double TariefPaar;            // the lower rate, a couple
    long double TariefBoven;           // the rate above the threshold
    Int32 Vermogensgrens;
    long double NormpremieAfronding;   // the nudge of the norm premium's rounding down
    long double MaandenAfronding;      // the nudge of the share for the months with a right
};
// The allowance of one person and of a couple, with every part the computation makes.
Int32 BerekenToeslagVolgens(const TZorgtoeslagJaar& Jaar, Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen,
                            std::string_view Code, long double Fractie, Int32& Standaardpremie, Int32& Normpremie,
                            Int32& Toeslag, Int32& VermogenVlag);
Int32 BerekenToeslagPaarVolgens(const TZorgtoeslagJaar& Jaar, Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen,
                                std::string_view CodeA, std::string_view CodeB, long double FractieA,
                                long double FractieB, Int32& StandaardpremieA, Int32& StandaardpremieB,
                                Int32& Personen, Int32& Normpremie, Int32& Toeslag, Int32& VermogenVlag);

// Childcare: the year's maximum hourly rates by kind of care ("d" day care, "b" out-of-school care, any
// other childminding), and the allowed cost of the hours: the rate up to the maximum times the hours
// of care up to a share of the hours worked and at most 230.
struct TKinderopvangJaar {
    long double Dagopvang;
    long double Buitenschools;
    long double Gastouder;
};
Int32 KinderopvangVolgens(const TKinderopvangJaar& Jaar, std::string_view Code, long double UrenOpvang,
                          long double UrenGewerkt, long double Uurprijs, long double& Tarief, long double& Uren);

// The care-cost threshold of a year: 1.65% of the income up to the limit and 5.75% above it, at
// least the reduction per person.
Int32 BerekenHeffing165En575Volgens(Int32 Inkomen, Int32 Personen, Int32 Grens, Int32 VerminderingPerPersoon);
Int32 GiftenDrempelVolgens(Int32 Inkomen, Int32 Minimum);
Int32 PremiegrondslagVolgens(Int32 Inkomen, Int32 Franchise, Int32 Maximum);
// The cap on the reservation room of a year: the higher cap from ten years before the year's
// state-pension age, counted on 1 January of the year.
Int32 InhaalruimteMaximumVoor(std::string_view Geboortedatum, Int32 Jaar, Int32 Normaal, Int32 Ouderen, bool& Hoog);

// ---------------------------------------------------------------------------------------------------
// Box 1 tax, national-insurance premiums and tax credits.
// ---------------------------------------------------------------------------------------------------

Int32 GrensToptarief();                   // 68507
Int32 GrensEersteSchijf(Int32 Leeftijd);  // 35375 above 73, else 34712
long double MarginaalTarief(Int32 Inkomen, bool ZonderAow);
long double Toptarief();                  // 49.5
Int32 BerekenBelastingBox1(Int32 Inkomen, Int32 Leeftijd, Int32& Bedrag1, Int32& Bedrag2, Int32& Bedrag3,
                           Int32& Belasting1, Int32& Belasting2, Int32& Belasting3);
Int32 DeelInToptarief(Int32 Bedrag, Int32 Maximum);
Int32 Aftrekbeperking(Int32 Inkomen, Int32 Aftrekposten, Int32& DeelBoven, Int32& Beperkt);
Int32 VijfenveertigProcent(Int32 Bedrag);
// The rate of the highest bracket reached, always with a decimal comma. The first argument (the amount
// in the first bracket) is not read.
void TariefTekst(Int32 EersteSchijf, Int32 TweedeSchijf, Int32 TopSchijf, AnsiString& Tekst);
AnsiString Tarief20Tekst();
// The bracket rates in the print notation ("9,70", "37,35", "49,50").
AnsiString TariefEersteSchijfTekst();
AnsiString TariefTweedeSchijfTekst();
AnsiString ToptariefTekst();
// The names the printed computation knew them by, after the values of 2020.
inline AnsiString Tarief970Tekst() { return TariefEersteSchijfTekst(); }
inline AnsiString Tarief3735Tekst() { return TariefTweedeSchijfTekst(); }
inline AnsiString Tarief4950Tekst() { return ToptariefTekst(); }

// Premium kinds for AOW/ANW and for Wlz.
inline constexpr Int32 PremieHeelJaar = 0;
inline constexpr Int32 PremieGeen = 1;
inline constexpr Int32 PremieDeelJaar = 2;

// The fraction of 2020 with AOW premium for the state-pension age figure and month (30/360).
long double AowJaarfractie(Int32 AowLeeftijd, Int32 Maand, std::string_view Datum);
Int32 BerekenBelastingEnPremie(Int32 Inkomen, Int32 Uitgezonderd, Int32 LeeftijdSchijf, Int32 LeeftijdAow,
                               Int32 Maanden, Int32 SoortAowAnw, Int32 SoortWlz, std::string_view Datum,
                               std::string_view PeriodeAowAnw, std::string_view PeriodeWlz, Int32 DagenAow,
                               Int32 DagenAnw, Int32 DagenWlz, Int32 DagenPeriode, double& AowPercentage,
                               double& AnwPercentage, double& WlzPercentage, Int32& MaximalePremie,
                               Int32& WlzPremie, Int32& PremieInkomenAowAnw, Int32& PremieInkomenWlz,
                               Int32& PremiegrensAowAnw, Int32& PremiegrensWlz, Int32& GrondslagAowAnw,
                               Int32& GrondslagWlz);

Int32 ArbeidskortingAfbouwgrens();              // 34954
Int32 AlgemeneHeffingskortingAfbouwgrens();     // 20711
Int32 MaxAlgemeneHeffingskorting();             // 2711
long double AlgemeneHeffingskortingAfbouwPercentage();  // 5.672
long double ArbeidskortingAfbouwPercentage();   // 6.0
Int32 Ouderenkorting();                         // 1622
Int32 OuderenkortingGrens();                    // 37372
AnsiString VijftienTekst();                     // "15"
Int32 ArbeidskortingMaximum();                  // 3819
// 3819, with the percentage of the second step (28.812).
Int32 ArbeidskortingMaximumMetPercentage(long double& PercentageStap2);

Int32 AlgemeneHeffingskorting(Int32 Inkomen, Int32& Afbouw);
Int32 Arbeidskorting(Int32 Inkomen, Int32 Maximum, Int32& Afbouw);
Int32 MaxArbeidskorting(Int32 Leeftijd, Int32 Maand);
Int32 Combinatiekorting(Int32 Inkomen, Int32 Extra);
Int32 OuderenkortingBerekend(Int32 Inkomen);
// The two credit formulas with a year's amounts.
Int32 CombinatiekortingVolgens(Int32 Inkomen, Int32 Extra, Int32 Drempel, Int32 Basis, long double Percentage,
                               Int32 Maximum);
Int32 OuderenkortingVolgens(Int32 Inkomen, Int32 Inkomensgrens, Int32 Bedrag);
Int32 Levensloopkorting(Int32 Opgenomen, Int32 EerderGebruikt, Int32 Jaren);
Int32 GroenBeleggenKorting(Int32 Bedrag);
Int32 TwintigProcent(Int32 Bedrag);
Int32 TwintigProcentTotDatum(Int32 Bedrag, std::string_view Geboortedatum, Int32& Vlag);
Int32 VerdeelOverDrempel(Int32 A, Int32 Drempel, Int32 Grens, Int32 Afgetrokken, Int32& Overschot);

// The tax-credit record: 17 rows of 11 reals.
enum THeffingskortingVeld : int {
    hkTotaal = 0,
    hkBelasting,
    hkAow,
    hkAnw,
    hkAowAnw,
    hkWlz,
    hkPremie,
    hkToegepastAow,
    hkToegepastAnw,
    hkToegepastWlz,
    hkToegepastBelasting,
};
enum THeffingskortingRij : int {
    hkrAlgemeen = 0,
    hkrArbeid = 1,
    hkrCombinatie = 3,
    hkrOuderen = 7,
    hkrAlleenstaandeOuderen = 8,
    hkrJonggehandicapten = 9,
    hkrGroen = 10,
    hkrLevensloop = 12,
    hkrAfbouwAlgemeen = 13,
    hkrTotalen = 14,
    hkrAfbouwArbeid = 15,
    hkrMaxArbeid = 16,
};
using THeffingskortingRecord = std::array<std::array<long double, 11>, 17>;

// The credits of a year before their split: rows 0 (with its phase-out in row 13), 1 (phase-out in row
// 15, capped at the year's maximum, which row 16 holds), 3, 7, 8, 9 and 10, from the arguments that
// both years read. The record is cleared first; row 12 is the caller's.
struct TKortingArgumenten {
    Int32 Arbeidsinkomen = 0;
    Int32 ExtraCombinatie = 0;
    Int32 InkomenOuderen = 0;
    Int32 Leeftijd = 0;
    Int32 GroenBedrag = 0;
    Int32 BereiktInJaar = 0;
    Int32 InkomenAlgemeen = 0;
    bool Combinatie = false;
    bool AlleenstaandeOuderen = false;
    bool Jonggehandicapt = false;
    bool operator==(const TKortingArgumenten&) const = default;
};
void VulHeffingskortingen(THeffingskortingRecord& Record, const THeffingskortingenJaar& Jaar,
                          const TKortingArgumenten& Argumenten);
// The split of a credit into its tax part and premium parts, in the ratios of the year's first-bracket
// rates: each part's rate over the whole first-bracket rate, or for the rows of persons above
// state-pension age over the rate without the AOW premium.
struct TKortingVerdeling {
    struct TDelen {
        long double Belasting, AowAnw, Aow, Anw, Wlz;
    };
    TDelen Heel;
    TDelen ZonderAow;
};
TKortingVerdeling KortingVerdeling(const TBox1Jaar& Jaar);
// Writes the parts, the premium part and the applied premium parts; in euros each part is rounded to a
// whole euro.
void SplitsHeffingskortingRij(std::array<long double, 11>& Rij, bool BovenAowLeeftijd, const TKortingVerdeling& Verdeling,
                              bool InEuros = false);

// The credits of 2020 with their split into a tax part and premium parts. The arguments marked
// "not read" are kept for the callers' sake.
void BerekenHeffingskortingen(THeffingskortingRecord& Record, std::string_view Geboortedatum,
                              std::string_view Peildatum, Int32 Arbeidsinkomen, Int32 ExtraCombinatie,
                              Int32 InkomenOuderen, Int32 Leeftijd, Int32 NietGelezen8, Int32 GroenBedrag,
                              Int32 BereiktInJaar, Int32 LevensloopOpgenomen, Int32 LevensloopEerder,
                              Int32 LevensloopJaren, Int32 NietGelezen14, Int32 NietGelezen15,
                              Int32 NietGelezen16, Int32 InkomenAlgemeen, Int32 NietGelezen18,
                              bool Combinatie, Int32 NietGelezen20, Int32 NietGelezen21, Int32 NietGelezen22,
                              bool AlleenstaandeOuderen, bool Jonggehandicapt);
void BeperkHeffingskortingen(Int32 Bedrag, THeffingskortingRecord& Record);

// ---------------------------------------------------------------------------------------------------
// Ages, periods, state-pension age and annual-premium room.
// ---------------------------------------------------------------------------------------------------

// Eight characters of a date that can be ("ddmmyyyy"). A birth date that is missing or cannot be (00-00-1950,
// 01-13-1950, 31-02-2020) gives no age: its person is computed as younger than the state-pension age, and a child
// as none; so does one too long ago (BruikbareGeboortedatum).
bool GeldigeGeboortedatum(std::string_view Datum);
// A birth date the calculation ages its person by: one that exists, in 2020 or the 120 years before it
// (LeeftijdOpEenJanuari gives it an age in 2020). The one rule of the calculation and of the check before sending,
// which names any other birth date.
bool BruikbareGeboortedatum(std::string_view Datum);
// -3 for a text that is not eight characters ending in a year, -2 for one that is no date or lies outside the 120
// years before the year, -1 for a person born in the year.
Int32 LeeftijdOpEenJanuari(std::string_view Datum, Int32 Jaar);
void DatumSplits(std::string_view Datum, Int32& Jaar, Int32& Maand, Int32& Dag);
void DatumVerschil(std::string_view Van, std::string_view Tot, Int32& Jaren, Int32& Maanden, Int32& Dagen);
bool AowBereikt(Int32 Jaar, Int32 Jaren, Int32 Maanden);
Int32 AowGenormaliseerd(Int32 Jaren, Int32 Maanden, Int32 Jaar);
bool AowLeeftijdBereikt(std::string_view Geboortedatum, std::string_view Peildatum, Int32 Jaar, Int32& Maand,
                        Int32& Leeftijd);
Int32 MaandIn2020(std::string_view Datum);
void LeeftijdTekst(std::string_view Geboortedatum, AnsiString& Tekst);

// The 30/360 days of a period "ddmm-ddmm" in the year Jaar: both days included and every month 30 days. An
// end on the last day of its month (the 31st, or February's 28th or 29th as the year has it) counts as the
// 30th, and a begin on the 31st counts no day of its month, so that a year split at any day counts 360 in its
// two parts ("0101-3006" 180, "0107-3112" 180, "0101-3112" 360). The 31st alone is a day all the same and counts
// one ("3112-3112", an arrival on 31 December). 0 for a text that is not day, month, day, month of dates of the
// year, and for an end before the begin.
Int32 DagenInPeriodeVanJaar(std::string_view Periode, Int32 Jaar);
Int32 DagenInPeriode(std::string_view Periode);  // in 2020
// DagenInPeriodeVanJaar / 360, at most 1; 1 for "0101-3112", 0 for an empty text.
double JaarfractiePeriodeVanJaar(std::string_view Periode, Int32 Jaar);
double JaarfractiePeriode(std::string_view Periode);  // in 2020
// The period from 1 January to the last day before the month Maand (8 gives "0101-3107"): the days before
// that month. Empty for January or a month that is none.
AnsiString PeriodeVoorMaand(Int32 Maand, Int32 Jaar);
Int32 DagenVanPeriode2020(std::string_view Periode);
Int32 DagenIn2020(std::string_view PeriodeA, std::string_view PeriodeB);

// Study grant.
struct TStudieRij {
    AnsiString Code;         // "M", "W", "H" in either case, or "m"
    Int32 Studiejaar = 0;
    AnsiString JaarSuffix;   // "/" and the next year
    AnsiString Begindatum;
    AnsiString Einddatum;
    Int32 Bedrag = 0;
    Int32 Maanden = 0;
    Int32 IngevuldBedrag = 0;
    Int32 Categorie = 0;     // 0 computed, 1 start before, 2 end after the study year, 3 before 2009, 4 after 2014
};
struct TStudiejaarTotaal {
    AnsiString JaarTekst;
    Int32 Jaar = 0;
    Int32 SomBedragen = 0;
    Int32 SomIngevuld = 0;
    Int32 Kleinste = 0;
};
void OpleidingTekst(std::string_view Code, AnsiString& Tekst);
Int32 MaandenTussen(std::string_view Begin, std::string_view Einde);
Int32 StudiejaarControle(Int32 Jaar, std::string_view Begin, std::string_view Einde, std::string_view Code);
void BepaalCategorieNaarJaar(TStudieRij& Rij);
void InitBerekeningRecord(TStudiejaarTotaal& Rij);

// One earlier year of annual-premium room for one person: 21 integers.
struct TJaarruimteRij {
    Int32 Inkomen = 0;
    Int32 FactorA = 0;
    Int32 Vermindering1 = 0;
    Int32 Vermindering2 = 0;
    Int32 Franchise = 0;                 // out
    Int32 Premiegrondslag = 0;           // out
    Int32 BrutoRuimte = 0;               // out
    Int32 FactorAVermindering = 0;       // out
    Int32 TotaalVerminderingen = 0;      // out
    Int32 RuimteVanJaar = 0;             // out
    Int32 NuGebruikt = 0;                // out
    Int32 RestNaGebruik = 0;             // out
    Int32 EerderGebruikt = 0;            // in
    Int32 BeschikbareRuimte = 0;         // out
    Int32 IngevuldeBeschikbareRuimte = 0;  // in
    Int32 BerekendeBeschikbareRuimte = 0;  // out
    Int32 Ongebruikt16 = 0;
    Int32 NettoBijdrage = 0;             // in
    Int32 NettoBijdrageAlsBruto = 0;     // out
    Int32 Ongebruikt19 = 0;
    Int32 Ongebruikt20 = 0;
};
static_assert(sizeof(TJaarruimteRij) == 21 * 4);

Int32 Franchise();  // 12472
Int32 Premiegrondslag(Int32 Inkomen);
Int32 NettoNaarBruto(Int32 Bedrag, Int32 Jaar);
Int32 BerekenJaarruimte(Int32 Leeftijd, Int32 Inkomen, Int32 NettoBijdrage, Int32 FactorA, Int32 Verminderingen,
                        Int32& FactorAVermindering, Int32& BrutoRuimte, Int32& TotaalVerminderingen,
                        Int32& NettoAlsBruto);
// Both rows name the same row of that year; only the first is read and written.
void JaarruimteVanJaar(TJaarruimteRij& Rij, const TJaarruimteRij& ZelfdeRij, Int32 Jaar);
Int32 VerrekenMetRuimte(TJaarruimteRij& Rij, Int32 Bedrag);
Int32 Reserveringsruimte(std::string_view Geboortedatum, Int32 Ruimte, Int32 Grondslag, Int32& Status);

// ---------------------------------------------------------------------------------------------------
// Box 2, box 3, deductions, business and home formulas.
// ---------------------------------------------------------------------------------------------------

Int32 BelastingBox2(Int32 Inkomen);
Int32 Box2InkomenUitBelasting(Int32 Belasting);
Int32 BelastingBox3(Int32 Rendement);
AnsiString Box2TariefTekst();                 // "26,25%"
AnsiString ZvwPercentageTekst();              // "5,45%"
AnsiString AftrekbeperkingPercentageTekst();  // "3,50%"
AnsiString Box2TariefTekstLang();             // "26,25%", always with a decimal comma

Int32 ForfaitairRendement2020(Int32 Grondslag, Int32& Schijf1, Int32& Schijf2, Int32& Schijf3, Int32& Sparen1,
                              Int32& Beleggen1, Int32& Sparen2, Int32& Beleggen2, Int32& RendementSparen1,
                              Int32& RendementBeleggen1, Int32& RendementSparen2, Int32& RendementBeleggen2,
                              Int32& RendementSchijf3);
Int32 ForfaitairRendementTotaal2020(Int32 Grondslag);
// The box-3 yield of a year: two brackets split into savings and investments, the rest investments.
struct TBox3Jaar {
    Int32 Grens1, Grens2;                        // bracket 1, bracket 2 width
    long double Spaardeel1, Spaardeel2;          // savings share of brackets 1 and 2
    long double RendementSparen, RendementBeleggen;
};
Int32 ForfaitairRendementVolgens(const TBox3Jaar& Jaar, Int32 Grondslag, Int32& Schijf1, Int32& Schijf2,
                                 Int32& Schijf3, Int32& Sparen1, Int32& Beleggen1, Int32& Sparen2,
                                 Int32& Beleggen2, Int32& RendementSparen1, Int32& RendementBeleggen1,
                                 Int32& RendementSparen2, Int32& RendementBeleggen2, Int32& RendementSchijf3);
Int32 Box3BeleggingsdeelPerTienduizend2020(Int32 Grondslag);
Int32 HeffingvrijVermogen(bool Partners);
Int32 Schuldendrempel(bool Partners);
Int32 BenutSchuldendrempel(Int32 Bedrag, bool Partners);
Int32 BegrensPerPersoon(Int32 Bedrag, Int32 Soort);

Int32 LeegwaardePercentage(Int32 Huur, Int32 Waarde, std::string_view Code, Int32& GebruikteHuur);
Int32 WaardeVerhuurdeWoning(Int32 Huur, Int32 Waarde, std::string_view Code, Int32& GebruikteHuur);
Int32 AftrekGeringeEigenwoningschuld2020(Int32 Bedrag);
Int32 VierProcentNaarWeken(Int32 Bedrag, Int32 Weken);
Int32 Maal0562Procent(Int32 Bedrag);

// Gifts.
Int32 GiftenDrempel(Int32 Inkomen);
Int32 GiftenMaximum(Int32 Inkomen);
Int32 GiftenVerhogingCultureel(Int32 Giften, Int32 Gebruikt);
Int32 GiftenDrempelMinimum();   // 60
long double Percentage1();      // 1.0
long double Percentage10();     // 10.0

// Study costs.
Int32 DrempelScholingsuitgaven();   // 250
Int32 MaximumScholingsuitgaven();   // 15000
Int32 AftrekScholingsuitgaven(Int32 Bedrag, Int32& Rest, bool Begrensd);

// Care costs.
Int32 BerekenHeffing165En575(Int32 Inkomen, Int32 Personen);
Int32 Heffingsvermindering136();
Int32 GrensHeffing165();
long double Percentage165();
long double Percentage575();
Int32 PercentageTotGrens(Int32 Bedrag, Int32 Inkomen, Int32 Leeftijd, Int32& Soort);
Int32 SchijfCode(Int32 Drempelinkomen);
Int32 PercentageNaarSchijf(Int32 Drempelinkomen);

// Weekend costs of disabled persons.
Int32 WeekendDagbedrag(Int32 Dagen);
Int32 WeekendKilometerbedrag(Int32 Kilometers);

// Travel deduction for public transport.
Int32 BedragVolgensPercentageschaal(Int32 Afstand, Int32 DagenPerWeek, std::string_view Periode,
                                    Int32& Kalenderdagen, Int32& Reisdagen);
void BegrensOp2150(Int32& Bedrag);

// Private use of a car.
Int32 PercentagePriveGebruikAuto(Int32 Groep, std::string_view Code);
Int32 PriveGebruikAutoMetGrens(Int32 Jaar, Int32 Waarde, Int32& Overschrijding);

// Home.
Int32 Eigenwoningforfait2020(Int32 Waarde, Int32 Dagen);
Int32 BijtellingPriveGebruikWoning2020(Int32 Waarde, std::string_view Periode);
Int32 WoningForfaitTariefB2020(Int32 Waarde, Int32 Dagen);
Int32 WoningForfaitTariefC2019(Int32 Waarde, Int32 Dagen);

// Entrepreneurs.
Int32 DotatieOudedagsreserve(Int32 Winst);
Int32 MaxDotatieOudedagsreserve();   // 9218
Int32 Zelfstandigenaftrek(bool Volledig);
Int32 MkbWinstvrijstelling(Int32 Winst);
Int32 TwaalfProcent(Int32 Bedrag);
Int32 StartersaftrekArbeidsongeschiktheid(Int32 Bedrag, std::string_view Code);
Int32 Startersaftrek(Int32 VanToepassing, std::string_view Code, bool Volledig);
Int32 SpeurEnOntwikkelingsaftrek(std::string_view Code, Int32 Ingevuld);
Int32 Stakingsaftrek(Int32 EerderGebruikt, Int32 Winst);
Int32 Meewerkaftrek(Int32 Uren, Int32 Winst);
Int32 DrempelResultaat5000();
Int32 MiddelingsDrempel(Int32 Soort);

// Investments.
bool InvesteringBovenMinimum(Int32 Soort, Int32 Bedrag, bool Vlag);
Int32 MinimumKleinschaligheidsaftrek();   // 450
Int32 MinimumMilieuEnergieAftrek();       // 2500
bool BovenKiaOndergrens(Int32 Totaal);
// The small-scale deduction's scales carry the year of the program they came with, not the year of the
// investment: the "2020" scale holds the amounts of 2019 (28 % up to 57321, 16051, to 0 at 318449), for
// investments made before 2020; the "2021" scale those of 2020 (58238, 16307, to 0 at 323544).
Int32 Kleinschaligheidsaftrek2020(Int32 Totaal);
Int32 Kleinschaligheidsaftrek2021(Int32 Totaal);
void BegrensOp16307(Int32& Bedrag);
long double KiaPercentage2020(Int32 Totaal);
long double KiaPercentage2021(Int32 Totaal);
long double EiaPercentage(Int32 Bedrag);
long double EiaPercentage2021(Int32 Bedrag);
long double MiaPercentage(std::string_view Code, Int32 Bedrag);

// Sea shipping by tonnage.
Int32 SchaalPerDuizend(Int32 Nettotonnage, Int32 GewichtBoven50000);
Int32 BedragPerDuizendVoorPeriode(std::string_view Code, Int32 Nettotonnage, std::string_view Periode,
                                  Int32& Dagen, Int32& CentPerDag);

// Small functions.
bool BovenDrempel2500(Int32 A, Int32 B, Int32 C);
Int32 NulOnder2500(Int32 Bedrag);
Int32 AfbouwTot1882(Int32 Bedrag);
Int32 TachtigProcent(Int32 Bedrag);
Int32 BeperkTotNul(Int32 A, Int32 B, Int32& Rest);
Int32 RestNaAftrek(Int32 A, Int32 B, Int32 C);
bool MeldingsnummerAfwijkend(std::string_view Tekst, char Letter);

// ---------------------------------------------------------------------------------------------------
// Allowances, health-insurance contribution, child budget and assessment status.
// ---------------------------------------------------------------------------------------------------

Int32 ZorgtoeslagNaNormpremie(Int32 Standaardpremie, Int32 Inkomen, Int32 Drempel, long double TariefTot,
                              long double TariefBoven, Int32& Normpremie);
Int32 BerekenToeslag(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view Code,
                     long double Fractie, Int32& Standaardpremie, Int32& Normpremie, Int32& Toeslag,
                     Int32& VermogenVlag);
Int32 BerekenToeslagPaar(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view CodeA,
                         std::string_view CodeB, long double FractieA, long double FractieB,
                         Int32& StandaardpremieA, Int32& StandaardpremieB, Int32& Personen, Int32& Normpremie,
                         Int32& Toeslag, Int32& VermogenVlag);
long double HuurtoeslagEigenBijdrage(Int32 Huishouden, Int32 Inkomen, Int32 Leeftijd);

Int32 BerekenFactorMetTarief(std::string_view Code, long double& Tarief, long double& Uren, long double UrenOpvang,
                             long double UrenGewerkt, long double Uurprijs, Int32& Kosten);
Int32 ZoekInDrempeltabel(Int32 Tabel, Int32 Inkomen, bool EersteKind);

// The seventh argument is not read.
Int32 KindgebondenBudget2020(Int32 Inkomen, Int32 Vermogen, Int32 KinderenOnder12, Int32 Kinderen12Tot16,
                             Int32 Kinderen16Tot18, bool Alleenstaand, Int32 NietGelezen, Int32& Basis,
                             Int32& Bedrag12Tot16, Int32& Bedrag16Tot18, Int32& Alleenstaandebedrag,
                             Int32& Vermindering);

// The income-related health-insurance contribution in percent.
inline constexpr long double ZvwPercentage = 5.45L;
Int32 MaxBijdrageinkomenZvw();   // 57232
Int32 BijdrageZvwPercentage(Int32 Inkomen);
Int32 BijdrageZvw(Int32 AlBelast, Int32 Inkomen, Int32 Bedrag, Int32& Ruimte, Int32& Grondslag,
                  Int32& Bijdrage);
Int32 BijdrageinkomenUitWerkgeversheffing(Int32 Ingevuld, Int32 Heffing);
Int32 BijdrageinkomenUitInhouding(Int32 Ingevuld, Int32 Ingehouden);
// Whether a contribution withheld (at the employer's rate of 6,7 %, HoogTarief, or at 5,45 %) stands for an income
// beyond 32 bits, as the two routines above reckon it back: no return means such a contribution, and the income is
// then taken as large as it can be.
bool BijdrageBovenElkInkomen(Int32 Bijdrage, bool HoogTarief);
bool InhoudingBovenNorm(Int32 Inkomen, Int32 Ingehouden);

Int32 Aanslaggrens();       // 47
Int32 TeruggaafDrempel();   // 15
Int32 BovenAanslaggrens(Int32 Bedrag);
Int32 AanslaggrensNaarSoort(bool Bijzonder, std::string_view Code);
Int32 BepaalAanslagStatus(Int32 VoorlopigeTeruggaaf, Int32 GekozenGeen, Int32 Saldo, Int32& Status,
                          bool Bijzonder, std::string_view Code);
void AanslagStatusTekst(Int32 Status, AnsiString& Tekst);
