#include "online/service/reply.h"

#include "engine/net/service_client.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "protocol/requests.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace zuv {

namespace request = protocol::request;
using nlohmann::json;

namespace {

const std::shared_ptr<const json>& empty_record() {
    static const auto empty = std::make_shared<const json>(json::object());
    return empty;
}

/// The value under `key`, if the record has one.
const json* member(const json& record, std::string_view key) {
    if (!record.is_object()) {
        return nullptr;
    }
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &*found;
}

template <typename Integer>
std::optional<Integer> whole_number(const json* value) {
    if (!value || !value->is_number_integer()) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
            return std::nullopt;
        }
        return static_cast<Integer>(number);
    }
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max()) {
        return std::nullopt;
    }
    return static_cast<Integer>(number);
}

json to_json(const Attributes& attributes) {
    json body = json::object();
    for (const auto& [name, value] : attributes) {
        std::visit(
            // An init-capture, since clang 14 cannot capture a structured binding.
            [&body, &key = name](const auto& each) {
                using T = std::decay_t<decltype(each)>;
                if constexpr (std::is_same_v<T, ScriptData>) {
                    body[key] = each.as_json();
                } else {
                    body[key] = each;
                }
            },
            value);
    }
    return body;
}

Reply read_reply(const ServiceAnswer& answer, bool script_data) {
    Reply reply;
    reply.status = answer.status;
    if (!answer.error.empty() || !answer.body.is_object()) {
        reply.errors = ScriptData::of(json{{"error", "timeout"}});
    } else if (const json* errors = member(answer.body, request::errors); errors || !answer.ok()) {
        reply.errors = ScriptData::of(errors && errors->is_object() ? *errors : json{{"error", "status"}});
    } else {
        const json* data = script_data ? member(answer.body, request::script_data) : &answer.body;
        reply.data = data ? ScriptData::of(*data) : ScriptData();
        return reply;
    }
    reply.errors_text = reply.errors.json_text();
    return reply;
}

} // namespace

ScriptData::ScriptData() : value_(empty_record()) {}

ScriptData ScriptData::parse(std::string_view json_text) {
    return of(json::parse(json_text, nullptr, false));
}

ScriptData ScriptData::of(const json& record) {
    ScriptData data;
    if (record.is_object()) {
        data.value_ = std::make_shared<const json>(record);
    }
    return data;
}

bool ScriptData::has(std::string_view key) const {
    return member(*value_, key) != nullptr;
}

std::optional<std::string> ScriptData::text(std::string_view key) const {
    const json* value = member(*value_, key);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

std::optional<std::int32_t> ScriptData::int32(std::string_view key) const {
    return whole_number<std::int32_t>(member(*value_, key));
}

std::optional<std::int64_t> ScriptData::int64(std::string_view key) const {
    return whole_number<std::int64_t>(member(*value_, key));
}

std::optional<float> ScriptData::number(std::string_view key) const {
    const json* value = member(*value_, key);
    if (!value || !value->is_number()) {
        return std::nullopt;
    }
    // A number no float can hold is no value the game could have sent, and would become an infinity or worse.
    const double wide = value->get<double>();
    if (!std::isfinite(wide) || std::abs(wide) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(wide);
}

std::optional<bool> ScriptData::flag(std::string_view key) const {
    const json* value = member(*value_, key);
    return value && value->is_boolean() ? std::optional(value->get<bool>()) : std::nullopt;
}

std::optional<ScriptData> ScriptData::record(std::string_view key) const {
    const json* value = member(*value_, key);
    return value && value->is_object() ? std::optional(of(*value)) : std::nullopt;
}

std::optional<std::vector<std::string>> ScriptData::texts(std::string_view key) const {
    const json* value = member(*value_, key);
    if (!value || !value->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (const json& each : *value) {
        if (!each.is_string()) {
            return std::nullopt;
        }
        list.push_back(each.get<std::string>());
    }
    return list;
}

std::optional<std::vector<std::int32_t>> ScriptData::ints(std::string_view key) const {
    const json* value = member(*value_, key);
    if (!value || !value->is_array()) {
        return std::nullopt;
    }
    std::vector<std::int32_t> list;
    for (const json& each : *value) {
        const auto number = whole_number<std::int32_t>(&each);
        if (!number) {
            return std::nullopt;
        }
        list.push_back(*number);
    }
    return list;
}

std::optional<std::vector<ScriptData>> ScriptData::records(std::string_view key) const {
    const json* value = member(*value_, key);
    if (!value || !value->is_array()) {
        return std::nullopt;
    }
    std::vector<ScriptData> list;
    for (const json& each : *value) {
        if (!each.is_object()) {
            return std::nullopt;
        }
        list.push_back(of(each));
    }
    return list;
}

bool ScriptData::empty() const {
    return value_->empty();
}

std::string ScriptData::json_text() const {
    return value_->dump();
}

bool Reply::says(std::string_view word) const {
    return errors_text.find(word) != std::string::npos;
}

namespace GameServiceManager {

const Object& client_node() {
    static Ref<Node> node;
    if (!node) {
        node = &world().persistent().add_child("online client");
    }
    return *node;
}

void send_event(const Object& owner, std::string_view code, const Attributes& attributes, ReplyDone done) {
    const json body = {{request::event_key, code}, {request::attributes, to_json(attributes)}};
    service_client().request(owner, std::string(request::log_event), body,
                             [done = std::move(done)](const ServiceAnswer& answer) { done(read_reply(answer, true)); });
}

void send_request(const Object& owner, std::string_view path, const Attributes& fields, ReplyDone done) {
    service_client().request(
        owner, std::string(path), to_json(fields),
        [done = std::move(done)](const ServiceAnswer& answer) { done(read_reply(answer, false)); });
}

} // namespace GameServiceManager
} // namespace zuv
