/*
 * Checks the global print state: its start values, and the ZetAfdrukPersoon hook through which
 * RekenAllesDoor sets AfdrukPersoon back to 0.
 */
#include "print/state/AfdrukStatus.h"

#include <gtest/gtest.h>

#include "calculation/RekenAllesDoor.h"
#include "print/AfdrukEngine.h"

namespace {

TEST(AfdrukStatus, TheRecalculationResetsThePrintPersonThroughItsHook) {
    AfdrukPersoon = 1;
    RegistreerAfdrukStatus();
    ASSERT_NE(ZetAfdrukPersoon, nullptr);
    RekenAllesDoor();
    EXPECT_EQ(AfdrukPersoon, 0);
    ZetAfdrukPersoon(1);
    EXPECT_EQ(AfdrukPersoon, 1);
    // Hook and person are globals and would otherwise carry over into later tests.
    ZetAfdrukPersoon = nullptr;
    AfdrukPersoon = 0;
}

TEST(AfdrukStatus, StartValues) {
    EXPECT_EQ(Rapportsoort, 0);
    EXPECT_FALSE(SerieAfdrukBezig);
    EXPECT_EQ(AfdrukEngine().AfdrukTitel, "ZelWin2021");
}

}  // namespace
