#pragma once
// Strict record handling shared by the return's data files: a record that cannot be written fails the
// whole write, and a file that ends inside a record, or goes on after its last record, fails the read.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "foundation/VitIOStream.h"

namespace recordhulp {

// Writes one block record whose payload the encoder fills; raises when the stream refuses it.
void SchrijfBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(uint8_t*)>& codeer);
void SchrijfTekst(TVitIOStream& s, std::string_view tekst);
void SchrijfGetal(TVitIOStream& s, int32_t getal);

// Takes the current record when it has this tag (and, as the stream checks, this size); false when
// another record is current. Raises when the data ends inside the record.
bool LeesBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(const uint8_t*)>& decodeer);
rt::AnsiString LeesTekst(TVitIOStream& s);
int32_t LeesGetal(TVitIOStream& s);

// Raises when records remain after the last one the reader takes.
void ControleerEinde(TVitIOStream& s);

// The texts of the read failures.
inline constexpr const char* GeenGegevens = "Stream bevat geen gegevens";
inline constexpr const char* EindeInRecord = "Stream eindigt binnen een record";
inline constexpr const char* NaLaatsteRecord = "Stream bevat meer records dan verwacht";

// BeginRead; an empty stream fails with GeenGegevens.
void StartLezen(TVitIOStream& s);

}  // namespace recordhulp

// Base of the return's data files: SchrijfStream and LeesStream run the file's own Schrijf and Lees and
// turn a failure into the logged and shown message; after a failed read the file clears what it had
// read, so no partial data is shown.
class TGegevensStream : public TVitIOStream {
public:
    bool SchrijfStream() final;
    bool LeesStream() final;

    // The message of the last failure of SchrijfStream or LeesStream, as logged and shown.
    const rt::AnsiString& Foutmelding() const { return foutmelding_; }

protected:
    virtual void Schrijf() = 0;
    virtual void Lees() = 0;
    virtual void WisNaLeesfout() {}

private:
    rt::AnsiString foutmelding_;
};
