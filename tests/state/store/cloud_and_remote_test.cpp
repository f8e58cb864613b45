/*
 * Covers what enters the store from outside the running game: cloud payloads that replace a saved
 * record, a general payload built from the older preferences, and remote settings laid over the
 * defaults. The cloud tests start a store on a temporary folder and compare the values in memory
 * with the encrypted files, so they run frames and flush the keeper where a write may still be
 * pending. The settings live in globals, and both settings tests load the defaults again before
 * they end.
 */
#include "engine/storage/preferences.h"
#include "state/files/cipher.h"
#include "state/files/migration.h"
#include "state/files/save_keeper.h"
#include "state/records/general_record.h"
#include "state/remote/remote_variables.h"
#include "state/saved_game.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "state/store/progress.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zuv {
namespace {

using namespace SaveDataManager;

class Cloud : public testing::Test {
protected:
    // Reads the file and not the globals, so a value seen through it has really been written.
    nlohmann::json general_file() const {
        return nlohmann::json::parse(EncryptionHelper::Decrypt(file_text(folder / "0.dat")).value_or(""));
    }

    // A member, so it outlives the game that each test makes as a local: the store closes while
    // its folder still exists.
    TemporaryFolder folder;
};

TEST_F(Cloud, APayloadThatIsNotARecordChangesNothing) {
    SavedGame game(folder.path());
    add_deltas(7);
    AddCoins(50);
    game.frames(2);
    ASSERT_TRUE(SaveKeeper::find()->flush()); // the file is written aside from the frames
    const std::string progress = OFFLINE_LEVEL_PROGRESS;
    const std::string general = file_text(folder / "0.dat");

    // Starts after the preparation, so the text searched at the end comes from the refused
    // payloads alone.
    const LogCapture log;
    // A well-formed object is not enough: one without a known key is refused, while the next test
    // gets a general payload with just two keys accepted.
    for (const char* payload : {"", "garbage", "{}", "[]", R"({"unknown":1})", R"({"offlineSaveData":[]})"}) {
        EXPECT_FALSE(CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload::progress, payload)) << payload;
        EXPECT_FALSE(CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload::general, payload)) << payload;
    }
    // The body has a key that the general record knows, so it is the kind of payload that is
    // refused here.
    EXPECT_FALSE(CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload{3}, R"({"deltas_real":1})"));
    // Gives a write that a refused payload had wrongly marked the time to reach the file before
    // the comparison.
    game.frames(2);
    ASSERT_TRUE(SaveKeeper::find()->flush());
    EXPECT_EQ(DELTAS, 7);
    EXPECT_EQ(GetCurrencyCollected(), 50);
    EXPECT_EQ(OFFLINE_LEVEL_PROGRESS, progress);
    EXPECT_EQ(file_text(folder / "0.dat"), general);
    EXPECT_THAT(log.text(), testing::HasSubstr("cannot be used"));
}

TEST_F(Cloud, APayloadReplacesTheLocalRecordAfterWhatWasMarkedIsWritten) {
    SavedGame game(folder.path());
    add_deltas(7);
    num_levels_completed_add_one();
    game.frames(2);
    AddCoins(50); // marked, but not written yet

    ASSERT_TRUE(CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload::general, R"({"deltas_real":500,"world5":1})"));
    EXPECT_EQ(DELTAS, 500);
    // The payload names world5 alone, which is index 4 because the keys count from 1. Index 0
    // reads 1 without being named.
    EXPECT_EQ(worlds_unlocked_int[4], 1);
    EXPECT_EQ(worlds_unlocked_int[0], 1);
    EXPECT_EQ(STATS_num_levels_completed, 0); // replaced, not merged
    // Coins are part of the progress record, which a general payload leaves alone, so the 50 added
    // just before survive.
    EXPECT_EQ(GetCurrencyCollected(), 50);
    // No frame or flush comes between, so the general file must hold the new record by the time
    // the call returns. The progress file further down gets a frame and a flush first.
    EXPECT_EQ(general_file()["deltas_real"], 500);

    ProgressSaveEntry downloaded;
    downloaded.currencyCollected = 1200;
    ASSERT_TRUE(CLOUD_SAVE_UNSERIALIZE_AND_SAVE(CloudPayload::progress, downloaded.json()));
    EXPECT_EQ(GetCurrencyCollected(), 1200);
    game.frames(1);
    ASSERT_TRUE(SaveKeeper::find()->flush());
    EXPECT_EQ(ProgressSaveEntry::from_json(EncryptionHelper::Decrypt(file_text(folder / "3.dat")).value_or(""))
                  ->currencyCollected,
              1200);
    EXPECT_EQ(GENERAL_DATA_OBJECT_STRING, GENERAL_DATA_CLASS::prepare_general_data_to_SAVE());
}

TEST_F(Cloud, TheOlderPreferencesMakeAGeneralPayloadOfTheirOwn) {
    SavedGame game(folder.path());
    // Differs from the 40 in the preferences, so the test can tell the two sources apart. It is
    // still 7 at the end: building the payload does not load the older values into the store.
    DELTAS = 7;
    Preferences& older = preferences();
    older.set_int("deltas_real", 40);
    older.set_int("ads_remaining", 1);
    older.set_int("stats_num_solutions_popups_rejected", 4);
    older.set_int("daily_current_world", 2);
    older.set_int("show_discord_pop_up", 1);
    older.set_float("speedrun_best_2", 3.5F);
    older.set_text("following_01", "ann");
    older.set_text("last_daily_reset", "123");
    older.set_text("date_completed", "456");
    older.set_text("time_skip_ads_reset", "789");
    older.set_text("CLOUD_SAVE_USER_GENERATED_LEVELS3", "slot");

    CLOUD_SAVE_SERIALIZE_GENERAL_DATA();
    const auto record = nlohmann::ordered_json::parse(GENERAL_DATA_OBJECT_STRING);
    EXPECT_EQ(record.size(), GENERAL_DATA_CLASS::fields().size() + 2);
    // Not every key set above comes through: daily_current_world, show_discord_pop_up,
    // date_completed and time_skip_ads_reset are expected as 0 or empty text despite the values
    // stored under those names.
    for (const auto& [key, expected] : std::vector<std::pair<std::string, nlohmann::ordered_json>>{
             {"deltas_real", 40},
             {"ads_remaining", 1},
             {"stats_num_solutions_popups_rejected", 4},
             {"daily_current_world", 0},
             {"show_discord_pop_up", 0},
             {"speedrun_best_2", 3.5},
             {"following_01", "ann"},
             {"last_daily_reset", "123"},
             {"date_completed", ""},
             {"time_skip_ads_reset", 0},
             {"olympus_lvls_played", ""},
         }) {
        EXPECT_EQ(record[key], expected) << key;
    }
    // The separate numbered preferences become one array in the payload, the number at the end of
    // the key being the index.
    EXPECT_EQ(record["editor_saved_slot"][3], "slot");
    EXPECT_EQ(DELTAS, 7);
}

/// An answer with every setting, each at `value`, found by asking for what is missing.
nlohmann::ordered_json full_answer(int value) {
    // Each refused pass logs the key it stopped at, after the last "for " in the text. The loop
    // cuts that key out up to the end of its line, adds it and tries again, so it depends on the
    // wording of that message; 400 tries bound it if the wording changes. The passes also write to
    // the settings, which hold `value` afterwards.
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    const LogCapture log;
    for (int tries = 0; tries < 400 && !RemoteVariables::set_all_remote_variables(answer); ++tries) {
        const std::string lines = log.text();
        const std::size_t key = lines.rfind("for ") + 4;
        answer[lines.substr(key, lines.find('\n', key) - key)] = value;
    }
    return answer;
}

TEST(RemoteSettings, StopAtANumberThatIsMissingOrTooLarge) {
    const TestEngine engine;
    RemoteVariables::set_default_values();
    nlohmann::ordered_json answer = full_answer(7);
    ASSERT_TRUE(RemoteVariables::set_all_remote_variables(answer));
    EXPECT_EQ(RemoteVariables::SKIP_LEVEL_COST, 7);

    RemoteVariables::set_default_values();
    // Null, a number above the largest int (4e9 against 2,147,483,647) and digits in quotes are
    // all refused. The settings are read in a fixed order without rollback: UNLOCK_WORLD_COSTS_1
    // comes before the bad entry and keeps its new 1234, while PROMOTED_LEVEL_COST_MY comes after
    // it and stays at its default of 20000.
    for (const nlohmann::json& wrong : {nlohmann::json(), nlohmann::json(4e9), nlohmann::json("800")}) {
        answer["UNLOCK_WORLD_COSTS_1"] = 1234;
        answer["SKIP_LEVEL_COST"] = wrong;
        answer["PROMOTED_LEVEL_COST_MY"] = 5;
        EXPECT_FALSE(RemoteVariables::set_all_remote_variables(answer)) << wrong;
        EXPECT_EQ(RemoteVariables::UNLOCK_WORLD_COSTS[1], 1234);
        EXPECT_EQ(RemoteVariables::SKIP_LEVEL_COST, 800);
        EXPECT_EQ(RemoteVariables::PROMOTED_LEVEL_COST_MY, 20000);
    }
    RemoteVariables::set_default_values();
}

TEST(RemoteSettings, AnAbsentNameMatchesNobody) {
    const TemporaryFolder folder;
    SavedGame game(folder.path());
    nlohmann::ordered_json answer = full_answer(1);
    // Unlike a number, a name may be missing: the answer is still accepted, and the third entry,
    // index 2, then holds no value.
    answer.erase("BANNED_PROMOTER_03");
    answer["BANNED_PROMOTER_01"] = "";
    answer["BANNED_PROMOTER_02"] = "bob";
    answer["GOD_OF_OLYMPUS"] = "zed";
    answer["GOD_OF_OLYMPUS_COST"] = 321;
    ASSERT_TRUE(RemoteVariables::apply_answer({{"remote_variables_GS", answer}}));
    EXPECT_EQ(RemoteVariables::BANNED_PROMOTER[2], std::nullopt);

    // An empty entry names no one either, not even a player who has no name yet.
    for (const auto& [name, banned] : {std::pair{"", false}, {"bob", true}, {"alice", false}}) {
        GameServiceManager::playerName = name;
        EXPECT_EQ(check_name_not_on_banned_promoter_list(), banned) << name;
    }
    // A null in place of a name is accepted as well, and must not match a player whose name is
    // empty.
    answer["BANNED_PROMOTER_01"] = nullptr;
    ASSERT_TRUE(RemoteVariables::set_all_remote_variables(answer));
    GameServiceManager::playerName = "";
    EXPECT_FALSE(check_name_not_on_banned_promoter_list());
    // The settings are looked up under remote_variables_GS; an answer without that key is refused.
    EXPECT_FALSE(RemoteVariables::apply_answer({{"something", "else"}}));

    // The title holder outlasts a restart without the service.
    EXPECT_EQ(preferences().get_text("remote_god_of_olympus"), "zed");
    EXPECT_EQ(preferences().get_int("remote_god_of_olympus_cost"), 321);
    RemoteVariables::set_default_values();
    EXPECT_EQ(RemoteVariables::GOD_OF_OLYMPUS, "zed");
}

} // namespace
} // namespace zuv
