#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/rect.h"

namespace zuv {

/// Draws the widgets below its node over everything else, parents before children and siblings in their order.
/// Its rectangle always covers the screen, with the origin in the centre. Canvases do not nest.
class OverlayCanvas final : public Overlay {
public:
    /// The screen is `reference.y` units high, or `reference.x` units wide when its width is less than
    /// `match_width_below` times its height.
    OverlayCanvas(Vec2 reference, float match_width_below)
        : reference_(reference), match_width_below_(match_width_below) {}

    void on_create() override { on_frame(); }
    void on_frame() override;
    int order() const override;
    void draw(Painter& painter) override;

private:
    Vec2 reference_;
    float match_width_below_;
};

/// Draws the widgets below its node as part of the world, where the cameras of its layer see and pick them.
class WorldCanvas final : public Drawable {
public:
    void draw(Painter& painter) override;
};

} // namespace zuv
