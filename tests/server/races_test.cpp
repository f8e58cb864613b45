#include "protocol/events.h"
#include "protocol/requests.h"
#include "service_fixture.h"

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
        Service_Options options{database, "fixtures/community", 4, {}};
        Running_Service second(options, Http_Options{}, clock);
        std::vector<Http_Answer> answers(requests.size());
        std::vector<std::thread> racers;
        for (std::size_t i = 0; i < requests.size(); ++i) {
            racers.emplace_back([&, i] {
                const std::string address = (i % 2 ? second.address() : running->address());
                answers[i] = post_to(address + std::string(path), requests[i].second, requests[i].first);
            });
        }
        for (auto& racer : racers) {
            racer.join();
        }
        return answers;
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

ZUV_ON_BOTH_DATABASES(Races);

} // namespace
} // namespace zuv::server
