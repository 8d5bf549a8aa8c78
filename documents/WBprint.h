#pragma once
// The annual-accounts printouts of the current enterprise: part 19 "Jaarstukken bij aangifte" (what is
// sent with the return), 20 "Invoer jaarstukken" (the entries with the checks and balance controls), 21
// "BTW-berekening", 22 "Jaarstukken" (four columns on a page 113 wide) and 23 "Jaarrapport" (the
// commercial annual report); and the two-year overview of the interim results window.
//
// All parts share the line routines below and one print state, which each content procedure resets at
// its start. Amounts are read from the annual-accounts tables of returndata/Jaarstukken.h; the codes and
// cards from the annual-accounts rubric table (the first entry of a code counts) and card table.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/rt/Cp1252.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/KaartRecords.h"

using rt::AnsiString;
using rt::Int32;

// ---- part types, jobs and content procedures

// The five parts with their job entries and content procedures.
void RegistreerJaarstukOnderdelen();
// Each job takes the person (0 or 1; another person starts nothing), makes it the print person, starts
// the part and runs its content for the current enterprise.
void DrukJaarstukkenBijAangifteOnderdeel(uint8_t Persoon);
void DrukInvoerJaarstukkenOnderdeel(uint8_t Persoon);
void DrukBtwBerekeningOnderdeel(uint8_t Persoon);
void DrukJaarstukkenOnderdeel(uint8_t Persoon);
void DrukJaarrapportOnderdeel(uint8_t Persoon);
void JaarstukkenBijAangifteInhoud();
void InvoerJaarstukkenInhoud();
void BtwBerekeningInhoud();
void JaarstukkenInhoud();
void JaarrapportInhoud();
// The interim window's print: its own header, then the overview as one job.
void DrukTweejaarsoverzichtUit();
void DrukTweejaarsoverzicht();

// ---- the print state

struct TWbAfdrukStatus {
    TCode Code;                // the current code, copied from the table
    Int32 Kaart = 0;           // the position after the card last handed out
    Int32 Geteld = 0;          // cards printed of the current code
    Int32 Regels = 0;          // lines of the current section
    AnsiString KopRegel;       // the last section heading line
    bool KopGeschreven = false;  // the section's heading line is in the block: no need to repeat it
    bool Procent = false;      // the profit-and-loss lines show their change against last year
};
TWbAfdrukStatus& WbAfdrukStatus();
void WisWbAfdrukStatus();
// A collected preview page keeps the width and font it began with; a part that begins on the page of its
// title (inside a composite job) and changes them gives that page its own.
void ZetWbPaginaMaat();
// Prints Deel in small print on 113 columns, as the four-column accounts are; the width and the print go
// back on every path, so a failed page does not leave later printouts of the run on 113 columns.
void OpKleinBlad(const std::function<void()>& Deel);

// ---- codes and cards

bool ZoekWbCode(std::string_view Code);
Int32 WbCodeIndex(std::string_view Code);
bool KaartVoldoet(const TKaart& Kaart, int Selectie);
// The position (1-based) after the next active card of the current code from Van (a position) on that
// passes the selection (0: every active card); 0 when there is none.
Int32 VolgendeWbKaart(Int32 Van, int Selectie);
bool WbCodeZonderOmschrijving(std::string_view Code);
bool WbCodeZonderOmschrijvingAls(bool Vlag, std::string_view Code);

// An annual-accounts item (17000-18000), 0 for any other number; a post amount likewise.
Int32 WbI(int Item);
Int32 WbP(int Post, int Kolom);
// True when every amount is 0.
bool WbAlleNul(std::initializer_list<Int32> Bedragen);

// Prints the cards of the code that pass the selection by print type at column C; returns the number
// of cards printed.
int DrukJaarstukPosten(bool Kop, std::string_view Code, bool Totaal, int Selectie, int Soort, int C);
void DrukWbCodeKaarten(Int32 Index, int Soort);
void DrukWbCodeKaarten(std::string_view Code, int Soort);
void DrukToelichtingCode(Int32 Index);
void DrukToelichtingCodeSoort(Int32 Index, int Soort);
// Whether those two print anything for the code.
bool ToelichtingCodeGevuld(Int32 Index);
bool ToelichtingCodeSoortGevuld(Int32 Index, int Soort);

// ---- section lines of the commercial and fiscal printouts

void SchrijfWbRegel2(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, int Kolom);
void SchrijfWbRegelTekst(std::string_view Eerste, std::string_view Label, std::string_view Extra, Int32 A, int Kolom,
                         Int32 B);
void SchrijfWbRegel3(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, Int32 C, int Kolom);
void SchrijfWbRegel4(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, Int32 C, Int32 D, int Kolom);
void SchrijfWbRegel5(std::string_view Eerste, std::string_view Label, Int32 A, Int32 B, Int32 C, Int32 D, Int32 E,
                     int Kolom);
AnsiString AfwijkingProcent(Int32 A, Int32 B);
void DrukWbCodeRegel(std::string_view Code, std::string_view Label, int Soort, Int32 Extra);
void SchrijfWbPostTotaal4(std::string_view Label, int Post, bool Strepen);
void SchrijfWbPostTotaal3(std::string_view Label, int Post);
void SchrijfWbItemRegel4(std::string_view Label, int Basis);

// ---- headings

void SchrijfBalansKop(std::string_view Label, std::string_view Extra);
void SchrijfSectieKopKosten(std::string_view Label, std::string_view Kop);
void SchrijfVetteRegel(std::string_view Tekst);
AnsiString VetteTekst(std::string_view Tekst);
void SchrijfRubriekKop(std::string_view Tekst);
void SchrijfCodeKop(std::string_view Tekst);
void HerhaalKopBijBlok(std::string_view Tekst);
void SluitWbSectie();

// ---- two-year lines of the annual report

// False when the text stays before the column; else the first line and the rest.
bool SplitsVoorKolom(std::string_view Tekst, int Kolom, AnsiString& Eerste, AnsiString& Rest);
void DrukJaarrapportCodeRegel(std::string_view Label, std::string_view Code, int Soort);
void DrukJaarrapportPost(std::string_view Label, int Post, bool Totaal);
void DrukJaarrapportPostTotaal(std::string_view Label, int Post, bool Totaal);
void DrukJaarrapportItem(std::string_view Label, int Basis);

// ---- checks and the input printout

void DrukInvoerJaarstukken();
void DrukAandachtspuntenJaarstukken();
void DrukControleBalans();
void DrukBijlageBijCode(int Soort);
void MeldNegatiefTotaal(int Controle, std::string_view Tekst, int& Teller);
void MeldControle(int Controle, std::string_view Tekst, int& Teller);

// ---- the sections of "Jaarstukken bij aangifte"

void DrukGegevensOnderneming();
void DrukAlgemeneGegevens();
void DrukVerzendBijzonderheden(int Persoon);
void DrukFiscaleActiva();
void DrukFiscalePassiva();
void DrukFiscaleWinstberekening();
void DrukKapitaalSamenwerkingsverband(int Persoon);
void DrukOnttrekkingOnroerend();
void DrukOnttrekkingOnroerendInvoer();
void DrukInbrengOnroerend(bool Kop);
void DrukStakingswinstSpecificatie(bool Kop);
void DrukBedrijfsgebouwen();
void DrukMutatiesGarantievoorziening();
void DrukMutatiesOverigeVoorzieningen();
void DrukSpecificatieOmzetbelasting();
void DrukAgrarischeActiviteiten();

// ---- the annual report

void DrukResultatenModelE();
void DrukResultatenModelF();
void DrukToelichtingBalans();
void DrukToelichtingResultaten();
