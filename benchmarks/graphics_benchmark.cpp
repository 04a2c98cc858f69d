// What the graphics library's hot paths cost on the host: the whole-buffer copy that
// every frame of the game makes (to be within twice a plain 64000-byte memcpy) and the
// decode of a full-screen ".QXP" (to stay under 150 us).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host.h"
#include "machine.h"
#include "pictures.h"
#include "screen_buffers.h"

namespace {

void freshMachine() {
    installHost(nullptr);
    machineReset();
}

void BM_Memcpy64000(benchmark::State& state) {
    std::vector<uint8_t> from(SCREEN_BYTES, 7), to(SCREEN_BYTES);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), SCREEN_BYTES);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * SCREEN_BYTES);
}
BENCHMARK(BM_Memcpy64000)->Unit(benchmark::kMicrosecond);

void BM_CopyBuffer(benchmark::State& state) {
    freshMachine();
    std::memset(bufferPlane(1), 7, SCREEN_BYTES);
    for (auto _ : state) {
        copyBuffer(1, 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * SCREEN_BYTES);
}
BENCHMARK(BM_CopyBuffer)->Unit(benchmark::kMicrosecond);

// A picture of the usual mix: stretches of one colour (runs) between detailed parts
// (literals, some of them above BFh and so coded as runs of one).
std::vector<uint8_t> qxpFile() {
    std::vector<uint8_t> file(PCX_HEADER_BYTES, 0);
    file[8] = 0x3F, file[9] = 0x01, file[10] = 0xC7;   // 319 x 199
    uint32_t x = 0;
    while (x < SCREEN_BYTES) {
        const uint32_t stretch = std::min<uint32_t>(40, SCREEN_BYTES - x);
        file.push_back(uint8_t(0xC0 | stretch));
        file.push_back(uint8_t(x / 320));
        x += stretch;
        for (uint32_t i = 0; i < 24 && x < SCREEN_BYTES; ++i, ++x) {
            const uint8_t colour = uint8_t(x * 13 % 256);
            if (colour > 0xC0) file.push_back(0xC1);
            file.push_back(colour);
        }
    }
    file.push_back(0x0C);
    file.insert(file.end(), PCX_PALETTE_BYTES, 128);
    return file;
}

// The picture file in a directory of its own, the current one while it lives: the
// library opens names there, as DOS did.
class PictureDir {
public:
    PictureDir() {
        if (!getcwd(previous_, sizeof previous_) || !mkdtemp(dir_) || chdir(dir_) != 0) return;
        const std::vector<uint8_t> file = qxpFile();
        std::FILE* out = std::fopen("BENCH.QXP", "wb");
        if (!out) return;
        const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
        ok_ = std::fclose(out) == 0 && written;
    }
    ~PictureDir() {
        std::remove("BENCH.QXP");
        if (chdir(previous_) == 0) rmdir(dir_);
    }
    PictureDir(const PictureDir&) = delete;
    PictureDir& operator=(const PictureDir&) = delete;
    bool ok() const { return ok_; }

private:
    char previous_[4096] = {};
    char dir_[32] = "/tmp/qor_graphics_bench_XXXXXX";
    bool ok_ = false;
};

void BM_DecodeFullScreenQxp(benchmark::State& state) {
    freshMachine();
    PictureDir dir;
    if (!dir.ok()) {
        state.SkipWithError("cannot write the picture file");
        return;
    }
    loadPcxPicture(5, 1, "BENCH.QXP", 1);   // the coded data stays in buffer 5
    for (auto _ : state) {
        decodePcxRect(5, 1, SCREEN_BYTES, SCREEN_WIDTH, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeFullScreenQxp)->Unit(benchmark::kMicrosecond);

void BM_LoadFullScreenQxp(benchmark::State& state) {
    freshMachine();
    PictureDir dir;
    if (!dir.ok()) {
        state.SkipWithError("cannot write the picture file");
        return;
    }
    for (auto _ : state) {
        loadPcxPicture(5, 1, "BENCH.QXP", 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadFullScreenQxp)->Unit(benchmark::kMicrosecond);

}  // namespace
