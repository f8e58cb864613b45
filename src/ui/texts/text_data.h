#pragma once

#include <array>
#include <string>

/// The wording of the interface, in the language in use (docs/texts.md). A screen reads a field while it is built, so
/// what is on screen keeps its wording until it is built again. Texts with {0} or {1} go through `fill_text`.
namespace zuv::Text_Data {

enum class LANGUAGE_TYPES {
    ENGLISH,
    FRENCH,
    SPANISH,
    ITALIAN,
    GERMAN,
    CHINESE_SIMPLIFIED,
    CHINESE_TRADITIONAL,
    JAPANESE,
    KOREAN,
};

/// The languages as the language list offers them, and their names there.
inline constexpr std::array LANGUAGES_ENUMS{
    LANGUAGE_TYPES::ENGLISH,
    LANGUAGE_TYPES::FRENCH,
    LANGUAGE_TYPES::SPANISH,
    LANGUAGE_TYPES::ITALIAN,
    LANGUAGE_TYPES::GERMAN,
    LANGUAGE_TYPES::CHINESE_SIMPLIFIED,
    LANGUAGE_TYPES::CHINESE_TRADITIONAL,
    LANGUAGE_TYPES::JAPANESE,
    LANGUAGE_TYPES::KOREAN,
};
extern const std::array<std::string, LANGUAGES_ENUMS.size()> LANGUAGES;

extern LANGUAGE_TYPES CURRENT_LANGUAGE;

/// Chooses the language and fills every text. 0 is the device's language and 1 to 9 are the entries of `LANGUAGES`;
/// any other index, or a device language that we do not have, keeps the language in use.
void SET_UP_ALL_TEXT(int language_index);

/// The same, as the player's choice: it is remembered for the next start.
void UPDATE_LANGUAGE(int language_index);

// The translated texts: text_rows.h lists them all.
#define ZUV_TEXT(field, row) extern std::string field;
#define ZUV_TEXT_ARRAY(field, length, ...) extern std::array<std::string, length> field;
#include "ui/texts/text_rows.h"
#undef ZUV_TEXT
#undef ZUV_TEXT_ARRAY

/// Translated headings, each above a line that is the same in every language.
extern std::string SETUP_credits_details;

// The same in every language.
extern const std::string SETUP_facebook;
extern const std::string SETUP_twitter;
extern const std::string SETUP_instagram;
extern const std::string SETUP_discord;
extern const std::array<std::string, 4> PLAY_special_world_difficutly;

} // namespace zuv::Text_Data
