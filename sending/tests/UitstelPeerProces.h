#pragma once
// The peer program started from a test: its standard input and output are pipes, so that the test reads
// what it reports ("locked 3", "held") and tells it to let go with a line.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/rt/TestPaths.h"

namespace uitsteltest {

inline std::string PeerProgramma() { return std::string(rt::testpaths::BuildDir()) + "/sending/uitstel_peer"; }

class TPeerProces {
public:
    explicit TPeerProces(const std::vector<std::string>& Argumenten) {
        int In[2], Uit[2];
        if (::pipe(In) != 0 || ::pipe(Uit) != 0) return;
        Pid_ = ::fork();
        if (Pid_ == 0) {
            ::dup2(In[0], 0);
            ::dup2(Uit[1], 1);
            ::close(In[1]);
            ::close(Uit[0]);
            std::vector<char*> Argv;
            const std::string Prog = PeerProgramma();
            Argv.push_back(const_cast<char*>(Prog.c_str()));
            for (const std::string& A : Argumenten) Argv.push_back(const_cast<char*>(A.c_str()));
            Argv.push_back(nullptr);
            ::execv(Prog.c_str(), Argv.data());
            ::_exit(127);
        }
        ::close(In[0]);
        ::close(Uit[1]);
        Schrijf_ = In[1];
        Lees_ = Uit[0];
    }
    ~TPeerProces() {
        if (Pid_ > 0 && Status_ < 0) {
            ::kill(Pid_, SIGKILL);
            Wacht();
        }
        if (Schrijf_ >= 0) ::close(Schrijf_);
        if (Lees_ >= 0) ::close(Lees_);
    }
    TPeerProces(const TPeerProces&) = delete;
    TPeerProces& operator=(const TPeerProces&) = delete;

    // The next line the peer prints, without its newline; empty when it ended.
    std::string Regel() {
        std::string R;
        char C;
        while (::read(Lees_, &C, 1) == 1 && C != '\n') R += C;
        return R;
    }
    // Tells the peer to let go.
    void Los() {
        if (Schrijf_ >= 0 && ::write(Schrijf_, "\n", 1) != 1) {
        }
    }
    // The exit code.
    int Wacht() {
        if (Status_ >= 0 || Pid_ <= 0) return Status_;
        int S = 0;
        ::waitpid(Pid_, &S, 0);
        Status_ = WIFEXITED(S) ? WEXITSTATUS(S) : 128;
        return Status_;
    }
    // Runs the peer to its end; its whole output.
    static int Draai(const std::vector<std::string>& Argumenten, std::string* Uitvoer = nullptr) {
        TPeerProces P(Argumenten);
        std::string Alles, R;
        while (!(R = P.Regel()).empty()) Alles += R + "\n";
        if (Uitvoer) *Uitvoer = Alles;
        return P.Wacht();
    }

private:
    pid_t Pid_ = -1;
    int Schrijf_ = -1, Lees_ = -1;
    int Status_ = -1;
};

}  // namespace uitsteltest
