/*
 * Lets the user compose a client report from a list of part types and sends the result to the
 * screen, a PDF file or the editor. EersteKeerTonen fills the list, Verschuif changes the order of
 * its rows, and VulRapportkeuze copies the ticked rows in that order to the shared Rapportkeuze.
 * The handlers of the three outputs refill Rapportkeuze before they start, so it follows the list
 * as it stands at the click. A part's type travels in the item's user data, because a row number
 * says nothing about the type once rows have moved.
 */
#include "print/qt/DlgKlantRapportage.h"

#include <QListWidget>

#include "foundation/Meldingen.h"
#include "framework/VitComps.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/RtfDocumenten.h"
#include "print/Uitvoernamen.h"
#include "print/qt/Afdruk.h"
#include "print/qt/SchermPrtStrList.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"

TdlgKlantRapportage::TdlgKlantRapportage(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName(QStringLiteral("dlgKlantRapportage"));
    setWindowTitle(vq::qs("Klantrapportage"));
    resize(520, 460);
    cxclbAfdrukKeuzes = vq::create<QListWidget>(this, this);
    cxclbAfdrukKeuzes->setObjectName(QStringLiteral("cxclbAfdrukKeuzes"));
    cxclbAfdrukKeuzes->setGeometry(8, 8, 340, 400);
    const auto Knop = [this](const char* Naam, const char* Caption, int X, int Y) {
        auto* K = vq::create<TVitSpeedButton>(this, this);
        K->setObjectName(QString::fromLatin1(Naam));
        K->setText(vq::qs(Caption));
        K->setGeometry(X, Y, 150, 24);
        return K;
    };
    sbUp = Knop("sbUp", "Omhoog", 360, 8);
    sbDown = Knop("sbDown", "Omlaag", 360, 36);
    sbVoorbeeld = Knop("sbVoorbeeld", "voorbeeld op &scherm", 360, 100);
    sbBestand = Knop("sbBestand", "Print naar .pd&f-bestand", 360, 128);
    sbEditor = Knop("sbEditor", "Open in editor", 360, 156);
    bbTerug = vq::create<TVitBitBtn>(this, this);
    bbTerug->setObjectName(QStringLiteral("bbTerug"));
    bbTerug->SetCaption("&Sluiten");
    bbTerug->setGeometry(420, 420, 90, 26);
    // Every button's action runs through vq::guarded. With the dialog as the connection's context,
    // Qt drops the connection when the dialog is destroyed.
    const auto Klik = [this](QAbstractButton* K, std::function<void()> Actie) {
        QObject::connect(K, &QAbstractButton::clicked, this, [Actie = std::move(Actie)] { vq::guarded(Actie); });
    };
    Klik(sbUp, [this] { sbUpClick(); });
    Klik(sbDown, [this] { sbDownClick(); });
    Klik(sbVoorbeeld, [this] { sbVoorbeeldClick(); });
    Klik(sbBestand, [this] { sbBestandClick(); });
    Klik(sbEditor, [this] { sbEditorClick(); });
    // Input that InvoerAkkoord refuses keeps the dialog open. A modal run ends through its result,
    // any other showing through close().
    Klik(bbTerug, [this] {
        if (!InvoerAkkoord()) return;
        if (inModalRun()) setModalResult(vq::mr::Ok);
        else close();
    });
    setCancelButton(bbTerug);
}

// Types 12 and 13 are left out, so 22 rows remain and row and type differ from there on: row 12
// starts with type 14, row 21 with type 23. Clearing first keeps a repeated call from doubling the
// rows.
void TdlgKlantRapportage::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    cxclbAfdrukKeuzes->clear();
    for (int S = 0; S <= 23; ++S) {
        if (S == 12 || S == 13) continue;
        AnsiString Naam;
        DocumentSoortNaam(S, false, Naam);
        auto* Item = new QListWidgetItem(vq::qs(Naam), cxclbAfdrukKeuzes);  // owned by the list
        Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        Item->setCheckState(Qt::Unchecked);
        Item->setData(Qt::UserRole, S);
    }
}

// Gives -1 for a row without an item, a value that no part type uses.
Int32 TdlgKlantRapportage::Soort(int Rij) const {
    const QListWidgetItem* Item = cxclbAfdrukKeuzes->item(Rij);
    return Item ? Item->data(Qt::UserRole).toInt() : -1;
}

// Swaps the contents of two neighbouring items; the items themselves stay in place. Without a
// current row, or at either end of the list, nothing happens: row 0 with Richting -1 gives -1 and
// returns. The selection moves along, so repeated clicks keep shifting the same part.
void TdlgKlantRapportage::Verschuif(int Richting) {
    const int Rij = cxclbAfdrukKeuzes->currentRow();
    const int Ander = Rij + Richting;
    if (Rij < 0 || Ander < 0 || Ander >= cxclbAfdrukKeuzes->count()) return;
    QListWidgetItem* A = cxclbAfdrukKeuzes->item(Rij);
    QListWidgetItem* B = cxclbAfdrukKeuzes->item(Ander);
    const QString Tekst = A->text();
    const Qt::CheckState Vink = A->checkState();
    const QVariant Type = A->data(Qt::UserRole);
    A->setText(B->text());
    A->setCheckState(B->checkState());
    A->setData(Qt::UserRole, B->data(Qt::UserRole));
    B->setText(Tekst);
    B->setCheckState(Vink);
    B->setData(Qt::UserRole, Type);
    cxclbAfdrukKeuzes->setCurrentRow(Ander);
}

// With type 14 moved above type 3 and both ticked, Rapportkeuze receives 14 and then 3. Without
// ticks it ends up empty, since the old choice is cleared first.
void TdlgKlantRapportage::VulRapportkeuze() {
    Rapportkeuze.Clear();
    for (int I = 0; I < cxclbAfdrukKeuzes->count(); ++I) {
        const QListWidgetItem* Item = cxclbAfdrukKeuzes->item(I);
        if (Item->checkState() == Qt::Checked) Rapportkeuze.VoegToe(vq::ansi(Item->text()), Soort(I));
    }
}

void TdlgKlantRapportage::sbVoorbeeldClick() {
    if (!VerlaatVeld()) return;
    VulRapportkeuze();
    // Bit 24 stands for the combined part; it is set for the first person only, and the second
    // keeps an empty mask.
    AfdrukKeuze = {1u << 24, 0};
    AfdrukKeuzeSoort = 24;
    TAfdrukEngine& E = AfdrukEngine();
    // The engine is shared, so its screen settings are put in place before the preview dialog
    // opens.
    E.NaarSchermLijst = true;
    E.NieuwScherm = true;
    E.Uitvoersoort = usScherm;
    E.TekstModus = VitHoofdform && VitHoofdform->Afdrukwijze == 2;
    TVitDlgForm* Dialoog = nullptr;
    DoeModaleDialoog(Dialoog, DlgKlasse<TfrmZelSchermAf>());
}

void TdlgKlantRapportage::sbBestandClick() {
    VulRapportkeuze();
    TAfdrukEngine& E = AfdrukEngine();
    E.Uitvoersoort = usPdf;
    vq::FileDialogOptions O;
    O.defaultExt = "pdf";
    O.filter = "Pdf-bestanden|*.pdf";
    O.fileName = UitvoerPad(0, 24);
    O.initialDir = Dir_Teksten;
    std::string Gekozen;
    // Cancelling the file choice returns here, before DrukRapportkeuze and the message.
    if (!vq::saveFileDialog(O, Gekozen)) return;
    E.Uitvoerbestand = Gekozen;
    DrukRapportkeuze(0);
    ToonMelding("Pdf bestand opgeslagen als\r\n" + AnsiString(Gekozen), mtInformation, mbOK);
}

void TdlgKlantRapportage::sbEditorClick() {
    VulRapportkeuze();
    // One document of the combined part, made the way the print dialog's editor button makes its documents.
    BouwRtfDocumenten({1u << 24, 0});
    // The hook may be unset, and calling an empty std::function throws; the documents have then
    // been built but are not shown.
    if (AfdrukDialoogHooks().ToonRtfDocumenten)
        AfdrukDialoogHooks().ToonRtfDocumenten(0, VitHoofdform && VitHoofdform->GebruikWord);
}
