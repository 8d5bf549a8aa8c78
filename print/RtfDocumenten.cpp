#include "print/RtfDocumenten.h"

#include <exception>

#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Brieven.h"
#include "print/Uitvoernamen.h"
#include "print/WinRtf.h"

void RtfDocumentVanOnderdeel(uint8_t Persoon, uint8_t Soort) {
    if (Persoon != 0 && !(Persoon == 1 && Soort >= 4 && Soort <= 26)) return;
    const AnsiString pad = UitvoerPad(Persoon, Soort);
    TWinRtf& rtf = WinRtf();
    TRTFDocInfo* document = &rtf.NieuwDocument(ZonderExtensie(NaamVanPad(pad)));
    try {
        DrukAfdrukOnderdeel(Persoon, Soort);
        if (Soort == 12 || Soort == 13) document->LaadUitBestand(TijdelijkBrief);
        document->Bestandsnaam = pad;
        document->Soort = 1;
    } catch (const std::exception& fout) {
        ErrorMessage(fout.what(), mtError, mbOK, 0, false);
        rtf.VerwijderDocument(document);
    }
}

void BouwRtfDocumenten(const std::array<uint32_t, 2>& Keuze) {
    TWinRtf& rtf = WinRtf();
    const bool naarBestand = rtf.NaarBestand();
    struct Herstel {
        TWinRtf& Rtf;
        bool NaarBestand;
        ~Herstel() {
            EditorModus = false;
            WisTijdelijkBriefBestand();
            Rtf.SetNaarBestand(NaarBestand);
        }
    } herstel{rtf, naarBestand};
    EditorModus = true;
    AfdrukEngine().Uitvoersoort = usRtf;
    ZetTijdelijkBriefBestand();
    rtf.WisDocumenten();
    rtf.SetNaarBestand(false);
    for (uint8_t persoon = 0; persoon <= 1; ++persoon)
        for (uint8_t soort = 0; soort <= 24; ++soort)
            if (Keuze[persoon] & (1u << soort)) RtfDocumentVanOnderdeel(persoon, soort);
}
