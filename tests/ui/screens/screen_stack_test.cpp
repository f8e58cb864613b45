/*
 * Moves screens on and off the screen stack, each in a scene of its own that is loaded next to the
 * others. A request for a new scene makes the active screen leave, and its callback runs when it
 * has left. The covered screen stays on the stack and returns when the one above is removed. The
 * stack is static, so the fixture resets it after each test.
 */
#include "engine/scene/world.h"
#include "support/test_engine.h"
#include "ui/screens/screen_stack.h"
#include "ui/screens/screen_zoom.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

class ScreenStack : public testing::Test, public TestEngine {
protected:
    ScreenStack() {
        for (const char* name : {"first", "second"}) {
            world().define_scene(name, [](Node& scene) { scene.add<GameUIScreen>(); });
        }
    }
    ~ScreenStack() override { ScreenStackManager::ResetStack(); }
};

TEST_F(ScreenStack, AScreenHidesUnderTheNextAndComesBackWhenThatOneIsRemoved) {
    scene.add<OpenScene>("first", true).OpenNewScene();
    frames();
    BaseUIScreen* first = ScreenStackManager::GetActiveScreen();
    ASSERT_NE(first, nullptr);

    std::string done;
    ScreenStackManager::OnNewSceneRequested("second", [&] { done += "left;"; });
    EXPECT_FALSE(first->StartRemoveScreenFromStack(true)) << "it is leaving already";
    // The callback only records that it ran, so the test loads the second scene itself.
    world().load_scene("second", World::Load::additive);
    frames();
    first->ReadyToRemoveScreen(); // as its zoom-out would at its end
    frames(2);
    EXPECT_EQ(done, "left;");
    // The callback is dropped after its one run; otherwise coming back and leaving again would
    // repeat it.
    EXPECT_TRUE(first->OnScreenClose.empty());
    EXPECT_FALSE(first->node().active());
    EXPECT_EQ(ScreenStackManager::size(), 2);

    ScreenStackManager::OnBackButtonPressed();
    frames(2);
    EXPECT_EQ(ScreenStackManager::size(), 1);
    EXPECT_EQ(ScreenStackManager::GetActiveScreen(), first);
    EXPECT_TRUE(first->node().active());
    EXPECT_EQ(world().find_scene("second"), nullptr);
    EXPECT_EQ(done, "left;");
}

TEST_F(ScreenStack, MenuScreensZoomOutForwardAndComeBackBackward) {
    world().define_scene("menu", [](Node& scene) { scene.add<PreGameUIScreen>(); });
    world().define_scene("next", [](Node& scene) { scene.add<PreGameUIScreen>(); });
    world().load_scene("menu", World::Load::additive);
    frames(70);
    auto* menu = ScreenStackManager::GetActiveScreen();
    const auto& zoom = *menu->node().get<UniformScaleSetter>();
    EXPECT_EQ(zoom.scale(), 1);

    ScreenStackManager::OnNewSceneRequested("next", [] { world().load_scene("next", World::Load::additive); });
    frames(60);
    // At 60 frames the zoom is under way from 1 to 6. Once it arrives, its direction flips, so the
    // next run plays back to 1.
    EXPECT_GT(zoom.scale(), 2);
    frames(70);
    EXPECT_EQ(zoom.scale(), 6);
    EXPECT_FALSE(zoom.forward());
    EXPECT_EQ(ScreenStackManager::size(), 2);

    frames(70);
    back_button_pressed(false);
    ScreenStackManager::OnBackButtonPressed();
    // Long enough for the upper screen to leave and for the menu to zoom back after it.
    frames(200);
    EXPECT_EQ(ScreenStackManager::size(), 1);
    EXPECT_EQ(ScreenStackManager::GetActiveScreen(), menu);
    EXPECT_EQ(zoom.scale(), 1);
    EXPECT_TRUE(zoom.forward());
}

} // namespace
} // namespace zuv
