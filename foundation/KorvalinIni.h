#pragma once
// The settings files read as one: the user's local file, the all-users file and the old-style file in
// the Windows folder. The first non-empty value wins in that order; writes go to the local file, which
// drops a key whose value equals the all-users value. Also: the data folder that holds the local file,
// the help folder and the log, and the pointer to the office's network settings file.
// Folders are given with a trailing "/".
#include <memory>
#include <string>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/StringList.h"

using rt::AnsiString;
using rt::Int32;

// A settings file that carries the product constants the main window fills in at start-up.
class TVitIniFile : public rt::IniFile {
public:
    using rt::IniFile::IniFile;

    AnsiString Extensie;              // of return files
    AnsiString ExtensieOmschrijving;  // description of return files
    AnsiString ProgrammaSectie;       // the program's own section
    AnsiString ProductTitel;
    AnsiString pc_Versienummer;  // at most 20 characters
    Int32 IniConstante = 0;      // set to 100 with the other constants
};

class TKorvalinINI : public TVitIniFile {
public:
    // The name is not used: the object is always the local file. Creates the settings folder when missing.
    explicit TKorvalinINI(std::string_view FileName = {});
    ~TKorvalinINI() override;

    AnsiString readString(std::string_view Section, std::string_view Ident, std::string_view Default) const override;
    bool writeString(std::string_view Section, std::string_view Ident, std::string_view Value) override;
    void readSection(std::string_view Section, rt::StringList& Strings) const override;
    void readSections(rt::StringList& Strings) const override;

    // The first value of the three files that names a usable folder, with a trailing "/"; "" when none.
    AnsiString ReadDirectory(std::string_view Section, std::string_view Ident) const;
    void WriteDirectory(std::string_view Section, std::string_view Ident, std::string_view Value);
    void GetIniLocaties(AnsiString& WindowsNaam, AnsiString& AdminNaam, bool& WindowsInGebruik, bool MetMelding) const;

    AnsiString GetNetwerkIniNaam() const;
    void SetNetwerkIniNaam(std::string_view Naam);

    rt::IniFile* AdminIni() const { return admin_.get(); }
    rt::IniFile* WindowsIni() const { return windows_.get(); }

    // Set once the user was told that the file cannot be written (the main form's MeldSchrijfFout, at the start when
    // it can be foreseen): a write that fails then is only logged, not shown again for every setting.
    bool SchrijffoutGemeld = false;

private:
    std::unique_ptr<rt::IniFile> windows_;
    std::unique_ptr<rt::IniFile> admin_;
};

// The process-wide state of the settings files.
inline constexpr Int32 CSIDL_PERSONAL = 5, CSIDL_APPDATA = 26, CSIDL_LOCAL_APPDATA = 28;
Int32 HuidigeCSIDL();     // determines it on first use
// Switches the program's current CSIDL (the settings-files dialog moves the per-user file with it); a value
// other than 5, 26 or 28 counts as 28.
void ZetHuidigeCSIDL(Int32 CSIDL);
inline bool GebruikUNC = true;  // the main window writes folders in their absolute form
// Forgets the network file and the CSIDL, so the next use looks them up again (start-up state).
void VergeetNetwerkIni();

// The program file's full path.
AnsiString ProgrammaPad();

AnsiString GetKorvalinDataDir();
AnsiString GetInstellingenDir();
AnsiString GetHelpDir();
AnsiString GetLokaalIniNaam();
AnsiString GetAdminIniNaam();
AnsiString GetProgrammaIniNaam();
AnsiString GetKorvalinNetwerkIniNaam();
void SetKorvalinNetwerkIniNaam(std::string_view Naam);

bool ZetInIniAdmin(std::string_view Section, std::string_view Ident, std::string_view Value);
bool CanWriteToIniFile(std::string_view FileName);

// The main window's settings object, or a new one (owned here) when there is no main window.
class KorvalinIniRef {
public:
    KorvalinIniRef() = default;
    explicit KorvalinIniRef(TKorvalinINI* borrowed) : ini_(borrowed) {}
    explicit KorvalinIniRef(std::unique_ptr<TKorvalinINI> owned) : own_(std::move(owned)), ini_(own_.get()) {}
    TKorvalinINI* get() const { return ini_; }
    TKorvalinINI* operator->() const { return ini_; }
    TKorvalinINI& operator*() const { return *ini_; }
    explicit operator bool() const { return ini_ != nullptr; }
    void reset() {
        own_.reset();
        ini_ = nullptr;
    }

private:
    std::unique_ptr<TKorvalinINI> own_;
    TKorvalinINI* ini_ = nullptr;
};
KorvalinIniRef GeefKorvalinINI();
// Releases the object unless it is the main window's.
void VrijgevenKorvalinINI(KorvalinIniRef& Ini);
