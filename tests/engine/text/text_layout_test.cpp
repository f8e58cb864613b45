/*
 * Checks line breaking, alignment, spacing, shrinking and the caret of laid-out text. Expected
 * widths are measured from other texts and not written as numbers, so the tests do not depend on
 * the exact advances of the font. Positions in a text are byte offsets, and y grows upwards, so a
 * later line has a lower caret.
 */
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zuv {
namespace {

constexpr float em = 20;
constexpr TextStyle plain{.size = em};
constexpr TextStyle shrinking{.size = em, .shrink_to = 5};

Box box_of(float width, float height = 1000) {
    return {{0, 0}, {width, height}};
}

float width_of(std::string_view text, TextStyle style = plain) {
    // Without wrapping the box does not matter, so an empty one will do. Blanks at the end are not
    // part of the width.
    style.wrap = false;
    return TextLayout(text, style, {}).bounds().size().x;
}

/// The text with a bar where each new line starts.
std::string wrapped(std::string_view text, float width) {
    const TextLayout layout(text, plain, box_of(width));
    std::string result;
    for (std::size_t byte = 0; byte < text.size();) {
        const std::size_t next = next_character(text, byte);
        result += text.substr(byte, next - byte);
        // A caret that drops between two characters means that the second one starts a new line.
        result += layout.caret(next).min.y < layout.caret(byte).min.y ? "|" : "";
        byte = next;
    }
    return result;
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    const struct {
        const char* text;
        const char* as_wide_as;
        // Blanks at a break stay on the old line even past its width, and a newline at the end
        // opens an empty line. A word wider than the line is cut between characters, and a line
        // takes at least one character even at width 0. Punctuation such as the Chinese full stop
        // may not start a line, so it pulls the character before it along.
        const char* lines;
    } cases[] = {
        {"one two three", "one two three", "one two three"},
        {"one two   three", "one two", "one two   |three"},
        {"a\r\n\nb\n", "wide", "a\r\n|\n|b\n|"},
        {"oh bravo !", "oh bravo", "oh |bravo !"},
        {"a 0000000", "000", "a |000|000|0"},
        {"你好世界。再见", "你好世界", "你好世|界。再见"},
        {"あいうちょっと", "あいうち", "あいう|ちょっと"},
        {"레벨을 완료하세요", "레벨을 완료하", "레벨을 |완료하세요"},
        {"👍🏽👍🏽👍🏽", "👍👍", "👍🏽👍🏽|👍🏽"},
        {"ab", "", "a|b"},
    };
    for (const auto& [text, as_wide_as, lines] : cases) {
        EXPECT_EQ(wrapped(text, width_of(as_wide_as)), lines);
    }
}

TEST(TextLayout, AlignsWithoutCountingBlanksAtTheEnd) {
    const Box box{{-100, 50}, {300, 250}};
    const struct {
        Align align;
        VerticalAlign vertical;
        Vec2 anchor;
    } cases[] = {{Align::left, VerticalAlign::top, {0, 1}},
                 {Align::centre, VerticalAlign::middle, {0.5F, 0.5F}},
                 {Align::right, VerticalAlign::bottom, {1, 0}}};
    for (const auto& [align, vertical, anchor] : cases) {
        const Box bounds =
            TextLayout("one\nlonger  ", {.size = em, .align = align, .vertical_align = vertical}, box).bounds();
        // The same fraction of the text's bounds and of the box must coincide, for example both
        // centres at (0.5, 0.5).
        EXPECT_LT(glm::distance(bounds.at(anchor), box.at(anchor)), 0.01F);
        EXPECT_NEAR(bounds.size().x, width_of("longer"), 0.01F);
    }
}

TEST(TextLayout, SpacingGoesOnlyBetweenCharactersAndLines) {
    // Spacing is in hundredths of the size: the two gaps in three letters add 2 * 0.5 * 20 = 20,
    // one em. The two gaps between three lines below work the same way.
    EXPECT_NEAR(width_of("fit", {.size = em, .character_spacing = 50}), width_of("fit") + em, 0.01F);
    const auto height = [](float spacing) {
        return TextLayout("a\nb\nc", {.size = em, .line_spacing = spacing}, box_of(100)).bounds().size().y;
    };
    EXPECT_NEAR(height(50), height(0) + em, 0.01F);
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMustAndKeepsWordsWhole) {
    // Wrapping comes before shrinking: two lines fit at full size, so the size stays.
    EXPECT_EQ(TextLayout("one two", shrinking, box_of(width_of("two") + 5)).size(), em);

    // A single word cannot wrap at a blank, so it shrinks to half the size instead of being cut.
    const TextLayout word("Einstellungen", shrinking, box_of(width_of("Einstellungen") / 2));
    EXPECT_EQ(word.line_count(), 1);
    EXPECT_NEAR(word.size(), em / 2, 0.1F);

    const Box room = box_of(120, 40);
    const TextLayout sentence("a sentence that needs several lines of this box", shrinking, room);
    EXPECT_GT(sentence.line_count(), 1);
    EXPECT_LE(sentence.bounds().size().y, room.size().y + 0.1F);

    // Nothing fits here, so the size stops at its lower limit.
    EXPECT_EQ(TextLayout("Einstellungen", shrinking, box_of(1, 1)).size(), shrinking.shrink_to);
}

TEST(TextLayout, CountersKeepTheirWidth) {
    // Both have four digits and a point, so digits of equal width make them equally wide.
    EXPECT_FLOAT_EQ(width_of("11.71"), width_of("40.08"));
}

TEST(TextLayout, TheCaretFollowsTheTextAndItsBlanks) {
    const TextStyle left{.size = em, .align = Align::left};
    const TextLayout layout("é語 ", left, box_of(500));
    EXPECT_EQ(layout.caret(0).min.x, 0);
    // The first letter takes 2 bytes, the second 3 and the blank 1, so the valid offsets are 0, 2,
    // 5 and 6; anything beyond means the end.
    EXPECT_FLOAT_EQ(layout.caret(2).min.x, width_of("é"));
    EXPECT_FLOAT_EQ(layout.caret(5).min.x, width_of("é語"));
    EXPECT_GT(layout.caret(6).min.x, layout.caret(5).min.x);
    EXPECT_EQ(layout.caret(99), layout.caret(6));

    // An empty text still has a caret of full height, placed by the alignment, which is the centre
    // here.
    const Box alone = TextLayout("", plain, box_of(100, 100)).caret(0);
    EXPECT_EQ(alone.centre(), Vec2(50, 50));
    EXPECT_GE(alone.size().y, em);
}

TEST(TextLayout, HostileTextStaysWithinReason) {
    std::string stack = "a";
    for (int accent = 0; accent < 5000; ++accent) {
        stack += "\u0301";
    }
    // Both limits keep the work bounded: the pile of accents and the very long word are cut short.
    EXPECT_LT(shape_text(stack, Weight::medium)->glyphs.size(), 5U);
    EXPECT_LT(shape_text(std::string(1'000'000, 'w'), Weight::medium)->glyphs.size(), 20'000U);
    // The length is given because the text holds a zero byte. The control characters take no
    // width.
    EXPECT_EQ(width_of(std::string_view("a\0\x1B\u202Eb", 7)), width_of("ab"));
    EXPECT_GT(width_of("\xFF"), 0);

    std::string every_pair;
    // Takes every eleventh pair of bytes, so the text is full of broken sequences.
    for (int pair = 0; pair < 0x10000; pair += 11) {
        every_pair += {static_cast<char>(pair >> 8), static_cast<char>(pair)};
    }
    // Widths of zero and below must still end in a finished layout.
    for (const float width : {-10.0F, 0.0F, 200.0F}) {
        EXPECT_GT(TextLayout(every_pair, shrinking, box_of(width)).line_count(), 1);
    }
}

} // namespace
} // namespace zuv
