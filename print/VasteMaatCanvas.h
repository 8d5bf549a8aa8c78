#pragma once
// A canvas that measures with fixed metrics and draws nothing: every character is half a pixel size
// wide and a line is 1.2 pixel sizes high, where a pixel size is the point size at the resolution.
// The engine measures with it when no window system registered a canvas; tests draw on its recording
// subclass.
#include "print/AfdrukApparaten.h"

class TVasteMaatCanvas : public TAfdrukCanvas {
public:
    explicit TVasteMaatCanvas(int Ppi = 96) : ppi_(Ppi > 0 ? Ppi : 96) {}

    void ZetLettertype(const TLettertype& Lettertype) override { font_ = Lettertype; }
    int TekstBreedte(const rt::AnsiString& Tekst) override {
        return static_cast<int>(Tekst.size()) * TekenBreedte();
    }
    int TekstHoogte(const rt::AnsiString&) override { return RegelHoogte(); }
    bool TekstMaten(int& Hoogte, int& Leading) override {
        Hoogte = RegelHoogte();
        Leading = 0;
        return true;
    }
    void TekstUit(int, int, const rt::AnsiString&, int) override {}
    void VulRechthoek(int, int, int, int, int) override {}
    void Lijn(int, int, int, int) override {}
    void Wis() override {}

    const TLettertype& Lettertype() const { return font_; }
    int Ppi() const { return ppi_; }
    // Rounded: point size x ppi / 144 and / 60, at least 1 pixel.
    int TekenBreedte() const { return Deel(144); }
    int RegelHoogte() const { return Deel(60); }

private:
    int Deel(long long Noemer) const {
        const long long maal = static_cast<long long>(font_.Grootte > 0 ? font_.Grootte : 0) * ppi_;
        const long long r = (maal + Noemer / 2) / Noemer;
        return r < 1 ? 1 : static_cast<int>(r > 1000000 ? 1000000 : r);
    }
    int ppi_;
    TLettertype font_;
};
