#pragma once
// The card dialog "Specificatie": the cards of a card box shown as a list with totals, through a second card
// box in list mode that works directly on the calling box's card table. Its totals bind to the same items
// as the screen's: the dialog passes their bind message on to the screen that holds the calling box.
//
// Until the dialog base and its runner exist, the dialog is a form with the update cycle, made with
// CreeerForm and run through a replaceable runner (modal by default).
#include <QPointer>
#include <functional>

#include "foundation/ui/VitForm.h"
#include "framework/DoosBase.h"

class QPushButton;
class QScrollArea;
class TVitEtiket;

class TfrmDoos : public TVitBasisForm {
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

    // The calling box (the start parameter) and the screen that holds it: the first form among the box's
    // parents that answers the bind message.
    TDoos* Doos() const { return doos_; }
    QWidget* Scherm() const { return scherm_; }

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    bool wndProc(vq::Message& M) override;
    // Escape closes the dialog once the field in use was committed.
    void keyDown(vq::KeyInfo& K) override;
    // Commits the field in use and closes; false when the field refuses.
    bool Sluit(int Resultaat);

private:
    QPointer<TDoos> doos_;
    QPointer<QWidget> scherm_;
};

// The first form among the parents of the control that answers the bind message (0x5A3).
QWidget* ZoekDoosScherm(QWidget* Control);

// Runs a made card dialog and destroys it before returning; by default modally.
using TDoosDialoogLoper = std::function<void(FormPtr<TfrmDoos> Dialoog)>;
// Returns the previous runner; an empty runner restores the default.
TDoosDialoogLoper ZetDoosDialoogLoper(TDoosDialoogLoper Loper);

// The card dialog over the box's cards. Afterwards the screen registers its controls again (the binding
// list still holds the dialog's entries) and refreshes without moving the focus.
void ToonDoosDialoog(TDoos& Doos);
