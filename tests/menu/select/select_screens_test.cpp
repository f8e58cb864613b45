#include "core/game/game_manager.h"
#include "core/level/level_array.h"
#include "core/solutions/developer_taps.h"
#include "core/solutions/solution_manager.h"
#include "core/status/current_popup.h"
#include "core/status/open_menu.h"
#include "core/status/scene_names.h"
#include "effects/colours/colour_tags.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "menu/pages/options_buttons.h"
#include "menu/select/level_select_manager.h"
#include "menu/select/world_select_manager.h"
#include "music/menu/menu_sounds.h"
#include "state/levels/worlds.h"
#include "state/store/progress.h"
#include "support/pop_up_stage.h"
#include "support/test_game.h"
#include "ui/background/ui_level_generation.h"
#include "ui/popups/stack.h"
#include "ui/screens/screen_stack.h"
#include "ui/texts/text_data.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zuv {
namespace {

Options carousel_options() {
    Options options;
    options.carousel = true;
    return options;
}

/// The game started on the select screens.
class SelectScreens : public testing::Test, public TestGame {
protected:
    SelectScreens() : TestGame(carousel_options()) { pass_the_first_intro(); }
    ~SelectScreens() override {
        WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE = 0;
        LevelSelectManager::MINIMUM_LEVEL_UNLOCK_VALUE = 0;
        ScreenStackManager::ResetStack();
    }

    /// Waits until the screen in that scene has zoomed in.
    Node& arrive(const char* scene_name) {
        frames(200);
        Node* scene = world().find_scene(scene_name);
        EXPECT_TRUE(scene) << scene_name;
        return *scene;
    }

    Node& open_world(int number) {
        EXPECT_TRUE(press("play"));
        const Node& worlds = arrive(scene_names::world_select);
        carousel(worlds, "worlds")
            .set_position(static_cast<float>(number - 1) /
                          static_cast<float>(SaveDataManager::GetNumberOfWorlds() - 1));
        frames(3);
        EXPECT_TRUE(press(fmt::format("world {}", number)));
        return arrive(scene_names::level_select);
    }

    /// Of the items of a carousel, "o" for an open one and "-" for a locked one.
    template <typename Open>
    static std::string openings(const Node& scene, const char* item, int count) {
        std::string shown;
        for (int i = 1; i <= count; ++i) {
            const Node* node = scene.find(fmt::format("{} {}", item, i));
            shown += !node ? "?" : node->get<Open>() ? "o" : "-";
        }
        return shown;
    }

    static bool sees(const std::string& text) {
        const auto texts = texts_on_screen();
        return std::ranges::find(texts, text) != texts.end();
    }

    static ScrollView& carousel(const Node& scene, const char* name) { return *scene.find(name)->get<ScrollView>(); }
};

// A fresh player has the first world and its first level open, the rest locked with what they need, and each
// carousel stands on what is open.
TEST_F(SelectScreens, AFreshPlayerHasTheFirstWorldAndItsFirstLevelOpen) {
    ASSERT_TRUE(press("play"));
    const Node& worlds = arrive(scene_names::world_select);
    const int world_count = SaveDataManager::GetNumberOfWorlds();
    EXPECT_EQ(openings<UnlockedWorldSelectButton>(worlds, "world", world_count),
              "o" + std::string(static_cast<std::size_t>(world_count - 1), '-'));
    EXPECT_TRUE(sees("10")) << "the second world names the completed levels it needs";
    EXPECT_FLOAT_EQ(carousel(worlds, "worlds").position(), 0);

    ASSERT_TRUE(press("world 1"));
    const Node& levels = arrive(scene_names::level_select);
    EXPECT_EQ(openings<LevelSelectButton>(levels, "level", 15), "o--------------");
    EXPECT_FLOAT_EQ(carousel(levels, "levels").position(), 0);
    EXPECT_TRUE(sees("0/15"));
}

// The background takes the tint of the world in view as the carousel moves.
TEST_F(SelectScreens, TheBackgroundFollowsTheWorldInView) {
    ASSERT_TRUE(press("play"));
    const Node& worlds = arrive(scene_names::world_select);
    carousel(worlds, "worlds").set_position(1.0F / static_cast<float>(SaveDataManager::GetNumberOfWorlds() - 1));
    frames(60);
    bool found = false;
    const Colour second = colour_from_tag("World 2", found);
    ASSERT_TRUE(found);
    const Colour tint = UILevelGeneration::Instance()->tint();
    EXPECT_FLOAT_EQ(tint.r, second.r);
    EXPECT_FLOAT_EQ(tint.g, second.g);
    EXPECT_FLOAT_EQ(tint.b, second.b);
}

// A finished world rests on its last level; in a world with one level left the carousel stands on that one, with
// every completed level and it open.
TEST_F(SelectScreens, TheLevelCarouselStandsOnTheFirstLevelNotCompleted) {
    SaveDataManager::complete_levels_for_demo();
    Node& finished = open_world(2);
    EXPECT_EQ(openings<LevelSelectButton>(finished, "level", 15), "ooooooooooooooo");
    const auto* screen = finished.find("page")->get<LevelSelectManager>();
    EXPECT_FLOAT_EQ(screen->previousUnlockScrollValue, 1);
    EXPECT_FLOAT_EQ(carousel(finished, "levels").position(), 1);

    ASSERT_TRUE(press("back"));
    const Node& worlds = arrive(scene_names::world_select);
    EXPECT_NEAR(carousel(worlds, "worlds").position(),
                1.0F / static_cast<float>(SaveDataManager::GetNumberOfWorlds() - 1), 1e-3F)
        << "the worlds stay where they were left";
    carousel(worlds, "worlds").set_position(0);
    frames(3);
    ASSERT_TRUE(press("world 1"));
    const Node& almost = arrive(scene_names::level_select);
    EXPECT_EQ(openings<LevelSelectButton>(almost, "level", 15), "ooooooooooooooo");
    EXPECT_FLOAT_EQ(carousel(almost, "levels").position(), 1);
    EXPECT_TRUE(sees("14/15"));
}

// The debug values open worlds and levels whatever the progress; a press on level 5 of world 2 plays it offline.
TEST_F(SelectScreens, TheUnlockValuesOpenWorldsAndLevelsToPlay) {
    WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE = 1;
    LevelSelectManager::MINIMUM_LEVEL_UNLOCK_VALUE = 5;
    GameManager::GAME_MODE = GAMEMODE::ONLINE;
    Node& levels = open_world(2);
    EXPECT_EQ(openings<LevelSelectButton>(levels, "level", 15), "ooooo----------");
    ScrollView& view = carousel(levels, "levels");
    view.set_position(4.0F / 14);
    frames(3);
    EXPECT_TRUE(sees("5"));
    EXPECT_TRUE(AUDIO_UI_play_controller::find()) << "the select screens have the menu's sounds";
    ASSERT_TRUE(press("level 5"));
    frames(200);
    EXPECT_FALSE(AUDIO_UI_play_controller::find()) << "a level in play has none of them";
    EXPECT_EQ(SaveDataManager::currentWorldIndex, 1);
    EXPECT_EQ(SaveDataManager::currentLvlIndex, 4);
    EXPECT_EQ(GameManager::GAME_MODE, GAMEMODE::OFFLINE);
    EXPECT_TRUE(world().find_scene(scene_names::game));
    EXPECT_TRUE(LevelSelectManager::level_started_here());

    EXPECT_TRUE(LevelSelectManager::return_from_level());
    frames(200);
    EXPECT_FALSE(world().find_scene(scene_names::game));
    EXPECT_TRUE(levels.find("page")->active());
    EXPECT_TRUE(AUDIO_UI_play_controller::find());
    EXPECT_FALSE(LevelSelectManager::return_from_level()) << "only once for each level started";
}

// The last level of a world, won from the level select: the results' next shows the world complete, its close goes
// on, and the player is back on the level select with the whole world done.
TEST_F(SelectScreens, AWorldFinishedFromTheLevelSelectComesBackToIt) {
    SaveDataManager::complete_levels_for_demo();
    Node& levels = open_world(1);
    ASSERT_TRUE(press("level 15"));
    frames(200);
    EXPECT_EQ(Create_Main_Menu::game_state, 2) << "the level counts as in play";
    const std::span<const int> taps = taps_of(Solution_Manager::solution_array_taps_);
    Solution_Manager::driven_taps.assign(taps.begin(), taps.end());
    key(Key::space);
    for (int frame = 0; frame < 3000 && POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::WIN_SCREEN;
         ++frame) {
        frames();
    }
    Solution_Manager::driven_taps.clear();
    ASSERT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::WIN_SCREEN);
    frames(360);

    ASSERT_TRUE(press("next"));
    frames(60);
    EXPECT_TRUE(sees(Text_Data::NOTIFICATIONS_world_complete)) << "the world's end is announced";
    ASSERT_TRUE(press("beside"));
    frames(400);
    EXPECT_FALSE(world().find_scene(scene_names::game));
    EXPECT_TRUE(levels.find("page")->active());
    EXPECT_TRUE(sees("15/15"));
    EXPECT_EQ(Create_Main_Menu::game_state, 1);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EMPTY);
}

// The worlds and their levels share one back control: it waits on the background while the pages zoom, comes onto
// the page that arrives, and outlives the level select's scene.
TEST_F(SelectScreens, TheWorldsAndTheirLevelsShareOneBackControl) {
    ASSERT_TRUE(press("play"));
    Node& worlds = arrive(scene_names::world_select);
    const Ref<Node> back = worlds.find("shared controls");
    ASSERT_TRUE(back);
    const auto on = [&back](const char* scene_name) { return back && back->scene().name() == scene_name; };

    ASSERT_TRUE(press("world 1"));
    frames(5);
    EXPECT_TRUE(on(scene_names::ui_background)) << "on its way";
    Node& levels = arrive(scene_names::level_select);
    EXPECT_TRUE(on(scene_names::level_select));
    EXPECT_EQ(back->parent(), levels.find("page"));

    ASSERT_TRUE(press("back"));
    frames(5);
    EXPECT_TRUE(on(scene_names::ui_background)) << "on its way back";
    arrive(scene_names::world_select);
    EXPECT_FALSE(world().find_scene(scene_names::level_select));
    EXPECT_TRUE(on(scene_names::world_select));
    ASSERT_TRUE(press("world 1"));
    arrive(scene_names::level_select);
    EXPECT_TRUE(on(scene_names::level_select)) << "and again";
}

// Escape goes back as the back control does, from the levels to the worlds to the start screen, where it offers to
// quit as the title wheel does.
TEST_F(SelectScreens, EscapeGoesBackAndOnTheStartScreenOffersToQuit) {
    open_world(1);
    key(Key::escape);
    const Node& worlds = arrive(scene_names::world_select);
    EXPECT_FALSE(world().find_scene(scene_names::level_select));
    EXPECT_TRUE(worlds.find("page")->active());
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EMPTY) << "no question on the way";

    key(Key::escape);
    frames(250);
    EXPECT_FALSE(world().find_scene(scene_names::world_select));
    EXPECT_TRUE(sees("zuv"));
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::EMPTY);
    key(Key::escape);
    frames(30);
    EXPECT_EQ(POP_UP_generic::current_popup, POP_UP_generic::POPUP_TYPE::QUESTION);
    EXPECT_TRUE(press("no"));
}

// The options page's debug step moves the world unlock value either way, within the worlds there are.
TEST_F(SelectScreens, TheWorldStepStaysWithinTheWorlds) {
    const int worlds = SaveDataManager::GetNumberOfWorlds();
    struct Case {
        int start, direction, result;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{0, -1, 0}, Case{worlds, 1, worlds}, Case{3, -2, 1}}) {
        WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE = c.start;
        Button_Controller_Settings::OnWorldIndexDirection(c.direction);
        EXPECT_EQ(WorldSelectManager::MINIMUM_WORLD_UNLOCK_VALUE, c.result) << c.start << " " << c.direction;
    }
}

} // namespace
} // namespace zuv
