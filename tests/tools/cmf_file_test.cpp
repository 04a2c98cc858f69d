// The song writer: delta times, header words, instrument bytes in register order, and
// an event stream that reads back to the events given and stops at the end event.
#include <gtest/gtest.h>

#include "cmf_file.h"
#include "cmf_reader.h"

namespace {

// The cases sit around the points where one more byte is needed. 0x7F still fits in seven bits;
// 0x80 splits into 1 and 0, and the high bit on all but the last byte makes that 0x81 0x00.
TEST(CmfFileTest, DeltaTimesUseSevenBitsPerByteMostSignificantFirst) {
    const struct {
        uint32_t ticks;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        Bytes out;
        putDeltaTime(out, c.ticks);
        EXPECT_EQ(out, c.bytes) << c.ticks;
    }
}

// The base song of the tests below. Modulator and carrier values alternate from 1 up to 0x0B, so
// in the file each of the first eleven instrument bytes must equal its position plus one, and a
// swapped pair shows at once. The second instrument makes the count matter for the music offset.
CmfSong sampleSong() {
    CmfSong song;
    song.ticksPerSecond = 100;
    song.ticksPerBeat = 24;
    InstrumentRecord a;
    a.modulator = {.character = 0x01, .scaleLevel = 0x03, .attackDecay = 0x05, .sustainRelease = 0x07, .waveform = 0x09};
    a.carrier = {.character = 0x02, .scaleLevel = 0x04, .attackDecay = 0x06, .sustainRelease = 0x08, .waveform = 0x0A};
    a.feedbackConnection = 0x0B;
    song.instruments = {a, InstrumentRecord{}};
    // Ticks are absolute here and become differences in the file: the two events at 300 are 0
    // apart.
    song.events = {
        {.tick = 0, .status = 0xC1, .data1 = 1},
        {.tick = 0, .status = 0xB0, .data1 = 0x67, .data2 = 1},
        {.tick = 0, .status = 0x91, .data1 = 60, .data2 = 100},
        {.tick = 5, .status = 0x91, .data1 = 64, .data2 = 90},   // running status
        {.tick = 300, .status = 0x81, .data1 = 60, .data2 = 0},
        {.tick = 300, .status = 0x81, .data1 = 64, .data2 = 0},
    };
    song.endTick = 310;
    return song;
}

TEST(CmfFileTest, HeaderWordsPointAtInstrumentsAndMusic) {
    const Bytes file = encodeCmf(sampleSong());
    const ReadSong s = readSong(file);
    EXPECT_EQ(s.instrumentOffset, cmf_layout::HEADER_SIZE);
    EXPECT_EQ(s.musicOffset, cmf_layout::HEADER_SIZE + 2 * cmf_layout::INSTRUMENT_SIZE);
    EXPECT_EQ(s.ticksPerSecond, 100);
    EXPECT_EQ(s.instrumentCount, 2);
    // Bytes 0..10 in the order the driver loads them into the registers; 11..15 zero.
    for (size_t k = 0; k < 16; ++k) EXPECT_EQ(file[s.instrumentOffset + k], k < 11 ? k + 1 : 0) << k;
}

TEST(CmfFileTest, StreamReadsBackToTheEventsAndEndsWithTheEndEvent) {
    const CmfSong song = sampleSong();
    const Bytes file = encodeCmf(song);
    const ReadSong s = readSong(file);
    ASSERT_EQ(s.events.size(), song.events.size());
    for (size_t k = 0; k < s.events.size(); ++k) {
        EXPECT_EQ(s.events[k].tick, song.events[k].tick) << k;
        EXPECT_EQ(s.events[k].status, song.events[k].status) << k;
        EXPECT_EQ(s.events[k].data1, song.events[k].data1) << k;
        EXPECT_EQ(s.events[k].data2, song.events[k].data2) << k;
    }
    EXPECT_EQ(s.endTick, 310u);
    // The end event is three bytes long and must be the last thing in the file.
    EXPECT_EQ(s.endEventAt + 3, file.size());
    EXPECT_EQ((Bytes(file.end() - 3, file.end())), (Bytes{0xFF, 0x2F, 0x00}));
}

TEST(CmfFileTest, MalformedSongsAreRefused) {
    // Each copy breaks one rule. The swap puts tick 300 before tick 5, a data byte of 0x80 has the
    // bit that marks a status, 0xFF is no channel event, and an end at 299 comes before the last
    // event at 300.
    CmfSong outOfOrder = sampleSong();
    std::swap(outOfOrder.events[3], outOfOrder.events[4]);
    CmfSong highData = sampleSong();
    highData.events[2].data2 = 0x80;
    CmfSong metaEvent = sampleSong();
    metaEvent.events[0].status = 0xFF;
    CmfSong earlyEnd = sampleSong();
    earlyEnd.endTick = 299;
    CmfSong noInstruments = sampleSong();
    noInstruments.instruments.clear();
    for (const CmfSong& s : {outOfOrder, highData, metaEvent, earlyEnd, noInstruments})
        EXPECT_THROW(encodeCmf(s), std::invalid_argument);
}

}  // namespace
