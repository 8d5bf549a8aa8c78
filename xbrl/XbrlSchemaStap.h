#pragma once
// The schema step of the message check: with a local copy of the taxonomy (VIT_NT15_DIR) the instance is
// validated against the entry point of the build's settings (never the schema the message itself names) by
// our validating program ("XbrlSchemaControle", beside the program), in a process of its own within bounds of
// files, bytes, memory and time. At a bound the process ends and its memory with it; the step never leaves
// anything running, and one step runs at a time. Waiting for it, the step calls its caller back, so that a
// window's thread keeps its windows answering and the user can cancel.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The entry point of a return and what it imports are a few dozen schemas of some tens of megabytes, read and
// applied in seconds; the parser holds some twelve bytes for every byte of a schema, a few hundred megabytes.
// The step reads at most this many files of the taxonomy, of at most this many bytes together, lets the parser
// hold at most this much memory and takes at most this long.
inline constexpr std::size_t XbrlSchemaMaxBestanden = 1000;
inline constexpr std::uint64_t XbrlSchemaMaxBytes = std::uint64_t{128} << 20;
inline constexpr std::uint64_t XbrlSchemaMaxGeheugen = std::uint64_t{1} << 30;
inline constexpr std::chrono::milliseconds XbrlSchemaMaxDuur{30000};

struct TSchemaGrenzen {
    std::size_t bestanden = XbrlSchemaMaxBestanden;
    std::uint64_t bytes = XbrlSchemaMaxBytes;
    std::uint64_t geheugen = XbrlSchemaMaxGeheugen;
    std::chrono::milliseconds duur = XbrlSchemaMaxDuur;
};

// How the step ended: it judged the message (its findings are the message's), or it did not, and its one finding
// says why: it ended at a bound or the taxonomy copy itself is faulty (a file refused or missing, a schema that
// does not parse), both the copy's problem; the validating program failed (it could not be started, it broke
// off, it was stopped from outside, or a step ran already); or the user cancelled it.
enum class SchemaStapEinde { Gevalideerd, Grens, Taxonomie, Mislukt, Geannuleerd };

struct TSchemaStapUitslag {
    SchemaStapEinde einde = SchemaStapEinde::Gevalideerd;
    std::vector<std::string> bevindingen;  // UTF-8, one a line
};

struct TSchemaStapOpdracht {
    std::string taxonomieMap;  // UTF-8
    std::string entrypoint;
    // The validating program by its file name (UTF-8): a folder whose name has no Windows-1252 form holds it too.
    std::string programma;
    TSchemaGrenzen grenzen;
    // Called about every 50 ms while the step runs, on the caller's thread; false cancels the step.
    std::function<bool()> tussendoor;
};

TSchemaStapUitslag VoerSchemaStapUit(std::string_view bericht, const TSchemaStapOpdracht& opdracht);

// The local copy of the taxonomy that VIT_NT15_DIR names; empty when it names none.
std::string XbrlTaxonomieMap();

// What a check takes unless its settings say otherwise: the validating program beside this program, and the
// bounds above. Tests put the build's program and bounds of their own in their place; nullopt: the program's
// own again.
struct TSchemaStapStandaard {
    std::string programma;  // UTF-8; empty when this program's folder is unknown
    TSchemaGrenzen grenzen;
};
TSchemaStapStandaard XbrlSchemaStapStandaard();
void ZetXbrlSchemaStapStandaard(std::optional<TSchemaStapStandaard> standaard);
