#pragma once
// The storage areas of the program: process-wide folders that the main window sets at start-up from the
// product section of the settings and that the storage-area dialogs change. Every folder ends with a
// separator once set; empty until the start-up set it.
#include "platform/rt/Cp1252.h"
#include "returndata/Kantoor.h"

using rt::AnsiString;

// "Dir_Brieven": the office's letter templates.
inline AnsiString Dir_Brieven;
// "Dir_Teksten": own texts, the RTF, PDF and text files of printed parts, temporary RTF files.
inline AnsiString Dir_Teksten;
// "Dir_Verzendverslag": the send reports.
inline AnsiString Dir_Verzendverslag;
// "EasyFileDir": the EasyFile folder.
inline AnsiString EasyFileDir;
// "Dir_Kantoor": the office data file's folder.
inline AnsiString& Dir_Kantoor = OpslaggebiedKantoor;
// "Afdrukinstellingen": the print-settings folder (the office folder unless set apart).
inline AnsiString Dir_Afdrukinstellingen;
// "Dir_DitJaar": this year's returns; the open return lies here, and new returns go here.
inline AnsiString Opslaggebied;
