// The names of printed parts' files: extension by output mode, the allowed characters, the partner, the
// enterprise's file for the annual-accounts parts, the texts storage area.
#include <gtest/gtest.h>

#include "print/tests/KaderTestHulp.h"

namespace {

using namespace kadertest;

class Uitvoernamen : public KaderTest {};

TEST_F(Uitvoernamen, TheExtensionOfTheMode) {
    const std::pair<uint8_t, const char*> gevallen[] = {
        {usScherm, ""}, {1, ""}, {usPrinter, ""}, {usTekst, ".txt"}, {usRtf, ".rtf"}, {usPdf, ".pdf"}, {6, ""}};
    for (const auto& [soort, extensie] : gevallen) {
        e->Uitvoersoort = soort;
        EXPECT_EQ(UitvoerExtensie(), extensie) << int(soort);
    }
}

TEST_F(Uitvoernamen, OnlyAllowedCharacters) {
    struct Geval {
        bool partner;
        const char *bron, *onderdeel, *naam;
    };
    const Geval gevallen[] = {
        {false, "J.de Vries", "Aangifte", "Jde Vries 2020 Aangifte"},
        {true, "Jansen", "Aanslagen", "Jansen 2020 Aanslagen partner"},
        {false, "Andr\xE9 \"A\"*/:<>?\\|", "Rapport", "Andr A 2020 Rapport"},
        {false, "", "Notities", "2020 Notities"},
        {false, "  Tab\there ", "Aangifte", "Tabhere  2020 Aangifte"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(BasisNaam(g.partner, g.bron, g.onderdeel), g.naam) << g.bron;
}

TEST_F(Uitvoernamen, ThePartsNameAndPath) {
    hooks.Bestand = Pad("J.de Vries.A21a");
    Dir_Teksten = Pad("teksten");
    e->Uitvoersoort = usRtf;
    EXPECT_EQ(DocumentNaam(0, 4), "Jde Vries 2020 Aangifte");
    EXPECT_EQ(UitvoerPad(0, 4), Pad("teksten/Jde Vries 2020 Aangifte.rtf"));
    // The partner's tax computation of the return "Jansen".
    hooks.Bestand = Pad("Jansen.A21a");
    EXPECT_EQ(UitvoerPad(1, 9), Pad("teksten/Jansen 2020 Aanslagen partner.rtf"));
    e->Uitvoersoort = usTekst;
    EXPECT_EQ(UitvoerPad(0, 6), Pad("teksten/Jansen 2020 Aangifte Engels.txt"));
    // The combined client document is named after its dialog, for the partner too.
    EXPECT_EQ(DocumentNaam(0, 24), "Jansen 2020 Klantrapportage");
    EXPECT_EQ(DocumentNaam(1, 24), "Jansen 2020 Klantrapportage partner");
    // Types without a name.
    EXPECT_EQ(DocumentNaam(0, 25), "Jansen 2020");
    // Without the texts storage area the name stands alone.
    Dir_Teksten.clear();
    EXPECT_EQ(UitvoerPad(0, 8), "Jansen 2020 Rapport.txt");
}

}  // namespace
