/*
 * Presses keys in a scene and watches what the control manager does: quit the engine, call the
 * pause screen or change the cursor. Its answer depends on the pop-up shown, on whether play has
 * begun and on the edition, all of which the tests change while the manager is running.
 */
#include "core/controls/control_manager.h"
#include "core/ports/interface_ports.h"
#include "core/status/current_popup.h"
#include "state/store/settings.h"
#include "support/test_level_scene.h"

#include <gmock/gmock.h>

namespace zuv {
namespace {

using POP_UP_generic::current_popup;
using POP_UP_generic::POPUP_TYPE;

class Controls : public testing::Test, public TestLevelScene {
protected:
    Controls() {
        SaveDataManager::STEAM_VERSION = true;
        CONTROL_MANAGER::Instance();
    }
};

TEST_F(Controls, TheWipeNeedsAHundredUnbrokenFrames) {
    key_down(key_for('z'));
    key_down(key_for('y'));
    // The two short holds add up to far more than a hundred frames, yet the engine is not quitting
    // when the third begins. Letting go of Enter alone starts the count over, though the other two
    // keys stay down.
    for (const int held : {99, 99, 100}) {
        EXPECT_FALSE(engine().quitting());
        key_down(Key::enter);
        frames(held - 1);
        key_up(Key::enter);
    }
    EXPECT_TRUE(engine().quitting());
}

TEST_F(Controls, KeysAndTheCursorGoByThePopUpAndTheEdition) {
    struct PauseScreen : PausePort {
        std::string calls;
        void retry(bool from_pause_menu) override { calls += from_pause_menu ? "paused-retry " : "retry "; }
        void resume() override { calls += "resume "; }
    };
    PauseScreen& pause_screen = ports::pause_screen.connect<PauseScreen>();
    // Returns what the two keys called and empties the record, so each expectation sees its own
    // presses only.
    const auto press_both = [&](POPUP_TYPE popup) {
        current_popup = popup;
        key(key_for('r'));
        key(Key::space);
        return std::exchange(pause_screen.calls, {});
    };
    open(floor_level());

    EXPECT_EQ(press_both(POPUP_TYPE::INGAME), "") << "Nothing is retried before play starts";
    EXPECT_EQ(machine().cursor_lock(), CursorLock::locked);
    play_to_tick(1);
    EXPECT_EQ(press_both(POPUP_TYPE::INGAME), "retry ");
    EXPECT_EQ(press_both(POPUP_TYPE::PAUSE), "paused-retry resume ");
    EXPECT_TRUE(machine().cursor_visible());
    EXPECT_EQ(press_both(POPUP_TYPE::QUESTION), "");

    // Changed under a running manager: the same pop-up that gave a retry and a resume above now
    // gives nothing.
    SaveDataManager::STEAM_VERSION = false;
    EXPECT_EQ(press_both(POPUP_TYPE::PAUSE), "");
}

} // namespace
} // namespace zuv
