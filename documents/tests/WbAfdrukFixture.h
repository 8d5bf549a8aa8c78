#pragma once
// The annual-accounts printouts' tests: a fresh print engine and framework (KaderTest), the rubric table
// built with the annual-accounts calculation registered, empty annual-accounts tables with their card
// table, and one current enterprise whose record the test fills. Amounts print without the euro sign
// so that the expected lines read as the page.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "documents/WBprint.h"
#include "documents/tests/KorteRegels.h"
#include "jaarstukken/JaarstukBerekening.h"
#include "jaarstukken/JaarstukCodes.h"
#include "print/tests/KaderTestHulp.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace wbafdruktest {

using namespace kadertest;

// The annual-accounts calculation with the return's file name of the framework's tests.
class WbHooks : public TJaarstukBerekening {
public:
    AnsiString Bestand;
    AnsiString AangifteBestand() override { return Bestand; }
};

using Lijnen = std::vector<std::string>;

class WbAfdrukTest : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        RegistreerJaarstukHooks(&wbHooks);
        InitJaarstukCodes();
        WisJaarstukken();
        MaakJaarstukKaarten();
        LeegWbKaartenbak();
        e->ValutaAfdruk = false;
        // One enterprise of the filer, current, with its file loaded.
        Ondernemingen.WisAlles();
        TOndernemingsrecord r;
        r.ZetNaam("Jansen Advies");
        const Int32 i = Ondernemingen.VoegToe(r);
        Ondernemingen.GetOnderneming(i).Bestandsstatus = BestandGeladen;
        Ondernemingen.Huidig = i;
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        LeegWbKaartenbak();
        WisJaarstukken();
        WisWbAfdrukStatus();
        KaderTest::TearDown();
    }

    static TOndernemingsrecord& Record() { return Ondernemingen.HuidigeOnderneming().Ondernemingsrecord; }

    // A card as the card box leaves it: amounts A1..A18 by column.
    static TKaart& WbKaart(const char* Code, std::initializer_list<std::pair<int, Int32>> Bedragen,
                           const char* Omschrijving = "") {
        TKaartPositie& p = JaarstukKaartOp(JaarstukKaartVulteller++);
        p.Status = KaartInGebruik;
        p.Kaart = TKaart{};
        p.Kaart.KaartCode = Code;
        p.Kaart.Persoonsletter = "A";
        p.Kaart.Omschrijving = Omschrijving;
        for (const auto& [k, b] : Bedragen) p.Kaart.Bedrag[static_cast<size_t>(k)] = b;
        return p.Kaart;
    }
    // A balance entry: commercial, correction and fiscal at the end, the same at the start.
    static void Balans(int B, Int32 CommEind, Int32 CorrEind, Int32 CommBegin, Int32 CorrBegin) {
        JaarstukItem(B) = CommEind;
        JaarstukItem(B + 1) = CorrEind;
        JaarstukItem(B + 2) = CommEind + CorrEind;
        JaarstukItem(B + 3) = CommBegin;
        JaarstukItem(B + 4) = CorrBegin;
        JaarstukItem(B + 5) = CommBegin + CorrBegin;
    }
    static void ZetPost(int P, std::initializer_list<Int32> Bedragen) {
        int k = 1;
        for (Int32 b : Bedragen) Post(P, k++) = b;
    }

    static Lijnen Regels(const std::function<void()>& Routine) {
        return KorteRegels(Routine, TRegelweergave::MetDubbel);
    }

    WbHooks wbHooks;
};

}  // namespace wbafdruktest
