/*
 * Exercises two label classes: TNewLabel, whose look follows from a format, a base size and a font
 * name, and TCalcLabel, which turns a typed value into text. The tests put their labels on a bare
 * parent widget and read back caption, font, colours or geometry; the last one builds a form with
 * a grid instead. Waarde makes the values that go into ZetWaarde. One test goes through the shared
 * binding list and has to empty it before binding.
 */
#include "framework/VitLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "foundation/ui/VitScherm.h"
#include "framework/Kleurtabel.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

// The labels are locals of each test and ouder belongs to the fixture, so a label is destroyed,
// and leaves its parent, before ouder goes.
struct Labels : GridTest {
    QWidget ouder;
    void SetUp() override {
        GridTest::SetUp();
        ouder.resize(400, 200);
    }
};

// Puts the same number in the integer, extended and 64-bit fields, so a test picks a kind without
// caring which field is read. A fraction can't pass through the Int32 parameter; a test that needs
// one overwrites ExtWaarde afterwards.
TVeldWaarde Waarde(TvalType Soort, Int32 I = 0, const char* Tekst = "") {
    TVeldWaarde W;
    W.Soort = Soort;
    W.IntWaarde = I;
    W.ExtWaarde = I;
    W.Int64Waarde = I;
    W.Tekst = Tekst;
    return W;
}

TEST_F(Labels, ARightAlignedLabelKeepsItsRightEdgeAndACentredOneItsMiddle) {
    TNewLabel R(&ouder), M(&ouder);
    for (TNewLabel* L : {&R, &M}) {
        L->SetCaption("Belastbaar inkomen");
        L->move(50, 10);
    }
    R.SetAlignment(taRightJustify);
    M.SetAlignment(taCenter);
    // Measured after the alignment is set and before the font grows, so only the effect of
    // PasOpmaakToe is compared.
    const Int32 Rechts = R.Eind(), Midden = M.x() + M.width() / 2, Breed = R.width();
    R.PasOpmaakToe(loGroteKop, 12, "Arial");  // 12 + 3 = 15 points, bold
    M.PasOpmaakToe(loGroteKop, 12, "Arial");
    EXPECT_GT(R.width(), Breed);
    EXPECT_EQ(R.Eind(), Rechts);
    // Halving an odd width drops half a pixel, so the middle may differ by one.
    EXPECT_NEAR(M.x() + M.width() / 2, Midden, 1);
    EXPECT_EQ(R.FontPunten(), 15);
    EXPECT_TRUE(R.FontStijl() & fsBold);
    EXPECT_EQ(R.FontKleur(), KleurKop);
}

TEST_F(Labels, FormatSizesNamesColoursAndStyles) {
    // The size passed in is a base from which the format derives the points. The loGroteKop rows
    // fit the base plus a quarter of it, rounded down: 9 gives 11 and 18 gives 22.
    struct Geval {
        TLabelOpmaak opmaak;
        Int32 grootte;
        const char* naam;
        Int32 punten;
        TFontStyles stijl;
    };
    // loKlein at 96 pixels per inch (base size 8): 12 >= 10 gives 10, 9 gives 8, 8 stays 8.
    const Geval Gevallen[] = {
        {loKlein, 12, "Arial", 10, 0},          {loKlein, 9, "Arial", 8, 0},
        {loKlein, 8, "Arial", 8, 0},            {loGroteKop, 9, "Arial", 11, fsBold},
        {loGroteKop, 18, "Arial", 22, fsBold},  {loKleineKop, 12, "Arial", 13, fsBold},
        {loKleineKop, 10, "Arial", 10, fsBold}, {loKolomKop, 9, "Arial", 8, fsBold},
        {loKolomKop, 8, "Arial", 8, fsBold},    {loGetal, 9, "Courier New", 9, 0},
        {loGetal, 8, "MS Sans Serif", 8, 0},    {loGetalVet, 9, "Courier New", 9, fsBold},
        {loLijn, 10, "Courier New", 10, 0},     {loInfo, 9, "Arial", 9, fsItalic},
        {loNormaal, 9, "Arial", 9, 0},
    };
    for (const Geval& G : Gevallen) {
        TNewLabel L(&ouder);
        L.SetCaption("x");
        L.PasOpmaakToe(G.opmaak, G.grootte, "Arial");
        // The format may replace the font name too: loGetal turns Arial into Courier New at size 9
        // and into MS Sans Serif at size 8.
        EXPECT_EQ(L.FontNaam(), G.naam) << int(G.opmaak) << " " << G.grootte;
        EXPECT_EQ(L.FontPunten(), G.punten) << int(G.opmaak) << " " << G.grootte;
        EXPECT_EQ(L.FontStijl(), G.stijl) << int(G.opmaak);
        // FontGrootte returns the base size, not the result: loKlein with 12 has FontPunten 10 and
        // FontGrootte 12.
        EXPECT_EQ(L.FontGrootte(), G.grootte);
        // FontNaam keeps the name as asked for, while the Qt font carries the family it is mapped
        // to.
        EXPECT_EQ(L.font().family(), vq::mappedFamily(G.naam));
    }
}

TEST_F(Labels, AlarmIsOpaqueRedWithWhiteBoldText) {
    TNewLabel L(&ouder);
    L.SetCaption("Let op");
    L.PasOpmaakToe(loAlarm, 9, "Arial");
    EXPECT_FALSE(L.Transparent());
    // Without autoFillBackground Qt would leave the parent's background showing behind the text,
    // whatever colour was set.
    EXPECT_TRUE(L.autoFillBackground());
    EXPECT_EQ(L.Kleur(), vq::cl::Red);
    EXPECT_EQ(L.FontKleur(), vq::cl::White);
    EXPECT_TRUE(L.FontStijl() & fsBold);
    L.PasOpmaakToe(loNormaal, 9, "Arial");
    EXPECT_TRUE(L.Transparent());
    EXPECT_EQ(L.FontKleur(), KleurTekst);
}

TEST_F(Labels, SettingTheFormatAppliesItAndCanChangeColorsOffKeepsTheLook) {
    TNewLabel L(&ouder);
    L.SetLabelOpmaak(loAttentie);
    EXPECT_EQ(L.LabelOpmaak(), loAttentie);
    EXPECT_EQ(L.FontKleur(), KleurAttentie);
    int Gemeld = 0;
    // Attached after the first SetLabelOpmaak, so the count covers only what happens once changes
    // are switched off.
    L.OnChangeLabelOpmaak = [&](TVitCustomLabel&) { ++Gemeld; };
    // Switching changes off resets the format to loGeen but leaves the colours already applied.
    // From then on PasOpmaakToe neither reports nor recolours, and SetLabelOpmaak(loKlein) is
    // refused.
    L.SetCanChangeColors(false);
    EXPECT_EQ(L.LabelOpmaak(), loGeen);
    L.PasOpmaakToe(loGroteKop, 9, "Arial");
    EXPECT_EQ(Gemeld, 0);
    EXPECT_EQ(L.FontKleur(), KleurAttentie);
    L.SetLabelOpmaak(loKlein);
    EXPECT_EQ(L.LabelOpmaak(), loGeen);
    // loCustom is still accepted while changes are off.
    L.SetLabelOpmaak(loCustom);
    EXPECT_EQ(L.LabelOpmaak(), loCustom);
}

TEST_F(Labels, EindAndBounds) {
    TNewLabel L(&ouder);
    L.SetAutoSize(false);
    L.setGeometry(10, 5, 80, 16);
    // Eind is x plus width, 10 + 80. Setting it moves the label and keeps the width: 200 - 80 puts
    // x at 120.
    EXPECT_EQ(L.Eind(), 90);
    L.SetEind(200);
    EXPECT_EQ(L.x(), 120);
    EXPECT_EQ(L.width(), 80);
}

TEST_F(Labels, HyperlinkClickAndMouseOver) {
    ouder.show();
    TNewLabel L(&ouder);
    L.SetCaption("Zie ook");
    // A child made after its parent was shown stays hidden until it is shown itself.
    L.show();
    AnsiString Link;
    int Klikken = 0;
    L.OnHyperlink = [&](TVitCustomLabel&, const AnsiString& T) { Link = T; };
    L.OnClick = [&](TVitCustomLabel&) { ++Klikken; };
    QTest::mouseClick(&L, Qt::LeftButton);
    EXPECT_EQ(Klikken, 1);
    // With a link filled in, the click goes to OnHyperlink and no longer to OnClick, so Klikken
    // stays at 1.
    L.Hyperlink = "0110.00";
    QTest::mouseClick(&L, Qt::LeftButton);
    EXPECT_EQ(Link, "0110.00");
    EXPECT_EQ(Klikken, 1);
    // Under the mouse: the mouse-over colour and style, restored on leaving.
    L.SetLabelOpmaak(loHtml);
    // Read after loHtml is applied, because this is the colour that must come back when the mouse
    // leaves.
    const TColor Voor = L.FontKleur();
    QEnterEvent In(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // Sent straight to the label, so the outcome doesn't depend on where the real cursor is;
    // sendEvent returns only after the label has handled it.
    QApplication::sendEvent(&L, &In);
    EXPECT_TRUE(L.HotTrack);
    EXPECT_EQ(L.FontKleur(), L.MouseOverColor);
    EXPECT_EQ(L.MouseOverColor, KleurAccent);
    EXPECT_TRUE(L.FontStijl() & fsUnderline);
    QEvent Uit(QEvent::Leave);
    QApplication::sendEvent(&L, &Uit);
    EXPECT_EQ(L.FontKleur(), Voor);
    EXPECT_FALSE(L.FontStijl() & fsUnderline);
}

TEST_F(Labels, ALabelWithoutClickLetsThePressThroughAndStaysBehindWindowedControls) {
    QLineEdit Veld(&ouder);
    TNewLabel L(&ouder);
    const auto Kinderen = ouder.children();
    // Qt keeps sibling widgets in children() in stacking order, lowest first. The label is made
    // after the field yet must come before it, or it would cover the field.
    EXPECT_LT(Kinderen.indexOf(&L), Kinderen.indexOf(&Veld));
    EXPECT_FALSE(vq::isWindowed(&L));
}

// ---- value labels

TEST_F(Labels, ANewValueLabelShowsItsSampleRightAligned) {
    TCalcLabel L(&ouder);
    EXPECT_EQ(L.HetType(), valInt);
    EXPECT_EQ(L.LabelOpmaak(), loGetal);
    EXPECT_EQ(L.Alignment(), taRightJustify);
    EXPECT_FALSE(L.AutoSize());
    EXPECT_EQ(L.FontNaam(), "Courier New");
    EXPECT_EQ(L.MaxLength(), 9);
    // Padded to the display length of the kind: 9 digits, 2 separators and the sign's place.
    EXPECT_EQ(L.Caption(), " 999.999.999");
    // The width is that of the padded caption in the label's own font plus 4 pixels, even though
    // AutoSize is off.
    EXPECT_EQ(L.width(), QFontMetrics(L.font()).horizontalAdvance(vq::qs(L.Caption())) + 4);
    EXPECT_EQ(L.KolomNr(), -1);
    EXPECT_EQ(L.KolomGrid(), nullptr);
}

TEST_F(Labels, SampleTextsByKind) {
    struct Geval {
        TvalType soort;
        Int32 lengte;
        std::uint8_t decimalen;
        const char* voorbeeld;
    };
    const Geval Gevallen[] = {
        {val1KarStr, 0, 0, "A"},          {valJN, 0, 0, "J/N"},           {valTekst, 3, 0, "AAA"},
        {valPeriode, 0, 0, "DD/MM-DD/MM"}, {valDatum, 0, 0, "DD/MM/JJ"},  {valDatumEE, 0, 0, "DD/MM/EEJJ"},
        {valJaarStr, 0, 0, "EEJJ"},       {valJaarInt, 0, 0, "EEJJ"},     {valPosInt, 4, 0, "9.999"},
        {valReal_, 0, 0, ""},
    };
    for (const Geval& G : Gevallen) {
        TCalcLabel L(&ouder);
        // The kind goes first, because changing it puts the length back to that kind's standard. A
        // lengte of 0 in the table keeps that standard.
        L.SetHetType(G.soort);
        if (G.lengte) L.SetMaxLength(G.lengte);
        L.SetDecimalen(G.decimalen);
        EXPECT_EQ(rt::trim(L.VoorbeeldTekst()), G.voorbeeld) << int(G.soort);
    }
}

TEST_F(Labels, KindChangesSetAutoSizeAndTheStandardLength) {
    TCalcLabel L(&ouder);
    L.SetMaxLength(5);
    EXPECT_EQ(L.MaxLength(), 5);
    // The change of kind drops the 5 set above; text has a standard length of 40.
    L.SetHetType(valTekst);
    EXPECT_TRUE(L.AutoSize());
    EXPECT_EQ(L.MaxLength(), 40);
    L.SetHetType(valReal_);  // inside valJaarInt .. valInt64: not auto-sized
    EXPECT_FALSE(L.AutoSize());
    L.SetHetType(valInt64);
    EXPECT_FALSE(L.AutoSize());
    EXPECT_EQ(L.MaxLength(), 10);
    L.SetMaxLength(10);  // the standard length is stored as 0
    L.SetHetType(valInt64);
    EXPECT_EQ(L.MaxLength(), 10);
}

TEST_F(Labels, TheOwnCurrencySignIsTrimmedAndCut) {
    TCalcLabel L(&ouder);
    L.SetValutaStr("  EUR  ");
    EXPECT_EQ(L.ValutaStr(), "EUR");
    L.SetValutaStr("GBPX");
    EXPECT_EQ(L.ValutaStr(), "GBP");
    // SetValutaStr only stores the sign. ValutaDisp decides what ValutaTekst gives: the label's
    // own sign, the general Valutasymbool or nothing.
    L.SetValutaDisp(vdSpeciaal);
    EXPECT_EQ(L.ValutaTekst(), "GBP");
    L.SetValutaDisp(vdNormaal);
    EXPECT_EQ(L.ValutaTekst(), Valutasymbool);
    L.SetValutaDisp(vdGeen);
    EXPECT_EQ(L.ValutaTekst(), "");
}

TEST_F(Labels, ValuesOfTheirKindAreShownOthersRaise) {
    struct Geval {
        TvalType waarde;
        TvalType label;
        bool past;
    };
    // A fit is neither widening nor symmetrical: valInt fits valPosInt but not valExt, and
    // valTekst fits valPeriode but not the other way round.
    const Geval Gevallen[] = {
        {val1KarStr, valJN, true},        {val1KarStr, valTekst, false},   {valTekst, valPeriode, true},
        {valTekstMetAcc, valJaarStr, true}, {valTekst, valInt, false},      {valInt, valJaarInt, true},
        {valInt, valPosInt, true},        {valInt, valExt, false},         {valExt, valPercExt, true},
        {valExt, valInt, false},          {valInt64, valPosInt64, true},   {valInt64, valInt, false},
        {valPeriode, valPeriode, true},   {valPeriode, valTekst, false},
    };
    for (const Geval& G : Gevallen) {
        TCalcLabel L(&ouder);
        L.SetHetType(G.label);
        const AnsiString Voor = L.Caption();
        if (G.past) {
            EXPECT_NO_THROW(L.ZetWaarde(Waarde(G.waarde, 1, "j"))) << int(G.waarde) << " " << int(G.label);
            continue;
        }
        // Caught by hand so that the message can be checked as well; a call that returns normally
        // reaches ADD_FAILURE.
        try {
            L.ZetWaarde(Waarde(G.waarde, 1, "j"));
            ADD_FAILURE() << int(G.waarde) << " " << int(G.label);
        } catch (const EvalFout& E) {
            EXPECT_STREQ(E.what(), "Type fout bij het brengen van berekende waarden naar scherm.");
        }
        // A refused value must leave the old caption standing.
        EXPECT_EQ(L.Caption(), Voor);
    }
}

TEST_F(Labels, AValueIsFormattedByItsKind) {
    TCalcLabel L(&ouder);
    L.ZetWaarde(Waarde(valInt, 1234567));
    EXPECT_EQ(L.Caption(), "   1.234.567");  // right-aligned in the display length of 12
    // Zero is shown as blank, not as "0".
    L.ZetWaarde(Waarde(valInt, 0));
    EXPECT_EQ(rt::trim(L.Caption()), "");
    L.SetHetType(valExt);
    L.SetDecimalen(2);
    TVeldWaarde X = Waarde(valExt);
    X.ExtWaarde = 12.5L;
    L.ZetWaarde(X);
    EXPECT_EQ(rt::trim(L.Caption()), "12,50");
    L.SetHetType(valJN);
    L.ZetWaarde(Waarde(val1KarStr, 0, "j"));
    EXPECT_EQ(L.Caption(), "Ja");
}

TEST_F(Labels, ALabelThatIgnoresValuesKeepsItsCaption) {
    TCalcLabel L(&ouder);
    // ItemNr normally holds the label's number in the binding list; this special value makes
    // ZetWaarde return before it looks at the value.
    L.ItemNr = TCustomCalcLabel::NegeerWaarden;
    L.ZetWaarde(Waarde(valInt, 5));
    EXPECT_EQ(L.Caption(), " 999.999.999");
    L.ZetWaarde(Waarde(valTekst, 0, "x"));  // not even the kind is checked
    EXPECT_EQ(L.Caption(), " 999.999.999");
}

TEST_F(Labels, AValueLabelBoundThroughTheBindingList) {
    TCalcLabel L(&ouder);
    Int32 Variabele = 4321;
    // The list is shared, so bindings left in it would shift the number expected below.
    VarList()->Leegmaken();
    KoppelCalcLabelGetal(L, Variabele);
    EXPECT_EQ(L.ItemNr, 1);
    ToonWaarden();
    EXPECT_EQ(rt::trim(L.Caption()), "4.321");
}

TEST_F(Labels, AValueLabelPaintsItsNumberAtTheRightAndItsCurrencyAtTheLeft) {
    TCalcLabel L(&ouder);
    L.SetValutaDisp(vdSpeciaal);
    L.SetValutaStr("$");
    L.resize(120, 16);
    L.ZetWaarde(Waarde(valInt, 7));
    const QImage Beeld = L.grab().toImage();
    // True when a pixel darker than mid-grey lies in the columns from Van up to, but not
    // including, Tot.
    auto Inkt = [&](int Van, int Tot) {
        for (int X = Van; X < Tot; ++X)
            for (int Y = 0; Y < Beeld.height(); ++Y)
                if (qGray(Beeld.pixel(X, Y)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(Inkt(0, 12));                   // the currency sign at the left margin
    EXPECT_FALSE(Inkt(30, 90));                 // nothing in between
    EXPECT_TRUE(Inkt(Beeld.width() - 14, Beeld.width()));  // the number at the right margin
}

TEST_F(Labels, AValueLabelLinesUpUnderItsGridColumn) {
    FormMetGrid F;
    // The currency display and the length are set on the column only; the label must take both
    // over from it.
    F.Bouw(2, 2, valInt, [](ProefGrid& G) {
        G.ZetValutaDisp(1, vdNormaal);
        G.ZetMaxKars(1, 7);
    });
    TCalcLabel* L = F.form->Nieuw<TCalcLabel>();
    L->SetKolomGrid(F.g);
    L->SetKolomNr(1);
    F.g->Herschik();
    // The left edge of column 1: the grid's own left, its outer line, column 0 and the line
    // between the columns.
    const Int32 Links = F.g->x() + F.g->GridLineWidth() + F.g->ColWidth(0) + F.g->GridLineWidth();
    EXPECT_EQ(L->Eind(), Links + F.g->ColWidth(1));
    EXPECT_EQ(L->width(), F.g->ColWidth(1));
    EXPECT_EQ(L->ValutaDisp(), vdNormaal);
    EXPECT_EQ(L->MaxLength(), 7);
    // Adjust holds the column to the grid's last one.
    L->SetKolomNr(5);
    L->SetAdjust(true);
    EXPECT_EQ(L->KolomNr(), 1);
    // A grid that goes unbinds its labels.
    delete F.g;
    // Cleared because the grid was deleted by hand and the pointer would otherwise dangle.
    F.g = nullptr;
    EXPECT_EQ(L->KolomGrid(), nullptr);
    EXPECT_EQ(L->KolomNr(), -1);
}

}  // namespace
