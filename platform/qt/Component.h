#pragma once
// What the class library keeps on every component and control, attached to any QObject: the owner (lifetime,
// apart from the Qt parent that places a widget), the ordered list of owned components, the Tag, the tab
// stop and tab order, and the per-control handlers of focus, keys and messages. Plain Qt widgets take part
// without subclassing; the framework's own controls fill the handlers in their constructors.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/qt/Keys.h"
#include "platform/qt/Messages.h"

namespace vq {

struct ControlHooks {
    std::function<void()> onEnter;  // the control became the form's focused control
    std::function<void()> onExit;   // the control stops being it
    std::function<void(KeyInfo&)> onKeyDown;  // set key to 0 to swallow
    std::function<void(KeyInfo&)> onKeyUp;
    std::function<void(char&)> onKeyPress;  // set the character to 0 to swallow
    // A key of this control or one of its children, before the dialog keys; true when handled.
    std::function<bool(const KeyInfo&, QWidget* sender)> onChildKey;
    // A shortcut of the control's popup menu: runs the item and returns true. The key router asks the
    // focused control and its parents first, before the form's shortcuts, as the class library checks
    // the popup menus of the focused control and its parents first.
    std::function<bool(const KeyInfo&)> onPopupShortCut;
    // The dialog code (dlgc::...) that says which dialog keys the control wants for itself.
    std::function<unsigned()> dialogCode;
    std::function<bool(Message&)> onMessage;  // true when handled (m.result is the answer)
    // The after-loading step: runs once, after the form that holds the control has been built.
    std::function<void()> onLoaded;
    // The form's change of scale by M / D (scaleBy), after the control's bounds and font were scaled: an
    // own control scales what lies inside it (row heights, its own children). Its children are left to it.
    std::function<void(int M, int D)> onChangeScale;
};

class ComponentData {
public:
    QPointer<QObject> owner;
    std::vector<QPointer<QObject>> owned;  // creation order
    int tag = 0;
    int helpContext = 0;
    ControlHooks hooks;
    // Control settings; unset values follow the widget's kind.
    bool loaded = false;  // the after-loading step has run
    // An in-place child that works for another control (a grid's cell editor): while it has the focus, that
    // control is the form's active control, and focus moves count from it.
    QPointer<QWidget> host;
    int tabStop = -1;   // -1 default, 0 no, 1 yes
    int windowed = -1;  // -1 default (labels are not windowed), 0 no, 1 yes
    std::vector<QPointer<QWidget>> tabOrder;  // explicit order of this parent's children, when changed
    // Focus state kept per top-level window (the form's focused control and active control).
    QPointer<QWidget> focusedControl;
    QPointer<QWidget> activeControl;
    int focusCount = 0;   // focus changes of this window, to see a handler move the focus
    bool focusing = false;
};

// The data of obj, attached on first use and released with the object.
ComponentData& component(QObject* obj);
ComponentData* findComponentData(const QObject* obj);

// Makes owner the owner of obj; obj is appended to owner's components. nullptr removes the ownership.
void setOwner(QObject* obj, QObject* owner);
QObject* owner(const QObject* obj);
// The components owner owns, in creation order (destroyed ones are gone from the list).
std::vector<QObject*> components(const QObject* owner);
// Position of obj among its owner's components, -1 without owner.
int componentIndex(const QObject* obj);
// The owned component with this name (case-insensitive, as the class library compares), nullptr when none.
QObject* findComponent(const QObject* owner, const QString& name);
// Destroys owner's components, the last created first. A form's destructor runs this before Qt deletes
// its children, so a component dying later can still look at the ones created before it.
void destroyOwnedComponents(QObject* owner);

int tag(const QObject* obj);
void setTag(QObject* obj, int tag);

// Creates a component with a Qt parent and an owner: T(parent) owned by owner.
template <class T, class P>
T* create(QObject* owner, P* parent) {
    T* obj = new T(parent);  // the Qt parent holds it; the owner decides when it dies
    setOwner(obj, owner);
    return obj;
}

// Runs obj's after-loading handler, once in its life; later calls do nothing.
void loaded(QObject* obj);

// ---- controls: tab order and focus

// Makes host the control that the in-place child w works for (see ComponentData::host).
void setHostControl(QWidget* w, QWidget* host);
// The control that stands for w in the focus protocol: its host, or w itself.
QWidget* controlFor(QWidget* w);

bool isWindowed(const QWidget* w);
void setWindowed(QWidget* w, bool windowed);
bool tabStop(const QWidget* w);
void setTabStop(QWidget* w, bool stop);
// Position of w in its parent's tab order; setting moves it there (later siblings shift).
int tabOrder(const QWidget* w);
void setTabOrder(QWidget* w, int position);
// The windowed children of parent in tab order.
std::vector<QWidget*> tabList(const QWidget* parent);
// Every windowed control under root, depth first in tab order (containers before their children).
std::vector<QWidget*> tabOrderList(const QWidget* root);
// The control and each parent up to its window are visible and enabled, and it is a control that takes
// the keyboard at all.
bool canFocus(const QWidget* w);
// The next control after current in root's tab order list (wrapping); checkTabStop skips controls without
// a tab stop, checkParent keeps to root's own children. nullptr when there is none.
QWidget* findNextControl(const QWidget* root, const QWidget* current, bool forward, bool checkTabStop,
                         bool checkParent);
// findNextControl with checkParent = !checkTabStop, then focuses the result. False when none was found.
bool selectNext(QWidget* root, QWidget* current, bool forward, bool checkTabStop);
// Raises w above its siblings without moving it in its parent's tab order (Qt's raise also reorders the
// children, which the tab order follows).
void bringToFront(QWidget* w);
// The top-level window's focused control, as the focus protocol tracks it (nullptr before any).
QWidget* focusedControl(const QWidget* window);
// The control the window last chose for the focus (its active control).
QWidget* activeControl(const QWidget* window);

// Puts a control without a window of its own (a label, a line, a grid's frame) in front of its windowless
// siblings and behind every windowed one: in the class library such a control is painted on its parent
// and never covers a windowed control. The tab order is left alone (windowless controls are not in it).
void stackWindowless(QWidget* w);

}  // namespace vq
