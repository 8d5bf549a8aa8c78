// Settings at start-up: the settings objects, the version check and the run marker, the help folder, the
// printer, the personal preferences and the recently opened returns; and the window's small commands
// (folder and printer choice, clipboard and undo, help, calculator, window picture).
#include <QApplication>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Afdrukinstellingen.h"
#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "foundation/UsrData.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "foundation/ui/FormGrootte.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitScherm.h"
#include "framework/KolSGrid32.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Help.h"
#include "platform/qt/Printer.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/Process.h"
#include "platform/rt/WinError.h"
#include "returndata/FiscDat.h"

namespace {

AnsiString Kap255(const AnsiString& Tekst) { return Tekst.size() > 255 ? Tekst.substr(0, 255) : Tekst; }

// Copies the files of a help folder into Doel/<its name> when newer or missing; the copy's folder.
AnsiString KopieerNieuwereHelp(const AnsiString& Bron, const AnsiString& Doel) {
    const AnsiString Naam = NaamVanPad(ZonderBackslash(Bron));
    const AnsiString Kopie = MetBackslash(Doel) + Naam;
    const std::function<void(const AnsiString&, const AnsiString&)> Kopieer = [&](const AnsiString& Van,
                                                                                  const AnsiString& Naar) {
        rt::files::forceDirectories(Naar);
        for (const auto& E : rt::files::findEntries(Van, "*")) {
            if (E.name == "." || E.name == "..") continue;
            if (E.isFolder) Kopieer(MetBackslash(Van) + E.name, MetBackslash(Naar) + E.name);
            else KopieerNieuwerBestand(MetBackslash(Van) + E.name, Naar);
        }
    };
    Kopieer(ZonderBackslash(Bron), Kopie);
    return Kopie;
}

// A folder that does not exist counts as a drive that is not there (an unplugged disk's or an unmounted
// share's mount point): entries on it stay in the list.
bool OpVasteOfNetwerkSchijf(const AnsiString& Bestand) {
    const AnsiString Map = MapVanPad(Bestand);
    if (Map.empty() || !rt::files::directoryExists(Map)) return false;
    const Int32 Soort = GetDriveSoort(Map);
    return Soort == static_cast<Int32>(rt::paths::DriveKind::Fixed) ||
           Soort == static_cast<Int32>(rt::paths::DriveKind::Network);
}

}  // namespace

// ---- the settings objects

void TVitHoofdForm::CreateIniBestanden() {
    LogOpstartStap("TVitHoofdForm.CreateIniBestanden");
    OpenNetwerkIni(GetKorvalinNetwerkIniNaam());
    inibestand_ = std::make_unique<TKorvalinINI>();
    InitIniConst();
    if (Toepassing.empty())
        ToonMelding("De variabele Toepassing heeft geen waarde gekregen in InitIniConst", mtError, mbOK);
    if (inibestand_->pc_Versienummer.empty())
        ToonMelding("De variabele Inibestand.pc_Versienummer heeft geen waarde gekregen in InitIniConst", mtError,
                    mbOK);
    LogOpstart = inibestand_->readBool(Sectie(), "LogTime", false);
    NaCreateIniBestanden();
}

void TVitHoofdForm::InitIniConst() {
    const AnsiString Versie = GetBestandsVersie();
    Inibestand().pc_Versienummer = Versie.substr(0, 20);
    Inibestand().IniConstante = 100;
}

void TVitHoofdForm::OpenNetwerkIni(const AnsiString& Bestand) {
    NetwerkIniSchrijfbaar = false;
    netwerkIni_.reset();
    try {
        if (Bestand.empty() || !rt::files::fileExists(Bestand)) return;
        SetKorvalinNetwerkIniNaam(Bestand);
        NetwerkIniSchrijfbaar = CanWriteToIniFile(Bestand);
        netwerkIni_ = std::make_unique<rt::IniFile>(Bestand);
        // An office that keeps its settings in a database with these sign-ins keeps them out of reach.
        const Int32 Authenticatie = netwerkIni_->readInteger("Algemeen", "dbAuthentication", 0);
        if (!netwerkIni_->readString("Algemeen", "ProviderType", "").empty() &&
            (Authenticatie == 3 || Authenticatie == 4))
            NetwerkIniSchrijfbaar = false;
        // A file too large to be read is no office's settings: it is left as it is and not used.
        if (AnsiString Reden = netwerkIni_->takeReadError(); !Reden.empty()) throw rt::EInOutError(Reden, rt::winerr::kFileTooLarge);
    } catch (...) {
        ToonMelding("Fout bij cre\xEBren KorvalinNetwerk.ini:\r\n" + FoutTekst(std::current_exception()), mtWarning,
                    mbOK);
        netwerkIni_.reset();
        NetwerkIniSchrijfbaar = false;
    }
}

bool TVitHoofdForm::BepaalDatabaseMode() {
    SetDatabaseMode(false);
    return false;
}

void TVitHoofdForm::MeldSchrijfFout(const AnsiString& Oorzaak) {
    // Said once: every further setting the file refuses would say the same again (the refusals are logged).
    if (HeeftInibestand() && Inibestand().SchrijffoutGemeld) return;
    if (HeeftInibestand()) Inibestand().SchrijffoutGemeld = true;
    ToonMelding("Fout bij schrijven naar " + GetLokaalIniNaam() + "\n\r" + "Is het bestand soms Alleen-lezen (Read-only)?" +
                    (Oorzaak.empty() ? AnsiString() : "\n\rOorzaak: " + Oorzaak),
                mtError, mbOK, 205);
}

void TVitHoofdForm::VerwerkIniBestand() {
    LogOpstartStap("TVitHoofdForm.VerwerkIniBestand");
    TKorvalinINI& Ini = Inibestand();
    const AnsiString S = Sectie();
    const AnsiString Eigen = Ini.pc_Versienummer;
    // A settings file that cannot be written (read-only, in a folder the user may not write, a UTF-16 file cut off
    // in a character) is named once, with the reason, before the start's writes, which are then only logged.
    if (const AnsiString Waarom = Ini.whyNotWritable(); !Waarom.empty()) MeldSchrijfFout(Waarom);
    const AnsiString Vorige = Ini.readString(S, "Versie", Eigen);
    if (Vorige != Eigen &&
        VergelijkVersies(NormaliseerVersie(Eigen + "..."), NormaliseerVersie(Vorige + "...")) < 0)
        ToonMelding(
            "Het versienummer is lager dan dat van de laatst gebruikte of \r\nge\xEFnstalleerde versie van dit "
            "programma. \r\n\r\nControleer of het programmabestand  niet twee keer op deze \r\ncomputer voorkomt, "
            "bijvoorbeeld doordat de gebruikte \r\nsnelkoppeling geen echte snelkoppeling is maar een kopie van "
            "\r\nhet programmabestand.  ",
            mtWarning, mbOK);
    bool Gelukt = Ini.writeString(S, "Naam", Ini.ProductTitel);
    Gelukt = Ini.writeString(S, "Programma_naam", ProgrammaPad()) && Gelukt;
    Gelukt = Ini.writeInteger(S, "SchermPPI", vq::pixelsPerInch()) && Gelukt;
    Gelukt = Ini.writeString(S, "SchermAfmeting", SchermResolutie()) && Gelukt;
    Gelukt = Ini.writeString(S, "Versie", Eigen) && Gelukt;
    if (!Gelukt) MeldSchrijfFout();
    BepaalDatabaseMode();
    CorrectAfgesloten = Ini.readBool(S, "Correct_afgesloten", true);
    AnderExemplaarActief = MeldExemplaarAan();
    VorigBestand = Ini.readString(S, "Huidige_Bestand", "");
    VorigAlleenLezen = Ini.readBool(S, "Huidig_AlleenLezen", false);
    VorigDocumentID = Ini.readInteger(S, "Huidig_DocumentID", 0);
    if (!Ini.writeBool(S, "Correct_afgesloten", false)) MeldSchrijfFout();
    SetHelpBestand();
    LeesHuidigePrinter();
    Opslaggebied = LeesDirectory(S, "Dir_DitJaar", GeefInstellingenNaam());
    Dir_VorigJaar = LeesDirectory(S, "Dir_VorigJaar", "");
}

namespace {

// How long a copy that this machine cannot look at (one of another machine, or of another start of this one)
// counts without a user who says it still runs: a week (the README states it), far beyond a program left open
// over a weekend.
constexpr long long kOnbekendExemplaarSeconden = 7 * 24 * 3600;

// The setting beside "Lopende_exemplaren" that holds when each was entered, as "tag=seconds;...". Versions that
// do not know it leave it as it is; what it holds of tags no longer in the list goes at the next write.
constexpr const char* ExemplaarTijdenSleutel = "Lopende_exemplaren_sinds";

std::vector<AnsiString> exemplaarDelen(const AnsiString& Lijst) {
    std::vector<AnsiString> Delen;
    for (size_t K = 0; K <= Lijst.size();) {
        const size_t Einde = std::min(Lijst.find(';', K), Lijst.size());
        if (AnsiString Deel = rt::trim(Lijst.substr(K, Einde - K)); !Deel.empty()) Delen.push_back(std::move(Deel));
        K = Einde + 1;
    }
    return Delen;
}

// The copies the settings list, without the one given; each with the time it was entered (one entered by a
// version that did not note the time counts from when this one first saw it), never later than now (a clock
// ahead of this one's, or a time made up, would keep it from ever getting old).
std::vector<TVitHoofdForm::TLopendExemplaar> lopendeExemplaren(const TKorvalinINI& Ini, const AnsiString& Sectie,
                                                                const AnsiString& Behalve, long long Nu) {
    std::vector<std::pair<AnsiString, long long>> Tijden;
    for (const AnsiString& Deel : exemplaarDelen(Ini.readString(Sectie, ExemplaarTijdenSleutel, ""))) {
        const size_t Is = Deel.rfind('=');
        if (Is == AnsiString::npos) continue;
        const AnsiString Getal = Deel.substr(Is + 1);
        const auto IsCijfer = [](char C) { return C >= '0' && C <= '9'; };
        if (Getal.empty() || Getal.size() > 12 || !std::all_of(Getal.begin(), Getal.end(), IsCijfer)) continue;
        Tijden.emplace_back(Deel.substr(0, Is), std::stoll(Getal));
    }
    std::vector<TVitHoofdForm::TLopendExemplaar> Exemplaren;
    for (AnsiString& Tag : exemplaarDelen(Ini.readString(Sectie, "Lopende_exemplaren", ""))) {
        if (Tag == Behalve) continue;
        const auto T = std::find_if(Tijden.begin(), Tijden.end(), [&](const auto& P) { return P.first == Tag; });
        Exemplaren.push_back({std::move(Tag), T == Tijden.end() ? Nu : std::min(T->second, Nu), false});
    }
    return Exemplaren;
}

void schrijfExemplaren(TKorvalinINI& Ini, const AnsiString& Sectie,
                       const std::vector<TVitHoofdForm::TLopendExemplaar>& Exemplaren) {
    AnsiString Lijst, Tijden;
    for (const TVitHoofdForm::TLopendExemplaar& E : Exemplaren) {
        Lijst += (Lijst.empty() ? "" : ";") + E.Tag;
        Tijden += (Tijden.empty() ? "" : ";") + E.Tag + "=" + std::to_string(E.Sinds);
    }
    (void)Ini.writeString(Sectie, "Lopende_exemplaren", Lijst);
    (void)Ini.writeString(Sectie, ExemplaarTijdenSleutel, Tijden);
}

// Where a copy runs as the user may know it: the computer's name, or its machine id when the entry has none.
AnsiString exemplaarPlaats(const AnsiString& Tag) {
    const std::optional<rt::process::InstanceMachine> M = rt::process::instanceMachine(Tag);
    if (!M) return "een onbekende computer";
    // A name from a file is input: held to what a host name may be long.
    if (!M->host.empty()) return "computer " + M->host.substr(0, 64);
    return "een computer zonder naam (" + M->id.substr(0, 64) + ")";
}

}  // namespace

bool TVitHoofdForm::ExemplaarBeeindigd(const AnsiString& Tag) const {
    return rt::process::instanceState(Tag) == rt::process::InstanceState::Ended ||
           std::find(BeeindigdeExemplaren.begin(), BeeindigdeExemplaren.end(), Tag) != BeeindigdeExemplaren.end();
}

std::vector<TVitHoofdForm::TLopendExemplaar> TVitHoofdForm::TellendeExemplaren(const AnsiString& Eigen) {
    const long long Nu = rt::toUnixTime(HoofdFormNu());
    std::vector<TLopendExemplaar> Tellend;
    for (TLopendExemplaar& E : lopendeExemplaren(Inibestand(), Sectie(), Eigen, Nu)) {
        // One that ended or cannot be read (damaged, or of a kind this version does not know) would count for ever:
        // it goes. So does one that cannot be looked at once it is older than the bound, or the user said it ended.
        const rt::process::InstanceState Staat = rt::process::instanceState(E.Tag);
        E.Onbekend = Staat == rt::process::InstanceState::Unknown;
        if (Staat == rt::process::InstanceState::Running ||
            (E.Onbekend && Nu - E.Sinds <= kOnbekendExemplaarSeconden &&
             std::find(BeeindigdeExemplaren.begin(), BeeindigdeExemplaren.end(), E.Tag) == BeeindigdeExemplaren.end()))
            Tellend.push_back(std::move(E));
    }
    return Tellend;
}

bool TVitHoofdForm::MeldExemplaarAan() {
    const AnsiString Eigen = rt::process::instanceTag();
    std::vector<TLopendExemplaar> Tellend = TellendeExemplaren(Eigen);
    std::vector<const TLopendExemplaar*> Onbekend;
    for (const TLopendExemplaar& E : Tellend)
        if (E.Onbekend) Onbekend.push_back(&E);
    // A copy this machine cannot look at is asked after once per start, with where it runs and since when: one that
    // crashed on a colleague's machine, or on this one before a restart, would otherwise keep crash recovery off.
    // The safe answer (Enter, Escape, no one to ask) keeps it counting.
    if (!Onbekend.empty() && !IsMigrationSlave()) {
        AnsiString Tekst = "Volgens de instellingen is " + Inibestand().ProductTitel + " ook geopend op:\r\n";
        for (size_t I = 0; I < Onbekend.size() && I < 5; ++I)
            Tekst += "\r\n    " + exemplaarPlaats(Onbekend[I]->Tag) + ", sinds " +
                     rt::formatDateTime("dd-mm-yyyy hh:nn", rt::fromUnixTime(Onbekend[I]->Sinds));
        if (Onbekend.size() > 5) Tekst += "\r\n    en nog " + std::to_string(Onbekend.size() - 5) + " andere";
        Tekst += "\r\n\r\nIs het programma daar afgesloten, of is die computer vastgelopen of uitgezet?\r\n\r\n"
                 "Kies Ja als het daar niet meer geopend is: dan telt het niet meer mee en kan wat bij\r\n"
                 "een vastloper open stond worden hersteld.\r\nKies Nee als het daar nog geopend is.";
        if (ToonVraag(Tekst, "Programma elders geopend", mtConfirmation, mbYes | mbNo, mrNo) == mrYes) {
            for (const TLopendExemplaar* E : Onbekend) BeeindigdeExemplaren.push_back(E->Tag);
            std::erase_if(Tellend, [](const TLopendExemplaar& E) { return E.Onbekend; });
        }
    }
    const bool Ander = !Tellend.empty();
    Tellend.push_back({Eigen, rt::toUnixTime(HoofdFormNu()), false});
    schrijfExemplaren(Inibestand(), Sectie(), Tellend);
    return Ander;
}

bool TVitHoofdForm::MeldExemplaarAf() {
    const std::vector<TLopendExemplaar> Tellend = TellendeExemplaren(rt::process::instanceTag());
    schrijfExemplaren(Inibestand(), Sectie(), Tellend);
    return Tellend.empty();
}

// ---- help

AnsiString TVitHoofdForm::BepaalHelpbestand() {
    // The help is a folder of pages named after the program, installed beside the program file.
    const AnsiString Naam = Toepassing + "Help";
    AnsiString Pad = MetBackslash(MapVanPad(ProgrammaPad())) + Naam;
    if (!rt::files::directoryExists(Pad)) Pad = Inibestand().readString(Sectie(), "Helpbestand", "");
    if (Pad.empty() && ToonMelding("Kan het helpbestand niet vinden. \r\nWilt u het helpbestand zelf zoeken? ",
                                   mtWarning, mbYesNo) == mrYes) {
        std::string Gekozen;
        if (vq::folderDialog("Helpbestand", MapVanPad(ProgrammaPad()), Gekozen) &&
            NaamVanPad(ZonderBackslash(Gekozen)) == Naam) {
            Pad = ZonderBackslash(Gekozen);
            Inibestand().writeString(Sectie(), "Helpbestand", Pad);
        }
    }
    return Pad;
}

void TVitHoofdForm::SetHelpBestand() {
    try {
        if (IsMigrationSlave()) {
            vq::setHelpFile("");
            return;
        }
        const AnsiString Pad = BepaalHelpbestand();
        AnsiString Help;
        if (Pad.empty()) {
            Help.clear();
        } else if (IsLokaleSchijf(Pad)) {
            Help = Pad;
        } else {
            AnsiString Map = Inibestand().ReadDirectory("Algemeen", "HelpDir");
            if (Map.empty()) {
                const AnsiString Gekozen = Inibestand().readString(Sectie(), "Helpbestand", "");
                if (!Gekozen.empty()) Map = MapVanPad(Gekozen);
            }
            if (Map.empty()) Map = GetHelpDir();
            if (IsLokaleSchijf(Map) || Inibestand().readBool("Algemeen", "IgnoreNetwerkHelp", false)) {
                Help = KopieerNieuwereHelp(Pad, Map);
            } else {
                ToonMelding("Om de help te kunnen raadplegen moet het helpbestand (" + NaamVanPad(Pad) + ") " + "\r\n" +
                                "op een lokale schijf staan. Selecteer in het volgende scherm een lokaal " + "\r\n" +
                                "opslaggebied waarheen het helpbestand kan worden verplaatst. ",
                            mtInformation, mbOK);
                AnsiString Gekozen;
                Help = KiesHelpDir(Gekozen) ? KopieerNieuwereHelp(Pad, Gekozen) : Pad;
            }
        }
        vq::setHelpFile(Help);
        if (!Help.empty()) {
            // A screen without a help page, or no browser to show it, still answers F1.
            vq::installLocalHelp(Help, [] { ToonMelding("Geen help beschikbaar", mtInformation, mbOK); });
            vq::loadHelpContextMap(MetBackslash(Help) + HelpContextBestand);
        }
    } catch (...) {
        ToonMelding("Fout in SetHelpBestand:\r\n" + FoutTekst(std::current_exception()) + "\r\n" +
                        "Geen hulp beschikbaar.",
                    mtError, mbOK);
        vq::setHelpFile("");
    }
}

bool TVitHoofdForm::KiesHelpDir(AnsiString& Map) {
    TKorvalinINI& Ini = Inibestand();
    AnsiString Start = Ini.ReadDirectory("Algemeen", "HelpDir");
    if (Start.empty()) Start = GetHelpDir();
    AnsiString Gekozen;
    for (;;) {
        Gekozen = Start;
        if (!VraagDir("Lokaal opslaggebied helpbestand", Gekozen, GetHelpDir())) return false;
        Ini.deleteKey("Algemeen", "IgnoreNetwerkHelp");
        if (IsLokaleSchijf(Gekozen)) break;
        if (ToonMelding("Het gekozen opslaggebied bevindt zich niet op een lokale schijf. \r\n(" + Gekozen + ")" +
                            "\r\n" + "De help kan dan alleen worden gebruikt in combinatie met een " + "\r\n" +
                            "speciale systeeminstelling. Wil u dit opslaggebied gebruiken? ",
                        mtConfirmation, mbYesNo) == mrYes) {
            Ini.writeBool("Algemeen", "IgnoreNetwerkHelp", true);
            break;
        }
        Start = Gekozen;
    }
    if (ZelfdeMap(Gekozen, GetHelpDir())) Ini.deleteKey("Algemeen", "HelpDir");
    else Ini.WriteDirectory("Algemeen", "HelpDir", Gekozen);
    Map = Gekozen;
    return true;
}

void TVitHoofdForm::ToonHelp() {
    if (vq::helpFile().empty()) {
        ToonMelding("Geen help beschikbaar", mtInformation, mbOK);
        return;
    }
    if (HuidigeDialoog) HuidigeDialoog->ToonHelp();
    else if (HuidigeSubForm) HuidigeSubForm->ToonHelp();
}

// ---- printer

bool TVitHoofdForm::LeesHuidigePrinter() {
    try {
        SelecteerPrinter(Inibestand().readString(Sectie(), "HuidigePrinter", ""));
        return true;
    } catch (...) {
        ToonFout("LeesHuidigePrinter: " + FoutTekst(std::current_exception()), true);
        return false;
    }
}

void TVitHoofdForm::SelecteerPrinter(const AnsiString& Naam) {
    if (!vq::printer::select(Naam)) vq::printer::selectDefault();
}

AnsiString TVitHoofdForm::GeefHuidigePrinter() { return vq::printer::current(); }

void TVitHoofdForm::PrinterInstellen() {
    vq::printer::setupDialog(this);
    if (!Inibestand().writeString(Sectie(), "HuidigePrinter", GeefHuidigePrinter())) MeldSchrijfFout();
}

void TVitHoofdForm::Afdrukinstellingen() {
    SetOpslagPrinter();
    WinPrinterLees();
    const bool WasGewijzigd = Gewijzigd;
    struct Terug {
        bool Was;
        ~Terug() { Gewijzigd = Was; }
    } Terug{WasGewijzigd};
    if (AfdrukInstellingenHooks().ToonAfdrukinstellingen) AfdrukInstellingenHooks().ToonAfdrukinstellingen(*this);
}

// ---- preferences

void TVitHoofdForm::StandaardVoorkeuren(TVoorkeuren& V) {
    V = TVoorkeuren{};
    const QSize Scherm = vq::screenSize();
    V.Breedte = std::min(SchaalDPI(855), Scherm.width());
    V.Hoogte = std::min(SchaalDPI(V.FormGrootte * 71), Scherm.height());
    V.PosX = std::max(0, (Scherm.width() - V.Breedte) / 2);
    V.PosY = std::max(0, (Scherm.height() - V.Hoogte) / 2);
}

void TVitHoofdForm::LeesVoorkeuren(const rt::IniFile& Ini, const AnsiString& S, TVoorkeuren& V) {
    V.PosX = Ini.readInteger(S, "PosX", V.PosX);
    V.PosY = Ini.readInteger(S, "PosY", V.PosY);
    V.Breedte = Ini.readInteger(S, BreedteSleutel, V.Breedte);
    V.Hoogte = Ini.readInteger(S, "Hoogte", V.Hoogte);
    V.FormGrootte = Ini.readInteger(S, "FormGrootte", V.FormGrootte);
    V.Hintpauze = Ini.readInteger(S, "Hintpauze", V.Hintpauze);
    V.Afdrukwijze = Ini.readInteger(S, "Afdrukwijze", V.Afdrukwijze);
    V.RSSProductserviceMode = Ini.readInteger(S, "RSS Productservice mode", V.RSSProductserviceMode);
    V.DisplayPathMode = Ini.readInteger(S, "DisplayPathMode", V.DisplayPathMode);
    V.WindowsState = Kap255(Ini.readString(S, "WindowsState", V.WindowsState));
    V.Kleur = Kap255(Ini.readString(S, "Kleur", V.Kleur));
    V.Font = Kap255(Ini.readString(S, "Font", V.Font));
    V.Automatische_opslag = Ini.readBool(S, "Automatische_opslag", V.Automatische_opslag);
    V.Hints = Ini.readBool(S, "Hints", V.Hints);
    V.GebruikEenvoudigValutaSymbool = Ini.readBool(S, "GebruikEenvoudigValutaSymbool", V.GebruikEenvoudigValutaSymbool);
    V.Overstrikemode = Ini.readBool(S, "Overstrikemode", V.Overstrikemode);
    V.GebruikWord = Ini.readBool(S, "GebruikWord", V.GebruikWord);
    V.MetPDF = Ini.readBool(S, "MetPDF", V.MetPDF);
}

bool TVitHoofdForm::SchrijfVoorkeuren(rt::IniFile& Ini, const AnsiString& S, const TVoorkeuren& V) {
    bool Gelukt = Ini.writeInteger(S, "FormGrootte", V.FormGrootte);
    Gelukt = Ini.writeString(S, "Kleur", V.Kleur) && Gelukt;
    Gelukt = Ini.writeString(S, "Font", V.Font) && Gelukt;
    Gelukt = Ini.writeInteger(S, "Hintpauze", V.Hintpauze) && Gelukt;
    Gelukt = Ini.writeInteger(S, "Afdrukwijze", V.Afdrukwijze) && Gelukt;
    Gelukt = Ini.writeInteger(S, "RSS Productservice mode", V.RSSProductserviceMode) && Gelukt;
    Gelukt = Ini.writeInteger(S, "DisplayPathMode", V.DisplayPathMode) && Gelukt;
    Gelukt = Ini.writeBool(S, "Automatische_opslag", V.Automatische_opslag) && Gelukt;
    Gelukt = Ini.writeBool(S, "Hints", V.Hints) && Gelukt;
    Gelukt = Ini.writeBool(S, "GebruikWord", V.GebruikWord) && Gelukt;
    Gelukt = Ini.writeBool(S, "MetPDF", V.MetPDF) && Gelukt;
    Gelukt = Ini.writeBool(S, "GebruikEenvoudigValutaSymbool", V.GebruikEenvoudigValutaSymbool) && Gelukt;
    Gelukt = Ini.writeBool(S, "Overstrikemode", V.Overstrikemode) && Gelukt;
    return Gelukt;
}

void TVitHoofdForm::HaalPersoonlijkeInstellingen() {
    LogOpstartStap("TVitHoofdForm.HaalPersoonlijkeInstellingen");
    EenvoudigValutaSymbool = false;
    Valutasymbool = "\x80";
    TVoorkeuren V;
    StandaardVoorkeuren(V);
    LeesVoorkeuren(GeefGebruikersIni(), Sectie(), V);
    if (netwerkIni_) LeesVoorkeuren(*netwerkIni_, "Voorkeuren", V);
    V.Kleur = rt::upperCase(V.Kleur);
    // A size below 1 would scale the window to nothing.
    if (V.FormGrootte < 1) V.FormGrootte = 9;
    V.FormGrootte = std::max<Int32>(1, std::min(V.FormGrootte, SchermEenheid()));
    const QSize Scherm = vq::screenSize();
    V.Breedte = std::min(std::max(V.Breedte, SchaalDPI(V.FormGrootte * 95)), Scherm.width());
    V.Hoogte = std::min(std::max(V.Hoogte, SchaalDPI(V.FormGrootte * 71)), Scherm.height());
    V.PosX = std::min(std::max(V.PosX, 0), std::max(0, Scherm.width() - V.Breedte));
    V.PosY = std::min(std::max(V.PosY, 0), std::max(0, Scherm.height() - V.Hoogte));
    VerwerkVoorkeuren(V);
    // A window closed maximised opens maximised when it is first shown; the bounds just set are the ones
    // it returns to.
    if (!isVisible() && rt::sameText(V.WindowsState, "Maximaal")) setWindowState(windowState() | Qt::WindowMaximized);
}

void TVitHoofdForm::VerwerkVoorkeuren(TVoorkeuren V) {
    voorkeuren_ = V;
    if (!V.Kleur.empty()) {
        const char Letter = V.Kleur[0];
        // While read-only the scheme 'R' stays; the letter is the scheme to return to.
        if (AlleenLezen && KleurSchema == 'R') {
            if (VulKleurTabel(Letter, BestandsStatus, MeerDan256Kleuren())) {
                NormaalKleurSchema = Letter;
                VulKleurTabel('R', BestandsStatus, MeerDan256Kleuren());
            }
        } else {
            ZetKleurSchema(Letter);
        }
    }
    AutomatischOpslaanAan = V.Automatische_opslag;
    SetHints(V.Hints);
    if (V.Hints) vq::setHintPause(V.Hintpauze);
    ZetEenvoudigValutaSymbool(V.GebruikEenvoudigValutaSymbool);
    SetOverwriteMode(V.Overstrikemode);
    SetRSSModus(V.RSSProductserviceMode);
    MapWeergaveModus = V.DisplayPathMode == 0 ? 1 : V.DisplayPathMode == 1 ? 2 : 0;
    SetAfdrukwijze(V.Afdrukwijze);
    SetGebruikWord(V.GebruikWord);
    SetMetPDF(V.MetPDF);
    VerwerkFont(V);
}

void TVitHoofdForm::ZetVoorkeuren(const TVoorkeuren& V) {
    VerwerkVoorkeuren(V);
    if (!SchrijfVoorkeuren(GeefGebruikersIni(), Sectie(), V)) MeldSchrijfFout();
}

// ---- recent files

void TVitHoofdForm::HaalBestandsNamen() {
    LogOpstartStap("TVitHoofdForm.HaalBestandsNamen");
    for (int N = 0; N <= 9; ++N) {
        const AnsiString Naam = Inibestand().readString(Sectie(), "Bestandsnaam" + std::to_string(N), "");
        if (!Naam.empty()) RecenteBestanden.add(Naam);
    }
}

void TVitHoofdForm::SchrijfBestandsNamen() {
    bool Gelukt = true;
    for (int N = 0; N <= 9; ++N)
        Gelukt = Inibestand().writeString(Sectie(), "Bestandsnaam" + std::to_string(N),
                                          N < RecenteBestanden.count() ? RecenteBestanden[N] : AnsiString()) &&
                 Gelukt;
    if (!Gelukt) MeldSchrijfFout();
}

void TVitHoofdForm::RegistreerHuidigBestand() {
    if (FoutenDoorgeven) return;
    // The migration tool's slave opens each return it exports only to read it, and releases it again: the
    // returns are not the user's recent ones, their folder is not the user's, and none stays open for a
    // recovery to reopen. The user's settings stay as they were, and a run of thousands of returns does not
    // write the settings file for each.
    if (IsMigrationSlave()) {
        VulCaption();
        return;
    }
    if (BestandOpen()) {
        // The file itself, with its extension as it is spelt: reopened by the name alone, a folder that holds the
        // return's name with the extension in other letters too (copied from Windows) would give the other file.
        const AnsiString Bestand = HuidigBestand.empty() ? HuidigBestand : AangifteBestand();
        if (RecenteBestanden.count() > 0 && RecenteBestanden[0].empty()) RecenteBestanden.setString(0, Bestand);
        else RecenteBestanden.insert(0, Bestand);
    } else if (RecenteBestanden.count() > 0 && !RecenteBestanden[0].empty()) {
        RecenteBestanden.insert(0, "");
    }
    // Two entries are one when they name one file: an older entry without its extension names the file it opens.
    // Names compare exactly: the file system tells "Klant" from "klant".
    std::vector<AnsiString> Bestanden;
    for (Int32 I = 0; I < RecenteBestanden.count(); ++I)
        Bestanden.push_back(RecenteBestanden[I].empty() ? AnsiString() : AangifteBestandVan(RecenteBestanden[I]));
    for (Int32 I = 0; I < RecenteBestanden.count(); ++I)
        for (Int32 J = RecenteBestanden.count() - 1; J > I; --J)
            if (Bestanden[static_cast<std::size_t>(J)] == Bestanden[static_cast<std::size_t>(I)]) {
                RecenteBestanden.remove(J);
                Bestanden.erase(Bestanden.begin() + J);
            }
    WijzigBestandsMenu();
    SchrijfBestandsNamen();
    if (IsGeldigOpslaggebied(Opslaggebied, false)) {
        // The folder the office's network file names for its Windows machines ("K:\Klanten\IB2020") stays theirs:
        // this machine remembers its own folder in its own settings.
        if (netwerkIni_ && IsWindowsPad(netwerkIni_->readString(Sectie(), "Dir_DitJaar", "")))
            Inibestand().WriteDirectory(Sectie(), "Dir_DitJaar", MetBackslash(Opslaggebied));
        else
            SchrijfDirectory(Sectie(), "Dir_DitJaar", MetBackslash(Opslaggebied));
    }
    if (!Onbewaakt) {
        bool Gelukt = Inibestand().writeString(Sectie(), "Huidige_Bestand", HuidigBestand);
        Gelukt = Inibestand().writeInteger(Sectie(), "Huidig_DocumentID", DocumentID) && Gelukt;
        // A return held read-only has no lock of ours that a reopen after a crash could release.
        const bool ZonderLock = BestandOpen() && AlleenLezen && !HoudtLock(HuidigBestand);
        Gelukt = Inibestand().writeBool(Sectie(), "Huidig_AlleenLezen", ZonderLock) && Gelukt;
        if (!Gelukt) MeldSchrijfFout();
    }
    VulCaption();
}

void TVitHoofdForm::WijzigBestandsMenu() {
    for (Int32 I = RecenteBestanden.count() - 1; I >= 1; --I) {
        const AnsiString& Naam = RecenteBestanden[I];
        if (Naam.empty()) {
            RecenteBestanden.remove(I);
            continue;
        }
        const AnsiString Bestand = AangifteBestandVan(Naam);
        if (OpVasteOfNetwerkSchijf(Bestand) && !rt::files::fileExists(Bestand)) RecenteBestanden.remove(I);
    }
    if (OnBestandsMenu) OnBestandsMenu(RecenteBestanden);
}

// ---- commands

bool TVitHoofdForm::KiesDirectory(AnsiString& Map, const AnsiString& Sleutel, const AnsiString& Titel) {
    AnsiString Gekozen = Map;
    if (!VraagDir(Titel, Gekozen, Map)) return false;
    if (!SchrijfDirectory(Sectie(), Sleutel, Gekozen)) MeldSchrijfFout();
    Map = MetBackslash(Gekozen);
    return true;
}

namespace {
QWidget* FocusVenster() { return QApplication::focusWidget(); }
}  // namespace

void TVitHoofdForm::Knippen() { vq::sendMessage(FocusVenster(), vq::msg::WM_CUT); }
void TVitHoofdForm::Kopieren() { vq::sendMessage(FocusVenster(), vq::msg::WM_COPY); }
void TVitHoofdForm::Plakken() { vq::sendMessage(FocusVenster(), vq::msg::WM_PASTE); }
void TVitHoofdForm::OngedaanMaken() { vq::sendMessage(FocusVenster(), vq::msg::WM_UNDO); }

bool TVitHoofdForm::KanOngedaanMaken() {
    std::int16_t Kan = 0;
    QWidget* W = FocusVenster();
    if (!W) return false;
    vq::sendMessage(W, vq::msg::EM_CANUNDO, 0, reinterpret_cast<std::intptr_t>(&Kan));
    return Kan != 0;
}

void TVitHoofdForm::Schermafdruk() {
    vq::setCursor(vq::Cursor::Wait);
    struct Terug {
        ~Terug() { vq::setCursor(vq::Cursor::Default); }
    } Terug;
    PrintScherm(this);
}

void TVitHoofdForm::Rekenmachine() {
    QWidget* Doel = dynamic_cast<TKolomGrid*>(activeControl());
    ToonRekenmachine(this, Doel, 0, "");
}

AnsiString TVitHoofdForm::GeefPumCode() {
    const TKorvalinINI& Ini = Inibestand();
    return Ini.sectionExists("PumWin" + VolgendJaarTekst + "Classic") || Ini.sectionExists("PumWin" + VolgendJaarTekst)
               ? "j"
               : "n";
}
