/*
 * Turns a stored language index into a language. Index 0 matches the locale against a table of
 * tags by prefix, while an index within the language list picks its entry directly. Both paths
 * return an empty optional when nothing fits.
 */
#include "ui/texts/language_choice.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace zuv {
namespace {

using Text_Data::LANGUAGE_TYPES;

constexpr int device_language = 0;

struct LocaleLanguage {
    std::string_view tag;
    LANGUAGE_TYPES language;
};

// Chinese needs a script, or a region that implies one.
constexpr LocaleLanguage locale_languages[] = {
    {"en", LANGUAGE_TYPES::ENGLISH},
    {"fr", LANGUAGE_TYPES::FRENCH},
    {"es", LANGUAGE_TYPES::SPANISH},
    {"it", LANGUAGE_TYPES::ITALIAN},
    {"de", LANGUAGE_TYPES::GERMAN},
    {"zh_Hans", LANGUAGE_TYPES::CHINESE_SIMPLIFIED},
    {"zh_CN", LANGUAGE_TYPES::CHINESE_SIMPLIFIED},
    {"zh_SG", LANGUAGE_TYPES::CHINESE_SIMPLIFIED},
    {"zh_Hant", LANGUAGE_TYPES::CHINESE_TRADITIONAL},
    {"zh_TW", LANGUAGE_TYPES::CHINESE_TRADITIONAL},
    {"zh_HK", LANGUAGE_TYPES::CHINESE_TRADITIONAL},
    {"zh_MO", LANGUAGE_TYPES::CHINESE_TRADITIONAL},
    {"ja", LANGUAGE_TYPES::JAPANESE},
    {"ko", LANGUAGE_TYPES::KOREAN},
};

std::optional<LANGUAGE_TYPES> language_of(std::string_view locale) {
    // Whole parts only: "kok_IN" is not Korean.
    std::string parts = std::string(locale) + '_';
    // Brings the separators to one form: "zh-Hant-TW" becomes "zh_Hant_TW_", which starts with
    // "zh_Hant_". The underscore added at the end lets a bare "de" match too. A bare "zh" matches
    // nothing.
    std::ranges::replace_if(
        parts, [](char c) { return c == '-' || c == '.' || c == '@'; }, '_');
    for (const auto& [tag, language] : locale_languages) {
        if (parts.starts_with(std::string(tag) + '_')) {
            return language;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<LANGUAGE_TYPES> choose_language(int language_index, std::string_view locale) {
    if (language_index == device_language) {
        return language_of(locale);
    }
    // Checked while the index is still signed, since a negative one would turn huge in the cast
    // below. Index 9 reads entry 8.
    if (language_index < 1 || language_index > std::ssize(Text_Data::LANGUAGES_ENUMS)) {
        return std::nullopt;
    }
    return Text_Data::LANGUAGES_ENUMS[static_cast<std::size_t>(language_index - 1)];
}

} // namespace zuv
