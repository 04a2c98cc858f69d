// A fresh machine for each test: memory, clock and devices at power-on, no host, and
// dosExit turned into an exception the test can catch.
#pragma once

#include <gtest/gtest.h>

struct ProgramExit {
    int code;
};

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Runs `ns` of machine time in steps, as a program's busy loop would.
void runMachineFor(uint64_t ns);
