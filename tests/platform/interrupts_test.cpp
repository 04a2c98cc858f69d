// Vectors, the interrupt flag and the interrupt controller.
#include <gtest/gtest.h>

#include <vector>

#include "clock.h"
#include "interrupts.h"
#include "machine_fixture.h"
#include "pic.h"
#include "ports.h"

namespace {

// Raises lines on the interrupt controller and checks which handlers ran, and in what order,
// through this list. The handlers append their line number to it, and SetUp empties it, installs
// them and unmasks the lines. A raised line is delivered once the interrupt flag, its mask bit and
// the controller's in-service state all allow it.
std::vector<int> taken;
void handlerLine3() {
    taken.push_back(3);
    outPort(PIC_COMMAND_PORT, PIC_EOI);
}
void handlerLine5() {
    taken.push_back(5);
    outPort(PIC_COMMAND_PORT, PIC_EOI);
}
// Leaves its line in service; the negative number tells it from handlerLine5.
void handlerWithoutEoi() { taken.push_back(-5); }

class InterruptsTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        taken.clear();
        setInterruptVector(0x0B, handlerAddress(handlerLine3));
        setInterruptVector(0x0D, handlerAddress(handlerLine5));
        outPort(PIC_MASK_PORT, 0x00);
    }
};

TEST_F(InterruptsTest, VectorSavedAndRestored) {
    FarPtr saved = getInterruptVector(0x08);
    setInterruptVector(0x08, handlerAddress(handlerLine3));
    EXPECT_EQ(getInterruptVector(0x08), handlerAddress(handlerLine3));
    setInterruptVector(0x08, saved);
    EXPECT_EQ(getInterruptVector(0x08), saved);
    // The vector table is memory at 0000:0000, offset first.
    EXPECT_EQ(peekWord(0x08 * 4), saved.offset);
    EXPECT_EQ(peekWord(0x08 * 4 + 2), saved.segment);
}

TEST_F(InterruptsTest, HeldWhileDisabledAndDeliveredAtEnable) {
    disableInterrupts();
    picRaiseLine(5);
    // The port access gives a pending interrupt an occasion to be taken; the disabled flag must
    // hold it back.
    inPort(0x300);
    EXPECT_TRUE(taken.empty());
    enableInterrupts();
    EXPECT_EQ(taken, std::vector<int>{5});
}

TEST_F(InterruptsTest, MaskedLineWaitsForItsMaskBit) {
    outPort(PIC_MASK_PORT, 1u << 5);
    picRaiseLine(5);
    inPort(0x300);
    EXPECT_TRUE(taken.empty());
    outPort(PIC_MASK_PORT, 0x00);
    EXPECT_EQ(taken, std::vector<int>{5});
}

TEST_F(InterruptsTest, LowerLineFirstAndNoSecondWithoutEndOfInterrupt) {
    // Both lines must be pending before delivery starts; otherwise 5, raised first, would simply
    // run first.
    disableInterrupts();
    picRaiseLine(5);
    picRaiseLine(3);
    enableInterrupts();
    EXPECT_EQ(taken, (std::vector<int>{3, 5}));

    taken.clear();
    setInterruptVector(0x0D, handlerAddress(handlerWithoutEoi));
    picRaiseLine(5);
    inPort(0x300);
    picRaiseLine(5);
    inPort(0x300);
    EXPECT_EQ(taken, std::vector<int>{-5});   // still in service: the second waits
    outPort(PIC_COMMAND_PORT, PIC_EOI);
    EXPECT_EQ(taken, (std::vector<int>{-5, -5}));
}

TEST_F(InterruptsTest, HandlerRunsWithInterruptsDisabledAndFlagComesBack) {
    // Static because a lambda used as a plain function cannot capture locals. It starts true, so a
    // false afterwards also proves that the handler ran.
    static bool flagInside = true;
    setInterruptVector(0x0B, handlerAddress([] {
                           flagInside = interruptsEnabled();
                           outPort(PIC_COMMAND_PORT, PIC_EOI);
                       }));
    picRaiseLine(3);
    inPort(0x300);
    EXPECT_FALSE(flagInside);
    EXPECT_TRUE(interruptsEnabled());
}

}  // namespace
