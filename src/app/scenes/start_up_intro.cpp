#include "app/scenes/start_up_intro.h"

#include "popups/privacy/privacy_acceptance.h"
#include "ui/widgets/intro.h"

#include <utility>

namespace zuv {
namespace {

bool intro_requested = false;

} // namespace

void request_start_up_intro() {
    intro_requested = true;
}

void start_requested_intro(Node& scene) {
    if (!std::exchange(intro_requested, false)) {
        return;
    }
    INTRO_SEQUENCE_CONTROLLER::START_INTRO_SEQUENCE(
        scene, {.ask_for_privacy = POP_UP_generic::privacy_acceptance,
                // Until the menus exist the level that opened behind the cover is what the intro hands over to: it
                // may start once it can be seen.
                .begin_start_sequence = INTRO_SEQUENCE_CONTROLLER::set_intro_sequence_inactive,
                .show_bits_counter = {},
                .cover_lifted = INTRO_SEQUENCE_CONTROLLER::set_intro_sequence_inactive});
}

} // namespace zuv
