// The sample card's DSP. Playback is kept as a position in time: byte k of a block
// sounds from start + k periods on, so the renderer can take the bytes from DMA and
// output them for any stretch of audio, and the end of the block is one timed event.
#include "sample_card.h"

#include <initializer_list>

#include "audio.h"
#include "clock.h"
#include "dma.h"
#include "opl2.h"
#include "pic.h"
#include "ports.h"

namespace {

// The DSP answers a reset after a short while, as the real one took about 100 us;
// the drivers poll for it.
constexpr MachineNs DSP_RESET_ANSWER_NS = 20 * NS_PER_US;
// After a byte the DSP is busy for a moment, and it is busy briefly in every cycle of
// its own loop even when idle, which is what lets a driver wait for the bit to rise.
constexpr MachineNs DSP_WRITE_BUSY_NS = 2 * NS_PER_US;
constexpr MachineNs DSP_BUSY_CYCLE_NS = 16 * NS_PER_US;
constexpr MachineNs DSP_BUSY_WINDOW_NS = 2 * NS_PER_US;
constexpr int DSP_QUEUE_SIZE = 8;
// An 8-bit sample step in the 16-bit mix; leaves head room for the FM chip.
constexpr int32_t SAMPLE_LEVEL_SCALE = 64;

struct Block {
    bool active = false;
    bool paused = false;
    uint32_t length = 0;            // bytes in the block
    uint32_t bytesTaken = 0;        // bytes pulled from DMA so far
    uint32_t periodNs = 0;          // one byte's time at the block's rate
    uint32_t bytesAtSegment = 0;    // byte sounding when the current run began
    MachineNs segmentStartNs = 0;   // when that run began (start or continue)
};

struct DspState {
    SampleCardSettings settings;
    bool resetHigh = false;         // 1 written to +6 and not yet 0
    bool resetAnswerDue = false;    // AAh arrives at resetAnswerNs
    MachineNs resetAnswerNs = 0;
    uint8_t queue[DSP_QUEUE_SIZE] = {};   // answers waiting at +0Ah
    int queueHead = 0, queueCount = 0;
    uint8_t lastRead = 0xFF;        // +0Ah with nothing waiting repeats the last byte
    uint8_t command = 0;            // command collecting its argument bytes
    int argumentsWanted = 0;
    int argumentsHave = 0;
    uint8_t arguments[2] = {};
    MachineNs busyUntilNs = 0;
    uint8_t timeConstant = 0;
    bool speakerOn = false;
    bool interruptPending = false;  // line raised, not yet acknowledged at +0Eh
    Block block;
    int32_t level = 0;              // what the output sounds now, signed
    uint32_t bytesPlayed = 0;
    int blocksStarted = 0;
    SampleCardBlock blockLog[SAMPLE_CARD_BLOCK_LOG] = {};
};
DspState dsp;

uint16_t port(uint16_t offset) { return uint16_t(dsp.settings.basePort + offset); }

void pushAnswer(uint8_t value) {
    if (dsp.queueCount == DSP_QUEUE_SIZE) return;   // the real FIFO overruns too
    dsp.queue[(dsp.queueHead + dsp.queueCount) % DSP_QUEUE_SIZE] = value;
    ++dsp.queueCount;
}

void settleReset() {
    if (dsp.resetAnswerDue && machineTimeNs() >= dsp.resetAnswerNs) {
        dsp.resetAnswerDue = false;
        pushAnswer(DSP_RESET_ANSWER);
    }
}

void raiseLine() {
    // The line stays high until acknowledged: a second request in between is no edge.
    if (dsp.interruptPending) return;
    dsp.interruptPending = true;
    picRaiseLine(dsp.settings.line);
}

// The byte that sounds at `timeNs`, counted from the block's start (capped at its end).
uint32_t bytesDueAt(MachineNs timeNs) {
    const Block& b = dsp.block;
    if (b.paused) return b.bytesTaken;
    MachineNs elapsed = timeNs > b.segmentStartNs ? timeNs - b.segmentStartNs : 0;
    uint64_t due = uint64_t(b.bytesAtSegment) + elapsed / b.periodNs + 1;
    return due < b.length ? uint32_t(due) : b.length;
}

void takeBytesUpTo(uint32_t due) {
    Block& b = dsp.block;
    while (b.bytesTaken < due) {
        uint8_t value = 0x80;
        // A channel that gives nothing leaves the output where it was.
        if (dmaChannel1ReadByte(value)) {
            dsp.level = (int32_t(value) - 128) * SAMPLE_LEVEL_SCALE;
            ++dsp.bytesPlayed;
        }
        ++b.bytesTaken;
    }
}

void render(int32_t* mix, size_t frames) {
    if (!dsp.block.active || dsp.block.paused) return;
    uint64_t frame = audioFramesRendered();
    for (size_t i = 0; i < frames; ++i, ++frame) {
        takeBytesUpTo(bytesDueAt(MachineNs(frame * NS_PER_S / AUDIO_RATE_HZ)));
        if (dsp.speakerOn) mix[i] += dsp.level;
    }
}

void onBlockEnd();

void armBlockEnd() {
    const Block& b = dsp.block;
    MachineNs endNs = b.segmentStartNs + MachineNs(b.length - b.bytesAtSegment) * b.periodNs;
    armTimedEvent(TimedEventId::SampleCard, endNs, onBlockEnd);
}

void onBlockEnd() {
    audioCatchUp();
    takeBytesUpTo(dsp.block.length);   // bytes too short for any audio frame
    dsp.block = {};
    dsp.level = 0;
    raiseLine();
}

void stopBlock() {
    cancelTimedEvent(TimedEventId::SampleCard);
    dsp.block = {};
    dsp.level = 0;
}

void startBlock(uint16_t lengthMinus1) {
    DmaChannelView channel = dmaChannel1();
    if (dsp.blocksStarted < SAMPLE_CARD_BLOCK_LOG)
        dsp.blockLog[dsp.blocksStarted] =
            SampleCardBlock{uint32_t(channel.page) << 16 | channel.address, lengthMinus1, dsp.timeConstant};
    ++dsp.blocksStarted;
    dsp.block = Block{.active = true,
                      .paused = false,
                      .length = uint32_t(lengthMinus1) + 1,
                      .bytesTaken = 0,
                      .periodNs = uint32_t(256 - dsp.timeConstant) * uint32_t(NS_PER_US),
                      .bytesAtSegment = 0,
                      .segmentStartNs = machineTimeNs()};
    armBlockEnd();
}

void pauseBlock() {
    Block& b = dsp.block;
    if (!b.active || b.paused) return;
    takeBytesUpTo(bytesDueAt(machineTimeNs()));
    b.bytesAtSegment = b.bytesTaken > 0 ? b.bytesTaken - 1 : 0;
    b.paused = true;
    cancelTimedEvent(TimedEventId::SampleCard);
}

void continueBlock() {
    Block& b = dsp.block;
    if (!b.active || !b.paused) return;
    b.paused = false;
    b.segmentStartNs = machineTimeNs();
    armBlockEnd();
}

void runCommand() {
    switch (dsp.command) {
    case DSP_CMD_DMA_OUTPUT_8:
        startBlock(uint16_t(dsp.arguments[0] | dsp.arguments[1] << 8));
        break;
    case DSP_CMD_TIME_CONSTANT:
        dsp.timeConstant = dsp.arguments[0];
        break;
    case DSP_CMD_HALT_DMA:
        pauseBlock();
        break;
    case DSP_CMD_CONTINUE_DMA:
        continueBlock();
        break;
    case DSP_CMD_SPEAKER_ON:
        dsp.speakerOn = true;
        break;
    case DSP_CMD_SPEAKER_OFF:
        dsp.speakerOn = false;
        break;
    case DSP_CMD_IDENTIFY:
        pushAnswer(uint8_t(~dsp.arguments[0]));
        break;
    case DSP_CMD_VERSION:
        pushAnswer(dsp.settings.versionMajor);
        pushAnswer(dsp.settings.versionMinor);
        break;
    case DSP_CMD_RAISE_INTERRUPT:
        if (dsp.settings.requestDelayUs == 0)
            raiseLine();
        else
            armTimedEvent(TimedEventId::SampleCardRequest,
                          machineTimeNs() + MachineNs(dsp.settings.requestDelayUs) * NS_PER_US, raiseLine);
        break;
    default:
        break;   // commands the programs never send are taken and ignored
    }
}

int argumentCount(uint8_t command) {
    switch (command) {
    case DSP_CMD_DMA_OUTPUT_8:
        return 2;
    case DSP_CMD_TIME_CONSTANT:
    case DSP_CMD_IDENTIFY:
        return 1;
    default:
        return 0;
    }
}

void writeByte(uint8_t value) {
    if (dsp.resetHigh) return;
    dsp.busyUntilNs = machineTimeNs() + DSP_WRITE_BUSY_NS;
    if (dsp.argumentsHave < dsp.argumentsWanted) {
        dsp.arguments[dsp.argumentsHave++] = value;
    } else {
        dsp.command = value;
        dsp.argumentsWanted = argumentCount(value);
        dsp.argumentsHave = 0;
    }
    if (dsp.argumentsHave == dsp.argumentsWanted) {
        dsp.argumentsWanted = dsp.argumentsHave = 0;
        runCommand();
    }
}

void resetChip() {
    stopBlock();
    cancelTimedEvent(TimedEventId::SampleCardRequest);
    SampleCardSettings settings = dsp.settings;
    int blocksStarted = dsp.blocksStarted;
    SampleCardBlock log[SAMPLE_CARD_BLOCK_LOG];
    for (int i = 0; i < SAMPLE_CARD_BLOCK_LOG; ++i) log[i] = dsp.blockLog[i];
    uint32_t bytesPlayed = dsp.bytesPlayed;
    dsp = {};
    // The record of what was played is the test's, not the chip's: a reset keeps it.
    dsp.settings = settings;
    dsp.blocksStarted = blocksStarted;
    for (int i = 0; i < SAMPLE_CARD_BLOCK_LOG; ++i) dsp.blockLog[i] = log[i];
    dsp.bytesPlayed = bytesPlayed;
}

uint8_t readPort(uint16_t p) {
    const uint16_t offset = uint16_t(p - dsp.settings.basePort);
    settleReset();
    switch (offset) {
    case DSP_READ_DATA_PORT:
        if (dsp.queueCount > 0) {
            dsp.lastRead = dsp.queue[dsp.queueHead];
            dsp.queueHead = (dsp.queueHead + 1) % DSP_QUEUE_SIZE;
            --dsp.queueCount;
        }
        return dsp.lastRead;
    case DSP_WRITE_PORT: {
        const MachineNs now = machineTimeNs();
        const bool busy = dsp.resetHigh || now < dsp.busyUntilNs || now % DSP_BUSY_CYCLE_NS < DSP_BUSY_WINDOW_NS;
        return busy ? 0xFF : 0x7F;
    }
    case DSP_READ_STATUS_PORT:
        dsp.interruptPending = false;
        return dsp.queueCount > 0 ? 0xFF : 0x7F;
    default:
        return 0xFF;   // the reset port reads nothing back
    }
}

void writePort(uint16_t p, uint8_t value) {
    const uint16_t offset = uint16_t(p - dsp.settings.basePort);
    audioCatchUp();
    if (offset == DSP_RESET_PORT) {
        const bool high = value & 1;
        if (high && !dsp.resetHigh) {
            resetChip();
            dsp.resetHigh = true;
        } else if (!high && dsp.resetHigh) {
            dsp.resetHigh = false;
            dsp.resetAnswerDue = true;
            dsp.resetAnswerNs = machineTimeNs() + DSP_RESET_ANSWER_NS;
        }
    } else if (offset == DSP_WRITE_PORT) {
        writeByte(value);
    }
}

void connectCardPorts(PortReader reader, PortWriter writer) {
    for (uint16_t offset : {DSP_RESET_PORT, DSP_READ_DATA_PORT, DSP_WRITE_PORT, DSP_READ_STATUS_PORT})
        connectPort(port(offset), reader, writer);
}

void disconnectCard() {
    connectCardPorts(nullptr, nullptr);
    connectPort(port(CARD_FM_PORT), nullptr, nullptr);
    connectPort(port(CARD_FM_PORT + 1), nullptr, nullptr);
}

}  // namespace

void configureSampleCard(const SampleCardSettings& settings) {
    stopBlock();
    cancelTimedEvent(TimedEventId::SampleCardRequest);
    if (dsp.settings.present) disconnectCard();
    dsp = {};
    dsp.settings = settings;
    if (!settings.present) {
        disconnectAudioSource(AudioSourceId::SampleCard);
        return;
    }
    connectCardPorts(readPort, writePort);
    connectAudioSource(AudioSourceId::SampleCard, render);
    connectFmChipAt(port(CARD_FM_PORT));
}

int sampleCardBlockCount() { return dsp.blocksStarted; }

SampleCardBlock sampleCardBlock(int index) {
    return index >= 0 && index < SAMPLE_CARD_BLOCK_LOG ? dsp.blockLog[index] : SampleCardBlock{};
}

bool sampleCardPlaying() { return dsp.block.active; }
bool sampleCardPaused() { return dsp.block.paused; }
bool sampleCardSpeakerOn() { return dsp.speakerOn; }
uint32_t sampleCardBytesPlayed() { return dsp.bytesPlayed; }

void resetSampleCard() {
    dsp.settings.present = false;   // the port table was cleared with the machine
    configureSampleCard(SampleCardSettings{});
}
