#pragma once
// Stand-ins for the foundation's text and date helpers until that unit is merged; the same names and
// behaviour, so callers switch by changing the include.
#include <string>
#include <string_view>

#include "platform/rt/Cp1252.h"

inline rt::AnsiString TrimSpaties(std::string_view s) {
    size_t a = 0, e = s.size();
    while (a < e && s[a] == ' ') ++a;
    while (e > a && s[e - 1] == ' ') --e;
    return rt::AnsiString(s.substr(a, e - a));
}

inline bool BevatTekst(std::string_view deel, std::string_view tekst) {
    const rt::AnsiString d = rt::lowerCase(TrimSpaties(deel));
    const rt::AnsiString t = rt::lowerCase(TrimSpaties(tekst));
    return !d.empty() && !t.empty() && t.find(d) != rt::AnsiString::npos;
}

inline rt::AnsiString SamengesteldeNaam(std::string_view a, std::string_view b, std::string_view c) {
    rt::AnsiString r(a);
    if (!b.empty()) { r += ' '; r += b; }
    r += ' ';
    r += c;
    return TrimSpaties(r);
}
inline rt::AnsiString DatumSorteervorm(std::string_view d) {
    if (d.size() == 8) return rt::AnsiString(d.substr(4, 4)) + rt::AnsiString(d.substr(2, 2)) + rt::AnsiString(d.substr(0, 2));
    return rt::AnsiString(d);
}
inline bool DatumEerder(std::string_view a, std::string_view b) { return DatumSorteervorm(a) < DatumSorteervorm(b); }
inline int32_t DatumNaarDagnummer(std::string_view d) {
    if (d.size() != 8) return 0;
    for (char c : d) if (c < '0' || c > '9') return 0;
    int dd = std::stoi(std::string(d.substr(0, 2))), mm = std::stoi(std::string(d.substr(2, 2))), yy = std::stoi(std::string(d.substr(4, 4)));
    if (dd < 1 || dd > 31 || mm < 1 || mm > 12) return 0;
    return yy * 372 + mm * 31 + dd;
}
inline rt::AnsiString LaatsteFout;
inline void MeldFout(const rt::AnsiString& tekst) { LaatsteFout = tekst; }
inline rt::AnsiString GeefProgrammaVersie() { return "21.1.0"; }
inline rt::AnsiString MetPadscheiding(const rt::AnsiString& map) {
    if (map.empty() || map.back() == '/') return map;
    return map + "/";
}
#include <filesystem>
#include <fstream>
#include <vector>
// Atomic save: temporary file beside the target, flush, rename. A read-only target is refused.
inline bool BewaarAtomair(const std::string& pad, const std::vector<uint8_t>& data) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(pad, ec)) {
        const auto perms = fs::status(pad, ec).permissions();
        if ((perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none) return false;
    }
    const std::string tmp = pad + ".tmp~";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        f.flush();
        if (!f) { f.close(); fs::remove(tmp, ec); return false; }
    }
    fs::rename(tmp, pad, ec);
    if (ec) { fs::remove(tmp, ec); return false; }
    return true;
}
inline bool LaadBestand(const std::string& pad, std::vector<uint8_t>& data) {
    std::ifstream f(pad, std::ios::binary);
    if (!f) return false;
    data.assign(std::istreambuf_iterator<char>(f), {});
    return true;
}
// The existing file whose name equals pad but for the case of its extension; pad itself when none.
inline std::string ZoekMetExtensieElkeHoofdletter(const std::string& pad) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(pad, ec)) return pad;
    const fs::path p(pad);
    const std::string stam = p.stem().string(), ext = p.extension().string();
    fs::path map = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    for (const auto& e : fs::directory_iterator(map, ec)) {
        const fs::path n = e.path().filename();
        if (n.stem().string() == stam && rt::sameText(n.extension().string(), ext)) return (p.parent_path() / n).string();
    }
    return pad;
}
