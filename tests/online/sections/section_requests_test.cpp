/*
 * Checks both ends of a section request: the attributes that section_attributes gathers for a
 * mode, and what OnLevelResponseReceived does with an answer. No service runs; the tests set the
 * globals that the code reads and hand replies straight to the handler. Those globals live as long
 * as the process and are not put back, so values set here outlast the test that set them.
 */
#include "community/lists/search_settings.h"
#include "online/sections/section_data.h"
#include "online/sections/section_starters.h"
#include "state/store/competition.h"
#include "state/store/current_online_level.h"

#include <gtest/gtest.h>

#include <map>

namespace zuv {
namespace {

namespace GSM = GameServiceManager;
using protocol::ONLINE_LEVEL_MODE;

/// Each attribute as a text or a number, as it goes out.
std::map<std::string, std::string> by_name(const Attributes& attributes) {
    // The quotes keep a text apart from a number, so '7' and 7 do not compare equal. An attribute
    // of another type is left out and a repeated name keeps its last value, so a size checked on
    // this map counts distinct names with a text or integer value.
    std::map<std::string, std::string> out;
    for (const auto& [name, value] : attributes) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out[name] = "'" + *text + "'";
        } else if (const auto* number = std::get_if<std::int64_t>(&value)) {
            out[name] = std::to_string(*number);
        }
    }
    return out;
}

// A search sends its one term three times and always the same difficulty range; the followed creators go as thirty
// names, empty slots too; the competition's sections carry its index, the touched levels nothing.
TEST(SectionRequests, CarryTheirSectionsAttributes) {
    Explore_Manager::current_search_TERM = "disc";
    Explore_Manager::current_search_type = 2;
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = "u-9";
    auto search = by_name(GSM::section_attributes(ONLINE_LEVEL_MODE::SEARCH_ALL));
    EXPECT_EQ(search.size(), 10U);
    for (const char* term : {"level_name", "creator_ID", "creator_display_name"}) {
        EXPECT_EQ(search[term], "'disc'") << term;
    }
    EXPECT_EQ(search["difficulty_min"], "10");
    EXPECT_EQ(search["difficulty_max"], "30");
    EXPECT_EQ(search["search_type"], "2");
    EXPECT_EQ(search["level_ID"], "'u-9'");
    EXPECT_EQ(search["num_levels"], "90");
    EXPECT_EQ(search["sort_direction"], "-1");

    // The slot index is also the number in the attribute's name: index 4 goes out as
    // creator_name_4. Names run from 1 to 30, and an unset slot still goes out, as an empty text.
    GSM::search_creator_name_[4] = "Ada";
    const Attributes followed = GSM::section_attributes(ONLINE_LEVEL_MODE::FOLLOWING);
    ASSERT_EQ(followed.size(), 30U);
    EXPECT_EQ(followed.front().first, "creator_name_1");
    EXPECT_EQ(followed.back().first, "creator_name_30");
    EXPECT_EQ(by_name(followed)["creator_name_4"], "'Ada'");
    EXPECT_EQ(by_name(followed)["creator_name_5"], "''");

    SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE = 7;
    const struct {
        ONLINE_LEVEL_MODE mode;
        const char* name;
    } competition[] = {{ONLINE_LEVEL_MODE::SPEEDRUN_DATA, "speedrun_num"},
                       {ONLINE_LEVEL_MODE::SPEEDRUN_LEVELS, "speedrun_num"},
                       {ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA, "first_to_finish_num"},
                       {ONLINE_LEVEL_MODE::FIRST_TO_FINISH_LEVELS, "first_to_finish_num"},
                       {ONLINE_LEVEL_MODE::COLLECTION, "collection_num"}};
    for (const auto& each : competition) {
        const Attributes attributes = GSM::section_attributes(each.mode);
        // The count is checked on the list itself, before the map could hide a repeated name.
        ASSERT_EQ(attributes.size(), 1U) << each.name;
        EXPECT_EQ(by_name(attributes)[each.name], "7");
    }
    EXPECT_TRUE(GSM::section_attributes(ONLINE_LEVEL_MODE::TOUCHED).empty());
    EXPECT_TRUE(GSM::section_attributes(ONLINE_LEVEL_MODE::NEW).empty());
}

TEST(SectionRequests, ShowTheExploreProgressAsAPercentage) {
    const char* shown[] = {"0%",  "7%",  "14%", "21%", "29%", "36%", "43%", "50%",
                           "57%", "64%", "71%", "79%", "86%", "93%", "100%"};
    // The bound is inclusive, so the table needs one text more than there are sections. Shares are
    // rounded to the nearest percent: with 14 sections, 1 of 14 is 7.14 and shows 7%, while 4 of
    // 14 is 28.57 and shows 29%.
    for (int answered = 0; answered <= GSM::NUMBER_EXPLORE_SECTIONS; ++answered) {
        EXPECT_EQ(GSM::explore_progress_text(answered), shown[answered]);
    }
}

// Only a list of records under the section's own key is an answer of the section; anything else fails the request
// and keeps the slot's list.
TEST(SectionRequests, AMangledAnswerFailsAndKeepsTheSlot) {
    GSM::CURRENT_EXPLORE_DATA_SECTIONS = 0;
    // Returns a copy taken at each call, so every check sees the slot as it stands then.
    const auto slot = [] { return GSM::onlineLevelData[static_cast<int>(ONLINE_LEVEL_MODE::NEW)]; };
    GSM::onlineLevelData[0] = std::vector<ScriptData>{ScriptData::parse(R"({"ratings":3})")};
    // In order: no key at all, a record where the list belongs, a list whose elements are not
    // records, and a valid list under another section's key.
    const char* answers[] = {R"({})", R"({"newLevels":{"a":1}})", R"({"newLevels":[1,2]})", R"({"topLevels_2":[]})"};
    for (const char* text : answers) {
        GSM::LevelDownloadStatus status;
        Reply reply;
        reply.data = ScriptData::parse(text);
        GSM::OnLevelResponseReceived(reply, ONLINE_LEVEL_MODE::NEW, status, true);
        EXPECT_TRUE(status.completed) << text;
        EXPECT_FALSE(status.success) << text;
        EXPECT_FALSE(status.error.empty()) << text;
        ASSERT_EQ(slot()->size(), 1U) << text;
    }
    Reply refused;
    refused.errors_text = R"({"error":"timeout"})";
    GSM::LevelDownloadStatus status;
    GSM::OnLevelResponseReceived(refused, ONLINE_LEVEL_MODE::NEW, status, true);
    EXPECT_EQ(status.error, refused.errors_text);
    // None of the five failures has counted as a loaded section; the accepted answer below raises
    // the count to 1.
    EXPECT_EQ(GSM::CURRENT_EXPLORE_DATA_SECTIONS, 0);

    Reply empty;
    empty.data = ScriptData::parse(R"({"newLevels":[]})");
    // An empty list is a valid answer: it replaces the stored record and counts as a section. The
    // status still holds the refusal from before, so success has to be set by this call.
    GSM::OnLevelResponseReceived(empty, ONLINE_LEVEL_MODE::NEW, status, true);
    EXPECT_TRUE(status.success);
    EXPECT_TRUE(slot()->empty());
    EXPECT_EQ(GSM::CURRENT_EXPLORE_DATA_SECTIONS, 1);
}

} // namespace
} // namespace zuv
