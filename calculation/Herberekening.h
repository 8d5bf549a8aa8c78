#pragma once
// The recalculation's second round: care costs at item 502 change the threshold income of the
// specific care costs, so the income split, the tax and the personal deductions are computed once
// more and the difference item 773 is divided.
#include "calculation/Rekenstaat.h"

// Sets HerberekenVlag: every box run that reaches the end of its tax sequence asks for the second
// round, so that item 773 is computed whenever the care-cost condition holds. The round itself clears
// the flag whether it runs or not, so that it never runs twice within one box run.
void VraagTweedeRonde();
void HerberekenTweedeRonde();
