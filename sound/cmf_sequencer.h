// The CMF music sequencer: plays one ".CMF" song lying whole in memory from the timer
// interrupt 08h, with timer channel 0 at the song's tick rate, allocating the chip's
// voices to notes through the FM driver. The main line talks to it through the status
// byte and a few setters; the music control builds looping and fading on top.
#pragma once

#include <cstdint>

#include "address_space.h"
#include "cmf_layout.h"
#include "fm_driver.h"

// `musicStatus` flags.
constexpr uint8_t MUSIC_PAUSED = 0x01;
constexpr uint8_t MUSIC_STOP_REQUESTED = 0x02;
constexpr uint8_t MUSIC_PLAYING = 0x10;
constexpr uint8_t MUSIC_MARKER_SEEN = 0x20;   // during the last tick
constexpr uint8_t MUSIC_STOP_DONE = 0x40;
constexpr uint8_t MUSIC_ENDED = 0x80;

constexpr int MIDI_CHANNELS = 16;
constexpr uint8_t NO_VOICE_VALUE = 0xFF;   // voiceNote, voiceChannel, voiceInstrument: none
constexpr uint8_t MELODIC_VOICES_ALL = 9;
constexpr uint8_t MELODIC_VOICES_RHYTHM = 6;
constexpr uint8_t FIRST_RHYTHM_CHANNEL = 11;   // 11 bass drum .. 15 hi-hat
constexpr int RHYTHM_CHANNELS = 5;
constexpr uint32_t MUSIC_PIT_CLOCK = 1193180;   // input clock of timer channel 0, Hz
constexpr uint16_t MUSIC_STANDARD_RATE_MAX = 18;   // at or below: the timer keeps its 18.2 Hz

// Operator register offset and pitch voice of the rhythm channels 11 to 15.
inline constexpr uint8_t rhythmOperators[RHYTHM_CHANNELS] = {0x13, 0x14, 0x12, 0x15, 0x11};
inline constexpr uint8_t rhythmVoices[RHYTHM_CHANNELS] = {6, 7, 8, 8, 7};

extern uint8_t musicInstalled;            // 1 while the handler owns interrupt 08h
extern FarPtr musicData;                  // start of the music block
extern FarPtr musicInstruments;           // start of the instrument block
extern uint16_t musicInstrumentCount;     // header word 36; nothing checks against it
extern uint16_t musicTicksPerSecond;
extern FarPtr musicPosition;              // next byte of the stream
extern uint32_t musicDataEnd;             // physical address just past the stream's last byte
extern uint32_t musicInstrumentsEnd;      // physical address just past the last readable record byte
extern uint32_t musicDelay;               // ticks still to wait before the next events
extern uint8_t musicStatus;               // MUSIC_* flags; 0 only before the first start
extern uint8_t musicNoteSounded;          // 1 once the song started last has struck a note
extern uint8_t musicMarker;               // value of the last marker controller
extern uint8_t musicAttenuation;          // 0..63, added to every note's level (the fade)
extern uint8_t runningStatus;             // last status byte; kept from song to song
extern uint8_t channelInstrument[MIDI_CHANNELS];
extern int8_t channelBend[MIDI_CHANNELS];     // 128 units a semitone
extern uint8_t voiceAge[FM_VOICES];       // 0 sounding; 1 or more free, growing while free
extern uint8_t voiceChannel[FM_VOICES];
extern uint8_t voiceInstrument[FM_VOICES];
extern uint8_t voiceNote[FM_VOICES];
extern uint8_t melodicVoices;             // 9, or 6 in rhythm mode
extern FarPtr savedTimerVector;           // interrupt 08h as found at the start

// 0 started; 1 or 2 the FM chip's answer; 3 a song is installed already (nothing
// changes). `songBytes` is the length of the file at `song`: nothing past it is read.
uint8_t startCmfSong(FarPtr song, uint32_t songBytes);
uint8_t startSequencer();   // the same, with the pointers set
void requestMusicStop();
void setMusicAttenuation(uint8_t value);
uint8_t getMusicStatus();
uint8_t stopMusicTimer();   // releases the timer at once; returns musicInstalled (0)
uint8_t isMusicTimerInstalled();

// Part of the interface though no program calls them. The table and the stream are
// bounded by the count of records and the byte count given.
uint8_t setInstrumentTable(FarPtr instruments, uint16_t count);
uint8_t setMusicData(FarPtr data, uint32_t bytes);
void setMusicTempo(uint16_t ticksPerSecond);
void setMusicPause(uint8_t flag);
uint8_t takeMusicMarker();

void restoreTimer();
void musicTimerInterrupt();
