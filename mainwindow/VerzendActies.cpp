// The main window's send actions: making the send files, the client's approval or rejection, the
// deferment notification of a person and the preview of the send reports. The steps themselves are in
// VerzendbestandMaken.cpp; the handlers ask, show and keep the screen up to date.
#include <exception>

#include "calculation/Namenkaart.h"
#include "foundation/Datums.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/VitUtils.h"
#include "foundation/Verzendwijze.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VerzendbestandMaken.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelHoofdForm.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "platform/qt/Application.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/qt/SchermPrtStrList.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/UitstelClient.h"
#include "sending/Verzendmedium.h"

namespace {

bool VerzendactieVerlaatVeld(TZelHoofdForm& H) { return !H.HuidigeSubForm || H.HuidigeSubForm->VerlaatVeld(); }

// Runs at the end of a handler, also after an error.
struct VerzendactieTenslotte {
    std::function<void()> Stap;
    ~VerzendactieTenslotte() {
        try {
            if (Stap) Stap();
        } catch (...) {
            vq::handleException(std::current_exception());
        }
    }
};

void VerzendactieHerstel(TZelHoofdForm& H) {
    if (H.HuidigeSubForm) H.HuidigeSubForm->HerstelStatus();
}

TVerzendWerk VerzendactieWerk(TZelHoofdForm& H) {
    TVerzendWerk W{H.Verzendbestanden, H.VerzendStreams, H.GeefHuidigBestand(), {}, {}, {}, {}};
    W.Opslaan = [&H] { H.SchrijfGegevens(); };
    W.Geplaatst = [&H] { vq::postMessage(&H, vq::msg::SendFilesPlaced); };
    W.WijzigingNaAanslag = [&H] {
        if (ZelActieHooks().WijzigingNaAanslagMelding) ZelActieHooks().WijzigingNaAanslagMelding(H);
    };
    W.Zandloper = [](bool Aan) { vq::setCursor(Aan ? vq::Cursor::Wait : vq::Cursor::Default); };
    return W;
}

void VerzendbestandMakenUitvoeren(TZelHoofdForm& H) {
    // 1
    if (!VerzendactieVerlaatVeld(H)) return;
    VerzendactieHerstel(H);
    vq::processMessages();
    // 2
    if (H.VitHoofdFrame1 && H.VitHoofdFrame1->QTRGekoppeld && H.VitHoofdFrame1->QTRVersie < 13) {
        ToonMelding("U heeft minimaal versie " + VersieTekst(13) + " van \r\nQuatrellon nodig. \r\nU heeft versie " +
                        VersieTekst(H.VitHoofdFrame1->QTRVersie) + ".\r\nEr worden g\xE9\xE9n verzendbestanden aangemaakt.",
                    mtWarning, mbOK);
        return;
    }
    bool Nogmaals = false;
    if (AlgemeneCode(11050) == "j") {
        if (ToonMelding("De verzendbestand(en) zijn al eerder gemaakt.\r\nWilt u de verzendbestanden nogmaals aanmaken?",
                        mtConfirmation, mbYesNo) != mrYes)
            return;
        Nogmaals = true;
    }
    if (H.AlleenLezen) {
        if (!Nogmaals &&
            ToonMelding("De aangifte is alleen-lezen.\r\nOm de aangifte te verzenden moet de aangifte worden ontgrendeld "
                        "om verzendinformatie in op te kunnen nemen\r\n\r\nWilt u de aangifte ontgrendelen? ",
                        mtConfirmation, mbYesNo) != mrYes)
            return;
        // Not read again editable (said, or the user chose to open it read-only): nothing is sent, and the screen
        // shows the return as it now stands.
        if (!H.OpslaanEnHerlezen()) {
            H.VerversSubForm(false);
            return;
        }
    }
    // 3
    H.VerwerkOndernemingen();
    VerzendactieTenslotte Verversen{[&H] { H.VerversSubForm(false); }};
    if (::DoeModaleDialoog(H, "TdlgMaakVerzending") != mrYes) return;
    try {
        // 4
        vq::processMessages();
        AnsiString Fout;
        if (!HaalQTRdirsUitINI(Fout) && VerzendingViaQTR()) {
            ToonMelding(Fout, mtError, mbOK);
            return;
        }
        // 5
        H.VerwerkOndernemingen();
        const bool Aangever = Aangiftemedium(0) != "a";
        const bool Partner = VerzendMetPartner() && Aangiftemedium(1) != "a";
        if (!Aangever && !Partner) {
            ToonMelding(VerzendMetPartner()
                            ? "Bij \"wijze van verzenden\" is aangegeven dat beide aangiften eerder zijn verstuurd. "
                              "\r\nEr worden geen nieuwe verzendbestanden of -verslagen aangemaakt. "
                            : "Bij \"wijze van verzenden\" is aangegeven dat de aangifte eerder is verstuurd. \r\nEr "
                              "wordt geen nieuw verzendbestand of -verslag aangemaakt. ",
                        mtWarning, mbOK);
            return;
        }
        // 6
        TVerzendWerk Werk = VerzendactieWerk(H);
        MaakVerzendbestanden(Werk, Aangever, Partner);
        // 7
        if (AlgemeneCode(11048) != "j") {
            AlgemeneCode(11033) = "j";
            PlaatsVerzendbestanden(Werk);
        } else {
            ToonMelding(AangemaaktTekst(Aangever, Partner), mtInformation, mbOK);
        }
        // 8
        if (AlgemeneCode(11021) == "j") H.OpslaanEnVrijgeven();
    } catch (const EVerzendGeannuleerd& E) {
        AlgemeneCode(11050).clear();
        ToonMelding(E.what(), mtInformation, mbOK);
    } catch (...) {
        // 9
        AlgemeneCode(11050).clear();
        ErrorMessage("Fout in axVerzendbestandMakenExecute:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK,
                     0, false);
    }
}

// The client's answer as the approval dialog writes it: each person's answer and date, and the return's
// approval.
struct TKlantAkkoord {
    AnsiString Antwoord[2], Datum[2], Aangifte;

    static TKlantAkkoord Huidig() {
        TKlantAkkoord A;
        for (int P = 0; P < 2; ++P) {
            A.Antwoord[P] = PersoonsCode(P, 12034);
            A.Datum[P] = PersoonsTekst(P, 10136);
        }
        A.Aangifte = AlgemeneCode(11033);
        return A;
    }
    void Zet() const {
        for (int P = 0; P < 2; ++P) {
            PersoonsCode(P, 12034) = Antwoord[P];
            PersoonsTekst(P, 10136) = Datum[P];
        }
        AlgemeneCode(11033) = Aangifte;
        Gewijzigd = true;
    }
};

// A locked return is read again from its file to become editable. The client's answer that the approval
// dialog wrote would go with that reading, so it is kept across it and written back. Where the return is not
// editable then, nothing is placed or saved, and the answer is not kept: the user chose to open it read-only (the
// answer went with the reading), or it could not be claimed again (another user holds it, its folder was replaced:
// said, and the return stays as it stood, read-only, with the answer it had before the dialog, Voor), or the reading
// failed once it was claimed (said; the return is closed).
bool VerzendactieHeropenMetAkkoord(TZelHoofdForm& H, const TKlantAkkoord& Voor, bool VoorGewijzigd) {
    const TKlantAkkoord Bewaard = TKlantAkkoord::Huidig();
    bool Gelezen = false;
    if (!H.OpslaanEnHerlezen(&Gelezen)) {
        if (!Gelezen && H.BestandOpen()) {
            Voor.Zet();
            Gewijzigd = VoorGewijzigd;
        }
        return false;
    }
    Bewaard.Zet();
    return true;
}

void TerugkoppelingKlantUitvoeren(TZelHoofdForm& H) {
    if (!VerzendactieVerlaatVeld(H)) return;
    VerzendactieTenslotte Tenslotte{[&H] { VerzendactieHerstel(H); }};
    try {
        const TKlantAkkoord Voor = TKlantAkkoord::Huidig();
        const bool VoorGewijzigd = Gewijzigd;
        const int Antwoord = ::DoeModaleDialoog(H, "TdlgTerugkoppelingKlant");
        if (Antwoord == mrYes) {
            VerzendactieTenslotte Verversen{[&H] { H.VerversSubForm(false); }};
            // The answer is stored in a locked return too, which is saved and locked again after placing.
            const bool Vergrendeld = H.AlleenLezen;
            if (Vergrendeld && !VerzendactieHeropenMetAkkoord(H, Voor, VoorGewijzigd)) return;
            TVerzendWerk Werk = VerzendactieWerk(H);
            try {
                LaadVerzendbestand(Werk, 0);
                if (VerzendMetPartner()) LaadVerzendbestand(Werk, 1);
            } catch (...) {
                // Nothing was placed: the approval is recorded with the placing, so the return keeps the
                // answer it had and the action stays open for when the send files can be placed.
                Voor.Zet();
                if (Vergrendeld) {
                    try {
                        H.OpslaanEnVrijgeven();
                    } catch (...) {
                        ToonFout(FoutTekst(std::current_exception()), true);
                    }
                }
                throw;
            }
            VraagNaEerderePlaatsing(Werk);
            PlaatsVerzendbestanden(Werk);
            // A save that fails now leaves the messages placed and the approval in memory only: its message
            // says so, once. A return not locked after sending is not saved here, yet its changes record the
            // same: every later save that fails says so, the close says what "Nee" leaves undone, and the
            // changes go under another name only when the user says so.
            if (Vergrendeld) H.OpslaanEnVrijgeven(OpslagNaPlaatsenGevolg(Werk, true));
            else if (!H.AlleenLezen) H.OpslagGevolg = OpslagNaPlaatsenGevolg(Werk, false);
        } else if (Antwoord == mrNo) {
            if (H.AlleenLezen && !VerzendactieHeropenMetAkkoord(H, Voor, VoorGewijzigd)) {
                H.VerversSubForm(false);
                return;
            }
            if (Aangiftemedium(0) != "a") MarkeerAfgekeurd(0);
            if (VerzendMetPartner() && Aangiftemedium(1) != "a") MarkeerAfgekeurd(1);
            AlgemeneCode(11050).clear();
            H.SchrijfGegevens();
        }
    } catch (const EVerzendGeannuleerd& E) {
        ToonMelding(E.what(), mtInformation, mbOK);
    } catch (...) {
        ErrorMessage(FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

void AfmeldenUitstelUitvoeren(TZelHoofdForm& H, int Persoon) {
    if (!VerzendactieVerlaatVeld(H)) return;
    VerzendactieTenslotte Tenslotte{[&H] { VerzendactieHerstel(H); }};
    try {
        if (!IsGeldigBSN(PersoonsTekst(Persoon, 10028))) {
            ToonMelding("BSN/Sofinummer niet correct", mtInformation, mbOK | mbHelp, 2501);
            return;
        }
        if (!H.UitstelregisterAanwezig) {
            ToonMelding("Kon uitstelbestand niet vinden.\r\nGa na of Halvert Desktop PUM Programma correct is "
                        "ge\xEFnstalleerd.",
                        mtError, mbOK | mbHelp, 2501);
            return;
        }
        if (!PersoonsTekst(Persoon, 10080).empty() &&
            ToonMelding("De aangifte is reeds eerder gemeld als verzonden. Eerder opgenomen\r\naanslaggegevens worden "
                        "overschreven.\r\n\r\nDoorgaan?",
                        mtConfirmation, mbYesNo | mbHelp, 2501) != mrYes)
            return;
        if (UitstelClient().MeldUitstelAf(Persoon, Vandaag())) {
            AnsiString Naam;
            VolledigeNaam(Persoon, Naam);
            ToonMelding("Datum aangifte verzonden " + rt::trim(Naam) + "\n\ris opgenomen in het uitstelbestand",
                        mtInformation, mbOK | mbHelp, 2501);
            ToonWaarden();
            Gewijzigd = true;
        }
    } catch (...) {
        ErrorMessage(FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

void VerzendverslagTonen(TZelHoofdForm& H) {
    if (!VerzendactieVerlaatVeld(H)) return;
    const std::uint32_t Verslag = 1u << 7;
    AfdrukKeuze = {Verslag, VerzendMetPartner() ? Verslag : 0u};
    AfdrukKeuzePersoon = VerzendMetPartner() ? 1 : 0;
    AfdrukKeuzeSoort = 7;
    TAfdrukEngine& E = AfdrukEngine();
    E.NaarSchermLijst = true;
    E.NieuwScherm = true;
    E.Uitvoersoort = usScherm;
    E.TekstModus = H.Afdrukwijze == 2;
    TVitDlgForm* Dialoog = nullptr;
    H.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmZelSchermAf>());
}

}  // namespace

void RegistreerVerzendbestandMaken() {
    RegistreerActieHandler("axVerzendbestandMaken", [](TVitHoofdForm& Hf) {
        if (auto* H = dynamic_cast<TZelHoofdForm*>(&Hf)) VerzendbestandMakenUitvoeren(*H);
    });
    RegistreerActieHandler("axTerugkoppelingKlant", [](TVitHoofdForm& Hf) {
        if (auto* H = dynamic_cast<TZelHoofdForm*>(&Hf)) TerugkoppelingKlantUitvoeren(*H);
    });
    RegistreerActieHandler("axAfmeldenUitstelAang", [](TVitHoofdForm& Hf) {
        if (auto* H = dynamic_cast<TZelHoofdForm*>(&Hf)) AfmeldenUitstelUitvoeren(*H, 0);
    });
    RegistreerActieHandler("axAfmeldenUitstelPart", [](TVitHoofdForm& Hf) {
        if (auto* H = dynamic_cast<TZelHoofdForm*>(&Hf)) AfmeldenUitstelUitvoeren(*H, 1);
    });
    RegistreerActieHandler("axVerzendverslag", [](TVitHoofdForm& Hf) {
        if (auto* H = dynamic_cast<TZelHoofdForm*>(&Hf)) VerzendverslagTonen(*H);
    });
    // Unlocking and making the send files show the same notice under the same condition.
    ZelActieHooks().WijzigingNaAanslagMelding = [](TZelHoofdForm&) {
        if (WijzigingNaAanslagNodig()) ToonWijzigingNaAanslag();
    };
}
