#include "xbrl/IDeclDom.h"

TIDeclDom::TIDeclDom() : TXBRL_ICust('W') { TaxData()->SetContextPrefix("IDeclDom"); }

bool TIDeclDom::Fill() { return true; }
