// Requests to the community service over loopback, one connection kept open, on a new SQLite file.
#include "protocol/events.h"
#include "protocol/requests.h"
#include "server/community/tallies.h"
#include "server/database/database.h"
#include "server/service.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using namespace zuv;
using namespace zuv::server;
namespace request = protocol::request;

// curl calls this for each piece of an answer as it arrives, so it appends: an answer in three
// pieces takes three calls. Returning any number other than size * count would make curl break off
// the transfer with an error.
size_t collect(char* data, size_t size, size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
}

/// One kept-open connection that posts JSON.
class Client {
public:
    // The handle keeps the address of answer_, so a Client has to stay where it was made: after a
    // copy or a move curl would still write into the old object. Reusing this one handle is what
    // lets curl keep the connection open between posts.
    explicit Client(std::string address) : address_(std::move(address)), curl_(curl_easy_init()) {
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &answer_);
    }
    ~Client() {
        // The handle refers to the list without owning it, so the list must last until the final
        // post is over and is freed here. Without a token it is null, which curl accepts.
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    void set_token(const std::string& token) {
        // curl copies the text, so the temporary string may end here. The header is added to the
        // list, not replaced, so this is called once for each client, straight after its login.
        headers_ = curl_slist_append(headers_, ("Authorization: Bearer " + token).c_str());
    }
    // Returns the one buffer that the next call clears, so an answer has to be parsed or copied
    // before the client posts again.
    const std::string& post(std::string_view path, const std::string& body) {
        answer_.clear();
        curl_easy_setopt(curl_, CURLOPT_URL, (address_ + std::string(path)).c_str());
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
        // Setting the fields makes the request a POST. curl copies the URL but keeps only a
        // pointer to the body, so the body has to live until curl_easy_perform returns.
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

// Times one kind of event on a database without added levels. The login and the making of the body
// come before the loop, so a round is a single request and its answer.
void run_event(benchmark::State& state, std::string_view code, const nlohmann::ordered_json& attributes) {
    // Locals end in reverse order: the client closes its connection first, then the service goes,
    // and the folder with the database file goes last.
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
    // One transaction holds all the rows, two for each level, so 100,000 levels cost one commit
    // and not 200,000.
    Write_Transaction transaction(sql, database.kind());
    for (int i = 0; i < levels; ++i) {
        const std::string id = std::to_string(i);
        const std::string name = "p" + id;
        const std::int64_t created = 1'700'000'000'000 + i * 1000LL;
        // 7919 shares no factor with 500, so any 500 levels in a row take each value from 0 to 499
        // once, in scattered order: level 1 has 419 likes and level 2 has 338. The player gets the
        // same number as creator_likes, having made just this one level.
        const int likes = (i * 7919) % 500;
        // The product is taken in 64 bits because 99,999 * 104,729 is over ten thousand million,
        // more than an int holds. The remainder, 0 to 299, fits again.
        const int starts = static_cast<int>((i * 104729LL) % 300);
        const int plays = 1 + (i * 13) % 40;
        std::int64_t player = 0;
        // The id that the database gives the player comes back through RETURNING, since the level
        // inserted next needs it as its creator_id.
        sql << "INSERT INTO players (public_id, display_name, display_key, user_key, created, creator_likes) "
               "VALUES (:p, :n, :k, :u, :c, :l) RETURNING id",
            soci::use(name), soci::use(name), soci::use(name), soci::use(name), soci::use(created), soci::use(likes),
            soci::into(player);
        const std::string data = R"({"levelName":"L)" + id + R"(","upload_taps":12,"upload_time":9.5})";
        // run_load builds the same ids, "bench" and a number below the community's size, to name
        // the levels that it writes to. The two have to change together.
        const std::string upload_id = "bench" + id;
        sql << "INSERT INTO levels (upload_id, creator_id, level_name, name_key, uploaded_data, level_text, created, "
               "likes, starts, plays, taps_target) VALUES (:u, :c, :n, :k, :d, '', :w, :l, :s, :p, 12)",
            soci::use(upload_id), soci::use(player), soci::use(name), soci::use(name), soci::use(data),
            soci::use(created), soci::use(likes), soci::use(starts), soci::use(plays);
    }
    // The rows went in past the service, so the figures that it keeps as they change are counted afresh.
    recount_tallies(sql);
    transaction.commit();
    // Refreshes the statistics by which the database plans its queries. It follows the commit so
    // that they describe the filled tables and not the empty ones.
    sql << "ANALYZE";
}

/// One community list with 1,000 and with 100,000 levels: a list should cost little more with the larger one.
void run_list(benchmark::State& state, std::string_view code) {
    TemporaryFolder folder;
    System_Clock clock;
    Running_Service running({(folder / "bench.sqlite").string(), {}, 8, {}}, Http_Options{}, clock);
    // The size is the benchmark's Arg. The service is made first, because the rows go in through
    // its own database object, and none of the filling is timed.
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

/// The service under load: clients at once on a community of 100,000 levels and players, nine reads to one write,
/// a bounded number of requests each. Reports requests a second and the 99th percentile of their times.
void run_load(benchmark::State& state, const std::string& database) {
    constexpr int community = 100'000;
    constexpr int clients = 8;
    constexpr int requests_each = 2'500;
    const std::string_view reads[] = {
        protocol::event::new_levels,      protocol::event::top_levels,     protocol::event::trending_levels,
        protocol::event::top_creators,    protocol::event::top_players,    protocol::event::level_count,
        protocol::event::remote_settings, protocol::event::my_player_info, protocol::event::promoted_levels,
    };
    System_Clock clock;
    // The third value is the number of clients here, where the benchmarks with a single client
    // pass 8.
    Running_Service running({database, {}, clients, {}}, Http_Options{}, clock);
    fill_community(running.service().database(), community);

    std::mutex guard;
    // Shared by all the client threads and, like kind_ms and kind_count, changed only under guard.
    // After the joins the main thread reads them without it.
    std::vector<double> times;
    // The time spent on each kind, the write last, so that the costly ones stand out.
    std::vector<double> kind_ms(std::size(reads) + 1);
    std::vector<int> kind_count(std::size(reads) + 1);
    times.reserve(static_cast<std::size_t>(clients) * requests_each);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            // c is captured by value because the loop goes on changing it while the threads run.
            // The rest is captured by reference, which holds because every thread is joined before
            // those locals end.
            threads.emplace_back([&, c] {
                Client client(running.address());
                const std::string device = "load-device-" + std::to_string(c);
                const auto login = nlohmann::ordered_json::parse(client.post(
                    request::device_authentication,
                    nlohmann::ordered_json{{"deviceId", device}, {"deviceSecret", "0123456789abcdef0123"}}.dump()));
                client.set_token(login["authToken"].get<std::string>());
                std::vector<double> own;
                std::vector<std::size_t> kinds;
                own.reserve(requests_each);
                for (int n = 0; n < requests_each; ++n) {
                    nlohmann::ordered_json body;
                    // Of each ten requests the last is the write, numbered one past the reads. The
                    // nine before it step through all nine reads once, and adding c starts each
                    // client at a different one: client 2 begins with trending_levels.
                    kinds.push_back(n % 10 == 9 ? std::size(reads) : (n + c) % std::size(reads));
                    if (n % 10 == 9) {
                        // Spreads the writes over the community. For client 1 at n = 9 this is
                        // 71,271 + 104,729 = 176,000, so level 76,000. The largest sum is about 20
                        // million, well within an int.
                        const int level = (n * 7919 + c * 104729) % community;
                        body = {{"eventKey", protocol::event::times_started},
                                {"attributes", {{"uploadID", "bench" + std::to_string(level)}}}};
                    } else {
                        body = {{"eventKey", reads[(n + c) % std::size(reads)]},
                                {"attributes", nlohmann::ordered_json::object()}};
                    }
                    const std::string text = body.dump();
                    // The clock starts after the body is written out, so a time covers the request
                    // and its answer but not the building of the JSON.
                    const auto sent = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(client.post(request::log_event, text));
                    own.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
                }
                // Each thread gathers its times on its own and takes the lock once at its end, so
                // the clients do not wait for one another between requests.
                const std::scoped_lock lock(guard);
                times.insert(times.end(), own.begin(), own.end());
                for (std::size_t i = 0; i < own.size(); ++i) {
                    kind_ms[kinds[i]] += own[i];
                    ++kind_count[kinds[i]];
                }
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
        // Counted from before the threads start, so the logins take part of these seconds though
        // they are not among the times. The rate divides all the times gathered by one round's
        // seconds, so it needs the single iteration that both load benchmarks ask for.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["requests_a_second"] = static_cast<double>(times.size()) / seconds;
    }
    std::ranges::sort(times);
    // With 8 * 2,500 = 20,000 sorted times this is the one at index 19,800, with 199 after it.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["p50_ms"] = times[times.size() / 2];
    for (std::size_t kind = 0; kind < kind_ms.size(); ++kind) {
        const std::string name = kind < std::size(reads) ? std::string(reads[kind]) : "write";
        // The max keeps a kind that was never sent from dividing by zero.
        state.counters[name + "_mean_ms"] = kind_ms[kind] / std::max(1, kind_count[kind]);
    }
}

void BM_service_load(benchmark::State& state) {
    TemporaryFolder folder;
    run_load(state, (folder / "bench.sqlite").string());
}
// The main thread only waits in join while the clients work, so its processor time would say
// little: real time is reported.
BENCHMARK(BM_service_load)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same on a new PostgreSQL database that ZUV_TEST_POSTGRESQL names (scripts/with_postgresql.sh makes one).
void BM_service_load_postgresql(benchmark::State& state) {
    const char* database = std::getenv("ZUV_TEST_POSTGRESQL");
    if (database == nullptr) {
        state.SkipWithError("ZUV_TEST_POSTGRESQL names no database");
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return is needed.
        return;
    }
    run_load(state, database);
}
BENCHMARK(BM_service_load_postgresql)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
