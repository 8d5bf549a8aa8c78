#include "xbrl/IDecNL.h"

TIDecNL::TIDecNL() : TXBRL_ICust('1') { TaxData()->SetContextPrefix("IDecNL"); }

bool TIDecNL::Fill() { return true; }
