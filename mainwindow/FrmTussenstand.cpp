/*
 * Builds a table of results from RijDefs and turns a click or a typed letter into a jump to the
 * source of a figure. RegistreerControls sets the captions, ties the amounts to cells of
 * Waardetabel and decides which columns are visible. Clicks and letters meet in Spring, which
 * works out the target, reports it through OnSprong and ends the dialog. ToonTussenstand holds
 * that report in a local variable and carries out the jump after the dialog has returned. Rijen
 * and RijDefs are paired by index.
 */
#include "mainwindow/FrmTussenstand.h"

#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/ui/VitButton.h"
#include "foundation/ui/VitControlBoom.h"
#include "framework/VitLabel.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/ZelSubForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "returndata/AangifteTabellen.h"

namespace {

// Tag is the target of the letter and of the first two amounts, KopTag that of the caption. They
// may differ: the button of "Fiscale winst" leads to 900, its caption to 800.
struct TRijDef {
    const char* Kop;
    Int32 Item;  // 0: no amounts
    char Knop;   // 0: no button
    Int32 Tag;
    Int32 KopTag;
};

// The order here is the order on the screen. Each letter may occur once, since keyPress stops at
// the first row that has it.
constexpr TRijDef RijDefs[] = {
    {"Inkomen uit arbeid", 408, 'a', 110, 105},
    {"Inkomen uit werkzaamheden", 409, 'b', 310, 300},
    {"Periodieke uitkeringen", 91, 'c', 410, 300},
    {"Premies inkomensvoorziening", 406, 'd', 600, 600},
    {"Overig inkomen (o.a. 2000) ", 110, 'e', 700, 500},
    {"Fiscale winst    ", 407, 'f', 900, 800},
    {"Ondernemersaftrek / MKB-vrijstelling", 31, 'g', 970, 970},
    {"Eigen woning ", 139, 'h', 1100, 1100},
    {"Aftrek geen/geringe eigen woningschuld", 148, 'i', 1310, 1100},
    {"Persoonsgebonden aftrek ", 424, 'j', 1000, 1000},
    {"Te verrekenen verliezen ", 401, 'k', 4050, 3850},
    {"Inkomen uit werk en woning ", 430, 'l', 20004, 100},
    {"Voordeel aanmerkelijk belang", 193, 'm', 2010, 2010},
    {"Verlies aanmerkelijk belang", 196, 'n', 2040, 2040},
    {"Bezittingen box 3 (1-1).", 271, 'o', 3000, 3000},
    {"Schulden box 3 (1-1 bruto).", 240, 0, 3000, 3000},
    {"Inkomen uit sparen en beleggen", 280, 'p', 20005, 20004},
    {"Bijz.situaties ", 0, 'q', 4000, 3800},
    {"Heffingskortingen", 504, 'r', 20006, 20004},
    {"Aanslag Zvw", 746, 's', 20010, 20007},
    {"Verzamelinkomen ", 444, 0, 20004, 20004},
    {"Drempelinkomen", 420, 0, 20004, 20004},
    {"Verschuldigde belasting en premie", 626, 't', 20007, 20005},
    {"Aanslag IB / PH / Zvw", 659, 'u', 20008, 20006},
};
// These Tags also mark the widgets of the last two columns: RegistreerControls shows or hides
// whatever carries them. A row with Tag or KopTag 200 or 220 would be hidden along with them.
constexpr Int32 TagBijzAangever = 200, TagBijzPartner = 220;

// The Aanslagen pages that the letters and amounts of these rows open: their Tags count the pages from
// another start than the screen's notebook, so each is taken to the page that shows its item.
struct TAanslagSprong {
    Int32 Tag;
    const char* Pagina;
};
// Each name must equal the Naam of a page in AanslagPaginas() exactly; otherwise the Tag is passed
// on untranslated.
constexpr TAanslagSprong AanslagSprongen[] = {
    {20004, "Inkomen"}, {20005, "_Inkomen uit sparen en beleggen"}, {20006, "Heffingskort."},
    {20007, "Belasting"}, {20008, "Aanslag"}, {20010, "Zfw"},
};

// Finds the page by name, so the result follows the order of AanslagPaginas(): a page at position
// 3 gives 20003. A Tag without an entry, such as 110, comes back unchanged.
Int32 TussenstandSprongTag(Int32 Tag) {
    for (const TAanslagSprong& S : AanslagSprongen) {
        if (S.Tag != Tag) continue;
        const auto& Paginas = AanslagPaginas();
        for (std::size_t P = 0; P < Paginas.size(); ++P)
            if (std::string_view(Paginas[P].Naam) == S.Pagina) return 20000 + static_cast<Int32>(P);
    }
    return Tag;
}

TNewLabel* Label(QWidget* Ouder, const char* Naam, const AnsiString& Tekst, int X, int Y, Int32 Tag = 0) {
    auto* L = vq::create<TNewLabel>(Ouder, Ouder);
    L->setObjectName(Naam);
    L->SetCaption(Tekst);
    L->move(X, Y);
    vq::setTag(L, Tag);
    return L;
}

bool TussenKwalificerend(int p) { return IsBuitenlands[static_cast<std::size_t>(p)]; }

}  // namespace

TFrmTussenstand::TFrmTussenstand(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("FrmTussenstand");
    setWindowTitle(vq::qs("Overzicht"));
    setKeyPreview(true);
    // The height follows the table: 24 rows give 40 + 528 + 40 = 608.
    resize(760, 40 + 22 * static_cast<int>(std::size(RijDefs)) + 40);
    laangever = Label(this, "laangever", "Aangever ", 300, 8);
    lpartner = Label(this, "lpartner", "", 400, 8);
    LGeenBBp = Label(this, "LGeenBBp", "Zonder keuze binnenl.bel.plicht.", 500, -4);
    LaangNietBBP = Label(this, "LaangNietBBP", "Aangever ", 500, 8);
    Lpartner2 = Label(this, "Lpartner2", "", 600, 8, TagBijzPartner);
    int Y = 32;
    for (const TRijDef& D : RijDefs) {
        TRij R;
        const QString Nr = QString::number(static_cast<int>(Rijen.size()));
        R.Kop = Label(this, ("LKop" + Nr.toStdString()).c_str(), D.Kop, 36, Y, D.KopTag);
        R.Kop->OnClick = [this](TVitCustomLabel& L) { vq::guarded([&] { GaNaarDoosClick(&L); }); };
        // The row without amounts uses their space for a second caption with a target of its own.
        // Its Bedrag pointers stay null, so code that walks the rows has to allow for that.
        if (D.Item == 0) {
            R.Kop2 = Label(this, ("LKop2_" + Nr.toStdString()).c_str(), "Voorlopige aanslagen", 160, Y, 5000);
            R.Kop2->OnClick = [this](TVitCustomLabel& L) { vq::guarded([&] { GaNaarDoosClick(&L); }); };
        }
        if (D.Knop) {
            R.Knop = vq::create<TVitButton>(this, this);
            R.Knop->setObjectName(QString("btn") + QChar(D.Knop));
            R.Knop->setText(QString(QChar(D.Knop)));
            R.Knop->setGeometry(8, Y - 2, 24, 20);  // wide enough for the widest letter
            vq::setTag(R.Knop, D.Tag);
            // The button pointer is captured by value, because R is a local that is gone by the
            // time of the click.
            QObject::connect(R.Knop, &QPushButton::clicked, this,
                             [this, K = R.Knop] { vq::guarded([&] { GaNaarDoosClick(K); }); });
        }
        if (D.Item != 0) {
            // The first two amounts carry the target of the row and get a click handler below. The
            // last two carry only the mark for their visibility and do not respond to a click.
            const Int32 Tags[4] = {D.Tag, D.Tag, TagBijzAangever, TagBijzPartner};
            for (int k = 0; k < 4; ++k) {
                auto* B = vq::create<TCalcLabel>(this, this);
                B->setObjectName(QString("clRij%1_%2").arg(Nr).arg(k));
                B->SetHetType(valInt);
                B->SetAlignment(taRightJustify);
                B->setGeometry(300 + 100 * k, Y, 90, 18);
                vq::setTag(B, Tags[k]);
                if (k == 0) B->OnClick = [this](TVitCustomLabel& L) { vq::guarded([&] { clinkaarangClick(&L); }); };
                if (k == 1)
                    B->OnClick = [this](TVitCustomLabel& L) { vq::guarded([&] { clinkaarbeidEchtClick(&L); }); };
                R.Bedrag[static_cast<std::size_t>(k)] = B;
            }
        }
        Rijen.push_back(R);
        Y += 22;
    }
}

void TFrmTussenstand::RegistreerControls() {
    // 1
    VervangJaarCodesInControls(this);
    // 2
    const bool Partner = FiscaalPartnerschap != 0;
    laangever->setVisible(Partner);
    lpartner->setVisible(Partner);
    // The row without amounts has null pointers here, hence the test.
    for (const TRij& R : Rijen)
        if (R.Bedrag[1]) R.Bedrag[1]->setVisible(Partner);
    // 3
    LGeenBBp->setVisible(TussenKwalificerend(0) || TussenKwalificerend(1));
    LaangNietBBP->setVisible(Partner && TussenKwalificerend(0));
    // 4
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    lpartner->SetCaption(Woord);
    Lpartner2->SetCaption(Woord);
    // 5
    TVitDlgForm::RegistreerControls();
    // Without a Waardetabel the amounts are left untied, while captions and visibility are still
    // set.
    if (Waardetabel) {
        // The first two columns read variant 1 for partners over the whole year and variant 0
        // otherwise; the last two read variant 2. Column k = 3 thus reads variant 2, person 1.
        const int v = HeelJaarPartners() ? 1 : 0;
        for (std::size_t r = 0; r < Rijen.size(); ++r) {
            const Int32 Item = RijDefs[r].Item;
            if (Item == 0) continue;
            for (int k = 0; k < 4; ++k) {
                const int Variant = k < 2 ? v : 2, p = k % 2;
                Int32* Cel = &(*Waardetabel)(Variant, p, Item);
                // The column of the variant the person is computed in shows the threshold income his thresholds
                // were worked against: a migrant's over his Dutch period, his part of a couple's over their one
                // Dutch period.
                if (Item == 420 && BerekeningsVariant[static_cast<std::size_t>(p)] == Variant) {
                    const TAftrekPlaats Plaats = DrempelinkomenPlaats(p);
                    Cel = &(*Waardetabel)(Plaats.Variant, Plaats.Entiteit, Item);
                }
                KoppelCalcLabelGetal(*Rijen[r].Bedrag[static_cast<std::size_t>(k)], *Cel);
            }
        }
    }
    // 6
    for (QWidget* W : findChildren<QWidget*>()) {
        if (vq::tag(W) == TagBijzAangever) W->setVisible(TussenKwalificerend(0));
        else if (vq::tag(W) == TagBijzPartner) W->setVisible(TussenKwalificerend(1));
    }
    // 7
    ToonWaarden(true);
}

// A jump needs an entry screen of type TZelSubForm as the current screen; without one the click
// has no effect and the window stays open.
void TFrmTussenstand::Spring(Int32 Persoon, QObject* Sender) {
    TVitHoofdForm* H = HoofdForm();
    if (!H || !dynamic_cast<TZelSubForm*>(H->HuidigeSubForm.data())) return;
    Int32 Tag = vq::tag(Sender);
    // Only the Tags of buttons and main amounts are translated. A caption's Tag goes through as it
    // is: the button of "Inkomen uit werk en woning" has its 20004 looked up by page name, while
    // the caption of "Verzamelinkomen" passes 20004 on unchanged.
    for (const TRij& R : Rijen)
        if (Sender == R.Knop || Sender == R.Bedrag[0] || Sender == R.Bedrag[1]) Tag = TussenstandSprongTag(Tag);
    Sprong = TSprong{Persoon, Tag};
    // Reported before the dialog is ended, so that the receiver has its copy while this object
    // still exists.
    if (OnSprong) OnSprong(*Sprong);
    setModalResult(mrOk);
}

// Captions and letters belong to neither person and pass -1; the amounts pass the person of their
// column, 0 or 1.
void TFrmTussenstand::GaNaarDoosClick(QObject* Sender) { Spring(-1, Sender); }
void TFrmTussenstand::clinkaarangClick(QObject* Sender) { Spring(0, Sender); }
void TFrmTussenstand::clinkaarbeidEchtClick(QObject* Sender) { Spring(1, Sender); }

// Upper and lower case give the same letter. A hit clears Key before it jumps; a letter that no
// button has is left in Key.
void TFrmTussenstand::keyPress(char& Key) {
    const char Teken = rt::lowerChar(Key);
    for (const TRij& R : Rijen) {
        if (!R.Knop || R.Knop->text() != QString(QChar(Teken))) continue;
        Key = 0;
        GaNaarDoosClick(R.Knop);
        return;
    }
}

int ToonTussenstand(TVitHoofdForm& H) {
    TVitDlgForm* Dialoog = nullptr;
    std::optional<TFrmTussenstand::TSprong> Sprong;
    // The callback writes to a local of this function by reference, which holds because the dialog
    // runs and ends inside DoeModaleDialoog.
    const int Resultaat = H.DoeModaleDialoog(Dialoog, [&Sprong](QWidget* Eigenaar) -> TVitDlgForm* {
        auto* D = CreeerForm<TFrmTussenstand>(Eigenaar).release();
        D->OnSprong = [&Sprong](const TFrmTussenstand::TSprong& S) { Sprong = S; };
        return D;
    });
    if (!Sprong) return Resultaat;
    // The screen is looked up again after the dialog; if it is absent or of another type, the jump
    // is dropped and the result is still returned.
    auto* Scherm = dynamic_cast<TZelSubForm*>(H.HuidigeSubForm.data());
    if (!Scherm) return Resultaat;
    // The person comes first, so that the rubric is opened for the person whose amount was
    // clicked.
    if (Sprong->Persoon >= 0) Scherm->WisselNaarPersoon(Sprong->Persoon);
    Scherm->GaNaarRubriek(Sprong->Tag);
    return Resultaat;
}
