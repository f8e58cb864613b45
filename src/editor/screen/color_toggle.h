#pragma once

#include "core/level/cell.h"
#include "engine/scene/singleton.h"

namespace zuv {

/// Where the palette, a tutorial's confirmation and an unlock choose the kind of cell that painting lays.
class ColorToggle final : public SceneSingleton<ColorToggle> {
public:
    /// The kind chosen last.
    CELL_ID id = CELL_ID::NORMAL;

    /// Makes the painter lay `index`, a kind of cell.
    void OnToggle(int index);
};

} // namespace zuv
