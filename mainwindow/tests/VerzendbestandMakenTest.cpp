// The send files from the main window: made under a new run number, placed with the sending program at
// once or after the client's approval, rolled back on an error, recorded as sent on paper; the notice about
// amended returns; the deferment notification. The two send dialogs are played by fakes under their class
// names, which set the choices the real ones would.
#include <QTimer>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculation/Belastingplicht.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/UsrData.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/bbShowVoortGang.h"
#include "framework/VitDbForms.h"
#include "mainwindow/VerzendbestandMaken.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/HoofdActiesTest.h"
#include "platform/rt/Process.h"
#include "platform/rt/Sha256.h"
#include "print/qt/tests/ModaalHulp.h"
#include "sending/qt/MaakVerzending.h"
#include "sending/qt/TerugkoppelingKlant.h"
#include "framework/VitRBgrp.h"
#include "calculation/RekenAllesDoor.h"
#include "xbrl/tests/XbrlAangifteBouw.h"
#include "xbrl/tests/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"
#include "platform/rt/Files.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/qt/SchermPrtStrList.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sending/UitstelKoppeling.h"
#include "sending/tests/UitstelPeerProces.h"
#include "sending/tests/UitstelTestHulp.h"
#include "sendprogram/tests/QtrSimPaden.h"
#include "xbrl/Xbrl_Zel.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* VerzendAangeverBsn = "123456782";
constexpr const char* VerzendPartnerBsn = "111222333";
constexpr const char* VerzendNotitie = "Als u een gewijzigde aangifte instuurt";

std::string VerzendLees(const fs::path& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

std::vector<std::string> VerzendXbrlBestanden(const fs::path& Map) {
    std::vector<std::string> Namen;
    if (!fs::exists(Map)) return Namen;
    for (const auto& E : fs::directory_iterator(Map))
        if (E.path().extension() == ".xbrl") Namen.push_back(E.path().filename().string());
    std::sort(Namen.begin(), Namen.end());
    return Namen;
}

AnsiString VerzendNaamVan(int P) {
    AnsiString Naam;
    VolledigeNaam(P, Naam);
    return rt::trim(Naam);
}

}  // namespace

struct VerzendTest : HoofdActiesTest {
    int VerzendprogrammaGetoond = 0;
    // The choices the send dialog makes: the media of filer and partner, waiting, reports, locking.
    AnsiString MediumA = "d", MediumE = "d", Wachten, Verslagen, Vergrendelen;

    // The approval dialog answers for the client, who agrees for both persons on this date.
    void AkkoordIngevuld(const char* Datum) {
        Antwoord["TdlgTerugkoppelingKlant"] = mrYes;
        Binnen["TdlgTerugkoppelingKlant"] = [Datum](std::intptr_t) {
            for (int P = 0; P < 2; ++P) {
                PersoonsCode(P, 12034) = "j";
                PersoonsTekst(P, 10136) = Datum;
            }
            AlgemeneCode(11033) = "j";
        };
    }

    void SetUp() override {
        HoofdActiesTest::SetUp();
        Neem("TdlgMaakVerzending");
        Neem("TdlgTerugkoppelingKlant");
        Antwoord["TdlgMaakVerzending"] = mrYes;
        Binnen["TdlgMaakVerzending"] = [this](std::intptr_t) {
            PersoonsCode(0, 12031) = MediumA;
            PersoonsCode(1, 12031) = MediumE;
            AlgemeneCode(11048) = Wachten;
            AlgemeneCode(11034) = Verslagen;
            AlgemeneCode(11021) = Vergrendelen;
        };
        ZelHoofdFormHooks().ToonVerzendprogramma = [this](TZelHoofdForm&) {
            ++VerzendprogrammaGetoond;
            return true;
        };
        VerzendXbrlBouwer() = {};
    }
    void TearDown() override {
        VerzendXbrlBouwer() = {};
        VerzendStatusrecs() = {};
        VerzendverslagBestanden() = {};
        Bapi_DIR.clear();
        Bapi_DIR_PROG.clear();
        Uit_dir.clear();
        Web_dir.clear();
        HoofdActiesTest::TearDown();
    }

    fs::path Data() const { return root / "qtr" / "data"; }
    fs::path Verzendmap() const { return Data() / "Verzenden" / "EDIfact"; }
    // A deferment register of three records and the sending program installed, with the settings naming both;
    // the register's client is the program's own.
    std::unique_ptr<TUitstelKoppeling> UitstelKoppeling;
    std::string Uitstelregister() {
        UitstelKoppeling = std::make_unique<TUitstelKoppeling>();
        RegistreerUitstelClient(UitstelKoppeling.get());
        fs::create_directories(root / "uitstel");
        const std::string Register = (root / "uitstel" / "UitSchat.20").string();
        EXPECT_EQ(uitsteltest::TPeerProces::Draai({Register, "create", "3"}), 0);
        InstalleerQtr("[PumWin2021Classic]\r\nDir_Uitstel=" + pad(root / "uitstel") + "\r\n");
        return Register;
    }

    // The stand-in sending program installed (version 13.0) with its data area, and the settings that name
    // both; extra settings after.
    void InstalleerQtr(const std::string& Extra = "") {
        fs::create_directories(root / "IB2020");
        const std::string Installeer = "\"" + qtrsimtest::Programma() + "\" --install \"" + (root / "qtr" / "prog").string() +
                                       "\" \"" + Data().string() + "\" > /dev/null";
        ASSERT_EQ(std::system(Installeer.c_str()), 0);
        ASSERT_TRUE(fs::exists(root / "qtr" / "prog" / "QTR.INI"));
        fs::create_directories(Data() / "Status");
        SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / "IB2020") + "\r\n[Bapi]\r\nBapi_DIR=" +
                      pad(Data()) + "\r\nBapi_DIR_PROG=" + pad(root / "qtr" / "prog") + "\r\n" + Extra);
    }

    // A couple married all year, with valid BSNs; with Paar false the filer alone.
    TZelHoofdForm& Aangifte(bool Paar = true) {
        if (!fs::exists(root / "IB2020")) ZetDitJaar("IB2020");
        TZelHoofdForm& H = Start();
        NieuweAangifte(H, "Jansen");
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "01021970";
        PersoonsTekst(0, 10028) = VerzendAangeverBsn;
        if (Paar) {
            PersoonsTekst(1, 10021) = "de Vries";
            PersoonsTekst(1, 10027) = "05051972";
            PersoonsTekst(1, 10028) = VerzendPartnerBsn;
            AlgemeneCode(11036) = "1";
        }
        H.VerwerkOndernemingen();
        return H;
    }

    // The couple with their initials and the filer's wages of 30,000 on a card, recalculated, and the sending
    // program installed: a return whose messages the check before sending passes.
    TZelHoofdForm& AangifteMetLoon() {
        InstalleerQtr();
        TZelHoofdForm& H = Aangifte();
        PersoonsTekst(0, 10114) = "J.";
        PersoonsTekst(1, 10114) = "A.";
        xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 30000}}, "Gemeente Utrecht");
        RekenAllesDoor();
        return H;
    }

    // The couple's return with wages, its messages made to wait for the client's approval and the return locked after
    // making them; the menu's actions registered.
    TZelHoofdForm& MetLoonVergrendeldNaMaken() {
        TZelHoofdForm& H = AangifteMetLoon();
        Wachten = "j";
        Vergrendelen = "j";
        Maak(H);
        RegistreerHoofdActies();
        return H;
    }

    // "Akkoord klant (en verzenden)" as the menu starts it, and in the real approval dialog the client agrees:
    // its OK places the files. The messages shown are those of this approval.
    void KlantGaatAkkoord(TZelHoofdForm& H) {
        modaaltest::Tijdens<TdlgTerugkoppelingKlant>([](TdlgTerugkoppelingKlant& D) {
            D.rgNieuweStatus->Knop(0)->click();
            vq::processMessages();
            D.bbZetStatus->click();
        });
        Meldingen.clear();
        H.Actie("axTerugkoppelingKlant")->trigger();
        vq::processMessages();
    }

    void Maak(TZelHoofdForm& H) {
        H.Actie("axVerzendbestandMaken")->setEnabled(true);
        H.Actie("axVerzendbestandMaken")->trigger();
        vq::processMessages();
        vq::processMessages();
    }
    // One pass of the sending program processes the couple's two placed messages: both good (status 8).
    void VerwerktBeide() {
        const std::string Ronde =
            "\"" + (root / "qtr" / "prog" / "QtrClassic.exe").string() + "\" --once > /dev/null";
        ASSERT_EQ(std::system(Ronde.c_str()), 0);
        const std::string Verwerkt = VerzendLees(Data() / "Status" / "Processing.bpi");
        ASSERT_EQ(Verwerkt.size(), 2u * StatusRecGrootte);
        EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(Verwerkt[TStatusIndeling::Status.Plaats])), 8);
        EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(Verwerkt[StatusRecGrootte + TStatusIndeling::Status.Plaats])),
                  8);
    }

    // A couple's return whose send files were made to wait for the client's approval and which was locked after
    // making them (the sending program's areas installed).
    TZelHoofdForm& VergrendeldNaMaken() {
        InstalleerQtr();
        TZelHoofdForm& H = Aangifte();
        Wachten = "j";
        Vergrendelen = "j";
        Maak(H);
        return H;
    }

    std::vector<TStatusRec> Wachtlijst() const {
        std::vector<TStatusRec> Recs;
        if (!fs::exists(Data() / "Status" / "Waiting.bpi")) return Recs;
        TStatuslijst L;
        L.SetFileNaam(GeefWachtlijstNaam());
        if (!L.ReadLijst(2, true)) return Recs;
        for (Int32 I = 0; I < L.Aantal(); ++I) Recs.push_back(L.GeefRecord(I));
        return Recs;
    }

    // A single filer's send file made and kept while the client's approval is awaited: the return, the file's
    // name, its path and what it holds as made.
    struct TBewaard {
        TZelHoofdForm& H;
        AnsiString Naam;
        fs::path Bestand;
        std::string Gemaakt;
    };
    TBewaard MaakBewaard() {
        InstalleerQtr();
        TZelHoofdForm& H = Aangifte(false);
        Wachten = "j";
        Maak(H);
        const AnsiString Naam = PersoonsTekst(0, 10031);
        const fs::path Bestand = Verzendmap() / (Naam + ".xbrl");
        return {H, Naam, Bestand, VerzendLees(Bestand)};
    }

    // The lines of a placing of the couple's two messages: placed now, or kept as placed before.
    static AnsiString GeplaatstRegels(bool Nu) {
        const char* Regel = Nu ? " - Aangifte ter verzending in QTR geplaatst" : " - Aangifte is al eerder ter verzending in QTR geplaatst";
        return VerzendNaamVan(0) + Regel + "\r\n" + VerzendNaamVan(1) + Regel;
    }
    // The question at an approval whose two messages were placed before, under these send-file names.
    static AnsiString NogmaalsPlaatsenVraag(const AnsiString& NaamA, const AnsiString& NaamE) {
        return "Deze verzendbestanden zijn al eerder ter verzending in QTR geplaatst:\r\n" + VerzendNaamVan(0) + " (" + NaamA +
               ")\r\n" + VerzendNaamVan(1) + " (" + NaamE + ")\r\n\r\nWilt u ze nogmaals plaatsen?";
    }
    // What a failed save after placing the couple's two messages leaves undone: on the road that locks the return
    // after sending, and on the road that leaves it open.
    static constexpr const char* NietOpgeslagenNaPlaatsen =
        "De verzendbestanden zijn ter verzending in QTR geplaatst, maar het akkoord van de klant is niet opgeslagen en "
        "de aangifte is niet vergrendeld.";
    static constexpr const char* NietOpgeslagenNaPlaatsenOpen =
        "De verzendbestanden zijn ter verzending in QTR geplaatst, maar het akkoord van de klant is niet opgeslagen.";

    int Index(const AnsiString& Deel) const {
        for (std::size_t I = 0; I < Meldingen.size(); ++I)
            if (Meldingen[I].Tekst.find(Deel) != std::string::npos) return static_cast<int>(I);
        return -1;
    }

    // ---- the ways in which the save after a placed approval fails
    // The return file made read-only, the disk full, a colleague who took the return over (their lock in place of
    // ours, as "Bestand vrijgeven en openen" leaves it), or the return's folder replaced by a link to a colleague's
    // copy of it (Kopie), the folder itself moved aside (Eigen). The folder moved aside and replaced by a copy
    // that holds our lock as well, made once the return was claimed again: a cp -a copy in its place, a link to
    // one, or a new folder holding only our lock's bytes.
    enum Faalweg { AlleenLezen, SchijfVol, DoorCollega, MapIsKoppeling, KopieMetLock, KoppelingNaarKopieMetLock,
                   NieuweMapMetLock };
    fs::path Map() const { return root / "IB2020"; }
    fs::path Eigen() const { return root / "eigen"; }
    fs::path Kopie() const { return root / "buiten" / "IB2020"; }
    fs::path TweedeKopie() const { return root / "tweede" / "IB2020"; }
    static bool MetOnzeLock(Faalweg Hoe) {
        return Hoe == KopieMetLock || Hoe == KoppelingNaarKopieMetLock || Hoe == NieuweMapMetLock;
    }
    // What the folder put in the return folder's place held when it was put there.
    std::map<std::string, std::string> Vervangend;
    static constexpr const char* OvergenomenReden =
        "Dit bestand is overgenomen door een andere gebruiker.\r\nUw wijzigingen kunnen niet in dit bestand worden "
        "opgeslagen.";
    // The reason a failed save of the open return gives, after its heading "Fout bij het opslaan van <return>\n\r".
    static AnsiString FaalReden(Faalweg Hoe, const AnsiString& Bestand) {
        switch (Hoe) {
            case AlleenLezen:
                // A file without write bits is refused as the system refuses a read-only file: error 5.
                return Bestand + "\r\nToegang geweigerd.";
            case SchijfVol:
                // ENOSPC is error 112.
                return Bestand + "\r\nEr is onvoldoende ruimte op de schijf.";
            case DoorCollega:
                // The lock in the return's folder is no longer the one this program made: the return is not its own.
                return OvergenomenReden;
            case MapIsKoppeling:
            case KopieMetLock:
            case KoppelingNaarKopieMetLock:
            case NieuweMapMetLock:
                // Our lock is still ours in the folder it was made in, but the return's name reaches another folder:
                // nobody took the return over. The approval goes under no other name unasked, and the save says
                // the way it offers: the save again, once the return's own folder is back.
                return "De map van dit bestand (" + MapVanPad(Bestand) +
                       ") is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.\r\nUw wijzigingen "
                       "kunnen niet in dit bestand worden opgeslagen.\r\nKies opnieuw \"Opslaan\" zodra de "
                       "oorspronkelijke map weer bereikbaar is.";
        }
        return {};
    }
    // A colleague's copy of the return's folder beside it, as it stands now.
    void KopieVanMap() {
        fs::remove_all(root / "buiten");
        fs::create_directories(root / "buiten");
        fs::copy(Map(), Kopie(), fs::copy_options::recursive);
    }
    void Breek(Faalweg Hoe, const AnsiString& Aangifte) {
        switch (Hoe) {
            case AlleenLezen:
                fs::permissions(std::string(Aangifte) + ".A21a", fs::perms::owner_read | fs::perms::group_read,
                                fs::perm_options::replace);
                break;
            case SchijfVol:
                rt::files::setAtomicSaveFaultForTesting(ENOSPC);
                break;
            case DoorCollega:
                fs::remove(Lockbestand(Aangifte));
                ASSERT_TRUE(rt::files::createExclusive(Lockbestand(Aangifte), "//collega/d/IB2020/Jansen\r\n"));
                break;
            case MapIsKoppeling:
                fs::rename(Map(), Eigen());
                fs::create_directory_symlink(Kopie(), Map());
                break;
            case KopieMetLock:
            case KoppelingNaarKopieMetLock:
            case NieuweMapMetLock: {
                const std::string Lock = VerzendLees(Lockbestand(Aangifte));
                ASSERT_EQ(Lock, std::string(Aangifte) + "\r\n" + LockIdentiteit(Lockbestand(Aangifte)) + "\r\n");
                fs::rename(Map(), Eigen());
                if (Hoe == KopieMetLock) {
                    KopieerMapAlsCollega(Eigen(), Map(), "-a");
                } else if (Hoe == KoppelingNaarKopieMetLock) {
                    fs::create_directories(TweedeKopie().parent_path());
                    KopieerMapAlsCollega(Eigen(), TweedeKopie(), "-a");
                    fs::create_directory_symlink(TweedeKopie(), Map());
                } else {
                    fs::create_directory(Map());
                    std::ofstream(Lockbestand(Aangifte), std::ios::binary) << Lock;
                }
                ASSERT_EQ(VerzendLees(Lockbestand(Aangifte)), Lock);
                Vervangend = MapStand(Map());
                break;
            }
        }
    }
    void Heel(Faalweg Hoe, const AnsiString& Aangifte) {
        switch (Hoe) {
            case AlleenLezen:
                fs::permissions(std::string(Aangifte) + ".A21a", fs::perms::owner_write, fs::perm_options::add);
                break;
            case SchijfVol:
                rt::files::setAtomicSaveFaultForTesting(0);
                break;
            case DoorCollega:
                break;
            case MapIsKoppeling:
                fs::remove(Map());
                fs::rename(Eigen(), Map());
                break;
            case KopieMetLock:
            case KoppelingNaarKopieMetLock:
            case NieuweMapMetLock:
                // Nothing was written in the folder put in the return folder's place.
                EXPECT_EQ(MapStand(Map()), Vervangend);
                fs::remove_all(Map());
                fs::remove_all(TweedeKopie().parent_path());
                fs::rename(Eigen(), Map());
                break;
        }
    }
    // Every return file under the test's folder (a link is not followed) with the SHA-256 of what it holds.
    std::map<std::string, std::string> Aangiften() const {
        std::map<std::string, std::string> A;
        for (const auto& E : fs::recursive_directory_iterator(root))
            if (!E.is_symlink() && E.is_regular_file() && E.path().extension() == ".A21a")
                A[E.path().string()] = rt::sha256Hex(VerzendLees(E.path()));
        return A;
    }
    // The messages answered in order from Antwoorden (none left: No where offered, else OK); the save fails in
    // the way BreekNaPlaatsen names once the placing of the couple's messages is shown, so that the save that
    // follows the placing meets it.
    std::optional<Faalweg> BreekNaPlaatsen;
    void BreekBijDePlaatsing(const AnsiString& Aangifte) {
        ZetMeldingPresenter([this, Aangifte](const AnsiString& T, TMsgDlgType S, TMsgDlgButtons K, Int32) {
            Meldingen.push_back({T, S, K});
            if (BreekNaPlaatsen && T == GeplaatstRegels(true)) {
                const Faalweg Hoe = *BreekNaPlaatsen;
                BreekNaPlaatsen.reset();
                Breek(Hoe, Aangifte);
            }
            if (Antwoorden.empty()) return (K & mbNo) ? mrNo : mrOk;
            const Int32 A = Antwoorden.front();
            Antwoorden.pop_front();
            return A;
        });
    }
    // The messages but those about the settings file: with the disk full the program cannot write that either (a
    // lock's record, the program's end), and says so in messages of their own.
    std::vector<Melding> VanDeAangifte(Faalweg Hoe) const {
        std::vector<Melding> V;
        for (const auto& M : Meldingen)
            if (Hoe != SchijfVol || M.Tekst.find("KorvalinLokaal.ini") == std::string::npos) V.push_back(M);
        return V;
    }
    // Every return file as it was before the client's approval (PlaatsingWaarvanDeOpslagMislukt).
    std::map<std::string, std::string> VoorHetAkkoord;
    // What a save that fails after that approval leaves undone, on its road.
    AnsiString NietOpgeslagen;
    // The couple's return with wages, its messages made and kept for the client's approval and the return locked;
    // then the client agrees in the real approval dialog, whose OK places the messages, and the save that records
    // the approval and locks the return fails in the given way. The return stays open and changed, the approval
    // in memory only. On the road that leaves the return open after sending (Vergrendeld false) the approval only
    // marks the return changed; the way a save fails is in place from the placing on, for the saves that follow.
    TZelHoofdForm& PlaatsingWaarvanDeOpslagMislukt(Faalweg Hoe, bool Vergrendeld = true) {
        TZelHoofdForm& H = AangifteMetLoon();
        Wachten = "j";
        Vergrendelen = Vergrendeld ? "j" : "n";
        NietOpgeslagen = Vergrendeld ? NietOpgeslagenNaPlaatsen : NietOpgeslagenNaPlaatsenOpen;
        Maak(H);
        EXPECT_EQ(H.AlleenLezen, Vergrendeld);
        RegistreerHoofdActies();
        KopieVanMap();
        VoorHetAkkoord = Aangiften();
        BreekBijDePlaatsing(H.GeefHuidigBestand());
        BreekNaPlaatsen = Hoe;
        H.Actie("axTerugkoppelingKlant")->setEnabled(true);
        KlantGaatAkkoord(H);
        EXPECT_FALSE(BreekNaPlaatsen);
        EXPECT_EQ(Index(NietOpgeslagen), Vergrendeld ? 1 : -1);
        EXPECT_EQ(PersoonsCode(0, 12034), "j");
        EXPECT_EQ(AlgemeneCode(11050), "j");
        EXPECT_FALSE(H.AlleenLezen);
        EXPECT_TRUE(Gewijzigd);
        Meldingen.clear();
        return H;
    }
};

// ---- the name and the run number

TEST_F(VerzendTest, TheSendFileNameCarriesTheKindLetterAndTheRunInTwoDigits) {
    struct Geval {
        Int32 Biljet;
        bool Winst;
        bool NLDPeriode;
        const char* Naam;
    };
    const Geval Gevallen[] = {
        {BiljetM, true, false, "123456782Q01-20"},   // M form with profit
        {BiljetP, false, true, "123456782M01-20"},   // a Dutch period
        {BiljetW, false, false, "123456782W01-20"},  // W form
        {BiljetP, false, false, "123456782-01-20"},  // anything else
    };
    const int V = BerekeningsVariant[0];
    for (const Geval& G : Gevallen) {
        T(V, 0, 674) = G.Biljet;
        T(V, 0, 120) = G.Winst ? 1000 : 0;
        T(0, 0, 723) = 0;
        T(0, 0, 757) = 0;
        IsMBiljet[0] = G.NLDPeriode;
        EXPECT_EQ(MaakVerzendNaam(0, VerzendAangeverBsn, 1), G.Naam) << G.Naam;
    }
    // Short BSNs get their leading zeros; runs of three digits stay whole.
    T(V, 0, 674) = BiljetW;
    T(V, 0, 120) = 0;
    IsMBiljet[0] = false;
    EXPECT_EQ(MaakVerzendNaam(0, "12345678", 3), "012345678W03-20");
    EXPECT_EQ(MaakVerzendNaam(0, VerzendAangeverBsn, 123), "123456782W123-20");
    T(V, 0, 674) = 0;
}

TEST_F(VerzendTest, TheNewRunNumberIsOneAboveTheHighestOfBothAndStopsAbove999) {
    struct Geval {
        Int32 A, E, Partnerschap, NieuwA, NieuwE;
    };
    const Geval Gevallen[] = {
        {0, 4, 2, 5, 5},  // the partner's run counts
        {4, 0, 0, 5, 0},  // without a partner only the filer's
        {7, 2, 2, 8, 8},
    };
    for (const Geval& G : Gevallen) {
        PersoonsItem(0, RunnummerItem) = G.A;
        PersoonsItem(1, RunnummerItem) = G.E;
        FiscaalPartnerschap = G.Partnerschap;
        PersoonsTekst(0, 10028) = VerzendAangeverBsn;
        PersoonsTekst(1, 10028) = VerzendPartnerBsn;
        PersoonsTekst(1, 10031).clear();
        Gewijzigd = false;
        NieuwRunnummer();
        EXPECT_EQ(PersoonsItem(0, RunnummerItem), G.NieuwA);
        EXPECT_EQ(PersoonsItem(1, RunnummerItem), G.NieuwE);
        EXPECT_EQ(PersoonsTekst(0, 10031).substr(0, 9), VerzendAangeverBsn);
        EXPECT_EQ(PersoonsTekst(1, 10031).empty(), G.Partnerschap == 0);
        EXPECT_TRUE(Gewijzigd);
    }
    PersoonsItem(0, RunnummerItem) = 999;
    FiscaalPartnerschap = 0;
    try {
        NieuwRunnummer();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& E) {
        EXPECT_STREQ(E.what(), "Runnummer > 999!");
    }
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 999);
}

// The send file's path: "*" without a name; the web folder for "w"; a name that would climb out of the
// folder keeps to the file-name characters and stays in it.
TEST_F(VerzendTest, TheSendFilePathStaysInItsFolder) {
    Bapi_DIR = pad(Data());
    Web_dir = pad(root / "web");
    PersoonsTekst(0, 10031).clear();
    EXPECT_EQ(VerzendbestandNaam(0), "*");
    PersoonsTekst(0, 10031) = "123456782W01-20";
    PersoonsCode(0, 12031) = "d";
    EXPECT_EQ(VerzendbestandNaam(0), GeefVerzendMap() + "123456782W01-20.xbrl");
    PersoonsCode(0, 12031) = "w";
    EXPECT_EQ(VerzendbestandNaam(0), MetBackslash(pad(root / "web")) + "123456782W01-20.xbrl");
    PersoonsCode(0, 12031) = "d";
    const AnsiString Klimmer = "../../../../../../../../../../../etc/pwd";  // 40 characters
    ASSERT_EQ(Klimmer.size(), 40u);
    PersoonsTekst(0, 10031) = Klimmer;
    const AnsiString Pad = VerzendbestandNaam(0);
    EXPECT_EQ(MapVanPad(Pad), GeefVerzendMap());
    EXPECT_EQ(Pad.find(".."), std::string::npos);
    PersoonsCode(0, 12031).clear();
}

// The made-files message while the client's approval is awaited, for one and two persons, with and without
// reports, through the sending program or not.
TEST_F(VerzendTest, TheMadeFilesMessageNamesTheReportsAndWhatHappensNext) {
    Dir_Verzendverslag = "/verslagen/";
    VerzendverslagBestanden() = {"/verslagen/123456782W01-20.RTF", "/verslagen/111222333W01-20.RTF"};
    FiscaalPartnerschap = 2;
    const AnsiString Qtr = "\n\r\n\rNadat de klant akkoord heeft gegeven wordt de aangifte \n\rin de Communicatie Module geplaatst";
    const AnsiString Papier = "\n\r\n\rWacht met inzenden tot akkoord klant";
    struct Geval {
        bool A, E;
        const char* Verslag;
        const char* Medium;
        AnsiString Tekst;
    };
    const Geval Gevallen[] = {
        {true, true, "", "d", "De verzendbestanden zijn aangemaakt" + Qtr},
        {true, true, "j", "d",
         "De verzendbestanden en verzendverslagen zijn aangemaakt\n\r\n\rVerzendverslag aangever: \t123456782W01-20.RTF"
         "\n\rVerzendverslag partner:  \t111222333W01-20.RTF\n\rOpslaggebied: \t/verslagen/" + Qtr},
        {true, false, "", "p", "Het verzendbestand is aangemaakt" + Papier},
        {false, true, "j", "p",
         "Het verzendbestand en het verzendverslag zijn aangemaakt.\n\r\n\rVerzendverslag: \t111222333W01-20.RTF"
         "\n\rOpslaggebied: \t/verslagen/" + Papier},
    };
    for (const Geval& G : Gevallen) {
        AlgemeneCode(11034) = G.Verslag;
        PersoonsCode(0, 12031) = G.Medium;
        PersoonsCode(1, 12031) = G.Medium;
        EXPECT_EQ(AangemaaktTekst(G.A, G.E), G.Tekst);
    }
    PersoonsCode(0, 12031).clear();
    PersoonsCode(1, 12031).clear();
    AlgemeneCode(11034).clear();
    FiscaalPartnerschap = 0;
}

// ---- the road through the sending program

// A couple, both electronic through the sending program, without waiting: two send files placed with
// their waiting records, two result lines, the sending program's window, the return saved.
TEST_F(VerzendTest, ACoupleIsPlacedWithTheSendingProgramAtOnce) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    const fs::path Bestand = std::string(H.GeefHuidigBestand()) + ".A21a";
    ASSERT_TRUE(fs::exists(Bestand));
    const auto Voor = fs::last_write_time(Bestand);
    Meldingen.clear();
    Maak(H);
    ASSERT_EQ(Gestart("TdlgMaakVerzending"), 1);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 1);
    EXPECT_EQ(PersoonsItem(1, RunnummerItem), 1);
    const AnsiString NaamA = PersoonsTekst(0, 10031), NaamE = PersoonsTekst(1, 10031);
    EXPECT_EQ(NaamA.substr(0, 9), VerzendAangeverBsn);
    EXPECT_EQ(NaamA.substr(10), "01-20");
    EXPECT_EQ(NaamE.substr(0, 9), VerzendPartnerBsn);
    EXPECT_EQ(NaamE.substr(10), "01-20");
    // The sending program's copies, named after the message identifiers, as XBRL instances.
    std::vector<std::string> Verwacht{NaamA, NaamE};
    std::sort(Verwacht.begin(), Verwacht.end());
    std::vector<std::string> Geplaatst;
    for (const auto& E : fs::directory_iterator(Verzendmap())) Geplaatst.push_back(E.path().stem().string());
    std::sort(Geplaatst.begin(), Geplaatst.end());
    EXPECT_EQ(Geplaatst, Verwacht);
    for (const auto& E : fs::directory_iterator(Verzendmap())) {
        EXPECT_EQ(E.path().extension(), ".xbrl");
        EXPECT_EQ(VerzendLees(E.path()).rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
    }
    // The waiting records carry the request's fields.
    const std::vector<TStatusRec> Recs = Wachtlijst();
    ASSERT_EQ(Recs.size(), 2u);
    const AnsiString Bsns[] = {VerzendAangeverBsn, VerzendPartnerBsn};
    const AnsiString Namen[] = {NaamA, NaamE};
    const AnsiString Achternamen[] = {"Jansen", "de Vries"};
    for (int P = 0; P < 2; ++P) {
        const TStatusRec& R = Recs[static_cast<std::size_t>(P)];
        EXPECT_EQ(R.Tekst(TStatusIndeling::BerichtID), Namen[P]);
        EXPECT_EQ(R.Tekst(TStatusIndeling::FiNummer), Bsns[P]);
        EXPECT_EQ(R.Tekst(TStatusIndeling::Achternaam), Achternamen[P]);
        EXPECT_EQ(R.Tekst(TStatusIndeling::Naam), VerzendNaamVan(P));
        EXPECT_EQ(R.Tekst(TStatusIndeling::VerzendMedium), "d");
        EXPECT_EQ(R.Tekst(TStatusIndeling::GebruikPin), "");
        EXPECT_EQ(R.Tekst(TStatusIndeling::Bestandsnaam), NaamVanPad(H.GeefHuidigBestand()).substr(0, 40));
        EXPECT_EQ(R.Getal(TStatusIndeling::Runnummer), 1);
        EXPECT_EQ(R.Getal(TStatusIndeling::Jaar), 2020);
        EXPECT_EQ(R.Getal(TStatusIndeling::Periode), 40);
        EXPECT_EQ(R.Getal(TStatusIndeling::NummerVorm), 1);
        EXPECT_EQ(R.Getal(TStatusIndeling::KlantAkkoordVia), 0);
        EXPECT_EQ(R.ProgramID(), 192);
    }
    // The request itself: each names the other's file, to be sent.
    EXPECT_EQ(VerzendStatusrecs()[0].BerichtIDPartner, NaamE);
    EXPECT_EQ(VerzendStatusrecs()[1].BerichtIDPartner, NaamA);
    EXPECT_EQ(VerzendStatusrecs()[0].VerzendStatus, 100);
    // The lines, then the sending program's window; the return saved.
    const int Regels = Index("Aangifte ter verzending in QTR geplaatst");
    ASSERT_GE(Regels, 0);
    EXPECT_EQ(Meldingen[static_cast<std::size_t>(Regels)].Tekst,
              VerzendNaamVan(0) + " - Aangifte ter verzending in QTR geplaatst\r\n" + VerzendNaamVan(1) +
                  " - Aangifte ter verzending in QTR geplaatst");
    EXPECT_EQ(Index("Fout"), -1);
    EXPECT_EQ(VerzendprogrammaGetoond, 1);
    // Saved after the making; the placement marks the return changed again.
    EXPECT_NE(fs::last_write_time(Bestand), Voor);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(AlgemeneCode(11033), "");
    EXPECT_EQ(AlgemeneCode(11050), "");
    // One pass of the sending program processes both.
    VerwerktBeide();
}

// A couple swapped once through the menu and then sent: each person's send file is the message that person had
// before the swap (her wages of 20.000 and the 600 of the pair's deductible gifts the split page gives her stay
// hers), and one pass of the sending program processes both.
TEST_F(VerzendTest, ACoupleSwappedOnceIsSentWithEachPersonsOwnMessage) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    PersoonsTekst(0, 10114) = "J.";
    PersoonsTekst(1, 10114) = "A.";
    xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 30000}}, "Gemeente Utrecht");
    xbrlfixtures::XbrlKaart("0110.00", "E", {{3, 20000}}, "Ziekenhuis");
    xbrlfixtures::XbrlKaart("1471.00", "A", {{2, 1500}}, "Goede doelen");
    RekenAllesDoor();
    PersoonsItem(0, 6347) = 600;
    RekenAllesDoor();
    std::map<std::string, std::string> Voor;  // by the person's BSN
    for (int P = 0; P < 2; ++P) {
        TXbrl_Zel Bericht;
        ASSERT_TRUE(MaakXbrlAangifte(Bericht, static_cast<std::uint8_t>(P), nullptr));
        Voor[PersoonsTekst(P, 10028)] = std::string(Bericht.Tekst);
    }
    Gewijzigd = true;
    ASSERT_TRUE(H.Opslaan());
    Antwoorden.push_back(mrYes);
    H.Actie("axWisselAangeverPartner")->trigger();
    vq::processMessages();
    ASSERT_EQ(PersoonsTekst(0, 10028), VerzendPartnerBsn);
    // The pair's gifts above their threshold, 1.500 less 1 % of 50.000, are 1.000: the new filer gives 400 of them
    // to the new partner and keeps her 600.
    ASSERT_EQ(PersoonsItem(0, 6347), 400);
    Meldingen.clear();
    Maak(H);
    ASSERT_EQ(Gestart("TdlgMaakVerzending"), 1);
    EXPECT_EQ(Index("Fout"), -1);
    for (int P = 0; P < 2; ++P) {
        const AnsiString Bsn = PersoonsTekst(P, 10028);
        const fs::path Bestand = Verzendmap() / (std::string(PersoonsTekst(P, 10031)) + ".xbrl");
        ASSERT_TRUE(fs::exists(Bestand)) << Bestand;
        std::string Geplaatst = VerzendLees(Bestand);
        if (Geplaatst.ends_with("\r\n")) Geplaatst.resize(Geplaatst.size() - 2);  // the file's last line end
        EXPECT_EQ(Geplaatst, Voor[Bsn]) << "the message of " << Bsn;
    }
    VerwerktBeide();
}

// Waiting for the client: the files are kept, code 50 "j", the made-files message; the client's approval
// places them; a missing file not made again gives that person's error line.
TEST_F(VerzendTest, WaitingKeepsTheFilesUntilTheClientApproves) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    Wachten = "j";
    Meldingen.clear();
    Maak(H);
    const AnsiString NaamA = PersoonsTekst(0, 10031), NaamE = PersoonsTekst(1, 10031);
    EXPECT_TRUE(fs::exists(Verzendmap() / (NaamA + ".xbrl")));
    EXPECT_TRUE(fs::exists(Verzendmap() / (NaamE + ".xbrl")));
    EXPECT_TRUE(Wachtlijst().empty());
    EXPECT_EQ(AlgemeneCode(11050), "j");
    EXPECT_EQ(VerzendStatusrecs()[0].VerzendStatus, 10);
    EXPECT_EQ(VerzendStatusrecs()[0].KlantAkkoordVia, 100);  // general code 28 empty
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Tekst, "De verzendbestanden zijn aangemaakt\n\r\n\rNadat de klant akkoord heeft gegeven "
                                      "wordt de aangifte \n\rin de Communicatie Module geplaatst");
    EXPECT_EQ(VerzendprogrammaGetoond, 0);
    EXPECT_FALSE(Gewijzigd);

    // The client agrees: the approval dialog writes the answers; the files are placed from disk.
    AnsiString TijdensPlaatsen;
    AkkoordIngevuld("15032023");
    Meldingen.clear();
    H.Actie("axTerugkoppelingKlant")->setEnabled(true);
    H.Actie("axTerugkoppelingKlant")->trigger();
    vq::processMessages();
    const std::vector<TStatusRec> Recs = Wachtlijst();
    ASSERT_EQ(Recs.size(), 2u);
    EXPECT_EQ(Recs[0].Getal(TStatusIndeling::KlantAkkoordVia), 0);
    EXPECT_EQ(VerzendStatusrecs()[0].VerzendStatus, 100);
    EXPECT_EQ(Index(VerzendNaamVan(0) + " - Aangifte ter verzending in QTR geplaatst\r\n" + VerzendNaamVan(1) +
                    " - Aangifte ter verzending in QTR geplaatst"),
              0);
    EXPECT_EQ(AlgemeneCode(11033), "");
    EXPECT_EQ(AlgemeneCode(11050), "j");
    EXPECT_EQ(VerzendprogrammaGetoond, 1);

    // Again, with the partner's file gone and not made again: the filer's message, placed before, placed
    // again as the user says; the partner's error line.
    const AnsiString EerderAangever = "Dit verzendbestand is al eerder ter verzending in QTR geplaatst:\r\n" + VerzendNaamVan(0) +
                                      " (" + NaamA + ")\r\n\r\nWilt u het nogmaals plaatsen?";
    fs::remove(Verzendmap() / (NaamE + ".xbrl"));
    Antwoorden = {mrNo, mrYes};
    Meldingen.clear();
    H.Actie("axTerugkoppelingKlant")->setEnabled(true);
    H.Actie("axTerugkoppelingKlant")->trigger();
    vq::processMessages();
    ASSERT_EQ(Meldingen.size(), 3u);
    EXPECT_EQ(Meldingen[0].Tekst, "Het verzendbestand is niet gevonden:\r\n" + GeefVerzendMap() + NaamE +
                                      ".xbrl\r\nWilt u dit opnieuw aanmaken?");
    EXPECT_EQ(Meldingen[1].Tekst, EerderAangever);
    const AnsiString& Regels = Meldingen[2].Tekst;
    EXPECT_EQ(Regels.rfind(VerzendNaamVan(0) + " - Aangifte ter verzending in QTR geplaatst\r\n" + VerzendNaamVan(1) +
                               " - FOUT: ",
                           0),
              0u)
        << Regels;

    // The filer's file gone as well and made again: placed, and marked as made at approval time; the
    // partner's still missing.
    fs::remove(Verzendmap() / (NaamA + ".xbrl"));
    Binnen.erase("TdlgTerugkoppelingKlant");
    PersoonsCode(0, 12034).clear();
    PersoonsCode(1, 12034).clear();
    Antwoorden = {mrYes, mrNo, mrYes};
    Meldingen.clear();
    H.Actie("axTerugkoppelingKlant")->setEnabled(true);
    H.Actie("axTerugkoppelingKlant")->trigger();
    vq::processMessages();
    EXPECT_TRUE(fs::exists(Verzendmap() / (NaamA + ".xbrl")));
    EXPECT_EQ(PersoonsCode(0, 12034), "j");
    EXPECT_EQ(PersoonsCode(1, 12034), "");
    ASSERT_EQ(Meldingen.size(), 4u);
    EXPECT_EQ(Meldingen[2].Tekst, EerderAangever);
    EXPECT_EQ(Meldingen[3].Tekst.rfind(VerzendNaamVan(0) + " - Aangifte ter verzending in QTR geplaatst\r\n" +
                                           VerzendNaamVan(1) + " - FOUT: ",
                                       0),
              0u);
}

// A return locked after making its files keeps the client's answer: agreeing stores it in the file and locks
// the return again; not agreeing stores the refusal and leaves the return editable.
TEST_F(VerzendTest, ALockedReturnStoresTheClientsAnswer) {
    TZelHoofdForm& H = VergrendeldNaMaken();
    ASSERT_TRUE(H.AlleenLezen);
    const AnsiString Bestand = H.GeefHuidigBestand();
    const fs::path Pad = std::string(Bestand) + ".A21a";
    ASSERT_TRUE(fs::exists(Pad));
    const auto Beantwoord = [&](int Uitslag, const char* Letter, const char* Datum) {
        Antwoord["TdlgTerugkoppelingKlant"] = Uitslag;
        Binnen["TdlgTerugkoppelingKlant"] = [=](std::intptr_t) {
            for (int P = 0; P < 2; ++P) {
                PersoonsCode(P, 12034) = Letter;
                PersoonsTekst(P, 10136) = Datum;
            }
            AlgemeneCode(11033) = Uitslag == mrYes ? "j" : "";
        };
        H.Actie("axTerugkoppelingKlant")->setEnabled(true);
        H.Actie("axTerugkoppelingKlant")->trigger();
        vq::processMessages();
    };
    // What a copy of the file holds, read back into the return (the return's own file is ours while it is
    // editable).
    const auto LeesTerug = [&](const AnsiString& Naam, const char* Letter, const char* Datum) {
        for (int P = 0; P < 2; ++P) {
            PersoonsCode(P, 12034).clear();
            PersoonsTekst(P, 10136).clear();
        }
        Gewijzigd = false;
        ASSERT_TRUE(H.Leesgegevens(Naam)) << Naam;
        for (int P = 0; P < 2; ++P) {
            EXPECT_EQ(PersoonsCode(P, 12034), Letter) << P;
            EXPECT_EQ(PersoonsTekst(P, 10136), Datum) << P;
        }
        EXPECT_EQ(AlgemeneCode(11033), "");
    };
    // Agreeing: placed, and the return locked again with the answer in its file.
    Beantwoord(mrYes, "j", "15032021");
    EXPECT_EQ(Wachtlijst().size(), 2u);
    EXPECT_TRUE(H.AlleenLezen);
    const fs::path Kopie = root / "IB2020" / "Akkoord.A21a";
    fs::copy_file(Pad, Kopie);
    // Not agreeing on the locked return: the refusal stored, the return editable.
    Beantwoord(mrNo, "n", "16032021");
    EXPECT_FALSE(H.AlleenLezen);
    fs::copy_file(Pad, root / "IB2020" / "Afgekeurd.A21a");
    LeesTerug((root / "IB2020" / "Afgekeurd").string(), "n", "16032021");
    LeesTerug((root / "IB2020" / "Akkoord").string(), "j", "15032021");
}

// A return locked after making its files for the client's approval (its read-only attribute, no lock of ours), and
// meanwhile a colleague holds its lock. The client's answer, agreeing or not, reads the return again to store it, and
// so do making the send files again ("Ontgrendelen") and "Ontgrendelen aangifte": each meets the colleague's lock.
// "Bestand niet openen": the program says that the return could not be opened again, and it stays open as it stood,
// read-only, with the answer it had before the dialog. "Bestand als Alleen-lezen openen": the return stays open
// read-only, as the user chose. Either way nothing is placed, made or saved: the return's file keeps its bytes and its
// read-only attribute, the colleague's lock stays.
TEST_F(VerzendTest, AnAnswerOnALockedReturnThatAColleagueHoldsStoresNothing) {
    constexpr int OpnieuwMaken = 0, Ontgrendelen = -1;
    const struct {
        const char* Wat;
        int Uitslag;  // the client's answer, or OpnieuwMaken or Ontgrendelen
        int Keuze;    // at the colleague's lock
    } Gevallen[] = {{"agrees, not opened", mrYes, 0},
                    {"does not agree, not opened", mrNo, 0},
                    {"agrees, opened read-only", mrYes, 1},
                    {"made again, opened read-only", OpnieuwMaken, 1},
                    {"unlocked, not opened", Ontgrendelen, 0},
                    {"unlocked, opened read-only", Ontgrendelen, 1}};
    for (const auto& G : Gevallen) {
        SCOPED_TRACE(G.Wat);
        TZelHoofdForm& H = VergrendeldNaMaken();
        ASSERT_TRUE(H.AlleenLezen);
        const AnsiString Bestand = H.GeefHuidigBestand();
        const std::string Pad = std::string(Bestand) + ".A21a";
        ASSERT_TRUE(rt::files::isReadOnly(Pad));
        const std::string Collega = "//collega/d/IB2020/Jansen\r\n";
        ASSERT_TRUE(rt::files::createExclusive(Lockbestand(Bestand), Collega));
        const std::string Bytes = VerzendLees(Pad);
        Antwoord["TdlgTerugkoppelingKlant"] = G.Uitslag;
        Binnen["TdlgTerugkoppelingKlant"] = [&G](std::intptr_t) {
            for (int P = 0; P < 2; ++P) {
                PersoonsCode(P, 12034) = G.Uitslag == mrYes ? "j" : "n";
                PersoonsTekst(P, 10136) = "15032021";
            }
            AlgemeneCode(11033) = G.Uitslag == mrYes ? "j" : "";
        };
        Dialogen.clear();
        Keuzes = {G.Keuze};
        Meldingen.clear();
        if (G.Uitslag == Ontgrendelen) {
            H.Actie("axOntgrendel")->setEnabled(true);
            H.Actie("axOntgrendel")->trigger();
        } else if (G.Uitslag != OpnieuwMaken) {
            H.Actie("axTerugkoppelingKlant")->setEnabled(true);
            H.Actie("axTerugkoppelingKlant")->trigger();
        } else {
            Antwoorden = {mrYes};  // made before: again
            Maak(H);
        }
        vq::processMessages();
        std::vector<AnsiString> Teksten;
        for (const auto& M : Meldingen) Teksten.push_back(M.Tekst);
        // Unlocking a return sent before first says what a changed return sent after the assessment becomes.
        if (G.Uitslag == Ontgrendelen) {
            ASSERT_FALSE(Teksten.empty());
            EXPECT_EQ(Teksten[0].rfind(VerzendNotitie, 0), 0u);
            Teksten.erase(Teksten.begin());
        }
        std::vector<AnsiString> Verwacht;
        if (G.Uitslag == OpnieuwMaken)
            Verwacht.push_back(
                "De verzendbestand(en) zijn al eerder gemaakt.\r\nWilt u de verzendbestanden nogmaals aanmaken?");
        if (G.Keuze == 0)
            Verwacht.push_back("Het bestand " + Pad +
                               " kon niet opnieuw worden geopend.\r\nDe aangifte blijft alleen-lezen geopend.");
        EXPECT_EQ(Teksten, Verwacht);
        EXPECT_EQ(Gestart("TdlgMaakVerzending"), 0);
        EXPECT_TRUE(Wachtlijst().empty());
        EXPECT_EQ(H.GeefHuidigBestand(), Bestand);
        EXPECT_TRUE(H.AlleenLezen);
        EXPECT_FALSE(Gewijzigd);
        for (int P = 0; P < 2; ++P) {
            EXPECT_EQ(PersoonsCode(P, 12034), "") << P;
            EXPECT_EQ(PersoonsTekst(P, 10136), "") << P;
        }
        EXPECT_EQ(AlgemeneCode(11033), "");
        EXPECT_TRUE(rt::files::isReadOnly(Pad));
        EXPECT_EQ(VerzendLees(Pad), Bytes);
        EXPECT_EQ(VerzendLees(Lockbestand(Bestand)), Collega);
        StopZel();
        rt::files::setReadOnly(Pad, false);
        fs::remove_all(root / "IB2020");
        fs::remove_all(root / "qtr");
    }
}

// The couple's return with wages, its messages made and kept for the client's approval and the return locked; then
// its file is made immutable (its flag and bytes cannot change and nothing is renamed over it; its folder stays
// writable). The client agrees in the real approval dialog. Reading the return again to store the answer claims it
// and says that its read-only flag stays; the messages are placed, and the save that records the approval fails with
// the save's message, which says what it leaves undone. The return stays open, editable and changed, holding the
// approval (each person's answer and its date) and its placing; its file keeps its bytes and its flag.
TEST_F(VerzendTest, TheApprovalOfAnImmutableReturnStaysInTheOpenChangedReturnAndItsFailedSaveIsShown) {
    TZelHoofdForm& H = MetLoonVergrendeldNaMaken();
    ASSERT_TRUE(H.AlleenLezen);
    const AnsiString Aangifte = H.GeefHuidigBestand();
    const AnsiString Bestand = H.AangifteBestand();
    const std::string Bytes = VerzendLees(std::string(Bestand));
    struct Onveranderlijk {
        AnsiString Pad;
        ~Onveranderlijk() { rt::files::setUnchangeableForTesting(Pad, false); }
    } Vast{Bestand};
    rt::files::setUnchangeableForTesting(Bestand);
    H.Actie("axTerugkoppelingKlant")->setEnabled(true);
    KlantGaatAkkoord(H);
    std::vector<AnsiString> Teksten;
    for (const auto& M : Meldingen) Teksten.push_back(M.Tekst);
    // EPERM, and a file without write bits, are error 5.
    EXPECT_EQ(Teksten, (std::vector<AnsiString>{
                           "Fout bij controle bestand:\r\n" + Bestand + "\r\nToegang geweigerd.",
                           GeplaatstRegels(true),
                           "Fout bij het opslaan van " + Aangifte + "\n\r" + Bestand + "\r\nToegang geweigerd.\r\n\r\n" +
                               NietOpgeslagenNaPlaatsen}));
    ASSERT_EQ(Meldingen.size(), 3u);
    EXPECT_EQ(Meldingen[2].Soort, mtError);
    EXPECT_EQ(Wachtlijst().size(), 2u);
    EXPECT_EQ(H.GeefHuidigBestand(), Aangifte);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_TRUE(Gewijzigd);
    for (int P = 0; P < 2; ++P) {
        EXPECT_EQ(PersoonsCode(P, 12034), "j") << P;
        EXPECT_EQ(PersoonsTekst(P, 10136), Vandaag()) << P;
    }
    // Placed: the approval's action is done.
    EXPECT_EQ(AlgemeneCode(11050), "j");
    EXPECT_EQ(AlgemeneCode(11033), "");
    EXPECT_EQ(VerzendLees(std::string(Bestand)), Bytes);
    EXPECT_TRUE(rt::files::isReadOnly(Bestand));
}

// A file made unchangeable as the system's immutable flag leaves it: by chattr where the test may (a root process on a
// file system that keeps the flag), else by the run-time layer's hook, which plays it alike; made changeable again
// by Hef or at the end.
class TOnveranderlijkBestand {
public:
    explicit TOnveranderlijkBestand(AnsiString Pad) : pad_(std::move(Pad)) {
        chattr_ = std::filesystem::exists(Chattr) &&
                  rt::process::startAndWait(rt::process::CommandLine{Chattr, {"+i", pad_}}) == 0;
        if (!chattr_) rt::files::setUnchangeableForTesting(pad_);
    }
    ~TOnveranderlijkBestand() { Hef(); }
    TOnveranderlijkBestand(const TOnveranderlijkBestand&) = delete;
    TOnveranderlijkBestand& operator=(const TOnveranderlijkBestand&) = delete;
    void Hef() {
        if (!actief_) return;
        actief_ = false;
        if (chattr_) rt::process::startAndWait(rt::process::CommandLine{Chattr, {"-i", pad_}});
        else rt::files::setUnchangeableForTesting(pad_, false);
    }

private:
    static constexpr const char* Chattr = "/usr/bin/chattr";
    AnsiString pad_;
    bool chattr_ = false;
    bool actief_ = true;
};

// The locked couple's return, its messages waiting for the client, made unchangeable; the client agrees in the real
// approval dialog: the reading again to store the answer cannot lift the file's read-only flag, the messages are
// placed and the save that records the approval fails, said with what it leaves undone. The return stays open and
// editable with the approval, and shows what its file is: read-only (" (alleen-lezen)" in the title, "Ontgrendelen
// aangifte" offered). Ctrl+S while the file stays unchangeable says the failure again and keeps the changes; once it
// is changeable again, Ctrl+S lifts the flag and saves the approval under the return's own name, without a word:
// the file holds each person's answer and its date.
TEST_F(VerzendTest, AnApprovalAnUnchangeableFileRefusedIsSavedByCtrlSOnceTheFileIsChangeableAgain) {
    TZelHoofdForm& H = MetLoonVergrendeldNaMaken();
    ASSERT_TRUE(H.AlleenLezen);
    const AnsiString Aangifte = H.GeefHuidigBestand();
    const AnsiString Bestand = H.AangifteBestand();
    const std::string Bytes = VerzendLees(std::string(Bestand));
    TOnveranderlijkBestand Vast(Bestand);
    H.Actie("axTerugkoppelingKlant")->setEnabled(true);
    KlantGaatAkkoord(H);
    const AnsiString Mislukt =
        "Fout bij het opslaan van " + Aangifte + "\n\r" + Bestand + "\r\nToegang geweigerd.\r\n\r\n" + NietOpgeslagenNaPlaatsen;
    ASSERT_EQ(Meldingen.size(), 3u);
    EXPECT_EQ(Meldingen[2].Tekst, Mislukt);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(rt::files::isReadOnly(Bestand));
    const auto Titel = [&H] { return vq::ansi(H.windowTitle()); };
    EXPECT_EQ(Titel().find(Aangifte + " (alleen-lezen)"), Titel().size() - Aangifte.size() - 15) << Titel();
    EXPECT_TRUE(H.Actie("axOntgrendel")->isVisible());
    EXPECT_FALSE(H.Actie("axVergrendel")->isVisible());

    const auto CtrlS = [&H] {
        H.activateWindow();
        QApplication::setActiveWindow(&H);
        vq::processMessages();
        QWidget* W = QApplication::focusWidget();
        QTest::keyClick(W ? W : &H, Qt::Key_S, Qt::ControlModifier);
        vq::processMessages();
    };
    Meldingen.clear();
    CtrlS();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, Mislukt);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(VerzendLees(std::string(Bestand)), Bytes);

    Vast.Hef();
    Meldingen.clear();
    CtrlS();
    EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? "" : Meldingen[0].Tekst);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_FALSE(rt::files::isReadOnly(Bestand));
    EXPECT_EQ(Titel().find("(alleen-lezen)"), std::string::npos) << Titel();
    vq::processMessages();
    EXPECT_TRUE(H.Actie("axVergrendel")->isVisible());
    EXPECT_FALSE(H.Actie("axOntgrendel")->isVisible());
    // The file holds the approval: read again from it.
    for (int P = 0; P < 2; ++P) {
        PersoonsCode(P, 12034).clear();
        PersoonsTekst(P, 10136).clear();
    }
    ASSERT_TRUE(H.VraagOpslaan());
    ASSERT_TRUE(H.Leesgegevens(Aangifte));
    for (int P = 0; P < 2; ++P) {
        EXPECT_EQ(PersoonsCode(P, 12034), "j") << P;
        EXPECT_EQ(PersoonsTekst(P, 10136), Vandaag()) << P;
    }
    EXPECT_EQ(H.GeefHuidigBestand(), Aangifte);
}

// A locked return whose messages are placed at the client's approval but whose save then fails: the failure is
// shown once, and says that the messages are placed while the approval is not saved and the return not locked.
// The approval lives in memory only; the adviser discards it by reading the return again. The next approval
// finds the messages in the sending program's list and places them again only when the adviser says so.
TEST_F(VerzendTest, AnApprovalWhoseSaveFailsAfterPlacingSaysSoAndIsNotPlacedAgainUnasked) {
    TZelHoofdForm& H = VergrendeldNaMaken();
    ASSERT_TRUE(H.AlleenLezen);
    const AnsiString NaamA = PersoonsTekst(0, 10031), NaamE = PersoonsTekst(1, 10031);
    struct Opruimen {
        ~Opruimen() { rt::files::setAtomicSaveFaultForTesting(0); }
    } Herstel;
    // The disk fills up once the placing is shown: the save that follows fails.
    ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType S, TMsgDlgButtons K, Int32) {
        Meldingen.push_back({T, S, K});
        if (T == GeplaatstRegels(true)) rt::files::setAtomicSaveFaultForTesting(ENOSPC);
        if (Antwoorden.empty()) return (K & mbNo) ? mrNo : mrOk;
        const Int32 A = Antwoorden.front();
        Antwoorden.pop_front();
        return A;
    });
    AkkoordIngevuld("15032021");
    const auto Akkoord = [&] {
        Meldingen.clear();
        H.Actie("axTerugkoppelingKlant")->setEnabled(true);
        H.Actie("axTerugkoppelingKlant")->trigger();
        vq::processMessages();
    };
    Akkoord();
    rt::files::setAtomicSaveFaultForTesting(0);
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Tekst, GeplaatstRegels(true));
    // The save's heading names the return once; after it the file that failed and the system's reason (ENOSPC is
    // error 112), then what the failure leaves undone.
    EXPECT_EQ(Meldingen[1].Tekst, "Fout bij het opslaan van " + H.GeefHuidigBestand() + "\n\r" + H.AangifteBestand() +
                                      "\r\nEr is onvoldoende ruimte op de schijf.\r\n\r\n" + NietOpgeslagenNaPlaatsen);
    EXPECT_EQ(Meldingen[1].Soort, mtError);
    EXPECT_EQ(Wachtlijst().size(), 2u);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_TRUE(Gewijzigd);

    // Discarded: asked on closing, not saved; opened again, the file as it was, without the answers.
    const AnsiString Aangifte = H.GeefHuidigBestand();
    Antwoorden = {mrNo};
    ASSERT_TRUE(H.VraagOpslaan());
    ASSERT_TRUE(H.Leesgegevens(Aangifte));
    EXPECT_EQ(PersoonsCode(0, 12034), "");
    EXPECT_EQ(AlgemeneCode(11050), "j");

    // Approved again: asked first. No: nothing placed again, the lines say so, the approval recorded.
    const AnsiString Vraag = NogmaalsPlaatsenVraag(NaamA, NaamE);
    const fs::path BestandA = Verzendmap() / (NaamA + ".xbrl");
    const auto Tijd = fs::last_write_time(BestandA);
    Antwoorden = {mrNo};
    Akkoord();
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Tekst, Vraag);
    EXPECT_EQ(Meldingen[0].Knoppen, mbYesNo);
    EXPECT_EQ(Meldingen[1].Tekst, GeplaatstRegels(false));
    EXPECT_EQ(fs::last_write_time(BestandA), Tijd);
    EXPECT_EQ(PersoonsCode(0, 12034), "j");
    EXPECT_EQ(Wachtlijst().size(), 2u);
    // Yes: placed again.
    Antwoorden = {mrYes};
    Akkoord();
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Tekst, Vraag);
    EXPECT_EQ(Meldingen[1].Tekst, GeplaatstRegels(true));
    EXPECT_EQ(Wachtlijst().size(), 2u);
}

// After the client's approval placed the messages of a locked return, the save that records the approval and
// locks the return again fails in one of several ways: the return file was made read-only, the disk is full, a
// colleague took the return over (their lock in place of ours, as "Bestand vrijgeven en openen" leaves it), or
// the return's folder was replaced by a link to a copy of it, or by a copy that holds our lock too (a cp -a copy,
// a link to one, a new folder with only our lock's bytes), into which nothing is written. Every way says it in
// the save's one failure message: the reason, then that the messages are placed and the approval is not saved.
// None offers another name (a Yes to such an offer would be given here, with a name to save under), and no return
// file anywhere holds the approval: each is byte for byte as before the approval. The next approval finds the
// messages in the sending program's list and asks before placing them again.
TEST_F(VerzendTest, EveryFailedSaveOfAPlacedApprovalSaysOnceThatTheApprovalIsNotSaved) {
    TZelHoofdForm& H = AangifteMetLoon();
    Wachten = "j";
    Vergrendelen = "j";
    struct Opruimen {
        ~Opruimen() {
            rt::files::setAtomicSaveFaultForTesting(0);
            ++modaaltest::Ronde;
        }
    } Herstel;
    const AnsiString Aangifte = H.GeefHuidigBestand();
    const Faalweg Gevallen[] = {AlleenLezen, SchijfVol, DoorCollega, MapIsKoppeling, KopieMetLock,
                                KoppelingNaarKopieMetLock, NieuweMapMetLock};
    const char* const Namen[] = {"the return file made read-only",
                                 "the disk full",
                                 "taken over by a colleague",
                                 "the folder replaced by a link to a copy",
                                 "the folder replaced by a cp -a copy with our lock",
                                 "the folder replaced by a link to a cp -a copy with our lock",
                                 "the folder replaced by a new folder with our lock's bytes"};
    BreekBijDePlaatsing(Aangifte);
    for (const Faalweg Hoe : Gevallen) {
        SCOPED_TRACE(Namen[Hoe]);
        const AnsiString Reden = FaalReden(Hoe, H.AangifteBestand());
        // Made through the send dialog's stand-in, waiting for the client, and the return locked.
        Neem("TdlgMaakVerzending");
        fs::remove(Data() / "Status" / "Waiting.bpi");
        if (AlgemeneCode(11050) == "j") Antwoorden = {mrYes};  // made again
        Maak(H);
        Antwoorden.clear();
        ASSERT_EQ(AlgemeneCode(11050), "j");
        ASSERT_TRUE(H.AlleenLezen);
        RegistreerHoofdActies();
        const AnsiString NaamA = PersoonsTekst(0, 10031), NaamE = PersoonsTekst(1, 10031);
        // A colleague's copy of the return's folder beside it.
        KopieVanMap();
        const auto Voor = Aangiften();

        // The client agrees in the real approval dialog; its OK places the messages and saves the approval.
        BreekNaPlaatsen = Hoe;
        Antwoorden = {mrOk, mrYes};
        Bestandskeuzes = {QString::fromStdString((Map() / "Anders.A21a").string())};
        Bestandsdialogen.clear();
        H.Actie("axTerugkoppelingKlant")->setEnabled(true);
        KlantGaatAkkoord(H);
        Antwoorden.clear();
        Bestandskeuzes.clear();
        ASSERT_FALSE(BreekNaPlaatsen);
        ASSERT_EQ(Meldingen.size(), 2u);
        EXPECT_EQ(Meldingen[0].Tekst, GeplaatstRegels(true));
        EXPECT_EQ(Meldingen[1].Tekst, "Fout bij het opslaan van " + Aangifte + "\n\r" + Reden + "\r\n\r\n" + NietOpgeslagenNaPlaatsen);
        EXPECT_EQ(Meldingen[1].Soort, mtError);
        EXPECT_EQ(Meldingen[1].Knoppen, mbOK | mbHelp);
        EXPECT_TRUE(Bestandsdialogen.empty());
        EXPECT_EQ(Wachtlijst().size(), 2u);
        // The approval lives in memory only, in the return that stays open and changed.
        EXPECT_EQ(PersoonsCode(0, 12034), "j");
        EXPECT_FALSE(H.AlleenLezen);
        EXPECT_TRUE(Gewijzigd);
        // A later save while the approval stays unsaved says the same and offers no other name: a Yes to such
        // an offer and the name chosen would put the approval in Anders.A21a.
        Meldingen.clear();
        Antwoorden = {mrYes};
        Bestandskeuzes = {QString::fromStdString((Map() / "Anders.A21a").string())};
        EXPECT_FALSE(H.Opslaan());
        Antwoorden.clear();
        Bestandskeuzes.clear();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het opslaan van " + Aangifte + "\n\r" + Reden + "\r\n\r\n" + NietOpgeslagenNaPlaatsen);
        EXPECT_EQ(Meldingen[0].Knoppen, mbOK | mbHelp);
        EXPECT_TRUE(Bestandsdialogen.empty());
        EXPECT_TRUE(Gewijzigd);
        Heel(Hoe, Aangifte);
        EXPECT_EQ(Aangiften(), Voor);

        // The next approval asks first; No places nothing again.
        const fs::path BestandA = Verzendmap() / (NaamA + ".xbrl");
        const auto Tijd = fs::last_write_time(BestandA);
        Antwoorden = {mrNo};
        ASSERT_TRUE(H.Actie("axTerugkoppelingKlant")->isEnabled());
        KlantGaatAkkoord(H);
        ASSERT_EQ(Meldingen.size(), 2u);
        EXPECT_EQ(Meldingen[0].Tekst, NogmaalsPlaatsenVraag(NaamA, NaamE));
        EXPECT_EQ(Meldingen[0].Knoppen, mbYesNo);
        EXPECT_EQ(Meldingen[1].Tekst, GeplaatstRegels(false));
        EXPECT_EQ(fs::last_write_time(BestandA), Tijd);
        EXPECT_EQ(Wachtlijst().size(), 2u);

        // For the next case: the changes discarded, the colleague gone, the return read again.
        Antwoorden = {mrNo};
        ASSERT_TRUE(H.VraagOpslaan());
        if (Hoe == DoorCollega) fs::remove(Lockbestand(Aangifte));
        ASSERT_TRUE(H.Leesgegevens(Aangifte));
        ASSERT_FALSE(H.AlleenLezen);
    }
}

// ---- closing and saving as after a placed approval whose save failed

namespace {

// How the user closes: with automatic save on (the save is tried at once), or with it off, answering the save
// question "Nee" (closed unsaved) or "Ja" (the save tried).
enum class Sluitwijze { Automatisch, NeeOpDeVraag, JaOpDeVraag };

struct TSluitGeval {
    const char* Wat;
    VerzendTest::Faalweg Hoe;
    Sluitwijze Wijze;
    bool Vergrendeld = true;  // the road that locks the return after sending, or the one that leaves it open
};

struct NaMislukteAkkoordopslag : VerzendTest, ::testing::WithParamInterface<TSluitGeval> {
    void TearDown() override {
        rt::files::setAtomicSaveFaultForTesting(0);
        ++modaaltest::Ronde;
        VerzendTest::TearDown();
    }
};

}  // namespace

// The save that records the client's approval failed after the messages were placed, in each of the four ways;
// the save would fail again at the close (a return taken over never saves again). Every close says once, in one
// message, what stays undone; a close the user declines leaves the program open with the approval in memory, and
// the close the user accepts ends the program without saving: no return file anywhere holds the approval, and
// only a lock of this program's own is released (a colleague's, or the one in the folder the link leads to, stays).
// On the road that leaves the return open after sending, the approval is only marked as a change; a colleague
// takes the return over (or the disk is full) before the close, whose save then fails the same way, and the close
// says what stays undone as on the locked road: the approval, not a lock.
TEST_P(NaMislukteAkkoordopslag, TheProgramClosesAfterSayingOnceWhatStaysUndone) {
    const TSluitGeval& G = GetParam();
    TZelHoofdForm& H = PlaatsingWaarvanDeOpslagMislukt(G.Hoe, G.Vergrendeld);
    const AnsiString Aangifte = H.GeefHuidigBestand();
    const AnsiString Reden = FaalReden(G.Hoe, H.AangifteBestand());
    H.SetAutomatischOpslaan(G.Wijze == Sluitwijze::Automatisch);
    const AnsiString Vraag = AnsiString("Halvert Desktop ZEL Programma 2021 Classic : U heeft gegevens gewijzigd\n\rmaar het bestand nog niet "
                                        "opgeslagen.\n\r") +
                             NietOpgeslagen + "\n\rWilt u het bestand opslaan?";
    const auto Fout = [&](bool MetGevolg) {
        return "Fout bij het opslaan van " + Aangifte + "\n\r" + Reden +
               (MetGevolg ? "\r\n\r\n" + NietOpgeslagen : AnsiString()) +
               "\r\n\r\nWilt u het bestand sluiten zonder op te slaan?";
    };
    // Per way of closing: the answers that keep the program open, those that close it, and the messages of either
    // close, each of which names what stays undone once.
    std::deque<Int32> Blijven, Sluiten;
    std::vector<AnsiString> Verwacht;
    switch (G.Wijze) {
        case Sluitwijze::Automatisch:
            Blijven = {mrNo};
            Sluiten = {mrYes};
            Verwacht = {Fout(true)};
            break;
        case Sluitwijze::NeeOpDeVraag:
            Blijven = {mrCancel};
            Sluiten = {mrNo};
            Verwacht = {Vraag};
            break;
        case Sluitwijze::JaOpDeVraag:
            Blijven = {mrYes, mrNo};
            Sluiten = {mrYes, mrYes};
            Verwacht = {Vraag, Fout(false)};
            break;
    }
    const auto Teksten = [&] {
        std::vector<AnsiString> T;
        for (const auto& M : VanDeAangifte(G.Hoe)) T.push_back(M.Tekst);
        return T;
    };

    // Declined: the program stays open, the return changed, the approval in memory.
    Antwoorden = Blijven;
    EXPECT_FALSE(H.close());
    EXPECT_TRUE(Antwoorden.empty());
    EXPECT_EQ(Teksten(), Verwacht);
    EXPECT_TRUE(H.isVisible());
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(PersoonsCode(0, 12034), "j");
    EXPECT_EQ(HuidigBestand, Aangifte);

    // Accepted: the same said once more, and the program ends.
    Meldingen.clear();
    Antwoorden = Sluiten;
    EXPECT_TRUE(H.close());
    EXPECT_TRUE(Antwoorden.empty());
    EXPECT_EQ(Teksten(), Verwacht);
    EXPECT_EQ(Index(NietOpgeslagen), 0);
    EXPECT_EQ(std::count_if(Meldingen.begin(), Meldingen.end(),
                            [this](const auto& M) { return M.Tekst.find(NietOpgeslagen) != std::string::npos; }),
              1);
    for (const auto& M : VanDeAangifte(G.Hoe)) {
        const bool IsFout = M.Tekst.rfind("Fout", 0) == 0;
        EXPECT_EQ(M.Soort, IsFout ? mtError : mtConfirmation) << M.Tekst;
        EXPECT_EQ(M.Knoppen, IsFout ? (mbYes | mbNo) : (mbYes | mbNo | mbCancel)) << M.Tekst;
    }
    EXPECT_FALSE(H.isVisible());
    switch (G.Hoe) {
        case AlleenLezen:
        case SchijfVol:
            EXPECT_FALSE(fs::exists(Lockbestand(Aangifte)));
            break;
        case DoorCollega:
            EXPECT_EQ(VerzendLees(Lockbestand(Aangifte)), "//collega/d/IB2020/Jansen\r\n");
            break;
        case MapIsKoppeling:
            // The copy was made of the return locked, without a lock; nothing was made there through the link.
            EXPECT_FALSE(fs::exists(Kopie() / "Jansen.A21$"));
            break;
        case KopieMetLock:
        case KoppelingNaarKopieMetLock:
        case NieuweMapMetLock:
            // Our lock went from the folder moved aside; the copy of it stays where it was put.
            EXPECT_FALSE(fs::exists(Eigen() / "Jansen.A21$"));
            break;
    }
    StopZel();
    Heel(G.Hoe, Aangifte);
    EXPECT_EQ(Aangiften(), VoorHetAkkoord);
}

INSTANTIATE_TEST_SUITE_P(
    OpElkeWeg, NaMislukteAkkoordopslag,
    ::testing::ValuesIn(std::vector<TSluitGeval>{
        {"ReadOnlyAutosave", VerzendTest::AlleenLezen, Sluitwijze::Automatisch},
        {"ReadOnlyAskedNo", VerzendTest::AlleenLezen, Sluitwijze::NeeOpDeVraag},
        {"ReadOnlyAskedYes", VerzendTest::AlleenLezen, Sluitwijze::JaOpDeVraag},
        {"DiskFullAutosave", VerzendTest::SchijfVol, Sluitwijze::Automatisch},
        {"DiskFullAskedNo", VerzendTest::SchijfVol, Sluitwijze::NeeOpDeVraag},
        {"DiskFullAskedYes", VerzendTest::SchijfVol, Sluitwijze::JaOpDeVraag},
        {"TakenOverAutosave", VerzendTest::DoorCollega, Sluitwijze::Automatisch},
        {"TakenOverAskedNo", VerzendTest::DoorCollega, Sluitwijze::NeeOpDeVraag},
        {"TakenOverAskedYes", VerzendTest::DoorCollega, Sluitwijze::JaOpDeVraag},
        {"FolderALinkAutosave", VerzendTest::MapIsKoppeling, Sluitwijze::Automatisch},
        {"FolderALinkAskedNo", VerzendTest::MapIsKoppeling, Sluitwijze::NeeOpDeVraag},
        {"FolderALinkAskedYes", VerzendTest::MapIsKoppeling, Sluitwijze::JaOpDeVraag},
        {"FolderACopyWithOurLockAutosave", VerzendTest::KopieMetLock, Sluitwijze::Automatisch},
        {"FolderALinkToACopyWithOurLockAskedYes", VerzendTest::KoppelingNaarKopieMetLock, Sluitwijze::JaOpDeVraag},
        {"FolderNewWithOurLockAskedNo", VerzendTest::NieuweMapMetLock, Sluitwijze::NeeOpDeVraag},
        {"UnlockedTakenOverAutosave", VerzendTest::DoorCollega, Sluitwijze::Automatisch, false},
        {"UnlockedTakenOverAskedNo", VerzendTest::DoorCollega, Sluitwijze::NeeOpDeVraag, false},
        {"UnlockedTakenOverAskedYes", VerzendTest::DoorCollega, Sluitwijze::JaOpDeVraag, false},
        {"UnlockedDiskFullAskedYes", VerzendTest::SchijfVol, Sluitwijze::JaOpDeVraag, false},
    }),
    [](const ::testing::TestParamInfo<TSluitGeval>& I) { return std::string(I.param.Wat); });

namespace {

struct AutomatischNaAkkoord : VerzendTest, ::testing::WithParamInterface<bool> {
    void TearDown() override {
        ++modaaltest::Ronde;
        VerzendTest::TearDown();
    }
};

}  // namespace

// The 5-minute save after the client's approval was placed and a colleague took the return over. On the road that
// locks the return after sending, the approval's own save already said what stays undone, and the timer says
// nothing more: its failures only go to the log. On the road that leaves the return open nothing was said yet, and
// the timer's first failure says it, once. The approval stays in memory, the return changed.
TEST_P(AutomatischNaAkkoord, TheFiveMinuteSaveSaysOnceWhatStaysUndone) {
    const bool Vergrendeld = GetParam();
    TZelHoofdForm& H = PlaatsingWaarvanDeOpslagMislukt(DoorCollega, Vergrendeld);
    H.SetAutomatischOpslaan(true);
    for (int I = 0; I < 3; ++I) EXPECT_FALSE(H.AutomatischOpslaan());
    std::vector<AnsiString> Teksten;
    for (const auto& M : Meldingen) Teksten.push_back(M.Tekst);
    std::vector<AnsiString> Verwacht;
    if (!Vergrendeld)
        Verwacht = {"Fout bij het opslaan van " + H.GeefHuidigBestand() + "\n\r" + OvergenomenReden + "\r\n\r\n" +
                    NietOpgeslagen};
    EXPECT_EQ(Teksten, Verwacht);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(PersoonsCode(0, 12034), "j");
    EXPECT_EQ(VerzendLees(Lockbestand(H.GeefHuidigBestand())), "//collega/d/IB2020/Jansen\r\n");
    // Closed without saving, as the close then offers.
    Antwoorden = {mrYes};
    EXPECT_TRUE(H.close());
    StopZel();
    EXPECT_EQ(Aangiften(), VoorHetAkkoord);
}

INSTANTIATE_TEST_SUITE_P(OpElkeWeg, AutomatischNaAkkoord, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& I) { return I.param ? "Locked" : "Unlocked"; });

namespace {

struct TOpslaanAlsGeval {
    const char* Wat;
    VerzendTest::Faalweg Hoe;
    Int32 Antwoord;  // to the question whether what was not saved goes into the new file
    bool Vergrendeld = true;  // the road that locks the return after sending, or the one that leaves it open
};

struct OpslaanAlsNaMislukteAkkoordopslag : VerzendTest, ::testing::WithParamInterface<TOpslaanAlsGeval> {
    void TearDown() override {
        rt::files::setAtomicSaveFaultForTesting(0);
        ++modaaltest::Ronde;
        VerzendTest::TearDown();
    }
};

}  // namespace

// "Opslaan als" from the menu after the failed save of a placed approval, to "Anders" beside the return: it first
// says that what was not saved (the approval, and the placing's mark) goes into the new file. "Ja" writes it there,
// and the open return is then that file; "Nee" writes nothing and keeps the return as it was, still changed. On the
// road where the return's folder was replaced by a link, the save refuses the folder, and so does "Opslaan als":
// neither the return's own name nor another is written through the link, until a folder elsewhere is chosen. The
// return's own file, and the colleague's copy, stay byte for byte as before the approval. On the road that leaves
// the return open after sending, a colleague takes the return over after the approval was placed: "Opslaan als"
// asks the same before the approval goes into the new file.
TEST_P(OpslaanAlsNaMislukteAkkoordopslag, SaysTheApprovalGoesIntoTheNewFileAndNeverWritesThroughTheLink) {
    const TOpslaanAlsGeval& G = GetParam();
    TZelHoofdForm& H = PlaatsingWaarvanDeOpslagMislukt(G.Hoe, G.Vergrendeld);
    const AnsiString Aangifte = H.GeefHuidigBestand();
    const bool Koppeling = G.Hoe == MapIsKoppeling;
    fs::create_directories(root / "elders");
    // Through the link only the folder the link replaced is refused: a folder elsewhere is written.
    const fs::path Doel = Koppeling ? root / "elders" / "Anders" : Map() / "Anders";
    const AnsiString Nieuw = pad(Doel);
    const AnsiString Geweigerd = "Het opslaggebied (" + pad(Map()) +
                                 "/) is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend en wordt niet "
                                 "gebruikt.\r\nKies een andere map.";
    const AnsiString Vraag = NietOpgeslagen + "\r\n\r\nWat niet is opgeslagen, komt nu in " + Nieuw +
                             " en niet in " + Aangifte + ".\r\nWilt u het bestand onder deze naam opslaan?";
    std::vector<AnsiString> Verwacht;
    if (Koppeling) {
        // The colleague's copy of the return is theirs to edit: the dialog lets its name be chosen.
        fs::permissions(Kopie() / "Jansen.A21a", fs::perms::owner_write, fs::perm_options::add);
        Bestandskeuzes = {QString::fromStdString((Map() / "Anders.A21a").string()),
                          QString::fromStdString((Map() / "Jansen.A21a").string())};
        Verwacht = {Geweigerd, Geweigerd};
    }
    Bestandskeuzes.push_back(QString::fromStdString(Doel.string() + ".A21a"));
    Verwacht.push_back(Vraag);
    // The disk still full: the new file cannot be written either, and the dialog comes again (cancelled here).
    const bool Geschreven = G.Antwoord == mrYes && G.Hoe != SchijfVol;
    if (G.Antwoord == mrYes && G.Hoe == SchijfVol)
        Verwacht.push_back("Fout bij het opslaan van " + Nieuw + "\n\r" + Nieuw + ".A21a\r\nEr is onvoldoende ruimte op de schijf.");
    // The refusals are answered with OK, the question as the case says.
    Antwoorden.assign(Koppeling ? 2 : 0, mrOk);
    Antwoorden.push_back(G.Antwoord);
    H.Actie("axOpslaanAls")->trigger();
    vq::processMessages();
    std::vector<AnsiString> Teksten;
    for (const auto& M : VanDeAangifte(G.Hoe)) Teksten.push_back(M.Tekst);
    EXPECT_EQ(Teksten, Verwacht);
    const int VraagIndex = Index("Wat niet is opgeslagen");
    ASSERT_GE(VraagIndex, 0);
    EXPECT_EQ(Meldingen[static_cast<std::size_t>(VraagIndex)].Knoppen, mbYes | mbNo);
    EXPECT_TRUE(Bestandskeuzes.empty());
    // Nothing of the new name through the link, in the folder the link leads to.
    EXPECT_FALSE(fs::exists(Kopie() / "Anders.A21a"));
    EXPECT_FALSE(fs::exists(Kopie() / "Anders.A21$"));
    EXPECT_EQ(fs::exists(Doel.string() + ".A21a"), Geschreven);
    if (Geschreven) {
        // The open return is the new file, saved, with the approval and the placing's mark; read back from it.
        EXPECT_EQ(HuidigBestand, Nieuw);
        EXPECT_FALSE(Gewijzigd);
        ASSERT_TRUE(H.VraagOpslaan());
        PersoonsCode(0, 12034).clear();
        AlgemeneCode(11050).clear();
        ASSERT_TRUE(H.Leesgegevens(Nieuw));
        EXPECT_EQ(PersoonsCode(0, 12034), "j");
        EXPECT_EQ(AlgemeneCode(11050), "j");
    } else {
        // The return as it was: changed, and a later save says again what stays undone.
        EXPECT_EQ(HuidigBestand, Aangifte);
        EXPECT_FALSE(fs::exists(Doel.string() + ".A21$"));
        EXPECT_TRUE(Gewijzigd);
        Meldingen.clear();
        EXPECT_FALSE(H.Opslaan());
        EXPECT_EQ(Index(NietOpgeslagen), 0);
    }
    H.SluitBestand();
    Heel(G.Hoe, Aangifte);
    auto Na = Aangiften();
    Na.erase(Doel.string() + ".A21a");
    EXPECT_EQ(Na, VoorHetAkkoord);
}

INSTANTIATE_TEST_SUITE_P(
    OpElkeWeg, OpslaanAlsNaMislukteAkkoordopslag,
    ::testing::ValuesIn(std::vector<TOpslaanAlsGeval>{
        {"ReadOnlyYes", VerzendTest::AlleenLezen, mrYes},
        {"ReadOnlyNo", VerzendTest::AlleenLezen, mrNo},
        {"DiskFullYes", VerzendTest::SchijfVol, mrYes},
        {"TakenOverYes", VerzendTest::DoorCollega, mrYes},
        {"TakenOverNo", VerzendTest::DoorCollega, mrNo},
        {"FolderALinkYes", VerzendTest::MapIsKoppeling, mrYes},
        {"FolderALinkNo", VerzendTest::MapIsKoppeling, mrNo},
        {"UnlockedTakenOverYes", VerzendTest::DoorCollega, mrYes, false},
        {"UnlockedTakenOverNo", VerzendTest::DoorCollega, mrNo, false},
    }),
    [](const ::testing::TestParamInfo<TOpslaanAlsGeval>& I) { return std::string(I.param.Wat); });

// The client does not agree: the reports get their mark, codes 33 and 50 are cleared, the return saved.
TEST_F(VerzendTest, RejectionMarksTheReportsAndClearsTheWaiting) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    fs::create_directories(root / "verslagen");
    const fs::path VerslagA = root / "verslagen" / "123456782W01-20.RTF";
    std::ofstream(VerslagA) << "{\\rtf1}";
    rt::files::setReadOnly(pad(VerslagA), true);
    VerzendverslagBestanden() = {pad(VerslagA), pad(root / "verslagen" / "weg.RTF")};
    PersoonsCode(0, 12031) = "d";
    PersoonsCode(1, 12031) = "a";
    AlgemeneCode(11050) = "j";
    Antwoord["TdlgTerugkoppelingKlant"] = mrNo;
    Binnen["TdlgTerugkoppelingKlant"] = [](std::intptr_t) {
        PersoonsCode(0, 12034) = "n";
        PersoonsCode(1, 12034) = "n";
    };
    Meldingen.clear();
    H.Actie("axTerugkoppelingKlant")->setEnabled(true);
    H.Actie("axTerugkoppelingKlant")->trigger();
    vq::processMessages();
    EXPECT_FALSE(fs::exists(VerslagA));
    EXPECT_TRUE(fs::exists(root / "verslagen" / "AFGEKEURD-123456782W01-20.RTF"));
    EXPECT_EQ(AlgemeneCode(11050), "");
    EXPECT_EQ(AlgemeneCode(11033), "");
    EXPECT_EQ(PersoonsCode(0, 12034), "n");
    EXPECT_FALSE(Gewijzigd);
    EXPECT_TRUE(Meldingen.empty());
}

// ---- rollback

// An error while making puts the run numbers and names back and removes the files written; the return is
// saved all the same.
TEST_F(VerzendTest, AFailedMakingRollsBack) {
    InstalleerQtr();
    struct Geval {
        Int32 RunA;
        bool PartnerFaalt;
        const char* Fout;
    };
    const Geval Gevallen[] = {
        {2, true, "Fout bij aanmaken verzendbestand: \r\nkapot: geen inkomen\r\nnog iets"},
        {999, false, "Runnummer > 999!"},
    };
    TZelHoofdForm& H = Aangifte();
    Wachten = "j";
    VerzendXbrlBouwer() = [](TXbrl_Zel& B, std::uint8_t P, std::vector<TXbrlMelding>* M) {
        if (P == 0) return MaakXbrlAangifte(B, P, M);
        M->push_back({"kapot: geen inkomen", 2});
        M->push_back({"nog iets", 1});
        return false;
    };
    for (const Geval& G : Gevallen) {
        PersoonsItem(0, RunnummerItem) = G.RunA;
        PersoonsItem(1, RunnummerItem) = 2;
        PersoonsTekst(0, 10031) = "OUDA";
        PersoonsTekst(1, 10031) = "OUDE";
        Meldingen.clear();
        Maak(H);
        EXPECT_EQ(PersoonsItem(0, RunnummerItem), G.RunA);
        EXPECT_EQ(PersoonsItem(1, RunnummerItem), 2);
        EXPECT_EQ(PersoonsTekst(0, 10031), "OUDA");
        EXPECT_EQ(PersoonsTekst(1, 10031), "OUDE");
        EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty());
        EXPECT_TRUE(Wachtlijst().empty());
        EXPECT_EQ(AlgemeneCode(11050), "");
        EXPECT_FALSE(Gewijzigd);
        // The partner's earlier run: the notice comes first, the error last.
        ASSERT_EQ(Meldingen.size(), 2u) << G.Fout;
        EXPECT_EQ(Meldingen[0].Tekst.rfind(VerzendNotitie, 0), 0u);
        EXPECT_EQ(Meldingen[1].Tekst, AnsiString("Fout in axVerzendbestandMakenExecute:\r\n") + G.Fout);
        EXPECT_EQ(Meldingen[1].Soort, mtError);
    }
}

// A message the receiver would reject is refused before a file is made, with the rule and the element or
// context named; a saved file changed since it was made, which the check reads when the file has no
// fingerprint, is not placed.
TEST_F(VerzendTest, AMessageTheReceiverRejectsIsNeitherSavedNorPlaced) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    Wachten = "j";
    // The builder's own message with the filer's year starting after it ends.
    VerzendXbrlBouwer() = [](TXbrl_Zel& B, std::uint8_t P, std::vector<TXbrlMelding>* M) {
        const bool Gelukt = MaakXbrlAangifte(B, P, M);
        if (P == 0) {
            const std::size_t Pos = B.Tekst.find("<xbrli:startDate>2020-01-01");
            if (Pos != std::string::npos) B.Tekst.replace(Pos, 27, "<xbrli:startDate>2021-01-01");
        }
        return Gelukt;
    };
    Meldingen.clear();
    Maak(H);
    EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty());
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Tekst,
              "Fout in axVerzendbestandMakenExecute:\r\nFout bij aanmaken verzendbestand: \r\n"
              "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
              "regel 3: context IDecl: begindatum 2021-01-01 ligt na einddatum 2020-12-31");
    EXPECT_EQ(Meldingen.back().Soort, mtError);

    // Made as built and kept for the client; then the filer's file changed on disk before approval.
    VerzendXbrlBouwer() = {};
    Meldingen.clear();
    Maak(H);
    const AnsiString NaamA = PersoonsTekst(0, 10031);
    const fs::path Bestand = Verzendmap() / (NaamA + ".xbrl");
    ASSERT_TRUE(fs::exists(Bestand));
    std::string Inhoud = VerzendLees(Bestand);
    const std::size_t Pos = Inhoud.find(">123456782<");
    ASSERT_NE(Pos, std::string::npos);
    Inhoud.replace(Pos, 11, ">12345678<");
    {
        std::ofstream Uit(Bestand, std::ios::binary | std::ios::trunc);
        Uit << Inhoud;
    }
    // Kept by a version that kept no fingerprint: the check reads the file (with one, a changed file is refused
    // unread, as the test of the fingerprint shows).
    PersoonsTekst(0, VerzendVingerafdrukTekst).clear();
    Antwoord["TdlgTerugkoppelingKlant"] = mrYes;
    Binnen["TdlgTerugkoppelingKlant"] = [](std::intptr_t) {
        for (int P = 0; P < 2; ++P) PersoonsCode(P, 12034) = "j";
        AlgemeneCode(11033) = "j";
    };
    Meldingen.clear();
    H.Actie("axTerugkoppelingKlant")->setEnabled(true);
    H.Actie("axTerugkoppelingKlant")->trigger();
    vq::processMessages();
    EXPECT_TRUE(Wachtlijst().empty());
    ASSERT_FALSE(Meldingen.empty());
    const AnsiString& Fout = Meldingen.back().Tekst;
    EXPECT_NE(Fout.find("Het verzendbestand " + GeefVerzendMap() + NaamA + ".xbrl wordt niet geplaatst: \r\n"
                        "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"),
              std::string::npos)
        << Fout;
    EXPECT_NE(Fout.find("identifier \"12345678\" is geen nummer van negen cijfers"), std::string::npos) << Fout;
}

// A kept send file is placed only as it was made: its fingerprint is kept beside its name in the return (and
// with it in the return file), and a file changed since, by one figure, one byte, a DTD of its own or to a size
// no message has, is refused with the reason and nothing of the return is placed. The fingerprint is compared
// first: a file the program did not make is refused unread, whatever the check would find in it. The real send
// dialog makes the files with the client's approval awaited; the real approval dialog answers for the client.
TEST_F(VerzendTest, AKeptFileChangedSinceItWasMadeIsNotPlaced) {
    TZelHoofdForm& H = AangifteMetLoon();
    RegistreerHoofdActies();
    struct RondeOp {
        ~RondeOp() { ++modaaltest::Ronde; }
    } Opruimen;

    // Made through the send dialog: no send report (confirmed), waiting for the client, not locked.
    bool Gemaakt = false;
    modaaltest::Tijdens<TdlgMaakVerzending>([&](TdlgMaakVerzending& D) {
        D.ergVerzendverslag->Knop(1)->click();
        D.ergWachten->Knop(0)->click();
        D.ergVergrendelen->Knop(1)->click();
        vq::processMessages();
        ASSERT_TRUE(D.bbMaakVerzending->isEnabled());
        Gemaakt = true;
        D.bbMaakVerzending->click();
    });
    Antwoorden = {mrYes};
    Meldingen.clear();
    Maak(H);
    ASSERT_TRUE(Gemaakt);
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Tekst.rfind("De verzendbestanden zijn aangemaakt", 0), 0u) << Meldingen.back().Tekst;
    const AnsiString NaamA = PersoonsTekst(0, 10031), NaamE = PersoonsTekst(1, 10031);
    const fs::path BestandA = Verzendmap() / (NaamA + ".xbrl"), BestandE = Verzendmap() / (NaamE + ".xbrl");
    const std::string InhoudA = VerzendLees(BestandA), InhoudE = VerzendLees(BestandE);
    ASSERT_NE(InhoudA.find(">30000</bd-i:PresentWorkWages>"), std::string::npos);
    // The fingerprint: run 1 and the first 32 hexadecimal digits of the file's SHA-256.
    EXPECT_EQ(PersoonsTekst(0, VerzendVingerafdrukTekst), "1:" + rt::sha256Hex(InhoudA).substr(0, 32));
    EXPECT_EQ(PersoonsTekst(1, VerzendVingerafdrukTekst), "1:" + rt::sha256Hex(InhoudE).substr(0, 32));
    EXPECT_EQ(PersoonsTekst(0, VerzendVingerafdrukTekst).size(), 34u);

    // The client agrees in the approval dialog; its OK places the files.
    const auto Akkoord = [&] {
        H.Actie("axTerugkoppelingKlant")->setEnabled(true);
        KlantGaatAkkoord(H);
    };
    const auto Schrijf = [](const fs::path& Pad, const std::string& Inhoud) {
        std::ofstream(Pad, std::ios::binary | std::ios::trunc) << Inhoud;
    };
    const auto Vervang = [](std::string Inhoud, const std::string& Oud, const std::string& Nieuw) {
        const std::size_t Pos = Inhoud.find(Oud);
        EXPECT_NE(Pos, std::string::npos) << Oud;
        if (Pos != std::string::npos) Inhoud.replace(Pos, Oud.size(), Nieuw);
        return Inhoud;
    };
    const AnsiString Gewijzigd = "Het verzendbestand is gewijzigd nadat het is aangemaakt.";
    struct Geval {
        const char* Wat;
        fs::path Bestand;
        std::function<void()> Wijzig;
        AnsiString Melding;  // after "Het verzendbestand <path> wordt niet geplaatst: \r\n"
    };
    const std::vector<Geval> Gevallen = {
        {"the wage 30000 made 3000", BestandA,
         [&] { Schrijf(BestandA, Vervang(InhoudA, ">30000</bd-i:PresentWorkWages>", ">3000</bd-i:PresentWorkWages>")); }, Gewijzigd},
        {"the partner's surname", BestandE, [&] { Schrijf(BestandE, Vervang(InhoudE, ">de Vries<", ">de Vos<")); }, Gewijzigd},
        {"one line end more", BestandA, [&] { Schrijf(BestandA, InhoudA + "\r\n"); }, Gewijzigd},
        // An identifier the check refuses too: the check does not read it.
        {"an identifier that is no BSN", BestandA, [&] { Schrijf(BestandA, Vervang(InhoudA, ">123456782<", ">123456789<")); },
         Gewijzigd},
        // The crafted message of 134 KB that took the check seconds and hundreds of megabytes.
        {"a DTD of its own", BestandA, [&] { Schrijf(BestandA, xbrltest::MetEigenDtd(InhoudA, 134000)); }, Gewijzigd},
        // 3 GB without a byte written: more than a message can be, nothing read.
        {"a file of 3 GB", BestandA, [&] { fs::resize_file(BestandA, 3000000000u); }, Gewijzigd},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Wat);
        Schrijf(BestandA, InhoudA);
        Schrijf(BestandE, InhoudE);
        G.Wijzig();
        Akkoord();
        EXPECT_TRUE(Wachtlijst().empty());
        ASSERT_FALSE(Meldingen.empty());
        EXPECT_EQ(Meldingen.back().Tekst, "Het verzendbestand " + pad(G.Bestand) + " wordt niet geplaatst: \r\n" + G.Melding);
        EXPECT_EQ(Meldingen.back().Soort, mtError);
    }

    // As made: both placed.
    Schrijf(BestandA, InhoudA);
    Schrijf(BestandE, InhoudE);
    Akkoord();
    EXPECT_EQ(Wachtlijst().size(), 2u);
    EXPECT_EQ(Index(VerzendNaamVan(0) + " - Aangifte ter verzending in QTR geplaatst\r\n" + VerzendNaamVan(1) +
                    " - Aangifte ter verzending in QTR geplaatst"),
              0);

    // The fingerprints are part of the return file: a copy read back holds them.
    const AnsiString Vingerafdruk = PersoonsTekst(0, VerzendVingerafdrukTekst);
    H.SchrijfGegevens();
    const fs::path Kopie = root / "IB2020" / "Kopie.A21a";
    fs::copy_file(std::string(H.GeefHuidigBestand()) + ".A21a", Kopie);
    PersoonsTekst(0, VerzendVingerafdrukTekst).clear();
    ASSERT_TRUE(H.Leesgegevens((root / "IB2020" / "Kopie").string()));
    EXPECT_EQ(PersoonsTekst(0, VerzendVingerafdrukTekst), Vingerafdruk);
}

// A kept file that cannot be compared with the file made (kept by a version that kept no fingerprint, or under
// another run: an older copy of the return) is placed only when the user says so. The question names the file;
// "Nee" places it as it stands, "Ja" makes it again under the same run and places that, "Annuleren" places
// nothing of the person, who gets an error line. Here the kept file was changed since (the filer's surname).
TEST_F(VerzendTest, AKeptFileThatCannotBeComparedIsPlacedOnlyWhenTheUserSaysSo) {
    const auto [H, Naam, Bestand, Gemaakt] = MaakBewaard();
    const std::size_t Pos = Gemaakt.find(">Jansen<");
    ASSERT_NE(Pos, std::string::npos);
    const std::string Gewijzigd = std::string(Gemaakt).replace(Pos, 8, ">Janssen<");
    const AnsiString Vraag = "Het verzendbestand kan niet worden vergeleken met het bestand dat is aangemaakt:\r\n" +
                             GeefVerzendMap() + Naam + ".xbrl\r\nHet kan na het aanmaken zijn gewijzigd.\r\n\r\n"
                             "Ja \t Opnieuw aanmaken\r\nNee \t Plaatsen zoals het is\r\nAnnuleren \t Niet plaatsen";
    Antwoord["TdlgTerugkoppelingKlant"] = mrYes;
    struct Geval {
        Int32 Antwoord;
        bool Geplaatst;
        const char* Achternaam;  // in the send file afterwards
    } const Gevallen[] = {{mrNo, true, ">Janssen<"}, {mrYes, true, ">Jansen<"}, {mrCancel, false, ">Janssen<"}};
    for (const char* Vingerafdruk : {"", "0:0123456789abcdef0123456789abcdef"}) {
        for (const Geval& G : Gevallen) {
            SCOPED_TRACE(std::string(Vingerafdruk) + " " + std::to_string(G.Antwoord));
            std::ofstream(Bestand, std::ios::binary | std::ios::trunc) << Gewijzigd;
            fs::remove(Data() / "Status" / "Waiting.bpi");
            PersoonsTekst(0, VerzendVingerafdrukTekst) = Vingerafdruk;
            PersoonsCode(0, OpnieuwGemaaktCode).clear();
            Antwoorden = {G.Antwoord};
            Meldingen.clear();
            H.Actie("axTerugkoppelingKlant")->setEnabled(true);
            H.Actie("axTerugkoppelingKlant")->trigger();
            vq::processMessages();
            ASSERT_EQ(Meldingen.size(), 2u);
            EXPECT_EQ(Meldingen[0].Tekst, Vraag);
            EXPECT_EQ(Meldingen[0].Soort, mtConfirmation);
            EXPECT_EQ(Meldingen[0].Knoppen, mbYesNoCancel);
            EXPECT_EQ(Meldingen[1].Tekst.rfind(VerzendNaamVan(0) + (G.Geplaatst ? " - Aangifte ter verzending in QTR geplaatst"
                                                                                 : " - FOUT: "),
                                               0),
                      0u)
                << Meldingen[1].Tekst;
            EXPECT_EQ(Wachtlijst().size(), G.Geplaatst ? 1u : 0u);
            const std::string Na = VerzendLees(Bestand);
            EXPECT_NE(Na.find(G.Achternaam), std::string::npos);
            // Made again: under the same run, with its fingerprint, and marked as made at approval time.
            const bool Opnieuw = G.Antwoord == mrYes;
            EXPECT_EQ(PersoonsItem(0, RunnummerItem), 1);
            EXPECT_EQ(PersoonsTekst(0, VerzendVingerafdrukTekst),
                      Opnieuw ? "1:" + rt::sha256Hex(Na).substr(0, 32) : AnsiString(Vingerafdruk));
            EXPECT_EQ(PersoonsCode(0, OpnieuwGemaaktCode), Opnieuw ? "j" : "");
        }
    }
}

// A kept send file replaced by the crafted message with a DTD of its own (134 KB) is refused at once: with the
// fingerprint of the file made, as changed, unread; without one (a file of an earlier version), by the check,
// which refuses the DTD before it parses, and before the user is asked whether to place it as it is.
TEST_F(VerzendTest, AKeptFileWithADtdOfItsOwnIsRefusedAtOnce) {
    const auto [H, Naam, Bestand, Gemaakt] = MaakBewaard();
    const AnsiString Vingerafdruk = PersoonsTekst(0, VerzendVingerafdrukTekst);
    ASSERT_EQ(Vingerafdruk.rfind("1:", 0), 0u);
    const std::string MetDtd = xbrltest::MetEigenDtd(Gemaakt, 134000);
    std::ofstream(Bestand, std::ios::binary | std::ios::trunc) << MetDtd;
    const AnsiString NietGeplaatst = "Het verzendbestand " + GeefVerzendMap() + Naam + ".xbrl wordt niet geplaatst: \r\n";
    struct Geval {
        const char* Wat;
        AnsiString Vingerafdruk;
        AnsiString Melding;
    } const Gevallen[] = {
        {"with the fingerprint", Vingerafdruk, NietGeplaatst + "Het verzendbestand is gewijzigd nadat het is aangemaakt."},
        // The XML declaration and its line end are 40 bytes.
        {"without a fingerprint", "",
         NietGeplaatst + "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
                         "regel 5: bericht met de declaratie \"<!DOCTYPE\" op byte 40"},
    };
    Antwoord["TdlgTerugkoppelingKlant"] = mrYes;
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Wat);
        PersoonsTekst(0, VerzendVingerafdrukTekst) = G.Vingerafdruk;
        Meldingen.clear();
        H.Actie("axTerugkoppelingKlant")->setEnabled(true);
        H.Actie("axTerugkoppelingKlant")->trigger();
        vq::processMessages();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, G.Melding);
        EXPECT_EQ(Meldingen[0].Soort, mtError);
        EXPECT_TRUE(Wachtlijst().empty());
        EXPECT_EQ(VerzendLees(Bestand), MetDtd);
    }
}

// With a local copy of the taxonomy (VIT_NT15_DIR) a kept send file that cannot be compared with the file made
// (one of an earlier version) is checked before it is placed. Its own schema reference, here a pipe outside the
// copy, is refused by the rule of the root and never opened: the check ends, and the action with it. As made,
// the message passes the copy's entry point, and is placed as it is when the user says so.
TEST_F(VerzendTest, AKeptFileNamingAPipeAsItsSchemaIsRefusedUnopened) {
    const auto [H, Naam, Bestand, Gemaakt] = MaakBewaard();
    const TXbrlInstellingen Instellingen = XbrlBouwInstellingen();
    const xbrltest::TestTaxonomie Taxonomie(Instellingen.SchemaRef);
    const xbrltest::TaxonomieInOmgeving Omgeving(Taxonomie.map());
    const fs::path Pijp = root / "pijp.xsd";
    ASSERT_EQ(::mkfifo(Pijp.c_str(), 0600), 0);
    const std::size_t Ref = Gemaakt.find("\"" + Instellingen.SchemaRef + "\"");
    ASSERT_NE(Ref, std::string::npos);
    std::ofstream(Bestand, std::ios::binary | std::ios::trunc)
        << std::string(Gemaakt).replace(Ref + 1, Instellingen.SchemaRef.size(), Pijp.string());
    PersoonsTekst(0, VerzendVingerafdrukTekst).clear();
    Antwoord["TdlgTerugkoppelingKlant"] = mrYes;
    const auto Akkoord = [&] {
        Meldingen.clear();
        H.Actie("axTerugkoppelingKlant")->setEnabled(true);
        H.Actie("axTerugkoppelingKlant")->trigger();
        vq::processMessages();
    };
    Akkoord();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Het verzendbestand " + GeefVerzendMap() + Naam + ".xbrl wordt niet geplaatst: \r\n"
                                  "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
                                  "regel 2: link:schemaRef verwijst naar \"" + Pijp.string() + "\", niet naar het entrypoint \"" +
                                      Instellingen.SchemaRef + "\"");
    EXPECT_TRUE(Wachtlijst().empty());

    // The file as made: asked, placed as it is.
    std::ofstream(Bestand, std::ios::binary | std::ios::trunc) << Gemaakt;
    Antwoorden = {mrNo};
    Akkoord();
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Soort, mtConfirmation);
    EXPECT_EQ(Meldingen[1].Tekst, VerzendNaamVan(0) + " - Aangifte ter verzending in QTR geplaatst");
    EXPECT_EQ(Wachtlijst().size(), 1u);
}

// With a local copy of the taxonomy the schema step runs while the send files are made, for seconds: the window
// keeps answering (a timer of the window ticks all along), the progress window holds the other windows with
// "Annuleren", and the step ends at its bound or at "Annuleren". Either way the taxonomy copy is named, not the
// message; no send file is made, the run numbers are as they were, and the autosave runs again.
TEST_F(VerzendTest, TheWindowAnswersWhileTheSchemaStepRunsAndTheStepEndsAtItsBoundOrAtAnnuleren) {
    TZelHoofdForm& H = AangifteMetLoon();
    Wachten = "j";
    const xbrltest::TestTaxonomie Taxonomie(XbrlBouwInstellingen().SchemaRef);
    // A choice of 40,000 elements: the parser takes far longer than any bound here.
    Taxonomie.VulLeegSchemaMetKeuze(40000);
    // The windows and the message loop as the program registers them at its start.
    RegistreerQtVoortgangVensters();
    ZetBerichtVerwerker(vq::processMessages);
    struct Herstel {
        ~Herstel() {
            RegistreerVoortgangVensters(nullptr);
            ZetBerichtVerwerker({});
        }
    } const Opruimen;
    const AnsiString In = "de taxonomie in " + Taxonomie.map().string() + ": ";
    struct Geval {
        const char* Wat;
        std::chrono::milliseconds Duur;
        bool Annuleren;
        AnsiString Melding;
    } const Gevallen[] = {
        {"ended at a bound of a second", std::chrono::milliseconds(1000), false,
         "Fout bij aanmaken verzendbestand: \r\nHet XBRL-bericht kon niet tegen de taxonomie worden gecontroleerd; dat "
         "ligt niet aan het bericht, maar aan de kopie van de taxonomie:\r\n" + In + "de validatie duurt langer dan 1 s; afgebroken"},
        {"cancelled", std::chrono::milliseconds(20000), true,
         "Het verzendbestand is niet aangemaakt: \r\nDe validatie tegen de taxonomie in " + Taxonomie.map().string() +
             " is geannuleerd."},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Wat);
        TSchemaGrenzen Grenzen;
        Grenzen.duur = G.Duur;
        const xbrltest::TaxonomieInOmgeving Omgeving(Taxonomie.map(), Grenzen);
        const Int32 Run = PersoonsItem(0, RunnummerItem);
        int Tikken = 0;
        bool Modaal = false;
        QString Knop;
        QTimer Klok;
        Klok.setInterval(20);
        QObject::connect(&Klok, &QTimer::timeout, [&] {
            TfrmShowVoortGang* V = frmShowVoortGang();
            if (!V || !V->isVisible()) return;
            ++Tikken;
            Modaal = V->windowModality() == Qt::ApplicationModal;
            Knop = V->bbStop->text();
            if (G.Annuleren && Tikken == 3) V->bbStop->click();
        });
        Klok.start();
        Meldingen.clear();
        Maak(H);
        Klok.stop();
        EXPECT_GE(Tikken, 3);
        EXPECT_TRUE(Modaal);
        EXPECT_EQ(Knop, "Annuleren");
        ASSERT_FALSE(Meldingen.empty());
        // A step the user cancelled is no error: the action says what was not done, as information.
        EXPECT_EQ(Meldingen.back().Tekst, G.Annuleren ? G.Melding : "Fout in axVerzendbestandMakenExecute:\r\n" + G.Melding);
        EXPECT_EQ(Meldingen.back().Soort, G.Annuleren ? mtInformation : mtError);
        EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty());
        EXPECT_EQ(PersoonsItem(0, RunnummerItem), Run);
        EXPECT_EQ(frmShowVoortGang(), nullptr);
        EXPECT_EQ(H.AutomatischOpslaanVastgehouden, 0);
    }
}

// The client's approval is recorded with the placing of the send files. When the placing is refused (the kept
// file a link, the send folder a link) the return keeps the answers it had, a locked return is locked again,
// and "Akkoord klant (en verzenden)" stays open; once the share is mended the same action, answered again in
// the real approval dialog, places both files and records the approval.
TEST_F(VerzendTest, TheClientsApprovalIsRecordedOnlyWithItsPlacing) {
    TZelHoofdForm& H = AangifteMetLoon();
    Wachten = "j";
    struct RondeOp {
        ~RondeOp() { ++modaaltest::Ronde; }
    } Opruimen;
    enum Weigering { BestandIsKoppeling, MapIsKoppeling };
    struct Geval {
        const char* Wat;
        Weigering Hoe;
        const char* Vergrendelen;
    } const Gevallen[] = {
        {"the kept file a link", BestandIsKoppeling, "n"},
        {"the send folder a link, the return locked", MapIsKoppeling, "j"},
    };
    const fs::path Buiten = root / "buiten";
    const AnsiString Vandaag = ::Vandaag();
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Wat);
        // Made through the send dialog's stand-in, waiting for the client; then the real approval dialog.
        Neem("TdlgMaakVerzending");
        Vergrendelen = G.Vergrendelen;
        fs::remove(Data() / "Status" / "Waiting.bpi");
        if (H.AlleenLezen) {
            ASSERT_TRUE(H.OpslaanEnHerlezen());
        }
        Antwoorden = {mrYes};  // making them again
        Maak(H);
        ASSERT_EQ(AlgemeneCode(11050), "j");
        EXPECT_EQ(H.AlleenLezen, G.Hoe == MapIsKoppeling);
        RegistreerHoofdActies();
        const AnsiString NaamA = PersoonsTekst(0, 10031);
        const fs::path BestandA = Verzendmap() / (NaamA + ".xbrl");
        // The answers a return holds before the client answers.
        for (int P = 0; P < 2; ++P) {
            EXPECT_EQ(PersoonsCode(P, 12034), "") << P;
            EXPECT_EQ(PersoonsTekst(P, 10136), "") << P;
        }
        EXPECT_EQ(AlgemeneCode(11033), "");
        ASSERT_TRUE(H.Actie("axTerugkoppelingKlant")->isEnabled());

        // The share as a colleague left it: the kept files copied beside the data area, and a link to a copy.
        fs::remove_all(Buiten);
        fs::create_directories(Buiten);
        fs::copy(Verzendmap(), Buiten / "EDIfact");
        AnsiString Gemeld;
        if (G.Hoe == BestandIsKoppeling) {
            fs::remove(BestandA);
            fs::create_symlink(Buiten / "EDIfact" / (NaamA + ".xbrl"), BestandA);
            Gemeld = "Het verzendbestand is een koppeling naar een ander bestand en wordt niet gebruikt";
        } else {
            fs::rename(Verzendmap(), Buiten / "eigen");
            fs::create_directory_symlink(Buiten / "EDIfact", Verzendmap());
            Gemeld = "Het opslaggebied (" + pad(Verzendmap()) + ") is een koppeling naar een andere map en wordt niet gebruikt";
        }
        KlantGaatAkkoord(H);
        ASSERT_FALSE(Meldingen.empty());
        EXPECT_EQ(Meldingen.back().Tekst, "Het verzendbestand " + GeefVerzendMap() + NaamA + ".xbrl wordt niet geplaatst: \r\n" + Gemeld);
        EXPECT_EQ(Meldingen.back().Soort, mtError);
        EXPECT_TRUE(Wachtlijst().empty());
        // Not recorded: the answers as they were, the return locked as it was, the action open.
        for (int P = 0; P < 2; ++P) {
            EXPECT_EQ(PersoonsCode(P, 12034), "") << P;
            EXPECT_EQ(PersoonsTekst(P, 10136), "") << P;
        }
        EXPECT_EQ(AlgemeneCode(11033), "");
        EXPECT_EQ(AlgemeneCode(11050), "j");
        EXPECT_EQ(H.AlleenLezen, G.Hoe == MapIsKoppeling);
        EXPECT_TRUE(H.Actie("axTerugkoppelingKlant")->isEnabled());

        // Mended: the files where they were made. The same action places both and records the approval.
        if (G.Hoe == BestandIsKoppeling) {
            fs::remove(BestandA);
            fs::copy_file(Buiten / "EDIfact" / (NaamA + ".xbrl"), BestandA);
        } else {
            fs::remove(Verzendmap());
            fs::rename(Buiten / "eigen", Verzendmap());
        }
        KlantGaatAkkoord(H);
        EXPECT_EQ(Wachtlijst().size(), 2u);
        EXPECT_EQ(Index(VerzendNaamVan(0) + " - Aangifte ter verzending in QTR geplaatst\r\n" + VerzendNaamVan(1) +
                        " - Aangifte ter verzending in QTR geplaatst"),
                  0);
        for (int P = 0; P < 2; ++P) {
            EXPECT_EQ(PersoonsCode(P, 12034), "j") << P;
            EXPECT_EQ(PersoonsTekst(P, 10136), Vandaag) << P;
        }
        EXPECT_EQ(AlgemeneCode(11033), "");
        EXPECT_EQ(H.AlleenLezen, G.Hoe == MapIsKoppeling);
        // Approved and placed, the files wait no more for an answer; a new approval may follow.
        EXPECT_TRUE(H.Actie("axTerugkoppelingKlant")->isEnabled());
        // For the next case: the return without an answer again.
        for (int P = 0; P < 2; ++P) {
            PersoonsCode(P, 12034).clear();
            PersoonsTekst(P, 10136).clear();
        }
    }
}

// The kept send file's folder in the sending program's data area (the send folder, or the folder above it) that a
// colleague replaced by a link is refused on every step, naming it: making the file, reading it back to compare
// and place it, and deleting it before a new making. Nothing is written into, read from or deleted in the folder
// the link names. A kept file that is itself a link is not read through either.
TEST_F(VerzendTest, AKeptSendFileIsNeverMadeReadOrDeletedThroughALink) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    Wachten = "j";
    Antwoord["TdlgTerugkoppelingKlant"] = mrYes;
    enum Stap { Maken, Plaatsen, Wissen, BestandIsKoppeling };
    struct Geval {
        const char* Naam;
        Stap Wat;
        const char* Link;  // in the data area; the folder beside it has the same shape
    } const Gevallen[] = {
        {"make", Maken, "Verzenden/EDIfact"},
        {"make, the folder above", Maken, "Verzenden"},
        {"compare and place", Plaatsen, "Verzenden/EDIfact"},
        {"compare and place, the folder above", Plaatsen, "Verzenden"},
        {"delete before making again", Wissen, "Verzenden/EDIfact"},
        {"delete, the folder above", Wissen, "Verzenden"},
        {"the kept file a link to a copy", BestandIsKoppeling, ""},
    };
    const fs::path Buiten = root / "buiten";
    const auto Inhoud = [](const fs::path& Map) {
        std::vector<std::pair<std::string, std::string>> Lijst;
        for (const auto& E : fs::recursive_directory_iterator(Map))
            if (E.is_regular_file()) Lijst.emplace_back(E.path().lexically_relative(Map).string(), VerzendLees(E.path()));
        std::sort(Lijst.begin(), Lijst.end());
        return Lijst;
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        fs::remove_all(Data() / "Verzenden");
        fs::remove_all(Buiten);
        fs::remove(Data() / "Status" / "Waiting.bpi");
        fs::create_directories(Verzendmap());
        fs::create_directories(Buiten / "Verzenden" / "EDIfact");
        for (int P = 0; P < 2; ++P) {
            PersoonsItem(P, RunnummerItem) = 0;
            PersoonsTekst(P, 10031).clear();
            PersoonsTekst(P, VerzendVingerafdrukTekst).clear();
        }
        AlgemeneCode(11050).clear();
        // Made into the real folder first, except where the making itself is tried.
        if (G.Wat != Maken) {
            Maak(H);
            ASSERT_EQ(VerzendXbrlBestanden(Verzendmap()).size(), 2u);
        }
        const AnsiString NaamA = PersoonsTekst(0, 10031);
        const AnsiString Vingerafdruk = PersoonsTekst(0, VerzendVingerafdrukTekst);
        // The folder beside the data area holds what the kept files' names name there: copies of them.
        for (const auto& E : fs::directory_iterator(Verzendmap()))
            fs::copy_file(E.path(), Buiten / "Verzenden" / "EDIfact" / E.path().filename());
        if (G.Wat == BestandIsKoppeling) {
            fs::remove(Verzendmap() / (NaamA + ".xbrl"));
            fs::create_symlink(Buiten / "Verzenden" / "EDIfact" / (NaamA + ".xbrl"), Verzendmap() / (NaamA + ".xbrl"));
        } else {
            fs::remove_all(Data() / "Verzenden");
            fs::create_directories((Data() / G.Link).parent_path());
            fs::create_directory_symlink(Buiten / G.Link, Data() / G.Link);
        }
        const auto Voor = Inhoud(Buiten);
        const AnsiString Gemeld =
            "Het opslaggebied (" + pad(Data() / G.Link) + ") is een koppeling naar een andere map en wordt niet gebruikt";
        Antwoorden = {mrYes};
        Meldingen.clear();
        if (G.Wat == Maken || G.Wat == Wissen) {
            Maak(H);
        } else {
            H.Actie("axTerugkoppelingKlant")->setEnabled(true);
            H.Actie("axTerugkoppelingKlant")->trigger();
            vq::processMessages();
        }
        ASSERT_FALSE(Meldingen.empty());
        const AnsiString& Fout = Meldingen.back().Tekst;
        EXPECT_EQ(Meldingen.back().Soort, mtError);
        switch (G.Wat) {
            case Maken:
                EXPECT_EQ(Fout, "Fout in axVerzendbestandMakenExecute:\r\nOpslaggebied verzendbestanden niet in orde: \r\n" + Gemeld);
                EXPECT_EQ(PersoonsItem(0, RunnummerItem), 0);
                break;
            case Wissen:
                EXPECT_EQ(Fout, "Fout in axVerzendbestandMakenExecute:\r\n" + Gemeld);
                // Refused before anything changed: the run and the fingerprint of the kept file stay.
                EXPECT_EQ(PersoonsItem(0, RunnummerItem), 1);
                EXPECT_EQ(PersoonsTekst(0, VerzendVingerafdrukTekst), Vingerafdruk);
                break;
            case Plaatsen:
                EXPECT_EQ(Fout, "Het verzendbestand " + GeefVerzendMap() + NaamA + ".xbrl wordt niet geplaatst: \r\n" + Gemeld);
                break;
            case BestandIsKoppeling:
                EXPECT_EQ(Fout, "Het verzendbestand " + GeefVerzendMap() + NaamA + ".xbrl wordt niet geplaatst: \r\n"
                                "Het verzendbestand is een koppeling naar een ander bestand en wordt niet gebruikt");
                EXPECT_TRUE(fs::is_symlink(Verzendmap() / (NaamA + ".xbrl")));
                break;
        }
        EXPECT_EQ(Inhoud(Buiten), Voor);
        EXPECT_TRUE(Wachtlijst().empty());
    }
}

// ---- paper and the deferment register

// A filer on paper: no message file, the request filled, the paper line and the date in the register; a
// BSN of letters stops the making quietly and finds no register record.
TEST_F(VerzendTest, PaperRecordsTheSendDateInTheRegister) {
    namespace ut = uitsteltest;
    const std::string Register = Uitstelregister();
    TZelHoofdForm& H = Aangifte(false);
    ASSERT_TRUE(H.UitstelregisterAanwezig);
    const std::vector<uint8_t> Ander = ut::LeesRecord(Register, 1);
    PersoonsTekst(0, 10028) = ut::GeldigeBsn(1);
    MediumA = "p";
    Meldingen.clear();
    Maak(H);
    EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty());
    EXPECT_TRUE(H.Verzendbestanden[0].empty());
    EXPECT_EQ(VerzendStatusrecs()[0].BerichtID, PersoonsTekst(0, 10031));
    EXPECT_EQ(VerzendStatusrecs()[0].VerzendMedium, "p");
    EXPECT_EQ(Index(VerzendNaamVan(0) + " - Inzenden op papier (Pdf-biljet)"), 0);
    EXPECT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(VerzendprogrammaGetoond, 0);
    const AnsiString Datum = PersoonsTekst(0, 10080);
    EXPECT_EQ(Datum.size(), 8u);
    EXPECT_EQ(ut::TekstOp(ut::LeesRecord(Register, 2), 2327), Datum);
    EXPECT_EQ(ut::LeesRecord(Register, 1), Ander);

    // Letters for a BSN: nothing made, no run number, and the register keeps every record.
    const std::string Voor = VerzendLees(Register);
    PersoonsTekst(0, 10028) = "abc";
    PersoonsTekst(0, 10080).clear();
    VerzendStatusrecs() = {};
    Meldingen.clear();
    Maak(H);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 2);
    EXPECT_EQ(VerzendStatusrecs()[0].BerichtID, "");
    EXPECT_EQ(Index(" - Inzenden op papier (Pdf-biljet)"), 0);
    EXPECT_EQ(VerzendLees(Register), Voor);
    RegistreerUitstelClient(nullptr);
}

// ---- refusals and edge cases

TEST_F(VerzendTest, AnOldSendingProgramIsRefusedBeforeAnything) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    H.VitHoofdFrame1->QTRGekoppeld = true;
    H.VitHoofdFrame1->QTRVersie = 12.9L;
    PersoonsItem(0, RunnummerItem) = 3;
    Meldingen.clear();
    Maak(H);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "U heeft minimaal versie 13.0 van \r\nQuatrellon nodig. \r\nU heeft versie 12.9.\r\n"
                                  "Er worden g\xE9\xE9n verzendbestanden aangemaakt.");
    EXPECT_EQ(Meldingen[0].Soort, mtWarning);
    EXPECT_EQ(Gestart("TdlgMaakVerzending"), 0);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 3);
    EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty());
    // From version 13 on the dialog opens.
    H.VitHoofdFrame1->QTRVersie = 13.0L;
    Antwoord["TdlgMaakVerzending"] = mrNo;
    Maak(H);
    EXPECT_EQ(Gestart("TdlgMaakVerzending"), 1);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 3);
}

// Media the making refuses or passes by, and the run numbers they leave.
TEST_F(VerzendTest, MediaThatMakeNothingOrFail) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    const AnsiString GeenA = VerzendNaamVan(0) + " - Aangifte niet verzenden";
    const AnsiString GeenE = VerzendNaamVan(1) + " - Aangifte niet verzenden";
    struct Geval {
        const char* A;
        const char* E;
        Int32 RunA, RunE;
        Int32 NieuwA, NieuwE;
        AnsiString Melding;  // the last message
        bool Notitie;
    };
    const Geval Gevallen[] = {
        {"a", "a", 2, 3, 2, 3,
         "Bij \"wijze van verzenden\" is aangegeven dat beide aangiften eerder zijn verstuurd. \r\nEr worden geen "
         "nieuwe verzendbestanden of -verslagen aangemaakt. ",
         false},
        {"i", "g", 1, 1, 1, 1,
         "Fout in axVerzendbestandMakenExecute:\r\nVerzending via DigiD vanaf IB2015 niet meer mogelijk", true},
        {"", "g", 1, 0, 1, 0, "Fout in axVerzendbestandMakenExecute:\r\nAangiftemedium niet ingevuld", false},
        {"g", "g", 0, 4, 5, 5, GeenA + "\r\n" + GeenE, true},
        {"x", "g", 0, 0, 1, 1, "\r\n" + GeenE, false},  // a letter outside the table: an empty line
    };
    for (const Geval& G : Gevallen) {
        MediumA = G.A;
        MediumE = G.E;
        PersoonsItem(0, RunnummerItem) = G.RunA;
        PersoonsItem(1, RunnummerItem) = G.RunE;
        Meldingen.clear();
        Maak(H);
        EXPECT_EQ(PersoonsItem(0, RunnummerItem), G.NieuwA) << G.A;
        EXPECT_EQ(PersoonsItem(1, RunnummerItem), G.NieuwE) << G.A;
        EXPECT_EQ(Index(VerzendNotitie) >= 0, G.Notitie) << G.A;
        ASSERT_FALSE(Meldingen.empty()) << G.A;
        EXPECT_EQ(Meldingen.back().Tekst, G.Melding) << G.A;
        EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty()) << G.A;
    }
    // Without a partner: run 4 becomes 5 and no notice.
    AlgemeneCode(11036).clear();
    H.VerwerkOndernemingen();
    ASSERT_EQ(FiscaalPartnerschap, 0);
    MediumA = "g";
    PersoonsItem(0, RunnummerItem) = 4;
    PersoonsItem(1, RunnummerItem) = 0;
    Meldingen.clear();
    Maak(H);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 5);
    EXPECT_EQ(Index(VerzendNotitie), -1);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, VerzendNaamVan(0) + " - Aangifte niet verzenden");
}

// Bad input: letters in an electronic person's BSN, a send-report folder that cannot be made, a send folder
// that is gone. Nothing crashes, nothing is written outside its folder, the run numbers stay.
TEST_F(VerzendTest, BadInputIsReportedAndChangesNothing) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    // Letters in the BSN, electronic.
    PersoonsTekst(1, 10028) = "12345678a";
    Meldingen.clear();
    Maak(H);
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Tekst, "Fout in axVerzendbestandMakenExecute:\r\n" + VerzendNaamVan(1) +
                                          "\r\nBSN niet correct (012345678)");
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 0);
    EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty());
    PersoonsTekst(1, 10028) = VerzendPartnerBsn;

    // A send-report folder where no file can be made.
    H.SchrijfDirectory(H.Sectie(), "Dir_Verzendverslag", "/proc/self");
    ASSERT_EQ(GetVerzendVerslagDir(), "/proc/self/");
    Verslagen = "j";
    Meldingen.clear();
    Maak(H);
    ASSERT_FALSE(Meldingen.empty());
    const AnsiString& Fout = Meldingen.back().Tekst;
    EXPECT_EQ(Fout.rfind("Fout in axVerzendbestandMakenExecute:\r\nProbleem opslaggebied verzendverslagen:\r\n", 0), 0u)
        << Fout;
    EXPECT_EQ(Fout.substr(Fout.size() - 13), "\r\n/proc/self/") << Fout;
    EXPECT_FALSE(fs::exists("/proc/self/123456782-01-20.RTF"));
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 0);
    EXPECT_TRUE(VerzendXbrlBestanden(Verzendmap()).empty());
    Verslagen.clear();

    // The sending program's data area has gone (its mount point is a plain file now).
    fs::remove_all(Data());
    std::ofstream(Data()) << "";
    Meldingen.clear();
    Maak(H);
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Soort, mtError);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 0);
}

// ---- unlocking and the deferment notification

TEST_F(VerzendTest, UnlockingShowsTheAmendedReturnNoticeOnlyAfterAPartnerRun) {
    TZelHoofdForm& H = Aangifte();
    for (const Int32 Run : {3, 0}) {
        PersoonsItem(1, RunnummerItem) = Run;
        Meldingen.clear();
        H.Actie("axOntgrendel")->setEnabled(true);
        H.Actie("axOntgrendel")->trigger();
        vq::processMessages();
        EXPECT_EQ(Index(VerzendNotitie) >= 0, Run == 3) << Run;
    }
}

TEST_F(VerzendTest, TheDefermentNotificationChecksTheBsnAndTheRegister) {
    TZelHoofdForm& H = Aangifte();
    PersoonsTekst(1, 10028) = "abc";
    Meldingen.clear();
    H.Actie("axAfmeldenUitstelPart")->setEnabled(true);
    H.Actie("axAfmeldenUitstelPart")->trigger();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "BSN/Sofinummer niet correct");
    H.UitstelregisterAanwezig = false;
    Meldingen.clear();
    H.Actie("axAfmeldenUitstelAang")->setEnabled(true);
    H.Actie("axAfmeldenUitstelAang")->trigger();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst,
              "Kon uitstelbestand niet vinden.\r\nGa na of Halvert Desktop PUM Programma correct is ge\xEFnstalleerd.");
    EXPECT_EQ(Meldingen[0].Soort, mtError);
}

// ---- questions before making, locking afterwards

// Made before: the question; No stops before the dialog. Locking afterwards leaves the return read-only; a
// read-only return is unlocked after its question and then made again.
TEST_F(VerzendTest, MadeBeforeAndReadOnlyAskFirstAndLockingFollowsTheMaking) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte(false);
    MediumA = "g";
    AlgemeneCode(11050) = "j";
    Antwoorden = {mrNo};
    Meldingen.clear();
    Maak(H);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst,
              "De verzendbestand(en) zijn al eerder gemaakt.\r\nWilt u de verzendbestanden nogmaals aanmaken?");
    EXPECT_EQ(Meldingen[0].Soort, mtConfirmation);
    EXPECT_EQ(Gestart("TdlgMaakVerzending"), 0);

    // Yes: made, then locked.
    Vergrendelen = "j";
    Antwoorden = {mrYes};
    Maak(H);
    EXPECT_EQ(Gestart("TdlgMaakVerzending"), 1);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 1);
    EXPECT_TRUE(H.AlleenLezen);

    // Read-only: the unlock question; No stops, Yes reopens it editable and makes the files again.
    Antwoorden = {mrNo};
    Meldingen.clear();
    Maak(H);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "De aangifte is alleen-lezen.\r\nOm de aangifte te verzenden moet de aangifte worden "
                                  "ontgrendeld om verzendinformatie in op te kunnen nemen\r\n\r\nWilt u de aangifte "
                                  "ontgrendelen? ");
    EXPECT_EQ(Gestart("TdlgMaakVerzending"), 1);
    EXPECT_TRUE(H.AlleenLezen);
    Vergrendelen.clear();
    Antwoorden = {mrYes};
    Maak(H);
    EXPECT_EQ(Gestart("TdlgMaakVerzending"), 2);
    EXPECT_FALSE(H.AlleenLezen);
    EXPECT_EQ(PersoonsItem(0, RunnummerItem), 2);
}

// ---- send reports

// With send reports: one per person in the report folder, its bytes handed over with the send file, and the
// made-files message names them.
TEST_F(VerzendTest, SendReportsAreWrittenAndNamedInTheMessage) {
    InstalleerQtr();
    TZelHoofdForm& H = Aangifte();
    fs::create_directories(root / "verslagen");
    H.SchrijfDirectory(H.Sectie(), "Dir_Verzendverslag", pad(root / "verslagen"));
    Dir_Verzendverslag = MetBackslash(pad(root / "verslagen"));
    Verslagen = "j";
    Wachten = "j";
    Meldingen.clear();
    Maak(H);
    const AnsiString NaamA = PersoonsTekst(0, 10031), NaamE = PersoonsTekst(1, 10031);
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Tekst, "De verzendbestanden en verzendverslagen zijn aangemaakt\n\r\n\rVerzendverslag "
                                      "aangever: \t" + NaamA + ".RTF\n\rVerzendverslag partner:  \t" + NaamE +
                                          ".RTF\n\rOpslaggebied: \t" + Dir_Verzendverslag +
                                          "\n\r\n\rNadat de klant akkoord heeft gegeven wordt de aangifte \n\rin de "
                                          "Communicatie Module geplaatst");
    for (const AnsiString& Naam : {NaamA, NaamE}) {
        const fs::path Verslag = root / "verslagen" / (Naam + ".RTF");
        ASSERT_TRUE(fs::exists(Verslag)) << Naam;
        EXPECT_EQ(VerzendLees(Verslag).rfind("{\\rtf", 0), 0u);
    }
    EXPECT_GT(H.VerzendStreams[0].size(), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(H.VerzendStreams[0].data()),
                          static_cast<std::size_t>(H.VerzendStreams[0].size())),
              VerzendLees(root / "verslagen" / (NaamA + ".RTF")));
}

// ---- the send reports' preview

TEST_F(VerzendTest, TheSendReportPreviewShowsTheReportOfBothPersons) {
    TZelHoofdForm& H = Aangifte();
    HoeBiljetPrint() = "n";  // the report holds the return form
    int Getoond = 0;
    std::array<uint32_t, 2> Keuze{};
    BijModaal([&](QWidget* W) {
        auto* F = dynamic_cast<TfrmZelSchermAf*>(W);
        if (!F) return false;
        ++Getoond;
        Keuze = AfdrukKeuze;
        QTimer::singleShot(0, F, [F] { F->close(); });
        return true;
    });
    Meldingen.clear();
    H.Actie("axVerzendverslag")->setEnabled(true);
    H.Actie("axVerzendverslag")->trigger();
    vq::processMessages();
    EXPECT_EQ(Getoond, 1);
    EXPECT_EQ(Keuze[0], 1u << 7);
    EXPECT_EQ(Keuze[1], 1u << 7);
    EXPECT_EQ(AfdrukKeuzeSoort, 7);
    EXPECT_EQ(AfdrukEngine().Uitvoersoort, usScherm);
    EXPECT_EQ(Aantal("is nog niet beschikbaar."), 0);
}

// ---- the deferment notification through the register

TEST_F(VerzendTest, TheDefermentNotificationRecordsTheDateAndAsksBeforeDoingItAgain) {
    namespace ut = uitsteltest;
    const std::string Register = Uitstelregister();
    TZelHoofdForm& H = Aangifte(false);
    ASSERT_TRUE(H.UitstelregisterAanwezig);
    PersoonsTekst(0, 10028) = ut::GeldigeBsn(1);
    Gewijzigd = false;
    Meldingen.clear();
    H.Actie("axAfmeldenUitstelAang")->setEnabled(true);
    H.Actie("axAfmeldenUitstelAang")->trigger();
    vq::processMessages();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst,
              "Datum aangifte verzonden " + VerzendNaamVan(0) + "\n\ris opgenomen in het uitstelbestand");
    const AnsiString Datum = PersoonsTekst(0, 10080);
    EXPECT_EQ(Datum.size(), 8u);
    EXPECT_EQ(ut::TekstOp(ut::LeesRecord(Register, 2), 2327), Datum);
    EXPECT_TRUE(Gewijzigd);
    // Reported before: the question, and No leaves it.
    Antwoorden = {mrNo};
    Meldingen.clear();
    H.Actie("axAfmeldenUitstelAang")->setEnabled(true);
    H.Actie("axAfmeldenUitstelAang")->trigger();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "De aangifte is reeds eerder gemeld als verzonden. Eerder opgenomen\r\n"
                                  "aanslaggegevens worden overschreven.\r\n\r\nDoorgaan?");
    RegistreerUitstelClient(nullptr);
}
