#pragma once
// The migration XML of one return: a line-oriented XML writer on the base of the XML text writer, the
// document frame, the value converters and the sections that carry the open return to the online service.
// The service reads the document byte for byte, so names, nesting, order and value formats are binding.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/rt/DateTime.h"
#include "platform/rt/StringList.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/KaartRecords.h"
#include "xbrl/XMLbasis.h"

class TWbStream;
namespace rt::files {
class Folder;
}

// What the migration needs of the main form to open and close a return, as the user's commands do.
class TMigratieHoofdform {
public:
    virtual ~TMigratieHoofdform() = default;
    // The open return's path without its extension; empty when none is open.
    virtual AnsiString HuidigBestand() = 0;
    // The return's extension and that of its lock file (without the point).
    virtual AnsiString Extensie() = 0;
    virtual AnsiString LockExtensie() = 0;
    // Opens a return as the user's open command does (with its lock); the current person becomes the filer.
    virtual bool Leesgegevens(const AnsiString& Bestand) = 0;
    // Releases the open return's lock and closes it.
    virtual void BestandVrijgeven(const AnsiString& Bestand) = 0;
    virtual void ResetAlles() = 0;
    // The switch that suppresses error messages, and the wait cursor.
    virtual bool GeenMeldingen() = 0;
    virtual void ZetGeenMeldingen(bool Aan) = 0;
    virtual void Wachtcursor(bool Aan) = 0;
    // The whole recalculation of the open return.
    virtual void RekenAllesDoor() = 0;
    virtual AnsiString Programma() = 0;
    virtual AnsiString Versienummer() = 0;
    virtual rt::TDateTime Nu() = 0;
    // The annual accounts' rubric table, in its order.
    virtual std::vector<const TCode*> JaarstukRubrieken() { return {}; }
    // The open return's file, its extension as it is spelt on disk, and the folder held open since it was opened
    // (the folder its lock was made in; nullptr when none is held).
    virtual AnsiString AangifteBestand() { return HuidigBestand() + "." + Extensie(); }
    virtual const rt::files::Folder* GehoudenMap() { return nullptr; }
};

// Whether the document's lines parse as XML (libxml2 judges, loading nothing from outside); false with
// libxml2's reason and line.
bool MigGoedGevormd(const rt::StringList& Regels, AnsiString& Fout);

// The declaration before the document: the texts are the program's own Windows-1252, whose characters
// 0x80-0x9F (the euro sign, curly quotes) ISO-8859-1 would read as control characters.
inline constexpr const char* MigXmlDeclaratie = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";

class TMigratieMapping : public TXMLstrings {
public:
    TMigratieMapping();

    // Opens, checks and writes one return: the return's folder, the zip folder and the return's file name.
    // OutFile is the written XML file; ErrorText the recorded messages when there are any.
    bool Migreer(TMigratieHoofdform& Hoofdform, const AnsiString& Map, const AnsiString& ZipMap,
                 const AnsiString& Naam, AnsiString& ErrorText, AnsiString& OutFile);

    // Filled by the caller: the header's product name, version and creation moment.
    AnsiString Programma;
    AnsiString Versienummer;
    rt::TDateTime Aanmaakmoment = 0;
    AnsiString Bestandskenmerk = "1";
    AnsiString Code = "000";

    // The annual accounts' rubric table, in its order; it belongs to the annual-accounts screen, so the caller
    // hands it in (TMigratieHoofdform::JaarstukRubrieken in a run). Without it no annual-accounts cards go out.
    std::vector<const TCode*> JaarstukRubrieken;

    // The recorded messages, "context;message" per line; created at the first message.
    std::unique_ptr<rt::StringList> Meldingen;
    void Meld(std::string_view Context, std::string_view Melding);

    void BeginTag(std::string_view Naam, std::string_view Attributen = {}) override;
    void SchrijfElement(std::string_view Naam, std::string_view Waarde, std::uint32_t Type, bool Verplicht,
                        bool LeegSchrijven) override;

    // Element names and attribute texts: control characters removed, then every "&", "<", ">", "'", and
    // double quotes except the pair around a name= value, as entities.
    static AnsiString Escape(std::string_view Tekst);
    // Element values: every "&", "<" and ">" as an entity. A "&amp;" typed in a text is text, and is read
    // back as typed.
    AnsiString CodeerWaarde(std::string_view Waarde) override;

    void SchrijfDatum(std::string_view Naam, std::string_view Waarde);
    void SchrijfLandcode(std::string_view Naam, std::string_view Code);
    void SchrijfTekst(std::string_view Naam, std::string_view Waarde) { TXMLstrings::SchrijfTekst(Naam, Waarde, XmlString, false); }
    void SchrijfInteger(std::string_view Naam, std::int32_t Waarde) { SchrijfIntegerOptioneel(Naam, Waarde, XmlInteger, false); }
    void SchrijfDecimaal(std::string_view Naam, long double Waarde) { SchrijfRealOptioneel(Naam, XmlDecimal, Waarde, false); }

    // 1, plus 1 for a read-only return file, plus 2 when the file's name with "$" appended exists.
    static AnsiString BepaalBestandskenmerk(std::string_view Aangiftebestand);

    // The whole document into the line list; false when a value was faulty or a section failed.
    bool SchrijfAangifte();

    // The sections, each true on success.
    bool SchrijfTeksten();
    bool SchrijfGetallen();
    bool SchrijfDoos();
    bool SchrijfInvestafVJPersoonlijk();
    bool SchrijfDesInvest();
    bool SchrijfAangifteGrond();
    bool SchrijfJaarstukken();
    bool SchrijfNotities();
    bool SchrijfMiddeling();

    // The persons of the document: the filer, and the partner while the partner indicator is non-zero.
    static int AantalPersonen();

private:
    void schrijfPriveInvestering(const TPriveKaart& Kaart, bool Desinvestering);
    bool schrijfPriveKaarten(const char* Blok, int Van, int Tot, bool Desinvestering, std::string_view Context);
    void schrijfPerceel(const TPerceel& Perceel);
    void schrijfOndernemingsInvestering(const TOndernemingsKaart& Kaart);
    void schrijfJaarstukRij(const TKaart& Kaart, const TCode& Code, const std::vector<std::pair<int, AnsiString>>& Kolommen);
    void schrijfOnderneming(TWbStream& Onderneming, const AnsiString& Naam);
    void schrijfDoosRij(const TKaart& Kaart, const TCode& Code, const std::vector<std::pair<int, AnsiString>>& Kolommen);
    void schrijfPersoonsTeksten(int Persoon);
    void schrijfPersoonsCodes(int Persoon);
};

// The value converters of the migration document: a stored code to its word, empty for anything else.
AnsiString JaNeeAnders(std::string_view Code, std::string_view Anders);
AnsiString MigTelefoonSoort(std::string_view Code);
AnsiString MigGeslacht(std::string_view Code);
bool IsJaNee(std::string_view Code);
