// The wall-piece table against its reference values (which entries exist, every rows of
// four with its k steps, a dozen single entries) and its copy: opaque pieces copy colour 0,
// transparent ones leave the target there, nothing outside the target changes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "screen_buffers.h"
#include "view_fixture.h"
#include "wall_pieces.h"

namespace {

// The reference values of one table entry, in the order buffer, source, target, size. Source and
// target are corners in pixels, and opaque says whether colour 0 is copied as well.
struct Expected {
    int entry, buffer, sx, sy, tx, ty, w, h;
    bool opaque;
};

void expectPiece(const Expected& e) {
    SCOPED_TRACE(testing::Message() << "entry " << e.entry);
    const WallPiece& p = wallPieces[e.entry];
    EXPECT_EQ(p.sourceBuffer, e.buffer);
    EXPECT_EQ(p.sourceX, e.sx);
    EXPECT_EQ(p.sourceY, e.sy);
    EXPECT_EQ(p.targetX, e.tx);
    EXPECT_EQ(p.targetY, e.ty);
    EXPECT_EQ(p.width, e.w);
    EXPECT_EQ(p.height, e.h);
    EXPECT_EQ(p.opaque, e.opaque);
}

// Nineteen numbers without a piece. The numbers 0 to 251 less these leave the 233 entries counted
// below.
const std::set<int> UNDEFINED = {0, 52, 53, 54, 55, 56, 57, 58, 59, 102, 104, 106, 229, 230, 231, 232, 241, 242, 251};

TEST(WallPieceTable, DefinesExactlyTheDrawnEntries) {
    int defined = 0;
    for (int n = 0; n < WALL_PIECE_COUNT; ++n) {
        // A source buffer of 0 marks an entry without a piece; no other field is looked at to
        // decide this.
        const bool isDefined = wallPieces[n].sourceBuffer != 0;
        defined += isDefined;
        EXPECT_EQ(isDefined, UNDEFINED.count(n) == 0) << n;
    }
    EXPECT_EQ(defined, 233);
}

TEST(WallPieceTable, EveryPieceLiesInsideItsBuffersAndTheView) {
    for (int n = 0; n < WALL_PIECE_COUNT; ++n) {
        const WallPiece& p = wallPieces[n];
        // Entries without a piece are passed over first, because the checks on buffer and size
        // apply only to defined ones.
        if (p.sourceBuffer == 0) continue;
        SCOPED_TRACE(n);
        EXPECT_TRUE(p.sourceBuffer == 1 || p.sourceBuffer == 2);
        EXPECT_GT(p.width, 0);
        EXPECT_GT(p.height, 0);
        EXPECT_GE(p.sourceX, 0);
        EXPECT_GE(p.sourceY, 0);
        EXPECT_LE(p.sourceX + p.width, 320);
        EXPECT_LE(p.sourceY + p.height, 200);
        // The view is 176 columns wide from column 32 and 120 rows high from row 0, so a piece may
        // end at column 208 and row 120 but not beyond.
        EXPECT_GE(p.targetX, 32);
        EXPECT_GE(p.targetY, 0);
        EXPECT_LE(p.targetX + p.width, 32 + 176);
        EXPECT_LE(p.targetY + p.height, 120);
        if (p.opaque) {
            EXPECT_EQ(p.width % 2, 0);
        }
    }
}

TEST(WallPieceTable, RowsOfFourStepWithK) {
    // Entry first + k has its source moved by k steps and its height changed by k times hStep,
    // while target and width stay. Entry 32 is k = 2 of the row at 30: source y 36, height 72 - 36
    // = 36. Where the height shrinks, the source's lower edge stays at the same row, so only the
    // lower part of the picture is left, drawn from the same top.
    struct Row {
        int first, buffer, sx, sxStep, sy, syStep, tx, ty, w, h, hStep;
    };
    const Row rows[] = {
        {30, 2, 0, 0, 0, 18, 82, 14, 76, 72, -18},     {38, 2, 260, 0, 0, 7, 104, 30, 32, 28, -7},
        {113, 2, 260, 0, 0, 7, 68, 30, 28, 28, -7},    {117, 2, 264, 0, 0, 7, 144, 30, 28, 28, -7},
        {123, 2, 16, 0, 0, 18, 32, 14, 24, 72, -18},   {127, 2, 16, 0, 0, 18, 184, 14, 24, 72, -18},
        {171, 2, 162, 29, 139, 0, 108, 38, 28, 18, 0}, {175, 2, 162, 19, 158, 0, 111, 39, 18, 11, 0},
        {179, 2, 238, 10, 158, 0, 114, 38, 9, 7, 0},   {183, 2, 162, 19, 158, 0, 33, 39, 18, 11, 0},
        {187, 2, 162, 19, 158, 0, 190, 39, 18, 11, 0}, {191, 2, 238, 10, 158, 0, 66, 38, 9, 7, 0},
        {195, 2, 238, 10, 158, 0, 162, 38, 9, 7, 0},   {209, 2, 77, 0, 0, 18, 82, 14, 76, 72, -18},
        {217, 2, 154, 0, 47, 7, 104, 30, 32, 28, -7},  {233, 2, 154, 0, 47, 7, 68, 30, 28, 28, -7},
        {243, 2, 94, 0, 0, 18, 32, 14, 24, 72, -18},   {247, 2, 94, 0, 0, 18, 184, 14, 24, 72, -18},
    };
    for (const Row& r : rows)
        for (int k = 0; k < 4; ++k)
            expectPiece({r.first + k, r.buffer, r.sx + r.sxStep * k, r.sy + r.syStep * k, r.tx, r.ty, r.w,
                         r.h + r.hStep * k, false});
}

TEST(WallPieceTable, SingleEntries) {
    // Most of these stand outside the rows above, but 250 is also k = 3 of the row at 247: source
    // y 54, height 18. Both tests must agree on it.
    const Expected entries[] = {
        {1, 1, 0, 0, 56, 8, 128, 96, true},       {4, 1, 176, 0, 32, 0, 24, 120, false},
        {6, 1, 0, 97, 79, 20, 82, 59, true},      {14, 1, 114, 97, 32, 27, 16, 37, true},
        {18, 1, 240, 0, 96, 0, 7, 63, false},     {29, 1, 136, 0, 135, 30, 6, 29, true},
        {37, 2, 154, 38, 94, 24, 52, 8, false},   {51, 2, 166, 38, 161, 24, 40, 8, false},
        {60, 2, 188, 47, 104, 32, 32, 28, false}, {100, 2, 313, 1, 149, 44, 2, 2, false},
        {101, 1, 132, 121, 84, 81, 72, 18, false}, {131, 2, 0, 73, 80, 8, 80, 96, true},
        {141, 1, 132, 192, 81, 113, 77, 7, false}, {151, 1, 143, 0, 104, 0, 32, 111, false},
        {208, 1, 158, 159, 111, 41, 14, 18, false}, {228, 2, 219, 38, 161, 24, 40, 8, false},
        {237, 2, 158, 47, 144, 30, 28, 28, false}, {239, 2, 158, 61, 144, 30, 28, 14, false},
        {240, 2, 154, 68, 144, 30, 28, 7, false},  {250, 2, 94, 54, 184, 14, 24, 18, false},
    };
    for (const Expected& e : entries) expectPiece(e);
}

class DrawWallPieceTest : public ViewTest {};

// Kits with colour 0 on a checker of pixels, so both kinds of copy show what they do with it.
TEST_F(DrawWallPieceTest, CopiesEachPieceIntoItsTargetOnly) {
    // Only the two buffers that pieces are read from get the pattern: every pixel whose x + y is
    // divisible by 3 becomes 0, so a piece of some size has colour 0 inside it.
    for (int buffer : {1, 2}) {
        uint8_t* p = bufferPlane(uint8_t(buffer));
        for (int i = 0; i < SCREEN_BYTES; ++i)
            if ((i % 320 + i / 320) % 3 == 0) p[i] = 0;
    }
    for (int n = 0; n < WALL_PIECE_COUNT; ++n) {
        SCOPED_TRACE(n);
        // Buffer 5 is refilled for each entry, or the piece before would remain and count as a
        // stray write.
        fillBuffer(0xEE, 5);
        const std::vector<uint8_t> kit1 = planeCopy(1), kit2 = planeCopy(2), other = planeCopy(4);
        drawWallPiece(uint8_t(n));
        EXPECT_EQ(planeCopy(1), kit1);
        EXPECT_EQ(planeCopy(2), kit2);
        EXPECT_EQ(planeCopy(4), other);
        const WallPiece& w = wallPieces[n];
        const uint8_t* view = plane(5);
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                uint8_t expected = 0xEE;
                // An entry without a piece has no inside, so the whole buffer must keep 0xEE:
                // drawing such a number changes nothing.
                const bool inside = w.sourceBuffer != 0 && x >= w.targetX && x < w.targetX + w.width &&
                                    y >= w.targetY && y < w.targetY + w.height;
                if (inside) {
                    // The distance from the target corner is added to the source corner. For entry
                    // 4, view pixel (40, 10) comes from column 176 + 40 - 32 = 184, row 10, of
                    // buffer 1.
                    const uint8_t source = plane(w.sourceBuffer)[(w.sourceY + y - w.targetY) * 320 + w.sourceX + x - w.targetX];
                    expected = w.opaque || source != 0 ? source : 0xEE;
                }
                wrong += view[y * 320 + x] != expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
