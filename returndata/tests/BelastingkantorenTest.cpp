/*
 * Checks the fixed table of tax offices, first the rows themselves and then what is built on them:
 * the display text, the search from code to row, and the three office lists. Rows are numbered
 * from 1, while items in the lists are numbered from 0. The default-office index functions take
 * their codes from the global Kantoorgegevens, so the test that changes it must put it back for
 * the tests that follow.
 */
#include "returndata/Belastingkantoren.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "returndata/Kantoor.h"

TEST(Belastingkantoren, TableOrderAndCounts) {
    std::map<std::string_view, int> soorten;
    std::set<Int32> codes;
    for (const auto& k : Belastingkantoren) {
        ++soorten[k.Soort];
        codes.insert(k.Code);
        EXPECT_LE(k.Naam.size(), 25u);
        EXPECT_GE(k.Code, 2);
        EXPECT_LE(k.Code, 166);
    }
    // The five kinds add up to 31 + 11 + 30 + 12 + 12 = 96, and row 97 is refused below, so 96
    // distinct codes means that no two rows share a code.
    EXPECT_EQ(codes.size(), 96u);
    EXPECT_EQ(soorten["P"], 31);
    EXPECT_EQ(soorten["Po"], 11);
    EXPECT_EQ(soorten["O"], 30);
    EXPECT_EQ(soorten["pO"], 12);
    EXPECT_EQ(soorten["GO"], 12);

    const auto& eerste = Belastingkantoor(1);
    EXPECT_EQ(eerste.Code, 130);
    EXPECT_EQ(eerste.Bezoekadres, "Nieuwe Steen 4");
    EXPECT_EQ(eerste.Postcode2, "1040 VE");
    EXPECT_EQ(eerste.Postplaats, "Amsterdam");
    EXPECT_EQ(eerste.Bezoekplaats, "Hoorn NH");
    EXPECT_EQ(Belastingkantoor(75).Naam, "Den Haag (vh Rijswijk)");
    EXPECT_EQ(Belastingkantoor(79).Naam, "Breda (vh Roosendaal)");
    EXPECT_EQ(Belastingkantoor(56).Naam, "Buitenland");
    EXPECT_EQ(Belastingkantoor(23).Middelen, "IB VPB Erf Schenk");
    EXPECT_EQ(Belastingkantoor(96).Middelen, "IB VPB Erf");
    EXPECT_EQ(Belastingkantoor(95).Code, 97);
    EXPECT_THROW(Belastingkantoor(0), rt::ERangeError);
    EXPECT_THROW(Belastingkantoor(97), rt::ERangeError);
}

TEST(Belastingkantoren, Texts) {
    struct Case { Int32 index; const char* tekst; } cases[] = {
        {1, "130 Hoorn"}, {2, "156 Hoorn"}, {3, " 23 Almelo"}, {11, "  2 Amsterdam"}, {61, "  4 Hoofddorp"},
    };
    for (const auto& c : cases) EXPECT_EQ(KantoorTekst(c.index), c.tekst);
    EXPECT_THROW(KantoorTekst(0), rt::ERangeError);
}

TEST(Belastingkantoren, Search) {
    struct Case { Int32 code, index; } cases[] = {{130, 1}, {121, 96}, {4, 61}, {1, -1}, {0, -1}, {167, -1}};
    for (const auto& c : cases) EXPECT_EQ(ZoekBelastingkantoor(c.code), c.index) << c.code;
}

TEST(Belastingkantoren, Lists) {
    // The mixed kinds join the list of their capital letter: 31 "P" + 11 "Po" = 42, and 30 "O" +
    // 12 "pO" = 42.
    EXPECT_EQ(KantorenParticulieren.count(), 42);
    EXPECT_EQ(KantorenOndernemingen.count(), 42);
    EXPECT_EQ(KantorenGroteOndernemingen.count(), 12);
    // "Po" (row 2) is for private persons, "pO" (row 1) for enterprises.
    EXPECT_EQ(KantorenParticulieren.GeefID(0), 156);
    EXPECT_EQ(KantorenOndernemingen.GeefID(0), 130);
    EXPECT_EQ(KantorenGroteOndernemingen.GeefID(0), 140);
    VulKantoorlijsten();  // filled anew, not doubled
    EXPECT_EQ(KantorenParticulieren.count(), 42);
}

TEST(Belastingkantoren, IndexOfTheOfficesDefaultOfficeTellsTheFirstItemFromNoMatch) {
    const TKantoorgegevens bewaard = Kantoorgegevens;
    Kantoorgegevens.KantoorcodeParticulieren = 156;  // the first item
    Kantoorgegevens.KantoorcodeOndernemingen = 130;
    EXPECT_EQ(IndexKantoorParticulieren(), 0);
    EXPECT_EQ(IndexKantoorOndernemingen(), 0);
    Kantoorgegevens.KantoorcodeParticulieren = 121;  // an office for enterprises
    Kantoorgegevens.KantoorcodeOndernemingen = 0;
    EXPECT_EQ(IndexKantoorParticulieren(), -1);
    EXPECT_EQ(IndexKantoorOndernemingen(), -1);
    Kantoorgegevens.KantoorcodeParticulieren = 97;  // Zwolle, the last "P"
    // Items count from 0, so 41 is the last of the 42.
    EXPECT_EQ(IndexKantoorParticulieren(), 41);
    Kantoorgegevens = bewaard;
}
