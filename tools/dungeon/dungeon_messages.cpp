// The message files: each level's texts in its own "R" n ".MES", written in the game's
// character set. R4.MES also holds the traps' remarks behind level 4's texts: the speech
// box puts the member's name and " sagt:" over each record's first line, so that line is
// left blank.
#include "dungeon_messages.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "byte_writer.h"
#include "level_texts.h"

namespace dungeon {

namespace {

// Builds the message files in memory and then writes them. Each text line passes through
// toGameText, and dungeonMessageFiles gathers the results by level. Level 4 goes through
// trapRemarks instead, which adds fixed remarks behind its texts.
constexpr int TRAP_MESSAGES = 4;
// The five disease remarks take records 33 to 37, right up to the poison remark; a sixth would
// land on 38 and be overwritten.
constexpr int FIRST_DISEASE_REMARK = 33, POISON_REMARK = 38;

Message remark(std::vector<std::string> lines) {
    Message m;
    m.lines.push_back("");   // the speaker's line
    for (const std::string& line : lines) m.lines.push_back(toGameText(line));
    return m;
}

// Works on its own copy and changes only the lines, so the message's other fields carry over.
Message inGameText(Message m) {
    for (std::string& line : m.lines) line = toGameText(line);
    return m;
}

MessageFileSource levelFile(int number, const std::vector<Message>& texts) {
    MessageFileSource file{number, {}};
    for (const Message& m : texts) file.messages.push_back(inGameText(m));
    return file;
}

// Level 4's texts first, the records between them and the remarks empty.
MessageFileSource trapRemarks() {
    MessageFileSource file = levelFile(TRAP_MESSAGES, level4Texts());
    // Level 4 may have at most 33 texts, records 0 to 32; a 34th would be replaced by the first
    // disease remark.
    if (file.messages.size() > size_t(FIRST_DISEASE_REMARK))
        throw std::logic_error("level 4's texts run into the traps' remarks");
    // Makes 39 records, so that index 38 exists for the assignments below.
    file.messages.resize(POISON_REMARK + 1, Message{{""}, false, false});
    const std::vector<std::vector<std::string>> disease = {
        {"Mir ist so elend zumute ...", "ich glaube, ich habe mir hier etwas eingefangen."},
        {"Hier stinkt es nach Fäulnis.", "Mein Kopf glüht, und meine Glieder werden schwer."},
        {"Verflucht! Dieser modrige Dunst", "schlägt mir auf die Lunge."},
        {"Ich fühle mich fiebrig.", "Wir sollten bald ein Heilmittel finden."},
        {"Die Ratten hier tragen eine Seuche in sich ...", "mir wird ganz schwach."},
    };
    for (size_t k = 0; k < disease.size(); ++k) file.messages[FIRST_DISEASE_REMARK + k] = remark(disease[k]);
    file.messages[POISON_REMARK] =
        remark({"Autsch! Eine Nadel im Boden!", "Das Gift brennt wie Feuer in meinen Adern."});
    return file;
}

}  // namespace

std::string toGameText(const std::string& utf8) {
    struct Letter {
        const char* utf8;
        char game;
    };
    static const Letter LETTERS[] = {{"Ä", char(0x8E)}, {"Ö", char(0x99)}, {"Ü", char(0x9A)}, {"ä", char(0x84)},
                                     {"ö", char(0x94)}, {"ü", char(0x81)}, {"ß", char(0xE1)}};
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        bool found = false;
        for (const Letter& l : LETTERS) {
            const std::string key = l.utf8;
            // Each key is two bytes in UTF-8 but one in the game's set: in "Fäulnis" the match at
            // i = 1 adds 0x84 and moves i to 3.
            if (utf8.compare(i, key.size(), key) == 0) {
                out += l.game;
                i += key.size();
                found = true;
                break;
            }
        }
        if (found) continue;
        // Plain ASCII passes unchanged. The cast is needed because a signed char would make high
        // bytes negative and slip past the test. Text already converted throws here too, so
        // convert only once.
        if (uint8_t(utf8[i]) >= 0x80) throw std::invalid_argument("a letter the game's font has not: " + utf8);
        out += utf8[i++];
    }
    return out;
}

std::vector<MessageFileSource> dungeonMessageFiles() {
    static_assert(text4::FILE == TRAP_MESSAGES);
    using Texts = std::vector<Message> (*)();
    // The position in this table is the level number, so the order matters.
    static constexpr Texts LEVEL_TEXTS[] = {level0Texts,  level1Texts,  level2Texts,  level3Texts,
                                            level4Texts,  level5Texts,  level6Texts,  level7Texts,
                                            level8Texts,  level9Texts,  level10Texts, level11Texts,
                                            level12Texts, level13Texts, level14Texts, level15Texts};
    std::vector<MessageFileSource> files;
    for (int level = 0; level < int(std::size(LEVEL_TEXTS)); ++level) {
        // Handled before the empty check below, so R4.MES is made for its remarks even if level 4
        // has no texts.
        if (level == TRAP_MESSAGES) {
            files.push_back(trapRemarks());
            continue;
        }
        const std::vector<Message> texts = LEVEL_TEXTS[level]();
        if (!texts.empty()) files.push_back(levelFile(level, texts));
    }
    return files;
}

bool writeDungeonMessages(const std::string& dataDir) {
    // All files are built before the first is written, so a letter that cannot be converted throws
    // with no message file touched. A failed write returns at once and leaves the earlier files in
    // place.
    for (const MessageFileSource& file : dungeonMessageFiles()) {
        char name[16];
        std::snprintf(name, sizeof name, "R%d.MES", file.number);
        if (!writeMessageFile(dataPath(dataDir, name), file.messages)) return false;
    }
    return true;
}

}  // namespace dungeon
