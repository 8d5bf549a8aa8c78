#pragma once
// Helpers of the grid tests: a column grid that records its leave-cell calls (and can refuse them), a
// fixture that resets the program-wide state the grids share, records the message boxes and answers them.
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/tests/TestForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"

class ProefGrid : public TKolomGrid {
public:
    using TKolomGrid::TKolomGrid;
    std::vector<std::pair<Int32, Int32>> Verlaten;  // every CelVerlaten call
    Int32 Weiger = 0;                                // non-zero: the answer, without a check
    std::vector<TvalType> ZetWaardeSoorten;          // the kinds ZetWaarde received
    Int32 CelVerlaten(Int32 K, Int32 R) override {
        Verlaten.emplace_back(K, R);
        if (Weiger) return Weiger;
        return TKolomGrid::CelVerlaten(K, R);
    }
    void ZetWaarde(Int32 K, Int32 R, const TVeldWaarde& W) override {
        ZetWaardeSoorten.push_back(W.Soort);
        TKolomGrid::ZetWaarde(K, R, W);
    }
    int Binnengekomen = 0;  // grid-entered messages handled
    int Geladen = 0;        // after-loading steps
    bool wndProc(vq::Message& M) override {
        if (M.msg == vq::msg::GridEntered) ++Binnengekomen;
        return TKolomGrid::wndProc(M);
    }
    void Loaded() override {
        ++Geladen;
        TKolomGrid::Loaded();
    }
    // The cell's text without the padding of the display form.
    AnsiString Tekst(Int32 K, Int32 DataRij) const { return rt::trim(GetCel(K, DataRij + FixedRows())); }
};

// Columns of kind Soort on a grid of K columns and R data rows, all shown.
inline void Kolommen(TKolomGrid& G, Int32 K, Int32 R, TvalType Soort = valInt) {
    G.ZetAfmetingen(K, R, K, R);
    for (Int32 I = 0; I < K; ++I) G.ZetValidatie(I, Soort);
}

// A test form with one grid of K columns and R data rows of kind Soort, every cell bound to an integer
// (or, for the text kinds, a text) of its own; shown and active, with the focus in the grid.
struct FormMetGrid {
    FormPtr<TTestForm> form;
    ProefGrid* g = nullptr;
    std::vector<Int32> getallen;
    std::vector<AnsiString> teksten;
    Int32 kolommen = 0;

    Int32& Getal(Int32 K, Int32 R) { return getallen[static_cast<std::size_t>(R * kolommen + K)]; }
    AnsiString& TekstVar(Int32 K, Int32 R) { return teksten[static_cast<std::size_t>(R * kolommen + K)]; }

    // GridSoort: ProefGrid or a class derived from it.
    template <class GridSoort = ProefGrid>
    void Bouw(Int32 K, Int32 R, TvalType Soort = valInt, const std::function<void(ProefGrid&)>& Extra = {},
              bool Tonen = true) {
        kolommen = K;
        getallen.assign(static_cast<std::size_t>(K * R), 0);
        teksten.assign(static_cast<std::size_t>(K * R), {});
        form = CreeerForm<TTestForm>(
            [&](TTestForm& F) {
                g = F.Nieuw<GridSoort>();
                g->setObjectName("Grid");
                g->move(10, 10);
                Kolommen(*g, K, R, Soort);
                if (Extra) Extra(*g);
            },
            [this](TTestForm&) {
                for (Int32 Rij = 0; Rij < static_cast<Int32>(getallen.size()) / kolommen; ++Rij)
                    for (Int32 Kol = 0; Kol < kolommen; ++Kol) {
                        const TvalType S = g->GetValidatie(Kol);
                        if (S <= valJaarStr || S == valTekstMetAcc) KoppelGridCelTekst(Kol, Rij, *g, 255, TekstVar(Kol, Rij));
                        else KoppelGridCelGetal(Kol, Rij, *g, Getal(Kol, Rij));
                    }
            });
        if (Tonen) ToonActief(*form);
    }
};


struct GridTest : ::testing::Test {
    struct Melding {
        std::string tekst;
        TMsgDlgType soort;
    };
    std::vector<Melding> meldingen;
    Int32 antwoord = mrYes;  // the answer to a question
    int beeps = 0;
    // The edit state as the test found it, back afterwards: a refused cell must not refuse a later test's field.
    bool geaccepteerd = WaardeGeaccepteerd, bijwerken = BijwerkenNodig;

    void SetUp() override {
        LaatsteVerlaatRichting = 0;
        MeldWijzigingAan = true;
        Gewijzigd = false;
        vq::setPixelsPerInch(96);
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType S, TMsgDlgButtons K, Int32) {
            meldingen.push_back({T, S});
            return (K & mbYes) ? antwoord : mrOk;
        });
        beeps = vq::beepCount();
    }
    void TearDown() override {
        ZetMeldingPresenter({});
        vq::setPixelsPerInch(96);
        vq::processMessages();
        HuidigForm = nullptr;
        WaardeGeaccepteerd = geaccepteerd;
        BijwerkenNodig = bijwerken;
    }
    int NieuweBeeps() const { return vq::beepCount() - beeps; }

    // Keys to whatever has the focus, as the user types them.
    static void Toets(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QTest::keyClick(W, K, M);
        vq::processMessages();
    }
    // Characters (Windows-1252) typed one by one into whatever has the focus.
    static void Typ(const char* Tekst) {
        for (const char* C = Tekst; *C; ++C) {
            QWidget* W = QApplication::focusWidget();
            ASSERT_NE(W, nullptr);
            const QString T = vq::qs(std::string_view(C, 1));
            if (static_cast<unsigned char>(*C) < 128) QTest::keyClick(W, *C);
            else QTest::sendKeyEvent(QTest::Click, W, Qt::Key(T.at(0).toUpper().unicode()), T, Qt::NoModifier);
            vq::processMessages();
        }
    }
};

// The data row of the grid's current cell.
inline std::pair<Int32, Int32> Cel(const TVitCustomGrid& G) { return {G.Kolom(), G.Rij() - G.FixedRows()}; }

// The offscreen platform of the tests keeps no selection and gives the keys to no window once a menu closed
// (it activates the closed menu): a test of them runs again on an X server of its own (xvfb-run, which the
// set-up installs), where they behave as on the user's desktop. True when the test ran there (or could not).
inline bool OpEigenXServer() {
    if (QGuiApplication::clipboard()->supportsSelection()) return false;
    const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess P;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert("QT_QPA_PLATFORM", "xcb");
    P.setProcessEnvironment(Env);
    P.setProcessChannelMode(QProcess::MergedChannels);
    P.start("xvfb-run", {"-a", QCoreApplication::applicationFilePath(),
                         QString("--gtest_filter=%1.%2").arg(Info->test_suite_name(), Info->name())});
    if (!P.waitForStarted(10000)) {
        ADD_FAILURE() << "xvfb-run does not start (scripts/setup installs xvfb)";
        return true;
    }
    P.waitForFinished(120000);
    const QString Uitvoer = QString::fromLocal8Bit(P.readAll());
    EXPECT_EQ(P.exitCode(), 0) << Uitvoer.toStdString();
    EXPECT_TRUE(Uitvoer.contains("[  PASSED  ] 1 test")) << Uitvoer.toStdString();
    return true;
}

// A click of the middle button in the middle of a widget (a paste of the desktop's selection).
inline void MiddenKlik(QWidget* W) {
    QTest::mouseClick(W, Qt::MiddleButton, {}, QPoint(W->width() / 2, W->height() / 2));
    vq::processMessages();
}
