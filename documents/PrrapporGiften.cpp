// The report's section of the gifts: the periodic and ordinary gifts with the cultural increase, the
// threshold and the maximum, the partner's share, the split over the Dutch and foreign period, and the
// lists of the gifts with their transaction numbers and the institutions' RSIN or TIN.
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekentabbladen.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Getallen.h"
#include "foundation/Verzendwijze.h"
#include "print/Afdrukhulp.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/FiscDat.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

// A text of a gift row in a field of its own width: made printable, cut and padded with blanks.
AnsiString GiftVeld(std::string_view Tekst, int Breedte) {
    AnsiString t = RapportDrukTekst(Tekst, Breedte);
    if (static_cast<int>(t.size()) < Breedte) t.append(static_cast<size_t>(Breedte) - t.size(), ' ');
    return t;
}

int GiftenNietNul(std::initializer_list<Int32> Bedragen) {
    int n = 0;
    for (Int32 b : Bedragen)
        if (b != 0) ++n;
    return n;
}

const TSpecificatie& GiftRij(int Rij) {
    return Specificatietabel[static_cast<size_t>(rt::checked::index(Rij, 1, SpecMaximum))];
}

// The periodic gifts of one rubric with their transaction number and the RSIN, or the TIN on a line of
// its own; a row without TIN whose RSIN fails the eleven test is marked.
void DrukPeriodiekeGiftenLijst(int Entiteit, int Maanden, std::string_view Code, std::string_view Kop,
                               std::string_view Voetnoot) {
    const Int32 rijen = VerzamelSpecificaties(Entiteit, 0, 136, Maanden, false, false, 0, 99, Code);
    if (rijen <= 0) return;
    SchrijfKop1(Kop);
    SchrijfRegel(GiftVeld("Omschrijving", 35) + GiftVeld("Transactienr", 16) + "RSIN");
    bool gemerkt = false;
    rt::Int64 totaal = 0;
    for (Int32 r = 1; r <= rijen; ++r) {
        const TSpecificatie& s = GiftRij(r);
        const AnsiString rsin = RapportDrukTekst(s.Tekst[3], 12);
        const AnsiString tin = RapportDrukTekst(s.Tekst[4], 40);
        const bool merk = tin.empty() && !IsElfProefNummer(s.Tekst[3]);
        gemerkt = gemerkt || merk;
        SchrijfLabelBedrag(GiftVeld(s.Tekst[1], 35) + GiftVeld(s.Tekst[2], 16) + rsin + (merk ? " *" : ""), K4(),
                           s.Bedrag[3]);
        // Appended rather than joined with +: GCC 12 warns falsely about the inlined copy of a joined temporary.
        if (!tin.empty()) SchrijfRegel(AnsiString(35, ' ').append("TIN ").append(tin));
        totaal += s.Bedrag[3];
    }
    if (rijen > 1) {
        SchrijfPlusStreep(K4());
        SchrijfBedrag(K4(), BinnenCel(totaal));
    }
    if (Rapportsoort == 2) SchrijfStreep(K4());
    if (gemerkt) SchrijfRegel(Voetnoot);
    EindeBlok();
}

}  // namespace

void DrukGiftPerPeriode(std::string_view Label, int Variant, int Entiteit, int Item) {
    SchrijfLabel3BedragenNietNul(Label, K2(), T(Variant, Entiteit + 4, Item), T(Variant, Entiteit + 8, Item),
                                 T(Variant, Entiteit, Item));
}

void DrukGiftPerPeriodeAls(std::string_view Label, int Variant, int Entiteit, int Item, int Bedragitem) {
    if (T(Variant, Entiteit, Item) == 0) return;
    SchrijfLabel3Bedragen(Label, K2(), T(Variant, Entiteit + 4, Bedragitem), T(Variant, Entiteit + 8, Bedragitem),
                          T(Variant, Entiteit, Bedragitem));
}

void DrukGiften(int Variant, int Persoon) {
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const int e = v == 1 ? 2 : p;
    const TAftrekPlaats plaats = RapportAftrekPlaats(v, p, e);
    const int w = plaats.Variant;
    const int r = plaats.Entiteit;
    const auto it = [w, r](int n) { return T(w, r, n); };
    // The pair's computation over their one Dutch period is that period's; the person's part follows it.
    TAftrekPlaats eigen, ander;
    const bool paardeel = PaardeelPlaats(v, p, eigen) && PaardeelPlaats(v, AnderePersoon(p), ander);
    const bool paarNLD = paardeel && v == 2;
    const bool specificaties = Rapportsoort == 1;
    // 1.
    if ((v == 2 || specificaties) && T(v, p, 392) == 0) return;
    if (specificaties && IsMBiljet[static_cast<size_t>(p)] && v == 2) return;
    if (it(394) == 0) return;
    // 2.
    SchrijfSectieKop("Giften");
    // 3.
    if (it(365) > 0) {
        SchrijfLabelBedrag("Periodieke giften aan culturele instellingen", K4(), it(365));
        SchrijfLabelBedrag("Verhoging aftrek periodieke giften culturele instellingen ", K4(), it(371));
    }
    SchrijfLabelBedragNietNul("Periodieke giften aan niet-culturele instellingen", K4(), it(366));
    if (GiftenNietNul({it(365), it(371), it(366)}) > 1) {
        SchrijfPlusStreep(K4());
        SchrijfLabelBedrag("Totaal aftrekbare periodieke giften", K4(), it(391));
    }
    // 4.
    if (!(specificaties && it(375) == 0)) {
        if (it(367) > 0) {
            SchrijfLabelBedrag("Gewone giften aan culturele instellingen", K3(), it(367));
            SchrijfLabelBedrag("Verhoging aftrek gewone giften culturele instellingen ", K3(), it(372));
        }
        SchrijfLabelBedragNietNul("Gewone giften aan SBBI-instellingen", K3(), it(368));
        SchrijfLabelBedragNietNul("Gewone giften, geen culturele of SBBI-instellingen ", K3(), it(369));
        if (GiftenNietNul({it(367), it(372), it(369), it(368)}) > 1) {
            SchrijfPlusStreep(K3());
            SchrijfLabelBedrag("Totaal gewone giften", K3(), it(390));
        }
        if (it(390) > 0) {
            AnsiString drempel = "Drempel giften " + FloatNaarKommaStr(1, 0, static_cast<double>(Percentage1())) +
                                 "% van " + BedragMetValuta(8, it(420));
            if (it(388) == GiftenDrempelMinimum())
                drempel += " (minimaal " + BedragMetValuta(4, GiftenDrempelMinimum()) + ")";
            SchrijfLabelBedrag(drempel, K3(), it(388));
            SchrijfMinStreep(K3());
            if (it(375) < it(389)) {
                SchrijfLabelBedrag("Aftrekbaar na toepassing drempel", K3(), it(389));
                SchrijfLabelBedrag("Maximaal " + FloatNaarKommaStr(1, 0, static_cast<double>(Percentage10())) +
                                       "% van inkomen",
                                   K2(), it(373));
                SchrijfLabelBedragNietNul("Inclusief verhoging cultuurgiften", K2(), it(372));
            }
            SchrijfLabelBedrag("Aftrekbaar bedrag gewone giften", K4(), it(375));
        }
        if (it(391) != 0 && it(390) != 0) {
            SchrijfPlusStreep(K4());
            SchrijfLabelBedrag("Aftrekbaar bedrag giften", K4(), it(392));
        }
    }
    // 5.
    if (paardeel && T(ander.Variant, ander.Entiteit, 392) != 0) {
        SchrijfLabelBedrag("Deel partner", K4(), T(ander.Variant, ander.Entiteit, 392));
        SchrijfMinStreep(K4());
        SchrijfLabelBedragNihil("Aftrek giften", K4(), T(eigen.Variant, eigen.Entiteit, 392));
    }
    // 6.
    if (!paarNLD) DrukGiftenPerPeriode(w, p);
    // 7.
    if (!paarNLD && VerschiltPerVariant(p, 2, 392)) {
        SchrijfRegel("Over Nederlandse periode:");
        SchrijfLabelBedrag("Aftrekbaar bedrag", K4(), T(v, p, 392));
    }
    // 8.
    if (Rapportsoort == 2) SchrijfStreep(K4());
    EindeBlok();
    DrukGiftenSpecificaties(v, e);
}

void DrukGiftenPerPeriode(int Variant, int Persoon) {
    const int p = Pers(Persoon);
    if (!IsMBiljet[static_cast<size_t>(p)]) return;
    const int w = rt::checked::index(Variant, 0, 2);
    const int f = w == 1 ? 2 : p;
    const auto regel = [w, f](std::string_view Label, int Item) { DrukGiftPerPeriode(Label, w, f, Item); };
    const auto it = [w, f](int n) { return T(w, f, n); };
    EindeBlok();
    SchrijfSectieKop("Berekening aftrek giften per periode");
    SchrijfLabelMet3Teksten("", "Nederlandse", K2(), "Buitenl.", "Jaar-");
    SchrijfLabelMet3Teksten("", "periode", K2(), "periode", "totaal");
    regel("Periodiek aan culturele instellingen", 365);
    regel("Verhoging", 371);
    regel("Andere periodieke giften", 366);
    SchrijfPlusStrepen3Als(K2(), it(391) != 0);
    regel("Periodieke giften", 391);
    SchrijfLegeRegel();
    regel("Gewone giften aan culturele instellingen", 367);
    regel("Verhoging", 372);
    regel("Giften aan SBBI's", 368);
    regel("Andere gewone giften", 369);
    SchrijfPlusStrepen3Als(K2(), it(390) != 0);
    regel("Gewone giften", 390);
    regel("Niet-aftrekbaar bedrag", 393);
    SchrijfMinStrepen3Als(K2(), it(390) != 0);
    DrukGiftPerPeriodeAls("Aftrek gewone giften", w, f, 390, 375);
    if (it(391) != 0 && it(390) != 0) {
        SchrijfLegeRegel();
        regel("Periodieke giften", 391);
        DrukGiftPerPeriodeAls("Aftrek gewone giften", w, f, 390, 375);
        SchrijfPlusStrepen3(K2(), K3(), K4());
        regel("Aftrek giften", 392);
    }
}

void DrukGiftenSpecificaties(int Variant, int Entiteit) {
    const int v = rt::checked::index(Variant, 0, 2);
    const int e = rt::checked::index(Entiteit, 0, 2);
    const bool specificaties = Rapportsoort == 1;
    if (specificaties && v == 2 && e < 2 && IsMBiljet[static_cast<size_t>(e)]) return;
    const Int32 maanden = MaandenBinnenland(e);
    // 1., 2.
    DrukPeriodiekeGiftenLijst(e, maanden, "1470.00", "Periodieke giften aan culturele instellingen",
                              "* = onjuist RSIN/TIN");
    DrukPeriodiekeGiftenLijst(e, maanden, "1470.50", "Overige periodieke giften", "* = onjuist RSIN");
    // 3.
    if (specificaties && T(v, e, 375) == 0) return;
    // 4. One list per kind of institution with a positive total.
    const Int32 rijen = VerzamelSpecificaties(e, 0, 128, maanden, false, false, 0, 99, "1471.00");
    static constexpr struct {
        int Kolom;
        const char* Kop;
    } soorten[] = {{3, "Gewone giften aan culturele instellingen"},
                   {4, "Gewone giften aan SBBI-instellingen"},
                   {5, "Overige gewone giften"}};
    for (const auto& s : soorten) {
        rt::Int64 totaal = 0;
        for (Int32 r = 1; r <= rijen; ++r) totaal += GiftRij(r).Bedrag[static_cast<size_t>(s.Kolom)];
        if (totaal <= 0) continue;
        SchrijfKop1(s.Kop);
        int regels = 0;
        for (Int32 r = 1; r <= rijen; ++r) {
            const TSpecificatie& rij = GiftRij(r);
            const Int32 bedrag = rij.Bedrag[static_cast<size_t>(s.Kolom)];
            if (bedrag == 0) continue;
            SchrijfLabelBedrag(RapportDrukTekst(rij.Tekst[1], K4() - 2), K4(), bedrag);
            ++regels;
        }
        if (regels > 1) {
            SchrijfPlusStreep(K4());
            SchrijfBedrag(K4(), BinnenCel(totaal));
        }
        if (Rapportsoort == 2) SchrijfStreep(K4());
        EindeBlok();
    }
}
