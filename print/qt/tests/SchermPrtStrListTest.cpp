// The return's screen preview on the Qt preview image, with the fake printer and the PDF device: two
// registered parts, "Rapport" (type 8, three pages) and "Aanslagen" (type 9, two pages).
#include "print/qt/SchermPrtStrList.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "platform/qt/Tekst.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/tests/DialoogHulp.h"
#include "platform/rt/Files.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Uitvoernamen.h"

namespace {

// Pages of one line each, "<naam> blad n".
void Paginas(const char* Naam, int Aantal) {
    // A page end is placed only between pages: with Aantal 3 it follows pages 1 and 2, and the
    // third page ends without one.
    for (int I = 1; I <= Aantal; ++I) {
        SchrijfRegel(AnsiString(Naam) + " blad " + std::to_string(I));
        EindeBlok();
        if (I < Aantal) EindePagina();
    }
}

// Counts the page-size messages (one per opened preview output) and passes them on.
class TTelMelder : public TAfdrukMelder {
public:
    // Takes over the notifier it wraps. Door must not be null, because each override forwards to
    // it without a check.
    explicit TTelMelder(std::unique_ptr<TAfdrukMelder> Door) : door_(std::move(Door)) {}
    int Groottes = 0;
    void PrintenGestart(TVensterHandle V) override { door_->PrintenGestart(V); }
    void PrintenGeeindigd(TVensterHandle V, bool P) override { door_->PrintenGeeindigd(V, P); }
    void SchermGrootte(TVensterHandle V, int B, int H) override {
        ++Groottes;
        door_->SchermGrootte(V, B, H);
    }

private:
    std::unique_ptr<TAfdrukMelder> door_;
};

// Fixture for the preview tests. SetUp builds the engine state in a fixed order: empty part
// registry, devices, fake printer, counting notifier, text folder, and then the two parts. Each
// test opens the preview through Toon and makes its checks inside the callback, while the form
// exists.
struct Voorbeeld : AfdrukDialoogTest {
    // Not owned: the engine holds the notifier, and this pointer only reads its counter.
    TTelMelder* Melder = nullptr;
    void SetUp() override {
        AfdrukDialoogTest::SetUp();
        WisOnderdelen();
        TAfdrukEngine& E = AfdrukEngine();
        RegistreerQtAfdrukApparaten();
        auto P = std::make_unique<TNepPrinter>();
        // The raw pointer is taken before the move, since P is empty once the engine owns the
        // printer.
        Printer = P.get();
        E.Printer = std::move(P);
        // The notifier already in the engine moves into the wrapper first, and the wrapper then
        // takes its place. Calls thus still reach the old one, after being counted.
        auto M = std::make_unique<TTelMelder>(std::move(E.Melder));
        Melder = M.get();
        E.Melder = std::move(M);
        E.BerichtenInterval = std::chrono::milliseconds(0);
        omgeving::fs::create_directories(root / "teksten");
        Dir_Teksten = pad("teksten") + "/";
        RegistreerAfdrukOnderdeel(8, [] { Paginas("Rapport", 3); });
        RegistreerAfdrukOnderdeel(9, [] { Paginas("Aanslagen", 2); });
    }
    void TearDown() override {
        WisOnderdelen();
        AfdrukDialoogTest::TearDown();
    }
    // The preview of the chosen parts, as the print dialog opens it, with the step run inside.
    void Toon(TTestHoofdForm& H, std::array<uint32_t, 2> Keuze, std::function<void(TfrmZelSchermAf&)> Actie) {
        // Two words of 32 bits, in which bit n of the first selects part n. Part 8 alone is 1u <<
        // 8 = 256; parts 8 and 9 together are 256 + 512 = 768.
        AfdrukKeuze = Keuze;
        TAfdrukEngine& E = AfdrukEngine();
        E.NaarSchermLijst = true;
        E.NieuwScherm = true;
        E.Uitvoersoort = usScherm;
        // The step must be handed over before the dialog opens: DoeModaleDialoog returns only
        // after the modal form has closed, too late to act on it.
        Tijdens<TfrmZelSchermAf>(std::move(Actie));
        TVitDlgForm* D = nullptr;
        H.DoeModaleDialoog(D, DlgKlasse<TfrmZelSchermAf>());
    }
    // The cast is unchecked, so pass only widgets that really are a TNewLabel.
    static AnsiString Tekst(const QWidget* L) { return vq::ansi(static_cast<const TNewLabel*>(L)->text()); }
    // A key as the user presses it: to the control with the focus (the form when none has it).
    static void Toets(QWidget* Form, Qt::Key K, Qt::KeyboardModifiers M = {}) {
        QWidget* W = QApplication::focusWidget();
        QTest::keyClick(W ? W : Form, K, M);
    }
    // Sends one wheel event to the middle of the viewport. Delta is the vertical angle in Qt's
    // units, where 120 is one notch; a negative value scrolls down. sendEvent delivers at once, so
    // the caller can check the result on the next line.
    static void Wiel(TfrmSchermPrtStrList& D, int Delta) {
        QWidget* V = D.ScrollBox->viewport();
        const QPointF Plek(V->width() / 2.0, V->height() / 2.0);
        QWheelEvent E(Plek, V->mapToGlobal(Plek), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(V, &E);
    }
};

TEST_F(Voorbeeld, OnePartOfThreePagesHidesTheDocumentControls) {
    TTestHoofdForm& H = Start();
    Toon(H, {1u << 8, 0}, [&](TfrmZelSchermAf& D) {
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Afdrukvoorbeeld op het scherm");
        EXPECT_EQ(D.LaatstePagina, 3);
        EXPECT_FALSE(D.spbVorigePag->isEnabled());
        EXPECT_TRUE(D.spbVolgendePag->isEnabled());
        EXPECT_EQ(vq::ansi(D.spbVolgendePag->toolTip()), "Volgende pagina (Pg Dn)");
        EXPECT_TRUE(D.spbVorigePag->toolTip().isEmpty());
        // isHidden looks at the widget's own hidden state, so the check does not depend on whether
        // a parent is visible.
        for (QWidget* W : {static_cast<QWidget*>(D.spbVorigFormulier), static_cast<QWidget*>(D.spbVolgendFormulier),
                           static_cast<QWidget*>(D.LHuidigBil), static_cast<QWidget*>(D.LLaatsteBil)})
            EXPECT_TRUE(W->isHidden());
        EXPECT_EQ(Tekst(D.LHuidigNum), "1");
        EXPECT_EQ(Tekst(D.LLaatsteNum), "3");
        // The white page on its grey border of 10 pixels.
        EXPECT_EQ(D.pImage->geometry(), QRect(10, 10, D.pBackGround->width() - 20, D.pBackGround->height() - 20));
        Toets(&D, Qt::Key_PageDown);
        EXPECT_EQ(D.HuidigePagina, 2);
        EXPECT_EQ(Tekst(D.LHuidigNum), "2");
        Toets(&D, Qt::Key_PageDown);
        // Already on page 3 of 3, so this second press must leave the page number alone.
        Toets(&D, Qt::Key_PageDown);
        EXPECT_EQ(D.HuidigePagina, 3);
        EXPECT_FALSE(D.spbVolgendePag->isEnabled());
        Toets(&D, Qt::Key_PageUp);
        EXPECT_EQ(D.HuidigePagina, 2);
    });
}

TEST_F(Voorbeeld, APageLargerThanTheWorkAreaGivesTheFormTheWholeArea) {
    TTestHoofdForm& H = Start();
    Toon(H, {1u << 8, 0}, [&](TfrmZelSchermAf& D) {
        // The usable area is the monitor's work area less 15 pixels on each side.
        const QRect Werk = vq::monitorWorkArea(&D).adjusted(15, 15, -15, -15);
        ASSERT_GT(D.pBackGround->height(), Werk.height()) << "an A4 page at 96 dpi is taller than the area";
        // geometry() leaves out the window frame and frameGeometry() includes it. The differences
        // are therefore the frame's share, which has to come off the work area to get the expected
        // client size.
        const int Rand = D.frameGeometry().width() - D.geometry().width();
        const int Kop = D.frameGeometry().height() - D.geometry().height();
        // The screen the test runs on decides the branch: a page too wide for the area makes the
        // form fill its width, otherwise the form is centred.
        if (D.pBackGround->width() + Rand + 40 > Werk.width()) {
            EXPECT_EQ(D.geometry().left(), Werk.left());
            EXPECT_EQ(D.geometry().width(), Werk.width() - Rand);
        } else {
            // One pixel of tolerance, because the centre of a rectangle is rounded to whole
            // pixels.
            EXPECT_NEAR(D.geometry().center().x(), Werk.center().x(), 1);
        }
        EXPECT_EQ(D.geometry().top(), Werk.top());
        EXPECT_EQ(D.geometry().height(), Werk.height() - Kop);
    });
}

TEST_F(Voorbeeld, TwoPartsMoveByDocument) {
    TTestHoofdForm& H = Start();
    Toon(H, {(1u << 8) | (1u << 9), 0}, [&](TfrmZelSchermAf& D) {
        // Part 8 gives pages 1 to 3 and part 9 pages 4 and 5, so document 2 starts at page 4.
        EXPECT_EQ(D.LaatstePagina, 5);
        EXPECT_FALSE(D.spbVolgendFormulier->isHidden());
        EXPECT_EQ(Tekst(D.LLaatsteBil), "2");
        D.spbVolgendFormulier->click();
        EXPECT_EQ(D.HuidigePagina, 4);
        EXPECT_EQ(D.HuidigDocument, 2);
        EXPECT_EQ(Tekst(D.LHuidigBil), "2");
        EXPECT_FALSE(D.spbVolgendFormulier->isEnabled());
        // Going back a document lands on its first page, 1, and not on page 3 just before the
        // current one.
        Toets(&D, Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(D.HuidigePagina, 1);
        EXPECT_EQ(D.HuidigDocument, 1);
        Toets(&D, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(D.HuidigePagina, 4);
    });
}

TEST_F(Voorbeeld, ZoomStepsByATenthAndBack) {
    TTestHoofdForm& H = Start();
    Toon(H, {1u << 8, 0}, [&](TfrmZelSchermAf& D) {
        const int Breedte = D.pImage->width();
        D.spbVergroten->click();
        // Each step up multiplies by 1.1: 100 becomes 110, and 110 becomes 121.
        EXPECT_EQ(AfdrukEngine().Zoom, 110);
        D.spbVergroten->click();
        EXPECT_EQ(AfdrukEngine().Zoom, 121);
        EXPECT_GT(D.pImage->width(), Breedte);
        Toets(&D, Qt::Key_Minus);
        // A step down takes a tenth off the current zoom, 121 x 0.9 = 108.9, rounded to 109. It
        // does not undo a step up, which would give 110; the space bar returns to exactly 100.
        EXPECT_EQ(AfdrukEngine().Zoom, 109);
        Toets(&D, Qt::Key_Space);
        EXPECT_EQ(AfdrukEngine().Zoom, 100);
        EXPECT_EQ(D.pImage->width(), Breedte);
    });
}

TEST_F(Voorbeeld, TheWheelAtAPageEdgeTurnsThePage) {
    TTestHoofdForm& H = Start();
    Toon(H, {1u << 8, 0}, [&](TfrmZelSchermAf& D) {
        QScrollBar* Balk = D.ScrollBox->verticalScrollBar();
        ASSERT_GT(Balk->maximum(), 0) << "the page must be taller than the window";
        D.spbVolgendePag->click();
        Balk->setValue(Balk->maximum());
        // The bar is at its maximum, so a step down turns to page 3 and starts at its top.
        Wiel(D, -120);
        EXPECT_EQ(D.HuidigePagina, 3);
        EXPECT_EQ(Balk->value(), 0);
        D.spbVorigePag->click();
        ASSERT_EQ(D.HuidigePagina, 2);
        // At the top of page 2 a step up turns back to page 1 and shows its bottom, so that
        // reading continues where the pages meet.
        Wiel(D, 120);
        EXPECT_EQ(D.HuidigePagina, 1);
        EXPECT_EQ(Balk->value(), Balk->maximum());
        // Within the page the wheel only scrolls: three increments of 8 pixels per step.
        Balk->setValue(100);
        // Starting at 100 keeps the step away from both edges; the page needs a scroll range of at
        // least 124 for the value below.
        Wiel(D, -120);
        EXPECT_EQ(Balk->value(), 124);
        EXPECT_EQ(D.HuidigePagina, 1);
    });
}

TEST_F(Voorbeeld, WithoutLinesThePreviewSaysSoAndCloses) {
    TTestHoofdForm& H = Start();
    // A flag set in the callback, because an expectation placed there would pass unnoticed if the
    // form never opened.
    bool Open = false;
    Toon(H, {0, 0}, [&](TfrmZelSchermAf&) { Open = true; });
    EXPECT_TRUE(Getoond("Er zijn geen gegevens om te tonen"));
    EXPECT_FALSE(Open);
}

TEST_F(Voorbeeld, APartThatPrintsNothingShowsNoPagesOfTheRequestBefore) {
    // Part 10 starts no job at all: nothing of it reaches the preview lists.
    RegistreerAfdrukOnderdeel(10, [](uint8_t) {}, [] {});
    TTestHoofdForm& H = Start();
    Toon(H, {1u << 8, 0}, [&](TfrmZelSchermAf& D) { EXPECT_EQ(D.LaatstePagina, 3); });
    // Printed together with part 9: only part 9's two pages, none of the request before.
    Toon(H, {(1u << 9) | (1u << 10), 0}, [&](TfrmZelSchermAf& D) {
        EXPECT_EQ(D.LaatstePagina, 2);
        // Part 10 adds no document, so just one remains and the document buttons stay hidden.
        EXPECT_TRUE(D.spbVorigFormulier->isHidden());
    });
    // Must be checked before the next request, which does show this message.
    EXPECT_FALSE(Getoond("Er zijn geen gegevens om te tonen"));
    // Alone: the preview says there is nothing and does not open.
    bool Open = false;
    Toon(H, {1u << 10, 0}, [&](TfrmZelSchermAf&) { Open = true; });
    EXPECT_TRUE(Getoond("Er zijn geen gegevens om te tonen"));
    EXPECT_FALSE(Open);
}

TEST_F(Voorbeeld, PrintingSendsOnlyTheShownDocumentInPortrait) {
    TTestHoofdForm& H = Start();
    Toon(H, {(1u << 8) | (1u << 9), 0}, [&](TfrmZelSchermAf& D) {
        D.spbVolgendFormulier->click();
        // Set to landscape beforehand, so that the check after printing proves the print run
        // itself switched to portrait.
        Printer->IsLiggend = true;
        D.btnPrinten->click();
        EXPECT_FALSE(Printer->IsLiggend);
        // Two pages are those of part 9 alone; the whole preview would have given five.
        ASSERT_EQ(Printer->Paginas.size(), 2u);
        // Back on the screen: the page shown is still the first of document 2.
        EXPECT_EQ(D.HuidigePagina, 4);
        EXPECT_EQ(AfdrukEngine().Uitvoersoort, usScherm);
    });
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Voorbeeld, APdfOntoAnExistingFileIsAskedAboutOnce) {
    TTestHoofdForm& H = Start();
    const AnsiString Doel = pad("teksten") + "/bestaand.pdf";
    // The file has to exist before the export, or there would be no overwrite question to count.
    schrijf(root / "teksten" / "bestaand.pdf", "oud");
    // The replies are laid ready before the preview opens: the file name for the file dialog and
    // Yes for the overwrite question.
    Bestandskeuzes = {vq::qs(Doel)};
    Antwoorden = {mrYes};
    Toon(H, {1u << 8, 0}, [&](TfrmZelSchermAf& D) {
        EXPECT_TRUE(D.btnPdf->isVisible());
        D.btnPdf->click();
    });
    ASSERT_EQ(Bestandsdialogen.size(), 1u);
    // The file dialog's own overwrite question is off, which leaves the program's message as the
    // only one.
    EXPECT_FALSE(Bestandsdialogen[0].Overschrijfvraag);
    EXPECT_EQ(Bestandsdialogen[0].Extensie, "pdf");
    EXPECT_TRUE(Platformmeldingen.empty());
    EXPECT_EQ(Aantal("Het Pdf-bestand is al aanwezig: "), 1);
    const auto Inhoud = rt::files::readFile(Doel);
    ASSERT_TRUE(Inhoud.has_value());
    // The PDF signature at the start shows that the old content "oud" was replaced.
    EXPECT_EQ(Inhoud->substr(0, 5), "%PDF-");
}

TEST_F(Voorbeeld, RequestsWhileAPageIsDrawnAreIgnored) {
    TTestHoofdForm& H = Start();
    Toon(H, {1u << 8, 0}, [&](TfrmZelSchermAf& D) {
        TAfdrukEngine& E = AfdrukEngine();
        // Opening the preview has already been counted, so the test compares with this starting
        // value.
        const int Voor = Melder->Groottes;
        int Afgeleverd = 0;
        // The click, the zoom step, a key and a wheel step arrive while the engine draws the next page.
        E.Hooks.VerwerkBerichten = [&] {
            // Only the first call can deliver the input. The counter rises before anything is
            // sent, so a nested call made while that input is handled returns at once.
            if (Afgeleverd++ > 0 || !D.Bezet()) return;
            D.spbVolgendePag->click();
            D.spbVergroten->click();
            Toets(&D, Qt::Key_PageDown);
            Wiel(D, -120);
        };
        D.spbVolgendePag->click();
        // The hook refers to local variables of this callback and must be cleared before they go
        // out of scope.
        E.Hooks.VerwerkBerichten = {};
        EXPECT_GT(Afgeleverd, 0);
        // Exactly one output was opened, for the click that started the drawing; a request carried
        // out in between would have raised the count further.
        EXPECT_EQ(Melder->Groottes, Voor + 1);
        EXPECT_EQ(D.HuidigePagina, 2);
        EXPECT_EQ(Tekst(D.LHuidigNum), "2");
        EXPECT_EQ(E.Zoom, 100);
        EXPECT_FALSE(E.Outputopen);
    });
}

}  // namespace
