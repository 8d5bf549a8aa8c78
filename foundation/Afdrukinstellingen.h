#pragma once
// The user's print settings: the record, its ".prs" file (an ini file with one section "Printer") and the
// groups of settings the dialog shows and the writer stores. Below the form framework, which reads them at
// start-up; the print engine derives its variables from the record (print/WinPrinterCalc.h).
#include <functional>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

// The print settings record. Integers as the file holds them; the switches are 0 or 1.
struct TAfdrukinstellingen {
    Int32 Wysiwyg = 1;
    AnsiString HetFont = "Arial";            // at most 40 characters
    AnsiString EuroSymbool = "\x80";         // one character
    AnsiString GuldenSymbool = "\x83";       // one character
    Int32 LinkerM = 8;                       // 0..15 characters
    Int32 BovenM = 4;                        // 0..10 lines
    Int32 OnderM = 4;                        // 0..10 lines
    Int32 LijnSoort = 1;                     // -1 and 0 blank, 1 thin, 2 thick
    Int32 LijnOnderGetal = 1;                // 0 none, 1 thin, 2 thick
    Int32 RasterZ = 2;                       // 0 none, 1 light, 2 normal, 3 dark
    Int32 StandaardGr = 10;                  // sizes 6..14 points
    Int32 Kop1Gr = 10;
    Int32 Kop2Gr = 10;
    Int32 SubKopGr = 12;
    Int32 PaginaKopGr = 10;
    Int32 Kop1Vet = 1, Kop2Vet = 1, SubKopVet = 1, PaginaKopVet = 0;
    Int32 Kop1Cursief = 0, Kop2Cursief = 0, SubKopCursief = 1, PaginaKopCursief = 1;
    Int32 Kop1Onderstreept = 0, Kop2Onderstreept = 1, SubKopOnderstreept = 0, PaginaKopOnderstreept = 0;
    Int32 SubKopRechts = 1;
    Int32 SubKopKapitaal = 0;
    Int32 ValSymAfdruk = 2;                  // 0 none, 1 letter, 2 symbol
    Int32 NulAfdruk = 1;
    Int32 Nihilprint = 1;
    Int32 KantNaamErboven = 1;
    AnsiString defRKopIB = "Toelichting inkomen 2020";  // at most 40 characters, as the two below
    AnsiString RKopIB = "Toelichting inkomen 2020";
    AnsiString RKopVB;

    bool operator==(const TAfdrukinstellingen&) const = default;
};

inline TAfdrukinstellingen Afdrukinstellingen;

// The settings file: its folder and name. The main form sets both before the settings are read
// (elsewhere the pair is called PrinterOpslag).
inline AnsiString PrsBestand = "printer.prs";
inline AnsiString PrsMap;
void ZetPrinterOpslag(const AnsiString& Map, const AnsiString& Bestand);
// PrsMap with a trailing separator + PrsBestand.
AnsiString PrsPad();

// The groups of settings that the dialog shows and WinPrinterSchrijf writes; all on at program start.
// Program-wide: the dialog clears the typeface and layout groups in plain-text mode for the rest of the run.
struct TAfdrukGroepen {
    bool Lettertype = true;        // HetFont
    bool LinkerM = true;
    bool BovenM = true;
    bool OnderM = true;
    bool Valuta = true;            // ValSymAfdruk, EuroSymbool, GuldenSymbool
    bool NulAfdruk = true;
    bool KantNaamErboven = true;
    bool Nihilprint = true;
    bool Raster = true;            // RasterZ
    bool Lijnen = true;            // LijnSoort
    bool LijnOnderGetal = true;
    bool RapportKoppen = true;     // RKopIB, RKopVB, defRKopIB
    bool StandaardGr = true;
    bool Kop1 = true;
    bool Kop2 = true;
    bool SubKop = true;            // with SubKopRechts and SubKopKapitaal
    bool PaginaKop = true;
};
inline TAfdrukGroepen AfdrukGroepen;

// The main form's start-up trace, which WinPrinterLees writes its step to; unset, nothing is traced.
struct TWinPrinterHooks {
    std::function<void(const AnsiString& Stap)> LogOpstartStap;
};
void RegistreerWinPrinterHooks(TWinPrinterHooks Hooks);

// Reads the file into Afdrukinstellingen (every field its default when the file is missing). Values
// outside their range are held at its nearest bound. Reports its own failure; the fields read before
// it keep their values.
void WinPrinterLees();
// Writes Wysiwyg and every group whose switch is on. Reports its own failure.
void WinPrinterSchrijf();
