#pragma once
// The page header at the top of the main window's work area: a caption (the open return's client) on a
// colour gradient, right of it the breadcrumb of the current contents record, and along its lower edge
// one tab per entry screen. A tab click asks for that screen, a breadcrumb click for that contents
// record; the owner decides which breadcrumb elements are links. The control paints everything itself
// from small box objects: one caption box, the breadcrumb boxes and the tab boxes.
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/VitUtils.h"
#include "framework/HeaderKoppeling.h"

class TVitHeader;
namespace vq {
class Canvas;
struct Rect;
}

// A font of the header with its colour.
struct TKopFont {
    QFont Font;
    TColor Kleur = 0;
};

class TCustBox {
public:
    explicit TCustBox(TVitHeader* Header);
    virtual ~TCustBox() = default;

    TVitHeader* Header;
    vq::Canvas* Canvas = nullptr;  // the header's canvas while it paints
    AnsiString Caption;
    // Breadcrumb: the path up to this element; tab: the trimmed caption.
    AnsiString Adres;
    Int32 Left = 0;
    Int32 Top = 4;
    Int32 HMarge = 8;
    Int32 VMarge = 4;
    Int32 Width = 0;
    Int32 Height = 0;

    // The virtual operations, in slot order.
    virtual void TekenAchtergrond() {}
    virtual void TekenTekst();
    virtual void ZetFont() {}
    void Teken();

    // Width and height from the caption in the box's font.
    virtual void Meet();
    bool HeeftRegelovergang() const;
    Int32 Right() const { return Left + Width; }
    Int32 Bottom() const { return Top + Height; }

protected:
    // The font the box measures and draws with.
    virtual const TKopFont& Font() const = 0;
    TKopFont huidig_;  // as ZetFont set it
};

class TCaptionBox : public TCustBox {
public:
    explicit TCaptionBox(TVitHeader* Header);
    void ZetFont() override;

protected:
    const TKopFont& Font() const override;
};

class TKruimelBox : public TCustBox {
public:
    explicit TKruimelBox(TVitHeader* Header);
    bool Hot = false;  // under the mouse
    void ZetFont() override;
    void Meet() override;
    // Whether the owner counts the address as a link.
    bool IsLink() const;

protected:
    const TKopFont& Font() const override;
};

class TTabBox : public TCustBox {
public:
    explicit TTabBox(TVitHeader* Header);
    bool Enabled = true;
    bool Selected = false;
    void TekenAchtergrond() override;
    void ZetFont() override;

protected:
    const TKopFont& Font() const override;
};

class TVitHeader : public QWidget, public IVitHeader {
public:
    explicit TVitHeader(QWidget* Parent = nullptr);
    ~TVitHeader() override;

    // ---- colours
    TColor ColorHigh() const { return colorHigh_; }
    void SetColorHigh(TColor K);
    TColor ColorLow() const { return colorLow_; }
    void SetColorLow(TColor K);
    TColor ColorTab() const { return colorTab_; }
    void SetColorTab(TColor K) { Zet(colorTab_, K); }
    TColor ColorTabTekst() const { return colorTabTekst_; }
    void SetColorTabTekst(TColor K);
    TColor ColorTabGrijsTekst() const { return colorTabGrijsTekst_; }
    void SetColorTabGrijsTekst(TColor K);
    TColor ColorKruimelHigh() const { return colorKruimelHigh_; }
    void SetColorKruimelHigh(TColor K) { Zet(colorKruimelHigh_, K); }
    TColor ColorTabSelected() const { return colorTabSelected_; }
    void SetColorTabSelected(TColor K) { Zet(colorTabSelected_, K); }
    TColor ColorTabDisabled() const { return colorTabDisabled_; }
    void SetColorTabDisabled(TColor K) { Zet(colorTabDisabled_, K); }
    TColor EdgeColor() const { return edgeColor_; }
    void SetEdgeColor(TColor K) { Zet(edgeColor_, K); }

    // ---- content
    const AnsiString& Caption() const;
    // May hold one line break: two lines.
    void SetCaption(const AnsiString& Tekst);
    const AnsiString& Kruimelpad() const { return kruimelpad_; }
    // Elements separated by "\" (contents keys, not file paths).
    void SetKruimelpad(const AnsiString& Pad);
    const std::vector<AnsiString>& Tabs() const { return tabs_; }
    void SetTabs(const std::vector<AnsiString>& Tabs);
    std::uint16_t TabIndex() const { return tabIndex_; }
    void SetTabIndex(std::uint16_t Index);
    const AnsiString& ActiveTab() const { return activeTab_; }
    void SetActiveTab(const AnsiString& Tekst);
    // Every tab whose trimmed, lower-case caption is in the list is disabled, all others enabled; no list
    // enables all. The list's entries are trimmed and lowered in place.
    void ZetUitgeschakeldeTabs(std::vector<AnsiString>* Lijst);

    Int32 VertMargin() const { return vertMargin_; }
    void SetVertMargin(Int32 N);
    Int32 TopInflation() const { return topInflation_; }
    void SetTopInflation(Int32 N) { Zet(topInflation_, N); }
    bool TabSetOnly() const { return tabSetOnly_; }
    void SetTabSetOnly(bool Aan);
    // The first breadcrumb element is a link too.
    bool EersteKruimelIsLink = false;

    std::function<void(const AnsiString& Tekst)> OnTabClick;
    std::function<void(const AnsiString& Adres)> OnKruimelClick;
    std::function<bool(const AnsiString& Adres, Int32& TocNr)> OnCheckAdress;
    // What the main form and its screens tell the header.
    void ZetTabs(const rt::StringList& Tabs) override;
    void ZetActiveTab(const AnsiString& Tab) override { SetActiveTab(Tab); }
    void ZetKruimelpad(const AnsiString& Pad) override { SetKruimelpad(Pad); }

    // ---- fonts: "Arial" at the header's font size; a change repaints.
    const TKopFont& CaptionFont() const { return captionFont_; }
    const TKopFont& KruimelFont() const { return kruimelFont_; }
    const TKopFont& TabFont() const { return tabFont_; }
    const TKopFont& TabSelectedFont() const { return tabSelectedFont_; }
    const TKopFont& TabDisabledFont() const { return tabDisabledFont_; }
    void SetCaptionFont(const TKopFont& F) { ZetKopFont(captionFont_, F); }
    void SetKruimelFont(const TKopFont& F) { ZetKopFont(kruimelFont_, F); }
    void SetTabFont(const TKopFont& F) { ZetKopFont(tabFont_, F); }
    void SetTabSelectedFont(const TKopFont& F) { ZetKopFont(tabSelectedFont_, F); }
    void SetTabDisabledFont(const TKopFont& F) { ZetKopFont(tabDisabledFont_, F); }
    // 0 to 255; every font takes it.
    Int32 FontSize() const { return fontSize_; }
    void SetFontSize(Int32 Grootte);

    // ---- the boxes (read by tests and by the painting)
    const TCaptionBox& CaptionBox() const { return *captionBox_; }
    const std::vector<std::unique_ptr<TKruimelBox>>& KruimelBoxen() const { return kruimelBoxen_; }
    const std::vector<std::unique_ptr<TTabBox>>& TabBoxen() const { return tabBoxen_; }
    // Measures and places every box (before each paint).
    void Layout();

protected:
    void paintEvent(QPaintEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;

private:
    template <class T>
    void Zet(T& Veld, T Waarde) {
        if (Veld == Waarde) return;
        Veld = Waarde;
        update();
    }
    void ZetKopFont(TKopFont& Veld, const TKopFont& Nieuw);
    void BouwTabs();
    // The box under a point: each box's rectangle shrunk by 2 pixels at top and bottom.
    TCustBox* BoxOp(QPoint Punt);
    void TekenEdge(vq::Canvas& C);
    void Herteken(const TCustBox& Box);

    TColor colorHigh_ = 0xFFAAFF, colorLow_ = 0x800080, colorTab_ = 0xE9E9E9, colorTabTekst_ = 0x000000,
           colorTabGrijsTekst_ = 0x808080, colorKruimelHigh_ = 0xFF0000, colorTabSelected_ = 0xFFFFFF,
           colorTabDisabled_ = 0xC0C0C0, edgeColor_ = 0x808080;
    AnsiString kruimelpad_;
    std::vector<AnsiString> tabs_;
    std::uint16_t tabIndex_ = 0;
    AnsiString activeTab_;
    Int32 vertMargin_ = 4;
    Int32 topInflation_ = 3;
    bool tabSetOnly_ = false;
    TKopFont captionFont_, kruimelFont_, tabFont_, tabSelectedFont_, tabDisabledFont_;
    Int32 fontSize_ = 9;
    static constexpr Int32 MinBoxBreedte = 50;
    static constexpr Int32 MinBoxHoogte = 20;
    std::unique_ptr<TCaptionBox> captionBox_;
    std::vector<std::unique_ptr<TKruimelBox>> kruimelBoxen_;
    std::vector<std::unique_ptr<TTabBox>> tabBoxen_;
    friend class TCustBox;
    friend class TCaptionBox;
    friend class TKruimelBox;
    friend class TTabBox;
};
