#pragma once
// The input printouts' tests: a fresh engine and print framework as in KaderTestHulp.h, a new return
// with the calculation registered (cards are entered in the card table and the return recalculated, as
// the program does), the code table built, a fixed date and program version for the page headers, page
// notes held by a stub of the main window, and the parts and rubric printers registered. Goldens are
// compared line by line (AfdrukGolden.h); VIT_GOLDEN_SCHRIJVEN=1 writes them anew (review the diff before
// committing).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Hooks.h"
#include "platform/rt/DateTime.h"
#include "print/InvoerAangifte.h"
#include "print/KaartenVanCode.h"
#include "print/Rubriekprinters.h"
#include "print/tests/AfdrukGolden.h"
#include "print/tests/KaderTestHulp.h"
#include "returndata/AangifteHooks.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Specificaties.h"

namespace invoertest {

using namespace kadertest;

// The page notes of the main window: by screen and page name. All notes are visited in the order of
// the map, each heading the screen and the page joined by " / ", each handed out as a copy.
struct NotitieStub : TNotitieHooks {
    std::map<std::pair<AnsiString, AnsiString>, std::vector<AnsiString>> notities;
    int gezocht = 0;
    bool ZoekPaginaNotitie(const AnsiString& scherm, const AnsiString& pagina, rt::StringList& notitie) override {
        ++gezocht;
        const auto it = notities.find({scherm, pagina});
        if (it == notities.end()) return false;
        notitie.clear();
        for (const AnsiString& r : it->second) notitie.add(r);
        return true;
    }
    bool HeeftPaginaNotities() override {
        for (const auto& [pagina, regels] : notities)
            if (!regels.empty()) return true;
        return false;
    }
    void VoorAllePaginaNotities(const TNotitieBezoeker& bezoeker) override {
        for (const auto& [pagina, regels] : notities) {
            if (regels.empty()) continue;
            rt::StringList kopie;
            for (const AnsiString& r : regels) kopie.add(r);
            bezoeker(pagina.first + " / " + pagina.second, kopie);
        }
    }
};

// The captured pages with their codes visible, and the goldens: one helper for every printout test.
using afdrukgolden::OpnameRegels;
using afdrukgolden::VergelijkGolden;

class InvoerTest : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        vorigeKlok = rt::setClock([] { return rt::encodeDate(2021, 3, 15); });
        HoofdvensterHooks h;
        h.ProgrammaVersie = [] { return AnsiString("2021.1.4"); };
        RegistreerHoofdvenster(std::move(h));
        FiscDatInitialisatie();
        RegistreerRekenstaat();
        RegistreerHerberekening();
        RegistreerAfdrukStatus();
        NieuweAangifte();
        MaakKaartenbak();
        LeegKaartenbak();
        KaartVulteller = 1;
        BouwCodeTabel();
        RegistreerNotitieHooks(&notities);
        WisRubriekPrinters();
        RegistreerInvoerAfdrukken();
        RegistreerStudieperiodeLezer(nullptr);
        hooks.Bestand = "/kantoor/aangiften/Jansen.A21a";
    }
    void TearDown() override {
        RegistreerStudieperiodeLezer(nullptr);
        WisRubriekPrinters();
        RegistreerNotitieHooks(nullptr);
        RegistreerRekenHooks(nullptr);
        HerberekenAangifteHook = nullptr;
        ZetAfdrukPersoon = nullptr;
        VerwijderHoofdvenster();
        rt::setClock(vorigeKlok);
        LeegKaartenbak();
        KaartVulteller = 1;
        NieuweAangifte();
        BouwCodeTabel();
        // The calculation state a return of a test left behind.
        IsMBiljet = IsCBiljet = IsBuitenlands = {false, false, false};
        BerekeningsVariant = {0, 0};
        KaderTest::TearDown();
    }

    // A card at the next position of the card table, as the card box enters it.
    static TKaart& Kaart(const char* code, const char* letter, std::initializer_list<std::pair<int, Int32>> bedragen,
                         const char* omschrijving = "") {
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart = {};
        pos.Kaart.KaartCode = code;
        pos.Kaart.Persoonsletter = letter;
        pos.Kaart.Omschrijving = omschrijving;
        for (const auto& [kolom, bedrag] : bedragen) pos.Kaart.Bedrag[static_cast<size_t>(kolom)] = bedrag;
        return pos.Kaart;
    }
    static TCode& Rubriek(const char* code) { return CodeOp(ZoekCode(code)); }
    // A person as the person screen enters one: names, birth date, BSN, address, sex and form kind.
    static void Persoon(int p, const char* voorletters, const char* naam, const char* geboren, const char* bsn) {
        PersoonsTekst(p, 10114) = voorletters;
        PersoonsTekst(p, 10021) = naam;
        PersoonsTekst(p, 10027) = geboren;
        PersoonsTekst(p, 10028) = bsn;
        PersoonsTekst(p, 10022) = "Dorpsstraat";
        PersoonsTekst(p, 10119) = "12";
        PersoonsTekst(p, 10026) = "3511 AB";
        PersoonsTekst(p, 10023) = "Utrecht";
        PersoonsCode(p, 12007) = p == 0 ? "m" : "v";
        PersoonsCode(p, 12010) = "p";
        PersoonsCode(p, 12008) = "t";
    }

    // The lines written into the block buffer by the routine (the buffer emptied first and after).
    std::vector<AnsiString> Buffer(const std::function<void()>& Routine) {
        e->WisHeap();
        Routine();
        std::vector<AnsiString> regels;
        for (int i = 0; i < e->HeapTeller; ++i) regels.push_back(ZichtbareCodes(e->HeapArray[static_cast<size_t>(i)]));
        e->WisHeap();
        return regels;
    }
    // The same, visible text only, without the margin and trailing blanks.
    std::vector<AnsiString> BufferTekst(const std::function<void()>& Routine) {
        e->WisHeap();
        Routine();
        std::vector<AnsiString> regels;
        for (int i = 0; i < e->HeapTeller; ++i) {
            AnsiString t = AlleenTekst(e->HeapArray[static_cast<size_t>(i)]);
            if (t.rfind(e->MargeTekst, 0) == 0) t.erase(0, e->MargeTekst.size());
            regels.push_back(TrimRechts(t));
        }
        e->WisHeap();
        return regels;
    }

    // What a job with this content printed: the visible text of every line of its pages, without the
    // margin and trailing blanks, the empty lines at the start and the end left off; nothing may stay
    // behind in the block buffer.
    std::vector<AnsiString> AfgedruktTekst(const std::function<void()>& Inhoud) {
        const TAfdrukOpname opname = VangInhoud(Inhoud);
        EXPECT_TRUE(opname.Achtergebleven.empty());
        std::vector<AnsiString> regels;
        for (size_t i = 1; i < e->SchermRegels.size(); ++i) {
            AnsiString t = AlleenTekst(e->SchermRegels[i]);
            if (t.rfind(e->MargeTekst, 0) == 0) t.erase(0, e->MargeTekst.size());
            regels.push_back(TrimRechts(t));
        }
        while (!regels.empty() && regels.back().empty()) regels.pop_back();
        while (!regels.empty() && regels.front().empty()) regels.erase(regels.begin());
        return regels;
    }

    NotitieStub notities;
    rt::Clock vorigeKlok;
};

// A text left- or right-aligned in w columns, and n blanks: the layout of the expected lines.
inline rt::AnsiString L(std::string_view t, int w) {
    return rt::AnsiString(t) + rt::AnsiString(static_cast<size_t>(std::max(0, w - int(t.size()))), ' ');
}
inline rt::AnsiString R(std::string_view t, int w) {
    return rt::AnsiString(static_cast<size_t>(std::max(0, w - int(t.size()))), ' ') + rt::AnsiString(t);
}
inline rt::AnsiString B(int n) { return rt::AnsiString(static_cast<size_t>(n), ' '); }

}  // namespace invoertest
