/*
 * Gives play's ports for the special modes their ends: daily challenges, competitions, the
 * community service and the verification of a level's difficulty. Play reports an event or asks
 * for a text to be refreshed, and the override here reads the attempt, the timer or the store,
 * then passes the result to the pause pop-up's in-game texts or to the online service. Nothing is
 * kept in these types between calls; what lasts lies in the store and in the globals of each mode.
 */
#include "app/ports/connect_ports.h"
#include "competitions/daily/daily_texts.h"
#include "core/game/score.h"
#include "core/player/player_controller.h"
#include "core/ports/mode_ports.h"
#include "core/status/test_play.h"
#include "editor/verification/difficulty_run.h"
#include "online/actions/competition_events.h"
#include "online/actions/level_actions.h"
#include "screens/pause/pause_pop_up.h"
#include "screens/results/run_levels.h"
#include "state/store/competition.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "state/store/daily_challenge.h"
#include "state/store/played_levels.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"

namespace zuv {
namespace {

/// Whether the results screen is open, under whatever may have opened over it.
bool results_open() {
    // Goes through the whole history and not just its first entry. If another pop-up was opened
    // over the results, depth 0 does not match but a greater depth still does.
    for (int depth = 0; depth < POP_UP_generic::history_depth; ++depth) {
        if (POP_UP_generic::popup_at(depth) == POP_UP_generic::POPUP_TYPE::WIN_SCREEN) {
            return true;
        }
    }
    return false;
}

struct Daily final : DailyPort {
    void load_editor_challenge() override {
        // Values that do not form a level leave the daily texts as they were. The challenge is set
        // first, so that the description is asked for with the new level and option in place.
        if (const auto level = Level::from_values(LevelEditorLevelGenerator::testing_level_array)) {
            DAILY_challenges::set_daily_text_editor(*level, LevelEditorLevelGenerator::daily_challenge_option);
            DAILY_challenges::get_level_description();
        }
    }
    void show_progress() override {
        PlayerController* player = PlayerController::find();
        if (!player) {
            return;
        }
        const Attempt& attempt = player->attempt();
        // Read once, so that the text shown and the limit checked below are judged on the same
        // time.
        const float timer = ScoreManager::Timer();
        const std::string target =
            DAILY_challenges::get_level_target(attempt.taps(), attempt.coins(), attempt.course().coin_count(), timer);
        if (auto* pause = PausePopUp::find()) {
            // The results say how the challenge went, and their panel's top would cut the line in half.
            if (results_open()) {
                pause->hide_in_game_text();
            } else {
                pause->in_game_text(target);
            }
        }
        // Stands outside the pop-up's block, so the limit holds even when there is no text to
        // show. Only an attempt still in play can be ended, which keeps later calls from killing
        // the player again.
        if (player->is_playing() && DAILY_challenges::limit_exceeded(attempt.taps(), timer)) {
            player->kill_player_from_daily_challenges();
        }
    }
    int target_coins() override { return DAILY_challenges::target_coins; }
};

struct Competitions final : CompetitionPort {
    /// The speedrun's texts read the run's times as they are shown; practice is timed against the best time of
    /// the level on record, or none.
    void load_best_time(Race race) override {
        if (race != Race::practice) {
            return;
        }
        using namespace SaveDataManager;
        // Index 0 is a real record, so only a negative index means that the level is not on the
        // list; the best time is then 0, which stands for none.
        const int index = get_level_index(PlayedList::competition, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
        FOCUS_speedrun::practice_best_time =
            index >= 0 ? get_online_level_data(PlayedList::competition, index).time_best_score : 0;
    }
    // Left is the running time, right the time to beat. Text and colour take the same reading of
    // the timer, so the colour cannot belong to a later moment than the figure beside it.
    void show_running_time(Race race) override {
        const bool practice = race == Race::practice;
        if (auto* pause = PausePopUp::find()) {
            const float timer = ScoreManager::Timer();
            pause->in_game_text_left(FOCUS_speedrun::A_get_current_time(timer, practice));
            pause->in_game_text_right(FOCUS_speedrun::B_get_best_time(practice));
            pause->change_current_time_colour(FOCUS_speedrun::compare_times_during_level(timer, practice));
        }
    }
    // Uses the comparison for a finished level in place of the running one, and writes the left
    // text once more so that it agrees with the time judged. The right text stays as last shown.
    void show_final_time(Race race) override {
        if (auto* pause = PausePopUp::find()) {
            const float timer = ScoreManager::Timer();
            const bool practice = race == Race::practice;
            pause->change_current_time_colour(FOCUS_speedrun::compare_times_at_end_of_level(timer, practice));
            pause->in_game_text_left(FOCUS_speedrun::A_get_current_time(timer, practice));
        }
    }
    void reset_time_texts() override {
        if (auto* pause = PausePopUp::find()) {
            pause->reset_speedrun_text_colours();
        }
    }
    void best_total_reached(float seconds) override {
        GameServiceManager::on_speedrun_completed_new_total(SaveDataManager::OLYMPUS_CURRENT_INDEX, seconds);
    }
    void furthest_level_reached(int level) override {
        GameServiceManager::on_first_to_finish_completed(SaveDataManager::OLYMPUS_CURRENT_INDEX, level);
    }
    // Adds the timer's value at this moment, so it must be called before the timer is reset for
    // the next try.
    void count_failed_try() override { FOCUS_speedrun::add_cumulative_for_just_this_level(ScoreManager::Timer()); }
    void restart_endurance() override { POP_UP_generic::pause_restart_endurance(); }
};

struct Community final : CommunityPort {
    void report_level_started() override { GameServiceManager::on_online_level_started(); }
};

// The run is looked up for each call, and without one the calls do nothing. That is the ordinary
// case, as the game scene asks for a run only when IS_ADMIN is set.
struct Verification final : VerificationPort {
    void prepare_next_try() override {
        if (auto* run = ultimate_verification::DifficultyRun::find()) {
            run->reset_verification();
        }
    }
    void last_coin_collected() override {
        if (auto* run = ultimate_verification::DifficultyRun::find()) {
            run->cancel_out_death_if_v_recent();
        }
    }
    void player_restarts() override {
        if (auto* run = ultimate_verification::DifficultyRun::find()) {
            run->end_by_player();
        }
    }
};

} // namespace

void connect_mode_ports() {
    ports::daily.connect<Daily>();
    ports::competitions.connect<Competitions>();
    ports::community.connect<Community>();
    ports::verification.connect<Verification>();
}

} // namespace zuv
