#include "sending/Verzendcontrole.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string>

#include "calculation/Namenkaart.h"
#include "calculation/Statusvragen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/Starten.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Kantoor.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/Verzendmedium.h"
#include "xbrl/XbrlDblZel.h"

bool KaartenNietGezienNaConversie = false;

namespace {

// ---- the texts of the findings, as the user sees them

constexpr const char* VcRubAangever = "\\Persoon\\Aangever";
constexpr const char* VcRubPartner = "\\Persoon\\Partner";
constexpr const char* VcRubSituatie = "\\Persoon\\Situatie";
constexpr const char* VcRubBuit = "\\Persoon\\Buitenlandse";
constexpr const char* VcRubBijzondere = "\\Persoon\\Bijzondere";
constexpr const char* VcRubVertegF = "\\Persoon\\Vertegenwoordiger F-biljet";
constexpr const char* VcRubAfwijkend = "\\Aangifte\\Buitenlandse";

// System date and youngest child.
constexpr const char* VcSysteemdatum1 = "Uw systeemdatum (";
constexpr const char* VcSysteemdatum2 = ") ligt v\xf3\xf3r eerste datum inzenden (0101";
constexpr const char* VcSysteemdatum3 = "), dit kan storingen opleveren";
constexpr const char* VcJongsteKindJong =
    "Ingevuld jongste kind niet 6 maanden in huishouding: ouder kind invullen  OF  kind niet invullen";
constexpr const char* VcJongsteKindOud =
    "Ingevuld jongste kind te oud voor ink.afh. combinatiekorting: vul zo mogelijk jonger kind in";
// Sent before.
constexpr const char* VcVerzondenOp = "Aangifte is verzonden op ";
constexpr const char* VcReedsVerzondenOp = "Aangifte is reeds verzonden op ";
constexpr const char* VcWindows = "Digipoort vereist Windows 7 of hoger";
// Converted cards.
constexpr const char* VcConversie = "Nog niet alle kaarten gezien na conversie. (Aangifte ";
// Personal data.
constexpr std::array<const char*, 6> VcPersoonsgegevens = {
    "", "BSN is fout", "BSN partner is fout (wordt meeverzonden)",
    "Gekozen/vastgesteld biljet is niet geschikt voor DigiD-verzending", "Partnersituatie niet geschikt",
    "Aangever en partner kunnen niet zelfde BSN hebben"};
constexpr const char* VcGeenAangifte1 = "Kies op verzendscherm ";
constexpr const char* VcGeenAangifte2 = " bij \"Wijze van aangifte doen\": Geen aangifte";
constexpr const char* VcPartnerBuitenland =
    "Als de echtgenoot in het buitenland woont en geen kwalificerende buitenlandse belastingplichtige is, dan "
    "geldt deze situatie als niet getrouwd";
// Form kind, names, representatives, e-mail, address, divorce.
constexpr const char* VcBiljet = "Biljet (";
constexpr const char* VcBiljetBeperkt = ") is te beperkt";
constexpr const char* VcZelWinGebruikt = " ZelWin gebruikt ";
constexpr const char* VcConceptbiljet = "-conceptbiljet";
constexpr const char* VcGeboortedatum1 = " Geboortedatum = onbekend, verzonden wordt 00-00-";
constexpr const char* VcGeboortedatum2 = "; gerekend met 01-07";
constexpr const char* VcAchternaam = "Achternaam invullen";
constexpr const char* VcVoorletters = "Voorletters bij elektronische verzending ingekort tot 10 karakters ";
constexpr const char* VcVertegVoorletter =
    "Vertegenwoordiger F-biljet: voorletter niet ingevuld, gegevens niet in verzending";
constexpr const char* VcEmail = "emailadres onjuist";
constexpr const char* VcVertegNaam = "Vertegenwoordiger F-biljet: naam niet ingevuld";
constexpr const char* VcEchtscheidingVoor1 = "Geen gezamenlijk adres en echtscheiding v\xf3\xf3r ";
constexpr const char* VcEchtscheidingVoor2 = ", kies dan niet voor gehuwd";
constexpr const char* VcEchtscheidingDatum = "Vul de datum verzoek echtscheiding in";
// Deaths, office, bank accounts, notes.
constexpr const char* VcOverleden = "Is overleden. ";
constexpr const char* VcLandVertegenwoordiger = "Geen correct land bij vertegenwoordiger overledene ingevuld";
constexpr const char* VcDeelJaarOverlijden = "Kies deel jaar getrouwd bij overlijden";
constexpr const char* VcBeconLeeg = "Beconnummer is niet ingevuld";
constexpr const char* VcBeconFout = "Beconnummer is niet correct";
constexpr const char* VcBeconVerzending = "Beconnummer verzending niet correct";
constexpr const char* VcRekeningnummer = "Rekeningnummer teruggaaf niet correct";
constexpr const char* VcNieuwRekeningnummer = "Nieuw rekeningnummer: zorg voor een nieuw rekeningnummer via ";
// The tax authority's web site, where a new account number is registered.
constexpr const char* VcBelastingdienstSite = "www.belastingdienst.nl";
constexpr const char* VcAantekeningen = "Aangifte met aantekeningen";

// The foreign situation.
constexpr const char* VcXxxNotitie = " (XXX is digitaal niet toegestaan)";
constexpr const char* VcNationaliteit = "Nationaliteit: Vul een correcte landcode in ";
constexpr const char* VcWoonland1 = "Vul een correcte landcode van het WOONLAND in ";
constexpr const char* VcWoonland2 = "Vul een correcte landcode van het tweede woonland in";
constexpr const char* VcWoonland3 = "Vul een correcte landcode van het derde woonland in";
constexpr const char* VcWoonland4 = "Vul een correcte landcode van het vierde woonland in";
constexpr const char* VcSurAru =
    "Belastingplichtig in Nederland en woonachtig in Suriname/Aruba, maar niet gekozen voor non-discriminatieregel";
constexpr const char* VcBelSurAbw1 = "Gekozen voor woonachtig in Belgie/Suriname/Aruba, ";
constexpr const char* VcBelSurAbw2 = "maar woonland niet in  BEL/SUR/ABW";
constexpr const char* VcVraagBelastingplicht = "Vul bij buitenlandse situaties s.v.p. de vraag over belastingplicht in  ";
constexpr const char* VcNonDiscriminatie =
    "Non-discriminatieregel voor Belgi\xeb (d.w.z. inkomen uit Nederland) \xe9n niet belastingplichtig (d.w.z "
    "inkomen/bezit) in Nederland ?";
constexpr const char* VcLandcodeKwalificeren =
    "Landcode woonland niet juist voor claimen kwalificerende buitenlandse belastingplichtige: ";
constexpr const char* VcInkomensverklaring =
    "Bij kwalificeren moet ook de inkomensverklaring van het woonland per post worden ingestuurd ";
constexpr const char* VcNegentigProcent =
    "Claimt kwalificerende buitenlandse belastingplichtige te zijn, maar voldoet niet aan (gez.) 90% criterium "
    "of bijz. situatie";
constexpr const char* VcNietBelastInkomen =
    "Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belast inkomen";
constexpr const char* VcGeenUitkering =
    "Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belaste uitkering, maar geen "
    "uitkering ingevuld";
constexpr const char* VcRestkolomAftrek =
    "Persoonsgebonden aftrek en lijfrenten in restkolom op Wereld/Premie-inkomen 4/4 niet invullen bij "
    "kwalificatie";
constexpr const char* VcRestkolomWoning =
    "De woningposten in restkolom Wereldinkomen 4/4 meestal niet invullen bij kwalificatie (zie help)";
constexpr const char* VcLijfrenteFor = "Wereld/Premie-inkomen 4/4 premies lijfrente FOR hoger dan in wereldinkomen";
constexpr const char* VcPremieplichtGelijk = "Premieplicht buitenlander vrijwel altijd gelijk voor AOW/Anw/Wlz en Zvw ";
constexpr const char* VcWereldNegatief1 = "Wereldinkomen ";
constexpr const char* VcWereldNegatief2 = " mag niet negatief zijn";
constexpr const char* VcLoonheffing = "Loonheffing is al ingevuld bij inkomens";
constexpr const char* VcKapVerz =
    "Overdragen vrijstelling kapitaalverzekering anders dan eigen woning niet bij C-biljet";
constexpr const char* VcPlichtInkomen = "Bij inkomen in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtLoonheffing =
    "Bij loonheffing in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtBezit = "Bij bezit in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtAB =
    "Bij aanmerkelijk belang in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtNietBelast =
    "Bij inkomen niet in Nederland belast geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtABNietBelast =
    "Bij inkomen aanmerkelijk belang niet in Nederland belast geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcGeenPremieplicht =
    "Bij geen premieplicht \xe9n \"in Nederland inkomen of bezit\" = Nee (\xe9n niet als partner meekwalificeren), "
    "dit biljet niet elektronisch verzenden, maar uitgereikt aangiftebiljet/-brief sturen naar Heerlen. Zie de "
    "help";
constexpr const char* VcRenteRestschuld =
    "Rente restschuld niet aftrekbaar voor niet kwalificerende buitenlandse belastingplichtige";
constexpr const char* VcPeriodeKwalificeren = "Correcte periode kwalificeren/non-discriminatie?";
constexpr const char* VcPeriodeKwalificerenLeeg = "Vul de periode kwalificeren/non-discriminatie in";
constexpr const char* VcMigratiedatumJaar = "Vul de migratiedatum in ";
constexpr const char* VcMigratiedatum = "Vul de migratiedatum in";
constexpr const char* VcMigratiekeus = "Kies bij M-biljet voor Emigratie of Immigratie";
constexpr const char* VcMLoon =
    "Bij looninkomen of uitkering in Nederland tijdens buitenlandse periode geldt \"in Nederland "
    "belastingplichtig\", vul Ja in";
constexpr const char* VcMWoning =
    "Bij inkomen eigen woning in Nederland tijdens buitenlandse periode geldt \"in Nederland belastingplichtig\", "
    "vul Ja in";
constexpr const char* VcMConserveren1 =
    "Vul bij te conserveren inkomen box 1 velden compleet in: omschrijving, type (a/b/c/d/e/f) en polisnummer";
constexpr const char* VcMConserveren2 = "Vul bij te conserveren inkomen box 2 ook type (g/h)in";
constexpr const char* VcMInkomen =
    "Bij inkomen in Nederland tijdens buitenlandse periode geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcAfwijkendLand = "Vul een correcte landcode in van een verdragsland bij afwijkend tarief";
constexpr const char* VcAfwijkendOmschrijving = "Vul omschrijving in bij afwijkend tarief";
constexpr const char* VcAfwijkendPercentage1 = "Afwijkend tariefspercentage bij ";
constexpr const char* VcAfwijkendPercentage2 = " niet ingevuld ?";
constexpr const char* VcBijzondereAftrek = "Geen C/M-biljet gekozen maar wel bijzondere aftrek buitenlander?";
constexpr const char* VcBox2Buitenland =
    "Box 2 inkomsten waarover Nederland geen belasting mag heffen (rubriek 4570.00) zonder inkomsten in box 2 "
    "(2000.00 e.v.)?";
constexpr const char* VcGeenInkomenNL =
    "Geen inkomen bezit in Nederland (tijdens buitenlandse periode), dan geen kwalificerende buitenlandse "
    "belastingplichtige";
constexpr const char* VcBeidenGeenInkomenNL =
    "Beiden geen inkomen bezit in Nederland, dan geen kwalificerende buitenlandse belastingplichtige";
constexpr const char* VcHuwelijksperiode = "Huwelijksperiode niet logisch";
constexpr const char* VcHuwelijksperiodeLeeg = "Huwelijksperiode - met name nodig bij M-biljet - niet ingevuld";
constexpr const char* VcNietBeidenM = "Niet beiden M-biljet wordt niet in alle gevallen ondersteund, controleer goed";
constexpr const char* VcPeriodeMeeverzonden =
    "Als u de periode huwelijk/samenwonen invult wordt deze bij deeljaarpartnerschap elektronisch meeverzonden";
// Premium liability.
constexpr const char* VcVrijgesteldInkomen =
    "Vrijgesteld inkomen met premieplicht vereist vrijgesteld inkomen bij internationale organisatie ";
constexpr const char* VcGeenPremieInkomen = "Geen premie-inkomen maar wel premieplicht?!";
constexpr const char* VcVerminderingPremie =
    "Vermindering premie-inkomen alleen intikken bij DEEL-van-jaar premieplicht";
constexpr const char* VcVerminderingZvw = "Vermindering Zvw-inkomen alleen intikken bij DEEL-van-jaar premieplicht Zvw";
constexpr const char* VcPeriodeVerzekeringsplicht = "Periode  verzekeringsplicht nog niet ingevuld";
constexpr const char* VcAowGerechtigd = "De vraag over AOW/Anw-plicht ziet niet op AOW-gerechtigden";
constexpr const char* VcZvwBijdrage = "Niet premieplichtig voor Zvw, wel Zvw-bijdrage in rubriek 0111.00 ingevuld?";
// Duplicate tuples.
constexpr const char* VcXbrlUit = "XBRL dubbel controle is uitgeschakeld";
constexpr const char* VcQtrAnker = "Elektronische_aangifte_met_QTR";

constexpr const char* VcJaar = "2020";

// The world-income rows that may not be negative: item, page column, row name.
struct TVcWereldRij {
    int Item;
    int Kolom;
    const char* Naam;
};
constexpr std::array<TVcWereldRij, 9> VcWereldRijen{{
    {103, 1, "Fooien e.d."},
    {112, 1, "Bredeherwaarderingskapitaalverz."},
    {113, 1, "Reisaftrek openbaar vervoer"},
    {116, 2, "Vrijgesteld internat.org.tegenw"},
    {117, 2, "Vrijgesteld pensioen EU"},
    {122, 4, "Terugontvangen pers.geb.aftrek"},
    {123, 4, "Afkoop lijfrente/neg.premies "},
    {124, 4, "Uitgaven premies inkomensvoorz"},
    {126, 4, "Aftrek geen/kleine woningschuld"},
}};

// Person-block items, in the numbering of the block itself.
constexpr int VcMaandOverlijden = 6022;
constexpr int VcLijfrentenForNietVoor = 6151;
constexpr int VcLijfrentenForWelVoor = 6152;
constexpr std::array<int, 2> VcInkomenAfwijkendTarief = {6045, 6046};

bool VcGevuld(const AnsiString& T) { return !T.empty(); }

// A date "ddmmyyyy" as a day number for comparing; 0 when it is no valid date.
Int32 VcDagnummer(const AnsiString& Datum) {
    if (Datum.size() != 8 || !IsGeldigeDatum(Datum)) return 0;
    return DatumNaarDagnummer(Datum);
}

// Digits only, as a number; false when the text holds anything else.
bool VcGetal(std::string_view Tekst, Int32& Uit) {
    if (Tekst.empty() || Tekst.size() > 9) return false;
    Int32 N = 0;
    for (char C : Tekst) {
        if (C < '0' || C > '9') return false;
        N = N * 10 + (C - '0');
    }
    Uit = N;
    return true;
}

AnsiString VcDatumMetStreepjes(const AnsiString& Datum) {
    if (Datum.size() != 8) return Datum;
    return Datum.substr(0, 2) + "-" + Datum.substr(2, 2) + "-" + Datum.substr(4, 4);
}

AnsiString VcVandaag() {
    const std::time_t Nu = std::time(nullptr);
    std::tm Tijd{};
    localtime_r(&Nu, &Tijd);
    char Buf[40];
    std::snprintf(Buf, sizeof Buf, "%02d%02d%04d", Tijd.tm_mday, Tijd.tm_mon + 1, Tijd.tm_year + 1900);
    return Buf;
}

// ---- one run of the check

class TVerzendControleRun {
public:
    TVerzendControleRun(TWarningList& Lijst, bool BijVerzenden, const TVerzendControleBron& Bron)
        : Lijst_(Lijst), BijVerzenden_(BijVerzenden), Bron_(Bron) {}

    void Voer();
    bool MagVerzenden() const { return MagVerzenden_; }

    struct TGebied {
        std::string_view Naam;
        void (TVerzendControleRun::*Stap)();
    };
    static const std::array<TGebied, 20> Gebieden;

private:
    TWarningList& Lijst_;
    bool BijVerzenden_;
    const TVerzendControleBron& Bron_;
    bool MagVerzenden_ = true;
    std::array<Int32, 2> B_{9, 9};
    Int32 Bj_ = 9;
    std::array<AnsiString, 2> Pre_;

    // ---- the read-only view of the return
    static bool Partner() { return PartnerAanwezig != 0; }
    static int Personen() { return Partner() ? 2 : 1; }
    static Int32 V(int p, int n) { return T(BerekeningsVariant[Pers(p)], p, n); }
    static Int32 V0(int p, int n) { return T(0, p, n); }
    static Int32 V1(int p, int n) { return T(1, p, n); }
    static Int32 V2(int p, int n) { return T(2, p, n); }
    static Int32 Tk(int p, int n) { return cTotS(p, n); }
    static Int32 P(int p, int n) { return PersoonsItem(p, n); }
    static const AnsiString& X(int p, int n) { return PersoonsTekst(p, n); }
    static const AnsiString& Kc(int p, int n) { return PersoonsCode(p, n); }
    static bool Kj(int p, int n) { return Kc(p, n) == "j"; }
    static const AnsiString& G(int n) { return AlgemeneCode(11000 + n); }
    Int32 W(int p, int n) const { return Bron_.Wereldinkomen ? Bron_.Wereldinkomen(p, n) : 0; }
    static const char* RubPersoon(int p) { return p == 0 ? VcRubAangever : VcRubPartner; }

    // The one write besides the conversion flag: a validated country code is upper-cased in place.
    static bool LandGoed(int p, int Item, bool NLD, bool Leeg, bool Volledig) {
        return LandcodeGoed(PersoonsTekst(p, Item), NLD, Leeg, Volledig);
    }
    static AnsiString LandNotitie(const AnsiString& Code) { return Code == "XXX" ? AnsiString(VcXxxNotitie) : ""; }

    void Waarschuw(Int32 Soort, const AnsiString& Melding, const AnsiString& Rubriek, Int32 Persoon,
                   const AnsiString& HelpAnker = "");
    void ControleerLengte(const AnsiString& Tekst, std::size_t Max);

    // ---- the areas
    void GebiedSysteemdatum();
    void GebiedVerzonden();
    void GebiedConversie();
    void GebiedLijfrenten() {}
    void GebiedEigenWoning() {}
    void GebiedKapitaalverzekeringen() {}
    void GebiedZorgThuis() {}
    void GebiedAftrekposten() {}
    void GebiedPersoonsgegevens();
    void GebiedVerliesverrekening() {}
    void GebiedKaartenBox3() {}
    void GebiedBiljetEnNamen();
    void GebiedBuitenland();
    void GebiedKwalificatieKantoor();
    void GebiedOndernemingen() {}
    void GebiedJaarstukken() {}
    void GebiedTipsEnToeslagbasis() {}
    void GebiedToeslagen() {}
    void GebiedPerPersoon();
    void GebiedAantekeningen();

    void BuitenlandPersoon(int p);
    void PremieplichtPersoon(int p);
    void DubbeleTuples(int p);
};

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
    Waarschuw(2, Tekst + " is langer dan " + M + " karakters en wordt bij verzending ingekort tot " +
                     Tekst.substr(0, Max),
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
            if (VcGevuld(X(p, 10080))) Waarschuw(2, Pre_[p] + VcVerzondenOp + VcDatumMetStreepjes(X(p, 10080)), "", p);
        return;
    }
    // The send medium and the declarant are checked here first; those findings are not built yet.
    if (VcGevuld(X(0, 10080)))
        Waarschuw(8, Pre_[0] + VcReedsVerzondenOp + VcDatumMetStreepjes(X(0, 10080)), "", 0);
    if (Bron_.Windowsversie < 11) Waarschuw(8, VcWindows, "", 0);
}

// ---- area 3

void TVerzendControleRun::GebiedConversie() {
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
        Waarschuw(6, Voor + VcConversie + Pos.Kaart.KaartCode + ")", Pos.Kaart.KaartCode, VanPartner ? 1 : 0);
        return;
    }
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
            Waarschuw(8, Pre_[p] + VcGeboortedatum1 + Geboren.substr(4, 4) + VcGeboortedatum2, RubPersoon(p), 0);
    }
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
    }
    if (Partner() && G(30) == "j") {
        const AnsiString& Verzoek = X(0, 10138);
        const Int32 Dag = VcDagnummer(Verzoek);
        if (VcGevuld(Verzoek) && PeriodeAntwoord == "d" && Dag != 0 && Dag < VcDagnummer("01012020"))
            Waarschuw(B_[0], Pre_[0] + VcEchtscheidingVoor1 + VcJaar + VcEchtscheidingVoor2, VcRubSituatie, 0);
        if (Verzoek.empty()) Waarschuw(B_[0], Pre_[0] + VcEchtscheidingDatum, VcRubSituatie, 0);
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
                Waarschuw(9, Pr + VcLandcodeKwalificeren + X(p, 10151) + "  " + X(p, 10152) + "  " + X(p, 10153) +
                                 "  " + X(p, 10154),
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
        for (const TVcWereldRij& Rij : VcWereldRijen)
            if (W(p, Rij.Item) < 0)
                Waarschuw(Bp, Pr + VcWereldNegatief1 + Rij.Naam + VcWereldNegatief2,
                          "\\Aanslagen\\Wereld/PH (" + std::to_string(Rij.Kolom) + ")", p);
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
                    for (int Item = 10159; Item <= 10162; ++Item) Dagen += Dagen360InPeriode(X(p, Item));
                    if (Dagen > V(p, 802)) Waarschuw(8, Pr + VcPeriodeKwalificeren, VcRubBuit, 0, AnkerPeriode);
                } else {
                    Waarschuw(9, Pr + VcPeriodeKwalificerenLeeg, VcRubBuit, 0, AnkerPeriode);
                }
            }
        }
        if (IsMBiljet[q]) {
            const int Buitenl = 8 + q;  // the person's foreign-period entity
            if (VcGevuld(Kc(p, 12080))) {
                if (VcGevuld(X(p, 10155)) && !DatumInJaar(X(p, 10155), VcJaar))
                    Waarschuw(9, Pr + VcMigratiedatumJaar + VcJaar + " in", VcRubBuit, 0);
                if (X(p, 10155).empty()) Waarschuw(9, Pr + VcMigratiedatum, VcRubBuit, 0);
            } else {
                Waarschuw(9, Pr + VcMigratiekeus, VcRubBuit, 0);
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
                Waarschuw(8, Pr + VcAfwijkendPercentage1 + Omschrijving + VcAfwijkendPercentage2, VcRubAfwijkend, p);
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
    if (Partner() && V1(0, 466) < V2(0, 466)) Waarschuw(8, Pr + VcHuwelijksperiode, VcRubBijzondere, 0);
    if (X(0, 10016).empty() && Partner() && IsBuitenlands[0])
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
    for (int p = 0; p < Personen(); ++p) {
        // The assessment summary, Zvw and the foreign general credit come first; not built yet.
        PremieplichtPersoon(p);
        if (BijVerzenden_ && IsElektronischMedium(p)) DubbeleTuples(p);
    }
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

void TVerzendControleRun::DubbeleTuples(int p) {
    // Owned here so that the checker is freed on every path, an exception included.
    std::unique_ptr<TDubbeleTupleControle> Controle =
        Bron_.MaakDubbelControle ? Bron_.MaakDubbelControle() : std::make_unique<TDubbelControleNietBeschikbaar>();
    if (!Controle) Controle = std::make_unique<TDubbelControleNietBeschikbaar>();
    if (!Controle->ControleerDubbeleTuples(p)) Waarschuw(2, VcXbrlUit, "4000.00", p);
    for (const TDubbelRegel& Regel : Controle->Resultaten())
        Waarschuw(Regel.Niveau && *Regel.Niveau != 0 ? 8 : 9, Regel.Tekst, "", p, VcQtrAnker);
}

// ---- area 20

void TVerzendControleRun::GebiedAantekeningen() {
    if (HeeftAdresHistorie()) Waarschuw(2, VcAantekeningen, "\\Persoon\\Dossier", 0);
    // The optimisation of the partner split follows here; not built yet.
}

}  // namespace

namespace {

// The duplicate check of the return message behind the check's interface: the builder's messages keep
// their level, a level of 0 counting as none.
class TXbrlDubbelVerzendControle : public TDubbeleTupleControle {
public:
    bool ControleerDubbeleTuples(int Wie) override {
        const bool ok = Controle_.ControleerDubbeleTuples(Wie);
        Regels_.clear();
        for (const TXbrlDubbelRegel& r : Controle_.Meldingen) Regels_.push_back({r.Tekst, r.Niveau});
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
    Bron.Vandaag = VcVandaag();
    Bron.ConversieVlag = &KaartenNietGezienNaConversie;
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
