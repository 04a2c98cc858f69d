// What the machine needs from the desktop it runs on: a window host for players and a
// headless host for tests. The machine calls the host at its service events; the host
// feeds input into the devices, shows or captures the screen, and takes the audio.
#pragma once

#include <cstddef>
#include <cstdint>

#include "clock.h"

class Host {
public:
    virtual ~Host() = default;

    // Called once the machine is reset, before the program runs. False (with the reason
    // on standard error) when the host cannot start; the program then does not run.
    virtual bool start() = 0;

    // Called at each service event: deliver input due by now, show the screen, keep the
    // clock to the wall where the host does. Returns when the next service is due.
    virtual MachineNs service(MachineNs nowNs) = 0;

    // Mixed audio at AUDIO_RATE_HZ, mono, for the machine time that has passed.
    virtual void audio(const int16_t* samples, size_t count) = 0;

    // The program ends: flush what the host keeps.
    virtual void finish() = 0;

    // The host's time of day at machine start, in seconds since midnight.
    virtual uint32_t startTimeOfDay() = 0;
};

// The host that `QOR_HOST` selects ("headless", else the window); nullptr when none is
// installed (unit tests).
Host* currentHost();
void installHost(Host* host);

// Arms the host's service event; called after machineReset.
void startHostService();

// What every host does as the program ends: when the console holds printed text, its
// rows go to standard output (as UTF-8), so a message the program left in text mode is
// read after the window has closed.
void printTextScreenAtEnd();
