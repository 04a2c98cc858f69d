// The shared parts of the end-to-end runs: the world writer, the script builder and the
// readers of saves, snapshots and status lines.
#include "play_world.h"

#include <cmath>
#include <cstring>

#include "audio.h"
#include "font.h"
#include "launch_token.h"
#include "png_file.h"
#include "screen_buffers.h"
#include "sound_effect_layout.h"
#include "sound_settings_layout.h"

namespace play {

// All 16 levels start solid, so a party can walk only where a test has opened cells and meets
// nothing the test did not place.
World::World() {
    data_set::LevelMap walls;
    walls.fill(WALL);
    levels.assign(16, walls);
}

void World::line(int level, int16_t from, int16_t step, int count, uint8_t value) {
    // Steps are plain cell offsets: from 338 with NORTH (-30) and a count of 4 it sets 338, 308,
    // 278 and 248. Nothing stops a line at the map's edge, so the caller keeps it inside.
    for (int k = 0; k < count; ++k) set(level, int16_t(from + k * step), value);
}

void World::event(int level, int16_t c, uint8_t kind, std::array<int16_t, 7> p) {
    data_set::EventRecord e;
    e.level = int16_t(level);
    e.cell = c;
    e.kind = kind;
    e.parameters = p;
    // Only the record is stored here. The map's cell has to be marked as well, with line or set,
    // as the tests do with cell::ARRIVAL_EVENT.
    events[size_t(level)].push_back(e);
}

int16_t World::item(int level, int16_t c, int16_t icon, int16_t itemClass, int16_t value, const std::string& name) {
    data_set::ItemRecord r;
    r.level = int16_t(level);
    r.cell = c;
    r.icon = icon;
    r.itemClass = itemClass;
    r.value = value;
    // Taken before the name is added, so it is the index the name is about to get. Equal names are
    // stored again, one for each item.
    r.nameIndex = int16_t(itemNames.size());
    itemNames.push_back(name);
    items.push_back(r);
    // The index in the item list, the same one the save uses. Record 0 is the blank one the list
    // starts with, so the first item placed is 1.
    return int16_t(items.size() - 1);
}

int16_t World::monster(int level, int16_t c, int16_t hitPoints, int16_t ranged, int16_t missileType) {
    data_set::MonsterRecord m;
    m.level = int16_t(level);
    m.cell = c;
    m.hitPoints = hitPoints;
    m.ranged = ranged;
    m.missileType = missileType;
    monsters.push_back(m);
    return int16_t(monsters.size() - 1);
}

std::string World::write(const std::string& dirName) const {
    const std::string dir = freshDataSetDir(dirName);
    if (dir.empty()) return dir;
    // The first failed write turns ok false and the remaining world files are skipped; the caller
    // then gets "" as it does without the builder.
    bool ok = data_set::writeDungeonFile(dir + "/RDUN.DAT", levels) &&
              data_set::writeItemFile(dir + "/RGEG.DAT", items, itemNames) &&
              data_set::writeMonsterFile(dir + "/RMON.DAT", monsters);
    // Every level gets its file, even one with no events, so none of the data set's own events
    // stay in the world. Message files are replaced only for the numbers a test gives.
    for (int level = 0; level < 16; ++level)
        ok = ok && data_set::writeLevelEventFile(dir + "/" + data_set::levelEventFileName(level), events[level]);
    for (const auto& [n, file] : messages) ok = ok && writeMessageFile(dir + "/R" + std::to_string(n) + ".MES", file);
    if (!party.empty()) writeBytes(dir + "/RPARTY.DAT", party);
    // Effects on, interrupt 7, port 220: the card the headless machine has.
    if (soundEffects) writeBytes(dir + "/" + SOUND_SETTINGS_FILE, {1, 0, 7, 0, 220, 0});
    return ok ? dir : "";
}

Script& Script::line(const std::string& event, int gapMs) {
    // The event is stamped with the present time and the gap added afterwards, so a gap is the
    // wait after its own event. From 700, key("up", 600) and a snap give "at 700 key up" and "at
    // 1300 snap ..."; with a gap of 0 both fall on 700.
    text_.append("at ").append(std::to_string(t_)).append(" ").append(event).append("\n");
    t_ += gapMs;
    return *this;
}

Script& Script::key(const std::string& name, int gapMs) { return line("key " + name, gapMs); }

Script& Script::keys(const std::vector<std::string>& names, int gapMs) {
    for (const std::string& n : names) key(n, gapMs);
    return *this;
}

Script& Script::click(int x, int y, int gapMs, int leadMs) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    // The lead comes on top of the gap: a click with the defaults moves the script on by 40 + 300
    // = 340 ms.
    line("move " + at, leadMs);
    return line("click " + at, gapMs);
}

Script& Script::rclick(int x, int y, int gapMs) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    line("move " + at, MOVE_LEAD_MS);
    return line("rclick " + at, gapMs);
}

Script& Script::type(const std::string& text, int gapMs) { return line("type " + text, gapMs); }
Script& Script::snap(const std::string& name, int gapMs) { return line("snap " + name, gapMs); }

Script& Script::snaps(const std::string& prefix, int count, int gapMs) {
    // The gap follows the last snapshot too: 12 snapshots 15 ms apart leave now() 180 ms later,
    // not 165.
    for (int k = 0; k < count; ++k) snap(prefix + std::to_string(k), gapMs);
    return *this;
}

// The options box's fields and the dialog's boxes.
constexpr Point OPTIONS_SAVE{50, 70}, OPTIONS_LOAD{50, 45}, OPTIONS_QUIT{150, 100};
constexpr Point DIALOG_NEW{90, 130}, DIALOG_ACTION{30, 130};

Script& Script::save(const std::string& name) {
    click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y, 400);
    click(OPTIONS_SAVE.x, OPTIONS_SAVE.y, 400);
    click(DIALOG_NEW.x, DIALOG_NEW.y, 400);
    // The wait grows with the name, 100 ms a letter and 200 over: "FIGHT" gets 700 ms, so that
    // enter comes after the last letter.
    type(name, 100 * int(name.size()) + 200);
    key("enter", 300);
    return park();
}

Script& Script::load(int listRow) {
    click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y, 400);
    click(OPTIONS_LOAD.x, OPTIONS_LOAD.y, 400);
    // Rows are 11 pixels apart, so row 2 is clicked at y = 35 + 22 = 57.
    click(60, 35 + 11 * listRow, 300);
    click(DIALOG_ACTION.x, DIALOG_ACTION.y, 300);
    return park();
}

// Over the panel's picture, where the cursor covers neither the view nor the status line.
Script& Script::park() { return line("move 260 60", 200); }

Script& Script::optionsQuit() {
    click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y, 400);
    return click(OPTIONS_QUIT.x, OPTIONS_QUIT.y, 400);
}

Script& Script::quit() { return line("quit", 100); }

ProgramRun runGame(const std::string& dir, const Script& script, const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> all = {{"QOR_TIME_OF_DAY", "36000"}};
    // Copied after the default, so a test can set its own time of day by giving the same name.
    for (const auto& [k, v] : env) all[k] = v;
    return runProgram("game", LAUNCH_TOKEN, script.text(), dir, all);
}

std::unique_ptr<SavedGame> readSave(const std::string& path) {
    const std::vector<uint8_t> bytes = readBytes(path);
    // The decoder is handed a bare pointer and no length, so the size has to be right before it
    // reads.
    if (bytes.size() != SAVE_GAME_SIZE) return nullptr;
    auto game = std::make_unique<SavedGame>();
    decodeSavedGame(bytes.data(), *game);
    return game;
}

std::string differingBlocks(const std::string& pathA, const std::string& pathB) {
    const std::vector<uint8_t> a = readBytes(pathA), b = readBytes(pathB);
    // Both sizes are checked first because the block offsets below reach through the whole save.
    if (a.size() != SAVE_GAME_SIZE || b.size() != SAVE_GAME_SIZE) return "size";
    std::string blocks;
    for (int k = 0; k < SAVE_BLOCK_COUNT; ++k) {
        const size_t at = saveBlockOffset(k);
        if (std::memcmp(a.data() + at, b.data() + at, SAVE_BLOCKS[k].bytes) != 0)
            blocks += std::string(blocks.empty() ? "" : " ") + SAVE_BLOCKS[k].name;
    }
    return blocks;
}

ScreenImage readSnap(const ProgramRun& run, const std::string& name) {
    ScreenImage image;
    readPng(run.workDir + "/snaps/" + name + ".png", image);
    return image;
}

bool showsText(const ScreenImage& image, const std::string& fontPath, const std::string& text, int x, int y,
               uint8_t colour) {
    if (image.width != SCREEN_WIDTH || image.height != SCREEN_HEIGHT) return false;
    // The file as it lies in memory, read here: the machine's files are the program's.
    const std::vector<uint8_t> font = readBytes(fontPath);
    if (font.size() < FONT_BYTES) return false;
    // Loads the font into the game's own global and draws into buffer 5, so each call overwrites
    // both; nothing else in the test may keep a picture there.
    std::memcpy(fontBitmap, font.data(), FONT_BYTES);
    uint8_t* plane = bufferPlane(5);
    std::memset(plane, 0, SCREEN_BYTES);
    drawText(5, text.c_str(), int16_t(x), int16_t(y), 1, -1);
    int inked = 0;
    for (size_t i = 0; i < SCREEN_BYTES; ++i) {
        // The plane serves as a mask: 1 is a pixel of a letter, 0 is background. Only the letters
        // are compared, so the text may stand over any picture.
        if (plane[i] != 1) continue;
        ++inked;
        if (image.indices[i] != colour) return false;
    }
    // A text that inks nothing, such as one of spaces, counts as not shown; otherwise it would
    // match every image.
    return inked > 0;
}

int differingPixels(const ScreenImage& a, const ScreenImage& b, int x0, int y0, int x1, int y1) {
    // -1 rather than 0, so images that cannot be compared are not taken for equal ones.
    if (a.indices.size() != b.indices.size() || a.width != SCREEN_WIDTH) return -1;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += a.indices[size_t(y * a.width + x)] != b.indices[size_t(y * a.width + x)];
    return n;
}

int pixelsOfColour(const ScreenImage& image, uint8_t colour, int x0, int y0, int x1, int y1) {
    // Both corners belong to the rectangle: (60, 20) to (79, 39) holds 400 pixels. It is not
    // clipped, so it must lie within the screen.
    if (image.width != SCREEN_WIDTH || image.height != SCREEN_HEIGHT) return 0;
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += image.indices[size_t(y * image.width + x)] == colour;
    return n;
}

int shownNumber(const ScreenImage& image, const std::string& fontPath, int limit, int x, int y, uint8_t colour) {
    // Downwards, because a number's first digits match too: where 45 is drawn, "4" would also be
    // found, and counting up would stop there.
    for (int n = limit; n >= 0; --n)
        if (showsText(image, fontPath, std::to_string(n), x, y, colour)) return n;
    return -1;
}

bool showsNumberUpTo(const ScreenImage& image, const std::string& fontPath, int limit, int x, int y, uint8_t colour) {
    for (int n = 0; n <= limit; ++n)
        if (showsText(image, fontPath, std::to_string(n), x, y, colour)) return true;
    return false;
}

void writeToneSample(const std::string& path, int period, int samples) {
    std::vector<uint8_t> bytes(SOUND_EFFECT_HEADER_SIZE, 0);
    // The unplayed bytes are added on top, so the sound heard keeps its full length. With a period
    // of 16, eight bytes low and eight high make one cycle.
    for (int i = 0; i < samples + int(SOUND_EFFECT_UNPLAYED); ++i)
        bytes.push_back(i % period < period / 2 ? 0x10 : 0xF0);
    writeBytes(path, bytes);
}

namespace {
size_t wavIndex(const std::vector<int16_t>& wav, int ms) {
    const size_t i = size_t(ms) * AUDIO_RATE_HZ / 1000;
    // A time past the end becomes the end, so a window running over it is shortened and one wholly
    // beyond it is empty. Times must not be negative.
    return i < wav.size() ? i : wav.size();
}
}  // namespace

double wavRms(const std::vector<int16_t>& wav, int fromMs, int toMs) {
    const size_t a = wavIndex(wav, fromMs), b = wavIndex(wav, toMs);
    if (b <= a) return 0;
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(wav[i]) * wav[i];
    return std::sqrt(sum / double(b - a));
}

double wavZeroCrossingHz(const std::vector<int16_t>& wav, int fromMs, int toMs) {
    const size_t a = wavIndex(wav, fromMs), b = wavIndex(wav, toMs);
    if (b <= a + 1) return 0;
    double mean = 0;
    for (size_t i = a; i < b; ++i) mean += wav[i];
    // Crossings are counted around the window's own mean, so a constant offset in the sound does
    // not hide them.
    mean /= double(b - a);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (wav[i - 1] < mean) != (wav[i] < mean);
    // A cycle crosses twice. At 687.5 Hz a window of 100 ms holds 137 or 138 crossings, read as
    // 685 or 690 Hz: the shorter the window, the coarser the pitch.
    return crossings / 2.0 / (double(b - a) / AUDIO_RATE_HZ);
}

}  // namespace play
