/*
 * Asks for the name of a new return and keeps it within one character set. BestandsnaamTekens
 * builds the set, NaamtekenGetypt tests typed keys against it, and GeefNaam filters the field's
 * whole text with it. On OK the filtered name is compared with the typed one and checked against
 * existing files before the dialog ends. VraagNieuweNaam fills the dialog, shows it modally and
 * builds the result from what the user left in it.
 */
#include "returns/qt/NieuwBestand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"
#include "platform/rt/Files.h"

namespace {

// Read by the set below and by the message in NaamtekenGetypt, so what is refused and what the
// user is told stay alike.
constexpr std::string_view NietInNaam = "\"*./:<>?\\|";

}  // namespace

// Built at the first call and kept for the rest of the run, so callers may hold on to the
// reference.
const TTekenSet& BestandsnaamTekens() {
    static const TTekenSet Set = [] {
        TTekenSet Rest;
        for (int C = 32; C <= 126; ++C)
            if (NietInNaam.find(static_cast<char>(C)) == std::string_view::npos) Rest.Voeg(static_cast<unsigned char>(C));
        // The letters and signs of Windows-1252 name a client as "Opslaan als" does ("Bakker-\xD6zdemir"); the five
        // bytes without a character, the hard space and the soft hyphen, which nobody sees in a name, do not.
        for (int C = 128; C <= 255; ++C) {
            // The test is on the code point, not the byte: byte 0x80 is the euro sign, U+20AC, and
            // stays in, while a byte that maps to U+0080 through U+009F stays out.
            const char32_t U = rt::cp1252::toUnicode(static_cast<unsigned char>(C));
            if ((U >= 0x80 && U <= 0x9F) || U == 0xA0 || U == 0xAD) continue;
            Rest.Voeg(static_cast<unsigned char>(C));
        }
        return Rest;
    }();
    return Set;
}

bool NaamtekenGetypt(const QString& Getypt, std::u32string& AlGezegd) {
    // Backspace, Enter and the arrows come with no text or with a control character; they must go
    // through, or the field could not be edited.
    if (Getypt.isEmpty() || !Getypt[0].isPrint()) return true;
    bool Vorm = false;
    // Vorm goes false when the text has no form in the program's character set; that alone refuses
    // it and picks the first message below.
    const AnsiString A = vq::ansi(Getypt, &Vorm);
    bool Goed = Vorm && !A.empty();
    for (char C : A) Goed = Goed && BestandsnaamTekens().Bevat(C);
    if (Goed) return true;
    vq::beep();
    // Said once for each character while the dialog is open: a beep alone says nothing of why, and many desktops
    // do not sound it.
    const QList<uint> Tekens = Getypt.toUcs4();
    const char32_t U = Tekens.isEmpty() ? 0 : Tekens.front();
    // The beep comes each time, the message once: a second "?" is dropped here.
    if (U == 0 || AlGezegd.find(U) != std::u32string::npos) return false;
    AlGezegd.push_back(U);
    AnsiString Melding;
    if (!Vorm) {
        Melding = "Het teken " + vq::codePoints(std::u32string(1, U)) +
                  " kent het programma niet: het kan niet in de naam van een aangifte staan.";
    } else if (A.size() == 1 && A[0] > ' ' && A[0] <= '~') {
        // A visible sign such as ? is shown as itself. A hard space would look like nothing
        // between the quotes, so the branch below gives its code point.
        Melding = "Het teken \"" + A + "\" kan niet in de naam van een aangifte staan.\r\nNiet toegestaan zijn:";
        for (char C : NietInNaam) Melding += AnsiString(" ") + C;
    } else {
        Melding = "Het teken " + vq::codePoints(std::u32string(1, U)) + " kan niet in de naam van een aangifte staan.";
    }
    ToonMelding(Melding, mtWarning, mbOK);
    return false;
}

TfrmNieuw::TfrmNieuw(QWidget* Parent) : vq::Form(Parent) {
    setObjectName("frmNieuw");
    setWindowTitle(vq::qs("Nieuwe aangifte een naam geven"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    LOpslaggebied = new QLabel(vq::qs("Opslaggebied:"), this);
    LOpslaggebied->setGeometry(16, 12, 300, 18);
    LMap = new QLabel(this);
    LMap->setObjectName("LMap");
    LMap->setGeometry(16, 32, 380, 18);
    QFont Vet = LMap->font();
    Vet.setBold(true);
    LMap->setFont(Vet);
    LMap->setStyleSheet("color: #a00000");
    bbWijzigMap = new QPushButton(vq::qs("Wijzig opslaggebied"), this);
    bbWijzigMap->setObjectName("bbWijzigMap");
    bbWijzigMap->setGeometry(16, 56, 150, 25);
    LNaam = new QLabel(vq::qs("Naam nieuwe aangifte"), this);
    eNaamAangifte = new vq::LineEdit(this);
    eNaamAangifte->setObjectName("eNaamAangifte");
    eNaamAangifte->setMaxLength(40);
    eNaamAangifte->installEventFilter(this);
    bbOk = new QPushButton(vq::qs("Ok"), this);
    bbOk->setObjectName("bbOk");
    bbAnnuleren = new QPushButton(vq::qs("Annuleren"), this);
    bbAnnuleren->setObjectName("bbAnnuleren");
    bbHelp = new QPushButton(vq::qs("Help"), this);
    bbHelp->setObjectName("bbHelp");
    bbHelp->hide();
    setDefaultButton(bbOk);
    setCancelButton(bbAnnuleren);
    connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { help(nullptr); });
    connect(bbWijzigMap, &QPushButton::clicked, this, [this] { bbWijzigMapClick(); });
    // Places and sizes the controls through Plaats, so it has to follow their creation.
    ZetMapVast(false);
    // The user comes to type a name: the cursor starts in the name field, and Enter gives OK.
    setTabOrder(eNaamAangifte, bbOk);
    setTabOrder(bbOk, bbAnnuleren);
    setTabOrder(bbAnnuleren, bbHelp);
    setTabOrder(bbHelp, bbWijzigMap);
    eNaamAangifte->setFocus(Qt::OtherFocusReason);
}

// KnopTop fixes the rest: the name label stands 56 above the buttons, the field 20 below the
// label. With 156 that gives 100 and 120, clear of the folder button that ends at 81; with 66 it
// gives 10 and 30.
void TfrmNieuw::Plaats(int Hoogte, int KnopTop) {
    const int Boven = KnopTop - 56;
    LNaam->setGeometry(16, Boven, 300, 18);
    eNaamAangifte->setGeometry(16, Boven + 20, 380, 24);
    bbOk->setGeometry(140, KnopTop, 80, 25);
    bbAnnuleren->setGeometry(228, KnopTop, 80, 25);
    bbHelp->setGeometry(316, KnopTop, 80, 25);
    setFixedSize(412, Hoogte);
}

void TfrmNieuw::SetMap(const AnsiString& Map) {
    map_ = Map;
    // With a fixed folder the hidden label is left as it was; map_ is still kept, as bbOkClick
    // looks there for a file of the same name.
    if (!vast_) LMap->setText(vq::qs(DisplayPath(Map)));
}

void TfrmNieuw::SetExtensie(const AnsiString& Ext) {
    // "xyz" and ".xyz" both become ".xyz"; an empty extension stays empty, so no lone dot ends up
    // behind the name.
    if (Ext.empty()) extensie_.clear();
    else extensie_ = Ext[0] == '.' ? Ext : "." + Ext;
}

void TfrmNieuw::SetHelpOnderwerp(const AnsiString& Onderwerp) {
    help_ = Onderwerp;
    bbHelp->setVisible(!Onderwerp.empty());
}

void TfrmNieuw::ZetMapVast(bool Vast) {
    vast_ = Vast;
    LOpslaggebied->setVisible(!Vast);
    LMap->setVisible(!Vast);
    bbWijzigMap->setVisible(!Vast);
    if (Vast) Plaats(127, 66);
    else Plaats(217, 156);
}

AnsiString TfrmNieuw::GeefNaam() const {
    // Trimmed after the filter, since removing a character can bare a blank: "? test" becomes "
    // test" and then "test".
    return rt::trim(AlleenTekens(vq::ansi(eNaamAangifte->text()), BestandsnaamTekens()));
}

void TfrmNieuw::bbOkClick() {
    const AnsiString Naam = GeefNaam();
    // 1
    if (Naam.empty()) {
        ToonMelding("U dient een bestandsnaam op te geven", mtWarning, mbOK);
        return;
    }
    // 2: blanks around the name do not count
    if (rt::trim(vq::ansi(eNaamAangifte->text())) != Naam) {
        // Meant for text that did not come in by typing, such as pasted text. "a?b" is put back as
        // "ab" and the dialog stays open, so the user sees the changed name before a second OK.
        ToonMelding("Ongeldige tekens uit de naam worden verwijderd.", mtWarning, mbOK);
        eNaamAangifte->setText(vq::qs(Naam));
        return;
    }
    // 3
    if (rt::files::fileExists(MetBackslash(map_) + Naam + extensie_)) {
        // Checked in map_ in both folder modes, so a caller with a fixed folder must pass it too.
        ToonMelding("Een bestand met de naam \"" + Naam + extensie_ + "\" is al aanwezig.\r\nKies een andere naam.",
                    mtWarning, mbOK);
        return;
    }
    // 4
    setModalResult(vq::mr::Ok);
}

void TfrmNieuw::bbWijzigMapClick() {
    // VraagDir works on a copy, so map_ and its label change only when it returns true.
    AnsiString Gekozen = map_;
    if (VraagDir("Opslaggebied aangifte", Gekozen, map_)) SetMap(MetBackslash(Gekozen));
}

void TfrmNieuw::help(QWidget*) {
    if (!help_.empty()) vq::helpJump(help_);
}

bool TfrmNieuw::eventFilter(QObject* O, QEvent* E) {
    // Typing: a character outside the name set is dropped with a beep, and said.
    if (O == eNaamAangifte && E->type() == QEvent::KeyPress &&
        !NaamtekenGetypt(static_cast<QKeyEvent*>(E)->text(), gezegd_))
        return true;
    return vq::Form::eventFilter(O, E);
}

bool VraagNieuweNaam(const AnsiString& Titel, const AnsiString& Extensie, const AnsiString& Map,
                     const AnsiString& HelpOnderwerp, int Modus, AnsiString& Resultaat) {
    // Cleared before Map is read, so the caller must not pass one string as both Map and
    // Resultaat.
    Resultaat.clear();
    auto Dialoog = std::make_unique<TfrmNieuw>(QApplication::activeWindow());
    Dialoog->setWindowTitle(vq::qs(Titel));
    Dialoog->ZetMapVast(Modus != 0);
    Dialoog->SetMap(Map);
    Dialoog->SetExtensie(Extensie);
    Dialoog->SetHelpOnderwerp(HelpOnderwerp);
    if (Dialoog->showModal() != vq::mr::Ok) return false;
    // The folder is read from the dialog, not from Map, because the user may have changed it. The
    // extension is left out in both modes.
    Resultaat = Modus == 0 ? MetBackslash(Dialoog->Map()) + Dialoog->GeefNaam() : Dialoog->GeefNaam();
    return true;
}
