#pragma once

#include "engine/scene/singleton.h"
#include "engine/widgets/text.h"

namespace zuv {

/// The bits counter of a scene: a badge of the balance, right-aligned, rewritten whenever the balance changes.
class CoinCollectedUI final : public SceneSingleton<CoinCollectedUI> {
public:
    explicit CoinCollectedUI(Node& parent_canvas) : parent_canvas_(&parent_canvas) {}

    /// Writes the balance again, for changes that raise no event.
    void refresh_coins();
    /// Null before the scene has started.
    Text* coin_text() const { return coin_text_.get(); }

    void on_start() override;

private:
    Ref<Node> parent_canvas_;
    Ref<Text> coin_text_;
};

/// Places a bits badge on another canvas as soon as it is made, centred and with no amount: its owner writes that.
class coins_generic_instantiate_here final : public Component {
public:
    explicit coins_generic_instantiate_here(Node& parent_canvas) : parent_canvas_(&parent_canvas) {}

    Text* coin_text() const { return coin_text_.get(); }

    void on_create() override;

private:
    Ref<Node> parent_canvas_;
    Ref<Text> coin_text_;
};

/// Grows an icon to over three times its size and lets it settle at 2.2 times.
class coin_bounce final : public Component {
public:
    void on_start() override;
    void on_frame() override;
    float scale() const { return this_scale_; }

private:
    float start_scale_ = 1;
    float this_scale_ = 1;
    float new_scale_ = 2.2F;
    float scale_acc_ = 0.6F;
};

/// One sparkle: it drifts out from its start, slowing and shrinking, and starts again every `duration` frames.
class god_fiz final : public Component {
public:
    /// Kind 1 sparkles are fast and large, kind 2 slow and small.
    void setup(int type, float start_x, float start_y);
    void on_frame() override;

private:
    void draw_speeds();

    int this_type_ = 1;
    float x_offset_ = 0;
    float y_offset_ = 0;
    float this_x_ = 0;
    float this_y_ = 0;
    float speed_x_ = 0;
    float speed_y_ = 0;
    float max_speed_ = 10;
    float scale_ = 0.01F;
    int timer_ = 0;
    int duration_ = 100;
};

/// Makes a few sparkles once, on a frame drawn at random among the first 50 (and none when the draw is 0).
class god_fiz_manager final : public Component {
public:
    god_fiz_manager(int type, float start_x, float start_y)
        : this_type_(type), x_offset_(start_x), y_offset_(start_y), num_fizzers_(type == 2 ? 4 : 3) {}

    void on_start() override;
    void on_frame() override;

private:
    int this_type_;
    float x_offset_;
    float y_offset_;
    int num_fizzers_;
    int timer_ = 0;
    int rand_num_ = 0;
};

} // namespace zuv
