/*
 * Builds a dialog with a fixed layout once and refills it for each choice of person. The
 * constructor makes the labels, the question list and the buttons; EersteKeerTonen settles the
 * variant and the first person, after which the two person buttons only set Persoon and call Toon.
 * Toon reads its values afresh from the calculation's shared tables and writes nothing back to
 * them. EersteKeerTonen has to run before Toon, because until then Variant and Persoon are both 0
 * whatever the calculation holds.
 */
#include "sending/qt/Biljetoverzicht.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "calculation/Biljetsoort.h"
#include "calculation/KopRecords.h"
#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "documents/Vraagnummers.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "sending/qt/VerzendBesturing.h"

namespace {

// Indexed by Waarde, as is the Teksten array in Toon: a new value needs a place in all three, at
// the same position. An entry left out at the end would compile and become a null pointer.
constexpr const char* BiljetCaptions[TfrmBiljet::AantalWaarden] = {
    "Naam",           "Huwelijkse staat", "Partnersituatie",    "Fiscaal partnerschap", "Fiscale partner",
    "Huwelijkspartner", "Gekozen biljet", "Benodigd biljet", "Ander biljet nodig",   "Te sturen biljet",
};

// The form items of a person: the form chosen, the one the data call for, whether that is a higher one,
// and the one in force, which is the form to be sent.
constexpr int BiljetItemGekozen = 5, BiljetItemBenodigd = 672, BiljetItemHoger = 673, BiljetItemTeSturen = 674;

// With 10 question lines the vertical scroll bar stays off; the eleventh switches it on.
constexpr int BiljetVragenZonderScrollbalk = 10;

// Strips spaces only, at both ends; text that is empty or all spaces gives an empty string. For "
// 5a " b is 2 and e is 3, so two characters from position 2 remain: "5a".
AnsiString BiljetTrim(std::string_view S) {
    const auto b = S.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const auto e = S.find_last_not_of(' ');
    return AnsiString(S.substr(b, e - b + 1));
}

}  // namespace

// Lays everything out from one running y: ten rows of 22 from 46 end at 266, the subheading comes
// at 274, the list at 300 and the close button at 510, which makes the window 546 high.
TfrmBiljet::TfrmBiljet(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("frmBiljet");
    setWindowTitle(vq::qs("Overzicht aangiftebiljet"));
    const auto label = [this](const QString& Naam, const char* Tekst, TLabelOpmaak Opmaak, int X, int Y) {
        return VerzendLabel(this, this, Naam, Tekst, X, Y, Opmaak);
    };
    const auto knop = [this](const char* Naam, const char* Tekst, int X, int Y) {
        auto* K = vq::create<QPushButton>(this, this);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, Y, std::max(90, K->sizeHint().width()), 24);
        return K;
    };
    // The person buttons work as a pair of speed buttons: the one shown is down.
    btnAangever = knop("btnAangever", "Aangever", 12, 10);
    btnPartner = knop("btnPartner", "Partner", 110, 10);
    for (QPushButton* K : {btnAangever, btnPartner}) {
        K->setCheckable(true);
        // Auto-exclusion works among checkable buttons with the same parent, so a further
        // checkable, auto-exclusive button on this form would join the pair.
        K->setAutoExclusive(true);
    }
    LPartner = label("LPartner", " >> partner  << ", loAttentie, 220, 14);
    int y = 46;
    for (int w = 0; w < AantalWaarden; ++w) {
        label("LKop" + QString::number(w), BiljetCaptions[w], loNormaal, 12, y);
        Waarden[static_cast<size_t>(w)] = label("LWaarde" + QString::number(w), "", loInfo, 170, y);
        y += 22;
    }
    y += 8;
    LBiljetvragen = label("LBiljetvragen", "Af te drukken vragen voor het P-biljet", loSubKop, 12, y);
    y += 26;
    mVragen = vq::create<QPlainTextEdit>(this, this);
    mVragen->setObjectName("mVragen");
    mVragen->setReadOnly(true);
    mVragen->setLineWrapMode(QPlainTextEdit::NoWrap);
    mVragen->setTabStopDistance(40);
    mVragen->setGeometry(12, y, 596, 200);
    y += 210;
    bbSluiten = knop("bbSluiten", "Sluiten", 518, y);
    resize(620, y + 36);

    QObject::connect(btnAangever, &QPushButton::clicked, this, [this] { vq::guarded([this] { btnAangeverClick(); }); });
    QObject::connect(btnPartner, &QPushButton::clicked, this, [this] { vq::guarded([this] { btnPartnerClick(); }); });
    QObject::connect(bbSluiten, &QPushButton::clicked, this, [this] {
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
}

void TfrmBiljet::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    Variant = rt::checked::index(BerekeningsVariant[0], 0, 2);
    // The parameter may be null, and is read only during this call. The partner is chosen only if
    // the value is 1 and a partner exists: 1 with PartnerAanwezig at 0 still gives the filer.
    const auto* Getoond = reinterpret_cast<const Int32*>(Parameter);
    Persoon = Getoond && *Getoond == 1 && PartnerAanwezig != 0 ? 1 : 0;
    btnAangever->setChecked(Persoon == 0);
    btnPartner->setChecked(Persoon == 1);
    // Hiding both buttons without a partner also keeps Persoon at 0, since btnPartner is the one
    // other way to reach 1.
    btnAangever->setVisible(PartnerAanwezig != 0);
    btnPartner->setVisible(PartnerAanwezig != 0);
    Toon();
}

void TfrmBiljet::btnAangeverClick() {
    Persoon = 0;
    Toon();
}

void TfrmBiljet::btnPartnerClick() {
    Persoon = 1;
    Toon();
}

void TfrmBiljet::Toon() {
    // The variant stays the filer's: the partner is shown as calculated with the filer.
    const int v = Variant, p = Persoon;
    LPartner->setVisible(p == 1);
    const Int32 TeSturen = T(v, p, BiljetItemTeSturen);
    const AnsiString Teksten[AantalWaarden] = {
        KopTekst(p, 1),
        SituatieTekst,
        GeefPartnerKeuzeTekst(),
        v == 1 ? "Ja" : "Nee",
        KopTekst(p, 4),
        KopTekst(p, 18),
        BiljetsoortLetter(T(v, p, BiljetItemGekozen)),
        BiljetsoortLetter(T(v, p, BiljetItemBenodigd)),
        T(v, p, BiljetItemHoger) == 1 ? "Ja" : "Nee",
        BiljetsoortLetter(TeSturen),
    };
    for (int w = 0; w < AantalWaarden; ++w) {
        TNewLabel* L = Waarden[static_cast<size_t>(w)];
        L->SetCaption(Teksten[w]);
        // The label must take its new size here, because PasBreedteAan measures the label widths
        // at the end.
        L->adjustSize();
    }
    LBiljetvragen->SetCaption("Af te drukken vragen voor het " + BiljetsoortLetter(TeSturen) +
                              (TeSturen < BiljetC ? "-biljet" : "-biljet (excl. premies/elders)"));
    LBiljetvragen->adjustSize();
    // Without a form to send the questions are numbered as on the W form.
    const Int32 Soort = TeSturen == BiljetGeen ? BiljetW : TeSturen;
    QStringList Regels;
    // A form code outside this range leaves the list empty instead of asking Vraagnummer for it.
    if (Soort >= BiljetP && Soort <= BiljetM) {
        const auto& Vlaggen = Vraagvlaggen[static_cast<size_t>(v)][static_cast<size_t>(p)];
        // Row 0 is never listed, and the loop stops at the shorter of the row count and the flag
        // table.
        for (int i = 1; i < AantalVraagrijen && i < static_cast<int>(Vlaggen.size()); ++i) {
            if (!Vlaggen[static_cast<size_t>(i)]) continue;
            AnsiString Nummer = BiljetTrim(Vraagnummer(i, Soort));
            // Pads short numbers on the left to three characters, so "5" becomes two spaces and
            // "5", while "12a" stays as it is.
            if (Nummer.size() < 3) Nummer.insert(0, 3 - Nummer.size(), ' ');
            Regels << vq::qs(Nummer + "\t" + AnsiString(Vraagnamen[static_cast<size_t>(i)]));
        }
    }
    mVragen->setPlainText(Regels.join('\n'));
    mVragen->setVerticalScrollBarPolicy(Regels.size() > BiljetVragenZonderScrollbalk ? Qt::ScrollBarAlwaysOn
                                                                                    : Qt::ScrollBarAlwaysOff);
    PasBreedteAan();
}

// Only widens: a value label at 170 that is 500 wide needs 682, so a window of 620 grows to 682.
// Going back to a person with shorter texts keeps the larger width.
void TfrmBiljet::PasBreedteAan() {
    int Rechts = width();
    for (TNewLabel* L : Waarden) Rechts = std::max(Rechts, L->x() + L->width() + 12);
    if (Rechts > width()) resize(Rechts, height());
}
