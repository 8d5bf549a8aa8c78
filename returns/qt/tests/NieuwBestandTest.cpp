// The new-return name dialog: the name set, the checks on OK, the fixed folder and VraagNieuweNaam.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "returns/qt/NieuwBestand.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh dialog that points at a temporary folder of its own, and a message
// presenter that records each text and answers mrOk, so that no message box can block the run.
// Tests that need no event loop set the field and click the buttons directly. Where a modal call
// blocks, the user's steps are queued on a timer beforehand and run inside that call. What comes
// out is read from the recorded texts, the modal result and GeefNaam.
struct NieuwBestandTest : ::testing::Test {
    std::vector<AnsiString> meldingen;
    fs::path map;
    std::unique_ptr<TfrmNieuw> d;

    void SetUp() override {
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            meldingen.push_back(T);
            return mrOk;
        });
        // The process id keeps simultaneous runs apart. Tests within one process share the folder
        // name, so TearDown has to delete the folder or a file of one test would be found by the
        // next.
        map = fs::temp_directory_path() / ("nieuw-" + std::to_string(::getpid()));
        fs::create_directories(map);
        d = std::make_unique<TfrmNieuw>();
        d->SetMap(map.string() + "/");
        d->SetExtensie("A21a");
    }
    void TearDown() override {
        d.reset();
        // The presenter captured this fixture's address, so it must be gone before the fixture is.
        ZetMeldingPresenter(nullptr);
        fs::remove_all(map);
    }
};

}  // namespace

// Printable ASCII without the ten characters a Windows file name cannot hold, and the letters and signs of
// Windows-1252, which "Opslaan als" takes as well ("Bakker-\xD6zdemir"): 128 bytes above 127 less the five without a
// character (81 8D 8F 90 9D), the hard space A0 and the soft hyphen AD.
TEST_F(NieuwBestandTest, TheNameSetIsPrintableAsciiAndTheWindows1252LettersWithoutTheTenForbiddenCharacters) {
    int Toegestaan = 0;
    for (int C = 0; C < 256; ++C) Toegestaan += BestandsnaamTekens().Bevat(static_cast<char>(C));
    // Codes 20 to 7E are 95 characters, less ten is 85; the upper half gives 121, so 206 in all.
    // Control characters and 7F add nothing.
    EXPECT_EQ(Toegestaan, (95 - 10) + (128 - 5 - 2));
    for (char C : std::string("\"*./:<>?\\|")) EXPECT_FALSE(BestandsnaamTekens().Bevat(C)) << C;
    for (char C : std::string(" !#()+-;=@[]{}~09AZaz")) EXPECT_TRUE(BestandsnaamTekens().Bevat(C)) << C;
    for (char C : std::string("\xE9\xD6\xDF\x80\x8A\xFF")) EXPECT_TRUE(BestandsnaamTekens().Bevat(C)) << C;
    for (char C : std::string("\x81\x8D\x8F\x90\x9D\xA0\xAD\x1F\x7F")) EXPECT_FALSE(BestandsnaamTekens().Bevat(C)) << int(C);
}

TEST_F(NieuwBestandTest, OkChecksTheNameInOrder) {
    struct Geval {
        const char* Getypt;
        const char* Melding;  // empty: the dialog closes with OK
        const char* VeldNa;
    };
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // first click.
    std::ofstream(map / "Bestaat.A21a") << "x";
    const Geval Gevallen[] = {
        {"   ", "U dient een bestandsnaam op te geven", "   "},
        {" jansen:2020 ", "Ongeldige tekens uit de naam worden verwijderd.", "jansen2020"},
        {"Bestaat", "Een bestand met de naam \"Bestaat.A21a\" is al aanwezig.\r\nKies een andere naam.", "Bestaat"},
        {" Jansen ", "", " Jansen "},
    };
    // All cases use the same dialog. The refused ones come first, so modalResult is still 0 when
    // they check it. In the second case " jansen:2020 " loses its colon and outer blanks, and the
    // dialog stays open with the corrected name.
    for (const Geval& G : Gevallen) {
        meldingen.clear();
        d->eNaamAangifte->setText(vq::qs(G.Getypt));
        d->bbOk->click();
        if (*G.Melding) {
            ASSERT_EQ(meldingen.size(), 1u) << G.Getypt;
            EXPECT_EQ(meldingen[0], G.Melding);
            EXPECT_EQ(d->modalResult(), 0);
        } else {
            EXPECT_TRUE(meldingen.empty());
            // The field keeps the blanks as typed; GeefNaam gives the name without them.
            EXPECT_EQ(d->GeefNaam(), "Jansen");
        }
        EXPECT_EQ(vq::ansi(d->eNaamAangifte->text()), G.VeldNa);
    }
}

TEST_F(NieuwBestandTest, TheCursorStartsInTheNameAndEnterGivesOk) {
    // Queued before showModal, which blocks: the timer fires in the dialog's own event loop.
    QTimer::singleShot(0, d.get(), [this] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        QWidget* Focus = d->focusWidget();
        ASSERT_EQ(Focus, d->eNaamAangifte);
        QTest::keyClicks(Focus, "Jansen");
        QTest::keyClick(Focus, Qt::Key_Return);
    });
    EXPECT_EQ(d->showModal(), vq::mr::Ok);
    EXPECT_EQ(d->GeefNaam(), "Jansen");
}

// Typing takes the letters of Windows-1252 ("\xD6" of "Bakker-\xD6zdemir"); a character the name cannot take is
// dropped with a beep and said on the screen, once for each character: a beep alone says nothing, and many desktops
// do not sound it.
TEST_F(NieuwBestandTest, TypingACharacterOutsideTheSetBeepsAndSaysIt) {
    d->show();
    d->eNaamAangifte->setFocus();
    const int Voor = vq::beepCount();
    auto Typ = [this](const char* Utf8) {
        const QString T = QString::fromUtf8(Utf8);
        // The key code is unknown on purpose, so only the event's text can tell the field which
        // character was typed.
        QKeyEvent Toets(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, T);
        QApplication::sendEvent(d->eNaamAangifte, &Toets);
    };
    QTest::keyClicks(d->eNaamAangifte, "Bakker-");
    Typ("\xC3\x96");  // O with diaeresis
    QTest::keyClicks(d->eNaamAangifte, "z:d:");
    Typ("\xC5\x81");  // L with stroke: no Windows-1252 form
    QTest::keyClicks(d->eNaamAangifte, "emir");
    EXPECT_EQ(vq::ansi(d->eNaamAangifte->text()), "Bakker-\xD6zdemir");
    // Three beeps but two messages: both colons of "z:d:" beep and only the first is reported,
    // then the L with stroke beeps and is reported.
    EXPECT_EQ(vq::beepCount() - Voor, 3);
    EXPECT_EQ(meldingen, (std::vector<AnsiString>{
                             "Het teken \":\" kan niet in de naam van een aangifte staan.\r\nNiet toegestaan zijn: \" * . / : "
                             "< > ? \\ |",
                             "Het teken U+0141 kent het programma niet: het kan niet in de naam van een aangifte staan."}));
    d->bbOk->click();
    EXPECT_EQ(d->modalResult(), vq::mr::Ok);
    EXPECT_EQ(d->GeefNaam(), "Bakker-\xD6zdemir");
}

TEST_F(NieuwBestandTest, ExtensionHelpAndFixedFolder) {
    d->SetExtensie(".A21a");
    EXPECT_EQ(d->Extensie(), ".A21a");
    d->SetExtensie("");
    EXPECT_EQ(d->Extensie(), "");
    d->SetHelpOnderwerp("");
    // isHidden reads the button's own state; isVisible would be false here anyway, as the dialog
    // is never shown.
    EXPECT_TRUE(d->bbHelp->isHidden());
    d->SetHelpOnderwerp("Nieuw_bestand");
    EXPECT_FALSE(d->bbHelp->isHidden());
    d->ZetMapVast(true);
    // Fixing the folder takes 90 pixels off the height (217 to 127), and OK moves up by the same
    // 90 (156 to 66). Releasing it must restore both.
    EXPECT_EQ(d->height(), 127);
    EXPECT_EQ(d->bbOk->y(), 66);
    EXPECT_TRUE(d->bbWijzigMap->isHidden());
    d->ZetMapVast(false);
    EXPECT_EQ(d->height(), 217);
    EXPECT_EQ(d->bbOk->y(), 156);
    EXPECT_FALSE(d->bbWijzigMap->isHidden());
}

TEST_F(NieuwBestandTest, VraagNieuweNaamGivesThePathInMode0AndTheNameInMode1) {
    for (int Modus : {0, 1}) {
        QTimer::singleShot(50, [] {
            // VraagNieuweNaam makes its own dialog, not the fixture's, so it is looked up as the
            // active modal widget.
            auto* D = dynamic_cast<TfrmNieuw*>(QApplication::activeModalWidget());
            ASSERT_NE(D, nullptr);
            D->eNaamAangifte->setText("Partner");
            D->bbOk->click();
        });
        AnsiString Resultaat = "oud";
        EXPECT_TRUE(VraagNieuweNaam("Naam aangifte voormalige partner", "A21a", map.string(), "Nieuw_bestand", Modus,
                                    Resultaat));
        // Neither mode adds the extension to the result.
        EXPECT_EQ(Resultaat, Modus == 0 ? MetBackslash(map.string()) + "Partner" : AnsiString("Partner"));
    }
    QTimer::singleShot(50, [] {
        if (auto* D = dynamic_cast<TfrmNieuw*>(QApplication::activeModalWidget())) D->bbAnnuleren->click();
    });
    AnsiString Resultaat = "oud";
    EXPECT_FALSE(VraagNieuweNaam("Titel", "A21a", map.string(), "", 0, Resultaat));
    // Cancelling empties the caller's text; "oud" does not survive.
    EXPECT_TRUE(Resultaat.empty());
}
