/*
 * Works out the investment deductions of an enterprise, the additions for divestments, and what
 * earlier years' deductions leave for this year and later. BerekenInvesteringsaftrek makes two
 * passes over the cards: the first writes each person's share and adds the amounts up in
 * Investeringstotalen, then the percentages are read off those totals, and the second pass applies
 * them card by card. The order is fixed, because a percentage depends on the sum of the cards and
 * no card can be settled before all are counted. In the totals and in the enterprise cards' slots,
 * 0 is the filer, 1 the partner and 2 the enterprise as a whole. Divestments and private
 * earlier-year cards live in a store per person and report through PersoonsItem instead of the
 * shared totals.
 */
#include "returndata/Investeringen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Rounding.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsrecords.h"

namespace ck = rt::checked;
using OK = TOndernemingsKaart;
using PK = TPriveKaart;

// Empty until OndernemingsKaart first asks for a card. Cards 1 to 100 are this year's investments
// and 301 to 350 those of earlier years; the loops below rely on these ranges.
std::vector<TOndernemingsKaart> OndernemingsInvesteringen;
// One store per person: cards 201 to 250 are divestments, 251 to 300 earlier years' investments.
std::array<std::vector<TPriveKaart>, 2> PriveInvesteringen;
// Serves two purposes: InitOndernemingsInvesteringen copies it into every card, and
// BerekenVoorgaandJaarOndernemingsKaart calculates on it. Whatever is still in it at an Init
// therefore lands in all cards, so it must be emptied first when blank cards are wanted.
TOndernemingsKaart LegeOndernemingsKaart;
// The same double use as LegeOndernemingsKaart, for the private and the special-investment cards.
TPriveKaart LegePriveKaart;
std::array<uint8_t, InvesteringsblokGrootte> Investeringsblok{};
// Indexed by person, area and regulation. In Veld, 0 and 4 hold the amounts invested (share,
// whole), 1 and 2 those taken into use (share, whole), 5 and 6 the payments on cards not yet in
// use (this year's, earlier years'), 7 and 9 the KIA percentage times 100 (2020, before 2020).
// Fields 11 to 13 are the deduction, its part for this year and its part for later; 14 to 17 the
// earlier years' deduction, the part already taken, this year's part and the later part.
TInvesteringstotalen Investeringstotalen;
PERSOONSRECORD(Paar, OndernemingsInvesteringen);  // the current enterprise's, which goes with its owner
PERSOONSRECORD(PersoonEigenRegel, PriveInvesteringen);
PERSOONSRECORD(Paar, LegeOndernemingsKaart);
PERSOONSRECORD(Paar, LegePriveKaart);
PERSOONSDELEN(Investeringsblok, "Investeringsblok",
              persoonsrecords::AlsBytes(Investeringsblok).first(InvesteringsblokGrootte / 2),
              persoonsrecords::AlsBytes(Investeringsblok).last(InvesteringsblokGrootte / 2));
// Only rows 0 and 1 are a person's part; row 2, the whole, belongs to neither.
PERSOONSDELEN(Investeringstotalen, "Investeringstotalen", persoonsrecords::AlsBytes(Investeringstotalen[0]),
              persoonsrecords::AlsBytes(Investeringstotalen[1]));

namespace {

constexpr int Kia = RegelingKia, Eia = RegelingEia, Mia = RegelingMia, Alle = RegelingAlle, Bijzonder = RegelingBijzonder;

// Cards whose sort key lies below this day number take the percentages from before 2020; the day
// itself already counts as 2020. The conversion is done once, at the first call.
Int32 Referentiedag() {
    static const Int32 r = DatumNaarDagnummer("01012020");
    return r;
}

bool IsJ(std::string_view s) { return s == "j"; }

// Gives area 0 or 1. Area 2 of the totals is no card's own area: it holds the sums of both, made
// in the last step.
int Gebied(bool caribisch) { return caribisch ? 1 : 0; }

// Trunc(x + nudge) for the deductions of one card.
Int32 Deel(Int32 bedrag, long double percentage) { return rt::truncNudge(bedrag * percentage / 100, 0.99L); }

// The sort key of a dated or undated card, with "..." for a card that has only a date or an amount. A date
// of six digits that an earlier edition stored counts in its century as the card shows it: the key also
// decides which year's rules the card takes.
template <typename Kaart>
void ZetSleutel(Kaart& k, typename Kaart::GetalVeld sleutel, Int32 bedrag) {
    // A date goes before a description and a description before an amount. A card with none of the
    // three gets SleutelLeeg and no "...", so an empty card stays empty.
    const bool zonderDatum = k.ZonderInvesteringsdatum();
    Int32 waarde = SleutelLeeg;
    if (!zonderDatum) {
        waarde = DatumNaarDagnummer(DatumMetEeuw(k.Investeringsdatum()));
    } else if (!k.ZonderOmschrijving()) {
        waarde = SleutelMetOmschrijving;
    } else if (bedrag != 0) {
        k.ZetOmschrijving("...");
        waarde = SleutelMetBedrag;
    }
    if (k.ZonderOmschrijving() && (!zonderDatum || bedrag != 0)) k.ZetOmschrijving("...");
    k.ZetGetal(sleutel, waarde);
}

// The ten bytes of a real, made once for a value that every card of a run gets.
std::array<uint8_t, 10> ExtendedBytes(long double v) {
    std::array<uint8_t, 10> b{};
    rt::bytes::putExtended(b.data(), v);
    return b;
}

// Callers pass the whole amount of the card, not a share, and the code is read from person 0
// whoever is being counted. A card so passes or fails for both persons alike, and in both passes.
bool EnergieMinimum(Int32 bedrag) { return InvesteringBovenMinimum(1, bedrag, PersoonsCode(0, 12124) == "j"); }

// The deductions of one share of a card, shared by the enterprise and the special-investment cards.
struct Delen {
    // The sums hold for each set: aftrek is kia + eia + mia, and ditJaar the sum of the three
    // parts for this year. Mind the units: kiaPercentage is in hundredths of a percent (28% is
    // 2800), the two real percentages are in percent.
    Int32 kia = 0, eia = 0, mia = 0, aftrek = 0, kiaDitJaar = 0, eiaDitJaar = 0, miaDitJaar = 0, ditJaar = 0,
          volgendJaar = 0, kiaPercentage = 0;
    long double eiaPercentage = 0, miaPercentage = 0;
    bool meldingAfwijkend = false;
};

void VerdeelOverJaren(Delen& d, Int32 betaald, bool inGebruik);

// The deductions of one share of a card; the caller adds them to the totals (TelDelenOp).
Delen BerekenDelen(int persoon, int gebied, bool voor2020, bool kiaVlag, std::string_view categorie,
                   std::string_view meldingsnummer, Int32 bedrag, Int32 aandeel, Int32 betaald, bool inGebruik) {
    Delen d;
    // The rule must already carry its percentages, so this works only after the step that derives
    // them from the first pass.
    const TInvesteringsRegel& kiaRegel = Investeringsregel(persoon, gebied, Kia);
    if (kiaVlag) {
        // The nudge of 0.99 rounds a broken amount up: a share of 10001 at 28% is 2800.28, which
        // becomes 2801.
        d.kia = Deel(aandeel, voor2020 ? kiaRegel.PercentageVoor2020 : kiaRegel.Percentage2020);
        d.kiaPercentage = kiaRegel.Veld[voor2020 ? 9 : 7];
    }
    if (EnergieMinimum(bedrag)) {
        // One card can have the KIA together with either the EIA or the MIA, but not with both,
        // since the category decides between them.
        if (categorie == "4") {
            const TInvesteringsRegel& r = Investeringsregel(persoon, gebied, Eia);
            d.eiaPercentage = voor2020 ? r.PercentageVoor2020 : r.Percentage2020;
            d.eia = Deel(aandeel, d.eiaPercentage);
            d.meldingAfwijkend = MeldingsnummerAfwijkend(meldingsnummer, 'E');
        } else if (IsMilieuCategorie(categorie)) {
            // This percentage depends on the category of the card as well as on the person's
            // invested total, so it is asked per card and not stored in the rule like the other
            // two.
            d.miaPercentage = MiaPercentage(categorie, Investeringsregel(persoon, gebied, Mia).Veld[0]);
            d.mia = Deel(aandeel, d.miaPercentage);
            d.meldingAfwijkend = MeldingsnummerAfwijkend(meldingsnummer, 'M');
        }
    }
    VerdeelOverJaren(d, betaald, inGebruik);
    return d;
}

// The deduction of the parts and what of it is for this year and for later years.
void VerdeelOverJaren(Delen& d, Int32 betaald, bool inGebruik) {
    d.aftrek = ck::add(ck::add(d.kia, d.eia), d.mia);
    d.kiaDitJaar = d.kia;
    d.eiaDitJaar = d.eia;
    d.miaDitJaar = d.mia;
    // A card in use takes its full deduction this year. Otherwise the amount paid is spread over
    // the parts in proportion: kia 2800 and eia 4500 with 5000 paid give 1918 and 3082, leaving
    // 2300 for later. A payment above the deduction is cut back to each part, and without payment
    // everything moves on. The test on aftrek also prevents a division by zero.
    if (!inGebruik && d.aftrek > 0) {
        auto ditJaar = [&](Int32 deel) {
            // The product is made in long double, as two large Int32 amounts multiplied could
            // overflow.
            return Kleinste(deel, rt::truncNudge(static_cast<long double>(deel) * betaald / d.aftrek, 0.5L));
        };
        d.kiaDitJaar = ditJaar(d.kia);
        d.eiaDitJaar = ditJaar(d.eia);
        d.miaDitJaar = ditJaar(d.mia);
    }
    d.ditJaar = ck::add(ck::add(d.kiaDitJaar, d.eiaDitJaar), d.miaDitJaar);
    d.volgendJaar = Grootste(0, ck::sub(d.aftrek, d.ditJaar));
}

void TelDelenOp(int persoon, int gebied, const Delen& d) {
    TelOpAftrek(persoon, gebied, Kia, d.kia, d.kiaDitJaar);
    TelOpAftrek(persoon, gebied, Eia, d.eia, d.eiaDitJaar);
    TelOpAftrek(persoon, gebied, Mia, d.mia, d.miaDitJaar);
}

// Each person's part of a card is rounded up, so that the two parts can come to a euro more than the whole
// card's deduction: the partner's part gives way (the filer keeps the larger, as with the enterprise's
// results), and never to below 0.
void BegrensOpGeheel(const Delen& filer, Delen& partner, const Delen& geheel, Int32 betaald, bool inGebruik) {
    // With two halves of 10001 each person's share is rounded to 5001, and at 28% each gets 1401,
    // while the whole card gives 2801. The filer keeps 1401 and the partner goes down to 1400.
    const auto begrens = [](Int32 a, Int32& b, Int32 heel) {
        b = Kleinste(b, Grootste(0, ck::sub(heel, a)));
    };
    // The old parts are kept for comparison: if one was lowered, aftrek and the split over the
    // years still rest on the old amount and have to be made again.
    const Delen voor = partner;
    begrens(filer.kia, partner.kia, geheel.kia);
    begrens(filer.eia, partner.eia, geheel.eia);
    begrens(filer.mia, partner.mia, geheel.mia);
    if (partner.kia != voor.kia || partner.eia != voor.eia || partner.mia != voor.mia)
        VerdeelOverJaren(partner, betaald, inGebruik);
}

// Counts one card for its regulations (first pass).
void TelKaart(int persoon, int gebied, bool kiaVlag, bool inGebruik, std::string_view categorie, Int32 bedrag,
              Int32 aandeel) {
    // The amounts taken into use are counted for the KIA only; the other two regulations get just
    // their invested amounts.
    if (kiaVlag) {
        TelOpInvesteringen(persoon, gebied, Kia, bedrag, aandeel);
        if (inGebruik) TelOpInGebruik(persoon, gebied, Kia, bedrag, aandeel);
    }
    if (EnergieMinimum(bedrag)) {
        if (categorie == "4") TelOpInvesteringen(persoon, gebied, Eia, bedrag, aandeel);
        else if (IsMilieuCategorie(categorie)) TelOpInvesteringen(persoon, gebied, Mia, bedrag, aandeel);
    }
}

Int32 Eigenaar(const TWbStream& o) { return o.Ondernemingsrecord.Eigenaar(); }

// The rule for an earlier year's card: this year's and next year's part of the deduction left.
void VoorgaandJaar(Int32 aftrek, Int32 eerder, Int32 betaald, bool inGebruik, Int32& ditJaar, Int32& volgendJaar) {
    // With a deduction of 5000, of which 1200 was taken earlier, 3800 is left. In use, all of it
    // falls in this year; not in use and with 3000 paid, 3000 falls in this year and 800 in later
    // years. A deduction taken beyond the total leaves 0, not a negative rest.
    const Int32 rest = Grootste(0, ck::sub(aftrek, eerder));
    if (inGebruik) {
        ditJaar = rest;
        volgendJaar = 0;
    } else {
        ditJaar = Kleinste(betaald, rest);
        volgendJaar = Grootste(0, ck::sub(ck::sub(aftrek, eerder), ditJaar));
    }
}

// Sorts the cards stably on a key read once per card (the comparison would decode it at every step),
// and moves no card when they are in order already, as most are at every recalculation.
template <typename Kaart, typename Sleutel>
void SorteerStabiel(Kaart* begin, Kaart* eind, Sleutel sleutel) {
    using S = decltype(sleutel(*begin));
    std::vector<std::pair<S, std::size_t>> volgorde;
    volgorde.reserve(static_cast<std::size_t>(eind - begin));
    // Each key is paired with the card's old position, from which the sorted order is later read
    // back.
    for (Kaart* k = begin; k != eind; ++k) volgorde.emplace_back(sleutel(*k), volgorde.size());
    auto kleiner = [](const std::pair<S, std::size_t>& a, const std::pair<S, std::size_t>& b) { return a.first < b.first; };
    if (std::is_sorted(volgorde.begin(), volgorde.end(), kleiner)) return;
    std::stable_sort(volgorde.begin(), volgorde.end(), kleiner);
    // The cards are read from a copy, because writing them back in place would overwrite cards
    // that still have to be moved.
    const std::vector<Kaart> kopie(begin, eind);
    for (std::size_t i = 0; i < volgorde.size(); ++i) begin[i] = kopie[volgorde[i].second];
}

template <typename Kaart>
void SorteerOp(Kaart* begin, Kaart* eind, typename Kaart::GetalVeld sleutel, int eersteNummer) {
    SorteerStabiel(begin, eind, [&](const Kaart& k) { return k.Getal(sleutel); });
    // Numbers are handed out again after sorting, so that a card's number stays equal to its index
    // in the store. BerekenVoorgaandeJarenPrive depends on this when it takes the number as sort
    // key.
    int n = eersteNummer;
    for (Kaart* k = begin; k != eind; ++k) k->ZetNummer(static_cast<uint16_t>(n++));
}

}  // namespace

// Regulations are numbered from 101, so regulation 101 sits at position 0. The result is a
// reference into the totals: callers write through it.
TInvesteringsRegel& Investeringsregel(int persoon, int gebied, int regeling) {
    return Investeringstotalen[ck::index(persoon, 0, 2)][ck::index(gebied, 0, 2)][ck::index(regeling, 101, 120) - 101];
}

// ---- Card stores ----------------------------------------------------------------------------------

void MaakOndernemingsKaarten() { OndernemingsInvesteringen.resize(AantalOndernemingsKaarten); }
// References to cards taken before this call are no longer valid. The next OndernemingsKaart makes
// the store again, with default cards that have not been through InitOndernemingsInvesteringen.
void GeefOndernemingsKaartenVrij() { OndernemingsInvesteringen.clear(); }
void MaakPriveKaarten() {
    for (auto& p : PriveInvesteringen) p.resize(AantalPriveKaarten);
}
void GeefPriveKaartenVrij() {
    for (auto& p : PriveInvesteringen) p.clear();
}
void LeegOndernemingsInvesteringsKaart() { LegeOndernemingsKaart = {}; }
void LeegPriveInvesteringsKaart() { LegePriveKaart = {}; }

TOndernemingsKaart& OndernemingsKaart(int index) {
    // Because the store is made on demand, callers need no separate step to create it.
    if (OndernemingsInvesteringen.empty()) MaakOndernemingsKaarten();
    return OndernemingsInvesteringen.at(static_cast<std::size_t>(ck::index(index, 0, AantalOndernemingsKaarten - 1)));
}

TPriveKaart& PriveKaart(int persoon, int index) {
    auto& p = PriveInvesteringen.at(static_cast<std::size_t>(ck::index(persoon, 0, 1)));
    // This makes the stores of both persons; one that already has its cards keeps them, as
    // resizing to the same size changes nothing.
    if (p.empty()) MaakPriveKaarten();
    return p.at(static_cast<std::size_t>(ck::index(index, 0, AantalPriveKaarten - 1)));
}

void InitOndernemingsInvesteringen() {
    MaakOndernemingsKaarten();
    for (int i = 0; i < AantalOndernemingsKaarten; ++i) {
        TOndernemingsKaart& k = OndernemingsKaart(i);
        // The copy replaces the whole card, so the number and the kind have to be set after it.
        k = LegeOndernemingsKaart;
        k.ZetNummer(static_cast<uint16_t>(i));
        k.ZetSoort(2);
    }
}

void InitPriveInvesteringen() {
    MaakPriveKaarten();
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < AantalPriveKaarten; ++i) {
            TPriveKaart& k = PriveKaart(p, i);
            // As with the enterprise cards, the copy comes first; number and person would be lost
            // otherwise.
            k = LegePriveKaart;
            k.ZetNummer(static_cast<uint16_t>(i));
            k.ZetPersoon(static_cast<uint8_t>(p));
        }
}

void InitJaarstukInvesteringen(TBijzondereKaarten& kaarten) {
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < AantalBijzondereKaarten; ++i) {
            TPriveKaart& k = kaarten[p][i];
            k = LegePriveKaart;
            // The number runs on from EersteBijzondereKaart while the array index starts at 0;
            // SorteerJaarstukKaarten numbers them the same way after sorting.
            k.ZetNummer(static_cast<uint16_t>(EersteBijzondereKaart + i));
            k.ZetPersoon(static_cast<uint8_t>(p));
        }
}

void WisInvesteringsTotalen() {
    Investeringstotalen = {};
    Investeringsblok = {};
}

Int32 AantalOndernemingsInvesteringen() {
    Int32 n = 0;
    for (int i = 1; i <= 100; ++i) {
        const TOndernemingsKaart& k = OndernemingsKaart(i);
        // A card with nothing but a date is not counted here, although OndernemingsKaartGevuld
        // does call it filled. The deduction's first pass gives such a card the description "...",
        // after which it counts too.
        if (!k.Omschrijving().empty() || k.Ingevuld(OK::Bedrag) != 0) ++n;
    }
    return n;
}

bool OndernemingsKaartGevuld(int index) {
    const TOndernemingsKaart& k = OndernemingsKaart(index);
    return !k.Omschrijving().empty() || !k.Investeringsdatum().empty() || !k.InGebruikDatum().empty() ||
           k.Ingevuld(OK::Bedrag) != 0 || k.Ingevuld(OK::Betaald) != 0;
}

namespace {
bool PersoonskaartGevuld(const TPriveKaart& k) {
    return !k.Omschrijving().empty() || !k.Investeringsdatum().empty() || !k.InGebruikDatum().empty() ||
           k.Getal(PK::Bedrag) != 0 || k.Getal(PK::Betaald) != 0;
}
}  // namespace

bool PriveKaartGevuld(int persoon, int index) { return PersoonskaartGevuld(PriveKaart(persoon, index)); }

// The index is a card number from 101 to 200, of which 101 is the first place in the array.
bool JaarstukKaartGevuld(const TBijzondereKaarten& kaarten, int persoon, int index) {
    return PersoonskaartGevuld(kaarten.at(static_cast<std::size_t>(ck::index(persoon, 0, 1)))
                                   .at(static_cast<std::size_t>(ck::index(index, 101, 200) - 101)));
}

// ---- Tests and shares -----------------------------------------------------------------------------

namespace {
bool JaarIsGetal(std::string_view datum) {
    Int32 jaar = 0;
    // Dates are ddmmyyyy, so the year starts at position 4. The length is tested first because
    // substr throws when its start lies past the end of the text.
    return datum.size() >= 5 && StrNaarInt(datum.substr(4, 4), jaar);
}
}  // namespace

// Cards of earlier editions may keep a date of six digits (ddmmyy): it is read with its century, as the
// sort key reads it, and compared with the book year's dates of eight. The card itself keeps it as stored.
bool DatumInBoekjaar(std::string_view datum) {
    const AnsiString d = DatumMetEeuw(datum);
    // An empty date, or one without a readable year, means not in use; the deduction then follows
    // the amount paid.
    if (d.empty() || !JaarIsGetal(d)) return false;
    // Both end dates belong to the book year: the tests refuse only a date before the first or
    // after the last.
    return !DatumEerder(d, JaarstukTekst(1)) && !DatumEerder(JaarstukTekst(2), d);
}

bool JaarTot2020(std::string_view datum) {
    const AnsiString d = DatumMetEeuw(datum);
    Int32 jaar = 0;
    // Looks at the year alone and has no lower bound, unlike DatumInBoekjaar: 31122020 passes,
    // 01012021 does not.
    return !d.empty() && d.size() >= 5 && StrNaarInt(d.substr(4, 4), jaar) && jaar <= 2020;
}

bool IsMilieuCategorie(std::string_view categorie) { return categorie == "1" || categorie == "2" || categorie == "3"; }

bool IsEenmanszaak() { return JaarstukTekst(0) == "1"; }

namespace {

// A person's part of an amount of the enterprise: the shares asked once for all its cards.
struct TAandelen {
    explicit TAandelen(const TWbStream& onderneming)
        : eigenaar(Eigenaar(onderneming)), eenmanszaak(IsEenmanszaak()),
          percentage{PersoonsPercentage(onderneming, 0), PersoonsPercentage(onderneming, 1)},
          percentageBytes{ExtendedBytes(percentage[0]), ExtendedBytes(percentage[1])} {}
    // The owner of a sole proprietorship gets the unrounded whole. Otherwise owner 2 stands for
    // both persons, and with a single owner the other gets 0. Shares are rounded to the nearest
    // euro, half upwards, so two halves of 10001 become 5001 each and together exceed the amount
    // by one.
    Int32 Deel(int persoon, Int32 bedrag) const {
        if (eenmanszaak) return persoon == eigenaar ? bedrag : 0;
        if (persoon != eigenaar && eigenaar != 2) return 0;
        return rt::truncNudge(bedrag * (percentage.at(static_cast<std::size_t>(persoon)) / 100), 0.5L);
    }
    Int32 eigenaar;
    bool eenmanszaak;
    // Has to be declared before percentageBytes: members are initialised in the order of
    // declaration, and the bytes are made from these values.
    std::array<long double, 2> percentage;
    // The percentages as the cards store them.
    std::array<std::array<uint8_t, 10>, 2> percentageBytes;
};

}  // namespace

// The same rule as TAandelen::Deel for a single amount, with ownership read afresh. The two must
// stay equal, or a share asked here would differ from the one on the card.
Int32 PersoonsAandeel(const TWbStream& onderneming, int persoon, Int32 bedrag) {
    const Int32 eigenaar = Eigenaar(onderneming);
    if (IsEenmanszaak()) return persoon == eigenaar ? bedrag : 0;
    if (persoon != eigenaar && eigenaar != 2) return 0;
    return rt::truncNudge(bedrag * (PersoonsPercentage(onderneming, persoon) / 100), 0.5L);
}

long double PersoonsPercentage(const TWbStream& onderneming, int persoon) {
    const Int32 eigenaar = Eigenaar(onderneming);
    if (IsEenmanszaak()) return persoon == eigenaar ? 100 : 0;
    if (persoon != eigenaar && eigenaar != 2) return 0;
    // The hook is asked only outside a sole proprietorship, and only for a person who owns the
    // enterprise or is one of two owners. The result is in percent, not a fraction.
    return JaarstukHooks().EigendomsPercentage(onderneming, persoon);
}

AnsiString AandeelTekst(const TWbStream& onderneming) {
    const AnsiString kop = "Aandeel in onderneming ";
    if (IsEenmanszaak()) return kop + "100%";
    auto procent = [&](int p) { return FloatNaarKommaStr(3, 2, static_cast<double>(PersoonsPercentage(onderneming, p))); };
    AnsiString t;
    if (Eigenaar(onderneming) == 2) {
        AnsiString partner;
        PartnerOmschrijving(partner);
        t = kop + procent(0) + "% (aangever) " + procent(1) + "% (" + partner + ")";
    } else {
        t = kop + procent(Eigenaar(onderneming) == 1 ? 1 : 0) + "%";
    }
    // The partner's description can have any length, so the finished text is cut at 70 characters.
    return t.substr(0, 70);
}

// ---- Sorting --------------------------------------------------------------------------------------

void SorteerOndernemingsKaarten(int van, int tot) {
    if (van > tot) return;
    // Reaching for the last card first fills an empty store before pointers into it are taken.
    // Both van and tot belong to the range, hence the + 1 for the end.
    OndernemingsKaart(tot);
    SorteerOp(&OndernemingsKaart(van), &OndernemingsKaart(tot) + 1, OK::Sorteersleutel, van);
}

void SorteerPriveKaarten(int persoon, int van, int tot) {
    if (van > tot) return;
    PriveKaart(persoon, tot);
    SorteerOp(&PriveKaart(persoon, van), &PriveKaart(persoon, tot) + 1, PK::Sorteersleutel, van);
}

void SorteerJaarstukKaarten(TBijzondereKaarten& kaarten) {
    for (auto& persoon : kaarten) {
        // Of two equal keys the card with the shorter description goes later.
        SorteerStabiel(persoon.data(), persoon.data() + persoon.size(), [](const TPriveKaart& k) {
            // The length is negated so that, within one key, ascending order puts the longest
            // description first.
            return std::pair<Int32, std::ptrdiff_t>(k.Getal(PK::Sorteersleutel),
                                                    -static_cast<std::ptrdiff_t>(k.TekstLengte(PK::Omschr)));
        });
        int n = EersteBijzondereKaart;
        for (TPriveKaart& k : persoon) k.ZetNummer(static_cast<uint16_t>(n++));
    }
}

// ---- Accumulators ---------------------------------------------------------------------------------

void TelOpInvesteringen(int persoon, int gebied, int regeling, Int32 heel, Int32 aandeel) {
    auto& v = Investeringsregel(persoon, gebied, regeling).Veld;
    v[0] = ck::add(v[0], aandeel);
    v[4] = ck::add(v[4], heel);
}

void TelOpInGebruik(int persoon, int gebied, int regeling, Int32 heel, Int32 aandeel) {
    auto& v = Investeringsregel(persoon, gebied, regeling).Veld;
    v[1] = ck::add(v[1], aandeel);
    v[2] = ck::add(v[2], heel);
}

void TelOpAftrek(int persoon, int gebied, int regeling, Int32 aftrek, Int32 ditJaar) {
    auto& v = Investeringsregel(persoon, gebied, regeling).Veld;
    v[11] = ck::add(v[11], aftrek);
    v[12] = ck::add(v[12], ditJaar);
    v[13] = ck::add(v[13], Grootste(0, ck::sub(aftrek, ditJaar)));
    // The cap works on the running totals, so the outcome is the same whatever the order of the
    // cards: 16000 and then 500 gives 16307. The total for later years in field 13 is added up per
    // card and stays outside the cap.
    if (regeling == Kia) {
        BegrensOp16307(v[11]);
        BegrensOp16307(v[12]);
    }
}

// Overwrites the combined rows instead of adding to them, so it must come after the last change to
// the separate regulations. For area 2 those have no deductions of their own, so the rows written
// there are replaced by the area sums that follow.
void TelRegelingenOp() {
    for (int p = 0; p < 3; ++p)
        for (int g = 0; g < 3; ++g)
            for (int f = 11; f <= 13; ++f)
                Investeringsregel(p, g, Alle).Veld[f] =
                    ck::add(ck::add(Investeringsregel(p, g, Kia).Veld[f], Investeringsregel(p, g, Eia).Veld[f]),
                            Investeringsregel(p, g, Mia).Veld[f]);
}

// ---- The deduction --------------------------------------------------------------------------------

void BerekenInvesteringsaftrek(TWbStream& onderneming, TBijzondereKaarten& kaarten) {
    // Everything below adds to the totals, so a recalculation has to start from zero or it would
    // count the cards twice.
    Investeringstotalen = {};
    const Int32 R = Referentiedag();
    // The shares do not change while the cards are worked through.
    const TAandelen aandelen(onderneming);
    static const std::array<uint8_t, 10> honderd = ExtendedBytes(100);

    // 1. This year's enterprise cards, first pass.
    for (int i = 1; i <= 100; ++i) {
        OK& k = OndernemingsKaart(i);
        // Comes before the test on the minimum: a card that falls below it is skipped in both
        // passes and gets no new results.
        k.WisVorigeBerekening();
        const Int32 bedrag = k.Ingevuld(OK::Bedrag);
        ZetSleutel(k, OK::Sorteersleutel, bedrag);
        for (int p = 0; p < 2; ++p) {
            // Shares are written before the minimum is tested, so a small card shows them as well.
            // The amounts as entered are the basis each time, so repeated runs do not share out a
            // share.
            k.ZetGetal(OK::Bedrag, p, aandelen.Deel(p, bedrag));
            k.ZetGetal(OK::Betaald, p, aandelen.Deel(p, k.Ingevuld(OK::Betaald)));
            k.ZetReeelBytes(OK::EigendomsPercentage, p, aandelen.percentageBytes.at(static_cast<std::size_t>(p)));
        }
        if (!InvesteringBovenMinimum(0, bedrag, false)) continue;
        const int gebied = Gebied(IsJ(k.Tekst(OK::Caribisch)));
        const bool kiaVlag = IsJ(k.Tekst(OK::KiaVlag));
        const bool inGebruik = DatumInBoekjaar(k.InGebruikDatum());
        const AnsiString categorie = k.Tekst(OK::Categorie);
        // Row 2 goes along as if it were a third person, which gives the enterprise's total in the
        // same pass.
        for (int p = 0; p < 3; ++p) TelKaart(p, gebied, kiaVlag, inGebruik, categorie, bedrag, k.Getal(OK::Bedrag, p));
        if (kiaVlag) k.ZetGetal(OK::KiaBasis, 2, bedrag);
        if (EnergieMinimum(bedrag)) {
            if (categorie == "4") k.ZetGetal(OK::EiaBasis, 2, bedrag);
            else if (IsMilieuCategorie(categorie)) k.ZetGetal(OK::MiaBasis, 2, bedrag);
        }
        for (int p = 0; p < 3; ++p) TelOpInvesteringen(p, gebied, Alle, bedrag, k.Getal(OK::Bedrag, p));
    }
    // 2.
    SorteerOndernemingsKaarten(1, 100);

    // 3. Special-investment cards, first pass.
    for (int p = 0; p < 2; ++p)
        for (PK& k : kaarten[p]) {
            k.WisVorigeBerekening();
            const Int32 bedrag = k.Getal(PK::Bedrag);
            ZetSleutel(k, PK::Sorteersleutel, bedrag);
            // Only kind "a" has a share of its own: 8000 at 25% counts for 2000. Other kinds are
            // set to 100%, whatever percentage was on the card. The minimum below is still tested
            // on the full amount.
            if (k.TekstIs(PK::Soortcode, "a")) {
                const long double aandeel = k.Reeel(PK::Aandeel);
                k.ZetGetal(PK::EigenBedrag, rt::truncNudge(bedrag * aandeel / 100, 0.5L));
                k.ZetGetal(PK::EigenBetaald, rt::truncNudge(k.Getal(PK::Betaald) * aandeel / 100, 0.5L));
            } else {
                k.ZetReeelBytes(PK::Aandeel, 0, honderd);
                k.ZetGetal(PK::EigenBedrag, bedrag);
                k.ZetGetal(PK::EigenBetaald, k.Getal(PK::Betaald));
            }
            if (!InvesteringBovenMinimum(0, bedrag, false)) continue;
            const int gebied = Gebied(IsJ(k.Tekst(PK::Caribisch)));
            const bool kiaVlag = IsJ(k.Tekst(PK::KiaVlag));
            const AnsiString categorie = k.Tekst(PK::Categorie);
            const Int32 eigen = k.Getal(PK::EigenBedrag);
            // A special card counts in its own person's row and not in row 2, which keeps the
            // enterprise's cards alone.
            TelKaart(p, gebied, kiaVlag, DatumInBoekjaar(k.InGebruikDatum()), categorie, bedrag, eigen);
            if (kiaVlag) k.ZetGetal(PK::KiaBasis, bedrag);
            if (EnergieMinimum(bedrag)) {
                if (categorie == "4") k.ZetGetal(PK::EiaBasis, bedrag);
                else if (IsMilieuCategorie(categorie)) k.ZetGetal(PK::MiaBasis, bedrag);
            }
            TelOpInvesteringen(p, gebied, Alle, bedrag, eigen);
            TelOpInvesteringen(p, gebied, Bijzonder, bedrag, eigen);
        }
    // 4.
    SorteerJaarstukKaarten(kaarten);

    // 5. Percentages per person and area. The scale applies per enterprise: a partner takes the percentage
    // of the partnership's investments as a whole on his share of them (the whole amounts, with his own
    // special investments); the owner of a sole proprietorship his own.
    for (int p = 0; p < 3; ++p)
        for (int g = 0; g < 2; ++g) {
            TInvesteringsRegel& kia = Investeringsregel(p, g, Kia);
            // With 40000 invested by two equal partners, each has 20000 in field 0 and 40000 in
            // field 4. The percentage follows from the 40000, plus the full amounts of the
            // partner's own special cards, and is then applied to his share.
            const Int32 totaal = aandelen.eenmanszaak ? kia.Veld[0] : kia.Veld[4];
            // The scales carry the year of the program they came with: investments of 2020 take the
            // "2021" scale (the amounts of 2020), those made before 2020 the "2020" scale (those of 2019).
            kia.Percentage2020 = KiaPercentage2021(totaal);
            kia.PercentageVoor2020 = KiaPercentage2020(totaal);
            // Kept as a whole number in hundredths of a percent, the form in which BerekenDelen
            // copies it to the cards.
            kia.Veld[7] = ck::trunc(kia.Percentage2020 * 100);
            kia.Veld[9] = ck::trunc(kia.PercentageVoor2020 * 100);
            TInvesteringsRegel& eia = Investeringsregel(p, g, Eia);
            // The EIA looks at the person's own share, in a partnership too, and takes one scale
            // for both periods.
            eia.Percentage2020 = EiaPercentage(eia.Veld[0]);
            eia.PercentageVoor2020 = EiaPercentage(eia.Veld[0]);
        }

    // 6. This year's enterprise cards, second pass.
    for (int i = 1; i <= 100; ++i) {
        OK& k = OndernemingsKaart(i);
        const Int32 bedrag = k.Ingevuld(OK::Bedrag);
        if (!InvesteringBovenMinimum(0, bedrag, false)) continue;
        const bool inGebruik = DatumInBoekjaar(k.InGebruikDatum());
        const int gebied = Gebied(IsJ(k.Tekst(OK::Caribisch)));
        // The first pass must have set the key: for a dated card it is the day number of the
        // investment.
        const bool voor2020 = k.Getal(OK::Sorteersleutel) < R;
        std::array<Delen, 3> delen;
        for (int p = 0; p < 3; ++p)
            delen[static_cast<std::size_t>(p)] =
                BerekenDelen(p, gebied, voor2020, IsJ(k.Tekst(OK::KiaVlag)), k.Tekst(OK::Categorie),
                             k.Tekst(OK::Meldingsnummer), bedrag, k.Getal(OK::Bedrag, p), k.Getal(OK::Betaald, p), inGebruik);
        // Runs after all three sets are known and before anything is written or totalled, so cards
        // and totals get the limited parts. The partner's own payment goes along for a new split
        // over the years.
        BegrensOpGeheel(delen[0], delen[1], delen[2], k.Getal(OK::Betaald, 1), inGebruik);
        for (int p = 0; p < 3; ++p) {
            const Int32 betaald = k.Getal(OK::Betaald, p);
            if (!inGebruik) {
                auto& v = Investeringsregel(p, gebied, Alle).Veld;
                v[5] = ck::add(v[5], betaald);
            }
            const Delen& d = delen[static_cast<std::size_t>(p)];
            TelDelenOp(p, gebied, d);
            k.ZetGetal(OK::KiaPercentage, p, d.kiaPercentage);
            k.ZetGetal(OK::Kia, p, d.kia);
            k.ZetGetal(OK::Eia, p, d.eia);
            k.ZetGetal(OK::Mia, p, d.mia);
            k.ZetReeel(OK::EiaPercentage, p, d.eiaPercentage);
            k.ZetReeel(OK::MiaPercentage, p, d.miaPercentage);
            // Only ever sets the flag; a card without a deviating number gets nothing written
            // here.
            if (d.meldingAfwijkend) k.ZetGetal(OK::Meldingsvlag, p, 1);
            k.ZetGetal(OK::Aftrek, p, d.aftrek);
            k.ZetGetal(OK::KiaDitJaar, p, d.kiaDitJaar);
            k.ZetGetal(OK::EiaDitJaar, p, d.eiaDitJaar);
            k.ZetGetal(OK::MiaDitJaar, p, d.miaDitJaar);
            k.ZetGetal(OK::AftrekDitJaar, p, d.ditJaar);
            k.ZetGetal(OK::AftrekVolgendJaar, p, d.volgendJaar);
        }
    }
    // The whole's cap (16,307) can take more of it than each person's: the persons' totals of the
    // enterprise's cards stay within the whole's too, before their own special investments come on top.
    for (int g = 0; g < 2; ++g)
        for (int regeling : {Kia, Eia, Mia})
            for (int f : {11, 12}) {
                // If the cards come to 20000 KIA, the whole stops at 16307 while two partners hold
                // 10000 each; the partner then goes to 6307. The combined row needs no limit here,
                // as it is added up from these rows later.
                const Int32 heel = Investeringsregel(2, g, regeling).Veld[f];
                const Int32 filer = Investeringsregel(0, g, regeling).Veld[f];
                Int32& partner = Investeringsregel(1, g, regeling).Veld[f];
                partner = Kleinste(partner, Grootste(0, ck::sub(heel, filer)));
            }

    // 7. Special-investment cards, second pass, for a person who owns the enterprise.
    const Int32 eigenaar = Eigenaar(onderneming);
    for (int p = 0; p < 2; ++p) {
        // A person without a stake in the enterprise keeps the shares written in the first pass,
        // but gets no deduction on these cards.
        if (eigenaar != p && eigenaar != 2) continue;
        for (PK& k : kaarten[p]) {
            const Int32 bedrag = k.Getal(PK::Bedrag);
            if (!InvesteringBovenMinimum(0, bedrag, false)) continue;
            const bool inGebruik = DatumInBoekjaar(k.InGebruikDatum());
            const int gebied = Gebied(IsJ(k.Tekst(PK::Caribisch)));
            const Int32 betaald = k.Getal(PK::EigenBetaald);
            if (!inGebruik) {
                auto& v = Investeringsregel(p, gebied, Alle).Veld;
                v[5] = ck::add(v[5], betaald);
            }
            // Each of these cards belongs to one person, so there is no whole to hold the parts
            // against.
            const Delen d = BerekenDelen(p, gebied, k.Getal(PK::Sorteersleutel) < R, IsJ(k.Tekst(PK::KiaVlag)),
                                         k.Tekst(PK::Categorie), k.Tekst(PK::Meldingsnummer), bedrag,
                                         k.Getal(PK::EigenBedrag), betaald, inGebruik);
            TelDelenOp(p, gebied, d);
            k.ZetGetal(PK::KiaPercentage, d.kiaPercentage);
            k.ZetGetal(PK::Kia, d.kia);
            k.ZetGetal(PK::Eia, d.eia);
            k.ZetGetal(PK::Mia, d.mia);
            k.ZetReeel(PK::EiaPercentage, 0, d.eiaPercentage);
            k.ZetReeel(PK::MiaPercentage, 0, d.miaPercentage);
            k.ZetGetal(PK::Meldingsvlag, d.meldingAfwijkend ? 1 : 0);
            k.ZetGetal(PK::Aftrek, d.aftrek);
            k.ZetGetal(PK::KiaDitJaar, d.kiaDitJaar);
            k.ZetGetal(PK::EiaDitJaar, d.eiaDitJaar);
            k.ZetGetal(PK::MiaDitJaar, d.miaDitJaar);
            k.ZetGetal(PK::AftrekDitJaar, d.ditJaar);
            k.ZetGetal(PK::AftrekVolgendJaar, d.volgendJaar);
        }
    }

    // 8. Earlier years' enterprise cards.
    for (int i = 301; i <= 350; ++i) {
        OK& k = OndernemingsKaart(i);
        const bool inGebruik = DatumInBoekjaar(k.InGebruikDatum());
        Int32 ditJaar = 0, volgendJaar = 0;
        // The rule is applied to the whole card first and its outcome is divided afterwards;
        // applied to each share apart, rounding could make the persons' parts differ from the
        // whole.
        VoorgaandJaar(k.Ingevuld(OK::Aftrek), k.Ingevuld(OK::EerderAfgetrokken), k.Ingevuld(OK::Betaald), inGebruik,
                      ditJaar, volgendJaar);
        k.ZetGetal(OK::AftrekDitJaar, 2, ditJaar);
        k.ZetGetal(OK::AftrekVolgendJaar, 2, volgendJaar);
        const int gebied = Gebied(IsJ(k.Tekst(OK::Caribisch)));
        for (int p = 0; p < 2; ++p) {
            const Int32 betaald = aandelen.Deel(p, k.Ingevuld(OK::Betaald));
            const Int32 volgend = aandelen.Deel(p, volgendJaar);
            const Int32 dit = aandelen.Deel(p, ditJaar);
            const Int32 aftrek = aandelen.Deel(p, k.Ingevuld(OK::Aftrek));
            // The part taken earlier is what remains, so that a person's parts add up to his
            // deduction. Take 3000, with 1001 earlier, 998 now and 1001 later, at 50%: 1500 - 499
            // - 501 gives 500, where rounding 1001 by itself would give 501 and one euro too many.
            const Int32 eerder = Grootste(0, ck::sub(ck::sub(aftrek, dit), volgend));
            k.ZetGetal(OK::Betaald, p, betaald);
            k.ZetGetal(OK::AftrekVolgendJaar, p, volgend);
            k.ZetGetal(OK::AftrekDitJaar, p, dit);
            k.ZetGetal(OK::Aftrek, p, aftrek);
            k.ZetGetal(OK::EerderAfgetrokken, p, eerder);
            k.ZetReeelBytes(OK::EigendomsPercentage, p, aandelen.percentageBytes.at(static_cast<std::size_t>(p)));
            auto& v = Investeringsregel(p, gebied, Alle).Veld;
            if (!inGebruik) v[6] = ck::add(v[6], betaald);
            v[14] = ck::add(v[14], aftrek);
            v[15] = ck::add(v[15], eerder);
            v[16] = ck::add(v[16], dit);
            v[17] = ck::add(v[17], volgend);
        }
    }

    // 9.
    TelRegelingenOp();
    for (int p = 0; p < 3; ++p) {
        auto som = [&](int regeling, int veld) {
            Investeringsregel(p, 2, regeling).Veld[veld] =
                ck::add(Investeringsregel(p, 0, regeling).Veld[veld], Investeringsregel(p, 1, regeling).Veld[veld]);
        };
        // Fields 7 and 9 stay out of the sums because they are percentages, which cannot be added
        // over two areas.
        for (int f = 0; f <= 6; ++f) som(Alle, f);
        for (int f = 11; f <= 17; ++f) som(Alle, f);
        som(Bijzonder, 0);
    }
}

void BerekenVoorgaandJaarOndernemingsKaart() {
    // Treats the one card in LegeOndernemingsKaart by the rule for earlier years' cards and fills
    // only the whole's slot; the persons' shares are made by BerekenInvesteringsaftrek.
    OK& k = LegeOndernemingsKaart;
    Int32 ditJaar = 0, volgendJaar = 0;
    VoorgaandJaar(k.Ingevuld(OK::Aftrek), k.Ingevuld(OK::EerderAfgetrokken), k.Ingevuld(OK::Betaald),
                  DatumInBoekjaar(k.InGebruikDatum()), ditJaar, volgendJaar);
    k.ZetGetal(OK::AftrekDitJaar, 2, ditJaar);
    k.ZetGetal(OK::AftrekVolgendJaar, 2, volgendJaar);
}

void BerekenVoorgaandJaarPriveKaart() {
    PK& k = LegePriveKaart;
    Int32 ditJaar = 0, volgendJaar = 0;
    VoorgaandJaar(k.Getal(PK::Aftrek), k.Getal(PK::EerderAfgetrokken), k.Getal(PK::Betaald),
                  JaarTot2020(k.InGebruikDatum()), ditJaar, volgendJaar);
    k.ZetGetal(PK::AftrekDitJaar, ditJaar);
    k.ZetGetal(PK::AftrekVolgendJaar, volgendJaar);
}

void ZetPercentageBijzondereInvestering() {
    // Keeps the card in line with the first pass, which also puts every kind but "a" at 100%.
    if (LegePriveKaart.Tekst(PK::Soortcode) != "a") LegePriveKaart.ZetReeel(PK::Aandeel, 0, 100);
}

void BerekenDesinvesteringen(int persoon) {
    // Item 6238 collects the additions and 6239 the transfer prices; both are added to per card
    // and so start at 0.
    PersoonsItem(persoon, 6238) = 0;
    PersoonsItem(persoon, 6239) = 0;
    for (int i = 201; i <= 250; ++i) {
        PK& k = PriveKaart(persoon, i);
        k.ZetGetal(PK::Desinvestering, 0);
        k.ZetReeel(PK::EiaPercentage, 0, 0);
        AnsiString jaarTekst = k.Tekst(PK::DatInvest);
        // The leading digits of the year text.
        std::size_t n = 0;
        while (n < jaarTekst.size() && jaarTekst[n] >= '0' && jaarTekst[n] <= '9') ++n;
        Int32 jaar = 0;
        Int32 sleutel = 0;
        // Text that does not begin with a readable number is cleared, just as a year outside 1900
        // to 2100 is further on.
        if (n == 0 || !StrNaarInt(jaarTekst.substr(0, n), jaar)) {
            sleutel = SleutelLeeg;
            jaarTekst.clear();
        } else if (jaar < 100) {
            // Two digits up to 50 fall in this century and the others in the last: 17 becomes
            // 2017, 98 becomes 1998.
            jaar += jaar <= 50 ? 2000 : 1900;
            jaarTekst = std::to_string(jaar);
            sleutel = jaar;
        } else if (jaar < 1900 || jaar > 2100) {
            jaarTekst.clear();
            sleutel = SleutelLeeg;
        } else {
            // Writing the number back drops anything typed after the digits.
            jaarTekst = std::to_string(jaar);
            sleutel = jaar;
        }
        k.ZetTekst(PK::DatInvest, jaarTekst);
        // 100000 lies above every accepted year, so described cards without a year come after the
        // dated ones.
        if ((sleutel == 0 || sleutel == SleutelLeeg) && !k.Omschrijving().empty()) sleutel = 100000;
        k.ZetGetal(PK::Sorteersleutel, sleutel);
        PersoonsItem(persoon, 6239) = ck::add(PersoonsItem(persoon, 6239), k.Getal(PK::Overdrachtsprijs));
    }
    const Int32 prijzen = PersoonsItem(persoon, 6239);
    // Needs the complete sum of the prices, hence the separate loop before it. At or below the
    // threshold there is no addition unless the code is "j": item 6238 and the cards stay at the 0
    // set above, while 6239 keeps the sum.
    if (prijzen > 0 && prijzen <= KiaOndergrens && PersoonsCode(persoon, 12040) != "j") return;
    SorteerPriveKaarten(persoon, 201, 250);
    for (int i = 201; i <= 250; ++i) {
        PK& k = PriveKaart(persoon, i);
        const Int32 grondslag = Kleinste(k.Getal(PK::Bedrag), k.Getal(PK::Overdrachtsprijs));
        // The lower of investment and price counts: 10000 bought, 4000 received, at 28% gives
        // 1120. The nudge of 0.01 rounds down, yet spares a result that falls a hair short of a
        // whole euro.
        Int32 bijtelling = rt::truncNudge(grondslag * k.Reeel(PK::Percentage) / 100, 0.01L);
        // The addition cannot exceed the deduction once applied: with 1000 applied, 1120 becomes
        // 1000. An applied deduction of 0 sets no limit.
        if (k.Getal(PK::ToegepasteAftrek) > 0) bijtelling = Kleinste(bijtelling, k.Getal(PK::ToegepasteAftrek));
        k.ZetGetal(PK::Desinvestering, bijtelling);
        PersoonsItem(persoon, 6238) = ck::add(PersoonsItem(persoon, 6238), bijtelling);
    }
}

void BerekenVoorgaandeJarenPrive(int persoon) {
    for (int item = 6231; item <= 6236; ++item) PersoonsItem(persoon, item) = 0;
    for (int i = 251; i <= 300; ++i) {
        PK& k = PriveKaart(persoon, i);
        if (k.Omschrijving().empty() && ck::add(k.Getal(PK::AftrekDitJaar), k.Getal(PK::EerderAfgetrokken)) == 0) {
            // Higher than any card number in this range, so empty cards move to the end.
            k.ZetGetal(PK::Sorteersleutel, 10000);
            continue;
        }
        // With the number as key the filled cards keep their order and only close the gaps.
        k.ZetGetal(PK::Sorteersleutel, k.Nummer());
        const Int32 rest = Grootste(0, ck::sub(k.Getal(PK::Aftrek), k.Getal(PK::EerderAfgetrokken)));
        Int32 ditJaar = rest, volgendJaar = 0;
        // Any date of use is enough here, whatever its year. Without one the year's part is
        // limited to the amount paid, and that payment is added to item 6236 in full, even where
        // it exceeds what is left.
        if (k.InGebruikDatum().empty()) {
            ditJaar = Kleinste(k.Getal(PK::Betaald), rest);
            PersoonsItem(persoon, 6236) = ck::add(PersoonsItem(persoon, 6236), k.Getal(PK::Betaald));
            volgendJaar = Grootste(0, ck::sub(ck::sub(k.Getal(PK::Aftrek), k.Getal(PK::EerderAfgetrokken)), ditJaar));
        }
        k.ZetGetal(PK::AftrekDitJaar, ditJaar);
        k.ZetGetal(PK::AftrekVolgendJaar, volgendJaar);
        // This year's part goes to 6233 for a Caribbean card and to 6232 otherwise; 6234 is their
        // sum after the loop. Items 6231 and 6235 take what was left and what moves on, for both
        // areas together.
        const int item = IsJ(k.Tekst(PK::Caribisch)) ? 6233 : 6232;
        PersoonsItem(persoon, item) = ck::add(PersoonsItem(persoon, item), ditJaar);
        PersoonsItem(persoon, 6231) = ck::add(PersoonsItem(persoon, 6231), rest);
        PersoonsItem(persoon, 6235) = ck::add(PersoonsItem(persoon, 6235), volgendJaar);
    }
    PersoonsItem(persoon, 6234) = ck::add(PersoonsItem(persoon, 6232), PersoonsItem(persoon, 6233));
    SorteerPriveKaarten(persoon, 251, 300);
}

void BerekenInvesteringen(TWbStream& onderneming, TBijzondereKaarten& kaarten, int persoon) {
    // This step handles both persons and the whole at once; the two after it touch only the given
    // person's cards and items, so the other person's stay as they were.
    BerekenInvesteringsaftrek(onderneming, kaarten);
    BerekenDesinvesteringen(persoon);
    BerekenVoorgaandeJarenPrive(persoon);
}
