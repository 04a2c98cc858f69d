// Little-endian byte output for the data-set writers: every file layout is put
// together field by field into a byte vector and written whole, never as a struct.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Appends to a byte vector, or patches a field at a given offset of it.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& out) : out_(out) {}
    // The growing writes live in byte_writer.cpp: inlined into a writer that starts from
    // an empty vector, GCC 12 follows reallocation paths that cannot happen and warns of
    // overflows there.
    void u8(uint8_t value);
    void u16(uint16_t value) {
        u8(uint8_t(value & 0xFF));
        u8(uint8_t(value >> 8));
    }
    void i16(int16_t value) { u16(uint16_t(value)); }
    void u32(uint32_t value) {
        u16(uint16_t(value & 0xFFFF));
        u16(uint16_t(value >> 16));
    }
    void i32(int32_t value) { u32(uint32_t(value)); }
    void bytes(const uint8_t* data, size_t count);
    void bytes(const Bytes& data) { bytes(data.data(), data.size()); }
    void fill(uint8_t value, size_t count);
    // A zero-terminated text in a field of `width` bytes, the rest zero; the text must leave
    // room for its terminator.
    void text(const std::string& value, size_t width);
    size_t size() const { return out_.size(); }

private:
    Bytes& out_;
};

void putU16At(Bytes& out, size_t offset, uint16_t value);
void putI16At(Bytes& out, size_t offset, int16_t value);
void putU32At(Bytes& out, size_t offset, uint32_t value);
uint16_t getU16At(const Bytes& in, size_t offset);
int16_t getI16At(const Bytes& in, size_t offset);
uint32_t getU32At(const Bytes& in, size_t offset);

// Writes the bytes as the file `path` (created or replaced); false on any failure.
bool writeFileBytes(const std::string& path, const Bytes& bytes);
Bytes readFileBytes(const std::string& path);   // empty when it cannot be read

// Joins a data directory and a file name.
std::string dataPath(const std::string& dataDir, const std::string& fileName);
