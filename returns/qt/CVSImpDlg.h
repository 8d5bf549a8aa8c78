#pragma once
// "Importeren jaarstukken vanuit extern bestand": TCVSImpDlg reads a bookkeeping export (returns/JaarstukImport.h),
// shows every import code of the annual accounts with the amounts found, lists the problems it met, and on
// OK hands the amounts to the screen, as end balances only or as end and begin balances.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "returns/JaarstukImport.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

using rt::AnsiString;

class TCVSImpDlg : public vq::Form {
public:
    // Adds one card definition with an import code: card code, import code, description, value.
    using TVoegCodeToe = std::function<void(const AnsiString& KaartCode, const AnsiString& ImportCode,
                                            const AnsiString& Omschrijving, int32_t Waarde)>;
    // The code enumerator: calls back once per definition.
    using TEnumerator = std::function<void(const TVoegCodeToe& Voeg)>;
    // The reader: the next code entry of the list; false after the last.
    using TLezer = std::function<bool(const TWinstMap*& Code)>;
    // The amount setter: the choice (true: end and begin balances) and the reader.
    using TSetter = std::function<void(bool MetBeginsaldo, const TLezer& Lezer)>;
    // Asked before the amounts are handed over; false keeps the dialog open.
    using TBevestiging = std::function<bool(bool MetBeginsaldo)>;

    explicit TCVSImpDlg(QWidget* Parent = nullptr);

    QTreeWidget* lvWinst = nullptr;
    QCheckBox* cbHideEmpty = nullptr;
    QLabel* LBestand = nullptr;
    QPushButton* bbOpenen = nullptr;
    QPushButton* bbWaarschuwing = nullptr;
    QPushButton* BBok = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;
    QPushButton* bbAfdrukken = nullptr;
    std::array<QRadioButton*, 2> rgBeginSaldi{};  // "Eindsaldo en beginsaldo", "Alleen het eindsaldo"
    QLabel* eeWrnOvernemen = nullptr;

    TJaarstukImport Import;
    TBevestiging Bevestiging;

    void SetCallbacks(TEnumerator Enumerator, TSetter Setter);
    // False without both callbacks; otherwise builds the code list, asks the file and shows the dialog;
    // true on OK.
    bool Execute();
    AnsiString GeefBestandsnaam() const;

    // The code list from the enumerator, sorted.
    void BouwCodelijst();
    // The file choice ("Bladeren..."); false when cancelled.
    bool KiesBestand();
    // Reads the file into the list (the choice's steps after the dialog); false when reading failed.
    bool LeesBestand(const AnsiString& Bestand);
    // The rows as shown: import code, description, amount, previous amount.
    std::vector<std::array<AnsiString, 4>> Rijen() const;
    void SorteerOp(int Kolom);

    void BBokClick();
    void bbAfdrukkenClick();
    void bbWaarschuwingClick();

protected:
    void help(QWidget* Focused) override;

private:
    void VulLijst();
    TEnumerator enumerator_;
    TSetter setter_;
    std::vector<std::size_t> volgorde_;
    int sorteerKolom_ = 0;
};

// An amount with thousands separators, right-aligned in 18 positions.
AnsiString ImportBedragTekst(int64_t Bedrag);
