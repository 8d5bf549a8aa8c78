#pragma once
// The panel above the main frame that holds the menu bar and the action tool bar. The menus and the tool
// bar show the actions of the frame's list and the main form's; the colour map colours both. The menu bar
// is drawn by the window itself (a global menu would lose the colour map).
#include <QWidget>

#include "platform/rt/Cp1252.h"

class QMenuBar;
class TActieLijst;
class TVitActionToolBar;
class TVitColorMap;

using rt::AnsiString;

// The object that binds the two action lists (the class library's action manager).
class TActionManager : public QObject {
public:
    TActionManager(QObject* Ouder, TActieLijst* Frame, TActieLijst* Zel);
    TActieLijst* FrameLijst = nullptr;
    TActieLijst* ZelLijst = nullptr;
    // The action of that name in either list, without regard to case; nullptr when there is none.
    class QAction* Actie(const AnsiString& Naam) const;
};

class TVitActionPanel : public QWidget {
public:
    explicit TVitActionPanel(QWidget* Ouder = nullptr);

    // Each read resolves a reference that is not set yet: the action manager among the owner's children
    // named "ActionManager1" to "ActionManager9", the bars among the panel's children.
    TActionManager* ActionManager();
    QMenuBar* ActionMainMenuBar();
    TVitActionToolBar* ActionToolBar();
    void SetActionManager(TActionManager* M) { manager_ = M; }
    // Reads the three references.
    void Loaded();

    // The menus and the tool bar of the main window, built from the two lists.
    void BouwMenusEnWerkbalk();
    // Colours the menu bar, its menus and the tool bar.
    void ZetKleuren(const TVitColorMap& Kaart);

private:
    TActionManager* manager_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    TVitActionToolBar* toolBar_ = nullptr;
};
