#include "returndata/RekenToestand.h"

namespace {
TRekenToestandHooks standaard;
TRekenToestandHooks* huidige = &standaard;
}  // namespace

void RegistreerRekenToestandHooks(TRekenToestandHooks* hooks) { huidige = hooks ? hooks : &standaard; }
TRekenToestandHooks& RekenToestand() { return *huidige; }
