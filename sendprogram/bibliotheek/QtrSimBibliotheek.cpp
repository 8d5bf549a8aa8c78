// The stand-in sending program's library "QTR2002.dll": its window shows both status lists of the data
// area named in "QTR.INI" beside the library, and runs a processing pass on request. The library carries
// its own copy of the sending code, with every symbol but the six exports kept local, so that copy never
// binds to the program's (each keeps its own storage-area state).
#include <dlfcn.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <ctime>
#include <string>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Paths.h"
#include "sending/QtrBibliotheek.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sendprogram/QtrSimProgramma.h"
#include "sendprogram/QtrSimVerwerking.h"

namespace {

// List text is held as Cp1252 bytes while Qt wants Unicode, so it goes through UTF-8 first: the
// single byte EB (ë) becomes C3 AB. Handing the raw bytes to fromUtf8 would spoil every accented
// name.
QString qtrBibTekst(const rt::AnsiString& Tekst) { return QString::fromUtf8(rt::cp1252::toUtf8(Tekst)); }

// The library's own file, whose folder holds "QTR.INI".
rt::AnsiString qtrBibEigenMap() {
    Dl_info Info{};
    // dladdr finds the loaded file that contains an address. The address is that of a function
    // local to this library, so it cannot resolve to the program's file. On failure the folder is
    // empty and CreateQTR asks for the bare name "QTR.INI".
    if (!::dladdr(reinterpret_cast<void*>(&qtrBibTekst), &Info) || !Info.dli_fname) return {};
    const rt::AnsiString Pad = rt::paths::fromSystem(Info.dli_fname);
    const size_t Slash = Pad.find_last_of('/');
    // The slash is kept, so that a file name can be appended directly: "/a/b/QTR2002.dll" gives
    // "/a/b/".
    return Slash == rt::AnsiString::npos ? rt::AnsiString() : Pad.substr(0, Slash + 1);
}

void qtrBibVulLijst(QTreeWidget* Boom, const rt::AnsiString& Naam) {
    // Cleared before reading, so a list that cannot be read shows as empty instead of keeping rows
    // from an earlier refresh.
    Boom->clear();
    TStatuslijst Lijst;
    Lijst.SetFileNaam(Naam);
    if (!Lijst.ReadLijst(2, true)) return;
    for (rt::Int32 i = 0; i < Lijst.Aantal(); ++i) {
        const TStatusRec& R = Lijst.GeefRecord(i);
        // Constructing the item with the tree as parent appends it and gives the tree ownership;
        // the next clear() deletes it.
        auto* Item = new QTreeWidgetItem(Boom);
        Item->setText(0, qtrBibTekst(R.Tekst(TStatusIndeling::BerichtID)));
        Item->setText(1, qtrBibTekst(R.Tekst(TStatusIndeling::Naam)));
        Item->setText(2, qtrBibTekst(QtrSimStatusTekst(R.Status())));
        Item->setText(3, qtrBibTekst(QtrSimFoutcodeTekst(R.Getal(TStatusIndeling::Foutcode))));
        Item->setText(4, qtrBibTekst(R.Tekst(TStatusIndeling::Foutmelding)));
        Item->setText(5, qtrBibTekst(R.Tekst(TStatusIndeling::VerwerkDatum)));
    }
}

QTreeWidget* qtrBibMaakLijst(QWidget* Ouder, const char* Naam) {
    auto* Boom = new QTreeWidget(Ouder);
    Boom->setObjectName(Naam);
    Boom->setRootIsDecorated(false);
    Boom->setHeaderLabels({"Bericht", "Naam", "Status", "Foutcode", "Foutmelding", "Verwerkt"});
    return Boom;
}

class TQtrSimVenster : public QWidget {
public:
    TQtrSimVenster() {
        setWindowTitle("Quatrellon (simulatie)");
        // Closing the window by hand only hides it. The object stays for the next ShowQTR, until
        // CloseQTR deletes it.
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* Indeling = new QVBoxLayout(this);
        auto* Regel = new QLabel(QtrSimSimulatieRegel, this);
        Regel->setObjectName("QtrSimSimulatieRegel");
        Indeling->addWidget(Regel);
        Indeling->addWidget(new QLabel("Wachtlijst", this));
        Wachtlijst = qtrBibMaakLijst(this, "QtrSimWachtlijst");
        Indeling->addWidget(Wachtlijst);
        Indeling->addWidget(new QLabel("Verwerkt", this));
        Verwerktlijst = qtrBibMaakLijst(this, "QtrSimVerwerktlijst");
        Indeling->addWidget(Verwerktlijst);
        auto* Knoppen = new QHBoxLayout;
        auto* Vernieuwen = new QPushButton("Vernieuwen", this);
        auto* Verwerken = new QPushButton("Verwerken", this);
        Knoppen->addStretch();
        Knoppen->addWidget(Vernieuwen);
        Knoppen->addWidget(Verwerken);
        Indeling->addLayout(Knoppen);
        connect(Vernieuwen, &QPushButton::clicked, this, [this] { Vernieuw(); });
        connect(Verwerken, &QPushButton::clicked, this, [this] {
            // The pass runs within the click, so the window does not respond until it is done. The
            // refresh has to follow it, because the pass moves records from the upper list to the
            // lower one.
            QtrSimVerwerkingsronde(std::time(nullptr));
            Vernieuw();
        });
        resize(720, 480);
    }
    // Both names are asked for at each refresh instead of being stored, so they follow the
    // storage-area state that CreateQTR filled from the settings file.
    void Vernieuw() {
        qtrBibVulLijst(Wachtlijst, GeefWachtlijstNaam());
        qtrBibVulLijst(Verwerktlijst, GeefStatuslijstNaam());
    }

private:
    QTreeWidget* Wachtlijst = nullptr;
    QTreeWidget* Verwerktlijst = nullptr;
};

// A QPointer turns null by itself when its widget is destroyed. That is why CloseQTR need not
// reset it and why ShowQTR can tell that it must build a new window.
QPointer<TQtrSimVenster>& qtrBibVenster() {
    static QPointer<TQtrSimVenster> Venster;
    return Venster;
}

// The one handle CreateQTR gives out; it must differ from 0, which reports failure.
constexpr int32_t QtrBibInstantie = 1;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t CreateQTR(int32_t) {
    // Widgets cannot exist without a QApplication, and a plain QCoreApplication does not pass this
    // cast either.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return 0;
    rt::AnsiString Melding;
    // Reading the settings also sets this library's own data area, so it has to succeed before
    // ShowQTR can list anything useful. The message text is dropped; the caller only sees 0.
    if (!QtrSimLeesIni(qtrBibEigenMap() + "QTR.INI", Melding)) return 0;
    return QtrBibInstantie;
}

__attribute__((visibility("default"))) void ShowQTR(int32_t Instantie) {
    if (Instantie != QtrBibInstantie || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // One window serves every call: a second ShowQTR refreshes it and brings it to the front.
    if (!qtrBibVenster()) qtrBibVenster() = new TQtrSimVenster;
    qtrBibVenster()->Vernieuw();
    qtrBibVenster()->show();
    qtrBibVenster()->raise();
}

__attribute__((visibility("default"))) void UpdateQTR(void) {}

// The handle is not looked at. Without a window this deletes a null pointer, which does nothing,
// so closing twice is allowed.
__attribute__((visibility("default"))) void CloseQTR(int32_t) { delete qtrBibVenster().data(); }

__attribute__((visibility("default"))) void SetVerwerkProcQTR(TQtrVerwerkProc) {}

__attribute__((visibility("default"))) void HideQTR(void) {
    if (qtrBibVenster()) qtrBibVenster()->hide();
}

}  // extern "C"
