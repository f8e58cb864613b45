#include "core/status/scene_names.h"
#include "engine/scene/world.h"
#include "menu/main_menu.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zuv
