#pragma once
// The validating program of the message check's schema step ("XbrlSchemaControle", installed beside the
// program): the instance validated against the entry point of a local copy of the taxonomy, as xmllint --schema
// does, in a process of its own. Whatever libxml2 makes of a taxonomy, the work ends at the bounds the check
// gives, and its memory with it: the process sets its own limits before it reads anything and ends at once at
// a bound, and the check ends it at its time. It ends with its parent too.
//
// The call: the program with its bounds as arguments, in the order of TSchemaControleGrenzen, and the process
// number of the program that runs it; on its standard input the taxonomy's folder and the entry point, each on a line of its own (UTF-8), and then the message.
// Its output: a line per finding of the message or of the taxonomy itself, written at once (what was written before a kill is read), and "klaar" after a
// complete run (exit code 0); or, at a bound, one line naming it (exit code 3). A message that does not parse is a
// finding, with the parser's reason; a run that could not judge the message for another reason ends without
// "klaar" (exit code 2).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace schemacontrole {

struct TSchemaControleGrenzen {
    std::size_t bestanden = 0;     // files of the taxonomy it opens, the catalog included
    std::uint64_t bytes = 0;       // their bytes together
    std::uint64_t geheugen = 0;    // what the parser holds at once, in bytes
    unsigned cpuSeconden = 0;      // processor time, a bound beside the check's own on the clock
};

// The lines of the output.
inline constexpr std::string_view RegelBevinding = "bevinding ";
// A finding while the entry point and what it imports are read: the taxonomy copy's, not the message's.
inline constexpr std::string_view RegelTaxonomie = "taxonomie ";
inline constexpr std::string_view RegelGrens = "grens ";
inline constexpr std::string_view RegelKlaar = "klaar";
// The bounds as a grens line names them.
inline constexpr std::string_view GrensBestanden = "bestanden";
inline constexpr std::string_view GrensBytes = "bytes";
inline constexpr std::string_view GrensGeheugen = "geheugen";

inline constexpr int AfloopKlaar = 0;
inline constexpr int AfloopGrens = 3;

// What the program reads on its standard input at most: the message's own bound and room for the two lines.
inline constexpr std::size_t InvoerMaxBytes = std::size_t{9} << 20;

}  // namespace schemacontrole
