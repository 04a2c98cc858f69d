// The window host: an SDL2 window, mouse, keyboard and audio for players. Beside the
// host itself, the geometry of the picture in the window and the key table, kept free
// of SDL types so that tests can check them without a window.
#pragma once

#include <cstdint>

#include "host.h"
#include "keyboard.h"

class WindowHost : public Host {
public:
    // Captures the screen with the mouse cursor into the window's texture, unless it is
    // the picture already on show. True when the picture changed.
    virtual bool prepareFrame() = 0;
    // prepareFrame, then scales the picture into the window and shows it, when it
    // changed or the window lost it. True when a picture was shown. The host calls it
    // once per retrace; tests and the benchmark call it directly.
    virtual bool presentFrame() = 0;
};

WindowHost* createSdlHost();

// Where the picture sits in an output of `width` x `height`: 4:3, centred, with bars
// on the long sides.
struct PictureRect {
    int x = 0, y = 0, w = 0, h = 0;
};
PictureRect letterboxRect(int width, int height);

// The largest whole factor by which an image of `imageW` x `imageH` fits into `area`
// (at least 1); the picture is scaled that far sharply, the rest smoothly.
int integerScaleFactor(int imageW, int imageH, const PictureRect& area);

// A point of the window in the mouse driver's units (x 0..639, y 0..199), clamped to
// the picture when it lies on a bar.
void windowPointToMouse(int windowX, int windowY, const PictureRect& picture, int& mouseX, int& mouseY);
bool windowPointInPicture(int windowX, int windowY, const PictureRect& picture);

// The PC key of a window key that types no character (an SDL keycode; the keypad gives
// cursor keys while NumLock is off). False for keys that arrive as text or that the PC
// keyboard lacks.
bool pcKeyForSdlKeycode(int32_t sdlKeycode, bool numLock, PcKey& key);
