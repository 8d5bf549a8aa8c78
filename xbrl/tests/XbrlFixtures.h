#pragma once
// The four returns the return message's tests send, each entered as the program enters it (cards in the
// card table, the person's texts and codes, enterprises with their annual-accounts files written beside
// the return and loaded) and recalculated once with RekenAllesDoor. Small enough to work every figure by
// hand; the tests of the message's tuples add their data through the same builders.
//
// Alleenstaande: a single filer on a P form, wages and a savings account.
// Partners:      partners all year, both on P forms, an own home and savings of each.
// Ondernemers:   a couple on W forms with three enterprises: the filer's "Jansen & Zn" (an agrarian
//                enterprise), the partner's, and a partnership of both (owner 2).
// Migrant:       an M form, emigrated on 15 March 2020, wages of the Dutch period.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

namespace xbrlfixtures {

class XbrlFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void BouwAlleenstaande();
    void BouwPartners();
    void BouwOndernemers();
    void BouwMigrant();

    // The annual-accounts file of enterprise i, as the return names it.
    std::string JaarstukkenPad(int i) const;
    // Item n of person p in the person's variant.
    static rt::Int32 W(int p, int n);

    // The texts of the message boxes that the entry raised (none is expected).
    std::vector<rt::AnsiString> meldingen;

private:
    std::filesystem::path map_;
    XbrlJaarstukStub stub_;
};

}  // namespace xbrlfixtures
