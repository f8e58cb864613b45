/*
 * Opens the offer of one item and turns a press on its price into a purchase. The item, price,
 * currency and menu page are gathered into one shared, constant `Offer` that the buttons' actions
 * hold on to, while the shared variables set beside it serve the code that carries the purchase
 * out. A confirmed press passes a guard on the panel's state and then goes to
 * `CHECK_ENOUGH_COINS`, which compares the balance with the price. Solutions can also be had for a
 * rewarded advert outside the desktop edition, and promotions have rules of their own. The last
 * function connects this pop-up to callers that reach it through a hook or a close action.
 */
#include "popups/purchases/confirm_purchase_popup.h"

#include "effects/colours/colours.h"
#include "engine/platform/platform.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "popups/messages/notifications.h"
#include "popups/purchases/purchase_execution.h"
#include "popups/purchases/purchase_looks.h"
#include "popups/purchases/purchase_types.h"
#include "screens/ads/adverts.h"
#include "screens/analytics/analytics.h"
#include "state/remote/remote_variables.h"
#include "state/store/community.h"
#include "state/store/settings.h"
#include "ui/buttons/button_content.h"
#include "ui/buttons/buttons.h"
#include "ui/layout/styles.h"
#include "ui/layout/ui_layout.h"
#include "ui/popups/panel_animator.h"
#include "ui/popups/panels.h"
#include "ui/popups/purchase_door.h"
#include "ui/popups/stack.h"
#include "ui/texts/text_data.h"
#include "ui/widgets/amounts.h"
#include "ui/widgets/coin_counter.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace zuv::POP_UP_generic {
namespace {

using namespace BUTTONS;
using Type = PurchaseType;

constexpr float skip_panel_width = 490;
constexpr float skip_panel_height = 300;

/// The three counters come in over the create wheel, for the colours and replay options, and the bits for what is
/// bought in a level, except over its results, which show their own.
void show_counters(Type type) {
    // Without the counters there is nothing to show, and the level's own counter is left alone
    // too.
    currency_alpha* counters = currency_alpha::find();
    if (!counters) {
        return;
    }
    // A level's counter was written when the level opened, before its first win paid.
    if (auto* counter = CoinCollectedUI::find()) {
        counter->refresh_coins();
    }
    if (Rotate_main_menus::current_main_menu_index == 6 || type == Type::profile_colour ||
        type == Type::instant_replay) {
        counters->show_currency_coins();
        counters->show_currency_likes(2);
        counters->show_currency_deltas();
    }
    const bool in_level = type == Type::solution || type == Type::skip_level || type == Type::promote_own_level ||
                          type == Type::promote_other_level;
    // The confirmation is already open by now, so the pop-up it was opened over is found among the
    // previous ones.
    if (in_level && previous_popups[0] != POPUP_TYPE::WIN_SCREEN) {
        counters->show_currency_coins();
    }
}

// Bits leave the switch and share the last line with a value outside the enum, so an unknown
// currency is tinted as bits.
Colour currency_tint(Currency currency) {
    switch (currency) {
    case Currency::likes:
        return Colours::UI_explore;
    case Currency::deltas:
        return Colours::UI_olympus;
    case Currency::bits:
        break;
    }
    return Colours::coin_colour;
}

/// What a confirm press does: once the panel is fully open, and only until a purchase has begun to close it. Enter
/// on the desktop does the same.
std::function<void()> accept_when_open(Ref<Scroll_pop_ups> panel, std::function<void()> accept) {
    // The conditions are tested at each press, not when the button is made. A second press during
    // the closing animation finds `closing()` true and does nothing, so one offer is not paid
    // twice; the comparison with the top entry tells this panel from a later confirmation of the
    // same type.
    return [panel, accept = std::move(accept)] {
        if (panel && panel->fully_open() && !panel->closing() && current_popup == POPUP_TYPE::CONFIRM_PURCHASE &&
            entry_at(0).panel == panel) {
            accept();
        }
    };
}

Button& price_button(Node& panel, Width width, Paint paint, Across across) {
    return make_dynamic_button(panel, width, Content::price, paint, across, Height::medium_footer);
}

// Each action keeps its own share of the offer, so it stays alive as long as a button or the Enter
// key may use it, and a later opening cannot change what this panel sells.
void build_buttons(Node& panel, Ref<Scroll_pop_ups> animator, const std::shared_ptr<const Offer>& offer) {
    const auto type = static_cast<Type>(offer->type);
    const auto check = accept_when_open(animator, [offer] {
        CHECK_ENOUGH_COINS(offer->type, offer->index, offer->cost, static_cast<int>(offer->currency));
    });

    if (type == Type::themed_world_notice) {
        // The price of a world that cannot be bought yet, on a button that does nothing.
        price_button(panel, Width::long_400, Paint::plain, Across::centre).named("price");
        return;
    }
    if (type == Type::promote_own_level || type == Type::promote_other_level) {
        // Decided once, while the panel is built. A cooldown and a name on the list give the same
        // dark button, whose press explains instead of buying, and no Enter action is set for it.
        const bool refused =
            !SaveDataManager::can_i_promote_a_level() || SaveDataManager::check_name_not_on_banned_promoter_list();
        if (refused) {
            price_button(panel, Width::long_400, Paint::plain_dark, Across::centre).does([] {
                notifications("!", Text_Data::EDITOR_cooldown_activated, Message::cooldown, 2);
            });
            return;
        }
        // Both promotions are carried out under the one code `promote_own_level`, the only one of
        // the two in the execution table, and the item tells them apart: 0 for the player's own
        // level, 1 for somebody else's. Sending the offer's own type for the second would find no
        // entry there.
        const int item = type == Type::promote_other_level ? 1 : 0;
        const auto promote = accept_when_open(animator, [offer, item] {
            CHECK_ENOUGH_COINS(static_cast<int>(Type::promote_own_level), item, offer->cost,
                               static_cast<int>(offer->currency));
        });
        price_button(panel, Width::long_400, Paint::bits, Across::centre).does(promote);
        set_enter_action(POPUP_TYPE::CONFIRM_PURCHASE, 0, promote);
        return;
    }
    // Two half-width buttons share the footer when there is an advert; otherwise the price takes
    // the middle alone.
    const bool with_advert = type == Type::solution && !SaveDataManager::STEAM_VERSION;
    Button& confirm = with_advert ? price_button(panel, Width::half, Paint::bits, Across::left)
                                  : price_button(panel, Width::long_400, Paint::bits, Across::centre);
    confirm.node().get<Image>()->coloured(currency_tint(offer->currency));
    confirm.does(check);
    // Enter gets the same guarded action as the button, so both obey the same conditions.
    set_enter_action(POPUP_TYPE::CONFIRM_PURCHASE, 0, check);
    if (type == Type::skip_level) {
        // The skip offer's panel is cut down to 300 high, so its button is placed by hand instead
        // of at the common footer height.
        confirm.node().set_position(0, -70);
    }
    if (!with_advert) {
        return;
    }
    Button& advert = make_dynamic_button(panel, Width::half, Content::watch_ad, Paint::watch_ad, Across::right,
                                         Height::medium_footer);
    // The guard matters here as well: once the close has begun, a second press cannot ask for
    // another advert. Nothing is paid on this path, and it does not pass through
    // `CHECK_ENOUGH_COINS`.
    advert.does(accept_when_open(animator, [animator, index = offer->index] {
        animator->start_close_transition(CloseAction::none);
        if (currency_alpha* counters = currency_alpha::find()) {
            counters->hide_currency_coins();
        }
        // The confirmation leaves the history here, once, before the advert's card takes its own place there.
        spdlog::info("close select here 16");
        close_select_current();
        // Item 2 is the time solution and anything else the taps one, the same reading as in
        // `buy_solution`.
        ADVERTS_NEW::show_rewarded_ad(index == 2 ? ADVERTS_NEW::Reward::time_solution
                                                 : ADVERTS_NEW::Reward::taps_solution);
    }));
}

} // namespace

void create_confirm_purchase_popup(int purchase_type, int index_of_purchase_button, int /*info_1*/, int cost_coins,
                                   int /*cost_money*/, float x_pos_button, float y_pos_button,
                                   MENUS::CURRENT_SUB sub_menu_type) {
    const auto type = static_cast<Type>(purchase_type);
    // What was pressed may be a place on a menu page; from here on the offer, its price and its
    // picture go by the item found for it.
    const int index = purchase_item(purchase_type, index_of_purchase_button, sub_menu_type);
    // The currency is fixed now, for this opening: other badges may change the shared one while it is open.
    auto offer = std::make_shared<Offer>(
        Offer{purchase_type, index, cost_coins, purchase_currency(purchase_type, index), sub_menu_type});

    // An open confirmation closes first, by what it offered.
    const PopUp pop_up = open_panel(POPUP_TYPE::CONFIRM_PURCHASE, PanelTemplate::standard);
    // Written after `open_panel`, so that a confirmation closed by it still finds its own values.
    // The purchase relies on two of them later: `new_background_confirm_purchase` is the panel it
    // closes, and `this_sub_menu` is the category it unlocks.
    current_purchase_type = purchase_type;
    new_background_confirm_purchase = &pop_up.animator;
    this_coin_cost = cost_coins;
    pop_up_type = type == Type::background_colour ? 6 : type == Type::canvas_size ? 8 : 0;
    this_sub_menu = sub_menu_type;
    // Worked out now, while the pressed button's place is at hand, and kept for the celebration
    // that follows a purchase.
    const Vec2 congratulation = congratulation_position({x_pos_button, y_pos_button}, platform().screen_size());
    congrats_x = congratulation.x;
    congrats_y = congratulation.y;
    show_counters(type);

    Node& panel = pop_up.panel;
    if (type == Type::skip_level) {
        panel.get<Image>()->sized(skip_panel_width, skip_panel_height);
    }
    set_up_close_popup(0, 0, 0, false);
    close_on_back_fade(pop_up);

    // The press actions take their currency from `offer`, so a later change to this shared copy
    // does not alter what is charged.
    CURRENT_CURRENCY = static_cast<int>(offer->currency);
    build_buttons(panel, &pop_up.animator, offer);

    Text& title = add_text(panel, Text_Data::POPUPS_unlock, styles::large_title)
                      .sized(480, 110)
                      .at(0, static_cast<float>(UI_layout::title_medback_y));
    TextStyle subtitle_style = styles::large_title;
    subtitle_style.size = static_cast<float>(UI_layout::fontsize_medium_canvas);
    subtitle_style.shrink_to = 16;
    // Created empty and handed to `show_item` with the title, which is why both texts must exist
    // before that call.
    Text& subtitle = add_text(panel, "", subtitle_style).sized(400, 100).at(0, -100);
    show_item(panel, title, subtitle, *offer);

    // Sent last, because the value reported is drawn from the offer and from the subtitle once
    // `show_item` has had it.
    AnalyticsManager::SendEvent(AnalyticsManager::ANALYTIC_ID::UNLOCK_query,
                                {{"unlock_query_type", query_value(*offer, subtitle)}});
}

// The celebration will stand at the pressed button. The item is 2 for the time solution and 1 for
// the taps one.
void offer_solution(SolutionKind kind, const Node& pressed) {
    const Vec2 at = screen_position(pressed);
    create_confirm_purchase_popup(static_cast<int>(Type::solution), kind == SolutionKind::time ? 2 : 1, 0,
                                  RemoteVariables::SOLUTIONS_COST, 0, at.x, at.y, MENUS::CURRENT_SUB::EMPTY);
}

// Has to run before the hook or either close action is used, as this is where they get their
// functions.
void fill_purchase_pop_ups() {
    offer_purchase = [](const PurchaseRequest& request) {
        create_confirm_purchase_popup(request.purchase_type, request.index, 0, request.cost_coins, 0,
                                      request.button_on_screen.x, request.button_on_screen.y, request.sub_menu);
    };
    // A solution question's "yes" closes it into the offer of that solution.
    const auto offers_at_the_middle = [](SolutionKind kind) {
        // The closing question passes no button on, so the middle of the screen stands in for one:
        // 1280 by 720 gives 640, 360. Screen size and price are read when the question closes, not
        // when the action is set, so a price updated in between counts.
        return [kind](Scroll_pop_ups&) {
            const IVec2 screen = platform().screen_size();
            create_confirm_purchase_popup(static_cast<int>(Type::solution), kind == SolutionKind::time ? 2 : 1, 0,
                                          RemoteVariables::SOLUTIONS_COST, 0, static_cast<float>(screen.x) / 2,
                                          static_cast<float>(screen.y) / 2, MENUS::CURRENT_SUB::EMPTY);
        };
    };
    set_close_action(CloseAction::buy_taps_solution, offers_at_the_middle(SolutionKind::taps));
    set_close_action(CloseAction::buy_time_solution, offers_at_the_middle(SolutionKind::time));
}

} // namespace zuv::POP_UP_generic
