#pragma once
// The almanac reader's part without a window: the almanacs' settings file and the reading of an almanac's
// data file. Only plain PDF data files can be read here; the maker's scrambled files cannot.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"

// "Korvalin.ini" in the all-users application data's "Korvalin" folder, else the one in the Windows folder.
rt::AnsiString AlmanakInstellingenBestand();

// One almanac's section of the settings file.
struct TAlmanakInstellingen {
    rt::AnsiString Titel;
    rt::AnsiString Databestand;
};
// False when the data name is empty or the settings file is missing.
bool LeesAlmanakInstellingen(std::string_view DataNaam, TAlmanakInstellingen& Instellingen);

// A plain PDF document begins with this; anything else is scrambled.
bool IsPdfDocument(const std::vector<std::uint8_t>& Data);

// The reader can show the almanac: its settings name a data file that exists and holds a plain PDF document.
bool KanAlmanakTonen(std::string_view DataNaam);

class TVitScrambler {
public:
    // False with "Kan bestand <name> niet vinden" when the file does not exist; false when it cannot be
    // read or is scrambled. Otherwise Stroom holds the plain document.
    bool LeesBestand(std::string_view Bestandsnaam, std::vector<std::uint8_t>& Stroom);
};
