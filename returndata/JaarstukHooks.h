#pragma once
// What the enterprises and their annual accounts need of higher layers: the main window's flags and
// the return's file name, the annual-accounts calculation and code table of the screens, the check of
// the printed annual accounts, the new-annual-accounts dialog and the results window. Each layer
// registers its implementation at start-up; the defaults below are safe for tests and batch work.
#include <string>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "returndata/KaartRecords.h"

namespace rt::files {
class Folder;
}

class TWbStream;

class TJaarstukHooks {
public:
    virtual ~TJaarstukHooks() = default;

    // The main window: the open return's full file name (the annual-accounts files lie beside it).
    virtual rt::AnsiString AangifteBestand() { return {}; }
    // The storage areas of the returns named in the settings: an annual-accounts file lies in the return's
    // folder or in one of these. The default: this year's returns (Opslaggebied) when it is set.
    virtual std::vector<rt::AnsiString> Opslaggebieden();
    // 1 when the open return is known by a document id.
    virtual bool DocumentIdVlag() { return false; }
    // The open return's folder held since it was opened, which its saves write into; nullptr when none is held.
    virtual const rt::files::Folder* GehoudenMap() { return nullptr; }
    // True only while the return is saved and read again.
    virtual bool AlleenLezenOpheffen() { return false; }
    // True only while the return is saved and released.
    virtual bool JaarstukkenAlleenLezen() { return false; }
    // Whether no modal dialog is open and the current page may be left.
    virtual bool MagNieuweJaarstukken() { return true; }
    // Saves the open return (the main window's save).
    virtual void SlaAangifteOp() {}
    // Runs the new-annual-accounts dialog for the enterprise; its modal result (1 = completed).
    // Without a dialog nothing is completed.
    virtual int NieuweJaarstukkenDialoog(TWbStream& /*onderneming*/) { return 0; }

    // The annual-accounts calculation of the screens: the whole current enterprise, and one card
    // (HuidigeKaart) by its calculation kind. The defaults leave the tables as they are.
    virtual void BerekenJaarstukken() {}
    virtual void BerekenJaarstukKaart(char /*rekensoort*/) {}
    // The annual-accounts code table's record of the code; a cleared record (InitCode) and false when
    // the code is not in it. The default table is empty.
    virtual bool HaalJaarstukCode(const rt::AnsiString& code, TCode& uit);

    // The check of the printed annual accounts: an amount without a described card of its rubric.
    // The default answers from the code table above and the annual-accounts cards.
    virtual bool RubriekZonderOmschrijving(rt::Int32 bedrag, const rt::AnsiString& rubriek);

    // The ownership percentage of the person (0 or 1) in a partnership: the share typed on the screens
    // (TWbStream::IngevoerdAandeel). Without one: when both own it, what the other's typed share leaves (50
    // each when neither is typed); for the one owner 100, but 0 of a partnership's whole accounts (divided on
    // the share page, or of type 4 without reduction).
    virtual long double EigendomsPercentage(const TWbStream& onderneming, int persoon);

    // The results window with a title and its lines.
    virtual void ToonResultaat(const rt::AnsiString& /*titel*/, const std::vector<rt::AnsiString>& /*regels*/) {}
};

// Registration; nullptr restores the default. The registered object must outlive its use.
void RegistreerJaarstukHooks(TJaarstukHooks* hooks);
TJaarstukHooks& JaarstukHooks();
