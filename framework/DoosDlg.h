#pragma once
// The card dialog "Specificatie": the cards of a card box shown as a list with totals, through a second card
// box in list mode that works directly on the calling box's card table. Its totals bind to the same items
// as the screen's: the dialog passes their bind message on to the entry screen that holds the calling box.
// It runs through the main form's modal runner.
#include <QPointer>

#include "framework/DoosBase.h"
#include "framework/VitForms.h"

class QPushButton;
class QScrollArea;
class TVitEtiket;

class TfrmDoos : public TVitDlgForm {
public:
    explicit TfrmDoos(QWidget* Parent = nullptr);

    QWidget* TopPaneel = nullptr;
    TNewLabel* LTitel = nullptr;
    TNewLabel* Ltoelichting = nullptr;
    QWidget* OnderPaneel = nullptr;
    TVitEtiket* eeInfoTekst = nullptr;
    TNewLabel* LConversieWaarschuwing = nullptr;
    QPushButton* bbOk = nullptr;
    QScrollArea* ScrollBox = nullptr;
    TDoos* Doos1 = nullptr;

    // The calling box (the start parameter) and the entry screen that holds it: the first entry screen
    // among the box's parents; none when the box lies on no entry screen.
    TDoos* Doos() const { return doos_; }
    TVitSubForm* Scherm() const { return scherm_; }

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    bool wndProc(vq::Message& M) override;
    // Commits the field in use and closes; false when the field refuses.
    bool Sluit(int Resultaat);

private:
    QPointer<TDoos> doos_;
    QPointer<TVitSubForm> scherm_;
};

// The first entry screen among the parents of the control; none when there is none.
TVitSubForm* ZoekDoosScherm(QWidget* Control);

// The card dialog over the box's cards, run modally by the main form's runner (or, on a stand-alone form,
// without one). Afterwards the form that holds the box binds its controls again when the dialog's entries
// are still in the binding list, and refreshes without moving the focus.
void ToonDoosDialoog(TDoos& Doos);
