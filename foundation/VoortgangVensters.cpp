/*
 * Forwards each progress call to the one registered set of windows, or drops it when none is
 * registered, so that long operations need not know whether there is a screen.
 */
#include "foundation/VoortgangVensters.h"

namespace {
// Borrowed, not owned: the registering layer has to unregister before it destroys the windows.
TVoortgangVensters* vensters = nullptr;
}

void RegistreerVoortgangVensters(TVoortgangVensters* Vensters) { vensters = Vensters; }

void ToonBezigMet(const rt::AnsiString& Tekst) {
    if (vensters) vensters->ToonBezigMet(Tekst);
}
void SluitBezigMet() {
    if (vensters) vensters->SluitBezigMet();
}
void InitVoortgang(const rt::AnsiString& Tekst, int Maximum, bool MetStop) {
    if (vensters) vensters->InitVoortgang(Tekst, Maximum, MetStop);
}
void InitWachtVoortgang(const rt::AnsiString& Tekst, int Maximum, const rt::AnsiString& StopTekst) {
    if (vensters) vensters->InitWachtVoortgang(Tekst, Maximum, StopTekst);
}
void ZetVoortgang(int Positie) {
    if (vensters) vensters->ZetVoortgang(Positie);
}
void ZetStopHandler(std::function<void()> Handler) {
    if (vensters) vensters->ZetStopHandler(std::move(Handler));
}
void SluitVoortgang() {
    if (vensters) vensters->SluitVoortgang();
}
