#include "jaarstukken/JaarstukBerekening.h"

#include "jaarstukken/JaarstukCodes.h"
#include "jaarstukken/JaarstukTotalen.h"

TJaarstukBerekening::TJaarstukBerekening() { InitJaarstukCodes(); }

void TJaarstukBerekening::BerekenJaarstukken() { ::BerekenJaarstukken(); }

void TJaarstukBerekening::BerekenJaarstukKaart(char rekensoort) {
    ::BerekenJaarstukKaart(static_cast<uint8_t>(rekensoort));
}

bool TJaarstukBerekening::HaalJaarstukCode(const rt::AnsiString& code, TCode& uit) {
    return ::HaalJaarstukCode(code, uit);
}

void RegistreerJaarstukBerekening() {
    // Built on first use, after every global table of the return data exists.
    static TJaarstukBerekening berekening;
    RegistreerJaarstukHooks(&berekening);
}
