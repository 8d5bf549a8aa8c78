/*
 * A push button that handles its own focus and navigation keys through the component hooks.
 * Getting the focus clears LaatsteVerlaatRichting and reports the button to the current form; a
 * navigation key sets the direction again and asks the form to move on.
 */
#include "foundation/ui/VitButton.h"

#include "foundation/UsrData.h"
#include "foundation/ui/VitForm.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Messages.h"

TVitButton::TVitButton(QWidget* Parent) : QPushButton(Parent) {
    auto& Hooks = vq::component(this).hooks;
    // The hooks call the virtual methods only when an event comes, after construction, so a
    // subclass's overrides are reached.
    Hooks.onEnter = [this] { DoEnter(); };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) { KeyDown(K); };
    // Tab and the arrows reach the button, which moves the focus itself.
    Hooks.dialogCode = [] { return vq::dlgc::WantArrows | vq::dlgc::WantTab; };
}

TVitButton::~TVitButton() {
    // The hooks hold this pointer, so they are emptied before the button goes.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

void TVitButton::DoEnter() {
    LaatsteVerlaatRichting = 0;
    MeldInvoerFocus(this);
}

void TVitButton::KeyDown(vq::KeyInfo& K) {
    // A handler that sets the key to 0 has used it, and the button's own handling is skipped.
    if (OnKeyDown) {
        OnKeyDown(K);
        if (K.key == 0) return;
    }
    if (K.shift & vq::shift::Alt) return;
    bool Verplaatst = false;
    switch (K.key) {
        case vq::vk::Tab:
            // Ctrl+Tab is not a move of this button. Direction 1 is forward, 2 is back.
            if (K.shift & vq::shift::Ctrl) break;
            LaatsteVerlaatRichting = (K.shift & vq::shift::Shift) ? 2 : 1;
            Verplaatst = true;
            break;
        case vq::vk::Left:
        case vq::vk::Up:
            LaatsteVerlaatRichting = 2;
            Verplaatst = true;
            break;
        case vq::vk::Right:
        case vq::vk::Down:
            LaatsteVerlaatRichting = 1;
            Verplaatst = true;
            break;
        default: break;
    }
    if (LaatsteVerlaatRichting != 1 && LaatsteVerlaatRichting != 2) return;
    QWidget* Form = vq::parentForm(this);
    // WM_NEXTDLGCTL takes 0 for the next control and 1 for the previous one.
    vq::sendMessage(Form ? Form : window(), vq::msg::WM_NEXTDLGCTL, LaatsteVerlaatRichting == 1 ? 0 : 1, 0);
    // The move used the key: the class library's button has nothing more to do with it.
    if (Verplaatst) K.key = 0;
}
