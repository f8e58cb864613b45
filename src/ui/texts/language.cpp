/*
 * Switches the game's texts to a language: it settles which one from the index and the device
 * locale, gives its tag to text shaping and binds the texts from the shipped table. The shared
 * CURRENT_LANGUAGE carries the result and stays as it was when no language can be chosen.
 */
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/shaping.h"
#include "state/store/settings.h"
#include "ui/texts/language_choice.h"
#include "ui/texts/text_binding.h"
#include "ui/texts/text_data.h"
#include "ui/texts/text_table.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string_view>

namespace zuv::Text_Data {
namespace {

// Indexed by the language enum's value, so the order must follow the enum; only the size is tied
// to it.
constexpr std::array<std::string_view, LANGUAGES_ENUMS.size()> shaping_tags{"en",      "fr",      "es", "it", "de",
                                                                            "zh-Hans", "zh-Hant", "ja", "ko"};

/// Read once, so that only start-up can fail for want of it.
const TextTable& shipped_table() {
    static const TextTable table(read_data_file("localisation.csv"));
    return table;
}

} // namespace

void SET_UP_ALL_TEXT(int language_index) {
    spdlog::info("setting up language and all text : {}", language_index);
    const std::string locale = platform().locale();
    CURRENT_LANGUAGE = choose_language(language_index, locale).value_or(CURRENT_LANGUAGE);

    const std::string_view tag = shaping_tags[static_cast<std::size_t>(CURRENT_LANGUAGE)];
    spdlog::info("device language = {}, CURRENT_LANGUAGE = {}", locale, tag);
    set_text_language(tag);
    bind_texts(shipped_table(), CURRENT_LANGUAGE, SaveDataManager::STEAM_VERSION);
}

void UPDATE_LANGUAGE(int language_index) {
    SET_UP_ALL_TEXT(language_index);
    // Saves the index as passed, not the language chosen from it.
    preferences().set_int("language", language_index);
}

} // namespace zuv::Text_Data
