// `creator` from start to end. Closing the window takes the same ending as the exit
// corner but without the write: only the exit corner means "keep this party", and a
// party left half edited keeps the file as it was.
#include "creator_main.h"

#include "cmf_sequencer.h"
#include "dos.h"
#include "font.h"
#include "machine.h"
#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "party_file.h"
#include "party_screen.h"
#include "pictures.h"
#include "program_files.h"
#include "required_files.h"
#include "screen_buffers.h"
#include "screen_effects.h"
#include "vga.h"

namespace {

constexpr char CREATOR_FONT[] = "C_Z88.FNT";
constexpr char TITLE_PICTURE[] = "tgw001.qxp";
constexpr char PARTY_PICTURE[] = "tgw002.qxp";
constexpr char PORTRAIT_STRIP[] = "tgw003.qxp";
constexpr ScreenBufferId RAW_BUFFER = 5;   // the loaders' scratch for the coded file

}  // namespace

void endCreator() {
    stopMusic(0);
    lastTimerStopResult = stopMusicTimer();
    dosTextMode();
    reportPartySaveFailure();
}

int creatorMain() {
    if (!startFilesPresent(program_files::CREATOR_NEEDED, program_files::CREATOR)) return 0;
    setProgramExitPath(endCreator);
    dosSrand(dosTimeOfDay());
    screenPointer = FarPtr{VGA_SEGMENT, 0};

    loadFont(CREATOR_FONT);
    setVideoMode(VIDEO_MODE_13H);
    resetMouse();
    hideMouse();

    readParty();
    selectedMember = 0;

    loadPcxPicture(RAW_BUFFER, 2, PORTRAIT_STRIP, 1);
    loadPcxPicture(RAW_BUFFER, 1, TITLE_PICTURE, 1);
    applyPalette();
    blindsReveal(1, 0, 0);
    waitForClick();   // the cursor stays hidden over the title

    loadPcxPicture(RAW_BUFFER, 1, PARTY_PICTURE, 1);
    applyPalette();
    blindsReveal(1, 0, 0);

    runPartyScreen();
    writeParty();
    endCreator();
    return 0;
}
