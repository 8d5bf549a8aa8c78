/*
 * Loads the sending program's library into this process, binds its functions, and creates, shows
 * and closes its window. LaadQTRModuleDll has to succeed first: it reads the folders, sets the
 * function pointers and fills Instantie, which ToonQTR and SluitQTR hand back to the library.
 * Optional functions stay null when the library lacks them, and the calls test for that.
 * GeefVersie works apart from the library and reads the version from the settings file.
 */
#include "sending/QtrFormDLL.h"

#include <cmath>
#include <exception>
#include <string>

#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "foundation/Starten.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/SpecialFolders.h"
#include "sending/QtrOpslaggebieden.h"

namespace {

// Makes the remembered folder current again on every way out.
class TQtrHuidigeMapTerug {
public:
    explicit TQtrHuidigeMapTerug(rt::AnsiString Map) : Map_(std::move(Map)) {}
    ~TQtrHuidigeMapTerug() {
        // An empty name means that the folder at the start was not known, so nothing is put back.
        if (!Map_.empty()) rt::folders::setCurrentFolder(Map_);
    }
    TQtrHuidigeMapTerug(const TQtrHuidigeMapTerug&) = delete;
    TQtrHuidigeMapTerug& operator=(const TQtrHuidigeMapTerug&) = delete;

private:
    rt::AnsiString Map_;
};

}  // namespace

TQtrFormBibliotheek::~TQtrFormBibliotheek() { SluitQTR(); }

void TQtrFormBibliotheek::WisHandles() {
    Instantie = 0;
    CreateQTR = nullptr;
    ShowQTR = nullptr;
    UpdateQTR = nullptr;
    CloseQTR = nullptr;
    SetVerwerkProcQTR = nullptr;
    HideQTR = nullptr;
}

bool TQtrFormBibliotheek::LaadQTRModuleDll() {
    try {
        // 1
        rt::AnsiString Fout;
        if (!HaalQTRdirsUitINI(Fout)) throw rt::Exception("Fout bij ophalen opslaggebieden QTR:\r\n" + Fout);
        // 2
        if (QTRBibliotheek.isLoaded()) Eerdere_.push_back(std::move(QTRBibliotheek));
        // The pointers still lead into the earlier library; once cleared, they leave ToonQTR
        // without effect when step 3, 4 or 5 throws.
        WisHandles();
        // 3
        const rt::AnsiString Map = GeefQTRProgrammaMap();
        const rt::AnsiString Pad = Map + QtrBibliotheekNaam;
        if (!rt::files::fileExists(Pad)) throw rt::Exception("Kan programma-bestand niet vinden:\r\n" + Pad);
        // 4
        const rt::AnsiString Huidig = GetHuidigeMap();
        if (!rt::folders::setCurrentFolder(Map)) throw rt::Exception("Kan het opslaggebied niet wijzigen naar:\n\r" + Map);
        // Made after the change has succeeded; it also puts the folder back when a later step
        // throws.
        TQtrHuidigeMapTerug Terug(Huidig);
        // 5
        VerwerkBerichten();
        if (!QTRBibliotheek.load(Pad))
            throw rt::Exception("Fout " + std::to_string(QTRBibliotheek.errorCode()) + " bij laden DLL\r\n" +
                                QTRBibliotheek.errorText());
        // 6
        CreateQTR = QTRBibliotheek.function<TCreateQTRFunctie>("CreateQTR");
        ShowQTR = QTRBibliotheek.function<TShowQTRFunctie>("ShowQTR");
        UpdateQTR = QTRBibliotheek.function<TUpdateQTRFunctie>("UpdateQTR");
        CloseQTR = QTRBibliotheek.function<TCloseQTRFunctie>("CloseQTR");
        SetVerwerkProcQTR = QTRBibliotheek.function<TSetVerwerkProcQTRFunctie>("SetVerwerkProcQTR");
        HideQTR = QTRBibliotheek.function<THideQTRFunctie>("HideQTR");
        if (!CreateQTR) throw rt::Exception("Kan procedure CreateQTR niet vinden in DLL:\n\r" + Pad);
        if (!ShowQTR) throw rt::Exception("Kan procedure ShowQTR niet vinden in DLL:\n\r" + Pad);
        if (!UpdateQTR) throw rt::Exception("Kan procedure UpdateQTR niet vinden in DLL:\n\r" + Pad);
        // 7
        Instantie = CreateQTR(QtrHoofdvensterToken);
        if (Instantie == 0) throw rt::Exception("Fout bij creeren communicatiemodule");
        // 8
        if (SetVerwerkProcQTR) SetVerwerkProcQTR(VerwerkProc);
        // 9
        return true;
    } catch (const std::exception& e) {
        ErrorMessage(rt::AnsiString("Fout bij opstarten communicatie module.\n\r") + e.what(), mtError, mbOK, 0, false);
        return false;
    }
}

void TQtrFormBibliotheek::ToonQTR() {
    if (ShowQTR) ShowQTR(Instantie);
}

void TQtrFormBibliotheek::SluitQTR() {
    // The order counts: CloseQTR lies in the library and must run before the unload, and the
    // pointers are cleared afterwards so that the destructor's second call does not reach unloaded
    // code.
    if (CloseQTR) CloseQTR(Instantie);
    QTRBibliotheek.unload();
    WisHandles();
}

long double TQtrFormBibliotheek::GeefVersie() {
    // Zero means not read yet, so a version of 0.0 is read again on the next call. The file name
    // depends on the program folder, which HaalQTRdirsUitINI fills.
    if (std::fabs(Versie) < 1e-8L && rt::files::fileExists(GeefQTRIniNaam())) {
        try {
            rt::IniFile Ini(GeefQTRIniNaam());
            Versie = PuntTekstNaarFloat(VerwijderVersieNegen(Ini.readString("QTR", "Versie", "0.0")));
            // This is the object's own QtrMode, not the one HaalQTRdirsUitINI sets.
            QtrMode = Ini.readString("QTR", "QtrMode", "*");
        } catch (const std::exception& e) {
            // A version that is no number counts as none.
            ToonFout(rt::AnsiString("Fout in GeefVersie: ") + e.what(), true);
            Versie = 0.0L;
        }
    }
    return Versie;
}
