#pragma once
// The dialog "Voorkeuren": the user's preferences as the main form holds them. The colour scheme takes
// effect at once (and stays when the dialog is cancelled); the font size is previewed on the dialog. The
// main frame's preferences action reads the controls after OK (Keuzes) and hands them to the main form.
#include <QGroupBox>
#include <functional>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTimer;

using rt::AnsiString;
using rt::Int32;

// A group of radio buttons with one item chosen (the class library's radio group).
class TKeuzeGroep : public QGroupBox {
public:
    TKeuzeGroep(const AnsiString& Titel, const std::vector<AnsiString>& Items, QWidget* Parent);
    Int32 ItemIndex() const;
    // -1 chooses none. Setting the index does not run OnClick; only the user's click does.
    void SetItemIndex(Int32 Index);
    Int32 Aantal() const;
    QAbstractButton* Knop(Int32 Index) const;
    std::function<void()> OnClick;

private:
    QButtonGroup* knoppen_;
};

// What the controls hold, read as the preferences action reads them after OK.
struct TVoorkeurKeuzes {
    bool Hints = true;
    Int32 Hintpauze = 100;
    bool AutomatischOpslaan = false;
    bool ZonderValutateken = false;
    bool SelecteerBijBinnenkomst = false;
    bool GebruikWord = false;
    bool MetPDF = false;
    Int32 Afdrukwijze = 0;      // rgAfdrukken's index
    Int32 DisplayPathMode = 0;  // rgOpslag's index (-1 when none is chosen)
    Int32 RSSModus = 1;         // rgRSS's item 0, 1, 2 stored as 0, 2, 1
    bool GrootteZichtbaar = false;
    Int32 Grootte = 9;          // the track bar's position
    AnsiString FontNaam = "Arial";
    char Kleur = 'W';           // rgKleurNw: "W", "N", "G", "Z", "S"
};

class TfrmInstellingen : public vq::Form {
public:
    explicit TfrmInstellingen(QWidget* Eigenaar = nullptr);

    QCheckBox* cbxHint = nullptr;
    QSpinBox* cxSpinEdit1 = nullptr;
    QLabel* lblMs = nullptr;
    QCheckBox* cbxAutoOpslag = nullptr;
    QCheckBox* cbxValutateken = nullptr;
    QCheckBox* cbxOverstrikeMode = nullptr;
    TKeuzeGroep* rgKleurNw = nullptr;
    QLabel* lblTekengrootte = nullptr;
    QSlider* TrackBarSize = nullptr;
    QPushButton* bbLettertype = nullptr;
    TKeuzeGroep* rgAfdrukken = nullptr;
    QCheckBox* cbxGebruikWord = nullptr;
    QCheckBox* cbxMetPdf = nullptr;
    TKeuzeGroep* rgRSS = nullptr;
    TKeuzeGroep* rgOpslag = nullptr;
    QCheckBox* cbxLogTime = nullptr;
    QPushButton* bbStandaardwaarden = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbHelp = nullptr;
    QTimer* GrootteTimer = nullptr;  // the track bar's 100 ms wait

    // The font dialog's values: the face, and the size it is fixed to.
    struct TFontKeuze {
        AnsiString Naam = "Arial";
        Int32 Grootte = 9;
        Int32 MinGrootte = 9;
        Int32 MaxGrootte = 9;
    } FontDialog1;
    // The font dialog; empty uses the program's own. True with the face chosen.
    std::function<bool(QWidget* Ouder, AnsiString& Naam, Int32 Grootte)> KiesFont;

    // Previews shown (the font applied to the dialog), for whoever watches the debounce.
    int Voorbeelden = 0;
    bool Geladen() const { return geladen_; }

    TVoorkeurKeuzes Keuzes() const;

    void rgKleurNwClick();
    void TrackBarSizeChange();
    void bbLettertypeClick();
    void cbxHintClick();
    void cbxLogTimeClick();
    void bbStandaardwaardenClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void keyDown(vq::KeyInfo& K) override;

private:
    // The dialog in the scheme's colours and the font face and size chosen.
    void Voorbeeld();
    void GrootteGewacht();
    bool geladen_ = false;
    Int32 laatstePositie_ = -1;
    bool logTimeBijTonen_ = false;  // the start-up trace setting when the dialog was shown
    bool akkoord_ = false;          // closed with OK
};

// The scheme letter of rgKleurNw's item, and the item of a letter (-1 for none).
char KleurLetter(Int32 Index);
Int32 KleurIndex(char Letter);
