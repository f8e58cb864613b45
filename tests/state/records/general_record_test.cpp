/*
 * Checks the text of the general record, and of the played levels file, without any files on disk.
 * Values go into the global store, are written to text, and are read back after the store has been
 * forgotten, so that what returns can have come from the text alone. Other tests feed in hand-made
 * records with wrong types, broken entries or unrelated contents. These show which faults cost a
 * single member and which make the whole text be refused.
 */
#include "state/clean_state.h"
#include "state/files/array_packer.h"
#include "state/files/file_formats.h"
#include "state/records/general_record.h"
#include "state/store/community.h"
#include "state/store/competition.h"
#include "state/store/currencies.h"
#include "state/store/daily.h"
#include "state/store/editor_slots.h"
#include "state/store/played_levels.h"
#include "state/store/prompts.h"
#include "state/store/statistics.h"
#include "state/store/unlocks.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zuv {
namespace {

using namespace SaveDataManager;
using GENERAL_DATA_CLASS::get_general_data_to_LOAD;
using GENERAL_DATA_CLASS::prepare_general_data_to_SAVE;

/// Gives every carried value one of its own.
struct Distinct {
    int& next;

    void operator()(int* value) const { *value = ++next; }
    void operator()(float* value) const { *value = static_cast<float>(++next) + 0.25F; }
    // Bools are all set to true and do not move the count on.
    void operator()(bool* value) const { *value = true; }
    void operator()(Flag flag) const { *flag.value = ++next % 2 == 0; }
    void operator()(std::string* value) const { *value = fmt::format("name {}", ++next); }
    void operator()(StoredTime* value) const {
        *value = StoredTime::from_text(std::to_string(638'000'000'000 + ++next));
    }
    void operator()(std::span<std::string> values) const {
        for (std::string& value : values) {
            value = fmt::format("{{\"levelName\":\"slot {}\"}}", ++next);
        }
    }
    void operator()(auto) const {}
};

// Apart from the id the values are fixed, so two calls with the same id compare equal.
Online_level_data_class played(const std::string& id) {
    return {.id = id, .taps_complete = true, .taps_best_score = 12, .time_best_score = 3.5F, .rating = 1};
}

class GeneralRecord : public testing::Test {
protected:
    // The store is global. Forgetting it before and after keeps a test from seeing what another
    // left, or leaving anything itself.
    void SetUp() override { forget_state(); }
    void TearDown() override { forget_state(); }
};

TEST_F(GeneralRecord, CarriesEveryFieldAndNothingElse) {
    int next = 0;
    for (const Field& field : GENERAL_DATA_CLASS::fields()) {
        std::visit(Distinct{next}, field.target);
    }
    ENDURANCE_FURTHEST_LEVEL = 9; // the load keeps it within the run's levels
    olympus_levels_played = {"c1", "c2"};
    olympus_levels_played_details = {played("c1"), played("c2")};
    // These three have no place in the record. They are set here so that finding them at 0 after
    // the load shows that they were not carried.
    worlds_unlocked_int[0] = 1;
    canvas_unlocked_int[5] = 1;
    backgrounds_unlocked_int[59] = 1;
    const std::string written = prepare_general_data_to_SAVE();

    forget_state();
    worlds_unlocked_int[0] = 0; // which forgetting leaves to the start-up
    ASSERT_TRUE(get_general_data_to_LOAD(written));
    // Writing again must give the same text. As the fields hold values of their own, one that was
    // skipped or mixed up with another would change it.
    EXPECT_EQ(prepare_general_data_to_SAVE(), written);
    EXPECT_EQ(olympus_levels_played_details, (std::vector{played("c1"), played("c2")}));
    EXPECT_EQ(worlds_unlocked_int[0] + canvas_unlocked_int[5] + backgrounds_unlocked_int[59], 0);

    // The counter of levels with 50 likes goes under its old name, and the slots are one table under two names.
    const auto record = nlohmann::json::parse(written);
    EXPECT_EQ(record["stats_num_levels_100_likes"], STATS_num_levels_with_50_likes);
    EXPECT_EQ(record["ads_showing"], 0);
    EXPECT_EQ(record["time_daily_reset"], "");
    // A change made through one name must show through the other, as both stand for the same
    // slots.
    EDITOR_SAVED_LEVELS[4] = "changed";
    EXPECT_EQ(EDITOR_SAVED_LEVELS_CLOUD_reduced[4], "changed");
}

TEST_F(GeneralRecord, WritesTruthAsOneAndReadsOnlyOneAsTrue) {
    SHOW_DISCORD_POPUP = true;
    OLYMPUS_ACTIVE = false;
    const auto record = nlohmann::json::parse(prepare_general_data_to_SAVE());
    EXPECT_EQ(record["show_discord_pop_up"], 1);
    EXPECT_EQ(record["olympus_active"], 0);
    EXPECT_EQ(record["olympus_lvls_played"], "Aw==|");
    EXPECT_EQ(record["olympus_played_details"], "Aw==|");

    for (const auto& [stored, expected] : {std::pair{"1", true}, {"0", false}, {"2", false}, {"-1", false}}) {
        // A single known key is enough for a text to be taken as a record, so the flag can be
        // tested by itself.
        ASSERT_TRUE(get_general_data_to_LOAD(fmt::format(R"({{"show_discord_pop_up":{}}})", stored)));
        EXPECT_EQ(SHOW_DISCORD_POPUP, expected) << stored;
    }
}

TEST_F(GeneralRecord, ReadsDamagedMembersAsEmptyAndKeepsCompletePairsOnly) {
    const std::string good = played("good").json();
    // Three ids but two details, of which one cannot be parsed: "good" is complete, "bad" has a
    // broken partner and "lonely" has none, so one pair survives.
    const std::string ids = PrefsArrayPacker::set_string_array(std::vector<std::string>{"good", "bad", "lonely"});
    const std::string details = PrefsArrayPacker::set_string_array(std::vector<std::string>{good, "{not json"});
    const nlohmann::json record = {
        {"editor_saved_slot", {"first", 7, "third"}},
        {"date_completed", "not a date"},
        {"last_daily_reset", "99999999999999999999999"},
        {"promoted_level_time_reset", "-5"},
        {"deltas_real", 1e12},
        {"world2", "1"},
        {"speedrun_best_total", 1e300},
        {"following_01", 42},
        {"olympus_lvls_played", ids},
        {"olympus_played_details", details},
    };
    ASSERT_TRUE(get_general_data_to_LOAD(record.dump()));
    EXPECT_EQ(EDITOR_SAVED_LEVELS.size(), 30U);
    // The number 7 is no text and is read as empty, but keeps its place: "third" stays in the
    // third slot instead of moving up.
    EXPECT_THAT(std::vector(EDITOR_SAVED_LEVELS.begin(), EDITOR_SAVED_LEVELS.begin() + 4),
                testing::ElementsAre("first", "", "third", ""));
    EXPECT_EQ(DAILY_last_time_completed, StoredTime());
    EXPECT_EQ(DAILY_last_time_reset, StoredTime());
    // The stored 1e12 is too large for an int and is read as 0, not cut to some other number. The
    // same goes for 1e300, which is beyond a float.
    EXPECT_EQ(DELTAS, 0);
    // A "1" in quotes is a text and does not unlock the world.
    EXPECT_EQ(worlds_unlocked_int[1], 0);
    EXPECT_EQ(SPEEDRUN_BEST_TOTAL_TIME, 0);
    EXPECT_EQ(following_creator_name_int[0], "");
    EXPECT_THAT(olympus_levels_played, testing::ElementsAre("good"));
    EXPECT_THAT(olympus_levels_played_details, testing::ElementsAre(played("good")));
}

TEST_F(GeneralRecord, RefusesTextsThatAreNotItsRecordAndLeavesTheStore) {
    DELTAS = 40;
    // An empty object and one with unknown keys are valid JSON but hold nothing of this record, so
    // they are refused like the broken texts. The last is cut off after a known key, and must not
    // change the deltas either.
    for (const char* text : {"", "garbage", "[1,2]", "{}", R"({"something":"else"})", "{\"deltas_real\":"}) {
        EXPECT_FALSE(get_general_data_to_LOAD(text)) << text;
    }
    EXPECT_EQ(DELTAS, 40);
}

TEST_F(GeneralRecord, PlayedLevelsFileKeepsCompletePairsOnly) {
    const FileFormat& played_file = format_of(SaveFile::played_levels);
    // Only "a" has both an id and readable details at the same position. "b" meets a text that is
    // no record, the third id is empty although its details can be read, and "d" has no details.
    const nlohmann::json record = {
        {"online_levels_completed", {"a", "b", "", "d"}},
        {"online_levels_completed_details", {played("a").json(), "oops", played("").json()}},
    };
    ASSERT_TRUE(played_file.load(record.dump()));
    EXPECT_THAT(online_levels_played, testing::ElementsAre("a"));
    EXPECT_THAT(online_levels_played_details, testing::ElementsAre(played("a")));

    // snapshot() returns a function, and calling that gives the text. The dropped entries must be
    // gone from it too, so the next save holds complete pairs.
    const auto saved = nlohmann::json::parse(played_file.snapshot()());
    EXPECT_EQ(saved["online_levels_completed"], nlohmann::json::array({"a"}));
    EXPECT_EQ(saved["online_levels_completed_details"], nlohmann::json::array({played("a").json()}));
}

// The run has nine levels: a file that claims more, or fewer than none, is read within them.
TEST_F(GeneralRecord, AFurthestEnduranceLevelIsReadWithinTheRun) {
    // One value above the range, one below and one inside: 42 is read as 9, -3 as 0, and 7 stays.
    for (const auto& [stored, read] : {std::pair{42, 9}, std::pair{-3, 0}, std::pair{7, 7}}) {
        ENDURANCE_FURTHEST_LEVEL = stored;
        const std::string written = prepare_general_data_to_SAVE();
        forget_state();
        ASSERT_TRUE(get_general_data_to_LOAD(written));
        EXPECT_EQ(ENDURANCE_FURTHEST_LEVEL, read) << stored;
    }
}

} // namespace
} // namespace zuv
