// Requests to the community service over loopback, one connection kept open, on a new SQLite file.
#include "protocol/events.h"
#include "protocol/requests.h"
#include "server/database/database.h"
#include "server/service.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

namespace {

using namespace zuv;
using namespace zuv::server;
namespace request = protocol::request;

size_t collect(char* data, size_t size, size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
}

/// One kept-open connection that posts JSON.
class Client {
public:
    explicit Client(std::string address) : address_(std::move(address)), curl_(curl_easy_init()) {
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &answer_);
    }
    ~Client() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    void set_token(const std::string& token) {
        headers_ = curl_slist_append(headers_, ("Authorization: Bearer " + token).c_str());
    }
    const std::string& post(std::string_view path, const std::string& body) {
        answer_.clear();
        curl_easy_setopt(curl_, CURLOPT_URL, (address_ + std::string(path)).c_str());
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_perform(curl_);
        return answer_;
    }

private:
    std::string address_;
    CURL* curl_;
    curl_slist* headers_ = nullptr;
    std::string answer_;
};

void run_event(benchmark::State& state, std::string_view code, const nlohmann::ordered_json& attributes) {
    TemporaryFolder folder;
    System_Clock clock;
    Running_Service running({(folder / "bench.sqlite").string(), {}, 8, {}}, Http_Options{}, clock);
    Client client(running.address());
    const auto login = nlohmann::ordered_json::parse(client.post(
        request::device_authentication, R"({"deviceId":"bench-device","deviceSecret":"0123456789abcdef0123"})"));
    client.set_token(login["authToken"].get<std::string>());
    const std::string body = nlohmann::ordered_json{{"eventKey", code}, {"attributes", attributes}}.dump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(client.post(request::log_event, body));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_service_read(benchmark::State& state) {
    run_event(state, protocol::event::level_count, nlohmann::ordered_json::object());
}
BENCHMARK(BM_service_read)->Unit(benchmark::kMicrosecond);

void BM_service_settings(benchmark::State& state) {
    run_event(state, protocol::event::remote_settings, nlohmann::ordered_json::object());
}
BENCHMARK(BM_service_settings)->Unit(benchmark::kMicrosecond);

/// A community of `levels` levels and as many players, each player the creator of one level and the fan of another.
void fill_community(Database& database, int levels) {
    soci::session sql(database.pool());
    Write_Transaction transaction(sql, database.kind());
    for (int i = 0; i < levels; ++i) {
        const std::string id = std::to_string(i);
        const std::string name = "p" + id;
        const std::int64_t created = 1'700'000'000'000 + i * 1000LL;
        const int likes = (i * 7919) % 500;
        const int starts = (i * 104729) % 300;
        const int plays = 1 + (i * 13) % 40;
        std::int64_t player = 0;
        sql << "INSERT INTO players (public_id, display_name, display_key, user_key, created, creator_likes) "
               "VALUES (:p, :n, :k, :u, :c, :l) RETURNING id",
            soci::use(name), soci::use(name), soci::use(name), soci::use(name), soci::use(created), soci::use(likes),
            soci::into(player);
        const std::string data = R"({"levelName":"L)" + id + R"(","upload_taps":12,"upload_time":9.5})";
        const std::string upload_id = "bench" + id;
        sql << "INSERT INTO levels (upload_id, creator_id, level_name, name_key, uploaded_data, level_text, created, "
               "likes, starts, plays, taps_target) VALUES (:u, :c, :n, :k, :d, '', :w, :l, :s, :p, 12)",
            soci::use(upload_id), soci::use(player), soci::use(name), soci::use(name), soci::use(data),
            soci::use(created), soci::use(likes), soci::use(starts), soci::use(plays);
    }
    transaction.commit();
}

/// One community list with 1,000 and with 100,000 levels: a list should cost little more with the larger one.
void run_list(benchmark::State& state, std::string_view code) {
    TemporaryFolder folder;
    System_Clock clock;
    Running_Service running({(folder / "bench.sqlite").string(), {}, 8, {}}, Http_Options{}, clock);
    fill_community(running.service().database(), static_cast<int>(state.range(0)));
    Client client(running.address());
    const auto login = nlohmann::ordered_json::parse(client.post(
        request::device_authentication, R"({"deviceId":"bench-device","deviceSecret":"0123456789abcdef0123"})"));
    client.set_token(login["authToken"].get<std::string>());
    const std::string body =
        nlohmann::ordered_json{{"eventKey", code}, {"attributes", nlohmann::ordered_json::object()}}.dump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(client.post(request::log_event, body));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_service_new_levels(benchmark::State& state) {
    run_list(state, protocol::event::new_levels);
}
BENCHMARK(BM_service_new_levels)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_service_top_levels(benchmark::State& state) {
    run_list(state, protocol::event::top_levels);
}
BENCHMARK(BM_service_top_levels)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_service_top_creators(benchmark::State& state) {
    run_list(state, protocol::event::top_creators);
}
BENCHMARK(BM_service_top_creators)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
