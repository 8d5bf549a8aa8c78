#pragma once
// The input printouts' tests: a fresh engine and print framework as in KaderTestHulp.h, a new return
// with the calculation registered (cards are entered in the card table and the return recalculated, as
// the program does), the code table built, a fixed date and program version for the page headers, page
// notes held by a stub of the main window, and the parts and rubric printers registered. Goldens are
// compared line by line; VIT_GOLDEN_SCHRIJVEN=1 writes them anew (review the diff before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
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
#include "print/tests/KaderTestHulp.h"
#include "returndata/AangifteHooks.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Specificaties.h"

namespace invoertest {

using namespace kadertest;
namespace fs = std::filesystem;

// The page notes of the main window: by screen and page name.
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
};

// The captured pages as text: a line per page break, then the page's lines with their codes visible;
// lines left in the block buffer at the end follow under a line of their own.
inline std::vector<AnsiString> OpnameRegels(const TAfdrukOpname& Opname) {
    std::vector<AnsiString> regels;
    for (size_t p = 0; p < Opname.Paginas.size(); ++p) {
        const TOpgevangenPagina& pagina = Opname.Paginas[p];
        regels.push_back("=== blad " + std::to_string(p + 1) + (pagina.KleinLettertype ? " (klein)" : "") + " ===");
        for (const AnsiString& r : pagina.Regels) regels.push_back(r);
    }
    if (!Opname.Achtergebleven.empty()) {
        regels.push_back("=== achtergebleven ===");
        for (const AnsiString& r : Opname.Achtergebleven) regels.push_back(r);
    }
    return regels;
}

inline fs::path GoldenMap() { return fs::path(VIT_TEST_DATA).parent_path() / "golden"; }

// Compares the lines with the golden file (UTF-8, one line per line), or writes it when asked to.
inline void VergelijkGolden(const std::string& Naam, const std::vector<AnsiString>& Regels) {
    const fs::path bestand = GoldenMap() / (Naam + ".txt");
    const char* schrijven = std::getenv("VIT_GOLDEN_SCHRIJVEN");
    if (schrijven && std::string(schrijven) == "1") {
        fs::create_directories(bestand.parent_path());
        std::ofstream uit(bestand, std::ios::binary);
        for (const AnsiString& r : Regels) uit << rt::cp1252::toUtf8(r) << '\n';
        return;
    }
    std::ifstream in(bestand, std::ios::binary);
    ASSERT_TRUE(in.good()) << "golden ontbreekt: " << bestand << " (VIT_GOLDEN_SCHRIJVEN=1 maakt hem)";
    std::vector<std::string> verwacht;
    for (std::string r; std::getline(in, r);) verwacht.push_back(r);
    const size_t n = std::max(verwacht.size(), Regels.size());
    int verschillen = 0;
    for (size_t i = 0; i < n && verschillen < 10; ++i) {
        const std::string gekregen = i < Regels.size() ? rt::cp1252::toUtf8(Regels[i]) : "<geen regel>";
        const std::string golden = i < verwacht.size() ? verwacht[i] : "<geen regel>";
        if (gekregen != golden) {
            ADD_FAILURE() << Naam << " regel " << i + 1 << ":\n  golden:   " << golden << "\n  gekregen: " << gekregen;
            ++verschillen;
        }
    }
}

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

}  // namespace invoertest
