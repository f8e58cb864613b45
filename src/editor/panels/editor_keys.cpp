#include "editor/panels/editor_keys.h"

#include "core/status/current_popup.h"
#include "editor/level_model.h"
#include "editor/panels/palette.h"
#include "editor/panels/palette_slots.h"
#include "engine/input/input.h"
#include "engine/widgets/text_field.h"

namespace zuv {

void editor_keys::on_frame() {
    if (TextField::any_focused() || POP_UP_generic::current_popup != POP_UP_generic::POPUP_TYPE::EMPTY) {
        return;
    }
    // The row of digits as it lies under the fingers: 1 is the first slot and 0 the tenth.
    for (int slot = 0; slot < palette_slots::slot_count; ++slot) {
        if (input().pressed(key_for(static_cast<char>('0' + (slot + 1) % 10)))) {
            POP_UP_generic::press_palette_slot(slot);
        }
    }
    if (input().pressed(key_for('z'))) {
        LevelEditorLevelGenerator::OnUndoClicked();
    }
}

} // namespace zuv
