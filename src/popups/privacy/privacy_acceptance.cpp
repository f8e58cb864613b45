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

namespace {

/// Between one paragraph's last line and the next one's first.
constexpr float paragraph_space = 40;

} // namespace

void privacy_acceptance(Node& parent) {
    const PopUp pop_up = open_panel(POPUP_TYPE::EMPTY, PanelTemplate::medium, parent);
    Node& panel = pop_up.panel;

    // Three paragraphs one under another, a fixed space apart whatever their length in the language shown. Without
    // the policy's button they start lower, as the accept button leaves them the room below.
    const bool with_policy = has_external_address("privacy_policy");
    float top = with_policy ? 320.0F : 275.0F;
    for (const std::string* paragraph : {&Text_Data::QUESTION_privacy_details_1, &Text_Data::QUESTION_privacy_details_2,
                                         &Text_Data::QUESTION_privacy_details_3}) {
        Text& text = add_text(panel, *paragraph, styles::paragraph).sized(400, 200).at(0, top - 100);
        top -= text.layout().bounds().size().y + paragraph_space;
    }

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
