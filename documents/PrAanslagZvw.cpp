#include "documents/PrAanslag.h"

void DrukOvergangsregelingDuitsland(int) {}
void DrukZvwBijdrage(int, int) {}
void DrukZvwBijdrageEngels(int, int) {}
void DrukZvwBijdrageDuits(int, int) {}
void DrukTotaalAanslagen(int, int) {}
void DrukTotaalAanslagenEngels(int, int) {}
void DrukTotaalAanslagenDuits(int, int) {}
void DrukTeVeelZvw(int, int) {}
void DrukTeVeelZvwEngels(int, int) {}
void DrukTeVeelZvwDuits(int, int) {}
void DrukRapportRubrieken(int) {}
void DrukZorgtoeslag(int, std::string_view) {}
void DrukZorgtoeslagEngels(int, std::string_view) {}
void DrukZorgtoeslagDuits(int, std::string_view) {}
void DrukKindgebondenBudget(int, std::string_view) {}
