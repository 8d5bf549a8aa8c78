#pragma once
// The windows of the update check and the e-mail alert (one window, two pages), and the update notice
// shown at start-up to users of the first release.
#include <QDialog>
#include <functional>

#include "tools/VitUpdate.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTextEdit;

class TDlgUpdate : public QDialog {
public:
    explicit TDlgUpdate(QWidget* Eigenaar, TVitUpdateProduct Product);

    // Page 1 with the update text, or page 0 with the alert text, shown modally.
    void ToonUpdateCheck();
    void ToonEmailAlert();
    // Loads the text as RTF into the read-only rich edit, with its "~" groups replaced.
    static void LaadRtf(std::string_view Tekst, QTextEdit* Edit, std::string_view ProductNaam);

    QStackedWidget* Notebook1 = nullptr;
    QTextEdit* reEmailAlert = nullptr;
    QTextEdit* REUpdate = nullptr;
    QPushButton* sbEmailAlert = nullptr;
    QPushButton* sbCheckUpdate = nullptr;
    QPushButton* sbTerug1 = nullptr;
    QPushButton* sbTerug2 = nullptr;
    QLabel* lHomepage1 = nullptr;
    QLabel* lHomepage2 = nullptr;

private:
    TVitUpdateProduct product_;
};

// Asks the desktop to open an address of more than 4 characters; false for shorter ones.
bool OpenPagina(const AnsiString& Adres);

class TdlgUpdateMelding : public QDialog {
public:
    explicit TdlgUpdateMelding(QWidget* Eigenaar);
    QCheckBox* cbxMeldingWeergeven = nullptr;
    QPushButton* btnAfsluiten = nullptr;

private:
    void btnAfsluitenClick();
};
