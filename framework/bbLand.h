#pragma once
// The country picker "Landcode invoegen": the user chooses a country by name and the picker gives its
// three-letter code. A letter key jumps to the first name with that letter.
#include <functional>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

struct TLandRec {
    rt::AnsiString Naam;
    rt::AnsiString Code;  // three letters; empty for "(geen)"
    rt::AnsiString Extra;  // stays empty
};
using TLanden = std::vector<TLandRec>;

// The list provider: fills the list of a list kind (1 the country table, 2 the not-applicable entry,
// 4 the short country table, any other kind none). The unit sets its own filler at start-up.
using TLandenVuller = std::function<void(rt::Int32 Soort, TLanden& Landen)>;
void StandaardVulLanden(rt::Int32 Soort, TLanden& Landen);
inline TLandenVuller VulLanden = StandaardVulLanden;

class TdlgLand : public vq::Form {
public:
    explicit TdlgLand(QWidget* Eigenaar = nullptr);

    QScrollArea* Schuifvlak = nullptr;  // holds the radio group; scrolls when the screen is too low
    QGroupBox* rgLand = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;
    QLabel* NewLabel1 = nullptr;
    QPushButton* btnAlleLanden = nullptr;  // hidden

    // Fills the list of the kind through the list provider and shows one radio button per entry.
    void VulLijst(rt::Int32 Soort);
    // Selects the entry with exactly this code; "(geen)", the list's first entry, when none has it.
    void KiesCode(const rt::AnsiString& Code);
    // The code of the selected entry; raises "Landenlijst niet geset" when the list was never filled.
    rt::AnsiString GeefCode() const;
    rt::Int32 Geselecteerd() const;  // -1 when none
    rt::Int32 LijstSoort() const { return soort_; }
    const TLanden& Lijst() const { return lijst_; }
    QRadioButton* Knop(rt::Int32 Index) const { return knoppen_.at(static_cast<std::size_t>(Index)); }

protected:
    void keyPress(char& Key) override;
    bool dialogKey(const vq::KeyInfo& K, QWidget* Focus) override;
    void doShow() override;

private:
    void Selecteer(rt::Int32 Index, bool MetFocus);
    TLanden lijst_;
    rt::Int32 soort_ = 0;
    int ontwerpBreedte_ = 678;
    std::vector<QRadioButton*> knoppen_;
    QButtonGroup* groep_ = nullptr;
};
