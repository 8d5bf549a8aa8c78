#include "xbrl/IPartDJ.h"

TIPartDJ::TIPartDJ() : TXBRL_ICust('C') { TaxData()->SetContextPrefix("IPart"); }

bool TIPartDJ::Fill() { return true; }
