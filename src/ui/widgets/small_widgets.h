#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"

#include <vector>

/// Small components that each animate one property of their node once a frame: an alpha, a scale, a picture or a
/// colour. They follow the shared state of the menus. Counts are display frames.
namespace zuv {

/// Fades its group in once, 0.2 a frame, after a delay, while the menus are open and the camera is not heading
/// for the game.
class Change_Alpha final : public Component {
public:
    void setup_object(int delay) { timer_alpha_delay_ = delay; }
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
    int timer1_ = 0;
    int timer_alpha_delay_ = 0;
    float this_alpha_ = 0;
};

/// Pops in: starts at 1.3 times its scale and closes a third of the gap each frame.
class Change_scale final : public Component {
public:
    void on_create() override;
    void on_frame() override;
    /// Pops once more, from 1.3 times the scale it came with.
    void pop_again();

private:
    float this_scale_ = 1;
    float new_scale_ = 1.3F;
};

/// Stays for 30 frames, fades by 0.05 a frame and destroys its node once nearly gone.
class alpha_fade_out final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
    int temp_timer_ = 0;
};

/// Fades in by 0.2 a frame, and out again once asked, removing its node when gone.
class alpha_pop_ups final : public Component {
public:
    void fade_out() { fade_out_now_ = true; }
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
    float this_alpha_ = 0;
    bool fade_out_now_ = false;
};

/// A flash every 30 frames that decays to 0.3: something is loading.
class loading_pulsing final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
    int timer1_ = 0;
};

/// A list button's alpha by its distance from the screen's middle line: full within 150 pixels, none at 300.
class scroller_button_alpha final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
    float fade_dist_ = 150;
};

/// Shown on one zoom layer of the menu camera: it fades out elsewhere and in 10 frames after arriving there.
class Alpha_change_z final : public Component {
public:
    explicit Alpha_change_z(int this_menu_zoom_level) : this_menu_zoom_level_(this_menu_zoom_level) {}
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
    int this_menu_zoom_level_;
    int timer1_ = 0;
};

/// The cover over the menus while the camera is in the game: in over 10 frames, out over 5.
class alpha_menus_fader final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
    float this_alpha_ = 0;
    int this_alpha_target_ = 0;
};

/// Pulses a button on the music, every 1.44 s once asked: the results screen's next-level button.
class pulsing_next_level_button final : public Component {
public:
    explicit pulsing_next_level_button(float max_pulse_size) : max_pulse_size_(max_pulse_size) {}
    void start_pulsing() { pulse_now_ = true; }
    void on_create() override;
    void on_frame() override;

private:
    float pulsing_scale_ = 0.1F;
    float pulsing_scale_target_ = 0.1F;
    float max_pulse_size_;
    float this_scale_ = 1;
    int previous_time_setter_count_ = -1;
    bool get_larger_ = false;
    bool start_pulse_ = false;
    bool pulse_now_ = false;
};

/// Shown while no sub-menu layer is: 0.2 a frame either way.
class Alpha_button_icons final : public Component {
public:
    void on_create() override;
    void on_frame() override;

private:
    Ref<Group> group_;
};

/// The title's pictures: the main title rises on the title layer, all fall on the way to a sub-menu and rise again
/// 20 frames after the camera turns back to the title; during the intro's title fade they take its alpha. The first
/// rise starts four frames late, as its shadow starts at -1.
class Alpha_zuv_title final : public Component {
public:
    Alpha_zuv_title(bool main_zuv_title, bool arrows) : main_zuv_title_(main_zuv_title), arrows_(arrows) {}
    void on_create() override;
    void on_frame() override;

private:
    void raise();
    void lower(float rate);

    Ref<Group> trans_;
    bool main_zuv_title_;
    bool arrows_;
    float timer1_ = 0;
    float alpha_flick_prevention_ = -1;
};

/// Switches the menus' canvases on in the menus and off while a level is open, once per change.
class Active_Inactive final : public SceneSingleton<Active_Inactive> {
public:
    explicit Active_Inactive(std::vector<Ref<Node>> canvases) : canvases_(std::move(canvases)) {}
    void on_frame() override;

private:
    std::vector<Ref<Node>> canvases_;
    bool setup_UI_ = false;
    bool setup_GAME_ = false;
};

/// Draws its node only while it stands within the window of the scrolling list that holds it, or a row beyond, so
/// long lists draw only what can be seen.
class button_offscreen final : public Component {
public:
    void on_frame() override;

private:
    static constexpr float margin = 250;
    Ref<Rect> window_;
};

/// A flip-book: the next picture every 10 frames.
class animated_PC_screen final : public Component {
public:
    explicit animated_PC_screen(std::vector<Picture> screens) : screens_(std::move(screens)) {}
    void on_frame() override;

private:
    std::vector<Picture> screens_;
    int timer_ = 0;
    std::size_t screen_index_ = 0;
};

/// Switches its image between two pictures, or between two colours.
class ActiveToggleSwitch final : public Component {
public:
    ActiveToggleSwitch(Picture active, Picture inactive) : active_(std::move(active)), inactive_(std::move(inactive)) {}
    void SetActive();
    void SetInactive();

private:
    Picture active_;
    Picture inactive_;
};

class ActiveToggleSwitchColor final : public Component {
public:
    explicit ActiveToggleSwitchColor(Colour active) : active_(active) {}
    void on_create() override;
    void SetActive();
    void SetInactive();

private:
    Colour active_;
    Colour inactive_;
};

} // namespace zuv
