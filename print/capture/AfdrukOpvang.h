#pragma once
// The print capture: runs a printout through the real engine and hands back its pages as lines with the
// control codes made visible, and the lines still in the block buffer when the job closed (which the
// engine drops). The job runs as a preview job collecting its pages, with a 600-dpi page of a chosen
// number of lines and fixed font metrics, so that the pagination is the same on every machine; the
// engine's settings (columns, currency, fonts, margins, header) are left as the test set them.
//
// Codes show as: <T> title font, <L> left, <C> centred, <R> right, <F> fill, <K1> <K2> <SK> <PK> heading
// fonts, <N> normal font, [ ] field start and end, <A+> <A-> shading, <B+> <B-> bold, <I+> <I-> italic,
// <U+> <U-> underline, <FF> form feed, any other byte below 32 as <#n>.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"

struct TOpgevangenPagina {
    // The form number of the printed part.
    rt::AnsiString Sleutel;
    bool KleinLettertype = false;
    int PaginaKolommen = 77;
    // Margin, running header and block lines; the blank lines that pad the page are left off.
    std::vector<rt::AnsiString> Regels;
};

struct TAfdrukOpname {
    std::vector<TOpgevangenPagina> Paginas;
    std::vector<rt::AnsiString> Achtergebleven;
    // The lines whose text, after the margin, is wider than their page (as they would stand in a text file).
    std::vector<rt::AnsiString> TeBreed;
    // The margin every line of the pages begins with (MargeTekst of the job).
    rt::AnsiString Marge;
};

struct TOpvangOpties {
    // AfdrukPersoon during the printout.
    uint8_t Persoon = 0;
    // Lines of a page at the normal font of 10 points.
    int RegelsPerPagina = 64;
};

// Runs Inhoud as the content of one job (the running header is what the test set before).
TAfdrukOpname VangInhoud(const std::function<void()>& Inhoud, const TOpvangOpties& Opties = {});
// Runs a routine that sets its own header and runs its own job(s) (WisKoppen, VoegKopRegelToe,
// VoerAfdrukUit).
TAfdrukOpname VangTaak(const std::function<void()>& Taak, const TOpvangOpties& Opties = {});

// Told of every captured line wider than its page: its width, the page's and the line (UTF-8, codes visible);
// the test binaries that capture
// printouts make it a test failure (print_capture_breedte), so that every printout the tests make is checked.
// The melder it replaces comes back, for a test that puts it back.
using TBreedteMelder = std::function<void(int Breedte, int Kolommen, const std::string& Regel)>;
TBreedteMelder ZetBreedteMelder(TBreedteMelder Melder);

rt::AnsiString ZichtbareCodes(std::string_view Regel);
// Only the visible bytes of the line.
rt::AnsiString AlleenTekst(std::string_view Regel);
