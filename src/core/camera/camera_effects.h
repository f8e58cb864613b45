#pragma once

#include "engine/math/vectors.h"

#include <optional>

namespace zuv {

/// How the camera moves under one of the camera effects. The defaults are the plain view.
struct CameraBehaviour {
    /// It takes a new position once in this many music steps; 0 for never.
    int period = 0;
    /// It covers one in this many shares of the way there each frame; 1 is a cut.
    float tween = 10;
    /// It looks at the figure through this field of view, in place of `target`.
    std::optional<float> figure_zoom{};
    Vec3 target{0, 0, -3};
};

/// The effect whose cuts keep one distance whatever the level's size.
inline constexpr int fixed_distance_effect = 5;

/// Effects 8 to 12 are the replay cameras, and move only in a replay. An unknown effect is the plain view.
CameraBehaviour camera_behaviour(int effect, bool in_replay);

/// The effect's next place sideways and up and its extra distance, after `taken` earlier ones. Most draw it at random.
Vec3 camera_position(int effect, int taken);

/// Whether a camera with that period moves on this step of the music.
constexpr bool is_camera_beat(int period, int music_step) {
    constexpr int first_beat = 3;
    return period > 0 && music_step % period == first_beat % period;
}

} // namespace zuv
