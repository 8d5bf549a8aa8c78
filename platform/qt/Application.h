#pragma once
// The application object: the message loop and its services as the program expects them (pending messages,
// terminate, "a modal window is open", activation hooks, the swappable exception handler, help), and the
// screen (cursor with assignment semantics, pixels per inch, monitor work area, active form).
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace vq {

class Form;

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// One help request: a page in the help file at an anchor, a topic (help jump), or a help context number.
struct HelpRequest {
    enum Kind { Page, Topic, Context } kind = Context;
    std::string file;    // Page: the help file followed by "::/", page ".htm", "#" and the anchor
    std::string topic;   // Topic
    int context = 0;     // Context
};
using HelpViewer = std::function<void(const HelpRequest&)>;

class Application : public QApplication {
public:
    // Leaves the C library's number format "C" (QApplication sets the user's): the program's notation of
    // numbers never depends on the locale it runs under.
    Application(int& argc, char** argv);
    // Destroys the components the application owns (setOwner(obj, the application)), the last first.
    ~Application() override;

    static Application* instance();

    // Runs the main loop until terminate() (or the last window closes).
    int run();

    // Every event entry point ends here: no exception unwinds through Qt.
    bool notify(QObject* receiver, QEvent* event) override;
};

// The warning sound of a refused key or click (MessageBeep(0)); counted, so that tests can see it.
void beep();
int beepCount();

// Handles all pending events and posted messages, then returns. Re-entrant; callers must tolerate it.
void processMessages();
// Asks the program to end; takes effect when control returns to the message loop (the statements after
// the call still run). Running modal loops end with result 2.
void terminate();
bool isTerminated();
// For test harnesses that run several cases in one process.
void resetTerminated();

// A modal form or dialog is running.
bool modalOpen();
int modalDepth();
// Called by the modal runs to keep the count; terminate() ends the loop given.
void enterModal(QEventLoop* loop = nullptr);
void leaveModal(QEventLoop* loop = nullptr);

// Activation of the application as a whole. Setting returns the previous hook, so that callers can chain.
std::function<void()> setOnActivate(std::function<void()> hook);
std::function<void()> setOnDeactivate(std::function<void()> hook);

// The application's exception handler; setting returns the previous one (the grid swaps its own in).
ExceptionHandler setExceptionHandler(ExceptionHandler handler);
ExceptionHandler exceptionHandler();
// Hands an exception to the handler; never throws.
void handleException(std::exception_ptr e) noexcept;
// Runs fn, handing any exception to the handler; for callbacks that Qt calls (timers, actions).
void guarded(const std::function<void()>& fn) noexcept;

// Help: the help file name and the viewer that shows requests (nothing shown without one).
// The program ends when this window closes (the closing may still be refused; then it goes on), as the
// application does not end at its last window: dialogs come and go before the main window exists.
void quitWhenClosed(QWidget* mainWindow);

// Qt's own dialogs (file choice, printer) in Dutch, from the toolkit's translations when they are
// installed; false when they are not (the dialogs stay in English).
bool installDutchTranslation();
void removeDutchTranslation();

void setHelpFile(const std::string& file);
const std::string& helpFile();
HelpViewer setHelpViewer(HelpViewer viewer);
void helpJump(const std::string& topic);
void helpContext(int context);
void showHelpPage(const std::string& fileAndAnchor);

// ---- screen

enum class Cursor { Default, Arrow, Wait, No, HandPoint, IBeam, SizeWE, SizeNS, Drag };
// One assignable value: setting replaces whatever was set before; Default clears every override.
void setCursor(Cursor c);
Cursor cursor();
// The program's cursor images by name (its cursor resources), and the loading of one as the shape of a
// cursor value. Loading fails (false, the shape unchanged) when no image of that name is registered.
void registerCursorResource(const std::string& name, const QImage& image, QPoint hotSpot);
void unregisterCursorResource(const std::string& name);
bool loadCursorResource(const std::string& name, Cursor as);
// Back to the desktop's own shape for the value.
void resetCursorShape(Cursor c);
// The image a cursor value shows when it was loaded from a resource; null otherwise.
QImage cursorImage(Cursor c);

// The pause before a hint (tool tip) shows, in milliseconds; through the application's style.
void setHintPause(int milliseconds);
int hintPause();

// 96 unless a test sets another value (Qt works in device-independent pixels).
int pixelsPerInch();
void setPixelsPerInch(int ppi);
// The primary screen's size; a test may set another (an empty size returns to the real one).
QSize screenSize();
void setScreenSize(QSize size);
// Bits per pixel of the primary screen; a test may force another value (0 returns to the real one).
int colourDepth();
void setColourDepth(int bits);
// The work area of the monitor that shows w (the primary monitor for none); the screen size a test set, when it
// set one.
QRect monitorWorkArea(const QWidget* w = nullptr);
// Keeps a window with its frame inside the work area (the screen size a test set, when it set one), as a Windows
// program's stored bounds hold the frame: a window whose contents are as high as the screen would have its title
// bar above the top. The window is fitted when it shows, moves or is resized, until the window system has framed
// it; where the user moves it after that is his choice.
void keepFramedOnScreen(QWidget* window);
// The same for a dialog, from the moment it shows: a dialog larger than the room is made smaller, and where it
// would then hide controls its content scrolls, the push buttons along its bottom staying in view below it (a
// dialog laid out by a layout scrolls as a whole). A dialog made smaller stands in the middle of the work area.
// A window kept on screen already is left as it is.
void keepDialogOnScreen(QWidget* window);
// The active top-level form, nullptr when the active window is not a form.
Form* activeForm();
// The top-level forms, in creation order.
std::vector<Form*> forms();

}  // namespace vq
