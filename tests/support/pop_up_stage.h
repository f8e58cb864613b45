#pragma once

#include "engine/widgets/inspection.h"
#include "popups/messages/notifications.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/stack.h"
#include "ui/popups/standard_rules.h"

#include <string>
#include <vector>

namespace zuv {

/// Frames until a panel that has just opened is fully open.
inline constexpr int opening_frames = 17;

/// The texts on screen now, in drawing order.
inline std::vector<std::string> texts_on_screen() {
    std::vector<std::string> texts;
    for (const auto& shown : inspect_screen().texts) {
        texts.push_back(shown.text);
    }
    return texts;
}

/// The pop-up stack of a fresh start, with the standard close rules and the messages' own.
inline void fresh_pop_up_stack() {
    POP_UP_generic::reset_stack();
    POP_UP_generic::fill_standard_close_rules();
    POP_UP_generic::fill_notification_close_rule();
}

/// Takes every pop-up off the screen, whatever its rule, and starts the stack afresh.
inline void clear_pop_ups() {
    for (int depth = 0; depth < POP_UP_generic::history_depth; ++depth) {
        if (Scroll_pop_ups* panel = POP_UP_generic::entry_at(depth).panel.get()) {
            panel->destroy_this_and_parent();
        }
    }
    fresh_pop_up_stack();
}

} // namespace zuv
