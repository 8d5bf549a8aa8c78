/*
 * Keeps the report settings and the report choices of filer and partner in step with their
 * defaults. The numeric settings go to and from the ini file through one table, while the choices
 * are codes that are filled only when they hold no valid answer. Settings that belong to the
 * sending of returns, and optionally the whole filling of defaults, are reached through registered
 * hooks. Going back to the defaults therefore means clearing the codes first and then running the
 * same filling steps.
 */
#include "print/Rapportageinstellingen.h"

#include <initializer_list>

#include "foundation/KorvalinIni.h"
#include "foundation/VitUtils.h"
#include "platform/rt/IniFile.h"
#include "print/AfdrukOnderdelen.h"
#include "returndata/AangifteTabellen.h"

namespace {

struct Veld {
    const char* Sleutel;
    Int32 TRapportageInstellingen::*Waarde;
};
// Reading and writing both walk this table, so a setting added here is loaded and stored without
// further code.
constexpr Veld Velden[] = {
    {"MetVoorblad", &TRapportageInstellingen::MetVoorblad},
    {"MetFor", &TRapportageInstellingen::MetFor},
    {"MetSpecs", &TRapportageInstellingen::MetSpecs},
    {"MetBtw", &TRapportageInstellingen::MetBtw},
    {"WelkeVorm", &TRapportageInstellingen::WelkeVorm},
};

// The static is made on the first call, so hooks can be registered during start-up whatever the
// order in which globals are initialised.
TRapportageHooks& RapportHooks() {
    static TRapportageHooks h;
    return h;
}

bool EenVan(const AnsiString& Code, std::initializer_list<const char*> Geldig) {
    // The comparison is exact, so an empty code counts as unanswered in all the lists used here.
    for (const char* g : Geldig)
        if (Code == g) return true;
    return false;
}

// A code that holds none of the valid answers takes the value of the key (Standaard when it is missing).
void VulCode(AnsiString& Code, std::initializer_list<const char*> Geldig, const rt::IniFile& Ini,
             const char* Sleutel, const char* Standaard) {
    if (!EenVan(Code, Geldig)) Code = Ini.readString(RapportageSectie, Sleutel, Standaard);
}

}  // namespace

void LeesRapportageInstellingen(const rt::IniFile& Ini) {
    // A missing key gives 0, which also replaces the value the setting had before.
    for (const Veld& v : Velden) RapportageInstellingen.*v.Waarde = Ini.readInteger(RapportageSectie, v.Sleutel, 0);
}

bool SchrijfRapportageInstellingen(rt::IniFile& Ini) {
    bool gelukt = true;
    // A failed key does not stop the loop: the others are still written and the failure is
    // reported at the end.
    for (const Veld& v : Velden)
        if (!Ini.writeInteger(RapportageSectie, v.Sleutel, RapportageInstellingen.*v.Waarde)) gelukt = false;
    return gelukt;
}

void RegistreerRapportageHooks(TRapportageHooks H) { RapportHooks() = std::move(H); }

bool LeesVerzendStandaarden(TVerzendStandaarden& Instellingen) {
    // False means either that no hook is registered or that the hook itself reported failure.
    return RapportHooks().LeesVerzendInstellingen && RapportHooks().LeesVerzendInstellingen(Instellingen);
}

void SchrijfVerzendStandaarden(const TVerzendStandaarden& Instellingen) {
    if (RapportHooks().SchrijfVerzendInstellingen) RapportHooks().SchrijfVerzendInstellingen(Instellingen);
}

void ZetStandaardKeuzes() {
    // A registered hook replaces the default filling completely; the ini file is then not opened
    // here.
    if (RapportHooks().ZetStandaardKeuzes) {
        RapportHooks().ZetStandaardKeuzes();
        return;
    }
    KorvalinIniRef ini = GeefKorvalinINI();
    ZetStandaardRapportKeuzes(*ini);
    VrijgevenKorvalinINI(ini);
}

void VulStandaardRuimteKeuzes(const rt::IniFile& Ini) {
    const auto vul = [&Ini](int Item, std::initializer_list<const char*> Geldig, const char* Sleutel) {
        AnsiString& filer = PersoonsCode(0, Item);
        if (!EenVan(filer, Geldig)) {
            // Read into a local first, so that a stored value outside the list never reaches the
            // code. A stored "d" is accepted for SleutelReserveringsruimte but ignored for
            // SleutelJaarruimte.
            const AnsiString opgeslagen = Ini.readString(RapportageSectie, Sleutel, "");
            if (EenVan(opgeslagen, Geldig)) filer = opgeslagen;
        }
        AnsiString& partner = PersoonsCode(1, Item);
        // Runs after the filer's code is settled, because an unanswered partner copies it; a valid
        // answer of the partner stays.
        if (!EenVan(partner, Geldig)) partner = filer;
    };
    vul(CodeJaarruimte, {"n", "j"}, SleutelJaarruimte);
    vul(CodeReserveringsruimte, {"n", "j", "d"}, SleutelReserveringsruimte);
}

void ZetStandaardRapportKeuzes(const rt::IniFile& Ini) {
    LeesRapportageInstellingen(Ini);
    VulCode(PersoonsCode(0, CodeInvestOpRapport), {"j", "n"}, Ini, SleutelInvestOpRapport, "n");
    VulCode(PersoonsCode(0, CodeNultoerekening), {"j", "n"}, Ini, SleutelNultoerekening, "n");
    VulCode(PersoonsCode(0, CodeVerschilZvw), {"a", "j", "n"}, Ini, SleutelVerschilZvw, "j");
    VulCode(PersoonsCode(0, CodeZorgWijktAf), {"a", "j", "n"}, Ini, SleutelZorgWijktAf, "j");
    // The partner follows the filer and not the ini file, so these copies have to come after the
    // VulCode calls above.
    if (!EenVan(PersoonsCode(1, CodeInvestOpRapport), {"j", "n"}))
        PersoonsCode(1, CodeInvestOpRapport) = PersoonsCode(0, CodeInvestOpRapport);
    if (!EenVan(PersoonsCode(1, CodeVerschilZvw), {"a", "j", "n"}))
        PersoonsCode(1, CodeVerschilZvw) = PersoonsCode(0, CodeVerschilZvw);
}

bool BewaarRapportKeuzesAlsStandaard(rt::IniFile& Ini) {
    TVerzendStandaarden v;
    // The present settings are read first so that fields not set below keep their values. Without
    // them nothing is written and the result is false.
    if (!LeesVerzendStandaarden(v)) return false;
    v.HoeBiljetPrint = HoeBiljetPrint();
    v.HoeSpecPrint = HoeSpecPrint();
    v.HoeJaarstukkenprint = HoeJaarstukkenprint();
    v.VVbestandsformaat = VVbestandsformaat();
    // At most one of the three flags becomes true; any code other than "n", "e" or "d" turns them
    // all off.
    v.MetAanslag = Aanslagberekening() == "n";
    v.MetAanslagGB = Aanslagberekening() == "e";
    v.MetAanslagDE = Aanslagberekening() == "d";
    SchrijfVerzendStandaarden(v);
    bool gelukt = SchrijfRapportageInstellingen(Ini);
    const std::pair<const char*, int> keuzes[] = {
        {SleutelJaarruimte, CodeJaarruimte},       {SleutelReserveringsruimte, CodeReserveringsruimte},
        {SleutelInvestOpRapport, CodeInvestOpRapport}, {SleutelNultoerekening, CodeNultoerekening},
        {SleutelVerschilZvw, CodeVerschilZvw},     {SleutelZorgWijktAf, CodeZorgWijktAf},
    };
    // Only the filer's codes are stored as defaults.
    for (const auto& [sleutel, item] : keuzes)
        if (!Ini.writeString(RapportageSectie, sleutel, PersoonsCode(0, item))) gelukt = false;
    // Raised after every key has been tried; what was written before, the sending settings
    // included, is not undone.
    if (!gelukt) throw EVitFouten("Kan " + Ini.path() + " niet schrijven");
    return true;
}

void VervangRapportKeuzesDoorStandaard(const rt::IniFile& Ini) {
    // Clearing is what makes the replacement work, since the filling steps leave a valid code
    // alone.
    for (AnsiString* code : {&HoeBiljetPrint(), &HoeSpecPrint(), &HoeJaarstukkenprint(), &VVbestandsformaat(),
                             &Aanslagberekening()})
        code->clear();
    for (int persoon = 0; persoon <= 1; ++persoon)
        for (int item : {CodeJaarruimte, CodeReserveringsruimte, CodeInvestOpRapport, CodeVerschilZvw})
            PersoonsCode(persoon, item).clear();
    // These two are filled for the filer only, so the partner's are left as they are.
    PersoonsCode(0, CodeNultoerekening).clear();
    PersoonsCode(0, CodeZorgWijktAf).clear();
    ZetStandaardKeuzes();
    // Fills the two codes that ZetStandaardRapportKeuzes does not handle.
    VulStandaardRuimteKeuzes(Ini);
}
