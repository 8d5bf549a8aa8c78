/*
 * Hands the caller's registration function both dialogs, each as a class name paired with its
 * dialog class; keeps no state.
 */
#include "print/qt/VerslagDialogen.h"

#include "print/qt/DlgOpslaggebieden.h"
#include "print/qt/DlgVerzendverslag.h"

void RegistreerVerslagDialogen(
    const std::function<void(const AnsiString& KlasseNaam, const TDlgKlasse& Klasse)>& Registreer) {
    Registreer("TdlgOpslaggebieden", DlgKlasse<TdlgOpslaggebieden>());
    Registreer("Tdlgverzendverslag", DlgKlasse<Tdlgverzendverslag>());
}
