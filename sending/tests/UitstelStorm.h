#pragma once
// The storm of lock rounds that the tests run in this program and in the peers at once: each round locks a
// random record, marks itself as the record's owner in a file beside the register, checks that nobody else
// owned it, clears the mark and unlocks. Two owners at once fail the storm.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "sending/RecordLocks.h"

namespace uitsteltest {

// Rounds done with the lock; -1 when a second owner was seen, -2 on an I/O failure.
inline int Storm(const std::string& Register, int Records, int Rondes, uint8_t Eigenaar, unsigned Zaad) {
    const int Fd = ::open((Register + ".eigenaar").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (Fd < 0) return -2;
    std::mt19937 Toeval(Zaad);
    int Gedaan = 0;
    for (int I = 0; I < Rondes; ++I) {
        const int Nr = static_cast<int>(Toeval() % static_cast<unsigned>(Records)) + 1;
        if (LockRecord(Register, Nr) != 0) continue;
        uint8_t Merk = 0;
        const ssize_t N = ::pread(Fd, &Merk, 1, Nr);
        if (N == 1 && Merk != 0) {
            ::close(Fd);
            return -1;
        }
        if (::pwrite(Fd, &Eigenaar, 1, Nr) != 1) return ::close(Fd), -2;
        const uint8_t Leeg = 0;
        if (::pwrite(Fd, &Leeg, 1, Nr) != 1) return ::close(Fd), -2;
        UnlockRecord(Register, Nr);
        ++Gedaan;
    }
    ::close(Fd);
    return Gedaan;
}

}  // namespace uitsteltest
