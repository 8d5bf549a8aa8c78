// The conversion of last year's returns through the main form: the overwrite question and its state, a
// return in use, unreadable returns, the names of source and target, and the re-conversion of the open
// return from a pick of another name. Last year's files come from the independent writer.
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include <fstream>

#include "calculation/RekenAllesDoor.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/tests/HoofdActiesTest.h"
#include "platform/rt/Files.h"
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
        vj::TAangifte A;
        A.Kop = {Achternaam, "", "", "0", "", ""};
        A.T(0, 10021) = Achternaam;
        fs::create_directories(Vorig());
        vj::SchrijfBytes((Vorig() / (Naam + ".A20A")).string(), A.Bytes());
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

TEST_F(ConversieDriverTest, TheReconversionReadsThePickIntoTheOpenReturn) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    SchrijfVorig("Jansen-oud", "Oudeman");
    Bestandskeuzes.push_back(QString::fromStdString((Vorig() / "Jansen-oud.A20A").string()));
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
    EXPECT_EQ(Vensters, 1);
    EXPECT_EQ(Aantal(Naam + "\r\n geconverteerd"), 1);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Oudeman");
    EXPECT_TRUE(H.LockGehouden());
    EXPECT_TRUE(Bevat(root / "IB2020" / "Jansen.A21a", "Oudeman"));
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

}  // namespace conversiedriver
