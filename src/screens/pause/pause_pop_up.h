#pragma once

#include "core/level/level.h"
#include "core/ports/interface_ports.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

#include <string_view>

namespace zuv {

class Scroll_pop_ups;

/// What the player can do to an attempt while it runs: pause it and resume, retry or leave from the pause pop-up,
/// watch the level's solutions, and follow a competition's times. The pop-up is built at the first pause and kept,
/// hidden, for every later one in the same game scene; the texts over the level are made with the scene.
class PausePopUp final : public SceneSingleton<PausePopUp> {
public:
    void on_create() override;
    void on_destroy() override;

    /// Opens the pop-up and stops the game's clock and the music.
    void Activate();
    /// Closes the pop-up; its close action then unpauses.
    void Resume();
    /// Unpauses at once: the time scale of before the pause, and the music shifted by the paused span.
    void Deactivate();
    void RETRY_LEVEL(bool from_pause_menu);
    void OnRetryPressed(bool from_pause_menu);
    /// Leaves the level for the menus.
    void OnBackPressed();
    /// Leaves the level so that the endurance run can start again from its first level.
    void pause_restart_endurance_limbo_area();
    /// The back key in the game: closes what is open over the pause, or pauses.
    void android_back_button_pressed();
    bool check_background_alpha() const;

    /// A new attempt brings the pause button back, outside the desktop edition.
    void Reset();
    void hide_pause_button();
    void unhide_pause_button();
    void set_pause_previous(float new_time) { previousTimeScale_ = new_time; }

    bool showing() const;

    // The level's solutions.

    /// Plays that solution from a fresh start of the level, unpausing at once.
    void show_solution_taps();
    void show_solution_time();
    /// The solution's button plays it from now on.
    void update_solution_sprites_and_functionality(SolutionKind kind);
    /// The solution is the player's now: it plays, and its button plays it, both buttons when the two solutions
    /// are one play.
    void solution_unlocked(SolutionKind kind);
    /// The level has no solutions: both buttons are grey and do nothing.
    void hide_solutions();
    /// Names the solution that is being played over the level; `none` hides the label, except in a daily
    /// challenge, whose target line it is.
    void show_solution_text(PausePort::SolutionText type);

    // The competition's times over the level and in the pop-up.

    void in_game_text_left(std::string_view text);
    void in_game_text_right(std::string_view text);
    /// 0 white, 1 red (behind), -1 green (a new best); any other value leaves the colour.
    void change_current_time_colour(int colour_index);
    /// The current time starts again from zero at the run's first level and on the practice page.
    void reset_speedrun_text_colours();
    void hide_ingame_speedrun_text();
    void show_ingame_speedrun_text();
    /// The daily challenge's target line.
    void in_game_text(std::string_view text);
    void hide_in_game_text();

private:
    void build_pop_up();
    void write_targets();
    void build_solution_buttons(Node& panel);
    void build_community_buttons(Node& panel);
    /// The solution label and, in a speedrun or its practice, the line of times over the level.
    void make_in_game_texts();
    void build_competition_board(Node& panel);
    void write_competition_board();
    void report_pressed();
    void copy_to_editor();
    /// What leaving and restarting the endurance run share.
    /// Leaving fades the game view before the menus open; restarting a run then starts it from the menu.
    enum class Leaving { fade_to_menu, restart_run };
    void leave_scene(Leaving how);

    float previousTimeScale_ = 1;
    /// The level is being left: nothing pauses it again.
    bool leaving_ = false;
    Ref<Node> pause_button_;
    Ref<Node> pauseUI_;
    Ref<Node> pop_back_;
    Ref<Scroll_pop_ups> animator_;
    Ref<Text> text_time_;
    Ref<Text> text_taps_;
    Ref<Text> text_time_target_;
    Ref<Text> text_taps_target_;
    Ref<Text> text_time_bonus_;
    Ref<Text> text_taps_bonus_;

    Ref<Node> solution_text_canvas_;
    Ref<Text> text_solution_;
    Ref<Text> text_solution_title_;
    Ref<Button> butt_taps_solution_;
    Ref<Button> butt_time_solution_;

    Ref<Text> time_speedrun_left_;
    Ref<Text> time_speedrun_right_;
    Ref<Text> time_speedrun_centre_;
    Ref<Text> focus_current_level_left_;
    Ref<Text> focus_current_level_right_;
    Ref<Text> speedrun_total_times_left_;
    Ref<Text> speedrun_total_times_right_;
};

/// Starts the level again with the playback chosen, as the pause's solution buttons do: the pause and the pop-up in
/// front close.
void play_solution_from_start();

} // namespace zuv
