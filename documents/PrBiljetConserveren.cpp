// The questions near the end of the return form: separated private assets, dividend and gaming tax,
// revision interest and the income to be preserved in its four forms (P and W, the deceased person's F
// form, the C form and the M form with the pension claims at emigration).
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K3;
using afdrukhulp::K4;

// The flag for a question sits one place after its row, so row 51 is governed by flag 52. The
// heading is written only when the flag is set; on false the caller must leave at once, before
// writing rows or closing a block that was never opened.
bool ConserverenKop(int Variant, int Soort, int Persoon, int Rij, std::string_view NL, std::string_view EN) {
    if (!Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                     [static_cast<size_t>(Rij + 1)])
        return false;
    SchrijfKop2(rt::AnsiString(Vraagnummer(Rij, Soort)) + TaalTekst(NL, EN));
    return true;
}
void ConserverenRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
// Column 0 stands for the outer column K4, so callers name a column only when they want another
// one, such as K3.
void ConserverenBedrag(std::string_view NL, std::string_view EN, Int32 Bedrag, int Kolom = 0) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), Kolom == 0 ? K4() : Kolom, Bedrag);
}
void ApvTekst(std::string_view NL, std::string_view EN, std::string_view Waarde, int Breedte) {
    SchrijfLabelTekst(TaalTekst(NL, EN), BiljetVeld(Waarde, Breedte), 38);
}
// Subtracts in 64 bits and narrows afterwards, so that an out-of-range difference reaches the
// check in narrow instead of overflowing first.
Int32 ConserverenVerschil(Int32 A, Int32 B) { return rt::checked::narrow(static_cast<rt::Int64>(A) - B); }

}  // namespace

// The letters answer the question that DrukVraagTeConserverenInkomenM prints in Dutch: E for a
// claim held in an own company, W for the economic value, P for premiums paid. Another code gives
// an empty text, which leaves the field blank.
rt::AnsiString PensioenVormLetter(int Code) {
    switch (Code) {
        case 1: return "E";
        case 2: return "W";
        case 3: return "P";
        default: return {};
    }
}

// Prints the rows of one kind out of Specificatietabel, which the caller must have filled; Regels
// is the number of rows in it. The table is only read, so the caller can go through it again for
// the next kind. The column captions appear even when no row matches.
void DrukPensioenAanspraken(std::string_view Code, int Regels) {
    ConserverenRegel(" _Naam verzekeraar                   _Polisnummer  ",
                     " _Name of the insurance company      _Policy number");
    for (int i = 1; i <= Regels && i <= SpecMaximum; ++i) {
        const TSpecificatie& s = Specificatietabel[static_cast<size_t>(i)];
        // Tekst[3] holds the kind of claim and is compared as a whole, so a row with an empty or
        // unknown kind appears under none of the captions.
        if (s.Tekst[3] != Code) continue;
        // The field of the letter is always filled out to its width, so the amounts are preceded
        // by the same layout whether or not the form of the claim is known.
        SchrijfLabelBedragGearceerd(" _" + BiljetVeld(s.Tekst[1], 33) + "  _" + BiljetVeld(s.Tekst[2], 22) + " _" +
                                        BiljetVeld(" " + PensioenVormLetter(s.Bedrag[3]), 3),
                                    K4(), s.Bedrag[1]);
    }
}

void DrukVraagAfgezonderdVermogen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!ConserverenKop(Variant, Soort, p, 51, " Afgezonderd particulier vermogen", " Separated private assets")) return;
    // The joint variant reads the entries and amounts from entity 2 instead of the person. The
    // heading flag and the yes/no answer below still go by the person.
    const int e = Variant == 1 ? 2 : p;
    // 2.
    ConserverenRegel("a_Had u, uw fiscale partner of minderjarige kinderen vermogen",
                     "a_Did you, your tax partner or your under age children have assets");
    // Only the stored text "j" counts as yes; an unanswered question is therefore printed as no.
    SchrijfLabelJaNee(TaalTekst(" _ondergebracht in een afgezonderd particulier vermogen (APV)?",
                                " _that are placed into separated private assets (SPA)?"),
                      KopVlag(p, 4) == "j", K4());
    SchrijfLegeRegel();
    // 3.
    const Int32 rijen = VerzamelSpecificaties(e, 0, 137, 0, false, false, 0, 99, "3805.00");
    for (Int32 i = 1; i <= rijen && i <= SpecMaximum; ++i) {
        const TSpecificatie& s = Specificatietabel[static_cast<size_t>(i)];
        // A row without a name is passed over entirely, including its other fields.
        if (s.Tekst[1].empty()) continue;
        ApvTekst(" _Naam van het APV", " _Name of the SPA", s.Tekst[1], 40);
        if (!s.Tekst[4].empty()) ApvTekst(" _Rechtsvorm", " _Legal form", s.Tekst[4], 40);
        ApvTekst(" _Landcode van vestigingsland van APV", " _Countrycode of establishment", s.Tekst[2], 10);
        const bool onderneming = s.Bedrag[10] == 1;
        SchrijfLabelJaNee(TaalTekst("b_Is de APV een onderneming?", "b_Is the SPA an enterprise?"), onderneming, 38);
        // Questions c and d only make sense for an enterprise, so they follow a yes at b. With
        // Bedrag[10] equal to 1 they are printed; with 0, or another value, the block ends after
        // b.
        if (onderneming) {
            SchrijfLabelJaNee(TaalTekst("c_Moest deze onderneming winstbelasting betalen?",
                                        "c_Did the enterprise have to pay tax on profit?"),
                              s.Tekst[3] == "j", K4());
            ApvTekst("d_Activiteiten onderneming", "d_Activities of the enterprise", s.Tekst[5], 40);
        }
        SchrijfLegeRegel();
    }
    // 4.
    ConserverenRegel("e_Vermeld het vermogen in of inkomsten uit het APV", "e_Please fill in the assets in the SPA");
    // From here on the amounts belong to the entity as a whole and are printed once, after all the
    // separate entries, however many there are.
    auto w = [Variant, e](int Item) { return T(Variant, e, Item); };
    ConserverenBedrag(" _Box 1: inkomen uit werk en woning", " _Box 1: income from work and home ownership", w(178), K3());
    ConserverenBedrag(" _Box 2: voordeel uit aanmerkelijk belang", " _Box 2: income from substantial interest", w(179), K3());
    // The item numbers are not consecutive (180 to 183, then 201), hence a table instead of a
    // counter. The texts end in a space because the loop adds the year to them in either language.
    const struct {
        std::string_view NL, EN;
        int Item;
    } waarden[] = {
        {" _Box 2: waarde op 1 januari ", " _Box 2: value on 1 January ", 180},
        {" _Box 3: waarde op 1 januari ", " _Box 3: value on 1 January ", 181},
        {" _Waarde eigen vermogen APV op 1 januari ", " _Value equity SPA on 1 January ", 182},
        {" _Waarde incourante bezittingen APV op 1 januari ", " _Value unmarketable assets SPA on 1 January  ", 183},
        {" _Waarde courante bezittingen APV op 1 januari ", " _Value marketable assets SPA on 1 January  ", 201},
    };
    for (const auto& r : waarden) SchrijfLabelBedragGearceerd(TaalTekst(r.NL, r.EN) + "2020", K3(), w(r.Item));
    // 5.
    EindeBlok();
}

void DrukVraagDividendbelasting(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!ConserverenKop(Variant, Soort, p, 52, " Dividendbelasting, kansspelbelasting e.d.", " Dividend tax, lottery tax etc."))
        return;
    // The M form reports the two periods separately: item 584 is read from entity p + 4 for the
    // Dutch part and from p + 8 for the foreign part. For person 0 these are entities 4 and 8. The
    // other forms have one amount, under the person.
    if (IsMBiljet[static_cast<size_t>(p)]) {
        ConserverenRegel("a_Alleen voor de Nederlandse periode", "a_Only for the Dutch period");
        ConserverenRegel(" _Nederlandse dividendbelasting die is ingehouden op dividend",
                         " _Dutch dividend tax withheld on dividend");
        // The caption runs over several lines and the amount is attached to the last of them, so
        // the text lines must stay directly above this one.
        ConserverenBedrag(" _en te verrekenen Nederlandse kansspelbelasting",
                          " _and Dutch tax on game of chance to be settled", T(Variant, p + 4, 584));
        SchrijfLegeRegel();
        ConserverenRegel("b_Alleen voor de buitenlandse periode", "b_Only for the foreign period");
        ConserverenRegel(" _Nederlandse dividendbelasting die is ingehouden op dividend",
                         " _Dutch dividend tax withheld on dividend");
        ConserverenRegel(" _op aandelen in uw onderneming of aanmerkelijk belang in Nederland",
                         " _on shares in your business or substantial interest in the Netherlands");
        ConserverenBedrag(" _en te verrekenen Nederlandse kansspelbelasting",
                          " _and Dutch tax on game of chance to be settled", T(Variant, p + 8, 584));
        SchrijfLegeRegel();
    } else {
        ConserverenRegel("a_Nederlandse dividendbelasting die is ingehouden op dividend",
                         "a_Dutch dividend tax withheld on dividend");
        // The C form limits the question to shares in a business or substantial interest, the same
        // wording as in the foreign period of the M form. The amount below is printed with or
        // without this extra line.
        if (Soort == 6)
            ConserverenRegel(" _op aandelen in uw onderneming of aanmerkelijk belang in Nederland",
                             " _on shares in your business or substantial interest in the Netherlands");
        ConserverenBedrag(" _en te verrekenen Nederlandse kansspelbelasting",
                          " _and Dutch tax on game of chance to be settled", T(Variant, p, 584));
    }
    EindeBlok();
}

// Whether the question appears depends on flag 54 alone; the amount is passed on without a test
// for zero.
void DrukVraagRevisierente(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!ConserverenKop(Variant, Soort, p, 53, " Revisierente", " Revision interest")) return;
    ConserverenBedrag("a_Bedrag van de verschuldigde revisierente", "a_Amount of revision interest due ", T(Variant, p, 791));
    ConserverenRegel(" _(bijv. bij afkoop van een lijfrente of stamrecht)", " _(e.g. lump sum payment of a life annuity)");
    EindeBlok();
}

void DrukVraagTeConserverenInkomen(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!ConserverenKop(Variant, Soort, p, 54, " Te conserveren inkomen", " Income to be preserved")) return;
    ConserverenBedrag("a_Te conserveren inkomen", "a_Income to be preserved", T(Variant, p, 678));
    // The explanation is too long for one line, so it goes to the writer that breaks lines. The
    // two adjacent Dutch literals are joined by the language into a single text; the space before
    // the quote keeps the words apart.
    SchrijfRegelGebroken(TaalTekst(" _(bijv. pensioen- of lijfrenteaanspraken die in 2020 in het buitenland zijn "
                                   "ondergebracht)",
                                   " _(e.d. claims on pensions or annuities that have been transferred abroad in 2020"),
                         2);
    EindeBlok();
}

// Splits the one amount of the ordinary form into the part from ending the business by death and
// the rest. Item 678 is the total; only the first part is looked up separately.
void DrukVraagTeConserverenInkomenF(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!ConserverenKop(Variant, Soort, p, 54, " Te conserveren inkomen", " Income to be preserved")) return;
    const Int32 totaal = T(Variant, p, 678), staking = cTotS(p, 1170);
    // The English caption needs two lines, so its first half is written beforehand and the amount
    // line carries the second half. In Dutch the caption fits on the amount line itself.
    if (TaalEngels) SchrijfRegel("a_Tax exemption on the liquidation proceedings to be ");
    ConserverenBedrag("a_Te conserveren stakingswinst door overlijden", " _preserved because of death", staking);
    // The rest is derived so that a and b always add up to c: a total of 50000 with 20000 from the
    // business leaves 30000 here.
    ConserverenBedrag("b_Te conserveren overig inkomen", "b_Other income to be preserved",
                      ConserverenVerschil(totaal, staking));
    SchrijfPlusStreep(K4());
    ConserverenBedrag("c_Totaal", "c_Total", totaal);
    EindeBlok();
}

// No flag is consulted: the amount itself decides, and zero prints nothing. Variant and form are
// no parameters either, because the number is always looked up for form 6.
void DrukVraagTeConserverenInkomenC(int Persoon) {
    const int p = Pers(Persoon);
    if (cTotS(p, 1168) == 0) return;
    SchrijfKop2(rt::AnsiString(Vraagnummer(54, 6)) + TaalTekst(" Te conserveren inkomen", " Income to be preserved"));
    ConserverenBedrag("a_Te conserveren inkomen", "a_Income to be preserved", cTotS(p, 1168));
    EindeBlok();
}

void DrukVraagTeConserverenInkomenM(int Persoon) {
    const int p = Pers(Persoon);
    const Int32 box1 = cTotS(p, 1152), box2 = cTotS(p, 1154);
    // The two boxes are added in 64 bits so that large amounts cannot overflow in the test.
    // Further down each box has its own condition, so a form with only box 2 income skips the
    // whole pension part.
    if (static_cast<rt::Int64>(box1) + box2 == 0) return;
    SchrijfKop2(rt::AnsiString(Vraagnummer(54, 7)) + TaalTekst(" Te conserveren inkomen", " Income to be preserved"));
    // 1.
    if (box1 != 0) {
        // One collection of the 4580.00 entries serves all six kinds below. It must be done before
        // the loop, and its count is passed along because DrukPensioenAanspraken does not collect
        // anything itself.
        const Int32 rijen = VerzamelSpecificaties(p, 0, 2, 0, true, false, 0, 99, "4580.00");
        // This explanation of the letters E, W and P exists in Dutch only, so an English form goes
        // straight to the claims.
        if (!TaalEngels) {
            SchrijfRegelGebroken(
                SchrijfVraagregels({" _Is de aanspraak ondergebracht in een eigen beheer bv (E)? Of is sprake van een waarde",
                                    " _economisch verkeer (W)? Of is sprake van betaalde premies (P)?"}),
                2);
        }
        // Code is what DrukPensioenAanspraken compares with the entries, while the same letter is
        // also typed into both captions. Changing one without the other would place claims under a
        // wrong letter.
        const struct {
            std::string_view Code, NL, EN;
        } soorten[] = {
            {"a", "a_Waarde opgebouwde pensioenaanspraken bij emigratie", "a_Value of the pension claims at emigration date"},
            {"b", "b_Waarde aanspraken op inkomensvoorzieningen bij emigratie",
             "b_Value of claims on income provisions at emigration date"},
            {"c", "c_Waarde in buitenland ondergebrachte pensioenaanspraken", "c_Value of pension claims transferred abroad"},
            {"d", "d_Waarde kapitaalverzekering eigen woning bij emigratie",
             "d_Value of a capital sum insurance main residence at emigration date"},
            {"e", "e_Waarde in buitenland ondergebrachte lijfrenteaanspraken tijdens wonen in Nederland",
             "e_Value of annuity claims transferred abroad while living in the Netherlands"},
            {"f", "f_Waarde in buitenland ondergebrachte lijfrenteaanspraken tijdens wonen in buitenland",
             "f_Value of annuity claims transferred abroad while living abroad"},
        };
        for (const auto& s : soorten) {
            SchrijfLegeRegel();
            SchrijfRegelGebroken(TaalTekst(s.NL, s.EN), 2);
            DrukPensioenAanspraken(s.Code, rijen);
        }
        SchrijfPlusStreep(K4());
        // The total is the amount that opened this part and not a sum of the rows printed above
        // it, so entries that were left out do not lower it.
        ConserverenBedrag(" _Totaal te conserveren inkomen box 1", " _Total box 1 income to be preserved", box1);
        SchrijfLegeRegel();
    }
    // 2. The emigration entries by their choice character: 'g' and 'h'.
    if (box2 != 0) {
        const rt::AnsiString letter = PersoonLetter(p);
        ConserverenRegel("g_Aanmerkelijk belang: Vervreemdingsvoordeel bij emigratie",
                         "g_Substantial interest: Alienation profit at emigration");
        // The last number selects the entries by character, negated: 103 is the code of 'g' and
        // 104, in the second call, that of 'h'. It must match the letter in the caption above.
        DrukVeldenMetOverig(p, "4590.00", letter, {3, 0, K4(), 0, 0, -103});
        SchrijfLegeRegel();
        ConserverenRegel("h_Aanmerkelijk belang: Inkomen tijdens wonen in buitenland",
                         "h_Substantial interest: Income while living abroad");
        DrukVeldenMetOverig(p, "4590.00", letter, {3, 0, K4(), 0, 0, -104});
        SchrijfPlusStreep(K4());
        ConserverenBedrag(" _Totaal te conserveren in komen box 2", " _Total box 2 income to be preserved", box2);
    }
    // 3.
    EindeBlok();
}
