#pragma once
// Investment cards and the investment deduction: the card stores of the enterprise and the persons,
// their byte layouts (the return file and the annual-accounts file store the cards as whole records),
// and the calculation of the small-scale, energy and environmental deductions and the divestment
// addition.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Bytes.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "returndata/RecordIndeling.h"

using rt::AnsiString;
using rt::Int32;

class TWbStream;

// The enterprise investment card, 449 bytes. Arrays of three hold [filer, partner, whole enterprise]: the
// third element of the entered fields is what the user types, the first two are computed. Amounts are
// Int32 in whole euros, percentages of KIA in hundredths; reals are 10-byte extended values; a flag is a
// one-character text holding "j" for yes.
struct TOndernemingsKaartIndeling : indeling::TVeldsoorten<TOndernemingsKaartIndeling> {
    static constexpr std::size_t Grootte = 449;

    static constexpr B Kaartsoort{"Kaartsoort", 0};  // 2 for every card after initialisation
    static constexpr W Kaartnummer{"Kaartnummer", 1};
    static constexpr T Omschr{"Omschr", 3, 21};
    static constexpr T DatInvest{"DatInvest", 25, 8};      // ddmmyyyy
    static constexpr T DatIngebruik{"DatIngebruik", 34, 8};
    static constexpr G Bedrag{"Bedrag", 43, 3};
    static constexpr G Betaald{"Betaald", 55, 3};  // paid in the book year
    static constexpr G KiaPercentage{"KiaPercentage", 67, 3};
    static constexpr G Meldingsvlag{"Meldingsvlag", 79, 3};  // 1: the notification number does not fit
    static constexpr V Bewaard91{"Bewaard91", 91, 12};
    static constexpr G Kia{"Kia", 103, 3};
    static constexpr G EerderAfgetrokken{"EerderAfgetrokken", 115, 3};  // earlier cards: taken in earlier years
    static constexpr G KiaDitJaar{"KiaDitJaar", 127, 3};
    static constexpr G Leeg139{"Leeg139", 139, 3};  // cleared by the calculation
    static constexpr G Eia{"Eia", 151, 3};
    static constexpr G Mia{"Mia", 163, 3};
    static constexpr G Leeg175{"Leeg175", 175, 3};  // cleared by the calculation
    static constexpr G MiaDitJaar{"MiaDitJaar", 187, 3};
    static constexpr G Aftrek{"Aftrek", 199, 3};  // KIA + EIA + MIA; earlier cards: entered in the third
    static constexpr G EiaDitJaar{"EiaDitJaar", 211, 3};
    static constexpr G AftrekDitJaar{"AftrekDitJaar", 223, 3};
    static constexpr G AftrekVolgendJaar{"AftrekVolgendJaar", 235, 3};
    static constexpr G KiaBasis{"KiaBasis", 247, 3};
    static constexpr G EiaBasis{"EiaBasis", 259, 3};
    static constexpr G MiaBasis{"MiaBasis", 271, 3};
    static constexpr G Leeg283{"Leeg283", 283, 3};  // cleared by the calculation
    static constexpr V Bewaard295{"Bewaard295", 295, 28};
    static constexpr G Sorteersleutel{"Sorteersleutel", 323};
    static constexpr V Bewaard327{"Bewaard327", 327, 4};
    static constexpr R MiaPercentage{"MiaPercentage", 331, 3};
    static constexpr R EigendomsPercentage{"EigendomsPercentage", 361, 2};  // filer and partner
    static constexpr V Bewaard381{"Bewaard381", 381, 10};
    static constexpr R EiaPercentage{"EiaPercentage", 391, 3};
    static constexpr T KiaVlag{"KiaVlag", 421, 1};
    static constexpr T Caribisch{"Caribisch", 423, 1};
    static constexpr T Categorie{"Categorie", 425, 1};  // "1"-"3" MIA categories, "4" energy, "5" none
    static constexpr V Bewaard427{"Bewaard427", 427, 2};
    static constexpr T Meldingsnummer{"Meldingsnummer", 429, 10};  // "M" or "E" and nine digits
    static constexpr V Bewaard440{"Bewaard440", 440, 9};

    static constexpr auto Velden = indeling::Lijst(
        Kaartsoort, Kaartnummer, Omschr, DatInvest, DatIngebruik, Bedrag, Betaald, KiaPercentage, Meldingsvlag,
        Bewaard91, Kia, EerderAfgetrokken, KiaDitJaar, Leeg139, Eia, Mia, Leeg175, MiaDitJaar, Aftrek, EiaDitJaar,
        AftrekDitJaar, AftrekVolgendJaar, KiaBasis, EiaBasis, MiaBasis, Leeg283, Bewaard295, Sorteersleutel,
        Bewaard327, MiaPercentage, EigendomsPercentage, Bewaard381, EiaPercentage, KiaVlag, Caribisch, Categorie,
        Bewaard427, Meldingsnummer, Bewaard440);
};
static_assert(indeling::Betegelt(TOndernemingsKaartIndeling::Velden, TOndernemingsKaartIndeling::Grootte));

// The person investment card, 205 bytes. One layout serves three uses: special investments (101-200),
// divestments (201-250) and earlier years' investments (251-300); a use's own name for a field is an alias
// beside it.
struct TPriveKaartIndeling : indeling::TVeldsoorten<TPriveKaartIndeling> {
    static constexpr std::size_t Grootte = 205;

    static constexpr B Kaartpersoon{"Kaartpersoon", 0};  // 0 filer, 1 partner
    static constexpr W Kaartnummer{"Kaartnummer", 1};
    // For a divestment the year of the investment.
    static constexpr T Omschr{"Omschr", 3, 21};
    static constexpr T DatInvest{"DatInvest", 25, 8};
    static constexpr T DatIngebruik{"DatIngebruik", 34, 8};
    static constexpr G Bedrag{"Bedrag", 43};
    static constexpr G Betaald{"Betaald", 47};
    static constexpr G KiaPercentage{"KiaPercentage", 51};
    static constexpr G Meldingsvlag{"Meldingsvlag", 55};
    static constexpr V Bewaard59{"Bewaard59", 59, 4};
    static constexpr G Kia{"Kia", 63};
    static constexpr G EerderAfgetrokken{"EerderAfgetrokken", 67};
    static constexpr G KiaDitJaar{"KiaDitJaar", 71};
    static constexpr G Leeg75{"Leeg75", 75};  // cleared by the calculation
    static constexpr G Eia{"Eia", 79};
    static constexpr G Mia{"Mia", 83};
    static constexpr G Leeg87{"Leeg87", 87};  // cleared by the calculation
    static constexpr G MiaDitJaar{"MiaDitJaar", 91};
    static constexpr G Aftrek{"Aftrek", 95};
    static constexpr G EiaDitJaar{"EiaDitJaar", 99};
    static constexpr G AftrekDitJaar{"AftrekDitJaar", 103};
    static constexpr G AftrekVolgendJaar{"AftrekVolgendJaar", 107};
    static constexpr G KiaBasis{"KiaBasis", 111};
    static constexpr G EiaBasis{"EiaBasis", 115};
    static constexpr G MiaBasis{"MiaBasis", 119};
    static constexpr G EigenBetaald{"EigenBetaald", 123};  // own share of the paid amount
    static constexpr G EigenBedrag{"EigenBedrag", 127};    // own share of the amount
    static constexpr G Volgnummer{"Volgnummer", 131};
    static constexpr V Bewaard135{"Bewaard135", 135, 4};
    static constexpr G Sorteersleutel{"Sorteersleutel", 139};
    static constexpr V Bewaard143{"Bewaard143", 143, 4};
    static constexpr R MiaPercentage{"MiaPercentage", 147};
    static constexpr R Aandeel{"Aandeel", 157};  // ownership share in percent
    static constexpr R EiaPercentage{"EiaPercentage", 167};
    static constexpr T KiaVlag{"KiaVlag", 177, 1};
    static constexpr T Caribisch{"Caribisch", 179, 1};
    static constexpr T Categorie{"Categorie", 181, 1};
    static constexpr V Bewaard183{"Bewaard183", 183, 2};
    static constexpr T Meldingsnummer{"Meldingsnummer", 185, 10};
    static constexpr V Bewaard196{"Bewaard196", 196, 7};
    static constexpr T Soortcode{"Soortcode", 203, 1};  // "b" outside the partnership at 100%, "a" another share

    // The divestment's names: the deduction applied at the time, the transfer price, the addition and the
    // percentage of the deduction.
    static constexpr G ToegepasteAftrek = Kia;
    static constexpr G Overdrachtsprijs = EerderAfgetrokken;
    static constexpr G Desinvestering = AftrekDitJaar;
    static constexpr R Percentage = MiaPercentage;

    static constexpr auto Velden = indeling::Lijst(
        Kaartpersoon, Kaartnummer, Omschr, DatInvest, DatIngebruik, Bedrag, Betaald, KiaPercentage, Meldingsvlag,
        Bewaard59, Kia, EerderAfgetrokken, KiaDitJaar, Leeg75, Eia, Mia, Leeg87, MiaDitJaar, Aftrek, EiaDitJaar,
        AftrekDitJaar, AftrekVolgendJaar, KiaBasis, EiaBasis, MiaBasis, EigenBetaald, EigenBedrag, Volgnummer,
        Bewaard135, Sorteersleutel, Bewaard143, MiaPercentage, Aandeel, EiaPercentage, KiaVlag, Caribisch, Categorie,
        Bewaard183, Meldingsnummer, Bewaard196, Soortcode);
};
static_assert(indeling::Betegelt(TPriveKaartIndeling::Velden, TPriveKaartIndeling::Grootte));

// A card as its bytes, read and written through its layout, so the bytes that no use names are kept as
// they came.
template <class L>
struct TInvesteringsKaartBytes : indeling::TByteRecord<L> {
    using indeling::TByteRecord<L>::Tekst;
    using indeling::TByteRecord<L>::ZetTekst;
    using indeling::TByteRecord<L>::TekstLengte;
    uint16_t Nummer() const { return this->Woord(L::Kaartnummer); }
    void ZetNummer(uint16_t n) { this->ZetWoord(L::Kaartnummer, n); }
    AnsiString Omschrijving() const { return Tekst(L::Omschr); }
    bool ZonderOmschrijving() const { return TekstLengte(L::Omschr) == 0; }
    void ZetOmschrijving(std::string_view s) { ZetTekst(L::Omschr, s); }
    AnsiString Investeringsdatum() const { return Tekst(L::DatInvest); }
    AnsiString InGebruikDatum() const { return Tekst(L::DatIngebruik); }
    bool ZonderInvesteringsdatum() const { return TekstLengte(L::DatInvest) == 0; }
    bool ZonderInGebruikDatum() const { return TekstLengte(L::DatIngebruik) == 0; }
};

// Enterprise investment card, 449 bytes.
struct TOndernemingsKaart : TInvesteringsKaartBytes<TOndernemingsKaartIndeling> {
    uint8_t Soort() const { return Byte(Kaartsoort); }
    void ZetSoort(uint8_t s) { ZetByte(Kaartsoort, s); }
    // The entered (third) element of an array of three.
    Int32 Ingevuld(GetalVeld v) const { return Getal(v, 2); }
    // The figures of the deduction's last run, three of each, cleared before a new run, in runs of adjacent
    // fields: KiaPercentage and Meldingsvlag; Kia; KiaDitJaar up to and including EiaDitJaar (AftrekDitJaar
    // stays); AftrekVolgendJaar up to and including Leeg283; and the two reals.
    void WisVorigeBerekening() {
        WisReeks(KiaPercentage, Meldingsvlag);
        Wis(Kia);
        WisReeks(KiaDitJaar, EiaDitJaar);
        WisReeks(AftrekVolgendJaar, Leeg283);
        Wis(EiaPercentage);
        Wis(MiaPercentage);
    }
};

// Person investment card, 205 bytes: special investments (101-200), divestments (201-250) and earlier
// years' investments (251-300).
struct TPriveKaart : TInvesteringsKaartBytes<TPriveKaartIndeling> {
    uint8_t Persoon() const { return Byte(Kaartpersoon); }
    void ZetPersoon(uint8_t p) { ZetByte(Kaartpersoon, p); }
    // The figures of the deduction's last run cleared before a new run, in runs of adjacent fields:
    // KiaPercentage and Meldingsvlag; Kia; KiaDitJaar up to and including EigenBedrag; and the two reals.
    void WisVorigeBerekening() {
        WisReeks(KiaPercentage, Meldingsvlag);
        Wis(Kia);
        WisReeks(KiaDitJaar, EigenBedrag);
        Wis(MiaPercentage);
        Wis(EiaPercentage);
    }
};

inline constexpr int AantalOndernemingsKaarten = 351;  // 0..350
inline constexpr int AantalPriveKaarten = 301;         // 0..300 per person
inline constexpr int EersteBijzondereKaart = 101;      // 101..200 per person, kept with the enterprise
inline constexpr int AantalBijzondereKaarten = 100;
inline constexpr std::size_t InvesteringsblokGrootte = 180;

// The special-investment cards of one enterprise: [person][card 101 + i].
using TBijzondereKaarten = std::array<std::array<TPriveKaart, AantalBijzondereKaarten>, 2>;

// The stores of the current return (empty until made).
extern std::vector<TOndernemingsKaart> OndernemingsInvesteringen;            // [0..350]
extern std::array<std::vector<TPriveKaart>, 2> PriveInvesteringen;           // [person][0..300]
extern TOndernemingsKaart LegeOndernemingsKaart;
extern TPriveKaart LegePriveKaart;
// The investments record of the return (record 1016), kept as bytes.
extern std::array<uint8_t, InvesteringsblokGrootte> Investeringsblok;

// Investeringstotalen: [person 0, 1, 2 enterprise][area 0 NL, 1 Caribbean, 2 both][regulation 101..120].
// The regulations used: small-scale (KIA), energy (EIA), environment (MIA), all qualifying investments
// and deductions together, special investments.
inline constexpr int RegelingKia = 101, RegelingEia = 102, RegelingMia = 103, RegelingAlle = 105,
                     RegelingBijzonder = 119;
struct TInvesteringsRegel {
    std::array<Int32, 23> Veld{};
    // The percentages as reals (rows 101 and 102): of the 2020 rules and of the rules before 2020.
    long double Percentage2020 = 0;
    long double PercentageVoor2020 = 0;
};
using TInvesteringstotalen = std::array<std::array<std::array<TInvesteringsRegel, 20>, 3>, 3>;
extern TInvesteringstotalen Investeringstotalen;
TInvesteringsRegel& Investeringsregel(int persoon, int gebied, int regeling);

// Card stores.
void MaakOndernemingsKaarten();
void GeefOndernemingsKaartenVrij();
void MaakPriveKaarten();
void GeefPriveKaartenVrij();
void LeegOndernemingsInvesteringsKaart();
void LeegPriveInvesteringsKaart();
void InitOndernemingsInvesteringen();
void InitPriveInvesteringen();
void InitJaarstukInvesteringen(TBijzondereKaarten& kaarten);
void WisInvesteringsTotalen();
Int32 AantalOndernemingsInvesteringen();
bool OndernemingsKaartGevuld(int index);
bool PriveKaartGevuld(int persoon, int index);
bool JaarstukKaartGevuld(const TBijzondereKaarten& kaarten, int persoon, int index);
TOndernemingsKaart& OndernemingsKaart(int index);
TPriveKaart& PriveKaart(int persoon, int index);

// Tests and shares.
bool DatumInBoekjaar(std::string_view datum);
bool JaarTot2020(std::string_view datum);
bool IsMilieuCategorie(std::string_view categorie);
bool IsEenmanszaak();
Int32 PersoonsAandeel(const TWbStream& onderneming, int persoon, Int32 bedrag);
long double PersoonsPercentage(const TWbStream& onderneming, int persoon);
AnsiString AandeelTekst(const TWbStream& onderneming);

// Sorting.
void SorteerOndernemingsKaarten(int van, int tot);
void SorteerPriveKaarten(int persoon, int van, int tot);
void SorteerJaarstukKaarten(TBijzondereKaarten& kaarten);

// Accumulators.
void TelOpInvesteringen(int persoon, int gebied, int regeling, Int32 heel, Int32 aandeel);
void TelOpInGebruik(int persoon, int gebied, int regeling, Int32 heel, Int32 aandeel);
void TelOpAftrek(int persoon, int gebied, int regeling, Int32 aftrek, Int32 ditJaar);
void TelRegelingenOp();

// Calculation.
void BerekenInvesteringsaftrek(TWbStream& onderneming, TBijzondereKaarten& kaarten);
void BerekenDesinvesteringen(int persoon);
void BerekenVoorgaandeJarenPrive(int persoon);
void BerekenInvesteringen(TWbStream& onderneming, TBijzondereKaarten& kaarten, int persoon);
void BerekenVoorgaandJaarOndernemingsKaart();
void BerekenVoorgaandJaarPriveKaart();
void ZetPercentageBijzondereInvestering();

// The sort keys of undated cards.
inline constexpr Int32 SleutelLeeg = 536870969;
inline constexpr Int32 SleutelMetOmschrijving = 536860969;
inline constexpr Int32 SleutelMetBedrag = 536850969;
