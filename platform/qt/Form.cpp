/*
 * Turns keys into clicks and focus moves, runs the after-loading step and modal dialogs, and
 * scales a tree of controls. In a modal run showModal starts a nested event loop; setModalResult,
 * called by a button or by closing the window, stores the result and quits that loop, and
 * closeQuery then lets the run end or sends it round again. scaleBy first records bounds and fonts
 * and only then changes them, so no result builds on an earlier change.
 */
#include "platform/qt/Form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/rt/Checked.h"

#include <algorithm>
#include <set>
#include <vector>

namespace vq {

Form::Form(QWidget* parent) : QWidget(parent) {}

Form::~Form() { destroyOwnedComponents(this); }

namespace {

// The letter after a single '&' in a caption, upper-cased; 0 when there is none.
QChar mnemonicOf(const QString& text) {
    // A doubled ampersand is a literal one and is skipped as a pair: "Save && E&xit" gives X. An
    // ampersand at the very end has no letter and is not looked at.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] != '&') return text[i + 1].toUpper();
            ++i;
        }
    return {};
}

}  // namespace

// Tries menu titles, then buttons, then action shortcuts; the first match is carried out and ends
// the search. Alt with a letter that no title or button claims still goes on to the action
// shortcuts, as does Alt with Ctrl.
bool Form::isShortCut(const QKeyEvent& e) {
    if (e.key() == 0 || e.key() == Qt::Key_unknown) return false;
    // Alt with the underlined letter of a menu or a button.
    if ((e.modifiers() & Qt::AltModifier) && !(e.modifiers() & Qt::ControlModifier) && e.key() < 0x80) {
        const QChar letter = QChar(e.key()).toUpper();
        for (QMenuBar* bar : findChildren<QMenuBar*>())
            for (QAction* a : bar->actions())
                if (a->isEnabled() && a->isVisible() && mnemonicOf(a->text()) == letter) {
                    bar->setActiveAction(a);
                    // Opened by the keyboard, the menu starts on its first usable item, so that Return
                    // chooses it (the bar opens it with none active, and Return would only select one).
                    if (QMenu* menu = a->menu(); menu && menu->isVisible())
                        for (QAction* item : menu->actions())
                            if (!item->isSeparator() && item->isEnabled() && item->isVisible()) {
                                menu->setActiveAction(item);
                                break;
                            }
                    return true;
                }
        for (QAbstractButton* b : findChildren<QAbstractButton*>())
            if (canFocus(b) && mnemonicOf(b->text()) == letter) {
                b->click();
                return true;
            }
    }
    // A shortcut such as Ctrl+5 does not carry the keypad flag, so it is taken off here; otherwise
    // Ctrl with the keypad's 5 would not match.
    const QKeySequence pressed(QKeyCombination(e.modifiers() & ~Qt::KeypadModifier, Qt::Key(e.key())));
    for (QAction* a : findChildren<QAction*>()) {
        if (!a->isEnabled()) continue;
        for (const auto& s : a->shortcuts())
            if (s.matches(pressed) == QKeySequence::ExactMatch) {
                a->trigger();
                return true;
            }
    }
    return false;
}

// True means the key is used up. Tab and the arrows count as used even when no other control could
// take the focus.
bool Form::dialogKey(const KeyInfo& k, QWidget* focused) {
    if (k.shift & shift::Alt) return false;
    auto usable = [](QAbstractButton* b) { return b && canFocus(b); };
    switch (k.key) {
        case vk::Tab:
            if (k.shift & shift::Ctrl) return false;
            selectNext(focused, !(k.shift & shift::Shift), true);
            return true;
        case vk::Left: case vk::Right: case vk::Up: case vk::Down: {
            if (!focused || focused == this || !focused->parentWidget()) return false;
            // With checkTabStop false the search keeps to the parent's own children, so arrows
            // move among siblings, also those without a tab stop, while Tab above walks the whole
            // form by tab stops.
            vq::selectNext(focused->parentWidget(), focused, k.key == vk::Right || k.key == vk::Down, false);
            return true;
        }
        case vk::Return:
            if (k.shift) return false;
            // Only a push button takes Enter itself; on a check box or radio button it is the default's.
            if (auto* b = qobject_cast<QPushButton*>(focused); usable(b)) {
                b->click();
                return true;
            }
            if (usable(defaultButton_)) {
                defaultButton_->click();
                return true;
            }
            return false;
        case vk::Escape:
            if (!k.shift && usable(cancelButton_)) {
                cancelButton_->click();
                return true;
            }
            return false;
        default:
            return false;
    }
}

// Climbs from the focused control, or from the form without one, up to and including the window;
// the nearest help context that is not 0 is shown. If there is none, nothing happens.
void Form::help(QWidget* focused) {
    for (QWidget* w = focused ? focused : this; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* d = findComponentData(w); d && d->helpContext != 0) {
            helpContext(d->helpContext);
            return;
        }
}

namespace {

void loadChildren(QWidget* parent) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || dynamic_cast<Form*>(w)) continue;
        loaded(w);
        loadChildren(w);
    }
}

}  // namespace

// Owned components come first because some may be no widgets, which the walk over the children
// would miss. A control reached both ways still runs its handler once, as loaded ignores later
// calls.
void Form::runLoaded() {
    for (QObject* c : components(this))
        if (!dynamic_cast<Form*>(c)) loaded(c);
    loadChildren(this);
}

void Form::setDefaultButton(QAbstractButton* b) { defaultButton_ = b; }
void Form::setCancelButton(QAbstractButton* b) { cancelButton_ = b; }

QWidget* Form::activeControl() const { return vq::activeControl(window()); }

bool Form::selectNext(QWidget* current, bool forward, bool checkTabStop) {
    return vq::selectNext(this, current, forward, checkTabStop);
}

QWidget* Form::firstControl() const { return findNextControl(this, nullptr, true, true, false); }

bool Form::event(QEvent* e) {
    // Handlers called from here, also those for showing and closing, may throw. An exception must
    // not travel through Qt's event loop, so it goes to handleException and the event counts as
    // handled.
    try {
        switch (e->type()) {
            case QEvent::WindowActivate:
                if (isWindow()) activate();
                break;
            case QEvent::WindowDeactivate:
                if (isWindow()) deactivate();
                break;
            default:
                break;
        }
        return QWidget::event(e);
    } catch (...) {
        handleException(std::current_exception());
        return true;
    }
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A form that was not built through the framework's two steps loads its controls at its first show.
    runLoaded();
    doShow();
    // A dialog fits the screen it opens on, whatever the desktop's scale, with what its show put in it: its
    // controls scroll where it cannot.
    if (isWindow()) keepDialogOnScreen(this);
    if (isWindow() && !focusWidget())
        if (QWidget* first = firstControl()) first->setFocus(Qt::OtherFocusReason);
}

void Form::closeEvent(QCloseEvent* e) {
    if (modalLoop_) {
        // The window frame ends a modal run as Cancel; the run asks closeQuery.
        e->ignore();
        if (modalResult_ == 0) setModalResult(mr::Cancel);
        return;
    }
    if (closeQuery()) e->accept();
    else e->ignore();
}

void Form::setModalResult(int result) {
    modalResult_ = result;
    if (modalLoop_ && result != 0) modalLoop_->quit();
}

int Form::showModal() {
    QEventLoop loop;
    modalLoop_ = &loop;
    modalResult_ = 0;
    // Qt applies a change of modality to a visible window only after it is hidden and shown again,
    // so it is set before show and taken back after hide.
    setWindowModality(Qt::ApplicationModal);
    enterModal(&loop);
    QPointer<Form> self(this);
    show();
    raise();
    activateWindow();
    for (;;) {
        // A handler run by show may already have set a result. Its quit has no effect on a loop
        // that is not running yet, so exec must be skipped or the run would go on waiting.
        if (modalResult_ == 0 && !isTerminated()) loop.exec();
        if (isTerminated()) {
            modalResult_ = mr::Cancel;
            break;
        }
        if (modalResult_ != 0) {
            // closeQuery may refuse; the result is then cleared and the loop starts again.
            // Termination above ends the run as Cancel without asking.
            if (closeQuery()) break;
            modalResult_ = 0;
        }
    }
    leaveModal(&loop);
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

namespace {

struct ScaleStep {
    QPointer<QWidget> w;
    QRect bounds;
    bool moveAndSize = false;  // a control placed by its own bounds (no layout of the parent)
    bool root = false;
    QFont font;
    bool ownSize = false;      // the font's size is set on the control itself
};

// The controls the walk goes into.
std::vector<QWidget*> containedControls(QWidget* w) {
    std::vector<QWidget*> out;
    if (auto* sa = qobject_cast<QScrollArea*>(w)) {
        if (sa->widget()) out.push_back(sa->widget());
        return out;
    }
    if (auto* tw = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tw->count(); ++i) out.push_back(tw->widget(i));
        return out;
    }
    // The exact class is compared because a QLabel, for one, is a QFrame too: only plain widgets
    // and frames count as containers here, and the inner parts of other controls are left alone.
    const QMetaObject* m = w->metaObject();
    const bool container = m == &QWidget::staticMetaObject || m == &QFrame::staticMetaObject ||
                           dynamic_cast<Form*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QStackedWidget*>(w) ||
                           qobject_cast<QSplitter*>(w);
    if (!container) return out;
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) out.push_back(c);
    return out;
}

void collectScale(QWidget* w, bool root, std::vector<ScaleStep>& steps, std::set<QWidget*>& seen,
                  std::vector<QPointer<QWidget>>& hooks) {
    if (!seen.insert(w).second) return;
    ScaleStep s;
    s.w = w;
    s.root = root;
    s.bounds = w->geometry();
    const QWidget* parent = w->parentWidget();
    s.moveAndSize = !root && !(parent && parent->layout() && parent->layout()->indexOf(w) >= 0);
    s.font = w->font();
    // An inherited size follows the parent's font, so only a size set on the control itself is
    // scaled. The root is included because nothing above it is scaled.
    s.ownSize = root || (w->testAttribute(Qt::WA_SetFont) && (w->font().resolveMask() & QFont::SizeResolved));
    steps.push_back(s);
    const ComponentData* d = findComponentData(w);
    if (d && d->hooks.onChangeScale) {
        hooks.emplace_back(w);
        return;  // an own control scales its insides itself
    }
    for (QWidget* c : containedControls(w)) collectScale(c, false, steps, seen, hooks);
}

}  // namespace

void scaleBy(QWidget* root, int M, int D) {
    if (!root || M == D || D == 0) return;
    std::vector<ScaleStep> steps;
    std::set<QWidget*> seen;
    std::vector<QPointer<QWidget>> hooks;
    collectScale(root, true, steps, seen, hooks);
    // Parents stand before their children in steps. With M = 3 and D = 2, a control at 10,20 sized
    // 100 by 40 goes to 15,30 sized 150 by 60, and a 10 point font becomes 15.
    for (const ScaleStep& s : steps) {
        if (!s.w) continue;
        if (s.ownSize) {
            QFont f = s.font;
            // A font sized in pixels reports -1 points and so falls to the second branch. The
            // minimum of 1 is there because Qt refuses a size of 0.
            if (f.pointSize() > 0) f.setPointSize(std::max(1, int(rt::mulDiv(f.pointSize(), M, D))));
            else if (f.pixelSize() > 0) f.setPixelSize(std::max(1, int(rt::mulDiv(f.pixelSize(), M, D))));
            s.w->setFont(f);
        }
        if (s.root) s.w->resize(rt::mulDiv(s.bounds.width(), M, D), rt::mulDiv(s.bounds.height(), M, D));
        else if (s.moveAndSize)
            s.w->setGeometry(rt::mulDiv(s.bounds.x(), M, D), rt::mulDiv(s.bounds.y(), M, D),
                             rt::mulDiv(s.bounds.width(), M, D), rt::mulDiv(s.bounds.height(), M, D));
    }
    for (const auto& w : hooks)
        if (w)
            if (const ComponentData* d = findComponentData(w); d && d->hooks.onChangeScale) {
                // A copy, so the function lives on when the hook replaces its own handler or
                // destroys its control.
                auto hook = d->hooks.onChangeScale;
                hook(M, D);
            }
}

// Takes over the dialog and destroys it before returning, which is why the result is read first.
// An empty pointer gives 0.
int runModal(std::unique_ptr<Form> dialog) {
    if (!dialog) return 0;
    const int result = dialog->showModal();
    dialog.reset();
    return result;
}

// Starts at w itself, so a form is its own answer. For a control in an embedded form this gives
// the embedded one, while topForm looks only at the window.
Form* parentForm(const QWidget* w) {
    for (auto* p = const_cast<QWidget*>(w); p; p = p->parentWidget())
        if (auto* f = dynamic_cast<Form*>(p)) return f;
    return nullptr;
}

Form* topForm(const QWidget* w) { return w ? dynamic_cast<Form*>(w->window()) : nullptr; }

}  // namespace vq
