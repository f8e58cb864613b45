#pragma once

#include "core/events/events.h"
#include "editor/verification/difficulty_figures.h"
#include "editor/verification/tap_search.h"
#include "engine/scene/singleton.h"

#include <string>
#include <string_view>

namespace zuv {
class Text;
}

namespace zuv::ultimate_verification {

/// An administrator's measurement of how exact a community level's timing is: the level's taps solution replays at
/// 100 times the normal speed while each tap in turn is moved until the play fails on either side. The game scene
/// holds one under `--admin`; its start control shows while a community level is played.
class DifficultyRun final : public SceneSingleton<DifficultyRun> {
public:
    /// Starts the run from the first tap, or says in one line why the level cannot be measured.
    void START_VERIFICATION();
    /// Every level reset while the run is on.
    void reset_verification();
    /// The last coin of a try: a death still being counted down was not a failure.
    void cancel_out_death_if_v_recent();
    /// A restart of the player's own cut the try under way: the run ends, without figures, and says so.
    void end_by_player();

    bool TESTING_VERIFICATION_NOW() const { return running_; }
    const TapSearch& search() const { return search_; }
    const Figures& figures() const { return figures_; }
    /// Why the last start was refused; empty when it was not.
    const std::string& refusal() const { return refusal_; }

    void on_create() override;
    void on_step() override;
    void on_frame() override;
    void on_destroy() override;

private:
    void player_died(const OnPlayerDeath&);
    void restart_after_death_fail();
    /// The next try from a fresh start, as the pause's taps solution plays.
    void restart_try();
    void finish();
    /// Puts the game back as it plays without the run: the flag, the speed and the listener.
    void stop();
    void refuse(std::string_view why);
    void show_progress();

    TapSearch search_;
    TapSpacing spacing_;
    Figures figures_{};
    bool running_ = false;
    /// Physics steps until a death counts as a failure; -100 when idle.
    int start_death_countdown_ = -100;
    int solution_index_ = 0;
    int tap_time_ = 0;
    int current_time_ = 0;
    std::string refusal_;

    Ref<Node> controls_;
    Ref<Text> current_jump_num_;
    Ref<Text> offset_dist_;
    Ref<Text> notice_;
};

/// Places the run and its controls in the game scene.
void add_difficulty_run(Node& scene);

} // namespace zuv::ultimate_verification
