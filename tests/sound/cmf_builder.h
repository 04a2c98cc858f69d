// Builds small ".CMF" songs inside the tests: the header words the sequencer reads, a
// block of 16-byte instruments and an event stream of delta times and events.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "cmf_file.h"
#include "cmf_layout.h"

using InstrumentBytes = std::array<uint8_t, cmf_layout::INSTRUMENT_SIZE>;

// An organ-like voice that sounds at once and holds: carrier total level as given.
inline InstrumentBytes testInstrument(uint8_t carrierLevel = 0x00, uint8_t feedback = 0x06) {
    return InstrumentBytes{0x21, 0x21, 0x1A, carrierLevel, 0xF2, 0xF4, 0x25, 0x26, 0x00, 0x00, feedback, 0, 0, 0, 0, 0};
}

class CmfStream {
public:
    // A delta time (MIDI's variable-length number, as the data set's writer encodes it) and
    // then the event's bytes.
    CmfStream& at(uint32_t delta, std::initializer_list<uint8_t> event) {
        putDeltaTime(bytes_, delta);
        bytes_.insert(bytes_.end(), event);
        return *this;
    }
    CmfStream& end(uint32_t delta) { return at(delta, {CMF_META_EVENT, CMF_META_END_OF_TRACK, 0x00}); }
    CmfStream& raw(std::initializer_list<uint8_t> more) {
        bytes_.insert(bytes_.end(), more);
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

constexpr uint16_t CMF_HEADER_BYTES = cmf_layout::HEADER_SIZE;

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
    putWord(file, cmf_layout::INSTRUMENT_OFFSET_AT, CMF_HEADER_BYTES);
    putWord(file, cmf_layout::MUSIC_OFFSET_AT,
            uint16_t(CMF_HEADER_BYTES + cmf_layout::INSTRUMENT_SIZE * instruments.size()));
    putWord(file, cmf_layout::TICKS_PER_BEAT_AT, uint16_t(ticksPerSecond / 2));
    putWord(file, cmf_layout::TICKS_PER_SECOND_AT, ticksPerSecond);
    putWord(file, cmf_layout::INSTRUMENT_COUNT_AT, uint16_t(instruments.size()));
    putWord(file, 38, 120);
    for (const InstrumentBytes& instrument : instruments) file.insert(file.end(), instrument.begin(), instrument.end());
    file.insert(file.end(), stream.bytes().begin(), stream.bytes().end());
    return file;
}
