#include "app/ports/connect_ports.h"
#include "core/game/score.h"
#include "core/ports/mode_ports.h"
#include "engine/pending.h"
#include "screens/results/run_levels.h"
#include "state/runs/speedrun.h"
#include "state/store/current_online_level.h"
#include "ui/popups/standard_rules.h"

namespace zuv {
namespace {

struct Daily final : DailyPort {
    void load_editor_challenge() override { PENDING("set the daily challenge up from the editor's level"); }
    void show_progress() override { PENDING("show the daily challenge's progress and apply its limits"); }
    int target_coins() override {
        PENDING("ask the daily challenge for its coin target");
        return DailyPort::target_coins();
    }
};

struct Competitions final : CompetitionPort {
    void load_best_time(Race race) override {
        if (race == Race::speedrun) {
            FOCUS_speedrun::set_best_level_times_in_game(ScoreManager::Timer());
        } else {
            FOCUS_speedrun::set_best_time_training(SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID);
        }
    }
    void show_running_time(Race) override { PENDING("show and compare the running time"); }
    void show_final_time(Race) override { PENDING("show and compare the final time"); }
    void reset_time_texts() override { PENDING("reset the speedrun's time texts"); }
    void count_failed_try() override { FOCUS_speedrun::add_cumulative_for_just_this_level(ScoreManager::Timer()); }
    void restart_endurance() override {
        POP_UP_generic::pause_restart_endurance();
        competition_runs::start_first_to_finish();
    }
};

struct Community final : CommunityPort {
    void report_level_started() override { PENDING("report the start of a community level to the service"); }
};

struct Verification final : VerificationPort {
    void prepare_next_try() override { PENDING("prepare the difficulty run's next try"); }
    void last_coin_collected() override { PENDING("cancel the difficulty run's death countdown"); }
};

} // namespace

void connect_mode_ports() {
    ports::daily.connect<Daily>();
    ports::competitions.connect<Competitions>();
    ports::community.connect<Community>();
    ports::verification.connect<Verification>();
}

} // namespace zuv
