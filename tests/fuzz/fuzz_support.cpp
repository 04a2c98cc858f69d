// The fuzz harnesses' machine and files.
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio.h"
#include "clock.h"
#include "dos.h"
#include "host.h"
#include "machine.h"

namespace {

[[noreturn]] void throwEnd(int code) { throw FuzzProgramEnd{code}; }

void enterOwnDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qor-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
        std::perror("qor fuzz: cannot enter a fresh directory");
        std::abort();
    }
}

}  // namespace

void freshFuzzMachine() {
    static bool entered = false;
    if (!entered) {
        enterOwnDirectory();
        entered = true;
    }
    installHost(nullptr);
    machineReset();
    setExitInterceptor(throwEnd);
    // Nothing listens: rendering the chip and the card for the machine time that passes
    // would cost more than the loaders themselves.
    disconnectAudioSource(AudioSourceId::FmChip);
    disconnectAudioSource(AudioSourceId::SampleCard);
}

void writeFuzzFile(const char* name, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(name, "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void writeFuzzFile(const char* name, const std::vector<uint8_t>& bytes) {
    writeFuzzFile(name, bytes.data(), bytes.size());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fuzzOne(data, size);
    } catch (const FuzzProgramEnd&) {
    }
    return 0;
}
