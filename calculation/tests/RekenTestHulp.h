#pragma once
// A clean calculation state for each test: empty tables, no partner, residents, variant 0.
#include <gtest/gtest.h>

#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "returndata/Persoonsgegevens.h"

class RekenTest : public ::testing::Test {
protected:
    void SetUp() override {
        FiscDatInitialisatie();
        MaakAangifteWaarden();
        WisAangifteWaarden();
        KorteWaardetabel = {};
        PartnerAanwezig = 0;
        PartnerStatus = 0;
        BerekeningsVariant = {0, 0};
        IsMBiljet = IsCBiljet = IsBuitenlands = {false, false, false};
        ZelfdeNLDPeriode = GezamenlijkeCijfers = false;
        NieuweAangifteVlag = 0;
        AowLeeftijd = {40, 40};
        AowMaand = {0, 0};
        Leeftijd = {40, 40, 0};
        ToptariefVlag = {false, false};
        Vlag91E = {false, false, false};
        BiljetOnderdelen = {};
        Variantrecords = {};
        // The insurance answers of a run before belong to another test's return.
        WisPeriodeAntwoorden();
    }

    // The entered return: person blocks, card totals and person data.
    static void WisInvoer() {
        Persoonsblok = {};
        Totaaltabel = {};
        WisPersoonsgegevens();
    }

    // A card at the next position of the card table, as the card box enters it; amount column `kolom`
    // holds `bedrag`.
    static TKaartPositie& NieuweKaart(const char* code, const char* letter, int kolom, Int32 bedrag,
                                      int16_t status = KaartInGebruik) {
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = status;
        pos.Kaart.KaartCode = code;
        pos.Kaart.Persoonsletter = letter;
        pos.Kaart.Bedrag[static_cast<std::size_t>(kolom)] = bedrag;
        return pos;
    }
};
