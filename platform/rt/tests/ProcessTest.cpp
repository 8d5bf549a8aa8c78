#include "platform/rt/Process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "TestFolder.h"
#include "platform/rt/WinError.h"

using namespace rt;
using namespace rt::process;
using rt::testing::slurp;
using rt::testing::TempFolder;

TEST(Process, CommandLinesSplitTheWindowsWay) {
    struct Case {
        const char* line;
        const char* program;
        std::vector<std::string> arguments;
    } cases[] = {
        {"prog a b", "prog", {"a", "b"}},
        {"  prog\t a   b  ", "prog", {"a", "b"}},
        {"\"C:/Program Files/x.exe\" /s", "C:/Program Files/x.exe", {"/s"}},
        {"C:\\dir\\prog.exe \"a b\"", "C:\\dir\\prog.exe", {"a b"}},  // backslashes of the program stay
        {"p \"a b c\" d e", "p", {"a b c", "d", "e"}},
        {"p \"ab\\\"c\" \"\\\\\" d", "p", {"ab\"c", "\\", "d"}},
        {"p a\\\\\\b d\"e f\"g h", "p", {"a\\\\\\b", "de fg", "h"}},
        {"p a\\\\\\\"b c d", "p", {"a\\\"b", "c", "d"}},
        {"p a\\\\\\\\\"b c\" d e", "p", {"a\\\\b c", "d", "e"}},
        {"p a\"b\"\" c d", "p", {"ab\"", "c", "d"}},  // "" in a group: a quote, and the group ends
        {"p \"\" x", "p", {"", "x"}},
        {"p \"open", "p", {"open"}},
        {"p c:\\temp\\ x", "p", {"c:\\temp\\", "x"}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CommandLine cl = splitCommandLine(c.line);
        EXPECT_EQ(cl.program, c.program);
        EXPECT_EQ(cl.arguments, c.arguments);
    }
}

TEST(Process, QuotedArgumentsSplitBackToThemselves) {
    const std::string args[] = {"plain", "with blank", "", "quote\"inside", "trailing\\", "C:\\a b\\", "\\\"", "tab\there"};
    for (const auto& a : args) {
        const CommandLine cl = splitCommandLine("p " + quoteArgument(a) + " end");
        ASSERT_EQ(cl.arguments.size(), 2u) << a;
        EXPECT_EQ(cl.arguments[0], a);
    }
    EXPECT_EQ(quoteArgument("plain"), "plain");
}

TEST(Process, StartAndWaitGivesTheExitCode) {
    EXPECT_EQ(startAndWait("/bin/sh -c \"exit 3\""), 3);
    EXPECT_EQ(startAndWait("sh -c \"kill -9 $$\""), 128 + 9);
    EXPECT_FALSE(startAndWait("/no/such/program").has_value());
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
    EXPECT_FALSE(startAndWait("/bin/true", "/no/such/folder").has_value());
    EXPECT_EQ(lastError(), winerr::kDirectory);
}

TEST(Process, RunAndCaptureCollectsStandardOutput) {
    TempFolder t;
    const CaptureResult r = runAndCapture("/bin/echo hallo \"daar wereld\"");
    EXPECT_TRUE(r.started);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "hallo daar wereld\n");
    // The working folder and Windows-1252 arguments (converted for the new program).
    const CaptureResult pwd = runAndCapture(CommandLine{"/bin/sh", {"-c", "pwd; printf %s \"$0\"", "caf\xE9"}}, t.path());
    EXPECT_EQ(pwd.output, t.path() + "\ncaf\xC3\xA9");
    const CaptureResult missing = runAndCapture("/no/such/program");
    EXPECT_FALSE(missing.started);
}

TEST(Process, TimeLimitKillsTheProgramAndItsChildren) {
    const CaptureResult r =
        runAndCapture("/bin/sh -c \"echo begun; sleep 60; echo never\"", {}, std::chrono::milliseconds(200));
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.output, "begun\n");
    EXPECT_EQ(r.exitCode, 128 + 9);
    EXPECT_EQ(lastError(), winerr::kWaitTimeout);
}

TEST(Process, CancelFlagKillsTheProgramAndItsChildren) {
    // Another thread sets the flag once the program has written its first line; without the flag the
    // program would run for a minute.
    std::atomic<bool> cancel{false};
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancel = true;
    });
    const CaptureResult r = runAndCapture(CommandLine{"/bin/sh", {"-c", "echo begun; sleep 60; echo never"}}, {},
                                          std::nullopt, &cancel);
    setter.join();
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 128 + 9);
    // A flag already set starts the program and ends it at once.
    const CaptureResult direct = runAndCapture(CommandLine{"/bin/sleep", {"60"}}, {}, std::nullopt, &cancel);
    EXPECT_TRUE(direct.cancelled);
    EXPECT_EQ(direct.output, "");
}

// A program that writes without end (yes) is ended once its output passes the limit; without the limit
// it would be collected until memory ran out.
TEST(Process, OutputBeyondTheLimitEndsTheProgramAndKeepsTheFirstBytes) {
    const CaptureResult r = runAndCapture(CommandLine{"/usr/bin/yes", {"regel"}}, {}, std::nullopt, nullptr, 100000);
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 128 + 9);
    ASSERT_EQ(r.output.size(), 100000u);
    EXPECT_EQ(r.output.substr(0, 12), "regel\nregel\n");
    // Output within the limit is whole.
    const CaptureResult klein = runAndCapture(CommandLine{"/bin/echo", {"hallo"}}, {}, std::nullopt, nullptr, 6);
    EXPECT_FALSE(klein.tooLarge);
    EXPECT_EQ(klein.output, "hallo\n");
}

// The caller's routine counts its calls and cancels the program at the third.
static CaptureOptions AnnuleertBijDeDerdeVraag(std::atomic<bool>& cancel, int& gevraagd) {
    CaptureOptions wachtend;
    wachtend.cancel = &cancel;
    wachtend.whileWaiting = [&cancel, &gevraagd] {
        if (++gevraagd == 3) cancel = true;
    };
    return wachtend;
}

// What the program reads on its standard input is handed over whole before it starts (more than a pipe holds,
// so that a caller writing it while the program does not read would wait); the caller's routine runs while the
// program runs, and may cancel it.
TEST(Process, RunAndCaptureHandsOverInputAndCallsTheCallerWhileItWaits) {
    std::string invoer;
    for (int i = 0; i < 100000; ++i) invoer += "regel " + std::to_string(i) + "\n";
    CaptureOptions metInvoer;
    metInvoer.input = invoer;
    const CaptureResult kopie = runAndCapture(CommandLine{"/bin/cat", {}}, {}, metInvoer);
    EXPECT_EQ(kopie.exitCode, 0);
    EXPECT_EQ(kopie.output, invoer);
    std::atomic<bool> cancel{false};
    int gevraagd = 0;
    const CaptureOptions wachtend = AnnuleertBijDeDerdeVraag(cancel, gevraagd);
    const CaptureResult r = runAndCapture(CommandLine{"/bin/sleep", {"60"}}, {}, wachtend);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(gevraagd, 3);
    EXPECT_EQ(r.exitCode, 128 + 9);
}

// A program may close its output and run on (or hang on its way out): the wait for its end keeps the time limit
// and the cancel flag, and calls the caller's routine all the while. Each program here would run a minute.
TEST(Process, AProgramThatClosedItsOutputIsWaitedForWithinTheLimitAndTheCallerIsCalled) {
    const CommandLine dichtEnSlapen{"/bin/sh", {"-c", "echo begun; exec >&-; exec sleep 60"}};
    const auto begin = std::chrono::steady_clock::now();
    const CaptureResult opTijd = runAndCapture(dichtEnSlapen, {}, std::chrono::milliseconds(300));
    EXPECT_TRUE(opTijd.timedOut);
    EXPECT_EQ(opTijd.output, "begun\n");
    EXPECT_EQ(opTijd.exitCode, 128 + 9);
    EXPECT_EQ(lastError(), winerr::kWaitTimeout);
    // Far below the minute, whatever the machine's speed.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(30));

    std::atomic<bool> cancel{false};
    int gevraagd = 0;
    const CaptureOptions wachtend = AnnuleertBijDeDerdeVraag(cancel, gevraagd);
    const CaptureResult geannuleerd = runAndCapture(dichtEnSlapen, {}, wachtend);
    EXPECT_TRUE(geannuleerd.cancelled);
    EXPECT_FALSE(geannuleerd.timedOut);
    EXPECT_EQ(gevraagd, 3);
    EXPECT_EQ(geannuleerd.exitCode, 128 + 9);

    // One that ends within the limit gives its own exit code; the routine ran while it was silent (every 50 ms,
    // some twenty times in its second).
    int tussendoor = 0;
    CaptureOptions metLimiet;
    metLimiet.timeLimit = std::chrono::seconds(300);
    metLimiet.whileWaiting = [&] { ++tussendoor; };
    const CaptureResult klaar = runAndCapture(CommandLine{"/bin/sh", {"-c", "exec >&-; sleep 1; exit 4"}}, {}, metLimiet);
    EXPECT_FALSE(klaar.timedOut);
    EXPECT_EQ(klaar.exitCode, 4);
    EXPECT_GE(tussendoor, 5);
}

// A program is also named by its file name as the file system has it: one in a folder whose name has no
// Windows-1252 form ("Ł") can be named only so. Such a name is never looked up in PATH.
TEST(Process, AProgramIsStartedByItsFileName) {
    TempFolder t;
    const std::string map = "Kantoor \xC5\x81\xC3\xB3" "d\xC5\xBA";  // "Łódź" in UTF-8
    std::filesystem::create_directory(t / map);
    const std::string programma = t.write(map + "/zeg", "#!/bin/sh\nprintf '%s' \"$1\"\n");
    std::filesystem::permissions(programma, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
    const CaptureResult r = runAndCapture(CommandLine{{}, {"caf\xE9"}, programma}, {}, CaptureOptions{});
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "caf\xC3\xA9");
    const CaptureResult zoeken = runAndCapture(CommandLine{{}, {}, "sh"}, {}, CaptureOptions{});
    EXPECT_FALSE(zoeken.started);
}

TEST(Process, StartProgramDoesNotWait) {
    TempFolder t;
    int pid = 0;
    // The started program waits for a file only this test writes afterwards.
    ASSERT_TRUE(startProgram(CommandLine{"/bin/sh", {"-c", "while [ ! -e go ]; do sleep 0.01; done; echo done > out"}},
                             t.path(), &pid));
    EXPECT_GT(pid, 0);
    t.write("go", "");
    for (int i = 0; i < 3000 && slurp(t / "out") != "done\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(slurp(t / "out"), "done\n");
    EXPECT_FALSE(startProgram("/no/such/program"));
    EXPECT_EQ(lastError(), winerr::kFileNotFound);
}

TEST(Process, EndProgramReachesOnlyARunningChildOfOurs) {
    TempFolder t;
    int pid = 0;
    // Ends itself only on the signal: "trap" writes before the shell exits.
    ASSERT_TRUE(startProgram(CommandLine{"/bin/sh", {"-c", "trap 'echo term > out; exit 0' TERM; touch up; "
                                                           "while :; do sleep 0.01; done"}},
                             t.path(), &pid));
    for (int i = 0; i < 3000 && !std::filesystem::exists(t / "up"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(endProgram(pid));
    for (int i = 0; i < 3000 && slurp(t / "out") != "term\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(slurp(t / "out"), "term\n");
    // Once collected, its number is no longer ours to signal.
    bool ended = false;
    for (int i = 0; i < 3000 && !ended; ++i) {
        ended = !endProgram(pid);
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(endProgram(::getpid()));
}

TEST(Process, SystemFacts) {
    EXPECT_FALSE(computerName().empty());
    EXPECT_EQ(isAdministrator(), ::geteuid() == 0);
    const SystemVersion v = parseSystemVersion("Linux", "6.1.0-18-amd64");
    EXPECT_EQ(v.name, "Linux");
    EXPECT_EQ(v.release, "6.1.0-18-amd64");
    EXPECT_EQ(v.major, 6);
    EXPECT_EQ(v.minor, 1);
    EXPECT_EQ(parseSystemVersion("Linux", "5").minor, 0);
    EXPECT_EQ(parseSystemVersion("Linux", "").major, 0);
    EXPECT_FALSE(systemVersion().name.empty());
}

// A program's tag tells it from every other: a running one is found running, one that ended (or whose number
// a later process got) ended, one of another machine or of another boot of this one cannot be looked at from
// here; a text that is no tag cannot be read.
TEST(Process, AnInstanceTagTellsARunningProgramFromAnEndedOne) {
    const AnsiString eigen = rt::process::instanceTag();
    EXPECT_EQ(rt::process::instanceState(eigen), rt::process::InstanceState::Running);
    EXPECT_EQ(eigen.find(';'), AnsiString::npos);
    EXPECT_EQ(eigen.find(' '), AnsiString::npos);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::pause();
        ::_exit(0);
    }
    const AnsiString ander = rt::process::instanceTag(kind);
    EXPECT_NE(ander, eigen);
    EXPECT_EQ(rt::process::instanceState(ander), rt::process::InstanceState::Running);
    ::kill(kind, SIGKILL);
    // Ended, but not yet collected by its parent (a crashed program whose parent is slow to reap it).
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(kind), &info, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(rt::process::instanceState(ander), rt::process::InstanceState::Ended);
    ::waitpid(kind, nullptr, 0);
    EXPECT_EQ(rt::process::instanceState(ander), rt::process::InstanceState::Ended);
    // machine:host:boot:pid:start, each part changed in turn.
    std::vector<std::string> deel;
    for (size_t k = 0, e; k <= eigen.size(); k = e + 1) {
        e = std::min(eigen.find(':', k), eigen.size());
        deel.push_back(eigen.substr(k, e - k));
    }
    ASSERT_EQ(deel.size(), 5u);
    EXPECT_EQ(deel[1], rt::cp1252::toUtf8(computerName()));
    const auto met = [&](size_t i, const std::string& v) {
        std::vector<std::string> d = deel;
        d[i] = v;
        return d[0] + ":" + d[1] + ":" + d[2] + ":" + d[3] + ":" + d[4];
    };
    EXPECT_EQ(rt::process::instanceState(met(0, "een-andere-machine")), rt::process::InstanceState::Unknown);
    EXPECT_EQ(rt::process::instanceState(met(1, "een-andere-naam")), rt::process::InstanceState::Running);
    EXPECT_EQ(rt::process::instanceState(met(2, "een-eerdere-start")), rt::process::InstanceState::Unknown);
    EXPECT_EQ(rt::process::instanceState(met(4, deel[4] + "1")), rt::process::InstanceState::Ended);
    for (const char* onzin : {"", "x", "a:b:c", "a:b:-1:2", ":::", "::::", "a:b:c:d:e:f", "a:b:c:1:x", "a:b:c:1:",
                              "a:b:c:0:5", "\x80\x81"})
        EXPECT_EQ(rt::process::instanceState(onzin), rt::process::InstanceState::Unreadable) << onzin;
}

// Office machines cloned from one image share the machine id, and those that kept the image's host name share
// that too; each start of a machine has a boot of its own. A tag of another boot may be of this machine before its
// last start or of a clone that runs now: from here it cannot be looked at, whatever the names say, in either form
// of the tag (the older one without the host name). A tag of this very boot is looked up whatever the name says
// now.
TEST(Process, AnotherBootOfThisMachineCannotBeLookedAt) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::pause();
        ::_exit(0);
    }
    struct Terug {
        pid_t kind;
        ~Terug() {
            rt::process::setMachineFactsForTesting(std::nullopt);
            ::kill(kind, SIGKILL);
            ::waitpid(kind, nullptr, 0);
        }
    } terug{kind};
    const std::string id = "0f3c2e8a9b7d4c1e8f6a5b4c3d2e1f00";
    rt::process::setMachineFactsForTesting(MachineFacts{id, "pc-balie", "b7e1c0de-0000-4000-8000-000000000001"});
    const AnsiString tag = rt::process::instanceTag(kind);
    ASSERT_EQ(tag.rfind(id + ":pc-balie:b7e1c0de-0000-4000-8000-000000000001:" + std::to_string(kind) + ":", 0), 0u)
        << tag;
    const std::string start = tag.substr(tag.rfind(':') + 1);
    const std::string ouder = id + ":b7e1c0de-0000-4000-8000-000000000001:" + std::to_string(kind) + ":" + start;
    struct Geval {
        const char* naam;
        MachineFacts hier;
        InstanceState nieuw, oud;
    } const gevallen[] = {
        {"the same machine, the same boot", {id, "pc-balie", "b7e1c0de-0000-4000-8000-000000000001"},
         InstanceState::Running, InstanceState::Running},
        {"the same boot under a new name", {id, "pc-kantoor", "b7e1c0de-0000-4000-8000-000000000001"},
         InstanceState::Running, InstanceState::Running},
        {"this machine after a restart, or a clone that kept the image's name",
         {id, "pc-balie", "b7e1c0de-0000-4000-8000-000000000002"}, InstanceState::Unknown, InstanceState::Unknown},
        {"a clone of this machine under a name of its own, or this one renamed after a restart",
         {id, "pc-achterkamer", "b7e1c0de-0000-4000-8000-000000000003"}, InstanceState::Unknown, InstanceState::Unknown},
        {"another machine", {"another-id", "pc-balie", "b7e1c0de-0000-4000-8000-000000000001"},
         InstanceState::Unknown, InstanceState::Unknown},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        rt::process::setMachineFactsForTesting(g.hier);
        EXPECT_EQ(rt::process::instanceState(tag), g.nieuw);
        EXPECT_EQ(rt::process::instanceState(ouder), g.oud);
    }
    // The machine each names, as a user may know it.
    ASSERT_TRUE(rt::process::instanceMachine(tag));
    EXPECT_EQ(rt::process::instanceMachine(tag)->id, id);
    EXPECT_EQ(rt::process::instanceMachine(tag)->host, "pc-balie");
    ASSERT_TRUE(rt::process::instanceMachine(ouder));
    EXPECT_EQ(rt::process::instanceMachine(ouder)->id, id);
    EXPECT_EQ(rt::process::instanceMachine(ouder)->host, "");
    EXPECT_FALSE(rt::process::instanceMachine("kapot"));
}
