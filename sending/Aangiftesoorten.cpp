/*
 * Turns the number of a message kind into its name, its filing year and yes/no answers about its
 * group. Names come from a fixed table first and otherwise from the pattern of the yearly blocks;
 * years come from a row of exceptions and then a formula; groups are plain lists of ids. These
 * sources do not read each other, so a new yearly block has to be added to the tables, to
 * IndieningsJaar and to the group lists separately.
 */
#include "sending/Aangiftesoorten.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace {

using rt::Int32;

// The kinds up to 119 and the ones inserted later; the yearly blocks from 120 on follow their pattern.
struct TSoortNaam {
    Int32 Id;
    const char* Naam;
};
// Ids that are neither here nor in a block, such as 27, 88 and 151, have no name. The entries from
// 150 on lie between the blocks, so this table and the blocks do not claim the same id.
constexpr TSoortNaam SoortNamenVast[] = {
    {0, "IB 2001"},         {1, "IB 2001 O"},       {2, "VpB 2001"},        {3, "Best.EKA's"},
    {4, "IB 2002"},         {5, "IB 2002 O"},       {6, "VpB 2002"},        {7, "Best.EKA's"},
    {8, "VIA's"},           {9, "UZGB"},            {10, "IB 2003"},        {11, "IB 2003 W"},
    {12, "VpB 2003"},       {13, "Best.EKA's"},     {14, "OB 2004"},        {15, "ICL 2004"},
    {16, "Loon 2004"},      {17, "EKA status"},     {18, "EKA's"},          {19, "Bericht"},
    {20, "IB 2004"},        {21, "IB 2004 W"},      {22, "VpB 2004"},       {23, "Best.EKA's"},
    {24, "OB 2005"},        {25, "ICL 2005"},       {26, "Loon 2005"},      {30, "IB 2005"},
    {31, "IB 2005 W"},      {32, "VpB 2005"},       {33, "SBA's"},          {34, "OB 2006"},
    {35, "ICL 2006"},       {36, "Loon 2006"},      {37, "SBU's"},          {40, "IB 2006"},
    {41, "IB 2006 W"},      {42, "VpB 2006"},       {43, "Aanvr.SBA's"},    {44, "OB 2007"},
    {45, "ICL 2007"},       {46, "Loon 2007"},      {50, "IB 2007"},        {51, "IB 2007 W"},
    {52, "VpB 2007"},       {53, "Intr.SBA's"},     {54, "OB 2008"},        {55, "ICL 2008"},
    {56, "Loon 2008"},      {57, "Uitstel 2007"},   {58, "Schatting 07/08"}, {60, "IB 2008"},
    {61, "IB 2008 W"},      {62, "VpB 2008"},       {63, "Act.VIA"},        {64, "OB 2009"},
    {65, "ICL 2009"},       {66, "Loon 2009"},      {67, "Uitstel 2008"},   {68, "Schatting"},
    {69, "VA 2009"},        {70, "IB 2009"},        {71, "IB 2009 W"},      {72, "VpB 2009"},
    {73, "VA 2009 nw"},     {74, "OB 2010"},        {75, "ICP 2010"},       {76, "Loon 2010"},
    {77, "Uitstel 2009"},   {78, "SO VpB 09/10"},   {79, "VA 2010"},        {80, "IB 2010"},
    {81, "Toeslagen 2011"}, {82, "VpB 2010"},       {83, "VA 2010 nw"},     {84, "OB 2011"},
    {85, "ICP 2011"},       {86, "Loon 2011"},      {87, "Uitstel 2010"},   {89, "VA 2011"},
    {90, "IB 2011"},        {91, "Toeslagen 2012"}, {92, "VpB 2011"},       {93, "Aanvr.VIA"},
    {94, "OB 2012"},        {95, "ICP 2012"},       {96, "Loon 2012"},      {97, "Uitstel 2011"},
    {98, "Aanw.ps 2011"},   {99, "VA 2012"},        {100, "IB 2012"},       {101, "Toeslagen 2013"},
    {102, "VpB 2012"},      {103, "Ann.VIA"},       {104, "OB 2013"},       {105, "ICP 2013"},
    {106, "Loon 2013"},     {107, "Uitstel 2012"},  {108, "Aanw.ps 2012"},  {109, "VA 2013"},
    {110, "IB 2013"},       {111, "Toeslagen 2014"}, {112, "VpB 2013"},     {113, "VIA ophalen"},
    {114, "OB 2014"},       {115, "ICP 2014"},      {116, "Loon 2014"},     {117, "Uitstel 2013"},
    {118, "Aanw.ps 2013"},  {119, "VA 2014"},       {150, "OBSUP -2014"},   {154, "Erven 2017"},
    {155, "Schenken 2017"}, {156, "Erven 2018"},    {157, "Schenken 2018"}, {158, "Erven 2019"},
    {159, "Schenken 2019"}, {190, "Erven 2020"},    {191, "Schenken 2020"},
};

// A yearly block: its first id, its tax year and its size (ten ids, twelve from 192 on).
struct TSoortBlok {
    // A block runs from Begin up to but not including Begin + Grootte. Grootte may not exceed the
    // twelve entries of SoortBlokPlaatsen, which is indexed without a further check.
    Int32 Begin, Jaar, Grootte;
};
constexpr TSoortBlok SoortBlokken[] = {{120, 2014, 10}, {130, 2015, 10}, {140, 2016, 10}, {160, 2017, 10},
                                       {170, 2018, 10}, {180, 2019, 10}, {192, 2020, 12}, {204, 2021, 12}};
// Per place in a block: the word and whether the year is the tax year (0) or the next (1).
struct TBlokPlaats {
    const char* Woord;
    Int32 JaarErbij;
};
constexpr TBlokPlaats SoortBlokPlaatsen[] = {{"IB", 0},      {"Toeslagen", 1}, {"VpB", 0},     {"OBSUP", 1},
                                             {"OB", 1},      {"ICP", 1},       {"Loon", 1},    {"Uitstel", 0},
                                             {"Aanw.ps", 0}, {"VA", 1},        {"Erven", 1},   {"Schenken", 1}};

bool soortIn(Int32 Id, std::initializer_list<Int32> Leden) {
    return std::find(Leden.begin(), Leden.end(), Id) != Leden.end();
}

}  // namespace

rt::AnsiString AangifteSoortNaam(Int32 ProgramID) {
    for (const TSoortNaam& S : SoortNamenVast)
        if (S.Id == ProgramID) return S.Naam;
    for (const TSoortBlok& B : SoortBlokken)
        if (ProgramID >= B.Begin && ProgramID < B.Begin + B.Grootte) {
            // For 193 the block starts at 192, so place 1 gives Toeslagen with the next year, 2020
            // + 1: "Toeslagen 2021".
            const TBlokPlaats& P = SoortBlokPlaatsen[ProgramID - B.Begin];
            return rt::AnsiString(P.Woord) + " " + std::to_string(B.Jaar + P.JaarErbij);
        }
    return "Onbekend";
}

// The tests run from top to bottom and the first hit decides; what passes them gets its year from
// the formula at the end. That formula fits the blocks of ten up to 149: 120 (IB 2014) gives 12 +
// 2003 = 2015.
Int32 IndieningsJaar(Int32 ProgramID) {
    if (ProgramID >= 0 && ProgramID <= 2) return 2002;
    if (soortIn(ProgramID, {8, 9, 13, 17, 18, 19, 23, 33, 37, 53, 59, 63, 103})) return 0;
    if (ProgramID == 150) return 2014;
    if (ProgramID == 152 || ProgramID == 153) return 2016;
    if (ProgramID == 154 || ProgramID == 155) return 2017;
    if (ProgramID == 158 || ProgramID == 159) return 2019;
    // The ten ids from 150 to 159 shift the later blocks: the formula would give 160 (IB 2017) the
    // year 16 + 2003 = 2019, one too many. 156 and 157 need no line of their own, since 15 + 2003
    // is already 2018.
    if (ProgramID >= 160 && ProgramID <= 169) return 2018;
    if (ProgramID >= 170 && ProgramID <= 179) return 2019;
    if (ProgramID >= 180 && ProgramID <= 191) return 2020;
    if (ProgramID >= 192 && ProgramID <= 203) return 2021;
    if (ProgramID >= 204 && ProgramID <= 215) return 2022;
    // Integer division truncates towards zero, as the rule's div does.
    return ProgramID / 10 + 2003;
}

// A "0" does not prove that the year is missing: 180 is filed in 2020 and gives "0" as well. 192
// is filed in 2021 and gives "1".
rt::AnsiString JaarCijfer(Int32 ProgramID) {
    const Int32 Jaar = IndieningsJaar(ProgramID);
    return std::to_string(Jaar % 10);
}

// The second IB kinds of a year (1, 5, 11 and so on up to 71) count too. From 81 on that place
// belongs to Toeslagen, so 81 and 91 are left out.
bool IsIBSoort(Int32 Id) {
    return soortIn(Id, {0, 1, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 60, 61, 70, 71, 80, 90, 100, 110, 120, 130,
                        140, 160, 170, 180, 192, 204});
}
bool IsVpbSoort(Int32 Id) {
    return soortIn(Id, {2, 6, 12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112, 122, 132, 142, 162, 172, 182, 194, 206});
}
bool IsIBOfVpbSoort(Int32 Id) { return IsIBSoort(Id) || IsVpbSoort(Id); }
bool IsOBSoort(Int32 Id) {
    return soortIn(Id, {14, 24, 34, 44, 54, 64, 74, 84, 94, 104, 114, 124, 134, 144, 164, 174, 184, 196, 208});
}
// Covers the kinds named ICL (15 to 65) as well as those named ICP from 75 on.
bool IsICPSoort(Int32 Id) {
    return soortIn(Id, {15, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 125, 135, 145, 165, 175, 185, 197, 209});
}
bool IsOBSUPSoort(Int32 Id) { return soortIn(Id, {123, 133, 143, 150, 163, 173, 183, 195, 207}); }
bool IsLoonSoort(Int32 Id) {
    return soortIn(Id, {16, 26, 36, 46, 56, 66, 76, 86, 96, 106, 116, 126, 136, 146, 166, 176, 186, 198, 210});
}
// The VA kinds marked "nw", 73 and 83, are not in this list but in IsVANieuwSoort, so a caller
// that wants both groups must test both.
bool IsVASoort(Int32 Id) {
    return soortIn(Id, {69, 79, 89, 99, 109, 119, 129, 139, 149, 169, 179, 189, 201, 213});
}
bool IsVANieuwSoort(Int32 Id) { return Id == 73 || Id == 83; }
bool IsSchattingSoort(Int32 Id) { return soortIn(Id, {58, 68, 78}); }
// False for 0 to 7 and 10 to 16; negative ids and ids above the known blocks give true.
bool HeeftBerichtIDNaam(Int32 Id) { return Id == 8 || Id == 9 || Id >= 17 || Id < 0; }
