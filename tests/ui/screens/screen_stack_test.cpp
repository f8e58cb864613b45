#include "engine/scene/world.h"
#include "support/test_engine.h"
#include "ui/screens/screen_stack.h"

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
    world().load_scene("first", World::Load::additive);
    frames();
    BaseUIScreen* first = ScreenStackManager::GetActiveScreen();
    ASSERT_NE(first, nullptr);

    std::string done;
    ScreenStackManager::OnNewSceneRequested("second", [&] { done += "left;"; });
    EXPECT_FALSE(first->StartRemoveScreenFromStack(true)) << "it is leaving already";
    world().load_scene("second", World::Load::additive);
    frames();
    first->ReadyToRemoveScreen(); // as its zoom-out would at its end
    frames(2);
    EXPECT_EQ(done, "left;");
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

} // namespace
} // namespace zuv
