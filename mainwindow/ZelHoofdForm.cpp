// The product's main form: construction and the frame, the start-up hooks (product constants, screens,
// storage areas, the sibling deferment program, the start-up tail), crash recovery, the save question and
// closing, the caption, the current person, and the two window messages of its own.
#include "mainwindow/ZelHoofdForm.h"

#include "framework/HoofdFormHooks.h"
#include "mainwindow/SubFrmWinst.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "foundation/ExtFunc.h"
#include "foundation/Hooks.h"
#include "foundation/JaarCodes.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "framework/InfoBar.h"
#include "framework/VitHeader.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/ZelSchermen.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/Files.h"
#include "platform/rt/SpecialFolders.h"
#include <cmath>
#include "print/WinRtf.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Investeringen.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"
#include "returndata/ZelVjStream.h"
#include "sending/QtrVerwerking.h"
#include "sending/UitstelClient.h"
#include "sending/Verzendinstellingen.h"

namespace {

// Runs Actie once, from the event loop, after the window hides (or goes without hiding).
class TNaVerbergen : public QObject {
public:
    TNaVerbergen(QWidget& Venster, std::function<void()> Actie) : QObject(&Venster), actie_(std::move(Actie)) {
        Venster.installEventFilter(this);
    }
    ~TNaVerbergen() override { Plan(); }
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::Hide) {
            Plan();
            deleteLater();
        }
        return false;
    }

private:
    void Plan() {
        if (!actie_) return;
        QTimer::singleShot(0, qApp, [A = std::move(actie_)] { vq::guarded(A); });
        actie_ = nullptr;
    }
    std::function<void()> actie_;
};

void NaVerbergen(QWidget& Venster, std::function<void()> Actie) {
    new TNaVerbergen(Venster, std::move(Actie));  // a Qt child of the window: it goes with it at the latest
}

// Whether a dialog or a menu of the user is up; then Opnieuw runs for the form, while it exists, once it is gone.
bool WachtOpGebruiker(TZelHoofdForm& H, std::function<void(TZelHoofdForm&)> Opnieuw) {
    QWidget* Bezet = QApplication::activeModalWidget();
    if (!Bezet) Bezet = QApplication::activePopupWidget();
    if (!Bezet) return false;
    QPointer<TZelHoofdForm> Zelf(&H);
    NaVerbergen(*Bezet, [Zelf, Opnieuw = std::move(Opnieuw)] {
        if (Zelf) Opnieuw(*Zelf);
    });
    return true;
}

// The pause in the user's input that a window the program opens of its own accord waits for: a key or a click
// given just as it came up would go into it, not into what the user was doing.
constexpr int InvoerpauzeMs = 500;

// Runs Actie for the form, while it exists, once the user has given no key, click or wheel turn for InvoerpauzeMs;
// each one starts the wait again. A Qt child of the form: it goes with it at the latest.
class TNaInvoerpauze : public QObject {
public:
    TNaInvoerpauze(TZelHoofdForm& H, std::function<void(TZelHoofdForm&)> Actie)
        : QObject(&H), hoofdform_(&H), actie_(std::move(Actie)) {
        timer_.setSingleShot(true);
        timer_.setInterval(InvoerpauzeMs);
        connect(&timer_, &QTimer::timeout, this, [this] { Klaar(); });
        qApp->installEventFilter(this);
        timer_.start();
    }
    bool eventFilter(QObject*, QEvent* E) override {
        switch (E->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                timer_.start();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Klaar() {
        qApp->removeEventFilter(this);
        deleteLater();
        if (hoofdform_) vq::guarded([this] { actie_(*hoofdform_); });
    }
    QPointer<TZelHoofdForm> hoofdform_;
    std::function<void(TZelHoofdForm&)> actie_;
    QTimer timer_;
};

void NaInvoerpauze(TZelHoofdForm& H, std::function<void(TZelHoofdForm&)> Actie) {
    new TNaInvoerpauze(H, std::move(Actie));  // a Qt child of the form
}

constexpr const char* LangeProductNaam = "Halvert Desktop ZEL Programma 2021 Classic";
// The sibling deferment program's two settings sections.
constexpr const char* ZusterSectie = "PumWin2021Classic";
constexpr const char* ZusterSectieVoorlopig = "PumWin2021 Voorlopige versie";
// The return's working-time counter (ms): the filer's block item 6364.
constexpr int GebruiksItem = 6364;

void Spoor(const char* Hook) { HooksSpoor().add(Hook); }

// A folder of a storage area: valid, and created when it does not exist yet. Waarom, when given, says why it is not.
bool GeldigMetAanmaken(const AnsiString& Map, AnsiString* Waarom = nullptr) {
    AnsiString Melding = "Het opslaggebied is niet opgegeven";
    const bool Goed = !Map.empty() && OKdir(Map, Melding, false, false) && IsGeldigOpslaggebied(Map, false);
    if (!Goed && Waarom) *Waarom = Melding.empty() ? "Het opslaggebied (" + Map + ") is ongeldig" : Melding;
    return Goed;
}

AnsiString TrimRechts(const AnsiString& Tekst) {
    std::size_t Eind = Tekst.size();
    while (Eind > 0 && static_cast<unsigned char>(Tekst[Eind - 1]) <= ' ') --Eind;
    return Tekst.substr(0, Eind);
}

}  // namespace

TZelHoofdFormHooks& ZelHoofdFormHooks() {
    static TZelHoofdFormHooks Hooks;
    return Hooks;
}

rt::StringList& HooksSpoor() {
    static rt::StringList Spoor;
    return Spoor;
}

TZelHoofdForm* ZelHoofdform() { return dynamic_cast<TZelHoofdForm*>(VitHoofdform); }

// ---- construction

// The guard runs before anything of the main form exists: a later instance never gets past it.
TZelHoofdForm::TZelHoofdForm(QWidget* Parent)
    : TVitDbHoofdForm((vq::checkSingleInstance(ZelProgramma), Parent)) {
    setObjectName("ZelHoofdForm");
    setWindowTitle(vq::qs("Halvert Desktop Morvane ###+"));
    resize(729, 482);
    // The frame: the header above the screens, the contents tree beside them, the information bar below.
    Frame = new QWidget(this);
    Frame->setObjectName("VitHoofdFrame1");
    auto* Kolom = new QVBoxLayout(this);
    Kolom->setContentsMargins(0, 0, 0, 0);
    Kolom->addWidget(Frame);
    auto* Indeling = new QVBoxLayout(Frame);
    Indeling->setContentsMargins(0, 0, 0, 0);
    Indeling->setSpacing(0);
    auto* Kop = new TVitHeader(Frame);
    Indeling->addWidget(Kop);
    auto* Midden = new QWidget(Frame);
    auto* Rij = new QHBoxLayout(Midden);
    Rij->setContentsMargins(0, 0, 0, 0);
    auto* Boom = new QWidget(Midden);
    Boom->setObjectName("TreeContainer");
    Boom->setFixedWidth(180);
    auto* Scherm = new QWidget(Midden);
    Scherm->setObjectName("FormulierContainer");
    Rij->addWidget(Boom);
    Rij->addWidget(Scherm, 1);
    Indeling->addWidget(Midden, 1);
    auto* Balk = new TInfoBar(Frame);
    Indeling->addWidget(Balk);
    TreeContainer = Boom;
    FormulierContainer = Scherm;
    InstalleerHoofdFrame(*this);
    vq::setSingleInstanceWindow(this);
}

TZelHoofdForm::~TZelHoofdForm() = default;

void TZelHoofdForm::Afbouwen() {
    for (int P = 0; P < 2; ++P) {
        Verzendbestanden[static_cast<std::size_t>(P)].clear();
        VerzendStreams[static_cast<std::size_t>(P)].clear();
    }
    if (GebruiksTeller == &PersoonsItem(0, GebruiksItem)) GebruiksTeller = nullptr;
    TVitDbHoofdForm::Afbouwen();
}

// ---- the start-up hooks

void TZelHoofdForm::BouwVit() {
    // 1
    ZetBezigMetConversie(false);
    ZetJoinModus(false);
    NotitiesInAangifte = true;
    // The product's annual-accounts answers (calculation, new-accounts dialog, shares) go through the main
    // form's one registered hooks object.
    JaarstukHooksObject().ZetProductHooks(&WinstJaarstukHooks());
    // 2
    TVitDbHoofdForm::BouwVit();
    // 3
    if (vq::isTerminated()) return;
    // 4
    GebruiksTeller = &PersoonsItem(0, GebruiksItem);
    // 5
    HuidigePersoon = 0;
    HuidigeVariant = 0;
    // 6, 7
    if (ZelHoofdFormHooks().VerbergActies) ZelHoofdFormHooks().VerbergActies(*this);
    else Spoor("BouwVit: verborgen acties");
    if (ZelHoofdFormHooks().ConfigureerUpdateChecker) ZelHoofdFormHooks().ConfigureerUpdateChecker(*this);
    else Spoor("BouwVit: updatechecker");
}

void TZelHoofdForm::InitIniConst() {
    LogOpstartStap("TZelHoofdForm.InitIniConst");
    Toepassing = ZelProgramma;
    TVitDbHoofdForm::InitIniConst();
    TKorvalinINI& Ini = Inibestand();
    Ini.ExtensieOmschrijving = "Aangiften ZelWin2021";
    Ini.Extensie = AnsiString("A") + "21" + "a";
    Ini.ProgrammaSectie = "ZelWin2021Classic";
    Ini.ProductTitel = LangeProductNaam;
}

void TZelHoofdForm::RegistreerSubForms() {
    LogOpstartStap("TZelHoofdForm.RegistreerSubForms");
    for (const auto& [Naam, Klasse] : ZelSchermKlassen()) RegistreerSubForm(Naam, Klasse);
    TVitDbHoofdForm::RegistreerSubForms();
}

void TZelHoofdForm::VerwerkIniBestand() {
    TVitDbHoofdForm::VerwerkIniBestand();
    LogOpstartStap("TZelHoofdForm.VerwerkIniBestand");
    // 1
    if (vq::isTerminated()) return;
    // 2
    Dir_Brieven = Getopslaggebied("Dir_Brieven", InstellingenDir(), "Brieven");
    if (!Dir_Brieven.empty()) ZetInstellingenDir(MapVanPad(ZonderBackslash(Dir_Brieven)));
    Dir_Teksten = Getopslaggebied("Dir_Teksten", InstellingenDir(), "Teksten");
    Dir_Verzendverslag = Getopslaggebied("Dir_Verzendverslag", InstellingenDir(), "Verzendverslagen");
    EasyFileDir = Getopslaggebied("EasyFileDir", InstellingenDir(), "DigiD XML");
    Dir_Kantoor = Getopslaggebied("Dir_Kantoor", InstellingenDir(), "Kantoor");
    Dir_Afdrukinstellingen = Getopslaggebied("Afdrukinstellingen", Dir_Kantoor, "");
    Opslaggebied = Getopslaggebied("Dir_DitJaar", InstellingenDir(), "IB2020");
    // 3
    Afdrukselectie = Inibestand().readString(Sectie(), "Afdrukken", "");
    // 4: the sibling program; its settings may be in the preliminary edition's section only
    auto LeesZuster = [this](const char* Sleutel) {
        AnsiString Waarde = LeesInstelling(ZusterSectie, Sleutel, "*");
        if (Waarde == "*") Waarde = LeesInstelling(ZusterSectieVoorlopig, Sleutel, "*");
        return Waarde;
    };
    Zusterprogramma = LeesZuster("Programma_naam");
    ZusterprogrammaAanwezig = Zusterprogramma != "*" && rt::files::fileExists(Zusterprogramma);
    // 5
    AnsiString Uitstel = LeesZuster("Dir_Uitstel");
    if (Uitstel.size() > 255) Uitstel.resize(255);
    Dir_Uitstel = Uitstel;
    UitstelregisterAanwezig =
        Uitstel != "*" && rt::files::fileExists(UitstelClient().UitstelBestandsnaam(Uitstel));
    UitstelClient().ZetRegisterAanwezig(UitstelregisterAanwezig);
}

AnsiString TZelHoofdForm::Getopslaggebied(const AnsiString& Sleutel, const AnsiString& Basismap,
                                          const AnsiString& Submap) {
    AnsiString Map;
    try {
        TKorvalinINI& Ini = Inibestand();
        // 1
        Map = Ini.ReadDirectory(Sectie(), Sleutel);
        if (GeldigMetAanmaken(Map)) return MetBackslash(Map);
        // A folder as the Windows machines that share these settings name it ("K:\Klanten\IB2020"), in the network
        // file or in one of the settings files, is no folder here, nor a reason to put the default in its place: the
        // user is told and asked where it is here.
        AnsiString Ingesteld = LeesInstelling(Sectie(), Sleutel, "");
        if (!IsWindowsPad(Ingesteld)) Ingesteld = Ini.readString(Sectie(), Sleutel, "");
        const bool Windowsmap = IsWindowsPad(Ingesteld);
        // 2
        bool Schrijven = false;
        // Why no folder would do, for the question that follows.
        AnsiString Waarom;
        Map = Submap.empty() ? Basismap : MetBackslash(Basismap) + Submap;
        // A base folder that is itself the answer must exist: a proposal the user declined is not made.
        const bool Geldig = Submap.empty() ? IsGeldigOpslaggebied(Map, false) : GeldigMetAanmaken(Map, &Waarom);
        if (Submap.empty() && !Geldig) Waarom = "Het opslaggebied (" + Map + ") bestaat niet";
        if (!Basismap.empty() && Geldig && !Windowsmap) {
            Schrijven = true;
            MeldThuismap(Map);
        } else {
            // 3
            if (Basismap.empty() || !Geldig) {
                const AnsiString Standaard = StandaardInstellingenDir();
                Map = Standaard.empty() ? AnsiString() : MetBackslash(Standaard) + Submap;
                if (!GeldigMetAanmaken(Map, &Waarom))
                    Map = MetBackslash(rt::folders::homeFolder()) + "HalvertDesktop/2021/" + Submap;
            }
            // 4
            if (Windowsmap)
                ToonMelding("Het opslaggebied (" + Ingesteld + ") is ongeldig\r\nZo heet de map op een "
                            "Windows-computer. Kies in het volgende scherm waar deze map op deze computer staat.",
                            mtWarning, mbOK);
            // The question says why it is asked: the folder the program would have made, and what stopped it.
            const AnsiString Reden =
                Windowsmap ? AnsiString()
                           : Waarom + "\r\nKies waar het opslaggebied " + (Submap.empty() ? Sleutel : Submap) +
                                 " op deze computer moet staan.";
            AnsiString Gekozen = Map;
            if (!VraagDir("Opslaggebied " + Submap, Gekozen, Map, Reden)) return MetBackslash(Map);
            Map = Gekozen;
            Schrijven = true;
        }
        // 5
        Map = MetBackslash(Map);
        if (Schrijven) Ini.WriteDirectory(Sectie(), Sleutel, Map);
        return Map;
    } catch (...) {
        ToonFout("Getopslaggebied: " + FoutTekst(std::current_exception()));
        return Map;
    }
}

void TZelHoofdForm::MeldThuismap(const AnsiString& Map) {
    // Said once, when the first of them is made there: the settings hold them from then on.
    if (thuismapGemeld_ || !StandaardInstellingenInThuismap()) return;
    const AnsiString Standaard = StandaardInstellingenDir();
    if (Standaard.empty() || Map.compare(0, Standaard.size(), Standaard) != 0) return;
    thuismapGemeld_ = true;
    ToonMelding("De naam van uw map voor documenten bevat tekens die het programma niet kan lezen.\r\n"
                "De opslaggebieden van het programma komen daarom in uw persoonlijke map: " +
                    DisplayPath(Standaard),
                mtInformation, mbOK);
}

void TZelHoofdForm::StartHetProgramma() {
    // 1
    TVitDbHoofdForm::StartHetProgramma();
    LogOpstartStap("TZelHoofdForm.StartHetProgramma");
    // 2
    WinRtf().SetBestandsnaam(MetBackslash(Dir_Teksten) + "tijdelijke bestanden/");
    // 3
    const AnsiString Versie = GeefProgrammaVersie();
    ZetSoftwareIdentificatie("ZAVA", Versie, "W", "XBZEL", Versie);
    // 4: a failed read leaves the office data's write refusal in place
    if (IsGeldigOpslaggebied(Dir_Kantoor, false)) LeesKantoor();
    else WisKantoor();
    // 5
    const AnsiString Kort = Inibestand().pc_Versienummer.substr(0, 5);
    if (Kort == "1.0" && std::floor(HoofdFormNu()) > rt::encodeDate(2021, 1, 20) + 30) {
        const Int32 Melding = ZelHoofdFormHooks().LeesUpdateMelding ? ZelHoofdFormHooks().LeesUpdateMelding(Sectie())
                                                                    : (Spoor("LeesUpdateMelding"), 0);
        if (Melding != 0) {
            if (ZelHoofdFormHooks().ToonUpdateMelding) ZelHoofdFormHooks().ToonUpdateMelding(*this);
            else Spoor("TdlgUpdateMelding");
        }
    }
}

// ---- the current person and the caption

void TZelHoofdForm::SetHuidigePersoon(std::uint8_t Persoon) {
    if (Persoon == HuidigePersoon) return;
    HuidigePersoon = Persoon;
    VulCaption();
    BepaalPeriode(Persoon);
}

AnsiString TZelHoofdForm::HeaderTekst(int Persoon) {
    auto Regel = [](int P) {
        AnsiString Naam;
        VolledigeNaam(P, Naam);
        Naam = rt::trim(TrimRechts(Naam));
        const AnsiString Klant = rt::trim(PersoonsTekst(P, 10055));
        return Klant.empty() ? Naam : Klant + " - " + Naam;
    };
    if (Persoon == 2) return Regel(0) + "\r" + "\n" + Regel(1);
    return Regel(Persoon == 1 ? 1 : 0);
}

void TZelHoofdForm::VulCaption() {
    // 1
    const AnsiString Basis = VervangJaarCodes(LangeProductNaam) + " " +
                             (HeeftInibestand() ? Inibestand().pc_Versienummer : AnsiString());
    auto* Kop = dynamic_cast<TVitHeader*>(Header.data());
    // 2
    if (HuidigBestand.empty()) {
        if (Kop) Kop->SetCaption("");
        setWindowTitle(vq::qs(Basis));
        return;
    }
    AnsiString Tekst;
    // 3
    if (HuidigeSubForm) {
        const AnsiString Scherm = HuidigeSubForm->GeefNaam();
        const bool OndernemingsView =
            rt::sameText(Scherm, SchermJaarstukken) ||
            (rt::sameText(Scherm, SchermInvesteringen) &&
             (HuidigeSubForm->HuidigePagina == 1 || HuidigeSubForm->HuidigePagina == 2));
        int Persoon = HuidigePersoon;
        // An enterprise without annual accounts has no file to name: the return keeps its name then.
        const auto MetJaarstukken = [] {
            TWbStream& O = Ondernemingen.HuidigeOnderneming();
            const Int32 Soort = O.Ondernemingsrecord.Soort();
            return !O.JaarstukkenbestandNaam().empty() || (Soort != 0 && Soort != 5);
        };
        if (OndernemingsView && Ondernemingen.HeeftHuidige() && MetJaarstukken()) {
            TWbStream& O = Ondernemingen.HuidigeOnderneming();
            Tekst = Basis + "  " + O.JaarstukkenbestandNaam();
            if (!AlleenLezen) switch (O.Bestandsstatus) {
                    case 2: Tekst += " (in gebruik)"; break;
                    case 3: Tekst += " (alleen-lezen)"; break;
                    case 4: Tekst += " (uitgenomen)"; break;
                    case 5: Tekst += " (FOUT bij openen)"; break;
                    default: break;
                }
            Persoon = O.Ondernemingsrecord.Eigenaar();
        } else {
            Tekst = Basis + "  " + HuidigBestand;
        }
        if (Kop) Kop->SetCaption(HeaderTekst(Persoon));
    }
    // 4, 5: also a return of ours whose file kept the read-only flag that could not be lifted yet.
    if (AlleenLezen || AlleenLezenVlagGebleven) Tekst += " (alleen-lezen)";
    setWindowTitle(vq::qs(Tekst));
}

// ---- screens

void TZelHoofdForm::ToonSubForm(const AnsiString& Naam) {
    TerugNaarLaatstePagina = true;
    TVitDbHoofdForm::ToonSubForm(Naam);
    TerugNaarLaatstePagina = false;  // a refused switch must not hand the request to a later start
}

void TZelHoofdForm::ToonEersteSubForm() { ActiveerSubForm(SchermPersoon, "", 0); }

bool TZelHoofdForm::ActiveerSubForm(const AnsiString& Naam, const AnsiString& PaginaNaam, Int32 Pagina) {
    if ((rt::sameText(Naam, SchermAanslagen) || rt::sameText(Naam, SchermAangifte) ||
         rt::sameText(Naam, SchermVolgendJaar)) &&
        !PersoonsgegevensCompleet)
        return false;
    const bool Gelukt = TVitDbHoofdForm::ActiveerSubForm(Naam, PaginaNaam, Pagina);
    // The caption names the enterprise or the return after the screen shown.
    if (Gelukt) VulCaption();
    return Gelukt;
}

bool TZelHoofdForm::HeeftVorigeSubForm() { return BestandOpen() && TVitDbHoofdForm::HeeftVorigeSubForm(); }

// The status shown is always the current person's.
void TZelHoofdForm::ToonPaginaStatus(Int32 /*Kolom*/) { TVitDbHoofdForm::ToonPaginaStatus(HuidigePersoon); }

void TZelHoofdForm::ZetTocStatus() {
    TVitDbHoofdForm::ZetTocStatus();
    if (!HuidigeSubForm) return;
    const AnsiString Scherm = HuidigeSubForm->GeefNaam();
    if (!rt::sameText(Scherm, SchermAangifte) && !rt::sameText(Scherm, SchermJaarstukken)) return;
    const std::vector<TRubriekStatus>* Tabel =
        ZelHoofdFormHooks().RubriekTabel ? ZelHoofdFormHooks().RubriekTabel(Scherm) : nullptr;
    if (!Tabel) {
        Spoor("ZetTocStatus: rubriektabel");
        return;
    }
    // The rubrics' statuses raise their contents records; this step never lowers one.
    for (const TRubriekStatus& R : *Tabel) {
        if (R.TocNummer < 0 || R.TocNummer >= TocList.Count()) continue;
        TTocRec* Rec = TocList[R.TocNummer];
        Rec->StatusAangever = std::max(Rec->StatusAangever, R.StatusAangever);
        Rec->StatusPartner = std::max(Rec->StatusPartner, R.StatusPartner);
    }
}

void TZelHoofdForm::VertaalVerwijzing(AnsiString& S, AnsiString& P) {
    if (rt::sameText(S, "Aangifte") && rt::sameText(P, "1451.00")) P = "1450.00";
    else if (rt::sameText(S, "Aanslagen") && rt::sameText(P, "_Verdeling bezittingen (vervolg)"))
        P = "_Verdeling bezittingen";
    else if (rt::sameText(S, "Persoon") && rt::sameText(P, "_Situatie partner")) P = "Bijzondere partnersituatie";
    else if (rt::sameText(S, "Volgend jaar 2019")) S = "Volgend jaar 2021";
}

AnsiString TZelHoofdForm::RSSProducten() {
    AnsiString Filter = TVitDbHoofdForm::RSSProducten() + ";inkomstenbelasting;IB" + "2020" + "; ZEL; SBA; VIA; IB";
    if (HoofdFormNu() < rt::encodeDate(2022, 3, 1)) Filter += AnsiString("; ZEL programma ") + "2022";
    return Filter;
}

// ---- the hooks left to later work

void TZelHoofdForm::KiesConversie() {
    if (ZelHoofdFormHooks().KiesConversie) ZelHoofdFormHooks().KiesConversie(*this);
    else Spoor("KiesConversie");
}

void TZelHoofdForm::Bestandsbeheer() {
    if (ZelHoofdFormHooks().Bestandsbeheer) ZelHoofdFormHooks().Bestandsbeheer(*this);
    else Spoor("Bestandsbeheer");
}

void TZelHoofdForm::Afdrukken() {
    if (ZelHoofdFormHooks().Afdrukken) ZelHoofdFormHooks().Afdrukken(*this);
    else Spoor("Afdrukken");
}

void TZelHoofdForm::VerzamelProductWaarschuwingen() {
    if (ZelHoofdFormHooks().VerzamelProductWaarschuwingen) ZelHoofdFormHooks().VerzamelProductWaarschuwingen(*this);
    else Spoor("VerzamelProductWaarschuwingen");
}


// ---- the window messages of the form

void TZelHoofdForm::ToonNaPlaatsen() {
    if (Afsluiten) return;  // the user closed the program meanwhile
    // A dialog or a menu of the user is up (opened by the action chosen while this waited): after it.
    if (WachtOpGebruiker(*this, [](TZelHoofdForm& H) { H.ToonNaPlaatsen(); })) return;
    if (ZelHoofdFormHooks().ToonVerzendprogramma && ZelHoofdFormHooks().ToonVerzendprogramma(*this)) return;
    const rt::StringList Regels = UitstelClient().KlaarstaandeAangiften();
    if (Regels.count() > 0) ToonKlaarstaandeNaInvoer(Regels);
}

void TZelHoofdForm::ToonKlaarstaandeNaInvoer(const rt::StringList& Regels) {
    // Reading the list waits while the sending program rewrites it: a key or a click given meanwhile is delivered
    // first (with the menu or dialog it opens), or the list would open over it and swallow it. So would one given
    // as it comes up, uncalled for, a moment after the send's OK: it comes up at the user's next pause in input.
    vq::processMessages();
    if (Afsluiten) return;
    const auto Opnieuw = [Regels](TZelHoofdForm& H) { H.ToonKlaarstaandeNaInvoer(Regels); };
    if (WachtOpGebruiker(*this, Opnieuw)) return;
    NaInvoerpauze(*this, [Regels, Opnieuw](TZelHoofdForm& H) {
        if (H.Afsluiten || WachtOpGebruiker(H, Opnieuw)) return;
        ::ToonKlaarstaandeAangiften(Regels);
    });
}

bool TZelHoofdForm::wndProc(vq::Message& M) {
    switch (M.msg) {
        case vq::msg::MainFormRequest:
            switch (M.lParam) {
                case VerzoekAfdrukken: Afdrukken(); break;
                case VerzoekConversie: Converteren(); break;
                case VerzoekJaarstukken: ActiveerSubForm(SchermJaarstukken, "", 0); break;
                default: break;
            }
            return true;
        case vq::msg::SendFilesPlaced: {
            vq::processMessages();
            // Not from here: the request may be delivered ahead of a key or a click (the input route delivers posted
            // messages first), and a window opened now would stand in the middle of that input and swallow the
            // action the user chose. It shows once that input is done.
            QTimer::singleShot(0, this, [this] { vq::guarded([this] { ToonNaPlaatsen(); }); });
            return true;
        }
        default:
            return TVitDbHoofdForm::wndProc(M);
    }
}
