// DOS files, find-first, environment, time, generator, wait and exit.
#include "dos.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "audio.h"
#include "clock.h"
#include "cp437.h"
#include "host.h"
#include "keyboard.h"
#include "machine.h"

namespace fs = std::filesystem;

// Made only by dosOpen and deleted by dosClose, so the pointer is dead after closing whatever
// dosClose returns.
struct DosFile {
    std::FILE* stream = nullptr;
    std::string name;   // as the program opened it
};

namespace {

// The one gate before a name reaches the host's file system. Refusing a leading dot covers "." and
// "..", and refusing slashes, backslashes and colons keeps the name in the current directory.
bool isPlainName(const char* name) {
    if (!name || !name[0] || name[0] == '.') return false;
    for (const char* p = name; *p; ++p) {
        // Unsigned, so that bytes above 127 are not taken for negative values and refused as
        // control characters.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || std::strchr("/\\:*?\"<>|", c)) return false;
    }
    return std::strlen(name) <= 64;
}

bool sameIgnoringCase(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The name of the existing file that `name` means, or `name` itself when none exists.
std::string resolveName(const char* name) {
    std::error_code ec;
    // When the directory cannot be read, the error code makes the loop run zero times and the name
    // comes back as given.
    for (const fs::directory_entry& entry : fs::directory_iterator(".", ec)) {
        std::string candidate = entry.path().filename().string();
        if (entry.is_regular_file(ec) && sameIgnoringCase(candidate, name)) return candidate;
    }
    // Lets Write create a new file in the caller's own spelling. An existing match is returned
    // above instead, so Write empties that file and does not put a second one beside it that
    // differs only in case.
    return name;
}

// ---- find-first ----

bool splitEightThree(const std::string& name, std::string& base, std::string& ext) {
    size_t dot = name.find('.');
    base = name.substr(0, dot);
    ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    // The split is at the first dot, so a second one ends up in ext: "A.B.C" gives ext "B.C",
    // short enough but refused for its dot. base and ext are filled in even when the result is
    // false.
    return !base.empty() && base.size() <= 8 && ext.size() <= 3 && ext.find('.') == std::string::npos;
}

bool matchPart(const std::string& pattern, const std::string& part) {
    size_t i = 0;
    for (; i < pattern.size(); ++i) {
        // A star accepts the rest of the part, and whatever follows it in the pattern is ignored:
        // "A*B" matches "AC".
        if (pattern[i] == '*') return true;
        if (i >= part.size()) return false;
        if (pattern[i] != '?' && pattern[i] != part[i]) return false;
    }
    // Without a star the lengths must agree too: "SAV" does not match "SAVE".
    return i == part.size();
}

std::string upper(std::string s) {
    // std::toupper is undefined for negative values other than EOF, hence the unsigned cast.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The whole result list is taken at find-first, so files created or removed afterwards do not
// disturb the walk. There is a single search: a new dosFindFirst discards the one before.
struct FindState {
    std::vector<DosFindData> matches;
    size_t next = 0;
};
FindState findState;

// ---- generator and console state ----

uint32_t randState = 1;
int pendingScanCode = -1;   // getch's second byte for a key without a character
ExitInterceptor exitInterceptor = nullptr;
CommitObserver commitObserver = nullptr;

}  // namespace

DosFile* dosOpen(const char* name, DosOpenMode mode) {
    spendTime(IO_ACCESS_COST_NS);
    if (!isPlainName(name)) return nullptr;
    std::string path = resolveName(name);
    const char* modeText = mode == DosOpenMode::Read ? "rb" : mode == DosOpenMode::Write ? "wb" : "r+b";
    // Opening a directory with "rb" can succeed on Linux, so anything but a regular file is
    // refused first. Write skips the test because its file may not exist yet.
    if (mode != DosOpenMode::Write && !fs::is_regular_file(path)) return nullptr;
    std::FILE* stream = std::fopen(path.c_str(), modeText);
    if (!stream) return nullptr;
    return new DosFile{stream, name};
}

size_t dosRead(DosFile* file, void* buffer, size_t bytes) {
    spendTime(IO_ACCESS_COST_NS);
    return file ? std::fread(buffer, 1, bytes, file->stream) : 0;
}

size_t dosWrite(DosFile* file, const void* buffer, size_t bytes) {
    spendTime(IO_ACCESS_COST_NS);
    return file ? std::fwrite(buffer, 1, bytes, file->stream) : 0;
}

bool dosSeek(DosFile* file, long offset) { return file && std::fseek(file->stream, offset, SEEK_SET) == 0; }

long dosTell(DosFile* file) { return file ? std::ftell(file->stream) : -1; }

long dosFileLength(DosFile* file) {
    if (!file) return -1;
    // The position is put back afterwards, so asking for the length does not disturb a read or
    // write in progress.
    long here = std::ftell(file->stream);
    std::fseek(file->stream, 0, SEEK_END);
    long length = std::ftell(file->stream);
    std::fseek(file->stream, here, SEEK_SET);
    return length;
}

bool dosClose(DosFile* file) {
    if (!file) return false;
    // fclose writes out the buffered data, so a full disk may show only here. The stream is gone
    // even on failure, which is why the DosFile is deleted either way.
    bool ok = std::fclose(file->stream) == 0;
    delete file;
    return ok;
}

bool dosCommit(DosFile* file) {
    spendTime(IO_ACCESS_COST_NS);
    if (!file) return false;
    // Told before the flush, so an observer also hears of commits that then fail.
    if (commitObserver) commitObserver(file->name.c_str());
    // The order matters: fflush moves the C library's buffer to the system, and only then can
    // fsync send those bytes to the disk.
    return std::fflush(file->stream) == 0 && fsync(fileno(file->stream)) == 0;
}

bool dosCommitDirectory() {
    spendTime(IO_ACCESS_COST_NS);
    if (commitObserver) commitObserver(".");
    // Syncing a file does not guarantee that its directory entry is on the disk, so the directory
    // is opened and synced by itself.
    const int directory = open(".", O_RDONLY | O_DIRECTORY);
    if (directory < 0) return false;
    const bool committed = fsync(directory) == 0;
    close(directory);
    return committed;
}

void setCommitObserver(CommitObserver observer) { commitObserver = observer; }

bool dosFileExists(const char* name) {
    if (!isPlainName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(resolveName(name), ec);
}

bool dosRemove(const char* name) {
    if (!isPlainName(name)) return false;
    return std::remove(resolveName(name).c_str()) == 0;
}

bool dosRename(const char* from, const char* to) {
    if (!isPlainName(from) || !isPlainName(to)) return false;
    std::string source = resolveName(from);
    // Resolved as well, so that an existing target spelled in another case is replaced and not
    // left beside the new file.
    std::string target = resolveName(to);
    return std::rename(source.c_str(), target.c_str()) == 0;
}

bool dosFindFirst(const char* pattern, DosFindData& found) {
    spendTime(IO_ACCESS_COST_NS);
    findState = {};
    std::string upperPattern = upper(pattern ? pattern : "");
    // Without the added extension part, "*" would have an empty patternExt and match only names
    // without an extension.
    if (upperPattern == "*") upperPattern.append(".*");   // every name, as "*.*"
    std::string patternBase, patternExt;
    splitEightThree(upperPattern, patternBase, patternExt);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(".", ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = upper(entry.path().filename().string());
        std::string base, ext;
        if (!splitEightThree(name, base, ext)) continue;
        if (!matchPart(patternBase, base) || !matchPart(patternExt, ext)) continue;
        DosFindData data;
        std::snprintf(data.name, sizeof data.name, "%s", name.c_str());
        data.size = uint32_t(entry.file_size(ec));
        findState.matches.push_back(data);
    }
    // Directory iteration has no defined order; sorting makes the sequence the same on every run.
    std::sort(findState.matches.begin(), findState.matches.end(),
              [](const DosFindData& a, const DosFindData& b) { return std::strcmp(a.name, b.name) < 0; });
    // The first match is handed out through the same cursor as the later ones, so a find-first is
    // charged two accesses.
    return dosFindNext(found);
}

bool dosFindNext(DosFindData& found) {
    spendTime(IO_ACCESS_COST_NS);
    if (findState.next >= findState.matches.size()) return false;
    found = findState.matches[findState.next++];
    return true;
}

const char* dosGetenv(const char* name) {
    const char* value = std::getenv(name);
    // Only a missing variable gets the default; one set in the real environment wins, even when
    // empty.
    if (!value && std::strcmp(name, "BLASTER") == 0) return DEFAULT_BLASTER;
    return value;
}

uint32_t dosTimeOfDay() {
    Host* host = currentHost();
    uint32_t start = host ? host->startTimeOfDay() : 0;
    // The remainder wraps at midnight: a start of 86390 plus 15 seconds of machine time gives 5.
    return uint32_t((start + machineTimeNs() / NS_PER_S) % 86400);
}

int dosRand() {
    // The generator of the C standard's example, as the compilers of the time shipped.
    randState = randState * 1103515245u + 12345u;
    // The low 16 bits are dropped and 15 of the upper ones kept. From seed 1 the state becomes
    // 1103527590, and the result is 16838.
    return int((randState >> 16) & 0x7FFF);
}

void dosSrand(uint32_t seed) { randState = seed; }

void dosDelay(unsigned milliseconds) {
    // The whole wait is one step of the clock; timed events falling due within it fire at their
    // own due times.
    spendTime(MachineNs(milliseconds) * NS_PER_MS);
    machineSyncPoint();
}

void setExitInterceptor(ExitInterceptor interceptor) { exitInterceptor = interceptor; }

void dosPutError(const char* text) {
    spendTime(IO_ACCESS_COST_NS);
    std::fputs(cp437ToUtf8(text).c_str(), stderr);
    std::fflush(stderr);
}

[[noreturn]] void dosExit(int code) {
    // Runs before anything is closed: an interceptor that throws leaves audio and host untouched,
    // while one that returns lets the exit go on.
    if (exitInterceptor) exitInterceptor(code);
    finishAudio();
    if (Host* host = currentHost()) host->finish();
    std::fflush(stdout);
    std::exit(code);
}

// The second byte of a key counts as waiting input, so a program that polls between its two
// dosGetch calls still finds it.
bool dosKbhit() { return pendingScanCode >= 0 || biosKeyAvailable(); }

int dosGetch() {
    // Must come before biosReadKey, or the scan code would be lost behind the next key. -1 marks
    // "none", since a scan code is never negative.
    if (pendingScanCode >= 0) {
        int scan = pendingScanCode;
        pendingScanCode = -1;
        return scan;
    }
    PcKey key = biosReadKey();
    // A key with character 0 and scan code 72 gives 0 now and 72 on the next call.
    if (key.ascii == 0) pendingScanCode = key.scan;
    return key.ascii;
}

// The exit interceptor and commit observer are not cleared, so hooks set by a test outlive a
// reset.
void resetDos() {
    randState = 1;
    pendingScanCode = -1;
    findState = {};
    resetConsole();
}
