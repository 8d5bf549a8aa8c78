#include "xbrl/IDeclFor.h"

TIDeclFor::TIDeclFor() : TXBRL_ICust('w') { TaxData()->SetContextPrefix("IDeclFor"); }

bool TIDeclFor::Fill() { return true; }
