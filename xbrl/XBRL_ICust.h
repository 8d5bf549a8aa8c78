#pragma once
// What the tuple sets of the income-tax return share: the tuple base with its data accessors, the
// address record and the code routines.
#include <cstdint>
#include <string_view>

#include "platform/rt/Cp1252.h"
#include "xbrl/XBRL_Custom.h"

using rt::AnsiString;

// An address split into the fields of the address tuples, Dutch or foreign. Overwritten by every
// VulXbrlAdres; the address tuples read it right after.
struct TXbrlAdres {
    bool binnenland = false;
    AnsiString straat;           // at most 24
    std::int32_t huisnummer = 0;  // whole part of the house number text
    AnsiString huisnummertekst;  // at most 5
    AnsiString toevoeging;       // at most 4
    AnsiString postcode;         // normalised; empty when not valid
    AnsiString plaats;           // at most 24
    AnsiString straatbuitenland;
    AnsiString huisnummerbuitenland;  // with its addition, at most 9
    AnsiString postcodebuitenland;    // at most 9
    AnsiString plaatsbuitenland;
    AnsiString landcode;  // a known country code only
    bool postcodegeldig = false;
    bool postcodegevuld = false;
};

extern TXbrlAdres XbrlAdres;

// The members of the two address tuples (abroad and Dutch) under one parent tuple.
struct TXbrlAdresLeden {
    std::uint16_t Buitenland, StraatB, HuisnummerB, PostcodeB, PlaatsB, LandB;
    std::uint16_t Binnenland, Huisletter, Toevoeging, Huisnummer, Plaats, Postcode, Straat;
};
// The taxonomy names the members after their parent: the members under the parent element Ouder.
#define VIT_XBRL_ADRES_LEDEN(Ouder)                                                                          \
    TXbrlAdresLeden {                                                                                        \
        XbrlEl::Ouder##_AddressAbroadPresentation, XbrlEl::Ouder##_AddressAbroadPresentation_StreetNameAbroad, \
            XbrlEl::Ouder##_AddressAbroadPresentation_HouseNumberAbroad,                                     \
            XbrlEl::Ouder##_AddressAbroadPresentation_PostalCodeAbroad,                                      \
            XbrlEl::Ouder##_AddressAbroadPresentation_PlaceOfResidenceAbroad,                                \
            XbrlEl::Ouder##_AddressAbroadPresentation_CountryCodeISO, XbrlEl::Ouder##_AddressPresentation,   \
            XbrlEl::Ouder##_AddressPresentation_HouseLetterNL,                                               \
            XbrlEl::Ouder##_AddressPresentation_HouseNumberAddition,                                         \
            XbrlEl::Ouder##_AddressPresentation_HouseNumberNL,                                               \
            XbrlEl::Ouder##_AddressPresentation_PlaceOfResidenceNL,                                          \
            XbrlEl::Ouder##_AddressPresentation_PostalCodeNL, XbrlEl::Ouder##_AddressPresentation_StreetNameNL \
    }

// A house number beyond 32 bits is a range error (rt::ERangeError), never wrapped.
void VulXbrlAdres(std::string_view Straat, std::string_view Huisnummer, std::string_view Toevoeging,
                  std::string_view Postcode, std::string_view Plaats, std::string_view Land);

// Makes the enterprise at Index (0-based) current, so that the facts that follow are its own. Annual
// accounts that cannot be read would leave the enterprise current before in their place: the build is
// refused with a message to the builder that names the enterprise, and the answer is false.
bool MaakOndernemingHuidig(TXBuilderCust* Bouwer, std::int32_t Index);

// False only for a person on the Dutch-period variant who files an M return.
bool VariantNietNLDOfGeenMBiljet(int Persoon);
bool IsSoort1(int Code);
bool IsSoort2(int Code);
bool IsSoort3(int Code);
// No card of the code for these person letters has a description; a code outside the table is a range
// error. The cards are walked through the current-card buffer.
bool CodeZonderGemarkeerdeKaart(std::string_view Code, std::string_view Personen);
bool PersoonZonderGemarkeerdeKaart(bool Doen, std::string_view Code, int Persoon);

// The base of every income-tax tuple set: the person it describes and the accessors that turn the
// return's tables and the specification table into element values and messages.
class TXBRL_ICust : public TXBRL_Custom {
public:
    // A cube letter the income-tax return does not know raises rt::Exception.
    explicit TXBRL_ICust(char Cube);

    // True: the set describes the other person than its builder's.
    bool IsPartnerTuple = false;
    bool MilieuSpecificatie = false;

    // The builder's person, or the other one for a partner set. Needs a person's builder.
    int Persoon() const;

    static AnsiString JaNee(bool Vlag) { return Vlag ? "j" : "n"; }
    static AnsiString JaOfLeeg(bool Vlag) { return Vlag ? "j" : ""; }
    static AnsiString Telefoonnummer(std::string_view S);
    AnsiString CodeJaNee(int Item) const;

    // Entry n (0..209) of the person's short-value record: column n div 70, element n mod 70. Item i of
    // the total column is entry i + 39.
    std::int32_t KorteWaardeNummer(std::int32_t n) const;
    std::int32_t KortWaarde(int Item) const;
    std::int32_t Waarde(int Item, int Extra) const;
    std::int32_t WaardeEntiteit(int Entiteit, int Item) const;
    std::int32_t WaardeVariant0(int Item) const;
    std::int32_t WaardeGezamenlijk(int Item) const;
    // Item of the pair's entity in the person's variant (KiesEntiteit): the joint entity in variant 1 and for a
    // couple computed together over their one Dutch period, else the person's. A personal deduction of the pair
    // there is its total of which each partner's part is his.
    std::int32_t WaardePaar(int Item) const;
    std::int32_t PersoonsItem(int Item) const;
    std::int32_t TotaalItem(int Item) const;
    // On an M return the person's Dutch-period row of the totals.
    std::int32_t TotaalItemKolom(int Item) const;
    // The fiscal start (Begin) or end column of the current enterprise's balance entry, or of a
    // specification post (21001..21200): column 6 or 3.
    static std::int32_t JaarstukWaarde(int Item, bool Begin);

    bool MeldNegatieveBedragen(int Kolom, std::uint16_t Element, std::string_view Melding);
    void ControleerDatum(std::string_view Datum, std::uint16_t Element, AnsiString& Resultaat);
    void VulTariefSpecificaties();
    // The person's incomes taxed elsewhere at a limited rate, as VulTariefSpecificaties collects them;
    // the number of rows (0 to 2), counted in SpecOmschreven only.
    std::int32_t VerzamelPersoonsRegels();
    // The enterprise current on entry is current again on every way out. -1 when an enterprise's annual
    // accounts cannot be read: the build is refused (MaakOndernemingHuidig).
    std::int32_t VulMilieuSpecificaties();
    static std::int32_t VulPercelenJaarstuk();
    // The person's parcels taken to private, when the page "0816.50" counts a complete one (total 1207, as
    // the form and the report print them).
    std::int32_t VulPercelenPersoon() const;

protected:
    void DefineTaxData() override;
};
