#include "documents/PrAanslag.h"

void DrukBelastingVervolg(const TAanslagStand&) {}
