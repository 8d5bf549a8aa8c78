#pragma once
// The layout of a byte record of the return's files: every field declared once, beside its record, with
// its name, offset, kind and length, and read and written only through that declaration. A layout lists
// its fields in order, and a static_assert beside it checks that the list tiles the record: the first
// field starts at byte 0, each next one where the one before ends, and the last ends at the record's end.
// A mistyped offset or length, or a field laid over another, then does not compile. The bytes that no
// reader names are in the list too, as kept bytes, so that the list shows the whole record.
//
// A field's type carries its kind and the layout it belongs to: a number cannot be read as a text, a
// text's capacity comes from its field and not from its reader, and a field of one record cannot be read
// in another.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/rt/Bytes.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

namespace indeling {

enum class TSoort : uint8_t {
    Byte,     // one byte: a flag or a small number
    Woord,    // unsigned 16 bits
    Getal,    // signed 32 bits (Int32), little-endian
    Reeel,    // 80-bit extended real, 10 bytes
    Tekst,    // short string: a length byte, then the capacity's characters
    Bewaard,  // bytes that no reader names: kept as they came
};

// A field as the tiling check sees it: one entry of a layout's list.
struct TVeld {
    std::string_view Naam;
    std::size_t Plaats;
    TSoort Soort;
    std::size_t Lengte;  // bytes
};

// The kinds of field, each of layout L. A field of Aantal elements holds them one after the other.
template <class L, TSoort S, std::size_t N>
struct TVastVeld {
    using Indeling = L;
    std::string_view Naam;
    std::size_t Plaats;
    constexpr std::size_t Lengte() const { return N; }
    constexpr operator TVeld() const { return {Naam, Plaats, S, Lengte()}; }
};
template <class L>
using TByteVeld = TVastVeld<L, TSoort::Byte, 1>;
template <class L>
using TWoordVeld = TVastVeld<L, TSoort::Woord, 2>;

// A field of Aantal elements of Breedte bytes each.
template <class L, TSoort S, std::size_t B>
struct TReeksVeld {
    using Indeling = L;
    static constexpr std::size_t Breedte = B;
    std::string_view Naam;
    std::size_t Plaats;
    std::size_t Aantal = 1;
    constexpr std::size_t Lengte() const { return Breedte * Aantal; }
    constexpr operator TVeld() const { return {Naam, Plaats, S, Lengte()}; }
    // Element i as a field of its own name: the name that a use gives one element of an array.
    constexpr TReeksVeld Element(std::string_view naam, std::size_t i) const {
        if (i >= Aantal) throw "element buiten het veld";
        return {naam, Plaats + Breedte * i, 1};
    }
};
template <class L>
using TGetalVeld = TReeksVeld<L, TSoort::Getal, 4>;
template <class L>
using TReeelVeld = TReeksVeld<L, TSoort::Reeel, 10>;

template <class L>
struct TTekstVeld {
    using Indeling = L;
    std::string_view Naam;
    std::size_t Plaats;
    std::size_t Capaciteit;  // characters, after the length byte
    std::size_t Aantal = 1;
    constexpr std::size_t Breedte() const { return Capaciteit + 1; }
    constexpr std::size_t Lengte() const { return Breedte() * Aantal; }
    constexpr operator TVeld() const { return {Naam, Plaats, TSoort::Tekst, Lengte()}; }
};

template <class L>
struct TBewaardVeld {
    using Indeling = L;
    std::string_view Naam;
    std::size_t Plaats;
    std::size_t Grootte;
    constexpr std::size_t Lengte() const { return Grootte; }
    constexpr operator TVeld() const { return {Naam, Plaats, TSoort::Bewaard, Lengte()}; }
};

// The names of the kinds of field of layout L, for the layout to declare its fields with.
template <class L>
struct TVeldsoorten {
    using B = TByteVeld<L>;
    using W = TWoordVeld<L>;
    using G = TGetalVeld<L>;
    using R = TReeelVeld<L>;
    using T = TTekstVeld<L>;
    using V = TBewaardVeld<L>;
};

// The list of a layout, from its fields in order.
template <class... V>
constexpr std::array<TVeld, sizeof...(V)> Lijst(const V&... velden) {
    return {TVeld(velden)...};
}

// Whether the fields tile a record of this size: each starts where the one before ends, none is empty or
// nameless, no two share a name, and the last ends at the record's end.
template <std::size_t N>
constexpr bool Betegelt(const std::array<TVeld, N>& velden, std::size_t grootte) {
    std::size_t plaats = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const TVeld& v = velden[i];
        if (v.Plaats != plaats || v.Lengte == 0 || v.Naam.empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (velden[j].Naam == v.Naam) return false;
        plaats += v.Lengte;
    }
    return plaats == grootte;
}

// Whether a second view of some bytes (a field that a use lays over others) lies within van..tot.
constexpr bool Binnen(const TVeld& deel, std::size_t van, std::size_t tot) {
    return deel.Plaats >= van && deel.Plaats + deel.Lengte <= tot;
}
constexpr bool Binnen(const TVeld& deel, const TVeld& geheel) {
    return Binnen(deel, geheel.Plaats, geheel.Plaats + geheel.Lengte);
}

// Where element i of a field lies; an element outside the field is a programming error.
template <class V>
std::size_t Element(const V& v, int i, std::size_t breedte) {
    return v.Plaats + breedte * static_cast<std::size_t>(rt::checked::index(i, 0, static_cast<rt::Int64>(v.Lengte() / breedte) - 1));
}

// The fields read and written on a record's bytes, for the codecs that fill a record of their own.
template <class L>
uint8_t LeesByte(const uint8_t* p, TByteVeld<L> v) {
    return p[v.Plaats];
}
template <class L>
void SchrijfByte(uint8_t* p, TByteVeld<L> v, uint8_t b) {
    p[v.Plaats] = b;
}
template <class L>
uint16_t LeesWoord(const uint8_t* p, TWoordVeld<L> v) {
    return rt::bytes::get16(p + v.Plaats);
}
template <class L>
void SchrijfWoord(uint8_t* p, TWoordVeld<L> v, uint16_t w) {
    rt::bytes::put16(p + v.Plaats, w);
}
template <class L>
rt::Int32 LeesGetal(const uint8_t* p, TGetalVeld<L> v, int i = 0) {
    return rt::bytes::getI32(p + Element(v, i, v.Breedte));
}
template <class L>
void SchrijfGetal(uint8_t* p, TGetalVeld<L> v, int i, rt::Int32 x) {
    rt::bytes::putI32(p + Element(v, i, v.Breedte), x);
}
template <class L>
long double LeesReeel(const uint8_t* p, TReeelVeld<L> v, int i = 0) {
    return rt::bytes::getExtended(p + Element(v, i, v.Breedte));
}
template <class L>
void SchrijfReeel(uint8_t* p, TReeelVeld<L> v, int i, long double x) {
    rt::bytes::putExtended(p + Element(v, i, v.Breedte), x);
}
template <class L>
rt::AnsiString LeesTekst(const uint8_t* p, TTekstVeld<L> v, int i = 0) {
    return rt::bytes::getShortString(p + Element(v, i, v.Breedte()), v.Capaciteit);
}
template <class L>
void SchrijfTekst(uint8_t* p, TTekstVeld<L> v, int i, std::string_view s) {
    rt::bytes::putShortString(p + Element(v, i, v.Breedte()), v.Capaciteit, s);
}

// A record as its bytes, read and written field by field through its layout L; the bytes that no use
// names stay as they came. The record has L's fields and size as its own (Record::Veld, Record::Grootte).
// L gives Grootte, its fields and their list Velden.
template <class L>
struct TByteRecord : L {
    std::array<uint8_t, L::Grootte> Bytes{};

    using ByteVeld = TByteVeld<L>;
    using WoordVeld = TWoordVeld<L>;
    using GetalVeld = TGetalVeld<L>;
    using ReeelVeld = TReeelVeld<L>;
    using TekstVeld = TTekstVeld<L>;

    uint8_t Byte(ByteVeld v) const { return LeesByte(Bytes.data(), v); }
    void ZetByte(ByteVeld v, uint8_t b) { SchrijfByte(Bytes.data(), v, b); }
    uint16_t Woord(WoordVeld v) const { return LeesWoord(Bytes.data(), v); }
    void ZetWoord(WoordVeld v, uint16_t w) { SchrijfWoord(Bytes.data(), v, w); }
    rt::Int32 Getal(GetalVeld v, int i = 0) const { return LeesGetal(Bytes.data(), v, i); }
    void ZetGetal(GetalVeld v, int i, rt::Int32 x) { SchrijfGetal(Bytes.data(), v, i, x); }
    void ZetGetal(GetalVeld v, rt::Int32 x) { ZetGetal(v, 0, x); }
    long double Reeel(ReeelVeld v, int i = 0) const { return LeesReeel(Bytes.data(), v, i); }
    void ZetReeel(ReeelVeld v, int i, long double x) { SchrijfReeel(Bytes.data(), v, i, x); }
    // A real stored from its ten bytes, made once by ExtendedBytes for a value that many records get.
    void ZetReeelBytes(ReeelVeld v, int i, const std::array<uint8_t, 10>& b) {
        std::memcpy(Bytes.data() + Element(v, i, v.Breedte), b.data(), b.size());
    }
    rt::AnsiString Tekst(TekstVeld v, int i = 0) const { return LeesTekst(Bytes.data(), v, i); }
    void ZetTekst(TekstVeld v, int i, std::string_view s) { SchrijfTekst(Bytes.data(), v, i, s); }
    void ZetTekst(TekstVeld v, std::string_view s) { ZetTekst(v, 0, s); }
    // The text in place, valid until the field is written: for a read that makes no string.
    std::string_view Zicht(TekstVeld v, int i = 0) const {
        const uint8_t* p = Bytes.data() + Element(v, i, v.Breedte());
        return {reinterpret_cast<const char*>(p + 1), p[0] < v.Capaciteit ? p[0] : v.Capaciteit};
    }
    // The characters of the stored text in place, to change without touching its length or what follows.
    std::span<char> TekensOp(TekstVeld v, int i = 0) {
        const std::string_view t = Zicht(v, i);
        return {const_cast<char*>(t.data()), t.size()};
    }
    std::size_t TekstLengte(TekstVeld v, int i = 0) const { return Zicht(v, i).size(); }
    bool TekstIs(TekstVeld v, std::string_view s) const { return Zicht(v) == s; }
    // The text as a get and a put of its own would leave it (the length clamped, zero after the text),
    // in place; returns it, valid until the field is written.
    std::string_view RuimTekstOp(TekstVeld v, int i = 0) {
        return rt::bytes::tidyShortString(Bytes.data() + Element(v, i, v.Breedte()), v.Capaciteit);
    }

    // A field's bytes set to zero (a real 0 is ten zero bytes, an empty text a zero length and zeros).
    template <class V>
    void Wis(const V& v) {
        static_assert(std::is_same_v<typename V::Indeling, L>);
        std::memset(Bytes.data() + v.Plaats, 0, v.Lengte());
    }
    // The fields from van up to and including tot set to zero at once.
    template <class V, class W>
    void WisReeks(const V& van, const W& tot) {
        static_assert(std::is_same_v<typename V::Indeling, L> && std::is_same_v<typename W::Indeling, L>);
        std::memset(Bytes.data() + van.Plaats, 0, tot.Plaats + tot.Lengte() - van.Plaats);
    }
    // A field's bytes as another record of the layout holds them.
    template <class V>
    void Kopieer(const TByteRecord& bron, const V& v) {
        static_assert(std::is_same_v<typename V::Indeling, L>);
        std::memcpy(Bytes.data() + v.Plaats, bron.Bytes.data() + v.Plaats, v.Lengte());
    }

    bool operator==(const TByteRecord& o) const { return Bytes == o.Bytes; }
};

}  // namespace indeling
