/*
 * Gives the ports that play calls their working ends in the menus, the pause and results screens,
 * the tutorials and the keyboard. Connecting hands each port a type from the anonymous namespace,
 * and a call from play then goes through the port to an override here, which passes it to the
 * screen concerned. Screens are looked up at the moment of the call, because they come and go with
 * their scenes, and a call for an absent one is mostly dropped. Results::level_built adds the
 * results, pause, skip and share parts where they are absent, so it has to come before calls that
 * count on them.
 */
#include "app/ports/connect_ports.h"
#include "core/camera/camera_movements.h"
#include "core/game/game_manager.h"
#include "core/game/score.h"
#include "core/ports/interface_ports.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/screen_shape.h"
#include "effects/colours/colours.h"
#include "engine/unconnected.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "menu/level_start.h"
#include "menu/main_menu.h"
#include "menu/menu_steps.h"
#include "online/dispatcher/network_prompt.h"
#include "popups/automatic/auto_popups.h"
#include "screens/ads/adverts.h"
#include "screens/analytics/analytics.h"
#include "screens/cursor/mouse_cursor_controller.h"
#include "screens/pause/pause_connections.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/pause/skip_level_offer.h"
#include "screens/results/results_connections.h"
#include "screens/results/results_screen.h"
#include "screens/share/screen_capture.h"
#include "screens/share/share_card.h"
#include "state/store/level_session.h"
#include "state/store/progress.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "ui/popups/stack.h"
#include "ui/screens/back_key.h"
#include "ui/tutorials/tutorials.h"
#include "ui/widgets/intro.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace zuv {
namespace {

struct Menus final : MenuPort {
    // The menus stand in a scene of their own, which has gone by the time the game scene is made: nothing to hide.
    void open_in_game_popup() override { POP_UP_generic::open_pop_up(POP_UP_generic::POPUP_TYPE::INGAME); }
    void attempt_begins() override { AUTO_POPUP_MANAGER::auto_popup_start_of_level(); }
    // An editor's test play goes back to the editor like any level to the menu it came from.
    void leave_unreadable_level() override { level_start::leave_level_for_menu(); }
};

// Return is passed to the pop-ups without a test here, whereas the arrows go through a guard
// first. The label of the wipe is the one thing this class keeps, so that repeated reports change
// one text instead of adding more.
class Keyboard final : public KeyboardPort {
public:
    void return_released() override { POP_UP_generic::return_button_pressed(); }
    void arrow_released(Arrow arrow) override {
        // In the menus only, once the intro has let go and while no online operation is busy: a level's arrows
        // belong to play.
        if (Create_Main_Menu::game_state != 1 || INTRO_SEQUENCE_CONTROLLER::holds_input() ||
            NetworkPrompt::DOWNLOADING_DATA) {
            return;
        }
        // A step disarms the action key until the wheel rests on the new wedge.
        if (arrow == Arrow::left) {
            wedge_buttons_controller::set_menu_index(-1);
            Create_Main_Menu::rotate_menu_left();
        } else if (arrow == Arrow::right) {
            wedge_buttons_controller::set_menu_index(-1);
            Create_Main_Menu::rotate_menu_right();
        } else if (arrow == Arrow::up) {
            if (auto* menu = Main_menu::find()) {
                menu->enter_selected_wedge();
            }
        } else if (arrow == Arrow::down) {
            // The opposite of the action key: back from a sub-menu, as Escape does.
            android_back_button_controller::android_back_pressed();
        }
    }

    // The first report makes the label, even a report of 0, which then hides it at once. At 35 it
    // reads "RESET GAME 35%", and a later 0 takes it off the screen but keeps it for the next
    // report.
    void show_wipe_progress(int percent) override {
        if (!wipe_label_) {
            wipe_label_ = add_wipe_label();
        }
        wipe_label_->node().set_active(percent > 0);
        wipe_label_->set_text(fmt::format("RESET GAME {}%", percent));
    }

private:
    static Text& add_wipe_label() {
        // The canvas hangs under the world's persistent node and not under a scene, as the label
        // is kept in a member from call to call while scenes change.
        Node& canvas = world().persistent().add_child("Wipe canvas");
        // Order 1000 lies over the game scene's mask at 300 and its balances at 510.
        canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 1000;
        const TextStyle style{.size = 37, .colour = Colours::white, .character_spacing = UI_layout::main_font_kerning};
        // This caption is never seen: show_wipe_progress, which asks for the label, sets the text
        // with the percentage in the same call.
        return add_text(canvas, "RESETTING GAME", style).sized(440, 100).at(0, 480);
    }

    Ref<Text> wipe_label_;
};

// Calls a method of the pause pop-up, named as a template argument, or does nothing while there is
// no pop-up. Looking it up anew for each call means that no pointer here outlives the scene that
// holds it.
template <auto method, typename... Args>
void on_pause(Args... args) {
    if (auto* pause = PausePopUp::find()) {
        (pause->*method)(args...);
    }
}

template <auto method>
void on_skip() {
    if (auto* skip = skip_level_controller::find()) {
        (skip->*method)();
    }
}

// Two objects stand behind this port: the skip offer and its button go to the skip controller, the
// rest to the pause pop-up. Either may be absent without the other being affected.
struct PauseScreen final : PausePort {
    void reset() override { on_pause<&PausePopUp::Reset>(); }
    void offer_skip() override { on_skip<&skip_level_controller::check_if_skip_should_be_visible>(); }
    void hide_skip_button() override { on_skip<&skip_level_controller::hide_skip_button>(); }
    void hide_solutions() override { on_pause<&PausePopUp::hide_solutions>(); }
    void show_solution_text(SolutionText type) override { on_pause<&PausePopUp::show_solution_text>(type); }
    void retry(bool from_pause_menu) override { on_pause<&PausePopUp::RETRY_LEVEL>(from_pause_menu); }
    void resume() override { on_pause<&PausePopUp::Resume>(); }
    void set_pause_previous(float time_scale) override { on_pause<&PausePopUp::set_pause_previous>(time_scale); }
};

struct Results final : ResultsPort {
    // Each part is added only when it cannot be found, so a level built again in the same scene
    // uses the parts already there and gets no duplicates. Since the parts hang under the scene
    // that is passed in, a new scene gets its own.
    void level_built(Node& scene) override {
        if (!Win_Menu_Manager_2::find()) {
            scene.add_child("Results").add<Win_Menu_Manager_2>();
        }
        if (!Screen_capture::find()) {
            scene.add_child("Screen capture").add<Screen_capture>();
        }
        if (!PausePopUp::find()) {
            scene.add_child("Pause").add<PausePopUp>();
        }
        if (!skip_level_controller::find()) {
            scene.add_child("Skip level").add<skip_level_controller>();
        }
        if (!change_screenshot_text::find()) {
            scene.add_child("Share card").add<change_screenshot_text>();
        }
        // The lookup is used without a test, which holds only because the block just above has
        // made sure of the share card. Keep this call after it.
        change_screenshot_text::find()->update_text_colours();
        using AnalyticsManager::ANALYTIC_ID;
        // A daily challenge played in the offline mode fails this test and the next one too, so it
        // reports no start here; neither does an online level.
        if (GameManager::GAME_MODE == GAMEMODE::OFFLINE && !DAILY_challenges::daily_challenge_gamemode) {
            AnalyticsManager::SendEvent(ANALYTIC_ID::PLAY_level_started,
                                        {{"level_number", AnalyticsManager::level_number()}});
        } else if (GameManager::GAME_MODE == GAMEMODE::LEVEL_EDITOR) {
            AnalyticsManager::SendEvent(ANALYTIC_ID::EDITOR_play);
        }
    }
    void capture_level() override {
        auto* card = change_screenshot_text::find();
        auto* camera = Camera_Movements_2::find();
        // The picture needs both the card that keeps it and the camera that takes it. With either
        // one absent the capture is skipped and the card is left as it was.
        if (card && camera) {
            card->set_level_picture(camera->camera());
        }
    }
    // Clears only the record of which win screen applies; the screen itself is not touched here.
    void reset() override { Win_Menu_Manager_2::win_screen_type = Win_Menu_Manager_2::none; }
    void player_died() override {
        using AnalyticsManager::ANALYTIC_ID;
        switch (GameManager::GAME_MODE) {
        case GAMEMODE::OFFLINE:
            AnalyticsManager::SendEvent(ANALYTIC_ID::PLAY_player_died,
                                        {{"level_number", AnalyticsManager::level_number()}});
            break;
        case GAMEMODE::ONLINE:
            AnalyticsManager::SendEvent(ANALYTIC_ID::EXPLORE_player_died);
            break;
        case GAMEMODE::LEVEL_EDITOR:
            AnalyticsManager::SendEvent(ANALYTIC_ID::EDITOR_player_died);
            break;
        }
    }
};

struct Tutorials final : TutorialPort {
    void level_opened() override {
        // The port is handed no node, so the driver goes into the scene where the game manager
        // stands. The manager must therefore exist before a level is reported as opened.
        if (!TUTORIALS::Tutorials_driver::find()) {
            GameManager::Instance()->node().scene().add_child("Tutorials").add<TUTORIALS::Tutorials_driver>();
        }
        // The first test play of the create tutorial is its stage; any other play brings back the card the
        // player was reading in the editor.
        constexpr int first_test_play = 3;
        // All three conditions count. At index 3 in a built-in level, for example, the mode test
        // fails, so the earlier card is shown again and the stage is not started.
        if (TUTORIALS::tutorial_active && TUTORIALS::tutorial_create_index == first_test_play &&
            GameManager::GAME_MODE == GAMEMODE::LEVEL_EDITOR) {
            TUTORIALS::TUTORIAL_CREATE(first_test_play);
        } else {
            TUTORIALS::show_create_card_again();
        }
    }
    /// Not while the intro holds the input, nor while the first card of the taps-solution tutorial waits.
    bool allows_start() override {
        // Only card 1 holds the start back: at index 2, or with this tutorial inactive, the value
        // is false and the intro alone decides.
        const bool first_solution_card =
            TUTORIALS::tutorial_taps_solution_active && TUTORIALS::tutorial_taps_solution_index == 1;
        return !INTRO_SEQUENCE_CONTROLLER::holds_input() && !first_solution_card;
    }
    /// A level started at the create tutorial's stage 7 ends that stage's card.
    void start_pressed() override {
        constexpr int palette_stage = 7;
        if (TUTORIALS::tutorial_create_index == palette_stage) {
            close_card();
        }
    }
    /// A won level leaves no tutorial card over its celebration and results.
    void last_coin_collected() override {
        if (TUTORIALS::tutorial_active) {
            close_card();
        }
    }
    void restart_tap_hint() override { TUTORIALS::TUTORIAL_show_tap_screen(); }
    void hide_tap_hint() override { TUTORIALS::TUTORIAL_hide_tap_screen(); }

private:
    // The card is closed through a hook that is filled elsewhere, so it is tested before the call.
    // If it is empty, nothing_connected is told which action found no end.
    static void close_card() {
        if (TUTORIALS::destroy_card) {
            TUTORIALS::destroy_card();
        } else {
            nothing_connected("close the tutorial's card");
        }
    }
};

} // namespace

// Run this before play makes its first call through these ports. Besides the ports it connects the
// results and pause screens' own hooks, fills the rule for closing adverts and starts the adverts'
// clock.
void connect_interface_ports() {
    ports::menus.connect<Menus>();
    ports::keyboard.connect<Keyboard>();
    ports::pause_screen.connect<PauseScreen>();
    ports::results.connect<Results>();
    connect_results_screen();
    connect_pause_pop_up();
    ADVERTS_Manager::fill_advert_close_rule();
    ADVERTS_NEW::run_clock();
    if (SaveDataManager::STEAM_VERSION) {
        // Called for its effect alone, as the result is dropped: the cursor controller is asked
        // for here only in the Steam version.
        mouse_cursor_controller::Instance();
    }
    ports::tutorials.connect<Tutorials>();
}

} // namespace zuv
