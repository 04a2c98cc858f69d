// The mixer, its sink to the host, and the WAV capture.
#include "audio.h"

#include <algorithm>
#include <cstdio>

#include "clock.h"
#include "host.h"

namespace {

// Turns elapsed machine time into 16-bit mono samples. audioCatchUp works out how many frames are
// owed, and emit mixes them in chunks from the connected renderers for the host and an open
// capture. Both rely on framesRendered, the position reached on the machine's timeline. A capture
// gets its real sizes only in finishAudio.
constexpr size_t CHUNK_FRAMES = 1024;

AudioRenderer renderers[int(AudioSourceId::Count)];
uint64_t framesRendered = 0;
std::FILE* capture = nullptr;
uint32_t captureDataBytes = 0;

void putLe(std::FILE* f, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(int(value >> (8 * i)) & 0xFF, f);
}

void writeWavHeader(std::FILE* f, uint32_t dataBytes) {
    std::fputs("RIFF", f);
    // The 44-byte header less the RIFF tag and this size field leaves 36.
    putLe(f, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", f);
    putLe(f, 16, 4);
    putLe(f, 1, 2);   // PCM
    putLe(f, 1, 2);   // mono
    putLe(f, AUDIO_RATE_HZ, 4);
    putLe(f, AUDIO_RATE_HZ * 2, 4);
    putLe(f, 2, 2);
    putLe(f, 16, 2);
    std::fputs("data", f);
    putLe(f, dataBytes, 4);
}

void emit(size_t frames) {
    int32_t mix[CHUNK_FRAMES];
    int16_t out[CHUNK_FRAMES];
    while (frames > 0) {
        size_t n = std::min(frames, CHUNK_FRAMES);
        std::fill(mix, mix + n, 0);
        for (AudioRenderer r : renderers)
            if (r) r(mix, n);
        // The 32-bit mix is clipped only here, so a sum of 40000 becomes 32767 instead of wrapping
        // negative.
        for (size_t i = 0; i < n; ++i) out[i] = int16_t(std::clamp(mix[i], -32768, 32767));
        if (Host* host = currentHost()) host->audio(out, n);
        if (capture) {
            for (size_t i = 0; i < n; ++i) putLe(capture, uint16_t(out[i]), 2);
            captureDataBytes += uint32_t(n * 2);
        }
        framesRendered += n;
        frames -= n;
    }
}

}  // namespace

void connectAudioSource(AudioSourceId id, AudioRenderer renderer) { renderers[int(id)] = renderer; }
void disconnectAudioSource(AudioSourceId id) { renderers[int(id)] = nullptr; }

void audioCatchUp() {
    // Counted from time zero on every call, so the fraction lost in the division never
    // accumulates.
    uint64_t due = machineTimeNs() * AUDIO_RATE_HZ / NS_PER_S;
    if (due > framesRendered) emit(size_t(due - framesRendered));
}

bool openAudioCapture(const char* path) {
    capture = std::fopen(path, "wb");
    if (!capture) return false;
    captureDataBytes = 0;
    writeWavHeader(capture, 0);
    return true;
}

void finishAudio() {
    audioCatchUp();
    if (!capture) return;
    // The header's length is fixed, so rewriting it replaces the zero sizes and leaves the samples
    // intact.
    std::fseek(capture, 0, SEEK_SET);
    writeWavHeader(capture, captureDataBytes);
    std::fclose(capture);
    capture = nullptr;
}

uint64_t audioFramesRendered() { return framesRendered; }

void resetAudio() {
    for (AudioRenderer& r : renderers) r = nullptr;
    framesRendered = 0;
}
