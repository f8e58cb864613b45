/*
 * Checks that settings and the log-in block outlast a restart, which is played by ending one
 * `SavedGame` and making another on the same folder. The tests write to the preferences or the
 * globals, then look at what the new start or the next call leaves in the globals.
 */
#include "engine/platform/headless_platform.h"
#include "engine/storage/preferences.h"
#include "state/files/save_files.h"
#include "state/saved_game.h"
#include "state/store/account.h"
#include "state/store/settings.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

using namespace SaveDataManager;

TEST(Settings, ComeBackAfterARestartWithinTheirRanges) {
    const TemporaryFolder folder;
    // The pairs 9 and 19 are the largest values kept. One step further, 10 and 20, gives 0, as do
    // negative and huge values: a value out of range falls back to 0 and is not moved to the
    // nearest bound.
    const struct {
        int language;
        int colour;
        int language_after;
        int colour_after;
    } cases[] = {{3, 5, 3, 5}, {9, 19, 9, 19}, {10, 20, 0, 0}, {-1, -4, 0, 0}, {1'000'000, 1'000'000, 0, 0}};
    for (const auto& [language, colour, language_after, colour_after] : cases) {
        {
            SavedGame game(folder.path());
            // The two settings take different ways to disk: the language goes straight into the
            // preferences, the colour through its global and the general save.
            preferences().set_int("language", language);
            MY_LEVELS_COLOUR_INDEX = colour;
            SAVE_LOAD_BINARY::SAVE_GENERAL_DATA_BINARY();
        }
        const SavedGame game(folder.path());
        EXPECT_EQ(SETTINGS_language, language_after) << language;
        EXPECT_EQ(MY_LEVELS_COLOUR_INDEX, colour_after) << colour;
    }
}

TEST(Settings, SoundSwitchesFromOnWhenNeverSet) {
    const TemporaryFolder folder;
    SavedGame game(folder.path());
    preferences().remove("audio_is_on");
    // With the key removed the first call answers on and stores 1, and the second switches to 0.
    EXPECT_TRUE(turn_audio_on_off());
    EXPECT_EQ(preferences().get_int("audio_is_on"), 1);
    EXPECT_FALSE(turn_audio_on_off());
    EXPECT_EQ(AUDIO_is_on, 0);
}

TEST(Account, ALoginBlockLastsFiveMinutesAcrossARestart) {
    const TemporaryFolder folder;
    {
        SavedGame game(folder.path());
        change_login_blocked_state(true);
        static_cast<HeadlessPlatform&>(platform()).skip_time(std::chrono::seconds(100));
        blocked_login_countdown();
        // The block lasts 300 seconds and 100 have been skipped, so 200 remain.
        EXPECT_EQ(MY_ACCOUNT_LOGIN_BLOCKED_TIMER, 200);
    }
    SavedGame game(folder.path());
    EXPECT_TRUE(MY_ACCOUNT_LOGIN_BLOCKED);
    // A new run starts at noon again, so the block began in the future; it still ends by itself.
    static_cast<HeadlessPlatform&>(platform()).skip_time(std::chrono::seconds(301));
    // One call after 301 seconds, a second more than the whole block, must clear both the global
    // and the stored preference.
    blocked_login_countdown();
    EXPECT_FALSE(MY_ACCOUNT_LOGIN_BLOCKED);
    EXPECT_EQ(preferences().get_int("my_account_login_blocked"), 0);

    GameServiceManager::playerName = "";
    change_my_account_state();
    EXPECT_EQ(my_account_state, AccountState::no_name);
    set_my_account_password("pw");
    change_my_account_state();
    GameServiceManager::playerName = "";
    change_my_account_state();
    // Once a password is set, an empty name no longer leads to `no_name`.
    EXPECT_EQ(my_account_state, AccountState::has_password);
}

} // namespace
} // namespace zuv
