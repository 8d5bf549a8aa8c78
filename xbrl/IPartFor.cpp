#include "xbrl/IPartFor.h"

TIPartFor::TIPartFor() : TXBRL_ICust('t') { TaxData()->SetContextPrefix("IPartFor"); }

bool TIPartFor::Fill() { return true; }
