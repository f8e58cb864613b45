#pragma once

#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "engine/widgets/inspection.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace zuv {

/// A game on the first level of the first world, played from the menu up to its results.
class BuiltInWin : public testing::Test {
protected:
    BuiltInWin() {
        game.pass_the_first_intro();
        game.open_from_the_menu(1);
    }
    ~BuiltInWin() override { Solution_Manager::driven_taps.clear(); }

    /// Starts an attempt and plays until the results screen is up.
    void win() {
        game.frames(30);
        game.key(Key::space);
        for (int frame = 0; frame < 2000 && POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::WIN_SCREEN;
             ++frame) {
            game.frames();
        }
        ASSERT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::WIN_SCREEN);
    }

    static bool sees(std::string_view words) {
        return std::ranges::any_of(inspect_screen().texts,
                                   [words](const auto& shown) { return shown.text.find(words) != std::string::npos; });
    }

    /// Until the reveal has shown everything it will.
    void watch_the_reveal() { game.frames(360); }

    const TemporaryFolder folder;
    TestGame game{{.data_dir = folder.path()}};
};

} // namespace zuv
