#include "ui/texts/text_data.h"

namespace zuv::Text_Data {

// Each language goes by the name its own speakers look for in the list.
const std::array<std::string, LANGUAGES_ENUMS.size()> LANGUAGES{
    "english", "français", "español", "italiano", "deutsch", "简体中文", "繁體中文", "日本語", "한국어"};

LANGUAGE_TYPES CURRENT_LANGUAGE = LANGUAGE_TYPES::ENGLISH;

#define ZUV_TEXT(field, row) std::string field;
#define ZUV_TEXT_ARRAY(field, length, ...) std::array<std::string, length> field;
#include "ui/texts/text_rows.h"
#undef ZUV_TEXT
#undef ZUV_TEXT_ARRAY

std::string SETUP_credits_details;

const std::string SETUP_facebook = "facebook";
const std::string SETUP_twitter = "twitter";
const std::string SETUP_instagram = "instagram";
const std::string SETUP_discord = "discord";
const std::array<std::string, 4> PLAY_special_world_difficutly{"3/10", "7/10", "10/10"};

} // namespace zuv::Text_Data
