#include "mainwindow/dialogen/DlgWaarschuwingen.h"

#include <QPushButton>

#include "framework/VitCheckList.h"
#include "framework/VitLabel.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

// The main form that records where the warnings send the user.
class TProefHoofdForm : public TTestHoofdForm {
public:
    using TTestHoofdForm::TTestHoofdForm;
    std::vector<AnsiString> Getoond;  // "nr:<index>" or "naam:<text>"
    bool ToonTocRec(TTocRec* Rec) override {
        for (Int32 I = 0; I < TocList.Count(); ++I)
            if (TocList[I] == Rec) Getoond.push_back("nr:" + AnsiString(std::to_string(I)));
        return true;
    }
    void ToonTocRecOpNaam(const AnsiString& Tekst) override { Getoond.push_back("naam:" + Tekst); }
};

struct Waarschuwingen : HoofdFormTest {
    TWarningList Lijst;
    std::vector<TTocRec> Records = std::vector<TTocRec>(6);
    std::vector<std::string> Printregels;

    TProefHoofdForm& H() { return static_cast<TProefHoofdForm&>(*Hoofdform); }

    void SetUp() override {
        HoofdFormTest::SetUp();
        Hoofdform = CreeerForm<TProefHoofdForm>();
        for (TTocRec& R : Records) H().TocList.Voeg(&R);
        ZetPrinterService([this](const std::vector<AnsiString>& Regels) {
            for (const AnsiString& R : Regels) Printregels.push_back(R);
        });
    }
    void TearDown() override {
        ZetPrinterService({});
        Hoofdform->TocList.Clear();
        HoofdFormTest::TearDown();
    }
    // Runs the dialog as the warnings action does, the action on it once it stands; its result.
    int Toon(std::function<void(TdlgWaarschuwingen&)> Actie) {
        vqtest::onNextModal([Actie](QWidget* W) {
            auto* D = dynamic_cast<TdlgWaarschuwingen*>(W);
            ASSERT_NE(D, nullptr);
            Actie(*D);
            if (D->inModalRun() && D->modalResult() == 0) D->setModalResult(vq::mr::Abort);  // the action left it open
        });
        TVitDlgForm* D = nullptr;
        return Hoofdform->DoeModaleDialoog(D, DlgKlasse<TdlgWaarschuwingen>(), reinterpret_cast<std::intptr_t>(&Lijst));
    }
    static std::vector<std::string> Items(const TdlgWaarschuwingen& D) {
        std::vector<std::string> R;
        for (Int32 I = 0; I < D.VitCheckList1->Count(); ++I) {
            const TCheckItem& It = D.VitCheckList1->Item(I);
            // the text and the picture's hint, which only an item with a picture has
            R.push_back(It.Tekst + "|" + vq::ansi(It.Plaatje->toolTip()));
        }
        return R;
    }
};

// The warnings of the page shown now come first; every warning shows the picture of its kind (its hint names
// the kind), also those of the page shown now and one that leads to no page.
TEST_F(Waarschuwingen, ThePageShownNowComesFirstAndEveryWarningShowsThePictureOfItsKind) {
    Lijst.MagDoorgaan = true;
    Lijst.Toevoegen(8, "a: pagina 1", "", false, 0, "", 1);
    Lijst.Toevoegen(8, "b: pagina 3", "", false, 0, "", 3);
    Lijst.Toevoegen(7, "c: geen pagina", "", false, 0, "0110.00", -1);
    Lijst.Toevoegen(9, "d: pagina 3", "", false, 0, "", 3);
    Lijst.Toevoegen(2, "e: pagina 2", "", false, 0, "", 2);
    Hoofdform->HuidigeToc = 3;
    std::vector<std::string> Getoond;
    Toon([&](TdlgWaarschuwingen& D) {
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Waarschuwingen");
        Getoond = Items(D);
    });
    EXPECT_EQ(Getoond, (std::vector<std::string>{"b: pagina 3|Waarschuwing", "d: pagina 3|Fout", "a: pagina 1|Waarschuwing",
                                                 "c: geen pagina|Ongebruikelijke situatie", "e: pagina 2|Ter informatie"}));
}

TEST_F(Waarschuwingen, TheButtonsFollowTheListsModeAndPermission) {
    struct Geval {
        std::uint8_t Modus;
        bool MagDoorgaan;
        bool Blokkerend;  // a warning of kind 9 is added
        bool Doorgaan, DoorgaanAan, Annuleren, Sluiten;
    };
    const Geval Gevallen[] = {
        {0, true, false, true, true, true, false},
        {0, true, true, true, false, true, false},
        {0, false, false, true, false, true, false},
        {1, true, false, false, false, false, true},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(int(G.Modus) * 100 + G.MagDoorgaan * 10 + G.Blokkerend);
        Lijst.Leegmaken();
        Lijst.Modus = G.Modus;
        Lijst.MagDoorgaan = G.MagDoorgaan;
        Lijst.Toevoegen(8, "let op", "", false, 0, "", -1);
        if (G.Blokkerend) Lijst.Toevoegen(9, "fout", "", false, 0, "", -1);
        Toon([&](TdlgWaarschuwingen& D) {
            EXPECT_EQ(!D.bbDoorgaan->isHidden(), G.Doorgaan);
            if (G.Doorgaan) { EXPECT_EQ(D.bbDoorgaan->isEnabled(), G.DoorgaanAan); }
            EXPECT_EQ(!D.bbAnnuleren->isHidden(), G.Annuleren);
            EXPECT_EQ(!D.bbSluiten->isHidden(), G.Sluiten);
            EXPECT_EQ(vq::ansi(D.bbDoorgaan->text()), "Doorgaan");
            EXPECT_EQ(vq::ansi(D.bbAnnuleren->text()), "Annuleren");
            EXPECT_EQ(vq::ansi(D.bbSluiten->text()), "&Sluiten");
        });
    }
}

TEST_F(Waarschuwingen, DoorgaanGivesOkAndTheOthersCancel) {
    Lijst.MagDoorgaan = true;
    Lijst.Toevoegen(8, "let op", "", false, 0, "", -1);
    EXPECT_EQ(Toon([](TdlgWaarschuwingen& D) { QTest::mouseClick(D.bbDoorgaan, Qt::LeftButton); }), vq::mr::Ok);
    EXPECT_EQ(Toon([](TdlgWaarschuwingen& D) { QTest::mouseClick(D.bbAnnuleren, Qt::LeftButton); }), vq::mr::Cancel);
    Lijst.Modus = 1;
    EXPECT_EQ(Toon([](TdlgWaarschuwingen& D) { QTest::mouseClick(D.bbSluiten, Qt::LeftButton); }), vq::mr::Cancel);
}

TEST_F(Waarschuwingen, ThreeHundredWarningsShowTheFirst256AndKeepThePermission) {
    Lijst.MagDoorgaan = true;
    for (int I = 0; I < 300; ++I) Lijst.Toevoegen(8, "melding " + AnsiString(std::to_string(I)), "", false, 0, "", -1);
    Toon([](TdlgWaarschuwingen& D) {
        EXPECT_EQ(D.VitCheckList1->Count(), 256);
        EXPECT_EQ(D.VitCheckList1->Item(255).Tekst, "melding 255");
        EXPECT_TRUE(D.bbDoorgaan->isEnabled());
        // At most the work area high.
        EXPECT_LE(D.height(), vq::monitorWorkArea(&D).height());
    });
}

TEST_F(Waarschuwingen, AShortListKeepsTheMinimumHeightCentredInTheWorkArea) {
    Lijst.Toevoegen(8, "kort", "", false, 0, "", -1);
    Toon([](TdlgWaarschuwingen& D) {
        const QRect Werk = vq::monitorWorkArea(&D);
        EXPECT_GE(D.height(), TdlgWaarschuwingen::MinimumHoogte);
        EXPECT_LT(D.height(), 300);
        EXPECT_EQ(D.y(), Werk.top() + (Werk.height() - D.height()) / 2);
        // A resize brings the height back to what the list needs.
        const int Hoogte = D.height();
        D.resize(D.width(), 600);
        vq::processMessages();
        EXPECT_EQ(D.height(), Hoogte);
    });
}

// The list and its buttons stand inside the window at the height it takes, with no warning as with a few.
TEST_F(Waarschuwingen, TheListAndItsButtonsStandInsideTheWindowAtTheHeightItTakes) {
    struct Geval {
        int Modus;
        int Aantal;
    };
    for (const Geval G : {Geval{1, 0}, Geval{0, 0}, Geval{1, 3}, Geval{0, 3}}) {
        SCOPED_TRACE(std::to_string(G.Modus) + "/" + std::to_string(G.Aantal));
        Lijst.Leegmaken();
        Lijst.Modus = G.Modus;
        Lijst.MagDoorgaan = true;
        for (int I = 0; I < G.Aantal; ++I) Lijst.Toevoegen(8, "waarschuwing " + std::to_string(I), "", false, 0, "", -1);
        Toon([&](TdlgWaarschuwingen& D) {
            vq::processMessages();
            const QRect Venster = D.rect();
            EXPECT_EQ(D.pOnder->geometry().bottom(), Venster.bottom());
            EXPECT_LE(D.VitCheckList1->geometry().bottom(), D.pOnder->y());
            QPushButton* Knop = G.Modus == 1 ? D.bbSluiten : D.bbDoorgaan;
            EXPECT_TRUE(Knop->isVisible());
            EXPECT_TRUE(Venster.contains(QRect(Knop->mapTo(&D, QPoint(0, 0)), Knop->size())));
            EXPECT_EQ(D.VitCheckList1->Count(), G.Aantal);
        });
    }
}

TEST_F(Waarschuwingen, AClickOnAWarningShowsItsPageAndCloses) {
    Lijst.MagDoorgaan = true;
    Lijst.Toevoegen(8, "pagina 4", "", false, 0, "", 4);
    Lijst.Toevoegen(7, "rubriek", "", false, 0, "Kantoorgegevens", -1);
    const int Eerste = Toon([](TdlgWaarschuwingen& D) {
        QTest::mouseClick(D.VitCheckList1->Item(0).Label, Qt::LeftButton, {}, {2, 2});
    });
    EXPECT_EQ(Eerste, vq::mr::Cancel);
    const int Tweede = Toon([](TdlgWaarschuwingen& D) {
        QTest::mouseClick(D.VitCheckList1->Item(1).Label, Qt::LeftButton, {}, {2, 2});
    });
    EXPECT_EQ(Tweede, vq::mr::Cancel);
    EXPECT_EQ(H().Getoond, (std::vector<AnsiString>{"nr:4", "naam:Kantoorgegevens"}));
}

TEST_F(Waarschuwingen, PrintingWritesTheListAsText) {
    Lijst.Toevoegen(9, "fout", "", false, 0, "", 2);
    Lijst.Toevoegen(3, "in orde", "", false, 0, "", -1);
    Toon([](TdlgWaarschuwingen& D) { QTest::mouseClick(D.sbPrint, Qt::LeftButton); });
    EXPECT_EQ(Printregels, (std::vector<std::string>{"X fout", "", "  in orde", ""}));
    // An empty list prints nothing.
    Lijst.Leegmaken();
    Printregels.clear();
    Toon([](TdlgWaarschuwingen& D) { QTest::mouseClick(D.sbPrint, Qt::LeftButton); });
    EXPECT_TRUE(Printregels.empty());
}

}  // namespace
