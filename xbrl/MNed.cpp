#include "xbrl/MNed.h"

TMNed::TMNed() : TXBRL_ICust('X') { TaxData()->SetContextPrefix("IDeclNed"); }

bool TMNed::Fill() { return true; }
