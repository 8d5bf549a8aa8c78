#include "print/AfdrukOnderdelen.h"

#include <exception>

#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Checked.h"
#include "print/AfdrukEngine.h"
#include "print/Paginakop.h"
#include "print/Rapportageinstellingen.h"
#include "print/Regelbouwers.h"
#include "print/Uitvoernamen.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

struct TOnderdeel {
    TAfdrukIngang Ingang;
    TAfdrukInhoud Inhoud;
};

std::array<TOnderdeel, AantalAfdrukSoorten>& Onderdelen() {
    static std::array<TOnderdeel, AantalAfdrukSoorten> o;
    return o;
}

TAfdrukOnderdeelHooks& OnderdeelHooks() {
    static TAfdrukOnderdeelHooks h;
    return h;
}

const TOnderdeel* Geregistreerd(uint8_t Soort) { return Soort < AantalAfdrukSoorten ? &Onderdelen()[Soort] : nullptr; }

void GeenOnderdeel(const char* Waar, uint8_t Soort) {
    DebugMelding(AnsiString(Waar) + ": geen afdrukonderdeel van soort " + std::to_string(Soort));
}

// The job title between parts.
const AnsiString StandaardTitel = "ZelWin2021";

// The annual-accounts parts and the VAT computation belong to one enterprise each.
bool IsJaarstukSoort(uint8_t Soort) { return Soort >= 19 && Soort <= 23; }

// The content of a type in the running job; type 6 in English.
void Inhoud(uint8_t Soort) {
    const TOnderdeel* o = Geregistreerd(Soort);
    if (!o || !o->Inhoud) {
        GeenOnderdeel("ToonAfdrukOnderdeel", Soort);
        return;
    }
    if (Soort != 6) {
        o->Inhoud();
        return;
    }
    EngelsAan();
    o->Inhoud();
    EngelsUit();
}

// Every part after the first of a composite job starts on a new page.
void NieuwPart() {
    if (EerstePart) EerstePart = false;
    else EindePagina();
}

// Step 5 of DrukAfdrukOnderdeel.
void VoerOnderdeelUit(uint8_t Persoon, uint8_t Soort) {
    switch (Soort) {
    case 7: DrukVerzendverslag(Persoon); return;
    case 24: DrukRapportkeuze(Persoon); return;
    case 12:
    case 13:
        if (OnderdeelHooks().DrukBrief) OnderdeelHooks().DrukBrief(Persoon, Soort);
        else GeenOnderdeel("DrukAfdrukOnderdeel", Soort);
        return;
    default: break;
    }
    const TOnderdeel* o = Geregistreerd(Soort);
    if (o && o->Ingang) o->Ingang(Persoon);
    else GeenOnderdeel("DrukAfdrukOnderdeel", Soort);
}

}  // namespace

// ---- the report composition

AnsiString& HoeBiljetPrint() { return AlgemeneCode(11014); }
AnsiString& HoeSpecPrint() { return AlgemeneCode(11015); }
AnsiString& HoeJaarstukkenprint() { return AlgemeneCode(11027); }
AnsiString& Aanslagberekening() { return AlgemeneCode(11026); }
AnsiString& AdresInHeader() { return PersoonsCode(0, 12084); }
AnsiString& VVbestandsformaat() { return AlgemeneCode(11020); }

// ---- registration

void RegistreerAfdrukOnderdeel(uint8_t Soort, TAfdrukIngang Ingang, TAfdrukInhoud Inhoud) {
    Onderdelen()[static_cast<size_t>(rt::checked::index(Soort, 0, AantalAfdrukSoorten - 1))] = {std::move(Ingang),
                                                                                                  std::move(Inhoud)};
}

void RegistreerAfdrukOnderdeel(uint8_t Soort, TAfdrukInhoud Inhoud) {
    TAfdrukIngang ingang = [Soort, Inhoud](uint8_t Persoon) {
        if (Soort == 6) EngelsAan();
        StartAfdrukOnderdeel(Soort, Persoon);
        VoerAfdrukUit(Inhoud);
        if (Soort == 6) EngelsUit();
    };
    RegistreerAfdrukOnderdeel(Soort, std::move(ingang), std::move(Inhoud));
}

void WisAfdrukOnderdelen() { Onderdelen() = {}; }

void RegistreerAfdrukOnderdeelHooks(TAfdrukOnderdeelHooks H) { OnderdeelHooks() = std::move(H); }

// ---- dispatch

void DrukAfdrukOnderdeel(uint8_t Persoon, uint8_t Soort) {
    // 1.
    if (Persoon == 1 && (Soort <= 3 || Soort >= AantalAfdrukSoorten)) return;
    // 2.
    AfdrukPersoon = Persoon;
    AfdrukSoort = Soort;
    TAfdrukEngine& e = AfdrukEngine();
    // 3. The return form and the letters in portrait on the printer.
    bool orientatie = false, liggend = false;
    if (e.Uitvoersoort == usPrinter && e.Printer) {
        try {
            if (e.Printer->OndersteuntOrientatie()) {
                liggend = e.Printer->Liggend();
                orientatie = true;
                if (Soort == 4 || Soort == 5 || Soort == 6 || Soort == 12 || Soort == 13) e.Printer->ZetLiggend(false);
            }
        } catch (const std::exception& fout) {
            ErrorMessage(AnsiString("Fout bij zetten orientatie:\n\r") + fout.what(), mtWarning, mbOK, 0, false);
        }
    }
    const auto herstelOrientatie = [&] {
        if (orientatie && e.Uitvoersoort == usPrinter && e.Printer) e.Printer->ZetLiggend(liggend);
    };
    // 4.
    e.AfdrukTitel = DocumentNaam(Persoon, Soort);
    e.Uitvoerbestand = UitvoerPad(Persoon, Soort);
    // 5. A part that fails leaves nothing of itself behind for the next one: the printer's orientation,
    // the job title, English (a failed English part never reaches its switch back) and the report kind.
    const bool engels = TaalEngels;
    try {
        VoerOnderdeelUit(Persoon, Soort);
    } catch (...) {
        try {
            herstelOrientatie();
        } catch (const std::exception& fout) {
            DebugMelding(AnsiString("DrukAfdrukOnderdeel: ") + fout.what());
        }
        e.AfdrukTitel = StandaardTitel;
        if (TaalEngels && !engels) EngelsUit();
        Rapportsoort = 0;
        throw;
    }
    // 6.-8.
    ++e.Formuliernummer;
    herstelOrientatie();
    e.AfdrukTitel = StandaardTitel;
}

void ToonAfdrukOnderdeel(uint8_t Soort) {
    const int persoon = AfdrukPersoon;
    // 1. Nothing to print without a deduction or an addition.
    if (Soort == 16 && PersoonsItem(persoon, 6247) <= 0) return;
    if (Soort == 17 && PersoonsItem(persoon, 6238) <= 0) return;
    // 2.
    if (IsJaarstukSoort(Soort)) {
        DrukJaarstukkenPerOnderneming(Soort);
        return;
    }
    // 3.-4.
    NieuwPart();
    AnsiString naam;
    DocumentSoortNaam(Soort, true, naam);
    SchrijfTitel(naam + " 2020");
    EindeBlok();
    // 5. The send report and the letters have no body here.
    if (Soort == 7 || Soort == 12 || Soort == 13) return;
    Inhoud(Soort);
}

void DrukJaarstukkenPerOnderneming(uint8_t Soort) {
    AnsiString titel = "Jaarstukken ";
    if (Soort == 23) {
        AnsiString r;
        RapportTitel(r);
        titel += r + " ";
    } else if (Soort == 21) {
        DocumentSoortNaam(Soort, true, titel);
        titel += " 2020 ";
    }
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        // An enterprise whose file was not found cannot become current (and is not printed).
        if (Ondernemingen.GetOnderneming(i).Bestandsstatus == BestandNietGevonden) continue;
        if (!Ondernemingen.WisselOnderneming(i)) continue;
        const TWbStream& o = Ondernemingen.HuidigeOnderneming();
        const Int32 eigenaar = o.Ondernemingsrecord.Eigenaar();
        if (!o.HeeftJaarstukken() || (eigenaar != 2 && eigenaar != AfdrukPersoon)) continue;
        // An enterprise without VAT amounts would get a page with only its title.
        if (Soort == 21 && !HeeftBtwBerekening()) continue;
        // The four-column accounts and the annual report show only the balance sheet and the profit and loss
        // account (and the report the VAT computation when asked): without amounts only their title is left.
        if (Soort == 22 && !HeeftJaarstukBedragen()) continue;
        if (Soort == 23 && !HeeftJaarstukBedragen() && !(RapportageInstellingen.MetBtw == 1 && HeeftBtwBerekening()))
            continue;
        NieuwPart();
        SchrijfTitel(titel + o.OndernemingNaam());
        EindeBlok();
        Inhoud(Soort);
    }
}

void DrukVerzendverslag(uint8_t Persoon) {
    StartAfdrukOnderdeel(7, Persoon);
    VoerAfdrukUit([] {
        EerstePart = true;
        const auto kies = [](const AnsiString& Code, std::initializer_list<std::pair<const char*, uint8_t>> Keuzes) {
            for (const auto& [c, soort] : Keuzes)
                if (Code == c) ToonAfdrukOnderdeel(soort);
        };
        kies(HoeBiljetPrint(), {{"n", 4}, {"e", 6}});
        kies(HoeSpecPrint(), {{"s", 5}, {"r", 8}});
        kies(HoeJaarstukkenprint(), {{"j", 19}, {"f", 22}, {"c", 23}});
        kies(Aanslagberekening(), {{"n", 9}, {"e", 10}, {"d", 11}});
    });
}

void DrukRapportkeuze(uint8_t Persoon) {
    StartAfdrukOnderdeel(24, Persoon);
    VoerAfdrukUit([] {
        EerstePart = true;
        for (int i = 0; i < Rapportkeuze.count(); ++i) {
            // A combined document inside itself would never end; 25 and 26 have no content.
            const Int32 soort = Rapportkeuze.GeefID(i);
            if (soort < 0 || soort >= 24) continue;
            ToonAfdrukOnderdeel(static_cast<uint8_t>(soort));
        }
    });
}
