#include "protocol/events.h"
#include "protocol/requests.h"
#include "service_fixture.h"

#include <functional>
#include <map>
#include <thread>

namespace zuv::server {
namespace {

namespace request = protocol::request;
namespace event = protocol::event;

/// Requests that arrive at once, half of them at a second service on the same database, as at a second process.
class Races : public Service_Test {
protected:
    /// Each request is a token and a body for `path`.
    std::vector<Http_Answer> at_once(std::string_view path, const std::vector<std::pair<std::string, Json>>& requests) {
        return at_once(requests.size(), [&](const std::string& address, std::size_t i) {
            return post_to(address + std::string(path), requests[i].second, requests[i].first);
        });
    }
    /// `send(address, i)` for each of `count` requests, the address being that of one service or the other.
    template <typename Send>
    std::vector<Http_Answer> at_once(std::size_t count, Send send) {
        Service_Options options{database, "fixtures/community", 4, {}};
        Running_Service second(options, Http_Options{}, clock);
        std::vector<Http_Answer> answers(count);
        std::vector<std::thread> racers;
        for (std::size_t i = 0; i < count; ++i) {
            racers.emplace_back([&, i] { answers[i] = send(i % 2 ? second.address() : running->address(), i); });
        }
        for (auto& racer : racers) {
            racer.join();
        }
        return answers;
    }
    /// How many of the answers had each status.
    static std::map<long, int> statuses(const std::vector<Http_Answer>& answers) {
        std::map<long, int> counted;
        for (const auto& answer : answers) {
            ++counted[answer.status];
        }
        return counted;
    }
    std::vector<std::pair<std::string, Json>> same_event(const std::string& token, std::string_view code,
                                                         const std::vector<Json>& attributes) {
        std::vector<std::pair<std::string, Json>> events;
        for (const Json& each : attributes) {
            events.emplace_back(token, Json{{"eventKey", code}, {"attributes", each}});
        }
        return events;
    }
    /// A new upload address of the player's, for the fixture level under `name`.
    std::string upload_address(const std::string& token, const std::string& name) {
        const Json data = {{"levelName", name},      {"contains1_bounce", 0}, {"contains2_zoom", 0},
                           {"contains3_explode", 0}, {"contains4_float", 0},  {"contains5_warp", 0},
                           {"contains6_sticky", 0},  {"contains7_fade", 0},   {"upload_taps", 12},
                           {"upload_time", 9.5},     {"creator_quality", 3},  {"gamer_ver", 1.0}};
        return post_json(std::string(request::upload_url), {{"uploadData", data}}, token).json().value("uploadUrl", "");
    }
    /// Posts the fixture level to each address at once, each through one service or the other.
    std::vector<Http_Answer> posts_at_once(const std::vector<std::string>& addresses) {
        return at_once(addresses.size(), [&](const std::string& service, std::size_t i) {
            return post_form(service + addresses[i].substr(running->address().size()), "Raced", level_text());
        });
    }
    int count(const std::string& query) {
        soci::session sql(running->service().database().pool());
        int counted = 0;
        sql << query, soci::into(counted);
        return counted;
    }
    Http_Answer post_to(const std::string& url, const Json& body, const std::string& token);
};

Http_Answer Races::post_to(const std::string& url, const Json& body, const std::string& token) {
    // The path goes in whole, so that the same helper reaches either service.
    const std::string text = body.dump();
    CURL* curl = curl_easy_init();
    Http_Answer answer;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    if (!token.empty()) {
        headers = curl_slist_append(headers, ("Authorization: Bearer " + token).c_str());
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, text.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* into) {
            static_cast<std::string*>(into)->append(data, size * count);
            return size * count;
        });
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

TEST_P(Races, one_of_many_registrations_of_a_name_at_once_takes_it_and_the_others_hear_taken) {
    std::vector<std::string> devices;
    for (int i = 0; i < 8; ++i) {
        devices.push_back(device_login("racer-device-" + std::to_string(i), secret_one));
    }
    for (int round = 0; round < 3; ++round) {
        const std::string name = "Mira" + std::to_string(round);
        std::vector<std::pair<std::string, Json>> registrations;
        for (const std::string& device : devices) {
            registrations.emplace_back(device, Json{{"displayName", name}, {"userName", name}, {"password", ""}});
        }
        const auto answers = at_once(request::registration, registrations);
        int taken = 0;
        for (const auto& answer : answers) {
            EXPECT_TRUE(answer.status == 200 || answer.status == 409) << answer.status << " " << answer.body;
            if (answer.status == 409) {
                EXPECT_EQ(answer.json()["errors"]["USERNAME"], "taken");
            }
            taken += answer.status == 200 ? 1 : 0;
        }
        EXPECT_EQ(taken, 1) << name;
    }
}

TEST_P(Races, one_of_many_user_name_changes_to_one_name_at_once_takes_it) {
    std::vector<std::pair<std::string, Json>> changes;
    for (int i = 0; i < 6; ++i) {
        changes.emplace_back(named_player("Player" + std::to_string(i), "changer-device-" + std::to_string(i)),
                             Json{{"userName", "wanted"}});
    }
    int changed = 0;
    for (const auto& answer : at_once(request::change_user_name, changes)) {
        EXPECT_TRUE(answer.status == 200 || answer.status == 409) << answer.status << " " << answer.body;
        if (answer.status == 409) {
            EXPECT_EQ(answer.json()["errors"]["USERNAME"], "TAKEN");
        }
        changed += answer.status == 200 ? 1 : 0;
    }
    EXPECT_EQ(changed, 1);
}

TEST_P(Races, title_sales_at_once_each_raise_the_price) {
    std::vector<std::pair<std::string, Json>> sales;
    for (int i = 0; i < 6; ++i) {
        const std::string token = named_player("Buyer" + std::to_string(i), "buyer-device-" + std::to_string(i));
        sales.emplace_back(token, Json{{"eventKey", event::set_title_holder}, {"attributes", Json::object()}});
    }
    for (const auto& answer : at_once(request::log_event, sales)) {
        EXPECT_EQ(answer.status, 200) << answer.body;
    }
    const Json settings = script(sales[0].first, event::remote_settings)["remote_variables_GS"];
    EXPECT_EQ(settings["GOD_OF_OLYMPUS_COST"], 200 + 6 * 50);
    // Each holder but the last held the title once, for the day that it began.
    soci::session sql(running->service().database().pool());
    int days = 0;
    int holders = 0;
    sql << "SELECT SUM(holder_days) FROM players", soci::into(days);
    sql << "SELECT COUNT(*) FROM title_holders", soci::into(holders);
    EXPECT_EQ(holders, 6);
    EXPECT_EQ(days, 5);
}

TEST_P(Races, posts_at_once_store_one_level_per_address_and_stop_at_the_limit) {
    const std::string mira = named_player("Mira", "device-one");
    // Six posts to one address: one stores the level.
    const std::vector<std::string> one(6, upload_address(mira, "Once"));
    EXPECT_EQ(statuses(posts_at_once(one)), (std::map<long, int>{{200, 1}, {404, 5}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM levels WHERE level_name = 'Once'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM messages WHERE kind = 'UploadCompleteMessage'"), 1);

    // Six addresses taken under the limit of three a window and posted at once: three are stored.
    clock.advance_ms(91 * 60 * 1000);
    std::vector<std::string> several;
    for (int i = 0; i < 6; ++i) {
        several.push_back(upload_address(mira, "Raced"));
    }
    EXPECT_EQ(statuses(posts_at_once(several)), (std::map<long, int>{{200, 3}, {429, 3}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM levels WHERE level_name = 'Raced'"), 3);
}

TEST_P(Races, a_players_own_figures_change_once_for_requests_at_once) {
    const std::string mira = named_player("Mira", "device-one");
    const std::string tom = named_player("Tom", "device-two");
    const std::string lee = named_player("Lee", "device-three");
    std::vector<std::string> levels;
    for (int i = 0; i < 6; ++i) {
        levels.push_back(upload_level(tom, "Level" + std::to_string(i)));
    }
    const Json completed = {{"uploadID", levels[0]}, {"completed_time", 1}, {"completed_taps", 1}, {"best_time", 950},
                            {"best_taps", 14},       {"current_rating", 0}, {"taps_unlocked", 0},  {"time_unlocked", 0},
                            {"current_bits", 5},     {"level_type", 2}};
    const auto own = [&](const std::string& token, const char* figure) {
        return script(token, event::my_player_info)["my_player_info"][0][figure].get<int>();
    };
    script(lee, event::update_level_data, completed);
    ASSERT_GT(own(lee, "player_score"), 0);
    {
        soci::session sql(running->service().database().pool());
        sql << "UPDATE players SET uncollected_deltas = 35 WHERE display_name = 'Mira'";
    }
    script(mira, event::set_title_holder);
    std::vector<Json> touches;
    for (const std::string& level : levels) {
        touches.push_back({{"level_ID", level}});
    }

    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Json>> requests;
        std::function<void(const std::vector<Http_Answer>&)> check;
    };
    const Case cases[] = {
        {"a first completion weighs once", same_event(tom, event::update_level_data, std::vector<Json>(6, completed)),
         [&](const auto& answers) {
             EXPECT_EQ(statuses(answers), (std::map<long, int>{{200, 6}}));
             EXPECT_EQ(own(tom, "player_score"), own(lee, "player_score"));
         }},
        {"the deltas are paid once", same_event(mira, event::uncollected_deltas, std::vector<Json>(6, Json::object())),
         [&](const auto& answers) {
             int paid = 0;
             for (const auto& answer : answers) {
                 paid += answer.json()["scriptData"]["uncollected_deltas"].template get<int>();
             }
             EXPECT_EQ(paid, 35);
         }},
        {"the holder touches once a day", same_event(mira, event::set_touched, touches),
         [&](const auto& answers) {
             EXPECT_EQ(statuses(answers), (std::map<long, int>{{200, 1}, {429, 5}}));
             EXPECT_EQ(count("SELECT COUNT(*) FROM touches"), 1);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.check(at_once(request::log_event, each.requests));
    }
}

ZUV_ON_BOTH_DATABASES(Races);

} // namespace
} // namespace zuv::server
