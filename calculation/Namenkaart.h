#pragma once
// The driver's names for the steps and state of the calculation units: each is an alias of the routine
// or variable that owns the behaviour, so that nothing is built twice. Include this header where the
// driver's names are used.
#include "calculation/Aanslag.h"
#include "calculation/Adresblok.h"
#include "calculation/Aftrek.h"
#include "calculation/Belasting.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Box1.h"
#include "calculation/Box3.h"
#include "calculation/Kolommen.h"
#include "calculation/Kortingen.h"
#include "calculation/Kwalificatie.h"
#include "calculation/Rekenstaat.h"
#include "calculation/VolgendJaar.h"

// State.
inline std::array<bool, 3>& MBiljet = IsMBiljet;
inline std::array<bool, 3>& CBiljet = IsCBiljet;
inline std::array<bool, 3>& CofMBiljet = IsBuitenlands;
inline Int32& FiscaalPartner = PartnerAanwezig;
// The fiscal partnership of the return (0 none, 1 part of the year, 2 whole year).
inline Int32& FiscaalPartnerschap = PartnerAanwezig;
inline std::array<Int32, 2>& GekozenVariant = BerekeningsVariant;
inline bool& NLDPeriodeSamen = ZelfdeNLDPeriode;

// Column operations.
inline constexpr auto& TelEntiteitenOp = SomGroepen;      // (variant, item)
inline constexpr auto& TelPeriodenOp = SomPerioden;       // (a, b, c, person, item)
inline constexpr auto& ZetJaNeeItem = ZetVlagItem;        // (variant, entity, item, yes/no)
inline constexpr auto& TelGezamenlijk = SomSamen0;        // (item, with partner)
inline constexpr auto& KopieerNaarVariant1 = KopieerNaarKwalificeren;
inline constexpr auto& KopieerGezamenlijkNaarVariant1 = KopieerSamenNaarKwalificeren;
inline constexpr auto& ZetGezamenlijkVariant01 = ZetSamenKolom;
inline constexpr auto& CombineerOverigePosten = KopieerVasteKolommen;
inline constexpr auto& VerdeelBox3Deel = PasVerdeelFactorenToe;
inline constexpr auto& RondSlotpostenAf = SomStatusItems;

// Box 1, deductions, box 3.
inline constexpr auto& VulInkomensposten = BereidBox1Voor;
inline constexpr auto& BerekenPosten418 = BerekenItem418;   // (variant, entity)
inline constexpr auto& BerekenPosten419 = BerekenItem419;
inline constexpr auto& BerekenPosten422 = BerekenItem420;   // items 422 and 420
inline constexpr auto& BerekenPosten424 = BerekenPersoonsgebondenAftrek;
inline constexpr auto& BerekenAftrekPerEntiteit = BerekenInkomensVerdeling;
inline constexpr auto& BerekenPosten338 = BerekenItem338;
inline constexpr auto& BerekenGiftenStap = BerekenAlleGiften;
inline constexpr auto& BerekenGiftenAftrek = BerekenGiften;
inline constexpr auto& BerekenEigenWoningReeks = BerekenAlleEigenWoningen;
// Named by its type: the redress calculator declares a BerekenBox3 of its own.
inline constexpr void (&BerekenBox3Reeks)() = BerekenBox3;
inline constexpr auto& BerekenBox3Rendement = BerekenRendement;
inline constexpr auto& CombineerBox3 = VoorbereidingBelasting;
inline constexpr auto& BerekenPosten352 = BerekenZorgkosten;         // (variant, entity)
inline constexpr auto& BerekenPosten365Reeks = BerekenGiften;        // (variant, entity)
inline constexpr auto& BerekenPosten55 = BegrensOp2150Item58;        // (variant, entity)
inline constexpr auto& BerekenBox2Reeks = BerekenAlleItems193;
// The own-home items 155-174 (171, 172 and 174 entered in the person blocks) into variant 1 and the
// pair, and what follows from them; not VerdeelEigenWoning, which splits items 134-148 by item 139.
inline constexpr auto& VerdeelEigenWoningPosten = BerekenAfgeleidItems152;

// Qualifying test. The driver's 210 figures per person are the short value table's three columns of
// items 101..170, counted from 1: figure f is column (f - 1) / 70, item 101 + (f - 1) mod 70.
inline constexpr auto& BerekenKwalificatietoets = BepaalKwalificatie;
inline constexpr auto& BerekenPersoonTotalen = PasKwalificatieToe;
inline Int32& KwalificatietoetsRecord(int p, int figuur) {
    const int f = rt::checked::index(figuur, 1, 210) - 1;
    return K(p, f / 70, 101 + f % 70);
}

// Tax, credits, assessment.
inline constexpr auto& BerekenBox1Grondslag = BereidPersoonVoor;
inline constexpr auto& BerekenBox1Belasting = BerekenBelastingPersoon;
inline constexpr auto& BerekenHeffingskortingenVariant = BerekenKortingen;
inline constexpr auto& BerekenPosten504 = BerekenItem504;
inline constexpr auto& BerekenPosten580 = BerekenItem580;
inline constexpr auto& ZetPost664 = ZetItem664;
inline constexpr auto& BerekenBijdrageZvw = BerekenZvw;

// Form kinds, address records, next year.
inline constexpr auto& BepaalRubriekVlaggen = BepaalBiljetOnderdelen;
inline constexpr auto& ControleerAdresRecord = ControleerAdresblok;   // (person, record 0 = A, 1 = B)
inline constexpr auto& WisIndicatieInvoer = WisIndicatieVolgendJaar;

// The tax sequence as the box section names its parts.
inline constexpr auto& HerberekenBelasting = BerekenBelasting;
inline constexpr auto& BerekenBelastingAlleVarianten = BerekenKortingenEnAanslag;
inline constexpr auto& BerekenPosten580Alle = BerekenAanslagen;

// Situation, liability, card totals, tabs and header records. The steps that the services list calls
// by other names are these routines.
#include "calculation/Belastingplicht.h"
#include "calculation/Jaartabellen.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/KopRecords.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekentabbladen.h"
#include "returndata/Belastingkantoren.h"
#include "returndata/Persoonsgegevens.h"

inline constexpr auto& BepaalFiscaalPartner = BepaalPartnerSituatie;
inline constexpr auto& BepaalBiljetsoorten = BepaalBiljetEnJongsteKind;   // with the youngest-child texts
inline constexpr auto& BepaalPeriodes = BepaalMigratie;
inline constexpr auto& BepaalGezamenlijkeCijfers = BepaalRekentabbladen;
inline constexpr auto& VulAdresblokken = VulAdresRecords;
inline constexpr auto& IsHeelJaarPartner = HeelJaarPartners;
// The liability step's own "BepaalKwalificatie" is BepaalKwalificerendeStatus: that name already
// belongs to the qualifying test (BerekenKwalificatietoets above). The situation's three ages
// (Leeftijden) are copied into Leeftijd on every run.
// The variants of both persons with their codes in item 3.
inline void BepaalVarianten() {
    BepaalBelastingplicht();
    ZetVariantCodes();
}
// The return data's names used by the header records.
inline constexpr auto& KantoorIndex = ZoekBelastingkantoor;
inline constexpr auto& NaamRegel = AdresRegel;   // (person, out text): street, house number and addition

// The names by which the screens, the documents and the return message reach the same routines and
// state of the recalculation.
#include "calculation/Boxstappen.h"
#include "calculation/WinstOndernemingen.h"

inline constexpr auto& ControleerAfrondingsgrens = ZetKeuzeCode40;
inline constexpr auto& BerekenVerhuurderheffing = BerekenTienMaalGemiddelde;      // (person)
inline constexpr auto& DeactiveerNLPeriodeKaarten = WisNLPeriodeKaarten;
// The conversion's name for the pass that makes the "M" cards of the whole-year owners inactive.
inline constexpr auto& DeactiveerMigratieKaarten = WisKaartenMetPeriodeM;
inline constexpr auto& BerekenKapitaalsvergelijking = BerekenKapitaalvergelijking;  // (person)
// The checks before sending call the business-profit check by this name: its findings are the flags.
inline constexpr auto& ControleerWinstAansluiting = ControleerOndernemingen;  // (person)
inline constexpr auto& HerberekenPersoonlijkeSituatie = BepaalPersoonlijkeSituatie;
inline constexpr auto& BepaalVraagvlaggen = BepaalBiljetOnderdelen;
inline auto& Vraagvlaggen = BiljetOnderdelen;
inline auto& Heffingskortingrecord = Kortingstabel;
inline auto& PartnerschapStatus = PartnerStatus;
inline auto& Persoonsvariant = BerekeningsVariant;
inline auto& IsCofMBiljet = IsBuitenlands;
inline auto& Premieplichtrecord = Periodeblok;
inline auto& Persoonsteksten = RekenTeksten;
inline auto& EmigratieVlag = Emigratie;
inline auto& PeriodesGelijkVlag = ZelfdeNLDPeriode;

// The assessment steps and the state that the printed explanations name.
#include "calculation/Aanslagstappen.h"

// Part of the assessment run that the allowance explanation repeats before it prints: the j/n/x answers
// and the incomes of the child-care allowance, and the couple's child-budget totals.
inline constexpr auto& BepaalAanslagJNVelden = BerekenKinderopvangtoeslag;
inline constexpr auto& TelAanslagBedragenSamen = BerekenKindgebondenBudget;
// The age the credit steps compare with 64 and 65, and the situation 1-4 of the person screen (0 when
// not chosen).
inline auto& PersoonLeeftijd = AowLeeftijd;
inline auto& PartnerSituatie = SituatieNummer;
// The period-end text of a person ("31 december", or day and month of an end date in the year).
inline auto& PeriodeEindTekst = EinddatumTeksten;

// The section steps of the "Aangifte" screen by the names it runs them under, each the step of the
// calculation that owns its subject.
#include "calculation/Aftrek.h"
#include "calculation/Box2.h"
#include "calculation/Leningen.h"
#include "calculation/Lijfrente.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Winst.h"

inline constexpr auto& BerekenBox2 = BerekenAanmerkelijkBelang;
inline constexpr auto& BerekenLijfrentepremies = BerekenLijfrenteruimte;        // (person)
inline constexpr auto& BerekenBijleenregeling = BerekenEigenWoningLeningen;
inline constexpr auto& BerekenScholingsuitgaven = BerekenPosten380Stap;
inline constexpr auto& BerekenOnderhoudsverplichtingen = NeemAftrekpostenOver;
// The holding shown is held inside 1..20 before the box-2 step reads it.
inline void BerekenAanmerkelijkBelangPersoon(int p) {
    Int32& Nr = HuidigAB[static_cast<std::size_t>(p == 1 ? 1 : 0)];
    Nr = Nr < 1 ? 1 : (Nr > ABPerPersoon ? ABPerPersoon : Nr);
    BerekenAanmerkelijkBelang();
}
// The care costs of both persons and of the pair, as the deduction step runs them.
inline void BerekenZorgkostenReeks() {
    for (int p = 0; p < 2; ++p) BerekenZorgkosten(0, p);
    BerekenZorgkosten(1, 2);
}

// The checks before sending name the status query of a chosen residence in Belgium, Suriname or Aruba
// without one of those countries among the residences by this name.
#include "calculation/Statusvragen.h"
inline constexpr auto& WoonlandBelSurAbwFout = GeenVerdragsland;   // (person)

// The checks before sending name these status queries by these names.
inline constexpr auto& IsNegatiefBedrag = IsNegatief;                                   // (person, item)
inline constexpr auto& NegatieveBox3Totalen = NegatieveBox3Categorieen;                 // (person, text)
inline constexpr auto& VerliesEnInkomenZelfdeJaar = HeeftInkomensverlies;               // (person)
inline constexpr auto& NietGerealiseerdeZelfstandigenaftrek = HeeftNietGerealiseerdeAftrek;  // (person)
inline constexpr auto& InvesteringsregelingBijzonder = OnvolledigeGegevens;             // (person)
inline constexpr auto& ControleerExPartners = PeriodeStatus;                            // (person, first, second)
inline constexpr auto& ErIsTeVerdelen = HeeftVerdeelbaarBijKwalificeren;
