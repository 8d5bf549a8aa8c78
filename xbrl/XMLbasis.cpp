/*
 * Builds an XML document as a list of lines and keeps the names of the open elements as a stack,
 * from which indentation, the current path and the check on end tags follow. The typed writers
 * turn their value into text and hand it to SchrijfElement, which cleans, converts, checks and
 * escapes it in that order. A value that is refused adds no line to the document but sets
 * HeeftFouten and is reported in Foutenlijst with its place.
 */
#include "xbrl/XMLbasis.h"

#include <cmath>
#include <string>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"

namespace {

// The year a month-and-day value is tested in.
constexpr std::string_view kXmlBelastingjaar = "2020";

// Knows the five named entities only; the ampersand of a numeric character reference is not
// recognised and gets escaped.
bool isXmlEntiteitOp(std::string_view s, size_t i) {
    for (std::string_view e : {"&amp;", "&lt;", "&gt;", "&apos;", "&quot;"})
        if (s.substr(i, e.size()) == e) return true;
    return false;
}

// A day or month number: digits with an optional minus; false for any other text.
bool xmlGetal(std::string_view s, long& n) {
    // At most nine characters, so the number built below cannot overflow a 32-bit long.
    if (s.empty() || s.size() > 9) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    // A minus without digits is no number.
    if (i == s.size()) return false;
    n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        n = n * 10 + (s[i] - '0');
    }
    if (s[0] == '-') n = -n;
    return true;
}

// 'ddmmyyyy' -> 'yyyy-mm-dd' (characters 5-8, 3-4, 1-2).
AnsiString ddmmyyyyNaarXml(const AnsiString& w) {
    // "31122020" becomes "2020-12-31". The text must have at least eight characters, which the
    // caller tests first.
    return w.substr(4, 4) + "-" + w.substr(2, 2) + "-" + w.substr(0, 2);
}

}  // namespace

// Works in one pass over the source, so an ampersand it adds itself is never escaped again. With
// Entiteiten an ampersand that already opens a named entity is left as it is; without it that one
// is escaped too. Quotes are replaced on request only, as they matter just inside attribute
// values.
AnsiString CodeerXmlTekst(std::string_view S, bool Quotes, bool Entiteiten) {
    AnsiString r;
    r.reserve(S.size() + S.size() / 8);
    for (size_t i = 0; i < S.size(); ++i) {
        const char c = S[i];
        if (c == '&' && !(Entiteiten && isXmlEntiteitOp(S, i))) r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (Quotes && c == '\'') r += "&apos;";
        else if (Quotes && c == '"') r += "&quot;";
        else r += c;
    }
    return r;
}

AnsiString TXMLstrings::RealNaarTekst(std::uint32_t Type, long double X) {
    switch (Type) {
        case XmlDecimal:
            return FloatNaarStrPunt(X);
        case XmlDatumTijd:
            return DatumTijdXml(static_cast<TDateTime>(X));
        case XmlTijd:
            return DatumTijdNaarTekst("hh:nn:ss", static_cast<TDateTime>(X));
        case XmlDatum:
            // A date is given as eight digits and not yet in XML form, because ZetWaardeOm expects
            // that layout and turns it round. The date-and-time and time texts above pass through
            // it unchanged.
            return DatumTijdNaarTekst("ddmmyyyy", static_cast<TDateTime>(X));
        default:
            return FloatNaarStrMetScheiding(0, '.', X);
    }
}

AnsiString TXMLstrings::CodeerWaarde(std::string_view Waarde) { return CodeerXmlTekst(Waarde); }

AnsiString TXMLstrings::IntegerNaarTekst(std::int32_t Waarde, std::uint32_t) { return std::to_string(Waarde); }

// Turns the return's notation into that of the XML type and raises EXmlWaardeFout for a value that
// cannot be turned. The result still has to go through Controleer, which tests length and
// characters, so some cases here test no more than the conversion itself needs.
AnsiString TXMLstrings::ZetWaardeOm(const AnsiString& Waarde, std::uint32_t Type) {
    switch (Type) {
        case XmlBoolean:
            if (Waarde == "1" || Waarde == "j") return "true";
            if (Waarde == "0" || Waarde == "n") return "false";
            // "TRUE" becomes "true" and is accepted; another word is refused later by Controleer.
            return Kleineletters(Waarde);
        case XmlDatum:
        case XmlDatumOpen:
            // The open date may lack its day and month: "00002020" skips the date test and becomes
            // "2020-00-00". A shorter text that starts with four zeros is returned as it is and
            // then fails the fixed length of ten.
            if (!(Type == XmlDatumOpen && Waarde.substr(0, 4) == "0000") &&
                (Waarde.size() != 8 || !IsGeldigeDatum(Waarde)))
                throw EXmlWaardeFout("Foutieve datum: " + Waarde);
            return Waarde.size() >= 8 ? ddmmyyyyNaarXml(Waarde) : Waarde;
        case XmlJaarMaand:
            // A full date is needed although the day is dropped: "15032020" becomes "2020-03".
            if (Waarde.size() != 8 || !IsGeldigeDatum(Waarde)) throw EXmlWaardeFout("Foutieve datum: " + Waarde);
            return Waarde.substr(4, 4) + "-" + Waarde.substr(2, 2);
        case XmlJaar:
            // Only the length is tested here; that the four characters are digits follows from the
            // character set in Controleer.
            if (Waarde.size() != 4) throw EXmlWaardeFout("Foutief jaartal: " + Waarde);
            return Waarde;
        case XmlMaandDag:
            // A year is added because the date test needs one. As 2020 is a leap year, "2902" is
            // accepted and becomes "--02-29".
            if (Waarde.size() != 4 || !IsGeldigeDatum(Waarde + AnsiString(kXmlBelastingjaar)))
                throw EXmlWaardeFout("Foutieve maand/dag: " + Waarde);
            return "--" + Waarde.substr(2, 2) + "-" + Waarde.substr(0, 2);
        case XmlDag: {
            long n = 0;
            if (!xmlGetal(Waarde, n) || n >= 32) throw EXmlWaardeFout("Foutieve dag: " + Waarde);
            // Day "5" becomes "---05"; the padding gives it the fixed length of five.
            return "---" + VulLinksAan(std::to_string(n), '0', 2);
        }
        case XmlMaand: {
            long n = 0;
            if (!xmlGetal(Waarde, n) || n >= 13) throw EXmlWaardeFout("Foutieve maand: " + Waarde);
            // Month "3" becomes "--03", four characters.
            return "--" + VulLinksAan(std::to_string(n), '0', 2);
        }
        default:
            return Waarde;
    }
}

// Lengths and character sets apply to the value after ZetWaardeOm, not to the text the caller
// gave: a date counts ten positions with its hyphens, not eight.
void TXMLstrings::TypeFacetten(std::uint32_t Type, std::int32_t& Lengte, bool& Vast, TTekenSet& Tekens) {
    // Built once: the writer checks every value against one of these.
    static const TTekenSet tekst = TTekenSet::Bereik(32, 255);
    static const TTekenSet cijfers = TTekenSet::Bereik('0', '9');
    static const TTekenSet decimaal = cijfers + TTekenSet{'-', '.'};
    static const TTekenSet datumTijd = cijfers + TTekenSet{'-', ':', 'T'};
    static const TTekenSet tijd = cijfers + TTekenSet{':'};
    static const TTekenSet datum = cijfers + TTekenSet{'-'};
    struct Facet {
        std::int32_t lengte;
        bool vast;
        const TTekenSet* tekens;
    };
    Facet f{0, false, nullptr};
    switch (Type) {
        case XmlString: f = {65535, false, &tekst}; break;
        case XmlDecimal: f = {20, false, &decimaal}; break;
        case XmlDatumTijd: f = {19, true, &datumTijd}; break;
        case XmlTijd: f = {8, true, &tijd}; break;
        case XmlDatum:
        case XmlDatumOpen: f = {10, true, &datum}; break;
        case XmlJaarMaand:
        // Both forms have seven positions: "2020-03" and "--02-29".
        case XmlMaandDag: f = {7, true, &datum}; break;
        case XmlJaar: f = {4, true, &cijfers}; break;
        case XmlDag: f = {5, true, &datum}; break;
        case XmlMaand: f = {4, true, &datum}; break;
        // The date set serves here because it is the digits with the minus sign.
        case XmlInteger: f = {13, false, &datum}; break;
        case XmlNietNegatiefInteger: f = {13, false, &cijfers}; break;
        default: break;  // a type nobody knows takes no value at all
    }
    Lengte = f.lengte;
    Vast = f.vast;
    Tekens = f.tekens ? *f.tekens : TTekenSet();
}

AnsiString TXMLstrings::Inspringing() const {
    // The document starts at two blanks, and each open element adds two: with three open elements
    // a line starts after eight.
    return Inspringen ? AnsiString(2 * static_cast<size_t>(OpenElementen.count()) + 2, ' ') : AnsiString();
}

void TXMLstrings::BeginTag(std::string_view Naam, std::string_view Attributen) {
    AnsiString lijn = Inspringing() + "<" + AnsiString(Naam);
    // Attributes go in exactly as given, so the caller has to escape their values.
    if (!Attributen.empty()) lijn += " " + AnsiString(Attributen);
    add(lijn + ">");
    // Added after the line is written, so the begin tag stands at the level of its parent and what
    // follows one level deeper. EindeTag removes the name before it writes, which puts both tags
    // at the same indentation.
    OpenElementen.add(AnsiString(Naam));
}

bool TXMLstrings::EindeTag(std::string_view Naam) {
    AnsiString geopend;
    if (!OpenElementen.empty()) {
        geopend = OpenElementen[OpenElementen.count() - 1];
        OpenElementen.remove(OpenElementen.count() - 1);
    }
    if (geopend != Naam)
        Foutenlijst.add("EindeTag (" + AnsiString(Naam) + ") komt niet overeen met BeginTag (" + geopend + ")");
    // Nothing to close in a document without lines.
    if (empty()) return false;
    // When the last line is still the begin tag, the element got no contents: the tag is taken
    // back and the answer is false. A parent that is left empty by this disappears in the same way
    // at its own end. A begin tag with attributes does not match this text and therefore stays,
    // with its end tag.
    if (TrimSpaties((*this)[count() - 1]) == "<" + AnsiString(Naam) + ">") {
        remove(count() - 1);
        return false;
    }
    add(Inspringing() + "</" + AnsiString(Naam) + ">");
    return true;
}

void TXMLstrings::Controleer(const AnsiString& Waarde, std::uint32_t Type) {
    // Booleans are settled here because TypeFacetten has no entry for them and would refuse every
    // value.
    if (Type == XmlBoolean) {
        if (Waarde != "false" && Waarde != "true") throw EXmlWaardeFout(Waarde + ": Foutieve boolean waarde");
        return;
    }
    std::int32_t lengte = 0;
    bool vast = false;
    TTekenSet tekens;
    TypeFacetten(Type, lengte, vast, tekens);
    const auto n = static_cast<std::int64_t>(Waarde.size());
    if (vast && n != lengte)
        throw EXmlWaardeFout(Waarde + ": Lengte moet " + std::to_string(lengte) + " posities zijn");
    if (!vast && n > lengte)
        throw EXmlWaardeFout(Waarde + ": Lengte mag maximaal " + std::to_string(lengte) + " posities zijn");
    for (char c : Waarde)
        if (!tekens.Bevat(c))
            throw EXmlWaardeFout(Waarde + ": bevat illegaal teken (" + AnsiString(1, c) + ") ASCII #" +
                                 std::to_string(static_cast<unsigned char>(c)));
}

// An empty value that is not required gives an empty element with LeegSchrijven and otherwise
// nothing. The missing required value is raised inside the try block, so it is reported like any
// other refused value.
void TXMLstrings::SchrijfElement(std::string_view Naam, std::string_view Waarde, std::uint32_t Type, bool Verplicht,
                                 bool LeegSchrijven) {
    AnsiString w;
    try {
        if (Waarde.empty()) {
            if (Verplicht) throw EXmlWaardeFout("Verplicht veld niet ingevuld");
            if (LeegSchrijven) add(Inspringing() + "<" + AnsiString(Naam) + " />");
            return;
        }
        w = AnsiString(Waarde);
        if (AccentenVerwijderen) w = VerwijderAccenten(w);
        static const TTekenSet geenStuurtekens = TTekenSet::Bereik(32, 255);
        w = AlleenTekens(w, geenStuurtekens);
        w = ZetWaardeOm(w, Type);
        // Checked after the conversion and before the escaping, so the entities that escaping adds
        // do not count towards the maximum length.
        Controleer(w, Type);
        add(Inspringing() + "<" + AnsiString(Naam) + ">" + CodeerWaarde(w) + "</" + AnsiString(Naam) + ">");
    } catch (const EXmlWaardeFout& e) {
        // The report shows w as it stood: the converted text when Controleer refused it, the
        // cleaned input when the conversion did, and nothing for a missing required value.
        // Exceptions of other types go on to the caller.
        FoutMelding(e.message(), Naam, w);
    }
}

// Each report lists the open elements from the outside in, then the element with its value, the
// message and an empty line that separates it from the next. Without a name and a value the
// element line is left out.
void TXMLstrings::FoutMelding(std::string_view Melding, std::string_view Naam, std::string_view Waarde) {
    HeeftFouten = true;
    const int n = OpenElementen.count();
    for (int i = 0; i < n; ++i) Foutenlijst.add(AnsiString(2 * static_cast<size_t>(i), ' ') + "<" + OpenElementen[i] + ">");
    if (!Naam.empty() || !Waarde.empty())
        Foutenlijst.add(AnsiString(2 * static_cast<size_t>(n), ' ') + "<" + AnsiString(Naam) + ">" + AnsiString(Waarde) +
                        "</" + AnsiString(Naam) + ">");
    Foutenlijst.add("FOUT - " + AnsiString(Melding));
    Foutenlijst.add("");
}

void TXMLstrings::SchrijfTekst(std::string_view Naam, std::string_view Waarde, std::uint32_t Type, bool Verplicht) {
    SchrijfElement(Naam, Waarde, Type, Verplicht, false);
}

void TXMLstrings::SchrijfInteger(std::string_view Naam, std::int32_t Waarde, std::uint32_t Type, bool Verplicht,
                                 bool LeegSchrijven) {
    // Zero that is not required arrives as an empty text, so it is written as an empty element or
    // left out, depending on LeegSchrijven; a required zero is written as "0".
    SchrijfElement(Naam, IntegerWaarde(Waarde, Type, Verplicht), Type, Verplicht, LeegSchrijven);
}

void TXMLstrings::SchrijfIntegerOptioneel(std::string_view Naam, std::int32_t Waarde, std::uint32_t Type,
                                          bool Verplicht) {
    SchrijfInteger(Naam, Waarde, Type, Verplicht, false);
}

void TXMLstrings::SchrijfReal(std::string_view Naam, std::uint32_t Type, long double Waarde, bool Verplicht,
                              bool LeegSchrijven) {
    SchrijfElement(Naam, RealWaarde(Type, Waarde, Verplicht), Type, Verplicht, LeegSchrijven);
}

void TXMLstrings::SchrijfRealOptioneel(std::string_view Naam, std::uint32_t Type, long double Waarde, bool Verplicht) {
    SchrijfReal(Naam, Type, Waarde, Verplicht, false);
}

void TXMLstrings::SchrijfBoolean(std::string_view Naam, bool Waarde, std::uint32_t Type, bool Verplicht,
                                 bool LeegSchrijven) {
    SchrijfElement(Naam, BooleanWaarde(Waarde, Type, Verplicht), Type, Verplicht, LeegSchrijven);
}

void TXMLstrings::SchrijfBooleanOptioneel(std::string_view Naam, bool Waarde, std::uint32_t Type, bool Verplicht) {
    SchrijfBoolean(Naam, Waarde, Type, Verplicht, false);
}

// The root stands behind two slashes: with A and B open the path is "//A/B", with nothing open it
// is "/".
AnsiString TXMLstrings::HuidigPad() const {
    AnsiString pad = "/";
    for (int i = 0; i < OpenElementen.count(); ++i) pad += "/" + OpenElementen[i];
    return pad;
}

// The separators are the converters' arguments ("." and ":"), so nothing global is switched here.
AnsiString TXMLstrings::IntegerWaarde(std::int32_t Waarde, std::uint32_t Type, bool Verplicht) {
    if (Waarde == 0 && !Verplicht) return {};
    return IntegerNaarTekst(Waarde, Type);
}

AnsiString TXMLstrings::RealWaarde(std::uint32_t Type, long double Waarde, bool Verplicht) {
    // An amount that is not required counts as zero when it is closer to zero than 0.00001, so a
    // rounding remainder such as 0.000004 is left out, whatever its sign.
    if (std::fabs(Waarde) < 0.00001L && !Verplicht) return {};
    return RealNaarTekst(Type, Waarde);
}

AnsiString TXMLstrings::BooleanWaarde(bool Waarde, std::uint32_t Type, bool Verplicht) {
    // In this mode false becomes "0", also when it is not required, so it is still written. In the
    // mode with words a false that is not required becomes empty and can be left out.
    if (!BooleanWoorden) return IntegerNaarTekst(Waarde ? 1 : 0, Type);
    if (Waarde) return "true";
    return Verplicht ? "false" : "";
}
