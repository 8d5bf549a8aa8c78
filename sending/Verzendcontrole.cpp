#include "sending/Verzendcontrole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "calculation/Belastingplicht.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Kwalificatie.h"
#include "calculation/LeningRegel.h"
#include "calculation/Lijfrente.h"
#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Statusvragen.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "calculation/WinstOndernemingen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "foundation/UsrData.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/KaartRecords.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "sending/VerzendcontroleRun.h"
#include "sending/Verzendmedium.h"
#include "xbrl/XbrlBase.h"
#include "xbrl/XbrlDblZel.h"
#include "xbrl/XbrlGetalTeksten.h"

bool KaartenNietGezienNaConversie = false;

// The areas in the order in which they run. The empty ones hold findings that are not built yet: the
// assessment summary, income, deductions, enterprises and allowances.
const std::array<TVerzendControleRun::TGebied, 20> TVerzendControleRun::Gebieden{{
    {"Systeemdatum en jongste kind", &TVerzendControleRun::GebiedSysteemdatum},
    {"Verzonden en verzendmedium", &TVerzendControleRun::GebiedVerzonden},
    {"Kaarten na conversie", &TVerzendControleRun::GebiedConversie},
    {"Lijfrenten", &TVerzendControleRun::GebiedLijfrenten},
    {"Eigen woning", &TVerzendControleRun::GebiedEigenWoning},
    {"Kapitaalverzekeringen", &TVerzendControleRun::GebiedKapitaalverzekeringen},
    {"Zorg thuis", &TVerzendControleRun::GebiedZorgThuis},
    {"Revisierente, totalen, studiekosten, giften", &TVerzendControleRun::GebiedAftrekposten},
    {"Persoonsgegevens", &TVerzendControleRun::GebiedPersoonsgegevens},
    {"Verliesverrekening", &TVerzendControleRun::GebiedVerliesverrekening},
    {"Kaarten, box 3 en aanmerkelijk belang", &TVerzendControleRun::GebiedKaartenBox3},
    {"Biljet, namen, adres en echtscheiding", &TVerzendControleRun::GebiedBiljetEnNamen},
    {"Buitenlandse situatie", &TVerzendControleRun::GebiedBuitenland},
    {"Kwalificatie, overlijden, kantoor en rekeningen", &TVerzendControleRun::GebiedKwalificatieKantoor},
    {"Ondernemingen", &TVerzendControleRun::GebiedOndernemingen},
    {"Jaarstukken en winst", &TVerzendControleRun::GebiedJaarstukken},
    {"Tips, Zvw, aanslag en heffingen", &TVerzendControleRun::GebiedTipsEnToeslagbasis},
    {"Toeslagen", &TVerzendControleRun::GebiedToeslagen},
    {"Per persoon: premieplicht en dubbele tuples", &TVerzendControleRun::GebiedPerPersoon},
    {"Aantekeningen en verdeling", &TVerzendControleRun::GebiedAantekeningen},
}};

void TVerzendControleRun::Voer() {
    for (int p = 0; p <= 1; ++p) B_[p] = BijVerzenden_ && !IsElektronischMedium(p) ? 8 : 9;
    Bj_ = Partner() ? std::max(B_[0], B_[1]) : B_[0];
    Pre_[0] = Partner() ? "Aangever - " : "";
    AnsiString Omschrijving;
    PartnerOmschrijving(Omschrijving);
    Pre_[1] = (Omschrijving + " - ").substr(0, 15);
    if (Bron_.ConversieVlag) *Bron_.ConversieVlag = false;
    for (const TGebied& Gebied : Gebieden) (this->*Gebied.Stap)();
}

void TVerzendControleRun::Waarschuw(Int32 Soort, const AnsiString& Melding, const AnsiString& Rubriek,
                                    Int32 Persoon, const AnsiString& HelpAnker) {
    Int32 Pagina = -1;
    AnsiString Tekst = Rubriek;
    if (!Rubriek.empty() && Bron_.Toc) {
        Int32 Index = -1;
        if (Bron_.Toc->ZoekOpSleutel(Rubriek, Index) || Bron_.Toc->ZoekOpTekst(Rubriek, Index)) {
            Pagina = Index;
            Tekst.clear();
        }
    }
    Lijst_.Toevoegen(Soort, Melding, HelpAnker, false, Persoon, Tekst, Pagina);
    if (Soort == TWarningList::SoortBlokkerend) MagVerzenden_ = false;
}

void TVerzendControleRun::ControleerLengte(const AnsiString& Tekst, std::size_t Max) {
    if (Tekst.size() <= Max) return;
    const AnsiString M = std::to_string(Max);
    Waarschuw(2, ZonderStuurtekens(Tekst) + " is langer dan " + M + " karakters en wordt bij verzending ingekort tot " +
                     ZonderStuurtekens(Tekst.substr(0, Max)),
              "", 0);
}

// ---- area 1

void TVerzendControleRun::GebiedSysteemdatum() {
    const Int32 Vandaag = VcDagnummer(Bron_.Vandaag);
    if (Vandaag != 0 && Vandaag < VcDagnummer("01012021"))
        Waarschuw(8, AnsiString(VcSysteemdatum1) + Bron_.Vandaag + VcSysteemdatum2 + "2021" + VcSysteemdatum3, "", 0);
    const AnsiString& Kind = X(0, 10038);
    if (!VcGevuld(X(0, 10037)) || !VcGevuld(Kind)) return;
    Int32 MaandDag = 0;
    if (Kind.size() == 8 && Kind.substr(4, 4) == VcJaar &&
        VcGetal(Kind.substr(2, 2) + Kind.substr(0, 2), MaandDag) && MaandDag > 701)
        Waarschuw(9, VcJongsteKindJong, "", 0);
    Int32 Jaar = 0;
    if (Kind.size() >= 8 && VcGetal(Kind.substr(4, 4), Jaar) && Jaar < 2008) Waarschuw(2, VcJongsteKindOud, "", 0);
}

// ---- area 2

void TVerzendControleRun::GebiedVerzonden() {
    if (!BijVerzenden_) {
        for (int p = 0; p < Personen(); ++p)
            if (VcGevuld(X(p, 10080)))
                Waarschuw(2, Pre_[p] + VcVerzondenOp + ZonderStuurtekens(VcDatumMetStreepjes(X(p, 10080))), "", p);
        return;
    }
    Verzendmedium();
    if (VcGevuld(X(0, 10080)))
        Waarschuw(8, Pre_[0] + VcReedsVerzondenOp + ZonderStuurtekens(VcDatumMetStreepjes(X(0, 10080))), "", 0);
    if (Bron_.Windowsversie < 11) Waarschuw(8, VcWindows, "", 0);
    // A build that was given no identity by the tax authority writes placeholders the receiver refuses.
    const bool Elektronisch = IsElektronischMedium(0) || (Partner() && IsElektronischMedium(1));
    if (Elektronisch && (Bron_.Leverancierscode == "ONBEKEND" || Bron_.Leveranciersnummer == "00000000"))
        Waarschuw(8, AnsiString(VcSoftwareIdentiteit) + Bron_.Leverancierscode + " / " + Bron_.Leveranciersnummer + ")",
                  "", 0);
}

// ---- area 2, sending mode: the send medium and the submission

void TVerzendControleRun::MediumTekst(int p, const AnsiString& Voor) {
    const AnsiString& Medium = Aangiftemedium(p);
    if (Medium.empty()) {
        Waarschuw(9, Voor + VcGeenMedium, "", p);
        return;
    }
    const bool Verzonden = VcGevuld(X(p, 10080));
    for (const TVcMediumTekst& Rij : VcMediumTeksten) {
        if (Medium[0] != Rij.Letter) continue;
        const bool MetDatum = Rij.Letter == 'a' || Rij.Letter == 'g';
        if (MetDatum && Rij.MetDatum != Verzonden) continue;
        AnsiString Tekst = Voor + Rij.Tekst;
        if (Rij.Letter == 'a' && Verzonden) Tekst += DatumVoluit(X(p, 10080)) + ")";
        if (Rij.Letter == 'g' && Verzonden) Tekst += DatumVoluit(X(p, 10080));
        Waarschuw(Rij.Soort, Tekst, "", p);
        break;
    }
    if (GeenBiljetMaarVerzending(p)) Waarschuw(2, Voor + VcGeenBiljet, "", p);
}

void TVerzendControleRun::Verzendmedium() {
    const bool Twee = Partner() && (Aangiftemedium(0) != Aangiftemedium(1) || GeenBiljetMaarVerzending(0) ||
                                    GeenBiljetMaarVerzending(1));
    if (Twee) {
        MediumTekst(0, Pre_[0]);
        MediumTekst(1, Pre_[1]);
    } else {
        MediumTekst(0, "");
    }
    const TKantoorgegevens& Kantoor = Kantoorgegevens;
    if (Kantoor.VerzendVoorletters.empty() && VcGevuld(Kantoor.VerzendAchternaam))
        Waarschuw(2, VcInzender1 + ZonderStuurtekens(Kantoor.VerzendAchternaam) + VcInzender2, "", 0);
    for (int p = 0; p < Personen(); ++p) {
        if (Aangiftemedium(p) != "g") continue;
        const Int32 Status = V(p, 655);
        if (Status == 3)
            Waarschuw(7, Pre_[p] + VcTerugTeOntvangen + IntNaarStr(rt::checked::sub(Int32{0}, V(p, 659))), VcRubAanslagen, p);
        else if (Status >= 4 && Status <= 7) {
            AnsiString Tekst;
            AanslagStatusTekst(Status, Tekst);
            Waarschuw(8, Pre_[p] + Tekst, VcRubAanslagen, p);
        }
    }
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Medium = Aangiftemedium(p);
        if (Medium.empty()) continue;
        const Int32 Soort = V(p, 674);
        const AnsiString Rub = PersoonsRubriekPad(p, 3);
        if (Soort == BiljetW && Medium == "i") Waarschuw(9, Pre_[p] + VcWinstDigiD, Rub, p);
        if (Soort == BiljetW && Medium == "q") Waarschuw(8, Pre_[p] + VcWinstElektronisch, Rub, p);
        const bool Winst = HeeftWinstUitOnderneming(p);
        const bool Uitgesloten = Soort == BiljetP || Soort == BiljetW || (Soort == BiljetC && !Winst);
        if (!Uitgesloten && Medium == "i")
            Waarschuw(9, Pre_[p] + BiljetsoortLetter(Soort) + (Soort > BiljetW && Winst ? VcOndernemer : "") + VcViaDigiD,
                      Rub, p);
    }
    for (int p = 0; p < Personen(); ++p) {
        if (P(p, 6704) > 0 && P(p, 6703) == 0) Waarschuw(8, Pre_[p] + VcBuitenvennootschappelijk, "Bedrijfsgegevens", 0);
        if (P(p, 6707) > 0 && P(p, 6706) == 0) Waarschuw(8, Pre_[p] + VcVerdichting, "Bedrijfsgegevens", 0);
    }
    // A version not read yet is 0.
    if (VerzendingViaQTR() && Bron_.QtrGekoppeld && Bron_.QtrVersie < VcMinimaleQtrVersie - 1e-9L)
        Waarschuw(9, VcQtrVersie1 + VersieTekst(VcMinimaleQtrVersie) + VcQtrVersie2, "", 0);
}

// ---- area 3

void TVerzendControleRun::GebiedConversie() {
    KaartenBuitenBiljet();
    GegevensAfwezigePartner();
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        const TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        if (Pos.Status != KaartInGebruik || Pos.Kaart.Conversiemerk != "*") continue;
        const AnsiString& Letter = Pos.Kaart.Persoonsletter;
        if (!RubriekToegestaan(Letter)) continue;
        const bool VanPartner = Letter == "E" || Letter == "F" || Letter == "G";
        if (VanPartner && !Partner()) continue;
        if (Bron_.ConversieVlag) *Bron_.ConversieVlag = true;
        const AnsiString Voor = VanPartner ? Pre_[1].substr(0, 11) : AnsiString();
        Waarschuw(6, Voor + VcConversie + ZonderStuurtekens(Pos.Kaart.KaartCode) + ")", Pos.Kaart.KaartCode,
                  VanPartner ? 1 : 0);
        return;
    }
}

// The rubrics as a finding names them: "0110.00, 1471.00".
AnsiString TVerzendControleRun::RubriekNamen(const std::vector<AnsiString>& Rubrieken) {
    AnsiString Namen;
    for (const AnsiString& R : Rubrieken) Namen += (Namen.empty() ? "" : ", ") + ZonderStuurtekens(R);
    return Namen;
}

// A card of the Dutch period (letters C and G) counts only for a person on the M form, one of the foreign
// period (B and F) only for a person on a C or M form: a person whose form changed keeps the cards, which then
// count nowhere and no screen lists them. Each person's are named with their rubrics, once per period. The rubrics
// are gathered only for a letter the table holds at all (most returns hold none of these).
void TVerzendControleRun::KaartenBuitenBiljet() {
    std::array<bool, 256> Aanwezig{};
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        const TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        if (Pos.Status == KaartInGebruik && Pos.Kaart.Persoonsletter.size() == 1)
            Aanwezig[static_cast<unsigned char>(Pos.Kaart.Persoonsletter[0])] = true;
    }
    for (int p = 0; p < Personen(); ++p) {
        const struct {
            const char* Letter;
            const char* Tekst;
        } Perioden[] = {{p == 0 ? "C" : "G", VcKaartenNLDPeriode}, {p == 0 ? "B" : "F", VcKaartenBuitenlandsePeriode}};
        for (const auto& Periode : Perioden) {
            if (!Aanwezig[static_cast<unsigned char>(Periode.Letter[0])] || RubriekToegestaan(Periode.Letter)) continue;
            const std::vector<AnsiString> Rubrieken = RubriekenVanLetters({Periode.Letter});
            if (Rubrieken.empty()) continue;
            Waarschuw(8, Pre_[p] + Periode.Tekst + RubriekNamen(Rubrieken), Rubrieken.front(), p);
        }
    }
}

// A return without a partner keeps what was entered for a partner (the situation changed, a file from elsewhere):
// no screen of the return shows it, the calculation and the message leave it out. Named, not blocking: the return
// as it stands is right; the situation page, where this leads, offers to remove the partner's data.
void TVerzendControleRun::GegevensAfwezigePartner() {
    const std::vector<AnsiString> Rubrieken = RubriekenAfwezigePartner();
    if (!Rubrieken.empty()) Waarschuw(8, VcGegevensAfwezigePartner + RubriekNamen(Rubrieken), VcRubSituatie, 0);
}

// ---- area 4

void TVerzendControleRun::GebiedLijfrenten() {
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Pr = Pre_[p];
        if (HeeftNegatiefBox3(p)) Waarschuw(B_[p], Pr + VcLijfrentenNegatief, "0600.00", p);
        AnsiString Premietekst;
        if (!LijfrenteBovenRuimte(p, Premietekst)) Waarschuw(8, Pr + Premietekst, "0601.00", p);
        if (HeeftLijfrenteUitkering(p)) Waarschuw(8, Pr + VcJaarruimteNietVerzonden, "0601.00", p);
        if (P(p, 6122) >= 1) Waarschuw(8, Pr + VcPremiesBovenFor, "0610.40", p);
        if (Tt(p, 1191) >= 1) Waarschuw(B_[p], Pr + VcPolisAo, "0620.00", p);
        if (Tt(p, 1188) >= 1) Waarschuw(B_[p], Pr + VcPolisRuimte, "0610.20", p);
        if (P(p, 6380) == 1 && static_cast<long long>(P(p, 6382)) - P(p, 6130) >= 1) {
            const AnsiString Hint = Bron_.LijfrenteHint ? Bron_.LijfrenteHint(p) : AnsiString();
            Waarschuw(8, Pr + Hint + VcZieRapport, "0601.00", p, "Persoonlijke_premies#ZeventienProcent");
        }
        // A negative pension accrual, which typing refuses and the rooms count as none, as its row shows it.
        const bool DitJaar = Kj(p, 12053);
        const Int32 FactorA = DitJaar ? P(p, VcPensioenaangroeiDitJaar) : LijfrentePremieRecord[Pers(p)][1];
        if (FactorA < 0) Waarschuw(B_[p], Pr + VcAangroeiFactorA + VcKolomNegatief, "0601.00", p);
        if (!DitJaar && P(p, VcPensioenaangroeiDitJaar) < 0)
            Waarschuw(B_[p], Pr + VcAangroeiDitJaar + VcKolomNegatief, "0601.00", p);
    }
}

// ---- area 5

void TVerzendControleRun::GebiedEigenWoning() {
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Pr = Pre_[p];
        // The period is the card's first extra column; the object number stands before it.
        VcPerKaart(p, "1110.00", [&](const TKaart& K) {
            if (K.Bedrag[1] == 0 && VcGevuld(K.VeldA) && VcGevuld(K.TekstB))
                Waarschuw(8, Pr + VcForfait + ZonderStuurtekens(K.Omschrijving) + VcGeenWoz, "1110.00", p);
            if (K.VeldA.empty() && K.Bedrag[1] != 0)
                Waarschuw(8, Pr + VcForfait + ZonderStuurtekens(K.Omschrijving) + VcGeenPeriode, "1110.00", p);
        });
        if (V(p, 146) >= 1) Waarschuw(8, Pr + VcHypotheekRekening, "1150.00", p);
        if (V(p, 147) >= 1) Waarschuw(8, Pr + VcRestschuldRekening, "1162.00", p);
        for (TLening& Slot : Leningenlijst[static_cast<std::size_t>(p)]) {
            TLeningVelden Lening;
            Lening.Lees(Slot);
            if (Lening.Status == -1)
                Waarschuw(9, Pr + VcLeningAndere + ZonderStuurtekens(VcLeningNaam(Lening)), "1180.00", p);
        }
    }
}

// ---- area 6

void TVerzendControleRun::GebiedKapitaalverzekeringen() {
    if (!Partner() || (BerekeningsVariant[0] != 1 && !BeideNLDPeriode(0))) return;
    if (Kj(0, 12119) && Kj(1, 12119)) Waarschuw(Bj_, VcHelftBeiden, "1100.00", 0);
    if (Kj(0, 12119) && V0(1, 142) == 0) Waarschuw(8, VcHelftAanPartner, "1120.00", 1);
    if (Kj(1, 12119) && V0(0, 142) == 0) Waarschuw(8, VcHelftVanPartner, "1120.00", 0);
    if (Kj(0, 12120) && Kj(1, 12120)) Waarschuw(Bj_, VcHelftAndersBeiden, "0500.00", 0);
}

// ---- area 7

void TVerzendControleRun::GebiedZorgThuis() {
    for (int p = 0; p < Personen(); ++p)
        VcPerKaart(p, "1433.00", [&](const TKaart& K) {
            if (K.VeldA.empty() && K.Bedrag[4] != 0) Waarschuw(8, VcZorgGeboortedatum, "1433.00", p);
            if (VcGevuld(K.VeldA) && K.Bedrag[1] > 300) Waarschuw(8, VcZorgDagen, "1433.00", p);
        });
}

// ---- area 8

void TVerzendControleRun::GebiedAftrekposten() {
    const AnsiString& Pr = Pre_[0];
    for (int i = 0; i <= 2; ++i) {
        const AnsiString& Start = X(0, 10144 + i);
        const AnsiString& Eind = X(0, 10147 + i);
        if (!IsGeldigeDatum(Start) || !IsGeldigeDatum(Eind)) continue;
        if (VcDagnummer(Start) < VcDagnummer("01012010"))
            Waarschuw(8, Pr + VcTegenbewijsStart + Start + VcTegenbewijsStart2 + "2010" + VcTegenbewijsStart3,
                      "3860.00", 0);
        if (Eind != "31122020") Waarschuw(8, Pr + VcTegenbewijsEind + Eind + VcTegenbewijsEind2 + "2020" + "?", "3860.00", 0);
    }
    AftrekpostenPersoon(0);
    const Int32 Beurs = P(0, 6734);
    if (Beurs >= 1 && Beurs <= 4)
        Waarschuw(8, Pr + VcPrestatiebeurs[static_cast<std::size_t>(Beurs - 1)], "1440.40", 0);
    if (Partner()) AftrekpostenPersoon(1);
}

void TVerzendControleRun::AftrekpostenPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    const bool GeenRevisie = V(p, 791) == 0;
    const auto Rij21 = [&] {
        if (V(p, 791) >= 1 && static_cast<long long>(V(p, 129)) + V(p, 46) + V(p, 92) + V(p, 94) == 0)
            Waarschuw(8, Pr + VcRevisieGeenInkomen, "3860.00", p);
    };
    const auto Rij22 = [&] {
        if (GeenRevisie && V(p, 129) >= 1) Waarschuw(8, Pr + VcRevisieMogelijk, "0642.00", p);
    };
    const auto Rij23 = [&] {
        if (GeenRevisie && V(p, 94) >= 1) Waarschuw(8, Pr + VcRevisieGeen, "3860.00", p);
    };
    const auto Rij24 = [&] {
        if (V(p, 798) < V(p, 791)) Waarschuw(8, Pr + VcRevisieAanslag, "3860.00", p);
    };
    // The partner's turn takes the revision-interest rows in its own order.
    Rij21();
    Rij22();
    if (p == 0) {
        Rij23();
        Rij24();
    } else {
        Rij24();
        Rij23();
    }
    const int Variant = BerekeningsVariant[Pers(p)];
    for (const TVcNegatiefRij& Rij : VcNegatieveTotalen) {
        const bool Negatief = Rij.Gezamenlijk ? IsNegatiefBedrag(p, Rij.Item) : T(Variant, p, Rij.Item) < 0;
        if (Negatief) Waarschuw(B_[p], Pr + Rij.Tekst, Rij.Rubriek, p);
    }
    if (V0(p, 384) > MaximumScholingsuitgaven() && Leeftijd[Pers(p)] >= 30) Waarschuw(B_[p], Pr + VcBoven30, "1440.00", p);
    const Int32 Gift = p == 0 ? 8 : B_[p];
    AnsiString Kenmerk;
    if (TotaalMetNLPeriode(p, 1125, Kenmerk) >= 1) Waarschuw(Gift, Pr + VcGiftCultTransactie + Kenmerk, "1470.00", p);
    if (TotaalMetNLPeriode(p, 1126, Kenmerk) >= 1)
        Waarschuw(Gift, Pr + (p == 0 ? VcGiftCultRsin : VcGiftCultRsinPartner) + Kenmerk + VcZieRsins, "1470.00", p);
    if (TotaalMetNLPeriode(p, 1239, Kenmerk) >= 1) Waarschuw(Gift, Pr + VcGiftOvTransactie + Kenmerk, "1470.50", p);
    if (TotaalMetNLPeriode(p, 1240, Kenmerk) >= 1)
        Waarschuw(Gift, Pr + (p == 0 ? VcGiftOvRsin : VcGiftOvRsinPartner) + Kenmerk + VcZieRsins, "1470.50", p);
}

// ---- area 11

void TVerzendControleRun::KaartScan(char Scan) {
    static constexpr std::array<std::string_view, 15> LandRubrieken = {
        "4110.00", "4110.10", "4110.20", "4110.30", "4120.00", "4130.00", "4131.00", "3805.00",
        "3010.10", "3022.00", "3024.00", "3050.00", "3120.00", "0992.00", "4530.10"};
    static constexpr std::array<std::string_view, 4> OmschrijvingRubrieken = {"3010.10", "3130.00", "3150.00",
                                                                              "4130.00"};
    const auto In = [](const auto& Lijst, std::string_view Code) {
        return std::find(Lijst.begin(), Lijst.end(), Code) != Lijst.end();
    };
    std::array<AnsiString, 2> Code, Land, Uitleg;
    std::array<bool, 2> Fout{false, false};
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        if (Pos.Status != KaartInGebruik) continue;
        TKaart& K = Pos.Kaart;
        const std::string_view R = K.KaartCode;
        const std::size_t q = K.Persoonsletter == "A" || K.Persoonsletter == "C" || K.Persoonsletter == "B" ? 0 : 1;
        // The country is the first six characters of its column, upper-cased in place.
        const auto Toets = [&](AnsiString& Kolom, bool NLD, bool Leeg, bool Volledig) {
            AnsiString Land6;
            if (!LandInKolom(Kolom, 6, NLD, Leeg, Volledig, Land6)) {
                Fout[q] = true;
                Code[q] = K.KaartCode;
                // Shown as a finding shows a typed text: control bytes dropped.
                Land[q] = ZonderStuurtekens(Land6.substr(0, 3));
                // What the column asks for, as its tool tip says it on the card.
                TCode Rubriek;
                GeefCode(K.KaartCode, Rubriek);
                Uitleg[q] = &Kolom == &K.TekstB ? Rubriek.TekstBUitleg : AnsiString();
            }
        };
        if (Scan == 'A') {
            if (In(LandRubrieken, R)) {
                const bool Kenmerk = R == "3805.00" || R == "3120.00";
                const bool NLD = R == "3805.00" || R == "4530.10" || R == "3022.00" || R == "3024.00";
                const bool Leeg = R == "3022.00" || R == "3024.00" || R == "4530.10";
                Toets(Kenmerk ? K.VeldA : K.TekstB, NLD, Leeg, true);
            } else if (R == "0996.00") {
                Toets(K.Omschrijving, false, false, true);
            }
        } else if (Scan == 'B' && R == "4530.00") {
            Toets(K.TekstB, false, false, false);
        } else if (Scan == 'C' && R == "4110.05") {
            Toets(K.TekstB, false, false, true);
        } else if (Scan == 'D' && In(OmschrijvingRubrieken, R) && K.Omschrijving.empty()) {
            Fout[q] = true;
            Code[q] = K.KaartCode;
        }
    }
    for (int p = 0; p < Personen(); ++p) {
        const std::size_t q = static_cast<std::size_t>(p);
        if (!Fout[q]) continue;
        const AnsiString& Pr = Pre_[p];
        const AnsiString Notitie = LandNotitie(Land[q]);
        switch (Scan) {
        case 'A': {
            const AnsiString Gevraagd = Uitleg[q].empty() ? AnsiString() : VcLandcodeUitleg + Uitleg[q];
            Waarschuw(Bj_, Pr + VcLandcode1 + Land[q] + VcLandcode2 + Code[q] + VcLandcode3 + Notitie + Gevraagd, Code[q],
                      p);
            break;
        }
        case 'B': Waarschuw(Bj_, Pr + VcVerdragsland + Code[q] + VcElkeRegel + Notitie, Code[q], p); break;
        case 'C':
            Waarschuw(Bj_, Pr + (p == 0 ? VcBronlandAangever : VcBronlandPartner) + Code[q] + VcElkeRegel + Notitie,
                      Code[q], p);
            break;
        default: Waarschuw(Bj_, Pr + VcOmschrijvingBij + Code[q] + VcOmschrijvingBij2, Code[q], p); break;
        }
    }
}

bool TVerzendControleRun::GeenCijfers(const AnsiString& Tekst, bool Periode) {
    return std::any_of(Tekst.begin(), Tekst.end(),
                       [Periode](char C) { return (C < '0' || C > '9') && !(Periode && C == '-'); });
}

AnsiString TVerzendControleRun::DatumFout(const AnsiString& Tekst, bool Periode) {
    const AnsiString Getoond = ZonderStuurtekens(Tekst);
    if (GeenCijfers(Tekst, Periode)) return VcGeenCijfer1 + Getoond + VcGeenCijfer2;
    switch (Periode ? ControleerOpgeslagenPeriode(Tekst) : ControleerOpgeslagenDatum(Tekst)) {
    case 0: return {};
    case 6: return VcPeriodeOmgekeerd1 + Getoond + VcGeenCijfer2;
    default: return (Periode ? VcGeenBestaandePeriode1 : VcGeenBestaandeDatum1) + Getoond + VcGeenCijfer2;
    }
}

// The card box's typing rule, by the rubric's definition: a column that takes no minus, an amount within what a
// cell holds, a date or period column that takes a date or period that exists, of digits only; a WOZ object number the
// message can send as a number, and every text the message sends as a number within the digits it takes; a house
// number within what the message's number holds. And a column total the calculation holds at the bound of what a
// cell holds (its cards sum beyond it). A card kept otherwise is named once per person, rubric and column, at the
// rubric.
void TVerzendControleRun::KaartKolommen() {
    struct TVondst {
        int Persoon;
        AnsiString Code;
        int Kolom;  // 1-18 the amounts, 19 and 20 the two extra columns, 21 the second text, 22 the house number
        AnsiString Melding;
    };
    std::vector<TVondst> Vondsten;
    const auto Meld = [&Vondsten](int p, const AnsiString& Code, int Kolom, const AnsiString& Melding) {
        for (const TVondst& V : Vondsten)
            if (V.Persoon == p && V.Code == Code && V.Kolom == Kolom) return;
        Vondsten.push_back({p, Code, Kolom, Melding});
    };
    const auto KolomKop = [](const TCode& C, int k) {
        AnsiString Kop = rt::trim(ZonderStuurtekens(C.BedragKop()[static_cast<std::size_t>(k)].waarde()));
        return Kop.empty() ? "Kolom " + std::to_string(k) : Kop;
    };
    // What the walk needs of a card's rubric, found by its code: a full card table holds a hundred codes and more,
    // each met many times.
    struct TRubriek {
        const TCode* Definitie;
        bool Objectnummer;
        const TXbrlGetalTekst* Getal;
    };
    std::unordered_map<std::string_view, TRubriek> Rubrieken;
    // The cards of a rubric mostly follow each other: the last one found goes first.
    std::pair<std::string_view, const TRubriek*> Vorige{};
    const auto RubriekVan = [&](std::string_view Code) -> const TRubriek& {
        if (Vorige.second && Vorige.first == Code) return *Vorige.second;
        auto Gevonden = Rubrieken.find(Code);
        if (Gevonden == Rubrieken.end()) {
            const Int32 Slot = ZoekCode(Code);
            const TCode* C = Slot > 0 ? CodeTabel[static_cast<std::size_t>(Slot)].get() : nullptr;
            const bool Objectnummer = std::find(VcObjectnummerRubrieken.begin(), VcObjectnummerRubrieken.end(), Code) !=
                                      VcObjectnummerRubrieken.end();
            Gevonden = Rubrieken.emplace(Code, TRubriek{C, Objectnummer, ZoekXbrlKaartGetalTekst(Code)}).first;
        }
        Vorige = {Gevonden->first, &Gevonden->second};
        return Gevonden->second;
    };
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        const TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        if (Pos.Status != KaartInGebruik) continue;
        const TKaart& K = Pos.Kaart;
        const AnsiString& Letter = K.Persoonsletter;
        // Only the cards that count: a card of a period the person's form lacks is named on its own.
        if (!RubriekToegestaan(Letter)) continue;
        const int p = Letter.size() == 1 && (Letter[0] == 'A' || Letter[0] == 'C' || Letter[0] == 'B') ? 0 : 1;
        if (p == 1 && !Partner()) continue;
        const TRubriek& R = RubriekVan(K.KaartCode);
        if (!R.Definitie) continue;
        const TCode& C = *R.Definitie;
        const auto Code = [&K] { return ZonderStuurtekens(K.KaartCode); };
        for (int k = 1; k <= 18; ++k) {
            const auto K1 = static_cast<std::size_t>(k);
            // A column the card's calculation fills is the program's own, not typed.
            if (C.BedragLengte()[K1] == 0 || C.KolomAlleenLezen()[K1]) continue;
            const Int32 Bedrag = K.Bedrag[K1];
            if (C.AlleenPositief[K1] && Bedrag < 0) {
                Meld(p, K.KaartCode, k, KolomKop(C, k) + " bij " + Code() + VcKolomNegatief);
            } else if (BinnenCel(Bedrag) != Bedrag) {
                Meld(p, K.KaartCode, k,
                     KolomKop(C, k) + " bij " + Code() + VcMeerCijfers1 + IntNaarStr(Bedrag) + VcMeerCijfers2);
            }
        }
        const auto Datum = [&](std::uint8_t Soort, const AnsiString& Kop, const AnsiString& Veld, int Kolom) {
            if (Soort != 1 && Soort != 2) return;
            const AnsiString Fout = DatumFout(Veld, Soort == 2);
            if (Fout.empty()) return;
            AnsiString Naam = rt::trim(ZonderStuurtekens(Kop));
            if (Naam.empty()) Naam = Soort == 2 ? "Periode" : "Datum";
            Meld(p, K.KaartCode, Kolom, Naam + " bij " + Code() + Fout);
        };
        Datum(C.Extra1Soort(), C.VeldAKop, K.VeldA, 19);
        Datum(C.Extra2Soort(), C.VeldCKop, K.VeldC, 20);
        if (R.Objectnummer && GeenCijfers(rt::trim(K.TekstB), false)) {
            AnsiString Naam = rt::trim(ZonderStuurtekens(C.TekstBKop));
            if (Naam.empty()) Naam = "Kolom 2";
            Meld(p, K.KaartCode, 21,
                 Naam + " bij " + Code() + VcGeenCijfer1 + ZonderStuurtekens(K.TekstB) + VcGeenCijfer2);
        } else if (R.Getal &&
                   !XbrlGetalTekstPast(*R.Getal, R.Objectnummer ? AnsiString(AlleenCijfers(K.TekstB)) : K.TekstB)) {
            Meld(p, K.KaartCode, 21, XbrlGetalTekstMelding(*R.Getal, K.TekstB));
        }
        if (C.AdresVelden() != 0 && !XbrlHuisnummerPast(K.Huisnummer))
            Meld(p, K.KaartCode, 22,
                 "Huisnummer bij " + Code() + VcHuisnummer1 + ZonderStuurtekens(K.Huisnummer) + VcGeenCijfer2);
    }
    // The totals the last count held at the bound, by the column of the card that took them beyond it.
    for (const TKaarttotaalBuitenBereik& T : KaarttotalenBuitenBereik) {
        const int p = T.Rij == 0 || T.Rij == 2 || T.Rij == 4 ? 0 : 1;
        if (p == 1 && !Partner()) continue;
        const Int32 Slot = ZoekCode(T.Rubriek);
        if (Slot <= 0 || !CodeTabel[static_cast<std::size_t>(Slot)]) continue;
        const TCode& C = *CodeTabel[static_cast<std::size_t>(Slot)];
        for (int k = 1; k <= 18; ++k) {
            if (C.ItemNrs()[static_cast<std::size_t>(k)] != T.Item) continue;
            const bool Boven = TotaalItem(T.Rij, T.Item) > 0;
            Meld(p, T.Rubriek, k,
                 KolomKop(C, k) + " bij " + ZonderStuurtekens(T.Rubriek) + (Boven ? VcTotaalBoven : VcTotaalOnder));
            break;
        }
    }
    for (int p = 0; p < Personen(); ++p)
        for (const TVondst& V : Vondsten)
            if (V.Persoon == p) Waarschuw(B_[p], Pre_[p] + V.Melding, V.Code, p);
}

// The person's dates and periods that the message carries, as typing keeps them: dates and periods that exist,
// of digits only (a period's hyphen aside). Named at the page they are typed on.
void TVerzendControleRun::DatumVelden() {
    for (int p = 0; p < Personen(); ++p)
        for (const TVcDatumVeld& Veld : VcDatumVelden) {
            if (p == 1 && Veld.AlleenAangever) continue;
            if (Veld.Geldt == TVcDatumGeldt::Buitenland && !IsBuitenlands[Pers(p)]) continue;
            if (Veld.Geldt == TVcDatumGeldt::MBiljet && !IsMBiljet[Pers(p)]) continue;
            const AnsiString& Tekst = X(p, Veld.Item);
            // A birth date of digits that is no date is named with the age's own words (Geboortedatums).
            const bool Geboorte = Veld.Item == 10027 || Veld.Item == 10038;
            if (Geboorte && !GeenCijfers(Tekst, false)) continue;
            const AnsiString Fout = DatumFout(Tekst, Veld.Periode);
            if (Fout.empty()) continue;
            Waarschuw(B_[p], Pre_[p] + Veld.Naam + Fout,
                      Veld.Rubriek ? AnsiString(Veld.Rubriek) : AnsiString(RubPersoon(p)), p);
        }
}

void TVerzendControleRun::GebiedKaartenBox3() {
    KaartScan('A');
    KaartScan('B');
    KaartScan('C');
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1098) >= 1) Waarschuw(8, Pre_[p] + VcBronbelastingInkomen, "4110.05", p);
    const auto Rij40tot43 = [&](int p, bool Met41) {
        const AnsiString& Pr = Pre_[p];
        if (Tk(p, 1131) >= 1) Waarschuw(8, Pr + VcBronbelastingStalling, "4110.20", p);
        if (Met41 && Bron_.Box3Verdeeld && (Bron_.Box3Verhouding > 0.98L || Bron_.Box3Verhouding < 0.02L))
            Waarschuw(2, Pr + VcGeringeVerdeling, "4100.00", 0);
        if (Tk(p, 1132) >= 1) Waarschuw(8, Pr + VcBronbelastingStalling, "4130.00", p);
        if (V(p, 44) >= 1 && static_cast<long long>(V(p, 531)) + V(p, 555) == 0)
            Waarschuw(8, Pr + VcGeenAftrekElders, "4100.00", p);
    };
    Rij40tot43(0, true);
    if (Partner()) Rij40tot43(1, false);
    // Relief for property taxed abroad is given only for property among the box-3 assets: a value on
    // "4131.00" above the foreign property of "3050.00" gets none, which the user should know.
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1287) > Tk(p, 1456))
            Waarschuw(8, Pre_[p] + VcElders4131a + IntNaarStr(Tk(p, 1287)) + VcElders4131b + IntNaarStr(Tk(p, 1456)) +
                             VcElders4131c,
                      "4131.00", p);
    KaartScan('D');
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1439) >= 1) Waarschuw(8, Pre_[p] + VcGroeneBronbelasting, "3022.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1440) >= 1) Waarschuw(8, Pre_[p] + VcAandelenBronbelasting, "3024.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (Kj(p, 12059)) Waarschuw(7, Pre_[p] + VcPartieel, "3800.00", p);
    for (int p = 0; p < Personen(); ++p) {
        AnsiString Categorieen;
        if (NegatieveBox3Totalen(p, Categorieen))
            Waarschuw(B_[p], Pre_[p] + VcBox3Negatief1 + Categorieen + VcBox3Negatief2, "3000.00", p);
    }
    for (int p = 0; p < Personen(); ++p)
        if (TotaalZonder1001(p)) Waarschuw(7, Pre_[p] + VcAbZonderLoon, "0110.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (P(p, 6402) >= 1 && P(p, 6744) >= 1) Waarschuw(8, Pre_[p] + VcAbVerlies, "2040.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (Kj(p, 12117) && P(p, 6402) != 0) Waarschuw(7, Pre_[p] + VcAbAflopend, "2040.00", p);
    std::array<bool, 2> Verzoek{false, false};
    for (int p = 0; p < Personen(); ++p) {
        const bool Aflopend = Kj(p, 12117) || Kc(p, 12117) == "w";
        Verzoek[static_cast<std::size_t>(p)] = Aflopend && P(p, 6744) >= 1;
        if (Verzoek[static_cast<std::size_t>(p)]) Waarschuw(7, Pre_[p] + VcAbVerzoek, "2040.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        const bool Aflopend = Kj(p, 12117) || Kc(p, 12117) == "w";
        if (p == 1 && !Verzoek[1]) continue;
        if (Aflopend && V0(p, 193) != 0) Waarschuw(8, Pre_[p] + VcAbAflopendVerlies, "2040.00", p);
    }
    AantallenAandelen();
    KaartKolommen();
}

// The number of shares of each substantial interest, which the message sends as a number, as typing keeps it.
void TVerzendControleRun::AantallenAandelen() {
    for (int p = 0; p < Personen(); ++p)
        for (const TABAandeel& Slot : ABlijst[static_cast<std::size_t>(p)]) {
            using A = TABAandeelIndeling;
            if (Slot.TekstLengte(A::Naam) == 0) continue;
            const AnsiString Aantal = Slot.Tekst(A::AantalLijst);
            if (!XbrlGetalTekstPast(XbrlAantalAandelen, Aantal))
                Waarschuw(B_[p], Pre_[p] + XbrlGetalTekstMelding(XbrlAantalAandelen, Aantal), AnsiString(XbrlAantalAandelen.Rubriek),
                          p);
        }
}

// ---- area 17

void TVerzendControleRun::GebiedTipsEnToeslagbasis() {
    for (int p = 0; p < Personen(); ++p)
        if (V0(p, 160) >= 1 && V0(p, 163) >= 1) Waarschuw(2, VcTipOnderhoud, VcRubBijleen, p, "Bijleenregeling");
    for (int p = 0; p < Personen(); ++p)
        if (P(p, 6604) >= 2021) Waarschuw(8, Pre_[p] + VcVerkoopToekomst, VcRubBijleen, p);
    for (int p = 0; p < Personen(); ++p)
        if (V0(p, 731) >= 1 && Tk(p, 1086) >= 1) Waarschuw(8, Pre_[p] + VcHogeZvw, "0111.00", p);
    AanslagAfgezet();
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1101) < 0) Waarschuw(8, Pre_[p] + (p == 0 ? VcFooienAangever : VcFooienPartner), "0110.10", p);
    Combinatiekorting();
    OuderenEnApv();
    if (BerekeningsVariant[0] != 1) {
        for (int p = 0; p < Personen(); ++p)
            if (V(p, 179) >= 1 && V(p, 187) == 0) Waarschuw(8, Pre_[p] + VcAfgezonderdAB, "2000.00", p);
    } else if (T(1, 2, 179) >= 1 && T(1, 2, 187) == 0) {
        Waarschuw(8, VcAfgezonderdAB, "2000.00", 0);
    }
    for (int p = 0; p < Personen(); ++p) LooninkomenPersoon(p);
    for (int p = 0; p < Personen(); ++p) {
        AnsiString Tekst;
        if (BelegOverschot(p, "Groenbeleg", Tekst))
            Waarschuw(7, Pre_[p] + VcDividendbelasting + Tekst + " groene beleggingen?", "3022.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        AnsiString Tekst;
        if (BelegOverschot(p, "Effect", Tekst)) Waarschuw(7, Pre_[p] + VcDividendbelasting + Tekst + " effecten?", "3024.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Pr = Pre_[p];
        if (GeenTotalenBijKeuzeA(p)) Waarschuw(7, Pr + VcCompBelgie, "4170.00", p);
        if (GeenTotalenBijKeuzeB(p)) Waarschuw(7, Pr + VcCompDuitsland, "4180.00", p);
        if (KeuzeBMetVlag(p)) Waarschuw(B_[p], Pr + VcCompDuitslandC, "4180.00", p);
        if (BeideKeuzes(p)) Waarschuw(7, Pr + VcCompBeide + (p == 0 ? "" : "."), "4180.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        Int32 Eerste = 0, Tweede = 0;
        if (ControleerExPartners(p, Eerste, Tweede)) continue;
        if (Eerste != 0) Waarschuw(B_[p], Pre_[p] + VcExPartner1 + VcExPartnerTekst(Eerste), "1400.00", 0);
        if (Tweede != 0) Waarschuw(B_[p], Pre_[p] + VcExPartner2 + VcExPartnerTekst(Tweede), "1400.00", 0);
    }
}

void TVerzendControleRun::LooninkomenPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    const Int32 MaxArbeidskorting = ArbeidskortingMaximum();
    if (V(p, 47) == 0 && V(p, 41) != 0 && V(p, 482) != 0 && V(p, 41) < ArbeidskortingAfbouwgrens() &&
        V(p, 482) < MaxArbeidskorting)
        Waarschuw(7, Pr + VcArbeidskortingLeeg, "0110.00", p);
    if (V(p, 47) > MaxArbeidskorting) Waarschuw(7, Pr + VcArbeidskortingHoog, "0110.00", p);
    if (V(p, 41) != 0 && static_cast<long double>(V(p, 48)) >= Toptarief() / 100 * V(p, 41))
        Waarschuw(7, Pr + VcLoonheffingHoog, "0110.00", p);
    const AnsiString Spatie = p == 0 ? "" : " ";
    if (!KaartenCompleet0110(p, "0110.00")) Waarschuw(9, Pr + Spatie + VcRegels0110, "0110.00", p);
    if (!KaartenCompleet0110(p, "0111.00"))
        Waarschuw(9, Pr + Spatie + VcRegels0111 + (p == 0 ? "" : VcRegels0111Partner), "0111.00", p);
    if (V(p, 482) < V(p, 47))
        Waarschuw(2, Pr + VcArbeidskortingAftopping, "\\Aanslagen\\Heffingskortingen", 0,
                  "Heffingskortingen#ARBEIDSKORTINGHEFF");
    if (!KaartenCompleet011110(p)) Waarschuw(9, Pr + VcAfkoop011110, "0111.10", p);
    if (!KaartenCompleet0116(p)) Waarschuw(9, Pr + VcUitkering0116, "0116.00", p);
    const Int32 Arbeid = InkomenUitWerk(p);
    if (Arbeid >= 40001)
        Waarschuw(7, Pr + VcHoogArbeidsinkomen1 + IntMetPunten(Arbeid, 12) + VcHoogArbeidsinkomen2,
                  "0970.00  Ondernemersaftrek", p);
}

// ---- area 10

void TVerzendControleRun::GebiedVerliesverrekening() {
    if (VerliesEnInkomenZelfdeJaar(0)) Waarschuw(8, Pre_[0] + VcVerliesInkomenAangever, VcRubVerlies, 0);
    // The filer's amount carries no prefix.
    if (V(0, 428) >= 1) Waarschuw(7, VcVerliesVerrekend + Valuta() + IntMetPunten(V(0, 428), 12), VcRubBelastbaar, 0);
    if (!Partner()) return;
    if (VerliesEnInkomenZelfdeJaar(1)) Waarschuw(8, Pre_[1] + VcVerliesInkomenPartner, "3850.00", 1);
    if (V(1, 428) >= 1)
        Waarschuw(7, Pre_[1] + VcVerliesVerrekend + Valuta() + IntMetPunten(V(1, 428), 12), VcRubBelastbaar, 0);
}

// ---- area 17, the assessment and credit rows between the income rows

void TVerzendControleRun::AanslagAfgezet() {
    for (int p = 0; p < Personen(); ++p)
        if (Kj(p, 12020)) Waarschuw(7, Pre_[p] + VcAanslagAfgezet + (p == 0 ? "" : " "), VcRubAanslagen, p);
}

void TVerzendControleRun::Combinatiekorting() {
    for (int p = 0; p < Personen(); ++p)
        if (V(p, 469) != 0 && V(p, 484) == 0 && V(p, 637) >= 1)
            Waarschuw(2, Pre_[p] + VcCombinatie1 + IntMetPunten(V(p, 637), 12) +
                             (p == 0 ? VcCombinatie2Aangever : VcCombinatie2Partner),
                      VcRubKortingen, 0, "Heffingskortingen#Combinatiekorting");
}

void TVerzendControleRun::OuderenEnApv() {
    // A whole year of partnership is the calculation's partner indicator 2.
    const bool HeelJaar = PartnerAanwezig == 2;
    for (int p = 0; p < Personen(); ++p) {
        if (AowLeeftijd[Pers(p)] < 64) continue;
        const AnsiString& Alleenstaand = Kc(p, 12066);
        if (!HeelJaar && Alleenstaand.empty()) Waarschuw(7, Pre_[p] + VcOuderenMogelijk, VcRubKortingen, p);
        if (HeelJaar && Alleenstaand == "j") Waarschuw(8, Pre_[p] + VcOuderenGeen, VcRubKortingen, p);
        if (V(p, 42) == 0) Waarschuw(8, Pre_[p] + VcGeenAow, "0111.00", p);
    }
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1118) >= 1) Waarschuw(9, Pre_[p] + VcApvBedragen, "3805.00", p);
}

// ---- area 18

void TVerzendControleRun::GebiedToeslagen() {
    if (!Bron_.HuurtoeslagMelding.empty()) Waarschuw(2, Bron_.HuurtoeslagMelding, VcRubHuurtoeslag, 0);
    const bool Gekoppeld = G(19) == "j";
    if (Gekoppeld && !IsBuitenlands[0] && Bron_.ZorgtoeslagBerekend) {
        const int Variant = BerekeningsVariant[0];
        const int Entiteit = Variant == 1 ? 2 : 0;
        if (T(Variant, Entiteit, 704) >= 1 && T(Variant, Entiteit, 705) == 0 && G(4).empty())
            Waarschuw(8, VcZorgtoeslagRecht, VcRubZorgtoeslag, 0);
        if (P(0, 6617) >= 1) Waarschuw(2, VcZorgtoeslagVolgendJaar, VcRubZorgtoeslag, 0);
    }
    if (!Gekoppeld && (Kj(0, 12048) || Kc(0, 12048) == "a")) Waarschuw(2, VcZorgtoeslagNietGekoppeld, VcRubZorgtoeslag, 0);
    const bool Overlijden = static_cast<long long>(V0(0, 2)) + V0(1, 2) != 0;
    if (Gekoppeld && Bron_.HuurtoeslagBedrag > 0 && Overlijden) Waarschuw(8, VcHuurtoeslagOverlijden, VcRubHuurtoeslag, 0);
    if (Gekoppeld && P(0, 6467) >= 1 && Overlijden) Waarschuw(8, VcKinderopvangOverlijden, VcRubKinderopvang, 0);
    if (P(0, 6656) >= 1 && (P(0, 6635) == 0 || (G(8) == "j" && P(1, 6635) == 0)))
        Waarschuw(8, VcKinderopvangUren1 + IntNaarStr(P(0, 6657)) + VcKinderopvangUren2, VcRubKinderopvang, 0);
    KinderenKindgebondenBudget();
}

// ---- area 19, the expected assessment

void TVerzendControleRun::AanslagPersoon(int p) {
    AnsiString Status;
    AanslagStatusTekst(V(p, 655), Status);
    Waarschuw(2, Pre_[p] + Status + VcIbPh + Valuta() + IntMetPunten(V(p, 658), 10), VcRubAanslagen, p);
    if (V0(p, 731) != 0) Waarschuw(2, Pre_[p] + VcZvwTeVeel, "\\Aanslagen\\Zvw (2)", p);
    // A contribution withheld that stands for more income than a return holds (the recalculation takes that income
    // as large as it can be).
    for (const TVcZvwBijdrage& Bijdrage : VcZvwBijdragen)
        if (BijdrageBovenElkInkomen(P(p, Bijdrage.Item), Bijdrage.HoogTarief))
            Waarschuw(B_[p], Pre_[p] + Bijdrage.Naam + " (" + rt::trim(IntMetPunten(P(p, Bijdrage.Item), 12)) + ")" +
                                 VcZvwBovenInkomen,
                      "\\Aanslagen\\Zvw (2)", p);
}

// ---- area 9

void TVerzendControleRun::GebiedPersoonsgegevens() {
    for (int p = 0; p < Personen(); ++p) {
        ControleerPersoonsgegevens(p, false);
        const auto& Bevinding = PersoonControles[Pers(p)];
        for (int N = 1; N <= 5; ++N) {
            if (!Bevinding[static_cast<std::size_t>(N)]) continue;
            Waarschuw(B_[p], Pre_[p] + VcPersoonsgegevens[static_cast<std::size_t>(N)], PersoonsRubriekPad(p, N), 0);
            if (N == 1 && B_[p] == 9 && IsBuitenlands[Pers(p)])
                Waarschuw(9, AnsiString(VcGeenAangifte1) + Pre_[p] + VcGeenAangifte2, "", p);
        }
        if (p == 0 && Bevinding[2] && Partner() && VcGevuld(X(1, 10137)) && X(1, 10137) != "NLD")
            Waarschuw(8, VcPartnerBuitenland, "Persoon\\Partner", 0, "Bepalen_situatie#PartnerinBuitenland");
    }
}

// ---- area 12

void TVerzendControleRun::GebiedBiljetEnNamen() {
    if (V(0, 673) == 1)
        Waarschuw(2, Pre_[0] + VcBiljet + BiljetsoortLetter(V(0, 5)) + ")" + VcZelWinGebruikt +
                         BiljetsoortLetter(V(0, 674)) + VcConceptbiljet,
                  VcRubAangever, 0);
    if (Partner() && V(1, 673) == 1)
        Waarschuw(2, Pre_[1] + VcBiljet + BiljetsoortLetter(V(1, 5)) + VcBiljetBeperkt + VcZelWinGebruikt +
                         BiljetsoortLetter(V(1, 674)) + VcConceptbiljet,
                  VcRubPartner, 0);
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Geboren = X(p, 10027);
        if (Geboren.substr(0, 4) == "0101" && Kj(p, 12032))
            Waarschuw(8, Pre_[p] + VcGeboortedatum1 + ZonderStuurtekens(Geboren.substr(4, 4)) + VcGeboortedatum2,
                      RubPersoon(p), 0);
    }
    for (int p = 0; p < Personen(); ++p) Geboortedatums(p);
    if (X(0, 10021).empty()) Waarschuw(9, Pre_[0] + VcAchternaam, VcRubAangever, 0);
    if (X(0, 10114).size() >= 11) Waarschuw(8, Pre_[0] + VcVoorletters, VcRubAangever, 0);
    const bool VertegZonderVoorletter = VcGevuld(X(0, 10123)) && X(0, 10121).empty();
    if (VertegZonderVoorletter && (V(0, 674) == BiljetF || (Partner() && V(1, 674) == BiljetF)))
        Waarschuw(8, VcVertegVoorletter, VcRubVertegF, 0);
    if (G(48) == "j" && (G(28) == "h" || G(28) == "e")) {
        if (V(0, 674) != BiljetF && !IsGeldigEmailadres(X(0, 10083)))
            Waarschuw(8, Pre_[0] + VcEmail, VcRubAangever, 0);
        if (V(0, 674) == BiljetF && X(0, 10123).empty()) Waarschuw(8, VcVertegNaam, VcRubVertegF, 0);
        if (Partner()) {
            if (V(1, 674) != BiljetF && !IsGeldigEmailadres(X(1, 10083)))
                Waarschuw(8, Pre_[1] + VcEmail, VcRubPartner, 0);
            if (V(1, 674) == BiljetF && X(0, 10123).empty()) Waarschuw(8, VcVertegNaam, VcRubVertegF, 0);
        }
    }
    if (Partner()) {
        if (X(1, 10021).empty()) Waarschuw(9, Pre_[1] + VcAchternaam, VcRubPartner, 0);
        if (X(1, 10114).size() >= 11 && IsElektronischMedium(1)) Waarschuw(8, Pre_[1] + VcVoorletters, VcRubPartner, 0);
    }
    for (int p = 0; p < Personen(); ++p) {
        if (p == 1 && G(49) == "j") continue;
        AnsiString Meldingen;
        if (!ControleerAdres(X(p, 10022), X(p, 10119), X(p, 10120), X(p, 10026), X(p, 10023), X(p, 10137), Meldingen))
            Waarschuw(2, Pre_[p] + Meldingen, RubPersoon(p), 0);
        // The message sends a Dutch address's house number as a number.
        const bool Nederland = X(p, 10137).empty() || X(p, 10137) == "NLD";
        if (Nederland && !XbrlHuisnummerPast(X(p, 10119)))
            Waarschuw(B_[p], Pre_[p] + "Huisnummer" + VcHuisnummer1 + ZonderStuurtekens(X(p, 10119)) + VcGeenCijfer2,
                      RubPersoon(p), 0);
    }
    // The divorce request is asked on the Persoon screen of a married couple only (situations 1 and 2), as the
    // message sends it: an answer left from a situation chosen before counts for nothing.
    if (Partner() && G(30) == "j" && (SituatieNummer == 1 || SituatieNummer == 2)) {
        const AnsiString& Verzoek = X(0, 10138);
        const Int32 Dag = VcDagnummer(Verzoek);
        if (VcGevuld(Verzoek) && PeriodeAntwoord == "d" && Dag != 0 && Dag < VcDagnummer("01012020"))
            Waarschuw(B_[0], Pre_[0] + VcEchtscheidingVoor1 + VcJaar + VcEchtscheidingVoor2, VcRubSituatie, 0);
        if (Verzoek.empty()) Waarschuw(B_[0], Pre_[0] + VcEchtscheidingDatum, VcRubSituatie, 0);
    }
    DatumVelden();
}

namespace {

// What is wrong with a birth date ("ddmmyyyy") of digits only that the message would send as it stands, or that the
// calculation cannot age its person by (its own rule, BruikbareGeboortedatum): empty when nothing.
AnsiString GeboortedatumFout(const AnsiString& Datum) {
    if (Datum.size() != 8 || !IsGeldigeDatum(Datum)) return VcGeenBestaandeDatum;
    if (Datum.substr(4, 4) > VcJaar) return VcNaHetJaar;
    if (!BruikbareGeboortedatum(Datum)) return VcTeLangGeleden;
    return {};
}

}  // namespace

// A birth date that is not a date, or lies after the tax year, would be sent as it stands (the message takes
// any date there is) and ages the person wrongly, here and in the next-year indication: it is refused, for the
// filer and the partner and for the youngest child each of them declares. A date with a byte that is no digit
// is named by the check of the dates' bytes (DatumVelden), once.
void TVerzendControleRun::Geboortedatums(int p) {
    const AnsiString& Geboren = X(p, 10027);
    if (Geboren.empty()) {
        Waarschuw(9, Pre_[p] + VcGeboortedatumInvullen, RubPersoon(p), 0);
    } else if (!GeenCijfers(Geboren, false)) {
        if (const AnsiString Fout = GeboortedatumFout(Geboren); !Fout.empty())
            Waarschuw(9, Pre_[p] + VcGeboortedatum + ZonderStuurtekens(VcDatumMetStreepjes(Geboren)) + Fout,
                      RubPersoon(p), 0);
    }
    const AnsiString& Kind = X(p, 10038);
    if (Kind.empty() || GeenCijfers(Kind, false)) return;
    if (const AnsiString Fout = GeboortedatumFout(Kind); !Fout.empty())
        Waarschuw(9, Pre_[p] + VcGeboortedatumKind + ZonderStuurtekens(VcDatumMetStreepjes(Kind)) + Fout, VcRubKind,
                  0);
}

// The children of the child-related budget, each a row of initials (the partner's texts) and a birth date (the
// filer's): a date the budget cannot count leaves the child out without a word.
void TVerzendControleRun::KinderenKindgebondenBudget() {
    for (int k = 0; k < VcKgbKinderen; ++k) {
        const AnsiString& Datum = X(0, VcKgbGeboortedatum + k);
        if (Datum.empty()) continue;
        AnsiString Fout;
        if (GeenCijfers(Datum, false))
            Fout = VcGeenCijfer1 + ZonderStuurtekens(Datum) + VcGeenCijfer2;
        else if (const AnsiString Reden = GeboortedatumFout(Datum); !Reden.empty())
            Fout = " " + VcDatumMetStreepjes(Datum) + Reden;
        if (Fout.empty()) continue;
        const AnsiString Voorletters = rt::trim(ZonderStuurtekens(X(1, VcKgbGeboortedatum + k)));
        Waarschuw(9,
                  VcKgbKind + std::to_string(k + 1) + (Voorletters.empty() ? "" : " (" + Voorletters + ")") + Fout,
                  VcRubKindgebondenBudget, 0);
    }
}

// ---- area 13

void TVerzendControleRun::GebiedBuitenland() {
    for (int p = 0; p < Personen(); ++p) BuitenlandPersoon(p);
}

void TVerzendControleRun::BuitenlandPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    const Int32 Bp = B_[p];
    const int q = Pers(p);
    if (!IsBuitenlands[q]) {
        if (static_cast<long long>(Tk(p, 1322)) + Tk(p, 1323) != 0) Waarschuw(8, Pr + VcBijzondereAftrek, "4500.00", p);
    } else {
        if (!LandGoed(p, 10156, true, false, true))
            Waarschuw(Bp, Pr + VcNationaliteit + LandNotitie(X(p, 10156)), VcRubBuit, 0);
        if (!LandGoed(p, 10151, false, false, true))
            Waarschuw(Bp, Pr + VcWoonland1 + LandNotitie(X(p, 10151)), VcRubBuit, 0);
        if (!LandGoed(p, 10152, false, true, true))
            Waarschuw(Bp, Pr + VcWoonland2 + LandNotitie(X(p, 10152)), VcRubBuit, 0);
        if (!LandGoed(p, 10153, false, true, true))
            Waarschuw(Bp, Pr + VcWoonland3 + LandNotitie(X(p, 10153)), VcRubBuit, 0);
        if (!LandGoed(p, 10154, false, true, true) && X(p, 10154) != "XXX") Waarschuw(Bp, Pr + VcWoonland4, VcRubBuit, 0);
        if (Kj(p, 12016) && Kj(p, 12076) && Kc(p, 12004) == "n" && !Kj(p, 12077))
            Waarschuw(8, Pr + VcSurAru, VcRubBuit, 0);
        const bool Claim = Kwalificeert[q];
        if (!Claim) {
            if (WoonlandBelSurAbwFout(p)) Waarschuw(Bp, Pr + VcBelSurAbw1 + VcBelSurAbw2, VcRubBuit, 0);
            if (Kc(p, 12076).empty())
                Waarschuw(Bp, Pr + VcVraagBelastingplicht, VcRubBuit, 0, "Buitenlandse_situatie_uitleg");
            if (NonDiscriminatieBelgie(p) && !Kj(p, 12076)) Waarschuw(Bp, Pr + VcNonDiscriminatie, VcRubBuit, 0);
        } else {
            if (!Kj(p, 12004))
                Waarschuw(9, Pr + VcLandcodeKwalificeren + ZonderStuurtekens(X(p, 10151)) + "  " +
                                 ZonderStuurtekens(X(p, 10152)) + "  " + ZonderStuurtekens(X(p, 10153)) + "  " +
                                 ZonderStuurtekens(X(p, 10154)),
                          VcRubBuit, 0);
            if (!Kj(p, 12064))
                Waarschuw(8, Pr + VcInkomensverklaring, VcRubBuit, 0, "Buitenlandse_situatie_uitleg#Inkomensverklaring");
            if (V0(p, 478) == 4)
                Waarschuw(9, Pr + VcNegentigProcent, "\\Aanslagen\\Wereld/PH (1)", p, "Buitenlander#Stappenplan");
            if (V0(p, 478) == 2) {
                if (static_cast<long long>(W(p, 104)) + W(p, 107) != 0)
                    Waarschuw(8, Pr + VcNietBelastInkomen, "\\Aanslagen\\Wereld/PH (2)", p);
                else
                    Waarschuw(9, Pr + VcGeenUitkering, "\\Aanslagen\\Wereld/PH (2)", p);
            }
            if (static_cast<long long>(W(p, 69)) + W(p, 54) != 0)
                Waarschuw(Bp, Pr + VcRestkolomAftrek, "\\Aanslagen\\Wereld/PH (4)", p);
            if (static_cast<long long>(W(p, 55)) + W(p, 56) != 0)
                Waarschuw(8, Pr + VcRestkolomWoning, "\\Aanslagen\\Wereld/PH (4)", p);
        }
        if (static_cast<long long>(P(p, VcLijfrentenForNietVoor)) + P(p, VcLijfrentenForWelVoor) > W(p, 54))
            Waarschuw(Bp, Pr + VcLijfrenteFor, "\\Aanslagen\\Wereld/PH (4)", p);
        if (X(p, 10110) != X(p, 10109)) Waarschuw(8, VcPremieplichtGelijk, "4000.00", p);
        for (const TVcWereldRij& Rij : VcWereldRijen) {
            const TWereldRest* Rest = WereldRest(Rij.Item);
            const bool RestNegatief = Rest != nullptr && !Rest->MagNegatief && W(p, Rij.Item - 70) < 0;
            if ((Rij.Wereld && W(p, Rij.Item) < 0) || RestNegatief)
                Waarschuw(Bp, Pr + VcWereldNegatief1 + Rij.Naam + VcWereldNegatief2,
                          "\\Aanslagen\\Wereld/PH (" + std::to_string(Rij.Kolom) + ")", p);
        }
        if (V0(p, 579) != 0 && V0(p, 591) != 0) Waarschuw(Bp, Pr + VcLoonheffing, "\\Aanslagen\\Wereld/PH (4)", p);
        if (IsCBiljet[q]) {
            constexpr const char* Anker = "Buitenlandse_situatie_uitleg#Belastingplichtig";
            if (Kj(p, 12120)) Waarschuw(Bp, Pr + VcKapVerz, "0500.00", 0);
            if (!Kj(p, 12076) && V2(p, 109) != 0) Waarschuw(Bp, Pr + VcPlichtInkomen, VcRubBuit, 0, Anker);
            if (!Kj(p, 12076) && V2(p, 109) == 0 && V2(p, 591) != 0)
                Waarschuw(8, Pr + VcPlichtLoonheffing, VcRubBuit, 0, Anker);
            if (!Kj(p, 12081)) {
                if (V(p, 427) != 0) Waarschuw(Bp, Pr + VcPlichtInkomen, VcRubBuit, 0, Anker);
                if (V(p, 280) != 0) Waarschuw(Bp, Pr + VcPlichtBezit, VcRubBuit, 0, Anker);
                if (V(p, 193) != 0) Waarschuw(Bp, Pr + VcPlichtAB, VcRubBuit, 0, Anker);
                if (V(p, 524) != 0) Waarschuw(Bp, Pr + VcPlichtNietBelast, VcRubBuit, 0, Anker);
                if (V(p, 525) != 0) Waarschuw(Bp, Pr + VcPlichtABNietBelast, VcRubBuit, 0, Anker);
                if (V(p, 682) == 1) Waarschuw(Bp, Pr + VcGeenPremieplicht, VcRubBuit, 0, "Buitenlandse_situatie_uitleg");
            }
            if (!Claim && V(p, 136) >= 1) Waarschuw(Bp, Pr + VcRenteRestschuld, "1162.00", p);
            if (IsPartnerSituatieCode(p)) {
                constexpr const char* AnkerPeriode = "Buitenlandse_situatie_uitleg#PeriodeKwalificeren";
                if (VcGevuld(X(p, 10015))) {
                    Int32 Dagen = 0;
                    // Counted as the recalculation counts the days of item 802.
                    for (int Item = 10159; Item <= 10162; ++Item) Dagen += DagenInPeriode(X(p, Item));
                    if (Dagen > V(p, 802)) Waarschuw(8, Pr + VcPeriodeKwalificeren, VcRubBuit, 0, AnkerPeriode);
                } else {
                    Waarschuw(9, Pr + VcPeriodeKwalificerenLeeg, VcRubBuit, 0, AnkerPeriode);
                }
            }
        }
        if (IsMBiljet[q]) {
            const int Buitenl = 8 + q;  // the person's foreign-period entity
            // The couple's one migration kind, asked once on the Persoon screen, holds for the partner too.
            if (VcGevuld(Migratiekeus())) {
                if (VcGevuld(X(p, 10155)) && !DatumInJaar(X(p, 10155), VcJaar))
                    Waarschuw(9, Pr + VcMigratiedatumJaar + VcJaar + " in", VcRubBuit, 0);
                // A person who chose no form follows the other's M form: he may not have moved at all, and
                // then his own form lets him through.
                if (X(p, 10155).empty())
                    Waarschuw(9,
                              Pr + VcMigratiedatum +
                                  (VolgtAndereBiljet(p) ? AnsiString(VcMigratiedatumOfBiljetP) +
                                                              (p == 0 ? VcVanPartner : VcVanAangever)
                                                        : AnsiString()),
                              VcRubBuit, 0);
            } else {
                Waarschuw(9, Pr + VcMigratiekeus, VcRubBuit, 0);
            }
            // An emigrant of 1 January was not resident a single day (the migration step leaves his Dutch period
            // empty): what was typed for his Dutch period belongs to the foreign period.
            if (VcGevuld(Migratiekeus()) && X(p, 10050).empty() && Emigratie) {
                const std::vector<AnsiString> Rubrieken = RubriekenVanLetters({p == 0 ? "C" : "G"});
                if (!Rubrieken.empty())
                    Waarschuw(Bp, Pr + VcGeenNLDPeriode + RubriekNamen(Rubrieken), Rubrieken.front(), p);
            }
            if (static_cast<long long>(T(2, Buitenl, 41)) + T(2, Buitenl, 42) != 0 && !Kj(p, 12076))
                Waarschuw(Bp, Pr + VcMLoon, VcRubBuit, 0);
            if (T(2, Buitenl, 139) != 0 && !Kj(p, 12081)) Waarschuw(Bp, Pr + VcMWoning, VcRubBuit, 0);
            if (Tk(p, 1180) >= 1) Waarschuw(Bp, Pr + VcMConserveren1, "4580.00", p);
            if (Tk(p, 1181) >= 1) Waarschuw(Bp, Pr + VcMConserveren2, "4590.00", p);
            if (!Kj(p, 12076) && T(2, Buitenl, 109) != 0) Waarschuw(Bp, Pr + VcMInkomen, VcRubBuit, 0);
        }
        for (int k = 0; k < 2; ++k) {
            if (P(p, VcInkomenAfwijkendTarief[static_cast<std::size_t>(k)]) == 0) continue;
            const int Land = 10165 + k;
            const AnsiString& Omschrijving = X(p, 10163 + k);
            if (!LandGoed(p, Land, false, false, true))
                Waarschuw(Bp, Pr + VcAfwijkendLand + LandNotitie(X(p, Land)), VcRubAfwijkend, p);
            if (Omschrijving.empty()) Waarschuw(Bp, Pr + VcAfwijkendOmschrijving, VcRubAfwijkend, p);
            if (AndereTariefpercentages[static_cast<std::size_t>(q)][static_cast<std::size_t>(k)] < 0.001L)
                Waarschuw(8, Pr + VcAfwijkendPercentage1 + ZonderStuurtekens(Omschrijving) + VcAfwijkendPercentage2,
                          VcRubAfwijkend, p);
        }
    }
    if (V(p, 525) >= 1 && V(p, 193) == 0) Waarschuw(8, Pr + VcBox2Buitenland, "4570.00", 0);
}

// ---- area 14

void TVerzendControleRun::GebiedKwalificatieKantoor() {
    const AnsiString& Pr = Pre_[0];
    if (IsBuitenlands[0] && !Partner() && Kc(0, 12076) == "n" && Kj(0, 12079))
        Waarschuw(B_[0], Pr + VcGeenInkomenNL, VcRubBuit, 0);
    if (IsBuitenlands[0] && Partner() && IsBuitenlands[1] && Kc(0, 12076) == "n" && Kc(1, 12076) == "n" &&
        (Kj(0, 12079) || Kj(1, 12079)))
        Waarschuw(B_[0], Pr + VcBeidenGeenInkomenNL, VcRubBuit, 0);
    // The partnership state of the calculation, not the mere presence of a partner: partners of part of the year
    // without the choice for the whole year, or of the whole year (a couple that does not qualify together has
    // the states 4-6).
    const bool PartnersMetPeriode = PartnerStatus == 1 || PartnerStatus == 2;
    if (PartnersMetPeriode && V1(0, 466) < V2(0, 466)) Waarschuw(8, Pr + VcHuwelijksperiode, VcRubBijzondere, 0);
    if (X(0, 10016).empty() && PartnersMetPeriode && IsBuitenlands[0])
        Waarschuw(8, Pr + VcHuwelijksperiodeLeeg, VcRubBijzondere, 0);
    if (Partner() && IsMBiljet[0] != IsMBiljet[1])
        Waarschuw(8, VcNietBeidenM, VcRubBuit, 0, "Biljetten#Combinatiebiljetten");
    if (PartnerAanwezig == 1 && X(0, 10016).empty()) Waarschuw(8, VcPeriodeMeeverzonden, VcRubBijzondere, 0);

    bool Overleden = false;
    for (int p = 0; p < Personen(); ++p)
        if (P(p, VcMaandOverlijden) >= 1) {
            Overleden = true;
            Waarschuw(2, Pre_[p] + VcOverleden, RubPersoon(p), 0);
        }
    if (Overleden && !LandGoed(0, 10139, true, true, true))
        Waarschuw(9, VcLandVertegenwoordiger, "\\Persoon\\Vertegenwoordiger", 0);
    // A whole year of partnership is the calculation's partner indicator 2.
    if (Overleden && PartnerAanwezig == 2) Waarschuw(9, VcDeelJaarOverlijden, VcRubSituatie, 0);

    const TKantoorgegevens& Kantoor = Kantoorgegevens;
    if (Kantoor.KantoorBecon.empty()) Waarschuw(8, VcBeconLeeg, "Kantoorgegevens", 0);
    else if (!BeconNummerCorrect(Kantoor.KantoorBecon)) Waarschuw(Bj_, VcBeconFout, "Kantoorgegevens", 0);
    const bool VerzendBecon = std::any_of(Kantoor.VerzendBecon.begin(), Kantoor.VerzendBecon.end(),
                                          [](char C) { return static_cast<unsigned char>(C) > ' '; });
    if (VerzendBecon && !BeconNummerCorrect(Kantoor.VerzendBecon)) Waarschuw(Bj_, VcBeconVerzending, "Kantoorgegevens", 0);
    ControleerLengte(Kantoor.Straat2, 35);

    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Rekening = X(p, 10060);
        if (VcGevuld(Rekening) && Rekening.size() < 10 && !IsGeldigRekeningnummer(Rekening))
            Waarschuw(7, Pre_[p] + VcRekeningnummer, RubPersoon(p), 0);
    }
    // The partner's answer counts even without a partner.
    for (int p = 0; p <= 1; ++p)
        if (Kj(p, 12037)) Waarschuw(8, Pre_[p] + VcNieuwRekeningnummer + VcBelastingdienstSite, RubPersoon(p), 0);
}

// ---- area 19

void TVerzendControleRun::GebiedPerPersoon() {
    // Review mode builds no message; but more cards of a rubric than the message takes end its build, which the
    // user hears before the send as well: with that many cards the message is built and only that is named.
    const bool TeVeelKaarten = !BijVerzenden_ && MeerKaartenDanHetBerichtNeemt();
    for (int p = 0; p < Personen(); ++p) {
        AanslagPersoon(p);
        // The foreign general credit follows here; not built yet.
        PremieplichtPersoon(p);
        if (BijVerzenden_ && IsElektronischMedium(p)) DubbeleTuples(p, false);
        if (TeVeelKaarten) DubbeleTuples(p, true);
    }
}

// Whether a person has more cards of one rubric than the message takes (each collection of a rubric takes that many
// of one person): counted by person and rubric in one walk.
bool TVerzendControleRun::MeerKaartenDanHetBerichtNeemt() {
    struct TTelling {
        std::size_t VanAangever = 0, VanPartner = 0;
    };
    std::unordered_map<std::string_view, TTelling> Tellingen;
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        const TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        if (Pos.Status != KaartInGebruik) continue;
        const std::string_view Letter = Pos.Kaart.Persoonsletter;
        TTelling& T = Tellingen[std::string_view(Pos.Kaart.KaartCode)];
        if (++(Letter == "A" || Letter == "C" || Letter == "B" ? T.VanAangever : T.VanPartner) > VcBerichtMaxKaarten)
            return true;
    }
    return false;
}

void TVerzendControleRun::PremieplichtPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    const Int32 Bp = B_[p];
    constexpr const char* Rub = "4000.00";
    if (V(p, 608) >= 1 && V(p, 51) == 0) Waarschuw(Bp, Pr + VcVrijgesteldInkomen, Rub, p);
    const bool C = IsCBiljet[Pers(p)];
    if (C && V0(p, 683) == 0 && V(p, 688) == 0) Waarschuw(8, Pr + VcGeenPremieInkomen, Rub, p);
    if (C && V0(p, 680) != 0 && V0(p, 683) != 2) Waarschuw(Bp, Pr + VcVerminderingPremie, Rub, p);
    if (!C && V0(p, 680) != 0 && V0(p, 684) != 2 && V0(p, 683) != 2) Waarschuw(Bp, Pr + VcVerminderingPremie, Rub, p);
    if (V0(p, 717) != 0 && V0(p, 684) != 2) Waarschuw(Bp, Pr + VcVerminderingZvw, Rub, p);
    if (V0(p, 684) == 2 && X(p, 10110).empty()) Waarschuw(Bp, Pr + VcPeriodeVerzekeringsplicht, Rub, p);
    if (V0(p, 683) == 2 && X(p, 10109).empty()) Waarschuw(Bp, Pr + VcPeriodeVerzekeringsplicht, Rub, p);
    if (V0(p, 683) != 0 && AowLeeftijd[Pers(p)] >= 64) Waarschuw(7, Pr + VcAowGerechtigd, Rub, p);
    if (V0(p, 684) == 1 && V0(p, 722) >= 1) Waarschuw(8, Pr + VcZvwBijdrage, Rub, p);
}

void TVerzendControleRun::DubbeleTuples(int p, bool AlleenRubrieken) {
    // Owned here so that the checker is freed on every path, an exception included.
    std::unique_ptr<TDubbeleTupleControle> Controle =
        Bron_.MaakDubbelControle ? Bron_.MaakDubbelControle() : std::make_unique<TDubbelControleNietBeschikbaar>();
    if (!Controle) Controle = std::make_unique<TDubbelControleNietBeschikbaar>();
    const bool Gelopen = Controle->ControleerDubbeleTuples(p);
    // A message whose build ended in an error says that error (a line without a level): the check was not switched
    // off.
    const auto& Regels = Controle->Resultaten();
    const bool BouwFout = std::any_of(Regels.begin(), Regels.end(), [](const TDubbelRegel& R) { return !R.Niveau; });
    if (!Gelopen && !BouwFout && !AlleenRubrieken) Waarschuw(2, VcXbrlUit, "4000.00", p);
    // The lines name typed texts (a description, a date): shown without their control bytes, as every finding
    // shows a typed text. A line that names its rubric leads there. An error the check named already, in the same
    // words, is named once.
    for (const TDubbelRegel& Regel : Regels) {
        if (AlleenRubrieken && Regel.Rubriek.empty()) continue;
        const AnsiString Tekst = ZonderStuurtekens(Regel.Tekst);
        if (!Regel.Niveau && (AlGenoemd(Tekst, p) || AlGenoemd(Pre_[p] + Tekst, p))) continue;
        Waarschuw(Regel.Niveau && *Regel.Niveau != 0 ? 8 : 9, Tekst, Regel.Rubriek, p, VcQtrAnker);
    }
}

bool TVerzendControleRun::AlGenoemd(const AnsiString& Melding, int p) const {
    for (int i = 0; i < Lijst_.Count(); ++i) {
        const TWaarschuwing& W = Lijst_.GetWaarschuwing(i);
        if (W.Waarde == p && W.Melding == Melding) return true;
    }
    return false;
}

// ---- area 20

void TVerzendControleRun::GebiedAantekeningen() {
    if (HeeftAdresHistorie()) Waarschuw(2, VcAantekeningen, "\\Persoon\\Dossier", 0);
    // A couple computed together over their one Dutch period divide their deductions as partners all year do.
    if (!PaarHeeftTeVerdelen()) return;
    if (G(47).empty()) Waarschuw(7, VcGeenOptimalisatie, "\\Aanslagen\\Verdeling box 1 en 2", 0);
    if (BerekeningsVariant[0] != 1) return;
    const auto Verschil = [](int p) { return static_cast<long long>(V1(p, 656)) - V1(p, 657); };
    if (Verschil(0) == Aanslaggrens() || Verschil(1) == Aanslaggrens())
        Waarschuw(7, VcAanslaggrensOptimalisatie, VcRubAanslagen, 0);
}


namespace {

// The duplicate check of the return message behind the check's interface: the builder's messages keep
// their level, a level of 0 counting as none.
class TXbrlDubbelVerzendControle : public TDubbeleTupleControle {
public:
    bool ControleerDubbeleTuples(int Wie) override {
        const bool ok = Controle_.ControleerDubbeleTuples(Wie);
        Regels_.clear();
        for (const TXbrlDubbelRegel& r : Controle_.Meldingen) Regels_.push_back({r.Tekst, r.Niveau, r.Rubriek});
        return ok;
    }
    const std::vector<TDubbelRegel>& Resultaten() const override { return Regels_; }

private:
    TXbrlDblZEL Controle_;
    std::vector<TDubbelRegel> Regels_;
};

}  // namespace

TVerzendControleBron StandaardVerzendControleBron(const AnsiString& Bestandsnaam, const TTocZoeker* Toc) {
    TVerzendControleBron Bron;
    Bron.MaakDubbelControle = [] { return std::unique_ptr<TDubbeleTupleControle>(new TXbrlDubbelVerzendControle); };
    Bron.AangifteOpen = !Bestandsnaam.empty();
    Bron.Toc = Toc;
    Bron.Windowsversie = Windowsversie();
    const TXbrlInstellingen Identiteit = XbrlBouwInstellingen();
    Bron.Leverancierscode = Identiteit.Leverancierscode;
    Bron.Leveranciersnummer = Identiteit.Leveranciersnummer;
    Bron.Vandaag = VcVandaag();
    Bron.ConversieVlag = &KaartenNietGezienNaConversie;
    // The last recalculation's annuity-room text, box-3 split and allowance results. It keeps no message
    // of the rent allowance, so that one stays empty.
    Bron.LijfrenteHint = [](int Wie) { return ReserveringsruimteTekst[static_cast<std::size_t>(Pers(Wie))]; };
    Bron.Box3Verdeeld = FactorItem279Gezet;
    Bron.Box3Verhouding = FactorItem279;
    // The monthly allowance has cents; a part of a euro is still an allowance.
    Bron.HuurtoeslagBedrag = static_cast<Int32>(std::ceil(HuurtoeslagRecord[11]));
    Bron.ZorgtoeslagBerekend = ZorgtoeslagBerekend;
    return Bron;
}

void ControleerVoorVerzending(TWarningList& Lijst, bool BijVerzenden, const TVerzendControleBron& Bron) {
    Lijst.Leegmaken();
    Lijst.MagDoorgaan = true;
    if (!Bron.AangifteOpen) return;
    TVerzendControleRun Run(Lijst, BijVerzenden, Bron);
    Run.Voer();
    Lijst.MagDoorgaan = Run.MagVerzenden();
}

Int32 TotaalMetNLPeriode(int Wie, int Item, AnsiString& Kenmerk) {
    Kenmerk.clear();
    Int32 Totaal = cTotS(Wie, Item);
    if (!IsMBiljet[static_cast<std::size_t>(Pers(Wie))]) return Totaal;
    const Int32 Deel = TotaalItem(Wie == 0 ? 4 : 5, Item);
    Totaal = rt::checked::add(Totaal, Deel);
    if (Deel > 0) Kenmerk = "Nederl.periode";
    return Totaal;
}

AnsiString PersoonsRubriekPad(int Wie, int Nummer) {
    if (Nummer == 4) return VcRubSituatie;
    if ((Wie == 1 && Nummer != 2) || (Wie == 0 && Nummer == 2)) return VcRubPartner;
    return VcRubAangever;
}

// The person chose the non-discrimination rule and lives in Belgium: the liability step marks it in
// item 691 of the Dutch-period variant.
bool NonDiscriminatieBelgie(int Wie) { return T(2, Wie, 691) == 3; }

std::vector<std::string_view> VerzendControleGebieden() {
    std::vector<std::string_view> Namen;
    for (const auto& Gebied : TVerzendControleRun::Gebieden) Namen.push_back(Gebied.Naam);
    return Namen;
}
