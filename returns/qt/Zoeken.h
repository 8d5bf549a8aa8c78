#pragma once
// The topic search of the main window: the words typed are looked up in the table of contents (every word
// in the record's key, display text or search words, in any letter case); the newest result list is drawn
// every 100 ms, so that fast typing never draws stale results. The caller keeps the search text between
// searches in its parameter record.
#include <deque>
#include <vector>

#include "framework/VitForms.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The caller's record, kept between searches.
struct TZoekParameters {
    TTocList* Inhoud = nullptr;    // the records searched
    TTocRec* Gekozen = nullptr;    // out: the chosen record, none when nothing was chosen
    AnsiString Zoektekst;          // in and out
    Int32 Index = -1;              // out: the list's selection when the dialog closed
};

// The records whose texts hold every word of the search text, in table order; none for an empty text.
std::vector<TTocRec*> ZoekInInhoud(const TTocList& Inhoud, const AnsiString& Tekst);

class TdlgZoeken : public TVitDlgForm {
public:
    explicit TdlgZoeken(QWidget* Parent = nullptr);
    ~TdlgZoeken() override;

    static constexpr int HelpContextZoeken = 2022;

    QLabel* Label1 = nullptr;
    QLineEdit* SearchKey1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* VitListBox1 = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbHelp = nullptr;
    QTimer* Timer1 = nullptr;

    // The start parameter is the caller's TZoekParameters.
    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void ToonToestand() override;
    // Result lists made but not drawn yet.
    std::size_t Wachtrij() const { return wachtrij_.size(); }
    const std::vector<TTocRec*>& Treffers() const { return treffers_; }

private:
    void SearchKey1Change();
    void Timer1Timer();
    void Kies(bool ViaDubbelklik);
    TZoekParameters* parameters_ = nullptr;
    const TTocList* inhoud_ = nullptr;
    std::vector<TTocRec*> treffers_;
    std::deque<std::vector<AnsiString>> wachtrij_;
};
