/*
 * Checks the 2D painter: the coverage of its shapes, nested clips, batching, the texture atlas and
 * the blend modes. Most tests pass a function to Stage::shoot, which runs it in an overlay and
 * returns the picture, with the origin at the centre and y up. Ink sums the red channel, so it
 * measures area for white on black and shows stray red beside blue. The batching test needs no
 * picture and asks the Painter itself for its draw calls.
 */
#include "engine/render/painter.h"
#include "engine/render/stage.h"

#include <glm/ext/matrix_transform.hpp>

#include <numbers>

namespace zuv {
namespace {

constexpr double pi = std::numbers::pi;

Mat4 turned(float degrees) {
    return glm::mat4_cast(euler_rotation({0, 0, degrees}));
}

Box centred(float width, float height) {
    return Box::around({0, 0}, {width, height});
}

TEST(Painter, ShapesCoverTheirAreaWithAnEdgeOfOnePixelAtAnySize) {
    Stage stage;
    // The largest circle is 600 wide and would not fit on the usual 200 by 200.
    platform().set_resolution({640, 640}, false);
    const struct {
        Picture picture;
        Box box;
        double area;
        double outline;
    } cases[] = {
        {shapes::circle(), centred(6, 6), pi * 9, pi * 6},
        {shapes::circle(), centred(33, 33), pi * 16.5 * 16.5, pi * 33},
        {shapes::circle(), centred(600, 600), pi * 300 * 300, pi * 600},
        {shapes::ring(0.02F), centred(300, 300), pi * (150 * 150 - 147 * 147), pi * 594},
        {shapes::ring(0.2F), centred(20, 20), pi * (100 - 64), pi * 36},
        {shapes::rounded_box(20), centred(301, 81), 301 * 81 - (4 - pi) * 400, 730},
        {shapes::rounded_box(50), centred(200, 20), 200 * 20 - (4 - pi) * 100, 423},
        {shapes::rounded_outline(20, 4), centred(300, 80), 300 * 80 - 292 * 72 - (4 - pi) * (400 - 256), 1426},
        {shapes::rounded_outline(0, 3), centred(100, 100), 100 * 100 - 94 * 94, 776},
        {Picture{}, centred(300, 0.4F), 120, 600},
    };
    for (const auto& shape : cases) {
        for (const float degrees : {0.0F, 20.0F}) {
            SCOPED_TRACE(testing::Message() << "area " << shape.area << ", turned by " << degrees);
            const Shot shot = stage.shoot([&](Painter& painter) {
                painter.set_transform(turned(degrees));
                painter.draw(shape.picture, shape.box, white);
            });
            EXPECT_NEAR(shot.ink(), shape.area, 0.1 * shape.outline);
            EXPECT_LT(shot.soft_pixels(), 1.2 * shape.outline);
            // Upright edges may fall exactly between pixels and leave nothing soft. Turned ones
            // cannot, so there a missing soft edge is caught.
            EXPECT_GE(shot.soft_pixels(), degrees == 0 ? 0 : 0.6 * shape.outline);
        }
    }
}

TEST(Painter, ClipsNestAndHoldForWhatIsTurnedWithinThem) {
    Stage stage;
    const Shot shot = stage.shoot([](Painter& painter) {
        painter.set_transform(turned(45));
        // A clip keeps the transform it was pushed under. This one stays a diamond reaching 70.7
        // along each axis, though the transform changes afterwards.
        painter.push_clip(centred(100, 100));
        painter.draw({}, centred(400, 400), red);
        painter.set_transform(Mat4(1));
        painter.push_clip({{0, 0}, {100, 100}});
        painter.draw(shapes::circle(), centred(400, 400), green);
        painter.pop_clip();
        // Drawn upright, but again cut by the diamond alone: (-60, -5) adds up to 65 and is
        // inside, (-70, -5) to 75 and is outside.
        painter.draw({}, {{-100, -10}, {-50, 0}}, blue);
        painter.pop_clip();

        // A clip pushed under a scale of zero has no area. If it let anything through, the white
        // box would cover all the points checked below.
        painter.set_transform(glm::scale(Mat4(1), Vec3(0)));
        painter.push_clip(centred(100, 100));
        painter.set_transform(Mat4(1));
        painter.draw({}, centred(400, 400), white);
        painter.pop_clip();
    });
    EXPECT_EQ(shot.at(-30, 30), red);
    EXPECT_EQ(shot.at(30, 30), green);
    EXPECT_EQ(shot.at(-60, -5), blue);
    for (const IVec2 outside : {IVec2(40, 40), IVec2(-40, 40), IVec2(-70, -5)}) {
        EXPECT_EQ(shot.at(outside.x, outside.y), black);
    }
}

TEST(Painter, AClipCutsAnUprightBitmapWithoutSqueezingIt) {
    Stage stage;
    Bitmap flag({4, 4}, red);
    // Pixel 8 starts the third of four rows, so the lower half is blue.
    std::fill(flag.pixels.begin() + 8, flag.pixels.end(), blue);
    for (const Picture& picture : {Picture::from_bitmap(flag), Picture::from_small_bitmap(flag)}) {
        const Shot shot = stage.shoot([&](Painter& painter) {
            painter.push_clip({{-100, -20}, {100, 100}});
            painter.draw(picture, centred(100, 100), white);
            painter.pop_clip();
        });
        // Each bitmap row is 25 high here. At 15 from the middle, smoothing between rows no longer
        // mixes the colours.
        EXPECT_EQ(shot.at(0, 15), red);
        EXPECT_EQ(shot.at(0, -15), blue);
        // Within the picture, which reaches down to -50, but below the clip.
        EXPECT_EQ(shot.at(0, -25), black);
    }
}

TEST(Painter, BoxesShapesAndGlyphsShareOneDrawCall) {
    const Picture glyph = Picture::from_distance_field({2, 2}, std::vector<std::uint8_t>(4, 255));
    Painter painter;
    for (int round = 0; round < 3; ++round) {
        painter.draw({}, centred(50, 50), red);
        painter.push_clip(centred(20, 20));
        painter.draw(shapes::rounded_box(8), centred(50, 50), green);
        painter.pop_clip();
        painter.draw(glyph.texture, std::array{Quad{centred(9, 9), glyph.uv}}, blue);
    }
    // Nine draws with changing shapes, colours and clips: none of these may break the batch.
    EXPECT_EQ(painter.draw_calls(), 1);
}

TEST(Painter, AtlasEntriesStayApartAsPagesFillBetweenPictures) {
    Stage stage;
    const auto field = [](int side, std::uint8_t value) {
        // A field of 255 is inside the shape throughout and one of 0 outside, so ink shows at once
        // whether a picture reads its own entry.
        return Picture::from_distance_field(IVec2(side), std::vector<std::uint8_t>(side * side, value));
    };
    const auto ink_of = [&](const Picture& picture) {
        return stage.shoot([&](Painter& painter) { painter.draw(picture, centred(100, 100), white); }).ink();
    };
    const Picture first = field(40, 255);
    const Picture empty = field(40, 0);
    EXPECT_GT(ink_of(first), 9500);
    // The large fields use up room between the small ones. Afterwards the first two pictures must
    // still find their own pixels.
    for (const int side : {40, 900, 900, 900, 900, 900, 3000, 40}) {
        EXPECT_GT(ink_of(field(side, 255)), 9500) << side;
    }
    EXPECT_GT(ink_of(first), 9500);
    EXPECT_EQ(ink_of(empty), 0);
    EXPECT_EQ(ink_of({}), 10000);

    Picture::from_small_bitmap(Bitmap({130, 130}, red));
    const Picture emoji = Picture::from_small_bitmap(Bitmap({130, 130}, blue));
    Picture::from_small_bitmap(Bitmap({130, 130}, red));
    // Shrinks 130 pixels to 9, which samples widely around each point. Any red would have leaked
    // in from the neighbours stored before and after it.
    const Shot small = stage.shoot([&](Painter& painter) { painter.draw(emoji, centred(9, 9), white); });
    EXPECT_EQ(small.at(0, 0), blue);
    EXPECT_EQ(small.ink(), 0);
}

TEST(Painter, BlendsInThreeWays) {
    Stage stage;
    stage.camera.background = rgb(0x808080);
    // With alpha near one half over 0x80: alpha gives red 64 + 128 = 0xC0, add runs past 255 and
    // stays at 0xFF, and multiply keeps red while halving the other two.
    const std::pair<Blend, Colour32> cases[] = {
        {Blend::alpha, rgb(0xC04040)}, {Blend::add, rgb(0xFF8080)}, {Blend::multiply, rgb(0x804040)}};
    for (const auto& [blend, expected] : cases) {
        const Shot shot = stage.shoot(
            [mode = blend](Painter& painter) { painter.draw({}, centred(20, 20), red.with_alpha(128), mode); });
        EXPECT_THAT(shot.at(0, 0), LooksLike(expected));
    }
}

} // namespace
} // namespace zuv
