#include "menu/menu_titles.h"

#include "core/status/open_menu.h"
#include "effects/colours/colours.h"
#include "menu/menu_pages.h"
#include "state/date_time.h"
#include "state/remote/remote_variables.h"
#include "state/store/competition.h"
#include "state/store/daily.h"
#include "state/store/daily_challenge.h"
#include "ui/layout/ui_layout.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/competition_countdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace zuv {
namespace {

enum Wedge { play, explore, shop, options, achievements, competitions, create, daily };

constexpr auto title_size = static_cast<float>(UI_layout::fontsize_large_canvas);
constexpr auto line_size = static_cast<float>(UI_layout::fontsize_medium_canvas);
/// The notices take a size less, so that the longest still fit on their line.
constexpr auto notice_size = static_cast<float>(UI_layout::fontsize_small_medium_canvas);
/// The title holder's wheel goes by its mountain's name.
constexpr std::size_t competitions_title = 11;
/// The mountain's name is long, and takes a smaller size than the other wedges' names.
constexpr float competitions_title_size = 40;
/// Frames after a daily challenge has begun before its countdown shows.
constexpr int daily_countdown_delay = 10;

Colour wedge_colour(int wedge) {
    return menu_pages::menu_colour(static_cast<Create_Main_Menu::MenuType>(wedge + 2));
}

} // namespace

std::string daily_countdown_text(int seconds_left) {
    return clock_text(seconds_left);
}

int time_until_next_daily_challenge() {
    return DAILY_challenges::get_time_until_next_daily_challenge();
}

void change_title_text::on_create() {
    title_text_ = &add_text(*this_parent_, "",
                            {.size = title_size,
                             .colour = Colours::white,
                             .weight = Weight::bold,
                             .character_spacing = UI_layout::main_font_kerning,
                             .shrink_to = 30})
                       .sized(560, 90);
    time_text_ = &add_text(*this_parent_, "",
                           {.size = line_size,
                            .colour = Colours::white,
                            .weight = Weight::regular,
                            .character_spacing = UI_layout::main_font_kerning})
                      .sized(560, 64)
                      .at(0, -56);
    on_frame();
}

void change_title_text::on_frame() {
    change_text(Create_Main_Menu::index_to_rotate_to);
    countdowns();
}

void change_title_text::change_text(int this_menu) {
    current_menu_ = this_menu;
    if (this_menu < play || this_menu > daily) {
        return;
    }
    const Colour colour = wedge_colour(this_menu);
    const auto index = this_menu == competitions ? competitions_title : static_cast<std::size_t>(this_menu);
    title_text_->set_text(Text_Data::MENU_main_subtitle_.at(index));
    title_text_->font_size(this_menu == competitions ? competitions_title_size : title_size);
    title_text_->coloured(colour);
    time_text_->coloured(colour);
    time_text_->font_size(line_size);
    switch (this_menu) {
    case explore:
        // Before the service has counted, the line is empty rather than another wedge's words in this colour.
        time_text_->set_text(number_online_lvls > 0 ? fmt::format("{}", number_online_lvls) : std::string{});
        if (LIVE_EVENTS::check_if_live_event_active()) {
            time_text_->font_size(notice_size);
            time_text_->set_text(Text_Data::EXPLORE_live_event);
        }
        break;
    case daily:
        time_text_->font_size(notice_size);
        break;
    case competitions:
        // Its countdown is written below, once the service has answered.
        if (number_online_lvls <= 0) {
            time_text_->set_text("");
        }
        break;
    default:
        time_text_->set_text("");
        break;
    }
}

void change_title_text::countdowns() {
    if (current_menu_ == competitions && number_online_lvls > 0) {
        const int left = SaveDataManager::get_time_left_until_next_completed_comp();
        time_text_->set_text(left > 0
                                 ? countdown_text(left)
                                 : fmt::format("{}\n{} {}", Text_Data::FOCUS_finished, Text_Data::FOCUS_next_olympus,
                                               countdown_text(SaveDataManager::get_time_left_until_next_update())));
    }
    if (current_menu_ != daily) {
        return;
    }
    if (SaveDataManager::DAILY_challenge_active == 1) {
        // A day that ends while the countdown shows opens the next challenge.
        DAILY_challenges::check_days_since_last_reset();
        if (++show_time_timer1_ > daily_countdown_delay) {
            time_text_->set_text(daily_countdown_text(time_until_next_daily_challenge()));
        }
    } else {
        time_text_->set_text(Text_Data::DAILY_new);
        show_time_timer1_ = 0;
    }
}

} // namespace zuv
