#pragma once

#include "core/status/open_menu.h"
#include "engine/math/colour.h"
#include "ui/buttons/button_codes.h"

#include <optional>
#include <span>
#include <string>

// The kinds of search that the search page offers, and what each shows.

namespace zuv::Create_Buttons {

/// One type button of the search page, by its codes.
struct SearchTypeButton {
    int type;
    BUTTONS::Content content;
    BUTTONS::Across across;
    BUTTONS::Height height;
    /// A difficulty tier keeps its own colour; the others are white when chosen and plain otherwise.
    std::optional<BUTTONS::Paint> tier_paint;
    /// A tier is locked until the explore page of its difficulty is bought.
    MENUS::CURRENT_SUB tier_page = MENUS::CURRENT_SUB::EMPTY;
    /// The world number that buys that page.
    int online_world = 0;
    /// Only in a build made for testing: the moderation lists.
    bool testing_only = false;
};

/// The type buttons, row by row; an empty slot closes the last row.
std::span<const SearchTypeButton> search_type_buttons();

/// Types 1 and 2 search for a typed name; the others need no term.
bool searches_typed_name(int type);
/// Whether a search of this type may go without a term.
bool accepts_empty_term(int type);
/// What the locked field says while a type without a typed term is chosen, and in which colour; nothing for 1 and 2.
struct FieldLabel {
    std::string text;
    Colour colour;
};
std::optional<FieldLabel> field_label(int type);
/// The title of the results of a search of this type that names no creator or level: the tiers, random and the
/// title holder's levels. Nothing for the others.
std::optional<std::string> fixed_results_title(int type);

} // namespace zuv::Create_Buttons
