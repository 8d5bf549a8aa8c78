#pragma once
// The storage-area search: walks the folders below a chosen root (a mount point or the home folder) for
// folders holding files of a program, and lets the user choose one. Symbolic links are never followed,
// and /proc, /sys and /dev are never entered. Stopping keeps what was found.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TfrmZoekDirs : public vq::Form {
public:
    explicit TfrmZoekDirs(QWidget* Eigenaar = nullptr);
    QComboBox* cbStation;  // "Zoek op:"
    QGroupBox* rgProgramma;
    QButtonGroup* Programmas;
    QListWidget* lbGevonden;
    QLabel* lStatus;
    QPushButton* bbStart;
    QPushButton* bbStop;
    QPushButton* bbKies;
    QPushButton* bbPrint;
    QPushButton* bbAnnuleren;

    void VoegProgrammaToe(const rt::AnsiString& Omschrijving, const rt::AnsiString& Extensie);
    void ZetVastProgramma(const rt::AnsiString& Masker);
    void GekozenOpslaggebied(rt::AnsiString& Map) const;

    // The walk; returns when it is done or stopped.
    void StartZoeken();
    void StopZoeken() { stop_ = true; }
    bool Zoekt() const { return zoekt_; }
    // The lines that "&Print opslaggebieden" prints.
    std::vector<rt::AnsiString> PrintRegels() const;

protected:
    void doShow() override;
    void activate() override;
    // Closing the window by its frame during a walk stops it as "Stop" does.
    void closeEvent(QCloseEvent* e) override;

private:
    void Kies();
    std::vector<rt::AnsiString> extensies_;
    std::vector<rt::AnsiString> omschrijvingen_;
    rt::AnsiString vastMasker_, masker_, omschrijving_;
    bool zoekt_ = false, stop_ = false, geactiveerd_ = false;
};

// The folders found by the last search of this run.
rt::StringList& LaatstGevondenOpslaggebieden();
