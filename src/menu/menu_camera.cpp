#include "menu/menu_camera.h"

#include "core/status/open_menu.h"
#include "editor/screen/fixed_switch.h"
#include "menu/main_menu.h"
#include "menu/menu_scene.h"
#include "music/menu/volume_controller.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/intro.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zuv {
namespace {

/// What each layer shows: the title wheel's fade and size, then the sub-menu's.
struct LayerView {
    float title_alpha;
    float title_scale;
    float sub_alpha;
    float sub_scale;
};

constexpr std::array<LayerView, 4> views{{
    {0, 0.92F, 0, 0.6F},
    {1, 1, 0, 0.6F},
    {0, 2.4F, 1, 1},
    {0, 3, 0, 1.6F},
}};

float mix(float a, float b, float share) {
    return a + (b - a) * share;
}

float smooth(float share) {
    return share * share * (3 - 2 * share);
}

} // namespace

void Menu_camera::on_create() {
    const int layer = std::max(Create_Main_Menu::current_menu_zoom_layer, 0);
    place_ = static_cast<float>(layer);
    show(place_);
    hear(place_);
}

void Menu_camera::on_frame() {
    constexpr float zoom_speed = 5;
    const float leaning = depth_;
    depth_ += (depth_target_ - depth_) / zoom_speed;
    if (std::abs(depth_target_ - depth_) < 0.01F) {
        depth_ = depth_target_;
    }
    const int target = std::clamp(Create_Main_Menu::target_menu_zoom_layer, 0, 3);
    const auto goal = static_cast<float>(target);
    if (place_ != goal) {
        const float step = 1.0F / frames_per_layer;
        place_ = std::abs(goal - place_) <= step ? goal : place_ + std::copysign(step, goal - place_);
        show(place_);
        hear(place_);
    } else if (depth_ != leaning) {
        show(place_);
    }
    if (place_ != goal) {
        if (auto* transitions = Transition_Manager::find()) {
            transitions->transitioning();
        }
        if (Create_Main_Menu::menu_type != Create_Main_Menu::MenuType::create) {
            if (auto* editor = UI_Fixed_Switch_on_off::find()) {
                editor->editor_UI_off();
            }
        }
        return;
    }
    // A move that asks for the layer the camera already stands on (back to the title from the title, a navigation
    // to the page that is open) arrives at once, so that it ends like any other.
    if (Create_Main_Menu::current_menu_zoom_layer != target || Transition_Manager::TRANSITIONING) {
        arrive(target);
    }
}

void Menu_camera::on_destroy() {
    INTRO_SEQUENCE_CONTROLLER::set_intro_sequence_inactive();
}

void Menu_camera::arrive(int layer) {
    Create_Main_Menu::current_menu_zoom_layer = layer;
    if (auto* transitions = Transition_Manager::find()) {
        transitions->transition_finished();
    }
    if (Create_Main_Menu::game_state == 1 && (layer == 1 || layer == 2)) {
        if (wheel_reached) {
            wheel_reached();
        }
        // Behind the intro the title's own fade brings the bits counter in.
        if (layer == 1 && !INTRO_SEQUENCE_CONTROLLER::holds_input()) {
            fade_in_bits_counter();
        }
        INTRO_SEQUENCE_CONTROLLER::set_intro_sequence_inactive();
    }
    using Create_Main_Menu::MenuType;
    auto* counters = currency_alpha::find();
    if (auto* editor = UI_Fixed_Switch_on_off::find()) {
        if (Create_Main_Menu::menu_type == MenuType::create) {
            editor->editor_UI_on();
        } else {
            editor->editor_UI_off();
        }
    }
    if (Create_Main_Menu::menu_type == MenuType::create) {
        // The editor's corner stays clear however the page is reached: by its wedge or back from a test play.
        if (counters) {
            counters->hide_currency_likes();
            counters->hide_currency_coins();
        }
    }
    // The shop deals in every currency: the likes stand under the deltas there.
    if (Create_Main_Menu::menu_type == MenuType::shop && counters) {
        counters->show_currency_likes(2);
        counters->show_currency_deltas();
    }
}

void Menu_camera::hear(float place) {
    // The sub-menu's drone comes in as the camera flies from the title wheel to a sub-menu, and stays as it is on
    // the way on into a level.
    constexpr float title = 1;
    constexpr float sub_menu = 2;
    if (place > sub_menu) {
        return;
    }
    if (auto* volumes = AUDIO_master_volume_controller::find()) {
        volumes->change_submenu_vol(std::clamp(place - title, 0.0F, 1.0F));
    }
}

void Menu_camera::show(float place) const {
    const auto lower = static_cast<std::size_t>(std::floor(place));
    const std::size_t upper = std::min(lower + 1, views.size() - 1);
    const float share = smooth(place - static_cast<float>(lower));
    const LayerView& from = views.at(lower);
    const LayerView& to = views.at(upper);
    Group& title = menu_->title_layer();
    title.set_alpha(mix(from.title_alpha, to.title_alpha, share));
    title.node().set_scale(mix(from.title_scale, to.title_scale, share));
    title.shown = title.alpha() > 0.01F;
    title.takes_pointer = place == 1;
    Group& sub = menu_->sub_menu_layer();
    sub.set_alpha(mix(from.sub_alpha, to.sub_alpha, share));
    sub.node().set_scale(mix(from.sub_scale, to.sub_scale, share) * lean());
    sub.shown = sub.alpha() > 0.01F;
    sub.takes_pointer = place == 2;
}

} // namespace zuv
