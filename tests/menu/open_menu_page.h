#pragma once

#include "core/status/open_menu.h"
#include "engine/platform/platform.h"
#include "engine/widgets/inspection.h"
#include "menu/menu_steps.h"
#include "support/fresh_menus.h"
#include "support/test_game.h"
#include "ui/screens/transitions.h"
#include "ui/widgets/intro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace zuv {

/// Turns the open sub-menu by one page as a finger does, by a drag across the top of the screen: to the left for
/// the next page, to the right for the one before. A phone shows no arrows beside a page.
inline void step_page(TestGame& game, int by) {
    const auto size = static_cast<Vec2>(platform().screen_size());
    const float from = size.x * (by > 0 ? 0.7F : 0.3F);
    const float to = size.x * (by > 0 ? 0.3F : 0.7F);
    game.drag({from, size.y * 0.12F}, {to, size.y * 0.12F}, 10);
    game.frames(10);
}

/// Turns the title wheel by its arrows until that wedge is at the top, where a press enters it, and presses it.
inline void turn_to_and_press(TestGame& game, std::string_view wedge) {
    const auto& names = Create_Main_Menu::wedge_names;
    const auto index = static_cast<int>(std::ranges::find(names, wedge) - names.begin());
    while (Create_Main_Menu::index_to_rotate_to != index) {
        ASSERT_TRUE(game.press("right"));
        game.frames(10);
    }
    game.frames(40);
    ASSERT_TRUE(game.press(wedge));
}

/// Opens the wheel behind that title wedge on the given page, from a fresh start.
inline void open_menu_page(TestGame& game, std::string_view wedge, int page) {
    game.pass_the_first_intro();
    ASSERT_NO_FATAL_FAILURE(turn_to_and_press(game, wedge));
    game.frames(60);
    for (int step = 0; step < page; ++step) {
        step_page(game, 1);
    }
}

/// A first visit to the create wheel is greeted by what it is for, then asked whether to take the tutorial: no.
inline void decline_the_create_tutorial(TestGame& game) {
    ASSERT_TRUE(game.press("beside"));
    game.frames(30);
    ASSERT_TRUE(game.press("no"));
    game.frames(30);
}

inline bool on_screen(std::string_view text) {
    const ScreenContents contents = inspect_screen();
    return std::ranges::any_of(contents.texts, [&](const auto& shown) { return shown.text == text; });
}

} // namespace zuv
