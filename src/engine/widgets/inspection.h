#pragma once

#include "engine/math/vectors.h"

#include <optional>
#include <string>
#include <vector>

namespace zuv {

/// What a player could read and press at this moment, for tests and tools.
/// Places are pixels from the lower left corner of the screen.
struct ScreenContents {
    struct ShownText {
        std::string text;
        Box box;
    };

    struct ReachableControl {
        std::string name;
        Box box;
        /// A place at which the pointer finds it.
        Vec2 point;
        /// Whether a toggle is on; nothing for other controls.
        std::optional<bool> on;
    };

    std::vector<ShownText> texts;
    std::vector<ReachableControl> controls;

    /// The topmost of that name, or null.
    const ReachableControl* control(std::string_view name) const;
};

ScreenContents inspect_screen();

} // namespace zuv
