#pragma once
// Small own controls bound to program variables: the check box (a yes/no question stored as "j" or as 1/0)
// and the memo (a longer text). Both show and give their value through the binding list, report a change
// with WaardeGewijzigd and tell the current form when they get the focus. The check box honours the
// screens' read-only state; the memo has none.
//
// Then the small controls that give the forms their uniform look and the framework's keyboard behaviour:
// bit buttons that take their glyph from the shared image list by a glyph kind or by their caption, a
// panel with a vertical colour gradient, a list box and a spin edit that move the focus as the grids do, a
// speed button with mouse-enter and mouse-leave events, a status bar, the drive selector and the mouse
// wheel of the news list.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/UsrData.h"
#include "foundation/VitUtils.h"
#include "foundation/VarList.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitForm.h"
#include "framework/AlleenLezenStaat.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Keys.h"
#include "platform/qt/TextFields.h"

class QAbstractItemView;
class QAction;

class TVitCheckBox : public QCheckBox, public IBoundControl, public IVitControlBoom {
public:
    explicit TVitCheckBox(QWidget* Parent = nullptr);
    ~TVitCheckBox() override;

    Int32 ItemNr() const { return itemNr_; }
    bool StaatOpVitVlak() const { return staatOpVitVlak_; }
    void SetStaatOpVitVlak(bool Waarde);
    bool NegeerAlleenLezen() const { return staat_.NegeerAlleenLezen(); }
    void SetNegeerAlleenLezen(bool Waarde) { staat_.SetNegeerAlleenLezen(Waarde); }
    bool AlleenLezen() const { return staat_.AlleenLezen(); }

    // The virtual operations, in slot order.
    void SetWaarde(const TVeldWaarde& Waarde) override;
    TVeldWaarde GetWaarde() override;

    // Keys (the key router calls them through the control's hooks).
    void KeyDown(vq::KeyInfo& K);
    void KeyPress(char& Teken);

    // The binding list's view.
    Soort ControlSoort() const override { return Soort::CheckBox; }
    bool Enabled() const override { return isEnabled(); }
    // The program's Enabled: ignored while read-only.
    void SetEnabled(bool Aan) override { staat_.SetEnabled(Aan); }
    bool KanFocus() const override;
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 Positie) override;
    void ZetFocus() override { setFocus(Qt::OtherFocusReason); }
    void SetItemNr(Int32 Nr) override { itemNr_ = Nr; }

    // The control-tree walks.
    bool HeeftAlleenLezen() const override { return true; }
    void ZetAlleenLezen(bool Staat) override { staat_.ZetAlleenLezen(Staat); }
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) override;

protected:
    // The class library's toggle (a click, the space bar), followed by the change report.
    void nextCheckState() override;
    void changeEvent(QEvent* E) override;

private:
    // Sets the state (the keys J, N, the other letters, Backspace, Delete); a change is reported at once,
    // so that the variable never disagrees with the screen, and then given as a click, so that a screen's
    // handler of the box acts on it as on the mouse's.
    void ZetGecheckt(bool Aan);
    Int32 itemNr_ = 0;
    TvalType waardeSoort_ = val1KarStr;
    TAlleenLezenStaat staat_;
    bool staatOpVitVlak_ = false;
};

class TVitMemo : public vq::PlainTextEdit, public IBoundControl, public IInvoerAfsluiter {
public:
    explicit TVitMemo(QWidget* Parent = nullptr);
    ~TVitMemo() override;

    Int32 ItemNr() const { return itemNr_; }
    // The text with the program's line breaks (CR LF).
    AnsiString Tekst() const;
    void ZetTekst(const AnsiString& Tekst);

    // The virtual operations, in slot order.
    void SetWaarde(const TVeldWaarde& Waarde) override;
    TVeldWaarde GetWaarde() override;

    // The leaving step: a text that differs from the one the variable is known to hold is reported.
    void VerlaatMemo();
    // A form commits the field in use: the leaving step, without a focus move.
    void BeeindigInvoer() override { VerlaatMemo(); }
    void VergeetWaarde() override;

    // The binding list's view.
    Soort ControlSoort() const override { return Soort::Memo; }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool Aan) override { setEnabled(Aan); }
    bool KanFocus() const override;
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 Positie) override;
    void ZetFocus() override { setFocus(Qt::OtherFocusReason); }
    void SetItemNr(Int32 Nr) override { itemNr_ = Nr; }

protected:
    // Reports a changed text: WaardeGewijzigd (ItemNr, memo).
    virtual void DataGewijzigd();
    // What comes in (a paste, a drop and the middle button's selection as vq::PlainTextEdit takes them, a
    // typed character) is what the memo's Windows-1252 text can hold: a character without a form takes the one
    // it reads as, or is left out with a word (a paste) or a beep (a key), never turned into "?" unseen.
    void keyPressEvent(QKeyEvent* E) override;

private:
    Int32 itemNr_ = 0;
    AnsiString opgeslagen_;  // the text the variable is known to hold
};

// Names the characters of a paste that the program has no form for and left out (the grids' and the memo's
// pastes); nothing when there are none.
void MeldNietGeplakteTekens(const std::u32string& Tekens);

// ---------------------------------------------------------------------------------------------------
// The vertical gradient of panels, the page header and the action tool bar: for a rectangle of height h
// the line at top + i, for i from 1 to h, has per component Boven - (Boven - Onder) x i / h, rounded to
// the nearest integer. Lines outside the rectangle are not drawn.
// ---------------------------------------------------------------------------------------------------
void TekenVerticaleGradient(vq::Canvas& Canvas, const vq::Rect& R, TColor Boven, TColor Onder);

// ---------------------------------------------------------------------------------------------------
// Bit buttons
// ---------------------------------------------------------------------------------------------------

enum TVitGlyphSoort : std::uint8_t {
    gsNotSet,
    gsOK,
    gsCancel,
    gsYes,
    gsNo,
    gsHelp,
    gsClose,
    gsAbort,
    gsRetry,
    gsIgnore,
    gsAll,
    gsAfdrukken,
    gsWijzigen,
    gsNieuw,
    gsFilteren,
    gsFilteren_uit,
    gsInstellingen,
    gsVerwijderen,
    gsConverteren,
    gsStoppen,
    gsVergrendelen,
    gsOntGrendelen,
    gsBerekenen,
    gsBestandsbeheer,
    gsKoppelen,
    gsOntkoppelen,
    gsOpenen,
    gsUitnemen,
    gsVolgendePag,
    gsVorigePag,
    gsAnders
};
// The kind's image in the shared button glyphs; -1 for the kinds without one.
Int32 GlyphIndex(TVitGlyphSoort Soort);

// The kinds of the class library's bit button. A standard kind gives the button its modal result, and its
// caption when it has none; a Help button shows its help context and a Close button closes its form.
enum TBitBtnKind : std::uint8_t { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TVitBitBtn : public QPushButton, public IHelpKnop {
public:
    explicit TVitBitBtn(QWidget* Parent = nullptr);
    ~TVitBitBtn() override;

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind Kind);
    AnsiString Caption() const;
    void SetCaption(const AnsiString& Tekst);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int Resultaat) { modalResult_ = Resultaat; }
    int HelpContext() const override;
    void SetHelpContext(int Context);

    TVitGlyphSoort GlyphSoort() const { return glyphSoort_; }
    // Stores the kind and repaints the button at once.
    void SetGlyphSoort(TVitGlyphSoort Soort);
    // The glyph the button shows: a 24-bit copy of the kind's image.
    const QImage& Glyph() const { return glyph_; }

    // Chooses the caption and the glyph kind after the form was built (the after-loading step).
    virtual void KiesGlyph();

    // The help button a form's help looks for.
    bool IsHelpKnop() const override { return glyphSoort_ == gsHelp; }

protected:
    // The glyph is brought in line with the kind first; the ordinary painting always follows.
    void paintEvent(QPaintEvent* E) override;

private:
    void Klik();
    void WerkGlyphBij();
    TBitBtnKind kind_ = bkCustom;
    int modalResult_ = 0;
    TVitGlyphSoort glyphSoort_ = gsNotSet;
    QImage glyph_;
    Int32 glyphIndex_ = -1;
    bool tekent_ = false;
};

// ---------------------------------------------------------------------------------------------------
// The panel with a vertical colour gradient
// ---------------------------------------------------------------------------------------------------

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum TVerticalAlignment : std::uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };
enum TPanelAlignment : std::uint8_t { paLeftJustify, paRightJustify, paCenter };

class TVitPanel : public QWidget {
public:
    explicit TVitPanel(QWidget* Parent = nullptr);

    bool Gradient() const { return gradient_; }
    void SetGradient(bool Aan);
    TColor ColorHigh() const { return colorHigh_; }
    void SetColorHigh(TColor K);
    TColor ColorLow() const { return colorLow_; }
    void SetColorLow(TColor K);
    // The panel's own colour (the button face at creation).
    TColor Color() const { return color_; }
    void SetColor(TColor K);

    AnsiString Caption;
    TPanelAlignment Alignment = paCenter;
    TVerticalAlignment VerticalAlignment = taVerticalCenter;
    TBevelCut BevelOuter = bvRaised;
    TBevelCut BevelInner = bvNone;
    int BevelWidth = 1;
    int BorderWidth = 0;

protected:
    void paintEvent(QPaintEvent* E) override;

private:
    bool gradient_ = false;
    TColor colorHigh_ = 0xC0C0C0;
    TColor colorLow_ = 0x808080;
    TColor color_;
};

// ---------------------------------------------------------------------------------------------------
// List box, speed button, spin edit, status bar
// ---------------------------------------------------------------------------------------------------

class TVitListBox : public QListWidget {
public:
    explicit TVitListBox(QWidget* Parent = nullptr);
    ~TVitListBox() override;

    // The class library's SetFocus, extended: the first item is selected when none is and there are items.
    void SetFocus();
    // The list shows its parent's colour; the colour scheme leaves it alone.
    bool ParentColor = false;
    std::function<void()> OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* E) override;

private:
    // Page up and page down belong to the parent, not to the list.
    void NaarOuder(vq::KeyInfo& K, bool Neer);
};

class TVitSpeedButton;

// The action link of the speed button: the action's caption reaches only a button that has a caption of
// its own, so that glyph-only buttons stay without text.
class TVitSpeedButtonActionLink : public QObject {
public:
    TVitSpeedButtonActionLink(TVitSpeedButton* Knop, QAction* Actie);
    void Bijwerken();
    QAction* Actie() const { return actie_; }

private:
    TVitSpeedButton* knop_;
    QPointer<QAction> actie_;
};

class TVitSpeedButton : public QToolButton {
public:
    explicit TVitSpeedButton(QWidget* Parent = nullptr);

    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    // Links the button to an action (none unlinks it).
    void SetAction(QAction* Actie);
    QAction* Action() const;

protected:
    void enterEvent(QEnterEvent* E) override;
    void leaveEvent(QEvent* E) override;

private:
    TVitSpeedButtonActionLink* link_ = nullptr;
};

class TVitSpinEdit : public QSpinBox {
public:
    explicit TVitSpinEdit(QWidget* Parent = nullptr);
    ~TVitSpinEdit() override;

    Int32 MinValue() const { return minimum(); }
    void SetMinValue(Int32 Waarde) { setMinimum(Waarde); }
    Int32 MaxValue() const { return maximum(); }
    void SetMaxValue(Int32 Waarde) { setMaximum(Waarde); }
    Int32 Value() const { return value(); }
    void SetValue(Int32 Waarde) { setValue(Waarde); }
    // The ordinary change event, after the empty-text and equal-limits rules.
    std::function<void()> OnChange;

private:
    void Change();
    void KeyDown(vq::KeyInfo& K);
    bool bezig_ = false;
};

class TVitStatusBar : public QStatusBar {
public:
    explicit TVitStatusBar(QWidget* Parent = nullptr);
    TColor Color() const;
    void SetColor(TColor K);
};

// ---------------------------------------------------------------------------------------------------
// The drive selector and the news list's mouse wheel
// ---------------------------------------------------------------------------------------------------

// Lists the mount points, and checks a chosen one before taking it: one that cannot be entered is reported
// and the last accepted entry comes back. The process's current folder is left alone.
class TVitDriveCombo : public QComboBox {
public:
    explicit TVitDriveCombo(QWidget* Parent = nullptr);

    AnsiString YourMessage;
    // The mount point of the accepted entry.
    AnsiString Drive() const { return drive_; }
    // A drive was taken.
    std::function<void(const AnsiString& Drive)> OnChange;
    // Fills the list with the mount points a user would browse.
    void VulStations();
    // Fills the list with these entries; Huidig (or else the first) is the accepted one.
    void VulStations(const std::vector<AnsiString>& Stations, const AnsiString& Huidig);
    // The user chose the item (a click, or a key that moves the choice).
    void KiesStation(int Index);

private:
    int laatste_ = -1;
    AnsiString drive_;
};

// The news list: a wheel step up selects the previous item, a step down the next; nothing at either end.
void InstalleerLijstWiel(QAbstractItemView* Lijst);
