// The print dialog of the return on the test main form, with the fake printer, the PDF device and two
// registered parts: "Rapport" (type 8) and "Aanslagen" (type 9), each a page with one line.
#include "print/qt/Afdruk.h"
#include "print/qt/PrIns.h"
#include "print/qt/SchermPrtStrList.h"

#include <QTest>
#include <stdexcept>

#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/IniFile.h"
#include "platform/qt/Printer.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/QtPrinterApparaten.h"
#include "print/qt/tests/DialoogHulp.h"
#include "platform/rt/Files.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Briefveldcodes.h"
#include "print/Brieven.h"
#include "print/qt/QtRtfWeergever.h"
#include "platform/rt/Process.h"
#include "print/Uitvoernamen.h"
#include "print/WinRtf.h"
#include "print/state/AfdrukStatus.h"
#include "print/tests/BriefToetsHulp.h"
#include "returndata/Persoonsgegevens.h"

namespace {

TfrmAfdruk* Dialoog = nullptr;
// What a part does before its line, by type; the parts that ran.
std::map<int, std::function<void()>> Voor;
std::vector<int> Gedrukt;
// The output mode each part ran in.
std::vector<int> Modi;

void Onderdeel(int Soort, const char* Naam) {
    RegistreerAfdrukOnderdeel(static_cast<uint8_t>(Soort), [Soort, Naam] {
        Gedrukt.push_back(Soort);
        Modi.push_back(AfdrukEngine().Uitvoersoort);
        if (Voor.count(Soort)) Voor[Soort]();
        SchrijfRegel(Naam);
        EindeBlok();
    });
}

struct Afdruk : AfdrukDialoogTest {
    void SetUp() override {
        AfdrukDialoogTest::SetUp();
        ZetAfdrukOmgeving();
        Voor.clear();
        Gedrukt.clear();
        Modi.clear();
        Onderdeel(8, "Rapport");
        Onderdeel(9, "Aanslagen");
        WisPersoonsgegevens();
        RegistreerAfdrukDialoogHooks({});
    }
    void TearDown() override {
        Dialoog = nullptr;
        Voor.clear();
        RegistreerAfdrukDialoogHooks({});
        WisPersoonsgegevens();
        WisOnderdelen();
        AfdrukDialoogTest::TearDown();
        HuidigBestand.clear();
    }
    TTestHoofdForm& StartMetAangifte() {
        TTestHoofdForm& H = Start();
        HuidigBestand = pad("Jansen");
        return H;
    }
    // The dialog run by the main form's runner, with the step run inside; the modal result.
    int Toon(TTestHoofdForm& H, std::function<void(TfrmAfdruk&)> Actie) {
        Tijdens<TfrmAfdruk>([Actie = std::move(Actie)](TfrmAfdruk& D) {
            Dialoog = &D;
            Actie(D);
            Dialoog = nullptr;
        });
        TVitDlgForm* D = nullptr;
        return H.DoeModaleDialoog(D, DlgKlasse<TfrmAfdruk>());
    }
    // Characters typed one by one into whatever has the focus.
    static void Typ(const char* Tekst) {
        for (const char* C = Tekst; *C; ++C) {
            QWidget* W = QApplication::focusWidget();
            ASSERT_NE(W, nullptr);
            QTest::keyClick(W, *C);
            vq::processMessages();
        }
    }
    static void Selecteer() {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QTest::keyClick(W, Qt::Key_Home);
        QTest::keyClick(W, Qt::Key_End, Qt::ShiftModifier);
    }
    static void Vink(TfrmAfdruk& D, int Persoon, int Soort) {
        QWidget* V = D.Vakken[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)];
        QTest::mouseClick(V, Qt::LeftButton, {}, QPoint(4, V->height() / 2));
    }
};

TEST(AfdrukkenCode, OnlyWholeCodesOfExistingBoxesTick) {
    struct Geval {
        const char* Code;
        std::vector<std::pair<int, int>> Aan;  // (person, type)
    } Gevallen[] = {
        {"E0L1", {{0, 4}, {1, 11}}}, {"E0L", {{0, 4}}},  {"AE0", {}},         {"T0S1", {{1, 18}}},
        {"E2E0", {{0, 4}}},          {"", {}},            {"e0E1", {{1, 4}}}, {"A0A0", {{0, 0}}},
    };
    for (const Geval& G : Gevallen) {
        const auto Aan = LeesAfdrukkenCode(G.Code);
        int Aantal = 0;
        for (const auto& P : Aan)
            for (bool B : P) Aantal += B;
        EXPECT_EQ(Aantal, static_cast<int>(G.Aan.size())) << G.Code;
        for (const auto& [P, S] : G.Aan) EXPECT_TRUE(Aan[static_cast<size_t>(P)][static_cast<size_t>(S)]) << G.Code;
    }
}

TEST_F(Afdruk, TheBoxesStandInFiveColumnsAndTheStoredCodeTicksThem) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nAfdrukken=E0L1A1O1XZ9\r\n");
    TTestHoofdForm& H = StartMetAangifte();
    Toon(H, [&](TfrmAfdruk& D) {
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Afdrukken");
        const auto& V = D.Vakken;
        // Columns: types 0, 4, 8, 12, 16 side by side; rows within a column.
        for (int K = 1; K < 5; ++K) EXPECT_GT(V[0][static_cast<size_t>(K * 4)]->x(), V[0][static_cast<size_t>(K * 4 - 4)]->x());
        const int Stap = V[0][1]->y() - V[0][0]->y();
        EXPECT_EQ(V[0][7]->y() - V[0][6]->y(), 2 * Stap);
        EXPECT_EQ(V[1][4]->y() - V[0][4]->y(), 6 * Stap);
        EXPECT_GT(V[1][4]->y(), D.BevelAangEcht->y());
        EXPECT_EQ(vq::ansi(V[0][7]->text()), "VERZENDVERSLAG");
        EXPECT_EQ(vq::ansi(V[0][4]->toolTip()),
                  "Kopie aangiftebiljet voor EIGEN GEBRUIK; dus NIET insturen naar Belastingdienst");
        for (int S : {0, 1, 2, 3, 14}) EXPECT_TRUE(V[1][static_cast<size_t>(S)]->isHidden()) << S;
        // Without a partner the partner's boxes cannot be ticked.
        EXPECT_FALSE(V[1][11]->isEnabled());
        EXPECT_TRUE(V[0][4]->isChecked());
        EXPECT_EQ(D.Keuzes[1][11], "j");
        EXPECT_EQ(D.Keuzes[1][0], "");   // a hidden box
        EXPECT_EQ(D.Keuzes[1][14], "");  // a hidden box
        Vink(D, 0, 8);
        D.bbTerug->click();
    });
    EXPECT_EQ(Lees("Afdrukken"), "E0I0L1");
}

TEST_F(Afdruk, APartThatFailsOnThePrinterEndsTheRunAndBringsThePrintButtonBack) {
    TTestHoofdForm& H = StartMetAangifte();
    Voor[8] = [] { throw std::runtime_error("kapot"); };
    Toon(H, [&](TfrmAfdruk& D) {
        Vink(D, 0, 8);
        Vink(D, 0, 9);
        D.sbPrinter->click();
        vq::processMessages();
        EXPECT_EQ(Gedrukt, std::vector<int>{8});
        EXPECT_TRUE(D.AfdrukStop);
        EXPECT_FALSE(D.sbPrinter->isHidden());
        EXPECT_TRUE(D.sbStoppen->isHidden());
    });
    EXPECT_TRUE(Getoond("kapot"));
}

TEST_F(Afdruk, StoppingDuringTheFirstPartLeavesTheSecondUnstarted) {
    TTestHoofdForm& H = StartMetAangifte();
    bool StopZichtbaar = false;
    Voor[8] = [&] {
        StopZichtbaar = !Dialoog->sbStoppen->isHidden();
        Dialoog->sbStoppen->click();
    };
    Toon(H, [&](TfrmAfdruk& D) {
        Vink(D, 0, 8);
        Vink(D, 0, 9);
        D.sbPrinter->click();
        vq::processMessages();
        EXPECT_TRUE(StopZichtbaar);
        EXPECT_EQ(Gedrukt, std::vector<int>{8});
        EXPECT_FALSE(D.sbPrinter->isHidden());
        EXPECT_TRUE(D.sbStoppen->isHidden());
    });
}

TEST_F(Afdruk, BothPartsReachThePrinterInOrder) {
    TTestHoofdForm& H = StartMetAangifte();
    Toon(H, [&](TfrmAfdruk& D) {
        Vink(D, 0, 9);
        Vink(D, 0, 8);
        D.sbPrinter->click();
        vq::processMessages();
        EXPECT_EQ(Gedrukt, (std::vector<int>{8, 9}));
        EXPECT_FALSE(D.sbPrinter->isHidden());
    });
    EXPECT_EQ(Printer->Titel, DocumentNaam(0, 9));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Afdruk, TheReturnPrintsOnThePrinterServicesPdfFile) {
    TTestHoofdForm& H = StartMetAangifte();
    // The Qt printer, which writes the printer service's PDF file while one is set.
    AfdrukEngine().Printer = std::make_unique<TQtPrinterApparaat>();
    Printer = nullptr;
    const AnsiString Pdf = pad("printer.pdf");
    vq::printer::setPdfFile(Pdf);
    Toon(H, [&](TfrmAfdruk& D) {
        Vink(D, 0, 8);
        Vink(D, 0, 9);
        D.sbPrinter->click();
        vq::processMessages();
        EXPECT_FALSE(D.sbPrinter->isHidden());
    });
    vq::printer::setPdfFile({});
    EXPECT_EQ(Gedrukt, (std::vector<int>{8, 9}));
    const auto Inhoud = rt::files::readFile(Pdf);
    ASSERT_TRUE(Inhoud.has_value());
    EXPECT_EQ(Inhoud->substr(0, 5), "%PDF-");
    EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? "" : Meldingen[0].Tekst);
}

TEST_F(Afdruk, FilesMadeBeforeAFailingPartAreListed) {
    struct Geval {
        bool Pdf;
        const char* Soort;
        const char* Extensie;
    } Gevallen[] = {{false, "rtf", ".rtf"}, {true, "pdf", ".pdf"}};
    TTestHoofdForm& H = StartMetAangifte();
    Voor[9] = [] { throw std::runtime_error("kapot"); };
    for (const Geval& G : Gevallen) {
        Resultaten.clear();
        Meldingen.clear();
        // The boxes ticked in the round before are remembered: start without.
        H.Inibestand().writeString(Sectie(), "Afdrukken", "");
        AnsiString Pad8, Pad9;
        Toon(H, [&](TfrmAfdruk& D) {
            Vink(D, 0, 8);
            Vink(D, 0, 9);
            (G.Pdf ? D.sbPdf : D.sbBestand)->click();
            AfdrukEngine().Uitvoersoort = G.Pdf ? usPdf : usRtf;
            Pad8 = UitvoerPad(0, 8);
            Pad9 = UitvoerPad(0, 9);
        });
        EXPECT_EQ(Pad8, pad("teksten") + "/Jansen 2020 Rapport" + G.Extensie);
        EXPECT_TRUE(Getoond(AnsiString("Fout bij het maken van het ") + G.Soort + "-bestand " + Pad9)) << G.Soort;
        ASSERT_EQ(Resultaten.size(), 1u) << G.Soort;
        EXPECT_EQ(Resultaten[0].first, "Aangemaakte editorbestanden");
        EXPECT_EQ(Resultaten[0].second, (std::vector<AnsiString>{Pad8, "", "Niet aangemaakt:", Pad9 + ": kapot", "",
                                                                 "Opslaggebied tekstbestanden: " + Dir_Teksten}));
        EXPECT_TRUE(rt::files::fileExists(Pad8));
    }
}

// The filer's "Rapport" fails: the run goes on with the filer's "Aanslagen" and the partner's two parts,
// and the list of files made names the part that is missing and why. The run used to end at the failing
// part, and the partner's parts were never made.
TEST_F(Afdruk, AFailingPartDoesNotCutTheRunShort) {
    TTestHoofdForm& H = StartMetAangifte();
    FiscaalPartner = 2;
    Voor[8] = [] {
        if (AfdrukPersoon == 0) throw std::runtime_error("Sjabloon niet gevonden\r\nin de map brieven");
    };
    AnsiString Rapport, Aanslagen, RapportPartner, AanslagenPartner;
    Toon(H, [&](TfrmAfdruk& D) {
        for (int Persoon : {0, 1})
            for (int Soort : {8, 9}) Vink(D, Persoon, Soort);
        D.sbPdf->click();
        AfdrukEngine().Uitvoersoort = usPdf;
        Rapport = UitvoerPad(0, 8);
        Aanslagen = UitvoerPad(0, 9);
        RapportPartner = UitvoerPad(1, 8);
        AanslagenPartner = UitvoerPad(1, 9);
    });
    FiscaalPartner = 0;
    EXPECT_EQ(Gedrukt, (std::vector<int>{8, 9, 8, 9}));
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het maken van het pdf-bestand " + Rapport + "\r\nSjabloon niet gevonden\r\nin de map brieven");
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten[0].second,
              (std::vector<AnsiString>{Aanslagen, RapportPartner, AanslagenPartner, "", "Niet aangemaakt:",
                                       Rapport + ": Sjabloon niet gevonden in de map brieven", "",
                                       "Opslaggebied tekstbestanden: " + Dir_Teksten}));
    for (const AnsiString& Pad : {Aanslagen, RapportPartner, AanslagenPartner}) EXPECT_TRUE(rt::files::fileExists(Pad)) << Pad;
}

TEST_F(Afdruk, TheDefaultSigningPlaceIsSetClearedAndUsed) {
    TTestHoofdForm& H = StartMetAangifte();
    const AnsiString Lang(45, 'x');
    H.Inibestand().writeString("ZelWin2021", "PlaatsOndertekening", Lang);
    Toon(H, [&](TfrmAfdruk& D) {
        // An empty place is filled from the default, cut to 40 characters (the cell then holds 35).
        EXPECT_EQ(Lang.substr(0, 35), rt::trim(D.kgPlaatsDatum->GetCel(0, D.kgPlaatsDatum->FixedRows())));
        TKolomGrid* G = D.kgPlaatsDatum;
        G->setFocus();
        vq::processMessages();
        // The cell's editor holds the text: select it and type over it.
        Selecteer();
        Typ("Utrecht");
        D.sbDefaultPlaatsondertekening->click();
        EXPECT_EQ(PersoonsTekst(0, 10030), "Utrecht");
        EXPECT_EQ(H.Inibestand().readString("ZelWin2021", "PlaatsOndertekening", "-"), "Utrecht");
        G->setFocus();
        vq::processMessages();
        Selecteer();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        D.sbDefaultPlaatsondertekening->click();
        EXPECT_EQ(H.Inibestand().readString("ZelWin2021", "PlaatsOndertekening", "-"), "-");
    });
    EXPECT_TRUE(Getoond("\"Utrecht\" als standaard plaatsnaam ingesteld. "));
    EXPECT_TRUE(Getoond("Standaard plaats ondertekening leeggemaakt "));
}

// What to print is the dialog's own choice, kept in the settings: ticking and unticking parts leaves the
// return unmodified (closing after only printing asks nothing), a place of signing typed is a change.
TEST_F(Afdruk, TickingPartsIsNoChangeToTheReturnTypingThePlaceIs) {
    TTestHoofdForm& H = StartMetAangifte();
    PersoonsTekst(0, 10030) = "Zeist";
    Gewijzigd = false;
    Toon(H, [&](TfrmAfdruk& D) {
        Vink(D, 0, 4);
        Vink(D, 0, 8);
        Vink(D, 0, 4);
        vq::processMessages();
        EXPECT_FALSE(Gewijzigd);
    });
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(H.Inibestand().readString(H.Sectie(), "Afdrukken", ""), "I0");
    Toon(H, [&](TfrmAfdruk& D) {
        D.kgPlaatsDatum->setFocus();
        vq::processMessages();
        Selecteer();
        Typ("Utrecht");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vq::processMessages();
        EXPECT_EQ(PersoonsTekst(0, 10030), "Utrecht");
        EXPECT_TRUE(Gewijzigd);
    });
}

TEST_F(Afdruk, SeriesAndMergePrintingCloseWithTheirResults) {
    TTestHoofdForm& H = StartMetAangifte();
    EXPECT_EQ(Toon(H, [](TfrmAfdruk& D) { D.sbSerieAfdrukken->click(); }), 7720133);
    EXPECT_EQ(Toon(H, [](TfrmAfdruk& D) { D.sbAfdrukSamenvoegen->click(); }), 5159767);
}

TEST_F(Afdruk, NothingTickedIsToldPerOutput) {
    TTestHoofdForm& H = StartMetAangifte();
    Toon(H, [](TfrmAfdruk& D) {
        D.sbPrinter->click();
        D.sbVoorbeeld->click();
        D.sbEditor->click();
        D.sbBestand->click();
        D.sbPdf->click();
    });
    for (const char* Wat : {"afdrukken", "het afdrukvoorbeeld", "Editor"})
        EXPECT_TRUE(Getoond(AnsiString("Geen onderdelen voor ") + Wat + " gemarkeerd.")) << Wat;
    // The two file buttons, each once.
    EXPECT_EQ(Aantal("Geen onderdelen voor afdruk naar bestand gemarkeerd."), 2);
    EXPECT_TRUE(Resultaten.empty());
    EXPECT_TRUE(Gedrukt.empty());
}

TEST_F(Afdruk, ThePreviewShowsTheTickedParts) {
    TTestHoofdForm& H = StartMetAangifte();
    Int32 Paginas = 0;
    Tijdens<TfrmZelSchermAf>([&](TfrmZelSchermAf& V) {
        Paginas = V.LaatstePagina;
        V.bbSluiten->click();
    });
    Toon(H, [](TfrmAfdruk& D) {
        Vink(D, 0, 8);
        Vink(D, 0, 9);
        D.sbVoorbeeld->click();
    });
    EXPECT_EQ(Paginas, 2);
    EXPECT_EQ(Gedrukt, (std::vector<int>{8, 9}));
}

}  // namespace

namespace {

TEST_F(Afdruk, EachOutputSendsThePartsWhereTheyBelong) {
    struct Geval {
        const char* Naam;
        Int32 Afdrukwijze;
        std::vector<int> Vinken;             // the filer's boxes
        const char* Knop;
        std::vector<int> Gedrukt, Modi;      // the parts run and their modes
        std::vector<int> Rtf;                // the modes the RTF documents were shown in
        bool OpPrinter;
    } Gevallen[] = {
        {"printer", 0, {8, 12}, "sbPrinter", {8, 12}, {usPrinter, usRtf}, {2}, true},
        {"via de tekstverwerker", 1, {8, 12}, "sbPrinter", {8, 12}, {usRtf, usRtf}, {2}, false},
        {"voorbeeld met brief", 0, {8, 12}, "sbVoorbeeld", {12}, {usRtf}, {3}, false},
        {"editor", 0, {9}, "sbEditor", {9}, {usRtf}, {0}, false},
    };
    TTestHoofdForm& H = StartMetAangifte();
    std::vector<int> Rtf;
    TAfdrukDialoogHooks Hooks;
    Hooks.ToonRtfDocumenten = [&](int Modus, bool) { Rtf.push_back(Modus); };
    RegistreerAfdrukDialoogHooks(Hooks);
    // The letters go through their own output; here they only count.
    RegistreerAfdrukOnderdeelHooks({[](uint8_t, uint8_t Soort) {
        Gedrukt.push_back(Soort);
        Modi.push_back(AfdrukEngine().Uitvoersoort);
    }});
    for (const Geval& G : Gevallen) {
        H.SetAfdrukwijze(G.Afdrukwijze);
        H.Inibestand().writeString(Sectie(), "Afdrukken", "");
        Gedrukt.clear();
        Modi.clear();
        Rtf.clear();
        Printer->Gebeurtenissen.clear();
        Toon(H, [&](TfrmAfdruk& D) {
            for (int S : G.Vinken) Vink(D, 0, S);
            D.findChild<QAbstractButton*>(G.Knop)->click();
            vq::processMessages();
        });
        EXPECT_EQ(Gedrukt, G.Gedrukt) << G.Naam;
        EXPECT_EQ(Modi, G.Modi) << G.Naam;
        EXPECT_EQ(Rtf, G.Rtf) << G.Naam;
        EXPECT_EQ(!Printer->Gebeurtenissen.empty(), G.OpPrinter) << G.Naam;
    }
}

TEST_F(Afdruk, OwnTextCanBeTickedOnlyWhenTheReturnHasIt) {
    TTestHoofdForm& H = StartMetAangifte();
    for (bool Bestaat : {false, true}) {
        if (Bestaat) schrijf(root / "teksten" / "Jansen Eigen tekst.rtf", "{\\rtf1}");
        SchrijfLokaal("[ZelWin2021Classic]\r\nAfdrukken=N0\r\n");
        Toon(H, [&](TfrmAfdruk& D) {
            EXPECT_EQ(D.Vakken[0][13]->isEnabled(), Bestaat);
            EXPECT_EQ(D.Keuzes[0][13], Bestaat ? "j" : "");
        });
    }
}

TEST_F(Afdruk, ThePrintButtonMakesWayForTheStopButtonWhilePrinting) {
    TTestHoofdForm& H = StartMetAangifte();
    Toon(H, [&](TfrmAfdruk& D) {
        const QRect Plek = D.sbPrinter->geometry();
        vq::sendMessage(&D, vq::msg::PrintingStarted);
        EXPECT_TRUE(D.sbPrinter->isHidden());
        EXPECT_FALSE(D.sbStoppen->isHidden());
        EXPECT_EQ(D.sbStoppen->geometry(), Plek);
        // A part ended but more follow: the stop button stays.
        D.AfdrukStop = false;
        vq::sendMessage(&D, vq::msg::PrintingEnded);
        EXPECT_TRUE(D.sbPrinter->isHidden());
        D.AfdrukStop = true;
        vq::sendMessage(&D, vq::msg::PrintingEnded);
        EXPECT_FALSE(D.sbPrinter->isHidden());
        EXPECT_TRUE(D.sbStoppen->isHidden());
    });
}

TEST_F(Afdruk, TheCurrentPersonComesBackWhenTheDialogCloses) {
    TTestHoofdForm& H = StartMetAangifte();
    Int32 Persoon = 1;
    std::vector<Int32> Gezet;
    TAfdrukDialoogHooks Hooks;
    Hooks.HuidigePersoon = [&] { return Persoon; };
    Hooks.SetHuidigePersoon = [&](Int32 P) {
        Gezet.push_back(P);
        Persoon = P;
    };
    RegistreerAfdrukDialoogHooks(Hooks);
    Toon(H, [&](TfrmAfdruk&) { Persoon = 0; });
    EXPECT_EQ(Gezet, std::vector<Int32>{1});
    EXPECT_EQ(Persoon, 1);
}

TEST_F(Afdruk, ThePrintSettingsButtonOpensTheSettingsDialog) {
    TTestHoofdForm& H = StartMetAangifte();
    bool Getoond = false;
    Toon(H, [&](TfrmAfdruk& D) {
        Tijdens<TfrmPrIns>([&](TfrmPrIns& P) {
            Getoond = true;
            P.bbSluiten->click();
        });
        D.sbOpMaak->click();
    });
    EXPECT_TRUE(Getoond);
    EXPECT_TRUE(rt::files::fileExists(PrsPad()));
}

}  // namespace

namespace {

TEST_F(Afdruk, APartThatFailsInThePreviewEndsItAndIsReportedByTheDialog) {
    TTestHoofdForm& H = StartMetAangifte();
    Voor[9] = [] { throw std::runtime_error("kapot in voorbeeld"); };
    bool Getoond = false;
    Tijdens<TfrmZelSchermAf>([&](TfrmZelSchermAf&) { Getoond = true; }, 40);
    Toon(H, [](TfrmAfdruk& D) {
        Vink(D, 0, 8);
        Vink(D, 0, 9);
        D.sbVoorbeeld->click();
    });
    EXPECT_FALSE(Getoond);
    EXPECT_EQ(Gedrukt, (std::vector<int>{8, 9}));
    EXPECT_TRUE(HoofdFormTest::Getoond("kapot in voorbeeld"));
}

}  // namespace

namespace {

// The cover letter as a user makes it: number 1 typed under "Aanbiedingsbrief", the letter ticked,
// "maak .pdf-&bestanden": a PDF of the merged template in the texts folder, through the RTF renderer.
TEST_F(Afdruk, ACoverLetterNumberedInTheDialogBecomesAPdf) {
    TTestHoofdForm& H = StartMetAangifte();
    omgeving::fs::create_directories(root / "brieven");
    Dir_Brieven = pad("brieven") + "/";
    RegistreerBriefToetsHooks(GeenToeslagToetsen());
    RegistreerBrieven();
    RegistreerQtRtfWeergever();
    PersoonsTekst(0, 10114) = "J.";
    PersoonsTekst(0, 10021) = "Jansen";
    rt::files::atomicSave(pad("brieven") + "/Aanbiedingsbrief1.rtf",
                         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20 "
                         "Geachte [naam],\\par Hierbij uw aangifte.\\par}");
    Toon(H, [&](TfrmAfdruk& D) {
        D.KgNummerBriefa->setFocus();
        vq::processMessages();
        Selecteer();
        Typ("1");
        Vink(D, 0, 12);
        D.sbPdf->click();
        vq::processMessages();
    });
    EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? "" : Meldingen[0].Tekst);
    const AnsiString Pdf = pad("teksten") + "/Jansen 2020 Aanbiedingsbrief1.pdf";
    ASSERT_TRUE(rt::files::fileExists(Pdf));
    const std::string Tekst =
        rt::process::runAndCapture(rt::process::CommandLine{"pdftotext", {Pdf, "-"}}).output;
    EXPECT_NE(Tekst.find("Geachte J. Jansen,"), std::string::npos) << Tekst;
    RegistreerRtfWeergever(nullptr);
    RegistreerBriefToetsHooks({});
}

// Letters with the real merge and the real RTF renderer; the texts and letters folders of the fixture.
struct AfdrukBrieven : Afdruk {
    void SetUp() override {
        Afdruk::SetUp();
        omgeving::fs::create_directories(root / "brieven");
        Dir_Brieven = pad("brieven") + "/";
        RegistreerBriefToetsHooks(GeenToeslagToetsen());
        RegistreerBrieven();
        RegistreerQtRtfWeergever();
        PersoonsTekst(0, 10114) = "J.";
        PersoonsTekst(0, 10021) = "Jansen";
    }
    void TearDown() override {
        RegistreerRtfWeergever(nullptr);
        RegistreerBriefToetsHooks({});
        Afdruk::TearDown();
    }
    // The cover letter's number typed in the dialog.
    void TypNummer(TfrmAfdruk& D, const char* Nummer) {
        D.KgNummerBriefa->setFocus();
        vq::processMessages();
        Selecteer();
        Typ(Nummer);
    }
};

// A fresh install has no templates: the message names the template it looked for and the folder.
TEST_F(AfdrukBrieven, AMissingCoverLetterTemplateIsNamedWithItsFolder) {
    TTestHoofdForm& H = StartMetAangifte();
    Toon(H, [&](TfrmAfdruk& D) {
        TypNummer(D, "1");
        Vink(D, 0, 12);
        D.sbPdf->click();
        vq::processMessages();
    });
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het maken van het pdf-bestand " + pad("teksten") +
                                      "/Jansen 2020 Aanbiedingsbrief1.pdf\r\n" + pad("brieven") +
                                      "/Aanbiedingsbrief1.rtf niet gevonden");
    EXPECT_TRUE(Resultaten.empty());
}

// The own text as the program makes it new, and a cover letter: each becomes one PDF on A4, named once,
// and both are listed.
TEST_F(AfdrukBrieven, TheOwnTextAndTheCoverLetterBecomeA4PdfsThatAreListed) {
    TTestHoofdForm& H = StartMetAangifte();
    AnsiString Eigen = WinRtf().LeegDocument();
    ASSERT_NE(Eigen.find(" \\par}"), AnsiString::npos);
    Eigen.replace(Eigen.find(" \\par}"), 6, " Notitie voor [naam]\\par}");
    rt::files::atomicSave(EigenTekstBestandsnaam(), Eigen);
    rt::files::atomicSave(pad("brieven") + "/Aanbiedingsbrief2.rtf",
                         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11909\\paperh16834"
                         "\\pard\\plain\\f0\\fs20 Geachte [naam],\\par}");
    Toon(H, [&](TfrmAfdruk& D) {
        TypNummer(D, "2");
        Vink(D, 0, 12);
        Vink(D, 0, 13);
        D.sbPdf->click();
        vq::processMessages();
    });
    EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? "" : Meldingen[0].Tekst);
    const AnsiString Brief = pad("teksten") + "/Jansen 2020 Aanbiedingsbrief2.pdf";
    const AnsiString Tekst = pad("teksten") + "/Jansen 2020 Eigen tekst.pdf";
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten[0].first, "Aangemaakte editorbestanden");
    EXPECT_EQ(Resultaten[0].second, (std::vector<AnsiString>{Brief, Tekst, "", "Opslaggebied tekstbestanden: " + Dir_Teksten}));
    for (const AnsiString& Pdf : {Brief, Tekst}) {
        const std::string Info =
            rt::process::runAndCapture(rt::process::CommandLine{"pdfinfo", {Pdf}}).output;
        EXPECT_NE(Info.find("(A4)"), std::string::npos) << Pdf << "\n" << Info;
    }
    const std::string Inhoud = rt::process::runAndCapture(rt::process::CommandLine{"pdftotext", {Tekst, "-"}}).output;
    EXPECT_NE(Inhoud.find("Notitie voor J. Jansen"), std::string::npos) << Inhoud;
    EXPECT_FALSE(rt::files::fileExists(pad("teksten") + "/Jansen 2020 Jansen Eigen tekst.pdf"));
}

// The return form's kind follows its person after a space, for the filer as for the partner.
TEST_F(Afdruk, TheReturnFormKindReadsAfterTheFilerWithASpace) {
    TTestHoofdForm& H = StartMetAangifte();
    Toon(H, [&](TfrmAfdruk& D) {
        const AnsiString Tekst = D.NLBiljetaang->Caption();
        EXPECT_EQ(Tekst.substr(0, 10), "Aangever: ") << Tekst;
        EXPECT_NE(Tekst.substr(10, 1), " ") << Tekst;
    });
}

// Without a printer "start printen" stops at the first part and says it once, without a routine's name.
TEST_F(Afdruk, WithoutAPrinterTheRunStopsAtTheFirstPartAndSaysSoOnce) {
    TTestHoofdForm& H = StartMetAangifte();
    Printer->IsAanwezig = false;
    Printer->GekozenNaam.clear();
    Printer->Lijst.clear();
    Printer->BeginFout = "Er is geen standaardprinter ingesteld.";
    Toon(H, [&](TfrmAfdruk& D) {
        Vink(D, 0, 8);
        Vink(D, 0, 9);
        D.sbPrinter->click();
        vq::processMessages();
        EXPECT_FALSE(D.sbPrinter->isHidden());
        EXPECT_TRUE(D.sbStoppen->isHidden());
    });
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Er kan niet worden afgedrukt.\r\nEr is geen standaardprinter ingesteld.");
    EXPECT_TRUE(Gedrukt.empty());
}


// The dialog shows the return-form kinds of the return it recalculated, also when the return changed after
// the last recalculation. Code "p" is kind 3 and "w" kind 4: a chosen kind is in force as it is. Without a
// chosen kind (0) the data call for P (3), so the kind in force 3 is above the chosen 0 and is named beside it.
TEST_F(Afdruk, TheReturnFormKindIsThatOfTheRecalculatedReturn) {
    TTestHoofdForm& H = StartMetAangifte();
    struct Geval {
        const char* Code;
        const char* Soort;
        const char* Uitgebreider;
    };
    for (const Geval& G : {Geval{"p", "Aangever: P (particulier)", ""}, Geval{"w", "Aangever: W (winst)", ""},
                           Geval{"", "Aangever: Geen biljet gekozen", "Uitgebreidere aangifte (P (particulier))"}}) {
        PersoonsCode(0, 12010) = G.Code;
        // The kinds as a return holds them before its first recalculation.
        for (int N : {5, 672, 673, 674}) T(GekozenVariant[0], 0, N) = 0;
        Toon(H, [&](TfrmAfdruk& D) {
            if (!D.Vakken[0][4]->isChecked()) Vink(D, 0, 4);  // "Aangifte"
            vq::processMessages();
            EXPECT_TRUE(D.Vakken[0][4]->isChecked());
            EXPECT_EQ(D.NLBiljetaang->Caption(), G.Soort) << G.Code;
            EXPECT_EQ(D.LBiljetAang->Caption(), G.Uitgebreider) << G.Code;
            EXPECT_EQ(!D.LBiljetAang->isHidden(), *G.Uitgebreider != 0) << G.Code;
            D.bbTerug->click();
        });
    }
}

}  // namespace
