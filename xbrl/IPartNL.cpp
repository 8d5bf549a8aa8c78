#include "xbrl/IPartNL.h"

TIPartNL::TIPartNL() : TXBRL_ICust('3') { TaxData()->SetContextPrefix("IPartNL"); }

bool TIPartNL::Fill() { return true; }
