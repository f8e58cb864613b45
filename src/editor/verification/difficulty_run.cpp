/*
 * Measures a level by playing its recorded taps again and again at a raised time scale while a
 * search varies their timing. START_VERIFICATION checks the mode, the solution and the targets and
 * begins the search; on_step then follows each try and reports deaths and overruns as failures,
 * and reset_verification asks for the next try. When the search is done, finish turns the
 * tolerances into six figures and hands them on. Every end of a run goes through stop, which
 * clears the flags and gives the normal speed back.
 */
#include "editor/verification/difficulty_run.h"

#include "core/disc/level_generator.h"
#include "core/game/game_manager.h"
#include "core/level/global_settings.h"
#include "core/player/player_controller.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "core/status/test_play.h"
#include "effects/colours/colours.h"
#include "effects/effects_manager.h"
#include "engine/engine.h"
#include "engine/scene/events.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/actions/verified_value.h"
#include "screens/pause/pause_pop_up.h"
#include "state/store/current_online_level.h"
#include "ui/layout/styles.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace zuv::ultimate_verification {
namespace {

constexpr float verification_time_scale = 100;
/// Physics steps after a death within which the level's completion still makes the try a success.
constexpr int death_grace_steps = 20;
// on_step counts down only from above 0, so this value means that no death is waiting.
constexpr int idle_countdown = -100;

constexpr std::string_view no_taps_solution = "No taps solution to measure this level by";
constexpr std::string_view no_targets = "The level has no taps or time target to measure by";
constexpr std::string_view in_a_run = "No measuring during a competition run or a daily challenge";
constexpr std::string_view restarted = "Measurement ended by a restart";

/// A competition run or a daily counts every completion and death of its own; the run's tries would be among them.
bool in_a_timed_mode() {
    return FOCUS_main::FOCUS_sequential_active || DAILY_challenges::daily_challenge_gamemode;
}

/// How many taps had a tolerance of 1 to 4 ticks, by the inverse tolerance's window.
struct ToleranceCount {
    std::string_view line;
    float above;
    float below;
};
// The windows lie around 1, 1/2, 1/3 and 1/4, with both bounds left out: a tolerance of 3 ticks
// gives about 0.333, which falls between 0.3 and 0.34. A value between two windows is counted in
// none.
constexpr ToleranceCount tolerance_counts[] = {
    {"num_1_frames = ", 0.999F, 2.0F},
    {"num_2_frames = ", 0.499F, 0.501F},
    {"num_3_frames = ", 0.3F, 0.34F},
    {"num_4_frames = ", 0.249F, 0.251F},
};

} // namespace

void DifficultyRun::on_create() {
    Node& canvas = node().add_child("Difficulty run canvas");
    canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F).sorting_order = 20;
    Node& controls = add_rect(canvas, {420, 120}).anchored({0, 0}, {250, 100}).named("difficulty run").node();
    controls_ = &controls;
    Image& face = add_image(controls, shapes::circle(), Colours::background_light).sized(76, 76).at(-160, 0);
    add_image(face.node(), icon("timer"), Colours::white).decorative().sized(46, 46);
    make_button(face, "measure difficulty").does([this] { START_VERIFICATION(); });
    const TextStyle line = styles::plain(UI_layout::fontsize_medium_canvas, Colours::white, Align::left);
    current_jump_num_ = &add_text(controls, "", line).sized(320, 34).at(50, 22);
    offset_dist_ = &add_text(controls, "", line).sized(320, 34).at(50, -16);
    notice_ =
        &add_text(controls, "", styles::plain(UI_layout::fontsize_small_medium_canvas, Colours::light_01, Align::left))
             .sized(540, 34)
             .at(110, -62);
    // Hidden until on_frame finds a community level being played.
    controls.set_active(false);
}

// Keeps, logs and shows the reason, but does not end a run that is under way; end_by_player calls
// stop first for that.
void DifficultyRun::refuse(std::string_view why) {
    refusal_ = why;
    spdlog::warn("VERI: {}", why);
    if (notice_) {
        notice_->set_text(why);
    }
}

void DifficultyRun::START_VERIFICATION() {
    // The checks come before any change to the run, so a refused start leaves the earlier figures
    // and spacing in place.
    if (in_a_timed_mode()) {
        refuse(in_a_run);
        return;
    }
    const TapList& solution = Solution_Manager::solution_array_taps_;
    if (!Solution_Manager::solution_available || taps_of(solution).empty()) {
        refuse(no_taps_solution);
        return;
    }
    const int taps_target = LevelGenerator::current_taps_target;
    const float time_target = LevelGenerator::current_time_target;
    // Both targets are divisors in measure_spacing. Written as a negated comparison, the time
    // check also turns away a NaN, which time_target <= 0 would let through.
    if (taps_target <= 0 || !(time_target > 0)) {
        refuse(no_targets);
        return;
    }
    refusal_.clear();
    if (notice_) {
        notice_->set_text("");
    }
    // Removed before it is added, so that a start during a run does not leave the listener
    // registered twice.
    EventsManager::RemoveListener<OnPlayerDeath>(this, &DifficultyRun::player_died);
    EventsManager::AddListener<OnPlayerDeath>(this, &DifficultyRun::player_died);

    spacing_ = measure_spacing(taps_of(solution), taps_target, time_target);
    spdlog::info("taps_per_time AV = {}", spacing_.taps_per_time);
    spdlog::info("gap_weight_total_AV = {}", spacing_.gap_weight_total_AV);
    GlobalSettings::VERIFYING_LEVELS = true;
    spdlog::info("VERI: start verificaiton");
    figures_ = {};
    start_death_countdown_ = idle_countdown;
    search_.begin(solution);
    restart_try();
    // Read back and not simply set to true: if the restart above has ended the run, stop has
    // cleared the global flag and the run must not count as running.
    running_ = GlobalSettings::VERIFYING_LEVELS;
}

void DifficultyRun::restart_try() {
    Solution_Manager::show_taps_solution();
    play_solution_from_start();
}

void DifficultyRun::end_by_player() {
    // Either flag marks a run, since during START_VERIFICATION's own restart the global one is set
    // while running_ may still be false.
    if (!GlobalSettings::VERIFYING_LEVELS && !running_) {
        return;
    }
    stop();
    refuse(restarted);
}

void DifficultyRun::reset_verification() {
    solution_index_ = 0;
    // A death still waiting from the last try would otherwise be counted against the new one.
    start_death_countdown_ = idle_countdown;
    if (!search_.next_try()) {
        finish();
    }
}

void DifficultyRun::player_died(const OnPlayerDeath&) {
    // The failure is not counted yet: on_step first counts the steps down, and until then
    // cancel_out_death_if_v_recent can take the death back. Another death in that time starts the
    // count again.
    if (GlobalSettings::VERIFYING_LEVELS && search_.TESTING_ACTIVE) {
        start_death_countdown_ = death_grace_steps;
    }
}

void DifficultyRun::cancel_out_death_if_v_recent() {
    start_death_countdown_ = idle_countdown;
}

// Tells the search of one failed try and finishes the run if that settled the last of it. It
// restarts nothing itself; on_step does so after an overrun.
void DifficultyRun::restart_after_death_fail() {
    if (search_.count_failure()) {
        finish();
    }
}

void DifficultyRun::on_step() {
    // A pause opened between two steps of a frame holds the run as it holds the play.
    if (!running_ || PauseManager::game_paused) {
        return;
    }
    // Set again on each step, so a speed set elsewhere during the run does not last.
    game_time().set_scale(verification_time_scale);
    const PlayerController* player = PlayerController::find();
    // The taps and the time limit need an open level and a player; the count after a death goes on
    // without them.
    if (Create_Main_Menu::game_state == 2 && player) {
        current_time_ = player->attempt().tick();
        tap_time_ = taps_solution_verification[static_cast<std::size_t>(solution_index_)];
        // The index stays on the last tap once it gets there, so the read above keeps within the
        // solution.
        if (current_time_ == tap_time_ && solution_index_ + 1 < solution_length) {
            ++solution_index_;
        }
        const float time_target = LevelGenerator::current_time_target;
        // The division drops the part of a second, at 100 ticks each. With a target of 10 the try
        // fails from tick 1300: 1299 / 100 gives 12, which is not above 10 + 2, and 1300 / 100
        // gives 13.
        if (search_.TESTING_ACTIVE && time_target + 2 < static_cast<float>(current_time_ / 100)) {
            spdlog::info("VERI : FAIL!!! :  LevelGenerator.current_time_target = {} : current_time = {}", time_target,
                         current_time_);
            restart_after_death_fail();
            // finish clears running_, so a failure that ended the run resets the game in place of
            // starting another try.
            if (running_) {
                restart_try();
            } else if (auto* game = GameManager::Instance()) {
                game->Reset();
            }
        }
    }
    // Set to 20, the count reaches 0 on the twentieth pass; the idle value is below 0 and stays
    // untouched.
    if (start_death_countdown_ > 0 && --start_death_countdown_ == 0) {
        start_death_countdown_ = idle_countdown;
        restart_after_death_fail();
    }
    show_progress();
}

void DifficultyRun::show_progress() {
    if (current_jump_num_) {
        // The search counts taps from 0, so the first one is shown as 1.
        current_jump_num_->set_text(
            fmt::format(" tap : {}/{}", search_.CURRENT_TAP_TESTING + 1, search_.number_of_taps));
    }
    if (offset_dist_) {
        offset_dist_->set_text(fmt::format(" offset : {}", search_.tap_time_offset));
    }
}

void DifficultyRun::finish() {
    GlobalSettings::VERIFYING_LEVELS = false;
    const std::span<const float> inverse = search_.all_taps_tolerance_array;
    // The spacing is the one taken from the recorded taps at the start; only the tolerances come
    // out of the search.
    figures_ = difficulty_figures(inverse, spacing_);
    const auto& [D1, D2, D3, D4, D5, D6] = figures_;
    spdlog::info("VERI : {} FINAL_LEVEL_DIFFICULTY = {} : 2 = {} : 3 = {} : 4 = {} : 5 = {} : 6 = {}/0.9861 max",
                 SaveDataManager::CURRENT_ONLINE_LEVEL_NAME, D1, D2, D3, D4, D5, D6);
    GameServiceManager::set_verified_value(D1, D2, D3, D4, D5, D6, VERIFICATION_VERSION);
    for (const ToleranceCount& count : tolerance_counts) {
        const auto taps = std::ranges::count_if(inverse, [&](float v) { return v > count.above && v < count.below; });
        spdlog::info("{}{}", count.line, taps);
    }
    stop();
    // The level is the administrator's again: the next try waits for their start, with no solution playing.
    Solution_Manager::solution_states_inactive();
}

void DifficultyRun::stop() {
    // Read before the flags are cleared. stop is also called with no run on, as when the level is
    // left, and the time speed is then not touched.
    const bool was_on = GlobalSettings::VERIFYING_LEVELS || running_;
    running_ = false;
    GlobalSettings::VERIFYING_LEVELS = false;
    start_death_countdown_ = idle_countdown;
    search_.direction = -1;
    EventsManager::RemoveListener<OnPlayerDeath>(this, &DifficultyRun::player_died);
    if (was_on) {
        EFFECTS_MANAGER::SET_TIME_SPEED(EFFECTS_MANAGER::TimeSpeed::play);
    }
}

void DifficultyRun::on_frame() {
    // Only over a community level being played for itself: the results have their own ways on.
    if (controls_) {
        controls_->set_active(GameManager::GAME_MODE == GAMEMODE::ONLINE && !in_a_timed_mode() &&
                              POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::WIN_SCREEN);
    }
}

void DifficultyRun::on_destroy() {
    // Leaving the level, for the menus or the end of the game, ends the run.
    stop();
}

void add_difficulty_run(Node& scene) {
    scene.add_child("Difficulty run").add<DifficultyRun>();
}

} // namespace zuv::ultimate_verification
