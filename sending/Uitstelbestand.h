#pragma once
// The sibling program's deferment register "UitSchat.20": one file of 43,025-byte records, one per client
// person, shared with that program under the record locks of RecordLocks.h. This program reads and writes
// the fields below; every other byte of a record belongs to the sibling program and goes back exactly as
// it was read.
#include <array>
#include <cstdint>

#include "foundation/Getallen.h"
#include "returndata/RecordIndeling.h"
#include "platform/rt/SharedFile.h"
#include "sending/RecordLocks.h"

inline constexpr Int32 UitstelRecordGrootte = 43025;
// Beyond this many records the register is refused as damaged.
inline constexpr Int32 MaxUitstelRecords = 10000;
// Every record of the largest register, and the one appended after it, can be locked at once.
static_assert(MaxUitstelRecords + 1 <= MaxLockRegels);

// A table of Aantal entries of layout E, one after the other, as a field of layout L.
template <class L, class E>
struct TUitstelTabel {
    using Indeling = L;
    std::string_view Naam;
    std::size_t Plaats;
    std::size_t Aantal;
    constexpr std::size_t Lengte() const { return E::Grootte * Aantal; }
    constexpr operator indeling::TVeld() const { return {Naam, Plaats, indeling::TSoort::Bewaard, Lengte()}; }
    // Entry i (0-based) of the table in the record's bytes p; an entry outside the table is a programming error.
    uint8_t* Entry(uint8_t* p, int i) const { return p + indeling::Element(*this, i, E::Grootte); }
};

// An entry of assessment table A, 67 bytes: a text whose length byte is its first byte (the sibling writes
// it), seven amounts, and bytes this program leaves alone.
struct TAanslagEntryAIndeling : indeling::TVeldsoorten<TAanslagEntryAIndeling> {
    static constexpr std::size_t Grootte = 67;
    static constexpr T Tekst{"Tekst", 0, 29};
    static constexpr G Bedragen{"Bedragen", 30, 7};
    static constexpr V Bewaard58{"Bewaard58", 58, 9};
    static constexpr auto Velden = indeling::Lijst(Tekst, Bedragen, Bewaard58);
};
static_assert(indeling::Betegelt(TAanslagEntryAIndeling::Velden, TAanslagEntryAIndeling::Grootte));

// An entry of assessment table B, 47 bytes, beside the entry of table A of its number: its two amounts
// (the eighth and ninth figure).
struct TAanslagEntryBIndeling : indeling::TVeldsoorten<TAanslagEntryBIndeling> {
    static constexpr std::size_t Grootte = 47;
    static constexpr V Bewaard0{"Bewaard0", 0, 30};
    static constexpr G Bedragen{"Bedragen", 30, 2};
    static constexpr V Bewaard38{"Bewaard38", 38, 9};
    static constexpr auto Velden = indeling::Lijst(Bewaard0, Bedragen, Bewaard38);
};
static_assert(indeling::Betegelt(TAanslagEntryBIndeling::Velden, TAanslagEntryBIndeling::Grootte));

// An entry of assessment lines C and D, 47 bytes: description, code, letter, two amounts, date.
struct TAanslagRegelIndeling : indeling::TVeldsoorten<TAanslagRegelIndeling> {
    static constexpr std::size_t Grootte = 47;
    static constexpr T Omschrijving{"Omschrijving", 0, 22};
    static constexpr T Code{"Code", 23, 4};
    static constexpr T Letter{"Letter", 28, 1};
    static constexpr G Bedrag1{"Bedrag1", 30};
    static constexpr G Bedrag2{"Bedrag2", 34};
    static constexpr T Datum{"Datum", 38, 8};
    static constexpr auto Velden = indeling::Lijst(Omschrijving, Code, Letter, Bedrag1, Bedrag2, Datum);
};
static_assert(indeling::Betegelt(TAanslagRegelIndeling::Velden, TAanslagRegelIndeling::Grootte));

// The layout of a record: the fields this program reads or writes, and the sibling's bytes between them.
struct TUitstelIndeling : indeling::TVeldsoorten<TUitstelIndeling> {
    static constexpr std::size_t Grootte = UitstelRecordGrootte;

    static constexpr T Titel{"Titel", 0, 20};
    static constexpr T Voorletters{"Voorletters", 21, 86};
    static constexpr T Tussenvoegsels{"Tussenvoegsels", 108, 20};
    static constexpr T Achternaam{"Achternaam", 129, 86};
    static constexpr T Achtervoegsels{"Achtervoegsels", 216, 20};
    static constexpr V Bewaard237{"Bewaard237", 237, 549};
    static constexpr T Straat{"Straat", 786, 255};
    static constexpr T Huisnummer{"Huisnummer", 1042, 10};
    static constexpr T HuisnummerToevoeging{"HuisnummerToevoeging", 1053, 50};
    static constexpr V Bewaard1104{"Bewaard1104", 1104, 256};
    static constexpr T Postcode{"Postcode", 1360, 15};
    static constexpr T Woonplaats{"Woonplaats", 1376, 86};
    static constexpr T Land{"Land", 1463, 86};
    static constexpr V Bewaard1550{"Bewaard1550", 1550, 36};
    static constexpr T TelefoonThuis{"TelefoonThuis", 1586, 20};
    static constexpr T TelefoonWerk{"TelefoonWerk", 1607, 20};
    static constexpr T TelefoonMobiel{"TelefoonMobiel", 1628, 20};
    static constexpr T Faxnummer{"Faxnummer", 1649, 20};
    static constexpr T Email{"Email", 1670, 255};
    static constexpr T Geboortedatum{"Geboortedatum", 1926, 8};
    static constexpr T BSN{"BSN", 1935, 9};
    static constexpr T Geslacht{"Geslacht", 1945, 1};
    static constexpr T BSNAnderePersoon{"BSNAnderePersoon", 1947, 9};
    static constexpr V Bewaard1957{"Bewaard1957", 1957, 2};
    static constexpr T TypeKlant{"TypeKlant", 1959, 1};
    static constexpr V Bewaard1961{"Bewaard1961", 1961, 18};
    static constexpr T GeboortedatumOnbekend{"GeboortedatumOnbekend", 1979, 1};
    static constexpr T Aangiftebestand{"Aangiftebestand", 1981, 255};
    static constexpr V Bewaard2237{"Bewaard2237", 2237, 27};
    static constexpr T OvergenomenDatum{"OvergenomenDatum", 2264, 44};
    static constexpr T DatumSchatting{"DatumSchatting", 2309, 8};
    static constexpr V Bewaard2318{"Bewaard2318", 2318, 9};
    static constexpr T DatumAfmeldenUitstel{"DatumAfmeldenUitstel", 2327, 8};
    static constexpr V Bewaard2336{"Bewaard2336", 2336, 1206};
    static constexpr T Belastingkantoor{"Belastingkantoor", 3542, 60};
    static constexpr T TeamDossiernummer{"TeamDossiernummer", 3603, 15};
    static constexpr G RecordPositie{"RecordPositie", 3619};
    static constexpr V Bewaard3623{"Bewaard3623", 3623, 8};
    static constexpr G DagnummerAfmelden{"DagnummerAfmelden", 3631};
    static constexpr B Persoon{"Persoon", 3635};
    static constexpr V Bewaard3636{"Bewaard3636", 3636, 302};
    // The assessment tables: nine entries each.
    static constexpr TUitstelTabel<TUitstelIndeling, TAanslagEntryAIndeling> AanslagTabelA{"AanslagTabelA", 3938, 9};
    static constexpr TUitstelTabel<TUitstelIndeling, TAanslagEntryBIndeling> AanslagTabelB{"AanslagTabelB", 4541, 9};
    static constexpr TUitstelTabel<TUitstelIndeling, TAanslagRegelIndeling> AanslagRegelsC{"AanslagRegelsC", 4964, 9};
    static constexpr TUitstelTabel<TUitstelIndeling, TAanslagRegelIndeling> AanslagRegelsD{"AanslagRegelsD", 5387, 9};
    static constexpr V Bewaard5810{"Bewaard5810", 5810, 100};
    static constexpr B MetPartner{"MetPartner", 5910};
    static constexpr V Bewaard5911{"Bewaard5911", 5911, 15035};
    static constexpr G VAUitkomst{"VAUitkomst", 20946};
    static constexpr V Bewaard20950{"Bewaard20950", 20950, 6592};
    static constexpr T DatumVA{"DatumVA", 27542, 8};
    static constexpr V Bewaard27551{"Bewaard27551", 27551, 15474};

    static constexpr auto Velden = indeling::Lijst(
        Titel, Voorletters, Tussenvoegsels, Achternaam, Achtervoegsels, Bewaard237, Straat, Huisnummer,
        HuisnummerToevoeging, Bewaard1104, Postcode, Woonplaats, Land, Bewaard1550, TelefoonThuis, TelefoonWerk,
        TelefoonMobiel, Faxnummer, Email, Geboortedatum, BSN, Geslacht, BSNAnderePersoon, Bewaard1957, TypeKlant,
        Bewaard1961, GeboortedatumOnbekend, Aangiftebestand, Bewaard2237, OvergenomenDatum, DatumSchatting,
        Bewaard2318, DatumAfmeldenUitstel, Bewaard2336, Belastingkantoor, TeamDossiernummer, RecordPositie,
        Bewaard3623, DagnummerAfmelden, Persoon, Bewaard3636, AanslagTabelA, AanslagTabelB, AanslagRegelsC,
        AanslagRegelsD, Bewaard5810, MetPartner, Bewaard5911, VAUitkomst, Bewaard20950, DatumVA, Bewaard27551);
};
static_assert(indeling::Betegelt(TUitstelIndeling::Velden, TUitstelIndeling::Grootte));

// A text field of the record: a length byte, then its capacity's characters (Windows-1252).
using TUitstelTekstveld = TUitstelIndeling::T;

// One record, as bytes, read and written through its layout. A length byte above a text field's size (a
// damaged record) reads as the whole field; a text is cut to the field's size, and the bytes after it
// become zero.
struct TUitstelRecord : indeling::TByteRecord<TUitstelIndeling> {};
static_assert(sizeof(TUitstelRecord) == UitstelRecordGrootte);

// The computed assessment handed to VoegAanslagToe.
struct TAanslagGegevens {
    AnsiString Omschrijving;  // at most 22
    AnsiString Code;          // at most 4
    AnsiString Letter;        // 1
    std::array<Int64, 9> Bedragen{};
    AnsiString Datum;  // ddmmyyyy
};

// An entry of assessment lines C and D (47 bytes): description, code, letter, two amounts, date.
struct TAanslagRegel {
    AnsiString Omschrijving;
    AnsiString Code;
    AnsiString Letter;
    Int32 Bedrag1 = 0;
    Int32 Bedrag2 = 0;
    AnsiString Datum;
};

// Status of the update operations.
namespace UitstelStatus {
inline constexpr Int32 BestandOntbreekt = 0, BsnNietGevonden = 1, GeenBsn = 2, GeenToegang = 3, SchrijfFout = 4,
                       Klaar = 10;
}

// The register's full name in a folder: the folder with a separator, then "UitSchat.20". Empty for no folder.
AnsiString UitstelBestandsnaamIn(const AnsiString& Map);

// The register module: the open file, one record buffer and the record count.
class TUitstelbestand {
public:
    // The register in Dir_Uitstel.
    AnsiString UitstelBestandsnaam() const;

    static void MaakUitstelRecordLeeg(TUitstelRecord& Record) { Record.Bytes.fill(0); }

    // Modus 0 and 1 open shared; Modus 2 also takes the whole-file lock. 0: open; negative: minus the
    // error of the open; positive: the error of creating the file or the whole-file lock's result.
    Int32 OpenUitstelbestand(Int32 Modus);
    // 0, or minus the error of the close; Modus 2 gives the whole-file lock up.
    Int32 SluitUitstelbestand(Int32 Modus);
    bool IsOpen() const { return Bestand_.isOpen(); }

    bool LockUitstelRecord(Int32 RecordNr);
    // Locks the record, then reads it into the buffer (so that what the sibling changed before the lock is
    // read). A failure is shown and gives false; a register in use elsewhere (EBestandInGebruik) is raised for
    // the operation to say.
    bool LockEnLeesUitfileRecord(Int32 RecordNr);
    bool SchrijfUitstelRecord(Int32 Positie, const TUitstelRecord& Record);
    // A failed write keeps the lock.
    bool SchrijfEnUnlockUitstelRecord(Int32 RecordNr);
    // The new record's number, locked for the caller; 0 when refused or not written.
    Int32 VoegUitstelRecordToe();
    // The 1-based number of the first record with this BSN, read into the buffer; 0 when there is none or the
    // BSN has no digits; minus the error of a read. Reads only each record's BSN field until one matches.
    Int32 ZoekRecordOpBSN(const AnsiString& Bsn);
    // Raises EBestandInGebruik, with the register closed, when the record lock cannot be reached; so do the
    // update operations, which use it.
    bool ZoekEnLockOpBSN(const AnsiString& Bsn, Int32& RecordNr, Int32& Status);

    Int32 MeldAangifteVerzonden(const AnsiString& Bsn, const AnsiString& Datum);
    Int32 MeldAanslagInUitstelbestand(const AnsiString& Bsn, const AnsiString& Datum, const TAanslagGegevens& Gegevens,
                                      const TAanslagRegel& Regel);
    Int32 MeldVerzendingInUitstelbestand(const AnsiString& Bsn, const AnsiString& Datum, Int32 Soort, Int32 Waarde);
    // Raises rt::ERangeError, before it changes any table, for an amount outside 32 bits.
    static void VoegAanslagToe(TUitstelRecord& Record, const AnsiString& Datum, const TAanslagGegevens& Gegevens,
                               const TAanslagRegel& Regel);

    Int32 AantalRecords() const { return Aantal_; }
    TUitstelRecord UitstelBuffer;

private:
    void VernieuwAantal();
    template <class Wijziging>
    Int32 WerkRecordBij(const AnsiString& Bsn, Wijziging&& Wijzig);

    rt::files::SharedFile Bestand_;
    Int32 Aantal_ = 0;
};
