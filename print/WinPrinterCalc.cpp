/*
 * Carries the user's print settings over into the print engine: currency symbols, margins, zero
 * printing, shading, rules and fonts. The values are set outright and not added to what was there,
 * so it can run again before each part. Text mode gets its own fixed rules and font and leaves
 * early. A failure is shown and not raised, and the caller then goes on with what had been set so
 * far.
 */
#include "print/WinPrinterCalc.h"

#include <algorithm>
#include <exception>

#include "foundation/Afdrukinstellingen.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/Paginakop.h"
#include "print/WinRtf.h"

namespace {

TLettertype Font(const AnsiString& Naam, Int32 Grootte, Int32 Vet, Int32 Cursief, Int32 Onderstreept) {
    return TLettertype{Naam, Grootte, Vet != 0, Cursief != 0, Onderstreept != 0};
}

}  // namespace

void WinPrinterCalc() {
    try {
        // An empty font name is taken as the sign that the settings were not read yet.
        if (Afdrukinstellingen.HetFont.empty()) WinPrinterLees();
        const TAfdrukinstellingen& a = Afdrukinstellingen;
        TAfdrukEngine& e = AfdrukEngine();
        // 2. Currency symbols of kinds 1 to 6.
        switch (a.ValSymAfdruk) {
        case 0:
            e.ValutaAfdruk = false;
            // Position 0 is a blank, so that the currency kind itself is the index; kind 3, for
            // instance, finds the dollar sign in both sets below.
            e.ValutaSymbolen = {' ', ' ', ' ', ' ', ' ', ' ', ' '};
            break;
        case 1:
            e.ValutaAfdruk = true;
            e.ValutaSymbolen = {' ', 'E', 'f', '$', 'L', 'Y', 'o'};
            break;
        default:
            e.ValutaAfdruk = true;
            e.ValutaSymbolen = {' ', '\x80', '\x83', '$', '\xA3', '\xA5', '\xA4'};
            break;
        }
        // 3. Margins.
        e.LinkerMarge = a.LinkerM;
        // The limit applies to the blanks alone: a margin of 20 gives 15 of them and -2 gives
        // none, where an unclamped negative would turn into a huge length. LinkerMarge keeps the
        // value as it was set.
        e.MargeTekst = AnsiString(static_cast<size_t>(std::clamp(a.LinkerM, 0, 15)), ' ');
        // Without user margins two lines stay free at the top and none at the bottom; the left
        // margin counts either way.
        e.BovenMarge = MargesGebruiken ? a.BovenM : 2;
        e.OnderMarge = MargesGebruiken ? a.OnderM : 0;
        // 4.-6.
        e.PrinterPapierGebruiken = a.Wysiwyg == 1;
        // An engine without this RTF writer gives null and is passed over.
        if (auto* rtf = dynamic_cast<TWinRtf*>(e.Rtf.get())) rtf->ZetInstellingen(a);
        e.NulBlanco = a.NulAfdruk == 0;
        NihilTekst = a.Nihilprint != 0 ? "NIHIL" : "0";
        KantNaamErboven = a.KantNaamErboven != 0 ? 'j' : 'n';
        RKopIB = a.RKopIB;
        RKopVB = a.RKopVB;
        if (e.TekstModus) {
            // 7. Plain text: rules of characters, no shading, one fixed-pitch font.
            e.GetalStreepTeken = '=';
            e.OnderstreepTeken = '=';
            e.GetalLijnStijl = 1;
            // The same value as shading kind 0 below.
            e.Arcering = 255;
            e.ControleerTekstLettertype();
            for (TLettertype* f : {&e.NormaalFont, &e.TitelFont, &e.Kop1Font, &e.Kop2Font, &e.SubKopFont,
                                   &e.PaginaKopFont})
                e.ZetTekstLettertype(*f);
            return;
        }
        // 8.
        e.GetalStreepTeken = '~';
        // The greys 240, 224 and 192 are those of the colour table TWinRtf writes, where they are
        // colours 2, 3 and 4.
        switch (a.RasterZ) {
        case 0: e.Arcering = 255; break;
        case 1: e.Arcering = 240; break;
        case 3: e.Arcering = 192; break;
        default: e.Arcering = 224; break;
        }
        // Kind 1 draws dashes and kind 2 equal signs; any other kind gives a blank.
        e.OnderstreepTeken = a.LijnSoort == 1 ? '-' : a.LijnSoort == 2 ? '=' : ' ';
        e.GetalLijnStijl = a.LijnOnderGetal;
        e.NormaalFont = TLettertype{a.HetFont, a.StandaardGr};
        // Two points above the subheading and bold, as VoegCodeToe does for RTF: a subheading of
        // 10 gives a title of 12.
        e.TitelFont = TLettertype{a.HetFont, a.SubKopGr + 2, true};
        e.Kop1Font = Font(a.HetFont, a.Kop1Gr, a.Kop1Vet, a.Kop1Cursief, a.Kop1Onderstreept);
        e.Kop2Font = Font(a.HetFont, a.Kop2Gr, a.Kop2Vet, a.Kop2Cursief, a.Kop2Onderstreept);
        e.SubKopFont = Font(a.HetFont, a.SubKopGr, a.SubKopVet, a.SubKopCursief, a.SubKopOnderstreept);
        e.PaginaKopFont = Font(a.HetFont, a.PaginaKopGr, a.PaginaKopVet, a.PaginaKopCursief, a.PaginaKopOnderstreept);
        e.SubKopKapitaal = a.SubKopKapitaal != 0;
        e.SubKopRechts = a.SubKopRechts != 0;
    } catch (const std::exception& e) {
        ToonMelding(AnsiString("Fout in WinPrinterCalc\n\r") + e.what(), mtError, mbOK);
    }
}
