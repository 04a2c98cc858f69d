// The run of `intro` from the launch check to the closing picture. The same ending
// (music stopped, timer given back, a failed settings save reported) serves the last
// click and a window closed or a script used up mid-intro.
#include "intro_main.h"

#include <cstring>

#include "cmf_sequencer.h"
#include "dos.h"
#include "font.h"
#include "launch_token.h"
#include "machine.h"
#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "pictures.h"
#include "program_files.h"
#include "required_files.h"
#include "scenes.h"
#include "screen_buffers.h"
#include "screen_effects.h"
#include "sound_settings.h"
#include "sound_setup.h"
#include "vga.h"

namespace {

constexpr uint8_t INTRO_SONG = 0;   // "ZUMO0.CMF"

bool launchTokenGiven(int argc, char** argv) { return argc >= 2 && std::strcmp(argv[1], LAUNCH_TOKEN) == 0; }

void refuseToRun() {
    dosTextMode();
    dosPutText(LAUNCH_MESSAGE);
    dosPutText("\n");
    dosGetch();
}

void showClosingPicture() {
    fillBuffer(0, 1);
    meltReveal(1);
    loadPcxPicture(5, 3, "RPGT019.QXP", 1);
    applyPalette();
    dissolveToScreen(3);
    waitForClick();
}

}  // namespace

void endIntro() {
    stopMusic(0);
    lastTimerStopResult = stopMusicTimer();
    reportSoundSettingsFailure();
}

int introMain(int argc, char** argv) {
    if (!launchTokenGiven(argc, argv)) {
        refuseToRun();
        return 0;
    }
    if (!startFilesPresent(program_files::INTRO_NEEDED, program_files::INTRO)) return 0;
    setProgramExitPath(endIntro);
    screenPointer = FarPtr{VGA_SEGMENT, 0};
    dosSrand(dosTimeOfDay());

    loadFont("C_Z66.FNT");
    setVideoMode(VIDEO_MODE_13H);
    resetMouse();
    hideMouse();

    loadPcxPicture(5, 1, "RPGSOU.QXP", 1);
    applyPalette();
    readSoundSettings();
    runSoundSetupScreen();

    fillBuffer(0, 0);
    musicEnabled = 1;
    currentSong = INTRO_SONG;
    playSong(currentSong);
    showLogoSequence();

    runScenes();
    showClosingPicture();
    endIntro();
    return 0;
}
