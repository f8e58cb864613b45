#pragma once

#include "core/status/open_menu.h"
#include "engine/math/colour.h"

#include <optional>
#include <string>

namespace zuv::paddle_texts {

/// The small line beside a page's title that tells two pages of one title apart: a difficulty, or the creators'
/// quality.
struct Badge {
    std::string text;
    Colour colour;
};

/// The words under a paddle's page.
struct Texts {
    std::string title;
    /// Empty where the page has none.
    std::string subtitle;
    Colour subtitle_colour;
    std::optional<Badge> badge;
};

/// By menu type and paddle: the play wheel's worlds, the explore and competition pages, the shop, options and
/// achievements. Counts in them (top players, the competition's number) are those known now.
Texts texts_of(Create_Main_Menu::MenuType type, int paddle);

} // namespace zuv::paddle_texts
