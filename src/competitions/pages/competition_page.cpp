#include "community/entries/explore_list_page.h"
#include "community/lists/search_settings.h"
#include "competitions/pages/competition_pages.h"
#include "competitions/pages/title_cards.h"
#include "engine/pending.h"

namespace zuv::Create_Buttons {
namespace {

using Page = MENUS::CURRENT_SUB;

/// The list's entries count its finished levels as they are built, and the wheel builds a page again each time it
/// turns to it or beside it: the count starts afresh with every build.
void build_list(Node& this_parent, Page sub) {
    PENDING("start this list's count of finished levels afresh (the reset of its practice or collection counter)");
    BUTTONS::fill_explore_list(this_parent, sub);
}

/// How many levels of the list on page `sub` the player has finished, as its entries counted them while built.
int finished_on(Page sub) {
    switch (sub) {
    case Page::FOCUS_SPEEDRUN_PRACTICE:
        PENDING("read the speedrun practice count (FOCUS_speedrun::get_number_speedrun_practice_complete)");
        break;
    case Page::FOCUS_FIRST_TO_FINISH_PRACTICE:
        PENDING("read the endurance practice count (FOCUS_first_to_finish::get_number_endurance_practice_complete)");
        break;
    case Page::FOCUS_COLLECTIONS:
        PENDING("read the collection count (FOCUS_collection::get_number_collection_complete)");
        break;
    default:
        break;
    }
    return 0;
}

} // namespace

void fill_competition_page(Node& this_parent, Page sub) {
    // The competition wheel opens only once its lists have come, so its list pages build their entries at once.
    Explore_Manager::load_explore_buttons = 1;
    switch (sub) {
    case Page::FOCUS_SPEEDRUN:
        make_speedrun_page(this_parent);
        break;
    case Page::FOCUS_FIRST_TO_FINISH:
        make_endurance_page(this_parent);
        break;
    case Page::FOCUS_SPEEDRUN_PRACTICE:
        build_list(this_parent, sub);
        make_speedrun_practice_page(this_parent, finished_on(sub));
        break;
    case Page::FOCUS_FIRST_TO_FINISH_PRACTICE:
        build_list(this_parent, sub);
        make_endurance_practice_page(this_parent, finished_on(sub));
        break;
    case Page::FOCUS_COLLECTIONS:
        build_list(this_parent, sub);
        make_collections_page(this_parent, finished_on(sub));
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
