#pragma once
// The entry-screen tests' screens on the test main form: a screen with a notebook of four pages (one of
// them hidden until asked, a switch that makes the page refuse to be left, and a grid of the grid tests'
// fixture whose every cell is bound), a screen without a notebook, and a screen whose reading raises the
// open error. Every screen counts the hooks it is asked for and reads and writes one small record of its
// own in a stream they share. A header stand-in records what the main form tells it.
#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/VitIOStream.h"
#include "framework/HeaderKoppeling.h"
#include "framework/tests/GridHulp.h"
#include "framework/tests/TestHoofdForm.h"

// The stream the screens write their parts to and read them from.
class TSchermStroom : public TVitIOStream {
public:
    bool SchrijfStream() override { return true; }
    bool LeesStream() override { return true; }
};

// The order in which the screens read and wrote, and the stream they use (none: they do nothing).
inline std::vector<std::string> SchermVolgorde;
inline TSchermStroom* SchermStroom = nullptr;

// What every test screen counts and lets a test change.
class TProefScherm : public TVitSubForm {
public:
    explicit TProefScherm(QWidget* Ouder) : TVitSubForm(Ouder) {}

    Int32 Waarde = 7;  // the screen's data; cleared by WisGegevens
    bool GeenEnkelePagina = false;
    int Gewist = 0, Verlaten = 0, Wissels = 0, Overzichten = 0, Berekeningen = 0, Starts = 0;
    std::vector<std::string> Hooks;  // the function-key hooks in order
    std::function<void()> BijBereken, BijStart, BijVerlaten;
    std::function<void(TProefScherm&)> BijRubriekStatus;
    std::function<bool(Int32)> BijGeldig;  // raises or answers in place of the base when set
    Int32* LabelAntwoord = nullptr;        // the answer to a card box's label

    void WisGegevens() override {
        ++Gewist;
        Waarde = 0;
    }
    bool GeldigePaginaNr(Int32 Index) override {
        if (GeenEnkelePagina) return false;
        if (BijGeldig) return BijGeldig(Index);
        return TVitSubForm::GeldigePaginaNr(Index);
    }
    void Bereken() override {
        ++Berekeningen;
        if (BijBereken) BijBereken();
    }
    void Verlaatsubform() override {
        ++Verlaten;
        if (BijVerlaten) BijVerlaten();
        TVitSubForm::Verlaatsubform();
    }
    void StartSubForm(Int32 Pagina) override {
        ++Starts;
        if (BijStart) BijStart();
        TVitSubForm::StartSubForm(Pagina);
    }
    void NaPaginaWissel() override { ++Wissels; }
    void ToonOverzicht() override { ++Overzichten; }
    void BepaalRubriekStatus() override {
        if (BijRubriekStatus) BijRubriekStatus(*this);
    }
    Int32* KoppelDoosCalcLbl(TCalcLabel*, std::uint16_t, TvalType) override { return LabelAntwoord; }
    void LeesBestand() override {
        SchermVolgorde.push_back("lees " + GeefNaam());
        if (!SchermStroom) return;
        AnsiString Naam;
        SchermStroom->ReadString(Naam);
        EXPECT_EQ(Naam, GeefNaam());
        SchermStroom->ReadInteger(Waarde);
    }
    void SchrijfBestand() override {
        SchermVolgorde.push_back("schrijf " + GeefNaam());
        if (!SchermStroom) return;
        SchermStroom->WriteString(GeefNaam());
        SchermStroom->WriteInteger(Waarde);
    }
    void ToetsF2() override { Hooks.push_back("F2"); }
    void ToetsF3() override { Hooks.push_back("F3"); }
    void ToetsF4() override { Hooks.push_back("F4"); }
    void ToetsF6() override { Hooks.push_back("F6"); }
    void ToetsF7() override { Hooks.push_back("F7"); }
    void ToetsF9() override { Hooks.push_back("F9"); }
    void ToetsF11() override { Hooks.push_back("F11"); }
    void ToonDiagnose() override { Hooks.push_back("Diagnose"); }
};

// Four pages: "Algemeen" (a grid of a text and a number column, 300 rows, every cell bound), "Pagina_2"
// (an edit), "Verborgen" (valid only while ToonVerborgen), "Slot"; a card record under "Slot" in the
// contents. Weiger makes the page refuse to be left.
class TBoekScherm : public TProefScherm {
public:
    static constexpr Int32 Rijen = 300;
    explicit TBoekScherm(QWidget* Ouder) : TProefScherm(Ouder) {
        resize(700, 600);
        Boek = vq::create<TVitNb>(this, this);
        Boek->setGeometry(0, 40, 700, 560);
        QWidget* Algemeen = Boek->VoegPaginaToe("Algemeen");
        Grid = vq::create<ProefGrid>(this, Algemeen);
        Grid->setObjectName("Grid");
        Grid->setGeometry(10, 10, 400, 300);
        Kolommen(*Grid, 2, Rijen);
        Grid->ZetValidatie(0, valTekst);
        Veld = vq::create<QLineEdit>(this, Boek->VoegPaginaToe("Pagina_2"));
        Veld->setObjectName("Veld");
        Boek->VoegPaginaToe("Verborgen");
        Boek->VoegPaginaToe("Slot");
        Teksten.assign(Rijen, {});
        Getallen.assign(Rijen, 0);
    }

    TVitNb* Boek = nullptr;
    ProefGrid* Grid = nullptr;
    QLineEdit* Veld = nullptr;
    std::vector<AnsiString> Teksten;
    std::vector<Int32> Getallen;
    bool Weiger = false;
    bool ToonVerborgen = false;
    int Geweigerd = 0;

    bool PaginaMagVerlaten() override {
        if (Weiger) ++Geweigerd;
        return !Weiger;
    }
    bool GeldigePaginaNr(Int32 Index) override {
        if (Index == 2 && !ToonVerborgen) return false;
        return TProefScherm::GeldigePaginaNr(Index);
    }
    void RegistreerControls() override {
        TProefScherm::RegistreerControls();
        for (Int32 R = 0; R < Rijen; ++R) {
            KoppelGridCelTekst(0, R, *Grid, 40, Teksten[static_cast<std::size_t>(R)]);
            KoppelGridCelGetal(1, R, *Grid, Getallen[static_cast<std::size_t>(R)]);
        }
    }
    void BouwToc() override {
        TProefScherm::BouwToc();
        TTocRec Kaart;
        Kaart.Naam = "Kaart A";
        Kaart.Omschrijving = "1234.00  Huurwoning";
        Kaart.Niveau = 3;
        Kaart.Pagina = 3;
        Kaart.Onderdeel = 1;
        TocLijst.VoegToe(Kaart);
    }
};

// One page, named after the screen.
class TLosScherm : public TProefScherm {
public:
    explicit TLosScherm(QWidget* Ouder) : TProefScherm(Ouder) {
        Veld = vq::create<QLineEdit>(this, this);
        Veld->setGeometry(10, 10, 100, 22);
    }
    QLineEdit* Veld = nullptr;
};

// Its reading raises the open error (or another error) while asked to.
inline bool OpenFoutBijLezen = false;
inline bool AndereFoutBijLezen = false;
class TOpenFoutScherm : public TProefScherm {
public:
    using TProefScherm::TProefScherm;
    void LeesBestand() override {
        if (OpenFoutBijLezen) throw EOpenFout("Bestand is beschadigd");
        if (AndereFoutBijLezen) throw EVitFouten("Iets anders");
        TProefScherm::LeesBestand();
    }
};

// Many pages, for the history.
class TVeelScherm : public TProefScherm {
public:
    explicit TVeelScherm(QWidget* Ouder) : TProefScherm(Ouder) {
        auto* Boek = vq::create<TVitNb>(this, this);
        for (int I = 0; I < 30; ++I) Boek->VoegPaginaToe("P" + std::to_string(I));
    }
};

// The page header as the main form sees it: it records what it is told.
class TTestKop : public QWidget, public IVitHeader {
public:
    using QWidget::QWidget;
    rt::StringList Tabs;
    AnsiString ActiveTab;
    std::vector<AnsiString> Paden;  // every breadcrumb set
    void ZetTabs(const rt::StringList& T) override { Tabs = T; }
    void ZetActiveTab(const AnsiString& T) override { ActiveTab = T; }
    void ZetKruimelpad(const AnsiString& P) override { Paden.push_back(P); }
    AnsiString Kruimelpad() const { return Paden.empty() ? AnsiString() : Paden.back(); }
};

template <class T>
TSubFormKlasse SchermKlasse() {
    return [](TVitHoofdForm& Eigenaar) -> TVitSubForm* { return CreeerForm<T>(&Eigenaar).release(); };
}

// The test main form with "Mijn_Scherm", "Los" and "Open_Fout", a header stand-in, a note indicator and a
// page-status indicator; shown and active, the first screen started.
struct SchermTest : HoofdFormTest {
    TTestKop* Kop = nullptr;
    QWidget* NotitieKnop = nullptr;
    QWidget* StatusKnop = nullptr;
    std::vector<AnsiString> Sporen;  // the trace hook's texts

    void SetUp() override {
        HoofdFormTest::SetUp();
        SchermVolgorde.clear();
        SchermStroom = nullptr;
        OpenFoutBijLezen = AndereFoutBijLezen = false;
        ZetDebugMeldingSink([this](const AnsiString& T) { Sporen.push_back(T); });
        LaatsteVerlaatRichting = 0;
        Gewijzigd = false;
    }
    void TearDown() override {
        ZetDebugMeldingSink({});
        HoofdFormTest::TearDown();
        SchermStroom = nullptr;
        OpenFoutBijLezen = AndereFoutBijLezen = false;
        vq::processMessages();
        HuidigForm = nullptr;
    }

    TTestHoofdForm& StartSchermen(std::function<void(TTestHoofdForm&)> Extra = {},
                                  std::vector<std::pair<std::string, TSubFormKlasse>> Klassen = {}) {
        TTestInstellingen I;
        I.Klassen = Klassen.empty() ? std::vector<std::pair<std::string, TSubFormKlasse>>{
                                          {"Mijn_Scherm", SchermKlasse<TBoekScherm>()},
                                          {"Los", SchermKlasse<TLosScherm>()},
                                          {"Open_Fout", SchermKlasse<TOpenFoutScherm>()}}
                                    : std::move(Klassen);
        I.BijOpbouw = [this, Extra](TTestHoofdForm& H) {
            Kop = vq::create<TTestKop>(&H, H.Frame);
            Kop->setGeometry(184, 0, 716, 30);
            H.Header = Kop;
            NotitieKnop = vq::create<QWidget>(&H, H.Frame);
            NotitieKnop->setObjectName("Notitieknop");
            H.NotitieControl = NotitieKnop;
            StatusKnop = vq::create<QWidget>(&H, H.Frame);
            StatusKnop->setObjectName("Statusknop");
            H.PaginaStatusControl = StatusKnop;
            if (Extra) Extra(H);
        };
        TTestHoofdForm& H = Start(I);
        H.show();
        H.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&H));
        vq::processMessages();
        return H;
    }

    TBoekScherm& Boek() const { return *dynamic_cast<TBoekScherm*>(Hoofdform->GeefSubForm(0)); }
    TLosScherm& Los() const { return *dynamic_cast<TLosScherm*>(Hoofdform->GeefSubForm(1)); }
    TOpenFoutScherm& Fout() const { return *dynamic_cast<TOpenFoutScherm*>(Hoofdform->GeefSubForm(2)); }

    // Keys to whatever has the focus, as the user types them.
    static void Toets(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QTest::keyClick(W, K, M);
        vq::processMessages();
    }
    bool Spoor(const AnsiString& Tekst) const {
        for (const auto& S : Sporen)
            if (S == Tekst) return true;
        return false;
    }
};

// Every binding of the list belongs to a control that still exists and lies in the window.
inline bool AlleBindingenIn(const QWidget& Venster) {
    TVarList* L = VarList();
    for (Int32 P = 1; P < L->AantalInGebruik(); ++P) {
        auto* W = dynamic_cast<QWidget*>(L->Entry(P).Control);
        if (!W || W->window() != &Venster) return false;
    }
    return L->AantalInGebruik() > 1;
}
