// The schema step on its own: the validating program run against the tests' copy of a taxonomy, ended at each of
// its bounds, on the clock and by a cancel, leaving nothing of itself behind; one step at a time; a warning of
// the validator no refusal, a message that does not parse one; the program looked for beside the program, in a
// folder of any name; a program stopped from outside or silent after closing its output said as what it is.
#include "xbrl/XbrlSchemaStap.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "xbrl/tests/XbrlInstantieControle.h"

namespace {

namespace fs = std::filesystem;

const std::string kEntrypointSchemaStap = "http://uitgever.test/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd";

// As little as the copy's schemas take: the root, which the instance schema declares with any content.
const std::string kBerichtSchemaStap =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\"/>\n";

TSchemaStapOpdracht opdrachtSchemaStap(const xbrltest::TestTaxonomie& t, const TSchemaGrenzen& grenzen = {}) {
    return {t.map().string(), kEntrypointSchemaStap, xbrltest::SchemaProgramma(), grenzen, {}};
}

std::size_t grootteSchemaStap(const fs::path& p) { return static_cast<std::size_t>(fs::file_size(p)); }

// The threads of this process.
std::size_t dradenSchemaStap() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& d : fs::directory_iterator("/proc/self/task")) ++n;
    return n;
}

// The validating programs this process runs (the system keeps 15 characters of a program's name).
std::vector<pid_t> schemaProgrammaNummersSchemaStap() {
    std::vector<pid_t> nummers;
    std::error_code fout;
    for (const auto& d : fs::directory_iterator("/proc", fout)) {
        std::ifstream stat(d.path() / "stat");
        std::string regel;
        if (!std::getline(stat, regel)) continue;
        const std::size_t open = regel.find('('), dicht = regel.rfind(')');
        if (open == std::string::npos || dicht == std::string::npos) continue;
        const std::string naam = regel.substr(open + 1, dicht - open - 1);
        // After the name: the state, then the parent's number.
        const long ouder = std::strtol(regel.c_str() + dicht + 4, nullptr, 10);
        if (naam == "XbrlSchemaContr" && ouder == ::getpid())
            nummers.push_back(static_cast<pid_t>(std::strtol(d.path().filename().c_str(), nullptr, 10)));
    }
    return nummers;
}

std::size_t schemaProgrammasSchemaStap() { return schemaProgrammaNummersSchemaStap().size(); }

// A program of a shell script in the folder given, in place of the validating program.
std::string scriptSchemaStap(const fs::path& map, const std::string& naam, const std::string& script) {
    const fs::path pad = map / naam;
    std::ofstream(pad, std::ios::binary) << "#!/bin/sh\n" << script << "\n";
    fs::permissions(pad, fs::perms::owner_exec, fs::perm_options::add);
    return pad.string();
}

// VIT_PROGRAM_PATH set for as long as it lives.
struct ProgrammaPadSchemaStap {
    explicit ProgrammaPadSchemaStap(const char* pad) { ::setenv("VIT_PROGRAM_PATH", pad, 1); }
    ~ProgrammaPadSchemaStap() { ::unsetenv("VIT_PROGRAM_PATH"); }
};

}  // namespace

// The copy holds a catalog, the entry point, an empty schema and the instance schema: four files, read in that
// order, the instance schema last. Beyond a bound of their number or of their bytes together, or of the memory
// the parser holds, the step ends with that one finding, which names the taxonomy and the bound; within them it
// validates.
TEST(XbrlSchemaStap, TheStepEndsAtItsBoundsOfFilesBytesAndMemory) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    const std::size_t alle = grootteSchemaStap(t.catalogus()) + grootteSchemaStap(t.map() / "ep" / "entry.xsd") +
                             grootteSchemaStap(t.leegSchema()) + grootteSchemaStap(t.instantieSchema());
    // 5,000 declarations of their own (1.2 MB) in the empty schema: the parser holds some tens of megabytes.
    const xbrltest::TestTaxonomie groot(kEntrypointSchemaStap);
    groot.VulLeegSchema(5000);
    const std::string in = "de taxonomie in " + t.map().string() + ": ";
    struct Geval {
        const char* wat;
        const xbrltest::TestTaxonomie& taxonomie;
        TSchemaGrenzen grenzen;
        SchemaStapEinde einde;
        std::string bevinding;  // empty: valid
    } const gevallen[] = {
        {"four files", t, {4, XbrlSchemaMaxBytes, XbrlSchemaMaxGeheugen, XbrlSchemaMaxDuur}, SchemaStapEinde::Gevalideerd, ""},
        {"three files", t, {3, XbrlSchemaMaxBytes, XbrlSchemaMaxGeheugen, XbrlSchemaMaxDuur}, SchemaStapEinde::Grens,
         in + "meer dan 3 schemabestanden; niet gevalideerd"},
        {"all bytes", t, {4, alle, XbrlSchemaMaxGeheugen, XbrlSchemaMaxDuur}, SchemaStapEinde::Gevalideerd, ""},
        {"a byte short", t, {4, alle - 1, XbrlSchemaMaxGeheugen, XbrlSchemaMaxDuur}, SchemaStapEinde::Grens,
         in + "schemabestanden van samen meer dan " + std::to_string(alle - 1) + " bytes; niet gevalideerd"},
        {"4 MiB of memory", groot, {4, XbrlSchemaMaxBytes, std::uint64_t{4} << 20, XbrlSchemaMaxDuur},
         SchemaStapEinde::Grens,
         "de taxonomie in " + groot.map().string() + ": de validatie vraagt meer dan 4 MiB geheugen; afgebroken"},
        {"a megabyte and a byte of memory", groot, {4, XbrlSchemaMaxBytes, (std::uint64_t{1} << 20) + 1, XbrlSchemaMaxDuur},
         SchemaStapEinde::Grens,
         "de taxonomie in " + groot.map().string() + ": de validatie vraagt meer dan 1048577 bytes geheugen; afgebroken"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdrachtSchemaStap(geval.taxonomie, geval.grenzen));
        EXPECT_EQ(u.einde, geval.einde);
        if (geval.bevinding.empty()) EXPECT_TRUE(u.bevindingen.empty()) << u.bevindingen.front();
        else EXPECT_EQ(u.bevindingen, std::vector<std::string>{geval.bevinding});
    }
    EXPECT_EQ(schemaProgrammasSchemaStap(), 0u);
}

// A taxonomy whose schemas take the parser far longer than the bound (a choice of 40,000 elements: half a minute
// of processor time) is ended on the clock: at a bound of a second the step says so, and nothing of it runs on,
// neither a thread nor the program, so that a second attempt runs alone and the program's end waits for nothing.
TEST(XbrlSchemaStap, TheStepEndsOnTheClockAndLeavesNothingRunning) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    t.VulLeegSchemaMetKeuze(40000);
    const std::size_t draden = dradenSchemaStap();
    for (int poging = 1; poging <= 2; ++poging) {
        SCOPED_TRACE(poging);
        const TSchemaStapUitslag u = VoerSchemaStapUit(
            kBerichtSchemaStap, opdrachtSchemaStap(t, {XbrlSchemaMaxBestanden, XbrlSchemaMaxBytes, XbrlSchemaMaxGeheugen,
                                                       std::chrono::milliseconds(1000)}));
        EXPECT_EQ(u.einde, SchemaStapEinde::Grens);
        EXPECT_EQ(u.bevindingen,
                  std::vector<std::string>{"de taxonomie in " + t.map().string() + ": de validatie duurt langer dan 1 s; afgebroken"});
        EXPECT_LE(dradenSchemaStap(), draden);
        EXPECT_EQ(schemaProgrammasSchemaStap(), 0u);
    }
}

// The step calls its caller while it waits; a false answer ends it at once, as cancelled. A step started from
// inside a step (a command of a window that answers while the first waits) never runs beside it: it is refused.
TEST(XbrlSchemaStap, TheCallerCanCancelTheStepAndNoStepRunsBesideAnother) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    t.VulLeegSchemaMetKeuze(40000);
    TSchemaStapOpdracht opdracht = opdrachtSchemaStap(t);
    int gevraagd = 0;
    std::optional<TSchemaStapUitslag> binnen;
    opdracht.tussendoor = [&] {
        if (!binnen) binnen = VoerSchemaStapUit(kBerichtSchemaStap, opdrachtSchemaStap(t));
        return ++gevraagd < 3;
    };
    const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
    EXPECT_EQ(gevraagd, 3);
    EXPECT_EQ(u.einde, SchemaStapEinde::Geannuleerd);
    EXPECT_EQ(u.bevindingen,
              std::vector<std::string>{"de validatie tegen de taxonomie in " + t.map().string() + " is geannuleerd"});
    ASSERT_TRUE(binnen);
    EXPECT_EQ(binnen->einde, SchemaStapEinde::Mislukt);
    EXPECT_EQ(binnen->bevindingen, std::vector<std::string>{"de validatie tegen de taxonomie in " + t.map().string() +
                                                            " is mislukt: er loopt al een validatie"});
    EXPECT_EQ(schemaProgrammasSchemaStap(), 0u);
}

// libxml2 warns that it skips a second import of a namespace from another file, and goes on: a warning is no
// finding, and the message is valid. What the validator calls an error still is one.
TEST(XbrlSchemaStap, AWarningOfTheValidatorIsNoRefusal) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    fs::copy_file(t.leegSchema(), t.map() / "dictionary" / "leeg2.xsd");
    std::ofstream(t.map() / "ep" / "entry.xsd", std::ios::binary | std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://uitgever.test/ep\">\n"
           "  <xs:import namespace=\"http://www.xbrl.org/2003/instance\"\n"
           "             schemaLocation=\"http://www.xbrl.org/2003/xbrl-instance-2003-12-31.xsd\"/>\n"
           "  <xs:import namespace=\"http://uitgever.test/leeg\" schemaLocation=\"../dictionary/leeg.xsd\"/>\n"
           "  <xs:import namespace=\"http://uitgever.test/leeg\" schemaLocation=\"../dictionary/leeg2.xsd\"/>\n"
           "</xs:schema>\n";
    const TSchemaStapUitslag goed = VoerSchemaStapUit(kBerichtSchemaStap, opdrachtSchemaStap(t));
    EXPECT_EQ(goed.einde, SchemaStapEinde::Gevalideerd);
    EXPECT_TRUE(goed.bevindingen.empty()) << goed.bevindingen.front();
    std::ofstream(t.instantieSchema(), std::ios::binary | std::ios::trunc) << xbrltest::TestTaxonomie::StrengInstantieSchema();
    const TSchemaStapUitslag fout = VoerSchemaStapUit(
        "<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\"><xbrli:a/></xbrli:xbrl>", opdrachtSchemaStap(t));
    EXPECT_EQ(fout.einde, SchemaStapEinde::Gevalideerd);
    ASSERT_EQ(fout.bevindingen.size(), 1u);
    EXPECT_NE(fout.bevindingen.front().find("{http://www.xbrl.org/2003/instance}xbrl'"), std::string::npos)
        << fout.bevindingen.front();
}

// The program is looked for beside the program that runs the check, never on the search path; a program that
// cannot be started ends the step with a finding that says so.
TEST(XbrlSchemaStap, TheValidatingProgramIsLookedForBesideTheProgram) {
    {
        const ProgrammaPadSchemaStap pad("/opt/kantoor/ZelWin2021");
        EXPECT_EQ(XbrlSchemaStapStandaard().programma, "/opt/kantoor/XbrlSchemaControle");
        const TSchemaGrenzen g = XbrlSchemaStapStandaard().grenzen;
        EXPECT_EQ(g.bestanden, 1000u);
        EXPECT_EQ(g.bytes, std::uint64_t{128} << 20);
        EXPECT_EQ(g.geheugen, std::uint64_t{1} << 30);
        EXPECT_EQ(g.duur, std::chrono::seconds(30));
    }
    {
        const ProgrammaPadSchemaStap pad("");
        EXPECT_EQ(XbrlSchemaStapStandaard().programma, "");
    }
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    TSchemaStapOpdracht opdracht = opdrachtSchemaStap(t);
    opdracht.programma = (t.map() / "XbrlSchemaControle").string();
    const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
    EXPECT_EQ(u.einde, SchemaStapEinde::Mislukt);
    EXPECT_EQ(u.bevindingen, std::vector<std::string>{"de validatie tegen de taxonomie in " + t.map().string() +
                                                      " is mislukt: het programma " + opdracht.programma +
                                                      " is niet te starten"});
}

// A validating program stopped by a signal from outside (the system's out-of-memory killer sends SIGKILL, a user
// SIGTERM) long before the processor time bound is not too slow: the step names the program and the signal. The
// real program is killed while it works on a taxonomy that would take it half a minute; the others are scripts
// that stop themselves at once.
TEST(XbrlSchemaStap, AProgramStoppedFromOutsideIsNamedWithTheSignalNotTakenForTheTimeBound) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    t.VulLeegSchemaMetKeuze(40000);
    const std::string mislukt = "de validatie tegen de taxonomie in " + t.map().string() + " is mislukt: het programma ";
    {
        TSchemaStapOpdracht opdracht = opdrachtSchemaStap(t);
        int gedood = 0;
        opdracht.tussendoor = [&] {
            for (const pid_t p : schemaProgrammaNummersSchemaStap()) gedood += ::kill(p, SIGKILL) == 0;
            return true;
        };
        const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
        EXPECT_GE(gedood, 1);
        EXPECT_EQ(u.einde, SchemaStapEinde::Mislukt);
        EXPECT_EQ(u.bevindingen, std::vector<std::string>{mislukt + opdracht.programma +
                                                          " is van buitenaf gestopt met signaal 9 (SIGKILL), zoals het "
                                                          "systeem een programma stopt bij een tekort aan geheugen"});
    }
    struct Geval {
        const char* script;
        std::string reden;
    } const gevallen[] = {
        {"kill -TERM $$", "is van buitenaf gestopt met signaal 15 (SIGTERM)"},
        {"kill -HUP $$", "is van buitenaf gestopt met signaal 1 (SIGHUP)"},
        // The processor time bound's own signal, a second's work short of that bound (1 s on the clock, 3 s of
        // processor time): sent by someone else.
        {"kill -XCPU $$", "is van buitenaf gestopt met signaal 24 (SIGXCPU)"},
        // A fault of the program's own stays what it was.
        {"kill -SEGV $$", "afgebroken door signaal 11"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.script);
        TSchemaStapOpdracht opdracht = opdrachtSchemaStap(
            t, {XbrlSchemaMaxBestanden, XbrlSchemaMaxBytes, XbrlSchemaMaxGeheugen, std::chrono::milliseconds(1000)});
        opdracht.programma = scriptSchemaStap(t.map(), "gestopt", geval.script);
        const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
        EXPECT_EQ(u.einde, SchemaStapEinde::Mislukt);
        const std::string verwacht = geval.reden.starts_with("is ")
                                         ? mislukt + opdracht.programma + " " + geval.reden
                                         : "de validatie tegen de taxonomie in " + t.map().string() + " is mislukt: " + geval.reden;
        EXPECT_EQ(u.bevindingen, std::vector<std::string>{verwacht});
    }
    EXPECT_EQ(schemaProgrammasSchemaStap(), 0u);
}

// The validating program judges the message: one that does not parse is refused with the parser's reason and
// where it stands, never passed as valid.
TEST(XbrlSchemaStap, AMessageThatDoesNotParseIsAFindingWithTheParsersReason) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    const std::string root = "<xbrli:xbrl xmlns:xbrli=\"http://www.xbrl.org/2003/instance\">";
    struct Geval {
        const char* wat;
        std::string bericht;
        std::string begin;  // the finding, up to the parser's words
    } const gevallen[] = {
        {"empty", "", "bericht niet welgevormd: leeg"},
        // The text ends on its fourth line, after the last line end.
        {"root not closed", "<?xml version=\"1.0\"?>\n" + root + "\n<xbrli:a/>\n", "bericht niet welgevormd: tekstregel 4: "},
        {"text after the root", root + "</xbrli:xbrl>\n<x/>", "bericht niet welgevormd: tekstregel 2: "},
        {"undeclared prefix", root + "\n<bd-i:a/></xbrli:xbrl>", "bericht niet welgevormd: tekstregel 2: "},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const TSchemaStapUitslag u = VoerSchemaStapUit(geval.bericht, opdrachtSchemaStap(t));
        EXPECT_EQ(u.einde, SchemaStapEinde::Gevalideerd);
        ASSERT_FALSE(u.bevindingen.empty());
        EXPECT_TRUE(u.bevindingen.front().starts_with(geval.begin)) << u.bevindingen.front();
        // The parser's words after the line.
        if (geval.begin.ends_with(": ")) {
            EXPECT_GT(u.bevindingen.front().size(), geval.begin.size()) << u.bevindingen.front();
        }
    }
}

// A validating program that closes its output and then does not end (hung on its way out) is waited for no
// longer than the bound, with the caller called all the while, and is ended there.
TEST(XbrlSchemaStap, AProgramThatClosedItsOutputEndsOnTheClockWhileTheCallerIsCalled) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    TSchemaStapOpdracht opdracht = opdrachtSchemaStap(
        t, {XbrlSchemaMaxBestanden, XbrlSchemaMaxBytes, XbrlSchemaMaxGeheugen, std::chrono::milliseconds(1000)});
    opdracht.programma = scriptSchemaStap(t.map(), "dicht", "echo klaar; exec >&-; exec sleep 60");
    int gevraagd = 0;
    opdracht.tussendoor = [&] { return ++gevraagd > 0; };
    const auto begin = std::chrono::steady_clock::now();
    const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
    EXPECT_EQ(u.einde, SchemaStapEinde::Grens);
    EXPECT_EQ(u.bevindingen,
              std::vector<std::string>{"de taxonomie in " + t.map().string() + ": de validatie duurt langer dan 1 s; afgebroken"});
    // Some twenty calls in the second, whatever the machine's speed at least a few; far below the minute.
    EXPECT_GE(gevraagd, 5);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(30));
}

// Installed in a folder whose name has no Windows-1252 form ("Ω"), the validating program is found beside the
// program by its real file name and validates; where it is really missing, the step names it with the folder it
// was looked for in, and without a known folder it names the program all the same.
TEST(XbrlSchemaStap, TheValidatingProgramIsFoundInAFolderNamedOutsideWindows1252) {
    const xbrltest::TestTaxonomie t(kEntrypointSchemaStap);
    const fs::path map = t.map() / "Kantoor \xCE\xA9";  // "Ω" in UTF-8
    fs::create_directory(map);
    fs::copy_file(xbrltest::SchemaProgramma(), map / "XbrlSchemaControle");
    const std::string mislukt = "de validatie tegen de taxonomie in " + t.map().string() + " is mislukt: het programma ";
    {
        const ProgrammaPadSchemaStap pad((map / "ZelWin2021").c_str());
        const TSchemaStapStandaard standaard = XbrlSchemaStapStandaard();
        EXPECT_EQ(standaard.programma, (map / "XbrlSchemaControle").string());
        TSchemaStapOpdracht opdracht = opdrachtSchemaStap(t);
        opdracht.programma = standaard.programma;
        const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
        EXPECT_EQ(u.einde, SchemaStapEinde::Gevalideerd);
        EXPECT_TRUE(u.bevindingen.empty()) << u.bevindingen.front();

        fs::remove(map / "XbrlSchemaControle");
        const TSchemaStapUitslag weg = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
        EXPECT_EQ(weg.einde, SchemaStapEinde::Mislukt);
        EXPECT_EQ(weg.bevindingen, std::vector<std::string>{mislukt + t.map().string() + "/Kantoor \xCE\xA9/XbrlSchemaControle"
                                                            " is niet te starten"});
    }
    const ProgrammaPadSchemaStap geenPad("");
    TSchemaStapOpdracht opdracht = opdrachtSchemaStap(t);
    opdracht.programma = XbrlSchemaStapStandaard().programma;
    const TSchemaStapUitslag u = VoerSchemaStapUit(kBerichtSchemaStap, opdracht);
    EXPECT_EQ(u.einde, SchemaStapEinde::Mislukt);
    EXPECT_EQ(u.bevindingen, std::vector<std::string>{mislukt + "XbrlSchemaControle is niet te starten: de map waarin het "
                                                                "moet staan is onbekend"});
}
