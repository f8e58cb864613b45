/*
 * Checks the localisation table against the code that reads it: labels against bindings,
 * placeholders and blanks across the languages, glyphs in the fonts, and the texts that binding
 * produces. Each test gets its own table from the fixture, but binding writes to shared static
 * fields. A test that reads those fields therefore binds the language it needs first.
 */
#include "engine/storage/files.h"
#include "engine/text/shaping.h"
#include "ui/texts/text_binding.h"
#include "ui/texts/text_table.h"
#include "ui/widgets/emojis.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace zuv {
namespace {

using enum Text_Data::LANGUAGE_TYPES;

// The row loops run from 1 up to and including this row, so it has to grow with the table for
// added rows to be checked.
constexpr int last_row = 739;

/// Every brace with the two characters after it, so that a mistyped placeholder shows too.
std::multiset<std::string_view> placeholders(std::string_view text) {
    // The views point into the caller's text, which must outlive the set. Being a multiset, it
    // ignores the order of placeholders, which translations may change, but counts repeats.
    std::multiset<std::string_view> found;
    for (auto at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        // Three characters are enough to tell "{0}" from "{0:". Near the end of the text substr
        // returns what is left, so a lone final brace is still recorded.
        found.insert(text.substr(at, 3));
    }
    return found;
}

class Localisation : public testing::Test {
protected:
    const TextTable table{read_data_file("localisation.csv")};
};

// A stray comma moves every later cell, and shows here first.
TEST_F(Localisation, EveryBoundRowNamesItsFields) {
    for (const TextBinding& binding : text_bindings()) {
        // One label can name several fields, separated by spaces. Padding both sides with a space
        // makes a name match only as a whole word, not as the start of a longer one.
        EXPECT_THAT(fmt::format(" {} ", table.label(binding.row)), testing::HasSubstr(" " + binding.name + " "))
            << "row " << binding.row;
    }
}

TEST_F(Localisation, EveryNamedRowHasNineTextsWithTheSamePlaceholders) {
    // Rows that are not listed here must contain no brace in any language, so a new text with a
    // placeholder needs an entry.
    const std::map<std::string_view, std::string_view> filled_with = {
        {"POPUPS_promote_for_3_days", "{0}"},
        {"NOTIFICATIONS_complete_taps_for", "{0}"},
        {"NOTIFICATIONS_complete_time_for", "{0}"},
        {"DAILY_complete_in_01", "{0}"},
        {"DAILY_complete_in_02", "{0}"},
        {"DAILY_collect_bits_in_01", "{0}{1}"},
        {"SHARE_just_uploaded", "{0}{1}"},
        {"SHARE_completed_offline", "{0}"},
        {"SHARE_completed_online", "{0}{1}"},
    };
    for (int row = 1; row <= last_row; ++row) {
        const auto values = filled_with.find(table.label(row));
        const auto expected = placeholders(values == filled_with.end() ? "" : values->second);
        for (const auto language : Text_Data::LANGUAGES_ENUMS) {
            const std::string_view text = table.cell(row, language);
            SCOPED_TRACE(fmt::format("row {}, language {}", row, static_cast<int>(language)));
            // A row without a label must be blank in all languages, and a labelled row must be
            // blank in none.
            EXPECT_EQ(text.empty(), table.label(row).empty());
            EXPECT_EQ(placeholders(text), expected);
        }
    }
}

TEST_F(Localisation, TheFontsHaveEveryCharacter) {
    for (const auto language : Text_Data::LANGUAGES_ENUMS) {
        for (int row = 1; row <= last_row; ++row) {
            EXPECT_TRUE(has_glyphs(table.cell(row, language))) << table.cell(row, language);
        }
    }
    for (const std::string& name : Text_Data::LANGUAGES) {
        EXPECT_TRUE(has_glyphs(name)) << name;
    }
}

TEST_F(Localisation, EveryReactionIsADifferentEmojiThatTheFontsHave) {
    // The set drops duplicates, so a repeated emoji makes it smaller than the list.
    const std::set<std::string_view> different(POP_UP_generic::emojis.begin(), POP_UP_generic::emojis.end());
    EXPECT_EQ(different.size(), POP_UP_generic::emojis.size());
    for (const std::string_view emoji : POP_UP_generic::emojis) {
        EXPECT_TRUE(has_glyphs(emoji)) << emoji;
    }
}

TEST_F(Localisation, BindingFillsFieldsAndArraysAndLeavesTheGapsEmpty) {
    // Binding French first shows that a second binding replaces the first, and that array elements
    // without a row, such as 10 and 12, end up empty rather than keeping old text.
    bind_texts(table, FRENCH, false);
    bind_texts(table, GERMAN, false);

    EXPECT_EQ(Text_Data::PLAY_paused, table.cell(320, GERMAN));
    EXPECT_EQ(Text_Data::MENU_main_subtitle_[10], "");
    EXPECT_EQ(Text_Data::MENU_main_subtitle_[11], table.cell(493, GERMAN));
    EXPECT_EQ(Text_Data::MENU_main_subtitle_[12], "");
}

TEST_F(Localisation, TheCreditsAreTenHeadingsWithTheirNames) {
    bind_texts(table, KOREAN, false);

    const std::string& credits = Text_Data::SETUP_credits_details;
    EXPECT_TRUE(credits.starts_with(table.cell(264, KOREAN)));
    EXPECT_TRUE(credits.ends_with(fmt::format("\n\n{}\nZuv", table.cell(272, KOREAN))));
    // Ten headings, each with one line of names, need 10 line breaks inside the blocks and 9 × 2
    // between them, 28 in all.
    EXPECT_EQ(std::ranges::count(credits, '\n'), 28);
}

TEST_F(Localisation, TheDesktopEditionAsksForAReviewInsteadOfARating) {
    // The last argument picks the source row for the same array element: 655 when true, 109 when
    // false. Binding again is enough to switch.
    bind_texts(table, ENGLISH, true);
    EXPECT_EQ(Text_Data::ACHIEVEMENTS_easy_details_[9], table.cell(655, ENGLISH));
    bind_texts(table, ENGLISH, false);
    EXPECT_EQ(Text_Data::ACHIEVEMENTS_easy_details_[9], table.cell(109, ENGLISH));
}

} // namespace
} // namespace zuv
