#pragma once

#include "engine/scene/component.h"

namespace zuv {

class Painter;

/// A component that the cameras of its node's layer draw while it is running.
///
/// Opaque meshes come first and hide each other by depth. All else follows, hidden by those meshes, by rising
/// `sorting_order`, then from far to near, then in the order of the tree.
class Drawable : public Component {
public:
    /// The painter's transform is the node's.
    virtual void draw(Painter& painter) = 0;

    int sorting_order = 0;
};

/// Drawn over the pictures of all cameras, by rising `sorting_order`. Its world is the screen: one unit to a pixel,
/// the origin in the centre, y up.
class Overlay : public Component {
public:
    virtual void draw(Painter& painter) = 0;

    int sorting_order = 0;
};

} // namespace zuv
