// Encodes FM songs: header, instrument records field by field, and the event stream.
#include "cmf_file.h"

#include <stdexcept>

using namespace cmf_layout;

namespace {

// Turns a song into one byte vector: a zeroed header whose fields are patched in by offset, the
// instrument records, then delta-timed events closed by an end event. encodeCmf drives the work
// and the helpers append to the same vector, so the order of the calls is the file layout. Bad
// input throws before anything reaches the disk.
constexpr uint8_t SIGNATURE[4] = {'Q', 'O', 'R', 'M'};   // ours; nothing reads it
constexpr uint16_t FORMAT_VERSION = 0x0101;
constexpr uint8_t END_EVENT[3] = {CMF_META_EVENT, CMF_META_END_OF_TRACK, 0x00};

void putInstrument(ByteWriter& w, const InstrumentRecord& in) {
    using namespace cmf_instrument_offset;
    uint8_t record[INSTRUMENT_SIZE] = {};   // the unused bytes stay zero
    record[MODULATOR_CHARACTER] = in.modulator.character;
    record[CARRIER_CHARACTER] = in.carrier.character;
    record[MODULATOR_LEVEL] = in.modulator.scaleLevel;
    record[CARRIER_LEVEL] = in.carrier.scaleLevel;
    record[MODULATOR_ATTACK_DECAY] = in.modulator.attackDecay;
    record[CARRIER_ATTACK_DECAY] = in.carrier.attackDecay;
    record[MODULATOR_SUSTAIN_RELEASE] = in.modulator.sustainRelease;
    record[CARRIER_SUSTAIN_RELEASE] = in.carrier.sustainRelease;
    record[MODULATOR_WAVEFORM] = in.modulator.waveform;
    record[CARRIER_WAVEFORM] = in.carrier.waveform;
    record[FEEDBACK_CONNECTION] = in.feedbackConnection;
    w.bytes(record, INSTRUMENT_SIZE);
}

}  // namespace

size_t midiDataBytes(uint8_t status) {
    // The low nibble is the channel: C5h masks to C0h and gives one data byte, 95h to 90h and
    // gives two.
    const uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

void putDeltaTime(Bytes& out, uint32_t ticks) {
    // Four groups of 7 bits hold 28 bits, so this limit also keeps n inside groups.
    if (ticks >= (1u << 28)) throw std::invalid_argument("delta time beyond four bytes");
    uint8_t groups[4];
    int n = 0;
    // Collects the lowest group first; testing at the end gives a delta of 0 its one byte. 200
    // splits into 48h and 01h and goes out as 81h 48h, bit 7 marking that more follows.
    do {
        groups[n++] = uint8_t(ticks & 0x7F);
        ticks >>= 7;
    } while (ticks);
    while (n > 1) out.push_back(uint8_t(groups[--n] | 0x80));
    out.push_back(groups[0]);
}

Bytes encodeCmf(const CmfSong& song) {
    if (song.instruments.empty()) throw std::invalid_argument("a song needs at least one instrument");
    Bytes out;
    ByteWriter w(out);
    w.bytes(SIGNATURE, sizeof SIGNATURE);
    w.u16(FORMAT_VERSION);
    // The header needs its full size here, because the fields below are patched into it and the
    // instruments are appended right behind it.
    w.fill(0, HEADER_SIZE - w.size());
    const size_t instrumentOffset = HEADER_SIZE;
    const size_t musicOffset = instrumentOffset + song.instruments.size() * INSTRUMENT_SIZE;
    putU16At(out, INSTRUMENT_OFFSET_AT, uint16_t(instrumentOffset));
    // The cast can cut a large offset, but the file is at least that long, so the size check at
    // the end then throws.
    putU16At(out, MUSIC_OFFSET_AT, uint16_t(musicOffset));
    putU16At(out, TICKS_PER_BEAT_AT, song.ticksPerBeat);
    putU16At(out, TICKS_PER_SECOND_AT, song.ticksPerSecond);
    putU16At(out, INSTRUMENT_COUNT_AT, uint16_t(song.instruments.size()));
    for (const InstrumentRecord& in : song.instruments) putInstrument(w, in);

    uint32_t now = 0;
    uint8_t running = 0;
    for (const SongEvent& e : song.events) {
        // Without this check the unsigned subtraction below would wrap to a huge delta.
        if (e.tick < now) throw std::invalid_argument("song events out of order");
        if (e.status < 0x80 || e.status >= 0xF0) throw std::invalid_argument("not a channel event");
        const size_t data = midiDataBytes(e.status);
        if ((e.data1 & 0x80) || (data == 2 && (e.data2 & 0x80))) throw std::invalid_argument("data byte above 127");
        putDeltaTime(out, e.tick - now);
        now = e.tick;
        // running starts at 0, which no accepted status equals, so the first event carries its
        // status byte.
        if (e.status != running) w.u8(e.status);
        running = e.status;
        w.u8(e.data1);
        if (data == 2) w.u8(e.data2);
    }
    if (song.endTick < now) throw std::invalid_argument("the end comes before the last event");
    // The end event has a delta of its own, so silence after the last event is kept.
    putDeltaTime(out, song.endTick - now);
    w.bytes(END_EVENT, sizeof END_EVENT);
    if (out.size() > 0xFFFF) throw std::invalid_argument("song beyond 64 KB");
    return out;
}

bool writeCmfFile(const std::string& path, const CmfSong& song) { return writeFileBytes(path, encodeCmf(song)); }
