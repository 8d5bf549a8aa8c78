#pragma once
// The send medium of each person: the letter in person code 31 and the three groups the send dialogs and
// the checks before sending ask about.
//
//   letter  meaning                                   electronic  through the sending program  paper
//   a       sent before; nothing is made
//   d       electronic through the sending program    yes         yes
//   e       electronic                                yes         yes
//   g       no return is sent
//   i       electronic through DigiD                  yes
//   n       electronic                                yes         yes
//   p       on paper (PDF form)                                                               yes
//   q       written over the issued paper form                                                yes
//   v       electronic                                yes
//   w       electronic through the web folder         yes         yes
//   z       the client sends the return himself
#include <string_view>

#include "platform/rt/Cp1252.h"

inline constexpr int MediumCode = 12031;
inline constexpr std::string_view ElektronischeMedia = "deinvw";
inline constexpr std::string_view MediaViaQTR = "denw";
inline constexpr std::string_view MediaOpPapier = "pq";

// The person's medium letter, empty when none is chosen.
const rt::AnsiString& Aangiftemedium(int Wie);
// The filer's medium, or with a fiscal partner the partner's, is one of Letters.
bool HeeftMedium(std::string_view Letters);
bool IsElektronischMedium(int Wie);
bool VerzendingViaQTR();
bool VerzendingOpPapier();

// The medium a person's return goes by when none was chosen, from the office's way of filing (Keuze: "e"
// electronically, "o" on the issued form, "k" by the client) and its electronic road (Web: "w" the web
// service, else Digipoort). A profit return (W form called for by the data) always goes electronically;
// a person who makes no return sends none.
rt::AnsiString BepaalAangiftemedium(int Wie, const rt::AnsiString& Keuze, const rt::AnsiString& Web);
