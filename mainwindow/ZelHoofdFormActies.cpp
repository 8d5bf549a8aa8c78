// The product's main form: its frame, menus and tool bar, the actions of its own list, the framework hooks
// that lead to actions (print, return management, conversion choice, contents jumps, migration XML) and
// the partner operations the Persoon screen also calls.
#include <QAction>
#include <QVBoxLayout>

#include "calculation/AangeverPartner.h"
#include "calculation/Namenkaart.h"
#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/bbResults.h"
#include "jaarstukken/JaarstukCodes.h"
#include "tools/qt/DlgUpdate.h"
#include "mainwindow/FrmDoosZoek.h"
#include "mainwindow/FrmTussenstand.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitActionPanel.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelHoofdForm.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/VerzendbestandMaken.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/dialogen/InstellingenDialogen.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "print/Brieven.h"
#include "print/qt/Afdruk.h"
#include "print/qt/DlgOpslaggebieden.h"
#include "print/qt/DlgVerzendverslag.h"
#include "print/WinRtf.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"
#include "calculation/RekenAllesDoor.h"
#include "returns/MigNaamTabellen.h"
#include "returns/Saas_Zel.h"
#include "returns/qt/Bestandsvenster.h"
#include "returns/qt/CVSImpDlg.h"
#include "returns/qt/Conversie.h"
#include "returns/qt/NieuwBestand.h"
#include "returns/qt/Zoeken.h"
#include "tools/qt/DlgAnnuiteit.h"
#include "tools/qt/DlgBelastingplan20192020.h"
#include "tools/qt/DlgPlanBox3.h"
#include "tools/qt/Spaarcalc.h"
#include "tools/qt/bbKapi.h"
#include "mainwindow/FrmTussenJaarstukken.h"
#include "mainwindow/SubFrmWinst.h"
#include "print/qt/DlgKlantRapportage.h"
#include "print/qt/FrmAfdrukJaarstukken.h"
#include "mainwindow/AfdrukSamenvoegen.h"
#include "foundation/Starten.h"
#include "tools/qt/uRtfView.h"
#include "sending/qt/Verzenddialogen.h"
#include "sending/Verzendcontrole.h"
#include "sending/qt/BapiOpslaggebieden.h"
#include "sending/qt/Biljetoverzicht.h"
#include "sending/qt/SeriePrint.h"
#include "sending/qt/MaakVerzending.h"
#include "sending/qt/TerugkoppelingKlant.h"

namespace {

// Leaves the field being edited; false when it is refused (the action then does nothing).
bool VerlaatVeld(TZelHoofdForm& H) { return !H.HuidigeSubForm || H.HuidigeSubForm->VerlaatVeld(); }
void Herstel(TZelHoofdForm& H) {
    if (H.HuidigeSubForm) H.HuidigeSubForm->HerstelStatus();
}
// Restores at the end of a handler, also after an error.
struct HerstelAanEind {
    TZelHoofdForm& H;
    ~HerstelAanEind() {
        try {
            Herstel(H);
        } catch (...) {
            vq::handleException(std::current_exception());
        }
    }
};

AnsiString VolleNaam(int Persoon) {
    AnsiString Naam;
    VolledigeNaam(Persoon, Naam);
    return rt::trim(Naam);
}

void WisPartnerSituatie() {
    for (int N : {36, 37, 38}) AlgemeneCode(11000 + N).clear();
}

// Reads the return again from its file: a lock of our own goes first, so that the read claims it anew.
void LeesOpnieuw(TZelHoofdForm& H, const AnsiString& Bestand) {
    if (Bestand.empty()) return;
    if (H.LockGehouden()) H.BestandVrijgeven(H.ZonderAangifteExtensie(Bestand));
    H.Leesgegevens(Bestand);
}

// The text window or the word processor that shows the RTF documents a command builds; until it is built the
// command says so before it asks for files or writes any.
bool RtfDocumentenBeschikbaar(bool Extern) {
    return Beschikbaar(Extern ? static_cast<bool>(ZelActieHooks().OpenOfDrukDocument)
                              : static_cast<bool>(ZelActieHooks().ToonRtfDocumenten));
}

// The screen actions: action, screen.
struct TSchermActie {
    const char* Actie;
    const char* Scherm;
};
constexpr TSchermActie SchermActies[] = {
    {"axPersoon", SchermPersoon},       {"axAlgemeen", "Algemeen"},
    {"axAangifte", SchermAangifte},     {"axInvesteringen", SchermInvesteringen},
    {"axAanslagen", SchermAanslagen},   {"axIndicatieVlgdJ", SchermVolgendJaar},
    {"axMiddeling", SchermMiddeling},   {"axJAarstukken", SchermJaarstukken},
};

// The dialogs an action only starts.
struct TDialoogActie {
    const char* Actie;
    const char* Dialoog;
    bool MetOndernemingen;  // leave the field, enterprises, the dialog, restore
};
constexpr TDialoogActie DialoogActies[] = {
    {"axAfdrukkenJaarstukken", "TfrmAfdrukJaarstukken", false},
    {"axVruchtgebruik", "TFrmKapitalisatie", false},
    {"axAnnuiteitenCalculator", "TfAnnuiteit", false},
    {"axBelastingplan2019", "TfPlanBox3", false},
    {"axRapportageInstellingen", "Tdlgverzendverslag", false},
    {"axOverzichtAangifte", "TFrmTussenstand", true},
    {"axOverzichtJaarstukken", "TFrmTussenJaarstukken", true},
    {"axOverzichtBiljet", "TfrmBiljet", true},
};

constexpr const char* LegeActies[] = {"axVrijgevenAangiften", "axHerstelVerbinding", "axDocumentEigenschappen",
                                      "axInspec",           "axVerzendMeerCert",   "axOntdubbelen",
                                      "axLogIn",            "axAanslagenImporteren", "axMigratie",
                                      "axMigratieManager",  "axSyncHalvertAangifte", "axViadigipoort"};

// The sending actions are built with the send files; until then a trace.
constexpr const char* VerzendActies[] = {"axVerzendbestandMaken", "axTerugkoppelingKlant", "axVerzendInstellingen",
                                         "axVerzendverslag",      "axAfmeldenUitstelAang", "axAfmeldenUitstelPart"};

}  // namespace

TZelActieHooks& ZelActieHooks() {
    static TZelActieHooks Hooks;
    return Hooks;
}

QAction* TZelHoofdForm::Actie(const char* Naam) const {
    QAction* A = ActieLijstZel ? ActieLijstZel->Actie(Naam) : nullptr;
    if (!A && VitHoofdFrame1) A = VitHoofdFrame1->Actie(Naam);
    return A;
}

// ---- the frame, the menus and the tool bar

void InstalleerHoofdFrame(TZelHoofdForm& H) {
    auto* Kolom = qobject_cast<QVBoxLayout*>(H.layout());
    // The plain frame of the construction gives way to the full one.
    if (H.Frame) {
        if (Kolom) Kolom->removeWidget(H.Frame);
        delete H.Frame;
        H.Frame = nullptr;
    }
    if (!Kolom) {
        Kolom = new QVBoxLayout(&H);
        Kolom->setContentsMargins(0, 0, 0, 0);
    }
    Kolom->setSpacing(0);
    H.ActieLijstZel = new TActieLijst(&H, "ActieLijstZel", ZelActieDefs());
    auto* Frame = new TVitHoofdFrame(H);
    H.Frame = Frame;
    H.VitHoofdFrame1 = Frame;
    auto* Manager = new TActionManager(&H, Frame->ActieLijst, H.ActieLijstZel);
    auto* Panel = new TVitActionPanel(&H);
    Panel->SetActionManager(Manager);
    Panel->BouwMenusEnWerkbalk();
    Panel->Loaded();
    H.VitActionPanel1 = Panel;
    Frame->BijKleuren = [Panel](const TVitColorMap& Kaart) { Panel->ZetKleuren(Kaart); };
    Kolom->addWidget(Panel);
    Kolom->addWidget(Frame, 1);
    Frame->ActieLijst->VoegToeAan(&H);
    H.ActieLijstZel->VoegToeAan(&H);
    KoppelZelActies(H);
    Frame->Loaded();
    Frame->ZetKleuren();
}

void KoppelZelActies(TZelHoofdForm& H) {
    auto Op = [&H](const char* Naam, std::function<void()> Handler) {
        KoppelActie(H.ActieLijstZel->Actie(Naam), &H, std::move(Handler));
    };
    for (const TSchermActie& S : SchermActies) {
        QAction* A = H.ActieLijstZel->Actie(S.Actie);
        KoppelActie(A, &H, [&H, A, Naam = S.Actie] { H.SchermActie(A, Naam); });
    }
    for (const TDialoogActie& D : DialoogActies)
        Op(D.Actie, [&H, D] {
            if (!D.MetOndernemingen) {
                DoeModaleDialoog(H, D.Dialoog);
                return;
            }
            if (!VerlaatVeld(H)) return;
            HerstelAanEind Tenslotte{H};
            H.VerwerkOndernemingen();
            DoeModaleDialoog(H, D.Dialoog);
        });
    for (const char* Naam : LegeActies) Op(Naam, [] {});
    for (const char* Naam : VerzendActies) Op(Naam, [&H, Naam] { VoerActieHandlerUit(H, Naam); });
    Op("axInstellingenbestanden", [&H] { H.axInstellingenbestandenExecute(); });
    Op("axTotalen", [&H] {
        if (H.HuidigeSubForm) H.HuidigeSubForm->ToetsF9();
    });
    Op("axVIA", [] {
        ToonMelding("Het ophalen van de vooringevulde aangifte 2020\r\nvia DigiD is niet meer mogelijk met ZelWin.",
                    mtInformation, mbOK);
    });
    Op("axAlmanakLinkEditor", [&H] {
        if (H.VitHoofdFrame1) H.VitHoofdFrame1->Almanak->BewerkLinks();
    });
    Op("axShowTocList", [&H] { H.axShowTocListExecute(); });
    Op("axSerieAfdrukken", [&H] { H.BestandsbeheerClassic(0, 3); });
    Op("axInhoudAangifte", [&H] { H.axInhoudAangifteExecute(); });
    Op("axEigenTekst", [&H] { H.axEigenTekstExecute(); });
    Op("axTekstverwerker", [&H] { H.VitHoofdFrame1axBrievenBewerkenExecute(false); });
    Op("axAfdrukSamenvoegenAangever", [&H] { H.AfdrukSamenvoegen(0); });
    Op("axAfdrukSamenvoegenPartner", [&H] { H.AfdrukSamenvoegen(1); });
    Op("axOpnieuwConverteren", [&H] { H.axOpnieuwConverterenExecute(); });
    Op("axVergrendel", [&H] { H.axVergrendelExecute(); });
    Op("axOntgrendel", [&H] { H.axOntgrendelExecute(); });
    Op("axWisselAangeverPartner", [&H] { H.axWisselAangeverPartnerExecute(); });
    Op("axJoinAangifte", [&H] { H.axJoinAangifteExecute(); });
    Op("axSplitsAangifte", [&H] { H.SplitsAangifte(); });
}

namespace {

// "Inhoud aangifte" run by its class name: the line chosen goes back to the action through the start
// parameter, since the runner destroys the dialog before the action reads it.
class TInhoudDialoog : public TFrmDoosZoek {
public:
    using TFrmDoosZoek::TFrmDoosZoek;

protected:
    bool closeQuery() override {
        if (!TFrmDoosZoek::closeQuery()) return false;
        if (StartParameter) reinterpret_cast<TInhoudKeuze*>(StartParameter)->Index = Keuze();
        return true;
    }
};

}  // namespace

namespace {

// The main form as the migration of one return sees it: open, recalculate, release and close, with its
// message switch and the wait cursor.
class TZelMigratieHoofdform : public TMigratieHoofdform {
public:
    explicit TZelMigratieHoofdform(TZelHoofdForm& H) : H_(H) {}
    AnsiString HuidigBestand() override { return ::HuidigBestand; }
    AnsiString Extensie() override { return H_.GeefExtensie(); }
    AnsiString LockExtensie() override { return H_.LockExtensie(); }
    bool Leesgegevens(const AnsiString& Bestand) override {
        H_.SetHuidigePersoon(0);
        struct Gelezen {
            TZelHoofdForm& H;
            ~Gelezen() { H.MigratieLeest = false; }
        } Terug{H_};
        H_.MigratieLeest = true;
        return H_.Leesgegevens(Bestand);
    }
    void BestandVrijgeven(const AnsiString& Bestand) override {
        if (H_.LockGehouden()) H_.BestandVrijgeven(Bestand);
    }
    void ResetAlles() override { H_.ResetAlles(); }
    bool GeenMeldingen() override { return H_.GeenMeldingen; }
    void ZetGeenMeldingen(bool Aan) override { H_.GeenMeldingen = Aan; }
    void Wachtcursor(bool Aan) override {
        if (Aan) {
            vorigeCursor_ = vq::cursor();
            vq::setCursor(vq::Cursor::Wait);
        } else {
            vq::setCursor(vorigeCursor_);
        }
    }
    void RekenAllesDoor() override { ::RekenAllesDoor(); }
    AnsiString Programma() override { return H_.Inibestand().ProductTitel; }
    AnsiString Versienummer() override { return H_.Inibestand().pc_Versienummer; }
    rt::TDateTime Nu() override { return HoofdFormNu(); }
    std::vector<const TCode*> JaarstukRubrieken() override {
        InitJaarstukCodes();
        std::vector<const TCode*> Rubrieken;
        for (Int32 I = 1; I <= AantalJaarstukCodes; ++I) Rubrieken.push_back(&JaarstukCodeOp(I));
        return Rubrieken;
    }
    AnsiString AangifteBestand() override { return H_.AangifteBestand(); }
    const rt::files::Folder* GehoudenMap() override { return H_.GehoudenMap(::HuidigBestand); }

private:
    TZelHoofdForm& H_;
    vq::Cursor vorigeCursor_ = vq::Cursor::Default;
};

}  // namespace

void RegistreerHoofdActies() {
    TZelHoofdFormHooks& Hooks = ZelHoofdFormHooks();
    // The product's warnings are the check before sending in review mode; it writes its verdict into the
    // list's flag, which the producer sets first.
    Hooks.VerzamelProductWaarschuwingen = [](TZelHoofdForm& H) {
        const THoofdformToc Toc(H);
        H.Waarschuwingen.MagDoorgaan = true;
        ControleerVoorVerzending(H.Waarschuwingen, false, StandaardVerzendControleBron(H.GeefHuidigBestand(), &Toc));
    };
    // The element names of the migration document are fixed once, before any run.
    MigNaamTabellenVullen();
    ZelActieHooks().Migreer = [](const AnsiString& Map, const AnsiString& Doel, int, const AnsiString& Naam,
                                 AnsiString& Reden) {
        TZelHoofdForm* H = ZelHoofdform();
        if (!H) throw EVitFouten("Migratie is nog niet beschikbaar");
        TZelMigratieHoofdform Vorm(*H);
        TMigratieMapping Mapping;
        AnsiString Uitvoer;
        return Mapping.Migreer(Vorm, Map, Doel, Naam, Reden, Uitvoer);
    };
    Hooks.VerbergActies = [](TZelHoofdForm& H) {
        for (const char* Naam : {"axImporteren", "axSyncHalvertAangifte", "axMigratieManager", "axMigratie",
                                 "axAlgemeen", "axVrijgevenAangiften", "axHerstelVerbinding",
                                 "axDocumentEigenschappen", "axOntdubbelen", "axLogIn", "axAlmanakLinkEditor",
                                 "axInspec", "axShowTocList"})
            if (QAction* A = H.Actie(Naam)) A->setVisible(false);
        if (H.VitHoofdFrame1) {
            H.VitHoofdFrame1->ZetTreeZichtbaar(!H.TreeView);
            H.VitHoofdFrame1->ZetHelpActies();
            H.VitHoofdFrame1->ZetActieStatus();
        }
    };
    Hooks.ConfigureerUpdateChecker = [](TZelHoofdForm& H) {
        if (!H.VitHoofdFrame1) return;
        H.VitHoofdFrame1->Update->ProductCode = "DI21";
        H.VitHoofdFrame1->Update->ModuleID = 1;
    };
    // The update notice for users of the first release.
    Hooks.LeesUpdateMelding = [](const AnsiString& Sectie) { return ::LeesUpdateMelding(Sectie); };
    Hooks.ToonUpdateMelding = [](TZelHoofdForm& H) {
        TdlgUpdateMelding Melding(&H);
        Melding.exec();
    };
    Hooks.Afdrukken = [](TZelHoofdForm& H) { H.AfdrukHook(); };
    Hooks.KiesConversie = [](TZelHoofdForm& H) { H.ConversieKeuze(); };
    Hooks.Bestandsbeheer = [](TZelHoofdForm& H) { H.BestandsbeheerClassic(0, 0); };
    Hooks.ToonVerzendprogramma = [](TZelHoofdForm& H) {
        if (!H.VitHoofdFrame1 || !H.VitHoofdFrame1->QTRGekoppeld) return false;
        H.VitHoofdFrame1->ToonQTR();
        return true;
    };
    // The runner dialogs of the settings and the search.
    auto Runner = [](const TDlgKlasse& Klasse) -> TDialoogStarter {
        return [Klasse](TVitHoofdForm& H, std::intptr_t Data) {
            TVitDlgForm* Dialoog = nullptr;
            const int Resultaat = H.DoeModaleDialoog(Dialoog, Klasse, Data);
            if (auto* Z = dynamic_cast<TZelHoofdForm*>(&H); Z && Z->VitHoofdFrame1) Z->VitHoofdFrame1->ZetActieStatus();
            return Resultaat;
        };
    };
    RegistreerInstellingenDialogen(
        [Runner](const AnsiString& Naam, const TDlgKlasse& Klasse) { RegistreerDialoog(Naam, Runner(Klasse)); });
    RegistreerDialoog("TdlgZoeken", Runner(DlgKlasse<TdlgZoeken>()));
    RegistreerDialoog("TFrmDoosZoek", Runner(DlgKlasse<TInhoudDialoog>()));
    // The interim result runs its jump once it is closed.
    RegistreerDialoog("TFrmTussenstand", [](TVitHoofdForm& H, std::intptr_t) { return ToonTussenstand(H); });
    // The print dialogs: the return's print dialog with what it asks of the main form, the storage areas, the
    // report settings and the print settings.
    RegistreerDialoog("TfrmAfdruk", Runner(DlgKlasse<TfrmAfdruk>()));
    RegistreerDialoog("TdlgOpslaggebieden", Runner(DlgKlasse<TdlgOpslaggebieden>()));
    RegistreerDialoog("Tdlgverzendverslag", Runner(DlgKlasse<Tdlgverzendverslag>()));
    // The annual-accounts windows and the link of an annual-accounts file.
    RegistreerDialoog("TFrmTussenJaarstukken", [](TVitHoofdForm& H, std::intptr_t) {
        const int Resultaat = ToonTussenJaarstukken(H);
        if (auto* Z = dynamic_cast<TZelHoofdForm*>(&H); Z && Z->VitHoofdFrame1) Z->VitHoofdFrame1->ZetActieStatus();
        return Resultaat;
    });
    RegistreerDialoog("TfrmAfdrukJaarstukken", Runner(DlgKlasse<TfrmAfdrukJaarstukken>()));
    // The calculators beside the return.
    RegistreerDialoog("TfrmSparen", Runner(DlgKlasse<TfrmSparen>()));
    RegistreerDialoog("TFrmKapitalisatie", Runner(DlgKlasse<TFrmKapitalisatie>()));
    RegistreerDialoog("TfAnnuiteit", Runner(DlgKlasse<TfAnnuiteit>()));
    // The box-3 redress also serves the tax-plan action, and the Aanslagen screen's "Rechtsherstel".
    RegistreerDialoog("TfPlanBox3", Runner(DlgKlasse<TfPlanBox3>()));
    PlanBox3Hook() = [] {
        if (VitHoofdform) DoeModaleDialoog(*VitHoofdform, "TfPlanBox3");
    };
    RegistreerDialoog("TfBelastingPlan2019", Runner(DlgKlasse<TfBelastingPlan2019>()));
    RegistreerJaarstukkenScherm();
    // The file window of "Bestandsbeheer", "Serie afdrukken..." and the conversion choice, with what it asks of
    // the main form.
    TBestandsvensterHooks Bestandsvenster;
    // The series print's choices, read after "Start printen".
    Bestandsvenster.SerieAfdrukDialoog = [](QWidget* Eigenaar, TSerieAfdrukKeuze& Keuze) {
        TdlgSerieAfdruk Dialoog(Eigenaar);
        if (Dialoog.showModal() != vq::mr::Ok) return false;
        Keuze.Onderdelen = Dialoog.Afdrukonderdelen;
        Keuze.Teksten = Dialoog.Teksten;
        Keuze.Datum = Dialoog.Datum();
        Keuze.Plaats = Dialoog.Plaats();
        return true;
    };
    Bestandsvenster.SetHuidigePersoon = [](std::uint8_t Persoon) {
        if (ZelHoofdform()) ZelHoofdform()->SetHuidigePersoon(Persoon);
    };
    Bestandsvenster.ToonRtfDocumenten = [](int Modus, bool Extern) {
        if (ZelActieHooks().ToonRtfDocumenten) ZelActieHooks().ToonRtfDocumenten(Modus, Extern);
    };
    // The conversion of last year's returns: the choice, the window of the file window's run, the reading of
    // last year's files and the re-conversion of the open return.
    Bestandsvenster.MaakConversieVenster = []() -> std::unique_ptr<TConversieVenster> {
        if (!ZelHoofdform()) return nullptr;
        return std::make_unique<TConversieVensterAdapter>(*ZelHoofdform());
    };
    TConversieHooks Conversie;
    Conversie.SetHuidigePersoon = [](std::uint8_t Persoon) {
        if (ZelHoofdform()) ZelHoofdform()->SetHuidigePersoon(Persoon);
    };
    Conversie.LeesVorigJaar = [](const AnsiString& Bestand) {
        if (!ZelHoofdform()) throw EVitFouten("Document is niet leesbaar");
        ZelHoofdform()->LeesVorigJaar(Bestand);
    };
    RegistreerConversieHooks(std::move(Conversie));
    RegistreerDialoog("TdlgKiesConversie", Runner(DlgKlasse<TdlgKiesConversie>()));
    ZelActieHooks().ConverteerAangifte = [](TZelHoofdForm& H, const AnsiString& VorigJaarMap,
                                            const AnsiString& VorigJaarNaam, const AnsiString& Map,
                                            const AnsiString& Naam, int Soort, AnsiString& Resultaat) {
        Resultaat.clear();
        TfrmConversie Venster(H, &H);
        if (!Venster.Toon()) return false;
        int Overschrijven = 2;
        return Venster.ConverteerAangifteVan(VorigJaarMap, VorigJaarNaam, Map, Naam, Soort, Overschrijven, Resultaat);
    };
    RegistreerBestandsvensterHooks(std::move(Bestandsvenster));
    // The import of a bookkeeping export on the Jaarstukken screen: the dialog's three callbacks are the
    // screen's code list, its question before the amounts and its record of amounts.
    JaarstukImportDialoog() = [](TJaarstukImportOntvanger& Ontvanger, TImportUitkomst& Uitkomst) {
        TCVSImpDlg Dialoog(ZelHoofdform());
        Dialoog.SetCallbacks(
            [&Ontvanger](const TCVSImpDlg::TVoegCodeToe& Voeg) {
                for (const TImportCode& C : Ontvanger.CodeLijst()) Voeg(C.Code, C.Vraag, C.Titel, 0);
            },
            [&Ontvanger](bool MetBeginsaldo, const TCVSImpDlg::TLezer& Lezer) {
                const TWinstMap* Code = nullptr;
                while (Lezer(Code)) {
                    if (Code->Regels.empty()) continue;
                    TImportRecord Record{Code->KaartCode, Code->ImportCode, {}};
                    for (const TEntryData& E : Code->Regels) Record.Regels.push_back({E.Omschrijving, E.Bedrag, E.BedragVJ});
                    Ontvanger.Bedragen(Record, MetBeginsaldo);
                }
            });
        Dialoog.Bevestiging = [&Ontvanger](bool MetBeginsaldo) { return Ontvanger.VoorBedragen(MetBeginsaldo); };
        if (!Dialoog.Execute()) return false;
        Uitkomst.OndernemingNaam = Dialoog.Import.Kopteksten[0];
        Uitkomst.Bestand = Dialoog.GeefBestandsnaam();
        return true;
    };
    RegistreerDialoog("TfrmFile", [](TVitHoofdForm& H, std::intptr_t Data) {
        const auto* Keuze = reinterpret_cast<const TBeheerKeuze*>(Data);
        return ToonBestandsvenster(H, BestandsvensterHooks(), Keuze ? Keuze->Soort : 0, Keuze ? Keuze->Modus : 0);
    });
    // The main form's own three hooks of the print dialog are set with the print hooks; the actions add theirs.
    TAfdrukDialoogHooks Afdruk = AfdrukDialoogHooks();
    Afdruk.Tekstverwerker = [] {
        if (!ZelHoofdform()) return;
        const TLopendeOpdracht Opdracht(ZelHoofdform()->Actie("axTekstverwerker"), "Tekstverwerker");
        ZelHoofdform()->VitHoofdFrame1axBrievenBewerkenExecute(false);
    };
    Afdruk.ToonRtfDocumenten = [](int Modus, bool Extern) {
        // The print dialog's buttons that end here: the editor, printing through the word processor, the letters.
        const TLopendeOpdracht Opdracht(nullptr, Modus == 0   ? "Openen in de editor"
                                                 : Modus == 2 ? "Afdrukken via de tekstverwerker"
                                                              : "Het tonen van de brieven");
        if (Beschikbaar(static_cast<bool>(ZelActieHooks().ToonRtfDocumenten)))
            ZelActieHooks().ToonRtfDocumenten(Modus, Extern);
    };
    // The report settings from the print dialog's button.
    Afdruk.Verzendverslag = [](TVitDlgForm& Aanroeper) {
        TVitDlgForm* Dialoog = nullptr;
        Aanroeper.DoeModaleDialoog(Dialoog, DlgKlasse<Tdlgverzendverslag>());
    };
    // The annual-accounts print dialog and the client report, each from the print dialog; the report
    // settings through the main form.
    Afdruk.Jaarstukkenprint = [](TVitDlgForm& Aanroeper) {
        TVitDlgForm* Dialoog = nullptr;
        Aanroeper.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmAfdrukJaarstukken>());
    };
    Afdruk.MaakVerslag = [](TVitDlgForm& Aanroeper) {
        TVitDlgForm* Dialoog = nullptr;
        Aanroeper.DoeModaleDialoog(Dialoog, DlgKlasse<TdlgKlantRapportage>());
    };
    Afdruk.LeesRapportageInstellingen = [] {
        if (ZelHoofdform()) ZelHoofdform()->LeesRapportageInstellingen();
    };
    Afdruk.SchrijfRapportageInstellingen = [] {
        if (ZelHoofdform()) ZelHoofdform()->SchrijfRapportageInstellingen();
    };
    RegistreerAfdrukDialoogHooks(std::move(Afdruk));
    // The text window for every caller of the RTF document list (the print dialogs forward to it), and the
    // desktop's word processor for an own text under the external preference.
    ZelActieHooks().ToonRtfDocumenten = [](int Modus, bool Extern) { ::ToonRtfDocumenten(Modus, Extern); };
    ZelActieHooks().OpenOfDrukDocument = [](const AnsiString& Bestand) { ::OpenOfDrukDocument(true, Bestand); };
    // The merge-print choice after the print dialog.
    RegistreerDialoog("TfrmAfdrukSamenvoegen", Runner(DlgKlasse<TfrmAfdrukSamenvoegen>()));
    // The office's sending settings; the send-report folder may have changed in it.
    RegistreerDialoog("TdlgVerzendInstellingen", Runner(DlgKlasse<TdlgVerzendInstellingen>()));
    // The send dialog and the client's approval. The send dialog reaches the main window through its services:
    // the check before sending with the main window's view of the return, the return's report and assessment
    // defaults, and the registry's dialogs.
    RegistreerDialoog("TdlgMaakVerzending", Runner(DlgKlasse<TdlgMaakVerzending>()));
    RegistreerDialoog("TdlgTerugkoppelingKlant", Runner(DlgKlasse<TdlgTerugkoppelingKlant>()));
    {
        TMaakVerzendingDiensten Diensten;
        Diensten.ControleerVoorVerzending = [](TWarningList& Lijst) {
            TZelHoofdForm* H = ZelHoofdform();
            if (!H) {
                ControleerVoorVerzending(Lijst, true, StandaardVerzendControleBron(HuidigBestand, nullptr));
                return;
            }
            const THoofdformToc Toc(*H);
            TVerzendControleBron Bron = StandaardVerzendControleBron(H->GeefHuidigBestand(), &Toc);
            if (H->VitHoofdFrame1) {
                Bron.QtrGekoppeld = H->VitHoofdFrame1->QTRGekoppeld;
                Bron.QtrVersie = H->VitHoofdFrame1->QTRVersie;
            }
            ControleerVoorVerzending(Lijst, true, Bron);
        };
        Diensten.ZetStandaardVerzendKeuzes = [](const TVerzendInstellingen& Instellingen) {
            if (TZelHoofdForm* H = ZelHoofdform()) H->ZetStandaardVerzendKeuzes(Instellingen);
        };
        Diensten.ToonDialoog = [](const AnsiString& KlasseNaam) {
            return VitHoofdform ? ::DoeModaleDialoog(*VitHoofdform, KlasseNaam) : 0;
        };
        RegistreerMaakVerzendingDiensten(std::move(Diensten));
    }
    RegistreerActieHandler("axVerzendInstellingen", [](TVitHoofdForm& Hf) {
        auto* H = dynamic_cast<TZelHoofdForm*>(&Hf);
        if (!H || !VerlaatVeld(*H)) return;
        HerstelAanEind Tenslotte{*H};
        ::DoeModaleDialoog(*H, "TdlgVerzendInstellingen");
        Dir_Verzendverslag = GetVerzendVerslagDir();
    });
    // The send files: making, approval, the deferment notification and the send reports.
    RegistreerVerzendbestandMaken();
    // The sending program's storage areas; the frame passes the start box as a bool*.
    RegistreerDialoog("TfrmBapiOpslaggebieden", Runner(DlgKlasse<TfrmBapiOpslaggebieden>()));
    // The form overview starts with the person the main window shows.
    RegistreerDialoog("TfrmBiljet", [](TVitHoofdForm& H, std::intptr_t) {
        const auto* Z = dynamic_cast<TZelHoofdForm*>(&H);
        Int32 Persoon = Z ? Z->HuidigePersoon : 0;
        TVitDlgForm* Dialoog = nullptr;
        return H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmBiljet>(), reinterpret_cast<std::intptr_t>(&Persoon));
    });
}

// ---- screens and simple actions

void TZelHoofdForm::SchermActie(QObject* Sender, const char* ActieNaam) {
    const bool Middeling = std::string_view(ActieNaam) == "axMiddeling";
    QAction* Eigen = Actie(ActieNaam);
    if (Middeling || (Sender && Sender == Eigen)) TerugNaarLaatstePagina = true;
    if (std::string_view(ActieNaam) == "axJAarstukken") {
        vq::postMessage(this, vq::msg::MainFormRequest, 0, VerzoekJaarstukken);
        return;
    }
    for (const TSchermActie& S : SchermActies)
        if (std::string_view(S.Actie) == ActieNaam) {
            ActiveerSubForm(S.Scherm, "", 0);
            break;
        }
    // A refused screen must not hand the request to a later start, as with the screen tabs.
    TerugNaarLaatstePagina = false;
}

void TZelHoofdForm::axInstellingenbestandenExecute() {
    const AnsiString Bestand = HuidigBestand.empty() ? AnsiString() : AangifteBestand();
    if (!VraagOpslaan()) return;
    ZelActieHooks().ToonInstellingenbestanden ? ZelActieHooks().ToonInstellingenbestanden(this)
                                              : ToonInstellingenbestanden(this);
    if (!vq::isTerminated() && !Bestand.empty()) LeesOpnieuw(*this, Bestand);
}

void TZelHoofdForm::axShowTocListExecute() {
    rt::StringList Regels;
    for (Int32 I = 0; I < TocList.Count(); ++I) {
        AnsiString Nummer = std::to_string(I);
        if (Nummer.size() < 4) Nummer.insert(0, 4 - Nummer.size(), ' ');
        Regels.add(Nummer + "  " + TocList[I]->Sleutel);
    }
    ToonResultaat(Regels, "tocList");
}

void TZelHoofdForm::axInhoudAangifteExecute() {
    if (!VerlaatVeld(*this)) return;
    VerwerkOndernemingen();
    const AnsiString Scherm = HuidigeSubForm ? HuidigeSubForm->GeefNaam() : AnsiString();
    const bool Jaarstukken = rt::sameText(Scherm, SchermJaarstukken);
    const bool Aangifte = rt::sameText(Scherm, SchermAangifte);
    int Resultaat = 0;
    TInhoudKeuze Keuze;
    if (Aangifte || Jaarstukken) {
        if (ZelActieHooks().VulInhoud) ZelActieHooks().VulInhoud(*this, Jaarstukken);
        else if (auto* Doos = dynamic_cast<TSubFrmDoos*>(HuidigeSubForm.data()); Doos && Aangifte) Doos->VulInhoudslijst();
        Resultaat = ::DoeModaleDialoog(*this, "TFrmDoosZoek", reinterpret_cast<std::intptr_t>(&Keuze));
        if (Resultaat == vq::mr::Ok && Keuze.Index >= 0) ZetPagina(Keuze.Index);
        else if (Resultaat == 6) Actie(Jaarstukken ? "axOverzichtJaarstukken" : "axOverzichtAangifte")->trigger();
    }
    Herstel(*this);
    vq::processMessages();
    if (Resultaat == 4) Actie("axZoeken")->trigger();
}

void TZelHoofdForm::axEigenTekstExecute() {
    if (!RtfDocumentenBeschikbaar(GebruikWord)) return;
    const AnsiString Bestand =
        rt::trim(MetBackslash(Dir_Teksten) + NaamVanPad(HuidigBestand) + " Eigen tekst.rtf");
    // A new own text starts as an empty A4 document: an empty file would be read as US Letter paper.
    if (!rt::files::fileExists(Bestand)) {
        if (!rt::files::createExclusive(Bestand, WinRtf().LeegDocument())) {
            ErrorMessage("Kon eigen tekstfile niet aanmaken:\n\r" + rt::winErrorText(rt::lastError()), mtError, mbOK,
                         0, false);
            return;
        }
    }
    if (GebruikWord) {
        ZelActieHooks().OpenOfDrukDocument(Bestand);
        return;
    }
    WinRtf().WisDocumenten();
    WinRtf().NieuwDocument("Eigen tekst").LaadUitBestand(Bestand);
    ZelActieHooks().ToonRtfDocumenten(1, false);
}

void TZelHoofdForm::VitHoofdFrame1axBrievenBewerkenExecute(bool Brieven) {
    if (!RtfDocumentenBeschikbaar(GebruikWord)) return;
    vq::FileDialogOptions O;
    O.title = "Selecteer te bewerken tekstbestanden";
    O.filter = "Rich Text Files|*.rtf|Andere tekstbestanden|*.txt;*.doc|alle bestanden|*.*|";
    O.defaultExt = "rtf";
    O.initialDir = Brieven ? Dir_Brieven : Dir_Teksten;
    O.helpContext = 2012;
    O.multiSelect = GebruikWord;
    std::vector<std::string> Bestanden;
    if (!vq::openFileDialog(O, Bestanden)) return;
    if (GebruikWord) {
        for (const auto& B : Bestanden) ZelActieHooks().OpenOfDrukDocument(B);
        return;
    }
    WinRtf().WisDocumenten();
    for (const auto& B : Bestanden) {
        const AnsiString Naam = ZonderExtensie(NaamVanPad(B));
        TRTFDocInfo& D = WinRtf().NieuwDocument(Naam);
        if (!rt::files::fileExists(B)) {
            // A name typed that is no file yet: an empty document that saving makes under that name.
            D.Regels.add(WinRtf().LeegDocument());
            D.Bestandsnaam = B;
            D.ZonderBestand = false;
            continue;
        }
        D.LaadUitBestand(B);
        // The open dialog has no read-only box; a read-only file opens read-only.
        D.SetAlleenLezen(rt::files::isReadOnly(B));
    }
    ZelActieHooks().ToonRtfDocumenten(1, false);
}

void TZelHoofdForm::VitHoofdFrame1axOpslaggebiedenExecute() { ::DoeModaleDialoog(*this, "TdlgOpslaggebieden"); }

void TZelHoofdForm::AfdrukSamenvoegen(std::uint8_t Persoon) {
    // The merged letters are shown in the text window, also with the word processor's preference.
    if (!RtfDocumentenBeschikbaar(false)) return;
    vq::FileDialogOptions O;
    O.title = "Afdrukken teksten met gegevens uit de aangifte";
    O.filter = "Rich Text Files|*.rtf";
    O.defaultExt = "rtf";
    O.initialDir = Dir_Brieven;
    O.helpContext = 2011;
    O.multiSelect = true;
    std::vector<std::string> Bestanden;
    if (!vq::openFileDialog(O, Bestanden)) return;
    if (IsGeldigOpslaggebied(Dir_Kantoor, false)) LeesKantoor();
    if (ZelActieHooks().ZetUitvoerRtf) ZelActieHooks().ZetUitvoerRtf();
    WinRtf().WisDocumenten();
    rt::StringList Sjablonen;
    for (const auto& B : Bestanden) Sjablonen.add(B);
    try {
        LaadEditorBestanden(Persoon, Sjablonen, 0);
    } catch (...) {
        ErrorMessage(FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
        return;
    }
    ZelActieHooks().ToonRtfDocumenten(3, GebruikWord);
}

// ---- the print hook, return management and the conversion

void TZelHoofdForm::ZetRubriekPersonen() { RubriekPersonen = FiscaalPartnerschap != 0 ? 2 : 1; }

void TZelHoofdForm::AfdrukHook() {
    if (!VerlaatVeld(*this)) return;
    HerstelAanEind Tenslotte{*this};
    VerwerkOndernemingen();
    ZetRubriekPersonen();
    int Resultaat = 0;
    if (ZelActieHooks().ToonAfdrukDialoog) Resultaat = ZelActieHooks().ToonAfdrukDialoog(*this);
    else Resultaat = ::DoeModaleDialoog(*this, "TfrmAfdruk");
    vq::processMessages();
    if (Resultaat == 5159767) {
        TSamenvoegKeuze Keuze;
        if (::DoeModaleDialoog(*this, "TfrmAfdrukSamenvoegen", reinterpret_cast<std::intptr_t>(&Keuze)) == vq::mr::Ok) {
            if (Keuze.rgAangOfEcht == 0) AfdrukSamenvoegen(0);
            else if (Keuze.rgAangOfEcht == 1) AfdrukSamenvoegen(1);
        }
    } else if (Resultaat == 7720133) {
        BestandsbeheerClassic(0, 3);
    }
}

void TZelHoofdForm::BestandsbeheerClassic(Int32 Soort, Int32 Modus) {
    // Before the save question: a list that cannot open leaves the return as it is.
    if (!DialoogBeschikbaar("TfrmFile")) return;
    try {
        if (!VraagOpslaan()) return;
        Herstel(*this);
        vq::processMessages();
        TBeheerKeuze Keuze{Soort, Modus};
        ::DoeModaleDialoog(*this, "TfrmFile", reinterpret_cast<std::intptr_t>(&Keuze));
        // The list closed without opening another return: the open one takes its lock back.
        reclaimOpenReturn();
        VerversSubForm(false);
    } catch (...) {
        ErrorMessage("Fout in BestandsbeheerClassic\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

void TZelHoofdForm::ConversieKeuze() {
    switch (::DoeModaleDialoog(*this, "TdlgKiesConversie")) {
        case 105: BestandsbeheerClassic(0, 1); break;
        case 205: BestandsbeheerClassic(1, 1); break;
        case 206: BestandsbeheerClassic(2, 1); break;
        default: break;
    }
}

void TZelHoofdForm::axOpnieuwConverterenExecute() {
    // Before the question: a conversion that cannot run reads nothing and changes nothing.
    if (!Beschikbaar(static_cast<bool>(ZelActieHooks().ConverteerAangifte))) return;
    if (ToonMelding("Bij het opnieuw converteren van de aangifte gaan de al ingevulde gegevens verloren.\r\n"
                    "Weet u zeker dat u de aangifte opnieuw wilt converteren?",
                    mtWarning, mbYes | mbNo | mbHelp, 2014) != mrYes)
        return;
    if (!VraagOpslaan() || HuidigBestand.empty()) return;
    const AnsiString Bestand = HuidigBestand;
    try {
        // 2. Where the conversion's file window opens too.
        const AnsiString VorigJaar = VorigJaarOpslaggebied(*this).Map;
        // 3. Last year's return is stored as "<name>.A20A", which the pattern "<name>.A20" matches only through
        // the short names of another file system: the list shows the return of this name as stored (in any
        // case).
        const AnsiString N = NaamVanPad(Bestand) + ".A" + "20";
        const AnsiString Opgeslagen = N + "A";
        AnsiString Voorstel = Opgeslagen;
        if (!VorigJaar.empty() && !rt::files::fileExists(MetBackslash(VorigJaar) + Opgeslagen))
            for (const rt::files::FoundEntry& E : rt::files::findEntries(VorigJaar, Opgeslagen))
                if (!E.isFolder) {
                    Voorstel = E.name;
                    break;
                }
        vq::FileDialogOptions O;
        O.title = "Selecteer de te converteren aangifte";
        O.filter = "Aangifte vorig jaar (" + N + ")|" + vq::nameMask(Opgeslagen);
        O.initialDir = VorigJaar;
        O.fileName = Voorstel;
        O.pathMustExist = true;
        O.fileMustExist = true;
        O.helpContext = 2014;
        AnsiString Keuze;
        for (;;) {
            std::vector<std::string> Gekozen;
            if (!vq::openFileDialog(O, Gekozen) || Gekozen.empty()) {
                // The save question released the lock: the return is read again, so that it is ours.
                reclaimOpenReturn();
                return;
            }
            Keuze = Gekozen.front();
            // Only this return's own file of last year, in the folder where it was found: a name typed in the
            // box may name any file (another client's return, a text), whose data would go into this client's
            // return under his name.
            if (rt::ansiCompareText(NaamVanPad(Keuze), Opgeslagen) == 0) break;
            ToonMelding(NaamVanPad(Keuze) + " is niet de aangifte vorig jaar van deze aangifte.\r\nKies " + Opgeslagen +
                            " om " + NaamVanPad(Bestand) + " opnieuw te converteren.",
                        mtWarning, mbOK, 2014);
            O.initialDir = MapVanPad(Keuze);
            O.fileName = Voorstel;
        }
        // 4
        AnsiString Resultaat;
        if (ZelActieHooks().ConverteerAangifte(*this, MapVanPad(Keuze), ZonderExtensie(NaamVanPad(Keuze)),
                                               MapVanPad(Bestand), NaamVanPad(Bestand), 0, Resultaat))
            SchrijfGegevens();
        // 5
        ToonMelding(Bestand + "\r\n" + Resultaat, mtInformation, mbOK);
    } catch (...) {
        ErrorMessage("Fout bij opnieuw converteren:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
    // 6
    LeesOpnieuw(*this, Bestand);
    ToonEersteSubForm();
}

void TZelHoofdForm::axVergrendelExecute() {
    if (!HuidigeSubForm || !VerlaatVeld(*this)) return;
    Herstel(*this);
    VerwerkOndernemingen();
    Gewijzigd = true;
    OpslaanEnVrijgeven();
    vq::processMessages();
    VerversSubForm(false);
}

void TZelHoofdForm::axOntgrendelExecute() {
    if (!HuidigeSubForm || !VerlaatVeld(*this)) return;
    Herstel(*this);
    if (ZelActieHooks().WijzigingNaAanslagMelding) ZelActieHooks().WijzigingNaAanslagMelding(*this);
    vq::processMessages();
    OpslaanEnHerlezen();
    vq::processMessages();
    VerversSubForm(false);
}

void TZelHoofdForm::ToonTocRecOpNaam(const AnsiString& Tekst) {
    if (Tekst == "AltF1") Actie("axOverzichtAangifte")->trigger();
    else if (Tekst == "AltF7") Actie("axOverzichtJaarstukken")->trigger();
    else if (Tekst == "Kantoorgegevens") Actie("axKantoorgegevens")->trigger();
    else TVitDbHoofdForm::ToonTocRecOpNaam(Tekst);
}

// ---- annual accounts

bool JaarstukkenKoppelenBeschikbaar() {
    const TLopendeOpdracht Opdracht(nullptr, "Koppelen jaarstukken");
    return Beschikbaar(static_cast<bool>(ZelActieHooks().KoppelOnderneming));
}

bool TZelHoofdForm::KiesJaarstukkenbestand(AnsiString& Bestand) {
    vq::FileDialogOptions O;
    O.defaultExt = JaarstukkenBestandstype();
    O.filter = "Jaarstukken (*." + JaarstukkenBestandstype() + ")|*." + JaarstukkenBestandstype();
    O.initialDir = Opslaggebied;
    O.title = "Koppelen jaarstukken";
    O.fileMustExist = true;
    std::vector<std::string> Gekozen;
    if (!vq::openFileDialog(O, Gekozen) || Gekozen.empty()) return false;
    const AnsiString Naam = Gekozen.front();
    if (!rt::sameText(ExtensieZonderPunt(Naam), JaarstukkenBestandstype())) {
        ToonMelding("U mag alleen bestanden met de extentie ." + JaarstukkenBestandstype() + " kiezen", mtWarning, mbOK);
        return false;
    }
    for (Int32 I = 0; I < Ondernemingen.Count(); ++I) {
        TWbStream& O2 = Ondernemingen.GetOnderneming(I);
        if (O2.HeeftJaarstukken() && rt::lowerCase(O2.JaarstukkenbestandNaam()) == rt::lowerCase(Naam)) {
            ToonMelding("Jaarstukkenbestand is al gekoppeld aan de aangifte:\r\n" + Naam, mtWarning, mbOK);
            return false;
        }
    }
    Bestand = Naam;
    return true;
}

bool TZelHoofdForm::KoppelJaarstukken() {
    if (AlleenLezen) return false;
    if (!JaarstukkenKoppelenBeschikbaar()) return false;
    try {
        if (Ondernemingen.HeeftHuidige()) Ondernemingen.HuidigeOnderneming().RekenJaarstukkenDoor();
        AnsiString Bestand;
        if (!KiesJaarstukkenbestand(Bestand)) return false;
        if (!ZelActieHooks().KoppelOnderneming(Bestand)) return false;
        Gewijzigd = true;
        return true;
    } catch (...) {
        ErrorMessage(FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
        return false;
    }
}

// ---- partner operations

void TZelHoofdForm::axWisselAangeverPartnerExecute() {
    if (!VerlaatVeld(*this)) return;
    Herstel(*this);
    vq::processMessages();
    if (FiscaalPartnerschap == 0) return;
    if (AlleenLezen) {
        ToonMelding("Deze aangifte is vergrendeld en kan niet worden gewijzigd ", mtWarning, mbOK);
        return;
    }
    if (ToonMelding("Met deze optie wisselen de aangever en de partner van plaats. \r\nControleer na het verwisselen de "
                    "aangifte, met name de verdeling \r\ntussen aangever en partner. \r\n\r\nWeet u zeker dat u de "
                    "aangever en de partner wil verwisselen?",
                    mtConfirmation, mbYes | mbNo | mbHelp, 2027) != mrYes)
        return;
    const AnsiString Bestand = AangifteBestand();
    try {
        SchrijfGegevens();
        if (!VraagOpslaan()) return;
        // The save question released the lock: the return is ours again before it changes.
        reclaimOpenReturn();
        Herstel(*this);
        vq::processMessages();
        if (ZelActieHooks().VoorWissel) ZelActieHooks().VoorWissel();
        WisselAangeverPartner(true);
        SchrijfGegevens();
        if (HuidigeSubForm) HuidigeSubForm->Herbouw();
        vq::processMessages();
        ToonMelding("Aangever en partner zijn verwisseld.\r\nControleer de gegevens.", mtInformation, mbOK);
    } catch (...) {
        ErrorMessage("Fout bij verwisselen aangever en echtgenoot:\r\n" + FoutTekst(std::current_exception()), mtError,
                     mbOK, 0, false);
        LeesOpnieuw(*this, Bestand);
    }
}

void TZelHoofdForm::axJoinAangifteExecute() {
    // 1
    if (!VerlaatVeld(*this)) return;
    Herstel(*this);
    vq::processMessages();
    if (AlleenLezen) {
        ToonMelding("Deze aangifte is vergrendeld en kan niet worden gewijzigd ", mtWarning, mbOK);
        return;
    }
    if (FiscaalPartnerschap != 0) {
        ToonMelding("Er is al een partner in deze aangifte aanwezig.\r\nEr kan geen nieuwe partner worden toegevoegd.  ",
                    mtWarning, mbOK);
        return;
    }
    // 2
    const Int32 OudDocument = DocumentID;
    const AnsiString OudBestand = HuidigBestand;
    const AnsiString OudAangiftebestand = AangifteBestand();
    bool Gestart = false;
    bool Voltooid = false;
    try {
        SchrijfGegevens();
        if (!VraagOpslaan()) return;
        Gestart = true;
        Herstel(*this);
        vq::processMessages();
        // 3
        TJoinAangifte Join;
        Join.Bewaar();
        ZetJoinModus(true);
        if (KiesBestand()) {
            // 4
            const AnsiString F = VolleNaam(0), P = VolleNaam(1);
            const bool Verder =
                P.empty() ||
                ToonMelding("In de aangifte van " + F + " is een " + (FiscaalPartnerschap != 0 ? "" : "voormalige ") +
                                "partner " + "\r" + "\n" + "aanwezig. De gegevens van deze partner (" + P + ") " +
                                "\r" + "\n" + "gaan bij het importeren verloren. Wilt u doorgaan met importeren?",
                            mtConfirmation, mbYesNo) == mrYes;
            if (Verder) {
                // 5
                WisPartnerGegevens(false);
                WisselAangeverPartner(false);
                ZetJoinModus(false);
                // 6
                if (!ControleerEnClaim(OudAangiftebestand)) throw EVitFouten("Aangifte is in gebruik");
                DocumentID = OudDocument;
                ZetAangifteBestand(OudAangiftebestand);
                Join.Herstel();
                // 7
                WisPartnerSituatie();
                SchrijfGegevens();
                const AnsiString Voorletters = PersoonsTekst(0, 10114);
                ActiveerSubForm(SchermPersoon, "", 1);
                PersoonsTekst(0, 10114) = Voorletters;
                vq::processMessages();
                Voltooid = true;
                ToonMelding("De aangifte van " + F + " is toegevoegd." + "\r\n" + "Geef de nieuwe huwelijkse situatie aan. ",
                            mtInformation, mbOK);
            }
        }
    } catch (...) {
        ErrorMessage("Fout bij toevoegen aangifte:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
    // Whatever did not complete: the mode goes off first, so that the first return is read with its lock and
    // the next close asks to save again.
    if (Gestart && !Voltooid) {
        ZetJoinModus(false);
        DocumentID = OudDocument;
        HuidigBestand = OudBestand;
        LeesOpnieuw(*this, OudBestand);
    }
}

bool TZelHoofdForm::SplitsAangifte() {
    if (HuidigBestand.empty()) return false;
    // 1
    if (!VerlaatVeld(*this)) return false;
    Herstel(*this);
    vq::processMessages();
    if (AlleenLezen) {
        ToonMelding("Dit is een alleen-lezen bestand en kan niet worden gesplitst. ", mtWarning, mbOK);
        return false;
    }
    // 2
    if (ToonMelding("Gebruik deze functie indien de aangever en de partner hun \r\n(fiscale) relatie hebben beeindigd. "
                    "De aangifte wordt gesplitst \r\nin aparte aangiften voor de aangever en de voormalige partner.\r\n"
                    "Controleer eerst of de gezamenlijke posten bij de juiste \r\npersoon zijn ingevuld. \r\n\r\n"
                    "Weet u zeker dat u de aangifte wilt splitsen?",
                    mtWarning, mbYes | mbNo | mbHelp, 2025) != mrYes)
        return false;
    const AnsiString Bestand = HuidigBestand;
    bool Gestart = false;
    bool Voltooid = false;
    bool Resultaat = false;
    try {
        // 3
        SchrijfGegevens();
        if (!VraagOpslaan()) return false;
        Gestart = true;
        Herstel(*this);
        vq::processMessages();
        const AnsiString P = VolleNaam(1);
        // 4
        AnsiString Nieuw;
        VraagNieuweNaam("Naam aangifte voormalige partner", GeefExtensie(), Opslaggebied, "Nieuw_bestand", 0, Nieuw);
        Nieuw = ZonderAangifteExtensie(Nieuw);
        if (Nieuw.empty()) {
            LeesOpnieuw(*this, Bestand);
            return false;
        }
        // 5
        HuidigBestand = Nieuw;
        DocumentID = 0;
        WisselAangeverPartner(false);
        WisPartnerGegevens(false);
        WisPartnerSituatie();
        SchrijfGegevens();
        // 6
        HuidigBestand = Bestand;
        if (LockGehouden()) BestandVrijgeven(Bestand);
        if (!Leesgegevens(Bestand)) throw EVitFouten("Kon gegevens aangever niet meer inlezen");
        const bool MetPartner = FiscaalPartnerschap != 0;
        WisPartnerGegevens(true);
        if (MetPartner) WisPartnerSituatie();
        SchrijfGegevens();
        Voltooid = true;
        Resultaat = true;
        // 7
        ActiveerSubForm(SchermPersoon, "", 1);
        vq::processMessages();
        ToonMelding("De aangifte is gesplitst. De aangifte van de ex-partner (" + P + ")" + "\r" + "\n" +
                        "is opgeslagen onder de documentnaam " + Nieuw + "\r" + "\n" + "\r" + "\n" +
                        "Controleer beide aangiften, met name de (voormalige) gezamenlijke " + "\r" + "\n" +
                        "posten als persoonsgebonden aftrek en de eigen woning. ",
                    mtInformation, mbOK);
    } catch (...) {
        ErrorMessage("Fout bij splitsen aangifte:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
    if (Gestart && !Voltooid) {
        HuidigBestand = Bestand;
        LeesOpnieuw(*this, Bestand);
    }
    return Resultaat;
}

bool TZelHoofdForm::VerbreekPartnerKoppeling() {
    if (!VerlaatVeld(*this)) return false;
    Herstel(*this);
    vq::processMessages();
    const AnsiString P = VolleNaam(1);
    if (ToonMelding("Koppeling met gegevens partner wordt verbroken.\r\nAangiftegegevens van de partner worden gewist.",
                    mtWarning, mbOKCancel) != mrOk)
        return false;
    const bool MetPartner = FiscaalPartnerschap != 0;
    WisPartnerGegevens(true);
    if (MetPartner) WisPartnerSituatie();
    SchrijfGegevens();
    ActiveerSubForm(SchermPersoon, "", 1);
    vq::processMessages();
    // A return may hold a partner's figures without his name (the situation page offers the removal for them).
    ToonMelding("De aangiftegegevens van " + (P.empty() ? AnsiString("de partner") : P) + " zijn verwijderd",
                mtInformation, mbOK);
    return true;
}

// ---- migration XML

bool TZelHoofdForm::SchrijfMigratieXML(const AnsiString& Bestand, const AnsiString& Map, AnsiString& Reden,
                                       const AnsiString& Basisnaam) {
    try {
        // 1
        const AnsiString X = MetBackslash(Map) + NaamVanPad(Bestand) + ".SaaS.xml";
        AnsiString Melding;
        if ((rt::files::fileExists(X) || rt::files::directoryExists(X)) && !VerwijderBestandMetMelding(X, Melding))
            throw EVitFouten("Kon " + X + " niet verwijderen: " + Melding);
        // 2
        if (!ZelActieHooks().Migreer) throw EVitFouten("Migratie is nog niet beschikbaar");
        if (!ZelActieHooks().Migreer(MapVanPad(Bestand), Map, 9, NaamVanPad(Bestand), Reden)) return false;
        const AnsiString Doel = MetBackslash(Map) + Basisnaam + ".SaaS.xml";
        if (rt::files::fileExists(Doel)) rt::files::deleteFile(Doel);
        if (!rt::files::renameFile(X, Doel)) throw EVitFouten("Kon " + X + " niet hernoemen naar " + Doel);
        return true;
    } catch (...) {
        Reden = FoutTekst(std::current_exception());
        return false;
    }
}
