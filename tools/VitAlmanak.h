#pragma once
// The almanac links: the link files (".eal") beside the program, the installed editions of each almanac
// found through the registry, and the routes that open one link (the almanac's own library, the program's
// almanac reader, the outside infobase viewer, the maker's almanac program, the knowledge service).
// The reader window and the topic dialog are windows; they reach this class through TAlmanakVensters.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TEALInfo;
class TVitAlmanak;

// One link of an almanac.
struct TEalRecord {
    std::int32_t Id = 0;  // its 0-based position in the link file
    rt::AnsiString Sleutel;
    rt::AnsiString Toelichting;
    rt::AnsiString LinkNaamDeel;
    rt::AnsiString Zoektekst;
    rt::AnsiString KvnVerwijzing;
    std::vector<rt::AnsiString> Onderwerpen;  // by position of TEALInfo::Programmas
    TEALInfo* Info = nullptr;

    rt::AnsiString LinkNaam() const;
};

// The almanac's own library. None exists for this system, so nothing loads it; the type keeps the route.
using TExecuteAlmanak = std::function<std::int32_t(std::int32_t Soort, const rt::AnsiString& LinkNaam,
                                                   const rt::AnsiString& Zoektekst, const rt::AnsiString& KvnVerwijzing,
                                                   const rt::AnsiString& EalBestand, std::int32_t Id)>;

// One almanac.
class TEALInfo {
public:
    explicit TEALInfo(TVitAlmanak& Almanak);
    TEALInfo(const TEALInfo&) = delete;
    TEALInfo& operator=(const TEALInfo&) = delete;

    rt::AnsiString EalBestand;  // "" means the program's folder + DataNaam + ".eal"
    rt::AnsiString Bibliotheek;  // the library loaded; stays empty: no almanac library exists for Linux
    TExecuteAlmanak ExecuteAlmanak;
    TVitAlmanak& Almanak;

    std::int32_t Kleur = 0;
    rt::AnsiString Editie;
    rt::AnsiString DataNaam;
    rt::AnsiString Weergavenaam;
    rt::AnsiString LinkPrefix;

    bool ViewerBeschikbaar = false;
    rt::AnsiString InfobaseBestand;
    bool KvnBeschikbaar = false;
    rt::AnsiString KvnBestand;
    bool PdfBeschikbaar = false;

    std::vector<rt::AnsiString> Programmas;
    std::vector<std::unique_ptr<TEalRecord>> Links;

    // The link file in use.
    rt::AnsiString LinkBestand() const;
    // Reads the link file in use: false when it does not begin with "EAL2". A file that does not follow the
    // format raises rt::EStreamError; the links read so far are then dropped.
    bool LeesLinkBestand();
    // Reads the almanac again from another link file, which becomes the one in use.
    bool HerlaadVan(std::string_view Bestand);

    // Soort 0 the local edition, 2 the maker's almanac program, 3 the knowledge service.
    bool Execute(const TEalRecord& Link, std::int32_t Soort);
    bool ExecutePdf(const TEalRecord& Link);
    bool ExecuteViews(const TEalRecord& Link);
    bool ExecuteKVN(const TEalRecord& Link);
    bool ExecuteRombelnet(const TEalRecord& Link);

    // The installation folder of this almanac's edition from the registry ("" when none is registered).
    rt::AnsiString Installatiemap() const;
};

// The windows behind the almanac: the reader and the topic dialog. Without them (tests, a program built
// without windows) no almanac can be shown locally and the topic dialog says it is not available.
class TAlmanakVensters {
public:
    virtual ~TAlmanakVensters() = default;
    // The reader has settings and an existing data file for this almanac.
    virtual bool KanTonen(const rt::AnsiString& DataNaam);
    // Shows the almanac at a named destination; false when it cannot.
    virtual bool ToonOnderwerp(const rt::AnsiString& DataNaam, const rt::AnsiString& LinkNaam);
    // Shows the topic dialog for the topic (non-modal).
    virtual void ToonOnderwerpen(TVitAlmanak& Almanak, const rt::AnsiString& Onderwerp);
};

// The windows the program registers at start-up; the stand-ins above until then.
void RegistreerAlmanakVensters(std::shared_ptr<TAlmanakVensters> Vensters);
std::shared_ptr<TAlmanakVensters> AlmanakVensters();

class TVitAlmanak {
public:
    // Without ProgrammaBestand the program's own file; Vensters may be null (the stand-ins above).
    explicit TVitAlmanak(std::shared_ptr<TAlmanakVensters> Vensters = nullptr, std::string_view ProgrammaBestand = {});
    virtual ~TVitAlmanak();
    TVitAlmanak(const TVitAlmanak&) = delete;
    TVitAlmanak& operator=(const TVitAlmanak&) = delete;

    bool OfferColor = true;
    bool ShowName = true;
    bool OfferKVN = true;
    bool OfferRombel = true;
    bool CanShowAll = true;
    std::uint16_t MaxLength = 0;
    std::function<void()> onHideDialog;

    // An empty value restores the default.
    const rt::AnsiString& ServerPath() const { return ServerPath_; }
    void SetServerPath(std::string_view Waarde);
    const rt::AnsiString& XMLInhoudName() const { return XMLInhoudName_; }
    void SetXMLInhoudName(std::string_view Waarde);

    rt::AnsiString ProgrammaSleutel;
    rt::AnsiString ProgrammaMap;  // with a trailing separator

    std::int32_t Aantal() const { return static_cast<std::int32_t>(Almanakken.size()); }
    TEALInfo& Almanak(std::int32_t Index);
    // Lower-cased data names, by position.
    const rt::AnsiString& Naam(std::int32_t Index) const;

    void ZoekAlmanakken();
    void LeesLinkBestanden();
    void NieuwsteLinkBestanden();
    void ZoekWeergaven();
    bool LokaalBeschikbaar();

    void ToonOnderwerpen();
    void BewerkLinks();

    TAlmanakVensters& Vensters() { return *Vensters_; }
    // The process of the outside viewer started last (0: none).
    int ViewerProces = 0;
    void BeeindigViewer();

private:
    std::shared_ptr<TAlmanakVensters> Vensters_;
    rt::AnsiString ServerPath_ = "Z:\\Almanak link server";
    rt::AnsiString XMLInhoudName_ = "inhoud7.xml";
    std::vector<std::pair<rt::AnsiString, std::unique_ptr<TEALInfo>>> Almanakken;

    TEALInfo& VoegAlmanakToe(const rt::AnsiString& Naam);
};

// The program's key from the program file's name: up to the first ".", cut before the first run of digits,
// lower-cased ("ZelWin2021Classic.exe" gives "zelwin").
rt::AnsiString BepaalProgrammaSleutel(std::string_view ProgrammaBestand);

// The current almanac topic: the current entry screen's topic with "_" for blanks, or "*" for all topics.
rt::AnsiString& AlmanakOnderwerp();

// The knowledge service's address; empty in this build, so no link opens there.
extern rt::AnsiString KennisdienstAdres;
// The subject folders of the maker's almanac codes on the knowledge service; empty in this build.
extern std::vector<std::pair<rt::AnsiString, rt::AnsiString>> AlmanakVakgebieden;

// The command lines of the routes, for the programs they start.
rt::AnsiString ViewsOpdrachtregel(const TEALInfo& Info, const TEalRecord& Link);
rt::AnsiString KvnParameters(const TEalRecord& Link);
// Raises rt::Exception "TEALInfo.ExecuteRombelnet(): Fout in almanak link 1" for a data name under 6 characters.
rt::AnsiString RombelnetAdres(const TEALInfo& Info, const TEalRecord& Link);
