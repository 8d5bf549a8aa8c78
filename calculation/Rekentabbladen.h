#pragma once
// The per-person form flags (non-resident form C, migration form M), the answers on the two residence
// questions with their periods, the calculation tabs of the result screens (up to four, each a person
// or "Samen", a period and a variant), the youngest-child texts of the person screen and the small
// queries the screens, the printouts and the return message ask about them.
#include <array>
#include <string_view>

#include "calculation/Rekenstaat.h"

// One tab choice: shown, with the variant it shows.
struct TTabKeuze {
    bool Getoond = false;
    Int32 Variant = 0;
};
// [filer, partner, joint][whole year, Dutch period, foreign period].
extern std::array<std::array<TTabKeuze, 3>, 3> TabKeuze;

struct TRekentabblad {
    bool Getoond = false;
    Int32 Persoon = 0;        // 0 filer, 1 partner, 2 joint
    Int32 Soort = 0;          // 0 whole year, 4 Dutch period, 8 foreign period
    Int32 Variant = 0;
    AnsiString Kop;           // at most 15: "Samen", "Aangever", "Partner"
    AnsiString Achtervoegsel; // at most 15: "", "Ned.per", "Buit.per" / "Buit.Per"
};
extern std::array<TRekentabblad, 4> Rekentabbladen;

// The period rows per person (whole year, Dutch period, foreign period) are the variant records of the
// calculation state: Variant, Soort = the entity (0, 1 or 2 joint), EntiteitOffset = the kind 0/4/8.
inline std::array<std::array<TVariantRecord, 3>, 2>& Periodetabel = Variantrecords;
// Set when the pair's figures are taken together although not both qualify.
inline bool& GezamenlijkeKwalificatie = GezamenlijkeCijfers;

struct TSchermEntiteiten {
    bool AangeverMBiljet = false;
    bool MetPartner = false;
    bool PartnerMBiljet = false;
    Int32 AangeverEerste = 0, AangeverTweede = 8, PartnerEerste = 1, PartnerTweede = 9;
};
extern TSchermEntiteiten SchermEntiteiten;

// The period texts of the two residence questions and their begin and end halves, per person.
// The person's period print record: the two period texts with their halves (form step) and the
// begin and end of text 10112 (personal-deduction step).
struct TPeriodeAfdruk {
    AnsiString Periode1, Periode2;
    AnsiString Van1, Tot1, Van2, Tot2;
    AnsiString Van, Tot;
};
extern std::array<TPeriodeAfdruk, 2> PeriodeAfdruk;

extern bool PartnerDeelJaar;
extern bool PartnerKindVraag;
extern AnsiString TeBetalenTekst;
extern AnsiString KeuzeTekst;
extern AnsiString JongsteKindTekst1;
extern AnsiString JongsteKindTekst2;

Int32 BiljetSoort(int p);
void BepaalBiljetEnJongsteKind();
bool VolgtAndereBiljet(int p);
void BepaalRekentabbladen();
void ZetStandaardTabKeuze();
void ZetPeriodeTabs(int p);
int PeriodeIndex(int Soort);
int KindVanPeriodeRij(int Rij);
Int32 WaardeVoorPeriode(int p, int Item, int Soort);
// The answers on the two insurance questions with their periods. "Deels" keeps the period typed, also the whole
// year (an immigrant of 1 January); only the whole year that "Ja" wrote is cleared when the answer turns to
// "Deels", so that the part of the year can be typed: the answers of the last run are kept for that, and a new or
// another return starts without them (WisPeriodeAntwoorden).
void BepaalPeriodeAntwoorden(int p);
void WisPeriodeAntwoorden();
AnsiString JaNeeDeelsTekst(int n);
bool VerschiltPerVariant(int Entiteit, int Soort, int Item);
Int32 AlleenBijMBiljet(int p, Int32 Bedrag);
bool RubriekToegestaan(std::string_view Letter);
bool HeeftVerdeelbaarBijKwalificeren();
bool IsPartnerSituatieCode(int p);
bool KwalificatieMogelijk(int p);
bool BuitenlandsePeriodeVlag(int p);
bool OverlapMeerDanZesMaanden(std::string_view A, std::string_view B);
AnsiString WoonlandCode(int p);
