#include "community/people/people_pages.h"

#include "community/lists/search_settings.h"
#include "community/people/page_scale.h"
#include "menu/list_position.h"

namespace zuv::Create_Buttons {

bool fill_people_page(Node& this_parent, MENUS::CURRENT_SUB sub) {
    using enum MENUS::CURRENT_SUB;
    switch (sub) {
    case EXPLORE_MY_LEVELS:
        make_player_level_info(this_parent);
        return true;
    case EXPLORE_TOP_PLAYERS:
        make_top_players_info(this_parent);
        return true;
    case EXPLORE_TOP_CREATORS:
        make_creator_buttons(this_parent, 1);
        return true;
    case EXPLORE_FOLLOW:
        make_creator_buttons(this_parent, 2);
        return true;
    default:
        return false;
    }
}

void ValueChangeCheck_lv_name(std::string_view text) {
    Explore_Manager::current_EXPLORE_search_word = text;
}

int quality_word_index(int quality) {
    // Seventeen hundredths of the percentage, to the nearest whole, halves to the even one: 50 is 8.5 and gives 8.
    const int hundredths = std::max(quality, 0) * 17;
    int word = hundredths / 100;
    const int rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && word % 2 == 1)) {
        ++word;
    }
    return std::min(word, 9);
}

std::optional<float> creators_list_position(const Node& entry) {
    // The menus start the grid at its top with 0, the list's own position is 0 at its bottom.
    if (const auto position = list_position(entry)) {
        return 1 - *position;
    }
    return std::nullopt;
}

} // namespace zuv::Create_Buttons
