// The FM song file (".CMF"): a header whose words at 6, 8, 12 and 36 give the instrument
// block, the music block, the tick rate and the instrument count; 16-byte instrument
// records; a MIDI-like event stream with variable-length delta times that ends with
// FFh 2Fh 00h. tools/ writes our songs, the sound library's sequencer plays them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cmf_layout {
constexpr std::size_t HEADER_SIZE = 40;
constexpr std::size_t INSTRUMENT_OFFSET_AT = 6;
constexpr std::size_t MUSIC_OFFSET_AT = 8;
constexpr std::size_t TICKS_PER_BEAT_AT = 10;   // ours, for readers; the sequencer ignores it
constexpr std::size_t TICKS_PER_SECOND_AT = 12;
constexpr std::size_t INSTRUMENT_COUNT_AT = 36;
constexpr std::size_t INSTRUMENT_SIZE = 16;
constexpr std::size_t INSTRUMENT_BYTES_USED = 11;   // bytes 11 to 15 of a record are not used
}  // namespace cmf_layout

// One instrument record: the operators' registers 20h, 40h, 60h, 80h, E0h in pairs
// (modulator first), then C0h.
namespace cmf_instrument_offset {
constexpr std::size_t MODULATOR_CHARACTER = 0, CARRIER_CHARACTER = 1, MODULATOR_LEVEL = 2, CARRIER_LEVEL = 3,
                      MODULATOR_ATTACK_DECAY = 4, CARRIER_ATTACK_DECAY = 5, MODULATOR_SUSTAIN_RELEASE = 6,
                      CARRIER_SUSTAIN_RELEASE = 7, MODULATOR_WAVEFORM = 8, CARRIER_WAVEFORM = 9,
                      FEEDBACK_CONNECTION = 10;
}  // namespace cmf_instrument_offset
static_assert(cmf_instrument_offset::FEEDBACK_CONNECTION + 1 == cmf_layout::INSTRUMENT_BYTES_USED);

// The song's own controllers, and the meta event that ends the stream (after FFh).
constexpr uint8_t CMF_CONTROLLER_MARKER = 0x66;
constexpr uint8_t CMF_CONTROLLER_RHYTHM = 0x67;
constexpr uint8_t CMF_CONTROLLER_BEND_UP = 0x68;
constexpr uint8_t CMF_CONTROLLER_BEND_DOWN = 0x69;
constexpr uint8_t CMF_META_EVENT = 0xFF;
constexpr uint8_t CMF_META_END_OF_TRACK = 0x2F;
