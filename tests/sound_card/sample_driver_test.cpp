// The digital sample driver against the modelled card, DMA channel and interrupt
// controller: detection, initialisation with its interrupt probe, playback in blocks
// that never cross a 64 KiB page, the end by interrupt, stop, pause and shutdown.
#include <gtest/gtest.h>

#include "address_space.h"
#include "clock.h"
#include "dma.h"
#include "interrupts.h"
#include "machine.h"
#include "machine_fixture.h"
#include "opl2.h"
#include "pic.h"
#include "ports.h"
#include "sample_card.h"
#include "sample_driver.h"

namespace {

// Each interrupt line has its own vector, counted up from the controller's base.
constexpr uint8_t SAMPLE_VECTOR_OF(uint8_t line) { return uint8_t(PIC_VECTOR_BASE + line); }

class SampleDriverTest : public MachineTest {
protected:
    // The driver's globals outlive a test, so port, line, busy flag, transfer state and saved
    // vectors are put back by hand after the machine's own setup.
    void SetUp() override {
        MachineTest::SetUp();
        sbBasePort = 0x220;
        sbIrq = 7;
        sampleBusy = 0;
        dmaTransferState = {};
        for (FarPtr& v : savedIrqVectors) v = {};
    }

    // A sample at a chosen physical address, bytes counting up so a slip shows.
    static FarPtr placeSample(uint32_t physical, uint16_t length) {
        // The byte wraps: 1, 8, 15 and so on. As 7 is odd, the pattern runs through all 256 values
        // before it repeats.
        for (uint32_t i = 0; i < length; ++i) *memoryAt(physical + i) = uint8_t(i * 7 + 1);
        // The smallest offset that reaches the address: 2FF00h becomes 2FF0:0000.
        return FarPtr{uint16_t(physical / 16), uint16_t(physical % 16)};
    }

    // Lets the machine run until the sample is over (or the limit passes).
    static void runUntilSampleEnds(MachineNs limitNs = 10 * NS_PER_S) {
        // The limit is in machine time. The wait goes in steps of 1 ms, so it can return up to
        // that much after the end, and it reports nothing on a timeout: callers check sampleBusy
        // themselves.
        MachineNs end = machineTimeNs() + limitNs;
        while (sampleBusy && machineTimeNs() < end) spendTime(NS_PER_MS);
    }

    // The card must be configured before the driver starts, because the probe in initDigitalSound
    // has to find the line chosen here.
    static void initCard(uint8_t line = 7) {
        SampleCardSettings card;
        card.line = line;
        configureSampleCard(card);
        ASSERT_EQ(initDigitalSound(), 0);
    }
};

TEST_F(SampleDriverTest, TimeConstantsOfTheGamesRates) {
    struct Case {
        uint16_t rateHz;
        uint8_t timeConstant;
    };
    // The constant is 256 less the whole microseconds per byte: 8000 Hz gives 125 and so 131,
    // 11000 Hz gives 90 and so 166. At 3907 Hz it is 255, leaving 1; at 3906 Hz it is 256, leaving
    // 0. Slower rates stay at 0 instead of wrapping, and a rate of 0 must not divide.
    const Case cases[] = {{8000, 131}, {11000, 166}, {14000, 185}, {3907, 1}, {3906, 0}, {1000, 0}, {0, 0}};
    for (const Case& c : cases) EXPECT_EQ(dspTimeConstant(c.rateHz), c.timeConstant) << c.rateHz << " Hz";
}

TEST_F(SampleDriverTest, SampleInsideOnePagePlaysAsOneBlock) {
    initCard();
    const FarPtr sample = placeSample(0x20000, 16000);
    ASSERT_EQ(playSample(sample, 16000, 11000), 0);
    EXPECT_EQ(sampleBusy, 1);
    // The block is already with the card when playSample returns, before the test lets time pass.
    ASSERT_EQ(sampleCardBlockCount(), 1);
    EXPECT_EQ(sampleCardBlock(0).physicalAddress, 0x20000u);
    // 16000 less one is 3E7Fh.
    EXPECT_EQ(sampleCardBlock(0).lengthMinus1, 0x3E7F);
    EXPECT_EQ(sampleCardBlock(0).timeConstant, 166);
    EXPECT_EQ(dmaChannel1().mode, 0x49);

    runUntilSampleEnds();
    EXPECT_EQ(sampleBusy, 0);
    EXPECT_EQ(sampleCardBlockCount(), 1);
    EXPECT_EQ(sampleCardBytesPlayed(), 16000u);
}

TEST_F(SampleDriverTest, SampleStraddlingAPageBoundaryPlaysAsTwoBlocks) {
    initCard();
    // From 2F000h there are 4096 bytes up to the page end at 30000h, and 11904 remain for the
    // second block.
    const FarPtr sample = placeSample(0x2F000, 16000);
    ASSERT_EQ(playSample(sample, 16000, 8000), 0);
    // The test makes no further call between the blocks; the second one has to start by itself
    // while time passes.
    runUntilSampleEnds();
    EXPECT_EQ(sampleBusy, 0);
    ASSERT_EQ(sampleCardBlockCount(), 2);
    EXPECT_EQ(sampleCardBlock(0).physicalAddress, 0x2F000u);
    EXPECT_EQ(sampleCardBlock(0).lengthMinus1, 0x0FFF);
    EXPECT_EQ(sampleCardBlock(1).physicalAddress, 0x30000u);
    // The rest after the first block, again less one: 11903.
    EXPECT_EQ(sampleCardBlock(1).lengthMinus1, 16000 - 4096 - 1);
    EXPECT_EQ(sampleCardBytesPlayed(), 16000u);
}

TEST_F(SampleDriverTest, SampleEndingOnTheLastByteOfAPageIsOneBlock) {
    initCard();
    // The last byte is at 2FFFFh. The end address 30000h belongs to the next page, but no byte of
    // the sample does, so an empty second block would be wrong.
    const FarPtr sample = placeSample(0x2F000, 0x1000);
    ASSERT_EQ(playSample(sample, 0x1000, 14000), 0);
    runUntilSampleEnds();
    ASSERT_EQ(sampleCardBlockCount(), 1);
    EXPECT_EQ(sampleCardBlock(0).lengthMinus1, 0x0FFF);
}

TEST_F(SampleDriverTest, SampleLastsItsLengthAtTheProgrammedRate) {
    initCard();
    // 2000 bytes at 10000 Hz (time constant 156, 100 us a byte): 200 ms.
    const FarPtr sample = placeSample(0x40000, 2000);
    const MachineNs start = machineTimeNs();
    ASSERT_EQ(playSample(sample, 2000, 10000), 0);
    // Looks 1 ms before the computed end and then 1 ms after it. The start was taken before
    // playSample, so the time spent on its commands has to fit into that margin.
    spendTime(start + 199 * NS_PER_MS - machineTimeNs());
    EXPECT_EQ(sampleBusy, 1);
    spendTime(2 * NS_PER_MS);
    EXPECT_EQ(sampleBusy, 0);
}

TEST_F(SampleDriverTest, SampleThatEndedGivesBackTheLineAndItsVector) {
    initCard();
    const uint8_t maskBefore = picMask();
    // Taken after initialisation, because playSample puts its own handler in place for the time of
    // the sample and this is the vector that has to come back.
    const FarPtr vectorBefore = getInterruptVector(SAMPLE_VECTOR_OF(7));
    ASSERT_EQ(playSample(placeSample(0x20000, 500), 500, 8000), 0);
    EXPECT_EQ(picMask() & 0x80, 0) << "the card's line is open while playing";
    EXPECT_NE(getInterruptVector(SAMPLE_VECTOR_OF(7)), vectorBefore);

    runUntilSampleEnds();
    EXPECT_EQ(sampleBusy, 0);
    // The line is closed afterwards whatever its bit was before; the other bits keep their values.
    EXPECT_EQ(picMask(), maskBefore | 0x80);
    EXPECT_EQ(getInterruptVector(SAMPLE_VECTOR_OF(7)), vectorBefore);
    EXPECT_TRUE(dmaChannel1().masked);
    EXPECT_EQ(picInService(), 0) << "the handler ended its interrupt";
}

TEST_F(SampleDriverTest, PlayWhilePlayingIsRefusedAndChangesNothing) {
    initCard();
    ASSERT_EQ(playSample(placeSample(0x20000, 16000), 16000, 8000), 0);
    // A copy, to show that the refused call does not touch the page and remaining length the
    // running sample still depends on.
    const DmaTransferState before = dmaTransferState;
    spendTime(5 * NS_PER_MS);
    EXPECT_EQ(playSample(placeSample(0x50000, 100), 100, 14000), 1);
    EXPECT_EQ(sampleCardBlockCount(), 1);
    EXPECT_EQ(dmaTransferState.page, before.page);
    EXPECT_EQ(dmaTransferState.remainingLength, before.remainingLength);
    runUntilSampleEnds();
    EXPECT_EQ(sampleCardBytesPlayed(), 16000u);
    // 131 belongs to 8000 Hz. The refused call asked for 14000 Hz, which would have given 185.
    EXPECT_EQ(sampleCardBlock(0).timeConstant, 131);
}

TEST_F(SampleDriverTest, StopWithNothingPlayingReturnsOne) {
    initCard();
    // With no sample running, the three calls share the answer 1, while 0 means the call took
    // effect.
    EXPECT_EQ(stopSample(), 1);
    EXPECT_EQ(pauseSample(), 1);
    EXPECT_EQ(continueSample(), 1);
}

TEST_F(SampleDriverTest, StopCutsTheSampleOffAndGivesBackTheLine) {
    initCard();
    const FarPtr vectorBefore = getInterruptVector(SAMPLE_VECTOR_OF(7));
    ASSERT_EQ(playSample(placeSample(0x20000, 16000), 16000, 8000), 0);
    spendTime(100 * NS_PER_MS);
    EXPECT_EQ(stopSample(), 0);
    EXPECT_EQ(sampleBusy, 0);
    EXPECT_TRUE(sampleCardPaused());
    EXPECT_TRUE(picMask() & 0x80);
    EXPECT_EQ(getInterruptVector(SAMPLE_VECTOR_OF(7)), vectorBefore);
    const uint32_t played = sampleCardBytesPlayed();
    // 100 ms at 125 us a byte is about 800 bytes; the bounds leave 100 on either side.
    EXPECT_GT(played, 700u);
    EXPECT_LT(played, 900u);
    // The whole sample lasts 2 s, so a transfer that went on would have changed the count by now.
    spendTime(3 * NS_PER_S);
    EXPECT_EQ(sampleCardBytesPlayed(), played);
    // The stop holds interrupts off while it works and has to leave them on here, as it found
    // them.
    EXPECT_TRUE(interruptsEnabled());
}

// A stop can fall just as the first block of a sample that crosses a page ends: the
// block's request then comes while the halt holds interrupts off. Swept across the
// DSP's own cycle (where the sample starts) and across that moment (where the stop
// falls), no stop may leave anything behind that ends the next sample early.
TEST_F(SampleDriverTest, StopsAroundABlockBoundaryLeaveTheNextSampleWhole) {
    constexpr uint16_t FIRST_BYTES = 512, NEXT_BYTES = 64;   // 256 bytes each side of 30000h
    constexpr MachineNs BYTE_NS = 71 * NS_PER_US;            // 14000 Hz: time constant 185
    // 64 bytes of 71 us make 4544 us, the shortest time the next sample may take.
    constexpr MachineNs NEXT_NS = NEXT_BYTES * BYTE_NS;
    constexpr MachineNs CYCLE_NS = 16 * NS_PER_US, STEP_NS = NS_PER_US;
    constexpr MachineNs STOP_EARLY_NS = 20 * NS_PER_US, STOP_LATE_NS = 4 * NS_PER_US;
    for (MachineNs startDelay = 0; startDelay < CYCLE_NS; startDelay += STEP_NS) {
        // Runs from 4 us after the boundary (early 0) to 19 us before it (early 23). With 16 start
        // delays that makes 384 rounds.
        for (MachineNs early = 0; early < STOP_EARLY_NS + STOP_LATE_NS; early += STEP_NS) {
            SCOPED_TRACE(testing::Message()
                         << "start +" << startDelay << " ns, stop " << int64_t(STOP_LATE_NS) - int64_t(early)
                         << " ns from the boundary");
            // A fresh machine in each round leaves startDelay to decide where in the DSP's cycle
            // the sample begins.
            machineReset();
            initCard();
            spendTime(startDelay);
            ASSERT_EQ(playSample(placeSample(0x2FF00, FIRST_BYTES), FIRST_BYTES, 14000), 0);
            // The first block's 256 bytes take 18176 us, counted from the return of playSample.
            const MachineNs boundary = machineTimeNs() + 256 * BYTE_NS;
            spendTime(boundary + STOP_LATE_NS - early - machineTimeNs());
            ASSERT_EQ(stopSample(), 0);
            EXPECT_EQ(sampleBusy, 0);
            EXPECT_TRUE(picMask() & 0x80) << "the line masked";
            spendTime(50 * NS_PER_MS);   // past where a second block would have ended

            // The count already holds the bytes of the sample that was cut off, so the next one is
            // measured as a difference.
            const uint32_t playedBefore = sampleCardBytesPlayed();
            const MachineNs start = machineTimeNs();
            ASSERT_EQ(playSample(placeSample(0x20000, NEXT_BYTES), NEXT_BYTES, 14000), 0);
            runUntilSampleEnds(NEXT_NS + 5 * NS_PER_MS);
            // A request left over from the stopped block would be taken for this sample's end and
            // clear sampleBusy too soon.
            EXPECT_GE(machineTimeNs() - start, NEXT_NS) << "the next sample ended early";
            EXPECT_EQ(sampleCardBytesPlayed() - playedBefore, NEXT_BYTES);
            EXPECT_EQ(sampleBusy, 0);
            // Ends the sweep at the first failing round, whose trace names both delays, instead of
            // repeating the failure hundreds of times.
            if (HasFailure()) return;
        }
    }
}

TEST_F(SampleDriverTest, PauseHoldsTheSampleUntilContinued) {
    initCard();
    ASSERT_EQ(playSample(placeSample(0x20000, 800), 800, 8000), 0);   // 100 ms
    spendTime(50 * NS_PER_MS);
    EXPECT_EQ(pauseSample(), 0);
    // A paused sample still counts as busy, so playSample would go on refusing another one.
    EXPECT_EQ(sampleBusy, 1);
    // Five times the sample's whole length; if the pause did not hold, it would be over by now.
    spendTime(500 * NS_PER_MS);
    EXPECT_EQ(sampleBusy, 1);
    EXPECT_LT(sampleCardBytesPlayed(), 800u);
    EXPECT_EQ(continueSample(), 0);
    runUntilSampleEnds(200 * NS_PER_MS);
    EXPECT_EQ(sampleBusy, 0);
    // The full count shows that continuing neither skipped bytes nor started again from the
    // beginning.
    EXPECT_EQ(sampleCardBytesPlayed(), 800u);
}

TEST_F(SampleDriverTest, InterruptsDisabledByTheCallerStayDisabledAfterAStop) {
    initCard();
    ASSERT_EQ(playSample(placeSample(0x20000, 16000), 16000, 8000), 0);
    spendTime(10 * NS_PER_MS);
    // stopSample has to restore the interrupt state it found. Simply enabling interrupts at its
    // end would open them inside a caller's protected stretch.
    disableInterrupts();
    EXPECT_EQ(stopSample(), 0);
    EXPECT_FALSE(interruptsEnabled());
    enableInterrupts();
}

TEST_F(SampleDriverTest, ShutdownStopsTheSampleAndTurnsTheSpeakerOff) {
    initCard();
    EXPECT_TRUE(sampleCardSpeakerOn());
    // Read before playing, so shutdown is checked for undoing what playSample installed and not
    // just for silencing the card.
    const FarPtr vectorBefore = getInterruptVector(SAMPLE_VECTOR_OF(7));
    ASSERT_EQ(playSample(placeSample(0x20000, 16000), 16000, 8000), 0);
    spendTime(10 * NS_PER_MS);
    EXPECT_EQ(shutdownDigitalSound(), 0);
    EXPECT_EQ(sampleBusy, 0);
    EXPECT_FALSE(sampleCardSpeakerOn());
    EXPECT_EQ(getInterruptVector(SAMPLE_VECTOR_OF(7)), vectorBefore);
}

// Without a sample there is no handler of playback to remove, so shutdown must turn the speaker
// off and write no vector.
TEST_F(SampleDriverTest, ShutdownWithNothingPlayedLeavesTheCardsVectorAlone) {
    initCard();
    const FarPtr vectorBefore = getInterruptVector(SAMPLE_VECTOR_OF(7));
    EXPECT_EQ(shutdownDigitalSound(), 0);
    EXPECT_EQ(getInterruptVector(SAMPLE_VECTOR_OF(7)), vectorBefore);
    EXPECT_FALSE(sampleCardSpeakerOn());
}

TEST_F(SampleDriverTest, SetSpeakerLooksAtTheLowByteOnly) {
    initCard();
    // Not zero as a whole, but its low byte is 0, which means off. Initialisation left the speaker
    // on, so the call has to change something.
    EXPECT_EQ(setSpeaker(0x0100), 0);
    EXPECT_FALSE(sampleCardSpeakerOn());
    EXPECT_EQ(setSpeaker(0x0001), 0);
    EXPECT_TRUE(sampleCardSpeakerOn());
}

TEST_F(SampleDriverTest, ProbeFindsEachLineAndLeavesTheMaskAsFound) {
    struct Case {
        uint8_t line;
        uint8_t maskBefore;
    };
    // The last three cases vary the mask: 00h starts with the card's line already open, FEh and
    // FCh with it closed but others open. The probe may not assume the power-on value.
    const Case cases[] = {{2, PIC_POWER_ON_MASK}, {3, PIC_POWER_ON_MASK}, {5, PIC_POWER_ON_MASK},
                          {7, PIC_POWER_ON_MASK}, {5, 0x00},              {7, 0xFE}, {2, 0xFC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << int(c.line) << " mask " << int(c.maskBefore));
        machineReset();
        SampleCardSettings card;
        card.line = c.line;
        configureSampleCard(card);
        outPort(PIC_MASK_PORT, c.maskBefore);
        FarPtr vectors[4];
        const uint8_t lines[4] = {2, 3, 5, 7};
        // The four lines the probe can find are recorded, not just the card's own, since the probe
        // must also put back the vectors of those that stayed quiet.
        for (int i = 0; i < 4; ++i) vectors[i] = getInterruptVector(SAMPLE_VECTOR_OF(lines[i]));
        // No valid line, so the right number afterwards can only have come from the probe.
        sbIrq = 0x55;
        EXPECT_EQ(initDigitalSound(), 0);
        EXPECT_EQ(sbIrq, c.line);
        EXPECT_EQ(picMask(), c.maskBefore);
        EXPECT_EQ(picInService(), 0);
        EXPECT_TRUE(sampleCardSpeakerOn());
        for (int i = 0; i < 4; ++i) EXPECT_EQ(getInterruptVector(SAMPLE_VECTOR_OF(lines[i])), vectors[i]);
    }
}

// The probe's wait reads a port each round, as a real wait loop does, so time passes
// in it and a card that raises its line a while after F2h is still heard.
TEST_F(SampleDriverTest, ProbeHearsACardWhoseLineRisesLate) {
    for (uint32_t delayUs : {0u, 10u, 500u, 1500u}) {
        SCOPED_TRACE(testing::Message() << delayUs << " us");
        machineReset();
        SampleCardSettings card;
        card.line = 5;
        card.requestDelayUs = delayUs;
        configureSampleCard(card);
        EXPECT_EQ(initDigitalSound(), 0);
        EXPECT_EQ(sbIrq, 5);
        // Lines the probe opened to listen are closed again, also when the answer came late.
        EXPECT_EQ(picMask(), PIC_POWER_ON_MASK);
        EXPECT_EQ(picInService(), 0);
    }
}

TEST_F(SampleDriverTest, LineOutsideTheProbedOnesGivesThreeAndPutsEverythingBack) {
    SampleCardSettings card;
    card.line = 4;
    configureSampleCard(card);
    const uint8_t maskBefore = picMask();
    const FarPtr vector7 = getInterruptVector(SAMPLE_VECTOR_OF(7));
    EXPECT_EQ(initDigitalSound(), 3);
    EXPECT_EQ(sbIrq, 0);
    EXPECT_EQ(picMask(), maskBefore);
    EXPECT_EQ(getInterruptVector(SAMPLE_VECTOR_OF(7)), vector7);
    EXPECT_FALSE(sampleCardSpeakerOn());
}

TEST_F(SampleDriverTest, OldDspIsRefusedWithoutAProbe) {
    SampleCardSettings card;
    card.versionMajor = 1;
    card.versionMinor = 0;
    configureSampleCard(card);
    sbIrq = 5;
    EXPECT_EQ(initDigitalSound(), 1);
    // The version check comes before the probe, so the refusal leaves the line number as it was.
    EXPECT_EQ(sbIrq, 5);
    EXPECT_EQ(picRequested(), 0) << "no interrupt was asked of the DSP";
    EXPECT_FALSE(sampleCardSpeakerOn());
}

TEST_F(SampleDriverTest, VersionOneOneIsAccepted) {
    SampleCardSettings card;
    card.versionMajor = 1;
    // The lowest version these tests see accepted; 1.0 in the test above is refused with 1.
    card.versionMinor = 1;
    configureSampleCard(card);
    EXPECT_EQ(initDigitalSound(), 0);
}

TEST_F(SampleDriverTest, NoCardGivesTwoAndDetectsNothing) {
    SampleCardSettings card;
    card.present = false;
    configureSampleCard(card);
    const MachineNs start = machineTimeNs();
    // The ports of an absent card read FFh, so the reset has to keep looking for the proper answer
    // and stop after a bounded time.
    EXPECT_EQ(resetDsp(), 2);
    EXPECT_LT(machineTimeNs() - start, 100 * NS_PER_MS) << "the reset gives up after its timed reads";
    // The reset's 2 is also what initialisation returns, while detection turns the failure into 0,
    // for nothing found.
    EXPECT_EQ(initDigitalSound(), 2);
    EXPECT_EQ(detectSoundCard(), 0);
}

TEST_F(SampleDriverTest, CardAtAnotherPortIsNotFound) {
    SampleCardSettings card;
    card.basePort = 0x240;
    configureSampleCard(card);
    EXPECT_EQ(initDigitalSound(), 2);
    EXPECT_EQ(detectSoundCard(), 0);
    // The driver tries the port in sbBasePort and does not search others. The same card at 240h is
    // found once the variable names its port.
    sbBasePort = 0x240;
    EXPECT_EQ(initDigitalSound(), 0);
}

TEST_F(SampleDriverTest, DetectionFindsTheDspAndTheCardsFmChip) {
    EXPECT_EQ(detectSoundCard(), 7);
    EXPECT_EQ(initDigitalSound(), 0) << "detection leaves the card usable";
}

TEST_F(SampleDriverTest, DetectionAddsTheFmTimerToTheDspCode) {
    struct Case {
        const char* name;
        bool card;
        bool fmChip;
        uint16_t code;
    };
    // The DSP accounts for 5 and an answering FM timer adds 2, giving 7. A silent FM chip leaves
    // the 5, so the DSP can still be used without it.
    const Case cases[] = {{"DSP and FM timer", true, true, 7}, {"DSP, FM silent", true, false, 5},
                          {"no card", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machineReset();
        SampleCardSettings card;
        card.present = c.card;
        configureSampleCard(card);
        setFmChipPresent(c.fmChip);
        EXPECT_EQ(detectSoundCard(), c.code);
    }
    // The FM chip is switched apart from the card's settings, so it is put back here for the tests
    // that follow.
    setFmChipPresent(true);
}

TEST_F(SampleDriverTest, InternalRoutinesAnswerAsTheirCallersExpect) {
    // The reset comes first, since the two checks after it talk to a DSP that must be ready. Each
    // one reads its own answers.
    EXPECT_EQ(resetDsp(), 0);
    EXPECT_EQ(identifyDsp(), 0);
    EXPECT_EQ(checkDspVersion(), 0);
    uint8_t page = 0;
    uint16_t offset = 0;
    // 2FFF0h plus 25h is 30015h. The sum carries into the next page, so the page cannot be taken
    // from the segment's top digit, which would give 2.
    farPointerToLinear(FarPtr{0x2FFF, 0x0025}, page, offset);
    EXPECT_EQ(page, 3);
    EXPECT_EQ(offset, 0x0015);
    uint8_t value = 0;
    EXPECT_FALSE(readDspWithTimeout(value)) << "nothing waits after the answers were read";
}

}  // namespace
