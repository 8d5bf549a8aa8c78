// The migration of returns the way the migration tool runs it: the product's main form started as the
// tool's slave, driven through the command server with the test client, four returns on disk written by
// the program, the zip opened with 7-Zip and the password, and the files, locks and settings left afterwards.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <set>

#include "calculation/Herberekening.h"
#include "framework/MigrationSlave.h"
#include "framework/VitDbForms.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/tests/CommandClient.h"
#include "platform/rt/Files.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/WriteCounter.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/RecordLocks.h"
#include "sending/UitstelClient.h"
#include "sending/tests/UitstelTestHulp.h"

namespace {

namespace fs = std::filesystem;

// A person of a return written for the run: surname and birth date.
struct TRondgangPersoon {
    const char* Achternaam;
    const char* Geboortedatum;
    std::string Bsn = {};  // given: the person is linked to the deferment register's record of this BSN
};

struct RondgangTest : ZelHoofdFormTest {
    fs::path Aangiften, ZipMap;
    AnsiString Zip;

    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        // The migration of one return is the product's action, which another test may have cleared.
        RegistreerHoofdActies();
        Aangiften = root / "IB2020";
        ZipMap = root / "uit";
        fs::create_directories(Aangiften);
        fs::create_directories(ZipMap);
        Zip = pad(ZipMap / "export.zip");
    }
    void TearDown() override {
        for (const auto& B : fs::directory_iterator(Aangiften)) rt::files::setReadOnly(B.path().string(), false);
        ZelHoofdFormTest::TearDown();
    }

    // The program started by the tool with a run's zip, shown and activated as the tool's start leaves it.
    TZelHoofdForm& StartMigratieSlaaf() {
        Parameters({AnsiString(MigratieSignatuur) + ";002;" + Zip + ";a;b;"});
        TZelHoofdForm& H = StartZel();
        H.show();
        QEvent Activering(QEvent::WindowActivate);
        QApplication::sendEvent(&H, &Activering);
        vq::processMessages();
        return H;
    }

    // A saved return as the program writes it: the filer (and partner), the partner situation and a card.
    AnsiString RondgangAangifte(const char* Naam, TRondgangPersoon Aangever, std::optional<TRondgangPersoon> Partner,
                                const char* Situatie, const char* Onderneming = nullptr) {
        const AnsiString Bestand = pad(Aangiften / Naam);
        InitAangifteGegevens();
        WisAangifteGegevens();
        PersoonsTekst(0, 10021) = Aangever.Achternaam;
        PersoonsTekst(0, 10027) = Aangever.Geboortedatum;
        if (!Aangever.Bsn.empty()) {
            PersoonsTekst(0, 10028) = Aangever.Bsn;
            // As the link's check box leaves it: the link flag and the link in force.
            PersoonsCode(0, 12042) = "j";
            PersoonsItem(0, 6042) = 1;
        }
        if (Partner) {
            PersoonsTekst(1, 10021) = Partner->Achternaam;
            PersoonsTekst(1, 10027) = Partner->Geboortedatum;
        }
        AlgemeneCode(11036) = Situatie;
        TKaartPositie& Kaart = KaartOp(1);
        Kaart.Status = KaartInGebruik;
        Kaart.Kaart.KaartCode = "0801.00";
        Kaart.Kaart.Persoonsletter = "A";
        Kaart.Kaart.Omschrijving = "Standpunt";
        if (Onderneming) {
            // An enterprise of the filer with its annual accounts saved beside the return.
            const Int32 Index = Ondernemingen.NieuweOnderneming();
            TWbStream& O = Ondernemingen.GetOnderneming(Index);
            O.Ondernemingsrecord.ZetNaam(Onderneming);
            O.Ondernemingsrecord.ZetBestandsnaam("Bakker.a21w");
            // Its folder stored with it: the return's writer saves the annual accounts there as well.
            O.Ondernemingsrecord.ZetPadOpgeslagen(1);
            O.Ondernemingsrecord.ZetPad(pad(Aangiften));
            O.Bestandsstatus = BestandGeladen;
            // The annual accounts' own name of the enterprise, which the recalculation gives the record.
            JaarstukTekst(3) = Onderneming;
            EXPECT_TRUE(O.SchrijfStream());
            std::ofstream(Aangiften / "Bakker.a21w", std::ios::binary)
                .write(reinterpret_cast<const char*>(O.data()), static_cast<std::streamsize>(O.size()));
        }
        SchrijfAangifteBestand(Bestand + ".A21a");
        // The annual accounts are on disk already; clearing must not save them again elsewhere.
        Ondernemingen.WisAlles();
        WisAangifteGegevens();
        return Bestand;
    }

    // The tool's name of a return in the zip and the log: its path without the extension, with "~" for
    // every folder sign and "#" for a colon.
    static std::string PlatteNaam(const AnsiString& Bestand) {
        std::string N = Bestand;
        for (char& C : N) {
            if (C == '/' || C == '\\') C = '~';
            if (C == ':') C = '#';
        }
        return N;
    }

    std::optional<std::int32_t> Opdracht(std::int32_t Modus, const std::string& Tekst = {}) {
        const std::string P = Zel->MigrationSlave->ServerPad();
        return commandclient::whileWindowsRun([P, Modus, Tekst] { return commandclient::command(P, Modus, Tekst); });
    }

    // Unpacks the run's zip into Map with its password, given as one argument (it holds characters a shell
    // would take).
    static void PakUit(const std::string& Zip, const fs::path& Map) {
        const std::string Z7 = ZevenZip();
        ASSERT_FALSE(Z7.empty()) << "7-Zip (7z, 7zz or 7za) is not on PATH";
        const auto Uit = rt::process::runAndCapture(
            rt::process::CommandLine{Z7, {"x", "-y", AnsiString("-p") + MigratieWachtwoord, "-o" + Map.string(), Zip}});
        ASSERT_EQ(Uit.exitCode, 0) << Uit.output;
    }

    static std::string ZevenZip() {
        const char* Pad = std::getenv("PATH");
        std::string Rest = Pad ? Pad : "";
        while (!Rest.empty()) {
            const std::size_t Eind = Rest.find(':');
            const std::string Map = Rest.substr(0, Eind);
            for (const char* Naam : {"7z", "7zz", "7za"})
                if (!Map.empty() && fs::exists(fs::path(Map) / Naam)) return (fs::path(Map) / Naam).string();
            if (Eind == std::string::npos) break;
            Rest = Rest.substr(Eind + 1);
        }
        return {};
    }
};

TEST_F(RondgangTest, FourReturnsThroughTheSlaveGiveTwoDocumentsTwoLinesAndNoLocks) {
    // The tool's command line: signature, version, the zip (blanks as "~").
    // The returns' folder is this year's storage area, where annual accounts may lie.
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartMigratieSlaaf();
    ASSERT_TRUE(H.MigrationSlave);

    const AnsiString Jansen = RondgangAangifte("Jansen", {"Jansen", "01011970"}, TRondgangPersoon{"de Vries", "01011972"},
                                               "1", "Bakker & Zn");
    const AnsiString Pieters = RondgangAangifte("Pieters", {"Pieters", "15061980"}, std::nullopt, "4");
    // Married for part of the year without the answer that goes with it: the situation is incomplete.
    const AnsiString Klaas = RondgangAangifte("Klaas", {"Klaas", "01011990"}, std::nullopt, "2");
    const AnsiString Bos = RondgangAangifte("Bos", {"Bos", "01011960"}, std::nullopt, "4");
    // Bos is open with another user.
    { std::ofstream(rt::cp1252::toUtf8(Bos + ".A21$")) << "collega"; }

    EXPECT_EQ(Opdracht(1010), 1);
    EXPECT_EQ(Opdracht(1050), 1);
    std::string Lijst;
    for (const AnsiString& B : {Jansen, Pieters, Klaas, Bos}) Lijst += B + ".A21a\r\n";
    EXPECT_EQ(Opdracht(1020, Lijst), 1);

    // The run log: one X line for each return that was not migrated, then the zip.
    const std::string Log = lees(ZipMap / "export.log");
    EXPECT_EQ(Log, "X " + PlatteNaam(Klaas) +
                       ": Migratie niet mogelijk;Geboortedatum(s) en/of partnersituatie niet (goed) ingevuld\r\n"
                       "X " + PlatteNaam(Bos) +
                       ": Kon te migreren bestand niet openen;Dit bestand wordt momenteel bewerkt door een andere "
                       "gebruiker\r\n"
                       "O zipbestand " + Zip + " is aangemaakt.\r\n");
    EXPECT_EQ(lees(ZipMap / "Klaas.A21a.SaaS.log"),
              "Migratie niet mogelijk;Geboortedatum(s) en/of partnersituatie niet (goed) ingevuld\r\n");
    EXPECT_EQ(lees(ZipMap / "Bos.A21a.SaaS.log"),
              "Kon te migreren bestand niet openen;Dit bestand wordt momenteel bewerkt door een andere gebruiker\r\n");

    // No lock of the run is left; the one of the other user is untouched. The migrated returns are read-only.
    for (const AnsiString& B : {Jansen, Pieters, Klaas}) EXPECT_FALSE(fs::exists(rt::cp1252::toUtf8(B + ".A21$"))) << B;
    EXPECT_EQ(lees(fs::path(rt::cp1252::toUtf8(Bos + ".A21$"))), "collega");
    for (const auto& B : fs::directory_iterator(Aangiften)) {
        const std::string N = B.path().filename().string();
        EXPECT_TRUE(N.back() != '$' || N == "Bos.A21$") << N;
    }
    EXPECT_TRUE(rt::files::isReadOnly(Jansen + ".A21a"));
    EXPECT_TRUE(rt::files::isReadOnly(Pieters + ".A21a"));
    EXPECT_FALSE(rt::files::isReadOnly(Klaas + ".A21a"));
    EXPECT_FALSE(rt::files::isReadOnly(Bos + ".A21a"));

    // The zip opens with the password.
    const fs::path Terug = root / "terug";
    ASSERT_NO_FATAL_FAILURE(PakUit(Zip, Terug));
    std::set<std::string> Inhoud;
    for (const auto& B : fs::directory_iterator(Terug)) Inhoud.insert(B.path().filename().string());
    EXPECT_EQ(Inhoud, (std::set<std::string>{PlatteNaam(Jansen) + ".SaaS.xml", PlatteNaam(Pieters) + ".SaaS.xml",
                                             "meta.txt"}));

    // The documents: the declaration, the header with the test clock, and each return's own people.
    const std::string Kop =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "  <export>\r\n"
        "    <programma>" + H.Inibestand().ProductTitel + "</programma>\r\n"
        "    <versienummer>" + H.Inibestand().pc_Versienummer + "</versienummer>\r\n"
        "    <aanmaakdatum>15-03-2023 12:00:00</aanmaakdatum>\r\n"
        "    <bestandskenmerk>1</bestandskenmerk>\r\n"
        "    <code>000</code>\r\n"
        "    <teksten>\r\n";
    const std::string J = lees(Terug / (PlatteNaam(Jansen) + ".SaaS.xml"));
    const std::string P = lees(Terug / (PlatteNaam(Pieters) + ".SaaS.xml"));
    for (const std::string* D : {&J, &P}) {
        EXPECT_EQ(D->substr(0, Kop.size()), Kop);
        EXPECT_EQ(D->substr(D->size() - 13), "  </export>\r\n");
        EXPECT_NE(D->find("      <grid_0801.00>\r\n        <rij>\r\n          <Kenmerk>A</Kenmerk>\r\n"
                          "          <Omschrijving>Standpunt</Omschrijving>\r\n        </rij>\r\n      </grid_0801.00>\r\n"),
                  std::string::npos);
    }
    EXPECT_NE(J.find("      <Aang>\r\n        <P_Achternaam>Jansen</P_Achternaam>\r\n        <P_Dat_Geb>01011970</P_Dat_Geb>\r\n"),
              std::string::npos);
    EXPECT_NE(J.find("      <Echt>\r\n        <P_Achternaam>de Vries</P_Achternaam>\r\n        <P_Dat_Geb>01011972</P_Dat_Geb>\r\n"),
              std::string::npos);
    EXPECT_NE(J.find("<BA_KeusHuwSamenAnders>HeelHetJaarGetrouwd</BA_KeusHuwSamenAnders>"), std::string::npos);
    // The enterprise with its annual accounts, named by its name and its file.
    EXPECT_NE(J.find("    <Ondernemingen>\r\n      <Onderneming name=\"Bakker &amp; Zn  Bakker\">\r\n"
                     "        <Algemene_Gegevens>\r\n          <VoorWie>0</VoorWie>\r\n"
                     "          <BestandJS>Bakker.a21w</BestandJS>\r\n"
                     "          <NaamOnderneming>Bakker &amp; Zn  Bakker</NaamOnderneming>\r\n"),
              std::string::npos);
    EXPECT_NE(J.find("<wbNaamOnderneming>Bakker &amp; Zn</wbNaamOnderneming>"), std::string::npos);
    EXPECT_EQ(P.find("<Ondernemingen>"), std::string::npos);
    EXPECT_NE(P.find("      <Aang>\r\n        <P_Achternaam>Pieters</P_Achternaam>\r\n        <P_Dat_Geb>15061980</P_Dat_Geb>\r\n"),
              std::string::npos);
    EXPECT_EQ(P.find("<P_Achternaam>de Vries</P_Achternaam>"), std::string::npos);
    EXPECT_NE(P.find("<BA_KeusHuwSamenAnders>Anders</BA_KeusHuwSamenAnders>"), std::string::npos);
    const std::string Meta = lees(Terug / "meta.txt");
    EXPECT_NE(Meta.find("<migrationtype>zel</migrationtype>"), std::string::npos) << Meta;

    // No message box showed during the run.
    for (const auto& M : Meldingen) ADD_FAILURE() << "a message box showed: " << M.Tekst;
    EXPECT_TRUE(HuidigBestand.empty());
}

TEST_F(RondgangTest, BadReturnsGiveOneEntryEachAndTheRunGoesOn) {
    StartMigratieSlaaf();

    // A good return in a folder whose name holds a colon and a backslash, with a surname of 40 characters
    // that holds control characters and an entity.
    const fs::path Vreemd = Aangiften / "C:x\\y";
    fs::create_directories(Vreemd);
    const std::string Lang = std::string("A\x01&lt;B") + std::string(33, 'x');
    ASSERT_EQ(Lang.size(), 40u);
    const AnsiString Goed = RondgangAangifte("Goed", {"Goed", "15061980"}, std::nullopt, "4");
    const AnsiString Vreemde = pad(Vreemd / "Vreemd");
    {
        InitAangifteGegevens();
        WisAangifteGegevens();
        PersoonsTekst(0, 10021) = Lang;
        PersoonsTekst(0, 10027) = "15061980";
        AlgemeneCode(11036) = "4";
        SchrijfAangifteBestand(Vreemde + ".A21a");
        WisAangifteGegevens();
    }
    // An empty file, one of noise and one cut off halfway; and a return in a folder that is not there.
    { std::ofstream(rt::cp1252::toUtf8(pad(Aangiften / "Leeg.A21a")), std::ios::binary); }
    {
        std::ofstream F(rt::cp1252::toUtf8(pad(Aangiften / "Ruis.A21a")), std::ios::binary);
        for (int I = 0; I < 5000; ++I) F.put(static_cast<char>((I * 7919) % 251));
    }
    {
        const std::string Heel = lees(fs::path(rt::cp1252::toUtf8(Goed + ".A21a")));
        std::ofstream(rt::cp1252::toUtf8(pad(Aangiften / "Half.A21a")), std::ios::binary) << Heel.substr(0, Heel.size() / 2);
    }
    const std::vector<AnsiString> Slecht = {pad(Aangiften / "Leeg"), pad(Aangiften / "Ruis"), pad(Aangiften / "Half"),
                                            pad(root / "nergens" / "Weg")};

    EXPECT_EQ(Opdracht(1010), 1);
    EXPECT_EQ(Opdracht(1050), 1);
    std::string Lijst = Goed + ".A21a\r\n";
    for (const AnsiString& B : Slecht) Lijst += B + ".A21a\r\n";
    Lijst += Vreemde + ".A21a\r\n";
    EXPECT_EQ(Opdracht(1020, Lijst), 1);

    // One X entry for each bad return, in the order of the list (the reader's message may add a line of
    // its own), and the zip.
    const std::string Log = lees(ZipMap / "export.log");
    std::vector<std::string> Regels;
    for (std::size_t B = 0, E; B < Log.size(); B = E + 2) {
        E = Log.find("\r\n", B);
        if (E == std::string::npos) break;
        Regels.push_back(Log.substr(B, E - B));
    }
    std::vector<std::string> XRegels;
    for (const std::string& R : Regels)
        if (R.rfind("X ", 0) == 0) XRegels.push_back(R);
    ASSERT_EQ(XRegels.size(), Slecht.size()) << Log;
    for (std::size_t I = 0; I < Slecht.size(); ++I) {
        const std::string Begin = "X " + PlatteNaam(Slecht[I]) + ": Kon te migreren bestand niet openen;";
        EXPECT_EQ(XRegels[I].substr(0, Begin.size()), Begin) << XRegels[I];
    }
    ASSERT_FALSE(Regels.empty());
    EXPECT_EQ(Regels.back(), "O zipbestand " + Zip + " is aangemaakt.");
    for (const AnsiString& B : Slecht) EXPECT_FALSE(fs::exists(rt::cp1252::toUtf8(B + ".A21$"))) << B;

    // The odd folder's return: its flat name, and its surname without the control character, the "&lt;"
    // typed in it as text (it reads back as typed).
    const fs::path Terug = root / "terug";
    ASSERT_NO_FATAL_FAILURE(PakUit(Zip, Terug));
    EXPECT_NE(PlatteNaam(Vreemde).find("C#x~y~Vreemd"), std::string::npos);
    const std::string V = lees(Terug / (PlatteNaam(Vreemde) + ".SaaS.xml"));
    EXPECT_NE(V.find("<P_Achternaam>A&amp;lt;B" + std::string(33, 'x') + "</P_Achternaam>"), std::string::npos);
    for (const auto& M : Meldingen) ADD_FAILURE() << "a message box showed: " << M.Tekst;
}

// Returns linked to the sibling program's deferment register, migrated by the tool: Jansen and Pieters,
// whose records are free, and Bos, whose record a colleague has claimed in the sibling program. The run
// exports and edits nothing: it claims no record (the sibling program and the colleagues would meet it
// claimed ever after, as the release of a return the run closes writes nothing back) and writes nothing into
// the register. The documents carry the register's data as the user sees them on opening the return.
TEST_F(RondgangTest, ARunClaimsNothingInTheDefermentRegisterAndCarriesItsData) {
    namespace ut = uitsteltest;
    fs::create_directories(root / "uitstel");
    const std::string Register = (root / "uitstel" / "UitSchat.20").string();
    // A record of the register: the client's initials, surname, birth date and BSN, nothing else filled.
    auto Record = [](const std::string& Achternaam, int K) {
        std::vector<std::uint8_t> R(ut::RecordGrootte, 0);
        ut::ZetTekstveld(R, 21, "K.");
        ut::ZetTekstveld(R, ut::AchternaamOffset, Achternaam);
        ut::ZetTekstveld(R, 1926, "01011970");
        ut::ZetTekstveld(R, ut::BsnOffset, ut::GeldigeBsn(K));
        return R;
    };
    ASSERT_TRUE(ut::SchrijfRegister(Register, {Record("Klant0", 0), Record("Klant1", 1), Record("Klant2", 2)}));
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(Aangiften) + "\r\n[PumWin2021Classic]\r\nDir_Uitstel=" +
                  pad(root / "uitstel") + "\r\n");
    TZelHoofdForm& H = StartMigratieSlaaf();
    ASSERT_TRUE(H.IsMigrationSlave());
    ASSERT_TRUE(UitstelClient().LinkAan());

    // Each filer linked to the register by the check box's code, with the BSN of a record.
    auto Gekoppeld = [&](const char* Naam, int K) {
        return RondgangAangifte(Naam, {Naam, "01011970", ut::GeldigeBsn(K)}, std::nullopt, "4");
    };
    const AnsiString Jansen = Gekoppeld("Jansen", 0);
    const AnsiString Pieters = Gekoppeld("Pieters", 1);
    const AnsiString Bos = Gekoppeld("Bos", 2);
    // The colleague's claim on Bos' record (the third).
    ASSERT_EQ(LockRecord(Register, 3), 0);
    const std::string Inhoud = lees(fs::path(Register));
    const std::string Locklijst = lees(fs::path(Register + "#"));

    EXPECT_EQ(Opdracht(1010), 1);
    EXPECT_EQ(Opdracht(1050), 1);
    EXPECT_EQ(Opdracht(1020, Jansen + ".A21a\r\n" + Pieters + ".A21a\r\n" + Bos + ".A21a\r\n"), 1);
    EXPECT_EQ(lees(ZipMap / "export.log"), "O zipbestand " + Zip + " is aangemaakt.\r\n");

    // Nothing of the run is claimed, the colleague's claim stays, and the register is as it was.
    EXPECT_EQ(lees(fs::path(Register + "#")), Locklijst);
    EXPECT_EQ(lees(fs::path(Register)), Inhoud);
    EXPECT_EQ(Uitstelvlag1, 0);
    // Nor does a return say a word about the colleague's claim: the run does not ask for the record.
    for (const char* Naam : {"Jansen", "Pieters", "Bos"}) {
        const fs::path Melding = ZipMap / (std::string(Naam) + ".A21a.SaaS.log");
        EXPECT_FALSE(fs::exists(Melding)) << lees(Melding);
    }

    // The documents hold each client's data from the register, the link and the record's number.
    const fs::path Terug = root / "terug";
    ASSERT_NO_FATAL_FAILURE(PakUit(Zip, Terug));
    const std::pair<AnsiString, const char*> Documenten[] = {{Jansen, "Klant0"}, {Pieters, "Klant1"}, {Bos, "Klant2"}};
    for (std::size_t K = 0; K < 3; ++K) {
        const auto& [Bestand, Klant] = Documenten[K];
        const std::string D = lees(Terug / (PlatteNaam(Bestand) + ".SaaS.xml"));
        EXPECT_NE(D.find("<P_Achternaam>" + std::string(Klant) + "</P_Achternaam>"), std::string::npos) << Klant;
        EXPECT_NE(D.find("<JN_KoppelMetUitstel>J</JN_KoppelMetUitstel>"), std::string::npos) << Klant;
        EXPECT_NE(D.find("<b_ESD_RecNr>" + std::to_string(K + 1) + "</b_ESD_RecNr>"), std::string::npos) << Klant;
        EXPECT_NE(D.find("<b_ESD_verbonden>1</b_ESD_verbonden>"), std::string::npos) << Klant;
    }
    for (const auto& M : Meldingen) ADD_FAILURE() << "a message box showed: " << M.Tekst;
}

// The user's own returns and the settings their last run left: ended properly with Smit open, Smit, Mulder
// and Visser the recent returns, their folder this year's. Then the program started as the tool's slave,
// ready and hidden.
struct EigenInstellingenTest : RondgangTest {
    AnsiString EigenMap, Smit, Mulder, Visser;

    TZelHoofdForm& StartSlaaf() {
        Smit = MaakAangifte("Eigen", "Smit");
        Mulder = MaakAangifte("Eigen", "Mulder");
        Visser = MaakAangifte("Eigen", "Visser");
        EigenMap = pad(root / "Eigen") + "/";
        SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + EigenMap + "\r\nCorrect_afgesloten=1\r\nHuidige_Bestand=" +
                      Smit + "\r\nHuidig_DocumentID=0\r\nHuidig_AlleenLezen=0\r\nBestandsnaam0=" + Smit +
                      "\r\nBestandsnaam1=" + Mulder + "\r\nBestandsnaam2=" + Visser + "\r\n");
        TZelHoofdForm& H = StartMigratieSlaaf();
        EXPECT_TRUE(H.IsMigrationSlave());
        EXPECT_EQ(Opdracht(1010), 1);
        EXPECT_EQ(Opdracht(1050), 1);
        return H;
    }
    // Returns of the tool's list, in the folder of the run, each complete enough to be migrated.
    std::string Lijst(std::initializer_list<const char*> Namen) {
        std::string L;
        for (const char* Naam : Namen) L += RondgangAangifte(Naam, {Naam, "01011970"}, std::nullopt, "4") + ".A21a\r\n";
        return L;
    }
};

// A run over the tool's returns leaves the user's own settings as they were: the recent returns and this
// year's folder, which the migrated returns' folder would replace. Nor does it write the settings for each
// return: the run marker "Correct_afgesloten" stays cleared while the slave runs (a crash leaves it so), the
// return the user had open is no longer named as open (the slave does not hold it), no lock of a migrated
// return is recorded for a recovery, and beyond that one write the run writes nothing.
TEST_F(EigenInstellingenTest, ARunKeepsTheUsersRecentReturnsAndFolderAndWritesTheSettingsOnce) {
    StartSlaaf();
    const std::string Migratie = Lijst({"Jansen", "Pieters", "Bosman", "de Wit"});
    rt::testing::WriteCounter Teller(lokaal());
    EXPECT_EQ(Opdracht(1020, Migratie), 1);
    EXPECT_EQ(lees(ZipMap / "export.log"), "O zipbestand " + Zip + " is aangemaakt.\r\n");

    // One write for the run: the return named as open cleared.
    ASSERT_TRUE(Teller.ok());
    EXPECT_EQ(Teller.count(), 1);
    const std::vector<AnsiString> Recent = {Smit, Mulder, Visser, "", "", "", "", "", "", ""};
    for (int N = 0; N <= 9; ++N)
        EXPECT_EQ(Lees(("Bestandsnaam" + std::to_string(N)).c_str()), Recent[static_cast<std::size_t>(N)]) << N;
    EXPECT_EQ(Lees("Dir_DitJaar"), EigenMap);
    EXPECT_EQ(Lees("Huidige_Bestand"), "");
    EXPECT_EQ(Lees(LockIdentiteitSleutel), "");
    EXPECT_EQ(Lees("Correct_afgesloten"), "0");
    // Neither the migrated returns nor their folder are named anywhere in the settings.
    EXPECT_EQ(lees(lokaal()).find(pad(Aangiften)), std::string::npos);

    // A second run of the same slave writes nothing at all.
    EXPECT_EQ(Opdracht(1020, Migratie), 1);
    EXPECT_EQ(Teller.count(), 1);

    // The tool's end: the run marker set, the user's list still theirs.
    EXPECT_EQ(Opdracht(1100), 1);
    EXPECT_EQ(Lees("Correct_afgesloten"), "1");
    EXPECT_EQ(Lees("Bestandsnaam0"), Smit);
    for (const auto& M : Meldingen) ADD_FAILURE() << "a message box showed: " << M.Tekst;
}

// A slave that ends without the tool's end command (killed, or crashed) leaves the run marker cleared: the
// user's next start takes it for an improper end, but finds no return named as open, so it reopens and releases
// nothing and asks nothing; its file menu lists the user's own returns.
TEST_F(EigenInstellingenTest, AfterASlaveThatEndedImproperlyTheUsersStartReopensNothingAndListsTheirReturns) {
    StartSlaaf();
    EXPECT_EQ(Opdracht(1020, Lijst({"Jansen", "Pieters"})), 1);
    StopZel();  // without its end
    ASSERT_EQ(Lees("Correct_afgesloten"), "0");
    Parameters({});
    TZelHoofdForm& H = StartZel();
    EXPECT_FALSE(H.IsMigrationSlave());
    EXPECT_TRUE(HuidigBestand.empty());
    for (const auto& M : Meldingen) ADD_FAILURE() << "a message box showed: " << M.Tekst;
    ASSERT_EQ(H.RecenteBestanden.count(), 3);
    EXPECT_EQ(H.RecenteBestanden[0], Smit);
    EXPECT_EQ(H.RecenteBestanden[1], Mulder);
    EXPECT_EQ(H.RecenteBestanden[2], Visser);
}

// An enterprise whose annual accounts are gone is not loaded: the return goes without it, and the reader's
// message stays with the return's messages beside the zip.
TEST_F(RondgangTest, AReturnWhoseAnnualAccountsVanishedIsWrittenWithoutThemAndSaysWhy) {
    ZetDitJaar("IB2020");
    StartMigratieSlaaf();
    const AnsiString Jansen = RondgangAangifte("Jansen", {"Jansen", "01011970"}, std::nullopt, "4", "Bakker");
    fs::remove(Aangiften / "Bakker.a21w");
    EXPECT_EQ(Opdracht(1020, Jansen + ".A21a\r\n"), 1);
    EXPECT_EQ(lees(ZipMap / "export.log"), "O zipbestand " + Zip + " is aangemaakt.\r\n");
    const std::string Melding = lees(ZipMap / "Jansen.A21a.SaaS.log");
    EXPECT_EQ(Melding.substr(0, 34), ";Jaarstukkenbestand niet gevonden:") << Melding;
    EXPECT_NE(Melding.find(pad(Aangiften / "Bakker.a21w")), std::string::npos) << Melding;
    const fs::path Terug = root / "terug";
    ASSERT_NO_FATAL_FAILURE(PakUit(Zip, Terug));
    const std::string J = lees(Terug / (PlatteNaam(Jansen) + ".SaaS.xml"));
    EXPECT_NE(J.find("<P_Achternaam>Jansen</P_Achternaam>"), std::string::npos);
    EXPECT_EQ(J.find("<Ondernemingen>"), std::string::npos);
    for (const auto& M : Meldingen) ADD_FAILURE() << "a message box showed: " << M.Tekst;
}

}  // namespace
