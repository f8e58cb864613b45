#include "editor/painting/interaction_manager.h"

#include "editor/painting/paint_listener.h"
#include "editor/panels/palette.h"
#include "editor/panels/palette_slots.h"
#include "engine/widgets/toggle.h"

#include <spdlog/spdlog.h>

namespace zuv {

void LevelEditorInteractionManager::on_create() {
    ChangeToPaintState(static_cast<int>(CELL_ID::NORMAL));
}

void LevelEditorInteractionManager::ChangeToPaintState(int matID) {
    if (currentState_ == INTERACTION_STATE::PAN) {
        spdlog::info("cam pan DISabled");
        paintListener_->set_enabled(true);
    }
    // Kinds come from the palette's table; anything else paints nothing new.
    if (matID >= 0 && matID < static_cast<int>(CELL_ID::MAX)) {
        paintListener_->SetMaterialIndex(static_cast<CELL_ID>(matID));
    }
    currentState_ = INTERACTION_STATE::PAINT;
}

void LevelEditorInteractionManager::ChangeToPanState() {
    if (currentState_ == INTERACTION_STATE::PAN) {
        paintListener_->set_enabled(true);
        spdlog::info("cam pan DISabled");
        currentState_ = INTERACTION_STATE::PAINT;
        return;
    }
    // While the state is still the paint state, a slot switched off only chooses its kind again.
    for (int slot = 0; slot < palette_slots::slot_count; ++slot) {
        if (Toggle* toggle = POP_UP_generic::palette_toggle(slot)) {
            toggle->set_on(false);
        }
    }
    paintListener_->set_enabled(false);
    spdlog::info("cam pan enabled");
    currentState_ = INTERACTION_STATE::PAN;
}

} // namespace zuv
