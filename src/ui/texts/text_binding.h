#pragma once

#include "ui/texts/text_data.h"

#include <string>
#include <vector>

namespace zuv {

class TextTable;

/// A field of `Text_Data`, or one entry of an array there, and the row that it takes its text from.
struct TextBinding {
    /// As the row's first cell names it: "PLAY_paused", "MENU_play_title_[3]".
    std::string name;
    std::string* field;
    int row;
};

/// All of text_rows.h.
std::vector<TextBinding> text_bindings();

/// Fills every translated field of `Text_Data`.
void bind_texts(const TextTable& table, Text_Data::LANGUAGE_TYPES language, bool desktop_edition);

} // namespace zuv
