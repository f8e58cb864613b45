#pragma once

#include "core/events/events.h"
#include "core/level/level.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/results/result.h"

#include <array>

namespace zuv {

class Button;

/// The results screen: the panel that opens when the celebration of a completed level has ended. It chooses the
/// kind of screen, stores the result, builds the layout, then reveals on the music what this play newly earned.
class Win_Menu_Manager_2 final : public SceneSingleton<Win_Menu_Manager_2> {
public:
    /// The screen's kinds. 0 stays for daily challenges and competition runs, where no kind is chosen.
    enum Kind { none = 0, playback_new = 1, playback_known = 2, completion = 3 };

    static inline int win_screen_type = completion;
    /// Goals first met by this play are revealed with their bonus.
    static inline bool show_slam_images = false;
    static inline int taps_record = 0;
    static inline float time_record = 0;
    /// The reveal runs.
    static inline bool win_screen_active = false;

    void on_create() override;
    void on_step() override;

    void Activate(const OnLevelCompleteEvent& evt);

    // The actions of the screen.
    void OnRetryPressed();
    void go_to_next_level();
    void start_transition_to_next_level();
    void OnNextLevelPressed();
    /// The close: the results screen is already off the pop-up history.
    void exit_to_main_menu();
    void OnExitToMenu();
    void make_win_inactive();
    void watch_instant_replay();
    /// Closes the screen and plays the solution from a fresh start of the level, both when they are one play.
    void play_owned_solution(SolutionKind kind);
    /// Slides the panel off to show the level, and leaves a button that brings it back.
    void hide_win_menu();
    void unhide_win_menu();
    /// The next button of a competition run, and its action key.
    void OnNextLevelPressed_SPEEDRUN_FIRST_TO_FINISH();
    /// The upload of a test played level, once uploading is allowed.
    void upload_button_pressed();
    /// The player liked (1) or took back the like of the level in its leaderboard, over this screen.
    void update_rate_button_from_leaderboard(int direction);

    bool panel_open() const { return pop_back_.get() != nullptr; }
    const CompletionResult& result() const { return result_; }

private:
    void choose_kind();
    void base_buttons_and_text();
    /// The world's colour on a built-in level; on a community level the community's, or the competition's when the
    /// level was started from a competition page.
    Colour level_accent() const;
    void base_buttons_and_text_DAILY();
    void base_buttons_and_text_SPEEDRUN_and_FIRST_TO_FINISH();
    void speedrun_times();
    void run_close();
    void base_buttons_and_text_EDITOR();
    void keep_editor_best_plays();
    void add_existing_SPEEDRUN_win_segments();
    void add_existing_ENDURANCE_win_segments();
    void update_furthest_level_text();
    Node& add_run_ring(int parts);
    void add_bits_badge();
    void rate_button_and_likes();
    void set_hearts(bool solid);
    void set_hearts_from_pending_like();
    void update_likes_text();
    void update_likes(int direction);
    void hide_button();
    void create_unhide_button();
    void solution_buttons(Colour accent);
    void level_complete_titles_text();
    void best_scores_text();
    void add_existing_completed_parts();

    void reveal_step();
    void create_win_circle(int type);
    void create_taps_circle_edge(int type);
    void create_time_circle_edge(int type);
    void create_coin_bonus(float x, float y, int amount);
    void complete_coins();
    void taps_coins();
    void time_coins();
    void in_level_coins();
    void strikethrough_text_taps();
    void strikethrough_text_time();
    void create_daily_win_circle(int segment);
    void add_run_win_segment();
    void complete_coins_daily_challenge();
    void give_daily_reward_and_reset();

    void retry_and_close();
    void watch_solution(void (*play)());
    void destroy_bits_counter();
    void destroy_tutorial();
    /// The difficulty run goes on from a win with its next measured tap.
    void restart_level_verification_after_success();
    void close_panel();
    void clear_reveal();

    GAMEMODE mode_ = GAMEMODE::OFFLINE;
    CompletionResult result_;
    bool this_level_completed_ = false;
    bool taps_solution_text_complete_ = false;
    int this_level_coins_ = 0;
    int this_play_taps_ = 0;
    int button_colour_index_ = 0;

    Ref<Node> pop_back_;
    Ref<Node> win_offline_online_button_;
    /// The ring of a daily challenge's or a competition run's parts.
    Ref<Node> win_daily_button_;
    std::array<Ref<Node>, 10> win_daily_segment_;
    Ref<Text> daily_coins_;
    Ref<Text> best_total_right_;
    Ref<Node> unhide_;
    static constexpr float daily_ring_size = 560;
    static constexpr float daily_ring_scale = 0.42F;
    /// The like button's heart, and the small one of the likes badge.
    Ref<Image> rate_heart_;
    Ref<Image> rate_heart_small_;
    Ref<Text> online_rate_text_;
    /// The like heart is solid. It outlives one results screen, and the next one corrects it.
    bool rate_colour_switch_ = false;
    Ref<Node> taps_solution_;
    Ref<Node> time_solution_;
    Ref<Text> text_taps_target_;
    // The editor's: this play and the best test plays.
    Ref<Text> text_time_;
    Ref<Text> text_taps_;
    Ref<Text> text_time_best_;
    Ref<Text> text_taps_best_;
    Ref<Text> text_time_target_;
    Ref<Text> text_coins_;
    Ref<Text> centre_bonus_;

    bool start_sequence_ = false;
    int previous_time_setter_count_ = 0;
    int timer2_ = 5;
    bool show_complete_level_coins_ = false;
    bool show_complete_taps_coins_ = false;
    bool show_complete_time_coins_ = false;
    int temp_coin_text_ = 0;
};

} // namespace zuv
