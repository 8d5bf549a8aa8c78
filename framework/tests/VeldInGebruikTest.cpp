// The field in use on every road that commits it: a change made in any kind of bound control (grid, date
// cell, pick-one list, free-text box, check box, memo), however it was made, reaches the saved return file,
// or the road asks, whether the road leaves the control or not. A check box whose handler binds a field
// anew acts on every way the box changes, once, as on a click: what is typed after it lands in the field
// the box chose. The test main form saves, asks and opens for real; the screen writes what its controls are
// bound to into the return file.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/VarList.h"
#include "framework/VitCombo.h"
#include "framework/VitComps.h"
#include "framework/tests/SchermHulp.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelStream.h"

// A namespace of its own: the test files of a folder are compiled in batches.
namespace veldingebruik {

namespace fs = std::filesystem;

// What the screen's controls are bound to, in the order the return file holds it.
// Gedeeld: the second person shares the first one's address (Adres1), as a partner does; else the second
// has an address of its own (Adres2).
struct TWaarden {
    AnsiString Tekst, Datum, Keuze, Vrij, Vink, Notitie, Gedeeld, Adres1, Adres2;
    bool operator==(const TWaarden&) const = default;
};

std::ostream& operator<<(std::ostream& O, const TWaarden& W) {
    return O << '{' << W.Tekst << '|' << W.Datum << '|' << W.Keuze << '|' << W.Vrij << '|' << W.Vink << '|'
             << W.Notitie << '|' << W.Gedeeld << '|' << W.Adres1 << '|' << W.Adres2 << '}';
}

const TWaarden Begin{"Amsterdam", "15061970", "Delft", "Delft", "j", "Bellen", "j", "Dorpsstraat", "Kerkweg"};

class TWaardenStroom : public TGegevensStream {
public:
    explicit TWaardenStroom(TWaarden& W) : w_(W) {}

protected:
    void Schrijf() override {
        Clear();
        for (AnsiString* S : Velden())
            if (!WriteString(*S)) throw std::runtime_error("niet geschreven");
    }
    void Lees() override {
        BeginRead();
        for (AnsiString* S : Velden())
            if (!ReadString(*S)) throw std::runtime_error("niet gelezen");
    }

private:
    std::vector<AnsiString*> Velden() {
        return {&w_.Tekst, &w_.Datum, &w_.Keuze, &w_.Vrij, &w_.Vink, &w_.Notitie, &w_.Gedeeld, &w_.Adres1, &w_.Adres2};
    }
    TWaarden& w_;
};

const char* const Plaatsen[] = {"Amsterdam", "Delft", "Utrecht", "Zwolle"};

// Two pages: "Invoer" with one control of every kind, each bound to its value, and the shared-address box
// with the address grid it binds; "Slot" with nothing.
class TInvoerScherm : public TProefScherm {
public:
    explicit TInvoerScherm(QWidget* Ouder) : TProefScherm(Ouder) {
        resize(700, 500);
        auto* Boek = vq::create<TVitNb>(this, this);
        Boek->setGeometry(0, 40, 700, 460);
        QWidget* P = Boek->VoegPaginaToe("Invoer");
        Boek->VoegPaginaToe("Slot");
        const auto Grid = [&](const char* Naam, int Y, TvalType Soort) {
            auto* G = vq::create<ProefGrid>(this, P);
            G->setObjectName(Naam);
            G->move(10, Y);
            Kolommen(*G, 1, 1, Soort);
            if (Soort == valTekst) G->ZetMaxKars(0, 20);
            return G;
        };
        TekstGrid = Grid("TekstGrid", 10, valTekst);
        DatumGrid = Grid("DatumGrid", 50, valDatumEE);
        const auto Combo = [&](const char* Naam, int Y, bool Vrij) {
            auto* C = vq::create<TVitComboBox>(this, P);
            C->setObjectName(Naam);
            C->setGeometry(10, Y, 200, 22);
            C->SetAlleenLezen(!Vrij);
            for (const char* I : Plaatsen) C->addItem(I);
            return C;
        };
        Keuze = Combo("Keuze", 90, false);
        Vrij = Combo("Vrij", 130, true);
        Vink = vq::create<TVitCheckBox>(this, P);
        Vink->setObjectName("Vink");
        Vink->setText("Vink");
        Vink->setGeometry(10, 170, 100, 18);
        Memo = vq::create<TVitMemo>(this, P);
        Memo->setObjectName("Memo");
        Memo->setGeometry(10, 200, 200, 60);
        Gedeeld = vq::create<TVitCheckBox>(this, P);
        Gedeeld->setObjectName("Gedeeld");
        Gedeeld->setText("Adres gedeeld");
        Gedeeld->setGeometry(10, 280, 150, 18);
        AdresGrid = Grid("AdresGrid", 310, valTekst);
        // As a screen binds a field anew when a box changes what it stands for: on the click.
        QObject::connect(Gedeeld, &QCheckBox::clicked, this, [this] {
            ++Klikken;
            if (!VerlaatVeld()) return;
            if (W.Gedeeld != gedeeldGebonden_) Herbouw();
        });
    }
    ProefGrid* TekstGrid = nullptr;
    ProefGrid* DatumGrid = nullptr;
    TVitComboBox* Keuze = nullptr;
    TVitComboBox* Vrij = nullptr;
    TVitCheckBox* Vink = nullptr;
    TVitMemo* Memo = nullptr;
    TVitCheckBox* Gedeeld = nullptr;
    ProefGrid* AdresGrid = nullptr;
    TWaarden W;
    int Klikken = 0;  // the shared-address box's handler ran

    void WisGegevens() override {
        TProefScherm::WisGegevens();
        W = {};
    }
    void RegistreerControls() override {
        TProefScherm::RegistreerControls();
        KoppelGridCelTekst(0, 0, *TekstGrid, 20, W.Tekst);
        KoppelGridCelTekst(0, 0, *DatumGrid, 8, W.Datum);
        KoppelComboBoxTekst(*Keuze, 40, W.Keuze);
        KoppelComboBoxTekst(*Vrij, 40, W.Vrij);
        KoppelCheckBoxTekst(*Vink, W.Vink);
        // No binding routine numbers a memo: bound by hand, as a form that binds one does.
        const Int32 Positie = VarList()->AantalInGebruik();
        Memo->SetItemNr(Positie);
        VarList()->Toevoegen(valTekst, TekstVariabele{&W.Notitie, 255}, Memo, Positie, 0, 0);
        KoppelCheckBoxTekst(*Gedeeld, W.Gedeeld);
        gedeeldGebonden_ = W.Gedeeld;
        KoppelGridCelTekst(0, 0, *AdresGrid, 20, W.Gedeeld == "j" ? W.Adres1 : W.Adres2);
    }
    void ToonToestand() override {
        TProefScherm::ToonToestand();
        AdresGrid->ZetAlleenLezen(W.Gedeeld == "j");
    }
    void LeesBestand() override {
        TWaardenStroom Stroom(W);
        if (!::LeesBestand(Stroom, HoofdForm()->AangifteBestand())) throw EOpenFout("Aangifte niet leesbaar");
    }
    void SchrijfBestand() override {
        TWaardenStroom Stroom(W);
        if (!::SchrijfBestand(Stroom, HoofdForm()->AangifteBestand())) throw EVitFouten("Niet geschreven");
    }

private:
    AnsiString gedeeldGebonden_;  // what the box said when the address grid was bound
};

enum class Soort { Grid, Datum, Keuze, Vrij, Vink, Memo };
// How the control was changed. Ctrl+Z undoes a choice that a save in between already stored; in a memo,
// whose undo a save refreshes away, the emptying of a text typed. (A grid's undo puts back the text the
// cell had when entered, which is what the return holds: no change to lose.)
enum class Wijze { Getypt, Pijlen, Vooruit, VooruitOpen, Delete, Backspace, Plakken, CtrlZ };
// The road: Opslaan (what the menu, the tool bar and Ctrl+S run), the save key Shift+F12, closing answered
// "Ja" or by nothing (the question closed), opening another return (Ctrl+F12) answered "Ja", a page of
// the contents (what a click in the tree runs), a function key.
enum class Weg { Opslaan, ShiftF12, SluitenJa, SluitenZonderAntwoord, AnderOpenen, Pagina, FToets };

struct Geval {
    Soort Control;
    Wijze Hoe;
    Weg Langs;
};

const char* Naam(Soort S) {
    static const char* const N[] = {"grid", "datum", "keuzelijst", "vrije tekst", "vinkje", "memo"};
    return N[static_cast<int>(S)];
}
const char* Naam(Wijze H) {
    static const char* const N[] = {"getypt",    "pijltjes",  "vooruit getypt", "vooruit getypt, lijst open",
                                    "Delete",    "Backspace", "plakken",        "Ctrl+Z"};
    return N[static_cast<int>(H)];
}
const char* Naam(Weg W) {
    static const char* const N[] = {"Opslaan", "Shift+F12", "sluiten, Ja", "sluiten, geen antwoord",
                                    "ander openen, Ja", "pagina", "F7"};
    return N[static_cast<int>(W)];
}

void PrintTo(const Geval& G, std::ostream* O) { *O << Naam(G.Control) << ", " << Naam(G.Hoe) << ", " << Naam(G.Langs); }

// The screen on the test main form, its return files, and the roads.
struct WegTest : SchermTest {
    AnsiString Klant, Ander;

    TTestHoofdForm& StartEcht() {
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=1\r\n");
        return StartSchermen([](TTestHoofdForm& H) { H.Instellingen.Echt = true; },
                             {{"Invoer", SchermKlasse<TInvoerScherm>()}, {"Los", SchermKlasse<TLosScherm>()}});
    }
    TInvoerScherm& Scherm() const { return *dynamic_cast<TInvoerScherm*>(Hoofdform->GeefSubForm(0)); }

    AnsiString Aangifte(const std::string& Naam, TWaarden W) {
        fs::create_directories(root / "d");
        const AnsiString Bestand = pad(root / "d" / Naam);
        TWaardenStroom Stroom(W);
        EXPECT_TRUE(SchrijfBestand(Stroom, Bestand + ".A21a"));
        return Bestand;
    }
    TWaarden In(const AnsiString& Bestand) {
        TWaarden W;
        TWaardenStroom Stroom(W);
        EXPECT_TRUE(LeesBestand(Stroom, Bestand + ".A21a"));
        return W;
    }

    // The return "klant" (the fields as given) and "ander" written; "klant" opened as the program opens a
    // return: read, then shown.
    TTestHoofdForm& OpenKlant(const TWaarden& W) {
        Klant = Aangifte("klant", W);
        Ander = Aangifte("ander", TWaarden{"Leiden", "01012000", "Zwolle", "Zwolle", "", "Mailen", "", "Stationsweg",
                                           "Molenweg"});
        TTestHoofdForm& H = StartEcht();
        EXPECT_TRUE(H.OpenBestand(Klant));
        EXPECT_EQ(Scherm().W, W);
        return H;
    }

    // The close's question.
    static constexpr const char* Vraag =
        "Korvalin ZelWin ####Classic : U heeft gegevens gewijzigd\n\rmaar het bestand nog niet opgeslagen.\n\rWilt u "
        "het bestand opslaan?";

    // Takes the road; then the file holds what was expected, or the road kept the return open and changed
    // with the change where the save takes it.
    void Neem(Weg Langs, const TWaarden& Verwacht) {
        TTestHoofdForm& H = *Hoofdform;
        Meldingen.clear();
        switch (Langs) {
            case Weg::Opslaan:
                EXPECT_TRUE(H.Opslaan());
                break;
            case Weg::ShiftF12:
                Toets(Qt::Key_F12, Qt::ShiftModifier);
                break;
            case Weg::SluitenJa:
                Antwoorden = {mrYes};
                EXPECT_TRUE(H.VraagOpslaan());
                break;
            case Weg::SluitenZonderAntwoord:
                Antwoorden = {mrCancel};
                EXPECT_FALSE(H.VraagOpslaan());
                break;
            case Weg::AnderOpenen:
                Antwoorden = {mrYes};
                Bestandskeuzes = {QString::fromStdString(rt::cp1252::toUtf8(Ander + ".A21a"))};
                Toets(Qt::Key_F12, Qt::ControlModifier);
                EXPECT_EQ(HuidigBestand, Ander);
                break;
            case Weg::Pagina: {
                Int32 Slot = -1;
                for (Int32 I = 0; I < H.TocList.Count(); ++I)
                    if (H.TocList[I]->SubForm == 0 && H.TocList[I]->Pagina == 1) Slot = I;
                ASSERT_GE(Slot, 0);
                H.GaNaarToc(Slot);
                vq::processMessages();
                EXPECT_EQ(Scherm().HuidigePagina, 1);
                break;
            }
            case Weg::FToets:
                Toets(Qt::Key_F7);
                EXPECT_EQ(Scherm().Hooks, std::vector<std::string>{"F7"});
                break;
        }
        switch (Langs) {
            case Weg::SluitenZonderAntwoord:
            case Weg::Pagina:
            case Weg::FToets:
                // The road keeps the return open and marked changed, with the change where the save takes
                // it; the close asked.
                if (Langs == Weg::SluitenZonderAntwoord) {
                    EXPECT_TRUE(Getoond(Vraag));
                }
                EXPECT_TRUE(Gewijzigd);
                EXPECT_EQ(Scherm().W, Verwacht);
                EXPECT_TRUE(H.Opslaan());
                break;
            default:
                EXPECT_FALSE(Gewijzigd);
                break;
        }
        EXPECT_EQ(In(Klant), Verwacht);
    }

    QWidget* Control(Soort S) {
        TInvoerScherm& I = Scherm();
        switch (S) {
            case Soort::Grid: return I.TekstGrid;
            case Soort::Datum: return I.DatumGrid;
            case Soort::Keuze: return I.Keuze;
            case Soort::Vrij: return I.Vrij;
            case Soort::Vink: return I.Vink;
            case Soort::Memo: return I.Memo;
        }
        return nullptr;
    }
    // The focus into the control, as a click puts it there.
    void Naar(Soort S) {
        vq::processMessages();
        QWidget* C = Control(S);
        C->setFocus(Qt::MouseFocusReason);
        vq::processMessages();
        if (auto* G = dynamic_cast<TKolomGrid*>(C)) {
            G->GaNaarCel(0, 0);
            vq::processMessages();
        }
    }
    // Everything the control shows selected, so that a key or a paste replaces it.
    void AllesGeselecteerd(Soort S) {
        QWidget* C = Control(S);
        if (auto* G = dynamic_cast<TKolomGrid*>(C)) G->InplaceEditor()->selectAll();
        else if (auto* K = dynamic_cast<TVitComboBox*>(C)) K->lineEdit()->selectAll();
        else if (auto* M = dynamic_cast<TVitMemo*>(C)) M->selectAll();
    }
    static AnsiString& Veld(TWaarden& W, Soort S) {
        switch (S) {
            case Soort::Grid: return W.Tekst;
            case Soort::Datum: return W.Datum;
            case Soort::Keuze: return W.Keuze;
            case Soort::Vrij: return W.Vrij;
            case Soort::Vink: return W.Vink;
            case Soort::Memo: return W.Notitie;
        }
        return W.Tekst;
    }
};

struct VeldInGebruik : WegTest, ::testing::WithParamInterface<Geval> {
    // Changes the control as the case says; the value it then shows.
    AnsiString Wijzig(Soort S, Wijze H) {
        Naar(S);
        const bool Datum = S == Soort::Datum;
        const char* Nieuw = Datum ? "01022020" : "Utrecht";
        switch (H) {
            case Wijze::Getypt:
                if (S == Soort::Vink) {
                    GridTest::Typ("n");
                    return "";
                }
                AllesGeselecteerd(S);
                GridTest::Typ(Nieuw);
                return Nieuw;
            case Wijze::Pijlen:
                // The list opened with Alt+Down, the next item, Enter: the choice is kept and the box left.
                Toets(Qt::Key_Down, Qt::AltModifier);
                Toets(Qt::Key_Down);
                Toets(Qt::Key_Return);
                return "Utrecht";
            case Wijze::Vooruit:
            case Wijze::VooruitOpen:
                GridTest::Typ("u");  // the list drops down at "Utrecht"; Escape closes it, keeping the choice
                EXPECT_TRUE(Scherm().Keuze->LijstOpen());
                if (H == Wijze::Vooruit) Toets(Qt::Key_Escape);
                return "Utrecht";
            case Wijze::Delete:
            case Wijze::Backspace:
                AllesGeselecteerd(S);
                Toets(H == Wijze::Delete ? Qt::Key_Delete : Qt::Key_Backspace);
                return "";
            case Wijze::Plakken:
                vq::setClipboardText(Nieuw);
                AllesGeselecteerd(S);
                Toets(Qt::Key_V, Qt::ControlModifier);
                return Nieuw;
            case Wijze::CtrlZ: {
                if (S == Soort::Memo) {
                    // Typed, emptied, and the emptying undone (a commit refreshes the memo, and with it its
                    // undo).
                    AllesGeselecteerd(S);
                    GridTest::Typ(Nieuw);
                    AllesGeselecteerd(S);
                    Toets(Qt::Key_Delete);
                    Toets(Qt::Key_Z, Qt::ControlModifier);
                    return Nieuw;
                }
                // A choice stored by a save, then undone: the list shows the value of the return as it was
                // read.
                GridTest::Typ("u");
                Toets(Qt::Key_Escape);
                EXPECT_TRUE(Hoofdform->Opslaan());
                TWaarden Opgeslagen = In(Klant);
                EXPECT_EQ(Veld(Opgeslagen, S), "Utrecht");
                Naar(S);
                Toets(Qt::Key_Z, Qt::ControlModifier);
                TWaarden B = Begin;
                return Veld(B, S);
            }
        }
        return {};
    }
};

TEST_P(VeldInGebruik, TheChangeIsSavedOrTheRoadAsks) {
    const Geval& G = GetParam();
    TTestHoofdForm& H = OpenKlant(Begin);
    ASSERT_TRUE(Scherm().Vink->isChecked());
    ASSERT_EQ(Scherm().Memo->Tekst(), "Bellen");
    ASSERT_EQ(Scherm().Keuze->currentText(), "Delft");
    TWaarden Verwacht = Begin;
    Veld(Verwacht, G.Control) = Wijzig(G.Control, G.Hoe);
    ASSERT_NE(Verwacht, In(Klant)) << "the case changes nothing";
    // The control still has the focus (only the arrow keys leave the list) and shows the change.
    if (G.Hoe != Wijze::Pijlen) {
        EXPECT_EQ(H.activeControl(), Control(G.Control));
    }
    Neem(G.Langs, Verwacht);
}

// The roads differ in how they reach the control (the save, the save question, the page change, the
// function key); the kinds and the ways of changing them in what the control has pending when the road
// comes. Every kind on every road with a typed change, the other ways of each kind on a road each.
std::vector<Geval> Gevallen() {
    std::vector<Geval> G;
    const Weg Wegen[] = {Weg::Opslaan,     Weg::ShiftF12, Weg::SluitenJa, Weg::SluitenZonderAntwoord,
                         Weg::AnderOpenen, Weg::Pagina,   Weg::FToets};
    for (Soort S : {Soort::Grid, Soort::Datum, Soort::Vrij, Soort::Vink, Soort::Memo})
        for (Weg W : Wegen) G.push_back({S, Wijze::Getypt, W});
    // A pick-one list takes no typing: Delete empties it.
    for (Weg W : Wegen) G.push_back({Soort::Keuze, Wijze::Delete, W});
    const Geval Overig[] = {
        {Soort::Keuze, Wijze::Backspace, Weg::SluitenZonderAntwoord},
        {Soort::Keuze, Wijze::Backspace, Weg::Opslaan},
        {Soort::Keuze, Wijze::Vooruit, Weg::Opslaan},
        {Soort::Keuze, Wijze::Vooruit, Weg::FToets},
        // The road's key pressed while the list is open.
        {Soort::Keuze, Wijze::VooruitOpen, Weg::ShiftF12},
        {Soort::Keuze, Wijze::VooruitOpen, Weg::AnderOpenen},
        {Soort::Keuze, Wijze::VooruitOpen, Weg::FToets},
        {Soort::Keuze, Wijze::Pijlen, Weg::Opslaan},
        {Soort::Keuze, Wijze::CtrlZ, Weg::AnderOpenen},
        {Soort::Keuze, Wijze::CtrlZ, Weg::SluitenJa},
        {Soort::Keuze, Wijze::CtrlZ, Weg::FToets},
        {Soort::Vrij, Wijze::Delete, Weg::ShiftF12},
        {Soort::Vrij, Wijze::Backspace, Weg::SluitenZonderAntwoord},
        {Soort::Vrij, Wijze::Plakken, Weg::Opslaan},
        {Soort::Grid, Wijze::Delete, Weg::SluitenJa},
        {Soort::Grid, Wijze::Backspace, Weg::ShiftF12},
        {Soort::Grid, Wijze::Plakken, Weg::AnderOpenen},
        {Soort::Datum, Wijze::Delete, Weg::FToets},
        {Soort::Datum, Wijze::Backspace, Weg::Opslaan},
        {Soort::Vink, Wijze::Delete, Weg::SluitenJa},
        {Soort::Vink, Wijze::Backspace, Weg::FToets},
        {Soort::Memo, Wijze::Delete, Weg::AnderOpenen},
        {Soort::Memo, Wijze::Backspace, Weg::SluitenZonderAntwoord},
        {Soort::Memo, Wijze::Plakken, Weg::Pagina},
        {Soort::Memo, Wijze::CtrlZ, Weg::SluitenJa},
    };
    G.insert(G.end(), std::begin(Overig), std::end(Overig));
    return G;
}

INSTANTIATE_TEST_SUITE_P(ElkeWeg, VeldInGebruik, ::testing::ValuesIn(Gevallen()));

// ---- a box whose handler binds a field anew

// How the shared-address box is changed: by the mouse, the space bar, or the box's own keys (J ticks; N,
// Delete and Backspace clear; another letter inverts).
enum class VinkWijze { Muis, Spatie, J, N, Letter, Delete, Backspace };

struct VinkGeval {
    VinkWijze Hoe;
    bool Aan;  // ticked (the address becomes the first person's), else cleared
    Weg Langs;
};

void PrintTo(const VinkGeval& G, std::ostream* O) {
    static const char* const N[] = {"muis", "spatie", "J", "N", "x", "Delete", "Backspace"};
    *O << N[static_cast<int>(G.Hoe)] << (G.Aan ? ", aan, " : ", uit, ") << Naam(G.Langs);
}

struct VinkMetHandler : WegTest, ::testing::WithParamInterface<VinkGeval> {
    // What the address cell shows.
    AnsiString Adres() {
        const ProefGrid& G = *Scherm().AdresGrid;
        return G.GetCel(0, G.FixedRows());
    }
    void Wijzig(VinkWijze Hoe) {
        TVitCheckBox* B = Scherm().Gedeeld;
        vq::processMessages();
        B->setFocus(Qt::TabFocusReason);
        vq::processMessages();
        ASSERT_EQ(QApplication::focusWidget(), B);
        switch (Hoe) {
            case VinkWijze::Muis: QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(5, B->height() / 2)); break;
            case VinkWijze::Spatie: Toets(Qt::Key_Space); break;
            case VinkWijze::J: GridTest::Typ("j"); break;
            case VinkWijze::N: GridTest::Typ("n"); break;
            case VinkWijze::Letter: GridTest::Typ("x"); break;
            case VinkWijze::Delete: Toets(Qt::Key_Delete); break;
            case VinkWijze::Backspace: Toets(Qt::Key_Backspace); break;
        }
        vq::processMessages();
    }
};

// Cleared, the address cell is the second person's own, and what is typed there never lands in the first
// person's address; ticked, the cell shows the first person's address at once. The handler runs once for
// the change, whatever made it.
TEST_P(VinkMetHandler, TheHandlerActsOnceOnEveryChangeAndTheFieldItBindsIsSaved) {
    const VinkGeval& G = GetParam();
    TWaarden Voor = Begin;
    Voor.Gedeeld = G.Aan ? "" : "j";
    OpenKlant(Voor);
    TInvoerScherm& S = Scherm();
    ASSERT_EQ(S.Gedeeld->isChecked(), !G.Aan);
    ASSERT_EQ(Adres(), G.Aan ? "Kerkweg" : "Dorpsstraat");
    S.Klikken = 0;
    Wijzig(G.Hoe);
    EXPECT_EQ(S.Gedeeld->isChecked(), G.Aan);
    EXPECT_EQ(S.Klikken, 1);
    TWaarden Verwacht = Voor;
    Verwacht.Gedeeld = G.Aan ? "j" : "";
    if (G.Aan) {
        EXPECT_EQ(Adres(), "Dorpsstraat");
        EXPECT_TRUE(S.AdresGrid->AlleenLezen());
    } else {
        EXPECT_EQ(Adres(), "Kerkweg");
        ASSERT_FALSE(S.AdresGrid->AlleenLezen());
        // Typed over and left pending: the road commits it.
        S.AdresGrid->setFocus(Qt::MouseFocusReason);
        vq::processMessages();
        S.AdresGrid->GaNaarCel(0, 0);
        vq::processMessages();
        S.AdresGrid->InplaceEditor()->selectAll();
        GridTest::Typ("Kerkstraat");
        Verwacht.Adres2 = "Kerkstraat";
    }
    EXPECT_EQ(S.Klikken, 1);
    Neem(G.Langs, Verwacht);
    EXPECT_EQ(In(Klant).Adres1, "Dorpsstraat");
}

// Every way on a road each, clearing and ticking; the roads once more with the keys a user of the keyboard
// meets first.
std::vector<VinkGeval> VinkGevallen() {
    using W = VinkWijze;
    return {
        {W::N, false, Weg::Opslaan},          {W::N, false, Weg::SluitenJa},
        {W::N, false, Weg::AnderOpenen},      {W::N, false, Weg::Pagina},
        {W::Delete, false, Weg::ShiftF12},    {W::Backspace, false, Weg::SluitenZonderAntwoord},
        {W::Letter, false, Weg::FToets},      {W::Spatie, false, Weg::Opslaan},
        {W::Muis, false, Weg::SluitenJa},     {W::J, true, Weg::Opslaan},
        {W::J, true, Weg::SluitenJa},         {W::J, true, Weg::AnderOpenen},
        {W::J, true, Weg::Pagina},            {W::Letter, true, Weg::ShiftF12},
        {W::Spatie, true, Weg::FToets},       {W::Muis, true, Weg::SluitenZonderAntwoord},
    };
}

INSTANTIATE_TEST_SUITE_P(ElkeWeg, VinkMetHandler, ::testing::ValuesIn(VinkGevallen()));

}  // namespace veldingebruik
