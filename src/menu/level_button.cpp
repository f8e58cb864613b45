/*
 * Handles the press of a level's entry, either a built-in level, named by world and index, or an
 * online one, which carries its whole record. The setup methods fill the entry in, and
 * `setup_object` may lock it when the level uses cells of a world not yet unlocked. `TaskOnClick`
 * then goes by the menu shown: it starts the built-in level, offers the missing world, or copies
 * the record into the shared state and plays the level or opens its scores. The copying comes
 * first, because the steps that follow are handed little more than the upload id.
 */
#include "menu/level_button.h"

#include "community/details/level_details.h"
#include "community/downloads/explore_manager.h"
#include "community/lists/pending_like.h"
#include "community/lists/search_settings.h"
#include "core/status/current_popup.h"
#include "core/status/play_modes.h"
#include "engine/scene/node.h"
#include "engine/text/icons.h"
#include "engine/unconnected.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menu/level_start.h"
#include "menu/list_position.h"
#include "menu/menu_drag.h"
#include "online/actions/promotion.h"
#include "popups/purchases/purchase_types.h"
#include "screens/analytics/analytics.h"
#include "state/remote/remote_variables.h"
#include "state/store/competition_run.h"
#include "state/store/current_online_level.h"
#include "state/store/unlocks.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zuv {
namespace {

using Create_Main_Menu::MenuType;
using Page = MENUS::CURRENT_SUB;

/// The kinds of cell that need a world, highest world first, with the slot of that world's unlock flag: the sixth
/// world keeps its flag in slot 9.
struct NeededWorld {
    int LevelRecord::*count;
    std::size_t slot;
    int world;
};

// The first match wins in `locked_world_needed`, so the order from the highest world down has to
// stay.
constexpr std::array needed_worlds{
    NeededWorld{&LevelRecord::contains7_fade, 9, 6},    NeededWorld{&LevelRecord::contains6_sticky, 5, 5},
    NeededWorld{&LevelRecord::contains5_warp, 4, 4},    NeededWorld{&LevelRecord::contains4_float, 3, 3},
    NeededWorld{&LevelRecord::contains3_explode, 2, 2}, NeededWorld{&LevelRecord::contains2_zoom, 1, 1},
};

/// The highest world whose cells the level uses and that is still locked.
std::optional<int> locked_world_needed(const LevelRecord& level) {
    for (const NeededWorld& needed : needed_worlds) {
        // A level with one warp cell and one zoom cell, both their worlds locked, gives world 4,
        // not 1. A count of zero leaves that world unasked.
        if (level.*needed.count >= 1 && SaveDataManager::worlds_unlocked_int.at(needed.slot) == 0) {
            return needed.world;
        }
    }
    return std::nullopt;
}

bool community_menu(MenuType type) {
    return type == MenuType::explore || type == MenuType::competitions;
}

bool busy() {
    // A swipe, a play button switched off or a running download blocks presses; without the
    // download hook, none is taken to be running.
    return Menu_drag_to_rotate::swiping || !Create_Main_Menu::play_button_active ||
           (Button_Controller_Play::hands.download_running && Button_Controller_Play::hands.download_running());
}

void play_online_level(const std::string& upload_id) {
    // Without a hook the press ends here and nothing starts.
    if (Button_Controller_Play::hands.play_online_level) {
        Button_Controller_Play::hands.play_online_level(upload_id);
    }
}

} // namespace

void Button_Controller_Play::setup_built_in(int world, int level) {
    this_world_number_ = world;
    this_button_index_ = level;
    this_paddle_type_ = Page::EMPTY;
    // Drops the record an earlier `setup_object` may have left.
    record_ = {};
    my_level_ = false;
}

void Button_Controller_Play::setup_object(LevelRecord record, bool mine, Page page, int index) {
    record_ = std::move(record);
    my_level_ = mine;
    this_world_number_ = 0;
    this_button_index_ = index;
    this_paddle_type_ = page;
    // Own levels leave here, before the test that could lock them.
    if (my_level_) {
        return;
    }
    const MenuType type = Create_Main_Menu::menu_type;
    // In the explore menu the promoted page is exempt; in competitions the page does not matter.
    const bool tested = (type == MenuType::explore && page != Page::EXPLORE_PROMOTED) || type == MenuType::competitions;
    if (!tested) {
        return;
    }
    if (const std::optional<int> world = locked_world_needed(record_)) {
        world_needed_to_unlock_level_ = *world;
        lock_button();
    }
}

void Button_Controller_Play::on_create() {
    if (auto* button = node().get<Button>()) {
        button->does([this] { TaskOnClick(); });
    }
}

void Button_Controller_Play::lock_button() {
    level_locked_ = true;
    // The entry shows a padlock in place of its number and its two marks; its name, creator and likes stay.
    if (auto* face = node().get<Image>()) {
        // Kept for `unlock_button`. Locking twice in a row would keep the padlock as the face and
        // the empty text as the number.
        unlocked_face_ = face->picture;
        face->picture = icon("lock");
    }
    // Children go by place: 0 and 1 are the marks, 3 the number. Those an entry lacks are passed
    // over, so a new order of children has to be matched here and in `unlock_button`.
    for (const int mark : {0, 1}) {
        if (Node* child = node().child(mark)) {
            child->set_active(false);
        }
    }
    if (Node* number = node().child(3)) {
        if (auto* text = number->get<Text>()) {
            entry_number_ = text->text();
            text->set_text("");
        }
    }
}

// Undoes `lock_button` piece by piece, and relies on the picture and number saved there.
void Button_Controller_Play::unlock_button() {
    level_locked_ = false;
    world_needed_to_unlock_level_ = 0;
    if (auto* face = node().get<Image>()) {
        face->picture = unlocked_face_;
    }
    for (const int mark : {0, 1}) {
        if (Node* child = node().child(mark)) {
            child->set_active(true);
        }
    }
    if (Node* number = node().child(3)) {
        if (auto* text = number->get<Text>()) {
            text->set_text(entry_number_);
        }
    }
}

void Button_Controller_Play::remember_list_position() const {
    // With no position to be had, the last one remembered stands.
    if (const auto position = list_position(node())) {
        POP_UP_generic::last_scroll_pos_SEARCH_EXPLORE = *position;
    }
}

// The names go out with the analytics event, so a changed spelling would reach it as a different
// value. Pages without a case, such as the creators' list, share the default.
std::string_view started_page_name(MENUS::CURRENT_SUB page) {
    switch (page) {
    case Page::EXPLORE_NEW:
        return "new";
    case Page::EXPLORE_TRENDING:
        return "trending";
    case Page::EXPLORE_TOP_EASY:
        return "top easy";
    case Page::EXPLORE_TOP_MED:
        return "top med";
    case Page::EXPLORE_TOP_HARD:
        return "top hard";
    case Page::EXPLORE_RANDOM:
        return "random";
    case Page::EXPLORE_SEARCH:
        return "search";
    case Page::EXPLORE_MY_LEVELS:
        return "my levels";
    case Page::EXPLORE_NEW_PRO:
        return "new pro";
    case Page::EXPLORE_PROMOTED:
        return "promoted";
    default:
        return "empty - online lv started";
    }
}

void Button_Controller_Play::TaskOnClick() {
    if (busy()) {
        return;
    }
    // Reset even for built-in levels; `store_current_online_level` sets it again from the entry.
    Explore_Manager::my_level = false;
    const MenuType type = Create_Main_Menu::menu_type;
    if (type == MenuType::play) {
        close_after_button_pressed();
        return;
    }
    if (!community_menu(type)) {
        return;
    }
    // A like left pending from the level played before belongs to that level, not to this one.
    Explore_Manager::reset_temp_likes();
    Explore_Manager::times_level_started_ulti_cap = 0;
    // The padlock was put on when the page was built; the world may have been bought since, and is never sold twice.
    if (level_locked_) {
        if (const std::optional<int> world = locked_world_needed(record_)) {
            world_needed_to_unlock_level_ = *world;
            offer_world(*world);
            remember_list_position();
            return;
        }
        // The press goes on after this, so a newly unlocked level needs no second one.
        unlock_button();
    }
    store_current_online_level();
    remember_list_position();
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::EXPLORE_level_started,
                                {{"page_name", std::string(started_page_name(this_paddle_type_))}});
    // The page on show now, which can differ from `this_paddle_type_`, the page given to the entry
    // at its setup.
    const Page shown = MENUS::current_menu_sub;
    if (type == MenuType::competitions) {
        play_online_level(record_.uploadId);
        // The competition's level starts its own time afresh, whatever an earlier try of it left counted.
        FOCUS_speedrun::reset_cumulative_for_just_this_level();
        return;
    }
    // On this page a press opens the level's scores in place of playing it.
    if (shown == Page::EXPLORE_MY_LEVELS) {
        Explore_Manager::level_leaderboard_type = 2;
        Explore_Manager::download_SEARCH_level_scores(POP_UP_generic::EXPLORE_SEARCH_TITLE);
    } else if (shown == Page::EXPLORE_PROMOTED) {
        // Under a pop-up other than these two, a press on the promoted page does nothing more.
        if (POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EMPTY) {
            play_online_level(record_.uploadId);
        } else if (POP_UP_generic::current_popup == POP_UP_generic::POPUP_TYPE::EXPLORE_search_result_pop_up) {
            // Chosen from the player's own levels, listed by the "+" of the promoted page.
            GameServiceManager::get_promoted_level_numbers_CHECK_(
                static_cast<int>(GameServiceManager::PromotionCheck::my_level));
        }
    } else if (this_paddle_type_ != Page::EXPLORE_TOP_CREATORS) {
        play_online_level(record_.uploadId);
    }
}

void Button_Controller_Play::offer_world(int world) const {
    const auto at = static_cast<std::size_t>(world);
    // The world number itself is the index here, unlike the unlock flags: world 6 has its price at
    // 6 and its flag in slot 9. A price list that is too short gives 0.
    const int price = at < RemoteVariables::UNLOCK_WORLD_COSTS.size() ? RemoteVariables::UNLOCK_WORLD_COSTS[at] : 0;
    if (POP_UP_generic::offer_purchase) {
        POP_UP_generic::offer_purchase({static_cast<int>(POP_UP_generic::PurchaseType::world_for_level), world, price,
                                        POP_UP_generic::screen_position(node()), Page::EMPTY});
    } else {
        nothing_connected("offer the world whose cells the level uses, in the purchase pop-up");
    }
}

void Button_Controller_Play::close_after_button_pressed() {
    level_start::start_built_in_level(this_world_number_, this_button_index_);
}

void Button_Controller_Play::store_current_online_level() const {
    using namespace SaveDataManager;
    CURRENT_ONLINE_LEVEL_NAME = record_.levelName;
    CURRENT_ONLINE_LEVEL_PLAYER_NAME = record_.creatorName;
    CURRENT_ONLINE_LEVEL_RATING = record_.ratings;
    CURRENT_ONLINE_LEVEL_TIMES_STARTED = record_.times_started;
    CURRENT_ONLINE_LEVEL_TIMES_COMPLETED = record_.times_completed;
    // Halves go to the even neighbour, as the service rounds them. A mangled answer may carry any difficulty, and
    // one beyond an int's range has no int to become.
    constexpr float difficulty_limit = 1e9F;
    // Clamping comes before the cast: 2.5 becomes 2, 3.5 becomes 4, and 1e12 is held at 1e9, which
    // an int can hold.
    CURRENT_ONLINE_LEVEL_DIFFICULTY =
        static_cast<int>(std::nearbyint(std::clamp(record_.difficulty, -difficulty_limit, difficulty_limit)));
    level_details::store_players_lists(record_);
    CURRENT_ONLINE_LEVEL_PERFECT_TAPS = record_.upload_taps;
    CURRENT_ONLINE_LEVEL_PERFECT_TIME = record_.upload_time;
    ONLINE_LEVEL_UPLOAD_DATE = record_.upload_date;
    CURRENT_ONLINE_CREATOR_QUALITY = static_cast<float>(record_.creator_quality);
    CURRENT_ONLINE_LEVEL_OLYMPUS_STATE = record_.focus;
    ONLINE_LEVEL_VERIFIED_VERSION = record_.verified;
    REACTION_MODE = record_.reaction_mode;
    Explore_Manager::my_level = my_level_;
    CURRENT_ONLINE_LEVEL_UPLOAD_ID = record_.uploadId;
}

} // namespace zuv
