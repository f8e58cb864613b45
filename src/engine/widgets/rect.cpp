/*
 * Works out a node's rectangle from its anchors, pivot and extra size, and keeps the children in
 * place when it changes. The finished box is not stored: `box` computes it on each call, asking
 * the parent's box where the anchors stretch. Setters that alter the shape go through `reshape`,
 * which shifts the children by how far their anchor points moved.
 */
#include "engine/widgets/rect.h"

namespace zuv {

Box Rect::parent_box() const {
    const Rect* parent = node().parent() ? node().parent()->get<Rect>() : nullptr;
    return parent ? parent->box() : Box{};
}

Box Rect::box_within(const Box& parent) const {
    const Vec2 size = size_delta_ + parent.size() * (anchor_max_ - anchor_min_);
    return {-pivot_ * size, (1.0F - pivot_) * size};
}

Vec2 Rect::anchor_point(const Box& parent) const {
    return parent.at(glm::mix(anchor_min_, anchor_max_, pivot_));
}

Box Rect::box() const {
    // Coinciding anchors multiply the parent's size by zero, so the climb through the parents can
    // stop here.
    return box_within(anchor_min_ == anchor_max_ ? Box{} : parent_box());
}

Vec2 Rect::size() const {
    return box().size();
}

Vec2 Rect::anchored_position() const {
    return Vec2(node().position()) - anchor_point(parent_box());
}

void Rect::set_anchored_position(Vec2 position) {
    const Vec2 place = anchor_point(parent_box()) + position;
    node().set_position(place.x, place.y);
}

template <typename Change>
void Rect::reshape(Change change) {
    const Box before = box();
    change();
    carry_children(before, box());
}

void Rect::carry_children(const Box& from, const Box& to) const {
    if (from == to) {
        return;
    }
    for (const auto& child : node().children_view()) {
        if (const Rect* inner = child->get<Rect>()) {
            child->set_position(child->position() + Vec3(inner->anchor_point(to) - inner->anchor_point(from), 0));
            // A stretching child has changed its own box too, so its children are carried in turn.
            inner->carry_children(inner->box_within(from), inner->box_within(to));
        }
    }
}

void Rect::set_size(Vec2 size) {
    reshape([&] { size_delta_ = size - parent_box().size() * (anchor_max_ - anchor_min_); });
}

void Rect::set_pivot(Vec2 pivot) {
    // Read first, since the anchor point itself moves with the pivot.
    const Vec2 position = anchored_position();
    reshape([&] { pivot_ = pivot; });
    set_anchored_position(position);
}

void Rect::set_anchors(Vec2 min, Vec2 max) {
    const Vec2 position = anchored_position();
    reshape([&] {
        anchor_min_ = min;
        anchor_max_ = max;
    });
    set_anchored_position(position);
}

void Rect::set_offsets(Vec2 min, Vec2 max) {
    reshape([&] { size_delta_ = max - min; });
    // With offsets 16 and -16 and the pivot at 0.5, the extra size is -32 and the position 16 - 16
    // = 0.
    set_anchored_position(min + size_delta_ * pivot_);
}

Rect& add_rect(Node& parent, Vec2 size) {
    return parent.add_child().add<Rect>(size);
}

Rect& Widget::rect() const {
    if (!rect_) {
        rect_ = node().get_or_add<Rect>();
    }
    // On a node that has been destroyed the handle is empty, though the rectangle is still there.
    return rect_ ? *rect_ : *node().get<Rect>();
}

} // namespace zuv
