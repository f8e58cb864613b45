#pragma once

#include "engine/scene/singleton.h"

#include <functional>
#include <optional>

namespace zuv {

/// The moves of the menu camera between its three layers: the title wheel (1), the sub-menu wheel of the chosen wedge
/// (2) and the game (3), where the level scene opens after the level's name has been shown. The menu camera eases to
/// the target layer, calls `transitioning` every frame meanwhile and `transition_finished` when it arrives.
class Transition_Manager final : public SceneSingleton<Transition_Manager> {
public:
    /// The move codes.
    enum Move {
        to_title = 1,
        /// 2 to 9 open the sub-menu of that menu type from the title; 2 also leaves a level for its sub-menu.
        to_sub_menu_from_level = 2,
        into_game = 3,
        reload_game = 100,
        daily_into_game = 300,
        out_to_sub_menu = 400,
    };

    static inline bool MENU_LEVEL_GLOBAL_1 = true;
    static inline bool MENU_LEVEL_GLOBAL_2 = false;
    static inline bool MENU_LEVEL_GLOBAL_3 = false;
    static inline bool TRANSITIONING = true;
    static inline bool TRANSITIONING_IN = false;
    static inline bool TRANSITIONING_OUT = false;
    static inline bool auto_nav = false;

    /// What the moves ask of the menus, the online client and the level's opening, given by those who do it.
    struct Hands {
        std::function<void()> setup_submenu;
        /// Fetches what the explore pages list; they then call `go_to_menu_from_title`.
        std::function<void()> download_explore_level_info;
        /// Asks which competition runs; the answer then calls `go_to_menu_from_title`.
        std::function<void()> get_current_olympus_index;
        /// Checks that the player is logged in before the explore pages, and answers whether it worked.
        std::function<void(std::function<void(bool logged_in)>)> login_checks;
        std::function<void()> show_level_name;
        std::function<void()> open_new_scene;
        /// A community or competition level's file has arrived.
        std::function<bool()> level_download_completed;
        std::function<void()> exit_to_menu;
        std::function<void()> leaving_community_level;
    };
    static inline Hands hands;

    void transition_started(int menu_next);
    void go_to_menu_from_title();
    void menu_to_game();
    void transitioning();
    void transition_finished();
    void auto_navigate(int destination_menu, int destination_page);
    /// Navigates the menus from wherever the player is: from a level, which has no menus of its own, it leaves the
    /// level first and the menus take the navigation up once they stand.
    static void navigate_from_anywhere(int destination_menu, int destination_page);

    void on_frame() override;

    int menu_to_go_to() const { return menu_to_go_to_; }
    /// Back to the state of a fresh start.
    static void reset();

private:
    void zoom_out_to_sub_menu();
    void navigate_automatically();
    void open_level_when_ready();

    bool start_trans_ = false;
    int timer1_ = 0;
    int timer2_ = 0;
    bool open_game_ = false;
    int open_game_delay_timer_ = 0;
    int menu_to_go_to_ = 0;
    int auto_nav_MENU_dest_ = 0;
    int auto_nav_PAGE_dest_ = -1;
    bool menu_asked_ = false;

    /// A navigation asked for from a level, waiting for the menus.
    struct Destination {
        int menu;
        int page;
    };
    static inline std::optional<Destination> waiting_destination_;
};

} // namespace zuv
