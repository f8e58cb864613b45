/*
 * Runs the menu background in a test engine and checks its turning disc, its tint, its online and
 * offline modes and the screen elements that rely on it. The mode and the current tag are static,
 * so they outlast the background's scene, and a background loaded later starts from them. Tests
 * change something, advance the engine with frames() and then look at the scene. Tint changes need
 * a whole transition of frames, while the dark layer and the camera colour are checked with no
 * frame in between.
 */
#include "core/disc/level_schematic_manager.h"
#include "core/status/scene_names.h"
#include "effects/colours/colour_tags.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/widgets/image.h"
#include "state/levels/worlds.h"
#include "support/test_engine.h"
#include "ui/background/colour_fading.h"
#include "ui/background/colour_tag.h"
#include "ui/background/ui_level_generation.h"
#include "ui/screens/screen_zoom.h"
#include "ui/screens/shared_ui.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

Colour tagged(const char* tag, float alpha) {
    // The table gives the colour, and the opacity is set by the caller: the background's own level
    // for tints, 1 for the camera and images.
    return ColorManager::Instance()->GetColorFromTag(tag).with_alpha(alpha);
}

void expect_near(Colour actual, Colour expected) {
    constexpr float within = 1e-4F;
    EXPECT_NEAR(actual.r, expected.r, within);
    EXPECT_NEAR(actual.g, expected.g, within);
    EXPECT_NEAR(actual.b, expected.b, within);
    EXPECT_NEAR(actual.a, expected.a, within);
}

// Gives each test an engine with the background's scene defined but not yet loaded, so that a test
// can also start without a background.
class Background : public testing::Test, public TestEngine {
protected:
    Background() {
        // Static values keep what an earlier test left in them, so both are set here, before a
        // background can wake and read them.
        UILevelGeneration::IS_IN_ONLINE_MODE = false;
        UILevelGeneration::CURRENT_TAG = "Background Tint Default";
        SaveDataManager::load_world_definitions(data_path("levels"));
        define_ui_background_scene();
    }
    // The screen stack is static too, and screens left on it would be counted by the next test.
    ~Background() override { ScreenStackManager::ResetStack(); }

    UILevelGeneration& load() {
        // Loaded additively, so the test's own scene stays and can hold the elements that work
        // with the background.
        world().load_scene(scene_names::ui_background, World::Load::additive);
        frames();
        UILevelGeneration* background = UILevelGeneration::find();
        EXPECT_NE(background, nullptr);
        return *background;
    }
    static bool dark_layer_shown() {
        return world().find_scene(scene_names::ui_background)->find("dark layer")->active();
    }
    static Colour camera_colour() {
        return world()
            .find_scene(scene_names::ui_background)
            ->find("Background camera")
            ->get<Camera>()
            ->background.value();
    }

    // Half a second of frames. Tests wait one frame more when they need the tint to have arrived.
    static constexpr int frames_per_transition = 30;
};

TEST_F(Background, ShowsTheBuiltInLevelTurningAtItsSpeedAndStandsStillAtTimeScaleZero) {
    load();
    const auto& disc = *LevelSchematicManager::find();
    EXPECT_GT(disc.node().child_count(), 10) << "the wedges of the level";
    const float before = disc.RotationValue();
    // The disc turns 0.3 per step, so 100 steps make 30.
    frames(60); // 100 steps
    EXPECT_NEAR(disc.RotationValue() - before, 30, 1e-2);

    // The background turns by scaled time, so a scale of 0 must hold it exactly still, hence the
    // comparison without tolerance below.
    world().time().set_scale(0);
    const float stopped = disc.RotationValue();
    frames(30);
    EXPECT_EQ(disc.RotationValue(), stopped);
}

TEST_F(Background, ATintMovesOverHalfASecondFromWhereverItIsWithTheBackgroundsOpacity) {
    UILevelGeneration& background = load();
    const float alpha = background.settings().opacityLevel;
    const Colour start = background.tint();
    expect_near(start, tagged("Background Tint Default", alpha));

    background.ChangeTint("World 3");
    EXPECT_EQ(UILevelGeneration::CURRENT_TAG, "World 3");
    frames(frames_per_transition / 2);
    const Colour halfway = background.tint();
    EXPECT_NE(halfway, start);
    EXPECT_NE(halfway, tagged("World 3", alpha));

    // A new request starts again from the colour reached and takes the whole time.
    background.ChangeTint("World 5");
    // Checked before a frame has passed: the request itself must not make the tint jump, neither
    // to the new colour nor back to the old one.
    expect_near(background.tint(), halfway);
    // After 28 of 30 frames the tint must still be on its way, and the 3 that follow bring it to
    // 31. Had the second request used up only what was left of the first, it would have arrived by
    // now.
    frames(frames_per_transition - 2);
    EXPECT_NE(background.tint(), tagged("World 5", alpha));
    frames(3);
    expect_near(background.tint(), tagged("World 5", alpha));

    // A tag missing from the table leaves the tint.
    background.ChangeTint("World 99");
    frames(frames_per_transition + 1);
    expect_near(background.tint(), tagged("World 5", alpha));

    // With time stopped, the request is kept but makes no progress, even over twice the usual
    // frames. It then runs in full once the scale is 1 again.
    world().time().set_scale(0);
    background.ChangeTint("World 2");
    frames(frames_per_transition * 2);
    expect_near(background.tint(), tagged("World 5", alpha));
    world().time().set_scale(1);
    frames(frames_per_transition + 1);
    expect_near(background.tint(), tagged("World 2", alpha));
}

TEST_F(Background, OnlineHidesTheDarkLayerAndTakesTheOnlineTintAndOfflineKeepsTheTint) {
    UILevelGeneration& background = load();
    const float alpha = background.settings().opacityLevel;
    EXPECT_TRUE(dark_layer_shown());
    expect_near(camera_colour(), tagged("Background Camera Offline", 1));

    background.SwitchToOnlineMode();
    EXPECT_TRUE(UILevelGeneration::IS_IN_ONLINE_MODE);
    EXPECT_FALSE(dark_layer_shown());
    // The mode's layer and camera colour are in place before the next frame. The tint takes its
    // usual transition, which is why frames are run before it is checked.
    expect_near(camera_colour(), tagged("Background Camera Online", 1));
    frames(frames_per_transition + 1);
    expect_near(background.tint(), tagged("Background Tint Online", alpha));

    // The world's tint in online mode; switching to the mode in force does not undo it.
    background.ChangeTint("World 4");
    // The mode is already online, so this call must not bring the online tint back over that of
    // World 4.
    background.SwitchToOnlineMode();
    frames(frames_per_transition + 1);
    expect_near(background.tint(), tagged("World 4", alpha));
    EXPECT_TRUE(UILevelGeneration::IS_IN_ONLINE_MODE);

    background.SwitchToOfflineMode();
    EXPECT_FALSE(UILevelGeneration::IS_IN_ONLINE_MODE);
    EXPECT_TRUE(dark_layer_shown());
    expect_near(camera_colour(), tagged("Background Camera Offline", 1));
    frames(frames_per_transition + 1);
    // Leaving online mode brings back the layer and the camera colour but asks for no tint of its
    // own.
    expect_near(background.tint(), tagged("World 4", alpha));

    // Loaded again it wakes as it was left, tinted at once.
    background.SwitchToOnlineMode();
    background.ChangeTint("World 6");
    // Only the scene goes. The online mode stays in its static, and the next background starts
    // from it.
    background.Unload();
    frames();
    EXPECT_EQ(UILevelGeneration::find(), nullptr);
    UILevelGeneration& again = load();
    EXPECT_FALSE(dark_layer_shown());
    // World 6 was the last tag asked for, yet the target is the online tint: a background that
    // wakes in online mode applies it after the tag's colour.
    EXPECT_EQ(again.targetColor(), tagged("Background Tint Online", alpha)) << "the online tint follows the tag's";
}

TEST_F(Background, MenuScreensLoadItWhenAbsentAndPutItInTheModeOfTheirPages) {
    for (const char* name : {"offline page", "online page"}) {
        // The name is captured by value because the scene is built later, when the loop is over.
        // The pointer stays valid, as it points to a string literal.
        world().define_scene(name, [name](Node& scene) {
            // Compared as a string_view, since comparing two char pointers would compare addresses
            // and not text.
            scene.add<PreGameUIScreen>().onlineScene = std::string_view(name) == "online page";
        });
    }
    // No test code loads the background here, so finding one afterwards shows that the page's
    // screen loaded it.
    world().load_scene("online page", World::Load::additive);
    frames(2);
    ASSERT_NE(UILevelGeneration::find(), nullptr);
    EXPECT_TRUE(UILevelGeneration::IS_IN_ONLINE_MODE);
    EXPECT_FALSE(dark_layer_shown());

    // Goes through the stack, not straight to load_scene, so that the online page stays beneath
    // and can be returned to.
    ScreenStackManager::OnNewSceneRequested("offline page",
                                            [] { world().load_scene("offline page", World::Load::additive); });
    frames(200);
    ASSERT_EQ(ScreenStackManager::size(), 2);
    EXPECT_FALSE(UILevelGeneration::IS_IN_ONLINE_MODE);
    EXPECT_TRUE(dark_layer_shown());

    // Back to the online page after the background went away, as after a level: it comes back online.
    UILevelGeneration::find()->Unload();
    frames();
    back_button_pressed(false);
    ScreenStackManager::OnBackButtonPressed();
    frames(200);
    ASSERT_EQ(ScreenStackManager::size(), 1);
    ASSERT_NE(UILevelGeneration::find(), nullptr);
    EXPECT_TRUE(UILevelGeneration::IS_IN_ONLINE_MODE);
    EXPECT_FALSE(dark_layer_shown());
    // A second background, or a page left loaded after going back, would raise this count.
    EXPECT_EQ(world().scenes().size(), 4U) << "persistent, test, online page, background: loaded once";
}

TEST_F(Background, AFadingFollowsItsScrollViewThroughItsTaggedColours) {
    UILevelGeneration& background = load();
    const float alpha = background.settings().opacityLevel;
    // Three tags leave two gaps, so the stagger is 1 / 2 = 0.5. "Nowhere" is not in the colour
    // table and becomes clear, but it keeps its place in the row.
    auto& fading = scene.add<ColorFading>(std::vector<std::string>{"World 1", "Nowhere", "World 3"});
    EXPECT_EQ(fading.staggerRate(), 0.5F);
    EXPECT_EQ(fading.colors()[1], (Colour{0, 0, 0, 0}));
    frames(frames_per_transition + 1);
    expect_near(background.tint(), tagged("World 1", alpha));

    // Position 1 is the end of the row and so the last colour. The tint is checked with no frame
    // in between, so scrolling sets it directly and does not start a transition.
    fading.OnValueUpdated({1, 0}, true);
    expect_near(background.tint(), tagged("World 3", alpha));
}

TEST_F(Background, AColourTagPaintsItsElementWhenItStartsAndAMissingOneLeavesItsColour) {
    Image& tagged_image = add_image(scene, {}, Colour{0.5F, 0.5F, 0.5F, 1});
    tagged_image.node().add<ColorTag>("World 2");
    Image& untagged = add_image(scene, {}, Colour{0.5F, 0.5F, 0.5F, 1});
    // Differs from the tag above only in its small w. The table is searched with regard to case,
    // so this tag is missing and the grey stays.
    untagged.node().add<ColorTag>("world 2");
    // The tags paint when they start, which takes a frame, so the images still have their first
    // colour until here.
    frames();
    EXPECT_EQ(tagged_image.colour, tagged("World 2", 1));
    EXPECT_EQ(untagged.colour, (Colour{0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(Background, SharedElementsParkUnderItBetweenTheirScreensOnly) {
    UILevelGeneration& background = load();
    Node& first = world().add_scene("first");
    Node& second = world().add_scene("second");
    Node& element = first.add_child("coins");
    // Lists the screens that share the element. Between two of them it has to outlive the scene it
    // came from, so it waits under the background's node.
    element.add<SharedUI>(std::vector<std::string>{"first", "second"});
    element.set_position({10, 20, 0});

    EventsManager::Raise(StartTransitionToScreenEvent{"first"});
    EXPECT_EQ(element.parent(), &first) << "already there";
    // This screen is not on the element's list, so the element stays behind with the screen it
    // belongs to.
    EventsManager::Raise(StartTransitionToScreenEvent{"elsewhere"});
    EXPECT_EQ(element.parent(), &first);

    EventsManager::Raise(StartTransitionToScreenEvent{"second"});
    // The move to another parent keeps the place in the world, so the element does not jump on the
    // screen while the transition runs.
    EXPECT_EQ(element.parent(), &background.node());
    EXPECT_NEAR(element.world_position().x, 10, 1e-3);
    EXPECT_NEAR(element.world_position().y, 20, 1e-3);

    Node& screen = second.add_child("screen");
    screen.set_scale(2);
    // Makes the reset visible: on arrival the element's own scale must become 1, where keeping it
    // would leave 3. The screen's scale of 2 then applies to it as to the screen's other children.
    element.set_scale(3);
    EventsManager::Raise(OnNewScreenActiveEvent{"second", &screen});
    EXPECT_EQ(element.parent(), &screen);
    EXPECT_EQ(element.scale(), Vec3(1));
}

} // namespace
} // namespace zuv
