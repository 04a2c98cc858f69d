// The settings file as our data tools write it reads back through intro's own reader:
// the tools and the program agree on the layout of "RPGSOU.INF".
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "sound_files.h"
#include "sound_settings.h"
#include "work_dir.h"

namespace {

class SettingsFileReadBack : public MachineTest {};

TEST_F(SettingsFileReadBack, ToolsRecordReadsBackFieldByField) {
    WorkDir dir("intro-settings-readback");
    const SoundSettingsRecord written{0, 5, 240};
    ASSERT_TRUE(writeSoundSettingsFile("RPGSOU.INF", written));
    readSoundSettings();
    EXPECT_EQ(soundSettings.soundEnabled, written.soundEnabled);
    EXPECT_EQ(soundSettings.irq, written.irq);
    EXPECT_EQ(soundSettings.portCode, written.portCode);
}

}  // namespace
