#pragma once
// The import of annual-accounts figures from a bookkeeping export: the code list of the annual accounts'
// import codes, the reading of a code file ("WA2020" on its first line) or an XML file (xml/Root), the
// problems met as warning lines, and the amounts found per code.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "returndata/Persoonsrecords.h"

using rt::AnsiString;

// One imported line of a code.
struct TEntryData {
    AnsiString Omschrijving;
    int64_t Bedrag = 0;
    int64_t BedragVJ = 0;
};

// The imported lines of one code.
struct TImpRekening {
    std::vector<TEntryData> Regels;
};

// One entry of the code list: an annual-accounts card definition with an import code.
struct TWinstMap : TImpRekening {
    AnsiString KaartCode;
    AnsiString ImportCode;
    AnsiString Omschrijving;
    int32_t Waarde = 0;
    bool Gebruikt = false;
    int64_t Totaal = 0;
    int64_t TotaalVJ = 0;
};

// The year the first line of a code file must name.
inline constexpr const char* ImportJaarRegel = "WA2020";

// An amount field: the trimmed text; empty is 0. A final "," or "." followed by one or two digits is the
// decimal mark and every other mark a thousands mark ("1.234,56" and "1,234.56" are 1234.56); the value
// is rounded to whole euros, halves away from zero, then made negative for a leading "-" or "(". False for
// a field that holds no number, a "-" after its first character or a value outside 64 bits.
bool LeesImportBedrag(std::string_view Veld, int64_t& Bedrag);

// The field separator of a code file, chosen from its first line.
char KiesScheidingsteken(std::string_view Regel1);

// A text file's bytes as single-byte text: UTF-8 when it starts with the byte-order mark or is valid
// UTF-8 throughout, else Windows-1252 as it stands.
AnsiString ImportTekstNaarCp1252(std::string_view Bytes);

// What a code file of one enterprise can hold: one line per code of a chart of accounts is a few thousand
// lines and well under a megabyte. A larger file, or one of more lines, is refused before it is read.
inline constexpr int64_t ImportMaxCodebestand = 16LL * 1024 * 1024;
inline constexpr std::size_t ImportMaxRegels = 100000;
// The warnings kept of one file; the rest are counted in one closing line.
inline constexpr std::size_t ImportMaxWaarschuwingen = 100;

class TJaarstukImport {
public:
    // The code list, sorted on the import code (without regard to case).
    std::vector<TWinstMap> Codes;
    // The problems met while reading: at most ImportMaxWaarschuwingen, then one line with the count of
    // the rest.
    std::vector<AnsiString> Waarschuwingen;
    // Lines 2 and 3 of a code file.
    std::array<AnsiString, 2> Kopteksten;
    PERSOONSLID(Paar, Kopteksten);  // lines 2 and 3 of a code file
    // Run between the elements of an XML file (the window lets pending messages run).
    std::function<void()> VerwerkBerichten;

    void VoegCodeToe(const AnsiString& KaartCode, const AnsiString& ImportCode, const AnsiString& Omschrijving,
                     int32_t Waarde);
    void Sorteer();
    // The entry of an import code (without regard to case); nullptr when the list has none.
    TWinstMap* Zoek(std::string_view ImportCode);
    // Every entry unused, without totals or lines; the warnings and header texts emptied.
    void Reset();

    // Reads the file: an existing ".xml" file (extension in any case) as XML, anything else as a code file.
    // False when reading failed; the warnings say why.
    bool LeesBestand(const AnsiString& Bestand);
    bool LeesCodebestand(const AnsiString& Bestand);
    bool LeesCodetekst(std::string_view Bytes, const AnsiString& Bestand);
    bool LeesXmlBestand(const AnsiString& Bestand);
    bool LeesXmlTekst(std::string_view Bytes);

private:
    bool gesorteerd_ = false;
    std::size_t weggelaten_ = 0;  // warnings beyond the limit since the last reading began
    void Waarschuw(AnsiString Tekst);
    void SluitWaarschuwingen();
    void VoegToe(TWinstMap& Code, const AnsiString& Omschrijving, int64_t Bedrag, int64_t BedragVJ);
};
