/*
 * Loads the office data from a text file into one shared record, writes that record back, and
 * checks BECON numbers. Reading and writing walk the same two tables of fields, so a change to a
 * table changes both directions at once; two numeric codes between the tables are handled
 * separately. A failed read sets a flag that blocks later writes, and failures on either path end
 * as a message instead of an exception. The number checks use none of this state.
 */
#include "returndata/Kantoor.h"

#include <array>
#include <string>

#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/VitSHFolder.h"
#include "foundation/Verzendwijze.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"

TKantoorgegevens Kantoorgegevens;
AnsiString OpslaggebiedKantoor;

namespace {

// Set when LeesKantoor catches an exception; cleared by a completed read, a missing file or
// KantoorgegevensIngevoerd. SchrijfKantoor refuses to write while it is set.
bool leesfout = false;

// The lines of the file in their order; the groups after line 19 are optional.
struct Regel {
    AnsiString TKantoorgegevens::*veld;
    // The limit in characters holds in both directions: a longer value is cut on reading as well
    // as on writing.
    Int32 lengte;
};
using KG = TKantoorgegevens;
constexpr Int32 L = KantoorVeldLengte;

// The lines in the file carry no names, so the position here decides which field a line fills.
// Moving or inserting an entry would put the values of existing files into the wrong fields.
const std::array<Regel, 17> VasteRegels = {{
    {&KG::KantoorNaam1, L}, {&KG::KantoorNaam2, L}, {&KG::Straat, L},         {&KG::LocatieBezoek, L},
    {&KG::PostCode, L},     {&KG::Plaats, L},       {&KG::Straat2, L},        {&KG::LocatiePost, L},
    {&KG::Postcode2, L},    {&KG::Plaats2, L},      {&KG::KantoorBecon, L},   {&KG::KantoorTelefoon, L},
    {&KG::KantoorFax, L},   {&KG::Contactpersoon, L}, {&KG::VerzendTelefoon, L},
    {&KG::BelastingkantoorParticulieren, L}, {&KG::BelastingkantoorOndernemingen, L},
}};

// These 20 lines follow the 17 fixed ones and the two codes, 39 in all. LeesKantoor refers to
// groups 7 and 8 by index, so a group inserted before them would break the splitting of names.
const std::array<std::vector<Regel>, 10> Groepen = {{
    {{&KG::KantoorEmail, L}},
    {{&KG::NotarisProtocolnummer, NotarisVeldLengte}},
    {{&KG::VerzendBecon, L}, {&KG::Accordant, L}, {&KG::AccordantTelefoon, L}},
    {{&KG::HuisNr, L}, {&KG::HuisNrExt, L}, {&KG::HuisNr2, L}, {&KG::HuisNrExt2, L}},
    {{&KG::BsnOfFiVoorUitstel, L}},
    {{&KG::LandBezoek, L}, {&KG::LandPost, L}},
    {{&KG::Reserve, L}},
    {{&KG::VerzendVoorletters, L}, {&KG::VerzendTussenvoegsels, L}, {&KG::VerzendAchternaam, L}},
    {{&KG::AccordantVoorletters, L}, {&KG::AccordantTussenvoegsels, L}, {&KG::AccordantAchternaam, L}},
    {{&KG::KoepelOrganisatie, L}},
}};

constexpr Int32 MaxVoorletters = 15;

// Reads a text file line by line; past the end every line is empty. Lines end with LF, a CR before
// it is dropped.
class Regellezer {
public:
    explicit Regellezer(std::string inhoud) : inhoud_(std::move(inhoud)) {}
    bool Eof() const { return pos_ >= inhoud_.size(); }
    // At most `lengte` characters of the next line; the rest of the line is skipped.
    AnsiString Lees(Int32 lengte) {
        if (Eof()) return {};
        size_t eind = inhoud_.find('\n', pos_);
        const size_t volgende = eind == std::string::npos ? inhoud_.size() : eind + 1;
        if (eind == std::string::npos) eind = inhoud_.size();
        if (eind > pos_ && inhoud_[eind - 1] == '\r') --eind;
        AnsiString regel = inhoud_.substr(pos_, std::min<size_t>(eind - pos_, static_cast<size_t>(lengte)));
        // Moves past the whole line even when only part of it was returned, so the cut-off rest
        // never lands in the next field. With "AB\r\nC" the first call gives "AB" and position 4,
        // the second gives "C" and reaches the end.
        pos_ = volgende;
        return regel;
    }

private:
    std::string inhoud_;
    size_t pos_ = 0;
};

// At most three characters of the line count; an empty line, or a file that has already ended,
// gives 0.
Int32 LeesCode(Regellezer& lezer) {
    const AnsiString tekst = lezer.Lees(3);
    return tekst.empty() ? 0 : StrNaarIntOfNul(tekst);
}

void Splits(const AnsiString& naam, AnsiString& voorletters, AnsiString& tussenvoegsels, AnsiString& achternaam) {
    // Name parts that came from the file win; the whole name is split only when there is no
    // surname.
    if (!achternaam.empty()) return;
    SplitsNaamKort(naam, voorletters, tussenvoegsels, MaxVoorletters, achternaam);
}

AnsiString Afgekapt(const AnsiString& tekst, Int32 lengte) { return tekst.substr(0, static_cast<size_t>(lengte)); }

}  // namespace

AnsiString KantoorBestandsnaam() {
    AnsiString melding;
    if (!OKdir(OpslaggebiedKantoor, melding, true, false))
        throw rt::Exception("Opslaggebied kantoorgegevens:\r\n" + melding);
    return MetBackslash(OpslaggebiedKantoor) + KantoorBestand;
}

bool LeesKantoor() {
    // Cleared before anything can fail, so values of an earlier read never mix with those of this
    // one.
    WisKantoorgegevens();
    try {
        const AnsiString naam = KantoorBestandsnaam();
        if (!rt::files::fileExists(naam)) {
            // A missing file is no failure: with the flag cleared, SchrijfKantoor may create it.
            leesfout = false;
            return false;
        }
        auto inhoud = rt::files::readFile(naam);
        if (!inhoud) {
            const int code = rt::lastError();
            throw rt::EInOutError(rt::winErrorText(code), code);
        }
        Regellezer lezer(std::move(*inhoud));
        TKantoorgegevens& k = Kantoorgegevens;
        for (const Regel& r : VasteRegels) k.*r.veld = lezer.Lees(r.lengte);
        k.KantoorcodeParticulieren = LeesCode(lezer);
        k.KantoorcodeOndernemingen = LeesCode(lezer);
        for (size_t g = 0; g < Groepen.size(); ++g) {
            if (!lezer.Eof())
                for (const Regel& r : Groepen[g]) k.*r.veld = lezer.Lees(r.lengte);
            // Stands outside the end-of-file test on purpose: a file that stops before this group
            // still gets its name parts from the whole name read earlier.
            if (g == 7) Splits(k.Contactpersoon, k.VerzendVoorletters, k.VerzendTussenvoegsels, k.VerzendAchternaam);
            if (g == 8)
                Splits(k.Accordant, k.AccordantVoorletters, k.AccordantTussenvoegsels, k.AccordantAchternaam);
        }
        leesfout = false;
        return true;
    } catch (const std::exception& e) {
        leesfout = true;
        ToonFout(std::string("fout in LeesKantoor: \n\r") + e.what());
        return false;
    }
}

void SchrijfKantoor() {
    try {
        // Thrown inside the function's own try, so the refusal reaches the user as a message and
        // the caller gets no sign of it.
        if (leesfout)
            throw rt::Exception(
                "Het kantoorbestand is niet goed gelezen; de kantoorgegevens worden niet opgeslagen.");
        const AnsiString naam = KantoorBestandsnaam();
        const TKantoorgegevens& k = Kantoorgegevens;
        std::string tekst;
        auto regel = [&](const AnsiString& waarde, Int32 lengte) { tekst += Afgekapt(waarde, lengte) + "\r\n"; };
        for (const Regel& r : VasteRegels) regel(k.*r.veld, r.lengte);
        regel(IntNaarStr(k.KantoorcodeParticulieren), L);
        regel(IntNaarStr(k.KantoorcodeOndernemingen), L);
        for (const auto& groep : Groepen)
            for (const Regel& r : groep) regel(k.*r.veld, r.lengte);
        if (!rt::files::atomicSave(naam, tekst)) {
            const int code = rt::lastError();
            throw rt::EInOutError(rt::winErrorText(code), code);
        }
    } catch (const std::exception& e) {
        ToonFout(std::string("fout in SchrijfKantoor: \n\r") + e.what());
    }
}

bool KantoorLezenMislukt() { return leesfout; }

void KantoorgegevensIngevoerd() { leesfout = false; }

void WisKantoorgegevens() { Kantoorgegevens = TKantoorgegevens{}; }

bool BeconNummerCorrect(std::string_view Nummer) {
    Nummer = Nummer.substr(0, 40);
    if (Nummer.size() != 6) return false;
    for (char c : Nummer)
        if (c < '0' || c > '9') return false;
    Int32 getal = 0;
    // The lower limit refuses six digits that start with 0.
    if (!StrNaarInt(Nummer, getal) || getal < 100000) return false;
    Int32 som = 0;
    // The weights are 6, 5, 4, 3 and 2. For 123456 the sum is 6+10+12+12+10 = 50, and 50 % 11 = 6
    // equals the last digit, so it passes. A remainder of 10 matches no digit and is refused.
    for (int i = 0; i < 5; ++i) som += (6 - i) * (Nummer[i] - '0');
    return som % 11 == Nummer[5] - '0';
}

bool BsnOfFiNummerCorrect(std::string_view Nummer) { return IsElfProefNummerKantoor(AnsiString(Nummer)); }

void GeldigeBeconNummers(std::string_view Kantoor, std::string_view Verzender, AnsiString& Eerste,
                         AnsiString& Tweede) {
    AnsiString kantoor = AlleenCijfers(Kantoor);
    AnsiString verzender = AlleenCijfers(Verzender);
    if (!BeconNummerCorrect(kantoor)) kantoor.clear();
    if (!BeconNummerCorrect(verzender)) verzender.clear();
    Eerste.clear();
    Tweede.clear();
    // Eerste is filled first: a valid sender number moves up when the office number is invalid.
    // Tweede is filled only when both are valid and differ.
    if (kantoor.empty()) {
        Eerste = verzender;
    } else {
        Eerste = kantoor;
        if (verzender != kantoor) Tweede = verzender;
    }
}
