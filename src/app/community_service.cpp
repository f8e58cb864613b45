#include "app/community_service.h"

#include "engine/net/service_client.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "server/service.h"
#include "state/store/service_keys.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace zuv {
namespace {

/// The game's calendar, so that a headless run's virtual clock also runs the service's competitions.
class Game_Clock final : public server::Clock {
public:
    std::int64_t now_ms() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(platform().now().time_since_epoch()).count();
    }
};

constexpr int embedded_threads = 2;

std::unique_ptr<server::Running_Service>& embedded() {
    static std::unique_ptr<server::Running_Service> running;
    return running;
}

std::string start_embedded() {
    static const Game_Clock clock;
    server::Service_Options options;
    options.database = (platform().data_folder() / "community.sqlite").string();
    options.community_levels = data_path("levels/community");
    options.connections = embedded_threads;
    server::Http_Options http;
    http.host = "127.0.0.1";
    http.port = 0;
    http.threads = embedded_threads;
    embedded() = std::make_unique<server::Running_Service>(options, http, clock);
    spdlog::info("the community service runs on {}", embedded()->address());
    return embedded()->address();
}

} // namespace

void choose_community_service(const std::string& server) {
    // Before the store starts, so that it reads this service's account and no other's. The address is written one
    // way, so that "https://x/" and "https://X" keep one account.
    const std::string address = server.empty() ? std::string() : normal_service_address(server);
    SaveDataManager::ACCOUNT_SERVICE = address;
    if (address.empty()) {
        service_client().use_embedded(&start_embedded);
    } else {
        service_client().use_address(address);
    }
}

void stop_community_service() {
    service_client().finish_starting();
    embedded().reset();
}

} // namespace zuv
