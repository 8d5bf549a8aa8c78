#include "foundation/ui/EenvoudigeMelding.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "foundation/Meldingen.h"

namespace {

// Presses the button with this text in the next modal box; an empty text closes the box by its frame.
void antwoord(const QString& knop) {
    QTimer::singleShot(0, [knop] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (knop.isEmpty()) {
            box->close();
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == knop) b->click();
    });
}

TEST(EenvoudigeMelding, ShowsTheMessageModallyAndAnswersTheButtonChosen) {
    RegistreerEenvoudigeMelding();
    antwoord("No");
    EXPECT_EQ(ToonMelding("Opslaan?", mtConfirmation, mbYesNoCancel), mrNo);
    antwoord("");
    EXPECT_EQ(ToonMelding("Opslaan?", mtConfirmation, mbYesNoCancel), mrCancel);
    antwoord("OK");
    EXPECT_EQ(ToonMelding("Klaar", mtInformation, mbOK), mrOk);
    ZetMeldingPresenter({});
}

}  // namespace
