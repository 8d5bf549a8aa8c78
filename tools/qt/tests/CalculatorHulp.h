#pragma once
// The calculator dialogs on the framework's test main form: run modally through the main form's dialog
// runner, driven with real key presses and clicks while they run.
#include <QPointer>
#include <QTimer>

#include "foundation/UsrData.h"
#include "framework/KolSGrid32.h"
#include "framework/tests/SchermHulp.h"

// The test whose waits may act; a wait of a test that is over never acts in the next.
inline int CalculatorRonde = 0;

// Runs Actie on the next modal dialog of class T once it is up and active; a run Actie leaves going ends with OK.
template <class T>
void TijdensCalculator(std::function<void(T&)> Actie, int Pogingen = 1000, int R = -1) {
    if (R < 0) R = CalculatorRonde;
    QTimer::singleShot(5, [Actie = std::move(Actie), Pogingen, R]() mutable {
        if (R != CalculatorRonde) return;
        QPointer<T> D = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!D || !D->inModalRun()) {
            if (Pogingen > 0)
                TijdensCalculator<T>(std::move(Actie), Pogingen - 1, R);
            else if (auto* F = dynamic_cast<vq::Form*>(QApplication::activeModalWidget()))
                F->setModalResult(vq::mr::Cancel);
            return;
        }
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        QTest::qWait(20);
        vq::processMessages();
        if (D) Actie(*D);
        if (D && D->inModalRun() && D->modalResult() == 0) D->setModalResult(vq::mr::Ok);
    });
}

struct CalculatorTest : SchermTest {
    TTestHoofdForm* H = nullptr;
    void SetUp() override {
        SchermTest::SetUp();
        H = &StartSchermen([](TTestHoofdForm& F) { F.Instellingen.Echt = true; });
    }
    void TearDown() override {
        ++CalculatorRonde;
        SchermTest::TearDown();
        WaardeGeaccepteerd = true;
    }
    // Runs dialog T modally; Actie acts while it runs.
    template <class T>
    int Draai(std::function<void(T&)> Actie) {
        TijdensCalculator<T>(std::move(Actie));
        TVitDlgForm* Variabele = nullptr;
        return H->DoeModaleDialoog(Variabele, DlgKlasse<T>());
    }
    // Types the text over the grid cell's text, as after selecting it, and leaves the cell with Tab.
    static void Vul(TKolomGrid* G, const char* Tekst, Int32 Rij = 0) {
        G->setFocus();
        G->GaNaarCel(0, Rij);
        vq::processMessages();
        Toets(Qt::Key_End);
        Toets(Qt::Key_Home, Qt::ShiftModifier);
        GridTest::Typ(Tekst);
        Toets(Qt::Key_Tab);
    }
    // The cell's text without the padding of the display form.
    static AnsiString Cel(const TKolomGrid* G, Int32 Rij = 0) { return rt::trim(G->GetCel(0, Rij + G->FixedRows())); }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
        vq::processMessages();
    }
};
