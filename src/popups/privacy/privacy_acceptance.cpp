#include "popups/privacy/privacy_acceptance.h"

#include "state/build_settings.h"
#include "state/store/account.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"

namespace zuv::POP_UP_generic {

using namespace BUTTONS;

void privacy_acceptance(Node& parent) {
    const PopUp pop_up = open_panel(POPUP_TYPE::EMPTY, PanelTemplate::medium, parent);
    Node& panel = pop_up.panel;

    // Three paragraphs from their tops, so that a longer one in another language pushes nothing off its box. Without
    // the policy's button they stand lower, midway between the panel's top and the accept button.
    const bool with_policy = has_external_address("privacy_policy");
    const float lower = with_policy ? 0.0F : -45.0F;
    add_text(panel, Text_Data::QUESTION_privacy_details_1, styles::paragraph).sized(400, 200).at(0, 220 + lower);
    add_text(panel, Text_Data::QUESTION_privacy_details_2, styles::paragraph).sized(400, 200).at(0, 50 + lower);
    add_text(panel, Text_Data::QUESTION_privacy_details_3, styles::paragraph).sized(400, 200).at(0, -90 + lower);

    Ref<Scroll_pop_ups> animator = &pop_up.animator;
    Button& accept = make_dynamic_button(panel, Width::wide, Content::ok, Paint::watch_ad, Across::centre,
                                         Height::above_pause_footer)
                         .named("accept");
    once_open(accept, [animator] {
        animator->start_close_transition(CloseAction::plain);
        SaveDataManager::set_first_time_played(3);
    });
    // A build without a policy's address has nothing for the button to open: the notice above says it all.
    if (!with_policy) {
        return;
    }
    Button& policy = make_dynamic_button(panel, Width::wide, Content::privacy, Paint::watch_ad, Across::centre,
                                         Height::y_minus_210, Face::wireframe);
    once_open(policy, [] { open_external_address("privacy_policy"); });
}

} // namespace zuv::POP_UP_generic
