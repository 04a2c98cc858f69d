// The whole run of `intro`: launch check, set-up screen, song, logo, scenes, closing
// picture, end with exit code 0.
#pragma once

int introMain(int argc, char** argv);
// Stops the music and gives the timer back; the end of a normal run and of a quit.
void endIntro();
