// The main form's table of contents: records and keys, following the active page (breadcrumb, tab,
// history), showing and searching records, the breadcrumb's round trip, statuses from the warnings and
// the page status indicator, the binding of stored page notes, the notes hooks and the reset.
#include <QTest>

#include "returndata/AangifteHooks.h"
#include "returndata/KaartRecords.h"
#include "framework/tests/SchermHulp.h"

namespace {

using Inhoud = SchermTest;

const AnsiString FF(1, '\f');

std::vector<AnsiString> Regels(const rt::StringList& L) { return L.toVector(); }

// ---- records and keys

TEST_F(Inhoud, EveryScreenAddsItsRecordsWithTheirKeys) {
    TTestHoofdForm& H = StartSchermen();
    struct Rec {
        const char* Naam;
        Int32 Niveau, Pagina, SubForm, Onderdeel;
        const char* Sleutel;
    };
    const Rec Verwacht[] = {
        {"Mijn Scherm", 1, -1, 0, 0, ""},
        {"Algemeen", 2, 0, 0, 0, "\\Mijn Scherm\\Algemeen"},
        {"Pagina 2", 2, 1, 0, 0, "\\Mijn Scherm\\Pagina 2"},
        {"Verborgen", 2, 2, 0, 0, "\\Mijn Scherm\\Verborgen"},
        {"Slot", 2, 3, 0, 0, "\\Mijn Scherm\\Slot"},
        {"Kaart A", 3, 3, 0, 1, "\\Mijn Scherm\\Slot\\Kaart A"},
        {"Los", 1, -1, 1, 0, ""},
        {"Los", 2, 0, 1, 0, "\\Los\\Los"},
        {"Open Fout", 1, -1, 2, 0, ""},
        {"Open Fout", 2, 0, 2, 0, "\\Open Fout\\Open Fout"},
    };
    ASSERT_EQ(H.TocList.Count(), static_cast<Int32>(std::size(Verwacht)));
    for (Int32 I = 0; I < H.TocList.Count(); ++I) {
        const TTocRec& R = *H.TocList[I];
        const Rec& V = Verwacht[I];
        EXPECT_EQ(R.Naam, V.Naam) << I;
        EXPECT_EQ(R.Niveau, V.Niveau) << I;
        EXPECT_EQ(R.Pagina, V.Pagina) << I;
        EXPECT_EQ(R.SubForm, V.SubForm) << I;
        EXPECT_EQ(R.Onderdeel, V.Onderdeel) << I;
        EXPECT_EQ(R.Sleutel, V.Sleutel) << I;
    }
    // The main list refers to the screens' own copies.
    EXPECT_EQ(H.TocList[2], Boek().TocLijst[2]);
    EXPECT_EQ(H.TocList[7], Los().TocLijst[1]);
    EXPECT_EQ(H.HuidigeToc, 1);
    EXPECT_EQ(H.GeefTocPad(), "\\Mijn Scherm\\Algemeen");
}

TEST_F(Inhoud, TheScreensCopyIsAFreshRecord) {
    TTocList Lijst(true);
    TTocRec R;
    R.Naam = "Een";
    R.Niveau = 2;
    EXPECT_EQ(Lijst.VoegToe(R), 0);
    ASSERT_NE(R.Kopie, nullptr);
    EXPECT_NE(R.Kopie, &R);
    EXPECT_EQ(R.Kopie, Lijst[0]);
    EXPECT_EQ(Lijst[0]->Naam, "Een");
    EXPECT_EQ(Lijst[0]->Kopie, nullptr);
}

TEST_F(Inhoud, CodeNaarTocRecFillsAZeroedRecordFromTheDefinition) {
    struct Geval {
        const char* KorteTitel;
        const char* Naam;
    };
    for (const Geval& G : {Geval{"Kort", "Kort"}, Geval{"", "Loon uit dienstbetrekking"}}) {
        TCode C;
        C.ToonCode = "0110.00";
        C.Titel = "Loon uit dienstbetrekking";
        C.KorteTitel = G.KorteTitel;
        C.Zoekwoorden = "loon~werkgever";
        C.InfoOnderwerp = "Loon en uitkeringen";
        C.Niveau = 3;
        TTocRec R;
        R.Sleutel = "\\oud";
        R.StatusAangever = 9;
        R.SubForm = 4;
        R.Onderdeel = 2;
        R.Reserve = 1;
        TTocRec Iets;
        R.Kopie = &Iets;
        CodeNaarTocRec(C, 17, R);
        EXPECT_EQ(R.Naam, G.Naam);
        EXPECT_EQ(R.Omschrijving, "0110.00  Loon uit dienstbetrekking");  // cut to 9, then the title
        EXPECT_EQ(R.Niveau, 3);
        EXPECT_EQ(R.Pagina, 17);
        EXPECT_EQ(R.PaginaTekst, "loon~werkgever");
        EXPECT_EQ(R.DefinitieTekst, "Loon en uitkeringen");
        EXPECT_EQ(R.Sleutel, "");
        EXPECT_EQ(R.SubForm, 0);
        EXPECT_EQ(R.Onderdeel, 0);
        EXPECT_EQ(R.StatusAangever, 0);
        EXPECT_EQ(R.StatusPartner, 0);
        EXPECT_EQ(R.Reserve, 0);
        EXPECT_EQ(R.Kopie, nullptr);
    }
}

// ---- following the page: breadcrumb, tab and history

TEST_F(Inhoud, TheBackHistoryTakesAPageOnceAndKeeps25) {
    TTestHoofdForm& H = StartSchermen({}, {{"Veel", SchermKlasse<TVeelScherm>()}});
    ASSERT_EQ(H.TocTerug.Count(), 1);
    H.ZetPagina(1);
    H.ActiveerSubForm("Veel", "", 1);  // the same page again
    EXPECT_EQ(H.TocTerug.Count(), 2);
    for (Int32 P = 2; P <= 25; ++P) H.ZetPagina(P);  // 26 different pages
    ASSERT_EQ(H.TocTerug.Count(), 25);
    EXPECT_EQ(H.TocTerug[0]->Pagina, 25);
    EXPECT_EQ(H.TocTerug[24]->Pagina, 1);  // page 0 went out
    EXPECT_EQ(Kop->Kruimelpad(), "\\Veel\\P25");
}

TEST_F(Inhoud, BackAndForwardThroughTheHistory) {
    TTestHoofdForm& H = StartSchermen();
    H.TocTerugGaan();  // one record only: nothing
    EXPECT_EQ(H.HuidigeToc, 1);
    H.ZetPagina(1);
    H.ZetPagina(3);
    ASSERT_EQ(H.TocTerug.Count(), 3);
    H.TocTerugGaan();
    EXPECT_EQ(H.HuidigeToc, 2);
    ASSERT_EQ(H.TocVooruit.Count(), 1);
    EXPECT_EQ(H.TocVooruit[0], H.TocList[4]);
    H.TocTerugGaan();
    EXPECT_EQ(H.HuidigeToc, 1);
    EXPECT_EQ(H.TocVooruit.Count(), 2);
    H.TocTerugGaan();  // one left
    EXPECT_EQ(H.HuidigeToc, 1);
    H.TocVooruitGaan();
    EXPECT_EQ(H.HuidigeToc, 2);
    H.TocVooruitGaan();
    EXPECT_EQ(H.HuidigeToc, 4);
    EXPECT_EQ(H.TocVooruit.Count(), 0);
    H.TocVooruitGaan();
    EXPECT_EQ(H.HuidigeToc, 4);
    // A page that may not be left keeps the history where it is.
    Boek().Weiger = true;
    H.TocTerugGaan();
    EXPECT_EQ(H.HuidigeToc, 4);
    EXPECT_EQ(H.TocVooruit.Count(), 0);
}

TEST_F(Inhoud, TheForwardListKeeps20) {
    TTestHoofdForm& H = StartSchermen({}, {{"Veel", SchermKlasse<TVeelScherm>()}});
    for (Int32 P = 1; P <= 24; ++P) H.ZetPagina(P);
    for (int I = 0; I < 23; ++I) H.TocTerugGaan();
    EXPECT_EQ(H.TocVooruit.Count(), 20);
    EXPECT_EQ(H.TocVooruit[0]->Pagina, 2);
    EXPECT_EQ(H.HuidigePagina(), 1);
}

TEST_F(Inhoud, AKeyWithBackslashesAndBlanksRoundTripsThroughBreadcrumbPathAndLinkLookup) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    // The path: to the page, and the breadcrumb carries its key with the backslashes.
    EXPECT_TRUE(H.GaNaarPad("\\Mijn Scherm\\Pagina 2"));
    EXPECT_EQ(H.HuidigeSubForm, &Boek());
    EXPECT_EQ(H.HuidigePagina(), 1);
    EXPECT_EQ(Kop->Kruimelpad(), "\\Mijn Scherm\\Pagina 2");
    EXPECT_EQ(H.GeefTocPad(), "\\Mijn Scherm\\Pagina 2");
    // The header's link lookup (its addresses have no leading backslash): the search by key.
    Int32 TocNr = -1;
    EXPECT_TRUE(H.ZoekTocRecOpSleutel("Mijn Scherm\\Pagina 2", TocNr));
    EXPECT_EQ(TocNr, 2);
    EXPECT_TRUE(H.ZoekTocRecOpSleutel(Kop->Kruimelpad(), TocNr));
    EXPECT_EQ(TocNr, 2);
    EXPECT_TRUE(H.ZoekTocRecOpSleutel("Mijn Scherm\\Slot\\Kaart A", TocNr));
    EXPECT_EQ(TocNr, 5);
    EXPECT_FALSE(H.ZoekTocRecOpSleutel("Mijn Scherm/Pagina 2", TocNr));
    EXPECT_FALSE(H.ZoekTocRecOpSleutel("mijn scherm\\pagina 2", TocNr));  // case-sensitive
    EXPECT_EQ(TocNr, -1);
    // A breadcrumb address (what its click hands on) follows the path, a tab (its caption) shows the screen.
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    EXPECT_TRUE(H.GaNaarPad("Mijn Scherm\\Pagina 2"));
    EXPECT_EQ(H.HuidigeSubForm, &Boek());
    EXPECT_EQ(H.HuidigePagina(), 1);
    H.ToonSubForm("Open Fout");
    EXPECT_EQ(H.HuidigeSubForm, &Fout());
}

TEST_F(Inhoud, GaNaarPadEdgeCases) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    const Int32 Teller = Los().Berekeningen;
    EXPECT_TRUE(H.GaNaarPad(""));
    EXPECT_FALSE(H.GaNaarPad("\\\\"));
    EXPECT_FALSE(H.GaNaarPad("\\Bestaat\\Niet"));
    EXPECT_EQ(H.HuidigeSubForm, &Los());
    EXPECT_EQ(Los().UpdateStatus, 0);
    EXPECT_EQ(Los().Berekeningen, Teller);  // nothing was rebuilt
    EXPECT_TRUE(H.GaNaarPad("\\"));
    EXPECT_EQ(H.HuidigeSubForm, &Boek());
    EXPECT_EQ(H.HuidigePagina(), 0);
    // A card record is shown at its page; it becomes current once the part is noted.
    EXPECT_TRUE(H.GaNaarPad("\\Slot\\Kaart A"));
    EXPECT_EQ(H.HuidigeToc, 5);
    EXPECT_EQ(Boek().SubItem, 1);
    EXPECT_EQ(Kop->Kruimelpad(), "\\Mijn Scherm\\Slot\\Kaart A");
    // A page that may not be left answers false.
    Boek().Weiger = true;
    EXPECT_FALSE(H.GaNaarPad("\\Los"));
    EXPECT_EQ(H.HuidigeSubForm, &Boek());
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Inhoud, ToonTocRecOpNaamSearchesKeysThenDisplayTexts) {
    TTestHoofdForm& H = StartSchermen();
    H.ToonTocRecOpNaam("  Pagina 2 ");
    EXPECT_EQ(H.HuidigeToc, 2);
    H.ToonTocRecOpNaam("Huurwoning");
    EXPECT_EQ(H.HuidigeToc, 5);
    EXPECT_EQ(H.HuidigePagina(), 3);
    H.ToonTocRecOpNaam("   ");
    EXPECT_EQ(H.HuidigeToc, 5);
    H.ToonTocRecOpNaam("Nergens");
    EXPECT_EQ(H.HuidigeToc, 5);
    EXPECT_TRUE(Spoor("TocRec met substring \"Nergens\" niet gevonden"));
    EXPECT_TRUE(Meldingen.empty());
    // GaNaarToc shows by index, unless it is the current record.
    H.GaNaarToc(7);
    EXPECT_EQ(H.HuidigeSubForm, &Los());
    const int Starts = Los().Starts;
    H.GaNaarToc(7);
    EXPECT_EQ(Los().Starts, Starts);
    H.GaNaarToc(99);
    H.GaNaarToc(-3);
    EXPECT_EQ(H.HuidigeToc, 7);
}

// ---- warnings and statuses

TEST_F(Inhoud, StatusesAreTheHighestWarningPerPageAndColumn) {
    TTestHoofdForm& H = StartSchermen();
    Boek().BijRubriekStatus = [&H](TProefScherm&) {
        H.Waarschuwingen.Toevoegen(5, "vijf", "", false, 0, "", 2);
        H.Waarschuwingen.Toevoegen(8, "acht", "", false, 0, "", 2);
        H.Waarschuwingen.Toevoegen(6, "partner", "", false, 1, "", 2);
        H.Waarschuwingen.Toevoegen(9, "los", "", false, 0, "", -1);
        H.Waarschuwingen.Toevoegen(9, "buiten de lijst", "", false, 0, "", 500);
        H.Waarschuwingen.Toevoegen(4, "verborgen", "", false, 0, "", 3);
        H.Waarschuwingen.Toevoegen(7, "ander scherm", "", false, 2, "", 7);
    };
    H.Notities.Toevoegen(7, "eigen markering", "", true, 0, "", 1);
    int Gemeld = 0;
    H.OnTocStatus = [&] { ++Gemeld; };
    H.BepaalWaarschuwingen();
    struct Status {
        Int32 Index, Aangever, Partner;
    };
    const Status Verwacht[] = {
        {0, 0, 0},   // the screen's own record stands for no page
        {1, 7, 0},   // the page mark counts as a warning
        {2, 8, 6},   // 5 and 8 leave 8; column 1 is the partner
        {3, 10, 0},  // hidden now: no access, whatever its warnings
        {4, 0, 0}, {5, 0, 0}, {6, 0, 0},
        {7, 0, 7},   // any column other than 0 is the partner's
    };
    for (const Status& S : Verwacht) {
        EXPECT_EQ(H.TocList[S.Index]->StatusAangever, S.Aangever) << S.Index;
        EXPECT_EQ(H.TocList[S.Index]->StatusPartner, S.Partner) << S.Index;
    }
    EXPECT_EQ(Gemeld, 1);
    // The page mark became a warning with flag 1 and no extra text.
    const TWaarschuwing& Laatste = H.Waarschuwingen.GetWaarschuwing(H.Waarschuwingen.Count() - 1);
    EXPECT_EQ(Laatste.Melding, "eigen markering");
    EXPECT_TRUE(Laatste.Vlag);
    EXPECT_EQ(Laatste.Extra, "");
    EXPECT_EQ(Laatste.PaginaIndex, 1);
    // The next collection starts from nothing.
    Boek().BijRubriekStatus = {};
    H.Notities.Leegmaken();
    H.BepaalWaarschuwingen();
    EXPECT_EQ(H.Waarschuwingen.Count(), 0);
    EXPECT_EQ(H.TocList[2]->StatusAangever, 0);
    EXPECT_EQ(H.TocList[3]->StatusAangever, 10);
}

TEST_F(Inhoud, EveryUpdateCycleOfTheScreenCollectsTheWarnings) {
    TTestHoofdForm& H = StartSchermen();
    Boek().BijRubriekStatus = [&H](TProefScherm&) { H.Waarschuwingen.Toevoegen(8, "let op", "", false, 0, "", 1); };
    Herbouw(Boek());
    EXPECT_EQ(H.TocList[1]->StatusAangever, 8);
}

TEST_F(Inhoud, ThePageStatusIndicatorShowsFromLevel6WithTheColumnsTexts) {
    TTestHoofdForm& H = StartSchermen();
    std::vector<std::pair<Int32, AnsiString>> Getoond;
    H.OnPaginaStatus = [&](Int32 S, const AnsiString& T) { Getoond.emplace_back(S, T); };
    struct Geval {
        Int32 Niveau;
        bool Zichtbaar;
    };
    for (const Geval& G : {Geval{5, false}, Geval{6, true}}) {
        Getoond.clear();
        Boek().BijRubriekStatus = [&H, G](TProefScherm&) {
            H.Waarschuwingen.Toevoegen(G.Niveau, "eerste", "", false, 0, "", 1);
            H.Waarschuwingen.Toevoegen(3, "van de partner", "", false, 1, "", 1);
            H.Waarschuwingen.Toevoegen(2, "tweede", "", false, 0, "", 1);
            H.Waarschuwingen.Toevoegen(9, "andere pagina", "", false, 0, "", 2);
        };
        Herbouw(Boek());
        EXPECT_EQ(StatusKnop->isVisible(), G.Zichtbaar) << G.Niveau;
        EXPECT_EQ(StatusKnop->parentWidget(), Boek().Boek->currentWidget());
        if (G.Zichtbaar) {
            ASSERT_EQ(Getoond.size(), 1u);
            EXPECT_EQ(Getoond[0].first, 6);
            EXPECT_EQ(Getoond[0].second, "eerste\r\ntweede");
        } else {
            EXPECT_TRUE(Getoond.empty());
        }
    }
    EXPECT_EQ(H.PaginaWaarschuwingen(1), "van de partner");
}

// ---- page notes

TEST_F(Inhoud, StoredNoteGroupsAreBoundOrDroppedAndGroupsOfUnknownScreensStay) {
    TTestHoofdForm& H = StartSchermen();
    const std::vector<AnsiString> Sleutels = {
        "Mijn Scherm", "Pagina_2", "regel 1", "regel 2", FF,  // by page name
        "Onbekend", "Pagina", "blijft", FF,                   // no such screen: stays
        "Mijn Scherm", "Weg", "vervalt", FF,                  // no such page, no number: dropped
        "Los", " 0 ", "nummer", FF,                           // by page number (older data)
        "Mijn Scherm", "3", "slot", FF,                       // page 3 of four
        "Mijn Scherm", std::string(300, '9'), "te lang", FF,  // a page line of 300 digits: dropped
        "Open Fout", "5", "buiten", FF,                       // a number beyond the pages: dropped
    };
    for (const auto& R : Sleutels) H.NotitieSleutels.add(R);
    H.VoorzieVanNotities("");
    rt::StringList* N = nullptr;
    ASSERT_TRUE(Boek().GeefPaginaNotitie(1, N));
    EXPECT_EQ(Regels(*N), (std::vector<AnsiString>{"regel 1", "regel 2"}));
    ASSERT_TRUE(Los().GeefPaginaNotitie(0, N));
    EXPECT_EQ(Regels(*N), std::vector<AnsiString>{"nummer"});
    ASSERT_TRUE(Boek().GeefPaginaNotitieOpNaam("slot", N));
    EXPECT_EQ(Regels(*N), std::vector<AnsiString>{"slot"});
    EXPECT_FALSE(Boek().GeefPaginaNotitie(0, N));
    EXPECT_FALSE(Fout().GeefPaginaNotitie(0, N));
    EXPECT_EQ(Regels(H.NotitieSleutels), (std::vector<AnsiString>{"Onbekend", "Pagina", "blijft", FF}));
    EXPECT_TRUE(Meldingen.empty());
    // The lookup through the main form, and the hint of the current page's note.
    EXPECT_TRUE(H.ZoekPaginaNotitie("Mijn Scherm", "Pagina_2", N));
    EXPECT_FALSE(H.ZoekPaginaNotitie("Onbekend", "Pagina", N));
    AnsiString Hint;
    bool Tonen = true;
    H.NotitieHint(Hint, Tonen);
    EXPECT_FALSE(Tonen);
    H.ZetPagina(1);
    H.NotitieHint(Hint, Tonen);
    EXPECT_TRUE(Tonen);
    EXPECT_EQ(Hint, "regel 1\r\nregel 2");
    EXPECT_TRUE(NotitieKnop->isVisible());
    EXPECT_EQ(NotitieKnop->parentWidget(), Boek().Boek->currentWidget());
}

TEST_F(Inhoud, OnlyTheAskedScreensGroupsAreBound) {
    TTestHoofdForm& H = StartSchermen();
    for (const AnsiString& R : {AnsiString("Mijn Scherm"), AnsiString("Algemeen"), AnsiString("a"), FF,
                                AnsiString("Los"), AnsiString("Los"), AnsiString("b"), FF})
        H.NotitieSleutels.add(R);
    H.VoorzieVanNotities("los");
    rt::StringList* N = nullptr;
    EXPECT_TRUE(Los().GeefPaginaNotitie(0, N));
    EXPECT_FALSE(Boek().GeefPaginaNotitie(0, N));
    EXPECT_EQ(Regels(H.NotitieSleutels), (std::vector<AnsiString>{"Mijn Scherm", "Algemeen", "a", FF}));
}

TEST_F(Inhoud, ALastGroupWithoutItsClosingLineEndsTheWalkAndEarlierGroupsStayBound) {
    TTestHoofdForm& H = StartSchermen();
    for (const AnsiString& R : {AnsiString("Los"), AnsiString("Los"), AnsiString("gebonden"), FF, AnsiString("Mijn Scherm"),
                                AnsiString("Algemeen"), AnsiString("zonder einde")})
        H.NotitieSleutels.add(R);
    H.VoorzieVanNotities("");
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst.substr(0, 30), "Fout in VoorzieVanNotities: \r\n");
    EXPECT_GT(Meldingen[0].Tekst.size(), 30u);
    EXPECT_EQ(Meldingen[0].Soort, mtError);
    rt::StringList* N = nullptr;
    EXPECT_TRUE(Los().GeefPaginaNotitie(0, N));
    EXPECT_FALSE(Boek().GeefPaginaNotitie(0, N));
    EXPECT_EQ(Regels(H.NotitieSleutels), (std::vector<AnsiString>{"Mijn Scherm", "Algemeen", "zonder einde"}));
}

TEST_F(Inhoud, AGroupWithoutAPageLineIsDroppedAndTheNextStaysWhole) {
    TTestHoofdForm& H = StartSchermen();
    for (const AnsiString& R : {AnsiString("Los"), FF, AnsiString("Los"), AnsiString("Los"), AnsiString("heel"), FF})
        H.NotitieSleutels.add(R);
    H.VoorzieVanNotities("");
    rt::StringList* N = nullptr;
    ASSERT_TRUE(Los().GeefPaginaNotitie(0, N));
    EXPECT_EQ(Regels(*N), std::vector<AnsiString>{"heel"});
    EXPECT_EQ(H.NotitieSleutels.count(), 0);
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Inhoud, WithoutANoteIndicatorNothingIsBound) {
    TTestHoofdForm& H = StartSchermen();
    H.NotitieControl = nullptr;
    for (const AnsiString& R : {AnsiString("Los"), AnsiString("Los"), AnsiString("a"), FF}) H.NotitieSleutels.add(R);
    H.VoorzieVanNotities("");
    rt::StringList* N = nullptr;
    EXPECT_FALSE(Los().GeefPaginaNotitie(0, N));
    EXPECT_EQ(H.NotitieSleutels.count(), 4);
}

TEST_F(Inhoud, TheReturnsNotesHooksReachTheMainFormsOperations) {
    TTestHoofdForm& H = StartSchermen();
    // ConverteerNotities: every group's screen and page lines through VertaalVerwijzing.
    std::vector<std::pair<AnsiString, AnsiString>> Vertaald;
    H.Vertaler = [&](AnsiString& S, AnsiString& P) {
        Vertaald.emplace_back(S, P);
        if (S == "Oud scherm") S = "Los";
        if (P == "oude pagina") P = std::string(300, 'p');
    };
    for (const AnsiString& R : {AnsiString("Oud scherm"), AnsiString("oude pagina"), AnsiString("tekst"), FF,
                                AnsiString("Mijn Scherm"), AnsiString("Slot"), FF, AnsiString("Laatste"),
                                AnsiString("zonder"), AnsiString("einde")})
        H.NotitieSleutels.add(R);
    NotitieHooks().ConverteerNotities();
    EXPECT_EQ(Vertaald.size(), 3u);
    EXPECT_EQ(H.NotitieSleutels[0], "Los");
    EXPECT_EQ(H.NotitieSleutels[1], std::string(255, 'p'));  // a short text
    EXPECT_EQ(H.NotitieSleutels[2], "tekst");
    EXPECT_EQ(H.NotitieSleutels.count(), 10);
    // WisPaginaNotities: every note of every screen and the stored keys go.
    H.NotitieSleutels.clear();
    for (const AnsiString& R : {AnsiString("Los"), AnsiString("Los"), AnsiString("a"), FF}) H.NotitieSleutels.add(R);
    H.VoorzieVanNotities("");
    rt::StringList* N = nullptr;
    ASSERT_TRUE(Los().GeefPaginaNotitie(0, N));
    // ZoekPaginaNotitie: a copy of the lines.
    rt::StringList Kopie;
    Kopie.add("oud");
    ASSERT_TRUE(NotitieHooks().ZoekPaginaNotitie("Los", "Los", Kopie));
    EXPECT_EQ(Regels(Kopie), std::vector<AnsiString>{"a"});
    Kopie.setString(0, "veranderd");
    EXPECT_EQ(Regels(*N), std::vector<AnsiString>{"a"});
    EXPECT_FALSE(NotitieHooks().ZoekPaginaNotitie("Los", "Andere", Kopie));
    EXPECT_FALSE(NotitieHooks().ZoekPaginaNotitie("Onbekend", "Los", Kopie));
    H.NotitieSleutels.add("Onbekend");
    NotitieHooks().WisPaginaNotities();
    EXPECT_FALSE(Los().GeefPaginaNotitie(0, N));
    EXPECT_EQ(H.NotitieSleutels.count(), 0);
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Inhoud, AnErrorWhileConvertingNotesIsShownAndEndsTheWalk) {
    TTestHoofdForm& H = StartSchermen();
    int Keer = 0;
    H.Vertaler = [&](AnsiString&, AnsiString&) {
        if (++Keer == 2) throw EVitFouten("onvertaalbaar");
    };
    for (const AnsiString& R : {AnsiString("A"), AnsiString("1"), FF, AnsiString("B"), AnsiString("2"), FF,
                                AnsiString("C"), AnsiString("3"), FF})
        H.NotitieSleutels.add(R);
    H.ConverteerNotities();
    EXPECT_EQ(Keer, 2);
    EXPECT_TRUE(Getoond("Fout in ConverteerNotities: \r\nonvertaalbaar"));
}

// ---- the reset

TEST_F(Inhoud, ResetAllesGivesAScreenMadeReadOnlyOnItsOwnItsControlsBack) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    Boek().ZetAlleenLezen(true);  // not the active screen: no read-only scheme
    ASSERT_TRUE(Boek().Grid->AlleenLezen());
    const char Schema = H.KleurSchema;
    H.ResetAlles();
    EXPECT_FALSE(Boek().AlleenLezen);
    EXPECT_FALSE(Boek().Grid->AlleenLezen());
    EXPECT_EQ(H.KleurSchema, Schema);
    // The next read-only switch acts again.
    Boek().ZetAlleenLezen(true);
    EXPECT_TRUE(Boek().Grid->AlleenLezen());
}

TEST_F(Inhoud, ResetAllesClearsEverythingOfTheOpenReturn) {
    for (bool Onbewaakt : {false, true}) {
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=1\r\nHuidige_Bestand=/tmp/oud\r\nHuidig_DocumentID=4\r\n");
        TTestHoofdForm& H = StartSchermen();
        H.Onbewaakt = Onbewaakt;
        HuidigBestand = "/tmp/klant";
        H.ProductTekst = "iets";
        H.DocumentID = 3;
        Gewijzigd = true;
        HerbouwNodig = false;
        H.ZetPagina(1);
        for (const AnsiString& R : {AnsiString("Los"), AnsiString("Los"), AnsiString("a"), FF}) H.NotitieSleutels.add(R);
        H.VoorzieVanNotities("");
        H.NotitieSleutels.add("Onbekend");
        H.Notities.Toevoegen(7, "mark", "", true, 0, "", 1);
        H.Waarschuwingen.Toevoegen(8, "w", "", false, 0, "", 1);
        H.TocList[1]->StatusAangever = 8;
        H.TocList[2]->StatusPartner = 6;
        H.ZetAlleenLezen(true);
        ASSERT_TRUE(Los().AlleenLezen);
        const int Gewist = Los().Gewist;
        Nu += 1;
        H.ResetAlles();
        EXPECT_TRUE(HuidigBestand.empty());
        EXPECT_TRUE(H.ProductTekst.empty());
        EXPECT_EQ(H.DocumentID, 0);
        EXPECT_FALSE(Gewijzigd);
        rt::StringList* N = nullptr;
        EXPECT_FALSE(Los().GeefPaginaNotitie(0, N));
        EXPECT_EQ(H.NotitieSleutels.count(), 0);
        EXPECT_EQ(H.TocTerug.Count(), 0);
        EXPECT_EQ(H.TocVooruit.Count(), 0);
        EXPECT_FALSE(H.AlleenLezen);
        for (Int32 I = 0; I < 3; ++I) EXPECT_FALSE(H.GeefSubForm(I)->AlleenLezen) << I;
        EXPECT_EQ(Los().Gewist, Gewist + 1);
        EXPECT_DOUBLE_EQ(static_cast<double>(H.VorigeMeting), Nu);
        EXPECT_EQ(Lees("Huidige_Bestand"), Onbewaakt ? "/tmp/oud" : "");
        EXPECT_EQ(Lees("Huidig_DocumentID"), Onbewaakt ? "4" : "0");
        EXPECT_EQ(H.Waarschuwingen.Count(), 0);
        EXPECT_EQ(H.Notities.Count(), 0);
        EXPECT_EQ(H.TocList[1]->StatusAangever, 0);
        EXPECT_EQ(H.TocList[2]->StatusPartner, 0);
        EXPECT_TRUE(HerbouwNodig);
        EXPECT_TRUE(Meldingen.empty());
        Stop();
    }
}

// The return under the screens is replaced while the cursor stands in a cell: a text typed there and not
// yet left, and the values the cells show, are the return's before. Leaving the cell afterwards (the save
// leaves the field first) stores none of it into the return read since; the cells show nothing of it.
TEST_F(Inhoud, AfterResetAllesNoCellStoresTheReturnBeforeIntoTheNext) {
    TTestHoofdForm& H = StartSchermen();
    TBoekScherm& S = Boek();
    ASSERT_EQ(H.HuidigeSubForm, &S);
    // Values of the return before: the one typed over, and one shown in the cell below.
    S.Teksten[0] = "B.";
    S.Teksten[1] = "J.";
    ToonWaarden();
    vq::processMessages();
    S.Grid->setFocus(Qt::OtherFocusReason);
    S.Grid->GaNaarCel(0, 0);
    vq::processMessages();
    ASSERT_NE(S.Grid->InplaceEditor(), nullptr);
    S.Grid->InplaceEditor()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "A.A.");
    vq::processMessages();
    ASSERT_EQ(S.Grid->Tekst(0, 0), "A.A.");
    ASSERT_NE(UndoLijst(), nullptr);
    ASSERT_GT(UndoLijst()->Count(), 0);
    H.ResetAlles();
    // The next return is read: its values are in the variables, the screen has not been shown again.
    S.Teksten[0] = "X.Y.";
    S.Teksten[1] = "";
    EXPECT_EQ(S.Grid->Tekst(0, 0), "");
    EXPECT_EQ(S.Grid->Tekst(0, 1), "");
    ASSERT_NE(S.Grid->InplaceEditor(), nullptr);
    EXPECT_EQ(vq::ansi(S.Grid->InplaceEditor()->text()), "");
    EXPECT_EQ(UndoLijst()->Count(), 0);  // an undo would paste the return before into this one
    EXPECT_TRUE(S.VerlaatVeld());
    S.Grid->GaNaarCel(0, 1);
    vq::processMessages();
    EXPECT_TRUE(S.VerlaatVeld());
    EXPECT_EQ(S.Teksten[0], "X.Y.");
    EXPECT_EQ(S.Teksten[1], "");
    EXPECT_FALSE(Gewijzigd);
}

}  // namespace
