#include "xbrl/IPartWorld.h"

TIPartWorld::TIPartWorld() : TXBRL_ICust('4') { TaxData()->SetContextPrefix("IPartWorld"); }

bool TIPartWorld::Fill() { return true; }
