#include "print/AfdrukEngine.h"

#include "calculation/RekenAllesDoor.h"
#include "platform/rt/Files.h"
#include "print/state/AfdrukStatus.h"

namespace {

// Until the program's PDF writer is registered, mode 5 makes the PDF device write the file and reports
// whether it appeared.
class TEenvoudigePdfSchrijver : public TPdfSchrijver {
public:
    explicit TEenvoudigePdfSchrijver(TAfdrukEngine& Engine) : engine_(Engine) {}
    bool StartPdfPrinter(const rt::AnsiString& Bestand, const rt::AnsiString&) override {
        if (!engine_.PdfApparaat) return false;
        bestand_ = Bestand;
        engine_.PdfApparaat->ZetBestand(Bestand);
        return true;
    }
    bool FinishPdfPrinter() override { return rt::files::fileExists(bestand_); }

private:
    TAfdrukEngine& engine_;
    rt::AnsiString bestand_;
};

std::unique_ptr<TAfdrukEngine>& Huidige() {
    static std::unique_ptr<TAfdrukEngine> engine = std::make_unique<TAfdrukEngine>();
    return engine;
}

}  // namespace

TAfdrukEngine::TAfdrukEngine() : PdfSchrijver(std::make_unique<TEenvoudigePdfSchrijver>(*this)) {
    WisSchermLijsten();
    huidigFont_ = NormaalFont;
}

TAfdrukEngine::~TAfdrukEngine() = default;

TAfdrukEngine& AfdrukEngine() { return *Huidige(); }

TAfdrukEngine& NieuweAfdrukEngine() {
    Huidige() = std::make_unique<TAfdrukEngine>();
    return *Huidige();
}

void RegistreerAfdrukStatus() { ZetAfdrukPersoon = &ZetAfdrukPersoonIn; }

void SchrijfRegel(std::string_view Tekst) { AfdrukEngine().SchrijfRegel(Tekst); }
void SchrijfLegeRegel() { AfdrukEngine().SchrijfLegeRegel(); }
void SchrijfKleineWitregel() { AfdrukEngine().SchrijfKleineWitregel(); }
void EindeBlok() { AfdrukEngine().EindeBlok(); }
void EindeBlokEnPagina() { AfdrukEngine().EindeBlokEnPagina(); }
void WisHeap() { AfdrukEngine().WisHeap(); }
void LaatsteRegelVooraan() { AfdrukEngine().LaatsteRegelVooraan(); }
int HeapTeller() { return AfdrukEngine().HeapTeller; }
void WisKoppen() { AfdrukEngine().WisKoppen(); }
void VoegKopRegelToe(std::string_view Tekst) { AfdrukEngine().VoegKopRegelToe(Tekst); }
int RestOpPagina() { return AfdrukEngine().RestOpPagina(); }
void EindePagina() { AfdrukEngine().EindePagina(); }

void VoerAfdrukUit(const std::function<void()>& Inhoud) { AfdrukEngine().VoerAfdrukUit(Inhoud); }
bool OpenUitvoer() { return AfdrukEngine().OpenUitvoer(); }
void SluitUitvoer() { AfdrukEngine().SluitUitvoer(); }
void StuurRegel(std::string_view Regel) { AfdrukEngine().StuurRegel(Regel); }
void BreekAfdrukAf() { AfdrukEngine().BreekAfdrukAf(); }
int MaxopPagina() { return AfdrukEngine().MaxopPagina(); }

void ZetUitvoerMaten() { AfdrukEngine().ZetUitvoerMaten(); }
void BerekenGlobalePrintervariabelen() { AfdrukEngine().BerekenGlobalePrintervariabelen(); }
void KleinLettertypeAan() { AfdrukEngine().KleinLettertypeAan(); }
void KleinLettertypeUit() { AfdrukEngine().KleinLettertypeUit(); }
void ControleerTekstLettertype() { AfdrukEngine().ControleerTekstLettertype(); }
int KolomNaarX(int Kolom) { return AfdrukEngine().KolomNaarX(Kolom); }
int KolomEindeNaarX(int Kolom) { return AfdrukEngine().KolomEindeNaarX(Kolom); }
