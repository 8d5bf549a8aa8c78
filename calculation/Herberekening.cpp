#include "calculation/Herberekening.h"

#include "calculation/Aanslag.h"
#include "calculation/Belasting.h"
#include "calculation/Box1.h"

void VraagTweedeRonde() { HerberekenVlag = true; }

void HerberekenTweedeRonde() {
    const bool gevraagd = HerberekenVlag;
    HerberekenVlag = false;
    if (!gevraagd || !HeeftZorgkostenBijItem502()) return;
    ZetItems775();
    VerdeelInkomens();
    BerekenBelasting();
    BerekenKortingenEnAanslag();
    BerekenAanslagen();
    VerdeelItem773();
    BerekenAllePersoonsgebondenAftrek();
    VerdeelInkomens();
    // Item 773 was divided after the assessment figures: compute them again so that item 658
    // (657 + 798 - 773 - 652) and the items that follow it take it in.
    BerekenAanslagen();
}
