#include "xbrl/IDeclDomNL.h"

TIDeclDomNL::TIDeclDomNL() : TXBRL_ICust('U') { TaxData()->SetContextPrefix("IDeclDomNL"); }

bool TIDeclDomNL::Fill() { return true; }
