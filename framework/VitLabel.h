#pragma once
// The program's own labels. Every caption, heading and computed value on the screens shares one colour and
// font logic: a label format (TLabelOpmaak) that the colour scheme turns into font, size, colour and style.
// Beyond the class library's label they keep a fixed right edge (Eind), can carry a hyperlink and change
// their look under the mouse. The value label (TCalcLabel) shows a program variable of a value kind, with
// decimals and currency sign, and can sit under a column of an entry grid.
//
// Labels have no window of their own in the class library: they stay behind the windowed controls of their
// parent, but keep their click and mouse-over.
#include <QLabel>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "platform/rt/Exceptions.h"

enum TLabelOpmaak : std::uint8_t {
    loGeen,
    loNormaal,
    loGetal,
    loGetalVet,
    loGetalSize,
    loGetalSizeVet,
    loInfo,
    loGroteKop,
    loKleineKop,
    loSubKop,
    loHtml,
    loTotaal,
    loAttentie,
    loAlarm,
    loKlein,
    loLijn,
    loKolomKop,
    loCustom
};

// Font styles as a set.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

// A value of the wrong kind put on a value label.
class EvalFout : public rt::Exception {
    using rt::Exception::Exception;
};

class TVitCustomLabel : public QLabel {
public:
    explicit TVitCustomLabel(QWidget* Parent = nullptr);

    // ---- what the class library's label has
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Tekst);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment A);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Aan);
    // Not transparent: the label fills its background with Kleur (its parent's colour by default).
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Aan);
    TColor Kleur() const;
    void SetKleur(TColor K);
    TColor FontKleur() const;
    void SetFontKleur(TColor K);
    TFontStyles FontStijl() const;
    void SetFontStijl(TFontStyles S);
    // The face as the program names it ("Courier New"); Qt's family is its stand-in.
    const AnsiString& FontNaam() const { return fontNaam_; }
    Int32 FontPunten() const;
    void ZetFont(const AnsiString& Naam, Int32 Punten);
    std::function<void(TVitCustomLabel& Sender)> OnClick;

    // ---- own
    bool CanChangeColors() const { return canChangeColors_; }
    void SetCanChangeColors(bool Aan);
    bool HotTrack = false;
    TColor MouseOverColor = 0xFF0000;
    TFontStyles MouseOverStyle = fsUnderline;
    // The size the label formats are applied with.
    Int32 FontGrootte() const { return fontGrootte_; }
    // The right edge: Left + Width. Setting it moves the label so that its right edge is there.
    Int32 Eind() const { return x() + width(); }
    void SetEind(Int32 X);
    TLabelOpmaak LabelOpmaak() const { return labelOpmaak_; }
    void SetLabelOpmaak(TLabelOpmaak Opmaak);
    AnsiString Hyperlink;
    std::function<void(TVitCustomLabel& Sender)> OnChangeLabelOpmaak;
    std::function<void(TVitCustomLabel& Sender, const AnsiString& Link)> OnHyperlink;

    // Applies a label format with a size and a face (the colour scheme, the card box and the multi-line
    // label call it).
    virtual void PasOpmaakToe(TLabelOpmaak Opmaak, Int32 Grootte, const AnsiString& FontNaam);
    // The link event when a link is set, else the click handler.
    void Click();
    // An auto-sized label fits its bounds to the caption (the right edge stays for right alignment).
    virtual void AdjustBounds();

protected:
    bool event(QEvent* E) override;
    void changeEvent(QEvent* E) override;
    void enterEvent(QEnterEvent* E) override;
    void leaveEvent(QEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    // The caption changed: the shown text follows (the multi-line label keeps it empty).
    virtual void CaptionGewijzigd();

private:
    AnsiString caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = true;
    bool canChangeColors_ = true;
    Int32 fontGrootte_ = 9;
    AnsiString fontNaam_ = "Arial";
    TLabelOpmaak labelOpmaak_ = loNormaal;
    bool muisBinnen_ = false;
    TColor bewaardeKleur_ = 0;
    TFontStyles bewaardeStijl_ = 0;
    bool ingedrukt_ = false;
};

// The plain label of every form. Its caption takes part in the replacement of year codes.
class TNewLabel : public TVitCustomLabel, public IVitControlBoom {
public:
    explicit TNewLabel(QWidget* Parent = nullptr);
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) override;
};

// The value label: shows a program variable of kind HetType through the binding list. Under a grid column
// (KolomGrid, KolomNr) the grid places it on every re-layout.
class TCustomCalcLabel : public TVitCustomLabel, public IBoundControl, public IKolomUitgelijnd {
public:
    explicit TCustomCalcLabel(QWidget* Parent = nullptr);
    ~TCustomCalcLabel() override;

    // The label's entry in the binding list; 29999: the label ignores values.
    Int32 ItemNr = 0;
    static constexpr Int32 NegeerWaarden = 29999;

    TvalType HetType() const override { return hetType_; }
    void SetHetType(TvalType Soort);
    // 0 stored: the kind's standard length.
    Int32 MaxLength() const;
    void SetMaxLength(Int32 N);
    std::uint8_t Decimalen() const { return decimalen_; }
    void SetDecimalen(std::uint8_t D) { decimalen_ = D; }
    TValutaDisp ValutaDisp() const { return valutaDisp_; }
    void SetValutaDisp(TValutaDisp D) { valutaDisp_ = D; }
    const AnsiString& ValutaStr() const { return valutaStr_; }
    // Without leading and trailing spaces, at most 3 characters.
    void SetValutaStr(std::string_view S);
    TKolomGrid* KolomGrid() const { return kolomGrid_; }
    void SetKolomGrid(TKolomGrid* Grid);
    Int32 KolomNr() const { return kolomNr_; }
    void SetKolomNr(Int32 Nr) { kolomNr_ = Nr; }
    bool Adjust() const { return false; }
    // Writing re-aligns under the column: the column number is held to the grid's last column and the grid
    // re-lays out; a failure unbinds the label.
    void SetAdjust(bool);

    // Shows a typed value; a value of another kind raises EvalFout.
    void ZetWaarde(const TVeldWaarde& Waarde);
    // The text a new label shows: the widest value of its kind and length.
    AnsiString VoorbeeldTekst() const;
    // The currency text shown: none, the program's, or the label's own.
    AnsiString ValutaTekst() const;

    // ---- the binding list's view
    Soort ControlSoort() const override { return Soort::CalcLabel; }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool Aan) override { setEnabled(Aan); }
    bool KanFocus() const override { return false; }
    bool IsWindowed() const override { return false; }
    void SetTabPositie(Int32) override {}
    void ZetFocus() override {}
    void SetItemNr(Int32 Nr) override { ItemNr = Nr; }
    void SetWaarde(const TVeldWaarde& Waarde) override { ZetWaarde(Waarde); }

    // ---- the grid's view
    TKolomGrid* UitlijnGrid() const override { return kolomGrid_; }
    Int32 UitlijnKolom() const override { return kolomNr_; }
    void LijnUit(TKolomGrid& Grid, const TColObject& Kolom, Int32 Links, Int32 Maat) override;
    void Ontkoppel() override;

protected:
    void paintEvent(QPaintEvent* E) override;

private:
    TvalType hetType_ = valInt;
    Int32 maxLength_ = 0;
    std::uint8_t decimalen_ = 0;
    TValutaDisp valutaDisp_ = vdGeen;
    AnsiString valutaStr_;
    QPointer<TKolomGrid> kolomGrid_;
    Int32 kolomNr_ = -1;
};

class TCalcLabel : public TCustomCalcLabel {
public:
    using TCustomCalcLabel::TCustomCalcLabel;
};
