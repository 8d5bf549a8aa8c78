#pragma once
// Connects the print engine to Qt at start-up: the printer, the PDF device, the measuring canvas at the
// screen's resolution, the messages to the windows told about printing (0x5A4 and 0x5A5 to MeldVenster,
// 0x5A6 to SchermVenster), the pending messages and the wait cursor.
#include "print/AfdrukApparaten.h"

class QObject;

void RegistreerQtAfdrukApparaten();

// The handle the engine keeps for a window (MeldVenster, SchermVenster); messages to a window that is
// gone are dropped.
TVensterHandle AfdrukVenster(QObject* Venster);
