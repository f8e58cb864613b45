/*
 * Formats seconds as clock strings and, on each frame, writes one into two texts that the caller
 * lends through set_countdown_text. Until both are set, the frame changes nothing.
 */
#include "ui/widgets/competition_countdown.h"

#include "effects/colours/colours.h"
#include "state/store/competition.h"
#include "ui/texts/text_data.h"

#include <fmt/format.h>

#include <algorithm>

namespace zuv {

std::string countdown_text(int seconds_left) {
    const int seconds = std::max(seconds_left, 0);
    // Each division drops the smaller units and each remainder drops the larger ones: 93784 gives
    // 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds, "01:02:03:04".
    return fmt::format("{:02}:{:02}:{:02}:{:02}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                       seconds % 60);
}

std::string clock_text(int seconds_left) {
    const int seconds = std::max(seconds_left, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void olympus_countdown_completed::set_countdown_text(int index, Text& large_text, Text& small_text) {
    current_index_ = index;
    this_large_text_ = &large_text;
    this_small_text_ = &small_text;
}

void olympus_countdown_completed::on_frame() {
    if (!this_large_text_ || !this_small_text_) {
        return;
    }
    const int left = SaveDataManager::get_time_left_until_next_completed_comp();
    if (left > 0) {
        this_large_text_->set_text(countdown_text(left));
        this_small_text_->set_text("");
    } else {
        this_large_text_->set_text(Text_Data::FOCUS_finished);
        this_small_text_->set_text(fmt::format("{} {}", Text_Data::FOCUS_next_olympus,
                                               countdown_text(SaveDataManager::get_time_left_until_next_update())));
    }
    // Exactly 3600 still has the normal colour. At 0 the large text holds the finished notice, so
    // it returns to the normal colour too.
    this_large_text_->coloured(left > 0 && left < 3600 ? Colours::delete_level : Colours::UI_olympus);
}

} // namespace zuv
