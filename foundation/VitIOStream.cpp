/*
 * Stores data as records, each an 8-byte header (tag, then payload size) followed by the payload,
 * and reads them back in order. Reading runs one header ahead: BeginRead loads the first header,
 * and each read or skip that succeeds consumes the payload and loads the next, so the tag and size
 * fields describe the record still to be read. Asking for a string or integer when the tag differs
 * throws to the caller, while exceptions caught during the transfer are shown as a message and
 * returned as false or null.
 */
#include "foundation/VitIOStream.h"

#include <algorithm>
#include <cstring>

#include "foundation/LogFile.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"

namespace {

const char* const kGrootteFout = "Grootte opgeslagen record wijkt af van grootte in te lezen record";

void meld(const std::exception& e) { ErrorMessage(e.what(), mtError, mbOK, 0, false); }

}  // namespace

size_t TVitIOStream::remaining() const {
    // A position beyond the end gives a negative difference, which would become a huge count in
    // the unsigned result.
    const int64_t r = size() - position();
    return r > 0 ? static_cast<size_t>(r) : 0;
}

void TVitIOStream::Clear() {
    clear();
    tag_ = 0;
    size_ = 0;
    end_ = false;
    kopAfgebroken_ = false;
}

bool TVitIOStream::WriteRecord(const void* Buffer, Int32 Size, Int32 Tag) {
    try {
        uint8_t header[8];
        rt::bytes::putI32(header, Tag);
        rt::bytes::putI32(header + 4, Size);
        write(header, sizeof header);
        if (Size > 0) write(Buffer, Size);
        tag_ = Tag;
        size_ = Size;
        return true;
    } catch (const std::exception& e) {
        meld(e);
        return false;
    }
}

// Reserves a zeroed payload for the caller to fill in place. The pointer leads into the stream's
// own memory, so fill it before another write can enlarge the stream.
uint8_t* TVitIOStream::WriteRecordSpace(Int32 Size, Int32 Tag) {
    if (Size < 0) return nullptr;
    try {
        uint8_t header[8];
        rt::bytes::putI32(header, Tag);
        rt::bytes::putI32(header + 4, Size);
        write(header, sizeof header);
        const int64_t start = position();
        // Grows only when the record passes the end; inside existing data the size stays. The data
        // pointer is fetched after this, since resizing may move the memory.
        if (start + Size > size()) setSize(start + Size);
        setPosition(start + Size);
        std::memset(data() + start, 0, static_cast<size_t>(Size));
        tag_ = Tag;
        size_ = Size;
        return data() + start;
    } catch (const std::exception& e) {
        meld(e);
        return nullptr;
    }
}

bool TVitIOStream::WriteString(std::string_view S) {
    std::vector<uint8_t> payload(S.begin(), S.end());
    // The closing zero counts in the size: "abc" is stored as 4 bytes and an empty string as 1.
    payload.push_back(0);
    return WriteRecord(payload.data(), static_cast<Int32>(payload.size()), TagString);
}

bool TVitIOStream::WriteInteger(Int32 I) {
    uint8_t payload[4];
    rt::bytes::putI32(payload, I);
    return WriteRecord(payload, 4, TagInteger);
}

void TVitIOStream::BeginRead() {
    // Must be cleared before the header is read, because ReadRecordHeader returns at once while
    // the end flag is set.
    end_ = false;
    kopAfgebroken_ = false;
    setPosition(0);
    ReadRecordHeader();
}

bool TVitIOStream::ReadRecordHeader() {
    tag_ = 0;
    size_ = 0;
    if (end_) return false;
    // A whole header is taken where it lies: a return file holds a thousand records and more.
    if (remaining() >= 8) {
        const uint8_t* kop = data() + position();
        tag_ = rt::bytes::getI32(kop);
        size_ = rt::bytes::getI32(kop + 4);
        setPosition(position() + 8);
        return true;
    }
    try {
        // The bytes that arrive stay in the fields, so a header cut short keeps what it had.
        uint8_t field[4] = {0, 0, 0, 0};
        const int64_t gotTag = read(field, 4);
        tag_ = rt::bytes::getI32(field);
        int64_t gotSize = 0;
        if (gotTag == 4) {
            std::memset(field, 0, sizeof field);
            gotSize = read(field, 4);
            size_ = rt::bytes::getI32(field);
            if (gotSize == 4) return true;
        }
        // Remembered apart from the fields, which may hold zeros that look like a clean end.
        kopAfgebroken_ = gotTag + gotSize > 0;
        end_ = true;
        return false;
    } catch (const std::exception& e) {
        meld(e);
        return false;
    }
}

// Another tag merely gives false, so a caller can test several kinds in turn; the right tag with
// another size throws.
bool TVitIOStream::IsRecord(Int32 Size, Int32 Tag) const {
    if (tag_ != Tag) return false;
    if (size_ != Size) throw rt::EStreamError(kGrootteFout);
    return true;
}

// Takes what fits, steps over the rest and loads the next header. With size 10, 6 bytes left and
// capacity 4, it reads 4, skips 2 and returns false. A size of zero or less also returns false,
// but still moves on to the next header.
bool TVitIOStream::readPayload(uint8_t* to, size_t capacity) {
    bool ok = false;
    if (size_ > 0) {
        const size_t want = static_cast<size_t>(size_);
        const size_t got = std::min(want, remaining());
        const size_t kept = std::min(got, capacity);
        read(to, static_cast<int64_t>(kept));
        seek(static_cast<int64_t>(got - kept), Origin::Current);
        ok = got == want;
        // Set before the header read below, which then leaves tag and size at zero instead of
        // trying to read on.
        if (!ok) end_ = true;
    }
    ReadRecordHeader();
    return ok;
}

bool TVitIOStream::ReadRecord(void* Buffer, size_t Capacity) {
    try {
        // A buffer that cannot take the record is a reader's fault; nothing is written past it.
        if (size_ > 0 && Capacity < static_cast<size_t>(size_)) throw rt::EStreamError(kGrootteFout);
        return readPayload(static_cast<uint8_t*>(Buffer), Capacity);
    } catch (const std::exception& e) {
        meld(e);
        return false;
    }
}

// Moves nothing. Null means the payload is empty or not wholly present.
const uint8_t* TVitIOStream::PeekPayload() const {
    return size_ > 0 && remaining() >= static_cast<size_t>(size_) ? data() + position() : nullptr;
}

bool TVitIOStream::SkipRecord() {
    // A payload that lies whole in the stream is stepped over at once.
    if (PeekPayload() != nullptr) {
        // The step uses the current size, so it has to come before ReadRecordHeader overwrites
        // that field.
        setPosition(position() + size_);
        ReadRecordHeader();
        return true;
    }
    try {
        // With capacity 0 nothing is copied, so the null target receives no bytes and the payload
        // is passed by seeking alone.
        return readPayload(nullptr, 0);
    } catch (const std::exception& e) {
        meld(e);
        return false;
    }
}

bool TVitIOStream::ReadString(AnsiString& S) {
    S.clear();
    if (tag_ != TagString) throw rt::EStreamError("Datatype in ReadString is geen string");
    // A whole payload is taken where it lies; one cut short is read into a scratch buffer of no more
    // than the bytes that remain, whatever the header claims.
    if (const uint8_t* p = PeekPayload()) {
        const uint8_t* eind = p + size_;
        // Copied before SkipRecord moves on. The search is bounded by the payload, so a text
        // without a closing zero is taken whole.
        S.assign(p, std::find(p, eind, 0));
        return SkipRecord();
    }
    std::vector<uint8_t> scratch(size_ > 0 ? std::min(static_cast<size_t>(size_), remaining()) : 0, 0);
    bool ok;
    try {
        ok = readPayload(scratch.data(), scratch.size());
    } catch (const std::exception& e) {
        meld(e);
        return false;
    }
    // A payload cut short leaves the text empty, not partly filled.
    if (ok) {
        const auto zero = std::find(scratch.begin(), scratch.end(), 0);
        S.assign(scratch.begin(), zero);
    }
    return ok;
}

bool TVitIOStream::ReadString40(AnsiString& S) {
    const bool ok = ReadString(S);
    // Cut only after the whole record has been consumed, so a longer text does not disturb the
    // next read.
    if (S.size() > 40) S.resize(40);
    return ok;
}

bool TVitIOStream::ReadString1(AnsiString& S) {
    const bool ok = ReadString(S);
    if (S.size() > 1) S.resize(1);
    return ok;
}

bool TVitIOStream::ReadInteger(Int32& I) {
    if (tag_ != TagInteger) throw rt::EStreamError("Datatype in ReadInteger is geen integer");
    uint8_t payload[4] = {0, 0, 0, 0};
    bool ok;
    try {
        ok = readPayload(payload, sizeof payload);
    } catch (const std::exception& e) {
        meld(e);
        return false;
    }
    // The caller's value changes only on success. A payload longer than 4 bytes gives its first
    // four and the rest is skipped; in a shorter one the missing bytes count as zero.
    if (ok) I = rt::bytes::getI32(payload);
    return ok;
}
