/*
 * Keeps a sequence of tagged records in a memory buffer, each an 8-byte header (tag, then payload
 * size) followed by its payload. Reading runs one header ahead: BeginRead loads the first header
 * and each payload read loads the next, so a caller can test the current tag before choosing how
 * to read. Position, tag, size and end flag are shared between writing and reading, so BeginRead
 * has to come between the two. What goes into the records is left to derived classes.
 */
#pragma once
// Stand-in for the foundation's tagged record stream until it is merged.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Bytes.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

class TVitIOStream {
public:
    virtual ~TVitIOStream() = default;
    virtual bool SchrijfStream() = 0;
    virtual bool LeesStream() = 0;

    void Clear() { buf_.clear(); pos_ = 0; tag_ = 0; size_ = 0; eof_ = false; }
    bool WriteRecord(const void* b, int32_t size, int32_t tag) {
        uint8_t h[8];
        rt::bytes::putI32(h, tag);
        rt::bytes::putI32(h + 4, size);
        write(h, 8);
        if (size > 0) write(b, size);
        tag_ = tag; size_ = size;
        return true;
    }
    // The closing zero counts in the size: "ab" takes 8 + 3 = 11 bytes, and an empty text is still
    // a record of size 1.
    bool WriteString(std::string_view s) {
        std::string t(s); t.push_back('\0');
        return WriteRecord(t.data(), static_cast<int32_t>(t.size()), 1);
    }
    bool WriteInteger(int32_t i) { uint8_t b[4]; rt::bytes::putI32(b, i); return WriteRecord(b, 4, 3); }
    void BeginRead() { eof_ = false; pos_ = 0; ReadRecordHeader(); }
    // With fewer than 8 bytes left the tag and size stay 0, so a tag of 0 is what a caller sees at
    // the end.
    bool ReadRecordHeader() {
        tag_ = 0; size_ = 0;
        if (eof_) return false;
        if (buf_.size() - pos_ < 8) { eof_ = true; return false; }
        tag_ = rt::bytes::getI32(&buf_[pos_]); size_ = rt::bytes::getI32(&buf_[pos_ + 4]); pos_ += 8;
        return true;
    }
    // Another tag is an ordinary "no", which lets a caller pass over an absent record; the right
    // tag with another size throws.
    bool IsRecord(int32_t size, int32_t tag) {
        if (tag_ != tag) return false;
        if (size_ != size) throw rt::EStreamError("Grootte opgeslagen record wijkt af van grootte in te lezen record");
        return true;
    }
    bool ReadRecord(void* b) {
        bool ok = false;
        if (size_ > 0) {
            if (buf_.size() - pos_ >= static_cast<size_t>(size_)) { std::memcpy(b, &buf_[pos_], size_); pos_ += size_; ok = true; }
            else { pos_ = buf_.size(); eof_ = true; }
        }
        ReadRecordHeader();
        return ok;
    }
    bool ReadString(std::string& s) {
        s.clear();
        if (tag_ != 1) throw rt::EStreamError("Datatype in ReadString is geen string");
        // Tested before the buffer below is allocated, so a damaged size cannot ask for more
        // memory than the stream holds.
        if (size_ > 0 && static_cast<size_t>(size_) > buf_.size() - pos_) { pos_ = buf_.size(); eof_ = true; ReadRecordHeader(); return false; }
        std::vector<char> t(size_ > 0 ? size_ : 0);
        bool ok = ReadRecord(t.data());
        if (ok) s.assign(t.data(), strnlen(t.data(), t.size()));
        return ok;
    }
    // The whole record is consumed before the text is cut, so the next header is still found.
    bool ReadString40(std::string& s) { bool ok = ReadString(s); if (s.size() > 40) s.resize(40); return ok; }
    bool ReadString1(std::string& s) { bool ok = ReadString(s); if (s.size() > 1) s.resize(1); return ok; }
    bool ReadInteger(int32_t& i) {
        if (tag_ != 3) throw rt::EStreamError("Datatype in ReadInteger is geen integer");
        if (size_ != 4) { uint8_t x[1]; (void)x; }
        std::vector<uint8_t> t(size_ > 0 ? size_ : 0);
        bool ok = ReadRecord(t.data());
        if (ok && t.size() >= 4) i = rt::bytes::getI32(t.data());
        return ok;
    }
    int32_t CurrentTag() const { return tag_; }
    int32_t CurrentSize() const { return size_; }
    bool EndOfData() const { return eof_; }
    const std::vector<uint8_t>& Bytes() const { return buf_; }
    void SetBytes(std::vector<uint8_t> b) { buf_ = std::move(b); pos_ = 0; tag_ = 0; size_ = 0; eof_ = false; }

private:
    void write(const void* b, size_t n) { const auto* p = static_cast<const uint8_t*>(b); buf_.insert(buf_.begin() + pos_, p, p + n); pos_ += n; }
    std::vector<uint8_t> buf_;
    size_t pos_ = 0;
    int32_t tag_ = 0, size_ = 0;
    bool eof_ = false;
};
