#include "community/details/level_details.h"
#include "community/details/player_rows.h"
#include "community/follow/follow_pop_ups.h"
#include "community/lists/search_settings.h"
#include "community/play/pending_like_sending.h"
#include "core/status/open_menu.h"
#include "core/status/play_modes.h"
#include "effects/colours/colours.h"
#include "engine/text/icons.h"
#include "engine/widgets/button.h"
#include "online/actions/following.h"
#include "online/actions/promotion.h"
#include "state/remote/remote_variables.h"
#include "state/store/account.h"
#include "state/store/current_online_level.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panels.h"

#include <algorithm>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;
using namespace SaveDataManager;
namespace details = level_details;

constexpr float panel_height = 1040;
/// The largest the titles grow; longer names shrink to fit their boxes.
constexpr float level_name_size = 50;
constexpr float creator_name_size = 35;

/// My heart on my row, and my name that takes its colour.
struct MyLike {
    // Both references are tested before use, so show() also works when either of them refers to
    // nothing.
    Ref<Image> heart;
    Ref<Text> name;
    bool liked_by_me = false;

    // Stores the state as well as painting it: the next press reads liked_by_me to decide whether
    // it likes or takes the like back.
    void show(bool liked) {
        liked_by_me = liked;
        const Colour colour = liked ? Colours::UI_explore : Colours::white;
        if (heart) {
            heart->picture = icon(liked ? "favorite" : "favorite_border");
            heart->coloured(colour);
        }
        if (name) {
            name->coloured(colour);
        }
    }
};

// The heart is 50 wide and centred at -215, so it ends at -190; my name's box on a leaderboard row
// begins at -184.5, just right of it.
void add_heart(const details::PlayerRow& row) {
    Image& heart = add_image(row.row, {}, Colours::white).sized(50, 50).at(-215, 2).named("heart");
    MyLike like{.heart = &heart, .name = &row.name};
    const bool liked_at_open =
        std::ranges::find(CURRENT_PLAYERS_LIKED, GameServiceManager::playerName) != CURRENT_PLAYERS_LIKED.end();
    const int pending = Explore_Manager::temp_likes_for_menu;
    // A pending change outranks the downloaded list: above 0 shows liked, below 0 not liked, and
    // only 0 lets the list decide. With my name in the list and -1 pending, the heart opens empty.
    like.show((liked_at_open && pending == 0) || pending > 0);
    // The handler owns a copy of `like`, and `mutable` lets show() change it, so the state carries
    // over from one press to the next.
    make_button(heart, "heart").does([like]() mutable {
        if (!Create_Main_Menu::play_button_active) {
            return;
        }
        // 1 likes and 0 takes the like back; the same value then decides the new picture, so what
        // is reported and what is shown agree.
        const int direction = like.liked_by_me ? 0 : 1;
        Explore_Manager::update_like_state_from_leaderboard(direction);
        like.show(direction == 1);
    });
}

void add_texts(Node& panel) {
    add_image(panel, {}, Colours::background_light_25).decorative().sized(540, 60).at(0, 275);

    TextStyle title = styles::title;
    title.size = level_name_size;
    title.shrink_to = 20;
    add_text(panel, CURRENT_ONLINE_LEVEL_NAME, title).sized(260, 70).at(0, 440);
    // Copied from the finished title style, so the creator's name also shrinks no further than 20.
    TextStyle creator = title;
    creator.size = creator_name_size;
    // A creator exactly at the threshold already gets the quality colour.
    creator.colour =
        CURRENT_ONLINE_CREATOR_QUALITY >= static_cast<float>(RemoteVariables::CREATOR_HIGH_QUALITY_THRESHOLD)
            ? Colours::UI_explore_creator_quality_1
            : Colours::UI_explore;
    add_text(panel, CURRENT_ONLINE_LEVEL_PLAYER_NAME, creator).sized(250, 70).at(0, 395);
    add_text(panel, ONLINE_LEVEL_UPLOAD_DATE, styles::plain(28, Colours::default_button)).sized(400, 40).at(0, 350);
    details::add_targets(panel, 275);
}

void add_buttons(Node& panel) {
    once_open(
        make_dynamic_button(panel, Width::half_label, Content::close, Paint::white, Across::left, Height::y_minus_440),
        close_pop_up);
    // Read once at opening: it decides which of the two buttons is built, and nothing in this
    // function swaps them later.
    const bool following = GameServiceManager::check_following(CURRENT_ONLINE_LEVEL_PLAYER_NAME);
    if (following) {
        once_open(make_dynamic_button(panel, Width::half_label, Content::unfollow, Paint::explore, Across::right,
                                      Height::y_minus_440, Face::wireframe)
                      .named("unfollow"),
                  unfollow_this_creator);
    } else {
        once_open(make_dynamic_button(panel, Width::half_label, Content::follow, Paint::explore, Across::right,
                                      Height::y_minus_440)
                      .named("follow"),
                  [] {
                      // Has to come before the follow: the index is shared with the creator check
                      // in explore_load.cpp, which passes it on with its own follow, so an earlier
                      // value could still be there.
                      Explore_Manager::following_save_creator_index = -1;
                      follow_this_creator();
                  });
    }
    // When there is room, any level, mine too, is offered at its shown price, charged once on the player's
    // confirmation.
    level_details::add_promote_button(panel, GameServiceManager::PromotionCheck::other_level);
    // A version of 0 means no badge. The button is given no action here; it only shows the sign.
    if (ONLINE_LEVEL_VERIFIED_VERSION > 0) {
        make_dynamic_button(panel, Width::corner_square, Content::verified, Paint::verified, Across::left,
                            Height::y_440)
            .named("verified")
            .scaled(0.55F)
            .plain();
    }
}

} // namespace

void level_leaderboard(int /*type*/, const std::string& /*level_id*/) {
    const PopUp pop_up = open_panel(POPUP_TYPE::LEVEL_LEADERBOARD, PanelTemplate::medium);
    Node& panel = pop_up.panel;
    // Keeps the template's width and replaces only its height.
    panel.get<Image>()->sized(panel_size(PanelTemplate::medium).x, panel_height);
    close_on_back_fade(pop_up);

    ScrollView& list = details::add_player_list(panel, {.y = -40, .constant = 150, .height = 600},
                                                details::RowKind::leaderboard, add_heart);
    // The newest scores are at the end of the list.
    list.set_position(0);
    add_texts(panel);
    add_buttons(panel);
}

} // namespace zuv::POP_UP_generic
