/*
 * Shows on each frame either the offer of an ad or the time left to wait, and asks for the reset
 * once the wait is over.
 */
#include "ui/widgets/skip_ad_countdown.h"

#include "state/store/offers.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/competition_countdown.h"

namespace zuv {

void skip_ad_countdown_timer::on_frame() {
    if (!this_text_) {
        return;
    }
    const int left = SaveDataManager::skip_ad_seconds_left();
    if (left == 0 && SaveDataManager::ADS_remaining_this_sesion < 1) {
        SaveDataManager::reset_skip_ads_button();
    }
    // The allowance is read again after the reset, so a refill shows in the same frame.
    this_text_->set_text(SaveDataManager::ADS_remaining_this_sesion >= 1 ? Text_Data::SHOP_watch_ad : clock_text(left));
}

} // namespace zuv
