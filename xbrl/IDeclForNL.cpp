#include "xbrl/IDeclForNL.h"

TIDeclForNL::TIDeclForNL() : TXBRL_ICust('u') { TaxData()->SetContextPrefix("IDeclForNL"); }

bool TIDeclForNL::Fill() { return true; }
