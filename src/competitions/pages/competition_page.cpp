#include "community/entries/explore_list_page.h"
#include "community/lists/search_settings.h"
#include "competitions/pages/competition_pages.h"
#include "competitions/pages/title_cards.h"
#include "competitions/state/practice_counters.h"

#include <algorithm>
#include <iterator>

namespace zuv::Create_Buttons {
namespace {

using Page = MENUS::CURRENT_SUB;

/// A list page of the competition: its entries, then its header. The entries count the list's finished levels as
/// they are built, and the wheel builds a page again each time it turns to it or beside it, so the count starts
/// afresh with every build and is complete when the header reads it.
struct ListPage {
    Page page;
    void (*reset_count)();
    int (*finished)();
    void (*header)(Node&, int);
};

constexpr ListPage list_pages[] = {
    {Page::FOCUS_SPEEDRUN_PRACTICE, FOCUS_speedrun::reset_speedrun_practice_count,
     FOCUS_speedrun::get_number_speedrun_practice_complete, make_speedrun_practice_page},
    {Page::FOCUS_FIRST_TO_FINISH_PRACTICE, FOCUS_first_to_finish::reset_endurance_practice_count,
     FOCUS_first_to_finish::get_number_endurance_practice_complete, make_endurance_practice_page},
    {Page::FOCUS_COLLECTIONS, FOCUS_collection::reset_collection_count,
     FOCUS_collection::get_number_collection_complete, make_collections_page},
};

bool fill_list_page(Node& this_parent, Page sub) {
    const auto* found = std::ranges::find(list_pages, sub, &ListPage::page);
    if (found == std::end(list_pages)) {
        return false;
    }
    found->reset_count();
    BUTTONS::fill_explore_list(this_parent, sub);
    found->header(this_parent, found->finished());
    return true;
}

} // namespace

void fill_competition_page(Node& this_parent, Page sub) {
    // The competition wheel opens only once its lists have come, so its list pages build their entries at once.
    Explore_Manager::load_explore_buttons = 1;
    if (fill_list_page(this_parent, sub)) {
        return;
    }
    switch (sub) {
    case Page::FOCUS_SPEEDRUN:
        make_speedrun_page(this_parent);
        break;
    case Page::FOCUS_FIRST_TO_FINISH:
        make_endurance_page(this_parent);
        break;
    case Page::FOCUS_PREVIOUS_WINNERS:
        make_previous_winners(this_parent);
        break;
    case Page::FOCUS_BUY_GOD_OF_OLYMPUS:
        BUTTONS::create_god_of_olympus_button(this_parent);
        break;
    case Page::FOCUS_CURRENT_GOD_OF_OLYMPUS:
        BUTTONS::create_god_of_olympus_icon(this_parent);
        break;
    case Page::FOCUS_PREVIOUS_GOD_OF_OLYMPUS:
        make_previous_goo(this_parent);
        break;
    case Page::FOCUS_TOUCH_OF_GOD:
        BUTTONS::fill_explore_list(this_parent, sub);
        break;
    default:
        break;
    }
}

} // namespace zuv::Create_Buttons
