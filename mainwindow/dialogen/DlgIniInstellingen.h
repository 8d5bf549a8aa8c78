#pragma once
// The dialog "Instellingenbestanden": where the program's settings come from (A the per-user file, B the
// all-users file, C the old file in the Windows folder, D the office's central file) and the changes an
// administrator may make: choose or create the central file, move the per-user file to another system
// folder, copy the settings into the old file and point every installed program of the maker at the
// central file. A change of the central or the per-user file ends the program, so that every part of it
// reads the settings again at the next start.
#include <functional>

#include "foundation/KorvalinIni.h"
#include "platform/qt/Form.h"
#include "platform/rt/StringList.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// What the dialog asks of the desktop; tests put their own in. Empty members use the program's own dialogs.
struct TIniInstellingenDiensten {
    // A folder dialog: true with Map the folder chosen.
    std::function<bool(const AnsiString& Titel, AnsiString& Map, const AnsiString& Standaard)> KiesMap;
    // The pick dialog: the index chosen, -1 for cancel.
    std::function<int(const AnsiString& Tekst, const AnsiString& Titel, const AnsiString& Keuzes)> Kies;
    // Ends the program after a change of the central or the per-user file.
    std::function<void()> Beeindig;
};

class TdlgIniInstellingen : public vq::Form {
public:
    explicit TdlgIniInstellingen(QWidget* Eigenaar = nullptr);
    ~TdlgIniInstellingen() override;

    // ---- controls
    QLabel* LNetwerkinfo = nullptr;
    QLabel* NewLabel3 = nullptr;
    QLabel* LLogin = nullptr;
    QGroupBox* gbLokaleIni = nullptr;
    QLabel* lblLokaalIni = nullptr;
    QLabel* lblLokaalINIAlleenLezen = nullptr;
    QPushButton* sbWijzigIniLokaal = nullptr;
    QGroupBox* gbAllUsersIni = nullptr;
    QLabel* lblINiAdmin = nullptr;
    QGroupBox* gbOudeInis = nullptr;
    QLabel* eeIniOld = nullptr;
    QPushButton* sbIniOldBijwerken = nullptr;
    QGroupBox* gbKorvalinNetwerk = nullptr;
    QLabel* LIniCentraal = nullptr;
    QPushButton* sbCentraalINI = nullptr;
    QLabel* LGeenRechten = nullptr;
    QPushButton* sbNieuw = nullptr;
    QLabel* LNieuwINInetwerk = nullptr;
    QCheckBox* cbxXS4All = nullptr;
    QLabel* LinfProgDir = nullptr;
    QLabel* LprogDir = nullptr;
    QPushButton* sbWijzigProgDir = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;

    TIniInstellingenDiensten Diensten;

    // ---- state
    AnsiString CentraalBijOpenen;  // emptied when that file does not exist
    AnsiString GekozenCentraal;    // absolute form
    bool Bestaat = false;
    bool Schrijfbaar = false;
    bool Nieuw = false;
    // The chosen file is an existing one that OK replaces by a new one (nothing is deleted before OK).
    bool Vervangen = false;
    Int32 CSIDL = CSIDL_LOCAL_APPDATA;
    AnsiString ProgrammaRoot;

    // ---- operations
    void ToonIniLocaties();
    void ToonCentraalStatus();
    void sbCentraalINIClick();
    void sbNieuwClick();
    void sbWijzigIniLokaalClick();
    void sbWijzigProgDirClick();
    void sbIniOldBijwerkenClick();
    void bbOkClick();
    // Success; Gewijzigd tells whether the central or the per-user file changed.
    bool PasOpslaggebiedenToe(bool& Gewijzigd);
    bool MaakCentraalIniBestand();
    void VerbindAlleProgrammas(const AnsiString& Centraal, const AnsiString& Root);
    TKorvalinINI& Instellingen() const { return *ini_; }

protected:
    void doShow() override;
    void keyDown(vq::KeyInfo& K) override;

private:
    bool KiesMap(const AnsiString& Titel, AnsiString& Map, const AnsiString& Standaard);
    int Kies(const AnsiString& Tekst, const AnsiString& Titel, const AnsiString& Keuzes);
    void ZetLokaalLabel(const AnsiString& Bestand);
    KorvalinIniRef ini_;
};

// Copies every key with a value of every section of Bron into the file Doel, with a progress display and
// the closing information; an error is shown and logged. Whether the copy succeeded.
bool KopieerInstellingen(const rt::IniFile& Bron, const AnsiString& Doel);

// Writes the central file's name into an ini file as "KorvalinNetwerk.ini" of "Algemeen", keeping a
// different earlier name as "Old.KorvalinNetwerk.ini"; nothing when the name already stands (case
// ignored). Whether the file was updated. With a result list a line is added for an update or an error;
// without one an error is shown.
bool ZetNetwerkIniVerwijzing(const AnsiString& IniBestand, const AnsiString& Centraal, rt::StringList* Resultaat);

// The program files under Root whose names start with the prefix of one of the maker's desktop programs,
// each as its own ini file (the name without extension + ".ini"). Program files are "*.exe" files and,
// on this system, files that may be executed.
void ZoekProgrammaInis(const AnsiString& Root, rt::StringList& Lijst);
// The first five characters of the maker's desktop programs' names.
inline constexpr const char* ProgrammaVoorvoegsels[] = {"ZelWi", "PumWi", "QarWi"};
