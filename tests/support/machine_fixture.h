// A fresh machine for each test: memory, clock and devices at power-on, no host, and
// dosExit turned into an exception the test can catch.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Queues keys by their script names (as `key` in an input script takes them); one
// character stands for itself. An unknown name fails the test.
void pressKeys(const std::vector<std::string>& names);
