#include "menu/pulsing_object.h"

#include "core/status/open_menu.h"
#include "engine/scene/node.h"
#include "menu/streak_pictures.h"
#include "state/store/currencies.h"
#include "state/store/daily.h"

#include <cmath>
#include <numbers>

namespace zuv {
namespace {

/// 500 degrees a second at the fixed 60 frames: a breath takes 0.72 s, four steps of the music.
constexpr float degrees_per_frame = 500.0F / 60.0F;
/// Beyond this the phase starts again, before the float loses its fraction.
constexpr float phase_limit = 1e6F;
/// Within this share of its rest size a turned-away object may stop without a jump.
constexpr float at_rest = 0.005F;

} // namespace

void pulsing_object::setup(int menu_level, std::function<bool()> upright) {
    menu_level_ = menu_level;
    upright_ = std::move(upright);
}

void pulsing_object::setup_padlock(int price) {
    pulsing_always_ = SaveDataManager::GetCurrencyCollected() >= price;
}

void pulsing_object::set_rest_scale(float scale) {
    this_scale_ = scale;
    apply();
}

void pulsing_object::on_frame() {
    breathe();
    if (daily_streak_) {
        daily_streak_->picture = daily_streak_picture(SaveDataManager::STATS_num_dailys_in_a_row);
    }
}

void pulsing_object::breathe() {
    if (!pulsing_always_) {
        const bool upright = upright_ && upright_();
        if (!upright && std::abs(pulsing_scale_) < at_rest) {
            pulse_now_ = false;
        }
        if (upright) {
            pulse_now_ = true;
        }
        const bool on_layer = menu_level_ == Create_Main_Menu::target_menu_zoom_layer;
        if (!on_layer && pulsing_scale_ != 0) {
            pulsing_scale_ = 0;
            apply();
        }
        if (!pulse_now_ || !on_layer) {
            return;
        }
    }
    timer1_ += degrees_per_frame;
    if (timer1_ > phase_limit) {
        timer1_ = 0;
    }
    pulsing_scale_ = std::sin(timer1_ * std::numbers::pi_v<float> / 180) * strength;
    apply();
}

void pulsing_object::apply() {
    node().set_scale({this_scale_ + pulsing_scale_, this_scale_ + pulsing_scale_, 1});
}

} // namespace zuv
