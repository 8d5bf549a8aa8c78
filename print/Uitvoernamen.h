#pragma once
// The names of the files printed parts become: the extension of the output mode, and the name of a part
// after the return (or, for the annual-accounts parts, the enterprise's annual-accounts file), the tax
// year, the part and the partner, in the texts storage area.
#include <cstdint>
#include <string_view>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

// The texts storage area (Dir_Teksten), where RTF, PDF and text files of the printed parts go, and the
// letters storage area (Dir_Brieven), where the office keeps its letter templates, are kept with the
// other storage areas.
#include "returndata/Opslaggebieden.h"

// ".txt", ".rtf" or ".pdf" for output modes 3, 4 and 5; empty otherwise.
AnsiString UitvoerExtensie();
// Bron + " 2020 " + Onderdeel (+ " partner"), with only the characters a file name may hold, trimmed.
AnsiString BasisNaam(bool Partner, std::string_view Bron, std::string_view Onderdeel);
// The part's name; also its job title.
AnsiString DocumentNaam(uint8_t Persoon, uint8_t Soort);
// Dir_Teksten + DocumentNaam + UitvoerExtensie: the part's output file.
AnsiString UitvoerPad(uint8_t Persoon, uint8_t Soort);
// The merged letter's file name: the return's name, the tax year and the template's name (each without
// folder and extension), " partner" for the partner, and UitvoerExtensie.
AnsiString BriefNaam(uint8_t Persoon, std::string_view Sjabloon);
// The template of the cover letter with the given number (0: none): Dir_Brieven + "Aanbiedingsbrief"
// + the number + ".rtf".
AnsiString AanbiedingsbriefSjabloon(int Nummer);
// The return's own text document: Dir_Teksten + the return's name + " Eigen tekst.rtf".
AnsiString EigenTekstBestandsnaam();

// Only the characters a file name may hold (printable ASCII except "*./:<>?\| and the double quote).
AnsiString AlleenNaamTekens(std::string_view Tekst);
