#pragma once
// A complete, valid couple married the whole year, both sending through the sending program ("d"), entered
// as the program enters a return (person fields, general codes, then the full recalculation), with an office
// whose BECON number is correct. The check finds nothing of the personal data, the situation or the office
// in it in either mode.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/tests/Proefregister.h"
#include "calculation/tests/SituatieTestHulp.h"
#include "foundation/UsrData.h"
#include "returndata/Kantoor.h"
#include "sending/Verzendcontrole.h"

// A duplicate-tuple checker that runs and gives the lines it is handed; it counts its living copies.
class TTestDubbelControle : public TDubbeleTupleControle {
public:
    static inline int Levend = 0;
    static inline int Gemaakt = 0;
    bool Loopt = true;
    bool Gooit = false;
    std::vector<TDubbelRegel> Regels;
    TTestDubbelControle() { ++Levend; ++Gemaakt; }
    ~TTestDubbelControle() override { --Levend; }
    bool ControleerDubbeleTuples(int) override {
        if (Gooit) throw std::runtime_error("kapot");
        return Loopt;
    }
    const std::vector<TDubbelRegel>& Resultaten() const override { return Regels; }
};

// A table of contents of a few pages: a key and a display text per page.
class TTestToc : public TTocZoeker {
public:
    std::vector<std::pair<AnsiString, AnsiString>> Paginas{
        {"\\Persoon\\Aangever", "Aangever"},
        {"\\Persoon\\Partner", "Partner"},
        {"\\Persoon\\Situatie", "Situatie"},
        {"\\Persoon\\Buitenlandse", "Buitenlandse situatie"},
        {"\\Jaarstukken\\Onderneming 1", "010.00  Bedrijfsgegevens"},
    };
    bool ZoekOpSleutel(const AnsiString& Tekst, Int32& Index) const override { return Zoek(Tekst, Index, true); }
    bool ZoekOpTekst(const AnsiString& Tekst, Int32& Index) const override { return Zoek(Tekst, Index, false); }

private:
    bool Zoek(const AnsiString& Tekst, Int32& Index, bool Sleutel) const {
        for (std::size_t I = 0; I < Paginas.size(); ++I) {
            const AnsiString& In = Sleutel ? Paginas[I].first : Paginas[I].second;
            if (In.find(Tekst) != AnsiString::npos) {
                Index = static_cast<Int32>(I);
                return true;
            }
        }
        return false;
    }
};

class VerzendcontroleTest : public SituatieTest {
public:
    TWarningList Lijst;
    TTestToc Toc;
    TVerzendControleBron Bron;
    // (person, entry) pairs of the world-income table with their value below: the figures the Wereld/PH pages
    // and the last recalculation leave there, written into the table when the check runs.
    std::vector<std::pair<int, Int32>> Wereld;
    std::vector<Int32> WereldWaarden;
    bool DubbelLoopt = true;
    bool DubbelGooit = false;
    std::vector<TDubbelRegel> DubbelRegels;

    void SetUp() override {
        SituatieTest::SetUp();
        RegistreerHerberekening();
        BewaardKantoor = Kantoorgegevens;
        // The quiet couple has no loans: a test before may have left its loans in the list.
        Leningenlijst = {};
        Stel();
        Bron.AangifteOpen = true;
        Bron.Toc = &Toc;
        Bron.Windowsversie = 13;
        Bron.Vandaag = "15032021";
        Bron.ConversieVlag = &KaartenNietGezienNaConversie;
        TTestDubbelControle::Levend = TTestDubbelControle::Gemaakt = 0;
        Bron.MaakDubbelControle = [this]() -> std::unique_ptr<TDubbeleTupleControle> {
            auto C = std::make_unique<TTestDubbelControle>();
            C->Loopt = DubbelLoopt;
            C->Gooit = DubbelGooit;
            C->Regels = DubbelRegels;
            return C;
        };
    }
    void TearDown() override {
        Kantoorgegevens = BewaardKantoor;
        AlgemeneCodes = {};
        Leningenlijst = {};
        SituatieTest::TearDown();
    }

    // The quiet couple, before the recalculation.
    PROEFAANGIFTE_STATISCH(VerzendcontroleTest, Stel, false) {
        for (auto& C : AlgemeneCodes) C.clear();
        AlgemeneCode(11036) = "1";
        AlgemeneCode(11049) = "j";
        const char* Naam[] = {"Jansen", "de Vries"};
        const char* Voorletters[] = {"J.", "M.A."};
        const char* Geboren[] = {"15031970", "20081972"};
        const char* Bsn[] = {"111222333", "123456782"};
        for (int p = 0; p <= 1; ++p) {
            Tekst(p, 10021) = Naam[p];
            Tekst(p, 10114) = Voorletters[p];
            Tekst(p, 10027) = Geboren[p];
            Tekst(p, 10028) = Bsn[p];
            Tekst(p, 10022) = "Dorpsstraat";
            Tekst(p, 10119) = "12";
            Tekst(p, 10026) = "3511 AB";
            Tekst(p, 10023) = "Utrecht";
            Code(p, 12031) = "d";
            Code(p, 12010) = "p";
        }
        Kantoorgegevens = {};
        Kantoorgegevens.KantoorBecon = "123456";  // 6 + 10 + 12 + 12 + 10 = 50, 50 mod 11 = 6
        Kantoorgegevens.Straat2 = "Postbus";
    }
    void Herbereken() { RekenAllesDoor(); }
    // Every run gives each person's expected assessment, and in sending mode the couple's medium text; tests
    // of other findings leave those lines out unless they ask for them.
    bool MetVasteRegels = false;
    void Controleer(bool BijVerzenden) {
        for (std::size_t I = 0; I < Wereld.size(); ++I)
            WereldinkomenEntry(Wereld[I].first, Wereld[I].second) = WereldWaarden[I];
        ControleerVoorVerzending(Lijst, BijVerzenden, Bron);
        if (MetVasteRegels) return;
        std::vector<TWaarschuwing> Rest;
        for (int I = 0; I < Lijst.Count(); ++I)
            if (!IsVasteRegel(Lijst.GetWaarschuwing(I))) Rest.push_back(Lijst.GetWaarschuwing(I));
        const bool Mag = Lijst.MagDoorgaan;
        Lijst.Leegmaken();
        for (const TWaarschuwing& W : Rest)
            Lijst.Toevoegen(W.Soort, W.Melding, W.Extra, W.Vlag, W.Waarde, W.Rubriek, W.PaginaIndex);
        Lijst.MagDoorgaan = Mag;
    }
    static bool IsVasteRegel(const TWaarschuwing& W) {
        if (W.Soort != 2) return false;
        if (W.Rubriek == "\\Aanslagen\\Aanslagen" && W.Melding.find(" IB/Ph ") != std::string::npos) return true;
        return W.Rubriek.empty() && W.Melding == "Elektronische aangifte via DigiPoort in XBRL-formaat ";
    }

    std::vector<std::string> Meldingen() const {
        std::vector<std::string> M;
        for (int I = 0; I < Lijst.Count(); ++I) M.push_back(Lijst.GetWaarschuwing(I).Melding);
        return M;
    }
    int Aantal(const std::string& Melding) const {
        int N = 0;
        for (int I = 0; I < Lijst.Count(); ++I) N += Lijst.GetWaarschuwing(I).Melding == Melding;
        return N;
    }
    const TWaarschuwing* Zoek(const std::string& Melding) const {
        for (int I = 0; I < Lijst.Count(); ++I)
            if (Lijst.GetWaarschuwing(I).Melding == Melding) return &Lijst.GetWaarschuwing(I);
        return nullptr;
    }
    std::string Alles() const {
        std::string S;
        for (const auto& M : Meldingen()) S += "[" + M + "]\n";
        return S;
    }

private:
    TKantoorgegevens BewaardKantoor;
};
