/*
 * Shows a text of several lines as a label, painting each line separately at a fixed step. Changes
 * to the lines, their spacing or the layout end in Ververs, which empties the caption, has
 * AdjustBounds measure again and asks for a repaint. AdjustBounds stores the line height that
 * paintEvent later uses, so measuring must come before painting.
 */
#include "framework/VitEtiket.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "foundation/ui/VitScherm.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Rounding.h"

TVitCustomEtiket::TVitCustomEtiket(QWidget* Parent) : TVitCustomLabel(Parent) {
    SetCaption({});
    setText({});
}

// From here on Ververs and AdjustBounds return at once, so a late call cannot measure or resize a
// label that is being torn down.
TVitCustomEtiket::~TVitCustomEtiket() { vernietigd_ = true; }

void TVitCustomEtiket::SetLines(const rt::StringList& Regels) {
    lines_.clear();
    for (int I = 0; I < Regels.count(); ++I) lines_.add(Regels[I]);
    Ververs();
}

void TVitCustomEtiket::ZetTekst(std::string_view Tekst) {
    lines_.clear();
    for (AnsiString& Regel : rt::splitLines(Tekst)) lines_.add(std::move(Regel));
    Ververs();
}

void TVitCustomEtiket::VoegRegelToe(AnsiString Regel) {
    lines_.add(std::move(Regel));
    Ververs();
}

void TVitCustomEtiket::SetLineSpacing(Int32 N) {
    lineSpacing_ = N;
    Ververs();
}

// The gap grows with the font, with a smaller factor up to 9 points: at spacing 1, 9 points give
// 1.4, rounded to 1, and 18 points give 4.
Int32 TVitCustomEtiket::Tussenruimte() const {
    const long double F = static_cast<long double>(FontPunten()) / 9.0L;
    const long double Ruimte = F > 1 ? F * 2 * lineSpacing_ : F * 1.4L * lineSpacing_;
    return static_cast<Int32>(rt::roundHalfEven(Ruimte));
}

void TVitCustomEtiket::PasOpmaakToe(TLabelOpmaak Opmaak, Int32 Grootte, const AnsiString& FontNaam) {
    TVitCustomLabel::PasOpmaakToe(Opmaak, Grootte, FontNaam);
    Ververs();
}

void TVitCustomEtiket::CaptionGewijzigd() {}  // the lines are the text

void TVitCustomEtiket::Ververs() {
    if (vernietigd_) return;
    if (!Caption().empty()) SetCaption({});
    AdjustBounds();
    update();
}

void TVitCustomEtiket::AdjustBounds() {
    if (vernietigd_) return;
    // Without a parent the line height keeps its earlier value.
    if (parentWidget()) {
        const QFontMetrics M(font());
        regelHoogte_ = M.height() + M.leading();
        if (regelHoogte_ <= 0) regelHoogte_ = M.boundingRect(QStringLiteral("Hgjy")).height();
    }
    if (!AutoSize()) return;
    const Int32 N = lines_.count();
    const Int32 W = MaxTextWidth(lines_, font());
    // Gaps lie only between lines: 3 lines of 15 with a gap of 3 give 51. No lines give 0, not a
    // negative gap.
    const Int32 H = N == 0 ? 0 : N * regelHoogte_ + (N - 1) * Tussenruimte();
    Int32 Links = x();
    // Uses the old width, so it must precede setGeometry: at x 100, shrinking from 80 to 50 moves
    // x to 130 and the right edge stays put.
    if (Alignment() == taRightJustify) Links += width() - W;
    else if (Alignment() == taCenter) Links += (width() - W) / 2;
    setGeometry(Links, y(), W, H);
}

void TVitCustomEtiket::paintEvent(QPaintEvent* E) {
    QPainter P(this);
    P.setFont(font());
    P.setPen(palette().color(QPalette::WindowText));
    const Qt::Alignment H = Alignment() == taRightJustify ? Qt::AlignRight
                            : Alignment() == taCenter     ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    const Int32 Stap = regelHoogte_ + Tussenruimte();
    const QRect Vak = E->rect();
    const Int32 Schuif = Verschuiving();
    // Only the bands the paint touches: a label of thousands of lines paints as fast as a short one.
    Int32 Eerste = Stap > 0 ? std::max<Int32>(0, (Vak.top() + Schuif) / Stap - 1) : 0;
    for (Int32 I = Eerste; I < lines_.count(); ++I) {
        const Int32 Top = I * Stap - Schuif;
        if (Top > Vak.bottom()) break;
        if (Top + regelHoogte_ < Vak.top()) continue;
        P.drawText(QRect(0, Top, width(), regelHoogte_), static_cast<int>(H | Qt::AlignTop),
                   vq::qs(lines_[I]));
    }
}

void TVitEtiket::VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) {
    // Gathered apart, because SetLines clears the label's own list before it copies.
    rt::StringList Regels;
    bool Anders = false;
    for (Int32 I = 0; I < Lines().count(); ++I) {
        const AnsiString Nieuw = Vervang(Lines()[I]);
        Anders = Anders || Nieuw != Lines()[I];
        Regels.add(Nieuw);
    }
    if (Anders) SetLines(Regels);
}
