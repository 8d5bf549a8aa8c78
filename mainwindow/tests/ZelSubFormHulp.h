#pragma once
// The screen-base tests' fixture: the product's main form with test screens on the screen base in place of
// the placeholders of "Aangifte" (rubric pages by code), "Jaarstukken", "Investeringen" and "Aanslagen".
// Every page holds an edit to type in; the first page a control of the partner part (Tag 1). A test
// screen counts its cycles and can refuse pages and show its tabs when it starts, as the real screens do.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <set>

#include "calculation/Herberekening.h"
#include "foundation/ExtFunc.h"
#include "framework/VitHeader.h"
#include "mainwindow/VitTreeView.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/ZelSubForm.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"

class TProefZelScherm : public TZelSubForm {
public:
    TProefZelScherm(QWidget* Ouder, const char* Naam, const std::vector<AnsiString>& Paginanamen)
        : TZelSubForm(Ouder) {
        setObjectName(vq::qs(SpatieNaarUnderscore(Naam)));
        resize(700, 500);
        Boek = vq::create<TVitNb>(this, this);
        Boek->setGeometry(0, 0, 700, 500);
        for (const AnsiString& P : Paginanamen) {
            QWidget* Blad = Boek->VoegPaginaToe(P);
            auto* Veld = vq::create<QLineEdit>(this, Blad);
            Veld->setGeometry(40, 120, 120, 22);
            Velden.push_back(Veld);
        }
        PartnerDeel = vq::create<QLabel>(this, Boek->widget(0));
        PartnerDeel->setText("Partner");
        PartnerDeel->setGeometry(200, 120, 80, 20);
        vq::setTag(PartnerDeel, 1);
    }

    TVitNb* Boek = nullptr;
    std::vector<QLineEdit*> Velden;
    QLabel* PartnerDeel = nullptr;
    int Herstel = 0;
    std::set<Int32> Ongeldig;
    bool MetPersoonTabs = false;
    bool MetOndernemingTabs = false;

    void HerstelStatus() override {
        ++Herstel;
        TZelSubForm::HerstelStatus();
    }
    bool GeldigePaginaNr(Int32 Index) override {
        return TZelSubForm::GeldigePaginaNr(Index) && Ongeldig.count(Index) == 0;
    }
    void StartSubForm(Int32 Pagina) override {
        TZelSubForm::StartSubForm(Pagina);
        if (MetPersoonTabs) ToonPersoonTabs(true);
        if (MetOndernemingTabs) ToonOndernemingTabs(true);
    }
};

// A main form whose caption can be made to fail (SetHuidigePersoon refreshes it).
class TFoutHoofdForm : public TZelHoofdForm {
public:
    bool CaptionFout = false;
    void VulCaption() override {
        if (CaptionFout) throw EVitFouten("Caption mislukt");
        TZelHoofdForm::VulCaption();
    }
};

struct ZelSubFormTest : ZelHoofdFormTest {
    std::vector<std::pair<AnsiString, TSubFormKlasse>> Oud;

    static std::vector<AnsiString> AangiftePaginas() { return {"0100.00", "0200.00", "1450.00", "3000.00"}; }

    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        Oud = ZelSchermKlassen();
        Vervang(SchermAangifte, AangiftePaginas());
        Vervang(SchermJaarstukken, {"0100.00", "0200.00", "0300.00"});
        Vervang(SchermInvesteringen, {"Investeringen", "Onderneming", "Bijzonder"});
        Vervang(SchermAanslagen, {"Aanslagen", "Verdeling", "Wereldinkomen"});
        // The base is tested beside the data-owning placeholder, whose pages are always valid.
        VervangSchermKlasse(SchermPersoon, [](TVitHoofdForm& Eigenaar) -> TVitSubForm* {
            return CreeerForm<TPersoonPlaatshouder>(&Eigenaar).release();
        });
        PersoonsgegevensCompleet = true;
    }
    void TearDown() override {
        ZelHoofdFormTest::TearDown();
        for (auto& [Naam, Klasse] : Oud) VervangSchermKlasse(Naam, Klasse);
        PartnerAanwezig = 0;
        PartnerSoort = 0;
        PersoonsgegevensCompleet = false;
    }
    static void Vervang(const char* Naam, std::vector<AnsiString> Paginas) {
        VervangSchermKlasse(Naam, [Naam, Paginas](TVitHoofdForm& Eigenaar) -> TVitSubForm* {
            return CreeerForm<TProefZelScherm>(&Eigenaar, Naam, Paginas).release();
        });
    }

    // Starts and shows the main form (of class T).
    template <class T = TZelHoofdForm>
    T& Begin() {
        auto Vorm = CreeerForm<T>();
        T& H = *Vorm;
        Zel.reset(Vorm.release());
        H.show();
        H.activateWindow();
        vq::processMessages();
        return H;
    }
    TProefZelScherm& Scherm(const char* Naam) {
        auto* S = dynamic_cast<TProefZelScherm*>(Zel->ZoekSubForm(Naam));
        EXPECT_NE(S, nullptr) << Naam;
        return *S;
    }
    TfrmVitTreeView& Boom() {
        auto* B = dynamic_cast<TfrmVitTreeView*>(Zel->TreeView.data());
        EXPECT_NE(B, nullptr);
        return *B;
    }
    // Shows the screen at the page and puts the focus in the page's edit.
    TProefZelScherm& Open(const char* Naam, Int32 Pagina = 0) {
        PersoonsgegevensCompleet = true;
        EXPECT_TRUE(Zel->ActiveerSubForm(Naam, "", Pagina)) << Naam;
        TProefZelScherm& S = Scherm(Naam);
        vq::processMessages();
        QLineEdit* Veld = S.Velden.at(static_cast<std::size_t>(S.HuidigePagina));
        Zel->activateWindow();
        vq::processMessages();
        Veld->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        return S;
    }
    static void Toets(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        QTest::keyClick(W, K, M);
        vq::processMessages();
    }
    // A click on tab I of a header or tab strip.
    static void KlikTab(TVitHeader& Kop, std::size_t I) {
        Kop.Layout();
        ASSERT_LT(I, Kop.TabBoxen().size());
        const TTabBox& B = *Kop.TabBoxen()[I];
        QTest::mouseClick(&Kop, Qt::LeftButton, {}, QPoint(B.Left + B.Width / 2, B.Top + B.Height / 2));
        vq::processMessages();
    }
    // A click on the screen tab of that name in the main window's header.
    void KlikSchermTab(const char* Naam) {
        auto* Kop = dynamic_cast<TVitHeader*>(Zel->Header.data());
        ASSERT_NE(Kop, nullptr);
        for (std::size_t I = 0; I < Kop->TabBoxen().size(); ++I)
            if (Kop->TabBoxen()[I]->Caption == Naam) return KlikTab(*Kop, I);
        ADD_FAILURE() << "no tab " << Naam;
    }
    // An action of the main window under its name, counting its runs.
    QAction* Actie(const char* Naam, int* Teller = nullptr) {
        auto* A = new QAction(Zel.get());  // a Qt child of the main form
        A->setObjectName(Naam);
        if (Teller) QObject::connect(A, &QAction::triggered, [Teller] { ++*Teller; });
        return A;
    }
};
