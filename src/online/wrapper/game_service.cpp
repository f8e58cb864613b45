#include "online/wrapper/game_service.h"

#include "engine/net/service_client.h"
#include "engine/pending.h"

namespace zuv::GameServiceManager {

void start_GameService() {
    PENDING("hook the game to the community service");
}

void LogPlayerIn() {
    PENDING("log in with the stored name and password, or by device");
}

void LogPlayerIn_as_this_player(const std::string&, const std::string&) {
    PENDING("log in as the given account");
}

void RegisterNewPlayer(const std::string&, const std::string&, const std::string&) {
    PENDING("register a new player");
}

void ResetAuthentication() {
    PENDING("forget the account on this device");
}

void login_first_time() {
    PENDING("log in, or move to the page that was asked for");
}

bool DoesPlayerHavePlayerAccount() {
    PENDING("tell whether this device has a named account");
    return false;
}

bool CheckLocalConnection() {
    return service_client().reachable();
}

void disconnect_and_reconnect_gameservice() {
    service_client().disconnect();
    service_client().connect();
}

} // namespace zuv::GameServiceManager
