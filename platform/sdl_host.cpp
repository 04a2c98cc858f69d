// The window host: the machine's screen in a resizable SDL window (4:3, sharp whole-
// factor scaling then smooth), mouse and keys fed to the driver and BIOS models, the
// mix queued to an SDL audio device, and the machine clock held to the wall clock by
// sleeping whenever the machine is ahead. The only file that sees SDL.
#include "sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "audio.h"
#include "cp437.h"
#include "machine.h"
#include "mouse_driver.h"
#include "screen_image.h"
#include "vga.h"

namespace {

constexpr int ASPECT_W = 4, ASPECT_H = 3;
constexpr int PICTURE_W = SCREEN_PIXELS_WIDE, PICTURE_H = SCREEN_PIXELS_WIDE * ASPECT_H / ASPECT_W;   // 320 x 240

// A cushion of queued audio that outlasts a late service; beyond the ceiling the
// machine has run ahead of the device and what is queued is dropped, not played late.
constexpr uint32_t AUDIO_TARGET_FRAMES = AUDIO_RATE_HZ * 60 / 1000;
constexpr uint32_t AUDIO_CEILING_FRAMES = AUDIO_RATE_HZ * 250 / 1000;
constexpr int AUDIO_DEVICE_FRAMES = 512;

// Behind the wall clock the machine runs flat out until it has caught up. A longer
// stall (the process stopped, the system suspended) is forgiven instead: racing through
// it would play minutes of frames in a burst.
constexpr MachineNs FORGIVEN_LAG_NS = 500 * NS_PER_MS;

// A touchpad tap sends press and release at once; a program that reads the buttons once
// a frame would never see it down. A release waits until the press has been seen this
// long (a click by hand lasts longer anyway).
constexpr MachineNs SHORTEST_CLICK_NS = 50 * NS_PER_MS;

uint64_t wallNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * NS_PER_S + uint64_t(ts.tv_nsec);
}

void sleepUntilWall(uint64_t ns) {
    timespec ts{time_t(ns / NS_PER_S), long(ns % NS_PER_S)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// One code point from UTF-8 text, advancing `p`; 0 for a malformed byte (skipped).
char32_t nextCodePoint(const char*& p) {
    uint8_t lead = uint8_t(*p++);
    int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0) return 0;
    char32_t u = length == 1 ? lead : char32_t(lead & (0x7F >> length));
    for (int i = 1; i < length; ++i) {
        if ((uint8_t(*p) & 0xC0) != 0x80) return 0;
        u = u << 6 | (uint8_t(*p++) & 0x3F);
    }
    return u;
}

class SdlHost final : public WindowHost {
public:
    bool start() override {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");   // the first click into the window counts
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return failStart("cannot start SDL video");
        // Without a display SDL falls back to drivers that show nothing; a player would
        // wait for a window that never comes. Tests ask for them by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
        if (invisible && !std::getenv("SDL_VIDEODRIVER")) {
            SDL_SetError("no display to show it on");
            return failStart("cannot open a window");
        }
        int scale = initialWindowScale();
        window_ = SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   PICTURE_W * scale, PICTURE_H * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return failStart("cannot open a window");
        // No vsync: presenting must never hold the machine; the clock keeps the pace.
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) return failStart("cannot draw into the window");
        SDL_SetWindowMinimumSize(window_, PICTURE_W, PICTURE_H);
        SDL_StartTextInput();
        openAudio();
        wallOriginNs_ = wallNs() - machineTimeNs();
        return true;
    }

    // Served once per retrace, at its start: a picture per retrace is all a player can
    // see, and each wake-up from sleep costs the processor more than the frame itself.
    MachineNs service(MachineNs nowNs) override {
        releaseHeldBackButtons(nowNs);
        pumpEvents();
        uint64_t frame = retraceFrameNumber();
        if (frame != lastFrame_) {
            lastFrame_ = frame;
            presentFrame();
            if (audio_) audioCatchUp();   // silence between device changes must flow too
        }
        keepToWallClock(nowNs);
        return ((frame + 1) * NS_PER_S + RETRACE_RATE_HZ - 1) / RETRACE_RATE_HZ;
    }

    void audio(const int16_t* samples, size_t count) override {
        if (!audio_) return;
        uint32_t queuedFrames = SDL_GetQueuedAudioSize(audio_) / sizeof(int16_t);
        if (queuedFrames == 0) queueSilence(AUDIO_TARGET_FRAMES);   // an underrun: restore the cushion
        if (queuedFrames + count > AUDIO_CEILING_FRAMES) {
            SDL_ClearQueuedAudio(audio_);
            size_t keep = std::min<size_t>(count, AUDIO_TARGET_FRAMES);
            queueSilence(uint32_t(AUDIO_TARGET_FRAMES - keep));
            samples += count - keep;
            count = keep;
        }
        SDL_QueueAudio(audio_, samples, uint32_t(count * sizeof(int16_t)));
    }

    void finish() override {
        if (audio_) SDL_CloseAudioDevice(audio_);
        audio_ = 0;
        destroyTextures();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
        printTextScreenAtEnd();
    }

    uint32_t startTimeOfDay() override {
        time_t now = time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        return uint32_t(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    }

    bool prepareFrame() override {
        if (!renderer_) return false;
        bool changed = displayChanged();
        if (!changed && source_) return false;
        captureScreen(image_);
        overlayMouseCursor(image_);
        if (uploadPicture()) return true;
        shownDisplay_ = {};   // try again next time
        return false;
    }

    bool presentFrame() override {
        bool changed = prepareFrame();
        if (!source_ || (!changed && !redraw_)) return false;
        drawPicture();
        redraw_ = false;
        return true;
    }

private:
    bool failStart(const char* what) {
        std::fprintf(stderr, "window host: %s: %s (QOR_HOST=headless runs without a window)\n", what, SDL_GetError());
        finish();
        return false;
    }

    // The largest whole multiple of 320 x 240 that leaves room on the desktop.
    static int initialWindowScale() {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 3;
        return std::max(1, std::min(usable.w * 9 / 10 / PICTURE_W, usable.h * 9 / 10 / PICTURE_H));
    }

    void openAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "window host: no sound: %s\n", SDL_GetError());
            return;
        }
        SDL_AudioSpec want{};
        want.freq = int(AUDIO_RATE_HZ);
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = AUDIO_DEVICE_FRAMES;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);   // SDL converts to what the device takes
        if (!audio_) {
            std::fprintf(stderr, "window host: no sound: %s\n", SDL_GetError());
            return;
        }
        queueSilence(AUDIO_TARGET_FRAMES);
        SDL_PauseAudioDevice(audio_, 0);
    }

    void queueSilence(uint32_t frames) {
        static const std::vector<int16_t> silence(AUDIO_TARGET_FRAMES, 0);
        SDL_QueueAudio(audio_, silence.data(), std::min<uint32_t>(frames, AUDIO_TARGET_FRAMES) * sizeof(int16_t));
    }

    void keepToWallClock(MachineNs nowNs) {
        uint64_t wall = wallNs(), due = wallOriginNs_ + nowNs;
        if (due > wall) sleepUntilWall(due);
        else if (wall - due > FORGIVEN_LAG_NS) wallOriginNs_ = wall - nowNs;
    }

    void pumpEvents() {
        pointerMoved_ = false;
        if (heldEvent_) {
            handleEvent(*heldEvent_);
            heldEvent_.reset();
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // A program reads the position and then the buttons in two driver calls; a
            // press that arrived with a move is kept for the next service, so the program
            // cannot see it at the old position.
            if (e.type == SDL_MOUSEBUTTONDOWN && pointerMoved_) {
                heldEvent_ = e;
                return;
            }
            handleEvent(e);
        }
    }

    void handleEvent(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: requestMachineQuit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseButtons();
            redraw_ = true;   // exposed, resized, restored: the picture must be drawn anew
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            destroyTextures();
            redraw_ = true;
            break;
        case SDL_KEYDOWN: pressKey(e.key); break;
        case SDL_TEXTINPUT: typeText(e.text.text); break;
        case SDL_MOUSEMOTION: moveMouse(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            moveMouse(e.button.x, e.button.y);
            uint16_t button = e.button.button == SDL_BUTTON_LEFT ? MOUSE_LEFT
                              : e.button.button == SDL_BUTTON_RIGHT ? MOUSE_RIGHT : 0;
            if (button) changeButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        default: break;
        }
    }

    void pressKey(const SDL_KeyboardEvent& event) {
        const SDL_Keysym& keysym = event.keysym;
        bool enter = keysym.sym == SDLK_RETURN || keysym.sym == SDLK_KP_ENTER;
        if (enter && (keysym.mod & KMOD_ALT)) {
            if (event.repeat) return;   // holding the keys must not flip the window back and forth
            bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            redraw_ = true;
            return;
        }
        PcKey key;
        if (pcKeyForSdlKeycode(keysym.sym, keysym.mod & KMOD_NUM, key)) keyboardHostPress(key);
    }

    // Characters come as the layout typed them, so every key gives the letter printed
    // on it, umlauts included; the PC's scan code is the US key of that character.
    static void typeText(const char* text) {
        for (const char* p = text; *p;) {
            uint8_t ch = unicodeToCp437(nextCodePoint(p));
            if (ch >= 0x20) keyboardHostPress(pcKeyForCharacter(ch));
        }
    }

    void moveMouse(int windowX, int windowY) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        PictureRect picture = letterboxRect(w, h);
        int x = 0, y = 0;
        windowPointToMouse(windowX, windowY, picture, x, y);
        if (x != mouseDriverX() || y != mouseDriverY()) pointerMoved_ = true;
        mouseHostMove(x, y);
        // The driver draws its own cursor into the picture; over the bars the desktop's shows.
        bool inside = windowPointInPicture(windowX, windowY, picture);
        if (inside != cursorHidden_) {
            SDL_ShowCursor(inside ? SDL_DISABLE : SDL_ENABLE);
            cursorHidden_ = inside;
        }
    }

    struct Button {
        uint16_t bit;
        bool down = false;
        bool releaseHeldBack = false;
        MachineNs pressedNs = 0;
    };

    void changeButton(uint16_t bit, bool down) {
        Button& b = bit == MOUSE_LEFT ? buttons_[0] : buttons_[1];
        if (down) {
            if (b.releaseHeldBack) mouseHostButton(bit, false);
            mouseHostButton(bit, true);
            b = Button{bit, true, false, machineTimeNs()};
        } else if (b.down && !b.releaseHeldBack) {
            if (machineTimeNs() - b.pressedNs < SHORTEST_CLICK_NS) {
                b.releaseHeldBack = true;
            } else {
                mouseHostButton(bit, false);
                b.down = false;
            }
        }
    }

    void releaseHeldBackButtons(MachineNs nowNs) {
        for (Button& b : buttons_)
            if (b.releaseHeldBack && nowNs - b.pressedNs >= SHORTEST_CLICK_NS) {
                mouseHostButton(b.bit, false);
                b.down = b.releaseHeldBack = false;
            }
    }

    void releaseButtons() {   // a release outside the window never arrives
        for (Button& b : buttons_)
            if (b.down) mouseHostButton(b.bit, false);
        buttons_[0] = Button{MOUSE_LEFT};
        buttons_[1] = Button{MOUSE_RIGHT};
    }

    // Compared before capturing: building the picture (the text screen above all) costs
    // more than looking at what it is built from, and most retraces change nothing.
    struct DisplayState {
        uint8_t mode = 0;
        bool cursorShown = false;
        int cursorX = 0, cursorY = 0;
        uint8_t dac[DAC_BYTES] = {};
        std::vector<uint8_t> memory;
    };

    bool displayChanged() {
        bool text = videoMode() != VIDEO_MODE_13H;
        const uint8_t* memory = text ? textMemory() : screenMemory();
        size_t bytes = text ? size_t(TEXT_COLUMNS * TEXT_ROWS * 2) : size_t(SCREEN_PLANE_BYTES);
        bool cursor = mouseCursorVisible();
        int x = cursor ? mouseDriverX() : 0, y = cursor ? mouseDriverY() : 0;
        DisplayState& d = shownDisplay_;
        if (d.mode == videoMode() && d.cursorShown == cursor && d.cursorX == x && d.cursorY == y &&
            std::memcmp(d.dac, dacRegisters(), DAC_BYTES) == 0 && d.memory.size() == bytes &&
            std::memcmp(d.memory.data(), memory, bytes) == 0)
            return false;
        d.mode = videoMode();
        d.cursorShown = cursor;
        d.cursorX = x;
        d.cursorY = y;
        std::memcpy(d.dac, dacRegisters(), DAC_BYTES);
        d.memory.assign(memory, memory + bytes);
        return true;
    }

    void destroyTextures() {
        if (source_) SDL_DestroyTexture(source_);
        if (target_) SDL_DestroyTexture(target_);
        source_ = target_ = nullptr;
        sourceW_ = sourceH_ = targetW_ = targetH_ = 0;
    }

    bool uploadPicture() {
        if (!source_ || sourceW_ != image_.width || sourceH_ != image_.height) {
            if (source_) SDL_DestroyTexture(source_);
            source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, image_.width,
                                        image_.height);
            if (!source_) return false;
            SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
            sourceW_ = image_.width;
            sourceH_ = image_.height;
        }
        uint32_t colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = 0xFF000000u | uint32_t(image_.palette[i * 3]) << 16 | uint32_t(image_.palette[i * 3 + 1]) << 8 |
                         image_.palette[i * 3 + 2];
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(source_, nullptr, &pixels, &pitch) != 0) return false;
        for (int y = 0; y < image_.height; ++y) {
            uint32_t* out = static_cast<uint32_t*>(static_cast<void*>(static_cast<uint8_t*>(pixels) + y * pitch));
            const uint8_t* in = &image_.indices[size_t(y) * size_t(image_.width)];
            for (int x = 0; x < image_.width; ++x) out[x] = colours[in[x]];
        }
        SDL_UnlockTexture(source_);
        return true;
    }

    void drawPicture() {
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(renderer_, &outW, &outH);
        PictureRect picture = letterboxRect(outW, outH);
        SDL_Texture* shown = source_;
        if (SDL_RenderTargetSupported(renderer_)) {
            int factor = integerScaleFactor(sourceW_, sourceH_, picture);
            int w = sourceW_ * factor, h = sourceH_ * factor;
            if (!target_ || targetW_ != w || targetH_ != h) {
                if (target_) SDL_DestroyTexture(target_);
                target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
                if (target_) SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
                targetW_ = w;
                targetH_ = h;
            }
            if (target_ && SDL_SetRenderTarget(renderer_, target_) == 0) {
                SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
                SDL_SetRenderTarget(renderer_, nullptr);
                shown = target_;
            }
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_Rect destination{picture.x, picture.y, picture.w, picture.h};
        SDL_RenderCopy(renderer_, shown, nullptr, &destination);
        SDL_RenderPresent(renderer_);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* source_ = nullptr;   // the picture at its own size, drawn sharp
    SDL_Texture* target_ = nullptr;   // the picture at a whole factor, drawn smooth
    int sourceW_ = 0, sourceH_ = 0, targetW_ = 0, targetH_ = 0;
    ScreenImage image_;               // the picture in `source_`
    DisplayState shownDisplay_;       // what it was built from
    bool redraw_ = true;              // the window lost its picture: draw it even if unchanged
    uint64_t lastFrame_ = UINT64_MAX; // retrace of the last present
    SDL_AudioDeviceID audio_ = 0;
    uint64_t wallOriginNs_ = 0;       // wall time at machine time 0
    bool cursorHidden_ = false;
    bool pointerMoved_ = false;           // the pointer moved during this pump of events
    std::optional<SDL_Event> heldEvent_;  // a press held back to the next service
    Button buttons_[2] = {{MOUSE_LEFT}, {MOUSE_RIGHT}};
};

struct KeycodeEntry {
    SDL_Keycode keycode;
    bool keypad;   // a keypad key: a cursor key only while NumLock is off
    PcKey key;
};
constexpr KeycodeEntry KEYCODES[] = {
    {SDLK_UP, false, {SCAN_UP, 0}},         {SDLK_KP_8, true, {SCAN_UP, 0}},
    {SDLK_DOWN, false, {SCAN_DOWN, 0}},     {SDLK_KP_2, true, {SCAN_DOWN, 0}},
    {SDLK_LEFT, false, {SCAN_LEFT, 0}},     {SDLK_KP_4, true, {SCAN_LEFT, 0}},
    {SDLK_RIGHT, false, {SCAN_RIGHT, 0}},   {SDLK_KP_6, true, {SCAN_RIGHT, 0}},
    {SDLK_HOME, false, {SCAN_HOME, 0}},     {SDLK_KP_7, true, {SCAN_HOME, 0}},
    {SDLK_END, false, {SCAN_END, 0}},       {SDLK_KP_1, true, {SCAN_END, 0}},
    {SDLK_PAGEUP, false, {SCAN_PGUP, 0}},   {SDLK_KP_9, true, {SCAN_PGUP, 0}},
    {SDLK_PAGEDOWN, false, {SCAN_PGDN, 0}}, {SDLK_KP_3, true, {SCAN_PGDN, 0}},
    {SDLK_INSERT, false, {SCAN_INS, 0}},    {SDLK_KP_0, true, {SCAN_INS, 0}},
    {SDLK_DELETE, false, {SCAN_DEL, 0}},    {SDLK_KP_PERIOD, true, {SCAN_DEL, 0}},
    {SDLK_RETURN, false, {0x1C, 0x0D}},     {SDLK_KP_ENTER, false, {0x1C, 0x0D}},
    {SDLK_ESCAPE, false, {0x01, 0x1B}},     {SDLK_BACKSPACE, false, {0x0E, 0x08}},
    {SDLK_TAB, false, {0x0F, 0x09}},
};

}  // namespace

WindowHost* createSdlHost() { return new SdlHost; }

PictureRect letterboxRect(int width, int height) {
    PictureRect r;
    if (int64_t(width) * ASPECT_H > int64_t(height) * ASPECT_W) {   // wider than 4:3: bars left and right
        r.h = height;
        r.w = int((int64_t(height) * ASPECT_W + ASPECT_H / 2) / ASPECT_H);
    } else {
        r.w = width;
        r.h = int((int64_t(width) * ASPECT_H + ASPECT_W / 2) / ASPECT_W);
    }
    r.x = (width - r.w) / 2;
    r.y = (height - r.h) / 2;
    return r;
}

int integerScaleFactor(int imageW, int imageH, const PictureRect& area) {
    if (imageW <= 0 || imageH <= 0) return 1;
    return std::max(1, std::min(area.w / imageW, area.h / imageH));
}

void windowPointToMouse(int windowX, int windowY, const PictureRect& picture, int& mouseX, int& mouseY) {
    int64_t dx = std::clamp(windowX - picture.x, 0, std::max(0, picture.w - 1));
    int64_t dy = std::clamp(windowY - picture.y, 0, std::max(0, picture.h - 1));
    mouseX = picture.w > 0 ? int(dx * MOUSE_X_RANGE / picture.w) : 0;
    mouseY = picture.h > 0 ? int(dy * MOUSE_Y_RANGE / picture.h) : 0;
}

bool windowPointInPicture(int windowX, int windowY, const PictureRect& picture) {
    return windowX >= picture.x && windowX < picture.x + picture.w && windowY >= picture.y &&
           windowY < picture.y + picture.h;
}

bool pcKeyForSdlKeycode(int32_t sdlKeycode, bool numLock, PcKey& key) {
    for (const KeycodeEntry& e : KEYCODES)
        if (e.keycode == sdlKeycode && !(e.keypad && numLock)) {
            key = e.key;
            return true;
        }
    return false;
}
