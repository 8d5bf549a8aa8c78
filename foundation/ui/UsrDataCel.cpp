/*
 * Draws one value's text in a cell. Text kinds and empty values are drawn unchanged from the left;
 * other kinds lose a leading currency symbol, which is then drawn apart when there is room.
 */
#include "foundation/ui/UsrDataCel.h"

void TekenWaardeInCel(const rt::AnsiString& Tekst, const vq::Rect& Rect, vq::Canvas& Canvas, int DX, int DY,
                      TvalType Soort, TValutaDisp ValutaDisp, const rt::AnsiString& ValutaTekst) {
    if (IsTekstSoort(Soort) || Tekst.empty()) {
        Canvas.textRect(Rect, Rect.left + DX, Rect.top + DY, Tekst);
        return;
    }
    rt::AnsiString symbool;
    if (ValutaDisp == vdNormaal) symbool = Valutasymbool;
    else if (ValutaDisp == vdSpeciaal) symbool = ValutaTekst;
    rt::AnsiString tekst = Tekst;
    if (!symbool.empty() && tekst.compare(0, symbool.size(), symbool) == 0) tekst.erase(0, symbool.size());
    tekst = rt::trim(tekst);
    // In a cell from 0 to 100 with DX 2, a number 40 wide starts at 58; a symbol 10 wide ends at
    // 12, so it is drawn.
    const int x = Rect.right - Canvas.textWidth(tekst) - DX;
    Canvas.textRect(Rect, x, Rect.top + DY, tekst);
    if (symbool.empty()) return;
    const int eind = Rect.left + DX + Canvas.textWidth(symbool);
    if (eind > x) return;  // the symbol would overlap the number
    Canvas.textRect({Rect.left, Rect.top, eind, Rect.bottom}, Rect.left + DX, Rect.top + DY, symbool);
}
