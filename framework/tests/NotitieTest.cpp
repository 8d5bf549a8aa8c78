// The note dialog on the test main form: F8 on a page opens it through the dialog runner, the user types
// and clicks in it, and the note and the own marking land on the page it was asked for.
#include <QClipboard>
#include <QGroupBox>
#include <QPointer>
#include <QTimer>

#include "framework/Notitie.h"
#include "framework/VitComps.h"
#include "framework/VitRBgrp.h"
#include "framework/tests/SchermHulp.h"

namespace {

int Ronde = 0;

// Runs Actie on the note dialog once it is up and active; a run that Actie leaves going ends with OK.
void Tijdens(std::function<void(TfrmNotitie&)> Actie, int Pogingen = 1000, int R = -1) {
    if (R < 0) R = Ronde;
    QTimer::singleShot(5, [Actie = std::move(Actie), Pogingen, R]() mutable {
        if (R != Ronde) return;
        QPointer<TfrmNotitie> D = dynamic_cast<TfrmNotitie*>(QApplication::activeModalWidget());
        if (!D || !D->inModalRun()) {
            if (Pogingen > 0) Tijdens(std::move(Actie), Pogingen - 1, R);
            return;
        }
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        QTest::qWait(20);
        vq::processMessages();
        if (D) Actie(*D);
        if (D && D->inModalRun() && D->modalResult() == 0) QTest::mouseClick(D->bbOk, Qt::LeftButton);
    });
}

void Typ(TVitMemo* Memo, const char* Tekst) {
    Memo->setFocus();
    QTest::keyClicks(Memo, Tekst);
    vq::processMessages();
}

void Kies(TfrmNotitie& D, int Item) {
    QTest::mouseClick(D.rgStatus->Knop(Item), Qt::LeftButton);
    vq::processMessages();
}

struct NotitieDialoog : SchermTest {
    void TearDown() override {
        ++Ronde;
        SchermTest::TearDown();
    }
    TTestHoofdForm& StartMetAangifte() {
        TTestHoofdForm& H = StartSchermen([](TTestHoofdForm& F) { F.Instellingen.Echt = true; });
        H.NotitiesInAangifte = true;
        EXPECT_TRUE(H.Leesgegevens(MaakAangifte("data", "klant")));
        EXPECT_TRUE(H.ActiveerSubForm("Mijn Scherm", "", 1));
        vq::processMessages();
        Gewijzigd = false;
        return H;
    }
    // F8 on the screen, as the user presses it.
    void F8() {
        Hoofdform->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Hoofdform.get()));
        Boek().Veld->setFocus();
        vq::processMessages();
        Toets(Qt::Key_F8);
    }
    std::vector<AnsiString> Regels(TVitSubForm& Scherm, Int32 Pagina) {
        rt::StringList* N = nullptr;
        std::vector<AnsiString> R;
        if (Scherm.GeefPaginaNotitie(Pagina, N))
            for (Int32 I = 0; I < N->count(); ++I) R.push_back((*N)[I]);
        return R;
    }
};

}  // namespace

TEST(NotitieStatus, StatusAndRadioIndex) {
    const std::vector<std::pair<Int32, Int32>> Gevallen{{0, 0}, {6, 1}, {7, 2}, {8, 3}, {9, 4}, {5, 0}, {10, 0}, {-1, 0}};
    for (auto [Status, Index] : Gevallen) EXPECT_EQ(StatusNaarIndex(Status), Index) << Status;
    for (Int32 Index = 0; Index <= 4; ++Index) EXPECT_EQ(StatusNaarIndex(IndexNaarStatus(Index)), Index);
    EXPECT_EQ(IndexNaarStatus(5), 0);
}

TEST_F(NotitieDialoog, F8EditsTheNoteOfThePageAndAMemoChangeSetsTheModifiedFlagAtOnce) {
    TTestHoofdForm& H = StartMetAangifte();
    bool GewijzigdTijdens = false;
    int Hoogte = 0;
    bool Markering = true;
    AnsiString Titel;
    Tijdens([&](TfrmNotitie& D) {
        Hoogte = D.Memo1->height();
        Markering = D.gbMarkering->isVisible();
        Titel = vq::ansi(D.windowTitle());
        Typ(D.Memo1, "huur omhoog");
        GewijzigdTijdens = Gewijzigd;
        QTest::keyClick(D.Memo1, Qt::Key_Return);
        QTest::keyClick(D.Memo1, Qt::Key_Return);
    });
    F8();
    EXPECT_TRUE(GewijzigdTijdens);
    EXPECT_EQ(Hoogte, 240);  // without the marking
    EXPECT_FALSE(Markering);
    EXPECT_EQ(Titel, "Pagina_2");
    // The empty lines at the end are gone.
    EXPECT_EQ(Regels(Boek(), 1), std::vector<AnsiString>{"huur omhoog"});
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(H.Notities.Count() == 0);
    EXPECT_TRUE(NotitieKnop->isVisible());
}

TEST_F(NotitieDialoog, WithTheMarkingModeTheMarkingTextCarriesTheContentsKey) {
    TTestHoofdForm& H = StartMetAangifte();
    H.MarkeringModus = true;
    int Hoogte = 0;
    Tijdens([&](TfrmNotitie& D) {
        Hoogte = D.Memo1->height();
        EXPECT_TRUE(D.gbMarkering->isVisible());
        Kies(D, 2);
        Typ(D.Memo1, "controleren");
    });
    F8();
    EXPECT_LT(Hoogte, 240);
    Int32 Soort = 0;
    AnsiString Tekst;
    ASSERT_TRUE(H.ZoekNotitie("Mijn Scherm", "Pagina_2", Tekst, Soort));
    EXPECT_EQ(Soort, 7);
    EXPECT_EQ(Tekst, "Eigen markering via notitie bij \\Mijn Scherm\\Pagina 2\r\ncontroleren");
    // The next edit starts from the mark and the note; "(geen)" takes the mark away.
    AnsiString Begin;
    int BeginIndex = -1;
    Tijdens([&](TfrmNotitie& D) {
        Begin = D.Memo1->Tekst();
        BeginIndex = D.rgStatus->ItemIndex();
        Kies(D, 0);
    });
    F8();
    EXPECT_EQ(Begin, "controleren");
    EXPECT_EQ(BeginIndex, 2);
    EXPECT_FALSE(H.ZoekNotitie("Mijn Scherm", "Pagina_2", Tekst, Soort));
}

TEST_F(NotitieDialoog, AMarkingTextLongerThan255CharactersIsCut) {
    TTestHoofdForm& H = StartMetAangifte();
    H.MarkeringModus = true;
    Tijdens([&](TfrmNotitie& D) {
        Kies(D, 3);
        D.Memo1->ZetTekst(AnsiString(300, 'w'));
        Gewijzigd = false;
        D.Memo1->setFocus();
        QTest::keyClick(D.Memo1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(D.Memo1, "z");
        EXPECT_TRUE(Gewijzigd);
    });
    F8();
    Int32 Soort = 0;
    AnsiString Tekst;
    ASSERT_TRUE(H.ZoekNotitie("Mijn Scherm", "Pagina_2", Tekst, Soort));
    EXPECT_EQ(Soort, 8);
    EXPECT_EQ(Tekst.size(), 255u);
    EXPECT_EQ(Regels(Boek(), 1), std::vector<AnsiString>{AnsiString(300, 'w') + "z"});
}

TEST_F(NotitieDialoog, AWarningWithoutANoteKeepsTheDialogOpen) {
    StartMetAangifte();
    Hoofdform->MarkeringModus = true;
    bool OpenNaOk = false;
    Tijdens([&](TfrmNotitie& D) {
        Kies(D, 3);
        QTest::mouseClick(D.bbOk, Qt::LeftButton);
        // Once the OK has been refused the dialog is still there, and the user writes the note.
        Tijdens([&](TfrmNotitie& D2) {
            OpenNaOk = D2.isVisible();
            Typ(D2.Memo1, "alsnog");
        });
    });
    F8();
    EXPECT_TRUE(OpenNaOk);
    EXPECT_EQ(Aantal("Geef een omschrijving voor uw waarschuwing in de notitie "), 1);
    EXPECT_EQ(Regels(Boek(), 1), std::vector<AnsiString>{"alsnog"});
}

TEST_F(NotitieDialoog, ANoteIsNotStoredWhenTheUserMovedToAnotherPageMeanwhile) {
    TTestHoofdForm& H = StartMetAangifte();
    H.MarkeringModus = true;
    Tijdens([&](TfrmNotitie& D) {
        Kies(D, 2);
        Typ(D.Memo1, "te laat");
        // The switch of screen closes the dialog behind it.
        H.ActiveerSubForm("Los", "", 0);
    });
    F8();
    vq::processMessages();
    EXPECT_EQ(H.HuidigeSubForm, &Los());
    EXPECT_TRUE(Regels(Boek(), 1).empty());
    EXPECT_TRUE(Regels(Los(), 0).empty());
    EXPECT_EQ(H.Notities.Count(), 0);
}

TEST_F(NotitieDialoog, TheRecordCameBackWithTitleStatusAndDeadlineAsTheDialogLeftThem) {
    TTestHoofdForm& H = StartMetAangifte();
    struct Geval {
        const char* Naam;
        TNoteRec Begin;
        std::function<void(TfrmNotitie&)> Actie;
        AnsiString Titel, Tekst, OplossenVoor;
        Int32 Status;
    };
    TNoteRec Details;
    Details.ToonMarkering = Details.ToonDetails = true;
    Details.Status = 8;
    Details.Titel = "Huur";
    Details.OplossenVoor = "01-03-2021";
    TNoteRec Kaal;
    const AnsiString Lang = "een notitie van ruim vijfendertig tekens lang";
    const std::vector<Geval> Gevallen{
        {"short note, no title", Kaal, [](TfrmNotitie& D) { Typ(D.Memo1, "kort"); }, "kort", "kort", "", 0},
        {"long note, no title", Kaal, [&](TfrmNotitie& D) { Typ(D.Memo1, Lang.c_str()); }, Lang.substr(0, 35), Lang, "", 0},
        {"back to (geen) clears the deadline", Details, [](TfrmNotitie& D) { Kies(D, 0); }, "Huur", "", "", 0},
        {"a status keeps its deadline", Details, [](TfrmNotitie& D) { Typ(D.Memo1, "tekst"); }, "Huur", "tekst",
         "01-03-2021", 8},
    };
    for (const Geval& G : Gevallen) {
        TNoteRec Rec = G.Begin;
        bool DeadlineZichtbaar = false;
        Tijdens([&](TfrmNotitie& D) {
            G.Actie(D);
            DeadlineZichtbaar = D.OplossenVoorCel->isVisible();
        });
        TVitDlgForm* Dialoog = nullptr;
        H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmNotitie>(), reinterpret_cast<std::intptr_t>(&Rec));
        EXPECT_EQ(Rec.Titel, G.Titel) << G.Naam;
        EXPECT_EQ(Rec.Tekst, G.Tekst) << G.Naam;
        EXPECT_EQ(Rec.OplossenVoor, G.OplossenVoor) << G.Naam;
        EXPECT_EQ(Rec.Status, G.Status) << G.Naam;
        EXPECT_EQ(DeadlineZichtbaar, G.Begin.ToonDetails && G.Status != 0) << G.Naam;
        Meldingen.clear();
    }
}

TEST_F(NotitieDialoog, WithoutARecordTheDialogRaises) {
    TTestHoofdForm& H = StartMetAangifte();
    std::vector<std::string> Fouten;
    auto Oud = vq::setExceptionHandler([&](std::exception_ptr E) {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& X) {
            Fouten.push_back(X.what());
        }
    });
    TVitDlgForm* Dialoog = nullptr;
    // The error reaches the application's handler and the run ends by itself.
    EXPECT_EQ(H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmNotitie>(), 0), vq::mr::Cancel);
    vq::setExceptionHandler(std::move(Oud));
    EXPECT_EQ(Fouten, std::vector<std::string>{"TfrmNotitie.initialiseer: aStructure niet gevuld"});
    EXPECT_EQ(Dialoog, nullptr);
}

TEST_F(NotitieDialoog, WithoutTheNoteIndicatorF8DoesNothing) {
    TTestHoofdForm& H = StartMetAangifte();
    H.NotitieControl = nullptr;
    bool Getoond = false;
    Tijdens([&](TfrmNotitie&) { Getoond = true; }, 20);
    F8();
    QTest::qWait(150);
    EXPECT_FALSE(Getoond);
}

// A note pasted from a web page or a mail and typed on a Linux keyboard keeps its letters and reads its minus signs
// as "-", a letter the program's character set lacks as its plain letter; a character without any form (an
// emoji) is left out and named, never stored as "?" unseen. The paste's line breaks stay lines of the note.
TEST_F(NotitieDialoog, TheNoteTakesWhatIsPastedAndTypedWithoutTurningItIntoQuestionMarks) {
    StartMetAangifte();
    Tijdens([&](TfrmNotitie& D) {
        QApplication::clipboard()->setText(
            QString::fromUtf16(u"Zo\u00EB \u2212 \u0141\u00F3d\u017A \U0001F600\nregel 2"));
        D.Memo1->setFocus();
        QTest::keyClick(D.Memo1, Qt::Key_V, Qt::ControlModifier);
        vq::processMessages();
        const QString Getypt = QString::fromUtf16(u" \u22125");
        for (const QChar C : Getypt) QTest::sendKeyEvent(QTest::Click, D.Memo1, Qt::Key(C.unicode()), QString(C), {});
        vq::processMessages();
    });
    F8();
    EXPECT_EQ(Regels(Boek(), 1), (std::vector<AnsiString>{"Zo\xEB - L\xF3" "dz ", "regel 2 -5"}));
    EXPECT_EQ(Aantal("Deze tekens kent het programma niet; ze zijn niet geplakt: U+1F600"), 1);
}
