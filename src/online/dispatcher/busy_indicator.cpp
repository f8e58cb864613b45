/*
 * Draws and fades the busy indicator from state that outlives any one instance: callers flip a
 * static flag and set a static text, and the instance of the current scene follows them frame by
 * frame. Showing or hiding only sets the flag and restarts the frame counter, while the alpha
 * moves in the per-frame step. That step does nothing while the panel is inactive, so the panel
 * has to be activated as well before a fade-in can begin. Once faded out, the panel switches
 * itself off.
 */
#include "online/dispatcher/busy_indicator.h"

#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "online/dispatcher/network_prompt.h"
#include "ui/layout/ui_layout.h"

#include <cmath>

namespace zuv {

namespace {

/// Over the pop-ups, whose taps it holds back while the service is asked.
constexpr int busy_sorting_order = 550;
constexpr Colour dim_colour{0, 0, 0, 0.8F};
constexpr float text_alpha = 0.3F;
constexpr int dot_count = 3;
constexpr float dot_size = 26;
constexpr float dot_spacing = 44;
/// Frames of one dot's pulse, and how far behind it the next dot pulses.
constexpr float pulse_frames = 48;
constexpr float pulse_lag = 8;

} // namespace

// Reuses the existing instance, so repeated calls do not stack canvases. Otherwise it builds one
// under the last scene in the list, or under the persistent node when no scene is loaded, and
// leaves activation to the caller.
network_busy_popup& network_busy_popup::obtain() {
    if (network_busy_popup* existing = find()) {
        return *existing;
    }
    const auto scenes = world().scenes();
    Node& scene = scenes.empty() ? world().persistent() : *scenes.back();
    Node& canvas = scene.add_child("Network busy canvas");
    canvas
        .add<OverlayCanvas>(Vec2(UI_layout::canvas_width, UI_layout::canvas_height),
                            UI_layout::canvas_match_width_below)
        .sorting_order = busy_sorting_order;
    return canvas.add<network_busy_popup>();
}

// Builds the whole panel once, at alpha 0 and inactive. The text starts from the static string, so
// one set before this instance existed is still shown.
void network_busy_popup::on_create() {
    Image& dim = add_image(node(), {}, dim_colour).stretched().named("network busy");
    dim.takes_pointer = true;
    this_popup_ = &dim.node();
    this_canvasgroup_ = &dim.node().add<Group>();
    this_canvasgroup_->set_alpha(0);

    network_info_ = &add_text(dim.node(), network_text_,
                              {.size = static_cast<float>(UI_layout::fontsize_very_large_canvas),
                               .colour = Colours::white.with_alpha(text_alpha),
                               .character_spacing = UI_layout::main_font_kerning,
                               .shrink_to = 30})
                         .sized(540, 140)
                         .at(0, -200);
    Node& blips = dim.node().add_child("loading blips");
    loading_blips_ = &blips;
    for (int dot = 0; dot < dot_count; ++dot) {
        add_image(blips, shapes::circle(), Colours::white)
            .sized(dot_size, dot_size)
            .at((static_cast<float>(dot) - 1) * dot_spacing, -100);
    }
    dim.node().set_active(false);
}

void network_busy_popup::on_destroy() {
    // Gone with its scene: the back key and the menus must not wait for an indicator that nobody sees.
    show_popup = false;
    NetworkPrompt::DOWNLOADING_DATA = false;
}

bool network_busy_popup::panel_active() const {
    return this_popup_ && this_popup_->active();
}

void network_busy_popup::set_panel_active(bool active) {
    if (this_popup_) {
        this_popup_->set_active(active);
    }
}

void network_busy_popup::show_network_busy() {
    show_popup = true;
    timer1_ = 0;
}

void network_busy_popup::hide_network_busy() {
    show_popup = false;
    timer1_ = 0;
}

void network_busy_popup::set_network_text(std::string_view this_text) {
    network_text_ = this_text;
    if (network_busy_popup* shown = find(); shown && shown->network_info_) {
        shown->network_info_->set_text(this_text);
    }
}

// The counter passes 1 on the second frame after a show or hide, and from then on alpha moves by
// 0.1 a frame. A hide halfway through a fade-in starts from the alpha reached so far, so there is
// no jump.
void network_busy_popup::on_frame() {
    if (!panel_active()) {
        return;
    }
    ++timer1_;
    if (show_popup) {
        if (timer1_ > 1 && this_alpha_ < 1) {
            this_alpha_ += fade_rate;
        }
    } else if (timer1_ > 1 && this_alpha_ > 0) {
        this_alpha_ -= fade_rate;
    }
    this_canvasgroup_->set_alpha(this_alpha_);
    if (!show_popup && this_alpha_ <= 0) {
        // Repeated subtraction can end slightly below zero, so alpha is reset to let the next
        // fade-in start from exactly 0.
        this_alpha_ = 0;
        set_panel_active(false);
        return;
    }
    int dot = 0;
    for (Node* each : loading_blips_->children()) {
        // The cosine swings each dot's alpha between 0.25 and 1 over 48 frames. At timer 48, dot 0
        // has phase 0 and alpha 1; dot 1 has phase 8, pulse 0.75 and alpha 0.8125.
        const float phase = std::fmod(static_cast<float>(timer1_) + pulse_lag * static_cast<float>(dot), pulse_frames);
        const float pulse = 0.5F + 0.5F * std::cos(phase / pulse_frames * 6.2831853F);
        each->get<Image>()->colour = Colours::white.with_alpha(0.25F + 0.75F * pulse);
        ++dot;
    }
}

} // namespace zuv
