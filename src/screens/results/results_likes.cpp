#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "screens/results/results_screen.h"
#include "state/store/current_online_level.h"
#include "state/store/played_levels.h"
#include "state/store/statistics.h"
#include "ui/layout/ui_layout.h"
#include "ui/widgets/amounts.h"

namespace zuv {
namespace {

/// The more likes a level has, the warmer its count.
Colour likes_colour(int likes) {
    struct Band {
        int from;
        Colour colour;
    };
    constexpr Band bands[] = {{1000, Colours::UI_explore_heart_5},
                              {500, Colours::UI_explore_heart_4},
                              {100, Colours::UI_explore_heart_3},
                              {10, Colours::UI_explore_heart_2}};
    for (const Band& band : bands) {
        if (likes >= band.from) {
            return band.colour;
        }
    }
    return Colours::UI_explore;
}

Picture heart(bool solid) {
    return icon(solid ? "favorite" : "favorite_border");
}

} // namespace

/// The level's likes under its name, and the like button in the middle, where the next button of a built-in level
/// stands.
void Win_Menu_Manager_2::rate_button_and_likes() {
    Text& likes = add_amount(*pop_back_, Currency::likes, "0", AmountAlign::other)
                      .at(14, UI_layout::win_title_likes_y)
                      .scaled(1.15F);
    const Colour colour = likes_colour(SaveDataManager::CURRENT_ONLINE_LEVEL_RATING);
    likes.coloured(colour);
    online_rate_text_ = &likes;
    if (auto* small_heart = likes.node().child(0) ? likes.node().child(0)->get<Image>() : nullptr) {
        small_heart->picture = heart(rate_colour_switch_);
        small_heart->coloured(colour);
        rate_heart_small_ = small_heart;
    }
    if (!win_offline_online_button_ || Explore_Manager::my_level) {
        return;
    }
    Image& face =
        add_image(*win_offline_online_button_, heart(rate_colour_switch_), Colours::white).decorative().sized(76, 76);
    rate_heart_ = &face;
    make_button(*win_offline_online_button_->get<Image>(), "like").does(*this, [this] {
        const bool liked = !rate_colour_switch_;
        set_hearts(liked);
        SaveDataManager::likes_given_add_one(liked ? 1 : -1);
        update_likes(liked ? 1 : 0);
        update_likes_text();
    });
}

void Win_Menu_Manager_2::set_hearts(bool solid) {
    rate_colour_switch_ = solid;
    if (rate_heart_) {
        rate_heart_->picture = heart(solid);
    }
    if (rate_heart_small_) {
        rate_heart_small_->picture = heart(solid);
    }
}

/// What the community pages know of the player's like comes first; without it, what the played list holds.
void Win_Menu_Manager_2::set_hearts_from_pending_like() {
    using namespace SaveDataManager;
    switch (Explore_Manager::temp_likes_for_menu) {
    case 1:
        set_hearts(true);
        return;
    case -1:
        set_hearts(false);
        return;
    default:
        break;
    }
    const int index = get_level_index(PlayedList::community, CURRENT_ONLINE_LEVEL_UPLOAD_ID);
    if (index < 0) {
        return;
    }
    const int rating = get_online_level_data(PlayedList::community, index).rating;
    if (rating == 0 || rating == 1) {
        set_hearts(rating == 1);
    }
}

void Win_Menu_Manager_2::update_likes_text() {
    if (online_rate_text_) {
        online_rate_text_->set_text(
            std::to_string(SaveDataManager::CURRENT_ONLINE_LEVEL_RATING + Explore_Manager::temp_likes_for_menu));
    }
}

/// The pending like moves one step, and never past one like given or one taken back. A like over a pending like
/// (its heart was turned back from the leaderboard) takes that like back.
void Win_Menu_Manager_2::update_likes(int direction) {
    int& pending = Explore_Manager::temp_likes_for_menu;
    if (direction == 1 && pending <= 0) {
        pending += 1;
    } else if (pending >= 0) {
        pending -= 1;
    }
}

void Win_Menu_Manager_2::update_rate_button_from_leaderboard(int direction) {
    const bool liked = direction == 1;
    set_hearts(liked);
    SaveDataManager::likes_given_add_one(liked ? 1 : -1);
    update_likes_text();
}

} // namespace zuv
