#pragma once
// The field-name tables of the migration XML: the element name of every item of a numbered block of the
// return. Filled once at start-up (MigNaamTabellenVullen); only the asset names grow afterwards.
#include <array>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

struct TMigNaamPaar {
    int Item;
    const char* Naam;
};

// An array of names indexed by item number, from Eerste to Laatste.
class TMigNaamTabel {
public:
    TMigNaamTabel(int Eerste, int Laatste, std::string_view Standaardwoord)
        : Eerste_(Eerste), Laatste_(Laatste), Standaardwoord_(Standaardwoord) {}
    int Eerste() const { return Eerste_; }
    int Laatste() const { return Laatste_; }
    // The entry of an item; EVitFouten for an item outside the table or before the filling.
    const AnsiString& operator[](int Item) const;
    // Every entry gets the default word and the item in five digits, then the listed pairs their names.
    void Vul(const TMigNaamPaar* Paren, int Aantal);

private:
    int Eerste_, Laatste_;
    AnsiString Standaardwoord_;
    std::vector<AnsiString> Namen_;
};

extern TMigNaamTabel MigPersoonsblokNamen;   // 6001-6800
extern TMigNaamTabel MigTekstNamen;          // 10001-10200
extern TMigNaamTabel MigAntwoordNamen;       // 11001-11050
extern TMigNaamTabel MigCodeNamen;           // 12001-12125
extern TMigNaamTabel MigWbTekstNamen;        // 16001-16060
extern TMigNaamTabel MigBtwNamen;            // 501-560
extern TMigNaamTabel MigWereldInkomenNamen;  // 101-170

// The person blocks; the filer's is entry 0 ("Aang"), the partner's entry 1 ("Echt").
extern const std::array<const char*, 12> MigPersoonBlokken;

inline constexpr int MigWbActivaAantal = 101;
// The asset names of the annual accounts by index 0-100; an empty entry is filled as "Wb_NomAr_" and its
// index when first asked for, and stays so for the run.
const AnsiString& MigWbActivaNaam(int Index);
// The table as it stands, for the checks.
const std::array<AnsiString, MigWbActivaAantal>& MigWbActivaNamen();

// Runs once; later calls do nothing.
void MigNaamTabellenVullen();

namespace MigNaamLijsten {
extern const TMigNaamPaar PersoonsblokNamen[];
extern const int PersoonsblokNamenAantal;
extern const TMigNaamPaar TekstNamen[];
extern const int TekstNamenAantal;
extern const TMigNaamPaar AntwoordNamen[];
extern const int AntwoordNamenAantal;
extern const TMigNaamPaar CodeNamen[];
extern const int CodeNamenAantal;
extern const TMigNaamPaar WbTekstNamen[];
extern const int WbTekstNamenAantal;
extern const TMigNaamPaar BtwNamen[];
extern const int BtwNamenAantal;
extern const TMigNaamPaar WereldInkomenNamen[];
extern const int WereldInkomenNamenAantal;
}  // namespace MigNaamLijsten
