#include "engine/scene/events.h"
#include "engine/widgets/inspection.h"
#include "popups/profile_colours/profile_colours.h"
#include "popups/purchases/confirm_purchase_popup.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/state_events.h"
#include "state/store/account.h"
#include "state/store/currencies.h"
#include "state/store/settings.h"
#include "state/store/unlocks.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/widgets/unlock_celebration.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;

class ProfileColours : public testing::Test, public TestEngine {
protected:
    ProfileColours() {
        SaveDataManager::start_up();
        reset_stack();
        fill_standard_close_rules();
        fill_standard_close_actions();
        fill_purchase_pop_ups();
        fill_profile_colours();
        scene.add_child().add<Congratulations>(scene);
    }
    ~ProfileColours() override {
        reset_stack();
        RemoteVariables::GOD_OF_OLYMPUS.reset();
        GameServiceManager::playerName.clear();
        last_scroll_pos_profile_colours = 1;
    }

    void open() {
        create_my_level_colours_popup(false, false);
        frames(20);
    }
    static std::optional<bool> on(std::string_view name) {
        const ScreenContents contents = inspect_screen();
        const auto* control = contents.control(name);
        return control ? control->on : std::nullopt;
    }
};

// With the first colour of all chosen, which is never offered, no toggle is on; the title holder's colour is a
// locked one for everybody but the title holder.
TEST_F(ProfileColours, OwnedColoursAreTogglesAndTheTitleHoldersIsHis) {
    open();
    EXPECT_EQ(on("colour 10"), false);
    reset_stack();
    fill_standard_close_rules();
    // The title holder's colour is the last, at the bottom of the list.
    last_scroll_pos_profile_colours = 0;
    open();
    EXPECT_TRUE(inspect_screen().control("locked colour 17"));
    reset_stack();
    fill_standard_close_rules();

    GameServiceManager::playerName = "holder";
    RemoteVariables::GOD_OF_OLYMPUS = "holder";
    SaveDataManager::unlock_profile_colours(12);
    open();
    EXPECT_EQ(on("colour 17"), false);
    ASSERT_TRUE(press("colour 17"));
    EXPECT_EQ(SaveDataManager::MY_LEVELS_COLOUR_INDEX, 17);
    int applied = 0;
    EventsManager::AddListener<MyLevelsColourChangedEvent>(scene, [&applied] { ++applied; });
    ASSERT_TRUE(press("colour 12"));
    EXPECT_EQ(SaveDataManager::MY_LEVELS_COLOUR_INDEX, 12);
    EXPECT_EQ(applied, 1) << "only the colour chosen is applied, not the one that its choice turns off";
    EXPECT_EQ(on("colour 17"), false);
}

// A colour bought for deltas is celebrated, and the list, built again where it was, shows it chosen.
TEST_F(ProfileColours, ABoughtColourIsChosenInTheRebuiltList) {
    SaveDataManager::add_deltas(30 - SaveDataManager::DELTAS);
    open();
    ASSERT_TRUE(press("locked colour 6"));
    frames(20);
    ASSERT_TRUE(press("buy"));
    frames(60);
    EXPECT_EQ(SaveDataManager::DELTAS, 0);
    EXPECT_EQ(current_popup, POPUP_TYPE::MY_LEVELS_COLOURS);
    EXPECT_EQ(on("colour 6"), true);
}

} // namespace
} // namespace zuv
