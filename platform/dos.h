// The parts of DOS and of its C library that the programs use: binary files in the
// current directory (names matched without regard to case, as DOS did), find-first
// and find-next, the environment, time, the C generator, the millisecond wait, exit.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- Files ------------------------------------------------------------------------

struct DosFile;   // an open file; opaque

enum class DosOpenMode : uint8_t {
    Read,        // "rb": the file must exist
    Write,       // "wb": created or emptied
    ReadWrite,   // "r+b": the file must exist
};

// Only plain names are accepted (no drive, no directory, no ".."): every file the
// programs touch lies in the current directory. nullptr when it cannot be opened.
DosFile* dosOpen(const char* name, DosOpenMode mode);
size_t dosRead(DosFile* file, void* buffer, size_t bytes);         // bytes read
size_t dosWrite(DosFile* file, const void* buffer, size_t bytes);  // bytes written
bool dosSeek(DosFile* file, long offset);                          // from the start
long dosTell(DosFile* file);
long dosFileLength(DosFile* file);
bool dosClose(DosFile* file);   // false when buffered data could not be written

// DOS's commit (function 68h): the file's bytes go to the disk itself, past every cache,
// so that a power loss after it cannot lose them. False when the disk did not take them.
bool dosCommit(DosFile* file);
// The same for the current directory's entries (a new name, a rename).
bool dosCommitDirectory();
// Tests watch the commits: the file's name as it was opened, "." for the directory.
using CommitObserver = void (*)(const char* name);
void setCommitObserver(CommitObserver observer);

bool dosFileExists(const char* name);
bool dosRemove(const char* name);
bool dosRename(const char* from, const char* to);   // replaces an existing `to`

// find-first/find-next: an 8.3 pattern with * and ?, attribute 0 (normal files only).
// Names come back in capitals, in name order, each 8.3 (longer names are not listed).
struct DosFindData {
    char name[13] = {};
    uint32_t size = 0;
};
bool dosFindFirst(const char* pattern, DosFindData& found);
bool dosFindNext(DosFindData& found);

// ---- Environment, time, numbers ---------------------------------------------------

// The environment, with "BLASTER" defaulting to the modelled card's settings as a DOS
// box sets one.
const char* dosGetenv(const char* name);
constexpr const char* DEFAULT_BLASTER = "A220 I7 D1 T3";

// Seconds since midnight, as the clock tells it: the host's time of day at start
// (QOR_TIME_OF_DAY in the headless host) plus the machine time since.
uint32_t dosTimeOfDay();

// The C library generator: 0..32767, seeded by dosSrand (seed 1 until then).
int dosRand();
void dosSrand(uint32_t seed);
constexpr int DOS_RAND_MAX = 32767;

// Busy wait keeping real time, whatever the timer is programmed to; interrupts are
// taken meanwhile.
void dosDelay(unsigned milliseconds);

// Ends the program: audio and captures are finished, the host closes, the process
// exits with `code`.
[[noreturn]] void dosExit(int code);

// DOS's standard error handle: the terminal the program was started from, at once and
// whatever mode the screen is in (the text console reaches it only at the end).
void dosPutError(const char* text);

// Tests replace the process exit (for example with a throw) to observe a program's end.
using ExitInterceptor = void (*)(int code);
void setExitInterceptor(ExitInterceptor interceptor);

// ---- Text console -----------------------------------------------------------------

// The 80 x 25 text console of mode 3, positioned by 1-based column and row, writing
// code page 437 bytes into the character cells at B800:0000. In mode 13h the BIOS's
// teletype draws the text into picture memory with its 8 x 8 font, 40 cells a row, in
// colour 15; the cells of text memory are written too, for the print at the end.
void dosTextMode();                    // mode 3, set only when in another mode
void dosGotoXY(int column, int row);
void dosPutText(const char* text);     // \n goes to column 1 of the next row
void dosPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int dosConsoleColumn();
int dosConsoleRow();
bool dosConsoleWasWritten();           // any text since the machine started
// The console rows as text, trailing blanks cut, up to the last row written (what the
// headless host prints when the program ends).
void dosConsoleDump(void (*line)(const char* text));
void resetConsole();

// conio's kbhit and getch: getch waits for a key and gives its character, or 0 and then
// the scan code for keys without one.
bool dosKbhit();
int dosGetch();

void resetDos();   // generator, console cursor, pending getch byte
