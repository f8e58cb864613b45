/*
 * Checks small single-purpose widgets by advancing frames and reading the opacity, scale or active
 * state they leave on a node. Some of them follow static menu state, which the tests set directly
 * and then restore.
 */
#include "core/status/open_menu.h"
#include "support/test_engine.h"
#include "ui/widgets/small_widgets.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

class SmallWidgets : public testing::Test, public TestEngine {
protected:
    /// The frames until the node is gone.
    int frames_until_gone(Node& node) {
        Ref<Node> alive = &node;
        int count = 0;
        // The reference empties when the node is destroyed. The limit of 1000 turns a node that
        // never goes into a failed comparison instead of an endless loop.
        while (alive && count < 1000) {
            frames();
            ++count;
        }
        return count;
    }
};

TEST_F(SmallWidgets, FadesEndWhenTheyShould) {
    EXPECT_EQ(frames_until_gone(scene.add_child().add<alpha_fade_out>().node()), 48);

    auto& pop_up = scene.add_child().add<alpha_pop_ups>();
    frames(5);
    EXPECT_FLOAT_EQ(pop_up.node().get<Group>()->alpha(), 1);
    // The pop-up is fully opaque within five frames, but fading out ends by destroying its node,
    // on the sixth.
    pop_up.fade_out();
    EXPECT_EQ(frames_until_gone(pop_up.node()), 6);
}

TEST_F(SmallWidgets, APopInSettlesAndACoverFollowsTheCamera) {
    Node& node = scene.add_child();
    // The scale is set before the widget is added, because the pop-in is relative to it: it starts
    // at 2 × 1.3 = 2.6 and settles back at 2.
    node.set_scale(2);
    node.add<Change_scale>();
    EXPECT_FLOAT_EQ(node.scale().x, 2.6F);
    frames(40);
    EXPECT_NEAR(node.scale().x, 2, 1e-4);

    auto& cover = scene.add_child().add<alpha_menus_fader>();
    // The cover follows the target layer, not the camera's current one: it turns opaque for layer
    // 3 and clears for layer 2.
    Create_Main_Menu::target_menu_zoom_layer = 3;
    frames(10);
    EXPECT_NEAR(cover.node().get<Group>()->alpha(), 1, 1e-5);
    Create_Main_Menu::target_menu_zoom_layer = 2;
    frames(5);
    EXPECT_NEAR(cover.node().get<Group>()->alpha(), 0, 1e-5);
    Create_Main_Menu::target_menu_zoom_layer = 0;
}

TEST_F(SmallWidgets, LoadingFlashesEveryThirtyFrames) {
    auto& pulse = scene.add_child().add<loading_pulsing>();
    frames(29);
    EXPECT_FLOAT_EQ(pulse.node().get<Group>()->alpha(), 0.2F);
    // The opacity is down to 0.2 after 29 frames, and the thirtieth brings it back to 0.95.
    frames();
    EXPECT_FLOAT_EQ(pulse.node().get<Group>()->alpha(), 0.95F);
}

TEST_F(SmallWidgets, TheTitleRisesFourFramesLateTheFirstTime) {
    auto& title = scene.add_child().add<Alpha_zuv_title>(true, false);
    const Group& group = *title.node().get<Group>();
    // The title stays invisible for four frames, then needs four more, so it is still partly
    // transparent after seven and opaque on the eighth.
    frames(4);
    EXPECT_EQ(group.alpha(), 0);
    frames(3);
    EXPECT_LT(group.alpha(), 1);
    frames();
    EXPECT_EQ(group.alpha(), 1);
}

TEST_F(SmallWidgets, TheMenusCanvasesFollowTheGameState) {
    Node& canvas = scene.add_child("menu canvas");
    scene.add_child().add<Active_Inactive>(std::vector<Ref<Node>>{&canvas});
    Create_Main_Menu::game_state = 2;
    frames();
    EXPECT_FALSE(canvas.active());
    // Going back to state 1 both shows the canvas again and leaves the static state as later tests
    // expect it.
    Create_Main_Menu::game_state = 1;
    frames();
    EXPECT_TRUE(canvas.active());
}

} // namespace
} // namespace zuv
