/*
 * Turns one opened return into an XML document for the migration and keeps a record of what went
 * wrong. The run enters at Migreer, which opens and recalculates the return, lets SchrijfAangifte
 * write the sections in a fixed order, has the result parsed, and only then saves it and marks the
 * return read-only. The sections read the return's global tables and add lines to the writer
 * itself, while OpenElementen tracks the nesting, so each begin tag needs its end tag on the
 * normal path. Failures become lines in Meldingen, which Migreer finally hands back as error text
 * and log.
 */
#include "returns/Saas_Zel.h"

#include <algorithm>
#include <climits>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <string>

#include "calculation/AbRegel.h"
#include "calculation/LeningRegel.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Herberekening.h"
#include "calculation/Jaartabellen.h"
#include "calculation/StudieRegel.h"
#include "calculation/Toeslagen.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/WinError.h"
#include "returndata/RecordHulp.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"
#include "returns/MigNaamTabellen.h"

namespace {

// Drops bytes below 32 altogether, so tabs and line ends vanish without a space in their place:
// "a", tab, "b" becomes "ab". Text that must keep its lines has to be split before it gets here,
// as SchrijfNotities does with one element per line.
AnsiString migZonderStuurtekens(std::string_view s) {
    AnsiString r;
    r.reserve(s.size());
    for (char c : s) {
        // The cast matters where char is signed: an accented letter such as 0xEB would otherwise
        // be negative, fail the test against 32 and disappear from the text.
        const auto b = static_cast<unsigned char>(c);
        // Nor the five bytes that Windows-1252, the document's encoding, leaves without a character: a
        // reader stops at them.
        if (b >= 32 && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) r += c;
    }
    return r;
}

// A code's word from a small table; empty for a code it does not hold.
struct TMigWoord {
    const char* Code;
    const char* Woord;
};
template <size_t N>
AnsiString migWoordVan(std::string_view Code, const TMigWoord (&Tabel)[N]) {
    // The comparison is exact and case-sensitive and the first match wins. The tables hold
    // capitals, so a caller with a code that may be lower case has to raise it first. The table's
    // length comes from its type, so a row can be added without touching a count.
    for (const TMigWoord& w : Tabel)
        if (Code == w.Code) return w.Woord;
    return {};
}

bool migIn(int Item, std::initializer_list<std::pair<int, int>> Reeksen) {
    // Both ends of a range belong to it; a single item is therefore given as a pair of equal
    // numbers, such as {10112, 10112}.
    for (const auto& [van, tot] : Reeksen)
        if (Item >= van && Item <= tot) return true;
    return false;
}

// A step of the migration: it catches its own failure and records it under its context, so that the
// steps after it still run.
template <class F>
bool migStap(TMigratieMapping& W, std::string_view Context, F Stap) {
    // The result tells the caller whether the step ran to its end. Lines already written and
    // elements already opened by a failed step stay as they are; nothing is rolled back here, so a
    // false result has to make the caller give up the document or repair the nesting.
    try {
        Stap();
        return true;
    } catch (...) {
        W.Meld(Context, FoutTekst(std::current_exception()));
        return false;
    }
}

}  // namespace

// ---- converters

AnsiString JaNeeAnders(std::string_view Code, std::string_view Anders) {
    // An empty code stays empty, so that an unanswered question is not exported as the third
    // answer. Whatever is not exactly "J" or "N" gives the caller's word: with "Deels" as that
    // word, "D" and "X" both become "Deels", and so would a lower-case "j".
    if (Code.empty()) return {};
    if (Code == "J") return "Ja";
    if (Code == "N") return "Nee";
    return AnsiString(Anders);
}

AnsiString MigTelefoonSoort(std::string_view Code) {
    static const TMigWoord t[] = {{"G", "Geen"}, {"M", "Mobiel"}, {"T", "Thuis"}, {"W", "Werk"}};
    return migWoordVan(Code, t);
}

AnsiString MigGeslacht(std::string_view Code) {
    static const TMigWoord t[] = {{"M", "Man"}, {"V", "Vrouw"}};
    return migWoordVan(Code, t);
}

// More lenient than the converters above: blanks around the letter and its case do not count, so "
// J" passes. SchrijfTeksten uses it to decide whether an answer has to be replaced by a default.
bool IsJaNee(std::string_view Code) {
    const AnsiString c = Kleineletters(TrimSpaties(Code));
    return c == "j" || c == "n";
}

// ---- the writer

TMigratieMapping::TMigratieMapping() {
    // The name tables throw when read before they are filled, so the filling is tied to the making
    // of a writer. Later writers cost nothing, because the filling runs once.
    MigNaamTabellenVullen();
    AccentenVerwijderen = false;
}

void TMigratieMapping::Meld(std::string_view Context, std::string_view Melding) {
    // The list is made at the first message, so a null pointer means that nothing was reported.
    // Code that reads Meldingen has to test for null first, as the end of Migreer does.
    if (!Meldingen) Meldingen = std::make_unique<rt::StringList>();
    // Context and message are parted by a semicolon. An empty context leaves the semicolon in
    // front, so a message held back for the user reads ";text" in the log.
    Meldingen->add(AnsiString(Context) + ";" + AnsiString(Melding));
}

// BeginTag sends both the element name and the attribute text through here. Attribute text is
// recognised by name=" and must end with that attribute's closing quote, because everything up to
// the last character is taken as the value. For name="A "B" C" the value cut out is A "B" C, which
// is encoded and put between fresh quotes.
AnsiString TMigratieMapping::Escape(std::string_view Tekst) {
    // Control characters out (XML 1.0 has no place for them), then the text as it stands.
    const AnsiString s = migZonderStuurtekens(Tekst);
    const size_t p = s.find("name=\"");
    // Every "&": a "&amp;" typed in a name is text too, which a reader would otherwise take for an "&".
    if (p == AnsiString::npos) return CodeerXmlTekst(s, true, false);
    // The value loses the quotes around it; quotes inside it become entities.
    const AnsiString waarde = s.size() >= p + 7 ? s.substr(p + 6, s.size() - p - 7) : AnsiString();
    return CodeerXmlTekst(s.substr(0, p + 5), false, false) + "\"" + CodeerXmlTekst(waarde, true, false) + "\"";
}

AnsiString TMigratieMapping::CodeerWaarde(std::string_view Waarde) { return CodeerXmlTekst(Waarde, false, false); }

bool MigGoedGevormd(const rt::StringList& Regels, AnsiString& Fout) {
    std::string doc;
    for (int i = 0; i < Regels.count(); ++i) doc += Regels[i] + "\r\n";
    // xmlReadMemory takes the length as an int; a larger size would not survive the cast below.
    if (doc.size() > static_cast<size_t>(INT32_MAX)) {
        Fout = "het document is te groot";
        return false;
    }
    // libxml2 remembers the last error. Clearing it first makes sure that the text read after a
    // failure belongs to this parse and not to an earlier return of the run.
    xmlResetLastError();
    // The flags forbid network access and silence the parser's own output; the error stays
    // available through xmlGetLastError. Recovery is not asked for, so a document that is not
    // well-formed gives null instead of a partial tree.
    xmlDocPtr d = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "migratie.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (d) {
        // Only the fact that a tree could be built is of interest. The tree belongs to the caller
        // of xmlReadMemory and has to be freed here, or a long run would keep one for each return.
        xmlFreeDoc(d);
        return true;
    }
    const xmlError* e = xmlGetLastError();
    Fout = e && e->message ? TrimSpaties(e->message) + " (regel " + std::to_string(e->line) + ")" : AnsiString("onbekende fout");
    return false;
}

void TMigratieMapping::BeginTag(std::string_view Naam, std::string_view Attributen) {
    // An empty name would give a tag that no reader accepts. Throwing here, with the path of the
    // open elements, shows where the name was missing instead of leaving it to the parser's
    // message at the end.
    if (Naam.empty()) throw EVitFouten("Start:  empty tag at " + HuidigPad());
    TXMLstrings::BeginTag(Escape(Naam), Escape(Attributen));
}

void TMigratieMapping::SchrijfElement(std::string_view Naam, std::string_view Waarde, std::uint32_t Type,
                                      bool Verplicht, bool LeegSchrijven) {
    // Control characters go first and the blanks after them. In the other order a tab followed by
    // spaces would shield those spaces from the trimming, and they would end up in the element.
    const AnsiString w = TrimSpaties(migZonderStuurtekens(Waarde));
    // Tested before the value is looked at, so a missing entry in a name table comes to light even
    // when this return has nothing to put in the element.
    if (Naam.empty()) throw EVitFouten("Lege tag op " + HuidigPad() + ", waarde = " + w);
    TXMLstrings::SchrijfElement(Naam, w, Type, Verplicht, LeegSchrijven);
}

// A value without digits is taken as not filled in and passes silently. Digits that do not make a
// valid date leave the element out and are reported, but do not stop the section: one mistyped
// date does not cost the whole return.
void TMigratieMapping::SchrijfDatum(std::string_view Naam, std::string_view Waarde) {
    const AnsiString cijfers = AlleenCijfers(Waarde);
    if (cijfers.empty()) return;
    if (IsGeldigeDatum(cijfers)) SchrijfTekst(Naam, cijfers);
    else Meld("", "foutieve datum in " + AnsiString(Naam) + " : " + cijfers);
}

// Follows the same rule as SchrijfDatum: a rejected code is reported under the element's name, the
// element is left out and writing goes on.
void TMigratieMapping::SchrijfLandcode(std::string_view Naam, std::string_view Code) {
    AnsiString c(Code);
    if (LandcodeGoed(c, true, false, true)) SchrijfTekst(Naam, c);
    else Meld(Naam, "Foutieve landcode: " + c);
}

AnsiString TMigratieMapping::BepaalBestandskenmerk(std::string_view Aangiftebestand) {
    // Two independent marks are added to a base of 1, so the four results stay distinct: 1 for
    // neither, 2 for read-only, 3 for a companion file with "$" behind the name, 4 for both.
    // Migreer has to ask for this before it makes the return read-only itself, otherwise a
    // writable return would be recorded as 2 instead of 1.
    int k = 1;
    if (rt::files::fileExists(Aangiftebestand) && rt::files::isReadOnly(Aangiftebestand)) k += 1;
    if (rt::files::fileExists(AnsiString(Aangiftebestand) + "$")) k += 2;
    return std::to_string(k);
}

// Also the loop bound for the person blocks: the filer is always index 0, and index 1 is visited
// only with a partner. Several sections read index 1 apart from this count, because some figures
// are kept in the second record without a partner too.
int TMigratieMapping::AantalPersonen() { return PartnerAanwezig != 0 ? 2 : 1; }

bool TMigratieMapping::SchrijfAangifte() {
    try {
        // The writer is itself the list of lines, so the text, the collected errors and the stack
        // of open elements of an earlier document all have to go before the first tag. Meldingen
        // is left alone here; Migreer resets it for each return.
        clear();
        Foutenlijst.clear();
        OpenElementen.clear();
        HeeftFouten = false;
        BooleanWoorden = true;
        Inspringen = true;
        BeginTag("export");
        SchrijfTekst("programma", Programma);
        SchrijfTekst("versienummer", Versienummer);
        SchrijfTekst("aanmaakdatum", rt::formatDateTime("dd-mm-yyyy hh:nn:ss", Aanmaakmoment));
        SchrijfTekst("bestandskenmerk", Bestandskenmerk);
        SchrijfTekst("AangifteVerzondenAangever", PersoonsTekst(0, 10080));
        SchrijfTekst("AangifteVerzondenPartner", PersoonsTekst(1, 10080));
        SchrijfTekst("code", Code);
        struct Sectie {
            bool (TMigratieMapping::*Schrijf)();
            const char* Naam;
        };
        // The order of this table is the order of the sections in the document. The name is used
        // as the exception text when a section returns false, so that the message tells which
        // section stopped the export.
        static const Sectie secties[] = {
            {&TMigratieMapping::SchrijfTeksten, "SchrijfTeksten"},
            {&TMigratieMapping::SchrijfGetallen, "SchrijfGetallen"},
            {&TMigratieMapping::SchrijfDoos, "SchrijfDoos"},
            {&TMigratieMapping::SchrijfInvestafVJPersoonlijk, "SchrijfInvestafVJPersoonlijk"},
            {&TMigratieMapping::SchrijfDesInvest, "SchrijfDesInvest"},
            {&TMigratieMapping::SchrijfAangifteGrond, "SchrijfAangifteGrond"},
            {&TMigratieMapping::SchrijfJaarstukken, "SchrijfJaarstukken"},
            {&TMigratieMapping::SchrijfNotities, "SchrijfNotities"},
            {&TMigratieMapping::SchrijfMiddeling, "SchrijfMiddeling"},
        };
        for (const Sectie& s : secties)
            if (!(this->*s.Schrijf)()) throw EVitFouten(s.Naam);
        // Reached only when each section reported success, so the root element is not closed on an
        // incomplete document.
        EindeTag("export");
        // A complete document can still have entries in Foutenlijst. They are copied to the
        // messages and the result is false, so Migreer does not save it.
        if (Foutenlijst.empty()) return true;
        for (int i = 0; i < Foutenlijst.count(); ++i) Meld("MAakXmlBestand", Foutenlijst[i]);
        return false;
    } catch (...) {
        // The text is fetched once, inside the handler, because std::current_exception refers to
        // the exception being handled here. It serves both the log line and the recorded message.
        const AnsiString fout = FoutTekst(std::current_exception());
        // During a run nobody can confirm a message box: the failure is logged and recorded, not shown.
        ErrorMessage("Fout bij migratie naar SaaS\r\n" + fout, mtError, mbOK, 0, true);
        Meld("SchrijfAangifte", "Fout bij migratie naar SaaS: " + fout);
        return false;
    }
}

// ---- teksten

namespace {

AnsiString migAntwoordWoord(int Item, const AnsiString& Letter) {
    static const TMigWoord a11036[] = {{"1", "HeelHetJaarGetrouwd"},
                                       {"2", "EenDeelVanHetJaarGetrouwd"},
                                       {"3", "SamenwonendMetOngetrouwdPersoon"},
                                       {"4", "Anders"}};
    static const TMigWoord a11037[] = {
        {"A", "HeelJaar"}, {"B", "ZesMaandenOfMeer"}, {"C", "MinderDanZesMaanden"}, {"D", "Niet"}};
    static const TMigWoord a11022[] = {{"A", "AnderKind"}, {"G", "GeenKind"}, {"J", "JaZelfdeKind"}};
    // Three items have words of their own; for the others the letter itself is the value. In a
    // listed item an unknown letter gives an empty text, not the letter: 11037 with "B" gives
    // "ZesMaandenOfMeer", with "Z" nothing.
    switch (Item) {
        case 11036: return migWoordVan(Letter, a11036);
        case 11037: return migWoordVan(Letter, a11037);
        case 11022: return migWoordVan(Letter, a11022);
        default: return Letter;
    }
}

// The code's word, or for the filer's and partner's print choices also the element's own name.
AnsiString migCodeWoord(int Item, int Persoon, const AnsiString& Letter, AnsiString& Naam) {
    static const TMigWoord c12107[] = {{"A", "Algemeen"}, {"B", "BijzonderEnAlgemeen"}, {"N", "Niet"}};
    static const TMigWoord c12012[] = {{"2", "Tweede"}, {"3", "Derde"}, {"J", "Ja"}, {"N", "Nee"}};
    static const TMigWoord cAfdrukAangever[] = {{"A", "Altijd"}, {"J", "JaBijVerschil"}, {"N", "Nee"}};
    static const TMigWoord cAfdrukPartner[] = {{"A", "Aangever"}, {"P", "Partner"}};
    static const TMigWoord c12026[] = {{"1", "Een"}, {"2", "Twee"}, {"3", "Drie"}};
    static const TMigWoord c12005[] = {{"J", "Ja"}, {"N", "NeeWelKot"}, {"X", "X"}};
    static const TMigWoord c12080[] = {{"E", "Emigratie"}, {"I", "Immigratie"}};
    // The caller passes a trimmed, non-empty capital, which is what the tables and JaNeeAnders
    // compare with. An item without a case exports its letter unchanged, so a new item that needs
    // a word has to be added here.
    switch (Item) {
        case 12008:
        case 12108: return MigTelefoonSoort(Letter);
        case 12007:
        case 12029: return MigGeslacht(Letter);
        case 12107: return migWoordVan(Letter, c12107);
        case 12114: return JaNeeAnders(Letter, "VermVerg");
        case 12103:
        case 12014:
        case 12015:
        case 12083: return JaNeeAnders(Letter, "Deels");
        case 12036: return JaNeeAnders(Letter, "Geen");
        case 12012: return migWoordVan(Letter, c12012);
        case 12022: return JaNeeAnders(Letter, "Starter");
        case 12117: return JaNeeAnders(Letter, "Wachtjaar");
        case 12089: return JaNeeAnders(Letter, "Verdragsgerechtigd");
        case 12044: return JaNeeAnders(Letter, "Altijd");
        case 12048:
        case 12110:
            // These two items mean different questions for the two persons, so the person selects
            // the table as well as the element name. "A" is "Altijd" for the filer but "Aangever"
            // for the partner. Naam comes in with the name from the table and is replaced in this
            // case alone.
            if (Persoon == 0) {
                Naam = Item == 12048 ? "jn_afdrukkenZorgwijktaf" : "ja_neeDrukKgbAf";
                return migWoordVan(Letter, cAfdrukAangever);
            }
            Naam = Item == 12048 ? "ja_neeBijWieDrukZorgaf" : "Ja_neeBijWieDrukKGbaf";
            return migWoordVan(Letter, cAfdrukPartner);
        case 12080: {
            // Differs from the other tables in that an unknown letter gives "None" instead of an
            // empty text. An unanswered item does not get this far, because the caller skips empty
            // letters.
            const AnsiString w = migWoordVan(Letter, c12080);
            return w.empty() ? AnsiString("None") : w;
        }
        case 12026: return migWoordVan(Letter, c12026);
        case 12005: return migWoordVan(Letter, c12005);
        default: return Letter;
    }
}

}  // namespace

void TMigratieMapping::schrijfPersoonsTeksten(int Persoon) {
    // Apart from 10190, the skipped ranges are written by SchrijfTeksten in other places:
    // 10004-10011 in the KGB block, 10032-10036 in the rent allowance block, and 10084-10088 with
    // 10181-10185 joined in the note. Taking a range out of this list would export those texts
    // twice.
    for (int i = 10001; i <= 10200; ++i) {
        // 10190 holds the kept send file's fingerprint: this program's own bookkeeping, not the client's data.
        if (migIn(i, {{10004, 10011}, {10032, 10036}, {10084, 10088}, {10181, 10185}, {10190, 10190}})) continue;
        // Element names are cut at 40 characters after trimming. Two names in the table that
        // differ only beyond that point would become the same element.
        const AnsiString naam = TrimSpaties(MigTekstNamen[i]).substr(0, 40);
        const AnsiString w = TrimSpaties(PersoonsTekst(Persoon, i));
        if (w.empty()) continue;
        if (migIn(i, {{10013, 10016}, {10050, 10052}, {10109, 10110}, {10112, 10112}, {10159, 10162}})) {
            // A period is kept as day and month on both sides of one separator, without a year.
            // "0103-3006" gives "01032020" and "30062020", the year being that of the return. With
            // a length other than nine both parts stay empty and go to the validity test that way.
            // Both dates must pass before the element is opened, so a bad period leaves no
            // half-written element behind.
            AnsiString begin, einde;
            if (w.size() == 9) {
                begin = w.substr(0, 4) + "2020";
                einde = w.substr(5, 4) + "2020";
            }
            if (IsGeldigeDatum(begin) && IsGeldigeDatum(einde)) {
                BeginTag(naam);
                SchrijfTekst("Van", begin);
                SchrijfTekst("Tot", einde);
                EindeTag(naam);
            } else {
                Meld("SchrijfOmsch", "foutieve periode in " + naam + " : " + w);
            }
        } else if (migIn(i, {{10020, 10020}, {10027, 10027}, {10038, 10038}, {10062, 10062}, {10080, 10080},
                             {10082, 10082}, {10099, 10099}, {10144, 10150}, {10155, 10155}})) {
            SchrijfDatum(naam, w);
        } else if (migIn(i, {{10067, 10067}, {10104, 10104}, {10137, 10137}, {10151, 10154}, {10156, 10156},
                             {10165, 10166}})) {
            SchrijfLandcode(naam, w);
        } else {
            SchrijfTekst(naam, w);
        }
    }
}

void TMigratieMapping::schrijfPersoonsCodes(int Persoon) {
    // A person with hours counted last year but no hours answer: the answer follows from that figure.
    if (TrimSpaties(PersoonsCode(Persoon, 12050)).empty() && PersoonsItem(Persoon, 6093) > 0) {
        // PersoonsCode is assigned to, so these two answers are stored in the return's data and
        // not just in the document. It has to happen before the loop, which then exports them like
        // typed answers: as "N" and "J", since the loop raises each letter and neither item has a
        // table of words.
        PersoonsCode(Persoon, 12050) = "n";
        PersoonsCode(Persoon, 12039) = "j";
    }
    for (int i = 12001; i <= 12125; ++i) {
        // A copy, because migCodeWoord may put another element name in it for the two print
        // choices; the shared name table must stay as it was filled.
        AnsiString naam = TrimSpaties(MigCodeNamen[i]);
        const AnsiString letter = Hoofdletters(TrimSpaties(PersoonsCode(Persoon, i)));
        if (letter.empty()) continue;
        const AnsiString w = migCodeWoord(i, Persoon, letter, naam);
        SchrijfTekst(naam, w);
    }
}

bool TMigratieMapping::SchrijfTeksten() {
    return migStap(*this, "SchrijfTeksten", [&] {
        BeginTag("teksten");
        // Taken as a reference on purpose: when the answer is neither yes nor no, "n" is stored in
        // the return itself. The loop after it then finds a usable letter, so item 11035 always
        // has an answer in the export.
        AnsiString& a11035 = AlgemeneCode(11035);
        if (!IsJaNee(a11035)) a11035 = "n";
        for (int i = 11001; i <= 11050; ++i) {
            const AnsiString letter = Hoofdletters(TrimSpaties(AlgemeneCode(i)));
            if (letter.empty()) continue;
            SchrijfTekst(MigAntwoordNamen[i], migAntwoordWoord(i, letter));
        }
        // The texts of two ranges and two persons become one element, parted by single spaces:
        // first 10084-10088 of filer and partner, then 10181-10185 of both. Empty texts add no
        // space. The second record is read without asking for a partner, so text left in it is
        // exported as well.
        AnsiString aantekening;
        auto voegToe = [&](int p, int van, int tot) {
            for (int i = van; i <= tot; ++i)
                if (!PersoonsTekst(p, i).empty()) aantekening += (aantekening.empty() ? "" : " ") + PersoonsTekst(p, i);
        };
        voegToe(0, 10084, 10088);
        voegToe(1, 10084, 10088);
        voegToe(0, 10181, 10185);
        voegToe(1, 10181, 10185);
        SchrijfTekst("Aantekening", TrimSpaties(aantekening));
        // In a person's block the texts come before the codes, and both go straight into the same
        // element without a level of their own.
        for (int p = 0; p < AantalPersonen(); ++p) {
            BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            schrijfPersoonsTeksten(p);
            schrijfPersoonsCodes(p);
            EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
        }
        if (AantalPersonen() == 1) {
            // The second record keeps these three marks also without a partner.
            BeginTag(MigPersoonBlokken[1]);
            for (int i : {12005, 12105, 12089}) SchrijfTekst(TrimSpaties(MigCodeNamen[i]), TrimSpaties(PersoonsCode(1, i)));
            EindeTag(MigPersoonBlokken[1]);
        }
        // Written for each return, with or without a partner. The fields come from both person
        // records, and for the household members the record says which property is meant, not
        // whose it is.
        BeginTag("Huurtoeslag");
        SchrijfTekst("JaneeKoppelToeslagen", AlgemeneCode(11019));
        SchrijfTekst("Huurt_gebdatum", PersoonsTekst(0, 10150));
        SchrijfInteger("b_toetsinkomenHuur", PersoonsItem(0, 6618));
        SchrijfInteger("b_Box3Inkomen", PersoonsItem(0, 6132));
        SchrijfTekst("JaNeePartnerHuurToeslag", AlgemeneCode(11006));
        SchrijfTekst("Huurt_gebdatumPartner", PersoonsTekst(1, 10150));
        SchrijfInteger("b_toetsinkomenHuurPartner", PersoonsItem(1, 6618));
        SchrijfInteger("b_Box3InkomenPartner", PersoonsItem(1, 6132));
        // The numbers 10032-10036 are used twice: in the filer's record they hold the birth dates
        // of five household members, in the second record the "Jnkind" answer for the same five.
        // Their incomes are the filer's items 6628-6632. The three loops must keep counting n
        // alike, so that number 2 is the same member in each.
        for (int n = 1; n <= 5; ++n) SchrijfDatum("Huurt_gebdt" + std::to_string(n), PersoonsTekst(0, 10031 + n));
        for (int n = 1; n <= 5; ++n) SchrijfInteger("b_toetsinkomenhuurMede" + std::to_string(n), PersoonsItem(0, 6627 + n));
        for (int n = 1; n <= 5; ++n) SchrijfTekst("Jnkind" + std::to_string(n), PersoonsTekst(1, 10031 + n));
        SchrijfDecimaal("exkalehuur", HuurtoeslagRecord[1]);
        SchrijfDecimaal("exServicekosten", HuurtoeslagRecord[2]);
        EindeTag("Huurtoeslag");
        BeginTag("KGB");
        // Eight children share the numbers 10004-10011 in the same manner: the initials stand in
        // the second record and the birth date in the first. Child 3, for example, takes item
        // 10006 from both.
        for (int n = 1; n <= 8; ++n) {
            SchrijfTekst("VoorlettersKindKGB" + std::to_string(n), PersoonsTekst(1, 10003 + n));
            SchrijfDatum("GebDatumKindKGB" + std::to_string(n), PersoonsTekst(0, 10003 + n));
        }
        EindeTag("KGB");
        EindeTag("teksten");
    });
}

// ---- getallen

namespace {

// An unknown kind of care gives an empty text. The code is raised to capitals here, since the
// record is passed on as it stands.
AnsiString migKinderopvangSoort(std::string_view Code) {
    static const TMigWoord t[] = {{"B", "Buitenschools"}, {"D", "Dagopvang"}, {"G", "GastouderD"}, {"H", "GastouderB"}};
    return migWoordVan(Hoofdletters(Code), t);
}

}  // namespace

bool TMigratieMapping::SchrijfGetallen() {
    const int n = AantalPersonen();
    // Opens the block and writes the person elements, but leaves the block itself open. The caller
    // has to close it; the first step needs this to add a second record to "Bedrag" when there is
    // no partner.
    auto perPersoon = [&](const char* Blok, auto Schrijf) {
        BeginTag(Blok);
        for (int p = 0; p < n; ++p) {
            BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            Schrijf(p);
            EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
        }
    };
    // Shared by the two tables with one row for each year from 2011 to 2019: year 11 is row 0,
    // year 19 row 8, written as ZAjaar_11 to ZAjaar_19. A row is skipped when its elements 1, 2
    // and 5 are all zero; figures in elements 0, 3 and 4 alone do not get it written. Unlike
    // perPersoon, this one closes the block.
    auto jaartabel = [&](const TJaartabel& Tabel, const char* Blok, const char* Veld) {
        perPersoon(Blok, [&](int p) {
            for (int jaar = 11; jaar <= 19; ++jaar) {
                const auto& rij = Tabel[static_cast<size_t>(p)][static_cast<size_t>(jaar - 11)];
                if (rij[1] == 0 && rij[2] == 0 && rij[5] == 0) continue;
                const AnsiString naam = "ZAjaar_" + std::to_string(jaar);
                BeginTag(naam);
                for (int k = 0; k < 6; ++k) SchrijfInteger(AnsiString(Veld) + std::to_string(k), rij[static_cast<size_t>(k)]);
                EindeTag(naam);
            }
        });
        EindeTag(Blok);
    };
    BeginTag("getallen");
    // The steps are joined with &&, so the first failure keeps the later ones from running. That
    // step has then recorded its own message and left elements open, which makes going on
    // pointless: what follows would land inside the wrong element.
    const bool ok =
        migStap(*this, "", [&] {
            perPersoon("Bedrag", [&](int p) {
                for (int i = 6001; i <= 6800; ++i) SchrijfInteger(MigPersoonsblokNamen[i], PersoonsItem(p, i));
                SchrijfDecimaal("AndertariefPerc0", AndereTariefpercentages[static_cast<size_t>(p)][0]);
                SchrijfDecimaal("AndertariefPerc1", AndereTariefpercentages[static_cast<size_t>(p)][1]);
                // The person's three income losses: element 1 of the income-loss table's rows 0, 1 and 2.
                for (int k = 0; k < 3; ++k)
                    SchrijfInteger("V_inkomenVerlies" + std::to_string(k + 1),
                                   InkomensverliesTabel[static_cast<size_t>(p)][static_cast<size_t>(k)][1]);
            });
            if (n == 1) {
                // Without a partner the second record still holds these allowance figures.
                BeginTag(MigPersoonBlokken[1]);
                for (int i : {6615, 6619, 6609, 6626, 6618, 6132, 6634, 6635, 6625, 6627})
                    SchrijfInteger(MigPersoonsblokNamen[i], PersoonsItem(1, i));
                EindeTag(MigPersoonBlokken[1]);
            }
            EindeTag("Bedrag");
        }) &&
        migStap(*this, "SchrijfJaarInhaalRuimte", [&] {
            // Each pair is an element's number, counted from 1, and its tag. The list order is the
            // order in the document, and numbers 16 and 17 are not exported.
            static const std::pair<int, const char*> velden[] = {
                {1, "Pers_inkomen_A"}, {2, "Pens_aangroei_E"}, {3, "For_dotatie_G"}, {4, "Lijfr_premies_H"},
                {5, "Aow_franchise_B"}, {6, "Premie_grondslag_C"}, {7, "Gewaardeerde_grondslag_D"},
                {8, "Gewaardeerde_aangroei_F"}, {9, "Saldo_for_Pensioen_lijfrente_I"},
                {10, "Niet_benutte_jaarruimte_J"}, {11, "Benutte_jaarruimte"}, {12, "Restant_jaarruimte"},
                {13, "Lijfr_premies_Eerder_benut_K"}, {14, "Niet_Benutte_jaarruimte_L"},
                {15, "ZelfIngetikteJaarrumte"}, {18, "PremiesNettoPensioenBedrag"}};
            perPersoon("JaarInhaalRuimte", [&](int p) {
                // Row 0 is 2012 and row 7 is 2019; another first year needs the subtraction below
                // changed along with it.
                for (int jaar = 2012; jaar <= 2019; ++jaar) {
                    const auto& r = Inhaalruimtetabel[static_cast<size_t>(p)][static_cast<size_t>(jaar - 2012)];
                    // Translates the numbering from 1, as used in the list above, to the row's
                    // index from 0: v(13) reads r[12]. Without it each figure would go out under
                    // its neighbour's name.
                    auto v = [&](int k) { return r[static_cast<size_t>(k - 1)]; };
                    // A year counts as filled when one of the entered amounts 1 to 4 or 13 is not
                    // zero. Derived figures such as 10 or 12 do not get a year written on their
                    // own.
                    if (v(1) == 0 && v(2) == 0 && v(3) == 0 && v(4) == 0 && v(13) == 0) continue;
                    const AnsiString naam = "jaar_" + std::to_string(jaar);
                    BeginTag(naam);
                    for (const auto& [k, veld] : velden) SchrijfInteger(veld, v(k));
                    EindeTag(naam);
                }
            });
            EindeTag("JaarInhaalRuimte");
        }) &&
        migStap(*this, "SchrijfNietGerZa", [&] { jaartabel(NietGerZATabel, "NietGerZA", "NietgerZa_"); }) &&
        migStap(*this, "SchrijfWoonlandFactor", [&] {
            BeginTag("WoonlandFactor");
            // Runs over both records whatever the partner situation, unlike the blocks made with
            // perPersoon.
            for (int p = 0; p < 2; ++p) {
                BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
                SchrijfDecimaal("wlf_0", Tariefpercentages[static_cast<size_t>(p)][0]);
                SchrijfDecimaal("wlf_1", Tariefpercentages[static_cast<size_t>(p)][1]);
                EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            }
            EindeTag("WoonlandFactor");
        }) &&
        migStap(*this, "SchrijfKinderopvang", [&] {
            BeginTag("Kinderopvang");
            // Each record is written, also an empty one, and the number comes from its position:
            // element 0 is KOT_1. A child therefore keeps its number when an earlier record is
            // empty.
            for (size_t k = 0; k < KinderopvangTabel.size(); ++k) {
                const TKinderopvangRecord& r = KinderopvangTabel[k];
                const AnsiString naam = "KOT_" + std::to_string(k + 1);
                BeginTag(naam);
                SchrijfInteger("K_UrenOpvangMaand", r.UrenOpvangMaand);
                SchrijfInteger("K_kostenmaand", r.KostenMaand);
                SchrijfInteger("K_toeslagMaand", r.ToeslagMaand);
                SchrijfDecimaal("K_KostenUur", r.KostenUur);
                SchrijfDecimaal("k_percentage", r.Percentage);
                SchrijfTekst("K_TypeOpvang", migKinderopvangSoort(r.TypeOpvang));
                SchrijfBooleanOptioneel("K_IsEersteKind", r.IsEersteKind, XmlBoolean, false);
                // LeersteKind and K_KostenUurVJ stay out: the allowance calculation marks the first child
                // once for both years and keeps no 2021 rate per hour, so they have no value to carry.
                SchrijfInteger("K_kostenmaandVJ", r.KostenMaandVJ);
                SchrijfInteger("K_toeslagMaandVJ", r.ToeslagMaandVJ);
                SchrijfDecimaal("k_percentageVJ", r.PercentageVJ);
                EindeTag(naam);
            }
            EindeTag("Kinderopvang");
        }) &&
        migStap(*this, "SchrijfPrestatieNormbedragen", [&] {
            perPersoon("StudiekostenPrestatieBeurs", [&](int p) {
                // Each period slot of the person gets its own element, also when it holds nothing.
                // The elements share one name, so the position among them is what tells the
                // periods apart.
                for (int r = 0; r < StudiePeriodenPerPersoon; ++r) {
                    const TStudieRij rij = LeesStudiePeriode(p, r);
                    BeginTag("StudiePrestatie");
                    SchrijfTekst("SoortOnderwijs", rij.Code);
                    // Zero stands for no study year filled in and must not be exported as year 0.
                    if (rij.Studiejaar != 0) SchrijfTekst("Studiejaar1", std::to_string(rij.Studiejaar));
                    SchrijfDatum("Vanaf", rij.Begindatum);
                    SchrijfDatum("Totaan", rij.Einddatum);
                    SchrijfInteger("PrestatieBeursForfait", rij.Bedrag);
                    SchrijfInteger("DefinitieveLening", rij.IngevuldBedrag);
                    EindeTag("StudiePrestatie");
                }
            });
            EindeTag("StudiekostenPrestatieBeurs");
        }) &&
        migStap(*this, "WERELDINKOMEN", [&] {
            perPersoon("Wereldinkomen", [&](int p) {
                // Stops at 139 although the name table runs on to 170: the second group of the
                // person's K figures is exported no further than that.
                for (int i = 101; i <= 139; ++i) SchrijfInteger(MigWereldInkomenNamen[i], K(p, 2, i));
            });
            EindeTag("Wereldinkomen");
        }) &&
        migStap(*this, "SchrijfLeningDerden", [&] {
            perPersoon("LeningDerden", [&](int p) {
                for (TLening& slot : Leningenlijst[static_cast<size_t>(p)]) {
                    // Works on the slot through a wrapper that gives the fields their names. Both
                    // are asked before the loan is skipped: a slot that does not count as filled
                    // is still written when it has amounts.
                    TLeningRegel l{slot};
                    if (!slot.Gevuld() && !l.MetBedragen()) continue;
                    using L = TLeningRegel;
                    BeginTag("LeningDerden");
                    // The loan keeps no name prefix, house number or addition of its lender (its address is
                    // one text): LD_tussenvoeg, LD_HuisNr and LD_Toevoeg have no value.
                    SchrijfTekst("LD_Voorl", l.Tekst(L::Voorletters));
                    SchrijfTekst("LD_verstrekker", l.Tekst(L::Naam));
                    SchrijfTekst("LD_BSN", l.Tekst(L::Bsn));
                    SchrijfTekst("LD_TIN", l.Tekst(L::Tin));
                    SchrijfTekst("LD_Omschrijving", l.Tekst(L::Omschrijving));
                    SchrijfTekst("LD_nummer", l.Tekst(L::Nummer));
                    SchrijfTekst("LD_StartDatum", l.Tekst(L::Begindatum));
                    SchrijfTekst("LD_Einddatum", l.Tekst(L::Einddatum));
                    // The export knows the form "R" as "O". The change is made in a copy, so the
                    // loan in the return keeps its own letter.
                    AnsiString vorm = Hoofdletters(l.Tekst(L::Vorm));
                    if (vorm == "R") vorm = "O";
                    SchrijfTekst("LD_Vorm", vorm);
                    SchrijfDecimaal("LD_Rentepercentage", l.Rente());
                    SchrijfTekst("LD_ValutacodeHoofdsom", l.Tekst(L::Munt));
                    SchrijfInteger("LD_Hoofdsom", l.Bedrag(L::Hoofdsom));
                    SchrijfInteger("LD_HoofdsomValuta", l.Bedrag(L::HoofdsomMunt));
                    SchrijfInteger("LD_StandEindJaar", l.Bedrag(L::StandEinde));
                    SchrijfInteger("LD_standeindjaarvaluta", l.Bedrag(L::StandMunt));
                    SchrijfInteger("LD_StandBeginJaar", l.Bedrag(L::StandBegin));
                    SchrijfInteger("LD_eigenwoningschuld", l.Bedrag(L::Eigenwoningschuld));
                    SchrijfInteger("LD_eigenwoningRente", l.Bedrag(L::BetaaldeRente));
                    SchrijfTekst("LD_Straat", l.Tekst(L::Adres));
                    SchrijfTekst("LD_Postcode", l.Tekst(L::Postcode));
                    SchrijfTekst("LD_plaats", l.Tekst(L::Plaats));
                    SchrijfTekst("LD_Landcode", l.Tekst(L::Land));
                    // "j": a loan with the person's own company, counted in the second totals (items 6752-6754).
                    SchrijfTekst("LD_BijEigenBV", l.Tekst(L::TweedeTotalen));
                    EindeTag("LeningDerden");
                }
            });
            EindeTag("LeningDerden");
        }) &&
        migStap(*this, "SchrijfVerliesRecAB", [&] { jaartabel(VerliesRecABTabel, "VerliesRecAB", "VerliesRecAB_"); }) &&
        migStap(*this, "SchrijfAbAandelen", [&] {
            perPersoon("AbAandelen", [&](int p) {
                for (TABAandeel& slot : ABlijst[static_cast<size_t>(p)]) {
                    // The amounts are addressed by index, and their order in the document is not
                    // the order in the record: 1 and 2 are the values at the start and end of the
                    // year, 0 the acquisition price, 3 and 4 the debts.
                    TAbRegel a{slot};
                    if (!slot.Gevuld()) continue;
                    using A = TAbRegel;
                    BeginTag("AbAandelen");
                    SchrijfTekst("AB_Naam", a.Tekst(A::Naam));
                    SchrijfTekst("Ab_soortAandeel", a.Tekst(A::SoortAandeel));
                    SchrijfTekst("Ab_SoortAandeelAnders", a.Tekst(A::AndereAandelen));
                    SchrijfTekst("Ab_BasisVanHetAb", a.Tekst(A::SoortBezit));
                    SchrijfTekst("Ab_aantalzelfTekst", a.Tekst(A::Aantal));
                    SchrijfDecimaal("Ab_aantaltotaal", a.Reeel(A::TotaalAandelen));
                    SchrijfTekst("AB_Finr", a.Tekst(A::Rsin));
                    SchrijfInteger("AB_Waarde1_1", a.Bedrag(1));
                    SchrijfInteger("AB_Waarde31_12", a.Bedrag(2));
                    SchrijfInteger("AB_verkrijgingsprijs", a.Bedrag(0));
                    SchrijfInteger("AB_Schuld1_1", a.Bedrag(3));
                    SchrijfInteger("AB_Schuld31_12", a.Bedrag(4));
                    EindeTag("AbAandelen");
                }
            });
            EindeTag("AbAandelen");
        });
    // A failed step leaves the section without its end tag; the document fails as a whole.
    if (ok) EindeTag("getallen");
    return ok;
}

// ---- rubric cards, personal investments and land

namespace {

// Definition texts can carry a path in front, parted by points. Without a point the whole text is
// the name; a text ending in a point gives an empty name, for which the callers have a fallback.
AnsiString migNaNaLaatstePunt(std::string_view Tekst) {
    const size_t p = Tekst.rfind('.');
    return AnsiString(p == std::string_view::npos ? Tekst : Tekst.substr(p + 1));
}

// An element name from a definition text: the part after its last point, letters (and digits) only.
AnsiString migDefinitieNaam(std::string_view Tekst, bool MetCijfers) {
    // Keeps plain ASCII letters and, if asked, digits; blanks, hyphens and accented letters fall
    // out, since they cannot be relied on in an element name. "Kop.Waarde 31-12" gives
    // "Waarde3112" with digits and "Waarde" without.
    AnsiString r;
    for (char c : migNaNaLaatstePunt(Tekst)) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (MetCijfers && u >= '0' && u <= '9')) r += c;
    }
    return r;
}

bool migBegintMetCijfer(const AnsiString& s) { return !s.empty() && s[0] >= '0' && s[0] <= '9'; }

// A column's element name is column_ and its number when the rule's name is empty, taken already or
// would begin with a digit (no XML name may).
AnsiString migKolomNaam(AnsiString Naam, int Kolom, const std::vector<AnsiString>& Eerder) {
    // Looks at the names already given on the same card, so that a row has no two elements of one
    // name. If columns 2 and 5 are both headed "Bedrag", column 2 keeps it and column 5 becomes
    // column_5.
    if (Naam.empty() || migBegintMetCijfer(Naam) || std::find(Eerder.begin(), Eerder.end(), Naam) != Eerder.end())
        return "column_" + std::to_string(Kolom);
    return Naam;
}

// The return's rubric columns that are written: defined (a column exists) and not computed by the card
// calculation, with their names.
std::vector<std::pair<int, AnsiString>> migDoosKolommen(const TCode& c) {
    // The result pairs a column number from 1 to 18 with its element name and is worked out once
    // for each code, so that all rows of a grid have the same elements. The arrays are indexed
    // with the column number itself; element 0 is not used.
    std::vector<std::pair<int, AnsiString>> r;
    std::vector<AnsiString> namen;
    for (int k = 1; k <= 18; ++k) {
        const auto i = static_cast<size_t>(k);
        if (c.Kolomwijdtes[i] == 0 || c.AlleenLezen[i] == 1) continue;
        AnsiString naam = migDefinitieNaam(c.Koppen[i].waarde(), true);
        // Headings that are just a date would begin with a digit and fall back to column_ with a
        // number. They are therefore renamed before migKolomNaam sees them: "31-12" is reduced to
        // "3112" and becomes "einde", "Waarde 1-1" is reduced to "Waarde11" and becomes
        // "WaardeBegin".
        const AnsiString klein = Kleineletters(naam);
        if (klein == "3112") naam = "einde";
        else if (klein == "0101") naam = "begin";
        else if (klein == "waarde3112") naam = "WaardeEind";
        else if (klein == "waarde11") naam = "WaardeBegin";
        naam = migKolomNaam(naam, k, namen);
        namen.push_back(naam);
        r.emplace_back(k, naam);
    }
    return r;
}

// Checks the shape only: four digits, a hyphen, four digits, as in "0101-3112". Whether the days
// exist is not looked at. The length is tested first, so the index 4 is valid.
bool migIsPeriode(const AnsiString& t) {
    if (t.size() != 9 || t[4] != '-') return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (i != 4 && (t[i] < '0' || t[i] > '9')) return false;
    return true;
}

bool migHeeftLetter(const TCode& c, char Letter) { return c.Kenmerken.find(Letter) != AnsiString::npos; }

// The person of an owner letter ("A", "B", "C" filer; "E", "F", "G" partner), -1 for another letter.
int migEigenaar(const AnsiString& Letter) {
    // The three letters of one person stand for different sets of cards; SchrijfDoos decides by
    // letter which set applies to this return. The comparison is with capitals.
    if (Letter == "A" || Letter == "B" || Letter == "C") return 0;
    if (Letter == "E" || Letter == "F" || Letter == "G") return 1;
    return -1;
}

// Undoes what a failed element group wrote, so the document stays nested as it was.
struct TMigTerugzetpunt {
    // A pointer and not a reference, because SchrijfDoos assigns a new point to an existing one,
    // which a reference member would not allow.
    TMigratieMapping* W;
    int Regels, Open;
    explicit TMigTerugzetpunt(TMigratieMapping& w) : W(&w), Regels(w.count()), Open(w.OpenElementen.count()) {}
    // Cuts the lines and the stack of open elements back to their remembered lengths; they belong
    // together and must be restored as a pair. It can only take away what was added since, so the
    // group in between must not have closed an element that was open when the point was taken.
    void TerugZetten() {
        while (W->count() > Regels) W->remove(W->count() - 1);
        while (W->OpenElementen.count() > Open) W->OpenElementen.remove(W->OpenElementen.count() - 1);
    }
};

AnsiString migMilieucategorie(const AnsiString& Code) {
    static const TMigWoord t[] = {{"1", "Cat1"}, {"2", "Cat2"}, {"3", "Cat3"}, {"4", "Energie"}};
    // An empty category stays empty, but a filled one without a word becomes "Geen". So "2" gives
    // "Cat2", "4" gives "Energie", and "9" gives "Geen".
    if (Code.empty()) return {};
    const AnsiString w = migWoordVan(Code, t);
    return w.empty() ? AnsiString("Geen") : w;
}

}  // namespace

void TMigratieMapping::schrijfPriveInvestering(const TPriveKaart& k, bool Desinvestering) {
    using PK = TPriveKaart;
    // Cards are kept in fixed ranges with many unused places. One counts as empty when both dates,
    // the description, the amount and the amount paid are missing; a percentage or flag alone does
    // not make an element.
    if (k.Omschrijving().empty() && k.InGebruikDatum().empty() && k.Getal(PK::Bedrag) == 0 &&
        k.Getal(PK::Betaald) == 0 && k.Investeringsdatum().empty())
        return;
    BeginTag("Investering");
    SchrijfTekst("Omschr", k.Omschrijving());
    SchrijfDatum("DatIngebruik", k.InGebruikDatum());
    SchrijfInteger("Betaald", k.Getal(PK::Betaald));
    SchrijfInteger("TotAftrek", k.Getal(PK::Aftrek));
    SchrijfInteger("VoorAftrek", k.Getal(PK::EerderAfgetrokken));
    SchrijfTekst("Antillen", k.Tekst(PK::Caribisch));
    // A disinvestment keeps its investment date as it was typed, also when that is no date.
    if (Desinvestering) SchrijfTekst("DatInvest", k.Investeringsdatum());
    else SchrijfDatum("DatInvest", k.Investeringsdatum());
    SchrijfInteger("InvestBedrag", k.Getal(PK::Bedrag));
    SchrijfInteger("InvestAftrek", k.Getal(PK::AftrekDitJaar));
    SchrijfDecimaal("PercMilieuAftrek", k.Reeel(PK::MiaPercentage));
    SchrijfInteger("Volgnummer", k.Getal(PK::Volgnummer));
    const AnsiString anders = k.Tekst(PK::Soortcode);
    // The code letter becomes a number as text: "a" gives "1" and "b" gives "0". Another letter, a
    // capital included, gives an empty value, so that no choice is made for the user.
    SchrijfTekst("Anders", anders == "a" ? "1" : anders == "b" ? "0" : "");
    SchrijfDecimaal("AandeelOnderneming", k.Reeel(PK::Aandeel));
    SchrijfTekst("InvAftrekKeus", k.Tekst(PK::KiaVlag));
    SchrijfTekst("EMilieucategorieN", migMilieucategorie(TrimSpaties(k.Tekst(PK::Categorie))));
    SchrijfTekst("Meldingsnummer", k.Tekst(PK::Meldingsnummer));
    EindeTag("Investering");
}

void TMigratieMapping::schrijfPerceel(const TPerceel& Perceel) {
    // Serves both the return's own parcels and those of the annual accounts, which
    // schrijfOnderneming copies into a TPerceel first. Texts and amounts come from the decoded
    // line, whose amount 3 is the sale price and amount 1 the book value.
    const TNaamBedragRegel r = LeesNaamBedragRegel(Perceel);
    // The parcel record of the return and of the annual accounts have one layout; the four one-letter
    // answers stand where the annual-accounts parcel names them.
    auto antwoord = [&](TGrondperceelIndeling::T Veld) { return indeling::LeesTekst(Perceel.Bytes.data(), Veld); };
    BeginTag("AgrarischeGrond");
    SchrijfTekst("GGemeente", r.Tekst[0]);
    SchrijfTekst("GSectieEnNummer", r.Tekst[1]);
    SchrijfTekst("GKadastraleMaatN", r.Tekst[2]);
    SchrijfDatum("GDatumAanOfverkoop", r.Tekst[3]);
    SchrijfInteger("GPrijSverkoop", r.Bedrag[3]);
    SchrijfInteger("GBoekWaarde", r.Bedrag[1]);
    SchrijfTekst("GStakingJanee", r.Code);
    SchrijfTekst("Pachter", antwoord(TGrondperceelIndeling::Pachter));
    SchrijfTekst("Vervanging", antwoord(TGrondperceelIndeling::Vervanging));
    SchrijfTekst("AanAgrarier", antwoord(TGrondperceelIndeling::AanAgrarier));
    SchrijfTekst("Gesloopt", antwoord(TGrondperceelIndeling::Gesloopt));
    EindeTag("AgrarischeGrond");
}

void TMigratieMapping::schrijfDoosRij(const TKaart& k, const TCode& c,
                                      const std::vector<std::pair<int, AnsiString>>& Kolommen) {
    BeginTag("rij");
    // Where the card has a marks text, the letter is refined for the export: the filer's "A"
    // becomes "D" and the partner's "E" becomes "H" if that person has the C form. The card in the
    // return keeps its letter.
    AnsiString kenmerk = k.Persoonsletter;
    if (!c.Kenmerken.empty()) {
        if (kenmerk == "A" && IsCBiljet[0]) kenmerk = "D";
        else if (kenmerk == "E" && IsCBiljet[1]) kenmerk = "H";
    }
    SchrijfTekst("Kenmerk", kenmerk);
    for (const auto& [kolom, naam] : Kolommen) SchrijfInteger(naam, k.Bedrag[static_cast<size_t>(kolom)]);
    if (!c.CodeTekens.empty()) {
        AnsiString indic = k.Codeteken;
        // For this one code the export turns the mark "x" into the yes letter "j"; other marks of
        // the code pass unchanged.
        if (c.Code == "0941.00" && indic == "x") indic = "j";
        SchrijfTekst("Indic", indic);
    }
    auto omschrijving = [&] {
        if (c.OmschrijvingLengte == 0) return;
        AnsiString naam = migDefinitieNaam(c.OmschrijvingKop, false);
        SchrijfTekst(naam.empty() ? AnsiString("Omschrijving") : naam, k.Omschrijving);
    };
    // Cards of this kind have nothing after the description, so the row is closed here. An element
    // added further down will not appear for them.
    if (c.DoosSoort == 2) {
        omschrijving();
        EindeTag("rij");
        return;
    }
    omschrijving();
    if (c.TekstBLengte > 0) {
        const AnsiString naam = migDefinitieNaam(c.TekstBKop, false);
        // For these two codes the second text is exported as digits alone; for the others it goes
        // out as typed.
        SchrijfTekst(naam.empty() ? AnsiString("Omsch2") : naam,
                     c.Code == "1110.00" || c.Code == "3040.00" ? AlleenCijfers(k.TekstB) : k.TekstB);
    }
    // The field's kind decides its form: 1 is a date, 2 a period without a year, 4 a text named
    // after its heading. Another kind writes nothing. A period "0103-3006" gives BeginDatum
    // 01032020 and EindDatum 30062020; one of another shape is left out without a message.
    if (c.VeldASoort != 0 && !k.VeldA.empty()) {
        if (c.VeldASoort == 2) {
            if (migIsPeriode(k.VeldA)) {
                SchrijfTekst("BeginDatum", k.VeldA.substr(0, 4) + "2020");
                SchrijfTekst("EindDatum", k.VeldA.substr(5, 4) + "2020");
            }
        } else if (c.VeldASoort == 4) {
            const AnsiString naam = migDefinitieNaam(c.VeldAKop, false);
            SchrijfTekst(naam.empty() ? AnsiString("Omsch3") : naam, k.VeldA);
        } else if (c.VeldASoort == 1) {
            SchrijfDatum("Datum", k.VeldA);
        }
    }
    if (c.VeldCSoort != 0 && !k.VeldC.empty()) {
        if (c.VeldCSoort == 2) {
            if (migIsPeriode(k.VeldC)) {
                // Both fields of a card can be periods. The "2" keeps the second pair apart from
                // the first, and is added only when the first field is a period too. The date case
                // below does the same with Datum2.
                const char* achter = c.VeldASoort == 2 ? "2" : "";
                SchrijfTekst(AnsiString("BeginDatum") + achter, k.VeldC.substr(0, 4) + "2020");
                SchrijfTekst(AnsiString("EindDatum") + achter, k.VeldC.substr(5, 4) + "2020");
            }
        } else if (c.VeldCSoort == 4) {
            const AnsiString naam = migDefinitieNaam(c.VeldCKop, false);
            SchrijfTekst(naam.empty() ? AnsiString("Omsch4") : naam, k.VeldC);
        } else if (c.VeldCSoort == 1) {
            SchrijfDatum(c.VeldASoort == 1 ? "Datum2" : "Datum", k.VeldC);
        }
    }
    // A third field longer than nine characters marks a card that keeps its activity in the place
    // field. That is why Plaats is exported here under another name.
    if (c.VeldCSoort != 0 && c.VeldCLengte > 9) {
        SchrijfTekst("Activiteit", k.Plaats);
        // The card's enterprise mark is the byte after the calculation's address markers.
        SchrijfTekst("IsOnderneming", k.Vulbyte == 1 ? "j" : "n");
    }
    if (c.DoosSoort == 3) {
        if (c.AdresRegel != 0) {
            SchrijfTekst("Straat", k.Straat);
            SchrijfTekst("Huisnr", k.Huisnummer);
            SchrijfTekst("Toevoeg", k.Toevoeging);
        }
        if (c.PostcodeRegel != 0) {
            SchrijfTekst("Postcode", k.Postcode);
            SchrijfTekst("Plaats", k.Plaats);
            if (c.PostcodeRegel == 2) SchrijfTekst("Land", k.Land);
        }
    }
    EindeTag("rij");
}

bool TMigratieMapping::SchrijfDoos() {
    // The code table must be there before the loop, which takes a null entry for an unused slot
    // and would otherwise pass over codes that do exist.
    ZorgVoorCodeTabel();
    const bool partner = AantalPersonen() == 2;
    BeginTag("Doos");
    for (int slot = 1; slot <= CodeAantal; ++slot) {
        if (!CodeTabel[static_cast<size_t>(slot)]) continue;
        const TCode& c = *CodeTabel[static_cast<size_t>(slot)];
        // The card code is the code itself unless the table names another.
        if (c.Code.empty() || (!c.KoppelCode.empty() && c.KoppelCode != c.Code)) continue;
        // Worked out before the cards are looked at, so that the names do not depend on which card
        // comes first.
        const auto kolommen = migDoosKolommen(c);
        const AnsiString grid = "grid_" + c.Code;
        bool begonnen = false;
        // The whole card store is walked again for each code. That groups the rows by code, in the
        // order of the code table, while the rows of one code keep the order of the store.
        for (const TKaartPositie& pos : Kaartenbak) {
            const TKaart& k = pos.Kaart;
            if (pos.Status == KaartVrij || k.KaartCode != c.Code) continue;
            const int p = migEigenaar(k.Persoonsletter);
            if (p == 1 && !partner) continue;
            // A card without a known owner letter has -1 and borrows the filer's flags, so that
            // the index stays valid. None of the letter tests below applies to it, so such a card
            // is written if it is filled.
            const auto pi = static_cast<size_t>(p < 0 ? 0 : p);
            const AnsiString& l = k.Persoonsletter;
            // Selects the set of cards that belongs to the kind of return. Normal cards (A, E)
            // drop out when the code has mark 'x' and the person is abroad; B and F need mark 'C'
            // and the C form; C and G need mark 'M' and the M form.
            if ((l == "A" || l == "E") && migHeeftLetter(c, 'x') && IsBuitenlands[pi]) continue;
            if ((l == "B" || l == "F") && !(migHeeftLetter(c, 'C') && IsCBiljet[pi])) continue;
            if ((l == "C" || l == "G") && !(migHeeftLetter(c, 'M') && IsMBiljet[pi])) continue;
            TMigTerugzetpunt terug(*this);
            try {
                if (!KaartGevuld(k, c)) continue;
                if (!begonnen) {
                    // The grid is opened at the first filled card, so a code without cards leaves
                    // no empty element. The restore point is then taken anew: with the old one, a
                    // failure in the first row would also remove the grid's begin tag, while
                    // begonnen would still have it closed at the end.
                    BeginTag(grid);
                    begonnen = true;
                    terug = TMigTerugzetpunt(*this);
                }
                schrijfDoosRij(k, c, kolommen);
            } catch (...) {
                terug.TerugZetten();
                // A failed card costs its own row and a message, not the section: the loop goes on
                // and the function still returns true. A failure outside this try goes up to
                // SchrijfAangifte and ends the document.
                Meld("SchrijfDoos", c.Code + " " + FoutTekst(std::current_exception()));
            }
        }
        if (begonnen) EindeTag(grid);
    }
    EindeTag("Doos");
    return true;
}

bool TMigratieMapping::schrijfPriveKaarten(const char* Blok, int Van, int Tot, bool Desinvestering,
                                           std::string_view Context) {
    // Last year's investments and the disinvestments stand in one array for each person and differ
    // only by their range. Both ends of the range belong to it, and the array's size is a second
    // limit, so a shorter array is no error.
    try {
        BeginTag(Blok);
        for (int p = 0; p < AantalPersonen(); ++p) {
            BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            const auto& kaarten = PriveInvesteringen[static_cast<size_t>(p)];
            for (int i = Van; i <= Tot && i < static_cast<int>(kaarten.size()); ++i)
                schrijfPriveInvestering(kaarten[static_cast<size_t>(i)], Desinvestering);
            EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
        }
        EindeTag(Blok);
        return true;
    } catch (...) {
        Meld(Context, FoutTekst(std::current_exception()));
        return false;
    }
}

bool TMigratieMapping::SchrijfInvestafVJPersoonlijk() {
    // Places 251-300 of the array hold the investments of last year; 201-250, just before them,
    // are the disinvestments.
    return schrijfPriveKaarten("InvesteringenVJpers", 251, 300, false, "SchrijfInvestafVJPersoonlijk");
}

bool TMigratieMapping::SchrijfDesInvest() {
    // The flag true makes schrijfPriveInvestering export the investment date as typed instead of
    // testing it as a date.
    return schrijfPriveKaarten("Desinvesteringen", 201, 250, true, "SchrijfDesInvest");
}

bool TMigratieMapping::SchrijfAangifteGrond() {
    return migStap(*this, "SchrijfAangifteGrond", [&] {
        BeginTag("Grond");
        // The place number runs in the outer loop and the person in the inner one, so the first
        // parcel of filer and partner come before the second of either. Each parcel has its own
        // element with the person's block inside it.
        for (int i = 0; i < PercelenPerPersoon; ++i)
            for (int p = 0; p < AantalPersonen(); ++p) {
                const TPerceel& perceel = Percelenlijst[static_cast<size_t>(p)][static_cast<size_t>(i)];
                if (!perceel.Gevuld()) continue;
                BeginTag("perceel");
                BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
                schrijfPerceel(perceel);
                EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
                EindeTag("perceel");
            }
        EindeTag("Grond");
    });
}

// ---- enterprises and annual accounts

namespace {

// A block of one enterprise that failed: its name is what the section records.
struct EMigBlok {
    // Just a pointer is kept, so the name must outlive the throw. The blocks pass string literals,
    // which do.
    const char* Naam;
};

template <class F>
void migBlok(const char* Naam, F Schrijf) {
    // A block's own exception is replaced by its name, while one already named passes through, so
    // that the innermost name reaches SchrijfJaarstukken. The original text is lost by this; a
    // block that wants it in the log has to record it before the exception gets here, as several
    // of them do.
    try {
        Schrijf();
    } catch (const EMigBlok&) {
        throw;
    } catch (...) {
        throw EMigBlok{Naam};
    }
}

// The column names of the annual accounts' standard layouts (their calculation kinds): the asset layout
// and the line layouts.
constexpr const char* MigActivumKolommen[15] = {
    "CommercieelEind", "FiscaalOpAfEind", "FiscDj",          "CommercieelBegin", "FiscaalOpAfBegin",
    "FiscVj",          "Kostprijs",       "Restwaarde",      "Bodemwaarde",      "AfschrCommEind",
    "AfschrOpAfEind",  "AfschrFiscEind",  "AfschrCommBegin", "AfschrOpAfBegin",  "AfschrFiscBegin"};
// Six columns like the first ones of the asset layout, but in another order: a position here
// cannot be used in the list above.
constexpr const char* MigRegelKolommen[6] = {"FiscaalOpAfEind", "CommercieelBegin", "FiscaalOpAfBegin",
                                             "CommercieelEind", "FiscDj",           "FiscVj"};

// Names columns from three sources, the most specific first: fixed pairs for a few codes, then the
// layout that goes with the calculation kind, then the heading as on the return's cards. Hidden
// and computed columns are passed over, but the count goes on, so a layout name stays tied to its
// column number. For kind 60, column 2 is "CommercieelBegin" also when column 1 is hidden.
std::vector<std::pair<int, AnsiString>> migJaarstukKolommen(const TCode& c) {
    std::vector<std::pair<int, AnsiString>> r;
    std::vector<AnsiString> namen;
    const bool activum = c.Rekensoort == 67;
    const bool regel = c.Rekensoort == 60 || c.Rekensoort == 61 || c.Rekensoort == 64 || c.Rekensoort == 66;
    const bool balans = c.Code == "1201.00";
    const bool ditjaar = c.Code == "2100.70" || c.Code == "2102.00" || c.Code == "2102.10";
    for (int k = 1; k <= 18; ++k) {
        const auto i = static_cast<size_t>(k);
        if (c.Kolomwijdtes[i] == 0 || c.AlleenLezen[i] == 1) continue;
        AnsiString naam;
        if (balans && (k == 1 || k == 3)) naam = k == 1 ? "EindeJaar" : "BeginJaar";
        else if (ditjaar && (k == 1 || k == 3)) naam = k == 1 ? "Ditjaar" : "Vorigjaar";
        else if (activum && k <= 15) naam = MigActivumKolommen[k - 1];
        else if (regel && k <= 6) naam = MigRegelKolommen[k - 1];
        else {
            naam = migDefinitieNaam(c.Koppen[i].waarde(), true);
            const AnsiString klein = Kleineletters(naam);
            if (klein == "waarde3112") naam = "WaardeEind";
            else if (klein == "waarde11") naam = "WaardeBegin";
            naam = migKolomNaam(naam, k, namen);
        }
        // Fixed names are remembered as well, so that a later column named by its heading cannot
        // take one of them again.
        namen.push_back(naam);
        r.emplace_back(k, naam);
    }
    return r;
}

// The real-estate records withdrawn from and brought into an enterprise, as the 030.00 and 032.00 pages keep
// them in their 265-byte slots: texts (offset, length), amounts (Int32) and one-letter answers.
struct TMigPandTekst {
    const char* Naam;
    TPandIndeling::T Veld;
};

}  // namespace

void TMigratieMapping::schrijfOndernemingsInvestering(const TOndernemingsKaart& k) {
    using OK = TOndernemingsKaart;
    // The test for an empty card is narrower than that of the private cards: a date of first use
    // on its own does not get the investment written.
    if (k.Omschrijving().empty() && k.Investeringsdatum().empty() && k.Ingevuld(OK::Bedrag) == 0 &&
        k.Ingevuld(OK::Betaald) == 0)
        return;
    BeginTag("Investering");
    SchrijfTekst("Omschr", k.Omschrijving());
    SchrijfDatum("DatInvest", k.Investeringsdatum());
    SchrijfInteger("InvestBedrag", k.Ingevuld(OK::Bedrag));
    SchrijfDatum("DatIngebruik", k.InGebruikDatum());
    SchrijfInteger("Betaald", k.Ingevuld(OK::Betaald));
    SchrijfTekst("InvAftrekKeus", k.Tekst(OK::KiaVlag));
    SchrijfTekst("EMilieucategorieN", migMilieucategorie(TrimSpaties(k.Tekst(OK::Categorie))));
    SchrijfTekst("Meldingsnummer", k.Tekst(OK::Meldingsnummer));
    SchrijfTekst("Antillen", k.Tekst(OK::Caribisch));
    SchrijfInteger("DitInvestAftrek", k.Ingevuld(OK::AftrekDitJaar));
    SchrijfInteger("VolgAftrek", k.Ingevuld(OK::AftrekVolgendJaar));
    SchrijfInteger("EnergieAftrek", k.Ingevuld(OK::EiaDitJaar));
    SchrijfInteger("TotAftrek", k.Ingevuld(OK::Aftrek));
    SchrijfInteger("VoorAftrek", k.Ingevuld(OK::EerderAfgetrokken));
    EindeTag("Investering");
}

void TMigratieMapping::schrijfJaarstukRij(const TKaart& k, const TCode& c,
                                          const std::vector<std::pair<int, AnsiString>>& Kolommen) {
    BeginTag("rij");
    for (const auto& [kolom, naam] : Kolommen) SchrijfInteger(naam, k.Bedrag[static_cast<size_t>(kolom)]);
    if (!c.CodeTekens.empty()) SchrijfTekst("Indic", k.Codeteken);
    // With this kind, or with a description of more than 40 characters, the row has one text. The
    // shorter layouts can have a second text and two extra fields besides it.
    if (c.DoosSoort == 2 || c.OmschrijvingLengte > 40) {
        SchrijfTekst("Omsch", k.Omschrijving);
    } else {
        if (c.OmschrijvingLengte > 0) SchrijfTekst("Omsch", k.Omschrijving);
        if (c.TekstBLengte > 0) {
            const AnsiString naam = migDefinitieNaam(c.TekstBKop, false);
            SchrijfTekst(naam.empty() ? AnsiString("Omsch2") : naam, k.TekstB);
        }
        auto extra = [&](uint8_t Soort, const AnsiString& Kop, const char* Standaard, const AnsiString& Waarde) {
            if (Soort == 0) return;
            // A field of kind 1 is a date and gets the fixed name whatever its heading says; the
            // other kinds take the heading and use the fixed name when nothing usable is left of
            // it. The value goes out as text, without the date test of the return's cards.
            const AnsiString naam = Soort == 1 ? AnsiString() : migDefinitieNaam(Kop, false);
            SchrijfTekst(naam.empty() ? AnsiString(Standaard) : naam, Waarde);
        };
        extra(c.VeldCSoort, c.VeldCKop, "datum2", k.VeldC);
        extra(c.VeldASoort, c.VeldAKop, "datum", k.VeldA);
    }
    if (c.AdresRegel != 0) {
        SchrijfTekst("Straat", k.Straat);
        SchrijfTekst("Huisnr", k.Huisnummer);
        SchrijfTekst("Toevoeg", k.Toevoeging);
    }
    if (c.PostcodeRegel != 0) {
        SchrijfTekst("Postcode", k.Postcode);
        SchrijfTekst("Plaats", k.Plaats);
    }
    EindeTag("rij");
}

void TMigratieMapping::schrijfOnderneming(TWbStream& o, const AnsiString& Naam) {
    // The record comes from o, but many other figures are read from global tables of the current
    // enterprise, such as JaarstukTekst and WbRegelBedrag. The caller must therefore have switched
    // to this enterprise first. The blocks below run in document order; the first one to fail ends
    // the enterprise and may leave elements open, which the caller closes.
    const TOndernemingsrecord& rec = o.Ondernemingsrecord;
    using I = TOndernemingsrecordIndeling;
    migBlok("SchrijfOnderneming", [&] {
        BeginTag("Algemene_Gegevens");
        // Written also for the filer (0): the only value a required integer gives.
        TXMLstrings::SchrijfInteger("VoorWie", rec.Eigenaar(), XmlInteger, true, false);
        SchrijfTekst("BestandJS", NaamVanPad(o.JaarstukkenbestandNaam()));
        SchrijfTekst("NaamOnderneming", Naam);
        const AnsiString soort = rec.Rechtsvormcode();
        // Two codes have words of their own; whatever else the record holds, also an empty code,
        // is exported as a sole proprietorship.
        SchrijfTekst("SoortOnderneming", soort == "CV" ? "CV" : soort == "SV" ? "Samenwerkingsverband" : "EenmansZaak");
        static const TMigWoord sv[] = {{"1", "SvMetHerleiding"}, {"2", "BuitenvenBijSv"}, {"3", "Persoonlijk"},
                                       {"4", "SvZonderHerleiding"}, {"5", "PersoonlijkBijSv"}};
        SchrijfTekst("Samenwerkingsverband", migWoordVan(TrimSpaties(JaarstukTekst(wbtekst::Jaarstuksoort)), sv));
        // The figures the annual accounts' recalculation keeps in the enterprise record, in its order: the
        // capital at the start and the end, the other fiscal reserves at the end, the owner letter, the kind of
        // investment deduction, assets and liabilities, the old-age reserve and the profit balance at the start
        // and the end, the kind of annual accounts and the cessation mark.
        SchrijfInteger("OndernemingsVerm0101", rec.Getal(I::VermogenBegin));
        SchrijfInteger("OndernemingsVerm3112", rec.Getal(I::VermogenEind));
        SchrijfInteger("OverigeReserves3112", rec.Getal(I::OverigeReservesEind));
        SchrijfTekst("Ond_VoorwieS1", rec.EigenaarLetter());
        SchrijfTekst("Ond_SoortINVAF", rec.Soortcode());
        SchrijfInteger("TotaalActiva0101", rec.ActivaBegin());
        SchrijfInteger("TotaalActiva3112", rec.ActivaEind());
        SchrijfInteger("TotaalPassiva0101", rec.PassivaBegin());
        SchrijfInteger("TotaalPassiva3112", rec.PassivaEind());
        SchrijfInteger("StandFor0101", rec.Getal(I::OudedagsreserveBegin));
        SchrijfInteger("StandFor3112", rec.Getal(I::OudedagsreserveEind));
        SchrijfInteger("SaldoWinst0101", rec.Getal(I::SaldoWinstBegin));
        SchrijfInteger("SaldoWinst3112", rec.Getal(I::SaldoWinstEind));
        SchrijfInteger("iSoortOndernemingN", rec.Rekeningsoort());
        SchrijfInteger("iEindeOnderneming", rec.Resultaat(0));
        for (int p = 0; p < AantalPersonen(); ++p) {
            BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            SchrijfTekst("CvIinSVPlusSchuld", p == 0 ? rec.Keuze1() : rec.Keuze2());
            SchrijfInteger("ondVermDlZelf0101", rec.Beginvermogen(p));
            SchrijfInteger("OndVermDlZelf3112", rec.Eindvermogen(p));
            SchrijfDecimaal("AandeelPercentage", PersoonsPercentage(o, p));
            EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
        }
        EindeTag("Algemene_Gegevens");
    });
    migBlok("SchrijfWinstRecs", [&] {
        try {
            BeginTag("WinstRec");
            for (int p = 0; p < AantalPersonen(); ++p) {
                BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
                // The share lines of 010.10: capital per contract and other capital at the end and the start,
                // then the four profit-share lines.
                auto regel = [&](int Nr) { return WbRegelBedrag(EersteAandeelRegel + Nr, p + 1); };
                // The share lines are stored with the end of the year before the start: 0 and 2
                // are the end, 1 and 3 the start. The export puts the start first, hence the
                // crossed numbers. The person's column is p + 1.
                SchrijfInteger("KapitaalOndernemerVolgensContractBeginJaar", regel(1));
                SchrijfInteger("OverigAandeelKapitaalOndernemerBeginJaar", regel(3));
                SchrijfInteger("KapitaalOndernemerVolgensContractEindJaar", regel(0));
                SchrijfInteger("OverigAandeelKapitaalOndernemerEindJaar", regel(2));
                SchrijfInteger("DeelHiervanOverigeFiscaleReserves", rec.Partnertabel(p, 1));
                SchrijfInteger("DeelHiervanOudedagsReserve", rec.Partnertabel(p, 0));
                SchrijfInteger("VergoedingArbeidOndernemer", regel(4));
                SchrijfInteger("OverigeVergoedingWinstOndernemer", regel(5));
                SchrijfInteger("DeelOndernemerVanRestantWinst", regel(6));
                SchrijfInteger("IdemIvmFiscaleCorrecties", regel(7));
                // The share is stored in hundredths of a percent; a stored 3350 is exported as
                // 33.5. The cast before the division keeps the decimals, which a division of
                // integers would drop.
                SchrijfDecimaal("InvesteringsaftrekAandeel",
                                static_cast<long double>(WbRegelBedrag(AandeelRegel, p + 1)) / 100);
                static const TMigWoord mede[] = {{"A", "Anders"}, {"N", "NietVanToepassing"}, {"S", "Schuldvordering"}};
                SchrijfTekst("MedegerechtigdIvm", migWoordVan(Hoofdletters(p == 0 ? rec.Keuze1() : rec.Keuze2()), mede));
                EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            }
            EindeTag("WinstRec");
        } catch (...) {
            // Recorded here because migBlok replaces the exception by the block's name. Throwing
            // on is needed all the same, so that the enterprise counts as failed.
            Meld("SchrijfWinstRecs", FoutTekst(std::current_exception()));
            throw;
        }
    });
    migBlok("SchrijfWBomsch", [&] {
        try {
            BeginTag("Teksten");
            for (int i = 16001; i <= 16060; ++i) {
                // The texts are indexed from 0 while the names use the item number, so item 16001
                // is text 0 and item 16060 text 59.
                const AnsiString& t = JaarstukTekst(i - 16001);
                if (i == 16002 || i == 16003 || i == 16034) {
                    SchrijfDatum(MigWbTekstNamen[i], t);
                } else if (i == 16007) {
                    static const TMigWoord periode[] = {{"J", "Jaar"}, {"K", "Kwartaal"}, {"M", "Maand"}};
                    SchrijfTekst(MigWbTekstNamen[i], migWoordVan(Hoofdletters(TrimSpaties(t)), periode));
                } else {
                    SchrijfTekst(MigWbTekstNamen[i], t);
                }
            }
            EindeTag("Teksten");
        } catch (...) {
            Meld("SchrijfWbOmsch", FoutTekst(std::current_exception()));
            throw;
        }
    });
    migBlok("SchrijfBtw ", [&] {
        BeginTag("controleBtw");
        for (int r = EersteBtwRegel; r <= LaatsteBtwRegel; ++r) {
            if (r >= 512 && r <= 520) {
                // The turnover lines' descriptions are enterprise texts: 16013, 16029, then 16015-16021.
                const int tekst = r == 512 ? 16013 : r == 513 ? 16029 : 16015 + (r - 514);
                BeginTag(MigBtwNamen[r]);
                SchrijfTekst("Omschrijving", JaarstukTekst(tekst - 16001));
                SchrijfDecimaal("Percentage", BtwTarief(r - 511));
                SchrijfInteger("Omzet", BtwControle(r, 2));
                SchrijfInteger("Btw", BtwControle(r, 3));
                EindeTag(MigBtwNamen[r]);
            } else if (r >= 532 && r <= 544) {
                BeginTag(MigBtwNamen[r]);
                SchrijfInteger("Verschuldigd", BtwControle(r, 1));
                SchrijfInteger("Voorbelasting", BtwControle(r, 2));
                SchrijfInteger("KOR", BtwControle(r, 3));
                EindeTag(MigBtwNamen[r]);
            } else {
                SchrijfInteger(MigBtwNamen[r], BtwControle(r, 1));
            }
        }
        EindeTag("controleBtw");
    });
    migBlok("SchrijfJaarstukKaart ", [&] {
        BeginTag("Doos");
        for (const TCode* cp : JaarstukRubrieken) {
            // The list holds pointers that Migreer takes from the main form; places without a
            // rubric are null and are passed over.
            if (!cp || cp->Code.empty()) continue;
            const TCode& c = *cp;
            const auto kolommen = migJaarstukKolommen(c);
            const AnsiString grid = "js_grid_" + c.Code.substr(0, 15);
            bool begonnen = false;
            for (const TKaartPositie& pos : Jaarstukkaarten) {
                if (pos.Status == KaartVrij || pos.Kaart.KaartCode != c.Code) continue;
                if (!begonnen) {
                    BeginTag(grid);
                    begonnen = true;
                }
                // Taken after the grid is opened, so undoing a failed row leaves the grid's begin
                // tag in place. As on the return's cards, a failed row is reported and the
                // remaining rows still follow.
                TMigTerugzetpunt terug(*this);
                try {
                    schrijfJaarstukRij(pos.Kaart, c, kolommen);
                } catch (...) {
                    terug.TerugZetten();
                    Meld("SchrijfJaarstukKaart", pos.Kaart.KaartCode + "+ " + FoutTekst(std::current_exception()));
                }
            }
            if (begonnen) EindeTag(grid);
        }
        EindeTag("Doos");
    });
    migBlok("SchrijfWB ", [&] {
        try {
            BeginTag("Wb_NomAr");
            for (int r = 0; r < AantalWbRegels; ++r) {
                // A line is left out when its three amounts are zero and no system is filled in. A
                // system without amounts is enough to keep it.
                if (WbRegelBedrag(r, 1) == 0 && WbRegelBedrag(r, 2) == 0 && WbRegelBedrag(r, 3) == 0 &&
                    WbRegelSysteem(r).empty())
                    continue;
                const AnsiString& naam = MigWbActivaNaam(r);
                BeginTag(naam);
                SchrijfInteger("Nom", WbRegelBedrag(r, 1));
                SchrijfInteger("RestWaarde", WbRegelBedrag(r, 2));
                SchrijfInteger("Bodemwaarde", WbRegelBedrag(r, 3));
                SchrijfTekst("Systeem", WbRegelSysteem(r));
                EindeTag(naam);
            }
            EindeTag("Wb_NomAr");
        } catch (...) {
            Meld("SchrijfWB", FoutTekst(std::current_exception()));
            throw;
        }
    });
    migBlok("SchrijfJaarstukGrond", [&] {
        for (const TJaarstukSlotA& slot : JaarstuklijstA) {
            if (!slot.Gevuld()) continue;
            // The two parcel records have one layout, so copying the bytes is enough to let
            // schrijfPerceel write this one too. The parcels stand directly in the enterprise's
            // element, without a block around them.
            TPerceel perceel;
            perceel.Bytes = slot.Bytes;
            schrijfPerceel(perceel);
        }
    });
    // The real estate of 030.00 and 032.00 in its 265-byte slots (the layout of those pages).
    using P = TPandIndeling;
    static const TMigPandTekst adres[] = {{"OStraatnaam", P::Straat},  {"OHuisnummer", P::Huisnummer},
                                          {"OToevoeg", P::Toevoeging}, {"Opostcode", P::Postcode},
                                          {"OPlaatsnaam", P::Plaats},  {"OLand", P::Land}};
    // Handles both lists of real estate, which share a slot layout. Only a withdrawal has a book
    // value, a book result and the two transfer answers; for property brought in, these are left
    // out.
    auto panden = [&](const auto& Lijst, const char* Naam, bool Onttrokken) {
        for (const TJaarstukSlotBC& slot : Lijst) {
            if (!slot.Gevuld()) continue;
            BeginTag(Naam);
            for (const TMigPandTekst& t : adres) SchrijfTekst(t.Naam, slot.Tekst(t.Veld));
            SchrijfInteger("OWaardeEconomischverkeer", slot.Getal(P::WaardeEconomischVerkeer));
            if (Onttrokken) {
                SchrijfInteger("OBoekwaarde", slot.Getal(P::Boekwaarde));
                SchrijfInteger("OBoekresultaat", slot.Getal(P::Boekresultaat));
                SchrijfTekst("OverdrachtAanDerde", slot.Tekst(P::OverdrachtAanDerde));
                SchrijfTekst("OverdrachtStaking", slot.Tekst(P::OverdrachtStaking));
            }
            SchrijfTekst("OTaxateurnaam", slot.Tekst(P::Taxateur));
            EindeTag(Naam);
        }
    };
    migBlok("SchrijfOnroerend", [&] { panden(JaarstuklijstB, "OnttrekkingOnroerendeZaak", true); });
    migBlok("SchrijfOnroerendInbreng", [&] { panden(JaarstuklijstC, "InbrengOnroerendeZaak", false); });
    auto investeringen = [&](const char* Blok, int Van, int Tot) {
        BeginTag(Blok);
        // Place 0 of the array is not exported: this year's investments are 1-100 and last year's
        // 301-350. The array's size is a second limit here too.
        for (int i = Van; i <= Tot && i < static_cast<int>(OndernemingsInvesteringen.size()); ++i) {
            try {
                schrijfOndernemingsInvestering(OndernemingsInvesteringen[static_cast<size_t>(i)]);
            } catch (...) {
                // The place number goes into the message, since migBlok passes on no more than the
                // block's name. After that the exception goes on and the enterprise stops.
                Meld("SchrijfInvesteringen cnt = " + std::to_string(i), FoutTekst(std::current_exception()));
                throw;
            }
        }
        EindeTag(Blok);
    };
    migBlok("SchrijfInvestOnderneming", [&] { investeringen("Investeringen", 1, 100); });
    migBlok("SchrijfInvestVoorgaandJaarOndernemingen", [&] { investeringen("InvesteringenVoorgaandJaar", 301, 350); });
    migBlok("SchrijfInvestBVO", [&] {
        try {
            BeginTag("InvesteringenBVO");
            for (int p = 0; p < AantalPersonen(); ++p) {
                BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
                for (const TPriveKaart& k : o.Bijzondere[static_cast<size_t>(p)]) schrijfPriveInvestering(k, false);
                EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            }
            EindeTag("InvesteringenBVO");
        } catch (...) {
            Meld("SchrijfInvBijlBVO", FoutTekst(std::current_exception()));
            throw;
        }
    });
}

bool TMigratieMapping::SchrijfJaarstukken() {
    // The nesting on entry, measured before the list is opened. The clean-up in the loop uses it
    // to know how many elements must stay open.
    const int diepte = OpenElementen.count();
    bool gelukt = true;
    BeginTag("Ondernemingen");
    for (Int32 i = 0; i < Ondernemingen.Count() && gelukt; ++i) {
        TWbStream& o = Ondernemingen.GetOnderneming(i);
        // Enterprises with a read-only or worse file status, or without annual accounts, are
        // passed over in silence and do not make the section fail.
        if (o.Bestandsstatus >= BestandAlleenLezen || !o.HeeftJaarstukken()) continue;
        // Makes this enterprise the current one, so that the global tables hold its figures. When
        // that fails, nothing may be written for it, because those tables would not be its own.
        if (!Ondernemingen.WisselOnderneming(i)) {
            Meld("SchrijfJaarstukken", "Jaarstukkenbestand niet gevonden");
            gelukt = false;
            break;
        }
        // The enterprise's name, two spaces and the file name without its folder and extension.
        // The file name keeps two enterprises of the same name apart.
        const AnsiString naam =
            o.Ondernemingsrecord.Naam() + "  " + ZonderExtensie(NaamVanPad(o.JaarstukkenbestandNaam()));
        // The name goes in unencoded, quotes and ampersands included; BeginTag passes the
        // attribute through Escape, and encoding it here would do it twice.
        BeginTag("Onderneming", "name=\"" + naam + "\"");
        try {
            schrijfOnderneming(o, naam);
        } catch (const EMigBlok& e) {
            // Only named failures are caught, which is enough because schrijfOnderneming does its
            // writing inside migBlok. The flag also ends the loop, so later enterprises are not
            // written.
            Meld("SchrijfJaarstukken", e.Naam);
            gelukt = false;
        }
        // Whatever failed inside, the enterprise and the list are closed.
        while (OpenElementen.count() > diepte + 2) EindeTag(OpenElementen[OpenElementen.count() - 1]);
        // Two elements may remain open above the starting depth, the list and this enterprise.
        // With a depth of 1 on entry, anything beyond 3 is closed from the inside out before this
        // tag, so the nesting is right whichever block failed.
        EindeTag("Onderneming");
    }
    EindeTag("Ondernemingen");
    return gelukt;
}

// ---- notities and averaging

bool TMigratieMapping::SchrijfNotities() {
    return migStap(*this, "SchrijfNotities", [&] {
        BeginTag("notities");
        NotitieHooks().VoorAlleMigratieNotities([&](TNotitieHooks::TMigratieNotitie& n) {
            // Bytes up to and including the space count as blank. The cast to unsigned keeps
            // accented letters, which can be negative as char, from being taken for blanks.
            bool leeg = true;  // the note's text holds nothing but blanks and line ends
            for (int i = 0; i < n.Regels.count() && leeg; ++i)
                for (char c : n.Regels[i])
                    if (static_cast<unsigned char>(c) > ' ') leeg = false;
            if (n.Gevonden && leeg) {
                // An empty note of a page with a warning carries the warning's text.
                n.Regels.clear();
                size_t begin = 0;
                const AnsiString& w = n.Waarschuwing;
                while (begin < w.size()) {
                    // Splits at CR LF, a lone CR or a lone LF. An empty line in between is kept,
                    // while a line end at the very end adds none: "a", CR LF, CR LF, "b" gives
                    // three lines, and "a" with LF gives one.
                    size_t eind = w.find_first_of("\r\n", begin);
                    if (eind == AnsiString::npos) eind = w.size();
                    n.Regels.add(w.substr(begin, eind - begin));
                    begin = eind;
                    if (begin < w.size() && w[begin] == '\r') ++begin;
                    if (begin < w.size() && w[begin] == '\n') ++begin;
                }
            }
            // The warning level counts only when the note's page was found. A note without lines
            // and without a level has nothing to export, and the return below leaves just this
            // note, not the section.
            const int niveau = n.Gevonden ? n.Niveau : 0;
            if (n.Regels.count() == 0 && niveau == 0) return;
            BeginTag("notitie");
            SchrijfTekst("tabnaam", n.Scherm);
            SchrijfTekst("paginanaam", n.Pagina);
            BeginTag("regels");
            for (int i = 0; i < n.Regels.count(); ++i) SchrijfTekst("regel", n.Regels[i]);
            EindeTag("regels");
            SchrijfInteger("waarschuwingType", niveau);
            EindeTag("notitie");
        });
        EindeTag("notities");
    });
}

bool TMigratieMapping::SchrijfMiddeling() {
    return migStap(*this, "SchrijfMiddeling", [&] {
        for (int p = 0; p < AantalPersonen(); ++p) {
            BeginTag(MigPersoonBlokken[static_cast<size_t>(p)]);
            for (int jaar = MiddelingEersteJaar; jaar <= MiddelingLaatsteJaar; ++jaar) {
                auto f = Middelingsjaren[static_cast<size_t>(jaar - MiddelingEersteJaar)][static_cast<size_t>(p)];
                // The year is put in before writing, so middeling_7001 carries it. It is left out
                // of the test below, which would otherwise find each year filled.
                f[0] = jaar;
                if (f[1] == 0 && f[2] == 0 && f[3] == 0) continue;
                // Thirty figures, numbered 7001 to 7030. The years have no element of their own:
                // within a person's block the next middeling_7001 is what shows that a new year
                // begins.
                for (int k = 0; k < 30; ++k) SchrijfInteger("middeling_" + std::to_string(7001 + k), f[static_cast<size_t>(k)]);
            }
            EindeTag(MigPersoonBlokken[static_cast<size_t>(p)]);
        }
    });
}

// ---- one return of a run

namespace {

// Lines ended by CR LF, bytes as they stand (the program's one-byte character set).
void migSchrijfRegels(const AnsiString& Bestand, const rt::StringList& Regels) {
    // The whole text is built in memory and saved in one go. A save that fails throws, so a caller
    // that gets past this call can count on the file. Used for the document as well as for the
    // log.
    std::string inhoud;
    for (int i = 0; i < Regels.count(); ++i) inhoud += Regels[i] + "\r\n";
    if (!rt::files::atomicSave(Bestand, inhoud)) throw EVitFouten("Kon " + Bestand + " niet schrijven");
}

}  // namespace

bool TMigratieMapping::Migreer(TMigratieHoofdform& H, const AnsiString& Map, const AnsiString& ZipMap,
                               const AnsiString& Naam, AnsiString& ErrorText, AnsiString& OutFile) {
    // The result tells whether the XML was written. ErrorText can be filled with true as well,
    // since a migrated return may have remarks, and OutFile stays empty until a document is ready
    // to be saved. The outputs and the messages are cleared first, so that nothing of the previous
    // return of the run shows up here.
    ErrorText.clear();
    OutFile.clear();
    Meldingen.reset();
    bool gelukt = false;
    bool geopend = false;
    AnsiString aangifte;
    // 1: restored in every case, also when the step leaves by an exception.
    struct Herstel {
        // The setting is read when this object is made, before it is changed below, and the
        // destructor puts it back. Moving the making of it below that change would restore the
        // wrong value.
        TMigratieHoofdform& h;
        bool geenMeldingen;
        ~Herstel() {
            h.ZetGeenMeldingen(geenMeldingen);
            h.Wachtcursor(false);
        }
    } herstel{H, H.GeenMeldingen()};
    H.ZetGeenMeldingen(true);
    H.Wachtcursor(true);
    // Nobody watches a run: no message box may wait for a user.
    TMeldingenVasthouden vast;
    try {
        // 2
        const AnsiString bestand = MetBackslash(Map) + Naam;
        // 3
        AnsiString zonder = bestand;
        const AnsiString ext = "." + H.Extensie();
        // The extension is taken off when present and then added again, so a name given with or
        // without it leads to the same file. The comparison is case-sensitive, and a name that is
        // nothing but the extension is left alone.
        if (zonder.size() > ext.size() && zonder.compare(zonder.size() - ext.size(), ext.size(), ext) == 0)
            zonder.resize(zonder.size() - ext.size());
        aangifte = zonder + ext;
        // Determined before the return is opened and well before it is marked read-only, so that
        // it describes the file as the run found it.
        Bestandskenmerk = BepaalBestandskenmerk(aangifte);
        Code = "000";
        AnsiString fout;
        bool open = false;
        // A return that is already open on the form is used as it stands. In that case geopend
        // stays false, and the clean-up at the end does not close what the run did not open.
        if (!H.HuidigBestand().empty() && H.HuidigBestand() == zonder) {
            open = true;
        } else if (rt::files::fileExists(zonder + "." + H.LockExtensie())) {
            fout = "Dit bestand wordt momenteel bewerkt door een andere gebruiker";
        } else {
            try {
                open = H.Leesgegevens(zonder);
                geopend = open;
                if (!open) {
                    // When opening fails, the messages held back for the user are the explanation.
                    // They are joined into one error text and then cleared, because the loop after
                    // the main block would report them a second time.
                    for (int i = 0; i < vast.Teksten.count(); ++i)
                        fout += (fout.empty() ? "" : " ") + vast.Teksten[i];
                    vast.Teksten.clear();
                }
            } catch (...) {
                fout = FoutTekst(std::current_exception());
            }
        }
        if (!open) {
            Meld("Kon te migreren bestand niet openen", fout);
        } else {
            // 4, 5
            H.RekenAllesDoor();
            // Tested after the recalculation and before a line is written, since the sections
            // depend on the partner situation.
            if (!PersoonsgegevensCompleet) {
                Meld("Migratie niet mogelijk", "Geboortedatum(s) en/of partnersituatie niet (goed) ingevuld");
            } else {
                // 6
                Programma = H.Programma();
                Versienummer = H.Versienummer();
                Aanmaakmoment = H.Nu();
                JaarstukRubrieken = H.JaarstukRubrieken();
                AnsiString xmlFout;
                if (!SchrijfAangifte()) {
                    // The declaration can only go in after the writing, because SchrijfAangifte
                    // starts by emptying the list. It stands inside the condition so that the test
                    // for well-formed XML sees the full document, and it is not reached when the
                    // writing failed.
                    Meld("Fout bij maken XMLbestand: ", "");
                } else if (insert(0, MigXmlDeclaratie); !MigGoedGevormd(*this, xmlFout)) {
                    // Only a document a reader takes is written and counted.
                    Meld("Fout bij maken XMLbestand: ", "geen geldige XML: " + xmlFout);
                } else {
                    // Set before the file is written. The document keeps the return's name as
                    // given and gets ".SaaS.xml" behind it.
                    OutFile = MetBackslash(ZipMap) + TrimSpaties(Naam) + ".SaaS.xml";
                    migSchrijfRegels(OutFile, *this);
                    // A migrated return cannot be changed by accident; on Linux only the write bits go, in the
                    // folder held since the return was opened. A share that keeps the bits (one without
                    // permissions) leaves the return writable: the return's messages say so; it is migrated all
                    // the same.
                    const TOpslagMap inMap(H.GehoudenMap());
                    const AnsiString eigen = H.AangifteBestand();
                    const bool gemarkeerd = TOpslagMap::ZetAlleenLezen(eigen, true);
                    // Read straight after the failed call, before another system call can replace
                    // the error. Zero here means that the call itself reported success, in which
                    // case the message below says that the file remained writable.
                    const int fout = gemarkeerd ? 0 : rt::lastError();
                    if (!gemarkeerd || !TOpslagMap::IsAlleenLezen(eigen))
                        Meld("Kon " + eigen + " niet alleen-lezen maken",
                             fout ? rt::winErrorText(fout) : AnsiString("het bestand blijft schrijfbaar"));
                    // Set after the marking, but not dependent on it: a return that stays writable
                    // gets a message and still counts as migrated. An exception before this line
                    // leaves the result false.
                    gelukt = true;
                }
            }
        }
    } catch (...) {
        // 7
        ErrorText = "TMigratieMapping.Migreer: " + FoutTekst(std::current_exception());
    }
    // The messages that would have waited for a user belong to this return.
    for (int i = 0; i < vast.Teksten.count(); ++i) Meld("", vast.Teksten[i]);
    // Every return the run opened is released and closed again, so that no lock of the run stays.
    if (geopend) {
        try {
            // The file is released under the name the form has for it, before the form is reset. A
            // failure here becomes a message and does not change the result, since the document
            // has already been dealt with by then.
            H.BestandVrijgeven(H.HuidigBestand());
            H.ResetAlles();
        } catch (...) {
            Meld("", FoutTekst(std::current_exception()));
        }
    }
    // 8
    if (Meldingen && Meldingen->count() > 0) {
        ErrorText.clear();
        // The messages become one text with CR LF between them and none at the end.
        for (int i = 0; i < Meldingen->count(); ++i) ErrorText += (i ? "\r\n" : "") + (*Meldingen)[i];
        // Without an XML file the messages go beside the zip under the return's name.
        const AnsiString log = OutFile.empty() ? MetBackslash(ZipMap) + TrimSpaties(Naam) + ".SaaS.log"
                                               : OutFile.substr(0, OutFile.rfind('.')) + ".log";
        try {
            migSchrijfRegels(log, *Meldingen);
        } catch (...) {
            // The caller has the messages as the error text in any case.
        }
    }
    return gelukt;
}
