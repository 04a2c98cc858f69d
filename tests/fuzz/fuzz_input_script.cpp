// The headless host's input script (QOR_SCRIPT) of any text, parsed, and the input events
// it gives fed into the mouse driver and the keyboard.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "input_script.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    std::vector<ScriptEvent> events;
    std::string error;
    if (!parseInputScript(std::string(reinterpret_cast<const char*>(data), size), events, error)) return;
    for (const ScriptEvent& event : events)
        applyInputEvent(event);
}
