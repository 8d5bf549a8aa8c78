#include "documents/PrAanslag.h"

void DrukBelastingEnPremie(int, int) {}
void DrukBelastingEnPremieEngels(int, int) {}
void DrukBelastingEnPremieDuits(int, int) {}
