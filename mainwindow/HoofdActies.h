#pragma once
// The main window's two action lists: the frame's general actions (files, editing, navigation, settings,
// help, the sending program) and the main form's product actions (screens, overviews, printing variants,
// partner operations, conversion, locking, sending). One QAction per action, with its caption, shortcut,
// hint and a small image of our own.
//
// Keys: the form's key router looks the shortcut up among the window's actions in creation order, so that
// of two actions on one key the first of the list runs. A hidden action gives its shortcut up until it is
// shown again. Menu items with a caption of their own are proxies that follow their action but hold no
// shortcut (the router would otherwise find two actions on one key).
//
// Further: the registry of dialog starters by class name, through which actions reach the dialogs of
// other units, and of named action handlers that later work fills in.
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rt/Cp1252.h"

class QAction;
class QKeySequence;
class TVitHoofdForm;

using rt::AnsiString;

// One action of a list: its name, caption, shortcut (Qt's portable key text, empty for none) and hint.
struct TActieDef {
    const char* Naam;
    const char* Caption;
    const char* Toets;
    const char* Hint;
};

// The frame's list ("ActieLijst") and the main form's ("ActieLijstZel"), in list order.
const std::vector<TActieDef>& FrameActieDefs();
const std::vector<TActieDef>& ZelActieDefs();

class TActieLijst : public QObject {
public:
    // The actions become children of this list; Venster (the main window) gets every one of them.
    TActieLijst(QObject* Ouder, const char* Naam, const std::vector<TActieDef>& Defs);

    // The action of that name, compared without regard to case; nullptr when there is none.
    QAction* Actie(const AnsiString& Naam) const;
    const std::vector<QAction*>& Acties() const { return acties_; }
    // The action's own shortcut, also while it is hidden.
    static QKeySequence Toets(const QAction* Actie);
    static AnsiString Naam(const QAction* Actie);
    // Every action added to the window (the class library added them to the form's shortcut list).
    void VoegToeAan(QWidget* Venster) const;

private:
    std::vector<QAction*> acties_;
};

// A menu or tool-bar item with a caption of its own for the action: it copies the action's enabled and
// visible state, triggers it, and shows the action's key text without holding the shortcut. Opdracht is the
// name the command goes by while it runs (an item of a submenu needs its menu's title); empty: the caption.
QAction* MaakProxy(QAction* Bron, const AnsiString& Caption, QObject* Ouder, const AnsiString& Opdracht = {});

// ---- starters of dialogs by class name

// Runs the dialog modally for the main form with its start parameter; the modal result.
using TDialoogStarter = std::function<int(TVitHoofdForm& Hoofdform, std::intptr_t Data)>;
// A runner dialog class (TVitDlgForm) runs through the main form's DoeModaleDialoog.
void RegistreerDialoog(const AnsiString& KlasseNaam, TDialoogStarter Starter);
bool DialoogGeregistreerd(const AnsiString& KlasseNaam);
// Withdraws every registration (the tests start clean).
void WisDialoogRegister();
// The dialog registered under the name, run modally; an unregistered name says that the running command
// is not available yet and gives 0.
int DoeModaleDialoog(TVitHoofdForm& Hoofdform, const AnsiString& KlasseNaam, std::intptr_t Data = 0);
// The class names registered, in name order (the layout check opens each).
std::vector<AnsiString> GeregistreerdeDialogen();

// ---- handlers of actions that later work builds

using TActieHandler = std::function<void(TVitHoofdForm& Hoofdform)>;
void RegistreerActieHandler(const AnsiString& ActieNaam, TActieHandler Handler);
// Runs the registered handler; without one the action says it is not available yet, and false.
bool VoerActieHandlerUit(TVitHoofdForm& Hoofdform, const AnsiString& ActieNaam);
void WisActieHandlers();

// ---- commands whose work is not built yet
//
// One rule for every command: until the dialog, handler or service behind it is registered, running it shows
// one information line "<caption> is nog niet beschikbaar." and changes nothing. A command that would first
// save, switch screens or ask asks Beschikbaar before any of that.

// "<caption> is nog niet beschikbaar.": the caption without its accelerator, key text and trailing dots.
AnsiString NietBeschikbaarTekst(const AnsiString& Caption);
// The caption of the command that runs now (the menu item's own caption when it came from one); "Dit
// onderdeel" outside a command.
AnsiString LopendeOpdracht();
// Shows the information line of the running command.
void MeldNietBeschikbaar();
// True when the work is built; otherwise the information line, and false.
bool Beschikbaar(bool Gebouwd);
bool DialoogBeschikbaar(const AnsiString& KlasseNaam);

// Names the running command while it lives, for work started outside an action (a print dialog's button);
// an action that marks itself again keeps the caption it was chosen by.
class TLopendeOpdracht {
public:
    TLopendeOpdracht(const QAction* Actie, const AnsiString& Caption);
    ~TLopendeOpdracht();
    TLopendeOpdracht(const TLopendeOpdracht&) = delete;
    TLopendeOpdracht& operator=(const TLopendeOpdracht&) = delete;

private:
    bool gezet_ = false;
};

// Runs the action's handler when it is triggered: meanwhile the action is the running command, and an error
// goes to the program's error report, never into Qt.
void KoppelActie(QAction* Actie, QObject* Context, std::function<void()> Handler);
