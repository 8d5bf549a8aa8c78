// The small controls: bit buttons and their glyphs, the help button, the framework's push button and its
// focus moves, the gradient panel, the list box, the spin edit, the speed button and the status bar.
#include <QAction>
#include <QListWidget>

#include "framework/Rekmach.h"
#include "framework/VitComps.h"
#include "framework/VitImages.h"
#include "framework/tests/InvoerHulp.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

struct Klein : InvoerTest {
    void SetUp() override {
        InvoerTest::SetUp();
        MaakVitImages();
    }
    void TearDown() override {
        ZetDebugMeldingSink({});
        vq::setHelpViewer({});
        InvoerTest::TearDown();
    }
    static QImage Glyph(Int32 Index) { return dmVitImages->imlButtonGlyphs.image(Index).convertToFormat(QImage::Format_RGB888); }
};

// ---- bit buttons

// A bit button that counts its glyph choices.
class TelKnop : public TVitBitBtn {
public:
    using TVitBitBtn::TVitBitBtn;
    int Gekozen = 0;
    void KiesGlyph() override {
        ++Gekozen;
        TVitBitBtn::KiesGlyph();
    }
};

TEST_F(Klein, KiesGlyphTakesTheFirstCaptionRuleAfterTheFormIsBuilt) {
    struct Geval {
        const char* Caption;
        TBitBtnKind Kind;
        TVitGlyphSoort Vooraf;
        const char* NieuweCaption;
        TVitGlyphSoort Soort;
    } Gevallen[] = {
        {"Annuleren", bkCustom, gsNotSet, "Annuleren", gsCancel},
        {"Wijzig opslaggebied", bkCustom, gsNotSet, "Wijzig opslaggebied", gsWijzigen},
        {"Ontkoppelen", bkCustom, gsNotSet, "Ontkoppelen", gsOntkoppelen},  // not gsKoppelen
        {"Koppel aan klant", bkCustom, gsNotSet, "Koppel aan klant", gsKoppelen},
        {"Cancel", bkCustom, gsNotSet, "Annuleren", gsCancel},
        {" &Terug ", bkCustom, gsNotSet, "Sluiten", gsClose},
        {"Kopi\xEBren naar klembord", bkCustom, gsNotSet, "Kopi\xEBren naar klembord", gsNotSet},
        {"&OK", bkCustom, gsNotSet, "&OK", gsOK},
        {"&Ja", bkCustom, gsNotSet, "&Ja", gsYes},
        {"Nee", bkCustom, gsNotSet, "Nee", gsNo},
        {"Help", bkCustom, gsNotSet, "Help", gsHelp},
        {"Openen", bkCustom, gsNotSet, "Openen", gsOpenen},
        {"Bestand openen", bkCustom, gsNotSet, "Bestand openen", gsNotSet},  // "openen" must be equal
        {"Opnieuw berekenen", bkCustom, gsNotSet, "Opnieuw berekenen", gsRetry},  // "opnieuw" comes first
        {"Herberekenen", bkCustom, gsNotSet, "Herberekenen", gsBerekenen},
        {"Afdrukken...", bkCustom, gsNotSet, "Afdrukken...", gsAfdrukken},
        {"Nieuwe klant", bkCustom, gsNotSet, "Nieuwe klant", gsNieuw},
        {"Filter", bkCustom, gsNotSet, "Filter", gsFilteren},
        {"Instellingen", bkCustom, gsNotSet, "Instellingen", gsInstellingen},
        {"Verwijderen", bkCustom, gsNotSet, "Verwijderen", gsVerwijderen},
        {"Converteren", bkCustom, gsNotSet, "Converteren", gsConverteren},
        {"Stoppen", bkCustom, gsNotSet, "Stoppen", gsStoppen},
        {"Vergrendelen", bkCustom, gsNotSet, "Vergrendelen", gsVergrendelen},
        {"Ontgrendelen", bkCustom, gsNotSet, "Ontgrendelen", gsOntGrendelen},
        {"Bestandsbeheer", bkCustom, gsNotSet, "Bestandsbeheer", gsBestandsbeheer},
        {"Allemaal", bkCustom, gsNotSet, "Allemaal", gsAll},
        {"Negeren", bkCustom, gsNotSet, "Negeren", gsIgnore},
        {"Afbreken", bkCustom, gsNotSet, "Afbreken", gsAbort},
        {"Venster sluiten", bkCustom, gsNotSet, "Venster sluiten", gsClose},
        {"Akkoord", bkOK, gsNotSet, "Akkoord", gsOK},  // the kind decides
        {"Klaar", bkClose, gsNotSet, "Klaar", gsClose},
        {"Uitleg", bkHelp, gsNotSet, "Uitleg", gsHelp},
        {"Cancel", bkCustom, gsUitnemen, "Annuleren", gsUitnemen},  // a set kind stays; the caption rule runs
    };
    std::vector<TelKnop*> Knoppen;
    auto Form = CreeerForm<TTestForm>([&](TTestForm& F) {
        int Y = 0;
        for (const Geval& G : Gevallen) {
            auto* K = F.Nieuw<TelKnop>();
            K->SetCaption(G.Caption);
            K->SetKind(G.Kind);
            K->SetGlyphSoort(G.Vooraf);
            K->setGeometry(10, Y, 200, 12);
            Y += 13;
            Knoppen.push_back(K);
        }
    });
    for (std::size_t I = 0; I < std::size(Gevallen); ++I) {
        const Geval& G = Gevallen[I];
        EXPECT_EQ(Knoppen[I]->Caption(), G.NieuweCaption) << G.Caption;
        EXPECT_EQ(Knoppen[I]->GlyphSoort(), G.Soort) << G.Caption;
        EXPECT_EQ(Knoppen[I]->Gekozen, 1) << G.Caption;
    }
    // Once: showing the form and a second after-loading run choose nothing again.
    ToonActief(*Form);
    Form->runLoaded();
    for (TelKnop* K : Knoppen) EXPECT_EQ(K->Gekozen, 1);
}

TEST_F(Klein, TheGlyphFollowsTheKindWhenItIsPainted) {
    TVitBitBtn* K = nullptr;
    auto Form = CreeerForm<TTestForm>([&](TTestForm& F) {
        K = F.Nieuw<TVitBitBtn>();
        K->SetKind(bkHelp);
        K->SetGlyphSoort(gsHelp);
        K->setGeometry(10, 10, 100, 30);
    });
    ToonActief(*Form);
    K->grab();
    EXPECT_EQ(K->Glyph(), Glyph(19));
    EXPECT_EQ(K->Glyph().format(), QImage::Format_RGB888);  // a 24-bit copy
    // Drawn: the blue of the help picture is on the button.
    auto Telt = [&](QColor Kleur) {
        const QImage B = K->grab().toImage();
        int N = 0;
        for (int Y = 0; Y < B.height(); ++Y)
            for (int X = 0; X < B.width(); ++X) N += B.pixelColor(X, Y) == Kleur;
        return N;
    };
    const QColor HelpBlauw(0, 70, 200), Groen(0, 150, 0);
    EXPECT_GT(Telt(HelpBlauw), 0);
    // The kind changes at run time: the paint corrects the glyph kind, the next paint shows image 34.
    K->SetKind(bkOK);
    K->grab();
    EXPECT_EQ(K->GlyphSoort(), gsOK);
    K->grab();
    EXPECT_EQ(K->Glyph(), Glyph(34));
    EXPECT_GT(Telt(Groen), 0);
    EXPECT_EQ(Telt(HelpBlauw), 0);
    EXPECT_EQ(K->Kind(), bkOK);
    EXPECT_EQ(K->ModalResult(), vq::mr::Ok);
}

TEST_F(Klein, AGlyphIndexBeyondTheListIsTracedAndTheGlyphKept) {
    std::vector<std::string> Sporen;
    ZetDebugMeldingSink([&](const AnsiString& T) { Sporen.push_back(T); });
    TVitBitBtn K;
    K.resize(100, 30);
    K.SetGlyphSoort(gsWijzigen);
    K.grab();
    EXPECT_EQ(K.Glyph(), Glyph(63));
    EXPECT_TRUE(Sporen.empty());
    dmVitImages->imlButtonGlyphs.truncate(60);
    K.SetGlyphSoort(gsVorigePag);  // image 61
    K.grab();
    // The list is restored before anything else can fail.
    VrijgevenVitImages();
    MaakVitImages();
    ASSERT_FALSE(Sporen.empty());
    EXPECT_EQ(Sporen[0], "TVitBitBtn: Kan glyph index [61] niet vinden in dmVitImages.imlButtonGlyphs");
    EXPECT_EQ(K.GlyphSoort(), gsVorigePag);
    EXPECT_EQ(K.Glyph(), Glyph(63));
    // Without the image module the button paints without a glyph and without a trace.
    VrijgevenVitImages();
    Sporen.clear();
    TVitBitBtn Zonder;
    Zonder.SetGlyphSoort(gsOK);
    Zonder.resize(80, 25);
    Zonder.grab();
    EXPECT_TRUE(Zonder.Glyph().isNull());
    EXPECT_TRUE(Sporen.empty());
    MaakVitImages();
}

// A form that answers F1 with its help, as the framework's dialogs do.
class HelpForm : public TTestForm {
public:
    using TTestForm::TTestForm;
    void keyDown(vq::KeyInfo& K) override {
        if (K.key == vq::vk::F1 && !K.shift) {
            ToonHelp();
            K.key = 0;
        }
    }
};

TEST_F(Klein, F1FindsTheHelpBitButtonAndShowsItsContext) {
    std::vector<int> Contexten;
    vq::setHelpViewer([&](const vq::HelpRequest& H) {
        if (H.kind == vq::HelpRequest::Context) Contexten.push_back(H.context);
    });
    HelpOnderwerp.clear();
    TVitBitBtn* Help = nullptr;
    auto Form = CreeerForm<HelpForm>([&](TTestForm& F) {
        F.setKeyPreview(true);
        auto* Ok = F.Nieuw<TVitBitBtn>();  // a bit button of another kind, with a context: not the help
        Ok->SetKind(bkOK);
        Ok->SetHelpContext(300);
        F.Nieuw<QPushButton>()->setText("Help");  // a plain button: not the help either
        Help = F.Nieuw<TVitBitBtn>();
        Help->SetCaption("&Help");
        Help->SetHelpContext(205);
    });
    ToonActief(*Form);
    EXPECT_EQ(Help->GlyphSoort(), gsHelp);  // by its caption
    EXPECT_EQ(ZoekHelpKnop(Form.get()), static_cast<IHelpKnop*>(Help));
    Form->Voor->setFocus();
    Toets(Qt::Key_F1);
    EXPECT_EQ(Contexten, std::vector<int>{205});
    // Its click shows the context of the button of kind Help.
    Contexten.clear();
    Help->SetKind(bkHelp);
    QTest::mouseClick(Help, Qt::LeftButton);
    EXPECT_EQ(Contexten, std::vector<int>{205});
}

TEST_F(Klein, TheCalculatorsHelpButtonIsFoundTheSameWay) {
    TRekenMachine R;
    IHelpKnop* K = ZoekHelpKnop(&R);
    ASSERT_NE(K, nullptr);
    EXPECT_EQ(K, static_cast<IHelpKnop*>(R.bbhelp));
    EXPECT_EQ(K->HelpContext(), 102);
    EXPECT_EQ(R.bbhelp->Kind(), bkHelp);
    EXPECT_EQ(R.bbhelp->GlyphSoort(), gsHelp);
}

// ---- the framework's push button

// The test form, recording the last leave direction at every input-focus report.
class RichtingForm : public TTestForm {
public:
    using TTestForm::TTestForm;
    std::vector<int> Richtingen;
    bool wndProc(vq::Message& M) override {
        if (M.msg == vq::msg::InputControlFocused) Richtingen.push_back(LaatsteVerlaatRichting);
        return TTestForm::wndProc(M);
    }
};

TEST_F(Klein, TheButtonReportsItselfWithTheDirectionClearedAndMovesTheFocusWithTabAndArrows) {
    TVitButton* K = nullptr;
    auto Form = CreeerForm<RichtingForm>([&](TTestForm& F) {
        K = F.Nieuw<TVitButton>();
        K->setText("Knop");
        K->setGeometry(10, 10, 80, 25);
    });
    ToonActief(*Form);
    struct Geval {
        Qt::Key Toets;
        Qt::KeyboardModifiers Shift;
        QWidget* Naar;
        int Richting;
    } Gevallen[] = {{Qt::Key_Tab, Qt::NoModifier, Form->Na, 1},     {Qt::Key_Backtab, Qt::ShiftModifier, Form->Voor, 2},
                    {Qt::Key_Left, Qt::NoModifier, Form->Voor, 2},  {Qt::Key_Up, Qt::NoModifier, Form->Voor, 2},
                    {Qt::Key_Right, Qt::NoModifier, Form->Na, 1},   {Qt::Key_Down, Qt::NoModifier, Form->Na, 1}};
    for (const Geval& G : Gevallen) {
        LaatsteVerlaatRichting = 1;
        Form->Richtingen.clear();
        Form->Berichten.clear();
        K->setFocus();
        vq::processMessages();
        ASSERT_EQ(Focus(), K);
        ASSERT_EQ(Form->Berichten.size(), 1u);
        EXPECT_EQ(Form->Berichten[0].Nummer, vq::msg::InputControlFocused);
        EXPECT_EQ(Form->Berichten[0].Control, K);
        EXPECT_EQ(Form->Richtingen, std::vector<int>{0});
        Toets(G.Toets, G.Shift);
        EXPECT_EQ(Focus(), G.Naar) << G.Toets;
        EXPECT_EQ(LaatsteVerlaatRichting, G.Richting) << G.Toets;
    }
    // With Alt the button does nothing more; Ctrl+Tab sets no direction.
    for (auto [Toets_, Shift] : {std::pair{Qt::Key_Right, Qt::AltModifier}, std::pair{Qt::Key_Tab, Qt::ControlModifier}}) {
        K->setFocus();
        vq::processMessages();
        Toets(Toets_, Shift);
        EXPECT_EQ(LaatsteVerlaatRichting, 0);
    }
}

// ---- the gradient panel

TEST_F(Klein, ThePanelsGradientFollowsTheFormula) {
    TVitPanel P;
    P.resize(50, 102);  // a raised bevel of 1: a gradient area of 100 rows
    P.SetColorHigh(0xFFFFFF);
    P.SetColorLow(0x000000);
    EXPECT_EQ(P.Color(), 0x7F7F7Fu);  // the average: (255 + 0) div 2
    P.SetGradient(true);
    const QImage B = P.grab().toImage();
    // Row i (top 1 + i): 255 - 255 x i / 100, the product first, rounded: row 50 gives 127.5 -> 128,
    // so grey 127; row 1 gives 2.55 -> 3, so 252.
    EXPECT_EQ(B.pixelColor(25, 51), QColor(127, 127, 127));
    EXPECT_EQ(B.pixelColor(25, 2), QColor(252, 252, 252));
    EXPECT_EQ(B.pixelColor(25, 1), vq::toQColor(0x7F7F7F));  // row 0 of the area: the panel's colour
    // The raised bevel: light upper-left, dark lower-right.
    EXPECT_GT(B.pixelColor(0, 50).lightness(), B.pixelColor(49, 50).lightness());
    // A colour set to the value it has changes nothing; another makes a new average.
    P.SetColorHigh(0xFFFFFF);
    EXPECT_EQ(P.Color(), 0x7F7F7Fu);
    P.SetColorLow(0x0000FF);
    EXPECT_EQ(P.Color(), 0x7F7FFFu);
    // Without a gradient: the panel's colour.
    P.SetGradient(false);
    EXPECT_EQ(P.grab().toImage().pixelColor(25, 51), vq::toQColor(0x7F7FFF));
}

// ---- the list box

TEST_F(Klein, TheListBoxPassesPageKeysToItsParentAndTakesEnterAsADoubleClick) {
    TVitListBox* L = nullptr;
    std::vector<int> Omhoog, Omlaag;
    std::string Tekens;
    int Dubbel = 0;
    auto Form = CreeerForm<TTestForm>([&](TTestForm& F) {
        L = F.Nieuw<TVitListBox>();
        L->setGeometry(10, 10, 200, 60);
        L->addItems({"een", "twee", "drie", "vier", "vijf", "zes", "zeven"});
        L->OnDblClick = [&] { ++Dubbel; };
        auto& H = vq::component(F.Paneel).hooks;
        H.onKeyDown = [&](vq::KeyInfo& K) { Omlaag.push_back(K.key); };
        H.onKeyUp = [&](vq::KeyInfo& K) { Omhoog.push_back(K.key); };
        H.onKeyPress = [&](char& C) { Tekens += C; };
    });
    ToonActief(*Form);
    Form->Berichten.clear();
    L->SetFocus();
    vq::processMessages();
    EXPECT_EQ(L->currentRow(), 0);  // nothing was selected: the first item
    EXPECT_EQ(Form->Aantal(vq::msg::InputControlFocused), 1);
    Toets(Qt::Key_PageDown);
    Toets(Qt::Key_PageUp);
    EXPECT_EQ(L->currentRow(), 0);  // the list did not page
    EXPECT_EQ(Omlaag, (std::vector<int>{vq::vk::Next, vq::vk::Prior}));
    EXPECT_EQ(Omhoog, (std::vector<int>{vq::vk::Next, vq::vk::Prior}));
    // So do the characters of codes 33 and 34; others search the list.
    Typ("!\"z");
    EXPECT_EQ(Tekens, "!\"");
    EXPECT_EQ(L->currentRow(), 5);  // "zes"
    L->setCurrentRow(0);
    Toets(Qt::Key_Down);
    EXPECT_EQ(L->currentRow(), 1);
    Toets(Qt::Key_Return);
    EXPECT_EQ(Dubbel, 1);
    EXPECT_EQ(Focus(), L);
    L->setCurrentRow(2);
    L->SetFocus();  // a selection stays
    EXPECT_EQ(L->currentRow(), 2);
    vq::component(Form->Paneel).hooks = {};
}

// ---- the spin edit

TEST_F(Klein, TheSpinEditTakesItsMinimumWhenEmptyAndMovesTheFocusWithEnterAndUpDown) {
    TVitSpinEdit* S = nullptr;
    int Wijzigingen = 0;
    auto Form = CreeerForm<TTestForm>([&](TTestForm& F) {
        S = F.Nieuw<TVitSpinEdit>();
        S->setGeometry(10, 10, 80, 22);
        S->SetMinValue(3);
        S->SetMaxValue(10);
        S->SetValue(7);
        S->OnChange = [&] { ++Wijzigingen; };
    });
    ToonActief(*Form);
    Form->Berichten.clear();
    S->setFocus();
    vq::processMessages();
    EXPECT_EQ(Form->Aantal(vq::msg::InputControlFocused), 0);  // the spin edit does not report itself
    S->selectAll();
    Toets(Qt::Key_Backspace);
    EXPECT_EQ(S->Value(), 3);
    EXPECT_EQ(vq::ansi(S->text()), "3");
    EXPECT_GT(Wijzigingen, 0);
    Toets(Qt::Key_Right);
    EXPECT_EQ(S->Value(), 4);
    Toets(Qt::Key_Left);
    Toets(Qt::Key_Left);
    EXPECT_EQ(S->Value(), 3);  // not below the minimum
    struct Geval {
        Qt::Key Toets;
        QWidget* Naar;
        int Richting;
    } Gevallen[] = {{Qt::Key_Return, Form->Na, 1}, {Qt::Key_Down, Form->Na, 1}, {Qt::Key_Up, Form->Voor, 2}};
    for (const Geval& G : Gevallen) {
        S->setFocus();
        vq::processMessages();
        Toets(G.Toets);
        EXPECT_EQ(Focus(), G.Naar) << G.Toets;
        EXPECT_EQ(LaatsteVerlaatRichting, G.Richting);
        EXPECT_EQ(S->Value(), 3);  // the keys were consumed
    }
    // Equal limits: the value is the minimum.
    S->SetMaxValue(5);
    S->SetMinValue(5);
    EXPECT_EQ(S->Value(), 5);
}

// ---- the speed button and the status bar

TEST_F(Klein, TheSpeedButtonRaisesMouseEnterAndLeaveAndTakesActionCaptionsOnlyWithACaption) {
    auto Form = CreeerForm<TTestForm>();
    auto* Met = vq::create<TVitSpeedButton>(Form.get(), Form->Paneel);
    Met->setText("x");
    Met->setGeometry(10, 10, 60, 22);
    auto* Zonder = vq::create<TVitSpeedButton>(Form.get(), Form->Paneel);
    Zonder->setGeometry(100, 10, 22, 22);
    QAction Actie(vq::qs("Opslaan"));
    Actie.setToolTip(vq::qs("Sla de aangifte op"));
    int Getriggerd = 0;
    QObject::connect(&Actie, &QAction::triggered, [&] { ++Getriggerd; });
    Met->SetAction(&Actie);
    Zonder->SetAction(&Actie);
    EXPECT_EQ(Met->text(), "Opslaan");
    EXPECT_TRUE(Zonder->text().isEmpty());
    EXPECT_EQ(Zonder->toolTip(), "Sla de aangifte op");
    Actie.setText(vq::qs("Bewaren"));
    EXPECT_EQ(Met->text(), "Bewaren");
    EXPECT_TRUE(Zonder->text().isEmpty());
    Actie.setEnabled(false);
    EXPECT_FALSE(Zonder->isEnabled());
    Actie.setEnabled(true);
    std::vector<std::string> Muis;
    Met->OnMouseEnter = [&] { Muis.push_back("in"); };
    Met->OnMouseLeave = [&] { Muis.push_back("uit"); };
    ToonActief(*Form);
    // A button an earlier window kept down would make every move a drag.
    for (Qt::MouseButton Knop : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (QApplication::mouseButtons() & Knop) QTest::mouseRelease(Form.get(), Knop, {}, {400, 400});
    QTest::mouseMove(Form.get(), {400, 400});
    QApplication::processEvents();
    QTest::mouseMove(Met, {10, 10});
    QApplication::processEvents();
    QTest::mouseMove(Form.get(), {400, 400});
    QApplication::processEvents();
    EXPECT_EQ(Muis, (std::vector<std::string>{"in", "uit"}));
    QTest::mouseClick(Zonder, Qt::LeftButton);
    EXPECT_EQ(Getriggerd, 1);
    Met->SetAction(nullptr);
    EXPECT_EQ(Met->Action(), nullptr);
    QTest::mouseClick(Met, Qt::LeftButton);
    EXPECT_EQ(Getriggerd, 1);
    TVitStatusBar Balk;
    Balk.SetColor(0x00FFFF);
    EXPECT_EQ(Balk.Color(), 0x00FFFFu);
}

}  // namespace
