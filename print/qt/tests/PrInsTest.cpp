// The print settings dialog, run through the main form's print-settings command on the fake printer.
#include "print/qt/PrIns.h"

#include "foundation/ui/DirDialg.h"

#include <QTest>

#include "framework/KolSGrid32.h"
#include "framework/VitCombo.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "print/qt/tests/DialoogHulp.h"

namespace {

// Opens the print settings dialog through the main form's command and checks the global
// Afdrukinstellingen, the settings file and the messages shown. The dialog changes the settings in
// memory, and closing it writes them to the file at PrsPad(), which follows PrsMap and PrsBestand.
// Tests therefore prepare the file, the fake printer and the queued answers first, act inside
// Toon, and read the file only after it returns. A storage area can come from the user's own ini
// file or from a central one, which decides whether the dialog may change it.
struct PrIns : AfdrukDialoogTest {
    void SetUp() override {
        AfdrukDialoogTest::SetUp();
        RegistreerAfdrukinstellingenDialoog();
    }
    // The main form's command with the step run inside the dialog.
    void Toon(TTestHoofdForm& H, std::function<void(TfrmPrIns&)> Actie) {
        // Queued before the command, which does not return until the dialog has closed.
        Tijdens<TfrmPrIns>(std::move(Actie));
        H.Afdrukinstellingen();
    }
    // Opens the file anew at each call, so it sees what the dialog wrote last. A result of "-"
    // means that the key is missing.
    static AnsiString Sleutel(const char* Naam) { return rt::IniFile(PrsPad()).readString("Printer", Naam, "-"); }
    static std::vector<AnsiString> Lijst(const TVitComboBox& C) {
        std::vector<AnsiString> L;
        for (int I = 0; I < C.count(); ++I) L.push_back(vq::ansi(C.itemText(I)));
        return L;
    }
};

TEST_F(PrIns, TheCommandShowsTheBoundSettingsAndClosingWritesThem) {
    TTestHoofdForm& H = Start();
    Gewijzigd = false;
    // Unsorted and with Arial twice, so that the list of three names below proves both the sorting
    // and the removal of the duplicate.
    Printer->Fonts = {"Times New Roman", "Arial", "Courier New", "Arial"};
    Toon(H, [&](TfrmPrIns& D) {
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Afdrukinstellingen");
        EXPECT_FALSE(D.cbOpslaanInDb->isVisible());
        // The printer's faces, sorted, each once.
        EXPECT_EQ(Lijst(*D.cmBxLettertype), (std::vector<AnsiString>{"Arial", "Courier New", "Times New Roman"}));
        EXPECT_EQ(vq::ansi(D.cmBxLettertype->currentText()), "Arial");
        EXPECT_TRUE(D.cbNulAfdruk->isChecked());
        EXPECT_EQ(D.ergRaster->ItemIndex(), 2);
        // The entry cell is the first row below the fixed rows of the grid; its text is trimmed
        // before comparing, so padding does not matter.
        EXPECT_EQ(rt::trim(D.kgLinkerM->GetCel(0, D.kgLinkerM->FixedRows())), "8");
        EXPECT_EQ(vq::ansi(D.LKopOpslaggebied->text()), "Bestand afdrukinstellingen (ZelWin2021.prs)");
        QTest::mouseClick(D.cbNulAfdruk, Qt::LeftButton, {}, QPoint(4, D.cbNulAfdruk->height() / 2));
        D.bbSluiten->click();
    });
    // Memory and file are checked separately: the click changes the setting from 1 to 0, and
    // closing must also write the values that were not touched, such as the font and the margin.
    EXPECT_EQ(Afdrukinstellingen.NulAfdruk, 0);
    EXPECT_EQ(Sleutel("NulAfdruk"), "0");
    EXPECT_EQ(Sleutel("HetFont"), "Arial");
    EXPECT_EQ(Sleutel("LinkerM"), "8");
    // The print settings are no part of the return.
    EXPECT_FALSE(Gewijzigd);
}

TEST_F(PrIns, InPlainTextModeTheFontAndLayoutGroupsStayOutForTheRestOfTheRun) {
    TTestHoofdForm& H = Start();
    // Set before the dialog opens, which leaves out the groups for fonts and layout and is 348
    // pixels wide.
    AfdrukEngine().TekstModus = true;
    Toon(H, [&](TfrmPrIns& D) {
        EXPECT_EQ(D.width(), 348);
        for (QWidget* W : {D.Groepen.Lettertype, D.Groepen.Raster, D.Groepen.Lijnen, D.Groepen.StandaardGr,
                           D.Groepen.Kop1, D.Groepen.Kop2, D.Groepen.SubKop, D.Groepen.PaginaKop})
            EXPECT_FALSE(W->isVisible());
        for (QWidget* W : {D.Groepen.LinkerM, D.Groepen.Valuta, D.Groepen.NulAfdruk, D.Groepen.RapportKoppen})
            EXPECT_TRUE(W->isVisible());
    });
    // A later dialog in normal mode still leaves them out of the file.
    AfdrukEngine().TekstModus = false;
    // Removes what the first dialog wrote, so the keys found below can only come from the second
    // one.
    rt::files::deleteFile(PrsPad());
    Toon(H, [&](TfrmPrIns& D) {
        EXPECT_FALSE(D.Groepen.Kop1->isVisible());
        EXPECT_TRUE(D.Groepen.LinkerM->isVisible());
    });
    for (const char* Weg : {"HetFont", "RasterZ", "LijnSoort", "StandaardGr", "Kop1Gr", "Kop2Vet", "SubKopRechts",
                            "PaginaKopCursief"})
        EXPECT_EQ(Sleutel(Weg), "-") << Weg;
    for (const char* Wel : {"Wysiwyg", "LinkerM", "ValSymAfdruk", "NulAfdruk", "RKopIB", "LijnOnderGetal"})
        EXPECT_NE(Sleutel(Wel), "-") << Wel;
}

TEST_F(PrIns, AFailingPrinterDeviceContextLeavesTheFontListAndSaysWhy) {
    TTestHoofdForm& H = Start();
    // Makes the fake printer fail when asked for its faces. The dialog still opens, with an empty
    // list, and the message ends with this reason.
    Printer->LettertypenFout = "Toegang geweigerd";
    Toon(H, [&](TfrmPrIns& D) { EXPECT_EQ(D.cmBxLettertype->count(), 0); });
    EXPECT_TRUE(Getoond("Fout bij het ophalen van de lijst \r\n met beschikbare lettertypes. \r\n"
                        "Kon Printer Device Context niet maken:\r\nToegang geweigerd"));
}

TEST_F(PrIns, ATypefaceThePrinterLacksIsReplacedOrTheDialogEnds) {
    struct Geval {
        Int32 Antwoord;
        const char* Lettertype;  // HetFont afterwards
        bool Open;               // the dialog stayed open
    } Gevallen[] = {{mrOk, "Courier New", true}, {mrCancel, "Verdana", false}};
    TTestHoofdForm& H = Start();
    // Neither Verdana nor Arial is among them, so the replacement has to be a face the printer
    // does have, and it must be Courier New and not Wingdings.
    Printer->Fonts = {"Courier New", "Wingdings"};
    for (const Geval& G : Gevallen) {
        Afdrukinstellingen = {};
        // The settings file is written before the dialog has run, so its folder must exist first.
        omgeving::fs::create_directories(omgeving::fs::path(PrsMap));
        ASSERT_TRUE(rt::IniFile(PrsPad()).writeString("Printer", "HetFont", "Verdana"));
        // The reply to the message about the missing face: OK goes on with Courier New, Cancel
        // keeps Verdana in the settings and no dialog appears.
        Antwoorden = {G.Antwoord};
        Meldingen.clear();
        // Stays false when the action never gets a dialog, which is how the cancelled case is
        // recognised.
        bool Open = false;
        Tijdens<TfrmPrIns>([&](TfrmPrIns& D) {
            Open = true;
            D.bbSluiten->click();
        }, 40);
        H.Afdrukinstellingen();
        vq::processMessages();
        ASSERT_FALSE(Meldingen.empty());
        EXPECT_EQ(Meldingen[0].Tekst, "Het gekozen lettertype Verdana is niet beschikbaar. \r\nAls lettertype wordt gebruikt "
                                      "Courier New");
        EXPECT_EQ(Open, G.Open);
        EXPECT_EQ(Afdrukinstellingen.HetFont, G.Lettertype);
    }
}

TEST_F(PrIns, ACentralStorageAreaSettingDisablesTheChangeButton) {
    // The local ini file points to the central one, and both are in place before the main form
    // starts. It is the Afdrukinstellingen key in the central file that disables the button; a
    // central file without that key leaves it enabled, as the last test shows.
    schrijf(root / "kantoor" / "net.ini", "[ZelWin2021Classic]\r\nAfdrukinstellingen=" + pad("kantoor") + "\r\n");
    schrijf(root / "bin" / "zelwin.ini",
            "[Algemeen]\r\nKorvalinNetwerk.ini=" + (root / "kantoor" / "net.ini").string() + "\r\n");
    TTestHoofdForm& H = Start();
    Toon(H, [&](TfrmPrIns& D) {
        EXPECT_FALSE(D.bbWijzigAanmaakdir->isEnabled());
        EXPECT_EQ(vq::ansi(D.LOpslaggebied->text()), "Instelling geldt voor alle gebruikers");
    });
}

TEST_F(PrIns, SettingsFromAnotherFileAreSavedIntoTheUsualFile) {
    TTestHoofdForm& H = Start();
    const AnsiString Ander = pad("ander") + "/kopie.prs";
    // Holds two keys only, so a third key found in it afterwards would show that closing had
    // written to this file.
    schrijf(root / "ander" / "kopie.prs", "[Printer]\r\nLinkerM=3\r\nRKopIB=Uit kopie\r\n");
    const AnsiString Map = PrsMap, Bestand = PrsBestand;
    Bestandskeuze = {Ander};
    Toon(H, [&](TfrmPrIns& D) {
        D.bbOpen->click();
        // Opening the file loads it at once: the margin is 3 before anything is saved.
        EXPECT_EQ(rt::trim(D.kgLinkerM->GetCel(0, D.kgLinkerM->FixedRows())), "3");
        D.bbSluiten->click();
    });
    ASSERT_EQ(BestandStartmappen.size(), 1u);
    EXPECT_EQ(BestandStartmappen[0], Map);
    // Opening another file must not move the settings: folder and file name stay as they were, and
    // closing writes the values just read there.
    EXPECT_EQ(PrsMap, Map);
    EXPECT_EQ(PrsBestand, Bestand);
    EXPECT_EQ(Sleutel("LinkerM"), "3");
    EXPECT_EQ(Sleutel("RKopIB"), "Uit kopie");
    // HetFont is written on closing, so its absence shows that the opened file was only read.
    EXPECT_EQ(rt::IniFile(Ander).readString("Printer", "HetFont", "-"), "-");
}

TEST_F(PrIns, TheCurrencyChoiceOffersToFollowOnScreen) {
    // Item 0 goes with the preference being true, items 1 and 2 with false. A question comes only
    // where the item clicked disagrees with the preference, and only Yes changes it: with true,
    // item 1 and Yes give false, while item 2 and No leave true.
    struct Geval {
        bool Eenvoudig;      // the preference before
        int Keuze;           // the item clicked
        Int32 Antwoord;
        int Vragen;          // questions asked
        bool Daarna;         // the preference after
    } Gevallen[] = {{false, 0, mrYes, 1, true}, {false, 0, mrNo, 1, false}, {true, 0, mrYes, 0, true},
                    {true, 1, mrYes, 1, false}, {true, 2, mrNo, 1, true},   {false, 1, mrYes, 0, false}};
    TTestHoofdForm& H = Start();
    for (const Geval& G : Gevallen) {
        H.ZetEenvoudigValutaSymbool(G.Eenvoudig);
        // Starts from another item than the one to be clicked, 2 for item 0 and otherwise 0, so
        // the click is a real change. The same value goes into the file, so that file and memory
        // agree when the dialog opens.
        Afdrukinstellingen.ValSymAfdruk = G.Keuze == 0 ? 2 : 0;
        omgeving::fs::create_directories(omgeving::fs::path(PrsMap));
        rt::IniFile(PrsPad()).writeInteger("Printer", "ValSymAfdruk", Afdrukinstellingen.ValSymAfdruk);
        Meldingen.clear();
        Antwoorden = {G.Antwoord};
        Toon(H, [&](TfrmPrIns& D) {
            // The buttons are taken by their position in the group, which has to match the item
            // index.
            auto* Knop = D.ergValuta->findChildren<QAbstractButton*>().at(G.Keuze);
            QTest::mouseClick(Knop, Qt::LeftButton, {}, QPoint(4, Knop->height() / 2));
            D.bbSluiten->click();
        });
        EXPECT_EQ(static_cast<int>(Meldingen.size()), G.Vragen) << G.Keuze;
        EXPECT_EQ(H.EenvoudigValutaSymbool, G.Daarna) << G.Keuze;
        // The print setting takes the item clicked, whatever the answer about the screen was.
        EXPECT_EQ(Afdrukinstellingen.ValSymAfdruk, G.Keuze);
    }
}

TEST_F(PrIns, TheEntryCellsKeepTheirBounds) {
    // Pairs of values on either side of a limit. The left margin takes 15 but not 16, the top
    // margin 10 but not 11, the first heading 6 but not 5, the subheading 14 but not 15; a refused
    // value leaves the old one, such as 8 for the left margin.
    struct Geval {
        const char* Cel;
        const char* Getypt;
        Int32 TAfdrukinstellingen::*Veld;
        Int32 Daarna;
    } Gevallen[] = {
        {"kgLinkerM", "15", &TAfdrukinstellingen::LinkerM, 15}, {"kgLinkerM", "16", &TAfdrukinstellingen::LinkerM, 8},
        {"kgBovenM", "10", &TAfdrukinstellingen::BovenM, 10},   {"kgBovenM", "11", &TAfdrukinstellingen::BovenM, 4},
        {"kgKop1Grootte", "5", &TAfdrukinstellingen::Kop1Gr, 10}, {"kgKop1Grootte", "6", &TAfdrukinstellingen::Kop1Gr, 6},
        {"kgSubKopGrootte", "15", &TAfdrukinstellingen::SubKopGr, 12},
        {"kgSubKopGrootte", "14", &TAfdrukinstellingen::SubKopGr, 14},
    };
    TTestHoofdForm& H = Start();
    for (const Geval& G : Gevallen) {
        // Without the file a case starts from the default values again; otherwise the 15 accepted
        // in the first case would be the old value in the second instead of 8.
        rt::files::deleteFile(PrsPad());
        Toon(H, [&](TfrmPrIns& D) {
            auto* Cel = D.findChild<TKolomGrid*>(G.Cel);
            ASSERT_NE(Cel, nullptr);
            const auto Typ = [&](const AnsiString& Tekst) {
                Cel->setFocus();
                vq::processMessages();
                QWidget* W = QApplication::focusWidget();
                // Home and then Shift+End select the old text, so the typing replaces it instead
                // of adding to it. The focused widget is asked for again at each key, because an
                // editor in the cell can take over the focus. Return enters the value.
                QTest::keyClick(W, Qt::Key_Home);
                QTest::keyClick(W, Qt::Key_End, Qt::ShiftModifier);
                for (char C : Tekst) QTest::keyClick(QApplication::focusWidget(), C);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                vq::processMessages();
            };
            // Kept from before the typing to recognise a refusal. No accepted value in the table
            // equals its starting value, so an unchanged field means refused: 16 leaves 8, and 8
            // is typed again.
            const Int32 Voor = Afdrukinstellingen.*(G.Veld);
            Typ(G.Getypt);
            EXPECT_EQ(Afdrukinstellingen.*(G.Veld), G.Daarna) << G.Cel << " " << G.Getypt;
            // A refused value is typed over with the old one before the dialog closes.
            if (Afdrukinstellingen.*(G.Veld) == Voor) Typ(std::to_string(Voor));
            D.bbSluiten->click();
        });
    }
}

TEST_F(PrIns, AnotherStorageAreaWithSettingsAsksWhatToDoWithThem) {
    // The folder's own file decides whether there is a question. Option 0 reads it, so its 5
    // becomes the setting; option 1 keeps the current 8 and writes that over it; cancelling
    // changes neither the folder nor its file. An empty folder is taken without asking and
    // receives the 8.
    struct Geval {
        const char* Map;
        bool MetBestand;    // the folder holds a settings file (LinkerM=5)
        int Keuze;          // the option chosen; -1 cancels
        Int32 LinkerM;      // in the dialog afterwards
        const char* InMap;  // LinkerM in the folder's file after closing
        bool Verhuisd;      // the settings file lives in the chosen folder afterwards
    } Gevallen[] = {
        {"leeg", false, -1, 8, "8", true},
        {"openen", true, 0, 5, "5", true},
        {"overschrijven", true, 1, 8, "8", true},
        {"annuleren", true, -1, 8, "5", false},
    };
    TTestHoofdForm& H = Start();
    const AnsiString Begin = PrsMap;
    for (const Geval& G : Gevallen) {
        const AnsiString Map = pad(G.Map);
        omgeving::fs::create_directories(root / G.Map);
        if (G.MetBestand) schrijf(root / G.Map / "ZelWin2021.prs", "[Printer]\r\nLinkerM=5\r\n");
        // Undoes the move of the previous case: with the key emptied, SetOpslagPrinter puts PrsMap
        // back at the first folder, which the check below confirms.
        H.SchrijfDirectory(Sectie(), "Afdrukinstellingen", "");
        H.SetOpslagPrinter();
        ASSERT_EQ(PrsMap, Begin);
        rt::IniFile(PrsPad()).writeInteger("Printer", "LinkerM", 8);
        Afdrukinstellingen = {};
        Keuzes.clear();
        // With nothing queued the question counts as cancelled, which is what -1 stands for.
        if (G.Keuze >= 0) Keuzes.push_back(G.Keuze);
        Keuzevensters.clear();
        Toon(H, [&](TfrmPrIns& D) {
            // Has to be queued before the click, because the click opens the folder dialog and
            // waits for it; the timer then fills in the folder and confirms from inside that wait.
            QTimer::singleShot(0, [&] {
                ASSERT_NE(DirDlg(), nullptr);
                DirDlg()->ZetMap(Map);
                DirDlg()->bbOK->click();
            });
            D.bbWijzigAanmaakdir->click();
            EXPECT_EQ(Afdrukinstellingen.LinkerM, G.LinkerM) << G.Map;
            D.bbSluiten->click();
        });
        ASSERT_EQ(Keuzevensters.size(), G.MetBestand ? 1u : 0u) << G.Map;
        if (G.MetBestand) {
            EXPECT_EQ(Keuzevensters[0].Toelichting,
                      "In het gekozen opslaggebied is een bestand met printerinstellingen aanwezig");
            EXPECT_EQ(Keuzevensters[0].Titel, "Wat wilt u met dit bestand doen?");
            EXPECT_EQ(Keuzevensters[0].Items, (std::vector<AnsiString>{"Openen en deze printerinstellingen gebruiken",
                                                                         "Overschrijven met de huidige instellingen"}));
        }
        EXPECT_EQ(rt::IniFile(Map + "/ZelWin2021.prs").readString("Printer", "LinkerM", "-"), G.InMap) << G.Map;
        // PrsMap ends in a slash and the key in the ini file does not, hence the two forms of the
        // same folder. Both must have moved or both have stayed.
        EXPECT_EQ(PrsMap == Map + "/", G.Verhuisd) << G.Map;
        EXPECT_EQ(Lees("Afdrukinstellingen") == Map, G.Verhuisd) << G.Map;
    }
}

// With a writable central settings file the chooser writes the key there too; cancelling the question about
// the file found in the chosen folder leaves the central file byte for byte as it was and the user's key at
// its old value.
TEST_F(PrIns, CancelAfterChangingTheStorageAreaLeavesTheCentralFileAsItWas) {
    const std::string Centraal = "[ZelWin2021Classic]\r\nDir_Kantoor=" + pad("kantoor") + "\r\n";
    schrijf(root / "kantoor" / "net.ini", Centraal);
    schrijf(root / "bin" / "zelwin.ini",
            "[Algemeen]\r\nKorvalinNetwerk.ini=" + (root / "kantoor" / "net.ini").string() + "\r\n");
    omgeving::fs::create_directories(root / "elders");
    schrijf(root / "elders" / "ZelWin2021.prs", "[Printer]\r\nLinkerM=5\r\n");
    TTestHoofdForm& H = Start();
    // Without a writable central file nothing could be written there, and the comparison at the
    // end would prove nothing.
    ASSERT_TRUE(H.NetwerkIniSchrijfbaar);
    const AnsiString Eigen = pad("eigen");
    // Gives the user's key a value of its own, so that putting it back can be told from merely
    // clearing it.
    H.Inibestand().writeString(Sectie(), "Afdrukinstellingen", Eigen);
    H.SetOpslagPrinter();
    // Read after the start and not taken from the text above, so only changes made by the dialog
    // count. It may not hold the key yet, or a leftover of the cancelled choice could go
    // unnoticed.
    const std::string Voor = lees(root / "kantoor" / "net.ini");
    ASSERT_EQ(Voor.find("Afdrukinstellingen"), std::string::npos);
    Keuzes.clear();  // the question about the file found is cancelled
    Toon(H, [&](TfrmPrIns& D) {
        EXPECT_TRUE(D.bbWijzigAanmaakdir->isEnabled());
        QTimer::singleShot(0, [&] {
            ASSERT_NE(DirDlg(), nullptr);
            DirDlg()->ZetMap(pad("elders"));
            DirDlg()->bbOK->click();
        });
        D.bbWijzigAanmaakdir->click();
        D.bbSluiten->click();
    });
    EXPECT_EQ(lees(root / "kantoor" / "net.ini"), Voor);
    EXPECT_EQ(Lees("Afdrukinstellingen"), Eigen);
    // The file in the refused folder still has its own 5, so closing did not write the settings
    // there.
    EXPECT_EQ(rt::IniFile(pad("elders") + "/ZelWin2021.prs").readString("Printer", "LinkerM", "-"), "5");
}

}  // namespace
