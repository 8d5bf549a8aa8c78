// Opening, saving and closing a return: the read of every screen's part, the check of the file, the save
// question, the save core, save and save-as with their dialogs, the open dialog, closing a return and the
// end of the program. The claim and release of the lock file are the data main form's (VitDbForms).
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/UsrData.h"
#include "foundation/ui/FormGrootte.h"
#include "framework/HoofdFormHooks.h"
#include "framework/VitForms.h"
#include "framework/VitFormsHulp.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/WinError.h"
#include "returndata/RecordHulp.h"

using vitforms::TOpslaanTimerUit;

namespace {

// The help context of the file operations: their dialogs and messages.
constexpr Int32 HelpBestandenCode = 205;

// The active screen's HerstelStatus on every way out.
struct HerstelNaAfloop {
    TVitHoofdForm& H;
    ~HerstelNaAfloop() {
        if (H.HuidigeSubForm) H.HuidigeSubForm->HerstelStatus();
    }
};

// The save question of changes not saved yet; Gevolg, when given, says before the question what a "Nee"
// leaves undone.
Int32 VraagOfOpslaan(TVitHoofdForm& H, const AnsiString& Gevolg = {}) {
    AnsiString Tekst = H.Inibestand().ProductTitel + " : U heeft gegevens gewijzigd" + "\n\r" +
                       "maar het bestand nog niet opgeslagen." + "\n\r";
    if (!Gevolg.empty()) Tekst += Gevolg + "\n\r";
    return ToonMelding(Tekst + "Wilt u het bestand opslaan?", mtConfirmation, mbYes | mbNo | mbCancel,
                       HelpBestandenCode);
}

// The save question of a return whose changes record work done for it that a save could not keep (OpslagGevolg).
// Such a save may fail at every try (a return taken over never saves again), and the plain road would then keep
// the return, and the program, open for good. What stays undone is said once, and the user may go on without
// saving. With automatic save the save is tried at once; otherwise the question says what "Nee" leaves undone.
bool VraagOpslaanMetGevolg(TVitHoofdForm& H) {
    bool GevolgGezegd = false;
    if (!H.AutomatischOpslaanAan) {
        switch (VraagOfOpslaan(H, H.OpslagGevolg)) {
            case mrYes:
                GevolgGezegd = true;
                break;
            case mrNo:
                Gewijzigd = false;
                return true;
            default:
                return false;
        }
    }
    HerstelNaAfloop Herstel{H};
    try {
        H.SchrijfGegevens();
        return true;
    } catch (...) {
        const AnsiString Gevolg = GevolgGezegd ? AnsiString() : "\r\n\r\n" + H.OpslagGevolg;
        const Int32 Antwoord =
            ErrorMessage("Fout bij het opslaan van " + HuidigBestand + "\n\r" + FoutTekst(std::current_exception()) +
                             Gevolg + "\r\n\r\n" + "Wilt u het bestand sluiten zonder op te slaan?",
                         mtError, mbYes | mbNo, HelpBestandenCode, false);
        H.OpslagGevolgGezegd = H.OpslagGevolg;
        if (Antwoord != mrYes) return false;
        Gewijzigd = false;
        return true;
    }
}

// The read-only attribute of a return read again to be edited, lifted once it is claimed (through the folder held
// since the claim, which Herlees binds); false, said, when it cannot be.
bool HefAlleenLezenOp(TVitHoofdForm& H, const AnsiString& Bestand) {
    if (!rt::files::isReadOnly(Bestand) || TOpslagMap::MaakSchrijfbaar(Bestand)) return true;
    ErrorMessage("Fout bij controle bestand:\r\n" + Bestand + "\r\n" + rt::winErrorText(rt::lastError()), mtError,
                 mbOK, HelpBestandenCode, H.GeenMeldingen);
    return false;
}

}  // namespace

// ---- the hooks of the annual accounts

bool THoofdFormJaarstukHooks::MagNieuweJaarstukken() {
    if (hoofdform_.HuidigeDialoog || vq::modalOpen()) return false;
    return !hoofdform_.HuidigeSubForm || hoofdform_.HuidigeSubForm->VerlaatPagOk();
}

void THoofdFormJaarstukHooks::SlaAangifteOp() { hoofdform_.Opslaan(); }

// ---- opening a return

void TVitHoofdForm::OpenAllesEnRekenDoor() {
    LogOpstartStap("TVitHoofdForm.OpenAllesEnRekenDoor");
    LeesSubForms();
    Calchoofdform();
    if (HuidigeSubForm) {
        HuidigeSubForm->HerberekenScherm();
        HuidigeSubForm->Bereken();
    }
    RegistreerHuidigBestand();
}

bool TVitHoofdForm::Leesgegevens(const AnsiString& Gevraagd) {
    // A copy: the name may be HuidigBestand itself, which the reset clears.
    const AnsiString Bestand = Gevraagd;
    // 1
    TOpslaanTimerUit Timer(OpslaanTimer);
    LogOpstartStap("TVitHoofdForm.Leesgegevens");
    ResetAlles();
    // 2 to 4
    const AnsiString Aangiftebestand = AangifteBestandVan(Bestand);
    const AnsiString Naam = ZonderAangifteExtensie(Aangiftebestand);
    if (!ControleerBestand(Aangiftebestand)) return false;
    if (!BestandsToegang(Naam)) return false;
    return LeesAangifteIn(Aangiftebestand, Naam);
}

bool TVitHoofdForm::LeesAangifteIn(const AnsiString& Aangiftebestand, const AnsiString& Naam) {
    // 5
    Opslaggebied = MapVanPad(Naam);
    ZetAangifteBestand(Aangiftebestand);
    SetDatabaseMode(false);
    DocumentID = 0;
    if (!geopendeMap_ || geopendeMapVan_ != Naam) HoudGeopendeMap(Aangiftebestand, Naam);
    // 6, 7
    try {
        OpenAllesEnRekenDoor();
        return true;
    } catch (...) {
        const AnsiString Tekst = FoutTekst(std::current_exception());
        BestandVrijgeven(HuidigBestand);
        ErrorMessage("Fout bij openen van " + HuidigBestand + "\n\r" + Tekst + "\n\r" +
                         "Let op: Gegevens kunnen onjuist zijn.",
                     mtError, mbOK, HelpBestandenCode, GeenMeldingen);
        ResetAlles();
        VulCaption();
        if (FoutenDoorgeven) throw;
        return false;
    }
}

void TVitHoofdForm::HoudGeopendeMap(const AnsiString& Aangiftebestand, const AnsiString& Naam) {
    auto Map = std::make_unique<rt::files::Folder>();
    AnsiString Kaal;
    geopendeMap_ = Map->openParentOf(Aangiftebestand, Kaal) ? std::move(Map) : nullptr;
    geopendeMapVan_ = Naam;
}

bool TVitHoofdForm::Herlees(const AnsiString& Bestand, AnsiString& Reden) {
    TOpslaanTimerUit Timer(OpslaanTimer);
    LogOpstartStap("TVitHoofdForm.Leesgegevens");
    const AnsiString Aangiftebestand = AangifteBestandVan(Bestand);
    const AnsiString Naam = ZonderAangifteExtensie(Aangiftebestand);
    // The folder the name reaches must be the return's own: the one our lock lies in, or for a return held without a
    // lock of ours, the one it was opened from. A copy of it put in its place (our lock copied with it) is not read,
    // claimed or written.
    const bool MetLock = HoudtLock(Naam);
    const bool ZelfdeMap = MetLock ? !MapVervangen(Naam)
                                   : !geopendeMap_ || geopendeMapVan_ != Naam ||
                                         geopendeMap_->isAt(MapVanPad(Naam), NaamVanPad(Aangiftebestand));
    if (!ZelfdeMap) {
        Reden = "De map van dit bestand (" + MapVanPad(Naam) +
                ") is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.";
        return false;
    }
    // The check and the claim change the read-only state only once they pass.
    const bool WasAlleenLezen = AlleenLezen;
    const std::uint8_t WasStatus = BestandsStatus;
    const auto BlijftZoals = [&] {
        BestandsStatus = WasStatus;
        ZetAlleenLezen(WasAlleenLezen);
        VulCaption();
        return false;
    };
    if (!ControleerBestand(Aangiftebestand)) return BlijftZoals();
    // Our own lock is claimed already; one another user took over since is theirs, met as any other.
    if ((!MetLock || LockOvergenomen(Naam)) && !BestandsToegang(Naam)) return BlijftZoals();
    // Claimed, or opened read-only as the user chose at another user's lock (or as a lock that could not be taken
    // over leaves it).
    const bool AlsAlleenLezen = BestandsStatus == 2;
    // Ours once claimed: then, not before, its read-only attribute goes, through the folder its lock was made in,
    // and those of its annual accounts as they are read. A flag that stays is said: the return is ours and opens
    // editable, and the save that meets the flag says so again, keeping the changes.
    const TOpslagMap InMap(AlsAlleenLezen ? nullptr : GehoudenMap(Naam));
    const bool VlagGebleven = !AlsAlleenLezen && !HefAlleenLezenOp(*this, Aangiftebestand);
    // The folder held since the open goes on with the return read again.
    std::unique_ptr<rt::files::Folder> Map = std::move(geopendeMap_);
    ResetAlles();
    geopendeMap_ = std::move(Map);
    BestandsStatus = AlsAlleenLezen ? 2 : 0;
    AlleenLezenVlagGebleven = VlagGebleven;
    ZetAlleenLezen(AlsAlleenLezen);
    const bool Gelezen = LeesAangifteIn(Aangiftebestand, Naam);
    VulCaption();
    return Gelezen;
}

bool TVitHoofdForm::ControleerBestand(const AnsiString& Bestand) {
    try {
        if (rt::files::fileExists(Bestand)) {
            BestandsStatus = 0;
            // The write bits are the read-only attribute, checked here: the system lets a root process write.
            // During a re-claim the attribute stays until the return is claimed (Leesgegevens).
            if (!rt::files::isReadOnly(Bestand)) {
                ZetAlleenLezen(false);
            } else if (!BezigMetHerlezen) {
                if (!GeenMeldingen && !JoinModus())
                    ToonMelding(Bestand + "\r\n" + "Dit is een alleen-lezen bestand." + "\r\n" +
                                    "Veranderingen die u maakt kunnen niet worden opgeslagen. ",
                                mtWarning, mbOK, HelpBestandenCode);
                ZetAlleenLezen(true);
            }
            return true;
        }
        if (!GeenMeldingen) ToonMelding("Bestand " + Bestand + " niet gevonden", mtError, mbOK, HelpBestandenCode);
        return false;
    } catch (...) {
        ErrorMessage("Fout bij controle bestand:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK,
                     HelpBestandenCode, GeenMeldingen);
        return false;
    }
}

bool TVitHoofdForm::ControleerEnClaim(const AnsiString& Bestand) {
    if (ControleerBestand(Bestand) && BestandsToegang(Bestand)) return true;
    ResetAlles();
    return false;
}

void TVitHoofdForm::HeropenBestand(const AnsiString& Naam) {
    const AnsiString Bestand = Naam;
    if (Bestand.empty()) return;
    if (!VorigAlleenLezen) {
        BestandVrijgeven(Bestand);
        Leesgegevens(Bestand);
        return;
    }
    // Held read-only by the last run: the lock there is another user's; the return opens read-only again.
    struct Vlag {
        bool& V;
        ~Vlag() { V = false; }
    } Heropen{HeropenAlleenLezen};
    HeropenAlleenLezen = true;
    Leesgegevens(Bestand);
}

bool TVitHoofdForm::OpenBestand(const AnsiString& Bestand) {
    if (!VraagOpslaan()) return false;
    const bool Gelukt = Leesgegevens(Bestand);
    if (HuidigeSubForm) HuidigeSubForm->HerstelStatus();
    return Gelukt;
}

bool TVitHoofdForm::OpenRecentBestand(Int32 Index) {
    try {
        const AnsiString Bestand = RecenteBestanden[Index];  // the list changes while the return opens
        return OpenBestand(Bestand);
    } catch (...) {
        ToonMelding(FoutTekst(std::current_exception()), mtError, mbOK);
        return false;
    }
}

bool TVitHoofdForm::KiesBestand() {
    // 1 (the file itself, whose extension may be spelt otherwise: a cancel reads that one again)
    const AnsiString OudBestand = HuidigBestand;
    const AnsiString OudAangiftebestand = AangifteBestand();
    const Int32 OudDocumentID = DocumentID;
    const bool OudDatabaseMode = DocumentIdVlag();
    // A return held read-only, without a lock of ours, cannot have changed and has nothing to claim back.
    const bool OudZonderLock = AlleenLezen && !HoudtLock(OudBestand);
    TOpslaanTimerUit Timer(OpslaanTimer);
    bool Gelukt = false;
    if (VraagOpslaan()) Gelukt = KiesEnLees(OudAangiftebestand, OudDocumentID, OudDatabaseMode, OudZonderLock);
    // 5
    if (HuidigeSubForm) HuidigeSubForm->HerstelStatus();
    NaKiesBestand();
    return Gelukt;
}

bool TVitHoofdForm::KiesEnLees(const AnsiString& OudAangiftebestand, Int32 OudDocumentID, bool OudDatabaseMode,
                               bool OudZonderLock) {
    // 2
    const AnsiString Extensie = GeefExtensie();
    vq::FileDialogOptions Opties;
    Opties.filter = Inibestand().ExtensieOmschrijving + " (*." + Extensie + ") |*." + Extensie;
    Opties.filterIndex = 1;
    Opties.defaultExt = Extensie;
    Opties.initialDir = Opslaggebied;
    Opties.pathMustExist = true;
    Opties.fileMustExist = true;
    Opties.helpContext = HelpBestandenCode;
    for (;;) {
        std::vector<std::string> Gekozen;
        if (!vq::openFileDialog(Opties, Gekozen) || Gekozen.empty()) {
            // 4: the return that was open is read again, which claims it anew and drops the changes the
            // user refused with "Nee"; one held read-only stays as it is, the other user's lock untouched.
            if (!OudAangiftebestand.empty()) {
                if (!OudZonderLock) Leesgegevens(OudAangiftebestand);
            } else if (OudDatabaseMode) {
                ControleerEnClaimDocument(OudDocumentID);
            }
            return false;
        }
        const AnsiString Bestand = Gekozen.front();
        if (!Opties.ansiNames) {
            // A name the program cannot write down names no file it could find again.
            ErrorMessage("Fout bij openen van " + Bestand + "\n\r" +
                             OnleesbareBestandsnaam + "\n\r" +
                             "Let op: Gegevens kunnen onjuist zijn.",
                         mtError, mbOK, HelpBestandenCode, GeenMeldingen);
            ResetAlles();
            VulCaption();
            return false;
        }
        // 3: the return's extension, in any letters: the file chosen is the file read
        if (!rt::sameText(ZonderAangifteExtensie(Bestand) + "." + Extensie, Bestand)) {
            ToonMelding("Bestandsnaam moet eindigen op '." + Extensie + "'", mtWarning, mbOK);
            Opties.fileName = Bestand;
            continue;
        }
        if (Leesgegevens(Bestand)) return true;
        ResetAlles();
        return false;
    }
}

void TVitHoofdForm::Importeren(QObject* /*Sender*/) {
    HerstelNaAfloop Herstel{*this};
    if (!VraagOpslaan()) return;
    ResetAlles();
    Gewijzigd = false;
    ImporteerBestand();
}

// ---- the save question and the save

bool TVitHoofdForm::VraagOpslaan() {
    TOpslaanTimerUit Timer(OpslaanTimer);
    // 1
    if (AlleenLezen && (!HuidigeSubForm || HuidigeSubForm->IsAlleenLezen())) return true;
    if (JoinModus()) return true;
    // 2
    if (HuidigeDialoog) {
        vq::beep();
        return false;
    }
    // 3
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatVeld()) return false;
    // 4
    if (MeetGebruikHook) MeetGebruikHook();
    bool Antwoord = false;
    if (!Gewijzigd) {
        Antwoord = true;
    } else if (!OpslagGevolg.empty() && BestandOpen() && !DocumentIdVlag()) {
        Antwoord = VraagOpslaanMetGevolg(*this);
    } else if (AutomatischOpslaanAan && !HuidigBestand.empty()) {
        // A return that has no name yet is asked about: cancelling its save-as must not give it up.
        Opslaan();
        Antwoord = !Gewijzigd;
    } else {
        // 5
        switch (VraagOfOpslaan(*this)) {
            case mrYes:
                Antwoord = Opslaan() && !Gewijzigd;
                break;
            case mrNo:
                Gewijzigd = false;
                Antwoord = true;
                break;
            default:
                Antwoord = false;
                break;
        }
    }
    // 6
    if (Antwoord) {
        if (DocumentIdVlag()) {
            if (DocumentID != 0) DocumentVrijgeven(DocumentID);
        } else if (!HuidigBestand.empty()) {
            BestandVrijgeven(HuidigBestand);
        }
    }
    return Antwoord;
}

namespace {

constexpr const char* OvergenomenMelding =
    "Dit bestand is overgenomen door een andere gebruiker.\r\nUw wijzigingen kunnen niet in dit bestand worden "
    "opgeslagen.";

std::function<void()>& naOpslagControle() {
    static std::function<void()> Hook;
    return Hook;
}

// Why the open return may not be saved into its own file, told before anything is written; no text when it may.
struct TOpslagWeigering {
    AnsiString Tekst;
    bool MapGewijzigd = false;  // the return's name reaches another folder; nobody took the return over
};

TOpslagWeigering OpslagWeigering(TVitHoofdForm& H) {
    if (H.DocumentIdVlag()) return {};
    const TVitHoofdForm::TLockStand Stand = H.LockStand(HuidigBestand);
    if (Stand == TVitHoofdForm::TLockStand::Eigen) return {};
    // Our lock still stands in the folder held since the open, but the name reaches another folder: one put in its
    // place (a copy, a link), or a share mounted again whose client numbers its files anew.
    if (Stand == TVitHoofdForm::TLockStand::MapVervangen)
        return {"De map van dit bestand (" + MapVanPad(HuidigBestand) +
                    ") is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend.\r\nUw wijzigingen kunnen "
                    "niet in dit bestand worden opgeslagen.",
                true};
    return {OvergenomenMelding, false};
}

}  // namespace

void ZetNaOpslagControleVoorTest(std::function<void()> Hook) { naOpslagControle() = std::move(Hook); }

void TVitHoofdForm::SchrijfGegevens() {
    // 1
    TOpslaanTimerUit Timer(OpslaanTimer);
    WaardeVeranderd = true;
    // 2
    if (HuidigeSubForm) {
        HuidigeSubForm->Bereken();
        HuidigeSubForm->HerberekenScherm();
    }
    Calchoofdform();
    // 3: a return another user took over is theirs (writing it would undo their saved changes), and a folder that
    // took the place of the return's is not the return's: refused before anything is written.
    // After a folder change the refusal names the way out the save's caller offers: changes whose failed save leaves
    // work undone (OpslagGevolg) go under no other name unasked, so they wait for the return's own folder.
    if (const TOpslagWeigering W = OpslagWeigering(*this); !W.Tekst.empty()) {
        if (!W.MapGewijzigd) throw EOpslagGeweigerd(W.Tekst);
        throw EOpslagGeweigerd(W.Tekst + "\r\n" +
                               (OpslagGevolg.empty()
                                    ? "Kies \"Opslaan als...\" om ze in een andere map op te slaan."
                                    : "Kies opnieuw \"Opslaan\" zodra de oorspronkelijke map weer bereikbaar is."));
    }
    if (naOpslagControle()) naOpslagControle()();
    // Everything the save writes beside the return goes into the folder just checked, held since the return was
    // opened, whatever its name reaches by the time it is written.
    const TOpslagMap InMap(DocumentIdVlag() ? nullptr : GehoudenMap(HuidigBestand));
    // The read-only flag that reading the return again to edit could not lift goes now, once it can (the file
    // changeable again): the return is ours. Where it still cannot, the write below meets it and says so.
    if (AlleenLezenVlagGebleven && !DocumentIdVlag() &&
        (!rt::files::isReadOnly(AangifteBestand()) || TOpslagMap::MaakSchrijfbaar(AangifteBestand()))) {
        AlleenLezenVlagGebleven = false;
        VulCaption();
    }
    SchrijfSubForms();
    // 4
    if (DocumentIdVlag()) {
        DocumentID = SchrijfDocument(DocumentID);
    } else if (BezigMetVrijgeven) {
        // The return is taken out: the file says so by its read-only attribute.
        AnsiString Naam;
        if (const rt::files::Folder* M = TOpslagMap::Van(AangifteBestand(), Naam))
            PlaatsBestandsKenmerken(*M, Naam, {rt::files::kAttrReadOnly});
        else
            PlaatsBestandsKenmerken(AangifteBestand(), {rt::files::kAttrReadOnly});
    }
    // 5
    Gewijzigd = false;
    OpslagGevolg.clear();
    OpslagGevolgGezegd.clear();
    OpslagWeigeringGezegd.clear();
}

bool TVitHoofdForm::Opslaan() {
    TOpslaanTimerUit Timer(OpslaanTimer);
    HerstelNaAfloop Herstel{*this};
    // 1
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatVeld()) return false;
    // 2
    if (!BestandOpen()) return OpslaanAls();
    // 3
    if (AlleenLezen && (!HuidigeSubForm || HuidigeSubForm->IsAlleenLezen())) {
        ToonMelding("Dit is een alleen-lezen bestand en kan niet worden opgeslagen", mtWarning, mbOK);
        return false;
    }
    // 3b: taken over by another user meanwhile, or the return's folder replaced since it was opened; the changes can
    // still go under another name (in another folder). Not when a caller said what a failed save leaves undone: the
    // changes record work done for this return (messages placed at the client's approval), which under another name
    // would stand in another return's file. The save then fails below as any other does, in the one message that
    // names what it leaves undone.
    if (OpslagGevolg.empty()) {
        if (const TOpslagWeigering W = OpslagWeigering(*this); !W.Tekst.empty())
            return ToonMelding(W.Tekst + "\r\n\r\n" +
                                   (W.MapGewijzigd ? "Wilt u uw wijzigingen in een andere map opslaan?"
                                                   : "Wilt u uw wijzigingen onder een andere naam opslaan?"),
                               mtWarning, mbYes | mbNo) == mrYes &&
                   OpslaanAls();
    }
    // 4
    try {
        SchrijfGegevens();
        return true;
    } catch (...) {
        ErrorMessage("Fout bij het opslaan van " + HuidigBestand + "\n\r" + FoutTekst(std::current_exception()) +
                         (OpslagGevolg.empty() ? AnsiString() : "\r\n\r\n" + OpslagGevolg),
                     mtError, mbOK | mbHelp, HelpBestandenCode, false);
        OpslagGevolgGezegd = OpslagGevolg;
        return false;
    }
}

namespace {

// The claim of a name in save-as. The copy is written and then edited, so it is claimed also when the
// return was read-only; and a name that another user holds is never written over, not even when the user
// chose to open it read-only.
bool ClaimOpslagNaam(TVitHoofdForm& H, const AnsiString& Naam) {
    const bool WasAlleenLezen = H.AlleenLezen;
    const std::uint8_t WasStatus = H.BestandsStatus;
    H.AlleenLezen = false;  // only the claim sees it: the screens keep their state
    bool Gelukt = H.BestandsToegang(Naam);
    if (Gelukt && H.AlleenLezen) {
        // "Bestand als Alleen-lezen openen": the other user's lock and file stay as they are.
        Gelukt = false;
        H.BestandsStatus = WasStatus;
        if (!WasAlleenLezen) H.ZetAlleenLezen(false);
        H.AlleenLezen = WasAlleenLezen;
        H.VulCaption();
        return false;
    }
    H.AlleenLezen = WasAlleenLezen;
    return Gelukt;
}

}  // namespace

bool TVitHoofdForm::OpslaanAls() {
    // 1
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
    TOpslaanTimerUit Timer(OpslaanTimer);
    HerstelNaAfloop Herstel{*this};
    // 2
    const AnsiString Extensie = GeefExtensie();
    vq::FileDialogOptions Opties;
    Opties.filter = Inibestand().ExtensieOmschrijving + " (*." + Extensie + ")|*." + Extensie;
    Opties.defaultExt = Extensie;
    Opties.overwritePrompt = true;
    Opties.noReadOnlyReturn = true;
    Opties.helpContext = HelpBestandenCode;
    Opties.fileName = BestandOpen() ? AangifteBestand() : "Naamloos." + Extensie;
    Opties.initialDir = Opslaggebied;
    const AnsiString OudBestand = HuidigBestand;
    const AnsiString OudOpslaggebied = Opslaggebied;
    const Int32 OudDocumentID = DocumentID;
    const bool OudDatabaseMode = DocumentIdVlag();
    const bool OudAlleenLezen = AlleenLezen;
    const std::uint8_t OudStatus = BestandsStatus;
    const bool OudLock = HoudtLock(OudBestand);
    // The return's folder replaced since it was claimed (a link to another folder, or another folder, in its
    // place, or a share mounted again that numbers its files anew): the save refuses it, as the lock there is not
    // ours, and no name in it is written through it here either. Asked at each name chosen, as it may be replaced
    // while the dialog is open.
    const AnsiString OudeMap = MapVanPad(OudBestand);
    const AnsiString OudAangiftebestand = AangifteBestand();
    auto ZetOudTerug = [&] {
        ZetAangifteBestand(OudAangiftebestand);
        Opslaggebied = OudOpslaggebied;
        DocumentID = OudDocumentID;
        SetDatabaseMode(OudDatabaseMode);
    };
    // 3
    for (;;) {
        std::string Gekozen;
        if (!vq::saveFileDialog(Opties, Gekozen)) {
            // Cancelled: the return stays as it was, modified or not, under the name it had.
            ZetOudTerug();
            return false;
        }
        Opties.fileName = Gekozen;
        if (!Opties.ansiNames) {
            ToonMelding("U kunt deze tekens niet in de bestandsnaam gebruiken", mtWarning, mbOK);
            continue;
        }
        Opslaggebied = MapVanPad(Gekozen);
        ZetAangifteBestand(Gekozen);
        DocumentID = 0;
        SetDatabaseMode(false);
        if (!ControleerBestandsnaam(HuidigBestand)) continue;
        if (!OudDatabaseMode && !OudBestand.empty() && Opslaggebied.rfind(OudeMap, 0) == 0 &&
            MapVervangen(OudBestand)) {
            ToonMelding("Het opslaggebied (" + OudeMap +
                            ") is vervangen of opnieuw aangekoppeld sinds het bestand werd geopend en wordt niet "
                            "gebruikt.\r\nKies een andere map.",
                        mtWarning, mbOK);
            continue;
        }
        // Names are told apart exactly: another case is another file with its own lock.
        const bool NieuweNaam = HuidigBestand != OudBestand;
        // What the failed save of this return left undone goes into the other file only when the user says so.
        if (NieuweNaam && !OudBestand.empty() && !OpslagGevolg.empty() &&
            ToonMelding(OpslagGevolg + "\r\n\r\n" + "Wat niet is opgeslagen, komt nu in " + HuidigBestand +
                            " en niet in " + OudBestand + "." + "\r\n" + "Wilt u het bestand onder deze naam opslaan?",
                        mtConfirmation, mbYes | mbNo, HelpBestandenCode) != mrYes) {
            ZetOudTerug();
            return false;
        }
        // The return's own name without its lock (opened read-only, or taken over by another user since) is
        // claimed as a new one would be: the file may be another user's saved return, which the stale copy must
        // not write over.
        if ((NieuweNaam || !HoudtLock(HuidigBestand) || LockOvergenomen(HuidigBestand)) &&
            !ClaimOpslagNaam(*this, HuidigBestand))
            continue;
        ZetAlleenLezen(false);
        try {
            SchrijfGegevens();
        } catch (...) {
            ErrorMessage("Fout bij het opslaan van " + HuidigBestand + "\n\r" + FoutTekst(std::current_exception()),
                         mtError, mbOK, HelpBestandenCode, false);
            if (NieuweNaam) {
                BestandVrijgeven(HuidigBestand);
                ZetOudTerug();
                SetDatabaseMode(OudDocumentID != 0);
                // The return it was: a read-only one is no editable return without its lock.
                BestandsStatus = OudStatus;
                ZetAlleenLezen(OudAlleenLezen);
            }
            continue;
        }
        // The old name's lock goes only when it was ours: a return opened read-only leaves the other's.
        if (OudDocumentID != 0) DocumentVrijgeven(OudDocumentID);
        else if (NieuweNaam && OudLock) BestandVrijgeven(OudBestand);
        if (NieuweNaam) HoudGeopendeMap(AangifteBestand(), HuidigBestand);
        RegistreerHuidigBestand();
        VulCaption();
        return true;
    }
}

// ---- closing

bool TVitHoofdForm::SluitBestand() {
    TOpslaanTimerUit Timer(OpslaanTimer);
    if (!VraagOpslaan()) return false;
    ResetAlles();
    if (HuidigeSubForm) HuidigeSubForm->HerstelStatus();
    RegistreerHuidigBestand();
    return true;
}

void TVitHoofdForm::SluitAf() {
    OpslaanTimer->stop();
    if (!IsMigrationSlave() && HeeftInibestand())
        SchrijfFormGrootte(this, GeefGebruikersIni(), Sectie());
    // While another copy still runs on these settings, its end is still to come: the flag stays cleared.
    if (HeeftInibestand() && MeldExemplaarAf() && !Inibestand().writeBool(Sectie(), "Correct_afgesloten", true))
        MeldSchrijfFout();
    CorrectAfgesloten = true;
}
