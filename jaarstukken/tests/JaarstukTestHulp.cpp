/*
 * Builds and tears down the global state that the annual-accounts tests run on, and reads results
 * back from it. An Omgeving makes its folder, registers the hooks and the message recorder, then
 * clears the tables and adds one enterprise; its destructor undoes the registrations. The tables
 * and registrations are shared globals, so two living Omgeving objects would overwrite each
 * other's setup.
 */
#include "JaarstukTestHulp.h"

#include <unistd.h>

#include "foundation/Meldingen.h"
#include "returndata/Investeringen.h"

namespace jaarstuktest {

namespace {
int teller = 0;
}

Omgeving::Omgeving() {
    map_ = std::filesystem::temp_directory_path() /
           ("jaarstukken-" + std::to_string(::getpid()) + "-" + std::to_string(++teller));
    std::filesystem::remove_all(map_);
    std::filesystem::create_directories(map_);
    hooks.aangifte = pad("Klant.A21a");
    RegistreerJaarstukHooks(&hooks);
    // The lambda captures this, so the destructor must unregister it before meldingen is gone.
    ZetMeldingPresenter([this](const rt::AnsiString& tekst, TMsgDlgType, TMsgDlgButtons, rt::Int32) {
        meldingen.push_back(tekst);
        return mrOk;
    });
    WisAlles();
    Ondernemingen.NieuweOnderneming();
}

Omgeving::~Omgeving() {
    WisAlles();
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(map_, ec);
}

void WisAlles() {
    Ondernemingen.WisAlles();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    WisJaarstukken();
    InitOndernemingsInvesteringen();
}

TKaartPositie& VoegKaartToe(const Kaartinvoer& invoer) {
    // The fill index moves on after use, so a following card gets the next place.
    TKaartPositie& k = JaarstukKaartOp(JaarstukKaartVulteller++);
    k = TKaartPositie{};
    k.Status = KaartInGebruik;
    k.Kaart.KaartCode = rt::AnsiString(invoer.code);
    k.Kaart.Persoonsletter = "A";
    for (const auto& [kolom, bedrag] : invoer.bedragen) k.Kaart.Bedrag[static_cast<std::size_t>(kolom)] = bedrag;
    k.Kaart.Omschrijving = rt::AnsiString(invoer.omschrijving);
    k.Kaart.VeldA = rt::AnsiString(invoer.jaar);
    k.Kaart.Codeteken = rt::AnsiString(invoer.teken);
    return k;
}

std::array<rt::Int32, 6> PostBedragen(int post) {
    std::array<rt::Int32, 6> r{};
    // Post counts columns from 1, the array from 0.
    for (int k = 1; k <= 6; ++k) r[static_cast<std::size_t>(k - 1)] = Post(post, k);
    return r;
}

std::array<rt::Int32, 6> RegelItems(int basis) {
    std::array<rt::Int32, 6> r{};
    for (int k = 0; k < 6; ++k) r[static_cast<std::size_t>(k)] = JaarstukItem(basis + k);
    return r;
}

Jaarstukfoto NeemFoto() {
    return {Jaarstukitems, Specificatieposten, Jaarstukteksten, JaarstukblokA, JaarstukblokB,
            JaarstukblokC, JaarstukKaartVulteller, Jaarstukkaarten};
}

}  // namespace jaarstuktest
