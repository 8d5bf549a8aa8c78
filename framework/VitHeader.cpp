/*
 * Draws a header bar from boxes, namely a caption, a backslash-separated crumb path and a row of
 * tabs, and reports clicks on crumbs and tabs. The setters store texts, fonts and flags and leave
 * positions to Layout, which paintEvent and the mouse handlers run first so that painting and hit
 * testing agree. The boxes read their fonts and colours through a pointer back to the header,
 * which owns them and lends them a canvas only while it paints.
 */
#include "framework/VitHeader.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "foundation/ui/VitScherm.h"
#include "framework/VitComps.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"

namespace {

// A caption's first line and the rest; further line breaks in the rest become blanks.
struct TRegels {
    AnsiString Een, Twee;
    bool Breuk = false;
};

// A CR LF pair counts as one break: "A", CR LF, "B", CR LF, "C" gives Een "A" and Twee "B C". A
// text that ends in its first break still sets Breuk, with Twee empty.
TRegels Splits(const AnsiString& Tekst) {
    TRegels R;
    const auto P = Tekst.find_first_of("\r\n");
    if (P == AnsiString::npos) {
        R.Een = Tekst;
        return R;
    }
    R.Breuk = true;
    R.Een = Tekst.substr(0, P);
    std::size_t Na = P + 1;
    if (Tekst[P] == '\r' && Na < Tekst.size() && Tekst[Na] == '\n') ++Na;
    for (std::size_t I = Na; I < Tekst.size(); ++I) {
        const char C = Tekst[I];
        if (C == '\r' && I + 1 < Tekst.size() && Tekst[I + 1] == '\n') continue;
        R.Twee += (C == '\r' || C == '\n') ? ' ' : C;
    }
    return R;
}

AnsiString Zoeksleutel(const AnsiString& Tekst) { return rt::lowerCase(rt::trim(Tekst)); }

TKopFont MaakFont(bool Vet, TColor Kleur) { return {vq::makeFont("Arial", 9, Vet), Kleur}; }

}  // namespace

// ---- the boxes

TCustBox::TCustBox(TVitHeader* H) : Header(H) {}

bool TCustBox::HeeftRegelovergang() const { return Caption.find_first_of("\r\n") != AnsiString::npos; }

// ZetFont has to come first because TekenTekst draws with huidig_.
void TCustBox::Teken() {
    ZetFont();
    TekenAchtergrond();
    TekenTekst();
}

// Measures with Font(), not huidig_, so a box can be laid out before it is ever drawn. A broken
// caption takes its wider line and twice the height, margins included: a font height of 15 with
// VMarge 2 gives 19, then 38. The minimum height applies after the doubling.
void TCustBox::Meet() {
    const QFontMetrics M(Font().Font);
    const TRegels R = Splits(Caption);
    const int Tekst = R.Breuk ? std::max(M.horizontalAdvance(vq::qs(R.Een)), M.horizontalAdvance(vq::qs(R.Twee)))
                              : M.horizontalAdvance(vq::qs(Caption));
    Width = std::max<Int32>(Tekst + 2 * HMarge, TVitHeader::MinBoxBreedte);
    Height = M.height() + 2 * VMarge;
    if (R.Breuk) Height *= 2;
    Height = std::max<Int32>(Height, TVitHeader::MinBoxHoogte);
}

void TCustBox::TekenTekst() {
    if (!Canvas) return;
    Canvas->setFont(huidig_.Font);
    Canvas->setFontColor(huidig_.Kleur);
    Canvas->setBrushStyle(vq::BrushStyle::Clear);
    const TRegels R = Splits(Caption);
    Canvas->textOut(Left + HMarge, Top + VMarge, R.Een);
    if (R.Breuk) Canvas->textOut(Left + HMarge, Top + VMarge + Height / 2, R.Twee);
}

TCaptionBox::TCaptionBox(TVitHeader* H) : TCustBox(H) { VMarge = 0; }
const TKopFont& TCaptionBox::Font() const { return Header->captionFont_; }
void TCaptionBox::ZetFont() { huidig_ = Font(); }

TKruimelBox::TKruimelBox(TVitHeader* H) : TCustBox(H) { VMarge = 0; }
const TKopFont& TKruimelBox::Font() const { return Header->kruimelFont_; }

// A crumb without an address, or a header without OnCheckAdress, gives false before anything is
// called. The callback's TocNr is not used here.
bool TKruimelBox::IsLink() const {
    Int32 TocNr = -1;
    return !Adres.empty() && Header->OnCheckAdress && Header->OnCheckAdress(Adres, TocNr);
}

// Works on the copy in huidig_, so the underline and the hot colour do not reach kruimelFont_,
// which all crumbs share.
void TKruimelBox::ZetFont() {
    huidig_ = Font();
    if (IsLink()) {
        huidig_.Font.setUnderline(true);
        if (Hot) huidig_.Kleur = Header->colorKruimelHigh_;
    }
}

// Keeps the base height but replaces the width, without side margins or minimum, so that crumbs
// and separators close up: a 40 pixel text gives 42.
void TKruimelBox::Meet() {
    TCustBox::Meet();
    const QFontMetrics M(Font().Font);
    const TRegels R = Splits(Caption);
    const int Tekst = R.Breuk ? std::max(M.horizontalAdvance(vq::qs(R.Een)), M.horizontalAdvance(vq::qs(R.Twee)))
                              : M.horizontalAdvance(vq::qs(Caption));
    Width = Tekst + 2;
}

TTabBox::TTabBox(TVitHeader* H) : TCustBox(H) {}

// Selected is tested first, so a selected tab that gets disabled keeps its selected font. Meet
// measures with this font, so a change of either flag can shift the tabs to the right.
const TKopFont& TTabBox::Font() const {
    return Selected ? Header->tabSelectedFont_ : !Enabled ? Header->tabDisabledFont_ : Header->tabFont_;
}

void TTabBox::ZetFont() { huidig_ = Font(); }

void TTabBox::TekenAchtergrond() {
    if (!Canvas) return;
    const TVitHeader& H = *Header;
    if (Selected) {
        // The selected tab is painted larger than its laid-out box; Herteken allows for the same
        // extra margin.
        Canvas->setBrushColor(H.colorTabSelected_);
        Canvas->fillRect({Left - 1, Top - H.topInflation_, Right() + 1, Bottom() + H.topInflation_});
    } else if (MeerDan256Kleuren()) {
        TekenVerticaleGradient(*Canvas, {Left, Top, Right(), Bottom()}, H.colorTab_, H.colorTabDisabled_);
    } else {
        Canvas->setBrushColor(H.colorTab_);
        Canvas->fillRect({Left + 1, Top, Right() - 1, Bottom()});
    }
}

// ---- TVitHeader

TVitHeader::TVitHeader(QWidget* Parent)
    : QWidget(Parent),
      captionFont_(MaakFont(true, 0xFFFFFF)),
      kruimelFont_(MaakFont(false, 0x000000)),
      tabFont_(MaakFont(false, 0x000000)),
      tabSelectedFont_(MaakFont(true, 0x000000)),
      tabDisabledFont_(MaakFont(false, 0x808080)),
      captionBox_(std::make_unique<TCaptionBox>(this)) {
    setMouseTracking(true);
    // Qt does not clear the area beforehand, so paintEvent must fill the whole widget itself in
    // either mode.
    setAttribute(Qt::WA_OpaquePaintEvent);
    vq::component(this).hooks.onChangeScale = [this](int M, int D) {
        SetFontSize(std::min<Int32>(rt::mulDiv(fontSize_, M, D), 255));
    };
}

TVitHeader::~TVitHeader() {
    // The scale hook captures this, so it must not outlive the header.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

void TVitHeader::SetColorHigh(TColor K) {
    colorHigh_ = K;
    if (IsDonkereKleur(vq::resolveColor(K))) captionFont_.Kleur = 0xFFFFFF;
    update();
}

void TVitHeader::SetColorLow(TColor K) {
    colorLow_ = K;
    if (IsLichteKleur(vq::resolveColor(colorHigh_))) captionFont_.Kleur = 0x000000;
    update();
}

void TVitHeader::SetColorTabTekst(TColor K) {
    colorTabTekst_ = K;
    tabFont_.Kleur = K;
    tabSelectedFont_.Kleur = K;
    update();
}

void TVitHeader::SetColorTabGrijsTekst(TColor K) {
    colorTabGrijsTekst_ = K;
    tabDisabledFont_.Kleur = K;
    update();
}

const AnsiString& TVitHeader::Caption() const { return captionBox_->Caption; }

void TVitHeader::SetCaption(const AnsiString& Tekst) {
    captionBox_->Caption = Tekst;
    captionBox_->Meet();
    update();
}

// The path A\B\C becomes five boxes: A, a separator, B, a separator, C. B gets the address A\B; C
// is last and gets none, so it cannot be clicked; A gets the address A only when
// EersteKruimelIsLink is set. The old boxes are destroyed, so pointers from BoxOp do not survive
// this call.
void TVitHeader::SetKruimelpad(const AnsiString& Pad) {
    kruimelpad_ = Pad;
    kruimelBoxen_.clear();
    AnsiString Rest = rt::trim(Pad);
    if (Rest.empty()) return;
    while (!Rest.empty() && Rest.front() == '\\') Rest.erase(0, 1);
    while (!Rest.empty() && Rest.find('\\') == Rest.size() - 1) Rest.pop_back();
    AnsiString Adres;
    bool Eerste = true;
    while (!Rest.empty()) {
        const auto P = Rest.find('\\');
        const AnsiString Element = Rest.substr(0, P);
        Rest = P == AnsiString::npos ? AnsiString() : Rest.substr(P + 1);
        if (!Eerste) Adres += '\\';
        if (!Element.empty()) Adres += Element;
        const bool Meer = !Rest.empty();
        auto Box = std::make_unique<TKruimelBox>(this);
        Box->Caption = Element;
        if (Meer && (!Eerste || EersteKruimelIsLink)) Box->Adres = Adres;
        kruimelBoxen_.push_back(std::move(Box));
        if (Meer) {
            // A separator is a box too, so Layout gives it room, but without an address it does
            // not turn hot or react to a click.
            auto Scheiding = std::make_unique<TKruimelBox>(this);
            Scheiding->Caption = " \\ ";
            kruimelBoxen_.push_back(std::move(Scheiding));
        }
        Eerste = false;
    }
    update();
}

void TVitHeader::SetTabs(const std::vector<AnsiString>& Tabs) {
    tabs_ = Tabs;
    BouwTabs();
}

void TVitHeader::ZetTabs(const rt::StringList& Tabs) {
    std::vector<AnsiString> Lijst;
    for (int I = 0; I < Tabs.count(); ++I) Lijst.push_back(Tabs[I]);
    SetTabs(Lijst);
}

// Tabs come back enabled, so a list of disabled tabs has to be applied again after a rebuild.
void TVitHeader::BouwTabs() {
    tabBoxen_.clear();
    for (const AnsiString& T : tabs_) {
        auto Box = std::make_unique<TTabBox>(this);
        Box->Caption = rt::trim(T);
        Box->Adres = Box->Caption;
        Box->Enabled = true;
        Box->Selected = T == activeTab_;
        // A rebuilt tab keeps the header's margin.
        Box->VMarge = vertMargin_;
        tabBoxen_.push_back(std::move(Box));
    }
    update();
}

// An index past the end or a disabled tab leaves the selected tab alone. OnTabClick is not called
// from here, so code can select a tab without setting off the handler.
void TVitHeader::SetTabIndex(std::uint16_t Index) {
    if (Index >= tabBoxen_.size()) return;
    tabIndex_ = Index;
    TTabBox& Tab = *tabBoxen_[Index];
    if (!Tab.Enabled) return;
    for (auto& T : tabBoxen_) T->Selected = false;
    Tab.Selected = true;
    activeTab_ = Tab.Caption;
    update();
}

void TVitHeader::SetActiveTab(const AnsiString& Tekst) {
    const AnsiString Gezocht = Zoeksleutel(Tekst);
    for (std::size_t I = 0; I < tabBoxen_.size(); ++I)
        if (Zoeksleutel(tabBoxen_[I]->Caption) == Gezocht) {
            SetTabIndex(static_cast<std::uint16_t>(I));
            return;
        }
}

// Null enables all tabs. Otherwise the caller's own list is rewritten to search keys, so its texts
// come back trimmed and in lower case. Only Enabled changes: a selected tab on the list stays
// selected.
void TVitHeader::ZetUitgeschakeldeTabs(std::vector<AnsiString>* Lijst) {
    if (Lijst)
        for (AnsiString& T : *Lijst) T = Zoeksleutel(T);
    for (auto& Tab : tabBoxen_)
        Tab->Enabled = !Lijst || std::find(Lijst->begin(), Lijst->end(), Zoeksleutel(Tab->Caption)) == Lijst->end();
    update();
}

void TVitHeader::SetVertMargin(Int32 N) {
    vertMargin_ = N;
    for (auto& Tab : tabBoxen_) Tab->VMarge = N;
    update();
}

void TVitHeader::SetTabSetOnly(bool Aan) {
    tabSetOnly_ = Aan;
    update();
}

void TVitHeader::ZetKopFont(TKopFont& Veld, const TKopFont& Nieuw) {
    Veld = Nieuw;
    update();
}

void TVitHeader::SetFontSize(Int32 Grootte) {
    fontSize_ = std::clamp<Int32>(Grootte, 0, 255);
    // QFont needs a point size above 0, so a size of 0 is kept in fontSize_ but the fonts get 1.
    const int Punten = std::max<Int32>(fontSize_, 1);
    for (TKopFont* F : {&captionFont_, &kruimelFont_, &tabFont_, &tabSelectedFont_, &tabDisabledFont_})
        F->Font.setPointSize(Punten);
    update();
}

// In tab-only mode the caption and crumbs keep their old positions, which is why paintEvent and
// BoxOp skip them under the same flag.
void TVitHeader::Layout() {
    if (!tabSetOnly_) {
        captionBox_->Meet();
        Int32 X = captionBox_->Right();
        for (auto& K : kruimelBoxen_) {
            K->Meet();
            K->Left = X;
            X += K->Width;
        }
    }
    // Starting at 1 leaves column 0 for the left edge of a selected first tab; widths of 60 and 80
    // then give Left 1 and 61.
    Int32 X = 1;
    for (auto& T : tabBoxen_) {
        T->Meet();
        T->Left = X;
        T->Top = height() - T->Height;
        X += T->Width;
    }
}

void TVitHeader::paintEvent(QPaintEvent*) {
    Layout();
    QPainter P(this);
    vq::Canvas C(P);
    const Int32 W = width(), H = height();
    if (tabSetOnly_) {
        C.setBrushColor(colorTabSelected_);
        C.fillRect({0, 0, W, H});
    } else {
        C.setBrushColor(0xFFFFFF);
        C.fillRect({0, 0, W, H});
        const vq::Rect Kop{0, 0, captionBox_->Width, H};
        const vq::Rect Rest{captionBox_->Width + 1, 0, W, H};
        if (MeerDan256Kleuren()) {
            TekenVerticaleGradient(C, Kop, colorLow_, colorHigh_);
            TekenVerticaleGradient(C, Rest, colorHigh_, colorLow_);
        } else {
            C.setBrushColor(colorHigh_);
            C.fillRect(Kop);
            C.setBrushColor(colorLow_);
            C.fillRect(Rest);
        }
        // C lives on this call's stack, so a box holds the pointer only for its own Teken.
        captionBox_->Canvas = &C;
        captionBox_->Teken();
        captionBox_->Canvas = nullptr;
        for (auto& K : kruimelBoxen_) {
            K->Canvas = &C;
            K->Teken();
            K->Canvas = nullptr;
        }
    }
    for (auto& T : tabBoxen_) {
        T->Canvas = &C;
        T->Teken();
        T->Canvas = nullptr;
    }
    // Comes last so that no tab paints over the line.
    TekenEdge(C);
}

// One line that detours over the selected tab. With Left 61, Right() 141, Top 10, Bottom() 30 and
// topInflation_ 2 it starts at (0,29) and passes (60,29), (60,8), (141,8) and (141,29) to the
// right side. With no tab selected, Y and the middle points stay 0 and it runs along the top.
void TVitHeader::TekenEdge(vq::Canvas& C) {
    const TTabBox* Gekozen = nullptr;
    for (auto& T : tabBoxen_)
        if (T->Selected) Gekozen = T.get();
    Int32 Y = 0;
    QPoint P2, P3, P4, P5;
    if (Gekozen) {
        Y = Gekozen->Bottom() - 1;
        P2 = {Gekozen->Left - 1, Y};
        P3 = {Gekozen->Left - 1, Gekozen->Top - topInflation_};
        P4 = {Gekozen->Right(), Gekozen->Top - topInflation_};
        P5 = {Gekozen->Right(), Y};
    }
    C.setPenColor(edgeColor_);
    C.setPenWidth(1);
    C.setPenStyle(vq::PenStyle::Solid);
    C.polyline({QPoint(0, Y), P2, P3, P4, P5, QPoint(width(), Y)});
}

// The right side is exclusive, so adjoining boxes do not both match. Two pixels at top and bottom
// do not count: a box from 10 to 30 reacts at 12 to 27. The header keeps ownership of the result,
// which is null on a miss.
TCustBox* TVitHeader::BoxOp(QPoint Punt) {
    auto Raak = [&](const TCustBox& B) {
        return Punt.x() >= B.Left && Punt.x() < B.Right() && Punt.y() >= B.Top + 2 && Punt.y() < B.Bottom() - 2;
    };
    if (!tabSetOnly_) {
        if (Raak(*captionBox_)) return captionBox_.get();
        for (auto& K : kruimelBoxen_)
            if (Raak(*K)) return K.get();
    }
    for (auto& T : tabBoxen_)
        if (Raak(*T)) return T.get();
    return nullptr;
}

void TVitHeader::Herteken(const TCustBox& Box) {
    update(QRect(Box.Left - 1, Box.Top - topInflation_, Box.Width + 2, Box.Height + 2 * topInflation_));
}

void TVitHeader::mouseMoveEvent(QMouseEvent* E) {
    Layout();
    for (auto& K : kruimelBoxen_)
        if (K->Hot) {
            K->Hot = false;
            Herteken(*K);
        }
    auto* K = dynamic_cast<TKruimelBox*>(BoxOp(E->position().toPoint()));
    if (K && !K->Adres.empty()) {
        K->Hot = true;
        Herteken(*K);
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

void TVitHeader::mouseReleaseEvent(QMouseEvent* E) {
    Layout();
    TCustBox* Box = BoxOp(E->position().toPoint());
    if (auto* T = dynamic_cast<TTabBox*>(Box)) {
        if (T->Adres.empty() || !T->Enabled) return;
        for (auto& Ander : tabBoxen_)
            if (Ander->Selected) {
                Ander->Selected = false;
                Herteken(*Ander);
            }
        T->Selected = true;
        // The selected font can be wider than the plain one, so the tabs to the right may move and
        // repainting two boxes would not be enough.
        update();
        // Copied because a handler that calls SetTabs destroys this box and its string.
        const AnsiString Adres = T->Adres;
        if (OnTabClick) vq::guarded([&] { OnTabClick(Adres); });
    } else if (auto* K = dynamic_cast<TKruimelBox*>(Box)) {
        if (K->Adres.empty()) return;
        K->Hot = false;
        Herteken(*K);
        // Copied for the same reason: SetKruimelpad inside the handler would destroy K.
        const AnsiString Adres = K->Adres;
        if (OnKruimelClick) vq::guarded([&] { OnKruimelClick(Adres); });
    }
}
