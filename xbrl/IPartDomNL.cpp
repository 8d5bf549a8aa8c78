#include "xbrl/IPartDomNL.h"

TIPartDomNL::TIPartDomNL() : TXBRL_ICust('V') { TaxData()->SetContextPrefix("IPartDomNL"); }

bool TIPartDomNL::Fill() { return true; }
