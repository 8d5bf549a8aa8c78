/*
 * Prints the annual-accounts parts: it starts the print jobs, finds codes and their cards, and
 * writes the lines, totals and headings that the parts are built from. The routines share one
 * state, WbAfdrukStatus. ZoekWbCode puts the current code in it, and the card search, the code
 * lines and the code heading work from that code, so a lookup must come first. The line writers
 * skip lines whose amounts are all zero and count the others in Regels, which later decides
 * whether a two-year total is printed. Amounts are read through WbI and WbP, which give 0 for a
 * number outside their range.
 */
#include "documents/WBprint.h"

#include <cmath>
#include <vector>

#include "foundation/ExtFunc.h"
#include "jaarstukken/JaarstukCodes.h"
#include "platform/rt/Checked.h"
#include "platform/rt/NumFormat.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/InvoerHulp.h"
#include "print/Paginakop.h"
#include "print/Printregelcodes.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Jaarstukken.h"

namespace {

// Any number other than 1 to 4 gives column 5. The columns are read from the engine at each call,
// so they follow its current layout.
int WbKolom(int N) {
    TAfdrukEngine& e = AfdrukEngine();
    switch (N) {
        case 1: return e.Kolom1;
        case 2: return e.Kolom2;
        case 3: return e.Kolom3;
        case 4: return e.Kolom4;
        default: return e.Kolom5;
    }
}

// A label padded to the column before C, then the amounts from C, one blank apart.
AnsiString WbBedragenRegel(std::string_view Label, int C, std::initializer_list<Int64> Bedragen) {
    // The label fills C - 1 positions, so the first amount field begins exactly at column C.
    AnsiString s = LinksUitlijnen(Label, C - 1);
    bool eerste = true;
    for (Int64 b : Bedragen) {
        if (!eerste) s += ' ';
        eerste = false;
        s += BedragVeld(b);
    }
    return s;
}

// A whole number with the print notation's thousands separator, without padding.
AnsiString WbGetalTekst(Int32 Getal) { return TrimSpaties(Int64MetPunten(15, Getal)); }

// The description of a card as its code lays it out.
AnsiString WbKaartLabel(const TCode& Code, const TKaart& K, int C) {
    // The width can come out negative, and a negative value cast to size_t would be huge, hence
    // the lower bound of 0 in the substr. The description is padded to the full width so that text
    // B starts at the same place on each card of the code.
    const int breedte = std::min<int>(Code.OmschrijvingLengte, 79);
    AnsiString label = VulRechtsMetSpaties(
        AfdrukbareTekst(K.Omschrijving.substr(0, static_cast<size_t>(std::max(breedte, 0)))), breedte);
    if (Code.TekstBLengte > 0) label += "_" + AfdrukbareTekst(K.TekstB);
    // Field A begins 12 positions before the amount column: with C = 50 the label is padded to 37
    // and the field starts at 38.
    if (!TrimSpaties(K.VeldA).empty())
        label = VulRechtsMetSpaties(label, std::max(0, C - 13)) + AfdrukbareTekst(K.VeldA);
    return label;
}

AnsiString WbMetHaakjes(const AnsiString& Begin, Int32 Bedrag) { return Begin + " (" + WbGetalTekst(Bedrag) + ")"; }

void WbStrepen(std::initializer_list<int> Kolommen, char Teken) {
    // SchrijfTelStrepen takes four columns, so the missing ones are passed as 0; a fifth column
    // would be dropped.
    std::vector<int> k(Kolommen);
    k.resize(4, 0);
    SchrijfTelStrepen(k[0], k[1], k[2], k[3], Teken, Teken, Teken, Teken);
}

}  // namespace

// The line writers use this to leave out a line without amounts. An empty list counts as all zero.
bool WbAlleNul(std::initializer_list<Int32> Bedragen) {
    for (Int32 b : Bedragen)
        if (b != 0) return false;
    return true;
}

// ---- the print state

TWbAfdrukStatus& WbAfdrukStatus() {
    // Created at the first call and kept for the whole run, so values of one printout remain until
    // WisWbAfdrukStatus resets them.
    static TWbAfdrukStatus Status;
    return Status;
}

void WisWbAfdrukStatus() {
    WbAfdrukStatus() = TWbAfdrukStatus{};
    // The table is built once; a printout before any screen was shown builds it here.
    InitJaarstukCodes();
}

void ZetWbPaginaMaat() {
    TAfdrukEngine& e = AfdrukEngine();
    // Applies to screen output that goes to the page list, with no heading still due and at least
    // two pages present. In that case the last page takes over the engine's present column count
    // and font setting.
    if (e.Uitvoersoort != usScherm || !e.NaarSchermLijst || e.KopNodig || e.SchermPaginas.size() < 2) return;
    TAfdrukProps* props = e.SchermPaginas.back().Props.get();
    if (!props) return;
    props->PaginaKolommen = e.PaginaKolommen;
    props->KleinLettertype = e.KleinLettertype;
}

// Runs Deel with a line length of 113 in the small font and puts the settings back afterwards,
// also when Deel throws; the exception then goes on to the caller. The line length returns to its
// saved value but the font is simply switched off, so calls should not be nested: the rest of the
// outer part would lose the small font.
void OpKleinBlad(const std::function<void()>& Deel) {
    TAfdrukEngine& e = AfdrukEngine();
    const int breedte = e.Regellengte;
    const auto herstel = [&e, breedte] {
        KleinLettertypeUit();
        e.Regellengte = breedte;
    };
    try {
        // Length and font are set before ZetWbPaginaMaat, because that call copies the engine's
        // settings to the page.
        e.Regellengte = 113;
        KleinLettertypeAan();
        ZetWbPaginaMaat();
        Deel();
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
}

// ---- part types and jobs

namespace {

// A person other than 0 or 1 starts nothing. The content functions take no arguments, so
// AfdrukPersoon has to be set before the job runs.
void WbStartJob(uint8_t Soort, uint8_t Persoon, void (*Inhoud)()) {
    if (Persoon > 1) return;
    AfdrukPersoon = Persoon;
    StartAfdrukOnderdeel(Soort, Persoon);
    VoerAfdrukUit(Inhoud);
}

}  // namespace

void DrukJaarstukkenBijAangifteOnderdeel(uint8_t Persoon) { WbStartJob(19, Persoon, JaarstukkenBijAangifteInhoud); }
void DrukInvoerJaarstukkenOnderdeel(uint8_t Persoon) { WbStartJob(20, Persoon, InvoerJaarstukkenInhoud); }
void DrukBtwBerekeningOnderdeel(uint8_t Persoon) { WbStartJob(21, Persoon, BtwBerekeningInhoud); }
void DrukJaarstukkenOnderdeel(uint8_t Persoon) { WbStartJob(22, Persoon, JaarstukkenInhoud); }
void DrukJaarrapportOnderdeel(uint8_t Persoon) { WbStartJob(23, Persoon, JaarrapportInhoud); }

// The type numbers must equal those in the five job functions above. Each type is registered with
// both its job and its bare content.
void RegistreerJaarstukOnderdelen() {
    RegistreerAfdrukOnderdeel(19, DrukJaarstukkenBijAangifteOnderdeel, JaarstukkenBijAangifteInhoud);
    RegistreerAfdrukOnderdeel(20, DrukInvoerJaarstukkenOnderdeel, InvoerJaarstukkenInhoud);
    RegistreerAfdrukOnderdeel(21, DrukBtwBerekeningOnderdeel, BtwBerekeningInhoud);
    RegistreerAfdrukOnderdeel(22, DrukJaarstukkenOnderdeel, JaarstukkenInhoud);
    RegistreerAfdrukOnderdeel(23, DrukJaarrapportOnderdeel, JaarrapportInhoud);
}

// ---- codes and cards

Int32 WbI(int Item) { return Item >= EersteJaarstukItem && Item <= LaatsteJaarstukItem ? JaarstukItem(Item) : 0; }
// The parameter hides the function of the same name, hence the :: in front of the call.
Int32 WbP(int Post, int Kolom) { return Post >= EerstePost && Post <= LaatstePost ? ::Post(Post, Kolom) : 0; }

Int32 WbCodeIndex(std::string_view Code) { return ZoekJaarstukCode(Code); }

// Makes the code the current one and resets the card position and the card count. If the code is
// not found, the state keeps the previous code, so callers must test the result before they use
// it.
bool ZoekWbCode(std::string_view Code) {
    const Int32 n = WbCodeIndex(Code);
    TWbAfdrukStatus& s = WbAfdrukStatus();
    if (n <= 0) return false;
    s.Code = JaarstukCodeOp(n);
    s.Kaart = 0;
    s.Geteld = 0;
    return true;
}

// Tells whether a card belongs to a selection. Selections 6 and 50 also accept a card with a
// filled Codeteken when amounts 1 and 3 are both 0: such a card passes without any amount, but
// with amount 1 at 100 it needs amount 2 or 4 as well. Selection 0 is handled by VolgendeWbKaart
// and would give false here, like any unknown number.
bool KaartVoldoet(const TKaart& K, int Selectie) {
    const auto& A = K.Bedrag;
    const bool eerste = !TrimSpaties(K.Conversiemerk).empty();
    const bool tweede = !TrimSpaties(K.Codeteken).empty();
    switch (Selectie) {
        case 1: return A[1] != 0;
        case 2: return A[2] != 0;
        case 3: return A[3] != 0;
        case 4: return eerste;
        case 5: return A[1] != 0 || A[3] != 0;
        case 6:
        case 50: return A[4] != 0 || A[2] != 0 || (tweede && A[1] == 0 && A[3] == 0);
        case 30: return A[10] != 0 || A[13] != 0;
        case 40: return A[1] != 0 || A[4] != 0;
        default: return false;
    }
}

// Returns the position of the next matching card of the current code, counted from 1, or 0 when
// there is none. That position is also the index just after the card, so it can be passed back to
// continue: a card at index 4 gives 5, and the next search starts at index 5.
Int32 VolgendeWbKaart(Int32 Van, int Selectie) {
    const TCode& code = WbAfdrukStatus().Code;
    const Int32 aantal = static_cast<Int32>(Jaarstukkaarten.size());
    for (Int32 i = std::max<Int32>(Van, 0); i < aantal; ++i) {
        const TKaartPositie& p = Jaarstukkaarten[static_cast<size_t>(i)];
        if (p.Status != KaartInGebruik || p.Kaart.KaartCode != code.Code) continue;
        if (Selectie == 0 || KaartVoldoet(p.Kaart, Selectie)) return i + 1;
    }
    return 0;
}

// Also true when the code has no cards in use at all.
bool WbCodeZonderOmschrijving(std::string_view Code) {
    for (const TKaartPositie& p : Jaarstukkaarten)
        if (p.Status == KaartInGebruik && p.Kaart.KaartCode == Code && !TrimSpaties(p.Kaart.Omschrijving).empty())
            return false;
    return true;
}

bool WbCodeZonderOmschrijvingAls(bool Vlag, std::string_view Code) { return Vlag && WbCodeZonderOmschrijving(Code); }

namespace {

// Type 35 leaves out the cards without a book value.
bool WbKaartTelt(const TKaart& K, int Soort) { return Soort != 35 || rt::checked::add(K.Bedrag[2], K.Bedrag[3]) != 0; }

// Step 1 of DrukJaarstukPosten: the code is found (and made the current one) and has a card to print.
bool WbCodeHeeftKaart(std::string_view Code, int Selectie, int Soort) {
    // The lookup changes the shared state even if no card is found afterwards. The search itself
    // uses its own position and leaves s.Kaart alone.
    if (!ZoekWbCode(Code)) return false;
    for (Int32 p = VolgendeWbKaart(0, Selectie); p != 0; p = VolgendeWbKaart(p, Selectie))
        if (WbKaartTelt(Jaarstukkaarten[static_cast<size_t>(p - 1)].Kaart, Soort)) return true;
    return false;
}

}  // namespace

// Prints the cards of one code and returns how many were counted; 0 means that nothing was
// written, not even the heading. Selectie chooses the cards, Soort the amounts on each line, and C
// is the column of the first amount. The test up front looks for a card that will really print,
// which prevents a heading without lines. It also makes the code current and sets the count to 0.
int DrukJaarstukPosten(bool Kop, std::string_view Code, bool Totaal, int Selectie, int Soort, int C) {
    namespace ck = rt::checked;
    // 1.
    if (!WbCodeHeeftKaart(Code, Selectie, Soort)) return 0;
    TWbAfdrukStatus& s = WbAfdrukStatus();
    // A copy, so the layout and the total's items stay those of this code.
    const TCode code = s.Code;
    const auto telt = [Soort](const TKaart& K) { return WbKaartTelt(K, Soort); };
    // 2.
    if (Kop) {
        SchrijfKop1(code.Titel);
        if (Soort == 21) SchrijfLabelMet2Teksten("", "Boekwrd", WbKolom(3), "Bedrag");
        if (Soort == 35) SchrijfLabelMet2Teksten("", "Boekwst", WbKolom(3), "Boekwrd");
    }
    // 3.
    for (s.Kaart = VolgendeWbKaart(0, Selectie); s.Kaart != 0; s.Kaart = VolgendeWbKaart(s.Kaart, Selectie)) {
        // s.Kaart counts from 1, the card list from 0.
        const TKaart& K = Jaarstukkaarten[static_cast<size_t>(s.Kaart - 1)].Kaart;
        if (!telt(K)) continue;
        ++s.Geteld;
        // Codes of this kind print the description alone, whatever Soort is, but their cards do
        // count.
        if (code.DoosSoort == 2) {
            SchrijfRegel(AfdrukbareTekst(K.Omschrijving));
            continue;
        }
        const auto& A = K.Bedrag;
        const AnsiString label = WbKaartLabel(code, K, C);
        // The type fixes which amounts are shown and in what order. Type 15, for example, adds
        // amounts 1 and 4 before amount 2: with 100, 50 and 30 the line shows 150 and 30. An
        // unknown type prints the label without amounts.
        switch (Soort) {
            case 1: case 2: case 3: SchrijfRegel(WbBedragenRegel(label, C, {A[static_cast<size_t>(Soort)]})); break;
            case 4: SchrijfRegel(WbBedragenRegel(label, C, {A[1], A[2]})); break;
            case 5: SchrijfRegel(WbBedragenRegel(label, C, {A[1], A[3]})); break;
            case 6: SchrijfRegel(WbBedragenRegel(label, C, {A[2], A[3]})); break;
            case 7: SchrijfRegel(WbBedragenRegel(label, C, {A[1], A[2], A[3]})); break;
            case 8: SchrijfRegel(WbBedragenRegel(label, C, {ck::add(A[2], A[3])})); break;
            case 9: SchrijfRegel(WbBedragenRegel(label, C, {ck::add(A[1], A[2])})); break;
            case 10: SchrijfRegel(WbBedragenRegel(label, C, {ck::sub(A[2], A[3])})); break;
            case 11: SchrijfRegel(WbBedragenRegel(label, C, {A[4], A[1], A[2], A[3]})); break;
            case 12: SchrijfRegel(WbBedragenRegel(label, C, {A[4], A[2]})); break;
            case 13: SchrijfRegel(WbBedragenRegel(label, C, {A[1], A[3]})); break;
            case 14: SchrijfRegel(WbBedragenRegel(label, C, {A[4], A[1], A[2]})); break;
            case 15: SchrijfRegel(WbBedragenRegel(label, C, {ck::add(A[1], A[4]), A[2]})); break;
            case 16: SchrijfRegel(WbBedragenRegel(label, C, {A[5]})); break;
            case 17: SchrijfRegel(WbMetHaakjes(WbBedragenRegel(label, C, {A[5]}), A[6])); break;
            case 18: SchrijfRegel(WbMetHaakjes(WbBedragenRegel(label, C, {A[4], A[1], A[5]}), A[6])); break;
            case 19: SchrijfRegel(WbBedragenRegel(label, C, {A[4], A[1], A[5], A[6]})); break;
            case 20:
                // A zero second amount is left off the line instead of being passed on as 0.
                if (A[1] != 0) SchrijfRegel(WbBedragenRegel(label, C, {A[4], A[1]}));
                else SchrijfRegel(WbBedragenRegel(label, C, {A[4]}));
                break;
            case 21: SchrijfRegel(WbBedragenRegel(label, C, {A[2], A[3]})); break;
            case 22: SchrijfRegel(WbBedragenRegel(label, C, {A[12]})); break;
            case 30: SchrijfRegel(WbBedragenRegel(label, C, {A[10], A[13]})); break;
            case 35:
                // Amount 1 is a percentage here and goes into the label: 20 adds "_20%".
                SchrijfRegel(WbBedragenRegel(label + "_" + IntNaarStr(A[1]) + "%", C, {A[2], A[3]}));
                break;
            case 40: SchrijfRegel(WbBedragenRegel(label, C, {A[1], A[4]})); break;
            case 50: SchrijfRegel(WbBedragenRegel(label, C, {A[2]})); break;
            default: SchrijfRegel(label); break;
        }
    }
    // 4.
    if (Totaal && s.Geteld > 1) {
        // Totals are not summed from the printed cards but read from the items listed with the
        // code, where entry k belongs to card amount k.
        const auto I = [&code](int k) { return WbI(code.Items[static_cast<size_t>(k)]); };
        // Each further amount lies 12 positions to the right; this must match the spacing of the
        // amounts in WbBedragenRegel.
        const int c2 = C + 12, c3 = C + 24;
        // Types missing from both switches, such as 11 and 16, get neither strokes nor a total.
        switch (Soort) {
            case 1: case 2: case 3: case 8: case 9: case 10: WbStrepen({C}, '+'); break;
            case 4: case 5: case 6: case 12: case 13: case 30: case 35: case 40: WbStrepen({C, c2}, '+'); break;
            case 7: WbStrepen({C, c2, c3}, '+'); break;
            default: break;
        }
        switch (Soort) {
            case 1: SchrijfLabelBedrag("", C, I(1)); break;
            case 2: SchrijfLabelBedrag("", C, I(2)); break;
            case 3: SchrijfLabelBedrag("", C, I(3)); break;
            case 4: SchrijfLabel2Bedragen("", C, I(1), I(2)); break;
            case 5: SchrijfLabel2Bedragen("", C, I(1), I(3)); break;
            case 6: SchrijfLabel2Bedragen("", C, I(2), I(3)); break;
            case 7: SchrijfLabel3Bedragen("", C, I(1), I(2), I(3)); break;
            case 8: case 35: SchrijfLabelBedrag("", C, ck::add(I(2), I(3))); break;
            case 9: SchrijfLabelBedrag("", C, ck::add(I(1), I(2))); break;
            case 10: SchrijfLabelBedrag("", C, ck::sub(I(2), I(3))); break;
            case 12: SchrijfLabel2Bedragen("", C, I(4), I(2)); break;
            case 13: SchrijfLabel2Bedragen("", C, I(1), I(3)); break;
            case 30: SchrijfLabel2Bedragen("", C, I(10), I(13)); break;
            case 40: SchrijfLabel2Bedragen("", C, I(1), I(4)); break;
            default: break;
        }
    }
    return s.Geteld;
}

namespace {

// A code of the table whose cards print: on a page of its own kind and with a card that has a description.
const TCode* WbKaartenCode(Int32 Index) {
    // Indexes run from 1 to AantalJaarstukCodes, so a failed lookup with result 0 ends here.
    if (Index <= 0 || Index > AantalJaarstukCodes) return nullptr;
    const TCode& code = JaarstukCodeOp(Index);
    if (code.Paginasoort != 100 || WbCodeZonderOmschrijving(code.Code)) return nullptr;
    return &code;
}

void WbCodeKaartenAfdruk(Int32 Index, bool Totaal, int Selectie, int Soort) {
    const TCode* code = WbKaartenCode(Index);
    if (!code) return;
    const AnsiString c = code->Code;
    // The block is closed only if cards were printed; the heap is cleared in both cases.
    if (DrukJaarstukPosten(true, c, Totaal, Selectie, Soort, WbKolom(3)) > 0) EindeBlok();
    WisHeap();
}

// Applies the same tests as WbCodeKaartenAfdruk without writing, so that a caller can know
// beforehand whether there will be output. It does make the code the current one.
bool WbCodeKaartenGevuld(Int32 Index, int Selectie, int Soort) {
    const TCode* code = WbKaartenCode(Index);
    return code && WbCodeHeeftKaart(AnsiString(code->Code), Selectie, Soort);
}

}  // namespace

// Selection 0 takes all cards in use of the code, and no total is printed.
void DrukWbCodeKaarten(Int32 Index, int Soort) { WbCodeKaartenAfdruk(Index, false, 0, Soort); }
void DrukWbCodeKaarten(std::string_view Code, int Soort) { DrukWbCodeKaarten(WbCodeIndex(Code), Soort); }
// Takes the cards of selection 6 and prints amounts 4 and 2. ToelichtingCodeGevuld must use the
// same two numbers, or its answer no longer fits the printout.
void DrukToelichtingCode(Int32 Index) { WbCodeKaartenAfdruk(Index, true, 6, 12); }
// One number serves as both selection and line type: 5 takes the cards with amount 1 or 3 and
// prints those two. A number that KaartVoldoet does not know, such as 7, prints nothing.
void DrukToelichtingCodeSoort(Int32 Index, int Soort) { WbCodeKaartenAfdruk(Index, true, Soort, Soort); }
bool ToelichtingCodeGevuld(Int32 Index) { return WbCodeKaartenGevuld(Index, 6, 12); }
bool ToelichtingCodeSoortGevuld(Int32 Index, int Soort) { return WbCodeKaartenGevuld(Index, Soort, Soort); }

// ---- section lines

namespace {

void WbEersteRegel(std::string_view Eerste) {
    if (!TrimSpaties(Eerste).empty()) SchrijfRegel(Eerste);
}

}  // namespace

// If all amounts are zero, neither the first label part nor the line is written and Regels stays
// the same. Otherwise Regels goes up by one, even when the label takes two lines. The other
// SchrijfWbRegel functions follow the same rule.
void SchrijfWbRegel2(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, int Kolom) {
    if (WbAlleNul({A, B})) return;
    WbEersteRegel(Eerste);
    SchrijfRegel(WbBedragenRegel(Label, Kolom, {A, B}));
    ++WbAfdrukStatus().Regels;
}

// Extra plays no part in the zero test: a text without amounts is not printed.
void SchrijfWbRegelTekst(std::string_view Eerste, std::string_view Label, std::string_view Extra, Int32 A, int Kolom,
                         Int32 B) {
    if (WbAlleNul({A, B})) return;
    WbEersteRegel(Eerste);
    SchrijfRegel(LabelMetTekstRechts(Label, Extra, Kolom - 12) + " " + BedragVeld(A) + " " + BedragVeld(B));
    ++WbAfdrukStatus().Regels;
}

void SchrijfWbRegel3(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, Int32 C, int Kolom) {
    if (WbAlleNul({A, B, C})) return;
    WbEersteRegel(Eerste);
    SchrijfRegel(WbBedragenRegel(Label, Kolom, {A, B, C}));
    ++WbAfdrukStatus().Regels;
}

void SchrijfWbRegel4(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, Int32 C, Int32 D, int Kolom) {
    if (WbAlleNul({A, B, C, D})) return;
    WbEersteRegel(Eerste);
    SchrijfRegel(WbBedragenRegel(Label, Kolom, {A, B, C, D}));
    ++WbAfdrukStatus().Regels;
}

void SchrijfWbRegel5(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, Int32 C, Int32 D, Int32 E,
                     int Kolom) {
    if (WbAlleNul({A, B, C, D, E})) return;
    WbEersteRegel(Eerste);
    SchrijfRegel(WbBedragenRegel(Label, Kolom, {A, B, C, D, E}));
    ++WbAfdrukStatus().Regels;
}

AnsiString AfwijkingProcent(Int32 A, Int32 B) {
    // No percentage without the setting, with a zero on either side, or when the signs differ. The
    // test on B also prevents a division by zero.
    if (!WbAfdrukStatus().Procent || A == 0 || B == 0 || (A > 0) != (B > 0)) return {};
    // The change is relative to B: 1200 against 1000 gives 20 percent. With two negative amounts,
    // -1200 against -1000 gives 20 as well, so a larger loss counts as an increase.
    const long double p = (static_cast<long double>(A) - static_cast<long double>(B)) / static_cast<long double>(B) * 100.0L;
    AnsiString t = rt::num::formatExact(p, 2);
    if (const size_t punt = t.find('.'); punt != AnsiString::npos) t[punt] = ',';
    t += "%";
    if (t.size() > 15) t.resize(15);
    return t;
}

namespace {

// The code followed by its title; when the text reaches the amount column it is split at the last blank
// before it, the rest indented by the code's width.
void WbCodeLabel(const TCode& Code, int Kolom, AnsiString& Eerste, AnsiString& Label) {
    const AnsiString codetekst = Code.Code + " ";
    const AnsiString tekst = codetekst + Code.Titel;
    Eerste.clear();
    Label = tekst;
    AnsiString a, b;
    // Without a split Eerste stays empty and Label holds the whole text; the line writers then
    // skip the first line.
    if (SplitsVoorKolom(tekst, Kolom, a, b)) {
        Eerste = a;
        Label = Spaties(static_cast<Int32>(codetekst.size())) + b;
    }
}

}  // namespace

void DrukWbCodeRegel(std::string_view Code, std::string_view /*Label*/, int Soort, Int32 Extra) {
    if (!ZoekWbCode(Code)) return;
    const TCode& c = WbAfdrukStatus().Code;
    // Entry 4 holds the first item of a run; the amounts lie at fixed distances from it.
    const int B = c.Items[4];
    const int k4 = WbKolom(4);
    // Type 3 leaves out the first amount of type 4 and starts 12 positions further, so that its
    // amounts stand under the same columns. Type 5 starts at column 3 because Extra comes in
    // front.
    const int kolom = Soort == 3 ? k4 + 12 : Soort == 5 ? WbKolom(3) : k4;
    AnsiString eerste, label;
    WbCodeLabel(c, kolom, eerste, label);
    switch (Soort) {
        case 2: SchrijfWbRegel2(eerste, label, WbI(B), WbI(B + 1), kolom); break;
        case 3: SchrijfWbRegel3(eerste, label, WbI(B + 1), WbI(B + 2), WbI(B + 5), kolom); break;
        case 4: SchrijfWbRegel4(eerste, label, WbI(B), WbI(B + 1), WbI(B + 2), WbI(B + 5), kolom); break;
        case 5: SchrijfWbRegel5(eerste, label, Extra, WbI(B), WbI(B + 1), WbI(B + 2), WbI(B + 5), kolom); break;
        default: break;
    }
}

// Post columns 1, 2, 3 and 6 match the distances 0, 1, 2 and 5 of the item lines, so totals and
// lines show the same figures in the same order.
void SchrijfWbPostTotaal4(std::string_view Label, int Post, bool Strepen) {
    const int k = WbKolom(4);
    if (Strepen) SchrijfPlusStrepen4(k, k + 12, k + 24, k + 36);
    SchrijfLabel4BedragenNietNul(Label, k, WbP(Post, 1), WbP(Post, 2), WbP(Post, 3), WbP(Post, 6));
}

// Starts one amount further than the four-amount total, in line with type 3 of DrukWbCodeRegel.
void SchrijfWbPostTotaal3(std::string_view Label, int Post) {
    SchrijfLabel3BedragenNietNul(Label, WbKolom(4) + 12, WbP(Post, 2), WbP(Post, 3), WbP(Post, 6));
}

void SchrijfWbItemRegel4(std::string_view Label, int Basis) {
    SchrijfWbRegel4("", Label, WbI(Basis), WbI(Basis + 1), WbI(Basis + 2), WbI(Basis + 5), WbKolom(4));
}

// ---- headings

AnsiString VetteTekst(std::string_view Tekst) { return pcVetAan + AnsiString(Tekst) + pcVetUit; }

void SchrijfBalansKop(std::string_view Label, std::string_view Extra) {
    SchrijfLegeRegel();
    // The text is cut before the bold codes are added, so the code that ends bold cannot be cut
    // off. With column 2 at 40, 44 characters remain.
    const AnsiString label = VetteTekst(Label.substr(0, static_cast<size_t>(std::max(0, WbKolom(2) + 5 - 1))));
    if (!Extra.empty())
        SchrijfLabelMet5Teksten(label, Extra, WbKolom(3), "Commercieel", "+/-", "Fiscaal", "Fiscaal");
    else
        SchrijfLabelMet4Teksten(label, "Commercieel", WbKolom(4), "+/-", "Fiscaal", "Fiscaal");
}

void SchrijfSectieKopKosten(std::string_view Label, std::string_view Kop) {
    SchrijfLegeRegel();
    const AnsiString label = VetteTekst(Label.substr(0, static_cast<size_t>(std::max(0, WbKolom(2) - 12 - 1))));
    if (Kop.empty()) SchrijfRegel(label);
    else SchrijfLabelMetTekst(label, Kop, WbKolom(2));
}

void SchrijfVetteRegel(std::string_view Tekst) {
    SchrijfLegeRegel();
    SchrijfRegel(VetteTekst(Tekst.substr(0, static_cast<size_t>(std::max(0, WbKolom(4) - 1)))));
}

// Drops everything up to and including the first ": ", so "A: B" prints as "B". The line count
// restarts here, so lines from an earlier section do not count towards a total in this one.
void SchrijfRubriekKop(std::string_view Tekst) {
    const size_t p = Tekst.find(": ");
    SchrijfKop1(p == std::string_view::npos ? Tekst : Tekst.substr(p + 2));
    WbAfdrukStatus().Regels = 0;
}

// Uses the current code, so ZoekWbCode must have succeeded before. Padding the code to 8 positions
// lines up the texts behind it.
void SchrijfCodeKop(std::string_view Tekst) {
    SchrijfLegeRegel();
    SchrijfRegel(VetteTekst(VulRechtsMetSpaties(WbAfdrukStatus().Code.Code, 8) + AnsiString(Tekst)));
}

// When the waiting block is longer than the rest of the page, the heading line is repeated above
// it. Each new line is written last and then moved to the front, so they are added in reverse
// order: the blank line, moved second, ends up above the heading.
void HerhaalKopBijBlok(std::string_view Tekst) {
    if (HeapTeller() > RestOpPagina()) {
        SchrijfRegel(Tekst);
        LaatsteRegelVooraan();
        SchrijfLegeRegel();
        LaatsteRegelVooraan();
    }
    EindeBlok();
}

// A section whose heading is already written just closes its block, and the flag is cleared for
// the next section. Otherwise KopRegel is handed on for repetition.
void SluitWbSectie() {
    TWbAfdrukStatus& s = WbAfdrukStatus();
    if (s.KopGeschreven) {
        EindeBlok();
        s.KopGeschreven = false;
    } else {
        HerhaalKopBijBlok(s.KopRegel);
    }
}

// ---- two-year lines

bool SplitsVoorKolom(std::string_view Tekst, int Kolom, AnsiString& Eerste, AnsiString& Rest) {
    // The outputs are assigned before Tekst is read again, so Tekst must not point into either of
    // them. If the function returns false, Eerste holds the whole text and Rest is empty.
    Eerste = Tekst;
    Rest.clear();
    if (static_cast<int>(Tekst.size()) < Kolom - 1) return false;
    // With Kolom 12, "Kosten van auto" is searched for a blank in its first 11 characters; it
    // splits into "Kosten van" and "auto". A blank at the very start does not count, as it would
    // leave an empty first part.
    const size_t grens = static_cast<size_t>(std::max(0, Kolom - 1));
    const size_t blank = Tekst.substr(0, grens).rfind(' ');
    if (blank == std::string_view::npos || blank == 0) return false;
    Eerste = Tekst.substr(0, blank);
    Rest = Tekst.substr(blank + 1);
    return true;
}

void DrukJaarrapportCodeRegel(std::string_view /*Label*/, std::string_view Code, int /*Soort*/) {
    if (!ZoekWbCode(Code)) return;
    const TWbAfdrukStatus& s = WbAfdrukStatus();
    const int B = s.Code.Items[4];
    const int k = WbKolom(3);
    AnsiString eerste, label;
    // With percentages on, the label gets 12 positions less, which leaves room for the percentage
    // before the amounts. The two years are the items B and B + 3.
    WbCodeLabel(s.Code, s.Procent ? k - 12 : k, eerste, label);
    if (s.Procent)
        SchrijfWbRegelTekst(eerste, label, AfwijkingProcent(WbI(B), WbI(B + 3)), WbI(B), k, WbI(B + 3));
    else
        SchrijfWbRegel2(eerste, label, WbI(B), WbI(B + 3), k);
}

namespace {

// The counting and rules of a two-year post line; false when its total is left out.
bool WbTelJaarrapportPost(bool Totaal) {
    // An ordinary line is counted and goes ahead. A total needs at least two counted lines, since
    // after a single line it would repeat the same amounts. Either way a total sets the count back
    // to 0 for the next group.
    TWbAfdrukStatus& s = WbAfdrukStatus();
    if (!Totaal) {
        ++s.Regels;
        return true;
    }
    if (s.Regels < 2) {
        s.Regels = 0;
        return false;
    }
    SchrijfPlusStrepen2(WbKolom(3), WbKolom(4));
    s.Regels = 0;
    return true;
}

}  // namespace

void DrukJaarrapportPost(std::string_view Label, int Post, bool Totaal) {
    if (!WbTelJaarrapportPost(Totaal)) return;
    const int k = WbKolom(3);
    const Int32 a = WbP(Post, 1), b = WbP(Post, 4);
    AnsiString eerste, rest;
    // Measured by visible length, so print codes in the label do not force a split.
    if (ZichtbareLengte(Label) >= k - 1 && SplitsVoorKolom(Label, k, eerste, rest)) {
        // Zero amounts must be caught here, before the first label part is written; otherwise that
        // part would stand alone on the page.
        if (a == 0 && b == 0) return;
        SchrijfRegel(eerste);
        SchrijfLabel2Bedragen(rest, k, a, b);
    } else {
        SchrijfLabel2BedragenNietNul(Label, k, a, b);
    }
}

// Follows the same counting as DrukJaarrapportPost, but does not split a long label.
void DrukJaarrapportPostTotaal(std::string_view Label, int Post, bool Totaal) {
    if (!WbTelJaarrapportPost(Totaal)) return;
    SchrijfLabel2BedragenNihil(Label, WbKolom(3), WbP(Post, 1), WbP(Post, 4));
}

// Goes through SchrijfWbRegel2, so the line counts towards a following total only when one of the
// two years has an amount.
void DrukJaarrapportItem(std::string_view Label, int Basis) {
    SchrijfWbRegel2("", Label, WbI(Basis), WbI(Basis + 3), WbKolom(3));
}
