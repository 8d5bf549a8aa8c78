// The small controls of the forms: bit buttons with their glyphs, the gradient panel, the list box, the
// speed button with its action link, the spin edit, the status bar, the drive selector and the news
// list's mouse wheel.
#include <QAbstractItemView>
#include <QAction>
#include <QEnterEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <filesystem>
#include <system_error>

#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "framework/VitComps.h"
#include "framework/VitImages.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Paths.h"

namespace {

// A colour as plain red, green and blue (system colours resolved).
TColor Plat(TColor K) { return vq::resolveColor(K); }

}  // namespace

void TekenVerticaleGradient(vq::Canvas& Canvas, const vq::Rect& R, TColor Boven, TColor Onder) {
    const Int32 H = R.height();
    // An empty rectangle ends here, which also keeps H from being a zero divisor below.
    if (H <= 0) return;
    const TColor B = Plat(Boven), O = Plat(Onder);
    auto Deel = [H](int Van, int Naar, Int32 I) { return Van - rt::mulDiv(Van - Naar, I, H); };
    for (Int32 I = 1; I <= H; ++I) {
        const int Y = R.top + I;
        // Counting starts one line below the top, so the last steps can reach the bottom edge,
        // which is no longer part of the rectangle.
        if (Y >= R.bottom) break;
        const QColor K(Deel(RoodVan(B), RoodVan(O), I), Deel(GroenVan(B), GroenVan(O), I),
                       Deel(BlauwVan(B), BlauwVan(O), I));
        Canvas.painter().fillRect(QRect(R.left, Y, R.width(), 1), K);
    }
}

// ---- bit buttons

Int32 GlyphIndex(TVitGlyphSoort Soort) {
    // The numbers are positions in dmVitImages->imlButtonGlyphs, so they must change along with
    // the order of that list. Several kinds share an image: gsOK, gsYes and gsAll all give 34.
    switch (Soort) {
        case gsOK: case gsYes: case gsAll: return 34;
        case gsCancel: case gsAbort: return 7;
        case gsNo: return 29;
        case gsHelp: return 19;
        case gsClose: return 45;
        case gsRetry: case gsBerekenen: return 10;
        case gsIgnore: return 0;
        case gsAfdrukken: return 4;
        case gsWijzigen: return 63;
        case gsNieuw: return 31;
        case gsFilteren: return 14;
        case gsFilteren_uit: return 15;
        case gsInstellingen: return 22;
        case gsVerwijderen: return 54;
        case gsConverteren: return 12;
        case gsStoppen: return 16;
        case gsVergrendelen: return 53;
        case gsOntGrendelen: return 36;
        case gsBestandsbeheer: return 11;
        case gsKoppelen: return 27;
        case gsOntkoppelen: return 37;
        case gsOpenen: return 38;
        case gsUitnemen: return 51;
        case gsVolgendePag: return 58;
        case gsVorigePag: return 61;
        case gsNotSet: case gsAnders: return -1;
    }
    // Reached only by a value that is not one of the enumerators; the switch names them all.
    return -1;
}

namespace {

// The glyph kind that follows from a standard kind of button.
TVitGlyphSoort SoortVanKind(TBitBtnKind Kind) {
    switch (Kind) {
        case bkOK: return gsOK;
        case bkCancel: return gsCancel;
        case bkHelp: return gsHelp;
        case bkYes: return gsYes;
        case bkNo: return gsNo;
        case bkClose: return gsClose;
        case bkAbort: return gsAbort;
        case bkRetry: return gsRetry;
        case bkIgnore: return gsIgnore;
        case bkAll: return gsAll;
        case bkCustom: break;
    }
    // A custom button gets the kind without an image. WerkGlyphBij does not ask this function
    // about custom buttons, so they keep the glyph kind they were given.
    return gsAnders;
}

// Help and Close fall under None, because Klik carries out their work itself and returns before it
// looks at the modal result.
int ModalResultVanKind(TBitBtnKind Kind) {
    switch (Kind) {
        case bkOK: return vq::mr::Ok;
        case bkCancel: return vq::mr::Cancel;
        case bkYes: return vq::mr::Yes;
        case bkNo: return vq::mr::No;
        case bkAbort: return vq::mr::Abort;
        case bkRetry: return vq::mr::Retry;
        case bkIgnore: return vq::mr::Ignore;
        case bkAll: return vq::mr::All;
        default: return vq::mr::None;
    }
}

// The captions for a button that has none of its own when its kind is set. "&" marks the shortcut
// letter. KiesGlyph later replaces "Cancel" by "Annuleren".
const char* CaptionVanKind(TBitBtnKind Kind) {
    switch (Kind) {
        case bkOK: return "OK";
        case bkCancel: return "Cancel";
        case bkHelp: return "&Help";
        case bkYes: return "&Yes";
        case bkNo: return "&No";
        case bkClose: return "&Close";
        case bkAbort: return "Abort";
        case bkRetry: return "&Retry";
        case bkIgnore: return "&Ignore";
        case bkAll: return "&All";
        case bkCustom: break;
    }
    return "";
}

// The caption key: trimmed, in lower case, only the letters a to z.
AnsiString CaptionSleutel(const AnsiString& Caption) {
    // Makes captions comparable whatever their shortcut mark, spaces, digits or dots: "&Filter
    // uit..." becomes "filteruit". A caption without letters gives an empty key, which matches no
    // rule.
    AnsiString Sleutel;
    for (char C : rt::lowerCase(rt::trim(Caption)))
        if (C >= 'a' && C <= 'z') Sleutel += C;
    return Sleutel;
}

// The caption rules, in the order they are tried.
struct TCaptionRegel {
    bool Gelijk;  // the key equals the text; else it contains it
    const char* Tekst;
    TVitGlyphSoort Soort;
};
// The first match wins, so a longer word must stand before a word it contains: "opnieuw" before
// "nieuw", and "ontkoppel" before "koppel". Short words are compared whole; otherwise "blokkeren"
// would match "ok".
constexpr TCaptionRegel CaptionRegels[] = {
    {true, "ok", gsOK},
    {true, "ja", gsYes},
    {true, "nee", gsNo},
    {true, "help", gsHelp},
    {true, "openen", gsOpenen},
    {false, "annul", gsCancel},
    {false, "sluiten", gsClose},
    {false, "opnieuw", gsRetry},
    {false, "afbreken", gsAbort},
    {false, "negeren", gsIgnore},
    {false, "allemaal", gsAll},
    {false, "afdruk", gsAfdrukken},
    {false, "wijzig", gsWijzigen},
    {false, "filter", gsFilteren},
    {false, "instel", gsInstellingen},
    {false, "verwijder", gsVerwijderen},
    {false, "conver", gsConverteren},
    {false, "stop", gsStoppen},
    {false, "vergrend", gsVergrendelen},
    {false, "ontgrend", gsOntGrendelen},
    {false, "bereken", gsBerekenen},
    {false, "bestandsbeh", gsBestandsbeheer},
    {false, "ontkoppel", gsOntkoppelen},
    {false, "koppel", gsKoppelen},
    {false, "nieuw", gsNieuw},
};

}  // namespace

TVitBitBtn::TVitBitBtn(QWidget* Parent) : QPushButton(Parent) {
    // Keeps Qt from making the button a dialog's default just because it has the focus.
    setAutoDefault(false);
    vq::component(this).hooks.onLoaded = [this] { KiesGlyph(); };
    // Qt runs slots in the order of connection, so Klik comes before a handler that a screen
    // connects to clicked after construction.
    connect(this, &QPushButton::clicked, this, [this] { vq::guarded([this] { Klik(); }); });
}

TVitBitBtn::~TVitBitBtn() {
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

void TVitBitBtn::SetKind(TBitBtnKind Kind) {
    if (Kind == kind_) return;
    kind_ = Kind;
    // bkCustom leaves the modal result and the caption as they are. For the other kinds the modal
    // result is always overwritten, while a caption that is already there stays. The glyph follows
    // when the repaint asked for below reaches WerkGlyphBij.
    if (Kind != bkCustom) {
        modalResult_ = ModalResultVanKind(Kind);
        if (text().isEmpty()) setText(vq::qs(CaptionVanKind(Kind)));
    }
    update();
}

AnsiString TVitBitBtn::Caption() const { return vq::ansi(text()); }
void TVitBitBtn::SetCaption(const AnsiString& Tekst) { setText(vq::qs(Tekst)); }

int TVitBitBtn::HelpContext() const {
    // Only looks the data up; a button without component data has help context 0.
    const auto* D = vq::findComponentData(this);
    return D ? D->helpContext : 0;
}

void TVitBitBtn::SetHelpContext(int Context) { vq::component(this).helpContext = Context; }

void TVitBitBtn::SetGlyphSoort(TVitGlyphSoort Soort) {
    glyphSoort_ = Soort;
    // Inside a paint the new look follows in the next one.
    if (tekent_) update();
    else repaint();
}

void TVitBitBtn::KiesGlyph() {
    AnsiString Sleutel = CaptionSleutel(Caption());
    // These captions are replaced even when the glyph kind is already fixed. The key ignores case
    // and marks, so "&Cancel" is caught too.
    if (Sleutel == "cancel") SetCaption("Annuleren");
    else if (Sleutel == "terug") SetCaption("Sluiten");
    // Taken again because the caption may just have changed: "Cancel" is now "annuleren", which
    // the "annul" rule recognises.
    Sleutel = CaptionSleutel(Caption());
    // Order of precedence: a glyph kind that was set explicitly, then the standard kind, then the
    // caption. When no rule fits either, the kind stays gsNotSet and the button gets no image.
    if (glyphSoort_ != gsNotSet) return;
    if (kind_ != bkCustom) {
        SetGlyphSoort(SoortVanKind(kind_));
        return;
    }
    for (const TCaptionRegel& R : CaptionRegels) {
        const bool Past = R.Gelijk ? Sleutel == R.Tekst : Sleutel.find(R.Tekst) != AnsiString::npos;
        if (Past) {
            SetGlyphSoort(R.Soort);
            return;
        }
    }
}

void TVitBitBtn::WerkGlyphBij() {
    // A standard kind dictates its glyph, so a different glyph kind set on such a button is put
    // back at the next paint.
    const TVitGlyphSoort Verwacht = kind_ == bkCustom ? glyphSoort_ : SoortVanKind(kind_);
    if (Verwacht != glyphSoort_) {
        // Called during painting, this only stores the kind and requests another paint; that one
        // gets past this test and fetches the image.
        SetGlyphSoort(Verwacht);
        return;
    }
    // The two kinds for which GlyphIndex gives -1 stop here, so Index below is never negative for
    // a named kind.
    if (glyphSoort_ == gsNotSet || glyphSoort_ == gsAnders || !dmVitImages) return;
    const vq::ImageList& Lijst = dmVitImages->imlButtonGlyphs;
    const Int32 Index = GlyphIndex(glyphSoort_);
    // A list that is too short is logged and the previous image stays; the button is still
    // painted.
    if (Index >= Lijst.count()) {
        DebugMelding("TVitBitBtn: Kan glyph index [" + std::to_string(Index) +
                     "] niet vinden in dmVitImages.imlButtonGlyphs");
        return;
    }
    // setIcon requests a repaint, so without this test each paint would cause the next. The index
    // is compared, not the kind: going from gsOK to gsYes keeps image 34 and needs no reload.
    if (Index == glyphIndex_) return;
    glyph_ = Lijst.image(Index).convertToFormat(QImage::Format_RGB888);
    glyphIndex_ = Index;
    setIcon(QIcon(Lijst.pixmap(Index)));
}

void TVitBitBtn::paintEvent(QPaintEvent* E) {
    tekent_ = true;
    // An exception from the glyph step is kept until tekent_ is false again and the button has
    // been painted, and is then handed to the application's handler instead of passing through
    // Qt's event delivery.
    std::exception_ptr Fout;
    try {
        WerkGlyphBij();
    } catch (...) {
        Fout = std::current_exception();
    }
    tekent_ = false;
    QPushButton::paintEvent(E);
    if (Fout) vq::handleException(Fout);
}

void TVitBitBtn::Klik() {
    vq::Form* Form = vq::parentForm(this);
    // A button outside a form has nothing to close, help or set a result on.
    if (!Form) return;
    switch (kind_) {
        case bkClose: Form->close(); return;
        case bkHelp: Form->help(this); return;
        default: break;
    }
    // Without a modal result the form's own result is left untouched, so a plain custom button
    // only runs its click handlers.
    if (modalResult_ != vq::mr::None) Form->setModalResult(modalResult_);
}

// ---- the gradient panel

TVitPanel::TVitPanel(QWidget* Parent) : QWidget(Parent), color_(vq::cl::BtnFace) {
    setProperty("vitContainer", static_cast<int>(TContainerSoort::Paneel));
}

void TVitPanel::SetGradient(bool Aan) {
    if (Aan == gradient_) return;
    gradient_ = Aan;
    update();
}

void TVitPanel::SetColorHigh(TColor K) {
    if (K == colorHigh_) return;
    colorHigh_ = K;
    // The panel's own colour becomes the blend of both gradient colours, even while the gradient
    // is off. This overwrites an earlier SetColor, so a colour of its own has to be set after
    // ColorHigh and ColorLow. SetColor also requests the repaint.
    SetColor(MengKleuren(Plat(colorHigh_), Plat(colorLow_)));
}

void TVitPanel::SetColorLow(TColor K) {
    if (K == colorLow_) return;
    colorLow_ = K;
    SetColor(MengKleuren(Plat(colorHigh_), Plat(colorLow_)));
}

void TVitPanel::SetColor(TColor K) {
    color_ = K;
    update();
}

void TVitPanel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    vq::Canvas C(P);
    vq::Rect R = vq::Rect::fromQRect(rect());
    // The background is the panel's colour, also under a gradient (whose lines start below the top).
    C.setBrushColor(color_);
    C.fillRect(R);
    auto Rand = [&](TBevelCut Snede) {
        if (Snede == bvNone) return;
        // The first colour is for the light side. A lowered edge swaps the two, which makes the
        // panel look sunken.
        const TColor Licht = Snede == bvLowered ? vq::cl::BtnShadow : vq::cl::BtnHighlight;
        const TColor Donker = Snede == bvLowered ? vq::cl::BtnHighlight : vq::cl::BtnShadow;
        // bvSpace takes up the room of a bevel but uses the panel's own colour, so no edge shows.
        if (Snede == bvSpace) C.frame3D(R, color_, color_, BevelWidth);
        else C.frame3D(R, Licht, Donker, BevelWidth);
    };
    // From the outside in: outer bevel, border in the panel's own colour, inner bevel. Each works
    // on the same R, and the gradient and the caption use R as the frames leave it, so the order
    // decides where everything ends up.
    Rand(BevelOuter);
    C.frame3D(R, color_, color_, BorderWidth);
    Rand(BevelInner);
    if (gradient_) TekenVerticaleGradient(C, R, colorHigh_, colorLow_);
    if (Caption.empty()) return;
    int Vlag = Qt::TextSingleLine | Qt::TextExpandTabs;
    // In a right-to-left layout the sides change places: paLeftJustify then asks for AlignRight.
    // Centred text is not affected.
    const bool Mirror = layoutDirection() == Qt::RightToLeft;
    switch (Alignment) {
        case paLeftJustify: Vlag |= Mirror ? Qt::AlignRight : Qt::AlignLeft; break;
        case paRightJustify: Vlag |= Mirror ? Qt::AlignLeft : Qt::AlignRight; break;
        case paCenter: Vlag |= Qt::AlignHCenter; break;
    }
    switch (VerticalAlignment) {
        case taAlignTop: Vlag |= Qt::AlignTop; break;
        case taAlignBottom: Vlag |= Qt::AlignBottom; break;
        case taVerticalCenter: Vlag |= Qt::AlignVCenter; break;
    }
    P.setFont(font());
    P.setPen(palette().color(QPalette::WindowText));
    P.drawText(R.toQRect(), Vlag, vq::qs(Caption));
}

// ---- the list box

TVitListBox::TVitListBox(QWidget* Parent) : QListWidget(Parent) {
    auto& Hooks = vq::component(this).hooks;
    Hooks.onEnter = [this] { MeldInvoerFocus(this); };
    // Before the form's key preview: the parent has page up and page down as if they were its own.
    Hooks.onChildKey = [this](const vq::KeyInfo& K, QWidget* Zender) {
        // Only the list's own page keys are taken. The true result marks them as handled, so the
        // list does not page itself. K is const here, hence the copy for NaarOuder, which clears
        // the key it is given.
        if (Zender != this || (K.key != vq::vk::Prior && K.key != vq::vk::Next)) return false;
        vq::KeyInfo Kopie = K;
        NaarOuder(Kopie, true);
        return true;
    };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) {
        if (K.key != vq::vk::Return) return;
        // Cleared before the call, so Enter counts as used up whether or not a handler is set.
        // Enter does the same as a double click.
        K.key = 0;
        if (OnDblClick) OnDblClick();
    };
    Hooks.onKeyUp = [this](vq::KeyInfo& K) {
        if (K.key == vq::vk::Prior || K.key == vq::vk::Next) NaarOuder(K, false);
    };
    // Typed characters of those codes ("!" and the double quote) go the same way.
    Hooks.onKeyPress = [this](char& C) {
        if (C != 33 && C != 34) return;
        // The character is taken from the list before the parent sees it. The parent's hook works
        // on the copy, and without a parent or a hook the character is dropped.
        char Kopie = C;
        C = 0;
        if (auto* D = parentWidget() ? vq::findComponentData(parentWidget()) : nullptr; D && D->hooks.onKeyPress)
            D->hooks.onKeyPress(Kopie);
    };
}

TVitListBox::~TVitListBox() {
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

void TVitListBox::NaarOuder(vq::KeyInfo& K, bool Neer) {
    QWidget* Ouder = parentWidget();
    // The copy travels on while the caller's key is cleared, so the list does nothing more with
    // it, even when there is no parent to receive it.
    vq::KeyInfo Sleutel = K;
    K.key = 0;
    if (!Ouder) return;
    // With the form as direct parent its own key methods do the work. A key up goes there only
    // when the form has no key preview; otherwise the form would get it twice.
    if (auto* F = dynamic_cast<vq::Form*>(Ouder)) {
        // A key up was previewed by the form already.
        if (Neer) F->keyDown(Sleutel);
        else if (!F->keyPreview()) F->keyUp(Sleutel);
        return;
    }
    if (Neer) {
        // With another parent, such as a panel, a previewing form comes first for a key down,
        // because onChildKey took the key before the normal preview.
        if (vq::Form* F = vq::parentForm(Ouder); F && F->keyPreview()) {
            F->keyDown(Sleutel);
            // The form cleared the key in its preview, so the parent must not see it any more.
            if (!Sleutel.key) return;
        }
    }
    if (auto* D = vq::findComponentData(Ouder)) {
        // A copy of the hook, so the function being run stays alive even if its handler replaces
        // or empties the parent's hooks.
        auto Hook = Neer ? D->hooks.onKeyDown : D->hooks.onKeyUp;
        if (Hook) Hook(Sleutel);
    }
}

void TVitListBox::SetFocus() {
    setFocus(Qt::OtherFocusReason);
    if (selectedItems().isEmpty() && count() > 0) setCurrentRow(0);
}

void TVitListBox::mouseDoubleClickEvent(QMouseEvent* E) {
    QListWidget::mouseDoubleClickEvent(E);
    if (OnDblClick) OnDblClick();
}

// ---- the speed button and its action link

TVitSpeedButtonActionLink::TVitSpeedButtonActionLink(TVitSpeedButton* Knop, QAction* Actie)
    : QObject(Knop), knop_(Knop), actie_(Actie) {
    // Both connections have the link as their context object, so deleting the link ends them.
    // Actie must not be null here; SetAction sees to that by creating a link only for a real
    // action.
    connect(Actie, &QAction::changed, this, [this] { Bijwerken(); });
    connect(Knop, &QToolButton::clicked, this, [this] {
        // The QPointer turns null when the action is destroyed; a click then does nothing.
        if (actie_) actie_->trigger();
    });
    Bijwerken();
}

void TVitSpeedButtonActionLink::Bijwerken() {
    if (!actie_) return;
    if (!knop_->text().isEmpty()) knop_->setText(actie_->text());
    // An action without an icon leaves the button's own picture in place.
    if (!actie_->icon().isNull()) knop_->setIcon(actie_->icon());
    knop_->setEnabled(actie_->isEnabled());
    knop_->setToolTip(actie_->toolTip());
    // Must come before setChecked, which Qt ignores on a button that is not checkable. setChecked
    // does not emit clicked, so this update does not trigger the action again.
    knop_->setCheckable(actie_->isCheckable());
    if (actie_->isCheckable()) knop_->setChecked(actie_->isChecked());
}

TVitSpeedButton::TVitSpeedButton(QWidget* Parent) : QToolButton(Parent) {}

void TVitSpeedButton::SetAction(QAction* Actie) {
    // The old link goes first, so the button never listens to two actions and a click cannot
    // trigger the previous one. Deleting a null link does nothing.
    delete link_;
    link_ = Actie ? new TVitSpeedButtonActionLink(this, Actie) : nullptr;  // a Qt child of the button
}

QAction* TVitSpeedButton::Action() const { return link_ ? link_->Actie() : nullptr; }

void TVitSpeedButton::enterEvent(QEnterEvent* E) {
    QToolButton::enterEvent(E);
    if (OnMouseEnter) vq::guarded(OnMouseEnter);
}

void TVitSpeedButton::leaveEvent(QEvent* E) {
    QToolButton::leaveEvent(E);
    update();
    if (OnMouseLeave) vq::guarded(OnMouseLeave);
}

// ---- the spin edit

TVitSpinEdit::TVitSpinEdit(QWidget* Parent) : QSpinBox(Parent) {
    auto& Hooks = vq::component(this).hooks;
    Hooks.onKeyDown = [this](vq::KeyInfo& K) { KeyDown(K); };
    // Every change of the text, also one the spin box does not take as a value (an empty text).
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { vq::guarded([this] { Change(); }); });
}

TVitSpinEdit::~TVitSpinEdit() {
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

void TVitSpinEdit::Change() {
    if (bezig_) return;
    // Keeps a text change that arises during this method, for instance from OnChange, from
    // starting it again. Klaar clears the flag on every way out, also when OnChange throws;
    // otherwise later changes would go unreported.
    bezig_ = true;
    struct Klaar {
        bool& B;
        ~Klaar() { B = false; }
    } Klaar{bezig_};
    // Comes before OnChange, so the handler finds a usable number: with limits 1 and 10, an erased
    // text becomes 1. With equal limits only one value is possible, and typed text is put back to
    // it.
    if (cleanText().isEmpty() || minimum() == maximum()) setValue(minimum());
    if (OnChange) OnChange();
}

void TVitSpinEdit::KeyDown(vq::KeyInfo& K) {
    auto Verder = [this](bool Vooruit) {
        QWidget* Form = vq::parentForm(this);
        // The message is posted, so the focus moves after this key has been handled. 0 asks for
        // the next control and 1 for the previous one; the direction noted below is 1 or 2.
        vq::postMessage(Form ? Form : window(), vq::msg::WM_NEXTDLGCTL, Vooruit ? 0 : 1, 0);
        LaatsteVerlaatRichting = Vooruit ? 1 : 2;
    };
    switch (K.key) {
        case vq::vk::Return:
        case vq::vk::Down:
            Verder(true);
            // Clearing the key keeps the spin box from also acting on it; Up and Down would
            // otherwise change the value while the focus moves away.
            K.key = 0;
            break;
        case vq::vk::Up:
            Verder(false);
            K.key = 0;
            break;
        // Up and Down move the focus here, so Left and Right change the value instead. stepBy
        // stays within the limits.
        case vq::vk::Left: stepBy(-1); break;
        case vq::vk::Right: stepBy(1); break;
        default: break;
    }
}

// ---- the status bar

TVitStatusBar::TVitStatusBar(QWidget* Parent) : QStatusBar(Parent) {}

TColor TVitStatusBar::Color() const { return vq::fromQColor(palette().color(QPalette::Window)); }

void TVitStatusBar::SetColor(TColor K) {
    // Starts from the current palette, so only the background colour changes.
    QPalette P = palette();
    P.setColor(QPalette::Window, vq::toQColor(K));
    setPalette(P);
    // A child widget otherwise shows its parent's background, and the colour set above would not
    // be filled in.
    setAutoFillBackground(true);
}

// ---- the drive selector

TVitDriveCombo::TVitDriveCombo(QWidget* Parent) : QComboBox(Parent) {
    VulStations();
    // Qt emits activated only for a choice by the user, not for setCurrentIndex. Filling the list
    // and going back to the old entry therefore do not start KiesStation.
    connect(this, &QComboBox::activated, this, [this](int Index) { vq::guarded([this, Index] { KiesStation(Index); }); });
}

void TVitDriveCombo::VulStations() {
    const auto Mounts = rt::paths::currentMounts();
    // The entry the current folder lies on is the accepted one to start with.
    std::error_code Fout;
    // The form with an error code does not throw, for example when the current folder has been
    // removed. Eigen is then null and an empty name goes to the other overload, which falls back
    // to the first entry when it finds no match.
    const std::string Hier = std::filesystem::current_path(Fout).string();
    const rt::paths::MountEntry* Eigen = Fout ? nullptr : rt::paths::mountOf(Mounts, Hier);
    VulStations(rt::paths::browsableDrives(Mounts), Eigen ? rt::cp1252::fromUtf8(Eigen->mountPoint) : AnsiString());
}

void TVitDriveCombo::VulStations(const std::vector<AnsiString>& Stations, const AnsiString& Huidig) {
    clear();
    for (const AnsiString& M : Stations) addItem(vq::qs(M));
    // findText gives -1 for a name that is not in the list; the first entry then takes its place.
    // An empty list keeps -1, with no current entry and an empty drive_. OnChange is not called
    // here, since nobody chose anything.
    laatste_ = findText(vq::qs(Huidig));
    if (laatste_ < 0 && count() > 0) laatste_ = 0;
    setCurrentIndex(laatste_);
    drive_ = laatste_ >= 0 ? vq::ansi(itemText(laatste_)) : AnsiString();
}

void TVitDriveCombo::KiesStation(int Index) {
    if (count() == 0 || Index < 0 || Index >= count()) return;
    const AnsiString Station = vq::ansi(itemText(Index));
    vq::setCursor(vq::Cursor::Wait);
    const bool Bereikbaar = rt::paths::canEnterFolder(Station);
    vq::setCursor(vq::Cursor::Default);
    if (Bereikbaar) {
        // The accepted entry changes only after the check has passed, and before OnChange, so the
        // handler already finds the new mount point in Drive().
        laatste_ = Index;
        drive_ = Station;
        if (OnChange) OnChange(drive_);
        return;
    }
    ToonMelding(YourMessage.empty() ? "Station " + Station + " is niet gereed" : YourMessage, mtError, mbOK);
    // The box already shows the refused entry when activated arrives, so the last accepted one is
    // put back. laatste_ and drive_ were not touched and still belong together.
    setCurrentIndex(laatste_);
    update();
}

// ---- the news list's mouse wheel

namespace {

// Event filter that turns the wheel into a move of the current row. Every wheel event is held back
// with true, so the list does not scroll by the wheel itself; other events pass untouched.
class TLijstWiel : public QObject {
public:
    TLijstWiel(QAbstractItemView* Lijst) : QObject(Lijst), lijst_(Lijst) {}

    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() != QEvent::Wheel) return false;
        const int Stap = static_cast<QWheelEvent*>(E)->angleDelta().y();
        // A purely horizontal wheel movement has no vertical part; it is swallowed without moving.
        if (Stap == 0) return true;
        QAbstractItemModel* Model = lijst_->model();
        if (!Model) return true;
        // One row per event, however large the step: 120 and 360 both move up one. Without a
        // current item the row is -1, so a step down gives row 0 and a step up gives -2, which the
        // range test below rejects.
        const int Nieuw = lijst_->currentIndex().row() + (Stap > 0 ? -1 : 1);
        if (Nieuw >= 0 && Nieuw < Model->rowCount(lijst_->rootIndex()))
            lijst_->setCurrentIndex(Model->index(Nieuw, 0, lijst_->rootIndex()));
        return true;
    }

private:
    QAbstractItemView* lijst_;
};

}  // namespace

void InstalleerLijstWiel(QAbstractItemView* Lijst) {
    if (!Lijst) return;
    // The filter sits on the viewport, because that is the widget of a scroll area that receives
    // the wheel events. Each call adds another filter, so call it once for a list.
    Lijst->viewport()->installEventFilter(new TLijstWiel(Lijst));  // a Qt child of the list
}
