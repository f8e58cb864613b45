/*
 * Runs the menu's moves between title, sub-menu and game as a state machine over static flags and
 * a few frame counters. transition_started records a move code and sets the target layer; the flag
 * of the layer reached is set in transition_finished, or for the game once the level scene opens.
 * on_frame advances the counters, the automatic navigation and the delayed level opening. While
 * the camera travels between title and sub-menu neither flag is set, which keeps the navigation
 * from asking for another move meanwhile.
 */
#include "ui/screens/transitions.h"

#include "core/game/game_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "engine/unconnected.h"
#include "ui/popups/stack.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/amounts.h"

namespace zuv {
namespace {

using Transitions = Transition_Manager;

/// The menu types that a title wedge opens: wedge i opens type i + 2.
constexpr int first_menu_type = 2;
constexpr int last_menu_type = 9;

// An unset hand is reported instead of called, since calling an empty std::function throws.
void call(const std::function<void()>& hand, std::string_view what) {
    if (hand) {
        hand();
    } else {
        nothing_connected(what);
    }
}

// Types 3 and 7 wait for a downloaded file, even in a daily challenge, and are not ready while
// that hand is unset. Type 2 is ready at once, other types only with the daily flag.
bool level_is_ready() {
    const auto type = static_cast<int>(Create_Main_Menu::menu_type);
    if (type == 3 || type == 7) {
        return Transitions::hands.level_download_completed && Transitions::hands.level_download_completed();
    }
    return type == 2 || DAILY_challenges::daily_challenge_gamemode;
}

/// The explore pages show the likes, unless the search results are open or just beneath the top; the competitions
/// show the deltas.
void show_sub_menu_counters() {
    using POP_UP_generic::POPUP_TYPE;
    currency_alpha* counters = currency_alpha::find();
    if (!counters) {
        return;
    }
    const auto menu = Create_Main_Menu::menu_type;
    if (menu == Create_Main_Menu::MenuType::explore) {
        const bool searching = POP_UP_generic::popup_at(0) == POPUP_TYPE::EXPLORE_search_result_pop_up ||
                               POP_UP_generic::popup_at(1) == POPUP_TYPE::EXPLORE_search_result_pop_up ||
                               POP_UP_generic::popup_at(2) == POPUP_TYPE::EXPLORE_search_result_pop_up;
        if (!searching) {
            counters->show_currency_likes(1);
        }
    }
    if (menu == Create_Main_Menu::MenuType::competitions) {
        counters->show_currency_deltas();
    }
}

} // namespace

// Resets the static state only: the timers, the move code and a running level opening belong to
// the instance and stay.
void Transition_Manager::reset() {
    MENU_LEVEL_GLOBAL_1 = true;
    MENU_LEVEL_GLOBAL_2 = false;
    MENU_LEVEL_GLOBAL_3 = false;
    TRANSITIONING = true;
    TRANSITIONING_IN = false;
    TRANSITIONING_OUT = false;
    auto_nav = false;
    hands = {};
    waiting_destination_.reset();
}

void Transition_Manager::navigate_from_anywhere(int destination_menu, int destination_page) {
    Transition_Manager* transitions = find();
    if (transitions && !MENU_LEVEL_GLOBAL_3) {
        transitions->auto_navigate(destination_menu, destination_page);
        return;
    }
    // Static, so the request can outlast the instance that is here now; the next on_frame takes it
    // up, and a later request before that replaces it.
    waiting_destination_ = Destination{destination_menu, destination_page};
    if (MENU_LEVEL_GLOBAL_3) {
        call(hands.exit_to_menu, "leave the level for the menus");
    }
}

// The checks below run one after another, not as alternatives, and what a code does depends on the
// layer: 3 opens menu type 3 from the title, but zooms into the game from a sub-menu.
void Transition_Manager::transition_started(int menu_next) {
    timer1_ = 0;
    timer2_ = 0;
    menu_to_go_to_ = menu_next;
    // From the title only a menu type opens, and only once: a second call finds the title layer left.
    const bool opens_a_menu = menu_next >= first_menu_type && menu_next <= last_menu_type;
    if (MENU_LEVEL_GLOBAL_1 && opens_a_menu) {
        // Wedges 1 and 5 need an answer first: go_to_menu_from_title is called later and reads the
        // code kept in menu_to_go_to_. Wedge 7 starts no move here.
        switch (Create_Main_Menu::index_to_rotate_to) {
        case 1:
            call(hands.download_explore_level_info, "download the explore pages' lists");
            break;
        case 5:
            call(hands.get_current_olympus_index, "ask which competition runs");
            break;
        case 7:
            break;
        default:
            go_to_menu_from_title();
            break;
        }
    }
    if (menu_to_go_to_ == to_title) {
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
        Create_Main_Menu::target_menu_zoom_layer = 1;
        // Cleared at once, or navigate_automatically would ask for the title again every frame and
        // set timer1_ back to 0 each time, so that it never reached 5.
        MENU_LEVEL_GLOBAL_2 = false;
        TRANSITIONING_IN = false;
        TRANSITIONING_OUT = true;
        start_trans_ = true;
    }
    if (MENU_LEVEL_GLOBAL_2 && menu_to_go_to_ == into_game) {
        menu_to_game();
    }
    // menu_to_game clears the sub-menu flag and the level flag comes only with the level scene, so
    // this code is accepted during a zoom into the game whose level has not opened yet.
    if (menu_to_go_to_ == out_to_sub_menu && !MENU_LEVEL_GLOBAL_2 && !MENU_LEVEL_GLOBAL_3) {
        zoom_out_to_sub_menu();
    }
    if (MENU_LEVEL_GLOBAL_3 && menu_to_go_to_ == to_sub_menu_from_level) {
        zoom_out_to_sub_menu();
        if (GameManager::GAME_MODE == GAMEMODE::ONLINE) {
            call(hands.leaving_community_level, "tell the explore pages that the level was left");
        }
        if (TUTORIALS::tutorial_active && TUTORIALS::tutorial_create_index == 10) {
            TUTORIALS::TUTORIAL_CREATE(10);
        }
    }
    if (MENU_LEVEL_GLOBAL_3 && menu_to_go_to_ == reload_game) {
        // A reload sets no camera target: the flag is raised now instead of on the fifth frame,
        // and on_frame then starts the opening.
        TRANSITIONING = true;
    }
    if (menu_to_go_to_ == daily_into_game) {
        menu_to_game();
    }
}

void Transition_Manager::zoom_out_to_sub_menu() {
    Create_Main_Menu::target_menu_zoom_layer = 2;
    MENU_LEVEL_GLOBAL_3 = false;
    TRANSITIONING_IN = false;
    TRANSITIONING_OUT = true;
    start_trans_ = true;
}

void Transition_Manager::go_to_menu_from_title() {
    // An answer that comes after the title was left, or a second one, is dropped here.
    if (!MENU_LEVEL_GLOBAL_1) {
        return;
    }
    start_trans_ = true;
    Create_Main_Menu::menu_type = static_cast<Create_Main_Menu::MenuType>(menu_to_go_to_);
    Create_Main_Menu::target_menu_zoom_layer = 2;
    MENU_LEVEL_GLOBAL_1 = false;
    TRANSITIONING_IN = true;
    TRANSITIONING_OUT = false;
    call(hands.setup_submenu, "build the sub-menu of the chosen wedge");
}

void Transition_Manager::menu_to_game() {
    Create_Main_Menu::target_menu_zoom_layer = 3;
    MENU_LEVEL_GLOBAL_2 = false;
    MENU_LEVEL_GLOBAL_1 = false;
    TRANSITIONING_IN = true;
    TRANSITIONING_OUT = false;
    start_trans_ = true;
}

void Transition_Manager::transitioning() {
    if (menu_to_go_to_ == reload_game) {
        if (timer2_ == 0) {
            open_game_ = true;
        }
        ++timer2_;
    }
}

void Transition_Manager::transition_finished() {
    TRANSITIONING = false;
    TRANSITIONING_OUT = false;
    start_trans_ = false;
    switch (Create_Main_Menu::current_menu_zoom_layer) {
    case 3:
        // A reload already starts its opening through timer2_; starting it here too could open the
        // level twice.
        if (menu_to_go_to_ != reload_game) {
            open_game_ = true;
        }
        break;
    case 2:
        show_sub_menu_counters();
        MENU_LEVEL_GLOBAL_2 = true;
        MENU_LEVEL_GLOBAL_1 = false;
        MENU_LEVEL_GLOBAL_3 = false;
        break;
    case 1:
        MENU_LEVEL_GLOBAL_1 = true;
        MENU_LEVEL_GLOBAL_2 = false;
        MENU_LEVEL_GLOBAL_3 = false;
        DAILY_challenges::daily_challenge_gamemode = false;
        break;
    default:
        break;
    }
}

void Transition_Manager::auto_navigate(int destination_menu, int destination_page) {
    auto_nav_MENU_dest_ = destination_menu;
    auto_nav_PAGE_dest_ = destination_page;
    auto_nav = true;
    menu_asked_ = false;
    TRANSITIONING = true;
    if (MENU_LEVEL_GLOBAL_3) {
        call(hands.exit_to_menu, "leave the level for the menus");
    }
}

void Transition_Manager::on_frame() {
    if (waiting_destination_) {
        const Destination destination = *waiting_destination_;
        waiting_destination_.reset();
        auto_navigate(destination.menu, destination.page);
    }
    if (start_trans_ && ++timer1_ == 5) {
        TRANSITIONING = true;
    }
    if (TRANSITIONING && menu_to_go_to_ == reload_game) {
        if (timer2_ == 0) {
            open_game_ = true;
        }
        ++timer2_;
    }
    if (auto_nav) {
        navigate_automatically();
    }
    if (open_game_) {
        open_level_when_ready();
    }
}

// Called every frame until the navigation ends, doing whatever step the present layer allows. From
// the sub-menu of wedge 2 to wedge 4, page 1: it asks for the title, there turns the wheel to 4
// and stores page 1 in slot 4 + 2 = 6, asks for menu type 6 once the wheel stands at 4, and ends
// when that sub-menu shows page 1. Page -1 ends it as soon as the wedge matches, without opening a
// menu.
void Transition_Manager::navigate_automatically() {
    const int destination = auto_nav_MENU_dest_;
    const int page = auto_nav_PAGE_dest_;
    const int index = Rotate_main_menus::current_main_menu_index;
    auto& pages = Rotate_main_menus::sub_menu_index;
    const auto page_of_destination = static_cast<std::size_t>(destination + 2);
    if (MENU_LEVEL_GLOBAL_2 && destination != index) {
        transition_started(to_title);
    }
    if (MENU_LEVEL_GLOBAL_2 && destination == index && page >= 0 && page_of_destination < pages.size()) {
        pages[page_of_destination] = page;
    }
    if (MENU_LEVEL_GLOBAL_1) {
        Create_Main_Menu::index_to_rotate_to = destination;
        if (page >= 0 && page_of_destination < pages.size()) {
            pages[page_of_destination] = page;
        }
    }
    // The menu is asked for once in a navigation, from the title wheel: the explore pages after a login, which ends
    // it when it fails. On the destination's own sub-menu only the page is set, since a code asked for there would
    // mean something else (3 would zoom into the game without a level).
    if (MENU_LEVEL_GLOBAL_1 && index == destination && page >= 0 && !menu_asked_) {
        menu_asked_ = true;
        if (destination != 1) {
            transition_started(destination + 2);
        } else if (hands.login_checks) {
            // The answer may come frames later, so the navigation and the title are checked again;
            // it uses this object, which must still exist then.
            hands.login_checks([this, destination](bool logged_in) {
                if (!logged_in) {
                    auto_nav = false;
                } else if (auto_nav && MENU_LEVEL_GLOBAL_1) {
                    transition_started(destination + 2);
                }
            });
        } else {
            nothing_connected("check the login before the explore pages");
            auto_nav = false;
        }
    }
    // A page is reached only on the destination's own sub-menu, not on the title wheel that still shows its wedge.
    const bool on_page = MENU_LEVEL_GLOBAL_2 && page == Rotate_main_menus::current_sub_menu_index;
    if (index == destination && (on_page || page == -1)) {
        auto_nav = false;
    }
}

void Transition_Manager::open_level_when_ready() {
    if (level_is_ready()) {
        ++open_game_delay_timer_;
    }
    if (open_game_delay_timer_ == 10) {
        call(hands.show_level_name, "show the level's name");
    }
    // The count moves only on frames when the level is ready: the name shows at 10 and the scene
    // opens at 101, 91 ready frames later.
    if (open_game_delay_timer_ > 100) {
        call(hands.open_new_scene, "open the level scene");
        Create_Main_Menu::game_state = 2;
        MENU_LEVEL_GLOBAL_3 = true;
        open_game_ = false;
        open_game_delay_timer_ = 0;
    }
}

} // namespace zuv
