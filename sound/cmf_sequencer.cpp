// The CMF sequencer: song start and release of the timer, and the timer interrupt
// handler that reads the event stream and drives the chip's voices. Every read of the
// song is bounded by the loaded file, whatever its header and stream say.
#include "cmf_sequencer.h"

#include <algorithm>

#include "interrupts.h"
#include "opl2.h"
#include "pic.h"
#include "pit.h"
#include "ports.h"

uint8_t musicInstalled = 0;
FarPtr musicData;
FarPtr musicInstruments;
uint16_t musicInstrumentCount = 0;
uint16_t musicTicksPerSecond = 0;
FarPtr musicPosition;
uint32_t musicDataEnd = 0;
uint32_t musicInstrumentsEnd = 0;
uint32_t musicDelay = 0;
uint8_t musicStatus = 0;
uint8_t musicNoteSounded = 0;
uint8_t musicMarker = 0;
uint8_t musicAttenuation = 0;
uint8_t runningStatus = 0;
uint8_t channelInstrument[MIDI_CHANNELS];
int8_t channelBend[MIDI_CHANNELS];
uint8_t voiceAge[FM_VOICES];
uint8_t voiceChannel[FM_VOICES];
uint8_t voiceInstrument[FM_VOICES];
uint8_t voiceNote[FM_VOICES];
uint8_t melodicVoices = MELODIC_VOICES_ALL;
FarPtr savedTimerVector;

namespace {

constexpr uint8_t TIMER_VECTOR = 0x08;
constexpr uint16_t FAR_OFFSET_LIMIT = 0xFFF8;   // past it a pointer is normalised first
constexpr uint8_t MAX_LEVEL = 0x3F;
constexpr uint8_t RHYTHM_MODE_ON = 0x20;
constexpr uint8_t OLDEST_AGE = 0xFF;

constexpr uint8_t EVENT_NOTE_OFF = 0x80;
constexpr uint8_t EVENT_NOTE_ON = 0x90;
constexpr uint8_t EVENT_AFTERTOUCH = 0xA0;
constexpr uint8_t EVENT_CONTROLLER = 0xB0;
constexpr uint8_t EVENT_PROGRAM = 0xC0;
constexpr uint8_t EVENT_CHANNEL_PRESSURE = 0xD0;
constexpr uint8_t EVENT_PITCH_WHEEL = 0xE0;
constexpr uint8_t EVENT_SYSTEM = 0xF0;

FarPtr farAdvance(FarPtr p, uint32_t bytes) {
    if (uint32_t(p.offset) + bytes > FAR_OFFSET_LIMIT) return farAdd(p, bytes);
    return FarPtr{p.segment, uint16_t(p.offset + bytes)};
}

// The stream ends at the end event or at the last byte of the loaded file, whichever
// comes first; a read past the file ends the song as the end event would.
bool peekStreamByte(uint8_t& byte) {
    if (physicalAddress(musicPosition) >= musicDataEnd) return false;
    byte = *memoryAt(musicPosition);
    return true;
}

bool takeStreamByte(uint8_t& byte) {
    if (!peekStreamByte(byte)) return false;
    musicPosition = farAdvance(musicPosition, 1);
    return true;
}

bool takeStreamBytes(uint8_t& d1, uint8_t& d2) { return takeStreamByte(d1) && takeStreamByte(d2); }

bool readDeltaTime(uint32_t& ticks) {
    ticks = 0;
    uint8_t byte = 0;
    do {
        if (!takeStreamByte(byte)) return false;
        ticks = ticks << 7 | (byte & 0x7F);
    } while (byte & 0x80);
    return true;
}

bool songEnds() {
    musicStatus |= MUSIC_ENDED;
    return false;
}

void writeTimerDivisor(uint16_t divisor) {
    outPort(PIT_CHANNEL0_PORT, uint8_t(divisor));
    outPort(PIT_CHANNEL0_PORT, uint8_t(divisor >> 8));
}

// The program's record, when all of it lies in what was loaded. A program past the
// instrument block is still read from the file, as nothing checks programs against the
// count; one past the file has no record, and its notes are dropped.
bool instrumentRecord(uint8_t program, FarPtr& record) {
    record = farAdvance(musicInstruments, uint32_t(program) * FM_INSTRUMENT_BYTES);
    return physicalAddress(record) + FM_INSTRUMENT_BYTES <= musicInstrumentsEnd;
}

uint8_t noteLevel(const FmInstrument& instrument, uint8_t velocity) {
    int row = (instrument.carrierLevel & 0x3F) >> 4;
    int column = (velocity & 0x7F) >> 4;   // a stray velocity byte with bit 7 stays in the table
    uint8_t level = uint8_t(fmLevelTable[row][column] + musicAttenuation);
    return std::min(level, MAX_LEVEL);
}

void writeLevel(uint8_t op, uint8_t level) {
    uint8_t reg = uint8_t(FM_REG_LEVEL + op);
    writeFmRegister(reg, uint8_t((fmShadow[reg] & 0xC0) + level));
}

bool isMelodic(uint8_t channel) { return melodicVoices == MELODIC_VOICES_ALL || channel < FIRST_RHYTHM_CHANNEL; }

// Free voices age with every note event; the age stops at its top, since a wrap to 0
// would mark a free voice as sounding.
void ageFreeVoices() {
    for (uint8_t v = 0; v < melodicVoices; ++v)
        if (voiceAge[v] != 0 && voiceAge[v] != OLDEST_AGE) ++voiceAge[v];
}

int soundingVoice(uint8_t channel, uint8_t note) {
    for (uint8_t v = 0; v < melodicVoices; ++v)
        if (voiceAge[v] == 0 && voiceChannel[v] == channel && voiceNote[v] == note) return v;
    return -1;
}

void noteOnMelodic(uint8_t channel, uint8_t note, uint8_t velocity) {
    FarPtr record;
    if (!instrumentRecord(channelInstrument[channel], record)) return;
    int found = soundingVoice(channel, note);
    if (found < 0) {
        ageFreeVoices();
        for (uint8_t v = 0; v < melodicVoices; ++v)
            if (voiceAge[v] != 0 && (found < 0 || voiceAge[v] > voiceAge[found])) found = v;
        if (found < 0) return;   // every voice sounds: the note is dropped
        voiceAge[found] = 0;
        voiceChannel[found] = channel;
        if (voiceInstrument[found] != channelInstrument[channel]) {
            voiceInstrument[found] = channelInstrument[channel];
            setVoiceInstrument(uint8_t(found), record);
        }
    }
    uint8_t voice = uint8_t(found);
    voiceNote[voice] = note;
    writeFmRegister(uint8_t(FM_REG_KEY_BLOCK + voice), 0);   // key off first: a sounding voice attacks again
    writeLevel(fmCarrierOffsets[voice], noteLevel(readFmInstrument(record), velocity));
    playVoiceNote(voice, note, channelBend[channel]);
    musicNoteSounded = 1;
}

void noteOnRhythm(uint8_t channel, uint8_t note, uint8_t velocity) {
    FarPtr record;
    if (!instrumentRecord(channelInstrument[channel], record)) return;
    int r = channel - FIRST_RHYTHM_CHANNEL;
    uint8_t op = rhythmOperators[r];
    uint8_t voice = rhythmVoices[r];
    FmInstrument instrument = readFmInstrument(record);
    if (channel == FIRST_RHYTHM_CHANNEL) {
        setVoiceInstrument(voice, record);
    } else {
        // One operator sounds these drums: it takes the modulator's settings.
        writeFmRegister(uint8_t(FM_REG_CHARACTER + op), instrument.modulatorCharacter);
        writeFmRegister(uint8_t(FM_REG_LEVEL + op), instrument.modulatorLevel);
        writeFmRegister(uint8_t(FM_REG_ATTACK_DECAY + op), instrument.modulatorAttackDecay);
        writeFmRegister(uint8_t(FM_REG_SUSTAIN_RELEASE + op), instrument.modulatorSustainRelease);
        writeFmRegister(uint8_t(FM_REG_WAVEFORM + op), instrument.modulatorWaveform);
    }
    writeFmRegister(uint8_t(FM_REG_KEY_BLOCK + voice), 0);
    writeLevel(op, noteLevel(instrument, velocity));
    setVoiceFrequency(voice, note, 0);
    writeFmRegister(FM_REG_RHYTHM, uint8_t(fmShadow[FM_REG_RHYTHM] | 1u << (15 - channel)));
    musicNoteSounded = 1;
}

void noteOff(uint8_t channel, uint8_t note) {
    ageFreeVoices();
    if (!isMelodic(channel)) {
        writeFmRegister(FM_REG_RHYTHM, uint8_t(fmShadow[FM_REG_RHYTHM] & ~(1u << (15 - channel))));
        return;
    }
    int voice = soundingVoice(channel, note);
    if (voice < 0) return;
    setVoiceFrequency(uint8_t(voice), note, channelBend[channel]);
    voiceAge[voice] = 1;
}

void noteOn(uint8_t channel, uint8_t note, uint8_t velocity) {
    if (velocity == 0) {
        noteOff(channel, note);
    } else if (isMelodic(channel)) {
        noteOnMelodic(channel, note, velocity);
    } else {
        noteOnRhythm(channel, note, velocity);
    }
}

void controller(uint8_t channel, uint8_t number, uint8_t value) {
    switch (number) {
    case CMF_CONTROLLER_MARKER:
        musicMarker = value;
        musicStatus |= MUSIC_MARKER_SEEN;
        return;
    case CMF_CONTROLLER_RHYTHM:
        melodicVoices = value ? MELODIC_VOICES_RHYTHM : MELODIC_VOICES_ALL;
        writeFmRegister(FM_REG_RHYTHM, value ? RHYTHM_MODE_ON : 0);
        return;
    case CMF_CONTROLLER_BEND_UP:
    case CMF_CONTROLLER_BEND_DOWN: {
        int8_t bend = number == CMF_CONTROLLER_BEND_UP ? int8_t(value) : int8_t(-int(value));
        channelBend[channel] = bend;
        for (uint8_t v = 0; v < melodicVoices; ++v)
            if (voiceAge[v] == 0 && voiceChannel[v] == channel) playVoiceNote(v, voiceNote[v], bend);
        return;
    }
    default:
        return;
    }
}

// One event at musicPosition; false when the song has ended (its end event, or the
// file ran out within the event).
bool interpretEvent() {
    uint8_t byte = 0;
    if (!peekStreamByte(byte)) return songEnds();
    if (byte & 0x80) {
        runningStatus = byte;
        musicPosition = farAdvance(musicPosition, 1);
    }
    uint8_t channel = runningStatus & 0x0F;
    uint8_t d1 = 0, d2 = 0;
    switch (runningStatus & 0xF0) {
    case EVENT_NOTE_OFF:
        if (!takeStreamBytes(d1, d2)) return songEnds();
        noteOff(channel, d1);
        return true;
    case EVENT_NOTE_ON:
        if (!takeStreamBytes(d1, d2)) return songEnds();
        noteOn(channel, d1, d2);
        return true;
    case EVENT_CONTROLLER:
        if (!takeStreamBytes(d1, d2)) return songEnds();
        controller(channel, d1, d2);
        return true;
    case EVENT_PROGRAM:
        if (!takeStreamByte(d1)) return songEnds();
        channelInstrument[channel] = d1;   // sounding voices keep theirs
        return true;
    case EVENT_CHANNEL_PRESSURE:
        return takeStreamByte(d1) || songEnds();
    case EVENT_AFTERTOUCH:
    case EVENT_PITCH_WHEEL:   // bends come only from controllers 68h and 69h
        return takeStreamBytes(d1, d2) || songEnds();
    case EVENT_SYSTEM:
        if (!takeStreamBytes(d1, d2)) return songEnds();
        // The end: what follows it lies outside the song, so the tick stops here.
        if (d1 == CMF_META_END_OF_TRACK) return songEnds();
        return true;
    default:   // no status byte was ever read: nothing is consumed
        return true;
    }
}

}  // namespace

uint8_t startCmfSong(FarPtr song, uint32_t songBytes) {
    if (musicInstalled) return 3;
    uint32_t base = physicalAddress(song);
    auto headerWord = [&](uint16_t at) -> uint16_t { return at + 2u <= songBytes ? peekWord(base + at) : 0; };
    musicInstruments = farAdvance(song, headerWord(cmf_layout::INSTRUMENT_OFFSET_AT));
    musicData = farAdvance(song, headerWord(cmf_layout::MUSIC_OFFSET_AT));
    musicInstrumentCount = headerWord(cmf_layout::INSTRUMENT_COUNT_AT);
    musicTicksPerSecond = headerWord(cmf_layout::TICKS_PER_SECOND_AT);
    musicInstrumentsEnd = base + songBytes;
    musicDataEnd = base + songBytes;
    return startSequencer();
}

uint8_t startSequencer() {
    if (musicInstalled) return 3;
    uint8_t chip = initFmChip();
    if (chip != 0) return chip;
    writeFmRegister(FM_REG_TEST, FM_WAVE_SELECT_ENABLE);
    savedTimerVector = getInterruptVector(TIMER_VECTOR);

    bool wasEnabled = interruptsEnabled();
    disableInterrupts();
    musicPosition = musicData;
    musicAttenuation = 0;
    musicMarker = 0;
    musicNoteSounded = 0;
    melodicVoices = MELODIC_VOICES_ALL;
    std::fill(channelBend, channelBend + MIDI_CHANNELS, int8_t(0));
    std::fill(channelInstrument, channelInstrument + MIDI_CHANNELS, uint8_t(0));
    std::fill(voiceAge, voiceAge + FM_VOICES, uint8_t(1));
    std::fill(voiceNote, voiceNote + FM_VOICES, NO_VOICE_VALUE);
    std::fill(voiceInstrument, voiceInstrument + FM_VOICES, NO_VOICE_VALUE);
    std::fill(voiceChannel, voiceChannel + FM_VOICES, NO_VOICE_VALUE);
    // An empty stream leaves 0: the first tick finds no event and ends the song.
    if (!readDeltaTime(musicDelay)) musicDelay = 0;
    if (musicTicksPerSecond > MUSIC_STANDARD_RATE_MAX) writeTimerDivisor(uint16_t(MUSIC_PIT_CLOCK / musicTicksPerSecond));
    setInterruptVector(TIMER_VECTOR, handlerAddress(musicTimerInterrupt));
    musicInstalled = 1;
    musicStatus = MUSIC_PLAYING;
    if (wasEnabled) enableInterrupts();
    return 0;
}

void requestMusicStop() { musicStatus |= MUSIC_STOP_REQUESTED; }

void setMusicAttenuation(uint8_t value) { musicAttenuation = value & 0x3F; }

uint8_t getMusicStatus() { return musicStatus; }

uint8_t stopMusicTimer() {
    if (musicInstalled) restoreTimer();
    return musicInstalled;
}

uint8_t isMusicTimerInstalled() { return musicInstalled; }

uint8_t setInstrumentTable(FarPtr instruments, uint16_t count) {
    if (musicInstalled) return 0;
    musicInstruments = instruments;
    musicInstrumentCount = count;
    musicInstrumentsEnd = physicalAddress(instruments) + uint32_t(count) * FM_INSTRUMENT_BYTES;
    return 1;
}

uint8_t setMusicData(FarPtr data, uint32_t bytes) {
    if (musicInstalled) return 0;
    musicData = data;
    musicDataEnd = physicalAddress(data) + bytes;
    return 1;
}

void setMusicTempo(uint16_t ticksPerSecond) {
    musicTicksPerSecond = ticksPerSecond;
    if (!musicInstalled || ticksPerSecond <= MUSIC_STANDARD_RATE_MAX) return;
    bool wasEnabled = interruptsEnabled();
    disableInterrupts();
    writeTimerDivisor(uint16_t(MUSIC_PIT_CLOCK / ticksPerSecond));
    if (wasEnabled) enableInterrupts();
}

void setMusicPause(uint8_t flag) {
    if (flag)
        musicStatus |= MUSIC_PAUSED;
    else
        musicStatus &= uint8_t(~MUSIC_PAUSED);
}

uint8_t takeMusicMarker() {
    uint8_t marker = musicMarker;
    musicMarker = 0;
    return marker;
}

// Called from the handler too, where interrupts must stay off until it returns: the
// flag is put back as found rather than set.
void restoreTimer() {
    bool wasEnabled = interruptsEnabled();
    disableInterrupts();
    writeTimerDivisor(0);   // 65536: the standard 18.2 Hz
    setInterruptVector(TIMER_VECTOR, savedTimerVector);
    musicInstalled = 0;
    musicStatus &= uint8_t(~MUSIC_PLAYING);
    if (wasEnabled) enableInterrupts();
}

// The previous handler is never chained: while a song plays the system's own tick
// (the time of day) stands still, as it did on the machine.
void musicTimerInterrupt() {
    outPort(PIC_COMMAND_PORT, PIC_EOI);
    musicStatus &= uint8_t(~MUSIC_MARKER_SEEN);
    if (musicStatus & MUSIC_STOP_REQUESTED) musicStatus |= MUSIC_STOP_DONE;
    if (musicStatus & (MUSIC_PAUSED | MUSIC_STOP_REQUESTED | MUSIC_STOP_DONE | MUSIC_ENDED)) {
        if (musicStatus & (MUSIC_STOP_REQUESTED | MUSIC_STOP_DONE | MUSIC_ENDED)) restoreTimer();
        silenceFm();
        return;
    }
    if (musicDelay != 0 && --musicDelay != 0) return;
    do {
        if (!interpretEvent()) return;
        if (!readDeltaTime(musicDelay)) {
            songEnds();
            return;
        }
    } while (musicDelay == 0);
}
