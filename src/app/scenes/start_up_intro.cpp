#include "app/scenes/start_up_intro.h"

#include "engine/scene/world.h"
#include "popups/privacy/privacy_acceptance.h"
#include "ui/widgets/intro.h"

namespace zuv {

void start_up_intro() {
    INTRO_SEQUENCE_CONTROLLER::START_INTRO_SEQUENCE(
        world().persistent(),
        {.ask_for_privacy = POP_UP_generic::privacy_acceptance,
         // Until the menus exist the level that opened behind the cover is what the intro hands over to.
         .begin_start_sequence = INTRO_SEQUENCE_CONTROLLER::set_intro_sequence_inactive});
}

} // namespace zuv
