/*
 * Gives numbered items their migration names. Each range table is filled by Vul with a default
 * name per item, over which the pairs from MigNaamLijsten are laid; MigNaamTabellenVullen does
 * this for all seven and has to run before a name is looked up. The asset names are kept apart in
 * a table that is built on first use and needs no such call.
 */
#include "returns/MigNaamTabellen.h"

#include <cstdio>
#include <string>

#include "foundation/VitUtils.h"

TMigNaamTabel MigPersoonsblokNamen(6001, 6800, "xbedrag");
TMigNaamTabel MigTekstNamen(10001, 10200, "xomsch");
TMigNaamTabel MigAntwoordNamen(11001, 11050, "xantw");
TMigNaamTabel MigCodeNamen(12001, 12125, "xregs");
TMigNaamTabel MigWbTekstNamen(16001, 16060, "xwbOmsch");
TMigNaamTabel MigBtwNamen(501, 560, "xwbBtw");
TMigNaamTabel MigWereldInkomenNamen(101, 170, "xWereldInk");

// Four block words, first bare, then with NED, then with BUIT. The index is 4 times the suffix
// group plus the word: EchtBUIT is 2 * 4 + 1 = 9, so the order must be kept.
const std::array<const char*, 12> MigPersoonBlokken = {
    "Aang",    "Echt",    "Samen",    "BlokWijzig",    "AangNED",  "EchtNED",
    "SamenNED", "BlokWijzigNED", "AangBUIT", "EchtBUIT", "SamenBUIT", "BlokWijzigBUIT"};

namespace {

std::array<AnsiString, MigWbActivaAantal>& migWbActivaTabel() {
    static std::array<AnsiString, MigWbActivaAantal> t = [] {
        std::array<AnsiString, MigWbActivaAantal> a;
        const TMigNaamPaar lijst[] = {
            {0, "NomImVa"},
            {1, "nomGoodwill"},
            {2, "NomKosten"},
            {3, "nomConsessies"},
            {4, "NomVooruitbetaald"},
            {5, "NomProductierecht"},
            {6, "NomOVerigImVa"},
            {7, "NomSomOverigeImVa"},
            {8, "NomSomOverigeMAva"},
            {11, "NomMaVaBedrijfzonder"},
            {12, "NomMaVaBedrijfsterrein"},
            {13, "NomMaVaMachines"},
            {14, "NomMaVaInventaris"},
            {15, "NomMaVaAutos"},
            {16, "NomMaVaVastebedr"},
            {17, "NomMaVaDieren"},
            {18, "NomMaVaPlant"},
            {19, "NomMaVaOVerigland"},
            {20, "NomMaVaOverig"},
            {21, "NomFinVa"},
            {31, "NomVOor"},
            {41, "NomVord"},
            {50, "nomHandel"},
            {61, "Milieubedrijfsmiddelen"},
            {62, "BedrijfsgebouwenEG"},
            {63, "BedrijfsgebouwenTBS"},
            {71, "StOnroer"},
            {72, "StImmava"},
            {73, "StOverAc"},
            {74, "StForvrij"},
            {75, "StResVrij"},
            {76, "StOverRes"},
            {77, "StDesInv"},
            {81, "StTotaal"},
        };
        // Indexes that the list leaves out, such as 9 and 10, stay empty here; MigWbActivaNaam
        // names them when asked.
        for (const TMigNaamPaar& p : lijst) a[static_cast<size_t>(p.Item)] = p.Naam;
        return a;
    }();
    return t;
}

}  // namespace

// Namen_ is empty until Vul has run, so a lookup before that raises the same error as an item
// outside the range.
const AnsiString& TMigNaamTabel::operator[](int Item) const {
    if (Item < Eerste_ || Item > Laatste_ || Namen_.empty())
        throw EVitFouten("Geen migratienaam voor item " + std::to_string(Item));
    return Namen_[static_cast<size_t>(Item - Eerste_)];
}

void TMigNaamTabel::Vul(const TMigNaamPaar* Paren, int Aantal) {
    Namen_.assign(static_cast<size_t>(Laatste_ - Eerste_ + 1), AnsiString());
    for (int i = Eerste_; i <= Laatste_; ++i) {
        char buf[16];
        // At least five digits, padded with zeros: item 501 of the "xwbBtw" table gets
        // "xwbBtw00501" unless a pair names it.
        std::snprintf(buf, sizeof buf, "%05d", i);
        Namen_[static_cast<size_t>(i - Eerste_)] = Standaardwoord_ + buf;
    }
    // A later pair of the same item wins, as the lists are read in order.
    for (int i = 0; i < Aantal; ++i)
        if (Paren[i].Item >= Eerste_ && Paren[i].Item <= Laatste_)
            Namen_[static_cast<size_t>(Paren[i].Item - Eerste_)] = Paren[i].Naam;
}

// Writes the default into the shared table at the first request, for example "Wb_NomAr_9" for
// index 9, and returns a reference to that entry.
const AnsiString& MigWbActivaNaam(int Index) {
    if (Index < 0 || Index >= MigWbActivaAantal)
        throw EVitFouten("Geen migratienaam voor activum " + std::to_string(Index));
    AnsiString& n = migWbActivaTabel()[static_cast<size_t>(Index)];
    if (n.empty()) n = "Wb_NomAr_" + std::to_string(Index);
    return n;
}

// The table as it stands: an index without a listed name is still empty here until MigWbActivaNaam
// has been called for it.
const std::array<AnsiString, MigWbActivaAantal>& MigWbActivaNamen() { return migWbActivaTabel(); }

void MigNaamTabellenVullen() {
    static bool gevuld = false;
    // Later calls do nothing, so references to names handed out earlier are not replaced by a
    // second filling from here.
    if (gevuld) return;
    gevuld = true;
    using namespace MigNaamLijsten;
    MigPersoonsblokNamen.Vul(PersoonsblokNamen, PersoonsblokNamenAantal);
    MigTekstNamen.Vul(TekstNamen, TekstNamenAantal);
    MigAntwoordNamen.Vul(AntwoordNamen, AntwoordNamenAantal);
    MigCodeNamen.Vul(CodeNamen, CodeNamenAantal);
    MigWbTekstNamen.Vul(WbTekstNamen, WbTekstNamenAantal);
    MigBtwNamen.Vul(BtwNamen, BtwNamenAantal);
    MigWereldInkomenNamen.Vul(WereldInkomenNamen, WereldInkomenNamenAantal);
}
