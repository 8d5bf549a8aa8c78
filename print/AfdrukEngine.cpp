/*
 * Keeps the one current print engine and offers its methods as free functions, so that print parts
 * can write lines without being handed an engine. The engine is made at first use and can be
 * replaced by a new one. Each free function looks up the current engine when called, so it follows
 * such a replacement.
 */
#include "print/AfdrukEngine.h"

#include "calculation/RekenAllesDoor.h"
#include "print/VitPdfWriter.h"
#include "print/WinRtf.h"
#include "print/state/AfdrukStatus.h"

namespace {

// Returns the owning pointer itself, by reference, so that NieuweAfdrukEngine can put another
// engine in it. While the first engine is being constructed this static is not ready, so its
// constructor and those of its back-ends must not call the free functions below.
std::unique_ptr<TAfdrukEngine>& Huidige() {
    static std::unique_ptr<TAfdrukEngine> engine = std::make_unique<TAfdrukEngine>();
    return engine;
}

}  // namespace

// Both back-ends receive a reference to an engine still under construction; huidigFont_ is set
// only after they exist.
TAfdrukEngine::TAfdrukEngine()
    : Rtf(std::make_unique<TWinRtf>(*this)), PdfSchrijver(std::make_unique<TVitPdfWriter>(*this)) {
    WisSchermLijsten();
    huidigFont_ = NormaalFont;
}

TAfdrukEngine::~TAfdrukEngine() = default;

TAfdrukEngine& AfdrukEngine() { return *Huidige(); }

// The new engine is built before the old one is destroyed. References obtained earlier from
// AfdrukEngine() are invalid afterwards.
TAfdrukEngine& NieuweAfdrukEngine() {
    Huidige() = std::make_unique<TAfdrukEngine>();
    return *Huidige();
}

// Must run before anything relies on the pointer ZetAfdrukPersoon leading to ZetAfdrukPersoonIn.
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

// The content normally writes through the functions above, to the engine that is running it, so it
// must not call NieuweAfdrukEngine: that would destroy the engine in the middle of its own call.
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
