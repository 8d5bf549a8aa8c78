#include "xbrl/XBRL_ICust.h"

#include "calculation/Rekenstaat.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Specificaties.h"

TXbrlAdres XbrlAdres;

void VulXbrlAdres(std::string_view Straat, std::string_view Huisnummer, std::string_view Toevoeging,
                  std::string_view Postcode, std::string_view Plaats, std::string_view Land) {
    XbrlAdres = TXbrlAdres{};
    AnsiString land = Hoofdletters(Land.substr(0, 40));
    XbrlAdres.postcodegevuld = !Postcode.empty();
    XbrlAdres.postcodegeldig = !NormaliseerNummer(Postcode).empty();
    if (land == "NLD" || land.empty()) {
        XbrlAdres.binnenland = true;
        XbrlAdres.straat = TrimEnKap(Straat, 24);
        Int64 nummer = 0;
        try {
            nummer = GeheelDeelInt64(Huisnummer);
        } catch (const rt::EConvertError&) {
            throw rt::ERangeError();  // more digits than 64 bits hold: beyond 32 bits all the same
        }
        XbrlAdres.huisnummer = rt::checked::narrow(nummer);
        XbrlAdres.huisnummertekst = TrimEnKap(Huisnummer, 5);
        XbrlAdres.toevoeging = TrimEnKap(Toevoeging, 4);
        XbrlAdres.postcode = NormaliseerNummer(Postcode);
        XbrlAdres.plaats = TrimEnKap(Plaats, 24);
        return;
    }
    XbrlAdres.straatbuitenland = TrimEnKap(Straat, 24);
    XbrlAdres.huisnummerbuitenland = TrimEnKap(AnsiString(Huisnummer) + AnsiString(Toevoeging), 9);
    XbrlAdres.postcodebuitenland = TrimEnKap(Postcode, 9);
    XbrlAdres.plaatsbuitenland = TrimEnKap(Plaats, 24);
    if (LandcodeGoed(land, false, false, true)) XbrlAdres.landcode = land.substr(0, 3);
}

bool VariantNietNLDOfGeenMBiljet(int Persoon) {
    return !(BerekeningsVariant.at(static_cast<size_t>(Persoon)) == 2 && IsMBiljet.at(static_cast<size_t>(Persoon)));
}

bool IsSoort1(int Code) { return Code == 1; }
bool IsSoort2(int Code) { return Code == 2; }
bool IsSoort3(int Code) { return Code == 3; }

bool CodeZonderGemarkeerdeKaart(std::string_view Code, std::string_view Personen) {
    TCode rubriek;
    GeefCode(Code, rubriek);
    if (rubriek.Code.empty() || rubriek.Code != Code) throw rt::ERangeError();
    return GeenKaartMetOmschrijving(rubriek, Personen);
}

bool PersoonZonderGemarkeerdeKaart(bool Doen, std::string_view Code, int Persoon) {
    if (!Doen) return false;
    return CodeZonderGemarkeerdeKaart(Code, PersoonLetter(Persoon));
}
