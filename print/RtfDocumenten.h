#pragma once
// The RTF document list behind the print dialogs' editor, printer and preview buttons: the chosen parts
// printed, one document each, into documents in memory (the letters merged into them), which the text
// editor window then shows, prints or saves.
//
// DrukOnderdeelInEditor is RtfDocumentVanOnderdeel under the name the other subsystems use.
#include <array>
#include <cstdint>

// One part as a new document of the list, named after the part's RTF file: only the filer's parts, and
// the partner's from type 4 on. A part that fails is reported and logged and leaves no document.
void RtfDocumentVanOnderdeel(uint8_t Persoon, uint8_t Soort);
inline void DrukOnderdeelInEditor(uint8_t Persoon, uint8_t Soort) { RtfDocumentVanOnderdeel(Persoon, Soort); }

// The list anew from the chosen parts (bit n of Keuze[p]: part type n of person p): the filer's and then
// the partner's, types 0 to 24 in ascending order, in RTF mode into documents; the letters merge into a
// temporary letter that is deleted at the end, and the RTF output goes back to where it went before.
void BouwRtfDocumenten(const std::array<uint32_t, 2>& Keuze);
