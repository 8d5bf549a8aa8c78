#include "xbrl/ICompDJ.h"

TICompDJ::TICompDJ() : TXBRL_ICust('E') { TaxData()->SetContextPrefix("IComp"); }

bool TICompDJ::Fill() { return true; }
