#include "xbrl/XbrlSchemaStap.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/rt/Process.h"
#include "platform/rt/SpecialFolders.h"
#include "xbrl/schemacontrole/SchemaControle.h"

namespace {

constexpr const char* kSchemaProgramma = "XbrlSchemaControle";

// The program's output is a hundred findings at most, each a line of a few kilobytes at most.
constexpr std::size_t kUitvoerMaxBytes = std::size_t{1} << 20;

std::optional<TSchemaStapStandaard>& standaardVanTests() {
    static std::optional<TSchemaStapStandaard> standaard;
    return standaard;
}

std::string geheugenTekst(std::uint64_t bytes) {
    constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB" : std::to_string(bytes) + " bytes";
}

std::string duurTekst(std::chrono::milliseconds duur) {
    return duur.count() % 1000 == 0 ? std::to_string(duur.count() / 1000) + " s" : std::to_string(duur.count()) + " ms";
}

// The system counts processor time in ticks and reports it in microseconds: at its bound the time reported
// may fall a little short of it.
constexpr std::chrono::milliseconds kProcessortijdMarge{100};

// A signal the program brings on itself (a fault of its own, a write to a closed output, a file too large),
// against one another process sends it.
bool isVanBuiten(int signaal) {
    switch (signaal) {
        case SIGSEGV: case SIGBUS: case SIGFPE: case SIGILL: case SIGABRT: case SIGSYS: case SIGTRAP: case SIGPIPE:
        case SIGXFSZ:
            return false;
        default:
            return true;
    }
}

std::string signaalTekst(int signaal) {
    const char* naam = ::sigabbrev_np(signaal);
    std::string tekst = "signaal " + std::to_string(signaal) + (naam ? std::string(" (SIG") + naam + ")" : std::string());
    // The one that cannot be caught, which the system sends when memory runs out.
    if (signaal == SIGKILL) tekst += ", zoals het systeem een programma stopt bij een tekort aan geheugen";
    return tekst;
}

// One step at a time: a call from another thread waits for the step that runs; one from inside it (a command of
// a window that answers while the step waits) is refused.
std::mutex& stapSlot() {
    static std::mutex m;
    return m;
}
thread_local bool stapLoopt = false;

}  // namespace

TSchemaStapUitslag VoerSchemaStapUit(std::string_view bericht, const TSchemaStapOpdracht& opdracht) {
    std::error_code fout;
    std::string map = std::filesystem::absolute(opdracht.taxonomieMap, fout).lexically_normal().string();
    while (map.size() > 1 && map.back() == '/') map.pop_back();
    TSchemaStapUitslag uitslag;
    // The step did not judge the message: the one finding names the taxonomy and what stopped it.
    const auto afgebroken = [&](SchemaStapEinde einde, std::string tekst) {
        uitslag.einde = einde;
        uitslag.bevindingen = {std::move(tekst)};
        return uitslag;
    };
    const std::string taxonomie = "de taxonomie in " + map + ": ";
    const std::string mislukt = "de validatie tegen de taxonomie in " + map + " is mislukt: ";
    if (stapLoopt) return afgebroken(SchemaStapEinde::Mislukt, mislukt + "er loopt al een validatie");
    const std::lock_guard<std::mutex> slot(stapSlot());
    struct Loopt {
        Loopt() { stapLoopt = true; }
        ~Loopt() { stapLoopt = false; }
    } const loopt;

    const TSchemaGrenzen& g = opdracht.grenzen;
    // The processor time two seconds beyond the time on the clock, which the wait below holds first.
    const auto cpuSeconden = static_cast<unsigned>(std::max<std::int64_t>(g.duur.count(), 0) / 1000 + 2);
    // Without this program's folder there is nowhere to look: nothing is started from the search path.
    if (opdracht.programma.empty())
        return afgebroken(SchemaStapEinde::Mislukt, mislukt + "het programma " + kSchemaProgramma +
                                                        " is niet te starten: de map waarin het moet staan is onbekend");
    const rt::process::CommandLine programma{
        {},
        {std::to_string(g.bestanden), std::to_string(g.bytes), std::to_string(g.geheugen), std::to_string(cpuSeconden),
         std::to_string(::getpid())},
        opdracht.programma};
    std::string invoer = map;
    invoer += '\n';
    invoer += opdracht.entrypoint;
    invoer += '\n';
    invoer += bericht;
    std::atomic<bool> geannuleerd{false};
    rt::process::CaptureOptions opties;
    opties.timeLimit = g.duur;
    opties.cancel = &geannuleerd;
    opties.outputLimit = kUitvoerMaxBytes;
    opties.input = invoer;
    if (opdracht.tussendoor)
        opties.whileWaiting = [&] {
            if (!opdracht.tussendoor()) geannuleerd = true;
        };
    const rt::process::CaptureResult r = rt::process::runAndCapture(programma, {}, opties);
    if (!r.started)
        return afgebroken(SchemaStapEinde::Mislukt, mislukt + "het programma " + opdracht.programma + " is niet te starten");
    if (r.cancelled)
        return afgebroken(SchemaStapEinde::Geannuleerd, "de validatie tegen de taxonomie in " + map + " is geannuleerd");

    std::vector<std::string> bevindingen, vanTaxonomie;
    std::string grens;
    bool klaar = false;
    // Whole lines only: a line cut off by a kill says nothing.
    for (std::size_t begin = 0, eind; (eind = r.output.find('\n', begin)) != std::string::npos; begin = eind + 1) {
        const std::string_view regel = std::string_view(r.output).substr(begin, eind - begin);
        if (regel.starts_with(schemacontrole::RegelBevinding))
            bevindingen.emplace_back(regel.substr(schemacontrole::RegelBevinding.size()));
        else if (regel.starts_with(schemacontrole::RegelTaxonomie))
            vanTaxonomie.emplace_back(regel.substr(schemacontrole::RegelTaxonomie.size()));
        else if (regel.starts_with(schemacontrole::RegelGrens))
            grens = regel.substr(schemacontrole::RegelGrens.size());
        else if (regel == schemacontrole::RegelKlaar)
            klaar = true;
    }
    if (grens == schemacontrole::GrensBestanden)
        return afgebroken(SchemaStapEinde::Grens,
                          taxonomie + "meer dan " + std::to_string(g.bestanden) + " schemabestanden; niet gevalideerd");
    if (grens == schemacontrole::GrensBytes)
        return afgebroken(SchemaStapEinde::Grens, taxonomie + "schemabestanden van samen meer dan " +
                                                           std::to_string(g.bytes) + " bytes; niet gevalideerd");
    if (grens == schemacontrole::GrensGeheugen)
        return afgebroken(SchemaStapEinde::Grens,
                          taxonomie + "de validatie vraagt meer dan " + geheugenTekst(g.geheugen) + " geheugen; afgebroken");
    // Ended on the clock here, or by the system at its processor time (SIGXCPU, SIGKILL a second later). The
    // same signals from elsewhere (the system's out-of-memory killer, a user's kill) come before that time:
    // then the validation was stopped, not too slow.
    const int signaal = r.exitCode > 128 ? r.exitCode - 128 : 0;
    const bool opProcessortijd = (signaal == SIGXCPU || signaal == SIGKILL) &&
                                 r.processorTime >= std::chrono::seconds(cpuSeconden) - kProcessortijdMarge;
    if (r.timedOut || opProcessortijd)
        return afgebroken(SchemaStapEinde::Grens,
                          taxonomie + "de validatie duurt langer dan " + duurTekst(g.duur) + "; afgebroken");
    if (signaal != 0 && !r.tooLarge && isVanBuiten(signaal))
        return afgebroken(SchemaStapEinde::Mislukt, mislukt + "het programma " + opdracht.programma +
                                                        " is van buitenaf gestopt met " + signaalTekst(signaal));
    if (!klaar || r.exitCode != schemacontrole::AfloopKlaar) {
        std::string reden = r.tooLarge           ? "te veel uitvoer"
                            : r.exitCode > 128 ? "afgebroken door signaal " + std::to_string(r.exitCode - 128)
                                               : "afgesloten met code " + std::to_string(r.exitCode);
        if (!vanTaxonomie.empty()) reden += ", " + vanTaxonomie.front();
        else if (!bevindingen.empty()) reden += ", " + bevindingen.front();
        return afgebroken(SchemaStapEinde::Mislukt, mislukt + reden);
    }
    // The first says most: what libxml2 adds after a file it could not read follows from it.
    if (!vanTaxonomie.empty()) return afgebroken(SchemaStapEinde::Taxonomie, taxonomie + vanTaxonomie.front());
    uitslag.bevindingen = std::move(bevindingen);
    return uitslag;
}

std::string XbrlTaxonomieMap() {
    const char* map = std::getenv("VIT_NT15_DIR");
    return map ? map : "";
}

TSchemaStapStandaard XbrlSchemaStapStandaard() {
    if (standaardVanTests()) return *standaardVanTests();
    // By the program file's own name, not its Windows-1252 form, which a folder named with other characters
    // lacks. Without a known program file there is no folder to look in (see VoerSchemaStapUit).
    const std::filesystem::path programma = rt::folders::programFileUtf8();
    if (!programma.has_parent_path()) return {};
    return {(programma.parent_path() / kSchemaProgramma).string(), {}};
}

void ZetXbrlSchemaStapStandaard(std::optional<TSchemaStapStandaard> standaard) { standaardVanTests() = std::move(standaard); }
