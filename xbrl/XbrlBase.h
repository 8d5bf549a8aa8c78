#pragma once
// The tax data of the income-tax return message: the value texts of facts, the contexts of a tuple set
// and the parameters of a report.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

using rt::AnsiString;

// Markers: the element exists but the program keeps no value for it. A marker never produces a fact; the
// element's name goes into the builder's marker list instead.
inline constexpr std::string_view XbrlTekstMarker = "{552FF267-C5EF-429D-BB9F-C1583B7EB793}";
inline constexpr std::string_view XbrlJaNeeMarker = "{E9BD7FE1-FEC7-4897-85DC-D48BD86CB807}";
inline constexpr std::string_view XbrlDatumMarker = "1700-01-01";
inline constexpr std::int64_t XbrlGetalMarker = 2147483644;

// A text fit for an element value written unescaped: only the bytes 32..126 remain. Accented letters
// (upper case too) are folded to their plain letter, 128 and 163 to "E" and "P", 160 to a blank, a
// carriage return to "|"; "<", ">", "&", control bytes and every other byte are dropped, and a blank never
// follows a kept blank.
AnsiString CleanText(std::string_view Value);

// 'ddmmyyyy' as 'yyyy-mm-dd'; an empty text and the date marker unchanged. The date itself is not tested
// here (the holder's date writer does that); any other length raises rt::Exception.
AnsiString MakeXBRLDate(std::string_view Date);

// The value texts of percentages (at least six characters: 005.50) and decimals (3.14): the absolute value
// to four decimals, then cut, not rounded, to two.
AnsiString XbrlPercentageTekst(long double Value);
AnsiString XbrlDecimaalTekst(long double Value);

#include <memory>
#include <vector>

#include "platform/rt/StringList.h"
#include "xbrl/XbrlVerifier.h"

// The settings of the build: where the taxonomy is published and the tax authority's host of the
// identifier scheme. Namespace URIs are compared byte for byte, so they stay http.
struct TXbrlInstellingen {
    AnsiString NlCd = "http://www.nltaxonomie.nl/nt15/sbr/20200301/dictionary/nl-common-data";
    AnsiString BdI = "http://www.nltaxonomie.nl/nt15/bd/20201209/dictionary/bd-data";
    AnsiString BdT = "http://www.nltaxonomie.nl/nt15/bd/20201209/dictionary/bd-tuples";
    AnsiString BdDimMem = "http://www.nltaxonomie.nl/nt15/bd/20201209/dictionary/bd-domain-members";
    AnsiString BdDimDom = "http://www.nltaxonomie.nl/nt15/bd/20201209/validation/bd-domains";
    AnsiString BdDimDim = "http://www.nltaxonomie.nl/nt15/bd/20201209/validation/bd-axes";
    AnsiString SchemaRef = "http://www.nltaxonomie.nl/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd";
    AnsiString XbrldiSchema = "http://www.xbrl.org/2006/xbrldi-2006.xsd";
    AnsiString Belastingdienst = "www.belastingdienst.nl";
    AnsiString Leverancierscode = "ONBEKEND";
    AnsiString Leveranciersnummer = "00000000";
};

// The message types of the return, one per message by the person's form and profit: the C form's 52 and
// 53 (with profit), the P form's 62, the M form's 63 and 66 (with profit), a profit return's 64.
inline constexpr std::array<std::string_view, 6> XbrlBerichtSoorten = {"52", "53", "62", "63", "64", "66"};

// The settings this build was configured with (the CMake cache); the defaults above are NT15's.
TXbrlInstellingen XbrlBouwInstellingen();

// The parameters of one report.
class TXParams {
public:
    explicit TXParams(std::uint8_t Kind) : Soort(Kind) {}

    std::uint8_t Soort;
    AnsiString DeclarantNummer;
    AnsiString PartnerNummer;  // empty without a partner
    AnsiString Valuta;         // a second currency for amounts; empty in this system
    AnsiString Start, Eind;    // 'yyyy-mm-dd'
    AnsiString VorigStart, VorigEind;
    AnsiString DitJaar, VolgJaar;
    std::int32_t Generatie = 0;

    // The identification number and the party of a cube letter; an unknown letter raises rt::Exception.
    AnsiString GiveFinum(char Cube) const;
    int GiveParty(char Cube) const;
};

class TTaxData;
class TXBuilderCust;

// One context of a tuple set; twenty per tax data.
class TXContext {
public:
    TXContext(TTaxData* TaxData, std::string_view Suffix, bool Instant, bool VorigJaar, std::uint8_t Residence,
              std::uint8_t Earnings, std::uint8_t Taxpayer);

    AnsiString Prefix;
    AnsiString Suffix;
    TTaxData* TaxData;
    bool Instant;
    bool VorigJaar;
    TXContext* Next = nullptr;  // the earlier equal context this one duplicates
    AnsiString Identifier;
    AnsiString Start, Eind;
    std::uint8_t Party = 0;
    bool Geschreven = false;
    std::int32_t Gebruik = 0;
    bool EigenPeriode = false;
    std::uint8_t Residence;  // 0 none, 1 Netherlands, 2 abroad
    std::uint8_t Earnings;   // 0 none, 1 national, 2 world
    std::uint8_t Taxpayer;   // 0 none, 1 foreign, 2 domestic

    AnsiString GetNameStr() const;
    AnsiString GetPartyStr() const;
    AnsiString GetTimeStr() const;
    AnsiString InstantDatum() const;
    bool IsGelijk(const TXContext& Other) const;
    // The end of the chain of equal contexts: the one written and named in contextRef.
    TXContext* Einde();
    // The context's lines joined with CR LF; empty when no fact uses it.
    AnsiString WriteXML(bool ZonderScenario, const TXbrlInstellingen& Instellingen) const;
};

struct TXUnit {
    AnsiString Id;
    AnsiString Measure;
    std::int32_t Gebruik = 0;
};

// A node of a tuple set's fact tree: the root stands for the tuple set, tuples are inner nodes, facts leaves.
class TXTree {
public:
    TXTree(TXTree* Parent, TTaxData* TaxData) : Parent(Parent), TaxData(TaxData) {}

    TXTree* Parent;
    TTaxData* TaxData;
    std::uint16_t Element = 0;
    AnsiString Value;
    std::int32_t Volgnummer = 0;
    bool VorigJaar = false;
    TXContext* Context = nullptr;
    AnsiString Key;
    AnsiString Valuta;  // the original currency when the fact was added; empty for euro
    std::vector<std::unique_ptr<TXTree>> Kinderen;

    void Clear() { Kinderen.clear(); }
    TXTree* AddChild(std::uint16_t Element, std::string_view Value, bool VorigJaar);
    bool IsLeeg() const;
    void Opruimen();
    int Diepte() const;
    void PrepareKey(std::int32_t Generatie);
    void SortTree(std::int32_t Generatie);
    bool WriteXML(rt::StringList& Lines, int Indent) const;
};

// The tax data of one tuple set: turns the values a tuple set hands it into facts of its tree and owns the
// tuple set's twenty contexts. The element accessors are bound to the element table by a subclass.
class TTaxData : public TXbrlMeldingOntvanger {
public:
    TTaxData();
    ~TTaxData() override;

    virtual std::uint16_t GetNumber(int Element) const = 0;
    virtual AnsiString GetName(int Element) const = 0;
    virtual AnsiString GetLabel(int Element) const = 0;
    virtual std::uint16_t GetKind(int Element) const = 0;
    virtual std::uint16_t GetDataKind(int Element) const = 0;
    virtual TDataTypeRec GetDataType(int Nummer) const = 0;
    virtual bool IsInstant(int Element) const = 0;
    virtual bool IsRequired(int Element) const = 0;
    virtual std::uint16_t GetParent(int Element) const = 0;
    virtual AnsiString GetCubes(int Element) const = 0;
    virtual std::uint16_t GetMaxOccurs(int Element) const = 0;
    virtual std::uint16_t GetOrdinal(int Element) const = 0;

    bool WriteText(std::string_view Value, bool Cond, std::uint16_t Element, bool Force);
    bool WriteJN(std::string_view Value, bool Cond, std::uint16_t Element, bool Force);
    bool WriteDate(std::string_view Value, bool Cond, std::uint16_t Element);
    bool WriteInt(bool Cond, std::uint16_t Element, std::int64_t Value, bool Force);
    bool WriteIntVJ(bool Cond, std::uint16_t Element, std::int64_t Value, bool Force);
    bool WriteIntCtx(bool Cond, std::uint16_t Element, std::int64_t Value, bool Force, bool VorigJaar);
    bool WritePerc(bool Cond, std::uint16_t Element, long double Value, bool Force);
    bool WriteDecimal(bool Cond, std::uint16_t Element, long double Value, bool Force);

    bool Push(std::uint16_t Element, std::string_view Key);
    bool Pull(std::uint16_t Element);
    bool AddFact(std::uint16_t Element, std::string_view Text, bool Required, bool Force, bool VorigJaar);
    void AddMessage(std::uint8_t Level, const AnsiString& Text) override;
    bool Verify(std::uint16_t Element, std::string_view Text);

    void SetContextPrefix(std::string_view Prefix) { ContextPrefix = Prefix; }
    const AnsiString& GetContextPrefix() const { return ContextPrefix; }
    void Bind(void* Holder, char Cube) { this->Holder = Holder, this->Cube = Cube; }
    TXBuilderCust* Builder() const { return Bouwer; }
    void ClearTree() { Root->Clear(), ActiveNode = nullptr; }
    bool IsEmpty() const { return Root->Kinderen.empty(); }
    bool WriteXML(rt::StringList& Lines) const;

    // The twenty contexts from the parameters, in the order of the table.
    void PrepareContexts(const TXParams& Params);
    // The context of a fact of Element by the cube letter.
    TXContext* KiesContext(std::uint16_t Element, bool VorigJaar);
    // Sets every context's use count to the number of facts of the cleaned tree that point to it.
    void TelContextGebruik();

    std::unique_ptr<TXTree> Root;
    TXBuilderCust* Bouwer = nullptr;
    TXTree* ActiveNode = nullptr;
    AnsiString Identifier;
    std::int32_t SerialNumber = -1;
    void* Holder = nullptr;
    char Cube = 'A';
    AnsiString ContextPrefix;
    std::array<std::unique_ptr<TXContext>, 20> Contexts;

private:
    void MarkeerXbrlBase(std::uint16_t Element);
};

// One tuple set of the message: owns its tax data; the builder owns the holders and calls their fill.
class THolder {
public:
    THolder() = default;
    virtual ~THolder() = default;

    // Fills the tuple set's facts; false stops the build.
    virtual bool Fill() = 0;

    // The trimmed text, when not empty, into the builder's message list.
    void AddMessage(std::uint8_t Level, std::string_view Text);
    std::int32_t SerialNumber() const { return TaxData_ ? TaxData_->SerialNumber : 0; }
    TTaxData* TaxData() const { return TaxData_.get(); }

    std::unique_ptr<TTaxData> TaxData_;
    TXBuilderCust* Builder = nullptr;
    bool SkipChecks = false;
    bool SeveralTuples = true;
};

struct TXbrlMelding {
    AnsiString Tekst;
    std::uint8_t Level;
};

// The builder of one instance: the lists the tax data share, the units and the contexts of the build.
class TXBuilderCust {
public:
    explicit TXBuilderCust(TXbrlInstellingen Instellingen = {});
    virtual ~TXBuilderCust() = default;

    TXbrlInstellingen Instellingen;
    const TXParams* Params = nullptr;
    std::vector<std::unique_ptr<TXUnit>> Units;       // "EUR" and "pure"
    std::vector<std::unique_ptr<TXUnit>> ExtraUnits;  // original currencies
    std::vector<AnsiString> Markers;
    std::vector<TXbrlMelding> Meldingen;
    std::vector<std::unique_ptr<THolder>> Holders;  // in order of addition
    std::vector<TTaxData*> TaxDatas;                // in order of the tuple sets
    std::vector<TXContext*> Contexts;
    std::int32_t NodeTeller = 0;
    AnsiString OrigineleValuta;
    bool ValutaGeweigerd = false;  // an unknown original currency is open: its amounts are left out

    rt::StringList* Lines = nullptr;  // the caller's list that receives the document
    bool Building = false;
    AnsiString SchemaFile;

    // Keeps the lines and parameters, chooses the schema file and starts with the standard units.
    bool Start(rt::StringList& Lines, const TXParams& Params);
    // Contexts, fills, the document; false as soon as a holder's fill fails.
    bool Build();
    bool FillTuples();
    // The document: facts are rendered first, since units and contexts count their uses while they are.
    bool WriteXML();
    void AddLine(std::string_view Text);
    void Clear();

    void AddMessage(std::uint8_t Level, std::string_view Text) { Meldingen.push_back({AnsiString(Text), Level}); }
    bool RegisterTaxData(TTaxData& TaxData, std::string_view Identifier, std::int32_t SerialNumber);
    // The builder owns the holder from now on.
    bool AddTuple(std::unique_ptr<THolder> Holder, std::string_view Identifier, std::int32_t SerialNumber);
    void AddUnit(std::string_view Id, std::string_view Measure);
    // The unit id of an original currency, its use count raised; "EUR" for the euro.
    AnsiString UnitVoorValuta(std::string_view Valuta);
    // Every tax data without prefix gets "P" + its position; all contexts prepared, listed and merged.
    bool PrepareContexts();
    // The used contexts, each as one entry, the use counts taken over the cleaned trees.
    void WriteContexts(rt::StringList& Lines);
    // The used units, standard ones first, each as one entry.
    void WriteUnits(rt::StringList& Lines) const;

protected:
    // The root start tag and the schema reference of the report kind.
    virtual void WriteRoot();
};

// The attributes of one fact: contextRef, unitRef and decimals as its kind asks.
AnsiString MakeAttribute(const TXTree& Node);
