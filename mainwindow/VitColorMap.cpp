/*
 * Works out the colours of the menu bar and the tool bar from the desktop's colours, the scheme
 * letter and the system switch. Each setter stores its value and calls UpdateColors, which first
 * lays down the standard look and then overwrites part of it for the system set, the dark set or
 * the light set. Readers take the public colour fields as they stand, so a change of input has to
 * go through a setter. LichterMet derives the raised shades by way of hue, saturation and
 * luminance.
 */
#include "mainwindow/VitColorMap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double Schaal = 240.0L;

long double Kanaal(TColor K, int Schuif) { return static_cast<long double>((K >> Schuif) & 0xFF) / 255.0L; }

// Gives one channel back from hue, with P and Q as its lowest and highest value. The callers pass
// a hue shifted by at most a third, so a single wrap brings T back into 0..1.
long double Tint(long double P, long double Q, long double T) {
    if (T < 0) T += 1;
    if (T > 1) T -= 1;
    if (T < 1.0L / 6) return P + (Q - P) * 6 * T;
    if (T < 0.5L) return Q;
    if (T < 2.0L / 3) return P + (Q - P) * (2.0L / 3 - T) * 6;
    return P;
}

TColor Byte(long double V) {
    return static_cast<TColor>(std::clamp<long double>(std::floor(V * 255.0L + 0.5L), 0, 255));
}

}  // namespace

// Colours are 0x00BBGGRR, so red is at shift 0. For 0x808080 and a step of 15 the luminance rounds
// to 120, becomes 135, and 135/240 gives 143, so the result is 0x8F8F8F. For 0xF0F0F0 it is 226 +
// 15, held at 240, which is white.
TColor LichterMet(TColor Kleur, int Stap) {
    const long double R = Kanaal(Kleur, 0), G = Kanaal(Kleur, 8), B = Kanaal(Kleur, 16);
    const long double Max = std::max({R, G, B}), Min = std::min({R, G, B});
    long double H = 0, S = 0;
    const long double L0 = (Max + Min) / 2;
    if (Max != Min) {
        const long double D = Max - Min;
        // Max and Min differ here, so neither divisor can be zero.
        S = L0 > 0.5L ? D / (2 - Max - Min) : D / (Max + Min);
        if (Max == R) H = (G - B) / D + (G < B ? 6 : 0);
        else if (Max == G) H = (B - R) / D + 2;
        else H = (R - G) / D + 4;
        H /= 6;
    }
    // The step is taken on the whole-number luminance scale.
    const long double Niveau = std::clamp<long double>(std::floor(L0 * Schaal + 0.5L) + Stap, 0, Schaal);
    const long double L = Niveau / Schaal;
    if (S == 0) return Byte(L) | Byte(L) << 8 | Byte(L) << 16;
    const long double Q = L < 0.5L ? L * (1 + S) : L + S - L * S;
    const long double P = 2 * L - Q;
    return Byte(Tint(P, Q, H + 1.0L / 3)) | Byte(Tint(P, Q, H)) << 8 | Byte(Tint(P, Q, H - 1.0L / 3)) << 16;
}

TVitColorMap::TVitColorMap() {
    Standaard();
    // As the main window's copy was designed.
    HighlightColor = 16514043;
    // These two values last until the first setter or UpdateColors call, which works both out
    // again.
    UnusedColor = 16514043;
}

void TVitColorMap::SetKleurschema(char Letter) {
    kleurschema_ = Letter;
    UpdateColors();
}

void TVitColorMap::SetSysteemKleuren(bool Aan) {
    systeem_ = Aan;
    UpdateColors();
}

void TVitColorMap::SetSysteem(const TSysteemKleuren& Kleuren) {
    kleuren_ = Kleuren;
    UpdateColors();
}

// The inherited recomputation: the desktop's standard look.
void TVitColorMap::Standaard() {
    const TSysteemKleuren& S = kleuren_;
    Color = S.BtnFace;
    FontColor = S.WindowText;
    MenuColor = S.Window;
    HighlightColor = LichterMet(Color, 19);
    HotColor = clDefault;
    HotFontColor = clDefault;
    SelectedColor = S.Highlight;
    SelectedFontColor = S.HighlightText;
    ShadowColor = S.BtnShadow;
    DisabledColor = clDefault;
    DisabledFontColor = S.GrayText;
    DisabledFontShadow = S.BtnHighlight;
    FrameTopLeftInner = S.BtnHighlight;
    FrameTopLeftOuter = S.BtnFace;
    FrameBottomRightInner = S.BtnShadow;
    FrameBottomRightOuter = 0x000000;
    BtnFrameColor = S.BtnFace;
    BtnSelectedColor = S.BtnFace;
    BtnSelectedFont = S.WindowText;
    UnusedColor = LichterMet(Color, 18);
}

void TVitColorMap::UpdateColors() {
    // Has to come first: the branches below rely on it for the colours they leave alone, and it
    // wipes what an earlier scheme set.
    Standaard();
    const TSysteemKleuren& S = kleuren_;
    if (systeem_) {
        // The system set never sees flat menus: the standard look, with the menus in the button face.
        MenuColor = S.BtnFace;
    } else if (kleurschema_ == 'Z') {
        // The dark set leaves BtnFrameColor at the standard button face.
        Color = 0x000000;
        MenuColor = 0x000000;
        FontColor = 0xFFFFFF;
        BtnSelectedColor = S.DkShadow3D;
        BtnSelectedFont = 0x000000;
        DisabledColor = S.DkShadow3D;
        DisabledFontColor = S.GrayText;
        DisabledFontShadow = 0x000000;
        FrameTopLeftInner = 0x000000;
        FrameTopLeftOuter = S.DkShadow3D;
        FrameBottomRightInner = 0x000000;
        FrameBottomRightOuter = S.DkShadow3D;
        HighlightColor = 0x000000;
        HotColor = clDefault;
        HotFontColor = 0xFFFFFF;
        SelectedColor = S.DkShadow3D;
        SelectedFontColor = 0x000000;
        ShadowColor = 0x000000;
        UnusedColor = 0x000000;
    } else {
        Color = S.BtnFace;
        MenuColor = S.Window;
        FontColor = S.WindowText;
        BtnFrameColor = 0xC66931;
        BtnSelectedColor = S.BtnFace;
        BtnSelectedFont = S.WindowText;
        DisabledColor = 0x808080;
        DisabledFontColor = S.GrayText;
        DisabledFontShadow = S.BtnHighlight;
        FrameTopLeftInner = 0xFFFFFF;
        FrameTopLeftOuter = 0x7A868A;
        FrameBottomRightInner = 0xFFFFFF;
        FrameBottomRightOuter = 0x7A868A;
        HighlightColor = LichterMet(S.BtnFace, 15);
        HotColor = clDefault;
        HotFontColor = clDefault;
        SelectedColor = 0xEFD3C6;
        SelectedFontColor = 0x000000;
        ShadowColor = S.DkShadow3D;
        UnusedColor = LichterMet(S.BtnFace, 15);
    }
}
