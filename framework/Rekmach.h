#pragma once
// The calculator window: the user works out an amount and pastes it into the entry field that was
// active. A display of 10 characters; whole numbers when both operands are whole, extended precision
// otherwise; percentages, rounding up and down, euro and guilder at 2,20371, a memory, and a scientific
// mode in which multiplication and division go before addition and subtraction. The result reaches the
// grid through the shared text Rekenresultaat and the calculator-result message.
#include <QPointer>
#include <array>

#include "foundation/ui/VitForm.h"
#include "platform/qt/Form.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "returndata/Persoonsrecords.h"

class TVitBitBtn;

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

class TRekenMachine : public vq::Form, public IRekenmachine {
public:
    explicit TRekenMachine(QWidget* Eigenaar = nullptr);
    // Writes the scientific setting.
    ~TRekenMachine() override;

    QWidget* Panel1 = nullptr;
    QLabel* NewLabelRekm = nullptr;  // the display
    QToolButton *MC1 = nullptr, *MR1 = nullptr, *MS1 = nullptr, *MP1 = nullptr;
    QToolButton *ButtonClear = nullptr, *ButtonClearOperand = nullptr, *ButtonBS = nullptr, *ButtonProcent = nullptr;
    std::array<QToolButton*, 10> Button{};
    QToolButton *ButtonKomma = nullptr, *ButtonSign = nullptr;
    QToolButton *ButtonDiv = nullptr, *ButtonMul = nullptr, *ButtonMin = nullptr, *ButtonPlus = nullptr;
    QToolButton* NietZicht = nullptr;  // hidden; down when no operator is pending
    QToolButton *ButFtoE = nullptr, *ButEtoF = nullptr;
    QPushButton *ButtonIs = nullptr, *ButtonKapOmhoog = nullptr, *ButtonKapOmlaag = nullptr;
    QPushButton* ButtonKopie = nullptr;  // "Plak"
    QCheckBox* Wetenschappelijk1 = nullptr;
    TVitBitBtn* bbhelp = nullptr;  // the help button, of kind Help

    // IRekenmachine
    void ZetPlakDoel(QWidget* Doel) override;
    void StartMetWaarde(char Operator, const rt::AnsiString& Waarde) override;

    // One key of the calculator (upper case; Backspace 8, Escape 27).
    void Toets(char Key);
    rt::AnsiString Uitkomst() const;  // the display text
    rt::Int32 Foutcode() const { return fout_; }
    const rt::AnsiString& Geheugen() const { return geheugen_; }

protected:
    void keyDown(vq::KeyInfo& K) override;
    void keyPress(char& Key) override;
    void doShow() override;

private:
    void CijferIngedrukt(char Key);
    void NulIngedrukt();
    void KommaIngedrukt();
    void OperatorIngedrukt(char Operator);
    void Evalueer();
    void RekenUit();
    rt::AnsiString RekenOp(const rt::AnsiString& A, const rt::AnsiString& B, char Operator);
    rt::AnsiString RondBedragAf(const rt::AnsiString& A, char Letter);
    void ToonUitkomst();
    void ZetDisplay(const rt::AnsiString& Tekst);
    void WisOperand();
    void WisAlles();
    void Euro(char Operator);
    void GeheugenWissen();
    void GeheugenBewaren();
    void GeheugenTerug();
    void GeheugenPlus();
    void Plakken();
    // Puts the operator's button down; any other character: no operator button down.
    void OperatorKnop(char Operator);
    bool OperatorKnopIngedrukt() const;
    bool Wetenschappelijk() const;

    QPointer<QWidget> plakDoel_;
    bool heeftPlakDoel_ = false;
    int huidig_ = 0;       // the operand being typed: 0 the first, 1 the second
    char operator_ = '+';  // the pending operator
    std::array<rt::AnsiString, 2> operand_{"0", "0"};
    PERSOONSLID(Paar, operand_);  // the two operands
    rt::AnsiString voorrangA_, voorrangB_;  // scientific mode: the saved operands
    char voorrangOperator_ = '+';
    bool uitgesteld_ = false;  // an addition or subtraction waits for a multiplication or division
    char laatsteOperator_ = 0;
    rt::AnsiString geheugen_;  // empty: no memory
    rt::Int32 fout_ = 0;       // 1 unreadable, 2 too large, 3 division by zero
    bool uitkomstGetoond_ = true;  // the next digit starts a new calculation
    bool geheel_ = false;          // whole-number mode
    QButtonGroup* operatoren_ = nullptr;
};

// The exchange rate in units of 1/100000 guilders per euro, and its text "2,20371".
inline constexpr rt::Int32 Koers = 220371;
rt::AnsiString KoersTekst();

// Makes the calculator the one that the forms and the grid cells open.
void RegistreerRekenmachine();
