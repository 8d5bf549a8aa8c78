#pragma once
// The framework's own push button. It tells the current form when it gets the focus (as the own entry
// controls do) and moves the focus on with Tab and the arrow keys, keeping the direction of the move for
// the control that takes it. Base of the forms' hidden focus button.
#include <QPushButton>
#include <functional>

#include "platform/qt/Keys.h"

class TVitButton : public QPushButton {
public:
    explicit TVitButton(QWidget* Parent = nullptr);
    ~TVitButton() override;

    // The key-down event of the button, before its own key handling.
    std::function<void(vq::KeyInfo& K)> OnKeyDown;

protected:
    // The button became the form's focused control: the direction of the last move is used up, and the
    // current form hears of it (0x5A2).
    virtual void DoEnter();
    virtual void KeyDown(vq::KeyInfo& K);
};
