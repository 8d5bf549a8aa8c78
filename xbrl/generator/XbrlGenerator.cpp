#include "xbrl/generator/XbrlGenerator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/rt/Cp1252.h"

namespace xbrlgen {

namespace {

constexpr int kEersteElement = 2001;
constexpr int kAantalTypes = 113;

struct TsvRegel {
    std::string bestand;
    int regel = 0;
    std::map<std::string, std::string> veld;
    std::string operator[](const std::string& kolom) const {
        auto it = veld.find(kolom);
        return it == veld.end() ? std::string() : it->second;
    }
    std::string plaats() const { return bestand + ":" + std::to_string(regel); }
};

[[noreturn]] void fout(const std::string& plaats, const std::string& tekst) {
    throw EGeneratorFout(plaats + ": " + tekst);
}

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

std::vector<std::string> splitTabs(const std::string& s) {
    std::vector<std::string> r;
    size_t start = 0;
    for (;;) {
        const size_t tab = s.find('\t', start);
        r.push_back(trim(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return r;
}

// Rows of a list: the first line that is no comment names the columns; "#" starts a comment line.
std::vector<TsvRegel> leesTsv(const Invoerbestand& in, const std::vector<std::string>& verplichteKolommen) {
    std::vector<TsvRegel> rijen;
    std::vector<std::string> kolommen;
    std::istringstream ss(in.tekst);
    std::string lijn;
    int nr = 0;
    while (std::getline(ss, lijn)) {
        ++nr;
        if (!lijn.empty() && lijn.back() == '\r') lijn.pop_back();
        if (trim(lijn).empty() || lijn[0] == '#') continue;
        auto delen = splitTabs(lijn);
        if (kolommen.empty()) {
            kolommen = delen;
            for (const auto& k : verplichteKolommen)
                if (std::find(kolommen.begin(), kolommen.end(), k) == kolommen.end())
                    fout(in.naam + ":" + std::to_string(nr), "column \"" + k + "\" missing");
            continue;
        }
        if (delen.size() > kolommen.size())
            fout(in.naam + ":" + std::to_string(nr), "more fields than columns");
        TsvRegel r;
        r.bestand = in.naam;
        r.regel = nr;
        for (size_t i = 0; i < kolommen.size(); ++i) r.veld[kolommen[i]] = i < delen.size() ? delen[i] : "";
        rijen.push_back(std::move(r));
    }
    return rijen;
}

std::string lower(std::string s) {
    for (char& c : s) c = rt::lowerChar(c);
    return s;
}
bool bevatZonderCase(const std::string& s, const std::string& deel) {
    return lower(s).find(lower(deel)) != std::string::npos;
}
bool begintMet(const std::string& s, const std::string& deel) { return s.rfind(deel, 0) == 0; }
bool eindigtOp(const std::string& s, const std::string& deel) {
    return s.size() >= deel.size() && s.compare(s.size() - deel.size(), deel.size(), deel) == 0;
}

int getal(const TsvRegel& r, const std::string& kolom, int standaard) {
    const std::string v = r[kolom];
    if (v.empty()) return standaard;
    if (v == "unbounded") return 99;
    int n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') fout(r.plaats(), "column " + kolom + " is no number: " + v);
        n = n * 10 + (c - '0');
        if (n > 65535) fout(r.plaats(), "column " + kolom + " too large: " + v);
    }
    return n;
}

// ---- data types ----

struct DataType {
    int nummer = 0, aantal = 2;
    std::string naam, basis, prefix, patroon;
    int minLengte = 0, maxLengte = 0, vasteLengte = 0, waardeFacet = 0, totaalCijfers = 0, fractieCijfers = 0,
        klasse = 0;
};

// The class of a type that its row does not give, by its name.
int klasseNaarNaam(const std::string& naam) {
    if (bevatZonderCase(naam, "monetary")) return 2;
    for (const char* d : {"decimal", "interestRate", "perShare", "area", "factor"})
        if (bevatZonderCase(naam, d)) return 7;
    if (bevatZonderCase(naam, "boolean")) return 4;
    if (bevatZonderCase(naam, "perc")) return 5;
    if (bevatZonderCase(naam, "date")) return 6;
    for (const char* d : {"integer", "int", "shares"})
        if (bevatZonderCase(naam, d)) return 3;
    return 1;
}

std::vector<DataType> leesTypes(const Invoerbestand& in) {
    std::vector<DataType> types;
    for (const auto& r : leesTsv(in, {"number", "name", "base", "prefix"})) {
        DataType t;
        t.nummer = getal(r, "number", 0);
        if (t.nummer != static_cast<int>(types.size()) + 1)
            fout(r.plaats(), "type number " + std::to_string(t.nummer) + " out of sequence");
        t.naam = r["name"];
        t.basis = r["base"];
        t.prefix = r["prefix"];
        if (t.naam.empty() || t.prefix.empty()) fout(r.plaats(), "type without name or prefix");
        t.patroon = r["pattern"];
        t.aantal = getal(r, "count", 2);
        t.minLengte = getal(r, "minLength", 0);
        t.maxLengte = getal(r, "maxLength", 0);
        t.vasteLengte = getal(r, "length", 0);
        t.waardeFacet = getal(r, "valueFacet", 0);
        t.totaalCijfers = getal(r, "totalDigits", 0);
        t.fractieCijfers = getal(r, "fractionDigits", 0);
        t.klasse = getal(r, "class", 0);
        if (t.klasse == 0) t.klasse = klasseNaarNaam(t.naam);
        if (t.klasse < 1 || t.klasse > 7) fout(r.plaats(), "class must be 1..7");
        types.push_back(std::move(t));
    }
    if (static_cast<int>(types.size()) != kAantalTypes)
        fout(in.naam, "expected " + std::to_string(kAantalTypes) + " data types, found " + std::to_string(types.size()));
    return types;
}

// ---- elements ----

bool isNcNameStart(char c) { return rt::isLetter(c) || c == '_'; }
bool isNcNameTeken(char c) { return rt::isLetterOrDigit(c) || c == '_' || c == '-' || c == '.'; }

std::string lokaleNaam(const std::string& naam) { return naam.substr(naam.find(':') + 1); }

void controleerNaam(const TsvRegel& r, const std::string& naam) {
    const size_t dp = naam.find(':');
    const std::string prefix = dp == std::string::npos ? "" : naam.substr(0, dp);
    bool goed = (prefix == "bd-i" || prefix == "bd-t" || prefix == "nl-cd") && dp + 1 < naam.size() &&
                isNcNameStart(naam[dp + 1]);
    for (size_t i = dp + 1; goed && i < naam.size(); ++i) goed = isNcNameTeken(naam[i]);
    if (!goed) fout(r.plaats(), "name \"" + naam + "\" is not bd-i:, bd-t: or nl-cd: followed by an NCName");
}

struct Rij {
    TsvRegel bron;
    std::string naam, ouder, type, periode, label, vraag, referentie, definitie, cubes;
    bool tuple = false;
    int volgorde = 0, minOccurs = 0, maxOccurs = 0;
    int typeNummer = 0;
    mutable std::map<std::string, std::string> herkomst;  // field -> rule that set it
};

// The cubes whose contexts are all durations.
bool schrijftDuurCube(const std::string& cubes) {
    static const std::string duur = "XY1234RrTtUuVvWw";
    return cubes.find_first_of(duur) != std::string::npos;
}

struct Record {
    const Rij* rij = nullptr;
    int nummer = 0, ouder = 0, volgnummer = 0, diepte = 0, leden = 0;
    std::string pad;
};

std::string cString(const std::string& s) {
    std::string r = "\"";
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // UTF-8 in the lists, Windows-1252 in the program: only the Latin-1 letters occur in labels.
            unsigned cp = 0;
            if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
                cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
                ++i;
            }
            if (cp < 0xA0 || cp > 0xFF) throw EGeneratorFout("*.tsv: text \"" + s + "\" has a character outside Latin-1");
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", cp);
            r += buf;
        } else if (c == '"' || c == '\\') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c < 32) {
            throw EGeneratorFout("*.tsv: text \"" + s + "\" has a control character");
        } else {
            r += static_cast<char>(c);
        }
    }
    return r + "\"";
}

std::string constanteNaam(const std::string& pad) {
    std::string r;
    for (char c : pad) r += (c == '-' || c == '.') ? '_' : c;
    return r;
}

}  // namespace

Uitvoer Genereer(const Invoerbestand& typesIn, const std::vector<Invoerbestand>& lijsten) {
    const std::vector<DataType> types = leesTypes(typesIn);
    std::map<std::string, std::vector<int>> typeNaarNummer;
    for (const auto& t : types) {
        typeNaarNummer[t.naam].push_back(t.nummer);
        typeNaarNummer[t.prefix + ":" + t.naam].push_back(t.nummer);
    }
    auto zoekType = [&](const TsvRegel& r, const std::string& naam) {
        auto it = typeNaarNummer.find(naam);
        if (it == typeNaarNummer.end()) fout(r.plaats(), "unknown type \"" + naam + "\"");
        if (it->second.size() > 1) fout(r.plaats(), "type \"" + naam + "\" is ambiguous; give its prefix");
        return it->second.front();
    };

    // Read every row.
    std::vector<Rij> rijen;
    for (const auto& lijst : lijsten)
        for (auto& r : leesTsv(lijst, {"name", "substitutionGroup", "type", "periodType", "label", "parent", "order",
                                       "minOccurs", "maxOccurs", "cubes", "source"})) {
            Rij x;
            x.bron = r;
            x.naam = r["name"];
            controleerNaam(r, x.naam);
            const std::string groep = r["substitutionGroup"];
            if (groep == "tuple" || groep == "xbrli:tuple") x.tuple = true;
            else if (groep != "item" && groep != "xbrli:item")
                fout(r.plaats(), "substitutionGroup must be item or tuple");
            if (x.tuple != begintMet(x.naam, "bd-t:"))
                fout(r.plaats(), "a tuple's name has prefix bd-t and an item's not");
            x.ouder = r["parent"];
            x.cubes = r["cubes"];
            x.vraag = r["question"];
            x.referentie = r["reference"];
            x.definitie = r["definitionId"];
            rijen.push_back(std::move(x));
        }

    // Structure: the tuples and their rows.
    std::set<std::string> tuples;
    for (const auto& x : rijen)
        if (x.tuple) tuples.insert(x.naam);
    std::map<std::string, std::vector<Rij*>> kinderen;  // parent name ("" for report level) -> rows
    std::set<std::pair<std::string, std::string>> gezien;
    for (auto& x : rijen) {
        if (!x.ouder.empty() && !tuples.count(x.ouder))
            fout(x.bron.plaats(), "parent \"" + x.ouder + "\" is not a tuple");
        if (!gezien.insert({x.ouder, x.naam}).second)
            fout(x.bron.plaats(), "duplicate row: \"" + x.naam + "\" under \"" + x.ouder + "\"");
        kinderen[x.ouder].push_back(&x);
    }

    // Fields: given, or set by the rule the source names.
    for (auto& x : rijen) {
        const TsvRegel& r = x.bron;
        std::istringstream bronTekst(r["source"]);
        std::set<std::string> bron;
        for (std::string w; bronTekst >> w;) bron.insert(w);
        const bool nt15 = bron.count("nt15") > 0;
        const bool vorigJaar = bron.count("vj") > 0, balans = bron.count("balans") > 0;
        static const std::set<std::string> schrijvers = {"jn", "date", "perc", "decimal", "amount", "text"};
        std::string schrijver;
        for (const auto& w : bron) {
            if (schrijvers.count(w)) {
                if (!schrijver.empty()) fout(r.plaats(), "two writers in source");
                schrijver = w;
            } else if (w != "nt15" && w != "vj" && w != "balans") {
                fout(r.plaats(), "unknown rule \"" + w + "\" in source");
            }
        }
        auto gegeven = [&](const std::string& veld) {
            x.herkomst[veld] = nt15 ? "nt15" : "part";
        };
        auto nodig = [&](const std::string& veld) {
            if (nt15) fout(r.plaats(), "an nt15 row leaves " + veld + " empty");
        };
        const std::string lokaal = lokaleNaam(x.naam);

        // type
        x.type = r["type"];
        if (x.tuple) {
            if (!x.type.empty()) fout(r.plaats(), "a tuple has no type");
        } else if (!x.type.empty()) {
            gegeven("type");
        } else {
            nodig("type");
            if (schrijver.empty()) fout(r.plaats(), "no type and no writer in source");
            if (schrijver == "jn") x.type = "booleanItemType";
            else if (schrijver == "date") x.type = "dateItemType";
            else if (schrijver == "perc") x.type = "perc3_2ItemType";
            // A percentage written with decimals runs up to 100.00 (a share in a right). An income ratio (the
            // Dutch share of the world income) is 100 for every person whose income is all Dutch, and the
            // partner's set writes the same element whole: a plain decimal. A rate stays below 100.
            else if (schrijver == "decimal")
                x.type = eindigtOp(lokaal, "Percentage")  ? "perc3_2ItemType"
                         : begintMet(lokaal, "IncomeRatio") ? "decimalItemType"
                                                            : "perc2_3VItemType";
            else if (schrijver == "text") x.type = x.naam == "nl-cd:PostalCodeNL" ? "nlzipItemType" : "stringItemType";
            else {
                bool geheel = false;
                for (const char* e : {"Count", "Number", "Distance", "Travelled"}) geheel |= eindigtOp(lokaal, e);
                for (const char* b : {"Count", "IncomeRatio", "NetTonnage"}) geheel |= begintMet(lokaal, b);
                x.type = geheel ? "integerItemType"
                                : lokaal.find("Percentage") != std::string::npos ? "perc3ItemType"
                                                                                 : "monetaryNoDecimals20ItemType";
            }
            x.herkomst["type"] = "rule " + schrijver;
        }
        if (!x.tuple) x.typeNummer = zoekType(r, x.type);

        // periodType
        x.periode = r["periodType"];
        if (x.tuple) {
            x.periode = "";
        } else if (!x.periode.empty()) {
            if (x.periode != "instant" && x.periode != "duration")
                fout(r.plaats(), "periodType must be instant or duration");
            gegeven("periodType");
        } else {
            nodig("periodType");
            if (schrijftDuurCube(x.cubes)) {
                if (vorigJaar || balans)
                    fout(r.plaats(), "\"" + x.naam + "\" would be instant but a duration-only cube (" + x.cubes +
                                         ") writes it");
                x.periode = "duration";
                x.herkomst["periodType"] = "rule duration cube";
            } else if (vorigJaar || balans) {
                x.periode = "instant";
                x.herkomst["periodType"] = vorigJaar ? "rule previous year" : "rule balance sheet";
            } else {
                x.periode = "duration";
                x.herkomst["periodType"] = "rule default duration";
            }
        }

        // label
        x.label = r["label"];
        if (!x.label.empty()) {
            gegeven("label");
        } else {
            nodig("label");
            x.label = lokaal;
            x.herkomst["label"] = "rule local name";
        }

        // minOccurs, maxOccurs
        if (!r["minOccurs"].empty()) {
            x.minOccurs = getal(r, "minOccurs", 0);
            gegeven("minOccurs");
        } else {
            nodig("minOccurs");
            x.minOccurs = (x.naam == "bd-i:ProfessionalAssociationForTaxServiceProvidersName" ||
                           x.naam == "bd-i:TaxationElsewhereLimitedRatePercentage")
                              ? 1
                              : 0;
            x.herkomst["minOccurs"] = "rule required list";
        }
        if (!r["maxOccurs"].empty()) {
            x.maxOccurs = getal(r, "maxOccurs", 0);
            gegeven("maxOccurs");
        } else {
            nodig("maxOccurs");
            x.maxOccurs = x.tuple ? 99 : vorigJaar ? 2 : 1;
            x.herkomst["maxOccurs"] = x.tuple ? "rule tuple" : vorigJaar ? "rule both years" : "rule default";
        }
        if (x.tuple) x.maxOccurs = 99;
        if (!x.ouder.empty() || !r["order"].empty()) {
            x.volgorde = getal(r, "order", 0);
            if (x.volgorde == 0 && !x.ouder.empty()) fout(r.plaats(), "a member needs its order");
        }
    }

    // order within each tuple: 1..n without gaps.
    for (auto& [ouder, lijst] : kinderen) {
        if (ouder.empty()) continue;
        std::sort(lijst.begin(), lijst.end(), [](const Rij* a, const Rij* b) { return a->volgorde < b->volgorde; });
        for (size_t i = 0; i < lijst.size(); ++i)
            if (lijst[i]->volgorde != static_cast<int>(i) + 1)
                fout(lijst[i]->bron.plaats(), "order " + std::to_string(lijst[i]->volgorde) + " under \"" + ouder +
                                                  "\" leaves a gap (expected " + std::to_string(i + 1) + ")");
    }

    // Numbering: report-level items by name, then the top-level tuples by name, each with its members.
    std::vector<Record> records;
    auto opNaam = [](const Rij* a, const Rij* b) {
        const std::string la = lower(a->naam), lb = lower(b->naam);
        return la != lb ? la < lb : a->naam < b->naam;
    };
    std::vector<const Rij*> items, topTuples;
    for (const Rij* x : kinderen[""]) (x->tuple ? topTuples : items).push_back(x);
    std::sort(items.begin(), items.end(), opNaam);
    std::sort(topTuples.begin(), topTuples.end(), opNaam);
    int volgnummer = 0;
    for (const Rij* x : items) {
        Record rec;
        rec.rij = x;
        rec.volgnummer = ++volgnummer;
        rec.diepte = 1;
        rec.pad = lokaleNaam(x->naam);
        records.push_back(rec);
    }
    // A tuple and below it its items in order, then its nested tuples with their members.
    std::function<void(const Rij*, int, int, int, const std::string&, std::set<std::string>&)> voegTupleToe =
        [&](const Rij* t, int ouderNummer, int ordinal, int diepte, const std::string& ouderPad,
            std::set<std::string>& boven) {
            if (!boven.insert(t->naam).second) fout(t->bron.plaats(), "tuple \"" + t->naam + "\" contains itself");
            Record rec;
            rec.rij = t;
            rec.ouder = ouderNummer;
            rec.volgnummer = ordinal;
            rec.diepte = diepte;
            rec.pad = (ouderPad.empty() ? "" : ouderPad + "_") + lokaleNaam(t->naam);
            const auto& leden = kinderen[t->naam];
            rec.leden = static_cast<int>(leden.size());
            const size_t index = records.size();
            records.push_back(rec);
            const int nummer = static_cast<int>(index);  // index now; numbers follow below
            for (const Rij* lid : leden) {
                if (lid->tuple) continue;
                Record r;
                r.rij = lid;
                r.ouder = -1 - nummer;
                r.volgnummer = diepte >= 2 ? 0 : lid->volgorde;
                r.diepte = diepte + 1;
                r.pad = rec.pad + "_" + lokaleNaam(lid->naam);
                records.push_back(r);
            }
            for (const Rij* lid : leden)
                if (lid->tuple) voegTupleToe(lid, -1 - nummer, diepte >= 2 ? 0 : lid->volgorde, diepte + 1, rec.pad, boven);
            boven.erase(t->naam);
        };
    for (const Rij* t : topTuples) {
        std::set<std::string> boven;
        voegTupleToe(t, 0, ++volgnummer, 1, "", boven);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].nummer = kEersteElement + static_cast<int>(i);
        if (records[i].ouder < 0) records[i].ouder = kEersteElement + (-1 - records[i].ouder);
    }
    if (records.empty()) throw EGeneratorFout("*.tsv: no elements in the lists");
    if (records.back().nummer > 65535) throw EGeneratorFout("*.tsv: too many elements");

    // Every tuple listed must be reached from the report level.
    std::set<std::string> bereikt;
    for (const auto& rec : records) bereikt.insert(rec.rij->naam);
    for (const auto& x : rijen)
        if (!bereikt.count(x.naam)) fout(x.bron.plaats(), "\"" + x.naam + "\" is not reached from the report level");

    std::set<std::string> constanten;
    for (const auto& rec : records)
        if (!constanten.insert(constanteNaam(rec.pad)).second)
            throw EGeneratorFout("*.tsv: two records share the constant " + constanteNaam(rec.pad));

    // ---- output ----
    Uitvoer uit;
    const int laatste = records.back().nummer;
    {
        std::ostringstream h;
        h << "#pragma once\n// Generated from xbrl/taxonomy/*.tsv by the element-table generator; do not edit.\n"
             "#include <cstdint>\n\n"
             "// One constant per element record, named after its path below the report level.\n"
             "namespace XbrlEl {\n";
        for (const auto& rec : records)
            h << "inline constexpr std::uint16_t " << constanteNaam(rec.pad) << " = " << rec.nummer << ";\n";
        h << "}  // namespace XbrlEl\n\n"
          << "inline constexpr int XbrlEersteElement = " << kEersteElement << ";\n"
          << "inline constexpr int XbrlLaatsteElement = " << laatste << ";\n"
          << "inline constexpr int XbrlAantalDataTypes = " << kAantalTypes << ";\n";
        uit.header = h.str();
    }
    {
        std::ostringstream c;
        c << "// Generated from xbrl/taxonomy/*.tsv by the element-table generator; do not edit.\n"
             "#include \"xbrl/XbrlDefs_Burg.h\"\n\n"
             "const TXbrlRecord XbrlElementen[XbrlLaatsteElement - XbrlEersteElement + 1] = {\n";
        for (const auto& rec : records) {
            const Rij& x = *rec.rij;
            const int soort = x.tuple ? 0 : types[static_cast<size_t>(x.typeNummer - 1)].klasse;
            const int verplicht = x.minOccurs >= 1 ? 1 : 0;
            c << "    {" << rec.nummer << ", " << rec.ouder << ", " << x.typeNummer << ", " << rec.volgnummer << ", "
              << cString(x.naam) << ", " << cString(x.label) << ", \"\", " << cString(x.referentie) << ", "
              << cString(x.vraag) << ", " << cString(x.cubes) << ", " << cString(x.definitie) << ", " << soort << ", "
              << verplicht << ", " << x.maxOccurs << ", " << rec.diepte << ", " << rec.leden << ", "
              << (x.periode == "instant" ? 1 : 0) << ", " << (x.tuple ? 1 : 0) << ", " << verplicht << ", 0},\n";
        }
        c << "};\n\nconst TDataTypeRec XbrlDataTypes[XbrlAantalDataTypes] = {\n";
        for (const auto& t : types)
            c << "    {" << t.nummer << ", " << t.aantal << ", " << cString(t.naam) << ", " << cString(t.basis) << ", "
              << cString(t.prefix) << ", " << cString(t.patroon) << ", " << t.minLengte << ", " << t.maxLengte << ", "
              << t.vasteLengte << ", 0, " << t.waardeFacet << ", " << t.totaalCijfers << ", " << t.fractieCijfers
              << ", " << t.klasse << "},\n";
        c << "};\n";
        uit.bron = c.str();
    }
    {
        std::ostringstream l;
        int aantalItems = 0, aantalTuples = 0, aantalNlcd = 0;
        for (const auto& rec : records) {
            const Rij& x = *rec.rij;
            if (x.tuple) ++aantalTuples;
            else if (begintMet(x.naam, "nl-cd:")) ++aantalNlcd;
            else ++aantalItems;
            l << rec.nummer << "\t" << x.naam << "\tparent " << rec.ouder << "\tdepth " << rec.diepte;
            if (x.tuple) l << "\tmembers " << rec.leden;
            else l << "\ttype " << x.type << " (" << x.herkomst["type"] << ")\tperiodType " << x.periode << " ("
                   << x.herkomst["periodType"] << ")";
            l << "\tlabel (" << x.herkomst["label"] << ")\tminOccurs " << x.minOccurs << " ("
              << x.herkomst["minOccurs"] << ")\tmaxOccurs " << x.maxOccurs << " (" << x.herkomst["maxOccurs"]
              << ")\t" << x.bron.plaats() << "\n";
        }
        l << "records " << records.size() << ": bd-i items " << aantalItems << ", bd-t tuples " << aantalTuples
          << ", nl-cd items " << aantalNlcd << "\n";
        uit.lijst = l.str();
    }
    return uit;
}

}  // namespace xbrlgen
