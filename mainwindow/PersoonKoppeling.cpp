/*
 * Joins the Persoon screen to the main form's partner and locking operations through a replaceable
 * table, and scans the cards for the conversion mark.
 */
#include "mainwindow/PersoonKoppeling.h"

#include "mainwindow/ZelHoofdForm.h"
#include "returndata/AangifteTabellen.h"

TPersoonKoppelingHooks& PersoonKoppelingHooks() {
    static TPersoonKoppelingHooks H{
        [] {
            if (TZelHoofdForm* F = ZelHoofdform()) F->SplitsAangifte();
        },
        [] {
            if (TZelHoofdForm* F = ZelHoofdform()) F->VerbreekPartnerKoppeling();
        },
        [] {
            if (TZelHoofdForm* F = ZelHoofdform()) F->axVergrendelExecute();
        },
        [] {
            if (TZelHoofdForm* F = ZelHoofdform()) F->axOntgrendelExecute();
        }};
    return H;
}

bool KaartenGeconverteerd() {
    // KaartVulteller itself is not looked at: 4 means cards 1 to 3, with KaartAantal as upper
    // limit.
    for (Int32 N = 1; N < KaartVulteller && N <= KaartAantal; ++N) {
        const TKaartPositie& K = KaartOp(N);
        if (K.Status != KaartVrij && K.Kaart.Conversiemerk == "*") return true;
    }
    return false;
}
