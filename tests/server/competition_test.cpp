#include "protocol/events.h"
#include "service_fixture.h"

#include <set>
#include <thread>

namespace zuv::server {
namespace {

namespace event = protocol::event;

class Competitions : public Service_Test {
protected:
    Json index(const std::string& token) { return script(token, event::competition_index)["focus_current_index_info"]; }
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
    int deltas(const std::string& token) {
        return script(token, event::uncollected_deltas)["uncollected_deltas"].get<int>();
    }
};

TEST_P(Competitions, a_new_database_runs_one_with_its_levels) {
    const std::string token = device_login();
    const Json info = index(token);
    EXPECT_EQ(info["MAIN_INDEX"], 1);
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
        soci::session sql(database.pool());
        sql << "UPDATE settings SET value = '0' WHERE key = 'COMPETITION_DAYS'";
    }
    const std::string token = device_login();
    clock.advance_ms(7 * ms_per_day);
    const Json next = index(token);
    EXPECT_EQ(next["MAIN_INDEX"], 2);
    EXPECT_EQ(next["next_comp_complete_timecode"], clock.now_ms() + ms_per_day);
}

TEST_P(Competitions, keeps_each_best_in_eleven_padded_rows_and_pays_once_at_the_end) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    EXPECT_EQ(speedrun(mira, 1, 1500).status, 200);
    EXPECT_EQ(speedrun(mira, 1, 1700).status, 200);
    EXPECT_EQ(speedrun(tom, 1, 1212).status, 200);
    EXPECT_EQ(speedrun(tom, 2, 1000).status, 409);
    EXPECT_EQ(endurance(mira, 1, 4).status, 200);
    EXPECT_EQ(endurance(mira, 1, 2).status, 200);
    EXPECT_EQ(endurance(tom, 1, 10).status, 400);

    const Json board = script(mira, event::speedrun_data, {{"speedrun_num", 1}})["speedrun_data"][0];
    EXPECT_EQ(board["COLLECTION_NUM"], 1);
    EXPECT_EQ(board["winner_01"], "Tom");
    EXPECT_EQ(board["winner_01_time"], 12.12);
    EXPECT_EQ(board["winner_02"], "Mira");
    EXPECT_EQ(board["winner_02_time"], 15.0);
    EXPECT_EQ(board["winner_11"], "");
    EXPECT_EQ(board["furthest_level_11"], 0);
    const Json run = script(mira, event::first_to_finish_data, {{"first_to_finish_num", 1}})["first_to_finish_data"][0];
    EXPECT_EQ(run["winner_01"], "Mira");
    EXPECT_EQ(run["furthest_level_01"], 4);

    clock.advance_ms(7 * ms_per_day);
    const Json next = index(mira);
    EXPECT_EQ(next["MAIN_INDEX"], 2);
    EXPECT_EQ(next["previous_winners"], Json::array({"Tom", "Mira"}));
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

TEST_P(Competitions, a_winner_without_a_name_is_paid_and_shown_as_a_question_mark_but_marks_no_one) {
    const std::string nameless = device_login("device-nameless");
    const std::string tom = named_player("Tom", "device-two");
    EXPECT_EQ(speedrun(nameless, 1, 1000).status, 200);
    EXPECT_EQ(speedrun(tom, 1, 1100).status, 200);
    EXPECT_EQ(endurance(tom, 1, 5).status, 200);
    const Json board = script(tom, event::speedrun_data, {{"speedrun_num", 1}})["speedrun_data"][0];
    EXPECT_EQ(board["winner_01"], "?");
    EXPECT_EQ(board["winner_02"], "Tom");
    EXPECT_EQ(board["winner_03"], "");

    clock.advance_ms(7 * ms_per_day);
    EXPECT_EQ(index(tom)["previous_winners"], Json::array({"", "Tom"}));
    EXPECT_EQ(deltas(nameless), 20);
    const Json settings = script(tom, event::remote_settings)["remote_variables_GS"];
    EXPECT_EQ(settings["WINNER_01"], "Tom");
    EXPECT_EQ(settings["WINNER_02"], "");
}

TEST_P(Competitions, the_title_costs_more_with_each_sale_and_its_holder_touches_once_a_day) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    const std::string level_id = upload_level(tom, "Touchable");
    EXPECT_EQ(event(mira, std::string(event::set_touched), {{"level_ID", level_id}}).status, 403);
    script(mira, event::set_title_holder);
    const auto settings = [&] { return script(mira, event::remote_settings)["remote_variables_GS"]; };
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS"], "Mira");
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_COST"], 250);

    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_TOUCHES"], 1);
    script(mira, event::set_touched, {{"level_ID", level_id}});
    EXPECT_EQ(event(mira, std::string(event::set_touched), {{"level_ID", level_id}}).status, 429);
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_TOUCHES"], 0);
    const Json touched = script(tom, event::touched_levels)["touched_levels"];
    ASSERT_EQ(touched.size(), 1U);
    EXPECT_TRUE(touched[0].contains("tog"));

    const auto days_held = [&](const std::string& token) {
        return script(token, event::my_player_info)["my_player_info"][0]["num_days_goo"];
    };
    EXPECT_EQ(days_held(mira), 1);
    clock.advance_ms(2 * ms_per_day);
    EXPECT_EQ(settings()["GOD_OF_OLYMPUS_TOUCHES"], 1);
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

/// Two `zuv-server` processes on one database, as the service runs for many players. Each one is killed with the
/// test, whatever its end.
class Two_Processes : public Service_Test {
protected:
    void SetUp() override {
        if (!make_database()) {
            GTEST_SKIP() << "no PostgreSQL server: set ZUV_TEST_POSTGRESQL to postgresql://HOST/DATABASE";
        }
        first = std::make_unique<Server_Process>(database);
        ASSERT_FALSE(first->address.empty()) << first->program.errors();
        second = std::make_unique<Server_Process>(database);
        ASSERT_FALSE(second->address.empty()) << second->program.errors();
        address = first->address;
        pool = std::make_unique<Database>(database, 1);
    }
    void TearDown() override {
        pool.reset();
        first.reset();
        second.reset();
    }
    /// Every request at once, the odd ones through the second process; answers their statuses.
    std::vector<long> at_once(const std::vector<std::pair<std::string, Json>>& events) {
        std::vector<long> statuses(events.size());
        std::vector<std::thread> racers;
        for (std::size_t i = 0; i < events.size(); ++i) {
            racers.emplace_back([&, i] {
                const Json body = {{"eventKey", events[i].second["eventKey"]},
                                   {"attributes", events[i].second["attributes"]}};
                statuses[i] =
                    post_at(i % 2 ? second->address : first->address, "/v1/event", body.dump(), events[i].first).status;
            });
        }
        for (auto& racer : racers) {
            racer.join();
        }
        return statuses;
    }
    template <typename Value>
    Value one(const std::string& query) {
        soci::session sql(pool->pool());
        Value value{};
        sql << query, soci::into(value);
        return value;
    }

    std::unique_ptr<Server_Process> first;
    std::unique_ptr<Server_Process> second;
    std::unique_ptr<Database> pool;
};

TEST_P(Two_Processes, end_a_competition_once_whichever_notices) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    EXPECT_EQ(event(mira, std::string(event::update_speedrun),
                    {{"speedrun_num", 1}, {"speedrun_player_name", "Mira"}, {"speedrun_player_time", 1000}})
                  .status,
              200);
    EXPECT_EQ(
        post_at(second->address, "/v1/event",
                Json{{"eventKey", event::update_first_to_finish},
                     {"attributes",
                      {{"first_to_finish_number", 1}, {"first_to_finish_player_name", "Tom"}, {"furthest_level", 3}}}}
                    .dump(),
                tom)
            .status,
        200);
    // The competition's end moves into the past, as seven days would move it; both processes read it at once.
    {
        soci::session sql(pool->pool());
        const std::int64_t past = System_Clock().now_ms() - ms_per_second;
        sql << "UPDATE competitions SET ends = :e WHERE number = 1", soci::use(past);
    }
    std::vector<std::pair<std::string, Json>> asks;
    for (int i = 0; i < 16; ++i) {
        asks.emplace_back(i % 3 ? mira : tom,
                          Json{{"eventKey", event::competition_index}, {"attributes", Json::object()}});
    }
    for (const long status : at_once(asks)) {
        EXPECT_EQ(status, 200);
    }

    EXPECT_EQ(one<int>("SELECT COUNT(*) FROM competitions"), 2);
    EXPECT_EQ(one<int>("SELECT COUNT(*) FROM competitions WHERE settled = 1"), 1);
    EXPECT_GT(one<std::int64_t>("SELECT ends FROM competitions WHERE number = 2"), System_Clock().now_ms());
    EXPECT_EQ(one<int>("SELECT speedrun_wins FROM players WHERE display_name = 'Mira'"), 1);
    EXPECT_EQ(one<int>("SELECT endurance_wins FROM players WHERE display_name = 'Tom'"), 1);
    // Each first place is paid once, and handed over once, through either process.
    EXPECT_EQ(script(mira, event::uncollected_deltas)["uncollected_deltas"], 20);
    address = second->address;
    EXPECT_EQ(script(mira, event::uncollected_deltas)["uncollected_deltas"], 0);
    EXPECT_EQ(script(tom, event::uncollected_deltas)["uncollected_deltas"], 20);
    const Json info = script(tom, event::competition_index)["focus_current_index_info"];
    EXPECT_EQ(info["MAIN_INDEX"], 2);
    EXPECT_EQ(info["previous_winners"], Json::array({"Mira", "Tom"}));
    const Json settings = script(tom, event::remote_settings)["remote_variables_GS"];
    EXPECT_EQ(settings["WINNER_01"], "Mira");
    EXPECT_EQ(settings["WINNER_02"], "Tom");
    EXPECT_EQ(settings["WINNER_03"], "");
}

TEST_P(Two_Processes, never_fill_a_tenth_promotion_slot) {
    // Twenty promoters for nine slots, each with a level of the community; the first asks twice, through each
    // process, for another level.
    std::vector<std::string> levels;
    {
        soci::session sql(pool->pool());
        std::string id;
        soci::statement rows = (sql.prepare << "SELECT upload_id FROM levels ORDER BY id", soci::into(id));
        rows.execute();
        while (rows.fetch()) {
            levels.push_back(id);
        }
    }
    constexpr int promoters = 20;
    ASSERT_GE(levels.size(), std::size_t{promoters + 1});
    std::vector<std::pair<std::string, Json>> promotions;
    for (int i = 0; i < promoters; ++i) {
        const std::string token = device_login("promoter-device-" + std::to_string(i));
        const auto promotion = [&](const std::string& level) {
            return Json{
                {"eventKey", event::promote},
                {"attributes",
                 {{"uploadID", level}, {"player_name", ""}, {"level_name", "x"}, {"operating_system", "test"}}}};
        };
        promotions.emplace_back(token, promotion(levels[static_cast<std::size_t>(i)]));
        if (i == 0) {
            promotions.emplace_back(token, promotion(levels[promoters]));
        }
    }
    const auto statuses = at_once(promotions);
    int promoted = 0;
    for (const long status : statuses) {
        EXPECT_TRUE(status == 200 || status == 409 || status == 429) << status;
        promoted += status == 200 ? 1 : 0;
    }
    // The first promoter's two asks went to the two processes; the cooldown lets one through at most.
    EXPECT_LE((statuses[0] == 200 ? 1 : 0) + (statuses[1] == 200 ? 1 : 0), 1);
    EXPECT_EQ(promoted, 9);
    EXPECT_EQ(one<int>("SELECT COUNT(*) FROM promotion_slots"), 9);
    EXPECT_EQ(one<int>("SELECT COUNT(DISTINCT level_id) FROM promotion_slots WHERE until > 0"), 9);
    EXPECT_EQ(script(promotions[2].first, event::promoted_levels)["promoted_lvls"].size(), 9U);
}

ZUV_ON_BOTH_DATABASES(Two_Processes);

} // namespace
} // namespace zuv::server
