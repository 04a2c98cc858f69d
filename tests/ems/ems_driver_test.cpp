// The expanded-memory driver model by its function numbers: status codes of each
// refusal, page accounting across allocate and release, and the saved page map.
#include <gtest/gtest.h>

#include <cstring>

#include "address_space.h"
#include "ems_driver.h"
#include "interrupts.h"
#include "machine_fixture.h"

namespace {

// The function number goes into AH and al into AL. For EMS_MAP that makes al the physical page, bx
// the logical page and dx the handle; for EMS_ALLOCATE bx is the number of pages.
EmsRegisters call(uint8_t function, uint8_t al = 0, uint16_t bx = 0, uint16_t dx = 0) {
    EmsRegisters regs;
    regs.ax = uint16_t(function << 8 | al);
    regs.bx = bx;
    regs.dx = dx;
    emsInterrupt(regs);
    return regs;
}

// The driver answers in AH, over the function number that was passed in.
uint8_t status(const EmsRegisters& regs) { return uint8_t(regs.ax >> 8); }

using EmsDriverTest = MachineTest;

TEST_F(EmsDriverTest, HeaderNamesTheDriverBehindVector67h) {
    const FarPtr vector = getInterruptVector(EMS_INTERRUPT);
    // The name is found through the vector's segment alone, at a fixed offset; the vector's own
    // offset plays no part. Eight bytes are compared, without a terminator.
    EXPECT_EQ(std::memcmp(memoryAt(FarPtr{vector.segment, EMS_NAME_OFFSET}), "EMMXXXX0", 8), 0);
}

TEST_F(EmsDriverTest, AllocationRefusalsHaveTheirStatus) {
    EmsDriverSettings settings;
    settings.totalPages = 40;
    settings.freePages = 30;
    configureEmsDriver(settings);
    struct Case {
        uint16_t pages;
        uint8_t status;
    };
    // The order counts. 41 exceeds both limits and must report the total, 31 exceeds just the free
    // pages, and 30 comes last because it takes all that is left. It can succeed only if the
    // refusals before it took nothing.
    const Case cases[] = {{0, EMS_ZERO_PAGES}, {41, EMS_MORE_THAN_TOTAL}, {31, EMS_MORE_THAN_FREE}, {30, EMS_OK}};
    for (const Case& c : cases) EXPECT_EQ(status(call(EMS_ALLOCATE, 0, c.pages)), c.status) << c.pages << " pages";
    const EmsRegisters counts = call(EMS_GET_PAGE_COUNTS);
    EXPECT_EQ(counts.bx, 0);
    EXPECT_EQ(counts.dx, 40);
}

TEST_F(EmsDriverTest, ReleaseGivesThePagesBackAndForgetsTheHandle) {
    const EmsRegisters a = call(EMS_ALLOCATE, 0, 10);
    const EmsRegisters b = call(EMS_ALLOCATE, 0, 20);
    ASSERT_EQ(status(a), EMS_OK);
    ASSERT_EQ(status(b), EMS_OK);
    EXPECT_NE(a.dx, b.dx);
    EXPECT_GT(a.dx, 0);
    // 30 pages are taken and 34 are left, so the fixture's driver starts with 64 free; releasing
    // the first handle brings back its 10.
    EXPECT_EQ(call(EMS_GET_PAGE_COUNTS).bx, 34);
    EXPECT_EQ(status(call(EMS_RELEASE, 0, 0, a.dx)), EMS_OK);
    EXPECT_EQ(call(EMS_GET_PAGE_COUNTS).bx, 44);
    EXPECT_EQ(status(call(EMS_MAP, 0, 0, a.dx)), EMS_BAD_HANDLE);
    EXPECT_EQ(status(call(EMS_RELEASE, 0, 0, a.dx)), EMS_BAD_HANDLE);
    // The second handle owns 20 pages, so logical page 19 is the last one and 20 is refused. It
    // must still work after the other handle's release.
    EXPECT_EQ(status(call(EMS_MAP, 0, 19, b.dx)), EMS_OK);
    EXPECT_EQ(status(call(EMS_MAP, 0, 20, b.dx)), EMS_BAD_LOGICAL_PAGE);
    EXPECT_EQ(status(call(EMS_MAP, 4, 0, b.dx)), EMS_BAD_PHYSICAL_PAGE);
    EXPECT_EQ(status(call(0x4F)), EMS_BAD_FUNCTION);
}

TEST_F(EmsDriverTest, SavedMapComesBackOnceAndPagesStartEmpty) {
    const uint16_t handle = call(EMS_ALLOCATE, 0, 3).dx;
    // The pointer stays the same throughout; mapping changes which page is seen through it.
    uint8_t* frame0 = memoryAt(FarPtr{EMS_FRAME_SEGMENT, 0});
    call(EMS_MAP, 0, 1, handle);
    EXPECT_EQ(frame0[0], 0);
    frame0[0] = 0x11;
    EXPECT_EQ(status(call(EMS_SAVE_MAP, 0, 0, handle)), EMS_OK);
    // A handle holds one saved map at a time, and the refused second save must not disturb the
    // first.
    EXPECT_EQ(status(call(EMS_SAVE_MAP, 0, 0, handle)), EMS_MAP_ALREADY_SAVED);
    call(EMS_MAP, 0, 2, handle);
    frame0[0] = 0x22;
    EXPECT_EQ(status(call(EMS_RESTORE_MAP, 0, 0, handle)), EMS_OK);
    // The restore puts page 1 back into the frame, so its 0x11 shows again in place of page 2's
    // 0x22. It also uses up the saved map, which is why the next restore is refused.
    EXPECT_EQ(frame0[0], 0x11);
    EXPECT_EQ(status(call(EMS_RESTORE_MAP, 0, 0, handle)), EMS_NO_SAVED_MAP);
    call(EMS_MAP, 0, 2, handle);
    // Page 2 kept its byte while it was out of the frame.
    EXPECT_EQ(frame0[0], 0x22);
}

TEST_F(EmsDriverTest, AbsentDriverAnswersNothing) {
    EmsDriverSettings settings;
    settings.present = false;
    configureEmsDriver(settings);
    // Without the driver the vector is null, and the call below must leave AH as it was, so the
    // caller does not read EMS_OK.
    EXPECT_EQ(getInterruptVector(EMS_INTERRUPT), FarPtr{});
    const EmsRegisters regs = call(EMS_GET_STATUS);
    EXPECT_EQ(status(regs), EMS_GET_STATUS) << "AH still holds the function";
}

}  // namespace
