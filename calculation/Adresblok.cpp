/*
 * Checks a person's identity and address block and stores the verdict in the block itself.
 * ControleerAdresblok leans on the two helper checks, each of which resets the code it is given
 * and returns true when it stays 0.
 */
#include "calculation/Adresblok.h"

#include "foundation/Controles.h"
#include "foundation/Verzendwijze.h"
#include "returndata/FiscDatLanden.h"

bool ControleerAdresCode(std::string_view Adres1, std::string_view Adres2, std::string_view Postcode,
                         std::string_view Plaats, std::string_view Landcode, Int32& Code) {
    // No test stops the next, so with Adres1 and Plaats both empty the code ends as 7, not 3.
    Code = 0;
    if (Adres1.empty()) Code = 3;
    if (Adres2.empty()) Code = 4;
    // A foreign postcode only has to be present; the format is tested for NLD alone.
    if (Postcode.empty()) Code = 5;
    else if (Landcode == "NLD" && !IsGeldigePostcode(AnsiString(Postcode))) Code = 6;
    if (Plaats.empty()) Code = 7;
    return Code == 0;
}

bool ControleerNaamGeboorte(std::string_view Achternaam, std::string_view Voorletters,
                            std::string_view Geboortedatum, Int32& Code) {
    Code = 0;
    if (Achternaam.empty()) Code = 13;
    if (Voorletters.empty()) Code = 14;
    if (Geboortedatum.empty()) {
        Code = 15;
    } else {
        const Int32 leeftijd = LeeftijdOpEenJanuari(Geboortedatum, 2020);
        // The bounds themselves pass: 10 and 120 are accepted, 9 and 121 give 15.
        if (leeftijd < 10 || leeftijd > 120) Code = 15;
    }
    return Code == 0;
}

void ControleerAdresblok(int p, int b) {
    TAdresblok& a = Adresblokken[Pers(p)][rt::checked::index(b, 0, 1)];
    // A block holding only initials, a BSN or a country code counts as unfilled and leaves with
    // code 0 and Geldig false.
    a.Gevuld = !(a.Achternaam + a.Adresregel1 + a.Postcode + a.Plaats + a.Geboortedatum).empty();
    a.Foutcode = 0;
    a.Geldig = false;
    if (!a.Gevuld) return;
    a.Geldig = true;
    AnsiString land = a.Landcode;
    if (!LandcodeGoed(land, true, true, true)) {
        a.Geldig = false;
        a.Foutcode = 1;
    }
    if (!a.Bsn.empty() && !IsGeldigBSN(a.Bsn)) {
        a.Geldig = false;
        a.Foutcode = 2;
    }
    Int32 code = 0;
    if (a.Bsn.empty() && !ControleerAdresCode(a.Adresregel1, a.Adresregel2, a.Postcode, a.Plaats, a.Landcode, code)) {
        a.Geldig = false;
        a.Foutcode = code;
    }
    if (!ControleerNaamGeboorte(a.Achternaam, a.Voorletters, a.Geboortedatum, code)) {
        a.Geldig = false;
        a.Foutcode = code;
    }
}
