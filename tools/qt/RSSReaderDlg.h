#pragma once
// The news window: the items that passed the filter, with their dates; "Lees verder..." (or a double
// click, or Enter in the list) opens the selected item's link.
#include <QDialog>

#include "framework/RSSReader.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class QTreeWidget;

class TRSSReaderDlg : public QDialog, public IRSSVenster {
public:
    TRSSReaderDlg(QWidget* Eigenaar, TRSSReader& Lezer);

    void ZetCaption(const AnsiString& Caption) override;
    void Toon() override { ShowItems(); }
    // Fills the list with the passing items and shows the window modally when there is at least one row.
    bool ShowItems();
    // The rows the list would hold, without showing the window.
    int VulLijst();

    QTreeWidget* LV1 = nullptr;
    QPushButton* sbLeesVerder = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPaneel = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    void LV1Change();
    void LV1DblClick();
    void Timer1Timer();

    TRSSReader& lezer_;
    std::vector<AnsiString> links_;
};
