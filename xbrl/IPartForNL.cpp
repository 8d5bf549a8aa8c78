#include "xbrl/IPartForNL.h"

TIPartForNL::TIPartForNL() : TXBRL_ICust('v') { TaxData()->SetContextPrefix("IPartForNL"); }

bool TIPartForNL::Fill() { return true; }
