/*
 * Drives the instant replay pop-up by pressing controls by name and reading back the global
 * choice, the game's speed and the pop-up stack. The fixture puts those globals into a known state
 * before each test, and a test sets any further ownership before it opens the pop-up. Camera and
 * slow motion are kept in separate indices, so the tests check them separately.
 */
#include "core/status/open_menu.h"
#include "engine/time/game_time.h"
#include "engine/widgets/inspection.h"
#include "popups/catalogue_connections.h"
#include "popups/instant_replay/instant_replay.h"
#include "state/start_up.h"
#include "state/store/settings.h"
#include "state/store/unlocks.h"
#include "support/pop_up_stage.h"
#include "support/test_engine.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/unlock_celebration.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using namespace POP_UP_generic;
using namespace SaveDataManager;

class InstantReplay : public testing::Test, public TestEngine {
protected:
    InstantReplay() {
        SaveDataManager::start_up();
        Text_Data::SET_UP_ALL_TEXT(1);
        reset_stack();
        fill_standard_close_rules();
        instant_replay_effects_unlocked_int = {};
        // Item 0 is the one owned at the start and also the one chosen, so a test that needs
        // another owned must set its entry to 1 itself.
        instant_replay_effects_unlocked_int[0] = 1;
        INSTANT_REPLAY_INDEX = 0;
        INSTANT_REPLAY_SPEED_INDEX = 0;
    }
    ~InstantReplay() override {
        reset_stack();
        // The game's time outlives the fixture, so a test that stops while slow motion is on would
        // otherwise leave later tests running at 0.5.
        game_time().set_scale(1);
    }

    void open() {
        create_instant_replay_popup(false, false);
        frames(opening_frames);
    }

    /// The names of the replay options that a pointer reaches, in the order they stand.
    static std::vector<std::string> options() {
        std::vector<std::string> names;
        for (const auto& control : inspect_screen().controls) {
            if (control.name.starts_with("replay ")) {
                // Drops the seven characters of "replay ", the space included, which leaves the
                // bare label to compare with the text table.
                names.push_back(control.name.substr(7));
            }
        }
        return names;
    }
};

TEST_F(InstantReplay, ShowsTheSixCamerasAndTheSlowMotion) {
    open();
    const auto& labels = Text_Data::EDITOR_select_effects_cameras;
    // The match ignores order, but an extra, absent or repeated option fails it.
    EXPECT_THAT(options(), testing::UnorderedElementsAre(labels[0], labels[8], labels[12], labels[10], labels[9],
                                                         labels[11], labels[slow_motion_item]));
}

// One camera is chosen at a time, and a choice holds at once; one not owned only offers itself for sale.
TEST_F(InstantReplay, ChoosingACameraHoldsAtOnceAndOneNotOwnedIsNotChosen) {
    // Cameras 0 and 8 are now owned and 10 is not, so the presses below cover both outcomes.
    instant_replay_effects_unlocked_int[8] = 1;
    open();
    const auto& labels = Text_Data::EDITOR_select_effects_cameras;
    ASSERT_TRUE(press("replay " + labels[8]));
    EXPECT_EQ(INSTANT_REPLAY_INDEX, 8);
    ASSERT_TRUE(press("replay " + labels[10]));
    EXPECT_EQ(INSTANT_REPLAY_INDEX, 8);
    EXPECT_EQ(current_popup, POPUP_TYPE::CONFIRM_PURCHASE) << "one not owned is offered";
    frames(opening_frames);
    close_pop_up();
    frames(3 * opening_frames);
    ASSERT_TRUE(press("replay " + labels[0]));
    EXPECT_EQ(INSTANT_REPLAY_INDEX, 0);
    // Unlike slow motion, a second press does not switch the camera off.
    ASSERT_TRUE(press("replay " + labels[0]));
    EXPECT_EQ(INSTANT_REPLAY_INDEX, 0) << "a camera stays chosen";
}

TEST_F(InstantReplay, OwnedSlowMotionHalvesTheGamesSpeedAtOnceAndBack) {
    instant_replay_effects_unlocked_int[slow_motion_item] = 1;
    open();
    const std::string slow = "replay " + Text_Data::EDITOR_select_effects_cameras[slow_motion_item];
    ASSERT_TRUE(press(slow));
    // Index 1 goes with a scale of 0.5 and index 0 with 1; no frames run between the press and the
    // check.
    EXPECT_EQ(game_time().scale(), 0.5F);
    EXPECT_EQ(INSTANT_REPLAY_SPEED_INDEX, 1);
    ASSERT_TRUE(press(slow));
    EXPECT_EQ(game_time().scale(), 1.0F);
    EXPECT_EQ(INSTANT_REPLAY_SPEED_INDEX, 0);
}

TEST_F(InstantReplay, TheCloseButtonWaitsForTheMenusToTakePresses) {
    open();
    Create_Main_Menu::play_button_active = false;
    // The press itself still succeeds while the flag is false; only the closing is held back.
    ASSERT_TRUE(press("close"));
    EXPECT_EQ(current_popup, POPUP_TYPE::INSTANT_REPLAY);
    Create_Main_Menu::play_button_active = true;
    ASSERT_TRUE(press("close"));
    EXPECT_EQ(current_popup, POPUP_TYPE::EMPTY);
}

// After a purchase the celebration builds the pop-up again in place, with the bought camera owned and chosen.
TEST_F(InstantReplay, ABoughtCameraShowsInThePopUpBuiltAgain) {
    connect_pop_up_catalogue();
    auto& celebration = scene.add_child().add<Congratulations>(scene.add_child());
    open();
    instant_replay_effects_unlocked_int[9] = 1;
    // Ownership and choice are set by hand because no purchase runs here; the celebration only has
    // to rebuild the pop-up from them.
    INSTANT_REPLAY_INDEX = 9;
    celebration.unlock_padlock(Congratulations::Unlock::instant_replay, 9, 0, 0);
    frames(30);
    EXPECT_EQ(current_popup, POPUP_TYPE::INSTANT_REPLAY);
    EXPECT_EQ(popup_at(1), POPUP_TYPE::EMPTY) << "one entry for the pop-up built again";
    const auto& labels = Text_Data::EDITOR_select_effects_cameras;
    ASSERT_TRUE(press("replay " + labels[0]));
    EXPECT_EQ(INSTANT_REPLAY_INDEX, 0);
    ASSERT_TRUE(press("replay " + labels[9]));
    // Camera 0 was chosen just before, so reaching 9 again proves the rebuilt button treats it as
    // owned.
    EXPECT_EQ(INSTANT_REPLAY_INDEX, 9);
    // Six cameras and slow motion make seven; options left reachable from the earlier panel would
    // raise the count.
    EXPECT_EQ(options().size(), 7U);
}

} // namespace
} // namespace zuv
