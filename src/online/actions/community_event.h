#pragma once

#include "online/service/reply.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// How the community's actions are sent and their answers read. Each action is one log event, sent straight away:
/// no busy indicator, no retry, and no check of the connection unless the action says so.
namespace zuv::GameServiceManager {

/// What a caller runs after a failed answer, given the errors as JSON text.
using FailAction = std::function<void(const std::string& errors)>;
using ScriptAction = std::function<void(const ScriptData& data)>;

/// The log line of a failed answer, and whether the errors follow it. An empty line keeps the failure silent.
struct FailureLog {
    std::string_view line;
    bool with_errors = false;
};

/// Sends one community event. A failed answer writes its log line, then runs `on_failure` with the reply; nothing
/// else happens. A successful answer hands its script data to `on_success`. Until this device has logged in nothing
/// is sent, and the event fails at once.
void send_community_event(std::string_view code, const Attributes& attributes, FailureLog failure,
                          ScriptAction on_success, std::function<void(const Reply&)> on_failure = {});

void report_missing_field(std::string_view code, std::string_view key);

/// A field that the answer must hold. Its absence is logged as an error of the event, and the caller's handling
/// ends there.
template <typename T>
std::optional<T> required(std::optional<T> value, std::string_view code, std::string_view key) {
    if (!value) {
        report_missing_field(code, key);
    }
    return value;
}

/// Seconds as whole hundredths, computed in single precision and rounded to the nearest, halves to the even one. A
/// value beyond what the wire can carry is held at its end; one that is no number gives 0.
std::int32_t hundredths(float seconds);

/// The upload id of the community level that was chosen last.
const std::string& current_level();

/// The cloud-save count that a successful answer carries, if any, for the cloud save to keep by its rule.
void keep_answered_increment(const ScriptData& data);

} // namespace zuv::GameServiceManager
