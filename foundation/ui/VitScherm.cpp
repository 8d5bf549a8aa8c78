/*
 * Small helpers around the screen: a counted repaint lock on one window, pixel and font scaling,
 * text measuring and a single stored style. The lock's count and window live at file level, so
 * LockScherm and UnlockScherm must be called in pairs with the same widget. The style sits in a
 * function-local static that ZetSchermStijl replaces and SchermStijl and PasKleurenToe read.
 */
#include "foundation/ui/VitScherm.h"

#include "platform/qt/Canvas.h"

#include <QFontMetrics>
#include <QPointer>
#include <algorithm>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {
Int32 lockTeller = 0;
QPointer<QWidget> lockVenster;
}  // namespace

void LockScherm(QWidget* Form) {
    if (!Form) return;
    if (lockTeller == 0) {
        Form->setUpdatesEnabled(false);
        lockTeller = 1;
        lockVenster = Form;
    } else if (lockVenster == Form) {
        ++lockTeller;
    }
}

void UnlockScherm(QWidget* Form) {
    if (lockTeller == 0 || !Form || lockVenster != Form) return;
    if (lockTeller == 1) {
        Form->setUpdatesEnabled(true);
        lockTeller = 0;
        lockVenster = nullptr;
    } else {
        --lockTeller;
    }
}

AnsiString SchermResolutie() {
    const QSize S = vq::screenSize();
    return std::to_string(S.width()) + "x" + std::to_string(S.height());
}

bool MeerDan256Kleuren() { return vq::colourDepth() > 8; }

// Runs opposite to SchaalDPI: at 96 pixels per inch this gives 8, at 192 it gives 4.
Int32 BasisFontGrootte() { return rt::mulDiv(8, 96, vq::pixelsPerInch()); }

Int32 SchaalDPI(Int32 Maat) { return rt::mulDiv(Maat, vq::pixelsPerInch(), 96); }

Int32 SchermEenheid() {
    const QSize S = vq::screenSize();
    // Integer division: 1920 by 1080 gives min(20, 15) = 15.
    return std::min(S.width() / 95, S.height() / 71);
}

void PositieOpForm(const QWidget* Control, Int32& X, Int32& Y) {
    X = 0;
    Y = 0;
    // Stops at the window itself, whose own position is on the screen and must not be added. A
    // null Control leaves 0, 0.
    for (const QWidget* W = Control; W && !W->isWindow(); W = W->parentWidget()) {
        X += W->x();
        Y += W->y();
    }
}

AnsiString UniekeComponentNaam(const AnsiString& Prefix, const QObject* Eigenaar) {
    for (Int32 N = 1;; ++N) {
        AnsiString Naam = Prefix + std::to_string(N);
        if (!vq::findComponent(Eigenaar, vq::qs(Naam))) return Naam;
    }
}

Int32 MaxTextWidth(const rt::StringList& Regels, const QFont& Font) {
    const QFontMetrics M(Font);
    Int32 Breedste = 0;
    for (int I = 0; I < Regels.count(); ++I) {
        AnsiString Regel = Regels[I];
        // The extra blank leaves room for the slant of the last italic letter.
        if (Font.italic()) Regel += ' ';
        Breedste = std::max(Breedste, static_cast<Int32>(M.horizontalAdvance(vq::qs(Regel))));
    }
    return Breedste;
}

void TekstMaatVerschil(Int32& GroeiVert, Int32& GroeiHor, const rt::StringList& Oud, Int32 Regelhoogte,
                       const QFont& Font, const rt::StringList& Nieuw) {
    // Negative when the new text is smaller: from 5 lines to 2 at height 13 gives -39.
    GroeiVert = Regelhoogte * (Nieuw.count() - Oud.count());
    GroeiHor = MaxTextWidth(Nieuw, Font) - MaxTextWidth(Oud, Font);
}

void TekenLijn(vq::Canvas& DC, QPoint P1, QPoint P2) { DC.polyline({P1, P2}); }

namespace {
TSchermStijl& stijl() {
    static TSchermStijl s;
    return s;
}
}  // namespace

void ZetSchermStijl(TSchermStijl Stijl) { stijl() = std::move(Stijl); }
const TSchermStijl& SchermStijl() { return stijl(); }

void PasKleurenToe(QWidget* Container, Int32 Grootte, const AnsiString& FontNaam) {
    if (Container && stijl().PasKleurenToe) stijl().PasKleurenToe(Container, Grootte, FontNaam);
}
