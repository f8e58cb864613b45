/*
 * Reads and writes JSON records through tables that pair a key with a pointer to its target.
 * Writer, Reader and KindCheck are visitors over the kinds of target, so a new kind needs a case
 * in each of them. read_record first asks KindCheck whether the text looks like the record at all,
 * and only then lets Reader fill the targets. Bad input does not throw: text that cannot be
 * parsed, missing members and values of the wrong kind turn into zero, empty or nothing.
 */
#include "state/records/fields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace zuv {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

/// JSON numbers are doubles, in which 12.34F would be written 12.340000152587891.
double shortest_double(float value) {
    // The shortest digits that give back the same float are read again as a double, so 12.34F
    // becomes 12.34. 32 characters are enough for any float.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double result = 0;
    std::from_chars(digits.data(), end, result);
    return result;
}

struct Writer {
    // The general case stores the value as it is. The overloads below are preferred where a kind
    // needs a form of its own, such as 1 or 0 for a flag.
    template <typename T>
    ordered_json operator()(T* value) const {
        return *value;
    }
    ordered_json operator()(float* value) const { return shortest_double(*value); }
    ordered_json operator()(Flag flag) const { return *flag.value ? 1 : 0; }
    ordered_json operator()(StoredTime* time) const { return time->text(); }
    ordered_json operator()(std::span<std::string> texts) const {
        return ordered_json::array_t(texts.begin(), texts.end());
    }
    ordered_json operator()(BlankNumber) const { return 0; }
    ordered_json operator()(BlankText) const { return ""; }
};

int as_int(const json& value) {
    // Fractions are cut off, so 3.7 gives 3. A number beyond the range of int, such as 3000000000,
    // gives 0 and not the nearest limit.
    return value.is_number() ? fit_int(value.get<double>()).value_or(0) : 0;
}

std::string as_text(const json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::span<const json> as_array(const json& value) {
    // The span refers to the array inside `value`, which must stay alive as long as the span is
    // used.
    return value.is_array() ? std::span(value.get_ref<const json::array_t&>()) : std::span<const json>();
}

template <typename T>
std::vector<T> as_list(const json& value, T (*convert)(const json&)) {
    // Elements of the wrong kind are replaced, not skipped, so positions hold: [1, "x", 3] read as
    // ints gives 1, 0, 3.
    std::vector<T> list(as_array(value).size());
    std::ranges::transform(as_array(value), list.begin(), convert);
    return list;
}

struct Reader {
    const json& value;

    // Each overload but the blank ones assigns, even when the member is missing, so an old value
    // does not survive a read.
    void operator()(int* target) const { *target = as_int(value); }
    void operator()(float* target) const {
        *target = value.is_number() ? fit_float(value.get<double>()).value_or(0) : 0;
    }
    void operator()(bool* target) const { *target = value.is_boolean() && value.get<bool>(); }
    // Only 1 turns a flag on. A JSON true is not a number here and reads as off.
    void operator()(Flag flag) const { *flag.value = as_int(value) == 1; }
    void operator()(std::string* target) const { *target = as_text(value); }
    void operator()(StoredTime* target) const { *target = StoredTime::from_text(as_text(value)); }
    void operator()(std::vector<int>* target) const { *target = as_list(value, as_int); }
    void operator()(std::vector<std::string>* target) const { *target = as_list(value, as_text); }
    void operator()(std::span<std::string> target) const {
        std::vector<std::string> texts = as_list(value, as_text);
        // The target has a fixed length: extra texts are dropped, and slots without one become
        // empty.
        texts.resize(target.size());
        std::ranges::move(texts, target.begin());
    }
    void operator()(BlankNumber) const {}
    void operator()(BlankText) const {}
};

/// Whether a stored value is of the kind that a target takes.
struct KindCheck {
    const json& value;

    bool operator()(int*) const { return value.is_number(); }
    bool operator()(float*) const { return value.is_number(); }
    bool operator()(Flag) const { return value.is_number(); }
    bool operator()(bool*) const { return value.is_boolean(); }
    bool operator()(std::string*) const { return value.is_string(); }
    bool operator()(StoredTime*) const { return value.is_string(); }
    template <typename T>
    bool operator()(std::vector<T>*) const {
        return value.is_array();
    }
    bool operator()(std::span<std::string>) const { return value.is_array(); }
    // Blank members have no target and prove nothing, so a record that holds only those is not
    // recognised.
    bool operator()(BlankNumber) const { return false; }
    bool operator()(BlankText) const { return false; }
};

const json& member(const json& record, std::string_view key) {
    // A static null lets the function return a reference when there is no such key. find also
    // reports nothing for a value that is not an object, so broken documents come through here as
    // well.
    static const json absent;
    const auto found = record.find(key);
    return found == record.end() ? absent : *found;
}

bool holds_any(const json& record, const Fields& fields) {
    // One member of the right kind is enough, so a record from before some field was added still
    // passes, while {} does not.
    return std::ranges::any_of(
        fields, [&](const Field& field) { return std::visit(KindCheck{member(record, field.key)}, field.target); });
}

} // namespace

ordered_json write_fields(const Fields& fields) {
    // Appending spares the search for each key that ordinary insertion makes.
    ordered_json::object_t members;
    members.reserve(fields.size());
    for (const Field& field : fields) {
        // Appending does not look for duplicates, so each key may stand only once in the table.
        members.emplace_back(field.key, std::visit(Writer(), field.target));
    }
    return members;
}

void read_fields(const json& record, const Fields& fields) {
    for (const Field& field : fields) {
        std::visit(Reader{member(record, field.key)}, field.target);
    }
}

std::string write_record(const Fields& fields) {
    return json_text(write_fields(fields));
}

bool is_record(std::string_view text, const Fields& fields) {
    return holds_any(parse_json(text), fields);
}

bool read_record(std::string_view text, const Fields& fields) {
    const json record = parse_json(text);
    const bool recognised = holds_any(record, fields);
    // Unrecognised text leaves the targets as they were, and a caller can keep its present values.
    if (recognised) {
        read_fields(record, fields);
    }
    return recognised;
}

std::string json_text(const ordered_json& value) {
    // One line without indentation. Bytes that are not valid UTF-8 are replaced, where the default
    // handler would throw.
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

json parse_json(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value, which is neither an object nor
    // an array and so reads as empty.
    return json::parse(text, nullptr, false);
}

std::span<const json> array_member(const json& record, std::string_view key) {
    return as_array(member(record, key));
}

std::optional<int> fit_int(double number) {
    using Limits = std::numeric_limits<int>;
    // The range is checked first because casting a double that does not fit is undefined. NaN
    // fails both comparisons and gives nothing.
    return number >= Limits::min() && number <= Limits::max() ? std::optional(static_cast<int>(number)) : std::nullopt;
}

std::optional<float> fit_float(double number) {
    return std::abs(number) <= std::numeric_limits<float>::max() ? std::optional(static_cast<float>(number))
                                                                 : std::nullopt;
}

} // namespace zuv
