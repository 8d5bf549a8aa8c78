#pragma once
// "Overzicht aangiftebiljet": the read-only check before a paper return is printed. For the filer or the
// partner it shows the return form chosen, needed and to be sent, the facts that decide it, and the form
// questions to print, numbered as on the form to be sent. The start parameter is an Int32* with the person
// the main window shows (none: the filer).
#include <array>

#include "framework/VitForms.h"

class QPlainTextEdit;
class QPushButton;
class TNewLabel;

class TfrmBiljet : public TVitDlgForm {
public:
    explicit TfrmBiljet(QWidget* Parent = nullptr);

    // The calculation variant whose values are shown, and the person (0 filer, 1 partner).
    Int32 Variant = 0;
    Int32 Persoon = 0;

    // The values in the order of their captions: "Naam" to "Te sturen biljet".
    enum Waarde {
        wNaam,
        wHuwelijkseStaat,
        wPartnersituatie,
        wFiscaalPartnerschap,
        wFiscalePartner,
        wHuwelijkspartner,
        wGekozenBiljet,
        wBenodigdBiljet,
        wAnderBiljetNodig,
        wTeSturenBiljet,
        AantalWaarden
    };
    std::array<TNewLabel*, AantalWaarden> Waarden{};
    QPushButton* btnAangever = nullptr;
    QPushButton* btnPartner = nullptr;
    TNewLabel* LPartner = nullptr;
    TNewLabel* LBiljetvragen = nullptr;
    QPlainTextEdit* mVragen = nullptr;
    QPushButton* bbSluiten = nullptr;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void btnAangeverClick();
    void btnPartnerClick();
    void Toon();

private:
    void PasBreedteAan();
};
