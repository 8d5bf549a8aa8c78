/*
 * Builds an XBRL tax report from facts kept in one tree per registered tuple set. Start picks the
 * schema and empties the lists, AddTuple registers the sets, and Build prepares the contexts, lets
 * each holder fill its tree and writes the document. During filling, the Write methods turn a
 * value into text, AddFact verifies it and AddChild ties it to one of the set's twenty contexts.
 * Equal contexts are chained through Next, and one of each chain is written and referred to. Use
 * counts on contexts and units decide which of them reach the document, so facts are rendered
 * before either list.
 */
#include "xbrl/XbrlBase.h"

#include <cmath>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "platform/rt/NumFormat.h"
#include "xbrl/XbrlInstellingenBouw.h"

namespace {

// The plain letter of an accented one; 0 for a byte that is dropped.
char schoonTekenXbrlBase(unsigned char c) {
    // Printable ASCII passes unchanged here, so a real question mark is kept and does not meet the
    // test for "?" at the end.
    if (c >= 32 && c <= 126) return static_cast<char>(c);
    // The codes are those of Windows-1252: 128 is the euro sign, 163 the pound sign and 160 the
    // no-break space, which becomes a plain space so that CleanText can merge it with its
    // neighbours.
    if (c == 128) return 'E';
    if (c == 163) return 'P';
    if (c == 160) return ' ';
    if (c >= 224 && c <= 230) return 'a';
    if (c >= 232 && c <= 235) return 'e';
    if (c >= 242 && c <= 246) return 'o';
    if (c >= 249 && c <= 252) return 'u';
    // What is left below 128 are the control characters and 127; they are dropped, line feeds
    // included.
    if (c < 128) return 0;
    // The remaining high bytes depend on CharZonderAccent; its "?" is taken as "no plain letter"
    // and the byte is dropped.
    const char folded = CharZonderAccent(static_cast<char>(c));
    return folded == '?' ? 0 : folded;
}

// The shared form of the percentage and decimal texts: whole part "." two decimals, without sign.
AnsiString tweeDecimalenXbrlBase(long double Value) {
    // The sign is taken off here and put back by the callers. Stripping the trailing zeros relies
    // on a decimal point in the text: "12.5000" becomes "12.5" and "12.0000" becomes "12." and
    // then "12".
    AnsiString s = rt::num::formatExact(std::fabs(Value), 4);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    const auto punt = s.find('.');
    // No point left means a whole number, which gets ".00"; a text stripped down to nothing counts
    // as "0".
    if (punt == AnsiString::npos) {
        if (s.empty()) s = "0";
        return s + ".00";
    }
    AnsiString heel = s.substr(0, punt);
    if (heel.empty()) heel = "0";
    // Further decimals are cut off, not rounded: 12.3456 gives "12.34". A single decimal is filled
    // up with a zero, so 12.5 gives "12.50".
    AnsiString decimalen = s.substr(punt + 1, 2);
    while (decimalen.size() < 2) decimalen += '0';
    return heel + "." + decimalen;
}

const char* const CrLfXbrlBase = "\r\n";

// The comparison is case-sensitive, which matters for the cube letters: "R" and "r" are different
// cubes.
bool inXbrlBase(char c, std::string_view letters) { return letters.find(c) != std::string_view::npos; }

// Element content: the three characters that would break the document are escaped, whatever path the text took.
AnsiString escapeXbrlBase(std::string_view s) {
    // Unlike CodeerXmlTekst, this does not look for existing entities, so an ampersand that
    // already begins one is escaped again. Quotes stay as they are, which fits element content but
    // not an attribute value.
    AnsiString r;
    r.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        default: r += c;
        }
    }
    return r;
}

// Both texts are inserted without escaping, so they must be plain qualified names, as the fixed
// ones in TXContext::WriteXML are.
AnsiString explicitMemberXbrlBase(std::string_view Dimension, std::string_view Member) {
    return "    <xbrldi:explicitMember dimension=\"" + AnsiString(Dimension) + "\">" + AnsiString(Member) +
           "</xbrldi:explicitMember>";
}

}  // namespace

// Makes free text fit for a fact. A carriage return becomes "|" while the line feed after it is
// dropped, so a CR LF pair leaves one "|". The three markup characters are removed rather than
// escaped.
AnsiString CleanText(std::string_view Value) {
    const AnsiString s = rt::trim(Value);
    AnsiString r;
    r.reserve(s.size());
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 13) {
            r += '|';
            continue;
        }
        if (c == '<' || c == '>' || c == '&') continue;
        const char t = schoonTekenXbrlBase(c);
        if (t == 0) continue;
        // Spaces are compared after conversion and against the result, so a run also closes up
        // around a dropped character: "A & B" becomes "A B".
        if (t == ' ' && !r.empty() && r.back() == ' ') continue;
        r += t;
    }
    return r;
}

// Turns ddmmyyyy into the ISO form: "31122023" gives "2023-12-31". An empty text and the marker
// pass unchanged, so that WriteDate can still recognise them. The length is the one thing checked;
// whether the eight characters form a date is not.
AnsiString MakeXBRLDate(std::string_view Date) {
    const AnsiString s = rt::trim(Date);
    if (s.empty() || s == XbrlDatumMarker) return s;
    if (s.size() != 8) throw rt::Exception("MakeXBRLDate: Fout VitDatum format niet ddmmyyyy maar " + s);
    return s.substr(4, 4) + "-" + s.substr(2, 2) + "-" + s.substr(0, 2);
}

// The number is padded to six characters before the sign is added, so the sign does not count in
// the width: 5.5 gives "005.50" and -5.5 gives "-005.50".
AnsiString XbrlPercentageTekst(long double Value) {
    AnsiString s = tweeDecimalenXbrlBase(Value);
    while (s.size() < 6) s.insert(s.begin(), '0');
    return Value < 0 ? "-" + s : s;
}

AnsiString XbrlDecimaalTekst(long double Value) {
    const AnsiString s = tweeDecimalenXbrlBase(Value);
    return Value < 0 ? "-" + s : s;
}

TXbrlInstellingen XbrlBouwInstellingen() {
    TXbrlInstellingen s;
    s.NlCd = VIT_XBRL_NL_CD;
    s.BdI = VIT_XBRL_BD_I;
    s.BdT = VIT_XBRL_BD_T;
    s.BdDimMem = VIT_XBRL_BD_DIM_MEM;
    s.BdDimDom = VIT_XBRL_BD_DIM_DOM;
    s.BdDimDim = VIT_XBRL_BD_DIM_DIM;
    s.SchemaRef = VIT_XBRL_SCHEMA_REF;
    s.XbrldiSchema = VIT_XBRL_XBRLDI_SCHEMA;
    s.Belastingdienst = VIT_XBRL_BELASTINGDIENST;
    s.Leverancierscode = VIT_XBRL_LEVERANCIERSCODE;
    s.Leveranciersnummer = VIT_XBRL_LEVERANCIERSNUMMER;
    return s;
}

// ---- Parameters and contexts

AnsiString TXParams::GiveFinum(char Cube) const {
    // The companies and holding companies report under the declarant's number, although GiveParty
    // gives them a party of their own. The subsidiary cubes K, L and k have no number here and
    // raise, as does an unknown letter.
    if (inXbrlBase(Cube, "ABMNOPQRSamXY12RUuWw") || inXbrlBase(Cube, "EFe") || inXbrlBase(Cube, "GHIJgi"))
        return DeclarantNummer;
    if (inXbrlBase(Cube, "CDc34rTtVv")) return PartnerNummer;
    if (inXbrlBase(Cube, "KLk")) throw rt::Exception("TXParams.GiveFinum: Niet voor Dochters");
    throw rt::Exception("TXParams.GiveFinum: Soort onbekend = " + AnsiString(1, Cube));
}

// The numbers returned are those that TXContext::GetPartyStr turns into dimension members; a new
// party has to be added in both.
int TXParams::GiveParty(char Cube) const {
    if (inXbrlBase(Cube, "ABGHMNOQPRSagmXY12RUuWw")) return 1;
    if (inXbrlBase(Cube, "CDc34rTtVv")) return 2;
    if (inXbrlBase(Cube, "EFe")) return 3;
    if (inXbrlBase(Cube, "IJi")) return 4;
    if (inXbrlBase(Cube, "KLk")) return 5;
    throw rt::Exception("TXParams.GiveParty: Soort onbekend = " + AnsiString(1, Cube));
}

// Sets the fixed properties. Prefix, Party, Identifier and the period are filled in later by
// TTaxData::PrepareContexts. TaxData is a plain pointer back to the set the context belongs to.
TXContext::TXContext(TTaxData* TaxData, std::string_view Suffix, bool Instant, bool VorigJaar,
                     std::uint8_t Residence, std::uint8_t Earnings, std::uint8_t Taxpayer)
    : Suffix(Suffix), TaxData(TaxData), Instant(Instant), VorigJaar(VorigJaar), Residence(Residence),
      Earnings(Earnings), Taxpayer(Taxpayer) {}

// Composes the id from prefix, serial number of at least two digits and suffix: "P", 3 and "DJ"
// give "P03DJ". A serial number of zero or less is left out. An empty prefix means PrepareContexts
// has not run yet, and raises.
AnsiString TXContext::GetNameStr() const {
    if (Prefix.empty()) throw rt::Exception("TXContext.GetNameStr");
    AnsiString s = Prefix;
    if (TaxData && TaxData->SerialNumber > 0) {
        const AnsiString nr = std::to_string(TaxData->SerialNumber);
        s += (nr.size() == 1 ? "0" : "") + nr;
    }
    return s + Suffix;
}

AnsiString TXContext::GetPartyStr() const {
    switch (Party) {
    case 1: return "bd-dim-mem:Declarant";
    case 2: return "bd-dim-mem:Partner";
    case 3: return "bd-dim-mem:Company";
    case 4: return "bd-dim-mem:HoldingCompany";
    case 5: return "bd-dim-mem:SubsidiaryCompany";
    default: throw rt::Exception("TXContext.GetPartyStr: onbekend party");
    }
}

// For an instant the previous-year flag means the beginning of the period, otherwise it means the
// previous period. WriteXML uses this text for instants alone.
AnsiString TXContext::GetTimeStr() const {
    if (Instant) return VorigJaar ? "bd-dim-mem:Begin" : "bd-dim-mem:End";
    return VorigJaar ? "bd-dim-mem:Previous" : "bd-dim-mem:Current";
}

// For a previous-year instant PrepareContexts has put Params.VorigStart in Start, so the date is
// the first one of the previous period, not its last. This agrees with the member "Begin" from
// GetTimeStr.
AnsiString TXContext::InstantDatum() const { return VorigJaar ? Start : Eind; }

// Compares the contents and leaves out prefix and suffix, since contexts with different names may
// share one element. The hash in TXBuilderCust::PrepareContexts may use no field that is not
// compared here, or equal contexts would no longer find each other.
bool TXContext::IsGelijk(const TXContext& Other) const {
    const std::int32_t eigen = TaxData ? TaxData->SerialNumber : -1;
    const std::int32_t ander = Other.TaxData ? Other.TaxData->SerialNumber : -1;
    return Instant == Other.Instant && Identifier == Other.Identifier && Start == Other.Start &&
           Eind == Other.Eind && Party == Other.Party && VorigJaar == Other.VorigJaar && eigen == ander &&
           Residence == Other.Residence && Earnings == Other.Earnings && Taxpayer == Other.Taxpayer;
}

// Follows the chain of equal contexts to its end, which is the earliest one registered. That
// context stands for the whole chain: MakeAttribute refers to its name and WriteContexts writes
// it.
TXContext* TXContext::Einde() {
    TXContext* c = this;
    while (c->Next) c = c->Next;
    return c;
}

// Gives the whole element as one text, its lines joined by CR LF with none after the last. A
// context without uses gives an empty text, so WriteContexts must set the count first.
AnsiString TXContext::WriteXML(bool ZonderScenario, const TXbrlInstellingen& Instellingen) const {
    if (Gebruik == 0) return {};
    std::vector<AnsiString> r;
    r.push_back("<xbrli:context id=\"" + GetNameStr() + "\">");
    r.push_back("  <xbrli:entity>");
    const char cube = TaxData ? TaxData->Cube : 'A';
    // These cubes identify themselves by VAT number and so need the other identifier scheme. A
    // context without tax data is treated as cube A.
    const char* soort = inXbrlBase(cube, "OPS~") ? "/omzetbelastingnummer" : "/identificatie";
    r.push_back("    <xbrli:identifier scheme=\"" + Instellingen.Belastingdienst + soort + "\">" +
                escapeXbrlBase(Identifier) + "</xbrli:identifier>");
    r.push_back("  </xbrli:entity>");
    r.push_back("  <xbrli:period>");
    if (Instant) {
        r.push_back("    <xbrli:instant>" + InstantDatum() + "</xbrli:instant>");
    } else {
        r.push_back("    <xbrli:startDate>" + Start + "</xbrli:startDate>");
        r.push_back("    <xbrli:endDate>" + Eind + "</xbrli:endDate>");
    }
    r.push_back("  </xbrli:period>");
    if (!ZonderScenario) {
        r.push_back("  <xbrli:scenario>");
        r.push_back(explicitMemberXbrlBase("bd-dim-dim:PartyDimension", GetPartyStr()));
        // Zero means that the dimension does not apply and is left out. The same holds for the two
        // dimensions below; any value other than 0, 1 or 2 raises.
        if (Residence == 1) r.push_back(explicitMemberXbrlBase("bd-dim-dim:ResidenceDimension", "bd-dim-mem:Netherlands"));
        else if (Residence == 2) r.push_back(explicitMemberXbrlBase("bd-dim-dim:ResidenceDimension", "bd-dim-mem:Abroad"));
        else if (Residence != 0) throw rt::Exception("TXContext.WriteXML onbekend Residence");
        if (Earnings == 1) r.push_back(explicitMemberXbrlBase("bd-dim-dim:EarningsSetupDimension", "bd-dim-mem:National"));
        else if (Earnings == 2) r.push_back(explicitMemberXbrlBase("bd-dim-dim:EarningsSetupDimension", "bd-dim-mem:World"));
        else if (Earnings != 0) throw rt::Exception("TXContext.WriteXML onbekend WorldInkomen");
        if (Taxpayer == 1) r.push_back(explicitMemberXbrlBase("bd-dim-dim:TaxpayerDimension", "bd-dim-mem:Foreign"));
        else if (Taxpayer == 2) r.push_back(explicitMemberXbrlBase("bd-dim-dim:TaxpayerDimension", "bd-dim-mem:Domestic"));
        else if (Taxpayer != 0) throw rt::Exception("TXContext.WriteXML onbekend Abroad");
        if (Instant) r.push_back(explicitMemberXbrlBase("bd-dim-dim:TimeDimension", GetTimeStr()));
        // The company cubes carry their serial number as a typed member, which keeps several
        // companies in one report apart. TaxData is present here, because without it the cube
        // would be A.
        if (cube == 'E' || cube == 'F') {
            r.push_back("    <xbrldi:typedMember dimension=\"bd-dim-dim:CompanySerialNumberDimension\">");
            r.push_back("    <bd-dim-dom:CompanySerialNumberDomain>" + std::to_string(TaxData->SerialNumber) +
                        "</bd-dim-dom:CompanySerialNumberDomain>");
            r.push_back("    </xbrldi:typedMember>");
        }
        r.push_back("  </xbrli:scenario>");
    }
    r.push_back("</xbrli:context>");
    AnsiString s;
    for (size_t i = 0; i < r.size(); ++i) s += (i ? CrLfXbrlBase : "") + r[i];
    return s;
}

// ---- Fact tree

TXTree* TXTree::AddChild(std::uint16_t Element, std::string_view Value, bool VorigJaar) {
    // The parent owns the new node. The returned pointer stays valid when siblings are added or
    // sorted, since the list holds pointers to the nodes, but not after Opruimen has removed the
    // node.
    auto node = std::make_unique<TXTree>(this, TaxData);
    node->Element = Element;
    node->Value = AnsiString(Value);
    node->VorigJaar = VorigJaar;
    // The context can be assigned before its name and period are known: the node keeps a pointer
    // to the object, and the name is read when the document is written.
    node->Context = TaxData->KiesContext(Element, VorigJaar);
    // The counter runs across all sets of the builder, so the number gives the order of creation;
    // PrepareKey uses it for the children of the root.
    if (TXBuilderCust* b = TaxData->Builder()) node->Volgnummer = ++b->NodeTeller;
    Kinderen.push_back(std::move(node));
    return Kinderen.back().get();
}

// A node is empty when neither it nor anything below it has a value. Push stores its key as the
// value, so a tuple opened with a key counts as filled even without children.
bool TXTree::IsLeeg() const {
    if (!Value.empty()) return false;
    for (const auto& k : Kinderen)
        if (!k->IsLeeg()) return false;
    return true;
}

void TXTree::Opruimen() {
    // Runs backwards so that erasing a node does not shift the ones still to be visited. A fact
    // with an empty text is removed too, even though AddFact had counted its context;
    // TelContextGebruik corrects that later.
    for (size_t i = Kinderen.size(); i-- > 0;) {
        if (Kinderen[i]->IsLeeg()) Kinderen.erase(Kinderen.begin() + static_cast<std::ptrdiff_t>(i));
        else Kinderen[i]->Opruimen();
    }
}

// The root has depth 0 and its children depth 1.
int TXTree::Diepte() const {
    int d = 0;
    for (const TXTree* p = Parent; p; p = p->Parent) ++d;
    return d;
}

// Gives each node its sort key, before SortTree. Below the first level this is the element name
// without its namespace prefix, with pairs of spaces put in front until it has at least eight
// characters. A six-letter name thus gets two spaces and a five-letter one four, making nine
// characters.
void TXTree::PrepareKey(std::int32_t Generatie) {
    (void)Generatie;  // the return message has only generation 0
    for (auto& k : Kinderen) {
        if (Parent == nullptr) {
            k->Key = std::to_string(k->Volgnummer);
        } else {
            const AnsiString naam = TaxData->GetName(k->Element);
            const auto dubbelepunt = naam.find(':');
            k->Key = dubbelepunt == AnsiString::npos ? naam : naam.substr(dubbelepunt + 1);
        }
        while (k->Key.size() < 8) k->Key.insert(0, "  ");
        k->PrepareKey(Generatie);
    }
}

void TXTree::SortTree(std::int32_t Generatie) {
    // The deeper levels are sorted first, also for the root, which then leaves its own children
    // alone.
    for (auto& k : Kinderen) k->SortTree(Generatie);
    if (Parent == nullptr) return;  // the root keeps the order of the tuple set
    // The sort must be stable: repeated elements have the same key and have to stay in the order
    // in which they were added.
    std::stable_sort(Kinderen.begin(), Kinderen.end(),
                     [](const auto& a, const auto& b) { return rt::compareText(a->Key, b->Key) < 0; });
}

bool TXTree::WriteXML(rt::StringList& Lines, int Indent) const {
    const AnsiString inspringing(static_cast<size_t>(Indent) * 2, ' ');
    const AnsiString naam = TaxData->GetName(Element);
    // A node without children is written as a fact, with its value and attributes. For a node with
    // children the value is not written; there it served as the key given to Push.
    if (Kinderen.empty()) {
        Lines.add(inspringing + "<" + naam + MakeAttribute(*this) + ">" + escapeXbrlBase(Value) + "</" + naam + ">");
        return true;
    }
    Lines.add(inspringing + "<" + naam + ">");
    for (const auto& k : Kinderen)
        if (!k->WriteXML(Lines, Indent + 1)) return false;
    Lines.add(inspringing + "</" + naam + ">");
    return true;
}

// ---- Tax data

TTaxData::TTaxData() : Root(std::make_unique<TXTree>(nullptr, this)) {
    // Suffix, instant, previous year, residence, earnings, taxpayer: the table of the twenty contexts.
    struct Rij {
        const char* suffix;
        bool instant, vorig;
        std::uint8_t residence, earnings, taxpayer;
    };
    // The position in this table is what KiesContext counts on. Rows 1 to 4 are current and
    // previous year, each as period and as instant, row 5 serves cubes X and Y, and rows 6 to 19
    // follow the letters in eigenLetters one by one. A row inserted or moved must be matched
    // there.
    static constexpr Rij tabel[20] = {
        {"", false, false, 0, 0, 0},           {"DJ", false, false, 0, 0, 0},       {"DJI", true, false, 0, 0, 0},
        {"VJ", false, true, 0, 0, 0},          {"VJI", true, true, 0, 0, 0},        {"", false, false, 0, 0, 0},
        {"NL", false, false, 0, 1, 0},         {"World", false, false, 0, 2, 0},    {"NL", false, false, 0, 1, 0},
        {"World", false, false, 0, 2, 0},      {"DomAbr", false, false, 2, 0, 2},   {"DomAbr", false, false, 2, 0, 2},
        {"Domestic", false, false, 0, 0, 2},   {"Foreign", false, false, 0, 0, 1},  {"DomNL", false, false, 1, 0, 2},
        {"ForNL", false, false, 1, 0, 1},      {"DomNL", false, false, 1, 0, 2},    {"ForNL", false, false, 1, 0, 1},
        {"DeclDomestic", false, false, 0, 0, 2}, {"DeclForeign", false, false, 0, 0, 1},
    };
    // The contexts, like the root, keep a pointer to this object, so it has to stay at the same
    // address.
    for (int i = 0; i < 20; ++i)
        Contexts[i] = std::make_unique<TXContext>(this, tabel[i].suffix, tabel[i].instant, tabel[i].vorig,
                                                  tabel[i].residence, tabel[i].earnings, tabel[i].taxpayer);
}

TTaxData::~TTaxData() = default;

void TTaxData::PrepareContexts(const TXParams& Params) {
    // The resident and non-resident sets say their residence in the context without suffix.
    if (Cube == 'X') Contexts[5]->Residence = 1;
    if (Cube == 'Y') Contexts[5]->Residence = 2;
    for (int i = 0; i < 20; ++i) {
        TXContext& c = *Contexts[i];
        c.Prefix = ContextPrefix;
        c.Party = static_cast<std::uint8_t>(Params.GiveParty(Cube));
        // An identifier given at registration applies to the first five contexts; the others take
        // the number that goes with the cube.
        c.Identifier = !Identifier.empty() && i < 5 ? Identifier : Params.GiveFinum(Cube);
        // A context with its own period keeps its dates, but still gets the prefix, party and
        // identifier above. Context 5 is the exception and takes the general period regardless.
        if (c.EigenPeriode && i != 5) continue;
        c.Start = c.VorigJaar ? Params.VorigStart : Params.Start;
        c.Eind = c.VorigJaar ? Params.VorigEind : Params.Eind;
    }
}

// The cube decides first: the fourteen listed letters have one context each and X and Y share
// number 5, whatever the element or year. For the other cubes the element and the year choose.
TXContext* TTaxData::KiesContext(std::uint16_t Element, bool VorigJaar) {
    static constexpr std::string_view eigenLetters = "1234RrTtUuVvWw";
    const auto p = eigenLetters.find(Cube);
    if (p != std::string_view::npos) return Contexts[6 + p].get();
    if (Cube == 'X' || Cube == 'Y') return Contexts[5].get();
    const bool instant = IsInstant(Element);
    // Gives 1 to 4: an instant adds 1 and the previous year 2, so a previous-year instant gives 1
    // + 1 + 2 = 4, the row "VJI".
    return Contexts[1 + (instant ? 1 : 0) + (VorigJaar ? 2 : 0)].get();
}

// Counts again from zero what is left in the tree. A node counts when it has no children, the same
// test by which TXTree::WriteXML writes a fact with a context reference.
void TTaxData::TelContextGebruik() {
    for (auto& c : Contexts) c->Gebruik = 0;
    // A lambda cannot name itself, so it receives itself as an argument in order to recurse.
    const auto tel = [](const TXTree& n, const auto& zelf) -> void {
        for (const auto& k : n.Kinderen) {
            if (k->Kinderen.empty() && k->Context) ++k->Context->Gebruik;
            zelf(*k, zelf);
        }
    };
    tel(*Root, tel);
}

// Drops a message whose text is already there at the same or a lower level number. After a message
// at level 1, the same text at level 2 is dropped; the other way round both are kept. Without a
// builder the message is lost.
void TTaxData::AddMessage(std::uint8_t Level, const AnsiString& Text) {
    if (!Bouwer) return;
    for (const auto& m : Bouwer->Meldingen)
        if (m.Tekst == Text && m.Level <= Level) return;
    Bouwer->AddMessage(Level, Text);
}

// An element without a data kind cannot hold a value and is refused without a message; otherwise
// the verifier for its data type decides, with the label to name the element.
bool TTaxData::Verify(std::uint16_t Element, std::string_view Text) {
    const std::uint16_t soort = GetDataKind(Element);
    if (soort == 0) return false;
    TVerifier v(*this, GetDataType(soort));
    return v.Verify(Text, GetLabel(Element));
}

// Adds a verified fact under the open tuple, or under the root when none is open. False means that
// the text was refused and nothing was added. An amount (kind 2) is skipped while the builder has
// refused the currency, and this counts as success, so the caller goes on.
bool TTaxData::AddFact(std::uint16_t Element, std::string_view Text, bool Required, bool Force, bool VorigJaar) {
    (void)Required, (void)Force;
    const AnsiString tekst = rt::trim(Text);
    TXTree* ouder = ActiveNode ? ActiveNode : Root.get();
    // An amount in a currency without a valid code would carry a unit the document cannot have.
    if (Bouwer && Bouwer->ValutaGeweigerd && GetKind(Element) == 2) return true;
    if (!Verify(Element, tekst)) return false;
    TXTree* node = ouder->AddChild(Element, tekst, VorigJaar);
    // The currency is stored with the fact, because the builder's current one may differ by the
    // time MakeAttribute chooses the unit.
    if (Bouwer) node->Valuta = Bouwer->OrigineleValuta;
    ++node->Context->Gebruik;
    return true;
}

// A marker value stands for "this element is meant" rather than for data: the element's name goes
// into the builder's list and no fact is made. The Write methods test for it before anything else
// is done with the value.
void TTaxData::MarkeerXbrlBase(std::uint16_t Element) {
    if (Bouwer) Bouwer->Markers.push_back(GetName(Element));
}

// Sets the pattern for the other Write methods: a false condition, a marker or an optional empty
// value adds nothing and returns true. False is kept for a value that was refused.
bool TTaxData::WriteText(std::string_view Value, bool Cond, std::uint16_t Element, bool Force) {
    if (!Cond) return true;
    if (Value == XbrlTekstMarker) {
        MarkeerXbrlBase(Element);
        return true;
    }
    const AnsiString tekst = CleanText(Value);
    const bool verplicht = IsRequired(Element);
    // A required or forced element goes to AddFact even when empty, which leaves the verdict to
    // the verifier.
    if (verplicht || !tekst.empty() || Force) return AddFact(Element, tekst, verplicht, Force, false);
    return true;
}

// Accepts exactly "j" and "n" in lower case; other text gives a message and false. An empty value
// becomes "false" when the element is required or forced, and is otherwise left out.
bool TTaxData::WriteJN(std::string_view Value, bool Cond, std::uint16_t Element, bool Force) {
    if (!Cond) return true;
    if (Value == XbrlJaNeeMarker) {
        MarkeerXbrlBase(Element);
        return true;
    }
    const bool verplicht = IsRequired(Element);
    AnsiString tekst;
    if (Value == "j") tekst = "true";
    else if (Value == "n") tekst = "false";
    else if (Value.empty()) tekst = Force || verplicht ? "false" : "";
    else {
        AddMessage(1, "TXbrlBase.WriteJN met waarde = [" + ZonderStuurtekens(Value) + "]");
        return false;
    }
    if (tekst.empty()) return true;
    return AddFact(Element, tekst, verplicht, Force, false);
}

// The text is passed on as it stands, without conversion, so the caller has to supply the date in
// the form the verifier expects; MakeXBRLDate produces the ISO form.
bool TTaxData::WriteDate(std::string_view Value, bool Cond, std::uint16_t Element) {
    if (!Cond) return true;
    const AnsiString tekst = rt::trim(Value);
    if (tekst == XbrlDatumMarker) {
        MarkeerXbrlBase(Element);
        return true;
    }
    const bool verplicht = IsRequired(Element);
    if (verplicht || !tekst.empty()) return AddFact(Element, tekst, verplicht, false, false);
    return true;
}

bool TTaxData::WriteInt(bool Cond, std::uint16_t Element, std::int64_t Value, bool Force) {
    return WriteIntCtx(Cond, Element, Value, Force, false);
}

bool TTaxData::WriteIntVJ(bool Cond, std::uint16_t Element, std::int64_t Value, bool Force) {
    return WriteIntCtx(Cond, Element, Value, Force, true);
}

// Zero counts as "not filled in" and is written just for a required or forced element. VorigJaar
// goes along to KiesContext, which picks the previous-year context where the cube has one.
bool TTaxData::WriteIntCtx(bool Cond, std::uint16_t Element, std::int64_t Value, bool Force, bool VorigJaar) {
    if (!Cond) return true;
    if (Value == XbrlGetalMarker) {
        MarkeerXbrlBase(Element);
        return true;
    }
    const bool verplicht = IsRequired(Element);
    if (verplicht || Value != 0 || Force) return AddFact(Element, std::to_string(Value), verplicht, Force, VorigJaar);
    return true;
}

bool TTaxData::WritePerc(bool Cond, std::uint16_t Element, long double Value, bool Force) {
    if (!Cond) return true;
    if (Value == XbrlGetalMarker) {
        MarkeerXbrlBase(Element);
        return true;
    }
    const bool verplicht = IsRequired(Element);
    // The test for zero looks at the number and not at the text, so 0.004 is still written, as
    // "000.00".
    if (verplicht || Value != 0 || Force) return AddFact(Element, XbrlPercentageTekst(Value), verplicht, Force, false);
    return true;
}

// Differs from WritePerc in the text alone: 5.5 becomes "5.50" here and "005.50" there.
bool TTaxData::WriteDecimal(bool Cond, std::uint16_t Element, long double Value, bool Force) {
    if (!Cond) return true;
    if (Value == XbrlGetalMarker) {
        MarkeerXbrlBase(Element);
        return true;
    }
    const bool verplicht = IsRequired(Element);
    if (verplicht || Value != 0 || Force) return AddFact(Element, XbrlDecimaalTekst(Value), verplicht, Force, false);
    return true;
}

// Opens a tuple, under which later facts and tuples are placed until the matching Pull. Element 0
// means no tuple; Pull ignores it in the same way, so a pair with 0 leaves the level unchanged.
bool TTaxData::Push(std::uint16_t Element, std::string_view Key) {
    if (Element == 0) return true;
    TXTree* ouder = ActiveNode ? ActiveNode : Root.get();
    TXTree* node = ouder->AddChild(Element, Key, false);
    ActiveNode = node;
    return true;
}

bool TTaxData::Pull(std::uint16_t Element) {
    if (Element == 0) return true;
    if (!ActiveNode) {
        AddMessage(1, "Pull met lege ActiveTreeNode.");
        return false;
    }
    // Tuples must be closed in the reverse order of opening. Closing the outermost one makes the
    // root active, which has the same effect as no active node. On a mismatch the active node
    // stays where it was.
    if (ActiveNode->Element == Element) {
        ActiveNode = ActiveNode->Parent;
        return true;
    }
    AddMessage(1, "Pull van Name=" + GetName(ActiveNode->Element) + " door Name=" + GetName(Element));
    return false;
}

// The root is a container without an element of its own, so its children begin at indent 0.
bool TTaxData::WriteXML(rt::StringList& Lines) const {
    for (const auto& k : Root->Kinderen)
        if (!k->WriteXML(Lines, 0)) return false;
    return true;
}

// ---- Builder: lists, units and contexts

TXBuilderCust::TXBuilderCust(TXbrlInstellingen Instellingen) : Instellingen(std::move(Instellingen)) {
    AddUnit("EUR", "iso4217:EUR");
    AddUnit("pure", "xbrli:pure");
}

// The builder keeps a plain pointer, so the tax data must live until the document has been
// written. The order of registration sets the order of the facts and the number in a default
// context prefix.
bool TXBuilderCust::RegisterTaxData(TTaxData& TaxData, std::string_view Identifier, std::int32_t SerialNumber) {
    TaxData.Bouwer = this;
    TaxData.Identifier = AnsiString(Identifier);
    TaxData.SerialNumber = SerialNumber;
    TaxDatas.push_back(&TaxData);
    return true;
}

void TXBuilderCust::AddUnit(std::string_view Id, std::string_view Measure) {
    auto u = std::make_unique<TXUnit>();
    u->Id = AnsiString(Id);
    u->Measure = AnsiString(Measure);
    Units.push_back(std::move(u));
}

// Must come before the tuple sets are added, since Clear removes those registered earlier. Lines
// and Params are kept as pointers and have to live until Build is done.
bool TXBuilderCust::Start(rt::StringList& Lines, const TXParams& Params) {
    this->Lines = &Lines;
    this->Params = &Params;
    Building = true;
    if (rt::trim(Params.DitJaar).size() != 4)
        throw rt::Exception("TXBuilderCust.Start: Foutieve DitJaar " + Params.DitJaar);
    if (rt::trim(Params.VolgJaar).size() != 4)
        throw rt::Exception("TXBuilderCust.Start: Foutieve VolgJaar " + Params.VolgJaar);
    // Kinds 4 to 8 name their schema by VolgJaar, 18 has no year and the other supported kinds use
    // DitJaar. Kinds 3 and 12 raise.
    switch (Params.Soort) {
    case 1: SchemaFile = "bd-rpt-vpb-aangifte-" + Params.DitJaar + ".xsd"; break;
    case 2: SchemaFile = "bd-rpt-ihz-aangifte-" + Params.DitJaar + ".xsd"; break;
    case 3: throw rt::Exception("TXBuilderCust.Start. Report Loon is nog niet gedefinieerd");
    case 4: SchemaFile = "bd-rpt-ob-aangifte-" + Params.VolgJaar + ".xsd"; break;
    case 5: SchemaFile = "bd-rpt-ob-suppletie-" + Params.VolgJaar + ".xsd"; break;
    case 6: SchemaFile = "bd-rpt-icp-opgaaf-" + Params.VolgJaar + ".xsd"; break;
    case 7: SchemaFile = "bd-rpt-ihz-verzoekwijzigingva-" + Params.VolgJaar + ".xsd"; break;
    case 8: SchemaFile = "bd-rpt-vpb-verzoekwijzigingva-" + Params.VolgJaar + ".xsd"; break;
    case 9: SchemaFile = "rpt-bd-ih-sba-" + Params.DitJaar + ".xsd"; break;
    case 10: SchemaFile = "rpt-bd-vpb-sba-" + Params.DitJaar + ".xsd"; break;
    case 11: SchemaFile = "rpt-bd-zvw-sba-" + Params.DitJaar + ".xsd"; break;
    case 13: SchemaFile = "rpt-kvk-fiscaal-publicatiestukken-" + Params.DitJaar + ".xsd"; break;
    case 14: SchemaFile = "rpt-kvk-kleine-rechtspersoon-publicatiestukken-" + Params.DitJaar + ".xsd"; break;
    case 15: SchemaFile = "rpt-bd-ihz-vpb-uitstel-" + Params.DitJaar + ".xsd"; break;
    case 16: SchemaFile = "rpt-bd-ihz-vpb-aanwijsposten-" + Params.DitJaar + ".xsd"; break;
    case 17: SchemaFile = "bd-rpt-tsl-" + Params.DitJaar + ".xsd"; break;
    case 18: SchemaFile = "bd-rpt-uzgb.xsd"; break;
    case 19: SchemaFile = "bd-rpt-schenk-aangifte-" + Params.DitJaar + ".xsd"; break;
    case 20: SchemaFile = "bd-rpt-erf-aangifte-" + Params.DitJaar + ".xsd"; break;
    default: throw rt::Exception("TXBuilderCust.Start(): Aangiftesoort onbekend");
    }
    Clear();
    // Clear has also removed the units made by the constructor, so they are added again.
    AddUnit("EUR", "iso4217:EUR");
    AddUnit("pure", "xbrli:pure");
    if (!Params.Valuta.empty()) AddUnit(Params.Valuta, "iso4217:" + Params.Valuta);
    return true;
}

// The lists of tax data and contexts hold plain pointers, so they are emptied before the holders
// are destroyed.
void TXBuilderCust::Clear() {
    TaxDatas.clear();
    Contexts.clear();
    Holders.clear();
    Units.clear();
    ExtraUnits.clear();
}

// The order is fixed: the contexts are chained before anything refers to them, and the trees are
// filled before they are written. AddTuple must not be called from here on, because a set added
// later would have no prepared contexts. On failure Building stays true.
bool TXBuilderCust::Build() {
    if (!PrepareContexts()) return false;
    if (!FillTuples()) return false;
    if (!WriteXML()) return false;
    Building = false;
    return true;
}

bool TXBuilderCust::FillTuples() {
    for (auto& h : Holders) {
        if (!h->Fill()) return false;
        // Pruned right after filling, so that writing meets no empty tuples and their contexts are
        // not counted.
        h->TaxData()->Root->Opruimen();
    }
    return true;
}

void TXBuilderCust::AddLine(std::string_view Text) {
    const AnsiString t = rt::trim(Text);
    if (!t.empty()) Lines->add(t);
}

// WriteXML calls this right after the XML declaration for the opening root tag; this version can
// do no more than raise.
void TXBuilderCust::WriteRoot() { throw rt::Exception("TXBuilderCust.WriteXML(): Onbekend fAangifteSoort"); }

bool TXBuilderCust::WriteXML() {
    // The facts come last in the document but are rendered first: MakeAttribute counts the units
    // and creates those for foreign currencies, and WriteUnits depends on that.
    rt::StringList feiten;
    for (TTaxData* t : TaxDatas) {
        t->Root->PrepareKey(Params->Generatie);
        t->Root->SortTree(Params->Generatie);
        if (!t->WriteXML(feiten)) return false;
    }
    rt::StringList contexten, units;
    WriteContexts(contexten);
    WriteUnits(units);
    AddLine("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    WriteRoot();
    for (int i = 0; i < contexten.count(); ++i) AddLine(contexten[i]);
    for (int i = 0; i < units.count(); ++i) AddLine(units[i]);
    // One entry for all facts, each line ended, so that an empty line precedes the closing tag.
    size_t lengte = 0;
    for (int i = 0; i < feiten.count(); ++i) lengte += feiten[i].size() + 2;
    AnsiString f;
    f.reserve(lengte);
    for (int i = 0; i < feiten.count(); ++i) f.append(feiten[i]).append(CrLfXbrlBase);
    // Added directly and not through AddLine, whose trim would remove the first indentation and
    // the final line end.
    Lines->add(std::move(f));
    AddLine("</xbrli:xbrl>");
    return true;
}

// Takes ownership of the holder. The pointer to its tax data is fetched before the holder is moved
// into the list.
bool TXBuilderCust::AddTuple(std::unique_ptr<THolder> Holder, std::string_view Identifier,
                             std::int32_t SerialNumber) {
    Holder->Builder = this;
    TTaxData* t = Holder->TaxData();
    Holders.push_back(std::move(Holder));
    return RegisterTaxData(*t, Identifier, SerialNumber);
}

void THolder::AddMessage(std::uint8_t Level, std::string_view Text) {
    const AnsiString tekst = rt::trim(Text);
    if (!tekst.empty() && Builder) Builder->AddMessage(Level, tekst);
}

// Gives the unit id for a currency and counts one use: " usd " becomes "USD". The euro is returned
// without counting, because MakeAttribute counts it among the fixed units.
AnsiString TXBuilderCust::UnitVoorValuta(std::string_view Valuta) {
    const AnsiString code = rt::upperCase(rt::trim(Valuta)).substr(0, 3);
    if (code == "EUR") return code;
    for (auto& u : ExtraUnits)
        if (u->Id == code) {
            ++u->Gebruik;
            return code;
        }
    auto u = std::make_unique<TXUnit>();
    u->Id = code;
    u->Measure = "iso4217:" + code;
    u->Gebruik = 1;
    ExtraUnits.push_back(std::move(u));
    return code;
}

bool TXBuilderCust::PrepareContexts() {
    Contexts.clear();
    for (size_t i = 0; i < TaxDatas.size(); ++i) {
        TTaxData& t = *TaxDatas[i];
        // A set without a prefix gets one from its position, so the first becomes "P0"; this keeps
        // the context ids of different sets apart.
        if (t.GetContextPrefix().empty()) t.SetContextPrefix("P" + std::to_string(i));
        t.PrepareContexts(*Params);
        for (auto& c : t.Contexts) Contexts.push_back(c.get());
    }
    // Each context points to the nearest earlier one equal to it, found through a table of the last one of each kind:
    // a message of many tuple sets (a full card table) has thousands of contexts, which compared pair by pair cost
    // more than the rest of its build.
    struct Sleutel {
        // One struct serves as both hash and equality test of the table, told apart by the number
        // of arguments. The fields hashed here are the ones IsGelijk compares, and they must not
        // change while the table is in use.
        std::size_t operator()(const TXContext* c) const {
            const std::int32_t serie = c->TaxData ? c->TaxData->SerialNumber : -1;
            std::size_t h = std::hash<std::string_view>{}(c->Identifier);
            for (std::string_view t : {std::string_view(c->Start), std::string_view(c->Eind)})
                h = h * 1000003u ^ std::hash<std::string_view>{}(t);
            for (std::size_t g : {std::size_t{c->Instant}, std::size_t{c->VorigJaar}, std::size_t{c->Party},
                                  std::size_t{c->Residence}, std::size_t{c->Earnings}, std::size_t{c->Taxpayer},
                                  static_cast<std::size_t>(serie)})
                h = h * 31u + g;
            return h;
        }
        bool operator()(const TXContext* a, const TXContext* b) const { return a->IsGelijk(*b); }
    };
    std::unordered_map<TXContext*, TXContext*, Sleutel, Sleutel> laatste;
    laatste.reserve(Contexts.size());
    for (TXContext* c : Contexts) {
        // Three equal contexts A, B and C show the effect: A is new and gets no Next, B points to
        // A, and C points to B, because the entry is moved on each time. Einde therefore gives A
        // for all three.
        auto [plek, nieuw] = laatste.try_emplace(c, c);
        c->Next = nieuw ? nullptr : plek->second;
        plek->second = c;
    }
    return true;
}

void TXBuilderCust::WriteContexts(rt::StringList& Lines) {
    // Facts removed as empty no longer count, so no context is written for them alone.
    for (TTaxData* t : TaxDatas) t->TelContextGebruik();
    for (auto* c : Contexts) c->Geschreven = false;
    // Kinds 4 to 6 write their contexts without dimensions.
    const bool zonderScenario = Params && Params->Soort >= 4 && Params->Soort <= 6;
    for (TXContext* c : Contexts) {
        TXContext* einde = c->Einde();
        std::int32_t som = 0;
        // Adds up the uses in the chain before its end. If the first context A has none itself but
        // a later equal B has 2, A receives 2 and is written, since the facts of B refer to A.
        // Without this their reference would point to nothing.
        for (TXContext* k = c; k != einde; k = k->Next) som += k->Gebruik;
        if (som > 0 && einde->Gebruik == 0) einde->Gebruik = som;
        // Each member of a chain arrives at the same end, so the flag prevents a second element
        // with the same id.
        if (!einde->Geschreven && einde->Gebruik > 0) {
            einde->Geschreven = true;
            Lines.add(einde->WriteXML(zonderScenario, Instellingen));
        }
    }
}

void TXBuilderCust::WriteUnits(rt::StringList& Lines) const {
    // A unit is written when a fact refers to it; the counts come from MakeAttribute, so the facts
    // must have been rendered.
    const auto schrijf = [&Lines](const TXUnit& u) {
        if (u.Gebruik > 0)
            Lines.add("<xbrli:unit id=\"" + u.Id + "\">\r\n<xbrli:measure>" + u.Measure + "</xbrli:measure>\r\n</xbrli:unit>");
    };
    for (const auto& u : Units) schrijf(*u);
    for (const auto& u : ExtraUnits) schrijf(*u);
}

// Gives the attributes of a fact and has a side effect: each call counts a use of the unit. An
// element without a data kind is a tuple and gets none.
AnsiString MakeAttribute(const TXTree& Node) {
    TTaxData& t = *Node.TaxData;
    if (t.GetDataKind(Node.Element) == 0) return {};
    // Refers to the end of the chain, the one context that WriteContexts writes for all equal
    // ones.
    AnsiString r = " contextRef=\"" + Node.Context->Einde()->GetNameStr() + "\"";
    const std::uint16_t soort = t.GetKind(Node.Element);
    TXBuilderCust* b = t.Builder();
    const auto gebruik = [b](const char* id) {
        if (b)
            for (auto& u : b->Units)
                if (u->Id == id) ++u->Gebruik;
        return AnsiString(id);
    };
    switch (soort) {
    case 2:
    {
        // The currency stored with the fact decides the unit; without a currency or a builder it
        // is the euro.
        const AnsiString unit = !Node.Valuta.empty() && b ? b->UnitVoorValuta(Node.Valuta) : AnsiString("EUR");
        r += " unitRef=\"" + (unit == "EUR" ? gebruik("EUR") : unit) + "\"";
        break;
    }
    case 3:
    case 5:
    case 7: r += " unitRef=\"" + gebruik("pure") + "\""; break;
    // These kinds are not numeric and return before the precision is added, since XBRL allows
    // "decimals" on numeric facts only.
    case 1:
    case 4:
    case 6: return r;
    default: throw rt::Exception("TTaxData.MakeAttribute: Onbekend DataKind");
    }
    // "INF" states that the value is exact as written.
    return r + " decimals=\"INF\"";
}
