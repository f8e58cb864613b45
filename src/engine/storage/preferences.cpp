/*
 * Keeps the values in a map that the constructor fills from a JSON object and `save` writes back
 * whole. Whatever alters the map sets changed_, and only a successful write clears it.
 * save_at_frame_end adds a pause after a failure, while a direct `save` tries at once.
 */
#include "engine/storage/preferences.h"

#include "engine/storage/files.h"
#include "engine/time/game_time.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace zuv {

using Json = nlohmann::ordered_json;

namespace {

template <typename Whole>
std::optional<int> within_int(Whole number) {
    return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

std::optional<int> as_int(const Json& value) {
    // The parser stores numbers from zero up as unsigned. Read as signed, 18446744073709551615
    // would turn into -1 and pass for an int.
    return value.is_number_unsigned() ? within_int(value.get<std::uint64_t>()) : within_int(value.get<std::int64_t>());
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    // A file that cannot be read, such as one not yet written, leaves the map empty and is not
    // renamed.
    if (const std::optional<std::string> text = read_file(file_); text && !parse(*text)) {
        const auto aside = set_aside(file_);
        spdlog::warn("The preferences in {} are damaged; {}", file_.string(),
                     aside ? "they are kept as " + aside->string() : "they could not be set aside");
    }
}

bool Preferences::parse(const std::string& text) {
    // With `false`, bad JSON gives a discarded value instead of an exception. That is no object,
    // so it is refused just as an array is.
    const Json members = Json::parse(text, nullptr, false);
    if (!members.is_object()) {
        return false;
    }
    // Integers are tested first because is_number accepts them too. Booleans, nulls and nested
    // values are skipped, so the next write drops them.
    for (const auto& [key, value] : members.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // A number beyond an int was not written by this game; its key reads as the fallback, not wrapped.
            if (const std::optional<int> number = as_int(value)) {
                values_[key] = *number;
            }
        } else if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            values_[key] = value.get<float>();
        }
    }
    return true;
}

void Preferences::set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Variants of different kinds are unequal, so replacing the int 1 by the float 1 counts as a
    // change.
    if (found == values_.end() || found->second != value) {
        values_[std::string(key)] = std::move(value);
        changed_ = true;
    }
}

void Preferences::remove(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::clear() {
    changed_ |= !values_.empty();
    values_.clear();
}

bool Preferences::save() {
    if (!changed_) {
        return true;
    }
    Json members = Json::object();
    for (const auto& [key, value] : values_) {
        members[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // By default `dump` throws on text that is not UTF-8; `replace` writes U+FFFD for the bad
    // bytes.
    const std::error_code error =
        replace_file(file_, members.dump(1, ' ', false, Json::error_handler_t::replace), FileAccess::owner_only);
    if (error && !failing_) {
        spdlog::error("Could not save {}: {}", file_.string(), error.message());
    }
    changed_ = failing_ = static_cast<bool>(error);
    return !failing_;
}

void Preferences::save_at_frame_end() {
    if (frames_until_retry_ > 0) {
        --frames_until_retry_;
    } else if (!save()) {
        // If frames_per_second were 60, the next 60 calls would only count down and the 61st would
        // try again.
        frames_until_retry_ = frames_per_second;
    }
}

} // namespace zuv
