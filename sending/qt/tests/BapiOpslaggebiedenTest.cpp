// The sending program's storage-areas dialog on the framework's test main form, with the stand-in sending
// program installed in the temporary tree: what it shows, the areas that follow the data area, the folders it
// refuses, the search, the instance choice of the database edition, a read-only network settings file, the
// checks of OK before it writes, and the start box handed back to the caller.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "foundation/ui/DirDialg.h"
#include "foundation/ui/bbZoekDirs.h"
#include "framework/VitLabel.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/Paths.h"
#include "print/qt/tests/ModaalHulp.h"
#include "returns/qt/ComboKeuze.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/qt/BapiOpslaggebieden.h"
#include "sendprogram/QtrSimProgramma.h"

namespace {

using BapiDlg = TfrmBapiOpslaggebieden;

// Area values in the dialog end in a slash while the paths built from the test tree do not, so the
// instance list is compared with the slash taken off, whichever form its items have.
AnsiString BapiZonderSlash(const AnsiString& Map) { return rt::paths::excludeTrailingSeparator(Map); }

// Shared ground for the tests. Each one writes its settings files first, then calls
// StartHoofdform, then runs its checks inside Toon while the dialog is open. What OK or Annuleren
// left behind is checked after Toon has returned, in the settings files, in Meldingen and in
// StartVak.
struct BapiOpslagTest : HoofdFormTest {
    bool StartVak = false;
    // The folders and flags cleared here are not members of this fixture and can still hold the
    // values of an earlier test. A leftover Bapi_DIR, for example, would give the search test a
    // data area where it needs none. StartVak needs no reset, because GoogleTest makes a new
    // fixture object for each test.
    void SetUp() override {
        HoofdFormTest::SetUp();
        Bapi_DIR.clear();
        Bapi_DIR_PROG.clear();
        In_Dir.clear();
        Uit_dir.clear();
        Web_dir.clear();
        Dir_VerzendverslagQTR.clear();
        QTRDatabaseModus = false;
        LocalSettingsBapiDir = false;
    }
    void TearDown() override {
        ++modaaltest::Ronde;
        HoofdFormTest::TearDown();
        // The database test leaves this mode on. SetUp clears it only for tests of this fixture,
        // so it is cleared here as well for tests of other fixtures that run later in the same
        // process. UitNetwerk and NetwerkIniGevonden are reset only here.
        QTRDatabaseModus = false;
        UitNetwerk = {};
        NetwerkIniGevonden = false;
    }
    // Data and Prog end in a slash, the form in which the dialog holds an area in Waarde. The
    // settings file holds the same folder without it: Waarde is ".../qtr/data/" where Bapi_DIR
    // reads ".../qtr/data". Expectations on the file therefore use pad(...) and not these two.
    AnsiString Data() const { return pad(root / "qtr" / "data") + "/"; }
    AnsiString Prog() const { return pad(root / "qtr" / "prog") + "/"; }
    // The stand-in laid out as its install does; the executable is any file.
    void Installeer() {
        schrijf(root / "bin" / "sendprogram", "");
        AnsiString Melding;
        // A failing ASSERT leaves only this helper, not the test that called it, so the test runs
        // on with an incomplete installation. Read the first failure first.
        ASSERT_TRUE(QtrSimInstalleer(Prog(), Data(), pad(root / "bin" / "sendprogram"), Melding)) << Melding;
    }
    // The local settings with both areas of the stand-in, and further lines.
    void Koppel(const std::string& Verder = "") {
        // Verder is added straight after the last key of [Bapi]. Lines without a section header of
        // their own would become keys of that section, which is why the database test starts its
        // text with [QtrInstanties].
        SchrijfLokaal("[Bapi]\r\nBapi_DIR=" + std::string(pad(root / "qtr" / "data")) + "\r\nBapi_DIR_PROG=" +
                      std::string(pad(root / "qtr" / "prog")) + "\r\n" + Verder);
    }
    // Opens the dialog through the main form, runs Actie while it is open and returns its modal
    // result. Tijdens has to come first, because DoeModaleDialoog returns only when the dialog has
    // closed. The checks live inside Actie, so without Gedaan a dialog that never opened would let
    // a test pass with nothing checked. An ASSERT inside Actie ends only Actie.
    int Toon(std::function<void(BapiDlg&)> Actie) {
        bool Gedaan = false;
        modaaltest::Tijdens<BapiDlg>([&](BapiDlg& D) {
            Gedaan = true;
            Actie(D);
        });
        TVitDlgForm* D = nullptr;
        // The dialog gets the address of StartVak as its integer parameter and works on the
        // caller's own flag through it. With false the start box opens unticked; ticked and
        // confirmed by OK, the flag becomes true, while Annuleren leaves it as it was. The flag
        // has to outlive the dialog, which a fixture member does.
        const int Resultaat = Hoofdform->DoeModaleDialoog(D, DlgKlasse<BapiDlg>(), reinterpret_cast<std::intptr_t>(&StartVak));
        EXPECT_TRUE(Gedaan);
        return Resultaat;
    }
    // Chooses Map in the folder dialog the click opens.
    static void KiesMap(QPushButton* Knop, const AnsiString& Map, AnsiString* Titel = nullptr) {
        // The timer is set before the click, because the click does not return until the folder
        // dialog has closed. The zero timer fires in that dialog's own event loop, fills in the
        // folder and presses OK. Set after the click it would come too late and the test would
        // hang. Map is captured by value, so the callback does not depend on the caller's string.
        QTimer::singleShot(0, [Map, Titel] {
            ASSERT_NE(DirDlg(), nullptr);
            if (Titel) *Titel = vq::ansi(DirDlg()->windowTitle());
            DirDlg()->ZetMap(Map);
            DirDlg()->bbOK->click();
        });
        Knop->click();
        vq::processMessages();
    }
    // The default "-" marks a key that is not in the file. No test uses it as a folder, so
    // expecting "-" proves that OK did not write the key.
    AnsiString LeesLokaal(const char* Sectie, const char* Sleutel) {
        const rt::IniFile Ini(pad(lokaal()));
        return Ini.readString(Sectie, Sleutel, "-");
    }
    omgeving::fs::path Netwerk() const { return root / "kantoor" / "KorvalinNetwerk.ini"; }
    void MaakNetwerk(const std::string& Inhoud) {
        schrijf(Netwerk(), Inhoud);
        // The network settings file is found through this entry in zelwin.ini beside the program,
        // so writing the file alone is not enough. Both have to be in place before StartHoofdform.
        schrijf(root / "bin" / "zelwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + Netwerk().string() + "\r\n");
    }
};

TEST_F(BapiOpslagTest, OpensWithTheInstalledAreasAndOkWritesThemWithTheStartBox) {
    Installeer();
    Koppel();
    StartHoofdform();
    const int Resultaat = Toon([&](BapiDlg& D) {
        EXPECT_EQ(D.windowTitle(), "Opslaggebieden Quatrellon");
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Waarde, Data());
        EXPECT_EQ(D.Rijen[BapiDlg::gProgramma].Waarde, Prog());
        // Koppel sets only the data and program areas. The other four are derived from the data
        // area, and the send files and the web service share one default folder beneath it.
        EXPECT_EQ(D.Rijen[BapiDlg::gUit].Waarde, Data() + "Verzenden/EDIfact/");
        EXPECT_EQ(D.Rijen[BapiDlg::gWeb].Waarde, Data() + "Verzenden/EDIfact/");
        EXPECT_EQ(D.Rijen[BapiDlg::gIn].Waarde, Data() + "EKA/");
        EXPECT_EQ(D.Rijen[BapiDlg::gVerslag].Waarde, Data() + "Verzendverslagen/");
        // The folder label: the folder and a blank, in the information style.
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Map->Caption(), pad(root / "qtr" / "data") + " ");
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Map->LabelOpmaak(), loInfo);
        // The caller's start box; no network file: no boxes for all users.
        EXPECT_FALSE(D.cbxStartQTR->isChecked());
        EXPECT_FALSE(D.Rijen[BapiDlg::gGegevens].AlleGebruikers->isVisible());
        EXPECT_FALSE(D.cbxAlleenHuidigeGebruiker->isVisible());
        // The send files follow the data area until their own box is ticked.
        EXPECT_FALSE(D.cbxApartUit->isChecked());
        EXPECT_FALSE(D.Rijen[BapiDlg::gUit].Wijzigen->isEnabled());
        EXPECT_TRUE(D.btnZoekGegevens->isVisible());
        D.cbxStartQTR->click();
        D.bbOK->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Ok);
    EXPECT_TRUE(StartVak);
    EXPECT_EQ(Lees("StartQTR"), "1");
    EXPECT_EQ(LeesLokaal("Bapi", "Bapi_DIR"), pad(root / "qtr" / "data"));
    EXPECT_EQ(LeesLokaal("Bapi", "Bapi_DIR_PROG"), pad(root / "qtr" / "prog"));
    // The send files still follow the data area, so OK leaves the key out instead of storing the
    // derived folder.
    EXPECT_EQ(LeesLokaal("Bapi", "Uit_dir"), "-");
    EXPECT_EQ(LeesLokaal("Bapi", "LocalSettingsBapiDir"), "-");
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(BapiOpslagTest, TheAreasAtTheirDefaultPlacesFollowTheDataAreaAndAnnulerenAsksFirst) {
    Installeer();
    Koppel();
    omgeving::fs::create_directories(root / "ander");
    omgeving::fs::create_directories(root / "apart");
    const AnsiString Ander = pad(root / "ander") + "/";
    StartHoofdform();
    const int Resultaat = Toon([&](BapiDlg& D) {
        // A send-files area of its own stays where it is. With it the data area is changed only while the
        // sending program may be started from here.
        D.cbxApartUit->click();
        EXPECT_FALSE(D.Rijen[BapiDlg::gGegevens].Wijzigen->isEnabled());
        D.cbxStartQTR->click();
        EXPECT_TRUE(D.Rijen[BapiDlg::gGegevens].Wijzigen->isEnabled());
        // The folder is given without a trailing slash and Waarde holds it with one, as the
        // expectation after the change of data area shows.
        D.ZetGebied(BapiDlg::gUit, pad(root / "apart"));
        AnsiString Titel;
        KiesMap(D.Rijen[BapiDlg::gGegevens].Wijzigen, pad(root / "ander"), &Titel);
        EXPECT_EQ(Titel, "Opslaggebied Quatrellon");
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Waarde, Ander);
        EXPECT_EQ(D.Rijen[BapiDlg::gUit].Waarde, pad(root / "apart") + "/");
        EXPECT_EQ(D.Rijen[BapiDlg::gIn].Waarde, Ander + "EKA/");
        EXPECT_EQ(D.Rijen[BapiDlg::gVerslag].Waarde, Ander + "Verzendverslagen/");
        // Cleared, the send-files box takes the data area's default back.
        D.cbxApartUit->click();
        // Ander was chosen while the send files had their own folder, so clearing the box has to
        // work out the default from the present data area and not bring back the one from before.
        // The web folder, whose own box was never ticked, stands at the same place.
        EXPECT_EQ(D.Rijen[BapiDlg::gUit].Waarde, Ander + "Verzenden/EDIfact/");
        EXPECT_EQ(D.Rijen[BapiDlg::gWeb].Waarde, Ander + "Verzenden/EDIfact/");
        // A folder chosen: Annuleren asks; No stays.
        Antwoorden.push_back(mrNo);
        // The answer is put in Antwoorden before the click, because the question is asked and
        // answered while the click is being handled. After No the modal result is still 0, so the
        // dialog stays open and the second click can ask again.
        D.bbAnnuleren->click();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Wilt u dit scherm verlaten zonder de opslaggebieden te wijzigen?");
        EXPECT_EQ(D.modalResult(), 0);
        Antwoorden.push_back(mrYes);
        D.bbAnnuleren->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    EXPECT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(LeesLokaal("Bapi", "Bapi_DIR"), pad(root / "qtr" / "data"));
    // The start box was ticked in the dialog, but Annuleren hands nothing back to the caller.
    EXPECT_FALSE(StartVak);
}

TEST_F(BapiOpslagTest, AnnulerenAfterOnlyBoxChangesClosesWithoutTheQuestion) {
    Installeer();
    Koppel();
    StartHoofdform();
    const int Resultaat = Toon([](BapiDlg& D) {
        // Only boxes change here and no folder is chosen, which is the difference with the test
        // above, where Annuleren does ask. The ticked start box is dropped too: StartQTR stays
        // empty.
        D.cbxApartWeb->click();
        D.cbxStartQTR->click();
        D.bbAnnuleren->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(Lees("StartQTR"), "");
}

TEST_F(BapiOpslagTest, TheRootAndAProgramFolderWithoutTheProgramFileAreRefused) {
    Installeer();
    Koppel();
    omgeving::fs::create_directories(root / "leeg");
    struct Geval {
        BapiDlg::Gebied Gebied;
        AnsiString Map;
        AnsiString Melding;
        const char* Titel;
    };
    const Geval Gevallen[] = {
        {BapiDlg::gUit, "/", "U kunt niet de root kiezen als opslaggebied", "Opslaggebied met QTR te verzenden bestanden"},
        {BapiDlg::gIn, "/", "U kunt niet de root kiezen als opslaggebied", "Opslaggebied met QTR ontvangen bestanden"},
        {BapiDlg::gWeb, "/", "U kunt niet de root kiezen als opslaggebied", "Opslaggebied verzenden bestanden via Webservice"},
        {BapiDlg::gVerslag, "/", "U kunt niet de root kiezen als opslaggebied", "Opslaggebied verzendverslagen tbv QTR"},
        {BapiDlg::gProgramma, pad(root / "leeg"), "Bestand niet gevonden:\r\n" + pad(root / "leeg") + "/QtrClassic.exe",
         "Opslaggebied programmabestanden QTR"},
    };
    StartHoofdform();
    Toon([&](BapiDlg& D) {
        // Qt's click() does nothing on a disabled button, and the change button of the send files
        // is disabled until its own box is ticked. Without these two clicks the folder dialog
        // would not open for the cases that need it.
        D.cbxApartUit->click();
        D.cbxApartWeb->click();
        for (const Geval& C : Gevallen) {
            Meldingen.clear();
            const AnsiString Oud = D.Rijen[C.Gebied].Waarde;
            // The old value must not be empty. Otherwise the last check of the loop could not tell
            // a kept area from a cleared one.
            ASSERT_FALSE(Oud.empty()) << C.Titel;
            AnsiString Titel;
            KiesMap(D.Rijen[C.Gebied].Wijzigen, C.Map, &Titel);
            EXPECT_EQ(Titel, C.Titel);
            ASSERT_EQ(Meldingen.size(), 1u) << C.Titel;
            EXPECT_EQ(Meldingen[0].Tekst, C.Melding);
            EXPECT_EQ(D.Rijen[C.Gebied].Waarde, Oud) << C.Titel;
        }
        // A program folder that holds the program file is taken.
        Meldingen.clear();
        // The chosen folder equals the present value, so the empty message list is what shows that
        // it was accepted.
        KiesMap(D.Rijen[BapiDlg::gProgramma].Wijzigen, Prog());
        EXPECT_TRUE(Meldingen.empty());
        EXPECT_EQ(D.Rijen[BapiDlg::gProgramma].Waarde, Prog());
    });
}

TEST_F(BapiOpslagTest, ZoekenFindsTheStandInsDataAndProgramAreas) {
    Installeer();
    StartHoofdform();
    // The start box opens ticked and is not touched, so OK also requires a program area here. That
    // makes both searches necessary before OK can succeed.
    StartVak = true;
    const int Resultaat = Toon([&](BapiDlg& D) {
        // Nothing set yet: the reading failed and said so.
        ASSERT_GE(Meldingen.size(), 1u);
        // rfind with position 0 looks only at the start of the text, so this tests the prefix and
        // leaves the reason after it open.
        EXPECT_EQ(Meldingen[0].Tekst.rfind("Fout bij ophalen opslaggebieden QTR\r\n", 0), 0u) << Meldingen[0].Tekst;
        EXPECT_TRUE(D.Rijen[BapiDlg::gGegevens].Waarde.empty());
        // No data area: no default report folder either, and no reason shown for one.
        EXPECT_TRUE(D.Rijen[BapiDlg::gVerslag].Waarde.empty());
        EXPECT_EQ(D.Rijen[BapiDlg::gVerslag].Map->Caption(), "");
        // Nor a default send folder when the separate one is switched off again.
        D.cbxApartUit->click();
        D.cbxApartUit->click();
        EXPECT_TRUE(D.Rijen[BapiDlg::gUit].Waarde.empty());
        // Put after an empty data area and a slash, the default Verzenden/EDIfact/ would land in
        // the root of the file system. This checks that no such folder was made.
        EXPECT_FALSE(omgeving::fs::exists("/Verzenden"));
        // Runs one search from start to finish. The timer is set before the click because the
        // search dialog is modal. The test's own folder is added to the station list and selected,
        // so the search covers only that tree and has to find exactly one place. Titel and
        // Verwacht are captured by value, the rest by reference, which holds because the click and
        // processMessages finish before the lambda returns.
        const auto Zoek = [&](QPushButton* Knop, const char* Titel, const AnsiString& Verwacht) {
            QTimer::singleShot(0, [&, Titel, Verwacht] {
                auto* Z = dynamic_cast<TfrmZoekDirs*>(QApplication::activeModalWidget());
                ASSERT_NE(Z, nullptr);
                EXPECT_EQ(Z->windowTitle(), Titel);
                Z->cbStation->addItem(vq::qs(pad(root / "qtr")));
                Z->cbStation->setCurrentIndex(Z->cbStation->count() - 1);
                Z->bbStart->click();
                ASSERT_EQ(Z->lbGevonden->count(), 1);
                EXPECT_EQ(vq::ansi(Z->lbGevonden->item(0)->text()), Verwacht);
                Z->bbKies->click();
            });
            Knop->click();
            vq::processMessages();
        };
        // The data area is recognised by its Status entry, so the list shows ".../qtr/data/Status"
        // while the chosen area becomes the folder above it, ".../qtr/data/". For the program
        // files the place found is the area itself.
        Zoek(D.btnZoekGegevens, "Zoeken instantie Quatrellon (Classic)", Data() + "Status");
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Waarde, Data());
        EXPECT_EQ(D.Rijen[BapiDlg::gIn].Waarde, Data() + "EKA/");
        Zoek(D.btnZoekProgramma, "Zoeken programmabestanden Quatrellon", pad(root / "qtr" / "prog"));
        EXPECT_EQ(D.Rijen[BapiDlg::gProgramma].Waarde, Prog());
        // The failed reading at the start left its message in the list. It is cleared so that the
        // check after OK sees only what OK reports.
        Meldingen.clear();
        D.bbOK->click();
        EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? "" : Meldingen[0].Tekst.c_str());
    });
    EXPECT_EQ(Resultaat, vq::mr::Ok);
    EXPECT_EQ(LeesLokaal("Bapi", "Bapi_DIR"), pad(root / "qtr" / "data"));
    EXPECT_EQ(LeesLokaal("Bapi", "Bapi_DIR_PROG"), pad(root / "qtr" / "prog"));
    EXPECT_EQ(GeefQTRGegevensMap(), Data());
    EXPECT_TRUE(StartVak);
}

TEST_F(BapiOpslagTest, TheDatabaseEditionOffersItsInstancesWithTheCurrentOnePreselected) {
    Installeer();
    schrijf(root / "qtr" / "prog" / "QtrDb.exe", "");
    // Together with QtrDb.exe this puts the installation in database mode. It replaces the QTR.INI
    // that Installeer laid down, so it has to come after that call.
    schrijf(root / "qtr" / "prog" / "QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=db\r\n");
    omgeving::fs::create_directories(root / "tweede");
    // An empty key between two filled ones is passed over.
    Koppel("[QtrInstanties]\r\ninst00=" + std::string(pad(root / "tweede")) + "\r\ninst01=\r\ninst02=" +
           std::string(pad(root / "qtr" / "data")) + "\r\n");
    StartHoofdform();
    Toon([&](BapiDlg& D) {
        EXPECT_TRUE(QTRDatabaseModus);
        EXPECT_FALSE(D.btnZoekGegevens->isVisible());
        std::vector<AnsiString> Lijst;
        // The value -2 can't come from the combo box, where -1 means no selection. If it is still
        // there at the end, the callback did not run.
        int Voorgekozen = -2;
        QTimer::singleShot(0, [&] {
            auto* K = dynamic_cast<TdlgComboKeuze*>(QApplication::activeModalWidget());
            ASSERT_NE(K, nullptr);
            EXPECT_EQ(K->windowTitle(), "Wijzigen instantie QTR (database versie)");
            EXPECT_EQ(K->LTitel->Caption(), "Opslaggebied instantie:");
            for (int i = 0; i < K->ComboBox1->count(); ++i) Lijst.push_back(vq::ansi(K->ComboBox1->itemText(i)));
            Voorgekozen = K->GekozenIndex();
            K->ComboBox1->setCurrentIndex(0);
            K->bbOK->click();
        });
        D.Rijen[BapiDlg::gGegevens].Wijzigen->click();
        vq::processMessages();
        ASSERT_EQ(Lijst.size(), 2u);
        EXPECT_EQ(BapiZonderSlash(Lijst[0]), pad(root / "tweede"));
        EXPECT_EQ(BapiZonderSlash(Lijst[1]), pad(root / "qtr" / "data"));
        // The index counts list items, not key numbers. The keys inst00 and inst02 are filled and
        // inst01 is empty, so the current data area, stored under inst02, is item 1 of two.
        EXPECT_EQ(Voorgekozen, 1);
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Waarde, pad(root / "tweede") + "/");
        // Nothing chosen: the area stays.
        QTimer::singleShot(0, [] {
            auto* K = dynamic_cast<TdlgComboKeuze*>(QApplication::activeModalWidget());
            ASSERT_NE(K, nullptr);
            K->ComboBox1->setCurrentIndex(-1);
            K->bbOK->click();
        });
        D.Rijen[BapiDlg::gGegevens].Wijzigen->click();
        vq::processMessages();
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Waarde, pad(root / "tweede") + "/");
    });
}

TEST_F(BapiOpslagTest, AReadOnlyNetworkFileLocksItsAreasAndOkWritesOnlyTheOthers) {
    Installeer();
    omgeving::fs::create_directories(root / "kantoor" / "prog");
    // A program folder is refused when QtrClassic.exe is not in it, so the office folder gets
    // copies of the program file and its QTR.INI from the installed one.
    omgeving::fs::copy_file(root / "qtr" / "prog" / "QtrClassic.exe", root / "kantoor" / "prog" / "QtrClassic.exe");
    omgeving::fs::copy_file(root / "qtr" / "prog" / "QTR.INI", root / "kantoor" / "prog" / "QTR.INI");
    omgeving::fs::create_directories(root / "ontvangen");
    Koppel();
    // The network file names only the program area. It goes before the user's own Bapi_DIR_PROG,
    // which Koppel set to another folder, while the data area still comes from the local settings.
    const std::string Inhoud = "[Bapi]\r\nBapi_DIR_PROG=" + (root / "kantoor" / "prog").string() + "\r\n";
    MaakNetwerk(Inhoud);
    rt::files::setReadOnly(pad(Netwerk()), true);
    StartHoofdform();
    const int Resultaat = Toon([&](BapiDlg& D) {
        EXPECT_TRUE(D.NetwerkBestaat);
        EXPECT_FALSE(D.NetwerkSchrijfbaar);
        EXPECT_TRUE(D.LGeenRechten->isVisible());
        EXPECT_EQ(D.LGeenRechten->Caption(), "Geen rechten op KorvalinNetwerk.ini");
        const auto& Prg = D.Rijen[BapiDlg::gProgramma];
        EXPECT_EQ(Prg.Waarde, pad(root / "kantoor" / "prog") + "/");
        EXPECT_TRUE(Prg.AlleGebruikers->isVisible());
        EXPECT_TRUE(Prg.AlleGebruikers->isChecked());
        EXPECT_FALSE(Prg.Wijzigen->isEnabled());
        // No row can be switched to or from all users while the network file can't be written,
        // including the rows whose area is the user's own. Those rows can still get another
        // folder, as the received files show next.
        for (const auto& R : D.Rijen) EXPECT_FALSE(R.AlleGebruikers->isEnabled());
        EXPECT_TRUE(D.Rijen[BapiDlg::gIn].Wijzigen->isEnabled());
        KiesMap(D.Rijen[BapiDlg::gIn].Wijzigen, pad(root / "ontvangen"));
        D.bbOK->click();
    });
    rt::files::setReadOnly(pad(Netwerk()), false);
    EXPECT_EQ(Resultaat, vq::mr::Ok);
    EXPECT_EQ(LeesLokaal("Bapi", "In_Dir"), pad(root / "ontvangen"));
    // The program area of the network file was not written anywhere.
    EXPECT_EQ(LeesLokaal("Bapi", "Bapi_DIR_PROG"), pad(root / "qtr" / "prog"));
    EXPECT_EQ(lees(Netwerk()), Inhoud);
}

TEST_F(BapiOpslagTest, OkChecksEveryAreaBeforeItWritesAny) {
    // One case for each refusal: Zet brings a freshly opened dialog into the faulty state and
    // Melding is the text OK must then give.
    struct Geval {
        const char* Naam;
        std::function<void(BapiDlg&)> Zet;
        const char* Melding;
    };
    const Geval Gevallen[] = {
        {"no program area with the start box",
         [](BapiDlg& D) {
             D.cbxStartQTR->setChecked(true);
             D.ZetGebied(BapiDlg::gProgramma, "");
         },
         "Opslaggebied programmabestanden QTR niet opgegeven"},
        {"no data area", [](BapiDlg& D) { D.ZetGebied(BapiDlg::gGegevens, ""); }, "Opslaggebied gegevens Quatrellon niet opgegeven"},
        {"no received files", [](BapiDlg& D) { D.ZetGebied(BapiDlg::gIn, ""); }, "Opslaggebied ontvangen bestanden niet opgegeven"},
        {"a separate send folder left empty",
         [](BapiDlg& D) {
             // The box is ticked first, because without it the send files follow the data area and
             // have no folder of their own to be missing.
             D.cbxApartUit->click();
             D.ZetGebied(BapiDlg::gUit, "");
         },
         "Opslaggebied te verzenden bestanden niet opgegeven"},
        {"a separate web folder left empty",
         [](BapiDlg& D) {
             D.cbxApartWeb->click();
             D.ZetGebied(BapiDlg::gWeb, "");
         },
         "Opslaggebied te verzenden bestanden niet opgegeven"},
    };
    Installeer();
    Koppel();
    StartHoofdform();
    // Taken after StartHoofdform, so anything the start itself writes is already in it and a later
    // difference can only come from the dialog.
    const std::string Voor = lees(lokaal());
    for (const Geval& C : Gevallen) {
        Meldingen.clear();
        const int Resultaat = Toon([&](BapiDlg& D) {
            C.Zet(D);
            // Setting up the case may give messages of its own. They are dropped so that
            // Meldingen[0] is the first one from OK. Annuleren comes after OK, so it can't take
            // that place.
            Meldingen.clear();
            D.bbOK->click();
            EXPECT_EQ(D.modalResult(), 0) << C.Naam;
            D.bbAnnuleren->click();
        });
        EXPECT_EQ(Resultaat, vq::mr::Cancel) << C.Naam;
        ASSERT_GE(Meldingen.size(), 1u) << C.Naam;
        EXPECT_EQ(Meldingen[0].Tekst, C.Melding) << C.Naam;
        EXPECT_EQ(lees(lokaal()), Voor) << C.Naam;
    }
}

TEST_F(BapiOpslagTest, BadFoldersShowTheirReasonAndNeverCrash) {
    // Garbage and an overlong value in the settings read as no folder.
    SchrijfLokaal("[Bapi]\r\nBapi_DIR=\x01\x02garbage*?\r\nBapi_DIR_PROG=" + std::string(300, 'x') + "\r\nIn_Dir=<>|\r\n");
    StartHoofdform();
    const int Resultaat = Toon([&](BapiDlg& D) {
        EXPECT_TRUE(D.Rijen[BapiDlg::gGegevens].Waarde.empty());
        EXPECT_TRUE(D.Rijen[BapiDlg::gProgramma].Waarde.empty());
        // An invalid folder: the area stays empty and the label gives the reason in the attention style.
        D.ZetGebied(BapiDlg::gIn, "/nergens/a*b");
        EXPECT_TRUE(D.Rijen[BapiDlg::gIn].Waarde.empty());
        EXPECT_EQ(D.Rijen[BapiDlg::gIn].Map->Caption(), "Het opslaggebied (/nergens/a*b) is ongeldig");
        EXPECT_EQ(D.Rijen[BapiDlg::gIn].Map->LabelOpmaak(), loAttentie);
        // A folder that cannot be made (a file stands in the way).
        schrijf(root / "bestand", "x");
        D.ZetGebied(BapiDlg::gVerslag, pad(root / "bestand" / "onder"));
        EXPECT_TRUE(D.Rijen[BapiDlg::gVerslag].Waarde.empty());
        EXPECT_EQ(D.Rijen[BapiDlg::gVerslag].Map->LabelOpmaak(), loAttentie);
        EXPECT_FALSE(D.Rijen[BapiDlg::gVerslag].Map->Caption().empty());
        D.bbAnnuleren->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
}

TEST_F(BapiOpslagTest, ANetworkSettingsFileThatCannotBeReadLeavesTheUsersOwnAreas) {
    Installeer();
    Koppel();
    // A folder where the network settings file should be.
    omgeving::fs::create_directories(Netwerk());
    // The entry is written by hand, because MaakNetwerk would also write a file at the path where
    // this test needs a folder.
    schrijf(root / "bin" / "zelwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + Netwerk().string() + "\r\n");
    StartHoofdform();
    const int Resultaat = Toon([&](BapiDlg& D) {
        EXPECT_EQ(D.Rijen[BapiDlg::gGegevens].Waarde, Data());
        EXPECT_EQ(D.Rijen[BapiDlg::gProgramma].Waarde, Prog());
        // With nothing read from the network, no area may be marked as shared by all users.
        for (const auto& R : D.Rijen) EXPECT_FALSE(R.AlleGebruikers->isChecked());
        D.bbOK->click();
    });
    EXPECT_EQ(Resultaat, vq::mr::Ok);
    EXPECT_EQ(LeesLokaal("Bapi", "Bapi_DIR"), pad(root / "qtr" / "data"));
    // OK has saved the user's areas and left the folder as it was, without putting a settings file
    // in its place.
    EXPECT_TRUE(omgeving::fs::is_directory(Netwerk()));
}

}  // namespace
