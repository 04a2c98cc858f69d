// The program's exit path: run by a quit at a sync point, or by the program itself on an
// error; either way it gives back what the program holds only once.
#include <gtest/gtest.h>

#include "dos.h"
#include "machine.h"
#include "machine_fixture.h"

namespace {

int exitPathCalls = 0;

class ExitPathTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        exitPathCalls = 0;
        setProgramExitPath([] { ++exitPathCalls; });
    }
    void TearDown() override {
        setProgramExitPath(nullptr);
        MachineTest::TearDown();
    }
};

TEST_F(ExitPathTest, QuitRunsThePathAndEndsWithZero) {
    requestMachineQuit();
    int code = -1;
    try {
        machineSyncPoint();
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(exitPathCalls, 1);
}

TEST_F(ExitPathTest, PathRunByTheProgramIsNotRunAgainByALaterQuit) {
    runProgramExitPath();
    runProgramExitPath();
    EXPECT_EQ(exitPathCalls, 1);
    EXPECT_FALSE(machineIsQuitting()) << "running the path asks for no quit";
    requestMachineQuit();
    EXPECT_THROW(machineSyncPoint(), ProgramExit);
    EXPECT_EQ(exitPathCalls, 1);
}

TEST_F(ExitPathTest, WithoutARegisteredPathNothingRuns) {
    setProgramExitPath(nullptr);
    runProgramExitPath();
    EXPECT_EQ(exitPathCalls, 0);
}

}  // namespace
