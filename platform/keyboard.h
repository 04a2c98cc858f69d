// The keyboard as the BIOS buffers it: a queue of 16 key words (scan code in the high
// byte, character in the low byte; 0 for keys without a character), filled by the
// hosts with the keyboard's own repeat, read by the programs through kbhit and getch.
#pragma once

#include <cstdint>

struct PcKey {
    uint8_t scan = 0;    // set-1 make code
    uint8_t ascii = 0;   // code page 437 character, 0 for cursor and function keys
};

constexpr int KEY_QUEUE_SIZE = 16;

// Scan codes of the keys without a character (the programs see 0, then the code).
constexpr uint8_t SCAN_UP = 0x48, SCAN_DOWN = 0x50, SCAN_LEFT = 0x4B, SCAN_RIGHT = 0x4D;
constexpr uint8_t SCAN_HOME = 0x47, SCAN_END = 0x4F, SCAN_PGUP = 0x49, SCAN_PGDN = 0x51;
constexpr uint8_t SCAN_INS = 0x52, SCAN_DEL = 0x53;

// A key as the hosts' scripts and windows name it: "up", "enter", "a", "A", "7" ...
// Returns false for a name no key has.
bool pcKeyByName(const char* name, PcKey& key);
// The key that types `ch` on a US-layout keyboard (scan 0 when none does).
PcKey pcKeyForCharacter(uint8_t ch);

void keyboardHostPress(PcKey key);   // a make (or a repeat); dropped when the queue is full

bool biosKeyAvailable();             // interrupt 16h function 1
PcKey biosReadKey();                 // function 0: waits for a key

void resetKeyboard();
