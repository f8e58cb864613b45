/*
 * Checks the distance field made from an outline, by turning single texels back into distances in
 * texels. Positive values lie inside, negative ones outside, and both stop at the range of the
 * field. Boxes with whole-number edges make the expected distances easy to work out, since the
 * centre of a texel lies at half a unit.
 */
#include "engine/render/picture.h"
#include "engine/text/outline.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

constexpr int side = 40;

void add_box(Outline& outline, Vec2 from, Vec2 to) {
    outline.move_to(from);
    // The direction follows from the corners given: from lower left to upper right runs
    // anticlockwise, while swapping the x values runs clockwise.
    for (const Vec2 corner : {Vec2(to.x, from.y), to, Vec2(from.x, to.y), from}) {
        outline.line_to(corner);
    }
}

/// How far inside the outline the centre of a texel lies, counting texels from the lower left.
float depth_at(const Outline& outline, int x, int y) {
    // The field stores its top row first, so y is flipped.
    const float value = outline.distance_field({0, 0}, {side, side})[(side - 1 - y) * side + x];
    // The edge lies at 127.5, and 0 and 255 stand for the full range outside and inside.
    return (value - 127.5F) / 127.5F * Picture::distance_range;
}

TEST(Outline, TheFieldHoldsTheDistanceToEdgesCornersAndHoles) {
    Outline frame;
    add_box(frame, {5, 10}, {35, 38});
    // Runs against the outer box and so cuts a hole.
    add_box(frame, {25, 20}, {15, 30});
    const struct {
        int x, y;
        // Texel 7 has its centre at 7.5, which is 2.5 from the edge at 5. Texel (3, 8) is 1.5 from
        // the corner both ways, hence 2.12. The last one is 9.5 away and is held at 6.
        float depth;
    } cases[] = {{7, 25, 2.5F}, {3, 25, -1.5F}, {20, 8, -1.5F}, {3, 8, -2.12F}, {17, 25, -2.5F}, {20, 0, -6}};
    for (const auto& [x, y, depth] : cases) {
        EXPECT_NEAR(depth_at(frame, x, y), depth, 0.05F) << x << ", " << y;
    }
}

TEST(Outline, OverlappingContoursLeaveNoSeam) {
    Outline cross;
    add_box(cross, {2, 16}, {38, 24});
    add_box(cross, {10, 2}, {30, 38});
    // The centre is half a unit from an edge of the first box, but that edge lies inside the
    // second one and must not count.
    EXPECT_NEAR(depth_at(cross, 20, 16), Picture::distance_range, 0.05F);
    EXPECT_NEAR(depth_at(cross, 6, 16), 0.5F, 0.05F);
}

} // namespace
} // namespace zuv
