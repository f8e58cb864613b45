#pragma once

#include "engine/scene/object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zuv {

/// A record of an answer, read by fixed keys. Every getter gives no value for a key that is missing or holds another
/// kind, so a mangled answer can only end its handling early.
class ScriptData {
public:
    ScriptData();
    /// The record that a JSON text holds; an empty record for a text that is no JSON object.
    static ScriptData parse(std::string_view json_text);
    static ScriptData of(const nlohmann::json& record);

    bool has(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    std::optional<std::int32_t> int32(std::string_view key) const;
    std::optional<std::int64_t> int64(std::string_view key) const;
    std::optional<float> number(std::string_view key) const;
    std::optional<bool> flag(std::string_view key) const;
    std::optional<ScriptData> record(std::string_view key) const;
    std::optional<std::vector<std::string>> texts(std::string_view key) const;
    std::optional<std::vector<std::int32_t>> ints(std::string_view key) const;
    std::optional<std::vector<ScriptData>> records(std::string_view key) const;

    bool empty() const;
    std::string json_text() const;
    const nlohmann::json& as_json() const { return *value_; }

private:
    std::shared_ptr<const nlohmann::json> value_;
};

/// One answer of the community service, as the online client reads it.
struct Reply {
    long status = 0;
    /// Empty for a success; otherwise the errors record as JSON text. An answer that never came, or that was no
    /// JSON object, reads as {"error":"timeout"}.
    std::string errors_text;
    ScriptData errors;
    /// A log event's script data; the whole answer of any other request.
    ScriptData data;

    bool ok() const { return errors_text.empty(); }
    /// The level, creator or address asked for is not there: the one answer that means "deleted".
    bool not_found() const { return status == 404; }
    /// Whether the errors' text holds one of the searched words ("UNRECOGNISED", "LOCKED", "TAKEN").
    bool says(std::string_view word) const;
};

using ReplyDone = std::function<void(const Reply&)>;

/// A value of a log event's attribute or of a request's field.
using Attribute = std::variant<std::string, std::int64_t, ScriptData>;
using Attributes = std::vector<std::pair<std::string, Attribute>>;

namespace GameServiceManager {

/// The persistent object that owns the online client's requests and routines: they outlive every scene.
const Object& client_node();

/// A log-event request: the event code with its text and integer attributes. `done` runs on the main thread, and not
/// at all once `owner` is gone.
void send_event(const Object& owner, std::string_view code, const Attributes& attributes, ReplyDone done);
/// Any other request of the service: its path and the fields of its JSON body.
void send_request(const Object& owner, std::string_view path, const Attributes& fields, ReplyDone done);

} // namespace GameServiceManager
} // namespace zuv
