/*
 * Keeps a strip along the bottom of its parent and shows texts and labels on it. TInfoPanel does
 * the placing by filtering the parent's resize events. TInfoBar adds two inner panels that fill
 * the bar while they have text and are zero wide otherwise, and a row of labels at equal
 * distances. A label that changes size reaches the bar through its event filter, which works out
 * the width needed again and reports a change through OnNodigeBreedte.
 */
#include "framework/InfoBar.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "foundation/VitUtils.h"
#include "foundation/ui/VitControlBoom.h"
#include "framework/VitComps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

// ---- TInfoPanel

TInfoPanel::TInfoPanel(QWidget* Parent) : QWidget(Parent) {
    setObjectName("InfoPanel");
    setProperty("vitContainer", static_cast<int>(TContainerSoort::Paneel));
    resize(width(), 19);
    if (Parent) {
        // Done here as well as in event(), because the base constructor sets the parent before
        // this class's event() can be called.
        Parent->installEventFilter(this);
        LijnUit();
    }
}

void TInfoPanel::SetColor(TColor K) {
    color_ = K;
    update();
}

void TInfoPanel::LijnUit() {
    // In a parent of 800 x 600 a panel 19 high comes at (0, 581) and is 800 wide.
    if (QWidget* Ouder = parentWidget()) setGeometry(0, Ouder->height() - height(), Ouder->width(), height());
}

bool TInfoPanel::event(QEvent* E) {
    // At this moment parentWidget() is still the old parent; afterwards it could no longer be
    // reached to remove the filter.
    if (E->type() == QEvent::ParentAboutToChange && parentWidget()) parentWidget()->removeEventFilter(this);
    const bool R = QWidget::event(E);
    if (E->type() == QEvent::ParentChange && parentWidget()) {
        parentWidget()->installEventFilter(this);
        LijnUit();
    }
    return R;
}

bool TInfoPanel::eventFilter(QObject* O, QEvent* E) {
    if (O == parentWidget() && E->type() == QEvent::Resize) LijnUit();
    // False lets the parent handle its own resize as usual.
    return false;
}

void TInfoPanel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.fillRect(rect(), vq::toQColor(color_));
}

// ---- TInfoLabel

TInfoLabel::TInfoLabel(TInfoBar* Bar) : TNewLabel(Bar) { vq::setOwner(this, Bar); }

// ---- TInfoBar

namespace {

TVitPanel* MaakPaneel(TInfoBar* Bar, const char* Naam) {
    auto* P = vq::create<TVitPanel>(Bar, Bar);
    P->setObjectName(Naam);
    P->Caption = Naam;
    P->setGeometry(0, 0, 0, Bar->height());
    P->show();
    return P;
}

void ZetFontKleur(QWidget* W, TColor K) {
    QPalette P = W->palette();
    P.setColor(QPalette::WindowText, vq::toQColor(K));
    W->setPalette(P);
}

// A caption the user can read: a light text on a light panel is drawn in black, a dark one on a dark
// panel in white.
TColor LeesbareKleur(TColor Tekst, TColor Achter) {
    // Both may be system colour constants, so they are resolved before their lightness is judged.
    // When they contrast, Tekst goes back unresolved.
    const TColor T = vq::resolveColor(Tekst), A = vq::resolveColor(Achter);
    if (IsLichteKleur(T) && IsLichteKleur(A)) return 0x000000;
    if (IsDonkereKleur(T) && IsDonkereKleur(A)) return 0xFFFFFF;
    return Tekst;
}

}  // namespace

TInfoBar::TInfoBar(QWidget* Parent) : TInfoPanel(Parent) {
    speciaalPaneel_ = MaakPaneel(this, "Speciaal");
    meldingPaneel_ = MaakPaneel(this, "Melding");
    ZetFontKleur(speciaalPaneel_, speciaalKleur_);
    ZetFontKleur(meldingPaneel_, meldingKleur_);
    meldingPaneel_->installEventFilter(this);
    vq::component(this).hooks.onLoaded = [this] {
        QFont F = meldingPaneel_->font();
        F.setBold(true);
        meldingPaneel_->setFont(F);
    };
}

TInfoBar::~TInfoBar() {
    // The onLoaded hook refers to this bar and must not outlive it.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

bool TInfoBar::eventFilter(QObject* O, QEvent* E) {
    // The release is consumed only when a handler is set; otherwise it goes on to the panel.
    if (O == meldingPaneel_ && E->type() == QEvent::MouseButtonRelease && OnMeldingKlik) {
        OnMeldingKlik();
        return true;
    }
    // A label sizes itself to its caption.
    if (E->type() == QEvent::Resize && O->parent() == this && dynamic_cast<TInfoLabel*>(O)) BepaalNodigeBreedte();
    return TInfoPanel::eventFilter(O, E);
}

void TInfoBar::ZetPaneel(TVitPanel* Paneel, bool& Vult, const AnsiString& Tekst) {
    Paneel->Caption = Tekst;
    // Worked out from the stored colour each time, so the wanted colour survives a correction to
    // black or white.
    ZetFontKleur(Paneel, LeesbareKleur(Paneel == meldingPaneel_ ? meldingKleur_ : speciaalKleur_, Paneel->Color()));
    // resizeEvent reads this flag to decide whether the panel grows along with the bar.
    Vult = !Tekst.empty();
    if (Vult) Paneel->setGeometry(rect());
    else Paneel->resize(0, Paneel->height());
    Paneel->update();
}

void TInfoBar::SetMelding(const AnsiString& Tekst) {
    if (Tekst != melding_) {
        melding_ = Tekst;
        ZetPaneel(meldingPaneel_, meldingVult_, Tekst);
    }
    update();
}

void TInfoBar::SetSpeciaal(const AnsiString& Tekst) {
    if (Tekst != speciaal_) {
        speciaal_ = Tekst;
        ZetPaneel(speciaalPaneel_, speciaalVult_, Tekst);
    }
    update();
}

void TInfoBar::SetMeldingKleur(TColor K) {
    meldingKleur_ = K;
    ZetFontKleur(meldingPaneel_, LeesbareKleur(K, meldingPaneel_->Color()));
}

void TInfoBar::SetSpeciaalKleur(TColor K) {
    speciaalKleur_ = K;
    ZetFontKleur(speciaalPaneel_, LeesbareKleur(K, speciaalPaneel_->Color()));
}

void TInfoBar::SetAantal(Int32 N) {
    if (N == aantal_) return;
    aantal_ = N;
    // The previous labels are released: out of the list they could no longer be reached or cleared.
    for (TInfoLabel* L : labels_) delete L;
    labels_.clear();
    for (Int32 I = 0; I < N; ++I) {
        auto* L = new TInfoLabel(this);  // a Qt child of the bar, owned by it
        L->setObjectName(vq::qs("List" + std::to_string(I)));
        L->SetCaption("");
        L->move(labelLeft_, labelTop_);
        L->show();
        // Installed after the caption and position are set, so preparing a label does not trigger
        // a width calculation; one follows after the loop.
        L->installEventFilter(this);
        labels_.push_back(L);
    }
    LegLabelsNeer();
    BepaalNodigeBreedte();
}

void TInfoBar::SetLabelLeft(Int32 X) {
    labelLeft_ = X;
    LegLabelsNeer();
    BepaalNodigeBreedte();
}

void TInfoBar::BepaalNodigeBreedte() {
    // Hidden labels count too: a screen that shows one later should not make the window jump.
    Int32 Breedst = 0;
    for (TInfoLabel* L : labels_) Breedst = std::max({Breedst, L->width(), L->sizeHint().width()});
    // With LabelLeft 5 and four labels, the widest 120, this gives 5 + 4 * 120 = 485. Without
    // labels no width is asked for.
    const Int32 Nodig = labels_.empty() ? 0 : labelLeft_ + static_cast<Int32>(labels_.size()) * Breedst;
    if (Nodig == nodigeBreedte_) return;
    // Stored before the call, so the handler reads the new value from NodigeBreedte().
    nodigeBreedte_ = Nodig;
    if (OnNodigeBreedte) OnNodigeBreedte();
}

void TInfoBar::SetLabelTop(Int32 Y) {
    labelTop_ = Y;
    for (TInfoLabel* L : labels_) L->move(L->x(), Y);
}

void TInfoBar::LegLabelsNeer() {
    // Also keeps the division below from dividing by zero.
    if (labels_.empty()) return;
    // A bar of 805 with LabelLeft 5 and four labels gives steps of 200: x is 5, 205, 405 and 605.
    // Labels are only moved, not resized, so this does not set off the width calculation in
    // eventFilter.
    const Int32 Breedte = (width() - labelLeft_) / static_cast<Int32>(labels_.size());
    for (std::size_t I = 0; I < labels_.size(); ++I)
        labels_[I]->move(labelLeft_ + static_cast<Int32>(I) * Breedte, labels_[I]->y());
}

void TInfoBar::resizeEvent(QResizeEvent* E) {
    TInfoPanel::resizeEvent(E);
    // An empty panel is left alone, as filling the bar would bring it into view.
    if (speciaalVult_) speciaalPaneel_->setGeometry(rect());
    if (meldingVult_) meldingPaneel_->setGeometry(rect());
    LegLabelsNeer();
}
