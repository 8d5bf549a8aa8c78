#pragma once
// The link with the external migration tool. The tool starts the program with its signature on the command
// line; the slave checks that command line, listens for the tool's commands (copy-data messages, carried
// by the command server of the Qt layer) and answers them: readiness, the migration run, progress,
// cancel, hide and end. The main form creates the slave while it builds itself and runs the migration
// through the routine it hands over; the routines for the files of a run are here as well.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class QWidget;
namespace vq {
class CommandServer;
struct Message;
}  // namespace vq

using rt::AnsiString;

// The migration tool's signature: the first item of its command line.
inline constexpr const char* MigratieSignatuur = "{3C9E5F20-7B14-4D86-A0F2-95E1B7C34D6A}";
// The highest protocol version understood.
inline constexpr const char* MigratieVersie = "002";
// The password of every migration zip; the migration tool opens the zip with the same one.
inline constexpr const char* MigratieWachtwoord =
    "Qm7#tLw2!Hd9@pRz4$Xk8%Vb3^Nf6&Jc1*Yg5(Ws0)Ue2-Ia7_Oq9=Lh4+Kt8;Ep3:Gr6<Du1>Fy5?Bn0~Cx2.Mj7,Zv9/SqT";
// The migration kinds of the maker's programs; this program always writes its own (1).
inline constexpr std::array<const char*, 2> MigratieSoorten = {"", "zel"};
inline constexpr int MigratieSoortZel = 1;

// What one migration run is given.
struct TZipInfo {
    AnsiString Lijst;                   // the returns, one full file name per line
    AnsiString Product;                 // the product's display name
    AnsiString Versie;                  // the program version
    AnsiString Wachtwoord;              // of the zip
    AnsiString ZipNaam;                 // full name of the zip to write
    std::uint8_t* Annuleren = nullptr;  // the slave's cancel flag, 0 or 1
    std::uint16_t* Voortgang = nullptr; // the slave's progress: the index of the return being written
};

// The main form's migration run for the command 1020: (zip file, the returns joined with CR LF, result
// text, progress, cancel) -> success.
using TMaakMigratieBestand = std::function<bool(const AnsiString& ZipFile, const AnsiString& Lijst,
                                                AnsiString& Resultaat, std::uint16_t& Voortgang,
                                                std::uint8_t& Annuleren)>;

// The window-message end of the link.
class TMigrationComm {
public:
    explicit TMigrationComm(QWidget* Handle) : Handle(Handle) {}
    virtual ~TMigrationComm();
    TMigrationComm(const TMigrationComm&) = delete;
    TMigrationComm& operator=(const TMigrationComm&) = delete;

    QWidget* Handle;  // the main window

    // Executes one command; the base answers -1 to every mode.
    virtual rt::Int32 Received(rt::Int32 Mode, const rt::StringList& Lines);
    // One copy-data message: the result is -1 first; the text up to its zero byte is split into lines;
    // a negative mode raises a range error; otherwise the result is Received's.
    virtual void WMCopyData(vq::Message& Message);
};

class TMigrationSlave : public TMigrationComm {
public:
    // Checks the command text when there is one; an accepted command line makes the slave listen for the
    // tool's commands, and it is active when that works.
    TMigrationSlave(QWidget* Handle, const AnsiString& CommandText, TMaakMigratieBestand MaakMigratieBestand);
    ~TMigrationSlave() override;

    std::array<AnsiString, 4> Params;  // items 4 to 7 of the command line
    std::uint8_t Cancel = 0;
    std::uint16_t Progress = 0;
    bool Active = false;
    AnsiString ErrorText;
    AnsiString ZipFile;
    bool Ready = false;

    // Splits the command text into its items and checks them; the zip file and the parameters are kept.
    bool ParseParameters(const AnsiString& CommandText);
    rt::Int32 Received(rt::Int32 Mode, const rt::StringList& Lines) override;
    // While not Ready: up to 21 waits of 300 ms, processing messages; when ready the application is
    // minimised and the main window hidden.
    void HideApplication();

    // The command server's socket path while the slave listens; empty otherwise.
    std::string ServerPad() const;

private:
    bool Luister();

    TMaakMigratieBestand maakMigratieBestand_;
    std::unique_ptr<vq::CommandServer> server_;
    bool bezig_ = false;  // a migration run is in progress
};

// The name under which an active slave listens: per user, from the program's process id, which the tool
// knows because it started the program.
AnsiString MigratieServerNaam(long ProcesId);

// The files of a run.
// Writes the meta file of a migration zip; false with "Fout bij aanmaken <file>: <error>" on failure.
bool MaakMetaBestand(const AnsiString& Bestand, int Soort, const AnsiString& Programma, AnsiString& Fout,
                     const AnsiString& Versie);
// A path made into one flat file-name part: ":" becomes "#", "/" and "\" become "~" (not trimmed).
AnsiString PadNaarBestandsnaam(const AnsiString& Pad);
// The run log: the zip file's path with the extension ".log".
AnsiString MigratieLogBestandsnaam(const TZipInfo& Info);
