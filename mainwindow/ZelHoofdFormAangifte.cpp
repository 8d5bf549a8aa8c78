// The main form's work on the open return: new returns, the step after a return was read, the
// consistency step, last year's return, the claim and release of the return with the deferment records,
// crash recovery, the save question and the close, the report and sending defaults.
#include <QApplication>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "print/Rapportageinstellingen.h"
#include "print/qt/Afdruk.h"
#include "print/qt/DlgVerzendverslag.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"
#include "returndata/ZelVjStream.h"
#include "returns/qt/NieuwBestand.h"
#include "sending/UitstelClient.h"
#include "sending/Verzendinstellingen.h"

namespace {

bool IsEen(const AnsiString& Code, std::string_view Toegestaan) {
    return Code.size() == 1 && Toegestaan.find(Code[0]) != std::string_view::npos;
}

}  // namespace

// ---- new returns

bool TZelHoofdForm::NieuweAangifte(bool EerstSluiten) {
    // 1
    auto Dialoog = std::make_unique<TfrmNieuw>(this);
    Dialoog->SetMap(Opslaggebied);
    Dialoog->SetExtensie(GeefExtensie());
    Dialoog->SetHelpOnderwerp("Nieuw_bestand");
    if (Dialoog->showModal() != vq::mr::Ok) return false;
    const AnsiString Map = Dialoog->Map();
    const AnsiString Naam = Dialoog->GeefNaam();
    Dialoog.reset();
    // 2
    if (EerstSluiten) {
        if (!Gewijzigd) HuidigBestand.clear();
        if (!SluitBestand()) return false;
    }
    // 3: folders are told apart exactly, as the file system does
    if (!ZelfdePad(MetBackslash(Map), MetBackslash(Opslaggebied)) &&
        ToonMelding("Opslaggebied wijzigen van\r\n" + Opslaggebied + "\r" + "\n" + "naar" + "\r" + "\n" + Map,
                    mtConfirmation, mbYes | mbNo) == mrYes)
        Opslaggebied = MetBackslash(Map);
    // 4
    HuidigBestand = MetBackslash(Map) + Naam;
    // 5
    if (!BestandsToegang(HuidigBestand)) {
        HuidigBestand.clear();
        return false;
    }
    // 6
    RegistreerHuidigBestand();
    Opslaan();
    ToonEersteSubForm();
    return true;
}

bool TZelHoofdForm::NieuwBestand() {
    if (!VraagOpslaan()) return false;
    const bool Gelukt = NieuweAangifte(true);
    // Cancelled or refused: the return that stays open takes its lock back.
    if (!Gelukt) reclaimOpenReturn();
    VulCaption();
    return Gelukt;
}

// ---- after a read, and the consistency step

void TZelHoofdForm::OpenAllesEnRekenDoor() {
    // 1
    TVitDbHoofdForm::OpenAllesEnRekenDoor();
    // 2
    AanslagTotaalBijControle = AanslagTotaal();
    // 3
    ZetStandaardKeuzes();
}

Int32 TZelHoofdForm::AanslagTotaal() {
    if (!Waardetabel) return 0;
    auto Item = [](int P) {
        const int Variant = std::clamp<int>(BerekeningsVariant[static_cast<std::size_t>(P)], 0, 2);
        return (*Waardetabel)(Variant, P, 417);
    };
    Int32 Totaal = Item(0);
    if (PartnerAanwezig != 0) Totaal = rt::checked::add(Totaal, Item(1));
    return Totaal;
}

void TZelHoofdForm::VerwerkOndernemingen() {
    // 1
    if (Ondernemingen.HeeftHuidige()) {
        TWbStream& O = Ondernemingen.HuidigeOnderneming();
        for (int P = 0; P < 2; ++P) BerekenInvesteringen(O, O.Bijzondere, P);
        O.RekenJaarstukkenDoor();
    }
    // 2
    RekenAllesDoor();
    // 3
    if (!Gewijzigd) return;
    AnsiString& Code = AlgemeneCode(11047);
    if (Code == "u") {
        AanslagTotaalBijControle = AanslagTotaal();
        Code = "j";
    } else if (Code == "j" && AanslagTotaal() != AanslagTotaalBijControle) {
        Code.clear();
    }
}

AnsiString TZelHoofdForm::MiddelingBestandsnaam() { return HuidigBestand + "." + MiddelingExtensie(); }

void TZelHoofdForm::LeesVorigJaar(const AnsiString& Bestand) {
    // 1
    const bool WasBezig = BezigMetConversie();
    const bool WasDocumentModus = DocumentModus;
    ZetBezigMetConversie(true);
    DocumentModus = false;
    struct Terug {
        TZelHoofdForm& H;
        bool Bezig, Modus;
        ~Terug() {
            H.ZetBezigMetConversie(Bezig);
            H.DocumentModus = Modus;
        }
    } Herstel{*this, WasBezig, WasDocumentModus};
    // 2
    HuidigBestand = Bestand;
    if (!LeesAangifte(Bestand + ".A" + "20" + "A", true)) throw EVitFouten("Document is niet leesbaar");
    // 3
    const AnsiString Middeling = BestandElkeExtensie(Bestand + ".A" + "20" + "v");
    if (rt::files::fileExists(Middeling)) {
        try {
            if (!LeesMiddelingsbestand(Middeling, true)) throw EVitFouten("Document is niet leesbaar");
        } catch (...) {
            ErrorMessage("Fout bij lezen middelingsbestand: \r\n" + FoutTekst(std::current_exception()), mtError,
                         mbOK, 0, false);
        }
    }
    // 4
    AlleenLezen = false;
}

// ---- the claim and release of the return

void TZelHoofdForm::BestandVrijgeven(const AnsiString& Bestand) {
    TVitDbHoofdForm::BestandVrijgeven(Bestand);
    if (BezigMetVrijgeven && UitstelregisterAanwezig) UitstelClient().GeefUitstelRecordsVrij();
}

void TZelHoofdForm::reclaimOpenReturn() {
    if (HuidigBestand.empty() || AlleenLezen || JoinModus() || LockGehouden()) return;
    const AnsiString Bestand = HuidigBestand;
    if (!rt::files::fileExists(AangifteBestand())) return;
    // Read again: the lock and the deferment records become ours, and changes refused with "Nee" are gone.
    Leesgegevens(Bestand);
    if (HuidigeSubForm) HuidigeSubForm->HerstelStatus();
    VulCaption();
}

void TZelHoofdForm::HeropenBestand(const AnsiString& Bestand) {
    // A return the last run held read-only had no lock and no deferment records of ours: nothing is
    // released, so there is nothing to ask; it opens read-only again.
    if (VorigAlleenLezen) {
        TVitDbHoofdForm::HeropenBestand(Bestand);
        return;
    }
    // 1
    AnsiString Vraag = "ZEL is bij het vorige gebruik niet goed afgesloten.\n\r\n\rAangifte " + Bestand +
                       " wordt vrijgegeven.";
    if (UitstelregisterAanwezig) Vraag += "\n\rDe gekoppelde records in het uitstelbestand worden vrijgegeven";
    Vraag += AnsiString("\n\r") + "\n\r" + "Doorgaan ?";
    // 2: a refused release leaves the lock, the return and the records as they are; the program ends
    if (ToonMelding(Vraag, mtWarning, mbYes | mbNo | mbHelp, 2010) != mrYes) {
        vq::terminate();
        SluitAf();
        return;
    }
    // 3
    TVitDbHoofdForm::HeropenBestand(Bestand);
    // 4
    if (UitstelregisterAanwezig)
        for (int P = 0; P < 2; ++P) {
            const AnsiString Bsn = rt::trim(PersoonsTekst(P, 10028));
            if (!Bsn.empty()) UitstelClient().OntgrendelUitstelRecord(Bsn);
        }
}

// ---- the save question and closing

bool TZelHoofdForm::VraagOpslaan() {
    // 1
    if (!TVitDbHoofdForm::VraagOpslaan()) return false;
    // 2
    if (AlleenLezen) return true;
    // 3
    if (UitstelregisterAanwezig) {
        while (!UitstelClient().GeefUitstelRecordsVrij()) {
            const Int32 Knop = ToonMelding("Kan ESD-record niet wegschrijven", mtError, mbAbort | mbRetry | mbIgnore);
            if (Knop == mrAbort) {
                // The return stays open: its lock, released by the save question, is taken back.
                reclaimOpenReturn();
                return false;
            }
            if (Knop == mrIgnore) {
                // Going on without the release: the records are given up unwritten, so that no claim is
                // carried into the next return (whose release would write this client's copy over it).
                UitstelClient().LaatUitstelRecordsLos();
                break;
            }
        }
    }
    // 4
    ToonEersteSubForm();
    return true;
}

bool TZelHoofdForm::closeQuery() {
    if (!VraagOpslaan()) return false;
    if (TVitDbHoofdForm::closeQuery()) return true;
    // A screen refused after the save question released the return: it stays open, so it is claimed again.
    reclaimOpenReturn();
    return false;
}

bool TZelHoofdForm::KiesBestand() {
    const bool Gelukt = TVitDbHoofdForm::KiesBestand();
    ToonEersteSubForm();
    return Gelukt;
}

bool TZelHoofdForm::OpenBestand(const AnsiString& Bestand) {
    if (!TVitDbHoofdForm::OpenBestand(Bestand)) return false;
    ToonEersteSubForm();
    return true;
}

bool TZelHoofdForm::OpenDocument(Int32 DocumentID) {
    if (!TVitDbHoofdForm::OpenDocument(DocumentID)) return false;
    ToonEersteSubForm();
    return true;
}

// ---- the office's report and sending defaults

void TZelHoofdForm::LeesRapportageInstellingen() { ::LeesRapportageInstellingen(Inibestand()); }

void TZelHoofdForm::SchrijfRapportageInstellingen() {
    if (!::SchrijfRapportageInstellingen(Inibestand()))
        ToonMelding("Fout bij schrijven naar " + Inibestand().fileName(), mtError, mbOK);
}

void TZelHoofdForm::ZetStandaardVerzendKeuzes(const TVerzendInstellingen& I) {
    AnsiString& C34 = AlgemeneCode(11034);
    if (!IsEen(C34, "jn")) {
        if (I.MetVerzendVerslag == 1) C34 = "j";
        else if (I.MetVerzendVerslag == 0) C34 = "n";
    }
    AnsiString& C26 = AlgemeneCode(11026);
    if (!IsEen(C26, "degn")) {
        C26 = "g";
        if (I.MetAanslagDE == 1) C26 = "d";
        if (I.MetAanslagGB == 1) C26 = "e";
        if (I.MetAanslag == 1) C26 = "n";
    }
    if (!IsEen(AlgemeneCode(11014), "egn")) AlgemeneCode(11014) = I.HoeBiljetPrint;
    if (!IsEen(AlgemeneCode(11015), "grs")) AlgemeneCode(11015) = I.HoeSpecPrint;
    if (!IsEen(AlgemeneCode(11027), "cfgj")) AlgemeneCode(11027) = I.HoeJaarstukkenprint;
    if (!IsEen(AlgemeneCode(11020), "pr")) AlgemeneCode(11020) = I.VVbestandsformaat;
}

void TZelHoofdForm::ZetStandaardKeuzes() {
    TVerzendInstellingen Verzend;
    if (LeesVerzendInstellingen(Verzend)) ZetStandaardVerzendKeuzes(Verzend);
    // The five report settings, then the filer's report choices and the partner's from the filer's.
    ZetStandaardRapportKeuzes(Inibestand());
    // The two room choices the report settings dialog saves as defaults.
    VulStandaardRuimteKeuzes(Inibestand());
}

void RegistreerZelRapportageHooks() {
    TRapportageHooks Hooks;
    Hooks.ZetStandaardKeuzes = [] {
        if (TZelHoofdForm* H = ZelHoofdform()) H->ZetStandaardKeuzes();
    };
    Hooks.LeesVerzendInstellingen = [](TVerzendStandaarden& S) {
        TVerzendInstellingen I;
        if (!LeesVerzendInstellingen(I)) return false;
        S.MetAanslag = I.MetAanslag;
        S.MetAanslagGB = I.MetAanslagGB;
        S.MetAanslagDE = I.MetAanslagDE;
        S.VVbestandsformaat = I.VVbestandsformaat;
        S.HoeBiljetPrint = I.HoeBiljetPrint;
        S.HoeSpecPrint = I.HoeSpecPrint;
        S.HoeJaarstukkenprint = I.HoeJaarstukkenprint;
        return true;
    };
    // "Gebruiken als standaardwaarden": the seven report fields change, the office's other settings stay.
    Hooks.SchrijfVerzendInstellingen = [](const TVerzendStandaarden& S) {
        TVerzendInstellingen I;
        LeesVerzendInstellingen(I);
        I.MetAanslag = S.MetAanslag;
        I.MetAanslagGB = S.MetAanslagGB;
        I.MetAanslagDE = S.MetAanslagDE;
        I.VVbestandsformaat = S.VVbestandsformaat;
        I.HoeBiljetPrint = S.HoeBiljetPrint;
        I.HoeSpecPrint = S.HoeSpecPrint;
        I.HoeJaarstukkenprint = S.HoeJaarstukkenprint;
        SchrijfVerzendInstellingen(I);
    };
    RegistreerRapportageHooks(std::move(Hooks));
}

void RegistreerZelAfdrukHooks() {
    // The print dialog's other hooks belong to the dialogs around it; only the main form's three are set.
    TAfdrukDialoogHooks Hooks = AfdrukDialoogHooks();
    Hooks.Afdrukken = []() -> AnsiString& {
        static AnsiString Zonder;
        TZelHoofdForm* H = ZelHoofdform();
        return H ? H->Afdrukselectie : Zonder;
    };
    Hooks.HuidigePersoon = []() -> Int32 {
        TZelHoofdForm* H = ZelHoofdform();
        return H ? H->HuidigePersoon : 0;
    };
    Hooks.SetHuidigePersoon = [](Int32 Persoon) {
        if (TZelHoofdForm* H = ZelHoofdform()) H->SetHuidigePersoon(static_cast<std::uint8_t>(Persoon == 1 ? 1 : 0));
    };
    // "Rapportageinstellingen en inhoud VERZENDVERSLAG": the report-settings dialog over the print dialog.
    Hooks.Verzendverslag = [](TVitDlgForm& Aanroeper) {
        TVitDlgForm* Dialoog = nullptr;
        Aanroeper.DoeModaleDialoog(Dialoog, DlgKlasse<Tdlgverzendverslag>());
    };
    RegistreerAfdrukDialoogHooks(std::move(Hooks));
}
