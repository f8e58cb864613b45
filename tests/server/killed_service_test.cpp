/*
 * Checks that each account whose authentication was answered with 200 survives a SIGKILL of the
 * server process. Four threads register new devices over HTTP and note the acknowledged ones; the
 * process is killed under that load and another is started on the same SQLite file. Each noted
 * device then authenticates again and must be recognised.
 */
#include "protocol/requests.h"
#include "service_fixture.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

namespace zuv {
namespace {

using nlohmann::json;

constexpr const char* secret = "0123456789abcdef0123456789abcdef";

// curl may deliver one answer in several parts, none of them zero-terminated, so each is appended
// by its length. A return value other than that length would make curl abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(data, size * count);
    return size * count;
}

/// A device's authentication: the service answers it only once the account is stored. 0 when no answer came.
std::pair<long, json> authenticate(const std::string& address, const std::string& device) {
    CURL* curl = curl_easy_init();
    const std::string body = json{{"deviceId", device}, {"deviceSecret", secret}}.dump();
    std::string answer;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    const std::string url = address + std::string(protocol::request::device_authentication);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps this pointer and does not copy the text, so body must live until the transfer is
    // done.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    long status = 0;
    // A transfer that the kill cuts off keeps status 0, so its device is not counted as
    // acknowledged.
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    // With exceptions turned off, an empty or cut answer gives a discarded value. A throw here
    // would leave a writer's thread and end the whole test program.
    return {status, json::parse(answer, nullptr, false)};
}

TEST(Killed_Service, loses_no_write_that_it_acknowledged) {
    const TemporaryFolder folder;
    const std::string database = (folder.path() / "community.sqlite").string();
    constexpr int writers = 4;
    constexpr int acknowledged_before_kill = 200;

    std::mutex guard;
    std::vector<std::string> acknowledged;
    {
        Server_Process server(database);
        ASSERT_FALSE(server.address.empty()) << server.program.errors();
        std::atomic<bool> killed = false;
        std::vector<std::thread> threads;
        for (int writer = 0; writer < writers; ++writer) {
            threads.emplace_back([&, writer] {
                // Bounded: a writer stops at the kill, or after the most that the test could need.
                for (int n = 0; !killed && n < acknowledged_before_kill * 4; ++n) {
                    const std::string device = "writer-" + std::to_string(writer) + "-" + std::to_string(n);
                    if (authenticate(server.address, device).first == 200) {
                        // The lock covers the note and not the request, so the writers' requests
                        // overlap at the server.
                        const std::scoped_lock lock(guard);
                        acknowledged.push_back(device);
                    }
                }
            });
        }
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::scoped_lock lock(guard);
            if (acknowledged.size() >= acknowledged_before_kill) {
                break;
            }
        }
        // Killed with writes still arriving: only what it answered must have lasted.
        server.program.send_signal(SIGKILL);
        // SIGKILL is 9, so this is 137, which shows that the signal ended the process.
        EXPECT_EQ(server.program.finish(), 128 + SIGKILL);
        killed = true;
        // The writers use server.address, so they must be joined before the block destroys server.
        for (auto& thread : threads) {
            thread.join();
        }
    }

    const Server_Process restarted(database);
    ASSERT_FALSE(restarted.address.empty()) << restarted.program.errors();
    for (const std::string& device : acknowledged) {
        const auto [status, answer] = authenticate(restarted.address, device);
        ASSERT_EQ(status, 200) << device;
        // A lost account would also get 200, as a newly made one, so the status alone proves
        // nothing. The default of true makes a missing field fail as well.
        EXPECT_FALSE(answer.value("newPlayer", true)) << device << " was acknowledged but not kept";
    }
}

} // namespace
} // namespace zuv
