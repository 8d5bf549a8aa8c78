#pragma once
// The frame that fills the main window under the menu and tool bar: the page header, the contents panel
// and the entry-form panel with a splitter between them, the page buttons, the information bar, and the
// frame's action list. It hooks itself into the main form's events at construction, colours itself from
// the colour scheme, keeps the actions' states current and owns the link with the sending program.
#include <QWidget>
#include <functional>
#include <memory>

#include "mainwindow/VitColorMap.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"
#include "sending/QtrFormDLL.h"
#include "tools/VitAlmanak.h"

class QAction;
class QLabel;
class QSplitter;
class QTimer;
class QToolButton;
class TActieLijst;
class TInfoBar;
struct TTocRec;
struct TVoorkeurKeuzes;
class TVitHeader;
class TVitHoofdForm;
class TVitPanel;
class TZelHoofdForm;

using rt::AnsiString;

// The update checker; until it is built each of its commands says that it is not available yet.
class TVitUpdate {
public:
    virtual ~TVitUpdate() = default;
    AnsiString Website;  // the maker's address: left empty
    AnsiString ProductCode;
    int ModuleID = 0;
    virtual void OpenWebsite();
    virtual void OpenRombelnet();
    virtual void ToonUpdateCheck();
    virtual void ToonEmailAlert();
};

// The parts the frame makes itself; the program registers the real ones, tests keep the stand-ins.
struct TFrameOnderdelen {
    std::function<std::unique_ptr<TVitUpdate>()> MaakVitUpdate;
};
TFrameOnderdelen& FrameOnderdelen();

// What the sending program's link asks of the sending subsystem; tests and later work replace them.
struct TVerzendKoppelingDiensten {
    // The sending program's storage areas from the settings files; false when not found.
    std::function<bool()> HaalQTRdirsUitINI;
    std::function<void()> WerkUitstelbestandBij;
    std::function<std::unique_ptr<TQtrFormDLL>()> MaakQtrFormDLL;
};
TVerzendKoppelingDiensten& VerzendKoppelingDiensten();

// The preferences dialog as the preferences action runs it: true after OK with the controls' values.
std::function<bool(QWidget* Eigenaar, TVoorkeurKeuzes& Keuzes)>& VoorkeurenDialoog();

class TVitHoofdFrame : public QWidget {
public:
    explicit TVitHoofdFrame(TZelHoofdForm& Hoofdform);
    ~TVitHoofdFrame() override;

    // ---- components
    QWidget* pBovenaan = nullptr;
    TVitHeader* VitHeader1 = nullptr;
    QWidget* pRandjeOnderToolBar = nullptr;
    TVitPanel* pBasisPanel = nullptr;
    QWidget* pWitRandjeLinks = nullptr;
    QWidget* pWitRandjeBoven = nullptr;
    QWidget* pWitRandjeBeneden = nullptr;
    QWidget* pTreeList = nullptr;
    QSplitter* cxSplitter1 = nullptr;
    QWidget* pFormulier = nullptr;
    QToolButton* sbWarningLocaal = nullptr;
    QToolButton* sbNotitie = nullptr;
    TVitPanel* pKnoppenbalk = nullptr;
    QToolButton* sbVorige = nullptr;
    QToolButton* sbVolgende = nullptr;
    QLabel* LInfoTekst = nullptr;
    QToolButton* sbNieuweEKAs = nullptr;
    QToolButton* sbEKAtermijn = nullptr;
    TInfoBar* InfoBar = nullptr;
    TActieLijst* ActieLijst = nullptr;
    TVitColorMap VitColorMap1;
    QTimer* EkaTimer = nullptr;

    // ---- members
    std::unique_ptr<TVitAlmanak> Almanak;
    std::unique_ptr<TVitUpdate> Update;
    bool VasteFormulierWijdte = true;
    // The contents panel's width: its default (room for the titles) until the user drags the splitter, the
    // dragged width from then on, also after a restart (the setting "BoomWijdte"). The form panel takes the
    // rest of the window, so that a wider window gives the entry screens the room, not the contents.
    static int StandaardBoomWijdte();
    int BoomWijdte = 0;
    bool TreeVerborgen = false;
    bool QTRGekoppeld = false;
    TZelHoofdForm* Hoofdform = nullptr;
    AnsiString WaarschuwingHint;
    long double QTRVersie = 0;
    std::unique_ptr<TQtrFormDLL> QtrFormDLL;
    // The action panel applies the colour map to the menu bar, the menus and the tool bar.
    std::function<void(const TVitColorMap&)> BijKleuren;

    // ---- hooks the main form calls
    void ZetKleuren();
    void ZetHeropenActies(const rt::StringList& Lijst);
    void ZetTreeZichtbaar(bool Verborgen);
    void ZetActieStatus();
    void ZetHelpActies();
    void ZetOpslaanStatus(bool AlleenLezen);
    void ZetWaarschuwingKnop(int Status, const AnsiString& Tekst);
    void ToonQTR();
    void StartQTR();
    bool KoppelQTR();
    void OntkoppelQTR();

    // The loading step: hidden actions and buttons, the indicator buttons placed.
    void Loaded();
    // The splitter was moved: with the fixed form width the main form takes the new form width.
    void cxSplitter1Moved();
    // The least the form panel keeps of a narrow window: four fifths of the form width of the font size
    // (the entry screens scroll sideways, the titles of the contents do not).
    int FormulierMinimum() const;
    // The contents panel's width as the user left it, read at the start and written when a drag ends.
    void LeesBoomWijdte();
    void SchrijfBoomWijdte();
    void pKnoppenbalkResize();
    QAction* Actie(const char* Naam) const;

    // ---- the actions that need more than a call of the main form
    void axZoekenExecute();
    void axWaarschuwingenExecute();
    void axKantoorgegevensExecute();
    void axVoorkeurenExecute();
    void axLokaleHelpMapExecute();
    void axLeesMijExecute();
    void axAlmanakExecute();
    void axOpslagQTRExecute();
    void axStartQTRExecute();
    void axReopenExecute(QAction* Actie);
    void axShowErrorLogExecute();
    void axSpaarCalculatorExecute();

    // The program folder in which "LeesMij.Txt" is looked for (the application's folder).
    static AnsiString& ProgrammaMap();

protected:
    void resizeEvent(QResizeEvent* E) override;
    bool eventFilter(QObject* O, QEvent* E) override;
    // The frame's own focus (a click on its surface) goes on to the active screen's first bound control.
    void focusInEvent(QFocusEvent* E) override;

private:
    void BouwOp();
    void KoppelActies();
    void KoppelHooks();
    void PlaatsIndicatoren();
    void PasBreedteAan();
    bool boomVersleept_ = false;
    bool klembordTekst_ = false;
    bool klembordFout_ = false;
};

// The almanac's topic from the entry screen shown: its page's name with "_" for blanks, "*" without one.
void ZetAlmanakOnderwerp();
