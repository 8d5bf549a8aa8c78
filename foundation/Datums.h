#pragma once
// Dates and periods as digit texts: ddmmyyyy, ddmmyy, ddmm and the period ddmm-ddmm. Each routine keeps
// its own rule for the century of a two-digit year; day numbers count from 1 January 1600.
#include <array>
#include <string>
#include <string_view>

#include "foundation/Getallen.h"
#include "platform/rt/DateTime.h"

using rt::TDateTime;

inline const std::array<AnsiString, 14> Maandnamentabel = {
    "",       "januari",   "februari", "maart",    "april",    "mei",      "juni",
    "juli",   "augustus",  "september", "oktober", "november", "december", "januari"};
inline constexpr std::array<Int32, 13> Maandlengtes = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The tax year of StrNaarDatumTijd's two-digit-year rule; 0 until the fiscal constants set it.
inline Int32 Belastingjaar = 0;

// Tests and comparisons.
bool IsGeldigeDatum(std::string_view Datum);
// A date of digits only (ddmmyy or ddmmyyyy) that IsGeldigeDatum passes: the form a typed date is stored in and
// the return message carries. IsGeldigeDatum reads each part trimmed, so that a blank or a control byte beside
// a digit passes it.
bool IsCijferDatum(std::string_view Datum);
bool IsSchrikkeljaar(Int32 Jaar);
// The days of month Maand (1-12) of the year Jaar.
Int32 DagenInMaand(Int32 Maand, Int32 Jaar);
bool IsEersteJanuari(std::string_view Datum);
bool DatumEerder(std::string_view A, std::string_view B);
AnsiString DatumSorteervorm(std::string_view Datum);
Int32 MaandVanDatum(std::string_view Datum);

// Day numbers and day counts.
Int32 DatumNaarDagnummer(std::string_view Datum);
AnsiString DagnummerNaarDatum(Int32 Dagnummer);
Int32 DagVan360Jaar(std::string_view Ddmm);
Int32 Dagen360InPeriode(std::string_view Periode);
Int32 KalenderdagenInPeriode(std::string_view Periode, std::string_view Jaar);
// Whether a text (a stored date, a year) is digits alone; the empty text is.
bool BestaatUitCijfers(std::string_view Tekst);
// The eight digits of a period (ddmmddmm), whatever stands between them; false when it has another number.
bool PeriodeCijfers(std::string_view Periode, std::array<char, 8>& Cijfers);
Int32 DagenInJaar(std::string_view Jaar);
// These four raise the errors of StrNaarDatumTijd for a date that is not one.
AnsiString DatumPlusDagen(Int32 Aantal, std::string_view Datum);
AnsiString DatumMinDagen(Int32 Aantal, std::string_view Datum);
AnsiString VolgendeDag(std::string_view Datum);
AnsiString VorigeDag(std::string_view Datum);

// Periods.
bool OverlapPeriodes(std::string_view A, std::string_view B, AnsiString& Resultaat);
void OmvattendePeriode(std::string_view A, std::string_view B, AnsiString& Resultaat);
void HeelJaarBijEinde3112(AnsiString& Periode);
void RestVanJaar(std::string_view Periode, std::string_view Jaar, AnsiString& Resultaat);
void EersteJanuariNaarNullen(std::string_view Datum, bool Vervang, AnsiString& Resultaat);
AnsiString PeriodeBegin(std::string_view Periode);
AnsiString PeriodeEinde(std::string_view Periode);
AnsiString PeriodeBeginMetJaar(std::string_view Periode, std::string_view Jaar);
AnsiString PeriodeEindeMetJaar(std::string_view Periode, std::string_view Jaar);
AnsiString DdmmMetJaar(std::string_view Ddmm, std::string_view Jaar);

// Writing out and reading.
AnsiString DatumVoluit(std::string_view Datum);
// A date of six digits (ddmmyy) as ddmmyyyy, its century as a date field shows and stores it (JaarVierCijfers:
// 00-29 this century, 30-99 the last); any other text as it is.
AnsiString DatumMetEeuw(std::string_view Datum);
AnsiString DatumMetScheiding(std::string_view Datum, char Teken);
AnsiString DatumTijdNaarTekst(std::string_view Formaat, TDateTime X);
AnsiString DatumTijdXml(TDateTime X);
AnsiString DatumwaardeNaarTekst(TDateTime X);
// Raises rt::Exception "ongeldige datum" / "ongeldige tijd" for a wrong number of digits and
// rt::EConvertError for a day or time that does not exist.
TDateTime StrNaarDatumTijd(std::string_view Datum, std::string_view Tijd);
AnsiString Vandaag();
AnsiString VandaagKort();
AnsiString TijdNu();
void MsNaarUrenMinuten(Int32 Milliseconden, AnsiString& Uren, AnsiString& Minuten);
