#pragma once
// The storage-areas dialog "Opslaggebieden": the six folders in which the program keeps office data, the
// former DigiD send files, print settings, letter templates, text output and send reports, each for this
// user or, where the office's network settings file allows it, for all users. The dialog reads the folders
// from the program's settings section (the network file first) and works on copies; OK stores the areas
// the user may change and hands each new folder to the program (ZetOpslaggebied).
#include <QPointer>
#include <array>
#include <functional>

#include "framework/VitForms.h"

class QCheckBox;
class QPushButton;
class TNewLabel;

// The program-wide folder of a settings key, set after the dialog stored it. Unset, the folders the print
// framework keeps (texts, letters, print settings) are set; the main form registers the others.
struct TOpslaggebiedenHooks {
    std::function<void(const AnsiString& Sleutel, const AnsiString& Map)> ZetOpslaggebied;
};
void RegistreerOpslaggebiedenHooks(TOpslaggebiedenHooks Hooks);

class TdlgOpslaggebieden : public TVitDlgForm {
public:
    // The areas in the order of OK's storing.
    enum Gebied { gKantoor, gEasyFile, gAfdrukinstellingen, gBrieven, gTeksten, gVerzendverslag, AantalGebieden };

    explicit TdlgOpslaggebieden(QWidget* Parent = nullptr);

    struct Rij {
        TNewLabel* Kop = nullptr;
        TNewLabel* Map = nullptr;
        QPushButton* Wijzigen = nullptr;
        QCheckBox* AlleGebruikers = nullptr;
        AnsiString Werkkopie;
    };
    std::array<Rij, AantalGebieden> Rijen;
    TNewLabel* LGeenRechten = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbAnnuleren = nullptr;
    QPushButton* bbHelp = nullptr;
    bool NetwerkBestaat = false;
    bool NetwerkSchrijfbaar = false;

    static const char* Sleutel(Gebied G);

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void ZetHelpOnderwerp() override;

private:
    void Wijzig(Gebied G);
    void WerkKnoppenBij();
    // Widens the dialog to the longest folder shown.
    void PasBreedteAan();
    void Bewaar();
};
