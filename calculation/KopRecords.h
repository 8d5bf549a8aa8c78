#pragma once
// The persons' identifying data in the fixed, formatted form that the printed return and the return
// message read: per person a header record of forty texts (the recalculation's RekenTeksten, header
// text k at index k - 1), twenty one-character flags (RekenCodes, flag k at index k - 1) and two
// address records (Adresblokken), with a copy of the address records for the print
// (AdresblokkenAangifte). A few person texts are normalised in place on the way.
#include "calculation/Rekenstaat.h"

inline std::array<std::array<AnsiString, AantalRekenTeksten>, 2>& KopRecord = RekenTeksten;
inline std::array<std::array<AnsiString, 20>, 2>& KopVlaggen = RekenCodes;
inline TAdresblokken& AfdrukAdresRecords = AdresblokkenAangifte;

AnsiString& KopTekst(int p, int k);   // k = 1..40
AnsiString& KopVlag(int p, int k);    // k = 1..20
// The person's birth date as header text 3 holds it (ddmmyyyy; "0000" for day and month when the
// person answered that only the year is known and the date is 1 January).
AnsiString KopGeboortedatum(int p);
// Codes 12073 (the general Belgian compensation) and 12074 (the special one) from the person's answer
// in code 12107: "a" the general, "b" both.
void ZetCompensatieCodes(int p);

void WisKopRecords();
void VulKopRecords();
void VulPartnerKop(int p);
void VulAlgemeneKop();
void VulAdresRecords(int p);
void KopieerAdresRecordsVoorAfdruk();
void VulAlleAdresRecords();
void ZetKaarten1194();
void ZetKaart1194(int p);
void ZetKaart1193(int p);
