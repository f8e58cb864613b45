#pragma once

#include "state/date_time.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A record is a list of fields, and that one list both writes its JSON and reads it.
namespace zuv {

/// A truth value that is stored as 1 or 0.
struct Flag {
    bool* value;
};
/// Members that are only part of the format: written as 0 or as the empty text, and never read.
struct BlankNumber {};
struct BlankText {};

struct Field {
    /// A span is a list of fixed length: a stored one is cut or padded to fit.
    using Target = std::variant<int*, float*, bool*, Flag, std::string*, StoredTime*, std::vector<int>*,
                                std::vector<std::string>*, std::span<std::string>, BlankNumber, BlankText>;

    std::string key;
    Target target;
};

using Fields = std::vector<Field>;

/// An object with the members in the order of the list.
nlohmann::ordered_json write_fields(const Fields& fields);
/// Sets every target. One whose member is absent, or of another kind, becomes empty.
void read_fields(const nlohmann::json& record, const Fields& fields);

std::string write_record(const Fields& fields);
/// Whether the text is an object that holds at least one of the fields.
bool is_record(std::string_view text, const Fields& fields);
/// False, with no target changed, unless it is.
[[nodiscard]] bool read_record(std::string_view text, const Fields& fields);

/// On one line. Bytes that are not UTF-8 become replacement marks.
std::string json_text(const nlohmann::ordered_json& value);
/// A value that is no object if the text is not JSON.
nlohmann::json parse_json(std::string_view text);
/// Empty if there is no such array.
std::span<const nlohmann::json> array_member(const nlohmann::json& record, std::string_view key);

/// The number as an int or a float, or nothing if it does not fit. An int drops the fraction.
std::optional<int> fit_int(double number);
std::optional<float> fit_float(double number);

} // namespace zuv
