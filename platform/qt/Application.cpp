#include "platform/qt/Application.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Process.h"

namespace vq {
namespace {

struct State {
    bool terminated = false;
    bool mainLoopRunning = false;
    int modalDepth = 0;
    std::vector<QPointer<QEventLoop>> modalLoops;
    int pixelsPerInch = 96;
    QSize screenSize;
    Cursor cursor = Cursor::Default;
    std::map<std::string, std::pair<QImage, QPoint>> cursorResources;
    std::map<Cursor, std::pair<QImage, QPoint>> cursorShapes;  // loaded from a resource
    int colourDepth = 0;  // 0: the screen's
    int hintPause = -1;   // -1: the style's own
    std::function<void()> onActivate, onDeactivate;
    ExceptionHandler exceptionHandler;
    std::string helpFile;
    HelpViewer helpViewer;
};

State& state() {
    static State s;
    return s;
}

void defaultExceptionHandler(std::exception_ptr e) {
    std::string text = "Unknown exception";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        text = x.what();
    } catch (...) {
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    if (qApp && !qEnvironmentVariableIsSet("VIT_TESTING")) showMessageBox(text, MessageKind::Error, buttons::Ok);
}

unsigned dialogCodeOf(QWidget* w) {
    if (auto* d = findComponentData(w); d && d->hooks.dialogCode) return d->hooks.dialogCode();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return dlgc::WantArrows | dlgc::WantChars | (t->tabChangesFocus() ? 0 : dlgc::WantTab);
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return dlgc::WantArrows | dlgc::WantChars | (t->tabChangesFocus() ? 0 : dlgc::WantTab);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSlider*>(w))
        return dlgc::WantArrows | dlgc::WantChars;
    return 0;
}

// Sends enter or exit; false when the handler moved the focus elsewhere (the pending move is then void).
int& focusCount(QWidget* window) { return component(window).focusCount; }

bool sendFocusMessage(QWidget* window, QWidget* w, bool enter) {
    const int count = focusCount(window);
    if (auto* d = findComponentData(w)) {
        auto hook = enter ? d->hooks.onEnter : d->hooks.onExit;
        if (hook) {
            try {
                hook();
            } catch (...) {
                handleException(std::current_exception());
            }
        }
    }
    return focusCount(window) == count;
}

bool contains(const QWidget* a, const QWidget* b) { return a == b || (a && a->isAncestorOf(b)); }

// The form's focused control moves to control: exits from the old one up to the common parent, then enters
// down to the new one. A focus change made by one of these handlers ends this move.
void setFocusedControl(QWidget* window, QWidget* control) {
    if (control != window) component(window).activeControl = controlFor(control);
    auto& cs = component(control);
    if (cs.focusing) return;  // the move to this control is under way (e.g. reactivation after a message box)
    ++focusCount(window);
    auto& st = component(window);
    cs.focusing = true;
    QPointer<QWidget> guard(control);
    struct Reset {
        QPointer<QWidget>& g;
        ~Reset() {
            if (g) component(g).focusing = false;
        }
    } reset{guard};
    if (!st.focusedControl) st.focusedControl = window;
    if (st.focusedControl == control) return;
    while (st.focusedControl && !contains(st.focusedControl, control)) {
        QWidget* leaving = st.focusedControl;
        st.focusedControl = leaving->parentWidget();
        if (!sendFocusMessage(window, leaving, false)) return;
        if (!guard) return;
    }
    if (!st.focusedControl) st.focusedControl = window;
    while (guard && st.focusedControl != control) {
        QWidget* t = control;
        while (t->parentWidget() && t->parentWidget() != st.focusedControl) t = t->parentWidget();
        st.focusedControl = t;
        if (!sendFocusMessage(window, t, true)) return;
    }
}

// Application-wide: posted messages go ahead of input, focus changes run exit and enter, keys follow the
// class library's order.
class EventRouter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        try {
            return route(o, e);
        } catch (...) {
            handleException(std::current_exception());
            return true;
        }
    }

    // Keys are routed once per delivery (from notify), not again while Qt hands the press to the parents.
    bool routeKey(QWidget* w, QKeyEvent* e) {
        if (resending_) return false;
        try {
            return e->type() == QEvent::KeyPress ? keyPress(w, e) : keyRelease(w, e);
        } catch (...) {
            handleException(std::current_exception());
            return true;
        }
    }

private:
    bool resending_ = false;

    bool route(QObject* o, QEvent* e) {
        const auto type = e->type();
        if (o->isWindowType()) {
            if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
                flushPostedMessages();
            return false;
        }
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        switch (type) {
            case QEvent::FocusIn:
                setFocusedControl(w->window(), w);
                return false;
            case QEvent::ShortcutOverride:
                // Keys of a form go through the router; Qt's own shortcut handling never takes them first.
                if (topForm(w)) {
                    flushPostedMessages();
                    e->accept();
                    return true;
                }
                return false;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (w->isWindow()) flushPostedMessages();
                return false;
            default:
                return false;
        }
    }

    bool keyPress(QWidget* w, QKeyEvent* e) {
        Form* f = topForm(w);
        if (!f) return false;
        flushPostedMessages();
        QPointer<QWidget> guard(w);
        KeyInfo k = keyInfoOf(*e);
        // 0. the popup-menu shortcuts of the focused control and its parents
        if (k.key) {
            for (QWidget* c = w; c; c = c->parentWidget()) {
                if (auto* d = findComponentData(c); d && d->hooks.onPopupShortCut) {
                    auto hook = d->hooks.onPopupShortCut;  // the item may replace the handler
                    if (hook(k)) return true;
                }
                if (c->isWindow() || !guard) break;
            }
            if (!guard) return true;
        }
        // 1. the form's shortcuts
        if (f->isShortCut(*e)) return true;
        // 2. child-key notification up the parent chain
        for (QWidget* c = w; c; c = c->parentWidget()) {
            if (auto* d = findComponentData(c); d && d->hooks.onChildKey && d->hooks.onChildKey(k, w)) return true;
            if (c->isWindow() || !guard) break;
        }
        if (!guard) return true;
        // 3. dialog keys, unless the control wants them
        unsigned mask = 0;
        switch (k.key) {
            case vk::Tab: mask = dlgc::WantTab; break;
            case vk::Left: case vk::Right: case vk::Up: case vk::Down: mask = dlgc::WantArrows; break;
            case vk::Return: mask = dlgc::WantAllKeys | dlgc::WantEnter; break;
            case vk::Escape: mask = dlgc::WantAllKeys; break;
            default: break;
        }
        const unsigned code = dialogCodeOf(w);
        if (mask && !(code & mask) && f->dialogKey(k, w)) return true;
        // 4. the form's key preview, 5. the control; a key without a Windows number has no key-down step
        // (a handler's 0 means "swallowed", which such a key would otherwise always be)
        if (k.key && f->keyPreview() && w != f) {
            f->keyDown(k);
            if (!k.key || !guard) return true;
        }
        if (auto* d = findComponentData(w); k.key && d && d->hooks.onKeyDown) {
            d->hooks.onKeyDown(k);
            if (!k.key || !guard) return true;
        }
        if (k.key == vk::F1 && !(k.shift & (shift::Ctrl | shift::Alt))) {
            f->help(w);
            return true;
        }
        const char typed = keyCharOf(*e);
        char ch = typed;
        if (ch) {
            if (f->keyPreview() && w != f) {
                f->keyPress(ch);
                if (!ch || !guard) return true;
            }
            if (auto* d = findComponentData(w); d && d->hooks.onKeyPress) {
                d->hooks.onKeyPress(ch);
                if (!ch || !guard) return true;
            }
            if (ch != typed) {
                // The handler changed the character: the control types the new one.
                QKeyEvent changed(QEvent::KeyPress, e->key(), e->modifiers(),
                                  QString(QChar(static_cast<char16_t>(rt::cp1252::toUnicode(static_cast<unsigned char>(ch))))),
                                  e->isAutoRepeat());
                resending_ = true;
                QCoreApplication::sendEvent(w, &changed);
                resending_ = false;
                return true;
            }
        }
        // Never Qt's own focus chain; only the text editors type a tab themselves.
        if (k.key == vk::Tab && !(k.shift & shift::Ctrl))
            return !(code & dlgc::WantTab) || !(qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w));
        return false;
    }

    bool keyRelease(QWidget* w, QKeyEvent* e) {
        Form* f = topForm(w);
        if (!f) return false;
        KeyInfo k = keyInfoOf(*e);
        if (!k.key) return false;
        if (f->keyPreview() && w != f) {
            f->keyUp(k);
            if (!k.key) return true;
        }
        if (auto* d = findComponentData(w); d && d->hooks.onKeyUp) {
            d->hooks.onKeyUp(k);
            if (!k.key) return true;
        }
        return false;
    }
};

Application* theApp = nullptr;
EventRouter* theRouter = nullptr;

}  // namespace

namespace {
void ensureHintPauseStyle();
}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // QApplication took the C library's locale from the environment, number format included: the number
    // format goes back to "C" at once.
    rt::process::useProgramLocale();
    theApp = this;
    setQuitOnLastWindowClosed(false);
    std::vector<std::string> parameters;
    const QStringList args = arguments();
    // A return named on the command line may lie in a home whose name has no Windows-1252 form.
    for (qsizetype i = 1; i < args.size(); ++i) parameters.push_back(ansiPath(args[i]));
    rt::process::setProgramParameters(std::move(parameters));
    theRouter = new EventRouter;  // a Qt child of the application
    theRouter->setParent(this);
    installEventFilter(theRouter);
    connect(this, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState s) {
        auto hook = s == Qt::ApplicationActive ? state().onActivate : state().onDeactivate;
        if (hook && (s == Qt::ApplicationActive || s == Qt::ApplicationInactive)) guarded(hook);
    });
    // The style that answers the hint pause (answering the style's own until one is set) comes before any
    // widget: set once the window is built, it would polish every control of every screen again.
    ensureHintPauseStyle();
}

Application::~Application() {
    // The forms and components the application owns die with it, while the window system still runs,
    // so their own clean-up runs at program end.
    destroyOwnedComponents(this);
    theApp = nullptr;
    theRouter = nullptr;
}

Application* Application::instance() { return theApp; }

int Application::run() {
    if (state().terminated) return 0;
    state().mainLoopRunning = true;
    const int rc = exec();
    state().mainLoopRunning = false;
    return rc;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        const auto type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && receiver->isWidgetType() && theRouter &&
            theRouter->routeKey(static_cast<QWidget*>(receiver), static_cast<QKeyEvent*>(event)))
            return true;
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

namespace {
int beeps = 0;
}

void beep() {
    ++beeps;
    if (!qEnvironmentVariableIsSet("VIT_TESTING")) QApplication::beep();
}

int beepCount() { return beeps; }

void processMessages() {
    flushPostedMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void terminate() {
    state().terminated = true;
    for (auto& loop : state().modalLoops)
        if (loop) loop->quit();
    QTimer::singleShot(0, qApp, [] {
        if (state().mainLoopRunning) QCoreApplication::quit();
    });
}

bool isTerminated() { return state().terminated; }
void resetTerminated() { state().terminated = false; }

namespace {

class QuitOnClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Close || busy_) return false;
        // The window's own handling first (it may refuse, and may process messages while it closes); only
        // an accepted close ends the program, after the window is gone.
        busy_ = true;
        watched->event(e);
        busy_ = false;
        if (e->isAccepted()) QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        return true;
    }

private:
    bool busy_ = false;
};

std::unique_ptr<QTranslator>& dutch() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
}  // namespace

void quitWhenClosed(QWidget* mainWindow) {
    if (!mainWindow) return;
    mainWindow->installEventFilter(new QuitOnClose(mainWindow));
}

bool installDutchTranslation() {
    if (dutch()) return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QLocale(QLocale::Dutch, QLocale::Netherlands), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(t.get());
    dutch() = std::move(t);
    return true;
}

void removeDutchTranslation() {
    if (!dutch()) return;
    QCoreApplication::removeTranslator(dutch().get());
    dutch().reset();
}

bool modalOpen() { return state().modalDepth > 0 || QApplication::activeModalWidget() != nullptr; }
int modalDepth() { return state().modalDepth; }
void enterModal(QEventLoop* loop) {
    ++state().modalDepth;
    if (loop) state().modalLoops.emplace_back(loop);
}
void leaveModal(QEventLoop* loop) {
    --state().modalDepth;
    auto& v = state().modalLoops;
    v.erase(std::remove_if(v.begin(), v.end(), [loop](const QPointer<QEventLoop>& p) { return !p || p == loop; }), v.end());
}

std::function<void()> setOnActivate(std::function<void()> hook) {
    return std::exchange(state().onActivate, std::move(hook));
}
std::function<void()> setOnDeactivate(std::function<void()> hook) {
    return std::exchange(state().onDeactivate, std::move(hook));
}

ExceptionHandler setExceptionHandler(ExceptionHandler handler) {
    return std::exchange(state().exceptionHandler, std::move(handler));
}

ExceptionHandler exceptionHandler() {
    return state().exceptionHandler ? state().exceptionHandler : ExceptionHandler(defaultExceptionHandler);
}

void handleException(std::exception_ptr e) noexcept {
    try {
        exceptionHandler()(e);
    } catch (...) {
        std::fprintf(stderr, "exception in the exception handler\n");
    }
}

void guarded(const std::function<void()>& fn) noexcept {
    try {
        fn();
    } catch (...) {
        handleException(std::current_exception());
    }
}

void setHelpFile(const std::string& file) { state().helpFile = file; }
const std::string& helpFile() { return state().helpFile; }
HelpViewer setHelpViewer(HelpViewer viewer) { return std::exchange(state().helpViewer, std::move(viewer)); }

static void showHelp(const HelpRequest& r) {
    if (state().helpViewer) guarded([&] { state().helpViewer(r); });
}
void helpJump(const std::string& topic) { showHelp({HelpRequest::Topic, {}, topic, 0}); }
void helpContext(int context) { showHelp({HelpRequest::Context, {}, {}, context}); }
void showHelpPage(const std::string& fileAndAnchor) { showHelp({HelpRequest::Page, fileAndAnchor, {}, 0}); }

// ---- screen

void setCursor(Cursor c) {
    state().cursor = c;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (c == Cursor::Default) return;
    if (auto it = state().cursorShapes.find(c); it != state().cursorShapes.end()) {
        QApplication::setOverrideCursor(QCursor(QPixmap::fromImage(it->second.first), it->second.second.x(),
                                                it->second.second.y()));
        return;
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (c) {
        case Cursor::Default: return;
        case Cursor::Arrow: shape = Qt::ArrowCursor; break;
        case Cursor::Wait: shape = Qt::WaitCursor; break;
        case Cursor::No: shape = Qt::ForbiddenCursor; break;
        case Cursor::HandPoint: shape = Qt::PointingHandCursor; break;
        case Cursor::IBeam: shape = Qt::IBeamCursor; break;
        case Cursor::SizeWE: shape = Qt::SizeHorCursor; break;
        case Cursor::SizeNS: shape = Qt::SizeVerCursor; break;
        case Cursor::Drag: shape = Qt::DragMoveCursor; break;
    }
    QApplication::setOverrideCursor(QCursor(shape));
}

Cursor cursor() { return state().cursor; }

void registerCursorResource(const std::string& name, const QImage& image, QPoint hotSpot) {
    state().cursorResources[name] = {image, hotSpot};
}

void unregisterCursorResource(const std::string& name) { state().cursorResources.erase(name); }

bool loadCursorResource(const std::string& name, Cursor as) {
    const auto it = state().cursorResources.find(name);
    if (it == state().cursorResources.end() || it->second.first.isNull()) return false;
    state().cursorShapes[as] = it->second;
    if (state().cursor == as) setCursor(as);
    return true;
}

void resetCursorShape(Cursor c) {
    state().cursorShapes.erase(c);
    if (state().cursor == c) setCursor(c);
}

QImage cursorImage(Cursor c) {
    const auto it = state().cursorShapes.find(c);
    return it == state().cursorShapes.end() ? QImage() : it->second.first;
}

namespace {

// The hint pause is a style hint: a proxy over the application's style answers it.
class HintPauseStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay && state().hintPause >= 0) return state().hintPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void ensureHintPauseStyle() {
    if (qApp && !dynamic_cast<HintPauseStyle*>(QApplication::style())) QApplication::setStyle(new HintPauseStyle);
}

}  // namespace

void setHintPause(int milliseconds) {
    state().hintPause = milliseconds < 0 ? 0 : milliseconds;
    ensureHintPauseStyle();
}

int hintPause() {
    return QApplication::style() ? QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : state().hintPause;
}

int pixelsPerInch() { return state().pixelsPerInch; }
void setPixelsPerInch(int ppi) { state().pixelsPerInch = ppi; }

void setScreenSize(QSize size) { state().screenSize = size; }

QSize screenSize() {
    if (!state().screenSize.isEmpty()) return state().screenSize;
    auto* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

void setColourDepth(int bits) { state().colourDepth = bits < 0 ? 0 : bits; }

int colourDepth() {
    if (state().colourDepth > 0) return state().colourDepth;
    auto* s = QGuiApplication::primaryScreen();
    return s ? s->depth() : 32;
}

QRect monitorWorkArea(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

namespace {

class FramedOnScreen : public QObject {
public:
    explicit FramedOnScreen(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        if (o != window_ || busy_ || !window_->isVisible()) return false;
        if (t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize) {
            fit();
        } else if (t == QEvent::Paint && !pending_) {
            // The window manager frames a window after it asked to be shown, often without moving it: the frame is
            // known by the time it is painted, and the window is fitted once the painting is done.
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                if (window_->isVisible()) fit();
            });
        }
        return false;
    }

private:
    void fit() {
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
        const QRect area = state().screenSize.isEmpty() ? monitorWorkArea(window_) : QRect(QPoint(0, 0), state().screenSize);
        const QRect frame = window_->frameGeometry();
        const QSize extra = frame.size() - window_->size();
        busy_ = true;
        const QSize room = (area.size() - extra).expandedTo(QSize(1, 1));
        if (window_->width() > room.width() || window_->height() > room.height())
            window_->resize(window_->size().boundedTo(room));
        const QSize outer = window_->size() + extra;
        const QPoint at(std::clamp(frame.x(), area.left(), std::max(area.left(), area.x() + area.width() - outer.width())),
                        std::clamp(frame.y(), area.top(), std::max(area.top(), area.y() + area.height() - outer.height())));
        if (at != frame.topLeft()) window_->move(at);
        busy_ = false;
        // Framed: from here on the window is where the user puts it.
        if (extra.width() > 0 || extra.height() > 0) {
            window_->removeEventFilter(this);
            deleteLater();
        }
    }

    QWidget* window_;
    bool busy_ = false;
    bool pending_ = false;
};

}  // namespace

void keepFramedOnScreen(QWidget* window) {
    if (window) new FramedOnScreen(window);
}

Form* activeForm() { return dynamic_cast<Form*>(QApplication::activeWindow()); }

std::vector<Form*> forms() {
    std::vector<Form*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form*>(w)) out.push_back(f);
    return out;
}

}  // namespace vq
