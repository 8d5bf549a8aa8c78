#pragma once
// Fills the foundation's hooks from the Qt side: the message boxes of ToonMelding and ToonSysteemMelding,
// the message loop of VerwerkBerichten, the printer of PrintStrings and the chosen printer of
// OpenOfDrukDocument, the file dialog of KiesBestand, the pick dialog of KiesVerzendwijze and the busy and
// progress windows; also the stand-ins of the Windows fonts and the help pages of the help folder.
// Called once at start-up.
#include <QString>

#include "foundation/Meldingen.h"

void RegistreerQtDiensten();

// The message box that ToonMelding shows; registering it registers the system's captioned box too.
Int32 ToonMeldingVenster(const AnsiString& Tekst, TMsgDlgType DlgType, TMsgDlgButtons Knoppen, Int32 HelpCtx);
void RegistreerMeldingVenster();
