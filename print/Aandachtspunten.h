#pragma once
// Print part 3 "Aandachtspunten", the adviser's checklist of a return: per person the tax credits and how
// they were reached, unanswered questions, losses carried forward, withholding tax and compensation
// rules; then the fiscal-partner situation, the landlord levy and the allowances. And print part 2
// "Notities", the notes attached to the pages of the entry screens. Both are filer-only parts; the job
// entries run a job of their own, the content procedures write into a running composite job.
#include <string_view>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

// Job entry of part 3 (for AfdrukPersoon).
void DrukAandachtspunten();
// Content of part 3. It runs the assessment steps through the allowance explanation.
void AandachtspuntenInhoud();
// The checklist points of one person (0..1).
void DrukAandachtspuntenPersoon(int Persoon);
// The notice that a credit whose conditions are met came out at zero: when item VoorwaardeItem of the
// person's entity in the variant is above 0 and item KortingItem is 0.
void DrukKortingNulMelding(int Variant, int Persoon, int VoorwaardeItem, std::string_view Naam, int KortingItem);

// Job entry of part 2: without any page note only the information message "Geen notities aanwezig"
// (no job is started).
void DrukNotities();
// Content of part 2: every page note; nothing without notes.
void NotitiesInhoud();
// One page note: its heading, then its lines word-wrapped (the lines are changed: split at carriage
// returns).
void DrukNotitie(const rt::AnsiString& Kop, rt::StringList& Regels);

// Registers part types 2 ("Notities"), 3 ("Aandachtspunten") and 14 ("Verm.vergelijking"); run at
// start-up (and by the tests).
void RegistreerToelichtingAfdrukken();
