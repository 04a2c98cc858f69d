// The words our own pictures carry, as painted: spelt with umlauts and ß, never with the
// stand-ins a plain keyboard forces (AE, OE, UE, SS at a word's end).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art_pictures.h"
#include "ending_pictures.h"
#include "game_pictures.h"
#include "lettering.h"
#include "modal_pictures.h"

namespace {

std::set<std::string>& drawnTexts() {
    static std::set<std::string> texts;
    return texts;
}

bool isVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The first stand-in spelling in the text, or "".
std::string standIn(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char a = text[i], b = text[i + 1];
        const char before = i > 0 ? text[i - 1] : ' ', after = i + 2 < text.size() ? text[i + 2] : ' ';
        // AE, OE, UE for Ä, Ö, Ü; not the diphthongs EU, AU, the QU before E (FEUER, NEUES).
        const bool umlaut = b == 'E' && (a == 'A' || a == 'O' || a == 'U') &&
                            !(a == 'U' && (before == 'E' || before == 'A' || before == 'Q'));
        // SS at a word's end or before a consonant stands for ß (LASSEN keeps its SS).
        const bool sharp = a == 'S' && b == 'S' && (!isLetter(after) || !isVowel(after));
        if (umlaut || sharp) return text.substr(i, 2);
    }
    return "";
}

TEST(PictureWords, StandInsAreFoundInAWord) {
    const struct {
        const char* text;
        const char* found;
    } cases[] = {
        {"ZURUECK", "UE"}, {"GEWAEHLT", "AE"}, {"OEFFNET", "OE"}, {"DAS SCHLOSS", "SS"}, {"SCHLOSS.", "SS"},
        {"ZURÜCK", ""},    {"DAS FEUER", ""},  {"NEUES SPIEL", ""}, {"LIEGEN LASSEN", ""}, {"MORGENGRAUEN", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(standIn(c.text), c.found) << c.text;
}

TEST(PictureWords, EveryPictureSpellsWithUmlautsAndSharpS) {
    drawnTexts().clear();
    observeLettering([](const std::string& text) { drawnTexts().insert(text); });
    introPictures();
    creatorPictures();
    paintCurtainDialog();
    gamePictures();
    modalPictures();
    endingPictures();
    observeLettering(nullptr);
    EXPECT_FALSE(drawnTexts().empty());
    for (const std::string& text : drawnTexts()) EXPECT_EQ(standIn(text), "") << "\"" << text << "\"";
}

// Only the right button leaves the map, so its picture says so.
TEST(PictureWords, TheAutomapSaysWhichButtonLeavesIt) {
    drawnTexts().clear();
    observeLettering([](const std::string& text) { drawnTexts().insert(text); });
    paintAutomapBackground();
    observeLettering(nullptr);
    EXPECT_TRUE(drawnTexts().count("RECHTE MAUSTASTE") && drawnTexts().count("ZURÜCK"));
}

}  // namespace
