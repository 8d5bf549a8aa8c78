/*
 * Derives per-person figures from the person items, the card totals, the fifty rows and the cards,
 * and writes them back to the person items, the card totals and the value table. Each calculation
 * resets what it accumulates, so that a repeat does not count twice. Sums are checked, and an
 * overflow part way leaves the figures written up to then. The card search has two halves:
 * ZoekKaarten1110 walks the table for both persons, and NeemKaart1110Over stores one person's
 * outcome.
 */
#include "calculation/Jaartabellen.h"

#include <algorithm>
#include <cstring>

#include "calculation/Rekenhulp.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/Specificaties.h"

std::array<AnsiString, 2> TienMaalTekst;
PERSOONSRECORD(Persoon, TienMaalTekst);
std::array<TLoonkaart1110, 2> Loonkaart1110;
PERSOONSRECORD(Persoon, Loonkaart1110);

// Must stay the mirror of SchrijfNaamBedragRegel, field by field. VerwerkNaamBedragRegels works on
// the record itself, so a change of the layout has to be made there as well.
TNaamBedragRegel LeesNaamBedragRegel(const TPerceel& r) {
    using I = TPerceelIndeling;
    TNaamBedragRegel regel;
    for (int i = 0; i < 4; ++i) regel.Tekst[i] = r.Tekst(I::Teksten, i);
    regel.Persoon = r.Getal(I::Persoon);
    for (int i = 0; i < 4; ++i) regel.Bedrag[i] = r.Getal(I::Bedragen, i);
    regel.Resultaat = r.Getal(I::Resultaat);
    regel.Code = r.Tekst(I::Code);
    regel.InGebruik = r.Byte(I::InGebruik) != 0;
    regel.Volledig = r.Byte(I::Volledig) != 0;
    return regel;
}

void SchrijfNaamBedragRegel(const TNaamBedragRegel& regel, TPerceel& r) {
    using I = TPerceelIndeling;
    for (int i = 0; i < 4; ++i) r.ZetTekst(I::Teksten, i, regel.Tekst[i]);
    r.ZetGetal(I::Persoon, regel.Persoon);
    for (int i = 0; i < 4; ++i) r.ZetGetal(I::Bedragen, i, regel.Bedrag[i]);
    r.ZetGetal(I::Resultaat, regel.Resultaat);
    r.ZetTekst(I::Code, regel.Code);
    r.ZetByte(I::InGebruik, regel.InGebruik ? 1 : 0);
    r.ZetByte(I::Volledig, regel.Volledig ? 1 : 0);
}

void BerekenVerliesJaren(int p) {
    using namespace rekenhulp;
    p = Pers(p);
    for (int i = 0; i < 9; ++i) {
        Jaarlabels[0][i] = 2011 + i;
        Jaarlabels[1][i] = 2020 + i;
    }
    // Stops at 6718 because 6719 is derived from item 6400 below. The clamping comes before the
    // sum, so that a negative year cannot lower the total.
    for (int item = 6711; item <= 6718; ++item) PersoonsItem(p, item) = std::max(PersoonsItem(p, item), 0);
    const Int32 p6400 = BinnenCel(PersoonsItem(p, 6400));
    // Only a negative item 6400 counts, with its sign turned: -500 gives 500 here, and 500 gives
    // 0.
    PersoonsItem(p, 6719) = p6400 < 0 ? -p6400 : 0;
    // A reference into the person block: the running sum is built in item 6193 itself and then
    // copied to total 1163 and value item 401.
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
    using I = TPerceelIndeling;
    for (TPerceel& record : NaamBedragRegels[p]) {
        const auto leeg = [&record](int i) { return record.TekstLengte(I::Teksten, i) == 0; };
        const Int32 bedrag0 = record.Getal(I::Bedragen, 3), bedrag1 = record.Getal(I::Bedragen, 1);
        // The amounts are tested by their sum, so a row without texts whose amounts are 5 and -5
        // does not count as in use.
        const bool rijInGebruik = !(leeg(0) && leeg(1) && leeg(3)) || plus(bedrag0, bedrag1) != 0;
        bool rijVolledig = false;
        Int32 resultaat = 0;
        if (rijInGebruik) {
            ++inGebruik;
            rijVolledig = !leeg(0) && !leeg(1) && !leeg(3);
            if (rijVolledig) {
                ++volledig;
                // With code "j", amounts of 1000 and 300 give 700, while 300 and 1000 give 0. With
                // another code the result stays 0, yet the first amount still counts in item 6414.
                if (record.Zicht(I::Code) == "j") resultaat = std::max(minus(bedrag0, bedrag1), 0);
                PersoonsItem(p, 6414) = plus(PersoonsItem(p, 6414), bedrag0);
                PersoonsItem(p, 6415) = plus(PersoonsItem(p, 6415), resultaat);
            }
        }
        for (int i : {0, 1, 3}) record.RuimTekstOp(I::Teksten, i);
        record.ZetTekst(I::Teksten, 2, "");
        record.ZetGetal(I::Persoon, p);
        // Amount 0 is a copy of amount 3, so whatever stood in amount 0 is lost at each run.
        record.ZetGetal(I::Bedragen, 0, bedrag0);
        record.ZetGetal(I::Resultaat, resultaat);
        record.RuimTekstOp(I::Code);
        record.ZetByte(I::InGebruik, rijInGebruik ? 1 : 0);
        record.ZetByte(I::Volledig, rijVolledig ? 1 : 0);
    }
    PersoonsItem(p, 6416) = inGebruik;
    PersoonsItem(p, 6413) = volledig;
    TotaalItem(p, 1207) = volledig;
}

// With a sum of 12000 over 12, the average is 1000, ten times that is 10000, and 2000 remains as
// the base for item 6011. With a count of 10 or less the four items stay 0, and the text is still
// composed, with zeros.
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
        // Positions count from 1 and the array from 0. Laatste keeps the position, which leaves 0
        // free to mean that no card was found.
        const TKaartPositie& pos = Kaartenbak[static_cast<std::size_t>(n - 1)];
        // The code compared in line, at its known length: the test runs for every card.
        const AnsiString& code = pos.Kaart.KaartCode;
        if (pos.Status != KaartInGebruik || code.size() != 7 || std::memcmp(code.data(), "1110.00", 7) != 0) continue;
        const TKaart& k = pos.Kaart;
        for (int p = 0; p < 2; ++p) {
            if (!BevatTekst(k.Persoonsletter, letters[static_cast<std::size_t>(p)])) continue;
            TLoonkaart1110& w = r.Waarden[static_cast<std::size_t>(p)];
            // A later card replaces the amount of an earlier one, but a zero amount does not wipe
            // it. The year-end amount below is different: a later "3112" card with zero does set
            // it to 0.
            if (k.Bedrag[1] != 0) w.Kaart1110Bedrag = k.Bedrag[1];
            if (k.VeldA.size() == 9 && k.VeldA.substr(5, 4) == "3112") w.Kaart1110Eindejaar = k.Bedrag[2];
            r.Laatste[static_cast<std::size_t>(p)] = n;
        }
    }
    if (einde >= 1) KaartOp(einde);
    return r;
}

// Taking over both persons makes the order matter: the current card ends as the last card of the
// person handled last, or stays as it was for a person without cards.
void NeemKaart1110Over(int p, const TKaarten1110& kaarten) {
    p = Pers(p);
    Loonkaart1110[p] = kaarten.Waarden[p];
    // The iterator leaves the person's last card as the current card.
    if (kaarten.Laatste[p] != 0) Present_Kaart = KaartOp(kaarten.Laatste[p]).Kaart;
}

void ZoekKaart1110(int p) { NeemKaart1110Over(p, ZoekKaarten1110()); }
