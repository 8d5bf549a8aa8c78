/*
 * Supplies the tuple sets with their values: accessors that first settle which person the set
 * describes and then read the return's tables with that person's variant, entity or row, and
 * collectors that lay out rows for the tuple writers. The collectors share one specification table
 * with its row counters. Such a set of rows has to be used before the next collector clears it.
 * XbrlAdres is shared in the same way, and the enterprise figures depend on which enterprise is
 * current.
 */
#include "xbrl/XBRL_ICust.h"

#include "calculation/Jaartabellen.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "xbrl/Burg_Custom.h"
#include "xbrl/XBuilder2021.h"

TXbrlAdres XbrlAdres;

bool MaakOndernemingHuidig(TXBuilderCust* Bouwer, std::int32_t Index) {
    if (Ondernemingen.WisselOnderneming(Index)) return true;
    // The name in the message is read from the enterprise itself, so an index outside the list
    // gives false without a message, as does a call without a builder.
    if (Bouwer && Index >= 0 && Index < Ondernemingen.Count())
        Bouwer->AddMessage(0, "Onderneming " +
                                  ZonderStuurtekens(Ondernemingen.GetOnderneming(Index).OndernemingNaam()) +
                                  ": de jaarstukken kunnen niet worden gelezen.");
    return false;
}

// Everything is reset first because just one of the two groups of fields is filled below: after a
// foreign address no Dutch street or number of the previous address may remain. The two postcode
// flags are set for either kind.
void VulXbrlAdres(std::string_view Straat, std::string_view Huisnummer, std::string_view Toevoeging,
                  std::string_view Postcode, std::string_view Plaats, std::string_view Land) {
    XbrlAdres = TXbrlAdres{};
    AnsiString land = Hoofdletters(Land.substr(0, 40));
    XbrlAdres.postcodegevuld = !Postcode.empty();
    XbrlAdres.postcodegeldig = !NormaliseerNummer(Postcode).empty();
    // An empty country counts as Dutch, and the code is compared in capitals, so "nld" is Dutch
    // too.
    if (land == "NLD" || land.empty()) {
        XbrlAdres.binnenland = true;
        XbrlAdres.straat = TrimEnKap(Straat, 24);
        Int64 nummer = 0;
        try {
            nummer = GeheelDeelInt64(Huisnummer);
        } catch (const rt::EConvertError&) {
            throw rt::ERangeError();  // more digits than 64 bits hold: beyond 32 bits all the same
        }
        // A number that fits 64 bits but not 32 is refused here with the same range error.
        XbrlAdres.huisnummer = rt::checked::narrow(nummer);
        XbrlAdres.huisnummertekst = TrimEnKap(Huisnummer, 5);
        XbrlAdres.toevoeging = TrimEnKap(Toevoeging, 4);
        XbrlAdres.postcode = NormaliseerNummer(Postcode);
        XbrlAdres.plaats = TrimEnKap(Plaats, 24);
        return;
    }
    XbrlAdres.straatbuitenland = TrimEnKap(Straat, 24);
    // Number and addition are joined before the cut, so together they share the nine positions:
    // "1234567" with "bis" is ten characters and loses one.
    XbrlAdres.huisnummerbuitenland = TrimEnKap(AnsiString(Huisnummer) + AnsiString(Toevoeging), 9);
    XbrlAdres.postcodebuitenland = TrimEnKap(Postcode, 9);
    XbrlAdres.plaatsbuitenland = TrimEnKap(Plaats, 24);
    // A country that is refused leaves landcode empty while the rest of the foreign address stays
    // filled.
    if (LandcodeGoed(land, false, false, true)) XbrlAdres.landcode = land.substr(0, 3);
}

bool VariantNietNLDOfGeenMBiljet(int Persoon) {
    return !(BerekeningsVariant.at(static_cast<size_t>(Persoon)) == 2 && IsMBiljet.at(static_cast<size_t>(Persoon)));
}

bool IsSoort1(int Code) { return Code == 1; }
bool IsSoort2(int Code) { return Code == 2; }
bool IsSoort3(int Code) { return Code == 3; }

bool CodeZonderGemarkeerdeKaart(std::string_view Code, std::string_view Personen) {
    TCode rubriek;
    GeefCode(Code, rubriek);
    // The record found must carry exactly the code asked for, otherwise the cards of another
    // rubric could decide the answer.
    if (rubriek.Code.empty() || rubriek.Code != Code) throw rt::ERangeError();
    return GeenKaartMetOmschrijving(rubriek, Personen);
}

bool PersoonZonderGemarkeerdeKaart(bool Doen, std::string_view Code, int Persoon) {
    // Without Doen the code is not looked up at all, so an unknown code raises no error then.
    if (!Doen) return false;
    return CodeZonderGemarkeerdeKaart(Code, PersoonLetter(Persoon));
}

// ---- The tuple base

namespace {

// A parcel line of the specification table from a 192-byte parcel record.
// A parcel of the person or of the annual accounts (one layout), read as the person's parcel row: its four
// texts, the sale price and the book value.
void perceelRegelICust(const TPerceel& r) {
    const TNaamBedragRegel regel = LeesNaamBedragRegel(r);
    // Rows are 1-based: the counter is raised before the row is taken, so after clearing the first
    // parcel lands in row 1. Texts 0 to 3 of the record become texts 1 to 4.
    TSpecificatie& e = Specificatietabel.at(static_cast<size_t>(++SpecAantal));
    for (int t = 0; t < 4; ++t) e.Tekst[static_cast<size_t>(t + 1)] = regel.Tekst[static_cast<size_t>(t)];
    // The amounts change places: amount 3 of the record goes to column 1 and amount 1 to column 2.
    e.Bedrag[1] = regel.Bedrag[3];
    e.Bedrag[2] = regel.Bedrag[1];
}

}  // namespace

// MaakAf calls a virtual method, which the constructor of TXBRL_Custom could not yet reach in this
// class, so it has to run from here. A DefineTaxData overridden in a further derived class is not
// the one called at this point.
TXBRL_ICust::TXBRL_ICust(char Cube) : TXBRL_Custom(Cube) { MaakAf(); }

void TXBRL_ICust::DefineTaxData() {
    // Capitals and small letters are different cubes: both "R" and "r" are accepted, but of "A"
    // just the capital.
    if (AnsiString("ABCDEMNXYZ1234RrTtUuVvWw").find(Cube) == AnsiString::npos)
        throw rt::Exception("TXBRL_ICust.DefineTaxData: Cube is onbekend =[" + AnsiString(1, Cube) + "].");
    TaxData_ = std::make_unique<TBurg_Custom>();
}

// A missing builder fails the cast just as a builder of another kind does, and both raise the
// exception. Nearly all accessors below pass through here, so IsPartnerTuple has to be set before
// they are used.
int TXBRL_ICust::Persoon() const {
    const auto* b = dynamic_cast<const TZelXBuilder*>(Builder);
    if (!b) throw rt::Exception("TXBRL_ICust.Persoon: geen bouwer van een persoon");
    return IsPartnerTuple ? AnderePersoon(b->Person) : Pers(b->Person);
}

// Keeps the digits and drops everything else, up to 14 digits: "+31 (0)20" becomes "31020".
AnsiString TXBRL_ICust::Telefoonnummer(std::string_view S) {
    AnsiString r;
    for (char c : S)
        if (c >= '0' && c <= '9' && r.size() < 14) r += c;
    return r;
}

// An answer other than "j", an empty one included, gives "n".
AnsiString TXBRL_ICust::CodeJaNee(int Item) const { return JaNee(PersoonsCode(Persoon(), Item) == "j"); }

std::int32_t TXBRL_ICust::KorteWaardeNummer(std::int32_t n) const {
    // Entry 75 is column 1, element 5; an index outside 0 to 209 is stopped before it can reach
    // another column.
    const int i = rt::checked::index(n, 0, 3 * 70 - 1);
    return KorteWaardetabel[static_cast<size_t>(Persoon())][static_cast<size_t>(i / 70)][static_cast<size_t>(i % 70)];
}

std::int32_t TXBRL_ICust::KortWaarde(int Item) const {
    // Item 101 becomes entry 140, which is column 2, element 0; item 170 becomes entry 209, its
    // last element.
    return KorteWaardeNummer(rt::checked::index(Item, 101, 170) + 39);
}

std::int32_t TXBRL_ICust::Waarde(int Item, int Extra) const {
    const int p = Persoon();
    // Extra moves the entity away from the person's own, but the variant stays that of the person.
    return T(BerekeningsVariant[static_cast<size_t>(p)], rt::checked::index(p + Extra, 0, 11), Item);
}

std::int32_t TXBRL_ICust::WaardeEntiteit(int Entiteit, int Item) const {
    return T(BerekeningsVariant[static_cast<size_t>(Persoon())], Entiteit, Item);
}

std::int32_t TXBRL_ICust::WaardeVariant0(int Item) const { return T(0, Persoon(), Item); }

std::int32_t TXBRL_ICust::WaardeGezamenlijk(int Item) const {
    const int p = Persoon();
    const int v = BerekeningsVariant[static_cast<size_t>(p)];
    // In variant 1 the figure is read from entity 2, in the other variants from the person's own
    // entity.
    return T(v, v == 1 ? 2 : p, Item);
}

std::int32_t TXBRL_ICust::WaardePaar(int Item) const {
    const int p = Persoon();
    const int v = BerekeningsVariant[static_cast<size_t>(p)];
    return T(v, KiesEntiteit(v, p), Item);
}

std::int32_t TXBRL_ICust::PersoonsItem(int Item) const { return ::PersoonsItem(Persoon(), Item); }

std::int32_t TXBRL_ICust::TotaalItem(int Item) const {
    return ::TotaalItem(RijEigen + Persoon(), rt::checked::index(Item, 1000, 1800));
}

std::int32_t TXBRL_ICust::TotaalItemKolom(int Item) const {
    const int p = Persoon();
    return ::TotaalItem((IsMBiljet[static_cast<size_t>(p)] ? RijNederland : RijEigen) + p,
                        rt::checked::index(Item, 1000, 1800));
}

std::int32_t TXBRL_ICust::JaarstukWaarde(int Item, bool Begin) {
    if (Item < 21000) return JaarstukItem(Begin ? NrFiscBegin(Item) : NrFiscEind(Item));
    return Post(rt::checked::index(Item, EerstePost, LaatstePost), Begin ? 6 : 3);
}

// Looks at the rows counted in SpecAantal and stops at the first negative amount, so there is at
// most one message per call. No row is changed here: the caller has to act on the answer.
bool TXBRL_ICust::MeldNegatieveBedragen(int Kolom, std::uint16_t Element, std::string_view Melding) {
    const int k = rt::checked::index(Kolom, 1, 18);
    bool negatief = false;
    for (int i = 1; i <= SpecAantal && !negatief; ++i)
        negatief = Specificatietabel.at(static_cast<size_t>(i)).Bedrag[static_cast<size_t>(k)] < 0;
    if (negatief)
        AddMessage(1, !Melding.empty() ? AnsiString(Melding)
                                       : XbrlLabel(Element) +
                                             " bevat negatief bedrag (en wordt niet verstuurd). Het totaalbedrag "
                                             "wordt wel verstuurd.");
    return negatief;
}

// An empty or valid date comes back unchanged. For an invalid one Resultaat is emptied after the
// message, so the caller can write it on without a second test.
void TXBRL_ICust::ControleerDatum(std::string_view Datum, std::uint16_t Element, AnsiString& Resultaat) {
    Resultaat = AnsiString(Datum);
    if (Datum.empty() || IsCijferDatum(Datum)) return;
    AddMessage(0, XbrlLabel(Element) + " bevat ongeldige datum " + ZonderStuurtekens(DatumMetScheiding(Datum, '-')));
    Resultaat.clear();
}

void TXBRL_ICust::VulTariefSpecificaties() {
    const int p = Persoon();
    WisSpecificaties();
    // A source with a zero amount takes no row, so the second can end up in row 1. Its texts and
    // percentage still belong to the source, not to the row: with item 6045 zero and 6046 filled,
    // row 1 carries percentage index 1.
    const auto regel = [p](int Item, int Tekst1, int Tekst2, int Index) {
        if (::PersoonsItem(p, Item) == 0) return;
        TSpecificatie& e = Specificatietabel.at(static_cast<size_t>(++SpecOmschreven));
        e.Tekst[1] = PersoonsTekst(p, Tekst1);
        e.Tekst[2] = PersoonsTekst(p, Tekst2);
        e.Bedrag[2] = ::PersoonsItem(p, Item);
        e.Percentage1 = AndereTariefpercentages[static_cast<size_t>(p)][static_cast<size_t>(Index)];
    };
    regel(6045, 10163, 10165, 0);
    regel(6046, 10164, 10166, 1);
}

std::int32_t TXBRL_ICust::VerzamelPersoonsRegels() {
    VulTariefSpecificaties();
    return SpecOmschreven;
}

std::int32_t TXBRL_ICust::VulMilieuSpecificaties() {
    const int p = Persoon();
    // The person's energy and environment investments and their deduction, over all enterprises.
    if (::PersoonsItem(p, 6217) == 0 && ::PersoonsItem(p, 6216) == 0) return SpecAantal;
    WisSpecificaties();
    MilieuSpecificatie = true;
    // Restores the enterprise that was current on entry, and therefore has to exist before the
    // loop makes another one current.
    const TOndernemingTerug terug;
    Int32 teller = 0;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        const Int32 eigenaar = o.Ondernemingsrecord.Eigenaar();
        // Owner 2 counts for either person; an enterprise of the other person alone is passed
        // over.
        if (eigenaar != p && eigenaar != 2) continue;
        if (!o.HeeftJaarstukken()) continue;
        // Enterprises without figures for this person are skipped before the switch, so unreadable
        // accounts that have nothing to add do not refuse the build.
        if (o.Ondernemingsrecord.Resultaatcijfer(p, 20) == 0 && o.Ondernemingsrecord.DerdeRij(p) == 0) continue;
        if (!MaakOndernemingHuidig(Builder, i)) return -1;
        // The same teller goes along to each enterprise instead of starting again.
        VerzamelMilieuInvesteringen(p, teller);
    }
    return SpecAantal;
}

std::int32_t TXBRL_ICust::VulPercelenJaarstuk() {
    WisSpecificaties();
    for (const TJaarstukSlotA& r : JaarstuklijstA) {
        if (!r.Compleet()) continue;
        TPerceel perceel;
        // The slot's bytes have the layout of a person's parcel, so they are put into one and read
        // by the same routine.
        perceel.Bytes = r.Bytes;
        perceelRegelICust(perceel);
    }
    return SpecAantal;
}

std::int32_t TXBRL_ICust::VulPercelenPersoon() const {
    const int p = Persoon();
    // Cleared before the total is tested, so that a zero answer also leaves no rows of an earlier
    // collector behind.
    WisSpecificaties();
    if (TotaalItem(1207) == 0) return 0;
    for (const TPerceel& r : Percelenlijst[static_cast<size_t>(p)])
        if (r.Gevuld()) perceelRegelICust(r);
    return SpecAantal;
}
