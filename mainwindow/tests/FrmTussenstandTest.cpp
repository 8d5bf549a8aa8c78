// The interim-result window, opened through the main form's overview action: its partner columns, its
// jumps by button, by letter and by amount label, each closing the window first.
#include "calculation/Namenkaart.h"
#include "foundation/ui/VitButton.h"
#include "framework/VitLabel.h"
#include "mainwindow/FrmTussenstand.h"
#include "mainwindow/HoofdActies.h"
#include "calculation/Herberekening.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "returndata/AangifteTabellen.h"

namespace {

struct TussenstandTest : ZelSubFormTest {
    void SetUp() override {
        ZelSubFormTest::SetUp();
        Vervang(SchermAangifte, {"0100.00", "0110.00", "3000.00", "4000.00"});
        Begin();
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermPersoon, "", 0));
        vq::processMessages();
    }
    // Opens the window through the action; Handel acts on it while it is open.
    void Overzicht(const std::function<void(TFrmTussenstand&)>& Handel) {
        bool Gezien = false;
        BijModaal([&](QWidget* W) {
            auto* D = dynamic_cast<TFrmTussenstand*>(W);
            if (!D) return false;
            Gezien = true;
            // After the window's first cycle.
            QMetaObject::invokeMethod(D, [D, &Handel] { Handel(*D); }, Qt::QueuedConnection);
            return true;
        });
        ASSERT_TRUE(DialoogGeregistreerd("TFrmTussenstand"));
        DoeModaleDialoog(*Zel, "TFrmTussenstand");
        vq::processMessages();
        EXPECT_TRUE(Gezien);
    }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
        vq::processMessages();
    }
};

}  // namespace

TEST_F(TussenstandTest, WithoutAPartnerThePartnerColumnsAndHeadersAreHidden) {
    PartnerAanwezig = 0;
    Overzicht([](TFrmTussenstand& D) {
        EXPECT_FALSE(D.lpartner->isVisibleTo(&D));
        EXPECT_FALSE(D.laangever->isVisibleTo(&D));
        for (const auto& R : D.Rijen)
            if (R.Bedrag[1]) EXPECT_FALSE(R.Bedrag[1]->isVisibleTo(&D));
        EXPECT_FALSE(D.LGeenBBp->isVisibleTo(&D));
        QMetaObject::invokeMethod(&D, [&D] { D.setModalResult(mrCancel); }, Qt::QueuedConnection);
    });
}

TEST_F(TussenstandTest, ALetterJumpsToItsRowAndALetterWithoutAButtonDoesNothing) {
    Overzicht([](TFrmTussenstand& D) {
        QMetaObject::invokeMethod(
            &D,
            [&D] {
                auto Doel = [&D]() -> QWidget* {
                    QWidget* F = QApplication::focusWidget();
                    return F ? F : &D;
                };
                QTest::keyClick(Doel(), 'z');
                vq::processMessages();
                EXPECT_FALSE(D.Sprong.has_value());
                QTest::keyClick(Doel(), 'O');
                vq::processMessages();
                if (!D.Sprong) D.setModalResult(mrCancel);
            },
            Qt::QueuedConnection);
    });
    // "o": Tag 3000, the "Aangifte" rubric "3000.00".
    TProefZelScherm& A = Scherm(SchermAangifte);
    EXPECT_EQ(Zel->HuidigeSubForm.data(), &A);
    EXPECT_EQ(A.HuidigePaginaNaam(), "3000.00");
}

TEST_F(TussenstandTest, AButtonWithoutAmountsJumpsByItsTag) {
    Overzicht([](TFrmTussenstand& D) {
        TVitButton* Q = nullptr;
        for (const auto& R : D.Rijen)
            if (R.Knop && R.Knop->text() == "q") Q = R.Knop;
        ASSERT_NE(Q, nullptr);
        EXPECT_EQ(vq::tag(Q), 4000);
        QMetaObject::invokeMethod(Q, "click", Qt::QueuedConnection);
    });
    EXPECT_EQ(Scherm(SchermAangifte).HuidigePaginaNaam(), "4000.00");
}

TEST_F(TussenstandTest, APartnersAmountMakesThePartnerCurrentBeforeTheJump) {
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    HerberekenAangifte();
    ASSERT_NE(FiscaalPartnerschap, 0);
    Overzicht([](TFrmTussenstand& D) {
        // Row "Inkomen uit arbeid", the partner's amount: Tag 110.
        TCalcLabel* L = D.Rijen[0].Bedrag[1];
        EXPECT_TRUE(L->isVisibleTo(&D));
        EXPECT_EQ(vq::tag(L), 110);
        QMetaObject::invokeMethod(&D, [&D, L] { D.clinkaarbeidEchtClick(L); }, Qt::QueuedConnection);
    });
    EXPECT_EQ(Zel->HuidigePersoon, 1);
    EXPECT_EQ(Scherm(SchermAangifte).HuidigePaginaNaam(), "0110.00");
}
