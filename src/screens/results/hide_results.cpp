#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "screens/results/results_screen.h"
#include "state/store/statistics.h"
#include "ui/layout/ui_layout.h"
#include "ui/widgets/slide_menu_on_off.h"

namespace zuv {

/// Players who know the game may slide the results away to look at the level they finished.
void Win_Menu_Manager_2::hide_button() {
    if (SaveDataManager::STATS_num_levels_completed <= 4) {
        return;
    }
    // White, as the chevron stands on the level rather than on the panel.
    Image& face = add_image(*pop_back_, icon("expand_more"), Colours::white).sized(80, 80).at(0, 520);
    make_button(face, "hide").does(*this, [this] { hide_win_menu(); });
}

void Win_Menu_Manager_2::hide_win_menu() {
    if (!pop_back_) {
        return;
    }
    auto* slide = pop_back_->get<slide_menu_on_off>();
    if (!slide) {
        // It joins the panel where the panel stands when it is pressed, which is where the unhide brings it back.
        const float resting_y = pop_back_->position().y;
        slide = &pop_back_->add<slide_menu_on_off>(UI_layout::canvas_height, [this] { create_unhide_button(); });
        slide->rest_at(resting_y);
    }
    slide->slide_off_screen();
    if (!DAILY_challenges::daily_challenge_gamemode && text_coins_) {
        text_coins_->node().set_active(false);
    }
}

void Win_Menu_Manager_2::create_unhide_button() {
    if (unhide_ || !pop_back_) {
        return;
    }
    // A child of the panel, so that it goes with it; the panel lies one canvas below, so this stands at -525 on the
    // canvas.
    // White, as the chevron stands on the level rather than on the panel.
    Image& face = add_image(*pop_back_, icon("expand_more"), Colours::white)
                      .sized(80, 80)
                      .turned(180)
                      .at(0, UI_layout::canvas_height - 525);
    unhide_ = &face.node();
    make_button(face, "unhide").does(*this, [this] { unhide_win_menu(); });
}

void Win_Menu_Manager_2::unhide_win_menu() {
    if (unhide_) {
        unhide_->destroy();
    }
    if (!pop_back_) {
        return;
    }
    if (auto* slide = pop_back_->get<slide_menu_on_off>()) {
        slide->slide_on_screen();
    }
    if (text_coins_) {
        text_coins_->node().set_active(true);
    }
}

} // namespace zuv
