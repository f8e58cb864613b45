/*
 * Runs competitions through the service's own requests, with the fixture's clock moved by whole
 * days to make them end. Results go in while competition 1 runs; once its seven days have passed,
 * the next index request reports competition 2, and the tests then check winners, winnings and win
 * counts. The title tests use the same clock for days held and for the daily touch. Two_Services
 * puts a second service on the fixture's database and races threads through both, to show that an
 * end is paid once and a promotion slot is given once.
 */
#include "protocol/events.h"
#include "service_fixture.h"

#include <set>
#include <thread>

namespace zuv::server {
namespace {

namespace event = protocol::event;

// The helpers that send a result hand back the whole Http_Answer, because the tests tell an
// accepted result from a refused one by its status.
class Competitions : public Service_Test {
protected:
    Json index(const std::string& token) { return script(token, event::competition_index)["focus_current_index_info"]; }
    // The time goes in as whole hundredths and comes back on the board divided by 100: 1212 reads
    // as 12.12. The name sent is a fixed "anyone", yet the board shows "Tom" or "Mira", so the
    // listed name comes from the account behind the token and not from the attributes.
    Http_Answer speedrun(const std::string& token, int number, int hundredths) {
        return event(
            token, std::string(event::update_speedrun),
            {{"speedrun_num", number}, {"speedrun_player_name", "anyone"}, {"speedrun_player_time", hundredths}});
    }
    Http_Answer endurance(const std::string& token, int number, int furthest) {
        return event(token, std::string(event::update_first_to_finish),
                     {{"first_to_finish_number", number},
                      {"first_to_finish_player_name", "anyone"},
                      {"furthest_level", furthest}});
    }
    // Reading collects: the amount is paid out by the call that returns it, and the next call
    // gives 0. A test must therefore check the whole sum in one call.
    int deltas(const std::string& token) {
        return script(token, event::uncollected_deltas)["uncollected_deltas"].get<int>();
    }
};

TEST_P(Competitions, a_new_database_runs_one_with_its_levels) {
    const std::string token = device_login();
    const Json info = index(token);
    EXPECT_EQ(info["MAIN_INDEX"], 1);
    // The exact comparison works because the fixture's clock moves by advance_ms and not with real
    // time.
    EXPECT_EQ(info["next_comp_complete_timecode"], clock.now_ms() + 7 * ms_per_day);
    EXPECT_LE(info["next_update_timecode"], info["next_comp_complete_timecode"]);
    EXPECT_EQ(info["previous_winners"].size(), 0U);
    EXPECT_EQ(script(token, event::speedrun_levels, {{"speedrun_num", 1}})["speedrun_lvls"].size(), 6U);
    EXPECT_EQ(script(token, event::first_to_finish_levels, {{"first_to_finish_num", 1}})["first_to_finish_lvls"].size(),
              9U);
    const Json collection = script(token, event::collection_levels, {{"collection_num", 1}})["collection_lvls"];
    ASSERT_EQ(collection.size(), 9U);
    EXPECT_EQ(collection[0]["focus"], 1);
}

TEST_P(Competitions, last_at_least_a_day_whatever_the_stored_length) {
    auto& database = running->service().database();
    std::string reason;
    for (const std::string days : {"0", "-3"}) {
        EXPECT_FALSE(change_setting(database, "COMPETITION_DAYS", days, reason)) << days;
    }
    EXPECT_TRUE(change_setting(database, "COMPETITION_DAYS", "1", reason)) << reason;
    // A value that the operator's command refuses, stored by other means, still ends each competition a day on.
    {
        // The inner block ends the session, which gives its connection back to the pool before the
        // service handles the requests below.
        soci::session sql(database.pool());
        sql << "UPDATE settings SET value = '0' WHERE key = 'COMPETITION_DAYS'";
    }
    const std::string token = device_login();
    clock.advance_ms(7 * ms_per_day);
    const Json next = index(token);
    EXPECT_EQ(next["MAIN_INDEX"], 2);
    // If the stored 0 were used as it is, competition 2 would end at the moment it began. The
    // expected end is one full day after the request instead.
    EXPECT_EQ(next["next_comp_complete_timecode"], clock.now_ms() + ms_per_day);
}

TEST_P(Competitions, keeps_each_best_in_eleven_padded_rows_and_pays_once_at_the_end) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    EXPECT_EQ(speedrun(mira, 1, 1500).status, 200);
    // A slower time is accepted with 200 but does not replace the better one: the board below
    // still shows 15.0 for Mira, not 17.0.
    EXPECT_EQ(speedrun(mira, 1, 1700).status, 200);
    EXPECT_EQ(speedrun(tom, 1, 1212).status, 200);
    // Competition 2 has not begun, so its number is refused with 409 although the time itself is
    // good.
    EXPECT_EQ(speedrun(tom, 2, 1000).status, 409);
    EXPECT_EQ(endurance(mira, 1, 4).status, 200);
    // Here the larger number is the better one, so 2 after 4 is accepted and leaves 4 standing.
    EXPECT_EQ(endurance(mira, 1, 2).status, 200);
    // Ten is one more than the nine levels of the run, so the value itself is refused with 400,
    // unlike the 409 for a wrong competition.
    EXPECT_EQ(endurance(tom, 1, 10).status, 400);

    const Json board = script(mira, event::speedrun_data, {{"speedrun_num", 1}})["speedrun_data"][0];
    EXPECT_EQ(board["COLLECTION_NUM"], 1);
    EXPECT_EQ(board["winner_01"], "Tom");
    EXPECT_EQ(board["winner_01_time"], 12.12);
    EXPECT_EQ(board["winner_02"], "Mira");
    EXPECT_EQ(board["winner_02_time"], 15.0);
    // The board is a single object with numbered keys. Two players have results, so the places
    // after the second are padding: an empty name and zeros, with the furthest_level keys present
    // on a speedrun board too.
    EXPECT_EQ(board["winner_11"], "");
    EXPECT_EQ(board["furthest_level_11"], 0);
    const Json run = script(mira, event::first_to_finish_data, {{"first_to_finish_num", 1}})["first_to_finish_data"][0];
    EXPECT_EQ(run["winner_01"], "Mira");
    EXPECT_EQ(run["furthest_level_01"], 4);

    clock.advance_ms(7 * ms_per_day);
    const Json next = index(mira);
    EXPECT_EQ(next["MAIN_INDEX"], 2);
    // Mira placed in both contests, yet her name is listed once.
    EXPECT_EQ(next["previous_winners"], Json::array({"Tom", "Mira"}));
    // A time of 900 would beat Tom's 1212, but competition 1 is over, so the late result cannot
    // alter places that are already decided.
    EXPECT_EQ(speedrun(mira, 1, 900).status, 409);
    // First place in the endurance run and second in the speedrun; first in the speedrun.
    EXPECT_EQ(deltas(mira), 20 + 15);
    EXPECT_EQ(deltas(mira), 0);
    EXPECT_EQ(deltas(tom), 20);
    EXPECT_EQ(script(tom, event::my_player_info)["my_player_info"][0]["speedrun_wins"], 1);
    // The winners' names mark them in the community's lists.
    const Json settings = script(tom, event::remote_settings)["remote_variables_GS"];
    EXPECT_EQ(settings["WINNER_01"], "Tom");
    EXPECT_EQ(settings["WINNER_02"], "Mira");
    EXPECT_EQ(settings["WINNER_03"], "");
}

TEST_P(Competitions, the_title_costs_more_with_each_sale_and_its_holder_touches_once_a_day) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    const std::string level_id = upload_level(tom, "Touchable");
    EXPECT_EQ(event(mira, std::string(event::set_touched), {{"level_ID", level_id}}).status, 403);
    script(mira, event::set_title_holder);
    // Each call sends a new request. A stored copy would keep the cost and the touches of the
    // moment it was taken, and the checks after each event would compare old values.
    const auto settings = [&] { return script(mira, event::remote_settings)["remote_variables_GS"]; };
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS"], "Mira");
    // The cost rises by 50 from one sale to the next: 250 after Mira's purchase, 300 after Tom's.
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_COST"], 250);

    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_TOUCHES"], 1);
    script(mira, event::set_touched, {{"level_ID", level_id}});
    // Mira still holds the title, so the second touch of the day is refused with 429 for its
    // number, not with the 403 that she got before she had the title.
    EXPECT_EQ(event(mira, std::string(event::set_touched), {{"level_ID", level_id}}).status, 429);
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_TOUCHES"], 0);
    // Of three attempts so far one succeeded, so Tom, who uploaded the level, finds one entry.
    const Json touched = script(tom, event::touched_levels)["touched_levels"];
    ASSERT_EQ(touched.size(), 1U);
    EXPECT_TRUE(touched[0].contains("tog"));

    const auto days_held = [&](const std::string& token) {
        return script(token, event::my_player_info)["my_player_info"][0]["num_days_goo"];
    };
    EXPECT_EQ(days_held(mira), 1);
    clock.advance_ms(2 * ms_per_day);
    // Touches do not pile up: two days later there is one to use, not two.
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_TOUCHES"], 1);
    // The count starts at 1 on the day of purchase and is 2 after two full days, so the first day
    // is not added on top.
    EXPECT_EQ(days_held(mira), 2);
    script(tom, event::set_title_holder);
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_COST"], 300);
    EXPECT_EQ(days_held(mira), 2);
    EXPECT_EQ(days_held(tom), 1);
    EXPECT_EQ(event(mira, std::string(event::set_touched), {{"level_ID", level_id}}).status, 403);
    // The index names the past holders with their days; the holder of now is the title holder setting.
    EXPECT_EQ(index(tom)["previous_gods"], Json::array({"Mira", "2"}));
}

ZUV_ON_BOTH_DATABASES(Competitions);

/// Two services on one PostgreSQL database, as two `zuv-server` processes share it.
class Two_Services : public Service_Test {};

TEST_P(Two_Services, end_a_competition_once_and_never_fill_a_tenth_promotion_slot) {
    Service_Options options{database, "fixtures/community", 4, {}};
    // The second service gets the same database and the same clock, so one advance_ms below ends
    // the competition for both.
    Running_Service second(options, Http_Options{}, clock);
    const std::string mira = named_player("Mira", "device-one");
    // This one result gives competition 1 a winner, which makes a double ending visible: Mira
    // would collect 40 at the end instead of 20.
    EXPECT_EQ(event(mira, std::string(event::update_speedrun),
                    {{"speedrun_num", 1}, {"speedrun_player_name", "Mira"}, {"speedrun_player_time", 1000}})
                  .status,
              200);
    // Twelve promoters for nine slots, and the first of them asks twice at once, through each service.
    std::vector<std::string> levels;
    std::vector<std::string> promoters;
    for (int i = 0; i < 13; ++i) {
        levels.push_back(upload_level(mira, "Race" + std::to_string(i)));
        promoters.push_back(i < 12 ? device_login("racer-device-" + std::to_string(i)) : promoters[0]);
    }
    clock.advance_ms(7 * ms_per_day);

    // Both services see the end at once, and both try to fill the slots.
    const std::string first_address = running->address();
    const std::string second_address = second.address();
    std::vector<std::thread> racers;
    // Entries 0 to 12 are the promotions and 13 to 20 are eight index requests by Mira. The vector
    // has its full size before a thread starts, so each thread writes its own element without a
    // lock.
    std::vector<long> statuses(levels.size() + 8);
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        // The index is copied because the loop goes on changing it; the rest is captured by
        // reference and outlives the threads, which are joined below.
        racers.emplace_back([&, i] {
            CURL* curl = curl_easy_init();
            const bool promote = i < levels.size();
            const std::string& token = promote ? promoters[i] : mira;
            const Json body = promote ? Json{{"eventKey", "set_promoted_level"},
                                             {"attributes",
                                              {{"uploadID", levels[i]},
                                               {"player_name", "Mira"},
                                               {"level_name", "x"},
                                               {"operating_system", "test"}}}}
                                      : Json{{"eventKey", "FOCUS_main_index"}, {"attributes", Json::object()}};
            const std::string text = body.dump();
            // Odd entries go to the second service and even ones to the first. Entry 12 is even
            // but shares its token with entry 0, so it is sent to the second, and the repeated
            // promoter asks both services.
            const bool through_second = i % 2 == 1 || i == 12;
            const std::string url = (through_second ? second_address : first_address) + "/v1/event";
            curl_slist* headers = curl_slist_append(nullptr, ("Authorization: Bearer " + token).c_str());
            headers = curl_slist_append(headers, "Content-Type: application/json");
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, text.c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            // The plus turns the lambda into a plain function pointer, which the variadic
            // curl_easy_setopt needs. Without a write function curl would print each answer to
            // standard output.
            curl_easy_setopt(
                curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
            curl_easy_perform(curl);
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &statuses[i]);
            curl_slist_free_all(headers);
            curl_easy_cleanup(curl);
        });
    }
    for (auto& racer : racers) {
        racer.join();
    }
    int promoted = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_TRUE(statuses[i] == 200 || statuses[i] == 409 || statuses[i] == 429) << statuses[i];
        promoted += statuses[i] == 200 ? 1 : 0;
    }
    // Both may be refused when others fill the slots first, so the sum can be 0, but never 2.
    EXPECT_LE((statuses[0] == 200 ? 1 : 0) + (statuses[12] == 200 ? 1 : 0), 1);
    for (std::size_t i = levels.size(); i < statuses.size(); ++i) {
        EXPECT_EQ(statuses[i], 200);
    }
    EXPECT_EQ(promoted, 9);
    EXPECT_EQ(script(mira, event::promoted_levels)["promoted_lvls"].size(), 9U);
    EXPECT_EQ(script(mira, event::competition_index)["focus_current_index_info"]["MAIN_INDEX"], 2);
    EXPECT_EQ(script(mira, event::uncollected_deltas)["uncollected_deltas"], 20);
    soci::session sql(running->service().database().pool());
    int competitions = 0;
    sql << "SELECT COUNT(*) FROM competitions", soci::into(competitions);
    // One ended and one running. Had both services ended competition 1, a third row would be
    // likely here.
    EXPECT_EQ(competitions, 2);
}

INSTANTIATE_TEST_SUITE_P(databases, Two_Services, ::testing::Values(DATABASE_KIND::sqlite, DATABASE_KIND::postgresql),
                         parameter_name);

} // namespace
} // namespace zuv::server
