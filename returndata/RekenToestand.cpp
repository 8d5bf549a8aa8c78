/*
 * Holds the one state object that readers share; registering nullptr puts the resident default
 * back.
 */
#include "returndata/RekenToestand.h"

namespace {
TRekenToestandHooks standaardToestand;
TRekenToestandHooks* huidige = &standaardToestand;
}  // namespace

void RegistreerRekenToestandHooks(TRekenToestandHooks* hooks) { huidige = hooks ? hooks : &standaardToestand; }
TRekenToestandHooks& RekenToestand() { return *huidige; }
