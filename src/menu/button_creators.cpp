/*
 * Turns a press on a creator's entry into a search. `on_create` ties the node's button, if there
 * is one, to `TaskOnClick`, which leaves the search's terms in the shared state of
 * `Explore_Manager` and then starts the download. `set_up` has to fill in the creator before a
 * press, or the search runs with an empty term.
 */
#include "menu/button_creators.h"

#include "community/downloads/explore_manager.h"
#include "community/people/page_scale.h"
#include "core/status/community_search.h"
#include "core/status/open_menu.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "ui/screens/transitions.h"

#include <utility>

namespace zuv {
namespace {

constexpr int search_by_creator = 3;
constexpr int from_the_creators_lists = 2;

} // namespace

void button_creators::set_up(int index, std::string creator_ID, std::string creator_name, int /*type*/,
                             int colour_index) {
    this_index_ = index;
    this_creator_ID_ = std::move(creator_ID);
    this_creator_name_ = std::move(creator_name);
    this_colour_ = colour_index;
}

void button_creators::on_create() {
    if (auto* button = node().get<Button>()) {
        button->does([this] { TaskOnClick(); });
    }
}

void button_creators::TaskOnClick() {
    // Presses during a transition, or in any game state but 1, are dropped before anything shared
    // is touched.
    if (Transition_Manager::TRANSITIONING || Create_Main_Menu::game_state != 1) {
        return;
    }
    Explore_Manager::current_search_type = search_by_creator;
    Explore_Manager::current_search_TERM = this_creator_ID_;
    // Without a list position, the one remembered earlier stays.
    if (const auto position = Create_Buttons::creators_list_position(node())) {
        Create_Main_Menu::last_scroll_pos_EXPLORE_CREATORS = *position;
    }
    Explore_Manager::current_EXPLORE_search_type = from_the_creators_lists;
    Explore_Manager::current_creator_search_index = this_index_;
    Explore_Manager::current_creator_colour_index = this_colour_;
    // The results are titled by the search type set above, when they arrive.
    Explore_Manager::download_SEARCH_ALL_info(this_creator_name_, 1);
}

} // namespace zuv
