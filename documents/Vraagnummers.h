#pragma once
// The question table of the return form: per question row the number it carries on the form of each
// return kind, and its short name. The form's sections print the number of their row; the form overview
// of the send checks lists the rows with their names. "xx" and "--" mark a question that is not on that
// kind's form; an empty text or blanks give a heading without a visible number.
#include <array>
#include <string_view>

inline constexpr int AantalVraagrijen = 67;

// Rows 0..66, columns P, W, F, C, M (return kinds 3..7).
extern const std::array<std::array<std::string_view, 5>, AantalVraagrijen> Vraagnummertabel;
// The Dutch short names of the rows (Windows-1252).
extern const std::array<std::string_view, AantalVraagrijen> Vraagnamen;

// The number of row Rij for return kind Soort (3..7); another kind or row is a range error.
std::string_view Vraagnummer(int Rij, int Soort);

// The numbers the M return prints for its foreign-period box-3 questions instead of the table's entry:
// assets, debts, yield, the time-proportional calculation.
inline constexpr std::array<std::string_view, 4> VraagnummersBuitenlandsePeriode = {"33", "34", "36", "37"};
