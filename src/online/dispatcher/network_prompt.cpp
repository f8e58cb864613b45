#include "online/dispatcher/network_prompt.h"

#include "engine/pending.h"

namespace zuv::NetworkPrompt {

void AttemptNetworkOperation(NETWORK_OPERATIONS, Action, Action, const ExtraData&) {
    PENDING("start the online operation through the door");
}

void check_connection(ONLINE_TYPE) {
    PENDING("check the login and the connection before an online page");
}

void check_connection_first_time() {
    PENDING("make the first connection");
}

void show_loading_popup() {
    PENDING("show the busy indicator");
}

void hide_loading_popup() {
    PENDING("hide the busy indicator");
}

void set_network_text(const std::string&) {
    PENDING("set the busy indicator's progress text");
}

} // namespace zuv::NetworkPrompt
