// The sound that leaves the machine: every sound device adds its samples into one mono
// mix at AUDIO_RATE_HZ, rendered exactly up to the machine time at which a device
// changes (a register write, a DMA block), so every change lands on its own sample.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t AUDIO_RATE_HZ = 44100;

// A device's renderer: adds `frames` samples of its output into `mix`.
using AudioRenderer = void (*)(int32_t* mix, size_t frames);
enum class AudioSourceId : uint8_t { FmChip, SampleCard, Count };

void connectAudioSource(AudioSourceId id, AudioRenderer renderer);
void disconnectAudioSource(AudioSourceId id);

// Renders the mix up to the machine time now; devices call it before they change.
void audioCatchUp();

// QOR_WAV: the mix is also written to this file, finished when the program ends.
bool openAudioCapture(const char* path);
void finishAudio();   // renders what is left and closes the capture

uint64_t audioFramesRendered();
void resetAudio();
