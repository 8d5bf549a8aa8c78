#pragma once
// One new enterprise whose annual-accounts card table is full: 1599 cards over every card-box rubric,
// the cards of one rubric together as the card box adds them.
#include <string>
#include <vector>

#include "jaarstukken/JaarstukBerekening.h"
#include "jaarstukken/JaarstukCodes.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

inline void VulJaarstukKaarten() {
    RegistreerJaarstukBerekening();
    Ondernemingen.WisAlles();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    WisJaarstukken();
    Ondernemingen.NieuweOnderneming();
    std::vector<const TCode*> rubrieken;
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n)
        if (JaarstukCodeOp(n).Paginasoort == 100) rubrieken.push_back(&JaarstukCodeOp(n));
    const Int32 aantal = JaarstukKaartAantal - 1;
    for (Int32 n = 1; n <= aantal; ++n) {
        const TCode& c = *rubrieken[static_cast<std::size_t>((n - 1) * static_cast<Int32>(rubrieken.size()) / aantal)];
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Status = KaartInGebruik;
        k.Kaart.KaartCode = c.Code;
        k.Kaart.Persoonsletter = "A";
        k.Kaart.Omschrijving = "Regel " + std::to_string(n);
        for (int kolom = 1; kolom <= 15; ++kolom) k.Kaart.Bedrag[static_cast<std::size_t>(kolom)] = (n * 7 + kolom * 13) % 1000;
    }
    JaarstukKaartVulteller = aantal + 1;
}
