#pragma once
// The note dialog "Aantekening": the note on a page of the open return and, optionally, a marking of the
// page with a status of the user's own, which the table of contents and the warnings show. It edits a
// TNoteRec that the caller fills and reads back, and runs through the main form's dialog runner.
#include "framework/VitForms.h"

class QGroupBox;
class TKolomGrid;
class TNewLabel;
class TVitBitBtn;
class TVitMemo;
class TVitRadioGroup;
class TVitSpeedButton;

// The note as the caller hands it to the dialog and gets it back.
struct TNoteRec {
    AnsiString Titel;           // at most 255 characters; also the caption when not empty
    AnsiString Tekst;           // the note, lines separated by CR LF
    Int32 Status = 0;           // 0 none, 6 not ready, 7 remark, 8 warning, 9 show stopper
    AnsiString OplossenVoor;    // at most 255 characters: the date by which the point must be solved
    rt::TDateTime Invoerdatum = 0;      // 0: none
    rt::TDateTime Wijzigingsdatum = 0;  // 0: none
    bool ToonMarkering = false;  // the status group "Eigen markering"
    bool ToonDetails = false;    // title, dates and deadline
};

// A status and its radio index: 0 gives 0, 1 to 4 give 6 to 9; a status outside 6-9 shows as index 0.
Int32 StatusNaarIndex(Int32 Status);
Int32 IndexNaarStatus(Int32 Index);

class TfrmNotitie : public TVitDlgForm {
public:
    explicit TfrmNotitie(QWidget* Parent = nullptr);

    TNewLabel* LNotitie = nullptr;
    TVitMemo* Memo1 = nullptr;
    QGroupBox* gbMarkering = nullptr;
    TVitRadioGroup* rgStatus = nullptr;
    TVitSpeedButton* sbStatus[5] = {};
    TNewLabel* LTitel = nullptr;
    TKolomGrid* TitelCel = nullptr;
    TNewLabel* LDatumInvoer = nullptr;
    TNewLabel* DatumInvoer = nullptr;
    TNewLabel* LDatumWijziging = nullptr;
    TNewLabel* DatumWijziging = nullptr;
    TNewLabel* LOplossenVoor = nullptr;
    TKolomGrid* OplossenVoorCel = nullptr;
    TVitBitBtn* bbOk = nullptr;

    // The record; raises "TfrmNotitie.initialiseer: aStructure niet gevuld" without one.
    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;

protected:
    // A status without a note keeps the dialog open; then the record gets the dialog's values.
    bool closeQuery() override;

private:
    void StatusGekozen();
    void Schik();
    TNoteRec* rec_ = nullptr;
    Int32 radioIndex_ = 0;
    bool vullen_ = false;  // the dialog fills its controls: no change of the user
};

// Edits the note of page Kenmerk of the entry screen SubformNaam (its registered name) of the open return.
void BewerkNotitie(bool Markeren, const AnsiString& SubformNaam, const AnsiString& Kenmerk);
