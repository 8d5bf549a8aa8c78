#pragma once
// What the return's tables and files need of higher layers: the calculation, the main window and the
// enterprises. Each layer registers its implementation at start-up; until then (and in tests) the
// defaults below keep the tables consistent and pass over the records they would read.
#include <functional>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TVitIOStream;

class TRekenHooks {
public:
    virtual ~TRekenHooks() = default;
    // The value table's allocation and reset (the calculation's MaakAangifteWaarden and
    // WisAangifteWaarden); the defaults allocate zero-filled when needed.
    virtual void MaakAangifteWaarden();
    virtual void WisAangifteWaarden();
    // NieuweAangifteVlag := 1.
    virtual void ZetNieuweAangifteVlag() {}
    // The partner answer code of the recalculation and the partner value of the conversion := 0.
    virtual void WisPartnerToestand() {}
    // WisIndicatieVolgendJaar; the default zero-fills the five next-year blocks.
    virtual void WisIndicatieVolgendJaar();
    // The calculation variant chosen for the person (0..2).
    virtual int GekozenVariant(int /*persoon*/) { return 0; }
};

// The main window's services: the notes stored in the next-year file, the conversion flag, the
// warnings list, the notes file's letter and the sending-reports folder.
class TNotitieHooks {
public:
    virtual ~TNotitieHooks() = default;
    // The document letter of the notes file's name.
    virtual void ZetNotitieLetter(char /*letter*/) {}
    // The office's sending-reports folder.
    virtual rt::AnsiString VerzendverslagMap() { return {}; }
    // The notes that the main window stores in the next-year file. The default readers pass over the
    // records that belong to the notes, so that the records after them are read.
    virtual void SchrijfNotitieteksten(TVitIOStream& /*stream*/) {}
    virtual void LeesNotitieteksten(TVitIOStream& stream);
    virtual void SchrijfNotities(TVitIOStream& /*stream*/) {}
    virtual void LeesNotities(TVitIOStream& stream);
    virtual bool BezigMetConversie() { return false; }
    virtual void ZetBezigMetConversie(bool /*bezig*/) {}
    virtual void ConverteerNotities() {}
    virtual void VoorzieVanNotities(bool /*metStatus*/) {}
    virtual void WisPaginaNotities() {}
    // The main window's warnings list emptied.
    virtual void LeegWaarschuwingen() {}

    // The page notes for the printouts. The defaults know of no notes. A note is handed out as a copy:
    // printing splits and wraps its lines, and must never change the stored note.
    // The note of a page of an entry screen (by the screen's registered name and the page name): true
    // with its lines in Notitie.
    virtual bool ZoekPaginaNotitie(const rt::AnsiString& /*scherm*/, const rt::AnsiString& /*pagina*/,
                                   rt::StringList& /*notitie*/) {
        return false;
    }
    // Whether any page of any entry screen has a note with at least one line.
    virtual bool HeeftPaginaNotities() { return false; }
    // Every page note in the order of the screens and pages, with its heading.
    using TNotitieBezoeker = std::function<void(const rt::AnsiString& kop, rt::StringList& regels)>;
    virtual void VoorAllePaginaNotities(const TNotitieBezoeker& /*bezoeker*/) {}
    // Every page note for the migration document, in the order of the screens and pages: the screen's
    // registered name, the page's name, a copy of the note's lines, and what the warning lookup gives for
    // that page (found, its text and its level).
    struct TMigratieNotitie {
        rt::AnsiString Scherm, Pagina;
        rt::StringList Regels;
        bool Gevonden = false;
        rt::AnsiString Waarschuwing;
        int Niveau = 0;
    };
    using TMigratieNotitieBezoeker = std::function<void(TMigratieNotitie& notitie)>;
    virtual void VoorAlleMigratieNotities(const TMigratieNotitieBezoeker& /*bezoeker*/) {}
};

// The enterprises with their investment cards, and the persons' investment cards. A writer raises on
// failure. The default writers write nothing; the default readers pass over the records.
class TOndernemingenHooks {
public:
    virtual ~TOndernemingenHooks() = default;
    virtual void SchrijfOndernemingen(TVitIOStream& /*stream*/) {}         // 1025 with 1027
    virtual void SchrijfPriveInvesteringen(TVitIOStream& /*stream*/) {}    // 1024, then 1016
    virtual void SchrijfOndernemingstotalen(TVitIOStream& /*stream*/) {}   // 1018
    virtual void LeesOndernemingen(TVitIOStream& stream, bool vorigeEditie);
    virtual void LeesPriveInvesteringen(TVitIOStream& stream);
    virtual void LeesOndernemingstotalen(TVitIOStream& stream, bool vorigeEditie);
    // After a failed read: no enterprise of a partly read return stays (an empty one is made current,
    // as after a read without enterprises).
    virtual void WisOndernemingen() {}
};

// Registration; nullptr restores the default. The registered object must outlive its use.
void RegistreerRekenHooks(TRekenHooks* hooks);
void RegistreerNotitieHooks(TNotitieHooks* hooks);
void RegistreerOndernemingenHooks(TOndernemingenHooks* hooks);
TRekenHooks& RekenHooks();
TNotitieHooks& NotitieHooks();
TOndernemingenHooks& OndernemingenHooks();
