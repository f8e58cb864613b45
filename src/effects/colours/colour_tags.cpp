/*
 * Loads a table of tagged colours from JSON and looks colours up by tag. ColorManager::build reads
 * the file, read_colour_tags turns its rows into entries, and the lookups search them in order.
 * Bad input is logged and passed over, and a failed lookup gives white with succeeded set to
 * false.
 */
#include "effects/colours/colour_tags.h"

#include "engine/storage/files.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace zuv {
namespace {

constexpr char table_file[] = "colour_tags.json";
constexpr Colour white{1, 1, 1, 1};

/// "#rrggbb" or "#rrggbbaa".
std::optional<Colour> parse_hex(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
    // from_chars stops without an error at the first character that is not a hex digit, so
    // "#12zz56" is caught only by comparing stop with end.
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return rgb(value);
    }
    // Alpha is the lowest byte: "#11223380" gives the colour 0x112233 and alpha 0x80, which is
    // 128.
    return rgb(value >> 8).with_alpha(static_cast<std::uint8_t>(value));
}

} // namespace

std::vector<ColorCombination> read_colour_tags(std::string_view json) {
    std::vector<ColorCombination> rows;
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an array
    // and so ends in the same error below.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_array()) {
        spdlog::error("The colour-tag table is not a list of tagged colours");
        return rows;
    }
    for (const auto& row : document) {
        // The key is checked first because a const object must not be indexed by a missing one.
        // get_ptr gives null when the value is not a string.
        const auto* tag = row.is_object() && row.contains("tag") ? row["tag"].get_ptr<const std::string*>() : nullptr;
        const auto* hex =
            row.is_object() && row.contains("color") ? row["color"].get_ptr<const std::string*>() : nullptr;
        const std::optional<Colour> colour = hex ? parse_hex(*hex) : std::nullopt;
        if (!tag || !colour) {
            spdlog::error("A row of the colour-tag table is left out: {}", row.dump());
            continue;
        }
        rows.push_back({*colour, *tag});
    }
    return rows;
}

void ColorManager::build(Node& holder) {
    std::optional<std::string> text = read_file(data_path(table_file));
    if (!text) {
        spdlog::error("The colour-tag table {} cannot be read", table_file);
    }
    // An unreadable file still leaves a manager on the node, with an empty table.
    holder.add<ColorManager>(read_colour_tags(text.value_or("[]")));
}

Colour ColorManager::GetColorFromTag(std::string_view tag, bool& succeeded) const {
    // The match is exact, and the first row wins when a tag is repeated.
    const auto row = std::ranges::find(colorCombinations, tag, &ColorCombination::tag);
    succeeded = row != colorCombinations.end();
    if (!succeeded) {
        spdlog::error("No Color Exists for tag {}", tag);
        return white;
    }
    return row->color;
}

Colour ColorManager::GetColorFromTag(std::string_view tag) const {
    bool succeeded = false;
    return GetColorFromTag(tag, succeeded);
}

Colour colour_from_tag(std::string_view tag, bool& succeeded) {
    if (const ColorManager* table = ColorManager::Instance()) {
        return table->GetColorFromTag(tag, succeeded);
    }
    succeeded = false;
    return white;
}

} // namespace zuv
