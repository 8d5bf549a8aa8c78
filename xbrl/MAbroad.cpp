#include "xbrl/MAbroad.h"

TMAbroad::TMAbroad() : TXBRL_ICust('Y') { TaxData()->SetContextPrefix("IDeclBuit"); }

bool TMAbroad::Fill() { return true; }
