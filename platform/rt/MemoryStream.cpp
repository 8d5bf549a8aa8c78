/*
 * Keeps a byte vector and a separate position that may lie beyond its end. Reads and writes both
 * start at that position and move it forward, while seeking changes only the position and never
 * the size. File loading and saving go through the files helpers and always concern the whole
 * buffer.
 */
#include "platform/rt/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"

namespace rt {

int64_t MemoryStream::read(void* buffer, int64_t count) {
    // A seek may have put the position past the end; returning here keeps the subtraction below
    // from going negative.
    if (count <= 0 || position_ >= size()) return 0;
    const int64_t n = std::min(count, size() - position_);
    std::memcpy(buffer, buffer_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int64_t MemoryStream::write(const void* buffer, int64_t count) {
    if (count <= 0) return 0;
    // Tested by subtraction, because position_ + count could itself overflow after a far seek.
    if (count > std::numeric_limits<int64_t>::max() - position_) throw EStreamError("Stream write error");
    const int64_t end = position_ + count;
    if (static_cast<uint64_t>(end) > buffer_.max_size()) throw EStreamError("Stream write error");
    // resize fills new bytes with zeros, which also covers a gap: with 4 bytes and position 10,
    // writing 2 bytes gives size 12 with bytes 4 to 9 zero.
    if (end > size()) buffer_.resize(static_cast<size_t>(end));
    std::memcpy(buffer_.data() + position_, buffer, static_cast<size_t>(count));
    position_ = end;
    return count;
}

int64_t MemoryStream::seek(int64_t offset, Origin origin) {
    const int64_t base = origin == Origin::Begin ? 0 : origin == Origin::Current ? position_ : size();
    // The base is never negative, so adding a negative offset cannot overflow; only a positive
    // offset needs the comparison with the maximum.
    if ((offset < 0 && base + offset < 0) || (offset > 0 && offset > std::numeric_limits<int64_t>::max() - base))
        throw EStreamError("Seek outside the stream");
    position_ = base + offset;
    return position_;
}

void MemoryStream::setSize(int64_t size) {
    if (size < 0 || static_cast<uint64_t>(size) > buffer_.max_size()) throw EStreamError("Invalid stream size");
    buffer_.resize(static_cast<size_t>(size));
    if (position_ > size) position_ = size;
}

void MemoryStream::clear() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    position_ = 0;
}

void MemoryStream::assign(std::vector<uint8_t> bytes) {
    buffer_ = std::move(bytes);
    position_ = 0;
}

void MemoryStream::loadFromFile(const AnsiString& fileName, int64_t maxSize) {
    auto bytes = files::readFileBytes(fileName, maxSize);
    // The bytes arrive in a local first, so the stream is untouched when this throws.
    if (!bytes) throw EInOutError("Cannot open file \"" + fileName + "\"", lastError());
    assign(std::move(*bytes));
}

void MemoryStream::saveToFile(const AnsiString& fileName) const {
    const std::string_view bytes(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
    if (!files::atomicSave(fileName, bytes))
        throw EInOutError("Cannot create file \"" + fileName + "\"", lastError());
}

}  // namespace rt
