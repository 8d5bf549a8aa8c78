// The date picker: the keys that close it and move the date, the date it gives back, its size, and a
// date it cannot read.
#include <QCalendarWidget>
#include <QToolButton>

#include "framework/bbKiesDatum.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

// Keys pressed, and released, in the picker once it is up.
void ToetsenInVolgendVenster(std::vector<Qt::Key> Toetsen) {
    // Must be called before the picker opens, because KiesDatum returns only after the dialog has
    // closed. The focus is looked up again for each key, as an earlier key may have moved it;
    // without a focus widget the window itself gets the key.
    vqtest::onNextModal([Toetsen](QWidget* W) {
        for (Qt::Key T : Toetsen) {
            QWidget* D = W->focusWidget() ? W->focusWidget() : W;
            QTest::keyClick(D, T);
        }
    });
}

TEST(KiesDatum, PagingAndArrowsMoveTheDate) {
    struct Geval {
        const char* start;
        std::vector<Qt::Key> toetsen;
        const char* uitkomst;
    };
    // A page key moves a month and cuts the day to the length of the new month, so 31 January 2021
    // becomes 28 February. Left and Right move a day, Up and Down a week: 28 February 2020 plus 7
    // days is 6 March, as that February has 29.
    const Geval Gevallen[] = {
        {"30012021", {Qt::Key_PageDown}, "28022021"},
        {"31012020", {Qt::Key_PageDown}, "29022020"},  // the real calendar: 2020 is a leap year
        {"31012021", {Qt::Key_PageDown}, "28022021"},
        {"15022020", {Qt::Key_PageDown}, "15032020"},
        {"15122020", {Qt::Key_PageDown}, "15012021"},
        {"15032020", {Qt::Key_PageUp}, "15022020"},
        {"31032021", {Qt::Key_PageUp}, "28022021"},
        {"31032020", {Qt::Key_PageUp}, "29022020"},
        {"15022020", {Qt::Key_Left}, "14022020"},
        {"15022020", {Qt::Key_Up}, "08022020"},
        {"28022020", {Qt::Key_Right}, "29022020"},
        {"28022020", {Qt::Key_Down}, "06032020"},
    };
    for (const auto& G : Gevallen) {
        AnsiString Datum = G.start;
        auto Toetsen = G.toetsen;
        // Return accepts the picker, so each case ends with KiesDatum giving true and writing the
        // date back.
        Toetsen.push_back(Qt::Key_Return);
        ToetsenInVolgendVenster(Toetsen);
        EXPECT_TRUE(KiesDatum(Datum, 8)) << G.start;
        EXPECT_EQ(Datum, G.uitkomst) << G.start;
    }
}

TEST(KiesDatum, CancelLeavesTheTextAndOkIsCutToTheLength) {
    AnsiString Datum = "01022020";
    // The date is moved before Escape, so the unchanged text shows that a cancelled choice is not
    // written back.
    ToetsenInVolgendVenster({Qt::Key_PageDown, Qt::Key_Escape});
    EXPECT_FALSE(KiesDatum(Datum, 8));
    EXPECT_EQ(Datum, "01022020");
    vqtest::clickNextModal("Annuleren");
    EXPECT_FALSE(KiesDatum(Datum, 8));
    EXPECT_EQ(Datum, "01022020");
    vqtest::clickNextModal("Ok");
    // With length 6 the text 01022020 keeps its first six characters, 010220.
    EXPECT_TRUE(KiesDatum(Datum, 6));
    EXPECT_EQ(Datum, "010220");
}

TEST(KiesDatum, ADateOfAnotherFormGivesTheConversionsError) {
    // Texts of 5, 7 and 9 characters. No key is queued for a dialog, so the exception has to come
    // before one waits for input.
    for (const char* Fout : {"12345", "1234567", "123456789"}) {
        AnsiString Datum = Fout;
        try {
            KiesDatum(Datum, 8);
            ADD_FAILURE() << Fout;
        } catch (const rt::Exception& E) {
            EXPECT_STREQ(E.what(), "ongeldige datum") << Fout;
        }
        EXPECT_EQ(Datum, Fout);
    }
    // An empty text is no error, unlike the wrong lengths above: the picker opens and Return
    // accepts its starting date.
    AnsiString Leeg;
    vqtest::keyNextModal(Qt::Key_Return);
    EXPECT_TRUE(KiesDatum(Leeg, 8));
    EXPECT_EQ(Leeg, "30121899");  // the conversion's zero date
}

TEST(KiesDatum, TheDialogFitsItsCalendar) {
    TdlgKiesDatum D;
    D.ZetDatum(QDate(2020, 2, 15));
    D.show();
    vq::processMessages();
    EXPECT_EQ(D.windowTitle(), "Kies datum");
    // Measured against the calendar's own size hint, since that varies with style and font.
    const QSize Kalender = D.MonthCalendar1->sizeHint();
    EXPECT_EQ(D.width(), Kalender.width());
    EXPECT_EQ(D.height(), Kalender.height() + 37);
    EXPECT_EQ(D.sbOk->text(), "Ok");
    EXPECT_TRUE(D.sbOk->font().bold());
    EXPECT_EQ(D.sbCancel->text(), "Annuleren");
}

}  // namespace
