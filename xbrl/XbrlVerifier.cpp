/*
 * Tests the text of one fact against its element's data type and reports what does not fit as
 * messages to the receiver handed to the constructor. Verify keeps the label and picks a route by
 * the type's class: text types go through a table of names, with the length facets as fallback,
 * and two other classes get at most a digits check. The checks share the label and the data type
 * as members, so Verify has to run first for messages to carry the right label. Nothing is
 * returned to the caller but the messages.
 */
#include "xbrl/XbrlVerifier.h"

#include <string>

namespace {

// Blanks and control characters off both ends, as the run-time library's Trim.
std::string_view trimVerifier(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

enum class TekstCheck { Geen, Cijfers, LengteVast, LengteMaximaal, Facetten };

// A length of 0 switches the length test off, in the digits check as well as in the length check.
struct TekstRegel {
    const char* naam;
    TekstCheck check;
    std::uint16_t lengte;
};

// Compared exactly and with case; the first match decides, a name not here takes the facet check.
constexpr TekstRegel kTekstRegels[] = {
    {"gYearItemType", TekstCheck::Cijfers, 4},
    {"test11ItemType", TekstCheck::Cijfers, 9},
    {"nonNegativeInteger3FItemType", TekstCheck::Cijfers, 3},
    {"nonNegativeInteger6FItemType", TekstCheck::Cijfers, 6},
    {"taxReturnItemType", TekstCheck::LengteVast, 2},
    {"OwnHousePrincipalResidenceUsageSpecialSituationItemType", TekstCheck::LengteVast, 1},
    {"ISOcountrycodeForSavingsTaxItemType", TekstCheck::LengteVast, 3},
    {"ISOcountrycodeECMemberStatesItemType", TekstCheck::Geen, 0},
    {"isoCountrycodeECMemberStatesItemType", TekstCheck::Geen, 0},
    {"nlzipItemType", TekstCheck::LengteVast, 6},
    {"ISO_CountryCode_3166_3ItemType", TekstCheck::LengteVast, 3},
    {"astring3FItemType", TekstCheck::LengteVast, 3},
    {"astring1ItemType", TekstCheck::LengteVast, 1},
    {"TaxReturnTaxNameItemType", TekstCheck::Cijfers, 1},
    {"MediaCodeItemType", TekstCheck::LengteVast, 1},
    {"IsoCountryCodes3CharactersItemType", TekstCheck::LengteVast, 3},
    {"NotificationNumberItemType", TekstCheck::LengteVast, 8},
    {"trainingItemType", TekstCheck::LengteVast, 0},
    {"aCAPITALstring4FItemType", TekstCheck::LengteVast, 4},
    {"MessageReferenceSupplierVATItemType", TekstCheck::LengteVast, 11},
    {"messageReferenceSupplierVATItemType", TekstCheck::LengteVast, 11},
    {"anstring14VItemType", TekstCheck::LengteMaximaal, 14},
    {"contactItemType", TekstCheck::LengteMaximaal, 3},
    {"donorRelationCodeItemType", TekstCheck::Cijfers, 3},
    {"vatIdentificationNumberItemType", TekstCheck::Geen, 0},
    {"stringItemType", TekstCheck::Geen, 0},
};

}  // namespace

// The data type is copied but the receiver is held by reference, so it must outlive the verifier.
TVerifier::TVerifier(TXbrlMeldingOntvanger& TaxData, const TDataTypeRec& DataType)
    : DataType_(DataType), TaxData_(TaxData) {}

bool TVerifier::Verify(std::string_view Value, std::string_view Label) {
    Label_ = AnsiString(Label);
    switch (DataType_.Klasse) {
        case 1:
            ControleerTekst(Value);
            break;
        case 2:
        case 3: {
            const std::string_view v = trimVerifier(Value);
            // Within these classes only a type with "nonNegative" in its name, in exactly this
            // case, is checked: digits without a minus sign, of any length.
            if (std::string_view(DataType_.Naam).find("nonNegative") != std::string_view::npos)
                ControleerGetal(v, 0, false);
            break;
        }
        default:
            break;
    }
    return true;
}

void TVerifier::ControleerTekst(std::string_view Value) {
    const std::string_view naam = DataType_.Naam;
    for (const auto& r : kTekstRegels) {
        if (naam != r.naam) continue;
        switch (r.check) {
            case TekstCheck::Geen:
                break;
            case TekstCheck::Cijfers:
                ControleerGetal(Value, r.lengte, false);
                break;
            case TekstCheck::LengteVast:
                ControleerLengte(Value, r.lengte, true);
                break;
            case TekstCheck::LengteMaximaal:
                ControleerLengte(Value, r.lengte, false);
                break;
            case TekstCheck::Facetten:
                break;
        }
        return;
    }
    // The facet check pads and cuts the text it is given, so it gets a copy; the caller's value
    // stays as it was.
    AnsiString kopie(Value);
    ControleerFacetten(kopie);
}

void TVerifier::Fout(std::string_view Text) { TaxData_.AddMessage(0, Label_ + ": " + AnsiString(Text)); }

void TVerifier::Waarschuwing(std::string_view Text) {
    TaxData_.AddMessage(1, "Bij " + Label_ + ": " + AnsiString(Text));
}

// Blank text passes without a message. A wrong length is only a warning and the digits are still
// judged: "20a" against length 4 gives the warning and then the error, while a refused minus sign
// ends the check at once.
void TVerifier::ControleerGetal(std::string_view Value, std::uint16_t Length, bool NegatiefToegestaan) {
    std::string_view v = trimVerifier(Value);
    if (v.empty()) return;
    const AnsiString waarde(Value);
    if (v.front() == '-') {
        v.remove_prefix(1);
        if (!NegatiefToegestaan) {
            Fout("Bedrag [" + waarde + "] mag niet negatief zijn.");
            return;
        }
    }
    if (Length != 0 && Value.size() != Length)
        Waarschuwing("Tekst lengte van [" + waarde + "] is niet " + std::to_string(Length));
    // Stops at the first other character, so a value gets one such error at most; "12,50" fails on
    // its comma.
    for (char c : v)
        if (c < '0' || c > '9') {
            Fout("Bedrag [" + waarde + "] mag alleen cijfer bevatten.");
            return;
        }
}

// Unlike in the digits check, a wrong length is an error here. Sizes are in bytes and blanks
// count: "NL" against a fixed 3 is refused, against a maximum of 3 it passes.
void TVerifier::ControleerLengte(std::string_view Value, std::uint16_t Length, bool Vast) {
    if (Value.empty() || Length == 0) return;
    if (Vast && Value.size() != Length)
        Fout("De tekst lengte van [" + AnsiString(Value) + "] is niet " + std::to_string(Length));
    else if (!Vast && Value.size() > Length)
        Fout("De tekst lengte van [" + AnsiString(Value) + "] is langer dan " + std::to_string(Length));
}

// The order matters, as each step works on the result of the one before. With minimum 3, "A"
// silently becomes "A..".
void TVerifier::ControleerFacetten(AnsiString& Value) {
    const std::uint16_t minimum = DataType_.MinLengte, maximum = DataType_.MaxLengte, vast = DataType_.VasteLengte;
    if (minimum == 0 && maximum == 0 && vast == 0) return;
    if (minimum != 0 && Value.size() < minimum) Value.append(minimum - Value.size(), '.');
    if (maximum != 0 && Value.size() > maximum) {
        const AnsiString voor = Value;
        Value.resize(maximum);
        Waarschuwing("Tekst " + voor + " moet worden afgekort tot bijv. " + Value);
    }
    // Measures the text after padding and cutting: with maximum 10 and fixed length 8, a text of
    // 12 bytes is cut to 10 and gets both warnings.
    if (vast != 0 && Value.size() != vast)
        Waarschuwing("Tekst lengte van " + Value + " is niet " + std::to_string(vast));
}
