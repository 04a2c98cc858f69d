// Where the game's static far arrays lie. The DMA plays a sample from the play buffer by
// physical address: placed first, at the start of conventional memory, its 16000 bytes
// lie inside one 64 KiB page, however the files are linked.
#include <gtest/gtest.h>

#include "ems_store.h"
#include "music.h"
#include "screen_buffers.h"
#include "sound_effects.h"

namespace {

TEST(GameFarArrays, ThePlayBufferComesFirstInsideOnePageAndTheOthersFollowInOrder) {
    const uint32_t play = physicalAddress(samplePlayBuffer);
    EXPECT_EQ(play, CONVENTIONAL_START);
    EXPECT_EQ(play >> 16, (play + EMS_PIECE_SIZE - 1) >> 16) << "the play buffer crosses a page";
    EXPECT_EQ(physicalAddress(musicBuffer), play + EMS_PIECE_SIZE);
    uint32_t next = physicalAddress(musicBuffer) + MUSIC_BUFFER_SIZE;
    for (ScreenBufferId buffer : {1, 2, 5, 3, 4}) {
        EXPECT_EQ(uint32_t(bufferSegment(buffer)) * 16, next) << "buffer " << int(buffer);
        next += SCREEN_BYTES;
    }
    EXPECT_EQ(conventionalBytesFree(), CONVENTIONAL_END - next) << "nothing else is reserved at start";
}

}  // namespace
