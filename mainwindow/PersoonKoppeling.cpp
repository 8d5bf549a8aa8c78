#include "mainwindow/PersoonKoppeling.h"

#include <QAction>

#include "mainwindow/ZelSubForm.h"
#include "returndata/AangifteTabellen.h"

namespace {

std::function<void()> Actie(const char* Naam) {
    return [Naam] {
        if (QAction* A = ZoekActie(Naam)) A->trigger();
    };
}

}  // namespace

TPersoonKoppelingHooks& PersoonKoppelingHooks() {
    static TPersoonKoppelingHooks H{Actie("axSplitsAangifte"), Actie("axVerwijderPartner"), Actie("axVergrendel"),
                                    Actie("axOntgrendel")};
    return H;
}

bool KaartenGeconverteerd() {
    for (Int32 N = 1; N < KaartVulteller && N <= KaartAantal; ++N) {
        const TKaartPositie& K = KaartOp(N);
        if (K.Status != KaartVrij && K.Kaart.Conversiemerk == "*") return true;
    }
    return false;
}
