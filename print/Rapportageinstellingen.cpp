#include "print/Rapportageinstellingen.h"

#include "platform/rt/IniFile.h"

namespace {

struct Veld {
    const char* Sleutel;
    Int32 TRapportageInstellingen::*Waarde;
};
constexpr Veld Velden[] = {
    {"MetVoorblad", &TRapportageInstellingen::MetVoorblad},
    {"MetFor", &TRapportageInstellingen::MetFor},
    {"MetSpecs", &TRapportageInstellingen::MetSpecs},
    {"MetBtw", &TRapportageInstellingen::MetBtw},
    {"WelkeVorm", &TRapportageInstellingen::WelkeVorm},
};

}  // namespace

void LeesRapportageInstellingen(const rt::IniFile& Ini) {
    for (const Veld& v : Velden) RapportageInstellingen.*v.Waarde = Ini.readInteger(RapportageSectie, v.Sleutel, 0);
}

bool SchrijfRapportageInstellingen(rt::IniFile& Ini) {
    bool gelukt = true;
    for (const Veld& v : Velden)
        if (!Ini.writeInteger(RapportageSectie, v.Sleutel, RapportageInstellingen.*v.Waarde)) gelukt = false;
    return gelukt;
}
