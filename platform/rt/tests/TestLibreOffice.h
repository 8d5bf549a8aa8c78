#pragma once
// LibreOffice as the tests run it, headless, to convert what the program writes or reads: each run keeps its
// state in a folder of the test's own. Its own profile keeps tests that run side by side apart from each other
// and from the user's profile. Its own cache of the installation's shared extensions keeps them apart on a
// freshly installed machine: there the first start run as root (as CI runs) creates the installation's cache
// folder, and of two first starts at once the one that finds the folder made meanwhile ends at once
// ("Unspecified Application Error", exit code 1) and converts nothing.
#include <string>
#include <vector>

namespace rt::testing {

// The converter's arguments that keep its state in folder (an absolute path without blanks or quotes).
inline std::vector<std::string> libreOfficeOwnState(const std::string& folder) {
    return {"-env:UserInstallation=file://" + folder + "/profiel",
            "-env:UNO_SHARED_PACKAGES_CACHE=file://" + folder + "/gedeeld"};
}

// The same for a shell's command line.
inline std::string libreOfficeOwnStateForShell(const std::string& folder) {
    std::string line;
    for (const std::string& argument : libreOfficeOwnState(folder)) line += " '" + argument + "'";
    return line;
}

}  // namespace rt::testing
