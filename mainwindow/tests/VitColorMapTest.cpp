// The colour map's three sets and the highlight step.
#include <gtest/gtest.h>

#include "mainwindow/VitColorMap.h"

// Checks the colour arithmetic by itself first, then the colours a map holds after it is fed.
// System colours go in through SetSysteem, after which either a scheme letter or the system switch
// decides which set fills the public colour fields. The highlight colours expected from the map
// follow from the same lightening step that the first test works out by hand.
TEST(VitColorMapTest, TheHighlightStepRaisesTheLuminanceOnA240Scale) {
    // 0xC0 = 192: 192 / 255 * 240 = 180.7 -> 181; + 15 = 196; 196 / 240 * 255 = 208.25 -> 208 = 0xD0.
    EXPECT_EQ(LichterMet(0xC0C0C0, 15), 0xD0D0D0u);
    // 0xF0 = 240: 225.9 -> 226; + 15 = 241, kept at 240 -> 255.
    EXPECT_EQ(LichterMet(0xF0F0F0, 15), 0xFFFFFFu);
    // Black by 19: 19 / 240 * 255 = 20.19 -> 20 = 0x14.
    EXPECT_EQ(LichterMet(0x000000, 19), 0x141414u);
    // Step 0 must give the colour back: 128 -> 120.47 -> 120, and back 127.5, which has to round
    // up to 128.
    EXPECT_EQ(LichterMet(0x808080, 0), 0x808080u);
}

TEST(VitColorMapTest, BlackGivesTheDarkSetAndEveryOtherLetterTheLightOne) {
    TSysteemKleuren S;
    S.BtnFace = 0xC0C0C0;
    // One off pure white, as WindowText is one off black, so a fixed white or black cannot pass
    // for the system value.
    S.Window = 0xFFFFFE;
    S.DkShadow3D = 0x404040;
    S.WindowText = 0x010101;
    TVitColorMap Kaart;
    Kaart.SetSysteem(S);
    Kaart.SetKleurschema('Z');
    EXPECT_EQ(Kaart.Color, 0x000000u);
    EXPECT_EQ(Kaart.MenuColor, 0x000000u);
    EXPECT_EQ(Kaart.FontColor, 0xFFFFFFu);
    EXPECT_EQ(Kaart.HotFontColor, 0xFFFFFFu);
    EXPECT_EQ(Kaart.SelectedColor, 0x404040u);
    EXPECT_EQ(Kaart.SelectedFontColor, 0x000000u);
    EXPECT_EQ(Kaart.DisabledColor, 0x404040u);
    EXPECT_EQ(Kaart.BtnFrameColor, 0xC0C0C0u);  // unchanged: the inherited button face
    // The same map goes on from 'Z', so a field that keeps its dark value fails here.
    for (char Letter : {'W', 'N', 'G', 'S', 'R'}) {
        Kaart.SetKleurschema(Letter);
        EXPECT_EQ(Kaart.Kleurschema(), Letter);
        EXPECT_EQ(Kaart.Color, 0xC0C0C0u) << Letter;
        EXPECT_EQ(Kaart.MenuColor, 0xFFFFFEu) << Letter;
        EXPECT_EQ(Kaart.FontColor, 0x010101u) << Letter;
        EXPECT_EQ(Kaart.BtnFrameColor, 0xC66931u) << Letter;
        EXPECT_EQ(Kaart.SelectedColor, 0xEFD3C6u) << Letter;
        EXPECT_EQ(Kaart.DisabledColor, 0x808080u) << Letter;
        EXPECT_EQ(Kaart.FrameTopLeftOuter, 0x7A868Au) << Letter;
        // Equals the button face 0xC0C0C0 lightened by 15.
        EXPECT_EQ(Kaart.HighlightColor, 0xD0D0D0u) << Letter;
        EXPECT_EQ(Kaart.UnusedColor, 0xD0D0D0u) << Letter;
        EXPECT_EQ(Kaart.HotColor, clDefault) << Letter;
    }
}

TEST(VitColorMapTest, TheSystemSetIgnoresTheLetterAndFlatMenus) {
    TSysteemKleuren S;
    S.BtnFace = 0xC0C0C0;
    S.Menu = 0x123456;
    S.MenuHighlight = 0x654321;
    S.Highlight = 0x00AA00;
    S.FlatMenus = true;
    TVitColorMap Kaart;
    EXPECT_FALSE(Kaart.SysteemKleuren());
    // As designed until a scheme is set.
    EXPECT_EQ(Kaart.HighlightColor, 16514043u);
    Kaart.SetSysteem(S);
    // 'Z' alone would make Color black; the button face expected below shows that the system set
    // overrides it.
    Kaart.SetKleurschema('Z');
    Kaart.SetSysteemKleuren(true);
    EXPECT_EQ(Kaart.Color, 0xC0C0C0u);
    // The button face, not Menu (0x123456), even with FlatMenus on; likewise SelectedColor takes
    // Highlight, not MenuHighlight.
    EXPECT_EQ(Kaart.MenuColor, 0xC0C0C0u);
    EXPECT_EQ(Kaart.SelectedColor, 0x00AA00u);
    EXPECT_EQ(Kaart.FrameBottomRightOuter, 0x000000u);
    // Lightened by 19: 181 + 19 = 200 -> 212.5 -> 213 = 0xD5; by 18: 199 -> 211.4 -> 211 = 0xD3.
    EXPECT_EQ(Kaart.HighlightColor, 0xD5D5D5u);
    EXPECT_EQ(Kaart.UnusedColor, 0xD3D3D3u);
}
