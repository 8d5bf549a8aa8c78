// Undo and redo in the card boxes of the Aangifte screen, driven with the user's keys: each Ctrl+Z takes back one
// edit whole, a Ctrl+Z more than there were edits changes nothing, and Ctrl+Y gives the edits back.
#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <tuple>

#include "calculation/RekenAllesDoor.h"
#include "foundation/Getallen.h"
#include "framework/DoosBase.h"
#include "framework/KolSGrid32.h"
#include "mainwindow/tests/SubFrmDoosHulp.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "returndata/ZelStream.h"

namespace {

struct DoosHerstelTest : AangifteSchermTest {
    std::vector<std::string> Meldingen;

    void SetUp() override {
        AangifteSchermTest::SetUp();
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            Meldingen.push_back(T);
            return mrOk;
        });
    }
    void TearDown() override {
        ZetMeldingPresenter({});
        AangifteSchermTest::TearDown();
    }

    static void WisKaarten() {
        for (TKaartPositie& K : Kaartenbak) K = TKaartPositie{};
        KaartVulteller = 1;
    }
    static TKaartPositie& Kaart(const char* Code, const char* Naam) {
        TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, Code, "A");
        EXPECT_NE(K, nullptr);
        K->Status = KaartInGebruik;
        K->Kaart.Omschrijving = Naam;
        K->Kaart.Conversiemerk = "";
        return *K;
    }
    static void Toets(Qt::Key T, Qt::KeyboardModifiers M = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), T, M);
        vq::processMessages();
    }
    static void Typ(const char* Tekst) {
        for (const char* C = Tekst; *C; ++C) {
            QTest::keyClick(QApplication::focusWidget(), *C);
            vq::processMessages();
        }
    }
    // The screen open, with the pension cards ("0111.00") SVB (wage tax 1.000, benefit 10.000) and Pensioenfonds
    // (4.500, 25.000) and no other card.
    void PensioenKaarten() {
        Open("0100.00");
        WisKaarten();
        for (const auto& [Naam, Loonheffing, Uitkering] :
             {std::tuple{"SVB", 1000, 10000}, std::tuple{"Pensioenfonds", 4500, 25000}}) {
            TKaartPositie& K = Kaart("0111.00", Naam);
            K.Kaart.Bedrag[1] = Loonheffing;
            K.Kaart.Bedrag[2] = Uitkering;
        }
    }
    TDsGrid& Grid() const { return *S->Doos->Grid; }
    // The cell's value in clean form.
    AnsiString Cel(Int32 K, Int32 R) const {
        TDsGrid& G = Grid();
        return G.StripString(G.GetCel(K, R + G.FixedRows()), K);
    }
    // The cursor to a cell, as a click there puts it (a grid entered by the keyboard first goes to its first
    // cell, which the click then leaves).
    void NaarCel(Int32 K, Int32 R) {
        Grid().setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        Grid().GaNaarCel(K, R);
        vq::processMessages();
        ASSERT_EQ(Grid().Kolom(), K);
        ASSERT_EQ(Grid().Rij() - Grid().FixedRows(), R);
    }
};

// "0111.00" holding two cards (SVB 1.000 / 10.000 and Pensioenfonds 4.500 / 25.000): a block of three rows pasted
// into the last shown row, then 999 typed over the 10.000 of SVB, then two Ctrl+Z give the start back. A third
// Ctrl+Z, with nothing left to take back, changes nothing: no "Aegon" comes back into the box, and Ctrl+Y still
// gives both edits back.
TEST_F(DoosHerstelTest, OneCtrlZMoreThanThereWereEditsChangesNothingAndRedoStillWorks) {
    PensioenKaarten();
    Ga("0111.00");
    TDoos& D = *S->Doos;
    const auto Totalen = [&] { return std::pair{*D.Totalen[1]->Variabele, *D.Totalen[2]->Variabele}; };
    ASSERT_EQ(Totalen(), std::pair(5500, 35000));
    const Int32 Getoond = Grid().RijCountShow();
    NaarCel(0, Getoond - 1);
    vq::setClipboardText("Aegon\t10\t100\nBank\t20\t200\nZoe\t30\t300\n");
    Toets(Qt::Key_V);
    ASSERT_EQ(Totalen(), std::pair(5560, 35600));
    NaarCel(2, 0);
    ASSERT_EQ(Cel(2, 0), "10000");
    Toets(Qt::Key_A);
    Typ("999");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    vq::processMessages();
    ASSERT_EQ(Totalen(), std::pair(5560, 35600 - 10000 + 999));
    Toets(Qt::Key_Z);
    EXPECT_EQ(Totalen(), std::pair(5560, 35600));
    Toets(Qt::Key_Z);
    EXPECT_EQ(Totalen(), std::pair(5500, 35000));
    Toets(Qt::Key_Z);
    EXPECT_EQ(Totalen(), std::pair(5500, 35000));
    for (Int32 R = 2; R < Grid().RijCount(); ++R) EXPECT_EQ(Cel(0, R), "") << R;
    Toets(Qt::Key_Y);
    EXPECT_EQ(Totalen(), std::pair(5560, 35600));
    Toets(Qt::Key_Y);
    EXPECT_EQ(Totalen(), std::pair(5560, 35600 - 10000 + 999));
    EXPECT_EQ(Cel(2, 0), "999");
}

// A cell an undo or a redo puts back shows its figure as the page shows every other one (thousands points), not bare
// until the page is built again; only the cell the cursor stands on shows its clean form. "0111.00": two blocks
// pasted over the figures of the two cards, then two Ctrl+Z and two Ctrl+Y in a row, each moving the cursor to the
// block it takes back or gives back and so away from the cell the one before put back; then the cursor moved away
// by the program.
TEST_F(DoosHerstelTest, ACellAnUndoOrRedoPutsBackShowsItsFigureAsThePageShowsIt) {
    PensioenKaarten();
    Ga("0111.00");
    // The figures of both cards as shown, the current cell's in its clean form.
    const auto Getoond = [&] {
        std::vector<AnsiString> T;
        for (Int32 R = 0; R < 2; ++R)
            for (Int32 K = 1; K < 3; ++K) T.push_back(Grid().GetCel(K, R + Grid().FixedRows()));
        return T;
    };
    const auto MetHuidig = [&](std::vector<AnsiString> T) {
        const Int32 K = Grid().Kolom(), R = Grid().Rij() - Grid().FixedRows();
        if (K >= 1 && K < 3 && R >= 0 && R < 2) {
            AnsiString& C = T[static_cast<std::size_t>(R * 2 + K - 1)];
            C = Grid().StripString(C, K);
        }
        return T;
    };
    // The cursor to the first card's name as the program moves it there (the grid left, the box entered again),
    // past no check of the cell left.
    const auto NaarNaam = [this] {
        Grid().GaNaarCel(0, Grid().FixedRows());
        vq::processMessages();
        ASSERT_EQ(Grid().Kolom(), 0);
    };
    NaarNaam();
    const auto Begin = Getoond();
    ASSERT_NE(Begin[1].find("10.000"), AnsiString::npos) << Begin[1];
    ASSERT_NE(Begin[3].find("25.000"), AnsiString::npos) << Begin[3];
    for (const auto& [Rij, Blok] : {std::pair{0, "1500\t12000\n"}, std::pair{1, "2500\t13000\n"}}) {
        NaarCel(1, Rij);
        vq::setClipboardText(Blok);
        Toets(Qt::Key_V);
    }
    NaarNaam();
    const auto Geplakt = Getoond();
    ASSERT_NE(Geplakt[1].find("12.000"), AnsiString::npos) << Geplakt[1];
    ASSERT_NE(Geplakt[3].find("13.000"), AnsiString::npos) << Geplakt[3];
    for (const bool Opnieuw : {false, true}) {
        SCOPED_TRACE(Opnieuw ? "redo" : "undo");
        const auto& Doel = Opnieuw ? Geplakt : Begin;
        for (int I = 0; I < 2; ++I) {
            Toets(Opnieuw ? Qt::Key_Y : Qt::Key_Z);
            ASSERT_EQ(Grid().Kolom(), 1);
            ASSERT_EQ(Grid().Rij() - Grid().FixedRows(), Opnieuw ? I : 1 - I);
        }
        EXPECT_EQ(Getoond(), MetHuidig(Doel));
        NaarNaam();
        EXPECT_EQ(Getoond(), Doel);
    }
    // As the page built again shows them.
    Ga("0100.00");
    Ga("0111.00");
    NaarNaam();
    EXPECT_EQ(Getoond(), Geplakt);
}

// "0505.00" with Waarde 5.000, Premies 6.000, Onbel.term. 4.000: "779" pasted into "Premies" lowers "Onbel.term."
// to 779 (it is held within the premiums). Ctrl+Z gives back both: 6.000 and 4.000, and the settlement 5.000 -
// 6.000 + 4.000 = 3.000.
TEST_F(DoosHerstelTest, UndoOfAPasteGivesBackTheCellItChangedBesideTheOnePastedInto) {
    Open("0100.00");
    WisKaarten();
    TKaartPositie& K = Kaart("0505.00", "Polis");
    K.Kaart.Bedrag[4] = 5000;
    K.Kaart.Bedrag[1] = 6000;
    K.Kaart.Bedrag[2] = 4000;
    Ga("0505.00");
    ASSERT_EQ(rt::trim(Grid().GetCel(2, 0)), "Premies");
    ASSERT_EQ(rt::trim(Grid().GetCel(3, 0)), "Onbel.term.");
    NaarCel(2, 0);
    vq::setClipboardText("779");
    Toets(Qt::Key_A);
    Toets(Qt::Key_V);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    vq::processMessages();
    ASSERT_EQ(Cel(2, 0), "779");
    ASSERT_EQ(Cel(3, 0), "779");
    Toets(Qt::Key_Z);
    EXPECT_EQ(Cel(2, 0), "6000");
    EXPECT_EQ(Cel(3, 0), "4000");
    EXPECT_EQ(Cel(4, 0), "3000");
    ASSERT_FALSE(S->Doos->Lijst().empty());
    EXPECT_EQ(S->Doos->Lijst()[0]->Kaart.Bedrag[2], 4000);
}

// A pasted text that no rule reads as one figure is refused with the message of the check, never joined into another
// figure: "1,,5" in the whole-euro column "Loonhef." of "0111.00" (not 15) and "0101-3112" in its amount column
// "Uitkering" (not -1.013.112), pasted as one value and as a cell of a block. The cards keep their figures.
TEST_F(DoosHerstelTest, APastedTextThatIsNoFigureIsRefusedWithAMessageInACardBox) {
    PensioenKaarten();
    Ga("0111.00");
    ASSERT_EQ(rt::trim(Grid().GetCel(1, 0)), "Loonhef.");
    ASSERT_EQ(rt::trim(Grid().GetCel(2, 0)), "Uitkering");
    struct Geval {
        Int32 Kolom;
        const char* Klembord;
    };
    for (const Geval& G : {Geval{1, "1,,5"}, Geval{2, "0101-3112"}}) {
        for (const bool Blok : {false, true}) {
            SCOPED_TRACE(std::string(G.Klembord) + (Blok ? " in a block" : ""));
            NaarCel(G.Kolom, 0);
            Meldingen.clear();
            vq::setClipboardText(std::string(G.Klembord) + (Blok ? "\n" : ""));
            Toets(Qt::Key_A);
            Toets(Qt::Key_V);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            vq::processMessages();
            ASSERT_EQ(Meldingen.size(), 1u);
            EXPECT_EQ(Meldingen[0], "U heeft het getal niet juist ingevoerd.\r\nUit \"" + std::string(G.Klembord) +
                                        "\" is geen getal te lezen.");
            ASSERT_FALSE(S->Doos->Lijst().empty());
            EXPECT_EQ(S->Doos->Lijst()[0]->Kaart.Bedrag[1], 1000);
            EXPECT_EQ(S->Doos->Lijst()[0]->Kaart.Bedrag[2], 10000);
            EXPECT_EQ(Cel(1, 0), "1000");
            EXPECT_EQ(Cel(2, 0), "10000");
        }
    }
}

// ---- long random sequences of edits, undos and redos

// What the user entered in a card box, as the rules of undo see it: the clean text of every editable cell, and the
// undo and redo lists of the edits. An edit's record holds every cell it changed (the card's own calculation
// included); typing into an empty cell makes none; every edit ends the redo; the list keeps the last 20.
struct TDoosModel {
    enum TAard { Tekst, Bedrag, Kar, Vast };
    struct TWijziging {
        std::size_t Rij, Kolom;
        AnsiString Voor, Na;
    };
    using TRecord = std::vector<TWijziging>;

    std::vector<TAard> Aard;
    std::vector<std::vector<AnsiString>> Cellen;  // [data row][column]; "" in a read-only column
    std::function<void(std::vector<AnsiString>&)> Klem;  // the card's calculation holding entered figures
    std::deque<TRecord> Herstel, Opnieuw;

    std::size_t Rijen() const { return Cellen.size(); }
    void RijErbij() { Cellen.emplace_back(Aard.size()); }
    bool LegeRij(std::size_t R) const {
        for (const AnsiString& C : Cellen[R])
            if (!C.empty()) return false;
        return true;
    }
    void KlemAlles() {
        if (Klem)
            for (auto& R : Cellen) Klem(R);
    }
    static void Stapel(std::deque<TRecord>& L, TRecord R) {
        L.push_back(std::move(R));
        if (L.size() > 20) L.pop_front();
    }
    // An edit: Wijzig changes the cells; Record: the kind of edit makes a record when it changed something.
    // True when it made one.
    bool Bewerk(const std::function<void()>& Wijzig, bool Record) {
        const auto Voor = Cellen;
        Wijzig();
        KlemAlles();
        TRecord R;
        for (std::size_t Y = 0; Y < Rijen(); ++Y)
            for (std::size_t X = 0; X < Aard.size(); ++X) {
                const AnsiString Was = Y < Voor.size() ? Voor[Y][X] : AnsiString();
                if (Was != Cellen[Y][X]) R.push_back({Y, X, Was, Cellen[Y][X]});
            }
        Opnieuw.clear();
        if (!Record || R.empty()) return false;
        Stapel(Herstel, std::move(R));
        return true;
    }
    // Undo (the cells as they were before the last edit) or, with Na, redo (as they were after the last undone).
    bool Terug(bool Na) {
        std::deque<TRecord>& Van = Na ? Opnieuw : Herstel;
        if (Van.empty()) return false;
        TRecord R = std::move(Van.back());
        Van.pop_back();
        for (const auto& W : R) Cellen[W.Rij][W.Kolom] = Na ? W.Na : W.Voor;
        KlemAlles();
        Stapel(Na ? Herstel : Opnieuw, std::move(R));
        return true;
    }
    // Every row, each cell ended by a TAB: a row is one card of the table, which keeps its place (an empty one the
    // return does not hold).
    std::string Sleutel() const {
        std::string S;
        for (const auto& R : Cellen) {
            for (const AnsiString& C : R) S += C + "\t";
            S += "\n";
        }
        return S;
    }
};

AnsiString Getal(Int32 G) { return G == 0 ? AnsiString() : std::to_string(G); }
Int32 AlsGetal(const AnsiString& T) { return T.empty() ? 0 : std::stoi(T); }

struct DoosWillekeurigTest : DoosHerstelTest {
    std::mt19937 Kans;
    TDoosModel M;
    std::map<std::string, std::vector<std::uint8_t>> Gezien;  // the return of every state the edits reached
    std::vector<std::string> Spoor;                          // the steps, for the message of a failure
    std::size_t Stap = 0;

    Int32 Willekeurig(Int32 Van, Int32 Tot) { return std::uniform_int_distribution<Int32>(Van, Tot)(Kans); }
    bool Munt(int Procent) { return Willekeurig(1, 100) <= Procent; }
    template <class T>
    const T& Kies(const std::vector<T>& L) {
        return L[static_cast<std::size_t>(Willekeurig(0, static_cast<Int32>(L.size()) - 1))];
    }

    // The return as the file holds it, its figures worked out from the cards as a full recalculation does (a card
    // page works out its own cards and their totals; the return's figures follow when another page is shown).
    static std::vector<std::uint8_t> Aangifte() {
        RekenAllesDoor();
        TZelStream Z;
        EXPECT_TRUE(Z.SchrijfStream());
        return Z.bytes();
    }

    // The model of the box shown: its columns, its cells as the grid holds them.
    void Lees(std::function<void(std::vector<AnsiString>&)> Klem) {
        TDsGrid& G = Grid();
        M = {};
        M.Klem = std::move(Klem);
        for (Int32 K = 0; K < G.KolomCount(); ++K) {
            const TKolomDef& D = S->Doos->Kolommen()[static_cast<std::size_t>(K)];
            M.Aard.push_back(G.KolomAlleenLezen(K)                 ? TDoosModel::Vast
                             : D.Veld == TKolomDef::Bedrag         ? TDoosModel::Bedrag
                             : D.Veld == TKolomDef::Kar            ? TDoosModel::Kar
                                                                   : TDoosModel::Tekst);
        }
        M.Cellen = GridCellen();
        Gezien.clear();
        Gezien[M.Sleutel()] = Aangifte();
    }
    std::vector<std::vector<AnsiString>> GridCellen() const {
        TDsGrid& G = Grid();
        std::vector<std::vector<AnsiString>> C;
        for (Int32 R = 0; R < G.RijCount(); ++R) {
            C.emplace_back();
            for (Int32 K = 0; K < G.KolomCount(); ++K)
                C.back().push_back(M.Aard[static_cast<std::size_t>(K)] == TDoosModel::Vast ? AnsiString() : Cel(K, R));
        }
        return C;
    }
    // The cards behind the rows, as the grid's columns show them.
    std::vector<std::vector<AnsiString>> KaartCellen() const {
        std::vector<std::vector<AnsiString>> C;
        for (const TKaartPositie* P : S->Doos->Lijst()) {
            C.emplace_back();
            for (std::size_t K = 0; K < M.Aard.size(); ++K) {
                const TKolomDef& D = S->Doos->Kolommen()[K];
                AnsiString W;
                if (M.Aard[K] == TDoosModel::Vast) W.clear();
                else if (D.Veld == TKolomDef::Bedrag) W = Getal(P->Kaart.Bedrag[static_cast<std::size_t>(D.BedragNr)]);
                else if (D.Veld == TKolomDef::Kar) W = rt::upperCase(P->Kaart.Codeteken);  // the full recalculation
                                                                                           // writes it in lower case
                else W = P->Kaart.Omschrijving;
                C.back().push_back(W);
            }
        }
        return C;
    }
    std::string Waar() const {
        std::ostringstream O;
        O << "step " << Stap << "; the steps:";
        for (const std::string& T : Spoor) O << "\n  " << T;
        return O.str();
    }
    // After every step: the cells and the cards are what the edits not taken back give, the box's totals their
    // sums, and a state of the cards reached before the same return byte for byte.
    void Vergelijk() {
        TDsGrid& G = Grid();
        if (!Spoor.empty()) Spoor.back() += " (rows " + std::to_string(G.RijCount()) + "/" + std::to_string(M.Rijen()) + ")";
        while (M.Rijen() < static_cast<std::size_t>(G.RijCount())) M.RijErbij();  // empty rows the box added
        ASSERT_EQ(GridCellen(), M.Cellen) << Waar();
        ASSERT_EQ(KaartCellen(), M.Cellen) << Waar();
        // Every cell shows its figure as the column shows it (thousands separators, currency), the one the cursor
        // stands on in the grid the user works in its clean form, which typing works on.
        const QWidget* Focus = QApplication::focusWidget();
        const bool Actief = Focus && (Focus == &G || G.isAncestorOf(Focus));
        for (Int32 R = G.FixedRows(); R < G.RowCount(); ++R)
            for (Int32 K = 0; K < G.KolomCount(); ++K) {
                if (M.Aard[static_cast<std::size_t>(K)] == TDoosModel::Vast) continue;
                const AnsiString T = G.GetCel(K, R), Schoon = G.StripString(T, K);
                const bool Huidig = Actief && K == G.Kolom() && R == G.Rij();
                ASSERT_EQ(T, Huidig ? Schoon : G.Weergave(Schoon, K))
                    << "row " << R - G.FixedRows() << " column " << K << (Huidig ? " (current)" : "") << "; " << Waar();
            }
        for (std::size_t K = 0; K < M.Aard.size(); ++K) {
            const TKolomDef& D = S->Doos->Kolommen()[K];
            if (D.BedragIndex < 1) continue;
            const TDsCalc* T = S->Doos->Totalen[static_cast<std::size_t>(D.BedragIndex)];
            if (!T->Variabele) continue;
            Int32 Som = 0;
            for (const auto& R : M.Cellen) Som += AlsGetal(R[K]);
            // A read-only column's figure is the card's calculation's, summed from the cards.
            if (M.Aard[K] == TDoosModel::Vast) continue;
            ASSERT_EQ(*T->Variabele, Som) << "total of column " << K << "; " << Waar();
        }
        const auto Nu = Aangifte();
        const auto [Plek, Nieuw] = Gezien.try_emplace(M.Sleutel(), Nu);
        if (!Nieuw) {
            ASSERT_EQ(Plek->second, Nu) << "the return differs from the same cards before; " << Waar();
        }
    }

    // ---- the user's steps

    void Focus() {
        if (QWidget* W = QApplication::focusWidget(); W && (W == &Grid() || Grid().isAncestorOf(W))) return;
        Grid().setFocus(Qt::OtherFocusReason);
        vq::processMessages();
    }
    AnsiString Waarde(std::size_t K) {
        switch (M.Aard[K]) {
            case TDoosModel::Tekst: return Kies<AnsiString>({"Aegon", "Bank", "Zoe", "SVB", "Polis", "Fonds", "ABP"});
            case TDoosModel::Kar: return Munt(50) ? "J" : "N";
            case TDoosModel::Bedrag: return Getal(Munt(15) ? Willekeurig(1, 99) : Willekeurig(100, 60000));
            default: return "999";
        }
    }
    std::vector<std::size_t> Invoerkolommen() const {
        std::vector<std::size_t> L;
        for (std::size_t K = 0; K < M.Aard.size(); ++K)
            if (M.Aard[K] != TDoosModel::Vast) L.push_back(K);
        return L;
    }
    std::size_t KiesRij() {
        const auto Getoond = static_cast<std::size_t>(Grid().RijCountShow());
        const std::size_t N = M.Rijen();
        switch (Willekeurig(0, 3)) {
            case 0: return std::min(Getoond, N) - 1;  // the last row shown
            case 1: return N - 1;
            default: return static_cast<std::size_t>(Willekeurig(0, static_cast<Int32>(N) - 1));
        }
    }
    static void Druk(Qt::Key T, Qt::KeyboardModifiers Mod = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), T, Mod);
        vq::processMessages();
    }
    // Typing: over the whole text (Ctrl+A), after it, or into an empty cell; then Return.
    void Typen(bool AlleenGevuld) {
        const std::size_t K = Kies(Invoerkolommen()), R = KiesRij();
        const AnsiString Was = M.Cellen[R][K];
        if (AlleenGevuld && Was.empty()) return;
        NaarCel(static_cast<Int32>(K), static_cast<Int32>(R));
        const bool Erachter = M.Aard[K] != TDoosModel::Kar && !Was.empty() && Was.size() < 6 && Munt(25);
        AnsiString Getypt = Erachter && M.Aard[K] == TDoosModel::Bedrag ? std::to_string(Willekeurig(0, 99)) : Waarde(K);
        AnsiString Na = Getypt;
        if (Erachter) {
            Na = Was + Getypt;
        } else if (!Was.empty() || Munt(30)) {
            Druk(Qt::Key_A, Qt::ControlModifier);
        }
        if (M.Aard[K] == TDoosModel::Kar) Getypt = rt::lowerCase(Getypt);
        if (Getypt.empty()) return;
        Spoor.push_back("type " + Getypt + (Erachter ? " after " : " over ") + "\"" + Was + "\" at row " +
                        std::to_string(R) + " column " + std::to_string(K));
        Typ(Getypt.c_str());
        Druk(Qt::Key_Return);
        M.Bewerk([&] { M.Cellen[R][K] = Na; }, !Was.empty());
    }
    void PlakEen() {
        const std::size_t K = Kies(Invoerkolommen()), R = KiesRij();
        NaarCel(static_cast<Int32>(K), static_cast<Int32>(R));
        AnsiString Na = Waarde(K), Tekst = Na;
        bool Fout = false;
        if (M.Aard[K] == TDoosModel::Bedrag && !Na.empty()) {
            switch (Willekeurig(0, 5)) {
                case 0: Tekst = "\x80 " + PuntenInGetalTekst(Na); break;
                case 1: Tekst = Na + ",00"; break;
                case 2: Tekst = Kies<AnsiString>({"1,,5", "0101-3112", "abc", "0,4", "12a34"}); Fout = true; break;
                case 3: Tekst = PuntenInGetalTekst(Na); break;
                default: break;
            }
        }
        if (M.Aard[K] == TDoosModel::Kar) Tekst = rt::lowerCase(Na);
        Spoor.push_back("paste \"" + Tekst + "\" over \"" + M.Cellen[R][K] + "\" at row " + std::to_string(R) +
                        " column " + std::to_string(K));
        vq::setClipboardText(Tekst);
        Druk(Qt::Key_A, Qt::ControlModifier);
        const std::size_t Voor = Meldingen.size();
        Druk(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(Meldingen.size() - Voor, Fout ? 1u : 0u) << Waar();
        M.Bewerk([&] { if (!Fout) M.Cellen[R][K] = Na; }, true);
    }
    void PlakBlok() {
        const std::size_t R = KiesRij();
        const std::size_t K = Kies(Invoerkolommen());
        const auto H = static_cast<std::size_t>(Willekeurig(1, 3)), B = static_cast<std::size_t>(Willekeurig(1, 3));
        std::string Tekst;
        std::vector<std::tuple<std::size_t, std::size_t, AnsiString>> Stukken;
        for (std::size_t Y = 0; Y < H; ++Y) {
            const std::size_t RegelBegin = Tekst.size();
            for (std::size_t X = 0; X < B; ++X) {
                if (X > 0) Tekst += '\t';
                if (K + X >= M.Aard.size()) {
                    Tekst += "7";
                    continue;
                }
                const AnsiString W = Munt(15) ? AnsiString() : Waarde(K + X);
                Tekst += M.Aard[K + X] == TDoosModel::Kar ? rt::lowerCase(W) : W;
                Stukken.emplace_back(R + Y, K + X, W);
            }
            // One cell without its line end is a value typed into the cell where the caret stands.
            // A last line with nothing on it is a row only with its line end, an empty last piece a piece only
            // with it.
            const bool LeegEind = Tekst.size() == RegelBegin || Tekst.back() == '\t';
            if (Y + 1 < H || (H == 1 && B == 1) || LeegEind || Munt(70)) Tekst += '\n';
        }
        NaarCel(static_cast<Int32>(K), static_cast<Int32>(R));
        std::string Getoond = Tekst;
        for (char& C : Getoond)
            if (C == '\t') C = '|';
            else if (C == '\n') C = '/';
        Spoor.push_back("paste block \"" + Getoond + "\" at row " + std::to_string(R) + " column " + std::to_string(K));
        vq::setClipboardText(Tekst);
        const std::size_t Voor = Meldingen.size();
        Druk(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(Meldingen.size(), Voor) << Waar();
        M.Bewerk(
            [&] {
                for (const auto& [Y, X, W] : Stukken) {
                    while (M.Rijen() <= Y) M.RijErbij();  // the box adds a card for a row below its last
                    if (M.Aard[X] != TDoosModel::Vast) M.Cellen[Y][X] = W;
                }
            },
            true);
    }
    // A row command at a row: Ctrl+Del ("&Leegmaken regel") or Ctrl+Ins ("&Invoegen blanco regel").
    void RijOpdracht(bool Invoegen) {
        const std::size_t R = KiesRij();
        NaarCel(static_cast<Int32>(Kies(Invoerkolommen())), static_cast<Int32>(R));
        Spoor.push_back(std::string(Invoegen ? "Ctrl+Ins" : "Ctrl+Del") + " at row " + std::to_string(R));
        Druk(Invoegen ? Qt::Key_Insert : Qt::Key_Delete, Qt::ControlModifier);
        M.Bewerk(
            [&] {
                // A blank row: the rows below move down, the box adding a card when its last row is filled.
                if (Invoegen && !M.LegeRij(M.Rijen() - 1)) M.RijErbij();
                for (std::size_t Y = M.Rijen() - 1; Invoegen && Y > R; --Y)
                    for (std::size_t K : Invoerkolommen()) M.Cellen[Y][K] = M.Cellen[Y - 1][K];
                for (std::size_t K : Invoerkolommen()) M.Cellen[R][K].clear();
            },
            true);
    }
    // Ctrl+Z, or with Na Ctrl+Y.
    void Terug(bool Na) {
        Focus();
        Spoor.push_back(Na ? "Ctrl+Y" : "Ctrl+Z");
        Druk(Na ? Qt::Key_Y : Qt::Key_Z, Qt::ControlModifier);
        M.Terug(Na);
    }
    void Stap1(bool AlleenMetRecord) {
        ++Stap;
        const int Soort = Willekeurig(0, AlleenMetRecord ? 5 : 10);
        switch (Soort) {
            case 0:
            case 1: Typen(AlleenMetRecord); break;
            case 2: PlakEen(); break;
            case 3: PlakBlok(); break;
            case 4: RijOpdracht(!AlleenMetRecord && Munt(50)); break;
            case 5: RijOpdracht(true); break;
            case 6:
            case 7: Terug(false); break;
            case 8: Terug(true); break;
            default:
                // A run of undos or redos.
                for (int I = Willekeurig(2, 6); I > 0 && !HasFatalFailure(); --I) {
                    Terug(Soort == 10);
                    Vergelijk();
                }
                break;
        }
        if (!HasFatalFailure()) Vergelijk();
    }
    // Ctrl+Z (Ctrl+Y) as often as there are edits to take back (to give back), and three times more.
    void AllesTerug(bool Opnieuw) {
        const std::size_t N = (Opnieuw ? M.Opnieuw : M.Herstel).size() + 3;
        for (std::size_t I = 0; I < N && !HasFatalFailure(); ++I) {
            ++Stap;
            Terug(Opnieuw);
            Vergelijk();
        }
    }

    // One card box: its page from the start, a round of edits that each make a record, all taken back (the start
    // byte for byte) and given back (the end), then a long mix of every step with every check.
    void Rondgang(const char* Code, std::function<void(std::vector<AnsiString>&)> Klem, int Stappen) {
        Ga("0100.00");
        Ga(Code);
        ASSERT_EQ(S->HuidigeRubriek.Code, Code);
        Lees(std::move(Klem));
        Spoor = {std::string("page ") + Code};
        Vergelijk();
        ASSERT_FALSE(HasFatalFailure());
        const auto Begin = Aangifte();
        for (int I = 0; I < 12 && !HasFatalFailure(); ++I) Stap1(true);
        if (HasFatalFailure()) return;
        const auto Eind = Aangifte();
        const auto EindCellen = M.Cellen;
        ASSERT_LE(M.Herstel.size(), 20u);
        AllesTerug(false);
        if (HasFatalFailure()) return;
        ASSERT_EQ(Aangifte(), Begin) << "after every undo; " << Waar();
        AllesTerug(true);
        if (HasFatalFailure()) return;
        ASSERT_EQ(M.Cellen, EindCellen) << Waar();
        ASSERT_EQ(Aangifte(), Eind) << "after every redo; " << Waar();
        for (int I = 0; I < Stappen && !HasFatalFailure(); ++I) Stap1(false);
        if (HasFatalFailure()) return;
        AllesTerug(false);
        AllesTerug(true);
    }
};

// The pension cards ("0111.00": name, wage tax, benefit, health-care contribution, the j/n code) and the annuity
// settlement cards ("0505.00": name, value, premiums, untaxed terms held within the premiums, the settlement the
// card works out), each from two cards, through a long random sequence of the user's edits: typing (over the text,
// after it, into an empty cell), single and block pastes in any row (the last shown among them, below it the box
// adds cards), a paste that is no figure, Ctrl+Del, Ctrl+Ins, Ctrl+Z and Ctrl+Y, and more of them than there are
// edits to take back or give back. After every step the cells and the cards are what the edits not taken back give,
// every cell shows its figure as its column shows it, the totals are the cards' sums, and the return is the one the
// same cards gave before; after all undos it is the start byte for byte, after all redos the end. A fixed seed;
// VIT_HERSTEL_SEED and VIT_HERSTEL_STAPPEN (steps per box after the first round) run others.
TEST_F(DoosWillekeurigTest, UndoAndRedoGiveBackWhatTheEditsNotTakenBackMakeOverLongRandomSequences) {
    const char* Zaad = std::getenv("VIT_HERSTEL_SEED");
    const char* Aantal = std::getenv("VIT_HERSTEL_STAPPEN");
    const unsigned Seed = Zaad ? static_cast<unsigned>(std::strtoul(Zaad, nullptr, 10)) : 178u;
    const int Stappen = Aantal ? std::atoi(Aantal) : 60;
    Kans.seed(Seed);
    SCOPED_TRACE("seed " + std::to_string(Seed));
    PensioenKaarten();
    for (const auto& [Naam, Waarde, Premies, Termijnen] :
         {std::tuple{"Polis", 5000, 6000, 4000}, std::tuple{"Lijfrente", 2000, 1500, 1500}}) {
        TKaartPositie& K = Kaart("0505.00", Naam);
        K.Kaart.Bedrag[4] = Waarde;
        K.Kaart.Bedrag[1] = Premies;
        K.Kaart.Bedrag[2] = Termijnen;
    }
    RekenAllesDoor();
    Rondgang("0111.00", {}, Stappen);
    if (HasFatalFailure()) return;
    // The untaxed terms are held within the premiums, none below nought.
    Rondgang(
        "0505.00",
        [this](std::vector<AnsiString>& R) {
            std::size_t Waarde = 0, Premies = 0, Termijnen = 0;
            for (std::size_t K = 0; K < R.size(); ++K) {
                const AnsiString Kop = rt::trim(Grid().GetCel(static_cast<Int32>(K), 0));
                if (Kop == "Waarde") Waarde = K;
                else if (Kop == "Premies") Premies = K;
                else if (Kop == "Onbel.term.") Termijnen = K;
            }
            R[Waarde] = Getal(std::max(AlsGetal(R[Waarde]), 0));
            R[Premies] = Getal(std::max(AlsGetal(R[Premies]), 0));
            R[Termijnen] = Getal(std::min(std::max(AlsGetal(R[Termijnen]), 0), AlsGetal(R[Premies])));
        },
        Stappen);
}

}  // namespace
