#include "mainwindow/VerzendbestandMaken.h"

#include <vector>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/rt/Files.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Specificaties.h"
#include "xbrl/Xbrl_Zel.h"

void RegistreerVerzendbestandMaken() {
    RegistreerActieHandler("axVerzendbestandMaken", [](TVitHoofdForm& Hf) {
        auto* H = dynamic_cast<TZelHoofdForm*>(&Hf);
        if (!H || (H->HuidigeSubForm && !H->HuidigeSubForm->VerlaatVeld())) return;
        struct Herstel {
            TZelHoofdForm& H;
            ~Herstel() {
                if (H.HuidigeSubForm) H.HuidigeSubForm->HerstelStatus();
            }
        } Tenslotte{*H};
        H->VerwerkOndernemingen();
        AnsiString Paden;
        const int Aantal = XbrlHeeftPartner(0) ? 2 : 1;
        for (int p = 0; p < Aantal; ++p) {
            TXbrl_Zel Bericht;
            std::vector<TXbrlMelding> Meldingen;
            const bool Gelukt = MaakXbrlAangifte(Bericht, static_cast<std::uint8_t>(p), &Meldingen);
            const AnsiString Pad =
                MetBackslash(Dir_Teksten) + NaamVanPad(HuidigBestand) + "-" + PersoonLetter(p) + ".xbrl";
            if (!Gelukt) {
                AnsiString Tekst = "Fout bij aanmaken verzendbestand: \r\n";
                for (const TXbrlMelding& M : Meldingen) Tekst += M.Tekst + "\r\n";
                ToonMelding(Tekst, mtError, mbOK);
                return;
            }
            if (!rt::files::atomicSave(Pad, Bericht.Tekst)) {
                ToonMelding("Kon " + Pad + " niet schrijven", mtError, mbOK);
                return;
            }
            Paden += (Paden.empty() ? "" : "\r\n") + Pad;
        }
        // Only where the files are: what they hold is not complete until every tuple set fills its facts.
        ToonMelding(Paden, mtInformation, mbOK);
    });
}
