/*
 * Sets the search's type, term and number of results by hand before it creates the pop-up, then
 * runs frames and answers with that number.
 */
#include "drive/search_commands.h"

#include "community/lists/level_lists.h"
#include "community/lists/search_settings.h"
#include "community/search/search_page.h"
#include "core/status/community_search.h"

namespace zuv::drive {

void open_search_results(Request& request) {
    const int type = request.count();
    // Takes the whole remainder of the line, so a title may hold blanks and no end() is needed.
    const std::string title = request.rest();
    const Explore_Manager::LevelList& found = Explore_Manager::levels(Explore_Manager::LevelFamily::SEARCHED);
    Explore_Manager::number_searched_levels = found ? static_cast<int>(found->size()) : 0;
    Explore_Manager::current_EXPLORE_search_type = type;
    Explore_Manager::current_search_type = type;
    Explore_Manager::current_search_TERM = title;
    POP_UP_generic::create_SEARCH_popup(title, false);
    request.player.frames();
    request.answer["results"] = Explore_Manager::number_searched_levels;
}

} // namespace zuv::drive
