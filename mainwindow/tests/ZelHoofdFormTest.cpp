#include "mainwindow/tests/ZelHoofdFormTest.h"

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/Programma.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/VitHoofdFrame.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/UitstelClient.h"
#include "platform/qt/SingleInstance.h"

void ZelHoofdFormTest::SetUp() {
    // Before the fixture's message presenter: the services register the Qt message box.
    RegistreerDiensten();
    HoofdFormTest::SetUp();
    vq::SingleInstanceOptions Opties;
    Opties.folder = (root / "run").string();
    std::filesystem::create_directories(root / "run");
    std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    Opties.halt = [this] { ++Gestopt; };
    vq::setSingleInstanceOptions(Opties);
    RegistreerDiensten();
    HooksSpoor().clear();
    ZelHoofdFormHooks() = {};
    // The frame's parts stay the stand-ins here, as in the other tests of the main window.
    FrameOnderdelen() = {};
    // The sending program's link keeps its stand-ins here, whatever the program registers; its storage areas
    // are found: the start asks nothing about them.
    VerzendKoppelingDiensten() = {};
    VerzendKoppelingDiensten().HaalQTRdirsUitINI = [] { return true; };
    modaalTimer_ = new QTimer();
    modaalTimer_->setInterval(10);
    QObject::connect(modaalTimer_, &QTimer::timeout, [this] {
        QWidget* M = QApplication::activeModalWidget();
        // A window is handled once while it runs; a dialog object shown again is a new question.
        if (M == laatste_) return;
        laatste_ = M;
        if (!M) return;
        if (auto* D = dynamic_cast<TfrmNieuw*>(M)) {
                        ++NieuwGetoond;
            if (Nieuw.empty()) {
                QTimer::singleShot(0, D, [D] { D->bbAnnuleren->click(); });
                return;
            }
            auto Actie = std::move(Nieuw.front());
            Nieuw.pop_front();
            QTimer::singleShot(0, D, [D, Actie] { Actie(*D); });
            return;
        }
        for (auto& H : handlers_)
            if (H(M)) {
                                return;
            }
    });
    modaalTimer_->start();
    // A dialog object shown again is a new question.
    toonFilter_ = new TToonFilter([this](QObject* O) {
        if (O == laatste_) laatste_ = nullptr;
    });
    qApp->installEventFilter(toonFilter_);
}

void ZelHoofdFormTest::BijModaal(std::function<bool(QWidget*)> Handler) { handlers_.push_back(std::move(Handler)); }

void ZelHoofdFormTest::TypNaam(TfrmNieuw& D, const char* Naam) {
    D.eNaamAangifte->setText(vq::qs(Naam));
    D.bbOk->click();
}

AnsiString ZelHoofdFormTest::SchrijfAangifte(const std::string& Map, const std::string& Naam, const char* Achternaam,
                                             const char* Bsn) {
    std::filesystem::create_directories(root / Map);
    const AnsiString Bestand = pad(root / Map / Naam);
    InitAangifteGegevens();
    WisAangifteGegevens();
    PersoonsTekst(0, 10021) = Achternaam;
    PersoonsTekst(0, 10028) = Bsn;
    SchrijfAangifteBestand(Bestand + ".A21a");
    WisAangifteGegevens();
    return Bestand;
}

void ZelHoofdFormTest::TearDown() {
    delete modaalTimer_;
    modaalTimer_ = nullptr;
    delete toonFilter_;
    toonFilter_ = nullptr;
    Zel.reset();
    // A dialog that filled a default marks the return modified: the next main form would ask to save it.
    Gewijzigd = false;
    RegistreerUitstelClient(nullptr);
    vq::setSingleInstanceOptions({});
    ZelHoofdFormHooks() = {};
    VerzendKoppelingDiensten() = {};
    HoofdFormTest::TearDown();
}

TZelHoofdForm& ZelHoofdFormTest::StartZel() {
    Zel = CreeerForm<TZelHoofdForm>();
    return *Zel;
}

TZelHoofdForm& ZelHoofdFormTest::StartMetAangifte() {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZel();
    H.show();
    QApplication::setActiveWindow(&H);
    vq::processMessages();
    Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
    EXPECT_TRUE(H.NieuwBestand());
    return H;
}

TZelHoofdForm& ZelHoofdFormTest::StartMetCompletePersoon() {
    TZelHoofdForm& H = StartMetAangifte();
    VulCompletePersoon("J.", "Jansen", "123456782");
    RekenAllesDoor();
    EXPECT_TRUE(PersoonsgegevensCompleet);
    return H;
}

void ZelHoofdFormTest::VulCompletePersoon(const char* Voorletters, const char* Achternaam, const char* Bsn) {
    PersoonsTekst(0, 10114) = Voorletters;
    PersoonsTekst(0, 10021) = Achternaam;
    PersoonsTekst(0, 10027) = "01021970";
    PersoonsTekst(0, 10028) = Bsn;
    PersoonsTekst(0, 10022) = "Dorpsstraat";
    PersoonsTekst(0, 10119) = "12";
    PersoonsTekst(0, 10026) = "3511 AB";
    PersoonsTekst(0, 10023) = "Utrecht";
    PersoonsCode(0, 12007) = "m";
    PersoonsCode(0, 12010) = "p";
    AlgemeneCode(11036) = "4";
}

void ZelHoofdFormTest::ZetDitJaar(const std::string& Map) {
    std::filesystem::create_directories(root / Map);
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / Map) + "\r\n");
}

TSubFrmDoos& ZelHoofdFormTest::AangifteScherm(const char* Code) {
    EXPECT_TRUE(Zel->ActiveerSubForm(SchermAangifte, "", 0));
    auto* A = dynamic_cast<TSubFrmDoos*>(Zel->ZoekSubForm(SchermAangifte));
    EXPECT_NE(A, nullptr);
    const Int32 Pagina = A->Paginas.indexOf(Code);
    EXPECT_GE(Pagina, 0) << Code;
    if (A->VerlaatPagOk()) A->GaNaarPagina(Pagina);
    vq::processMessages();
    return *A;
}
