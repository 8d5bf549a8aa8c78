#pragma once
// The single-instance guard: one running copy of the program per user. The first instance listens on a
// local socket named after the program and the user; a later one connects, asks the first to restore,
// raise and activate its window, and halts without showing anything. Only a refused connect means a
// socket left by an instance that is gone: it is taken over under an exclusive lock file beside it, so
// that of two instances started together exactly one listens. Any failure lets the program start without
// a guard, silently.
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace vq {

struct SingleInstanceOptions {
    // The socket's folder; empty: $XDG_RUNTIME_DIR, else the run-time folder the system keeps for the user
    // (/run/user/<uid>), else a folder of the user's own (mode 0700) in /tmp, not under the session's TMPDIR,
    // so that a log-on without those variables finds the socket of another. Test programs (VIT_TESTING set) use
    // a folder of the process's own instead.
    std::string folder;
    // Replaces the program's name in the socket's name (tests); empty: the name passed.
    std::string name;
    // Ends a later instance; empty: the process ends at once with exit code 0.
    std::function<void()> halt;
    // How long a later instance waits for the first one's answer, in milliseconds.
    int answerTimeoutMs = 1000;
};

// Options for the next check (tests); also forgets an earlier check of this process.
void setSingleInstanceOptions(SingleInstanceOptions options);
// The window the first instance brings forward when a later one asks (none: only answered).
void setSingleInstanceWindow(QWidget* window);
// True when this instance may go on. A later instance halts; only when the injected halt returns does
// this return false. A second call in one process answers true without looking again.
bool checkSingleInstance(std::string_view programName);
// The socket's full path for a program name under the current options.
std::string singleInstancePath(std::string_view programName);
// Stops listening and removes the socket (program end, tests); the next check looks again.
void releaseSingleInstance();
// Whether this process listens as the first instance.
bool isSingleInstanceOwner();
// A session without a run-time folder ($XDG_RUNTIME_DIR unset or gone: su, ssh, a display started by hand)
// gets the folder the guard falls back on, before the toolkit starts, so that the toolkit does not warn and
// the program, its child programs and the guard use one folder. Test programs (VIT_TESTING) are left alone.
void ensureRuntimeFolder();

}  // namespace vq
