/*
 * Puts captions and computed values on screen as labels that look after their own size, look and
 * mouse handling. A format goes through SetLabelOpmaak to PasOpmaakToe, which sets style, font and
 * colour and then puts the label back at its anchor. Colours live in the widget's palette and
 * styles in its QFont, and the mouse-over code saves and restores them there. Changes of font and
 * caption end in AdjustBounds, which leaves a label that is not auto-sized alone. A value label
 * turns a typed value into a caption and paints the numeric kinds itself.
 */
#include "framework/VitLabel.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "foundation/ExtFunc.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/UsrDataCel.h"
#include "foundation/ui/VitScherm.h"
#include "framework/Kleurtabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

// These formats do not take the caller's face: PasOpmaakToe gives them MS Sans Serif at size 8 and
// Courier New at any other size.
bool IsGetalOpmaak(TLabelOpmaak F) {
    return F == loGetal || F == loGetalVet || F == loGetalSize || F == loGetalSizeVet || F == loLijn;
}

// The point size a format gets from base size S. A large heading makes 11 of 9, 15 of 12 and 22 of
// 18; formats not named here keep S.
Int32 OpmaakGrootte(TLabelOpmaak F, Int32 S) {
    switch (F) {
        case loGroteKop: return S > 16 ? S + 4 : S <= 10 ? S + 2 : S + 3;
        case loKleineKop: return S > 16 ? S + 2 : S <= 10 ? S : S + 1;
        case loKlein:
            if (S <= BasisFontGrootte()) return S;
            return S >= 10 ? S - 2 : S - 1;
        case loKolomKop: return S > BasisFontGrootte() ? S - 1 : S;
        default: return S;
    }
}

}  // namespace

// ---- TVitCustomLabel

TVitCustomLabel::TVitCustomLabel(QWidget* Parent) : QLabel(Parent) {
    setTextFormat(Qt::PlainText);  // no markup and no accelerator characters
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(vq::makeFont(fontNaam_, fontGrootte_));
    SetFontKleur(KleurTekst);
    vq::stackWindowless(this);
}

void TVitCustomLabel::SetCaption(const AnsiString& Tekst) {
    if (Tekst == caption_) return;
    caption_ = Tekst;
    CaptionGewijzigd();
}

void TVitCustomLabel::CaptionGewijzigd() {
    setText(vq::qs(caption_));
    if (autoSize_) AdjustBounds();
}

void TVitCustomLabel::SetAlignment(TAlignment A) {
    alignment_ = A;
    const Qt::Alignment H = A == taRightJustify ? Qt::AlignRight : A == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(H | Qt::AlignTop);
    update();
}

void TVitCustomLabel::SetAutoSize(bool Aan) {
    autoSize_ = Aan;
    if (Aan) AdjustBounds();
}

void TVitCustomLabel::SetTransparent(bool Aan) {
    transparent_ = Aan;
    setAutoFillBackground(!Aan);
    update();
}

TColor TVitCustomLabel::Kleur() const { return vq::fromQColor(palette().color(QPalette::Window)); }

void TVitCustomLabel::SetKleur(TColor K) {
    QPalette P = palette();
    P.setColor(QPalette::Window, vq::toQColor(K));
    setPalette(P);
}

TColor TVitCustomLabel::FontKleur() const { return vq::fromQColor(palette().color(QPalette::WindowText)); }

void TVitCustomLabel::SetFontKleur(TColor K) {
    QPalette P = palette();
    P.setColor(QPalette::WindowText, vq::toQColor(K));
    setPalette(P);
}

TFontStyles TVitCustomLabel::FontStijl() const {
    const QFont& F = font();
    return static_cast<TFontStyles>((F.bold() ? fsBold : 0) | (F.italic() ? fsItalic : 0) |
                                    (F.underline() ? fsUnderline : 0) | (F.strikeOut() ? fsStrikeOut : 0));
}

void TVitCustomLabel::SetFontStijl(TFontStyles S) {
    QFont F = font();
    F.setBold(S & fsBold);
    F.setItalic(S & fsItalic);
    F.setUnderline(S & fsUnderline);
    F.setStrikeOut(S & fsStrikeOut);
    setFont(F);
}

Int32 TVitCustomLabel::FontPunten() const { return font().pointSize(); }

void TVitCustomLabel::ZetFont(const AnsiString& Naam, Int32 Punten) {
    // The styles are read before the face changes, as makeFont builds a new font; strike-out is
    // not among its arguments here and is put back separately. fontGrootte_ stays as it was, so a
    // later format again starts from the base size and not from an enlarged one.
    const TFontStyles S = FontStijl();
    fontNaam_ = Naam;
    QFont F = vq::makeFont(Naam, std::max<Int32>(Punten, 1), S & fsBold, S & fsItalic, S & fsUnderline);
    F.setStrikeOut(S & fsStrikeOut);
    setFont(F);
}

void TVitCustomLabel::SetCanChangeColors(bool Aan) {
    canChangeColors_ = Aan;
    if (!Aan && labelOpmaak_ != loCustom) labelOpmaak_ = loGeen;
}

void TVitCustomLabel::SetEind(Int32 X) { move(X - width(), y()); }

void TVitCustomLabel::SetLabelOpmaak(TLabelOpmaak Opmaak) {
    if (Opmaak == labelOpmaak_) return;
    PasOpmaakToe(Opmaak, fontGrootte_, fontNaam_);
    // Stored after it is applied: while PasOpmaakToe runs, and so in OnChangeLabelOpmaak,
    // LabelOpmaak() still gives the former format.
    labelOpmaak_ = canChangeColors_ || Opmaak == loCustom ? Opmaak : loGeen;
}

void TVitCustomLabel::PasOpmaakToe(TLabelOpmaak F, Int32 S, const AnsiString& Naam) {
    if (!canChangeColors_) return;
    // The point that must stay in place is taken before the font changes the width. A centred
    // label at x 100 and 50 wide has its anchor at 125; grown to 60 wide it ends at x 95.
    const Int32 Anker = alignment_ == taRightJustify ? Eind() : alignment_ == taCenter ? x() + width() / 2 : x();
    if (F != loCustom) {
        fontGrootte_ = S;
        SetTransparent(F != loAlarm);
        const AnsiString Face = IsGetalOpmaak(F) ? (S == 8 ? "MS Sans Serif" : "Courier New") : Naam;
        TColor Kleur = KleurTekst;
        TFontStyles Stijl = 0;
        switch (F) {
            case loGetalVet:
            case loGetalSizeVet:
            case loSubKop:
            case loKolomKop: Stijl = fsBold; break;
            case loInfo: Stijl = fsItalic; break;
            case loGroteKop:
            case loKleineKop:
                Kleur = KleurKop;
                Stijl = fsBold;
                break;
            case loHtml: Kleur = KleurLink; break;
            case loTotaal: Stijl = FontStijl(); break;
            case loAttentie:
                Kleur = KleurAttentie;
                Stijl = fsBold;
                break;
            case loAlarm:
                Kleur = vq::cl::White;
                Stijl = fsBold;
                SetKleur(vq::cl::Red);
                break;
            case loKlein:
                Kleur = IsDonkereKleur(KleurTekst) ? vq::cl::Black : IsLichteKleur(KleurTekst) ? vq::cl::White : KleurTekst;
                break;
            default: break;
        }
        // ZetFont carries the styles of the present font over to the new one, so the format's
        // style has to be there before.
        SetFontStijl(Stijl);
        ZetFont(Face, OpmaakGrootte(F, S));
        SetFontKleur(Kleur);
        MouseOverColor = KleurAccent;
    }
    // The handler runs before the label is put back at its anchor, so a width it changes is still
    // allowed for. For loCustom this handler is all that sets a look.
    if (OnChangeLabelOpmaak) OnChangeLabelOpmaak(*this);
    if (alignment_ == taRightJustify) SetEind(Anker);
    else if (alignment_ == taCenter) move(Anker - width() / 2, y());
    else move(Anker, y());
}

void TVitCustomLabel::AdjustBounds() {
    if (!autoSize_) return;
    const QFontMetrics M(font());
    // The advance alone can be a pixel short of the glyphs' extent that QLabel draws.
    const int W = text().isEmpty() ? M.horizontalAdvance(text()) : std::max(M.horizontalAdvance(text()), sizeHint().width());
    const int H = M.height();
    if (W == width() && H == height()) return;
    // Right alignment keeps the right edge: x 100 and width 50 with a new width of 60 give x 90.
    // Other alignments grow from the left edge; PasOpmaakToe re-centres a centred label itself.
    const int Links = alignment_ == taRightJustify ? Eind() - W : x();
    setGeometry(Links, y(), W, H);
}

void TVitCustomLabel::Click() {
    // A link without an OnHyperlink handler falls through to OnClick.
    if (!Hyperlink.empty() && OnHyperlink) OnHyperlink(*this, Hyperlink);
    else if (OnClick) OnClick(*this);
}

bool TVitCustomLabel::event(QEvent* E) {
    const bool R = QLabel::event(E);
    if (E->type() == QEvent::ParentChange) vq::stackWindowless(this);
    return R;
}

void TVitCustomLabel::changeEvent(QEvent* E) {
    QLabel::changeEvent(E);
    if (E->type() == QEvent::FontChange && autoSize_) AdjustBounds();
}

void TVitCustomLabel::enterEvent(QEnterEvent* E) {
    QLabel::enterEvent(E);
    if (labelOpmaak_ == loHtml) HotTrack = true;
    // The look is saved only on the first enter; a second one without a leave between would save
    // the mouse-over look as the label's own.
    if ((HotTrack || OnClick) && !muisBinnen_) {
        muisBinnen_ = true;
        bewaardeKleur_ = FontKleur();
        bewaardeStijl_ = FontStijl();
        SetFontKleur(MouseOverColor);
        SetFontStijl(MouseOverStyle);
    }
}

void TVitCustomLabel::leaveEvent(QEvent* E) {
    QLabel::leaveEvent(E);
    // Without a saved look there is nothing to restore, and the initial zeros would replace the
    // label's colour and style.
    if (!muisBinnen_) return;
    muisBinnen_ = false;
    SetFontKleur(bewaardeKleur_);
    SetFontStijl(bewaardeStijl_);
}

void TVitCustomLabel::mousePressEvent(QMouseEvent* E) {
    // Only a label that reacts to a click keeps the press (and so gets the release); any other lets it
    // through to the control below.
    ingedrukt_ = E->button() == Qt::LeftButton && (OnClick || (!Hyperlink.empty() && OnHyperlink));
    if (ingedrukt_) E->accept();
    else E->ignore();
}

void TVitCustomLabel::mouseReleaseEvent(QMouseEvent* E) {
    QLabel::mouseReleaseEvent(E);
    // A press that is dragged off the label and released there is no click.
    const bool Klik = ingedrukt_ && E->button() == Qt::LeftButton && rect().contains(E->position().toPoint());
    // Cleared before Click, so that a handler which opens a dialog leaves no press pending.
    ingedrukt_ = false;
    if (Klik) Click();
}

// ---- TNewLabel

TNewLabel::TNewLabel(QWidget* Parent) : TVitCustomLabel(Parent) {}

void TNewLabel::VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) {
    const AnsiString Nieuw = Vervang(Caption());
    if (Nieuw != Caption()) SetCaption(Nieuw);
}

// ---- TCustomCalcLabel

TCustomCalcLabel::TCustomCalcLabel(QWidget* Parent) : TVitCustomLabel(Parent) {
    // Auto-size goes off first, so the format and the sample text do not change the width; the
    // last line sets it, measured in the number font that SetLabelOpmaak has put in place by then.
    SetAutoSize(false);
    SetAlignment(taRightJustify);
    SetLabelOpmaak(loGetal);
    SetCaption(VoorbeeldTekst());
    resize(QFontMetrics(font()).horizontalAdvance(vq::qs(Caption())) + 4, QFontMetrics(font()).height());
}

TCustomCalcLabel::~TCustomCalcLabel() = default;

void TCustomCalcLabel::SetHetType(TvalType Soort) {
    hetType_ = Soort;
    // Only the kinds from valJaarInt to valInt64, in the order of TvalType, keep a fixed width.
    // The length returns to the standard one, so SetMaxLength has to come after this call, as in
    // LijnUit.
    SetAutoSize(Soort < valJaarInt || Soort > valInt64);
    maxLength_ = 0;
}

Int32 TCustomCalcLabel::MaxLength() const { return StandaardLengte(maxLength_, hetType_); }

void TCustomCalcLabel::SetMaxLength(Int32 N) { maxLength_ = N == StandaardLengte(0, hetType_) ? 0 : N; }

void TCustomCalcLabel::SetValutaStr(std::string_view S) { valutaStr_ = TrimSpaties(S).substr(0, 3); }

AnsiString TCustomCalcLabel::ValutaTekst() const {
    switch (valutaDisp_) {
        case vdNormaal: return Valutasymbool;
        case vdSpeciaal: return valutaStr_;
        default: return {};
    }
}

void TCustomCalcLabel::SetKolomGrid(TKolomGrid* Grid) {
    kolomGrid_ = Grid;
    if (!Grid) kolomNr_ = -1;
}

void TCustomCalcLabel::SetAdjust(bool) {
    if (!kolomGrid_) return;
    try {
        // The inner max keeps clamp's upper bound at 0 or more for a grid without columns. With 3
        // columns, -1 becomes 0 and 5 becomes 2.
        kolomNr_ = std::clamp<Int32>(kolomNr_, 0, std::max<Int32>(kolomGrid_->KolomCount() - 1, 0));
        kolomGrid_->Herschik();
    } catch (const std::exception&) {
        Ontkoppel();
    }
}

void TCustomCalcLabel::Ontkoppel() {
    kolomGrid_ = nullptr;
    kolomNr_ = -1;
}

AnsiString TCustomCalcLabel::VoorbeeldTekst() const {
    // A negative length would turn into a huge count in the casts to size_t below.
    const Int32 N = std::max<Int32>(MaxLength(), 0);
    switch (hetType_) {
        case val1KarStr: return "A";
        case valJN: return "J/N";
        case valTekst:
        case valTekstMetAcc: return AnsiString(static_cast<std::size_t>(N), 'A');
        case valPeriode: return "DD/MM-DD/MM";
        case valDatum: return "DD/MM/JJ";
        case valDatumEE: return "DD/MM/EEJJ";
        case valJaarStr:
        case valJaarInt: return "EEJJ";
        case valPercReal_:
        case valPosReal_:
        case valReal_: return {};
        default: {
            // Length 5 with 2 decimals gives 99999,99 before formatting.
            AnsiString Negens(static_cast<std::size_t>(N), '9');
            if (decimalen_ > 0) Negens += "," + AnsiString(decimalen_, '9');
            const AnsiString Valuta = ValutaTekst();
            const Int32 Lengte = WeergaveLengte(hetType_, valutaDisp_, Valuta, MaxLength(), decimalen_);
            return FormatteerWaarde(Negens, true, 0, hetType_, Lengte, valutaDisp_ != vdGeen, Valuta);
        }
    }
}

void TCustomCalcLabel::ZetWaarde(const TVeldWaarde& W) {
    // Comes before the kind check, so a label set to 29999 raises nothing for any value.
    if (ItemNr == NegeerWaarden) return;
    if (!PastBijSoort(W.Soort, hetType_))
        throw EvalFout("Type fout bij het brengen van berekende waarden naar scherm.");
    const AnsiString Tekst = MaakTypeToStr(W, decimalen_).substr(0, 255);
    const AnsiString Valuta = ValutaTekst();
    const Int32 Lengte = WeergaveLengte(hetType_, valutaDisp_, Valuta, MaxLength(), decimalen_);
    SetCaption(FormatteerWaarde(Tekst, false, decimalen_, hetType_, Lengte, valutaDisp_ != vdGeen, Valuta));
}

void TCustomCalcLabel::LijnUit(TKolomGrid& Grid, const TColObject& Kolom, Int32 Links, Int32 Maat) {
    // Order counts: SetHetType clears the length that SetMaxLength then sets.
    SetHetType(Kolom.Validatie());
    SetMaxLength(Kolom.Lengte());
    if (IsNumeriekeFamilie(hetType_)) {
        valutaDisp_ = Kolom.ValutaDisp();
        if (valutaDisp_ == vdSpeciaal) SetValutaStr(Kolom.ValutaStr());
        decimalen_ = Kolom.Decs();
        // The font comes before the placing, as it can change an auto-sized label's width. With
        // Links 100 and Maat 60 the right edge ends at 160, whatever the width.
        setFont(Grid.font());
        if (!AutoSize()) resize(Maat, height());
        SetEind(Links + Maat);
    } else {
        setGeometry(Links, y(), Maat, height());
    }
}

void TCustomCalcLabel::paintEvent(QPaintEvent* E) {
    // Kinds outside the numeric family are drawn by QLabel; the numeric ones go through the cell
    // drawing with their currency text.
    if (!IsNumeriekeFamilie(hetType_)) {
        TVitCustomLabel::paintEvent(E);
        return;
    }
    QPainter P(this);
    vq::Canvas C(P);
    if (!Transparent()) {
        C.setBrushColor(Kleur());
        C.setPenStyle(vq::PenStyle::Clear);
        C.fillRect(vq::Rect::fromQRect(rect()));
    }
    C.setBrushStyle(vq::BrushStyle::Clear);
    C.setFont(font());
    C.setFontColor(FontKleur());
    TekenWaardeInCel(Caption(), vq::Rect::fromQRect(rect()), C, 2, 0, hetType_, valutaDisp_, ValutaTekst());
}
