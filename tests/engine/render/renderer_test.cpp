/*
 * Checks how cameras, sorting, layers, overlays and effects combine into the final picture. The
 * tests build a small scene on a Stage, change one property at a time and look at a few pixels
 * after each capture. The colours are chosen so that a wrong order or a skipped stage gives
 * another colour. One test also reads the window itself and compares it with a capture.
 */
#include "engine/render/gl/target.h"
#include "engine/render/image_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"

namespace zuv {
namespace {

// Moves red to green, green to blue and blue to red, so each use leaves a visible trace.
const EffectPass rotate_channels{"vec3 shade(vec2 uv) { return texture(source, uv).brg; }"};

TEST(Camera, AgreesWithThePictureAboutWhereThingsAre) {
    Stage stage;
    platform().set_resolution({300, 200}, false);
    stage.camera.field_of_view = 40;
    stage.camera.node().set_position({60, 40, -150});
    // The slanted up vector also rolls the camera, so that mistakes which cancel out in a straight
    // view show.
    stage.camera.node().look_at({0, 0, 0}, {0.3F, 1, 0});
    const Vec3 point{40, 25, 10};
    stage.add_box(red, point, 4);

    const Vec3 seen = stage.camera.to_screen(point);
    // Screen positions count from the lower left corner, while Shot counts from the centre, hence
    // the 150 and 100.
    EXPECT_EQ(stage.shoot().at(static_cast<int>(seen.x) - 150, static_cast<int>(seen.y) - 100), red);
    EXPECT_LT(glm::distance(stage.camera.to_world(seen, seen.z), point), 0.01F);
    const Ray ray = stage.camera.ray_through(seen);
    // Going along the ray by the plain distance meets the point only if the direction has length
    // one.
    EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 0.01F);
}

TEST(Renderer, DrawsBySortingOrderThenDistanceThenTheTree) {
    Stage stage;
    SpriteRenderer& first = stage.add_box(red);
    SpriteRenderer& second = stage.add_box(green);
    // With equal order and distance, the later one in the tree is on top. Each change below then
    // overrules the one before: tree, distance, sorting order.
    EXPECT_EQ(stage.shoot().at(0, 0), green);
    first.node().move_to_front();
    EXPECT_EQ(stage.shoot().at(0, 0), red);
    second.node().set_position({0, 0, -1});
    EXPECT_EQ(stage.shoot().at(0, 0), green);
    first.sorting_order = 1;
    EXPECT_EQ(stage.shoot().at(0, 0), red);
    first.set_enabled(false);
    EXPECT_EQ(stage.shoot().at(0, 0), green);
    second.node().destroy();
    EXPECT_EQ(stage.shoot().at(0, 0), black);
}

TEST(Renderer, EachCameraDrawsItsLayersOverTheEarlierOnes) {
    Stage stage;
    Camera& upper = stage.add_camera();
    upper.set_layers({Layer{2}});
    // Halfway to the camera the wedge looks twice as large, 60 pixels in radius, and so covers
    // (40, 0). It is also nearer than the green one, which must win all the same because its
    // camera draws later.
    stage.add_sector({.outer_radius = 30}, red, {0, 0, -50});
    Node& holder = stage.add_node();
    holder.set_layer(Layer{2});
    // The wedge has no layer set itself; it takes that of the holder it is put under.
    stage.add_sector({.outer_radius = 20}, green).node().set_parent(holder);

    const Shot shot = stage.shoot();
    EXPECT_EQ(shot.at(0, 0), green);
    EXPECT_EQ(shot.at(40, 0), red);

    const Shot alone{renderer().capture(upper, {50, 100})};
    EXPECT_EQ(alone.bitmap.size, IVec2(50, 100));
    // The height shows 200 units whatever the size, so at 100 pixels the radius of 20 becomes 10.
    EXPECT_EQ(alone.at(0, 8), green);
    EXPECT_EQ(alone.at(0, 12), black);

    // With a background of its own the camera wipes what was drawn before it.
    upper.background = blue;
    EXPECT_EQ(stage.shoot().at(40, 0), blue);
    // Drawn first now, so the other camera covers it.
    upper.depth = -1;
    EXPECT_EQ(stage.shoot().at(0, 0), red);
}

TEST(Renderer, AMiddleCapturedAloneIsTheMiddleOfTheWholePicture) {
    Stage stage;
    stage.add_box(red, {-12, 7, 0}, 10);
    stage.add_sector({.outer_radius = 30}, green, {25, -20, 0});
    // A shade across the whole picture, so that an overlay stretched over the middle alone would show.
    Bitmap shade{{2, 1}, black};
    shade.at(1, 0) = blue;
    stage.camera.node().add<CameraOverlay>(Picture::from_bitmap(shade), white, Blend::add);
    stage.camera.node().add<ImageEffect>(std::vector{rotate_channels});
    const IVec2 whole{160, 90};
    const IVec2 middle{60, 40};

    const Bitmap all = renderer().capture(stage.camera, whole);
    const Bitmap part = renderer().capture(stage.camera, whole, middle);
    ASSERT_EQ(part.size, middle);
    // Half of what is left over, (50, 25), is where the middle starts in the whole picture.
    const IVec2 corner = (whole - middle) / 2;
    int differing = 0;
    for (int y = 0; y < middle.y; ++y) {
        for (int x = 0; x < middle.x; ++x) {
            differing += testing::Value(part.at(x, y), LooksLike(all.at(corner.x + x, corner.y + y))) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // A middle larger than the whole is cut down to the whole.
    EXPECT_EQ(renderer().capture(stage.camera, middle, whole).size, middle);
}

TEST(Renderer, EffectsChainAndSpareWhatIsDrawnLater) {
    Stage stage;
    stage.add_sector({.outer_radius = 20}, white, {0, 50, 0});
    stage.add_camera().set_layers({Layer{1}});
    stage.add_box(red, {-50, 0, 0}).node().set_layer(Layer{1});
    Node& eye = stage.camera.node();
    eye.add<CameraOverlay>(Picture{}, red, Blend::multiply);
    eye.add<ImageEffect>(std::vector{rotate_channels});
    EffectPass reduced = rotate_channels;
    reduced.reduction = 4;
    const EffectPass combine{R"(
        uniform float strength;
        vec3 shade(vec2 uv) {
            return texture(scene, uv).rgb + texture(source, uv).rgb * strength * scene_size.x / source_size.x;
        })"};
    // The overlay turns white to red and the first effect makes that green. In the second, the
    // reduced pass turns green to blue, and combine adds it to the effect's own input, scene. The
    // size ratio is 4, so the blue is scaled by 0.125 * 4 = 0.5, which gives 0x00FF80.
    eye.add<ImageEffect>(std::vector{reduced, combine}).properties["strength"] = 0.125F;

    for (const int samples : {0, 4}) {
        renderer().set_anti_aliasing(samples);
        const Shot shot = stage.shoot([](Painter& painter) { painter.draw({}, {{40, -10}, {60, 10}}, red); });
        EXPECT_THAT(shot.at(0, 50), LooksLike(rgb(0x00FF80)));
        EXPECT_EQ(shot.at(0, -50), black);
        // The second camera's box and the painted square come after the effects and keep their
        // red.
        EXPECT_EQ(shot.at(-50, 0), red);
        EXPECT_EQ(shot.at(50, 0), red);
    }
}

TEST(Renderer, ARefusedEffectSwitchesItselfOffAndLeavesThePicture) {
    Stage stage;
    stage.add_box(red);
    auto& effect = stage.camera.node().add<ImageEffect>(std::vector<EffectPass>{rotate_channels, {"nonsense"}});
    // The first pass is valid, but it must not be applied on its own, or the box would be green.
    EXPECT_EQ(stage.shoot().at(0, 0), red);
    EXPECT_FALSE(effect.enabled());
}

TEST(Renderer, TheWindowShowsWhatACaptureDoes) {
    Stage stage;
    stage.add_sector({.outer_radius = 20}, red, {0, 0, -10});
    stage.add_sector({.outer_radius = 50}, green, {0, 30, 0});
    auto& effect = stage.camera.node().add<ImageEffect>(std::vector{rotate_channels});
    for (const int samples : {0, 2, 4, 8}) {
        for (const bool with_effect : {false, true}) {
            renderer().set_anti_aliasing(samples);
            effect.set_enabled(with_effect);
            renderer().draw();
            // Reads the window before shoot() renders again.
            const Shot window{gl::Target({200, 200}).read()};
            EXPECT_EQ(window.at(0, 0), with_effect ? green : red);
            const Shot captured = stage.shoot();
            EXPECT_EQ(window.at(0, 60), captured.at(0, 60));
            EXPECT_NEAR(window.ink(), captured.ink(), 2) << samples << ", " << with_effect;
            // OpenGL keeps an error until it is asked for, so this catches one from any call in
            // the round.
            EXPECT_EQ(glGetError(), GL_NO_ERROR);
        }
    }
}

TEST(Renderer, PicturesOutliveARendererAndAResize) {
    // Made before the first Stage and used by both, so it has to work again with the second
    // renderer.
    const Picture bitmap = Picture::from_bitmap(Bitmap({300, 300}, green));
    for (int run = 0; run < 2; ++run) {
        Stage stage;
        stage.add_node().add<SpriteRenderer>(shapes::circle(), Vec2(100), red);
        stage.add_node().add<SpriteRenderer>(bitmap, Vec2(20));
        for (const IVec2 size : {IVec2(200, 200), IVec2(500, 400), IVec2(100, 100)}) {
            platform().set_resolution(size, false);
            const Shot shot = stage.shoot();
            EXPECT_EQ(shot.bitmap.size, size);
            EXPECT_EQ(shot.at(0, 0), green);
            // A fifth of the height is 40 units at each size: inside the circle's radius of 50 and
            // outside the green square. Along the diagonal it is about 57, which is past the
            // circle.
            EXPECT_EQ(shot.at(size.y / 5, 0), red);
            EXPECT_EQ(shot.at(size.y / 5, size.y / 5), black);
        }
    }
}

} // namespace
} // namespace zuv
