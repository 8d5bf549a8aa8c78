#include "xbrl/IDeclDomAbr.h"

TIDeclDomAbr::TIDeclDomAbr() : TXBRL_ICust('R') { TaxData()->SetContextPrefix("IDeclDomAbr"); }

bool TIDeclDomAbr::Fill() { return true; }
