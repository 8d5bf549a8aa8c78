#pragma once
// The 22 steps of the next-year (2021) indication on the next-year blocks.
#include "calculation/VolgendJaar.h"
#include "returndata/FiscDatV.h"

// Per person the parts of the 2021 credits for the insured part of the year; the first figure of a row
// is the credit shown.
extern std::array<TKortingDelenTabel, 2> IndKortingsdelen;

void BerekenIndicatieVolgendJaar();
