/*
 * Finds the almanacs beside the program and opens their links by whichever route is present. The
 * constructor runs three passes in a fixed order: read the link files, replace them by newer
 * installed ones, then work out which routes each almanac has. TEalLezer decodes a link file value
 * by value into the records of a TEALInfo. TEALInfo::Execute later picks a route by number, using
 * the flags and paths the last pass stored. The window routes go through TAlmanakVensters, the
 * outside programs through a command line built here.
 */
#include "tools/VitAlmanak.h"

#include <cstring>
#include <optional>

#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/Process.h"
#include "platform/rt/Registry.h"
#include "platform/rt/SpecialFolders.h"

using rt::AnsiString;

AnsiString KennisdienstAdres;
std::vector<std::pair<AnsiString, AnsiString>> AlmanakVakgebieden;

// One topic shared by the whole program; callers read and change it through the reference.
AnsiString& AlmanakOnderwerp() {
    static AnsiString onderwerp;
    return onderwerp;
}

namespace {

constexpr const char* NfoSleutel = "\\Software\\Korvalin\\NfoPath";
// A link file is small; one of this size is no link file, and reading it would only cost memory.
constexpr int64_t MaxLinkBestand = 16 * 1024 * 1024;

// The values of a link file: a one-byte type tag, then its data.
class TEalLezer {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit TEalLezer(const std::vector<uint8_t>& Data) : data_(Data) {}

    std::int32_t Integer() { return IntegerVan(Tag()); }

    // The tag decides both the width of the length and the encoding: one length byte or four, then
    // plain bytes, 16-bit units or UTF-8. The result is in code page 1252 for the last two; plain
    // bytes are taken over unchanged.
    AnsiString Tekst() {
        switch (const uint8_t T = Tag()) {
            case 6: return Tekens(Byte());
            case 12: return Tekens(Lengte());
            case 18: {
                const std::size_t N = Lengte();
                // N counts 16-bit units, not bytes, hence the item size of 2.
                const uint8_t* P = Neem(N, 2);
                AnsiString Uit;
                for (std::size_t I = 0; I < N; ++I) {
                    char32_t C = rt::bytes::get16(P + 2 * I);
                    // A surrogate pair gives one character beyond the basic plane, which code page 1252 lacks.
                    if (C >= 0xD800 && C < 0xDC00 && I + 1 < N) {
                        const char32_t L = rt::bytes::get16(P + 2 * (I + 1));
                        if (L >= 0xDC00 && L < 0xE000) {
                            // For example D83D followed by DE00 gives 10000 + F400 + 200 = 1F600
                            // (hexadecimal). Stepping over the second half keeps it from being
                            // converted again; a half without its partner is converted on its own.
                            C = 0x10000 + ((C - 0xD800) << 10) + (L - 0xDC00);
                            ++I;
                        }
                    }
                    Uit += static_cast<char>(rt::cp1252::fromUnicode(C));
                }
                return Uit;
            }
            case 20: {
                const std::size_t N = Lengte();
                const uint8_t* P = Neem(N, 1);
                return rt::cp1252::fromUtf8(std::string_view(reinterpret_cast<const char*>(P), N));
            }
            default: throw Fout(T);
        }
    }

    // The value lies in the tag itself, so no data follows it. A tag other than 9 reads as false
    // and raises no error.
    bool Boolean() { return Tag() == 9; }

    // Only moves past the date, which is stored either as 8 bytes or as an ordinary integer.
    // IntegerVan gets the tag already read, because reading it again would take a data byte for a
    // tag.
    void Datum() {
        const uint8_t T = Tag();
        if (T == 17) {
            Neem(8, 1);
            return;
        }
        IntegerVan(T);
    }

private:
    const std::vector<uint8_t>& data_;
    // Never passes the end of the data: Neem is the one place that moves it, after its check.
    std::size_t pos_ = 0;

    static rt::EStreamError Fout(uint8_t T) {
        return rt::EStreamError("Ongeldige waarde in koppelingsbestand (soort " + std::to_string(T) + ")");
    }

    // The length check comes before any allocation: a length beyond the data is a read error.
    const uint8_t* Neem(std::size_t N, std::size_t Grootte) {
        // Dividing what is left, instead of multiplying N, keeps a huge length from overflowing
        // the check. With 7 bytes left and items of 2 bytes, at most 3 items pass.
        if (N > (data_.size() - pos_) / Grootte) throw rt::EStreamError("Koppelingsbestand eindigt te vroeg");
        const uint8_t* P = data_.data() + pos_;
        pos_ += N * Grootte;
        return P;
    }
    uint8_t Tag() { return *Neem(1, 1); }
    uint8_t Byte() { return *Neem(1, 1); }
    std::size_t Lengte() {
        const std::int32_t N = rt::bytes::getI32(Neem(4, 1));
        // A negative length would turn into an enormous unsigned one in the cast below.
        if (N < 0) throw rt::EStreamError("Ongeldige lengte in koppelingsbestand");
        return static_cast<std::size_t>(N);
    }
    AnsiString Tekens(std::size_t N) {
        const uint8_t* P = Neem(N, 1);
        return AnsiString(reinterpret_cast<const char*>(P), N);
    }
    std::int32_t IntegerVan(uint8_t T) {
        switch (T) {
            // The signed cast keeps negative values: byte FF gives -1, not 255.
            case 2: return static_cast<int8_t>(*Neem(1, 1));
            case 3: return rt::bytes::getI16(Neem(2, 1));
            case 4: return rt::bytes::getI32(Neem(4, 1));
            default: throw Fout(T);
        }
    }
};

AnsiString Pad(std::string_view Map, std::string_view Naam) { return rt::paths::includeTrailingSeparator(Map) + AnsiString(Naam); }

// The almanacs' installations are looked up only when the almanac key exists and has keys below it.
bool NfoGeregistreerd() {
    rt::Registry Reg(rt::Registry::RootKey::CurrentUser);
    return Reg.openKeyReadOnly(NfoSleutel) && Reg.hasSubKeys();
}

// The outside viewer: its folder and its program must both exist.
AnsiString ViewerProgramma() {
    rt::Registry Reg(rt::Registry::RootKey::LocalMachine);
    if (!Reg.openKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\views.Exe")) return {};
    if (!rt::files::directoryExists(Reg.readString("Path"))) return {};
    const AnsiString Programma = Reg.readString("");
    return rt::files::fileExists(Programma) ? Programma : AnsiString();
}

AnsiString ViewerWerkmap() {
    rt::Registry Reg(rt::Registry::RootKey::LocalMachine);
    if (!Reg.openKeyReadOnly("\\Software\\Microsoft\\Windows\\CurrentVersion")) return {};
    const AnsiString Gedeeld = Reg.readString("CommonFilesDir");
    if (Gedeeld.empty()) return {};
    const AnsiString Map = Pad(Gedeeld, "Folio Shared");
    return rt::files::directoryExists(Map) ? Map : AnsiString();
}

// The maker's almanac program of an edition: its folder holding "Kvn.exe", and its content folder.
struct TKvn {
    AnsiString Programma, Inhoud;
};
// Gives a result only when the edition's key opens, a content folder is registered and the program
// file exists. Whether the content folder holds the almanac is left to ZoekWeergaven.
std::optional<TKvn> KvnVan(std::string_view Sleutel) {
    rt::Registry Reg(rt::Registry::RootKey::LocalMachine);
    if (Sleutel.empty() || !Reg.openKeyReadOnly("\\SOFTWARE\\Korvalin\\KVN\\" + AnsiString(Sleutel))) return {};
    const AnsiString Programma = Pad(Reg.readString("InstallDir"), "Kvn.exe");
    if (!Reg.valueExists("ContentDir") || !rt::files::fileExists(Programma)) return {};
    return TKvn{Programma, Reg.readString("ContentDir")};
}

// "loon2021b7" gives "2021". Without digits both positions end at the text's end and the result is
// empty, which KvnVan answers with nothing.
AnsiString EersteCijferreeks(std::string_view Tekst) {
    std::size_t B = 0;
    while (B < Tekst.size() && !(Tekst[B] >= '0' && Tekst[B] <= '9')) ++B;
    std::size_t E = B;
    while (E < Tekst.size() && Tekst[E] >= '0' && Tekst[E] <= '9') ++E;
    return AnsiString(Tekst.substr(B, E - B));
}

bool IsLeeg(std::string_view Tekst) { return rt::trim(Tekst).empty(); }

}  // namespace

// ---- one link

AnsiString TEalRecord::LinkNaam() const { return (Info ? Info->LinkPrefix : AnsiString()) + LinkNaamDeel; }

// ---- one almanac

TEALInfo::TEALInfo(TVitAlmanak& Eigenaar) : Almanak(Eigenaar) {}

AnsiString TEALInfo::LinkBestand() const {
    return EalBestand.empty() ? Almanak.ProgrammaMap + DataNaam + ".eal" : EalBestand;
}

// The general fields are assigned while reading, so a read error can leave some of them already
// changed. Keys and links are collected in locals and moved in only once the whole file has been
// read.
bool TEALInfo::LeesLinkBestand() {
    Links.clear();
    const std::optional<std::vector<uint8_t>> Data = rt::files::readFileBytes(LinkBestand(), MaxLinkBestand);
    if (!Data) throw rt::EStreamError("Koppelingsbestand kan niet worden gelezen: " + LinkBestand());
    TEalLezer L(*Data);
    if (L.Tekst() != "EAL2") return false;
    std::vector<std::unique_ptr<TEalRecord>> Gelezen;
    std::vector<AnsiString> Sleutels;
    Editie = L.Tekst();
    L.Datum();
    DataNaam = L.Tekst();
    Weergavenaam = L.Tekst();
    // Values that are not kept must still be read: the format has no offsets, so each value starts
    // where the previous one ended. Leaving out one of these calls would shift all fields after
    // it.
    L.Tekst();
    LinkPrefix = L.Tekst();
    for (int I = 0; I < 3; ++I) L.Tekst();
    Kleur = L.Integer();
    L.Integer();
    L.Integer();
    // The counts are not trusted to size anything: a count beyond the data ends in a read error.
    for (std::int32_t I = 0, N = L.Integer(); I < N; ++I) Sleutels.push_back(L.Tekst());
    for (std::int32_t I = 0, M = L.Integer(); I < M; ++I) {
        auto R = std::make_unique<TEalRecord>();
        L.Boolean();
        R->Id = I;
        R->Sleutel = L.Tekst();
        R->Toelichting = L.Tekst();
        R->LinkNaamDeel = L.Tekst();
        R->Zoektekst = L.Tekst();
        R->KvnVerwijzing = L.Tekst();
        for (std::int32_t K = 0, Aantal = L.Integer(); K < Aantal; ++K) R->Onderwerpen.push_back(L.Tekst());
        // LinkNaam takes the prefix through this pointer. It stays valid because a TEALInfo cannot
        // be copied and is held by pointer in the component's list.
        R->Info = this;
        Gelezen.push_back(std::move(R));
    }
    Programmas = std::move(Sleutels);
    Links = std::move(Gelezen);
    // The almanac's own library would be loaded here from its installation folder; none exists for this
    // system, so every link takes the routes below.
    Bibliotheek.clear();
    // With no function set, Execute goes on to its switch.
    ExecuteAlmanak = nullptr;
    return true;
}

bool TEALInfo::HerlaadVan(std::string_view Bestand) {
    // Set before reading, so the new file stays the one in use even when reading it fails.
    EalBestand = AnsiString(Bestand);
    return LeesLinkBestand();
}

AnsiString TEALInfo::Installatiemap() const {
    // An empty name would make the second key below the parent of all almanacs instead of one of
    // them.
    if (DataNaam.empty()) return {};
    rt::Registry Reg(rt::Registry::RootKey::CurrentUser);
    // The "NET_" key goes first. For "loon2021" the order is NET_loon2021, then loon2021; the
    // first key that opens decides, even if its value is empty.
    for (const std::string_view Voor : {"\\NET_", "\\"}) {
        AnsiString Sleutel(NfoSleutel);
        Sleutel.append(Voor).append(DataNaam);
        if (Reg.openKeyReadOnly(Sleutel)) return Reg.readString("");
    }
    return {};
}

// A loaded library handles every kind of link itself. Otherwise true means that the link was
// handed to a route, not that the route opened it.
bool TEALInfo::Execute(const TEalRecord& Link, std::int32_t Soort) {
    if (ExecuteAlmanak)
        return ExecuteAlmanak(Soort, Link.LinkNaam(), Link.Zoektekst, Link.KvnVerwijzing, LinkBestand(), Link.Id) != 0;
    switch (Soort) {
        case 2: ExecuteKVN(Link); break;
        case 3: ExecuteRombelnet(Link); break;
        default:
            // The program's own reader goes first; the outside viewer is tried only when the
            // reader did not show the link.
            if (!ExecutePdf(Link)) ExecuteViews(Link);
            break;
    }
    return true;
}

bool TEALInfo::ExecutePdf(const TEalRecord& Link) {
    return PdfBeschikbaar && Almanak.Vensters().ToonOnderwerp(DataNaam, Link.LinkNaam());
}

bool TEALInfo::ExecuteViews(const TEalRecord& Link) {
    if (!ViewerBeschikbaar) return false;
    // The previous viewer is ended first, so this component keeps at most one running and
    // ViewerProces can hold a single number.
    Almanak.BeeindigViewer();
    const AnsiString Programma = ViewerProgramma();
    if (Programma.empty()) return false;
    // The "x" stands in for the program name while the arguments are split, and the real path
    // replaces it afterwards, so blanks in that path cannot break it up. The options already begin
    // with a blank; KvnParameters does not, which is why ExecuteKVN adds one.
    rt::process::CommandLine Opdracht = rt::process::splitCommandLine("x" + ViewsOpdrachtregel(*this, Link));
    Opdracht.program = Programma;
    int Proces = 0;
    if (!rt::process::startProgram(Opdracht, ViewerWerkmap(), &Proces)) return false;
    // Kept so that BeeindigViewer can end this process later.
    Almanak.ViewerProces = Proces;
    return true;
}

// The registry is read again at the moment of opening. The process number is not kept, so this
// program keeps running when the component goes away.
bool TEALInfo::ExecuteKVN(const TEalRecord& Link) {
    if (!KvnBeschikbaar) return false;
    const std::optional<TKvn> Kvn = KvnVan(Editie);
    if (!Kvn) return false;
    rt::process::CommandLine Opdracht = rt::process::splitCommandLine("x " + KvnParameters(Link));
    Opdracht.program = Kvn->Programma;
    return rt::process::startProgram(Opdracht);
}

bool TEALInfo::ExecuteRombelnet(const TEalRecord& Link) {
    const AnsiString Adres = RombelnetAdres(*this, Link);
    return !Adres.empty() && OpenLink(Adres);
}

// ---- the command lines

AnsiString ViewsOpdrachtregel(const TEALInfo& Info, const TEalRecord& Link) {
    const AnsiString Naam = Link.LinkNaam();
    // A link without a name falls back on its search text: "loon" gives -q"loon". A link named A12
    // asks for the group A12 instead.
    const AnsiString Vraag = IsLeeg(Naam) ? "\"" + Link.Zoektekst + "\"" : " [groep " + Naam + "]";
    return " -q" + Vraag + " -i" + Info.InfobaseBestand + " -l1043 -cSoftware\\zovodi";
}

AnsiString KvnParameters(const TEalRecord& Link) { return "/CIM:\"" + Link.KvnVerwijzing + "\""; }

AnsiString RombelnetAdres(const TEALInfo& Info, const TEalRecord& Link) {
    // Guards the subtraction below, which cuts the last four characters and so leaves at least
    // two: "Loon2021" becomes "loon". It comes before the test for an address, so a short name
    // raises the exception even when no address is set.
    if (Info.DataNaam.size() < 6) throw rt::Exception("TEALInfo.ExecuteRombelnet(): Fout in almanak link 1");
    const AnsiString S = rt::lowerCase(std::string_view(Info.DataNaam).substr(0, Info.DataNaam.size() - 4));
    // The code itself is the folder unless the table names another; if a code occurs twice, the
    // last entry wins.
    AnsiString Map = S;
    for (const auto& [Code, Vakgebied] : AlmanakVakgebieden)
        if (Code == S) Map = Vakgebied;
    if (KennisdienstAdres.empty()) return {};
    return "http://" + KennisdienstAdres + "/content/almanakken/" + Map + "/" + Info.Editie + "/" + Link.LinkNaam() + ".aspx";
}

AnsiString BepaalProgrammaSleutel(std::string_view ProgrammaBestand) {
    AnsiString Naam = rt::paths::fileName(ProgrammaBestand);
    // Without a "." the find gives npos and the whole name is kept. A name that starts with a
    // digit ends up empty.
    Naam = Naam.substr(0, Naam.find('.'));
    const std::size_t Cijfer = Naam.find_first_of("0123456789");
    if (Cijfer != AnsiString::npos) Naam.resize(Cijfer);
    return rt::lowerCase(Naam);
}

// ---- the windows' stand-ins

bool TAlmanakVensters::KanTonen(const AnsiString&) { return false; }
bool TAlmanakVensters::ToonOnderwerp(const AnsiString&, const AnsiString&) { return false; }
void TAlmanakVensters::ToonOnderwerpen(TVitAlmanak&, const AnsiString&) {
    ToonMelding("Het onderwerpenvenster van de almanak is nog niet beschikbaar.", mtInformation, mbOK);
}

// Created on first use, so registering works whatever the order in which the program's static
// objects are set up.
static std::shared_ptr<TAlmanakVensters>& GeregistreerdeVensters() {
    static std::shared_ptr<TAlmanakVensters> vensters;
    return vensters;
}
void RegistreerAlmanakVensters(std::shared_ptr<TAlmanakVensters> Vensters) { GeregistreerdeVensters() = std::move(Vensters); }
std::shared_ptr<TAlmanakVensters> AlmanakVensters() { return GeregistreerdeVensters(); }

// ---- the component

TVitAlmanak::TVitAlmanak(std::shared_ptr<TAlmanakVensters> Vensters, std::string_view ProgrammaBestand)
    : Vensters_(Vensters ? std::move(Vensters) : std::make_shared<TAlmanakVensters>()) {
    const AnsiString Bestand = ProgrammaBestand.empty() ? rt::folders::programPath() : AnsiString(ProgrammaBestand);
    ProgrammaSleutel = BepaalProgrammaSleutel(Bestand);
    // Must be set before the search, which looks for link files in this folder.
    ProgrammaMap = rt::paths::parentWithSeparator(Bestand);
    ZoekAlmanakken();
}

// The outside viewer does not outlive the component that started it.
TVitAlmanak::~TVitAlmanak() { BeeindigViewer(); }

void TVitAlmanak::SetServerPath(std::string_view Waarde) {
    ServerPath_ = Waarde.empty() ? AnsiString("Z:\\Almanak link server") : AnsiString(Waarde);
}

void TVitAlmanak::SetXMLInhoudName(std::string_view Waarde) {
    XMLInhoudName_ = Waarde.empty() ? AnsiString("inhoud7.xml") : AnsiString(Waarde);
}

// An index out of range, negative ones included, throws std::out_of_range.
TEALInfo& TVitAlmanak::Almanak(std::int32_t Index) { return *Almanakken.at(static_cast<std::size_t>(Index)).second; }
const AnsiString& TVitAlmanak::Naam(std::int32_t Index) const { return Almanakken.at(static_cast<std::size_t>(Index)).first; }

TEALInfo& TVitAlmanak::VoegAlmanakToe(const AnsiString& Naam) {
    // The list holds pointers, so a reference to an almanac survives the list growing.
    Almanakken.emplace_back(Naam, std::make_unique<TEALInfo>(*this));
    return *Almanakken.back().second;
}

void TVitAlmanak::ZoekAlmanakken() {
    // The order matters: reading an installed file can change DataNaam, and the last pass builds
    // its registry keys and file names from that name.
    LeesLinkBestanden();
    NieuwsteLinkBestanden();
    ZoekWeergaven();
}

void TVitAlmanak::LeesLinkBestanden() {
    // Destroys the present almanacs, so references and link pointers taken before a new search are
    // no longer valid.
    Almanakken.clear();
    for (const rt::files::FoundEntry& E : rt::files::findEntries(ProgrammaMap, "*.eal")) {
        const AnsiString Bestand = ProgrammaMap + E.name;
        if (E.isFolder || !rt::files::isRegularFile(Bestand)) continue;
        const AnsiString Naam = rt::trim(rt::lowerCase(std::string_view(E.name).substr(0, E.name.size() - rt::paths::extension(E.name).size())));
        TEALInfo& Info = VoegAlmanakToe(Naam);
        // Set before reading, because DataNaam is still empty and LinkBestand could not form the
        // path from it.
        Info.EalBestand = Bestand;
        // One damaged link file must not stop the program's start: its almanac stays, without links.
        try {
            // The result is not used: a file with another signature also keeps its almanac,
            // without links.
            Info.LeesLinkBestand();
        } catch (const std::exception& Fout) {
            Info.Links.clear();
            ToonFout("Almanak " + Bestand + ": " + Fout.what(), true);
        }
    }
}

void TVitAlmanak::NieuwsteLinkBestanden() {
    if (!NfoGeregistreerd()) return;
    for (auto& [Naam, Info] : Almanakken) {
        const AnsiString Map = Info->Installatiemap();
        if (Map.empty()) continue;
        const AnsiString Geinstalleerd = Pad(Map, Info->DataNaam + ".eal");
        const std::optional<long long> Nieuw = rt::files::fileAgeSeconds(Geinstalleerd);
        if (!Nieuw) continue;
        const std::optional<long long> InGebruik = rt::files::fileAgeSeconds(Info->LinkBestand());
        // The greater value counts as the newer file, and equal ones keep the file in use. When
        // the file in use has no time at all, the installed one is taken.
        if (InGebruik && *Nieuw <= *InGebruik) continue;
        try {
            Info->HerlaadVan(Geinstalleerd);
        } catch (const std::exception& Fout) {
            Info->Links.clear();
            ToonFout("Almanak " + Geinstalleerd + ": " + Fout.what(), true);
        }
    }
}

bool TVitAlmanak::LokaalBeschikbaar() {
    for (auto& [Naam, Info] : Almanakken)
        if (Vensters_->KanTonen(Info->DataNaam)) {
            Info->PdfBeschikbaar = true;
            return true;
        }
    return false;
}

void TVitAlmanak::ZoekWeergaven() {
    for (auto& [Naam, Info] : Almanakken) {
        // Clears the result of an earlier search, so a route whose files have gone is not offered
        // again. This has to come before LokaalBeschikbaar, which sets PdfBeschikbaar.
        Info->PdfBeschikbaar = Info->ViewerBeschikbaar = Info->KvnBeschikbaar = false;
        Info->InfobaseBestand.clear();
        Info->KvnBestand.clear();
    }
    const bool Lokaal = LokaalBeschikbaar();
    if (NfoGeregistreerd())
        for (auto& [Naam, Info] : Almanakken) {
            const AnsiString Map = Info->Installatiemap();
            if (Map.empty()) continue;
            const AnsiString Infobase = Pad(Map, Info->DataNaam + ".sdw");
            // An installation without its infobase leaves both fields as cleared above.
            if (!rt::files::fileExists(Infobase)) continue;
            Info->InfobaseBestand = Infobase;
            Info->ViewerBeschikbaar = Lokaal;
        }
    for (auto& [Naam, Info] : Almanakken) {
        // The digits in the data name select the edition: "loon2021" looks under 2021 and then
        // needs loon2021.qva in that edition's content folder.
        const std::optional<TKvn> Kvn = KvnVan(EersteCijferreeks(Info->DataNaam));
        const AnsiString Inhoud = Kvn ? Pad(Kvn->Inhoud, Info->DataNaam + ".qva") : AnsiString();
        if (Kvn && rt::files::fileExists(Inhoud)) {
            Info->KvnBestand = Inhoud;
            Info->KvnBeschikbaar = true;
        }
    }
}

void TVitAlmanak::ToonOnderwerpen() { Vensters_->ToonOnderwerpen(*this, AlmanakOnderwerp()); }

void TVitAlmanak::BewerkLinks() {
    ToonMelding("Only available when Project Conditional TESTFASE is defined", mtInformation, mbOK);
}

void TVitAlmanak::BeeindigViewer() {
    if (ViewerProces > 0) rt::process::endProgram(ViewerProces);
    // Back to 0 so that a second call, such as the destructor's, does not end a process number
    // that may have been given out again.
    ViewerProces = 0;
}
