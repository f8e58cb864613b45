/*
 * Drives the level community through the service's events: players log in, upload, like, complete,
 * follow and promote levels, then read the lists and records that result. State is built by
 * requests, apart from administrators, settings and one bulk fill, which go straight to the
 * running service's database. Time moves through the fixture's clock, so expiry and cooldown are
 * tested without waiting. The house levels are present from the start, which is why several checks
 * compare against a base count or ask for a minimum size.
 */
#include "core/level/level.h"
#include "protocol/events.h"
#include "protocol/sections.h"
#include "service_fixture.h"

#include <algorithm>

namespace zuv::server {
namespace {

namespace event = protocol::event;

// One term fills every text field, and the type decides which of them the server matches: here 2
// finds a creator's levels and 10 a single upload id. The difficulty range of 10 to 30 is sent
// each time but matters to the difficulty search, type 6.
Json search(int type, const std::string& term, int sort = 1, int direction = -1, int count = 90) {
    return {{"search_type", type},          {"level_name", term},   {"creator_ID", term},
            {"creator_display_name", term}, {"difficulty_min", 10}, {"difficulty_max", 30},
            {"sort_by_type", sort},         {"level_ID", term},     {"num_levels", count},
            {"sort_direction", direction}};
}

// Keeps the order of the list, so that a comparison of ids also checks the sorting.
std::vector<std::string> ids_of(const Json& list) {
    std::vector<std::string> ids;
    for (const auto& record : list) {
        ids.push_back(record["_id"]);
    }
    return ids;
}

/// The figures of a level's result that a test changes; the rest are those of a plain completion.
struct Completion {
    int completed_time = 0;
    int completed_taps = 0;
    // Hundredths of a second: 1234 comes back from the cloud save as 12.34, while a level's record
    // shows the whole number.
    int best_time = 950;
    int best_taps = 14;
    int current_rating = 0;
    int time_unlocked = 0;
};

/// A result of `level` as the game sends it.
Json completion(const std::string& level, const Completion& figures = {}) {
    return {{"uploadID", level},
            {"completed_time", figures.completed_time},
            {"completed_taps", figures.completed_taps},
            {"best_time", figures.best_time},
            {"best_taps", figures.best_taps},
            {"current_rating", figures.current_rating},
            {"taps_unlocked", 0},
            {"time_unlocked", figures.time_unlocked},
            {"current_bits", 5},
            {"level_type", 2}};
}

class Community : public Service_Test {
protected:
    Json list(const std::string& token, std::string_view code, std::string_view key,
              const Json& attributes = Json::object()) {
        return script(token, code, attributes)[std::string(key)];
    }
    // Fetches the full record, which has the players and likers that the tile lists leave out.
    // EXPECT is used because GoogleTest's ASSERT macros need a function returning void; the null
    // result then avoids indexing an empty array.
    Json level(const std::string& token, const std::string& upload_id) {
        const Json found = list(token, event::search_all, "found_ALL_levels", search(10, upload_id));
        EXPECT_EQ(found.size(), 1U);
        return found.empty() ? Json() : found[0];
    }
    // Returns the whole answer, since the tests look at refusals too. The player_name sent is a
    // mere "x", yet a ban on "Tom" still hits Tom: the server goes by the token.
    Http_Answer promote(const std::string& token, const std::string& upload_id) {
        return event(
            token, std::string(event::promote),
            {{"uploadID", upload_id}, {"player_name", "x"}, {"level_name", "x"}, {"operating_system", "test"}});
    }
    // Takes effect on the running service without a restart. A failed ASSERT leaves this helper
    // but not the test that called it.
    void change(const std::string& key, const std::string& value) {
        std::string reason;
        ASSERT_TRUE(change_setting(running->service().database(), key, value, reason)) << reason;
    }
    void make_administrator(const std::string& name) {
        std::string reason;
        // The full qualification is needed: inside the class the plain name would find this member
        // and hide the free function.
        ASSERT_TRUE(zuv::server::make_administrator(running->service().database(), name, reason)) << reason;
    }
};

TEST_P(Community, every_section_answers_its_key_and_the_own_record_always_exists) {
    const std::string token = device_login();
    Json following = Json::object();
    // All thirty slots are sent, with the unused ones empty. Zuv is the creator of the two house
    // levels.
    for (int slot = 1; slot <= 30; ++slot) {
        following["creator_name_" + std::to_string(slot)] = slot == 1 ? "Zuv" : "";
    }
    // Sections that need attributes are listed here; the others are asked with an empty object.
    const std::pair<protocol::ONLINE_LEVEL_MODE, Json> attributes[] = {
        {protocol::ONLINE_LEVEL_MODE::FOLLOWING, following},
        {protocol::ONLINE_LEVEL_MODE::SEARCHED_levels, {{"level_name", "fir"}}},
        {protocol::ONLINE_LEVEL_MODE::FRIENDS, {{"creator_display_name", "zu"}}},
        {protocol::ONLINE_LEVEL_MODE::CHECK_CREATOR_EXISTS, {{"name_to_check", "nobody"}}},
        {protocol::ONLINE_LEVEL_MODE::SEARCH_ALL, search(1, "%")},
        {protocol::ONLINE_LEVEL_MODE::SPEEDRUN_DATA, {{"speedrun_num", 1}}},
        {protocol::ONLINE_LEVEL_MODE::SPEEDRUN_LEVELS, {{"speedrun_num", 1}}},
        {protocol::ONLINE_LEVEL_MODE::FIRST_TO_FINISH_DATA, {{"first_to_finish_num", 1}}},
        {protocol::ONLINE_LEVEL_MODE::FIRST_TO_FINISH_LEVELS, {{"first_to_finish_num", 1}}},
        {protocol::ONLINE_LEVEL_MODE::COLLECTION, {{"collection_num", 1}}},
    };
    // The mode is used as an index into both section_codes and section_keys, so these tables and
    // the enum have to keep the same order.
    for (int mode = 0; mode < protocol::section_count; ++mode) {
        if (mode == static_cast<int>(protocol::ONLINE_LEVEL_MODE::REPORTED)) {
            continue; // an administrator's list
        }
        Json given = Json::object();
        for (const auto& [which, values] : attributes) {
            if (static_cast<int>(which) == mode) {
                given = values;
            }
        }
        const Json data = script(token, protocol::section_codes[mode], given);
        // Has to stop the test on failure: data is const, and reading a missing key of a const
        // Json object with [] is undefined.
        ASSERT_TRUE(data.contains(std::string(protocol::section_keys[mode]))) << protocol::section_codes[mode];
        EXPECT_TRUE(data[std::string(protocol::section_keys[mode])].is_array()) << protocol::section_codes[mode];
    }
    const Json own = list(token, event::my_player_info, "my_player_info");
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(own[0]["num_levels_uploaded"], 0);
    EXPECT_EQ(own[0]["blocked_acount"], false);
    // A search's wildcards are taken as they stand.
    EXPECT_EQ(list(token, event::search_all, "found_ALL_levels", search(1, "%")).size(), 0U);
    EXPECT_EQ(list(token, event::following_creators, "following_creators", following)[0]["num_levels_uploaded"], 2);
    const Json house = list(token, event::new_levels, "newLevels");
    ASSERT_EQ(house.size(), 2U);
    // The house levels carry their own text's targets, where the game would otherwise read 55555.
    const auto first = Level::from_text(level_text());
    ASSERT_TRUE(first);
    // They carry the catalogue's name, counts and starting difficulty too; a level that it leaves out keeps the
    // name of its file.
    const Json seeded = house[0]["uploadedData"]["levelName"] == "Glass Steps" ? house[0] : house[1];
    // The order of the two house levels is not fixed here, so the pair is told apart by name.
    const Json& unlisted = house[0]["uploadedData"]["levelName"] == "Glass Steps" ? house[1] : house[0];
    EXPECT_EQ(unlisted["uploadedData"]["levelName"], "second");
    EXPECT_EQ(unlisted["uploadedData"]["contains3_explode"], 0);
    EXPECT_EQ(seeded["uploadedData"]["levelName"], "Glass Steps");
    // Level targets count hundredths, whereas the record gives seconds: a target of 950 would read
    // 9.5. Just these fields are compared, so the record may hold more.
    const Json expected_data = {{"levelName", "Glass Steps"},
                                {"contains1_bounce", 2},
                                {"contains2_zoom", 0},
                                {"contains3_explode", 5},
                                {"contains4_float", 0},
                                {"contains5_warp", 1},
                                {"contains6_sticky", 0},
                                {"contains7_fade", 3},
                                {"upload_taps", first->taps_target()},
                                {"upload_time", first->time_target() / 100.0},
                                {"creator_quality", 0}};
    for (const auto& [name, value] : expected_data.items()) {
        EXPECT_EQ(seeded["uploadedData"][name], value) << name;
    }
    EXPECT_TRUE(seeded["uploadedData"]["gamer_ver"].is_number());
    EXPECT_EQ(seeded["difficulty"], 9.0);
    EXPECT_EQ(list(token, event::new_uploads, "uploadedData").size(), 2U);
}

TEST_P(Community, lists_order_by_date_likes_and_recent_likes) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    const std::string older = upload_level(mira, "Older");
    const std::string newer = upload_level(mira, "Newer");
    EXPECT_EQ(ids_of(list(tom, event::new_levels, "newLevels"))[0], newer);

    // A like counts once per player and can be taken back.
    for (const auto& [token, direction] : {std::pair{tom, 1}, {tom, 1}, {mira, 1}, {mira, 0}}) {
        script(token, event::rate, {{"direction", direction}, {"uploadID", older}});
    }
    script(mira, event::rate, {{"direction", 1}, {"uploadID", newer}});
    script(tom, event::rate, {{"direction", 1}, {"uploadID", newer}});
    // Tom's second like adds nothing and Mira's was taken back, which leaves one like from Tom.
    EXPECT_EQ(level(tom, older)["ratings"], 1);
    EXPECT_EQ(level(tom, older)["liked_by"]["player_names"], Json::array({"Tom"}));
    const auto top = ids_of(list(tom, event::top_levels, "topLevels_2"));
    // The house levels may follow in this list, so just the first two places are checked: two
    // likes before one.
    ASSERT_GE(top.size(), 2U);
    EXPECT_EQ(top[0], newer);
    EXPECT_EQ(top[1], older);
    // An exact match, unlike the top list: levels without a recent like are left out altogether.
    EXPECT_EQ(ids_of(list(tom, event::trending_levels, "trendingLevels")), (std::vector<std::string>{newer, older}));
    // Eight days take all the likes out of the recent window, so the list empties although the
    // likes themselves still stand.
    clock.advance_ms(8 * ms_per_day);
    EXPECT_EQ(list(tom, event::trending_levels, "trendingLevels").size(), 0U);

    // Sort 6 is by likes, and direction 1 is ascending: one like, then two. The creator is found
    // as "mira" although the name is "Mira".
    const auto by_likes = ids_of(list(tom, event::search_all, "found_ALL_levels", search(2, "mira", 6, 1)));
    EXPECT_EQ(by_likes, (std::vector<std::string>{older, newer}));
    // Most likes per completion, and fewest completions, come first whatever the direction: their buttons have none.
    script(tom, event::times_played, {{"uploadID", older}});
    // Older now has one like and one completion, Newer two likes and no completion. Newer
    // therefore leads in both sorts, and flipping the direction must not turn the list round.
    for (const int sort : {3, 4}) {
        for (const int direction : {1, -1}) {
            EXPECT_EQ(ids_of(list(tom, event::search_all, "found_ALL_levels", search(2, "mira", sort, direction))),
                      (std::vector<std::string>{newer, older}))
                << sort << " " << direction;
        }
    }
    EXPECT_EQ(list(tom, event::search_all, "found_ALL_levels", search(3, "no-such-id")).size(), 0U);
    // The empty term would match more than one level; the requested count of 1 cuts the list.
    EXPECT_EQ(list(tom, event::search_all, "found_ALL_levels", search(9, "", 5, -1, 1)).size(), 1U);
    EXPECT_EQ(list(tom, event::top_creators, "top_creators")[0]["display_name"], "Mira");
}

TEST_P(Community, difficulty_counts_starts_per_completion_and_sorts_levels_into_bands) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string hard = upload_level(mira, "Hard");
    for (int i = 0; i < 60; ++i) {
        script(mira, event::times_started, {{"uploadID", hard}});
    }
    // Without completions the divisor is taken as 1, so 60 starts give 60. After the two
    // completions below it is 60 / 2 = 30.
    EXPECT_EQ(level(mira, hard)["difficulty"], 60.0);
    script(mira, event::times_played, {{"uploadID", hard}});
    script(mira, event::times_played, {{"uploadID", hard}});
    EXPECT_EQ(level(mira, hard)["difficulty"], 30.0);
    EXPECT_EQ(ids_of(list(mira, event::top_levels_medium, "topLevels_med")), std::vector<std::string>{hard});
    // The upper bound is inclusive: a difficulty of exactly 30 lies within 10 to 30.
    EXPECT_EQ(list(mira, event::search_all, "found_ALL_levels", search(6, "")).size(), 1U);

    // A measurement marks the level verified and leaves its difficulty alone.
    make_administrator("Mira");
    Json figures = {{"level_ID", hard}, {"verified", 9861}, {"verified_ver", 100}};
    for (int i = 2; i <= 6; ++i) {
        figures["verified_" + std::to_string(i)] = 15000;
    }
    script(mira, event::set_verified_value, figures);
    // The record answers the measurement's version, which the game compares with the current one.
    EXPECT_EQ(level(mira, hard)["verified"], 100);
    EXPECT_EQ(level(mira, hard)["difficulty"], 30.0);

    // Completions weigh by band in the players' list.
    const std::string tom = named_player("Tom", "device-two");
    // This event records a result for the player. The times_played events above raised the level's
    // count but did not make Mira a finisher, so Tom is alone in the players' list.
    script(tom, event::update_level_data, completion(hard, {.completed_time = 1}));
    const Json players = list(mira, event::top_players, "top_players");
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0]["display_name"], "Tom");
    EXPECT_EQ(players[0]["levels_completed_medium"], 1);
    const Json record = level(mira, hard);
    EXPECT_EQ(record["completed_by"]["player_names"], Json::array({"Tom"}));
    EXPECT_EQ(record["time_completed"]["time"], Json::array({950}));
    // One completion in the medium band is worth two points.
    EXPECT_EQ(list(tom, event::my_player_info, "my_player_info")[0]["player_score"], 2);
}

TEST_P(Community, actions_count_once_and_only_the_owner_or_an_administrator_deletes) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    const std::string level_id = upload_level(mira, "Mine");

    // Both reports come from one player, and the reported list further down shows the level once.
    script(tom, event::report_level, {{"uploadID", level_id}});
    script(tom, event::report_level, {{"uploadID", level_id}});
    script(tom, event::set_reaction, {{"level_id", level_id}, {"emoji_int", 3}});
    script(tom, event::set_reaction, {{"level_id", level_id}, {"emoji_int", 4}});
    // Names are matched without regard to case, so both requests mean the same creator and leave
    // one follower.
    script(tom, event::follow, {{"add_or_remove", 1}, {"player_to_add_to", "mira"}});
    script(tom, event::follow, {{"add_or_remove", 1}, {"player_to_add_to", "Mira"}});
    const Json own = list(mira, event::my_player_info, "my_player_info")[0];
    EXPECT_EQ(own["followers"]["follower_name"], Json::array({"Tom"}));
    script(mira, event::update_my_colour, {{"new_colour_index", 5}});
    EXPECT_EQ(
        list(tom, event::check_creator_exists, "returns_creator_exists", {{"name_to_check", "MIRA"}})[0]["my_colour"],
        5);

    EXPECT_EQ(event(tom, std::string(event::search_reported), {{"report_threshold", 0}}).status, 403);
    // The right is looked up per request: Tom's existing token, refused just above, now works.
    make_administrator("Tom");
    const Json reported = list(tom, event::search_reported, "reported_names", {{"report_threshold", 0}});
    ASSERT_EQ(reported.size(), 1U);
    script(tom, event::level_ok, {{"level_ID", level_id}});
    // Clearing the level removes its reports. Even a threshold of 0 lists no level without
    // reports.
    EXPECT_EQ(list(tom, event::search_reported, "reported_names", {{"report_threshold", 0}}).size(), 0U);

    const std::string kim = named_player("Kim", "device-three");
    // Kim is neither owner nor administrator and gets 403. Once the owner has deleted the level, a
    // repeat finds nothing and gets 404.
    EXPECT_EQ(event(kim, std::string(event::delete_level), {{"level_ID", level_id}}).status, 403);
    script(mira, event::delete_level, {{"level_ID", level_id}});
    EXPECT_EQ(event(mira, std::string(event::delete_level), {{"level_ID", level_id}}).status, 404);
    EXPECT_EQ(list(tom, event::search_all, "found_ALL_levels", search(10, level_id)).size(), 0U);

    // Tom does not own this one; he may delete it as an administrator.
    const std::string other = upload_level(mira, "Other");
    script(tom, event::delete_level, {{"level_ID", other}});
    // A level of the running competition stays.
    const std::string running = list(tom, event::speedrun_levels, "speedrun_lvls", {{"speedrun_num", 1}})[0]["_id"];
    // Administrator rights do not override this: a level in use by the competition answers 409.
    EXPECT_EQ(event(tom, std::string(event::delete_level), {{"level_ID", running}}).status, 409);
}

// A level's reaction summary is the emoji given most, the lower one of a tie, and none before the first.
TEST_P(Community, a_levels_reaction_summary_is_its_most_given_emoji) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string level_id = upload_level(mira, "Mine");
    EXPECT_EQ(level(mira, level_id)["reaction_mode"], 0);
    // After Tom and Kim, 7 and 3 have one vote each and the lower wins. Lee's vote makes it two
    // for 7, and Ann's 0 is a valid reaction that does not overtake it.
    const struct {
        const char* name;
        int emoji;
        int summary;
    } steps[] = {{"Tom", 7, 7}, {"Kim", 3, 3}, {"Lee", 7, 7}, {"Ann", 0, 7}};
    for (const auto& step : steps) {
        // Every step logs in a new player on a device of its own, so that each reaction is a
        // further vote.
        const std::string player = named_player(step.name, std::string("device-") + step.name);
        script(player, event::set_reaction, {{"level_id", level_id}, {"emoji_int", step.emoji}});
        EXPECT_EQ(level(mira, level_id)["reaction_mode"], step.summary) << step.name;
    }
}

TEST_P(Community, reactions_and_the_title_holders_colour_keep_their_ranges) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    const std::string level_id = upload_level(mira, "Mine");
    struct Case {
        std::string_view code;
        Json attributes;
        long status;
    };
    const auto reaction = [&](int emoji) { return Json{{"level_id", level_id}, {"emoji_int", emoji}}; };
    const auto colour = [](int index) { return Json{{"new_colour_index", index}}; };
    const auto run = [&](const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            EXPECT_EQ(event(tom, std::string(each.code), each.attributes).status, each.status)
                << each.code << " " << each.attributes.dump();
        }
    };
    // Reactions run from 0 to 19, and a value outside is a bad request. Colour 17 is a valid value
    // kept for the title holder, hence 403 and not 400.
    run({{event::set_reaction, reaction(0), 200},
         {event::set_reaction, reaction(17), 200},
         {event::set_reaction, reaction(19), 200},
         {event::set_reaction, reaction(20), 400},
         {event::set_reaction, reaction(-1), 400},
         {event::update_my_colour, colour(16), 200},
         {event::update_my_colour, colour(17), 403}});
    script(tom, event::set_title_holder);
    run({{event::update_my_colour, colour(17), 200}});
    // The colour goes with the title.
    script(mira, event::set_title_holder);
    // Tom had colour 17 when Mira took the title. He falls back to 0, not to the 16 he had chosen
    // before.
    EXPECT_EQ(
        list(mira, event::check_creator_exists, "returns_creator_exists", {{"name_to_check", "Tom"}})[0]["my_colour"],
        0);
}

TEST_P(Community, a_result_outlives_its_level_in_the_cloud) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string level_id = upload_level(mira, "Brief");
    // A single result sent for a level also goes into the player's cloud save, as the first
    // upload.
    const Json answer = script(
        mira, event::update_level_data,
        completion(level_id,
                   {.completed_taps = 1, .best_time = 1234, .best_taps = 7, .current_rating = 1, .time_unlocked = 1}));
    EXPECT_EQ(answer["increment_of_last_cloud_data_upload"], 1);
    script(mira, event::delete_level, {{"level_ID", level_id}});
    EXPECT_EQ(script(mira, event::cloud_num_online_completed,
                     {{"local_level_num_completed", 1}})["num_online_levels_completed_in_cloud"],
              1);
    // Taken from the result above: completed_taps 1, completed_time 0, best taps 7, and 1234
    // hundredths as 12.34. The last 1 is the upload number.
    EXPECT_EQ(script(mira, event::cloud_download, {{"data_type", 1}, {"current_batch_num", 0}})["cloud_save_data"],
              level_id + ",1,0,7,12.34,1,1");
}

TEST_P(Community, nine_promotion_slots_expire) {
    const std::string mira = named_player("Mira", "device-one");
    // With the default cooldown, Mira could not promote several levels in a row.
    change("PROMOTED_LEVEL_COOLDOWN_HOURS", "0");
    std::vector<std::string> levels;
    // Ten levels for nine slots, so that one is left to meet a full list.
    for (int i = 0; i < 10; ++i) {
        levels.push_back(upload_level(mira, "Promo" + std::to_string(i)));
    }
    const auto promote = [&](const std::string& id) { return this->promote(mira, id); };
    EXPECT_EQ(script(mira, event::promoted_count, {{"uploadID", "999"}})["num_promoted_lvls"], 0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(promote(levels[i]).status, 200) << i;
    }
    // This level already holds a slot. The same 409 answers levels[9] below because no slot is
    // free, and the count tells the two apart: -1 for a level already promoted, 9 for a full list.
    EXPECT_EQ(promote(levels[0]).status, 409);
    EXPECT_EQ(script(mira, event::promoted_count, {{"uploadID", levels[0]}})["num_promoted_lvls"], -1);
    EXPECT_EQ(script(mira, event::promoted_count, {{"uploadID", levels[9]}})["num_promoted_lvls"], 9);
    EXPECT_EQ(promote(levels[9]).status, 409);
    EXPECT_EQ(list(mira, event::promoted_levels, "promoted_lvls").size(), 9U);
    // One millisecond past three days, when all nine slots have run out and the refused level gets
    // in.
    clock.advance_ms(3 * ms_per_day + 1);
    EXPECT_EQ(list(mira, event::promoted_levels, "promoted_lvls").size(), 0U);
    EXPECT_EQ(promote(levels[9]).status, 200);
}

TEST_P(Community, counts_and_ranks_follow_uploads_likes_completions_and_deletions) {
    constexpr int unranked = 9999999;
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    const std::string kim = named_player("Kim", "device-three");
    // Counts are compared with those taken before the uploads, because the house levels and their
    // creator are included.
    const auto counts = [&] {
        return std::pair{script(kim, event::level_count)["numLvls"].get<int>(),
                         script(kim, event::creator_count)["num_creators"].get<int>()};
    };
    const auto [house_levels, house_creators] = counts();
    const std::string first = upload_level(mira, "First");
    const std::string second = upload_level(mira, "Second");
    const std::string toms = upload_level(tom, "Toms");
    // Three levels but two creators: Kim has uploaded nothing and is not counted.
    EXPECT_EQ(counts(), std::pair(house_levels + 3, house_creators + 2));

    const auto like = [&](const std::string& who, const std::string& level, int direction) {
        script(who, event::rate, {{"uploadID", level}, {"direction", direction}});
    };
    like(kim, toms, 1);
    like(mira, toms, 1);
    like(kim, first, 1);
    like(kim, first, 1); // counts once
    const auto creator_rank = [&](const std::string& who) {
        return list(who, event::my_player_info, "my_player_info")[0]["creator_ranking"].get<int>();
    };
    // Tom's level has two likes and Mira's first has one.
    EXPECT_EQ(creator_rank(tom), 1);
    EXPECT_EQ(creator_rank(mira), 2);
    EXPECT_EQ(creator_rank(kim), unranked) << "no likes, no rank";
    const Json creators = list(kim, event::top_creators, "top_creators");
    ASSERT_GE(creators.size(), 2U);
    EXPECT_EQ(creators[0]["display_name"], "Tom");
    EXPECT_EQ(creators[1]["creator_ranking"], 2);
    // Despite its name, level_name holds upload ids, the newest level first.
    EXPECT_EQ(creators[1]["level_IDs"]["level_name"], Json::array({second, first}));

    // Taking a like back, and deleting a level, move the creator down; a creator's last level takes them out.
    like(mira, toms, 0);
    EXPECT_EQ(creator_rank(tom), 1);
    // With one like each, both creators share rank 1; no second rank is given out for the tie.
    EXPECT_EQ(creator_rank(mira), 1);
    script(tom, event::delete_level, {{"level_ID", toms}});
    EXPECT_EQ(creator_rank(tom), unranked);
    // Deleting Tom's single level lowers both counts, as he no longer has a level to be counted
    // for.
    EXPECT_EQ(counts(), std::pair(house_levels + 2, house_creators + 1));

    const auto complete = [&](const std::string& who, const std::string& level) {
        script(who, event::update_level_data, completion(level));
    };
    complete(kim, first);
    complete(kim, second);
    complete(tom, first);
    complete(tom, first); // a second completion adds nothing
    const Json players = list(mira, event::top_players, "top_players");
    // Kim has two completions and Tom one. Mira has none, so she is missing from the list and
    // reads as unranked.
    ASSERT_EQ(players.size(), 2U);
    EXPECT_EQ(players[0]["display_name"], "Kim");
    EXPECT_EQ(players[0]["player_ranking"], 1);
    EXPECT_EQ(players[1]["player_ranking"], 2);
    EXPECT_EQ(list(mira, event::my_player_info, "my_player_info")[0]["player_ranking"], unranked);
}

TEST_P(Community, a_player_without_a_name_is_shown_as_a_question_mark) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string level_id = upload_level(mira, "Shared");
    const std::string nameless = device_login("device-nameless");
    const std::string tom = named_player("Tom", "device-two");
    // The nameless player is faster and likes first, which puts the question mark ahead of Tom in
    // both lists of the record.
    for (const auto& [who, hundredths] : {std::pair{nameless, 800}, std::pair{tom, 900}}) {
        script(who, event::update_level_data, completion(level_id, {.best_time = hundredths}));
        script(who, event::rate, {{"uploadID", level_id}, {"direction", 1}});
    }
    script(nameless, event::follow, {{"add_or_remove", 1}, {"player_to_add_to", "Mira"}});

    const Json record = level(mira, level_id);
    EXPECT_EQ(record["completed_by"]["player_names"], Json::array({"?", "Tom"}));
    EXPECT_EQ(record["liked_by"]["player_names"], Json::array({"?", "Tom"}));
    std::vector<std::string> players;
    for (const auto& each : list(mira, event::top_players, "top_players")) {
        players.push_back(each["display_name"]);
    }
    // Both players have completed the same single level, so their order is not relied upon; after
    // sorting, "?" comes before "T".
    std::ranges::sort(players);
    EXPECT_EQ(players, (std::vector<std::string>{"?", "Tom"}));
    EXPECT_EQ(list(mira, event::my_player_info, "my_player_info")[0]["followers"]["follower_name"], Json::array({"?"}));
}

TEST_P(Community, a_level_record_shows_its_hundred_fastest_players_and_first_hundred_likers) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string upload_id = upload_level(mira, "Popular");
    // Five more than the hundred that a record shows, so both lists have something to cut off.
    constexpr int players = 105;
    {
        // The rows are written directly, without 105 logins. The block ends the session and
        // returns its connection to the pool before the service is asked again.
        soci::session sql(running->service().database().pool());
        std::int64_t level = 0;
        sql << "SELECT id FROM levels WHERE upload_id = :u", soci::use(upload_id), soci::into(level);
        for (int i = 0; i < players; ++i) {
            // One distinct name serves for all four text columns of the player.
            const std::string name = "Q" + std::to_string(i);
            std::int64_t player = 0;
            sql << "INSERT INTO players (public_id, display_name, display_key, user_key, created) "
                   "VALUES (:p, :n, :k, :u, 0) RETURNING id",
                soci::use(name), soci::use(name), soci::use(name), soci::use(name), soci::into(player);
            // Pairs of equal times, one of them across the hundredth place; the likes came last first.
            const int hundredths = 1000 + (i + 1) / 2;
            // Likes run against the times: Q104 has the earliest, 4896, and Q0 the latest, 5000.
            // It is a named variable because soci::use binds by reference.
            const std::int64_t liked = 5000 - i;
            sql << "INSERT INTO completions (player_id, level_id, hundredths, taps) VALUES (:p, :l, :h, 12)",
                soci::use(player), soci::use(level), soci::use(hundredths);
            sql << "INSERT INTO likes (player_id, level_id, created) VALUES (:p, :l, :c)", soci::use(player),
                soci::use(level), soci::use(liked);
        }
    }
    Json fastest = Json::array();
    Json times = Json::array();
    Json first_likers = Json::array();
    for (int i = 0; i < 100; ++i) {
        // Q99 and Q100 both have 1050 hundredths, (99 + 1) / 2 and (100 + 1) / 2 past 1000. The
        // earlier player takes the hundredth place, so the list ends at Q99.
        fastest.push_back("Q" + std::to_string(i));
        times.push_back(1000 + (i + 1) / 2);
        // From Q104 down to Q5; the five latest likers, Q4 to Q0, drop out.
        first_likers.push_back("Q" + std::to_string(players - 1 - i));
    }
    const Json record = level(mira, upload_id);
    EXPECT_EQ(record["completed_by"]["player_names"], fastest);
    EXPECT_EQ(record["time_completed"]["time"], times);
    EXPECT_EQ(record["liked_by"]["player_names"], first_likers);
    // The lists that the game shows as tiles carry the level's figures and none of its players.
    const Json tile = list(mira, event::new_levels, "newLevels")[0];
    EXPECT_EQ(tile["_id"], upload_id);
    EXPECT_FALSE(tile.contains("completed_by"));
    EXPECT_FALSE(tile.contains("liked_by"));
}

TEST_P(Community, a_promoter_waits_out_the_cooldown_and_a_banned_one_is_refused) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    std::vector<std::string> levels;
    // Four levels, so that a refusal here comes from the cooldown or a ban and not from a level
    // that already holds a slot.
    for (int i = 0; i < 4; ++i) {
        levels.push_back(upload_level(mira, "Promo" + std::to_string(i)));
    }
    EXPECT_EQ(promote(mira, levels[0]).status, 200);
    // The cooldown is the player's own, and a refused promotion does not restart it.
    clock.advance_ms(ms_per_hour);
    const auto early = promote(mira, levels[1]);
    EXPECT_EQ(early.status, 429);
    EXPECT_EQ(early.json()["errors"]["promotion"], "COOLDOWN");
    // Tom promotes a level of Mira's: the promoter need not be its creator.
    EXPECT_EQ(promote(tom, levels[1]).status, 200);
    // One hour has passed already, so this is one millisecond short of 96 hours after the first
    // promotion. The next step reaches exactly 96, and the promotion is accepted.
    clock.advance_ms(95 * ms_per_hour - 1);
    EXPECT_EQ(promote(mira, levels[2]).status, 429);
    clock.advance_ms(1);
    EXPECT_EQ(promote(mira, levels[2]).status, 200);

    // The operator's bans: a name compared exactly, or promotions closed to all.
    change("PROMOTED_LEVEL_COOLDOWN_HOURS", "0");
    change("BANNED_PROMOTER_03", "Tom");
    const auto banned = promote(tom, levels[3]);
    EXPECT_EQ(banned.status, 403);
    EXPECT_EQ(banned.json()["errors"]["promotion"], "BANNED");
    // In another case the entry no longer hits Tom, unlike the creator names of a search or a
    // follow.
    change("BANNED_PROMOTER_03", "tom");
    EXPECT_EQ(promote(tom, levels[3]).status, 200);
    change("BAN_ANDROID_PROMOTERS", "1");
    // Mira is on no ban list and the request names "test" as its system, so the setting applies to
    // other systems too.
    EXPECT_EQ(promote(mira, levels[0]).status, 403);
    change("BAN_ANDROID_PROMOTERS", "0");
    // This level was promoted 96 hours ago. Its slot has expired after three days, so it can be
    // promoted again without a 409.
    EXPECT_EQ(promote(mira, levels[0]).status, 200);
}

// TEST_P declares tests that need a parameter, and GoogleTest runs them for the suites that are
// instantiated, so a new fixture needs such a line as well.
ZUV_ON_BOTH_DATABASES(Community);

} // namespace
} // namespace zuv::server
