/*
 * Turns last year's returns into returns of this year: it reads the source, converts it at the
 * chosen level and saves it under the target name. TfrmConversie first asks for the options, and
 * its controls are read again at each conversion, so the window object has to outlive its showing;
 * TConversieVensterAdapter keeps it for the file window. The reading itself goes through a
 * registered hook. Flags of the main form are changed during a conversion and put back by small
 * guard objects, also when something throws. TdlgKiesConversie is a separate dialog that asks
 * which program to convert from.
 */
#include "returns/qt/Conversie.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/ZelVjStream.h"
#include "returns/Aangiftebeheer.h"
#include "returns/Converteerbedragen.h"

namespace {

// A static inside the function is built at its first use, so hooks can be registered during
// program start-up without depending on the order in which source files are initialised.
TConversieHooks& ConversieHooksOpslag() {
    static TConversieHooks Hooks;
    return Hooks;
}

// The position in this array is the button index and, through SoortConversie, the level given to
// ConverteerVorigJaar; changing the order changes what each text does.
constexpr const char* ConversieNiveauTeksten[3] = {
    "Alleen naam, adres, woonplaats gegevens",
    "Meeste omschrijvingen en enkele bedragen (aanbevolen)",
    "Alle omschrijvingen en alle bedragen",
};

// The entry of the folder whose name equals Naam but for case; empty when there is none. Returns come to
// this folder from other systems too: a return "jansen" is the same return as "Jansen" to its users.
AnsiString ConversieElkeCase(const AnsiString& Map, const AnsiString& Naam) {
    const AnsiString Gezocht = rt::lowerCase(Naam);
    for (const rt::files::FoundEntry& E : rt::files::findEntries(Map, "*"))
        if (!E.isFolder && rt::lowerCase(E.name) == Gezocht) return E.name;
    return {};
}

// The flags cleared for the save and set back afterwards, also on failure.
struct TConversieVlaggenUit {
    TVitHoofdForm& H;
    bool Serie, Onbewaakt;
    // Remembers the values found, so a run that had SerieBezig or Onbewaakt set gets them back as
    // they were.
    explicit TConversieVlaggenUit(TVitHoofdForm& Hoofd) : H(Hoofd), Serie(Hoofd.SerieBezig), Onbewaakt(Hoofd.Onbewaakt) {
        H.SerieBezig = false;
        H.Onbewaakt = false;
    }
    ~TConversieVlaggenUit() {
        H.SerieBezig = Serie;
        H.Onbewaakt = Onbewaakt;
    }
};

struct TConversieWachtcursor {
    // Initialised before the constructor body runs, so it holds the cursor from before the change;
    // nested use therefore unwinds correctly.
    vq::Cursor Vorige = vq::cursor();
    TConversieWachtcursor() { vq::setCursor(vq::Cursor::Wait); }
    ~TConversieWachtcursor() { vq::setCursor(Vorige); }
};

}  // namespace

// Replaces the whole record: a hook left empty in the new one is unset afterwards, even if it was
// set before.
void RegistreerConversieHooks(TConversieHooks Hooks) { ConversieHooksOpslag() = std::move(Hooks); }
const TConversieHooks& ConversieHooks() { return ConversieHooksOpslag(); }

// ---- TfrmConversie

TfrmConversie::TfrmConversie(TVitHoofdForm& Hoofdform, QWidget* Owner) : vq::Form(Owner), hoofd_(Hoofdform) {
    const TConversieWachtcursor Wacht;
    setObjectName("frmConversie");
    setWindowTitle(vq::qs("Converteren"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    resize(420, 300);
    rgOvernemen = new QGroupBox(vq::qs("Overnemen"), this);
    rgOvernemen->setObjectName("rgOvernemen");
    rgOvernemen->setGeometry(12, 10, 396, 100);
    for (int I = 0; I < 3; ++I) {
        QRadioButton* R = new QRadioButton(vq::qs(ConversieNiveauTeksten[I]), rgOvernemen);
        R->setObjectName(QStringLiteral("rgOvernemen%1").arg(I));
        R->setGeometry(10, 22 + 24 * I, 376, 20);
        rgOvernemenItems[static_cast<std::size_t>(I)] = R;
    }
    const auto Knop = [this](const char* Naam, const char* Tekst, int X, int Y, int B) {
        auto* K = new QPushButton(vq::qs(Tekst), this);
        K->setObjectName(Naam);
        K->setGeometry(X, Y, B, 26);
        return K;
    };
    bbStart = Knop("bbStart", "Start", 12, 120, 90);
    bbCancel = Knop("bbCancel", "Annuleren", 108, 120, 90);
    bbOpslag = Knop("bbOpslag", "Wijzig opslaggebied...", 204, 120, 130);
    bbHelp = Knop("bbHelp", "Help", 340, 120, 68);
    cbNotitiesOvernemen = new QCheckBox(vq::qs("Notities uit vorig jaar overnemen"), this);
    cbNotitiesOvernemen->setObjectName("cbNotitiesOvernemen");
    cbNotitiesOvernemen->setGeometry(12, 156, 396, 20);
    cbxOnderdrukFoutMeldingen = new QCheckBox(vq::qs("Onderdruk foutmeldingen (bij bulkconversie)"), this);
    cbxOnderdrukFoutMeldingen->setObjectName("cbxOnderdrukFoutMeldingen");
    cbxOnderdrukFoutMeldingen->setGeometry(12, 180, 396, 20);
    LOpslaanin = new QLabel(vq::qs("Geconverteerde aangiften opslaan in:"), this);
    LOpslaanin->setObjectName("LOpslaanin");
    LOpslaanin->setGeometry(12, 210, 396, 18);
    lOpslag = new QLabel(this);
    lOpslag->setObjectName("lOpslag");
    lOpslag->setGeometry(12, 230, 396, 18);
    QFont Vet = lOpslag->font();
    Vet.setBold(true);
    lOpslag->setFont(Vet);
    lOpslag->setStyleSheet("color: #800000");
    // Labels have no click signal; the filter makes both open the folder choice, as bbOpslag does.
    for (QLabel* L : {LOpslaanin, lOpslag}) L->installEventFilter(this);
    setDefaultButton(bbStart);
    setCancelButton(bbCancel);
    connect(bbStart, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    connect(bbOpslag, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOpslagClick(); }); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { help(nullptr); });
    // The signal clicked comes only from the user, not from setChecked, so filling the box in
    // Voorbereiden does not write the setting.
    connect(cbNotitiesOvernemen, &QCheckBox::clicked, this, [this] { cbNotitiesOvernemenClick(); });
}

int TfrmConversie::ItemIndex() const {
    for (int I = 0; I < 3; ++I)
        if (rgOvernemenItems[static_cast<std::size_t>(I)]->isChecked()) return I;
    return -1;
}

// Expects 0 to 2. The buttons share one parent and exclude each other, so checking one clears the
// other.
void TfrmConversie::ZetItemIndex(int Index) {
    for (int I = 0; I < 3; ++I) rgOvernemenItems[static_cast<std::size_t>(I)]->setChecked(I == Index);
}

// Without a selection ItemIndex gives -1, which falls back to level 0, the one that takes over
// least.
uint8_t TfrmConversie::SoortConversie() const {
    const int I = ItemIndex();
    return I == 1 ? 1 : I == 2 ? 2 : 0;
}

// Meant to run once for each window: the last step moves the labels relative to where they are, so
// a second run would shift them again.
void TfrmConversie::Voorbereiden() {
    // 1
    lOpslag->setText(vq::qs(Opslaggebied));
    // 2
    cbxOnderdrukFoutMeldingen->setVisible(hoofd_.SerieBezig);
    // 3: not yet activated, so the setting is not written back.
    cbNotitiesOvernemen->setChecked(
        hoofd_.HeeftInibestand() ? hoofd_.Inibestand().readBool(hoofd_.Sectie(), "NotitiesConverteren", true) : true);
    // 4
    ZetItemIndex(1);
    // 5
    if (!hoofd_.SerieBezig) {
        // Closes the gap of the hidden box: 20 high plus 4 gives 24, so the labels go from 210 and
        // 230 to 186 and 206 and the window from 300 to 276.
        const int Hoogte = cbxOnderdrukFoutMeldingen->height() + 4;
        for (QWidget* W : {static_cast<QWidget*>(LOpslaanin), static_cast<QWidget*>(lOpslag)}) W->move(W->x(), W->y() - Hoogte);
        resize(width(), 300 - Hoogte);
    }
}

bool TfrmConversie::Toon() {
    Voorbereiden();
    return showModal() == vq::mr::Ok;
}

void TfrmConversie::bbOpslagClick() {
    // The choice works on a copy, so cancelling leaves Opslaggebied and its label unchanged.
    AnsiString Map = Opslaggebied;
    if (!hoofd_.KiesDirectory(Map, "Dir_DitJaar", "Opslaggebied geconverteerde aangiften:")) return;
    Opslaggebied = Map;
    lOpslag->setText(vq::qs(Opslaggebied));
}

void TfrmConversie::cbNotitiesOvernemenClick() {
    if (!geactiveerd_ || !hoofd_.HeeftInibestand()) return;
    hoofd_.Inibestand().writeBool(hoofd_.Sectie(), "NotitiesConverteren", cbNotitiesOvernemen->isChecked());
}

void TfrmConversie::help(QWidget*) { vq::helpContext(2004); }

bool TfrmConversie::eventFilter(QObject* O, QEvent* E) {
    if ((O == LOpslaanin || O == lOpslag) && E->type() == QEvent::MouseButtonRelease) {
        vq::guarded([this] { bbOpslagClick(); });
        return true;
    }
    return vq::Form::eventFilter(O, E);
}

bool TfrmConversie::ConverteerAangifte(const AnsiString& Bron, const AnsiString& Doel, const AnsiString& Naam, int Soort,
                                       int& Overschrijven, AnsiString& Resultaat) {
    return ConverteerAangifteVan(Bron, Naam, Doel, Naam, Soort, Overschrijven, Resultaat);
}

// Returns true only when the return was both converted and saved; Resultaat tells the outcome in
// either case. Overschrijven carries the user's answer from one return to the next: 0 asks again,
// 1 ends the run, 2 overwrites without asking. The kind is checked before anything in the main
// form is touched, and the target is settled before the source is read, so a refusal costs no
// reading.
bool TfrmConversie::ConverteerAangifteVan(const AnsiString& Bron, const AnsiString& BronNaam, const AnsiString& Doel,
                                          const AnsiString& Naam, int Soort, int& Overschrijven, AnsiString& Resultaat) {
    // 1
    Resultaat.clear();
    bool Geconverteerd = false;
    // Only last year's returns of this program convert; another kind changes nothing.
    if (Soort != SoortVorigJaar) {
        Resultaat = ConversieNietGelukt;
        return false;
    }
    // 2
    hoofd_.GeenMeldingen = !cbxOnderdrukFoutMeldingen->isHidden() && cbxOnderdrukFoutMeldingen->isChecked();
    // Switches the messages back on at every way out below, including the early returns.
    struct MeldingenTerug {
        TVitHoofdForm& H;
        ~MeldingenTerug() { H.GeenMeldingen = false; }
    } MeldingenAan{hoofd_};
    // 3
    if (ConversieHooks().SetHuidigePersoon) ConversieHooks().SetHuidigePersoon(0);
    hoofd_.ResetAlles();
    // 4
    const AnsiString Doelmap = MetBackslash(Doel);
    // Kept without extension; the lookup below and the lock check add their own.
    AnsiString Doelbestand = Doelmap + rt::trim(Naam);
    const AnsiString Bronbestand = MetBackslash(Bron) + BronNaam;
    // 5. The return found under another case of its name is the target.
    const AnsiString Extensie = hoofd_.GeefExtensie();
    const AnsiString Bestaand = ConversieElkeCase(Doelmap, rt::trim(Naam) + "." + Extensie);
    if (!Bestaand.empty()) {
        // Takes over the spelling on disk, without the dot and extension: "jansen.abc" has 10
        // characters, and 10 - 3 - 1 = 6 leaves "jansen". Saving as "Jansen" could otherwise put a
        // second return beside it where file names are case-sensitive.
        Doelbestand = Doelmap + Bestaand.substr(0, Bestaand.size() - Extensie.size() - 1);
        // A return that another user has open is never overwritten, and nobody is asked.
        const AnsiString Slot = ConversieElkeCase(Doelmap, NaamVanPad(Doelbestand) + "." + SoortSlotCode(SoortDitJaar));
        // A lock held by this program itself does not stop the conversion. The test comes before
        // the overwrite question, so an earlier answer for all returns does not get past it.
        if (!Slot.empty() && !hoofd_.HoudtLock(Doelbestand)) {
            Resultaat = ConversieInGebruik;
            return false;
        }
        // After "all" the state is 2 and the question is skipped for the rest of the run; "yes"
        // and "no" set 0, so the next existing return is asked about again.
        if (Overschrijven != 2) {
            switch (ToonMelding("Het bestand " + Doelbestand + " bestaat al.\r\nWil u dit bestand overschrijven?",
                                mtConfirmation, mbYes | mbNo | mbCancel | mbAll)) {
                case mrYes: Overschrijven = 0; break;
                case mrAll: Overschrijven = 2; break;
                case mrCancel:
                    Overschrijven = 1;
                    Resultaat = ConversieNietOverschreven;
                    return false;
                default:
                    Overschrijven = 0;
                    Resultaat = ConversieNietOverschreven;
                    return false;
            }
        }
    }
    // 6
    const TConversieWachtcursor Wacht;
    // Stands for the case that the save reports failure without throwing; success and exceptions
    // replace it.
    Resultaat = ConversieNietGelukt;
    try {
        // 7
        NotitiesOvernemen = cbNotitiesOvernemen->isChecked();
        // Thrown inside the try, so a missing hook ends as a result text for this return and not
        // as an exception in the caller.
        if (!ConversieHooks().LeesVorigJaar) throw EVitFouten("Converteren is nog niet beschikbaar.");
        ConversieHooks().LeesVorigJaar(Bronbestand);
        ConverteerVorigJaar(SoortConversie());
        Geconverteerd = true;
        // 8
        HuidigBestand = Doelbestand;
        hoofd_.ZetBezigMetConversie(true);
        struct ConversieModusUit {
            TVitHoofdForm& H;
            ~ConversieModusUit() { H.ZetBezigMetConversie(false); }
        } ModusUit{hoofd_};
        // 9
        const TConversieVlaggenUit Vlaggen(hoofd_);
        // A save that fails has told why; the return is then not converted.
        if (!hoofd_.Opslaan()) Geconverteerd = false;
    } catch (...) {
        // 10
        Geconverteerd = false;
        Resultaat = " FOUT - " + FoutTekst(std::current_exception());
    }
    // 11
    if (Geconverteerd) Resultaat = ConversieGelukt;
    return Geconverteerd;
}

// ---- the file window's conversion

TConversieVensterAdapter::TConversieVensterAdapter(TVitHoofdForm& Hoofdform) : hoofd_(Hoofdform) {}

// Makes a new window each time, so the options start from their defaults and settings again. It is
// kept after closing because ConverteerAangifte reads the choices from it.
bool TConversieVensterAdapter::Toon(QWidget* Eigenaar) {
    venster_ = std::make_unique<TfrmConversie>(hoofd_, Eigenaar);
    return venster_->Toon();
}

AnsiString TConversieVensterAdapter::ConverteerAangifte(const AnsiString& Van, const AnsiString& Naar,
                                                        int& Overschrijven, int Soort, const AnsiString& Bestand) {
    AnsiString Resultaat;
    // Without an earlier Toon there are no options to convert with, so nothing is touched.
    if (!venster_) return ConversieNietGelukt;
    venster_->ConverteerAangifte(Van, Naar, Bestand, Soort, Overschrijven, Resultaat);
    return Resultaat;
}

// ---- TdlgKiesConversie

TdlgKiesConversie::TdlgKiesConversie(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgKiesConversie");
    setWindowTitle(vq::qs("Maak een keuze"));
    OuderKleur = false;
    setStyleSheet("background-color: white");
    resize(340, 190);
    lbConverteren = new QLabel(vq::qs("Converteren uit:"), this);
    lbConverteren->setObjectName("lbConverteren");
    QFont Vet = lbConverteren->font();
    Vet.setBold(true);
    lbConverteren->setFont(Vet);
    lbConverteren->setGeometry(16, 12, 300, 18);
    const auto Knop = [this](const char* Naam, const char* Tekst, int Y) {
        auto* K = new QPushButton(vq::qs(Tekst), this);
        K->setObjectName(Naam);
        K->setFlat(true);
        K->setGeometry(16, Y, 308, 28);
        // The three buttons share one handler, which tells them apart by the button passed along.
        connect(K, &QPushButton::clicked, this, [this, K] { sbZelVJ_CLClick(K); });
        return K;
    };
    sbZelVJ_DB = Knop("sbZelVJ_DB", "Halvert ZEL Programma 2020 Database", 38);
    sbZelVJ_CL = Knop("sbZelVJ_CL", "Halvert ZEL Programma 2020 Classic", 70);
    sbZelDJ_Cl = Knop("sbZelDJ_Cl", "Halvert Desktop ZEL Programma 2021 Classic", 102);
    bbCancel = new QPushButton(vq::qs("Annuleren"), this);
    bbCancel->setObjectName("bbCancel");
    bbCancel->setGeometry(244, 148, 80, 26);
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        // Setting a result only makes sense in a modal run; shown otherwise, the window is simply
        // closed.
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
}

void TdlgKiesConversie::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    // One choice remains: this program's own returns of last year.
    sbZelVJ_DB->hide();
    sbZelDJ_Cl->hide();
}

// The modal result is the answer to the caller: 115, 106 or 105 by button, with 105 for whatever
// is not one of the two named here. Outside a modal run a click does nothing.
void TdlgKiesConversie::sbZelVJ_CLClick(QObject* Sender) {
    const int Resultaat = Sender == sbZelVJ_DB ? 115 : Sender == sbZelDJ_Cl ? 106 : 105;
    if (inModalRun()) setModalResult(Resultaat);
}
