#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/rect.h"

#include <optional>

namespace zuv {

enum class Axis { horizontal, vertical };

/// A window onto a larger child, which the wheel and dragging move along one axis and which glides on when let go.
/// Content smaller than the window stands where its pivot says.
class ScrollView final : public Widget, public Placeable<ScrollView> {
public:
    explicit ScrollView(Axis axis) : axis_(static_cast<int>(axis)) {}

    Signal<> drag_began;
    Signal<> drag_ended;
    /// With the new position, in each frame in which it has changed.
    Signal<float> moved;
    bool inertia = true;
    /// When set, a turn of the wheel goes to it, in notches, in place of moving the content: a carousel takes the
    /// wheel an item at a time.
    Callback<float> wheel_taken;

    /// A child of this node. It may be scaled.
    void set_content(Rect& content) { content_ = content; }
    Rect* content() const { return content_.get(); }

    /// 0 shows the content's bottom or left end, and 1 its top or right end.
    float position() const;
    void set_position(float position);
    void stop() { velocity_ = 0; }
    bool dragging() const { return grip_.has_value(); }

    void on_create() override;
    void on_start() override { shift(0); }
    void on_late_frame() override;

private:
    friend class Pointer;

    void turn_wheel(float notches);
    void drag_to(Vec2 point);
    void let_go();

    Box content_box() const;
    /// How much longer the content is than the window.
    float slack() const;
    /// Moves the content, but no further than its ends allow, and returns how far it went.
    float shift(float distance);

    int axis_;
    Ref<Rect> content_;
    std::optional<float> grip_; ///< Where the pointer was, while it drags.
    float velocity_ = 0;        ///< Units a frame.
    float wheel_distance_ = 0;  ///< Still to be covered.
    float reported_position_ = -1;
};

ScrollView& add_scroll_view(Node& parent, Axis axis = Axis::vertical);

} // namespace zuv
