/*
 * Moves the office's sending settings between a record and a text-based settings section, through
 * two callbacks that the main window may or may not have filled. Reading and writing both start by
 * testing the callback for their own direction, then handle the keys one by one inside a try block
 * that turns a standard exception into a message. A key's spelling must be the same in the reader
 * and the writer, or a saved value will not come back.
 */
#include "sending/Verzendinstellingen.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "foundation/Getallen.h"
#include "foundation/Hooks.h"
#include "foundation/LogFile.h"

namespace {

// Tests the one callback the caller is about to use, so reading can work while writing is not
// available. The helpers below call it without a further test and rely on this check.
bool VerzendinstellingenToegang(bool Schrijven) {
    if (!HeeftHoofdvenster()) return false;
    return Schrijven ? static_cast<bool>(Hoofdvenster().SchrijfInstelling)
                     : static_cast<bool>(Hoofdvenster().LeesInstelling);
}

rt::Int32 VerzendinstellingLeesInt(const char* Sleutel, rt::Int32 Standaard) {
    // The default goes along as text and serves again when the answer does not parse: with default
    // 1, a stored "x" still gives 1.
    const rt::AnsiString Tekst = Hoofdvenster().LeesInstelling(VerzendInstellingenSectie, Sleutel, IntNaarStr(Standaard));
    Int32 Getal = 0;
    return StrNaarInt(Tekst, Getal) ? rt::Int32(Getal) : Standaard;
}

rt::AnsiString VerzendinstellingLeesTeken(const char* Sleutel, const rt::AnsiString& Standaard) {
    const rt::AnsiString Tekst = Hoofdvenster().LeesInstelling(VerzendInstellingenSectie, Sleutel, "");
    // "rtf" gives "r"; an empty text gives the whole default, which may itself be empty.
    return Tekst.empty() ? Standaard : Tekst.substr(0, 1);
}

void VerzendinstellingSchrijf(const char* Sleutel, const rt::AnsiString& Waarde) {
    Hoofdvenster().SchrijfInstelling(VerzendInstellingenSectie, Sleutel, Waarde);
}

}  // namespace

bool LeesVerzendInstellingen(TVerzendInstellingen& I) {
    if (!VerzendinstellingenToegang(false)) return false;
    try {
        I.MetAanslag = VerzendinstellingLeesInt("MetAanslag", 0);
        I.MetAanslagGB = VerzendinstellingLeesInt("MetAanslagGB", 0);
        I.MetAanslagDE = VerzendinstellingLeesInt("MetAanslagDE", 0);
        I.Vergrendelen = VerzendinstellingLeesInt("Vergrendelen", 1);
        I.MetVerzendVerslag = VerzendinstellingLeesInt("MetVerzendVerslag", 1);
        I.VVbestandsformaat = VerzendinstellingLeesTeken("VVbestandsformaat", "r");
        // Needs MetAanslagGB from above: with 1 the default is "e", with 0 or 2 it is "n". A
        // stored letter wins over both.
        I.HoeBiljetPrint = VerzendinstellingLeesTeken("HoeBiljetPrint", I.MetAanslagGB == 1 ? "e" : "n");
        I.HoeSpecPrint = VerzendinstellingLeesTeken("HoeSpecPrint", "s");
        I.HoeJaarstukkenprint = VerzendinstellingLeesTeken("HoeJaarstukkenprint", "a");
        I.WachtOpAkkoord = VerzendinstellingLeesTeken("WachtOpAkkoord", "v");
        I.StatusWaarschuwingen = VerzendinstellingLeesInt("StatusWaarschuwingen", 1);
        I.HoeInzenden = VerzendinstellingLeesTeken("HoeInzenden", "e");
        I.HoeElektronisch = VerzendinstellingLeesTeken("HoeElektronisch", "r");
        I.HoeAkkoordKlant = VerzendinstellingLeesTeken("HoeAkkoordKlant", "");
        return true;
    } catch (const std::exception& E) {
        ToonFout(std::string("Fout bij lezen verzendinstellingen: \r\n") + E.what());
        return false;
    }
}

void SchrijfVerzendInstellingen(const TVerzendInstellingen& I) {
    if (!VerzendinstellingenToegang(true)) return;
    // Keys go out one at a time without rollback: if HoeBiljetPrint fails, the six before it are
    // already written and the later ones are not attempted.
    try {
        VerzendinstellingSchrijf("MetAanslag", IntNaarStr(I.MetAanslag));
        VerzendinstellingSchrijf("MetAanslagGB", IntNaarStr(I.MetAanslagGB));
        VerzendinstellingSchrijf("MetAanslagDE", IntNaarStr(I.MetAanslagDE));
        VerzendinstellingSchrijf("Vergrendelen", IntNaarStr(I.Vergrendelen));
        VerzendinstellingSchrijf("MetVerzendVerslag", IntNaarStr(I.MetVerzendVerslag));
        VerzendinstellingSchrijf("VVbestandsformaat", I.VVbestandsformaat);
        VerzendinstellingSchrijf("HoeBiljetPrint", I.HoeBiljetPrint);
        VerzendinstellingSchrijf("HoeSpecPrint", I.HoeSpecPrint);
        VerzendinstellingSchrijf("HoeJaarstukkenprint", I.HoeJaarstukkenprint);
        VerzendinstellingSchrijf("WachtOpAkkoord", I.WachtOpAkkoord);
        VerzendinstellingSchrijf("StatusWaarschuwingen", IntNaarStr(I.StatusWaarschuwingen));
        VerzendinstellingSchrijf("HoeInzenden", I.HoeInzenden);
        VerzendinstellingSchrijf("HoeElektronisch", I.HoeElektronisch);
        VerzendinstellingSchrijf("HoeAkkoordKlant", I.HoeAkkoordKlant);
    } catch (const std::exception& E) {
        ToonFout(std::string("Fout bij schrijven verzendinstellingen: \r\n") + E.what());
    }
}
