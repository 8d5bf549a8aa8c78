/*
 * Checks the general helpers: colour arithmetic, the debug trace sink, the program version, file
 * attributes and the text of a caught exception. The sink and the main window hooks are registered
 * globally, so the tests that set them also remove them. The attribute test works on real files in
 * its own temporary folder.
 */
#include "foundation/VitUtils.h"

#include <gtest/gtest.h>

#include "foundation/Hooks.h"
#include "foundation/Starten.h"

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
    // The amount is added to each channel and held within 0 to 255: red 250 + 10 stops at 255,
    // green 20 + 10 gives 30.
    EXPECT_EQ(RoodVan(PasHelderheidAan(c, 10)), 255);
    EXPECT_EQ(GroenVan(PasHelderheidAan(c, 10)), 30);
    EXPECT_EQ(PasHelderheidAan(c, -300), RGBKleur(0, 0, 0));
    // Adding INT32_MAX to a channel does not fit in 32 bits, so this guards against a sum that
    // wraps round to black.
    EXPECT_EQ(PasHelderheidAan(c, INT32_MAX), RGBKleur(255, 255, 255));
    // The average is rounded down: (0 + 255) / 2 gives 127.
    EXPECT_EQ(MengKleuren(RGBKleur(0, 0, 0), RGBKleur(255, 255, 255)), RGBKleur(127, 127, 127));
    // Grey 128 lies on the border and still counts as dark.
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
    // The sink holds a reference to the local seen, so it must be gone before this test returns.
    ZetDebugMeldingSink(nullptr);
    EXPECT_EQ(seen, "KorteNaarLangeNaam()");
}

TEST(VitUtils, ProgramVersionWithAndWithoutMainWindow) {
    // The first half needs a process without a main window; the version then comes from the
    // program file.
    EXPECT_FALSE(HeeftHoofdvenster());
    EXPECT_EQ(GeefProgrammaVersie(), GetBestandsVersie());
    EXPECT_FALSE(GeefProgrammaVersie().empty());
    HoofdvensterHooks h;
    h.ProgrammaVersie = [] { return AnsiString("2021.1"); };
    RegistreerHoofdvenster(h);
    EXPECT_EQ(GeefProgrammaVersie(), "2021.1");
    VerwijderHoofdvenster();
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "platform/rt/Files.h"

namespace {

TEST(VitUtils, ReadOnlyAndHidden) {
    namespace fs = std::filesystem;
    // The process number in the name keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vitutils-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / ".verborgen" / "onder");
    fs::create_directories(root / "zichtbaar");
    std::ofstream(root / "f.txt") << "x";
    const AnsiString r = rt::cp1252::fromUtf8(root.string());
    EXPECT_FALSE(IsAlleenLezenBestand(r + "/f.txt"));
    rt::files::setReadOnly(r + "/f.txt", true);
    EXPECT_TRUE(IsAlleenLezenBestand(r + "/f.txt"));
    EXPECT_FALSE(IsAlleenLezenBestand(r + "/weg.txt"));
    // A folder counts as hidden when a folder above it is hidden, even if its own name has no dot.
    EXPECT_TRUE(IsVerborgenMap(r + "/.verborgen/onder/"));
    EXPECT_TRUE(IsVerborgenMap(r + "/.verborgen"));
    EXPECT_FALSE(IsVerborgenMap(r + "/zichtbaar"));
    EXPECT_FALSE(IsVerborgenMap("/"));
    EXPECT_FALSE(IsVerborgenMap(""));
    EXPECT_FALSE(IsVerborgenMap(".verborgen"));
    EXPECT_FALSE(IsVerborgenMap(r + "/weg"));
    fs::permissions(root / "f.txt", fs::perms::owner_write, fs::perm_options::add);
    fs::remove_all(root);
}

}  // namespace

TEST(FoutTekstTest, TheMessageOfACaughtException) {
    try {
        throw EVitFouten("kapot");
    } catch (...) {
        EXPECT_EQ(FoutTekst(std::current_exception()), "kapot");
    }
    try {
        // A thrown int has no message to read, so the fixed text is returned.
        throw 12;
    } catch (...) {
        EXPECT_EQ(FoutTekst(std::current_exception()), "Onbekende fout");
    }
    // Rethrowing a null exception_ptr is undefined behaviour, so null has to be handled before any
    // rethrow.
    EXPECT_EQ(FoutTekst(nullptr), "Onbekende fout");
}
