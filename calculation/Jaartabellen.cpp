#include "calculation/Jaartabellen.h"

#include <algorithm>
#include <cstring>

#include "calculation/Rekenhulp.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "returndata/Specificaties.h"

namespace bytes = rt::bytes;

std::array<AnsiString, 2> TienMaalTekst;
std::array<TLoonkaart1110, 2> Loonkaart1110;

namespace {

constexpr std::size_t TekstOffset[4] = {0, 41, 82, 123};
constexpr std::size_t PersoonOffset = 164;
constexpr std::size_t BedragOffset = 168;
constexpr std::size_t ResultaatOffset = 184;
constexpr std::size_t CodeOffset = 188;
constexpr std::size_t InGebruikOffset = 190;
constexpr std::size_t VolledigOffset = 191;
static_assert(TPerceel::Grootte == VolledigOffset + 1);

}  // namespace

TNaamBedragRegel LeesNaamBedragRegel(const TPerceel& r) {
    const uint8_t* b = r.Bytes.data();
    TNaamBedragRegel regel;
    for (int i = 0; i < 4; ++i) regel.Tekst[i] = bytes::getShortString(b + TekstOffset[i], 40);
    regel.Persoon = bytes::getI32(b + PersoonOffset);
    for (int i = 0; i < 4; ++i) regel.Bedrag[i] = bytes::getI32(b + BedragOffset + 4 * i);
    regel.Resultaat = bytes::getI32(b + ResultaatOffset);
    regel.Code = bytes::getShortString(b + CodeOffset, 1);
    regel.InGebruik = b[InGebruikOffset] != 0;
    regel.Volledig = b[VolledigOffset] != 0;
    return regel;
}

void SchrijfNaamBedragRegel(const TNaamBedragRegel& regel, TPerceel& r) {
    uint8_t* b = r.Bytes.data();
    for (int i = 0; i < 4; ++i) bytes::putShortString(b + TekstOffset[i], 40, regel.Tekst[i]);
    bytes::putI32(b + PersoonOffset, regel.Persoon);
    for (int i = 0; i < 4; ++i) bytes::putI32(b + BedragOffset + 4 * i, regel.Bedrag[i]);
    bytes::putI32(b + ResultaatOffset, regel.Resultaat);
    bytes::putShortString(b + CodeOffset, 1, regel.Code);
    b[InGebruikOffset] = regel.InGebruik ? 1 : 0;
    b[VolledigOffset] = regel.Volledig ? 1 : 0;
}

void BerekenVerliesJaren(int p) {
    using namespace rekenhulp;
    p = Pers(p);
    for (int i = 0; i < 9; ++i) {
        Jaarlabels[0][i] = 2011 + i;
        Jaarlabels[1][i] = 2020 + i;
    }
    for (int item = 6711; item <= 6718; ++item) PersoonsItem(p, item) = std::max(PersoonsItem(p, item), 0);
    const Int32 p6400 = PersoonsItem(p, 6400);
    PersoonsItem(p, 6719) = p6400 < 0 ? rt::checked::neg(p6400) : 0;
    Int32& totaal = PersoonsItem(p, 6193);
    totaal = 0;
    for (int r = 1; r <= 9; ++r) {
        const Int32 bedrag = PersoonsItem(p, 6710 + r);
        VerliesJaren[p][r][0] = bedrag;
        totaal = plus(totaal, bedrag);
    }
    TotaalItem(p, 1163) = totaal;
    T(0, p, 401) = totaal;
    T(0, p, 678) = std::max(plus(TotaalItem(p, 1168), TotaalItem(p, 1173)), 0);
}

void VerwerkNaamBedragRegels(int p) {
    using namespace rekenhulp;
    p = Pers(p);
    Int32& aantal = NaamBedragAantal[p];
    aantal = std::clamp(aantal, 1, NaamBedragRegelsPerPersoon);
    PersoonsItem(p, 6414) = 0;
    PersoonsItem(p, 6415) = 0;
    Int32 inGebruik = 0, volledig = 0;
    // Worked on each record's bytes in place, leaving them as a read of the row, the changes and a write
    // would: every recalculation visits all fifty rows of both persons. A record is written only after
    // its sums, so that an overflow leaves it as it was.
    for (TPerceel& record : NaamBedragRegels[p]) {
        uint8_t* b = record.Bytes.data();
        const auto leeg = [b](int i) { return b[TekstOffset[i]] == 0; };
        const Int32 bedrag0 = bytes::getI32(b + BedragOffset + 12), bedrag1 = bytes::getI32(b + BedragOffset + 4);
        const bool rijInGebruik = !(leeg(0) && leeg(1) && leeg(3)) || plus(bedrag0, bedrag1) != 0;
        bool rijVolledig = false;
        Int32 resultaat = 0;
        if (rijInGebruik) {
            ++inGebruik;
            rijVolledig = !leeg(0) && !leeg(1) && !leeg(3);
            if (rijVolledig) {
                ++volledig;
                if (b[CodeOffset] != 0 && b[CodeOffset + 1] == 'j') resultaat = std::max(minus(bedrag0, bedrag1), 0);
                PersoonsItem(p, 6414) = plus(PersoonsItem(p, 6414), bedrag0);
                PersoonsItem(p, 6415) = plus(PersoonsItem(p, 6415), resultaat);
            }
        }
        for (int i : {0, 1, 3}) bytes::tidyShortString(b + TekstOffset[i], 40);
        bytes::putShortString(b + TekstOffset[2], 40, "");
        bytes::putI32(b + PersoonOffset, p);
        bytes::putI32(b + BedragOffset, bedrag0);
        bytes::putI32(b + ResultaatOffset, resultaat);
        bytes::tidyShortString(b + CodeOffset, 1);
        b[InGebruikOffset] = rijInGebruik ? 1 : 0;
        b[VolledigOffset] = rijVolledig ? 1 : 0;
    }
    PersoonsItem(p, 6416) = inGebruik;
    PersoonsItem(p, 6413) = volledig;
    TotaalItem(p, 1207) = volledig;
}

void BerekenTienMaalGemiddelde(int p) {
    using namespace rekenhulp;
    p = Pers(p);
    for (int item = 6008; item <= 6011; ++item) PersoonsItem(p, item) = 0;
    const Int32 som = TotaalItem(p, 1441), aantal = TotaalItem(p, 1442);
    if (aantal > 10) {
        const Int32 gemiddelde = kap(static_cast<long double>(som) / aantal, 0.001L);
        PersoonsItem(p, 6008) = gemiddelde;
        PersoonsItem(p, 6009) = rt::checked::mul(10, gemiddelde);
        PersoonsItem(p, 6010) = std::max(minus(som, PersoonsItem(p, 6009)), 0);
        PersoonsItem(p, 6011) = Maal0562Procent(PersoonsItem(p, 6010));
    }
    TienMaalTekst[p] = "Over som -/- 10x gemiddelde waarde = " + IntMetPunten(PersoonsItem(p, 6010), 10) +
                       " is verschuldigd " + IntMetPunten(PersoonsItem(p, 6011), 10);
}

TKaarten1110 ZoekKaarten1110() {
    TKaarten1110 r;
    const std::array<AnsiString, 2> letters = {PersoonLetter(0), PersoonLetter(1)};
    // The walk of the card iterator (VolgendeKaart) for both persons at once: the cards in use of the
    // rubric whose owner letter the person's letters hold; KaartOp notes the last position looked at.
    const Int32 einde = std::min(KaartVulteller, KaartAantal);
    for (Int32 n = 1; n <= einde; ++n) {
        const TKaartPositie& pos = Kaartenbak[static_cast<std::size_t>(n - 1)];
        // The code compared in line, at its known length: the test runs for every card.
        const AnsiString& code = pos.Kaart.KaartCode;
        if (pos.Status != KaartInGebruik || code.size() != 7 || std::memcmp(code.data(), "1110.00", 7) != 0) continue;
        const TKaart& k = pos.Kaart;
        for (int p = 0; p < 2; ++p) {
            if (!BevatTekst(k.Persoonsletter, letters[static_cast<std::size_t>(p)])) continue;
            TLoonkaart1110& w = r.Waarden[static_cast<std::size_t>(p)];
            if (k.Bedrag[1] != 0) w.Kaart1110Bedrag = k.Bedrag[1];
            if (k.VeldA.size() == 9 && k.VeldA.substr(5, 4) == "3112") w.Kaart1110Eindejaar = k.Bedrag[2];
            r.Laatste[static_cast<std::size_t>(p)] = n;
        }
    }
    if (einde >= 1) KaartOp(einde);
    return r;
}

void NeemKaart1110Over(int p, const TKaarten1110& kaarten) {
    p = Pers(p);
    Loonkaart1110[p] = kaarten.Waarden[p];
    // The iterator leaves the person's last card as the current card.
    if (kaarten.Laatste[p] != 0) Present_Kaart = KaartOp(kaarten.Laatste[p]).Kaart;
}

void ZoekKaart1110(int p) { NeemKaart1110Over(p, ZoekKaarten1110()); }
