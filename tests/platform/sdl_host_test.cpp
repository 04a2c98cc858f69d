// The window host: its geometry and key table, and the host itself on SDL's dummy
// drivers (a window without a display): frames shown through the DAC, input events
// reaching the mouse driver and the BIOS queue, the clock held to the wall.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "audio.h"
#include "clock.h"
#include "keyboard.h"
#include "machine.h"
#include "machine_fixture.h"
#include "mouse_driver.h"
#include "sdl_host.h"
#include "vga.h"

namespace {

// Checks the window host in two layers. The geometry and key tests call plain functions with
// tables of cases and need no window. The fixture tests start a host, push SDL events or write to
// video memory, call service or presentFrame themselves, and then look at the window's pixels, the
// mouse driver, the BIOS queue or the machine's quit state. Input pushed to SDL reaches the
// machine when service runs, and the machine's own clock, moved with spendTime, decides when a
// picture or a delayed button release is due.
TEST(WindowGeometry, PictureIsFourByThreeAndCentred) {
    struct Case {
        int w, h;
        PictureRect expected;
    };
    // The narrower direction sets the size and half of the rest goes in front. 1920x1080 allows
    // 1080 * 4 / 3 = 1440 columns, leaving 480, so x is 240; 800x1000 allows 800 * 3 / 4 = 600
    // rows, so y is 200. In 321x240 one column is left over, and its half rounds down to 0.
    for (const Case& c : {Case{640, 480, {0, 0, 640, 480}}, Case{1920, 1080, {240, 0, 1440, 1080}},
                          Case{800, 1000, {0, 200, 800, 600}}, Case{321, 240, {0, 0, 320, 240}},
                          Case{1001, 750, {0, 0, 1000, 750}}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        PictureRect r = letterboxRect(c.w, c.h);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

TEST(WindowGeometry, SharpScalingTakesTheLargestWholeFactorThatFits) {
    struct Case {
        int imageW, imageH, areaW, areaH, factor;
    };
    // The factor is the smaller of the two whole quotients, and at least 1. 1440 / 320 is 4 and
    // 1080 / 200 is 5, giving 4; 1280x700 gives 4 and 3, so 3. In 200x150 both quotients are 0 and
    // the factor stays 1, though the image is larger than the area.
    for (const Case& c : {Case{320, 200, 1440, 1080, 4}, Case{320, 200, 960, 720, 3}, Case{640, 400, 1440, 1080, 2},
                          Case{320, 200, 320, 240, 1}, Case{320, 200, 200, 150, 1}, Case{320, 200, 1280, 700, 3}}) {
        SCOPED_TRACE(testing::Message() << c.imageW << "x" << c.imageH << " in " << c.areaW << "x" << c.areaH);
        EXPECT_EQ(integerScaleFactor(c.imageW, c.imageH, PictureRect{0, 0, c.areaW, c.areaH}), c.factor);
    }
}

TEST(WindowGeometry, WindowPointsMapToDriverUnitsAcrossTheBars) {
    const PictureRect picture{240, 0, 1440, 1080};
    struct Case {
        int wx, wy, x, y;
        bool inside;
    };
    // The 1440x1080 picture maps to 640x200 units, rounded down: column 242 is 2 * 640 / 1440 =
    // 0.9, so 0, and column 243 is 1.3, so 1. Points in the bars take the nearest edge of the
    // picture but count as outside.
    for (const Case& c : {Case{240, 0, 0, 0, true}, Case{1679, 1079, 639, 199, true}, Case{960, 540, 320, 100, true},
                          Case{0, 540, 0, 100, false}, Case{1919, 1079, 639, 199, false},
                          Case{242, 5, 0, 0, true}, Case{243, 6, 1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.wx << "," << c.wy);
        // Neither -1 is an expected result, so an output left unwritten shows.
        int x = -1, y = -1;
        windowPointToMouse(c.wx, c.wy, picture, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(windowPointInPicture(c.wx, c.wy, picture), c.inside);
    }
}

TEST(WindowKeys, KeysWithoutCharactersGivePcCodes) {
    struct Case {
        SDL_Keycode keycode;
        bool numLock;
        bool mapped;
        uint8_t scan, ascii;
    };
    // The cursor keys and the keypad's Enter ignore NumLock; the keypad's digits and period depend
    // on it. Unmapped entries leave the key unchecked, so their zero codes mean nothing.
    const Case cases[] = {
        {SDLK_UP, false, true, SCAN_UP, 0},        {SDLK_DOWN, true, true, SCAN_DOWN, 0},
        {SDLK_LEFT, false, true, SCAN_LEFT, 0},    {SDLK_RIGHT, false, true, SCAN_RIGHT, 0},
        {SDLK_HOME, false, true, SCAN_HOME, 0},    {SDLK_END, false, true, SCAN_END, 0},
        {SDLK_PAGEUP, false, true, SCAN_PGUP, 0},  {SDLK_PAGEDOWN, false, true, SCAN_PGDN, 0},
        {SDLK_INSERT, false, true, SCAN_INS, 0},   {SDLK_DELETE, false, true, SCAN_DEL, 0},
        {SDLK_KP_8, false, true, SCAN_UP, 0},      {SDLK_KP_2, false, true, SCAN_DOWN, 0},
        {SDLK_KP_4, false, true, SCAN_LEFT, 0},    {SDLK_KP_6, false, true, SCAN_RIGHT, 0},
        {SDLK_KP_7, false, true, SCAN_HOME, 0},    {SDLK_KP_1, false, true, SCAN_END, 0},
        {SDLK_KP_9, false, true, SCAN_PGUP, 0},    {SDLK_KP_3, false, true, SCAN_PGDN, 0},
        {SDLK_KP_0, false, true, SCAN_INS, 0},     {SDLK_KP_PERIOD, false, true, SCAN_DEL, 0},
        {SDLK_RETURN, false, true, 0x1C, 0x0D},    {SDLK_KP_ENTER, true, true, 0x1C, 0x0D},
        {SDLK_ESCAPE, false, true, 0x01, 0x1B},    {SDLK_BACKSPACE, false, true, 0x0E, 0x08},
        {SDLK_TAB, false, true, 0x0F, 0x09},
        // With NumLock on the keypad types digits, which arrive as text; so do letters.
        {SDLK_KP_8, true, false, 0, 0},            {SDLK_KP_PERIOD, true, false, 0, 0},
        {SDLK_a, false, false, 0, 0},              {SDLK_SPACE, false, false, 0, 0},
        {SDLK_F13, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.keycode) << (c.numLock ? " with NumLock" : ""));
        // No case expects 0xEE, so a key reported as mapped but not filled in fails below.
        PcKey key{0xEE, 0xEE};
        ASSERT_EQ(pcKeyForSdlKeycode(c.keycode, c.numLock, key), c.mapped);
        if (!c.mapped) continue;
        EXPECT_EQ(key.scan, c.scan);
        EXPECT_EQ(key.ascii, c.ascii);
    }
}

// The host is started but not installed in the machine, so spendTime does not call it and a test
// decides when service runs.
class SdlHostTest : public MachineTest {
protected:
    void SetUp() override {
        // SDL picks its drivers when it is initialised, so both variables must be set before the
        // host starts. The 1 overrides a value from the user's environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        MachineTest::SetUp();
        host_.reset(createSdlHost());
        if (!host_->start()) {
            // The skip ends SetUp and the test body is not run, but TearDown still is; the empty
            // pointer keeps it from calling finish on a host that did not start.
            host_.reset();
            GTEST_SKIP() << "SDL cannot open a window here";
        }
        window_ = SDL_GetWindowFromID(1);
        // The window is found through SDL's numeric ids. Its id need not be 1, so the next ones
        // are tried up to 63.
        for (Uint32 id = 2; !window_ && id < 64; ++id) window_ = SDL_GetWindowFromID(id);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        if (host_) host_->finish();
        MachineTest::TearDown();
    }

    // The window's pixel at (x, y) as 0xRRGGBB.
    uint32_t windowPixel(int x, int y) {
        // One pixel is read, with a row length of four bytes. If the read fails the result is
        // black, next to the recorded failure.
        uint32_t argb = 0;
        SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(window_), &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4), 0)
            << SDL_GetError();
        return argb & 0xFFFFFF;
    }

    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it. A failure
        // here leaves this helper, not the calling test.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void pushKey(SDL_Keycode keycode, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window_);
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = keycode;
        e.key.keysym.mod = mod;
        push(e);
    }
    void pushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window_);
        // The event holds its text in a fixed array, so a longer string would be cut to fit.
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        push(e);
    }

    std::vector<PcKey> queuedKeys() {
        // Reading removes the keys, so a second call returns just those that came later.
        std::vector<PcKey> keys;
        while (biosKeyAvailable()) keys.push_back(biosReadKey());
        return keys;
    }

    std::unique_ptr<WindowHost> host_;
    // Borrowed from the host, which must outlive its use; the fixture does not destroy it.
    SDL_Window* window_ = nullptr;
};

TEST_F(SdlHostTest, FramesShowThePictureThroughTheDacOncePerChange) {
    videoSetMode(VIDEO_MODE_13H);
    const uint8_t colours[] = {63, 0, 0, 0, 63, 0};
    // Sets entry 1 to full red and entry 2 to full green. The DAC's six-bit 63 must come out as
    // 255 in the window, hence 0xFF0000 and 0x00FF00 below.
    videoSetDacBlock(1, 2, colours);
    for (int y = 0; y < SCREEN_PIXELS_HIGH; ++y)
        for (int x = 0; x < SCREEN_PIXELS_WIDE; ++x) screenMemory()[y * SCREEN_PIXELS_WIDE + x] = x < 160 ? 1 : 2;

    EXPECT_TRUE(host_->presentFrame());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
    // The rectangle is computed from the renderer's output size, because pixels are read in those
    // units, which can differ from the window's size.
    PictureRect picture = letterboxRect(w, h);
    // A quarter and three quarters across lie in the middle of the two halves, away from the
    // border at column 160 where scaling could mix the colours.
    EXPECT_EQ(windowPixel(picture.x + picture.w / 4, picture.y + picture.h / 2), 0xFF0000u);
    EXPECT_EQ(windowPixel(picture.x + picture.w * 3 / 4, picture.y + picture.h / 2), 0x00FF00u);

    EXPECT_FALSE(host_->presentFrame()) << "an unchanged picture is not drawn again";
    // A single changed byte is enough to make the picture count as new.
    screenMemory()[0] = 2;
    EXPECT_TRUE(host_->presentFrame());

    // Text mode shows in the same window.
    videoSetMode(VIDEO_MODE_TEXT);
    EXPECT_TRUE(host_->presentFrame());
}

TEST_F(SdlHostTest, ServiceShowsAtMostOnePicturePerRetrace) {
    videoSetMode(VIDEO_MODE_13H);
    const uint8_t colours[] = {63, 0, 0, 0, 63, 0};
    videoSetDacBlock(1, 2, colours);
    std::memset(screenMemory(), 1, SCREEN_PLANE_BYTES);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
    auto centre = [&] { return windowPixel(w / 2, h / 2); };

    uint64_t frame = retraceFrameNumber();
    host_->service(machineTimeNs());
    EXPECT_EQ(centre(), 0xFF0000u);
    // The new picture is written once and must not be lost: the service that skips it leaves it
    // for the one after the next retrace.
    std::memset(screenMemory(), 2, SCREEN_PLANE_BYTES);
    spendTime(NS_PER_MS);
    ASSERT_EQ(retraceFrameNumber(), frame) << "the test needs to stay within one retrace";
    host_->service(machineTimeNs());
    EXPECT_EQ(centre(), 0xFF0000u) << "a second picture within the same retrace";
    // One period on top of the millisecond already spent reaches the next retrace, wherever in the
    // frame the test began.
    spendTime(NS_PER_S / RETRACE_RATE_HZ);
    host_->service(machineTimeNs());
    EXPECT_EQ(centre(), 0x00FF00u);
}

TEST_F(SdlHostTest, TypedTextReachesTheBiosQueueInCodePage437) {
    pushText("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F");   // äöüß
    pushText("\xC3\x84\xC3\x96\xC3\x9C" "xy 7");      // ÄÖÜ, then letters as the layout gave them
    pushText("\xE2\x82\xAC");                        // the euro sign: not in the page, dropped
    host_->service(machineTimeNs());
    std::vector<uint8_t> typed;
    for (PcKey k : queuedKeys()) typed.push_back(k.ascii);
    // One text event can carry several characters, and they become separate keys in order. These
    // eleven arrive in a single service call, so they must all fit in the BIOS queue.
    EXPECT_EQ(typed, (std::vector<uint8_t>{0x84, 0x94, 0x81, 0xE1, 0x8E, 0x99, 0x9A, 'x', 'y', ' ', '7'}));
}

TEST_F(SdlHostTest, SpecialKeysGiveScanCodesAndAltEnterTogglesFullscreen) {
    // KMOD_NONE means NumLock is off, so the keypad's 4 acts as the left arrow.
    pushKey(SDLK_KP_4, KMOD_NONE);
    pushKey(SDLK_RETURN, KMOD_LALT);
    pushKey(SDLK_ESCAPE, KMOD_NONE);
    host_->service(machineTimeNs());
    std::vector<PcKey> keys = queuedKeys();
    ASSERT_EQ(keys.size(), 2u) << "Alt+Enter is the window's, not the program's";
    EXPECT_EQ(keys[0].scan, SCAN_LEFT);
    EXPECT_EQ(keys[0].ascii, 0);
    EXPECT_EQ(keys[1].ascii, 0x1B);
    // SDL's desktop fullscreen flag includes this bit, so the check accepts either kind of
    // fullscreen.
    EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN);
}

TEST_F(SdlHostTest, MouseEventsMoveAndPressTheDriversMouse) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    PictureRect picture = letterboxRect(w, h);
    // No motion event is sent, so the driver's position must come from the coordinates in the
    // button event.
    auto pushButton = [&](Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        push(e);
    };
    // Asks through the interrupt, as a program does, where bx holds the buttons that are down.
    auto buttons = [] {
        MouseRegisters r;
        r.ax = MOUSE_GET_POSITION;
        mouseInterrupt(r);
        return r.bx;
    };
    pushButton(SDL_BUTTON_RIGHT, true, picture.x + picture.w / 2, picture.y + picture.h - 1);
    host_->service(machineTimeNs());
    EXPECT_EQ(mouseDriverX(), 320);
    EXPECT_EQ(mouseDriverY(), 199);
    EXPECT_EQ(buttons(), MOUSE_RIGHT);
    // After 100 ms the press has been visible long enough, so the release takes effect in the very
    // next service.
    spendTime(100 * NS_PER_MS);
    pushButton(SDL_BUTTON_RIGHT, false, picture.x, picture.y);
    host_->service(machineTimeNs());
    EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(mouseDriverX(), 0);

    // A tap: press and release in one batch. The program must still see it down.
    pushButton(SDL_BUTTON_LEFT, true, picture.x, picture.y);
    pushButton(SDL_BUTTON_LEFT, false, picture.x, picture.y);
    host_->service(machineTimeNs());
    EXPECT_EQ(buttons(), MOUSE_LEFT);
    // The release was held back when it came in the same batch as the press. 60 ms later it is
    // due, and service delivers it without a new event.
    spendTime(60 * NS_PER_MS);
    host_->service(machineTimeNs());
    EXPECT_EQ(buttons(), 0);
}

TEST_F(SdlHostTest, ClosingTheWindowAsksTheProgramToEnd) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    // Service only records the request and returns; the program ends at a later sync point.
    host_->service(machineTimeNs());
    EXPECT_TRUE(machineIsQuitting());
}

TEST_F(SdlHostTest, ServiceSleepsWhileTheMachineIsAheadOfTheWall) {
    using Clock = std::chrono::steady_clock;
    auto begin = Clock::now();
    spendTime(80 * NS_PER_MS);   // no host installed: the clock runs ahead unhindered
    host_->service(machineTimeNs());
    double elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    // The machine is 80 ms ahead, and the 5 ms below that are tolerance for timing.
    EXPECT_GE(elapsedMs, 75.0);

    // Behind the wall the service returns at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    auto again = Clock::now();
    // Machine time has not moved while the wall gained 30 ms, so there is nothing to wait for. The
    // limit of 20 ms leaves room for a slow computer.
    host_->service(machineTimeNs());
    double serviceMs = std::chrono::duration<double, std::milli>(Clock::now() - again).count();
    EXPECT_LT(serviceMs, 20.0);
}

TEST_F(SdlHostTest, AudioQueueIsCappedWhenTheMachineRunsAhead) {
    SDL_AudioDeviceID device = 0;
    // SDL keeps id 1 for its older audio interface, so devices opened by id start at 2; the first
    // one playing is taken as the host's.
    for (SDL_AudioDeviceID id = 2; id < 16 && !device; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device = id;
    if (!device) GTEST_SKIP() << "no audio device";
    std::vector<int16_t> second(AUDIO_RATE_HZ, 1000);
    host_->audio(second.data(), second.size());
    // Two bytes make one mono sample, so bytes / 2 * 1000 / rate is milliseconds. A whole second
    // is offered: at most 250 ms may stay queued, yet at least 30 must, so dropping it all fails
    // too.
    uint32_t queuedMs = SDL_GetQueuedAudioSize(device) / 2 * 1000 / AUDIO_RATE_HZ;
    EXPECT_LE(queuedMs, 250u);
    EXPECT_GE(queuedMs, 30u);
}

}  // namespace
