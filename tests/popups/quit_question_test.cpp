#include "engine/engine.h"
#include "support/fresh_menus.h"
#include "support/test_game.h"
#include "ui/popups/stack.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// On the title wheel the back key asks whether to quit: no goes on, yes quits.
TEST(QuitQuestion, TheBackKeyOnTheTitleWheelAsksAndYesQuits) {
    const FreshMenus fresh;
    TestGame game;
    game.pass_the_first_intro();
    game.key(Key::escape);
    game.frames(20);
    ASSERT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::QUESTION);
    ASSERT_TRUE(game.press("no"));
    game.frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EMPTY);
    EXPECT_FALSE(engine().quitting());
    game.key(Key::escape);
    game.frames(20);
    ASSERT_TRUE(game.press("yes"));
    EXPECT_TRUE(engine().quitting());
}

} // namespace
} // namespace zuv
