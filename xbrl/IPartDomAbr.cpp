#include "xbrl/IPartDomAbr.h"

TIPartDomAbr::TIPartDomAbr() : TXBRL_ICust('r') { TaxData()->SetContextPrefix("IPartDomAbr"); }

bool TIPartDomAbr::Fill() { return true; }
