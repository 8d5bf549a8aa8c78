/*
 * Passes transfer calls on to routines that another unit has registered, so callers need not
 * depend on that unit. RegistreerOverdracht replaces the whole set at once, and the check for a
 * missing routine is made per member, at the moment of the call.
 */
#include "calculation/Overdracht.h"

#include "platform/rt/Exceptions.h"

namespace overdracht {
namespace {

THaken& Opslag() {
    // Built on first use, so a registration made during another unit's static initialisation still
    // finds it constructed.
    static THaken h;
    return h;
}

template <class F>
const F& Nodig(const F& f) {
    if (!f) throw rt::Exception("Overdracht van kaarttotalen is niet gekoppeld");
    return f;
}

}  // namespace

void RegistreerOverdracht(THaken h) { Opslag() = std::move(h); }
const THaken& Haken() { return Opslag(); }

void VerdeelKaarttotalen(int n, const std::vector<int>& t, int s, bool samen) {
    Nodig(Opslag().VerdeelKaarttotalen)(n, t, s, samen);
}
void NeemPersoonsitemOver(int n, int a, int b, bool c) { Nodig(Opslag().NeemPersoonsitemOver)(n, a, b, c); }
void NeemPersoonsitemOverMetSom(int n, int a, int b, bool c) {
    Nodig(Opslag().NeemPersoonsitemOverMetSom)(n, a, b, c);
}
void NeemAlgemeenItemOver(int n, int a) { Nodig(Opslag().NeemAlgemeenItemOver)(n, a); }
void KopieerEntiteitenNaarVariant2(int n) { Nodig(Opslag().KopieerEntiteitenNaarVariant2)(n); }
void ZetPeriodeMaanden() { Nodig(Opslag().ZetPeriodeMaanden)(); }
bool Kwalificeert(int p) { return Nodig(Opslag().Kwalificeert)(p); }

}  // namespace overdracht
