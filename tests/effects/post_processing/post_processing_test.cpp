/*
 * Opens levels with different themes and checks which finish the game camera ends up with: an
 * overlay, one of the post-processing profiles, pixelation or nothing. The first test reads the
 * running flags of the camera's components and the profile of the shared controller through
 * finish_of. The second feeds the controller indices it must ignore, and the last draws real
 * pictures, because a shader that fails shows itself only there.
 */
#include "core/camera/camera_movements.h"
#include "effects/colours/theme.h"
#include "effects/post_processing/post_processing.h"
#include "effects/post_processing/profiles.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/test_level_scene.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

/// What the game camera adds to its picture: 0 for nothing.
struct Finish {
    bool overlay;
    int profile;
    bool pixelated;
};

Finish finish_of(const Node& camera) {
    const auto* layer = camera.get<camera_post_processing_controller>();
    // The controller remembers its last profile even while no layer uses it, so the number counts
    // only if the layer runs; otherwise a plain theme would seem to have the finish of the theme
    // before.
    return {camera.get<CameraOverlay>()->running(),
            layer->layer().running() ? post_processing_controller::Instance()->profile() : 0,
            camera.get<PixelateImageEffect>()->running()};
}

TEST(Finishes, EachThemeGetsItsOwnWhateverCameBefore) {
    // One scene serves all the themes, so each finish has to replace the one before it; with a new
    // scene for each, a finish that is not switched off would go unnoticed.
    TestLevelScene test;
    for (const auto& [theme, overlay, profile, pixelated] : {std::tuple(52, false, 4, false),
                                                             {1, true, 0, false},
                                                             {51, false, 1, false},
                                                             {57, false, 0, true},
                                                             {54, false, 2, false},
                                                             {53, false, 3, false},
                                                             {0, false, 0, false}}) {
        SCOPED_TRACE(theme);
        Level level = floor_level();
        level.set_background(theme);
        test.open(level);
        const Node& camera = Camera_Movements_2::find()->camera().node();
        const Finish finish = finish_of(camera);
        EXPECT_EQ(finish.overlay, overlay);
        EXPECT_EQ(finish.profile, profile);
        EXPECT_EQ(finish.pixelated, pixelated);
        // Compares the number of passes only for a real profile, as 0 stands for no profile here
        // and has no list of passes to look up.
        if (profile > 0) {
            EXPECT_EQ(camera.get<camera_post_processing_controller>()->layer().passes.size(),
                      post_processing_passes(profile).size());
        }
    }
}

TEST(Finishes, AProfileOutsideTheFourChangesNothing) {
    TestEngine test;
    auto& controller = *post_processing_controller::Instance();
    // Starts from a valid profile other than the ones tried below, so that a wrongly accepted
    // index would show.
    controller.change_post_processing_profile(3);
    // The valid range is 1 to 4: 0 and 5 lie just outside its two ends, and -1 is a negative
    // index.
    for (const int index : {0, 5, -1}) {
        controller.change_post_processing_profile(index);
        EXPECT_EQ(controller.profile(), 3);
    }
}

/// Every tile of the pixelated picture has one colour, and the driver takes every shader.
TEST(Finishes, AreDrawn) {
    TestLevelScene test;
    // Both sides are multiples of the tile size of 10, so the picture splits into 20 * 12 = 240
    // whole tiles with none cut off at an edge.
    platform().set_resolution({200, 120}, false);
    Level level = floor_level();
    level.set_background(Colours::pixelated_theme);
    test.open(level);
    test.frames(30);
    const Bitmap picture = renderer().capture();
    int mixed_tiles = 0;
    for (int y = 0; y + 10 <= picture.size.y; y += 10) {
        for (int x = 0; x + 10 <= picture.size.x; x += 10) {
            // Counts through the 100 pixels of a tile: 37 is the pixel 7 to the right and 3 along
            // y. It begins at 1 because 0 is the corner pixel that the others are compared with.
            for (int within = 1; within < 100; ++within) {
                mixed_tiles += picture.at(x + within % 10, y + within / 10) == picture.at(x, y) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(mixed_tiles, 0);
    EXPECT_TRUE(Camera_Movements_2::find()->camera().node().get<PixelateImageEffect>()->running());

    // A shader that the driver refused would have switched its effect off.
    for (const int theme : {51, 52, 53, 54}) {
        level.set_background(theme);
        test.open(level);
        // The picture itself is dropped; it is taken so that the shaders of this theme are really
        // used before the flag is read.
        renderer().capture();
        EXPECT_TRUE(
            Camera_Movements_2::find()->camera().node().get<camera_post_processing_controller>()->layer().running())
            << theme;
    }
}

} // namespace
} // namespace zuv
