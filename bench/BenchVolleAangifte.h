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
#include "returndata/Ondernemingen.h"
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

// The couple on W forms with two enterprises whose annual accounts count as loaded (the filer's own and
// a partnership of both) and the card table filled over the card-list rubrics for filer and partner in
// turn. Not yet recalculated.
inline void NieuweWAangifteMetOndernemingen() {
    NieuweAangifteMetPartner();
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12010) = "w";
        PersoonsCode(p, 12018) = "j";
        PersoonsCode(p, 12019) = "j";
    }
    Ondernemingen.WisAlles();
    for (const auto& [eigenaar, naam] : {std::pair{0, "Eigen zaak"}, std::pair{2, "Maatschap"}}) {
        TOndernemingsrecord r;
        r.ZetNaam(naam);
        r.ZetEigenaar(eigenaar);
        r.ZetEigenaarLetter(eigenaar == 2 ? "b" : "a");
        for (int p = 0; p < 2; ++p) {
            r.ZetEindvermogen(p, 50000);
            r.ZetBeginvermogen(p, 40000);
            r.ZetWinstaandeel(p, 10000);
        }
        Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).Bestandsstatus = BestandGeladen;
    }
    const std::vector<const TCode*> lijsten = Kaartlijstrubrieken();
    const char* letters[] = {"A", "E"};
    // At most 99 cards of one rubric: the documents' collections take no more.
    VulKaartenbak([&](Int32 n) -> const TCode& { return *lijsten[static_cast<size_t>(n) % lijsten.size()]; },
                  [&](Int32 n) { return letters[n % 2]; });
}
