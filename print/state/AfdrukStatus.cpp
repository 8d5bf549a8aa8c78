/*
 * Narrows the person number to a byte and stores it.
 */
#include "print/state/AfdrukStatus.h"

void ZetAfdrukPersoonIn(rt::Int32 Persoon) { AfdrukPersoon = static_cast<uint8_t>(Persoon); }
