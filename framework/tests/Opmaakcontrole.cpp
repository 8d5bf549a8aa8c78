/*
 * Walks the tree of visible widgets under a window and turns each layout fault into one line of
 * text. For each parent it first tests the children against the parent and their own text, then
 * against each other, and only then goes down into them, so the faults of an outer level come
 * before those inside it. The walk keeps its window, exceptions and collected faults in one
 * object, and the two-size check runs the whole walk again after a resize. The geometry is read as
 * it stands, so pending events are handled before every walk.
 */
#include "framework/tests/Opmaakcontrole.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "platform/qt/Application.h"

namespace {

// A name starting with "qt_" is one Qt gives its inner widgets, so it counts as no name. The class
// name then stands in, with the text if there is one: an unnamed label reads as QLabel "Datum".
std::string OpmaakNaam(const QWidget* W) {
    if (!W->objectName().isEmpty() && !W->objectName().startsWith(QLatin1String("qt_")))
        return W->objectName().toStdString();
    std::string Naam = W->metaObject()->className();
    QString Tekst;
    if (auto* L = qobject_cast<const QLabel*>(W)) Tekst = L->text();
    else if (auto* B = qobject_cast<const QAbstractButton*>(W)) Tekst = B->text();
    if (!Tekst.isEmpty()) Naam += " \"" + Tekst.toStdString() + "\"";
    return Naam;
}

// The window itself is left out of the path, and so are inner Qt widgets such as a scroll area's
// viewport.
std::string OpmaakPad(const QWidget* W, const QWidget* Venster) {
    std::string Pad = OpmaakNaam(W);
    for (const QWidget* O = W->parentWidget(); O && O != Venster; O = O->parentWidget())
        if (!O->objectName().startsWith(QLatin1String("qt_"))) Pad = OpmaakNaam(O) + "/" + Pad;
    return Pad;
}

// The class name must match exactly: "QWidget" does not cover a QLabel, although that derives from
// it.
bool OpmaakPast(const char* Patroon, const QWidget* W) {
    const std::string P = Patroon;
    return P == "*" || P == W->objectName().toStdString() || P == W->metaObject()->className();
}

std::string Rechthoek(const QRect& R) {
    return "(" + std::to_string(R.x()) + "," + std::to_string(R.y()) + " " + std::to_string(R.width()) + "x" +
           std::to_string(R.height()) + ")";
}

// Controls whose children are their own business: Qt lays them out and draws them.
bool IsGeslotenControl(const QWidget* W) {
    return qobject_cast<const QComboBox*>(W) || qobject_cast<const QAbstractSpinBox*>(W) ||
           qobject_cast<const QTabBar*>(W) || qobject_cast<const QMenuBar*>(W) ||
           qobject_cast<const QToolBar*>(W) || qobject_cast<const QLineEdit*>(W) ||
           qobject_cast<const QAbstractButton*>(W) || qobject_cast<const QLabel*>(W);
}

// The width the control's text needs. A push button's hint holds the style's minimum button width (80 in
// most styles), which no text asks for: its need is its caption, icon, margins and frame.
int BenodigdeBreedte(const QWidget* W) {
    if (auto* K = qobject_cast<const QPushButton*>(W)) {
        QStyleOptionButton Optie;
        Optie.initFrom(K);
        const QStyle* S = K->style();
        // With TextShowMnemonic the "&" of a caption such as "&Afdrukken" takes no width.
        int B = K->fontMetrics().size(Qt::TextShowMnemonic, K->text()).width();
        if (!K->icon().isNull()) B += K->iconSize().width() + 4;
        B += 2 * S->pixelMetric(QStyle::PM_ButtonMargin, &Optie, K);
        B += 2 * S->pixelMetric(QStyle::PM_DefaultFrameWidth, &Optie, K);
        return B;
    }
    return W->sizeHint().width();
}

// A label with word wrap is left out, because it can break its text over more lines instead of
// cutting it.
bool HeeftTekst(const QWidget* W) {
    if (auto* L = qobject_cast<const QLabel*>(W)) return !L->wordWrap() && (!L->text().isEmpty() || !L->pixmap().isNull());
    if (auto* B = qobject_cast<const QAbstractButton*>(W)) return !B->text().isEmpty();
    return false;
}

struct TOpmaakLoop {
    const QWidget* Venster;
    std::span<const TOpmaakUitzondering> Uitzonderingen;
    std::vector<std::string> Fouten;

    bool Uitgezonderd(const QWidget* A, const QWidget* B) const {
        for (const TOpmaakUitzondering& U : Uitzonderingen) {
            if (!OpmaakPast(U.Venster, Venster)) continue;
            // Both orders are tried, since the pair arrives in child order: an exception for
            // cbTwee over cbEen also covers cbEen found first. For a control beyond its parent, B
            // is that parent.
            if ((OpmaakPast(U.Boven, A) && OpmaakPast(U.Onder, B)) || (OpmaakPast(U.Boven, B) && OpmaakPast(U.Onder, A)))
                return true;
        }
        return false;
    }

    // Ouder's visible children; those of a scroll area's content may lie beyond the part shown.
    void Loop(const QWidget* Ouder, bool BinnenOuder) {
        std::vector<const QWidget*> Kinderen;
        for (QObject* O : Ouder->children()) {
            auto* W = qobject_cast<QWidget*>(O);
            // A control of no size shows nothing (a focus catcher, say).
            if (W && !W->isWindow() && W->isVisible() && !W->geometry().isEmpty()) Kinderen.push_back(W);
        }
        for (const QWidget* W : Kinderen) {
            // Qt's inner widgets are spared the position and overlap tests, but the walk still
            // goes into them.
            const bool Eigen = !W->objectName().startsWith(QLatin1String("qt_"));
            // A child's geometry is in its parent's coordinates, so it compares directly with
            // rect(), which starts at 0,0.
            if (Eigen && BinnenOuder && !Ouder->rect().contains(W->geometry()) && !Uitgezonderd(W, Ouder))
                Fouten.push_back(OpmaakPad(W, Venster) + " " + Rechthoek(W->geometry()) + " ligt buiten " +
                                 (Ouder == Venster ? std::string("het venster") : OpmaakPad(Ouder, Venster)) + " " +
                                 Rechthoek(Ouder->rect()));
            // The exceptions are not consulted here; they cover position and overlap only.
            if (HeeftTekst(W) && W->width() < BenodigdeBreedte(W))
                Fouten.push_back(OpmaakPad(W, Venster) + " is " + std::to_string(W->width()) + " breed, de tekst vraagt " +
                                 std::to_string(BenodigdeBreedte(W)));
        }
        for (size_t I = 0; I < Kinderen.size(); ++I)
            for (size_t J = I + 1; J < Kinderen.size(); ++J) {
                const QWidget *A = Kinderen[I], *B = Kinderen[J];
                if (A->objectName().startsWith(QLatin1String("qt_")) || B->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                // Controls that merely touch do not intersect: one at x 0 with width 100 and one
                // at x 100 pass.
                if (A->geometry().intersects(B->geometry()) && !Uitgezonderd(A, B))
                    Fouten.push_back(OpmaakPad(A, Venster) + " " + Rechthoek(A->geometry()) + " overlapt " +
                                     OpmaakPad(B, Venster) + " " + Rechthoek(B->geometry()));
            }
        for (const QWidget* W : Kinderen) {
            if (IsGeslotenControl(W)) continue;
            if (auto* S = qobject_cast<const QAbstractScrollArea*>(W)) {
                // Only a scroll area of widgets shows controls of its own; the content lies in the viewport.
                auto* Gebied = qobject_cast<const QScrollArea*>(S);
                // The children are measured against the whole content widget, not the viewport, so
                // content scrolled out of sight is no fault.
                if (Gebied && Gebied->widget() && Gebied->widget()->isVisible()) Loop(Gebied->widget(), true);
                continue;
            }
            Loop(W, true);
        }
    }
};

}  // namespace

// A child of a window that is not shown is not visible either, so such a window yields an empty
// list.
std::vector<std::string> Opmaakfouten(QWidget& Venster, std::span<const TOpmaakUitzondering> Uitzonderingen) {
    vq::processMessages();
    TOpmaakLoop L{&Venster, Uitzonderingen, {}};
    L.Loop(&Venster, true);
    return L.Fouten;
}

std::vector<std::string> OpmaakfoutenBeideMaten(QWidget& Venster, std::span<const TOpmaakUitzondering> Uitzonderingen) {
    const QSize Oorspronkelijk = Venster.size();
    std::vector<std::string> Fouten;
    for (std::string F : Opmaakfouten(Venster, Uitzonderingen)) Fouten.push_back("[standaard] " + F);
    QSize Minimum = Venster.minimumSize();
    // A minimum with only one side set also counts as empty and gives way to the hint. Without a
    // usable hint there is no second pass.
    if (Minimum.isNull() || Minimum.isEmpty()) Minimum = Venster.minimumSizeHint();
    if (Minimum.isValid() && !Minimum.isEmpty() && Minimum != Oorspronkelijk) {
        Venster.resize(Minimum);
        vq::processMessages();
        for (std::string F : Opmaakfouten(Venster, Uitzonderingen))
            Fouten.push_back("[minimum " + std::to_string(Venster.width()) + "x" + std::to_string(Venster.height()) + "] " + F);
        // The events are handled after this as well, so that the caller gets the window back with
        // its layout settled.
        Venster.resize(Oorspronkelijk);
        vq::processMessages();
    }
    return Fouten;
}
