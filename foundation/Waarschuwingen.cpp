/*
 * Collects messages in order of arrival, each owned by the list.
 */
#include "foundation/Waarschuwingen.h"

void TWarningList::Toevoegen(std::int32_t Soort, const rt::AnsiString& Melding, const rt::AnsiString& Extra,
                             bool Vlag, std::int32_t Waarde, const rt::AnsiString& Rubriek,
                             std::int32_t PaginaIndex) {
    auto w = std::make_unique<TWaarschuwing>();
    w->Melding = Melding;
    w->Soort = Soort;
    w->PaginaIndex = PaginaIndex;
    w->Waarde = Waarde;
    w->Rubriek = Rubriek;
    w->Extra = Extra;
    w->Vlag = Vlag;
    items_.push_back(std::move(w));
    // Only ever cleared here: later messages or Leegmaken do not give the permission back.
    if (Soort == SoortBlokkerend) MagDoorgaan = false;
}

void TWarningList::Leegmaken() {
    while (!items_.empty()) items_.pop_back();
}
