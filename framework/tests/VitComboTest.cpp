#include "framework/VitCombo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>

#include "framework/tests/InvoerHulp.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Tekst.h"

namespace {

// A test form with one combo box bound to a text of 40 characters or to an integer, and a clock of its own
// for the type-ahead.
struct ComboBox : InvoerTest {
    FormPtr<TTestForm> form;
    TVitComboBox* c = nullptr;
    AnsiString tekst;
    Int32 getal = 0;
    bool alsGetal = false;
    std::int64_t tijd = 100000;  // ms

    void SetUp() override {
        InvoerTest::SetUp();
        ZetComboKlok([this] { return tijd; });
    }
    void TearDown() override {
        if (c && c->LijstOpen()) c->hidePopup();
        vq::processMessages();
        form.reset();
        InvoerTest::TearDown();
    }
    void Bouw(const std::function<void(TVitComboBox&)>& Maak, bool Tonen = true) {
        form = CreeerForm<TTestForm>(
            [&](TTestForm& F) {
                c = F.Nieuw<TVitComboBox>();
                c->setObjectName("Keuze");
                c->setGeometry(10, 10, 200, 20);
                if (Maak) Maak(*c);
            },
            [this](TTestForm&) {
                if (alsGetal) KoppelComboBoxGetal(*c, getal);
                else KoppelComboBoxTekst(*c, 40, tekst);
            });
        if (Tonen) ToonActief(*form);
    }
    // A pick-one list of an integer over these items.
    void BouwLijst(std::initializer_list<const char*> Items, Int32 Start = -1,
                   const std::function<void(TVitComboBox&)>& Extra = {}) {
        alsGetal = true;
        getal = Start;
        Bouw([&](TVitComboBox& C) {
            C.SetHetType(valInt);
            for (const char* I : Items) C.addItem(I);
            if (Extra) Extra(C);
        });
    }
    // The focus reports are counted from here.
    void NaarCombo() {
        form->Voor->setFocus();
        vq::processMessages();
        form->Berichten.clear();
        Toets(Qt::Key_Tab);
        ASSERT_EQ(Focus(), c);
    }
    AnsiString Tekst() const { return vq::ansi(c->lineEdit()->text()); }
};

TVeldWaarde Waarde(TvalType Soort, const AnsiString& Tekst, Int32 Getal = 0) {
    TVeldWaarde W;
    W.Soort = Soort;
    W.Tekst = Tekst;
    W.IntWaarde = Getal;
    return W;
}

// ---- values

TEST_F(ComboBox, AnIntegerListShowsItsItemAndStoresTheItemPickedWhenTheListCloses) {
    BouwLijst({"Appel", "Geel", "Gerst", "Zwart"}, 2);
    EXPECT_EQ(c->currentIndex(), 2);
    EXPECT_EQ(Tekst(), "Gerst");
    NaarCombo();
    EXPECT_EQ(form->Aantal(vq::msg::InputControlFocused), 1);
    form->Berekeningen = 0;
    Typ("a");  // the first item, with the list dropped down
    EXPECT_TRUE(c->LijstOpen());
    EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_EQ(getal, 2);  // not yet: the list is open
    Toets(Qt::Key_Escape);
    EXPECT_FALSE(c->LijstOpen());
    EXPECT_EQ(getal, 0);
    EXPECT_EQ(form->Berekeningen, 1);
    EXPECT_EQ(Focus(), c);
    // Leaving unchanged stores nothing more.
    Toets(Qt::Key_Tab);
    EXPECT_EQ(Focus(), form->Na);
    EXPECT_EQ(form->Berekeningen, 1);
}

TEST_F(ComboBox, SetWaardeFindsTheLastMatchingItem) {
    struct Geval {
        TvalType hetType;
        bool caseSensitive;
        TVeldWaarde waarde;
        Int32 index;
    };
    const Geval Gevallen[] = {
        {valJN, false, Waarde(val1KarStr, "N"), 1},   // first character, any case: "Nee"
        {valJN, false, Waarde(valJN, "j"), 0},
        {val1KarStr, false, Waarde(val1KarStr, "z"), 3},  // the last item beginning with "z" wins
        {valTekst, false, Waarde(valTekst, "NEE"), 1},
        {valTekst, true, Waarde(valTekst, "NEE"), -1},
        {valTekst, false, Waarde(valTekst, "Ne"), -1},    // a whole text must match
        {valInt, false, Waarde(valInt, "", 2), 2},
        {valInt, false, Waarde(valInt, "", 4), -1},       // outside -1 .. count - 1
        {valInt, false, Waarde(valInt, "", -7), -1},
        {valPosInt, false, Waarde(valInt, "", -1), 0},    // MustBeSelected turns -1 into the first item
    };
    for (const Geval& G : Gevallen) {
        TVitComboBox C;
        C.SetHetType(G.hetType);
        C.SetCaseSensitive(G.caseSensitive);
        C.addItems({"Ja", "Nee", "Zog", "zag"});
        C.SetWaarde(G.waarde);
        EXPECT_EQ(C.currentIndex(), G.index) << int(G.hetType) << " " << G.waarde.Tekst;
        EXPECT_EQ(vq::ansi(C.lineEdit()->text()), G.index >= 0 ? vq::ansi(C.itemText(G.index)) : "");
    }
}

TEST_F(ComboBox, GetWaardeGivesTheValueOfTheKind) {
    struct Geval {
        TvalType hetType;
        bool vrij;
        const char* invoer;  // free text typed, or the item chosen
        TVeldWaarde verwacht;
    };
    const Geval Gevallen[] = {
        {valJN, false, "Nee", Waarde(valJN, "n")},
        {val1KarStr, false, "Nee", Waarde(val1KarStr, "n")},
        {valTekst, false, "Nee", Waarde(valTekst, "Nee")},
        {valInt, false, "nog", Waarde(valInt, "", 2)},
        {val1KarStr, true, "  Xyz ", Waarde(val1KarStr, "x")},
        {valTekst, true, "  Xyz ", Waarde(valTekst, "Xyz")},
    };
    for (const Geval& G : Gevallen) {
        TVitComboBox C;
        C.SetHetType(G.hetType);
        C.SetAlleenLezen(!G.vrij);
        C.addItems({"Ja", "Nee", "nog"});
        if (G.vrij) C.lineEdit()->setText(G.invoer);
        else C.setCurrentIndex(C.findText(G.invoer));
        const TVeldWaarde W = C.GetWaarde();
        EXPECT_EQ(W.Soort, G.verwacht.Soort);
        EXPECT_EQ(W.Tekst, G.verwacht.Tekst) << G.invoer;
        EXPECT_EQ(W.IntWaarde, G.verwacht.IntWaarde);
    }
    TVitComboBox Leeg;
    Leeg.SetHetType(valInt);
    EXPECT_EQ(Leeg.GetWaarde().IntWaarde, -1);
    TVitComboBox Lang;
    Lang.SetAlleenLezen(false);
    Lang.lineEdit()->setText(QString(300, 'a'));
    EXPECT_EQ(Lang.GetWaarde().Tekst.size(), 255u);
}

TEST_F(ComboBox, AValueOfAnotherKindIsRefusedWithTheBoxName) {
    struct Geval {
        TvalType hetType;
        TvalType soort;
    };
    for (const Geval G : {Geval{valTekst, valInt}, Geval{valInt, valTekst}, Geval{valInt, valExt},
                          Geval{valJN, valDatum}, Geval{valDatum, valTekst}}) {
        TVitComboBox C;
        C.setObjectName("cbSoort");
        C.SetHetType(G.hetType);
        try {
            C.SetWaarde(Waarde(G.soort, "x"));
            ADD_FAILURE() << int(G.hetType) << " " << int(G.soort);
        } catch (const EvalError& E) {
            EXPECT_STREQ(E.what(), "Verkeerd validatietype in SetWaarde bij cbSoort");
        }
    }
}

TEST_F(ComboBox, BoxesOfTheRarerKindsShowTheValuesTheBindingListGives) {
    // The binding list labels a valPosInt variable valInt and a valTekstMetAcc one valTekst.
    alsGetal = true;
    getal = 1;
    Bouw([](TVitComboBox& C) {
        C.SetHetType(valPosInt);
        C.addItems({"Een", "Twee"});
    });
    EXPECT_EQ(c->currentIndex(), 1);
    form.reset();
    alsGetal = false;
    tekst = "Caf\xE9";
    Bouw([](TVitComboBox& C) {
        C.SetHetType(valTekstMetAcc);
        C.SetAlleenLezen(false);
    });
    EXPECT_EQ(Tekst(), "Caf\xE9");
}

TEST_F(ComboBox, ThePropertyRulesAreKept) {
    TVitComboBox C;
    EXPECT_EQ(C.HetType(), valTekst);
    EXPECT_TRUE(C.AlleenLezen());
    EXPECT_EQ(C.font().pointSize(), 10);
    EXPECT_EQ(C.maxVisibleItems(), 8);
    C.SetAlleenLezen(false);
    C.SetCaseSensitive(true);
    EXPECT_TRUE(C.CaseSensitive());
    C.SetHetType(valPosInt);  // a pick-one list that must have a choice, never case-sensitive
    EXPECT_TRUE(C.AlleenLezen());
    EXPECT_TRUE(C.MustBeSelected());
    EXPECT_FALSE(C.CaseSensitive());
    C.SetAlleenLezen(false);
    C.SetMustBeSelected(false);
    C.SetCaseSensitive(true);
    EXPECT_TRUE(C.AlleenLezen());
    EXPECT_TRUE(C.MustBeSelected());
    EXPECT_FALSE(C.CaseSensitive());
    C.SetHetType(valJN);
    C.SetAlleenLezen(false);
    EXPECT_TRUE(C.AlleenLezen());
    C.SetMustBeSelected(false);
    EXPECT_FALSE(C.MustBeSelected());
    C.SetHetType(valTekstMetAcc);
    C.SetAlleenLezen(false);
    EXPECT_FALSE(C.AlleenLezen());
    EXPECT_FALSE(C.lineEdit()->isReadOnly());
}

// ---- type-ahead

TEST_F(ComboBox, TypeAheadAppendsWithinThreeSecondsAndStartsAgainAfter) {
    struct Geval {
        std::int64_t pauze;  // ms before the second character
        Int32 index;
        const char* zoektekst;
        int beeps;
    };
    // "g" finds Geel; "gr" within the time finds Graan; "r" alone finds no item beginning with it, and the
    // first one not smaller than "R" is Zwart (with a beep).
    for (const Geval G : {Geval{2900, 3, "gr", 0}, Geval{3000, 4, "r", 1}}) {
        BouwLijst({"Appel", "GEEL", "Gerst", "Graan", "Zwart"});
        NaarCombo();
        const int Voor = vq::beepCount();
        Typ("g");
        EXPECT_EQ(c->currentIndex(), 1);
        tijd += G.pauze;
        Typ("r");
        EXPECT_EQ(c->currentIndex(), G.index) << G.pauze;
        EXPECT_EQ(ComboZoektekst(), G.zoektekst);
        EXPECT_EQ(vq::beepCount() - Voor, G.beeps);
        c->hidePopup();
        vq::processMessages();
    }
}

TEST_F(ComboBox, AnEleventhCharacterStartsANewSearch) {
    BouwLijst({"aaaaaaaaaa", "b"});
    NaarCombo();
    Typ("aaaaaaaaaa");
    EXPECT_EQ(ComboZoektekst(), "aaaaaaaaaa");
    Typ("b");
    EXPECT_EQ(ComboZoektekst(), "b");
    EXPECT_EQ(c->currentIndex(), 1);
}

TEST_F(ComboBox, APrefixNoItemHasSelectsTheNextItemOrTheLastWithABeep) {
    struct Geval {
        const char* getypt;
        Int32 index;
    };
    for (const Geval G : {Geval{"b", 1}, Geval{"gz", 3}, Geval{"zz", 3}, Geval{"A", 0}}) {
        BouwLijst({"Appel", "Geel", "", "Zwart"});
        NaarCombo();
        const int Voor = vq::beepCount();
        Typ(G.getypt);
        EXPECT_EQ(c->currentIndex(), G.index) << G.getypt;
        EXPECT_EQ(vq::beepCount() - Voor, G.index == 0 ? 0 : 1) << G.getypt;
        c->hidePopup();
        vq::processMessages();
    }
}

// ---- keys

TEST_F(ComboBox, BackspaceAndDeleteEmptyAPickOneListUnlessItMustHaveAChoice) {
    for (const bool Moet : {false, true}) {
        for (const Qt::Key K : {Qt::Key_Backspace, Qt::Key_Delete}) {
            BouwLijst({"Appel", "Geel"}, 1, [Moet](TVitComboBox& C) { C.SetMustBeSelected(Moet); });
            NaarCombo();
            ComboZoektekst() = "ge";
            const int Voor = vq::beepCount();
            Toets(K);
            EXPECT_EQ(vq::beepCount(), Voor);  // the key searches nothing
            EXPECT_FALSE(c->LijstOpen());
            EXPECT_EQ(c->currentIndex(), Moet ? 1 : -1);
            EXPECT_EQ(Tekst(), Moet ? "Geel" : "");
            EXPECT_EQ(ComboZoektekst(), Moet ? "ge" : "");
            Toets(Qt::Key_Tab);
            EXPECT_EQ(getal, Moet ? 1 : -1);
        }
    }
}

TEST_F(ComboBox, UpAndDownInAClosedBoxMoveTheFocus) {
    BouwLijst({"Appel", "Geel"}, 0);
    NaarCombo();
    Toets(Qt::Key_Up);
    EXPECT_EQ(Focus(), form->Voor);
    EXPECT_EQ(LaatsteVerlaatRichting, 2);
    NaarCombo();
    Toets(Qt::Key_Down);
    EXPECT_EQ(Focus(), form->Na);
    EXPECT_EQ(LaatsteVerlaatRichting, 1);
    EXPECT_EQ(c->currentIndex(), 0);
}

TEST_F(ComboBox, AltDownOpensTheListAndShiftDownReleasedTogglesIt) {
    BouwLijst({"Appel", "Geel"}, 0);
    NaarCombo();
    Toets(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(c->LijstOpen());
    Toets(Qt::Key_Escape);
    EXPECT_FALSE(c->LijstOpen());
    EXPECT_EQ(Focus(), c);
    // A held key acts once: its repeated releases do nothing.
    QTest::sendKeyEvent(QTest::Release, c, Qt::Key_Down, QString(), Qt::ShiftModifier);
    vq::processMessages();
    EXPECT_TRUE(c->LijstOpen());
    QKeyEvent Herhaald(QEvent::KeyRelease, Qt::Key_Down, Qt::ShiftModifier, QString(), true);
    QApplication::sendEvent(Focus(), &Herhaald);
    vq::processMessages();
    EXPECT_TRUE(c->LijstOpen());
    QTest::sendKeyEvent(QTest::Release, Focus(), Qt::Key_Down, QString(), Qt::ShiftModifier);
    vq::processMessages();
    EXPECT_FALSE(c->LijstOpen());
}

TEST_F(ComboBox, EnterMovesOnLikeTabAndKeepsTheChoiceOfTheOpenList) {
    for (const Qt::Key K : {Qt::Key_Return, Qt::Key_Tab}) {
        BouwLijst({"Appel", "Geel", "Gerst"}, 0);
        NaarCombo();
        form->Berekeningen = 0;
        Toets(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(c->LijstOpen());
        Toets(Qt::Key_Down);  // the open list moves its highlight only
        Toets(Qt::Key_Down);
        EXPECT_EQ(c->currentIndex(), 0);
        Toets(K);
        EXPECT_FALSE(c->LijstOpen());
        EXPECT_EQ(c->currentIndex(), 2);
        EXPECT_EQ(getal, 2);
        EXPECT_EQ(Focus(), form->Na);
        EXPECT_EQ(LaatsteVerlaatRichting, 1);
        EXPECT_EQ(form->Berekeningen, 1);
    }
    BouwLijst({"Appel", "Geel", "Gerst"}, 0);
    NaarCombo();
    Toets(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), form->Voor);
    EXPECT_EQ(LaatsteVerlaatRichting, 2);
}

// A test form that counts the page keys it is given.
struct PaginaForm : TTestForm {
    using TTestForm::TTestForm;
    int Paginatoetsen = 0;
    void keyDown(vq::KeyInfo& K) override {
        if (K.key == vq::vk::Next || K.key == vq::vk::Prior) ++Paginatoetsen;
    }
};

TEST_F(ComboBox, ThePageKeysCloseTheListAndGoToTheScreen) {
    Int32 Getal = 0;
    TVitComboBox* C = nullptr;
    auto F = CreeerForm<PaginaForm>(
        [&](TTestForm& T) {
            C = T.Nieuw<TVitComboBox>();
            C->SetHetType(valInt);
            C->addItems({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
        },
        [&](TTestForm&) { KoppelComboBoxGetal(*C, Getal); });
    ToonActief(*F);
    C->setFocus();
    vq::processMessages();
    Toets(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(C->LijstOpen());
    Toets(Qt::Key_PageDown);
    EXPECT_FALSE(C->LijstOpen());
    EXPECT_EQ(F->Paginatoetsen, 1);
    EXPECT_EQ(C->currentIndex(), 0);  // the list did not page
    F->Paginatoetsen = 0;
    Toets(Qt::Key_PageUp);  // closed: the screen's key preview, then the box sends it on
    EXPECT_EQ(F->Paginatoetsen, 2);
    EXPECT_EQ(C->currentIndex(), 0);
    F.reset();
}

TEST_F(ComboBox, OpeningMovesThePointerOutOfTheListArea) {
    BouwLijst({"Appel", "Geel"}, 0);
    const QPoint Binnen = c->mapToGlobal(QPoint(5, c->height() + 10));
    QCursor::setPos(Binnen);
    if (QCursor::pos() != Binnen) GTEST_SKIP() << "the platform does not move the pointer";
    c->VerplaatsMuis();
    EXPECT_EQ(QCursor::pos(), c->mapToGlobal(QPoint(c->width() - 10, c->height() / 2)));
    const QPoint Buiten = c->mapToGlobal(QPoint(c->width() + 50, 0));
    QCursor::setPos(Buiten);
    c->VerplaatsMuis();
    EXPECT_EQ(QCursor::pos(), Buiten);
}

TEST_F(ComboBox, LeftAndRightBeepInAPickOneList) {
    BouwLijst({"Appel", "Geel"}, 1);
    NaarCombo();
    const int Voor = vq::beepCount();
    Toets(Qt::Key_Left);
    Toets(Qt::Key_Right);
    EXPECT_EQ(vq::beepCount() - Voor, 2);
    EXPECT_EQ(c->currentIndex(), 1);
    Toets(Qt::Key_Right, Qt::ShiftModifier);  // with Shift: the whole text selected
    EXPECT_EQ(c->lineEdit()->selectedText(), "Geel");
    EXPECT_EQ(vq::beepCount() - Voor, 2);
}

TEST_F(ComboBox, APickOneListTakesNoTypingInItsEditPart) {
    BouwLijst({"Appel", "Geel"}, 1);
    NaarCombo();
    Typ("x");
    EXPECT_EQ(Tekst(), "Geel");  // "x" searched (and found no item beginning with it), nothing typed
    EXPECT_TRUE(c->lineEdit()->isReadOnly());
}

// ---- free text and its history

TEST_F(ComboBox, AFreeTextIsAddedToTheHistoryOnceWhenLeft) {
    Bouw([](TVitComboBox& C) {
        C.SetAlleenLezen(false);
        C.GeschiedenisOpslaan = true;
        C.addItems({"Amsterdam"});
    });
    NaarCombo();
    c->lineEdit()->selectAll();
    Typ("Utrecht");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(tekst, "Utrecht");
    ASSERT_EQ(c->count(), 2);
    EXPECT_EQ(c->itemText(0), "Utrecht");
    NaarCombo();
    c->lineEdit()->selectAll();
    Typ("  Utrecht ");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(c->count(), 2);
    NaarCombo();
    c->lineEdit()->clear();
    Toets(Qt::Key_Tab);
    EXPECT_EQ(c->count(), 2);  // no empty line in the history
    EXPECT_EQ(tekst, "");
}

// The return under the box went while it had the focus: its choice and text are dropped, and leaving it
// reports nothing into the return there now; a choice made afterwards is reported.
TEST_F(ComboBox, VergeetWaardeDropsTheChoiceAndLeavingReportsNothing) {
    Bouw([](TVitComboBox& C) {
        C.SetAlleenLezen(false);
        C.addItems({"Amsterdam", "Utrecht"});
    });
    tekst = "Amsterdam";
    ToonWaarden();
    NaarCombo();
    c->lineEdit()->selectAll();
    Typ("Zwolle");
    c->VergeetWaarde();
    EXPECT_EQ(Tekst(), "");
    EXPECT_EQ(c->currentIndex(), -1);
    tekst = "Delft";  // the next return's
    Toets(Qt::Key_Tab);
    EXPECT_EQ(tekst, "Delft");
    NaarCombo();
    c->lineEdit()->selectAll();
    Typ("Utrecht");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(tekst, "Utrecht");
}

// Nor does the box's undo: Ctrl+Z neither goes back to the choice the return before had when the box was
// entered, nor brings back a text typed into it.
TEST_F(ComboBox, VergeetWaardeForgetsTheUndoOfTheReturnBefore) {
    BouwLijst({"Appel", "Geel", "Gerst"}, 0);
    NaarCombo();
    Typ("ge");
    Toets(Qt::Key_Escape);
    ASSERT_EQ(getal, 1);
    c->VergeetWaarde();
    getal = 2;  // the next return's, shown
    ToonWaarden();
    ASSERT_EQ(c->currentIndex(), 2);
    EXPECT_FALSE(c->KanOngedaanMaken());
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c->currentIndex(), 2);
    Toets(Qt::Key_Tab);
    EXPECT_EQ(getal, 2);
    // A choice made since goes back to that value.
    NaarCombo();
    Typ("a");
    Toets(Qt::Key_Escape);
    EXPECT_TRUE(c->KanOngedaanMaken());
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c->currentIndex(), 2);

    alsGetal = false;
    Bouw([](TVitComboBox& C) {
        C.SetAlleenLezen(false);
        C.addItems({"Amsterdam", "Utrecht"});
    });
    tekst = "";
    ToonWaarden();
    NaarCombo();
    Typ("Zwolle");
    c->VergeetWaarde();
    tekst = "Delft";
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Tekst(), "");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(tekst, "Delft");
}

// A form that commits the field in use (a save, a page change, a function key) takes what the box shows,
// the focus staying in it; a box with nothing typed or picked since its value was shown reports nothing.
TEST_F(ComboBox, BeeindigInvoerReportsWhatTheBoxShowsWithoutLeavingIt) {
    struct Geval {
        const char* Naam;
        bool Vrij;
        std::function<void(ComboBox&)> Wijzig;  // nullptr: nothing
        const char* Verwacht;
    };
    const Geval Gevallen[] = {
        {"pick-one, Delete", false, [](ComboBox& T) { T.Toets(Qt::Key_Delete); }, ""},
        {"pick-one, Backspace", false, [](ComboBox& T) { T.Toets(Qt::Key_Backspace); }, ""},
        {"free text, typed", true,
         [](ComboBox& T) {
             T.c->lineEdit()->selectAll();
             T.Typ("Zwolle");
         },
         "Zwolle"},
        {"free text, pasted", true,
         [](ComboBox& T) {
             vq::setClipboardText("Zwolle");
             T.c->lineEdit()->selectAll();
             T.Toets(Qt::Key_V, Qt::ControlModifier);
         },
         "Zwolle"},
        {"nothing", false, nullptr, "Amsterdam"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Bouw([&](TVitComboBox& C) {
            C.SetAlleenLezen(!G.Vrij);
            C.addItems({"Amsterdam", "Utrecht"});
        });
        tekst = "Amsterdam";
        ToonWaarden();
        NaarCombo();
        Gewijzigd = false;
        WaardeGeaccepteerd = false;  // a field refused before
        if (G.Wijzig) G.Wijzig(*this);
        if (G.Wijzig) {
            ASSERT_EQ(tekst, "Amsterdam") << "reported before the commit";
        }
        form->BeeindigInvoer();
        EXPECT_EQ(tekst, G.Verwacht);
        EXPECT_EQ(Gewijzigd, G.Wijzig != nullptr);
        EXPECT_TRUE(WaardeGeaccepteerd);
        EXPECT_EQ(Focus(), c);
    }
}

// A key for the program pressed while the list is open (a function key, Ctrl with a key) closes the list
// with its choice, as Tab does, and reaches the form: its shortcut runs with the choice reported.
TEST_F(ComboBox, AProgramKeyInTheOpenListClosesItWithItsChoiceAndReachesTheForm) {
    BouwLijst({"Appel", "Geel", "Gerst"}, 0);
    auto* Opslaan = new QAction(form.get());
    Opslaan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Int32 BijOpslaan = -9;
    QObject::connect(Opslaan, &QAction::triggered, [&] {
        form->BeeindigInvoer();
        BijOpslaan = getal;
    });
    NaarCombo();
    Typ("ge");
    ASSERT_TRUE(c->LijstOpen());
    Toets(Qt::Key_Down);  // the list points at "Gerst"
    Toets(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(c->LijstOpen());
    EXPECT_EQ(c->currentIndex(), 2);
    EXPECT_EQ(BijOpslaan, 2);
    EXPECT_EQ(Focus(), c);
    // Ctrl alone waits for its key: the list stays open.
    Typ("a");
    ASSERT_TRUE(c->LijstOpen());
    QTest::keyPress(Focus(), Qt::Key_Control);
    QTest::keyRelease(Focus(), Qt::Key_Control);
    vq::processMessages();
    EXPECT_TRUE(c->LijstOpen());
}

TEST_F(ComboBox, OpeningTheListKeepsAFreeTextTypedSinceEntering) {
    Bouw([](TVitComboBox& C) {
        C.SetAlleenLezen(false);
        C.addItems({"Amsterdam", "Utrecht"});
    });
    NaarCombo();
    Typ("Zwolle");
    Toets(Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(c->LijstOpen());
    EXPECT_EQ(Tekst(), "Zwolle");
    Toets(Qt::Key_Escape);
    Toets(Qt::Key_Tab);
    EXPECT_EQ(tekst, "Zwolle");
}

// ---- the context menu

TEST_F(ComboBox, UndoInAPickOneListGoesBackToTheChoiceAtEntering) {
    BouwLijst({"Appel", "Geel", "Gerst"}, 0);
    NaarCombo();
    EXPECT_FALSE(c->KanOngedaanMaken());
    Typ("ge");
    Toets(Qt::Key_Escape);
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_TRUE(c->KanOngedaanMaken());
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_TRUE(c->Modified());
    // The menu: Plak and Knip only in a free-text box.
    emit c->Menu()->aboutToShow();
    const auto Acties = c->Menu()->actions();
    ASSERT_EQ(Acties.size(), 5);
    EXPECT_EQ(Acties[0]->text(), "Ongedaan maken\tCtrl+Z");
    EXPECT_TRUE(Acties[1]->isSeparator());
    EXPECT_EQ(Acties[2]->text(), "Kopieer\tCtrl+C");
    EXPECT_FALSE(Acties[3]->isVisible());
    EXPECT_FALSE(Acties[4]->isVisible());
    EXPECT_FALSE(Acties[0]->isEnabled());
}

TEST_F(ComboBox, UndoIsNotOfferedWhenTheBoxMustChooseAndHadNoChoice) {
    BouwLijst({"Appel", "Geel"}, -1, [](TVitComboBox& C) { C.SetMustBeSelected(true); });
    EXPECT_EQ(c->currentIndex(), 0);  // MustBeSelected
    c->setCurrentIndex(-1);
    NaarCombo();
    Typ("g");
    EXPECT_FALSE(c->KanOngedaanMaken());
}

TEST_F(ComboBox, CopyPasteAndCutWorkOnTheSelectedTextOfAFreeTextBox) {
    Bouw([](TVitComboBox& C) { C.SetAlleenLezen(false); });
    NaarCombo();
    Typ("Haarlem");
    c->lineEdit()->setSelection(0, 4);
    Toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(vq::clipboardText(), "Haar");
    Toets(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Tekst(), "lem");
    c->lineEdit()->setCursorPosition(3);
    vq::setClipboardText("Caf\xE9");
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Tekst(), "lemCaf\xE9");
    emit c->Menu()->aboutToShow();
    EXPECT_TRUE(c->Menu()->actions()[3]->isVisible());
    EXPECT_TRUE(c->KanOngedaanMaken());  // modified
}

// Every paste road of a free-text box converts what it pastes as Ctrl+V does: Shift+Ins, the box's menu "Plak" and
// the main window's paste (its paste message to the box's edit): a minus sign of another program is "-", a letter
// and its mark are one letter, the lines of a text are one line, and a character the program has no form for is
// left out and named once. Before, Shift+Ins kept the line end and the minus sign, which the box's text then read
// as "?".
TEST_F(ComboBox, EveryPasteRoadOfAFreeTextBoxConvertsAsCtrlVDoes) {
    const std::pair<const char*, std::function<void()>> Wegen[] = {
        {"Ctrl+V", [] { Toets(Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Ins", [] { Toets(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the menu", [this] {
             emit c->Menu()->aboutToShow();
             c->Menu()->actions()[3]->trigger();
             vq::processMessages();
         }},
        {"the main window's paste", [] { vq::sendMessage(QApplication::focusWidget(), vq::msg::WM_PASTE); }},
        {"the paste message to the edit part", [this] { vq::sendMessage(c->lineEdit(), vq::msg::WM_PASTE); }},
    };
    for (const auto& [Weg, Doe] : Wegen) {
        SCOPED_TRACE(Weg);
        tekst.clear();
        Bouw([](TVitComboBox& C) { C.SetAlleenLezen(false); });
        NaarCombo();
        meldingen.clear();
        QApplication::clipboard()->setText(QString::fromUtf16(u"\u2212" "5 Mu\u0308ller\nJansen \U0001F600\n"));
        Doe();
        EXPECT_EQ(Tekst(), "-5 M\xFCller Jansen ");
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, "Deze tekens kent het programma niet; ze zijn niet geplakt: U+1F600");
        Toets(Qt::Key_Tab);
        EXPECT_EQ(tekst, "-5 M\xFCller Jansen");
    }
    // A pick-one list takes no paste by any road.
    BouwLijst({"Appel", "Geel"}, 1);
    NaarCombo();
    QApplication::clipboard()->setText("Gerst");
    Toets(Qt::Key_Insert, Qt::ShiftModifier);
    vq::sendMessage(QApplication::focusWidget(), vq::msg::WM_PASTE);
    vq::sendMessage(c->lineEdit(), vq::msg::WM_PASTE);
    EXPECT_EQ(Tekst(), "Geel");
}

// The middle button pastes the desktop's selection into a free-text box as Ctrl+V pastes the clipboard.
TEST_F(ComboBox, TheMiddleButtonPastesTheSelectionAsCtrlVPastesTheClipboard) {
    if (OpEigenXServer()) return;
    Bouw([](TVitComboBox& C) { C.SetAlleenLezen(false); });
    NaarCombo();
    meldingen.clear();
    QApplication::clipboard()->setText(QString::fromUtf16(u"\u2212" "5 Mu\u0308ller\n\U0001F600"),
                                       QClipboard::Selection);
    MiddenKlik(c->lineEdit());
    EXPECT_EQ(Tekst(), "-5 M\xFCller");
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Deze tekens kent het programma niet; ze zijn niet geplakt: U+1F600");
}

// ---- read-only

TEST_F(ComboBox, AReadOnlyBoxIsGreyedKeepsShowingValuesAndIsNotReadBack) {
    BouwLijst({"Appel", "Geel", "Gerst"}, 1);
    c->ZetAlleenLezen(true);
    EXPECT_FALSE(c->isEnabled());
    getal = 2;
    ToonWaarden();
    EXPECT_EQ(c->currentIndex(), 2);
    EXPECT_FALSE(c->isEnabled());
    // Enabling it by any means waits for the end of the read-only state.
    c->SetEnabled(true);
    c->setEnabled(true);
    EXPECT_FALSE(c->isEnabled());
    c->setCurrentIndex(0);
    WaardeGewijzigd(c->ItemNr(), c);
    EXPECT_EQ(getal, 2);
    c->ZetAlleenLezen(false);
    EXPECT_TRUE(c->isEnabled());
    c->SetEnabled(false);
    c->ZetAlleenLezen(true);
    c->ZetAlleenLezen(false);
    EXPECT_FALSE(c->isEnabled());  // the wanted state stays
    c->SetEnabled(true);
    c->SetNegeerAlleenLezen(true);
    c->ZetAlleenLezen(true);
    EXPECT_TRUE(c->isEnabled());
}

}  // namespace
