#pragma once
// The program's one message box, its presenter hook, the cutting of texts into parts and the version
// texts. The dialog itself belongs to the Qt layer, which registers a presenter at start-up.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/StringList.h"

// Dialog kinds, numbered as the callers pass them.
enum TMsgDlgType : int { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3, mtCustom = 4 };

// Button set: one bit per button.
using TMsgDlgButtons = uint16_t;
inline constexpr TMsgDlgButtons mbYes = 1 << 0, mbNo = 1 << 1, mbOK = 1 << 2, mbCancel = 1 << 3, mbAbort = 1 << 4,
                                mbRetry = 1 << 5, mbIgnore = 1 << 6, mbAll = 1 << 7, mbNoToAll = 1 << 8,
                                mbYesToAll = 1 << 9, mbHelp = 1 << 10;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo, mbYesNoCancel = mbYes | mbNo | mbCancel,
                                mbOKCancel = mbOK | mbCancel;

// Results: the button chosen.
inline constexpr Int32 mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                       mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

// Shows the text modally and returns the button chosen.
using MeldingPresenter = std::function<Int32(const AnsiString& Tekst, TMsgDlgType DlgType, TMsgDlgButtons Knoppen,
                                             Int32 HelpCtx)>;
void ZetMeldingPresenter(MeldingPresenter Presenter);

// Without a presenter nothing is shown: the text goes to the trace hook and the safe answer comes
// back (Cancel when offered, else No, else OK).
Int32 ToonMelding(std::string_view Tekst, TMsgDlgType DlgType, TMsgDlgButtons Knoppen, Int32 HelpCtx = 0);

// While a hold lives no message box waits for a user: every text is recorded in the innermost hold and
// answered as without a presenter, and the choice dialogs choose nothing. A run that nobody watches (the
// migration) holds the messages of each return so.
class TMeldingenVasthouden {
public:
    TMeldingenVasthouden();
    ~TMeldingenVasthouden();
    TMeldingenVasthouden(const TMeldingenVasthouden&) = delete;
    TMeldingenVasthouden& operator=(const TMeldingenVasthouden&) = delete;
    rt::StringList Teksten;
    // The innermost hold, nullptr when none lives.
    static TMeldingenVasthouden* Actief();

private:
    TMeldingenVasthouden* vorige_;
};

// A question with a caption of its own and the button that Enter chooses (a result such as mrNo; 0 keeps
// the usual default). The Qt layer registers it; without it the question goes to ToonMelding.
using VraagPresenter = std::function<Int32(const AnsiString& Tekst, const AnsiString& Titel, TMsgDlgType DlgType,
                                           TMsgDlgButtons Knoppen, Int32 Standaard)>;
void ZetVraagPresenter(VraagPresenter Presenter);
Int32 ToonVraag(std::string_view Tekst, std::string_view Titel, TMsgDlgType DlgType, TMsgDlgButtons Knoppen,
                Int32 Standaard);

// The system's own message box, with a caption of its own and an OK button (the launch routines report
// through it). The Qt layer registers it; without it the caption and the text go to ToonMelding as one
// text, the caption first.
using SysteemMeldingPresenter =
    std::function<void(const AnsiString& Tekst, const AnsiString& Titel, TMsgDlgType DlgType)>;
void ZetSysteemMeldingPresenter(SysteemMeldingPresenter Presenter);
void ToonSysteemMelding(std::string_view Tekst, std::string_view Titel, TMsgDlgType DlgType);

// The object attached to an item of a TIDstringlist.
class TIDobj {
public:
    explicit TIDobj(Int32 id) : ID(id) { ++Levend; }
    ~TIDobj() { --Levend; }
    TIDobj(const TIDobj&) = delete;
    TIDobj& operator=(const TIDobj&) = delete;
    Int32 ID;
    // How many exist, so that their release can be checked.
    inline static int Levend = 0;
};

// A string list whose items added with VoegToe carry an integer id; the list owns those objects and
// frees them when an item is deleted or the list cleared or destroyed.
class TIDstringlist : public rt::StringList {
public:
    void VoegToe(std::string_view S, Int32 ID);
    // 0 for an index out of range or an item without an id.
    Int32 GeefID(Int32 Index) const;
    // The lowest index with that id (an item without one counts as 0); -1 when none.
    Int32 IndexVanID(Int32 ID) const;
    void Clear() { clear(); }
    // Does nothing for an index out of range.
    void Delete(Int32 Index);
};

// Cuts a text into parts at a separator.
class TcodeString {
public:
    Int32 Positie = 1;
    AnsiString Tekst;
    char Scheidingsteken = ';';

    void ZetTekst(std::string_view S);
    void Volgende(bool& Einde, AnsiString& Deel);
};

// Appends the trimmed, non-empty parts of Tekst, cut at the separator after every character that is
// neither allowed nor the separator was removed.
void SplitsOpTeken(std::string_view Tekst, char Scheidingsteken, rt::StringList& Lijst, const TTekenSet& Toegestaan);
bool HeeftTekstRegels(const rt::StringList& Lijst);

// Prints lines as plain text (Courier New, 8 points) on the default printer; a line holding "~~~"
// starts a new page. The Qt layer registers the printer; it receives the lines with a form feed
// ("\f") in place of each page break and raises on failure.
using PrinterService = std::function<void(const std::vector<AnsiString>& Regels)>;
void ZetPrinterService(PrinterService Service);
bool PrintStrings(const rt::StringList& Lijst);

// Version texts: 2.15 stands for 2.1.5.
AnsiString VersieTekst(long double Versie);
AnsiString NormaliseerVersie(std::string_view Versie);
void VersieDelen(std::string_view Versie, Int32& A, Int32& B, Int32& C, Int32& D);
Int32 VergelijkVersies(std::string_view A, std::string_view B);
