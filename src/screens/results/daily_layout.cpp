#include "core/status/current_popup.h"
#include "effects/colours/colours.h"
#include "engine/widgets/image.h"
#include "screens/results/results_screen.h"
#include "screens/share/screen_capture.h"
#include "state/store/currencies.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"

namespace zuv {

/// A daily challenge ends on a ring of its parts in place of the goal circles, and has no next level: a new
/// challenge comes tomorrow.
void Win_Menu_Manager_2::base_buttons_and_text_DAILY() {
    using namespace BUTTONS;
    Node& panel = *pop_back_;
    make_dynamic_button(panel, Width::edge_square, Content::close, Paint::white, Across::centre, Height::large_footer)
        .named("exit")
        .does([] { POP_UP_generic::close_pop_up(); });
    make_dynamic_button(panel, Width::edge_square, Content::retry, Paint::white, Across::left, Height::large_footer)
        .named("retry")
        .does([this] {
            retry_and_close();
            if (text_coins_) {
                text_coins_->node().destroy();
            }
        });
    make_dynamic_button(panel, Width::edge_square, Content::share, Paint::white, Across::right, Height::large_footer)
        .named("share")
        .does([this] {
            if (auto* capture = Screen_capture::find()) {
                capture->share_stuff(mode_);
            }
        });
    hide_button();

    // The ring is drawn at its full size and shrunk, so that its parts keep their sharp edges.
    win_daily_button_ = &add_image(panel, shapes::ring(0.16F), Colours::default_button)
                             .decorative()
                             .sized(daily_ring_size, daily_ring_size)
                             .scaled(0.42F)
                             .at(0, 0)
                             .node();
    win_offline_online_button_ = Ref<Node>{};

    level_complete_titles_text();
    temp_coin_text_ = SaveDataManager::GetCurrencyCollected();
    text_coins_ = &add_amount(panel, Currency::bits, std::to_string(temp_coin_text_)).at(150, 400);
}

} // namespace zuv
