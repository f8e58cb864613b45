/*
 * Checks the JSON form of the progress record both ways: one test writes a filled record and reads
 * it back, the other gives the reader short or foreign text. Between them they fix the grid at ten
 * entries of fifteen levels, where a short list is padded with default entries and an unusable one
 * gives no record at all.
 */
#include "state/records/progress_record.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zuv {
namespace {

TEST(ProgressRecord, WritesEveryLevelAndReadsItBack) {
    ProgressSaveEntry progress;
    progress.currencyCollected = 1200;
    // The last cell of the grid, so a loop that stops one short in either direction would lose it.
    progress.offlineSaveData[9].individuals[14] = {.completed = true,
                                                   .tapsComplete = true,
                                                   .timeRecord = 12.34F,
                                                   .tapsRecord = 7,
                                                   .timeSolution = true,
                                                   .times_completed = 3,
                                                   .times_started = 9};
    const std::string text = progress.json();
    const auto record = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(record.begin().key(), "offlineSaveData");
    EXPECT_EQ(record["onlineSaveData"], nlohmann::json::array());
    ASSERT_EQ(record["offlineSaveData"].size(), 10U);
    EXPECT_EQ(record["offlineSaveData"][3]["individuals"].size(), 15U);
    // 12.34F widened to double is about 12.34000015, so this holds only when the text carries the
    // short decimal 12.34.
    EXPECT_EQ(record["offlineSaveData"][9]["individuals"][14]["timeRecord"], 12.34);
    EXPECT_EQ(ProgressSaveEntry::from_json(text), progress);
}

TEST(ProgressRecord, PadsShortRecordsAndRefusesOthers) {
    const std::optional<ProgressSaveEntry> short_one = ProgressSaveEntry::from_json(
        R"({"offlineSaveData":[{"individuals":[{"completed":true,"tapsRecord":4},{"completed":"yes"}]}],
            "currencyCollected":99})");
    ASSERT_TRUE(short_one);
    EXPECT_EQ(short_one->currencyCollected, 99);
    EXPECT_TRUE(short_one->offlineSaveData[0].individuals[0].completed);
    EXPECT_EQ(short_one->offlineSaveData[0].individuals[0].tapsRecord, 4);
    EXPECT_FALSE(short_one->offlineSaveData[0].individuals[1].completed);
    EXPECT_EQ(short_one->offlineSaveData[9].individuals[14], IndividualSaveDataEntry());

    for (const char* text : {"", "{}", "null", R"({"offlineSaveData":[]})", "[1]", R"({"offlineSaveData":)"}) {
        EXPECT_EQ(ProgressSaveEntry::from_json(text), std::nullopt) << text;
    }
    // 4e10 does not fit an int and reads as 0 without refusing the record; one empty entry is
    // enough for the list to count.
    EXPECT_EQ(ProgressSaveEntry::from_json(R"({"offlineSaveData":[{}],"currencyCollected":4e10})")->currencyCollected,
              0);
}

} // namespace
} // namespace zuv
