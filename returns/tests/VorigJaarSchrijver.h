#pragma once
// Last year's files as another program wrote them: the return (".A20A"), its averaging file (".A20v") and
// an annual-accounts file (".a20w"), built record by record from the published record lists and
// offsets. It shares nothing with the program's stream, readers or writers, so a layout fault common to
// both cannot hide. Fields nobody names stay zero.
#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorigjaar {

// ---- bytes

inline void Zet32(std::string& b, std::size_t off, int32_t v) {
    if (off + 4 > b.size()) throw std::out_of_range("Zet32");
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[off + static_cast<std::size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
}
inline void Zet16(std::string& b, std::size_t off, uint16_t v) {
    b.at(off) = static_cast<char>(v & 0xFF);
    b.at(off + 1) = static_cast<char>(v >> 8);
}
// A text of capacity n: a length byte and n characters.
inline void ZetTekst(std::string& b, std::size_t off, std::size_t n, const std::string& s) {
    if (s.size() > n || off + 1 + n > b.size()) throw std::out_of_range("ZetTekst " + s);
    b[off] = static_cast<char>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) b[off + 1 + i] = s[i];
}

// Records: an int32 tag, an int32 size, the payload.
struct TRecords {
    std::string Bytes;
    void Getal4(int32_t v) {
        std::string b(4, '\0');
        Zet32(b, 0, v);
        Bytes += b;
    }
    void Record(int32_t tag, const std::string& inhoud) {
        Getal4(tag);
        Getal4(static_cast<int32_t>(inhoud.size()));
        Bytes += inhoud;
    }
    void Tekst(const std::string& s) { Record(1, s + std::string(1, '\0')); }
    void Geheel(int32_t v) {
        std::string b(4, '\0');
        Zet32(b, 0, v);
        Record(3, b);
    }
};

inline std::string Getallen(const std::vector<int32_t>& w) {
    std::string b(w.size() * 4, '\0');
    for (std::size_t i = 0; i < w.size(); ++i) Zet32(b, 4 * i, w[i]);
    return b;
}

// ---- the card (311 bytes)

struct TKaart {
    std::string Code, Merk, Letter;
    std::array<int32_t, 19> Bedrag{};   // 1..18
    std::string Codeteken, Omschrijving, TekstB, TekstC, Periode;
    std::string Straat, Plaats, Huisnummer, Toevoeging, Postcode, Land;

    std::string Bytes() const {
        std::string b(311, '\0');
        ZetTekst(b, 0, 7, Code);
        ZetTekst(b, 8, 1, Merk);
        ZetTekst(b, 10, 1, Letter);
        for (std::size_t i = 1; i <= 18; ++i) Zet32(b, 12 + 4 * (i - 1), Bedrag[i]);
        ZetTekst(b, 84, 1, Codeteken);
        if (Omschrijving.size() > 40) {
            // A long description runs on over the second text: up to 79 characters across 86..165.
            ZetTekst(b, 86, 79, Omschrijving);
        } else {
            ZetTekst(b, 86, 40, Omschrijving);
            ZetTekst(b, 127, 40, TekstB);
        }
        ZetTekst(b, 168, 9, TekstC);
        ZetTekst(b, 178, 9, Periode);
        ZetTekst(b, 192, 40, Straat);
        ZetTekst(b, 233, 35, Plaats);
        ZetTekst(b, 274, 10, Huisnummer);
        ZetTekst(b, 285, 10, Toevoeging);
        ZetTekst(b, 296, 10, Postcode);
        ZetTekst(b, 307, 3, Land);
        return b;
    }
};

// ---- the person investment card (205 bytes)

struct TPriveKaart {
    uint8_t Persoon = 0;
    uint16_t Nummer = 0;
    std::string Omschr, DatInvest, Antillen;
    int32_t Betaald = 0, VoorAftrek = 0, TotAftrek = 0, Bedrag103 = 0, Bedrag107 = 0, Bedrag139 = 0;

    std::string Bytes() const {
        std::string b(205, '\0');
        b[0] = static_cast<char>(Persoon);
        Zet16(b, 1, Nummer);
        ZetTekst(b, 3, 21, Omschr);
        ZetTekst(b, 25, 8, DatInvest);
        Zet32(b, 47, Betaald);
        Zet32(b, 67, VoorAftrek);
        Zet32(b, 95, TotAftrek);
        Zet32(b, 103, Bedrag103);
        Zet32(b, 107, Bedrag107);
        Zet32(b, 139, Bedrag139);
        ZetTekst(b, 179, 1, Antillen);
        return b;
    }
};

// ---- the enterprise investment card (449 bytes)

struct TOndernemingsKaart {
    uint16_t Nummer = 0;
    std::string Omschr, DatInvest, Tekst423;
    int32_t VoorAftrek = 0, TotAftrek = 0, Bedrag231 = 0, VolgAftrek = 0, Bedrag323 = 0;

    std::string Bytes() const {
        std::string b(449, '\0');
        Zet16(b, 1, Nummer);
        ZetTekst(b, 3, 21, Omschr);
        ZetTekst(b, 25, 8, DatInvest);
        Zet32(b, 123, VoorAftrek);
        Zet32(b, 207, TotAftrek);
        Zet32(b, 231, Bedrag231);
        Zet32(b, 243, VolgAftrek);
        Zet32(b, 323, Bedrag323);
        ZetTekst(b, 423, 1, Tekst423);
        return b;
    }
};

// ---- the annual-accounts file (".a20w")

struct TJaarstukken {
    std::array<std::string, 60> Teksten;              // record 1029: text k at 41 k
    std::vector<TKaart> Kaarten;                      // 1042
    std::array<int32_t, 101> Blok1022{};              // the first int32 of each 14-byte entry
    std::vector<TOndernemingsKaart> Investeringen;    // 1026

    std::string Bytes() const {
        TRecords r;
        std::string hoofd(2460, '\0');
        for (std::size_t k = 0; k < 60; ++k) ZetTekst(hoofd, 41 * k, 40, Teksten[k]);
        r.Record(1029, hoofd);
        r.Record(1021, std::string(4800, '\0'));
        for (const TKaart& k : Kaarten) r.Record(1042, k.Bytes());
        std::string blok(1414, '\0');
        for (std::size_t i = 0; i < 101; ++i) Zet32(blok, 14 * i, Blok1022[i]);
        r.Record(1022, blok);
        // Last year's results, which the conversion clears.
        std::string b1023(960, '\0');
        Zet32(b1023, 0, 4711);
        r.Record(1023, b1023);
        std::string b1040(300, '\0');
        b1040[0] = 9;
        r.Record(1040, b1040);
        for (const TOndernemingsKaart& k : Investeringen) r.Record(1026, k.Bytes());
        r.Record(1016, std::string(180, '\0'));
        return r.Bytes;
    }
};

// ---- the enterprise record of the return (832 bytes)

struct TOnderneming {
    int32_t Eigenaar = 0;
    std::string Bestandsnaam;      // "*" the return's own name
    std::string Naam;
    // The person cards kept with the enterprise (101-200), person 0's first.
    std::vector<TPriveKaart> Bijzondere;
    // The share screen's partner table at 744: per person the old-age reserve, then the other reserves.
    std::array<int32_t, 4> Partnertabel{};

    std::string Record() const {
        std::string b(832, '\0');
        Zet32(b, 0, Eigenaar);
        ZetTekst(b, 12, 40, Bestandsnaam);
        ZetTekst(b, 183, 40, Naam);
        for (std::size_t i = 0; i < Partnertabel.size(); ++i) Zet32(b, 744 + 4 * i, Partnertabel[i]);
        return b;
    }
};

// ---- the return (".A20A")

struct TAangifte {
    std::array<std::string, 6> Kop{"Jansen", "", "", "0", "", ""};
    std::array<std::string, 50> Algemeen;
    std::array<std::array<std::string, 200>, 2> Teksten;
    std::array<std::array<std::string, 125>, 2> Codes;
    std::vector<int32_t> Waarden = std::vector<int32_t>(36000, 0);
    std::array<std::array<int32_t, 800>, 2> Persoon{};
    std::array<std::array<std::array<int32_t, 21>, 8>, 2> Inhaal{};
    // NietGerZA (1035), VerliesOudeJaren (1036), VerliesRecAB (1049), Verreken (1051), VerrekendeBedragen (1052).
    using TJaartabel = std::array<std::array<std::array<int32_t, 6>, 10>, 2>;
    TJaartabel NietGerZA{}, VerliesOudeJaren{}, VerliesRecAB{}, Verreken{}, Verrekend{};
    std::vector<TOnderneming> Ondernemingen;
    std::vector<TKaart> Kaarten;
    std::vector<TPriveKaart> Investeringen;
    // AbAandelen (1050): per filled slot the person and the four values at 438, 442, 446, 450.
    struct TAb {
        int32_t Persoon = 0;
        std::array<int32_t, 5> Bedrag{};
    };
    std::vector<TAb> Aandelen;
    // The world-income table (1048): [3 persons][3 columns][items 101-170].
    std::vector<int32_t> Wereld = std::vector<int32_t>(630, 0);

    // Item n of entity e in variant v.
    int32_t& W(int v, int e, int n) { return Waarden.at(static_cast<std::size_t>(v * 12000 + e * 1000 + n - 1)); }
    int32_t& P(int p, int n) { return Persoon.at(static_cast<std::size_t>(p)).at(static_cast<std::size_t>(n - 6001)); }
    std::string& T(int p, int n) { return Teksten.at(static_cast<std::size_t>(p)).at(static_cast<std::size_t>(n - 10001)); }
    std::string& K(int p, int n) { return Codes.at(static_cast<std::size_t>(p)).at(static_cast<std::size_t>(n - 12001)); }
    std::string& G(int n) { return Algemeen.at(static_cast<std::size_t>(n - 11001)); }
    // Item n (101-170) of person p's world-income column c (1 the rest typed on the "Wereld/PH" pages).
    int32_t& Wereldinkomen(int p, int c, int n) { return Wereld.at(static_cast<std::size_t>(p * 210 + c * 70 + n - 101)); }

    static std::string Jaartabel(const TJaartabel& t) {
        std::vector<int32_t> w;
        for (const auto& p : t)
            for (const auto& r : p)
                for (int32_t x : r) w.push_back(x);
        return Getallen(w);
    }

    std::string Bytes() const {
        TRecords r;
        for (const std::string& s : Kop) r.Tekst(s);
        for (const std::string& s : Algemeen) r.Tekst(s);
        for (int p = 0; p < 2; ++p) {
            for (const std::string& s : Teksten[static_cast<std::size_t>(p)]) r.Tekst(s);
            for (const std::string& s : Codes[static_cast<std::size_t>(p)]) r.Tekst(s);
        }
        r.Record(1034, Getallen(Waarden));
        r.Record(1032, std::string(25632, '\0'));
        r.Geheel(0);
        r.Geheel(1000);
        r.Geheel(1000);
        for (int k = 0; k < 3; ++k) {
            r.Geheel(0);
            r.Geheel(0);
        }
        std::vector<int32_t> blok;
        for (const auto& p : Persoon) blok.insert(blok.end(), p.begin(), p.end());
        r.Record(1029, Getallen(blok));
        std::vector<int32_t> inhaal;
        for (const auto& p : Inhaal)
            for (const auto& j : p) inhaal.insert(inhaal.end(), j.begin(), j.end());
        r.Record(1031, Getallen(inhaal));
        r.Record(1035, Jaartabel(NietGerZA));
        r.Record(1036, Jaartabel(VerliesOudeJaren));
        r.Record(1049, Jaartabel(VerliesRecAB));
        r.Record(1051, Jaartabel(Verreken));
        r.Record(1052, Jaartabel(Verrekend));
        r.Record(1041, std::string(1380, '\x05'));
        r.Record(1042, std::string(520, '\0'));
        r.Record(1048, Getallen(Wereld));
        for (const TOnderneming& o : Ondernemingen) {
            r.Record(1025, o.Record());
            for (const TPriveKaart& k : o.Bijzondere) r.Record(1027, k.Bytes());
        }
        for (const TKaart& k : Kaarten) r.Record(1043, k.Bytes());
        for (const TPriveKaart& k : Investeringen) r.Record(1024, k.Bytes());
        r.Record(1016, std::string(180, '\0'));
        for (std::size_t i = 0; i < Ondernemingen.size(); ++i) r.Record(1018, std::string(144, '\0'));
        // One land parcel of the filer: the conversion empties the table.
        std::string perceel(192, '\0');
        ZetTekst(perceel, 0, 20, "Akker");
        perceel[190] = 1;
        r.Record(1026, perceel);
        for (const TAb& a : Aandelen) {
            std::string b(459, '\0');
            Zet32(b, 433, a.Persoon);
            for (std::size_t k = 0; k < 5; ++k) Zet32(b, 437 + 4 * k, a.Bedrag[k]);
            b[457] = 1;
            r.Record(1050, b);
        }
        r.Tekst("");
        r.Tekst("");
        return r.Bytes;
    }
};

// ---- the averaging file (".A20v")

struct TPaginaNotitie {
    std::string Scherm, Pagina, Tekst;
    int32_t Soort = 7, Waarde = 0;
};

struct TMiddeling {
    // The note blocks: screen name, page name, lines; each block ends with a form feed.
    struct TBlok {
        std::string Scherm, Pagina;
        std::vector<std::string> Regels;
    };
    std::vector<TBlok> Notities;
    std::vector<TPaginaNotitie> Markeringen;
    int32_t Indicatie0 = 0;   // the first int32 of the next-year person block

    std::string Bytes() const {
        TRecords r;
        std::string ind(1600, '\0');
        Zet32(ind, 0, Indicatie0);
        r.Record(1047, ind);
        r.Record(1012, std::string(256, '\0'));
        r.Record(1013, std::string(96, '\0'));
        r.Record(1014, std::string(28, '\0'));
        r.Record(1015, std::string(246, '\0'));
        for (const TBlok& b : Notities) {
            r.Tekst(b.Scherm);
            r.Tekst(b.Pagina);
            for (const std::string& s : b.Regels) r.Tekst(s);
            r.Tekst("\f");
        }
        for (int32_t jaar = 2015; jaar <= 2021; ++jaar) {
            std::string b(240, '\0');
            Zet32(b, 0, jaar);
            Zet32(b, 120, jaar);
            r.Record(1017, b);
        }
        for (const TPaginaNotitie& n : Markeringen) {
            std::string b(776, '\0');
            ZetTekst(b, 0, 255, n.Scherm);
            ZetTekst(b, 256, 255, n.Pagina);
            ZetTekst(b, 512, 255, n.Tekst);
            Zet32(b, 768, n.Soort);
            Zet32(b, 772, n.Waarde);
            r.Record(112, b);
        }
        return r.Bytes;
    }
};

inline void SchrijfBytes(const std::string& pad, const std::string& bytes) {
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("kan niet schrijven: " + pad);
}

}  // namespace vorigjaar
