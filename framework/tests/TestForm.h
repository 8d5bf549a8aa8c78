#pragma once
// The framework tests' form: a data form with a focusable control before and one after a panel that holds
// the controls under test. Its RegistreerControls binds them to test variables (through Koppel), its
// Bereken counts the recalculations and raises the overflow error on request, and it records every
// input-focus report (0x5A2) and label-binding request (0x5A3) it receives, answering the latter with the
// test variables of LabelVariabelen.
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/ui/VitForm.h"
#include "framework/LabelKoppeling.h"
#include "platform/qt/Component.h"

class TTestForm : public TVitBasisForm {
public:
    using Stap = std::function<void(TTestForm&)>;
    // Maak creates the controls under test (on Paneel, owned by the form); Koppel binds them.
    explicit TTestForm(Stap Maak = {}, Stap Koppel = {});

    QLineEdit* Voor = nullptr;
    QWidget* Paneel = nullptr;
    QLineEdit* Na = nullptr;

    Stap Koppel;
    Stap BijBereken;          // runs inside every recalculation
    int Berekeningen = 0;
    bool Overloop = false;    // the recalculation raises the overflow error while set

    struct Bericht {
        std::uint32_t Nummer = 0;
        QWidget* Control = nullptr;  // the control that got the focus, or the label to bind
        std::uint16_t ItemNr = 0;
        TvalType Soort = valInt;
    };
    std::vector<Bericht> Berichten;
    std::map<std::uint16_t, Int32> LabelVariabelen;
    int Aantal(std::uint32_t Nummer) const;

    // A control of type T on the panel, owned by the form, in creation order.
    template <class T>
    T* Nieuw() {
        return vq::create<T>(this, Paneel);
    }

    void RegistreerControls() override;
    void Bereken() override;
    bool wndProc(vq::Message& M) override;
};

// Shows the form, makes it the active window and lets the pending messages run.
void ToonActief(TVitBasisForm& Form);
