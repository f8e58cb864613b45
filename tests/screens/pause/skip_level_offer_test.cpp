#include "core/events/events.h"
#include "core/game/game_manager.h"
#include "core/status/play_modes.h"
#include "engine/scene/events.h"
#include "engine/time/game_time.h"
#include "screens/pause/pause_connections.h"
#include "screens/pause/skip_level_offer.h"
#include "state/remote/remote_variables.h"
#include "state/start_up.h"
#include "state/store/currencies.h"
#include "state/store/level_session.h"
#include "state/store/progress.h"
#include "support/test_engine.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

class SkipLevelOffer : public testing::Test, public TestEngine {
protected:
    SkipLevelOffer() {
        SaveDataManager::start_up();
        POP_UP_generic::reset_stack();
        POP_UP_generic::fill_standard_close_rules();
        connect_pause_pop_up();
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        EventsManager::AddListener<PauseEvent>(scene, [this](const PauseEvent& event) { paused = event.paused; });
        game_time().set_scale(1);
    }
    ~SkipLevelOffer() override {
        POP_UP_generic::reset_stack();
        DAILY_challenges::daily_challenge_gamemode = false;
    }

    skip_level_controller& skip = scene.add_child("Skip").add<skip_level_controller>();
    std::optional<bool> paused;
};

// The offer stands from the third start of an uncompleted built-in level that does not end its world, counted over
// the level's life or since the last level ended; and never in a daily challenge.
TEST_F(SkipLevelOffer, IsMadeFromTheThirdStartOfAStuckBuiltInLevel) {
    const struct {
        const char* name;
        GAMEMODE mode;
        int level;
        int recorded_starts;
        int session_starts;
        bool completed;
        bool daily;
        bool offered;
    } cases[] = {
        {"third start", GAMEMODE::OFFLINE, 1, 3, 0, false, false, true},
        {"third start this session", GAMEMODE::OFFLINE, 2, 1, 3, false, false, true},
        {"second start", GAMEMODE::OFFLINE, 3, 2, 2, false, false, false},
        {"completed", GAMEMODE::OFFLINE, 4, 5, 5, true, false, false},
        {"the world's last", GAMEMODE::OFFLINE, 14, 5, 5, false, false, false},
        {"community level", GAMEMODE::ONLINE, 5, 5, 5, false, false, false},
        {"test play", GAMEMODE::LEVEL_EDITOR, 6, 5, 5, false, false, false},
        {"daily challenge", GAMEMODE::OFFLINE, 7, 5, 5, false, true, false},
    };
    for (const auto& one : cases) {
        SaveDataManager::currentWorldIndex = 0;
        SaveDataManager::currentLvlIndex = one.level;
        GameManager::GAME_MODE = GAMEMODE::OFFLINE;
        if (one.completed) {
            SaveDataManager::SaveOfflineLevel(20, 20, 0);
        }
        SaveDataManager::save_times_started(one.recorded_starts);
        SaveDataManager::times_level_started_this_session = one.session_starts;
        GameManager::GAME_MODE = one.mode;
        DAILY_challenges::daily_challenge_gamemode = one.daily;
        skip.check_if_skip_should_be_visible();
        EXPECT_EQ(skip.button_shown(), one.offered) << one.name;
        skip.unhide_skip_button();
        EXPECT_EQ(skip.button_shown(), one.offered) << one.name << ": nothing shows a button that is not offered";
    }
}

// The skip question freezes the attempt; its close, by the question's own rule, restores the speed of before.
TEST_F(SkipLevelOffer, FreezesTheAttemptUntilTheSkipQuestionCloses) {
    SaveDataManager::currentWorldIndex = 0;
    SaveDataManager::currentLvlIndex = 1;
    SaveDataManager::save_times_started(3);
    skip.check_if_skip_should_be_visible();
    ASSERT_TRUE(skip.button_shown());
    game_time().set_scale(0.5F);
    skip.pause_game();
    EXPECT_EQ(game_time().scale(), 0);
    EXPECT_EQ(paused, true);
    EXPECT_FALSE(skip.button_shown());

    POP_UP_generic::current_purchase_type = 12;
    static_cast<void>(open_panel(POP_UP_generic::POPUP_TYPE::CONFIRM_PURCHASE, PanelTemplate::small));
    frames(60);
    POP_UP_generic::close_pop_up();
    EXPECT_FLOAT_EQ(game_time().scale(), 0.5F);
    EXPECT_EQ(paused, false);
    EXPECT_TRUE(skip.button_shown());
}

// A skip question that the offer did not open, closing, leaves the speed but still reports the end of a pause.
TEST_F(SkipLevelOffer, AnUnpauseWithoutAPauseLeavesTheSpeed) {
    game_time().set_scale(0.5F);
    skip.un_pause_game();
    EXPECT_FLOAT_EQ(game_time().scale(), 0.5F);
    EXPECT_EQ(paused, false);
}

// A skip, bought or paid for by an advert, completes the level without keeping its first-win reward, and costs
// exactly its price: a level completed before paid no reward, so none is taken back.
TEST_F(SkipLevelOffer, ASkipCompletesTheLevelAndTakesBackItsFirstWinReward) {
    RemoteVariables::FIRST_WIN_COIN_REWARD = 100;
    SaveDataManager::AddCoins(1000);
    SaveDataManager::currentWorldIndex = 0;
    for (const auto& [level, price] : {std::pair{1, 0}, std::pair{2, 800}, std::pair{2, 100}}) {
        SaveDataManager::currentLvlIndex = level;
        const int bits = SaveDataManager::GetCurrencyCollected();
        skip_the_level(price);
        EXPECT_TRUE(SaveDataManager::GetDataForCurrentLevel().completed) << level;
        EXPECT_EQ(SaveDataManager::GetCurrencyCollected(), bits - price) << level;
    }
}

} // namespace
} // namespace zuv
