#pragma once

#include <cstdint>

namespace zuv {

constexpr int frames_per_second = 60;
constexpr int steps_per_second = 100;
constexpr float step_seconds = 0.01F;

/// The two clocks of the game: frames, which never stop, and physics steps, which follow the time scale.
/// Both count; neither reads the machine's clock, so a run is the same however fast it is drawn.
class GameTime {
public:
    float scale() const { return scale_; }
    /// 0 stops the steps at once; any other change holds from the next frame.
    void set_scale(float scale);

    /// Frames begun so far.
    std::int64_t frame() const { return frame_; }
    /// Seconds since the start, whatever the time scale.
    double real_seconds() const { return static_cast<double>(frame_) / frames_per_second; }
    /// Scaled seconds since the start; within a step, that step's.
    double seconds() const;
    /// The scaled length of this frame; within a step, `step_seconds`.
    float delta() const;
    /// How far this frame has got from the last step to the next, from 0 to 1.
    float step_fraction() const;

    void begin_frame();
    /// Begins the next step that this frame owes, if there is one.
    bool begin_step();

private:
    float scale_ = 1;
    float frame_scale_ = 1;
    std::int64_t frame_ = 0;
    std::int64_t steps_ = 0;
    double owed_ = 0; ///< Game time not yet stepped, in 300ths of a second: whole for a frame and for a step.
    bool in_step_ = false;
};

GameTime& game_time();

} // namespace zuv
