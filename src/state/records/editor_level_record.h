#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// A level made in the editor. Its values are as stored: `Level::from_values` makes them safe to build.
struct IndividualUserGeneratedLevelEntry {
    std::string levelName;
    std::vector<int> levelArray;

    /// The header and the cells, without the solutions: what a save slot keeps.
    IndividualUserGeneratedLevelEntry reduced() const;

    std::string json() const;
    static std::optional<IndividualUserGeneratedLevelEntry> from_json(std::string_view text);

    bool operator==(const IndividualUserGeneratedLevelEntry&) const = default;
};

} // namespace zuv
