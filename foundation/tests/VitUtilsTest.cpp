#include "foundation/VitUtils.h"

#include <gtest/gtest.h>

#include "foundation/Hooks.h"

namespace {

TEST(VitUtils, BaseExceptionCarriesTheMessage) {
    try {
        throw EVitFouten("Fout bij openen van x");
    } catch (const rt::Exception& e) {
        EXPECT_EQ(e.message(), "Fout bij openen van x");
    }
}

TEST(VitUtils, Colours) {
    const TColor c = RGBKleur(250, 20, 128);
    EXPECT_EQ(RoodVan(PasHelderheidAan(c, 10)), 255);
    EXPECT_EQ(GroenVan(PasHelderheidAan(c, 10)), 30);
    EXPECT_EQ(PasHelderheidAan(c, -300), RGBKleur(0, 0, 0));
    EXPECT_EQ(PasHelderheidAan(c, INT32_MAX), RGBKleur(255, 255, 255));
    EXPECT_EQ(MengKleuren(RGBKleur(0, 0, 0), RGBKleur(255, 255, 255)), RGBKleur(127, 127, 127));
    EXPECT_TRUE(IsDonkereKleur(RGBKleur(128, 128, 128)));
    EXPECT_FALSE(IsLichteKleur(RGBKleur(128, 128, 128)));
    EXPECT_TRUE(IsLichteKleur(RGBKleur(129, 200, 255)));
    EXPECT_EQ(Itemsoortteksten[10], "Geen toegang tot deze pagina");
    EXPECT_EQ(KorteNaarLangeNaam("/tmp/a"), "/tmp/a");
}

TEST(VitUtils, TraceHookIsSilentUnlessASinkListens) {
    DebugMelding("niemand hoort dit");
    AnsiString seen;
    ZetDebugMeldingSink([&](const AnsiString& t) { seen = t; });
    DebugMelding("KorteNaarLangeNaam()");
    ZetDebugMeldingSink(nullptr);
    EXPECT_EQ(seen, "KorteNaarLangeNaam()");
}

TEST(VitUtils, ProgramVersionWithAndWithoutMainWindow) {
    ZetBestandsVersieBron([] { return AnsiString("21.1.0"); });
    EXPECT_FALSE(HeeftHoofdvenster());
    EXPECT_EQ(GeefProgrammaVersie(), "21.1.0");
    HoofdvensterHooks h;
    h.ProgrammaVersie = [] { return AnsiString("2021.1"); };
    RegistreerHoofdvenster(h);
    EXPECT_EQ(GeefProgrammaVersie(), "2021.1");
    VerwijderHoofdvenster();
    ZetBestandsVersieBron(nullptr);
}

}  // namespace
