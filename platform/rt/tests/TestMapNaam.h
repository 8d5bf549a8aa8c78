#pragma once
// The running test's name as one folder name: a parameterised test's name holds a "/", which would make
// the test's temporary folder a subfolder and leave its parent behind in the temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

inline std::string TestMapNaam() {
    std::string naam = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(naam.begin(), naam.end(), '/', '_');
    return naam;
}
