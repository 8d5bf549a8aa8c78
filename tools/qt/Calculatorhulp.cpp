/*
 * Builds the small controls that the calculator dialogs are made of and paints a dialog in the
 * main form's colour scheme. The factories create a control under the given parent, place it by
 * pixel position and hand it back for further setting up. For the colours, the scheme letter is
 * first translated into two values, which are applied only when the letter is known.
 */
#include "tools/qt/Calculatorhulp.h"

#include "framework/Kleurtabel.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "platform/qt/Component.h"

namespace calculator {

TNewLabel* Label(QWidget* Ouder, const char* Naam, const AnsiString& Tekst, int X, int Y) {
    auto* L = vq::create<TNewLabel>(Ouder, Ouder);
    if (Naam && *Naam) L->setObjectName(Naam);
    L->SetCaption(Tekst);
    L->move(X, Y);
    return L;
}

TKolomGrid* Grid(QWidget* Ouder, const char* Naam, int X, int Y, TvalType Soort, std::int16_t Lengte, Int32 Rijen,
                 int Breedte) {
    auto* G = vq::create<TKolomGrid>(Ouder, Ouder);
    G->setObjectName(Naam);
    G->move(X, Y);
    G->ZetAfmetingen(1, Rijen, 1, Rijen);
    G->ZetValidatie(0, Soort);
    G->ZetMaxKars(0, Lengte);
    G->ZetDisplayNul(0, true);
    // Only the width is imposed; the height stays what the grid has after its rows were set above.
    G->resize(Breedte, G->height());
    return G;
}

TCalcLabel* Uitkomst(QWidget* Ouder, const char* Naam, int X, int Y, TvalType Soort, std::uint8_t Decimalen) {
    auto* L = vq::create<TCalcLabel>(Ouder, Ouder);
    L->setObjectName(Naam);
    L->SetHetType(Soort);
    // Zero leaves the label's own decimals setting alone rather than asking for none.
    if (Decimalen) L->SetDecimalen(Decimalen);
    L->setGeometry(X, Y, 100, 18);
    return L;
}

bool SchemaKleuren(char Letter, TColor& Dialoog, TColor& Paneel) {
    // Colours as 0x00BBGGRR.
    const auto RGB = [](int R, int G, int B) { return static_cast<TColor>(R | (G << 8) | (B << 16)); };
    switch (Letter) {
        // With R = 0 and G = B = 255 the dialog colour becomes 0x00FFFF00.
        case 'A': Dialoog = RGB(0, 255, 255), Paneel = RGB(0, 128, 128); return true;
        case 'B': Dialoog = RGB(0, 0, 128), Paneel = RGB(192, 192, 192); return true;
        case 'C': Dialoog = RGB(240, 240, 224), Paneel = RGB(112, 128, 112); return true;
        case 'G': Dialoog = RGB(192, 192, 192), Paneel = RGB(0, 128, 128); return true;
        case 'N': Dialoog = RGB(246, 246, 246), Paneel = RGB(0, 0, 80); return true;
        // The system's window and desktop colours, as the colour table took them for this scheme.
        case 'S': Dialoog = KleurAchtergrond, Paneel = KleurVlak; return true;
        case 'T': Dialoog = RGB(0, 128, 128), Paneel = RGB(192, 192, 192); return true;
        case 'W': Dialoog = RGB(255, 255, 255), Paneel = RGB(128, 128, 128); return true;
        // Both output colours stay unwritten here, so a caller must check the result first.
        default: return false;
    }
}

void KleurNaarSchema(TVitDlgForm& Dialoog, QWidget* Paneel) {
    const TVitHoofdForm* H = Dialoog.HoofdForm();
    TColor D = 0, P = 0;
    // Without a main form or a known letter the dialog keeps its present colours.
    if (!H || !SchemaKleuren(H->KleurSchema, D, P)) return;
    ZetVlakKleur(&Dialoog, D);
    if (Paneel) ZetVlakKleur(Paneel, P);
}

}  // namespace calculator
