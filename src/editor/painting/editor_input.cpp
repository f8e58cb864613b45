/*
 * Answers from the present focus and pop-up, so callers ask again at each use.
 */
#include "editor/painting/editor_input.h"

#include "core/status/current_popup.h"
#include "engine/widgets/text_field.h"

namespace zuv {

bool editor_takes_input() {
    return !TextField::any_focused() && POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY;
}

} // namespace zuv
