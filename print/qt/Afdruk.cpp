/*
 * Builds and runs the dialog in which the user ticks parts to print for filer and partner and
 * sends them to the printer, the screen, an editor or files. A tick is the text "j" in Keuzes,
 * loaded from a compact code in the constructor and saved again on deactivate. The printer,
 * preview and editor buttons first turn the ticks into bit masks through Verzamel; the file button
 * reads Keuzes itself. Letters take a separate route through RTF documents. The flag AfdrukStop
 * links the print loop to the button swap in wndProc. Functions of other modules are reached
 * through registered hooks, each tested before use.
 */
#include "print/qt/Afdruk.h"

#include <QFrame>
#include <QHideEvent>

#include "calculation/Biljetsoort.h"
#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Afdrukinstellingen.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/ui/bbResults.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rt/StringList.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Brieven.h"
#include "print/RtfDocumenten.h"
#include "print/Uitvoernamen.h"
#include "print/VitPdfWriter.h"
#include "print/WinRtf.h"
#include "print/qt/AangemaakteBestanden.h"
#include "print/qt/DialoogBouw.h"
#include "print/qt/PrIns.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/SchermPrtStrList.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// A function-local static is built at its first use, so a registration during static
// initialisation in another module finds it ready.
TAfdrukDialoogHooks& Hooks() {
    static TAfdrukDialoogHooks hooks;
    return hooks;
}

// Part numbers 12 and 13 as bits of the AfdrukKeuze masks. The print and preview buttons use this
// mask to split the letters from the parts the engine draws itself.
constexpr uint32_t Brieven = (1u << 12) | (1u << 13);
// The return's place and date of signing, the filer's and partner's cover-letter numbers.
constexpr int PlaatsOndertekening = 10030, DatumOndertekening = 10029, NummerBrief = 6542;

// The main form's copy of the ticked parts; without one, the settings file holds the only copy.
AnsiString AfdrukkenKopie() {
    if (Hooks().Afdrukken) return Hooks().Afdrukken();
    if (VitHoofdform && VitHoofdform->HeeftInibestand())
        return VitHoofdform->Inibestand().readString(VitHoofdform->Sectie(), "Afdrukken", "");
    return {};
}

// In the handlers below, 1 sends every part through the RTF documents and 2 switches the engine to
// text mode. Without a main form it is 0, direct printing without text mode.
Int32 Afdrukwijze() { return VitHoofdform ? VitHoofdform->Afdrukwijze : 0; }

// Modus tells the receiver which button asked: 0 for the editor, 2 for printing, 3 for the
// preview.
void ToonRtf(int Modus) {
    if (Hooks().ToonRtfDocumenten) Hooks().ToonRtfDocumenten(Modus, VitHoofdform && VitHoofdform->GebruikWord);
}

using dialoogbouw::Knop;
using dialoogbouw::Label;

// Persoon is 0 for the filer and 1 for the partner, and each has a chosen variant of its own from
// which the item is read.
Int32 Item(int Persoon, int Nummer) { return T(GekozenVariant[static_cast<size_t>(Persoon)], Persoon, Nummer); }

}  // namespace

// Replaces the whole set at once: a hook left empty in H is gone even if an earlier registration
// had filled it.
void RegistreerAfdrukDialoogHooks(TAfdrukDialoogHooks H) { Hooks() = std::move(H); }
const TAfdrukDialoogHooks& AfdrukDialoogHooks() { return Hooks(); }

// The code is a row of pairs, a letter for the part and a digit for the person: "A0C1" ticks part
// 0 for the filer and part 2 for the partner. Pairs outside the known parts or persons are
// skipped, and so is a lone last character. AfdrukkenCode writes the same format, so the two must
// change together.
std::array<std::array<bool, TfrmAfdruk::AantalSoorten>, 2> LeesAfdrukkenCode(const AnsiString& Code) {
    std::array<std::array<bool, TfrmAfdruk::AantalSoorten>, 2> Aan{};
    // Written as I + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // code.
    for (size_t I = 0; I + 1 < Code.size(); I += 2) {
        const int Soort = Code[I] - 'A', Persoon = Code[I + 1] - '0';
        if (Soort >= 0 && Soort < TfrmAfdruk::AantalSoorten && (Persoon == 0 || Persoon == 1))
            Aan[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)] = true;
    }
    return Aan;
}

// The controls are built first, then the buttons are wired, and the saved ticks come last because
// loading them looks at which boxes were hidden.
TfrmAfdruk::TfrmAfdruk(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName(QStringLiteral("frmAfdruk"));
    setWindowTitle(vq::qs("Afdrukken"));
    resize(860, 560);

    // ---- create, step 1
    AfdrukStop = true;
    if (VitHoofdform) VitHoofdform->SetOpslagPrinter();
    AfdrukEngine().TekstModus = Afdrukwijze() == 2;
    WinPrinterLees();

    // ---- the boxes: five columns under their labels, an empty row after type 6, the partner block
    // six row steps lower under the divider
    LDossier = Label(this, this, "LDossier", "Eigen dossier", 110, 8);
    Laangifte = Label(this, this, "Laangifte", "Verzenden/concept", 252, 8);
    LRapport = Label(this, this, "LRapport", "Rapport", 394, 8);
    LOverig = Label(this, this, "LOverig", "Overig", 536, 8);
    Lbedrijf = Label(this, this, "Lbedrijf", "Overig (2)", 678, 8);
    const int Kolombreedte = Laangifte->x() - LDossier->x() - 2;
    const int Rijstap = LDossier->height() + 2;
    const int Boven = LDossier->y() + LDossier->height() + LDossier->height() / 2;
    const int PartnerBoven = Boven + 6 * Rijstap;
    Laangever = Label(this, this, "Laangever", "Aangever  ", 8, Boven);
    BevelAangEcht = vq::create<QFrame>(this, this);
    BevelAangEcht->setObjectName(QStringLiteral("BevelAangEcht"));
    BevelAangEcht->setFrameShape(QFrame::HLine);
    BevelAangEcht->setGeometry(8, PartnerBoven - Rijstap / 2, 800, 2);
    LEchtgenoot = Label(this, this, "LEchtgenoot", "", 8, PartnerBoven);
    for (int Persoon = 0; Persoon <= 1; ++Persoon)
        for (int Soort = 0; Soort < AantalSoorten; ++Soort) {
            auto* Vak = vq::create<TVitCheckBox>(this, this);
            Vak->setObjectName(QStringLiteral("cb%1_%2").arg(Persoon).arg(Soort));
            AnsiString Naam;
            if (Soort == 7) Naam = "VERZENDVERSLAG";
            else DocumentSoortNaam(Soort, false, Naam);
            Vak->setText(vq::qs(Naam));
            // Four parts to a column, with the cap keeping higher numbers in the fifth: part 6
            // gives column 1 and row 6 - 4 = 2. Part 7 would be at row 3 and moves to row 4.
            const int Kolom = Soort / 4 > 4 ? 4 : Soort / 4;
            int Rij = Soort - Kolom * 4;
            if (Soort == 7) ++Rij;  // apart from the parts above it
            Vak->setGeometry(LDossier->x() + Kolom * (Kolombreedte + 2), (Persoon == 0 ? Boven : PartnerBoven) + Rij * Rijstap,
                             Kolombreedte, Rijstap);
            if (Soort == 4)
                Vak->setToolTip(vq::qs("Kopie aangiftebiljet voor EIGEN GEBRUIK; dus NIET insturen naar Belastingdienst"));
            // These parts do not exist for the partner. The box is still created, so that Vakken
            // has no gaps, but a hidden box counts as unusable in Bruikbaar and its tick is
            // dropped on loading.
            if (Persoon == 1 && (Soort <= 3 || Soort == 14)) Vak->hide();
            Vakken[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)] = Vak;
        }

    // ---- return form kinds, signing, cover-letter numbers
    const int Onder = PartnerBoven + 6 * Rijstap;
    NLBiljetaang = Label(this, this, "NLBiljetaang", "Aangever: ", 8, Onder);
    LBiljetAang = Label(this, this, "LBiljetAang", "", 220, Onder);
    NLbiljetecht = Label(this, this, "NLbiljetecht", "Partner: ", 8, Onder + 20);
    LBiljetEcht = Label(this, this, "LBiljetEcht", "", 220, Onder + 20);
    Label(this, this, "LPlaatsDatum", "Ondertekening", 8, Onder + 48);
    kgPlaatsDatum = vq::create<TKolomGrid>(this, this);
    kgPlaatsDatum->setObjectName(QStringLiteral("kgPlaatsDatum"));
    kgPlaatsDatum->ZetAfmetingen(1, 2, 1, 2);
    kgPlaatsDatum->ZetValidatie(0, valTekst);
    kgPlaatsDatum->ZetMaxKars(0, 35);
    kgPlaatsDatum->setGeometry(160, Onder + 48, 250, kgPlaatsDatum->height());
    // The two rows' captions beside them.
    for (Int32 Rij = 0; Rij < 2; ++Rij) {
        TNewLabel* L = Label(this, this, Rij == 0 ? "LPlaats" : "LDatum", Rij == 0 ? "Plaats" : "Datum", 110, 0);
        // The cell's rectangle is relative to the grid, hence the grid's own y is added before the
        // caption is centred on the row.
        const QRect Cel = kgPlaatsDatum->CellRect(0, Rij);
        L->move(110, kgPlaatsDatum->y() + Cel.y() + (Cel.height() - L->height()) / 2);
    }
    Label(this, this, "LNummerBriefA", "Aanbiedingsbrief", 430, Onder + 48);
    KgNummerBriefa = vq::create<TKolomGrid>(this, this);
    KgNummerBriefa->setObjectName(QStringLiteral("KgNummerBriefa"));
    KgNummerBriefa->ZetAfmetingen(1, 1, 1, 1);
    KgNummerBriefa->ZetValidatie(0, valPosInt);
    KgNummerBriefa->ZetMaxKars(0, 1);
    KgNummerBriefa->setGeometry(550, Onder + 48, 30, KgNummerBriefa->height());
    LNummerBriefE = Label(this, this, "LNummerBriefE", "Aanbiedingsbrief partner", 430, Onder + 76);
    KgNummerBriefE = vq::create<TKolomGrid>(this, this);
    KgNummerBriefE->setObjectName(QStringLiteral("KgNummerBriefE"));
    KgNummerBriefE->ZetAfmetingen(1, 1, 1, 1);
    KgNummerBriefE->ZetValidatie(0, valPosInt);
    KgNummerBriefE->ZetMaxKars(0, 1);
    KgNummerBriefE->setGeometry(590, Onder + 76, 30, KgNummerBriefE->height());

    // ---- buttons
    const int X = 8, Y = Onder + 110;
    sbPrinter = Knop(this, this, "sbPrinter", "start &printen", X, Y, 130, "Afdrukken van de aangevinkte onderdelen");
    sbStoppen = Knop(this, this, "sbStoppen", "stop printe&n", X, Y + 28, 130);
    sbStoppen->hide();
    sbVoorbeeld = Knop(this, this, "sbVoorbeeld", "voorbeeld op &scherm", X + 140, Y, 150);
    sbEditor = Knop(this, this, "sbEditor", "open in &editor", X + 300, Y, 130);
    sbBestand = Knop(this, this, "sbBestand", "maak .rtf-bestanden", X + 440, Y, 140);
    sbPdf = Knop(this, this, "sbPdf", "maak .pdf-&bestanden", X + 590, Y, 150);
    sbOpMaak = Knop(this, this, "sbOpMaak", "&afdrukinstellingen ", X, Y + 56, 130);
    sbPrinterInst = Knop(this, this, "sbPrinterInst", "printer &instellingen", X + 140, Y + 56, 150);
    sbVerwijderVinkjes = Knop(this, this, "sbVerwijderVinkjes", "vinkjes &verwijderen", X + 300, Y + 56, 130);
    sbJaarstukkenprint = Knop(this, this, "sbJaarstukkenprint", "Print &jaarstukken...", X + 440, Y + 56, 140);
    sbTekstverwerker = Knop(this, this, "sbTekstverwerker", "&tekstverwerker", X + 590, Y + 56, 150);
    sbVerzendverslag = Knop(this, this, "sbVerzendverslag",
                            "Rapportageinstellingen en inhoud VERZENDVERSLAG/VERZAMELDOCUMENT  **", X, Y + 84, 470);
    sbDefaultPlaatsondertekening = Knop(this, this, "sbDefaultPlaatsondertekening",
                                        "Plaats ondertekening als standaard instellen", X + 480, Y + 84, 290);
    sbSerieAfdrukken = Knop(this, this, "sbSerieAfdrukken", "serie &afdrukken", X, Y + 112, 130);
    sbAfdrukSamenvoegen = Knop(this, this, "sbAfdrukSamenvoegen", "afdruk sa&menvoegen...", X + 140, Y + 112, 150);
    sbHelp = Knop(this, this, "sbHelp", "Help", X + 600, Y + 112, 70);
    // The client report has no place of its own in the dialog's layout: this button reaches it.
    sbMaakVerslag = Knop(this, this, "sbMaakVerslag", "&klantrapportage...", X + 440, Y + 112, 150);
    // The PDF return form is not offered here.
    sbPDFbiljet = Knop(this, this, "sbPDFbiljet", "", X + 300, Y + 112, 10);
    sbPDFbiljet->hide();
    bbTerug = vq::create<TVitBitBtn>(this, this);
    bbTerug->setObjectName(QStringLiteral("bbTerug"));
    bbTerug->SetCaption("&Sluiten");
    bbTerug->setGeometry(X + 680, Y + 112, 90, 26);
    resize(width(), Y + 150);

    // Every action runs inside vq::guarded. Passing the dialog as context object makes Qt drop the
    // connection when the dialog is destroyed, so the captured pointer is not used after that.
    const auto Klik = [this](QAbstractButton* K, std::function<void()> Actie) {
        QObject::connect(K, &QAbstractButton::clicked, this, [Actie = std::move(Actie)] { vq::guarded(Actie); });
    };
    Klik(sbPrinter, [this] { sbPrinterClick(); });
    Klik(sbStoppen, [this] { sbStoppenClick(); });
    Klik(sbVoorbeeld, [this] { sbVoorbeeldClick(); });
    Klik(sbEditor, [this] { sbEditorClick(); });
    Klik(sbBestand, [this] { sbBestandClick(false); });
    Klik(sbPdf, [this] { sbBestandClick(true); });
    Klik(sbOpMaak, [this] { sbOpMaakClick(); });
    Klik(sbPrinterInst, [] {
        if (VitHoofdform) VitHoofdform->PrinterInstellen();
    });
    Klik(sbVerwijderVinkjes, [this] { sbVerwijderVinkjesClick(); });
    Klik(sbJaarstukkenprint, [this] {
        if (Hooks().Jaarstukkenprint) Hooks().Jaarstukkenprint(*this);
    });
    Klik(sbVerzendverslag, [this] {
        if (Hooks().Verzendverslag) Hooks().Verzendverslag(*this);
    });
    Klik(sbDefaultPlaatsondertekening, [this] { sbDefaultPlaatsondertekeningClick(); });
    Klik(sbMaakVerslag, [this] { sbMaakVerslagClick(); });
    Klik(sbTekstverwerker, [] {
        if (Hooks().Tekstverwerker) Hooks().Tekstverwerker();
    });
    // Closing is refused as long as the input is not accepted. Only a modal run can hand Resultaat
    // to its caller; otherwise the dialog just closes and the value is lost. The handlers below
    // take a copy of this lambda, since the local one ends with the constructor.
    const auto Sluit = [this](int Resultaat) {
        if (!InvoerAkkoord()) return;
        if (inModalRun()) setModalResult(Resultaat);
        else close();
    };
    Klik(sbSerieAfdrukken, [Sluit] { Sluit(mrSerieAfdrukken); });
    Klik(sbAfdrukSamenvoegen, [Sluit] { Sluit(mrAfdrukSamenvoegen); });
    Klik(bbTerug, [Sluit] { Sluit(vq::mr::Ok); });
    Klik(sbHelp, [this] { ToonHelp(); });
    setCancelButton(bbTerug);

    // ---- create, steps 2 and 3
    const auto Aan = LeesAfdrukkenCode(AfdrukkenKopie());
    // Saved ticks for boxes that were hidden above are dropped here, so "A1" has no effect. The
    // test is isHidden, not isVisible, because the dialog is not on screen yet and isVisible would
    // be false for every box.
    for (size_t P = 0; P < 2; ++P)
        for (size_t S = 0; S < AantalSoorten; ++S) Keuzes[P][S] = Aan[P][S] && !Vakken[P][S]->isHidden() ? "j" : "";
}

// The single test of whether a tick counts. A disabled partner box keeps its "j" in Keuzes and in
// the saved code, but it is neither coupled nor printed until the return has a partner again.
bool TfrmAfdruk::Bruikbaar(int Persoon, int Soort) const {
    const TVitCheckBox* Vak = Vakken[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)];
    return Vak && !Vak->isHidden() && Vak->isEnabled();
}

void TfrmAfdruk::doShow() {
    TVitDlgForm::doShow();
    AnsiString& Plaats = PersoonsTekst(0, PlaatsOndertekening);
    // Plaats is a reference, so the default goes straight into the return's data. It is filled in
    // only when the place is blank, and cut to 40 characters.
    if (rt::trim(Plaats).empty() && VitHoofdform && VitHoofdform->HeeftInibestand())
        Plaats = VitHoofdform->Inibestand().readString("ZelWin2021", "PlaatsOndertekening", "").substr(0, 40);
    // The flag keeps a second show without a hide in between from overwriting the person saved by
    // the first.
    if (!persoonBewaard_ && Hooks().HuidigePersoon) {
        vorigePersoon_ = Hooks().HuidigePersoon();
        persoonBewaard_ = true;
    }
}

// Counterpart of doShow: puts back the person that was current before the dialog opened. Clearing
// the flag makes the restore happen once and lets the next show save afresh.
void TfrmAfdruk::hideEvent(QHideEvent* E) {
    TVitDlgForm::hideEvent(E);
    if (persoonBewaard_ && Hooks().SetHuidigePersoon) Hooks().SetHuidigePersoon(vorigePersoon_);
    persoonBewaard_ = false;
}

// Brings labels and boxes in line with the return as it is now. The visibility and enabled states
// set here are what RegistreerControls tests when it couples the fields, so they have to be right
// beforehand.
void TfrmAfdruk::activate() {
    // 1.
    AfdrukEngine().MeldVenster = AfdrukVenster(this);
    const bool Partner = HeeftFiscaalPartner();
    // 2. 3.
    ToonBiljetsoorten();
    LNummerBriefE->setVisible(Partner);
    KgNummerBriefE->setVisible(Partner);
    // 5.
    for (TVitCheckBox* Vak : Vakken[1]) Vak->setEnabled(Partner);
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    LEchtgenoot->SetCaption(Woord);
    LEchtgenoot->adjustSize();
    // 6.
    const bool EigenTekst = rt::files::fileExists(EigenTekstBestandsnaam());
    for (size_t P = 0; P < 2; ++P) {
        // The partner's box 13 is touched only when there is a partner; otherwise this line would
        // enable again what the loop above has just disabled.
        if (P == 0 || Partner) Vakken[P][13]->setEnabled(EigenTekst);
        // Without the own-text file the tick for part 13 is removed for both persons, and so it is
        // also missing from the code saved on deactivate.
        if (!EigenTekst) Keuzes[P][13].clear();
    }
    TVitDlgForm::activate();
}

// The return-form kinds of filer and partner as the calculation holds them; shown again after the
// dialog's own recalculation, so that they never lag behind the return.
void TfrmAfdruk::ToonBiljetsoorten() {
    const bool Partner = HeeftFiscaalPartner();
    const auto Biljet = [](int Persoon, TNewLabel* Soort, TNewLabel* Uitgebreider, const AnsiString& Kop,
                           const AnsiString& Tekst) {
        Soort->SetCaption(Kop + BiljetsoortOmschrijving(Item(Persoon, 5)));
        Soort->adjustSize();
        // Item 673 decides whether the second label appears and item 674 supplies the kind it
        // names. The ")" added there closes the bracket opened in the caption text.
        const bool Meer = Item(Persoon, 673) == 1;
        Uitgebreider->SetCaption(Meer ? Tekst + BiljetsoortOmschrijving(Item(Persoon, 674)) + ")" : AnsiString());
        Uitgebreider->adjustSize();
        Uitgebreider->setVisible(Meer);
    };
    // A space after the colon, as after "Partner:".
    Biljet(0, NLBiljetaang, LBiljetAang, "Aangever: ", "Uitgebreidere aangifte (");
    Biljet(1, NLbiljetecht, LBiljetEcht, "Partner: ", "Uitgebreidere aangifte dan gekozen (");
    NLbiljetecht->setVisible(Partner);
    // The helper shows this label on item 673 alone, without looking at whether there is a
    // partner, so it is hidden again here.
    if (!Partner) LBiljetEcht->hide();
}

void TfrmAfdruk::deactivate() {
    TVitDlgForm::deactivate();
    BewaarAfdrukken();
}

// Runs part by part with the filer before the partner: part 2 for both and part 12 for the filer
// give "C0C1M0". Disabled boxes are included, which is how a partner's ticks survive a time
// without a partner.
AnsiString TfrmAfdruk::AfdrukkenCode() const {
    AnsiString Code;
    for (int Soort = 0; Soort < AantalSoorten; ++Soort)
        for (int Persoon = 0; Persoon <= 1; ++Persoon)
            if (Keuzes[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)] == "j") {
                Code += static_cast<char>('A' + Soort);
                Code += static_cast<char>('0' + Persoon);
            }
    return Code;
}

// Writes to both the hook's copy and the settings file, as far as they exist. AfdrukkenKopie
// prefers the hook when reading, so updating only the file would bring back old ticks.
void TfrmAfdruk::BewaarAfdrukken() {
    const AnsiString Code = AfdrukkenCode();
    if (Hooks().Afdrukken) Hooks().Afdrukken() = Code;
    if (VitHoofdform && VitHoofdform->HeeftInibestand())
        VitHoofdform->Inibestand().writeString(VitHoofdform->Sectie(), "Afdrukken", Code);
}

void TfrmAfdruk::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    sbJaarstukkenprint->setEnabled(Ondernemingen.HeeftJaarstukken());
    // The cells are coupled to the return's own fields, so the dialog keeps no copy of place, date
    // or letter numbers.
    KoppelGridCelTekst(0, 0, *kgPlaatsDatum, 35, PersoonsTekst(0, PlaatsOndertekening));
    KoppelGridCelTekst(0, 1, *kgPlaatsDatum, 40, PersoonsTekst(0, DatumOndertekening));
    KoppelGridCelGetal(0, 0, *KgNummerBriefa, PersoonsItem(0, NummerBrief));
    // The partner's cell is coupled only when activate has left it visible.
    if (!KgNummerBriefE->isHidden()) KoppelGridCelGetal(0, 0, *KgNummerBriefE, PersoonsItem(1, NummerBrief));
    // Group by group, the filer before the partner within a group.
    for (int Groep = 0; Groep < 5; ++Groep)
        for (int Persoon = 0; Persoon <= 1; ++Persoon)
            for (int Soort = Groep * 4; Soort < std::min(Groep * 4 + 4, AantalSoorten); ++Soort)
                if (Bruikbaar(Persoon, Soort))
                    KoppelCheckBoxTekst(*Vakken[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)],
                                        Keuzes[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)]);
    ToonWaarden();
    // No second job can be started while the engine is still printing.
    sbPrinter->setEnabled(!AfdrukEngine().AfdrukBezig);
}

void TfrmAfdruk::Bereken() {
    HerberekenAangifte();
    ToonBiljetsoorten();
}

void TfrmAfdruk::ZetHelpOnderwerp() { HelpOnderwerp = "Afdrukken"; }

bool TfrmAfdruk::wndProc(vq::Message& M) {
    // The stop button takes the exact place of the print button, so the user finds it where the
    // click was made.
    if (M.msg == vq::msg::PrintingStarted) {
        sbStoppen->setGeometry(sbPrinter->geometry());
        sbPrinter->hide();
        sbStoppen->show();
        return true;
    }
    if (M.msg == vq::msg::PrintingEnded) {
        // Each part reports its own end. While more parts follow AfdrukStop is false and the stop
        // button stays; only after the last part, a stop or a fault does the print button return.
        if (AfdrukStop) {
            sbPrinter->show();
            sbStoppen->hide();
        }
        return true;
    }
    return TVitDlgForm::wndProc(M);
}

// Turns usable ticks into one bit mask per person: parts 2 and 5 give 4 + 32 = 36. Both masks are
// rewritten on every call, also to 0 when nothing is ticked. The result is false, after a message,
// when there is nothing to do.
bool TfrmAfdruk::Verzamel(const AnsiString& Wat) {
    bool Gevonden = false;
    // Counting down makes the last assignment the first part in printing order, so
    // AfdrukKeuzePersoon and AfdrukKeuzeSoort end on the filer's lowest ticked part, or on the
    // partner's if the filer has none.
    for (int Persoon = 1; Persoon >= 0; --Persoon) {
        uint32_t Keuze = 0;
        for (int Soort = AantalSoorten - 1; Soort >= 0; --Soort)
            if (Bruikbaar(Persoon, Soort) && Keuzes[static_cast<size_t>(Persoon)][static_cast<size_t>(Soort)] == "j") {
                Keuze |= 1u << Soort;
                AfdrukKeuzePersoon = static_cast<uint8_t>(Persoon);
                AfdrukKeuzeSoort = static_cast<uint8_t>(Soort);
                Gevonden = true;
            }
        AfdrukKeuze[static_cast<size_t>(Persoon)] = Keuze;
    }
    if (!Gevonden) ToonMelding("Geen onderdelen voor " + Wat + " gemarkeerd.", mtInformation, mbOK, 0);
    return Gevonden;
}

// Works in two stages: the engine prints the ordinary parts one by one, then whatever is left in
// the masks goes out as RTF documents. With Afdrukwijze 1 the first stage is skipped and all parts
// take the second.
void TfrmAfdruk::sbPrinterClick() {
    if (!VerlaatVeld()) return;
    if (!Verzamel("afdrukken")) return;
    TAfdrukEngine& E = AfdrukEngine();
    if (Afdrukwijze() != 1) {
        E.Uitvoersoort = usPrinter;
        E.TekstModus = Afdrukwijze() == 2;
        // The last part printed here; the letters go through the RTF documents below, so that the print
        // button also comes back when a letter is the highest part ticked.
        int LaatstePersoon = -1, LaatsteSoort = -1;
        for (int Persoon = 0; Persoon <= 1; ++Persoon)
            for (int Soort = 0; Soort < AantalSoorten; ++Soort)
                if ((AfdrukKeuze[static_cast<size_t>(Persoon)] & ~Brieven) & (1u << Soort)) {
                    LaatstePersoon = Persoon;
                    LaatsteSoort = Soort;
                }
        // False tells wndProc that more parts follow, so that the end of one part does not bring
        // the print button back.
        AfdrukStop = false;
        bool Klaar = false;
        for (int Persoon = 0; Persoon <= 1 && !Klaar; ++Persoon)
            for (int Soort = 0; Soort < AantalSoorten && !Klaar; ++Soort) {
                if (!((AfdrukKeuze[static_cast<size_t>(Persoon)] & ~Brieven) & (1u << Soort))) continue;
                // Has to be set before the part is printed, because its end message may arrive
                // during the call. With parts 2, 5 and 12 ticked for the filer, it is set at part
                // 5, since 12 is a letter.
                if (Persoon == LaatstePersoon && Soort == LaatsteSoort) AfdrukStop = true;
                try {
                    DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), static_cast<uint8_t>(Soort));
                    // A job that was broken off ends the loop, and the remaining parts are not
                    // started.
                    Klaar = E.Afgebroken;
                } catch (const std::exception& e) {
                    // Set before the end message is sent: wndProc restores the print button only
                    // when it finds the flag true.
                    AfdrukStop = true;
                    BreekAfdrukAf();
                    vq::sendMessage(this, vq::msg::PrintingEnded);
                    // A printer fault was told by the job itself.
                    if (!dynamic_cast<const EPrinter*>(&e)) ToonFout(e.what());
                    Klaar = true;
                }
            }
        AfdrukStop = true;
        // The ordinary parts are taken out of the masks, also after a stop or a fault, and ticked
        // letters therefore still follow below.
        for (uint32_t& Keuze : AfdrukKeuze) Keuze &= Brieven;
    }
    if (AfdrukKeuze[0] || AfdrukKeuze[1]) {
        BouwRtfDocumenten(AfdrukKeuze);
        ToonRtf(2);
    }
    Herbouw();
}

// The flag goes first, so that an end message caused by breaking off the job already finds it set.
void TfrmAfdruk::sbStoppenClick() {
    AfdrukStop = true;
    BreekAfdrukAf();
}

void TfrmAfdruk::sbVoorbeeldClick() {
    if (!VerlaatVeld()) return;
    if (!Verzamel("het afdrukvoorbeeld")) return;
    // One ticked letter is enough to take this route: the masks are reduced to the letters, and
    // the other ticked parts are not shown in this preview.
    if ((AfdrukKeuze[0] | AfdrukKeuze[1]) & Brieven) {
        for (uint32_t& Keuze : AfdrukKeuze) Keuze &= Brieven;
        BouwRtfDocumenten(AfdrukKeuze);
        ToonRtf(3);
        return;
    }
    TAfdrukEngine& E = AfdrukEngine();
    E.NaarSchermLijst = true;
    E.NieuwScherm = true;
    E.Uitvoersoort = usScherm;
    E.TekstModus = Afdrukwijze() == 2;
    // Emptied beforehand, so that an error left from an earlier preview is not reported for this
    // one.
    VoorbeeldFout() = nullptr;
    TVitDlgForm* Dialoog = nullptr;
    DoeModaleDialoog(Dialoog, DlgKlasse<TfrmZelSchermAf>());
    // The error of a part that ended the preview is told here, with the error log.
    if (std::exception_ptr Fout = std::exchange(VoorbeeldFout(), nullptr)) {
        try {
            // The text of a stored exception can only be reached by throwing it again. The
            // exchange above has already emptied the shared slot.
            std::rethrow_exception(Fout);
        } catch (const std::exception& e) {
            ToonFout(e.what());
        }
    }
}

void TfrmAfdruk::sbEditorClick() {
    if (!VerlaatVeld()) return;
    if (!Verzamel("Editor")) return;
    vq::setCursor(vq::Cursor::Wait);
    // The destructor puts the normal cursor back on every way out, also when building the
    // documents throws.
    struct Terug {
        ~Terug() { vq::setCursor(vq::Cursor::Default); }
    } Terug;
    BouwRtfDocumenten(AfdrukKeuze);
    ToonRtf(0);
}

// Makes one file per ticked part. Text mode comes before the Pdf argument, so in that mode both
// file buttons give text files. A part that fails is noted and the loop goes on.
void TfrmAfdruk::sbBestandClick(bool Pdf) {
    if (!VerlaatVeld()) return;
    TAfdrukEngine& E = AfdrukEngine();
    AnsiString Soort;
    // Null when the engine has another RTF back-end, and then the switch to file output and its
    // restoration are both skipped.
    auto* Rtf = dynamic_cast<TWinRtf*>(E.Rtf.get());
    const bool RtfWasNaarBestand = Rtf && Rtf->NaarBestand();
    if (E.TekstModus) {
        Soort = "tekst";
        E.Uitvoersoort = usTekst;
    } else if (Pdf) {
        // Leaving here needs no clean-up, for the RTF back-end is switched to file output only in
        // the branch below.
        if (!VitPdfWriter().PdfPrinterAanwezig() && !VitPdfWriter().InstalleerPdfPrinter()) return;
        Soort = "pdf";
        E.Uitvoersoort = usPdf;
    } else {
        Soort = "rtf";
        E.Uitvoersoort = usRtf;
        if (Rtf) Rtf->SetNaarBestand(true);
    }
    // Restores the back-end's former file setting on every way out; otherwise later RTF output for
    // the editor or preview would still go to files.
    struct Terug {
        TWinRtf* Rtf;
        bool Was;
        ~Terug() {
            if (Rtf) Rtf->SetNaarBestand(Was);
        }
    } Terug{Rtf, RtfWasNaarBestand};
    TAangemaakteBestanden Lijst;
    bool Aangevinkt = false;
    for (int Persoon = 0; Persoon <= 1; ++Persoon)
        for (int S = 0; S < AantalSoorten; ++S) {
            // Reads the ticks directly instead of through Verzamel, so the masks of the other
            // buttons stay as they were.
            if (!Bruikbaar(Persoon, S) || Keuzes[static_cast<size_t>(Persoon)][static_cast<size_t>(S)] != "j") continue;
            Aangevinkt = true;
            const AnsiString Pad = OnderdeelBestand(static_cast<uint8_t>(Persoon), static_cast<uint8_t>(S));
            // Must be set before the part is printed, as it names the file for this part's output.
            E.Uitvoerbestand = Pad;
            try {
                DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), static_cast<uint8_t>(S));
                // The file on disk is the proof. A part that ends without an exception but leaves
                // no file appears in neither list.
                if (rt::files::fileExists(Pad)) Lijst.Gemaakt(Pad);
            } catch (const std::exception& e) {
                // The cause goes with it: a missing letter template names itself and its folder. The other
                // parts are still made: a client would otherwise get half the documents without a word.
                ToonMelding("Fout bij het maken van het " + Soort + "-bestand " + Pad + "\r\n" + e.what(), mtError,
                            mbOK, 0);
                Lijst.NietGemaakt(Pad, e.what());
            }
        }
    // Without a ticked box the button would end without a word: it says so as the other outputs do.
    if (!Aangevinkt) ToonMelding("Geen onderdelen voor afdruk naar bestand gemarkeerd.", mtInformation, mbOK, 0);
    Lijst.Toon();
}

// The printer is read again before the settings dialog opens, with the same two calls as in the
// constructor.
void TfrmAfdruk::sbOpMaakClick() {
    if (VitHoofdform) VitHoofdform->SetOpslagPrinter();
    WinPrinterLees();
    TVitDlgForm* Dialoog = nullptr;
    DoeModaleDialoog(Dialoog, DlgKlasse<TfrmPrIns>());
}

void TfrmAfdruk::sbVerwijderVinkjesClick() {
    if (!VerlaatVeld()) return;
    // Clears hidden and disabled boxes too, so a partner's ticks kept from earlier do not return
    // later.
    for (auto& Persoon : Keuzes)
        for (AnsiString& Keuze : Persoon) Keuze.clear();
    ToonWaarden();
}

// Stores the place of signing under the key that doShow reads for a return without one. A blank
// place removes the key, after which new returns start with an empty place again.
void TfrmAfdruk::sbDefaultPlaatsondertekeningClick() {
    if (!VerlaatVeld()) return;
    if (!VitHoofdform || !VitHoofdform->HeeftInibestand()) return;
    TKorvalinINI& Ini = VitHoofdform->Inibestand();
    const AnsiString Plaats = PersoonsTekst(0, PlaatsOndertekening);
    if (!rt::trim(Plaats).empty()) {
        Ini.writeString("ZelWin2021", "PlaatsOndertekening", Plaats);
        ToonMelding("\"" + Plaats + "\" als standaard plaatsnaam ingesteld. ", mtInformation, mbOK, 0);
    } else {
        Ini.deleteKey("ZelWin2021", "PlaatsOndertekening");
        ToonMelding("Standaard plaats ondertekening leeggemaakt ", mtInformation, mbOK, 0);
    }
}

// Does nothing when no report hook is registered.
void TfrmAfdruk::sbMaakVerslagClick() {
    if (Hooks().MaakVerslag) Hooks().MaakVerslag(*this);
}
