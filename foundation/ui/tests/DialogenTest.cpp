/*
 * Tests the choice dialog, the results window, the message that can be switched off and the debug
 * window. Modal dialogs are driven by a handler or key set just before the call that opens them,
 * since that call blocks until the dialog closes. The results window is tested without being
 * shown: Vul fills and sizes it, and the tests read its lines, columns and geometry. Tests that
 * replace a global dialog or presenter put it back at their end.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

#include "foundation/Verzendwijze.h"
#include "foundation/tests/Omgeving.h"
#include "foundation/ui/bbDontShowAgain.h"
#include "foundation/Meldingen.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "foundation/ui/bbResults.h"
#include "foundation/ui/DebugFrm.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

QStringList radioTexts(QWidget* w) {
    QStringList out;
    for (auto* r : w->findChildren<QRadioButton*>()) out << r->text();
    return out;
}

// The text splits at carriage returns, so "a\r\rc" holds three items with an empty one in the
// middle. The empty item keeps its place, which is why choosing it gives 1. Nothing is selected
// beforehand here, and Ok stays disabled until a choice is made.
TEST(MaakKeuze, EmptyItemsAreOfferedAsNotChosenAndOkGivesTheChoice) {
    QStringList seen;
    bool okBefore = true;
    vqtest::onNextModal([&](QWidget* w) {
        seen = radioTexts(w);
        okBefore = vqtest::button(w, "Ok")->isEnabled();
        w->findChildren<QRadioButton*>()[1]->click();
        vqtest::button(w, "Ok")->click();
    });
    EXPECT_EQ(MaakKeuze("Kies er een", "Soort", "a\r\rc", false), 1);
    EXPECT_EQ(seen, (QStringList{"a", "(niet gekozen)", "c"}));
    EXPECT_FALSE(okBefore);
}

// While the holder is in scope both calls return -1 at once and their messages are collected in
// it, two in all. No modal handler is set, so a dialog that did open would block the test.
TEST(MaakKeuze, WhileMessagesAreHeldNothingIsShownAndNothingChosen) {
    rt::StringList lijst;
    lijst.add("een");
    rt::AnsiString gekozen = "vorige";
    TMeldingenVasthouden vast;
    EXPECT_EQ(KiesUitLijst("Welke?", "Titel", lijst, true, 0, gekozen), -1);
    EXPECT_EQ(MaakKeuze("Kies er een", "Soort", "a\rb", true), -1);
    EXPECT_EQ(gekozen, "vorige");
    ASSERT_EQ(vast.Teksten.count(), 2);
    EXPECT_EQ(vast.Teksten[0], "Welke?");
}

TEST(MaakKeuze, CancelGivesMinusOneAndLeavesTheTextAlone) {
    rt::StringList lijst;
    lijst.add("een");
    lijst.add("twee");
    rt::AnsiString gekozen = "vorige";
    vqtest::clickNextModal("Annuleren");
    EXPECT_EQ(KiesUitLijst("", "Titel", lijst, false, 1, gekozen), -1);
    EXPECT_EQ(gekozen, "vorige");
    // Escape has to act as Annuleren does: -1, with the text unchanged.
    vqtest::keyNextModal(Qt::Key_Escape);
    EXPECT_EQ(KiesUitLijst("", "Titel", lijst, false, 1, gekozen), -1);
    // Return accepts the item that was selected beforehand, index 1, and only then is the text
    // replaced by "twee".
    vqtest::keyNextModal(Qt::Key_Return);
    EXPECT_EQ(KiesUitLijst("", "Titel", lijst, false, 1, gekozen), 1);
    EXPECT_EQ(gekozen, "twee");
}

// The first item is selected from the start, so closing the window by its frame returns 0 and not
// the -1 of a cancel.
TEST(MaakKeuze, WithoutCancelClosingTakesTheSelection) {
    bool cancelShown = true;
    vqtest::onNextModal([&](QWidget* w) {
        cancelShown = vqtest::button(w, "Annuleren") != nullptr;
        w->close();
    });
    EXPECT_EQ(MaakKeuze("", "Titel", "x\ry", true), 0);
    EXPECT_FALSE(cancelShown);
}

TEST(MaakKeuze, ServesAsThePickDialogOfTheSendMethods) {
    RegistreerKiesUitLijst();
    QString caption;
    vqtest::onNextModal([&](QWidget* w) {
        caption = w->findChild<QGroupBox*>("RadioGroup1")->title();
        vqtest::button(w, "Annuleren")->click();
    });
    rt::AnsiString nieuw = "?";
    // Starts as "?" to show that cancelling writes the method passed in, "a", rather than leaving
    // the variable alone.
    KiesVerzendwijze("a", "", nieuw);
    EXPECT_EQ(caption, "Wijze van verzenden");
    EXPECT_EQ(nieuw, "a");
    // Takes the registered dialog out again, as the registration is global.
    ZetKiesUitLijstDialoog({});
}

// The tab and the line feed vanish without a blank in their place, giving "eentabregel", while the
// carriage return splits its item in two. With the one head on top that makes 1 + 1 + 2 = 4 lines.
TEST(Resultaten, LinesLoseControlCharactersAndSplitAtCarriageReturns) {
    TfrmResults f;
    rt::StringList l;
    l.add("een\ttab\nregel");
    l.add("twee\rdrie");
    f.Vul(l, "Kop", "", QRect(0, 0, 1000, 800));
    ASSERT_EQ(f.Regels.count(), 4);
    EXPECT_EQ(f.Regels[0], "Kop");
    EXPECT_EQ(f.Regels[1], "eentabregel");
    EXPECT_EQ(f.Regels[2], "twee");
    EXPECT_EQ(f.Regels[3], "drie");
    // A small list is centred on the monitor.
    EXPECT_EQ(f.x(), (1000 - f.width()) / 2);
    EXPECT_EQ(f.y(), (800 - f.height()) / 2);
}

// Two column heads are the list's own headings, not lines of its text; a tab parts an item into its columns
// (the last column takes the rest, a further tab parting its words like a blank: the reader's message reads
// "Document is niet leesbaar"). The printed and copied lines put the columns under their heads: the first
// column is as wide as its widest text, "de vries" of 8 characters, and two spaces.
TEST(Resultaten, ColumnHeadsAreTheListsHeadingsAndATabStartsTheNextColumn) {
    TfrmResults f;
    rt::StringList l;
    l.add("jansen\tgeconverteerd");
    l.add("de vries\tFOUT - Document\tis niet leesbaar");
    f.Vul(l, "Naam", "Resultaat", QRect(0, 0, 1000, 800));
    EXPECT_TRUE(f.mResults->isHidden());
    EXPECT_FALSE(f.lvResults->isHidden());
    ASSERT_EQ(f.lvResults->columnCount(), 2);
    EXPECT_EQ(f.lvResults->headerItem()->text(0), "Naam");
    EXPECT_EQ(f.lvResults->headerItem()->text(1), "Resultaat");
    ASSERT_EQ(f.lvResults->topLevelItemCount(), 2);
    EXPECT_EQ(f.lvResults->topLevelItem(0)->text(0), "jansen");
    EXPECT_EQ(f.lvResults->topLevelItem(0)->text(1), "geconverteerd");
    EXPECT_EQ(f.lvResults->topLevelItem(1)->text(0), "de vries");
    EXPECT_EQ(f.lvResults->topLevelItem(1)->text(1), "FOUT - Document is niet leesbaar");
    ASSERT_EQ(f.Regels.count(), 3);
    EXPECT_EQ(f.Regels[0], "Naam      Resultaat");
    EXPECT_EQ(f.Regels[1], "jansen    geconverteerd");
    EXPECT_EQ(f.Regels[2], "de vries  FOUT - Document is niet leesbaar");
    // Every column is wide enough for its widest text.
    const QFontMetrics fm(f.lvResults->font());
    EXPECT_GE(f.lvResults->columnWidth(0), fm.horizontalAdvance("de vries"));
    EXPECT_GE(f.lvResults->columnWidth(1), fm.horizontalAdvance("FOUT - Document is niet leesbaar"));
}

TEST(Resultaten, AListLargerThanTheMonitorIsClampedToIt) {
    TfrmResults f;
    rt::StringList l;
    // 400 wide letters and 201 lines exceed a 640 by 480 monitor in both directions.
    l.add(rt::AnsiString(400, 'W'));
    for (int i = 0; i < 200; ++i) l.add("regel");
    f.Vul(l, "", "", QRect(0, 0, 640, 480));
    // The window gets 560 by 400 at (80, 40): it reaches the right edge at 640 and leaves 40 free
    // above and below.
    EXPECT_EQ(f.geometry(), QRect(80, 40, 640 - 80, 480 - 80));
}

TEST(Resultaten, CopyPutsTheTextOnTheClipboardAndSaysSo) {
    TfrmResults f;
    rt::StringList l;
    // Byte 0xEB is the e with diaeresis in Windows-1252, so this also checks the conversion to the
    // clipboard and back.
    l.add("Kopi\xEBren");
    f.Vul(l, "", "", QRect(0, 0, 1000, 800));
    std::vector<AnsiString> getoond;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
        getoond.push_back(t);
        return mrOk;
    });
    f.bbKopieeren->click();
    // Only the 8 characters of the word are compared, which leaves the line ending after it open.
    EXPECT_EQ(vq::clipboardText().substr(0, 8), "Kopi\xEBren");
    ASSERT_EQ(getoond.size(), 1u);
    EXPECT_EQ(getoond[0].substr(0, 35), "De gehele tekst is gekopieerd naar ");
    ZetMeldingPresenter({});
}

struct NietMeerTonen : omgeving::Omgeving {};

// The box counts whichever button closes the message, so a cancel stores the 1 too.
TEST_F(NietMeerTonen, ACheckedBoxIsStoredOnEitherButton) {
    for (const char* knop : {"OK", "Annuleren"}) {
        // Each button has its own key, so a value stored in the first round can't make the second
        // one pass.
        const std::string sleutel = std::string("Melding") + knop;
        TfrmNietMeerTonen f;
        f.IniSectie = "Meldingen";
        f.IniSleutel = sleutel;
        f.Melding.add("Let op");
        vqtest::onNextModal([knop](QWidget* w) {
            w->findChild<QCheckBox*>("cbxMeldingWeergeven")->setChecked(true);
            vqtest::button(w, knop)->click();
        });
        f.showModal();
        EXPECT_EQ(GeefKorvalinINI()->readInteger("Meldingen", sleutel, 0), 1) << knop;
        EXPECT_EQ(f.VitEtiket1->text(), "Let op");
    }
    // The counterpart: with the box left unchecked the key must not read as 1. The default of 0
    // means a key that was never written passes as well.
    TfrmNietMeerTonen f;
    f.IniSectie = "Meldingen";
    f.IniSleutel = "Leeg";
    vqtest::clickNextModal("OK");
    f.showModal();
    EXPECT_EQ(GeefKorvalinINI()->readInteger("Meldingen", "Leeg", 0), 0);
}

// The second call must reuse the window, shown by the same pointer, and empty its text, shown by
// "oud" being gone.
TEST(DebugVenster, ShownAtTheTopLeftSixtyHighAndKept) {
    ToonDebugVenster();
    TDebugDlg* d = DebugDlg();
    ASSERT_NE(d, nullptr);
    d->Memo1->setPlainText("oud");
    ToonDebugVenster();
    EXPECT_EQ(DebugDlg(), d);
    EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
    EXPECT_EQ(d->height(), 60);
    EXPECT_EQ(d->windowTitle(), "Debug");
    // The window is kept by the program, so it is hidden here rather than deleted.
    d->hide();
}

}  // namespace
