#pragma once
// The tagged record stream that every data file is made of: records of a 32-bit tag, a 32-bit size and
// the payload, one after the other, little-endian, no header and no end marker. A document class
// overrides SchrijfStream and LeesStream. Reading looks one record ahead: after BeginRead and after
// every ReadRecord the next header is already in HuidigeTag/HuidigeGrootte.
//
// The stream never reads or writes outside its buffer and never allocates more than the bytes that
// remain, whatever size a damaged record claims.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/MemoryStream.h"

using rt::AnsiString;
using rt::Int32;

class TVitIOStream : public rt::MemoryStream {
public:
    static constexpr Int32 TagString = 1;
    static constexpr Int32 TagInteger = 3;

    TVitIOStream() = default;
    virtual ~TVitIOStream() = default;

    virtual bool SchrijfStream() = 0;
    virtual bool LeesStream() = 0;

    // Writing.
    void Clear();
    bool WriteRecord(const void* Buffer, Int32 Size, Int32 Tag);
    bool WriteRecord(std::span<const uint8_t> Buffer, Int32 Tag) {
        return WriteRecord(Buffer.data(), static_cast<Int32>(Buffer.size()), Tag);
    }
    bool WriteString(std::string_view S);
    bool WriteInteger(Int32 I);
    // Writes the header of a record of Size zero bytes and returns where its payload lies in the buffer,
    // for the caller to fill there (valid until the next write); nullptr when it could not be written.
    uint8_t* WriteRecordSpace(Int32 Size, Int32 Tag);

    // Reading.
    void BeginRead();
    // True when the current record has this tag and size; raises rt::EStreamError when only the size
    // differs. Consumes nothing.
    bool IsRecord(Int32 Size, Int32 Tag) const;
    // Reads the current payload into Buffer (which must take the current size; test with IsRecord
    // first) and moves on to the next header.
    bool ReadRecord(void* Buffer, size_t Capacity);
    bool ReadRecord(std::span<uint8_t> Buffer) { return ReadRecord(Buffer.data(), Buffer.size()); }
    // The payload of the current record where it lies in the buffer, when all of it is there (else
    // nullptr); SkipRecord then moves on as ReadRecord does, without copying it.
    const uint8_t* PeekPayload() const;
    bool SkipRecord();
    bool ReadString(AnsiString& S);
    bool ReadString40(AnsiString& S);
    bool ReadString1(AnsiString& S);
    bool ReadInteger(Int32& I);

    Int32 HuidigeTag() const { return tag_; }
    Int32 HuidigeGrootte() const { return size_; }
    bool Einde() const { return end_; }
    // The data ended inside a header: 1 to 7 bytes followed the last whole record.
    bool KopAfgebroken() const { return kopAfgebroken_; }

    // The caller loads the bytes before reading (loadFromFile, or assign from memory: moved, not
    // copied, when given an rvalue) and saves them after writing (saveToFile).

protected:
    bool ReadRecordHeader();

private:
    // The payload of the current record: at most capacity bytes into `to`, the rest skipped.
    bool readPayload(uint8_t* to, size_t capacity);
    size_t remaining() const;

    Int32 size_ = 0;
    Int32 tag_ = 0;
    bool end_ = false;
    bool kopAfgebroken_ = false;
};
