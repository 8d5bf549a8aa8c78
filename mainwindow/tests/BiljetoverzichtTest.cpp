// The form overview reached from its action, on a return entered as the program does (a new return, the
// person's answers and codes, cards in the card table, the full recalculation): the forms chosen, needed
// and to send, the questions numbered on the form to send, and the partner's view in the filer's variant.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "calculation/Biljetsoort.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "documents/Vraagnummers.h"
#include "framework/VitLabel.h"
#include "mainwindow/tests/HoofdActiesTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/qt/Biljetoverzicht.h"

namespace {

struct BiljetoverzichtTest : HoofdActiesTest {
    // A person with complete personal data and the form of letter Biljet chosen.
    static void Persoon(int p, const char* Naam, const char* Geboren, const char* Bsn, const char* Biljet) {
        PersoonsTekst(p, 10114) = "J.";
        PersoonsTekst(p, 10021) = Naam;
        PersoonsTekst(p, 10027) = Geboren;
        PersoonsTekst(p, 10028) = Bsn;
        PersoonsTekst(p, 10022) = "Dorpsstraat";
        PersoonsTekst(p, 10119) = "12";
        PersoonsTekst(p, 10026) = "3511 AB";
        PersoonsTekst(p, 10023) = "Utrecht";
        PersoonsCode(p, 12007) = p == 0 ? "m" : "v";
        PersoonsCode(p, 12010) = Biljet;
    }
    static void Kaart(const char* Code, const char* Letter, int Kolom, Int32 Bedrag) {
        TKaartPositie& Pos = KaartOp(KaartVulteller++);
        Pos.Status = KaartInGebruik;
        Pos.Kaart.KaartCode = Code;
        Pos.Kaart.Persoonsletter = Letter;
        Pos.Kaart.Omschrijving = "Onderneming";
        Pos.Kaart.Bedrag[static_cast<std::size_t>(Kolom)] = Bedrag;
    }
    // A new return of the filer alone, P chosen, with profit from an enterprise.
    TZelHoofdForm& WinstAangifte() {
        ZetDitJaar("IB2020");
        TZelHoofdForm& H = Start();
        NieuweAangifte(H, "Jansen");
        Persoon(0, "Jansen", "01021970", "123456782", "p");
        AlgemeneCode(11036) = "4";
        Kaart("0931.00", "A", 3, 50000);
        RekenAllesDoor();
        return H;
    }
    // Opens the overview through its action and runs Actie on it.
    void Toon(TZelHoofdForm& H, std::function<void(TfrmBiljet&)> Actie) {
        bool Gedaan = false;
        BijModaal([&](QWidget* M) {
            auto* D = dynamic_cast<TfrmBiljet*>(M);
            if (!D) return false;
            QTimer::singleShot(0, D, [&, D] {
                Gedaan = true;
                Actie(*D);
                if (D->inModalRun()) D->bbSluiten->click();
            });
            return true;
        });
        H.Actie("axOverzichtBiljet")->setEnabled(true);
        H.Actie("axOverzichtBiljet")->trigger();
        vq::processMessages();
        EXPECT_TRUE(Gedaan);
    }
    static AnsiString Waarde(TfrmBiljet& D, TfrmBiljet::Waarde W) { return D.Waarden[W]->Caption(); }
    static std::vector<AnsiString> Regels(TfrmBiljet& D) {
        std::vector<AnsiString> R;
        for (const QString& S : D.mVragen->toPlainText().split('\n', Qt::SkipEmptyParts)) R.push_back(vq::ansi(S));
        return R;
    }
    // The expected lines: each question in use with its number on the form (3 P ... 7 M), right-aligned in
    // three, a tab and its name.
    static std::vector<AnsiString> Verwacht(int Variant, int p, int Soort) {
        std::vector<AnsiString> R;
        for (int i = 1; i <= 66; ++i) {
            if (!Vraagvlaggen[static_cast<size_t>(Variant)][static_cast<size_t>(p)][static_cast<size_t>(i)]) continue;
            std::string N(Vraagnummertabel[static_cast<size_t>(i)][static_cast<size_t>(Soort - 3)]);
            while (!N.empty() && N.front() == ' ') N.erase(0, 1);
            while (!N.empty() && N.back() == ' ') N.pop_back();
            while (N.size() < 3) N.insert(0, 1, ' ');
            R.push_back(AnsiString(N) + "\t" + AnsiString(Vraagnamen[static_cast<size_t>(i)]));
        }
        return R;
    }
};

TEST_F(BiljetoverzichtTest, AChosenPFormWhoseDataCallForWShowsWToSendWithItsNumbers) {
    TZelHoofdForm& H = WinstAangifte();
    Meldingen.clear();
    Toon(H, [&](TfrmBiljet& D) {
        EXPECT_EQ(D.windowTitle(), "Overzicht aangiftebiljet");
        EXPECT_EQ(D.Persoon, 0);
        // No partner: the person buttons are hidden, the partner mark too.
        EXPECT_FALSE(D.btnAangever->isVisible());
        EXPECT_FALSE(D.btnPartner->isVisible());
        EXPECT_FALSE(D.LPartner->isVisible());
        EXPECT_EQ(Waarde(D, TfrmBiljet::wGekozenBiljet), "P");
        EXPECT_EQ(Waarde(D, TfrmBiljet::wBenodigdBiljet), "W");
        EXPECT_EQ(Waarde(D, TfrmBiljet::wAnderBiljetNodig), "Ja");
        EXPECT_EQ(Waarde(D, TfrmBiljet::wTeSturenBiljet), "W");
        EXPECT_EQ(Waarde(D, TfrmBiljet::wFiscaalPartnerschap), "Nee");
        EXPECT_EQ(Waarde(D, TfrmBiljet::wHuwelijkseStaat), "Anders");
        EXPECT_EQ(Waarde(D, TfrmBiljet::wPartnersituatie), "De aangever heeft in 2020 geen fiscale partner.");
        EXPECT_NE(Waarde(D, TfrmBiljet::wNaam).find("Jansen"), AnsiString::npos) << Waarde(D, TfrmBiljet::wNaam);
        EXPECT_EQ(D.LBiljetvragen->Caption(), "Af te drukken vragen voor het W-biljet");
        const std::vector<AnsiString> R = Regels(D);
        EXPECT_EQ(R, Verwacht(0, 0, 4));
        // Always in use: questions 2 and 3; on the W form the first is a heading without a number, the
        // second carries 2.
        ASSERT_GE(R.size(), 2u);
        EXPECT_EQ(R[0], "   \tKinderen");
        EXPECT_EQ(R[1], "  2\tVrijgestelde winstbestanddelen");
        EXPECT_EQ(D.mVragen->verticalScrollBarPolicy(), R.size() > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Without a form to send the questions keep the W form's numbers.
        T(D.Variant, 0, 674) = 0;
        D.Toon();
        EXPECT_EQ(D.LBiljetvragen->Caption(), "Af te drukken vragen voor het geen/niet gekozen-biljet");
        EXPECT_EQ(Regels(D), Verwacht(0, 0, 4));
        // A C form to send: premiums and foreign income are left out.
        T(D.Variant, 0, 674) = 6;
        D.Toon();
        EXPECT_EQ(D.LBiljetvragen->Caption(), "Af te drukken vragen voor het C-biljet (excl. premies/elders)");
        EXPECT_EQ(Regels(D), Verwacht(0, 0, 6));
    });
    EXPECT_EQ(Aantal("is nog niet beschikbaar."), 0);
}

TEST_F(BiljetoverzichtTest, ThePartnersViewKeepsTheFilersVariant) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    Persoon(0, "Jansen", "01021970", "123456782", "p");
    Persoon(1, "Pietersen", "01031972", "111222333", "p");
    AlgemeneCode(11036) = "1";
    Kaart("0931.00", "E", 3, 50000);
    RekenAllesDoor();
    ASSERT_NE(PartnerAanwezig, 0);
    const int Filer = BerekeningsVariant[0];
    Toon(H, [&](TfrmBiljet& D) {
        EXPECT_TRUE(D.btnAangever->isVisible());
        EXPECT_TRUE(D.btnPartner->isVisible());
        EXPECT_TRUE(D.btnAangever->isChecked());
        EXPECT_EQ(D.Variant, Filer);
        EXPECT_EQ(Waarde(D, TfrmBiljet::wHuwelijkseStaat), "Heel 2020 getrouwd");
        EXPECT_EQ(Waarde(D, TfrmBiljet::wFiscaalPartnerschap), Filer == 1 ? "Ja" : "Nee");
        D.btnPartner->click();
        EXPECT_EQ(D.Persoon, 1);
        EXPECT_EQ(D.Variant, Filer);
        EXPECT_TRUE(D.LPartner->isVisible());
        EXPECT_EQ(D.LPartner->Caption(), " >> partner  << ");
        EXPECT_NE(Waarde(D, TfrmBiljet::wNaam).find("Pietersen"), AnsiString::npos) << Waarde(D, TfrmBiljet::wNaam);
        EXPECT_EQ(Waarde(D, TfrmBiljet::wTeSturenBiljet), BiljetsoortLetter(T(Filer, 1, 674)));
        EXPECT_EQ(Regels(D), Verwacht(Filer, 1, T(Filer, 1, 674)));
        D.btnAangever->click();
        EXPECT_EQ(D.Persoon, 0);
        EXPECT_FALSE(D.LPartner->isVisible());
    });
}

}  // namespace
