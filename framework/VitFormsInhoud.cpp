// The main form's table of contents: the records the screens add with their key paths, following the
// active page (breadcrumb, active tab, back history), showing a record and searching one, the history
// moves, the per-page statuses from the warnings and the page notes, the binding of stored page notes to
// the screens, and the reset of everything that belongs to an open return.
#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/VitControlBoom.h"
#include "framework/HeaderKoppeling.h"
#include "framework/VitForms.h"
#include "framework/VitFormsHulp.h"
#include "platform/rt/Folder.h"
#include "returndata/FiscDat.h"
#include "returndata/KaartRecords.h"

namespace {

constexpr std::size_t TerugMaximum = 25;
constexpr std::size_t VooruitMaximum = 20;
// The line that ends a group of stored note lines.
const AnsiString Paginaeinde(1, '\f');

using vitforms::Kort;

}  // namespace

void CodeNaarTocRec(const TCode& Code, Int32 PaginaIndex, TTocRec& TocRec) {
    TocRec = TTocRec{};
    TocRec.Pagina = 0;
    const TCodeTocGegevens G = CodeNaarTocGegevens(Code, PaginaIndex);
    TocRec.Naam = G.Naam;
    TocRec.Omschrijving = G.Tekst;
    TocRec.Niveau = G.Niveau;
    TocRec.Pagina = G.PaginaIndex;
    TocRec.PaginaTekst = G.Zoekwoorden;
    TocRec.DefinitieTekst = G.InfoOnderwerp;
}

// ---- records and searches

Int32 TVitHoofdForm::VoegTocRecToe(TTocRec& TocRec, Int32 SubForm) {
    TocRec.SubForm = SubForm;
    AnsiString* Paden[] = {&TocPad1, &TocPad2, &TocPad3, &TocPad4, &TocPad5};
    if (TocRec.Niveau >= 1 && TocRec.Niveau <= 5) {
        *Paden[TocRec.Niveau - 1] = "\\" + TocRec.Naam;
        // Keys are contents paths, not file paths: the backslash stays on every system.
        AnsiString Sleutel;
        for (Int32 N = 0; N < TocRec.Niveau; ++N) Sleutel += *Paden[N];
        TocRec.Sleutel = TocRec.Pagina < 0 ? AnsiString() : Sleutel;
    }
    return TocList.Voeg(&TocRec);
}

bool TVitHoofdForm::ZoekTocRec(Int32 SubForm, Int32 Pagina, Int32 Onderdeel, Int32& Index) {
    for (Index = 0; Index < TocList.Count(); ++Index) {
        const TTocRec* R = TocList[Index];
        if (R->SubForm == SubForm && R->Pagina == Pagina && R->Onderdeel == Onderdeel) return true;
    }
    return false;
}

bool TVitHoofdForm::ZoekTocRecOpSleutel(const AnsiString& Tekst, Int32& Index) const {
    for (Index = 0; Index < TocList.Count(); ++Index)
        if (TocList[Index]->Sleutel.find(Tekst) != AnsiString::npos) return true;
    Index = -1;
    return false;
}

bool TVitHoofdForm::ZoekTocRecOpTekst(const AnsiString& Tekst, Int32& Index) const {
    for (Index = 0; Index < TocList.Count(); ++Index)
        if (TocList[Index]->Omschrijving.find(Tekst) != AnsiString::npos) return true;
    Index = -1;
    return false;
}

AnsiString TVitHoofdForm::GeefTocPad() {
    return HuidigeToc >= 0 && HuidigeToc < TocList.Count() ? TocList[HuidigeToc]->Sleutel : AnsiString();
}

void TVitHoofdForm::VolgToc() {
    if (!HuidigeSubForm) return;
    TVitSubForm& Scherm = *HuidigeSubForm;
    const Int32 Nr = Scherm.SubFormNr, Pagina = Scherm.HuidigePagina, Onderdeel = Scherm.SubItem;
    if (HuidigeToc >= 0 && HuidigeToc < TocList.Count()) {
        const TTocRec* R = TocList[HuidigeToc];
        if (R->SubForm == Nr && R->Pagina == Pagina && R->Onderdeel == Onderdeel) return;
    }
    Int32 Index = 0;
    if (!ZoekTocRec(Nr, Pagina, Onderdeel, Index)) {
        if (!GeenTocMelding) DebugMelding("TocNr (" + IntNaarStr(Index) + ") niet gevonden");
        return;
    }
    HuidigeToc = Index;
    if (OnTocGewijzigd) OnTocGewijzigd(Index);
    if (IVitHeader* K = AlsKop(Header)) {
        K->ZetKruimelpad(GeefTocPad());
        K->ZetActiveTab(Scherm.GeefNaam());
    }
    TTocRec* R = TocList[Index];
    if (TocTerug.Count() == 0 || TocTerug[0] != R) {
        TocTerug.Insert(0, R);
        while (TocTerug.Count() > static_cast<Int32>(TerugMaximum)) TocTerug.Delete(TocTerug.Count() - 1);
    }
}

bool TVitHoofdForm::ToonTocRec(TTocRec* TocRec) {
    if (!TocRec || TocRec->SubForm < 0 || TocRec->SubForm >= SubFormRegister.count()) return false;
    if (!ActiveerSubForm(SubFormRegister[TocRec->SubForm], "", TocRec->Pagina)) return false;
    // The base screen only notes the part (a card screen shows it); the contents follow the part.
    if (TVitSubForm* Scherm = HuidigeSubForm) {
        const Int32 Deel = TocRec->Onderdeel < 1 ? 0 : TocRec->Onderdeel;
        if (Scherm->SubItem != Deel) {
            Scherm->SubItem = Deel;
            VolgToc();
        }
    }
    return true;
}

void TVitHoofdForm::ToonTocNr(Int32 Index) {
    if (Index >= 0 && Index < TocList.Count()) ToonTocRec(TocList[Index]);
}

void TVitHoofdForm::GaNaarToc(Int32 Index) {
    if (Index != HuidigeToc) ToonTocNr(Index);
}

void TVitHoofdForm::ToonTocRecOpNaam(const AnsiString& Tekst) {
    const AnsiString Gezocht = rt::trim(Tekst);
    if (Gezocht.empty()) return;
    Int32 Index = -1;
    if (ZoekTocRecOpSleutel(Gezocht, Index) || ZoekTocRecOpTekst(Gezocht, Index)) {
        ToonTocNr(Index);
        return;
    }
    DebugMelding("TocRec met substring \"" + Gezocht + "\" niet gevonden");
}

// ---- the history and the breadcrumb

bool TVitHoofdForm::GaNaarPad(const AnsiString& Pad) {
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
    // A path that shows nothing leaves the active screen idle, as it was.
    auto Blijf = [this] {
        if (HuidigeSubForm && HuidigeSubForm->UpdateStatus == 2) HuidigeSubForm->UpdateStatus = 0;
    };
    if (Pad.empty()) {
        Blijf();
        return true;
    }
    if (Pad == "\\") {
        ToonEersteSubForm();
        return true;
    }
    Int32 Index = -1;
    if (!ZoekTocRecOpSleutel(Pad, Index)) {
        Blijf();
        return false;
    }
    ToonTocNr(Index);
    return HuidigeToc == Index;
}

void TVitHoofdForm::TocTerugGaan() {
    if (TocTerug.Count() < 2) return;
    // The history moves only when the page may be left.
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return;
    TTocRec* Nieuwste = TocTerug[0];
    TocVooruit.Insert(0, Nieuwste);
    while (TocVooruit.Count() > static_cast<Int32>(VooruitMaximum)) TocVooruit.Delete(TocVooruit.Count() - 1);
    TocTerug.Delete(0);
    ToonTocRec(TocTerug[0]);
}

void TVitHoofdForm::TocVooruitGaan() {
    if (TocVooruit.Count() == 0) return;
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return;
    TTocRec* Volgende = TocVooruit[0];
    TocVooruit.Delete(0);
    ToonTocRec(Volgende);
}

// ---- warnings and statuses

void TVitHoofdForm::VerzamelWaarschuwingen(TVitSubForm* Scherm) {
    Waarschuwingen.Leegmaken();
    for (Int32 I = 0; I < TocList.Count(); ++I) {
        TocList[I]->StatusAangever = 0;
        TocList[I]->StatusPartner = 0;
    }
    VerzamelProductWaarschuwingen();
    if (Scherm) Scherm->BepaalRubriekStatus();
    KopieerNotities(Waarschuwingen);
    ZetTocStatus();
    MeldTocStatus();
}

void TVitHoofdForm::BepaalWaarschuwingen() { VerzamelWaarschuwingen(HuidigeSubForm); }

void TVitHoofdForm::KopieerNotities(TWarningList& Lijst) {
    for (Int32 I = 0; I < Notities.Count(); ++I) {
        const TWaarschuwing& N = Notities.GetWaarschuwing(I);
        Lijst.Toevoegen(N.Soort, N.Melding, "", true, N.Waarde, N.Rubriek, N.PaginaIndex);
    }
}

void TVitHoofdForm::ZetTocStatus() {
    const Int32 Aantal = TocList.Count();
    for (Int32 I = 0; I < Waarschuwingen.Count(); ++I) {
        const TWaarschuwing& W = Waarschuwingen.GetWaarschuwing(I);
        if (W.PaginaIndex < 0 || W.PaginaIndex >= Aantal) continue;
        TTocRec* R = TocList[W.PaginaIndex];
        Int32& Status = W.Waarde == 0 ? R->StatusAangever : R->StatusPartner;
        if (Status < W.Soort) Status = W.Soort;
    }
    if (!HuidigeSubForm) return;
    TVitSubForm& Scherm = *HuidigeSubForm;
    // The screen's own record stands for no page.
    for (Int32 I = 0; I < Aantal; ++I)
        if (TTocRec* R = TocList[I]; R->SubForm == Scherm.SubFormNr && R->Pagina >= 0 && !Scherm.GeldigePaginaNr(R->Pagina))
            R->StatusAangever = 10;
}

AnsiString TVitHoofdForm::PaginaWaarschuwingen(Int32 Kolom) {
    AnsiString Tekst;
    if (HuidigeToc < 0) return Tekst;
    bool Eerste = true;
    for (Int32 I = 0; I < Waarschuwingen.Count(); ++I) {
        const TWaarschuwing& W = Waarschuwingen.GetWaarschuwing(I);
        if (W.PaginaIndex != HuidigeToc || W.Waarde != Kolom) continue;
        if (!Eerste) Tekst += "\r\n";
        Tekst += W.Melding;
        Eerste = false;
    }
    return Tekst;
}

void TVitHoofdForm::ToonPaginaStatus(Int32 Kolom) {
    if (!PaginaStatusControl) return;
    QWidget* Indicator = PaginaStatusControl;
    if (HuidigeSubForm)
        if (QWidget* Ouder = HuidigeSubForm->GeefKopParent(); Ouder && Indicator->parentWidget() != Ouder)
            Indicator->setParent(Ouder);
    Int32 Status = 0;
    if (HuidigeToc >= 0 && HuidigeToc < TocList.Count()) {
        const TTocRec* R = TocList[HuidigeToc];
        Status = Kolom == 0 ? R->StatusAangever : R->StatusPartner;
    }
    if (Status < 6) {
        Indicator->hide();
        return;
    }
    if (OnPaginaStatus) OnPaginaStatus(Status, PaginaWaarschuwingen(Kolom));
    if (PaginaStatusControl) PaginaStatusControl->show();
}

// ---- page notes

bool TVitHoofdForm::ZoekPaginaNotitie(const AnsiString& SubFormNaam, const AnsiString& PaginaNaam,
                                      rt::StringList*& Notitie) {
    Notitie = nullptr;
    TVitSubForm* Scherm = ZoekSubForm(SubFormNaam);
    return Scherm && Scherm->GeefPaginaNotitieOpNaam(PaginaNaam, Notitie);
}

void TVitHoofdForm::WisPaginaNotities() {
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I))
            for (Int32 P = 0; P < Scherm->PaginaAantal(); ++P) Scherm->ZetNotitieVanPagina(P, nullptr);
    NotitieSleutels.clear();
}

void TVitHoofdForm::NotitieHint(AnsiString& Hint, bool& Tonen) {
    Hint.clear();
    Tonen = false;
    rt::StringList* Notitie = nullptr;
    if (!HuidigeSubForm || !HuidigeSubForm->GeefPaginaNotitie(HuidigeSubForm->HuidigePagina, Notitie)) return;
    for (Int32 I = 0; I < Notitie->count(); ++I) Hint += (I ? "\r\n" : "") + (*Notitie)[I];
    Tonen = true;
}

void TVitHoofdForm::VoorzieVanNotities(const AnsiString& SubFormNaam) {
    if (!NotitieControl) return;
    // The groups that stay are gathered into a new list: taking the handed groups out one line at a time
    // would cost the square of the number of lines.
    rt::StringList Blijven;
    Int32 I = 0;
    Int32 Begin = 0;
    try {
        while (I < NotitieSleutels.count()) {
            Begin = I;
            const AnsiString SchermNaam = NotitieSleutels[I];
            TVitSubForm* Scherm = ZoekSubForm(SchermNaam);
            if (!Scherm || (!SubFormNaam.empty() && !rt::sameText(SchermNaam, SubFormNaam))) {
                // Kept for a screen that is not there (the next save writes it back) or asked for later.
                while (I < NotitieSleutels.count() && NotitieSleutels[I] != Paginaeinde)
                    Blijven.add(NotitieSleutels[I++]);
                if (I < NotitieSleutels.count()) Blijven.add(NotitieSleutels[I]);
                ++I;
                continue;
            }
            const AnsiString PaginaRegel = NotitieSleutels[I + 1];
            if (PaginaRegel == Paginaeinde) {
                // A group without a page line is dropped; the next group stays whole.
                I += 2;
                continue;
            }
            // Page names since 2010; older data name the page by its number.
            Int32 Pagina = VolgendJaar > 2009 ? Scherm->PaginaIndex(PaginaRegel) : -1;
            if (Pagina < 0) {
                Int32 Getal = 0;
                Pagina = StrNaarInt(rt::trim(PaginaRegel), Getal) ? Getal : -1;
            }
            I += 2;
            auto Notitie = std::make_unique<rt::StringList>();
            // A group without its closing line runs into the end of the list, which ends the walk.
            while (NotitieSleutels[I] != Paginaeinde) Notitie->add(NotitieSleutels[I++]);
            ++I;
            // Bound or dropped, the group leaves the stored keys.
            if (Pagina >= 0 && Pagina < Scherm->PaginaAantal()) Scherm->ZetNotitieVanPagina(Pagina, std::move(Notitie));
        }
        NotitieSleutels = std::move(Blijven);
    } catch (...) {
        // The group that failed and everything after it stay as they were.
        for (Int32 R = Begin; R < NotitieSleutels.count(); ++R) Blijven.add(NotitieSleutels[R]);
        NotitieSleutels = std::move(Blijven);
        ToonFout("Fout in VoorzieVanNotities: \r\n" + FoutTekst(std::current_exception()));
    }
}

void TVitHoofdForm::ConverteerNotities() {
    try {
        Int32 I = 0;
        const Int32 Aantal = NotitieSleutels.count();
        while (I < Aantal) {
            Int32 Einde = I;
            while (Einde < Aantal && NotitieSleutels[Einde] != Paginaeinde) ++Einde;
            // A screen line and a page line before the group's end (a group's closing line is never handed on).
            if (Einde >= I + 2) {
                AnsiString SchermNaam = Kort(NotitieSleutels[I]);
                AnsiString PaginaNaam = Kort(NotitieSleutels[I + 1]);
                VertaalVerwijzing(SchermNaam, PaginaNaam);
                NotitieSleutels.setString(I, Kort(SchermNaam));
                NotitieSleutels.setString(I + 1, Kort(PaginaNaam));
            }
            if (Einde >= Aantal) break;
            I = Einde + 1;
        }
    } catch (...) {
        ToonFout("Fout in ConverteerNotities: \r\n" + FoutTekst(std::current_exception()));
    }
}

// ---- the reset of an open return

void TVitHoofdForm::ResetAlles() {
    // 1
    HuidigBestand.clear();
    geopendeMap_.reset();
    ProductTekst.clear();
    ZetDocumentID(0);
    Gewijzigd = false;
    OpslagGevolg.clear();
    OpslagGevolgGezegd.clear();
    OpslagWeigeringGezegd.clear();
    AlleenLezenVlagGebleven = false;
    // 2
    VulCaption();
    WisPaginaNotities();
    TocTerug.Clear();
    TocVooruit.Clear();
    ZetAlleenLezen(false);
    // 3: without recolouring (the colours follow with the next cycle); a screen made read-only on its own
    // gets its controls back too, or the next return could not be entered there. No control keeps a value
    // or a typed text of this return: leaving it would store that into the next return.
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) {
            if (Scherm->AlleenLezen) ZetControlsAlleenLezen(Scherm, false);
            Scherm->AlleenLezen = false;
            Scherm->WisGegevens();
            VergeetGetoondeWaarden(Scherm);
        }
    if (TVarList* Lijst = VarList(); Lijst && Lijst->UndoList()) Lijst->UndoList()->Leegmaken();
    // 4
    VorigeMeting = HoofdFormUtcNu();
    // 5
    if (!Onbewaakt) {
        try {
            bool Gelukt = Inibestand().writeString(Sectie(), "Huidige_Bestand", "");
            Gelukt = Inibestand().writeInteger(Sectie(), "Huidig_DocumentID", 0) && Gelukt;
            if (!Gelukt) throw EVitFouten("Fout bij schrijven naar " + GetLokaalIniNaam());
        } catch (...) {
            ToonFout("ResetAlles - Fout bij bijwerken inibestand\r\n" + FoutTekst(std::current_exception()));
        }
    }
    // 6
    Waarschuwingen.Leegmaken();
    for (Int32 I = 0; I < TocList.Count(); ++I) {
        TocList[I]->StatusAangever = 0;
        TocList[I]->StatusPartner = 0;
    }
    Notities.Leegmaken();
    // 7
    HerbouwNodig = true;
}
