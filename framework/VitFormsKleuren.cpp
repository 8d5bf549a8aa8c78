// Colour schemes and fonts: the one colour table that every own control reads when it paints, the schemes
// that fill it, the walk that applies colours and font to every control of a window, the font sizes that
// keep ten digits as wide as in Arial, and the window's font and width.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/LogFile.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitScherm.h"
#include "framework/DoosBase.h"
#include "framework/GraphBtn.h"
#include "framework/Kleurtabel.h"
#include "framework/KolSGrid32.h"
#include "framework/VitActionToolBar.h"
#include "framework/VitArr.h"
#include "framework/VitCheckList.h"
#include "framework/VitComps.h"
#include "framework/VitForms.h"
#include "framework/VitHeader.h"
#include "framework/VitLabel.h"
#include "framework/VitLijn.h"
#include "framework/VitRBgrp.h"
#include "framework/VitVlak.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Form.h"

namespace {

// The scheme tables below fill this struct by position, so a field moved or inserted here shifts
// the colours of each table without a compile error where the counts still fit. Red sits in the
// low byte: 0xC0C0DC is the red-grey of a file in use.
struct TKleurRij {
    TColor Achtergrond, Invoer, Vlak, Vast, Rand, Hoog, Laag, Tekst, GrijsTekst, Kop, Link, Attentie, Accent,
        Selectie, SelectieTekst;
};

// Copies one row into the global table and does nothing else: no control is told or repainted, so
// the caller has to run the walk afterwards. A field added to the row also needs its line here, or
// its global keeps the previous scheme's colour.
void Zet(const TKleurRij& R) {
    KleurAchtergrond = R.Achtergrond;
    KleurInvoer = R.Invoer;
    KleurVlak = R.Vlak;
    KleurVast = R.Vast;
    KleurRand = R.Rand;
    KleurHoog = R.Hoog;
    KleurLaag = R.Laag;
    KleurTekst = R.Tekst;
    KleurGrijsTekst = R.GrijsTekst;
    KleurKop = R.Kop;
    KleurLink = R.Link;
    KleurAttentie = R.Attentie;
    KleurAccent = R.Accent;
    KleurSelectie = R.Selectie;
    KleurSelectieTekst = R.SelectieTekst;
}

// Full palette (more than 8 bits per pixel).
constexpr TKleurRij VolG{0xB0B0B0, 0xFFFFFF, 0xC0C0C0, 0xD0D0D0, 0x908070, 0xFFFFFF, 0xE0E0E0, 0x000000,
                         0x808080, 0x500000, 0x800000, 0x000080, 0xFF0000, 0xEFD3C6, 0x000000};
constexpr TKleurRij VolN{0xF6F6F6, 0xFFFFFF, 0xE0E0E0, 0xD0D0D0, 0xA4A0A0, 0xE0E0E0, 0xA0A0A0, 0x000000,
                         0x808080, 0x650000, 0xCD0000, 0x3C14DC, 0xFF0000, 0xEFD3C6, 0x000000};
constexpr TKleurRij VolW{0xFFFFFF, 0xFFFFFF, 0xF6F6F6, 0xE0E0E0, 0xC0C0C0, 0xF6F6F6, 0xB0B0B0, 0x333333,
                         0xA4A0A0, 0x701919, 0xC44710, 0x4763FF, 0xFF0000, 0xB0B0B0, 0x000000};
constexpr TKleurRij VolZ{0x505050, 0x000000, 0x808080, 0x333333, 0xC0C0C0, 0x404040, 0x000000, 0xF6F6F6,
                         0xA0A0A0, 0x0099FF, 0x00FFFF, 0x00FF00, 0x00FF00, 0x800000, 0xFFFFFF};

// Reduced palette (at most 8 bits per pixel).
constexpr TKleurRij BeperktG{0xC0C0C0, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000,
                             0x808080, 0x800000, 0xFF0000, 0x000080, 0x0000FF, 0xFFFF00, 0x000000};
// Shared by 'N' and 'W': with the reduced palette these two schemes look the same.
constexpr TKleurRij BeperktNW{0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x000000,
                              0x808080, 0x800000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFF00, 0x000000};
constexpr TKleurRij BeperktZ{0x000000, 0x000000, 0x808080, 0x808080, 0xC0C0C0, 0x808080, 0x808080, 0xFFFFFF,
                             0x808080, 0xC0C0C0, 0x00FFFF, 0x00FF00, 0x0000FF, 0x800000, 0xFFFFFF};

TColor Systeem(QPalette::ColorGroup Groep, QPalette::ColorRole Rol) {
    return vq::fromQColor(QApplication::palette().color(Groep, Rol));
}
TColor Systeem(QPalette::ColorRole Rol) { return Systeem(QPalette::Active, Rol); }

// 'S': the desktop's colours, each turned into a plain value now.
TKleurRij SysteemRij(bool VolledigPalet) {
    TKleurRij R{};
    R.Tekst = Systeem(QPalette::WindowText);
    R.GrijsTekst = Systeem(QPalette::Disabled, QPalette::Text);
    // Reads the field set two lines up, so Tekst has to be filled first; the same goes for Rand,
    // Hoog and Laag in the reduced branch below.
    R.Kop = R.Tekst;
    R.Link = Systeem(QPalette::Highlight);
    R.Attentie = 0x0000FF;
    R.Achtergrond = R.Invoer = Systeem(QPalette::Base);
    R.Vlak = R.Vast = Systeem(QPalette::Button);
    R.Selectie = Systeem(QPalette::Highlight);
    R.SelectieTekst = Systeem(QPalette::HighlightedText);
    if (VolledigPalet) {
        R.Accent = Systeem(QPalette::Link);
        R.Rand = Systeem(QPalette::Shadow);
        R.Hoog = Systeem(QPalette::Light);
        R.Laag = Systeem(QPalette::Dark);
    } else {
        R.Accent = 0xFF0000;
        R.Rand = R.Tekst;
        R.Hoog = R.Laag = R.Vlak;
    }
    return R;
}

// Only status 2 has a tint of its own; any other value gets the tint of a locked file. The reduced
// palette uses fixed values, the full one derives its shades from one base colour.
TKleurRij AlleenLezenRij(std::uint8_t BestandsStatus, bool VolledigPalet) {
    if (!VolledigPalet) {
        TKleurRij R{0xFF08FF, 0xFFFFFF, 0x808000, 0x808000, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000,
                    0x808080, 0x800000, 0xFF0000, 0x000080, 0xFF0000, 0x800000, 0xFFFFFF};
        if (BestandsStatus == 2) R.Achtergrond = 0xFFFF08;
        return R;
    }
    // The tint tells why: green-grey for a locked file, red-grey for a file in use.
    const TColor Basis = BestandsStatus == 2 ? 0xC0C0DC : 0xC0DCC0;
    // One base gives four fields: background at +40, surface at +20, fixed cells at the base
    // itself and edges at -20. A new tint therefore needs only another base.
    return {PasHelderheidAan(Basis, 40), 0xFFFFFF, PasHelderheidAan(Basis, 20), Basis, PasHelderheidAan(Basis, -20),
            0xD0D0D0, 0xA0A0A0, 0x000000, 0x808080, 0x800000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFFFF, 0x000000};
}

// Has to list the same letters as the switch in VulKleurTabel. ZetKleurSchema tests with it before
// it stores the letter, so a scheme missing here can't be chosen there.
bool IsSchema(char Letter) {
    switch (Letter) {
        case 'G': case 'N': case 'W': case 'Z': case 'R': case 'S': return true;
        default: return false;
    }
}

// ---- the font caches

struct {
    // No real size is -1, so the first request always misses and calculates.
    Int32 Grootte = -1;
    AnsiString Naam;
    Int32 Resultaat = 0;
} fontCache;
// Kept apart from fontCache because one walk asks for both sizes: the window face once and the
// Courier size at each grid. In a single entry they would push each other out and measure again
// and again.
struct {
    Int32 Grootte = -1;
    Int32 Resultaat = 0;
} courierCache;

// The width of ten digits in the face at the size, on a canvas with the screen's pixels per inch.
int CijferBreedte(const AnsiString& Face, Int32 Grootte) {
    // Nothing is drawn on this image; it only gives QFontMetrics a device with a known density. Qt
    // wants dots per metre: 96 pixels per inch / 0.0254 = 3779.5, rounded to 3780.
    QImage Doek(1, 1, QImage::Format_RGB32);
    const int Ppi = vq::pixelsPerInch() > 0 ? vq::pixelsPerInch() : 96;
    Doek.setDotsPerMeterX(static_cast<int>(std::lround(Ppi / 0.0254)));
    Doek.setDotsPerMeterY(static_cast<int>(std::lround(Ppi / 0.0254)));
    const QFontMetrics M(vq::makeFont(Face, Grootte), &Doek);
    return M.horizontalAdvance(QStringLiteral("9999999999"));
}

// ---- applying colours and font

void ZetTekstKleur(QWidget* W, TColor Kleur) {
    // Three text roles in two groups are compared, and the palette is written only when one of the
    // six differs. The walk runs often, and each setPalette would otherwise send change events and
    // repaint controls that already have the colour.
    QPalette P = W->palette();
    const QColor C = vq::toQColor(Kleur);
    constexpr QPalette::ColorRole Rollen[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    // The scheme's colour is the text of a usable control; a disabled one keeps its own, so that it still
    // shows that it cannot be used.
    if (std::all_of(std::begin(Rollen), std::end(Rollen), [&](QPalette::ColorRole R) {
            return P.color(QPalette::Active, R) == C && P.color(QPalette::Inactive, R) == C;
        }))
        return;
    for (const QPalette::ColorRole R : Rollen) {
        P.setColor(QPalette::Active, R, C);
        P.setColor(QPalette::Inactive, R, C);
    }
    W->setPalette(P);
}

// Unlike ZetTekstKleur this sets the role without naming a group, so a disabled control gets the
// input colour too. The comparison looks only at the group that fits the control's present state.
void ZetInvoerKleur(QWidget* W, TColor Kleur) {
    QPalette P = W->palette();
    if (P.color(QPalette::Base) == vq::toQColor(Kleur)) return;
    P.setColor(QPalette::Base, vq::toQColor(Kleur));
    W->setPalette(P);
}

}  // namespace

// A child widget does not paint its Window colour by itself; without autoFillBackground the parent
// would show through and the new colour would stay unseen.
void ZetVlakKleur(QWidget* W, TColor Kleur) {
    QPalette P = W->palette();
    P.setColor(QPalette::Window, vq::toQColor(Kleur));
    W->setPalette(P);
    W->setAutoFillBackground(true);
}

namespace {

// With a name the control gets that face and size and keeps its bold, italic and underline; with
// nullptr it keeps its face and only the size changes. An equal font is skipped only if the
// control has one of its own: an inherited font that happens to match must still be set, or it
// would follow the parent later. Sizes below 1 become 1, since Qt refuses them.
void ZetFont(QWidget* W, const AnsiString* Naam, Int32 Grootte) {
    QFont F = W->font();
    if (Naam) {
        QFont Nieuw = vq::makeFont(*Naam, Grootte > 0 ? Grootte : 1, F.bold(), F.italic(), F.underline());
        if (W->testAttribute(Qt::WA_SetFont) && Nieuw == F) return;
        W->setFont(Nieuw);
        return;
    }
    if (W->testAttribute(Qt::WA_SetFont) && F.pointSize() == (Grootte > 0 ? Grootte : 1)) return;
    F.setPointSize(Grootte > 0 ? Grootte : 1);
    W->setFont(F);
}

// Buttons never grow; a bold one gets one size below.
void ZetKnopFont(QWidget* W, const AnsiString& FontNaam, Int32 S) {
    const QFont F = W->font();
    // A font set in pixels reports point size -1 and then counts as S. With S = 9 a plain button
    // of 11 goes to 9, a plain one of 8 stays at 8 and a bold one gets 8.
    Int32 Grootte = F.pointSize() > 0 ? F.pointSize() : S;
    if (F.bold()) Grootte = S - 1;
    else if (S < Grootte) Grootte = S;
    ZetFont(W, &FontNaam, Grootte);
}

// A group box whose controls are only radio buttons is the class library's radio group.
bool IsRadioGroep(QWidget* W) {
    auto* G = qobject_cast<QGroupBox*>(W);
    if (!G) return false;
    bool Radio = false;
    for (QObject* O : G->children()) {
        auto* C = qobject_cast<QWidget*>(O);
        // Layouts and button groups are children as well but not widgets; they do not decide the
        // kind of box.
        if (!C) continue;
        if (!qobject_cast<QRadioButton*>(C)) return false;
        Radio = true;
    }
    // An empty group box gives false and so is handled as an ordinary group box.
    return Radio;
}

// Gives the direct children the walk should visit. For a scroll area and a tab widget these are
// the content and the pages, hidden pages included, not Qt's internal viewport, scroll bars or tab
// bar. Elsewhere children that are windows themselves are left out, so a dialog owned by a form is
// not reached through it.
std::vector<QWidget*> Kinderen(QWidget* W) {
    std::vector<QWidget*> Uit;
    if (auto* S = qobject_cast<QScrollArea*>(W)) {
        if (S->widget()) Uit.push_back(S->widget());
        return Uit;
    }
    if (auto* T = qobject_cast<QTabWidget*>(W)) {
        for (int I = 0; I < T->count(); ++I) Uit.push_back(T->widget(I));
        return Uit;
    }
    for (QObject* O : W->children())
        if (auto* C = qobject_cast<QWidget*>(O); C && !C->isWindow()) Uit.push_back(C);
    return Uit;
}

// Walk and PasToeOp call each other, hence the declaration ahead. The walk goes deeper only in the
// rows that call Walk; children of other controls are not visited. Grootte is the size asked for
// and S the size fitted to the face; both travel along because grids work out their own size from
// Grootte.
void Walk(QWidget* Control, Int32 Grootte, const AnsiString& FontNaam, Int32 S);

// The first matching row applies, in this order: labels, radio group, radio group of the class library,
// grid, check box, action tool bar, menu bar, header, surface, line, check list, graphic button, buttons,
// speed buttons, check box of the class library, combo box, group box, spin edit, spin edit of the class
// library, arrow, list box, card box, containers.
void PasToeOp(QWidget* C, Int32 Grootte, const AnsiString& FontNaam, Int32 S) {
    if (auto* Label = dynamic_cast<TVitCustomLabel*>(C)) {
        Label->PasOpmaakToe(Label->LabelOpmaak(), S, FontNaam);
        // A label that answers its own click or link (a screen's jump that first makes a person current)
        // keeps it: the walk runs again on pages made later and at every change of the font.
        if (!Label->Hyperlink.empty() && !Label->OnClick && !Label->OnHyperlink)
            Label->OnHyperlink = [](TVitCustomLabel&, const AnsiString& Link) {
                // The main form is looked up at the click, not when the handler is set, so a link
                // clicked without a main form does nothing.
                if (VitHoofdform) VitHoofdform->ToonTocRecOpNaam(Link);
            };
    } else if (auto* Groep = dynamic_cast<TVitCustomRadioGroup*>(C)) {
        ZetOpVitVlak(Groep, Groep->StaatOpVitVlak());
        ZetFont(Groep, &FontNaam, S);
        ZetTekstKleur(Groep, KleurTekst);
        Groep->BorderColor = KleurRand;
        Groep->update();
    } else if (IsRadioGroep(C)) {
        // Has to stand before the plain group box row, which would match the same QGroupBox, keep
        // its old face and walk into its radio buttons.
        ZetFont(C, &FontNaam, S);
        ZetTekstKleur(C, KleurTekst);
    } else if (auto* Grid = dynamic_cast<TKolomGrid*>(C)) {
        PasGridToe(*Grid, Grootte, FontNaam);
    } else if (auto* Vink = dynamic_cast<TVitCheckBox*>(C)) {
        ZetOpVitVlak(Vink, Vink->StaatOpVitVlak());
        ZetFont(Vink, &FontNaam, S);
        ZetTekstKleur(Vink, KleurTekst);
    } else if (auto* Balk = dynamic_cast<TVitActionToolBar*>(C)) {
        ZetFont(Balk, &FontNaam, S);
        ZetTekstKleur(Balk, KleurTekst);
        Balk->SetGradient(true);
        Balk->SetColorHigh(KleurHoog);
        Balk->SetColorLow(KleurLaag);
    } else if (qobject_cast<QMenuBar*>(C)) {
        ZetFont(C, &FontNaam, S);
    } else if (auto* Kop = dynamic_cast<TVitHeader*>(C)) {
        Kop->SetColorTab(KleurHoog);
        Kop->SetColorTabDisabled(KleurLaag);
        Kop->SetColorTabTekst(KleurTekst);
        Kop->SetColorTabSelected(KleurAchtergrond);
        Kop->SetColorTabGrijsTekst(KleurGrijsTekst);
        Kop->SetEdgeColor(KleurRand);
    } else if (auto* Vlak = dynamic_cast<TVitVlak*>(C)) {
        if (Vlak->AutoColor()) Vlak->SetColor(KleurVlak);
    } else if (auto* Lijn = dynamic_cast<TVitLijn*>(C)) {
        Lijn->SetColor(KleurTekst);
    } else if (auto* Lijst = dynamic_cast<TVitCheckList*>(C)) {
        if (!Lijst->ParentColor()) Lijst->SetColor(KleurInvoer);
        Lijst->ZetFont(FontNaam, S, KleurTekst);
        Lijst->HighlightedFontColor = KleurAccent;
    } else if (auto* Spec = dynamic_cast<TSpecBtn*>(C); Spec && Spec->CanChangeColors) {
        // A button with CanChangeColors off does not end here: it falls through to the later rows
        // and can still match one of those.
        Spec->SetButtoncolor(vq::cl::BtnFace);
        Spec->SetButtonDownColor(KleurAchtergrond);
        Spec->SetMoveOverTextColor(KleurAccent);
        Spec->SetTextColor(KleurTekst);
        Spec->SetGrayTextColor(KleurGrijsTekst);
        // A button without a font of its own follows its parent; calling setFont on it would end
        // that.
        if (Spec->testAttribute(Qt::WA_SetFont)) {
            QFont F = Spec->font();
            Spec->setFont(vq::makeFont(FontNaam, F.pointSize() > 0 ? F.pointSize() : S, F.bold(), F.italic(), F.underline()));
        }
        Spec->update();
    } else if (qobject_cast<QPushButton*>(C)) {
        ZetKnopFont(C, FontNaam, S);
    } else if (auto* Snel = qobject_cast<QToolButton*>(C)) {
        // An auto-raise button lies flat on the surface behind it, so its text has to suit the
        // scheme; a raised one keeps the text colour that goes with its own button face.
        if (Snel->autoRaise()) ZetTekstKleur(C, KleurTekst);
        ZetKnopFont(C, FontNaam, S);
    } else if (qobject_cast<QCheckBox*>(C)) {
        ZetTekstKleur(C, KleurTekst);
        ZetFont(C, &FontNaam, S);
    } else if (qobject_cast<QComboBox*>(C)) {
        ZetInvoerKleur(C, KleurInvoer);
        ZetTekstKleur(C, KleurTekst);
        ZetFont(C, &FontNaam, S);
    } else if (qobject_cast<QGroupBox*>(C)) {
        ZetTekstKleur(C, KleurTekst);
        ZetFont(C, nullptr, S);
        Walk(C, Grootte, FontNaam, S);
    } else if (dynamic_cast<TVitSpinEdit*>(C)) {
        ZetInvoerKleur(C, KleurInvoer);
        ZetTekstKleur(C, KleurTekst);
        ZetFont(C, nullptr, S);
    } else if (qobject_cast<QAbstractSpinBox*>(C)) {
        ZetInvoerKleur(C, KleurInvoer);
        ZetTekstKleur(C, KleurTekst);
        ZetFont(C, nullptr, S);
    } else if (auto* Pijl = dynamic_cast<TVitArrow*>(C)) {
        Pijl->SetLineColor(KleurTekst);
    } else if (auto* Lijstje = dynamic_cast<TVitListBox*>(C)) {
        if (!Lijstje->ParentColor) ZetInvoerKleur(C, KleurInvoer);
        ZetTekstKleur(C, KleurTekst);
        ZetFont(C, nullptr, S);
    } else if (auto* Doos = dynamic_cast<TDoos*>(C)) {
        Doos->SetTekstKleur(KleurTekst);
        Doos->SetAchtergrondKleur(KleurAchtergrond);
        // The walk does not enter a card box, so its grid, if it has one, is handled here.
        if (Doos->Grid) PasGridToe(*Doos->Grid, Grootte, FontNaam);
    } else if (ContainerSoort(C) != TContainerSoort::Geen) {
        // A control that matches no row and is no known container stays as it is, together with
        // everything inside it.
        Walk(C, Grootte, FontNaam, S);
    }
}

void Walk(QWidget* Control, Int32 Grootte, const AnsiString& FontNaam, Int32 S) {
    for (QWidget* C : Kinderen(Control)) PasToeOp(C, Grootte, FontNaam, S);
}

}  // namespace

// ---- fonts

Int32 CalcFontSize(Int32 Grootte, const AnsiString& FontNaam) {
    // Measures ten nines at size 9 in the reference face, scales that width to the size asked for
    // and steps down until the wanted face fits. Say the reference is 70 pixels on a dense screen:
    // 69 * 12 / 9 = 92 for size 12; a face measuring 96 at 12 and 88 at 11 gets 11. The result is
    // never above Grootte, and the loop stops at 1 even if that is still too wide.
    if (Grootte < 1) return Grootte;
    try {
        const bool Courier = rt::sameText(FontNaam, "Courier New");
        // Courier New is measured against itself: its digits are wider than Arial's, so with Arial
        // as the reference it would be shrunk for its normal width.
        int W = CijferBreedte(Courier ? "Courier New" : "Arial", 9);
        if (!(vq::pixelsPerInch() == 96 && Grootte <= 9)) W -= 1;
        const Int32 Doel = rt::mulDiv(W, Grootte, 9);
        Int32 Maat = Grootte;
        while (Maat > 1 && CijferBreedte(FontNaam, Maat) > Doel) --Maat;
        return Maat;
    } catch (const std::exception& E) {
        // The size asked for is then used unfitted, and the callers below cache it like any other
        // result.
        ToonFout(AnsiString("CalcFontSize: ") + E.what());
        return Grootte;
    }
}

Int32 FontGrootteVoor(Int32 Grootte, const AnsiString& FontNaam) {
    if (Grootte != fontCache.Grootte || FontNaam != fontCache.Naam) {
        // Calculated before the key is written: an exception that gets out of CalcFontSize leaves
        // the old size, name and result together as a matching set.
        fontCache.Resultaat = CalcFontSize(Grootte, FontNaam);
        fontCache.Grootte = Grootte;
        fontCache.Naam = FontNaam;
    }
    return fontCache.Resultaat;
}

Int32 CourierGrootteVoor(Int32 Grootte) {
    if (Grootte != courierCache.Grootte) {
        courierCache.Resultaat = CalcFontSize(Grootte, "Courier New");
        courierCache.Grootte = Grootte;
    }
    return courierCache.Resultaat;
}

// The cache keys hold size and name but not the pixel density, on which the measured widths
// depend. After a change of density the old sizes would keep coming back until this is called.
void WisFontCaches() {
    fontCache.Grootte = -1;
    fontCache.Naam.clear();
    courierCache.Grootte = -1;
}

// ---- the colour table

bool VulKleurTabel(char Schema, std::uint8_t BestandsStatus, bool VolledigPalet) {
    // Only fills the table. An unknown letter gives false and leaves the colours as they were;
    // BestandsStatus counts only for 'R'.
    switch (Schema) {
        case 'G': Zet(VolledigPalet ? VolG : BeperktG); return true;
        case 'N': Zet(VolledigPalet ? VolN : BeperktNW); return true;
        case 'W': Zet(VolledigPalet ? VolW : BeperktNW); return true;
        case 'Z': Zet(VolledigPalet ? VolZ : BeperktZ); return true;
        case 'R': Zet(AlleenLezenRij(BestandsStatus, VolledigPalet)); return true;
        case 'S': Zet(SysteemRij(VolledigPalet)); return true;
        default: return false;
    }
}

void PasGridToe(TKolomGrid& Grid, Int32 Grootte, const AnsiString& FontNaam) {
    // The size is the one for Courier New whatever FontNaam is, and both the fixed cells and the
    // ordinary cells get it, so that they stay equally large although their faces can differ.
    const Int32 Maat = CourierGrootteVoor(Grootte);
    QFont Vast = vq::makeFont(FontNaam, Maat > 0 ? Maat : 1);
    Grid.SetFixedFont(Vast);
    // The grid keeps its own face; only its size follows.
    QFont F = Grid.font();
    F.setPointSize(Maat > 0 ? Maat : 1);
    Grid.setFont(F);
    ZetTekstKleur(&Grid, KleurTekst);
    Grid.SetBorderColor(KleurRand);
    Grid.SetColor(KleurInvoer);
    Grid.SetReadOnlyColor(KleurVlak);
    Grid.SetFixedColor(KleurVast);
    // The cells are painted on the viewport of the scroll area; an update of the grid widget
    // itself would not redraw them.
    Grid.viewport()->update();
}

// ---- the main form's scheme and font

void TVitHoofdForm::ZetKleuren() {
    if (!VulKleurTabel(KleurSchema, BestandsStatus, MeerDan256Kleuren())) return;
    // The font does not change here; this call is made for its walk, which brings the colours just
    // put in the table to the controls. It has to come after the fill.
    PasFontToe(vensterFontNaam_);
}

void TVitHoofdForm::ZetKleurSchema(char Letter) {
    // The letter already in use does nothing here. A changed BestandsStatus under 'R' therefore
    // reaches the table through ZetKleuren, not through this method.
    if (Letter == KleurSchema || !IsSchema(Letter)) return;
    LockScherm(this);
    // The destructor unlocks the screen on every way out, also when one of the handlers below
    // throws.
    struct Ontgrendel {
        QWidget* F;
        ~Ontgrendel() { UnlockScherm(F); }
    } Ontgrendel{this};
    KleurSchema = Letter;
    // 'R' is left out, so NormaalKleurSchema still holds the scheme that was in use before
    // read-only.
    if (Letter != 'R') NormaalKleurSchema = Letter;
    ZetKleuren();
    // The walk handles what lies inside a window, not the window itself, so the backgrounds of the
    // main form and the screens are set separately.
    ZetVlakKleur(this, KleurAchtergrond);
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) ZetVlakKleur(Scherm, KleurAchtergrond);
    if (OnNaKleurSchema) OnNaKleurSchema();
    if (OnKleurSchema) OnKleurSchema();
    // Comes after both handlers, so the bar ends with the table's colours whatever they did. An
    // empty ActieBalk or a bar of another kind gives null and is skipped.
    if (auto* Balk = dynamic_cast<TVitActionToolBar*>(ActieBalk.data())) {
        Balk->SetGradient(true);
        Balk->SetColorHigh(KleurHoog);
        Balk->SetColorLow(KleurLaag);
        Balk->update();
    }
    if (HuidigeSubForm) HuidigeSubForm->update();
}

namespace {
void KleurenEnFontToepassen(QWidget* Control, Int32 Grootte, const AnsiString& FontNaam) {
    // The fitted size is worked out once for the whole walk. Control itself is not changed, only
    // what is below it.
    if (Control) Walk(Control, Grootte, FontNaam, FontGrootteVoor(Grootte, FontNaam));
}
}  // namespace

// Passes on the current size, face and walk function for use by screens. PasFontToe and
// VerwerkFont call it after they change the font; other code that changes either value has to do
// the same, or the registered style lags behind.
void TVitHoofdForm::RegistreerSchermStijl() {
    TSchermStijl Stijl;
    Stijl.FontGrootte = FontGrootte;
    Stijl.FontNaam = vensterFontNaam_;
    Stijl.PasKleurenToe = KleurenEnFontToepassen;
    ZetSchermStijl(std::move(Stijl));
}

void TVitHoofdForm::PasFontToe(const AnsiString& Naam) {
    vensterFontNaam_ = Naam;
    const QFont Font = vq::makeFont(Naam, FontGrootte > 0 ? FontGrootte : 9);
    // Setting the window font passes it on to children without a font of their own, so it is
    // skipped when nothing would change.
    if (!testAttribute(Qt::WA_SetFont) || font() != Font) setFont(Font);
    // Reaches the screens docked in this window. A screen in a window of its own is skipped by
    // Kinderen, and isAncestorOf is false for it, so the loop below picks it up and no screen is
    // handled twice.
    KleurenEnFontToepassen(this, FontGrootte, Naam);
    // A screen docked in the window was reached with it.
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I); Scherm && !isAncestorOf(Scherm))
            KleurenEnFontToepassen(Scherm, FontGrootte, Naam);
    RegistreerSchermStijl();
}

// From size 10 each step adds 16 pixels that do not go through SchaalDPI. Size 9 gives
// SchaalDPI(666); size 12 gives 48 + SchaalDPI(888).
Int32 TVitHoofdForm::FormulierWijdteBij(Int32 Grootte) {
    return (Grootte >= 10 ? (Grootte - 9) * 16 : 0) + SchaalDPI(Grootte * 74);
}

Int32 TVitHoofdForm::FormulierMinHoogteBij(Int32 Grootte) const {
    const Int32 Gewenst = SchaalDPI(Grootte * 48);
    if (!FormulierContainer) return Gewenst;
    // The frame of the window system, its own once it framed the window; before that room for a title bar.
    constexpr int TitelbalkRuimte = 32;
    const int Rand = frameGeometry().height() > height() ? frameGeometry().height() - height() : TitelbalkRuimte;
    // What the window's other parts need below and above the container (its own least height left out).
    const int Container = FormulierContainer->minimumHeight();
    // The window's least height minus the container's share in it. The larger of the container's
    // two minimums is taken off, and the result is kept at 0 or above.
    const int Rest = std::max(0, minimumSizeHint().height() - std::max(Container, FormulierContainer->minimumSizeHint().height()));
    // With a work area of 1040, a frame of 32 and 120 for the other parts, 888 remains: a wanted
    // height of 960 is cut to 888, so that the window still fits on the monitor.
    const int Ruimte = vq::monitorWorkArea(this).height() - Rand - Rest;
    return std::max<Int32>(0, std::min<Int32>(Gewenst, Ruimte));
}

void TVitHoofdForm::VerwerkFont(const TVoorkeuren& Voorkeuren) {
    // A size below 1 would scale the window to nothing.
    const Int32 Grootte = Voorkeuren.FormGrootte >= 1 ? Voorkeuren.FormGrootte : 9;
    // Runs on each way out, including the early returns for a minimized and a maximized window.
    // FontGrootte changes only here because scaleBy below still needs the old size; the style is
    // registered after that, so it carries the new one.
    struct Altijd {
        TVitHoofdForm& H;
        Int32 Grootte;
        ~Altijd() {
            if (H.FormulierContainer) H.FormulierContainer->setMinimumHeight(H.FormulierMinHoogte);
            H.FontGrootte = Grootte;
            H.RegistreerSchermStijl();
        }
    } Tenslotte{*this, Grootte};
    // The old minimum would keep the container from shrinking while the window is scaled to a
    // smaller font. Altijd puts the new minimum in place at the end.
    if (FormulierContainer) FormulierContainer->setMinimumHeight(0);
    NieuweFontGrootte = Grootte;
    FontNaam = Voorkeuren.Font;
    vensterFontNaam_ = FontNaam;
    // Scales by new over old: from 9 to 12 is 12/9. An old size that is not positive counts as 9,
    // which also avoids dividing by zero.
    vq::scaleBy(this, NieuweFontGrootte, FontGrootte > 0 ? FontGrootte : 9);
    setFont(vq::makeFont(FontNaam, NieuweFontGrootte));
    KleurenEnFontToepassen(this, NieuweFontGrootte, FontNaam);
    FormulierWijdte = FormulierWijdteBij(Grootte);
    // After the scaling and the fonts, since the least height of the other parts depends on them.
    FormulierMinHoogte = FormulierMinHoogteBij(Grootte);
    if (isMinimized()) return;
    // The saved position and size are not applied to a maximized window; only the screen inside is
    // fitted to it.
    if (isMaximized()) {
        PasSubFormGrootteAan();
        return;
    }
    if (FormulierContainer) {
        const QRect G = FormulierContainer->geometry();
        FormulierContainer->setGeometry(G.x(), G.y(), FormulierWijdte, FormulierMinHoogte);
    }
    setGeometry(Voorkeuren.PosX, Voorkeuren.PosY, Voorkeuren.Breedte, Voorkeuren.Hoogte);
}

void TVitHoofdForm::PasWijdteAan() {
    BezigMetSchalen = true;
    // Lowers the flag first and then determines the minimum width once more, also if the resize
    // throws. The call before the resize runs with the flag still up.
    struct Klaar {
        TVitHoofdForm& H;
        ~Klaar() {
            H.BezigMetSchalen = false;
            H.BepaalMinimumBreedte();
        }
    } Klaar{*this};
    BepaalMinimumBreedte();
    const int Container = FormulierContainer ? FormulierContainer->width() : 0;
    // The window grows or shrinks by what the container differs from the wanted width: 900 wide
    // with a container of 700 and FormulierWijdte 740 becomes 940.
    resize(width() + FormulierWijdte - Container, height());
}

void TVitHoofdForm::KiesLettertype() {
    std::string Face = vensterFontNaam_;
    if (!vq::fontFaceDialog(this, Face, FontGrootte)) return;
    // Applied before it is saved: if writing fails, the user gets the message but keeps the chosen
    // face for this session. Cancelling the dialog changes nothing.
    PasFontToe(Face);
    if (!GeefGebruikersIni().writeString(Sectie(), "Font", Face)) MeldSchrijfFout();
}
