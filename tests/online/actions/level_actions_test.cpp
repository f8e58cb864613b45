/*
 * Runs the online actions on levels and creators against a real service process and checks the
 * outcome in that service's own database. An action reads its subject from global store fields
 * such as the current level's upload id, so a test sets these before the call. The call only
 * sends; `answers()` then runs the frames that bring the reply, and `stored()` queries the
 * database with `{me}` and `{level}` filled in from the same globals.
 */
#include "community_fixture.h"
#include "online/actions/creator_info.h"
#include "online/actions/following.h"
#include "online/actions/level_actions.h"
#include "state/store/community.h"
#include "state/store/played_levels.h"
#include "state/store/statistics.h"

#include <functional>

namespace zuv {
namespace {

using namespace GameServiceManager;

// Each action names the level or the player as the service expects, so that what it asks for is what is stored.
TEST_F(CommunityActions, EachActionIsStoredByTheService) {
    choose_level();
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* stored;
        long long expected;
    };
    bool liked = false;
    // The house levels start with the starts that their difficulty implies.
    const long long starts = stored("SELECT starts FROM levels WHERE id = {level}");
    // The rows run in order on one database, so their expected values build on each other: the
    // like brings the count to 1 and taking it back returns it to 0, and the row for the taps
    // sends nothing but reads what the row before it stored.
    const Case cases[] = {
        {"like", [&] { OnRatePressed(1, [&] { liked = true; }); }, "SELECT likes FROM levels WHERE id = {level}", 1},
        {"like taken back", [] { OnRatePressed(-1); }, "SELECT likes FROM levels WHERE id = {level}", 0},
        {"play", [] { on_online_level_completed(); }, "SELECT plays FROM levels WHERE id = {level}", 1},
        {"start", [] { on_online_level_started(); }, "SELECT starts FROM levels WHERE id = {level}", starts + 1},
        {"start of a level played before",
         [] {
             // Once the level is in the played list, another start must not count, so the expected
             // value stays at `starts + 1` rather than `starts + 2`.
             SaveDataManager::online_levels_played.push_back(current_level());
             on_online_level_started();
         },
         "SELECT starts FROM levels WHERE id = {level}", starts + 1},
        {"report", [] { report_level(); }, "SELECT reports FROM levels WHERE id = {level}", 1},
        {"reaction", [] { set_level_reaction(5); },
         "SELECT emoji FROM reactions WHERE player_id = {me} AND level_id = {level}", 5},
        {"result's time",
         [] {
             // The service keeps whole hundredths: 12.125 seconds are 1212.5 hundredths, stored as
             // 1212.
             SaveDataManager::CURRENT_ONLINE_LEVEL_BEST_TIME = 12.125F;
             SaveDataManager::CURRENT_ONLINE_LEVEL_BEST_TAPS = 7;
             update_online_level_data();
         },
         "SELECT hundredths FROM completions WHERE player_id = {me} AND level_id = {level}", 1212},
        {"result's taps", [] {}, "SELECT taps FROM completions WHERE player_id = {me} AND level_id = {level}", 7},
        {"profile colour", [] { set_player_info_my_level_colour(3); }, "SELECT colour FROM players WHERE id = {me}", 3},
        {"creator quality",
         [] {
             SaveDataManager::STATS_total_uploaded_levels = 2;
             SaveDataManager::EXPLORE_creator_quality = 60;
             update_creator_quality();
         },
         "SELECT creator_quality FROM players WHERE id = {me}", 60},
        {"follow",
         [] {
             // The creator to follow is taken from this field, which stays set for the two rows
             // after this one.
             SaveDataManager::FOLLOW_CREATOR_NAME_CHECK = "Zuv";
             on_follow_pressed(1);
         },
         "SELECT COUNT(*) FROM follows WHERE follower_id = {me}", 1},
        {"unfollow", [] { on_follow_pressed(0); }, "SELECT COUNT(*) FROM follows WHERE follower_id = {me}", 0},
        {"no follow event for a negative value",
         [] {
             // Following first makes the count 1, so a negative value that acted as an unfollow
             // would show up as 0.
             on_follow_pressed(1);
             on_follow_pressed(-1);
         },
         "SELECT COUNT(*) FROM follows WHERE follower_id = {me}", 1},
    };
    for (const Case& c : cases) {
        c.act();
        answers();
        // `stored()` gives -1 when no row or a null comes back, so a missing row can't pass for an
        // expected 0.
        EXPECT_EQ(stored(c.stored), c.expected) << c.what;
    }
    EXPECT_TRUE(liked) << "the like's success action";
}

// A failed answer ends the handling: the like's continuation does not run, and only the play and the result tell
// their caller, with the errors.
TEST_F(CommunityActions, AFailedAnswerRunsOnlyTheFailActionsOfPlaysAndResults) {
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID = "no-such-level";
    bool liked = false;
    std::string play_errors;
    // The callbacks hold references to locals, so `answers()` has to run before the test reads
    // them or returns.
    OnRatePressed(1, [&] { liked = true; });
    on_online_level_completed([] { FAIL() << "a failed play succeeded"; },
                              [&](const std::string& errors) { play_errors = errors; });
    answers();
    EXPECT_FALSE(liked);
    EXPECT_NE(play_errors.find("UNKNOWN_LEVEL"), std::string::npos) << play_errors;

    std::string result_errors;
    // A cleared id is refused with a different error from the unknown one above: INVALID instead
    // of UNKNOWN_LEVEL.
    SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID.clear();
    update_online_level_data({}, [&](const std::string& errors) { result_errors = errors; });
    answers();
    EXPECT_NE(result_errors.find("INVALID"), std::string::npos) << result_errors;
}

// Only the creator may delete a level, and a moderator's clearance needs the right to moderate.
TEST_F(CommunityActions, DeletionAndClearanceAreRefusedToOthers) {
    choose_level();
    // The level belongs to the house creator, not to this device's player, and both refusals
    // arrive in the one `answers()` below.
    DELETE_LEVEL(current_level());
    LEVEL_NOT_OFFENSIVE();
    answers();
    EXPECT_EQ(stored("SELECT deleted FROM levels WHERE id = {level}"), 0);
    EXPECT_EQ(stored("SELECT cleared FROM levels WHERE id = {level}"), 0);
}

TEST_F(CommunityActions, TheLevelCountIsHandedOn) {
    // Stays empty unless the callback runs, and an empty optional equals no number, so a lost
    // answer fails the comparison.
    std::optional<int> count;
    get_online_level_numbers([&](int levels) { count = levels; });
    answers();
    EXPECT_EQ(count, stored("SELECT COUNT(*) FROM levels WHERE deleted = 0"));
}

} // namespace
} // namespace zuv
