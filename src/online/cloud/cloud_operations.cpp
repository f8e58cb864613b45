#include "online/cloud/cloud_operations.h"

#include "engine/pending.h"

namespace zuv::CLOUD_SAVE {

void start_operation(NETWORK_OPERATIONS, Action, Action on_fail) {
    PENDING("start the cloud save's operation");
    if (on_fail) {
        on_fail();
    }
}

std::string busy_text(NETWORK_OPERATIONS) {
    return {};
}

} // namespace zuv::CLOUD_SAVE
