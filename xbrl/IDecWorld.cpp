#include "xbrl/IDecWorld.h"

TIDecWorld::TIDecWorld() : TXBRL_ICust('2') { TaxData()->SetContextPrefix("IDecWorld"); }

bool TIDecWorld::Fill() { return true; }
