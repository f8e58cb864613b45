#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace zuv {

class Main_menu;

/// The menu camera: it flies between its layers (0 behind the intro, 1 the title wheel, 2 a sub-menu, 3 into the
/// game) by easing what the menu shows. While it moves the transitions are told every frame, and when it arrives it
/// copies the target layer into the current one and tells them it has finished.
class Menu_camera final : public Component {
public:
    explicit Menu_camera(Main_menu& menu) : menu_(&menu) {}

    void on_create() override;
    void on_frame() override;
    /// A menu that goes before its camera reached the title wheel, for a level opened directly, lets go of the
    /// input that the intro held for it.
    void on_destroy() override;

    /// Runs the automatic pop-ups of a return to the menus, when the camera comes to rest over a wheel.
    static inline std::function<void()> wheel_reached;

    /// Frames for a move of one layer.
    static constexpr int frames_per_layer = 24;
    /// The camera's depth over a sub-menu wheel; the unlock celebration leans it in and out from there.
    static constexpr float sub_menu_depth = -156;

    /// Sets the depth over the sub-menu at once, or the depth it eases to; a nearer camera shows the page larger.
    void change_cam_z(float depth) { depth_ = depth; }
    void change_cam_z_target(float depth) { depth_target_ = depth; }
    float lean() const { return sub_menu_depth / depth_; }

private:
    void show(float place) const;
    static void hear(float place);
    void arrive(int layer);

    Ref<Main_menu> menu_;
    float place_ = 0;
    float depth_ = sub_menu_depth;
    float depth_target_ = sub_menu_depth;
};

} // namespace zuv
