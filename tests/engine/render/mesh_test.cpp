/*
 * Checks ring sectors and lines by taking pictures and comparing single pixels, covered area or
 * the number of partly covered pixels. Stage's camera looks along +z from z = -100 and maps one
 * unit at z = 0 to one pixel, so expected places and areas can be worked out from the geometry.
 * Things nearer than that plane look larger: a radius of 20 at z = -10 covers about 22 pixels.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/paint_world.h"
#include "engine/render/stage.h"

#include <numbers>

namespace zuv {
namespace {

TEST(Mesh, WedgesJoinWithoutSeamsAndHaveASmoothOutline) {
    Stage stage;
    for (const float inner : {0.0F, 30.0F, 60.0F}) {
        for (int segment = 0; segment < 16; ++segment) {
            // Sixteen wedges of 22.5 degrees close a ring, and three rings fill a disc of radius
            // 90. The turn of 3 degrees keeps the seams off the pixel grid, where a gap could
            // hide.
            stage.add_sector({.inner_radius = inner, .outer_radius = inner + 30, .to_angle = 22.5F, .depth = 10}, white)
                .node()
                .set_angle(3 + 22.5F * static_cast<float>(segment));
        }
    }
    // Whatever is blended behind them must not cover the smoothing.
    stage.add_box(black, {0, 0, 50}, 400);
    const Shot shot = stage.shoot();
    for (int y = -88; y < 88; ++y) {
        for (int x = -88; x < 88; ++x) {
            // Leaves two pixels at the rim for the soft edge.
            if (std::hypot(x, y) < 88) {
                ASSERT_THAT(shot.at(x, y), LooksLike(white)) << x << ", " << y;
            }
        }
    }
    // The circumference at radius 90, about 565. Softened inner seams would push the count far
    // above it.
    const double outline = std::numbers::pi * 180;
    EXPECT_NEAR(shot.soft_pixels(), outline, 0.25 * outline);

    Painter painter;
    paint_camera(painter, stage.camera, {200, 200});
    // There are 48 wedges of three shapes and one box, so wedges must share draw calls.
    EXPECT_EQ(painter.draw_calls(), 4);
}

TEST(Mesh, ShowsEachFaceOfAWedgeFromItsOwnSide) {
    Stage stage;
    const RingSector sector{
        .inner_radius = 20, .outer_radius = 60, .from_angle = -30, .to_angle = 30, .depth = 20, .side_shade = 0.5F};
    Node& wedge = stage.add_sector(sector, white).node();
    const Colour32 wall = rgb(0x808080);
    const struct {
        Vec3 turn;
        Vec3 scale;
        Colour32 seen;
    } cases[] = {
        {{0, 0, 0}, {1, 1, 1}, white},  {{0, 180, 0}, {1, 1, 1}, white}, {{90, 0, 0}, {1, 1, 1}, wall},
        {{-90, 0, 0}, {1, 1, 1}, wall}, {{0, 90, 0}, {1, 1, 1}, wall},   {{0, -90, 0}, {1, 1, 1}, wall},
        {{0, 0, 0}, {-1, 1, 1}, white}, {{0, 0, 0}, {1, 1, 0}, white},   {{0, 0, 0}, {0, 1, 0}, black},
    };
    for (const auto& view : cases) {
        wedge.set_rotation(euler_rotation(view.turn));
        wedge.set_scale(view.scale);
        // The wedge's middle lies at radius 40 and, with its front at z = 0, at depth 10. Moving
        // it back by that, scaled and turned alike, keeps the middle at the centre of the picture.
        // A mirrored or flattened wedge must still show its face, while one with no width shows
        // nothing.
        wedge.set_position(wedge.rotation() * (view.scale * Vec3(0, -40, -10)));
        EXPECT_THAT(stage.shoot().at(0, 0), LooksLike(view.seen)) << view.turn.x << ", " << view.turn.y;
    }
}

TEST(Mesh, OpaqueOnesHideByDepthWhateverTheOrder) {
    Stage stage;
    const auto near = stage.add_sector({.outer_radius = 20}, red, {0, 0, -10}).material;
    stage.add_sector({.outer_radius = 50}, green);
    // Its higher sorting order would put this box on top if depth did not decide. The white box
    // lies level with the green front and must still show.
    stage.add_box(blue, {0, 0, 10}, 200).sorting_order = 5;
    stage.add_box(white, {35, 0, 0}, 10);

    const Shot shot = stage.shoot();
    EXPECT_EQ(shot.at(0, 0), red);
    EXPECT_EQ(shot.at(0, 35), green);
    EXPECT_EQ(shot.at(0, 70), blue);
    EXPECT_EQ(shot.at(35, 0), white);

    near->colour.a = 0.5F;
    // With alpha below one the red is blended: half red over green gives 0x808000.
    EXPECT_THAT(stage.shoot().at(0, 0), LooksLike(rgb(0x808000)));
}

TEST(Line, CoversItsLengthTimesItsWidth) {
    Stage stage;
    Node& node = stage.add_node();
    auto& line = node.add<LineRenderer>(make_material(white));
    // The stretches are 15 and 85 long and lie on one line, 100 in all; the repeated point must
    // add nothing. With the factor of 1.1, width 10 covers 100 * 11 = 1100, and a taper from 20 to
    // 0 has the same mean width.
    const std::vector<Vec3> straight{{-60, -30, 0}, {-60, -30, 0}, {-48, -21, 0}, {20, 30, 0}};
    const struct {
        std::vector<Vec3> points;
        float start_width;
        float end_width;
        double area;
    } cases[] = {
        {straight, 10, 10, 1100}, {straight, 20, 0, 1100}, {straight, 0.4F, 0.4F, 44},        {straight, -1, -1, 0},
        {{{5, 5, 0}}, 9, 9, 0},   {{}, 9, 9, 0},           {{{5, 5, 0}, {5, 5, 0}}, 9, 9, 0},
    };
    line.width_factor = 1.1F;
    for (const auto& stroke : cases) {
        line.points = stroke.points;
        line.start_width = stroke.start_width;
        line.end_width = stroke.end_width;
        // Where the area is 0 the tolerance is 0 too, so not a trace may be drawn.
        EXPECT_NEAR(stage.shoot().ink(), stroke.area, 0.06 * stroke.area);
    }
}

TEST(Line, HasRoundSharpCornersAndFollowsItsNodeUnlessInTheWorld) {
    Stage stage;
    auto& line = stage.add_node({0, 40, 0}).add<LineRenderer>(make_material(white), 20);
    line.points = {{-20, -80, 0}, {0, 0, 0}, {20, -80, 0}};
    Shot shot = stage.shoot();
    // The corner is at y = 40 and half the width is 10, so a round corner ends at 50. A bevelled
    // one would stop near 42 and a mitred one would run on to about 81.
    EXPECT_EQ(shot.at(0, 47), white);
    EXPECT_EQ(shot.at(0, 53), black);

    line.world_space = true;
    line.loop = true;
    shot = stage.shoot();
    // The points are now taken without the node's offset, which drops the corner to y = 0. The
    // loop adds the stretch along y = -80, with round corners at its ends.
    EXPECT_EQ(shot.at(0, 47), black);
    EXPECT_EQ(shot.at(0, -85), white);
    EXPECT_EQ(shot.at(-25, -85), white);
}

} // namespace
} // namespace zuv
