#pragma once

#include "engine/math/colour.h"
#include "engine/widgets/rect.h"

namespace zuv {

class Painter;

/// What a canvas draws in a node's rectangle: at most one for each node.
class Graphic : public Widget {
public:
    Colour colour;
    /// Multiplied into the colour. Controls show their state with it.
    Colour shade;
    /// Whether the pointer stops here, however transparent it is, and so reaches the nearest control above.
    bool takes_pointer = false;

    /// The painter's transform is the node's, and `tint` is the final colour.
    virtual void paint(Painter& painter, Colour tint) = 0;
    /// Whether a point of the node's space lies on it.
    virtual bool covers(Vec2 point) const { return rect().box().contains(point); }

    void on_create() override { rect().graphic = this; }
};

} // namespace zuv
