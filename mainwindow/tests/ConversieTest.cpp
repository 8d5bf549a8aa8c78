// The conversion of last year's returns through the main form: the overwrite question and its state, a
// return in use, unreadable returns, the names of source and target, the re-conversion of the open return
// from a pick of another name, and that a conversion holds only what last year's file and the level give,
// whatever return and screen the adviser had open. Last year's files come from the independent writer.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <map>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "mainwindow/SubFrmPersoon.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/tests/HoofdActiesTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rt/Process.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"
#include "returns/qt/Bestandsvenster.h"
#include "returns/qt/CVSImpDlg.h"
#include "returns/qt/Conversie.h"
#include "returns/tests/VorigJaarSchrijver.h"

namespace fs = std::filesystem;

namespace conversiedriver {

namespace vj = vorigjaar;

struct ConversieDriverTest : HoofdActiesTest {
    // The registry stays as the program's start-up makes it: later tests of this binary use it.
    void TearDown() override {
        HoofdActiesTest::TearDown();
        RegistreerHoofdActies();
    }
    fs::path Vorig() const { return root / "vorig"; }
    AnsiString VorigMap() const { return pad(Vorig()); }
    // Last year's return "Naam" of a filer with this surname.
    void SchrijfVorig(const std::string& Naam, const char* Achternaam) const {
        SchrijfVorigBestand(Naam + ".A20A", Achternaam);
    }
    // The same under the file name as another system stored it.
    void SchrijfVorigBestand(const std::string& Bestand, const char* Achternaam) const {
        vj::TAangifte A;
        A.Kop = {Achternaam, "", "", "0", "", ""};
        A.T(0, 10021) = Achternaam;
        fs::create_directories(Vorig());
        vj::SchrijfBytes((Vorig() / Bestand).string(), A.Bytes());
    }
    static std::string Bytes(const fs::path& P) {
        std::ifstream F(P, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(F)), {});
    }
    // Whether the return file holds the surname (its first header text is the filer's full name).
    static bool Bevat(const fs::path& P, const std::string& Achternaam) {
        return Bytes(P).substr(0, 80).find(Achternaam) != std::string::npos;
    }
};

TEST_F(ConversieDriverTest, TheOverwriteQuestionKeepsItsStateOverTheRun) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    for (const char* N : {"a", "b", "c"}) {
        SchrijfVorig(N, (std::string("Oud") + N).c_str());
        MaakAangifte("IB2020", N);
    }
    TfrmConversie V(H, &H);
    V.Voorbereiden();
    struct Geval {
        const char* naam;
        Int32 antwoord;   // mrNone: no question expected
        int staatNa;
        bool geconverteerd;
        const char* resultaat;
    };
    // Nee goes on asking, Alle stops the questions, Annuleren ends the run, Ja overwrites that one.
    const std::vector<std::vector<Geval>> Runs = {
        {{"a", mrNo, 0, false, ConversieNietOverschreven},
         {"b", mrAll, 2, true, ConversieGelukt},
         {"c", mrNone, 2, true, ConversieGelukt}},
        {{"a", mrCancel, 1, false, ConversieNietOverschreven}},
        {{"a", mrYes, 0, true, ConversieGelukt}, {"b", mrYes, 0, true, ConversieGelukt}},
    };
    for (const auto& Run : Runs) {
        int Staat = 0;
        for (const Geval& G : Run) {
            SCOPED_TRACE(G.naam);
            Meldingen.clear();
            Antwoorden.clear();
            if (G.antwoord != mrNone) Antwoorden.push_back(G.antwoord);
            const std::string Voor = Bytes(root / "IB2020" / (std::string(G.naam) + ".A21a"));
            AnsiString Resultaat;
            EXPECT_EQ(V.ConverteerAangifte(VorigMap(), Opslaggebied, G.naam, 0, Staat, Resultaat), G.geconverteerd);
            EXPECT_EQ(Resultaat, G.resultaat);
            EXPECT_EQ(Staat, G.staatNa);
            EXPECT_EQ(Aantal("Het bestand " + pad(root / "IB2020" / G.naam) + " bestaat al.\r\nWil u dit bestand overschrijven?"),
                      G.antwoord == mrNone ? 0 : 1);
            const fs::path Doel = root / "IB2020" / (std::string(G.naam) + ".A21a");
            if (G.geconverteerd) EXPECT_TRUE(Bevat(Doel, std::string("Oud") + G.naam));
            else EXPECT_EQ(Bytes(Doel), Voor);
        }
    }
}

TEST_F(ConversieDriverTest, AReturnInUseIsNeverOverwrittenNotEvenAfterAll) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    SchrijfVorig("c", "Oudc");
    MaakAangifte("IB2020", "c");
    // A colleague has it open: its lock file lies beside it (under another case of the extension too).
    schrijf(root / "IB2020" / "c.a21$", "elders");
    TfrmConversie V(H, &H);
    V.Voorbereiden();
    int Staat = 2;
    AnsiString Resultaat;
    Meldingen.clear();
    EXPECT_FALSE(V.ConverteerAangifte(VorigMap(), Opslaggebied, "c", 0, Staat, Resultaat));
    EXPECT_EQ(Resultaat, "Nieuwe aangifte is in gebruik (lockbestand aanwezig), niet overschreven");
    EXPECT_EQ(Staat, 2);
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(Bytes(root / "IB2020" / "c.A21a"), "aangifte");
}

TEST_F(ConversieDriverTest, NamesOfSourceAndTarget) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    TfrmConversie V(H, &H);
    V.Voorbereiden();
    // Trailing blanks: the source keeps them, the target is trimmed.
    SchrijfVorig("Pieters  ", "Pieters");
    int Staat = 0;
    AnsiString Resultaat;
    EXPECT_TRUE(V.ConverteerAangifte(VorigMap(), Opslaggebied, "Pieters  ", 0, Staat, Resultaat));
    EXPECT_EQ(Resultaat, " geconverteerd");
    EXPECT_TRUE(Bevat(root / "IB2020" / "Pieters.A21a", "Pieters"));
    EXPECT_FALSE(fs::exists(root / "IB2020" / "Pieters  .A21a"));
    // A return of the name under another case is the target: Ja overwrites it, no second return appears.
    SchrijfVorig("Jansen", "Jansen");
    MaakAangifte("IB2020", "jansen");
    Antwoorden = {mrYes};
    EXPECT_TRUE(V.ConverteerAangifte(VorigMap(), Opslaggebied, "Jansen", 0, Staat, Resultaat));
    EXPECT_EQ(Aantal("Het bestand " + pad(root / "IB2020" / "jansen") + " bestaat al."), 1);
    EXPECT_TRUE(Bevat(root / "IB2020" / "jansen.A21a", "Jansen"));
    EXPECT_FALSE(fs::exists(root / "IB2020" / "Jansen.A21a"));
}

TEST_F(ConversieDriverTest, UnreadableReturnsAndOtherKindsFail) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    TfrmConversie V(H, &H);
    V.Voorbereiden();
    SchrijfVorig("Kapot", "Kapot");
    const std::string Heel = Bytes(Vorig() / "Kapot.A20A");
    schrijf(Vorig() / "Kapot.A20A", Heel.substr(0, Heel.size() / 3));
    int Staat = 0;
    AnsiString Resultaat;
    EXPECT_FALSE(V.ConverteerAangifte(VorigMap(), Opslaggebied, "Kapot", 0, Staat, Resultaat));
    EXPECT_EQ(Resultaat, " FOUT - Document is niet leesbaar");
    EXPECT_FALSE(fs::exists(root / "IB2020" / "Kapot.A21a"));
    // A variant outside 0-2 in last year's figures ends that return with its error.
    vj::TAangifte Variant;
    Variant.W(0, 0, 3) = 17;
    vj::SchrijfBytes((Vorig() / "Variant.A20A").string(), Variant.Bytes());
    EXPECT_FALSE(V.ConverteerAangifte(VorigMap(), Opslaggebied, "Variant", 0, Staat, Resultaat));
    EXPECT_EQ(Resultaat.substr(0, 8), " FOUT - ");
    // A broken averaging file is reported and the return converts all the same.
    SchrijfVorig("Middel", "Middel");
    schrijf(Vorig() / "Middel.A20v", "kapot");
    Meldingen.clear();
    EXPECT_TRUE(V.ConverteerAangifte(VorigMap(), Opslaggebied, "Middel", 0, Staat, Resultaat));
    EXPECT_EQ(Resultaat, " geconverteerd");
    EXPECT_TRUE(Getoond("Fout bij lezen middelingsbestand"));
    // Only last year's returns of this program convert: another kind leaves the open return alone.
    const AnsiString Open = NieuweAangifte(H, "Open");
    SchrijfVorig("Ander", "Ander");
    EXPECT_FALSE(V.ConverteerAangifte(VorigMap(), Opslaggebied, "Ander", 9, Staat, Resultaat));
    EXPECT_EQ(Resultaat, "Conversie niet gelukt");
    EXPECT_EQ(HuidigBestand, Open);
    EXPECT_FALSE(fs::exists(root / "IB2020" / "Ander.A21a"));
}

// The re-conversion reads only the open return's own file of last year. A pick of another file (another client's
// return, a text, the averaging file) is refused with a message that names the file to pick, and the dialog comes
// again; the return's own file, picked last, is read into the open return.
TEST_F(ConversieDriverTest, TheReconversionReadsOnlyTheOpenReturnsOwnFileOfLastYear) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    SchrijfVorig("Jansen-oud", "Oudeman");
    SchrijfVorig("Jansen", "Oudjansen");
    schrijf(Vorig() / "Anders.txt", "tekst");
    schrijf(Vorig() / "Jansen.A20v", "middeling");
    const char* const Geweigerd[] = {"Jansen-oud.A20A", "Anders.txt", "Jansen.A20v"};
    for (const char* G : Geweigerd) Bestandskeuzes.push_back(QString::fromStdString((Vorig() / G).string()));
    Bestandskeuzes.push_back(QString::fromStdString((Vorig() / "Jansen.A20A").string()));
    Bestandsdialogen.clear();
    // The conversion window: Start.
    int Vensters = 0;
    BijModaal([&Vensters](QWidget* W) {
        auto* F = dynamic_cast<TfrmConversie*>(W);
        if (!F) return false;
        ++Vensters;
        QTimer::singleShot(0, F, [F] { F->bbStart->click(); });
        return true;
    });
    Antwoorden = {mrYes};  // re-convert
    Meldingen.clear();
    H.Actie("axOpnieuwConverteren")->trigger();
    vq::processMessages();
    EXPECT_EQ(Bestandsdialogen.size(), 4u);
    for (const char* G : Geweigerd)
        EXPECT_EQ(Aantal(AnsiString(G) + " is niet de aangifte vorig jaar van deze aangifte.\r\nKies Jansen.A20A om "
                                         "Jansen opnieuw te converteren."),
                  1)
            << G;
    EXPECT_EQ(Vensters, 1);
    EXPECT_EQ(Aantal(Naam + "\r\n geconverteerd"), 1);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Oudjansen");
    EXPECT_TRUE(H.LockGehouden());
    EXPECT_TRUE(Bevat(root / "IB2020" / "Jansen.A21a", "Oudjansen"));
    EXPECT_FALSE(Bevat(root / "IB2020" / "Jansen.A21a", "Oudeman"));
}

// The re-conversion's file dialog as the user meets it: its list, read from the folder on a thread of its
// own, its file types, a row clicked, the name box and "Openen".
struct TVorigJaarDialoog {
    QFileDialog* D;
    QListView* Lijst() const { return D->findChild<QListView*>("listView"); }
    QLineEdit* Naamvak() const { return D->findChild<QLineEdit*>("fileNameEdit"); }
    std::string Naam() const { return vq::ansi(Naamvak()->text()); }
    std::vector<std::string> Rijen() const {
        std::vector<std::string> Uit;
        const QListView* L = Lijst();
        for (int I = 0; I < L->model()->rowCount(L->rootIndex()); ++I)
            Uit.push_back(vq::ansi(L->model()->index(I, 0, L->rootIndex()).data().toString()));
        std::sort(Uit.begin(), Uit.end());
        return Uit;
    }
    // The rows once the list has read at least so many (or has given up waiting for them).
    std::vector<std::string> Toont(std::size_t Aantal) const {
        static_cast<void>(QTest::qWaitFor([&] { return Rijen().size() >= Aantal; }, 5000));
        return Rijen();
    }
    // The next file type, by the arrow key in its box.
    void VolgendType() const {
        auto* Typen = D->findChild<QComboBox*>("fileTypeCombo");
        Typen->setFocus();
        QTest::keyClick(Typen, Qt::Key_Down);
    }
    void Klik(const std::string& Bestand) const {
        QListView* L = Lijst();
        for (int I = 0; I < L->model()->rowCount(L->rootIndex()); ++I) {
            const QModelIndex R = L->model()->index(I, 0, L->rootIndex());
            if (vq::ansi(R.data().toString()) != Bestand) continue;
            L->scrollTo(R);
            QTest::mouseClick(L->viewport(), Qt::LeftButton, {}, L->visualRect(R).center());
            return;
        }
        ADD_FAILURE() << Bestand << " is not listed";
    }
    void Openen() const {
        QTest::mouseClick(D->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open), Qt::LeftButton);
    }
    // Typed over what the name box holds, then Enter; without a text just Enter.
    void Typ(const char* Tekst = "") const {
        Naamvak()->setFocus();
        if (*Tekst) {
            Naamvak()->selectAll();
            QTest::keyClicks(Naamvak(), Tekst);
        }
        QTest::keyClick(Naamvak(), Qt::Key_Return);
    }
};

// The toolkit's own dialogs speak Dutch, as in the program, while it lives.
struct TNederlands {
    TNederlands() { EXPECT_TRUE(vq::installDutchTranslation()); }
    ~TNederlands() { vq::removeDutchTranslation(); }
};

struct HerconversieTest : ConversieDriverTest {
    std::function<void(TVorigJaarDialoog&)> InDialoog;
    int Dialogen = 0, Vensters = 0;
    void SetUp() override {
        ConversieDriverTest::SetUp();
        // The file dialog is the test's: each showing once runs InDialoog, and is closed when that left it open.
        BestandsdialogenInvullen = false;
        BijModaal([this](QWidget* W) {
            auto* D = qobject_cast<QFileDialog*>(W);
            if (!D) return false;
            if (D->property("behandeld").toBool()) return true;  // back on top after its own message
            D->setProperty("behandeld", true);
            ++Dialogen;
            QTimer::singleShot(0, D, [this, D] {
                TVorigJaarDialoog B{D};
                if (InDialoog) InDialoog(B);
                if (D->isVisible()) D->reject();
            });
            return true;
        });
        BijModaal([this](QWidget* W) {
            auto* F = dynamic_cast<TfrmConversie*>(W);
            if (!F) return false;
            ++Vensters;
            QTimer::singleShot(0, F, [F] { F->bbStart->click(); });
            return true;
        });
    }
    // Last year's returns lie where last year's edition keeps them; the program's own setting is not made.
    void VorigeEditie() {
        fs::create_directories(Vorig());
        fs::create_directories(root / "IB2020");
        SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") +
                      "\r\n[ZelWin2020Classic]\r\nDir_DitJaar=" + VorigMap() + "\r\n");
    }
    void Herconverteer(TZelHoofdForm& H) {
        Antwoorden = {mrYes};  // re-convert
        Meldingen.clear();
        H.Actie("axOpnieuwConverteren")->trigger();
        vq::processMessages();
    }
};

// Last year's return of the open return's name is listed as it is stored, in whatever case another system
// wrote it and whatever characters the name holds, and proposed in the name box: Enter converts it.
TEST_F(HerconversieTest, ListsLastYearsReturnOfTheNameAsStored) {
    VorigeEditie();
    struct Geval {
        const char* Naam;     // the open return
        const char* Bestand;  // last year's file on disk
        const char* Achternaam;
    } Gevallen[] = {
        {"Jansen", "Jansen.A20A", "Oudjansen"},
        {"De Vries (2)", "de vries (2).a20a", "Oudevries"},
        {"D'Hondt;[1]", "D'Hondt;[1].A20A", "Oudhondt"},
    };
    for (const Geval& G : Gevallen) SchrijfVorigBestand(G.Bestand, G.Achternaam);
    SchrijfVorig("Pietersen", "Pietersen");
    SchrijfVorigBestand("Jansen.A20v", "Middeling");  // an averaging file is no return
    TZelHoofdForm& H = Start();
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        const AnsiString Naam = NieuweAangifte(H, G.Naam);
        ASSERT_EQ(Naam, pad(root / "IB2020" / G.Naam));
        std::string Map, Type;
        std::vector<std::string> Rijen;
        std::string Voorstel;
        InDialoog = [&](TVorigJaarDialoog& B) {
            Map = vq::ansi(B.D->directory().absolutePath());
            Type = vq::ansi(B.D->findChild<QComboBox*>("fileTypeCombo")->currentText());
            Rijen = B.Toont(1);
            Voorstel = B.Naam();
            B.Typ();
        };
        Dialogen = Vensters = 0;
        Herconverteer(H);
        EXPECT_EQ(Dialogen, 1);
        EXPECT_EQ(Map, pad(Vorig()));
        EXPECT_EQ(Type, "Aangifte vorig jaar (" + std::string(G.Naam) + ".A20)");
        EXPECT_EQ(Rijen, std::vector<std::string>{G.Bestand});
        EXPECT_EQ(Voorstel, G.Bestand);
        EXPECT_EQ(Vensters, 1);
        EXPECT_EQ(Aantal(Naam + "\r\n geconverteerd"), 1);
        EXPECT_EQ(HuidigBestand, Naam);
        EXPECT_EQ(PersoonsTekst(0, 10021), G.Achternaam);
    }
}

// A name that is no file is refused in the dialog with the toolkit's Dutch message, and the dialog stays. The
// dialog lists the open return's own file of last year only; a name typed in its box that is a file but not that
// one (a text, another client's return) is refused with a message, and the dialog comes again. Enter on the name
// it proposes then converts the return's own file; nothing of the others reaches the open return.
TEST_F(HerconversieTest, ANameThatIsNoFileOrNotTheReturnsOwnIsRefused) {
    const TNederlands Nederlands;
    VorigeEditie();
    SchrijfVorig("Jansen", "Oudjansen");
    SchrijfVorigBestand("pietersen.a20a", "Pietersen");
    SchrijfVorigBestand("Anders.txt", "Pietersen");
    SchrijfVorigBestand("Vos.A20v", "Middeling");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    bool Bleef = false;
    std::vector<std::string> Eerst, Types;
    InDialoog = [&](TVorigJaarDialoog& B) {
        switch (Dialogen) {
            case 1: {
                Eerst = B.Toont(1);
                auto* Typen = B.D->findChild<QComboBox*>("fileTypeCombo");
                for (int I = 0; I < Typen->count(); ++I) Types.push_back(vq::ansi(Typen->itemText(I)));
                Platformmeldingen.clear();
                B.Typ("Nergens.A20A");
                Bleef = B.D->isVisible();
                B.Typ("Anders.txt");
                break;
            }
            case 2: B.Typ("pietersen.a20a"); break;
            default: B.Typ(); break;
        }
    };
    Herconverteer(H);
    EXPECT_EQ(Eerst, std::vector<std::string>{"Jansen.A20A"});
    EXPECT_EQ(Types, std::vector<std::string>{"Aangifte vorig jaar (Jansen.A20)"});
    EXPECT_EQ(Platformmeldingen, std::vector<AnsiString>{"Nergens.A20A\nBestand niet gevonden.\nVerifieer op juiste bestandsnaam."});
    EXPECT_TRUE(Bleef);
    for (const char* G : {"Anders.txt", "pietersen.a20a"})
        EXPECT_EQ(Aantal(AnsiString(G) + " is niet de aangifte vorig jaar van deze aangifte.\r\nKies Jansen.A20A om "
                                         "Jansen opnieuw te converteren."),
                  1)
            << G;
    EXPECT_EQ(Dialogen, 3);
    EXPECT_EQ(Vensters, 1);
    EXPECT_EQ(Aantal(Naam + "\r\n geconverteerd"), 1);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Oudjansen");
    EXPECT_TRUE(Bevat(root / "IB2020" / "Jansen.A21a", "Oudjansen"));
    EXPECT_FALSE(Bevat(root / "IB2020" / "Jansen.A21a", "Pietersen"));
    EXPECT_TRUE(H.LockGehouden());
}

TEST_F(ConversieDriverTest, TheChoiceShowsOneButtonThatOpensTheConversionList) {
    TZelHoofdForm& H = Start();
    int Getoond = 0;
    BijModaal([&Getoond](QWidget* W) {
        auto* D = dynamic_cast<TdlgKiesConversie*>(W);
        if (!D) return false;
        ++Getoond;
        EXPECT_EQ(D->windowTitle(), "Maak een keuze");
        EXPECT_TRUE(D->sbZelVJ_DB->isHidden());
        EXPECT_TRUE(D->sbZelDJ_Cl->isHidden());
        EXPECT_FALSE(D->sbZelVJ_CL->isHidden());
        EXPECT_EQ(D->sbZelVJ_CL->text(), "Halvert ZEL Programma 2020 Classic");
        QTimer::singleShot(0, D, [D] { D->bbCancel->click(); });
        return true;
    });
    Neem("TfrmFile");
    H.Actie("axConverteren")->trigger();
    vq::processMessages();
    EXPECT_EQ(Getoond, 1);
    EXPECT_EQ(Gestart("TfrmFile"), 0);
    // Its button's result, 105, opens the list of last year's returns in conversion mode.
    auto D = CreeerForm<TdlgKiesConversie>(&H);
    TdlgKiesConversie* K = D.get();
    QTimer::singleShot(0, K, [K] { K->sbZelVJ_CL->click(); });
    EXPECT_EQ(K->showModal(), 105);
}

// The user's road: "Converteren..." in the file window of last year's returns, Start in the conversion window,
// the results listed, and the return with its averaging and annual-accounts files in this year's folder.
TEST_F(ConversieDriverTest, TheFileWindowConvertsTheSelectedReturnWithItsFiles) {
    ZetDitJaar("IB2020");
    vj::TAangifte A;
    A.Kop = {"Jansen", "", "", "0", "", ""};
    A.T(0, 10021) = "Jansen";
    vj::TOnderneming O;
    O.Bestandsnaam = "*";
    A.Ondernemingen = {O};
    fs::create_directories(Vorig());
    vj::SchrijfBytes((Vorig() / "Jansen.A20A").string(), A.Bytes());
    vj::SchrijfBytes((Vorig() / "Jansen.A20v").string(), vj::TMiddeling{}.Bytes());
    vj::TJaarstukken J;
    J.Teksten[2] = "31122019";
    J.Teksten[3] = "Eigen zaak";
    vj::SchrijfBytes((Vorig() / "Jansen.a20w").string(), J.Bytes());
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\nDir_ZelVrgJaar=" + VorigMap() +
                  "\r\n");
    TZelHoofdForm& H = Start();
    auto Gedaan = std::make_shared<bool>(false);
    BijModaal([Gedaan](QWidget* W) {
        if (auto* C = dynamic_cast<TfrmConversie*>(W)) {
            QTimer::singleShot(0, C, [C] { C->bbStart->click(); });
            return true;
        }
        auto* F = dynamic_cast<TfrmFile*>(W);
        if (!F || *Gedaan) return false;
        *Gedaan = true;
        QTimer::singleShot(0, F, [F] {
            F->SelecteerRijen(0, 0);
            F->sbConverteer->click();
            if (F->inModalRun()) F->setModalResult(vq::mr::Cancel);
        });
        return true;
    });
    Resultaten.clear();
    H.BestandsbeheerClassic(0, 1);
    vq::processMessages();
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten[0].first, "Resultaten conversie");
    // The window's lines: its column heads, then the return's name and result in their columns.
    EXPECT_EQ(Resultaten[0].second, (std::vector<AnsiString>{"Naam    Resultaat", "jansen  geconverteerd"}));
    for (const char* Ext : {".A21a", ".a21v", ".a21w"})
        EXPECT_TRUE(fs::exists(root / "IB2020" / (std::string("Jansen") + Ext))) << Ext;
}

// Last year's closing old-age reserve (12,000) is this year's opening reserve after the conversion of all
// amounts, and stays so through every recalculation, in the correction of the reserve at 1-1 on "0965.00"
// where the adviser sees it, less what the converted accounts give already: without accounts all of it;
// with a sole proprietorship whose accounts carried the reserve (its card "1111.00" ended last year at
// 12,000, this year's start), none of it, so that nothing counts twice.
TEST_F(ConversieDriverTest, LastYearsClosingOldAgeReserveIsThisYearsOpeningOne) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    struct Geval {
        const char* Naam;
        bool MetJaarstukken;
        Int32 Jaarstuk, Correctie;
    };
    for (const Geval& G : {Geval{"zonder", false, 0, 12000}, Geval{"met", true, 12000, 0}}) {
        SCOPED_TRACE(G.Naam);
        vj::TAangifte A;
        A.Kop = {G.Naam, "", "", "0", "", ""};
        A.T(0, 10021) = G.Naam;
        A.T(0, 10027) = "01011970";
        A.K(0, 12050) = "j";
        A.P(0, 6082) = 12000;
        A.P(0, 6593) = 500;  // last year's correction at 1-1-2019: not this year's
        if (G.MetJaarstukken) {
            vj::TOnderneming O;
            O.Bestandsnaam = "*";
            A.Ondernemingen = {O};
            vj::TJaarstukken J;
            J.Teksten[1] = "01012019";
            J.Teksten[2] = "31122019";
            J.Teksten[3] = "Eigen zaak";
            vj::TKaart K;
            K.Code = "1111.00";
            K.Omschrijving = "Oudedagsreserve";
            K.Bedrag[1] = 2000;   // added last year
            K.Bedrag[3] = 12000;  // last year's end
            K.Bedrag[4] = 10000;  // last year's start
            J.Kaarten = {K};
            fs::create_directories(Vorig());
            vj::SchrijfBytes((Vorig() / (std::string(G.Naam) + ".a20w")).string(), J.Bytes());
        }
        fs::create_directories(Vorig());
        vj::SchrijfBytes((Vorig() / (std::string(G.Naam) + ".A20A")).string(), A.Bytes());
        TfrmConversie V(H, &H);
        V.Voorbereiden();
        V.ZetItemIndex(2);  // all amounts
        int Staat = 2;
        AnsiString Resultaat;
        ASSERT_TRUE(V.ConverteerAangifte(VorigMap(), Opslaggebied, G.Naam, 0, Staat, Resultaat)) << Resultaat;
        ASSERT_TRUE(H.OpenBestand(pad(root / "IB2020" / G.Naam) + ".A21a"));
        for (int Keer = 0; Keer < 2; ++Keer) {
            RekenAllesDoor();
            EXPECT_EQ(PersoonsItem(0, 6583), G.Jaarstuk);
            EXPECT_EQ(PersoonsItem(0, 6593), G.Correctie);
            EXPECT_EQ(PersoonsItem(0, 6598), 12000);
        }
        H.SluitBestand();
    }
}

// Last year's notes come along only when the window's check box says so.
TEST_F(ConversieDriverTest, NotesOfLastYearOnlyWithTheCheckBox) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    TfrmConversie V(H, &H);
    V.Voorbereiden();
    for (const bool Overnemen : {true, false}) {
        SCOPED_TRACE(Overnemen);
        const std::string Naam = Overnemen ? "Met" : "Zonder";
        SchrijfVorig(Naam, "Noten");
        vj::TMiddeling M;
        M.Notities = {{"TfrmOnbekend", "Blad", {"Notitie van vorig jaar"}}};
        vj::SchrijfBytes((Vorig() / (Naam + ".A20v")).string(), M.Bytes());
        V.cbNotitiesOvernemen->setChecked(Overnemen);
        int Staat = 0;
        AnsiString Resultaat;
        EXPECT_TRUE(V.ConverteerAangifte(VorigMap(), Opslaggebied, Naam, 0, Staat, Resultaat));
        const fs::path Middeling = root / "IB2020" / (Naam + ".a21v");
        ASSERT_TRUE(fs::exists(Middeling));
        EXPECT_EQ(Bytes(Middeling).find("Notitie van vorig jaar") != std::string::npos, Overnemen);
    }
}

// The screen's side of the import as the dialog reaches it: its code list, its question and its records.
struct ConversieNepOntvanger : TJaarstukImportOntvanger {
    std::vector<bool> Gevraagd;
    std::vector<std::pair<TImportRecord, bool>> Records;
    std::vector<TImportCode> CodeLijst() override {
        return {{"1110.00", "0110", "Gebouwen"}, {"500.00", "0500", "Omzet"}};
    }
    bool VoorBedragen(bool MetVorigJaar) override {
        Gevraagd.push_back(MetVorigJaar);
        return true;
    }
    void Bedragen(const TImportRecord& Record, bool MetVorigJaar) override { Records.emplace_back(Record, MetVorigJaar); }
};

TEST_F(ConversieDriverTest, TheImportDialogHandsTheScreenItsRecords) {
    Start();
    schrijf(root / "export.txt", "WA2020\r\nBakkerij\r\n2020\r\n0110;1.000;(500);Pand\r\n0110;1,5;0;Erf\r\n");
    Bestandskeuzes.push_back(QString::fromStdString((root / "export.txt").string()));
    int Getoond = 0;
    BijModaal([&Getoond](QWidget* W) {
        auto* D = dynamic_cast<TCVSImpDlg*>(W);
        if (!D) return false;
        ++Getoond;
        QTimer::singleShot(0, D, [D] {
            D->rgBeginSaldi[1]->setChecked(true);
            D->BBok->click();
        });
        return true;
    });
    ConversieNepOntvanger O;
    TImportUitkomst U;
    ASSERT_TRUE(JaarstukImportDialoog());
    EXPECT_TRUE(JaarstukImportDialoog()(O, U));
    EXPECT_EQ(Getoond, 1);
    EXPECT_EQ(O.Gevraagd, std::vector<bool>{false});
    ASSERT_EQ(O.Records.size(), 1u);
    const TImportRecord& R = O.Records[0].first;
    EXPECT_FALSE(O.Records[0].second);
    EXPECT_EQ(R.Code, "1110.00");
    EXPECT_EQ(R.Vraag, "0110");
    ASSERT_EQ(R.Regels.size(), 2u);
    EXPECT_EQ(R.Regels[0].Omschrijving, "Pand");
    EXPECT_EQ(R.Regels[0].DitJaar, 1000);
    EXPECT_EQ(R.Regels[0].VorigJaar, -500);
    EXPECT_EQ(R.Regels[1].DitJaar, 2);  // 1,5 rounds away from zero
    EXPECT_EQ(U.OndernemingNaam, "Bakkerij");
    EXPECT_EQ(U.Bestand, pad(root / "export.txt"));
    // Cancelling the first file choice closes the dialog without a result.
    ConversieNepOntvanger Leeg;
    EXPECT_FALSE(JaarstukImportDialoog()(Leeg, U));
    EXPECT_TRUE(Leeg.Records.empty());
}

// ---- one client's data never reaches another's return

namespace schoon {

namespace vj = vorigjaar;

// A return's files in a folder (every extension but the lock file's), by extension.
std::map<std::string, std::string> Bestanden(const fs::path& Map, const std::string& Naam) {
    std::map<std::string, std::string> B;
    if (!fs::exists(Map)) return B;
    for (const fs::directory_entry& E : fs::directory_iterator(Map)) {
        const std::string Stam = E.path().stem().string(), Ext = E.path().extension().string();
        if (Stam == Naam && Ext != ".A21$") B[Ext] = ConversieDriverTest::Bytes(E.path());
    }
    return B;
}

// A filer of last year with a complete address.
void Filer(vj::TAangifte& A, const char* Voorletters, const char* Achternaam, const char* Bsn, const char* Geboren,
           const char* Straat, const char* Plaats) {
    A.Kop = {Achternaam, Bsn, "", "0", "", ""};
    A.T(0, 10114) = Voorletters;
    A.T(0, 10021) = Achternaam;
    A.T(0, 10028) = Bsn;
    A.T(0, 10027) = Geboren;
    A.T(0, 10022) = Straat;
    A.T(0, 10119) = "7";
    A.T(0, 10026) = "1234 AB";
    A.T(0, 10023) = Plaats;
    A.K(0, 12007) = "m";
    A.K(0, 12010) = "p";
    A.G(11036) = "4";
}

// Last year's returns of an office: "Aalders" without initials, "Bakker" with his own ("X.Y."), both
// without a partner, cards, enterprise or averaging file; and "Jansen", whom the adviser has on the screen:
// complete, with initials "A.A.", a partner, cards, investments carried, shares, an enterprise with its
// accounts, and an averaging file with a note, a page mark and a next-year figure.
void SchrijfVorigSeizoen(const fs::path& Map) {
    fs::create_directories(Map);
    vj::TAangifte Aalders;
    Filer(Aalders, "", "Aalders", "111222333", "15051965", "Kerkweg", "Zwolle");
    vj::SchrijfBytes((Map / "Aalders.A20A").string(), Aalders.Bytes());
    vj::TAangifte Bakker;
    Filer(Bakker, "X.Y.", "Bakker", "123456782", "03031960", "Molenstraat", "Delft");
    vj::SchrijfBytes((Map / "Bakker.A20A").string(), Bakker.Bytes());
    vj::TAangifte Jansen;
    Filer(Jansen, "A.A.", "Jansen", "555666773", "01021970", "Dorpsstraat", "Utrecht");
    Jansen.Kop[3] = "1";
    Jansen.Kop[4] = "Smit";
    Jansen.T(1, 10114) = "B.";
    Jansen.T(1, 10021) = "Smit";
    Jansen.T(1, 10028) = "222333443";
    Jansen.T(1, 10027) = "20081972";
    Jansen.K(1, 12007) = "v";
    Jansen.K(1, 12010) = "p";
    Jansen.G(11036) = "1";
    Jansen.P(0, 6082) = 12000;
    Jansen.W(0, 0, 430) = 45000;
    vj::TKaart Loon;
    Loon.Code = "0410.00";
    Loon.Letter = "A";
    Loon.Omschrijving = "Loon Jansen";
    Loon.Bedrag[3] = 500;
    vj::TKaart Aandelen = Loon;
    Aandelen.Code = "1160.00";
    Aandelen.Omschrijving = "Aandelen Jansen";
    Aandelen.Bedrag = {};
    Aandelen.Bedrag[2] = 20;
    Aandelen.Codeteken = "j";
    Jansen.Kaarten = {Loon, Aandelen};
    vj::TPriveKaart Bus;
    Bus.Nummer = 252;
    Bus.Omschr = "Bus Jansen";
    Bus.DatInvest = "01022018";
    Bus.Bedrag107 = 500;
    Bus.TotAftrek = 1000;
    Jansen.Investeringen = {Bus};
    Jansen.Aandelen = {{0, {1, 10, 20, 30, 40}}};
    vj::TOnderneming O;
    O.Bestandsnaam = "*";
    O.Naam = "Bakkerij Jansen";
    Jansen.Ondernemingen = {O};
    vj::SchrijfBytes((Map / "Jansen.A20A").string(), Jansen.Bytes());
    vj::TJaarstukken J;
    J.Teksten[1] = "01012019";
    J.Teksten[2] = "31122019";
    J.Teksten[3] = "Bakkerij Jansen";
    vj::SchrijfBytes((Map / "Jansen.a20w").string(), J.Bytes());
    vj::TMiddeling M;
    M.Notities = {{"Persoon", "Personalia", {"Notitie bij Jansen"}}};
    M.Markeringen = {{"Persoon", "Personalia", "Markering bij Jansen"}};
    M.Indicatie0 = 31000;
    vj::SchrijfBytes((Map / "Jansen.A20v").string(), M.Bytes());
}

// Where the adviser is when the conversion starts: no return open, or "Jansen" open with one of the
// entry screens current (the Persoon screen with the cursor in the initials cell just typed in).
enum class Scherm { Geen, Voorletters, Aangifte, Jaarstukken, Investeringen, Aanslagen, VolgendJaar, Middeling };
// The road of the conversion: the file window's conversion of one return at each level, a series of two
// returns, the re-conversion of the open return from its own file and from another client's (refused).
enum class Weg { Enkel0, Enkel1, Enkel2, Serie, OpnieuwEigen, OpnieuwAnder };

struct Geval {
    Scherm Op;
    Weg Langs;
};

const char* Naam(Scherm S) {
    static const char* const N[] = {"Geen",      "Voorletters", "Aangifte",    "Jaarstukken",
                                    "Investeringen", "Aanslagen", "VolgendJaar", "Middeling"};
    return N[static_cast<int>(S)];
}
const char* Naam(Weg W) {
    static const char* const N[] = {"Enkel0", "Enkel1", "Enkel2", "Serie", "OpnieuwEigen", "OpnieuwAnder"};
    return N[static_cast<int>(W)];
}

void PrintTo(const Geval& G, std::ostream* Uit) { *Uit << Naam(G.Op) << " " << Naam(G.Langs); }

// A conversion whose result the test compares: last year's return Bron converted into this year's Doel.
struct Conversie {
    std::string Bron, Doel;
    int Niveau;
};

std::vector<Conversie> Conversies(Weg W) {
    switch (W) {
        case Weg::Enkel0: return {{"Aalders", "Aalders", 0}};
        case Weg::Enkel1: return {{"Aalders", "Aalders", 1}};
        case Weg::Enkel2: return {{"Aalders", "Aalders", 2}};
        case Weg::Serie: return {{"Aalders", "Aalders", 1}, {"Bakker", "Bakker", 1}};
        case Weg::OpnieuwEigen: return {{"Jansen", "Jansen", 1}};
        case Weg::OpnieuwAnder: return {{"Bakker", "Jansen", 1}};
    }
    return {};
}

// The test's own program started again for the one test that makes a reference: the conversion in a
// fresh program, whose files land in Uit.
constexpr const char* ReferentieVariabele = "VIT_CONVERSIE_REFERENTIE";

struct SchoneConversie : ZelHoofdFormTest {
    fs::path Vorig() const { return root / "vorig"; }
    fs::path DitJaar() const { return root / "IB2020"; }
    // What the modal windows of the conversion are given: the rows to select, the level.
    std::vector<std::string> Selectie;
    int Niveau = 1;
    bool LijstBehandeld = false;

    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        RegistreerHoofdActies();
        SchrijfVorigSeizoen(Vorig());
        fs::create_directories(DitJaar());
        SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(DitJaar()) + "\r\nDir_ZelVrgJaar=" + pad(Vorig()) +
                      "\r\n");
        BijModaal([this](QWidget* W) {
            if (auto* K = dynamic_cast<TdlgKiesConversie*>(W)) {
                QTimer::singleShot(0, K, [K] { K->sbZelVJ_CL->click(); });
                return true;
            }
            if (auto* C = dynamic_cast<TfrmConversie*>(W)) {
                QTimer::singleShot(0, C, [this, C] {
                    C->rgOvernemenItems[static_cast<std::size_t>(Niveau)]->click();
                    C->bbStart->click();
                });
                return true;
            }
            auto* F = dynamic_cast<TfrmFile*>(W);
            // The list is handled once per command: it shows again when the windows of the run close.
            if (!F || LijstBehandeld) return false;
            LijstBehandeld = true;
            QTimer::singleShot(0, F, [this, F] {
                int Van = -1, Tot = -1;
                for (int I = 0; I < F->Overzicht.Lijst.Count(); ++I)
                    for (const std::string& N : Selectie)
                        if (F->Overzicht.Lijst.GetdataList(I).NaamOpSchijf == N) {
                            if (Van < 0) Van = I;
                            Tot = I;
                        }
                EXPECT_EQ(Tot - Van + 1, static_cast<int>(Selectie.size()));
                F->SelecteerRijen(Van, Tot);
                F->sbConverteer->click();
                if (F->inModalRun()) F->setModalResult(vq::mr::Cancel);
            });
            return true;
        });
    }
    void TearDown() override {
        ZelHoofdFormTest::TearDown();
        Gewijzigd = false;
        PersoonsgegevensCompleet = false;
        WaardeGeaccepteerd = true;
    }
    // Bestand > Converteren, the rows of the returns selected, the level chosen, Start; the window closed.
    void Converteer(TZelHoofdForm& H, std::vector<std::string> Namen, int Op) {
        Selectie = std::move(Namen);
        Niveau = Op;
        LijstBehandeld = false;
        H.Actie("axConverteren")->trigger();
        vq::processMessages();
    }
    // "Deze aangifte opnieuw converteren..": last year's file of Bron picked, the level chosen, Start.
    void ConverteerOpnieuw(TZelHoofdForm& H, const std::string& Bron, int Op) {
        Niveau = Op;
        Antwoorden = {mrYes, mrYes};  // re-convert; save the changes first
        Bestandskeuzes.push_back(QString::fromStdString((Vorig() / (Bron + ".A20A")).string()));
        H.Actie("axOpnieuwConverteren")->trigger();
        vq::processMessages();
    }
    // The messages and results shown so far.
    std::string Verslag() const {
        std::string V;
        for (const auto& M : Meldingen) V += "melding: " + M.Tekst + "\n";
        for (const auto& R : Resultaten) {
            V += "resultaten: " + R.first + "\n";
            for (const AnsiString& Regel : R.second) V += "  " + Regel + "\n";
        }
        return V;
    }
    // The reference of a conversion: its files as a fresh program writes them (made once per run).
    std::map<std::string, std::string> Referentie(const Conversie& C) {
        static std::map<std::string, std::map<std::string, std::string>> Gemaakt;
        const std::string Sleutel = C.Bron + ">" + C.Doel + ":" + std::to_string(C.Niveau);
        if (auto I = Gemaakt.find(Sleutel); I != Gemaakt.end()) return I->second;
        const fs::path Uit = root / ("referentie-" + C.Doel);
        fs::remove_all(Uit);
        fs::create_directories(Uit);
        const std::string Opdracht =
            Vorig().string() + "\n" + C.Bron + "\n" + C.Doel + "\n" + std::to_string(C.Niveau) + "\n" + Uit.string();
        ::setenv(ReferentieVariabele, Opdracht.c_str(), 1);
        const rt::process::CaptureResult R = rt::process::runAndCapture(
            {fs::read_symlink("/proc/self/exe").string(),
             {"--gtest_filter=SchoneConversie.DISABLED_ReferentieInEenNieuwProgramma", "--gtest_also_run_disabled_tests"}});
        ::unsetenv(ReferentieVariabele);
        EXPECT_EQ(R.exitCode, 0) << R.output;
        return Gemaakt[Sleutel] = Bestanden(Uit, C.Doel);
    }
    // The adviser's return "Jansen": last year's converted with all amounts and opened, then the screen
    // made current; on the Persoon screen the initials are typed over ("J.") and the cursor is put back.
    void OpJansen(TZelHoofdForm& H, Scherm S) {
        Converteer(H, {"Jansen"}, 2);
        ASSERT_EQ(HuidigBestand, pad(DitJaar() / "Jansen")) << Verslag();
        ASSERT_TRUE(PersoonsgegevensCompleet);
        if (S == Scherm::Voorletters) {
            auto* P = dynamic_cast<TsubFrmPersoon*>(H.ZoekSubForm(SchermPersoon));
            ASSERT_NE(P, nullptr);
            ASSERT_TRUE(H.ActiveerSubForm(SchermPersoon, "", 0));
            QApplication::setActiveWindow(&H);
            vq::processMessages();
            TKolomGrid* G = P->Grid("kgVoorletters");
            G->setFocus(Qt::OtherFocusReason);
            G->GaNaarCel(0, 0);
            vq::processMessages();
            ASSERT_NE(G->InplaceEditor(), nullptr);
            G->InplaceEditor()->selectAll();
            TypEnEnter("J.");
            EXPECT_EQ(PersoonsTekst(0, 10114), "J.");
            G->setFocus(Qt::OtherFocusReason);
            vq::processMessages();
            EXPECT_TRUE(QApplication::focusWidget() == G || QApplication::focusWidget() == G->InplaceEditor());
            return;
        }
        static const std::map<Scherm, const char*> Namen = {
            {Scherm::Aangifte, SchermAangifte},         {Scherm::Jaarstukken, SchermJaarstukken},
            {Scherm::Investeringen, SchermInvesteringen}, {Scherm::Aanslagen, SchermAanslagen},
            {Scherm::VolgendJaar, SchermVolgendJaar},     {Scherm::Middeling, SchermMiddeling}};
        ASSERT_TRUE(H.ActiveerSubForm(Namen.at(S), "", -1)) << Naam(S);
        vq::processMessages();
        ASSERT_TRUE(H.HuidigeSubForm);
        EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), Namen.at(S));
    }
};

// The conversion in a fresh program, which the cases compare with (run only as the test's own program
// started again by Referentie).
TEST_F(SchoneConversie, DISABLED_ReferentieInEenNieuwProgramma) {
    const char* Opdracht = std::getenv(ReferentieVariabele);
    ASSERT_NE(Opdracht, nullptr);
    std::vector<std::string> Delen;
    std::string Deel;
    for (const char* C = Opdracht; *C; ++C) {
        if (*C == '\n') Delen.push_back(std::exchange(Deel, {}));
        else Deel += *C;
    }
    Delen.push_back(Deel);
    ASSERT_EQ(Delen.size(), 5u);
    TZelHoofdForm& H = StartZelActief();
    TfrmConversie V(H, &H);
    V.Voorbereiden();
    V.ZetItemIndex(std::stoi(Delen[3]));
    int Staat = 2;
    AnsiString Resultaat;
    ASSERT_TRUE(V.ConverteerAangifteVan(Delen[0], Delen[1], pad(DitJaar()), Delen[2], 0, Staat, Resultaat)) << Resultaat;
    for (const auto& [Ext, Bytes] : Bestanden(DitJaar(), Delen[2]))
        vj::SchrijfBytes((fs::path(Delen[4]) / (Delen[2] + Ext)).string(), Bytes);
}

struct SchoneConversieGeval : SchoneConversie, ::testing::WithParamInterface<Geval> {};

TEST_P(SchoneConversieGeval, TheConvertedReturnsHoldOnlyWhatLastYearsFileAndTheLevelGive) {
    const Geval G = GetParam();
    TZelHoofdForm& H = StartZelActief();
    if (G.Op != Scherm::Geen) OpJansen(H, G.Op);
    const std::vector<Conversie> Lijst = Conversies(G.Langs);
    std::map<std::string, std::string> Voor;
    for (const Conversie& C : Lijst)
        for (const auto& [Ext, Bytes] : Bestanden(DitJaar(), C.Doel)) Voor[Ext] = Bytes;
    switch (G.Langs) {
        case Weg::Enkel0:
        case Weg::Enkel1:
        case Weg::Enkel2:
        case Weg::Serie: {
            std::vector<std::string> Namen;
            for (const Conversie& C : Lijst) Namen.push_back(C.Bron);
            Antwoorden = {mrYes};  // save Jansen's changes first
            Converteer(H, Namen, Lijst.front().Niveau);
            break;
        }
        case Weg::OpnieuwEigen:
        case Weg::OpnieuwAnder: ConverteerOpnieuw(H, Lijst.front().Bron, Lijst.front().Niveau); break;
    }
    if (G.Langs == Weg::OpnieuwAnder) {
        // Another client's return of last year is refused (and the dialog, shown again, cancelled): nothing of it
        // reaches the open return, which is open and locked as before.
        EXPECT_NE(Verslag().find("melding: Bakker.A20A is niet de aangifte vorig jaar van deze aangifte.\r\nKies "
                                 "Jansen.A20A om Jansen opnieuw te converteren.\n"),
                  std::string::npos)
            << Verslag();
        EXPECT_EQ(HuidigBestand, pad(DitJaar() / "Jansen"));
        EXPECT_EQ(Bestanden(DitJaar(), "Jansen").at(".A21a").find("Molenstraat"), std::string::npos);
        EXPECT_NE(PersoonsTekst(0, 10021), "Bakker");
        EXPECT_TRUE(H.LockGehouden());
        return;
    }
    for (const Conversie& C : Lijst) {
        SCOPED_TRACE(C.Bron + " > " + C.Doel);
        const std::map<std::string, std::string> Verwacht = Referentie(C);
        ASSERT_TRUE(Verwacht.count(".A21a"));
        const std::map<std::string, std::string> Gekregen = Bestanden(DitJaar(), C.Doel);
        // A file of the return that the conversion does not write (the accounts of an enterprise the return no
        // longer has) is left as it was.
        for (const auto& [Ext, Bytes] : Gekregen) {
            if (!Verwacht.count(Ext)) { EXPECT_TRUE(Voor.count(Ext) && Voor.at(Ext) == Bytes) << Ext; }
        }
        for (const auto& [Ext, Bytes] : Verwacht) {
            auto I = Gekregen.find(Ext);
            ASSERT_NE(I, Gekregen.end()) << Ext;
            EXPECT_TRUE(I->second == Bytes) << Ext << " differs at byte "
                                           << std::mismatch(Bytes.begin(), Bytes.end(), I->second.begin(),
                                                            I->second.end())
                                                      .first -
                                                  Bytes.begin();
        }
    }
}

// Last year's return of a Belgian filer of the C form with world income typed on the "Wereld/PH" pages: foreign
// wages of 7.000 and a foreign pension of 1.200 in the rest column of page 1/4. The level that takes all amounts
// over carries them; levels 0 and 1, which empty the cards or keep a few, start the world income afresh.
TEST_F(SchoneConversie, OnlyTheLevelThatTakesAllAmountsOverCarriesLastYearsWorldIncome) {
    TZelHoofdForm& H = StartZelActief();
    constexpr Int32 RijLoon = 5, RijPensioen = 6, RijOverigWerk = 7, KolomRest = 2;
    for (int Op : {0, 1, 2}) {
        SCOPED_TRACE(Op);
        const std::string Naam = "Peeters" + std::to_string(Op);
        vj::TAangifte A;
        Filer(A, "P.", "Peeters", "123456782", "15051970", "Meir", "Antwerpen");
        A.K(0, 12010) = "c";
        A.T(0, 10151) = A.T(0, 10156) = "BEL";
        A.T(0, 10159) = "0101-3112";
        A.Wereldinkomen(0, 1, 106) = 7000;
        A.Wereldinkomen(0, 1, 107) = 1200;
        vj::SchrijfBytes((Vorig() / (Naam + ".A20A")).string(), A.Bytes());
        Antwoorden = {mrYes};  // save the return open before, when it asks
        Converteer(H, {Naam}, Op);
        Antwoorden.clear();
        ASSERT_EQ(HuidigBestand, pad(DitJaar() / Naam)) << Verslag();
        ASSERT_EQ(PersoonsCode(0, 12010), "c");
        // Level 0 takes no situation over: the adviser clicks it on the Persoon screen.
        if (AlgemeneCode(11036).empty()) {
            ASSERT_TRUE(H.ActiveerSubForm(SchermPersoon, "", 1));
            vq::processMessages();
            auto* P = dynamic_cast<TsubFrmPersoon*>(H.ZoekSubForm(SchermPersoon));
            ASSERT_NE(P, nullptr);
            QTest::mouseClick(P->Label("Nlanders"), Qt::LeftButton, {}, QPoint(3, 3));
            vq::processMessages();
            ASSERT_EQ(AlgemeneCode(11036), "4");
        }
        ASSERT_TRUE(H.ActiveerSubForm(SchermAanslagen, "", 16));
        vq::processMessages();
        auto* S = dynamic_cast<TsubfrmAanslagen*>(H.ZoekSubForm(SchermAanslagen));
        ASSERT_NE(S, nullptr);
        ASSERT_EQ(S->HuidigePagina, 16);
        const TKolomGrid& G = *S->KgWereld[0];
        const auto Rest = [&G](Int32 Rij) { return rt::trim(G.GetCel(KolomRest, Rij + G.FixedRows())); };
        const AnsiString Leeg = Rest(RijOverigWerk);
        EXPECT_EQ(Rest(RijLoon), Op == 2 ? "7.000" : Leeg);
        EXPECT_EQ(Rest(RijPensioen), Op == 2 ? "1.200" : Leeg);
        EXPECT_EQ(KorteWaardetabel[0][1][106 - 101], Op == 2 ? 7000 : 0);
        EXPECT_EQ(KorteWaardetabel[0][1][107 - 101], Op == 2 ? 1200 : 0);
    }
}

std::vector<Geval> AlleGevallen() {
    std::vector<Geval> Lijst;
    for (int S = 0; S <= static_cast<int>(Scherm::Middeling); ++S)
        for (int W = 0; W <= static_cast<int>(Weg::OpnieuwAnder); ++W) {
            const auto Op = static_cast<Scherm>(S);
            const auto Langs = static_cast<Weg>(W);
            // The re-conversion needs a return open.
            if (Op == Scherm::Geen && (Langs == Weg::OpnieuwEigen || Langs == Weg::OpnieuwAnder)) continue;
            Lijst.push_back({Op, Langs});
        }
    return Lijst;
}

INSTANTIATE_TEST_SUITE_P(OpElkScherm, SchoneConversieGeval, ::testing::ValuesIn(AlleGevallen()),
                         [](const ::testing::TestParamInfo<Geval>& I) {
                             return std::string(Naam(I.param.Op)) + "_" + Naam(I.param.Langs);
                         });

}  // namespace schoon

}  // namespace conversiedriver
