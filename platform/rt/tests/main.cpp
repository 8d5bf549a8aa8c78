// The main of every test program without windows: the tests run under the C library's locale the program
// runs under (the user's, with the number format "C"), so that a run under a user's locale tests the
// program as that user meets it.
#include <gtest/gtest.h>

#include "platform/rt/Process.h"

int main(int argc, char** argv) {
    rt::process::useProgramLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
