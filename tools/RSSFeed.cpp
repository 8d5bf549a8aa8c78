/*
 * Reads an RSS feed into a list of items, marks which of them pass the user's keywords and picks
 * up the newest program version from update announcements. ProcessFeed is the entry that parses
 * and then derives a mode from the items and the last title seen; ParseFeed does the reading and
 * refills Items from scratch. NewestVersion, set while parsing, is what IsNewestVersion compares
 * against, so that answer means something only after a feed with an announcement has been read.
 */
#include "tools/RSSFeed.h"

#include <pugixml.hpp>

#include <array>
#include <cstring>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "platform/rt/Exceptions.h"

namespace {

// The feed's texts arrive as UTF-8 (pugixml converts other encodings it recognises); a text that is not
// valid UTF-8 is taken byte for byte.
AnsiString rssAlsAnsi(const char* Tekst) {
    bool Goed = true;
    AnsiString A = rt::cp1252::fromUtf8(Tekst, &Goed);
    return Goed ? A : AnsiString(Tekst);
}

// Only the element's name is lowered, so Naam has to be passed in lower case.
bool rssZelfdeNaam(const pugi::xml_node& Knoop, std::string_view Naam) {
    return Knoop.type() == pugi::node_element && rt::lowerCase(Knoop.name()) == Naam;
}

pugi::xml_node rssKindElement(const pugi::xml_node& Ouder, std::string_view Naam) {
    for (pugi::xml_node Kind : Ouder.children())
        if (rssZelfdeNaam(Kind, Naam)) return Kind;
    return {};
}

// The first element at each step of the path whose name matches without regard to case.
pugi::xml_node rssZoekKnoop(pugi::xml_node Knoop, std::string_view Pad) {
    // Each round descends one level: "rss/channel" looks for rss under the document and then
    // channel under that. A missing step ends the search with an empty node, which tests as false.
    const AnsiString P = rt::lowerCase(rt::trim(Pad));
    size_t Begin = 0;
    while (Begin <= P.size()) {
        size_t Eind = P.find('/', Begin);
        if (Eind == AnsiString::npos) Eind = P.size();
        Knoop = rssKindElement(Knoop, std::string_view(P).substr(Begin, Eind - Begin));
        if (!Knoop) return {};
        Begin = Eind + 1;
    }
    return Knoop;
}

AnsiString rssTekst(const pugi::xml_node& Knoop) { return rssAlsAnsi(Knoop.text().get()); }

// Indexed by month number; the empty first entry serves a month that is not a number.
constexpr std::array<const char*, 14> rssMaanden = {"",    "jan", "feb", "maa", "apr", "mei", "jun",
                                                     "jul", "aug", "sep", "okt", "nov", "dec", "jan"};

}  // namespace

std::string RSSUitvoerAlsFeed(std::string_view Uitvoer) {
    // At most one leading character is dropped, and only when the text does not already start with
    // a tag.
    if (!Uitvoer.empty() && Uitvoer.front() != '<') Uitvoer.remove_prefix(1);
    return std::string(Uitvoer);
}

AnsiString ConvertRSSDate(std::string_view D) {
    auto Deel = [&](size_t Van, size_t Lengte) {  // positions from 1, cut at the end like Copy
        // A start past the end gives an empty text, where substr would throw.
        if (Van - 1 >= D.size()) return AnsiString();
        return AnsiString(D.substr(Van - 1, Lengte));
    };
    // Short dates have the day, month and year at fixed places: "05-03-2021" becomes "05 maa
    // 2021".
    if (D.size() <= 10) {
        const AnsiString M = Deel(4, 2);
        int Maand = 0;
        bool Getal = !M.empty();
        for (char C : M) Getal = Getal && C >= '0' && C <= '9';
        if (Getal) Maand = std::stoi(M);
        // ParseFeed catches this exception and reports the feed as failed.
        if (Maand < 0 || Maand > 13) throw rt::Exception("'" + M + "' is geen geldige maand");
        return Deel(1, 2) + " " + rssMaanden[static_cast<size_t>(Maand)] + " " + Deel(7, 4);
    }
    // Long dates are cut by position too: "Tue, 05 Mar 2019 10:15:00 GMT" becomes "Di 05 Maa 2019
    // 10:15". Seconds and time zone are dropped without conversion.
    AnsiString Dag = Deel(1, 3), Rest = Deel(6, 11);
    const AnsiString Tijd = Deel(18, 5);
    static constexpr std::array<std::pair<const char*, const char*>, 7> Dagen = {
        {{"Sun", "Zo"}, {"Mon", "Ma"}, {"Tue", "Di"}, {"Wed", "Wo"}, {"Thu", "Do"}, {"Fri", "Vr"}, {"Sat", "Za"}}};
    for (const auto& [Engels, Nederlands] : Dagen)
        if (Dag == Engels) Dag = Nederlands;
    // The month sits at index 3 of Rest, so a shorter text is left alone. Only the three months
    // whose abbreviation differs in Dutch are replaced.
    if (Rest.size() >= 6) {
        static constexpr std::array<std::pair<const char*, const char*>, 3> Maanden = {
            {{"Mar", "Maa"}, {"May", "Mei"}, {"Oct", "Okt"}}};
        for (const auto& [Engels, Nederlands] : Maanden)
            if (Rest.compare(3, 3, Engels) == 0) Rest.replace(3, 3, Nederlands);
    }
    return Dag + " " + Rest + " " + Tijd;
}

bool TRSSFeed::Doorgelaten(const AnsiString& Titel, const AnsiString* Trefwoordcode) const {
    // No keywords, or "Alles", lets every item through. Otherwise one matching word is enough, in
    // the title or in the item's code; the first empty word ends the list.
    if (Keywords.empty() || Keywords == "Alles") return true;
    const TTekenSet Puntkomma{';'};
    for (Int32 N = 1;; ++N) {
        const AnsiString Woord = GeefWoord(N, Keywords, Puntkomma);
        if (Woord.empty()) return false;
        if (BevatGenormaliseerd(Woord, Titel)) return true;
        if (Trefwoordcode && BevatGenormaliseerd(Woord, *Trefwoordcode)) return true;
    }
}

void TRSSFeed::LeesAankondiging(const AnsiString& Titel) {
    if (ProductName.empty()) return;
    const AnsiString T = rt::lowerCase(rt::trim(Titel));
    if (T.rfind("update ", 0) != 0) return;
    // T is in lower case and ProductName is compared as it stands, so the name has to be stored in
    // lower case to be found.
    const size_t Plek = T.find(ProductName);  // from 0: position 12 counted from 1 is index 11
    // In "update 1.2 name" the version starts at index 7 and the name at 11, so three characters
    // are taken. The lower bound also keeps the unsigned length from wrapping.
    if (Plek == AnsiString::npos || Plek < 11) return;
    // Characters 8 up to the second before the product name: the version and the blank before the name.
    const AnsiString Tussen = T.substr(7, Plek - 1 - 7);
    NewestVersion = AlleenTekens(Tussen, TTekenSet::Bereik('0', '9').Voeg('.'));
}

bool TRSSFeed::ParseFeed(std::string_view Tekst) {
    Items.clear();
    pugi::xml_document Doc;
    // No entity expansion beyond the five predefined ones: pugixml never reads a DTD.
    if (!Doc.load_buffer(Tekst.data(), Tekst.size(), pugi::parse_default & ~pugi::parse_doctype)) return false;
    const pugi::xml_node Kanaal = rssZoekKnoop(Doc, "rss/channel");
    if (!Kanaal) return false;
    try {
        for (pugi::xml_node Knoop : Kanaal.children()) {
            if (!rssZelfdeNaam(Knoop, "item")) continue;
            const pugi::xml_node Titel = rssKindElement(Knoop, "title"), Link = rssKindElement(Knoop, "link"),
                                 Code = rssKindElement(Knoop, "trefwoordcode"),
                                 Datum = rssKindElement(Knoop, "pubdate");
            // A failure here or in a date stops the reading, but the items added before it remain
            // in Items.
            if (!Titel || !Link) return false;
            const AnsiString TitelTekst = rssTekst(Titel);
            const AnsiString CodeTekst = Code ? rssTekst(Code) : AnsiString();
            const bool Door = Doorgelaten(TitelTekst, Code ? &CodeTekst : nullptr);
            // Done for items the keywords hold back as well, so the filter cannot hide a new
            // version. A later announcement in the feed replaces an earlier one.
            LeesAankondiging(TitelTekst);
            Items.emplace_back();
            TRSSData& Item = Items.back();
            Item.Title = TitelTekst;
            Item.Link = rssTekst(Link);
            Item.DateText = Datum ? ConvertRSSDate(rssTekst(Datum)) : AnsiString();
            Item.Passed = Door;
        }
    } catch (const rt::Exception&) {
        return false;
    }
    return true;
}

int TRSSFeed::ProcessFeed(std::string_view Tekst) {
    int Modus = 0;
    ParseFeed(Tekst);
    // The list decides here, not ParseFeed's result, so a feed that broke off halfway still counts
    // with the items it delivered.
    if (Items.empty()) return Modus;
    Modus = Automatic ? 3 : 2;
    for (const TRSSData& Item : Items) {
        if (!Item.Passed) continue;
        // Only the first item that passed is compared. In automatic mode a title already seen
        // gives 0, while a manual request keeps 2; LastTitle is updated either way.
        if (Modus == 3 && Item.Title == LastTitle) Modus = 0;
        LastTitle = Item.Title;
        break;
    }
    return Modus;
}

bool TRSSFeed::IsNewestVersion(std::string_view Versie) const {
    // Without a known announcement the given version counts as the newest, as does one that is
    // ahead of the announced version.
    return NewestVersion.empty() || VergelijkVersies(NewestVersion, Versie) <= 0;
}
