/*
 * Shows the bits balance and animates the icons and sparkles around it. The scene's counter makes
 * its badge at the start and rewrites it on each balance event. The bounce and the sparkles are
 * frame-driven: a manager creates the sparkles once, and each then restarts itself in a cycle.
 */
#include "ui/widgets/coin_counter.h"

#include "core/events/events.h"
#include "effects/colours/colours.h"
#include "engine/math/random.h"
#include "engine/render/picture.h"
#include "engine/scene/events.h"
#include "engine/widgets/image.h"
#include "state/store/currencies.h"
#include "ui/widgets/amounts.h"

#include <fmt/format.h>

namespace zuv {

void CoinCollectedUI::on_start() {
    if (!parent_canvas_) {
        return;
    }
    coin_text_ = &add_amount(*parent_canvas_, Currency::bits, "", AmountAlign::other).at(40, 0);
    EventsManager::AddListener<CoinsUpdatedEvent>(*this, [this] { refresh_coins(); });
    // The badge is made empty, so the balance is written now without waiting for an event.
    refresh_coins();
}

void CoinCollectedUI::refresh_coins() {
    if (coin_text_) {
        coin_text_->set_text(fmt::format("{}", SaveDataManager::GetCurrencyCollected()));
    }
}

void coins_generic_instantiate_here::on_create() {
    if (parent_canvas_) {
        coin_text_ = &add_amount(*parent_canvas_, Currency::bits, "").at(10, 0);
    }
}

void coin_bounce::on_start() {
    start_scale_ = this_scale_ = node().scale().x;
    scale_acc_ = 0.6F * start_scale_;
    new_scale_ = 2.2F * start_scale_;
    node().set_scale(this_scale_);
}

void coin_bounce::on_frame() {
    scale_acc_ += -0.08F * start_scale_;
    if (this_scale_ < new_scale_) {
        this_scale_ += scale_acc_;
    }
    // On the frame it passes the target it may grow twice, which is the overshoot.
    if (this_scale_ > new_scale_ && scale_acc_ >= 0) {
        this_scale_ += scale_acc_;
    }
    if (this_scale_ > new_scale_ && scale_acc_ < 0) {
        this_scale_ += (new_scale_ - this_scale_) / 3;
    }
    node().set_scale(this_scale_);
}

void god_fiz::setup(int type, float start_x, float start_y) {
    this_type_ = type;
    x_offset_ = this_x_ = start_x;
    y_offset_ = this_y_ = start_y;
    if (type == 1 || type == 2) {
        max_speed_ = type == 1 ? 10.0F : 2.0F;
    }
    // Needs max_speed_, so it comes after the kind is applied.
    draw_speeds();
    duration_ = rng().range(80, 200);
    scale_ = 0.01F;
}

void god_fiz::draw_speeds() {
    speed_x_ = rng().range(-max_speed_, max_speed_);
    speed_y_ = rng().range(-max_speed_, max_speed_);
}

void god_fiz::on_frame() {
    // Back at the start with new random speeds and full size, but with the same duration.
    if (++timer_ == duration_) {
        this_x_ = x_offset_;
        this_y_ = y_offset_;
        draw_speeds();
        timer_ = 0;
        scale_ = 0.01F;
    }
    this_x_ += speed_x_;
    this_y_ += speed_y_;
    // Losing 1% a frame, a speed of 10 carries the sparkle about 634 units in 100 frames.
    speed_x_ *= 0.99F;
    speed_y_ *= 0.99F;
    node().set_position(this_x_, this_y_);
    if (this_type_ == 1 || this_type_ == 2) {
        // Kind 1 is drawn at 25 * 0.01 = 0.25 at first, kind 2 at 0.06.
        const float drawn = (this_type_ == 1 ? 25.0F : 6.0F) * scale_;
        node().set_scale({drawn, drawn, 1});
    }
    if (scale_ > 0) {
        scale_ *= 0.99F;
    }
}

void god_fiz_manager::on_start() {
    rand_num_ = rng().range(0, 50);
}

void god_fiz_manager::on_frame() {
    // The timer counts on past the drawn number, so the sparkles are not made a second time.
    if (++timer_ != rand_num_) {
        return;
    }
    for (int i = 0; i < num_fizzers_; ++i) {
        Image& sparkle = add_image(node(), shapes::circle(), Colours::white).decorative().sized(40, 40);
        // Keeps the circle tiny until its own first frame sets the scale.
        sparkle.node().set_scale({0.02F, 0.02F, 1});
        sparkle.node().add<god_fiz>().setup(this_type_, x_offset_, y_offset_);
    }
}

} // namespace zuv
