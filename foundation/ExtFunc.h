#pragma once
// Text helpers: padding and cutting, ASCII case, blanks-only trimming, searching with and without
// accents, character sets, accent folding, names of persons, XML and mail-link escaping, and the path
// and file-name helpers ("/" separates folders; there are no drive letters).
#include <array>
#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/Getallen.h"

// A set of byte values.
class TTekenSet {
public:
    TTekenSet() = default;
    TTekenSet(std::initializer_list<unsigned char> tekens) {
        for (unsigned char c : tekens) bits_.set(c);
    }
    static TTekenSet Bereik(unsigned char van, unsigned char tot) {
        TTekenSet s;
        for (int c = van; c <= tot; ++c) s.bits_.set(static_cast<size_t>(c));
        return s;
    }
    TTekenSet& Voeg(unsigned char c) {
        bits_.set(c);
        return *this;
    }
    TTekenSet operator+(const TTekenSet& o) const {
        TTekenSet s;
        s.bits_ = bits_ | o.bits_;
        return s;
    }
    bool Bevat(char c) const { return bits_.test(static_cast<unsigned char>(c)); }

private:
    std::bitset<256> bits_;
};

extern const std::array<const char*, 71> Tussenvoegseltabel;

// Padding, cutting and repeating.
AnsiString VulRechtsAan(std::string_view S, char Teken, Int32 Lengte);
AnsiString VulLinksAan(std::string_view S, char Teken, Int32 Lengte);
AnsiString VulRechtsMetSpaties(std::string_view S, Int32 Lengte);
AnsiString VulLinksMetSpaties(std::string_view S, Int32 Lengte);
AnsiString VasteVeldlengte(std::string_view S, uint8_t Lengte);
AnsiString VasteVeldlengteMinEen(std::string_view S, Int32 Lengte);
AnsiString TrimEnKap(std::string_view S, uint8_t Lengte);
AnsiString HerhaalTeken(char Teken, Int32 Aantal);
AnsiString Spaties(Int32 Aantal);
AnsiString InvulStreep(Int32 Aantal);
AnsiString TrimRechts(std::string_view S);
AnsiString TrimLinks(std::string_view S);
AnsiString TrimSpaties(std::string_view S);
AnsiString ZonderNullenAchteraan(std::string_view S);
AnsiString UnderscoreNaarSpatie(std::string_view S);
AnsiString SpatieNaarUnderscore(std::string_view S);
AnsiString PCharNaarStr(const char* P);

// Case (ASCII letters only).
AnsiString Hoofdletters(std::string_view S);
AnsiString Kleineletters(std::string_view S);
AnsiString EersteLetterHoofdletter(std::string_view S);

// Tests, searching and comparing.
bool IsGevuld(std::string_view S);
bool IsJa(std::string_view S);
AnsiString GeefWoord(Int32 N, std::string_view S, const TTekenSet& Scheidingstekens);
Int32 LaatstePositie(std::string_view Deel, std::string_view Tekst);
bool BevatTekst(std::string_view Deel, std::string_view Tekst);
AnsiString VerwijderTekst(std::string_view Deel, std::string_view S);
bool ZelfdeGenormaliseerd(std::string_view A, std::string_view B);
bool BevatGenormaliseerd(std::string_view Deel, std::string_view Tekst);

// Character sets and accents.
AnsiString AlleenTekens(std::string_view S, const TTekenSet& Toegestaan);
bool BestaatUitTekens(std::string_view S, const TTekenSet& Toegestaan);
AnsiString AlleenCijfers(std::string_view S);
// The text without its control bytes (below 32, and 127): a stored text as a finding or a message about the
// return shows it, so that a byte a file brought along never reaches the screen, the log or a report. Every
// other character stays as typed.
AnsiString ZonderStuurtekens(std::string_view S);
char CharZonderAccent(char C);
AnsiString VerwijderAccenten(std::string_view S);

// Escaping.
AnsiString XmlTekst(std::string_view S);
AnsiString UrlCodeer(std::string_view S);

// Names of persons.
void SplitsNaam(std::string_view Naam, AnsiString& Voorletters, AnsiString& Tussenvoegsel, Int32 MaxVoorletters,
                AnsiString& Achternaam);
void SplitsNaamKort(std::string_view Naam, AnsiString& Voorletters, AnsiString& Tussenvoegsel, Int32 MaxVoorletters,
                    AnsiString& Achternaam);
AnsiString SamengesteldeNaam(std::string_view Voorletters, std::string_view Tussenvoegsel,
                             std::string_view Achternaam);

// Paths and file names.
AnsiString ExtensieZonderPunt(std::string_view Pad);
AnsiString ZonderExtensie(std::string_view Pad);
AnsiString MetExtensie(std::string_view Naam, std::string_view Extensie);
AnsiString MapVanPad(std::string_view Pad);
AnsiString NaamVanPad(std::string_view Pad);
AnsiString MetBackslash(std::string_view Map);
AnsiString ZonderBackslash(std::string_view Map);
AnsiString StationMetBackslash(std::string_view Map);
AnsiString DriveScheiding(std::string_view Letter);
bool IsGeldigPad(std::string_view Pad);
// A folder as Windows names it: a drive ("K:", "K:\Klanten"), a share ("\\server\share") or any path with a
// backslash. None of them names a folder here; a settings file shared with Windows machines holds them.
bool IsWindowsPad(std::string_view Pad);
