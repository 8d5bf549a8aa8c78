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

using rt::AnsiString;
using rt::Int32;

class TWbStream;

// A card as its bytes: the fields are read and written at their offsets, so the bytes that no use
// names are kept as they came. Reals are 10-byte extended values.
template <std::size_t N>
struct TInvesteringsKaartBytes {
    static constexpr std::size_t Grootte = N;
    std::array<uint8_t, N> Bytes{};

    Int32 Getal(std::size_t off, int i = 0) const { return rt::bytes::getI32(Plaats(off + 4 * i, 4)); }
    void ZetGetal(std::size_t off, int i, Int32 v) { rt::bytes::putI32(Plaats(off + 4 * i, 4), v); }
    void ZetGetal(std::size_t off, Int32 v) { ZetGetal(off, 0, v); }
    long double Reeel(std::size_t off, int i = 0) const { return rt::bytes::getExtended(Plaats(off + 10 * i, 10)); }
    void ZetReeel(std::size_t off, int i, long double v) { rt::bytes::putExtended(Plaats(off + 10 * i, 10), v); }
    AnsiString Tekst(std::size_t off, std::size_t capaciteit) const {
        return rt::bytes::getShortString(Plaats(off, capaciteit + 1), capaciteit);
    }
    void ZetTekst(std::size_t off, std::size_t capaciteit, std::string_view s) {
        rt::bytes::putShortString(Plaats(off, capaciteit + 1), capaciteit, s);
    }
    // The length of a text as Tekst reads it, and whether it reads as s, without making the string: the
    // recalculation asks this of every card, most of them blank.
    std::size_t TekstLengte(std::size_t off, std::size_t capaciteit) const {
        const std::size_t n = *Plaats(off, capaciteit + 1);
        return n < capaciteit ? n : capaciteit;
    }
    bool TekstIs(std::size_t off, std::size_t capaciteit, std::string_view s) const {
        const std::size_t n = TekstLengte(off, capaciteit);
        return n == s.size() && (n == 0 || std::memcmp(Plaats(off, capaciteit + 1) + 1, s.data(), n) == 0);
    }
    // A run of n bytes set to zero: a range of figures cleared at once (a real 0 is ten zero bytes).
    void Wis(std::size_t off, std::size_t n) { std::memset(Plaats(off, n), 0, n); }
    // A real stored from its ten bytes, made once by ExtendedBytes for a value that many cards get.
    void ZetReeelBytes(std::size_t off, int i, const std::array<uint8_t, 10>& v) {
        std::memcpy(Plaats(off + 10 * i, 10), v.data(), v.size());
    }
    uint8_t Soort() const { return Bytes[0]; }
    uint16_t Nummer() const { return rt::bytes::get16(&Bytes[1]); }
    void ZetNummer(uint16_t n) { rt::bytes::put16(&Bytes[1], n); }
    AnsiString Omschrijving() const { return Tekst(3, 21); }
    bool ZonderOmschrijving() const { return TekstLengte(3, 21) == 0; }
    void ZetOmschrijving(std::string_view s) { ZetTekst(3, 21, s); }
    AnsiString Investeringsdatum() const { return Tekst(25, 8); }
    AnsiString InGebruikDatum() const { return Tekst(34, 8); }
    bool ZonderInvesteringsdatum() const { return TekstLengte(25, 8) == 0; }
    bool ZonderInGebruikDatum() const { return TekstLengte(34, 8) == 0; }

    bool operator==(const TInvesteringsKaartBytes&) const = default;

private:
    // A field outside the card is a programming error.
    uint8_t* Plaats(std::size_t off, std::size_t n) { return &Bytes.at(off + n - 1) - (n - 1); }
    const uint8_t* Plaats(std::size_t off, std::size_t n) const { return &Bytes.at(off + n - 1) - (n - 1); }
};

// Enterprise investment card, 449 bytes. Arrays of three hold [filer, partner, whole enterprise].
struct TOndernemingsKaart : TInvesteringsKaartBytes<449> {
    enum : std::size_t {
        Bedrag = 43, Betaald = 55, KiaPercentage = 67, Meldingsvlag = 79, Kia = 103, EerderAfgetrokken = 115,
        KiaDitJaar = 127, Leeg139 = 139, Eia = 151, Mia = 163, Leeg175 = 175, MiaDitJaar = 187, Aftrek = 199,
        EiaDitJaar = 211, AftrekDitJaar = 223, AftrekVolgendJaar = 235, KiaBasis = 247, EiaBasis = 259,
        MiaBasis = 271, Leeg283 = 283, Sorteersleutel = 323, MiaPercentage = 331, EigendomsPercentage = 361,
        EiaPercentage = 391, KiaVlag = 421, Caribisch = 423, Categorie = 425, Meldingsnummer = 429,
    };
    Int32 Ingevuld(std::size_t off) const { return Getal(off, 2); }
};
static_assert(TOndernemingsKaart::Grootte == 449);

// Person investment card, 205 bytes: special investments (101-200), divestments (201-250) and earlier
// years' investments (251-300).
struct TPriveKaart : TInvesteringsKaartBytes<205> {
    enum : std::size_t {
        Bedrag = 43, Betaald = 47, KiaPercentage = 51, Meldingsvlag = 55, Kia = 63, ToegepasteAftrek = 63,
        Overdrachtsprijs = 67, EerderAfgetrokken = 67, KiaDitJaar = 71, Leeg75 = 75, Eia = 79, Mia = 83,
        Leeg87 = 87, MiaDitJaar = 91, Aftrek = 95, EiaDitJaar = 99, AftrekDitJaar = 103, Desinvestering = 103,
        AftrekVolgendJaar = 107, KiaBasis = 111, EiaBasis = 115, MiaBasis = 119, EigenBetaald = 123,
        EigenBedrag = 127, Volgnummer = 131, Sorteersleutel = 139, MiaPercentage = 147, Percentage = 147,
        Aandeel = 157, EiaPercentage = 167, KiaVlag = 177, Caribisch = 179, Categorie = 181,
        Meldingsnummer = 185, Soortcode = 203,
    };
    uint8_t Persoon() const { return Bytes[0]; }
    void ZetPersoon(uint8_t p) { Bytes[0] = p; }
};
static_assert(TPriveKaart::Grootte == 205);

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
