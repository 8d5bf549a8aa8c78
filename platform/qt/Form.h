#pragma once
// A form as the class library has it: key preview and the key order, dialog keys without Qt's automatic
// default button, activation, first show, close query, and the modal run that returns an integer result.
#include <QWidget>
#include <memory>

#include "platform/qt/Keys.h"
#include "platform/qt/Messages.h"

class QAbstractButton;
class QEventLoop;
class QKeyEvent;

namespace vq {

// Modal results.
namespace mr {
constexpr int None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7, All = 8,
              NoToAll = 9, YesToAll = 10;
}

class Form : public QWidget, public MessageTarget {
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // ---- keys, in the order the router asks: shortcuts, (child keys), dialog keys, preview, control
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    // The form's own key handlers, reached first when key preview is on. Set the key or character to 0 to
    // swallow it.
    virtual void keyDown(KeyInfo&) {}
    virtual void keyPress(char&) {}
    virtual void keyUp(KeyInfo&) {}
    // A shortcut of the form's actions and menus: triggers it and returns true.
    virtual bool isShortCut(const QKeyEvent& e);
    // Tab and the arrows move the focus, Enter clicks the focused button or the default button, Escape the
    // cancel button. True when the key was used.
    virtual bool dialogKey(const KeyInfo& k, QWidget* focused);
    // F1 that no handler took: help for the first help context on the control or its parents (the form
    // included); nothing when there is none.
    virtual void help(QWidget* focused);
    // Only these buttons react to Enter and Escape; there is none unless the form names one.
    void setDefaultButton(QAbstractButton* b);
    void setCancelButton(QAbstractButton* b);

    // ---- focus
    QWidget* activeControl() const;
    // Moves the focus to the next (or previous) control in this form's tab order.
    bool selectNext(QWidget* current, bool forward, bool checkTabStop = true);
    // The first control that takes the focus in tab order, nullptr when none.
    QWidget* firstControl() const;

    // ---- messages: the form's own handler; false passes the message to the default handling.
    bool wndProc(Message&) override { return false; }

    // ---- life
    // The after-loading step: the loaded handler of every component the form owns, in creation order, then
    // of every other control on the form (depth first, in creation order); each runs once. Forms placed
    // on this one run their own. Showing the form runs it too, for what has not loaded yet.
    void runLoaded();
    virtual void activate() {}
    virtual void deactivate() {}
    // Runs at every show, before the form is on screen.
    virtual void doShow() {}
    virtual bool closeQuery() { return true; }

    // Shows the form modally and returns its modal result (a frame close gives 2).
    int showModal();
    int modalResult() const { return modalResult_; }
    // Inside a modal run a non-zero value ends it (after closeQuery).
    void setModalResult(int result);
    bool inModalRun() const { return modalLoop_ != nullptr; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool keyPreview_ = false;
    int modalResult_ = 0;
    QEventLoop* modalLoop_ = nullptr;
    QAbstractButton* defaultButton_ = nullptr;
    QAbstractButton* cancelButton_ = nullptr;
};

// The class library's form scaling by M / D: nothing when M equals D; otherwise the size of root and the
// bounds of every control under it are multiplied by M / D (each once, rounded), as is every font size that
// is set on a control itself (inherited fonts follow their parent), and then every control's change-of-
// scale hook runs with (M, D). The walk goes into containers (plain widgets, frames, group boxes, stacked
// and tab pages, scroll areas, splitters, docked forms); other controls are scaled as a whole. A control
// whose parent lays it out keeps the layout's bounds.
void scaleBy(QWidget* root, int M, int D);

// Runs the dialog modally and destroys it before returning its result.
int runModal(std::unique_ptr<Form> dialog);

// The form a widget lies on (the nearest Form among it and its parents), and the top-level form.
Form* parentForm(const QWidget* w);
Form* topForm(const QWidget* w);

}  // namespace vq
