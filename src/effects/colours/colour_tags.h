#pragma once

#include "engine/math/colour.h"
#include "engine/scene/singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace zuv {

/// One named colour.
struct ColorCombination {
    Colour color;
    std::string tag;
};

/// Interface colours looked up by name, from the data file colour_tags.json, which is read at the first use and
/// shared by every scene. Tags match exactly, letter case included; of rows with the same tag the first one wins.
class ColorManager final : public ResourcesSingleton<ColorManager> {
public:
    explicit ColorManager(std::vector<ColorCombination> rows) : colorCombinations(std::move(rows)) {}
    static void build(Node& holder);

    /// Opaque white, with an error in the log, for a tag that no row carries; `succeeded` tells which.
    Colour GetColorFromTag(std::string_view tag, bool& succeeded) const;
    Colour GetColorFromTag(std::string_view tag) const;

    std::vector<ColorCombination> colorCombinations;
};

/// The rows of a colour-tag file: a JSON list of {"tag": text, "color": "#rrggbb" or "#rrggbbaa"}. A malformed row is
/// left out with an error in the log, and a malformed file gives no rows.
std::vector<ColorCombination> read_colour_tags(std::string_view json);

/// Looks a tag up in the shared table. White when it is missing or the table cannot be had.
Colour colour_from_tag(std::string_view tag, bool& succeeded);

} // namespace zuv
