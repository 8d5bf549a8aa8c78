// The validating program of the schema step (see SchemaControle.h). Nothing the message names is opened: the
// entry point and every schema it imports or includes are found through the folder's catalog, or as files below
// the folder, and read only as regular files below it, through no link (the loader of every file libxml2 opens
// refuses the rest: a pipe or a device would hold the step up for good, a link out of the folder would read what
// lies elsewhere).
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlmemory.h>
#include <libxml/xmlschemas.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/WinError.h"
#include "xbrl/XmlKnopen.h"
#include "xbrl/schemacontrole/SchemaControle.h"

namespace schemacontrole {
namespace {

using xmlknopen::alleElementen;
using xmlknopen::attr;
using xmlknopen::tekstVan;

// ---- the output: whole lines straight to the standard output, unbuffered.

void schrijfAlles(std::string_view tekst) {
    while (!tekst.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, tekst.data(), tekst.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        tekst.remove_prefix(static_cast<std::size_t>(n));
    }
}

// A bound is reached: the line that names it, and the end of the work, whatever libxml2 holds (the process
// gives it all back). Allocates nothing, so that it serves the allocator too.
[[noreturn]] void grens(std::string_view naam) {
    char regel[64];
    const std::size_t n = std::min(RegelGrens.size() + naam.size(), sizeof regel - 1);
    std::memcpy(regel, RegelGrens.data(), RegelGrens.size());
    std::memcpy(regel + RegelGrens.size(), naam.data(), n - RegelGrens.size());
    regel[n] = '\n';
    schrijfAlles(std::string_view(regel, n + 1));
    ::_exit(AfloopGrens);
}

// One finding on one line; a long one keeps its beginning and its end, cut between characters of UTF-8.
constexpr std::size_t kRegelMaxBytes = 8192;
constexpr std::size_t kMaxBevindingen = 100;
std::vector<std::string> geschreven;
// Until the entry point is read with what it imports, a finding is the taxonomy copy's, not the message's.
bool inTaxonomie = true;

void bevinding(std::string tekst) {
    while (!tekst.empty() && (tekst.back() == '\n' || tekst.back() == '\r')) tekst.pop_back();
    std::replace_if(tekst.begin(), tekst.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (tekst.size() > kRegelMaxBytes) {
        const auto isVervolg = [&tekst](std::size_t i) { return (static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80; };
        std::size_t kop = kRegelMaxBytes / 2, staart = tekst.size() - kRegelMaxBytes / 2;
        while (kop > 0 && isVervolg(kop)) --kop;
        while (staart < tekst.size() && isVervolg(staart)) ++staart;
        tekst = tekst.substr(0, kop) + " ... " + tekst.substr(staart);
    }
    if (geschreven.size() >= kMaxBevindingen || std::find(geschreven.begin(), geschreven.end(), tekst) != geschreven.end())
        return;
    geschreven.push_back(tekst);
    schrijfAlles(std::string(inTaxonomie ? RegelTaxonomie : RegelBevinding) + tekst + "\n");
}

// ---- what libxml2 holds: every allocation of the parser counted, none granted beyond the bound.

struct Geheugen {
    std::uint64_t grens = 0;
    std::uint64_t inGebruik = 0;
} geheugen;

// Room before each block for its size, keeping the block's alignment.
constexpr std::size_t kKop = alignof(std::max_align_t);

void* telMalloc(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() - kKop || n > geheugen.grens - geheugen.inGebruik)
        grens(GrensGeheugen);
    auto* blok = static_cast<unsigned char*>(std::malloc(n + kKop));
    if (!blok) grens(GrensGeheugen);
    std::memcpy(blok, &n, sizeof n);
    geheugen.inGebruik += n;
    return blok + kKop;
}

void telFree(void* p) {
    if (!p) return;
    unsigned char* blok = static_cast<unsigned char*>(p) - kKop;
    std::size_t n;
    std::memcpy(&n, blok, sizeof n);
    geheugen.inGebruik -= n;
    std::free(blok);
}

void* telRealloc(void* p, std::size_t n) {
    if (!p) return telMalloc(n);
    unsigned char* blok = static_cast<unsigned char*>(p) - kKop;
    std::size_t oud;
    std::memcpy(&oud, blok, sizeof oud);
    if (n > std::numeric_limits<std::size_t>::max() - kKop || (n > oud && n - oud > geheugen.grens - geheugen.inGebruik))
        grens(GrensGeheugen);
    auto* nieuw = static_cast<unsigned char*>(std::realloc(blok, n + kKop));
    if (!nieuw) grens(GrensGeheugen);
    std::memcpy(nieuw, &n, sizeof n);
    geheugen.inGebruik = geheugen.inGebruik - oud + n;
    return nieuw + kKop;
}

char* telStrdup(const char* s) {
    const std::size_t n = std::strlen(s) + 1;
    auto* kopie = static_cast<char*>(telMalloc(n));
    std::memcpy(kopie, s, n);
    return kopie;
}

// ---- the taxonomy's files

// One entry of an XML catalog: a whole URI (uri, system) or the start of one (rewriteURI, rewriteSystem) and
// what it stands for, made absolute against the entry's base.
struct CatalogusRegel {
    bool begin = false;
    std::string van, naar;
};

struct Stap {
    std::string map;  // the taxonomy's folder, absolute and without a separator at its end (UTF-8)
    std::vector<CatalogusRegel> catalogus;
    TSchemaControleGrenzen grenzen;
    std::size_t bestanden = 0;
    std::uint64_t bytes = 0;
} stap;

bool isSchema(std::string_view s, std::string_view schema) {
    return s.size() > schema.size() && s[schema.size()] == ':' && rt::sameText(s.substr(0, schema.size()), schema);
}

// A URI or path made absolute against a base, dot segments removed.
std::string absoluut(const std::string& uri, const xmlChar* basis) {
    xmlChar* a = xmlBuildURI(reinterpret_cast<const xmlChar*>(uri.c_str()), basis);
    std::string r = a ? tekstVan(a) : uri;
    xmlFree(a);
    return r;
}

// A catalog's entries, in any group, with the bases its xml:base attributes give. Read as a text (a regular
// file of the folder, through no link), without its DTD and without the network; what it delegates to
// another catalog is not followed.
std::vector<CatalogusRegel> leesCatalogus(const std::string& pad, const std::string& inhoud) {
    constexpr const char* kCatalogusNs = "urn:oasis:names:tc:entity:xmlns:xml:catalog";
    std::vector<CatalogusRegel> regels;
    xmlDocPtr doc = xmlReadMemory(inhoud.data(), static_cast<int>(inhoud.size()), pad.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return regels;
    std::vector<const xmlNode*> alle;
    if (const xmlNode* root = xmlDocGetRootElement(doc)) {
        alle.push_back(root);
        alleElementen(root, alle);
    }
    for (const xmlNode* n : alle) {
        if (!n->ns || tekstVan(n->ns->href) != kCatalogusNs) continue;
        const std::string naam = tekstVan(n->name);
        CatalogusRegel r;
        if (naam == "uri") r = {false, attr(n, "name"), attr(n, "uri")};
        else if (naam == "system") r = {false, attr(n, "systemId"), attr(n, "uri")};
        else if (naam == "rewriteURI") r = {true, attr(n, "uriStartString"), attr(n, "rewritePrefix")};
        else if (naam == "rewriteSystem") r = {true, attr(n, "systemIdStartString"), attr(n, "rewritePrefix")};
        else continue;
        if (r.van.empty()) continue;
        xmlChar* basis = xmlNodeGetBase(doc, const_cast<xmlNode*>(n));
        r.naar = absoluut(r.naar, basis);
        xmlFree(basis);
        regels.push_back(std::move(r));
    }
    xmlFreeDoc(doc);
    return regels;
}

// What the catalog makes of a URI: a whole entry first, else the longest start that matches; empty when the
// catalog does not name it.
std::string uitCatalogus(const std::vector<CatalogusRegel>& catalogus, const std::string& uri) {
    const CatalogusRegel* best = nullptr;
    for (const CatalogusRegel& r : catalogus)
        if (!r.begin && r.van == uri) return r.naar;
    for (const CatalogusRegel& r : catalogus)
        if (r.begin && uri.starts_with(r.van) && (!best || r.van.size() > best->van.size())) best = &r;
    return best ? best->naar + uri.substr(best->van.size()) : std::string();
}

// One file of the taxonomy: its path and its bytes.
struct TaxonomieBestand {
    std::string pad, inhoud;
};

// A file of the taxonomy, named by a URI or a path; nothing, with the finding, when the step may not open it.
std::optional<TaxonomieBestand> leesTaxonomieBestand(const std::string& url) {
    if (++stap.bestanden > stap.grenzen.bestanden) grens(GrensBestanden);
    // A local file by its path or file URI; anything else only as the catalog names it.
    std::string plaats = url;
    if (!isSchema(url, "file") && !url.starts_with("/")) {
        plaats = uitCatalogus(stap.catalogus, url);
        if (plaats.empty()) {
            bevinding("bestand " + url + " staat niet in de catalogus van de taxonomie: niet geopend");
            return std::nullopt;
        }
    }
    if (isSchema(plaats, "file")) {
        plaats.erase(0, 5);
        if (plaats.starts_with("//localhost/")) plaats.erase(0, 11);
        else if (plaats.starts_with("//")) plaats.erase(0, 2);
    }
    if (char* los = xmlURIUnescapeString(plaats.c_str(), 0, nullptr)) {
        plaats = los;
        xmlFree(los);
    }
    const std::filesystem::path pad = std::filesystem::path(plaats).lexically_normal();
    const std::filesystem::path binnen = pad.lexically_relative(stap.map);
    if (!pad.is_absolute() || binnen.empty() || *binnen.begin() == ".." || *binnen.begin() == ".") {
        bevinding("bestand " + plaats + " ligt buiten de taxonomie " + stap.map + ": niet geopend");
        return std::nullopt;
    }
    // Below the folder part by part, through no link; the file itself a regular file, opened without waiting.
    bool ok = true;
    const rt::AnsiString deel = rt::cp1252::fromUtf8(binnen.parent_path().string(), &ok);
    const rt::AnsiString naam = rt::cp1252::fromUtf8(binnen.filename().string(), &ok);
    rt::files::Folder map;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (ok && map.open(rt::cp1252::fromUtf8(stap.map), deel)) {
        const std::uint64_t rest = stap.grenzen.bytes - std::min(stap.grenzen.bytes, stap.bytes);
        bytes = rt::files::readFileBytes(map, naam, static_cast<std::int64_t>(std::min<std::uint64_t>(rest, std::numeric_limits<std::int64_t>::max())));
        if (bytes) stap.bytes += bytes->size();
    }
    if (bytes) return TaxonomieBestand{pad.string(), std::string(bytes->begin(), bytes->end())};
    if (ok && map.isOpen() && rt::lastError() == rt::winerr::kFileTooLarge) grens(GrensBytes);
    if (!map.isOpen() && map.failedOnLink()) {
        bevinding("bestand " + plaats + ": de map " + rt::cp1252::toUtf8(map.failedFolder()) + " is een koppeling: niet geopend");
    } else if (const auto info = map.isOpen() ? map.info(naam) : std::nullopt; info && info->isLink) {
        bevinding("bestand " + plaats + " is een koppeling: niet geopend");
    } else if (info && !info->isRegular) {
        bevinding("bestand " + plaats + " is geen gewoon bestand: niet geopend");
    } else {
        bevinding("bestand " + plaats + " niet gevonden");
    }
    return std::nullopt;
}

// Every file libxml2 opens passes here.
xmlParserInputPtr laadTaxonomieBestand(const char* url, const char*, xmlParserCtxtPtr ctxt) {
    const std::optional<TaxonomieBestand> bestand = url ? leesTaxonomieBestand(url) : std::nullopt;
    if (!bestand || bestand->inhoud.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    xmlParserInputBufferPtr buffer = xmlParserInputBufferCreateMem(
        bestand->inhoud.data(), static_cast<int>(bestand->inhoud.size()), XML_CHAR_ENCODING_NONE);
    if (!buffer) return nullptr;
    xmlParserInputPtr invoer = xmlNewIOInputStream(ctxt, buffer, XML_CHAR_ENCODING_NONE);
    if (!invoer) {
        xmlFreeParserInputBuffer(buffer);
        return nullptr;
    }
    // The schema's own imports and includes are found from where it stands in the folder.
    invoer->filename = reinterpret_cast<const char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(bestand->pad.c_str())));
    return invoer;
}

// An error of the schema parser or the validator is a finding; a warning is not (libxml2 warns, for one, that it
// skips a second import of a namespace, and goes on).
void schemaFout(void*, xmlErrorPtr e) {
    if (!e || e->level < XML_ERR_ERROR) return;
    bevinding(e->message ? e->message : "?");
}

// What is not a finding of the schema step is not written anywhere.
void geenFout(void*, xmlErrorPtr) {}
void geenMelding(void*, const char*, ...) {}

// An error of the parser while it reads the message refuses the message, with the parser's reason.
void berichtFout(void*, xmlErrorPtr e) {
    if (!e || e->level < XML_ERR_ERROR) return;
    bevinding("bericht niet welgevormd: tekstregel " + std::to_string(e->line) + ": " + (e->message ? e->message : "?"));
}

// The catalog, the entry point with what it imports, the message read from its bytes. False when the work could
// not be done and no finding says why.
bool valideer(const std::string& entrypoint, const std::string& bericht) {
    const std::optional<TaxonomieBestand> inhoud = leesTaxonomieBestand(stap.map + "/catalog.xml");
    if (!inhoud) return true;
    stap.catalogus = leesCatalogus(inhoud->pad, inhoud->inhoud);
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(entrypoint.c_str());
    if (!pc) return false;
    xmlSchemaSetParserStructuredErrors(pc, schemaFout, nullptr);
    xmlSchemaPtr schema = xmlSchemaParse(pc);
    if (!schema) bevinding("entrypoint " + entrypoint + " niet leesbaar");
    bool gedaan = true;
    // A taxonomy with a finding is not one to judge the message by.
    if (schema && geschreven.empty()) {
        inTaxonomie = false;
        xmlSetStructuredErrorFunc(nullptr, berichtFout);
        xmlDocPtr doc = xmlReadMemory(bericht.data(), static_cast<int>(bericht.size()), "instance.xbrl", "UTF-8",
                                      XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        xmlSetStructuredErrorFunc(nullptr, geenFout);
        // A message the parser refused is judged: it is not valid, whatever the schema says. The parser gives no
        // reason for an empty text.
        if (!doc && geschreven.empty()) bevinding(bericht.empty() ? "bericht niet welgevormd: leeg" : "bericht niet welgevormd");
        xmlSchemaValidCtxtPtr vc = doc && geschreven.empty() ? xmlSchemaNewValidCtxt(schema) : nullptr;
        if (vc) {
            xmlSchemaSetValidStructuredErrors(vc, schemaFout, nullptr);
            if (xmlSchemaValidateDoc(vc, doc) != 0 && geschreven.empty()) bevinding("niet geldig volgens " + entrypoint);
            xmlSchemaFreeValidCtxt(vc);
        } else if (geschreven.empty()) {
            gedaan = false;
        }
        xmlFreeDoc(doc);
        xmlSchemaFree(schema);
    }
    xmlSchemaFreeParserCtxt(pc);
    return gedaan;
}

template <typename T>
bool leesGetal(const char* tekst, T& uit) {
    const std::string_view s(tekst);
    const auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), uit);
    return fout == std::errc() && eind == s.data() + s.size();
}

// The limits of the process, from the bounds: processor time (then the system ends it), address space (what the
// parser may hold, the taxonomy's bytes, the message and the program itself), and no core file.
bool zetLimieten(const TSchemaControleGrenzen& g) {
    constexpr std::uint64_t kProgramma = std::uint64_t{256} << 20;
    const auto plus = [](std::uint64_t a, std::uint64_t b) { return a > RLIM_INFINITY - b ? RLIM_INFINITY : a + b; };
    const std::uint64_t ruimte = plus(plus(g.geheugen, g.bytes), InvoerMaxBytes + kProgramma);
    const rlimit cpu{g.cpuSeconden, g.cpuSeconden + 1};
    const rlimit as{ruimte, ruimte};
    const rlimit core{0, 0};
    return ::setrlimit(RLIMIT_CPU, &cpu) == 0 && ::setrlimit(RLIMIT_AS, &as) == 0 && ::setrlimit(RLIMIT_CORE, &core) == 0;
}

// The standard input whole, within its bound.
std::optional<std::string> leesInvoer() {
    std::string invoer;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return invoer;
        if (invoer.size() + static_cast<std::size_t>(n) > InvoerMaxBytes) return std::nullopt;
        invoer.append(buf, static_cast<std::size_t>(n));
    }
}

}  // namespace
}  // namespace schemacontrole

int main(int argc, char** argv) {
    using namespace schemacontrole;
    TSchemaControleGrenzen g;
    int ouder = 0;
    if (argc != 6 || !leesGetal(argv[1], g.bestanden) || !leesGetal(argv[2], g.bytes) || !leesGetal(argv[3], g.geheugen) ||
        !leesGetal(argv[4], g.cpuSeconden) || !leesGetal(argv[5], ouder)) {
        bevinding("ongeldige aanroep van de schemacontrole");
        return 2;
    }
    // A program that ends (or is ended) takes its validation with it; one that ended before this line did too.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != ouder) return 2;
    if (!zetLimieten(g)) {
        bevinding("de limieten van de schemacontrole zijn niet te zetten");
        return 2;
    }
    // Before libxml2 allocates anything.
    geheugen.grens = g.geheugen;
    xmlMemSetup(telFree, telMalloc, telRealloc, telStrdup);
    try {
        const std::optional<std::string> invoer = leesInvoer();
        const std::size_t eerste = invoer ? invoer->find('\n') : std::string::npos;
        const std::size_t tweede = eerste == std::string::npos ? eerste : invoer->find('\n', eerste + 1);
        if (tweede == std::string::npos) {
            bevinding("ongeldige invoer van de schemacontrole");
            return 2;
        }
        std::error_code fout;
        std::string map = std::filesystem::absolute(invoer->substr(0, eerste), fout).lexically_normal().string();
        while (map.size() > 1 && map.back() == '/') map.pop_back();
        stap.map = map;
        stap.grenzen = g;
        const std::string entrypoint = invoer->substr(eerste + 1, tweede - eerste - 1);
        const std::string bericht = invoer->substr(tweede + 1);
        if (bericht.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return 2;
        xmlInitParser();
        xmlSetExternalEntityLoader(laadTaxonomieBestand);
        xmlSetStructuredErrorFunc(nullptr, geenFout);
        xmlSetGenericErrorFunc(nullptr, geenMelding);
        if (!valideer(entrypoint, bericht)) return 2;
    } catch (const std::bad_alloc&) {
        grens(GrensGeheugen);
    } catch (const std::exception& e) {
        bevinding(std::string("schemacontrole: ") + e.what());
        return 2;
    }
    schrijfAlles(std::string(RegelKlaar) + "\n");
    return AfloopKlaar;
}
