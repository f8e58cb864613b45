#include "core/status/current_popup.h"
#include "effects/colours/colours.h"
#include "engine/widgets/image.h"
#include "music/sound_effects.h"
#include "screens/results/results_screen.h"
#include "screens/results/ring_parts.h"
#include "screens/share/screen_capture.h"
#include "screens/share/share_card.h"
#include "state/remote/remote_variables.h"
#include "state/store/currencies.h"
#include "state/store/daily.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"

#include <spdlog/spdlog.h>

namespace zuv {
namespace {

/// Six days in a row earn the streak's reward.
constexpr int streak_parts = 6;

void paint_amount(Text& amount, Colour colour) {
    amount.coloured(colour);
    if (Node* icon = amount.node().child(0)) {
        if (auto* image = icon->get<Image>()) {
            image->coloured(colour);
        }
    }
}

} // namespace

/// The ring in the middle of the daily and run layouts, with a grey place for each of its parts. It is drawn at its
/// full size and shrunk, so that its parts keep their sharp edges.
Node& Win_Menu_Manager_2::add_run_ring(int parts) {
    Image& ring = add_image(*pop_back_, shapes::circle(), Colours::background.with_alpha(0))
                      .sized(daily_ring_size, daily_ring_size)
                      .scaled(daily_ring_scale)
                      .at(0, 0)
                      .named("ring");
    for (int part = 0; part < parts; ++part) {
        ring_parts::add_part(ring.node(), parts, part, Colours::default_button, daily_ring_size);
    }
    win_daily_button_ = &ring.node();
    win_daily_segment_ = {};
    return ring.node();
}

void Win_Menu_Manager_2::add_bits_badge() {
    if (text_coins_) {
        text_coins_->node().destroy();
    }
    temp_coin_text_ = SaveDataManager::GetCurrencyCollected();
    text_coins_ = &add_amount(*pop_back_, Currency::bits, std::to_string(temp_coin_text_)).at(90, 400);
}

/// A daily challenge ends on a ring of its streak in place of the goal circles, and has no next level: a new
/// challenge comes tomorrow.
void Win_Menu_Manager_2::base_buttons_and_text_DAILY() {
    using namespace BUTTONS;
    Node& panel = *pop_back_;
    if (auto* card = change_screenshot_text::find()) {
        card->update_screenshot_score();
    }
    make_dynamic_button(panel, Width::edge_square, Content::close, Paint::white, Across::centre, Height::large_footer)
        .named("exit")
        .does([] { POP_UP_generic::close_pop_up(); });
    make_dynamic_button(panel, Width::edge_square, Content::retry, Paint::white, Across::left, Height::large_footer)
        .named("retry")
        .does(*this, [this] { retry_and_close(); });
    make_dynamic_button(panel, Width::edge_square, Content::share, Paint::white, Across::right, Height::large_footer)
        .named("share")
        .does(*this, [this] {
            if (auto* capture = Screen_capture::find()) {
                capture->share_stuff(mode_);
            }
            destroy_tutorial();
        });
    hide_button();
    add_run_ring(streak_parts);
    complete_coins_daily_challenge();
    level_complete_titles_text();
    add_bits_badge();
}

/// The streak's reward waits in the ring, grey until the sixth day.
void Win_Menu_Manager_2::complete_coins_daily_challenge() {
    Text& badge = add_amount(*win_daily_button_, Currency::bits, std::to_string(RemoteVariables::DAILY_WIN_COIN_REWARD))
                      .at(19 / daily_ring_scale, 0)
                      .scaled(1.6F / daily_ring_scale);
    paint_amount(badge, Colours::default_button);
    daily_coins_ = &badge;
}

/// One part for each day of the streak, which already counts today; the reward comes after the sixth.
void Win_Menu_Manager_2::create_daily_win_circle(int segment) {
    spdlog::debug("segment = {}", segment);
    const int streak = SaveDataManager::STATS_num_dailys_in_a_row;
    if (!win_daily_button_) {
        return;
    }
    if (segment < streak_parts && segment < streak) {
        win_daily_segment_[static_cast<std::size_t>(segment)] =
            &ring_parts::add_part(*win_daily_button_, streak_parts, segment, Colours::UI_daily, daily_ring_size)
                 .named("daily part")
                 .node();
        if (auto* sounds = OneShotSoundEffectManager::find()) {
            sounds->play_win_circle_segment(1);
        }
    }
    if (streak < streak_parts) {
        return;
    }
    if (segment == streak_parts && daily_coins_) {
        paint_amount(*daily_coins_, Colours::coin_colour);
        if (auto* sounds = OneShotSoundEffectManager::find()) {
            sounds->play_win_circle_segment(3);
        }
    } else if (segment == streak_parts + 1) {
        give_daily_reward_and_reset();
    }
}

/// The only bits that the reveal itself pays: a streak that has been watched to its end starts again.
void Win_Menu_Manager_2::give_daily_reward_and_reset() {
    SaveDataManager::daily_challenge_complete(2);
    if (daily_coins_) {
        paint_amount(*daily_coins_, Colours::default_button);
    }
    SaveDataManager::reset_dailys_in_a_row();
    for (int part = 0; part < streak_parts; ++part) {
        if (const Ref<Node>& segment = win_daily_segment_[static_cast<std::size_t>(part)]) {
            segment->get<Image>()->coloured(Colours::default_button);
        }
    }
    SaveDataManager::AddCoins(RemoteVariables::DAILY_WIN_COIN_REWARD);
    if (text_coins_) {
        text_coins_->set_text(std::to_string(temp_coin_text_ + RemoteVariables::DAILY_WIN_COIN_REWARD));
    }
}

} // namespace zuv
