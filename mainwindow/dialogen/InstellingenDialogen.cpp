/*
 * Registers two dialogs by class name and runs two others modally, each created for one call and
 * destroyed on return.
 */
#include "mainwindow/dialogen/InstellingenDialogen.h"

#include "mainwindow/dialogen/DlgIniInstellingen.h"
#include "mainwindow/dialogen/DlgKantoor.h"
#include "mainwindow/dialogen/DlgWaarschuwingen.h"

void RegistreerInstellingenDialogen(const TDialoogRegistratie& Registreer) {
    Registreer("TdlgKantoor", DlgKlasse<TdlgKantoor>());
    Registreer("TdlgWaarschuwingen", DlgKlasse<TdlgWaarschuwingen>());
}

int ToonInstellingenbestanden(QWidget* Eigenaar) {
    auto Dialoog = std::make_unique<TdlgIniInstellingen>(Eigenaar);
    return Dialoog->showModal();
}

bool ToonVoorkeuren(QWidget* Eigenaar, TVoorkeurKeuzes& Keuzes) {
    auto Dialoog = std::make_unique<TfrmInstellingen>(Eigenaar);
    // Any result but OK leaves the caller's Keuzes untouched.
    if (Dialoog->showModal() != vq::mr::Ok) return false;
    Keuzes = Dialoog->Keuzes();
    return true;
}
