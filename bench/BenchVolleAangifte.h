#pragma once
// A full return for the printout benchmarks: a filer and a partner, and the card table filled to its
// capacity over the card-list rubrics, every column a rubric has holding an amount.
#include <functional>
#include <string>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/Rekenstaat.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

// A new return of Jansen, born 15-03-1970, and his partner de Vries, born 02-02-1972.
inline void NieuweAangifteMetPartner() {
    FiscDatInitialisatie();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    NieuweAangifte();
    MaakKaartenbak();
    LeegKaartenbak();
    KaartVulteller = 1;
    BouwCodeTabel();
    AlgemeneCode(11036) = "1";
    const char* geboren[] = {"15031970", "02021972"};
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10021) = p == 0 ? "Jansen" : "de Vries";
        PersoonsTekst(p, 10027) = geboren[p];
    }
}

// The card-list rubrics in the order of the code table.
inline std::vector<const TCode*> Kaartlijstrubrieken() {
    std::vector<const TCode*> lijsten;
    for (Int32 slot = 1; slot <= CodeAantal; ++slot) {
        const TCode& c = CodeOp(slot);
        if (c.Paginasoort != 100 || c.ToonCode != c.Code || c.OmschrijvingLengte == 0) continue;
        lijsten.push_back(&c);
    }
    return lijsten;
}

// Fills the card table to its capacity: card n of rubric Rubriek(n) for the person letter Letter(n).
inline void VulKaartenbak(const std::function<const TCode&(Int32)>& Rubriek,
                          const std::function<const char*(Int32)>& Letter) {
    for (Int32 n = 1; n < KaartenbakCapaciteit; ++n) {
        const TCode& c = Rubriek(n);
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart = {};
        pos.Kaart.KaartCode = c.Code;
        pos.Kaart.Persoonsletter = Letter(n);
        pos.Kaart.Omschrijving = "Omschrijving van kaart " + std::to_string(n);
        for (int k = 1; k <= 18; ++k)
            if (c.Kolomwijdtes[static_cast<size_t>(k)] != 0) pos.Kaart.Bedrag[static_cast<size_t>(k)] = 100 + n % 997;
    }
}
