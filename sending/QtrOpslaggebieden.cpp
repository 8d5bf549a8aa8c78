/*
 * Finds and stores the folders used to exchange files with the sending program, and looks up send
 * files and reports in them. HaalQTRdirsUitINI fills the shared folder variables from the local,
 * network and program settings; the Geef functions derive paths from these at the moment of the
 * call, so they are meaningful after it has run. The Zet functions for a folder change the
 * variable together with its entry in the settings files. The Vind functions open a folder through
 * OpenOpslagMap and try a name with several endings, and the Zoek functions reduce that result to
 * a path.
 */
#include "sending/QtrOpslaggebieden.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>

#include "foundation/ExtFunc.h"
#include "foundation/Hooks.h"
#include "foundation/KorvalinIni.h"
#include "foundation/Bestanden.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/WinError.h"

namespace {

using rt::Int32;

constexpr const char* OpslagSectieBapi = "Bapi";
constexpr const char* OpslagSectieQTR = "QTR";

// A folder under a base that ends in a separator; "Verzenden" under no base stays relative, as the
// composed name was.
AnsiString opslagSubmap(const AnsiString& Basis, const char* Naam) {
    return Basis.empty() ? AnsiString(Naam) + "/" : MetBackslash(Basis + Naam);
}

// Empty text, and text that is neither true, false nor a number, gives Standaard. A number counts
// as true unless it is 0, so "2" is true.
bool opslagIsWaar(const AnsiString& Tekst, bool Standaard) {
    const AnsiString T = rt::trim(Tekst);
    if (T.empty()) return Standaard;
    if (rt::sameText(T, "true")) return true;
    if (rt::sameText(T, "false")) return false;
    Int32 Getal = 0;
    return StrNaarInt(T, Getal) ? Getal != 0 : Standaard;
}

void opslagLogStap(const AnsiString& Stap) {
    if (HeeftHoofdvenster() && Hoofdvenster().LogOpstartStap) Hoofdvenster().LogOpstartStap(Stap);
}

QtrMapKiezer& opslagMapKiezer() {
    static QtrMapKiezer Kiezer;
    return Kiezer;
}

// The network settings file when it has a name and exists.
std::unique_ptr<rt::IniFile> opslagNetwerkIni() {
    const AnsiString Naam = GetKorvalinNetwerkIniNaam();
    if (Naam.empty() || !rt::files::fileExists(Naam)) return nullptr;
    return std::make_unique<rt::IniFile>(Naam);
}

bool opslagGeldigeModus(const AnsiString& Modus) { return rt::sameText(Modus, "db") || rt::sameText(Modus, "Classic"); }

}  // namespace

// Takes the digits up to and including the character after the first point and drops the point:
// "12.7" and "12.75" both give 127, "9.1.3" gives 91. Text without a point gives 0.
Int32 QTRVersieAlsGetal(const AnsiString& Tekst) {
    const size_t Punt = Tekst.find('.');
    if (Punt == AnsiString::npos) return 0;
    const size_t Einde = std::min(Tekst.size(), Punt + 2);
    Int32 Getal = 0;
    bool Cijfers = false;
    for (size_t i = 0; i < Einde; ++i) {
        const char C = Tekst[i];
        if (C < '0' || C > '9') continue;
        Cijfers = true;
        // Tested before the multiplication, so the largest value reached is 100000000 * 10 + 9,
        // which fits in 32 bits.
        if (Getal > 100000000) break;  // a version of that length is damaged input, not a version
        Getal = Getal * 10 + (C - '0');
    }
    return Cijfers ? Getal : 0;
}

// Settings are layered: the local file first, then non-empty folders from the network file over
// it, then "QTR.INI" for mode and version. False with a text in Fout means that the sending
// program cannot be used; some variables may have changed by then. With StartQTR off, a missing
// program or "QTR.INI" is no error, but an unusable data folder still is.
bool HaalQTRdirsUitINI(AnsiString& Fout) {
    AnsiString Stap = "init";
    opslagLogStap("HaalQTRdirsUitINI");
    Fout.clear();
    StartQTR = true;
    // Step 2 sets these flags but does not clear them, so a repeated call has to start from
    // nothing.
    UitNetwerk = {};
    NetwerkIniGevonden = false;
    try {
        // 1
        Stap = "Lezen uit KorvalinLokaal.ini";
        {
            KorvalinIniRef Ini = GeefKorvalinINI();
            // Without a local file the folders keep the values they had.
            if (Ini) {
                Bapi_DIR = Ini->ReadDirectory(OpslagSectieBapi, "Bapi_DIR");
                Bapi_DIR_PROG = Ini->ReadDirectory(OpslagSectieBapi, "Bapi_DIR_PROG");
                In_Dir = Ini->ReadDirectory(OpslagSectieBapi, "In_Dir");
                Uit_dir = Ini->ReadDirectory(OpslagSectieBapi, "Uit_dir");
                Dir_VerzendverslagQTR = Ini->ReadDirectory(OpslagSectieBapi, "Dir_Verzendverslag");
                Web_dir = Ini->ReadDirectory(OpslagSectieBapi, "Web_dir");
                TEMP_dir = Ini->ReadDirectory(OpslagSectieBapi, "TEMP_dir");
                LocalSettingsBapiDir = Ini->readBool(OpslagSectieBapi, "LocalSettingsBapiDir", false);
            }
            VrijgevenKorvalinINI(Ini);
        }
        if (HeeftHoofdvenster() && Hoofdvenster().Inibestand && Hoofdvenster().Inibestand() &&
            Hoofdvenster().LeesInstelling)
            StartQTR = opslagIsWaar(
                Hoofdvenster().LeesInstelling(Hoofdvenster().Inibestand()->ProgrammaSectie, "StartQTR", "1"), true);
        // 2
        Stap = "Lezen uit KorvalinNetwerk.ini";
        AnsiString NetwerkModus, NetwerkVersie;
        std::unique_ptr<rt::IniFile> Netwerk = opslagNetwerkIni();
        if (Netwerk) {
            NetwerkIniGevonden = true;
            struct TNetwerkSleutel {
                const char* Sleutel;
                AnsiString* Waarde;
                bool* Vlag;
            };
            const std::array<TNetwerkSleutel, 6> Sleutels{{
                {"Bapi_DIR", &Bapi_DIR, &UitNetwerk.Bapi_DIR},
                {"Bapi_DIR_PROG", &Bapi_DIR_PROG, &UitNetwerk.Bapi_DIR_PROG},
                {"In_Dir", &In_Dir, &UitNetwerk.In_Dir},
                {"Dir_Verzendverslag", &Dir_VerzendverslagQTR, &UitNetwerk.Dir_Verzendverslag},
                {"Web_dir", &Web_dir, &UitNetwerk.Web_dir},
                {"Uit_dir", &Uit_dir, &UitNetwerk.Uit_dir},
            }};
            for (const TNetwerkSleutel& S : Sleutels) {
                // With LocalSettingsBapiDir on, the local data folder wins over the network's; the
                // other five keys still follow the network.
                if (S.Waarde == &Bapi_DIR && LocalSettingsBapiDir) continue;
                const AnsiString Map = OpslaggebiedMetSlash(Netwerk->readString(OpslagSectieBapi, S.Sleutel, ""));
                if (Map.empty()) continue;
                *S.Waarde = Map;
                *S.Vlag = true;
            }
            // The default equals no valid mode, so a network file without this key counts as
            // different in step 5 and is brought up to date.
            NetwerkModus = Netwerk->readString(OpslagSectieQTR, "QtrMode", "Niet_gevonden");
            NetwerkVersie = VerwijderVersieNegen(Netwerk->readString(OpslagSectieQTR, "Versie", "0.0"));
        }
        // 3
        Stap = "Controleren QTR programmabestanden";
        // Waits until both files are read, since either may supply the folder. A data folder
        // /data/qtr/ gives /data/qtr/DLL/.
        if (Bapi_DIR_PROG.empty() && !Bapi_DIR.empty()) Bapi_DIR_PROG = GeefQTRGegevensMap() + "DLL/";
        // Either program will do, because the mode that tells them apart is not known until step
        // 4.
        if (StartQTR && !rt::files::fileExists(GeefQTRProgrammaMap() + "QtrDb.exe") &&
            !rt::files::fileExists(GeefQTRProgrammaMap() + "QtrClassic.exe")) {
            Fout = AnsiString("Quatrellon is niet gevonden op uw systeem.\r\nDownload en installeer Quatrellon vanaf:\r\n") +
                   QtrDownloadAdres;
            return false;
        }
        // 4
        Stap = "Controleren QTR.ini";
        bool ModusGeldig = false;
        const AnsiString IniNaam = GeefQTRIniNaam();
        if (rt::files::fileExists(IniNaam)) {
            try {
                rt::IniFile QtrIni(IniNaam);
                QtrMode = QtrIni.readString(OpslagSectieQTR, "QtrMode", "Niet_gevonden");
                QTRVersie = VerwijderVersieNegen(QtrIni.readString(OpslagSectieQTR, "Versie", "Niet_gevonden"));
                QTRVersieNummer = QTRVersieAlsGetal(QTRVersie);
                // Keeping "QTR.INI" in step is best effort.
                if (!Bapi_DIR.empty()) QtrIni.writeString(OpslagSectieBapi, "Bapi_DIR", Bapi_DIR);
                else Bapi_DIR = QtrIni.readString(OpslagSectieBapi, "Bapi_DIR", "");
                // Set last, so an exception on a line above leaves it false and step 5 takes the
                // network's mode and version.
                ModusGeldig = opslagGeldigeModus(QtrMode);
            } catch (const std::exception& e) {
                if (StartQTR) {
                    Fout = "Fout bij lezen " + IniNaam + "\r\n" + e.what();
                    return false;
                }
            }
        } else if (StartQTR) {
            Fout = "Bestand niet gevonden:\r\n" + IniNaam + "\r\n" + "De installatie is niet correct uitgevoerd en/of " +
                   "\r\n" + "het opslaggebied programmabestanden is onjuist. ";
            return false;
        }
        // 5
        if (Netwerk) {
            if (!ModusGeldig) {
                QtrMode = NetwerkModus;
                QTRVersie = NetwerkVersie;
                QTRVersieNummer = QTRVersieAlsGetal(QTRVersie);
            } else if (!rt::sameText(NetwerkModus, QtrMode) || !rt::sameText(NetwerkVersie, QTRVersie)) {
                Stap = "Bijwerken KorvalinNetwerk.ini";
                // A write that fails is passed over: the values in use already come from
                // "QTR.INI", and the next call compares again.
                try {
                    // A "9" before a version like 12.7 keeps old readers from taking it for a lower one.
                    const AnsiString Versie = QTRVersie.size() > 2 && QTRVersie[2] == '.' ? "9" + QTRVersie : QTRVersie;
                    Netwerk->writeString(OpslagSectieQTR, "QtrMode", QtrMode);
                    // For 12.7 the third character is the point, so 912.7 is written; 9.1 goes in
                    // unchanged.
                    Netwerk->writeString(OpslagSectieQTR, "Versie", Versie);
                } catch (const std::exception&) {
                }
            }
        }
        // 6
        Stap = "Set USeQTRdatabase";
        // Has to follow step 5, which may still replace QtrMode; GeefQTRProgrammaNaam and
        // IsQTRInstantie rely on the result.
        QTRDatabaseModus = rt::sameText(QtrMode, "db");
        // 7
        Stap = "Check BAPI_DIR";
        AnsiString Melding;
        // This check ends the call because the default folders hang under Bapi_DIR. An unusable
        // In_Dir does not: it is replaced below by EKA/ under that folder.
        if (!OKdir(Bapi_DIR, Melding, false, false)) {
            Fout = "Opslaggebied gegevens Quatrellon:\r\n" + Bapi_DIR + "\r\n" + Melding;
            return false;
        }
        // 8
        if (!OKdir(In_Dir, Melding, false, false)) In_Dir = GeefQTRGegevensMap() + "EKA/";
        return true;
    } catch (const std::exception& e) {
        Fout = "Fout in HaalQTRdirsUitINI (" + Stap + "): " + "\r\n" + e.what();
        return false;
    }
}

bool UitMapIngesteld() { return !Uit_dir.empty(); }
bool WebMapIngesteld() { return !Web_dir.empty(); }

AnsiString GeefQTRGegevensMap() { return MetBackslash(Bapi_DIR); }
AnsiString GeefQTRProgrammaMap() { return MetBackslash(Bapi_DIR_PROG); }
AnsiString GeefInMap() { return MetBackslash(In_Dir); }
AnsiString GeefUitMap() { return MetBackslash(Uit_dir); }
AnsiString GeefStandaardVerzendMap() {
    return opslagSubmap(opslagSubmap(GeefQTRGegevensMap(), "Verzenden"), "EDIfact");
}
// Uit_dir goes first. Without a data folder the answer is empty, where the default would have been
// a relative path.
AnsiString GeefVerzendMap() {
    if (UitMapIngesteld()) return GeefUitMap();
    if (!Bapi_DIR.empty()) return GeefStandaardVerzendMap();
    return {};
}
AnsiString GeefVerzendMapWeb() { return WebMapIngesteld() ? MetBackslash(Web_dir) : GeefVerzendMap(); }
AnsiString GeefVerzendverslagMap() {
    return Dir_VerzendverslagQTR.empty() ? opslagSubmap(GeefQTRGegevensMap(), "Verzendverslagen")
                                      : MetBackslash(Dir_VerzendverslagQTR);
}
// Both list files move along with Uit_dir, but this one is then called Waiting2.bpi, while the
// status list keeps its name.
AnsiString GeefWachtlijstNaam() {
    if (UitMapIngesteld()) return GeefUitMap() + "Waiting2.bpi";
    return opslagSubmap(GeefQTRGegevensMap(), "Status") + "Waiting.bpi";
}
AnsiString GeefStatuslijstNaam() {
    if (UitMapIngesteld()) return GeefUitMap() + "Processing.bpi";
    return opslagSubmap(GeefQTRGegevensMap(), "Status") + "Processing.bpi";
}
AnsiString GeefQTRIniNaam() { return GeefQTRProgrammaMap() + "QTR.INI"; }
AnsiString GeefQTRProgrammaNaam() { return QTRDatabaseModus ? "QtrDb.exe" : "QtrClassic.exe"; }
AnsiString GeefNetwerkIniMap() { return MetBackslash(MapVanPad(GetKorvalinNetwerkIniNaam())); }

// Pads to two digits: 7 gives inst07, 12 gives inst12 and 123 gives inst123.
AnsiString InstantieSleutel(Int32 N) {
    AnsiString Getal = std::to_string(N);
    if (Getal.size() < 2) Getal.insert(0, 2 - Getal.size(), '0');
    return "inst" + Getal;
}

// Writes a folder to the local file and brings the network file in line; an empty Map removes the
// entry. Without VoorNetwerk the network's entry is deleted, since HaalQTRdirsUitINI would
// otherwise let it override the local one. Errors are shown and not passed on, so the caller goes
// on as after a success.
void ZetOpslaggebiedInIni(const AnsiString& Map, const AnsiString& Sleutel, bool VoorNetwerk) {
    try {
        // 1: there are no drive letters; a folder must be absolute.
        if (!Map.empty()) {
            if (Map[0] != '/') throw rt::Exception("Aanduiding schijf of netwerk ontbreekt of is onjuist");
            rt::files::forceDirectories(Map);
        }
        // 2: there is no settings file in a Windows folder here.
        KorvalinIniRef Ini = GeefKorvalinINI();
        try {
            if (Ini) {
                if (Map.empty()) {
                    Ini->deleteKey(OpslagSectieBapi, Sleutel);
                    if ((Sleutel == "Uit_dir" || Sleutel == "Web_dir") && Ini->AdminIni() &&
                        rt::files::fileExists(Ini->AdminIni()->fileName()) &&
                        CanWriteToIniFile(Ini->AdminIni()->fileName()))
                        Ini->AdminIni()->deleteKey(OpslagSectieBapi, Sleutel);
                } else {
                    Ini->WriteDirectory(OpslagSectieBapi, Sleutel, Map);
                }
            }
        } catch (...) {
            // Released here as well, before the error goes to the outer handler that shows it.
            VrijgevenKorvalinINI(Ini);
            throw;
        }
        VrijgevenKorvalinINI(Ini);
        // 3
        if (std::unique_ptr<rt::IniFile> Netwerk = opslagNetwerkIni()) {
            if (VoorNetwerk && !Map.empty()) Netwerk->writeString(OpslagSectieBapi, Sleutel, NaarUNCPad(Map));
            else Netwerk->deleteKey(OpslagSectieBapi, Sleutel);
        }
    } catch (const std::exception& e) {
        // 4
        ErrorMessage("Fout bij het wijzigen of aanmaken van het opslaggebied\r\n" + Map + "\r" + "\n" + e.what(), mtError,
                     mbOK, 0, false);
    }
}

namespace {

// The value goes into the all-users file first: an account that may not change it there is stopped.
bool opslagRechtenOk(const AnsiString& Sleutel, const AnsiString& Map, bool VoorNetwerk, const char* Regel2) {
    // The write is tried first even when VoorNetwerk is set. If it fails and no all-users file
    // exists, there is no entry there to contradict the new one, so the change may go on.
    if (ZetInIniAdmin(OpslagSectieBapi, Sleutel, Map) || VoorNetwerk) return true;
    KorvalinIniRef Ini = GeefKorvalinINI();
    const bool AdminBestaat = Ini && Ini->AdminIni() && rt::files::fileExists(Ini->AdminIni()->fileName());
    VrijgevenKorvalinINI(Ini);
    if (!AdminBestaat) return true;
    ToonMelding(AnsiString("Uw account heeft onvoldoende rechten om het \r\n") + Regel2 +
                    "\r\nSluit het programma af, meld u af bij Windows en \r\nmeld u weer aan met een Administrator "
                    "account.\r\nStart dan het programma op met Administrator rechten \r\n(klik met de "
                    "rechtermuistoets op het programma-icoon)",
                mtWarning, mbOK);
    return false;
}

}  // namespace

// The variable is set last: an answer other than Ignore, or a lack of rights, leaves the folder in
// use as it was. Which program file is looked for depends on QTRDatabaseModus.
void ZetQTRProgrammaMap(const AnsiString& Invoer, bool VoorNetwerk) {
    const AnsiString Map = UNCPadZonderSlash(Invoer);
    if (!rt::files::fileExists(MetBackslash(Map) + GeefQTRProgrammaNaam()) &&
        ToonMelding("Programmabestand Quatrellon \r\nniet gevonden in :\r\n" + Map, mtWarning, mbOK | mbIgnore) !=
            mrIgnore)
        return;
    if (!opslagRechtenOk("Bapi_DIR_PROG", Map, VoorNetwerk, "opslaggebied programmabestanden QTR te wijzigen.")) return;
    ZetOpslaggebiedInIni(Map, "Bapi_DIR_PROG", VoorNetwerk);
    Bapi_DIR_PROG = Map;
}

void ZetQTRGegevensMap(const AnsiString& Invoer, bool VoorNetwerk) {
    const AnsiString Map = UNCPadZonderSlash(Invoer);
    if (!opslagRechtenOk("Bapi_DIR", Map, VoorNetwerk, "opslaggebied gegevens QTR te wijzigen.")) return;
    ZetOpslaggebiedInIni(Map, "Bapi_DIR", VoorNetwerk);
    Bapi_DIR = Map;
}

// A choice equal to the default folder is stored as empty. UitMapIngesteld is then false, the list
// files stay under Status, and the send folder follows a later change of Bapi_DIR.
void ZetUitMap(const AnsiString& Invoer, bool VoorNetwerk) {
    Uit_dir = UNCPadZonderSlash(Invoer);
    if (!Uit_dir.empty() && ZelfdePad(Uit_dir, GeefStandaardVerzendMap())) Uit_dir.clear();
    ZetOpslaggebiedInIni(Uit_dir, "Uit_dir", VoorNetwerk);
}

// The comparison is with GeefVerzendMap, which depends on Uit_dir; when both change, ZetUitMap has
// to run first.
void ZetWebMap(const AnsiString& Invoer, bool VoorNetwerk) {
    Web_dir = UNCPadZonderSlash(Invoer);
    if (!Web_dir.empty() && ZelfdePad(Web_dir, GeefVerzendMap())) Web_dir.clear();
    ZetOpslaggebiedInIni(Web_dir, "Web_dir", VoorNetwerk);
}

void ZetInMap(const AnsiString& Invoer, bool VoorNetwerk) {
    In_Dir = UNCPadZonderSlash(Invoer);
    ZetOpslaggebiedInIni(In_Dir, "In_Dir", VoorNetwerk);
}

// As in ZetUitMap, the default folder is stored as empty, so that GeefVerzendverslagMap goes on
// deriving it from Bapi_DIR.
void ZetVerzendverslagMap(const AnsiString& Invoer, bool VoorNetwerk) {
    Dir_VerzendverslagQTR = UNCPadZonderSlash(Invoer);
    if (!Dir_VerzendverslagQTR.empty() &&
        ZelfdePad(Dir_VerzendverslagQTR, opslagSubmap(GeefQTRGegevensMap(), "Verzendverslagen")))
        Dir_VerzendverslagQTR.clear();
    ZetOpslaggebiedInIni(Dir_VerzendverslagQTR, "Dir_Verzendverslag", VoorNetwerk);
}

void ZetQtrMapKiezer(QtrMapKiezer Kiezer) { opslagMapKiezer() = std::move(Kiezer); }

bool KiesWebMap() {
    AnsiString Map;
    if (!opslagMapKiezer() ||
        !opslagMapKiezer()("Opslaggebied via Webservice te verzenden bestanden", Map, GeefVerzendMapWeb()))
        return false;
    // The flag tells whether the folder in use came from the network file; if so, the new one is
    // written there too.
    ZetWebMap(Map, UitNetwerk.Web_dir);
    return true;
}

// Counts from inst00 until a key is missing, so with inst00, inst01 and inst03 the last is not
// found; an empty value is skipped without ending the count. Folders are added to what Lijst
// already holds, and the result tells whether one was added, even if an error stopped the reading.
bool IniReadQTRinstanties(rt::StringList& Lijst) {
    if (!HeeftHoofdvenster() || !Hoofdvenster().InstellingBestaat || !Hoofdvenster().LeesDirectory) return false;
    bool Toegevoegd = false;
    try {
        for (Int32 N = 0; Hoofdvenster().InstellingBestaat("QtrInstanties", InstantieSleutel(N)); ++N) {
            const AnsiString Map = Hoofdvenster().LeesDirectory("QtrInstanties", InstantieSleutel(N), "");
            if (Map.empty()) continue;
            Lijst.add(Map);
            Toegevoegd = true;
        }
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in IniReadQTRinstanties: \r\n") + e.what());
    }
    return Toegevoegd;
}

// Rejects a folder only in database mode with at least one instance listed; without a list there
// is nothing to compare with, and the answer is true.
bool IsQTRInstantie(const AnsiString& Map) {
    if (!QTRDatabaseModus) return true;
    rt::StringList Lijst;
    if (!IniReadQTRinstanties(Lijst)) return true;
    for (int i = 0; i < Lijst.count(); ++i)
        if (ZelfdePad(Map, Lijst[i])) return true;
    return false;
}

// Opens a folder in one of two ways. A folder below the data folder that is not set separately is
// opened from the data folder with the rest as a relative path, so that a link on the way can be
// reported; for /data/qtr/Verzenden/EDIfact/ the rest is Verzenden/EDIfact/. The data folder
// itself and separately set folders are opened by their full path. On failure Melding holds the
// reason.
bool OpenOpslagMap(const AnsiString& Map, rt::files::Folder& Uit, AnsiString& Melding, bool Maken) {
    Melding.clear();
    const AnsiString Gegevens = GeefQTRGegevensMap();
    const AnsiString Pad = MetBackslash(Map);
    bool Gezet = Pad == Gegevens;
    for (const AnsiString* Waarde : {&Uit_dir, &Web_dir, &Dir_VerzendverslagQTR, &In_Dir})
        Gezet = Gezet || (!Waarde->empty() && MetBackslash(*Waarde) == Pad);
    // The closing separator in Gegevens matters here: /data/qtr2/ does not start with /data/qtr/.
    const bool Binnen = !Gezet && !Gegevens.empty() && Pad.size() > Gegevens.size() && Pad.starts_with(Gegevens);
    bool Open;
    if (Binnen) {
        // The base has to exist before the open can start from it; the parts below it are left to
        // open, which is handed Maken.
        if (Maken && !rt::files::directoryExists(Gegevens)) rt::files::forceDirectories(Gegevens);
        Open = Uit.open(Gegevens, std::string_view(Pad).substr(Gegevens.size()), Maken);
    } else {
        if (Maken && !rt::files::directoryExists(Pad)) rt::files::forceDirectories(Pad);
        Open = Uit.open(Pad);
    }
    if (Open) return true;
    // Read at once, before other calls can change it.
    const int Fout = rt::lastError();
    if (Uit.failedOnLink())
        Melding = "Het opslaggebied (" + Uit.failedFolder() + ") is een koppeling naar een andere map en wordt niet gebruikt";
    else if (Fout == rt::winerr::kPathNotFound)
        Melding = "Het opslaggebied (" + Uit.failedFolder() + ") bestaat niet";
    else
        Melding = "Het opslaggebied (" + Uit.failedFolder() + ") kon niet worden geopend: " + rt::winErrorText(Fout);
    return false;
}

namespace {

// The first ending that exists wins. The empty one finds a name that already carries its
// extension.
constexpr std::initializer_list<const char*> VerzendbestandEindes = {".xbrl", ".xml", "", ".edi"};

// Only a regular file under a plain name counts: the name comes from a list on the share, and a link found
// there would be read, moved or deleted in place of the file it names. So does a folder of the data area that
// is a link: nothing is looked for through it.
std::optional<TQtrBestand> opslagZoekIn(const AnsiString& MapPad, const AnsiString& Naam,
                                        std::initializer_list<const char*> Eindes, std::vector<AnsiString>* Koppelingen) {
    if (!IsEnkeleBestandsnaam(Naam)) {
        ToonFout("Ongeldige bestandsnaam overgeslagen: " + Naam, true);
        return std::nullopt;
    }
    TQtrBestand Gevonden;
    AnsiString Melding;
    if (!OpenOpslagMap(MapPad, Gevonden.Map, Melding)) {
        // A folder that is missing or cannot be opened simply yields nothing; only a link is
        // reported.
        if (!Gevonden.Map.failedOnLink()) return std::nullopt;
        // With a list the caller receives a message once, however many names are looked up;
        // without one it is reported on the spot.
        if (!Koppelingen) ToonFout(Melding, true);
        else if (std::find(Koppelingen->begin(), Koppelingen->end(), Melding) == Koppelingen->end())
            Koppelingen->push_back(Melding);
        return std::nullopt;
    }
    for (const char* Einde : Eindes) {
        if (!Gevonden.Map.isRegularFile(Naam + Einde)) continue;
        Gevonden.Naam = Naam + Einde;
        return Gevonden;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TQtrBestand> VindVerzendbestandIn(const AnsiString& Map, const AnsiString& Naam,
                                                std::vector<AnsiString>* Koppelingen) {
    return opslagZoekIn(Map, Naam, VerzendbestandEindes, Koppelingen);
}

// The default folder is searched even when Uit_dir is set, and the web folder comes last; the
// first hit decides when a name exists in several.
std::optional<TQtrBestand> VindVerzendbestand(const AnsiString& Naam, std::vector<AnsiString>* Koppelingen) {
    if (UitMapIngesteld())
        if (auto B = VindVerzendbestandIn(GeefUitMap(), Naam, Koppelingen)) return B;
    if (auto B = VindVerzendbestandIn(GeefStandaardVerzendMap(), Naam, Koppelingen)) return B;
    if (WebMapIngesteld()) return VindVerzendbestandIn(GeefVerzendMapWeb(), Naam, Koppelingen);
    return std::nullopt;
}

// Unlike for send files, the bare name is not tried; a .pdf is preferred over the other endings.
std::optional<TQtrBestand> VindVerzendverslag(const AnsiString& Naam, std::vector<AnsiString>* Koppelingen) {
    return opslagZoekIn(GeefVerzendverslagMap(), Naam, {".pdf", ".rtf", ".txt", ".htm", ".xml", ".xbrl"}, Koppelingen);
}

// Gives just the path, empty when nothing is found; the opened folder from VindVerzendbestand is
// not passed on.
bool ZoekVerzendbestand(const AnsiString& Naam, AnsiString& Pad) {
    const auto B = VindVerzendbestand(Naam);
    Pad = B ? B->Pad() : AnsiString();
    return B.has_value();
}

bool ZoekVerzendverslag(const AnsiString& Naam, AnsiString& Pad) {
    const auto B = VindVerzendverslag(Naam);
    Pad = B ? B->Pad() : AnsiString();
    return B.has_value();
}
