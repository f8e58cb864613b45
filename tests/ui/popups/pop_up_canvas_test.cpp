#include "engine/scene/world.h"
#include "support/test_engine.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using enum POP_UP_generic::POPUP_TYPE;

/// The engine as the game starts it: no scene stands until the end of the first frame.
class PopUpCanvas : public testing::Test, public Headless<Engine> {
protected:
    PopUpCanvas() : Headless({.screen_size = {640, 1136}}) {
        POP_UP_generic::reset_stack();
        world().define_scene("menu", [](Node&) {});
        world().define_scene("level", [](Node&) {});
        world().load_scene("menu");
    }
    ~PopUpCanvas() override { POP_UP_generic::reset_stack(); }

    static bool within_scene(const Node& node, std::string_view name) {
        const Node* scene = world().find_scene(name);
        return scene && node.is_within(*scene);
    }
};

TEST_F(PopUpCanvas, APopUpAskedForBeforeAnySceneWaitsForTheFirstAndGoesWithIt) {
    const PopUp early = open_panel(SETTINGS_video, PanelTemplate::small);
    const Ref<Node> early_fade = &early.back_fade;
    EXPECT_FALSE(early.back_fade.active_in_hierarchy());

    frames(2);
    ASSERT_TRUE(early_fade);
    EXPECT_TRUE(within_scene(*early_fade, "menu"));
    EXPECT_TRUE(early_fade->active_in_hierarchy());
    EXPECT_FALSE(world().persistent().find("Pop-up canvas"));

    // Later pop-ups join it in the scene rather than in a layer of their own that outlives it.
    const PopUp later = open_panel(SETTINGS_controls, PanelTemplate::small);
    const Ref<Node> later_fade = &later.back_fade;
    EXPECT_EQ(later.back_fade.parent(), early_fade->parent());

    world().load_scene("level");
    frames(2);
    EXPECT_FALSE(early_fade);
    EXPECT_FALSE(later_fade);
    const PopUp in_level = open_panel(SETTINGS_video, PanelTemplate::small);
    EXPECT_TRUE(within_scene(in_level.back_fade, "level"));
    frames(30);
    EXPECT_TRUE(in_level.animator.fully_open());
}

} // namespace
} // namespace zuv
