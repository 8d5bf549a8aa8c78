/*
 * Runs the office-data dialog modally and follows the data both ways: the 39 lines of the office
 * file go into the fields and the global Kantoorgegevens, and closing writes them back. Toon()
 * carries nearly every test: it queues an action, starts the dialog, lets the action type and
 * check, and closes the dialog if the action has not done so. The storage path, the office data
 * and the Gewijzigd flag are globals, so the fixture resets them before and after each test. The
 * written file is compared as a whole, so a value on the wrong line is noticed.
 */
#include "mainwindow/dialogen/DlgKantoor.h"

#include <QLabel>
#include <QPushButton>
#include <sys/stat.h>

#include <filesystem>

#include "foundation/UsrData.h"
#include "foundation/VitSHFolder.h"
#include "framework/tests/GridHulp.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/tests/ModalDriver.h"
#include "returndata/Belastingkantoren.h"

namespace {

namespace fs = std::filesystem;

// The office file: the lines given, the rest of the 39 empty.
std::string Kantoorbestand(const std::vector<std::pair<int, std::string>>& Regels) {
    std::vector<std::string> Alle(39);
    Alle[17] = Alle[18] = "0";
    for (const auto& [Nr, Tekst] : Regels) Alle[static_cast<std::size_t>(Nr - 1)] = Tekst;
    std::string T;
    // The last line gets its line end too: an empty office file is still 39 line ends and two
    // zeros.
    for (const std::string& R : Alle) T += R + "\r\n";
    return T;
}

struct Kantoor : HoofdFormTest {
    fs::path Map;
    fs::path Bestand() const { return Map / "Kant2021"; }

    void SetUp() override {
        HoofdFormTest::SetUp();
        Map = root / "kantoor";
        fs::create_directories(Map);
        // The storage path is kept with a closing slash.
        OpslaggebiedKantoor = pad(Map) + "/";
        // Office data left over from an earlier test would otherwise show up in the fields of this
        // one.
        WisKantoorgegevens();
        KantoorgegevensIngevoerd();
        VulKantoorlijsten();
        Gewijzigd = false;
        Start();
    }
    void TearDown() override {
        OpslaggebiedKantoor.clear();
        WisKantoorgegevens();
        KantoorgegevensIngevoerd();
        Gewijzigd = false;
        HoofdFormTest::TearDown();
    }
    // Runs the dialog as the office-data action does, with the action on it once it stands.
    int Toon(std::function<void(TdlgKantoor&)> Actie, std::function<bool(const AnsiString&, AnsiString&, const AnsiString&)> Kies = {}) {
        // Registered before the dialog starts, because the modal call below returns only once the
        // dialog has closed.
        vqtest::onNextModal([&](QWidget* W) {
            auto* D = dynamic_cast<TdlgKantoor*>(W);
            ASSERT_NE(D, nullptr);
            D->KiesMap = Kies;
            // The activation binds the fields and refocuses before the test types anything.
            D->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(D));
            QTest::qWait(20);
            vq::processMessages();
            Actie(*D);
            // The action may have closed the dialog itself; the Close button is clicked only while
            // the run still has no result.
            if (D->inModalRun() && D->modalResult() == 0) QTest::mouseClick(D->bbSluiten, Qt::LeftButton);
        });
        TVitDlgForm* D = nullptr;
        const int R = Hoofdform->DoeModaleDialoog(D, DlgKlasse<TdlgKantoor>());
        vq::processMessages();
        return R;
    }
    // Rij counts data rows from 0, and the heading rows are added here: with one heading row, row
    // 0 is grid row 1. Spaces around the cell text are dropped.
    static AnsiString Cel(TKolomGrid* G, Int32 Rij = 0) { return rt::trim(G->GetCel(0, Rij + G->FixedRows())); }
    static void Typ(TKolomGrid* G, Int32 Rij, const char* Tekst) {
        // As with the preference "Selecteer inhoud veld bij binnenkomst": the text typed replaces the cell's.
        G->ZetOverwriteMode(true);
        G->setFocus();
        G->GaNaarCel(0, Rij + G->FixedRows());
        vq::processMessages();
        // The qualifier is needed: a plain Typ would find this method itself. The Return that
        // follows finishes the entry in the cell.
        GridTest::Typ(Tekst);
        GridTest::Toets(Qt::Key_Return);
    }
};

TEST_F(Kantoor, WithoutAValidStorageAreaTheDialogClosesAtOnceAndWritesNothing) {
    // Two ways to have no storage area: none given, and a folder that does not exist.
    for (const AnsiString& Opslag : {AnsiString(), pad(root / "bestaat-niet")}) {
        SCOPED_TRACE(Opslag);
        OpslaggebiedKantoor = Opslag;
        Meldingen.clear();
        TVitDlgForm* D = nullptr;
        // Called directly instead of through Toon(), since the dialog breaks off by itself before
        // an action could run on it.
        EXPECT_EQ(Hoofdform->DoeModaleDialoog(D, DlgKlasse<TdlgKantoor>()), vq::mr::Abort);
        vq::processMessages();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Geen (correct) opslaggebied kantoorgegevens opgegeven.");
        EXPECT_EQ(Meldingen[0].Soort, mtWarning);
    }
    // The refusal must not create the missing folder either.
    EXPECT_FALSE(fs::exists(root / "bestaat-niet"));
}

// The caption a user reads in front of each visible row of a field.
QString KopVoorRij(TdlgKantoor& D, TKolomGrid* G, Int32 Rij) {
    // Takes 22 pixels per row and aims at the middle: for a grid at y 100, row 1 gives 100 + 22 +
    // 11 = 133. The label wanted lies wholly to the left of the grid and spans that height. If
    // none does, the empty result fails the comparison in the caller.
    const int Midden = G->y() + 22 * Rij + 11;
    for (QLabel* L : D.findChildren<QLabel*>())
        if (L->isVisible() && L->geometry().right() < G->x() && L->y() <= Midden && L->geometry().bottom() >= Midden)
            return L->text();
    return {};
}

TEST_F(Kantoor, EveryFieldShowsItsCaptionBesideIt) {
    // The field is a pointer to a member, so the table can be set up before a dialog exists;
    // D.*G.Veld finds the grid once it does.
    struct Geval {
        TKolomGrid* TdlgKantoor::* Veld;
        Int32 Rij;
        const char* Kop;
    };
    const Geval Gevallen[] = {
        {&TdlgKantoor::kgKantoorNaam, 0, "Naam kantoor"},
        {&TdlgKantoor::kgKantoorBecon, 0, "BECON-nummer kantoor"},
        {&TdlgKantoor::kgTelFax, 0, "Telefoon"},
        {&TdlgKantoor::Kgfax, 0, "Fax"},
        {&TdlgKantoor::kgEmail, 0, "E-mail"},
        {&TdlgKantoor::kgKoepelOrganisatie, 0, "Koepelorganisatie"},
        {&TdlgKantoor::kgStraat, 0, "Bezoekadres: straat"},
        {&TdlgKantoor::kgHuisNr, 0, "Huisnummer"},
        {&TdlgKantoor::kgHuisNrExt, 0, "Toevoeging huisnummer"},
        {&TdlgKantoor::kgPostCode, 0, "Postcode"},
        {&TdlgKantoor::kgPlaats, 0, "Plaats"},
        {&TdlgKantoor::kgLocBezoek, 0, "Locatie"},
        {&TdlgKantoor::kgLocBezoek, 1, "Land"},
        {&TdlgKantoor::kgStraat2, 0, "Postadres: straat"},
        {&TdlgKantoor::kgHuisNr2, 0, "Huisnummer"},
        {&TdlgKantoor::kgHuisNrExt2, 0, "Toevoeging huisnummer"},
        {&TdlgKantoor::kgPostcode2, 0, "Postcode"},
        {&TdlgKantoor::kgPlaats2, 0, "Plaats"},
        {&TdlgKantoor::kgLocPost, 0, "Locatie"},
        {&TdlgKantoor::kgLocPost, 1, "Land"},
        {&TdlgKantoor::kgVerzend_VoorVoegsels, 0, "Contactpersoon: voorletters"},
        {&TdlgKantoor::kgVerzend_Tussenvoegsels, 0, "Tussenvoegsels"},
        {&TdlgKantoor::kgVerzend_Achternaam, 0, "Achternaam"},
        {&TdlgKantoor::KgVerzend_Telefoon, 0, "Telefoon contactpersoon"},
        {&TdlgKantoor::KgVerzend_Becon, 0, "BECON-nummer verzenden"},
        {&TdlgKantoor::kgBSNofFIvoorUitstel, 0, "BSN of Fi-nr voor uitstel"},
    };
    Toon([&](TdlgKantoor& D) {
        for (const Geval& G : Gevallen) {
            SCOPED_TRACE(G.Kop);
            EXPECT_EQ(vq::ansi(KopVoorRij(D, D.*G.Veld, G.Rij)), G.Kop);
        }
    });
}

TEST_F(Kantoor, TheFileIsShownAndWrittenBackOnClosingWithoutMarkingTheReturn) {
    const std::string Inhoud =
        Kantoorbestand({{1, "Halvert & Co"}, {2, "Belastingadvies"}, {3, "Dorpsstraat"}, {11, "123456"},
                        {20, "info@example.nl"}, {25, "12"}, {31, "Nederland"}, {35, "Jansen"}, {39, "NOB"}});
    // Runs with the flag off and on: editing office data must leave Gewijzigd as it was, whichever
    // it was.
    for (const bool Voor : {false, true}) {
        SCOPED_TRACE(Voor);
        // Written again for each round, because closing the previous round added the telephone
        // number.
        schrijf(Bestand(), Inhoud);
        Gewijzigd = Voor;
        Toon([&](TdlgKantoor& D) {
            EXPECT_EQ(vq::ansi(D.windowTitle()), "Kantoorgegevens");
            EXPECT_EQ(Cel(D.kgKantoorNaam, 0), "Halvert & Co");
            EXPECT_EQ(Cel(D.kgKantoorNaam, 1), "Belastingadvies");
            EXPECT_EQ(Cel(D.kgStraat), "Dorpsstraat");
            EXPECT_EQ(Cel(D.kgHuisNr), "12");
            EXPECT_EQ(Cel(D.kgEmail), "info@example.nl");
            EXPECT_EQ(Cel(D.kgLocPost, 1), "Nederland");
            EXPECT_EQ(Cel(D.kgVerzend_Achternaam), "Jansen");
            EXPECT_EQ(Cel(D.kgKoepelOrganisatie), "NOB");
            EXPECT_EQ(vq::ansi(D.lbldir_Kantoor->text()), DisplayPath(OpslaggebiedKantoor));
            EXPECT_EQ(vq::ansi(D.sbDir_kantoor->text()), "wijzigen...");
            EXPECT_EQ(vq::ansi(D.bbSluiten->text()), "&Sluiten");
            EXPECT_TRUE(D.KgNotarisnummer->isHidden());
            EXPECT_FALSE(D.kgBSNofFIvoorUitstel->isHidden());
            EXPECT_FALSE(Gewijzigd);  // cleared while the dialog runs
            Typ(D.kgTelFax, 0, "0301234567");
            // The typed value is in the global data as soon as Return is pressed, not only on
            // closing.
            EXPECT_EQ(Kantoorgegevens.KantoorTelefoon, "0301234567");
        });
        EXPECT_EQ(Gewijzigd, Voor);
        EXPECT_EQ(lees(Bestand()),
                  Kantoorbestand({{1, "Halvert & Co"}, {2, "Belastingadvies"}, {3, "Dorpsstraat"}, {11, "123456"},
                                  {12, "0301234567"}, {20, "info@example.nl"}, {25, "12"}, {31, "Nederland"},
                                  {35, "Jansen"}, {39, "NOB"}}));
    }
}

TEST_F(Kantoor, TheWindowsCloseButtonStillWritesTheFile) {
    Toon([](TdlgKantoor& D) {
        Typ(D.kgPlaats, 0, "Utrecht");
        D.close();
    });
    EXPECT_EQ(lees(Bestand()), Kantoorbestand({{6, "Utrecht"}}));
}

TEST_F(Kantoor, TheNumberChecksShowTheirLabels) {
    // The flags tell which of the three error labels should show.
    struct Geval {
        const char* KantoorBecon;  // line 11
        const char* VerzendBecon;  // line 22
        const char* Bsn;           // line 29
        bool Kantoor, Verzend, BsnFout;
    };
    // 123456: 6*1 + 5*2 + 4*3 + 3*4 + 2*5 = 50, 50 mod 11 = 6: correct. 123458 is not.
    // 111222333: 9*1 + 8*1 + 7*1 + 6*2 + 5*2 + 4*2 + 3*3 + 2*3 - 3 = 66, divisible by 11: correct.
    const Geval Gevallen[] = {
        {"", "", "", false, false, false},
        {"123456", "123456", "111222333", false, false, false},
        {"123458", "", "", true, false, false},
        {"", "123458", "", false, true, false},
        {"", "", "111222334", false, false, true},
        {"12-34-56", "012345", "", false, true, false},  // the digits of the first; the second below 100000
        {"12345", "1234567", "", true, true, false},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.KantoorBecon) + "/" + G.VerzendBecon + "/" + G.Bsn);
        // The numbers are in the file before the dialog opens, so this covers the check on
        // loading; the next test covers the check after typing.
        schrijf(Bestand(), Kantoorbestand({{11, G.KantoorBecon}, {22, G.VerzendBecon}, {29, G.Bsn}}));
        Toon([&](TdlgKantoor& D) {
            EXPECT_EQ(!D.lblBeconKantoorFout->isHidden(), G.Kantoor);
            EXPECT_EQ(!D.lblBeconVerzendFout->isHidden(), G.Verzend);
            EXPECT_EQ(!D.lblBsnFiUit_notOK->isHidden(), G.BsnFout);
            EXPECT_EQ(vq::ansi(D.lblBeconKantoorFout->text()), "BECONnummer ??");
            EXPECT_EQ(vq::ansi(D.lblBeconVerzendFout->text()), "BECON nummer niet correct");
            EXPECT_EQ(vq::ansi(D.lblBsnFiUit_notOK->text()), "BSN of Fi-nr niet correct ");
        });
    }
}

// The label follows the edits in both directions: it appears with the wrong number and goes away
// again once the right one is entered.
TEST_F(Kantoor, AnEditedNumberIsCheckedAtOnce) {
    Toon([](TdlgKantoor& D) {
        EXPECT_TRUE(D.lblBeconKantoorFout->isHidden());
        Typ(D.kgKantoorBecon, 0, "123458");
        EXPECT_FALSE(D.lblBeconKantoorFout->isHidden());
        Typ(D.kgKantoorBecon, 0, "123456");
        EXPECT_TRUE(D.lblBeconKantoorFout->isHidden());
        // Digits only: a letter is refused as it is typed.
        Typ(D.kgHuisNr, 0, "1a2");
        EXPECT_EQ(Kantoorgegevens.HuisNr, "12");
    });
}

TEST_F(Kantoor, TheFirstEntryOfEachTaxOfficeListRefreshesItsText) {
    // Entries 0 and 1 are used below, so each list needs at least two.
    ASSERT_GT(KantorenParticulieren.count(), 1);
    ASSERT_GT(KantorenOndernemingen.count(), 1);
    // Position 0 shows that a hit on the very first entry counts as found.
    const Int32 Particulier = KantorenParticulieren.GeefID(0);
    const Int32 Onderneming = KantorenOndernemingen.GeefID(1);
    schrijf(Bestand(), Kantoorbestand({{16, "oud"}, {17, "oud"}, {18, std::to_string(Particulier)},
                                       {19, std::to_string(Onderneming)}}));
    // No action is needed: opening and closing is enough to refresh the texts from the codes.
    Toon([](TdlgKantoor&) {});
    // The stale "oud" gives way to the name from the list, filled with spaces on the right to 22
    // characters.
    EXPECT_EQ(Kantoorgegevens.BelastingkantoorParticulieren, VulRechtsMetSpaties(KantorenParticulieren[0], 22));
    EXPECT_EQ(Kantoorgegevens.BelastingkantoorOndernemingen, VulRechtsMetSpaties(KantorenOndernemingen[1], 22));
    // A code that no list holds leaves the text as it was.
    schrijf(Bestand(), Kantoorbestand({{16, "oud"}, {17, "oud"}, {18, "999"}, {19, "0"}}));
    Toon([](TdlgKantoor&) {});
    EXPECT_EQ(Kantoorgegevens.BelastingkantoorParticulieren, "oud");
    EXPECT_EQ(Kantoorgegevens.BelastingkantoorOndernemingen, "oud");
}

TEST_F(Kantoor, AfterAFailedReadClosingOverwritesOnlyWhatTheUserEdited) {
    // A file the program cannot read as one: a pipe where the office file should be.
    ASSERT_EQ(::mkfifo(Bestand().c_str(), 0600), 0);
    // Nothing is edited in this run, so the pipe must survive the closing, and both the read and
    // the write report their failure.
    Toon([](TdlgKantoor&) {});
    EXPECT_TRUE(fs::is_fifo(Bestand()));
    EXPECT_TRUE(Getoond("fout in LeesKantoor: \n\r"));
    EXPECT_TRUE(Getoond("fout in SchrijfKantoor: \n\r"));
    Toon([](TdlgKantoor& D) { Typ(D.kgKantoorNaam, 0, "Nieuw kantoor"); });
    ASSERT_TRUE(fs::is_regular_file(Bestand()));
    EXPECT_EQ(lees(Bestand()), Kantoorbestand({{1, "Nieuw kantoor"}}));
}

TEST_F(Kantoor, AnotherStorageAreaReadsItsFileAndIsRemembered) {
    schrijf(Bestand(), Kantoorbestand({{1, "Eerste"}}));
    const fs::path Ander = root / "ander";
    schrijf(Ander / "Kant2021", Kantoorbestand({{1, "Tweede"}}));
    Toon(
        [&](TdlgKantoor& D) {
            EXPECT_EQ(Cel(D.kgKantoorNaam), "Eerste");
            // Changing the area loads the other office file at once; the name field switches from
            // "Eerste" to "Tweede" while the dialog is still open.
            QTest::mouseClick(D.sbDir_kantoor, Qt::LeftButton);
            vq::processMessages();
            EXPECT_EQ(Cel(D.kgKantoorNaam), "Tweede");
            EXPECT_EQ(vq::ansi(D.lbldir_Kantoor->text()), DisplayPath(pad(Ander) + "/"));
        },
        [&](const AnsiString& Titel, AnsiString& Gekozen, const AnsiString&) {
            EXPECT_EQ(Titel, "Opslaggebied kantoorgegevens");
            Gekozen = pad(Ander);
            return true;
        });
    // ZelfdePad is used because the stored path may end in a slash, which pad(Ander) lacks.
    EXPECT_TRUE(ZelfdePad(OpslaggebiedKantoor, pad(Ander)));
    EXPECT_TRUE(ZelfdePad(Hoofdform->Inibestand().ReadDirectory("ZelWin2021Classic", "Dir_Kantoor"), pad(Ander)));
    // Closing writes to the new area, so each file must still hold its own name; a mix-up would
    // put "Tweede" here.
    EXPECT_EQ(lees(Bestand()), Kantoorbestand({{1, "Eerste"}}));
    EXPECT_EQ(lees(Ander / "Kant2021"), Kantoorbestand({{1, "Tweede"}}));
}

// A missing file is a normal start, unlike a missing folder: the fields are empty, and closing
// makes the file with all 39 lines.
TEST_F(Kantoor, AMissingFileStartsEmptyAndIsMadeOnClosing) {
    Toon([](TdlgKantoor& D) { EXPECT_EQ(Cel(D.kgKantoorNaam), ""); });
    EXPECT_EQ(lees(Bestand()), Kantoorbestand({}));
}

}  // namespace
