/*
 * Fills the posts of the annual accounts from the entered lines and derives the balance, result,
 * VAT and ratio figures from them. BerekenJaarstukken is the entry: it resets the description and
 * flags, runs the separate parts for legal form, agrarian data, properties and cessation, and then
 * walks WbPostTabel from top to bottom. A table row combines lines and earlier posts, so it must
 * stand below the rows it reads. After certain posts BerekenPost runs an extra step that fills
 * lines, records or other posts. The adding functions share one target, HuidigeWbPost. Sums are
 * checked, so an overflow raises midway and leaves the figures written until then in place.
 */
#include "jaarstukken/JaarstukTotalen.h"

#include <array>
#include <cmath>
#include <utility>

#include "foundation/Controles.h"
#include "foundation/Getallen.h"
#include "returndata/FiscDat.h"
#include "returndata/Jaarstukken.h"

namespace ck = rt::checked;
using rt::AnsiString;
using rt::Int32;

// Shared target of TelBij. StartWbPost moves it; KopieerWbPost does not, so after a copy it still
// points at the post started before.
int HuidigeWbPost = EerstePost;

// Call this before adding to a post: without the clearing, a second calculation would add to the
// totals of the first. Columns 1 to 3 are for the end of the year and 4 to 6 for the beginning; in
// each trio the third is the fiscal amount, built from the first plus the correction in the
// second.
void StartWbPost(int post) {
    for (int k = 1; k <= 6; ++k) Post(post, k) = 0;
    HuidigeWbPost = post;
}

namespace {

// The amounts arrive as a separate array, so the source may even be the target post itself.
// Element 0 is unused, which keeps the index equal to the column number.
void TelBij(const std::array<Int32, 7>& bedragen, bool aftrekken) {
    for (int k = 1; k <= 6; ++k) {
        Int32& doel = Post(HuidigeWbPost, k);
        doel = aftrekken ? ck::sub(doel, bedragen[static_cast<std::size_t>(k)]) : ck::add(doel, bedragen[static_cast<std::size_t>(k)]);
    }
}

// A line takes six consecutive items from its basis, in the column order of a post: basis 17462
// has its fiscal end in 17464 and its fiscal begin in 17467.
std::array<Int32, 7> Regelbedragen(int basis) {
    std::array<Int32, 7> b{};
    for (int k = 1; k <= 6; ++k) b[static_cast<std::size_t>(k)] = JaarstukItem(basis + k - 1);
    return b;
}

std::array<Int32, 7> Postbedragen(int post) {
    std::array<Int32, 7> b{};
    for (int k = 1; k <= 6; ++k) b[static_cast<std::size_t>(k)] = Post(post, k);
    return b;
}

}  // namespace

void TelRegelBij(int basis) { TelBij(Regelbedragen(basis), false); }
void TrekRegelAf(int basis) { TelBij(Regelbedragen(basis), true); }
void TelPostBij(int post) { TelBij(Postbedragen(post), false); }
void TrekPostAf(int post) { TelBij(Postbedragen(post), true); }

// Overwrites all six columns of q, so no StartWbPost is needed first. HuidigeWbPost stays as it
// was; adding to q afterwards needs more than this call.
void KopieerWbPost(int p, int q) {
    for (int k = 1; k <= 6; ++k) Post(q, k) = Post(p, k);
}

// Builds a reserve post from three items: the previous balance at basis, the addition at basis + 1
// and the withdrawal at basis + 2. Columns 1 and 4 stay 0, so the reserve exists only as a
// correction and as a fiscal amount.
void PostUitReserve(int post, int basis) {
    StartWbPost(post);
    const Int32 vorig = JaarstukItem(basis);
    Post(post, 6) = Post(post, 5) = vorig;
    const Int32 metToevoeging = ck::add(vorig, JaarstukItem(basis + 1));
    // The withdrawal is limited to what is there. With 1000 previous, 200 added and 1500
    // withdrawn, 1200 is taken and the balance is 0; a negative starting balance also ends at 0.
    const Int32 stand = NietNegatief(ck::sub(metToevoeging, Kleinste(JaarstukItem(basis + 2), metToevoeging)));
    Post(post, 3) = Post(post, 2) = stand;
    // The net movement of the year, -1000 in the case of 1000 previous and 0 left. The array is
    // indexed from post 21026, so a reserve post outside 21026 to 21030 needs a wider range here.
    WbReserveMutaties[static_cast<std::size_t>(ck::index(post, 21026, 21030) - 21026)] = ck::sub(stand, vorig);
}

// The calculation order as data. In a Termen row a number from EerstePost up is a post, a lower
// one is the basis of a line, and a minus sign subtracts it. A Reserve row holds one line basis, a
// Kopie row one source post, and a Vermogen row no terms because its formula is in Vermogen. A
// post read before its own row would still hold the amounts of the previous calculation, so insert
// new rows below their terms and above their users.
const std::vector<TWbPostRegel>& WbPostTabel() {
    using S = TWbPostRegel;
    // Built on the first call and kept, so the returned reference stays valid for later calls.
    static const std::vector<TWbPostRegel> tabel = {
        {21091, S::Termen, {17012, 17018, 17024, 17030, 17036}},
        {21001, S::Termen, {17006, 21091}},
        {21045, S::Termen, {17844, 17864, 17884, 17042}},
        {21092, S::Termen, {21045, 17048}},
        {21093, S::Termen, {17060, 17066, 17072, 17078, 17084, 17090, 17096}},
        {21002, S::Termen, {21092, 17054, 21093}},
        {21003, S::Termen, {17648, 17654, 17660, 17666}},
        {21094, S::Termen, {17706, 17712, 17718, 17724, 17730, 17736, 17742, 17748}},
        {21004, S::Termen, {17700, 21094}},
        {21095, S::Termen, {17120, 17126, 17132, 17138}},
        {21005, S::Termen, {17108, 17114, 21095}},
        {21006, S::Termen, {17144}},
        {21007, S::Termen, {17150, 17156}},
        {21040, S::Termen, {17144, 17150, 17156}},
        {21020, S::Termen, {21001, 21002, 21003, 21004, 21005, 21006, 21007}},
        {21037, S::Termen, {17204, 17210}},
        {21036, S::Termen, {17312}},
        {21097, S::Termen, {17228, 17234, 17240}},
        {21038, S::Termen, {17222, 21097}},
        {21099, S::Termen, {17264, 17270}},
        {21100, S::Termen, {17276, 17282, 17288, 17294}},
        {21039, S::Termen, {17252, 17258, 21099, 21100}},
        {21026, S::Reserve, {17174}},
        {21029, S::Reserve, {17192}},
        {21030, S::Reserve, {17198}},
        {21031, S::Termen, {21026, 21029, 21030}},
        // The capital: 21052 comes before 21051, which subtracts it.
        {21033, S::Vermogen, {}},
        {21032, S::Vermogen, {}},
        {21052, S::Vermogen, {}},
        {21051, S::Vermogen, {}},
        {21089, S::Termen, {-21036, -17168, -21037, -21038, -21039}},
        {21049, S::Termen, {21020, -17168, -21036, -21037, -21038, -21039}},
        {21035, S::Termen, {17168, 21031, 21033}},
        {21021, S::Termen, {21035, 21036, 21037, 21038, 21039}},
        {21121, S::Termen, {21038, 21039}},
        {21104, S::Termen, {17338, 17344, 17350, 17356}},
        {21012, S::Termen, {17320, 17326, 17332, 21104}},
        {21013, S::Termen, {17684, 17690}},
        {21023, S::Termen, {17760, 17766, 17772, 17778, 17784}},
        {21024, S::Termen, {17790}},
        {21014, S::Termen, {21023, -21024}},
        {21046, S::Termen, {17850, 17870, 17890}},
        {21111, S::Termen, {21046, 17468}},
        {21112, S::Termen, {17480, 17486, 17492, 17498}},
        {21015, S::Termen, {21111, 21112, 17450, 17456, 17474}},
        {21113, S::Termen, {17552, -17546}},
        {21114, S::Termen, {17564, -17558}},
        {21016, S::Termen, {21113, 21114}},
        {21017, S::Termen, {17504, 17510, 17516, 17522, 17528}},
        {21116, S::Termen, {17362, 17368, 17374}},
        {21119, S::Termen, {17398, -17404}},
        {21120, S::Termen, {17410, -17416}},
        {21118, S::Termen, {17422, 17428, 17434}},
        {21018, S::Termen, {21116, 17380, 17386, 17392, 21119, 21120, -21118}},
        {21042, S::Termen, {17576, 17582, 17588}},
        {21043, S::Termen, {17796, 17802, 17808, 17814}},
        {21019, S::Termen, {21042, -21043}},
        {21108, S::Termen, {21013, 21014, 21015, 21017, 21113, 21114}},
        {21105, S::Termen, {21012, -21108, 21018}},
        {21022, S::Termen, {21105, 21019}},
        {21041, S::Termen, {21020, -21021}},
        {21053, S::Termen, {17320, 17326, 17332, 17356, 17338, 17344, 17350, 17392}},
        {21054, S::Termen, {17760, 17766, -17790}},
        {21055, S::Kopie, {21015}},
        {21056, S::Termen, {17552, -17546}},
        {21057, S::Termen, {17564, -17558}},
        {21058, S::Termen, {17504, 17510, 17516, 17522, 17528}},
        {21059, S::Termen, {17684, 17690, 21054, 17772, 17778, 17784, 21055, 21056, 21057, 21058}},
        {21060, S::Termen, {21053, -21059}},
        {21061, S::Termen, {17362, 17386, -17422}},
        {21062, S::Termen, {17368, 17380, 17374}},
        {21063, S::Termen, {17398, 17410, -17404, -17416}},
        {21064, S::Termen, {-17428, -17434}},
        {21065, S::Termen, {21061, 21062, 21063, 21064}},
        {21066, S::Termen, {21060, 21065}},
        {21067, S::Termen, {21066}},
        {21068, S::Termen, {17576, 17588}},
        {21069, S::Termen, {21068, -17814}},
        {21070, S::Termen, {21069}},
        {21071, S::Termen, {21067, 21070}},
        {21072, S::Termen, {17320, 17338, 17344, 17350, 17326, 17332}},
        {21073, S::Termen, {17684, 17690}},
        {21074, S::Termen, {21072, -21073}},
        {21075, S::Kopie, {21015}},
        {21076, S::Kopie, {21014}},
        {21077, S::Termen, {17504, 17510, 17516, 17552, 17564, 17528}},
        {21078, S::Termen, {17522}},
        {21079, S::Termen, {21075, 21076, 21077, 21078}},
        {21080, S::Termen, {21074, -21079}},
        {21081, S::Termen, {17356, 17546, 17392}},
        {21082, S::Termen, {17362, 17386, -17422}},
        {21083, S::Termen, {17368, 17380, 17374}},
        {21084, S::Termen, {17398, 17410, 17558, -17404, -17416}},
        {21085, S::Termen, {-17428, -17434}},
        {21086, S::Termen, {21081, 21082, 21083, 21084, 21085}},
        {21087, S::Termen, {21080, 21086}},
        {21088, S::Termen, {21087, 21069}},
    };
    return tabel;
}

AnsiString AgrarischeSectorTekst(std::string_view code) {
    static const char* const namen[] = {"akkerbouw",
                                        "bloembollen en knollenkwekerij",
                                        "groentekwekerij",
                                        "pluimvee en gevogeltefokkerij",
                                        "rundvee en kleinveefokkerij",
                                        "varkensfokkerij",
                                        "overig"};
    // The length is tested first, so code[0] is read only when there is one. Code 4 gives element
    // 3, the poultry text; an empty or unknown code gives an empty text.
    if (code.size() != 1 || code[0] < '1' || code[0] > '7') return {};
    return namen[code[0] - '1'];
}

void BerekenAgrarisch() {
    // The results are reset first, so a return that is no longer agrarian keeps no sector text or
    // mark from an earlier calculation.
    JaarstukTekst(wbtekst::Sectortekst1) = "...";
    JaarstukTekst(wbtekst::Sectortekst2).clear();
    JaarstukItem(17631) = 0;
    const AnsiString& code1 = JaarstukTekst(wbtekst::Sectorcode1);
    AnsiString& code2 = JaarstukTekst(wbtekst::Sectorcode2);
    // One filled code is enough. If only the second is filled, the first text changes from the
    // dots to empty.
    if (JaarstukTekst(wbtekst::Agrarisch) == "j" && !(code1 + code2).empty()) {
        JaarstukItem(17631) = 1;
        JaarstukTekst(wbtekst::Sectortekst1) = AgrarischeSectorTekst(code1).substr(0, JaarstuktekstLengte);
        // A duplicate second code is removed from the input itself, not just left out of the text:
        // codes 5 and 5 become 5 and empty.
        if (code2 == code1) code2.clear();
        if (!code2.empty()) JaarstukTekst(wbtekst::Sectortekst2) = AgrarischeSectorTekst(code2).substr(0, JaarstuktekstLengte);
    }
    BerekenPercelen();
}

// Decides whether the business has ceased, sets the signal in 17632 and totals the cessation
// profit. The signal is worked out first, from the amounts and marks as they stand on entry; the
// marks and record 81 are renewed only further down. Moving those steps up would change the
// outcome.
void BerekenStaking() {
    JaarstukItem(17621) = 0;
    JaarstukItem(17632) = 0;
    // Record 81 holds the cessation profit as the previous calculation left it.
    bool staking = WbRegelBedrag(81, 1) != 0;
    // The range runs over consecutive text numbers, so a text placed between Overdracht and
    // OverigBijStaken would count as a mark too.
    for (int t = wbtekst::Overdracht; t <= wbtekst::OverigBijStaken; ++t) staking = staking || JaarstukTekst(t) == "j";
    const bool datum = !JaarstukTekst(wbtekst::DatumStaken).empty();
    JaarstukItem(17621) = staking || datum ? 1 : 0;
    // One signal at most, in this order: 1 for a cessation without a date, 3 for an amount in
    // record 71 without the property mark, 2 for a date without profit in record 81. With a date,
    // an amount in record 71 and no mark, the result is 3 even if record 81 is 0.
    if (staking && !datum) JaarstukItem(17632) = 1;
    else if (WbRegelBedrag(71, 1) != 0 && JaarstukTekst(wbtekst::OnroerendBijStaken) != "j") JaarstukItem(17632) = 3;
    else if (datum && WbRegelBedrag(81, 1) == 0) JaarstukItem(17632) = 2;

    JaarstukTekst(wbtekst::OnroerendBijStaken) = JaarstukItem(17646) != 0 ? "j" : "";
    JaarstukTekst(wbtekst::OverigBijStaken) = JaarstukItem(17614) != 0 ? "j" : "";

    // 17615 must be renewed before 17642, which adds to it.
    JaarstukItem(17615) = ck::sub(JaarstukItem(17613), JaarstukItem(17614));
    JaarstukItem(17642) = ck::add(JaarstukItem(17615), JaarstukItem(17618));
    JaarstukItem(17625) = ck::add(JaarstukItem(17622), JaarstukItem(17623));

    // Negative amounts in these three records are replaced by 0 in the record itself, before the
    // sum. With 5000 in record 71 and -300 in 74 the profit is 5000, not 4700; records 71, 72, 73
    // and 76 may lower it.
    for (int r : {74, 75, 77}) ZetWbRegelBedrag(r, 1, NietNegatief(WbRegelBedrag(r, 1)));
    ZetWbRegelBedrag(81, 1, 0);
    Int32 winst = 0;
    for (int r = 71; r <= 77; ++r) winst = ck::add(winst, WbRegelBedrag(r, 1));
    ZetWbRegelBedrag(81, 1, winst);
    JaarstukItem(17620) = winst;
}

namespace {

Int32 R(int regel, int kolom) { return BtwControle(regel, kolom); }
void ZetR(int regel, int kolom, Int32 bedrag) { ZetBtwControle(regel, kolom, bedrag); }

// A rate that is no number (a damaged file) counts as 0.
long double Tarief(int nummer) {
    const long double t = BtwTarief(nummer);
    return std::isfinite(t) ? t : 0.0L;
}

}  // namespace

// Recalculates the VAT records in dependency order: tax per rate, amount due, reduction, periods,
// period totals and then the differences. The results are stored in the same table as the input,
// so a step moved up would read amounts of the previous calculation.
void BerekenBtwControle() {
    for (int k = 1; k <= 3; ++k) ZetR(520, k, 0);
    for (int i = 0; i <= 7; ++i) {
        const int regel = 512 + i;
        // Trunc(turnover / 100 * rate + 0.01), in extended precision; outside 32 bits raises.
        ZetR(regel, 3, ck::trunc(static_cast<long double>(R(regel, 2)) / 100.0L * Tarief(i + 1) + 0.01L));
        ZetR(520, 3, ck::add(R(520, 3), R(regel, 3)));
        ZetR(520, 2, ck::add(R(520, 2), R(regel, 2)));
    }
    ZetR(523, 1, ck::sub(R(520, 3), R(522, 1)));
    ZetR(524, 1, AfbouwTot1882(ck::sub(R(523, 1), R(531, 1))));
    // The reduction is cancelled after it was calculated and before record 525 subtracts it.
    if (JaarstukTekst(wbtekst::Kor) == "n") ZetR(524, 1, 0);
    ZetR(525, 1, ck::sub(R(523, 1), R(524, 1)));
    for (int i = 0; i <= 11; ++i) {
        const int periode = 532 + i, splitsing = 545 + i;
        const Int32 saldo = ck::sub(ck::sub(R(periode, 1), R(periode, 2)), R(periode, 3));
        ZetR(periode, 4, saldo);
        // The balance goes into one of two columns with its sign kept: 500 - 200 - 50 gives 250
        // and 0, while 100 - 300 - 0 gives 0 and -200.
        ZetR(splitsing, 1, saldo > 0 ? saldo : 0);
        ZetR(splitsing, 2, saldo > 0 ? 0 : saldo);
    }
    const AnsiString periode = JaarstukTekst(wbtekst::Aangifteperiode);
    // All twelve periods get a balance above, but only the first n count in the totals. The codes
    // k and j both use four records; any other text, also an empty one, uses twelve.
    const int n = periode == "k" || periode == "j" ? 4 : 12;
    for (int k = 1; k <= 4; ++k) {
        ZetR(544, k, 0);
        ZetR(557, k, 0);
    }
    for (int i = 0; i < n; ++i) {
        for (int k = 1; k <= 4; ++k) ZetR(544, k, ck::add(R(544, k), R(532 + i, k)));
        for (int k = 1; k <= 2; ++k) ZetR(557, k, ck::add(R(557, k), R(545 + i, k)));
    }
    ZetR(526, 1, ck::sub(R(525, 1), R(544, 4)));
    // The balance of the last period that counts: record 535 with four periods, 543 with twelve.
    ZetR(527, 1, R(532 + n - 1, 4));
    ZetR(529, 1, ck::add(R(527, 1), R(528, 1)));
    ZetR(530, 1, ck::add(R(526, 1), R(529, 1)));
    // Each difference is spread over two records of which at most one is filled. With 1000
    // calculated and 900 in the period totals, 508 becomes 100 and 507 becomes 0.
    ZetR(508, 3, NietNegatief(ck::sub(R(520, 3), R(544, 1))));
    ZetR(507, 3, NietNegatief(ck::sub(R(544, 1), R(520, 3))));
    ZetR(510, 3, NietNegatief(ck::sub(R(522, 1), R(544, 2))));
    ZetR(509, 3, NietNegatief(ck::sub(R(544, 2), R(522, 1))));
}

namespace {

// NN(Trunc(A / D * 1000 + 0.5)) / 10 in extended precision: one odd ratio never fails the calculation.
long double Percentage(Int32 a, Int32 d) {
    // Gives a percentage with one decimal: 400 of 600 is 667.17 after adding the half, cut to 667
    // and returned as 66.7. A negative ratio becomes 0. The caller must rule out a zero divisor.
    const long double p = std::trunc(static_cast<long double>(a) / static_cast<long double>(d) * 1000.0L + 0.5L);
    return (p > 0 ? p : 0.0L) / 10.0L;
}

// Fills the end of the year from column 1 and the beginning from column 4. Where the divisor is
// zero or negative the cell is left alone, so the table must have been cleared first.
void Verhouding(std::size_t rij, int teller, int noemer) {
    if (Post(noemer, 1) > 0) Verhoudingstabel[rij][0] = Percentage(Post(teller, 1), Post(noemer, 1));
    if (Post(noemer, 4) >= 1) Verhoudingstabel[rij][1] = Percentage(Post(teller, 4), Post(noemer, 4));
}

}  // namespace

// Expresses post 21074, which is 21072 less 21073, as a percentage of each of the two. With 1000
// and 600 the difference of 400 gives 40.0 and 66.7. Run it after the table walk, which fills
// these posts.
void BerekenAandelen() {
    Verhoudingstabel = {};
    Verhouding(0, 21074, 21072);
    Verhouding(1, 21074, 21073);
}

namespace {

void Omschrijving(const char* tekst) { JaarstukOmschrijving = tekst; }

// Changes only what differs from the sole-trader defaults, so BerekenJaarstukken has to set those
// first. Other legal forms than 2 and 3 keep them.
void BerekenSoort() {
    const AnsiString vorm = JaarstukTekst(wbtekst::Rechtsvorm);
    if (vorm == "2") {
        Omschrijving("Winst op basis van jaaropgave film-cv of scheepvaart-cv ");
        AandeelOpgave = true;
    } else if (vorm == "3") {
        AnsiString& soort = JaarstukTekst(wbtekst::Jaarstuksoort);
        // The reference writes the default back into the input, so an empty kind is stored as 1
        // from here on.
        if (soort.empty()) soort = "1";
        if (soort == "1" || soort == "4") KapitaalvergelijkingViaAangifte = false;
        if (soort == "1") {
            Omschrijving("Jaarstuk samenwerkingsverband (herleid zelf kapitaal/winstaandeel naar pers.niveau -PgDn) ");
            AandeelOpgave = true;
        } else if (soort == "2") {
            Omschrijving("Jaarstuk van alleen het buitenvennootschappelijk ondernemingsvermogen bij 1 ");
        } else if (soort == "3") {
            Omschrijving("Jaarstuk per rubriek van persoonlijk aandeel in samenwerkingsverband ");
            AandeelOpgave = true;
        } else if (soort == "4") {
            Omschrijving("Jaarstuk samenwerkingsverband zonder herleiding/doorrekenen (= bijlage bij 5) ");
            AandeelOpgave = true;
        } else if (soort == "5") {
            Omschrijving("Jaarstuk op persoonlijk niveau (= verdicht aandeel in het SV-jaarstuk type 4) ");
        }
    }
}

// Step 6: the production costs of the intangible lines 302.00-306.00.
void Regel7() {
    Int32 som = 0;
    for (int r = 2; r <= 6; ++r) som = ck::add(som, WbRegelBedrag(r, 1));
    ZetWbRegelBedrag(7, 1, som);
}

// Step 7: cost price, residual and ground value of the three building assets.
void Regels61Tot63() {
    // Record 61 receives two fields, while 62 and 63 receive three: its third field is not touched
    // here.
    ZetWbRegelBedrag(61, 1, JaarstukItem(17841));
    ZetWbRegelBedrag(61, 2, JaarstukItem(17842));
    for (const auto& [regel, basis] : {std::pair{62, 17861}, std::pair{63, 17881}})
        for (int veld = 1; veld <= 3; ++veld) ZetWbRegelBedrag(regel, veld, JaarstukItem(basis + veld - 1));
}

// Step 7: the lines of post 21093.
void Regel8() {
    Int32 eerste = 0, tweede = 0;
    for (int r = 14; r <= 20; ++r) {
        eerste = ck::add(eerste, WbRegelBedrag(r, 1));
        tweede = ck::add(tweede, WbRegelBedrag(r, 2));
    }
    ZetWbRegelBedrag(8, 1, eerste);
    ZetWbRegelBedrag(8, 2, tweede);
}

// Step 8, before 21089 and 21049: capital less the revaluation reserve, the old-age reserve and the
// capital less the fiscal reserves.
void Vermogen(int post) {
    StartWbPost(post);
    switch (post) {
        // Only the first column of each trio is filled here; VermogenUitBalans adds the others
        // once 21049 is known. With 50000 in 17162 and 8000 in 17168 this gives 42000.
        case 21033:
            Post(21033, 1) = ck::sub(JaarstukItem(17162), JaarstukItem(17168));
            Post(21033, 4) = ck::sub(JaarstukItem(17165), JaarstukItem(17171));
            break;
        case 21032:
            Post(21032, 3) = ck::sub(Post(21033, 1), Post(21031, 3));
            Post(21032, 6) = ck::sub(Post(21033, 4), Post(21031, 6));
            break;
        case 21052:
            // The reserve has 0 in columns 1 and 4, so its fiscal amounts are moved there. That
            // lets 21051 subtract them from the capital in the same columns.
            Post(21052, 1) = Post(21030, 3);
            Post(21052, 4) = Post(21030, 6);
            break;
        case 21051:
            TelPostBij(21033);
            TrekPostAf(21052);
            break;
        default:
            // A Vermogen row added to the table without a case here stops the calculation instead
            // of leaving a post of zeros.
            throw rt::ERangeError();
    }
}

// Step 8, after 21049: the corrections of the capital follow from the balance.
void VermogenUitBalans() {
    // The correction of the capital is the balancing figure: what 21049 leaves after the reserves
    // in 21031. Rows 21035 and 21021 come later and pick it up, so the correction columns of 21020
    // and 21021 are equal and those of 21041 come out at 0. A new liability post must therefore go
    // into both 21049 and 21021.
    Post(21033, 2) = ck::sub(Post(21049, 2), Post(21031, 2));
    Post(21033, 5) = ck::sub(Post(21049, 5), Post(21031, 5));
    Post(21033, 3) = ck::add(Post(21033, 1), Post(21033, 2));
    Post(21033, 6) = ck::add(Post(21033, 4), Post(21033, 5));
}

// Step 9: the fiscal end and begin of the building-depreciation line 17462.
void Gebouwafschrijving() {
    JaarstukItem(17464) = Post(21046, 3);
    JaarstukItem(17467) = Post(21046, 6);
}

// Step 10: the VAT reconciliation with the VAT of the balance sheet.
void BtwMetBalans() {
    // Comes first so that the whole VAT reconciliation is renewed before the balance sheet amounts
    // are set beside it.
    BerekenBtwControle();
    ZetR(502, 1, JaarstukItem(NrFiscEind(17258)));
    ZetR(503, 1, ck::neg(JaarstukItem(NrFiscEind(17108))));
    // With 1200 in 502, -300 in 503, 100 in 504 and 50 in 505 the remaining difference is 750.
    // Records 504 and 505 are read as they stand.
    ZetR(506, 1, ck::sub(ck::sub(ck::add(R(502, 1), R(503, 1)), R(504, 1)), R(505, 1)));
}

void BerekenPost(const TWbPostRegel& r) {
    switch (r.soort) {
        case TWbPostRegel::Termen:
            StartWbPost(r.post);
            for (int term : r.termen) {
                const int n = term < 0 ? -term : term;
                // The sign is removed before the comparison, since a negative post number would
                // otherwise be taken for a line.
                if (n >= EerstePost) term < 0 ? TrekPostAf(n) : TelPostBij(n);
                else term < 0 ? TrekRegelAf(n) : TelRegelBij(n);
            }
            break;
        case TWbPostRegel::Reserve:
            PostUitReserve(r.post, r.termen.at(0));
            break;
        case TWbPostRegel::Kopie:
            KopieerWbPost(r.termen.at(0), r.post);
            break;
        case TWbPostRegel::Vermogen:
            Vermogen(r.post);
            break;
    }
    // These steps need the post just calculated or belong to its place in the order: 21049 must be
    // complete before the capital is corrected, and that must happen before 21035 reads it.
    switch (r.post) {
        case 21001: Regel7(); break;
        case 21093: Regels61Tot63(); break;
        case 21002: Regel8(); break;
        case 21049: VermogenUitBalans(); break;
        case 21046: Gebouwafschrijving(); break;
        case 21041: BtwMetBalans(); break;
        default: break;
    }
}

}  // namespace

// Recalculates everything from the current input, and is meant to be run again after changes. The
// defaults come before BerekenSoort, which overrides them per legal form, and the ratios come last
// because they read finished posts.
void BerekenJaarstukken() {
    JaarstukOmschrijving = "Jaarstuk eenmanszaak (geheel voor eigen rekening en risico) ";
    KapitaalvergelijkingViaAangifte = true;
    AandeelOpgave = false;
    JaarstukTekst(wbtekst::Rsin) = BsnNegenCijfers(JaarstukTekst(wbtekst::Rsin)).substr(0, JaarstuktekstLengte);
    BerekenSoort();
    BerekenAgrarisch();
    BerekenOnttrokkenPanden();
    BerekenIngebrachtePanden();
    BerekenStaking();
    AgrarischeGegevens = BepaalAgrarischGebruik();
    for (const TWbPostRegel& r : WbPostTabel()) BerekenPost(r);
    BerekenAandelen();
}
