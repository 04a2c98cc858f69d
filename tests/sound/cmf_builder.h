// Builds small ".CMF" songs inside the tests: the header words the sequencer reads, a
// block of 16-byte instruments and an event stream of delta times and events.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

using InstrumentBytes = std::array<uint8_t, 16>;

// An organ-like voice that sounds at once and holds: carrier total level as given.
inline InstrumentBytes testInstrument(uint8_t carrierLevel = 0x00, uint8_t feedback = 0x06) {
    return InstrumentBytes{0x21, 0x21, 0x1A, carrierLevel, 0xF2, 0xF4, 0x25, 0x26, 0x00, 0x00, feedback, 0, 0, 0, 0, 0};
}

class CmfStream {
public:
    // A delta time (MIDI's variable-length number) and then the event's bytes.
    CmfStream& at(uint32_t delta, std::initializer_list<uint8_t> event) {
        uint8_t groups[5];
        int n = 0;
        do {
            groups[n++] = uint8_t(delta & 0x7F);
            delta >>= 7;
        } while (delta);
        while (n-- > 0) bytes_.push_back(uint8_t(groups[n] | (n ? 0x80 : 0)));
        bytes_.insert(bytes_.end(), event);
        return *this;
    }
    CmfStream& end(uint32_t delta) { return at(delta, {0xFF, 0x2F, 0x00}); }
    CmfStream& raw(std::initializer_list<uint8_t> more) {
        bytes_.insert(bytes_.end(), more);
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

constexpr uint16_t CMF_HEADER_BYTES = 40;

inline void putWord(std::vector<uint8_t>& file, size_t at, uint16_t value) {
    file[at] = uint8_t(value);
    file[at + 1] = uint8_t(value >> 8);
}

inline std::vector<uint8_t> buildCmf(uint16_t ticksPerSecond, const std::vector<InstrumentBytes>& instruments,
                                     const CmfStream& stream) {
    std::vector<uint8_t> file(CMF_HEADER_BYTES, 0);
    file[0] = 'C';
    file[1] = 'T';
    file[2] = 'M';
    file[3] = 'F';
    putWord(file, 4, 0x0101);
    putWord(file, 6, CMF_HEADER_BYTES);
    putWord(file, 8, uint16_t(CMF_HEADER_BYTES + 16 * instruments.size()));
    putWord(file, 10, uint16_t(ticksPerSecond / 2));
    putWord(file, 12, ticksPerSecond);
    putWord(file, 36, uint16_t(instruments.size()));
    putWord(file, 38, 120);
    for (const InstrumentBytes& instrument : instruments) file.insert(file.end(), instrument.begin(), instrument.end());
    file.insert(file.end(), stream.bytes().begin(), stream.bytes().end());
    return file;
}
