#pragma once
// The built stand-in sending program and its library loader, which the tests start as processes. Their
// paths come from the generated test paths, not from a compile line, so that the compile cache serves
// every clone alike.
#include <string>

#include "platform/rt/TestPaths.h"

namespace qtrsimtest {

inline std::string Programma() { return std::string(rt::testpaths::BuildDir()) + "/sendprogram/sendprogram"; }
inline std::string Lader() { return std::string(rt::testpaths::BuildDir()) + "/sendprogram/qtrsim_lader"; }

}  // namespace qtrsimtest
