#pragma once
// Income averaging over three consecutive years of 2015-2021: the per-year data of each person, the
// per-year tax rules and the averaging computation.
#include <array>
#include <cstdint>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

inline constexpr int MiddelingEersteJaar = 2015;
inline constexpr int MiddelingLaatsteJaar = 2021;
inline constexpr int MiddelingJaren = 7;
inline constexpr std::size_t MiddelingsjaarGrootte = 240;  // the two persons' records of one year

// [7 years][2 persons][30]; items 7001-7030 are elements 0-29.
using TMiddelingsjaren = std::array<std::array<std::array<Int32, 30>, 2>, MiddelingJaren>;
extern TMiddelingsjaren Middelingsjaren;
Int32& MiddelingsElement(int jaar, int persoon, int element);

// [2 persons][7 years]: "j" for the first year of the person's chosen period as read from the file.
extern std::array<std::array<AnsiString, MiddelingJaren>, 2> MiddelingsJaarkeuze;

struct TMiddelingstarief {
    double Tarief1 = 0, Tarief2 = 0, Tarief12 = 0, Tarief3 = 0, Tarief4 = 0;  // percentages
    double PremieA = 0, PremieB = 0, PremieC = 0;
    Int32 Schijf1 = 0, Schijf2 = 0, Schijf12 = 0, Schijf2Ouder = 0, Schijf12Ouder = 0;  // bracket widths
    Int32 Schijf3 = 0, Schijf3Ouder = 0, Premiegrens = 0, PremiegrensOuder = 0, NietGebruikt = 0;
};
extern std::array<TMiddelingstarief, MiddelingJaren> Middelingstarieven;

void InitMiddelingstarieven();
void WisMiddelingsjaren();
Int32 MiddelingsBelasting(Int32 inkomen, int jaar, bool ouder);
Int32 MiddelingsPremie(Int32 inkomen, int jaar, bool ouder, bool geenPremieA);
bool HaalMiddelingsjaar(int persoon, int jaar);
void MiddelingsBronTekst(int persoon, int jaar, AnsiString& tekst);
void ZetMiddelingsperiode(int persoon);
void BerekenMiddelingsperiode(int persoon, int eersteJaar);
void BerekenMiddeling(int persoon);
