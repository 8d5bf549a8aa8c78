#pragma once
// The conversion of last year's returns: the choice "Maak een keuze" (TdlgKiesConversie) that leads to the
// file window in conversion mode, and the conversion window "Converteren" (TfrmConversie) with the take-over
// level and the options, whose ConverteerAangifte converts one return and saves it in this year's
// storage area.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/VitForms.h"
#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "returns/qt/Bestandsvenster.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

using rt::AnsiString;

// What the conversion needs of the product's main form, registered at start-up.
struct TConversieHooks {
    std::function<void(uint8_t Persoon)> SetHuidigePersoon;
    // Reads last year's return and its averaging file (the name without extension); raises when the return
    // cannot be read.
    std::function<void(const AnsiString& Bestand)> LeesVorigJaar;
};
void RegistreerConversieHooks(TConversieHooks Hooks);
const TConversieHooks& ConversieHooks();

// The result texts of one return.
inline constexpr const char* ConversieNietOverschreven = "Nieuwe aangifte is al aanwezig, niet overschreven";
inline constexpr const char* ConversieInGebruik = "Nieuwe aangifte is in gebruik (lockbestand aanwezig), niet overschreven";
inline constexpr const char* ConversieNietGelukt = "Conversie niet gelukt";
inline constexpr const char* ConversieGelukt = " geconverteerd";

class TfrmConversie : public vq::Form {
public:
    explicit TfrmConversie(TVitHoofdForm& Hoofdform, QWidget* Owner = nullptr);

    QGroupBox* rgOvernemen = nullptr;
    std::array<QRadioButton*, 3> rgOvernemenItems{};
    QPushButton* bbStart = nullptr;
    QPushButton* bbCancel = nullptr;
    QPushButton* bbOpslag = nullptr;
    QPushButton* bbHelp = nullptr;
    QCheckBox* cbNotitiesOvernemen = nullptr;
    QCheckBox* cbxOnderdrukFoutMeldingen = nullptr;
    QLabel* LOpslaanin = nullptr;
    QLabel* lOpslag = nullptr;

    // The take-over level of the radio group: item 1 gives 1, item 2 gives 2, anything else 0.
    uint8_t SoortConversie() const;
    int ItemIndex() const;
    void ZetItemIndex(int Index);

    // The window's state at showing (the folder, the options for a series, the notes setting, level 1).
    void Voorbereiden();
    // Shown modally; true when confirmed with Start.
    bool Toon();

    // Converts the return Naam of folder Bron into folder Doel and saves it; the result text in Resultaat.
    // Overschrijven: 0 ask before overwriting, 1 the run stops, 2 overwrite without asking.
    bool ConverteerAangifte(const AnsiString& Bron, const AnsiString& Doel, const AnsiString& Naam, int Soort,
                            int& Overschrijven, AnsiString& Resultaat);
    // The same with last year's return under another name than the target's (the re-conversion's pick).
    bool ConverteerAangifteVan(const AnsiString& Bron, const AnsiString& BronNaam, const AnsiString& Doel,
                               const AnsiString& Naam, int Soort, int& Overschrijven, AnsiString& Resultaat);

    void bbOpslagClick();
    void cbNotitiesOvernemenClick();

protected:
    void activate() override { geactiveerd_ = true; }
    void help(QWidget* Focused) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    TVitHoofdForm& hoofd_;
    bool geactiveerd_ = false;
};

// The file window's conversion: the window shown once for the run, one return per call.
class TConversieVensterAdapter : public TConversieVenster {
public:
    explicit TConversieVensterAdapter(TVitHoofdForm& Hoofdform);
    bool Toon(QWidget* Eigenaar) override;
    AnsiString ConverteerAangifte(const AnsiString& Van, const AnsiString& Naar, int& Overschrijven, int Soort,
                                  const AnsiString& Bestand) override;

private:
    TVitHoofdForm& hoofd_;
    std::unique_ptr<TfrmConversie> venster_;
};

// "Maak een keuze": where to convert from. Its buttons end it with 115, 105 or 106.
class TdlgKiesConversie : public TVitDlgForm {
public:
    explicit TdlgKiesConversie(QWidget* Parent = nullptr);

    QLabel* lbConverteren = nullptr;
    QPushButton* sbZelVJ_DB = nullptr;
    QPushButton* sbZelVJ_CL = nullptr;
    QPushButton* sbZelDJ_Cl = nullptr;
    QPushButton* bbCancel = nullptr;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void VerwerkWijziging() override {}
    void sbZelVJ_CLClick(QObject* Sender);
};
