/*
 * Feeds hand-written JSON records to the parsers of the online sections and checks the typed lists
 * that come out. The path is the same in nearly every test: answer() puts the records in the slot
 * of a section, a GetDataFromDataSet function turns that slot into a list and returns whether it
 * could, and the test reads the list in Explore_Manager. Slots and lists are shared state outside
 * the fixture, so a test stores its own answer before it parses. The current page and popup also
 * steer what a level parse copies.
 */
#include "core/status/current_popup.h"
#include "online/parsers/parsers.h"
#include "online/sections/section_data.h"
#include "state/store/community.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <functional>

namespace zuv {
namespace {

namespace GSM = GameServiceManager;
using Explore_Manager::LevelFamily;
using protocol::ONLINE_LEVEL_MODE;

/// Stores a section as if the service had answered it with these records.
void answer(ONLINE_LEVEL_MODE mode, std::initializer_list<const char*> records) {
    // The list is built in full and then moved into the slot, so it replaces what an earlier call
    // stored there. With no records the slot still holds a list, an empty one, which differs from
    // a slot that holds nothing.
    std::vector<ScriptData> list;
    for (const char* record : records) {
        list.push_back(ScriptData::parse(record));
    }
    GSM::onlineLevelData[static_cast<int>(mode)] = std::move(list);
}

// Dereferences the list without a check, so a parse of NEW must have succeeded before. The tests
// call it anew after each parse rather than keep the reference, since a parse replaces the list.
const std::vector<LevelRecord>& new_levels() {
    return *Explore_Manager::levels(LevelFamily::NEW);
}

// Puts the page and the popup back to EMPTY after each test. They decide whether a level parse
// copies the players' lists, so a value left behind would change what a later test reads.
class Parsers : public testing::Test {
protected:
    void TearDown() override {
        MENUS::current_menu_sub = MENUS::CURRENT_SUB::EMPTY;
        POP_UP_generic::current_popup = POP_UP_generic::POPUP_TYPE::EMPTY;
    }
};

// A field the record lacks reads as its stated default: 55555 for the targets, -1 for verification; "tog" counts
// whenever it holds a number, 0 too. Each record stands alone: one without the upload fields or the players' lists
// borrows nothing from the record before it.
TEST_F(Parsers, ALevelRecordReadsItsOwnFieldsOrTheDefaults) {
    const TestEngine engine;
    // On this page the lists of completing players are copied. On EXPLORE_NEW the names Bo and Cy
    // would read as one empty name.
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS;
    // The full record comes first and the sparse one second, so a value carried over from one to
    // the next would show in the second.
    answer(ONLINE_LEVEL_MODE::NEW,
           {R"({"uploadedData":{"levelName":"Spin","uploadId":"u1","contains2_zoom":2,"contains7_fade":1,
                "upload_taps":0,"upload_time":4.5,"creator_quality":60},
                "playerName":"Ada","_id":"e1","ratings":4,"timesPlayed":9,"timesStarted":20,"quality":0.25,
                "date":{"$date":"2026-03-07T10:11:12.000Z"},"completed_by":{"player_names":["Bo","Cy"]},
                "time_completed":{"time":[512,640]},"tog":0,"verified":3,"focus":2,"difficulty":2.5})",
            R"({"playerName":"Dee"})"});
    ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::NEW));
    // An ASSERT, because the indexing below needs both records to be there.
    ASSERT_EQ(new_levels().size(), 2U);
    const LevelRecord& first = new_levels()[0];
    EXPECT_EQ(first.levelName, "Spin");
    EXPECT_EQ(first.uploadId, "u1");
    EXPECT_EQ(first.creatorName, "Ada");
    EXPECT_EQ(first.contains2_zoom, 2);
    EXPECT_EQ(first.contains7_fade, 1);
    EXPECT_EQ(first.upload_taps, 0) << "0 is a real taps target";
    EXPECT_EQ(first.upload_time, 4.5F);
    EXPECT_EQ(first.creator_quality, 60);
    // The names differ between record and field: timesPlayed gives times_completed, and
    // timesStarted gives times_started.
    EXPECT_EQ(first.times_completed, 9);
    EXPECT_EQ(first.times_started, 20);
    // The date is shown day first: 2026-03-07 in the stamp becomes 07-03-2026.
    EXPECT_EQ(first.upload_date, "07-03-2026");
    EXPECT_EQ(first.players_completed, (std::vector<std::string>{"Bo", "Cy"}));
    EXPECT_EQ(first.players_time, (std::vector<int>{512, 640}));
    EXPECT_EQ(first.players_taps, (std::vector<int>{0, 0})) << "one value for each player";
    // Likes do not follow the number of completing players: two players completed, but a list of
    // likes that was not sent is one empty name.
    EXPECT_EQ(first.players_liked, std::vector<std::string>{""});
    EXPECT_TRUE(first.tog);
    EXPECT_EQ(first.verified, 3);
    EXPECT_EQ(first.focus, 2);

    const LevelRecord& second = new_levels()[1];
    EXPECT_EQ(second.creatorName, "Dee");
    EXPECT_EQ(second.levelName, "");
    EXPECT_EQ(second.uploadId, "");
    EXPECT_EQ(second.contains7_fade, 0);
    EXPECT_EQ(second.upload_taps, 55555);
    EXPECT_EQ(second.upload_time, 55555.0F);
    EXPECT_EQ(second.creator_quality, 0);
    // Even on this page a list of names that was not sent reads as one empty name, and the times
    // follow it with a single 0.
    EXPECT_EQ(second.players_completed, std::vector<std::string>{""});
    EXPECT_EQ(second.players_time, std::vector<int>{0});
    // A missing date is allowed and reads as empty text, whereas a date that is sent but cannot be
    // read fails the whole parse.
    EXPECT_EQ(second.upload_date, "");
    EXPECT_FALSE(second.tog);
    EXPECT_EQ(second.verified, -1);
}

// The players' lists are copied only where they are shown: the player's own levels, the pause and the results.
TEST_F(Parsers, ThePlayersListsAreReadOnlyWhereTheyAreShown) {
    // One answer serves all the cases, as a parse leaves the slot filled. Only the page and the
    // popup differ from one case to the next.
    answer(ONLINE_LEVEL_MODE::NEW, {R"({"completed_by":{"player_names":["Bo"]},"reactions":{"emojis":[3]}})"});
    // Either the page or the popup is enough: the last two cases have no page and still read the
    // lists.
    const struct {
        MENUS::CURRENT_SUB page;
        POP_UP_generic::POPUP_TYPE popup;
        bool read;
    } cases[] = {
        {MENUS::CURRENT_SUB::EXPLORE_NEW, POP_UP_generic::POPUP_TYPE::EMPTY, false},
        {MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS, POP_UP_generic::POPUP_TYPE::EMPTY, true},
        {MENUS::CURRENT_SUB::EMPTY, POP_UP_generic::POPUP_TYPE::PAUSE, true},
        {MENUS::CURRENT_SUB::EMPTY, POP_UP_generic::POPUP_TYPE::WIN_SCREEN, true},
    };
    for (const auto& each : cases) {
        MENUS::current_menu_sub = each.page;
        POP_UP_generic::current_popup = each.popup;
        ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::NEW));
        // Lists that are not copied look the same as lists that were not sent: one empty name, and
        // one 0 for it.
        EXPECT_EQ(new_levels()[0].players_completed, std::vector<std::string>{each.read ? "Bo" : ""});
        // The braces make a list with this one value, not a list of three elements.
        EXPECT_EQ(new_levels()[0].players_reactions, std::vector<int>{each.read ? 3 : 0});
    }
}

// The values of the completing players come one for each name, cut or padded with 0 whatever the service sent, and
// the empty name that stands for a list not sent is nobody.
TEST_F(Parsers, EachCompletingPlayerHasOneValueOfEachKind) {
    MENUS::current_menu_sub = MENUS::CURRENT_SUB::EXPLORE_MY_LEVELS;
    // The names set the length of the other lists. Three names with the times 1 and 2 read as 1,
    // 2, 0, and one name with 1, 2, 3 keeps only the 1. Without a names list the sent time 7 is
    // dropped and the one empty name gets 0. With an empty names list the other lists are empty
    // too.
    const struct {
        const char* record;
        std::vector<std::string> names;
        std::vector<int> times;
        std::vector<int> reactions;
        // The number player_count must give. The single empty name counts as 0, although the list
        // has one element.
        std::size_t counted;
    } cases[] = {
        {R"({"completed_by":{"player_names":["Bo","Cy","Di"]},"time_completed":{"time":[1,2]}})",
         {"Bo", "Cy", "Di"},
         {1, 2, 0},
         {0, 0, 0},
         3},
        {R"({"completed_by":{"player_names":["Bo"]},"time_completed":{"time":[1,2,3]},"reactions":{"emojis":[4,5]}})",
         {"Bo"},
         {1},
         {4},
         1},
        {R"({"time_completed":{"time":[7]},"reactions":{"emojis":[4]}})", {""}, {0}, {0}, 0},
        {R"({"completed_by":{"player_names":[]},"time_completed":{"time":[7]}})", {}, {}, {}, 0},
    };
    for (const auto& each : cases) {
        answer(ONLINE_LEVEL_MODE::NEW, {each.record});
        ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::NEW)) << each.record;
        const LevelRecord& level = new_levels()[0];
        EXPECT_EQ(level.players_completed, each.names) << each.record;
        EXPECT_EQ(level.players_time, each.times) << each.record;
        // The parentheses give as many zeros as there are names. No case sends taps, so three
        // names want 0, 0, 0.
        EXPECT_EQ(level.players_taps, std::vector<int>(each.names.size())) << each.record;
        EXPECT_EQ(level.players_reactions, each.reactions) << each.record;
        EXPECT_EQ(player_count(level.players_completed), each.counted) << each.record;
    }
    // The empty name is in the list, yet the lookup must not find it. Otherwise a player without a
    // name would match a level whose names were not sent.
    EXPECT_FALSE(lists_player({""}, "")) << "a player without a name";
    EXPECT_TRUE(lists_player({"Bo", "Cy"}, "Cy"));
}

// The service stamps the upload in UTC; the player sees the day it was where they are.
TEST_F(Parsers, TheUploadDateIsThePlayersOwnDay) {
    using std::chrono::hours;
    const struct {
        // Added to the stamp before the day is taken: 02:30 less 5 hours is 21:30 on the day
        // before, and 23:30 on 31 December plus 1 hour falls in the new year.
        std::chrono::seconds offset;
        // Only a stamp with a time is shifted. The bare date 2026-03-07 stays the 7th at 5 hours
        // behind UTC, where counting from midnight would give the 6th. Fractions of a second may
        // be there or not.
        const char* stamp;
        // Null means that the parse must fail: 30 February is no day, 25 is no hour, and an offset
        // in place of the closing Z is not accepted.
        const char* shown;
    } cases[] = {
        {hours(0), "2026-03-07T02:30:00.000Z", "07-03-2026"},
        {hours(-5), "2026-03-07T02:30:00.000Z", "06-03-2026"},
        {hours(9), "2026-03-07T20:00:00Z", "08-03-2026"},
        {hours(1), "2026-12-31T23:30:00.250Z", "01-01-2027"},
        {hours(-5), "2026-03-07", "07-03-2026"},
        {hours(0), "2026-02-30T10:00:00Z", nullptr},
        {hours(0), "2026-03-07T10:00:00+05:00", nullptr},
        {hours(0), "2026-03-07T25:00:00Z", nullptr},
    };
    for (const auto& each : cases) {
        // Made anew for each case and before the parse, because the engine carries the offset that
        // the date is worked out with.
        const TestEngine engine({.utc_offset = each.offset});
        // Drops the list of the case before, since a parse that fails would leave it standing.
        Explore_Manager::levels(LevelFamily::NEW).reset();
        // Doubled braces in a format string give single ones, so only the inner pair of empty
        // braces takes the stamp.
        const std::string record = fmt::format(R"({{"date":{{"$date":"{}"}}}})", each.stamp);
        answer(ONLINE_LEVEL_MODE::NEW, {record.c_str()});
        EXPECT_EQ(GSM::GetDataFromDataSet(LevelFamily::NEW), each.shown != nullptr) << each.stamp;
        // A case that must fail has no list after the reset above, so new_levels() may not be
        // called for it.
        if (each.shown) {
            EXPECT_EQ(new_levels()[0].upload_date, each.shown) << each.stamp;
        }
    }
}

// A list is absent until its section has been read, empty for a section of no records, and replaced whole: a
// shorter answer leaves no old records behind.
TEST_F(Parsers, NeverLoadedDiffersFromEmptyAndALoadReplacesTheWholeList) {
    // This holds only while no answer has been stored for TRENDING, the section that the TREND
    // family reads.
    EXPECT_FALSE(GSM::GetDataFromDataSet(LevelFamily::TREND)) << "nothing answered yet";
    EXPECT_FALSE(Explore_Manager::levels(LevelFamily::TREND).has_value());

    answer(ONLINE_LEVEL_MODE::TRENDING, {R"({"ratings":1})", R"({"ratings":2})"});
    ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::TREND));
    EXPECT_EQ(Explore_Manager::levels(LevelFamily::TREND)->size(), 2U);
    answer(ONLINE_LEVEL_MODE::TRENDING, {R"({"ratings":3})"});
    ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::TREND));
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(Explore_Manager::levels(LevelFamily::TREND)->size(), 1U);
    EXPECT_EQ(Explore_Manager::levels(LevelFamily::TREND)->front().ratings, 3);
    answer(ONLINE_LEVEL_MODE::TRENDING, {});
    ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::TREND));
    ASSERT_TRUE(Explore_Manager::levels(LevelFamily::TREND).has_value());
    EXPECT_TRUE(Explore_Manager::levels(LevelFamily::TREND)->empty());

    // The search and the scores of one level share a section but not a list.
    answer(ONLINE_LEVEL_MODE::SEARCH_ALL, {R"({"ratings":5})"});
    // The family in the call chooses the list to fill. Reading SCORES therefore leaves SEARCHED
    // absent, although SEARCH_ALL now holds a record.
    ASSERT_TRUE(GSM::GetDataFromDataSet(LevelFamily::SCORES));
    EXPECT_FALSE(Explore_Manager::levels(LevelFamily::SEARCHED).has_value());
}

// A record that cannot be read keeps the list as the last good answer left it, for every parser.
TEST_F(Parsers, ARecordThatCannotBeReadLeavesTheOldList) {
    // Serves both creator cases below, each of which breaks a different field of it.
    const char* creator = R"({"display_name":"Ada","player_id":"p1","creator_quality":50,"num_levels_uploaded":2,
        "creator_ranking":1,"creator_difficulty":3,"creator_total_level_plays":9,"my_colour":4,"player_ranking":2})";
    const char* player = R"({"display_name":"Bo","player_ranking":1,"levels_completed_ultimate":1,
        "levels_completed_harder":2,"levels_completed_hard":3,"levels_completed_medium":4,"levels_completed_easy":5,
        "levels_completed_auto":6})";
    const char* me = R"({"creator_quality":1,"num_levels_uploaded":2,"creator_ranking":3,"creator_score":4,
        "player_ranking":5,"player_score":6,"creator_total_level_plays":7,"creator_total_likes":8,
        "levels_completed_ultimate":1,"levels_completed_harder":1,"levels_completed_hard":1,
        "levels_completed_medium":1,"levels_completed_easy":1,"levels_completed_auto":1})";
    std::string board = R"({"COLLECTION_NUM":4)";
    // Keys pad the row to two digits and names do not: row 5 adds winner_05 with the name w5, a
    // time of 5.5 and a furthest level of 5.
    for (int row = 1; row <= 11; ++row) {
        board += fmt::format(R"(,"winner_{0:02}":"w{0}","winner_{0:02}_time":{0}.5,"furthest_level_{0:02}":{0})", row);
    }
    board += "}";
    std::string board_without_a_time = board;
    // The 16 characters are the key with its two quotes. Only the key changes, so the board stays
    // valid JSON and lacks the time of one row in the middle.
    board_without_a_time.replace(board_without_a_time.find(R"("winner_05_time")"), 16, R"("winner_05_tim")");

    // Renames a key instead of cutting it out, so the record still parses as JSON and the field
    // alone is missing. The field must be in the record: if find fails, replace throws.
    const auto without = [](std::string record, const std::string& field) {
        const auto at = record.find("\"" + field + "\"");
        // The 2 covers the quotes around the key, so my_colour replaces 11 characters.
        record.replace(at, field.size() + 2, "\"gone\"");
        return record;
    };
    const struct {
        const char* name;
        ONLINE_LEVEL_MODE mode;
        std::string good;
        // The good record with one needed key renamed or, for the levels, with a date that cannot
        // be read.
        std::string bad;
        // Gives all parsers one shape: those that take a family or a mode are bound to it in a
        // lambda, the others are used as they are.
        std::function<bool()> parse;
        // Reads the list without a check, so it may run only once the first parse of its case has
        // succeeded.
        std::function<std::size_t()> length;
    } cases[] = {
        {"levels", ONLINE_LEVEL_MODE::NEW, R"({"date":{"$date":"2026-01-02"}})", R"({"date":{"$date":"not a date"}})",
         [] { return GSM::GetDataFromDataSet(LevelFamily::NEW); }, [] { return new_levels().size(); }},
        {"creators", ONLINE_LEVEL_MODE::TOP_CREATORS, creator, without(creator, "my_colour"),
         [] { return GSM::GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE::TOP_CREATORS); },
         [] { return Explore_Manager::TOP_CREATOR_->size(); }},
        {"creator check", ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS, creator, without(creator, "player_ranking"),
         [] { return GSM::GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS); },
         [] { return Explore_Manager::CHECKED_CREATOR_->size(); }},
        {"top players", ONLINE_LEVEL_MODE::TOP_PLAYERS, player, without(player, "levels_completed_easy"),
         GSM::GetDataFromDataSet_TOP_PLAYERS, [] { return Explore_Manager::TOP_PLAYER_->size(); }},
        {"own record", ONLINE_LEVEL_MODE::MY_PLAYER_INFO, me, without(me, "player_score"),
         GSM::GetDataFromDataSet_MY_PLAYER_INFO, [] { return Explore_Manager::MY_->size(); }},
        {"competition", ONLINE_LEVEL_MODE::SPEEDRUN_DATA, board, board_without_a_time,
         [] { return GSM::GetDataFromDataSet_FOCUS(ONLINE_LEVEL_MODE::SPEEDRUN_DATA); },
         [] { return Explore_Manager::SPEEDRUN_->size(); }},
    };
    for (const auto& each : cases) {
        answer(each.mode, {each.good.c_str(), each.good.c_str()});
        ASSERT_TRUE(each.parse()) << each.name;
        // The bad record stands between two good ones. A parser that stored records as it went
        // would leave a list of 1. One that skipped the bad record would also leave 2, which is
        // why the false result is checked as well.
        answer(each.mode, {each.good.c_str(), each.bad.c_str(), each.good.c_str()});
        EXPECT_FALSE(each.parse()) << each.name;
        EXPECT_EQ(each.length(), 2U) << each.name;
    }
    // The count in the save data agrees with the list: 2 from the good answer, unchanged by the
    // refused one.
    EXPECT_EQ(SaveDataManager::CURRENT_ONLINE_TOP_PLAYERS, 2);

    // A section of another kind fills neither list, even when its records would read.
    answer(ONLINE_LEVEL_MODE::TOP_PLAYERS, {creator});
    // The mode decides, not the record: the same creator reads well as TOP_CREATORS.
    EXPECT_FALSE(GSM::GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE::TOP_PLAYERS));
    answer(ONLINE_LEVEL_MODE::SPEEDRUN_LEVELS, {board.c_str()});
    EXPECT_FALSE(GSM::GetDataFromDataSet_FOCUS(ONLINE_LEVEL_MODE::SPEEDRUN_LEVELS));
    EXPECT_EQ(Explore_Manager::TOP_CREATOR_->size(), 2U);
    EXPECT_EQ(Explore_Manager::CHECKED_CREATOR_->size(), 2U);
    // These checks come after all the refusals, so they show that the contents of the kept lists
    // survived and not just their lengths.
    EXPECT_EQ(new_levels().front().upload_date, "02-01-2026");
    EXPECT_EQ(Explore_Manager::TOP_CREATOR_->front().creator_difficulty, 3.0F);
    EXPECT_EQ(Explore_Manager::TOP_PLAYER_->front().completed.easy_completed, 5);
    // Rows count from 1 in the record and from 0 in the arrays: winner_11 is at index 10, and the
    // 5.5 of row 5 is at index 4.
    EXPECT_EQ(Explore_Manager::SPEEDRUN_->front().winner_name[10], "w11");
    EXPECT_EQ(Explore_Manager::SPEEDRUN_->front().winner_time[4], 5.5F);
    EXPECT_EQ(Explore_Manager::SPEEDRUN_->front().winner_furthest[10], 11);
}

// A board time that no run can take reads as no time, so that it never reaches the clock's arithmetic; the longest
// possible total stands.
TEST_F(Parsers, ABoardTimeNoRunCanTakeIsNoTime) {
    // The rows after the fifth get 0, as the array is only partly initialized. The limit lies at
    // 21594, which is kept, while half a second more reads as 0, just like the negative and the
    // huge time.
    const float sent[CompetitionRecord::row_count] = {-5, 1e30F, 21594, 21594.5F, 61.25F};
    std::string board = R"({"COLLECTION_NUM":4)";
    for (int row = 1; row <= CompetitionRecord::row_count; ++row) {
        // A float is written in its shortest form, so 1e30F goes out as 1e+30, which is still a
        // JSON number.
        board += fmt::format(R"(,"winner_{0:02}":"w{0}","winner_{0:02}_time":{1},"furthest_level_{0:02}":1)", row,
                             sent[row - 1]);
    }
    board += "}";
    answer(ONLINE_LEVEL_MODE::SPEEDRUN_DATA, {board.c_str()});
    ASSERT_TRUE(GSM::GetDataFromDataSet_FOCUS(ONLINE_LEVEL_MODE::SPEEDRUN_DATA));
    const auto& read = Explore_Manager::SPEEDRUN_->front().winner_time;
    const float expected[] = {0, 0, 21594, 0, 61.25F};
    // Only the five rows listed above are compared. If the record held fewer, at() would throw.
    for (std::size_t row = 0; row < std::size(expected); ++row) {
        EXPECT_EQ(read.at(row), expected[row]) << "row " << row + 1 << " sent " << sent[row];
    }
}

// A creator whose level ids were not sent, whichever way they are missing, has none.
TEST_F(Parsers, ACreatorWithoutLevelIdsHasNone) {
    const struct {
        // Pasted into the record as raw text that brings its own trailing comma, so an empty text
        // also leaves valid JSON.
        const char* level_ids;
        // The ids come from level_name inside level_IDs. An object with some other key reads as no
        // ids and does not fail the parse.
        std::vector<std::string> read;
    } cases[] = {
        {R"("level_IDs":{"level_name":["u1","u2"]},)", {"u1", "u2"}},
        {"", {}},
        {R"("level_IDs":{"names":["u1"]},)", {}},
    };
    for (const auto& each : cases) {
        const std::string creator = fmt::format(R"({{"creator_quality":50,"num_levels_uploaded":2,{}
            "creator_ranking":1,"creator_difficulty":3,"creator_total_level_plays":9,"my_colour":4,"player_ranking":2}})",
                                                each.level_ids);
        answer(ONLINE_LEVEL_MODE::TOP_CREATORS, {creator.c_str()});
        ASSERT_TRUE(GSM::GetDataFromDataSet_CREATORS(ONLINE_LEVEL_MODE::TOP_CREATORS)) << each.level_ids;
        EXPECT_EQ(Explore_Manager::TOP_CREATOR_->front().player_level_IDs, each.read) << each.level_ids;
    }
}

// With no followers sent the player has none: no empty name stands in for one. The optional counts read as 0.
TEST_F(Parsers, AnOwnRecordWithoutFollowersHasNone) {
    // Sends some of the optional fields, such as top_levels, and leaves out others, such as the
    // followers, so that both ways are checked in one record.
    const char* me = R"({"creator_quality":1,"num_levels_uploaded":2,"creator_ranking":3,"creator_score":4,
        "player_ranking":5,"player_score":6,"creator_total_level_plays":7,"creator_total_likes":8,
        "levels_completed_ultimate":1,"levels_completed_harder":1,"levels_completed_hard":1,
        "levels_completed_medium":1,"levels_completed_easy":1,"levels_completed_auto":1,"top_levels":2,
        "blocked_acount":true})";
    answer(ONLINE_LEVEL_MODE::MY_PLAYER_INFO, {me});
    // The own record is kept in a list as well, so front() below needs this parse to have
    // succeeded.
    ASSERT_TRUE(GSM::GetDataFromDataSet_MY_PLAYER_INFO());
    const MyPlayerRecord& record = Explore_Manager::MY_->front();
    // Differs from the completing players of a level, where a list that was not sent reads as one
    // empty name.
    EXPECT_TRUE(record.followers.empty());
    EXPECT_EQ(record.num_top_levels, 2);
    EXPECT_EQ(record.num_speedrun_wins, 0);
    EXPECT_TRUE(record.blocked_acount);
    EXPECT_EQ(record.player_score, 6);
}

} // namespace
} // namespace zuv
