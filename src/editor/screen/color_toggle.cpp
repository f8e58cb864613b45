/*
 * An index within the cell kinds is remembered as the last choice, even with no painter in the
 * scene, and any other changes nothing.
 */
#include "editor/screen/color_toggle.h"

#include "editor/painting/interaction_manager.h"

namespace zuv {

void ColorToggle::OnToggle(int index) {
    if (index < 0 || index >= static_cast<int>(CELL_ID::MAX)) {
        return;
    }
    id = static_cast<CELL_ID>(index);
    if (auto* painting = LevelEditorInteractionManager::find()) {
        painting->ChangeToPaintState(index);
    }
}

} // namespace zuv
