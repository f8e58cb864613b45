#include "community/play/creator_quality.h"

#include "community/lists/people_lists.h"
#include "community/lists/search_settings.h"
#include "state/store/community.h"
#include "state/store/currencies.h"
#include "state/store/statistics.h"
#include "ui/widgets/currency_badges.h"

#include <cmath>

namespace zuv::Explore_Manager {

void calculate_likes() {
    number_searched_levels = 0;
    if (!MY_ || MY_->empty()) {
        return;
    }
    const MyPlayerRecord& me = MY_->front();
    using namespace SaveDataManager;
    save_total_number_of_likes(me.creator_total_likes, me.creator_number_levels);
    save_total_level_plays(me.creator_level_total_plays);
    // Too few plays say nothing of a creator: the quality of the last count that said something stays.
    if (STATS_total_level_plays > creator_quality_threshold) {
        const float share =
            static_cast<float>(STATS_total_likes_from_uploads) / static_cast<float>(STATS_total_level_plays) * 100.0F;
        // The service and other devices round halves to the even neighbour too.
        EXPLORE_creator_quality = static_cast<int>(std::nearbyint(share));
    }
    if (Likes_UI* likes = Likes_UI::find()) {
        likes->refresh_new_likes();
    }
}

} // namespace zuv::Explore_Manager
