#pragma once
// TdlgMaakVerzending ("Aanmaken verzendbestanden"): before the send files of the open return are made, it
// shows the findings of the check before sending as a list of links and asks how each person's return goes
// out, whether a send report is made, whether sending waits for the client's approval and whether the return
// is locked afterwards. The answers are the return's own send choices; empty ones are first filled from the
// office's sending settings. Modal results: 6 make the files, 2 a link was followed, 7 closed.
#include <functional>

#include "foundation/Waarschuwingen.h"
#include "framework/VitForms.h"
#include "sending/Verzendcontrole.h"
#include "sending/Verzendinstellingen.h"

class QPushButton;
class TNewLabel;
class TVitCheckList;
class TVitRadioGroup;

// The check's rubrics looked up in a main form's table of contents.
class THoofdformToc : public TTocZoeker {
public:
    explicit THoofdformToc(const TVitHoofdForm& Hoofdform) : hoofdform_(Hoofdform) {}
    bool ZoekOpSleutel(const AnsiString& Tekst, Int32& Index) const override {
        return hoofdform_.ZoekTocRecOpSleutel(Tekst, Index);
    }
    bool ZoekOpTekst(const AnsiString& Tekst, Int32& Index) const override {
        return hoofdform_.ZoekTocRecOpTekst(Tekst, Index);
    }

private:
    const TVitHoofdForm& hoofdform_;
};

// What the send dialog needs of the main window, which sending cannot reach; the main window fills it when
// it registers the dialog.
struct TMaakVerzendingDiensten {
    // The check before sending, in sending mode, into the list, with the return's view as the main window
    // has it (its table of contents, the sending program's link and version). Unset: the standard view.
    std::function<void(TWarningList& Lijst)> ControleerVoorVerzending;
    // Fills the return's still-empty report and assessment choices from the settings.
    std::function<void(const TVerzendInstellingen& Instellingen)> ZetStandaardVerzendKeuzes;
    // Runs a dialog of the main window's registry by its class name; the modal result. Unset: the command
    // says it is not available yet.
    std::function<int(const AnsiString& KlasseNaam)> ToonDialoog;
};
void RegistreerMaakVerzendingDiensten(TMaakVerzendingDiensten Diensten);
const TMaakVerzendingDiensten& MaakVerzendingDiensten();

// The client's approval is never kept in the sending program's database by this program: the way of
// approval is not asked, yet its default is still filled.
inline constexpr bool AkkoordInQTRDatabase = false;

class TdlgMaakVerzending : public TVitDlgForm {
public:
    explicit TdlgMaakVerzending(QWidget* Parent = nullptr);

    TNewLabel* LWaarschuwingen = nullptr;
    QPushButton* bbAfdrukken = nullptr;
    TVitCheckList* VitCheckList1 = nullptr;
    QWidget* pVragen = nullptr;
    TNewLabel* LAangever = nullptr;
    TNewLabel* LHoeVerzendAang = nullptr;
    QPushButton* bbHoeVerzendAang = nullptr;
    TNewLabel* LPartner = nullptr;
    TNewLabel* LHoeVerzendEcht = nullptr;
    QPushButton* bbHoeVerzendEcht = nullptr;
    TVitRadioGroup* ergVerzendverslag = nullptr;
    QPushButton* bbVerzendverslag = nullptr;
    TVitRadioGroup* ergWachten = nullptr;
    TNewLabel* LVraagteken = nullptr;   // "  ?  "
    TNewLabel* LUitroepteken = nullptr; // "  !  "
    TNewLabel* LHoeAkkoordKlant = nullptr;
    TVitRadioGroup* ergHoeAkkoordKlant = nullptr;
    TVitRadioGroup* ergVergrendelen = nullptr;
    QPushButton* bbInstellingenWijzigen = nullptr;
    QPushButton* bbInstellingenToepassen = nullptr;
    QPushButton* bbMaakVerzending = nullptr;
    QPushButton* bbHelp = nullptr;
    QPushButton* bbSluiten = nullptr;

    // Run the check at the next refresh; the approval answer last seen; the office's settings.
    bool Controleren = false;
    AnsiString VorigeWacht;
    TVerzendInstellingen Instellingen;

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;
    // Escape closes as "&Sluiten" does: no link was followed.
    void Terug() override;

    void InitDialoog();
    void VulWaarschuwingen();
    void PasHoogteAan();
    bool ControleerVragen();
    bool ControleerMedia();

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    void StandaardMedium();
    void StandaardWachten();
    void StandaardHoeAkkoord();
    void StandaardVergrendelen();
    void bbHoeVerzendClick(int Wie);
    // The report's or the waiting question's group, with the general code it is bound to.
    void ergWachtenClick(TVitRadioGroup& Groep, int Item);
    void bbAfdrukkenClick();
    void bbInstellingenWijzigenClick();
    void bbInstellingenToepassenClick();
    void bbVerzendverslagClick();
    void bbMaakVerzendingClick();
    void VitCheckList1HyperLinkCall(Int32 Index, const AnsiString& Hyperlink);
    void Sluit(int Resultaat);
    // The check list between the heading and the questions, the questions at the foot.
    void PlaatsDelen(int Hoogte);
    bool aanpassen_ = false;
};
