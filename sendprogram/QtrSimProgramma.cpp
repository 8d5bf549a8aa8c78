/*
 * Turns a command line into either a one-off installation or a loop of processing passes, and
 * gathers the text to print along with an exit code. Installing writes the data folder into the
 * settings file; a later run reads it back from there into the shared Bapi_DIR, and sets Uit_dir
 * from its own arguments. Both must be set before the first pass, because the processing code
 * takes its folders from them.
 */
#include "sendprogram/QtrSimProgramma.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "sending/QtrBibliotheek.h"
#include "sending/QtrOpslaggebieden.h"
#include "sendprogram/QtrSimVerwerking.h"

namespace {

using rt::AnsiString;
using rt::Int32;

// Keeps the closing slash so that a file name can be appended directly: "/opt/q/prog" gives
// "/opt/q/", and a bare "prog" gives "./".
AnsiString qtrSimProgMap(const AnsiString& Pad) {
    const size_t Slash = Pad.find_last_of('/');
    return Slash == AnsiString::npos ? AnsiString("./") : Pad.substr(0, Slash + 1);
}

// An empty folder stays empty; a slash added to it would make it the root.
AnsiString qtrSimMetSlash(AnsiString Map) {
    if (!Map.empty() && Map.back() != '/') Map += '/';
    return Map;
}

// The texts with the simulation line are built in place by appending, not joined with + nor moved: GCC 12
// warns falsely about the inlined copy of a joined or moved temporary.
void qtrSimHulptekst(AnsiString& Uitvoer) {
    Uitvoer = "Quatrellon (simulatie)\n";
    Uitvoer += QtrSimSimulatieRegel;
    Uitvoer += "\n\nGebruik:\n"
               "  sendprogram --install <programmamap> <datamap>\n"
               "  sendprogram [--once] [--ini <QTR.INI>] [--uit-dir <map>]\n";
}

// A refused processed list ends the text early, since its counts would describe work that was not
// kept.
AnsiString qtrSimRondeTekst(const TQtrSimRonde& R) {
    if (R.VerwerktGeweigerd) return "Processing.bpi is in gebruik; niets verwerkt\n";
    AnsiString T = std::to_string(R.Gelezen) + " wachtend, " + std::to_string(R.Toegevoegd) + " verwerkt, " +
                   std::to_string(R.Verplaatst) + " verplaatst, " + std::to_string(R.Verwijderd) + " verwijderd\n";
    if (R.WachtlijstGeweigerd) T += "Wachtlijst is in gebruik; de volgende ronde verwijdert de verwerkte records\n";
    return T;
}

}  // namespace

// Stops at the first failure and leaves in place what was already made. An existing Params.bpi is
// kept, because opening it for writing would empty it.
bool QtrSimInstalleer(const AnsiString& ProgrammaMap, const AnsiString& DataMap, const AnsiString& EigenPad,
                      AnsiString& Melding) {
    Melding.clear();
    // The empty checks come first, so that index 0 is a real character. A relative data folder
    // would end up in QTR.INI and then depend on the working directory of whoever reads it.
    if (ProgrammaMap.empty() || DataMap.empty() || ProgrammaMap[0] != '/' || DataMap[0] != '/') {
        Melding = "Geef de programmamap en de datamap als volledig pad op";
        return false;
    }
    const AnsiString Prog = qtrSimMetSlash(ProgrammaMap), Data = qtrSimMetSlash(DataMap);
    for (const char* Sub : {"Verzenden/EDIfact", "EKA", "Verzendverslagen", "Status"}) {
        if (!rt::files::forceDirectories(Data + Sub)) {
            Melding = "Kan map " + Data + Sub + " niet aanmaken";
            return false;
        }
    }
    // The storage-areas dialog finds a data area by this file.
    if (!rt::files::fileExists(Data + "Status/Params.bpi") &&
        !std::ofstream(rt::cp1252::toUtf8(Data + "Status/Params.bpi"), std::ios::binary)) {
        Melding = "Kan " + Data + "Status/Params.bpi niet aanmaken";
        return false;
    }
    if (!rt::files::forceDirectories(Prog)) {
        Melding = "Kan map " + Prog + " niet aanmaken";
        return false;
    }
    if (!rt::files::copyFile(EigenPad, Prog + "QtrClassic.exe", false)) {
        Melding = "Kan " + EigenPad +
                  " niet kopi\xEB"
                  "ren naar " +
                  Prog + "QtrClassic.exe";
        return false;
    }
    // The library is optional: when absent it is skipped, but a copy that fails stops the
    // installation.
    const AnsiString Bibliotheek = qtrSimProgMap(EigenPad) + QtrBibliotheekNaam;
    if (rt::files::fileExists(Bibliotheek) && !rt::files::copyFile(Bibliotheek, Prog + QtrBibliotheekNaam, false)) {
        Melding = "Kan " + Bibliotheek +
                  " niet kopi\xEB"
                  "ren";
        return false;
    }
    // Written last, so the settings name the data area once its folders exist.
    rt::IniFile Ini(Prog + "QTR.INI");
    if (!Ini.writeString("QTR", "Versie", "13.0") || !Ini.writeString("QTR", "QtrMode", "Classic") ||
        !Ini.writeString("Bapi", "Bapi_DIR", DataMap)) {
        Melding = "Kan " + Prog + "QTR.INI niet schrijven";
        return false;
    }
    return true;
}

bool QtrSimLeesIni(const AnsiString& IniNaam, AnsiString& Melding) {
    Melding.clear();
    if (!rt::files::fileExists(IniNaam)) {
        Melding = "Instellingenbestand " + IniNaam + " niet gevonden";
        return false;
    }
    rt::IniFile Ini(IniNaam);
    // Trimmed, so a value of nothing but spaces counts as missing.
    const AnsiString Data = rt::trim(Ini.readString("Bapi", "Bapi_DIR", ""));
    if (Data.empty()) {
        Melding = "Sleutel \"Bapi_DIR\" in sectie \"Bapi\" ontbreekt in " + IniNaam;
        return false;
    }
    // Reached after every check, so a failed read leaves the earlier value standing.
    Bapi_DIR = Data;
    return true;
}

Int32 QtrSimHoofdprogramma(const std::vector<AnsiString>& Argumenten, const AnsiString& EigenPad, AnsiString& Uitvoer,
                           std::function<bool()> Doorgaan) {
    Uitvoer.clear();
    bool Eenmaal = false;
    AnsiString IniNaam = qtrSimProgMap(EigenPad) + "QTR.INI";
    AnsiString UitMap;
    for (size_t i = 0; i < Argumenten.size(); ++i) {
        const AnsiString& A = Argumenten[i];
        // Needs two values after it: at i = 0 with two arguments, 2 < 2 fails and the help text
        // follows. Arguments after the two folders are not looked at.
        if (A == "--install" && i + 2 < Argumenten.size()) {
            AnsiString Melding;
            if (!QtrSimInstalleer(Argumenten[i + 1], Argumenten[i + 2], EigenPad, Melding)) {
                Uitvoer = Melding + "\n";
                return 1;
            }
            Uitvoer = QtrSimSimulatieRegel;
            Uitvoer.append("\nGe\xEFnstalleerd in ").append(Argumenten[i + 1]).append(" en ").append(Argumenten[i + 2]);
            Uitvoer += '\n';
            return 0;
        }
        if (A == "--once") {
            Eenmaal = true;
        } else if (A == "--ini" && i + 1 < Argumenten.size()) {
            // Steps over the value, whatever it looks like: "--ini --once" reads a file named
            // "--once".
            IniNaam = Argumenten[++i];
        } else if (A == "--uit-dir" && i + 1 < Argumenten.size()) {
            UitMap = Argumenten[++i];
        } else {
            qtrSimHulptekst(Uitvoer);
            // An unknown option, or one lacking its value, gives 2; failures in the work itself
            // give 1.
            return A == "--help" ? 0 : 2;
        }
    }
    AnsiString Melding;
    if (!QtrSimLeesIni(IniNaam, Melding)) {
        Uitvoer = Melding + "\n";
        return 1;
    }
    Uit_dir = UitMap;
    Uitvoer = QtrSimSimulatieRegel;
    Uitvoer += '\n';
    for (bool Eerste = true;; Eerste = false) {
        if (!Eerste) {
            // Asked before the pause, so a stop requested during the pause still lets one more
            // pass run.
            if (Doorgaan && !Doorgaan()) break;
            std::this_thread::sleep_for(std::chrono::seconds(QtrSimPauzeSeconden));
        }
        // The clock is read anew for each pass, as it stamps the processed records.
        Uitvoer += qtrSimRondeTekst(QtrSimVerwerkingsronde(std::time(nullptr)));
        if (Eenmaal) break;
    }
    return 0;
}
