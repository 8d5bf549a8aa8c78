#pragma once
// How the main window's actions and the print dialogs reach the storage-areas and report-settings dialogs:
// through the main form's dialog runner, under their class names.
#include <functional>

#include "framework/VitForms.h"

// Registers "TdlgOpslaggebieden" and "Tdlgverzendverslag" (no start parameter).
void RegistreerVerslagDialogen(
    const std::function<void(const AnsiString& KlasseNaam, const TDlgKlasse& Klasse)>& Registreer);
