#pragma once

#include "ui/texts/text_data.h"

#include <optional>
#include <string_view>

namespace zuv {

/// The language that a stored index asks for: 0 is that of `locale` (a tag such as "de" or "zh_TW") and 1 to 9 are the
/// entries of the language list. Nothing for any other index, or for a locale whose language we do not have.
std::optional<Text_Data::LANGUAGE_TYPES> choose_language(int language_index, std::string_view locale);

} // namespace zuv
