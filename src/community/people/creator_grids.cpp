/*
 * Builds the creator grids, a two-column scrolling list with one cell for each place of the asked
 * type, and fills each cell with a creator's tile or a button to follow someone. Pressing that
 * button first stores how far the list is scrolled and then opens the name popup, and the next
 * build of a grid starts from the stored position.
 */
#include "community/people/creator_entry.h"
#include "community/people/page_scale.h"
#include "community/people/people_pages.h"
#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "popups/text_entry/text_entry.h"
#include "state/store/community.h"
#include "ui/buttons/buttons.h"
#include "ui/buttons/scrolling_canvas.h"

#include <fmt/format.h>

namespace zuv::Create_Buttons {
namespace {

constexpr int top_creators_shown = 20;

int places_of(int type) {
    switch (type) {
    case 1:
        return top_creators_shown;
    case 2:
        return SaveDataManager::following_slots;
    default:
        return 0;
    }
}

} // namespace

void make_creator_buttons(Node& this_parent, int type) {
    const int count = places_of(type);
    Rect& frame = add_rect(this_parent, {list_width * page_scale, list_height * page_scale}).named("creators");
    ScrollView& view = BUTTONS::scrolling_canvas(
        frame.node(), {.num_levels_float = static_cast<float>(count),
                       .cell_size = {90, 90},
                       .spacing = {45, 35},
                       .num_columns = 2,
                       .scroller_buttons_size_multiplier = scroller_buttons_size_multiplier_explore_for_2,
                       .scroller_constant = scroller_constant_explore,
                       .scale_multiplier = page_scale,
                       .y_height = list_height * page_scale});
    // The stored position counts from the top and the view's from the bottom, so a stored 0
    // becomes 1 and opens the list at its top, and 0.25 becomes 0.75.
    view.set_position(1 - Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS);
    Node& content = view.content()->node();
    for (int index = 0; index < count; ++index) {
        // For type 2 the place is also the follow slot's number; top creators have no slots, so
        // the check is skipped for them.
        if (type == 1 || SaveDataManager::check_following_creator_slot_active(index)) {
            BUTTONS::create_creator_button(content, type, 0, index);
        } else {
            follow_button(index, content);
        }
    }
}

Node& follow_button(int index, Node& parent) {
    Button& button = BUTTONS::generic_button(0, 0, parent);
    button.named(fmt::format("follow slot {}", index + 1)).node().set_scale(0.8F);
    add_image(button.node(), icon("person_add"), Colours::background).decorative().sized(44, 44);
    button.does([index, &node = button.node()] {
        // Outside a grid there is no position, and the stored one stays as it is.
        if (const auto position = creators_list_position(node)) {
            Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS = *position;
        }
        POP_UP_generic::create_add_lv_name_popup(static_cast<int>(POP_UP_generic::TextEntry::follow_creator), index);
    });
    return button.node();
}

} // namespace zuv::Create_Buttons
