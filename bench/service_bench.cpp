// Requests to the community service over loopback, one connection kept open, on a new SQLite file.
#include "protocol/events.h"
#include "protocol/requests.h"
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

} // namespace
