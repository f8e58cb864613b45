/*
 * Checks that text is counted, walked and cut by what a reader sees as one character, however many
 * code points or bytes it has. It also checks that broken bytes and controls can be removed.
 * Offsets are in bytes and always fall between characters.
 */
#include "engine/text/utf8.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zuv {
namespace {

TEST(Utf8, WalksByWholeCharactersInBothDirections) {
    const std::vector<std::string> characters{
        "a",  "é",   "e\u0301", "語", "\u1112\u1161\u11AB", "👍🏽", "👨\u200D👩\u200D👧", "🇫🇷", "🇯🇵", "1\uFE0F\u20E3",
        "\n", "\xFF"};
    std::string text;
    // One entry more than there are characters: character i runs from starts[i] to starts[i + 1].
    std::vector<std::size_t> starts{0};
    for (const std::string& character : characters) {
        text += character;
        starts.push_back(text.size());
    }
    EXPECT_EQ(count_characters(text), std::ssize(characters));
    for (int index = 0; index < std::ssize(characters); ++index) {
        SCOPED_TRACE(characters[index]);
        EXPECT_EQ(next_character(text, starts[index]), starts[index + 1]);
        // The two flags stand side by side, so walking back has to pair their four code points as
        // walking forward does.
        EXPECT_EQ(previous_character(text, starts[index + 1]), starts[index]);
        EXPECT_EQ(first_characters(text, index).size(), starts[index]);
    }
    // At either end the walk stays where it is.
    EXPECT_EQ(next_character(text, text.size()), text.size());
    EXPECT_EQ(previous_character(text, 0), 0U);
    EXPECT_EQ(first_characters(text, 99), text);
}

TEST(Utf8, ALimitInCharactersAlsoLimitsTheBytes) {
    std::string stack = "a";
    for (int accent = 0; accent < 1000; ++accent) {
        stack += "\u0301";
    }
    // The pile is 2001 bytes long but looks like one character, so a limit of 2 would let it
    // through whole if the bytes were not limited as well.
    EXPECT_LT(first_characters(stack, 2).size(), 100U);
}

TEST(Utf8, SanitisingLeavesOutBrokenBytesAndControls) {
    for (const std::string bad : {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE8\xAA",
                                  "\xF8\x88\x80\x80", "\r\n\t\x7F", "\u0085\u2028"}) {
        // The bad bytes stand before a good character and at the very end: a sequence cut short
        // must neither swallow what follows nor read past the text.
        EXPECT_EQ(sanitise("é" + bad + "😀" + bad), "é😀") << testing::PrintToString(bad);
    }
}

} // namespace
} // namespace zuv
