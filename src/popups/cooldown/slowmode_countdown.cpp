/*
 * Rewrites a text each frame with the time left, asked afresh from the saved state, so no timer
 * runs here.
 */
#include "popups/cooldown/slowmode_countdown.h"

#include "state/store/community.h"
#include "ui/widgets/competition_countdown.h"

#include <algorithm>

namespace zuv {

void slowmode_countdown::set_countdown_text(int index, Text& countdown_text) {
    this_coundown_ = &countdown_text;
    current_index_ = index;
}

int slowmode_countdown::seconds_left(int index) {
    // An index that matches no kind leaves the switch and gives 0.
    switch (static_cast<Kind>(index)) {
    case Kind::upload:
        return std::max(SaveDataManager::get_time_left_until_can_upload(), 0);
    case Kind::promotion:
        return std::max(SaveDataManager::get_time_left_until_can_promote(), 0);
    }
    return 0;
}

void slowmode_countdown::on_frame() {
    // Nothing is written until a text has been set.
    if (this_coundown_) {
        this_coundown_->set_text(countdown_text(seconds_left(current_index_)));
    }
}

} // namespace zuv
