// The digital sample driver. The DSP's timed waits count port reads, as the driver did;
// every read costs bus time in the machine, so a missing card makes them give up after
// a fixed, short while instead of waiting forever.
#include "sample_driver.h"

#include "dma.h"
#include "interrupts.h"
#include "opl2.h"
#include "pic.h"
#include "ports.h"
#include "sample_card.h"

uint16_t sbBasePort = 0x220;
uint8_t sbIrq = 0;
uint16_t sampleBusy = 0;
FarPtr savedIrqVectors[SAVED_IRQ_SLOTS] = {};
DmaTransferState dmaTransferState;

namespace {

constexpr int DSP_POLLS = 512;           // reads of a DSP port before a timeout
constexpr int RESET_READS = 32;          // timed reads waiting for AAh after a reset
constexpr int PROBE_READS = 2048;        // looks at sbIrq after unmasking the lines
// The driver read the FM status 64 times; at one bus cycle a read that is over before
// timer 1's single 80 us step can overflow, so the wait is four times as long.
constexpr int OPL_STATUS_READS = 256;
constexpr int OPL_DELAY_READS = 5;
constexpr uint8_t DSP_IDENTIFY_TEST = 0xAA;
constexpr uint8_t DSP_IDENTIFY_ANSWER = 0x55;
constexpr uint16_t DSP_LOWEST_VERSION = 0x0101;
constexpr uint8_t DMA_MODE_PLAY = 0x49;   // single, increment, no auto-init, read, channel 1
constexpr uint8_t DMA_MASK_CHANNEL_1 = DMA_MASK_SET | DMA_CHANNEL_1;
constexpr uint8_t DMA_UNMASK_CHANNEL_1 = DMA_CHANNEL_1;
constexpr uint8_t PROBE_LINES[SAVED_IRQ_SLOTS] = {2, 3, 5, 7};
constexpr uint8_t PROBE_UNMASK = 0x53;   // the mask with the lines 2, 3, 5, 7 cleared
constexpr uint8_t DETECT_PATTERN_A = 0xC6;
constexpr uint8_t DETECT_PATTERN_B = 0x39;
constexpr uint32_t TIME_CONSTANT_CLOCK = 1000000;

uint16_t cardPort(uint16_t offset) { return uint16_t(sbBasePort + offset); }

uint8_t lineBit(uint8_t line) { return uint8_t(1u << (line & 7)); }

void probeLine(uint8_t line) {
    sbIrq = line;
    inPort(cardPort(DSP_READ_STATUS_PORT));
    outPort(PIC_COMMAND_PORT, PIC_EOI);
}
void irqProbeHandler2() { probeLine(2); }
void irqProbeHandler3() { probeLine(3); }
void irqProbeHandler5() { probeLine(5); }
void irqProbeHandler7() { probeLine(7); }
constexpr InterruptHandler PROBE_HANDLERS[SAVED_IRQ_SLOTS] = {irqProbeHandler2, irqProbeHandler3,
                                                             irqProbeHandler5, irqProbeHandler7};

// Interrupts off for a few steps, then the flag as it was (what pushf/cli/popf did).
struct InterruptsHeld {
    bool wasEnabled = interruptsEnabled();
    InterruptsHeld() { disableInterrupts(); }
    ~InterruptsHeld() {
        if (wasEnabled)
            enableInterrupts();
        else
            disableInterrupts();
    }
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;
};

void putVectorBack(uint8_t line, int slot) {
    InterruptsHeld held;
    setInterruptVector(uint8_t(PIC_VECTOR_BASE + (line & 7)), savedIrqVectors[slot]);
}

void setMaskBit(uint8_t line) { outPort(PIC_MASK_PORT, uint8_t(inPort(PIC_MASK_PORT) | lineBit(line))); }
void clearMaskBit(uint8_t line) { outPort(PIC_MASK_PORT, uint8_t(inPort(PIC_MASK_PORT) & ~lineBit(line))); }

// Waits for the DSP to be between two of its own steps and halts the transfer there;
// lets interrupts in between the reads, so a last block can still end the sample. Once
// D0h is sent, interrupts stay off: a block that ended just before it has its request
// pending, and taken now it would start the next block behind the halt.
void haltTransferSynchronised() {
    for (;;) {
        enableInterrupts();
        if (sampleBusy == 0) return;
        disableInterrupts();
        if (inPort(cardPort(DSP_WRITE_PORT)) & DSP_WRITE_BUSY) {
            while (inPort(cardPort(DSP_WRITE_PORT)) & DSP_WRITE_BUSY) {
            }
            outPort(cardPort(DSP_WRITE_PORT), DSP_CMD_HALT_DMA);
            return;
        }
    }
}

}  // namespace

// ---- Internal routines ------------------------------------------------------------

bool writeDspWithTimeout(uint16_t port, uint8_t value) {
    for (int i = 0; i < DSP_POLLS; ++i)
        if (!(inPort(port) & DSP_WRITE_BUSY)) {
            outPort(port, value);
            return true;
        }
    return false;
}

bool readDspWithTimeout(uint8_t& value) {
    for (int i = 0; i < DSP_POLLS; ++i)
        if (inPort(cardPort(DSP_READ_STATUS_PORT)) & DSP_DATA_READY) {
            value = inPort(cardPort(DSP_READ_DATA_PORT));
            return true;
        }
    return false;
}

void writeDsp(uint16_t port, uint8_t value) {
    while (inPort(port) & DSP_WRITE_BUSY) {
    }
    outPort(port, value);
}

uint8_t readDsp() {
    while (!(inPort(cardPort(DSP_READ_STATUS_PORT)) & DSP_DATA_READY)) {
    }
    return inPort(cardPort(DSP_READ_DATA_PORT));
}

uint16_t resetDsp() {
    outPort(cardPort(DSP_RESET_PORT), 1);
    // The driver counted from this value up to 256 as its pause; the modelled DSP
    // needs no pulse length, so the read alone stands for it.
    (void)inPort(cardPort(DSP_RESET_PORT));
    outPort(cardPort(DSP_RESET_PORT), 0);
    for (int i = 0; i < RESET_READS; ++i) {
        uint8_t value = 0;
        if (readDspWithTimeout(value) && value == DSP_RESET_ANSWER) return 0;
    }
    return 2;
}

uint16_t identifyDsp() {
    if (!writeDspWithTimeout(cardPort(DSP_WRITE_PORT), DSP_CMD_IDENTIFY)) return 2;
    if (!writeDspWithTimeout(cardPort(DSP_WRITE_PORT), DSP_IDENTIFY_TEST)) return 2;
    uint8_t answer = 0;
    return readDspWithTimeout(answer) && answer == DSP_IDENTIFY_ANSWER ? 0 : 2;
}

uint16_t checkDspVersion() {
    writeDsp(cardPort(DSP_WRITE_PORT), DSP_CMD_VERSION);
    const uint8_t major = readDsp();
    const uint8_t minor = readDsp();
    return uint16_t(major << 8 | minor) < DSP_LOWEST_VERSION ? 1 : 0;
}

uint16_t probeDspIrq() {
    for (int slot = 0; slot < SAVED_IRQ_SLOTS; ++slot) hookIrqVector(PROBE_LINES[slot], slot, PROBE_HANDLERS[slot]);
    sbIrq = 0;
    writeDsp(cardPort(DSP_WRITE_PORT), DSP_CMD_RAISE_INTERRUPT);
    const uint8_t savedMask = inPort(PIC_MASK_PORT);
    outPort(PIC_MASK_PORT, savedMask & PROBE_UNMASK);
    // Each round reads the mask back, as a real wait loop reads a port: the read takes
    // bus time, so a card that raises its line a while after F2h is still heard.
    for (int i = 0; i < PROBE_READS && sbIrq == 0; ++i) inPort(PIC_MASK_PORT);
    // The lines and vectors go back whether a line answered or not: a failed probe
    // must not leave the four handlers installed.
    outPort(PIC_MASK_PORT, savedMask);
    for (int slot = 0; slot < SAVED_IRQ_SLOTS; ++slot) putVectorBack(PROBE_LINES[slot], slot);
    return sbIrq == 0 ? 3 : 0;
}

uint16_t sendSpeakerCommand(uint16_t flag) {
    writeDsp(cardPort(DSP_WRITE_PORT), flag ? DSP_CMD_SPEAKER_ON : DSP_CMD_SPEAKER_OFF);
    return 0;
}

void programDmaChannel1(uint8_t mode, uint8_t page, uint16_t offset, uint16_t lengthMinus1) {
    outPort(DMA_MASK_PORT, DMA_MASK_CHANNEL_1);
    outPort(DMA_FLIPFLOP_PORT, 0);
    outPort(DMA_MODE_PORT, mode);
    outPort(DMA_CH1_ADDRESS_PORT, uint8_t(offset));
    outPort(DMA_CH1_ADDRESS_PORT, uint8_t(offset >> 8));
    outPort(DMA_CH1_COUNT_PORT, uint8_t(lengthMinus1));
    outPort(DMA_CH1_COUNT_PORT, uint8_t(lengthMinus1 >> 8));
    outPort(DMA_CH1_PAGE_PORT, page);
    outPort(DMA_MASK_PORT, DMA_UNMASK_CHANNEL_1);
}

void farPointerToLinear(FarPtr pointer, uint8_t& page, uint16_t& offset) {
    const uint32_t linear = physicalAddress(pointer) & 0xFFFFF;
    page = uint8_t(linear >> 16);
    offset = uint16_t(linear);
}

void hookIrqVector(uint8_t line, int slot, void (*handler)()) {
    InterruptsHeld held;
    const uint8_t vector = uint8_t(PIC_VECTOR_BASE + (line & 7));
    savedIrqVectors[slot] = getInterruptVector(vector);
    setInterruptVector(vector, handlerAddress(handler));
}

void restoreIrqVector(uint8_t line, int slot) {
    InterruptsHeld held;
    setInterruptVector(uint8_t(PIC_VECTOR_BASE + (line & 7)), savedIrqVectors[slot]);
    setMaskBit(line);
}

void startNextDmaBlock() {
    DmaTransferState& t = dmaTransferState;
    const uint16_t end = t.pageCrossingsLeft > 0 ? 0xFFFF : t.lastByteOffset;
    t.blockLengthMinus1 = uint16_t(end - t.offset);
    t.remainingLength -= uint32_t(t.blockLengthMinus1) + 1;
    programDmaChannel1(DMA_MODE_PLAY, t.page, t.offset, t.blockLengthMinus1);
    if (t.pageCrossingsLeft > 0) --t.pageCrossingsLeft;
    ++t.page;
    t.offset = 0;
    t.blockOutstanding = 1;
    writeDsp(cardPort(DSP_WRITE_PORT), DSP_CMD_DMA_OUTPUT_8);
    writeDsp(cardPort(DSP_WRITE_PORT), uint8_t(t.blockLengthMinus1));
    writeDsp(cardPort(DSP_WRITE_PORT), uint8_t(t.blockLengthMinus1 >> 8));
}

void playbackInterruptHandler() {
    inPort(cardPort(DSP_READ_STATUS_PORT));
    // A request with no block outstanding was left by a block that ended as its sample
    // was stopped; taken as this sample's, it would end it before it began.
    if (dmaTransferState.blockOutstanding) {
        dmaTransferState.blockOutstanding = 0;
        if (uint16_t(dmaTransferState.remainingLength) != 0)
            startNextDmaBlock();
        else
            endPlayback();
    }
    outPort(PIC_COMMAND_PORT, PIC_EOI);
}

void endPlayback() {
    dmaTransferState.blockOutstanding = 0;
    outPort(DMA_MASK_PORT, DMA_MASK_CHANNEL_1);
    setMaskBit(sbIrq);
    restoreIrqVector(sbIrq, 0);
    sampleBusy = 0;
    inPort(cardPort(DSP_READ_STATUS_PORT));
}

void oplDelay() {
    for (int i = 0; i < OPL_DELAY_READS; ++i) inPort(cardPort(CARD_FM_PORT));
}

void writeOplRegister(uint8_t reg, uint8_t value) {
    outPort(cardPort(CARD_FM_PORT), reg);
    oplDelay();
    outPort(cardPort(CARD_FM_PORT + 1), value);
    oplDelay();
}

bool waitOplStatus(uint8_t wanted) {
    constexpr uint8_t FLAGS = FM_STATUS_IRQ | FM_STATUS_TIMER1 | FM_STATUS_TIMER2;
    for (int i = 0; i < OPL_STATUS_READS; ++i)
        if ((inPort(cardPort(CARD_FM_PORT)) & FLAGS) == (wanted & FLAGS)) return true;
    return false;
}

uint8_t dspTimeConstant(uint16_t rateHz) {
    // Below 3907 Hz the formula leaves the byte's range: such rates play at the
    // slowest rate the DSP has (time constant 0), and 0 Hz with them.
    const uint32_t period = rateHz ? TIME_CONSTANT_CLOCK / rateHz : 256;
    return period >= 256 ? 0 : uint8_t(256 - period);
}

// ---- Entry points -----------------------------------------------------------------

uint16_t detectSoundCard() {
    uint16_t code = 0;
    outPort(cardPort(DSP_RESET_PORT), DETECT_PATTERN_A);
    outPort(cardPort(DSP_READ_DATA_PORT), 0);
    const bool echoesA = inPort(cardPort(DSP_READ_DATA_PORT)) == DETECT_PATTERN_A;
    outPort(cardPort(DSP_RESET_PORT), DETECT_PATTERN_B);
    outPort(cardPort(DSP_READ_DATA_PORT), 0);
    const bool echoesB = inPort(cardPort(DSP_READ_DATA_PORT)) == DETECT_PATTERN_B;
    if (echoesA && echoesB) {
        code = 1;
    } else if (resetDsp() == 0) {
        uint8_t answer = 0;
        if (writeDspWithTimeout(cardPort(DSP_WRITE_PORT), DSP_CMD_IDENTIFY) &&
            writeDspWithTimeout(cardPort(DSP_WRITE_PORT), DETECT_PATTERN_A) && readDspWithTimeout(answer) &&
            answer == DETECT_PATTERN_B)
            code = 5;
    }

    writeOplRegister(FM_REG_TEST, 0);
    writeOplRegister(FM_REG_TIMER_CONTROL, FM_CONTROL_MASK1 | FM_CONTROL_MASK2);
    writeOplRegister(FM_REG_TIMER_CONTROL, FM_CONTROL_IRQ_RESET);
    if (!waitOplStatus(0)) return code;
    writeOplRegister(FM_REG_TIMER1_PRESET, 0xFF);   // one step of 80 us to overflow
    writeOplRegister(FM_REG_TIMER_CONTROL, FM_CONTROL_MASK2 | FM_CONTROL_START1);
    if (!waitOplStatus(FM_STATUS_IRQ | FM_STATUS_TIMER1)) return code;
    writeOplRegister(FM_REG_TIMER_CONTROL, FM_CONTROL_MASK1 | FM_CONTROL_MASK2);
    writeOplRegister(FM_REG_TIMER_CONTROL, FM_CONTROL_IRQ_RESET);
    return uint16_t(code + 2);
}

uint16_t initDigitalSound() {
    uint16_t result = resetDsp();
    if (result == 0) result = identifyDsp();
    if (result == 0) result = checkDspVersion();
    if (result == 0) result = probeDspIrq();
    if (result != 0) return result;
    sendSpeakerCommand(1);
    return 0;
}

uint16_t playSample(FarPtr samples, uint16_t lengthBytes, uint16_t rateHz) {
    if (sampleBusy != 0) return 1;
    // The block arithmetic has no empty block; an empty sample is over before it starts.
    if (lengthBytes == 0) return 0;
    sampleBusy = 1;
    writeDsp(cardPort(DSP_WRITE_PORT), DSP_CMD_TIME_CONSTANT);
    writeDsp(cardPort(DSP_WRITE_PORT), dspTimeConstant(rateHz));
    hookIrqVector(sbIrq, 0, playbackInterruptHandler);
    clearMaskBit(sbIrq);

    DmaTransferState& t = dmaTransferState;
    farPointerToLinear(samples, t.page, t.offset);
    const uint32_t first = uint32_t(t.page) << 16 | t.offset;
    const uint32_t last = first + lengthBytes - 1;
    t.remainingLength = lengthBytes;
    t.lastByteOffset = uint16_t(last);
    t.pageCrossingsLeft = uint8_t((last >> 16) - (first >> 16));
    startNextDmaBlock();
    return 0;
}

uint16_t stopSample() {
    if (sampleBusy == 0) return 1;
    InterruptsHeld held;
    haltTransferSynchronised();
    endPlayback();
    return 0;
}

uint16_t shutdownDigitalSound() {
    // Only a playing sample holds the line and its vector; without one, endPlayback
    // would write slot 0 (the probe's saved line 2 vector) over the card's vector.
    if (sampleBusy != 0) {
        InterruptsHeld held;
        haltTransferSynchronised();
        endPlayback();
    }
    sendSpeakerCommand(0);
    return 0;
}

uint16_t pauseSample() {
    if (sampleBusy == 0) return 1;
    InterruptsHeld held;
    haltTransferSynchronised();
    return 0;
}

uint16_t continueSample() {
    if (sampleBusy == 0) return 1;
    writeDsp(cardPort(DSP_WRITE_PORT), DSP_CMD_CONTINUE_DMA);
    return 0;
}

uint16_t setSpeaker(uint16_t flag) { return sendSpeakerCommand(uint8_t(flag)); }
