/*
 * Lets an external migration tool drive the program, and writes small files that go with a run.
 * The constructor parses the tool's command text and, once that is accepted, starts a command
 * server; a command reaches WMCopyData, which unpacks it for Received, whose return value is the
 * answer. Mode 1020 makes the migration file through the builder passed in. Progress and Cancel
 * are the state shared with that builder: mode 1030 reads the one and mode 1040 sets the other.
 */
#include "framework/MigrationSlave.h"

#include <unistd.h>

#include <QWidget>

#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "platform/qt/Application.h"
#include "platform/qt/CommandServer.h"
#include "platform/qt/LocalSocket.h"
#include "platform/qt/Messages.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"

namespace {

// The largest list a run can number: its progress is a 16-bit index.
constexpr rt::Int32 MaxMigratieRegels = 65535;

// While a run is in progress; cleared on every way out.
struct BezigVlag {
    bool& vlag;
    explicit BezigVlag(bool& v) : vlag(v) { vlag = true; }
    ~BezigVlag() { vlag = false; }
};

}  // namespace

// ---- the window-message end

TMigrationComm::~TMigrationComm() = default;

// The base class knows no commands, so it gives -1, the same answer WMCopyData sets before it
// looks at the data.
rt::Int32 TMigrationComm::Received(rt::Int32 /*Mode*/, const rt::StringList& /*Lines*/) { return -1; }

void TMigrationComm::WMCopyData(vq::Message& Message) {
    Message.result = -1;
    const auto* Data = reinterpret_cast<const rt::msg::CopyDataStruct*>(Message.lParam);
    if (!Data) return;
    // The text ends at its zero byte, whatever the length says.
    rt::StringList Lines;
    // A null pointer counts as an empty text, so a command that needs no lines can come without
    // data.
    Lines.setText(Data->lpData ? static_cast<const char*>(Data->lpData) : "");
    // Received takes a 32-bit mode. A larger number is refused here, because the cast could turn
    // it into another, existing mode.
    if (Data->dwData < 0 || Data->dwData > INT32_MAX) throw rt::ERangeError();
    Message.result = Received(static_cast<rt::Int32>(Data->dwData), Lines);
}

// ---- the slave

TMigrationSlave::TMigrationSlave(QWidget* Handle, const AnsiString& CommandText,
                                 TMaakMigratieBestand MaakMigratieBestand)
    : TMigrationComm(Handle), maakMigratieBestand_(std::move(MaakMigratieBestand)) {
    // An empty command text makes no link. The && matters: the server starts only after the
    // parameters are accepted.
    if (!CommandText.empty()) Active = ParseParameters(CommandText) && Luister();
}

TMigrationSlave::~TMigrationSlave() = default;

bool TMigrationSlave::ParseParameters(const AnsiString& CommandText) {
    AnsiString Rest = CommandText;
    for (char& C : Rest)
        if (C == '~') C = ' ';
    std::vector<AnsiString> Items;
    // Takes at most 21 items, each the text before a ';'. Text after the last ';' is no item:
    // "a;b;c" gives a and b. Once no ';' is left the remaining rounds do nothing.
    for (int I = 0; I < 21; ++I) {
        const std::size_t P = Rest.find(';');
        if (P == AnsiString::npos) continue;
        Items.push_back(Rest.substr(0, P));
        Rest.erase(0, P + 1);
    }
    // The first five items are required: signature, version, zip file and two parameters. The
    // sixth and seventh are optional, and without them Params[2] and Params[3] keep their value.
    if (Items.size() < 5) return false;
    if (Items[0] != MigratieSignatuur) {
        ErrorText = AnsiString("SignatureGuid verwacht is ") + MigratieSignatuur + " in plaats van " + Items[0];
        return false;
    }
    if (Items[1] > AnsiString(MigratieVersie)) {
        ErrorText = AnsiString("MigrationVersion verwacht is ") + MigratieVersie + " in plaats van " + Items[1];
        return false;
    }
    ZipFile = rt::trim(Items[2]);
    Params[0] = rt::trim(Items[3]);
    Params[1] = rt::trim(Items[4]);
    if (Items.size() >= 6) Params[2] = rt::trim(Items[5]);
    if (Items.size() >= 7) Params[3] = rt::trim(Items[6]);
    return true;
}

// The tool's commands arrive through the command server, which stands in for the window messages; the link
// works only when the server listens.
bool TMigrationSlave::Luister() {
    server_ = std::make_unique<vq::CommandServer>(Handle);
    std::string Reden;
    if (server_->listen(MigratieServerNaam(static_cast<long>(::getpid())), Reden)) return true;
    // Dropping the server after a failed listen makes ServerPad return an empty path.
    server_.reset();
    ErrorText = "Opdrachten van het migratieprogramma kunnen niet worden ontvangen: " + Reden;
    return false;
}

std::string TMigrationSlave::ServerPad() const { return server_ ? server_->path() : std::string(); }

rt::Int32 TMigrationSlave::Received(rt::Int32 Mode, const rt::StringList& Lines) {
    switch (Mode) {
        case 1010:
            return Ready ? 1 : -1;
        case 1020: {
            // A second run would write over the same zip, log, progress and open return.
            if (bezig_) return -1;
            bool Gelukt = false;
            // A list of 65535 lines still passes; one of 65536 skips the builder and ends in the
            // same error message as a failed run.
            if (Lines.count() > MaxMigratieRegels) {
                ErrorText = "De lijst bevat " + std::to_string(Lines.count()) + " regels; er kunnen er hoogstens " +
                            std::to_string(MaxMigratieRegels) + " worden gemigreerd.";
            } else {
                // The flag lives in this block only, so it is down again before the error message
                // below is shown, and also when the builder throws.
                BezigVlag Bezig(bezig_);
                Gelukt = maakMigratieBestand_ && maakMigratieBestand_(ZipFile, Lines.text(), ErrorText, Progress, Cancel);
            }
            if (Gelukt) return 1;
            // Clears only the minimized bit, so a maximized window comes back maximized, and the
            // message does not appear over a hidden form.
            if (Handle && Handle->isMinimized()) Handle->setWindowState(Handle->windowState() & ~Qt::WindowMinimized);
            ToonFout("Fout bij aanmaken migratiebestand: \r\n" + ErrorText);
            return -1;
        }
        case 1030:
            return Progress;
        case 1040:
            Cancel = 1;
            return 1;
        case 1050:
            HideApplication();
            return 1;
        case 1100:
            // Through the window's normal close, which records the proper end: the next interactive start
            // then reopens nothing. No return is open by now, so the close asks nothing.
            if (Handle) Handle->close();
            vq::terminate();
            return 1;
        default:
            throw rt::Exception("TMigrationSlave.Received: Onbekend mode.");
    }
}

void TMigrationSlave::HideApplication() {
    // Gives the main form up to 21 rounds to become ready. Messages must be processed in each
    // round, or the start-up work that leads to Ready could not go on.
    for (int I = 0; I < 21 && !Ready; ++I) {
        Wacht(300);
        vq::processMessages();
    }
    if (!Ready || !Handle) return;
    Handle->setWindowState(Handle->windowState() | Qt::WindowMinimized);
    Handle->hide();
}

// The process id keeps programs of one user that run side by side apart: process 4711 gets a name
// ending in "-4711".
AnsiString MigratieServerNaam(long ProcesId) {
    return vq::perUserName("ZelWin2021-migratie") + "-" + std::to_string(ProcesId);
}

// ---- the files of a run

bool MaakMetaBestand(const AnsiString& Bestand, int Soort, const AnsiString& Programma, AnsiString& Fout,
                     const AnsiString& Versie) {
    Fout.clear();
    try {
        // A kind outside the table gives an empty migrationtype element instead of a read past its
        // end.
        const AnsiString SoortTekst =
            Soort >= 0 && Soort < static_cast<int>(MigratieSoorten.size()) ? MigratieSoorten[static_cast<std::size_t>(Soort)] : "";
        rt::StringList Regels;
        Regels.add("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
        Regels.add("<metabestand>");
        Regels.add("<programma>" + Programma + "</programma>");
        Regels.add("<versienummer>" + Versie + "</versienummer>");
        Regels.add("<migrationtype>" + SoortTekst + "</migrationtype>");
        Regels.add("<aanmaakdatum>" + rt::formatDateTime("dd-mm-yyyy hh:nn:ss", rt::now()) + "</aanmaakdatum>");
        Regels.add("</metabestand>");
        Regels.saveToFile(Bestand);
        return true;
    } catch (...) {
        // No exception leaves this function: the caller gets false, with the path and the reason
        // in Fout.
        Fout = "Fout bij aanmaken " + Bestand + ": " + FoutTekst(std::current_exception());
        return false;
    }
}

// Turns a whole path into a single file name: "C:\a\b.zip" becomes "C#~a~b.zip". Both slashes give
// '~', so the result does not tell which one was used.
AnsiString PadNaarBestandsnaam(const AnsiString& Pad) {
    AnsiString Naam = Pad;
    for (char& C : Naam) {
        if (C == ':') C = '#';
        else if (C == '/' || C == '\\') C = '~';
    }
    return Naam;
}

AnsiString MigratieLogBestandsnaam(const TZipInfo& Info) { return ZonderExtensie(Info.ZipNaam) + ".log"; }
