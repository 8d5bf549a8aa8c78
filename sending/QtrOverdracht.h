#pragma once
// The hand-over of a person's send file to the sending program: the file is saved in its send folder under
// the message identifier, the send report in its report folder, and a status record goes into its waiting
// list (or, for its database edition while the client's approval is awaited, into a ".sts" file).
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/MemoryStream.h"
#include "platform/rt/StringList.h"

using rt::AnsiString;
using rt::Int32;

// The send request the main window fills for one person.
struct TVerzendOpdracht {
    AnsiString BerichtID;
    AnsiString FiNummer;
    Int32 Jaar = 0;
    Int32 NummerVorm = 0;
    Int32 Periode = 0;
    Int32 Volgnummer = 0;
    Int32 Runnummer = 0;
    AnsiString VerzendMedium;
    Int32 KlantAkkoordVia = 0;
    AnsiString BerichtIDPartner;
    AnsiString Achternaam;
    AnsiString Naam;
    AnsiString Bestandsnaam;
    Int32 ProgramID = 0;
    rt::TDateTime AanmaakMoment = 0;
    Int32 VerzendStatus = 0;
    AnsiString ExtraKenmerk;
    AnsiString GebruikPin;
};

// Send status of a request: waiting for the client's approval, or to be sent.
inline constexpr Int32 VerzendStatusWachtOpAkkoord = 10, VerzendStatusVerzenden = 100;

// True when the file was saved and its status record stored; on false Melding says why.
bool ZetInQTR(TVerzendOpdracht Opdracht, const rt::StringList& Verzendbestand, const rt::MemoryStream* Verzendverslag,
              AnsiString& Melding);
// Whether a hand-over can proceed.
bool CheckQTR(AnsiString& Melding);
// "-", digits, ASCII letters and "_" only (an empty text too).
bool IsGeldigBerichtID(std::string_view Tekst);
