/*
 * Runs the fetches of the online sections against a real service and checks how they end and what
 * they store. run() drives a fetch frame by frame until one of its two actions has run. stored()
 * then gives the size of a section's slot and length() the size of the list parsed from it, so
 * that a test can compare what was sent with what was read. The tests call the parsers themselves,
 * after the fetch.
 */
#include "community/lists/search_settings.h"
#include "online/parsers/parsers.h"
#include "online/sections/logged_in_service.h"
#include "online/sections/section_data.h"
#include "online/sections/section_starters.h"
#include "state/store/community.h"
#include "state/store/competition.h"

#include <gtest/gtest.h>

#include <functional>

namespace zuv {
namespace {

namespace GSM = GameServiceManager;
using Explore_Manager::LevelFamily;
using protocol::ONLINE_LEVEL_MODE;

class SectionFetch : public LoggedInService {
protected:
    // The base goes first, as it connects the client and logs in. The index is shared state and no
    // member, so it is set before each test.
    void SetUp() override {
        LoggedInService::SetUp();
        SaveDataManager::OLYMPUS_CURRENT_INDEX_ONLINE = 1;
    }

    // Holds counts instead of flags, so that an action run twice, or both actions run, can be
    // seen.
    struct Outcome {
        int successes = 0;
        int failures = 0;
    };

    /// Runs a fetch to its end.
    Outcome run(const std::function<void(Action, Action)>& fetch) {
        Outcome outcome;
        fetch([&outcome] { ++outcome.successes; }, [&outcome] { ++outcome.failures; });
        // Stops at the first action, or after 20 frames, so a fetch that never ends gives 0 and 0
        // instead of hanging the test.
        for (int frame = 0; frame < 20 && outcome.successes + outcome.failures == 0; ++frame) {
            game.frames(1);
        }
        // Five more frames give a surplus action the time to show up in the counts. The actions
        // refer to the local outcome, so none may run after the return.
        game.frames(5);
        return outcome;
    }

    // An unfilled slot gives 999, to keep it apart from a section that was answered with no
    // records, which gives 0.
    static std::size_t stored(ONLINE_LEVEL_MODE mode) {
        const auto& slot = GSM::onlineLevelData[static_cast<int>(mode)];
        return slot ? slot->size() : 999;
    }
};

// Takes lists of different record types. As in stored(), 999 means that there is no list, and 0
// that it is empty.
template <typename List>
std::size_t length(const List& list) {
    return list ? list->size() : 999;
}

// Every fetch ends in its success action alone, and every section it asked for reads into its list with one record
// for each that the service sent.
TEST_F(SectionFetch, EveryFetchEndsInItsSuccessAndFillsItsLists) {
    Explore_Manager::current_search_type = 9;
    // Matches no creator in the service, so the creator check has to succeed with an empty list.
    SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = "nobody-by-that-name";
    // Ties a section to the parser that reads it and to the list which that parser fills.
    struct Read {
        ONLINE_LEVEL_MODE section;
        std::function<bool()> parse;
        std::function<std::size_t()> length;
    };
    // place_of gives the section, so the table below names just the family. The family is captured
    // by copy, because the functions run long after this call has returned.
    const auto levels = [](LevelFamily family) {
        return Read{Explore_Manager::place_of(family).section, [family] { return GSM::GetDataFromDataSet(family); },
                    [family] { return length(Explore_Manager::levels(family)); }};
    };
    const Read top_players{ONLINE_LEVEL_MODE::TOP_PLAYERS, GSM::GetDataFromDataSet_TOP_PLAYERS,
                           [] { return length(Explore_Manager::TOP_PLAYER_); }};
    const Read me{ONLINE_LEVEL_MODE::MY_PLAYER_INFO, GSM::GetDataFromDataSet_MY_PLAYER_INFO,
                  [] { return length(Explore_Manager::MY_); }};
    // The list is captured by reference, since its length is taken later, after the parse has
    // filled it. The mode is a parameter and has to be copied.
    const auto creators = [](ONLINE_LEVEL_MODE mode, Explore_Manager::RecordList<CreatorRecord>& list) {
        return Read{mode, [mode] { return GSM::GetDataFromDataSet_CREATORS(mode); }, [&list] { return length(list); }};
    };
    const auto board = [](ONLINE_LEVEL_MODE mode, Explore_Manager::RecordList<CompetitionRecord>& list) {
        return Read{mode, [mode] { return GSM::GetDataFromDataSet_FOCUS(mode); }, [&list] { return length(list); }};
    };
    const struct {
        const char* name;
        void (*fetch)(Action, Action);
        // A section can stand in several rows: the explore fetch also brings the own record, the
        // top creators and the followed ones.
        std::vector<Read> reads;
    } fetches[] = {
        {"explore",
         GSM::GetLevels,
         {levels(LevelFamily::NEW), levels(LevelFamily::PROMOTED), levels(LevelFamily::TOP_auto),
          levels(LevelFamily::TOP), levels(LevelFamily::TOP_med), levels(LevelFamily::TOP_hard),
          levels(LevelFamily::TOP_harder), levels(LevelFamily::TOP_extreme), levels(LevelFamily::TREND), top_players,
          me, levels(LevelFamily::NEW_PRO), creators(ONLINE_LEVEL_MODE::TOP_CREATORS, Explore_Manager::TOP_CREATOR_),
          creators(ONLINE_LEVEL_MODE::FOLLOWING, Explore_Manager::FOLLOWING_CREATOR_)}},
        {"competition",
         GSM::GetLevels_FOCUS,
         {board(ONLINE_LEVEL_MODE::SPEEDRUN_DATA, Explore_Manager::SPEEDRUN_), levels(LevelFamily::SPEEDRUN),
          board(ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA, Explore_Manager::FIRST_TO_FINISH_),
          levels(LevelFamily::FIRST_TO_FINISH), levels(LevelFamily::COLLECTION), levels(LevelFamily::TOUCHED)}},
        {"own record", GSM::Get_MY_PLAYER_INFO, {me}},
        {"top creators",
         GSM::Get_TOP_CREATOR_info,
         {creators(ONLINE_LEVEL_MODE::TOP_CREATORS, Explore_Manager::TOP_CREATOR_)}},
        {"followed",
         GSM::Get_FOLLOWING_CREATOR_info,
         {creators(ONLINE_LEVEL_MODE::FOLLOWING, Explore_Manager::FOLLOWING_CREATOR_)}},
        {"creator check",
         GSM::check_if_creator_exists,
         {creators(ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS, Explore_Manager::CHECKED_CREATOR_)}},
        {"search", GSM::Get_Searched_ALL, {levels(LevelFamily::SEARCHED)}},
    };
    for (const auto& each : fetches) {
        // Empties the slots before each fetch, so that no row passes on what an earlier one
        // stored.
        GSM::onlineLevelData = {};
        GSM::CURRENT_EXPLORE_DATA_SECTIONS = 0;
        const Outcome outcome = run(each.fetch);
        EXPECT_EQ(outcome.successes, 1) << each.name;
        EXPECT_EQ(outcome.failures, 0) << each.name;
        for (const Read& read : each.reads) {
            const int section = static_cast<int>(read.section);
            // Guards the comparison below: an absent slot and an absent list would both give 999
            // and count as equal.
            ASSERT_TRUE(GSM::onlineLevelData[section]) << each.name << " " << section;
            // Has to come before the length is read, as this call fills the list.
            EXPECT_TRUE(read.parse()) << each.name << " " << section;
            EXPECT_EQ(read.length(), stored(read.section)) << each.name << " " << section;
        }
    }
    EXPECT_EQ(GSM::CURRENT_EXPLORE_DATA_SECTIONS, 0) << "only the explore fetch counts";

    // The seeded community gives real records, read field by field.
    const auto& fresh = *Explore_Manager::levels(LevelFamily::NEW);
    ASSERT_FALSE(fresh.empty());
    EXPECT_FALSE(fresh.front().uploadId.empty());
    EXPECT_FALSE(fresh.front().levelName.empty());
    // Ten characters with a dash at index 2 fit the day-first form, such as 07-03-2026.
    EXPECT_EQ(fresh.front().upload_date.size(), 10U);
    EXPECT_EQ(fresh.front().upload_date[2], '-');
    ASSERT_EQ(length(Explore_Manager::MY_), 1U);
    ASSERT_EQ(length(Explore_Manager::SPEEDRUN_), 1U);
    EXPECT_EQ(Explore_Manager::SPEEDRUN_->front().NUM, 1);
    EXPECT_EQ(length(Explore_Manager::CHECKED_CREATOR_), 0U) << "no such creator: an empty list, not none";
}

// A section left out or counted twice would give a number other than NUMBER_EXPLORE_SECTIONS.
TEST_F(SectionFetch, TheExploreFetchCountsEverySection) {
    GSM::CURRENT_EXPLORE_DATA_SECTIONS = 0;
    EXPECT_EQ(run(GSM::GetLevels).successes, 1);
    EXPECT_EQ(GSM::CURRENT_EXPLORE_DATA_SECTIONS, GSM::NUMBER_EXPLORE_SECTIONS);
}

// A refused section runs only the failure action and leaves what the last good answer stored, in the slots and in
// the lists read from them.
TEST_F(SectionFetch, ARefusedFetchRunsItsFailureAndKeepsTheOldLists) {
    // A good fetch and a parse come first, so that both the slot and the list hold something to
    // keep.
    ASSERT_EQ(run(GSM::GetLevels).successes, 1);
    ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::NEW));
    const std::size_t before = stored(ONLINE_LEVEL_MODE::NEW);

    service_client().set_token("not-a-token");
    const Outcome refused = run(GSM::GetLevels);
    EXPECT_EQ(refused.successes, 0);
    // The explore fetch asks for many sections, yet a refusal runs the failure action once, not
    // once for each of them.
    EXPECT_EQ(refused.failures, 1);
    EXPECT_EQ(stored(ONLINE_LEVEL_MODE::NEW), before);
    // There was no new parse after the refusal, so this shows that the fetch itself left the list
    // alone.
    EXPECT_EQ(length(Explore_Manager::levels(LevelFamily::NEW)), before);

    // The service refuses a sort that does not exist.
    log_in();
    Explore_Manager::current_search_type = 9;
    ASSERT_EQ(run(GSM::Get_Searched_ALL).successes, 1);
    const std::size_t found = stored(ONLINE_LEVEL_MODE::SEARCH_ALL);
    // Changed only after a search that succeeded with the same token and type, so the sort alone
    // accounts for the refusal.
    Explore_Manager::current_search_sort_type = 2;
    const Outcome bad_sort = run(GSM::Get_Searched_ALL);
    EXPECT_EQ(bad_sort.successes, 0);
    EXPECT_EQ(bad_sort.failures, 1);
    EXPECT_EQ(stored(ONLINE_LEVEL_MODE::SEARCH_ALL), found);
}

} // namespace
} // namespace zuv
