#pragma once
// Drawing a value's display text in a grid cell: texts from the left, numbers right-aligned with the
// currency symbol at the cell's left when it fits. The canvas's font and font colour are used as set
// (the grid sets grey for a read-only cell).
#include "foundation/UsrData.h"
#include "platform/qt/Canvas.h"

void TekenWaardeInCel(const rt::AnsiString& Tekst, const vq::Rect& Rect, vq::Canvas& Canvas, int DX, int DY,
                      TvalType Soort, TValutaDisp ValutaDisp, const rt::AnsiString& ValutaTekst);
