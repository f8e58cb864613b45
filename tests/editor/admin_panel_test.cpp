/*
 * Builds the administrator's panel on a test canvas, works it by clicks on its named controls, and
 * checks the globals, the level header and the texts on screen. The fixture puts the game in the
 * state in which the panel can be reached. After each click a frame has to pass before the result
 * can be read, which press takes care of.
 */
#include "core/status/open_menu.h"
#include "core/status/test_play.h"
#include "editor/admin/admin_panel.h"
#include "editor/level_model.h"
#include "editor/level_options.h"
#include "engine/platform/platform.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspection.h"
#include "state/start_up.h"
#include "support/test_engine.h"
#include "ui/screens/transitions.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zuv {
namespace {

using namespace LevelEditorLevelGenerator;

// The panel reads globals that outlive a test, so the constructor sets the ones it depends on and
// the destructor puts them back for whichever test runs next.
class AdminPanel : public testing::Test, public TestEngine {
protected:
    AdminPanel() {
        SaveDataManager::start_up();
        GenerateLevel();
        worldIndex = 0;
        levelIndex = 0;
        GlobalSettings::IS_ADMIN = true;
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::create;
        Transition_Manager::TRANSITIONING = false;
    }
    ~AdminPanel() override {
        GlobalSettings::IS_ADMIN = false;
        Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::title;
        Transition_Manager::TRANSITIONING = true;
        // The option control moves this selection, and a later test has to start from the first
        // option again.
        daily_challenge_option = 0;
    }

    // Adds a new canvas at each call, so a test can build again after changing a global that is
    // read only while building.
    void build() {
        Node& canvas = scene.add_child("Canvas");
        canvas.add<OverlayCanvas>(Vec2(640, 1136), 0.55F);
        build_editor_admin_panel(canvas);
        frames(2);
    }

    // Looks the control up anew each time, since a press may move or hide others. A missing
    // control ends this function but not the test that called it.
    void press(std::string_view name) {
        const ScreenContents screen = inspect_screen();
        const auto* control = screen.control(name);
        ASSERT_NE(control, nullptr) << name;
        click(control->point);
        frames(1);
    }

    // Compares the whole text, so a longer label that merely contains the words does not count.
    static bool shows(std::string_view words) {
        return std::ranges::any_of(inspect_screen().texts, [&](const auto& shown) { return shown.text == words; });
    }
    // The save button stands for the whole panel.
    static bool reachable() { return inspect_screen().control("admin save") != nullptr; }
};

// Only the administrator's game builds the panel, and it can be reached only once the camera stands at the editor
// and while it is not folded.
TEST_F(AdminPanel, ShowsOnlyAtTheEditorOfTheAdministratorsGame) {
    GlobalSettings::IS_ADMIN = false;
    build();
    EXPECT_FALSE(reachable());

    GlobalSettings::IS_ADMIN = true;
    // Setting the flag is not enough, as it decides whether the panel is built at all.
    build();
    EXPECT_TRUE(reachable());
    press("admin fold");
    EXPECT_FALSE(reachable()) << "folded under its tab";
    press("admin fold");
    EXPECT_TRUE(reachable());
    Transition_Manager::TRANSITIONING = true;
    frames(1);
    EXPECT_FALSE(reachable()) << "the camera is still flying";
    Transition_Manager::TRANSITIONING = false;
    Create_Main_Menu::menu_type = Create_Main_Menu::MenuType::shop;
    frames(1);
    EXPECT_FALSE(reachable());
}

// Each control reaches the level's header and shows what it stored, also for the second option. The selectors start
// from the codes that the level holds.
TEST_F(AdminPanel, ItsControlsWriteTheHeaderAndShowIt) {
    // Fills both options, three entries each, with 1, so that a single step up gives 2 in either.
    std::fill_n(levelArray.begin() + level_index::daily_options, 2 * 3, 1);
    build();
    struct Case {
        const char* control;
        int entry;
        int value;
        const char* shown;
    };
    constexpr int second = level_index::daily_options + 3;
    // The order matters, for each press builds on the ones before: the type goes from 1 to 2 and
    // back, and after the step to the second option the same type button changes that option's
    // entry instead.
    const Case cases[] = {
        {"admin type +", level_index::daily_options, 2, "time"},
        {"admin type -", level_index::daily_options, 1, "taps"},
        {"admin bits +", level_index::daily_options + 1, 2, "0.75 x bits"},
        {"admin target +", level_index::daily_options + 2, 2, "x 1.1"},
        {"admin option +", second, 1, "type 1"},
        {"admin type +", second, 2, "type 2"},
        {"admin clear", second, 0, "type 0"},
        {"admin taps -", level_index::taps_target, -1, "-1"},
        {"admin time +", level_index::time_target, 10, "10"},
    };
    for (const Case& c : cases) {
        // A control that cannot be found changes nothing, and the checks below then report the
        // wrong value too.
        press(c.control);
        EXPECT_EQ(levelArray[static_cast<std::size_t>(c.entry)], c.value) << c.control;
        EXPECT_TRUE(shows(c.shown)) << c.control << " should show " << c.shown;
    }
    EXPECT_EQ(levelArray[second + 1], 1) << "clearing leaves the bits rule";
}

// The places step within their range, the download labels follow them, and the level file goes to the data folder.
TEST_F(AdminPanel, StepsThePlacesAndSavesTheLevelFile) {
    build();
    // Two presses more than the range allows: from 0 the world stops at -5.
    for (int press_count = 0; press_count < 7; ++press_count) {
        press("admin world -");
    }
    EXPECT_EQ(worldIndex, -5);
    EXPECT_TRUE(shows("RESERVE"));
    // Level 0 is the lowest, so this press does nothing and the two that follow lead to 2; without
    // the stop they would lead to 1.
    press("admin level -");
    press("admin level +");
    press("admin level +");
    EXPECT_EQ(levelIndex, 2);
    EXPECT_TRUE(shows("RESERVE / 2"));

    SetWedge(static_cast<int>(CELL_ID::NORMAL), level_index::first_cell);
    press("admin save");
    // The file is named after the chosen level, which is 2 by now.
    EXPECT_TRUE(std::filesystem::exists(platform().data_folder() / "2.txt"));
    press("admin load");
    EXPECT_EQ(levelArray[level_index::first_cell], static_cast<int>(CELL_ID::NORMAL))
        << "the reserve world has no third level, so nothing is loaded";
}

} // namespace
} // namespace zuv
