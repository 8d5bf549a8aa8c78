#pragma once
// The recalculation of the open return: every derived figure from what the user entered, in a fixed
// order of steps, and the box section alone. A breach of the checked arithmetic ends the run with the
// error; the caller shows its message.
#include "calculation/Rekenstaat.h"

void HerberekenAangifte();
// Set by the recalculation when there is a partner column to show (the return has a fiscal partner);
// the screens pass it to their person tabs.
extern bool PartnerTonen;
void BerekenBoxen();
// The assessment screen's recalculation: the return, then its assessment and allowance figures once
// more, the child-care allowance and the child-related budget included.
void HerberekenAanslagscherm();

// Sets HerberekenVlag: the box section's tax sequence asks for the second round once its assessment
// figures are complete, so that item 773 is computed whenever the care-cost condition holds.
void VraagTweedeRonde();
// Care costs at item 502 change the threshold income of the specific care costs: the income split,
// the tax and the personal deductions are computed once more and the difference item 773 is divided.
// Runs only when asked and clears the flag first: once on the figures of one tax sequence, never on a
// table whose tax sequence has not run since it was cleared.
void HerberekenTweedeRonde();

// Set by the full recalculation from the card table: the person data are complete enough for the
// return, assessment and next-year screens.
extern bool PersoonsgegevensCompleet;
bool BepaalPersoonsgegevensCompleet();

// Links the recalculation into the lower steps and operations at start-up: the end of the card
// totalling and the filer and partner operations.
void RegistreerHerberekening();
