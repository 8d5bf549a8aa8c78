// Colour schemes, the walk that applies colours and font to the controls, the font sizes of ten digits,
// the window's font, scale and width.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QFontComboBox>

#include "foundation/ui/VitScherm.h"
#include "framework/KolSGrid32.h"
#include "framework/VitCombo.h"
#include "framework/DoosBase.h"
#include "framework/GraphBtn.h"
#include "framework/InfoBar.h"
#include "framework/VitActionToolBar.h"
#include "framework/VitArr.h"
#include "framework/VitCheckList.h"
#include "framework/VitComps.h"
#include "framework/VitEtiket.h"
#include "framework/VitHeader.h"
#include "framework/VitLabel.h"
#include "framework/VitLijn.h"
#include "framework/VitVlak.h"
#include "framework/VitRBgrp.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"

namespace {

// Adds nothing to HoofdFormTest but gives these tests a suite of their own. The colour table they
// check lies outside the form, so a test can fill it with VulKleurTabel alone, without starting
// one.
struct Kleuren : HoofdFormTest {};

// Converts the palette's colour to the table's 0xBBGGRR notation so that the two can be compared.
// Without a group argument, Qt answers for the widget's current state, so a disabled widget gives
// its disabled colour.
TColor Kleur(QWidget* W, QPalette::ColorRole Rol) { return vq::fromQColor(W->palette().color(Rol)); }

// Copies the table as it stands at the moment of the call. The order must stay the same as in the
// expected lists below, because the two are compared position by position.
std::vector<TColor> Tabel() {
    return {KleurAchtergrond, KleurInvoer, KleurVlak,       KleurVast, KleurRand,     KleurHoog,
            KleurLaag,        KleurTekst,  KleurGrijsTekst, KleurKop,  KleurLink,     KleurAttentie,
            KleurAccent,      KleurSelectie, KleurSelectieTekst};
}

// The schemes, entry by entry in the table's order: background, entry, surface, fixed, border, high, low,
// text, grey text, heading, link, attention, accent, selection, selection text.
TEST_F(Kleuren, TheSchemesFillTheTableAsWritten) {
    // Values are 0xBBGGRR, so 0x000080 is a dark red and 0x800000 a dark blue. Volledig chooses
    // between the full and the reduced palette of the same letter: the accent of 'G' is 0xFF0000
    // in the full one and 0x0000FF in the reduced one.
    struct Geval {
        char Letter;
        bool Volledig;
        std::vector<TColor> Verwacht;
    } Gevallen[] = {
        {'G', true, {0xB0B0B0, 0xFFFFFF, 0xC0C0C0, 0xD0D0D0, 0x908070, 0xFFFFFF, 0xE0E0E0, 0x000000, 0x808080,
                     0x500000, 0x800000, 0x000080, 0xFF0000, 0xEFD3C6, 0x000000}},
        {'N', true, {0xF6F6F6, 0xFFFFFF, 0xE0E0E0, 0xD0D0D0, 0xA4A0A0, 0xE0E0E0, 0xA0A0A0, 0x000000, 0x808080,
                     0x650000, 0xCD0000, 0x3C14DC, 0xFF0000, 0xEFD3C6, 0x000000}},
        {'W', true, {0xFFFFFF, 0xFFFFFF, 0xF6F6F6, 0xE0E0E0, 0xC0C0C0, 0xF6F6F6, 0xB0B0B0, 0x333333, 0xA4A0A0,
                     0x701919, 0xC44710, 0x4763FF, 0xFF0000, 0xB0B0B0, 0x000000}},
        {'Z', true, {0x505050, 0x000000, 0x808080, 0x333333, 0xC0C0C0, 0x404040, 0x000000, 0xF6F6F6, 0xA0A0A0,
                     0x0099FF, 0x00FFFF, 0x00FF00, 0x00FF00, 0x800000, 0xFFFFFF}},
        {'G', false, {0xC0C0C0, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x808080,
                      0x800000, 0xFF0000, 0x000080, 0x0000FF, 0xFFFF00, 0x000000}},
        {'N', false, {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x808080,
                      0x800000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFF00, 0x000000}},
        {'W', false, {0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0xC0C0C0, 0xC0C0C0, 0x000000, 0x808080,
                      0x800000, 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFF00, 0x000000}},
        {'Z', false, {0x000000, 0x000000, 0x808080, 0x808080, 0xC0C0C0, 0x808080, 0x808080, 0xFFFFFF, 0x808080,
                      0xC0C0C0, 0x00FFFF, 0x00FF00, 0x0000FF, 0x800000, 0xFFFFFF}},
    };
    for (const auto& G : Gevallen) {
        // Stops at a refused scheme, since the comparison below would then look at colours left
        // from the round before.
        ASSERT_TRUE(VulKleurTabel(G.Letter, 0, G.Volledig));
        EXPECT_EQ(Tabel(), G.Verwacht) << G.Letter << G.Volledig;
    }
}

TEST_F(Kleuren, ReadOnlyTintTellsWhy) {
    // Values are 0xBBGGRR. Locked: base 0xC0DCC0 (blue C0, green DC, red C0). +40 (0x28): E8, 104 -> FF, E8;
    // +20 (0x14): D4, F0, D4; -20: AC, C8, AC. In use: base 0xC0C0DC (red DC): +40: E8, E8, 104 -> FF;
    // +20: D4, D4, F0; -20: AC, AC, C8.
    struct Geval {
        std::uint8_t Status;
        TColor Achtergrond, Vlak, Vast, Rand;
    } Gevallen[] = {{0, 0xE8FFE8, 0xD4F0D4, 0xC0DCC0, 0xACC8AC}, {2, 0xE8E8FF, 0xD4D4F0, 0xC0C0DC, 0xACACC8}};
    // The status changes only background, surface, fixed and border. The entries checked after
    // those have the same value whether the return is locked or in use.
    for (const auto& G : Gevallen) {
        ASSERT_TRUE(VulKleurTabel('R', G.Status, true));
        EXPECT_EQ(KleurAchtergrond, G.Achtergrond) << int(G.Status);
        EXPECT_EQ(KleurVlak, G.Vlak);
        EXPECT_EQ(KleurVast, G.Vast);
        EXPECT_EQ(KleurRand, G.Rand);
        EXPECT_EQ(KleurInvoer, 0xFFFFFFu);
        EXPECT_EQ(KleurHoog, 0xD0D0D0u);
        EXPECT_EQ(KleurLaag, 0xA0A0A0u);
        EXPECT_EQ(KleurKop, 0x800000u);
        EXPECT_EQ(KleurLink, 0xFF0000u);
        EXPECT_EQ(KleurAttentie, 0x0000FFu);
        EXPECT_EQ(KleurAccent, 0x0000FFu);
        EXPECT_EQ(KleurSelectie, 0xFFFFFFu);
    }
    // The reduced palette keeps the two reasons apart as well, with strong colours instead of
    // tints: 0xFF08FF for status 0 and 0xFFFF08 for status 2.
    ASSERT_TRUE(VulKleurTabel('R', 0, false));
    EXPECT_EQ(KleurAchtergrond, 0xFF08FFu);
    EXPECT_EQ(KleurVlak, 0x808000u);
    EXPECT_EQ(KleurAccent, 0xFF0000u);
    EXPECT_EQ(KleurSelectie, 0x800000u);
    ASSERT_TRUE(VulKleurTabel('R', 2, false));
    EXPECT_EQ(KleurAchtergrond, 0xFFFF08u);
}

TEST_F(Kleuren, SystemSchemeTakesTheDesktopsColoursAsPlainValues) {
    // Works on a copy of the desktop's palette and gives each role below a colour of its own, so
    // that an entry taken from the wrong role is noticed.
    QPalette P = QApplication::palette();
    auto Zet = [&](QPalette::ColorGroup G, QPalette::ColorRole R, QRgb C) { P.setColor(G, R, QColor::fromRgb(C)); };
    Zet(QPalette::Active, QPalette::WindowText, 0x102030);
    // The grey text is the only entry taken from the disabled group. The other roles are set in
    // the active group.
    Zet(QPalette::Disabled, QPalette::Text, 0x405060);
    Zet(QPalette::Active, QPalette::Highlight, 0x708090);
    Zet(QPalette::Active, QPalette::HighlightedText, 0xA0B0C0);
    Zet(QPalette::Active, QPalette::Base, 0xD0E0F0);
    Zet(QPalette::Active, QPalette::Button, 0x112233);
    Zet(QPalette::Active, QPalette::Link, 0x445566);
    Zet(QPalette::Active, QPalette::Shadow, 0x778899);
    Zet(QPalette::Active, QPalette::Light, 0xAABBCC);
    Zet(QPalette::Active, QPalette::Dark, 0xDDEEFF);
    QApplication::setPalette(P);
    // Qt's 0xRRGGBB becomes the table's 0xBBGGRR.
    ASSERT_TRUE(VulKleurTabel('S', 0, true));
    EXPECT_EQ(KleurTekst, 0x302010u);
    EXPECT_EQ(KleurKop, 0x302010u);
    EXPECT_EQ(KleurGrijsTekst, 0x605040u);
    // The link entry takes the desktop's highlight colour, the same as the selection. The
    // palette's own link colour, 0x445566, goes to the accent entry instead.
    EXPECT_EQ(KleurLink, 0x908070u);
    EXPECT_EQ(KleurSelectie, 0x908070u);
    EXPECT_EQ(KleurSelectieTekst, 0xC0B0A0u);
    EXPECT_EQ(KleurAchtergrond, 0xF0E0D0u);
    EXPECT_EQ(KleurInvoer, 0xF0E0D0u);
    EXPECT_EQ(KleurVlak, 0x332211u);
    EXPECT_EQ(KleurVast, 0x332211u);
    // The attention colour is a fixed red, as none of the colours set above stands behind it.
    EXPECT_EQ(KleurAttentie, 0x0000FFu);
    EXPECT_EQ(KleurAccent, 0x665544u);
    EXPECT_EQ(KleurRand, 0x998877u);
    EXPECT_EQ(KleurHoog, 0xCCBBAAu);
    EXPECT_EQ(KleurLaag, 0xFFEEDDu);
    // In the reduced palette the accent is a fixed blue, the border takes the colour of the window
    // text, and high and low both take the button colour.
    ASSERT_TRUE(VulKleurTabel('S', 0, false));
    EXPECT_EQ(KleurAccent, 0xFF0000u);
    EXPECT_EQ(KleurRand, 0x302010u);
    EXPECT_EQ(KleurHoog, 0x332211u);
    EXPECT_EQ(KleurLaag, 0x332211u);
}

TEST_F(Kleuren, AForcedEightBitDepthGivesTheReducedPalette) {
    // The letter is stored in lower case on purpose: the form must still arrive at scheme 'G'.
    SchrijfLokaal("[ZelWin2021Classic]\r\nKleur=g\r\n");
    // Set before Start, so that the form fills its first colour table for eight bits. The depth
    // goes back to 32 between Stop and the second Start, which must then show the full palette for
    // the same stored letter.
    vq::setColourDepth(8);
    TTestHoofdForm& H = Start();
    EXPECT_EQ(H.KleurSchema, 'G');
    EXPECT_EQ(KleurAchtergrond, 0xC0C0C0u);
    EXPECT_EQ(KleurHoog, 0xFFFFFFu);
    EXPECT_EQ(KleurSelectie, 0xFFFF00u);
    Stop();
    vq::setColourDepth(32);
    Start();
    EXPECT_EQ(KleurAchtergrond, 0xB0B0B0u);
    EXPECT_EQ(Kleur(Hoofdform.get(), QPalette::Window), 0xB0B0B0u);
}

TEST_F(Kleuren, SchemeChangesRaiseTheirEventsOnceAndInOrder) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    // One list serves both handlers, so it records their order as well as their number. They are
    // attached after Start, so a scheme set during start-up is not counted.
    std::vector<std::string> Volgorde;
    H.OnNaKleurSchema = [&] { Volgorde.push_back("na"); };
    H.OnKleurSchema = [&] { Volgorde.push_back("schema"); };
    H.ZetKleurSchema('Z');
    EXPECT_EQ(Volgorde, (std::vector<std::string>{"na", "schema"}));
    EXPECT_EQ(H.NormaalKleurSchema, 'Z');
    EXPECT_EQ(Kleur(&H, QPalette::Window), 0x505050u);
    // The change must reach the screens inside the window as well as the window itself.
    EXPECT_EQ(Kleur(H.TestScherm(0), QPalette::Window), 0x505050u);
    H.ZetKleurSchema('Z');  // the current letter again: nothing at all
    EXPECT_EQ(Volgorde.size(), 2u);
    // A letter without a scheme changes neither the current letter nor the table and raises no
    // event.
    H.ZetKleurSchema('q');  // no scheme: nothing either
    EXPECT_EQ(H.KleurSchema, 'Z');
    EXPECT_EQ(KleurAchtergrond, 0x505050u);
    EXPECT_EQ(Volgorde.size(), 2u);
}

TEST_F(Kleuren, ReadOnlyKeepsTheSchemeToReturnTo) {
    TTestInstellingen I;
    I.Schermen = {"Een", "Twee"};
    TTestHoofdForm& H = Start(I);
    // Makes the first screen the active one. The second is left inactive for the last check of
    // this test.
    H.HuidigeSubForm = H.TestScherm(0);
    H.BestandsStatus = 2;
    H.ZetAlleenLezen(true);
    // Read-only is shown through a scheme of its own, 'R', while NormaalKleurSchema keeps the 'W'
    // that was in force before.
    EXPECT_EQ(H.KleurSchema, 'R');
    EXPECT_EQ(H.NormaalKleurSchema, 'W');
    // This is the "in use" background, since the status was set to 2 before the form became
    // read-only. Status 0 would give 0xE8FFE8.
    EXPECT_EQ(KleurAchtergrond, 0xE8E8FFu);
    // A preference read meanwhile becomes the scheme to return to; 'R' stays.
    TVoorkeuren V = H.Voorkeuren();
    // Only the colour is altered in the preferences taken from the form, so processing them brings
    // no other change into the test.
    V.Kleur = "N";
    H.VerwerkVoorkeuren(V);
    EXPECT_EQ(H.KleurSchema, 'R');
    EXPECT_EQ(H.NormaalKleurSchema, 'N');
    EXPECT_EQ(KleurAchtergrond, 0xE8E8FFu);
    H.ZetAlleenLezen(false);
    // The form goes back to the preference read in the meantime and not to the 'W' it had when it
    // became read-only.
    EXPECT_EQ(H.KleurSchema, 'N');
    EXPECT_EQ(KleurAchtergrond, 0xF6F6F6u);
    // A screen that is not the active one changes its controls but not the scheme.
    H.TestScherm(1)->ZetAlleenLezen(true);
    EXPECT_EQ(H.KleurSchema, 'N');
}

TEST_F(Kleuren, TheWalkColoursEachKindOfControl) {
    TTestHoofdForm& H = Start();
    H.ZetKleurSchema('Z');
    vq::Form F;
    auto* Paneel = new QWidget(&F);
    // A panel within a panel: the combo box below can be coloured only if the walk goes down
    // through plain widgets that have no colour rule of their own.
    auto* Genest = new QWidget(Paneel);
    auto* Combo = new QComboBox(Genest);
    auto* Vink = new QCheckBox("v", &F);
    auto* Vet = new QPushButton("vet", &F);
    QFont VetFont = Vet->font();
    // The bold button starts at 14 and ends at 8: the size is first limited to 9, and bold text
    // then gets one less.
    VetFont.setBold(true);
    VetFont.setPointSize(14);
    Vet->setFont(VetFont);
    auto* Groot = new QPushButton("groot", &F);
    Groot->setFont(vq::makeFont("Arial", 14));
    auto* Klein = new QPushButton("klein", &F);
    // Starts below the requested 9, to show that the walk reduces a button's font but does not
    // enlarge it.
    Klein->setFont(vq::makeFont("Arial", 7));
    auto* Snel = new QToolButton(&F);
    Snel->setAutoRaise(true);
    auto* Groep = new QGroupBox("g", &F);
    auto* InGroep = new QComboBox(Groep);
    auto* Radio = new QGroupBox("r", &F);
    // The group box is given radio buttons of its own, beside the plain one above that holds a
    // combo box, so that both uses of a group box are walked.
    new QRadioButton("a", Radio);
    new QRadioButton("b", Radio);
    auto* Spin = new QSpinBox(&F);
    auto* Menu = new QMenuBar(&F);
    auto* Label = new QLabel("l", &F);
    // Kept from before the walk, because the label must come out with exactly the same palette.
    const QPalette LabelVoor = Label->palette();
    auto* Grid = new TKolomGrid(&F);
    PasKleurenToe(&F, 9, "Arial");  // through the scheme registered with the screen style
    // Scheme 'Z': entry 0x000000, text 0xF6F6F6; Arial at 9 keeps 9.
    EXPECT_EQ(Kleur(Combo, QPalette::Base), 0x000000u);
    EXPECT_EQ(Kleur(Combo, QPalette::Text), 0xF6F6F6u);
    EXPECT_EQ(Combo->font().pointSize(), 9);
    EXPECT_EQ(Kleur(Vink, QPalette::WindowText), 0xF6F6F6u);
    EXPECT_EQ(Vet->font().pointSize(), 8);     // bold: one below
    EXPECT_EQ(Groot->font().pointSize(), 9);   // never grows, shrinks to the size
    EXPECT_EQ(Klein->font().pointSize(), 7);
    EXPECT_EQ(Kleur(Snel, QPalette::ButtonText), 0xF6F6F6u);
    EXPECT_EQ(Kleur(InGroep, QPalette::Base), 0x000000u);  // the group box's children, recursively
    EXPECT_EQ(Kleur(Radio, QPalette::WindowText), 0xF6F6F6u);
    EXPECT_EQ(Kleur(Spin, QPalette::Base), 0x000000u);
    EXPECT_EQ(Menu->font().pointSize(), 9);
    EXPECT_EQ(Label->palette(), LabelVoor);  // anything else: nothing
    // The grid: entry, read-only, fixed and border colours of the scheme, the Courier size for 9.
    EXPECT_EQ(Grid->Color(), 0x000000u);
    // A grid has no read-only entry in the table to take, so its read-only cells use the surface
    // colour, 0x808080.
    EXPECT_EQ(Grid->ReadOnlyColor(), 0x808080u);
    EXPECT_EQ(Grid->FixedColor(), 0x333333u);
    EXPECT_EQ(Grid->BorderColor(), 0xC0C0C0u);
    EXPECT_EQ(Grid->font().pointSize(), CourierGrootteVoor(9));
    EXPECT_EQ(Grid->FixedFont().pointSize(), CourierGrootteVoor(9));
}

TEST_F(Kleuren, TheBoundControlsTakeTheSurfaceOrTheirParentsColour) {
    TTestHoofdForm& H = Start();
    // The controls are made under 'G' and the scheme changes only afterwards, so they cannot have
    // picked up the colours of 'Z' while being created.
    H.ZetKleurSchema('G');
    vq::Form F;
    auto* Groep = new TVitRadioGroup(&F);
    Groep->SetItems({"Ja", "Nee"});
    // Marks the group as standing on a surface, so it has to fill its own background with the
    // surface colour.
    Groep->SetStaatOpVitVlak(true);
    auto* Vink = new TVitCheckBox(&F);
    // Differs from the check box above only in this mark. The one without it stays transparent,
    // and the one with it is painted in 0x808080.
    auto* VinkOpVlak = new TVitCheckBox(&F);
    VinkOpVlak->SetStaatOpVitVlak(true);
    auto* Combo = new TVitComboBox(&F);
    H.ZetKleurSchema('Z');
    PasKleurenToe(&F, 9, "Arial");
    // Scheme 'Z': surface 0x808080, border 0xC0C0C0, text 0xF6F6F6, entry 0x000000.
    EXPECT_TRUE(Groep->autoFillBackground());
    EXPECT_EQ(Kleur(Groep, QPalette::Window), 0x808080u);
    EXPECT_EQ(Groep->BorderColor, 0xC0C0C0u);
    EXPECT_EQ(Kleur(Groep, QPalette::WindowText), 0xF6F6F6u);
    EXPECT_EQ(Groep->font().pointSize(), 9);
    EXPECT_FALSE(Vink->autoFillBackground());  // the parent's colour shows
    EXPECT_EQ(Kleur(Vink, QPalette::WindowText), 0xF6F6F6u);
    EXPECT_EQ(Kleur(VinkOpVlak, QPalette::Window), 0x808080u);
    EXPECT_EQ(Kleur(Combo, QPalette::Base), 0x000000u);
}

TEST_F(Kleuren, ANewDialogGetsTheSchemeThroughTheScreenStyle) {
    TTestHoofdForm& H = Start();
    // Starting the form has put its font in the screen style. A dialog can take size and face from
    // there without knowing the main form.
    EXPECT_EQ(SchermStijl().FontGrootte, 9);
    EXPECT_EQ(SchermStijl().FontNaam, "Arial");
    H.ZetKleurSchema('G');
    vq::Form Dialoog;
    auto* Combo = new QComboBox(&Dialoog);
    const TSchermStijl& S = SchermStijl();
    // The call names neither the form nor a scheme letter. The colours come from whatever scheme
    // is in force at this moment.
    PasKleurenToe(&Dialoog, S.FontGrootte, S.FontNaam);
    EXPECT_EQ(Kleur(Combo, QPalette::Base), 0xFFFFFFu);
    EXPECT_EQ(Kleur(Combo, QPalette::Text), 0x000000u);
    H.ZetKleurSchema('Z');
    vq::Form Tweede;
    auto* Combo2 = new QComboBox(&Tweede);
    // The second dialog is made after the change to 'Z' and must get a black entry field where the
    // first one had white.
    PasKleurenToe(&Tweede, SchermStijl().FontGrootte, SchermStijl().FontNaam);
    EXPECT_EQ(Kleur(Combo2, QPalette::Base), 0x000000u);
}

TEST_F(Kleuren, FontSizesKeepTenDigitsAsWideAsArial) {
    // CalcFontSize looks for the size at which ten digits in the given face stay as wide as in
    // Arial, so a face with equally wide digits keeps its size.
    EXPECT_EQ(CalcFontSize(9, "Courier New"), 9);
    EXPECT_EQ(CalcFontSize(9, "Arial"), 9);
    // DejaVu Sans (the stand-in of every other face) has wider digits than Arial's stand-in.
    EXPECT_LT(CalcFontSize(12, "Verdana"), 12);
    EXPECT_EQ(FontGrootteVoor(12, "Verdana"), CalcFontSize(12, "Verdana"));
    EXPECT_EQ(CourierGrootteVoor(9), 9);
    // Size 0 has no width to compare and comes back as 0.
    EXPECT_EQ(CalcFontSize(0, "Arial"), 0);
}

TEST_F(Kleuren, FontSizeTwelveScalesTheWindowAndSetsItsWidths) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    // Records each change of scale and then passes it on, so the grid still behaves normally while
    // the test can see that it was scaled once and not once per level of nesting.
    struct Proef : TKolomGrid {
        using TKolomGrid::TKolomGrid;
        std::vector<std::pair<Int32, Int32>> Schalen;
        void ChangeScale(Int32 M, Int32 D) override {
            Schalen.emplace_back(M, D);
            TKolomGrid::ChangeScale(M, D);
        }
    };
    auto* Paneel = vq::create<QWidget>(&H, H.TestScherm(0));
    // The numbers are multiples of 9, so scaling by 12 / 9 comes out without rounding: 9 becomes
    // 12, 18 becomes 24, 90 becomes 120 and 45 becomes 60.
    Paneel->setGeometry(9, 18, 90, 45);
    auto* Grid = vq::create<Proef>(&H, Paneel);
    Grid->setGeometry(0, 9, 90, 27);
    TVoorkeuren V = H.Voorkeuren();
    V.FormGrootte = 12;
    V.PosX = 10;
    V.PosY = 20;
    V.Breedte = 1200;
    V.Hoogte = 900;
    H.VerwerkFont(V);
    // Bounds and fonts x 12 / 9, once each, nested panels too.
    EXPECT_EQ(Paneel->geometry(), QRect(12, 24, 120, 60));
    EXPECT_EQ(Grid->pos(), QPoint(0, 12));  // its size the grid lays out itself after its change of scale
    ASSERT_EQ(Grid->Schalen.size(), 1u);
    EXPECT_EQ(Grid->Schalen[0], std::make_pair(12, 9));
    EXPECT_EQ(H.font().pointSize(), 12);
    EXPECT_EQ(H.FontGrootte, 12);
    EXPECT_EQ(SchermStijl().FontGrootte, 12);
    // 12 x 74 = 888, plus (12 - 9) x 16 = 48; 12 x 48 = 576; at 96 pixels per inch unscaled.
    EXPECT_EQ(H.FormulierWijdte, 936);
    EXPECT_EQ(H.FormulierMinHoogte, 576);
    // The computed sizes are applied to the container at once: the height as a minimum, the width
    // as its actual width.
    EXPECT_EQ(H.Scherm->minimumHeight(), 576);
    EXPECT_EQ(H.Scherm->width(), 936);
    // The window takes its place and size from the preferences as they are. Unlike the controls
    // inside, they are not multiplied by 12 / 9.
    EXPECT_EQ(H.geometry(), QRect(10, 20, 1200, 900));
}

TEST_F(Kleuren, WidthsFollowThePixelsPerInch) {
    TTestHoofdForm& H = Start();
    // Changed while the form is already running, so the widths must be worked out when the font is
    // processed and cannot rest on a value from start-up.
    vq::setPixelsPerInch(120);
    TVoorkeuren V = H.Voorkeuren();
    V.FormGrootte = 12;
    H.VerwerkFont(V);
    // 888 x 120 / 96 = 1110, + 48; 576 x 120 / 96 = 720.
    EXPECT_EQ(H.FormulierWijdte, 1158);
    EXPECT_EQ(H.FormulierMinHoogte, 720);
    // The resolution is set outside the form and would otherwise stay at 120 for the tests that
    // follow.
    vq::setPixelsPerInch(96);
}

TEST_F(Kleuren, AFontSizeBelowOneCountsAsNine) {
    TTestHoofdForm& H = Start();
    auto* Paneel = vq::create<QWidget>(&H, H.Frame);
    Paneel->setGeometry(9, 9, 90, 90);
    TVoorkeuren V = H.Voorkeuren();
    // Used as it is, size 0 would shrink the panel to nothing. Counted as 9, the size already in
    // use, the factor is 9 / 9 and the bounds stay the same.
    V.FormGrootte = 0;
    H.VerwerkFont(V);
    EXPECT_EQ(Paneel->geometry(), QRect(9, 9, 90, 90));
    EXPECT_EQ(H.FontGrootte, 9);
    // 9 x 74 = 666. The extra part, (9 - 9) x 16, is 0 at this size.
    EXPECT_EQ(H.FormulierWijdte, 666);
}

TEST_F(Kleuren, PasWijdteAanGivesTheContainerItsWidth) {
    TTestHoofdForm& H = Start();
    H.show();
    H.resize(900, 640);
    // The container takes 700 of the window's 900 pixels, which leaves 200 for everything beside
    // it. Those 200 must be kept when the container is to become 800 wide, so the window grows to
    // 1000.
    H.Scherm->setGeometry(184, 0, 700, 640);
    H.FormulierWijdte = 800;
    H.PasWijdteAan();
    EXPECT_EQ(H.width(), 1000);  // 900 + 800 - 700
    // The flag that marks scaling in progress must be down again when the call returns.
    EXPECT_FALSE(H.BezigMetSchalen);
}

TEST_F(Kleuren, TheFontDialogChangesOnlyTheFace) {
    TTestHoofdForm& H = Start();
    QString Gezocht;
    // The dialog holds up KiesLettertype until it is closed, so the choice is made from a timer
    // that fires while the dialog is running.
    QTimer::singleShot(0, [&] {
        auto* D = QApplication::activeModalWidget();
        ASSERT_NE(D, nullptr);
        auto* Box = D->findChild<QFontComboBox*>("Lettertype");
        ASSERT_NE(Box, nullptr);
        Box->setCurrentFont(QFont("DejaVu Serif"));
        // Read back from the box instead of using the requested name, because the face that Qt
        // settles on depends on the fonts installed.
        Gezocht = Box->currentFont().family();
        D->findChild<QPushButton*>("OK")->click();
    });
    H.KiesLettertype();
    EXPECT_EQ(vq::qs(H.VensterFontNaam()), Gezocht);
    // The chosen face is written to the local settings as well as used in the window. The size
    // plays no part in the dialog and stays 9.
    EXPECT_EQ(vq::qs(Lees("Font")), Gezocht);
    EXPECT_EQ(H.FontGrootte, 9);
    // Cancel changes nothing.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->findChild<QPushButton*>("Annuleren")->click(); });
    // Gezocht still holds the face chosen the first time, so the check after this call shows that
    // cancelling kept it.
    H.KiesLettertype();
    EXPECT_EQ(vq::qs(H.VensterFontNaam()), Gezocht);
}

// The rows of the own labels, surfaces, lines, arrows and card box, with scheme 'Z': background 0x505050,
// entry 0x000000, surface 0x808080, fixed 0x333333, border 0xC0C0C0, text 0xF6F6F6, heading 0x0099FF, link
// 0x00FFFF.
TEST_F(Kleuren, TheWalkColoursTheLabelsSurfacesLinesArrowsAndCardBox) {
    TTestHoofdForm& H = Start();
    H.ZetKleurSchema('Z');
    vq::Form F;
    auto* Gewoon = new TNewLabel(&F);
    auto* Kop = new TNewLabel(&F);
    Kop->SetLabelOpmaak(loGroteKop);
    auto* Link = new TNewLabel(&F);
    Link->SetLabelOpmaak(loHtml);
    Link->Hyperlink = "\\Persoon";
    auto* Bedrag = new TCalcLabel(&F);
    auto* Etiket = new TVitEtiket(&F);
    auto* Vlak = new TVitVlak(&F);
    auto* VasteKleur = new TVitVlak(&F);
    // Switched off so that the walk leaves this surface alone. The other surface keeps its
    // automatic colour and follows the scheme.
    VasteKleur->SetAutoColor(false);
    VasteKleur->SetColor(0x123456);
    auto* Lijn = new TVitLijn(&F);
    auto* Pijl = new TVitArrow(&F);
    auto* Doos = new TDoos(&F);
    auto* Paneel = new QWidget(&F);
    auto* InPaneel = new TNewLabel(Paneel);  // the containers' children, recursively
    // Labels with a link that answer their own click or link keep doing so.
    int Eigen = 0;
    auto* EigenKlik = new TNewLabel(&F);
    EigenKlik->Hyperlink = "5001.00";
    EigenKlik->OnClick = [&](TVitCustomLabel&) { ++Eigen; };
    auto* EigenLink = new TNewLabel(&F);
    EigenLink->Hyperlink = "Heffingskortingen";
    EigenLink->OnHyperlink = [&](TVitCustomLabel&, const AnsiString&) { Eigen += 10; };
    // A disabled group still shows that it cannot be used; an enabled one takes the scheme's text colour.
    auto* Uit = new TVitRadioGroup(&F);
    Uit->SetItems({"Nee", "Ja"});
    Uit->setEnabled(false);
    auto* Aan = new TVitRadioGroup(&F);
    Aan->SetItems({"Nee", "Ja"});
    // Taken before the walk, because the colour that shows a disabled group must survive it. Only
    // the active text may take the scheme's colour.
    const QColor Grijs = Uit->palette().color(QPalette::Disabled, QPalette::ButtonText);
    PasKleurenToe(&F, 9, "Arial");
    // A second pass over the same window must change nothing: it may not replace the labels' own
    // handlers or wear away the disabled colour.
    PasKleurenToe(&F, 9, "Arial");
    EXPECT_EQ(Aan->palette().color(QPalette::Active, QPalette::ButtonText), vq::toQColor(0xF6F6F6));
    EXPECT_EQ(Uit->palette().color(QPalette::Active, QPalette::ButtonText), vq::toQColor(0xF6F6F6));
    EXPECT_EQ(Uit->palette().color(QPalette::Disabled, QPalette::ButtonText), Grijs);
    EXPECT_NE(Grijs, vq::toQColor(0xF6F6F6));
    // This label has a link but answers its own click. The walk must not give it a link handler as
    // well, or one click could be answered twice.
    EXPECT_FALSE(static_cast<bool>(EigenKlik->OnHyperlink));
    // An ASSERT, because calling an empty std::function throws an exception.
    ASSERT_TRUE(static_cast<bool>(EigenLink->OnHyperlink));
    EigenKlik->OnClick(*EigenKlik);
    EigenLink->OnHyperlink(*EigenLink, EigenLink->Hyperlink);
    EXPECT_EQ(Eigen, 11);
    EXPECT_EQ(Gewoon->FontKleur(), 0xF6F6F6u);
    EXPECT_EQ(Gewoon->FontNaam(), "Arial");
    EXPECT_EQ(Kop->FontKleur(), 0x0099FFu);
    EXPECT_EQ(Link->FontKleur(), 0x00FFFFu);
    EXPECT_TRUE(static_cast<bool>(Link->OnHyperlink));  // bound to the main form's contents lookup
    EXPECT_FALSE(static_cast<bool>(Gewoon->OnHyperlink));
    EXPECT_EQ(Bedrag->FontKleur(), 0xF6F6F6u);
    EXPECT_EQ(Etiket->FontKleur(), 0xF6F6F6u);
    EXPECT_EQ(InPaneel->FontKleur(), 0xF6F6F6u);
    EXPECT_EQ(Vlak->Color(), 0x808080u);
    EXPECT_EQ(VasteKleur->Color(), 0x123456u);  // not automatic: kept
    // Lines and arrows are drawn in the text colour and not in the border colour 0xC0C0C0.
    EXPECT_EQ(Lijn->Color(), 0xF6F6F6u);
    EXPECT_EQ(Pijl->LineColor(), 0xF6F6F6u);
    EXPECT_EQ(Doos->TekstKleur(), 0xF6F6F6u);
    EXPECT_EQ(Doos->AchtergrondKleur(), 0x505050u);
    ASSERT_NE(Doos->Grid, nullptr);
    EXPECT_EQ(Doos->Grid->Color(), 0x000000u);
    EXPECT_EQ(Doos->Grid->FixedColor(), 0x333333u);
    EXPECT_EQ(Doos->Grid->BorderColor(), 0xC0C0C0u);
    // Scheme 'N' again: the same controls follow.
    H.ZetKleurSchema('N');
    // F is a window apart from the main form, so the walk is run on it again after the scheme has
    // changed.
    PasKleurenToe(&F, 9, "Arial");
    EXPECT_EQ(Gewoon->FontKleur(), 0x000000u);
    EXPECT_EQ(Vlak->Color(), 0xE0E0E0u);
    EXPECT_EQ(Doos->AchtergrondKleur(), 0xF6F6F6u);
}

// The rows of the window controls, with scheme 'Z': high 0x404040, low 0x000000, grey text 0xA0A0A0,
// accent 0x00FF00.
TEST_F(Kleuren, TheWalkColoursTheWindowControls) {
    TTestHoofdForm& H = Start();
    H.ZetKleurSchema('Z');
    vq::Form F;
    auto* Balk = new TVitActionToolBar(&F);
    auto* Kop = new TVitHeader(&F);
    auto* Lijst = new TVitCheckList(&F);
    auto* EigenKleur = new TVitCheckList(&F);
    // Giving a list a colour of its own ends its use of the parent's colour, so the walk gives it
    // the entry colour. The list above was never given one and goes on following its parent.
    EigenKleur->SetColor(0xFFFFFF);
    auto* Spec = new TSpecBtn(&F);
    Spec->resize(80, 25);
    // The face and the size both differ from what the walk asks for, so the test can tell which of
    // them it replaces: Arial is taken over, the 11 is kept.
    Spec->setFont(vq::makeFont("Courier New", 11));
    auto* VasteSpec = new TSpecBtn(&F);
    VasteSpec->CanChangeColors = false;
    VasteSpec->SetTextColor(0x0000FF);
    auto* Spin = new TVitSpinEdit(&F);
    auto* Lb = new TVitListBox(&F);
    auto* LbOuder = new TVitListBox(&F);
    // With the parent's colour in use, the list box takes the scheme's text colour but not its
    // entry colour as background.
    LbOuder->ParentColor = true;
    auto* Bit = new TVitBitBtn(&F);
    // Bold and larger than the requested size, so it is limited to 9 and then lowered to 8, like
    // an ordinary push button.
    Bit->setFont(vq::makeFont("Courier New", 14, true));
    auto* Info = new TInfoBar(&F);
    // Gives the bar one label, so that Label(0) exists when its colour is checked at the end.
    Info->SetAantal(1);
    PasKleurenToe(&F, 9, "Arial");
    EXPECT_TRUE(Balk->Gradient());
    EXPECT_EQ(Balk->ColorHigh(), 0x404040u);
    EXPECT_EQ(Balk->ColorLow(), 0x000000u);
    EXPECT_EQ(Balk->font().pointSize(), 9);
    EXPECT_EQ(Kleur(Balk, QPalette::WindowText), 0xF6F6F6u);
    EXPECT_EQ(Kop->ColorTab(), 0x404040u);
    // The header spreads the scheme over its tabs: high for ordinary tabs, low for disabled ones
    // and the window background for the selected one, which makes that tab run on into the page.
    EXPECT_EQ(Kop->ColorTabDisabled(), 0x000000u);
    EXPECT_EQ(Kop->ColorTabTekst(), 0xF6F6F6u);
    EXPECT_EQ(Kop->TabFont().Kleur, 0xF6F6F6u);
    EXPECT_EQ(Kop->ColorTabSelected(), 0x505050u);
    EXPECT_EQ(Kop->ColorTabGrijsTekst(), 0xA0A0A0u);
    EXPECT_EQ(Kop->EdgeColor(), 0xC0C0C0u);
    EXPECT_EQ(Kop->ColorHigh(), 0xFFAAFFu);  // the caption's colours are the owner's
    EXPECT_TRUE(Lijst->ParentColor());  // it takes its parent's colour
    EXPECT_EQ(EigenKleur->Color(), 0x000000u);
    EXPECT_EQ(Lijst->FontNaam(), "Arial");
    EXPECT_EQ(Lijst->FontGrootte(), 9);
    EXPECT_EQ(Lijst->FontKleur(), 0xF6F6F6u);
    EXPECT_EQ(Lijst->HighlightedFontColor, 0x00FF00u);
    // The button's face stays the system's button colour. Only the pressed state and the text
    // colours come from the scheme.
    EXPECT_EQ(Spec->Buttoncolor(), vq::cl::BtnFace);
    EXPECT_EQ(Spec->ButtonDownColor(), 0x505050u);
    EXPECT_EQ(Spec->MoveOverTextColor(), 0x00FF00u);
    EXPECT_EQ(Spec->TextColor(), 0xF6F6F6u);
    EXPECT_EQ(Spec->GrayTextColor(), 0xA0A0A0u);
    EXPECT_EQ(Spec->font().pointSize(), 11);  // its own font takes the face only
    EXPECT_EQ(Spec->font(), vq::makeFont("Arial", 11));
    EXPECT_EQ(VasteSpec->TextColor(), 0x0000FFu);  // cannot change colours: untouched
    EXPECT_EQ(Kleur(Spin, QPalette::Base), 0x000000u);
    EXPECT_EQ(Kleur(Spin, QPalette::Text), 0xF6F6F6u);
    EXPECT_EQ(Spin->font().pointSize(), 9);
    EXPECT_EQ(Kleur(Lb, QPalette::Base), 0x000000u);
    EXPECT_EQ(Kleur(Lb, QPalette::Text), 0xF6F6F6u);
    EXPECT_NE(Kleur(LbOuder, QPalette::Base), 0x000000u);
    EXPECT_EQ(Kleur(LbOuder, QPalette::Text), 0xF6F6F6u);
    EXPECT_EQ(Bit->font().pointSize(), 8);  // a bold button: one below
    EXPECT_EQ(Info->Label(0)->FontKleur(), 0xF6F6F6u);
}

}  // namespace
