/*
 * Turns a bookkeeping export into totals and lines per import code. LeesBestand picks the XML or
 * the code-file reader; both cut an entry into a code, two amounts and a description, read the
 * amounts with LeesImportBedrag, look the code up with Zoek and book the result with VoegToe. The
 * code list has to be filled with VoegCodeToe beforehand, because an entry whose code is not in it
 * is not booked. Totals, lines and warnings add up over successive readings until Reset clears
 * them.
 */
#include "returns/JaarstukImport.h"

#include <algorithm>
#include <pugixml.hpp>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"

namespace {

// An XML export larger than this is no export of one enterprise's figures.
constexpr int64_t ImportMaxBestand = 256LL * 1024 * 1024;

// One wrong byte makes ImportTekstNaarCp1252 keep the whole text as Windows-1252. The lead byte
// gives the number of following bytes and the first bits of u, and each following byte adds six
// bits: E2 82 AC starts u at 2, then makes it 0x82 and then 0x20AC, the euro sign.
bool ImportGeldigeUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t u = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            u = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            u = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            u = b & 0x07;
        } else {
            return false;
        }
        // A character cut off by the end of the text is refused here, which also keeps the index
        // in the loop below within s.
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            u = (u << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are no UTF-8.
        if ((extra == 1 && u < 0x80) || (extra == 2 && u < 0x800) || (extra == 3 && u < 0x10000) || u > 0x10FFFF ||
            (u >= 0xD800 && u <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// The field up to the next separator; the rest of the line when there is none (later fields empty).
std::string_view ImportVolgendVeld(std::string_view& Regel, char Teken, bool& Klaar) {
    if (Klaar) return {};
    const std::size_t P = Regel.find(Teken);
    if (P == std::string_view::npos) {
        // Regel keeps its text after the last field, so it is Klaar that makes later calls return
        // empty fields. "A1;500" thus gives 500, an empty second amount (read as 0) and an empty
        // description.
        Klaar = true;
        return Regel;
    }
    const std::string_view Veld = Regel.substr(0, P);
    Regel.remove_prefix(P + 1);
    return Veld;
}

std::vector<std::string_view> ImportRegels(std::string_view Tekst) {
    std::vector<std::string_view> Regels;
    std::size_t Begin = 0;
    while (Begin <= Tekst.size()) {
        std::size_t Eind = Tekst.find('\n', Begin);
        if (Eind == std::string_view::npos) Eind = Tekst.size();
        std::string_view R = Tekst.substr(Begin, Eind - Begin);
        if (!R.empty() && R.back() == '\r') R.remove_suffix(1);
        Regels.push_back(R);
        if (Eind == Tekst.size()) break;
        Begin = Eind + 1;
    }
    // A final line break ends the last line; it begins no empty one.
    if (!Regels.empty() && Regels.back().empty() && !Tekst.empty() && Tekst.back() == '\n') Regels.pop_back();
    return Regels;
}

AnsiString ImportTeGroot(const AnsiString& Bestand) {
    return "Bestand " + Bestand + " is te groot voor een export van een jaarstuk (meer dan " +
           std::to_string(ImportMaxRegels) + " regels of " + std::to_string(ImportMaxCodebestand / (1024 * 1024)) + " MB).";
}

// Passes over comments and text nodes. A null parent has no children in pugixml and gives a null
// node again, so calls can be nested, and child_value() of a missing element is an empty text.
pugi::xml_node ImportKind(pugi::xml_node Ouder, std::string_view Naam) {
    for (pugi::xml_node K = Ouder.first_child(); K; K = K.next_sibling())
        if (K.type() == pugi::node_element && rt::sameText(K.name(), Naam)) return K;
    return {};
}

// The encoding an XML declaration names, lower case; empty when it names none.
std::string ImportXmlCodering(std::string_view Bytes) {
    if (Bytes.substr(0, 5) != "<?xml") return {};
    const std::size_t Eind = Bytes.find("?>");
    const std::string_view Kop = Bytes.substr(0, Eind);
    const std::size_t P = Kop.find("encoding");
    if (P == std::string_view::npos) return {};
    const std::size_t Q = Kop.find_first_of("\"'", P);
    if (Q == std::string_view::npos) return {};
    const std::size_t R = Kop.find(Kop[Q], Q + 1);
    if (R == std::string_view::npos) return {};
    return rt::lowerCase(Kop.substr(Q + 1, R - Q - 1));
}

}  // namespace

// Reduces the text to digits and marks, splits off the decimals and applies the sign last.
// "(1.234,56)" has a bracket and two digits after its last mark, so it splits into 1234 and 56,
// rounds up to 1235 and ends as -1235. Bedrag is 0 whenever false is returned, because the value
// is stored only at the end.
bool LeesImportBedrag(std::string_view Veld, int64_t& Bedrag) {
    Bedrag = 0;
    // The bracket is read on the trimmed text: "; (500)" is as negative as ";(500)". A bracket that does
    // not enclose the whole amount, or a minus inside one, makes the sign a guess: no amount.
    const AnsiString Getrimd = rt::trim(Veld);
    if (Getrimd.empty()) return true;
    const bool Haakje = Getrimd.front() == '(';
    if (Haakje != (Getrimd.back() == ')') || (Haakje && Getrimd.size() < 2)) return false;
    const std::string_view Binnen = Haakje ? std::string_view(Getrimd).substr(1, Getrimd.size() - 2) : std::string_view(Getrimd);
    if (Binnen.find_first_of("()") != std::string_view::npos || (Haakje && Binnen.find('-') != std::string_view::npos))
        return false;
    std::string Bewaard;
    // Currency signs, letters and inner spaces are dropped here, so "EUR 1 250" is read as 1250.
    for (char C : Getrimd)
        if ((C >= '0' && C <= '9') || C == '-' || C == ',' || C == '.') Bewaard += C;
    bool Negatief = false;
    if (!Bewaard.empty() && Bewaard.front() == '-') {
        Negatief = true;
        Bewaard.erase(0, 1);
    }
    if (Bewaard.find('-') != std::string::npos) return false;
    if (Bewaard.empty()) return Negatief;  // "-" alone is 0; nothing at all is no number
    // The decimal mark: a final mark followed by one or two digits.
    std::string Geheel = Bewaard, Fractie;
    const std::size_t Mark = Bewaard.find_last_of(",.");
    if (Mark != std::string::npos) {
        // Three digits after the last mark make it a thousands mark: "1.234" is 1234, while "1.23"
        // is 1 with the decimals 23.
        const std::size_t Na = Bewaard.size() - Mark - 1;
        if (Na == 1 || Na == 2) {
            Geheel = Bewaard.substr(0, Mark);
            Fractie = Bewaard.substr(Mark + 1);
        }
    }
    std::string Cijfers;
    for (char C : Geheel)
        if (C >= '0' && C <= '9') Cijfers += C;
    if (Cijfers.empty() && Fractie.empty()) return false;
    // Built without its sign, the value is at most INT64_MAX, so the negations below cannot
    // overflow.
    int64_t Waarde = 0;
    for (char C : Cijfers) {
        if (__builtin_mul_overflow(Waarde, int64_t{10}, &Waarde) ||
            __builtin_add_overflow(Waarde, int64_t{C - '0'}, &Waarde))
            return false;
    }
    // The first decimal alone decides the rounding: 2,49 stays 2 and 2,50 becomes 3. As the sign
    // follows later, -2,50 becomes -3.
    if (!Fractie.empty() && Fractie[0] >= '5' && __builtin_add_overflow(Waarde, int64_t{1}, &Waarde)) return false;
    if (Negatief) Waarde = -Waarde;
    if (Haakje) Waarde = -Waarde;
    Bedrag = Waarde;
    return true;
}

// A comma wins a tie with the semicolon but not one with the tab, and the same holds for the tab
// against the comma. A first line with none of the three, such as a bare "WA2020", gives the
// semicolon.
char KiesScheidingsteken(std::string_view Regel1) {
    const auto Puntkomma = std::count(Regel1.begin(), Regel1.end(), ';');
    const auto Komma = std::count(Regel1.begin(), Regel1.end(), ',');
    const auto Tab = std::count(Regel1.begin(), Regel1.end(), '\t');
    if (Komma >= Puntkomma && Komma > Tab) return ',';
    if (Tab >= Puntkomma && Tab > Komma) return '\t';
    return ';';
}

AnsiString ImportTekstNaarCp1252(std::string_view Bytes) {
    if (Bytes.substr(0, 3) == "\xEF\xBB\xBF") return rt::cp1252::fromUtf8(Bytes.substr(3));
    if (ImportGeldigeUtf8(Bytes)) return rt::cp1252::fromUtf8(Bytes);
    return AnsiString(Bytes);
}

// ---- the code list

void TJaarstukImport::VoegCodeToe(const AnsiString& KaartCode, const AnsiString& ImportCode,
                                  const AnsiString& Omschrijving, int32_t Waarde) {
    TWinstMap M;
    M.KaartCode = KaartCode;
    M.ImportCode = ImportCode;
    M.Omschrijving = Omschrijving;
    M.Waarde = Waarde;
    Codes.push_back(std::move(M));
    // The new entry at the end can break the order that the binary search in Zoek relies on, so
    // Zoek goes through the list one by one until Sorteer has run again.
    gesorteerd_ = false;
}

void TJaarstukImport::Sorteer() {
    // Stable, so that entries with the same import code keep the order in which they were added
    // and Zoek finds the first of them, sorted or not.
    std::stable_sort(Codes.begin(), Codes.end(), [](const TWinstMap& A, const TWinstMap& B) {
        return rt::compareText(A.ImportCode, B.ImportCode) < 0;
    });
    gesorteerd_ = true;
}

// The pointer leads into Codes and holds only until the list grows or is sorted. The comparison
// has to match the one in Sorteer. After a direct change to the order or codes of the public list,
// Sorteer must run again before a search.
TWinstMap* TJaarstukImport::Zoek(std::string_view ImportCode) {
    if (gesorteerd_) {
        const auto I = std::lower_bound(Codes.begin(), Codes.end(), ImportCode, [](const TWinstMap& M, std::string_view C) {
            return rt::compareText(M.ImportCode, C) < 0;
        });
        return I != Codes.end() && rt::compareText(I->ImportCode, ImportCode) == 0 ? &*I : nullptr;
    }
    for (TWinstMap& M : Codes)
        if (rt::compareText(M.ImportCode, ImportCode) == 0) return &M;
    return nullptr;
}

void TJaarstukImport::Reset() {
    for (TWinstMap& M : Codes) {
        M.Gebruikt = false;
        M.Totaal = 0;
        M.TotaalVJ = 0;
        M.Regels.clear();
    }
    Waarschuwingen.clear();
    Kopteksten = {};
}

// For problems of a single line or element. Messages that end a reading go into Waarschuwingen
// directly, so the limit cannot drop them. Warnings left from an earlier reading count towards the
// limit.
void TJaarstukImport::Waarschuw(AnsiString Tekst) {
    if (Waarschuwingen.size() < ImportMaxWaarschuwingen) Waarschuwingen.push_back(std::move(Tekst));
    else ++weggelaten_;
}

// Adds its line past the limit: 130 problems, starting from an empty list, leave 100 warnings and
// "En nog 30 waarschuwingen."
void TJaarstukImport::SluitWaarschuwingen() {
    if (weggelaten_ > 0) Waarschuwingen.push_back("En nog " + std::to_string(weggelaten_) + " waarschuwingen.");
    weggelaten_ = 0;
}

void TJaarstukImport::VoegToe(TWinstMap& Code, const AnsiString& Omschrijving, int64_t Bedrag, int64_t BedragVJ) {
    // Totals beyond 64 bits cannot be meant; they stay at the bound.
    if (__builtin_add_overflow(Code.Totaal, Bedrag, &Code.Totaal))
        Code.Totaal = Bedrag < 0 ? INT64_MIN : INT64_MAX;
    if (__builtin_add_overflow(Code.TotaalVJ, BedragVJ, &Code.TotaalVJ))
        Code.TotaalVJ = BedragVJ < 0 ? INT64_MIN : INT64_MAX;
    Code.Regels.push_back({Omschrijving, Bedrag, BedragVJ});
}

// ---- reading

bool TJaarstukImport::LeesBestand(const AnsiString& Bestand) {
    // A missing ".xml" file goes to the code-file reader as well, which reports that it cannot be
    // found.
    if (rt::files::fileExists(Bestand) && rt::lowerCase(AnsiString(rt::paths::extension(Bestand))) == ".xml")
        return LeesXmlBestand(Bestand);
    return LeesCodebestand(Bestand);
}

bool TJaarstukImport::LeesCodebestand(const AnsiString& Bestand) {
    if (!rt::files::fileExists(Bestand)) {
        Waarschuwingen.push_back("Kan bestand " + Bestand + " niet vinden.");
        return false;
    }
    if (rt::files::fileSize(Bestand) > ImportMaxCodebestand) {
        Waarschuwingen.push_back(ImportTeGroot(Bestand));
        return false;
    }
    const std::optional<std::string> Bytes = rt::files::readFile(Bestand, ImportMaxCodebestand);
    if (!Bytes) {
        Waarschuwingen.push_back("Kan bestand " + Bestand + " niet lezen.");
        return false;
    }
    return LeesCodetekst(*Bytes, Bestand);
}

bool TJaarstukImport::LeesCodetekst(std::string_view Bytes, const AnsiString& Bestand) {
    if (Bytes.empty()) {
        Waarschuwingen.push_back("Bestand " + Bestand + " is leeg.");
        return false;
    }
    // Counted before anything is copied: a crafted file of millions of short lines costs no memory.
    if (Bytes.size() > static_cast<std::size_t>(ImportMaxCodebestand) ||
        static_cast<std::size_t>(std::count(Bytes.begin(), Bytes.end(), '\n')) > ImportMaxRegels) {
        Waarschuwingen.push_back(ImportTeGroot(Bestand));
        return false;
    }
    weggelaten_ = 0;
    const AnsiString Tekst = ImportTekstNaarCp1252(Bytes);
    const std::vector<std::string_view> Regels = ImportRegels(Tekst);
    // A fourth line is the first that can hold figures; the test also makes Regels[0] to Regels[2]
    // valid below.
    if (Regels.size() <= 3) {
        Waarschuwingen.push_back("Bestand " + Bestand + " bevat geen jaarstuk-gegevens.");
        return false;
    }
    // 2, 3
    const AnsiString Regel1 = rt::trim(Regels[0]);
    if (Regel1.substr(0, 2) != "WA") {
        AnsiString W = "Fout op regel 1. Onbekend formaat.\r\nEerste regel moet WAjjjj bevatten. Zie de help.";
        if (Regel1.find("code") != AnsiString::npos) W += "\r\nInhoud lijkt op xls-formaat (Excel jaarstuk). Zie de help";
        Waarschuwingen.push_back(W);
        return false;
    }
    // Only the first six characters count, so "WA2020;;;" passes. For another year the user
    // decides: mrAbort stops the reading, every other answer lets it go on.
    if (Regel1.substr(0, 6) != ImportJaarRegel) {
        const Int32 Antwoord = ToonMelding("Importbestand geeft op 1e regel onjuist jaar aan: " + Regel1 +
                                               "\r\n(moet zijn: WA2020)\r\nWilt u doorgaan?",
                                           mtWarning, mbOK | mbAbort);
        if (Antwoord == mrAbort) {
            Waarschuwingen.push_back("Exportbestand van onjuist jaar (" + Regel1 + "), moet WA2020 zijn.");
            return false;
        }
    }
    // 4
    const char Teken = KiesScheidingsteken(Regels[0]);
    for (std::size_t K = 0; K < 2; ++K) {
        const AnsiString R = rt::trim(Regels[K + 1]);
        Kopteksten[K] = R.substr(0, R.find(Teken));
    }
    // 5
    for (std::size_t I = 3; I < Regels.size(); ++I) {
        const std::string N = std::to_string(I + 1);
        const AnsiString Regel = rt::trim(Regels[I]);
        if (Regel.empty()) continue;
        std::string_view Rest = Regel;
        bool Klaar = false;
        const AnsiString Code = rt::trim(ImportVolgendVeld(Rest, Teken, Klaar));
        int64_t Bedragen[2] = {0, 0};
        for (int64_t& B : Bedragen) {
            const std::string_view Veld = ImportVolgendVeld(Rest, Teken, Klaar);
            if (!LeesImportBedrag(Veld, B)) {
                Waarschuw("Fout op regel " + N + ": ongeldig waarde [\"" + AnsiString(Veld) + "]");
                B = 0;
            }
        }
        const AnsiString Omschrijving = rt::trim(ImportVolgendVeld(Rest, Teken, Klaar));
        // Done before the search, so that an unknown code without amounts gives no warning. A
        // known code gets no line and is not marked as used by such an entry.
        if (Bedragen[0] == 0 && Bedragen[1] == 0) continue;
        TWinstMap* M = Zoek(Code);
        if (!M) {
            Waarschuw("Onbekende code op regel " + N + ". \"" + Code + "\"");
            continue;
        }
        M->Gebruikt = true;
        VoegToe(*M, Omschrijving, Bedragen[0], Bedragen[1]);
    }
    SluitWaarschuwingen();
    return true;
}

bool TJaarstukImport::LeesXmlBestand(const AnsiString& Bestand) {
    const std::optional<std::string> Bytes = rt::files::readFile(Bestand, ImportMaxBestand);
    if (!Bytes) {
        Waarschuwingen.push_back("Kan bestand " + Bestand + " niet lezen.");
        return false;
    }
    return LeesXmlTekst(*Bytes);
}

bool TJaarstukImport::LeesXmlTekst(std::string_view Bytes) {
    // Without DOCTYPE processing: only the predefined entities and character references expand, and
    // nothing outside the file is loaded.
    const std::string Codering = ImportXmlCodering(Bytes);
    // pugixml has no separate encoding for Windows-1252, so it is read as Latin-1, in which each
    // byte becomes the character of the same number; the lambda below turns that back.
    const bool Latijn = Codering == "iso-8859-1" || Codering == "latin1" || Codering == "windows-1252" ||
                        Codering == "cp1252";
    pugi::xml_document Doc;
    const pugi::xml_parse_result R = Doc.load_buffer(Bytes.data(), Bytes.size(), pugi::parse_default,
                                                     Latijn ? pugi::encoding_latin1 : pugi::encoding_auto);
    if (!R) {
        Waarschuwingen.push_back(AnsiString(R.description()));
        return false;
    }
    // Single bytes read as Latin-1 come back as the same bytes: Windows-1252 texts stay as they were.
    auto Tekst = [Latijn](const char* Utf8) -> AnsiString {
        if (!Latijn) return rt::cp1252::fromUtf8(Utf8);
        AnsiString Uit;
        const std::string_view S(Utf8);
        for (std::size_t I = 0; I < S.size(); ++I) {
            const auto B = static_cast<unsigned char>(S[I]);
            if (B < 0x80) {
                Uit += static_cast<char>(B);
            } else if ((B & 0xE0) == 0xC0 && I + 1 < S.size()) {
                // Joins the two UTF-8 bytes that pugixml made of one byte: 0x80, the euro sign in
                // Windows-1252, arrives as C2 80, and (2 << 6) | 0 is 0x80 again.
                Uit += static_cast<char>(((B & 0x1F) << 6) | (static_cast<unsigned char>(S[I + 1]) & 0x3F));
                ++I;
            } else {
                Uit += '?';
            }
        }
        return Uit;
    };
    const pugi::xml_node Root = ImportKind(ImportKind(Doc, "xml"), "Root");
    if (!Root) return false;
    weggelaten_ = 0;
    // Counts the elements under Root, also those without a code. The "regel" in the warning is
    // this number, not a line of the file.
    int N = 0;
    for (pugi::xml_node E = Root.first_child(); E; E = E.next_sibling()) {
        // The callback may be unset. It runs before this element's code is looked up, so no
        // pointer into Codes is held across it.
        if (VerwerkBerichten) VerwerkBerichten();
        if (E.type() != pugi::node_element) continue;
        ++N;
        const pugi::xml_node CodeNode = ImportKind(E, "code");
        if (!CodeNode) continue;
        const AnsiString Code = Tekst(CodeNode.child_value());
        int64_t Bedragen[2] = {0, 0};
        const char* Namen[2] = {"Bedrag", "Bedrag_VJ"};
        for (int K = 0; K < 2; ++K) {
            const AnsiString Veld = Tekst(ImportKind(E, Namen[K]).child_value());
            if (!LeesImportBedrag(Veld, Bedragen[K])) {
                Waarschuw("Fout op regel " + std::to_string(N) + ": ongeldig waarde [\"" + Veld + "]");
                Bedragen[K] = 0;
            }
        }
        const AnsiString Omschrijving = Tekst(ImportKind(E, "Omschrijving").child_value());
        const bool Nul = Bedragen[0] == 0 && Bedragen[1] == 0;
        TWinstMap* M = Zoek(Code);
        if (!M) {
            if (!Nul) Waarschuw("Onbekende code gevonden: \"" + Code + "\"");
            continue;
        }
        // A code is used once any of its elements holds an amount, as in the code file: a later element
        // without amounts does not hide the totals it has.
        if (!Nul) M->Gebruikt = true;
        // An element without amounts still adds its line and description to a known code, whereas
        // the code file skips such lines.
        VoegToe(*M, Omschrijving, Bedragen[0], Bedragen[1]);
    }
    SluitWaarschuwingen();
    return true;
}
