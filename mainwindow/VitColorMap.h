#pragma once
// The colour map of the main window's menu bar and tool bar: three colour sets chosen by the colour
// scheme's letter ("Z" dark, any other letter light) or, with the system switch on, the desktop's own
// colours. Qt-free: the system colours are handed in; the action panel applies the result.
#include "foundation/VitUtils.h"

// The class library's "default colour": the control paints with its own default.
inline constexpr TColor clDefault = 0x20000000;

// The desktop's colours the sets are made of (0x00BBGGRR).
struct TSysteemKleuren {
    TColor BtnFace = 0xF0F0F0;
    TColor BtnHighlight = 0xFFFFFF;
    TColor BtnShadow = 0xA0A0A0;
    TColor DkShadow3D = 0x696969;
    TColor Window = 0xFFFFFF;
    TColor WindowText = 0x000000;
    TColor Menu = 0xF0F0F0;
    TColor MenuHighlight = 0xFF9933;
    TColor Highlight = 0xD77800;
    TColor HighlightText = 0xFFFFFF;
    TColor GrayText = 0x6D6D6D;
    bool FlatMenus = false;
};

// The colour raised by Stap on the luminance scale of 0..240 (hue and saturation kept): the class
// library's highlight function.
TColor LichterMet(TColor Kleur, int Stap);

class TVitColorMap {
public:
    TVitColorMap();

    char Kleurschema() const { return kleurschema_; }
    // Stores the letter and recomputes the colours.
    void SetKleurschema(char Letter);
    // Off by default; when on the system set is used whatever the letter.
    bool SysteemKleuren() const { return systeem_; }
    void SetSysteemKleuren(bool Aan);
    const TSysteemKleuren& Systeem() const { return kleuren_; }
    void SetSysteem(const TSysteemKleuren& Kleuren);
    void UpdateColors();

    TColor Color = 0, FontColor = 0, MenuColor = 0, HighlightColor = 0, HotColor = 0, HotFontColor = 0,
           SelectedColor = 0, SelectedFontColor = 0, ShadowColor = 0, DisabledColor = 0, DisabledFontColor = 0,
           DisabledFontShadow = 0, FrameTopLeftInner = 0, FrameTopLeftOuter = 0, FrameBottomRightInner = 0,
           FrameBottomRightOuter = 0, BtnFrameColor = 0, BtnSelectedColor = 0, BtnSelectedFont = 0,
           UnusedColor = 0;

private:
    void Standaard();
    char kleurschema_ = ' ';
    bool systeem_ = false;
    TSysteemKleuren kleuren_;
};
