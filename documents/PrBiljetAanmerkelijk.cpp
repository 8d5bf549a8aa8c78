// The substantial-interest question of the return form with the list of the person's companies.
#include "calculation/AbRegel.h"
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"

namespace {

using afdrukhulp::K3;
using afdrukhulp::K4;

// The caller picks the column: terms still to be subtracted go to K3, and results, which are also
// the terms of the final addition, go to K4.
void AbBedrag(std::string_view NL, std::string_view EN, int Kolom, Int32 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), Kolom, Bedrag);
}
void AbJaNee(std::string_view NL, std::string_view EN, bool Ja) { SchrijfLabelJaNee(TaalTekst(NL, EN), Ja, K4()); }
// The preserved income of a C return: the person's row of the second totals table.
Int32 AbTeConserveren(int Persoon) { return TotaalItem(Pers(Persoon), 1173); }

}  // namespace

// Walks every slot of the person's list and writes one or two lines for each filled one. It leaves
// the block open and writes no blank line, so the caller can put two persons' lists under one
// caption and must add the spacing itself.
void DrukAanmerkelijkBelangVennootschappen(int Persoon) {
    for (TABAandeel& slot : AanmerkelijkBelangLijst[static_cast<size_t>(Pers(Persoon))]) {
        TAbRegel r{slot};
        // An empty slot is skipped rather than taken as the end of the list, so a company stored
        // after a gap still prints.
        if (!slot.Gevuld()) continue;
        // The number of shares stands under its caption in the amount column, within the page, and like
        // the caption right-aligned in it.
        const int breedte = AfdrukEngine().BedragLengte;
        // Starting at position 0, the cut also accepts an empty or shorter text, which then passes
        // through unchanged.
        const AnsiString aantal =
            r.Tekst(TAbRegel::Aantal).substr(0, static_cast<size_t>(breedte));
        SchrijfLabelTekst(" _" + BiljetVeld(r.Tekst(TAbRegel::Naam), 40),
                          Gearceerd(RechtsUitlijnen(aantal, breedte)), K4());
        const AnsiString t1 = r.Tekst(TAbRegel::SoortTekst),
                         t2 = r.Tekst(TAbRegel::BezitTekst);
        // The test joins the texts without the space, because with it the result would never be
        // empty and each company would get a second line. The two share one field of 40, so a long
        // first text leaves less room for the second.
        if (!(t1 + t2).empty()) SchrijfRegel(" _" + BiljetVeld(t1 + " " + t2, 40));
    }
}

// Prints when flag 31 is set, which is question row 30 plus one, or on a C return (kind 6) with a
// preserved income other than 0, so that this amount appears even without the flag. Variant must
// lie within 0..2.
void DrukVraagAanmerkelijkBelang(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (!Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(p)][31] &&
        !(Soort == 6 && AbTeConserveren(p) != 0))
        return;
    // 2.
    SchrijfKop2(rt::AnsiString(Vraagnummer(30, Soort)) + TaalTekst(" Aanmerkelijk belang", " Substantial interest"));
    // With variant 1 the amounts b to h come from entity 2 instead of the person. Line i then
    // reads the person's own figure for the same item 193.
    const int e = Variant == 1 ? 2 : p;
    auto w = [Variant](int Entiteit, int Item) { return T(Variant, Entiteit, Item); };
    // 3., 4.
    SchrijfRegel(TaalTekst("a_Omschrijving soort aandelen en dergelijke die in 2020",
                           "a_Description type of shares etc. that were part of a substantial "));
    // The second half of the heading carries the caption, at the same column K4 where the list
    // below puts its numbers.
    SchrijfLabelMetTekst(TaalTekst(" _tot het aanmerkelijk belang behoorden", " _interest in 2020"),
                         TaalTekst("Aantal", "Number"), K4());
    DrukAanmerkelijkBelangVennootschappen(p);
    // Variant 1 also lists the other person's companies, directly after the first list and under
    // the same caption.
    if (Variant == 1) DrukAanmerkelijkBelangVennootschappen(AnderePersoon(p));
    SchrijfLegeRegel();
    // 5.
    AbBedrag("b_Reguliere voordelen uit het aanmerkelijk belang", "b_Regular benefits from substantial interest", K3(),
             w(e, 187));
    AbBedrag("c_Aftrekbare kosten", "c_Deductible costs", K3(), w(e, 188));
    SchrijfMinStreep(K3());
    // The result is read from its own item, 189, and not computed here; g and h likewise come from
    // 192 and 193.
    AbBedrag("d_Trek af: b min c", "d_Subtract: b - c", K4(), w(e, 189));
    // 6.
    AbBedrag("e_Overdrachtsprijs bij verkoop e.d.", "e_Transfer price at sale etc.", K3(), w(e, 190));
    AbBedrag("f_Verkrijgingsprijs", "f_Acquisition price", K3(), w(e, 191));
    SchrijfMinStreep(K3());
    AbBedrag("g_Trek af: e min f. Vervreemdingsvoordeel", "g_Subtract: e - f. Advantage from alienation", K4(),
             w(e, 192));
    // The plus rule stands in K4 because both of its terms, d and g, were printed there.
    SchrijfPlusStreep(K4());
    AbBedrag("h_Tel op: d plus g. Voordeel uit aanmerkelijk belang", "h_Add: d plus g. Income from substantial interest",
             K4(), w(e, 193));
    // 7., 8. The letters i to l keep their places when a line is left out.
    if (Variant == 1) {
        SchrijfLegeRegel();
        AbBedrag("i_Voordeel uit aanmerkelijk belang dat u zelf aangeeft",
                 "i_Income from substantial interest that is allocated to yourself", K4(), w(p, 193));
    }
    // On a C return this line prints even at 0, when the flag alone opened the question. The
    // amount is the person's own in each variant, not that of entity 2.
    if (Soort == 6) {
        SchrijfLegeRegel();
        AbBedrag("j_Te conserveren inkomen uit aanmerkelijk belang", "j_Preserved income from substantial interest", K4(),
                 AbTeConserveren(p));
    }
    // 9.
    SchrijfLegeRegel();
    SchrijfRegel(TaalTekst("k_Verzoekt u om doorschuiving van de verkrijgingsprijs bij",
                           "k_Do you request the transfer of the acquisition price "));
    // Only the value 1 counts as yes; any other prints as no and leaves out question l.
    const bool doorschuiving = w(p, 292) == 1;
    AbJaNee(" _overlijden of schenken?", " _in case of death or bestowment?", doorschuiving);
    if (doorschuiving) {
        SchrijfLegeRegel();
        AbJaNee("l_Bij doorschuiving, was er sprake van beleggingsvermogen?",
                "l_In case of transfer, was investment equity involved?", w(p, 295) == 1);
    }
    // 10.
    if (IsMBiljet[static_cast<size_t>(p)]) {
        // The periods use the person's index plus 4 (Dutch) and plus 8 (foreign): person 1 reads
        // entities 5 and 9, again for item 193.
        SchrijfLegeRegel();
        AbBedrag(" _Voordeel uit aanmerkelijk belang over de Nederlandse periode ",
                 " _Income from substantial interest over the Dutch period", K4(), w(p + 4, 193));
        AbBedrag(" _Voordeel uit aanmerkelijk belang over de buitenlandse periode ",
                 " _Income from substantial interest over the foreign period", K4(), w(p + 8, 193));
    }
    // 11.
    EindeBlok();
}
