#pragma once
// The dialog "Bewerken meerdere cellen": a copy of a column grid's cells laid exactly over it, in which
// the user selects a block to copy to the clipboard (the clean texts: no thousands separators or
// currency) or to clear in the grid.
#include <QPointer>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

class QPushButton;
class QTableWidget;
class TKolomGrid;

class TGridCopyDlg : public vq::Form {
public:
    // Filled from the grid (its cells, sizes and scroll bars), with the grid's current cell selected.
    explicit TGridCopyDlg(TKolomGrid* Grid);

    QTableWidget* Grid1 = nullptr;                // the display forms, range selection
    std::vector<std::vector<rt::AnsiString>> Grid2;  // the clean forms, [grid row][column]; never shown
    QWidget* Panel1 = nullptr;
    QPushButton* bbKopieer = nullptr;
    QPushButton* bbWissen = nullptr;
    QPushButton* bbKnippen = nullptr;
    QPushButton* bbCancel = nullptr;

    // The selected block in grid rows and columns (fixed cells cannot be selected); false when none.
    bool Selectie(rt::Int32& Links, rt::Int32& Boven, rt::Int32& Onder, rt::Int32& Rechts) const;
    // The clean texts of the selection to the clipboard: cells joined by TAB, every row ended by CR LF.
    void bbKopieerClick();

protected:
    void doShow() override;

private:
    void Vul(TKolomGrid& Grid);
    QPointer<TKolomGrid> grid_;
};
