/*
 * Checks the layer that turns errno values into Windows error numbers, finds their Dutch text and
 * keeps the last error per thread. The first test pins single pairs, the second sends errno values
 * 0 to 199 through mapping and text lookup together, and the third sets an error in two threads to
 * see that neither reaches the other.
 */
#include "platform/rt/WinError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

using namespace rt;

TEST(WinError, ErrnoMapsToTheWindowsNumbers) {
    struct Case {
        // The two EEXIST rows differ only in existsCode, which picks between 80 and 183.
        int errnoValue, existsCode, expected;
    } cases[] = {
        {ENOENT, winerr::kFileExists, 2},   {ENOTDIR, winerr::kFileExists, 3},
        {EACCES, winerr::kFileExists, 5},   {EPERM, winerr::kFileExists, 5},
        {EBUSY, winerr::kFileExists, 32},   {ETXTBSY, winerr::kFileExists, 32},
        {EEXIST, winerr::kFileExists, 80},  {EEXIST, winerr::kAlreadyExists, 183},
        {ENOSPC, winerr::kFileExists, 112}, {EROFS, winerr::kFileExists, 19},
        {ENOTEMPTY, winerr::kFileExists, 145}, {ENAMETOOLONG, winerr::kFileExists, 206},
        {EXDEV, winerr::kFileExists, 17},   {EPROTO, winerr::kFileExists, 31},  // no counterpart
    };
    for (const auto& c : cases)
        EXPECT_EQ(winErrorFromErrno(c.errnoValue, c.existsCode), c.expected) << "errno " << c.errnoValue;
}

TEST(WinError, EveryNumberHasADutchText) {
    EXPECT_EQ(winErrorText(2), "Het systeem kan het opgegeven bestand niet vinden.");
    EXPECT_EQ(winErrorText(3), "Het systeem kan het opgegeven pad niet vinden.");
    EXPECT_EQ(winErrorText(5), "Toegang geweigerd.");
    EXPECT_EQ(winErrorText(32),
              "Het proces heeft geen toegang tot het bestand omdat het door een ander proces wordt gebruikt.");
    EXPECT_EQ(winErrorText(112), "Er is onvoldoende ruimte op de schijf.");
    // Every number the mapping can produce has a text of its own.
    for (int e = 0; e < 200; ++e) {
        const int code = winErrorFromErrno(e, e % 2 ? winerr::kFileExists : winerr::kAlreadyExists);
        // rfind from position 0 can match only at the start, so npos means the text does not begin
        // with the fallback's words.
        EXPECT_EQ(winErrorText(code).rfind("Onbekende fout", 0), std::string::npos) << "code " << code;
    }
    EXPECT_EQ(winErrorText(9999), "Onbekende fout 9999.");
}

TEST(WinError, LastErrorBelongsToItsThread) {
    EXPECT_FALSE(failFromErrno(ENOENT));
    EXPECT_EQ(lastError(), 2);
    // Starts at -1, so that the 0 expected below must have come from the thread.
    int other = -1;
    std::thread([&] {
        other = lastError();
        fail(5);
    }).join();
    EXPECT_EQ(other, 0);
    EXPECT_EQ(lastError(), 2);
}
