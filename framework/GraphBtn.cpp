/*
 * Paints a button by copying one of five images out of a strip, chosen by a state that the mouse
 * handlers, SetDown and paintEvent keep up to date. The base class does the mouse tracking and the
 * latching: buttons with the same parent and group index inform each other through MeldGroep and
 * ButtonPressed. The derived class draws the strip itself from caption, font and colours and
 * rebuilds it when one of these or the size changes. Installing a strip resizes the button and a
 * resize can ask for a new strip, so Herbouw refuses to be entered twice.
 */
#include "framework/GraphBtn.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

// ---- TCustomGraphBtn

TCustomGraphBtn::TCustomGraphBtn(QWidget* Parent) : QWidget(Parent) {
    resize(25, 25);
    vq::setWindowed(this, false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCustomGraphBtn::SetGroupIndex(Int32 Groep) {
    if (Groep == groupIndex_) return;
    groupIndex_ = Groep;
    // Sent after the change, so the new group hears it: a button that joins while down releases
    // the one that was down there, and its AllowAllUp becomes the group's.
    MeldGroep();
}

void TCustomGraphBtn::SetAllowAllUp(bool Aan) {
    if (Aan == allowAllUp_) return;
    allowAllUp_ = Aan;
    MeldGroep();
}

void TCustomGraphBtn::SetHighlight(bool Aan) {
    highlight_ = Aan;
    update();
}

void TCustomGraphBtn::SetDown(bool Aan) {
    // Without a group there is no latching, so a request to go down is turned into false.
    if (groupIndex_ == 0) Aan = false;
    if (Aan == down_) return;
    // A down button of a group that may not be all up cannot be released this way.
    if (down_ && !allowAllUp_) return;
    if (!isEnabled()) setEnabled(true);
    down_ = Aan;
    state_ = Aan ? stOmlaag : stNormaal;
    if (Aan) MeldGroep();
    update();
}

void TCustomGraphBtn::MeldGroep() {
    QWidget* Ouder = parentWidget();
    if (!Ouder) return;
    // Only direct children of the same parent are reached, so one group index under two parents
    // makes two separate groups. The sender is in the list too; ButtonPressed skips it.
    for (QObject* O : Ouder->children())
        if (auto* Knop = dynamic_cast<TCustomGraphBtn*>(O)) Knop->ButtonPressed(groupIndex_, this);
}

void TCustomGraphBtn::ButtonPressed(Int32 Groep, QWidget* Zender) {
    if (Groep != groupIndex_ || Zender == this) return;
    bool ZenderOmlaag = false, ZenderAlleOp = false;
    if (auto* Knop = dynamic_cast<TCustomGraphBtn*>(Zender)) {
        ZenderOmlaag = Knop->down_;
        ZenderAlleOp = Knop->allowAllUp_;
    } else {
        update();
    }
    // When B is clicked while A is down, B goes down first and A then releases itself here. The
    // field is written directly because SetDown would refuse while AllowAllUp is off.
    if (ZenderOmlaag && down_) {
        down_ = false;
        state_ = stNormaal;
        update();
    }
    allowAllUp_ = ZenderAlleOp;
}

void TCustomGraphBtn::SetStrip(const QImage& Strip) {
    strip_ = Strip;
    // A strip of 100 x 20 lies side by side and gives a button of 20 x 20; a square strip counts
    // as stacked.
    if (!orientatieVast_) orientatie_ = Strip.width() > Strip.height() ? 1 : 0;
    if (!Strip.isNull()) {
        if (orientatie_ == 0) resize(Strip.width(), Strip.height() / 5);
        else resize(Strip.width() / 5, Strip.height());
    }
    update();
}

void TCustomGraphBtn::ZetVasteStrip(const QImage& Strip) {
    // The strip for a button of 200 x 20 is 200 x 100, wider than high, and SetStrip would take it
    // for side by side; hence the orientation is fixed first.
    orientatie_ = 0;
    orientatieVast_ = true;
    SetStrip(Strip);
}

QImage TCustomGraphBtn::Beeld(std::uint8_t State) const {
    if (strip_.isNull() || State > 4) return {};
    if (orientatie_ == 0) {
        // In a stacked strip 100 high each image is 20 high, so state 3 starts at row 60.
        const int H = strip_.height() / 5;
        return strip_.copy(0, State * H, strip_.width(), H);
    }
    const int W = strip_.width() / 5;
    return strip_.copy(State * W, 0, W, strip_.height());
}

void TCustomGraphBtn::ZetState(std::uint8_t S) {
    if (S == state_) return;
    state_ = S;
    update();
}

void TCustomGraphBtn::paintEvent(QPaintEvent*) {
    StripNodig();
    // The enabled flag is read at painting, so State() becomes stUit only with the first repaint
    // after disabling. This also drops a press in progress, whose release then gives no click.
    if (!isEnabled()) {
        state_ = stUit;
        muisIngedrukt_ = false;
    } else if (state_ == stUit) {
        state_ = stNormaal;
    }
    QPainter P(this);
    const QImage B = Beeld(state_);
    if (B.isNull()) return;
    // An image of another size than the button is centred.
    P.drawImage((width() - B.width()) / 2, (height() - B.height()) / 2, B);
}

void TCustomGraphBtn::mousePressEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton || !isEnabled()) return;
    if (!down_) {
        state_ = stIngedrukt;
        update();
    }
    muisIngedrukt_ = true;
}

void TCustomGraphBtn::mouseReleaseEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton || !muisIngedrukt_) return;
    // The release ends the tracking also on a latched button, which else would keep ignoring the mouse.
    muisIngedrukt_ = false;
    if (state_ == stOmlaag) return;
    const QPoint Punt = E->position().toPoint();
    const bool Binnen = Punt.x() >= 0 && Punt.x() < width() && Punt.y() >= 0 && Punt.y() <= height();
    // Provisional for a grouped button: when SetDown latches it, the look becomes stOmlaag.
    state_ = Binnen && highlight_ ? stMuisErop : stNormaal;
    if (groupIndex_ == 0) {
        update();
    } else if (Binnen) {
        SetDown(!down_);
    } else if (down_) {
        state_ = stOmlaag;
        update();
    }
    // Called last, so the handler already reads the new Down.
    if (Binnen && OnClick) vq::guarded(OnClick);
}

void TCustomGraphBtn::mouseMoveEvent(QMouseEvent*) {
    // A press in progress keeps its look, also when the pointer is dragged off the button.
    if (muisIngedrukt_) return;
    ZetState(down_ ? stOmlaag : highlight_ ? stMuisErop : stNormaal);
}

void TCustomGraphBtn::enterEvent(QEnterEvent*) {
    if (!isEnabled() || !isVisible() || down_) return;
    if (highlight_) state_ = stMuisErop;
    update();
}

void TCustomGraphBtn::leaveEvent(QEvent*) {
    // A latched button keeps its down look.
    if (down_) return;
    state_ = stNormaal;
    update();
}

// ---- TCustomSpecBtn

TCustomSpecBtn::TCustomSpecBtn(QWidget* Parent)
    : TCustomGraphBtn(Parent),
      buttonColor_(vq::cl::BtnFace),
      buttonDownColor_(vq::cl::Window),
      textColor_(vq::cl::BtnText),
      grayTextColor_(vq::cl::GrayText),
      moveOverTextColor_(vq::cl::Highlight) {
    vq::component(this).hooks.onLoaded = [this] { Herbouw(); };
}

TCustomSpecBtn::~TCustomSpecBtn() {
    // The onLoaded hook holds this, so it is removed before the button is gone.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

void TCustomSpecBtn::SetCaption(const AnsiString& Tekst) { Zet(caption_, Tekst); }

TColor TCustomSpecBtn::Color() const {
    if (parentColor_ && parentWidget()) return vq::fromQColor(parentWidget()->palette().color(QPalette::Window));
    return parentColor_ ? vq::resolveColor(vq::cl::BtnFace) : color_;
}

void TCustomSpecBtn::SetColor(TColor K) {
    // Switched off first: Zet rebuilds at once, and Color() must by then return color_ instead of
    // the parent's colour.
    parentColor_ = false;
    Zet(color_, K);
}

void TCustomSpecBtn::SetParentColor(bool Aan) {
    if (Aan == parentColor_) return;
    parentColor_ = Aan;
    Herbouw();
}

QImage TCustomSpecBtn::BouwBeelden(const QImage&) {
    const int W = width(), H = height();
    QImage Strip(W, 5 * H, QImage::Format_RGB32);
    vq::Canvas C(&Strip);
    C.setFont(font());
    C.setBrushColor(Color());
    C.fillRect({0, 0, W, 5 * H});
    const int X = (W - C.textWidth(caption_)) / 2;
    // The height of a fixed sample with tall and descending letters keeps captions at the same
    // height whatever letters they contain.
    const int Y = (H - C.textHeight("Mgjy")) / 2;
    // With H 25 and a text height of 15, Y is 5 and a tightness of 1 gives an inset of 4 on all
    // four sides. A larger tightness makes the rectangle larger.
    const int Inzet = Y - tightness_;
    struct Look {
        TColor Vlak, Tekst;
    };
    // The order must follow the state numbers 0 to 4, because Beeld cuts the strip by state.
    const Look Looks[5] = {{buttonColor_, textColor_},
                           {buttonColor_, grayTextColor_},
                           {buttonDownColor_, moveOverTextColor_},
                           {buttonDownColor_, textColor_},
                           {buttonColor_, moveOverTextColor_}};
    for (int K = 0; K < 5; ++K) {
        const Look& L = Looks[K];
        C.setBrushColor(L.Vlak);
        // With a border size of 0 the outline is still drawn, one pixel wide in the fill colour,
        // so it does not show.
        C.setPenColor(borderSize_ > 0 ? L.Tekst : L.Vlak);
        C.setPenWidth(borderSize_ > 0 ? borderSize_ : 1);
        C.roundRect({Inzet, K * H + Inzet, W - Inzet, K * H + H - Inzet}, roundNess_, roundNess_);
        C.setBrushStyle(vq::BrushStyle::Clear);
        C.setFontColor(L.Tekst);
        C.textOut(X, K * H + Y, caption_);
    }
    return Strip;
}

void TCustomSpecBtn::Herbouw() {
    if (bouwt_ || width() <= 0 || height() <= 0) return;
    bouwt_ = true;
    // Clears the flag on every way out, also when BouwBeelden throws; otherwise no later rebuild
    // would run.
    struct Klaar {
        bool& B;
        ~Klaar() { B = false; }
    } Klaar{bouwt_};
    // Recorded before the strip is installed, so the size checks in resizeEvent and StripNodig
    // find it up to date.
    gebouwd_ = size();
    ZetVasteStrip(BouwBeelden(Strip()));
}

void TCustomSpecBtn::StripNodig() {
    if (Strip().isNull() || gebouwd_ != size()) Herbouw();
}

void TCustomSpecBtn::changeEvent(QEvent* E) {
    TCustomGraphBtn::changeEvent(E);
    switch (E->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::ParentChange:
            // The strip holds the font and, with ParentColor, the parent's background, so these
            // changes make it stale. Without a strip nothing is done here, as the first paint
            // builds it.
            if (!Strip().isNull()) Herbouw();
            break;
        default: break;
    }
}

void TCustomSpecBtn::resizeEvent(QResizeEvent* E) {
    TCustomGraphBtn::resizeEvent(E);
    // Our forms are laid out in code after the buttons are made: a new size is a new strip, as at design.
    if (!Strip().isNull() && gebouwd_ != size()) Herbouw();
}
