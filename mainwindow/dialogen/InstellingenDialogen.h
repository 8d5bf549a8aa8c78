#pragma once
// How the main window's actions reach the dialogs of this folder. The office-data and warnings dialogs run
// through the main form's dialog runner and are registered under their class names; the settings-files and
// preferences dialogs are plain forms, run modally by the two routines below.
#include <functional>

#include "framework/VitForms.h"
#include "mainwindow/dialogen/FrmInstellingen.h"

// Receives a dialog class under the name the actions ask for.
using TDialoogRegistratie = std::function<void(const AnsiString& KlasseNaam, const TDlgKlasse& Klasse)>;

// Registers "TdlgKantoor" and "TdlgWaarschuwingen" (start parameter: the warning list, TWarningList*).
void RegistreerInstellingenDialogen(const TDialoogRegistratie& Registreer);

// "Instellingenbestanden", modally; its result. After a change of the central or the per-user settings
// file the program has been asked to end (vq::isTerminated()).
int ToonInstellingenbestanden(QWidget* Eigenaar);

// "Voorkeuren", modally; true after OK with the controls' values in Keuzes. The colour scheme chosen has
// been applied already, also after Cancel.
bool ToonVoorkeuren(QWidget* Eigenaar, TVoorkeurKeuzes& Keuzes);
