#pragma once
// TdlgTerugkoppelingKlant ("Terugkoppeling klant"): once the client has answered on send files that wait
// for approval, the user records here whether the client agrees. The answer and today's date go with each
// person whose return is not sent before, the return's approval with the return. Modal results: 6 the
// client agrees (the main window places the files), 7 the client does not agree (it discards them and
// unlocks the return), 2 cancelled without a change.
#include "framework/VitForms.h"

class QPlainTextEdit;
class QPushButton;
class TNewLabel;
class TVitEtiket;
class TVitRadioGroup;

class TdlgTerugkoppelingKlant : public TVitDlgForm {
public:
    explicit TdlgTerugkoppelingKlant(QWidget* Parent = nullptr);

    TNewLabel* LDatumKop = nullptr;
    TNewLabel* Ldatum = nullptr;
    QPushButton* bbWijzigDatum = nullptr;
    TNewLabel* LDatumBuiten = nullptr;  // "??": a date out of range
    TNewLabel* LGebruikerKop = nullptr;
    TNewLabel* LGebruiker = nullptr;
    TNewLabel* LRedenKop = nullptr;
    QPlainTextEdit* mOpmerking = nullptr;
    TNewLabel* LNieuweStatus = nullptr;
    TVitRadioGroup* rgNieuweStatus = nullptr;
    TVitEtiket* eeAkkoord = nullptr;
    QPushButton* bbZetStatus = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbHelp = nullptr;

    // The date recorded with the answer ("ddmmyyyy") and the client's remark (kept empty).
    AnsiString AkkoordDatum;
    AnsiString Opmerking;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void ZetHelpOnderwerp() override;

    void rgNieuweStatusClick();
    void bbZetStatusClick();

private:
    void FormShow();
    // The answer and date for each person whose return is not sent before, and the return's approval.
    void ZetAkkoord(const char* Antwoord, const char* AkkoordKlant);
    void Sluit(int Resultaat);
};
