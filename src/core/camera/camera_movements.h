#pragma once

#include "engine/scene/singleton.h"

namespace zuv {

class Camera;
class PlayerController;

/// Moves the game camera, which is on the same node. Its distance follows the phase of the attempt and the player's
/// height; in the celebration and the instant replay a camera effect moves it about in time with the music.
class Camera_Movements_2 final : public SceneSingleton<Camera_Movements_2> {
public:
    Camera_Movements_2(Camera& camera, const PlayerController& player) : this_camera(camera), player_(player) {}

    /// Switched by the level's theme. Either may be missing.
    Ref<Component> cam_overlay;
    Ref<Component> pixelation;

    Camera& camera() const { return this_camera; }
    /// Switches the overlay, and the pixelation by the theme.
    void set_cam_blend_mode_state(bool active);
    /// For recording videos.
    void change_zoom_dist(int change);
    void pan(int dist);

    void on_create() override;
    void on_frame() override;

private:
    void PreGameRoutine();
    void InGameRoutine();
    void EndOfGameRoutine();
    void move_with_music(int effect, int period);
    float ease_distance(int effect, bool follows_player);

    static constexpr float start_distance = -90;

    Camera& this_camera;
    const PlayerController& player_;

    // Distances lie along the depth axis, negative in front of the disc.
    Vec3 position_{0, 0, start_distance};
    float dist_game_state = start_distance;
    float dist_game_state_target = start_distance;
    float state_dist_smoothing = 1;
    float dist_player = 0;
    int closer_for_steam = 0;
    int recording_pan = 0;
    float field_of_view_start = 0;

    /// The effect's place sideways and up, and its extra distance.
    Vec3 effect_target_{0};
    /// Positions that the effect has taken since the reset.
    int positions_taken_ = 0;
    /// The music step that the last frame saw.
    int last_music_step_ = -1;
};

} // namespace zuv
