/*
 * Gives each kind of arithmetic breach its own exception type.
 */
#include "platform/rt/Checked.h"

namespace rt::checked {

void raiseOverflow() { throw EIntOverflow(); }
void raiseRange() { throw ERangeError(); }
void raiseDivByZero() { throw EDivByZero(); }

}  // namespace rt::checked
