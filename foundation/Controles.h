#pragma once
// Tests and formats of a person's identifying numbers and address: Dutch postcode, house number,
// e-mail address, bank account, citizen service number and vehicle registration.
#include <cstdint>

#include "platform/rt/Cp1252.h"

bool IsGeldigePostcode(const rt::AnsiString& Postcode);
rt::AnsiString PostcodeOpmaak(const rt::AnsiString& Postcode);
// Meldingen receives one line per finding, each ended by LF CR (in that order); true when none.
bool ControleerAdres(const rt::AnsiString& Straat, const rt::AnsiString& Huisnummer,
                     const rt::AnsiString& Toevoeging, const rt::AnsiString& Postcode,
                     const rt::AnsiString& Woonplaats, const rt::AnsiString& Landcode, rt::AnsiString& Meldingen);
bool IsGeldigEmailadres(const rt::AnsiString& Adres);
bool BankElfProef(const rt::AnsiString& Nummer);
bool IsGeldigRekeningnummer(const rt::AnsiString& Nummer);
rt::AnsiString BsnOpmaak(const rt::AnsiString& Bsn);
rt::AnsiString BsnNegenCijfers(const rt::AnsiString& Bsn);
rt::AnsiString BsnAfgeschermd(const rt::AnsiString& Bsn);
rt::AnsiString BsnVolgnummerKenmerk(const rt::AnsiString& Bsn, std::int32_t Volgnummer, const rt::AnsiString& Tekst);
void KentekenOpmaak(rt::AnsiString& Kenteken);
