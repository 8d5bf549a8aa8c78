// The main form's actions: the contents jumps, the print and conversion results, the return list, the
// migration XML, and the partner operations with the join mode and the lock.
#include "mainwindow/tests/HoofdActiesTest.h"

#include "calculation/Belastingplicht.h"
#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/tests/MigratieAangiften.h"
#include "foundation/UsrData.h"
#include "mainwindow/PersoonGegevens.h"
#include "print/WinRtf.h"
#include "print/qt/Afdruk.h"
#include "mainwindow/dialogen/InstellingenDialogen.h"
#include "platform/rt/Files.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace fs = std::filesystem;

using ActiesTest = HoofdActiesTest;

namespace {
const char* const VraagOpslaanTekst = "U heeft gegevens gewijzigd";

// A filer married the whole year (situation 1) to a partner: the recalculation finds a fiscal partner.
void GetrouwdMetPartner() {
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    AlgemeneCode(11036) = "1";
    HerberekenAangifte();
}
}

TEST_F(ActiesTest, ContentsJumpsRunTheirActions) {
    TZelHoofdForm& H = Start();
    for (const char* D : {"TFrmTussenstand", "TFrmTussenJaarstukken", "TdlgKantoor"}) Neem(D);
    struct Geval {
        const char* Sleutel;
        const char* Dialoog;
    };
    for (const Geval& G : {Geval{"AltF1", "TFrmTussenstand"}, Geval{"AltF7", "TFrmTussenJaarstukken"},
                           Geval{"Kantoorgegevens", "TdlgKantoor"}}) {
        Dialogen.clear();
        H.ToonTocRecOpNaam(G.Sleutel);
        ASSERT_EQ(Dialogen.size(), 1u) << G.Sleutel;
        EXPECT_EQ(Dialogen.front().first, G.Dialoog);
    }
    // Anything else is the framework's search; nothing is started.
    Dialogen.clear();
    H.ToonTocRecOpNaam("AltF2");
    EXPECT_TRUE(Dialogen.empty());
}

TEST_F(ActiesTest, ThePrintDialogsResultsLeadToMergeOrSeriesPrinting) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    for (const char* D : {"TfrmAfdruk", "TfrmAfdrukSamenvoegen", "TfrmFile"}) Neem(D);
    // The text window that shows the merged letters, as a stand-in.
    ZelActieHooks().ToonRtfDocumenten = [](int, bool) {};
    // 5159767: the merge dialog; OK with the partner chosen asks the templates for the partner.
    Antwoord["TfrmAfdruk"] = 5159767;
    Antwoord["TfrmAfdrukSamenvoegen"] = vq::mr::Ok;
    Binnen["TfrmAfdrukSamenvoegen"] = [](std::intptr_t Data) { reinterpret_cast<TSamenvoegKeuze*>(Data)->rgAangOfEcht = 1; };
    H.Actie("axAfdrukken")->trigger();
    EXPECT_EQ(Gestart("TfrmAfdrukSamenvoegen"), 1);
    ASSERT_EQ(Bestandsdialogen.size(), 1u);
    EXPECT_EQ(H.RubriekPersonen, 1);
    // 7720133: series printing from the return list.
    Antwoord["TfrmAfdruk"] = 7720133;
    TBeheerKeuze Keuze{-1, -1};
    Binnen["TfrmFile"] = [&](std::intptr_t Data) { Keuze = *reinterpret_cast<TBeheerKeuze*>(Data); };
    H.Actie("axAfdrukken")->trigger();
    EXPECT_EQ(Gestart("TfrmFile"), 1);
    EXPECT_EQ(Keuze.Soort, 0);
    EXPECT_EQ(Keuze.Modus, 3);
}

TEST_F(ActiesTest, TheConversionChoiceOpensTheReturnListOfItsKind) {
    TZelHoofdForm& H = Start();
    Neem("TdlgKiesConversie");
    Neem("TfrmFile");
    TBeheerKeuze Keuze{-1, -1};
    Binnen["TfrmFile"] = [&](std::intptr_t Data) { Keuze = *reinterpret_cast<TBeheerKeuze*>(Data); };
    struct Geval {
        int Resultaat;
        int Soort;
    };
    for (const Geval& G : {Geval{105, 0}, Geval{205, 1}, Geval{206, 2}}) {
        Antwoord["TdlgKiesConversie"] = G.Resultaat;
        Keuze = {-1, -1};
        H.Actie("axConverteren")->trigger();
        EXPECT_EQ(Keuze.Soort, G.Soort) << G.Resultaat;
        EXPECT_EQ(Keuze.Modus, 1) << G.Resultaat;
    }
    Antwoord["TdlgKiesConversie"] = vq::mr::Cancel;
    const int Voor = Gestart("TfrmFile");
    H.Actie("axConverteren")->trigger();
    EXPECT_EQ(Gestart("TfrmFile"), Voor);
}

TEST_F(ActiesTest, MigrationXmlMovesToTheSuffixNameOrReportsWhatFailed) {
    TZelHoofdForm& H = Start();
    fs::create_directories(root / "doel");
    const AnsiString Doel = pad(root / "doel");
    const AnsiString Bestand = pad(root / "IB2020" / "Jansen.A21a");
    AnsiString Reden;
    // Without a writer: the reason says so.
    ZelActieHooks().Migreer = nullptr;
    EXPECT_FALSE(H.SchrijfMigratieXML(Bestand, Doel, Reden, "K1"));
    EXPECT_EQ(Reden, "Migratie is nog niet beschikbaar");
    ZelActieHooks().Migreer = [](const AnsiString& Map, const AnsiString& Naar, int Soort, const AnsiString& Naam,
                                 AnsiString&) {
        EXPECT_EQ(Soort, 9);
        std::ofstream(MetBackslash(Naar) + Naam + ".SaaS.xml") << "<xml/>";
        (void)Map;
        return true;
    };
    // An old file of that name goes first.
    schrijf(root / "doel" / "Jansen.A21a.SaaS.xml", "oud");
    Reden.clear();
    EXPECT_TRUE(H.SchrijfMigratieXML(Bestand, Doel, Reden, "K1"));
    EXPECT_FALSE(fs::exists(root / "doel" / "Jansen.A21a.SaaS.xml"));
    EXPECT_EQ(lees(root / "doel" / "K1.SaaS.xml"), "<xml/>");
    // A writer that fails: its reason, nothing moved.
    ZelActieHooks().Migreer = [](const AnsiString&, const AnsiString&, int, const AnsiString&, AnsiString& R) {
        R = "Rubriek 1400 onbekend";
        return false;
    };
    EXPECT_FALSE(H.SchrijfMigratieXML(Bestand, Doel, Reden, "K2"));
    EXPECT_EQ(Reden, "Rubriek 1400 onbekend");
    EXPECT_FALSE(fs::exists(root / "doel" / "K2.SaaS.xml"));
}

TEST_F(ActiesTest, TheRegisteredMigrationOpensTheReturnAndLeavesNoLockBehind) {
    TZelHoofdForm& H = Start();
    const AnsiString Bestand = SchrijfAangifte("IB2020", "Jansen", "Jansen");
    fs::create_directories(root / "zip");
    const AnsiString Zip = pad(root / "zip");
    ASSERT_TRUE(ZelActieHooks().Migreer);
    AnsiString Reden;
    // Only a surname: the personal situation is incomplete, so the return is refused after it was opened.
    EXPECT_FALSE(ZelActieHooks().Migreer(MapVanPad(Bestand), Zip, 9, NaamVanPad(Bestand) + ".A21a", Reden));
    EXPECT_EQ(Reden.substr(0, Reden.find("\r\n")),
              "Migratie niet mogelijk;Geboortedatum(s) en/of partnersituatie niet (goed) ingevuld");
    EXPECT_TRUE(fs::exists(root / "zip" / "Jansen.A21a.SaaS.log"));
    EXPECT_FALSE(fs::exists(Lockbestand(Bestand)));
    EXPECT_TRUE(HuidigBestand.empty());
    EXPECT_FALSE(H.GeenMeldingen);
    EXPECT_FALSE(rt::files::isReadOnly(Bestand + ".A21a"));
    // In use by another user: not opened, its lock untouched.
    schrijf(fs::path(Lockbestand(Bestand)), "");
    EXPECT_FALSE(ZelActieHooks().Migreer(MapVanPad(Bestand), Zip, 9, NaamVanPad(Bestand), Reden));
    EXPECT_EQ(Reden, "Kon te migreren bestand niet openen;Dit bestand wordt momenteel bewerkt door een andere gebruiker");
    EXPECT_TRUE(fs::exists(Lockbestand(Bestand)));
    EXPECT_TRUE(HuidigBestand.empty());
}

TEST_F(ActiesTest, AClosedReturnListLeavesTheReturnOpenWithItsLock) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    Neem("TfrmFile");
    Gewijzigd = true;
    Antwoorden.push_back(mrNo);  // the save question
    H.Actie("axBestandsbeheer")->trigger();
    EXPECT_EQ(Gestart("TfrmFile"), 1);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
    EXPECT_TRUE(H.LockGehouden());
}

TEST_F(ActiesTest, ACancelledReconversionReadsTheReturnAgainWithItsLock) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    // The conversion as a stand-in: the file choice is cancelled before it would run.
    int Geconverteerd = 0;
    ZelActieHooks().ConverteerAangifte = [&Geconverteerd](TZelHoofdForm&, const AnsiString&, const AnsiString&,
                                                          const AnsiString&, const AnsiString&, int, AnsiString&) {
        ++Geconverteerd;
        return true;
    };
    Antwoorden.push_back(mrYes);  // re-convert
    H.Actie("axOpnieuwConverteren")->trigger();
    EXPECT_EQ(Aantal("Bij het opnieuw converteren van de aangifte gaan de al ingevulde gegevens verloren."), 1);
    EXPECT_EQ(Geconverteerd, 0);
    ASSERT_EQ(Bestandsdialogen.size(), 1u);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
    EXPECT_TRUE(H.LockGehouden());
    EXPECT_EQ(Aantal("Fout bij opnieuw converteren"), 0);
}

TEST_F(ActiesTest, ASwapThatFailsReadsTheReturnAgain) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(1, 10021) = "Pietersen";
    GetrouwdMetPartner();
    ASSERT_NE(FiscaalPartnerschap, 0);
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    ZelActieHooks().VoorWissel = [&] {
        PersoonsTekst(0, 10021) = "half gewisseld";
        throw EVitFouten("schijf vol");
    };
    Antwoorden.push_back(mrYes);
    H.Actie("axWisselAangeverPartner")->trigger();
    EXPECT_EQ(Aantal("Fout bij verwisselen aangever en echtgenoot:\r\nschijf vol"), 1);

    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
    // Without the error the two change places.
    ZelActieHooks().VoorWissel = nullptr;
    Antwoorden.push_back(mrYes);
    H.Actie("axWisselAangeverPartner")->trigger();
    EXPECT_EQ(PersoonsTekst(0, 10021), "Pietersen");
    EXPECT_EQ(PersoonsTekst(1, 10021), "Jansen");
    EXPECT_EQ(Aantal("Aangever en partner zijn verwisseld."), 1);
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
}

namespace {
// A couple married all year who both left the Netherlands on 1 August 2020 (the filer answered "Emigratie"
// once for both on the Persoon screen), wages 45.000 and 25.000 in their Dutch periods, living at the filer's
// address, which the partner shares ("Partner deelt adres met aangever"); recalculated.
void PaarBeideGeemigreerdOpEenAdres() {
    migratieaangiften::PaarBeideVertrokken("1");
    PersoonsTekst(0, 10022) = "Dorpsstraat";
    PersoonsTekst(0, 10119) = "7";
    PersoonsTekst(0, 10026) = "1234 AB";
    PersoonsTekst(0, 10023) = "Utrecht";
    PersoonsTekst(1, 10027) = "05051972";
    AlgemeneCode(11049) = "j";
    RekenAllesDoor();
}
// A person's address as the return's forms read it: street and number, postcode, town.
std::string Adres(int P) {
    AnsiString Regel;
    AdresRegel(P, Regel);
    const int Q = GeldigPersoonNr(P);
    return Regel + ", " + PersoonsTekst(Q, 10026) + " " + PersoonsTekst(Q, 10023);
}
const char* const KiesMigratie = "Kies bij M-biljet voor Emigratie of Immigratie";
}  // namespace

// The filer answers the migration kind once for the couple; the swap leaves the answer with the filer's place,
// so that both keep "Emigratie" and their periods and figures; and the new filer lives at the address the
// partner shared.
TEST_F(ActiesTest, ASwappedCoupleWhoBothEmigratedKeepTheirMigrationFiguresAndAddress) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    PaarBeideGeemigreerdOpEenAdres();
    ASSERT_EQ(MigratieTekst, "Emigratie");
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    // Per person, in the variant the person is computed in: aggregate income, the tax and premiums of box 1 and
    // the assessment; and the Dutch and foreign periods.
    const auto Cijfers = [](int P) {
        std::vector<std::string> C;
        for (int Item : {444, 430, 658}) C.push_back(std::to_string(T(BerekeningsVariant[P], P, Item)));
        for (int Tekst : {10050, 10051}) C.push_back(PersoonsTekst(P, Tekst));
        return C;
    };
    const auto Aangever = Cijfers(0), Partner = Cijfers(1);
    ASSERT_EQ(Aangever[3], "0101-3107");  // left on 1 August: resident up to and including 31 July
    ASSERT_NE(Aangever[2], Partner[2]);
    const std::string Woonadres = Adres(0);
    ASSERT_EQ(Woonadres, "Dorpsstraat 7, 1234 AB Utrecht");
    ASSERT_EQ(Adres(1), Woonadres);
    const auto M3 = [this, &H] {
        Neem("TdlgWaarschuwingen");
        H.Actie("axWaarschuwingen")->trigger();
        int N = 0;
        for (int I = 0; I < H.Waarschuwingen.Count(); ++I)
            N += H.Waarschuwingen.GetWaarschuwing(I).Melding.find(KiesMigratie) != AnsiString::npos;
        return N;
    };
    ASSERT_EQ(M3(), 0);

    Antwoorden.push_back(mrYes);
    H.Actie("axWisselAangeverPartner")->trigger();
    ASSERT_EQ(Aantal("Aangever en partner zijn verwisseld."), 1);
    EXPECT_EQ(PersoonsTekst(0, 10021), "de Vries");
    EXPECT_EQ(PersoonsCode(0, 12080), "e");
    EXPECT_EQ(MigratieTekst, "Emigratie");
    EXPECT_EQ(Cijfers(0), Partner);
    EXPECT_EQ(Cijfers(1), Aangever);
    EXPECT_EQ(Adres(0), Woonadres);
    EXPECT_EQ(Adres(1), Woonadres);
    EXPECT_EQ(M3(), 0);
    // The return saved after the swap holds the same.
    const AnsiString Bestand = HuidigBestand;
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    StopZel();
    InitAangifteGegevens();
    WisAangifteGegevens();
    LeesAangifteBestand(Bestand + ".A21a", false, false);
    RekenAllesDoor();
    EXPECT_EQ(PersoonsTekst(0, 10021), "de Vries");
    EXPECT_EQ(PersoonsCode(0, 12080), "e");
    EXPECT_EQ(Cijfers(0), Partner);
    EXPECT_EQ(Adres(0), Woonadres);
}

// The ex-partner's return of a split is made by the same swap: she keeps the migration the filer answered and
// the address she shared.
TEST_F(ActiesTest, AnExPartnerSplitOffKeepsTheMigrationAndTheSharedAddress) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PaarBeideGeemigreerdOpEenAdres();
    const std::string Periode = PersoonsTekst(1, 10050);
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    Antwoorden.push_back(mrYes);
    Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "deVries"); });
    ASSERT_TRUE(H.SplitsAangifte());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsCode(0, 12080), "e");
    EXPECT_EQ(Adres(0), "Dorpsstraat 7, 1234 AB Utrecht");
    StopZel();
    InitAangifteGegevens();
    WisAangifteGegevens();
    LeesAangifteBestand(pad(root / "IB2020" / "deVries") + ".A21a", false, false);
    RekenAllesDoor();
    EXPECT_EQ(PersoonsTekst(0, 10021), "de Vries");
    EXPECT_EQ(PersoonsCode(0, 12080), "e");
    EXPECT_EQ(MigratieTekst, "Emigratie");
    EXPECT_EQ(PersoonsTekst(0, 10050), Periode);
    EXPECT_EQ(Adres(0), "Dorpsstraat 7, 1234 AB Utrecht");
}

TEST_F(ActiesTest, AJoinThatDoesNotCompleteLeavesNoModeAndTheFirstReturnLocked) {
    ZetDitJaar("IB2020");
    // The other return: a filer with a partner of her own.
    InitAangifteGegevens();
    WisAangifteGegevens();
    PersoonsTekst(0, 10021) = "Klaassen";
    PersoonsTekst(1, 10021) = "Oud";
    GetrouwdMetPartner();
    std::filesystem::create_directories(root / "IB2020");
    SchrijfAangifteBestand(pad(root / "IB2020" / "Klaassen") + ".A21a");
    WisAangifteGegevens();
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    struct Geval {
        const char* Wat;
        QString Keuze;  // the file chosen, empty: cancelled
        Int32 Antwoord; // the question about the other return's partner
    };
    for (const Geval& G : {Geval{"Annuleren", QString(), mrNone},
                           Geval{"Nee", QString::fromStdString(pad(root / "IB2020" / "Klaassen") + ".A21a"), mrNo}}) {
        Bestandskeuzes.push_back(G.Keuze);
        if (G.Antwoord != mrNone) Antwoorden.push_back(G.Antwoord);
        H.axJoinAangifteExecute();  // the screens decide when the action is enabled
        EXPECT_FALSE(H.JoinModus()) << G.Wat;
        EXPECT_EQ(HuidigBestand, Naam) << G.Wat;
        EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen") << G.Wat;
        EXPECT_TRUE(fs::exists(Lockbestand(Naam))) << G.Wat;
        EXPECT_TRUE(H.LockGehouden()) << G.Wat;
    }
    EXPECT_EQ(Aantal("In de aangifte van "), 1);
    // The next close asks to save again.
    Gewijzigd = true;
    Meldingen.clear();
    Antwoorden.push_back(mrCancel);
    EXPECT_FALSE(H.close());
    EXPECT_EQ(Aantal(VraagOpslaanTekst), 1);
}

// The other return's partner is named "voormalige" only when that return has no partner any more.
TEST_F(ActiesTest, TheJoinCallsTheOtherReturnsPartnerFormerOnlyWhenTheyAreNoLongerPartners) {
    ZetDitJaar("IB2020");
    std::filesystem::create_directories(root / "IB2020");
    struct Geval {
        const char* Bestand;
        bool Getrouwd;
        const char* Tekst;
    };
    const Geval Gevallen[] = {
        {"Klaassen", true, " is een partner \r\naanwezig. De gegevens van deze partner ("},
        {"Pietersen", false, " is een voormalige partner \r\naanwezig. De gegevens van deze partner ("},
    };
    for (const Geval& G : Gevallen) {
        InitAangifteGegevens();
        WisAangifteGegevens();
        PersoonsTekst(0, 10021) = G.Bestand;
        PersoonsTekst(1, 10021) = "Oud";
        if (G.Getrouwd) GetrouwdMetPartner();
        SchrijfAangifteBestand(pad(root / "IB2020" / G.Bestand) + ".A21a");
    }
    WisAangifteGegevens();
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Bestand);
        Meldingen.clear();
        Bestandskeuzes.push_back(QString::fromStdString(pad(root / "IB2020" / G.Bestand) + ".A21a"));
        Antwoorden.push_back(mrNo);
        H.axJoinAangifteExecute();  // the screens decide when the action is enabled
        EXPECT_EQ(Aantal("In de aangifte van "), 1);
        EXPECT_EQ(Aantal(G.Tekst), 1);
        EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    }
}

// The first return's cards and the other return's do not fit together in the card box: the join is refused
// before anything changes, the refusal is reported, and the first return comes back whole with its lock.
TEST_F(ActiesTest, AJoinWhoseCardsDoNotFitIsRefusedAndTheFirstReturnComesBackWhole) {
    ZetDitJaar("IB2020");
    const auto VulKaarten = [](Int32 Aantal) {
        for (Int32 I = 1; I <= Aantal; ++I) {
            TKaartPositie& K = KaartOp(I);
            K.Status = KaartInGebruik;
            K.Kaart.KaartCode = "0110.00";
            K.Kaart.Persoonsletter = "A";
            K.Kaart.Omschrijving = "Werkgever " + IntNaarStr(I);
            K.Kaart.Bedrag[3] = 1000;
        }
        KaartVulteller = Aantal + 1;
    };
    // The other return: 700 cards of its filer.
    std::filesystem::create_directories(root / "IB2020");
    const AnsiString Ander = pad(root / "IB2020" / "Klaassen");
    InitAangifteGegevens();
    WisAangifteGegevens();
    PersoonsTekst(0, 10021) = "Klaassen";
    VulKaarten(700);
    SchrijfAangifteBestand(Ander + ".A21a");
    WisAangifteGegevens();
    const std::string AnderVoor = lees(Ander + ".A21a");
    // The open return: 1000 cards.
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    VulKaarten(1000);
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    Bestandskeuzes.push_back(QString::fromStdString(Ander + ".A21a"));
    H.axJoinAangifteExecute();  // the screens decide when the action is enabled

    // The snapshot takes the card positions 1 up to and including the fill counter: 1001. The other return
    // fills 1..700, its fill counter is 701: 1600 - 701 = 899 places, so 1001 - 899 = 102 do not fit.
    EXPECT_EQ(Aantal("Fout bij toevoegen aangifte:\r\nSamenvoegen niet mogelijk: 102 van de 1001 kaarten passen niet "
                     "meer in de aangifte"),
              1);
    EXPECT_EQ(Aantal("is toegevoegd."), 0);
    EXPECT_FALSE(H.JoinModus());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
    EXPECT_EQ(KaartVulteller, 1001);
    EXPECT_EQ(KaartOp(1000).Status, KaartInGebruik);
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
    EXPECT_TRUE(H.LockGehouden());
    EXPECT_FALSE(fs::exists(Lockbestand(Ander)));
    EXPECT_TRUE(lees(Ander + ".A21a") == AnderVoor);
}

// The other return cannot be read: the join stops there and the first return comes back with its lock.
TEST_F(ActiesTest, AJoinOfADamagedReturnLeavesNoModeAndTheFirstReturnLocked) {
    ZetDitJaar("IB2020");
    const AnsiString Ander = pad(root / "IB2020" / "Klaassen");
    schrijf(Ander + ".A21a", "ZEL");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    Bestandskeuzes.push_back(QString::fromStdString(Ander + ".A21a"));
    H.axJoinAangifteExecute();  // the screens decide when the action is enabled
    EXPECT_EQ(Aantal("Fout bij openen van " + Ander), 1);
    EXPECT_EQ(Aantal("is toegevoegd."), 0);
    EXPECT_FALSE(H.JoinModus());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
    EXPECT_TRUE(H.LockGehouden());
    EXPECT_FALSE(fs::exists(Lockbestand(Ander)));
    EXPECT_TRUE(lees(Ander + ".A21a") == "ZEL");
}

TEST_F(ActiesTest, AReadOnlyReturnOrAPartnerStopsTheJoin) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    GetrouwdMetPartner();
    H.axJoinAangifteExecute();  // the screens decide when the action is enabled
    EXPECT_EQ(Aantal("Er is al een partner in deze aangifte aanwezig."), 1);
    EXPECT_TRUE(Bestandsdialogen.empty());
    EXPECT_FALSE(H.JoinModus());
}

TEST_F(ActiesTest, SplittingWithAnEmptyNameChangesNothingOnDisk) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    const auto Voor = [&] {
        std::vector<std::string> Namen;
        for (const auto& E : fs::directory_iterator(root / "IB2020")) Namen.push_back(E.path().filename().string());
        std::sort(Namen.begin(), Namen.end());
        return Namen;
    };
    const auto Eerst = Voor();
    Antwoorden.push_back(mrYes);  // split
    // The name dialog is cancelled (no name queued).
    EXPECT_FALSE(H.SplitsAangifte());
    EXPECT_EQ(NieuwGetoond, 2);
    EXPECT_EQ(Voor(), Eerst);
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_TRUE(H.LockGehouden());
}

TEST_F(ActiesTest, TheContentsSearchOnThePersoonScreenOnlyLeavesTheField) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    ASSERT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
    Neem("TFrmDoosZoek");
    QTest::keyClick(Doel(H), Qt::Key_F11);
    EXPECT_EQ(Gestart("TFrmDoosZoek"), 0);
}

TEST_F(ActiesTest, ALargerFontProposesAWindowWithinTheScreen) {
    TZelHoofdForm& H = Start();
    H.setGeometry(900, 500, 800, 600);
    VoorkeurenDialoog() = [](QWidget*, TVoorkeurKeuzes& K) {
        K.GrootteZichtbaar = true;
        K.Grootte = 12;
        K.Kleur = 'Z';
        K.RSSModus = 2;
        return true;
    };
    H.Actie("axVoorkeuren")->trigger();
    VoorkeurenDialoog() = ToonVoorkeuren;
    const TVoorkeuren& V = H.Voorkeuren();
    EXPECT_EQ(V.FormGrootte, 12);
    EXPECT_EQ(V.Kleur, "Z");
    EXPECT_EQ(V.RSSProductserviceMode, 2);
    // 12 x 95 = 1140 by 12 x 71 = 852; left min(900, 1920 - 1140 = 780), top min(500, 1080 - 852 = 228).
    EXPECT_EQ(V.Breedte, 1140);
    EXPECT_EQ(V.Hoogte, 852);
    EXPECT_EQ(V.PosX, 780);
    EXPECT_EQ(V.PosY, 228);
}

TEST_F(ActiesTest, AScreenChosenByTheUserReopensOnItsLastPage) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    ASSERT_TRUE(H.ActiveerSubForm(SchermInvesteringen, "", 0));
    // A page that needs no annual accounts.
    H.ZetPagina(4);
    ASSERT_EQ(H.HuidigePagina(), 4);
    H.ActiveerSubForm(SchermPersoon, "", 0);
    // From code: page 0.
    H.SchermActie(nullptr, "axInvesteringen");
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), SchermInvesteringen);
    EXPECT_EQ(H.HuidigePagina(), 0);
    H.ZetPagina(4);
    H.ActiveerSubForm(SchermPersoon, "", 0);
    // Chosen by the user: the last page again.
    H.Actie("axInvesteringen")->trigger();
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), SchermInvesteringen);
    EXPECT_EQ(H.HuidigePagina(), 4);
}

TEST_F(ActiesTest, ThePrintActionOpensTheReturnsPrintDialog) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    int Getoond = 0;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TfrmAfdruk*>(M);
        if (!D) return false;
        ++Getoond;
        QTimer::singleShot(0, D, [D] { D->setModalResult(vq::mr::Cancel); });
        return true;
    });
    QTest::keyClick(Doel(H), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Getoond, 1);
    EXPECT_EQ(Gestart("TfrmFile"), 0);
}

TEST_F(ActiesTest, AnotherUsersLockMadeWhileTheListWasOpenGivesTheThreeChoices) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    Neem("TfrmFile");
    // While the list is open another user opens the return.
    Binnen["TfrmFile"] = [&](std::intptr_t) {
        EXPECT_FALSE(fs::exists(Lockbestand(Naam)));
        schrijf(fs::path(Lockbestand(Naam)), "andere gebruiker\r\n");
    };
    Keuzes.push_back(1);  // read-only
    H.Actie("axBestandsbeheer")->trigger();
    ASSERT_EQ(Keuzevensters.size(), 1u);
    EXPECT_EQ(Keuzevensters.front().Items.size(), 3u);
    EXPECT_TRUE(H.AlleenLezen);
    EXPECT_EQ(lees(fs::path(Lockbestand(Naam))), "andere gebruiker\r\n");
}

TEST_F(ActiesTest, AnyOtherKeyShowsItsPage) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    ASSERT_EQ(H.HuidigePagina(), 0);
    H.ToonTocRecOpNaam("Situatie");
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
    EXPECT_EQ(H.HuidigePagina(), 1);
}

TEST_F(ActiesTest, BreakingThePartnerLinkAsksAndClearsThePartner) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(1, 10021) = "Pietersen";
    Antwoorden.push_back(mrCancel);
    EXPECT_FALSE(H.VerbreekPartnerKoppeling());
    EXPECT_EQ(PersoonsTekst(1, 10021), "Pietersen");
    Antwoorden.push_back(mrOk);
    EXPECT_TRUE(H.VerbreekPartnerKoppeling());
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_EQ(Aantal("Koppeling met gegevens partner wordt verbroken.\r\nAangiftegegevens van de partner worden gewist."), 2);
    EXPECT_EQ(Aantal("De aangiftegegevens van "), 1);
    EXPECT_NE(Meldingen.back().Tekst.find("Pietersen"), AnsiString::npos);
    EXPECT_EQ(H.HuidigePagina(), 1);
    // Without a name (a return that holds only a partner's figures) the partner is named by his role.
    Antwoorden.push_back(mrOk);
    EXPECT_TRUE(H.VerbreekPartnerKoppeling());
    EXPECT_EQ(Meldingen.back().Tekst, "De aangiftegegevens van de partner zijn verwijderd");
}

TEST_F(ActiesTest, LinkingAnnualAccountsOfAnotherExtensionWarns) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    schrijf(root / "IB2020" / "Bakkerij.txt", "x");
    Bestandskeuzes.push_back(QString::fromStdString(pad(root / "IB2020" / "Bakkerij.txt")));
    EXPECT_FALSE(H.KoppelJaarstukken());
    EXPECT_EQ(Aantal("U mag alleen bestanden met de extentie .a21w kiezen"), 1);
    ASSERT_EQ(Bestandsdialogen.size(), 1u);
    EXPECT_EQ(Bestandsdialogen.front().Extensie, "a21w");
}

// A name typed in the open dialog that is no file yet opens an empty A4 document under that name, which
// saving makes; a file chosen opens as it is.
TEST_F(ActiesTest, ANewFileNameOpensAnEmptyDocumentUnderThatName) {
    TZelHoofdForm& H = Start();
    schrijf(root / "brief.rtf", "{\\rtf1 Beste}");
    int Getoond = 0;
    ZelActieHooks().ToonRtfDocumenten = [&](int Modus, bool) {
        EXPECT_EQ(Modus, 1);
        ++Getoond;
    };
    const AnsiString Nieuw = pad(root / "nieuw.rtf");
    Bestandskeuzes.push_back(QString::fromStdString(Nieuw));
    H.Actie("axTekstverwerker")->trigger();
    ASSERT_EQ(WinRtf().AantalDocumenten(), 1);
    TRTFDocInfo& D = WinRtf().Document(0);
    EXPECT_EQ(D.Titel, "nieuw");
    EXPECT_EQ(D.Bestandsnaam, Nieuw);
    EXPECT_FALSE(D.ZonderBestand);
    EXPECT_FALSE(fs::exists(root / "nieuw.rtf"));
    D.BewaarInBestand();
    const std::string Bewaard = rt::files::readFile(Nieuw).value_or("");
    EXPECT_EQ(Bewaard.rfind("{\\rtf1", 0), 0u) << Bewaard;
    EXPECT_NE(Bewaard.find("\\paperw11909\\paperh16834"), std::string::npos) << Bewaard;
    Bestandskeuzes.push_back(QString::fromStdString(pad(root / "brief.rtf")));
    H.Actie("axBrievenBewerken")->trigger();
    ASSERT_EQ(WinRtf().AantalDocumenten(), 1);
    EXPECT_EQ(WinRtf().Document(0).Titel, "brief");
    EXPECT_EQ(WinRtf().Document(0).Regels.text(), "{\\rtf1 Beste}\r\n");
    EXPECT_EQ(Getoond, 2);
    ASSERT_EQ(Bestandsdialogen.size(), 2u);
    WinRtf().WisDocumenten();
}

TEST_F(ActiesTest, AJoinedReturnsFilerBecomesThePartner) {
    ZetDitJaar("IB2020");
    const AnsiString Ander = SchrijfAangifte("IB2020", "Klaassen", "Klaassen");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    AlgemeneCode(11036) = "3";
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    Bestandskeuzes.push_back(QString::fromStdString(Ander + ".A21a"));
    H.axJoinAangifteExecute();  // the screens decide when the action is enabled
    EXPECT_EQ(Aantal("Fout bij toevoegen aangifte"), 0);
    EXPECT_FALSE(H.JoinModus());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_EQ(PersoonsTekst(1, 10021), "Klaassen");
    EXPECT_EQ(AlgemeneCode(11036), "");
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
    EXPECT_FALSE(fs::exists(Lockbestand(Ander)));
    EXPECT_EQ(Aantal("is toegevoegd.\r\nGeef de nieuwe huwelijkse situatie aan. "), 1);
    EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), "Persoon");
    EXPECT_EQ(H.HuidigePagina(), 1);
}

TEST_F(ActiesTest, ASplitWritesTheExPartnersReturnAndKeepsTheFiler) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(1, 10021) = "Pietersen";
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    Antwoorden.push_back(mrYes);
    Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Pietersen"); });
    EXPECT_TRUE(H.SplitsAangifte());
    EXPECT_EQ(HuidigBestand, Naam);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
    EXPECT_TRUE(fs::exists(Lockbestand(Naam)));
    const AnsiString Ex = pad(root / "IB2020" / "Pietersen");
    ASSERT_TRUE(fs::exists(Ex + ".A21a"));
    EXPECT_FALSE(fs::exists(Lockbestand(Ex)));
    EXPECT_EQ(Aantal("De aangifte is gesplitst. De aangifte van de ex-partner ("), 1);
    // The ex-partner's return holds her as its filer, without a partner.
    StopZel();
    InitAangifteGegevens();
    WisAangifteGegevens();
    LeesAangifteBestand(Ex + ".A21a", false, false);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Pietersen");
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
}
