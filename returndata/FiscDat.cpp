// The constants, tables and shared year values of 2020, and their initialisation.
#include "returndata/FiscDat.h"

#include <exception>

#include "foundation/Datums.h"
#include "foundation/JaarCodes.h"
#include "foundation/LogFile.h"

namespace {

// Typed constants that InitFiscDat copies into their globals.
constexpr TReisaftrekTabel kReisaftrekTabel = {{{10, 0},
                                                {15, 463},
                                                {20, 616},
                                                {30, 1028},
                                                {40, 1275},
                                                {50, 1662},
                                                {60, 1849},
                                                {70, 2050},
                                                {80, 2121},
                                                {2147483647, 2150}}};
// Rows run in rising order of the upper value, because the first row that fits is the one that
// applies. A value of 50000 still falls in the third row and gives 35, which is 0.35%, while 50001
// moves on to 45. The last row's limit is the largest 32-bit integer, so a search finds a row for
// every value.
constexpr TForfaitTabel kEigenwoningforfaitTabel = {{{12500, 0, 90, 95},
                                                     {25000, 20, 115, 120},
                                                     {50000, 35, 125, 130},
                                                     {75000, 45, 140, 145},
                                                     {2147483647, 60, 155, 165}}};
// Amounts are in cents, so 908 stands for 9.08 euros per day per 1000 net tons in the lowest tier.
constexpr std::array<Int32, 4> kTonnageBedragen = {908, 681, 454, 227};

}  // namespace

// The constants start at zero and are written before anything else runs (and again by every InitFiscDat).
// Business.
Int32 MaxToevoegingOudedagsreserve, ZelfstandigenaftrekBedrag, StartersaftrekBedrag, StartersaftrekVerminderd,
    SpeurEnOntwikkelingsaftrekBedrag, SpeurEnOntwikkelingsaftrekStarters, StakingsaftrekBedrag,
    ResultaatgrensEenmanszaak;
// Investments and travel.
Int32 KiaBovengrens2020, KiaBovengrens2021, KiaOndergrens, KiaMinimumPerBedrijfsmiddel, MinimumMilieuEnergieBedrag;
Int32 ReisaftrekCentPerKilometer, ReisaftrekMaximum;
// Premium room, care and study costs, bracket code.
Int32 FranchiseBedrag, MaximumPremiegrondslag, InhaalruimteMaximum, InhaalruimteMaximumOuderen;
Int32 DrempelverminderingPerPersoon, GrensZorgkostenDrempel, ScholingsuitgavenDrempel, ScholingsuitgavenMaximum;
// Three limits divide the threshold income into four ranges, so they must stay in rising order.
std::array<Int32, 3> SchijfCodeGrenzen;
Int32 VerhogingspercentageNormaal, VerhogingspercentageAow, VerhogingInkomensgrens;
// Weekend costs, gifts, green investments, assessment, box 3.
Int32 WeekendBedragPerDag, WeekendCentPerKilometer, GiftenMinimumDrempel, VrijstellingGroenPerPersoon;
Int32 AanslaggrensBedrag, TeruggaafDrempelBedrag, AanslaggrensVlakBoven;
Int32 SchuldendrempelPerPersoon, HeffingvrijVermogenPersoon, HeffingvrijVermogenPartners;
// Box 1 and the tax credits.
Int32 EersteSchijfGrens, TweedeSchijfBreedte, EersteSchijfGrensVoor1946, TweedeSchijfBreedteVoor1946;
Int32 AlgemeneHeffingskortingMaximum, ArbeidskortingStap1Maximum, ArbeidskortingStap2Drempel,
    ArbeidskortingStap2Maximum, ArbeidskortingStap3Drempel, ArbeidskortingMaximumBedrag;
Int32 CombinatiekortingDrempel, CombinatiekortingBasis, CombinatiekortingMaximum;
// Kept as a fraction (0.1145 for 11.45%), unlike the Verhogingspercentage values above, which are
// whole percentages.
long double CombinatiekortingPercentage;
Int32 JonggehandicaptenkortingBedrag, OuderenkortingInkomensgrens, OuderenkortingBedrag,
    AlleenstaandeOuderenkortingBedrag, LevensloopkortingPerJaar;
std::array<Int32, 4> TonnageBedragen;

// The four premium-room tables share one index, the year less PremieruimteEersteJaar: 2000 is
// entry 0 and 2020 is entry 20. An added year needs an entry in each of them, and a larger array
// size in the header.
TPremieruimteJaren PremieruimteFranchise;
TPremieruimteJaren PremieruimteMaximum;
TPremieruimteReeksen PremieruimtePercentage;
TPremieruimteReeksen PremieruimteFactorAMaal;
// This table starts at 2016 instead of 2000, so 2018 is entry 2 (0.4805) and the premium-room
// index does not fit it.
std::array<long double, 5> NettoBrutoFactoren;
TReisaftrekTabel ReisaftrekTabel;
TForfaitTabel EigenwoningforfaitTabel;

// One row per birthday year group is not stored here; the index is the calendar year less
// AowTabelEersteJaar. For 2020 that is row 8, 66 years and 4 months, and the last row is 2024 with
// 67 years. The equal rows for 2019, 2020 and 2021 must all stay, or the later years would shift.
const std::array<TAowLeeftijd, 13> AowLeeftijdTabel = {{{65, 0},
                                                        {65, 1},
                                                        {65, 2},
                                                        {65, 3},
                                                        {65, 6},
                                                        {65, 9},
                                                        {66, 0},
                                                        {66, 4},
                                                        {66, 4},
                                                        {66, 4},
                                                        {66, 7},
                                                        {66, 10},
                                                        {67, 0}}};

// The bounds are rent per mille of the value. A rent of 5000 on a value of 200000 is 25 per mille,
// which lies above 20 and up to 30, so the third row gives 56 percent. Ratios above 70 have no row
// here.
const std::array<THuurWaardeRij, 7> HuurWaardeTabel = {
    {{10, 45}, {20, 51}, {30, 56}, {40, 62}, {50, 67}, {60, 73}, {70, 78}}};

// Rows rise by income limit, and both percentages fall or stay level. An income of 30000 lies
// above 29156 and up to 30581, which gives 9260 (92.60%) for the first child and 9510 for each
// further child. The array has a fixed 69 rows: leaving one out still compiles, but adds a row of
// zeros after the row with the largest limit.
const TKinderopvangTabel KinderopvangTabel2020 = {{
    {19890, 9600, 9600}, {21215, 9600, 9600}, {22537, 9600, 9600}, {23863, 9600, 9600},
    {25188, 9600, 9600}, {26512, 9560, 9570}, {27836, 9450, 9550}, {29156, 9350, 9530},
    {30581, 9260, 9510}, {32004, 9200, 9500}, {33430, 9100, 9480}, {34853, 9050, 9460},
    {36280, 8970, 9460}, {37704, 8890, 9460}, {39161, 8830, 9460}, {40622, 8750, 9460},
    {42082, 8680, 9460}, {43542, 8610, 9460}, {45004, 8520, 9460}, {46465, 8470, 9460},
    {47924, 8390, 9460}, {49385, 8330, 9460}, {50981, 8240, 9460}, {54110, 8090, 9460},
    {57238, 8010, 9420}, {60368, 7900, 9360}, {63499, 7680, 9320}, {66627, 7450, 9290},
    {69758, 7230, 9220}, {72887, 6990, 9170}, {76016, 6760, 9120}, {79148, 6540, 9050},
    {82276, 6310, 9000}, {85408, 6090, 8960}, {88537, 5840, 8930}, {91665, 5620, 8860},
    {94795, 5400, 8820}, {97987, 5160, 8770}, {101192, 4960, 8700}, {104397, 4750, 8650},
    {107602, 4540, 8610}, {110805, 4330, 8580}, {114011, 4140, 8510}, {117218, 3950, 8450},
    {120423, 3760, 8410}, {123625, 3570, 8350}, {126831, 3410, 8320}, {130037, 3330, 8250},
    {133241, 3330, 8190}, {136446, 3330, 8090}, {139650, 3330, 8060}, {142856, 3330, 7980},
    {146064, 3330, 7890}, {149266, 3330, 7830}, {152472, 3330, 7740}, {155675, 3330, 7690},
    {158882, 3330, 7620}, {162088, 3330, 7550}, {165292, 3330, 7480}, {168497, 3330, 7380},
    {171699, 3330, 7330}, {174906, 3330, 7260}, {178110, 3330, 7180}, {181317, 3330, 7110},
    {184522, 3330, 7050}, {187726, 3330, 6980}, {190932, 3330, 6900}, {194135, 3330, 6850},
    {2147483647, 3330, 6760},
}};

// The percentages match the 2020 table row by row and only the income limits are higher. An income
// of 28000 therefore gets 9450 for the first child here, against 9350 in the 2020 table.
const TKinderopvangTabel KinderopvangTabel2021 = {{
    {20302, 9600, 9600}, {21654, 9600, 9600}, {23004, 9600, 9600}, {24357, 9600, 9600},
    {25709, 9600, 9600}, {27061, 9560, 9570}, {28412, 9450, 9550}, {29760, 9350, 9530},
    {31214, 9260, 9510}, {32666, 9200, 9500}, {34122, 9100, 9480}, {35574, 9050, 9460},
    {37031, 8970, 9460}, {38384, 8890, 9460}, {39972, 8830, 9460}, {41463, 8750, 9460},
    {42953, 8680, 9460}, {44443, 8610, 9460}, {45936, 8520, 9460}, {47427, 8470, 9460},
    {48916, 8390, 9460}, {50407, 8330, 9460}, {52036, 8240, 9460}, {55230, 8090, 9460},
    {58423, 8010, 9420}, {61618, 7900, 9360}, {64813, 7680, 9320}, {68006, 7450, 9290},
    {71202, 7230, 9220}, {74396, 6990, 9170}, {77590, 6760, 9120}, {80786, 6540, 9050},
    {83979, 6310, 9000}, {87176, 6090, 8960}, {90370, 5840, 8930}, {93562, 5620, 8860},
    {96757, 5400, 8820}, {100015, 5160, 8770}, {103287, 4960, 8700}, {106558, 4750, 8650},
    {109829, 4540, 8610}, {113099, 4330, 8580}, {116371, 4140, 8510}, {119644, 3950, 8450},
    {122916, 3760, 8410}, {126184, 3570, 8350}, {129456, 3410, 8320}, {132729, 3330, 8250},
    {135999, 3330, 8190}, {139270, 3330, 8090}, {142541, 3330, 8060}, {145813, 3330, 7980},
    {149088, 3330, 7890}, {152356, 3330, 7830}, {155628, 3330, 7740}, {158897, 3330, 7690},
    {162171, 3330, 7620}, {165443, 3330, 7550}, {168714, 3330, 7480}, {171985, 3330, 7380},
    {175253, 3330, 7330}, {178527, 3330, 7260}, {181797, 3330, 7180}, {185070, 3330, 7110},
    {188342, 3330, 7050}, {191612, 3330, 6980}, {194884, 3330, 6900}, {198154, 3330, 6850},
    {2147483647, 3330, 6760},
}};

// The position in the array is the only thing that identifies a text, so inserting one shifts
// those after it. The first four say that there is no assessment, the last four that there is one.
const std::array<AnsiString, 8> AanslagStatusTeksten = {
    "Geen aanslag (gekozen)",
    "Geen aanslag (belasting onder aanslaggrens)",
    "Geen aanslag (teruggaaf onder drempel)",
    "Geen aanslag (alles terug te ontvangen)",
    "Aanslag (belasting vlak boven grens)",
    "Aanslag (belasting boven grens)",
    "Aanslag (voorlopige teruggaaf wegens aftrekposten)",
    "Aanslag (voorlopige teruggaaf foutief/te hoog)",
};

// Shared year values: empty until the unit's initialisation.
char ProgrammaSoortConstante = 'A';
// Stays the null character until KopieerProgrammaSoort runs. Changing ProgrammaSoortConstante
// alone does not reach it.
char ProgrammaSoort = '\0';
// These strings are defined above the initialisers further down, because globals in one source
// file are constructed from top to bottom. Moved below them, a string could be constructed after
// it was filled and lose its text.
AnsiString VolgendJaarKort;
AnsiString BelastingjaarKort;
AnsiString BelastingjaarTekst;
AnsiString VolgendJaarTekst;
AnsiString JaarDaarnaTekst;
AnsiString VorigJaarTekst;
AnsiString BelastingjaarKort2;
AnsiString VorigJaarKort;
AnsiString VolgendJaarKort2;
Int32 VolgendJaar = 0;
Int32 VorigJaar = 0;

// FiscDatInitialisatie leaves these five alone; ZetSoftwareIdentificatie fills them together.
AnsiString SoftwarePakket;
AnsiString SoftwareVersie;
AnsiString SoftwareSoort;
AnsiString SoftwareCode;
AnsiString SoftwareCodeVersie;

namespace {

// Counts the calls of FiscDatInitialisatie. It starts from a constant, so it already holds zero
// when the initialisers below make the first call.
int gInitialisaties = 0;

// Every value is a literal or is derived from one written earlier in the same call, so a repeated
// call gives the same result and overwrites whatever was changed in these globals since. The
// shared year values are not touched.
void SchrijfConstanten() {
    using rt::checked::mul;
    using rt::checked::sub;
    MaxToevoegingOudedagsreserve = 9218;
    ZelfstandigenaftrekBedrag = 7030;
    StartersaftrekBedrag = 2123;
    StartersaftrekVerminderd = 1062;
    SpeurEnOntwikkelingsaftrekBedrag = 12980;
    SpeurEnOntwikkelingsaftrekStarters = 6494;
    StakingsaftrekBedrag = 3630;
    ResultaatgrensEenmanszaak = 5000;
    KiaBovengrens2020 = 318449;
    KiaBovengrens2021 = 323544;
    KiaOndergrens = 2400;
    KiaMinimumPerBedrijfsmiddel = 450;
    MinimumMilieuEnergieBedrag = 2500;
    ReisaftrekCentPerKilometer = 24;
    ReisaftrekMaximum = 2150;
    FranchiseBedrag = 12472;
    MaximumPremiegrondslag = 97639;
    InhaalruimteMaximum = 7371;
    InhaalruimteMaximumOuderen = 14552;
    DrempelverminderingPerPersoon = 136;
    GrensZorgkostenDrempel = 41765;
    ScholingsuitgavenDrempel = 250;
    ScholingsuitgavenMaximum = 15000;
    // A whole-array assignment replaces all three limits at once.
    SchijfCodeGrenzen = {32252, 48377, 64495};
    VerhogingspercentageNormaal = 40;
    VerhogingspercentageAow = 113;
    VerhogingInkomensgrens = 35375;
    WeekendBedragPerDag = 11;
    WeekendCentPerKilometer = 19;
    GiftenMinimumDrempel = 60;
    VrijstellingGroenPerPersoon = 59477;
    AanslaggrensBedrag = 47;
    TeruggaafDrempelBedrag = 15;
    AanslaggrensVlakBoven = 51;
    SchuldendrempelPerPersoon = 3100;
    HeffingvrijVermogenPersoon = 30846;
    // Reads the amount written on the line before, so the order matters: 2 x 30846 = 61692.
    HeffingvrijVermogenPartners = mul(HeffingvrijVermogenPersoon, 2);
    EersteSchijfGrens = 34712;
    // This is a width, not a limit. The top bracket starts at 34712 + 33795 = 68507, and the older
    // group's pair gives the same point: 35375 + 33132 = 68507. A change to one pair has to keep
    // that sum if both groups are to share the top limit.
    TweedeSchijfBreedte = 33795;
    EersteSchijfGrensVoor1946 = 35375;
    TweedeSchijfBreedteVoor1946 = 33132;
    AlgemeneHeffingskortingMaximum = 2711;
    ArbeidskortingStap1Maximum = 279;
    ArbeidskortingStap2Drempel = 9921;
    ArbeidskortingStap2Maximum = 3595;
    ArbeidskortingStap3Drempel = 21430;
    ArbeidskortingMaximumBedrag = 3819;
    CombinatiekortingDrempel = 5072;
    CombinatiekortingBasis = 0;
    CombinatiekortingMaximum = 2881;
    CombinatiekortingPercentage = 0.1145L;
    JonggehandicaptenkortingBedrag = 749;
    OuderenkortingInkomensgrens = 37372;
    OuderenkortingBedrag = 1622;
    AlleenstaandeOuderenkortingBedrag = 436;
    LevensloopkortingPerJaar = 219;
    TonnageBedragen = kTonnageBedragen;

    // Written before the maxima, because the loop below subtracts these amounts from the round
    // limits.
    PremieruimteFranchise = {9896,  9896,  10203, 10571, 10571, 10719, 10816, 10990, 11155, 11345, 11561,
                             11631, 11829, 11829, 11829, 11936, 11996, 12032, 12129, 12275, 12472};
    // The six zeros at the end are the entries for 2015 to 2020, which the loop below fills in.
    // The earlier years are stored as final amounts.
    PremieruimteMaximum = {132771, 132771, 136887, 141815, 145219, 147253, 148579,
                           150957, 104806, 155827, 158788, 159741, 162457, 162457,
                           162457, 0,      0,      0,      0,      0,      0};
    // 2015 to 2020: a round limit less the franchise of the year.
    const std::array<Int32, 6> grenzen = {100000, 101519, 103317, 105075, 107593, 110111};
    // The bound 6 is the number of round limits. Together with the first index it ends exactly at
    // the last entry of the 21.
    for (Int32 i = 0; i < 6; ++i) {
        // Turns the loop counter into the table index: 2015 - 2000 + 0 = 15 for the first limit,
        // and 20 for the last.
        const Int32 j = 2015 - PremieruimteEersteJaar + i;
        // For 2015 this gives 100000 - 11936 = 88064, and for 2020 it gives 110111 - 12472 =
        // 97639. The latter equals MaximumPremiegrondslag, which is written separately above, so
        // the two must be changed together.
        PremieruimteMaximum[j] = sub(grenzen[i], PremieruimteFranchise[j]);
    }
    // The rate is 0.17 through 2013, 0.155 in 2014, 0.138 from 2015 to 2017 and 0.133 from 2018.
    // The multipliers below change in the same years.
    PremieruimtePercentage = {0.17L, 0.17L, 0.17L,  0.17L,  0.17L,  0.17L,  0.17L,
                              0.17L, 0.17L, 0.17L,  0.17L,  0.17L,  0.17L,  0.17L,
                              0.155L, 0.138L, 0.138L, 0.138L, 0.133L, 0.133L, 0.133L};
    PremieruimteFactorAMaal = {7.5L, 7.5L, 7.5L, 7.5L, 7.5L, 7.5L,  7.5L,  7.5L,  7.5L,  7.5L, 7.5L,
                               7.5L, 7.5L, 7.5L, 7.2L, 6.5L, 6.5L, 6.5L, 6.27L, 6.27L, 6.27L};
    NettoBrutoFactoren = {0.48L, 0.48L, 0.4805L, 0.4825L, 0.505L};
    // The last row's amount, 2150, is also written above as ReisaftrekMaximum; changing one does
    // not change the other.
    ReisaftrekTabel = kReisaftrekTabel;
    EigenwoningforfaitTabel = kEigenwoningforfaitTabel;
}

// The constants hold their values before the first reset of the return's tables, so that no formula
// ever reads a zero; and the unit's initialisation runs when the program starts.
const bool gConstantenGeschreven = (SchrijfConstanten(), true);
// The comma expression runs the call and then yields true, which lets a void function run as part
// of initialising a global. It stands after the constants' initialiser, so those are written
// first.
const bool gGeinitialiseerd = (FiscDatInitialisatie(), true);

}  // namespace

// Fills the year values and registers the source of the caption years. The registered function
// reads the global strings each time it is called, so it returns their contents at that moment and
// not a copy made here.
void FiscDatInitialisatie() {
    // The count is compared before it is raised: the first call sees 0 and goes on, the second
    // sees 1 and returns. Year values changed after the first call are therefore not reset by
    // calling this again.
    if (gInitialisaties++ != 0) return;
    // Copies whatever the constant holds at this moment, which is 'A' unless it was set earlier. A
    // later change needs its own call of KopieerProgrammaSoort.
    KopieerProgrammaSoort();
    VolgendJaarKort = "21";
    BelastingjaarKort = "20";
    BelastingjaarTekst = "2020";
    VolgendJaarTekst = "2021";
    JaarDaarnaTekst = "2022";
    VorigJaarTekst = "2019";
    BelastingjaarKort2 = "20";
    VorigJaarKort = "19";
    VolgendJaarKort2 = "21";
    // The numbers and the texts are set independently, so a change of year must be made in each
    // form: short text, long text and number.
    VolgendJaar = 2021;
    VorigJaar = 2019;
    Belastingjaar = 2020;
    // Captions write the years as codes ("####", "###+"); they read them from here.
    ZetJaarTekstenBron([] { return TJaarTeksten{BelastingjaarTekst, VolgendJaarTekst, VorigJaarTekst, JaarDaarnaTekst}; });
}

// Changes only the source value. ProgrammaSoort keeps its old character until the next copy, so a
// caller that needs the new kind at once must also call KopieerProgrammaSoort.
void ZetProgrammaSoortConstante(char Soort) { ProgrammaSoortConstante = Soort; }

void KopieerProgrammaSoort() { ProgrammaSoort = ProgrammaSoortConstante; }

// Replaces all five values on every call, without a guard, so the last call counts and an empty
// argument clears its value.
void ZetSoftwareIdentificatie(const AnsiString& Pakket, const AnsiString& Versie, const AnsiString& Soort,
                              const AnsiString& Code, const AnsiString& CodeVersie) {
    SoftwarePakket = Pakket;
    SoftwareVersie = Versie;
    SoftwareSoort = Soort;
    SoftwareCode = Code;
    SoftwareCodeVersie = CodeVersie;
}

// Rewrites the constants that were already written at program start, which undoes any change made
// to them in between. The year values and ProgrammaSoort are left as they are.
void InitFiscDat() {
    try {
        SchrijfConstanten();
    } catch (const std::exception& e) {
        // The literal is wrapped in an AnsiString first, because two plain character pointers
        // cannot be joined with a plus. The exception ends here, so the caller gets no sign of the
        // failure and continues.
        ErrorMessage(AnsiString("Fout in InitFiscDat: ") + e.what(), mtError, mbOK, 0, false);
    }
}
