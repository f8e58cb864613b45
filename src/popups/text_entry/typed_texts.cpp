/*
 * Typed text loses its forbidden characters before it is kept as the current text or user name,
 * and a confirm with rename set passes the current text to the level editor.
 */
#include "popups/text_entry/typed_texts.h"

#include "editor/level_options.h"
#include "engine/text/utf8.h"

#include <algorithm>

namespace zuv::LevelNamePrompt {

std::string strip_forbidden(std::string_view typed) {
    std::string stripped(typed);
    for (const char forbidden : forbidden_characters) {
        std::erase(stripped, forbidden);
    }
    return stripped;
}

bool long_enough_for_an_account(std::string_view text) {
    // Counts characters, not bytes, so an accented letter counts once.
    return count_characters(text) >= fewest_account_characters;
}

void OnTextEntryUpdated(std::string_view text) {
    current_text = strip_forbidden(text);
}

void OnTextEntryUpdated_username(std::string_view text) {
    current_username = strip_forbidden(text);
}

void OnConfirmPressed(bool rename) {
    if (rename) {
        LevelEditorLevelGenerator::SetCurrentLevelName(current_text);
    }
}

} // namespace zuv::LevelNamePrompt
