/*
 * Runs pairs of language index and device locale through the choice and compares the result, which
 * may be no language.
 */
#include "ui/texts/language_choice.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(LanguageChoice, FollowsTheIndexOrElseTheDevice) {
    using enum Text_Data::LANGUAGE_TYPES;
    // Index 0 defers to the locale, while 1 gives English even on a French device. "kok_IN" must
    // not pass for Korean by its first two letters, and "zh" alone does not settle the script.
    const struct {
        int index;
        const char* locale;
        std::optional<Text_Data::LANGUAGE_TYPES> expected;
    } cases[] = {
        {0, "fr", FRENCH},
        {0, "de_AT.UTF-8", GERMAN},
        {0, "zh_CN", CHINESE_SIMPLIFIED},
        {0, "zh_TW", CHINESE_TRADITIONAL},
        {0, "zh-Hans-HK", CHINESE_SIMPLIFIED},
        {0, "zh", {}},
        {0, "pt_BR", {}},
        {0, "kok_IN", {}},
        {0, "", {}},
        {1, "fr", ENGLISH},
        {9, "fr", KOREAN},
        {10, "fr", {}},
        {-1, "fr", {}},
    };
    for (const auto& [index, locale, expected] : cases) {
        EXPECT_EQ(choose_language(index, locale), expected) << index << ' ' << locale;
    }
}

} // namespace
} // namespace zuv
