#include "xbrl/IPartDom.h"

TIPartDom::TIPartDom() : TXBRL_ICust('T') { TaxData()->SetContextPrefix("IPartDom"); }

bool TIPartDom::Fill() { return true; }
