#pragma once
// The binary interface of the sending program's library "QTR2002.dll" (a shared object here), which opens
// the sending program's window inside this process. Every export takes and returns 32-bit values, so that
// the library can be built apart from this program. A window pointer does not fit in 32 bits: CreateQTR is
// given a non-zero token for the main window and the library finds and parents its window in-process.
#include <cstdint>

extern "C" {

// Called by the library while it works; this program passes none (null).
typedef void (*TQtrVerwerkProc)(void);

// Required. The instance handle; 0 means failure.
typedef int32_t (*TCreateQTRFunctie)(int32_t Hoofdvenster);
// Required. Shows the instance's window.
typedef void (*TShowQTRFunctie)(int32_t Instantie);
// Required, though never called.
typedef void (*TUpdateQTRFunctie)(void);
// Optional. Closes the instance before the library is released.
typedef void (*TCloseQTRFunctie)(int32_t Instantie);
// Optional. Called once after creation.
typedef void (*TSetVerwerkProcQTRFunctie)(TQtrVerwerkProc VerwerkProc);
// Optional, never called.
typedef void (*THideQTRFunctie)(void);

}  // extern "C"

// The token this program hands to CreateQTR for its main window.
inline constexpr int32_t QtrHoofdvensterToken = 1;

// The library's file name in the program-files area.
inline constexpr const char* QtrBibliotheekNaam = "QTR2002.dll";
