#pragma once
// The program's main window: the data main form of the product. It guards against a second instance
// before anything else exists, registers the seven entry screens, reads the storage areas and the
// sibling deferment program's settings at start-up, recovers a return after a crash, asks before a return
// is left, names and creates new returns, keeps the enterprises, investments and results consistent
// before anything is shown, printed or sent, and writes the window and header captions.
//
// The hooks that later screens and actions fill stand in TZelHoofdFormHooks (a debug trace until filled).
#include <array>
#include <cstdint>
#include <functional>

#include "framework/VitDbForms.h"
#include "platform/rt/MemoryStream.h"
#include "returndata/Persoonsrecords.h"

struct TVerzendInstellingen;
class QAction;
class TActieLijst;
class TVitHoofdFrame;
class TVitActionPanel;

// The seven entry screens, in registration order.
inline constexpr const char* SchermPersoon = "Persoon";
inline constexpr const char* SchermAangifte = "Aangifte";
inline constexpr const char* SchermJaarstukken = "Jaarstukken";
inline constexpr const char* SchermInvesteringen = "Investeringen";
inline constexpr const char* SchermAanslagen = "Aanslagen";
inline constexpr const char* SchermVolgendJaar = "Volgend jaar 2021";
inline constexpr const char* SchermMiddeling = "Middeling IB";

// The requests of window message 0x5A1 (LParam).
inline constexpr std::intptr_t VerzoekAfdrukken = 1;
inline constexpr std::intptr_t VerzoekConversie = 2;
inline constexpr std::intptr_t VerzoekNiets = 4;
inline constexpr std::intptr_t VerzoekJaarstukken = 5;

class TZelHoofdForm;

// One rubric of a card-box screen's rubric table: its contents record (negative: none) and its statuses.
struct TRubriekStatus {
    Int32 TocNummer = -1;
    Int32 StatusAangever = 0;
    Int32 StatusPartner = 0;
};

// What the main form leaves to the actions, frame and screens of later work. Each member that is empty
// writes a line to the debug trace instead (HooksSpoor), so that a start shows what is still open.
struct TZelHoofdFormHooks {
    // BouwVit after the framework's build-up: the actions this edition does not offer, the update checker.
    std::function<void(TZelHoofdForm&)> VerbergActies;
    std::function<void(TZelHoofdForm&)> ConfigureerUpdateChecker;
    // The print hook behind the frame's print action and request 1 of 0x5A1.
    std::function<void(TZelHoofdForm&)> Afdrukken;
    // The conversion choice (KiesConversie) and request 2 of 0x5A1.
    std::function<void(TZelHoofdForm&)> KiesConversie;
    // Return management (Bestandsbeheer).
    std::function<void(TZelHoofdForm&)> Bestandsbeheer;
    // 0x5B1: the sending program's link is active and shows its window; false when there is no link.
    std::function<bool(TZelHoofdForm&)> ToonVerzendprogramma;
    // The product's warnings (VerzamelProductWaarschuwingen).
    std::function<void(TZelHoofdForm&)> VerzamelProductWaarschuwingen;
    // The update notice: LeesUpdateMelding for the product section, and the notice dialog.
    std::function<Int32(const AnsiString& Sectie)> LeesUpdateMelding;
    std::function<void(TZelHoofdForm&)> ToonUpdateMelding;
    // The rubric table of the "Aangifte" (195 entries) or "Jaarstukken" (176 entries) screen; none when the
    // screen has no table yet.
    std::function<const std::vector<TRubriekStatus>*(const AnsiString& Scherm)> RubriekTabel;
};
TZelHoofdFormHooks& ZelHoofdFormHooks();
// The debug trace of the hooks that are not filled yet (one line per call).
rt::StringList& HooksSpoor();

// The program's name for the single-instance guard and the settings.
inline constexpr const char* ZelProgramma = "ZelWin2021";

class TZelHoofdForm : public TVitDbHoofdForm {
public:
    // The guard runs first (CheckSingleInstance "ZelWin2021"); a later instance never returns from it.
    explicit TZelHoofdForm(QWidget* Parent = nullptr);
    ~TZelHoofdForm() override;

    AnsiString ClassName() const override { return "TZelHoofdForm"; }

    // ---- state, in declaration order
    std::uint8_t HuidigePersoon = 0;   // 0 filer, 1 partner
    std::uint8_t HuidigeVariant = 0;   // 0 foreign period, 2 qualifying, 4 Dutch period
    // The user picked a period tab this run: until then a rubric with a Dutch-period tab opens on it.
    bool VariantGekozen = false;
    Int32 AanslagTotaalBijControle = 0;
    bool UitstelregisterAanwezig = false;
    bool ZusterprogrammaAanwezig = false;
    AnsiString Zusterprogramma;        // "Programma_naam" of the sibling program
    std::array<rt::StringList, 2> Verzendbestanden;
    PERSOONSLID(Afgeleid, Verzendbestanden);  // made by each "Verzendbestanden aanmaken"
    std::array<rt::MemoryStream, 2> VerzendStreams;
    PERSOONSLID(Afgeleid, VerzendStreams);
    AnsiString Afdrukselectie;         // "Afdrukken"
    // The next screen start reopens its last page (read and cleared by the screen's start).
    bool TerugNaarLaatstePagina = false;
    // The frame's two containers, the header and the information bar (a plain frame built in code).
    QWidget* Frame = nullptr;

    // ---- operations the screens and dialogs use
    void SetHuidigePersoon(std::uint8_t Persoon);
    void SetHuidigeVariant(std::uint8_t Variant) { HuidigeVariant = Variant; }
    // A new, named return (close first: the open one is closed before).
    bool NieuweAangifte(bool EerstSluiten);
    // The new-return hook behind the frame's "Nieuw".
    bool NieuwBestand();
    // The storage area of the key: the setting, base folder + sub-folder, or the user's choice.
    AnsiString Getopslaggebied(const AnsiString& Sleutel, const AnsiString& Basismap, const AnsiString& Submap);
    void LeesRapportageInstellingen();
    void SchrijfRapportageInstellingen();
    void ZetStandaardVerzendKeuzes(const TVerzendInstellingen& Instellingen);
    void ZetStandaardKeuzes();
    // The consistency step (the framework's Calchoofdform).
    void VerwerkOndernemingen();
    // Reads a previous-year return into the return's globals; raises "Document is niet leesbaar".
    void LeesVorigJaar(const AnsiString& Bestand);
    Int32 AanslagTotaal();
    AnsiString MiddelingBestandsnaam();
    static AnsiString MiddelingExtensie() { return "a21v"; }
    static AnsiString JaarstukkenBestandstype() { return "a21w"; }
    // The open return stays open without its lock: it is read again, so that the lock and the deferment
    // records are ours again. Read-only and unnamed returns and the join mode are left alone.
    void reclaimOpenReturn();
    // The header lines of a person (0, 1, or 2 for both).
    AnsiString HeaderTekst(int Persoon);

    // ---- hook overrides, in the framework's slot order
    void ToonSubForm(const AnsiString& Naam) override;
    void VerwerkIniBestand() override;
    void InitIniConst() override;
    void StartHetProgramma() override;
    void RegistreerSubForms() override;
    void OpenAllesEnRekenDoor() override;
    void BestandVrijgeven(const AnsiString& Bestand) override;
    void HeropenBestand(const AnsiString& Bestand) override;
    Int32 SchrijfDocument(Int32) override { return 0; }
    void VertaalVerwijzing(AnsiString& SchermNaam, AnsiString& PaginaNaam) override;
    void BouwVit() override;
    void ZetTocStatus() override;
    void ToonPaginaStatus(Int32 Kolom) override;
    bool SchrijfMigratieXML(const AnsiString& Bestand, const AnsiString& Map, AnsiString& Reden,
                            const AnsiString& Basisnaam) override;
    AnsiString RSSProducten() override;
    bool LeesDocument(Int32) override { return false; }
    void ToonEersteSubForm() override;
    bool ActiveerSubForm(const AnsiString& Naam, const AnsiString& PaginaNaam, Int32 Pagina) override;
    void KiesConversie() override;
    void Bestandsbeheer() override;
    bool ImporteerBestand() override { return false; }
    void Calchoofdform() override { VerwerkOndernemingen(); }
    void VerzamelProductWaarschuwingen() override;
    bool HeeftVorigeSubForm() override;
    bool VraagOpslaan() override;
    void VulCaption() override;
    bool ControleerDocument(Int32) override { return false; }
    bool KiesBestand() override;
    bool OpenBestand(const AnsiString& Bestand) override;
    bool OpenDocument(Int32 DocumentID) override;
    void Afdrukken() override;

    bool wndProc(vq::Message& M) override;
    void Afbouwen() override;
    // What shows once send files are placed (0x5B1): the sending program's window, or the list of returns ready to
    // send. It waits until no dialog or menu of the user is up, and shows nothing once the program closes.
    void ToonNaPlaatsen();
    // The list of returns ready to send, read: shown after the input that came while it was read, once no dialog
    // or menu of the user is up, and not once the program closes.
    void ToonKlaarstaandeNaInvoer(const rt::StringList& Regels);

    // ---- the frame, the menus and the product's actions (ZelHoofdFormActies.cpp)
    TVitHoofdFrame* VitHoofdFrame1 = nullptr;
    TVitActionPanel* VitActionPanel1 = nullptr;
    TActieLijst* ActieLijstZel = nullptr;
    QAction* Actie(const char* Naam) const;
    void ToonTocRecOpNaam(const AnsiString& Tekst) override;
    // A screen action: Sender is the action when the user chose it (the screen reopens on its last page).
    void SchermActie(QObject* Sender, const char* ActieNaam);
    void axInstellingenbestandenExecute();
    void axInhoudAangifteExecute();
    void axEigenTekstExecute();
    void VitHoofdFrame1axBrievenBewerkenExecute(bool Brieven);
    void VitHoofdFrame1axOpslaggebiedenExecute();
    void AfdrukSamenvoegen(std::uint8_t Persoon);
    void AfdrukHook();
    void BestandsbeheerClassic(Int32 Soort, Int32 Modus);
    void ConversieKeuze();
    void axOpnieuwConverterenExecute();
    void axVergrendelExecute();
    void axOntgrendelExecute();
    void axShowTocListExecute();
    bool KoppelJaarstukken();
    bool KiesJaarstukkenbestand(AnsiString& Bestand);
    void axWisselAangeverPartnerExecute();
    void axJoinAangifteExecute();
    bool SplitsAangifte();
    bool VerbreekPartnerKoppeling();
    // The person count of the rubrics: 2 with a partner, else 1.
    void ZetRubriekPersonen();
    Int32 RubriekPersonen = 1;

protected:
    bool closeQuery() override;

private:
    // Says once that the storage areas go to the home folder, as the documents folder's name cannot be held.
    void MeldThuismap(const AnsiString& Map);
    bool bezigMetVrijgevenEnOpslaan_ = false;
    bool thuismapGemeld_ = false;
};

// The main form, when it is the product's.
TZelHoofdForm* ZelHoofdform();
// The report settings' link with the main form: its filling of the defaults and the sending settings.
void RegistreerZelRapportageHooks();
// The print dialog's link with the main form: the ticked-parts code and the current person.
void RegistreerZelAfdrukHooks();
