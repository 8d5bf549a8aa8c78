#pragma once
// Builds the element table and the data-type table of the return message from lists shaped like the
// taxonomy's dictionary (xbrl/taxonomy/*.tsv). Runs at build time; fields a list leaves empty are set by
// fixed rules, and the listing says for every field where its value came from.
#include <stdexcept>
#include <string>
#include <vector>

namespace xbrlgen {

// A list as read from disk: its name (for messages) and its text.
struct Invoerbestand {
    std::string naam;
    std::string tekst;
};

// The generated header (one constant per record), source (both tables) and listing.
struct Uitvoer {
    std::string header;
    std::string bron;
    std::string lijst;
};

// A fault in a list: the message starts with the file name and line ("report.tsv:12: ...").
class EGeneratorFout : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

Uitvoer Genereer(const Invoerbestand& types, const std::vector<Invoerbestand>& lijsten);

}  // namespace xbrlgen
