#pragma once
// The colour table that every own control and screen reads when it paints (values 0x00BBGGRR). The main
// form fills it from the chosen colour scheme (ZetKleurSchema); until then it holds scheme 'N' of the full
// palette.
#include "foundation/VitUtils.h"

class QWidget;

inline TColor KleurAchtergrond = 0xF6F6F6;
inline TColor KleurInvoer = 0xFFFFFF;
inline TColor KleurVlak = 0xE0E0E0;
inline TColor KleurVast = 0xD0D0D0;
inline TColor KleurRand = 0xA4A0A0;
inline TColor KleurHoog = 0xE0E0E0;
inline TColor KleurLaag = 0xA0A0A0;
inline TColor KleurTekst = 0x000000;
inline TColor KleurGrijsTekst = 0x808080;
inline TColor KleurKop = 0x650000;
inline TColor KleurLink = 0xCD0000;
inline TColor KleurAttentie = 0x3C14DC;
inline TColor KleurAccent = 0xFF0000;
inline TColor KleurSelectie = 0xEFD3C6;
inline TColor KleurSelectieTekst = 0x000000;

// A control standing on a coloured surface paints its own background in KleurVlak; otherwise it shows its
// parent's colour.
void ZetOpVitVlak(QWidget* Control, bool OpVlak);
