// The screens' test machine, picture writers and scripted mouse with looks.
#include "screen_fixture.h"

#include "world_tick.h"

#include <cstring>
#include <fstream>

#include "clock.h"
#include "ems_store.h"
#include "font.h"
#include "game_state.h"
#include "host.h"
#include "input_script.h"
#include "levels.h"
#include "machine.h"
#include "messages.h"
#include "mouse.h"
#include "mouse_driver.h"
#include "scripted_input.h"
#include "test_font.h"

namespace {

// Turns pictures and text held in memory into the files the screens load, then drives a screen
// with scripted input and reads back what it drew. A test paints a Picture, one of the writers
// stores it raw, run-length coded or in a bank, and runScripted runs the screen while copying
// looks from buffer 0. The pixel and text readers work on such copies or straight on the screen
// buffers. ScreenTest prepares the state they share: EMS, cleared buffers 0 to 5, the readable
// font and the world tick observer.
constexpr uint8_t RUN_FLAG = 0xC0;
// The flag takes the two top bits of a run byte, which leaves six for the length: C0h | 63 is FFh,
// and 64 would spill into the flag.
constexpr int LONGEST_RUN = 63;

void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void putWord(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes[at] = uint8_t(value);
    bytes[at + 1] = uint8_t(value >> 8);
}

// Header and run-length data of the picture's top-left w x h, every pixel as a run so
// colours from C0h on need no care.
std::vector<uint8_t> codedBytes(const Picture& picture, int w, int h) {
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = 10;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 8;
    // The header holds the last column and row, not the size: a width of 320 is stored as 319,
    // bytes 3Fh 01h.
    putWord(bytes, 8, w - 1);
    putWord(bytes, 10, h - 1);
    for (int y = 0; y < h; ++y) {
        int x = 0;
        while (x < w) {
            const uint8_t colour = picture.pixels[size_t(y * SCREEN_WIDTH + x)];
            int run = 1;
            // Runs end at the row's edge, so rows are coded one by one: 320 equal pixels become
            // five runs of 63 and one of 5 (C5h).
            while (x + run < w && run < LONGEST_RUN && picture.pixels[size_t(y * SCREEN_WIDTH + x + run)] == colour)
                ++run;
            bytes.push_back(uint8_t(RUN_FLAG | run));
            bytes.push_back(colour);
            x += run;
        }
    }
    return bytes;
}

// Longer than the wire board's closing pictures after its last click.
constexpr MachineNs LOOKING_GRACE_NS = 8000 * NS_PER_MS;

}  // namespace

Picture& Picture::fill(int x, int y, int w, int h, uint8_t colour) {
    // No clipping: a rectangle past column 319 would run on into the next row.
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column) pixels[size_t(row * SCREEN_WIDTH + column)] = colour;
    return *this;
}

void writeRawPicture(const std::string& name, const Picture& picture) { writeFile(name, picture.pixels); }

void writeCodedRect(const std::string& name, const Picture& picture, int w, int h) {
    writeFile(name, codedBytes(picture, w, h));
}

void writeCodedPicture(const std::string& name, const Picture& picture) {
    std::vector<uint8_t> bytes = codedBytes(picture, SCREEN_WIDTH, SCREEN_HEIGHT);
    // The cast keeps the low byte, so the palette counts 0 to 255 three times.
    for (int k = 0; k < 768; ++k) bytes.push_back(uint8_t(k));
    writeFile(name, bytes);
}

void writePictureBank(const std::string& name, const std::vector<Picture>& pictures) {
    // One byte holds the count, so a bank can have at most 255 pictures.
    std::vector<uint8_t> bytes{uint8_t(pictures.size())};
    for (const Picture& p : pictures) {
        bytes.insert(bytes.end(), 768, 0);
        bytes.insert(bytes.end(), p.pixels.begin(), p.pixels.end());
    }
    writeFile(name, bytes);
}

void writeMessageFile(const std::string& name, const std::vector<std::string>& records) {
    size_t length = 0;
    for (const std::string& r : records) length = std::max(length, r.size());
    // The first byte is the last record's index, so at least one record is needed. Records "AB#"
    // and "ABCD#" give 1, 5, 0 and then "AB###ABCD#".
    std::vector<uint8_t> bytes{uint8_t(records.size() - 1), uint8_t(length), uint8_t(length >> 8)};
    for (const std::string& r : records) {
        std::string padded = r;
        padded.resize(length, '#');
        bytes.insert(bytes.end(), padded.begin(), padded.end());
    }
    writeFile(name, bytes);
}

bool runScripted(const std::string& script, const std::function<void()>& screen, std::map<std::string, Plane>* looks) {
    return runWithInput(script, screen, LOOKING_GRACE_NS, [looks](const std::string& name) {
        // A name used twice keeps the later look.
        if (looks) (*looks)[name] = planeOf(0);
    });
}

void holdButtonBefore(int x, int y, uint16_t button) {
    // The host mouse takes twice the picture's column: column 100 goes in as 200. The move comes
    // first so that the press happens at that place.
    mouseHostMove(x * 2, y);
    mouseHostButton(button, true);
}

uint8_t pixel(const Plane& plane, int x, int y) { return plane[size_t(y * SCREEN_WIDTH + x)]; }
uint8_t pixel(ScreenBufferId buffer, int x, int y) { return bufferPlane(buffer)[y * SCREEN_WIDTH + x]; }

bool filled(ScreenBufferId buffer, int x, int y, int w, int h, uint8_t colour) {
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            if (pixel(buffer, column, row) != colour) return false;
    return true;
}

Plane planeOf(ScreenBufferId buffer) { return Plane(bufferPlane(buffer), bufferPlane(buffer) + SCREEN_BYTES); }

// The readable font's full third row marks every glyph: the first marked pixel is where
// the text starts.
std::string textOnRow(const Plane& plane, int y, uint8_t colour) {
    int x = 0;
    while (x < SCREEN_WIDTH && pixel(plane, x, y + 2) != colour) ++x;
    if (x == SCREEN_WIDTH) return "";
    // readText reads a buffer: lend it buffer 3, which none of these screens keeps.
    const Plane kept = planeOf(3);
    std::memcpy(bufferPlane(3), plane.data(), SCREEN_BYTES);
    const std::string text = readText(3, x, y, colour);
    // Puts buffer 3 back, so a look at the text leaves no trace in the machine.
    std::memcpy(bufferPlane(3), kept.data(), SCREEN_BYTES);
    return text;
}

void ScreenTest::SetUp() {
    MachineTest::SetUp();
    resetGameState();
    dir_ = std::make_unique<WorkDir>(std::string("screens_") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_FALSE(dir_->path().empty());
    ASSERT_EQ(initEms(), 1);
    resetMouse();
    installReadableFont();
    textDelay = 0;
    worldTicks = 0;
    watchWorldTicks();
    // Clearing has to come before the arrow is drawn, as buffer 2 is among those wiped.
    for (ScreenBufferId b = 0; b <= 5; ++b) std::memset(bufferPlane(b), 0, SCREEN_BYTES);
    drawArrowIntoKit();
}

void ScreenTest::TearDown() {
    // Detached first, so that no tick during the teardown is counted or paints buffer 5.
    setWorldTickObserver(nullptr);
    dir_.reset();
    MachineTest::TearDown();
}

void ScreenTest::writeLevelPictures() {
    // The names depend on currentLevel, so a test sets the level before it calls this. Each
    // picture is one flat colour, which tells a test which file was loaded.
    char name[MESSAGE_LINE_SIZE];
    wallKitFileName(currentLevel, 1, name);
    writeCodedPicture(name, Picture(KIT1_COLOUR));
    wallKitFileName(currentLevel, 2, name);
    writeCodedPicture(name, Picture(KIT2_COLOUR));
    std::snprintf(name, sizeof name, "RMON%u.PIC", unsigned(LEVEL_MONSTER_PICTURES[levelTableColumn(currentLevel)]));
    writeRawPicture(name, Picture(MONSTER_COLOUR));
}

void ScreenTest::drawArrowIntoKit() {
    uint8_t* kit = bufferPlane(2);
    // A triangle: one pixel on row 190, widening by one a row to ten on row 199.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x <= y && x < 11; ++x) kit[(190 + y) * SCREEN_WIDTH + x] = 15;
}
