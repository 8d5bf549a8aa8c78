#pragma once
// Print parts: everything the program prints is a part of a type 0 to 26. A part runs as one print job:
// DrukAfdrukOnderdeel runs the type's job entry (which starts the part and runs its content procedure
// through VoerAfdrukUit); inside the composite parts 7 (the send report) and 24 (the combined client
// document) ToonAfdrukOnderdeel writes a part's title and runs its content procedure in the running job.
//
// The printouts register, per type, a job entry (taking the person) and a content procedure (taking
// nothing; it reads AfdrukPersoon). The dispatcher knows only types: the names of the printouts' own
// procedures (DrukAangifte, DrukAanslagen ... as content, DrukAangifteOnderdeel, DrukAanslagenAf ... as
// job entries) stay theirs. Types 7 and 24 are composed here; the letters 12 and 13 go through a hook.
#include <array>
#include <cstdint>
#include <functional>

#include "foundation/Meldingen.h"
#include "platform/rt/Cp1252.h"
#include "returndata/Persoonsrecords.h"

using rt::AnsiString;

inline constexpr int AantalAfdrukSoorten = 27;

// ---- state of the part being printed and of the dialogs' choice
// The type of the part being printed (AfdrukPersoon is its person).
inline uint8_t AfdrukSoort = 0;
// Per person: bit n set means part type n is chosen.
inline std::array<uint32_t, 2> AfdrukKeuze{};
PERSOONSRECORD(Persoon, AfdrukKeuze);
// The person and type a dialog put into AfdrukKeuze last.
inline uint8_t AfdrukKeuzePersoon = 0;
inline uint8_t AfdrukKeuzeSoort = 0;
// The next part ToonAfdrukOnderdeel writes is the first of a composite job: no page break before it.
inline bool EerstePart = false;
// The parts of the combined client document: names with their types as ids, in print order.
inline TIDstringlist Rapportkeuze;

// ---- the return's report composition (one-character codes stored with the return)
// The return form in the send report: "n" Dutch, "e" English, "g" none.
AnsiString& HoeBiljetPrint();
// "s" specifications, "r" report, "g" none.
AnsiString& HoeSpecPrint();
// "j" annual accounts as sent, "f" fiscal and commercial, "c" commercial report, "g" none.
AnsiString& HoeJaarstukkenprint();
// The tax computation: "n" Dutch, "e" English, "d" German, "g" none.
AnsiString& Aanslagberekening();
// "j": the client's address in the send report's header.
AnsiString& AdresInHeader();
// The send report's file format: "p" PDF, "r" RTF.
AnsiString& VVbestandsformaat();

// ---- registration
using TAfdrukIngang = std::function<void(uint8_t Persoon)>;
using TAfdrukInhoud = std::function<void()>;
// Types 0 to 26; another type is a range error.
void RegistreerAfdrukOnderdeel(uint8_t Soort, TAfdrukIngang Ingang, TAfdrukInhoud Inhoud);
// With the usual job entry: StartAfdrukOnderdeel and VoerAfdrukUit with the content (type 6 between
// EngelsAan and EngelsUit).
void RegistreerAfdrukOnderdeel(uint8_t Soort, TAfdrukInhoud Inhoud);
// Every registration removed.
void WisAfdrukOnderdelen();

// The letters of types 12 (cover letter) and 13 (own text), which choose their template and go to the
// letter output; unset, a letter prints nothing.
struct TAfdrukOnderdeelHooks {
    std::function<void(uint8_t Persoon, uint8_t Soort)> DrukBrief;
};
void RegistreerAfdrukOnderdeelHooks(TAfdrukOnderdeelHooks Hooks);

// ---- dispatch
// One part to the current output mode. A request of the partner for a type 3 or less (or 27 or more)
// prints nothing. An exception of the part propagates, after the printer's orientation, the job title,
// the language and the report kind are restored.
void DrukAfdrukOnderdeel(uint8_t Persoon, uint8_t Soort);
// One part's title and content inside the running composite job, for AfdrukPersoon.
void ToonAfdrukOnderdeel(uint8_t Soort);
// The job entries of types 7 and 24.
void DrukVerzendverslag(uint8_t Persoon);
void DrukRapportkeuze(uint8_t Persoon);
// The annual-accounts types 19, 20, 22 and 23 inside a composite job: once per enterprise of the person
// with annual accounts; afterwards the last enterprise of the list is current.
void DrukJaarstukkenPerOnderneming(uint8_t Soort);
