#pragma once
// The XML text writer: an XML document written line by line into a string list. Values are converted and
// tested by their XML value type; a value that fails is recorded, with the path of open elements, in an
// error list and left out of the document, which goes on with the next call. The migration export
// derives its writer from this class.
#include <cstdint>
#include <string_view>

#include "foundation/ExtFunc.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/StringList.h"

// The XML value types; the callers pass these numbers.
inline constexpr std::uint32_t XmlString = 0x80000002u;
inline constexpr std::uint32_t XmlBoolean = 0x80000003u;
inline constexpr std::uint32_t XmlDecimal = 0x80000004u;
inline constexpr std::uint32_t XmlDatumTijd = 0x8000000Cu;
inline constexpr std::uint32_t XmlTijd = 0x8000000Du;
inline constexpr std::uint32_t XmlDatum = 0x8000000Eu;
inline constexpr std::uint32_t XmlDatumOpen = 0x8000000Fu;  // day and month may be "0000"
inline constexpr std::uint32_t XmlJaarMaand = 0x80000015u;
inline constexpr std::uint32_t XmlJaar = 0x80000016u;
inline constexpr std::uint32_t XmlMaandDag = 0x80000017u;
inline constexpr std::uint32_t XmlDag = 0x80000018u;
inline constexpr std::uint32_t XmlMaand = 0x80000019u;
inline constexpr std::uint32_t XmlInteger = 0x80000033u;
inline constexpr std::uint32_t XmlNietNegatiefInteger = 0x80000034u;

// A value that its XML type refuses; the only exception the element writer records.
class EXmlWaardeFout : public rt::Exception {
    using rt::Exception::Exception;
};

// The escaping of element values: "&" becomes "&amp;" unless an entity begins there (compared exactly, so
// that "R&AMP;D" still parses), "<" and ">" their entities; with Quotes also both quote characters.
// Without Entiteiten every "&" becomes "&amp;": the text is taken as it stands.
AnsiString CodeerXmlTekst(std::string_view S, bool Quotes = false, bool Entiteiten = true);

class TXMLstrings : public rt::StringList {
public:
    TXMLstrings() = default;
    virtual ~TXMLstrings() = default;

    bool HeeftFouten = false;
    rt::StringList Foutenlijst;
    rt::StringList OpenElementen;  // outermost first
    bool AccentenVerwijderen = false;
    bool BooleanWoorden = false;
    bool Inspringen = false;

    virtual AnsiString RealNaarTekst(std::uint32_t Type, long double X);
    virtual AnsiString IntegerNaarTekst(std::int32_t Waarde, std::uint32_t Type);
    virtual AnsiString ZetWaardeOm(const AnsiString& Waarde, std::uint32_t Type);
    // An element's value as it stands in the document: CodeerXmlTekst.
    virtual AnsiString CodeerWaarde(std::string_view Waarde);
    virtual void TypeFacetten(std::uint32_t Type, std::int32_t& Lengte, bool& Vast, TTekenSet& Tekens);
    virtual void BeginTag(std::string_view Naam, std::string_view Attributen = {});
    virtual void SchrijfElement(std::string_view Naam, std::string_view Waarde, std::uint32_t Type, bool Verplicht,
                                bool LeegSchrijven);

    // False when the element had no content and was removed again (and on a document without lines).
    bool EindeTag(std::string_view Naam);

    void SchrijfTekst(std::string_view Naam, std::string_view Waarde, std::uint32_t Type, bool Verplicht);
    void SchrijfInteger(std::string_view Naam, std::int32_t Waarde, std::uint32_t Type, bool Verplicht,
                        bool LeegSchrijven);
    void SchrijfIntegerOptioneel(std::string_view Naam, std::int32_t Waarde, std::uint32_t Type, bool Verplicht);
    void SchrijfReal(std::string_view Naam, std::uint32_t Type, long double Waarde, bool Verplicht, bool LeegSchrijven);
    void SchrijfRealOptioneel(std::string_view Naam, std::uint32_t Type, long double Waarde, bool Verplicht);
    void SchrijfBoolean(std::string_view Naam, bool Waarde, std::uint32_t Type, bool Verplicht, bool LeegSchrijven);
    void SchrijfBooleanOptioneel(std::string_view Naam, bool Waarde, std::uint32_t Type, bool Verplicht);

    AnsiString HuidigPad() const;
    AnsiString IntegerWaarde(std::int32_t Waarde, std::uint32_t Type, bool Verplicht);
    AnsiString RealWaarde(std::uint32_t Type, long double Waarde, bool Verplicht);
    AnsiString BooleanWaarde(bool Waarde, std::uint32_t Type, bool Verplicht);

protected:
    AnsiString Inspringing() const;
    // Raises EXmlWaardeFout for a converted value its type refuses.
    void Controleer(const AnsiString& Waarde, std::uint32_t Type);
    void FoutMelding(std::string_view Melding, std::string_view Naam, std::string_view Waarde);
};
