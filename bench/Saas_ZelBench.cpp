// The migration document of one full return: a filer and a partner, 1599 cards over the return's card
// rubrics, a loan, personal investment cards and three enterprises of 500 annual-accounts cards each, written
// by SchrijfAangifte with a fixed clock. The aim is under 20 ms a document on one core.
#include <benchmark/benchmark.h>

#include <vector>

#include "calculation/LeningRegel.h"
#include "foundation/Meldingen.h"
#include "jaarstukken/JaarstukCodes.h"
#include "mainwindow/PersoonGegevens.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returns/Saas_Zel.h"

namespace {

constexpr int MigBenchAantalOndernemingen = 3;
constexpr Int32 MigBenchJaarstukKaarten = 500;

// The return's cards: each rubric with amount columns takes its share, filer and partner in turn.
void MigBenchKaarten() {
    ZorgVoorCodeTabel();
    if (KaartAantal == 0) MaakKaartenbak();
    LeegKaartenbak();
    std::vector<const TCode*> rubrieken;
    for (Int32 s = 1; s <= CodeAantal; ++s) {
        const TCode& c = CodeOp(s);
        for (int k = 1; k <= 18; ++k)
            if (c.Kolomwijdtes[static_cast<std::size_t>(k)] > 0) {
                rubrieken.push_back(&c);
                break;
            }
    }
    const Int32 aantal = KaartAantal - 1;
    for (Int32 n = 1; n <= aantal; ++n) {
        const TCode& c = *rubrieken[static_cast<std::size_t>((n - 1) * static_cast<Int32>(rubrieken.size()) / aantal)];
        TKaartPositie& pos = KaartOp(n);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = c.Code;
        pos.Kaart.Persoonsletter = n % 2 ? "A" : "E";
        pos.Kaart.Omschrijving = "Kaart " + std::to_string(n);
        for (int k = 1; k <= 18; ++k) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = (n * 7 + k * 13) % 1000;
    }
    KaartVulteller = aantal + 1;
}

// Three enterprises, each with its annual accounts in its stream; the last one is current.
void MigBenchOndernemingen() {
    InitJaarstukCodes();
    Ondernemingen.WisAlles();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    std::vector<const TCode*> rubrieken;
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n)
        if (JaarstukCodeOp(n).Paginasoort == 100) rubrieken.push_back(&JaarstukCodeOp(n));
    for (int o = 0; o < MigBenchAantalOndernemingen; ++o) {
        TOndernemingsrecord r;
        r.ZetNaam("Onderneming " + std::to_string(o + 1));
        r.ZetBestandsnaam("Onderneming" + std::to_string(o + 1) + ".a21w");
        r.ZetPadOpgeslagen(1);
        r.ZetPad("/kantoor/jaarstukken");
        const Int32 index = Ondernemingen.VoegToe(r);
        Ondernemingen.GetOnderneming(index).Bestandsstatus = BestandGeladen;
        if (Ondernemingen.HeeftHuidige()) Ondernemingen.HuidigeOnderneming().SchrijfStream();
        Ondernemingen.Huidig = index;
        WisJaarstukken();
        LeegWbKaartenbak();
        InitOndernemingsInvesteringen();
        for (Int32 n = 1; n <= MigBenchJaarstukKaarten; ++n) {
            const TCode& c =
                *rubrieken[static_cast<std::size_t>((n - 1) * static_cast<Int32>(rubrieken.size()) / MigBenchJaarstukKaarten)];
            TKaartPositie& pos = JaarstukKaartOp(n);
            pos.Status = KaartInGebruik;
            pos.Kaart.KaartCode = c.Code;
            pos.Kaart.Omschrijving = "Regel " + std::to_string(n);
            for (int k = 1; k <= 15; ++k) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = (n * 11 + k * 17) % 1000;
        }
        JaarstukKaartVulteller = MigBenchJaarstukKaarten + 1;
        for (int i = 1; i <= 20; ++i) {
            OndernemingsKaart(i).ZetOmschrijving("Investering " + std::to_string(i));
            OndernemingsKaart(i).ZetGetal(TOndernemingsKaart::Bedrag, 2, 1000 * i);
        }
    }
}

void MigBenchAangifte() {
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrOk; });
    InitAangifteGegevens();
    PartnerAanwezig = 1;
    for (int p = 0; p < 2; ++p) {
        PersoonsTekst(p, 10021) = p ? "de Vries" : "Jansen";
        PersoonsTekst(p, 10027) = p ? "01011972" : "01011970";
        for (int i = 6001; i <= 6800; i += 3) PersoonsItem(p, i) = i - 6000 + p;
        TLeningRegel l{Leningenlijst[static_cast<std::size_t>(p)][0]};
        l.r.ZetGevuld(true);
        l.ZetTekst(TLeningRegel::Naam, "Bank");
        l.ZetBedrag(TLeningRegel::StandEinde, 100000);
    }
    InitPriveInvesteringen();
    for (int i = 251; i <= 260; ++i) PriveKaart(0, i).ZetOmschrijving("Eerder " + std::to_string(i));
    MigBenchKaarten();
    MigBenchOndernemingen();
}

void BM_SchrijfMigratieAangifte(benchmark::State& State) {
    MigBenchAangifte();
    TMigratieMapping W;
    W.Programma = "ZelWin2021 Classic";
    W.Versienummer = "21.1.0";
    W.Aanmaakmoment = 44197.5;  // a fixed clock
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n) W.JaarstukRubrieken.push_back(&JaarstukCodeOp(n));
    std::size_t regels = 0;
    for (auto _ : State) {
        if (!W.SchrijfAangifte()) {
            State.SkipWithError("the document failed");
            break;
        }
        regels = static_cast<std::size_t>(W.count());
        benchmark::DoNotOptimize(regels);
    }
    // The document must hold what it was meant to time: every enterprise, and the cards of the return.
    int ondernemingen = 0, rijen = 0;
    for (int i = 0; i < W.count(); ++i) {
        if (W[i].find("<Onderneming name=") != AnsiString::npos) ++ondernemingen;
        if (W[i].find("<rij>") != AnsiString::npos) ++rijen;
    }
    if (ondernemingen != MigBenchAantalOndernemingen || rijen < 1599) State.SkipWithError("the document is incomplete");
    State.counters["regels"] = static_cast<double>(regels);
    State.counters["rijen"] = rijen;
    ZetMeldingPresenter(nullptr);
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_SchrijfMigratieAangifte)->Unit(benchmark::kMillisecond);

}  // namespace
