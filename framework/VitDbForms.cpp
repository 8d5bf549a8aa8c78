#include "framework/VitDbForms.h"

void TVitDbHoofdForm::VerwerkIniBestand() {
    TVitHoofdForm::VerwerkIniBestand();
    LogOpstartStap("TVitDbHoofdForm.VerwerkIniBestand");
}
