#include "core/status/scene_names.h"
#include "core/status/screen_shape.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "menu/main_menu.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <utility>

namespace zuv {
namespace {

// Phone players who have completed twenty levels turn the wheel by hand; the desktop edition always has arrows.
TEST(TitleWheel, TheArrowsGoAtTwentyCompletionsOnPhones) {
    struct Case {
        int completed;
        bool desktop;
        bool arrows;
    };
    TestGame game;
    game.pass_the_first_intro();
    const bool edition = SaveDataManager::STEAM_VERSION;
    for (const Case& c : {Case{19, false, true}, {20, false, false}, {20, true, true}}) {
        SaveDataManager::STATS_num_levels_completed = c.completed;
        SaveDataManager::STEAM_VERSION = c.desktop;
        world().load_scene(scene_names::menu);
        game.frames(2);
        EXPECT_EQ(Main_menu::find()->node().find("Arrows") != nullptr, c.arrows) << c.completed << " " << c.desktop;
    }
    SaveDataManager::STEAM_VERSION = edition;
    SaveDataManager::STATS_num_levels_completed = 0;
}

// On a phone the arrows give way to a sub-menu's page, which fills the width; in landscape they stand beside every
// wheel of several pages while it is at rest.
TEST(TitleWheel, OnAPhoneTheArrowsStandOnlyBesideTheTitleWheel) {
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        const FreshMenus fresh;
        Options options;
        options.phone = phone;
        TestGame game(options);
        game.pass_the_first_intro();
        const Node& arrows = *Main_menu::find()->node().find("Arrows");
        EXPECT_TRUE(arrows.active());
        ASSERT_TRUE(game.press("play"));
        game.frames(60);
        EXPECT_EQ(arrows.active(), !phone);
        ASSERT_TRUE(game.press("back"));
        game.frames(60);
        EXPECT_TRUE(arrows.active());
    }
}

// The title's index dots stand under the wedge's name, except on a wide portrait screen, which has no room for them.
TEST(TitleWheel, AWidePortraitScreenHasNoTitleDots) {
    TestGame game;
    game.pass_the_first_intro();
    EXPECT_NE(Main_menu::find()->node().find("title dots"), nullptr);
    for (const auto& [size, dots] : {std::pair{IVec2(1280, 720), true}, std::pair{IVec2(576, 1024), true},
                                     std::pair{IVec2(540, 1170), true}, std::pair{IVec2(768, 1024), false}}) {
        UI_layout::measure_screen(size);
        EXPECT_EQ(title_index_bar_shown(), dots) << size.x << "x" << size.y;
    }
    UI_layout::measure_screen(platform().screen_size());
}

// The desktop's keys: the arrows step the wheel, though not behind the intro, and the action key enters the wedge
// that the wheel rests on, never while it still turns after a step, and never from a sub-menu.
TEST(TitleWheel, TheDesktopKeysStepAndEnterOnlyAWheelAtRest) {
    using Create_Main_Menu::MenuType;
    TestGame game;
    const bool edition = std::exchange(SaveDataManager::STEAM_VERSION, true);
    game.frames(20);
    ASSERT_TRUE(game.press("accept"));
    game.frames(100);
    game.key(Key::right);
    game.frames(2);
    game.frames(TestGame::intro_frames - 100);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 0) << "the title opens on the play wedge";

    game.key(Key::right);
    game.key(Key::right);
    game.key(Key::up);
    game.frames(2);
    EXPECT_EQ(Create_Main_Menu::index_to_rotate_to, 2);
    EXPECT_EQ(Create_Main_Menu::menu_type, MenuType::title) << "the wheel is still turning";
    game.frames(60);
    game.key(Key::up);
    game.frames(60);
    EXPECT_EQ(Create_Main_Menu::menu_type, MenuType::shop);
    game.key(Key::up);
    game.frames(60);
    EXPECT_EQ(Create_Main_Menu::menu_type, MenuType::shop) << "the key never leaves a sub-menu";
    SaveDataManager::STEAM_VERSION = edition;
}

} // namespace
} // namespace zuv
