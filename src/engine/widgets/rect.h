#pragma once

#include "engine/scene/node.h"

namespace zuv {

class Graphic;
class Group;

/// Lets a widget be placed in the line that makes it: `add_image(panel, ...).at(0, 40).sized(80, 80)`.
/// `Self` has `node()` and `rect()`.
template <typename Self>
class Placeable {
public:
    /// The place of its pivot, from the parent's pivot.
    Self& at(float x, float y) {
        self().node().set_position(x, y);
        return self();
    }
    Self& sized(float width, float height) {
        self().rect().set_size({width, height});
        return self();
    }
    Self& scaled(float scale) {
        self().node().set_scale(scale);
        return self();
    }
    Self& turned(float degrees) {
        self().node().set_angle(degrees);
        return self();
    }
    /// Which of its points, in fractions of its size, stands at its place.
    Self& pivoted(Vec2 pivot) {
        self().rect().set_pivot(pivot);
        return self();
    }
    /// Keeps it at an offset from a point of the parent, given in fractions of the parent's size.
    Self& anchored(Vec2 anchor, Vec2 offset = {}) {
        self().rect().set_anchors(anchor, anchor);
        self().rect().set_anchored_position(offset);
        return self();
    }
    /// Keeps it filling the parent, but for a margin.
    Self& stretched(Vec2 margin = {}) {
        self().rect().set_anchors({0, 0}, {1, 1});
        self().rect().set_offsets(margin, -margin);
        return self();
    }
    Self& named(std::string name) {
        self().node().set_name(std::move(name));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// The rectangle of a node on a canvas. Its pivot stands at the node's position. It follows two anchors, which are
/// fractions of the parent's rectangle: where they coincide it keeps its size, and where they differ it stretches.
class Rect final : public Component, public Placeable<Rect> {
public:
    explicit Rect(Vec2 size = {100, 100}) : size_delta_(size) {}

    Rect& rect() { return *this; }

    Vec2 size() const;
    void set_size(Vec2 size);
    /// In the node's own space.
    Box box() const;

    Vec2 pivot() const { return pivot_; }
    /// Both keep the anchored position and the size beyond the anchors.
    void set_pivot(Vec2 pivot);
    void set_anchors(Vec2 min, Vec2 max);
    /// Places the lower left and upper right corners relative to their anchors.
    void set_offsets(Vec2 min, Vec2 max);
    /// The place of the pivot relative to the anchors.
    Vec2 anchored_position() const;
    void set_anchored_position(Vec2 position);

    /// Whether what lies below this node is cut to the rectangle, for the eye and for the pointer.
    bool clips = false;

    // The node's widgets leave word here, so that a canvas has to look up only one component for each node.
    Ref<Graphic> graphic;
    Ref<Group> group;

private:
    Box parent_box() const;
    Box box_within(const Box& parent) const;
    Vec2 anchor_point(const Box& parent) const;
    /// Runs a change, and then moves the children's anchors along with the rectangle.
    template <typename Change>
    void reshape(Change change);
    void carry_children(const Box& from, const Box& to) const;

    Vec2 anchor_min_{0.5F};
    Vec2 anchor_max_{0.5F};
    Vec2 pivot_{0.5F};
    Vec2 size_delta_; ///< The size beyond the distance between the anchors.
};

/// An empty rectangle, to hold and place others.
Rect& add_rect(Node& parent, Vec2 size = {100, 100});

/// A component that needs a rectangle on its node, and adds one if there is none.
class Widget : public Component {
public:
    Rect& rect() const;

private:
    mutable Ref<Rect> rect_;
};

} // namespace zuv
