// Keyboard queue and key names.
#include "keyboard.h"

#include <cstring>
#include <initializer_list>

#include "clock.h"
#include "machine.h"

namespace {

// Buffers key presses in a ring between the host, which adds them with keyboardHostPress, and the
// program, which polls with biosKeyAvailable or waits in biosReadKey. Both program calls spend
// machine time and pass a sync point, so the host's service event gets its turn to add more keys.
// The tables turn script names and characters into the scan code and character pairs that are
// queued.
struct KeyboardState {
    PcKey queue[KEY_QUEUE_SIZE];
    int head = 0, count = 0;
};
KeyboardState keyboard;

struct NamedKey {
    const char* name;
    PcKey key;
};
constexpr NamedKey NAMED_KEYS[] = {
    {"up", {SCAN_UP, 0}},       {"down", {SCAN_DOWN, 0}},   {"left", {SCAN_LEFT, 0}},
    {"right", {SCAN_RIGHT, 0}}, {"home", {SCAN_HOME, 0}},   {"end", {SCAN_END, 0}},
    {"pgup", {SCAN_PGUP, 0}},   {"pgdn", {SCAN_PGDN, 0}},   {"ins", {SCAN_INS, 0}},
    {"del", {SCAN_DEL, 0}},     {"enter", {0x1C, 0x0D}},    {"esc", {0x01, 0x1B}},
    {"backspace", {0x0E, 0x08}}, {"tab", {0x0F, 0x09}},     {"space", {0x39, 0x20}},
};

// Scan codes of the US layout's character keys, rows as on the keyboard.
constexpr const char* UNSHIFTED_ROWS[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
// Must match the unshifted rows column by column, since the position alone gives the scan code: w
// and W both give 0x11.
constexpr const char* SHIFTED_ROWS[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?"};
constexpr uint8_t ROW_FIRST_SCAN[] = {0x02, 0x10, 0x1E, 0x2B};

}  // namespace

PcKey pcKeyForCharacter(uint8_t ch) {
    if (ch == ' ') return PcKey{0x39, ' '};
    for (int row = 0; row < 4; ++row) {
        for (const char* rows : {UNSHIFTED_ROWS[row], SHIFTED_ROWS[row]}) {
            const char* at = std::strchr(rows, ch);
            // strchr also finds the terminating zero, so character 0 has to be excluded.
            if (ch && at) {
                int column = int(at - rows);
                uint8_t scan = uint8_t(ROW_FIRST_SCAN[row] + column);
                // The backslash keeps 0x2B from column 0, and z in column 1 gets 0x2C.
                if (row == 3 && column > 0) scan = uint8_t(0x2C + column - 1);   // \ sits apart
                return PcKey{scan, ch};
            }
        }
    }
    return PcKey{0, ch};   // characters beyond the layout (umlauts) come without a scan code
}

bool pcKeyByName(const char* name, PcKey& key) {
    for (const NamedKey& k : NAMED_KEYS)
        if (std::strcmp(k.name, name) == 0) {
            key = k.key;
            return true;
        }
    if (name[0] && !name[1]) {
        key = pcKeyForCharacter(uint8_t(name[0]));
        return true;
    }
    return false;
}

void keyboardHostPress(PcKey key) {
    if (keyboard.count == KEY_QUEUE_SIZE) return;
    // With head 14 and count 3 the new key goes into slot 1.
    keyboard.queue[(keyboard.head + keyboard.count) % KEY_QUEUE_SIZE] = key;
    ++keyboard.count;
}

bool biosKeyAvailable() {
    spendTime(IO_ACCESS_COST_NS);
    machineSyncPoint();
    return keyboard.count > 0;
}

PcKey biosReadKey() {
    while (keyboard.count == 0) {
        // Keys still queued are handed out first, even during a quit; only an empty queue gives
        // Esc.
        if (machineIsQuitting()) return PcKey{0x01, 0x1B};   // nobody is left to press a key
        machineIdle();
    }
    PcKey key = keyboard.queue[keyboard.head];
    keyboard.head = (keyboard.head + 1) % KEY_QUEUE_SIZE;
    // The key is out of the queue before the sync point, which may run handlers or the exit path,
    // so those cannot read it a second time.
    --keyboard.count;
    spendTime(IO_ACCESS_COST_NS);
    machineSyncPoint();
    return key;
}

void resetKeyboard() { keyboard = {}; }
