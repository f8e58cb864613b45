#pragma once

#include "engine/widgets/graphic.h"

namespace zuv {

class LineRenderer;

/// Draws the line of its node's `LineRenderer` on a canvas, in the canvas's order, instead of for the cameras: a line
/// below a canvas is otherwise drawn in the world, under the canvas. The pointer passes through it.
class LineGraphic final : public Graphic {
public:
    void on_create() override;
    void paint(Painter& painter, Colour tint) override;
    bool covers(Vec2 /*point*/) const override { return false; }

private:
    Ref<LineRenderer> line_;
};

} // namespace zuv
