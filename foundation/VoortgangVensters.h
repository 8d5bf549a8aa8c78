#pragma once
// The busy and progress windows that long operations show while they run. The windows themselves
// belong to the Qt layer, which registers them at start-up; without them (batch runs, tests) these
// calls do nothing.
#include <functional>

#include "platform/rt/Cp1252.h"

class TVoortgangVensters {
public:
    virtual ~TVoortgangVensters() = default;
    virtual void ToonBezigMet(const rt::AnsiString& Tekst) = 0;
    virtual void SluitBezigMet() = 0;
    virtual void InitVoortgang(const rt::AnsiString& Tekst, int Maximum, bool MetStop) = 0;
    // 0 means one step further.
    virtual void ZetVoortgang(int Positie) = 0;
    // The stop button calls the handler; the windows handle pending events while a caller's loop runs.
    virtual void ZetStopHandler(std::function<void()> Handler) = 0;
    virtual void SluitVoortgang() = 0;
    // The progress window of work the user can only wait for or stop: its stop button captioned StopTekst, and
    // the other windows closed to input while it stands (they keep painting and their timers run), so that no
    // command meets the work halfway. Windows without such a window show the plain one with its stop button.
    virtual void InitWachtVoortgang(const rt::AnsiString& Tekst, int Maximum, const rt::AnsiString& StopTekst) {
        (void)StopTekst;
        InitVoortgang(Tekst, Maximum, true);
    }
};

// The registered windows stay owned by the registering layer; nullptr unregisters.
void RegistreerVoortgangVensters(TVoortgangVensters* Vensters);

void ToonBezigMet(const rt::AnsiString& Tekst);
void SluitBezigMet();
void InitVoortgang(const rt::AnsiString& Tekst, int Maximum, bool MetStop);
void InitWachtVoortgang(const rt::AnsiString& Tekst, int Maximum, const rt::AnsiString& StopTekst);
void ZetVoortgang(int Positie);
void ZetStopHandler(std::function<void()> Handler);
void SluitVoortgang();
