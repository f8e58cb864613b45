/*
 * Checks which glyph is chosen for a text: whether the fonts cover it, whether emoji sequences
 * become one coloured glyph, and how the language changes Han characters. Glyphs are compared by
 * address, so equal pointers mean the very same glyph. The text language is a global setting that
 * stays as the last call left it.
 */
#include "engine/text/font.h"
#include "engine/text/fonts.h"
#include "engine/text/icons.h"
#include "engine/text/shaping.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

namespace zuv {
namespace {

std::vector<const Glyph*> glyphs_of(std::string_view text) {
    std::vector<const Glyph*> glyphs;
    for (const auto& placed : shape_text(text, Weight::medium)->glyphs) {
        glyphs.push_back(placed.glyph);
    }
    return glyphs;
}

TEST(Fonts, AMissingFontIsNamedWithItsPackage) {
    // Fontconfig reads these when it loads its configuration, so they must be set before the fonts
    // are first asked for. The paths are relative to the working directory.
    setenv("FONTCONFIG_FILE", "fixtures/no_fonts.conf", 1);
    setenv("FONTCONFIG_PATH", ".", 1);
    EXPECT_THAT(require_fonts, testing::ThrowsMessage<std::runtime_error>(
                                   testing::AllOf(testing::HasSubstr("Manrope"), testing::HasSubstr("fonts-manrope"))));
}

TEST(Fonts, CoverTheLanguagesAndEmoji) {
    EXPECT_TRUE(has_glyphs("Größe ¿Qué? cœur\u202F!\n简体 繁體 ひらがなカナ 한국어 ★😀❤\uFE0F"));
    EXPECT_FALSE(has_glyphs("ab\u0E01"));
    // A broken byte counts as not covered.
    EXPECT_FALSE(has_glyphs("ab\xFF"));
}

TEST(Fonts, AnEmojiSequenceIsOneColouredGlyphAndDigitsStayPlain) {
    // The selector U+FE0F makes the difference for the last ones: the triangle is coloured with it
    // and plain without it, as the check below shows.
    for (const char* emoji : {"👍🏽", "👨\u200D👩\u200D👧", "🇫🇷", "1\uFE0F\u20E3", "❤\uFE0F", "▶\uFE0F"}) {
        EXPECT_THAT(glyphs_of(emoji), testing::ElementsAre(testing::Field(&Glyph::coloured, true))) << emoji;
    }
    EXPECT_THAT(glyphs_of("1#*©▶"), testing::Each(testing::Field(&Glyph::coloured, false)));
    // A digit next to an emoji or a Han character must keep its usual glyph and not take one from
    // the neighbour's font.
    EXPECT_EQ(glyphs_of("😀1").back(), glyphs_of("1").back());
    EXPECT_EQ(glyphs_of("語1").back(), glyphs_of("1").back());
}

TEST(Fonts, HanAndItsPunctuationTakeTheFormsOfTheLanguage) {
    set_text_language("ja");
    const auto japanese = glyphs_of("骨");
    set_text_language("zh-Hant");
    const auto traditional = glyphs_of("骨");
    const auto centred_stop = glyphs_of("1。");
    set_text_language("zh-Hans");
    EXPECT_NE(glyphs_of("骨"), japanese);
    EXPECT_NE(glyphs_of("骨"), traditional);
    EXPECT_NE(glyphs_of("1。"), centred_stop);
    // The language is still Chinese here, but the kana beside it gives the Han character its
    // Japanese form.
    EXPECT_EQ(glyphs_of("骨の").front(), japanese.front());
}

TEST(Icons, AreFoundByTheirWholeName) {
    for (const char* name : {"play_arrow", "close", "3d_rotation", "looks_3"}) {
        EXPECT_TRUE(has_icon(name)) << name;
    }
    // Beginnings of a name and longer names must fail, so a partial match is not enough.
    for (const char* name : {"", "a", "play_arro", "play_arrows"}) {
        EXPECT_FALSE(has_icon(name)) << name;
    }
    EXPECT_EQ(icon("close").uv, icon("close").uv);
    EXPECT_NE(icon("close").uv, icon("check").uv);
}

} // namespace
} // namespace zuv
