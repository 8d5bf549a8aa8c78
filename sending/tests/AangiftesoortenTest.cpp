/*
 * Checks the functions that turn the number of a return kind into its name, its filing year, that
 * year's digit and its groups. The tests share no state and can run in any order. Expected values
 * are written out per number, because no single formula gives them; a new or renumbered kind
 * therefore touches the name table, the year cases and the group lists separately.
 */
#include "sending/Aangiftesoorten.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

// Every kind from -1 to 216, in order, as the list of kinds names them.
const std::array<const char*, 218> SoortNamenTabel = {
    "Onbekend", "IB 2001", "IB 2001 O", "VpB 2001", "Best.EKA's", "IB 2002", "IB 2002 O", "VpB 2002", "Best.EKA's",
    "VIA's", "UZGB", "IB 2003", "IB 2003 W", "VpB 2003", "Best.EKA's", "OB 2004", "ICL 2004", "Loon 2004",
    "EKA status", "EKA's", "Bericht", "IB 2004", "IB 2004 W", "VpB 2004", "Best.EKA's", "OB 2005", "ICL 2005",
    "Loon 2005", "Onbekend", "Onbekend", "Onbekend", "IB 2005", "IB 2005 W", "VpB 2005", "SBA's", "OB 2006",
    "ICL 2006", "Loon 2006", "SBU's", "Onbekend", "Onbekend", "IB 2006", "IB 2006 W", "VpB 2006", "Aanvr.SBA's",
    "OB 2007", "ICL 2007", "Loon 2007", "Onbekend", "Onbekend", "Onbekend", "IB 2007", "IB 2007 W", "VpB 2007",
    "Intr.SBA's", "OB 2008", "ICL 2008", "Loon 2008", "Uitstel 2007", "Schatting 07/08", "Onbekend", "IB 2008",
    "IB 2008 W", "VpB 2008", "Act.VIA", "OB 2009", "ICL 2009", "Loon 2009", "Uitstel 2008", "Schatting", "VA 2009",
    "IB 2009", "IB 2009 W", "VpB 2009", "VA 2009 nw", "OB 2010", "ICP 2010", "Loon 2010", "Uitstel 2009",
    "SO VpB 09/10", "VA 2010", "IB 2010", "Toeslagen 2011", "VpB 2010", "VA 2010 nw", "OB 2011", "ICP 2011",
    "Loon 2011", "Uitstel 2010", "Onbekend", "VA 2011", "IB 2011", "Toeslagen 2012", "VpB 2011", "Aanvr.VIA",
    "OB 2012", "ICP 2012", "Loon 2012", "Uitstel 2011", "Aanw.ps 2011", "VA 2012", "IB 2012", "Toeslagen 2013",
    "VpB 2012", "Ann.VIA", "OB 2013", "ICP 2013", "Loon 2013", "Uitstel 2012", "Aanw.ps 2012", "VA 2013", "IB 2013",
    "Toeslagen 2014", "VpB 2013", "VIA ophalen", "OB 2014", "ICP 2014", "Loon 2014", "Uitstel 2013", "Aanw.ps 2013",
    "VA 2014", "IB 2014", "Toeslagen 2015", "VpB 2014", "OBSUP 2015", "OB 2015", "ICP 2015", "Loon 2015",
    "Uitstel 2014", "Aanw.ps 2014", "VA 2015", "IB 2015", "Toeslagen 2016", "VpB 2015", "OBSUP 2016", "OB 2016",
    "ICP 2016", "Loon 2016", "Uitstel 2015", "Aanw.ps 2015", "VA 2016", "IB 2016", "Toeslagen 2017", "VpB 2016",
    "OBSUP 2017", "OB 2017", "ICP 2017", "Loon 2017", "Uitstel 2016", "Aanw.ps 2016", "VA 2017", "OBSUP -2014",
    "Onbekend", "Onbekend", "Onbekend", "Erven 2017", "Schenken 2017", "Erven 2018", "Schenken 2018", "Erven 2019",
    "Schenken 2019", "IB 2017", "Toeslagen 2018", "VpB 2017", "OBSUP 2018", "OB 2018", "ICP 2018", "Loon 2018",
    "Uitstel 2017", "Aanw.ps 2017", "VA 2018", "IB 2018", "Toeslagen 2019", "VpB 2018", "OBSUP 2019", "OB 2019",
    "ICP 2019", "Loon 2019", "Uitstel 2018", "Aanw.ps 2018", "VA 2019", "IB 2019", "Toeslagen 2020", "VpB 2019",
    "OBSUP 2020", "OB 2020", "ICP 2020", "Loon 2020", "Uitstel 2019", "Aanw.ps 2019", "VA 2020", "Erven 2020",
    "Schenken 2020", "IB 2020", "Toeslagen 2021", "VpB 2020", "OBSUP 2021", "OB 2021", "ICP 2021", "Loon 2021",
    "Uitstel 2020", "Aanw.ps 2020", "VA 2021", "Erven 2021", "Schenken 2021", "IB 2021", "Toeslagen 2022",
    "VpB 2021", "OBSUP 2022", "OB 2022", "ICP 2022", "Loon 2022", "Uitstel 2021", "Aanw.ps 2021", "VA 2022",
    "Erven 2022", "Schenken 2022", "Onbekend"};

// The table starts at kind -1, so a name stands at index Id + 1: kind -1 reads index 0 and kind
// 216 reads index 217, the last. An entry inserted or dropped halfway shifts all names after it.
TEST(Aangiftesoorten, NamesFromMinusOneTo216) {
    for (int Id = -1; Id <= 216; ++Id) EXPECT_EQ(AangifteSoortNaam(Id), SoortNamenTabel[static_cast<size_t>(Id + 1)]) << Id;
    EXPECT_EQ(AangifteSoortNaam(192), "IB 2020");
    EXPECT_EQ(AangifteSoortNaam(203), "Schenken 2021");
    // The smallest 32-bit number, written as a subtraction because 2147483648 does not fit an int;
    // far below the table the name is still the unknown one.
    EXPECT_EQ(AangifteSoortNaam(-2147483647 - 1), "Onbekend");
}

// The filing year can differ from the year in the name: 192, "IB 2020", gives 2021, but 203,
// "Schenken 2021", gives 2021 too. Some kinds named "Onbekend" still have a year, such as 27 with
// 2005 and 216 with 2024.
TEST(Aangiftesoorten, FilingYears) {
    struct Geval {
        int Id, Jaar;
        // The last digit of Jaar as text. A "0" has two meanings: kind 8 has no year (0), kind 180
        // has 2020.
        const char* Cijfer;
    } const Gevallen[] = {
        {0, 2002, "2"},   {2, 2002, "2"},   {3, 2003, "3"},   {8, 0, "0"},      {103, 0, "0"},    {27, 2005, "5"},
        {150, 2014, "4"}, {151, 2018, "8"}, {152, 2016, "6"}, {156, 2018, "8"}, {158, 2019, "9"}, {165, 2018, "8"},
        {179, 2019, "9"}, {180, 2020, "0"}, {191, 2020, "0"}, {192, 2021, "1"}, {203, 2021, "1"}, {204, 2022, "2"},
        {215, 2022, "2"}, {216, 2024, "4"}, {-1, 2003, "3"},  {119, 2014, "4"},
    };
    for (const Geval& G : Gevallen) {
        EXPECT_EQ(IndieningsJaar(G.Id), G.Jaar) << G.Id;
        EXPECT_EQ(JaarCijfer(G.Id), G.Cijfer) << G.Id;
    }
}

// The members form no regular series: IB jumps from 140 to 160 and from 180 to 192, and OBSUP has
// 150 between 143 and 163. ICP also holds the kinds named "ICL", such as 15, and Schatting holds
// 78, "SO VpB 09/10".
TEST(Aangiftesoorten, GroupsHoldExactlyTheirMembers) {
    struct Groep {
        bool (*Test)(rt::Int32);
        std::set<int> Leden;
        const char* Naam;
    } const Groepen[] = {
        {IsIBSoort, {0, 1, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 50, 51, 60, 61, 70, 71, 80, 90, 100, 110, 120, 130, 140,
                     160, 170, 180, 192, 204}, "IB"},
        {IsVpbSoort, {2, 6, 12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112, 122, 132, 142, 162, 172, 182, 194, 206}, "VpB"},
        {IsOBSoort, {14, 24, 34, 44, 54, 64, 74, 84, 94, 104, 114, 124, 134, 144, 164, 174, 184, 196, 208}, "OB"},
        {IsICPSoort, {15, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 125, 135, 145, 165, 175, 185, 197, 209}, "ICP"},
        {IsOBSUPSoort, {123, 133, 143, 150, 163, 173, 183, 195, 207}, "OBSUP"},
        {IsLoonSoort, {16, 26, 36, 46, 56, 66, 76, 86, 96, 106, 116, 126, 136, 146, 166, 176, 186, 198, 210}, "Loon"},
        {IsVASoort, {69, 79, 89, 99, 109, 119, 129, 139, 149, 169, 179, 189, 201, 213}, "VA"},
        {IsVANieuwSoort, {73, 83}, "VA nieuw"},
        {IsSchattingSoort, {58, 68, 78}, "Schatting"},
    };
    // Asking every number, past both ends of the name table, makes a wrong extra member fail just
    // as a missing one does.
    for (const Groep& G : Groepen)
        for (int Id = -5; Id <= 230; ++Id) EXPECT_EQ(G.Test(Id), G.Leden.count(Id) == 1) << G.Naam << " " << Id;
    // The combined test must be exactly the union: 0 is in through IB, 2 through VpB, and 3 stays
    // out.
    for (int Id = -5; Id <= 230; ++Id) EXPECT_EQ(IsIBOfVpbSoort(Id), IsIBSoort(Id) || IsVpbSoort(Id)) << Id;
}

// The answer does not follow the group: 0, 10 and 192 are all IB kinds, yet only 192 gives true.
// It also changes between neighbours, from 9 to 10 and from 16 to 17.
TEST(Aangiftesoorten, KindsNamedByTheirMessageIdentifier) {
    struct Geval {
        int Id;
        bool Verwacht;
    } const Gevallen[] = {{8, true}, {9, true}, {10, false}, {16, false}, {17, true}, {-1, true}, {0, false}, {192, true}};
    for (const Geval& G : Gevallen) EXPECT_EQ(HeeftBerichtIDNaam(G.Id), G.Verwacht) << G.Id;
}

}  // namespace
