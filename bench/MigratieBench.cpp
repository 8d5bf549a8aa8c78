// The migration run over 200 returns whose XML (50 KB each, written by a stand-in for the product's writer)
// goes into one password-protected zip with the meta file and the run log: the framework's share of an
// export, in returns per second.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "bench/BenchApplicatie.h"
#include "framework/VitDbForms.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"

namespace {

constexpr int AantalAangiften = 200;

// 50 KB of XML that varies from element to element, as the amounts of a return do.
std::string VoorbeeldXML(const AnsiString& Naam) {
    std::string X = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<aangifte naam=\"" + Naam + "\">\r\n";
    unsigned Getal = 2166136261u;
    for (char C : Naam) Getal = (Getal ^ static_cast<unsigned char>(C)) * 16777619u;
    for (int I = 0; X.size() < 50 * 1024 - 40; ++I) {
        Getal = Getal * 1103515245u + 12345u;
        X += "<veld code=\"" + std::to_string(1000 + I % 800) + "\">" + std::to_string(Getal % 1000000) + "</veld>\r\n";
    }
    X += "</aangifte>\r\n";
    return X;
}

class MigratieHoofdForm : public TVitDbHoofdForm {
public:
    void InitIniConst() override {
        TVitDbHoofdForm::InitIniConst();
        Toepassing = "ZelWin2021";
        Inibestand().ProgrammaSectie = "ZelWin2021Classic";
        Inibestand().Extensie = "A21a";
        Inibestand().ProductTitel = "Korvalin ZelWin2021 Classic";
        Inibestand().pc_Versienummer = "21.1.0";
    }
    bool SchrijfMigratieXML(const AnsiString& Bestand, const AnsiString& Map, AnsiString& Reden,
                            const AnsiString& Basisnaam) override {
        if (!rt::files::atomicSave(Map + Basisnaam + ".SaaS.xml", VoorbeeldXML(Bestand))) {
            Reden = "niet geschreven";
            return false;
        }
        return true;
    }
    Int32 SchrijfDocument(Int32) override { return 0; }
    void VertaalVerwijzing(AnsiString&, AnsiString&) override {}
    bool LeesDocument(Int32) override { return false; }
    void KiesConversie() override {}
    void Bestandsbeheer() override {}
    bool ImporteerBestand() override { return false; }
    bool ControleerDocument(Int32) override { return false; }
};

void BM_MaakMigratieZip(benchmark::State& State) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("another kind of application object runs");
        return;
    }
    ZorgVoorInstellingen();
    auto Hoofdform = CreeerForm<MigratieHoofdForm>();
    QTemporaryDir Map;
    const AnsiString ZipMap = vq::ansi(Map.path()) + "/";
    AnsiString Lijst;
    for (int I = 0; I < AantalAangiften; ++I) Lijst += "/kantoor/aangiften/klant" + std::to_string(I) + ".A21a\r\n";
    std::uint8_t Annuleren = 0;
    std::uint16_t Voortgang = 0;
    for (auto _ : State) {
        TZipInfo Info;
        Info.Lijst = Lijst;
        Info.Product = "Korvalin ZelWin2021 Classic";
        Info.Versie = "21.1.0";
        Info.Wachtwoord = MigratieWachtwoord;
        Info.ZipNaam = ZipMap + "export.zip";
        Info.Annuleren = &Annuleren;
        Info.Voortgang = &Voortgang;
        if (!Hoofdform->MaakMigratieZip(Info)) {
            State.SkipWithError("the run failed");
            return;
        }
    }
    State.SetItemsProcessed(State.iterations() * AantalAangiften);
    State.counters["aangiften/s"] =
        benchmark::Counter(static_cast<double>(State.iterations() * AantalAangiften), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MaakMigratieZip)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
