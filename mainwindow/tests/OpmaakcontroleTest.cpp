// The layout check over every window of the program: the main frame, every page of every entry screen,
// every dialog of the dialog registry and the print dialogs, each at the size it opens with and at its
// minimum size. A window fails when a visible control lies outside its visible parent, when two visible
// sibling controls overlap (but for the pairs below) or when a caption is cut.
#include <QMessageBox>
#include <QScrollArea>
#include <QTreeWidget>
#include <QTreeView>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "framework/tests/Opmaakcontrole.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/VitTreeView.h"
#include "framework/KolSGrid32.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/NepApparaten.h"
#include "print/qt/DlgKlantRapportage.h"
#include "print/qt/PrIns.h"
#include "print/qt/SchermPrtStrList.h"
#include "returns/qt/Beheervenster.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The overlaps drawn on purpose.
const TOpmaakUitzondering OpmaakUitzonderingen[] = {
    // An entry grid draws its frame one pixel around itself, as a sibling of the grid.
    {"*", "BorderOf", "*", "the frame of an entry grid lies around the grid"},
    // The Aanslagen screen's curtains cover the split columns that do not apply (no partner, not divided).
    {"*", "pRolgordijnE1", "*", "a curtain covers the partner's columns of the split grids"},
    {"*", "pRolgordijnS1", "*", "a curtain covers the joint columns of the split grids"},
    // A page scrolled below the band at its top (title, tab strips): its surface stands the band's height above
    // the sleeve that scrolls, so that the band shows none of it.
    {"*", "Vlak", "Huls", "the surface's top part lies under the band that does not scroll"},
};

// Faults the check found that are not mended yet, by window (as the check names it, up to the first "/")
// and control (the last part of its path). Every entry must still occur: a mended one is taken off the
// list. None is open now.
struct TOpenOpmaakfout {
    const char* Venster;
    const char* Control;
};
const std::vector<TOpenOpmaakfout> NogOpen = {};

// The characters of a title that must show at least (a rubric's code and the words that name it), when the
// whole title does not.
constexpr int LeesbareTitelTekens = 30;

// The titles of the contents tree that are cut short of what a reader needs, at the window's present size
// and with both status columns on (a return with a partner): each title must show whole or with at least
// its first characters.
std::vector<std::string> OnleesbareTitels(TfrmVitTreeView& Boom) {
    std::vector<std::string> Fouten;
    Boom.ToonPartnerKolom(true);
    vq::processMessages();
    QTreeWidget& Lijst = *Boom.cxTreeList1;
    const QFontMetrics M(Lijst.font());
    for (QTreeWidgetItem* Node : Boom.AlleNodes()) {
        for (QTreeWidgetItem* O = Node->parent(); O; O = O->parent()) O->setExpanded(true);
        const QString Titel = Node->text(TfrmVitTreeView::KolomRubriek);
        const QRect Vak = Lijst.visualRect(Lijst.indexFromItem(Node, TfrmVitTreeView::KolomRubriek));
        // The cell's margins take 6 pixels, as in the tree's own hint for a cut title.
        const int Nodig = M.horizontalAdvance(Titel.left(LeesbareTitelTekens)) + 6;
        if (Vak.width() < Nodig)
            Fouten.push_back("\"" + Titel.toStdString() + "\" toont " + std::to_string(Vak.width()) + " pixels, de eerste " +
                             std::to_string(LeesbareTitelTekens) + " tekens vragen " + std::to_string(Nodig));
    }
    Boom.ToonPartnerKolom(false);
    return Fouten;
}

// The grids of the screen shown whose right edge cannot be reached: neither in the view of the page nor on
// a surface that the page's scroll area scrolls to.
std::vector<std::string> OnbereikbareGrids(QWidget& Scherm) {
    std::vector<std::string> Fouten;
    for (TKolomGrid* G : Scherm.findChildren<TKolomGrid*>()) {
        if (!G->isVisible() || G->width() == 0) continue;
        QScrollArea* Gebied = nullptr;
        for (QWidget* O = G->parentWidget(); O && O != &Scherm && !Gebied; O = O->parentWidget())
            Gebied = qobject_cast<QScrollArea*>(O);
        const QWidget& Vlak = Gebied && Gebied->widget() ? *Gebied->widget() : Scherm;
        const int Rechts = G->mapTo(&Vlak, QPoint(G->width(), 0)).x();
        const int Bereik = Gebied ? std::max(Vlak.width(), Gebied->viewport()->width()) : Scherm.width();
        if (Rechts > Bereik)
            Fouten.push_back(G->objectName().toStdString() + " reikt tot " + std::to_string(Rechts) + ", te bereiken is " +
                             std::to_string(Bereik));
    }
    return Fouten;
}

// The file-management window as a new user meets it: centred on the screen, the count of returns in the
// status bar whole, the storage area's folder named in its pane without scrolling sideways.
std::vector<std::string> BeheerFouten(TfrmBeheer& B) {
    std::vector<std::string> Fouten;
    const QPoint Midden = vq::monitorWorkArea(&B).center();
    if ((B.geometry().center() - Midden).manhattanLength() > 2)
        Fouten.push_back("staat op " + std::to_string(B.x()) + "," + std::to_string(B.y()) + ", niet midden op het scherm");
    const TBeheerPaneel& Aantal = *B.Panelen[1];
    if (Aantal.text().isEmpty()) Fouten.push_back("het aantal aangiften ontbreekt in de statusbalk");
    if (Aantal.ZichtbareTekst() != Aantal.text())
        Fouten.push_back("de statusbalk toont \"" + Aantal.ZichtbareTekst().toStdString() + "\" van \"" +
                         Aantal.text().toStdString() + "\"");
    QTreeView& Mappen = *B.cxstvOpslaggebieden;
    Mappen.horizontalScrollBar()->setValue(0);
    const QRect Map = Mappen.visualRect(Mappen.currentIndex());
    if (!Mappen.currentIndex().isValid() || Map.left() < 0 ||
        Map.left() + Mappen.fontMetrics().horizontalAdvance(Mappen.currentIndex().data().toString()) >
            Mappen.viewport()->width())
        Fouten.push_back("de map \"" + Mappen.currentIndex().data().toString().toStdString() + "\" staat op " +
                         std::to_string(Map.left()) + " in een paneel van " + std::to_string(Mappen.viewport()->width()));
    return Fouten;
}

// The control a fault is about: the last part of the first path in it.
std::string FoutControl(const std::string& Fout) {
    std::string Rest = Fout.substr(Fout.find("] ") + 2);
    for (const char* Scheiding : {" (", " is ", " ligt ", " overlapt "})
        if (auto P = Rest.find(Scheiding); P != std::string::npos) Rest = Rest.substr(0, P);
    if (auto P = Rest.rfind('/'); P != std::string::npos) Rest = Rest.substr(P + 1);
    return Rest;
}

struct OpmaakcontroleTest : ZelHoofdFormTest {
    std::vector<std::string> Fouten;
    std::vector<std::string> Gecontroleerd;

    // The window being opened and how many modal windows it showed.
    std::string Huidig;
    int Gezien = 0;

    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        RegistreerHoofdActies();
        // Every modal window is checked once and closed with Cancel.
        BijModaal([this](QWidget* M) {
            if (Huidig.empty() || qobject_cast<QMessageBox*>(M)) return false;
            ++Gezien;
            ControleerZodraKlaar(M, Huidig, 500);
            return true;
        });
    }
    // A preview is checked once it shows its page.
    void ControleerZodraKlaar(QPointer<QWidget> W, std::string Naam, int Pogingen) {
        QTimer::singleShot(10, [this, W, Naam, Pogingen] {
            if (!W) return;
            if (auto* V = dynamic_cast<TfrmSchermPrtStrList*>(W.data()); V && !V->Klaar() && Pogingen > 0) {
                ControleerZodraKlaar(W, Naam, Pogingen - 1);
                return;
            }
            Controleer(*W, Naam);
            if (auto* F = dynamic_cast<vq::Form*>(W.data()); F && F->inModalRun()) F->setModalResult(vq::mr::Cancel);
            else W->close();
        });
    }
    void TearDown() override {
        ZelHoofdFormTest::TearDown();
        WisDialoogRegister();
        WisActieHandlers();
        ZelActieHooks() = {};
    }
    void Controleer(QWidget& Venster, const std::string& Naam) {
        Gecontroleerd.push_back(Naam);
        if (auto* B = dynamic_cast<TfrmBeheer*>(&Venster))
            for (const std::string& F : BeheerFouten(*B)) Fouten.push_back(Naam + ": " + F);
        for (const std::string& F : OpmaakfoutenBeideMaten(Venster, OpmaakUitzonderingen))
            Fouten.push_back(Naam + ": " + F);
    }
    // Checks the modal windows the step opens.
    void ControleerModaal(const std::string& Naam, const std::function<void()>& Stap) {
        Huidig = Naam;
        Gezien = 0;
        Stap();
        vq::processMessages();
        if (Gezien == 0) Fouten.push_back(Naam + ": geen venster geopend");
        Huidig.clear();
    }
};

TEST_F(OpmaakcontroleTest, EveryWindowKeepsItsControlsInsideVisibleAndUncut) {
    // The personal data complete, as entered on the Persoon screen: the Aangifte, Aanslagen and next-year
    // screens open only then.
    TZelHoofdForm& H = StartMetCompletePersoon();
    ASSERT_TRUE(PersoonsgegevensCompleet);

    // The main frame on each page of each entry screen, at the window's default size: the contents' titles
    // readable beside the entry area, every grid of every page reachable.
    auto* Boom = dynamic_cast<TfrmVitTreeView*>(H.TreeView.data());
    ASSERT_NE(Boom, nullptr);
    ASSERT_EQ(H.size(), QSize(855, 639));
    for (const auto& [Scherm, Klasse] : ZelSchermKlassen()) {
        if (!H.ActiveerSubForm(Scherm, "", 0) || !H.HuidigeSubForm) continue;
        TVitSubForm& S = *H.HuidigeSubForm;
        for (const std::string& F : OnleesbareTitels(*Boom)) Fouten.push_back("inhoud " + std::string(Scherm) + ": " + F);
        for (Int32 P = 0; P < S.PaginaAantal(); ++P) {
            if (!S.GeldigePaginaNr(P) || !S.ToonGeldigePagina(P)) continue;
            const std::string Naam = "hoofdvenster " + std::string(Scherm) + "/" + std::string(S.Paginas[P]);
            for (const std::string& F : OnbereikbareGrids(S)) Fouten.push_back(Naam + ": " + F);
            Controleer(H, Naam);
        }
    }

    // The dialogs of the registry.
    for (const AnsiString& Naam : GeregistreerdeDialogen())
        ControleerModaal(Naam, [&] { DoeModaleDialoog(H, Naam, 0); });

    // The file-management window with this year's returns, the filer's and one with a partner.
    SchrijfAangifte("IB2020", "Pietersen", "Pietersen", "111222333");
    ControleerModaal("Bestandsbeheer", [&] { H.Bestandsbeheer(); });

    // The print dialogs outside the registry: the print settings, the client report, the preview.
    ControleerModaal("Afdrukinstellingen", [&] { ToonAfdrukinstellingenDialoog(H); });
    ControleerModaal("TdlgKlantRapportage", [&] {
        TVitDlgForm* D = nullptr;
        H.DoeModaleDialoog(D, DlgKlasse<TdlgKlantRapportage>());
    });
    ControleerModaal("TfrmZelSchermAf", [&] {
        TAfdrukEngine& E = AfdrukEngine();
        E.Printer = std::make_unique<TNepPrinter>();
        AfdrukKeuze = {1u, 0u};
        E.NaarSchermLijst = true;
        E.NieuwScherm = true;
        E.Uitvoersoort = usScherm;
        TVitDlgForm* D = nullptr;
        H.DoeModaleDialoog(D, DlgKlasse<TfrmZelSchermAf>());
    });

    std::vector<bool> Gevonden(NogOpen.size(), false);
    for (const std::string& F : Fouten) {
        const std::string Venster = F.substr(0, F.find_first_of("/:"));
        bool Bekend = false;
        for (size_t I = 0; I < NogOpen.size(); ++I)
            if (Venster == NogOpen[I].Venster && FoutControl(F) == NogOpen[I].Control) Bekend = Gevonden[I] = true;
        if (!Bekend) ADD_FAILURE() << F;
    }
    for (size_t I = 0; I < NogOpen.size(); ++I)
        EXPECT_TRUE(Gevonden[I]) << "hersteld, van de lijst te halen: " << NogOpen[I].Venster << " " << NogOpen[I].Control;
    // The windows checked: the main frame on the screens' pages, the registry's dialogs and the print dialogs.
    for (const char* Naam : {"hoofdvenster Aangifte", "hoofdvenster Aanslagen", "hoofdvenster Volgend",
                             "Afdrukinstellingen", "TdlgKlantRapportage", "TfrmZelSchermAf", "TfrmAfdruk",
                             "Tdlgverzendverslag", "TdlgOpslaggebieden", "TfrmAfdrukJaarstukken", "TdlgKantoor",
                             "TdlgWaarschuwingen", "Bestandsbeheer"})
        EXPECT_TRUE(std::any_of(Gecontroleerd.begin(), Gecontroleerd.end(),
                                [&](const std::string& G) { return G.rfind(Naam, 0) == 0; }))
            << Naam;
    for (const std::string& G : Gecontroleerd) std::printf("gecontroleerd: %s\n", G.c_str());
}

}  // namespace
