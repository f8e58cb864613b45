#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

#include <functional>

namespace zuv {

/// The short celebration after a purchase: a backdrop for 10 frames, or for 60 while the menu camera leans in when a
/// world was bought, then the pop-up or page the player came from is built again with the item unlocked.
class Congratulations final : public SceneSingleton<Congratulations> {
public:
    /// The kinds of unlock, by what was bought.
    enum class Unlock {
        world = 1,
        editor_background = 2,
        nothing = 3,
        palette_cell = 4,
        canvas_size = 5,
        profile_colour = 6,
        camera_effect = 7,
        music_shape = 8,
        instant_replay = 9,
    };

    /// A celebration is running; the menu wheel's drag stays off meanwhile.
    static inline bool unlocking = false;
    static inline float temp_x = 0;
    static inline float temp_y = 0;

    /// What happens when a kind's celebration ends, given by the screens that sell it.
    using FollowUp = std::function<void(int index)>;
    static void set_follow_up(Unlock unlock, FollowUp follow_up);
    /// What a celebration asks of the menus, given by them: the canvas over the wheel that holds a world's large
    /// explosion, the menu camera's depth now and the depth it eases to, and the wheel's drag.
    struct Hands {
        std::function<Node*()> canvas_unlock_world_parent;
        std::function<void(float depth)> change_cam_z;
        std::function<void(float depth)> change_cam_z_target;
        /// The menu wheel's drag, off while a celebration runs.
        std::function<void(bool can_swipe)> set_can_swipe;
    };
    static inline Hands hands;
    /// The depth the menu camera rests at on a sub-menu, given by the menus.
    static inline float cam_z_target_sub_menu = 0;

    explicit Congratulations(Node& canvas_parent) : canvas_parent_(&canvas_parent) {}

    /// Starts a celebration. One that is still running ends first, with its follow-up, so none is lost.
    void unlock_padlock(Unlock unlock_type, int index, float x_pos, float y_pos);

    /// The rings that burst over the wheel when a world opens; the camera, pushed back, then eases in again.
    static void create_explosion_large();
    /// The same rings and the world-unlock sound, for a world bought on the title wheel; the camera stays.
    static void create_explosion_large_MAIN_MENU();

    void on_frame() override;

private:
    void finish();

    Ref<Node> canvas_parent_;
    Ref<Node> local_back_fade_;
    int timer1_ = 0;
    int unlock_complete_ = 60;
    Unlock this_unlock_type_ = Unlock::nothing;
    int this_index_ = 0;
    float zoom_cam_z_ = 0;
    float zoom_cam_z_this_target_ = 0;
};

/// Shakes a picture of the celebration ever harder: its amplitude grows by 0.1 units a frame.
class congrats_shake_explode final : public Component {
public:
    explicit congrats_shake_explode(float shake_range = 0) : shake_range_(shake_range) {}
    void on_create() override;
    void on_frame() override;
    float shake_range() const { return shake_range_; }

private:
    float this_x_pos_ = 0;
    float this_y_pos_ = 0;
    float shake_range_;
};

} // namespace zuv
