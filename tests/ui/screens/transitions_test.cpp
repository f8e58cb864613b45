/*
 * Plays the menu camera's moves by hand and checks what the transition manager does at each point,
 * in what order and after how many frames. The fixture swaps three of the manager's callbacks for
 * ones that append a word to one shared string, so a single comparison shows both which calls were
 * made and how often. A typical test starts a move, reports the camera's arrival through a helper
 * and then advances frames. Menu state and callbacks are static, so tests set the indices they
 * depend on and put back what they change. The last test covers the game mask's fades and does not
 * use the manager.
 */
#include "core/status/open_menu.h"
#include "engine/widgets/rect.h"
#include "support/test_engine.h"
#include "ui/screens/game_mask.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/amounts.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using Move = Transition_Manager::Move;

class Transitions : public testing::Test, public TestEngine {
protected:
    // Members are initialised before this body, so the manager has already been added to the scene
    // when the reset runs. The callbacks capture the fixture and are valid only while it lives.
    Transitions() {
        Transition_Manager::reset();
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
        Rotate_main_menus::current_main_menu_index = 0;
        Transition_Manager::hands.setup_submenu = [this] { calls += "sub-menu;"; };
        Transition_Manager::hands.show_level_name = [this] { calls += "name;"; };
        Transition_Manager::hands.open_new_scene = [this] { calls += "scene;"; };
    }
    ~Transitions() override { Transition_Manager::reset(); }

    /// The camera arrives at its target layer.
    void arrive() {
        // The current layer is set before the manager is told, so it finds the camera already at
        // its target when it handles the arrival.
        Create_Main_Menu::current_menu_zoom_layer = Create_Main_Menu::target_menu_zoom_layer;
        manager.transition_finished();
    }

    Transition_Manager& manager = scene.add_child().add<Transition_Manager>();
    std::string calls;
};

TEST_F(Transitions, FromTheTitleOnlyAMenuTypeOpensAndOnlyOnce) {
    Create_Main_Menu::index_to_rotate_to = 0;
    manager.transition_started(Move::to_title);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 1);

    // Wedge 7 with menu 9 opens no sub-menu but raises the first global flag; the string compared
    // further down would show a call made here.
    Create_Main_Menu::index_to_rotate_to = 7;
    manager.transition_started(9);
    EXPECT_TRUE(Transition_Manager::MENU_LEVEL_GLOBAL_1);

    // The move itself opens the shop's sub-menu, and the explicit call after it must not open it
    // again: one "sub-menu;" covers both.
    Create_Main_Menu::index_to_rotate_to = 2;
    manager.transition_started(4);
    manager.go_to_menu_from_title();
    EXPECT_EQ(calls, "sub-menu;");
    EXPECT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::shop);
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 2);
}

TEST_F(Transitions, TheLevelOpensAHundredFramesAfterTheCameraArrives) {
    Create_Main_Menu::index_to_rotate_to = 0;
    manager.transition_started(2);
    arrive();
    manager.transition_started(Move::into_game);
    // These 30 frames pass before the arrival and must not count towards the wait. After it the
    // name appears on frame 10 and the scene opens on frame 101, as 9 + 1 + 90 + 1 shows.
    frames(30);
    arrive();
    frames(9);
    EXPECT_EQ(calls, "sub-menu;");
    frames();
    EXPECT_EQ(calls, "sub-menu;name;");
    frames(90);
    EXPECT_EQ(calls, "sub-menu;name;");
    frames();
    EXPECT_EQ(calls, "sub-menu;name;scene;");
    EXPECT_TRUE(Transition_Manager::MENU_LEVEL_GLOBAL_3);
    EXPECT_EQ(Create_Main_Menu::game_state, 2);
    // The field is static, so the test puts back 1 itself rather than leave 2 behind.
    Create_Main_Menu::game_state = 1;
}

TEST_F(Transitions, AutomaticNavigationAsksForTheLoginOnceAndEndsWhenItFails) {
    std::function<void(bool)> answer;
    int asked = 0;
    // The reply is kept instead of being called, which holds the login question open. During the
    // 30 frames that follow, navigation has to wait without asking again.
    Transition_Manager::hands.login_checks = [&](std::function<void(bool)> reply) {
        ++asked;
        answer = std::move(reply);
    };
    Rotate_main_menus::current_main_menu_index = 1;
    manager.auto_navigate(1, 0);
    frames(30);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(Transition_Manager::auto_nav);
    // A refusal ends the navigation at once, before another frame runs, and the later frames must
    // not restart it.
    answer(false);
    EXPECT_FALSE(Transition_Manager::auto_nav);
    frames(5);
    EXPECT_EQ(asked, 1);
}

TEST_F(Transitions, AutomaticNavigationTurnsTheWheelAndOpensTheMenuOnce) {
    manager.auto_navigate(6, 0);
    frames();
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 6);
    EXPECT_EQ(calls, "");
    // Nothing here turns the wheel, so the test moves its index. Until that index equals the
    // requested 6, the sub-menu stays closed; the ten frames afterwards show that it opens only
    // once.
    Rotate_main_menus::current_main_menu_index = 6;
    frames(10);
    EXPECT_EQ(calls, "sub-menu;");
    EXPECT_EQ(Create_Main_Menu::menu_type, Create_Main_Menu::MenuType::create);
    // The requested page 0 lands in slot 8, two above wedge 6. The same offset links wedge 2 to
    // menu 4 and wedge 1 to menu 3 in the other tests.
    EXPECT_EQ(Rotate_main_menus::sub_menu_index[8], 0);
    arrive();
    Rotate_main_menus::current_sub_menu_index = 0;
    frames();
    EXPECT_FALSE(Transition_Manager::auto_nav);
}

TEST_F(Transitions, AutomaticNavigationOnTheExplorePagesOnlyTurnsToThePage) {
    int asked = 0;
    Transition_Manager::hands.login_checks = [&](const std::function<void(bool)>& reply) {
        ++asked;
        reply(true);
    };
    Create_Main_Menu::index_to_rotate_to = 1;
    manager.transition_started(Move::into_game);
    manager.go_to_menu_from_title();
    arrive();
    // The wheel already stands at the requested wedge and the camera at layer 2, so only the page
    // is left to change. From the title the same wedge asks for the login; here the count stays 0.
    Rotate_main_menus::current_main_menu_index = 1;
    manager.auto_navigate(1, 3);
    frames(10);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Create_Main_Menu::target_menu_zoom_layer, 2);
    EXPECT_EQ(Rotate_main_menus::sub_menu_index[3], 3);
    // Navigation ends when the current page matches the requested one, not when the request is
    // stored in the slot.
    Rotate_main_menus::current_sub_menu_index = 3;
    frames();
    EXPECT_FALSE(Transition_Manager::auto_nav);
}

TEST_F(Transitions, ArrivingOnTheExploreOrCompetitionPagesShowsTheirCounter) {
    Node& likes = add_rect(scene).node();
    Node& deltas = add_rect(scene).node();
    auto& counters = scene.add_child().add<currency_alpha>(add_rect(scene).node(), likes, deltas);
    const struct {
        int wedge;
        int menu;
        bool likes_shown;
        bool deltas_shown;
    } cases[] = {{0, 2, false, false}, {1, 3, true, false}, {5, 7, false, true}};
    for (const auto& [wedge, menu, likes_shown, deltas_shown] : cases) {
        // Each case has to start with both counters hidden. Ten frames are enough for a counter
        // left visible by the previous case to fade out, which takes seven.
        Transition_Manager::reset();
        counters.hide_currency_likes();
        counters.hide_currency_deltas();
        frames(10);
        Create_Main_Menu::index_to_rotate_to = wedge;
        manager.transition_started(menu);
        manager.go_to_menu_from_title();
        arrive();
        frames(10);
        EXPECT_EQ(likes.active(), likes_shown) << "menu " << menu;
        EXPECT_EQ(deltas.active(), deltas_shown) << "menu " << menu;
    }
}

TEST_F(Transitions, TheGameMaskFadesAwayAndBackInOnce) {
    std::vector<game_mask_fadeout::FadeIn> completed;
    // The callback is static but captures a local vector, so it is cleared at the end of the test.
    game_mask_fadeout::fade_in_completed = [&](game_mask_fadeout::FadeIn type) { completed.push_back(type); };
    auto& mask = scene.add_child().add<game_mask_fadeout>(scene);
    // The mask starts opaque enough to need 36 frames to clear. Fading back in reports completion
    // on the ninth frame, and 20 further frames must not report it again.
    frames(35);
    EXPECT_GT(mask.alpha(), 0);
    frames();
    EXPECT_EQ(mask.alpha(), 0);

    mask.fade_in(game_mask_fadeout::FadeIn::leave_level);
    frames(8);
    EXPECT_TRUE(completed.empty());
    frames();
    EXPECT_EQ(completed, std::vector{game_mask_fadeout::FadeIn::leave_level});
    frames(20);
    EXPECT_EQ(completed.size(), 1U);
    game_mask_fadeout::fade_in_completed = {};
}

} // namespace
} // namespace zuv
