#pragma once
// "Overzicht": the interim result of the tax calculation, a read-only table of the main results per
// person, with a jump from every row to the rubric or page where the figure comes from. A jump closes
// the window; the main form's starter of the window then runs it on the current screen, once the window
// is gone, since the screens refuse to switch person while a dialog is open.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "framework/VitForms.h"

class TCalcLabel;
class TNewLabel;
class TVitButton;

class TFrmTussenstand : public TVitDlgForm {
public:
    explicit TFrmTussenstand(QWidget* Parent = nullptr);

    struct TRij {
        TNewLabel* Kop = nullptr;
        TNewLabel* Kop2 = nullptr;  // the second caption of the row without amounts
        TVitButton* Knop = nullptr;
        std::array<TCalcLabel*, 4> Bedrag{};  // filer, partner (main), filer, partner (variant 2)
    };
    std::vector<TRij> Rijen;
    TNewLabel* laangever = nullptr;
    TNewLabel* lpartner = nullptr;
    TNewLabel* Lpartner2 = nullptr;
    TNewLabel* LaangNietBBP = nullptr;
    TNewLabel* LGeenBBp = nullptr;

    // The jump the user chose: the person to make current (-1: keep) and the Tag.
    struct TSprong {
        Int32 Persoon = -1;
        Int32 Tag = 0;
    };
    std::optional<TSprong> Sprong;
    // Told of the jump as it is chosen (the window is destroyed before its starter goes on).
    std::function<void(const TSprong&)> OnSprong;

    void RegistreerControls() override;

    // ---- events
    void GaNaarDoosClick(QObject* Sender);
    void clinkaarangClick(QObject* Sender);
    void clinkaarbeidEchtClick(QObject* Sender);
    void keyPress(char& Key) override;

private:
    void Spring(Int32 Persoon, QObject* Sender);
};

// Runs the window for the main form and then its jump on the current entry screen; the modal result.
int ToonTussenstand(TVitHoofdForm& Hoofdform);
