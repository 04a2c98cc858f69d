// Little-endian field output and whole-file writing shared by every data-set writer.
#include "byte_writer.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

// Appends fields to a growing buffer, patches or reads numbers at fixed offsets, and moves whole
// buffers to and from disk. The wider and signed accessors all go through the 16-bit pair, so byte
// order is settled in one place. Offsets are checked by at(), which throws std::out_of_range and
// never grows the buffer.
void ByteWriter::u8(uint8_t value) { out_.push_back(value); }

void ByteWriter::bytes(const uint8_t* data, size_t count) { out_.insert(out_.end(), data, data + count); }

void ByteWriter::fill(uint8_t value, size_t count) { out_.insert(out_.end(), count, value); }

void ByteWriter::text(const std::string& value, size_t width) {
    // One byte is kept for a terminating zero: in a field of 8, "ABC" is followed by five zeros,
    // and eight characters throw.
    if (value.size() + 1 > width) throw std::invalid_argument("text does not fit its field: " + value);
    bytes(reinterpret_cast<const uint8_t*>(value.data()), value.size());
    fill(0, width - value.size());
}

void putU16At(Bytes& out, size_t offset, uint16_t value) {
    // Low byte first: 0x1234 is stored as 34 12.
    out.at(offset) = uint8_t(value & 0xFF);
    out.at(offset + 1) = uint8_t(value >> 8);
}

void putI16At(Bytes& out, size_t offset, int16_t value) { putU16At(out, offset, uint16_t(value)); }

void putU32At(Bytes& out, size_t offset, uint32_t value) {
    putU16At(out, offset, uint16_t(value & 0xFFFF));
    putU16At(out, offset + 2, uint16_t(value >> 16));
}

uint16_t getU16At(const Bytes& in, size_t offset) { return uint16_t(in.at(offset) | (in.at(offset + 1) << 8)); }

int16_t getI16At(const Bytes& in, size_t offset) { return int16_t(getU16At(in, offset)); }

uint32_t getU32At(const Bytes& in, size_t offset) {
    return uint32_t(getU16At(in, offset)) | (uint32_t(getU16At(in, offset + 2)) << 16);
}

bool writeFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing here lets a failed write show in the result; the destructor would drop the error.
    return bool(out.flush());
}

Bytes readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!in) return {};
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string dataPath(const std::string& dataDir, const std::string& fileName) {
    if (dataDir.empty() || dataDir.back() == '/') return dataDir + fileName;
    return dataDir + "/" + fileName;
}
