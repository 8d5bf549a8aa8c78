// The block buffer: content procedures write lines into it; ending a block keeps it on one page where it
// fits, breaks the page first when it does not and splits blocks longer than a page at a blank line.
// A page is begun, with its running header, only when a block with content reaches it.
#include <algorithm>

#include "platform/rt/Exceptions.h"
#include "print/AfdrukEngine.h"
#include "print/Printregelcodes.h"

using rt::AnsiString;

namespace {
constexpr int HeapGrootte = 100;
constexpr int KopGrootte = 7;
}  // namespace

// The counters are open to the printouts; the arrays are never read beyond their size.
int TAfdrukEngine::Gevuld() const { return std::clamp(HeapTeller, 0, HeapGrootte); }

// The line that fills the last place, the 100th at index 99, ends the block at once, so the next
// call starts in an emptied buffer. An empty text is stored without the margin, because
// HeeftInhoud and SplitsBlok recognise a blank line by its being empty.
void TAfdrukEngine::SchrijfRegel(std::string_view Tekst) {
    if (HeapTeller < 0) HeapTeller = 0;
    if (HeapTeller >= HeapGrootte) EindeBlok();
    auto& regel = HeapArray[static_cast<size_t>(HeapTeller)];
    if (Tekst.empty()) regel.clear();
    else regel = MargeTekst + NormaliseerRegel(Tekst);
    ++HeapTeller;
    if (HeapTeller >= HeapGrootte) EindeBlok();
}

// The line takes a full place in the buffer but only about a third of a line on the page;
// KleineRegels keeps the count for that correction.
void TAfdrukEngine::SchrijfKleineWitregel() {
    if (TekstModus) return;
    if (HeapTeller < 0) HeapTeller = 0;
    if (HeapTeller >= HeapGrootte) EindeBlok();
    HeapArray[static_cast<size_t>(HeapTeller)] = KleineWitregelTekst;
    ++HeapTeller;
    ++KleineRegels;
    if (HeapTeller >= HeapGrootte) EindeBlok();
}

void TAfdrukEngine::WisHeap() {
    for (auto& r : HeapArray) r.clear();
    HeapTeller = 0;
    KleineRegels = 0;
}

void TAfdrukEngine::LaatsteRegelVooraan() {
    const int n = Gevuld();
    if (n < 2) return;
    std::rotate(HeapArray.begin(), HeapArray.begin() + (n - 1), HeapArray.begin() + n);
}

// The page number restarts at 0 because SchrijfPaginakop raises it before use, so the first page
// becomes 1.
void TAfdrukEngine::WisKoppen() {
    for (auto& r : KopArray) r.clear();
    KopTeller = 0;
    KopOpEerstePagina = true;
    Paginanummer = 0;
    KopNodig = true;
}

void TAfdrukEngine::VoegKopRegelToe(std::string_view Tekst) {
    if (KopTeller < 0 || KopTeller >= KopGrootte) throw rt::ERangeError();
    KopArray[static_cast<size_t>(KopTeller)] = MargeTekst + NormaliseerRegel(Tekst);
    ++KopTeller;
}

// Small blank lines in the block give back two thirds of their number, rounded down: with 60 lines
// on a page, 50 used and 3 small ones, 12 are left.
int TAfdrukEngine::RestOpPagina() {
    return std::max(0, MaxopPagina() - RegelsGebruikt + (KleineRegels * 2) / 3);
}

bool TAfdrukEngine::HeeftInhoud() const {
    for (int i = 0; i < Gevuld(); ++i)
        if (!HeapArray[static_cast<size_t>(i)].empty()) return true;
    return false;
}

void TAfdrukEngine::VerwijderEersteRegels(int Aantal) {
    const int n = Gevuld();
    Aantal = std::clamp(Aantal, 0, n);
    // Moving a line onto itself would empty it.
    if (Aantal == 0) return;
    std::move(HeapArray.begin() + Aantal, HeapArray.begin() + n, HeapArray.begin());
    // Moved-from strings have no defined content, so the tail is cleared: taking 4 of 10 lines
    // moves 6 to the front and empties places 6 to 9.
    for (int i = n - Aantal; i < n; ++i) HeapArray[static_cast<size_t>(i)].clear();
    HeapTeller = n - Aantal;
}

void TAfdrukEngine::Emitteer(const AnsiString& Regel) {
    if (NaarLijst()) SchermRegels.push_back(Regel);
    else StuurRegel(Regel);
}

void TAfdrukEngine::EindeBlok() {
    if (Afgebroken) {
        WisHeap();
        return;
    }
    // Ending a block outside a job is a programming error: it raises before anything is emitted.
    const int maxOpPagina = MaxopPagina();
    // Blank lines at the top of a page not yet begun are dropped, and KopNodig stays set for the
    // next block.
    if (KopNodig) {
        if (HeeftInhoud()) SchrijfPaginakop();
        else HeapTeller = 0;
    }
    // Each pass fills or closes one page. A split of 0 lines closes a filled page, after which
    // SplitsBlok gives a positive number as long as a page is longer than its header.
    while (maxOpPagina < HeapTeller + KopTeller) {
        const int n = SplitsBlok();
        SchrijfBlokRegels(n);
        VerwijderEersteRegels(n);
        EindePagina();
        if (!HeeftInhoud()) {
            HeapTeller = 0;
            break;
        }
        SchrijfPaginakop();
    }
    // BlokLooptOver must stay the first operand: it also cuts blank lines off the end of the
    // block, which is needed on an unfilled page too.
    if (BlokLooptOver() && PaginaGevuld) {
        EindePagina();
        if (HeeftInhoud()) SchrijfPaginakop();
    }
    SchrijfBlokRegels(HeapTeller);
    WisHeap();
}

void TAfdrukEngine::EindeBlokEnPagina() {
    EindeBlok();
    if (PaginaGevuld) EindePagina();
}

// Gives the number of lines that still go on this page. It searches backwards through the lower
// half of the room: with 40 lines left it looks at index 39 down to 20, and a blank at 34 gives
// 34, so that blank opens the remainder. Without a blank the block is cut at the room left.
int TAfdrukEngine::SplitsBlok() {
    const int r = RestOpPagina();
    int uitkomst = -1;
    if (r < 15 && PaginaGevuld) {
        uitkomst = 0;
    } else {
        const int h = r / 2 + 1;
        for (int k = std::min(r, Gevuld()); k >= h; --k)
            if (HeapArray[static_cast<size_t>(k - 1)].empty()) {
                uitkomst = k - 1;
                break;
            }
        if (uitkomst < 0) uitkomst = r;
    }
    // Zero on an unfilled page would keep the loop in EindeBlok from advancing.
    if (uitkomst == 0 && !PaginaGevuld) uitkomst = MaxopPagina() - KopTeller;
    return std::clamp(uitkomst, 0, Gevuld());
}

// Not a plain question: when it answers false it may have shortened the block. With room for 10
// lines and a block of 12 whose last two are blank, HeapTeller becomes 10.
bool TAfdrukEngine::BlokLooptOver() {
    HeapTeller = std::min(HeapTeller, HeapGrootte);
    const int r = RestOpPagina();
    if (r >= HeapTeller) return false;
    for (int i = r; i < HeapTeller; ++i)
        for (char c : HeapArray[static_cast<size_t>(i)])
            if (static_cast<unsigned char>(c) > 32) return true;
    // Only blank or code-only lines run over: they are dropped.
    for (int i = r; i < HeapTeller; ++i) HeapArray[static_cast<size_t>(i)].clear();
    HeapTeller = r;
    return false;
}

void TAfdrukEngine::SchrijfBlokRegels(int Aantal) {
    if (Afgebroken) return;
    if (Aantal > 0) PaginaGevuld = true;
    for (int i = 0; i < Aantal && i < Gevuld(); ++i) Emitteer(HeapArray[static_cast<size_t>(i)]);
    RegelsGebruikt += Aantal;
    if (!TekstModus) {
        // Nine lines of which three are small count as seven. The count goes back to 0 so that the
        // correction is made once.
        RegelsGebruikt -= (KleineRegels * 2) / 3;
        KleineRegels = 0;
    }
}

void TAfdrukEngine::SchrijfPaginakop() {
    if (Afgebroken || !KopNodig) return;
    KopNodig = false;
    // For RTF the header lines are only counted here, not emitted, and the page number stays as it
    // is.
    if (Uitvoersoort == usRtf) {
        RegelsGebruikt = BovenMarge + KopTeller;
        return;
    }
    ++Paginanummer;
    if (NaarLijst()) {
        auto props = std::make_unique<TAfdrukProps>();
        props->KleinLettertype = KleinLettertype;
        props->PaginaKolommen = PaginaKolommen;
        // Taken before the top margin is emitted, so that it points at the first line of this
        // page.
        props->EersteRegel = static_cast<int>(SchermRegels.size());
        const auto scheiding = Uitvoerbestand.find_last_of("/\\:");
        props->Bestandsnaam = scheiding == AnsiString::npos ? Uitvoerbestand : Uitvoerbestand.substr(scheiding + 1);
        SchermPaginas.push_back({std::to_string(Formuliernummer), std::move(props)});
    }
    for (int i = 0; i < BovenMarge; ++i) Emitteer({});
    RegelsGebruikt = BovenMarge;
    if (Paginanummer != 1 || KopOpEerstePagina) {
        const int koppen = std::clamp(KopTeller, 0, KopGrootte);
        for (int i = 0; i < koppen; ++i) {
            AnsiString regel = VulPaginanummerIn(KopArray[static_cast<size_t>(i)], Paginanummer);
            if (i == 0) regel.insert(0, 1, pcPaginaKopFont);
            if (i == koppen - 1) regel += pcNormaalFont;
            Emitteer(regel);
            ++RegelsGebruikt;
        }
    }
}

void TAfdrukEngine::EindePagina() {
    if (Uitvoersoort == usRtf && Rtf) Rtf->NieuwePagina();
    if (Uitvoersoort == usTekst) {
        for (int i = RegelsGebruikt; i < RegelsPerPagina; ++i) StuurRegel({});
        StuurRegel(FormFeedRegel);
    } else if (NaarLijst()) {
        for (int i = RegelsGebruikt; i < RegelsPerPagina; ++i) SchermRegels.emplace_back();
    } else if ((Uitvoersoort == usPrinter || Uitvoersoort == usPdf) && !Afgebroken) {
        if (TPrinterApparaat* apparaat = PrintApparaat(); apparaat && apparaat->Bezig()) apparaat->NieuwePagina();
        PenX = 0;
        PenY = 0;
    }
    RegelsGebruikt = 0;
    KleineRegels = 0;
    PaginaGevuld = false;
    // The header waits for the next block with content, so ending the last page leaves no empty
    // page with a header behind it.
    KopNodig = true;
}

// Only the first "###" is replaced. Page 7 becomes two blanks and "7", which keeps the columns in
// place; a number of four digits moves the rest of the line one place to the right.
AnsiString VulPaginanummerIn(std::string_view Tekst, int Nummer) {
    AnsiString s(Tekst);
    const auto p = s.find("###");
    if (p == AnsiString::npos) return s;
    AnsiString getal = std::to_string(Nummer);
    if (getal.size() < 3) getal.insert(0, 3 - getal.size(), ' ');
    s.replace(p, 3, getal);
    return s;
}
