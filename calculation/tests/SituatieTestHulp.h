#pragma once
// A clean return for the situation, card and header tests: no person data, no codes, no card totals,
// an empty card table and nobody qualifying.
#include "calculation/Namenkaart.h"
#include "calculation/tests/RekenTestHulp.h"
#include "returndata/CodeTabel.h"
#include "returndata/Persoonsgegevens.h"

class SituatieTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        WisPersoonsgegevens();
        Persoonsblok = {};
        Totaaltabel = {};
        MaakKaartenbak();
        LeegKaartenbak();
        Kwalificeert = {false, false};
        BeideCode12077 = false;
        Vraag12118 = {false, false};
        RekenTeksten = {};
        RekenCodes = {};
        Adresblokken = {};
        AdresblokkenAangifte = {};
        HeelJaarPartnerVlag = HeelJaarGetrouwdVlag = SituatieIngevuld = VerderePaginas = false;
        SituatieNummer = 0;
        Leeftijden = {0, 0, 0};
        BeideKwalificeren = false;
        Emigratie = false;
    }
    static AnsiString& Tekst(int p, int item) { return PersoonsTekst(p, item); }
    static AnsiString& Code(int p, int item) { return PersoonsCode(p, item); }
    static AnsiString& Algemeen(int n) { return AlgemeneCode(11000 + n); }
};
