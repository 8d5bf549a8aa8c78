#pragma once
// Own-home loans of other lenders: the loan rows with their hint texts, the totals per person, the
// split of the debt of migration-form persons over the periods, and the own-home answers.
#include "calculation/Rekenstaat.h"

AnsiString PostcodeGenormaliseerd(std::string_view Tekst);
inline bool IsLeeg(std::string_view Tekst) { return Tekst.empty(); }

void BerekenEigenWoningLeningen();
void VerwerkLeningRegels(int p);
void VerdeelEigenWoningSchuld();
void NeemEigenWoningAntwoordenOver();
