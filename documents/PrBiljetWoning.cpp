// The owner-occupied-home questions of the return form.
#include "documents/PrBiljet.h"

void DrukVraagMutatieEigenWoning(int, int, int) {}
void DrukVraagEigenWoning(int, int, int) {}
void DrukLeningRegels(int, int, int, bool) {}
void DrukVraagKleineEigenwoningschuld(int, int, int) {}
void DrukEigenwoningschuldTotaal(int, int, int) {}
