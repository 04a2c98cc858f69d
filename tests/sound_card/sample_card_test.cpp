// The sample card's DSP and DMA channel 1 at their ports, below any driver: the reset
// handshake, the answers, the busy bit, a DMA block's bytes at the time constant's rate
// in the audio mix, the line held until acknowledged, and an absent card.
#include <gtest/gtest.h>

#include <vector>

#include "address_space.h"
#include "audio.h"
#include "clock.h"
#include "dma.h"
#include "host.h"
#include "interrupts.h"
#include "machine_fixture.h"
#include "pic.h"
#include "ports.h"
#include "sample_card.h"

namespace {

constexpr uint16_t BASE = SAMPLE_CARD_DEFAULT_BASE;

// Polls until the DSP takes a byte. The loop has no limit, so it needs a card that is present: an
// absent one reads FFh, which always looks busy.
void dspWrite(uint8_t value) {
    while (inPort(BASE + DSP_WRITE_PORT) & DSP_WRITE_BUSY) {
    }
    outPort(BASE + DSP_WRITE_PORT, value);
}

// Gives up after 1000 polls of the status port. The -1 lies outside the byte range 0 to 255, so it
// cannot be mistaken for an answer.
int dspRead() {
    for (int i = 0; i < 1000; ++i)
        if (inPort(BASE + DSP_READ_STATUS_PORT) & DSP_DATA_READY) return inPort(BASE + DSP_READ_DATA_PORT);
    return -1;
}

// Raising and then dropping the reset line starts the handshake. The answer comes later and has to
// be fetched with dspRead before other answers are read.
void dspReset() {
    outPort(BASE + DSP_RESET_PORT, 1);
    outPort(BASE + DSP_RESET_PORT, 0);
}

// The channel is masked while its registers change, and the flip-flop is cleared so that the next
// byte counts as a low one. Address and count then go low byte first, the page takes the bits
// above 16, and the channel is opened last. The count is one less than the number of bytes.
void programChannel1(uint32_t physical, uint16_t countMinus1) {
    outPort(DMA_MASK_PORT, DMA_MASK_SET | 1);
    outPort(DMA_FLIPFLOP_PORT, 0);
    outPort(DMA_MODE_PORT, 0x49);
    outPort(DMA_CH1_ADDRESS_PORT, uint8_t(physical));
    outPort(DMA_CH1_ADDRESS_PORT, uint8_t(physical >> 8));
    outPort(DMA_CH1_COUNT_PORT, uint8_t(countMinus1));
    outPort(DMA_CH1_COUNT_PORT, uint8_t(countMinus1 >> 8));
    outPort(DMA_CH1_PAGE_PORT, uint8_t(physical >> 16));
    outPort(DMA_MASK_PORT, 1);
}

// Keeps the mix the machine hands to its host.
class CaptureHost : public Host {
public:
    bool start() override { return true; }
    // Asks to be served again a second later, so the host hardly interrupts the stretches of time
    // the tests measure.
    MachineNs service(MachineNs nowNs) override { return nowNs + NS_PER_S; }
    void audio(const int16_t* samples, size_t count) override { mix.insert(mix.end(), samples, samples + count); }
    void finish() override {}
    uint32_t startTimeOfDay() override { return 0; }
    std::vector<int16_t> mix;
};

using SampleCardTest = MachineTest;

TEST_F(SampleCardTest, ResetAnswersAfterAMomentAndIdentifyGivesTheComplement) {
    dspReset();
    EXPECT_FALSE(inPort(BASE + DSP_READ_STATUS_PORT) & DSP_DATA_READY) << "not at once";
    EXPECT_EQ(dspRead(), DSP_RESET_ANSWER);
    for (uint8_t value : {0x00, 0xAA, 0xC6, 0xFF}) {
        dspWrite(DSP_CMD_IDENTIFY);
        dspWrite(value);
        // The cast is needed because ~ works on int: for C6h it yields a negative number, and only
        // its low byte, 39h, is the answer.
        EXPECT_EQ(dspRead(), uint8_t(~value)) << int(value);
    }
    dspWrite(DSP_CMD_VERSION);
    // Major version first, then minor; the third read shows that nothing else is queued.
    EXPECT_EQ(dspRead(), 2);
    EXPECT_EQ(dspRead(), 1);
    EXPECT_EQ(dspRead(), -1);
}

TEST_F(SampleCardTest, BusyBitRisesAfterAWriteAndNowAndThenWhenIdle) {
    dspReset();
    // Written straight to the port, since dspWrite's polling is just what this test wants to look
    // at.
    outPort(BASE + DSP_WRITE_PORT, DSP_CMD_SPEAKER_ON);
    EXPECT_TRUE(inPort(BASE + DSP_WRITE_PORT) & DSP_WRITE_BUSY);
    int busy = 0;
    // With no further command sent, some of the 64 reads must still show busy, but fewer than half
    // of them.
    for (int i = 0; i < 64; ++i) busy += (inPort(BASE + DSP_WRITE_PORT) & DSP_WRITE_BUSY) != 0;
    EXPECT_GT(busy, 0);
    EXPECT_LT(busy, 32);
}

TEST_F(SampleCardTest, BlockPlaysItsBytesAtTheRateAndRaisesTheLineOnce) {
    CaptureHost host;
    installHost(&host);
    const uint32_t physical = 0x30000;
    // Samples are unsigned around 80h, so these stand for +100, -100, +50 and silence.
    const uint8_t bytes[4] = {0x80 + 100, 0x80 - 100, 0x80 + 50, 0x80};
    for (int i = 0; i < 4; ++i) *memoryAt(physical + i) = bytes[i];
    dspReset();
    ASSERT_EQ(dspRead(), DSP_RESET_ANSWER);
    dspWrite(DSP_CMD_SPEAKER_ON);
    dspWrite(DSP_CMD_TIME_CONSTANT);
    dspWrite(256 - 100);   // 100 us a byte
    // Four bytes, given as 3; the DSP gets the same length less one below, as low byte 3 and high
    // byte 0.
    programChannel1(physical, 3);
    outPort(PIC_MASK_PORT, 0xFF);   // keep the request pending where the test can see it
    audioCatchUp();
    dspWrite(DSP_CMD_DMA_OUTPUT_8);
    dspWrite(3);
    dspWrite(0);
    const MachineNs start = machineTimeNs();
    // One microsecond before the four bytes of 100 us are over. Subtracting the current time takes
    // off what has already passed since start.
    spendTime(start + 399 * NS_PER_US - machineTimeNs());
    EXPECT_TRUE(sampleCardPlaying());
    // Bit 7 is the card's line, 7, in the controller's request register.
    EXPECT_EQ(picRequested() & 0x80, 0);
    spendTime(2 * NS_PER_US);
    EXPECT_FALSE(sampleCardPlaying());
    EXPECT_TRUE(picRequested() & 0x80);
    EXPECT_TRUE(dmaChannel1().masked) << "the channel masks itself at its terminal count";
    spendTime(NS_PER_MS);
    audioCatchUp();
    installHost(nullptr);

    const double frameNs = double(NS_PER_S) / AUDIO_RATE_HZ;
    for (int i = 0; i < 4; ++i) {
        // Looks at the middle of each byte, 50, 150, 250 and 350 us after the start, so that
        // rounding to a frame does not land on a neighbour. The index counts frames from machine
        // time zero.
        const size_t frame = size_t((start + (i * 100 + 50) * NS_PER_US) / frameNs);
        ASSERT_LT(frame, host.mix.size());
        // Traced for the first byte: E4h is 228, less 128 gives 100, times 64 gives 6400.
        EXPECT_EQ(host.mix[frame], (int(bytes[i]) - 128) * 64) << "byte " << i;
    }
    EXPECT_EQ(host.mix[size_t((start + 450 * NS_PER_US) / frameNs)], 0) << "silent after the block";
    EXPECT_EQ(sampleCardBytesPlayed(), 4u);
}

TEST_F(SampleCardTest, LineIsHeldUntilTheStatusPortIsRead) {
    outPort(PIC_MASK_PORT, 0xFF);
    dspReset();
    ASSERT_EQ(dspRead(), DSP_RESET_ANSWER);
    dspWrite(DSP_CMD_RAISE_INTERRUPT);
    EXPECT_TRUE(picRequested() & 0x80);
    // Keeps the machine from delivering the request itself, so that the test can acknowledge it by
    // hand.
    disableInterrupts();
    EXPECT_EQ(picAcknowledge(), -1) << "masked";
    outPort(PIC_MASK_PORT, 0x7F);
    ASSERT_EQ(picAcknowledge(), 7);
    // Ending the interrupt at the controller does not release the card's line; that takes the read
    // of the status port further down.
    picEndOfInterrupt();
    dspWrite(DSP_CMD_RAISE_INTERRUPT);
    EXPECT_EQ(picRequested() & 0x80, 0) << "no new edge while the first is unacknowledged";
    inPort(BASE + DSP_READ_STATUS_PORT);
    dspWrite(DSP_CMD_RAISE_INTERRUPT);
    EXPECT_TRUE(picRequested() & 0x80);
    enableInterrupts();
}

TEST_F(SampleCardTest, DmaRegistersGoThroughTheFlipFlop) {
    // The address splits into page 05h and offset ABCDh.
    programChannel1(0x5ABCD, 0x1234);
    const DmaChannelView channel = dmaChannel1();
    EXPECT_EQ(channel.page, 0x05);
    EXPECT_EQ(channel.address, 0xABCD);
    EXPECT_EQ(channel.count, 0x1234);
    EXPECT_EQ(channel.mode, 0x49);
    EXPECT_FALSE(channel.masked);
    // Puts the flip-flop back to the low byte; without it the two reads could come in the wrong
    // order.
    outPort(DMA_FLIPFLOP_PORT, 0);
    EXPECT_EQ(inPort(DMA_CH1_ADDRESS_PORT), 0xCD);
    EXPECT_EQ(inPort(DMA_CH1_ADDRESS_PORT), 0xAB);
    outPort(DMA_MODE_PORT, 0x4A);   // channel 2's mode is not channel 1's
    EXPECT_EQ(dmaChannel1().mode, 0x49);
}

TEST_F(SampleCardTest, AbsentCardAndOtherPortsReadFFh) {
    // These offsets have no register to read even while the card is present.
    for (uint16_t offset : {0x00, 0x02, 0x04, 0x06}) EXPECT_EQ(inPort(BASE + offset), 0xFF) << offset;
    SampleCardSettings settings;
    settings.present = false;
    configureSampleCard(settings);
    for (uint16_t offset : {DSP_RESET_PORT, CARD_FM_PORT, DSP_READ_DATA_PORT, DSP_WRITE_PORT, DSP_READ_STATUS_PORT})
        EXPECT_EQ(inPort(BASE + offset), 0xFF) << offset;
    dspReset();
    // FFh has the data-ready bit set too, so a ready bit alone does not prove a card; the answer's
    // value has to be checked.
    EXPECT_EQ(inPort(BASE + DSP_READ_STATUS_PORT), 0xFF);
}

}  // namespace
