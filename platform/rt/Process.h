#pragma once
// Starting other programs without a shell, and the facts about the system that version texts
// and messages show. Command lines are Windows-1252 texts split the way the Windows C run-time
// splits them; the parts go to the new program as UTF-8.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"

namespace rt::process {

struct CommandLine {
    AnsiString program;
    std::vector<AnsiString> arguments;
    // The program by its file name as the file system has it (UTF-8), in place of program: a program in a folder
    // whose name has no Windows-1252 form can be named only so. Never looked up in PATH; a relative name counts
    // from the current folder.
    std::string programFile = {};
};

// Splits a one-text command line. The program name ends at the first blank or tab outside double
// quotes, and its quotes are simply removed. Each argument follows the run-time's rules: blanks
// and tabs separate, double quotes group, 2n backslashes before a quote give n backslashes and the
// quote groups, 2n+1 give n backslashes and a literal quote, other backslashes are literal, and
// two quotes inside a group give one literal quote and end the group.
CommandLine splitCommandLine(std::string_view line);

// The C library's locale the program runs under: the user's, from LANG and the LC_ variables, so that what
// the libraries show is in the user's language; but numbers are read and written in one notation whatever
// the locale, so the number format is "C". Character classes, case and the order of names, keys and codes
// do not come from it (rt::isLetter, rt::upperCase, rt::compareText and their kin). The application object
// sets it at start, and so does the main of every test program.
void useProgramLocale();

// This program's own parameters (without the program's name), as the run-time hands them over; the
// application object sets them at start. Tests set their own.
const std::vector<AnsiString>& programParameters();
void setProgramParameters(std::vector<AnsiString> parameters);
// The opposite for one argument: quoted only when needed, so that splitting gives it back.
AnsiString quoteArgument(std::string_view argument);

// Starts a program and returns at once. An empty workingFolder keeps the current folder. A program
// name without "/" is looked up in PATH; a relative path counts from the current folder, not from
// workingFolder. False with the last error set (2 program not found, 267 bad working folder ...).
bool startProgram(const CommandLine& command, std::string_view workingFolder = {}, int* pid = nullptr);
bool startProgram(std::string_view commandLine, std::string_view workingFolder = {});
// Asks a program that startProgram started to end (SIGTERM). False when it has ended already or was not
// started here: a number of an ended program may belong to another process by now.
bool endProgram(int pid);

// Starts a program and waits for it. The exit code; a program ended by a signal gives 128 + the
// signal's number. nullopt (last error set) when it could not be started.
std::optional<int> startAndWait(const CommandLine& command, std::string_view workingFolder = {});
std::optional<int> startAndWait(std::string_view commandLine, std::string_view workingFolder = {});

struct CaptureResult {
    bool started = false;
    bool timedOut = false;  // the time limit passed and the program (with its children) was killed
    bool cancelled = false; // the cancel flag was set and the program (with its children) was killed
    bool tooLarge = false;  // the output passed the limit and the program (with its children) was killed
    int exitCode = -1;
    std::string output;     // standard output as the program wrote it (no conversion)
    // The processor time the program used, with that of the children it waited for.
    std::chrono::microseconds processorTime{0};
};
// Runs a program with standard input empty and collects its standard output; standard error is
// passed through. It waits until the output ends, that is until the program and any child it left
// running have closed it, and then until the program has ended. A time limit holds for both: a program
// still running then (still writing, or silent after it closed its output) is killed. A set cancel flag
// (looked at every 50 ms) ends the wait the way the time limit does, so a caller that is closing never
// waits for a hung program. Output beyond outputLimit bytes (0: no limit) ends it the same way: output
// holds the first outputLimit bytes.
CaptureResult runAndCapture(const CommandLine& command, std::string_view workingFolder = {},
                            std::optional<std::chrono::milliseconds> timeLimit = std::nullopt,
                            const std::atomic<bool>* cancel = nullptr, std::size_t outputLimit = 0);
CaptureResult runAndCapture(std::string_view commandLine, std::string_view workingFolder = {},
                            std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);
// The same with everything a caller may ask of the run: besides the above, what the program reads on its
// standard input (handed over whole before it starts, so that the program cannot hold the caller up by not
// reading), and a routine the waiting thread calls about every 50 ms until the program has ended, so that a
// caller on a window's thread keeps its windows answering; it may set the cancel flag.
struct CaptureOptions {
    std::optional<std::chrono::milliseconds> timeLimit;
    const std::atomic<bool>* cancel = nullptr;
    std::size_t outputLimit = 0;
    std::string_view input;
    std::function<void()> whileWaiting;
};
CaptureResult runAndCapture(const CommandLine& command, std::string_view workingFolder, const CaptureOptions& options);

// The host name.
AnsiString computerName();

// What tells a running program from every other, on this machine and on others that share its files (a home
// folder on a share): the machine (its machine id, else its name), its host name, the boot it runs in, its process
// number and the moment that process started, so that a number given again to a later process is not taken for it.
// Machines cloned from one image share the machine id, and may share the host name too; each start of a machine
// has a boot of its own. One line of parts joined by ":", without blanks or ";". Of this process, or of the process
// with the number given.
AnsiString instanceTag();
AnsiString instanceTag(int pid);
enum class InstanceState { Running, Ended, Unknown, Unreadable };
// Whether the program of a tag still runs. Running or Ended for a program of this machine's present boot, by its
// process (Ended when the number now belongs to a later process); Unknown for one of another machine, where this
// one cannot look, and for one of another boot of this machine id: this machine before its last start cannot be
// told from a machine cloned from it that runs now, whatever their names. Unreadable for a text that is no tag. A
// tag without the host name (as they were written before) is read as well.
InstanceState instanceState(std::string_view tag);
// The machine of a tag as a user may know it: its machine id and its host name (empty in a tag of the older kind).
// nullopt for a text that is no tag.
struct InstanceMachine {
    std::string id;
    std::string host;
};
std::optional<InstanceMachine> instanceMachine(std::string_view tag);
// What the tags take for this machine.
struct MachineFacts {
    std::string id;    // the machine id, else the host name
    std::string host;  // the host name
    std::string boot;  // the boot id, new at every start of the machine
};
// Test hook: other facts for this machine (nullopt: the system's), so that a test can play a machine cloned from
// this one, or this one after a restart.
void setMachineFactsForTesting(std::optional<MachineFacts> facts);
// Whether the program runs with full rights (root).
bool isAdministrator();

struct SystemVersion {
    AnsiString name;     // "Linux"
    AnsiString release;  // "6.1.0-18-amd64"
    int major = 0;
    int minor = 0;
};
SystemVersion systemVersion();
// The numbers from a kernel release text: "6.1.0-18-amd64" gives 6 and 1.
SystemVersion parseSystemVersion(std::string_view name, std::string_view release);

}  // namespace rt::process
