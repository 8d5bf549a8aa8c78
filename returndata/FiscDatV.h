#pragma once
// Amounts and formulas of 2021, the year after the tax year, for the next-year indication: box 1 and
// the premiums, box 2 and box 3, the deductions, the allowances, the premium room, and the tax credits
// of 2021 with their split, their parts for a partial year and their payable part.
//
// Most formulas repeat a 2020 formula of FiscDat with the 2021 constants; the rounding words are the
// same ("rounded down" + 0.0001, "rounded up" + 0.9999, "rounded" + 0.5), and where a 2021 formula
// takes another nudge it is written out.
#include <array>
#include <string_view>

#include "returndata/FiscDat.h"

// ---------------------------------------------------------------------------------------------------
// Constants of 2021: process globals, written by InitFiscDat2021 (and holding their values before its
// first call).
// ---------------------------------------------------------------------------------------------------

extern Int32 EersteSchijfGrens2021;               // 35129 (born from 1946)
extern Int32 TweedeSchijfBreedte2021;             // 33378
extern Int32 EersteSchijfGrensVoor1946_2021;      // 35941 (age on 1 January above 74)
extern Int32 TweedeSchijfBreedteVoor1946_2021;    // 32566
extern Int32 FranchiseBedrag2021;                 // 12672
extern Int32 MaximumPremiegrondslag2021;          // 99517 (112189 minus the franchise)
extern Int32 InhaalruimteMaximum2021;             // 7489
extern Int32 InhaalruimteMaximumOuderen2021;      // 14785: from ten years before state-pension age
// The annual room of 2021: percentage of the premium base and multiplier of the pension accrual.
inline constexpr long double JaarruimtePercentage2021 = 0.133L;
inline constexpr long double JaarruimteFactorAMaal2021 = 6.27L;
extern Int32 DrempelverminderingPerPersoon2021;   // 139
extern Int32 GrensZorgkostenDrempel2021;          // 42434: between the 1.65% and the 5.75% part
extern Int32 VerhogingspercentageNormaal2021;     // 40
extern Int32 VerhogingspercentageAow2021;         // 113
extern Int32 VerhogingInkomensgrens2021;          // 35941
extern Int32 ScholingsuitgavenDrempel2021;        // 250
extern Int32 GiftenMinimumDrempel2021;            // 60
extern Int32 ZelfstandigenaftrekBedrag2021;       // 6670
extern Int32 StartersaftrekBedrag2021;            // 2123
extern Int32 ReisaftrekMaximum2021;               // 2185
extern Int32 SchuldendrempelPerPersoon2021;       // 3200
extern Int32 HeffingvrijVermogenPersoon2021;      // 50000
extern Int32 HeffingvrijVermogenPartners2021;     // 100000
extern Int32 AlgemeneHeffingskortingMaximum2021;  // 2837
extern Int32 ArbeidskortingStap1Maximum2021;      // 463
extern Int32 ArbeidskortingStap2Drempel2021;      // 10108
extern Int32 ArbeidskortingStap2Maximum2021;      // 3837
extern Int32 ArbeidskortingStap3Drempel2021;      // 21835
extern Int32 ArbeidskortingMaximumBedrag2021;     // 4205
extern Int32 CombinatiekortingDrempel2021;        // 5153
extern Int32 CombinatiekortingBasis2021;          // 0
extern Int32 CombinatiekortingMaximum2021;        // 2815
extern long double CombinatiekortingPercentage2021;  // 0.1145 (a fraction)
extern Int32 JonggehandicaptenkortingBedrag2021;  // 761
extern Int32 OuderenkortingInkomensgrens2021;     // 37970
extern Int32 OuderenkortingBedrag2021;            // 1703
extern Int32 AlleenstaandeOuderenkortingBedrag2021;  // 443
// The assets each person may hold free of the allowances' asset test (rent, health care, child budget).
inline constexpr Int32 VrijVermogenToeslagen2021 = 31340;

// Notional rental value tiers of 2021: upper value and two percentages in hundredths of a percent
// (own home; living in a business building).
struct TForfaitRij2021 {
    Int32 TotWaarde;
    Int32 Promillage;
    Int32 PromillageB;
};
extern std::array<TForfaitRij2021, 5> EigenwoningforfaitTabel2021;

// The coefficients of the own contribution to rent allowance of 2021.
extern THuurtoeslagTabel HuurtoeslagTabel2021;

// Writes every constant of 2021 (called with InitFiscDat by the reset of the return's tables and at
// the start of every recalculation).
void InitFiscDat2021();

// The year's records for the formulas that 2020 and 2021 share.
TBox1Jaar Box1Jaar2021();
THeffingskortingenJaar Heffingskortingen2021();

// ---------------------------------------------------------------------------------------------------
// Box 1 and premiums.
// ---------------------------------------------------------------------------------------------------

Int32 GrensToptarief2021();                   // 68507
Int32 GrensEersteSchijf2021(Int32 Leeftijd);  // 35941 above 74, else 35129
Int32 BerekenBelastingBox12021(Int32 Inkomen, Int32 Leeftijd, Int32& Bedrag1, Int32& Bedrag2, Int32& Bedrag3,
                               Int32& Belasting1, Int32& Belasting2, Int32& Belasting3);
Int32 Aftrekbeperking2021(Int32 Inkomen, Int32 Aftrekposten, Int32& DeelBoven, Int32& Beperkt);
AnsiString AftrekbeperkingPercentageTekst2021();  // "6,50"

// The 30/360 day counts of 2021: those of 2020 with February's end on the 28th.
inline Int32 DagenInPeriode2021(std::string_view Periode) { return DagenInPeriodeVanJaar(Periode, 2021); }
inline double JaarfractiePeriode2021(std::string_view Periode) { return JaarfractiePeriodeVanJaar(Periode, 2021); }

// The fraction of 2021 with AOW premium for the state-pension age figure and month: the day count
// from 1 January to the date's day and month, whatever the date's year.
long double AowFractie2021(Int32 AowLeeftijd, Int32 Maand, std::string_view Datum);
// The days of a period before the state-pension month.
Int32 DagenVoorAowMaand(Int32 Dagen, Int32 AowLeeftijd, Int32 Maand, std::string_view Periode);
// Tax and premiums of 2021: in a partial year only the premium limits change; there are no ANW or Wlz
// fractions and the AOW fraction never comes from days. Premium kinds as in 2020 (PremieHeelJaar ...).
Int32 BerekenBelastingEnPremie2021(Int32 Inkomen, Int32 Uitgezonderd, Int32 LeeftijdSchijf, Int32 LeeftijdAow,
                                   Int32 Maand, Int32 SoortAowAnw, Int32 SoortWlz, std::string_view Datum,
                                   std::string_view PeriodeAowAnw, std::string_view PeriodeWlz,
                                   long double& AowPercentage, long double& AnwPercentage,
                                   long double& WlzPercentage, Int32& MaximalePremie, Int32& WlzPremie,
                                   Int32& PremieInkomenAowAnw, Int32& PremieInkomenWlz, Int32& PremiegrensAowAnw,
                                   Int32& PremiegrensWlz, Int32& GrondslagAowAnw, Int32& GrondslagWlz);

// ---------------------------------------------------------------------------------------------------
// Box 2 and box 3.
// ---------------------------------------------------------------------------------------------------

Int32 BelastingBox22021(Int32 Inkomen);
Int32 BelastingBox32021(Int32 Rendement);
// The second argument is not read.
// The box-3 brackets of 2021: their widths, the savings shares and the two rates of return.
TBox3Jaar Box3Jaar2021();
Int32 ForfaitairRendement2021(Int32 Grondslag, Int32 NietGelezen, Int32& Schijf1, Int32& Schijf2, Int32& Schijf3,
                              Int32& Sparen1, Int32& Beleggen1, Int32& Sparen2, Int32& Beleggen2,
                              Int32& RendementSparen1, Int32& RendementBeleggen1, Int32& RendementSparen2,
                              Int32& RendementBeleggen2, Int32& RendementSchijf3);
Int32 HeffingvrijVermogen2021(bool Partners);
Int32 BenutSchuldendrempel2021(Int32 Bedrag, bool Partners);
Int32 AftrekGeringeEigenwoningschuld2021(Int32 Bedrag);
Int32 Eigenwoningforfait2021(Int32 Waarde, Int32 Dagen);

// ---------------------------------------------------------------------------------------------------
// Deductions and business.
// ---------------------------------------------------------------------------------------------------

Int32 BerekenHeffing165En5752021(Int32 Inkomen, Int32 Personen);
Int32 PercentageTotGrens2021(Int32 Bedrag, Int32 Inkomen, Int32 Personen, Int32 Leeftijd1, Int32 Leeftijd2);
Int32 DrempelScholingsuitgaven2021();  // 250
Int32 GiftenAftrek2021(Int32 Inkomen, Int32 Giften, Int32& Drempel);
Int32 Zelfstandigenaftrek2021(bool Volledig);  // 6670, or 3335
inline Int32 MkbWinstvrijstelling2021(Int32 Winst) { return MkbWinstvrijstelling(Winst); }  // 14%, as 2020
inline Int32 TwaalfProcent2021(Int32 Bedrag) { return TwaalfProcent(Bedrag); }              // as 2020
Int32 Startersaftrek2021(Int32 VanToepassing, std::string_view Code, bool Volledig);
void BegrensOp2185(Int32& Bedrag);
Int32 Grensbedrag2021(bool Vlag);

// ---------------------------------------------------------------------------------------------------
// Allowances, childcare, child budget, health-insurance contribution.
// ---------------------------------------------------------------------------------------------------

Int32 ZorgtoeslagNaNormpremie2021(Int32 Standaardpremie, Int32 Inkomen, Int32 Drempel, long double TariefTot,
                                  long double TariefBoven, Int32& Normpremie);
Int32 BerekenToeslag2021(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view Code,
                         long double Fractie, Int32& Normpremie);
Int32 BerekenToeslagPaar2021(Int32 Inkomen, Int32 MaandenZonder, Int32 Vermogen, std::string_view CodeA,
                             std::string_view CodeB, long double FractieA, long double FractieB,
                             Int32& Normpremie);
// Allowance A and B each for one person, and the joint allowance of the two; the norm premium is that
// of the joint computation.
void ZorgtoeslagDrieVarianten(Int32 InkomenA, Int32 InkomenB, Int32 VermogenA, Int32 VermogenB, Int32& ToeslagA,
                              Int32& ToeslagB, Int32& ToeslagSamen, Int32& Normpremie);

long double HuurtoeslagEigenBijdrage2021(Int32 Huishouden, Int32 Inkomen, Int32 Leeftijd);
// The third argument is not read; the outputs are euros with cents.
void BerekenHuurtoeslag2021(Int32 Huishouden, Int32 Inkomen, Int32 NietGelezen, Int32 Leeftijd1, Int32 Leeftijd2,
                            Int32 Soort, Int32 Aantal, Int32 NulVlag, bool PartnerVlag, long double Huur,
                            long double& Kwaliteitskortingsgrens, long double& DeelA, long double& GrondslagB,
                            long double& DeelB, long double& GrondslagC, long double& DeelC,
                            long double& Aftoppingsgrens, long double& MaximaleHuur, long double& Maandtoeslag,
                            long double& EigenBijdrage, long double& Jaartoeslag);
bool JongHuishouden(Int32 Leeftijd1, Int32 Leeftijd2, Int32 Aantal, bool PartnerVlag);
long double BegrensVerschil(long double X, long double Laag, long double Hoog);

Int32 KinderopvangKosten2021(std::string_view Code, long double UrenOpvang, long double UrenGewerkt,
                             long double Uurprijs);
// The seventh argument is not read.
Int32 KindgebondenBudget2021(Int32 Inkomen, Int32 Vermogen, Int32 KinderenOnder12, Int32 Kinderen12Tot16,
                             Int32 Kinderen16Tot18, bool Alleenstaand, Int32 NietGelezen, Int32& Basis,
                             Int32& Bedrag12Tot16, Int32& Bedrag16Tot18, Int32& Alleenstaandebedrag,
                             Int32& Vermindering);

Int32 MaxBijdrageinkomenZvw2021();  // 58311
Int32 BijdrageZvwPercentage2021(Int32 Inkomen);

// ---------------------------------------------------------------------------------------------------
// Annual-premium room.
// ---------------------------------------------------------------------------------------------------

Int32 Franchise2021();  // 12672
Int32 Premiegrondslag2021(Int32 Inkomen);
Int32 BerekenJaarruimte2021(Int32 Leeftijd, Int32 Inkomen1, Int32 Inkomen2, Int32 Inkomen3, Int32 FactorA,
                            Int32 Vermindering1, Int32 Vermindering2, Int32& FactorAVermindering,
                            Int32& BrutoRuimte, Int32& TotaalVerminderingen);
Int32 Reserveringsruimte2021(std::string_view Geboortedatum, Int32 Ruimte, Int32 Grondslag);

// ---------------------------------------------------------------------------------------------------
// Texts.
// ---------------------------------------------------------------------------------------------------

AnsiString PercentageTekst2021(long double X);  // "9,45%"
AnsiString DrieDecimalenTekst2021(long double X);  // print notation, 3 decimals in a field of 5
AnsiString TweeDecimalenTekst2021(long double X);  // print notation, 2 decimals in a field of 3

// ---------------------------------------------------------------------------------------------------
// Tax credits of 2021.
// ---------------------------------------------------------------------------------------------------

Int32 AlgemeneHeffingskorting2021(Int32 Inkomen, Int32& Afbouw);
Int32 Arbeidskorting2021(Int32 Inkomen, Int32 Maximum, Int32& Afbouw);
// 4205, with the percentage of the second step (28.771).
Int32 ArbeidskortingMaximumMetPercentage2021(long double& PercentageStap2);
Int32 Combinatiekorting2021(Int32 Inkomen, Int32 Extra);
Int32 OuderenkortingBerekend2021(Int32 Inkomen);
Int32 Uitbetaalbaar2021(Int32 Bedrag, std::string_view Geboortedatum, bool DatumToetsen);

// The credits of 2021 with their split: the arguments of BerekenHeffingskortingen, except that the
// eighth is the minimum earned-income credit, the eleventh the life-course leave credit itself, and the
// twelfth and thirteenth are not read.
void BerekenHeffingskortingen2021(THeffingskortingRecord& Record, std::string_view Geboortedatum,
                                  std::string_view Peildatum, Int32 Arbeidsinkomen, Int32 ExtraCombinatie,
                                  Int32 InkomenOuderen, Int32 Leeftijd, Int32 MinimumArbeidskorting,
                                  Int32 GroenBedrag, Int32 BereiktInJaar, Int32 Levensloopkorting,
                                  Int32 NietGelezen12, Int32 NietGelezen13, Int32 NietGelezen14,
                                  Int32 NietGelezen15, Int32 NietGelezen16, Int32 InkomenAlgemeen,
                                  Int32 NietGelezen18, bool Combinatie, Int32 NietGelezen20, Int32 NietGelezen21,
                                  Int32 NietGelezen22, bool AlleenstaandeOuderen, bool Jonggehandicapt);
// The split of rows 0-12 into a tax part and premium parts, row 14's sums, and rows 15 and 16.
void SplitsHeffingskortingen2021(THeffingskortingRecord& Record);

// The parts of credit rows 100-116, one row of seven integers each; rows 100-112 are filled here.
struct TKortingDelen {
    Int32 Totaal = 0;
    Int32 Belastingdeel = 0;
    Int32 AowDeel = 0;
    Int32 Vrij1 = 0;
    Int32 Vrij2 = 0;
    Int32 Vrij3 = 0;
    Int32 Premiedeel = 0;
};
inline constexpr Int32 EersteKortingRij = 100;
using TKortingDelenTabel = std::array<TKortingDelen, 17>;

// What the person's year looks like for the parts of a credit row: three kinds (kind C: 0 whole year,
// 1 none, other values partial), a flag, the days, the days insured per scheme, the month of reaching
// state-pension age and the age figure on 1 January. The next-year indication supplies them.
struct TDelenInvoer2021 {
    Int32 SoortA = 0;
    Int32 SoortB = 0;
    Int32 SoortC = 0;
    bool Vlag = false;
    Int32 Dagen = 360;
    Int32 DagenAow = 360;
    Int32 DagenAnw = 360;
    Int32 DagenWlz = 360;
    Int32 AowMaand = 0;
    Int32 Leeftijd = 0;
};
// The parts of one row (100-112) from the split record; the record's applied parts follow the
// fractions used.
void DelenPerRij2021(THeffingskortingRecord& Record, TKortingDelenTabel& Delen, Int32 Rij,
                     const TDelenInvoer2021& Invoer);
// All rows 100-112, on a copy of the record.
void DelenPerRij2021Alle(const THeffingskortingRecord& Record, TKortingDelenTabel& Delen,
                         const TDelenInvoer2021& Invoer);
void UitbetaalbareKortingen2021(const TKortingDelenTabel& Delen, std::string_view Geboortedatum,
                                Int32& Algemeen, Int32& Uitbetaalbaar, Int32& Totaal, Int32& Combinatie,
                                Int32& Arbeid);
