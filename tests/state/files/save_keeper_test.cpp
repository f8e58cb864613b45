/*
 * Runs the saving of the four numbered files from end to end. A test starts a SavedGame on a
 * temporary folder, changes the global store through its functions, and lets frames, a flush or
 * the end of the game bring the changes to disk. It then reads the files directly or starts a
 * second game on the same folder. The inner braces matter: they end the first game, which writes
 * what is still pending, before the files are touched or loaded again. Later tests damage, block,
 * remove or reset the files in between.
 */
#include "engine/scene/events.h"
#include "engine/storage/preferences.h"
#include "state/files/cipher.h"
#include "state/files/save_files.h"
#include "state/files/save_keeper.h"
#include "state/records/general_record.h"
#include "state/saved_game.h"
#include "state/state_events.h"
#include "state/store/account.h"
#include "state/store/cloud_save.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "state/store/editor_slots.h"
#include "state/store/offers.h"
#include "state/store/played_levels.h"
#include "state/store/progress.h"
#include "state/store/prompts.h"
#include "state/store/settings.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <numeric>
#include <random>

namespace zuv {
namespace {

using namespace SaveDataManager;
using testing::HasSubstr;
namespace fs = std::filesystem;

/// Gives every value that 0.dat carries one of its own.
struct Distinct {
    // A reference, because a new Distinct is made for each field and the count has to run on
    // across them.
    int& next;

    void operator()(int* value) const { *value = ++next; }
    // A quarter is exact in binary, so the value can come back unchanged, and the fraction would
    // show if it were read as a whole number.
    void operator()(float* value) const { *value = static_cast<float>(++next) + 0.25F; }
    // A flag has just two values, so flags alternate with the count: 1 gives false, 2 gives true.
    void operator()(Flag flag) const { *flag.value = ++next % 2 == 0; }
    void operator()(std::string* value) const { *value = fmt::format("name {}", ++next); }
    void operator()(StoredTime* value) const {
        *value = StoredTime::from_text(std::to_string(638'000'000'000 + ++next));
    }
    void operator()(std::span<std::string> values) const {
        for (std::string& value : values) {
            value = fmt::format(R"({{"levelName":"slot {}","levelArray":[1,2]}})", ++next);
        }
    }
    // Takes the kinds of target without an overload above and leaves them unchanged. A new kind of
    // field lands here without an error, so it needs its own overload to be checked with a
    // distinct value.
    void operator()(auto) const {}
};

class SaveFiles : public testing::Test {
protected:
    fs::path file(int number) const { return folder / fmt::format("{}.dat", number); }

    // File 1 is plain JSON and the others are encrypted. Text that cannot be decrypted becomes
    // empty, and parsing without exceptions turns it into a discarded value, so is_object() is
    // false and the test fails instead of throwing.
    nlohmann::json clear_record(int number) const {
        const std::string text = file_text(file(number));
        return nlohmann::json::parse(number == 1 ? text : EncryptionHelper::Decrypt(text).value_or(""), nullptr, false);
    }

    /// Something in each of the four files.
    static void play_a_little() {
        // The deltas go to file 0, the played level to file 1, the unlocked solution to file 2 and
        // the coins to file 3. The damage test tells from these four values which file was lost,
        // so a change here must be matched there.
        add_deltas(7);
        save_levels(PlayedList::community, "lvl-1", true, false, 12, 3.5F, 1, 0);
        add_online_taps_solutions_unlocked_to_list("lvl-1");
        AddCoins(50);
    }

    // Outlives the games of a test, so a second SavedGame starts from what the first one left on
    // disk.
    TemporaryFolder folder;
};

TEST_F(SaveFiles, FirstStartWritesAllFourAndTheDevicesRecord) {
    {
        SavedGame game(folder.path());
        for (const char* key :
             {"first_time_played", "steam_first_time", "my_account_state", "first_time_connected_to_GS"}) {
            EXPECT_TRUE(preferences().has(key)) << key;
        }
        EXPECT_EQ(worlds_unlocked_int[0], 1);
        EXPECT_EQ(std::accumulate(worlds_unlocked_int.begin() + 1, worlds_unlocked_int.end(), 0), 0);
        EXPECT_THAT(palette_unlocked_int, testing::ElementsAre(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0));
        // Exactly one of the first two canvases is open at the start, whichever it is.
        EXPECT_EQ(canvas_unlocked_int[0] + canvas_unlocked_int[1], 1);
        EXPECT_EQ(GetCurrencyCollected(), 0);
        EXPECT_EQ(DELTAS + STATS_new_likes, 0);
        EXPECT_EQ(SCREEN_RES.empty(), !STEAM_VERSION);
    }
    // The exact text shows that this file is written without encryption, and with both lists
    // present even when empty.
    EXPECT_EQ(file_text(file(1)), R"({"online_levels_completed":[],"online_levels_completed_details":[]})");
    for (const int number : {0, 2, 3}) {
        EXPECT_TRUE(clear_record(number).is_object()) << number;
    }
    EXPECT_EQ(clear_record(0)["tutorial_number_levels_until_explore_prompt"], 25);
    EXPECT_EQ(clear_record(0)["tutorial_number_levels_until_create_prompt"], 40);
    EXPECT_EQ(clear_record(0)["tutorial_number_levels_until_perfects_prompt"], 3);
    EXPECT_EQ(clear_record(0)["num_secs_until_rate_prompt"], 1800);
    EXPECT_EQ(clear_record(3)["offlineSaveData"].size(), 10U);
}

TEST_F(SaveFiles, EverySavedValueSurvivesARestartEvenWithoutAFrameBeforeQuitting) {
    std::string general;
    std::string progress;
    std::int64_t uploaded_at = 0;
    {
        SavedGame game(folder.path());
        game.frames(2);
        int next = 0;
        for (const Field& field : GENERAL_DATA_CLASS::fields()) {
            // Every field gets a value unlike its default where its type allows, so one that is
            // not written or not read back shows up in the comparison after the restart.
            std::visit(Distinct{next}, field.target);
        }
        // Values that start-up corrects or sets in any case.
        ENDURANCE_FURTHEST_LEVEL = 9;
        unlock_effects();
        MY_LEVELS_COLOUR_INDEX = 3;
        save_levels(PlayedList::competition, "comp-1", false, true, 40, 9.75F, 0, 0);
        play_a_little();
        // This writes straight into the store, so the call below is needed to turn the entry into
        // the text that is saved.
        worldSaveData.offlineSaveData[4].individuals[7] = {.completed = true, .timeRecord = 8.5F, .tapsRecord = 3};
        Save_offline_level_progress();
        progress = OFFLINE_LEVEL_PROGRESS;
        // Taken before the account and device settings change. The calls below must leave the
        // general record alone, or the comparison after the restart fails.
        general = GENERAL_DATA_CLASS::prepare_general_data_to_SAVE();

        set_my_account_password("s3cret pässword");
        change_my_account_state();
        previously_connected_to_GS = FirstConnection::completed;
        set_first_time_played(1);
        turn_audio_on_off();
        change_login_blocked_state(true);
        set_increment_last_cloud_save_uploaded(12);
        set_time_last_cloud_save_uploaded();
        // The time comes from the clock, so it is kept for the comparison. No frame runs between
        // these changes and the end of the game, which leaves the saving to the closing itself.
        uploaded_at = CLOUD_SAVE_last_time_local_upload;
        update_current_god_of_olympus("zed");
        reduce_number_ads_remaining();
    }
    // The password must come back after the restart, yet must not stand as clear text in the
    // preferences.
    EXPECT_EQ(file_text(folder / "preferences.json").find("s3cret"), std::string::npos);

    SavedGame game(folder.path());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two very long records.
    EXPECT_TRUE(GENERAL_DATA_CLASS::prepare_general_data_to_SAVE() == general);
    EXPECT_TRUE(worldSaveData.json() == progress);
    EXPECT_THAT(online_levels_played, testing::ElementsAre("lvl-1"));
    EXPECT_EQ(online_levels_played_details.at(0).taps_best_score, 12);
    EXPECT_THAT(online_taps_solutions_unlocked, testing::ElementsAre("lvl-1"));
    EXPECT_EQ(MY_ACCOUNT_PASSWORD, "s3cret pässword");
    EXPECT_EQ(my_account_state, AccountState::has_password);
    EXPECT_EQ(previously_connected_to_GS, FirstConnection::completed);
    EXPECT_EQ(first_time_played, 1);
    EXPECT_EQ(AUDIO_is_on, 0);
    EXPECT_TRUE(MY_ACCOUNT_LOGIN_BLOCKED);
    EXPECT_EQ(CLOUD_SAVE_increment_of_last_upload_local, 12);
    EXPECT_EQ(CLOUD_SAVE_last_time_local_upload, uploaded_at);
    EXPECT_EQ(CURRENT_GOD_OF_OLYMPUS, "zed");
    EXPECT_EQ(ADS_remaining_this_sesion, 0);
}

TEST_F(SaveFiles, WriteEachMarkedFileOnceAFrameAndNothingWhenIdle) {
    SavedGame game(folder.path());
    game.frames(2);
    // Shared with the listener, which is tied to the game's world. This variable is destroyed
    // before the game is, so the listener's own copy keeps the list alive for an event sent while
    // closing.
    auto written = std::make_shared<std::vector<CloudPayload>>();
    EventsManager::AddListener<CloudPayloadChangedEvent>(
        world().persistent(), [written](const CloudPayloadChangedEvent& event) { written->push_back(event.payload); });

    // Ten changes in one frame, two in each pass, must lead to a single event for the general
    // file.
    for (int change = 0; change < 5; ++change) {
        num_levels_completed_add_one();
        add_deltas(1);
    }
    game.frames(1);
    EXPECT_THAT(*written, testing::ElementsAre(CloudPayload::general));
    // The event does not show that the file is on disk, so the record is read after a successful
    // flush.
    ASSERT_TRUE(SaveKeeper::find()->flush());
    EXPECT_EQ(clear_record(0)["deltas_real"], 5);
    EXPECT_EQ(clear_record(0)["tutorial_num_levels_played"], 5);

    written->clear();
    Save_offline_level_progress();
    set_discord_popup_to_false();
    game.frames(1);
    // Progress was marked first but is reported second: the order of the events does not follow
    // the order of the changes.
    EXPECT_THAT(*written, testing::ElementsAre(CloudPayload::general, CloudPayload::progress));

    SaveKeeper::find()->flush();
    written->clear();
    std::array<ino_t, 4> files{};
    // Replacing a file gives it another inode number even if the bytes are the same, so this shows
    // a needless rewrite that comparing the contents would miss.
    const auto identities = [&] {
        for (int number = 0; number < 4; ++number) {
            struct stat status {};
            stat(file(number).c_str(), &status);
            files.at(number) = status.st_ino;
        }
        return files;
    };
    // The lambda returns a copy, so the second call, which fills the same array again, does not
    // change this one.
    const std::array before = identities();
    game.frames(130);
    EXPECT_EQ(identities(), before);
    EXPECT_TRUE(written->empty());
}

// Four kinds of damage: 0 cuts the text in half, 1 replaces it with as many random bytes, 2
// empties it, and 3 gives a well-formed text that belongs to no save file. The random bytes are
// seeded with the kind, so a failure can be repeated.
std::string damaged(const std::string& text, int kind) {
    std::mt19937 noise(static_cast<unsigned>(kind));
    switch (kind) {
    case 0:
        return text.substr(0, text.size() / 2);
    case 1: {
        std::string bytes(text.size(), '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(noise()); });
        return bytes;
    }
    case 2:
        return "";
    default:
        // Readable, but of another file.
        return text.starts_with('{') ? "[\"a list\"]" : EncryptionHelper::Encrypt(R"({"other":"record"})");
    }
}

TEST_F(SaveFiles, AFileCutShortOrFullOfNoiseIsSetAsideAndStartsAfreshAlone) {
    for (int number = 0; number < 4; ++number) {
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(fmt::format("file {}, damage {}", number, kind));
            const TemporaryFolder device;
            {
                SavedGame game(device.path());
                play_a_little();
            }
            const std::string bad = damaged(file_text(device / fmt::format("{}.dat", number)), kind);
            write_text(device / fmt::format("{}.dat", number), bad);
            // Read after the damage is done, so the entry for the damaged file holds the bad text.
            // That is why the last check expects the other three to be unchanged and this one to
            // differ, as a fresh file has taken its place.
            std::array<std::string, 4> before;
            for (int other = 0; other < 4; ++other) {
                before.at(other) = file_text(device / fmt::format("{}.dat", other));
            }

            // Has to exist before the game starts, as the message comes while the files are
            // loaded.
            const LogCapture log;
            SavedGame game(device.path());
            EXPECT_THAT(log.text(), HasSubstr((device / fmt::format("{}.dat", number)).string()));
            // The bad bytes are kept unchanged beside the new file, so nothing is lost by starting
            // afresh.
            EXPECT_EQ(file_text(device / fmt::format("{}.dat.damaged", number)), bad);
            EXPECT_EQ(DELTAS, number == 0 ? 0 : 7);
            EXPECT_EQ(online_levels_played.size(), number == 1 ? 0U : 1U);
            EXPECT_EQ(online_taps_solutions_unlocked.size(), number == 2 ? 0U : 1U);
            EXPECT_EQ(GetCurrencyCollected(), number == 3 ? 0 : 50);
            for (int other = 0; other < 4; ++other) {
                const std::string now = file_text(device / fmt::format("{}.dat", other));
                EXPECT_EQ(now == before.at(other), other != number) << other;
            }
        }
    }
}

TEST_F(SaveFiles, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    SavedGame game(folder.path());
    game.frames(2);
    ASSERT_TRUE(SaveKeeper::find()->flush());
    const std::string old = file_text(file(0));

    // A full disk, as the process's limit on file sizes makes it.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards. The general record is far longer than 1000 bytes and cannot be written
    // whole.
    const rlimit small{1000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    {
        const LogCapture log;
        add_deltas(5);
        game.frames(1);
        EXPECT_FALSE(SaveKeeper::find()->flush());
        game.frames(130);
        EXPECT_EQ(file_text(file(0)), old);
        const std::string lines = log.text();
        // The failure lasts for more than 130 frames and one flush, yet is reported in a single
        // line that names the file.
        EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
        EXPECT_THAT(lines, HasSubstr(file(0).string()));
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, old_handler);

    // Nothing changes the store after the limit is lifted, so the 5 can reach the disk only
    // because the failed write stayed pending.
    game.frames(61);
    EXPECT_TRUE(SaveKeeper::find()->flush());
    EXPECT_EQ(clear_record(0)["deltas_real"], 5);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        EXPECT_FALSE(entry.path().string().ends_with(".new")) << entry.path();
    }
}

TEST_F(SaveFiles, AMissingGeneralFileIsMadeAnewFromOlderPreferencesAndTheOthersStand) {
    {
        SavedGame game(folder.path());
        play_a_little();
        // What the older save system kept, and still lies in the preferences.
        preferences().set_int("world5", 1);
        // Differs from the 7 deltas played above, so the result shows that the value came from the
        // preferences.
        preferences().set_int("deltas_real", 40);
        preferences().set_int("background60", 1);
        preferences().set_int("show_discord_pop_up", 2);
        preferences().set_text("USER_GENERATED_LEVELS5",
                               IndividualUserGeneratedLevelEntry{"big", std::vector<int>(1500, 3)}.json());
    }
    // Removed after the first game has ended, since its closing could write the file again.
    fs::remove(file(0));
    std::array<std::string, 4> before;
    for (int number = 1; number < 4; ++number) {
        before.at(number) = file_text(file(number));
    }

    SavedGame game(folder.path());
    for (int number = 1; number < 4; ++number) {
        EXPECT_EQ(file_text(file(number)), before.at(number)) << number;
    }
    EXPECT_TRUE(fs::exists(file(0)));
    EXPECT_EQ(DELTAS, 40);
    // The stored names count from one and the arrays from zero: "world5" is index 4 and
    // "background60" is index 59.
    EXPECT_EQ(worlds_unlocked_int[4], 1);
    EXPECT_EQ(backgrounds_unlocked_int[59], 1);
    // The stored 2 leaves this true, whereas in the record itself just 1 is read as true.
    EXPECT_TRUE(SHOW_DISCORD_POPUP);
    EXPECT_EQ(GetCurrencyCollected(), 50);
    const auto slot = LoadUserLevelFromSlot(5);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->levelName, "big");
    // The stored level has 1500 cells and is cut to 1024 when read.
    EXPECT_EQ(slot->levelArray.size(), 1024U);
}

TEST_F(SaveFiles, AResetDeletesEverythingAndNothingWritesItBack) {
    {
        SavedGame game(folder.path());
        play_a_little();
        set_my_account_password("gone soon");
        game.frames(2);
        // A numbered file beyond the four in use must be deleted too.
        write_text(file(4), "left by an older version");
        RESET_ALL_SAVE_GAME_DATA();
        // A change after the reset would normally mark the general file. Neither the frames nor
        // the end of the game may bring it back.
        add_deltas(9);
        game.frames(2);
    }
    // The preferences file may be there or not, but no other file may remain.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename(), "preferences.json");
    }
    SavedGame game(folder.path());
    EXPECT_EQ(DELTAS, 0);
    EXPECT_EQ(GetCurrencyCollected(), 0);
    EXPECT_EQ(MY_ACCOUNT_PASSWORD, "");
    EXPECT_EQ(first_time_played, 0);
}

} // namespace
} // namespace zuv
