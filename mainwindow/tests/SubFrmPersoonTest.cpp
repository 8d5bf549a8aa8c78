// The Persoon screen on the product's main form: its bindings against the field tables, the shared
// address, the tax office, the return file, the deferment link and the choice dialog.
#include <QAbstractItemView>
#include <QApplication>
#include <QEnterEvent>
#include <QAbstractButton>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "calculation/Belastingplicht.h"
#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "foundation/VarList.h"
#include "foundation/ui/VitScherm.h"
#include "framework/InfoBar.h"
#include "framework/KolSGrid32.h"
#include "framework/VitActionToolBar.h"
#include "framework/VitCombo.h"
#include "framework/VitComps.h"
#include "framework/VitHeader.h"
#include "framework/VitLabel.h"
#include "calculation/tests/MigratieAangiften.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/VitTreeView.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/FrmSelecteer.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/PersoonKoppeling.h"
#include "mainwindow/SubFrmPersoon.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Belastingkantoren.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/tests/QtrGolden.h"
#include "sending/tests/UitstelPeerProces.h"
#include "sending/tests/UitstelTestHulp.h"
#include "returndata/Specificaties.h"
#include "returndata/ZelStream.h"
#include "sending/UitstelClient.h"
#include "sending/UitstelKoppeling.h"

namespace fs = std::filesystem;

namespace {

// The deferment register as the tests set it: link states and what was asked of it.
struct ProefUitstel : TUitstelClient {
    bool Aan = true;
    bool ClaimLukt = true;
    int Geclaimd = 0;
    int Gelezen = 0;
    int Opgehaald = 0;
    std::vector<AnsiString> Ontgrendeld;
    bool LinkAan() const override { return Aan; }
    void ClaimUitstelRecords() override { ++Geclaimd; }
    void LeesUitstelRecords() override { ++Gelezen; }
    void OntgrendelUitstelRecord(const AnsiString& Bsn) override { Ontgrendeld.push_back(Bsn); }
    std::vector<int> Gekoppeld, Ontkoppeld;
    void KoppelUitstelbestand(int Persoon) override {
        Gekoppeld.push_back(Persoon);
        PersoonsItem(Persoon, UitstelKoppelItem) = 1;
    }
    void OntkoppelUitstelbestand(int Persoon) override {
        Ontkoppeld.push_back(Persoon);
        PersoonsItem(Persoon, UitstelKoppelItem) = 0;
    }
    void HaalUitstelRecord(int Persoon, bool Claim) override {
        ++Opgehaald;
        if (Claim && ClaimLukt) (Persoon == 0 ? Uitstelvlag1 : Uitstelvlag2) = 1;
    }
};

// A filer married to the partner all year: the partner page is valid.
void Getrouwd() {
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10027) = "15061970";
    PersoonsCode(0, 12007) = "m";
    PersoonsTekst(1, 10021) = "Jansen-Smit";
    PersoonsTekst(1, 10027) = "20081972";
    PersoonsCode(1, 12007) = "v";
    AlgemeneCode(11036) = "1";
}

}  // namespace

struct PersoonTest : ZelHoofdFormTest {
    ProefUitstel Uitstel;

    TsubFrmPersoon& Scherm() {
        auto* S = dynamic_cast<TsubFrmPersoon*>(Zel->ZoekSubForm(SchermPersoon));
        EXPECT_NE(S, nullptr);
        return *S;
    }
    // The main form with a named return "Jansen" open; further settings of the local file after this
    // year's folder.
    TsubFrmPersoon& Open(const std::function<void()>& Vul = {}, const std::string& Instellingen = "") {
        ZetDitJaar("IB2020");
        if (!Instellingen.empty())
            SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\n" + Instellingen);
        const AnsiString Naam = pad(root / "IB2020" / "Jansen");
        InitAangifteGegevens();
        WisAangifteGegevens();
        if (Vul) Vul();
        SchrijfAangifteBestand(Naam + ".A21a");
        WisAangifteGegevens();
        Parameters({Naam + ".A21a"});
        TZelHoofdForm& H = StartZel();
        H.show();
        H.activateWindow();
        vq::processMessages();
        EXPECT_EQ(HuidigBestand, Naam);
        return Scherm();
    }
    bool Naar(Int32 Pagina) {
        const bool R = Zel->ActiveerSubForm(SchermPersoon, "", Pagina);
        vq::processMessages();
        return R && Scherm().HuidigePagina == Pagina;
    }
    // Types into the first cell of the grid and leaves it with Tab.
    static void TypIn(TKolomGrid* G, const char* Tekst) {
        G->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        for (const char* C = Tekst; *C; ++C) {
            QTest::keyClick(QApplication::focusWidget(), *C);
        }
        vq::processMessages();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        vq::processMessages();
    }
    static void Druk(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), K, M);
        vq::processMessages();
    }
    // Clicks the node of the contents tree that bears the caption, as the user who goes to its page.
    void KlikInBoom(const char* Rubriek) {
        auto* Boom = dynamic_cast<TfrmVitTreeView*>(Zel->TreeView.data());
        ASSERT_NE(Boom, nullptr);
        QTreeWidgetItem* Node = nullptr;
        for (QTreeWidgetItem* N : Boom->AlleNodes())
            if (N->text(TfrmVitTreeView::KolomRubriek) == QLatin1String(Rubriek)) Node = N;
        ASSERT_NE(Node, nullptr);
        QTreeWidget& Lijst = *Boom->cxTreeList1;
        QTest::mouseClick(Lijst.viewport(), Qt::LeftButton, {}, Lijst.visualItemRect(Node).center());
        vq::processMessages();
    }
    void TearDown() override {
        ZelHoofdFormTest::TearDown();
        Uitstelvlag1 = Uitstelvlag2 = 0;
        Gewijzigd = false;
        PersoonsgegevensCompleet = false;
        // A test that ends on a refused field leaves the refusal behind.
        WaardeGeaccepteerd = true;
    }
};

// ---- bindings


TEST_F(PersoonTest, EveryControlIsBoundOnceToItsVariableKindMaximumAndPerson) {
    TsubFrmPersoon& S = Open();
    // From the tables of the screen's description: control, cell, store, item, person, kind, maximum.
    struct B {
        const char* Control;
        Int32 Kolom, Rij;
        char Store;  // T text, C code, G general code, B block item, W value item, R calc text, P pro-rata text
        Int32 Item, Persoon;
        TvalType Soort;
        Int32 Max;
    };
    std::map<Int32, std::vector<B>> Paginas;
    const B Personalia[] = {
        {"kgVoorletters", 0, 0, 'T', 10114, 0, valTekstMetAcc, 15},
        {"kgTussenvoegsels", 0, 0, 'T', 10115, 0, valTekstMetAcc, 15},
        {"kgVoorNaam", 0, 0, 'T', 10089, 0, valTekstMetAcc, 15},
        {"kgAchternaam", 0, 0, 'T', 10021, 0, valTekstMetAcc, 35},
        {"kgTitel", 0, 0, 'T', 10113, 0, valTekst, 15},
        {"kgAchtervoegsels", 0, 0, 'T', 10116, 0, valTekst, 15},
        {"kgSoFi", 0, 0, 'T', 10028, 0, valTekst, 9},
        {"kgGebDatum", 0, 0, 'T', 10027, 0, valDatumEE, 0},
        {"ErgGeslacht", 0, 0, 'C', 12007, 0, val1KarStr, 1},
        {"ErgGeenGEbDatumA", 0, 0, 'C', 12032, 0, val1KarStr, 1},
        {"kgTel1", 0, 0, 'T', 10024, 0, valTekst, 15},
        {"kgTel1", 0, 1, 'T', 10025, 0, valTekst, 15},
        {"kgTel2", 0, 0, 'T', 10117, 0, valTekst, 15},
        {"kgTel2", 0, 1, 'T', 10118, 0, valTekst, 15},
        {"ERGWelkTelA", 0, 0, 'C', 12008, 0, val1KarStr, 1},
        {"kgEmailAang", 0, 0, 'T', 10083, 0, valTekst, 40},
        {"kgStraat", 0, 0, 'T', 10022, 0, valTekst, 35},
        {"kgHuisNr", 0, 0, 'T', 10119, 0, valTekst, 5},
        {"kgHuisNrExt", 0, 0, 'T', 10120, 0, valTekst, 10},
        {"kgPostCode", 0, 0, 'T', 10026, 0, valTekst, 10},
        {"kgPlaats", 0, 0, 'T', 10023, 0, valTekst, 29},
        {"kgLand", 0, 0, 'T', 10111, 0, valTekstMetAcc, 20},
        {"KgLandcode", 0, 0, 'T', 10137, 0, valTekst, 3},
        {"ErgBiljet", 0, 0, 'C', 12010, 0, val1KarStr, 1},
        {"kgOverlDatum", 0, 0, 'T', 10020, 0, valDatumEE, 0},
        {"kgBankrekening", 0, 0, 'T', 10060, 0, valTekst, 18},
        {"ergRekAang", 0, 0, 'C', 12037, 0, val1KarStr, 1},
        {"cbxKoppelAang", 0, 0, 'C', 12042, 0, val1KarStr, 1},
    };
    const char* Partner[] = {"kgVoorlettersE", "kgTussenVoegselsE", "kgVoornaamE", "kgAchternaamE", "kgTitelE",
                             "kgAchtervoegselsE", "kgSofiE", "kgDatGebE", "ergGeslachtE", "ERGGeenGebDatumE",
                             "kgTel1E", "kgTel1E", "kgTel2E", "kgTel2E", "ERgWelkTelE", "kgEmailE", "kgStraatE",
                             "kgHuisNrE", "kgHuisNrExtE", "kgPostCodeE", "kgPlaatsE", "kgLandE", "KgLandcodeE",
                             "ErgBiljetEcht", "kgDatOverlEcht", "kgBankRekEcht", "ergRekEcht", "cbxKoppelEcht"};
    for (std::size_t I = 0; I < std::size(Personalia); ++I) {
        Paginas[0].push_back(Personalia[I]);
        B P = Personalia[I];
        P.Control = Partner[I];
        P.Persoon = 1;
        Paginas[2].push_back(P);
    }
    Paginas[2].push_back({"cbxZelfdeAdres", 0, 0, 'G', 49, 2, val1KarStr, 1});
    Paginas[1] = {{"erggehuwd", 0, 0, 'G', 36, 2, val1KarStr, 1},
                  {"ERGPeriodeInschrijf", 0, 0, 'G', 37, 2, val1KarStr, 1},
                  {"ERGNotarisED", 0, 0, 'G', 38, 2, val1KarStr, 1},
                  {"ERgvorigjaarPartner", 0, 0, 'G', 18, 2, val1KarStr, 1},
                  {"ErgVerzoekEchtscheiding", 0, 0, 'G', 30, 2, val1KarStr, 1},
                  {"KgDatumSCheiding", 0, 0, 'T', 10138, 0, valDatumEE, 0},
                  {"ErgFiscaaljaar", 0, 0, 'G', 35, 2, val1KarStr, 1}};
    Paginas[3] = {{"kgNaamKind", 0, 0, 'T', 10037, 0, valTekst, 6},
                  {"kgDatGebKind", 0, 0, 'T', 10038, 0, valDatumEE, 0},
                  {"rgkinderenookvanpartner", 0, 0, 'G', 22, 2, val1KarStr, 1},
                  {"KgNaamKindPartner", 0, 0, 'T', 10037, 1, valTekst, 6},
                  {"KGDatGebKindPartner", 0, 0, 'T', 10038, 1, valDatumEE, 0},
                  {"ERGstrengePartner", 0, 0, 'G', 17, 2, val1KarStr, 1},
                  {"CLHeeftPartnerA", 0, 0, 'W', 467, 0, valInt, 0},
                  {"CLHeeftPartnerE", 0, 0, 'W', 467, 1, valInt, 0},
                  {"CIAHKA", 0, 0, 'W', 484, 0, valInt, 0},
                  {"ClIahkE", 0, 0, 'W', 484, 1, valInt, 0},
                  {"clCombiKorting", 0, 0, 'C', 12065, 0, valJN, 1},
                  {"clCombiKortingE", 0, 0, 'C', 12065, 1, valJN, 1}};
    for (const char* Grid : {"KgAanteken", "kgAantekeningen"}) {
        auto& Lijst = Paginas[std::string(Grid) == "KgAanteken" ? 3 : 6];
        for (Int32 R = 0; R < 5; ++R) {
            Lijst.push_back({Grid, 0, R, 'T', 10084 + R, 0, valTekst, 40});
            Lijst.push_back({Grid, 0, R + 5, 'T', 10084 + R, 1, valTekst, 40});
            Lijst.push_back({Grid, 0, R + 10, 'T', 10181 + R, 0, valTekst, 40});
            Lijst.push_back({Grid, 0, R + 15, 'T', 10181 + R, 1, valTekst, 40});
        }
    }
    for (Int32 P = 0; P < 2; ++P) {
        const char* N = P == 0 ? "Kgwelkelandenaang" : "Kgwelkelandenecht";
        for (Int32 R = 0; R < 4; ++R) {
            Paginas[4].push_back({N, 0, R, 'T', 10151 + R, P, valTekst, 3});
            Paginas[4].push_back({N, 1, R, 'T', 10159 + R, P, valPeriode, 0});
        }
    }
    const B Buitenland[] = {
        {"Kgnationaliteitaang", 0, 0, 'T', 10156, 0, valTekst, 3},
        {"Kgnationaliteitecht", 0, 0, 'T', 10156, 1, valTekst, 3},
        {"RgNedBelastingAang", 0, 0, 'C', 12076, 0, val1KarStr, 1},
        {"RgNedBelastingEcht", 0, 0, 'C', 12076, 1, val1KarStr, 1},
        {"RgWoondeInAang", 0, 0, 'C', 12077, 0, val1KarStr, 1},
        {"RgWoondeInEcht", 0, 0, 'C', 12077, 1, val1KarStr, 1},
        {"RgBinBelPlichtAaang", 0, 0, 'C', 12079, 0, val1KarStr, 1},
        {"RgBinBelPlichtEcht", 0, 0, 'C', 12079, 1, val1KarStr, 1},
        {"ErgWoonlandVerklaringA", 0, 0, 'C', 12064, 0, val1KarStr, 1},
        {"ErgWoonlandVerklaringE", 0, 0, 'C', 12064, 1, val1KarStr, 1},
        {"KgPeriodeKwalificerenAang", 0, 0, 'T', 10015, 0, valPeriode, 0},
        {"KgPeriodeKwalificerenEcht", 0, 0, 'T', 10015, 1, valPeriode, 0},
        {"KgmigratieA", 0, 0, 'T', 10155, 0, valDatumEE, 0},
        {"KgmigratieE", 0, 0, 'T', 10155, 1, valDatumEE, 0},
        {"RgMigratieA", 0, 0, 'C', 12080, 0, val1KarStr, 1},
        {"ClfeitelijkAang", 0, 0, 'W', 466, 0, valInt, 0},
        {"clfeitelijkEcht", 0, 0, 'W', 466, 1, valInt, 0},
        {"ClAprorata", 0, 0, 'P', 0, 0, valTekst, 25},
        {"ClEprorata", 0, 0, 'P', 0, 1, valTekst, 25},
    };
    Paginas[4].insert(Paginas[4].end(), std::begin(Buitenland), std::end(Buitenland));
    Paginas[5] = {{"KGIntikPeriodeHuwSamen", 0, 0, 'T', 10016, 0, valPeriode, 0},
                  {"ErgAangOnderh", 0, 0, 'C', 12069, 0, val1KarStr, 1},
                  {"ErgEchtOnderh", 0, 0, 'C', 12069, 1, val1KarStr, 1},
                  {"ClPartnerA", 0, 0, 'R', 8, 0, valTekst, 40},
                  {"ClPartnerE", 0, 0, 'R', 8, 1, valTekst, 40},
                  {"ClGetrouwdNEDperA", 0, 0, 'C', 12001, 0, val1KarStr, 1},
                  {"ClGetrouwdNEDpere", 0, 0, 'C', 12001, 1, val1KarStr, 1},
                  {"ClZelfdeAdresNEdPerA", 0, 0, 'C', 12002, 0, val1KarStr, 1},
                  {"ClZelfdeAdresNEdPere", 0, 0, 'C', 12002, 1, val1KarStr, 1},
                  {"ClPartnersVerdeelNedA", 0, 0, 'C', 12003, 0, val1KarStr, 1},
                  {"ClPartnersVerdeelNede", 0, 0, 'C', 12003, 1, val1KarStr, 1},
                  {"ClMeerdan6MaandenNedA", 0, 0, 'C', 12006, 0, val1KarStr, 1},
                  {"ClZelfdeMigratieDA", 0, 0, 'G', 16, 2, val1KarStr, 1}};
    for (Int32 R = 0; R < 2; ++R) {
        Paginas[6].push_back({"kgNR", 0, R, 'T', 10055, R, valTekst, 20});
        Paginas[6].push_back({"kgNR", 1, R, 'C', 12033, R, val1KarStr, 1});
        Paginas[6].push_back({"kgNR", 2, R, 'T', 10054, R, valTekst, 12});
        Paginas[6].push_back({"kgFactuur", 0, R, 'B', 6037, R, valInt, 0});
    }
    Paginas[6].push_back({"KgbehandeldDoor", 0, 0, 'T', 10058, 0, valTekst, 35});
    Paginas[6].push_back({"clDatAang", 0, 0, 'T', 10080, 0, valDatumEE, 0});
    Paginas[6].push_back({"clDatEcht", 0, 0, 'T', 10080, 1, valDatumEE, 0});
    const std::pair<const char*, Int32> Vertegenwoordiger[] = {
        {"kgVoorlettersO", 10121}, {"kgTussenvoegselsO", 10122}, {"kgAchternaamO", 10123}, {"kgTitelO", 10124},
        {"kgAchtervoegselsO", 10125}, {"kgEmailO", 10130}, {"kgStraatO", 10131}, {"kgHuisNrO", 10132},
        {"kgHuisNrExtO", 10133}, {"kgPostcodeO", 10134}, {"kgPlaatsO", 10135}, {"KgLandCodeVert", 10139}};
    const std::map<std::string, std::pair<TvalType, Int32>> Lengtes = {
        {"kgVoorlettersO", {valTekstMetAcc, 15}}, {"kgTussenvoegselsO", {valTekstMetAcc, 15}},
        {"kgAchternaamO", {valTekstMetAcc, 35}}, {"kgTitelO", {valTekst, 15}}, {"kgAchtervoegselsO", {valTekst, 15}},
        {"kgEmailO", {valTekst, 35}}, {"kgStraatO", {valTekst, 35}}, {"kgHuisNrO", {valTekst, 5}},
        {"kgHuisNrExtO", {valTekst, 10}}, {"kgPostcodeO", {valTekst, 10}}, {"kgPlaatsO", {valTekst, 29}},
        {"KgLandCodeVert", {valTekst, 5}}};
    for (const auto& [N, Item] : Vertegenwoordiger)
        Paginas[7].push_back({N, 0, 0, 'T', Item, 0, Lengtes.at(N).first, Lengtes.at(N).second});
    for (Int32 R = 0; R < 2; ++R) {
        Paginas[7].push_back({"kgTel1O", 0, R, 'T', 10126 + R, 0, valTekst, 15});
        Paginas[7].push_back({"kgTel2O", 0, R, 'T', 10128 + R, 0, valTekst, 15});
    }
    Paginas[7].push_back({"ErgGeslachtO", 0, 0, 'C', 12029, 0, val1KarStr, 1});
    Paginas[7].push_back({"ERgTelefoonVertegen", 0, 0, 'C', 12108, 0, val1KarStr, 1});

    const auto Adres = [](const B& X) -> void* {
        switch (X.Store) {
            case 'T': return &PersoonsTekst(X.Persoon, X.Item);
            case 'C': return &PersoonsCode(X.Persoon, X.Item);
            case 'G': return &AlgemeneCode(11000 + X.Item);
            case 'B': return &PersoonsItem(X.Persoon, X.Item);
            case 'W': return &T(BerekeningsVariant[static_cast<std::size_t>(X.Persoon)], X.Persoon, X.Item);
            case 'R': return &RekenTekst(X.Persoon, X.Item);
            case 'P': return &ProrataTekst[static_cast<std::size_t>(X.Persoon)];
            default: return nullptr;
        }
    };
    Int32 Totaal = 0;
    for (auto& [Pagina, Lijst] : Paginas) {
        S.HuidigePagina = Pagina;
        S.RegistreerControls();
        TVarList& L = *VarList();
        std::map<std::tuple<QWidget*, Int32, Int32>, int> Gezien;
        for (Int32 I = 1; I < L.AantalInGebruik(); ++I) {
            TTransClass& E = L.Entry(I);
            if (E.Control) ++Gezien[{dynamic_cast<QWidget*>(E.Control), E.Kolom, E.Rij}];
        }
        for (const B& X : Lijst) {
            SCOPED_TRACE(testing::Message() << "page " << Pagina << " " << X.Control << " " << X.Kolom << ","
                                            << X.Rij);
            QWidget* W = S.Control(X.Control);
            ASSERT_NE(W, nullptr);
            bool Gevonden = false;
            for (Int32 I = 1; I < L.AantalInGebruik(); ++I) {
                TTransClass& E = L.Entry(I);
                if (dynamic_cast<QWidget*>(E.Control) != W || E.Kolom != X.Kolom || E.Rij != X.Rij) continue;
                Gevonden = true;
                EXPECT_EQ((Gezien[{W, X.Kolom, X.Rij}]), 1);
                void* Var = nullptr;
                if (auto* Tk = std::get_if<TekstVariabele>(&E.Variabele)) {
                    Var = Tk->Adres;
                    if (X.Max > 0) {
                        EXPECT_EQ(Tk->Capaciteit, X.Max);
                    }
                } else if (auto* Ip = std::get_if<Int32*>(&E.Variabele)) {
                    Var = *Ip;
                }
                EXPECT_EQ(Var, Adres(X));
                if (auto* G = dynamic_cast<TKolomGrid*>(W)) {
                    EXPECT_EQ(G->GetValidatie(X.Kolom), X.Soort);
                    if (X.Max > 0 && X.Soort != val1KarStr) {
                        EXPECT_EQ(G->Kol(X.Kolom).MaxKars(), X.Max);
                    }
                }
                ++Totaal;
            }
            EXPECT_TRUE(Gevonden);
        }
    }
    EXPECT_GE(Totaal, 150);
    // The digits-only fields.
    for (const char* N : {"kgSoFi", "kgSofiE", "kgHuisNr", "kgHuisNrE"})
        EXPECT_EQ(S.Grid(N)->Kol(0).SpecStr(), "0123456789") << N;
    // The radio groups store their letters.
    EXPECT_EQ(S.Groep("ErgBiljet")->EnabledChars(), "pwfcmg");
    EXPECT_EQ(S.Groep("ERGWelkTelA")->EnabledChars(), "twmg");
    EXPECT_EQ(S.Groep("rgkinderenookvanpartner")->EnabledChars(), "jga");
    EXPECT_EQ(S.Groep("ERGPeriodeInschrijf")->EnabledChars(), "abcd");
}

TEST_F(PersoonTest, TheScreenStartsOnTheFilerWithThreeDossierColumnsOfFive) {
    TsubFrmPersoon& S = Open();
    EXPECT_EQ(S.Grid("kgNR")->KolomCount(), 3);
    EXPECT_EQ(Zel->HuidigePersoon, 0);
    EXPECT_EQ(S.PaginaAantal(), 8);
    EXPECT_EQ(PersoonPagina(5).Caption, std::string("Bijzondere partnersituatie"));
    EXPECT_EQ(S.cmbKantAang->count(), 97);
    EXPECT_EQ(vq::ansi(S.cmbKantAang->itemText(0)), "    (geen)");
}

// Each field of the personal data has its caption in front of it, on the filer's page and the partner's.
TEST_F(PersoonTest, TheFieldsOfThePersonalDataHaveTheirCaptionsInFront) {
    TsubFrmPersoon& S = Open();
    for (const auto& [Veld, Kop] : {std::pair{"kgAchternaam", "Achternaam"}, std::pair{"kgAchternaamE", "Achternaam"},
                                    std::pair{"kgSoFi", "BSN"}, std::pair{"kgPostCode", "Postcode"},
                                    std::pair{"ErgBiljet", "Soort aangifte"}}) {
        QWidget* C = S.Control(Veld);
        ASSERT_NE(C, nullptr) << Veld;
        auto* L = S.findChild<QLabel*>(QString("LKop_") + Veld);
        ASSERT_NE(L, nullptr) << Veld;
        EXPECT_EQ(vq::ansi(L->text()), Kop);
        EXPECT_EQ(L->parentWidget(), C->parentWidget()) << Veld;
        EXPECT_LT(L->geometry().right(), C->x()) << Veld;
        EXPECT_TRUE(L->geometry().top() < C->geometry().bottom() && C->geometry().top() < L->geometry().bottom())
            << Veld;
    }
}

// A click on the main frame's surface puts the cursor in the screen's first field.
TEST_F(PersoonTest, AClickOnTheFramesSurfaceFocusesTheFirstField) {
    Open();
    ASSERT_NE(Zel->VitHoofdFrame1, nullptr);
    auto* Eerste = dynamic_cast<QWidget*>(VarList()->EersteFocusControl());
    ASSERT_NE(Eerste, nullptr);
    auto* Elders = dynamic_cast<QWidget*>(VarList()->LaatsteFocusControl());
    ASSERT_NE(Elders, nullptr);
    Elders->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    ASSERT_NE(QApplication::focusWidget(), Eerste);
    QTest::mouseClick(Zel->VitHoofdFrame1->pKnoppenbalk, Qt::LeftButton, {}, QPoint(2, 2));
    vq::processMessages();
    QWidget* Nu = QApplication::focusWidget();
    EXPECT_TRUE(Nu == Eerste || (Nu && Eerste->isAncestorOf(Nu)));
}

// ---- the shared address

TEST_F(PersoonTest, APartnerStreetTypedAfterUntickingTheSharedAddressGoesToThePartnersRecord) {
    TsubFrmPersoon& S = Open([] {
        Getrouwd();
        PersoonsTekst(0, 10022) = "Dorpsstraat";
    });
    ASSERT_TRUE(Naar(2)) << "partner page";
    // Tick: the address cells show the filer's record, read-only.
    QTest::mouseClick(S.cbxZelfdeAdres, Qt::LeftButton, {}, QPoint(5, S.cbxZelfdeAdres->height() / 2));
    vq::processMessages();
    ASSERT_EQ(AlgemeneCode(11049), "j");
    EXPECT_TRUE(S.Grid("kgStraatE")->AlleenLezen());
    ASSERT_TRUE(Naar(0));
    ASSERT_TRUE(Naar(2));
    // Untick: editable, and bound to the partner's record again.
    QTest::mouseClick(S.cbxZelfdeAdres, Qt::LeftButton, {}, QPoint(5, S.cbxZelfdeAdres->height() / 2));
    vq::processMessages();
    ASSERT_EQ(AlgemeneCode(11049), "");
    EXPECT_FALSE(S.Grid("kgStraatE")->AlleenLezen());
    TypIn(S.Grid("kgStraatE"), "Kerkstraat");
    ASSERT_TRUE(Naar(0));
    EXPECT_EQ(PersoonsTekst(0, 10022), "Dorpsstraat");
    EXPECT_EQ(PersoonsTekst(1, 10022), "Kerkstraat");
}

// The box stands above the partner's fields: Shift+Tab from the initials reaches it, and Tab from it the initials.
TEST_F(PersoonTest, ShiftTabFromThePartnersInitialsReachesTheSharedAddressBox) {
    TsubFrmPersoon& S = Open(Getrouwd);
    ASSERT_TRUE(Naar(2)) << "partner page";
    TKolomGrid* Voorletters = S.Grid("kgVoorlettersE");
    Voorletters->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    const auto Op = [](QWidget* W) {
        QWidget* F = QApplication::focusWidget();
        return F && (F == W || W->isAncestorOf(F));
    };
    ASSERT_TRUE(Op(Voorletters));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    vq::processMessages();
    EXPECT_TRUE(Op(S.cbxZelfdeAdres)) << vq::ansi(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    vq::processMessages();
    EXPECT_TRUE(Op(Voorletters)) << vq::ansi(QApplication::focusWidget()->objectName());
}

// ---- the shared address and the deferment links, changed by key as by the mouse

namespace {

// The box: "Partner deelt adres met aangever" on the partner page, the filer's and the partner's link with
// the deferment register.
enum class PersoonVak { ZelfdeAdres, KoppelAang, KoppelEcht };
// How it changes: the mouse, the space bar, J (ticks), N, Delete, Backspace (clear), another letter
// (inverts).
enum class VakWijze { Muis, Spatie, J, N, Letter, Delete, Backspace };
// The road then taken: Ctrl+S, closing answered "Ja", another return opened (Ctrl+O, "Ja"), a tree page.
enum class VakWeg { CtrlS, SluitenJa, AnderOpenen, Boom };

struct VakGeval {
    PersoonVak Vak;
    VakWijze Hoe;
    bool Aan;  // ticked, else cleared
    VakWeg Langs;
};

void PrintTo(const VakGeval& G, std::ostream* O) {
    static const char* const Vakken[] = {"zelfde adres", "koppeling aangever", "koppeling partner"};
    static const char* const Wijzen[] = {"muis", "spatie", "J", "N", "x", "Delete", "Backspace"};
    static const char* const Wegen[] = {"Ctrl+S", "sluiten, Ja", "ander openen", "boom"};
    *O << Vakken[static_cast<int>(G.Vak)] << ", " << Wijzen[static_cast<int>(G.Hoe)] << (G.Aan ? ", aan, " : ", uit, ")
       << Wegen[static_cast<int>(G.Langs)];
}

// What the saved return holds of the shared address and the links.
struct TVakkenInBestand {
    AnsiString Gedeeld, StraatAangever, StraatPartner, KoppelingAangever, KoppelingPartner;
    Int32 GekoppeldAangever = 0, GekoppeldPartner = 0;
};

}  // namespace

struct PersoonVakTest : PersoonTest, ::testing::WithParamInterface<VakGeval> {
    std::unique_ptr<TUitstelKoppeling> Koppeling;
    std::string Register;
    AnsiString Ander;

    // The register of the sibling program: three records, the second the filer's, the third the partner's
    // under another BSN than the return's (a partner linked has it); the program's own client of it.
    void MaakRegister() {
        namespace ut = uitsteltest;
        fs::create_directories(root / "uitstel");
        Register = (root / "uitstel" / "UitSchat.20").string();
        ASSERT_TRUE(ut::SchrijfRegister(Register,
                                        {ut::PeerRecord(0), ut::KlantRecord(ut::GeldigeBsn(1), "Jansen", "Dorpsstraat", "15061970", "m"),
                                         ut::KlantRecord(ut::GeldigeBsn(2), "Jansen-Smit", "Kerkweg", "20081972", "v")}));
        Koppeling = std::make_unique<TUitstelKoppeling>();
        RegistreerUitstelClient(Koppeling.get());
    }
    // The couple Jansen, the filer's street "Dorpsstraat", the partner's own "Kerkweg"; the shared address
    // and the links as the case starts from (a partner linked has the register's third BSN, else one it
    // lacks). Another return "Smit" beside it, and the settings that name the register's folder.
    TsubFrmPersoon& OpenPaar(const VakGeval& G) {
        const bool Adres = G.Vak == PersoonVak::ZelfdeAdres;
        const auto Vul = [&] {
            Getrouwd();
            PersoonsTekst(0, 10028) = uitsteltest::GeldigeBsn(1);
            PersoonsTekst(1, 10028) = uitsteltest::GeldigeBsn(G.Vak == PersoonVak::KoppelEcht && !G.Aan ? 2 : 5);
            PersoonsTekst(0, 10022) = "Dorpsstraat";
            PersoonsTekst(1, 10022) = "Kerkweg";
            PersoonsTekst(1, 10114) = "A.";
            if (Adres && !G.Aan) AlgemeneCode(11049) = "j";
            if (!Adres && !G.Aan) PersoonsCode(G.Vak == PersoonVak::KoppelAang ? 0 : 1, 12042) = "j";
            // Recalculated, as the program saves a return: the file says there is a partner.
            HerberekenAangifte();
        };
        fs::create_directories(root / "IB2020");
        Ander = pad(root / "IB2020" / "Smit");
        InitAangifteGegevens();
        WisAangifteGegevens();
        PersoonsTekst(0, 10021) = "Smit";
        SchrijfAangifteBestand(Ander + ".A21a");
        MaakRegister();
        return Open(Vul, "[PumWin2021Classic]\r\nDir_Uitstel=" + pad(root / "uitstel") + "\r\n");
    }
    TVitCheckBox* Vak(PersoonVak V) {
        TsubFrmPersoon& S = Scherm();
        return V == PersoonVak::ZelfdeAdres ? S.cbxZelfdeAdres : V == PersoonVak::KoppelAang ? S.cbxKoppelAang : S.cbxKoppelEcht;
    }
    void Wijzig(TVitCheckBox* B, VakWijze Hoe) {
        B->setFocus(Qt::TabFocusReason);
        vq::processMessages();
        ASSERT_EQ(QApplication::focusWidget(), B);
        switch (Hoe) {
            case VakWijze::Muis: QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(5, B->height() / 2)); break;
            case VakWijze::Spatie: Druk(Qt::Key_Space); break;
            case VakWijze::J: Druk(Qt::Key_J); break;
            case VakWijze::N: Druk(Qt::Key_N); break;
            case VakWijze::Letter: Druk(Qt::Key_X); break;
            case VakWijze::Delete: Druk(Qt::Key_Delete); break;
            case VakWijze::Backspace: Druk(Qt::Key_Backspace); break;
        }
        vq::processMessages();
        // The next key of a user on the keyboard is meant for the box.
        EXPECT_EQ(QApplication::focusWidget(), B) << "the box keeps the focus";
    }
    // The street the partner page's cell shows.
    AnsiString PartnerStraat() {
        TKolomGrid* G = Scherm().Grid("kgStraatE");
        return G->GetCel(0, G->FixedRows());
    }
    void Neem(VakWeg Langs) {
        Meldingen.clear();
        switch (Langs) {
            case VakWeg::CtrlS:
                Druk(Qt::Key_S, Qt::ControlModifier);
                break;
            case VakWeg::SluitenJa:
                Antwoorden = {mrYes};
                EXPECT_TRUE(Zel->close());
                EXPECT_TRUE(Getoond("U heeft gegevens gewijzigd"));
                break;
            case VakWeg::AnderOpenen:
                Antwoorden = {mrYes};
                Bestandskeuzes = {vq::qs(Ander + ".A21a")};
                Druk(Qt::Key_O, Qt::ControlModifier);
                EXPECT_TRUE(Getoond("U heeft gegevens gewijzigd"));
                EXPECT_EQ(HuidigBestand, Ander);
                break;
            case VakWeg::Boom: {
                KlikInBoom("Situatie");
                EXPECT_EQ(Scherm().HuidigePagina, 1);
                // The page left keeps the change for the save that follows.
                EXPECT_TRUE(Gewijzigd);
                ASSERT_TRUE(Zel->Opslaan());
                break;
            }
        }
        EXPECT_FALSE(Gewijzigd);
    }
    // Read as stored: without the register's claim, which would take its data into the return.
    static TVakkenInBestand InBestand(const AnsiString& Naam) {
        WisAangifteGegevens();
        LeesAangifteBestand(Naam + ".A21a", false, false, true);
        return {AlgemeneCode(11049),      PersoonsTekst(0, 10022),           PersoonsTekst(1, 10022),
                PersoonsCode(0, 12042),   PersoonsCode(1, 12042),            PersoonsItem(0, UitstelKoppelItem),
                PersoonsItem(1, UitstelKoppelItem)};
    }
    void TearDown() override {
        PersoonTest::TearDown();
        Koppeling.reset();
        Dir_Uitstel.clear();
    }
};

// The address cells follow the box at once, whatever changed it: cleared, what is typed there is the
// partner's and never reaches the filer's record; ticked, they show the filer's address, read-only. A link
// box runs the link or the unlink with its questions, once, as its click does; the saved file holds it.
TEST_P(PersoonVakTest, AKeyChangesTheBoxAsTheMouseDoesAndTheSavedReturnHoldsIt) {
    namespace ut = uitsteltest;
    const VakGeval& G = GetParam();
    OpenPaar(G);
    const AnsiString Naam = HuidigBestand;
    const bool Partner = G.Vak != PersoonVak::KoppelAang;
    ASSERT_TRUE(Naar(Partner ? 2 : 0));
    TsubFrmPersoon& S = Scherm();
    TVitCheckBox* B = Vak(G.Vak);
    ASSERT_TRUE(B->isVisible());
    ASSERT_TRUE(B->isEnabled());
    ASSERT_EQ(B->isChecked(), !G.Aan);
    Gewijzigd = false;
    Meldingen.clear();
    TVakkenInBestand Verwacht{"", "Dorpsstraat", "Kerkweg", "", "", 0, 0};
    switch (G.Vak) {
        case PersoonVak::ZelfdeAdres:
            ASSERT_EQ(PartnerStraat(), G.Aan ? "Kerkweg" : "Dorpsstraat");
            Wijzig(B, G.Hoe);
            EXPECT_EQ(AlgemeneCode(11049), G.Aan ? "j" : "");
            Verwacht.Gedeeld = G.Aan ? "j" : "";
            if (G.Aan) {
                // The filer's address at once, as the partner's, read-only.
                EXPECT_EQ(PartnerStraat(), "Dorpsstraat");
                EXPECT_TRUE(S.Grid("kgStraatE")->AlleenLezen());
            } else {
                EXPECT_EQ(PartnerStraat(), "Kerkweg");
                ASSERT_FALSE(S.Grid("kgStraatE")->AlleenLezen());
                // Typed over and left pending: the road commits it.
                TKolomGrid* Straat = S.Grid("kgStraatE");
                Straat->setFocus(Qt::MouseFocusReason);
                Straat->GaNaarCel(0, 0);
                vq::processMessages();
                Straat->InplaceEditor()->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), "Kerkstraat");
                vq::processMessages();
                Verwacht.StraatPartner = "Kerkstraat";
            }
            break;
        case PersoonVak::KoppelAang:
            if (G.Aan) {
                // Found in the register's second record: its data not taken over.
                Antwoorden = {mrNo};
                Wijzig(B, G.Hoe);
                EXPECT_EQ(Aantal("Overnemen gegevens uit PUM Programma?"), 1);
                EXPECT_EQ(Uitstelvlag1, 1);
                Verwacht.KoppelingAangever = "j";
                Verwacht.GekoppeldAangever = 1;
            } else {
                ASSERT_EQ(Uitstelvlag1, 1) << "claimed when read";
                ASSERT_EQ(PersoonsItem(0, UitstelKoppelItem), 1);
                Antwoorden = {mrYes};
                Wijzig(B, G.Hoe);
                EXPECT_EQ(Aantal("Verbinding met PUM Programma verbreken?"), 1);
                EXPECT_EQ(Uitstelvlag1, 0);
            }
            break;
        case PersoonVak::KoppelEcht:
            if (G.Aan) {
                // Not in the register: added.
                Antwoorden = {mrYes};
                Wijzig(B, G.Hoe);
                EXPECT_EQ(Aantal("BSN niet gevonden in uitstelbestand. Toevoegen?"), 1);
                EXPECT_EQ(Uitstelvlag2, 1);
                const std::vector<uint8_t> Toegevoegd = ut::LeesRecord(Register, 4);
                ASSERT_FALSE(Toegevoegd.empty()) << "no record added";
                EXPECT_EQ(ut::TekstOp(Toegevoegd, ut::BsnOffset), ut::GeldigeBsn(5));
                Verwacht.KoppelingPartner = "j";
                Verwacht.GekoppeldPartner = 1;
            } else {
                ASSERT_EQ(Uitstelvlag2, 1) << "claimed when read";
                Antwoorden = {mrYes};
                Wijzig(B, G.Hoe);
                EXPECT_EQ(Aantal("Verbinding met PUM Programma verbreken?"), 1);
                EXPECT_EQ(Uitstelvlag2, 0);
            }
            break;
    }
    EXPECT_TRUE(Antwoorden.empty()) << "every question asked";
    EXPECT_EQ(B->isChecked(), G.Aan);
    EXPECT_TRUE(Gewijzigd);
    Neem(G.Langs);
    const TVakkenInBestand In = InBestand(Naam);
    EXPECT_EQ(In.Gedeeld, Verwacht.Gedeeld);
    EXPECT_EQ(In.StraatAangever, Verwacht.StraatAangever);
    EXPECT_EQ(In.StraatPartner, Verwacht.StraatPartner);
    EXPECT_EQ(In.KoppelingAangever, Verwacht.KoppelingAangever);
    EXPECT_EQ(In.KoppelingPartner, Verwacht.KoppelingPartner);
    EXPECT_EQ(In.GekoppeldAangever, Verwacht.GekoppeldAangever);
    EXPECT_EQ(In.GekoppeldPartner, Verwacht.GekoppeldPartner);
    // Closed or left for another return, a linked person's record was released with the return's data.
    if (G.Aan && G.Vak == PersoonVak::KoppelAang && (G.Langs == VakWeg::SluitenJa || G.Langs == VakWeg::AnderOpenen)) {
        EXPECT_EQ(ut::TekstOp(ut::LeesRecord(Register, 2), ut::AchternaamOffset), "Jansen");
    }
}

// A user on the keyboard who ticks the box with J and takes it back with N: the box kept the focus, so the
// N clears it instead of landing in the partner's initials.
TEST_F(PersoonVakTest, TheSharedAddressBoxKeepsTheFocusSoThatItsNextKeyReachesIt) {
    OpenPaar({PersoonVak::ZelfdeAdres, VakWijze::J, true, VakWeg::CtrlS});
    const AnsiString Naam = HuidigBestand;
    ASSERT_TRUE(Naar(2));
    TVitCheckBox* B = Scherm().cbxZelfdeAdres;
    Wijzig(B, VakWijze::J);
    ASSERT_EQ(AlgemeneCode(11049), "j");
    EXPECT_EQ(PartnerStraat(), "Dorpsstraat");
    EXPECT_EQ(QApplication::focusWidget(), B);
    Druk(Qt::Key_N);
    EXPECT_EQ(AlgemeneCode(11049), "");
    EXPECT_FALSE(B->isChecked());
    EXPECT_EQ(PartnerStraat(), "Kerkweg");
    Neem(VakWeg::CtrlS);
    InBestand(Naam);
    EXPECT_EQ(PersoonsTekst(1, 10114), "A.");
    EXPECT_EQ(AlgemeneCode(11049), "");
}

namespace {

std::vector<VakGeval> VakGevallen() {
    using V = PersoonVak;
    using W = VakWijze;
    using R = VakWeg;
    return {
        // The shared address cleared on every road by N, and by every other key on a road each.
        {V::ZelfdeAdres, W::N, false, R::CtrlS},
        {V::ZelfdeAdres, W::N, false, R::SluitenJa},
        {V::ZelfdeAdres, W::N, false, R::AnderOpenen},
        {V::ZelfdeAdres, W::N, false, R::Boom},
        {V::ZelfdeAdres, W::Delete, false, R::CtrlS},
        {V::ZelfdeAdres, W::Backspace, false, R::SluitenJa},
        {V::ZelfdeAdres, W::Letter, false, R::AnderOpenen},
        {V::ZelfdeAdres, W::Spatie, false, R::Boom},
        {V::ZelfdeAdres, W::Muis, false, R::CtrlS},
        // Ticked.
        {V::ZelfdeAdres, W::J, true, R::CtrlS},
        {V::ZelfdeAdres, W::J, true, R::SluitenJa},
        {V::ZelfdeAdres, W::J, true, R::AnderOpenen},
        {V::ZelfdeAdres, W::J, true, R::Boom},
        {V::ZelfdeAdres, W::Letter, true, R::CtrlS},
        {V::ZelfdeAdres, W::Muis, true, R::SluitenJa},
        // The filer's link.
        {V::KoppelAang, W::J, true, R::CtrlS},
        {V::KoppelAang, W::J, true, R::SluitenJa},
        {V::KoppelAang, W::Letter, true, R::AnderOpenen},
        {V::KoppelAang, W::Spatie, true, R::Boom},
        {V::KoppelAang, W::Muis, true, R::SluitenJa},
        {V::KoppelAang, W::N, false, R::CtrlS},
        {V::KoppelAang, W::Delete, false, R::SluitenJa},
        {V::KoppelAang, W::Backspace, false, R::Boom},
        {V::KoppelAang, W::Muis, false, R::AnderOpenen},
        // The partner's link.
        {V::KoppelEcht, W::J, true, R::CtrlS},
        {V::KoppelEcht, W::J, true, R::Boom},
        {V::KoppelEcht, W::N, false, R::SluitenJa},
        {V::KoppelEcht, W::Letter, false, R::CtrlS},
    };
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(ElkeWeg, PersoonVakTest, ::testing::ValuesIn(VakGevallen()));

// ---- the tax office

// A single filer whose personal data are complete: every page of the screen is open.
void Alleenstaand() {
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10027) = "15061970";
    PersoonsCode(0, 12007) = "m";
    AlgemeneCode(11036) = "4";
}

TEST_F(PersoonTest, AChosenOfficeIsStoredCutAndShownAgainOnTheNextVisit) {
    TsubFrmPersoon& S = Open(Alleenstaand);
    PersoonsgegevensCompleet = true;
    if (!Naar(6)) GTEST_SKIP() << "the dossier page needs complete personal data";
    const Int32 Hoofddorp = ZoekBelastingkantoor(4);
    ASSERT_GE(Hoofddorp, 1);
    S.cmbKantAang->setFocus();
    vq::processMessages();
    S.cmbKantAang->setCurrentIndex(Hoofddorp);
    emit S.cmbKantAang->activated(Hoofddorp);
    vq::processMessages();
    // Leaving the combo stores the choice and runs the cycle.
    S.Grid("KgbehandeldDoor")->setFocus();
    vq::processMessages();
    EXPECT_EQ(PersoonsTekst(0, 10053), KantoorTekst(Hoofddorp).substr(0, 20));
    EXPECT_EQ(PersoonsTekst(0, 10053).substr(0, 13), "  4 Hoofddorp");
    ASSERT_TRUE(Naar(0));
    ASSERT_TRUE(Naar(6));
    EXPECT_EQ(S.cmbKantAang->currentIndex(), Hoofddorp);
}

TEST_F(PersoonTest, AnOfficeNoneOfTheTableKnowsSurvivesAVisitAndANoteUntilNoneIsChosen) {
    TsubFrmPersoon& S = Open([] {
        Alleenstaand();
        PersoonsTekst(0, 10053) = "999 Oud kantoor";
    });
    PersoonsgegevensCompleet = true;
    if (!Naar(6)) GTEST_SKIP() << "the dossier page needs complete personal data";
    EXPECT_EQ(S.cmbKantAang->currentIndex(), 0);
    TypIn(S.Grid("kgAantekeningen"), "Bellen");
    EXPECT_EQ(PersoonsTekst(0, 10084), "Bellen");
    EXPECT_EQ(PersoonsTekst(0, 10053), "999 Oud kantoor");
    ASSERT_TRUE(Naar(0));
    EXPECT_EQ(PersoonsTekst(0, 10053), "999 Oud kantoor");
    ASSERT_TRUE(Naar(6));
    S.cmbKantAang->setFocus();
    vq::processMessages();
    S.cmbKantAang->setCurrentIndex(0);
    emit S.cmbKantAang->activated(0);
    S.Grid("KgbehandeldDoor")->setFocus();
    vq::processMessages();
    EXPECT_EQ(PersoonsTekst(0, 10053), "");
}

// ---- the tax office on every road

namespace {

// How the filer's office ("  4 Hoofddorp" in the return) is changed in its box: emptied with Delete or
// Backspace; "130 Hoorn" found by typing its first characters, the list left open or the box left with
// Tab; "155 Hoorn" picked with the mouse, which stores it, and undone with Ctrl+Z.
enum class KantoorWijze { Delete, Backspace, Vooruit, VooruitTab, MuisCtrlZ };
// The road then taken: Ctrl+S, the tool bar's "Opslaan", closing answered "Ja" or by nothing (Annuleren),
// "Openen" (Ctrl+O) and "Nieuw" (Ctrl+N) answered "Ja", a page of the tree, F9.
enum class KantoorWeg { CtrlS, Knop, SluitenJa, SluitenZonderAntwoord, Openen, Nieuw, Boom, F9 };

struct KantoorGeval {
    KantoorWijze Hoe;
    KantoorWeg Langs;
};

void PrintTo(const KantoorGeval& G, std::ostream* O) {
    static const char* const Wijzen[] = {"Delete", "Backspace", "vooruit getypt", "vooruit getypt, Tab",
                                         "muis, Ctrl+Z"};
    static const char* const Wegen[] = {"Ctrl+S", "Opslaan", "sluiten, Ja", "sluiten, geen antwoord",
                                        "Openen, Ja", "Nieuw, Ja", "boom", "F9"};
    *O << Wijzen[static_cast<int>(G.Hoe)] << ", " << Wegen[static_cast<int>(G.Langs)];
}

}  // namespace

struct KantoorTest : PersoonTest, ::testing::WithParamInterface<KantoorGeval> {
    // The office of the filer in the saved return file (the open return's tables are read over).
    static AnsiString KantoorInBestand(const AnsiString& Naam) {
        WisAangifteGegevens();
        LeesAangifteBestand(Naam + ".A21a", false, false);
        return PersoonsTekst(0, 10053);
    }
    static AnsiString Kantoor(Int32 Code) { return KantoorTekst(ZoekBelastingkantoor(Code)).substr(0, 20); }
    // Picks the item in the open list with the mouse.
    static void KiesMetMuis(TVitComboBox& C, Int32 Index) {
        C.showPopup();
        vq::processMessages();
        QAbstractItemView* Lijst = C.view();
        const QModelIndex Item = C.model()->index(Index, 0);
        Lijst->scrollTo(Item);
        vq::processMessages();
        QTest::mouseClick(Lijst->viewport(), Qt::LeftButton, {}, Lijst->visualRect(Item).center());
        vq::processMessages();
    }
};

TEST_P(KantoorTest, TheOfficeTheBoxShowsIsSavedOrTheRoadAsks) {
    const KantoorGeval& G = GetParam();
    TsubFrmPersoon& S = Open([] {
        VulCompletePersoon("J.", "Jansen", "123456782");
        PersoonsTekst(0, 10053) = Kantoor(4);
    });
    const AnsiString Naam = HuidigBestand;
    ASSERT_TRUE(Naar(6));
    TVitComboBox& C = *S.cmbKantAang;
    ASSERT_EQ(C.currentIndex(), ZoekBelastingkantoor(4));
    C.setFocus(Qt::MouseFocusReason);
    vq::processMessages();
    AnsiString Verwacht;
    switch (G.Hoe) {
        case KantoorWijze::Delete:
        case KantoorWijze::Backspace:
            Druk(G.Hoe == KantoorWijze::Delete ? Qt::Key_Delete : Qt::Key_Backspace);
            EXPECT_EQ(C.currentText(), "");
            break;
        case KantoorWijze::Vooruit:
        case KantoorWijze::VooruitTab:
            QTest::keyClicks(QApplication::focusWidget(), "130");
            vq::processMessages();
            EXPECT_EQ(vq::ansi(C.currentText()), KantoorTekst(ZoekBelastingkantoor(130)));
            if (G.Hoe == KantoorWijze::VooruitTab) {
                Druk(Qt::Key_Tab);
                EXPECT_NE(QApplication::focusWidget(), C.lineEdit());
            }
            Verwacht = Kantoor(130);
            break;
        case KantoorWijze::MuisCtrlZ:
            KiesMetMuis(C, ZoekBelastingkantoor(155));
            ASSERT_EQ(PersoonsTekst(0, 10053), Kantoor(155));
            Druk(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(C.currentIndex(), ZoekBelastingkantoor(4));
            Verwacht = Kantoor(4);
            break;
    }
    Meldingen.clear();
    const auto Vraag = [&] {
        for (const auto& M : Meldingen)
            if (M.Tekst.find("U heeft gegevens gewijzigd") != AnsiString::npos) return true;
        return false;
    };
    bool Opgeslagen = true;  // the road saves; else it keeps the change for the save that follows
    switch (G.Langs) {
        case KantoorWeg::CtrlS:
            Druk(Qt::Key_S, Qt::ControlModifier);
            break;
        case KantoorWeg::Knop: {
            auto* Balk = Zel->findChild<TVitActionToolBar*>("VitActionToolBar1");
            ASSERT_NE(Balk, nullptr);
            QWidget* Knop = Balk->widgetForAction(Zel->Actie("axOpslaan"));
            ASSERT_NE(Knop, nullptr);
            QTest::mouseClick(Knop, Qt::LeftButton);
            vq::processMessages();
            break;
        }
        case KantoorWeg::SluitenJa:
            Antwoorden = {mrYes};
            EXPECT_TRUE(Zel->close());
            EXPECT_TRUE(Vraag());
            break;
        case KantoorWeg::SluitenZonderAntwoord:
            Antwoorden = {mrCancel};
            EXPECT_FALSE(Zel->close());
            EXPECT_TRUE(Vraag());
            Opgeslagen = false;
            break;
        case KantoorWeg::Openen:
        case KantoorWeg::Nieuw:
            // Answered "Ja", then the open or new-return dialog cancelled: the return stays open.
            Antwoorden = {mrYes};
            Druk(G.Langs == KantoorWeg::Openen ? Qt::Key_O : Qt::Key_N, Qt::ControlModifier);
            EXPECT_TRUE(Vraag());
            EXPECT_EQ(HuidigBestand, Naam);
            break;
        case KantoorWeg::Boom: {
            KlikInBoom("Situatie");
            EXPECT_EQ(S.HuidigePagina, 1);
            Opgeslagen = false;
            break;
        }
        case KantoorWeg::F9:
            Druk(Qt::Key_F9);
            Opgeslagen = false;
            break;
    }
    if (!Opgeslagen) {
        EXPECT_TRUE(Gewijzigd);
        EXPECT_EQ(PersoonsTekst(0, 10053), Verwacht);
        ASSERT_TRUE(Zel->Opslaan());
    }
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(KantoorInBestand(Naam), Verwacht);
}

// The ways differ in what the box has pending when the road comes (a choice not yet reported, one reported
// but not stored by the page, an undo of a stored choice); the roads in how they commit the field in use.
namespace {

std::vector<KantoorGeval> KantoorGevallen() {
    using W = KantoorWeg;
    std::vector<KantoorGeval> G;
    for (W Weg : {W::CtrlS, W::Knop, W::SluitenJa, W::SluitenZonderAntwoord, W::Openen, W::Nieuw, W::Boom, W::F9})
        G.push_back({KantoorWijze::Delete, Weg});
    const KantoorGeval Overig[] = {
        {KantoorWijze::Backspace, W::SluitenZonderAntwoord}, {KantoorWijze::Backspace, W::SluitenJa},
        {KantoorWijze::Vooruit, W::CtrlS},                   {KantoorWijze::Vooruit, W::Knop},
        {KantoorWijze::VooruitTab, W::CtrlS},                {KantoorWijze::VooruitTab, W::SluitenJa},
        {KantoorWijze::MuisCtrlZ, W::Openen},                {KantoorWijze::MuisCtrlZ, W::CtrlS},
        {KantoorWijze::MuisCtrlZ, W::Boom},
    };
    G.insert(G.end(), std::begin(Overig), std::end(Overig));
    return G;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(ElkeWeg, KantoorTest, ::testing::ValuesIn(KantoorGevallen()));

// The office the return holds, picked again with the mouse, changes nothing: the close asks nothing.
TEST_F(PersoonTest, PickingTheOfficeTheReturnHoldsLeavesTheReturnUnchanged) {
    TsubFrmPersoon& S = Open([] {
        VulCompletePersoon("J.", "Jansen", "123456782");
        PersoonsTekst(0, 10053) = KantoorTest::Kantoor(4);
    });
    ASSERT_TRUE(Naar(6));
    ASSERT_EQ(S.cmbKantAang->currentIndex(), ZoekBelastingkantoor(4));
    Gewijzigd = false;
    KantoorTest::KiesMetMuis(*S.cmbKantAang, ZoekBelastingkantoor(4));
    EXPECT_FALSE(Gewijzigd);
    Meldingen.clear();
    EXPECT_TRUE(Zel->close());
    EXPECT_FALSE(Getoond("U heeft gegevens gewijzigd"));
}

// A choice made on the dossier page of one return never lands in the next one read while the page is
// shown: the page's memory of the choice goes with the return.
TEST_F(PersoonTest, AnOfficeChosenInOneReturnIsNotStoredIntoTheNextRead) {
    TsubFrmPersoon& S = Open([] {
        VulCompletePersoon("J.", "Jansen", "123456782");
        PersoonsTekst(0, 10053) = KantoorTest::Kantoor(4);
    });
    const AnsiString Jansen = HuidigBestand;
    // The other return, with the office 130.
    const AnsiString Smit = pad(root / "IB2020" / "Smit");
    {
        const auto Voor = Persoonsgegevens;
        const auto CodesVoor = Persoonscodes;
        const auto AlgVoor = AlgemeneCodes;
        PersoonsTekst(0, 10021) = "Smit";
        PersoonsTekst(0, 10053) = KantoorTest::Kantoor(130);
        SchrijfAangifteBestand(Smit + ".A21a");
        Persoonsgegevens = Voor;
        Persoonscodes = CodesVoor;
        AlgemeneCodes = AlgVoor;
    }
    ASSERT_TRUE(Naar(6));
    KantoorTest::KiesMetMuis(*S.cmbKantAang, ZoekBelastingkantoor(155));
    ASSERT_EQ(PersoonsTekst(0, 10053), KantoorTest::Kantoor(155));
    // Not saved ("Nee"); Smit read while the page is shown.
    Antwoorden = {mrNo};
    ASSERT_TRUE(Zel->OpenBestand(Smit));
    EXPECT_EQ(HuidigBestand, Smit);
    EXPECT_EQ(PersoonsTekst(0, 10053), KantoorTest::Kantoor(130));
    ASSERT_TRUE(Zel->Opslaan());
    EXPECT_EQ(KantoorTest::KantoorInBestand(Smit), KantoorTest::Kantoor(130));
    EXPECT_EQ(KantoorTest::KantoorInBestand(Jansen), KantoorTest::Kantoor(4));
    // Nor in the empty return a close leaves.
    ASSERT_TRUE(Zel->OpenBestand(Jansen));
    ASSERT_TRUE(Naar(6));
    KantoorTest::KiesMetMuis(*S.cmbKantAang, ZoekBelastingkantoor(155));
    ASSERT_EQ(PersoonsTekst(0, 10053), KantoorTest::Kantoor(155));
    Antwoorden = {mrNo};
    ASSERT_TRUE(Zel->SluitBestand());
    EXPECT_EQ(HuidigBestand, "");
    EXPECT_EQ(PersoonsTekst(0, 10053), "");
}

// A BSN that a return holds in another form (typed by an older version, or converted) is shown as nine
// digits once the focus passed its cell, and the return then holds what is shown.
TEST_F(PersoonTest, APassedBsnHoldsTheNineDigitsItShows) {
    TsubFrmPersoon& S = Open([] { VulCompletePersoon("J.", "Jansen", "12345678"); });
    const AnsiString Naam = HuidigBestand;
    ASSERT_TRUE(Naar(0));
    ASSERT_EQ(PersoonsTekst(0, 10028), "12345678");
    TKolomGrid* G = S.Grid("kgSoFi");
    G->setFocus(Qt::MouseFocusReason);
    vq::processMessages();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    vq::processMessages();
    EXPECT_EQ(rt::trim(G->GetCel(0, G->FixedRows())), "012345678");
    EXPECT_EQ(PersoonsTekst(0, 10028), "012345678");
    EXPECT_TRUE(Gewijzigd);
    ASSERT_TRUE(Zel->Opslaan());
    WisAangifteGegevens();
    LeesAangifteBestand(Naam + ".A21a", false, false);
    EXPECT_EQ(PersoonsTekst(0, 10028), "012345678");
}

// ---- the return file

TEST_F(PersoonTest, ABsnTypedAsEightDigitsIsSavedAsNineAndReadBackWithEveryTable) {
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    ASSERT_TRUE(Naar(0));
    TypIn(S.Grid("kgSoFi"), "12345678");
    EXPECT_EQ(PersoonsTekst(0, 10028), "012345678");
    ASSERT_TRUE(Zel->Opslaan());
    const TPersoonsgegevens Voor = Persoonsgegevens;
    const auto CodesVoor = Persoonscodes;
    const auto AlgVoor = AlgemeneCodes;
    const auto BlokVoor = Persoonsblok;
    WisAangifteGegevens();
    EXPECT_EQ(PersoonsTekst(0, 10028), "");
    S.LeesBestand();
    EXPECT_EQ(Persoonsgegevens, Voor);
    EXPECT_EQ(Persoonscodes, CodesVoor);
    EXPECT_EQ(AlgemeneCodes, AlgVoor);
    EXPECT_EQ(Persoonsblok, BlokVoor);
}

// Until the situation is chosen the filer's page says where: the other tabs stay grey till then.
TEST_F(PersoonTest, TheFilersPageSaysWhereTheSituationIsChosen) {
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    ASSERT_TRUE(Naar(0));
    vq::processMessages();
    QWidget* Hint = S.Control("NlKiesSituatieAangever");
    ASSERT_TRUE(Hint);
    EXPECT_TRUE(Hint->isVisible());
    EXPECT_LE(Hint->x() + Hint->width(), Hint->parentWidget()->width());
    EXPECT_GE(Hint->height(), Hint->heightForWidth(Hint->width()));
    // Above the first field, clear of every other control shown.
    EXPECT_LT(Hint->y() + Hint->height(), S.Grid("kgVoorletters")->y());
    for (QWidget* W : Hint->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (W != Hint && W->isVisible()) {
            EXPECT_FALSE(W->geometry().intersects(Hint->geometry())) << W->objectName().toStdString();
        }
    AlgemeneCode(11036) = "4";
    S.Herbouw();
    vq::processMessages();
    EXPECT_FALSE(Hint->isVisible());
}

// A wrong number is told beside the number, on the page, not below the page's last field.
TEST_F(PersoonTest, TheWrongBsnWarningStandsBesideTheNumber) {
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    ASSERT_TRUE(Naar(0));
    TypIn(S.Grid("kgSoFi"), "123456789");
    vq::processMessages();
    QWidget* Bsn = S.Grid("kgSoFi");
    QWidget* Melding = S.Control("nlSofiOnjuist");
    ASSERT_TRUE(Melding);
    EXPECT_TRUE(Melding->isVisible());
    const int Midden = Melding->y() + Melding->height() / 2;
    EXPECT_GE(Midden, Bsn->y());
    EXPECT_LE(Midden, Bsn->y() + Bsn->height());
    EXPECT_GT(Melding->x(), Bsn->x() + Bsn->width());
    EXPECT_LE(Melding->x() + Melding->width(), Melding->parentWidget()->width());
    EXPECT_LE(Melding->y() + Melding->height(), Melding->parentWidget()->height());
}

// The failure travels to where the save was asked for, which shows it once: the screen's write shows nothing
// itself, and the save of the return says it in one message, under one heading. The write names the file and the
// system's reason: a file without write bits is refused as a read-only file is, error 5.
TEST_F(PersoonTest, AFailedWriteLeavesTheOldFileWholeAndIsReportedOnce) {
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    const std::string Bestand = Zel->AangifteBestand();
    const std::string Oud = lees(Bestand);
    PersoonsTekst(0, 10021) = "Pietersen";
    // A file without write permission cannot be replaced.
    fs::permissions(Bestand, fs::perms::owner_read, fs::perm_options::replace);
    Meldingen.clear();
    try {
        S.SchrijfBestand();
        ADD_FAILURE() << "written";
    } catch (const EVitFouten& e) {
        EXPECT_EQ(AnsiString(e.what()), Bestand + "\r\nToegang geweigerd.");
    }
    EXPECT_TRUE(Meldingen.empty());
    Gewijzigd = true;
    EXPECT_FALSE(Zel->Opslaan());
    fs::permissions(Bestand, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    EXPECT_TRUE(lees(Bestand) == Oud);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het opslaan van " + Zel->GeefHuidigBestand() + "\n\r" + Bestand + "\r\nToegang geweigerd.");
}

TEST_F(PersoonTest, ADamagedFileRaisesTheOpenErrorAndRestoresTheCursor) {
    TsubFrmPersoon& S = Open();
    schrijf(Zel->AangifteBestand(), "ZEL");
    const vq::Cursor Voor = vq::cursor();
    EXPECT_THROW(S.LeesBestand(), EOpenFout);
    EXPECT_EQ(vq::cursor(), Voor);
}

// ---- the deferment link

TEST_F(PersoonTest, AFilerInUseElsewhereHasReadOnlyNamesUntilCheckUseClaimsTheRecord) {
    RegistreerUitstelClient(&Uitstel);
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    Uitstel.ClaimLukt = false;
    Uitstelvlag1 = 2;
    S.Herbouw();
    vq::processMessages();
    EXPECT_TRUE(S.Label("LEsdLocked")->isVisible());
    EXPECT_TRUE(S.Grid("kgAchternaam")->AlleenLezen());
    Uitstel.ClaimLukt = true;
    S.Knop("bESDLocked")->click();
    vq::processMessages();
    EXPECT_EQ(Uitstelvlag1, 1);
    EXPECT_FALSE(S.Label("LEsdLocked")->isVisible());
    EXPECT_FALSE(S.Grid("kgAchternaam")->AlleenLezen());
}

// The program's own client on a register whose filer record a peer program (playing the sibling program)
// holds: the filer is in use when the return opens, and "Check gebruik" claims the record once the peer
// lets go.
TEST_F(PersoonTest, APeerHoldsTheFilersRecordUntilCheckUseClaimsIt) {
    namespace ut = uitsteltest;
    std::filesystem::create_directories(root / "uitstel");
    const std::string Register = (root / "uitstel" / "UitSchat.20").string();
    ASSERT_EQ(ut::TPeerProces::Draai({Register, "create", "3"}), 0);
    std::filesystem::create_directories(root / "IB2020");
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") +
                  "\r\n[PumWin2021Classic]\r\nDir_Uitstel=" + pad(root / "uitstel") + "\r\n");
    const AnsiString Naam = pad(root / "IB2020" / "Jansen");
    InitAangifteGegevens();
    WisAangifteGegevens();
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10028) = ut::GeldigeBsn(1);
    PersoonsCode(0, 12042) = "j";  // saved linked
    SchrijfAangifteBestand(Naam + ".A21a");
    WisAangifteGegevens();
    ut::TPeerProces Peer({Register, "claim", ut::GeldigeBsn(1), "60"});
    ASSERT_EQ(Peer.Regel(), "locked 2");

    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    H.show();
    H.activateWindow();
    vq::processMessages();
    ASSERT_TRUE(Naar(0));
    TsubFrmPersoon& S = Scherm();
    EXPECT_EQ(Uitstelvlag1, 2);
    EXPECT_EQ(Aantal("K. Klant1 wordt in PumWin2021 verwerkt door iemand anders."), 1);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Klant1");  // the register's data, shown all the same
    EXPECT_TRUE(S.Label("LEsdLocked")->isVisible());
    EXPECT_TRUE(S.Knop("bESDLocked")->isVisible());
    EXPECT_TRUE(S.Grid("kgSoFi")->AlleenLezen());
    EXPECT_TRUE(S.Grid("kgAchternaam")->AlleenLezen());

    Peer.Los();
    EXPECT_EQ(Peer.Regel(), "released");
    EXPECT_EQ(Peer.Wacht(), 0);
    S.Knop("bESDLocked")->click();
    vq::processMessages();
    EXPECT_EQ(Uitstelvlag1, 1);
    EXPECT_FALSE(S.Label("LEsdLocked")->isVisible());
    EXPECT_FALSE(S.Knop("bESDLocked")->isVisible());
    EXPECT_FALSE(S.Grid("kgAchternaam")->AlleenLezen());
    std::string Dump;
    ASSERT_EQ(ut::TPeerProces::Draai({Register, "dump"}, &Dump), 0);
    EXPECT_NE(Dump.find("\nlijst 2\n"), std::string::npos) << Dump;
}

// The sending program processed two returns: "Bijwerken verzenddata" carries its processed list into the
// register (the date the return was reported sent). The open return's filer is claimed by this program, so
// the register refuses that record's update and its status record waits for a later run; the other
// client's is done and leaves the list.
TEST_F(PersoonTest, UpdatingTheSendDataCarriesTheProcessedListIntoTheRegister) {
    namespace ut = uitsteltest;
    std::filesystem::create_directories(root / "uitstel");
    const std::string Register = (root / "uitstel" / "UitSchat.20").string();
    ASSERT_EQ(ut::TPeerProces::Draai({Register, "create", "3"}), 0);
    std::filesystem::create_directories(root / "IB2020");
    std::filesystem::create_directories(root / "qtr" / "data" / "Status");
    schrijf(root / "qtr" / "prog" / "QtrClassic.exe", "");
    schrijf(root / "qtr" / "prog" / "QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=Classic\r\n");
    // The golden record for the filer (peer record 0), and the same for peer record 1's BSN.
    std::string Ander = qtrgolden::VerwerktIB2020();
    const std::string Bsn1 = ut::GeldigeBsn(1);
    std::copy(Bsn1.begin(), Bsn1.end(), Ander.begin() + 83);
    const std::string Filer = qtrgolden::VerwerktIB2020();
    schrijf(root / "qtr" / "data" / "Status" / "Processing.bpi", Filer + Ander);
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") +
                  "\r\n[PumWin2021Classic]\r\nDir_Uitstel=" + pad(root / "uitstel") + "\r\n[Bapi]\r\nBapi_DIR=" +
                  pad(root / "qtr" / "data") + "\r\nBapi_DIR_PROG=" + pad(root / "qtr" / "prog") + "\r\n");
    VerzendKoppelingDiensten().HaalQTRdirsUitINI = [] {
        AnsiString Fout;
        return HaalQTRdirsUitINI(Fout);
    };
    const AnsiString Naam = pad(root / "IB2020" / "Jansen");
    InitAangifteGegevens();
    WisAangifteGegevens();
    Alleenstaand();
    PersoonsTekst(0, 10028) = qtrgolden::GoldenBsn;
    PersoonsCode(0, 12042) = "j";  // saved linked
    SchrijfAangifteBestand(Naam + ".A21a");
    WisAangifteGegevens();
    Parameters({Naam + ".A21a"});
    TZelHoofdForm& H = StartZel();
    H.show();
    vq::processMessages();
    PersoonsgegevensCompleet = true;
    ASSERT_TRUE(Naar(6));
    EXPECT_EQ(Uitstelvlag1, 1);
    QPushButton* Knop = Scherm().Knop("bbUpdateAfmeldenUitstel");
    EXPECT_TRUE(Knop->isEnabled());
    EXPECT_TRUE(Knop->isVisible());
    Knop->click();
    vq::processMessages();
    EXPECT_EQ(Aantal("Data verzending uit QTR verwerkt in ZelWin2021"), 1);
    EXPECT_EQ(lees(root / "qtr" / "data" / "Status" / "Processing.bpi"), Filer);
    EXPECT_EQ(ut::TekstOp(ut::LeesRecord(Register, 2), 2327), "16032021");
    // Nothing left to carry over for the others: a second run changes nothing.
    Knop->click();
    vq::processMessages();
    EXPECT_EQ(Aantal("Geen data verzending uit QTR voor ZelWin2021 aanwezig."), 1);
}

TEST_F(PersoonTest, OpeningClaimsALockedReturnOnlyRereadsAndAJoinDoesNeither) {
    RegistreerUitstelClient(&Uitstel);
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    const int Geclaimd = Uitstel.Geclaimd;
    EXPECT_GE(Geclaimd, 1);
    Zel->AlleenLezen = true;
    S.LeesBestand();
    EXPECT_EQ(Uitstel.Geclaimd, Geclaimd);
    EXPECT_EQ(Uitstel.Gelezen, 1);
    Zel->AlleenLezen = false;
    Zel->ZetJoinModus(true);
    PersoonsItem(0, UitstelKoppelItem) = 1;
    S.LeesBestand();
    Zel->ZetJoinModus(false);
    EXPECT_EQ(Uitstel.Geclaimd, Geclaimd);
    EXPECT_EQ(Uitstel.Gelezen, 1);
}

TEST_F(PersoonTest, WithoutTheLinkReadingClearsTheLinkStateFlagAndCode) {
    TsubFrmPersoon& S = Open([] {
        PersoonsItem(1, UitstelKoppelItem) = 1;
        PersoonsCode(1, 12042) = "j";
    });
    Uitstelvlag2 = 1;
    S.LeesBestand();
    EXPECT_EQ(Uitstelvlag2, 0);
    EXPECT_EQ(PersoonsItem(1, UitstelKoppelItem), 0);
    EXPECT_EQ(PersoonsCode(1, 12042), "");
}

TEST_F(PersoonTest, ALinkedPartnerIsReleasedOnceWhenTheFiscalPartnerGoesAndALinkSurvivesItem6008) {
    RegistreerUitstelClient(&Uitstel);
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    // A linked filer: a recalculation that writes block item 6008 leaves the link alone.
    PersoonsItem(0, UitstelKoppelItem) = 1;
    PersoonsItem(0, 6008) = 12;
    S.Bereken();
    EXPECT_EQ(PersoonsItem(0, UitstelKoppelItem), 1);
    // The partner linked and claimed, no fiscal partner: released once.
    PersoonsItem(1, UitstelKoppelItem) = 1;
    PersoonsTekst(1, 10028) = "123456782";
    PersoonsCode(1, 12042) = "j";
    Uitstelvlag2 = 1;
    S.Bereken();
    S.Bereken();
    ASSERT_EQ(Uitstel.Ontgrendeld.size(), 1u);
    EXPECT_EQ(Uitstel.Ontgrendeld[0], "123456782");
    EXPECT_EQ(Uitstelvlag2, 0);
    EXPECT_EQ(PersoonsItem(1, UitstelKoppelItem), 0);
    EXPECT_EQ(PersoonsCode(1, 12042), "");
}

// ---- the rules

TEST_F(PersoonTest, LeavingPage0RefusesAnFFormWithoutADateInTheYearAndAnUnansweredFirstOfJanuary) {
    struct Geval {
        const char* Biljet;
        const char* Overleden;
        const char* Geboren;
        const char* Onbekend;
        const char* Melding;
    };
    const Geval Gevallen[] = {
        {"f", "", "15061970", "", "Bij keuze voor een F-biljet moet de datum overlijden zijn ingevuld "},
        {"f", "15062019", "15061970", "", "F-biljet: datum overlijden moet in 2020 liggen"},
        {"p", "", "01012000", "", "Bij geboortedatum op 1 januari moet u de vraag Geboortedatum onbekend"},
        {"p", "", "01012000", "n", nullptr},
        {"f", "15062020", "15061970", "", nullptr},
    };
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    ASSERT_TRUE(Naar(0));
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Geboren + std::string(" ") + G.Overleden);
        PersoonsCode(0, 12010) = G.Biljet;
        PersoonsTekst(0, 10020) = G.Overleden;
        PersoonsTekst(0, 10027) = G.Geboren;
        PersoonsCode(0, 12032) = G.Onbekend;
        Meldingen.clear();
        Antwoorden = {mrOk};
        EXPECT_EQ(S.PaginaMagVerlaten(), G.Melding == nullptr);
        if (G.Melding) {
            EXPECT_TRUE(Getoond(G.Melding));
        }
    }
}

TEST_F(PersoonTest, Situation3RemarksFollowTheFilersAge) {
    TsubFrmPersoon& S = Open([] { PersoonsTekst(0, 10021) = "Jansen"; });
    struct Geval {
        const char* Geboren;
        const char* Begin;
    };
    // Ages on 1 January 2020: 18, 30, 24.
    for (const Geval& G : {Geval{"15061001", nullptr}, Geval{"15062001", "*Geen fiscale partner mogelijk bij aangever onder de 18 jaar. "},
                           Geval{"15061989", "*Partner moet ouder zijn dan 18 jaar. Indien de partner een bloed-"},
                           Geval{"15061995", "*Partner moet ouder zijn dan 18 jaar en mag "}}) {
        if (!G.Begin) continue;
        PersoonsTekst(0, 10027) = G.Geboren;
        AlgemeneCode(11036) = "3";
        S.HerberekenScherm();
        HerberekenAangifte();
        S.HuidigePagina = 1;
        S.ToonToestand();
        const AnsiString Tekst = vq::ansi(S.Label("eeOpmerkingen")->text());
        EXPECT_EQ(Tekst.substr(0, std::string(G.Begin).size()), G.Begin) << G.Geboren;
    }
}

// The texts the screen sets show whole: the age beside the birth date (not its first letter) and every line
// of the remark under the partner question.
TEST_F(PersoonTest, TheTextsTheScreenSetsShowWhole) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "15061970";
    });
    ASSERT_TRUE(Naar(0));
    QLabel* Leeftijd = S.Label("LLeeftijd");
    ASSERT_NE(Leeftijd, nullptr);
    EXPECT_GT(Leeftijd->text().size(), 1);
    EXPECT_GE(Leeftijd->width(), Leeftijd->sizeHint().width());
    EXPECT_GE(Leeftijd->height(), Leeftijd->sizeHint().height());
    // Aged 49 on 1 January 2020: the two-line remark.
    AlgemeneCode(11036) = "3";
    S.HerberekenScherm();
    HerberekenAangifte();
    S.HuidigePagina = 1;
    S.ToonToestand();
    QLabel* Opmerking = S.Label("eeOpmerkingen");
    ASSERT_TRUE(Opmerking->text().contains('\n'));
    EXPECT_GE(Opmerking->width(), Opmerking->sizeHint().width());
    EXPECT_GE(Opmerking->height(), Opmerking->sizeHint().height());
}

// The dossier page's lines are made empty and filled when the page shows: the time spent and the chosen
// office's address show whole, not as their first letter.
TEST_F(PersoonTest, TheDossierPagesTimeAndOfficeLinesShowWhole) {
    TsubFrmPersoon& S = Open(Alleenstaand);
    PersoonsgegevensCompleet = true;
    PersoonsItem(0, 6364) = 3 * 3600 * 1000 + 25 * 60 * 1000;
    PersoonsTekst(0, 10053) = KantoorTekst(ZoekBelastingkantoor(4)).substr(0, 20);
    if (!Naar(6)) GTEST_SKIP() << "the dossier page needs complete personal data";
    for (const char* Naam : {"LTijdgebruik", "LAdres0", "LPostbus0"}) {
        QLabel* L = S.Label(Naam);
        ASSERT_NE(L, nullptr) << Naam;
        EXPECT_GT(L->text().size(), 10) << Naam;
        EXPECT_GE(L->width(), L->sizeHint().width()) << Naam;
    }
    EXPECT_EQ(vq::ansi(S.Label("LTijdgebruik")->text()), "Tijdgebruik gegevensinvoer 3 uur 25 minuten");
}

// ---- the choice dialog

TEST_F(PersoonTest, TheChoiceDialogReturnsTheChoiceAndCancelLeavesTheRecord) {
    StartZel();
    TfrmSelecteerRec Rec;
    Rec.Items = "Opslaan als zelfstandige aangifte\r\nNiet opslaan, alleen verwijderen";
    Rec.ItemIndex = 0;
    Rec.Caption = "Partner uit aangifte verwijderen";
    Rec.GroepCaption = "Aangiftegegevens partner";
    Rec.CancelToegestaan = true;
    Rec.Breedte = 300;
    int Hoogte = 0;
    BijModaal([&](QWidget* W) {
        auto* D = dynamic_cast<TfrmSelecteer*>(W);
        if (!D) return false;
        EXPECT_EQ(vq::ansi(D->windowTitle()), "Partner uit aangifte verwijderen");
        EXPECT_EQ(D->width(), 300);
        EXPECT_FALSE(D->bbHelp->isVisible());
        EXPECT_TRUE(D->bbCancel->isVisible());
        EXPECT_FALSE(D->eeToelichting->isVisible());
        Hoogte = D->radioGroup->height();
        D->radioGroup->SetItemIndex(1);
        D->bbOk->click();
        return true;
    });
    EXPECT_EQ(KiesMetSelecteer(Rec), vq::mr::Ok);
    EXPECT_EQ(Rec.ItemIndex, 1);
    EXPECT_EQ(Hoogte, 2 * SchermEenheid() * 4);
}

// ---- the Dutch-period variant

TEST_F(PersoonTest, ACFormFilerWhoIsAResidentTaxpayerAbroadGetsTheBLetterAndOneWhoIsNotDoesNot) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "15061970";
        PersoonsCode(0, 12007) = "m";
        PersoonsCode(0, 12010) = "c";
        AlgemeneCode(11036) = "4";
    });
    PersoonsgegevensCompleet = true;
    if (!Naar(4)) GTEST_SKIP() << "the foreign page needs complete personal data";
    struct Geval {
        char Antwoord;
        bool MetB;
    };
    for (const Geval& G : {Geval{'j', true}, Geval{'n', false}, Geval{'j', true}}) {
        SCOPED_TRACE(G.Antwoord);
        S.Groep("RgBinBelPlichtAaang")->setFocus();
        vq::processMessages();
        QTest::keyClick(QApplication::focusWidget(), G.Antwoord);
        vq::processMessages();
        EXPECT_EQ(PersoonsCode(0, 12079), AnsiString(1, G.Antwoord));
        const AnsiString Letters = PersoonLetters(0, 0, false);
        EXPECT_EQ(Letters.find('B') != std::string::npos, G.MetB) << Letters;
    }
}

// ---- the partner operations

TEST_F(PersoonTest, ThePartnerRemovalOffersTheTwoChoicesAndCancelLeavesThePartner) {
    int Gesplitst = 0, Verwijderd = 0;
    const TPersoonKoppelingHooks Oud = PersoonKoppelingHooks();
    PersoonKoppelingHooks().SplitsAangifte = [&] { ++Gesplitst; };
    PersoonKoppelingHooks().VerwijderPartner = [&] { ++Verwijderd; };
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "15061970";
        PersoonsCode(0, 12007) = "m";
        PersoonsTekst(1, 10021) = "Smit";
        PersoonsTekst(1, 10114) = "A.";
        AlgemeneCode(11036) = "4";
    });
    ASSERT_TRUE(Naar(1));
    EXPECT_TRUE(S.Knop("sbWisPartner")->isVisible());
    std::deque<int> Keuzes = {-1, 0, 1};  // -1: Cancel
    BijModaal([&](QWidget* W) {
        auto* D = dynamic_cast<TfrmSelecteer*>(W);
        if (!D || Keuzes.empty()) return false;
        EXPECT_EQ(vq::ansi(D->windowTitle()), "Partner uit aangifte verwijderen");
        EXPECT_EQ(vq::ansi(D->lbGroep->text()), "Aangiftegegevens partner");
        EXPECT_EQ(D->radioGroup->ItemIndex(), 0);
        const int K = Keuzes.front();
        Keuzes.pop_front();
        if (K < 0) {
            D->bbCancel->click();
        } else {
            D->radioGroup->SetItemIndex(K);
            D->bbOk->click();
        }
        return true;
    });
    S.Knop("sbWisPartner")->click();
    vq::processMessages();
    EXPECT_EQ(Gesplitst + Verwijderd, 0);
    EXPECT_EQ(PersoonsTekst(1, 10021), "Smit");
    S.Knop("sbWisPartner")->click();
    vq::processMessages();
    EXPECT_EQ(Gesplitst, 1);
    S.Knop("sbWisPartner")->click();
    vq::processMessages();
    EXPECT_EQ(Verwijderd, 1);
    PersoonKoppelingHooks() = Oud;
}

// A return without a partner that holds a partner's figures but no partner's name (a file from elsewhere): the
// check before sending leads to the situation page for them, so the removal is offered there too; without them
// there is nothing of a partner to remove.
TEST_F(PersoonTest, ThePartnerRemovalIsOfferedForAPartnersFiguresWithoutAName) {
    for (const bool Cijfers : {true, false}) {
        SCOPED_TRACE(Cijfers);
        TsubFrmPersoon& S = Open([Cijfers] {
            PersoonsTekst(0, 10021) = "Jansen";
            PersoonsTekst(0, 10027) = "15061970";
            PersoonsCode(0, 12007) = "m";
            AlgemeneCode(11036) = "4";
            if (Cijfers) PersoonsItem(1, 6385) = 3000;
        });
        ASSERT_TRUE(Naar(1));
        EXPECT_EQ(S.Knop("sbWisPartner")->isVisible(), Cijfers);
        EXPECT_TRUE(Zel->close());
        StopZel();
    }
}

TEST_F(PersoonTest, NoAtTheMoveQuestionHidesTheButtonForGoodAndCancelDoesNothing) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        // A converted card, so that the recalculation leaves the moved flags alone.
        TKaartPositie& K = KaartOp(1);
        K.Status = KaartInGebruik;
        K.Kaart.KaartCode = "0110.00";
        K.Kaart.Conversiemerk = "*";
        K.Kaart.Persoonsletter = "A";
        KaartVulteller = 2;
    });
    PersoonsItem(0, 6709) = 0;
    struct Geval {
        Int32 Antwoord;
        Int32 Vlag;
        bool Gewijzigd;
    };
    for (const Geval& G : {Geval{mrCancel, 0, false}, Geval{mrNo, 1, true}}) {
        PersoonsItem(1, 6709) = 0;
        Gewijzigd = false;
        Antwoorden = {G.Antwoord};
        Meldingen.clear();
        S.Knop("VitbutVerplaatsecht")->click();
        vq::processMessages();
        EXPECT_TRUE(Getoond("Wilt u de (geconverteerde) kaarten van de partner\r\neenmalig naar de Nederlandse "
                            "periode verplaatsen?\n\r(Nee = niet doen en knop niet meer weergeven)"));
        EXPECT_EQ(PersoonsItem(1, 6709), G.Vlag);
        EXPECT_EQ(PersoonsItem(0, 6709), 0);
        EXPECT_EQ(Gewijzigd, G.Gewijzigd);
        EXPECT_EQ(KaartOp(1).Kaart.Persoonsletter, "A");
    }
}

// The page of the foreign situation of a couple who both left on 1 August 2020: the partner's parts show
// with the partner, the migration choice with them, but item 466 (the scheme of the couple) of neither person,
// which the page keeps hidden.
TEST_F(PersoonTest, ACouplesForeignSituationShowsNoBareNumberOfItem466) {
    TsubFrmPersoon& S = Open([] { migratieaangiften::BouwEchtpaarBeideGeemigreerd(); });
    ASSERT_TRUE(Naar(4));
    ASSERT_NE(FiscaalPartnerschap, 0);
    EXPECT_NE(T(0, 1, 466), 0);
    EXPECT_TRUE(S.Control("KgmigratieE")->isVisibleTo(&S));
    EXPECT_TRUE(S.Control("RgMigratieA")->isVisibleTo(&S));
    EXPECT_FALSE(S.Control("ClfeitelijkAang")->isVisibleTo(&S));
    EXPECT_FALSE(S.Control("clfeitelijkEcht")->isVisibleTo(&S));
}

TEST_F(PersoonTest, TheChoiceDialogWithoutCancelRefusesToCloseWithoutAChoice) {
    TfrmSelecteerRec Rec;
    Rec.Items = "Een\r\nTwee\r\nDrie";
    Rec.ItemIndex = -1;
    Rec.Toelichting = "Kies er een";
    auto D = CreeerForm<TfrmSelecteer>();
    D->EersteKeerTonen(reinterpret_cast<std::intptr_t>(&Rec));
    D->show();
    vq::processMessages();
    EXPECT_FALSE(D->bbCancel->isVisible());
    EXPECT_TRUE(D->eeToelichting->isVisible());
    EXPECT_EQ(vq::ansi(D->windowTitle()), "Selecteer");
    // Without a main form the unit is 18: the group stands one unit below the explanation, 5 units high.
    EXPECT_EQ(D->radioGroup->y(), D->eeToelichting->y() + D->eeToelichting->height() + 18);
    EXPECT_EQ(D->radioGroup->height(), 18 * 5);
    D->bbOk->click();
    vq::processMessages();
    EXPECT_EQ(Rec.ItemIndex, -1);
    D->close();
    vq::processMessages();
    EXPECT_TRUE(D->isVisible());
    D->radioGroup->SetItemIndex(2);
    EXPECT_EQ(D->radioGroup->ItemIndex(), 2);
    D->bbOk->click();
    vq::processMessages();
    EXPECT_EQ(Rec.ItemIndex, 2);
    EXPECT_FALSE(D->isVisible());
}

TEST_F(PersoonTest, ALinkedFilersInvalidBsnKeepsTheFieldAndTheLinkBoxLinksAndUnlinks) {
    RegistreerUitstelClient(&Uitstel);
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10028) = "123456782";
    });
    ASSERT_TRUE(Naar(0));
    // The link box: ticked links, cleared unlinks, each marking the return changed.
    ASSERT_TRUE(S.cbxKoppelAang->isVisible());
    ASSERT_TRUE(S.cbxKoppelAang->isEnabled());
    Gewijzigd = false;
    QTest::mouseClick(S.cbxKoppelAang, Qt::LeftButton, {}, QPoint(5, S.cbxKoppelAang->height() / 2));
    vq::processMessages();
    EXPECT_EQ(Uitstel.Gekoppeld, std::vector<int>{0});
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(S.Grid("kgSoFi")->AlleenLezen());  // a linked person's BSN stays
    QTest::mouseClick(S.cbxKoppelAang, Qt::LeftButton, {}, QPoint(5, S.cbxKoppelAang->height() / 2));
    vq::processMessages();
    EXPECT_EQ(Uitstel.Ontkoppeld, std::vector<int>{0});
    // Claimed: an invalid number is refused with the grid's message.
    Uitstelvlag1 = 1;
    PersoonsTekst(0, 10028).clear();
    S.Herbouw();
    vq::processMessages();
    Meldingen.clear();
    Antwoorden = {mrOk};
    TypIn(S.Grid("kgSoFi"), "12345679");
    EXPECT_TRUE(Getoond("Sofi-nummer is niet correct"));
    EXPECT_EQ(PersoonsTekst(0, 10028), "");
}

// ---- the header's tabs and actions

namespace {

std::map<std::string, bool> TabStanden(TZelHoofdForm& H) {
    std::map<std::string, bool> R;
    if (auto* Kop = dynamic_cast<TVitHeader*>(H.Header.data()))
        for (const auto& Tab : Kop->TabBoxen()) R[rt::trim(Tab->Caption)] = Tab->Enabled;
    return R;
}

bool ActieAan(const char* Naam) {
    QAction* A = ZoekActie(Naam);
    EXPECT_NE(A, nullptr) << Naam;
    return A && A->isEnabled();
}

}  // namespace

struct KopGeval {
    const char* Naam;
    void (*Vul)();
    bool Compleet;  // person-state value 3 and complete personal data
    bool Volgende;  // "volgende" on page 0: the filer's age on 1 January is -1 or more
};

struct KopTest : PersoonTest, testing::WithParamInterface<KopGeval> {};

TEST_P(KopTest, TheScreenTabsAndActionsFollowTheStoredReturnAndTheCompletedPersonalData) {
    const KopGeval& G = GetParam();
    Open(G.Vul);
    ASSERT_TRUE(Naar(0));
    ASSERT_EQ(PersoonSchermStand == 3, G.Compleet);
    const auto Tabs = TabStanden(*Zel);
    ASSERT_TRUE(Tabs.count("Persoon"));
    EXPECT_TRUE(Tabs.at("Persoon"));
    for (const char* N : {SchermAangifte, SchermJaarstukken, SchermInvesteringen, SchermAanslagen, SchermVolgendJaar,
                          SchermMiddeling}) {
        ASSERT_TRUE(Tabs.count(N)) << N;
        EXPECT_EQ(Tabs.at(N), G.Compleet) << N;
    }
    for (const char* N : {"axEigenTekst", "axIndicatieVlgdJ", "axOpnieuwConverteren", "axPersoon", "axAlgemeen"})
        EXPECT_TRUE(ActieAan(N)) << N;
    for (const char* N : {"axAangifte", "axJAarstukken", "axAanslagen", "axOverzichtAangifte", "axZoeken"})
        EXPECT_EQ(ActieAan(N), G.Compleet) << N;
    if (!G.Compleet) {
        EXPECT_FALSE(ActieAan("axTerug"));
        EXPECT_FALSE(ActieAan("axVerder"));
    }
    EXPECT_EQ(ActieAan("axVolgende"), G.Volgende);
    // The information bar: the search and overview keys only with complete personal data, no info text.
    auto* Balk = dynamic_cast<TInfoBar*>(Zel->InfoBalk.data());
    ASSERT_NE(Balk, nullptr);
    ASSERT_GE(Balk->Aantal(), 2);
    EXPECT_EQ(!Balk->Label(0)->isHidden(), G.Compleet);
    EXPECT_EQ(!Balk->Label(1)->isHidden(), G.Compleet);
    EXPECT_EQ(Balk->Melding(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, KopTest,
    testing::Values(KopGeval{"GeenGeboortedatum", [] { PersoonsTekst(0, 10021) = "Jansen"; }, false, false},
                    KopGeval{"GeenSituatie",
                             [] {
                                 PersoonsTekst(0, 10021) = "Jansen";
                                 PersoonsTekst(0, 10027) = "15061970";
                             },
                             false, true},
                    KopGeval{"PartnerZonderGeboortedatum",
                             [] {
                                 Getrouwd();
                                 PersoonsTekst(1, 10027).clear();
                             },
                             false, true},
                    KopGeval{"HeelJaarGetrouwd", Getrouwd, true, true},
                    KopGeval{"Alleenstaand",
                             [] {
                                 PersoonsTekst(0, 10021) = "Jansen";
                                 PersoonsTekst(0, 10027) = "15061970";
                                 AlgemeneCode(11036) = "4";
                             },
                             true, true}),
    [](const testing::TestParamInfo<KopGeval>& I) { return std::string(I.param.Naam); });

TEST_F(PersoonTest, TheScreenClearsTheInfoTextAndItsClickOpensTheAlmanac) {
    Open(Getrouwd);
    ASSERT_TRUE(Naar(0));
    auto* Balk = dynamic_cast<TInfoBar*>(Zel->InfoBalk.data());
    ASSERT_NE(Balk, nullptr);
    Balk->SetMelding("Almanak 12");
    Scherm().VerversKop();
    EXPECT_EQ(Balk->Melding(), "");
    // A text that a screen puts there later opens the almanac, which has no link file here.
    Balk->SetMelding("Almanak 12");
    Meldingen.clear();
    QTest::mouseClick(Balk->MeldingPaneel(), Qt::LeftButton, {}, QPoint(4, 4));
    vq::processMessages();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst.rfind("Het koppelingsbestand tussen software en almanak (*.eal) ontbreekt", 0), 0u);
}

TEST_F(PersoonTest, WithoutAStoredReturnTheGeneralTabAndTheStoredReturnsActionsAreOff) {
    StartZel();
    TsubFrmPersoon& S = Scherm();
    ASSERT_TRUE(S.NogNietOpgeslagen());
    S.VerversKop();
    const auto Tabs = TabStanden(*Zel);
    ASSERT_TRUE(Tabs.count("Persoon"));
    EXPECT_TRUE(Tabs.at("Persoon"));
    for (const char* N : {"axEigenTekst", "axIndicatieVlgdJ", "axOpnieuwConverteren", "axAfmeldenUitstelAang",
                          "axAfmeldenUitstelPart", "axPersoon", "axAlgemeen"})
        EXPECT_FALSE(ActieAan(N)) << N;
}

// ---- the situation labels

TEST_F(PersoonTest, ASituationLabelClickedWithTheMouseSelectsItAndItsHotTrackLookFollowsTheNewFormat) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "15061970";
    });
    ASSERT_TRUE(Naar(1));
    auto* L = dynamic_cast<TVitCustomLabel*>(S.Label("NlSamenwonend"));
    ASSERT_NE(L, nullptr);
    TVitRadioGroup* G = S.Groep("erggehuwd");
    const auto Kies = [&](int Index) {
        G->SetItemIndex(Index);
        S.HerstelStatus();
        vq::processMessages();
    };
    // The label's own looks: chosen (sub-heading) and not chosen.
    Kies(2);
    ASSERT_EQ(L->LabelOpmaak(), loSubKop);
    const auto Gekozen = std::pair{L->FontKleur(), L->FontStijl()};
    Kies(3);
    ASSERT_EQ(L->LabelOpmaak(), loNormaal);
    const auto Gewoon = std::pair{L->FontKleur(), L->FontStijl()};
    ASSERT_NE(Gekozen, Gewoon);
    // The mouse over the label: the hot-track look; a click selects situation 3 under the mouse.
    QEnterEvent Binnen(QPointF(3, 3), L->mapToGlobal(QPointF(3, 3)), L->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(L, &Binnen);
    EXPECT_EQ(L->FontStijl(), L->MouseOverStyle);
    QTest::mouseClick(L, Qt::LeftButton, {}, QPoint(3, 3));
    vq::processMessages();
    EXPECT_EQ(AlgemeneCode(11036), "3");
    EXPECT_EQ(G->ItemIndex(), 2);
    EXPECT_EQ(L->LabelOpmaak(), loSubKop);
    EXPECT_EQ(L->FontStijl(), L->MouseOverStyle);
    EXPECT_EQ(L->FontKleur(), L->MouseOverColor);
    // Leaving shows the chosen look, not the plain one the label had when the mouse came in.
    QEvent Weg(QEvent::Leave);
    QApplication::sendEvent(L, &Weg);
    EXPECT_EQ((std::pair{L->FontKleur(), L->FontStijl()}), Gekozen);
}

// ---- the child page

TEST_F(PersoonTest, TheYoungestChildsAgeTextsAndTheirFormatsFollowTheBirthDates) {
    TsubFrmPersoon& S = Open(Getrouwd);
    ASSERT_TRUE(Naar(3));
    auto* Leeftijd = dynamic_cast<TVitCustomLabel*>(S.Label("LLeeftijdKind"));
    struct Geval {
        const char* Geboren;
        const char* Tekst;
        TLabelOpmaak Opmaak;
        const char* Combi;  // code 12065, shown as "Ja" or "Nee"
    };
    // Ages on 1 January 2020; "mmdd" after "0701" is after 1 July.
    const Geval Gevallen[] = {
        {"15082020", "Geen 6 mnd in huishouden, dan niet invullen!", loAttentie, "j"},
        {"02072020", "Geen 6 mnd in huishouden, dan niet invullen!", loAttentie, "j"},
        {"01072020", "Geboren in 2020", loInfo, "j"},
        {"15062015", "Leeftijd bij begin 2020 = 4   ", loInfo, "j"},
        {"15062005", "Leeftijd bij begin 2020 = 14   ", loInfo, "n"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Geboren);
        PersoonsTekst(0, 10038).clear();
        S.Herbouw();
        vq::processMessages();
        TypIn(S.Grid("kgDatGebKind"), G.Geboren);
        ASSERT_EQ(PersoonsTekst(0, 10038), G.Geboren);
        EXPECT_EQ(vq::ansi(Leeftijd->text()), G.Tekst);
        EXPECT_EQ(Leeftijd->LabelOpmaak(), G.Opmaak);
        EXPECT_EQ(PersoonsCode(0, 12065), G.Combi);
        EXPECT_EQ(rt::trim(vq::ansi(S.Label("clCombiKorting")->text())), *G.Combi == 'j' ? "Ja" : "Nee");
    }
    // Married all year: no part-year questions, no headings over the two persons.
    for (const char* N : {"lgeldenvoorwaardenpartner", "rgkinderenookvanpartner", "LAangever", "LEchtgenoot",
                          "KgNaamKindPartner", "LLeeftijdKind2", "clCombiKortingE", "CIAHKA", "CLHeeftPartnerA"})
        EXPECT_FALSE(S.Control(N)->isVisible()) << N;
}

TEST_F(PersoonTest, APartYearPartnersOwnChildShowsAfterTheAnswerOtherChild) {
    TsubFrmPersoon& S = Open([] {
        Getrouwd();
        AlgemeneCode(11036) = "2";
        AlgemeneCode(11037) = "b";
        PersoonsTekst(1, 10038) = "10102010";
    });
    ASSERT_EQ(FiscaalPartnerschap, 1);
    ASSERT_TRUE(Naar(3));
    auto* Vraag = dynamic_cast<TVitCustomLabel*>(S.Label("lgeldenvoorwaardenpartner"));
    EXPECT_EQ(vq::ansi(Vraag->text()), "Kind van deel-jaarpartner (lees eerst de F1-help)");
    struct Geval {
        char Antwoord;  // 0: unanswered
        TLabelOpmaak Opmaak;
        bool EigenKind;
    };
    for (const Geval& G : {Geval{0, loAttentie, false}, Geval{'a', loSubKop, true}, Geval{'j', loSubKop, false}}) {
        SCOPED_TRACE(G.Antwoord);
        if (G.Antwoord) {
            S.Groep("rgkinderenookvanpartner")->setFocus();
            vq::processMessages();
            QTest::keyClick(QApplication::focusWidget(), G.Antwoord);
            vq::processMessages();
            ASSERT_EQ(AlgemeneCode(11022), AnsiString(1, G.Antwoord));
        }
        EXPECT_TRUE(Vraag->isVisible());
        EXPECT_TRUE(S.Control("rgkinderenookvanpartner")->isVisible());
        EXPECT_EQ(Vraag->LabelOpmaak(), G.Opmaak);
        EXPECT_TRUE(S.Label("LAangever")->isVisible());
        EXPECT_TRUE(S.Label("LEchtgenoot")->isVisible());
        for (const char* N : {"clCombiKortingE", "LVoornaamKindP", "LGebdatKindP", "KgNaamKindPartner",
                              "KGDatGebKindPartner", "LLeeftijdKind2"})
            EXPECT_EQ(S.Control(N)->isVisible(), G.EigenKind) << N;
        if (G.EigenKind) {
            // 10 October 2010: 9 on 1 January 2020.
            EXPECT_EQ(vq::ansi(S.Label("LLeeftijdKind2")->text()), "Leeftijd= 9");
        }
    }
}

TEST_F(PersoonTest, TheTaxCreditsLinkShowsTheContentsEntryOfThatName) {
    TsubFrmPersoon& S = Open(Getrouwd);
    ASSERT_TRUE(Naar(3));
    auto* L = dynamic_cast<TVitCustomLabel*>(S.Label("fLHeffingskortingen"));
    ASSERT_NE(L, nullptr);
    EXPECT_EQ(L->Hyperlink, "Heffingskortingen");
    QTest::mouseClick(L, Qt::LeftButton, {}, QPoint(3, 3));
    vq::processMessages();
    ASSERT_NE(Zel->HuidigeSubForm, nullptr);
    EXPECT_NE(Zel->HuidigeSubForm, &S);
    // The first contents entry of that name: the tax-credits page of "Aanslagen" (captioned "Heffingskort.").
    EXPECT_EQ(Zel->HuidigeSubForm->GeefNaam(), SchermAanslagen);
    EXPECT_EQ(Zel->HuidigeSubForm->HuidigePagina, 4);
}

// ---- the special partner situation

struct NLDGeval {
    const char* Naam;
    const char* Situatie;
    const char* Biljet;   // the filer's form
    const char* Geboren;  // the filer's birth date
    bool Getrouwd, ZelfdeAdres, Perioden, Onderhouden;
};

struct NLDPeriodeTest : PersoonTest, testing::WithParamInterface<NLDGeval> {};

TEST_P(NLDPeriodeTest, TheDutchPeriodQuestionsAreEnabledForAPartYearPartnerWithADutchPeriod) {
    const NLDGeval& G = GetParam();
    TsubFrmPersoon& S = Open([&] {
        Getrouwd();
        PersoonsTekst(0, 10027) = G.Geboren;
        PersoonsCode(0, 12010) = G.Biljet;
        AlgemeneCode(11036) = G.Situatie;
        AlgemeneCode(11037) = "b";
        AlgemeneCode(11038) = "j";
    });
    ASSERT_EQ(FiscaalPartnerschap, 1);
    ASSERT_TRUE(Naar(5));
    EXPECT_EQ(S.Control("NlGetrouwdNedPer")->isEnabled(), G.Getrouwd);
    EXPECT_EQ(S.Control("LMzelfdewoonadres1")->isEnabled(), G.ZelfdeAdres);
    EXPECT_EQ(S.Control("MZelfdeWoonadres2")->isEnabled(), G.ZelfdeAdres);
    for (const char* N : {"NlPartnerNEdPer", "NlPartnerVerdeelNedPeriode", "NlmEerdan6NedPer"})
        EXPECT_EQ(S.Control(N)->isEnabled(), G.Perioden) << N;
    EXPECT_EQ(S.Control("ErgAangOnderh")->isEnabled(), G.Onderhouden);
    EXPECT_EQ(S.Control("NlAangOnderh")->isEnabled(), G.Onderhouden);
    EXPECT_FALSE(S.Control("ErgEchtOnderh")->isEnabled());  // the partner is 47
}

// Ages on 1 January 2020: born 15 June 2000 is 19, 15 June 1970 is 49.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, NLDPeriodeTest,
    testing::Values(NLDGeval{"SamenwonendMBiljet", "3", "m", "15061970", true, true, true, false},
                    NLDGeval{"DeelJaarGetrouwdMBiljet", "2", "m", "15061970", true, false, true, false},
                    NLDGeval{"DeelJaarGetrouwdZonderNLDPeriode", "2", "p", "15061970", false, false, false, false},
                    NLDGeval{"SamenwonendNegentien", "3", "p", "15062000", false, false, false, true}),
    [](const testing::TestParamInfo<NLDGeval>& I) { return std::string(I.param.Naam); });

// ---- layout: captions and reachability

TEST_F(PersoonTest, TheOtherPagesFieldsHaveTheirCaptionsInFrontOrJustAbove) {
    TsubFrmPersoon& S = Open();
    const std::pair<const char*, const char*> Koppen[] = {
        {"ErgFiscaaljaar", "NlFiscaaljaar"},          {"ERGNotarisED", "nLVraagsamen"},
        {"kgNaamKind", "LVoornaamKind"},              {"ERGstrengePartner", "NlStrengePartner"},
        {"RgBinBelPlichtAaang", "LBinBelPlichtAang"}, {"KgmigratieA", "LMigratieA"},
        {"ErgAangOnderh", "NlAangOnderh"},            {"ClGetrouwdNEDperA", "NlGetrouwdNedPer"},
        {"KgbehandeldDoor", "LBehandeldDoor"},        {"cmbKantEcht", "LKantoorEcht"},
        {"kgAchternaamO", "LKop_kgAchternaamO"},      {"ERgTelefoonVertegen", "LKop_ERgTelefoonVertegen"},
    };
    for (const auto& [Veld, Kop] : Koppen) {
        SCOPED_TRACE(Veld);
        QWidget* C = S.Control(Veld);
        QLabel* L = S.Label(Kop);
        ASSERT_NE(C, nullptr);
        ASSERT_NE(L, nullptr);
        EXPECT_EQ(L->parentWidget(), C->parentWidget());
        const bool Ervoor = L->geometry().right() < C->x() && L->geometry().top() < C->geometry().bottom() &&
                            C->geometry().top() < L->geometry().bottom();
        const bool Erboven = L->geometry().bottom() <= C->y() && C->y() - L->geometry().bottom() < 12;
        EXPECT_TRUE(Ervoor || Erboven);
    }
    // The Part's own texts.
    EXPECT_EQ(vq::ansi(S.Label("NlFiscaaljaar")->text()), "Kiest u voor fiscaal jaarpartnerschap? ");
    EXPECT_EQ(vq::ansi(S.Label("LBehandeldDoor")->text()), "Behandeld door (tbv brief)");
    EXPECT_EQ(vq::ansi(S.Label("NlStrengePartner")->text()), "Formele partnercontrole comb.k? (F1)");
    // The year codes are replaced: "####" the tax year, "###-" the year before.
    EXPECT_EQ(vq::ansi(S.Label("NlGetrouwdNedPer")->text()), "Was in 2020 in de Nederlandse periode getrouwd? ");
    EXPECT_EQ(vq::ansi(S.Label("NlHeelJaarGEhuwd")->text()), "1. Heel 2020 getrouwd ");
    EXPECT_EQ(vq::ansi(S.Label("NlVorigjaarPartner")->text()), "In 2019 ook partner? ");
    EXPECT_EQ(vq::ansi(S.Label("NlVulDatumIn")->text()), " Vul datum in 2020 in >");
    EXPECT_EQ(vq::ansi(S.Label("NlAangOnderh")->text()),
              "Werd de aangever meer dan 6 maanden door ouders onderhouden? ");
}

// The start makes only what the first screen shows: the Persoon screen's first page. Its other pages come
// when shown or when code reaches one of their controls; the screens made whole come when first used.
TEST_F(PersoonTest, TheStartMakesOnlyTheFirstPageAndTheOtherPagesComeWhenShownOrReached) {
    TsubFrmPersoon& S = Open(Getrouwd);
    ASSERT_NE(S.PaginaBoek, nullptr);
    EXPECT_TRUE(S.PaginaBoek->PaginaGebouwd(0));
    for (Int32 P = 1; P < PersoonPaginaAantal; ++P) EXPECT_FALSE(S.PaginaBoek->PaginaGebouwd(P)) << P;
    for (const char* Naam : {SchermJaarstukken, SchermInvesteringen, SchermAanslagen, SchermMiddeling}) {
        TVitSubForm* Ander = Zel->ZoekSubForm(Naam);
        ASSERT_NE(Ander, nullptr) << Naam;
        ASSERT_NE(Ander->PaginaBoek, nullptr) << Naam;
        for (Int32 P = 0; P < Ander->PaginaBoek->PaginaAantal(); ++P)
            EXPECT_FALSE(Ander->PaginaBoek->PaginaGebouwd(P)) << Naam << " " << P;
    }
    // Shown: the partner page alone is made, its fields bound.
    ASSERT_TRUE(Naar(2));
    EXPECT_TRUE(S.PaginaBoek->PaginaGebouwd(2));
    EXPECT_FALSE(S.PaginaBoek->PaginaGebouwd(1));
    ASSERT_NE(S.Grid("kgAchternaamE"), nullptr);
    EXPECT_TRUE(S.Grid("kgAchternaamE")->isVisible());
    EXPECT_EQ(S.Grid("kgAchternaamE")->GetCel(0, 0), "Jansen-Smit");
    // Reached by code: the office combo of the dossier page is there when asked for.
    ASSERT_NE(S.Control("cmbKantAang"), nullptr);
    EXPECT_TRUE(S.PaginaBoek->PaginaGebouwd(6));
    EXPECT_EQ(S.Control("GeenControl"), nullptr);
}

TEST_F(PersoonTest, EveryFieldLiesOnItsPagesScrolledSurfaceAndTheCursorScrollsTheLowerOnesIntoView) {
    TsubFrmPersoon& S = Open(Getrouwd);
    for (Int32 P = 0; P < PersoonPaginaAantal; ++P) {
        QScrollArea* A = S.PaginaScroller(P);
        ASSERT_NE(A, nullptr);
        // A page gets its fields when first shown or reached: the surface takes their size then.
        S.PaginaBoek->ZorgVoorPagina(P);
        QWidget* Vlak = A->widget();
        const QRect Maat(QPoint(0, 0), Vlak->minimumSize());
        for (const TPersoonVeld& F : PersoonVelden(P)) {
            QWidget* W = S.Control(F.Control);
            ASSERT_NE(W, nullptr) << F.Control;
            EXPECT_EQ(W->parentWidget(), Vlak) << F.Control;
            EXPECT_TRUE(Maat.contains(W->geometry())) << F.Control;
        }
    }
    // A panel lower than the personal data.
    Zel->resize(1000, 560);
    vq::processMessages();
    ASSERT_TRUE(Naar(0));
    QScrollArea* A = S.PaginaScroller(0);
    ASSERT_TRUE(A->isVisible());
    ASSERT_GT(A->widget()->minimumHeight(), A->viewport()->height());
    const auto InBeeld = [A](QWidget* W) {
        const QRect R(W->mapTo(A->viewport(), QPoint(0, 0)), W->size());
        return A->viewport()->rect().contains(R);
    };
    TKolomGrid* Laatste = S.Grid("kgBankrekening");
    EXPECT_FALSE(InBeeld(Laatste));
    // Tab from the surname down the page: the field with the cursor is always in view.
    S.Grid("kgAchternaam")->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    bool Bereikt = false;
    for (int I = 0; I < 80 && !Bereikt; ++I) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vq::processMessages();
        QWidget* F = QApplication::focusWidget();
        ASSERT_NE(F, nullptr);
        if (A->widget()->isAncestorOf(F)) {
            EXPECT_TRUE(A->viewport()->rect().intersects(QRect(F->mapTo(A->viewport(), QPoint(0, 0)), F->size())))
                << vq::ansi(F->objectName());
        }
        Bereikt = F == Laatste || Laatste->isAncestorOf(F);
    }
    ASSERT_TRUE(Bereikt);
    EXPECT_TRUE(InBeeld(Laatste));
    EXPECT_GT(A->verticalScrollBar()->value(), 0);
}

// ---- the foreign and dossier pages

TEST_F(PersoonTest, AMigrationDateOutsideTheYearAsksForADateIn2020) {
    TsubFrmPersoon& S = Open([] {
        Getrouwd();
        AlgemeneCode(11036) = "4";
        PersoonsCode(0, 12010) = "m";
    });
    ASSERT_TRUE(Naar(4));
    ASSERT_TRUE(S.Grid("KgmigratieA")->isVisible());
    EXPECT_TRUE(S.Label("NlBijMBiljet")->isVisible());
    struct Geval {
        const char* Datum;
        bool Vraag;
    };
    for (const Geval& G : {Geval{"15062019", true}, Geval{"15062020", false}, Geval{"01012021", true}}) {
        SCOPED_TRACE(G.Datum);
        PersoonsTekst(0, 10155).clear();
        S.Herbouw();
        vq::processMessages();
        TypIn(S.Grid("KgmigratieA"), G.Datum);
        ASSERT_EQ(PersoonsTekst(0, 10155), G.Datum);
        EXPECT_EQ(S.Label("NlVulDatumIn")->isVisible(), G.Vraag);
    }
}

TEST_F(PersoonTest, TheDeferralCancellationDatesShowPerPersonWhenFilled) {
    TsubFrmPersoon& S = Open([] {
        Getrouwd();
        PersoonsTekst(0, 10080) = "01032020";
    });
    ASSERT_TRUE(Naar(6));
    EXPECT_TRUE(S.Label("LDatAfmelden")->isVisible());
    EXPECT_TRUE(S.Control("clDatAang")->isVisible());
    EXPECT_FALSE(S.Label("LDatAfmeldenE")->isVisible());
    EXPECT_FALSE(S.Control("clDatEcht")->isVisible());
    EXPECT_EQ(vq::ansi(S.Label("LDatAfmelden")->text()), "Datum afmelden uitstel");
}

// A birth date already filled in is typed over: the new date replaces it.
TEST_F(PersoonTest, AFilledBirthDateIsReplacedByTheDateTypedOverIt) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "15061970";
    });
    ASSERT_TRUE(Naar(0));
    TypIn(S.Grid("kgGebDatum"), "01022000");
    EXPECT_EQ(PersoonsTekst(0, 10027), "01022000");
}

// At the window's default size the choices of the period question stand whole inside the page's visible
// width (two columns), as does the mark beside them: "C minder dan 6 maanden" and "D niet" were cut.
TEST_F(PersoonTest, ThePeriodChoicesOfTheSituationPageShowWholeAtTheDefaultSize) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "15061970";
        AlgemeneCode(11036) = "3";
    });
    ASSERT_TRUE(Naar(1));
    vq::processMessages();
    TVitRadioGroup* G = S.Groep("ERGPeriodeInschrijf");
    ASSERT_TRUE(G && G->isVisible());
    QScrollArea* Scroller = S.PaginaScroller(1);
    ASSERT_NE(Scroller, nullptr);
    const int Rechts = Scroller->viewport()->width();
    const QList<QAbstractButton*> Knoppen = G->findChildren<QAbstractButton*>();
    ASSERT_EQ(Knoppen.size(), 4);
    for (QAbstractButton* K : Knoppen) {
        const std::string Tekst = K->text().toStdString();
        EXPECT_GE(K->width(), K->sizeHint().width()) << Tekst;
        EXPECT_LE(K->mapTo(Scroller->viewport(), QPoint(K->width(), 0)).x(), Rechts) << Tekst;
    }
    QWidget* Pijl = S.Label("NlVulPeriodeIn");
    EXPECT_LE(Pijl->x() + Pijl->sizeHint().width(), Rechts);
    EXPECT_GT(Pijl->x(), G->x() + G->width());
    // The two lines of choices keep clear of the questions below them.
    for (QWidget* W : G->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (W != G && W->isVisible() && !W->objectName().startsWith("BorderOf")) {
            EXPECT_FALSE(W->geometry().intersects(G->geometry())) << W->objectName().toStdString();
        }
}

// A birth date on 1 January asks whether it is unknown: the question stands in front of its answer, on the
// answer's row, and its mark right after the answer, inside the page's visible width; the age stands beside
// the birth date.
TEST_F(PersoonTest, TheUnknownBirthDateQuestionStandsInFrontOfItsAnswer) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "01011970";
    });
    vq::processMessages();
    ASSERT_EQ(S.HuidigePagina, 0);
    QWidget* Antwoord = S.Groep("ErgGeenGEbDatumA");
    QWidget* Vraag = S.Label("LGebDatVraag");
    QWidget* Pijl = S.Label("LGebDatPijl");
    ASSERT_TRUE(Antwoord && Vraag && Pijl);
    ASSERT_TRUE(Antwoord->isVisible());
    ASSERT_TRUE(Vraag->isVisible());
    ASSERT_TRUE(Pijl->isVisible());
    const int Midden = Vraag->y() + Vraag->height() / 2;
    EXPECT_GE(Midden, Antwoord->y());
    EXPECT_LE(Midden, Antwoord->y() + Antwoord->height());
    EXPECT_LE(Vraag->x() + Vraag->sizeHint().width(), Antwoord->x());
    EXPECT_GT(Pijl->x(), Antwoord->x() + Antwoord->width());
    QScrollArea* Scroller = S.PaginaScroller(0);
    ASSERT_NE(Scroller, nullptr);
    EXPECT_LE(Pijl->mapTo(Scroller->viewport(), QPoint(Pijl->sizeHint().width(), 0)).x(), Scroller->viewport()->width());
    // The age stands beside the birth date too, not below the page's last field.
    QWidget* Datum = S.Grid("kgGebDatum");
    QWidget* Leeftijd = S.Label("LLeeftijd");
    ASSERT_TRUE(Datum && Leeftijd && Leeftijd->isVisible());
    const int Rij = Leeftijd->y() + Leeftijd->height() / 2;
    EXPECT_GE(Rij, Datum->y());
    EXPECT_LE(Rij, Datum->y() + Datum->height());
    EXPECT_GT(Leeftijd->x(), Datum->x() + Datum->width());
    EXPECT_LE(Leeftijd->mapTo(Scroller->viewport(), QPoint(Leeftijd->width(), 0)).x(), Scroller->viewport()->width());
}

// A page that may not be left keeps its place in the tree: the filer born on 1 January must first say
// whether the date is known; a click on "Situatie" shows the warning and the tree goes back to
// "Personalia", so that the next click on "Situatie", after the answer, is a change the tree acts on.
TEST_F(PersoonTest, ARefusedClickInTheTreeLeavesTheTreeOnThePageShown) {
    TsubFrmPersoon& S = Open([] {
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "01011970";
    });
    auto* Boom = dynamic_cast<TfrmVitTreeView*>(Zel->TreeView.data());
    ASSERT_NE(Boom, nullptr);
    QTreeWidget& Lijst = *Boom->cxTreeList1;
    const auto Node = [&](const char* Titel) -> QTreeWidgetItem* {
        for (QTreeWidgetItem* N : Boom->AlleNodes())
            if (N->text(TfrmVitTreeView::KolomRubriek) == QLatin1String(Titel)) return N;
        return nullptr;
    };
    QTreeWidgetItem* Situatie = Node("Situatie");
    ASSERT_NE(Situatie, nullptr);
    const auto Klik = [&] {
        QTest::mouseClick(Lijst.viewport(), Qt::LeftButton, {}, Lijst.visualItemRect(Situatie).center());
        vq::processMessages();
    };
    const auto Gekozen = [&] {
        const QList<QTreeWidgetItem*> Sel = Lijst.selectedItems();
        return Sel.isEmpty() ? std::string("-") : vq::ansi(Sel.front()->text(TfrmVitTreeView::KolomRubriek));
    };
    ASSERT_EQ(S.HuidigePagina, 0);
    Meldingen.clear();
    Klik();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst.rfind("Bij geboortedatum op 1 januari", 0), 0u) << Meldingen[0].Tekst;
    EXPECT_EQ(S.HuidigePagina, 0);
    const Int32 Getoond = Zel->HuidigeToc;
    ASSERT_GE(Getoond, 0);
    EXPECT_NE(Gekozen(), "Situatie");
    EXPECT_EQ(TfrmVitTreeView::NodeIndex(Lijst.currentItem()), Getoond);
    // "Nee": born on 1 January.
    TVitRadioGroup* Vraag = S.Groep("ErgGeenGEbDatumA");
    ASSERT_NE(Vraag, nullptr);
    QAbstractButton* Nee = nullptr;
    for (QAbstractButton* K : Vraag->findChildren<QAbstractButton*>())
        if (K->text().contains(QLatin1String("Nee"))) Nee = K;
    ASSERT_NE(Nee, nullptr);
    QTest::mouseClick(Nee, Qt::LeftButton);
    vq::processMessages();
    ASSERT_FALSE(PersoonsCode(0, 12032).empty());
    Meldingen.clear();
    Klik();
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(S.HuidigePagina, 1);
    EXPECT_EQ(Gekozen(), "Situatie");
}

// The dossier numbers: a heading over each of the three columns shown and a caption beside each person's row;
// what is typed in the partner's row reaches the partner's texts and code.
TEST_F(PersoonTest, TheDossierNumbersShowTheirHeadingsAndEachPersonsRowItsCaption) {
    TsubFrmPersoon& S = Open(Getrouwd);
    ASSERT_TRUE(Naar(6));
    TKolomGrid* G = S.Grid("kgNR");
    ASSERT_NE(G, nullptr);
    ASSERT_EQ(G->KolomCount(), 3);
    ASSERT_EQ(G->FixedRows(), 1);
    const std::array<const char*, 3> Koppen{"Klantnummer", "Type klant", "Team/dossiernummer"};
    for (Int32 K = 0; K < 3; ++K) {
        EXPECT_EQ(rt::trim(G->GetCel(K, 0)), Koppen[static_cast<std::size_t>(K)]);
        EXPECT_FALSE(G->CellRect(K, 0).isEmpty()) << K;  // drawn
    }
    // Nothing else of the page stands on the grid.
    QWidget* Blad = G->parentWidget();
    for (QWidget* W : Blad->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (W != G && W->isVisibleTo(Blad) &&
            (qobject_cast<QLabel*>(W) || dynamic_cast<TKolomGrid*>(W) || qobject_cast<QComboBox*>(W))) {
            EXPECT_FALSE(W->geometry().intersects(G->geometry())) << W->objectName().toStdString();
        }
    const std::array<std::pair<const char*, const char*>, 2> Rijen{{{"LNrAangever", "Aangever"}, {"LNrPartner", "Partner"}}};
    for (Int32 R = 0; R < 2; ++R) {
        QLabel* L = S.Label(Rijen[static_cast<std::size_t>(R)].first);
        ASSERT_NE(L, nullptr) << R;
        EXPECT_EQ(vq::ansi(L->text()), Rijen[static_cast<std::size_t>(R)].second);
        const QRect Rij = G->RijVak(R + G->FixedRows());
        const int Midden = L->y() + L->height() / 2;
        EXPECT_GE(Midden, G->y() + Rij.top()) << R;
        EXPECT_LE(Midden, G->y() + Rij.bottom()) << R;
        EXPECT_LT(L->geometry().right(), G->x()) << R;
    }
    G->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    G->GaNaarCel(0, G->FixedRows() + 1);
    vq::processMessages();
    for (const char* C = "K4711"; *C; ++C) QTest::keyClick(QApplication::focusWidget(), *C);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const char* C = "D"; *C; ++C) QTest::keyClick(QApplication::focusWidget(), *C);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    vq::processMessages();
    EXPECT_EQ(PersoonsTekst(1, 10055), "K4711");
    EXPECT_EQ(PersoonsCode(1, 12033), "d");
    EXPECT_TRUE(PersoonsTekst(0, 10055).empty());
}

// ---- the check over every page

namespace {

// The pages that open only with a partner.
const std::set<std::string> PartnerPaginas{"Partner", "Bijzondere partnersituatie"};

struct PersoonOpmaakTest : PersoonTest {
    paginacontrole::TPaginaControle C;

    // Every page the screen opens for the return as it stands: its layout against the definition it was bound
    // with, the page scrolled to its end, a value typed beside each caption and each choice made. Without a
    // partner the partner's pages stay shut; every other page opens.
    void AllePaginas(const std::string& Wie) {
        const bool Partner = FiscaalPartnerschap != 0;
        for (Int32 Nr = 0; Nr < PersoonPaginaAantal; ++Nr) {
            const std::string Naam = PersoonPagina(Nr).Caption;
            const std::string Waar = Naam + " (" + Wie + ")";
            const bool Open = Naar(Nr);
            if (!Partner && PartnerPaginas.count(Naam)) {
                if (Open) C.Fout(Waar + ": opens without a partner");
                continue;
            }
            if (!Open) {
                C.NietGetoond(Waar);
                continue;
            }
            TsubFrmPersoon& S = Scherm();
            QWidget* Blad = S.PaginaBoek->currentWidget();
            const std::vector<QWidget*> Stroken{S.PersoonTabs.data()};
            try {
                C.Controleer(Blad, schermbouw::Definitie(Blad), Stroken, Waar);
                C.ControleerGescrold(Blad, Stroken, Waar);
                C.TypBijKoppen(Blad, schermbouw::Definitie(Blad), Waar);
            } catch (const std::exception& E) {
                C.Fout(Waar + ": " + E.what());
            }
        }
    }
    void Maximaal() { paginacontrole::Maximaal(*Zel); }
    void Klein() { paginacontrole::KleinVenster(*Zel); }
};

// A filer living alone: situation 4.
void Alleen() {
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10027) = "15061970";
    PersoonsCode(0, 12007) = "m";
    AlgemeneCode(11036) = "4";
}

}  // namespace

// Maximised on a screen of 1920 by 1080, for a single filer and for a couple: on every page each caption that
// takes a value stands level with its cell and clear of it, and a value typed there reaches the item the screen
// bound; each grid row has a caption or a heading row, each column that shows something its heading, each
// choice its question.
TEST_F(PersoonOpmaakTest, EveryPageOfASingleFilerMaximised) {
    Open(Alleen);
    Maximaal();
    AllePaginas("aangever");
    EXPECT_EQ(C.Paginas, 6);  // not the partner's pages
    EXPECT_GT(C.Getypt, 40);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

TEST_F(PersoonOpmaakTest, EveryPageOfACoupleMaximised) {
    Open(Getrouwd);
    Maximaal();
    AllePaginas("echtpaar");
    EXPECT_EQ(C.Paginas, 8);
    EXPECT_GT(C.Getypt, 60);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

// The same in a window of 1100 by 650, where the taller pages scroll.
TEST_F(PersoonOpmaakTest, EveryPageOfASingleFilerInASmallWindow) {
    Open(Alleen);
    Klein();
    AllePaginas("aangever");
    EXPECT_EQ(C.Paginas, 6);  // not the partner's pages
    EXPECT_GT(C.Getypt, 40);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

TEST_F(PersoonOpmaakTest, EveryPageOfACoupleInASmallWindow) {
    Open(Getrouwd);
    Klein();
    AllePaginas("echtpaar");
    EXPECT_EQ(C.Paginas, 8);
    EXPECT_GT(C.Getypt, 60);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}
