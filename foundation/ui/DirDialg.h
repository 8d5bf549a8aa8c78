#pragma once
// The folder chooser: a folders-only tree of the file system, the typed folder, a default and the ten
// most recent choices ("Directories", "PrevDir0" to "PrevDir9"); a missing folder may be created.
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TDirDlg : public vq::Form {
public:
    explicit TDirDlg(QWidget* Eigenaar = nullptr);
    // Why the folder is asked for, above the tree; hidden without a reason.
    QLabel* LToelichting;
    QTreeView* Tree;
    QFileSystemModel* Model;
    QLineEdit* ESelectedDir;
    QListWidget* lbHist;
    QPushButton* bbStandaard;
    QPushButton* bbOK;
    QPushButton* bbAnnuleren;
    QTimer* Timer1;

    rt::AnsiString GeselecteerdeMap;  // absolute, without a trailing separator
    rt::AnsiString StandaardMap;
    rt::StringList Recent;            // most recent first

    // Applies a folder as the selection (the start folder, the default, the typed text, a history entry).
    void ZetMap(const rt::AnsiString& Tekst);

protected:
    void doShow() override;
    bool closeQuery() override;

private:
    void VulHistorie();
    void BewaarRecent();
    bool bezig_ = false;
};

// The running chooser, nullptr when none runs.
TDirDlg* DirDlg();

// True with Map the chosen folder when the user confirms. Reden, when given, says above the folders why one is asked
// for.
bool VraagDir(const rt::AnsiString& Titel, rt::AnsiString& Map, const rt::AnsiString& Standaard,
              const rt::AnsiString& Reden = {});
