#pragma once
// A canvas for tests: it measures with the fixed metrics of TVasteMaatCanvas and records everything
// drawn on it.
#include <stdexcept>
#include <vector>

#include "print/VasteMaatCanvas.h"

struct TCanvasActie {
    enum Soort { Tekst, Vlak, Lijn, Wis };
    Soort Wat = Tekst;
    // Tekst: X1, Y1 the top left; Vlak: X1, Y1 to X2, Y2 (exclusive); Lijn: X1 to X2 at Y1.
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Grijs = 255;
    int Breedte = 0;
    rt::AnsiString Inhoud;
    TLettertype Lettertype;
};

class TOpnameCanvas : public TVasteMaatCanvas {
public:
    explicit TOpnameCanvas(int Ppi = 96) : TVasteMaatCanvas(Ppi) {}

    void TekstUit(int X, int Y, const rt::AnsiString& Tekst, int Grijs) override {
        if (!TekstFout.empty()) throw std::runtime_error(TekstFout);
        Acties.push_back({TCanvasActie::Tekst, X, Y, X + TekstBreedte(Tekst), Y, Grijs, 0, Tekst, Lettertype()});
    }
    void VulRechthoek(int Links, int Boven, int Rechts, int Onder, int Grijs) override {
        Acties.push_back({TCanvasActie::Vlak, Links, Boven, Rechts, Onder, Grijs, 0, {}, Lettertype()});
    }
    void Lijn(int X1, int Y, int X2, int Breedte) override {
        Acties.push_back({TCanvasActie::Lijn, X1, Y, X2, Y, 0, Breedte, {}, Lettertype()});
    }
    void Wis() override { Acties.push_back({TCanvasActie::Wis, 0, 0, 0, 0, 255, 0, {}, Lettertype()}); }

    // Only the texts drawn, in order.
    std::vector<TCanvasActie> Teksten() const {
        std::vector<TCanvasActie> t;
        for (const auto& a : Acties)
            if (a.Wat == TCanvasActie::Tekst) t.push_back(a);
        return t;
    }

    std::vector<TCanvasActie> Acties;
    // Drawing a text raises this when not empty.
    std::string TekstFout;
};
