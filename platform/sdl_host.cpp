// Window host (being built): refuses to start until it exists.
#include "sdl_host.h"

#include <cstdio>

namespace {
class SdlHost final : public Host {
public:
    bool start() override {
        std::fprintf(stderr, "the window host is not built yet; run with QOR_HOST=headless\n");
        return false;
    }
    MachineNs service(MachineNs nowNs) override { return nowNs + NS_PER_MS; }
    void audio(const int16_t*, size_t) override {}
    void finish() override {}
    uint32_t startTimeOfDay() override { return 0; }
};
}  // namespace

Host* createSdlHost() { return new SdlHost; }
