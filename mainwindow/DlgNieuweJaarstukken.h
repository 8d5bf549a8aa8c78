#pragma once
// "Nieuwe jaarstukken": the name of a new enterprise and the document name and storage area of its new
// annual-accounts file. It runs on the record of the enterprise being created (the start parameter points
// to its TWbStream) and stores the path and the name only when every check passes; a cancel changes
// nothing, and the caller removes or resets the enterprise.
#include "framework/VitForms.h"

class QLabel;
class QPushButton;
class TKolomGrid;
class TWbStream;

// The characters a document name may hold: the space up to character 128, without " * . / : < > ? \ |
// and character 127.
AnsiString DocumentnaamTekens();

class TdlgNieuweJaarstukken : public TVitDlgForm {
public:
    explicit TdlgNieuweJaarstukken(QWidget* Parent = nullptr);

    TKolomGrid* KgNaamOnd = nullptr;
    TKolomGrid* kgNaamDocument = nullptr;
    QLabel* LOpslaggebied = nullptr;
    QLabel* LDirectory = nullptr;
    QPushButton* bbKiesDirectory = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;

    // ---- state
    TWbStream* Onderneming = nullptr;
    AnsiString Documentnaam;
    AnsiString Map;  // in UNC form where the drive is a network drive
    AnsiString Ondernemingsnaam;

    // The folder question; empty uses the program's own. True with Map the folder chosen.
    std::function<bool(const AnsiString& Titel, AnsiString& Map, const AnsiString& Standaard)> KiesMap;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void ZetHelpOnderwerp() override;
    void bbOkClick();
    void bbKiesDirectoryClick();
    void bbHelpClick() { ToonHelp(); }
    void ZetMap(const AnsiString& Nieuw);
};
