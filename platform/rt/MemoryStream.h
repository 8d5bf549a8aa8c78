#pragma once
// A growable byte buffer with a position, as the class library's memory stream: reads stop at the end,
// writes past the end grow the buffer (a gap left by seeking beyond the end reads as zero bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

namespace rt {

class MemoryStream {
public:
    enum class Origin { Begin, Current, End };

    MemoryStream() = default;
    virtual ~MemoryStream() = default;
    MemoryStream(const MemoryStream&) = default;
    MemoryStream& operator=(const MemoryStream&) = default;
    MemoryStream(MemoryStream&&) noexcept = default;
    MemoryStream& operator=(MemoryStream&&) noexcept = default;

    int64_t size() const { return static_cast<int64_t>(buffer_.size()); }
    int64_t position() const { return position_; }
    // Same as seek(position, Origin::Begin).
    void setPosition(int64_t position) { seek(position, Origin::Begin); }

    // Copies up to count bytes from the position and advances it; returns the number copied
    // (fewer at the end, 0 beyond it or for a negative count).
    int64_t read(void* buffer, int64_t count);
    // Writes count bytes at the position and advances it; the buffer grows as needed. Returns count
    // (0 for a negative count).
    int64_t write(const void* buffer, int64_t count);
    // Moves the position and returns it. Beyond the end is allowed (a later write fills the gap with
    // zeros); a position before the start raises EStreamError and leaves the position as it was.
    int64_t seek(int64_t offset, Origin origin);

    // Truncates or extends (with zeros); the position is kept unless it would lie beyond the new end.
    // A negative size raises EStreamError.
    void setSize(int64_t size);
    // Size 0, position 0.
    void clear();
    // The buffer becomes these bytes, moved rather than copied; position 0.
    void assign(std::vector<uint8_t> bytes);
    // Room for this many bytes, so that a document written record by record is not copied as it grows.
    void reserve(size_t bytes) { buffer_.reserve(bytes); }

    const uint8_t* data() const { return buffer_.data(); }
    uint8_t* data() { return buffer_.data(); }
    const std::vector<uint8_t>& bytes() const { return buffer_; }

    // The whole file becomes the buffer (position 0); the name is Windows-1252. EInOutError on failure,
    // leaving the stream as it was; with maxSize, a larger file fails without being read.
    void loadFromFile(const AnsiString& fileName, int64_t maxSize = -1);
    // The whole buffer replaces the file at once (temporary file, then rename). EInOutError on failure.
    void saveToFile(const AnsiString& fileName) const;

private:
    std::vector<uint8_t> buffer_;
    int64_t position_ = 0;
};

}  // namespace rt
