// The level data's modal message screens over the game screen, page by page, each page
// ended by a click: the scroll, the text box, the yes/no question, the portrait, the
// riddle with a typed answer, member speech, and the event pictures. Nothing else of the
// game runs while one is open.
#pragma once

#include <cstdint>

#include "screen_buffers.h"

constexpr const char QUESTION_NO_LINE_1[] = "SCHADE - ABER ICH HAETTE ES";
constexpr const char QUESTION_NO_LINE_2[] = "MIR JA FAST DENKEN KOENNEN !";
constexpr const char NOTHING_HAPPENS[] = "NICHTS PASSIERT";
constexpr uint8_t ANSWER_YES = 2;

void showScrollMessage(uint8_t n, uint8_t m);
void showMessageBox(uint8_t n, uint8_t m);
void askYesNoQuestion(uint8_t n, uint8_t m);   // the answer in messageAnswer: 2 yes, 0 no
void showPortraitMessage(uint8_t n, uint8_t m, uint8_t portrait, uint8_t skipZero);
int16_t askRiddle(int16_t n, int16_t m);       // the answer's code
void showEventPicture(int16_t n);
void showEventAnimation(int16_t n);
void showPartyMemberSpeech(uint8_t n, uint8_t m, uint8_t member);
void showNothingHappens();
// The box's pages of record m of "R" n ".MES" and the records that continue it, typed
// onto the screen over a box already shown; each new page shows `background` again.
void typeBoxMessageOver(uint8_t n, uint8_t m, ScreenBufferId background);

// The riddle's code of a typed answer: each character times its place (from 1), cut to
// eight bits, summed. "ABC" gives 398.
int16_t riddleAnswerCode(const char* answer);
