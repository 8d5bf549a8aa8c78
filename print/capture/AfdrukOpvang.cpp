#include "print/capture/AfdrukOpvang.h"

#include <utility>

#include "print/AfdrukEngine.h"
#include "print/capture/NepApparaten.h"
#include "print/state/AfdrukStatus.h"

namespace {

// Returned by reference so that ZetBreedteMelder can replace it; empty until then, and callers
// test for that.
TBreedteMelder& Melder() {
    static TBreedteMelder melder;
    return melder;
}

// The columns a line takes after the margin, trailing blanks not counted.
int Breedte(std::string_view Regel, std::string_view Marge) {
    // Codes go first, since they take no column and could hide the margin at the start. With a
    // margin of 5 blanks, 5 blanks + "abc" + 2 blanks gives 3, and a line of blanks gives 0.
    rt::AnsiString t = AlleenTekst(Regel);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!Marge.empty() && t.compare(0, Marge.size(), Marge) == 0) t.erase(0, Marge.size());
    return static_cast<int>(t.size());
}

// Puts the capture's devices and mode into the engine for one run and gives the old ones back after.
class TOpvangOpstelling {
public:
    TOpvangOpstelling(TAfdrukEngine& E, const TOpvangOpties& Opties) : e_(E) {
        TPrinterMeting meting;
        // 16 pixels at 96 ppi is 1/6 inch, or 100 dots at 600 dpi, so 64 lines make a height of
        // 6400.
        meting.Hoogte = Opties.RegelsPerPagina * 100;  // 16 screen pixels a line at 10 points and 96 ppi
        printer_ = std::exchange(e_.Printer, std::make_unique<TNepPrinter>(meting));
        pdf_ = std::exchange(e_.PdfApparaat, nullptr);
        meetCanvas_ = std::exchange(e_.MeetCanvas, [](int Ppi) { return std::make_unique<TVasteMaatCanvas>(Ppi); });
        melder_ = std::exchange(e_.Melder, nullptr);
        schermPpi_ = std::exchange(e_.SchermPpi, 96);
        // The engine keeps the address of a member here, so this object must stay in place until
        // the destructor has put the old pointer back.
        schermBeeld_ = std::exchange(e_.SchermBeeld, &beeld_);
        schermVenster_ = std::exchange(e_.SchermVenster, static_cast<TVensterHandle>(&beeld_));
        uitvoersoort_ = std::exchange(e_.Uitvoersoort, usScherm);
        naarLijst_ = std::exchange(e_.NaarSchermLijst, true);
        nieuw_ = std::exchange(e_.NieuwScherm, true);
        papier_ = std::exchange(e_.PrinterPapierGebruiken, true);
        AfdrukPersoon = Opties.Persoon;
    }
    // Also runs when the job throws. The body finishes before beeld_ is destroyed, so the engine
    // is not left pointing at it.
    ~TOpvangOpstelling() {
        e_.Printer = std::move(printer_);
        e_.PdfApparaat = std::move(pdf_);
        e_.MeetCanvas = std::move(meetCanvas_);
        e_.Melder = std::move(melder_);
        e_.SchermPpi = schermPpi_;
        e_.SchermBeeld = schermBeeld_;
        e_.SchermVenster = schermVenster_;
        e_.Uitvoersoort = uitvoersoort_;
        e_.NaarSchermLijst = naarLijst_;
        e_.NieuwScherm = nieuw_;
        e_.PrinterPapierGebruiken = papier_;
    }
    TOpvangOpstelling(const TOpvangOpstelling&) = delete;
    TOpvangOpstelling& operator=(const TOpvangOpstelling&) = delete;

private:
    TAfdrukEngine& e_;
    TNepSchermBeeld beeld_;
    std::unique_ptr<TPrinterApparaat> printer_, pdf_;
    TMeetCanvasMaker meetCanvas_;
    std::unique_ptr<TAfdrukMelder> melder_;
    int schermPpi_;
    TSchermBeeld* schermBeeld_;
    TVensterHandle schermVenster_;
    uint8_t uitvoersoort_;
    bool naarLijst_, nieuw_, papier_;
};

TAfdrukOpname Verzamel(const TAfdrukEngine& E) {
    TAfdrukOpname opname;
    opname.Marge = E.MargeTekst;
    const auto& paginas = E.SchermPaginas;
    const auto& regels = E.SchermRegels;
    // Entry 0 is passed over; pages are read from index 1.
    for (size_t p = 1; p < paginas.size(); ++p) {
        const TAfdrukProps* props = paginas[p].Props.get();
        if (!props) continue;
        TOpgevangenPagina pagina;
        pagina.Sleutel = paginas[p].Sleutel;
        pagina.KleinLettertype = props->KleinLettertype;
        pagina.PaginaKolommen = props->PaginaKolommen;
        size_t eind = regels.size();
        if (p + 1 < paginas.size() && paginas[p + 1].Props)
            eind = static_cast<size_t>(paginas[p + 1].Props->EersteRegel);
        for (size_t r = static_cast<size_t>(props->EersteRegel); r < eind && r < regels.size(); ++r) {
            pagina.Regels.push_back(ZichtbareCodes(regels[r]));
            // Measured on the raw line, because a visible code such as "<B+>" would count as four
            // columns.
            const int breedte = Breedte(regels[r], E.MargeTekst);
            // A line exactly as wide as the page fits: 77 of 77 passes, 78 is reported.
            if (breedte > pagina.PaginaKolommen) {
                opname.TeBreed.push_back(pagina.Regels.back());
                if (Melder()) Melder()(breedte, pagina.PaginaKolommen, rt::cp1252::toUtf8(pagina.Regels.back()));
            }
        }
        while (!pagina.Regels.empty() && pagina.Regels.back().empty()) pagina.Regels.pop_back();
        opname.Paginas.push_back(std::move(pagina));
    }
    for (int i = 0; i < E.HeapTeller && i < static_cast<int>(E.HeapArray.size()); ++i)
        opname.Achtergebleven.push_back(ZichtbareCodes(E.HeapArray[static_cast<size_t>(i)]));
    return opname;
}

}  // namespace

// The result is built before opstelling is destroyed, so the engine is read in its capture state.
// An empty Taak runs nothing, but the engine's lists are still read.
TAfdrukOpname VangTaak(const std::function<void()>& Taak, const TOpvangOpties& Opties) {
    TAfdrukEngine& e = AfdrukEngine();
    TOpvangOpstelling opstelling(e, Opties);
    if (Taak) Taak();
    return Verzamel(e);
}

TAfdrukOpname VangInhoud(const std::function<void()>& Inhoud, const TOpvangOpties& Opties) {
    return VangTaak([&] { AfdrukEngine().VoerAfdrukUit(Inhoud); }, Opties);
}

// Passing an empty function switches the reporting off; too wide lines still land in TeBreed.
TBreedteMelder ZetBreedteMelder(TBreedteMelder Nieuw) { return std::exchange(Melder(), std::move(Nieuw)); }

rt::AnsiString ZichtbareCodes(std::string_view Regel) {
    rt::AnsiString s;
    s.reserve(Regel.size() + 16);
    for (char c : Regel) {
        switch (static_cast<unsigned char>(c)) {
        case 1: s += "<T>"; break;
        case 2: s += "<L>"; break;
        case 3: s += "<C>"; break;
        case 4: s += "<R>"; break;
        case 5: s += "<F>"; break;
        case 6: s += "<K2>"; break;
        case 12: s += "<FF>"; break;
        case 14: s += '['; break;
        case 15: s += ']'; break;
        case 16: s += "<A+>"; break;
        case 17: s += "<A->"; break;
        case 20: s += "<I+>"; break;
        case 21: s += "<I->"; break;
        case 22: s += "<U+>"; break;
        case 23: s += "<U->"; break;
        case 24: s += "<B+>"; break;
        case 25: s += "<B->"; break;
        case 28: s += "<N>"; break;
        case 29: s += "<K1>"; break;
        case 30: s += "<SK>"; break;
        case 31: s += "<PK>"; break;
        default:
            // The cast keeps bytes 128-255 out of this branch where char is signed; a tab, byte 9,
            // becomes "<#9>".
            if (static_cast<unsigned char>(c) < 32) s += "<#" + std::to_string(int(c)) + ">";
            else s += c;
        }
    }
    return s;
}

// Compares unsigned so that accented letters survive: 233 would be -23 as a signed char and be
// dropped as a code.
rt::AnsiString AlleenTekst(std::string_view Regel) {
    rt::AnsiString s;
    for (char c : Regel)
        if (static_cast<unsigned char>(c) >= 32) s += c;
    return s;
}
