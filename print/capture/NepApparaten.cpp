/*
 * Fakes a printer and an RTF back-end that log what they are asked and fail on request. The
 * logging printer calls write to Gebeurtenissen before they can throw, so a refused call is on
 * record too. Drawing collects on one canvas, and closing a page moves its actions to Paginas.
 * BeginDocument must come first, for NieuwePagina and EindeDocument throw without a running
 * document.
 */
#include "print/capture/NepApparaten.h"

#include "print/Tekstbestand.h"

TNepPrinter::TNepPrinter(TPrinterMeting M)
    : Meting(M), canvas_(std::make_unique<TOpnameCanvas>(M.ResolutieY)) {}

bool TNepPrinter::Kies(const rt::AnsiString& Naam) {
    Gebeurtenissen.push_back("Kies " + Naam);
    for (const auto& n : Lijst)
        if (n == Naam) {
            GekozenNaam = Naam;
            return true;
        }
    return false;
}

TPrinterMeting TNepPrinter::Meet() {
    if (!MeetFout.empty()) throw EPrinter(MeetFout);
    return Meting;
}

void TNepPrinter::BeginDocument(const rt::AnsiString& T) {
    Gebeurtenissen.push_back("Begin " + T);
    if (!BeginFout.empty()) throw EPrinter(BeginFout);
    Titel = T;
    Paginas.clear();
    // The canvas takes the resolution Meting has now, which a test may have changed since
    // construction. References from Canvas or Opname to the former canvas dangle after this.
    canvas_ = std::make_unique<TOpnameCanvas>(Meting.ResolutieY);
    canvas_->TekstFout = TekenFout;
    bezig_ = true;
}

void TNepPrinter::SluitPagina() {
    Paginas.push_back(canvas_->Acties);
    canvas_->Acties.clear();
}

void TNepPrinter::NieuwePagina() {
    Gebeurtenissen.emplace_back("NieuwePagina");
    if (!bezig_) throw EPrinter("Printer is not currently printing");
    // With NieuwePaginaFaaltVanaf 2 the first call passes (0 + 1 < 2) and the second throws (1 + 1
    // >= 2).
    if (!NieuwePaginaFout.empty() && static_cast<int>(Paginas.size()) + 1 >= NieuwePaginaFaaltVanaf)
        throw EPrinter(NieuwePaginaFout);
    SluitPagina();
}

void TNepPrinter::EindeDocument() {
    Gebeurtenissen.emplace_back("Einde");
    if (!bezig_) throw EPrinter("Printer is not currently printing");
    // Cleared before EindeFout can be raised, so a failed ending still leaves the document closed
    // and its last page recorded.
    bezig_ = false;
    SluitPagina();
    if (!EindeFout.empty()) throw EPrinter(EindeFout);
}

void TNepPrinter::BreekAf() {
    Gebeurtenissen.emplace_back("BreekAf");
    bezig_ = false;
}

void TOpnameRtf::StartDocument(TTekstbestand* B) {
    bestand_ = B;
    Aanroepen.push_back(B ? "StartDocument bestand" : "StartDocument geheugen");
    if (bestand_) bestand_->SchrijfRegel("{\\rtf1");
}

void TOpnameRtf::VoegVeldToe(const rt::AnsiString& Tekst, bool Gearceerd, int Uitlijning, int LaatsteKolom,
                             int EersteKolom) {
    Aanroepen.push_back("Veld '" + Tekst + "' " + (Gearceerd ? "gearceerd " : "") + std::to_string(Uitlijning) +
                        " " + std::to_string(EersteKolom) + "-" + std::to_string(LaatsteKolom));
}

void TOpnameRtf::SchrijfKoptekst(const std::vector<rt::AnsiString>& KopRegels, bool KopOpEerstePagina,
                                 int BovenMarge) {
    Aanroepen.push_back("Koptekst " + std::to_string(KopRegels.size()) + (KopOpEerstePagina ? " eerste " : " ") +
                        std::to_string(BovenMarge));
}

void TOpnameRtf::SluitDocument() {
    Aanroepen.emplace_back("SluitDocument");
    if (bestand_) bestand_->SchrijfRegel("}");
    bestand_ = nullptr;
}
