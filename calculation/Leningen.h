#pragma once
// Own-home loans of other lenders: the loan rows with their hint texts, the totals per person, the
// split of the debt of migration-form persons over the periods, and the own-home answers.
#include "calculation/Rekenstaat.h"

AnsiString PostcodeGenormaliseerd(std::string_view Tekst);
// The English of a note on a loan row (its hint or period hint), for the English return form; empty for a
// text that is no such note.
AnsiString LeningHintEngels(std::string_view Hint);
inline bool IsLeeg(std::string_view Tekst) { return Tekst.empty(); }

void BerekenEigenWoningLeningen();
void VerwerkLeningRegels(int p);
void VerdeelEigenWoningSchuld();
void NeemEigenWoningAntwoordenOver();
