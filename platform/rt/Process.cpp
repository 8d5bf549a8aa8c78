#include "platform/rt/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

extern char** environ;

namespace rt::process {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Frees what posix_spawn needs, whatever way the spawn ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
        // The child starts with default signal handling and nothing blocked, whatever we changed.
        sigset_t none, defaults;
        sigemptyset(&none);
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        sigaddset(&defaults, SIGCHLD);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    }
    ~SpawnSetup() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    short flags = 0;
};

// Spawns the program; the pid, or -1 with the last error set.
pid_t spawn(const CommandLine& command, std::string_view workingFolder, SpawnSetup& setup) {
    if (command.program.empty() && command.programFile.empty()) {
        fail(winerr::kFileNotFound);
        return -1;
    }
    std::string program;
    if (!command.programFile.empty()) {
        std::error_code ec;
        program = std::filesystem::absolute(command.programFile, ec).string();
        if (ec) {
            failFromErrno(ec.value());
            return -1;
        }
    } else {
        program = paths::toSystem(command.program);
        if (program.find('/') != std::string::npos && program[0] != '/')
            program = paths::toSystem(paths::absolutePath(command.program));
    }
    if (!workingFolder.empty()) {
        const std::string folder = paths::toSystem(workingFolder);
        if (::access(folder.c_str(), X_OK) != 0) {
            fail(winerr::kDirectory);
            return -1;
        }
        posix_spawn_file_actions_addchdir_np(&setup.actions, folder.c_str());
    }
    std::vector<std::string> args;
    args.push_back(program);
    // An argument that begins with the home's "~" is a path there, as a shell would pass it.
    for (const auto& a : command.arguments) args.push_back(paths::toSystem(a));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnattr_setflags(&setup.attr, setup.flags);
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attr, argv.data(), environ);
    if (rc != 0) {
        failFromErrno(rc);
        return -1;
    }
    return pid;
}

// The children startProgram started and nobody has collected yet.
std::mutex& runningMutex() {
    static std::mutex m;
    return m;
}
std::set<int>& runningChildren() {
    static std::set<int> children;
    return children;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return exitCodeOf(status);
}

}  // namespace

CommandLine splitCommandLine(std::string_view line) {
    CommandLine out;
    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    // The program name: quotes only group, backslashes are literal.
    bool quoted = false;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') quoted = !quoted;
        else if (isBlank(c) && !quoted) break;
        else out.program += c;
    }
    for (;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) break;
        AnsiString arg;
        quoted = false;
        while (i < line.size() && (quoted || !isBlank(line[i]))) {
            size_t backslashes = 0;
            while (i < line.size() && line[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < line.size() && line[i] == '"') {
                arg.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    arg += '"';
                } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    arg += '"';  // "" inside a group: one quote, and the group ends
                    ++i;
                    quoted = false;
                } else {
                    quoted = !quoted;
                }
                ++i;
            } else {
                arg.append(backslashes, '\\');
                if (i < line.size() && (quoted || !isBlank(line[i]))) arg += line[i++];
            }
        }
        out.arguments.push_back(std::move(arg));
    }
    return out;
}

AnsiString quoteArgument(std::string_view argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos) return AnsiString(argument);
    AnsiString out = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote gets one of its own.
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');  // before the closing quote
    out += '"';
    return out;
}

bool startProgram(const CommandLine& command, std::string_view workingFolder, int* pid) {
    SpawnSetup setup;
    const pid_t child = spawn(command, workingFolder, setup);
    if (child < 0) return false;
    if (pid) *pid = child;
    {
        std::lock_guard<std::mutex> lock(runningMutex());
        runningChildren().insert(child);
    }
    // Nobody waits for it, so a thread of ours collects its end (no zombie is left). It first waits without
    // collecting, so the number stays taken until the child has left the running list: endProgram can never
    // reach another process that got the number since.
    std::thread([child] {
        siginfo_t info{};
        while (::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
        }
        {
            std::lock_guard<std::mutex> lock(runningMutex());
            runningChildren().erase(child);
        }
        waitFor(child);
    }).detach();
    return true;
}

bool endProgram(int pid) {
    std::lock_guard<std::mutex> lock(runningMutex());
    if (!runningChildren().contains(pid)) return false;
    return ::kill(pid, SIGTERM) == 0;
}

bool startProgram(std::string_view commandLine, std::string_view workingFolder) {
    return startProgram(splitCommandLine(commandLine), workingFolder);
}

std::optional<int> startAndWait(const CommandLine& command, std::string_view workingFolder) {
    SpawnSetup setup;
    const pid_t child = spawn(command, workingFolder, setup);
    if (child < 0) return std::nullopt;
    return waitFor(child);
}

std::optional<int> startAndWait(std::string_view commandLine, std::string_view workingFolder) {
    return startAndWait(splitCommandLine(commandLine), workingFolder);
}

CaptureResult runAndCapture(const CommandLine& command, std::string_view workingFolder,
                            std::optional<std::chrono::milliseconds> timeLimit, const std::atomic<bool>* cancel,
                            std::size_t outputLimit) {
    CaptureOptions options;
    options.timeLimit = timeLimit;
    options.cancel = cancel;
    options.outputLimit = outputLimit;
    return runAndCapture(command, workingFolder, options);
}

CaptureResult runAndCapture(const CommandLine& command, std::string_view workingFolder, const CaptureOptions& options) {
    CaptureResult result;
    // The input in a file of memory, whole before the program starts: it reads at its own pace and the
    // caller never waits on a full pipe.
    int inputFd = -1;
    if (!options.input.empty()) {
        inputFd = ::memfd_create("input", MFD_CLOEXEC);
        std::string_view rest = options.input;
        while (inputFd >= 0 && !rest.empty()) {
            const ssize_t w = ::write(inputFd, rest.data(), rest.size());
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                failFromErrno(errno);
                ::close(inputFd);
                return result;
            }
            rest.remove_prefix(static_cast<size_t>(w));
        }
        if (inputFd < 0 || ::lseek(inputFd, 0, SEEK_SET) != 0) {
            failFromErrno(errno);
            if (inputFd >= 0) ::close(inputFd);
            return result;
        }
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        failFromErrno(errno);
        if (inputFd >= 0) ::close(inputFd);
        return result;
    }
    SpawnSetup setup;
    if (inputFd >= 0) posix_spawn_file_actions_adddup2(&setup.actions, inputFd, STDIN_FILENO);
    else posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, pipeFds[1], STDOUT_FILENO);
    // Its own process group, so a time-out ends the program's children too.
    posix_spawnattr_setpgroup(&setup.attr, 0);
    setup.flags |= POSIX_SPAWN_SETPGROUP;
    const pid_t child = spawn(command, workingFolder, setup);
    ::close(pipeFds[1]);
    if (inputFd >= 0) ::close(inputFd);
    if (child < 0) {
        ::close(pipeFds[0]);
        return result;
    }
    result.started = true;

    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + options.timeLimit.value_or(std::chrono::milliseconds(0));
    constexpr std::chrono::milliseconds step(50);
    auto lastCall = start;
    // Between two waits: the caller's routine when it is due, then the cancel flag and the time limit. False
    // when the wait ends here; else how long the next wait may take (-1: without end).
    int waitMs = -1;
    const auto waitOn = [&] {
        if (options.whileWaiting && std::chrono::steady_clock::now() - lastCall >= step) {
            options.whileWaiting();
            lastCall = std::chrono::steady_clock::now();
        }
        if (options.cancel && options.cancel->load()) {
            result.cancelled = true;
            return false;
        }
        waitMs = -1;
        if (options.timeLimit) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                result.timedOut = true;
                return false;
            }
            waitMs = static_cast<int>(std::min<long long>(left.count(), INT_MAX));
        }
        if ((options.cancel || options.whileWaiting) && (waitMs < 0 || waitMs > step.count()))
            waitMs = static_cast<int>(step.count());
        return true;
    };
    char buf[4096];
    while (waitOn()) {
        pollfd p{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, waitMs);
        if (ready < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (ready == 0) continue;  // the deadline and the cancel flag are checked above
        const ssize_t r = ::read(pipeFds[0], buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (r == 0) break;
        if (options.outputLimit > 0 && result.output.size() + static_cast<size_t>(r) > options.outputLimit) {
            result.output.append(buf, options.outputLimit - result.output.size());
            result.tooLarge = true;
            break;
        }
        result.output.append(buf, static_cast<size_t>(r));
    }
    // The output has ended, but the program may run on (it closed its output and went on, or hangs on its way
    // out): its end is waited for under the same limit, flag and routine.
    int status = 0;
    rusage usage{};
    bool ended = false;
    if (!result.timedOut && !result.cancelled && !result.tooLarge) {
        // Readable once the program has ended; a system without it is looked at every few milliseconds.
        const int endFd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
        while (!ended && waitOn()) {
            const pid_t w = ::wait4(child, &status, waitMs < 0 && !options.whileWaiting ? 0 : WNOHANG, &usage);
            if (w == child) ended = true;
            else if (w < 0 && errno != EINTR) break;
            else if (w == 0) {
                pollfd p{endFd, POLLIN, 0};
                ::poll(&p, endFd >= 0 ? 1 : 0, endFd >= 0 ? waitMs : std::min(waitMs < 0 ? 5 : waitMs, 5));
            }
        }
        if (endFd >= 0) ::close(endFd);
    }
    // Killed before the pipe closes: a program still writing ends by the kill, not by a broken pipe.
    if (result.timedOut || result.cancelled || result.tooLarge) ::kill(-child, SIGKILL);
    ::close(pipeFds[0]);
    if (!ended) {
        while (::wait4(child, &status, 0, &usage) < 0)
            if (errno != EINTR) return result;
    }
    result.exitCode = exitCodeOf(status);
    result.processorTime = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    if (result.timedOut) fail(winerr::kWaitTimeout);
    return result;
}

CaptureResult runAndCapture(std::string_view commandLine, std::string_view workingFolder,
                            std::optional<std::chrono::milliseconds> timeLimit) {
    return runAndCapture(splitCommandLine(commandLine), workingFolder, timeLimit);
}

AnsiString computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        failFromErrno(errno);
        return {};
    }
    return cp1252::fromUtf8(name);
}

namespace {

// The first line of a small system file, without its line end; empty when there is none.
std::string processFirstLine(const char* path) {
    const auto text = files::readFile(path, 4096);
    if (!text) return {};
    const size_t end = text->find_first_of("\r\n");
    return text->substr(0, end);
}

// A text as a part of a tag: a ":" would split the tag, a ";" or a blank the list it is kept in; each becomes ".".
std::string tagPart(std::string text) {
    for (char& c : text)
        if (c == ':' || c == ';' || static_cast<unsigned char>(c) <= ' ') c = '.';
    return text;
}

std::optional<MachineFacts>& machineFactsForTesting() {
    static std::optional<MachineFacts> facts;
    return facts;
}

// The machine id stays the same across starts and names; a machine without one goes by its host name.
MachineFacts machineFacts() {
    if (machineFactsForTesting()) return *machineFactsForTesting();
    MachineFacts facts;
    facts.host = tagPart(cp1252::toUtf8(computerName()));
    facts.id = tagPart(processFirstLine("/etc/machine-id"));
    if (facts.id.empty()) facts.id = facts.host;
    facts.boot = tagPart(processFirstLine("/proc/sys/kernel/random/boot_id"));
    return facts;
}

// The moment a process started, in clock ticks after the machine's start (field 22 of its stat line, which
// follows the program name in parentheses); empty when there is no such process, or only what is left of one that
// ended and was not collected yet (state Z or X, field 3).
std::string processStart(int pid) {
    const std::string stat = processFirstLine(("/proc/" + std::to_string(pid) + "/stat").c_str());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return {};
    size_t k = close + 1;
    for (int field = 3; field <= 22; ++field) {
        while (k < stat.size() && stat[k] == ' ') ++k;
        const size_t end = std::min(stat.find(' ', k), stat.size());
        const std::string_view value = std::string_view(stat).substr(k, end - k);
        if (field == 3 && (value == "Z" || value == "X")) return {};
        if (field == 22) return std::string(value);
        k = end;
    }
    return {};
}

bool isNumber(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

AnsiString instanceTag() { return instanceTag(::getpid()); }

AnsiString instanceTag(int pid) {
    const MachineFacts here = machineFacts();
    return cp1252::fromUtf8(here.id + ":" + here.host + ":" + here.boot + ":" + std::to_string(pid) + ":" +
                            processStart(pid));
}

namespace {

// The parts of a tag: machine:host:boot:pid:start; before tags named the host, machine:boot:pid:start.
struct TagParts {
    std::string_view machine, host, boot;
    int pid = 0;
    std::string_view start;
};

std::optional<TagParts> tagParts(std::string_view tag) {
    std::vector<std::string_view> part;
    for (size_t k = 0; part.size() <= 5;) {
        const size_t end = std::min(tag.find(':', k), tag.size());
        part.push_back(tag.substr(k, end - k));
        if (end == tag.size()) break;
        k = end + 1;
    }
    if (part.size() != 4 && part.size() != 5) return std::nullopt;
    TagParts t;
    t.machine = part[0];
    if (part.size() == 5) t.host = part[1];
    t.boot = part[part.size() - 3];
    const std::string_view pidText = part[part.size() - 2];
    t.start = part.back();
    if (t.machine.empty() || !isNumber(pidText) || pidText.size() > 9 || !isNumber(t.start)) return std::nullopt;
    t.pid = std::stoi(std::string(pidText));
    if (t.pid <= 0) return std::nullopt;
    return t;
}

}  // namespace

InstanceState instanceState(std::string_view tag) {
    const std::optional<TagParts> t = tagParts(tag);
    if (!t) return InstanceState::Unreadable;
    const MachineFacts here = machineFacts();
    if (t->machine != here.id) return InstanceState::Unknown;
    // This machine before its last start, or a machine cloned from it that runs now, under another name or the
    // image's: nothing here tells them apart.
    if (t->boot != here.boot) return InstanceState::Unknown;
    // The boot tells the machine; a host renamed since the tag was written changes nothing.
    return processStart(t->pid) == t->start ? InstanceState::Running : InstanceState::Ended;
}

std::optional<InstanceMachine> instanceMachine(std::string_view tag) {
    const std::optional<TagParts> t = tagParts(tag);
    if (!t) return std::nullopt;
    return InstanceMachine{std::string(t->machine), std::string(t->host)};
}

void setMachineFactsForTesting(std::optional<MachineFacts> facts) { machineFactsForTesting() = std::move(facts); }

bool isAdministrator() { return ::geteuid() == 0; }

SystemVersion parseSystemVersion(std::string_view name, std::string_view release) {
    SystemVersion v;
    v.name = cp1252::fromUtf8(name);
    v.release = cp1252::fromUtf8(release);
    size_t i = 0;
    auto number = [&]() {
        int n = 0;
        while (i < release.size() && release[i] >= '0' && release[i] <= '9' && n < 100000)
            n = n * 10 + (release[i++] - '0');
        return n;
    };
    v.major = number();
    if (i < release.size() && release[i] == '.') {
        ++i;
        v.minor = number();
    }
    return v;
}

SystemVersion systemVersion() {
    utsname u{};
    if (::uname(&u) != 0) return parseSystemVersion("Linux", "");
    return parseSystemVersion(u.sysname, u.release);
}

namespace {
std::vector<AnsiString>& parametersOfThisProgram() {
    static std::vector<AnsiString> p;
    return p;
}
}  // namespace

void useProgramLocale() {
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

const std::vector<AnsiString>& programParameters() { return parametersOfThisProgram(); }
void setProgramParameters(std::vector<AnsiString> parameters) { parametersOfThisProgram() = std::move(parameters); }

}  // namespace rt::process
