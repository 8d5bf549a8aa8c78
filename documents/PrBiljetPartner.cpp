// The questions on living abroad and the tax partnership of the return form.
#include "documents/PrBiljet.h"

void DrukVraagBuitenNederland(int, int, int) {}
void DrukVraagFiscaalPartner(int, int) {}
void DrukVraagPartnerVervolg(int, int) {}
void DrukPartnerGegevens(int, int) {}
void DrukHeelJaarPartners() {}
void DrukDeelJaarPartners() {}
void DrukGeenPartner() {}
void DrukSamenwoonVoorwaarden() {}
void DrukPartnerNederlandsePeriode(int) {}
