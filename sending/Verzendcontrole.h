#pragma once
// The check of the open return before it is sent, and on every warnings refresh of the main window: it
// fills a warnings list with its findings and leaves in the list's flag whether the return may be sent.
// It reads the return through one read-only view; the table of contents and the duplicate-tuple check of
// the return message sit behind small interfaces, so that the check needs no window.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Waarschuwingen.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

// The table of contents in which a finding's rubric is looked up.
class TTocZoeker {
public:
    virtual ~TTocZoeker() = default;
    virtual bool ZoekOpSleutel(const AnsiString& Tekst, Int32& Index) const = 0;
    virtual bool ZoekOpTekst(const AnsiString& Tekst, Int32& Index) const = 0;
};

// One line of the duplicate-tuple checker's result list: its text and the builder's message level, when
// the line carries one (a stored 0 is no object); the rubric it concerns, when it names one.
struct TDubbelRegel {
    AnsiString Tekst;
    std::optional<Int32> Niveau;
    AnsiString Rubriek = {};
};

class TDubbeleTupleControle {
public:
    virtual ~TDubbeleTupleControle() = default;
    // False when the check did not run.
    virtual bool ControleerDubbeleTuples(int Wie) = 0;
    virtual const std::vector<TDubbelRegel>& Resultaten() const = 0;
};

// The checker until the return message can be checked for duplicates: it never runs.
class TDubbelControleNietBeschikbaar : public TDubbeleTupleControle {
public:
    bool ControleerDubbeleTuples(int) override { return false; }
    const std::vector<TDubbelRegel>& Resultaten() const override { return Leeg; }

private:
    std::vector<TDubbelRegel> Leeg;
};

// What the check reads besides the return's tables, the recalculation's state and the office data.
struct TVerzendControleBron {
    bool AangifteOpen = false;
    const TTocZoeker* Toc = nullptr;
    std::function<std::unique_ptr<TDubbeleTupleControle>()> MaakDubbelControle;
    int Windowsversie = 0;
    // The software identity this build writes in the message; a placeholder is flagged before sending.
    AnsiString Leverancierscode, Leveranciersnummer;
    AnsiString Vandaag;  // ddmmyyyy
    // Whether the return holds cards converted from last year that were not looked at yet.
    bool* ConversieVlag = nullptr;
    // The recalculation's annuity-room hint text per person and the partner split of box 3 (on, and the
    // filer's share as a fraction).
    std::function<AnsiString(int Wie)> LijfrenteHint;
    bool Box3Verdeeld = false;
    long double Box3Verhouding = 0;
    // The allowance results of the last recalculation: the rent-allowance message and amount, and whether the
    // health-care allowance was calculated. The recalculation makes no rent-allowance message, so the running
    // program leaves it empty.
    AnsiString HuurtoeslagMelding;
    Int32 HuurtoeslagBedrag = 0;
    bool ZorgtoeslagBerekend = false;
    // The sending program: whether its library was loaded, and its version (0 until read).
    bool QtrGekoppeld = false;
    long double QtrVersie = 0;
};

// The view as the running program fills it: the return is open when it has a file name; today's date,
// the run-time layer's Windows version, the duplicate check of the return message and what the last
// recalculation keeps for the check.
TVerzendControleBron StandaardVerzendControleBron(const AnsiString& Bestandsnaam, const TTocZoeker* Toc);

// The return's flag of converted cards not yet seen, cleared and set by the check.
extern bool KaartenNietGezienNaConversie;

void ControleerVoorVerzending(TWarningList& Lijst, bool BijVerzenden, const TVerzendControleBron& Bron);

// The check's own helpers, also used by the catalogue of findings.
Int32 TotaalMetNLPeriode(int Wie, int Item, AnsiString& Kenmerk);
AnsiString PersoonsRubriekPad(int Wie, int Nummer);
bool NonDiscriminatieBelgie(int Wie);

// The names of the areas in the order in which they run.
std::vector<std::string_view> VerzendControleGebieden();
