#include "editor/screen/color_toggle.h"

#include "engine/pending.h"

namespace zuv {

void ColorToggle::OnToggle(int index) {
    if (index < 0 || index >= static_cast<int>(CELL_ID::MAX)) {
        return;
    }
    id = static_cast<CELL_ID>(index);
    PENDING("LevelEditorInteractionManager::ChangeToPaintState");
}

} // namespace zuv
