#include "framework/KolSGrid32.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <array>
#include <functional>
#include <stdexcept>

#include "foundation/Controles.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Form.h"
#include "platform/qt/Tekst.h"

namespace {

struct KolomGrid : GridTest, FormMetGrid {};

// ---- item numbers and values

TEST_F(KolomGrid, ItemNumbersCountRowByRowFromTheOffset) {
    Bouw(3, 2, valInt, {}, false);
    g->SetItemOffset(100);
    EXPECT_EQ(g->ItemNummer(2, 1), 105);  // 1 x 3 + 100 + 2
    EXPECT_EQ(g->ItemNummer(0, 0), 100);
    g->SetItemOffset(2147483600);
    EXPECT_THROW(g->ItemNummer(2, 100), rt::EIntOverflow);
}

TEST_F(KolomGrid, TheBindingListNumbersTheCellsFromCellZeroZero) {
    Bouw(3, 2);
    // Cell (0, 0) got binding entry 1; the cells follow row by row, so every item number is its entry.
    EXPECT_EQ(g->ItemOffset(), 1);
    EXPECT_EQ(g->ItemNummer(2, 1), 6);
    EXPECT_EQ(VarList()->Entry(6).Kolom, 2);
    EXPECT_EQ(VarList()->Entry(6).Rij, 1);
}

TEST_F(KolomGrid, AValueOfTheWrongKindIsRefused) {
    Bouw(2, 1, valTekst, {}, false);
    g->ZetWaardeTekst(0, 0, "abc");
    try {
        g->ZetWaardeGetal(0, 0, 5);
        ADD_FAILURE();
    } catch (const EGridFout& E) {
        EXPECT_STREQ(E.what(), "Type fout bij het brengen van waarden naar scherm.");
    }
    EXPECT_EQ(g->Tekst(0, 0), "abc");  // unchanged
}

TEST_F(KolomGrid, ZetWaardeTekstOnAColumnThatDoesNotExistWritesATextValue) {
    Bouw(2, 1, valTekstMetAcc, {}, false);
    g->ZetWaardeTekst(1, 0, "Caf\xE9");
    EXPECT_EQ(g->ZetWaardeSoorten.back(), valTekstMetAcc);
    EXPECT_EQ(g->Tekst(1, 0), "Caf\xE9");
    EXPECT_THROW(g->ZetWaardeTekst(7, 0, "x"), EInvalidGridOperation);
    EXPECT_EQ(g->ZetWaardeSoorten.back(), valTekst);
}

TEST_F(KolomGrid, ValuesGoInAsDisplayAndComeBackTyped) {
    Bouw(3, 1, valInt, [](ProefGrid& G) {
        G.ZetValidatie(1, valExt);
        G.Kol(1).SetDecs(2);
        G.ZetValidatie(2, valJN);
    }, false);
    TVeldWaarde X;
    X.Soort = valExt;
    X.ExtWaarde = 1234.5L;
    g->ZetWaardeGetal(0, 0, 1234567);
    g->ZetWaarde(1, 0, X);
    g->ZetWaardeKar(2, 0, "j");
    EXPECT_EQ(g->Tekst(0, 0), "1.234.567");
    EXPECT_EQ(g->Tekst(1, 0), "1.234,50");
    EXPECT_EQ(g->Tekst(2, 0), "Ja");
    EXPECT_EQ(g->LeesWaarde(0, 0).IntWaarde, 1234567);
    EXPECT_EQ(g->LeesWaarde(1, 0).ExtWaarde, 1234.5L);
}

// ---- the header row and the layout

TEST_F(KolomGrid, TheHeaderRowLinesUpWithTheNumbers) {
    // valInt with MaxKars 9 and the program's one-character currency: 9 + 1 + 2 separators = 12 characters,
    // so the header is padded to 13.
    Bouw(2, 1, valInt, [](ProefGrid& G) {
        G.SetFixedRows(1);
        G.ZetMaxKars(0, 9);
        G.ZetValutaDisp(0, vdNormaal);
        G.ZetKopRegel(0, " Bedrag ");
        G.ZetValidatie(1, valTekst);
        G.ZetKopRegel(1, "Naam");
    });
    ASSERT_EQ(Valutasymbool.size(), 1u);
    EXPECT_EQ(g->Kol(0).TekenKars(), 12);
    EXPECT_EQ(g->GetCel(0, 0), "       Bedrag");
    EXPECT_EQ(g->GetCel(1, 0), "Naam");
}

TEST_F(KolomGrid, SetSizeGridGoedSizesTheColumnsToTheirSamples) {
    Bouw(2, 3, valInt, [](ProefGrid& G) {
        G.ZetValidatie(1, valDatumEE);
        G.ZetRijen(3, 2);
    });
    // valInt without length: 9 digits, 2 separators, TekenKars 11: the sample is "-" and 11 nines; each
    // column adds 2 x (line width 1 + margin 2) = 6.
    const QFontMetrics M(g->font());
    const int W0 = M.horizontalAdvance(QString("-") + QString(11, '9')) + 6;
    const int W1 = M.horizontalAdvance(QString("00/00/0000")) + 6;
    EXPECT_EQ(g->ColWidth(0), W0);
    EXPECT_EQ(g->ColWidth(1), W1);
    // Three rows, two shown: a vertical scroll bar, widened by its width.
    EXPECT_EQ(g->ScrollBars(), ssVertical);
    const int Balk = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    EXPECT_EQ(g->width(), 1 + W0 + 1 + W1 + 1 + Balk);
    EXPECT_EQ(g->height(), 1 * (2 + 1) + 1 + 2 * 17);
}

// ---- read-only, blocking and the after-loading step

TEST_F(KolomGrid, AllColumnsReadOnlyBlocksTheGrid) {
    Bouw(3, 1, valInt, [](ProefGrid& G) { G.SetFixedCols(1); }, false);
    g->ZetKolomReadonly(1, true);
    EXPECT_FALSE(g->Geblokkeerd());
    g->ZetKolomReadonly(2, true);
    EXPECT_TRUE(g->Geblokkeerd());  // every column from the fixed ones on is read-only
    EXPECT_FALSE(g->TabStops(2));
    g->ZetKolomReadonly(1, false);
    EXPECT_FALSE(g->Geblokkeerd());
    EXPECT_TRUE(g->TabStops(1));
    g->ZetAlleenLezen(true);
    EXPECT_TRUE(g->Geblokkeerd());
    g->SetNegeerAlleenLezen(true);  // first leaves read-only, then ignores it
    EXPECT_FALSE(g->AlleenLezen());
    g->ZetAlleenLezen(true);
    EXPECT_FALSE(g->AlleenLezen());
}

// A read-only grid shows its first cell's value: no editor is placed over it when the grid is laid out
// again, and one that takes input again gets the editor back with what the cell holds now.
TEST_F(KolomGrid, AReadOnlyGridKeepsNoEditorOverItsFirstCell) {
    Bouw(1, 2, valInt, [](ProefGrid& G) {
        G.ZetAlleenLezen(true);
        G.resize(120, G.height());
    });
    const auto ZichtbareEditor = [this]() -> QLineEdit* {
        for (QLineEdit* E : g->findChildren<QLineEdit*>())
            if (E->isVisible()) return E;
        return nullptr;
    };
    g->ZetWaardeGetal(0, 0, 1234);
    g->SetColWidth(0, 90);
    g->resize(130, g->height());
    vq::processMessages();
    EXPECT_EQ(ZichtbareEditor(), nullptr);
    g->ZetAlleenLezen(false);
    g->ZetWaardeGetal(0, 0, 5678);
    g->setFocus(Qt::OtherFocusReason);
    g->ShowEditor();
    vq::processMessages();
    QLineEdit* E = ZichtbareEditor();
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(vq::ansi(E->text()), "5678");  // the edit form, without thousands marks
}

TEST_F(KolomGrid, AfterLoadingTheCursorStandsInTheFirstEditableColumn) {
    Bouw(3, 1, valInt, [](ProefGrid& G) { G.ZetKolomReadonly(0, true); });
    EXPECT_EQ(g->Geladen, 1);
    EXPECT_EQ(g->Kolom(), 1);
}

// Closed cells are no place for the cursor either: after loading it stands in the first open cell of the
// first editable column, and what is typed goes there.
TEST_F(KolomGrid, AfterLoadingTheCursorStandsInTheFirstOpenCell) {
    Bouw(2, 3, valInt, [](ProefGrid& G) {
        G.ZetKolomReadonly(0, true);
        G.ZetCelGesloten(1, 0, true);
        G.ZetCelGesloten(1, 1, true);
    });
    EXPECT_EQ(Cel(*g), std::make_pair(1, 2));
    Typ("5");
    Toets(Qt::Key_Return);
    EXPECT_EQ(getallen, (std::vector<Int32>{0, 0, 0, 0, 0, 5}));
}

// ---- leaving a cell

TEST_F(KolomGrid, LeavingAReadOnlyColumnOrABlockedGridNeedsNoCheck) {
    Bouw(2, 1, valInt, [](ProefGrid& G) { G.ZetKolomReadonly(1, true); }, false);
    g->ZetCel(1, 0, "abc");
    g->VorigeCel = {1, 0};
    EXPECT_EQ(g->CelVerlaten(-1, -1), 0);
    g->ZetKolomReadonly(0, true);
    g->ZetCel(0, 0, "abc");
    g->VorigeCel = {0, 0};
    EXPECT_EQ(g->CelVerlaten(-1, -1), 0);
    EXPECT_TRUE(meldingen.empty());
}

// A cell stores on leaving only what was typed into it since its value was shown: the variable may hold
// another return's value by then (a return read while the cursor stood in the cell), which the text still
// on the screen must not overwrite.
TEST_F(KolomGrid, ACellLeftWithoutAnEditStoresNothing) {
    struct Geval {
        const char* Naam;
        TvalType Soort;
        const char* Getypt;  // nullptr: nothing typed
        bool MetTab;         // left with Tab, else committed by the form (BeeindigCel)
        const char* Verwacht;
    };
    const Geval Gevallen[] = {
        {"text, nothing typed, Tab", valTekst, nullptr, true, "X.Y."},
        {"text, nothing typed, commit", valTekst, nullptr, false, "X.Y."},
        {"number, nothing typed, Tab", valInt, nullptr, true, "7"},
        {"number, nothing typed, commit", valInt, nullptr, false, "7"},
        {"text typed", valTekst, "B.", true, "B."},
        {"number typed", valInt, "12", false, "12"},
        // Typed back to what the cell showed: the typed value is what the user sees, so it is stored.
        {"text typed as shown", valTekst, "A.A.", true, "A.A."},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Bouw(1, 2, G.Soort);
        const bool Tekst = G.Soort == valTekst;
        if (Tekst) TekstVar(0, 0) = "A.A.";
        else Getal(0, 0) = 5;
        ToonWaarden();
        g->GaNaarCel(0, 0);
        vq::processMessages();
        // The variable now holds another return's value; the cell still shows the first.
        if (Tekst) TekstVar(0, 0) = "X.Y.";
        else Getal(0, 0) = 7;
        Gewijzigd = false;
        if (G.Getypt) {
            g->InplaceEditor()->selectAll();
            Typ(G.Getypt);
        }
        if (G.MetTab) Toets(Qt::Key_Tab);
        else EXPECT_EQ(g->BeeindigCel(), 0);
        EXPECT_EQ(Tekst ? TekstVar(0, 0) : std::to_string(Getal(0, 0)), G.Verwacht);
        EXPECT_EQ(Gewijzigd, G.Getypt != nullptr);
        EXPECT_TRUE(WaardeGeaccepteerd);
        EXPECT_TRUE(meldingen.empty());
    }
}

// The return under the grid went: the values it showed and a text typed and not yet left are dropped, and
// leaving the cell stores nothing; the heads a screen put in a read-only column stay.
TEST_F(KolomGrid, VergeetWaardeDropsTheValuesAndTheTypedTextButNotTheRowHeads) {
    // The heads stand in a read-only column of their own; the second column is bound.
    kolommen = 2;
    teksten.assign(4, {});
    form = CreeerForm<TTestForm>(
        [this](TTestForm& F) {
            g = F.Nieuw<ProefGrid>();
            g->move(10, 10);
            Kolommen(*g, 2, 2, valTekst);
            g->ZetKolomReadonly(0, true);
            g->ZetCel(0, 0, "Loon");
            g->ZetCel(0, 1, "Rente");
        },
        [this](TTestForm&) {
            for (Int32 R = 0; R < 2; ++R) KoppelGridCelTekst(1, R, *g, 40, TekstVar(1, R));
        });
    ToonActief(*form);
    TekstVar(1, 0) = "A.A.";
    TekstVar(1, 1) = "Smit";
    ToonWaarden();
    g->GaNaarCel(1, 1);
    vq::processMessages();
    g->InplaceEditor()->selectAll();
    Typ("Jansen");
    ASSERT_EQ(g->Tekst(1, 1), "Jansen");
    g->VergeetWaarde();
    EXPECT_EQ(g->Tekst(0, 0), "Loon");
    EXPECT_EQ(g->Tekst(0, 1), "Rente");
    EXPECT_EQ(g->Tekst(1, 0), "");
    EXPECT_EQ(g->Tekst(1, 1), "");
    EXPECT_EQ(vq::ansi(g->InplaceEditor()->text()), "");
    TekstVar(1, 1) = "Vennoot";
    Gewijzigd = false;
    Toets(Qt::Key_Tab);
    EXPECT_EQ(TekstVar(1, 1), "Vennoot");
    EXPECT_FALSE(Gewijzigd);
    // What is typed from then on is stored.
    g->setFocus(Qt::OtherFocusReason);
    g->GaNaarCel(1, 0);
    vq::processMessages();
    Typ("K.");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(TekstVar(1, 0), "K.");
}

TEST_F(KolomGrid, AFieldExitHandlerMayRefuseWithItsOwnText) {
    Bouw(1, 2);
    g->OnExitField = [](TKolomGrid& G, const AnsiString& Tekst, bool& CanExit) {
        if (Tekst == "13") {
            CanExit = false;
            G.Foutmelding = "Geen 13 AUB";
        }
    };
    Typ("13");
    Toets(Qt::Key_Down);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Geen 13 AUB");
    EXPECT_EQ(meldingen[0].soort, mtWarning);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));  // the cursor came back
    EXPECT_EQ(getallen[0], 0);
    EXPECT_EQ(g->FoutCelInfo.WParam, static_cast<std::uintptr_t>(vq::componentIndex(g)));
    EXPECT_EQ(vq::cellItem(g->FoutCelInfo.LParam), g->ItemNummer(0, 0));
    EXPECT_FALSE(VeldGeaccepteerd);
}

// A field-exit handler that writes the text in its standard form back into the cell stores that form, also
// in a cell the focus only passed: the cell shows what the variable holds. A handler that writes back what
// the cell holds stores nothing.
TEST_F(KolomGrid, ATextAFieldExitHandlerWritesIsStoredAsShown) {
    struct Geval {
        const char* Naam;
        const char* Opgeslagen;  // the variable as the value was shown
        const char* Getypt;      // nullptr: the focus only passes
        const char* Verwacht;
        bool Gewijzigd;
    };
    const Geval Gevallen[] = {
        {"passed, raw", "1234ab", nullptr, "1234 AB", true},
        {"passed, standard", "1234 AB", nullptr, "1234 AB", false},
        {"typed", "1234 AB", "5678cd", "5678 CD", true},
        {"passed, empty", "", nullptr, "", false},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Bouw(1, 2, valTekst, [](ProefGrid& P) { P.ZetMaxKars(0, 10); });
        g->OnExitField = [](TKolomGrid& Grid, const AnsiString& Tekst, bool&) {
            Grid.ZetCel(0, Grid.FixedRows(), PostcodeOpmaak(Tekst));
        };
        TekstVar(0, 0) = G.Opgeslagen;
        ToonWaarden();
        g->GaNaarCel(0, 0);
        vq::processMessages();
        Gewijzigd = false;
        if (G.Getypt) {
            g->InplaceEditor()->selectAll();
            Typ(G.Getypt);
        }
        Toets(Qt::Key_Down);
        EXPECT_EQ(TekstVar(0, 0), G.Verwacht);
        EXPECT_EQ(g->Tekst(0, 0), G.Verwacht);
        EXPECT_EQ(Gewijzigd, G.Gewijzigd);
        EXPECT_TRUE(meldingen.empty());
    }
}

struct EenDagGeval {
    bool interactief;
    Int32 antwoord;
    bool vraag;
    bool aanvaard;
};

TEST_F(KolomGrid, TheOneDayQuestionAsksOnlyWhileInteractive) {
    const EenDagGeval Gevallen[] = {{true, mrYes, true, true}, {true, mrNo, true, false}, {false, mrNo, false, true}};
    for (const auto& G : Gevallen) {
        meldingen.clear();
        Bouw(1, 2, valPeriode);
        Interactievlag = G.interactief;
        antwoord = G.antwoord;
        Typ("0101-0101");
        Toets(Qt::Key_Tab);
        Interactievlag = true;
        ASSERT_EQ(meldingen.size(), G.vraag ? 1u : 0u);
        if (G.vraag) {
            EXPECT_EQ(meldingen[0].tekst, "U heeft een periode van maar 1 dag ingevuld. Is dat uw bedoeling?\r\n\r\n"
                                          "Het hele jaar vult u in als 01/01-31/12 (Ctrl+J)");
        }
        EXPECT_EQ(teksten[0] == "0101-0101", G.aanvaard) << teksten[0];
        EXPECT_EQ(Cel(*g), G.aanvaard ? std::make_pair(0, 1) : std::make_pair(0, 0));
    }
}

TEST_F(KolomGrid, TheOneDayQuestionAsksForOneDayTypedWithOrWithoutSlashes) {
    struct Geval {
        const char* Getypt;
        bool Vraag;
    };
    for (const Geval& G : {Geval{"0101-0101", true}, Geval{"01/01-01/01", true}, Geval{"0101-3112", false},
                           Geval{"01/01-31/12", false}}) {
        SCOPED_TRACE(G.Getypt);
        meldingen.clear();
        Bouw(1, 2, valPeriode);
        antwoord = mrYes;
        Typ(G.Getypt);
        Toets(Qt::Key_Tab);
        ASSERT_EQ(meldingen.size(), G.Vraag ? 1u : 0u);
        if (G.Vraag) { EXPECT_EQ(meldingen[0].tekst.rfind("U heeft een periode van maar 1 dag ingevuld.", 0), 0u); }
        EXPECT_EQ(teksten[0], G.Vraag ? "0101-0101" : "0101-3112");
    }
}

TEST_F(KolomGrid, ARefusedCellInRow280BringsTheCursorBackThere) {
    Bouw(1, 300, valInt, [](ProefGrid& G) { G.ZetRijen(300, 10); });
    g->GaNaarCel(0, 299);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 299));
    g->GaNaarCel(0, 280);
    vq::processMessages();
    Typ("9999999999");  // ten nines: above the 32-bit limit
    Toets(Qt::Key_Down);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Het getal moet kleiner zijn dan 2,1 miljard. Voer een kleiner getal in AUB.\r\n");
    EXPECT_EQ(Cel(*g), std::make_pair(0, 280));
    EXPECT_EQ(vq::cellRow(g->FoutCelInfo.LParam), 280);
    EXPECT_EQ(getallen[280], 0);
}

TEST_F(KolomGrid, AnOverflowingRecalculationRestoresTheValueAndRefusesTheCell) {
    Bouw(1, 2);
    form->BijBereken = [this](TTestForm& F) { F.Overloop = getallen[0] > 1000; };
    form->Berekeningen = 0;
    Gewijzigd = false;
    Typ("5000");
    Toets(Qt::Key_Tab);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Er is een rekenfout opgetreden doordat een eind- \n\rof tussenresultaat groter is "
                                  "dan toegestaan.\n\rVoer een kleiner getal in.");
    EXPECT_EQ(meldingen[0].soort, mtError);
    EXPECT_EQ(getallen[0], 0);           // the value that broke the calculation is gone
    EXPECT_EQ(form->Berekeningen, 2);    // the failed one and the one on the restored value
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(g->Tekst(0, 0), "5000");   // the cell keeps what was typed
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
    EXPECT_EQ(QApplication::focusWidget(), g->InplaceEditor());
    Toets(Qt::Key_Tab);                  // a second leave is refused again
    EXPECT_EQ(meldingen.size(), 2u);
    EXPECT_EQ(getallen[0], 0);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
    form->BijBereken = {};
    form->Overloop = false;
}

TEST_F(KolomGrid, AnotherErrorInTheRecalculationGoesToTheApplicationsHandler) {
    Bouw(1, 2);
    std::vector<std::string> Gezien;
    auto Vorige = vq::setExceptionHandler([&](std::exception_ptr E) {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& X) {
            Gezien.push_back(X.what());
        }
    });
    form->BijBereken = [](TTestForm&) { throw std::runtime_error("kapot"); };
    Typ("12");
    Toets(Qt::Key_Tab);  // the commit returns; the cursor moves on
    vq::setExceptionHandler(Vorige);
    form->BijBereken = {};
    EXPECT_EQ(Gezien, (std::vector<std::string>{"kapot"}));
    EXPECT_EQ(getallen[0], 12);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(Cel(*g), std::make_pair(0, 1));
}

// ---- characters typed

TEST_F(KolomGrid, DecimalPointBecomesACommaOnce) {
    Bouw(1, 1, valExt, [](ProefGrid& G) { G.Kol(0).SetDecs(2); });
    Typ("12.5.,7");
    EXPECT_EQ(g->InplaceEditor()->text(), "12,57");
}

// A figure of whole euros typed with cents reads as the same text pasted: its decimal mark (a comma, or a
// point that does not stand between thousands) starts the cents, which the column rounds as it rounds them
// pasted (a whole column halves to even: 1250,50 is 1250, 1251,50 is 1252; a column of decimals without
// decimals halves away from nought: 1251); a point between thousands is skipped. Never 100 times the figure, as
// the cents appended to the euros made it.
TEST_F(KolomGrid, AFigureWithCentsTypedInAWholeColumnReadsAsTheSameTextPasted) {
    struct Geval {
        const char* tekst;
        Int32 geheel, decimalen;
    };
    const Geval Gevallen[] = {
        {"1.250,50", 1250, 1251}, {"1250,50", 1250, 1251}, {"1250.50", 1250, 1251},
        {"1251,50", 1252, 1252},  {"1250,99", 1251, 1251}, {"1.250", 1250, 1250},
        {"1250", 1250, 1250},     {"12.500.000", 12500000, 12500000},
        {"1.2", 1, 1},
    };
    // A column of decimals is bound to a real, as the screens bind one.
    std::array<long double, 2> Reeel{};
    const auto BouwKolom = [&](TvalType Soort) {
        if (Soort != valPosExt) {
            Bouw(1, 2, Soort);
            return;
        }
        Reeel = {};
        form = CreeerForm<TTestForm>(
            [&](TTestForm& F) {
                g = F.Nieuw<ProefGrid>();
                g->move(10, 10);
                Kolommen(*g, 1, 2, valPosExt);
            },
            [&](TTestForm&) {
                for (Int32 R = 0; R < 2; ++R) KoppelGridCelExtended(0, R, *g, Reeel[static_cast<std::size_t>(R)]);
            });
        ToonActief(*form);
    };
    for (const TvalType Soort : {valPosInt, valInt, valPosExt}) {
        for (const Geval& G : Gevallen) {
            SCOPED_TRACE(std::string(G.tekst) + " kind " + std::to_string(Soort));
            const Int32 Waarde = Soort == valPosExt ? G.decimalen : G.geheel;
            const auto Variabele = [&]() -> long double { return Soort == valPosExt ? Reeel[0] : getallen[0]; };
            BouwKolom(Soort);
            meldingen.clear();
            beeps = vq::beepCount();
            Typ(G.tekst);
            Toets(Qt::Key_Down);
            const AnsiString Getypt = g->Tekst(0, 0);
            EXPECT_EQ(Getypt, rt::trim(FormatteerWaarde(Waarde ? std::to_string(Waarde) : "", false, 0, valInt, 11,
                                                        false, "")));
            EXPECT_EQ(Variabele(), Waarde);
            EXPECT_TRUE(meldingen.empty());
            EXPECT_EQ(NieuweBeeps(), 0);
            BouwKolom(Soort);
            vq::setClipboardText(G.tekst);
            Toets(Qt::Key_V, Qt::ControlModifier);
            Toets(Qt::Key_Down);
            EXPECT_EQ(g->Tekst(0, 0), Getypt) << "pasted";
            EXPECT_EQ(Variabele(), Waarde) << "pasted";
        }
    }
}

// A character a cell cannot take is refused with a beep, and the first one in the cell with the message why,
// once: a letter in a figure, a minus in a figure of 0 or more, a second decimal mark, a figure longer than the
// column takes (the one-digit days column of the commuting cards), a text longer than the cell. The message
// comes again in the next cell.
TEST_F(KolomGrid, ACharacterTheCellCannotTakeIsToldOnceNotOnlyByABeep) {
    struct Geval {
        TvalType soort;
        Int32 kars;
        Int32 decs;
        const char* getypt;
        const char* tekst;
        int beeps;
        const char* melding;
    };
    const Geval Gevallen[] = {
        {valInt, 0, 0, "12a3b", "123", 2,
         "U heeft een of meer onacceptabele karakters ingevoerd.\r\nHet teken \"a\" kan hier niet ingevoerd worden."},
        {valPosInt, 0, 0, "-5", "5", 1, "U mag hier alleen positieve getallen invoeren.\r\n"},
        {valPosInt, 0, 0, "1,5,0", "1,50", 1, "U heeft het getal niet juist ingevoerd.\r\nHet getal heeft al een komma."},
        {valExt, 0, 2, "1,5,0", "1,50", 1, "U heeft het getal niet juist ingevoerd.\r\nHet getal heeft al een komma."},
        {valPosInt, 1, 0, "123", "1", 2, "Het getal moet vallen binnen het bereik: \r\n0 .. 9"},
        // A column of nine digits takes no tenth: not for the room of a minus sign that is not there, nor for
        // points between thousands, which are no decimal mark; a decimal mark makes room for two cents.
        {valInt, 9, 0, "5123456789", "512345678", 1,
         "Het getal moet vallen binnen het bereik: \r\n-999.999.999 .. 999.999.999"},
        {valPosInt, 0, 0, "512.345.6789", "512.345.678", 1, "Het getal moet vallen binnen het bereik: \r\n0 .. 999.999.999"},
        {valInt, 9, 0, "1.234,567", "1.234,56", 1,
         "Het getal moet vallen binnen het bereik: \r\n-999.999.999 .. 999.999.999"},
        {valTekst, 3, 0, "abcde", "abc", 2, "Hier passen ten hoogste 3 tekens."},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.getypt);
        Bouw(1, 2, G.soort, [&G](ProefGrid& P) {
            P.ZetMaxKars(0, static_cast<std::int16_t>(G.kars));
            P.Kol(0).SetDecs(static_cast<std::uint8_t>(G.decs));
        });
        meldingen.clear();
        beeps = vq::beepCount();
        Typ(G.getypt);
        EXPECT_EQ(vq::ansi(g->InplaceEditor()->text()), G.tekst);
        EXPECT_EQ(NieuweBeeps(), G.beeps);
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, G.melding);
        EXPECT_EQ(meldingen[0].soort, mtWarning);
        g->GaNaarCel(0, 1);
        vq::processMessages();
        Typ(G.getypt);
        EXPECT_EQ(meldingen.size(), 2u) << "the next cell";
    }
}

// A column of signed figures takes as many digits as its largest figure has, with the sign or without: a column of
// nine digits nine (the minus takes its own place), one of the 32-bit range ten.
TEST_F(KolomGrid, ASignedColumnTakesTheDigitsOfItsLargestFigure) {
    struct Geval {
        Int32 kars;
        const char* getypt;
        Int32 waarde;
    };
    for (const Geval& G : {Geval{9, "-123456789", -123456789}, Geval{9, "123456789", 123456789},
                           Geval{0, "1500000000", 1500000000}, Geval{0, "-1500000000", -1500000000}}) {
        SCOPED_TRACE(G.getypt);
        Bouw(1, 1, valInt, [&G](ProefGrid& P) { P.ZetMaxKars(0, static_cast<std::int16_t>(G.kars)); });
        meldingen.clear();
        Typ(G.getypt);
        Toets(Qt::Key_Return);
        EXPECT_EQ(getallen[0], G.waarde);
        EXPECT_TRUE(meldingen.empty());
    }
}

// A figure typed that the column keeps as nothing ("0,4" or "0,5" in a column of whole euros, "0,004" in one of two
// decimals) is refused with the reason, not emptied without a word: the figure stays as it was, the cursor in the
// cell with what was typed. Nought itself is taken.
TEST_F(KolomGrid, AFigureTypedThatRoundsToNothingIsRefusedWithItsReason) {
    struct Geval {
        TvalType soort;
        Int32 decs;
        const char* getypt;
        const char* melding;  // nullptr: taken
    };
    const Geval Gevallen[] = {
        {valPosInt, 0, "0,4",
         "U heeft het getal niet juist ingevoerd.\r\n\"0,4\" wordt in deze kolom afgerond op 0 (geen decimalen)."},
        {valInt, 0, "0,5",
         "U heeft het getal niet juist ingevoerd.\r\n\"0,5\" wordt in deze kolom afgerond op 0 (geen decimalen)."},
        {valInt, 0, "0.4",
         "U heeft het getal niet juist ingevoerd.\r\n\"0.4\" wordt in deze kolom afgerond op 0 (geen decimalen)."},
        {valExt, 2, "0,004",
         "U heeft het getal niet juist ingevoerd.\r\n\"0,004\" wordt in deze kolom afgerond op 0 (2 decimalen)."},
        {valInt, 0, "0", nullptr},
        {valInt, 0, "0,6", nullptr},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.getypt);
        std::array<long double, 2> Reeel{};
        if (G.soort == valExt) {
            form = CreeerForm<TTestForm>(
                [&](TTestForm& F) {
                    g = F.Nieuw<ProefGrid>();
                    g->move(10, 10);
                    Kolommen(*g, 1, 2, valExt);
                    g->Kol(0).SetDecs(static_cast<std::uint8_t>(G.decs));
                },
                [&](TTestForm&) {
                    for (Int32 R = 0; R < 2; ++R) KoppelGridCelExtended(0, R, *g, Reeel[static_cast<std::size_t>(R)]);
                });
            Reeel[0] = 7;
            ToonActief(*form);
            form->Herbouw();
        } else {
            Bouw(1, 2, G.soort);
            getallen[0] = 7;
            form->Herbouw();
        }
        vq::processMessages();
        meldingen.clear();
        Toets(Qt::Key_A, Qt::ControlModifier);
        Typ(G.getypt);
        Toets(Qt::Key_Return);
        const long double Waarde = G.soort == valExt ? Reeel[0] : getallen[0];
        if (!G.melding) {
            EXPECT_TRUE(meldingen.empty());
            EXPECT_NE(Waarde, 7);
            continue;
        }
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, G.melding);
        EXPECT_EQ(Waarde, 7);
        EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
        EXPECT_EQ(vq::ansi(g->InplaceEditor()->text()), G.getypt);
    }
}

// A control key that no command takes (Ctrl+S while nothing can be saved, Ctrl+B) is no character typed: the cell
// types nothing for it and names no character it refuses; the typing around it goes on.
TEST_F(KolomGrid, AControlKeyNoCommandTakesTypesNothingAndIsNotNamedAsACharacter) {
    for (const TvalType Soort : {valInt, valTekst}) {
        SCOPED_TRACE(Soort);
        Bouw(1, 2, Soort);
        meldingen.clear();
        Typ("12");
        Toets(Qt::Key_S, Qt::ControlModifier);
        Toets(Qt::Key_B, Qt::ControlModifier);
        Typ("3");
        EXPECT_EQ(vq::ansi(g->InplaceEditor()->text()), "123");
        EXPECT_TRUE(meldingen.empty()) << (meldingen.empty() ? "" : meldingen[0].tekst);
    }
}

// The message box of a refused character takes the focus, as a window of its own does, in the middle of the
// cell's typing: the cell is not left for it (the half-typed "12" is neither checked nor stored), and the keys
// after it go on in the cell where the typing stood.
TEST_F(KolomGrid, TheMessageOfARefusedCharacterLeavesTheTypingInTheCell) {
    Bouw(1, 2, valInt);
    QLineEdit* Ander = nullptr;
    Int32 TijdensMelding = -1;
    ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType S, TMsgDlgButtons, Int32) {
        Ander->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        TijdensMelding = getallen[0];
        meldingen.push_back({T, S});
        return mrOk;
    });
    Ander = vq::create<QLineEdit>(form.get(), form.get());
    Ander->setGeometry(10, 200, 80, 20);
    Ander->show();
    g->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    Typ("12a34");
    EXPECT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(TijdensMelding, 0);
    ASSERT_TRUE(g->InplaceEditor() && g->InplaceEditor()->hasFocus());
    EXPECT_EQ(vq::ansi(g->InplaceEditor()->text()), "1234");
    Toets(Qt::Key_Down);
    EXPECT_EQ(getallen[0], 1234);
    EXPECT_EQ(meldingen.size(), 1u);
}

TEST_F(KolomGrid, AFullTextCellBeepsUnlessTextIsSelected) {
    Bouw(1, 1, valTekst, [](ProefGrid& G) { G.ZetMaxKars(0, 10); });
    Typ("abcdefghij");
    Typ("k");
    EXPECT_EQ(g->InplaceEditor()->text(), "abcdefghij");
    EXPECT_EQ(NieuweBeeps(), 1);
    g->InplaceEditor()->setSelection(0, 2);
    Typ("Z");
    EXPECT_EQ(g->InplaceEditor()->text(), "Zcdefghij");
}

TEST_F(KolomGrid, TheCharacterFilterByKind) {
    struct Geval {
        TvalType soort;
        const char* tekens;  // the column's own character set
        const char* getypt;
        const char* tekst;
        int beeps;
    };
    const Geval Gevallen[] = {
        {valInt, "", "12a3", "123", 1},             // a letter is no number
        {valPosInt, "", "-5", "5", 1},
        {val1KarStr, "abAB", "ab", "B", 0},         // one character: the cell is emptied, upper-cased
        {val1KarStr, "", "a", "", 1},               // without a set of its own nothing is allowed
        {valTekst, "", "Caf\xE9", "Cafe", 0},       // accents folded as typed
        {valTekstMetAcc, "", "Caf\xE9", "Caf\xE9", 0},
        {valJN, "", "x", "", 1},
        {valDatum, "", "01/02/03x", "01/02/03", 1},
    };
    for (const auto& G : Gevallen) {
        Bouw(1, 1, G.soort, [&G](ProefGrid& P) { P.ZetSpecStr(0, G.tekens); });
        const int Voor = vq::beepCount();
        Typ(G.getypt);
        EXPECT_EQ(vq::ansi(g->InplaceEditor()->text()), G.tekst) << G.getypt;
        EXPECT_EQ(vq::beepCount() - Voor, G.beeps) << G.getypt;
    }
}

// A cell that takes no minus in a column that takes one: the minus key is refused as a column of positive numbers
// refuses it, with a beep, and the digits typed after it are the amount; a negative that reaches the cell by
// another road (pasted into it, pasted as part of a column, the calculator's result) is refused with that
// column's message and the variable keeps what it held. The cell under it, in the same column, takes a minus.
TEST_F(KolomGrid, ACellThatTakesNoMinusRefusesANegativeByEveryRoad) {
    struct Geval {
        const char* Weg;
        std::function<void()> Doe;
        Int32 Boven, Onder;  // the two variables afterwards
        int Beeps;
        bool Melding;
    };
    const Geval Gevallen[] = {
        {"typed", [] { Typ("-5"); Toets(Qt::Key_Down); }, 5, 0, 1, true},
        {"pasted into the cell",
         [] {
             vq::setClipboardText("-5");
             Toets(Qt::Key_V, Qt::ControlModifier);
             Toets(Qt::Key_Down);
         },
         0, 0, 0, true},
        {"pasted as a column",
         [] {
             vq::setClipboardText("-5\r\n-6\r\n");
             Toets(Qt::Key_V, Qt::ControlModifier);
         },
         0, -6, 0, true},
        {"the calculator's result",
         [this] {
             Rekenresultaat = "-12";
             vq::postMessage(g, vq::msg::CalculatorResult);
             vq::processMessages();
         },
         0, 0, 0, true},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Weg);
        Bouw(1, 2, valInt, [](ProefGrid& P) { P.ZetCelAlleenPositief(0, P.FixedRows(), true); });
        meldingen.clear();
        beeps = vq::beepCount();
        G.Doe();
        EXPECT_EQ(getallen[0], G.Boven);
        EXPECT_EQ(getallen[1], G.Onder);
        EXPECT_EQ(NieuweBeeps(), G.Beeps);
        ASSERT_EQ(meldingen.size(), G.Melding ? 1u : 0u);
        if (G.Melding) {
            EXPECT_EQ(meldingen[0].tekst, "U mag hier alleen positieve getallen invoeren.\r\n");
        }
    }
    // The cell under it takes a minus typed.
    Bouw(1, 2, valInt, [](ProefGrid& P) { P.ZetCelAlleenPositief(0, P.FixedRows(), true); });
    g->GaNaarCel(0, 1);
    vq::processMessages();
    Typ("-7");
    Toets(Qt::Key_Up);
    EXPECT_EQ(getallen[1], -7);
    EXPECT_TRUE(g->CelAlleenPositief(0, g->FixedRows()));
    EXPECT_FALSE(g->CelAlleenPositief(0, g->FixedRows() + 1));
}

// A column pasted with a refused piece before a good one: the good piece is stored and the message after the paste
// is the refused piece's, not the empty text of the check that came after it.
TEST_F(KolomGrid, APastedColumnShowsTheMessageOfItsRefusedPiece) {
    Bouw(1, 2, valInt, [](ProefGrid& P) { P.Kol(0).SetMaxValueStr("100"); });
    vq::setClipboardText("150\r\n5\r\n");
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(getallen[0], 0);
    EXPECT_EQ(getallen[1], 5);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Het getal moet vallen binnen het bereik: \r\n-2.147.483.647 .. 100");
}

TEST_F(KolomGrid, CtrlJFillsAWholeYearPeriod) {
    Bouw(1, 1, valPeriode);
    Toets(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(g->InplaceEditor()->text(), "01/01-31/12");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(teksten[0], "0101-3112");  // stored in the period's plain form
}

// ---- the calculator's result

TEST_F(KolomGrid, TheCalculatorResultGoesIntoTheCurrentCell) {
    Bouw(2, 1, valInt, [](ProefGrid& G) { G.ZetValidatie(1, valTekst); });
    Rekenresultaat = "12,5";
    vq::postMessage(g, vq::msg::CalculatorResult);
    vq::processMessages();
    EXPECT_EQ(getallen[0], 12);  // cleaned as a whole number, then stored
    g->GaNaarCel(1, 0);
    vq::processMessages();
    Typ("som ");
    vq::postMessage(g, vq::msg::CalculatorResult);
    vq::processMessages();
    EXPECT_EQ(teksten[1], "som 12,5");  // appended to a text
}

// ---- issue cases on a whole form

TEST_F(KolomGrid, ZetWaardeOnTheActiveGridReEntersItOnce) {
    Bouw(2, 1);
    ASSERT_EQ(form->activeControl(), g);
    form->Berichten.clear();
    const int Voor = g->Binnengekomen;
    g->ZetWaardeGetal(1, 0, 7);
    EXPECT_EQ(form->Aantal(vq::msg::InputControlFocused), 1);
    EXPECT_EQ(form->Berichten[0].Control, g);
    vq::processMessages();
    EXPECT_EQ(g->Binnengekomen - Voor, 1);
}

TEST_F(KolomGrid, TwoBoundGridsOnAFormBehaveAsOneLongForm) {
    Int32 A = 0, B = 0;
    ProefGrid *Ga = nullptr, *Gb = nullptr;
    auto F = CreeerForm<TTestForm>(
        [&](TTestForm& T) {
            Ga = T.Nieuw<ProefGrid>();
            Ga->move(10, 10);
            Gb = T.Nieuw<ProefGrid>();
            Gb->move(10, 60);
        },
        [&](TTestForm&) {
            KoppelGridCelGetal(0, 0, *Ga, A);
            KoppelGridCelGetal(0, 0, *Gb, B);
        });
    ToonActief(*F);
    ASSERT_EQ(F->activeControl(), Ga);
    F->Berekeningen = 0;
    Gewijzigd = false;
    Typ("1234");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(A, 1234);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(F->Berekeningen, 1);
    EXPECT_EQ(Ga->Tekst(0, 0), "1.234");
    EXPECT_EQ(F->activeControl(), Gb);
    EXPECT_EQ(QApplication::focusWidget(), Gb->InplaceEditor());
    EXPECT_EQ(F->Aantal(vq::msg::InputControlFocused) >= 2, true);
    Toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), F->Na);  // after the last grid, the control after the panel
    HuidigForm = nullptr;
}

TEST_F(KolomGrid, AnInactiveGridPassesTheFocusOnInTheDirectionOfTravel) {
    struct Geval {
        std::uint8_t richting;
        bool naarVoor;
    };
    for (const Geval G : {Geval{2, true}, Geval{1, false}, Geval{0, false}}) {
        Bouw(1, 1);
        g->SetActief(false);  // the grid had the focus: it passes it on
        vq::processMessages();
        EXPECT_EQ(QApplication::focusWidget(), form->Na);
        LaatsteVerlaatRichting = G.richting;
        g->setFocus();
        vq::processMessages();
        QWidget* F = QApplication::focusWidget();
        EXPECT_EQ(F, G.naarVoor ? form->Voor : form->Na)
            << int(G.richting) << " " << (F ? F->objectName().toStdString() + F->metaObject()->className() : "-");
    }
}

TEST_F(KolomGrid, LeavingBackwardsSkipsAnInactiveGrid) {
    ProefGrid *X = nullptr, *Y = nullptr;
    Int32 A = 0, B = 0;
    auto F = CreeerForm<TTestForm>(
        [&](TTestForm& T) {
            X = T.Nieuw<ProefGrid>();
            X->move(10, 10);
            Y = T.Nieuw<ProefGrid>();
            Y->move(10, 60);
        },
        [&](TTestForm&) {
            KoppelGridCelGetal(0, 0, *X, A);
            KoppelGridCelGetal(0, 0, *Y, B);
        });
    X->SetActief(false);
    ToonActief(*F);
    ASSERT_EQ(F->activeControl(), Y);
    Toets(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), F->Voor);
    HuidigForm = nullptr;
}

TEST_F(KolomGrid, EnterInADialogsGridMovesTheCursorAndClicksNothing) {
    vq::Form Dialoog;
    Dialoog.resize(300, 200);
    auto* G = vq::create<ProefGrid>(&Dialoog, &Dialoog);
    Kolommen(*G, 1, 3);
    auto* Knop = new QPushButton("OK", &Dialoog);
    Knop->move(10, 150);
    auto* Annuleer = new QPushButton("Annuleren", &Dialoog);
    Annuleer->move(100, 150);
    Dialoog.setDefaultButton(Knop);
    Dialoog.setCancelButton(Annuleer);
    int Ok = 0, Weg = 0;
    QObject::connect(Knop, &QPushButton::clicked, [&] { ++Ok; });
    QObject::connect(Annuleer, &QPushButton::clicked, [&] { ++Weg; });
    vq::loaded(G);
    Dialoog.show();
    Dialoog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialoog));
    G->setFocus();
    vq::processMessages();
    ASSERT_EQ(QApplication::focusWidget(), G->InplaceEditor());
    Toets(Qt::Key_Return);
    EXPECT_EQ(Cel(*G), std::make_pair(0, 1));
    EXPECT_EQ(Ok, 0);
    // Escape is no key the grid claims: the dialog's cancel button takes it.
    Toets(Qt::Key_Escape);
    EXPECT_EQ(Weg, 1);
}

}  // namespace

namespace {

// A control lined up with a grid column, as the value labels and lines are.
class Uitgelijnd : public QWidget, public IKolomUitgelijnd {
public:
    Uitgelijnd(QWidget* Ouder, TKolomGrid* G, Int32 K) : QWidget(Ouder), grid(G), kolom(K) {}
    TKolomGrid* grid;
    Int32 kolom;
    std::vector<std::pair<Int32, Int32>> plaatsen;  // (left, width) of every line-up
    TvalType soort = valTekst;
    TKolomGrid* UitlijnGrid() const override { return grid; }
    Int32 UitlijnKolom() const override { return kolom; }
    void LijnUit(TKolomGrid&, const TColObject& K, Int32 Links, Int32 Maat) override {
        plaatsen.emplace_back(Links, Maat);
        soort = K.Validatie();
    }
    void Ontkoppel() override {
        grid = nullptr;
        kolom = -1;
    }
};

TEST_F(KolomGrid, ColumnAlignedControlsFollowTheLayoutAndAreUnboundWithTheGrid) {
    Bouw(3, 1, valInt, [](ProefGrid& G) {
        G.ZetValidatie(1, valExt);
        G.SetKolomCountShow(2);
    }, false);
    auto* Onder1 = new Uitgelijnd(form->Paneel, g, 1);
    auto* Onder2 = new Uitgelijnd(form->Paneel, g, 2);  // a column not shown: not lined up
    auto* Ander = new Uitgelijnd(form->Paneel, nullptr, 1);
    g->SetSizeGridGoed();
    ASSERT_EQ(Onder1->plaatsen.size(), 1u);
    // Column 1 starts one line width, column 0 and one more line width right of the grid's left edge.
    EXPECT_EQ(Onder1->plaatsen[0], std::make_pair(g->x() + 1 + g->ColWidth(0) + 1, g->ColWidth(1)));
    EXPECT_EQ(Onder1->soort, valExt);
    EXPECT_TRUE(Onder2->plaatsen.empty());
    EXPECT_TRUE(Ander->plaatsen.empty());
    delete g;
    g = nullptr;
    EXPECT_EQ(Onder1->grid, nullptr);
    EXPECT_EQ(Onder1->kolom, -1);
    EXPECT_EQ(Onder2->grid, nullptr);
    EXPECT_EQ(Ander->kolom, 1);  // bound to no grid: left alone
}

}  // namespace
