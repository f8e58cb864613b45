#include "popups/achievements/achievement_pop_up.h"

#include "effects/colours/colours.h"
#include "engine/render/picture.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "music/menu/details_popup_sound.h"
#include "music/menu/menu_sounds.h"
#include "state/build_settings.h"
#include "state/store/achievements.h"
#include "state/store/currencies.h"
#include "ui/layout/styles.h"
#include "ui/popups/panels.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/competition_countdown.h"

#include <fmt/format.h>

#include <array>

namespace zuv::POP_UP_generic {
namespace {

using Texts = std::array<std::string, ACHIEVEMENTS::per_tier>;

/// What each tier names, asks and shows, easy to godlike.
struct TierLook {
    const Texts* titles;
    const Texts* details;
    /// The thickness of the ring around a won achievement: the harder the tier, the heavier the ring.
    float ring;
};

const std::array<TierLook, ACHIEVEMENTS::tier_count> tiers{{
    {&Text_Data::ACHIEVEMENTS_easy_title_, &Text_Data::ACHIEVEMENTS_easy_details_, 0.06F},
    {&Text_Data::ACHIEVEMENTS_medium_title_, &Text_Data::ACHIEVEMENTS_medium_details_, 0.09F},
    {&Text_Data::ACHIEVEMENTS_hard_title_, &Text_Data::ACHIEVEMENTS_hard_details_, 0.12F},
    {&Text_Data::ACHIEVEMENTS_expert_title_, &Text_Data::ACHIEVEMENTS_expert_details_, 0.15F},
    {&Text_Data::ACHIEVEMENTS_godlike_title_, &Text_Data::ACHIEVEMENTS_godlike_details_, 0.18F},
}};

constexpr auto details_y = static_cast<float>(UI_layout::achievements_details_y);
/// The marks stand over the texts; an announcement has no progress and keeps them in the middle.
constexpr float mark_y = details_y + 145;
/// The images are made at this size and scaled as the marks need.
constexpr float mark_size = 40;
/// The godlike tier's last achievement can never be won; it shows a thousand times its reward.
constexpr int unreachable_index = 11;
constexpr int unreachable_factor = 1000;
/// Reached achievements when the only one left is that last one.
constexpr int all_but_the_last = 59;

const TierLook& look_of(int tier) {
    return tiers.at(static_cast<std::size_t>(tier));
}

TextStyle text_style(int size, Colour colour = Colours::white) {
    return {.size = static_cast<float>(size),
            .colour = colour,
            .weight = Weight::regular,
            .character_spacing = UI_layout::main_font_kerning,
            .shrink_to = static_cast<float>(size) * 0.6F};
}

std::string progress_text(int tier, int index) {
    const auto i = static_cast<std::size_t>(index);
    const int current = ACHIEVEMENTS::current_of(tier).at(i);
    const int target = ACHIEVEMENTS::target_of(tier).at(i);
    if (ACHIEVEMENTS::counts_play_time(tier, index)) {
        return fmt::format("{} / {}", clock_text(current), clock_text(target));
    }
    return fmt::format("{} / {}", current, target);
}

Image& add_mark(Node& panel, Picture picture, Colour colour, float y, float scale) {
    Image& mark = add_image(panel, std::move(picture), colour).decorative().sized(mark_size, mark_size).at(0, y);
    mark.node().set_scale(scale);
    return mark;
}

/// The reward still to win, on a grey circle.
void add_reward(Node& panel, int tier, int index) {
    const bool godlike = tier == static_cast<int>(ACHIEVEMENTS::Tier::godlike);
    const bool unreachable = godlike && index == unreachable_index;
    add_mark(panel, shapes::circle(), Colours::default_button, mark_y, unreachable ? 5.0F : 3.4F);
    const int reward = ACHIEVEMENTS::reward_of(tier) * (unreachable ? unreachable_factor : 1);
    Text& amount = add_amount(panel, Currency::bits, fmt::format("{}", reward)).at(10, mark_y);
    amount.font_size(static_cast<float>(UI_layout::coins_canvas_font_size));
    amount.node().set_scale(godlike ? 0.85F : 1.0F);
    const char* article = ACHIEVEMENTS::NUM_COMPLETED_ACHIEVEMENTS == all_but_the_last ? "article_1" : "article_2";
    // A faint strip under the ring leads to the article that explains the last achievement, where the build names one.
    if (unreachable && has_external_address(article)) {
        Image& link =
            add_image(panel, {}, Colour{100 / 255.0F, 100 / 255.0F, 100 / 255.0F, 0}).sized(120, 15).at(0, 185);
        make_button(link, "article").does([article] { open_external_address(article); });
    }
}

/// The won mark: a tick inside the tier's ring.
void add_achieved_mark(Node& panel, int tier, bool announcing) {
    const float y = announcing ? 0 : mark_y;
    add_mark(panel, icon("check"), Colours::white, y, announcing ? 0.8F * 2.3F : 1.6F);
    add_mark(panel, shapes::ring(look_of(tier).ring), Colours::UI_achievements, y, announcing ? 2.3F : 3.4F);
}

} // namespace

const std::string& achievement_title(int tier, int index) {
    return look_of(tier).titles->at(static_cast<std::size_t>(index));
}

const std::string& achievement_details(int tier, int index) {
    return look_of(tier).details->at(static_cast<std::size_t>(index));
}

void create_achievement_popup(bool completed_now, int type, int paddle_index, int button_index) {
    if (paddle_index < 0 || paddle_index >= ACHIEVEMENTS::tier_count || button_index < 0 ||
        button_index >= ACHIEVEMENTS::per_tier) {
        spdlog::error("There is no achievement {} of tier {}", button_index, paddle_index);
        return;
    }
    const int tier = paddle_index;
    const int index = button_index;
    const PopUp pop_up =
        open_panel(POPUP_TYPE::ACHIEVEMENT, completed_now ? PanelTemplate::notification : PanelTemplate::small,
                   {.y = completed_now ? 0.0F : 60.0F});
    Node& panel = pop_up.panel;
    set_up_close_popup(0, 0, tier, completed_now);
    // The details drone rises and falls with the panel's fade.
    panel.add<audio_details_popup>().setup(true);
    close_on_back_fade(pop_up);
    if (completed_now) {
        // Paid with the unlock, in the same save: the close only shows the new balance.
        SaveDataManager::AddCoins(ACHIEVEMENTS::reward_of(tier));
    }

    ACHIEVEMENTS::set_up_achievement_info();
    if (completed_now) {
        add_text(panel, Text_Data::NOTIFICATIONS_achievements_complete, text_style(UI_layout::fontsize_large_canvas))
            .sized(500, 80)
            .at(0, UI_layout::title_smallback_y + 20);
        add_text(panel, achievement_title(tier, index), text_style(UI_layout::fontsize_medium_large_canvas))
            .sized(480, 60)
            .at(0, details_y + 10);
    } else {
        add_text(panel, achievement_title(tier, index), text_style(UI_layout::fontsize_large_canvas))
            .sized(480, 80)
            .at(0, UI_layout::title_medback_y - 50);
        add_text(panel, achievement_details(tier, index), text_style(UI_layout::fontsize_medium_canvas))
            .sized(460, 70)
            .at(0, details_y);
        Text& progress = add_text(panel, progress_text(tier, index),
                                  text_style(UI_layout::fontsize_medium_canvas, Colours::default_button_light))
                             .sized(460, 40)
                             .at(0, details_y - 50);
        if (type == static_cast<int>(AchievementShown::achieved)) {
            progress.style.strikethrough = true;
            add_text(panel, Text_Data::PLAY_complete, text_style(UI_layout::fontsize_medium_canvas))
                .sized(460, 40)
                .at(0, details_y - 85);
        }
    }
    if (type == static_cast<int>(AchievementShown::achieved)) {
        add_achieved_mark(panel, tier, completed_now);
    } else if (!completed_now) {
        add_reward(panel, tier, index);
    }
    if (auto* sounds = AUDIO_UI_play_controller::find()) {
        sounds->play_achievment_menu_sound();
    }
}

} // namespace zuv::POP_UP_generic
