// The migration run over 200 returns whose XML (50 KB each, written by a stand-in for the product's writer)
// goes into one password-protected zip with the meta file and the run log: the framework's share of an
// export, in returns per second. And the product's run as the migration tool has it made, per return:
// the program started as the tool's slave opens each return as the user's open command does, recalculates
// and writes it, and releases it again; with the settings file, the user's, on the disk of a temporary folder.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchApplicatie.h"
#include "bench/BenchProgramma.h"
#include "foundation/KorvalinIni.h"
#include "framework/MigrationSlave.h"
#include "framework/VitDbForms.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/Programma.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/WriteCounter.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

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

constexpr int RunAantalAangiften = 20;

void BM_MigratieRunPerAangifte(benchmark::State& State) {
    if (!BereidProgrammaVoor()) {
        State.SkipWithError("geen widgets");
        return;
    }
    QTemporaryDir Map;
    const AnsiString Basis = vq::ansi(Map.path()) + "/";
    // A filer each, with what the run asks before it writes a return: a birth date and the partner situation.
    AnsiString Lijst;
    std::vector<AnsiString> Bestanden;
    InitAangifteGegevens();
    for (int I = 0; I < RunAantalAangiften; ++I) {
        WisAangifteGegevens();
        PersoonsTekst(0, 10021) = "Klant" + std::to_string(I);
        PersoonsTekst(0, 10027) = "01011970";
        AlgemeneCode(11036) = "4";
        Bestanden.push_back(Basis + "Klant" + std::to_string(I) + ".A21a");
        SchrijfAangifteBestand(Bestanden.back());
        Lijst += Bestanden.back() + "\r\n";
    }
    WisAangifteGegevens();
    const AnsiString Zip = Basis + "export.zip";
    rt::process::setProgramParameters({AnsiString(MigratieSignatuur) + ";002;" + Zip + ";a;b;"});
    vq::setSingleInstanceOptions(BenchGuard("run3", "BenchMigratie"));
    auto Hoofdform = StartHoofdvenster();
    if (!Hoofdform || !Hoofdform->IsMigrationSlave()) {
        State.SkipWithError("geen slaaf van het migratieprogramma");
    } else {
        rt::testing::WriteCounter Instellingen(rt::cp1252::toUtf8(GetLokaalIniNaam()));
        for (auto _ : State) {
            // A migrated return is made read-only; the next round migrates it as the first did.
            State.PauseTiming();
            for (const AnsiString& B : Bestanden) rt::files::setReadOnly(B, false);
            State.ResumeTiming();
            AnsiString Resultaat;
            std::uint16_t Voortgang = 0;
            std::uint8_t Annuleren = 0;
            if (!Hoofdform->MaakMigratieBestand(Zip, Lijst, Resultaat, Voortgang, Annuleren)) {
                State.SkipWithError("the run failed");
                break;
            }
        }
        State.SetItemsProcessed(State.iterations() * RunAantalAangiften);
        const double Aangiften = static_cast<double>(State.iterations() * RunAantalAangiften);
        // How often the user's settings file was written, per return: the part of the time that waits on the disk.
        if (Instellingen.ok()) State.counters["instellingen/aangifte"] = Instellingen.count() / Aangiften;
        State.counters["s/aangifte"] =
            benchmark::Counter(Aangiften, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    Hoofdform.reset();
    vq::releaseSingleInstance();
    rt::process::setProgramParameters({});
}
BENCHMARK(BM_MigratieRunPerAangifte)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
