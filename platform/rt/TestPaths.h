#pragma once
// Where a test finds the source tree's test data and the built programs. Defined in a file that the build
// generates, so that no compile line carries the paths of one checkout (the compile cache serves every
// clone alike).

namespace rt::testpaths {

const char* SourceDir();
const char* BuildDir();

}  // namespace rt::testpaths
