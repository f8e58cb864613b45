#include "online/actions/community_event.h"

#include "online/cloud/cloud_save.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

namespace zuv::GameServiceManager {

namespace {

/// What a request answers that is never sent: nobody is logged in to ask.
Reply not_logged_in() {
    Reply reply;
    reply.errors = ScriptData::parse(R"({"authentication":"NOT_LOGGED_IN"})");
    reply.errors_text = reply.errors.json_text();
    return reply;
}

} // namespace

void send_community_event(std::string_view code, const Attributes& attributes, FailureLog failure,
                          ScriptAction on_success, std::function<void(const Reply&)> on_failure) {
    auto handle = [failure, on_success = std::move(on_success),
                   on_failure = std::move(on_failure)](const Reply& reply) {
        if (!reply.ok()) {
            if (failure.with_errors) {
                spdlog::warn("{}{}", failure.line, reply.errors_text);
            } else if (!failure.line.empty()) {
                spdlog::warn("{}", failure.line);
            }
            if (on_failure) {
                on_failure(reply);
            }
            return;
        }
        if (on_success) {
            on_success(reply.data);
        }
    };
    // Some actions are open to a player who never went online (a profile colour, a closed upload result); they must
    // not be what first reaches the service, which would refuse them anyway.
    if (!DeviceAuthenticatedToOnlineServices) {
        handle(not_logged_in());
        return;
    }
    send_event(client_node(), code, attributes, std::move(handle));
}

void report_missing_field(std::string_view code, std::string_view key) {
    spdlog::error("the answer to {} has no \"{}\"", code, key);
}

std::int32_t hundredths(float seconds) {
    const float scaled = seconds * 100.0F;
    if (std::isnan(scaled)) {
        return 0;
    }
    // A float holds the int's ends only approximately: the largest float below 2^31 is the last one that converts.
    constexpr float highest = 2147483520.0F;
    const float rounded = std::nearbyint(scaled);
    if (rounded >= highest) {
        return static_cast<std::int32_t>(highest);
    }
    if (rounded <= -highest) {
        return static_cast<std::int32_t>(-highest);
    }
    return static_cast<std::int32_t>(rounded);
}

const std::string& current_level() {
    return SaveDataManager::CURRENT_ONLINE_LEVEL_UPLOAD_ID;
}

void keep_answered_increment(const ScriptData& data) {
    Reply answered;
    answered.data = data;
    CLOUD_SAVE::keep_single_upload_increment(answered);
}

} // namespace zuv::GameServiceManager
