#include "xbrl/IDeclDJ.h"

TIDeclDJ::TIDeclDJ() : TXBRL_ICust('A') { TaxData()->SetContextPrefix("IDecl"); }

bool TIDeclDJ::Fill() { return true; }
