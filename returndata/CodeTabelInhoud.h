#pragma once
// The constant contents of the return code table, one row per record in table order; only the fields
// that differ from the defaults of NieuweCode are written in a row.
#include <cstdint>
#include <span>

// Column flags.
inline constexpr uint8_t KL = 1;   // read-only: computed by the card calculation
inline constexpr uint8_t KP = 2;   // no negative amounts
inline constexpr uint8_t KG = 4;   // no currency sign (columns 1-8 have one by default)
inline constexpr uint8_t KV = 8;   // currency sign on a column from 9 on
inline constexpr uint8_t KB = 16;  // the caption is the live start of the person's period
inline constexpr uint8_t KE = 32;  // the caption is the live end of the person's period

// Report-kind sets.
inline constexpr uint8_t R1234 = 0x1E;
inline constexpr uint8_t R23 = 0x0C;
inline constexpr uint8_t R234 = 0x1C;
inline constexpr uint8_t R14 = 0x12;

// One amount slot: the item it feeds (0 none), the column width (0 = no column, the amount comes from
// the card calculation), flags, caption (empty shows as "Bedrag") and the long text that the caption
// abbreviates (shown as the caption's tool tip).
struct TKolomInhoud {
    int8_t Slot = -1;
    uint16_t Item = 0;
    uint8_t Breedte = 0;
    uint8_t Vlaggen = 0;
    const char* Kop = "";
    const char* Uitleg = "";
};

struct TRubriekInhoud {
    const char* Code;
    const char* Titel;
    const char* ToonCode = "";
    // Running values that change from this record on (nullptr = unchanged).
    const char* Ouder = nullptr;
    const char* Groep = nullptr;
    uint8_t Paginasoort = 100;
    uint8_t DoosSoort = 0;
    uint16_t Afdruksoort = 501;
    int8_t Niveau = 3;
    uint8_t Rapporten = R1234;
    const char* Kenmerken = "";
    int8_t Kenmerk2 = 0;
    int8_t InAangifte = 1;
    uint8_t AdresRegel = 0;
    uint8_t PostcodeRegel = 0;
    uint8_t Rekensoort = 0;
    const char* Melding = "";
    const char* KorteTitel = "";
    const char* InfoOnderwerp = "";
    const char* HelpOnderwerp = nullptr;      // nullptr: the default "Doos"
    const char* AlmanakVerwijzing = nullptr;  // nullptr: InitCode's one-character text
    int32_t Verwijzingsnummer = 0;
    const char* Zoekwoorden = "";
    const char* Toelichting = "";
    const char* OmschrijvingKop = nullptr;    // nullptr: the default "Omschrijving"
    uint8_t OmschrijvingLengte = 39;
    uint8_t VeldASoort = 0;
    const char* VeldAKop = "";
    int32_t VeldALengte = 0;
    const char* TekstBKop = "";
    const char* TekstBUitleg = "";  // what the column asks for: its tool tip
    uint8_t TekstBLengte = 0;
    uint8_t VeldCSoort = 0;
    const char* VeldCKop = "";
    int32_t VeldCLengte = 0;
    const char* CodeTekens = "";
    const char* CodeKop = "";
    const char* CodeUitleg = "";  // what the code column asks for: its tool tip
    const char* AfdrukKolommen = "";
    const char* WeglaatKolommen = "";
    TKolomInhoud Kolommen[14]{};
};

std::span<const TRubriekInhoud> RubriekInhoud();
