/*
 * Fills a panel at the top of the window with a menu bar and a tool bar, both built from fixed
 * tables of action names and captions. Each name is looked up through the action manager, a
 * sibling object under the same parent that searches two action lists, and a name found in neither
 * is left out. Building needs the manager to exist, and colouring touches only bars that are
 * already there, so the order is manager, building, colours. The manager and both bars are looked
 * up when first asked for and then remembered.
 */
#include "mainwindow/VitActionPanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/Meldingen.h"
#include "framework/VitActionToolBar.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitColorMap.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Tekst.h"

namespace {

// A menu item: the action and its own caption (none: the action's caption); no action is a separator.
struct TItem {
    // Holds three kinds of entry: null is a separator, a leading "-" makes the rest the title of a
    // submenu, and anything else is the name looked up in the action lists.
    const char* Actie;
    // Captions are single-byte text, so "\xEB" is one character. A hex escape runs on over
    // following hex digits: before a letter a to f the literal would have to be split.
    const char* Caption;
};
// Recognised by its null action alone; the caption of a separator is not read.
constexpr TItem Streep{nullptr, nullptr};

// One top-level menu. The order of its items is the order on screen.
struct TMenu {
    const char* Titel;
    std::vector<TItem> Items;
};

// Built at the first call and kept for the life of the program, so the references and the literals
// in it stay valid. An action may stand in more than one menu, even under another caption:
// axMigratie is "&Migreren..." in the first menu and "M&igratie huidig bestand" in "E&xtra".
const std::vector<TMenu>& Menus() {
    static const std::vector<TMenu> M{
        {"&Bestand",
         {{"axNieuw", "&Nieuw"}, {"axOpenen", "&Openen..."}, {"axOpslaan", "O&pslaan"},
          {"axOpslaanAls", "Op&slaan als..."}, Streep, {"axConverteren", "&Converteren"},
          {"axMigratieManager", "&Migratie manager.."}, {"axImporteren", "&Importeren..."},
          {"axMigratie", "&Migreren..."}, {"axBestandsbeheerGroot", "&Bestandsbeheer..."}, Streep,
          {"axPrinterinstellingen", "P&rinterinstellingen..."}, {"axAfdrukinstellingen", "&Afdrukinstellingen..."},
          {"axAfdrukken", "A&fdrukken..."}, {"axAfdrukkenJaarstukken", "Af&drukken jaarstukken..."},
          {"axSerieAfdrukken", "Serie afdr&ukken..."}, {"-Afdru&k samenvoegen", nullptr},
          {"axSchermafdruk", "Sc&hermafdruk"}, Streep, {"axLogIn", "Inlo&ggen onder andere naam"},
          {"axAfsluiten", "Afs&luiten"}, Streep, {"axReopen1", nullptr}, {"axReopen2", nullptr},
          {"axReopen3", nullptr}, {"axReopen4", nullptr}, {"axReopen5", nullptr}, {"axReopen6", nullptr},
          {"axReopen7", nullptr}, {"axReopen8", nullptr}, {"axReopen9", nullptr}}},
        {"B&ewerken",
         {{"axOngedaanMaken", "&Ongedaan maken"}, Streep, {"axKnippen", "&Knippen"}, {"axKopieren", "Ko&pi\xEBren"},
          {"axPlakken", "P&lakken"}}},
        {"&Onderwerpen",
         {{"axAlgemeen", "A&lgemeen"}, {"axPersoon", "&Personalia"}, Streep, {"axAangifte", "&Aangifte"},
          {"axJAarstukken", nullptr}, {"axInvesteringen", "&Investeringen"}, Streep, {"axAanslagen", "Aa&nslagen"},
          Streep, {"axIndicatieVlgdJ", "In&dicatie volgend jaar"}, {"axMiddeling", "&Middeling"}, Streep,
          {"axEigenTekst", "&Eigen tekst"}}},
        {"&Controle",
         {{"axWaarschuwingen", "&Waarschuwingen"}, {"axOverzichtAangifte", nullptr}, {"axOverzichtBiljet", nullptr},
          {"axOverzichtJaarstukken", "Ov&erzicht jaarstukken"},
          // Hidden for good and without a handler: it shows the action's own caption.
          {"axInspec", nullptr}, {"axTotalen", nullptr},
          {"axVerzendverslag", "Toon ve&rzendverslag(en).."}, Streep, {"axOntgrendel", "O&ntgrendelen aangifte"},
          {"axVergrendel", "&Vergrendelen aangifte"}}},
        {"&Verzenden",
         {{"axVerzendbestandMaken", "&Verzendbestanden aanmaken "},
          {"axTerugkoppelingKlant", "&Akkoord klant (en verzenden)"}, Streep, {"axStartQTR", "&Start Quatrellon"}}},
        {"&Instellingen",
         {{"axKantoorgegevens", "&Kantoorgegevens..."}, {"axBrievenBewerken", "&Brieven bewerken..."}, Streep,
          {"axOpslaggebieden", "&Opslaggebieden wijzigen..."}, {"axInstellingenbestanden", "In&stellingenbestanden..."},
          {"axLokaleHelpMap", "Lokaal o&pslaggebied helpbestand"},
          {"axOpslagQTR", "Opslaggebieden &Communicatie Module..."}, Streep,
          {"axAfdrukinstellingen", "&Afdrukinstellingen..."}, {"axRapportageInstellingen", "Rappor&tage instellingen.."},
          {"axVoorkeuren", "&Voorkeuren..."}, Streep, {"axVerzendInstellingen", "&Instellingen voor verzenden"},
          {"axInstellingenPlanning", nullptr}, {"axEkaAlertInst", "I&nstellingen SBA alert"}, Streep,
          {"axGebruiker", "&Gebruiker..."}, {"axVrijgevenAangiften", "V&rijgeven aangiften en jaarstukken..."},
          {"axOntdubbelen", "Dubbele so&finummers verwijderen"},
          {"axHerstelVerbinding", "V&erbinding met database herstellen..."},
          {"axOpnieuwConverteren", "De&ze aangifte opnieuw converteren.."}, Streep,
          {"axDocumentEigenschappen", "&Documenteigenschappen..."}}},
        {"E&xtra",
         {{"axZoeken", "&Zoeken..."}, {"axInhoudAangifte", nullptr}, Streep, {"axRekenmachine", "&Rekenmachine"},
          {"axVruchtgebruik", nullptr}, {"axSpaarCalculator", "S&paarcalculator"},
          {"axAnnuiteitenCalculator", "Ann&u\xEFteitencalculator"}, {"axBelastingplan2019", "R&echtsherstel box 3"},
          {"axNotitie", "&Notitie"}, Streep, {"axSyncHalvertAangifte", "&Deze aangifte(n) naar Halvert sturen"},
          {"axViadigipoort", "V&ooraf ingevulde aangifte ophalen bij Digipoort"},
          {"axAanslagenImporteren", "Aan&slagen importeren uit EKA's/SBA's"},
          {"axEKAalert", "&Te verwerken EKA's/SBA's  "}, {"axAfmeldenUitstelAang", nullptr},
          {"axAfmeldenUitstelPart", nullptr}, Streep, {"axSplitsAangifte", "Aangifte (e&x-)partner afsplitsen... "},
          {"axJoinAangifte", "I&mporteren aangifte partner"},
          {"axWisselAangeverPartner", "Verwissel aan&gever - partner"}, Streep,
          {"axTekstverwerker", "Te&kstverwerker"}, {"axAlmanakLinkEditor", "A&lmanak Link Editor"},
          {"axMigratie", "M&igratie huidig bestand"}, {"axShowTocList", "S&how TocList"}}},
        {"&Help",
         {{"axHelp", "&Help bij dit scherm"}, {"axHelpOnderwerpen", "&Onderwerpen in help"}, Streep,
          {"axAlmanak", "&Almanak"}, Streep, {"axWWWkorvalinFiscaal", nullptr},
          {"axOnlineUpdateCheck", "O&nline updatecheck..."}, {"axProductservice", "RSS &Productservice"},
          {"axWWWRombelnet", "&Rombelnet - Professional"}, {"axEmailHelpDesk", "S&upport desk e-mailen"}, Streep,
          {"axLeesMij", "Lee&smij"}, {"axDatabaseInfo", "&Database-info"}, {"axInfo", "&Info"}}},
    };
    return M;
}

// The tool bar: the action, its caption when the button shows one; no action is a separator.
const std::vector<TItem>& Werkbalk() {
    // Here a null caption means a button with only an icon, unlike in the menus, where it means
    // the action's own caption.
    static const std::vector<TItem> W{
        {"axTerug", "&Terug"}, {"axVerder", "&Verder"}, Streep, {"axNieuw", nullptr}, {"axOpenen", nullptr},
        {"axBestandsbeheer", nullptr}, {"axOpslaan", nullptr}, Streep, {"axAfdrukken", nullptr},
        {"axVerzendbestandMaken", nullptr}, Streep, {"axWaarschuwingen", nullptr},
        {"axOverzichtAangifte", "Ove&rzicht aangifte"}, {"axOverzichtJaarstukken", nullptr}, Streep,
        {"axRekenmachine", nullptr}, {"axZoeken", nullptr}, {"axNotitie", nullptr}, Streep, {"axAlmanak", nullptr},
        {"axWWWRombelnet", nullptr}, {"axHelp", nullptr},
    };
    return W;
}

// Gives the colour as "#rrggbb", the form a style sheet reads.
QString Kleur(TColor K) { return vq::toQColor(K).name(); }

}  // namespace

// The manager keeps the pointers to both lists as given; either may be null, and the lookup then
// skips it.
TActionManager::TActionManager(QObject* Ouder, TActieLijst* Frame, TActieLijst* Zel)
    : QObject(Ouder), FrameLijst(Frame), ZelLijst(Zel) {
    // The panel finds its manager by this name: "ActionManager" with a number from 1 to 9.
    setObjectName("ActionManager1");
}

// The frame list goes first, so a name present in both lists gives the frame's action. Null when
// neither has it; callers must test for that.
QAction* TActionManager::Actie(const AnsiString& Naam) const {
    QAction* A = FrameLijst ? FrameLijst->Actie(Naam) : nullptr;
    if (!A && ZelLijst) A = ZelLijst->Actie(Naam);
    return A;
}

TVitActionPanel::TVitActionPanel(QWidget* Ouder) : QWidget(Ouder) {
    setObjectName("VitActionPanel1");
    // A click on the panel leaves the keyboard focus in the field being edited.
    setFocusPolicy(Qt::NoFocus);
    // The sum of the two bars: 22 for the menu bar and 32 for the tool bar. Change the three
    // heights together.
    setFixedHeight(54);
}

// Tries the numbers 1 to 9 and keeps the lowest one found, so the notice appears only at that
// first find. While none is found null is returned and the next call searches again, which lets a
// manager be created after the panel.
TActionManager* TVitActionPanel::ActionManager() {
    if (!manager_ && parent()) {
        for (int N = 1; N <= 9 && !manager_; ++N) {
            // Only direct children of the parent count: a manager nested deeper, under another
            // widget, is not picked up.
            auto* M = parent()->findChild<TActionManager*>(QString("ActionManager%1").arg(N), Qt::FindDirectChildrenOnly);
            if (!M) continue;
            manager_ = M;
            ToonMelding("ActionManager gevonden!", mtInformation, mbOK);
        }
    }
    return manager_;
}

// Null until a menu bar exists as a direct child; a failed search is repeated at the next call.
QMenuBar* TVitActionPanel::ActionMainMenuBar() {
    if (!menuBar_) menuBar_ = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return menuBar_;
}

TVitActionToolBar* TVitActionPanel::ActionToolBar() {
    if (!toolBar_) toolBar_ = findChild<TVitActionToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    return toolBar_;
}

// The results are dropped on purpose: the calls are made to fill the remembered pointers.
void TVitActionPanel::Loaded() {
    ActionManager();
    ActionMainMenuBar();
    ActionToolBar();
}

// Without a manager nothing is built and a later call can still do it. Once it has built, it must
// not run again: the panel already has its layout, and new bars would replace the remembered ones
// while the old stayed as children.
void TVitActionPanel::BouwMenusEnWerkbalk() {
    TActionManager* M = ActionManager();
    if (!M) return;
    auto* Kolom = new QVBoxLayout(this);
    // Without margins and spacing the two bars fit the fixed height of the panel exactly.
    Kolom->setContentsMargins(0, 0, 0, 0);
    Kolom->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName("ActionMainMenuBar1");
    // Keeps the menu bar inside the panel on platforms that would otherwise move it to the
    // system's own menu bar.
    menuBar_->setNativeMenuBar(false);
    menuBar_->setFixedHeight(22);
    QFont F("Tahoma");
    // In pixels, like the bar's height, so the text keeps fitting whatever the screen's font
    // scaling.
    F.setPixelSize(11);
    menuBar_->setFont(F);
    Kolom->addWidget(menuBar_);
    auto VoegToe = [M](QMenu* Menu, const TItem& I) {
        QAction* A = M->Actie(I.Actie);
        if (!A) return;
        // A caption of its own goes on a proxy, because the action itself is shared: setting its
        // text would change it in the other menus and on the tool bar too.
        Menu->addAction(I.Caption ? MaakProxy(A, I.Caption, Menu) : A);
    };
    for (const TMenu& Def : Menus()) {
        QMenu* Menu = menuBar_->addMenu(vq::qs(Def.Titel));
        // Items can be absent or hidden, leaving separators side by side or at an end; Qt then
        // hides the surplus ones. With no axReopen item visible, for example, the last line of the
        // first menu disappears.
        Menu->setSeparatorsCollapsible(true);
        for (const TItem& I : Def.Items) {
            // This test must come first, since the next one reads the first character of the name.
            if (!I.Actie) {
                Menu->addSeparator();
            } else if (I.Actie[0] == '-') {
                // Skips the dash: "-Afdru&k samenvoegen" gives the title "Afdru&k samenvoegen".
                QMenu* Sub = Menu->addMenu(vq::qs(I.Actie + 1));
                // Its items go by the menu's title with their own ("Afdruk samenvoegen (aangever)").
                for (const TItem& S : {TItem{"axAfdrukSamenvoegenAangever", "&aangever"},
                                       TItem{"axAfdrukSamenvoegenPartner", "&partner"}})
                    if (QAction* A = M->Actie(S.Actie))
                        Sub->addAction(MaakProxy(A, S.Caption, Sub, AnsiString(I.Actie + 1) + " (" + S.Caption + ")"));
            } else {
                VoegToe(Menu, I);
            }
        }
        // The "Controle" menu shows no glyphs.
        if (std::string_view(Def.Titel) == "&Controle")
            for (QAction* A : Menu->actions()) A->setIconVisibleInMenu(false);
    }
    toolBar_ = new TVitActionToolBar(this);
    toolBar_->setObjectName("VitActionToolBar1");
    toolBar_->setFixedHeight(32);
    toolBar_->SetGradient(true);
    QFont T("Arial");
    T.setPixelSize(13);
    toolBar_->setFont(T);
    toolBar_->setIconSize(QSize(16, 16));
    Kolom->addWidget(toolBar_, 1);
    for (const TItem& I : Werkbalk()) {
        if (!I.Actie) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* A = M->Actie(I.Actie);
        if (!A) continue;
        QAction* Knop = I.Caption ? MaakProxy(A, I.Caption, toolBar_) : A;
        // Safe for the other places showing the action only because Knop is a proxy here; without
        // a caption Knop is the shared action itself.
        if (I.Caption) Knop->setText(vq::qs(I.Caption));  // a button shows no key column
        toolBar_->addAction(Knop);
        // The tool bar creates the button while adding the action, so it can be asked for only
        // afterwards.
        if (auto* B = qobject_cast<QToolButton*>(toolBar_->widgetForAction(Knop))) {
            B->setToolButtonStyle(I.Caption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
            B->setFocusPolicy(Qt::NoFocus);
        }
    }
}

// Does nothing for a bar that does not exist yet, so it has to be called after the building, and
// again whenever the colours change.
void TVitActionPanel::ZetKleuren(const TVitColorMap& K) {
    // clDefault stands for no colour of its own, so the other colour is taken: a HighlightColor of
    // clDefault makes a hovered button use Color.
    auto Vast = [](TColor C, TColor Anders) { return C == clDefault ? Anders : C; };
    if (menuBar_) {
        const QString Stijl =
            QString("QMenuBar { background: %1; color: %2; }"
                    "QMenuBar::item:selected { background: %3; color: %4; }"
                    "QMenu { background: %5; color: %2; border: 1px solid %6; }"
                    "QMenu::item:selected { background: %3; color: %4; }"
                    "QMenu::item:disabled { color: %7; }"
                    "QMenu::separator { height: 1px; background: %8; margin: 3px 4px; }")
                .arg(Kleur(K.Color), Kleur(K.FontColor), Kleur(K.SelectedColor), Kleur(K.SelectedFontColor),
                     Kleur(K.MenuColor), Kleur(K.FrameBottomRightOuter), Kleur(K.DisabledFontColor),
                     Kleur(K.ShadowColor));
        // The menus are children of the menu bar, so this one sheet reaches them and their
        // submenus as well. The arguments fill %1 to %8 in order, and some numbers are used more
        // than once.
        menuBar_->setStyleSheet(Stijl);
    }
    if (toolBar_) {
        toolBar_->setStyleSheet(QString("QToolBar { color: %1; border: none; }"
                                        "QToolButton { color: %1; background: transparent; }"
                                        "QToolButton:hover { background: %2; border: 1px solid %3; }"
                                        "QToolButton:disabled { color: %4; }")
                                    .arg(Kleur(K.FontColor), Kleur(Vast(K.HighlightColor, K.Color)),
                                         Kleur(K.BtnFrameColor), Kleur(K.DisabledFontColor)));
        toolBar_->update();
    }
}
