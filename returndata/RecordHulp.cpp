#include "returndata/RecordHulp.h"

#include "foundation/LogFile.h"
#include "platform/rt/Exceptions.h"

namespace recordhulp {

namespace {
void Geschreven(bool ok) {
    if (!ok) throw rt::EStreamError("Record kon niet worden geschreven");
}
void Gelezen(TVitIOStream& s, bool ok) {
    if (!ok && s.Einde()) throw rt::EStreamError(EindeInRecord);
}
}  // namespace

void SchrijfBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(uint8_t*)>& codeer) {
    std::vector<uint8_t> buffer(grootte, 0);
    codeer(buffer.data());
    Geschreven(s.WriteRecord(buffer.data(), static_cast<int32_t>(grootte), tag));
}

void SchrijfTekst(TVitIOStream& s, std::string_view tekst) { Geschreven(s.WriteString(tekst)); }

void SchrijfGetal(TVitIOStream& s, int32_t getal) { Geschreven(s.WriteInteger(getal)); }

bool LeesBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(const uint8_t*)>& decodeer) {
    if (!s.IsRecord(static_cast<int32_t>(grootte), tag)) return false;
    std::vector<uint8_t> buffer(grootte, 0);
    Gelezen(s, s.ReadRecord(buffer.data(), buffer.size()));
    decodeer(buffer.data());
    return true;
}

rt::AnsiString LeesTekst(TVitIOStream& s) {
    rt::AnsiString t;
    Gelezen(s, s.ReadString(t));
    return t;
}

int32_t LeesGetal(TVitIOStream& s) {
    int32_t i = 0;
    Gelezen(s, s.ReadInteger(i));
    return i;
}

void ControleerEinde(TVitIOStream& s) {
    if (s.HuidigeTag() != 0 || s.HuidigeGrootte() != 0 || !s.Einde()) throw rt::EStreamError(NaLaatsteRecord);
}

void StartLezen(TVitIOStream& s) {
    s.BeginRead();
    if (s.Einde() && s.HuidigeTag() == 0) throw rt::EStreamError(GeenGegevens);
}

}  // namespace recordhulp

bool TGegevensStream::SchrijfStream() {
    foutmelding_.clear();
    try {
        Schrijf();
        return true;
    } catch (const std::exception& e) {
        foutmelding_ = rt::AnsiString("Fout bij opslag naar Stream\r\n") + e.what();
        ToonFout(foutmelding_);
        return false;
    }
}

bool TGegevensStream::LeesStream() {
    foutmelding_.clear();
    try {
        Lees();
        return true;
    } catch (const std::exception& e) {
        foutmelding_ = rt::AnsiString("Fout bij lezen van stream\r\n") + e.what();
        ToonFout(foutmelding_);
        WisNaLeesfout();
        return false;
    }
}
