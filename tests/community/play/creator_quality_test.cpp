#include "community/lists/people_lists.h"
#include "community/play/creator_quality.h"
#include "state/start_up.h"
#include "state/store/community.h"
#include "state/store/currencies.h"
#include "state/store/statistics.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

class CreatorQuality : public testing::Test, public TestEngine {
protected:
    CreatorQuality() { SaveDataManager::start_up(); }
    ~CreatorQuality() override { Explore_Manager::MY_.reset(); }
};

// The quality is the share of plays that ended in a like, to the nearest percent, once there are more plays than the
// threshold; below it the last quality stays. The record's counts are kept either way.
TEST_F(CreatorQuality, IsTheShareOfLikedPlaysPastTheThreshold) {
    struct Case {
        int plays;
        int likes;
        int quality;
    };
    constexpr int previous = 7;
    constexpr Case cases[] = {{51, 10, 20}, {50, 10, previous}, {64, 1, 2}, {1000, 1000, 100}, {0, 0, previous}};
    for (const Case& row : cases) {
        SaveDataManager::EXPLORE_creator_quality = previous;
        Explore_Manager::MY_ = std::vector<MyPlayerRecord>{
            {.creator_number_levels = 3, .creator_level_total_plays = row.plays, .creator_total_likes = row.likes}};
        Explore_Manager::calculate_likes();
        EXPECT_EQ(SaveDataManager::EXPLORE_creator_quality, row.quality) << row.plays << " " << row.likes;
        EXPECT_EQ(SaveDataManager::STATS_total_level_plays, row.plays);
        EXPECT_EQ(SaveDataManager::STATS_total_likes_from_uploads, row.likes);
        EXPECT_EQ(SaveDataManager::STATS_total_uploaded_levels, 3);
    }
}

// No record of one's own, as before the first answer: nothing is kept.
TEST_F(CreatorQuality, NoRecordKeepsWhatWasThere) {
    SaveDataManager::EXPLORE_creator_quality = 40;
    SaveDataManager::save_total_level_plays(90);
    Explore_Manager::calculate_likes();
    EXPECT_EQ(SaveDataManager::EXPLORE_creator_quality, 40);
    EXPECT_EQ(SaveDataManager::STATS_total_level_plays, 90);
}

} // namespace
} // namespace zuv
