/*
 * Offers the online update check and the e-mail alert service as two pages of one dialog, and has
 * a separate notice that a newer version may exist. The dialog's constructor builds both pages
 * with the same helper; the two show methods then load a text, set the link, bring their own page
 * to the front and run the dialog modally. The web addresses come from the product data given at
 * construction. The notice shares no state with that dialog and stores only the wish not to see it
 * again.
 */
#include "tools/qt/DlgUpdate.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "foundation/Starten.h"
#include "platform/qt/Tekst.h"
#include "platform/rtf/RtfDocument.h"

namespace {

// Only gives the label the look of a link. It becomes clickable once a show method sets a text
// with an anchor in it.
QLabel* updLinkLabel(QWidget* Ouder, const char* Naam) {
    auto* L = new QLabel(Ouder);
    L->setObjectName(Naam);
    L->setStyleSheet("color: blue; text-decoration: underline;");
    L->setCursor(Qt::PointingHandCursor);
    return L;
}

// A page: the text, and below it the service's button, the link to the website and "Sluiten".
QWidget* updPagina(QWidget* Ouder, QTextEdit*& Edit, const char* EditNaam, QPushButton*& Knop, const char* KnopNaam,
                   const char* KnopTekst, QLabel*& Link, const char* LinkNaam, QPushButton*& Terug,
                   const char* TerugNaam) {
    // The caller's pointers are filled through the reference parameters and the page is the return
    // value. The widgets hang under the page in Qt's object tree, so they are deleted along with
    // it.
    auto* Pagina = new QWidget(Ouder);
    auto* Indeling = new QVBoxLayout(Pagina);
    auto* Groep = new QGroupBox(Pagina);
    auto* GroepIndeling = new QVBoxLayout(Groep);
    Edit = new QTextEdit(Groep);
    Edit->setObjectName(EditNaam);
    Edit->setReadOnly(true);
    Edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GroepIndeling->addWidget(Edit);
    // The stretch of 1 gives the text the extra height when the dialog grows; the button row keeps
    // its own.
    Indeling->addWidget(Groep, 1);
    // Created without a parent; addLayout below hands it over to the page's layout.
    auto* Paneel = new QHBoxLayout;
    Knop = new QPushButton(KnopTekst, Pagina);
    Knop->setObjectName(KnopNaam);
    QFont Vet("Arial");
    Vet.setBold(true);
    Knop->setFont(Vet);
    Link = updLinkLabel(Pagina, LinkNaam);
    Terug = new QPushButton("Sluiten", Pagina);
    Terug->setObjectName(TerugNaam);
    Paneel->addWidget(Knop);
    Paneel->addWidget(Link, 1);
    Paneel->addWidget(Terug);
    Indeling->addLayout(Paneel);
    return Pagina;
}

}  // namespace

// An address of four characters or fewer is refused without calling OpenLink, so "http" by itself
// gives false. Callers can't tell that from a false returned by OpenLink.
bool OpenPagina(const AnsiString& Adres) { return Adres.size() > 4 && OpenLink(Adres); }

TDlgUpdate::TDlgUpdate(QWidget* Eigenaar, TVitUpdateProduct Product) : QDialog(Eigenaar), product_(std::move(Product)) {
    setObjectName("DlgUpdate");
    setWindowTitle("E-mail alertservice / Online updatecheck");
    resize(382, 235);
    auto* Indeling = new QVBoxLayout(this);
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");
    // The order of adding fixes the page numbers: this page is 0 and the next is 1, the values the
    // show methods pass to setCurrentIndex.
    Notebook1->addWidget(updPagina(Notebook1, reEmailAlert, "reEmailAlert", sbEmailAlert, "sbEmailAlert",
                                   "E-mail alertservice", lHomepage1, "lHomepage1", sbTerug1, "sbTerug1"));
    Notebook1->addWidget(updPagina(Notebook1, REUpdate, "REUpdate", sbCheckUpdate, "sbCheckUpdate",
                                   "Online updatecheck", lHomepage2, "lHomepage2", sbTerug2, "sbTerug2"));
    Indeling->addWidget(Notebook1);
    Notebook1->setCurrentIndex(0);
    // Without the site's address there is nothing to open (the page path alone is no address).
    connect(sbCheckUpdate, &QPushButton::clicked, this, [this] {
        if (!product_.Website.empty()) OpenPagina(UpdateCheckAdres(product_));
    });
    connect(sbEmailAlert, &QPushButton::clicked, this, [this] {
        if (!product_.Website.empty()) OpenPagina(EmailAlertAdres(product_));
    });
    for (QLabel* L : {lHomepage1, lHomepage2}) {
        L->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The anchor's own target is ignored; the site is read from product_ at the moment of the
        // click.
        connect(L, &QLabel::linkActivated, this, [this] { OpenPagina(product_.Website); });
    }
    connect(sbTerug1, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbTerug2, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgUpdate::LaadRtf(std::string_view Tekst, QTextEdit* Edit, std::string_view ProductNaam) {
    rtf::RtfDocument Doc;
    Doc.load(VervangTildeGroepen(Tekst, ProductNaam));
    // Doc is destroyed when this method returns, so the editor gets a clone. Passing Edit as the
    // parent makes the editor its owner.
    Edit->setDocument(Doc.body().clone(Edit));
}

void TDlgUpdate::ToonUpdateCheck() {
    LaadRtf(UpdateCheckTekst(), REUpdate, "");
    setWindowTitle("Online updatecheck");
    // A link label: a click anywhere on the address opens the website.
    lHomepage2->setText("<a href=\"#\" style=\"color: blue;\">" + vq::qs(product_.Website).toHtmlEscaped() + "</a>");
    // The page has to be chosen before exec, which returns only when the dialog is closed.
    Notebook1->setCurrentIndex(1);
    exec();
}

void TDlgUpdate::ToonEmailAlert() {
    LaadRtf(EmailAlertTekst(), reEmailAlert, product_.ProductNaam);
    setWindowTitle("E-mail alertservice");
    // Escaping keeps characters such as an ampersand in the address from being read as HTML.
    lHomepage1->setText("<a href=\"#\" style=\"color: blue;\">" + vq::qs(product_.Website).toHtmlEscaped() + "</a>");
    Notebook1->setCurrentIndex(0);
    exec();
}

TdlgUpdateMelding::TdlgUpdateMelding(QWidget* Eigenaar) : QDialog(Eigenaar) {
    setObjectName("dlgUpdateMelding");
    setWindowTitle("Update informatie");
    // With CustomizeWindowHint the default title bar buttons are dropped and only the title is
    // asked for, which leaves no close button there.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(417, 167);
    // Changes the family only; the point size stays that of the inherited font.
    setFont(QFont("Arial", font().pointSize()));
    auto* Indeling = new QVBoxLayout(this);
    // Each line of the message becomes a label of its own. The literals are wrapped in AnsiString
    // because the elements of the list must share one type with the concatenated second line.
    for (const AnsiString& Regel :
         {AnsiString("U heeft de eerste versie van dit programma. Mogelijk is op onze website"),
          VitWebsiteAdres + " een nieuwere versie aanwezig.",
          AnsiString("U kunt dit controleren via de optie 'Online updatecheck'  van het "),
          AnsiString("menu Help in dit programma. ")})
        Indeling->addWidget(new QLabel(vq::qs(Regel), this));
    cbxMeldingWeergeven = new QCheckBox("Deze melding niet meer weergeven", this);
    cbxMeldingWeergeven->setObjectName("cbxMeldingWeergeven");
    Indeling->addWidget(cbxMeldingWeergeven);
    btnAfsluiten = new QPushButton("Verder...", this);
    btnAfsluiten->setObjectName("btnAfsluiten");
    Indeling->addWidget(btnAfsluiten, 0, Qt::AlignRight);
    connect(btnAfsluiten, &QPushButton::clicked, this, [this] { btnAfsluitenClick(); });
}

void TdlgUpdateMelding::btnAfsluitenClick() {
    // Writes 0 only when the box is ticked; unticked, the stored setting is not touched. The
    // dialog closes either way.
    if (cbxMeldingWeergeven->isChecked()) SchrijfUpdateMelding(0);
    accept();
}
